// The sales-agent role reached as the clerk reaches it: the entity's record form,
// "&Detalhe" on the agent role, the agent form, and the master's commit after it.
// The agent row takes the entity's code and a copy of its data at every save;
// the checks before posting refuse a bad manager, account or team commission;
// the form does not close while the payment criteria of a company miss 100 %.
#include "PapelFixture.h"
#include "entities/U_Entidade2_Representante.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"

namespace {

using U_Entidade2_Representante::TF_Entidade2_Representante;

// Drives the agent form through the entity's detail form and then reads the tables to see what the
// save left there. SetUp seeds the commission types and ledger accounts that the checks look at,
// and the tests add agents and payment criteria of their own. Detalhe opens the form and hands it
// to the test's script, which types, clicks and answers the dialogs it has announced beforehand.
// Comprometido then reads the outcome after discarding whatever was left uncommitted, so only data
// that was really committed counts.
class Representante : public papeltest::PapelFixture {
protected:
    void SetUp() override {
        PapelFixture::SetUp();
        PreparaPapel(2);
        // The two types differ in composition, and the team-commission check depends on it: S is
        // acceptable for a team, O is refused. Type 2, of composition O, can still be chosen as
        // the agent's own commission type.
        fx.Insert("TARVO_FIN.TIPO_COMISSAO", {{"ID_TIPO_COMISSAO", 1}, {"DESCRICAO", u"PADRÃO"}, {"COMPOSICAO", u"S"}});
        fx.Insert("TARVO_FIN.TIPO_COMISSAO", {{"ID_TIPO_COMISSAO", 2}, {"DESCRICAO", u"SOBRE PREÇO"}, {"COMPOSICAO", u"O"}});
        // Three accounts cover the account checks. 900 is the parent of 901 and so is not at the
        // last level, while 902 has no children but is inactive.
        fx.Insert("TARVO_FIS.CONTA_CONTABIL", {{"CODIGO_CONTA_CONTABIL", 900}, {"CONTA", 9000}, {"ATIVA", 1}, {"DESCRICAO", u"AGENTES"}});
        fx.Insert("TARVO_FIS.CONTA_CONTABIL", {{"CODIGO_CONTA_CONTABIL", 901}, {"CONTA", 9001}, {"ATIVA", 1}, {"DESCRICAO", u"AGENTE A"}, {"CODIGO_CONTA_PAI", 900}});
        fx.Insert("TARVO_FIS.CONTA_CONTABIL", {{"CODIGO_CONTA_CONTABIL", 902}, {"CONTA", 9002}, {"ATIVA", 0}, {"DESCRICAO", u"ANTIGA"}});
        fx.Exec("UPDATE \"SYS.ORA_SEQUENCES\" SET LAST_NUMBER = 70 WHERE SEQUENCE_NAME = 'TARVO_VEN.SQ_RELACIONAMENTO_ENTIDADE'");
        // The search form is a member of this fixture, published through the global variable that
        // the agent form's search uses. TearDown has to clear it, because the member goes away
        // with the fixture and the variable would then point to a destroyed form.
        C_PesquisaGlobal2::F_PesquisaGlobal2 = &pesquisa;
        U_Entidade2_Representante::RegistraFormulario();
    }
    void TearDown() override {
        C_PesquisaGlobal2::F_PesquisaGlobal2 = nullptr;
        PapelFixture::TearDown();
    }
    // The agent shares its code with the entity and starts with the name ANTIGO, so a save that
    // copies the entity's name can be told from one that does not. No relationship row is written
    // here, which lets a test see whether a refused save added one.
    void Agente(int entidade, const char* tipo) {
        fx.Insert("TARVO_FIN.REPRESENTANTE", {{"CODIGO_REPRESENTANTE", entidade}, {"ID_ENTIDADE", entidade},
                                              {"TIPO_AGENTE", QString::fromLatin1(tipo)}, {"RAZAO_SOCIAL", u"ANTIGO"},
                                              {"RECEBE_COMISSAO_EQUIPE", 0}});
    }
    void Criterio(int id, int agente, int empresa, double percentual) {
        fx.Insert("TARVO_FIN.CRITERIO_PAGAMENTO_COMISSAO", {{"ID_CRITERIO_PAGAMENTO_COMISSAO", id},
                                                           {"CODIGO_REPRESENTANTE", agente},
                                                           {"CODIGO_EMPRESA", empresa},
                                                           {"PERCENTUAL_PAGAMENTO", percentual}});
    }
    void Detalhe(int id, const std::function<void(TF_Entidade2_Representante&, ui::FormDriver&)>& roteiro) {
        PapelFixture::Detalhe(id, &U_Entidade2_Detalhe::TF_Entidade2_Detalhe::rbRepresentante,
                              "F_Entidade2_Representante", roteiro);
        EXPECT_EQ(U_Entidade2_Representante::F_Entidade2_Representante, nullptr) << "released after its showing";
    }
    // Rolls back an open transaction before reading, so pending writes vanish and cannot make a
    // check pass. Calling it ends the transaction, so a check on InTransaction has to come first.
    QString Comprometido(const QString& sql) {
        if (fx.Connection().InTransaction()) fx.Connection().Rollback();
        return fx.Scalar(sql).AsString();
    }
    static db::Field& Campo(TF_Entidade2_Representante& f, const char* nome) {
        return f.qryRepresentante.FieldByName(QString::fromLatin1(nome));
    }
    C_PesquisaGlobal2::TF_PesquisaGlobal2 pesquisa;
};

TEST_F(Representante, ANewAgentGetsItsDefaultsTheEntitysCodeAndDataAndOneRelationship) {
    EntidadeValida(10);
    Detalhe(10, [&](TF_Entidade2_Representante& f, ui::FormDriver& d) {
        EXPECT_EQ(f.Caption(), "Agente");
        // Opening the form for an entity without an agent must not create a row by itself; it
        // appears with the first typed value, and the defaults are filled in at that point.
        EXPECT_TRUE(f.qryRepresentante.IsEmpty()) << "nothing is written before the first edit";
        d.Type("DBEdit1", "1");
        d.Focus("DBEdit5");
        d.Get<ui::PageControl>("PageControl1").SetActivePageIndex(3);
        d.Type("dbeSenhaPocket", "4321");
        ASSERT_EQ(f.qryRepresentante.State(), db::DataSetState::Insert) << "the first edit creates the row";
        EXPECT_EQ(Campo(f, "TIPO_AGENTE").AsString(), "R");
        EXPECT_EQ(Campo(f, "VENDA_PADRAO").AsString(), "BA");
        EXPECT_EQ(Campo(f, "BLOQUEIO_AUTOMATICO").AsInteger(), 1);
        EXPECT_EQ(Campo(f, "BASE_COMISSAO_SUPERVISOR").AsString(), "C");
        EXPECT_TRUE(f.B_Grava->isEnabled());
        d.Click("B_Grava");
    });
    // This must stand before the first Comprometido, which would roll back an open transaction and
    // so hide a commit that never happened.
    EXPECT_FALSE(fx.Connection().InTransaction()) << "the master committed";
    // Of these values only the password 4321 is typed in this script. The code 10 and the name
    // ENTIDADE come from the entity, and the limit of 20 and the credit check of 1 have to be
    // there without the clerk entering them.
    EXPECT_EQ(Comprometido("SELECT CODIGO_REPRESENTANTE || '|' || ID_ENTIDADE || '|' || RAZAO_SOCIAL || '|' || "
                           "PERCENTUAL_LIMITE_PEDIDO || '|' || VERIFICA_LIMITE_CREDITO || '|' || CIDADE || '|' || SENHA_POCKET "
                           "FROM \"TARVO_FIN.REPRESENTANTE\""),
              "10|10|ENTIDADE|20|1|CUIABA|4321");
    EXPECT_EQ(Comprometido("SELECT COUNT(*) || '|' || MAX(ID_TIPO_ENTIDADE) FROM \"TARVO_VEN.RELACIONAMENTO_ENTIDADE\" "
                           "WHERE ID_ENTIDADE = 10"),
              "1|2");
}

TEST_F(Representante, ASaveCopiesTheEntitysNameAgainAndATypeVAgentLosesTheTeamCommission) {
    EntidadeValida(11);
    Agente(11, "V");
    // Gives a type V agent a team commission directly in the table, a state the save has to clean
    // up. The update needs no WHERE because this test has a single agent.
    fx.Exec("UPDATE \"TARVO_FIN.REPRESENTANTE\" SET RECEBE_COMISSAO_EQUIPE = 1, ID_TIPO_COMISSAO_EQUIPE = 1");
    Detalhe(11, [&](TF_Entidade2_Representante& f, ui::FormDriver& d) {
        EXPECT_FALSE(f.gbComissaoEquipe->Visible()) << "type V: no team commission";
        d.Type("DBEdit1", "1");
        d.Click("B_Grava");
    });
    // COALESCE is needed because joining a null to a string gives null, which would wipe out the
    // whole result. A cleared commission type therefore reads as vazio, and the name shows the
    // change from ANTIGO to ENTIDADE.
    EXPECT_EQ(Comprometido("SELECT RAZAO_SOCIAL || '|' || RECEBE_COMISSAO_EQUIPE || '|' || "
                           "COALESCE(ID_TIPO_COMISSAO_EQUIPE, 'vazio') FROM \"TARVO_FIN.REPRESENTANTE\""),
              "ENTIDADE|0|vazio");
}

TEST_F(Representante, TheChecksBeforePostingRefuseTheSaveAndKeepTheRowInEdit) {
    struct Caso {
        const char* nome;
        const char* sql;  // sets the agent row up for the refusal
        const char* mensagem;
    };
    const Caso casos[] = {
        {"manager of type V", "UPDATE \"TARVO_FIN.REPRESENTANTE\" SET CODIGO_GERENTE = 99",
         "ATENÇÃO: O Gerente deve ser um Agente do Tipo \"Supervisor\" ou \"Gerente\""},
        {"account with sub-accounts", "UPDATE \"TARVO_FIN.REPRESENTANTE\" SET CODIGO_CONTA_CONTABIL = 900",
         "A conta contábil não é do último nível !"},
        {"inactive account", "UPDATE \"TARVO_FIN.REPRESENTANTE\" SET CODIGO_CONTA_CONTABIL = 902",
         "Conta Contábil informada está desativada!"},
        {"team type of composition O",
         "UPDATE \"TARVO_FIN.REPRESENTANTE\" SET TIPO_AGENTE = 'G', RECEBE_COMISSAO_EQUIPE = 1, ID_TIPO_COMISSAO_EQUIPE = 2",
         "O Tipo Comissão por Equipe informado não é do Tipo Método Apuração Padrão! Informe outro Tipo Comissão que "
         "seja do Tipo Método Apuração Padrão."},
    };
    // Raised before use, so the first case runs on entity 21; the condition on 21 below depends on
    // this starting value and has to change with it.
    int id = 20;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++id;
        EntidadeValida(id);
        Agente(id, "R");
        // Agent 99 is the type V manager that the first case points to. It is added once only,
        // since the rows of earlier cases stay in the table for the whole loop.
        if (id == 21) Agente(99, "V");
        // The statements in the table carry no WHERE of their own. It is added here so that each
        // case spoils only its own agent and leaves agent 99 and the earlier ones as they were.
        fx.Exec(QString::fromUtf8(c.sql) + QStringLiteral(" WHERE ID_ENTIDADE = %1").arg(id));
        Detalhe(id, [&](TF_Entidade2_Representante& f, ui::FormDriver& d) {
            dialogs.ExpectMessage(c.mensagem);
            d.Type("DBEdit1", "1");
            {
                // Within this scope the click counts as coming from the event loop, as a clerk's
                // would, so the refused save is handled there and the script goes on to look at
                // the form.
                ui::EventLoopScope usuario;
                d.Click("B_Grava");
            }
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.qryRepresentante.State(), db::DataSetState::Edit);
            dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::mrNo);
            d.Click("B_Sair");
        });
        // Agente seeds no relationship, so a row found here could only have been written by the
        // refused save.
        EXPECT_EQ(Linhas("TARVO_VEN.RELACIONAMENTO_ENTIDADE", id), 0);
    }
}

