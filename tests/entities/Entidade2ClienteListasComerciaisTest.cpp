// The client form's sales agents with their visit schedule: the agent right, the
// soft delete, a removed link brought back, the region and block checks of the
// agent form and the visit days each periodicity keeps.
#include "entities/U_Entidade2_Cliente.h"
#include "entities/U_Entidade2_Cliente_Agente.h"
#include "entities/U_Entidade2_Cliente_Grupo.h"
#include "entities/U_Entidade2_Cliente_Listas.h"
#include "entities/U_Entidade2_Cliente_ListasComerciais.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "platform/sys/Abort.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormDriver.h"
#include "tests/framework/LibraryFixture.h"

namespace {

using namespace U_Entidade2_Cliente;
using namespace U_Entidade2_Detalhe;
using U_Entidade2_Cliente_Agente::TF_Entidade2_Cliente_Agente;
using U_Entidade2_Cliente_Grupo::TF_Entidade2_Cliente_Grupo;
using U_Entidade2_Cliente_Listas::TOperacao;
using U_Entidade2_Cliente_ListasComerciais::De;

// Kept as UTF-8 bytes, so it has to be read with fromUtf8 for the accents to match.
const char* kSemDireito =
    "Usuário sem Permissão para efetuar manutenção dos Agentes de Vendas! Verificar com o Administrador do Sistema "
    "as permissões no cadastro de Funcionário!";

// Holds a client with its agent links and drives the agent form. A test inserts its client and
// links first, then calls Abre, and inside its callback uses NoAgente for each action that shows
// the agent form.
class ClienteAgentes : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        SetCompany(1);
        fx.Insert("TARVO.CONFIG_TARVO", {{"UTILIZA_WEBSERVICE_CEP", 0}, {"APROVACAO_LIMITE_CREDITO", 0}});
        fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}, {"RAMO_ATIVIDADE", u"COM"}});
        // Gives the user DEMO the right to maintain agents. The test of the missing right sets
        // this column back to 0 before it opens the form.
        fx.Insert("TARVO_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", 1}, {"USERNAME", u"DEMO"}, {"PERMITE_INCLUIR_AGENTE", 1}});
        // What saving a client asks: its situation and a registered billing postal code.
        fx.Insert("TARVO_FIN.SITUACAO_CLIENTE",
                  {{"CODIGO_SITUACAO", 1}, {"SEQUENCIAL_SITUACAO_CLIENTE", 10}, {"DESCRICAO", u"LIBERADO"}});
        fx.Insert("TARVO_FIN.CIDADE", {{"ID_CIDADE", 1}, {"CODIGO", 1}, {"DESCRICAO", u"CUIABA"}, {"UF", u"MT"}});
        fx.Insert("TARVO_FIN.CEP", {{"CEP", u"78005-000"}, {"CODIGO_CIDADE", 1}});
        fx.Insert("TARVO_FIN.REGIAO_VENDA", {{"SEQUENCIAL_REGIAO_VENDA", 1}, {"NOME", u"NORTE"}});
        fx.Insert("TARVO_FIN.REGIAO_VENDA", {{"SEQUENCIAL_REGIAO_VENDA", 2}, {"NOME", u"SUL"}});
        // Agents 70, 71 and 73 belong to region 1, the default region of the clients here. Agent
        // 72 belongs to region 2 and serves as the one from outside.
        Agente(70, 1, "ALFA");
        Agente(71, 1, "BETA");
        Agente(72, 2, "GAMA");
        Agente(73, 1, "DELTA");
        // The order of the history ids decides the state of an agent. Agent 73 goes from D to B
        // and ends blocked, while agent 71 goes from B to D and ends released. Swapping the ids
        // would swap the two results.
        fx.Insert("TARVO_FIN.HIST_BLOQUEIO_REPRESENTANTE",
                  {{"ID_HISTORICO_BLOQUEIO", 1}, {"CODIGO_REPRESENTANTE", 73}, {"TIPO", u"D"}});
        fx.Insert("TARVO_FIN.HIST_BLOQUEIO_REPRESENTANTE",
                  {{"ID_HISTORICO_BLOQUEIO", 2}, {"CODIGO_REPRESENTANTE", 73}, {"TIPO", u"B"}});
        fx.Insert("TARVO_FIN.HIST_BLOQUEIO_REPRESENTANTE",
                  {{"ID_HISTORICO_BLOQUEIO", 3}, {"CODIGO_REPRESENTANTE", 71}, {"TIPO", u"B"}});
        fx.Insert("TARVO_FIN.HIST_BLOQUEIO_REPRESENTANTE",
                  {{"ID_HISTORICO_BLOQUEIO", 4}, {"CODIGO_REPRESENTANTE", 71}, {"TIPO", u"D"}});
        RegistraFormulario();
    }
    void TearDown() override {
        if (master) master->Free();
        EsqueceFormulariosPapel();
        // Bringing back a removed link commits, so a test can end without an open transaction. The
        // rollback is therefore conditional.
        if (fx.Connection().InTransaction()) fx.Connection().Rollback();
        LibraryFixture::TearDown();
    }
    void Entidade(int id, int ativa = 1, const char* fantasia = "BOA VISTA") {
        fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", id}, {"CODIGO_ENTIDADE", id}, {"NOME", u"MERCADO BOA VISTA"},
                                         {"FANTASIA", QString::fromLatin1(fantasia)}, {"TIPO_ENTIDADE", u"J"},
                                         {"ATIVA", ativa}, {"CPF_CNPJ", u"12345678000190"}, {"CIDADE", u"CUIABA"},
                                         {"UF", u"MT"}});
    }
    // An agent is an entity with a representative row and a region row, all under the same number.
    // A client must not reuse the numbers 70 to 73, since its own entity row would collide with
    // theirs.
    void Agente(int codigo, int regiao, const char* fantasia) {
        Entidade(codigo, 1, fantasia);
        fx.Insert("TARVO_FIN.REPRESENTANTE", {{"CODIGO_REPRESENTANTE", codigo},
                                              {"NOME_FANTASIA", QString::fromLatin1(fantasia)},
                                              {"CGC_CPF", u"12345678909"}});
        fx.Insert("TARVO_FIN.REGIAO_REPRESENTANTE", {{"SEQUENCIAL_REGIAO_REPRESENTANT", codigo},
                                                     {"SEQUENCIAL_REGIAO_VENDA", regiao},
                                                     {"CODIGO_REPRESENTANTE", codigo}});
    }
    // Fills in what a save asks for, such as situation key 10 and a billing postal code that SetUp
    // registered. Passing an empty db::Value as region gives a client without one.
    void Cliente(int id, int ativa = 1, const db::Value& regiao = db::Value(1)) {
        Entidade(id, ativa);
        fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", id}, {"ID_ENTIDADE", id}, {"RAZAO_SOCIAL", u"MERCADO"},
                                        {"TIPO_PESSOA", u"J"}, {"ORIGEM", u"C"}, {"EXPORTAR_MODULO_PDV", 0},
                                        {"SEQUENCIAL_REGIAO_VENDA", regiao}, {"SEQUENCIAL_SITUACAO_CLIENTE", 10},
                                        {"TIPO_TROCA", u"CH"}, {"ESPECIE_PAGAMENTO", u"CO"},
                                        {"CEP_COBRANCA", u"78005-000"}});
        fx.Insert("TARVO_VEN.RELACIONAMENTO_ENTIDADE",
                  {{"ID_RELACIONAMENTO_ENTIDADE", id}, {"ID_ENTIDADE", id}, {"ID_TIPO_ENTIDADE", 1}});
    }
    // The default link is a weekly visit on day 2. Values in `extra` replace the default of the
    // same column and add the others, so a test names only what differs.
    void Link(int id, int cliente, int agente, testsupport::ColumnValues extra = {}) {
        fx.Insert("TARVO_FIN.CLIENTE_REPRESENTANTE",
                  testsupport::WithValues({{"ID_CLIENTE_REPRESENTANTE", id}, {"CODIGO_CLIENTE", cliente},
                                           {"CODIGO_REPRESENTANTE", agente}, {"ROTA_VISITA", u"R1"},
                                           {"PERIODICIDADE_VISITA", u"S"}, {"DIA_VISITA", 2}},
                                          extra));
    }
    // Each call creates a new master and TearDown frees only the last one, so a test should call
    // this once. Rows the form must see have to be inserted before the call.
    void Abre(int id, const std::function<void(TF_Entidade2_Cliente&)>& confere) {
        master = new TF_Entidade2_Detalhe;
        F_Entidade2_Detalhe = master;
        master->PreparaDetalhe(id, false);
        dialogs.ExpectModal("F_Entidade2_Cliente", [&](ui::Form& f) {
            auto& cliente = static_cast<TF_Entidade2_Cliente&>(f);
            confere(cliente);
            const db::DataSetState estado = cliente.qryCliente->State();
            if (estado == db::DataSetState::Edit || estado == db::DataSetState::Insert)
                dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::mrNo);
            f.SetModalResult(ui::mrCancel);
        });
        master->AbreFormularioPapel(TFormularioPapel::Cliente);
    }
    // Runs an agent action with the agent form driven by `agente`; a form left
    // open is closed without saving.
    void NoAgente(TF_Entidade2_Cliente& f, TOperacao op, const std::function<void(TF_Entidade2_Cliente_Agente&)>& agente) {
        dialogs.ExpectModal("F_Entidade2_Cliente_Agente", [&](ui::Form& a) {
            agente(static_cast<TF_Entidade2_Cliente_Agente&>(a));
            // A result other than 0, or a form no longer visible, means that `agente` has already
            // saved or left. Only a form still open gets its pending row cancelled, and that
            // happens before it closes.
            if (a.ModalResult() != 0 || !a.isVisible()) return;
            Agentes(f).Cancel();
            a.SetModalResult(ui::mrCancel);
        });
        f.Listas->Executa(QStringLiteral("Agentes"), op);
    }
    static db::Query& Agentes(TF_Entidade2_Cliente& f) { return *De(f).Q_ClienteRepresentante; }
    static db::Field& Campo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }
    // The link's columns as text, "-" for a null one.
    QString Linha(int id, std::initializer_list<const char*> colunas) {
        QStringList valores;
        for (const char* c : colunas) {
            const db::Value v = fx.Scalar(QStringLiteral("SELECT ") + QString::fromLatin1(c) +
                                          QStringLiteral(" FROM \"TARVO_FIN.CLIENTE_REPRESENTANTE\" WHERE "
                                                         "ID_CLIENTE_REPRESENTANTE = ") +
                                          QString::number(id));
            valores << (v.IsNull() ? QStringLiteral("-") : v.AsString());
        }
        return valores.join(QLatin1Char('|'));
    }

    // Stays null until Abre runs, which TearDown allows for.
    TF_Entidade2_Detalhe* master = nullptr;
};

