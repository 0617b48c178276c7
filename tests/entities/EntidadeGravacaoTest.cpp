// The entity record form's save: the field checks in their order, the copy of
// the entity's data into its role rows, the document duplicate check, and the
// one transaction committed only when the form closes or the next entity starts.
#include "EntidadeVerificacoesFixture.h"

namespace {

using namespace verificacoestest;

class Gravacao : public Verificacoes {
protected:
    // An existing legal entity whose address passes every check.
    void EntidadeCompleta(int id, testsupport::ColumnValues extra = {}) {
        Entidade(id, testsupport::WithValues({{"CPF_CNPJ", u"11222333000181"},
                                              {"CEP", u"78005-000"},
                                              {"ENDERECO", u"RUA CONCEIÇÃO"},
                                              {"NUMERO", u"10"},
                                              {"BAIRRO", u"CENTRO"},
                                              {"CIDADE", u"CUIABA"},
                                              {"UF", u"MT"},
                                              {"RG_INSCRICAO", u"ISENTO"},
                                              {"DATA_CADASTRO", QDateTime(QDate(2020, 1, 1), QTime(0, 0))}},
                                             extra));
    }
    bool Grava() {
        try {
            form->B_GravaClick(form->B_Grava);
            return true;
        } catch (const Abort&) {
            return false;
        }
    }
    QString Gravado(const char* coluna, int id) {
        return fx.Scalar(QStringLiteral("SELECT %1 FROM \"TARVO_VEN.ENTIDADE\" WHERE ID_ENTIDADE = %2")
                             .arg(QString::fromLatin1(coluna))
                             .arg(id))
            .AsString();
    }
};

TEST_F(Gravacao, TheFieldChecksStopAtTheFirstFailureInTheirOrder) {
    // Changes to a valid row -> the message of the first check that fails.
    const struct {
        const char* situacao;
        std::vector<std::pair<const char*, db::Value>> campos;
        const char* mensagem;
    } casos[] = {
        {"A", {{"ENDERECO", u". . ."}, {"NUMERO", db::Value()}},
         "O campo endereço deve conter mais que três caracteres, diferentes de pontos e espaços! "},
        {"A", {{"NUMERO", u""}}, "O Campo Número não pode ser nulo! "},
        {"A", {{"BAIRRO", db::Value()}, {"CIDADE", db::Value()}}, "O Campo Bairro não pode ser nulo! "},
        {"A", {{"CIDADE", u""}}, "O Campo Cidade não pode ser nulo! "},
        {"N", {{"CEP", db::Value()}, {"NUMERO", db::Value()}}, "O Campo CEP não pode ser nulo! "},
        {"A", {{"E_MAIL", u"sem-arroba"}}, "Atenção! Este email é inválido! Por favor verifique!"},
    };
    EntidadeCompleta(10);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        Altera(10);
        form->situacao = QString::fromLatin1(c.situacao);
        for (const auto& [campo, valor] : c.campos) Campo(campo).SetValue(valor);
        dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(form->qryEntidade->Post(), Abort);
        EXPECT_EQ(form->qryEntidade->State(), db::DataSetState::Edit) << "the row stays in edit";
        form->qryEntidade->Cancel();
    }
    EXPECT_EQ(Gravado("NUMERO", 10), "10") << "nothing was written";
}

TEST_F(Gravacao, TelephoneNumbersNeedEightCharactersAndNoEightRepeatsOfTheFirst) {
    // Origin, number, field -> the message (none: accepted).
    const struct {
        int origem;
        const char* numero;
        const char* campo;
        const char* mensagem;
    } casos[] = {
        {0, "33221100", "T", nullptr},
        {0, "3322110", "T", "Campo Telefone, obrigatório ter no mínimo 8 dígitos!"},
        {0, "3322110", "C", "Campo Celular, obrigatório ter no mínimo 8 dígitos!"},
        {1, "3322110", "F", "Campo Telefone, obrigatório ter no mínimo 8 dígitos!"},
        {0, "11111111", "F", "Número de FAX Inválido!"},
        {0, "6566656666", "T", "Número de Telefone Inválido!"},
        {0, "6561626365", "T", nullptr},
        {1, "6566656666", "T", nullptr},  // the grid checks repeats only with telemarketing
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        if (c.mensagem) {
            dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
            EXPECT_THROW(form->ValidaTelefone(c.origem, c.numero, c.campo), Abort);
        } else {
            EXPECT_NO_THROW(form->ValidaTelefone(c.origem, c.numero, c.campo));
        }
    }
    // The save checks the three fields of the data page.
    EntidadeCompleta(10);
    Altera(10);
    Campo("CELULAR").SetAsString("9999999999");
    dialogs.ExpectMessage("Número de Celular Inválido!");
    EXPECT_FALSE(Grava());
}

