// The entity record form's roles: which ones the user may pick (the set-up of the
// database user, the roles held, the entity's state), the delete button's rules,
// the document lock of an existing entity, opening a role's form with its
// refusals and the same-address confirmation, the commit after a role form, and
// deleting a role into the form's open transaction.
#include <QPointer>

#include "EntidadeVerificacoesFixture.h"
#include "entities/U_Entidade2_Cliente_EnderecoR.h"
#include "framework/U_DataModule_Library.h"
#include "platform/ui/FormDriver.h"

namespace {

using namespace verificacoestest;

class Papeis : public Verificacoes {
protected:
    void SetUp() override {
        Verificacoes::SetUp();
        Configura("VALIDAR_CNPJ_CPF = 0");
    }
    // An existing legal entity that passes the save's checks.
    void EntidadeValida(int id, testsupport::ColumnValues extra = {}) {
        Entidade(id, testsupport::WithValues({{"CPF_CNPJ", QStringLiteral("1122233300%1").arg(id)},
                                              {"CEP", u"78005-000"},
                                              {"ENDERECO", u"RUA CONCEIÇÃO"},
                                              {"NUMERO", u"10"},
                                              {"BAIRRO", u"CENTRO"},
                                              {"CIDADE", u"CUIABA"},
                                              {"UF", u"MT"},
                                              {"RG_INSCRICAO", u"ISENTO"}},
                                             extra));
    }
    // A set-up item of the demo user for a role type id.
    void Permite(int tipo, testsupport::ColumnValues permissoes) {
        if (fx.Count("TARVO_VEN.SETUP_ENTIDADE") == 0)
            fx.Insert("TARVO_VEN.SETUP_ENTIDADE", {{"ID_SETUP_ENTIDADE", 1}, {"USERNAME", u"demo"}});
        fx.Insert("TARVO_VEN.ITEM_SETUP_ENTIDADE",
                  testsupport::WithValues({{"ID_ITEM_SETUP_ENTIDADE", tipo}, {"ID_SETUP_ENTIDADE", 1}, {"ID_TIPO_ENTIDADE", tipo}},
                                          permissoes));
    }
    void PermiteTodos() {
        for (int tipo : {1, 2, 3, 4, 5, 6, 7, 9, 10}) Permite(tipo, {{"PERMISSAO_FULL", 1}, {"ALTERA_CPF_CNPJ", 1}});
    }
    void Relacao(int entidade, int tipo) {
        fx.Insert("TARVO_VEN.RELACIONAMENTO_ENTIDADE", {{"ID_RELACIONAMENTO_ENTIDADE", fx.Count("TARVO_VEN.RELACIONAMENTO_ENTIDADE") + 1},
                                                        {"ID_ENTIDADE", entidade},
                                                        {"ID_TIPO_ENTIDADE", tipo}});
    }
    // Opens entity id in mode "A" in browse state.
    void Abre(int id) {
        form->PreparaDetalhe(id, false);
        form->situacao = "A";
        form->FormShow(form);
    }
    QStringList Habilitados() const {
        QStringList t;
        for (ui::RadioButton* r : form->RadiosPapel)
            if (r->isEnabled()) t << r->objectName();
        return t;
    }
    // A role form: the test's script drives it while it is shown.
    struct TF_Duble : ui::Form {
        TF_Duble(QObject* dono, const QString& nome) : ui::Form(dono, "TF_Duble") {
            setObjectName(nome);
            Created();
        }
    };
    void RegistraDuble(TFormularioPapel papel, const QString& nome) {
        RegistraFormularioPapel(papel, [nome](QObject* dono) -> ui::Form* { return new TF_Duble(dono, nome); });
    }
    QString Gravado(const QString& sql) { return fx.Scalar(sql).AsString(); }
};

TEST_F(Papeis, TheRadioButtonsFollowThePermittedRolesAndOnAnInactiveEntityTheHeldOnes) {
    EntidadeValida(10);
    fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 10}, {"ID_ENTIDADE", 10}, {"ORIGEM", u"C"}});
    Abre(10);
    EXPECT_TRUE(Habilitados().isEmpty()) << "a user without set-up items can pick no role";

    Permite(1, {{"PERMISSAO_CADASTRO", 1}});
    Permite(3, {{"PERMISSAO_FULL", 1}});
    Permite(4, {{"PERMISSAO_APROVACAO", 1}});  // approving alone does not let the user register
    Abre(10);
    EXPECT_EQ(Habilitados(), QStringList({"rbCliente", "rbFornecedor"}));
    form->rbCliente->SetChecked(true);
    EXPECT_TRUE(form->bbEditTipoEntidade->isEnabled());
    EXPECT_TRUE(form->bbDelTipoEntidade->isEnabled()) << "a held role of an active entity";
    form->rbFornecedor->SetChecked(true);
    EXPECT_FALSE(form->bbDelTipoEntidade->isEnabled()) << "a role not held";

    fx.Exec("UPDATE \"TARVO_VEN.ENTIDADE\" SET ATIVA = 0 WHERE ID_ENTIDADE = 10");
    Abre(10);
    EXPECT_EQ(Habilitados(), QStringList({"rbCliente"})) << "permitted and held";
    form->rbCliente->SetChecked(true);
    EXPECT_TRUE(form->bbEditTipoEntidade->isEnabled()) << "its role may still be looked at";
    EXPECT_FALSE(form->bbDelTipoEntidade->isEnabled());
}

