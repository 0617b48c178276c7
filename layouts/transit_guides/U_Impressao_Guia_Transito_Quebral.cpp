#include "U_Impressao_Guia_Transito_Quebral.h"

#include "U_GuiaTransitoPequena.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_CertificadoInspecao.h"
#include "U_CertificadoInspecao.h"

namespace U_Impressao_Guia_Transito_Quebral {

namespace {

// clang-format off
//                                    F  rows breaks  columns             '*' at  typed consignee
const U_GuiaTransitoPequena::Guia kGuia{15, 9, false, {7, 80, 101, 117}, 73, 6, false};
// clang-format on

class Corrida : public U_GuiaTransitoPequena::Corrida {
public:
    explicit Corrida(hostabi::TF_CertificadoInspecao& tela) : U_GuiaTransitoPequena::Corrida(tela, kGuia) {}

    // The memo as it was, joined into one line; a run that fails leaves it with
    // the observation appended.
    QString memoOriginal;

private:
    void FixaInicio() override {
        const QString digitado = tela_.edit_consignatario().trimmed();
        consignatario_ = digitado.isEmpty() ? Campo("CONSIGNATARIO") : digitado;
        destino_ = Campo("DESTINO");
        hostabi::MemoTela& memo = tela_.Memo1();
        memoOriginal = U_TARVO::JuntaLinhas(memo.Text());
        const QString observacao = Campo("OBSERVACAO_CERTIFICADO");
        if (!observacao.trimmed().isEmpty()) memo.SetText((memo.Text().trimmed() + u' ' + observacao).trimmed());
    }

    void ImprimeBloco() override { U_CertificadoInspecao::ImprimeBlocoGuiaQuebral(tela_); }
};

}  // namespace

void impressao_guia_transito_quebral(hostabi::TF_CertificadoInspecao& tela) {
    Corrida corrida(tela);
    corrida.Executa();
    tela.Memo1().SetText(U_TARVO::JuntaLinhas(corrida.memoOriginal));
}

}  // namespace U_Impressao_Guia_Transito_Quebral