TEST_F(Representante, TheFormClosesOnlyWhenTheCriteriaOfEachCompanyAddUpTo100) {
    struct Caso {
        std::vector<std::pair<int, double>> criterios;  // company, share
        bool fecha;
    };
    // The first case adds up to 200 over two companies and must still close, which shows that the
    // sum is taken per company: 60 + 40 for company 1 and 100 for company 2. The case of 99.5
    // shows that the sum is not rounded up to 100.
    const Caso casos[] = {
        {{{1, 60}, {1, 40}, {2, 100}}, true},
        {{{1, 100}}, true},
        {{{1, 60}, {1, 30}}, false},
        {{{1, 99.5}}, false},
        {{{1, 60}, {1, 50}}, false},
    };
    // Criterion ids keep counting across the cases, because the criteria of earlier cases are not
    // all deleted and an id that started over could meet one of them.
    int id = 40, criterio = 0;
    for (const Caso& c : casos) {
        ++id;
        SCOPED_TRACE(id);
        EntidadeValida(id);
        Agente(id, "R");
        for (const auto& [empresa, parte] : c.criterios) Criterio(++criterio, id, empresa, parte);
        Detalhe(id, [&](TF_Entidade2_Representante& f, ui::FormDriver& d) {
            if (!c.fecha) {
                // Adds the shares without regard to the company, which is enough only because the
                // refused cases use company 1 alone. 60 + 30 = 90 picks the message for less than
                // 100, 60 + 50 = 110 the one for more. A refused case with two companies would
                // need a sum for each.
                double soma = 0;
                for (const auto& [empresa, parte] : c.criterios) soma += parte;
                dialogs.ExpectMessage(soma < 100 ? "O Percentual Pagamento não pode ser menor que 100%"
                                                 : "O Percentual Pagamento não pode ser maior que 100%");
                d.Click("B_Sair");
                ASSERT_TRUE(f.isVisible()) << "kept open";
                // The rows are removed behind the form's back, so its query has to be closed and
                // opened again to notice. With no criteria left there is no company to add up, and
                // the form must close.
                fx.Exec(QStringLiteral("DELETE FROM \"TARVO_FIN.CRITERIO_PAGAMENTO_COMISSAO\" WHERE CODIGO_REPRESENTANTE = %1").arg(id));
                f.Q_PagamentoComissao->Close();
                f.Q_PagamentoComissao->Open();
            }
            d.Click("B_Sair");
            EXPECT_FALSE(f.isVisible());
        });
    }
}

