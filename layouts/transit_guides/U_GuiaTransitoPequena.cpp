/*
 * Runs a small guide from the first row to the last block: Executa fixes the start values, prints
 * the rows, the closing line of '*' and the memo, and calls the virtual ImprimeBloco once per
 * page. QuebraSeCheia stands before each printed body line, so linha_ decides alone when a page
 * ends. CorridaPorParametros supplies a block chosen by the print parameters.
 */
#include "U_GuiaTransitoPequena.h"

#include "framework/Rotinas.h"
#include "host/abi/TF_CertificadoInspecao.h"
#include "U_CertificadoBanco.h"
#include "U_CertificadoConvencoes.h"
#include "U_CertificadoInspecao.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/FontSet.h"
#include "platform/print/TextPrinter.h"

namespace U_GuiaTransitoPequena {

namespace {

constexpr int D = print::Fonte::Normal;  // closing and memo lines
constexpr int kColunaObservacao = 6;

class CorridaPorParametros : public Corrida {
public:
    CorridaPorParametros(hostabi::TF_CertificadoInspecao& tela, const Guia& guia,
                         void (*completo)(hostabi::TF_CertificadoInspecao&))
        : Corrida(tela, guia), completo_(completo) {}

private:
    // The parameters are read again for each block, and completo_ is called without a null check,
    // so the caller must pass a function.
    void ImprimeBloco() override {
        db::Query& parametros = tela_.Q_Verifica_Imprime_Dados();
        const bool resumido = parametros.FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO")).AsInteger() == 1 &&
                              parametros.FieldByName(QStringLiteral("SOMA_FRETE_NOTA")).AsInteger() == 0;
        if (resumido) U_CertificadoInspecao::ImprimeBlocoGuiaResumido(tela_);
        else completo_(tela_);
    }

    void (*completo_)(hostabi::TF_CertificadoInspecao&);
};

}  // namespace

Corrida::Corrida(hostabi::TF_CertificadoInspecao& tela, const Guia& guia)
    : U_CertificadoCorridaPequena::Corrida(tela, guia.primeiraLinha), guia_(guia) {}

void Corrida::FixaInicio() {
    const QString doRelatorio = Campo("CONSIGNATARIO");
    consignatario_ = guia_.consignatarioDigitado ? U_CertificadoConvencoes::DigitadoAparado(tela_.edit_consignatario(), doRelatorio)
                                                 : doRelatorio;
    destino_ = Campo("DESTINO");
}

void Corrida::Executa() {
    relatorio_.First();
    FixaInicio();
    if (!relatorio_.IsEmpty()) U_CertificadoBanco::CarimbaLotes(tela_);
    while (!relatorio_.Eof()) {
        // Breaking before the row means the closing block reads the next page's first row, and an
        // exactly full last page is not followed by an empty one.
        QuebraSeCheia();
        ImprimeItem(guia_.colunas, 9);
        Proxima();
    }
    // With no memo and a full page both the break and the line of '*' are skipped: ten rows at a
    // capacidade of 10 go straight to the last block.
    if (!tela_.Memo1().Lines().isEmpty() || linha_ - primeiraLinha_ < guia_.capacidade) {
        QuebraSeCheia();
        // At the head of a page, also when there were no rows, the line is left out.
        if (linha_ != primeiraLinha_)
            rd_.ImpF(linha_++, guia_.colunaAsteriscos, Rotinas::ReplicaCaractere(u'*', guia_.asteriscos), D);
    }
    ImprimeMemo();
    ImprimeBloco();
}

void Corrida::QuebraSeCheia() {
    if (!guia_.quebraPaginas || !Cheia()) return;
    ImprimeBloco();
    NovaPagina();
}

// The label goes on the memo's first line and on the first line of a page; the
// line itself, six blanks in, prints at the same place.
void Corrida::ImprimeMemo() {
    const QStringList linhas = tela_.Memo1().Lines();
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        QuebraSeCheia();
        if (i == 0 || linha_ == primeiraLinha_) rd_.ImpF(linha_, kColunaObservacao, QStringLiteral("OBS : "), D);
        rd_.ImpF(linha_++, kColunaObservacao, QStringLiteral("      ") + linhas[i], D);
    }
}

void ImprimePorParametros(hostabi::TF_CertificadoInspecao& tela, const Guia& guia,
                          void (*completo)(hostabi::TF_CertificadoInspecao&)) {
    CorridaPorParametros(tela, guia, completo).Executa();
}

}  // namespace U_GuiaTransitoPequena