TEST_F(ClienteAgentes, TheListShowsOnlyLiveLinksWithTheirDecodedScheduleAndTheGridOnItsTab) {
    Cliente(50);
    // The days are decoded from their numbers: 3 is Terça and 7 is Sábado. Periodicity B uses both
    // day columns.
    Link(5001, 50, 70, {{"PERIODICIDADE_VISITA", u"B"}, {"DIA_VISITA", 3}, {"DIA_VISITA2", 7}});
    // This link carries a deletion date, so it stays in the table but must not be counted in the
    // list.
    Link(5002, 50, 71, {{"DATA_EXCLUSAO", QDateTime(QDate(2024, 1, 2), QTime())}, {"USUARIO_EXCLUSAO", u"DEMO"}});
    Abre(50, [&](TF_Entidade2_Cliente& f) {
        db::Query& q = Agentes(f);
        ASSERT_EQ(q.RecordCount(), 1);
        EXPECT_EQ(Campo(q, "FANTASIA").AsString(), "ALFA");
        EXPECT_EQ(Campo(q, "DESCRICAO_PERIODICIDADE").AsString(), "Bi-Semanal");
        EXPECT_EQ(Campo(q, "DESC_DIA_VISITA").AsString(), "Terça");
        EXPECT_EQ(Campo(q, "DESC_DIA_VISITA2").AsString(), "Sábado");
        auto& grade = ui::FormDriver(f).Get<ui::DBGrid>(QStringLiteral("grdAgentes"));
        EXPECT_EQ(grade.ColumnCount(), 8);
        EXPECT_EQ(grade.Column(4).Title(), "Periodicidade");
        EXPECT_NE(grade.GetPopupMenu(), nullptr);
    });
}