TEST_F(Representante, LeavingManagerWithTeamCommissionSetIsRefusedAndTheTypeComesBack) {
    EntidadeValida(60);
    Agente(60, "V");
    Detalhe(60, [&](TF_Entidade2_Representante& f, ui::FormDriver& d) {
        auto& tipo = d.Get<ui::DBRadioGroup>("dbrgTipoAgente");
        tipo.SetItemIndex(0);  // "Gerente"
        EXPECT_EQ(Campo(f, "TIPO_AGENTE").AsString(), "G");
        EXPECT_TRUE(f.gbComissaoEquipe->Visible()) << "a manager earns on the team";
        d.Click("adrRecebe_comissao_equipe");
        EXPECT_TRUE(f.DBEdit7->isEnabled());
        dialogs.ExpectMessage("Não é Permitido alterar o Tipo do Agente quando o Parâmetro \"Recebe Comissão por Equipe\" "
                              "estiver marcado. !");
        // With the team commission checked, going from G to V has to be refused. Both the stored
        // field and the radio group must return to G, otherwise the form would show one type and
        // save another.
        tipo.SetItemIndex(2);  // back to "Vendedor"
        EXPECT_EQ(Campo(f, "TIPO_AGENTE").AsString(), "G") << "the stored type is restored";
        EXPECT_EQ(tipo.Value(), "G");
        EXPECT_TRUE(f.gbComissaoEquipe->Visible());
        dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::mrNo);
        d.Click("B_Sair");
    });
}