TEST_F(Gravacao, WithThePostalCodeServiceAnUnknownCodeSavesNothingAndSaysNothing) {
    EntidadeCompleta(10);
    Configura("UTILIZA_WEBSERVICE_CEP = 1");
    Altera(10);
    Campo("NOME").SetAsString("NAO GRAVADO");
    Campo("CEP").SetAsString("7800");  // no postal code the service can look up
    EXPECT_TRUE(Grava());
    EXPECT_TRUE(dialogs.Shown().empty());
    EXPECT_EQ(form->ModalResult(), ui::mrNone) << "the form stays open";
    EXPECT_EQ(form->qryEntidade->State(), db::DataSetState::Edit);
    EXPECT_EQ(Gravado("NOME", 10), "ENTIDADE");
}

TEST_F(Gravacao, AClientRegisteredFromTheConfiguredDateNeedsABillingEmailToLeave) {
    Configura("ENTIDADE_INICIO_VALIDA_EMAIL = '2020-01-01 00:00:00'");
    EntidadeCompleta(10);
    fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 10}, {"ID_ENTIDADE", 10}});
    form->PreparaDetalhe(10, false);
    form->situacao = "A";
    fx.Insert("TARVO_VEN.ENTIDADE_EMAIL",
              {{"ID_ENTIDADE_EMAIL", 1}, {"ID_ENTIDADE", 10}, {"EMAIL", u"a@b.com.br"}, {"TIPO_MAIL", u"CO"}});
    dialogs.ExpectMessage("É necessário informar ao menos um Email do tipo Faturamento na Aba Email para esta Entidade!");
    EXPECT_THROW(form->B_SairClick(form->B_Sair), Abort);
    EXPECT_EQ(form->ModalResult(), ui::mrNone);
    fx.Insert("TARVO_VEN.ENTIDADE_EMAIL",
              {{"ID_ENTIDADE_EMAIL", 2}, {"ID_ENTIDADE", 10}, {"EMAIL", u"f@b.com.br"}, {"TIPO_MAIL", u"FA"}});
    form->B_SairClick(form->B_Sair);
    EXPECT_EQ(form->ModalResult(), ui::mrCancel);
}

TEST_F(Gravacao, AFailedCommitIsRolledBackWithItsMessageAndTheFormStaysOpen) {
    // A row the commit refuses: its parent is checked only then.
    fx.Exec("CREATE TABLE T_FILHA (ID_ENTIDADE INTEGER REFERENCES \"TARVO_VEN.ENTIDADE\"(ID_ENTIDADE) "
            "DEFERRABLE INITIALLY DEFERRED)");
    EntidadeCompleta(10);
    Altera(10);
    Campo("NOME").SetAsString("DESCARTADO");
    ASSERT_TRUE(Grava());
    fx.Exec("INSERT INTO T_FILHA VALUES (999)");
    dialogs.ExpectMessage("Problemas ao confirmar as alterações no Banco.\rAs alterações foram descartadas.")
        .Caption(".:: Advertência ::.");
    ui::CloseAction acao = ui::CloseAction::Hide;
    EXPECT_THROW(form->FormClose(form, acao), Abort);
    EXPECT_FALSE(fx.Connection().InTransaction());
    EXPECT_EQ(Gravado("NOME", 10), "ENTIDADE") << "rolled back";
}

TEST_F(Gravacao, InModeANullPostalCodePassesAndTheRowIsWrittenOnlyIntoTheOpenTransaction) {
    EntidadeCompleta(10, {{"CEP", db::Value()}});
    Altera(10);
    Campo("NOME").SetAsString("NOVO NOME");
    form->qryEntidade->Post();
    EXPECT_EQ(form->qryEntidade->State(), db::DataSetState::Browse) << "the postal-code step lets it pass";
    form->qryEntidade->Edit();
    Campo("CEP").SetAsString("78005-000");
    EXPECT_TRUE(Grava());
    EXPECT_EQ(form->ModalResult(), ui::mrOk);
    EXPECT_EQ(Gravado("NOME", 10), "NOVO NOME");
    EXPECT_TRUE(fx.Connection().InTransaction()) << "the save commits nothing itself";
    EXPECT_FALSE(form->dbrgFormaJuridica->Enabled());
}