TEST_F(Papeis, AClientFromElsewhereAndADismissedEmployeeCannotBeDeletedHere) {
    PermiteTodos();
    const struct {
        int entidade;
        const char* origem;  // nullptr: an employee, dismissed or not
        bool demitido;
        bool exclui;
    } casos[] = {
        {10, "C", false, true},
        {11, "I", false, false},
        {12, nullptr, false, true},
        {13, nullptr, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entidade);
        EntidadeValida(c.entidade);
        if (c.origem) {
            fx.Insert("TARVO_FIN.CLIENTE",
                      {{"CODIGO_CLIENTE", c.entidade}, {"ID_ENTIDADE", c.entidade}, {"ORIGEM", QString::fromLatin1(c.origem)}});
        } else {
            fx.Insert("TARVO_RH.FUNCIONARIO",
                      {{"CODIGO_FUNCIONARIO", c.entidade},
                       {"ID_ENTIDADE", c.entidade},
                       {"TIPO", u"PR"},
                       {"DATA_DEMISSAO", c.demitido ? db::Value(40000.0) : db::Value()}});
        }
        Abre(c.entidade);
        (c.origem ? form->rbCliente : form->rbFuncionario)->SetChecked(true);
        EXPECT_EQ(form->bbDelTipoEntidade->isEnabled(), c.exclui);
    }
}

TEST_F(Papeis, TheAgentRightIsTheConnectedUsersAndAMissingOneRefuses) {
    // The demo user's PERMITE_INCLUIR_AGENTE (no row: none) -> allowed.
    const struct {
        bool linha;
        db::Value direito;
        bool permitido;
    } casos[] = {{false, {}, false}, {true, {}, false}, {true, 0, false}, {true, 1, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.direito.AsString().toStdString());
        fx.Exec("DELETE FROM \"TARVO_RH.FUNCIONARIO\"");
        if (c.linha)
            fx.Insert("TARVO_RH.FUNCIONARIO",
                      {{"CODIGO_FUNCIONARIO", 1}, {"USERNAME", u"DEMO"}, {"PERMITE_INCLUIR_AGENTE", c.direito}});
        if (!c.permitido)
            dialogs
                .ExpectMessage("Usuário sem Permissão para efetuar manutenção dos Agentes de Vendas! Verificar com o "
                               "Administrador do Sistema as permissões no cadastro de Funcionário!")
                .Caption("Atenção");
        EXPECT_EQ(form->Verifica_Permissao_Manutencao_Agente(), c.permitido);
    }
}

TEST_F(Papeis, OneHeldRoleWhoseSetUpForbidsTheChangeLocksTheDocument) {
    EntidadeValida(10);
    Abre(10);
    EXPECT_EQ(form->ListaCodigosTipos(), "0");
    EXPECT_TRUE(form->dbeCPF_CNPJ->Enabled()) << "no set-up row for the list \"0\" leaves the edit as it was";

    Permite(1, {{"PERMISSAO_FULL", 1}, {"ALTERA_CPF_CNPJ", 1}});
    Permite(3, {{"PERMISSAO_FULL", 1}, {"ALTERA_CPF_CNPJ", 0}});
    fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 10}, {"ID_ENTIDADE", 10}});
    Abre(10);
    EXPECT_EQ(form->ListaCodigosTipos(), "1");
    EXPECT_TRUE(form->dbeCPF_CNPJ->Enabled());
    EXPECT_FALSE(form->dbeCPF_CNPJ->ReadOnly());

    fx.Insert("TARVO_MAT.FORNECEDOR", {{"CODIGO_FORNECEDOR", 10}, {"ID_ENTIDADE", 10}});
    Relacao(10, 5);
    Abre(10);
    EXPECT_EQ(form->ListaCodigosTipos(), "1,3,5");
    EXPECT_FALSE(form->dbeCPF_CNPJ->Enabled()) << "the supplier's set-up forbids the change";
    EXPECT_TRUE(form->dbeCPF_CNPJ->ReadOnly());
}

