// The entity record form against the local postal-code service and taxpayer
// registry: the postal-code exit through the service, the registry's fill of a
// new legal entity, the client consultation's occurrence and block rows, and the
// partial update behind its waiting panel.
#include "SefazFixture.h"

#include "entities/U_Entidade2_Detalhe.h"
#include "platform/ui/FormDriver.h"

namespace {

using namespace sefaztest;
using U_Entidade2_Detalhe::TF_Entidade2_Detalhe;
using U_Entidade2_Detalhe::TTipoConsulta;

// Drives the record form's postal-code exit, its CNPJ exit, its partial update and
// ConsultarDadosSefaz against local servers. SetUp stores the configuration and entity 70,
// installs the factory of the consultation form and then builds the record form. A test queues the
// servers' answers and the expected dialogs first, acts on the form, and then reads the form's row
// or the tables. The form writes through the connection the fixture reads, so a rollback there
// also undoes the form's rows.
class Servicos : public Sefaz {
public:
    // The configuration, the entity and the factory are in place before the form is constructed,
    // so nothing it reads while being built is missing. The postal-code service is on and document
    // validation is off.
    void SetUp() override {
        Sefaz::SetUp();
        fx.Insert("TARVO.CONFIG_TARVO", {{"CODIGO_PAIS_EMPRESA", 55},
                                         {"UTILIZA_WEBSERVICE_CEP", 1},
                                         {"VALIDAR_CNPJ_CPF", 0},
                                         {"VALIDAR_INSCRICAO_ESTADUAL", 0}});
        fx.Insert("TARVO_VEN.PARAMETROS", {{"CODIGO_EMPRESA", 1}, {"CONSULTAR_SEFAZ_CADASTRO", 1}});
        // The stored state is SP while the answers in these tests give MT, so a state that was
        // overwritten can be told from one that was kept.
        fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", 70}, {"CODIGO_ENTIDADE", 70}, {"NOME", u"ACOUGUE"},
                                         {"TIPO_ENTIDADE", u"J"}, {"CPF_CNPJ", u"04252011000110"}, {"ATIVA", 1},
                                         {"CEP", u"78000-000"}, {"UF", u"SP"}, {"DOCUMENTO_TEMPORARIO", 0}});
        fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 70}, {"ID_ENTIDADE", 70}});
        // std::exchange installs a factory that makes the real consultation form and returns the
        // previous one, which TearDown puts back for the tests that follow.
        fabricaSefaz = std::exchange(U_Entidade2_Detalhe::CriaConsultaSefaz,
                                     [](QObject* dono) -> ui::Form* { return new U_SEFAZ::TF_SEFAZ(dono); });
        detalhe = new TF_Entidade2_Detalhe;
        U_Entidade2_Detalhe::F_Entidade2_Detalhe = detalhe;
    }
    // The form goes first, while its connection is still there. A transaction a test left open is
    // rolled back before the base fixture is taken down.
    void TearDown() override {
        detalhe->Free();
        U_Entidade2_Detalhe::CriaConsultaSefaz = fabricaSefaz;
        if (fx.Connection().InTransaction()) fx.Connection().Rollback();
        Sefaz::TearDown();
    }
    // Relies on F_SEFAZ holding the form made by the factory of SetUp; for another type the cast
    // would give null.
    U_SEFAZ::TF_SEFAZ& Consulta() const { return *dynamic_cast<U_SEFAZ::TF_SEFAZ*>(detalhe->F_SEFAZ.data()); }
    db::Field& Campo(const char* nome) const { return detalhe->qryEntidade->FieldByName(QString::fromLatin1(nome)); }
    // A column of a table's only row.
    db::Value Valor(const char* tabela, const char* coluna) {
        // The table name is quoted because its dot belongs to the name: "TARVO_FIN.CLIENTE" is one
        // identifier, not a schema and a table. There is no WHERE, so the value is meaningful
        // while the table holds a single row.
        return fx.Scalar(QStringLiteral("SELECT %1 FROM \"%2\"").arg(QLatin1String(coluna), QLatin1String(tabela)));
    }
    // Counts what the manager received; the postal-code service's fault is set on another object,
    // server.
    int Pedidos() const { return int(manager.Requests().size()); }
    // Leaves the postal code with that code typed; false when refused.
    bool SaiCEP(const QString& cep) {
        // The text goes straight into the field and the exit handler is called directly, so no
        // focus or window is needed. A refusal arrives as Abort; another exception is not caught
        // and fails the test.
        Campo("CEP").SetAsString(cep);
        try {
            detalhe->dbeCEPExit(detalhe->dbeCEP);
            return true;
        } catch (const Abort&) {
            return false;
        }
    }

    TF_Entidade2_Detalhe* detalhe = nullptr;
    U_Entidade2_Detalhe::TFabricaFormulario fabricaSefaz;
};