TEST_F(Gravacao, TheEntityDataReachesTheRowsOfItsRoles) {
    EntidadeCompleta(10);
    fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 10}, {"ID_ENTIDADE", 10}});
    fx.Insert("TARVO_MAT.FORNECEDOR", {{"CODIGO_FORNECEDOR", 10}, {"ID_ENTIDADE", 10}});
    fx.Insert("TARVO_FIN.REPRESENTANTE", {{"CODIGO_REPRESENTANTE", 10}, {"ID_ENTIDADE", 10}});
    fx.Insert("TARVO_VEN.TRANSPORTADORA", {{"SEQUENCIAL_TRANSPORTADORA", 10}, {"ID_ENTIDADE", 10}});
    fx.Insert("TARVO_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", 10}, {"ID_ENTIDADE", 10}, {"TIPO", u"PR"}});
    Altera(10);
    Campo("NOME").SetAsString("NOME COPIADO");
    Campo("FONE").SetAsString("6533221100");
    ASSERT_TRUE(Grava());
    const struct {
        const char* tabela;
        const char* coluna;
        const char* valor;
    } copias[] = {
        {"TARVO_FIN.CLIENTE", "RAZAO_SOCIAL", "NOME COPIADO"},
        {"TARVO_FIN.CLIENTE", "CGC", "11222333000181"},
        {"TARVO_FIN.CLIENTE", "CODIGO_CIDADE", "1"},
        {"TARVO_MAT.FORNECEDOR", "RAZAO_SOCIAL", "NOME COPIADO"},
        {"TARVO_MAT.FORNECEDOR", "ENDERECO", "RUA CONCEIÇÃO"},
        {"TARVO_FIN.REPRESENTANTE", "CGC_CPF", "11222333000181"},
        {"TARVO_FIN.REPRESENTANTE", "FONE", "6533221100"},
        {"TARVO_VEN.TRANSPORTADORA", "RAZAO_SOCIAL", "NOME COPIADO"},
        {"TARVO_VEN.TRANSPORTADORA", "TELEFONE", "6533221100"},
        {"TARVO_RH.FUNCIONARIO", "NOME", "NOME COPIADO"},
    };
    for (const auto& c : copias)
        EXPECT_EQ(fx.Scalar(QStringLiteral("SELECT %1 FROM \"%2\" WHERE ID_ENTIDADE = 10")
                                .arg(QString::fromLatin1(c.coluna), QString::fromLatin1(c.tabela)))
                      .AsString(),
                  QString::fromUtf8(c.valor))
            << c.tabela << "." << c.coluna;
}

TEST_F(Gravacao, AnotherEntityWithTheSameDocumentTextStopsTheSave) {
    EntidadeCompleta(10);
    EntidadeCompleta(11, {{"NOME", u"OUTRA"}, {"CPF_CNPJ", u"11222333000181"}});
    Altera(10);
    Campo("NOME").SetAsString("ALTERADO");
    dialogs.ExpectMessage("A entidade \"OUTRA\" (código 11) já possui o CPF/CNPJ \"11222333000181\".")
        .Caption("Mensagem");
    EXPECT_FALSE(Grava());
    EXPECT_EQ(Gravado("NOME", 10), "ENTIDADE");
}

TEST_F(Gravacao, ANewEntityWithoutARoleCannotStartTheNextOneNorClose) {
    Novo("J");
    dialogs.ExpectMessage("É necessario relacionar o novo registro a um Tipo de Entidade!");
    EXPECT_THROW(form->B_NovoClick(form->B_Novo), Abort);
    form->qryEntidade->Cancel();
    ui::CloseAction acao = ui::CloseAction::Hide;
    dialogs.ExpectMessage("É necessario relacionar o novo registro a um Tipo de Entidade!");
    EXPECT_THROW(form->FormClose(form, acao), Abort);
    EXPECT_TRUE(fx.Connection().InTransaction()) << "nothing was committed";
}

TEST_F(Gravacao, NoToTheSaveQuestionOnAnUnpostedNewRowClosesWithoutTheRoleCheck) {
    Novo("J");
    bool podeFechar = true;
    dialogs.ExpectMessage("Deseja gravar os dados?").Caption("Mensagem").Answer(ui::mrNo);
    form->FormCloseQuery(form, podeFechar);
    EXPECT_TRUE(podeFechar);
    ui::CloseAction acao = ui::CloseAction::Hide;
    form->FormClose(form, acao);
    EXPECT_FALSE(fx.Connection().InTransaction()) << "closing commits";
    EXPECT_EQ(fx.Count("TARVO_VEN.ENTIDADE"), 0);
}

TEST_F(Gravacao, NextEntityFromABrowsedRowCommitsAndPreparesANewRow) {
    EntidadeCompleta(10);
    fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 10}, {"ID_ENTIDADE", 10}});
    Altera(10);
    form->qryEntidade->Cancel();
    form->B_NovoClick(form->B_Novo);
    EXPECT_EQ(form->qryEntidade->State(), db::DataSetState::Insert);
    EXPECT_EQ(form->situacao, "N");
    EXPECT_TRUE(form->dbrgFormaJuridica->Enabled());
    EXPECT_TRUE(fx.Connection().InTransaction()) << "a new transaction for the next entity";
}

}  // namespace
