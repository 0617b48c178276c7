#include "U_Impressao_Certificado_Sanitario_Mirandel.h"

#include "U_CertificadoConvencoes.h"
#include "U_CertificadoLorvento.h"
#include "U_CertificadoPorNota.h"
#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_CertificadoInspecao.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Value.h"

namespace U_Impressao_Certificado_Sanitario_Mirandel {

namespace {

using U_CertificadoQuadroItens::TextoEmLinhas;
using U_CertificadoQuadroItens::Em;

const U_Posicoes::Tabela kRodape{
    Em("@NUMERO", 24, 22), Em("@SERIE", 24, 52), Em("@PESO", 24, 76), Em("@QUANTIDADE", 24, 97), Em("@GRAUS", 24, 116),
    Em("@REMETENTE", 26, 86), Em("@CONSIGNATARIO", 27, 86), Em("@EMBARCADOR", 28, 86), Em("MEIO_TRANSPORTE", 29, 29),
    Em("@DESTINO", 29, 86), Em("@HORA", 30, 30), Em("NUMERO_LACRE", 30, 86), Em("@VIAS", 31, 61),
    Em("@DIA", 34, 76, 16), Em("@MES", 34, 86, 16), Em("@ANO", 34, 126, 16),
};

// The screen's memo and the current row's order observation, trimmed together.
QString Observacao(hostabi::TF_CertificadoInspecao& tela) {
    return (tela.Memo1().Text() + u' ' +
            tela.Q_Relatorio().FieldByName(QStringLiteral("OBSERVACAO_CERTIFICADO")).AsString())
        .trimmed();
}

U_CertificadoPorNota::Partes PartesDaCorrida(hostabi::TF_CertificadoInspecao& tela) {
    namespace C = U_CertificadoConvencoes;
    db::Query& r = tela.Q_Relatorio();
    const QString remetente = r.FieldByName(QStringLiteral("REMETENTE")).AsString();
    U_CertificadoPorNota::Partes partes;
    // The group's plant ships under the group's name whatever the screen says.
    if (remetente == U_CertificadoLorvento::kBelmarco) {
        const auto grupo = U_CertificadoLorvento::RemetenteEmbarcador(remetente, QString());
        partes.remetente = grupo.remetente;
        partes.embarcador = grupo.embarcador;
    } else {
        partes.remetente = C::DigitadoAparado(tela.edit_remetente(), remetente);
        partes.embarcador = C::DigitadoAparado(tela.edit_embarcador(), r.FieldByName(QStringLiteral("EMBARCADOR")).AsString());
    }
    const double emissao = tela.edit_data_emissao();
    partes.data = emissao > 0 ? db::Value::DaysToDateTime(emissao) : U_TARVO::DataHoraServidor();
    return partes;
}

// Each invoice's block shows the observation of its own order.
class Bloco {
public:
    explicit Bloco(hostabi::TF_CertificadoInspecao& tela) : tela_(tela) { Le(); }
    void Le() {
        const QString observacao = Observacao(tela_);
        texto_ = TextoEmLinhas(U_CertificadoQuadroItens::BlocoObservacao(observacao));
        linhas_ = observacao.isEmpty() ? 0 : texto_.Linhas();
    }
    int Linhas() const { return linhas_; }
    // The block and then "X" lines down to the end of the item area. A block
    // that does not fit goes on after a page break instead of into the footer.
    void Imprime(U_CertificadoQuadroItens::Quadro& quadro) {
        while (texto_.Resto() > 0 || !quadro.Cheia()) {
            if (quadro.Cheia()) quadro.Quebra(23, 124);
            quadro.Texto(9, texto_.Proxima(), 64);
        }
        texto_.Reinicia();
    }

private:
    hostabi::TF_CertificadoInspecao& tela_;
    TextoEmLinhas texto_;
    int linhas_ = 0;
};

}  // namespace

void impressao_certificado_sanitario_mirandel(hostabi::TF_CertificadoInspecao& tela) {
    db::Query& relatorio = tela.Q_Relatorio();
    U_CertificadoPorNota::AbreRelatorio(relatorio, U_CertificadoPorNota::RelatorioMirandel());
    relatorio.First();
    U_CertificadoPorNota::Corrida corrida(tela, kRodape, PartesDaCorrida(tela));
    corrida.consignatario = U_CertificadoConvencoes::DigitadoAparado(tela.edit_consignatario(), corrida.consignatario);
    U_CertificadoQuadroItens::Quadro& quadro = corrida.quadro;
    Bloco bloco(tela);
    int produtos = 0;  // of the certificate in progress, across its pages
    while (!relatorio.Eof()) {
        if (corrida.TrocaNota()) {
            produtos = 0;
            bloco.Le();
        }
        // A full area carries over below its last line.
        if (quadro.Cheia()) quadro.Quebra(23, 124);
        corrida.Item();
        ++produtos;
        const int k = bloco.Linhas();
        const bool ultimo = relatorio.FieldByName(QStringLiteral("QTDE_ITEM_NOTA")).AsInteger() == produtos;
        if (k > 0 && (quadro.Usadas() == 12 - k || ultimo)) bloco.Imprime(quadro);
        corrida.Proxima();
    }
    if (Observacao(tela).isEmpty() && quadro.Usadas() > 0 && !quadro.Cheia())
        quadro.Texto(9, Rotinas::ReplicaCaractere(u'*', 126), 64);
    quadro.Rodape();
}

}  // namespace U_Impressao_Certificado_Sanitario_Mirandel