// Adds two agents in turn. Agent 70 has a removed link, which is revived, so the table still has
// one row. Agent 71 has none, so a second row is inserted.
TEST_F(ClienteAgentes, AddingAnAgentOfARemovedLinkBringsItBackCommittedAndANewAgentInsertsARow) {
    Cliente(51);
    Link(5101, 51, 70, {{"DATA_EXCLUSAO", QDateTime(QDate(2024, 1, 2), QTime())}, {"USUARIO_EXCLUSAO", u"ANA"}});
    Abre(51, [&](TF_Entidade2_Cliente& f) {
        NoAgente(f, TOperacao::Adiciona, [&](TF_Entidade2_Cliente_Agente& a) {
            db::Query& q = Agentes(f);
            // The new row already carries the client code, weekly visits with their description
            // and an order limit of 0 before anything is typed.
            ASSERT_EQ(q.State(), db::DataSetState::Insert);
            EXPECT_EQ(Campo(q, "CODIGO_CLIENTE").AsInteger(), 51);
            EXPECT_EQ(Campo(q, "PERIODICIDADE_VISITA").AsString(), "S");
            EXPECT_EQ(Campo(q, "DESCRICAO_PERIODICIDADE").AsString(), "Semanal");
            EXPECT_EQ(Campo(q, "LIMITE_PEDIDO").AsFloat(), 0.0);
            Campo(q, "CODIGO_REPRESENTANTE").SetAsInteger(70);
            // This typed route must not survive. The revival only empties the deletion columns, so
            // the old link returns with its route R1.
            Campo(q, "ROTA_VISITA").SetAsString(QStringLiteral("DIGITADA"));
            ui::FormDriver(a).Click(QStringLiteral("B_Grava"));
        });
        EXPECT_FALSE(fx.Connection().InTransaction()) << "the revival commits";
        EXPECT_EQ(fx.Count("TARVO_FIN.CLIENTE_REPRESENTANTE"), 1);
        EXPECT_EQ(Linha(5101, {"DATA_EXCLUSAO", "USUARIO_EXCLUSAO", "ROTA_VISITA"}), "-|-|R1")
            << "the old link back as it was, what was typed discarded";
        ASSERT_EQ(Agentes(f).RecordCount(), 1);
        EXPECT_EQ(Campo(Agentes(f), "ID_CLIENTE_REPRESENTANTE").AsInteger(), 5101);

        NoAgente(f, TOperacao::Adiciona, [&](TF_Entidade2_Cliente_Agente& a) {
            db::Query& q = Agentes(f);
            Campo(q, "CODIGO_REPRESENTANTE").SetAsInteger(71);
            // Only the name of the day is set here. The post derives the number from it, and
            // Quinta is stored as 5.
            Campo(q, "DESC_DIA_VISITA").SetAsString(QStringLiteral("Quinta"));
            ui::FormDriver(a).Click(QStringLiteral("B_Grava"));
        });
        EXPECT_EQ(fx.Count("TARVO_FIN.CLIENTE_REPRESENTANTE"), 2);
        EXPECT_EQ(Agentes(f).RecordCount(), 2);
    });
    EXPECT_EQ(fx.Scalar("SELECT DIA_VISITA FROM \"TARVO_FIN.CLIENTE_REPRESENTANTE\" WHERE CODIGO_REPRESENTANTE = 71")
                  .AsInteger(),
              5)
        << "the day number from its name before the post";
}