TEST_F(Servicos, ThePostalCodeThroughTheService) {
    detalhe->PreparaDetalhe(70, false);
    detalhe->FormShow(detalhe);
    detalhe->qryEntidade->Edit();
    // The address must be empty for the first good answer to be written without a question.
    Campo("ENDERECO").Clear();

    // An empty list is an answer without an address: the exit warns and is refused, which is a
    // different message from the failed call below.
    Responde({});
    dialogs.ExpectMessage("CEP não encontrado!");
    EXPECT_FALSE(SaiCEP("78005-000"));

    server.AnswerFault(QStringLiteral("ConsultaCep"), QStringLiteral("indisponível"));
    dialogs.ExpectMessage("Falha na Comunicação!");
    EXPECT_FALSE(SaiCEP("78005-000"));

    Responde({Elemento("5103403", "78005000", "RUA BARÃO DE MELGAÇO", "MT", "CUIABÁ", "CENTRO SUL")});
    EXPECT_TRUE(SaiCEP("78005-000")) << "an empty address is filled without a question";
    EXPECT_EQ(Campo("ENDERECO").AsString(), QStringLiteral("RUA BARÃO DE MELGAÇO"));
    EXPECT_EQ(Campo("BAIRRO").AsString(), "CENTRO SUL");
    EXPECT_EQ(Campo("CIDADE").AsString(), QStringLiteral("CUIABÁ"));
    EXPECT_EQ(Campo("UF").AsString(), "MT");

    // The question shows the new values separated by carriage returns, with city and state joined
    // as CUIABÁ-MT.
    const QString pergunta = QStringLiteral("Atualizar o campos?\rEndereço: RUA BARÃO DE MELGAÇO\rBairro: CENTRO SUL\r"
                                            "Cidade: CUIABÁ-MT");
    // Both rounds start from an address and a state that differ from the answer. With No, AV. DO
    // CPA and SP stay; with Yes, they become RUA BARÃO DE MELGAÇO and MT. The exit goes through
    // either way, so No declines the update and not the postal code.
    for (const int resposta : {ui::mrNo, ui::mrYes}) {
        Campo("ENDERECO").SetAsString("AV. DO CPA");
        Campo("UF").SetAsString("SP");
        dialogs.ExpectMessage(pergunta).Answer(resposta);
        EXPECT_TRUE(SaiCEP("78005-000"));
        EXPECT_EQ(Campo("ENDERECO").AsString(),
                  resposta == ui::mrYes ? QStringLiteral("RUA BARÃO DE MELGAÇO") : QStringLiteral("AV. DO CPA"));
        EXPECT_EQ(Campo("UF").AsString(), resposta == ui::mrYes ? "MT" : "SP");
    }
}