TEST_F(Representante, AChosenCommissionTypeFillsItsDescriptionAndSplit) {
    EntidadeValida(61);
    Agente(61, "R");
    fx.Exec("UPDATE \"TARVO_FIN.TIPO_COMISSAO\" SET COMISSAO_FIXA = 70, COMISSAO_VARIAVEL = 30, FATURAMENTO = 40, "
            "LIQUIDACAO = 60 WHERE ID_TIPO_COMISSAO = 2");
    Detalhe(61, [&](TF_Entidade2_Representante& f, ui::FormDriver& d) {
        dialogs.ExpectModal("F_PesquisaGlobal2", [this](ui::Form& p) {
            ASSERT_TRUE(pesquisa.Query.Locate(QStringLiteral("Código"), 2));
            ui::FormDriver(p).Click("B_OK");
        });
        d.Click("SpeedButton3");
        EXPECT_EQ(Campo(f, "ID_TIPO_COMISSAO").AsInteger(), 2);
        EXPECT_EQ(d.Get<ui::DBText>("DBText1").Caption(), "SOBRE PREÇO");
        EXPECT_EQ(f.Q_Tipo_Comissao->FieldByName(QStringLiteral("COMISSAO_FIXA")).AsFloat(), 70);
        EXPECT_EQ(f.Q_Tipo_Comissao->FieldByName(QStringLiteral("LIQUIDACAO")).AsFloat(), 60);
        d.Click("B_Grava");
    });
    // The date of the change varies from run to run, so only its presence is compared, as 1. The
    // user must be the current one.
    EXPECT_EQ(Comprometido("SELECT ID_TIPO_COMISSAO || '|' || USUARIO_ALTERA_TIPO_COMISSAO || '|' || "
                           "(DATA_ALTERACAO_TIPO_COMISSAO IS NOT NULL) FROM \"TARVO_FIN.REPRESENTANTE\""),
              "2|" + U_TARVO::UsuarioAtual() + "|1")
        << "the change of type is logged";
}

