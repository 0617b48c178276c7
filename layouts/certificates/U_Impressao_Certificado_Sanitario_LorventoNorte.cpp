/*
 * Prints a run of certificates, one for each invoice, on top of the shared Corrida, which owns the
 * frame and handles the change of invoice. The selected orders have to be set before the report is
 * opened, and the report opened before Corrida is built. The loop then prints row by row, and the
 * separator, memo and last footer follow once.
 */
#include "U_Impressao_Certificado_Sanitario_LorventoNorte.h"

#include "U_CertificadoPorNota.h"
#include "framework/Rotinas.h"
#include "host/abi/TF_CertificadoInspecao.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace U_Impressao_Certificado_Sanitario_LorventoNorte {

namespace {

using U_CertificadoQuadroItens::Em;

// The quantity total stands one column left of the items' quantities.
const U_Posicoes::Tabela kRodape{
    Em("@NUMERO", 24, 22), Em("@SERIE", 24, 52), Em("@GRAUS", 24, 116), Em("@PESO", 24, 76), Em("@QUANTIDADE", 24, 96),
    Em("REMETENTE", 26, 86), Em("@CONSIGNATARIO", 27, 86), Em("@NOME_EMPRESA", 28, 86), Em("MEIO_TRANSPORTE", 29, 29),
    Em("@DESTINO", 29, 86), Em("@HORA", 30, 30), Em("NUMERO_LACRE", 30, 86), Em("@VIAS", 31, 61),
    Em("@DIA", 34, 76, 16), Em("@MES", 34, 86, 16), Em("@ANO", 34, 126, 16),
};

// Each slice needs a text longer than its threshold: 300 characters pass all three and give 126,
// 126 and 48.
constexpr std::array<int, 3> kLimiares{1, 126, 253};

}  // namespace

void impressao_certificado_sanitario_lorventonorte(hostabi::TF_CertificadoInspecao& tela) {
    U_CertificadoPorNota::PedidosSelecionados(tela);
    U_CertificadoPorNota::AbreRelatorio(tela.Q_Relatorio(), U_CertificadoPorNota::RelatorioLorventoNorte());
    U_CertificadoPorNota::Corrida corrida(tela, kRodape, {});
    U_CertificadoQuadroItens::Quadro& quadro = corrida.quadro;
    while (!tela.Q_Relatorio().Eof()) {
        // The change of invoice comes before the test for a full frame, so that test concerns the
        // certificate the current row belongs to.
        corrida.TrocaNota();
        if (quadro.Cheia()) quadro.QuebraNaUltima(124);
        corrida.Item();
        corrida.Proxima();
    }
    // Only the run's last certificate closes with the separator and observation.
    if (!tela.Memo1().Lines().isEmpty() || !quadro.Cheia()) {
        // Only a memo can lead here with a full frame, since without one the outer condition
        // requires a free line.
        if (quadro.Cheia()) {
            // This break prints the company's name a second time.
            corrida.Rodape(corrida.Campo("NOTAS"), {Em("@NOME_EMPRESA", 28, 30)});
            quadro.NovaPagina(quadro.ultima, 124);
        }
        if (quadro.Usadas() > 0) quadro.Texto(9, Rotinas::ReplicaCaractere(u'*', 73), 16);
    }
    for (const QString& fatia : U_CertificadoQuadroItens::Fatias(tela.Memo1().Text(), 126, kLimiares)) {
        if (quadro.Cheia()) quadro.QuebraNaUltima(124);
        quadro.Texto(9, fatia, 64);
    }
    quadro.Rodape();
}

}  // namespace U_Impressao_Certificado_Sanitario_LorventoNorte