TEST_F(Servicos, ConsultaWritesTheOccurrenceAndTheBlockIntoTheOpenTransaction) {
    // Situation 1 is active and writes the occurrence alone; 0 is inactive and adds a block row.
    for (const char* situacao : {"1", "0"}) {
        SCOPED_TRACE(situacao);
        // Empties the stored consultations, so that the second round does not get the first
        // round's answer with the other situation.
        fx.Exec(QStringLiteral(R"(DELETE FROM "TARVO.CACHE_CADASTRO")"));
        Manager(Resposta("111", "Consulta cadastro com uma ocorrência",
                         {{"131234567", QString::fromLatin1(situacao), "ACOUGUE SAO JOAO LTDA"}}));
        // The caller owns the transaction: the consultation writes into it and leaves it open.
        // That is why the rollback at the end of the round takes both rows away and lets the next
        // round count from zero.
        fx.Connection().StartTransaction();
        detalhe->ConsultarDadosSefaz("11222333000181", "MT", 70, 70, TTipoConsulta::Consulta);
        EXPECT_EQ(fx.Count("TARVO_FIN.OCORRENCIA_CLIENTE"), 1);
        // Valor does not filter, so these reads depend on the count of one checked just above.
        const auto o = [this](const char* coluna) { return Valor("TARVO_FIN.OCORRENCIA_CLIENTE", coluna); };
        EXPECT_EQ(o("CODIGO_CLIENTE").AsInteger(), 70);
        EXPECT_EQ(o("TIPO_CONSULTA").AsString(), "Z");
        EXPECT_EQ(o("TIPO_OCORRENCIA").AsInteger(), 0);
        EXPECT_EQ(o("HISTORICO").AsString(), QStringLiteral("Consulta Automática Sefaz"));
        EXPECT_EQ(o("USUARIO").AsString(), "DEMO");
        // The name is the document, 11222333000181, then the day as ddMMyyyy, 15032024, then the
        // extension.
        EXPECT_EQ(o("NOME_ARQUIVO").AsString(), "1122233300018115032024.xml");
        EXPECT_TRUE(o("ARQUIVO").AsString().contains("<cSit>" + QString::fromLatin1(situacao) + "</cSit>"));
        EXPECT_FALSE(o("DATA").IsNull());
        EXPECT_FALSE(o("DATA_CRIACAO").IsNull());
        const bool inativa = situacao[0] == '0';
        EXPECT_EQ(fx.Count("TARVO_FIN.HISTORICO_BLOQUEIO_CLIENTE"), inativa ? 1 : 0);
        if (inativa) {
            const auto b = [this](const char* coluna) { return Valor("TARVO_FIN.HISTORICO_BLOQUEIO_CLIENTE", coluna); };
            EXPECT_EQ(b("CODIGO_CLIENTE").AsInteger(), 70);
            EXPECT_EQ(b("MOTIVO").AsString(), "NEGATIVADO - INATIVO NA SEFAZ");
            EXPECT_EQ(b("TIPO").AsString(), "B");
            EXPECT_EQ(b("USUARIO").AsString(), "DEMO");
            EXPECT_EQ(b("TIPO_MOTIVO").AsInteger(), 7);
            EXPECT_FALSE(b("DATA").IsNull());
        }
        // The kept document is what allows an answer to be reused; the consultation leaves it
        // empty.
        EXPECT_TRUE(Consulta().XMLCadastro.CNPJ.isEmpty()) << "the next call consults again";
        EXPECT_TRUE(fx.Connection().InTransaction()) << "nothing committed";
        fx.Connection().Rollback();
        EXPECT_EQ(fx.Count("TARVO_FIN.OCORRENCIA_CLIENTE"), 0);
        EXPECT_EQ(fx.Count("TARVO_FIN.HISTORICO_BLOQUEIO_CLIENTE"), 0);
    }
}

TEST_F(Servicos, ConsultaReusesTheLastAnswerForTheSameDocument) {
    // The manager has an answer ready, so a count of zero requests means that it was not asked,
    // not that it was silent.
    Manager(Ativo());
    // These three values stand for an earlier consultation. The manager would not send the text
    // <guardado/>, so finding it in ARQUIVO shows that the occurrence was written from the kept
    // answer.
    Consulta().XMLCadastro.CNPJ = "11222333000181";
    Consulta().XMLCadastro.SituacaoCadastro = "1";
    Consulta().XMLCadastro.XML = "<guardado/>";
    detalhe->ConsultarDadosSefaz("11222333000181", "MT", 70, 70, TTipoConsulta::Consulta);
    EXPECT_EQ(Pedidos(), 0);
    EXPECT_EQ(fx.Scalar("SELECT ARQUIVO FROM \"TARVO_FIN.OCORRENCIA_CLIENTE\"").AsString(), "<guardado/>");
    detalhe->ConsultarDadosSefaz("11222333000181", "MT", 70, 70, TTipoConsulta::Pesquisa);
    EXPECT_EQ(Pedidos(), 0) << "Pesquisa does nothing";
}