TEST_F(Representante, ACriterionForAnEntityThatIsNoSupplierIsRefusedAndASuppliersIsStored) {
    EntidadeValida(62);
    EntidadeValida(63);
    Agente(62, "R");
    fx.Insert("TARVO_MAT.FORNECEDOR", {{"CODIGO_FORNECEDOR", 63}, {"ID_ENTIDADE", 63}});
    Detalhe(62, [&](TF_Entidade2_Representante& f, ui::FormDriver& d) {
        // Entity 62 is an agent but not a supplier and goes first, so that its refusal is followed
        // by a good entry in the same showing. Only 63 has a supplier row, and the list must end
        // with that single criterion.
        for (int entidade : {62, 63}) {
            dialogs.ExpectModal("F_CriterioPagamentoComissao", [&](ui::Form& c) {
                ui::FormDriver k(c);
                k.Type("DBEdit3", "100");
                k.Type("DBEdit2", QString::number(entidade));
                k.Type("DBEdit4", "1");
                if (entidade == 62) {
                    dialogs.ExpectMessage("Entidade não cadastrada como Fornecedor!");
                    {
                        ui::EventLoopScope usuario;
                        k.Click("B_Grava");
                    }
                    EXPECT_TRUE(c.isVisible()) << "the criterion form stays open";
                    // The refused values are still in the criterion form, so leaving it asks
                    // whether to save them. The answer has to be announced before the click on
                    // B_Sair below.
                    dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(ui::mrNo);
                }
                k.Click(entidade == 62 ? "B_Sair" : "B_Grava");
            });
            d.Click("b_AddPagamentoComissao");
        }
        EXPECT_EQ(f.Q_PagamentoComissao->RecordCount(), 1);
        // The form closes without a message because the one stored criterion is worth 100; a
        // smaller share would be held back by the closing rule tested above.
        d.Click("B_Sair");
    });
    EXPECT_EQ(Comprometido("SELECT ID_ENTIDADE || '|' || PERCENTUAL_PAGAMENTO FROM \"TARVO_FIN.CRITERIO_PAGAMENTO_COMISSAO\""),
              "63|100");
}

}  // namespace