TEST_F(Papeis, AnActiveOtherPartyIsNoEmployeeAndAnActiveEmployeeNoOtherParty) {
    PermiteTodos();
    RegistraDuble(TFormularioPapel::Funcionario, "F_FuncionarioDuble");
    RegistraDuble(TFormularioPapel::Terceiro, "F_TerceiroDuble");
    const struct {
        int entidade;
        const char* tipo;      // the personnel row held
        const char* situacao;  // its state
        ui::RadioButton* TF_Entidade2_Detalhe::*radio;
        const char* mensagem;  // nullptr: the role form opens
        const char* formulario;
    } casos[] = {
        {10, "TR", "A", &TF_Entidade2_Detalhe::rbFuncionario,
         "A Entidade 10 já está cadastrada como \"Terceiro\"!", nullptr},
        {11, "PR", "A", &TF_Entidade2_Detalhe::rbTerceiro,
         "A Entidade 11 já está cadastrada como \"Funcionário\"!", nullptr},
        {12, "TR", "D", &TF_Entidade2_Detalhe::rbFuncionario, nullptr, "F_FuncionarioDuble"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entidade);
        EntidadeValida(c.entidade);
        fx.Insert("TARVO_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", c.entidade},
                                           {"ID_ENTIDADE", c.entidade},
                                           {"TIPO", QString::fromLatin1(c.tipo)},
                                           {"SITUACAO", QString::fromLatin1(c.situacao)}});
        Abre(c.entidade);
        (form->*c.radio)->SetChecked(true);
        if (c.mensagem) dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
        else dialogs.ExpectModal(QString::fromLatin1(c.formulario), [](ui::Form& f) { f.SetModalResult(ui::mrOk); });
        form->bbEditTipoEntidadeClick(form->bbEditTipoEntidade);
        EXPECT_FALSE(fx.Connection().InTransaction()) << "a role is held: the form's transaction is committed";
    }
}

TEST_F(Papeis, WithClientsAtTheSameAddressCancelDeselectsTheClientAndClosingConfirms) {
    PermiteTodos();
    Configura("VALIDAR_ENDERECO_CLIENTE = 1");
    RegistraDuble(TFormularioPapel::Cliente, "F_ClienteDuble");
    EntidadeValida(10);
    EntidadeValida(20);
    fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 20}, {"ID_ENTIDADE", 20}, {"RAZAO_SOCIAL", u"VIZINHO LTDA"},
                                    {"CEP", u"78005-000"}, {"ENDERECO", u"RUA CONCEIÇÃO"}, {"NUMERO", u"10"}});
    Abre(10);
    form->rbCliente->SetChecked(true);
    dialogs.ExpectModal("F_Entidade2_Cliente_EnderecoR", [](ui::Form& f) {
        auto& d = static_cast<U_Entidade2_Cliente_EnderecoR::TF_Entidade2_Cliente_EnderecoR&>(f);
        EXPECT_EQ(d.Caption(), "Entidade - Clientes com mesmo endereço");
        EXPECT_EQ(d.DBGrid1->DataSource(), &F_Entidade2_Detalhe->dsLocalizaEnderecoClientes);
        EXPECT_EQ(F_Entidade2_Detalhe->qryLocalizaEnderecoClientes->FieldByName("RAZAO_SOCIAL").AsString(), "VIZINHO LTDA");
        ui::FormDriver(f).Click("b_cancelar");
    });
    form->bbEditTipoEntidadeClick(form->bbEditTipoEntidade);  // no client form is expected
    EXPECT_FALSE(form->rbCliente->Checked());
    EXPECT_FALSE(form->cadastraEnderecoCliente);
    EXPECT_TRUE(fx.Connection().InTransaction()) << "no role held: nothing committed";

    form->rbCliente->SetChecked(true);
    dialogs.ExpectModal("F_Entidade2_Cliente_EnderecoR", [](ui::Form& f) { f.Close(); });
    dialogs.ExpectModal("F_ClienteDuble", [](ui::Form& f) { f.SetModalResult(ui::mrCancel); });
    form->bbEditTipoEntidadeClick(form->bbEditTipoEntidade);
    EXPECT_TRUE(form->cadastraEnderecoCliente) << "closing the window confirms";
}