TEST_F(Servicos, ThePartialUpdateWithAStateAndNoPostalCodeKeepsTheCode) {
    detalhe->PreparaDetalhe(70, false);
    detalhe->FormShow(detalhe);
    // The last value of the row is an empty postal code. The question below therefore has no line
    // for it, and 78000-000 stays in the row while the state changes from SP to MT.
    Manager(Resposta("111", "Consulta cadastro com uma ocorrência",
                     {{"131234567", "1", "ACOUGUE SAO JOAO LTDA", "RUA CONCEICAO", ""}}));
    dialogs.ExpectMessage("Atualizar Dados?\rNome: ACOUGUE SAO JOAO LTDA\rFantasia: FANTASIA\rI.E.: 131234567"
                          "\rEndereço: RUA CONCEICAO\rNúmero: 123\rBairro: CENTRO\rUF: MT")
        .Answer(ui::mrYes);
    detalhe->SpeedButton1->Click();
    EXPECT_EQ(Campo("CEP").AsString(), "78000-000");
    EXPECT_EQ(Campo("UF").AsString(), "MT");
    EXPECT_EQ(Campo("NOME").AsString(), "ACOUGUE SAO JOAO LTDA");
    EXPECT_EQ(Campo("CODIGO_CNAE").AsString(), "4722901");
    EXPECT_EQ(Campo("SIMPLES_NACIONAL").AsInteger(), 0);
    // The new values are in the row but not yet posted; the clerk still has to save them.
    EXPECT_EQ(detalhe->qryEntidade->State(), db::DataSetState::Edit);
    EXPECT_FALSE(detalhe->pnlConsultaSefaz->isVisibleTo(detalhe));

    // No answer: nothing changes and the clerk is told to type the data. (The row
    // is saved first, so the clerk has typed the city the registry left empty.)
    fx.Exec(QStringLiteral(R"(DELETE FROM "TARVO.CACHE_CADASTRO")"));
    Campo("CODIGO_CNAE").Clear();
    Campo("CIDADE").SetAsString(QStringLiteral("CUIABA"));
    // The answer carries a rejection and no registration, so there is nothing to offer and the
    // warning replaces the question.
    Manager(Resposta("259", "Rejeição: CNPJ da consulta não cadastrado como contribuinte na UF", {}));
    dialogs.ExpectMessage("A consulta não retonou os dados, favor inserir manualmente!");
    detalhe->SpeedButton1->Click();
    EXPECT_EQ(Campo("NOME").AsString(), "ACOUGUE SAO JOAO LTDA");
    // The waiting panel must be hidden on this path too, not just after a good answer.
    EXPECT_FALSE(detalhe->pnlConsultaSefaz->isVisibleTo(detalhe));
}

// A new legal entity: leaving its CNPJ fills it from the registry; an answer
// whose postal code the service does not know warns and sends the clerk to the
// postal code; the same CNPJ is not consulted again.
TEST_F(Servicos, ANewLegalEntityIsFilledFromTheRegistryOnce) {
    detalhe->PreparaDetalhe(0, true);
    detalhe->situacao = "N";
    // Both answers are set before the form is shown, because the rest runs inside ShowModal: the
    // registry knows the company and the postal-code service finds nothing.
    Manager(Ativo());
    Responde({});
    dialogs.ExpectModal(detalhe->Name(), [&](ui::Form& f) {
        ui::FormDriver tela(f);
        // The CNPJ exit opens the consultation modally and waits for it, so its script has to be
        // queued before the exit is called. It chooses the state, runs the query and confirms the
        // result.
        dialogs.ExpectModal(Consulta().Name(), [](ui::Form& s) {
            ui::FormDriver consulta(s);
            consulta.Get<ui::ComboBox>("cmbUF").SetText(QStringLiteral("MT"));
            consulta.Click("cxButton1");
            consulta.Click("b_confirmar");
        });
        dialogs.ExpectMessage("A consulta de dados no WebService retornou um CEP inválido! Será necessário corrigir "
                              "essa informação.");
        Campo("CPF_CNPJ").SetAsString("11222333000181");
        detalhe->dbeCPF_CNPJExit(detalhe->dbeCPF_CNPJ);
        EXPECT_EQ(tela.FocusedName(), "dbeCEP");
        EXPECT_EQ(Campo("NOME").AsString(), "ACOUGUE SAO JOAO LTDA");
        EXPECT_EQ(Campo("RG_INSCRICAO").AsString(), "131234567");
        EXPECT_EQ(Campo("ENDERECO").AsString(), "RUA CONCEICAO");
        EXPECT_EQ(Campo("CODIGO_CNAE").AsString(), "4722901");
        // Once filled from the registry, the document and the legal form are locked, so the data
        // cannot drift away from the CNPJ it came from.
        EXPECT_TRUE(detalhe->dbeCPF_CNPJ->ReadOnly());
        EXPECT_FALSE(detalhe->dbrgFormaJuridica->Enabled());
        // The count is taken after the fill and compared after a second exit on a row edited
        // since. No second consultation dialog is scripted either.
        const int pedidos = Pedidos();
        Campo("FANTASIA").SetAsString("OUTRA");
        detalhe->dbeCPF_CNPJExit(detalhe->dbeCPF_CNPJ);
        EXPECT_EQ(Pedidos(), pedidos) << "consulted already";
        // Closing with the new row unsaved asks whether to save; the answer No lets the form close
        // without storing it.
        dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::IDNO);
        tela.GetForm().Close();
    });
    detalhe->ShowModal();
    EXPECT_EQ(Pedidos(), 1);
}

}  // namespace