// Deleting only marks the link: the list becomes empty while the table keeps its single row, now
// with a date and a user. The answer No is tried first, to show that the question alone changes
// nothing.
TEST_F(ClienteAgentes, DeletingAnAgentHidesTheRowAndKeepsItWithTheDateAndUser) {
    Cliente(52);
    Link(5201, 52, 70);
    Abre(52, [&](TF_Entidade2_Cliente& f) {
        dialogs.ExpectMessage(QStringLiteral("Deseja excluir registro?")).Answer(ui::mrNo);
        f.Listas->Executa(QStringLiteral("Agentes"), TOperacao::Exclui);
        EXPECT_EQ(Agentes(f).RecordCount(), 1);
        dialogs.ExpectMessage(QStringLiteral("Deseja excluir registro?")).Answer(ui::mrYes);
        f.Listas->Executa(QStringLiteral("Agentes"), TOperacao::Exclui);
        EXPECT_TRUE(Agentes(f).IsEmpty());
    });
    EXPECT_EQ(fx.Count("TARVO_FIN.CLIENTE_REPRESENTANTE"), 1);
    // An exact time can be expected here only because the tests run against a fixed clock.
    EXPECT_EQ(fx.Scalar("SELECT DATA_EXCLUSAO FROM \"TARVO_FIN.CLIENTE_REPRESENTANTE\"").AsDateTime(),
              QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
    EXPECT_EQ(Linha(5201, {"USUARIO_EXCLUSAO"}), "DEMO");
}

TEST_F(ClienteAgentes, AUserWithoutTheAgentRightGetsTheMessageAndNothingChanges) {
    fx.Exec("UPDATE \"TARVO_RH.FUNCIONARIO\" SET PERMITE_INCLUIR_AGENTE = 0");
    Cliente(53);
    Link(5301, 53, 70);
    Abre(53, [&](TF_Entidade2_Cliente& f) {
        // All three actions are stopped by the same message. The query stays in browse after each
        // one, so the right is checked before a row is opened for adding or changing.
        for (TOperacao op : {TOperacao::Adiciona, TOperacao::Modifica, TOperacao::Exclui}) {
            dialogs.ExpectMessage(QString::fromUtf8(kSemDireito)).Caption(QStringLiteral("Atenção"));
            f.Listas->Executa(QStringLiteral("Agentes"), op);
            EXPECT_EQ(Agentes(f).State(), db::DataSetState::Browse);
        }
    });
    EXPECT_EQ(Linha(5301, {"DATA_EXCLUSAO"}), "-");
    EXPECT_EQ(fx.Count("TARVO_FIN.CLIENTE_REPRESENTANTE"), 1);
}

TEST_F(ClienteAgentes, SwitchingFromBiWeeklyToWeeklyClearsTheSecondDayInTheRowBeforeTheLinkIsWritten) {
    Cliente(54);
    // The link starts with second day 4 and month day 9. Weekly visits use neither, so both have
    // to be gone at the end.
    Link(5401, 54, 70, {{"PERIODICIDADE_VISITA", u"B"}, {"DIA_VISITA", 2}, {"DIA_VISITA2", 4}, {"DIA_MES_VISITA", 9}});
    Abre(54, [&](TF_Entidade2_Cliente& f) {
        NoAgente(f, TOperacao::Modifica, [&](TF_Entidade2_Cliente_Agente& a) {
            // The handler is called by hand to lay the form out for the current periodicity. It is
            // called again after the field changes, because setting the field in code is not a
            // click.
            a.AdrockDBRadioGroup1Click(a.AdrockDBRadioGroup1);
            // In Qt isHidden tells whether the control itself was hidden, without regard to
            // whether its parents are on screen.
            EXPECT_FALSE(a.DBComboBox1->isHidden());
            EXPECT_FALSE(a.DBComboBoxDias2->isHidden());
            EXPECT_TRUE(a.DBComboBoxDiaMes->isHidden());
            EXPECT_FALSE(a.DBEdit1->Enabled()) << "the agent of a link being changed stays";
            db::Query& q = Agentes(f);
            Campo(q, "PERIODICIDADE_VISITA").SetAsString(QStringLiteral("S"));
            a.AdrockDBRadioGroup1Click(a.AdrockDBRadioGroup1);
            EXPECT_TRUE(a.DBComboBoxDias2->isHidden());
            EXPECT_EQ(Campo(q, "DESCRICAO_PERIODICIDADE").AsString(), "Semanal");
            // The visit check writes to the table directly: the second day and the month day are
            // already null there while the link is still being edited and not yet saved.
            a.ValidaVisita();
            EXPECT_EQ(Linha(5401, {"DIA_VISITA2", "DIA_MES_VISITA", "DIA_VISITA"}), "-|-|2")
                << "the row holds the kept day only before the link is written";
            // The post turns day names into numbers again. Had the name of the second day stayed
            // in the row, this save would put the 4 back after the check had cleared it.
            ui::FormDriver(a).Click(QStringLiteral("B_Grava"));
        });
    });
    EXPECT_EQ(Linha(5401, {"PERIODICIDADE_VISITA", "DIA_VISITA2", "DIA_VISITA"}), "S|-|2")
        << "the second day's name went with it, so the post does not bring it back";
}

TEST_F(ClienteAgentes, TheMonthlyLayoutShowsOnlyTheMonthDay) {
    Cliente(55);
    Link(5501, 55, 70, {{"PERIODICIDADE_VISITA", u"M"}, {"DIA_MES_VISITA", 10}});
    Abre(55, [&](TF_Entidade2_Cliente& f) {
        NoAgente(f, TOperacao::Modifica, [&](TF_Entidade2_Cliente_Agente& a) {
            a.AdrockDBRadioGroup1Click(a.AdrockDBRadioGroup1);
            // For monthly visits the weekday box and its label disappear together, and the month
            // day with its label takes their place.
            EXPECT_TRUE(a.DBComboBox1->isHidden());
            EXPECT_TRUE(a.lblDiaSemana->isHidden());
            EXPECT_FALSE(a.DBComboBoxDiaMes->isHidden());
            EXPECT_FALSE(a.lblDiaMes->isHidden());
        });
    });
}

// The agent typed: one of another region, a blocked one (the latest history row
// counts), and a released one.
TEST_F(ClienteAgentes, TheAgentMustBeOfTheClientsRegionAndNotBlocked) {
    Cliente(56);
    Abre(56, [&](TF_Entidade2_Cliente& f) {
        NoAgente(f, TOperacao::Adiciona, [&](TF_Entidade2_Cliente_Agente& a) {
            // Agent 72 is of another region, so its name is emptied. Agent 73 is of the right
            // region but blocked, so the message comes although the name DELTA is filled in. Agent
            // 71 passes without a message.
            const struct {
                int agente;
                const char* mensagem;
                const char* fantasia;
            } casos[] = {
                {72, "O agente não pertence a região desse cliente!", ""},
                {73, "Não é possível realizar esta operação com um agente bloqueado !", "DELTA"},
                {71, nullptr, "BETA"},
            };
            db::Query& q = Agentes(f);
            for (const auto& c : casos) {
                SCOPED_TRACE(c.agente);
                // A name that fits no agent shows whether the handler replaced it. Without it, an
                // empty or correct name could be left over from the case before.
                Campo(q, "FANTASIA").SetAsString(QStringLiteral("ANTES"));
                Campo(q, "CODIGO_REPRESENTANTE").SetAsInteger(c.agente);
                if (c.mensagem) dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
                // The handler is called directly, since setting the field in code does not make
                // the control lose its focus.
                a.DBEdit1Exit(a.DBEdit1);
                EXPECT_EQ(Campo(q, "FANTASIA").AsString(), c.fantasia);
                EXPECT_EQ(Campo(q, "CODIGO_REPRESENTANTE").AsInteger(), c.agente) << "the code stays";
            }
        });
    });
}

TEST_F(ClienteAgentes, LeavingTheRouteWithoutAnAgentSendsTheFocusBackToTheAgent) {
    Cliente(59);
    Abre(59, [&](TF_Entidade2_Cliente& f) {
        NoAgente(f, TOperacao::Adiciona, [&](TF_Entidade2_Cliente_Agente& a) {
            a.SetActiveControl(a.DBEdit2);
            // Makes sure the focus really was on the route field, as otherwise the check below
            // could pass without any move.
            ASSERT_EQ(a.ActiveControl(), a.DBEdit2);
            // The same exit handler serves both fields. It gets the route field as sender here,
            // and with no agent entered it sends the focus back.
            a.DBEdit1Exit(a.DBEdit2);
            EXPECT_EQ(a.ActiveControl(), a.DBEdit1);
        });
    });
}

TEST_F(ClienteAgentes, AClientWithoutRegionCannotSearchAgents) {
    // The empty value leaves the region null, and the search needs the region to know which agents
    // it may offer.
    Cliente(57, 1, db::Value());
    Abre(57, [&](TF_Entidade2_Cliente& f) {
        NoAgente(f, TOperacao::Adiciona, [&](TF_Entidade2_Cliente_Agente& a) {
            dialogs.ExpectMessage(QStringLiteral("Informe a Região de Venda para o Cliente!"));
            // The search ends with Abort after its message, so nothing that follows in the handler
            // runs.
            EXPECT_THROW(a.b_agenteClick(a.b_agente), Abort);
        });
    });
}

TEST_F(ClienteAgentes, AnInactiveEntityOpensTheAgentFormReadOnlyWithOnlyLeaving) {
    Cliente(58, 0);
    Link(5801, 58, 70);
    Abre(58, [&](TF_Entidade2_Cliente& f) {
        // The client form's buttons are off for an inactive entity: the form is bound directly.
        dialogs.ExpectModal("F_Entidade2_Cliente_Agente", [&](ui::Form& af) {
            auto& a = static_cast<TF_Entidade2_Cliente_Agente&>(af);
            EXPECT_TRUE(a.DBEdit2->ReadOnly());
            EXPECT_FALSE(a.b_agente->Enabled());
            EXPECT_FALSE(a.B_Grava->Enabled());
            EXPECT_FALSE(a.B_Novo->Enabled());
            EXPECT_TRUE(a.B_Sair->Enabled());
            // Leaving has to work by its button even though saving, adding and searching are off.
            ui::FormDriver(a).Click(QStringLiteral("B_Sair"));
        });
        De(f).Agente->AlteraRegistro(Agentes(f));
    });
}

// The families and groups of a client through their own form.
class ClienteFamilias : public ClienteAgentes {
protected:
    void SetUp() override {
        ClienteAgentes::SetUp();
        fx.Insert("TARVO_MAT.FAMILIA", {{"CODIGO_FAMILIA", 1}, {"NOME", u"BEBIDAS"}});
        fx.Insert("TARVO_MAT.FAMILIA", {{"CODIGO_FAMILIA", 2}, {"NOME", u"LIMPEZA"}});
        // Group numbers repeat between families: 10 is SUCOS in family 1 and SABAO in family 2. A
        // group can be found only by family and group together.
        for (const auto& [familia, grupo, nome] :
             {std::tuple{1, 10, "SUCOS"}, std::tuple{1, 20, "REFRIGERANTES"}, std::tuple{2, 10, "SABAO"}})
            fx.Insert("TARVO_MAT.GRUPO",
                      {{"CODIGO_FAMILIA", familia}, {"CODIGO_GRUPO", grupo}, {"NOME", QString::fromLatin1(nome)}});
        Cliente(60);
        fx.Insert("TARVO_FIN.GRUPO_CLIENTE", {{"CODIGO_CLIENTE", 60}, {"CODIGO_FAMILIA", 1}, {"CODIGO_GRUPO", 10}});
    }
    // Runs an action of the list with its form driven by `grupo`; a form left
    // open is closed without saving.
    void NoGrupo(TF_Entidade2_Cliente& f, TOperacao op, const std::function<void(TF_Entidade2_Cliente_Grupo&)>& grupo) {
        dialogs.ExpectModal("F_Entidade2_Cliente_Grupo", [&](ui::Form& g) {
            auto& fg = static_cast<TF_Entidade2_Cliente_Grupo&>(g);
            grupo(fg);
            // A form that its callback has already closed is left alone. Otherwise the pending row
            // is cancelled first, and here it belongs to the group form's own query, not to the
            // client form.
            if (g.ModalResult() != 0) return;
            fg.qryGrupoCliente->Cancel();
            g.SetModalResult(ui::mrCancel);
        });
        f.Listas->Executa(QStringLiteral("FamiliaGrupo"), op);
    }
    static db::Query& Lista(TF_Entidade2_Cliente& f) { return *De(f).qryGrupoCliente; }
    // The family is set before the group, because a change of family empties the group.
    static void Par(TF_Entidade2_Cliente_Grupo& g, int familia, int grupo) {
        Campo(*g.qryGrupoCliente, "CODIGO_FAMILIA").SetAsInteger(familia);
        Campo(*g.qryGrupoCliente, "CODIGO_GRUPO").SetAsInteger(grupo);
    }
};

TEST_F(ClienteFamilias, SavingASecondGroupOfAFamilyLeavesTheListOnTheSavedGroup) {
    Abre(60, [&](TF_Entidade2_Cliente& f) {
        NoGrupo(f, TOperacao::Adiciona, [&](TF_Entidade2_Cliente_Grupo& g) {
            EXPECT_EQ(g.Caption(), "Família/Grupo");
            EXPECT_EQ(Campo(*g.qryGrupoCliente, "CODIGO_CLIENTE").AsInteger(), 60);
            Par(g, 1, 20);
            ui::FormDriver(g).Click(QStringLiteral("B_Grava"));
            // The list has to be placed by both parts of the key. Looking for family 1 alone would
            // stop at group 10, which was there before.
            EXPECT_EQ(Campo(Lista(f), "CODIGO_GRUPO").AsInteger(), 20) << "not the family's first group";
            EXPECT_EQ(Lista(f).RecordCount(), 2);
        });
        // Saving a pair also puts the client row in edit, so Abre meets the question about saving
        // and answers No. The new pair is still counted afterwards, so it does not depend on that
        // answer.
        EXPECT_EQ(f.qryCliente->State(), db::DataSetState::Edit);
    });
    EXPECT_EQ(fx.Count("TARVO_FIN.GRUPO_CLIENTE"), 2);
}

TEST_F(ClienteFamilias, ARepeatedPairIsRefusedAndTheFormStaysOpenInEdit) {
    Abre(60, [&](TF_Entidade2_Cliente& f) {
        NoGrupo(f, TOperacao::Adiciona, [&](TF_Entidade2_Cliente_Grupo& g) {
            Par(g, 1, 10);
            dialogs.ExpectMessage(QStringLiteral("Esta família e este grupo já estão cadastrados."))
                .Caption(QStringLiteral("Mensagem"));
            // The handler is called directly so that its exception can be seen here. The form
            // keeps the result 0 and stays open, which lets the user correct the pair.
            EXPECT_THROW(g.B_GravaClick(g.B_Grava), Abort) << "the apply is aborted after the message";
            EXPECT_EQ(g.ModalResult(), 0);
            EXPECT_EQ(g.qryGrupoCliente->State(), db::DataSetState::Edit);
        });
    });
    EXPECT_EQ(fx.Count("TARVO_FIN.GRUPO_CLIENTE"), 1);
}

TEST_F(ClienteFamilias, ChangingTheFamilyEmptiesTheGroupAndTheGroupSearchNeedsAFamily) {
    Abre(60, [&](TF_Entidade2_Cliente& f) {
        NoGrupo(f, TOperacao::Modifica, [&](TF_Entidade2_Cliente_Grupo& g) {
            db::Query& q = *g.qryGrupoCliente;
            ASSERT_EQ(Campo(q, "DESCRICAO_GRUPO").AsString(), "SUCOS");
            q.Edit();
            // The family changes from 1 to 2 and the handler is then run by hand. Group 10 also
            // exists in family 2, yet it is emptied, because there it means SABAO and no longer
            // SUCOS.
            Campo(q, "CODIGO_FAMILIA").SetAsInteger(2);
            g.dbeFamiliaChange(g.dbeFamilia);
            EXPECT_TRUE(Campo(q, "CODIGO_GRUPO").IsNull());
            g.dbeFamiliaExit(g.dbeFamilia);
            EXPECT_EQ(Campo(q, "DESCRICAO_FAMILIA").AsString(), "LIMPEZA");
            // Without a family the group search has nothing to search in, so it shows the message
            // and opens no list.
            Campo(q, "CODIGO_FAMILIA").Clear();
            dialogs.ExpectMessage(QStringLiteral("O código da família não é válido.")).Caption(QStringLiteral("Mensagem"));
            g.sbPesquisaGrupoClick(g.sbPesquisaGrupo);
        });
    });
}

TEST_F(ClienteFamilias, DeletingAPairAsksWithItsNames) {
    Abre(60, [&](TF_Entidade2_Cliente& f) {
        ui::FormDriver(f).Get<ui::DBGrid>(QStringLiteral("grdFamiliaGrupo"));
        // The question names the pair 1 and 10 by the descriptions BEBIDAS and SUCOS, not by its
        // codes.
        dialogs.ExpectMessage(QStringLiteral("Deseja excluir esta linha (família BEBIDAS e grupo SUCOS)?"))
            .Caption(QStringLiteral("Mensagem"))
            .Answer(ui::mrYes);
        f.Listas->Executa(QStringLiteral("FamiliaGrupo"), TOperacao::Exclui);
        EXPECT_TRUE(Lista(f).IsEmpty());
    });
    EXPECT_EQ(fx.Count("TARVO_FIN.GRUPO_CLIENTE"), 0);
}

// Contacts are edited in their grid: an incomplete row is refused silently.
TEST_F(ClienteAgentes, ABlankContactBlocksANewRowAndAnIncompleteOneIsNotPosted) {
    Cliente(61);
    Abre(61, [&](TF_Entidade2_Cliente& f) {
        db::Query& q = *De(f).qryContatoCliente;
        f.Listas->Executa(QStringLiteral("Contatos"), TOperacao::Adiciona);
        ASSERT_EQ(q.State(), db::DataSetState::Insert);
        EXPECT_EQ(Campo(q, "CODIGO_CLIENTE").AsInteger(), 61);
        EXPECT_THROW(q.Post(), Abort) << "a blank row is not posted";
        const struct {
            const char* sem;
        } casos[] = {{"NOME"}, {"DATA_ANIVERSARIO"}, {"TELEFONE"}};
        // Name, birthday and telephone are all required. Every pass fills the three and then
        // clears one, so each refusal is due to exactly that field, and the row stays in insert
        // for the next pass.
        for (const auto& c : casos) {
            SCOPED_TRACE(c.sem);
            Campo(q, "NOME").SetAsString(QStringLiteral("ANA"));
            Campo(q, "DATA_ANIVERSARIO").SetAsDateTime(QDateTime(QDate(1990, 5, 1), QTime()));
            Campo(q, "TELEFONE").SetAsString(QStringLiteral("6599990000"));
            Campo(q, c.sem).Clear();
            EXPECT_THROW(q.Post(), Abort);
            EXPECT_EQ(q.State(), db::DataSetState::Insert);
        }
        q.Cancel();
        q.Append();
        // Sets the three fields to null explicitly, which must count as blank just like fields
        // never touched.
        for (const char* c : {"NOME", "DATA_ANIVERSARIO", "TELEFONE"}) Campo(q, c).Clear();
        EXPECT_THROW(q.Post(), Abort);
        q.Cancel();
        EXPECT_EQ(fx.Count("TARVO_FIN.CLIENTE_CONTATO"), 0);

        f.Listas->Executa(QStringLiteral("Contatos"), TOperacao::Adiciona);
        Campo(q, "NOME").SetAsString(QStringLiteral("ANA"));
        Campo(q, "DATA_ANIVERSARIO").SetAsDateTime(QDateTime(QDate(1990, 5, 1), QTime()));
        Campo(q, "TELEFONE").SetAsString(QStringLiteral("6599990000"));
        int key = Qt::Key_Down;
        auto& grade = ui::FormDriver(f).Get<ui::DBGrid>(QStringLiteral("grdContatos"));
        // The down arrow is sent straight to the grid's handler. With a complete row it writes the
        // contact to the table without a save of the client form.
        grade.OnKeyDown(&grade, key, Qt::NoModifier);
        EXPECT_EQ(fx.Count("TARVO_FIN.CLIENTE_CONTATO"), 1) << "written at once";
        // The complete row lets a new one start, which is itself blank.
        q.Append();
        EXPECT_EQ(q.State(), db::DataSetState::Insert);
        // Starting another row first has to post the current one. That one is blank, so its
        // refusal also stops the new row.
        EXPECT_THROW(q.Append(), Abort) << "a blank row blocks a further one";
        q.Cancel();
        dialogs.ExpectMessage(QStringLiteral("Deseja excluir o registro ?")).Answer(ui::mrYes);
        f.Listas->Executa(QStringLiteral("Contatos"), TOperacao::Exclui);
        EXPECT_EQ(fx.Count("TARVO_FIN.CLIENTE_CONTATO"), 0);
    });
}

// Sections are edited in their grid: leaving the last column posts a complete row
// and goes back to the first; in browse it starts a new row.
TEST_F(ClienteAgentes, LeavingTheLastSectionColumnPostsOrAppendsAndTheTableIsOneOfTheCompany) {
    Cliente(62);
    // Tables 7 and 8 differ in their company. Number 7 has the key 31 in company 1, where the
    // tests run, while 8 has the key 32 in company 2.
    fx.Insert("TARVO_VEN.SECAO_COMERCIAL", {{"ID_SECAO_COMERCIAL", 1}, {"DESCRICAO", u"FRIOS"}});
    fx.Insert("TARVO_VEN.TABELA_PRECO",
              {{"SEQUENCIAL_TABELA_PRECO", 31}, {"NUMERO_TABELA", 7}, {"DESCRICAO", u"VAREJO"}, {"CODIGO_EMPRESA", 1}});
    fx.Insert("TARVO_VEN.TABELA_PRECO",
              {{"SEQUENCIAL_TABELA_PRECO", 32}, {"NUMERO_TABELA", 8}, {"DESCRICAO", u"OUTRA"}, {"CODIGO_EMPRESA", 2}});
    Abre(62, [&](TF_Entidade2_Cliente& f) {
        using U_Entidade2_Cliente_ListasComerciais::SaiColunaSecao;
        db::Query& q = *De(f).Q_Secao;
        auto& grade = ui::FormDriver(f).Get<ui::DBGrid>(QStringLiteral("grdSecoes"));
        ASSERT_FALSE(grade.ReadOnly()) << "edited in the grid";
        // The columns alternate between a code and its description, so 1 and 3 are read only while
        // 0 and 2 take input.
        for (int c : {0, 1, 2, 3})
            EXPECT_EQ(grade.Column(c).ReadOnly(), c % 2 == 1) << "only the descriptions are read only";
        // The second argument is the column being left. Column 3 is the last one, and its effect
        // depends on the state: in browse it appends, with a complete row it posts.
        SaiColunaSecao(f, 3);
        ASSERT_EQ(q.State(), db::DataSetState::Insert) << "leaving the last column in browse appends";
        Campo(q, "ID_SECAO_COMERCIAL").SetAsInteger(1);
        // Leaving column 0 looks up the section's description from its code, as leaving column 2
        // does below for the price table.
        SaiColunaSecao(f, 0);
        EXPECT_EQ(Campo(q, "DESCRICAO_SECAO").AsString(), "FRIOS");
        SaiColunaSecao(f, 3);
        EXPECT_EQ(q.State(), db::DataSetState::Insert) << "an incomplete row stays";
        Campo(q, "NUMERO_TABELA").SetAsInteger(7);
        SaiColunaSecao(f, 2);
        EXPECT_EQ(Campo(q, "DESCRICAO_TABELA").AsString(), "VAREJO");
        SaiColunaSecao(f, 3);
        EXPECT_EQ(q.State(), db::DataSetState::Browse);
        EXPECT_EQ(grade.SelectedIndex(), 0);
        // The user types table number 7, but the row stores the key 31 that the look-up found for
        // it.
        EXPECT_EQ(fx.Scalar("SELECT SEQUENCIAL_TABELA_PRECO FROM \"TARVO_VEN.SECAO_COMERCIAL_CLIENTE\"").AsInteger(), 31)
            << "written at once";

        SaiColunaSecao(f, 3);
        ASSERT_EQ(q.State(), db::DataSetState::Insert);
        Campo(q, "ID_SECAO_COMERCIAL").SetAsInteger(1);
        // Number 8 exists only for company 2. The row is still posted, as the count of 2 shows,
        // but without a table key.
        Campo(q, "NUMERO_TABELA").SetAsInteger(8);
        SaiColunaSecao(f, 3);
    });
    EXPECT_EQ(fx.Count("TARVO_VEN.SECAO_COMERCIAL_CLIENTE"), 2);
    // The descending order puts the row added last first, which is the one Scalar reads here.
    EXPECT_TRUE(fx.Scalar("SELECT SEQUENCIAL_TABELA_PRECO FROM \"TARVO_VEN.SECAO_COMERCIAL_CLIENTE\" "
                          "ORDER BY ID_SECAO_COMERCIAL_CLIENTE DESC")
                    .IsNull())
        << "a table of another company is not found";
}

}  // namespace