TEST_F(Papeis, ARoleFormsRowIsCommittedAfterItAndWithoutARoleTheTransactionWaits) {
    PermiteTodos();
    EntidadeValida(10);
    RegistraDuble(TFormularioPapel::Fornecedor, "F_FornecedorDuble");
    Abre(10);
    form->rbFornecedor->SetChecked(true);
    dialogs.ExpectModal("F_FornecedorDuble", [](ui::Form& f) { f.SetModalResult(ui::mrCancel); });
    form->bbEditTipoEntidadeClick(form->bbEditTipoEntidade);
    EXPECT_TRUE(fx.Connection().InTransaction()) << "closed without saving and no role held: left open";

    dialogs.ExpectModal("F_FornecedorDuble", [this](ui::Form& f) {
        Run("INSERT INTO TARVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE) VALUES (10, 10)");
        f.SetModalResult(ui::mrOk);
    });
    form->bbEditTipoEntidadeClick(form->bbEditTipoEntidade);
    EXPECT_TRUE(form->cbFornecedor->Checked()) << "the entity is reloaded with its roles";
    EXPECT_FALSE(fx.Connection().InTransaction());
    fx.Connection().StartTransaction();
    fx.Connection().Rollback();
    EXPECT_EQ(fx.Count("TARVO_MAT.FORNECEDOR"), 1) << "committed";
}

TEST_F(Papeis, ARoleWithoutItsFormAndAMissingStateRegistrationOpenNothing) {
    PermiteTodos();
    EntidadeValida(10, {{"RG_INSCRICAO", db::Value()}});
    EntidadeValida(11);
    Abre(10);
    form->rbTransportadora->SetChecked(true);
    dialogs.ExpectMessage("Inscrição Estadual não informado!").Caption("Atenção");
    form->bbEditTipoEntidadeClick(form->bbEditTipoEntidade);
    Abre(11);
    form->rbCooperado->SetChecked(true);
    dialogs.ExpectMessage("O cadastro de Cooperado não está disponível.");
    form->bbEditTipoEntidadeClick(form->bbEditTipoEntidade);
}

TEST_F(Papeis, WithThePayrollTheEmployeesCompaniesAreListedWhenThereAreAny) {
    // The list of the employee's companies as the record form drives it.
    struct TF_EmpresasDuble : ui::Form, IFormularioFuncionarioEmpresas {
        explicit TF_EmpresasDuble(QObject* dono) : ui::Form(dono, "TF_EmpresasDuble") {
            setObjectName(QStringLiteral("F_EmpresasDuble"));
            MainTable.SQL().SetText(QStringLiteral("SELECT CODIGO_FUNCIONARIO FROM TARVO_RH.FUNCIONARIO "
                                                   "WHERE ID_ENTIDADE = :id_entidade AND TIPO = 'PR'"));
            Created();
        }
        db::Query& MainTableEmpresas() override { return MainTable; }
        db::Query MainTable{U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), QStringLiteral("MainTable")};
    };
    PermiteTodos();
    Configura("UTILIZA_FOLHA_PAGAMENTO = 1");
    RegistraFormularioPapel(TFormularioPapel::FuncionarioEmpresas,
                            [](QObject* dono) -> ui::Form* { return new TF_EmpresasDuble(dono); });
    RegistraDuble(TFormularioPapel::Funcionario, "F_FuncionarioDuble");
    EntidadeValida(10);
    EntidadeValida(11);
    fx.Insert("TARVO_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", 11}, {"ID_ENTIDADE", 11}, {"TIPO", u"PR"}, {"SITUACAO", u"A"}});
    for (const auto& [entidade, formulario] : {std::pair{10, "F_FuncionarioDuble"}, {11, "F_EmpresasDuble"}}) {
        SCOPED_TRACE(entidade);
        Abre(entidade);
        form->rbFuncionario->SetChecked(true);
        dialogs.ExpectModal(QString::fromLatin1(formulario), [](ui::Form& f) { f.SetModalResult(ui::mrOk); });
        form->bbEditTipoEntidadeClick(form->bbEditTipoEntidade);
    }
}

