// The "Consulta Cadastro" dialog: the result codes of a consultation run from
// its buttons, the postal-code check, the two address choices and the retry
// question.
#include "SefazFixture.h"

#include "platform/ui/FormDriver.h"

namespace {

using namespace sefaztest;

// Drives one dialog object, `sefaz`, through whole consultations. The manager's and the postal
// code's answers are prepared first, `Consulta` then shows the dialog and returns its result code,
// and the chosen data is read from `XMLCadastro` once the dialog has closed.
class SefazDialogo : public Sefaz {
public:
    // Shows the dialog for the demo client's CNPJ; the script runs with it open
    // and answers the retry question, when asked, with `pergunta`.
    int Consulta(const std::function<void(ui::FormDriver&)>& roteiro, int pergunta = ui::mrNone) {
        // Both expectations are registered before the consultation, which returns only after the
        // dialog has closed. With the default `mrNone` no retry question is expected.
        dialogs.ExpectModal(sefaz->Name(), [&](ui::Form& f) {
            ui::FormDriver tela(f);
            roteiro(tela);
        });
        if (pergunta != ui::mrNone) dialogs.ExpectMessage(QStringLiteral("Deseja efetuar nova consulta?")).Answer(pergunta);
        return sefaz->ConsultaNovoCNPJ(1, QStringLiteral("11222333000181"));
    }
    // Chooses the state and starts the consultation. Checks that follow in a script see its
    // outcome, because the click returns only when the consultation is done.
    static void Prossegue(ui::FormDriver& tela, const char* uf = "MT") {
        tela.Get<ui::ComboBox>("cmbUF").SetText(QString::fromLatin1(uf));
        tela.Click("cxButton1");
    }
};

TEST_F(SefazDialogo, ClosedBeforeProceedingGivesNothing) {
    Manager(Ativo());
    EXPECT_EQ(Consulta([&](ui::FormDriver& tela) {
                  EXPECT_EQ(tela.Get<ui::Label>("LTipoDocumento").Caption(), QStringLiteral("CNPJ"));
                  EXPECT_EQ(tela.Get<ui::Edit>("edDocumento").Text(), QStringLiteral("11222333000181"));
                  // The address panel stays hidden until there is something to choose from, and
                  // closing now must leave the manager without a single request.
                  EXPECT_FALSE(sefaz->Panel1->isVisible());
                  tela.GetForm().Close();
              }),
              -1);
    EXPECT_TRUE(manager.Requests().empty());
}

// Found postal code: the panel offers both addresses; the first keeps the
// registry's, the second takes the postal code's and clears the number.
TEST_F(SefazDialogo, ConfirmTakesTheChosenAddress) {
    for (const bool segundo : {false, true}) {
        SCOPED_TRACE(segundo ? "postal code's address" : "registry's address");
        Manager(Ativo());
        // Street, district and city spelling all differ from the registry's, so the checks below
        // can tell which address was taken.
        Responde({Elemento("5103403", "78005000", "RUA BARÃO DE MELGAÇO", "MT", "CUIABÁ", "CENTRO SUL")});
        EXPECT_EQ(Consulta([&](ui::FormDriver& tela) {
                      Prossegue(tela);
                      EXPECT_TRUE(sefaz->Panel1->isVisible());
                      EXPECT_EQ(sefaz->L_nome->Caption(), QStringLiteral("ACOUGUE SAO JOAO LTDA"));
                      EXPECT_EQ(sefaz->L_cep->Caption(), QStringLiteral("78005-000"));
                      // The registry's caption includes the number 123. The postal code covers a
                      // street and has no number to show, so the second caption goes from street
                      // straight to district.
                      EXPECT_EQ(sefaz->R_endereco1->Caption(), QStringLiteral("RUA CONCEICAO 123 CENTRO CUIABA-MT"));
                      EXPECT_EQ(sefaz->R_endereco2->Caption(), QStringLiteral("RUA BARÃO DE MELGAÇO CENTRO SUL CUIABÁ-MT"));
                      EXPECT_EQ(tela.Get<ui::Label>("LProgresso").Caption(),
                                QStringLiteral("Escolha o endereço e clique em \"Confirmar\"."));
                      // The first address is already selected when the panel appears: in the first
                      // round nothing is clicked before confirming, and the registry's address is
                      // expected.
                      if (segundo) tela.Click("R_endereco2");
                      tela.Click("b_confirmar");
                  }),
                  0);
        const U_SEFAZ::TXMLCadastro& c = sefaz->XMLCadastro;
        EXPECT_EQ(c.Endereco, segundo ? QStringLiteral("RUA BARÃO DE MELGAÇO") : QStringLiteral("RUA CONCEICAO"));
        // The registry's number belongs to the registry's street, so it is emptied when the other
        // street is taken. Postal code and name are the same for both choices.
        EXPECT_EQ(c.Numero, segundo ? QString() : QStringLiteral("123"));
        EXPECT_EQ(c.Bairro, segundo ? QStringLiteral("CENTRO SUL") : QStringLiteral("CENTRO"));
        EXPECT_EQ(c.Cidade, segundo ? QStringLiteral("CUIABÁ") : QStringLiteral("CUIABA"));
        EXPECT_EQ(c.CEP, QStringLiteral("78005-000"));
        EXPECT_EQ(c.Nome, QStringLiteral("ACOUGUE SAO JOAO LTDA"));
    }
}

TEST_F(SefazDialogo, UnknownPostalCodeDisablesTheSecondChoiceAndGivesThree) {
    Manager(Ativo());
    // An empty answer means that the postal code was not found, which is not a failure: no retry
    // question is asked, and confirming still works with the registry's address. Result 3 tells
    // this apart from a full success, 0.
    Responde({});
    EXPECT_EQ(Consulta([&](ui::FormDriver& tela) {
                  Prossegue(tela);
                  EXPECT_TRUE(sefaz->Panel1->isVisible());
                  EXPECT_FALSE(sefaz->R_endereco2->isEnabled());
                  EXPECT_EQ(sefaz->R_endereco2->Caption(), QStringLiteral("CEP não encontrado!"));
                  EXPECT_EQ(tela.Get<ui::Label>("LProgresso").Caption(), QStringLiteral("CEP não encontrado!"));
                  tela.Click("b_confirmar");
              }),
              3);
    EXPECT_EQ(sefaz->XMLCadastro.Endereco, QStringLiteral("RUA CONCEICAO"));

    // The same dialog, once the postal code is known, offers the choice again.
    Responde({Elemento("5103403", "78005000", "RUA BARÃO DE MELGAÇO", "MT", "CUIABÁ", "CENTRO SUL")});
    // Runs on the same dialog object, so the disabled state and the caption left by the first
    // consultation must not carry over.
    EXPECT_EQ(Consulta([&](ui::FormDriver& tela) {
                  Prossegue(tela);
                  EXPECT_TRUE(sefaz->R_endereco2->isEnabled());
                  tela.Click("b_confirmar");
              }),
              0);
}

// A postal-code service failure, or no usable answer, asks whether to try
// again: Yes keeps the dialog open on the state list, No closes it.
TEST_F(SefazDialogo, FailureAsksForAnotherTry) {
    // `resultado` is the code expected whichever way the retry question is answered: 9 when the
    // postal code service fails, -1 when the registration is not found.
    const struct {
        const char* caso;
        QString resposta;
        int resultado;
        const char* progresso;
    } casos[] = {
        {"postal-code service failed", Ativo(), 9,
         "Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente consultar novamente."},
        {"registration not found", Resposta("259", "Rejeição: CNPJ da consulta não cadastrado como contribuinte na UF", {}),
         -1, "Retorno: 259 - Rejeição: CNPJ da consulta não cadastrado como contribuinte na UF"},
    };
    server.AnswerFault(QStringLiteral("ConsultaCep"), QStringLiteral("indisponível"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Both cases ask about the same CNPJ, so a registration cached by the first must not
        // answer for the second.
        fx.Exec(QStringLiteral(R"(DELETE FROM "TARVO.CACHE_CADASTRO")"));
        Manager(c.resposta);
        // This `resposta` is the button pressed on the retry question, unlike `c.resposta`, the
        // manager's answer.
        for (const int resposta : {ui::mrYes, ui::mrNo}) {
            EXPECT_EQ(Consulta([&](ui::FormDriver& tela) {
                          Prossegue(tela);
                          EXPECT_EQ(tela.Get<ui::Label>("LProgresso").Caption(), QString::fromUtf8(c.progresso));
                          EXPECT_FALSE(sefaz->Panel1->isVisible());
                          // The question was already answered during `Prossegue`. After No the
                          // dialog closes by itself, so the script has nothing more to do; after
                          // Yes it is still running, and the script must close it or the
                          // consultation would not return.
                          if (resposta == ui::mrNo) return;
                          EXPECT_EQ(tela.FocusedName(), QStringLiteral("cmbUF"));
                          EXPECT_FALSE(sefaz->ModalFinished());
                          tela.GetForm().Close();
                      },
                               resposta),
                      c.resultado);
        }
    }
}

}  // namespace
