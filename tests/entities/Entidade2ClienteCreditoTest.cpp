// The client's credit on the "Crédito" tab: requests one pending at a time, only
// pending ones deleted, the situation asked for stored by its key, a filed request
// taking only a remark, the simulator button of an agricultural company; the
// documents of the client's cadastre type, their due date and "Registrar".
#include "ClienteFixture.h"
#include "entities/U_Entidade2_Cliente_Documento_Credito.h"
#include "entities/U_Entidade2_Cliente_Listas.h"
#include "entities/U_Entidade2_Cliente_ListasCredito.h"
#include "entities/U_Entidade2_Cliente_Solicitacao_Credito.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_DataModule_Library.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/FormDriver.h"

namespace {

using namespace clientetest;
using U_Entidade2_Cliente_Listas::TOperacao;
using U_Entidade2_Cliente_Solicitacao_Credito::TF_Entidade2_Cliente_Solicitacao_Credito;

// A client's credit requests and credit documents are tested through the lists of the client form,
// whose operations Executa starts by list name. Modal forms are scripted: the script is queued
// first, then the operation opens the form and runs it. NaSolicitacao does this for the request
// form and closes it unsaved if the script leaves it open. Results are read back with fx.Count or,
// for formatted values, with Coluna. Expected dates rest on a fixed server time of 15/03/2024
// 10:30.
constexpr int kCliente = 50;

// The client has cadastre type 7, which owns documents 71, 72 and 73; document 81 belongs to type
// 8 and serves as the foreign one.
class CreditoCliente : public ClienteFixture {
protected:
    void SetUp() override {
        ClienteFixture::SetUp();
        fx.Exec("UPDATE \"TARVO.CONFIG_TARVO\" SET APROVACAO_LIMITE_CREDITO = 1");
        // Code 2 and key 20 differ on purpose here: a user enters the code, and the saved request
        // must hold the key.
        fx.Insert("TARVO_FIN.SITUACAO_CLIENTE",
                  {{"CODIGO_SITUACAO", 2}, {"SEQUENCIAL_SITUACAO_CLIENTE", 20}, {"DESCRICAO", u"ESPECIAL"}});
        fx.Insert("TARVO_FIN.TIPO_CADASTRO", {{"ID_TIPO_CADASTRO", 7}, {"CODIGO", u"PJ"}, {"DESCRICAO", u"JURIDICA"}});
        fx.Insert("TARVO_FIN.TIPO_CADASTRO", {{"ID_TIPO_CADASTRO", 8}, {"CODIGO", u"PF"}, {"DESCRICAO", u"FISICA"}});
        Tipo(71, 7, "CONTRATO SOCIAL", 30);
        Tipo(72, 7, "BALANCO", 60);
        Tipo(73, 7, "FATURAMENTO", 0);
        Tipo(81, 8, "RG", 10);
        Entidade(kCliente);
        Cliente(kCliente);
        fx.Exec("UPDATE \"TARVO_FIN.CLIENTE\" SET ID_TIPO_CADASTRO = 7");
    }
    // prazo is the number of days from the server's present time to the document's due date, so 30
    // for document 71 gives 14/04/2024.
    void Tipo(int id, int cadastro, const char* descricao, int prazo) {
        fx.Insert("TARVO_FIN.TIPO_CADASTRO_DOCUMENTO", {{"ID_TIPO_CADASTRO_DOCUMENTO", id},
                                                        {"ID_TIPO_CADASTRO", cadastro},
                                                        {"DESCRICAO", QString::fromLatin1(descricao)},
                                                        {"PRAZO_ENTREGA", prazo}});
    }
    // The amount follows from the id: request 1 asks for 1000, a figure the remark test expects to
    // find unchanged.
    void Pedido(int id, const char* situacao) {
        fx.Insert("TARVO_FIN.LIMITE_SOLICITACAO", {{"ID_LIMITE_SOLICITACAO", id}, {"CODIGO_CLIENTE", kCliente},
                                                   {"VALOR_SOLICITADO", 1000 * id},
                                                   {"SITUACAO", QString::fromLatin1(situacao)}});
    }
    void Documento(int id, int tipo, bool entregue) {
        // Delivery date and user are filled together or not at all, so a document is either fully
        // delivered or still open.
        fx.Insert("TARVO_FIN.CLIENTE_DOCUMENTOS",
                  {{"ID_CLIENTE_DOCUMENTO", id}, {"CODIGO_CLIENTE", kCliente}, {"ID_TIPO_CADASTRO_DOCUMENTO", tipo},
                   {"DATA_ENTREGA", entregue ? db::Value(QDateTime(QDate(2024, 3, 1), QTime(9, 0))) : db::Value()},
                   {"USUARIO", entregue ? db::Value(QStringLiteral("ANA")) : db::Value()}});
    }
    TF_Entidade2_Cliente& AbreCredito() {
        Abre(kCliente);
        return *form;
    }
    void Executa(const char* lista, TOperacao op) { form->Listas->Executa(QString::fromLatin1(lista), op); }
    // The name has to be one the form has, because the pointer is dereferenced directly.
    ui::Control& Botao(const char* nome) { return *form->Find<ui::Control>(QString::fromLatin1(nome)); }
    // The request form driven by `script`; a form left open is closed unsaved.
    void NaSolicitacao(TOperacao op, const std::function<void(TF_Entidade2_Cliente_Solicitacao_Credito&)>& script) {
        // Queued before Executa, which does not return until the modal form is closed. That is
        // also why capturing script by reference works.
        dialogs.ExpectModal(QStringLiteral("F_Entidade2_Cliente_Solicitacao_Credito"), [&](ui::Form& f) {
            script(static_cast<TF_Entidade2_Cliente_Solicitacao_Credito&>(f));
            // A script that saved has closed the form already. Otherwise the pending row in
            // Q_Limite, which belongs to the client form, is cancelled first, so that it does not
            // stay in insert or edit state for the next step.
            if (!f.isVisible()) return;
            form->Q_Limite->Cancel();
            f.SetModalResult(ui::mrCancel);
        });
        Executa("Solicitacoes", op);
    }
    // The first column of a statement in the library's dialect.
    static QString Coluna(const char* sql) {
        // Runs on the library's own session, so a statement may use TO_CHAR and unquoted table
        // names, unlike those given to fx.
        db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
        q.SQL().SetText(QString::fromUtf8(sql));
        q.Open();
        // No row gives an empty text, so a comparison with an expected value fails cleanly instead
        // of reading a missing field.
        return q.IsEmpty() ? QString() : q.Fields(0).AsString();
    }
};

TEST_F(CreditoCliente, APendingRequestIsTheOneRequestOpenUntilItIsDeleted) {
    AbreCredito();
    NaSolicitacao(TOperacao::Adiciona, [](TF_Entidade2_Cliente_Solicitacao_Credito& s) {
        EXPECT_TRUE(s.DBEdit1->Enabled());
        EXPECT_TRUE(s.DBEdit2->Enabled());
        // The form's edits share one dataset, so the fields are set there directly, without
        // typing.
        db::DataSet& q = *s.DBEdit1->DataSource()->GetDataSet();
        q.FieldByName(QStringLiteral("VALOR_SOLICITADO")).SetAsFloat(7500);
        q.FieldByName(QStringLiteral("CODIGO_SITUACAO")).SetAsInteger(2);
        ui::FormDriver(s).Click(QStringLiteral("B_Grava"));
    });
    ASSERT_EQ(fx.Count("TARVO_FIN.LIMITE_SOLICITACAO"), 1);
    // Code 2 has become key 20. The user, both dates and the P were not entered by the script, so
    // the save supplied them.
    EXPECT_EQ(Coluna("SELECT SITUACAO || '|' || USUARIO || '|' || VALOR_SOLICITADO || '|' || SEQUENCIAL_SITUACAO_CLIENTE || "
                     "'|' || TO_CHAR(DATA, 'DD/MM/YYYY HH24:MI') || '|' || TO_CHAR(DATA_SITUACAO, 'DD/MM/YYYY HH24:MI') "
                     "FROM TARVO_FIN.LIMITE_SOLICITACAO"),
              "P|DEMO|7500|20|15/03/2024 10:30|15/03/2024 10:30")
        << "pending, by the user at the server's time, the situation stored by its key";
    EXPECT_EQ(form->Q_Limite->FieldByName(QStringLiteral("DESC_SITUACAO")).AsString(), "Pendente");
    EXPECT_FALSE(Botao("B_AdicionaLimite").Enabled()) << "one pending request at a time";
    EXPECT_TRUE(Botao("B_ExcluiLimite").Enabled());
    // No modal form is queued here, so opening one would fail the test.
    Executa("Solicitacoes", TOperacao::Adiciona);  // the disabled button does nothing

    dialogs.ExpectMessage(QStringLiteral("Deseja excluir registro?")).Answer(ui::mrYes);
    Executa("Solicitacoes", TOperacao::Exclui);
    EXPECT_EQ(fx.Count("TARVO_FIN.LIMITE_SOLICITACAO"), 0);
    // Deleting the pending request has to free the add button again without reopening the form.
    EXPECT_TRUE(Botao("B_AdicionaLimite").Enabled());
}

TEST_F(CreditoCliente, ASituationCodeNotRegisteredRefusesTheSave) {
    AbreCredito();
    NaSolicitacao(TOperacao::Adiciona, [this](TF_Entidade2_Cliente_Solicitacao_Credito& s) {
        // Only situation 2 is registered, so code 9 has no key to store.
        s.DBEdit2->DataSource()->GetDataSet()->FieldByName(QStringLiteral("CODIGO_SITUACAO")).SetAsInteger(9);
        // Inside the modal form the error reaches the handler of the action that opened it.
        QString erro;
        // Caught here so that the script can go on and check that the form is still open with its
        // row in insert state. NaSolicitacao then cancels that row.
        try {
            ui::FormDriver(s).Click(QStringLiteral("B_Grava"));
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(erro, QStringLiteral("Situação de cliente 9 não cadastrada!"));
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(form->Q_Limite->State(), db::DataSetState::Insert) << "kept in edit";
    });
    EXPECT_EQ(fx.Count("TARVO_FIN.LIMITE_SOLICITACAO"), 0);
}

TEST_F(CreditoCliente, OnlyAPendingRequestIsDeleted) {
    struct Caso {
        const char* situacao;
        bool exclui;
    };
    // Only P is asked about and deleted; A, E and C get the refusal and keep their row.
    for (const Caso c : {Caso{"A", false}, Caso{"E", false}, Caso{"C", false}, Caso{"P", true}}) {
        SCOPED_TRACE(c.situacao);
        fx.Exec("DELETE FROM \"TARVO_FIN.LIMITE_SOLICITACAO\"");
        Pedido(1, c.situacao);
        // The form loads its requests when it opens, so it is released and opened anew for each
        // row put in behind its back. Clearing the pointer keeps the freed form from being used
        // again.
        if (form) form->Free();
        form = nullptr;
        AbreCredito();
        if (c.exclui) dialogs.ExpectMessage(QStringLiteral("Deseja excluir registro?")).Answer(ui::mrYes);
        else dialogs.ExpectMessage(QStringLiteral("Solicitação não está pendente, não pode ser excluída!"));
        Executa("Solicitacoes", TOperacao::Exclui);
        EXPECT_EQ(fx.Count("TARVO_FIN.LIMITE_SOLICITACAO"), c.exclui ? 0 : 1);
    }
}

TEST_F(CreditoCliente, AFiledRequestTakesOnlyARemarkAndTheSimulatorGivesNothingBack) {
    // Any situation but P makes the request a filed one; amount and situation are then locked and
    // the remark stays open.
    Pedido(1, "E");
    fx.Exec("UPDATE \"TARVO_FIS.EMPRESA\" SET RAMO_ATIVIDADE = 'AGRI'");
    AbreCredito();
    NaSolicitacao(TOperacao::Modifica, [this](TF_Entidade2_Cliente_Solicitacao_Credito& s) {
        EXPECT_FALSE(s.DBEdit1->Enabled());
        EXPECT_FALSE(s.DBEdit2->Enabled());
        EXPECT_FALSE(s.sbPesquisaSituacao->Enabled());
        EXPECT_TRUE(s.DBMemo1->Enabled());
        EXPECT_TRUE(s.b_simulador->isVisibleTo(&s));
        // Queued inside the outer script, since the simulator opens on top of the request form
        // while that one is still showing.
        dialogs.ExpectModal(QStringLiteral("F_Simulador_Credito"), [](ui::Form& sim) {
            ui::FormDriver d(sim);
            EXPECT_FALSE(d.Get<ui::SpeedButton>(QStringLiteral("B_OK")).Enabled());
            // A value is entered and then cancelled; the 1000 checked at the end shows that the 99
            // did not reach the request.
            d.Get<ui::CurrencyEdit>(QStringLiteral("edValor")).SetValue(99);
            d.Click(QStringLiteral("B_Cancela"));
        });
        ui::FormDriver(s).Click(QStringLiteral("b_simulador"));
        s.DBMemo1->DataSource()->GetDataSet()->FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("VER BALANCO"));
        ui::FormDriver(s).Click(QStringLiteral("B_Grava"));
    });
    EXPECT_EQ(Coluna("SELECT VALOR_SOLICITADO || '|' || OBSERVACAO FROM TARVO_FIN.LIMITE_SOLICITACAO"), "1000|VER BALANCO");
}

TEST_F(CreditoCliente, TheSimulatorButtonIsOnlyForTheAgriculturalBranch) {
    // AGRIC is there to show that the branch is compared as a whole and not by its first letters.
    for (const auto& [ramo, visivel] : {std::pair{"AGRI", true}, std::pair{"AGRIC", false}, std::pair{"COM", false}}) {
        SCOPED_TRACE(ramo);
        fx.Exec(QStringLiteral("UPDATE \"TARVO_FIS.EMPRESA\" SET RAMO_ATIVIDADE = '%1'").arg(QLatin1String(ramo)));
        // The client form is opened once and kept, so the branch has to be read each time the
        // request form opens. No pass saves a request, so adding stays possible.
        if (!form) AbreCredito();
        NaSolicitacao(TOperacao::Adiciona, [visivel](TF_Entidade2_Cliente_Solicitacao_Credito& s) {
            EXPECT_EQ(s.b_simulador->isVisibleTo(&s), visivel);
        });
    }
}

TEST_F(CreditoCliente, TheDocumentSearchListsTheCadastreTypesDocumentsTheClientLacks) {
    Documento(901, 71, true);
    auto* dialogo = new C_PesquisaGlobal::TF_PesquisaGlobal;
    C_PesquisaGlobal::F_PesquisaGlobal = dialogo;
    // Runs when the test ends, even on an early exit: the global pointer is cleared before the
    // search form it points to is freed.
    struct Libera {
        C_PesquisaGlobal::TF_PesquisaGlobal* f;
        ~Libera() {
            C_PesquisaGlobal::F_PesquisaGlobal = nullptr;
            f->Free();
        }
    } libera{dialogo};
    AbreCredito();
    dialogs.ExpectModal(QStringLiteral("F_Entidade2_Cliente_Documento_Credito"), [this](ui::Form& d) {
        dialogs.ExpectModal(QStringLiteral("F_PesquisaGlobal"), [](ui::Form& p) {
            auto& pesquisa = static_cast<C_PesquisaGlobal::TF_PesquisaGlobal&>(p);
            QStringList tipos;
            for (pesquisa.Query.First(); !pesquisa.Query.Eof(); pesquisa.Query.Next())
                tipos << pesquisa.Query.Fields(1).AsString();
            // Type 7 has 71, 72 and 73. Document 901 already covers 71, and 81 belongs to the
            // other type, which leaves 72 and 73.
            EXPECT_EQ(tipos, (QStringList{"72", "73"})) << "its type's, less the contract it has";
            // The loop has run past the end, so the cursor is placed again: Last is 73 and Prior
            // goes back to 72, the document that is saved.
            pesquisa.Query.Last();
            pesquisa.Query.Prior();
            pesquisa.SetModalResult(ui::mrOk);
        });
        ui::FormDriver(d).Click(QStringLiteral("b_documento"));
        ui::FormDriver(d).Click(QStringLiteral("B_Grava"));
    });
    Executa("Documentos", TOperacao::Adiciona);
    // 60 days from 15 March: 16 reach the end of March, 30 more the end of April, and the last 14
    // give 14 May at the same time of day. Document 901 is left out because the test inserted it
    // itself.
    EXPECT_EQ(Coluna("SELECT ID_TIPO_CADASTRO_DOCUMENTO || '|' || TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY HH24:MI') "
                     "FROM TARVO_FIN.CLIENTE_DOCUMENTOS WHERE ID_CLIENTE_DOCUMENTO <> 901"),
              "72|14/05/2024 10:30")
        << "60 days after the server's present time";
}

TEST_F(CreditoCliente, ADocumentOfAnotherCadastreTypeIsRefused) {
    AbreCredito();
    dialogs.ExpectModal(QStringLiteral("F_Entidade2_Cliente_Documento_Credito"), [this](ui::Form& d) {
        auto& doc = static_cast<U_Entidade2_Cliente_Documento_Credito::TF_Entidade2_Cliente_Documento_Credito&>(d);
        db::DataSet& q = *doc.DBEdit1->DataSource()->GetDataSet();
        // 81 belongs to cadastre type 8, and the empty value belongs to none; both are refused
        // with the same message.
        for (const db::Value& tipo : {db::Value(81), db::Value()}) {
            q.FieldByName(QStringLiteral("ID_TIPO_CADASTRO_DOCUMENTO")).SetValue(tipo);
            dialogs.ExpectMessage(QStringLiteral("Este documento não pertence ao tipo de cadastro informado no cliente !"));
            EXPECT_FALSE(Passa([&] { doc.DBEdit1Exit(doc.DBEdit1); }));
        }
        q.FieldByName(QStringLiteral("ID_TIPO_CADASTRO_DOCUMENTO")).SetAsInteger(71);
        // Runs the same handler with a document of the client's type, which now passes and fills
        // in the description.
        doc.DBEdit1Exit(doc.DBEdit1);
        EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO")).AsString(), "CONTRATO SOCIAL");
        ui::FormDriver(d).Click(QStringLiteral("B_Grava"));
    });
    Executa("Documentos", TOperacao::Adiciona);
    EXPECT_EQ(Coluna("SELECT TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY HH24:MI') FROM TARVO_FIN.CLIENTE_DOCUMENTOS"),
              "14/04/2024 10:30")
        << "30 days after the server's present time";
}

TEST_F(CreditoCliente, RegistrarStampsTheDeliveryAndADeliveredDocumentStays) {
    // Not yet delivered, so both registering and deleting are on offer at first.
    Documento(901, 71, false);
    AbreCredito();
    EXPECT_TRUE(Botao("B_RegistrarDocumento").Enabled());
    EXPECT_TRUE(Botao("B_ExcluiDocumento").Enabled());
    // Botao returns a plain control, so it is cast to the button type to be clicked.
    static_cast<ui::SpeedButton&>(Botao("B_RegistrarDocumento")).Click();
    EXPECT_EQ(Coluna("SELECT TO_CHAR(DATA_ENTREGA, 'DD/MM/YYYY HH24:MI') || '|' || USUARIO FROM TARVO_FIN.CLIENTE_DOCUMENTOS"),
              "15/03/2024 10:30|DEMO");
    EXPECT_FALSE(Botao("B_RegistrarDocumento").Enabled());
    EXPECT_FALSE(Botao("B_ExcluiDocumento").Enabled());
    dialogs.ExpectMessage(QStringLiteral("Documentação já foi entregue, não pode ser excluída!"));
    // Called directly because the button is disabled by now; the deletion has to refuse a
    // delivered document by its own check.
    U_Entidade2_Cliente_ListasCredito::De(*form).ExcluiDocumento();
    EXPECT_EQ(fx.Count("TARVO_FIN.CLIENTE_DOCUMENTOS"), 1);
}

}  // namespace