TEST_F(Papeis, DeletingARoleAsksItsQuestionAndWaitsForTheFormsNextCommit) {
    // Role, its type id, its row -> the question; No keeps the row, Yes removes it
    // and the relationship row, the rancher's also resets the special regime.
    PermiteTodos();
    const struct {
        TPapel papel;
        int tipo;
        const char* tabela;
        testsupport::ColumnValues linha;
        const char* pergunta;
    } casos[] = {
        {TPapel::Assessor, 6, "TARVO_PEC.ASSESSOR_PECUARIO", {{"ID_ASSESSOR_PECUARIO", 5}},
         "Deseja excluir os dados de assessor pecuário?"},
        {TPapel::Cliente, 1, "TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 5}, {"ORIGEM", u"C"}},
         "Deseja excluir os dados de cliente?"},
        {TPapel::Fornecedor, 3, "TARVO_MAT.FORNECEDOR", {{"CODIGO_FORNECEDOR", 5}}, "Deseja excluir os dados de fornecedor?"},
        {TPapel::Funcionario, 7, "TARVO_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", 5}, {"TIPO", u"PR"}},
         "Deseja excluir os dados de funcionario?"},
        {TPapel::Pecuarista, 5, "TARVO_PEC.PECUARISTA", {}, "Deseja excluir os dados de pecuarista?"},
        {TPapel::Representante, 2, "TARVO_FIN.REPRESENTANTE", {{"CODIGO_REPRESENTANTE", 5}},
         "Deseja excluir os dados de representante?"},
        {TPapel::Transportadora, 4, "TARVO_VEN.TRANSPORTADORA", {{"SEQUENCIAL_TRANSPORTADORA", 5}},
         "Deseja excluir os dados de transportadora?"},
        {TPapel::Cooperado, 9, "TARVO_COOP.COOPERADO", {{"ID_COOPERADO", 5}}, "Deseja excluir os dados do Cooperado?"},
        {TPapel::Terceiro, 10, "TARVO_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", 5}, {"TIPO", u"TR"}},
         "Deseja excluir os dados de Terceiro?"},
    };
    EntidadeValida(10, {{"REGIME_ESPECIAL", 1}});
    const auto linhas = [this](const char* tabela) {
        return fx.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE ID_ENTIDADE = 10").arg(QString::fromLatin1(tabela)))
            .AsInteger();
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pergunta);
        fx.Insert(QString::fromLatin1(c.tabela), testsupport::WithValues({{"ID_ENTIDADE", 10}}, c.linha));
        Relacao(10, c.tipo);
        Abre(10);
        form->RadiosPapel[std::size_t(c.papel)]->SetChecked(true);
        ASSERT_TRUE(form->bbDelTipoEntidade->isEnabled());
        dialogs.ExpectMessage(QString::fromUtf8(c.pergunta)).Caption("Mensagem").Answer(ui::mrNo);
        form->bbDelTipoEntidadeClick(form->bbDelTipoEntidade);
        EXPECT_EQ(linhas(c.tabela), 1) << "No keeps the role";
        dialogs.ExpectMessage(QString::fromUtf8(c.pergunta)).Answer(ui::mrYes);
        form->bbDelTipoEntidadeClick(form->bbDelTipoEntidade);
        EXPECT_EQ(linhas(c.tabela), 0);
        EXPECT_EQ(linhas("TARVO_VEN.RELACIONAMENTO_ENTIDADE"), 0);
        EXPECT_FALSE(form->CaixasPapel[std::size_t(c.papel)]->Checked()) << "reloaded without the role";
        if (c.papel == TPapel::Pecuarista) {
            EXPECT_EQ(Gravado("SELECT REGIME_ESPECIAL FROM \"TARVO_VEN.ENTIDADE\" WHERE ID_ENTIDADE = 10"), "0");
            EXPECT_TRUE(form->pnlRegimeEspecial->isHidden());
        }
        ASSERT_TRUE(fx.Connection().InTransaction()) << "nothing committed here";
        fx.Connection().Rollback();
        EXPECT_EQ(linhas(c.tabela), 1) << "the deletion waited for the form's next commit";
        fx.Exec(QStringLiteral("DELETE FROM \"%1\" WHERE ID_ENTIDADE = 10; DELETE FROM \"TARVO_VEN.RELACIONAMENTO_ENTIDADE\";")
                    .arg(QString::fromLatin1(c.tabela)));
    }
}

}  // namespace
