// The supplier role reached as the clerk reaches it: the entity's record form,
// "&Detalhe" on the supplier role, the supplier form, and the master's commit
// after it. A new supplier starts with its defaults and takes the entity's code;
// every save copies the entity into the row; the checks before saving refuse a
// row with one message, the tab in front and the row left in edit state.
#include "PapelFixture.h"
#include "entities/U_Entidade2_Fornecedor.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace {

using U_Entidade2_Fornecedor::TF_Entidade2_Fornecedor;
using Roteiro = std::function<void(TF_Entidade2_Fornecedor&, ui::FormDriver&)>;

constexpr int kTipoFornecedor = 3;

// Each test gets its own instance with the company, accounts, supplier types and history entry
// seeded below. Tests then add entities under ids of their own, set configuration values, and open
// the form through Detalhe. Assertions inside the script look at the live form, while those after
// it look at what reached the database.
class Fornecedor : public papeltest::PapelFixture {
protected:
    void SetUp() override {
        PapelFixture::SetUp();
        PreparaPapel(kTipoFornecedor);
        fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}, {"RAMO_ATIVIDADE", u"COM"}});
        SetCompany(1);
        // 21100 is a parent account, 21101 its active leaf, 21102 an inactive leaf.
        Conta(500, 21100, 1, {});
        // The last argument is the parent's CODIGO_CONTA_CONTABIL (500), not its account number.
        // The two numberings differ throughout: the form's CONTA field holds 21101, and the saved
        // supplier row holds code 501.
        Conta(501, 21101, 1, 500);
        Conta(502, 21102, 0, 500);
        // Id and code differ in both rows, so a stored ID_TIPO_FORNECEDOR of 8 for code 1 proves
        // that the code was looked up and not copied. Code 0 (id 7) is the one a row without a
        // type ends up with.
        fx.Insert("TARVO_MAT.TIPO_FORNECEDOR", {{"ID_TIPO_FORNECEDOR", 7}, {"CODIGO_TIPO_FORNECEDOR", 0}, {"DESCRICAO", u"GERAL"}});
        fx.Insert("TARVO_MAT.TIPO_FORNECEDOR", {{"ID_TIPO_FORNECEDOR", 8}, {"CODIGO_TIPO_FORNECEDOR", 1}, {"DESCRICAO", u"EMBALAGENS"}});
        fx.Insert("TARVO_FIS.HISTORICO", {{"ID_HISTORICO", 90}, {"CODIGO_HISTORICO", 9}, {"DESCRICAO", u"COMPRA"}});
        U_Entidade2_Fornecedor::RegistraFormulario();
    }
    // `pai` is a db::Value so that a top account can pass `{}` for no parent and a leaf can pass
    // the integer code of its parent.
    void Conta(int codigo, int conta, int ativa, db::Value pai) {
        fx.Insert("TARVO_FIS.CONTA_CONTABIL", {{"CODIGO_CONTA_CONTABIL", codigo}, {"CONTA", conta}, {"ATIVA", ativa},
                                               {"DESCRICAO", QStringLiteral("CONTA %1").arg(conta)},
                                               {"CODIGO_CONTA_PAI", pai}});
    }
    // A stored supplier row of entity `id` that passes every check.
    void Registro(int id, testsupport::ColumnValues extra = {}) {
        // The supplier code equals the entity id, as it does for a supplier the form saves itself.
        // FORMA_LANCAMENTO B passes without bank or Pix data, so a case that wants those checks
        // has to change it. Values in `extra` replace the ones given here, as when test 40 turns
        // TIPO_FORNECEDOR from M to P.
        fx.Insert("TARVO_MAT.FORNECEDOR",
                  testsupport::WithValues({{"CODIGO_FORNECEDOR", id}, {"ID_ENTIDADE", id}, {"RAZAO_SOCIAL", u"ANTIGA"},
                                           {"TIPO_FORNECEDOR", u"M"}, {"SITUACAO", u"A"}, {"FORMA_LANCAMENTO", u"B"}},
                                          extra));
    }
    // The entity must already exist. The form lives only while `roteiro` runs, so the references
    // handed to the script must not be kept, and stored values are best read after this returns.
    void Detalhe(int id, const Roteiro& roteiro) {
        PapelFixture::Detalhe(id, &U_Entidade2_Detalhe::TF_Entidade2_Detalhe::rbFornecedor, "F_Entidade2_Fornecedor",
                              roteiro);
        EXPECT_EQ(U_Entidade2_Fornecedor::F_Entidade2_Fornecedor, nullptr) << "released after its showing";
    }
    // Rolls back an open transaction first, so the query sees only what was committed and a save
    // lacking its commit shows up as a missing value. The rollback also ends that transaction, so
    // a check on InTransaction has to come before the first call.
    QString Comprometido(const QString& sql) {
        if (fx.Connection().InTransaction()) fx.Connection().Rollback();
        return fx.Scalar(sql).AsString();
    }
    // `colunas` is pasted into the SELECT as it stands and only one value is read back, which is
    // why callers join columns with `|| '|' ||`. A NULL operand makes the whole joined text NULL,
    // hence the COALESCE around columns that may be empty. The text must hold no `%1` or `%2`,
    // because the second arg() call would replace it.
    QString Fornecedor_(int id, const char* colunas) {
        return Comprometido(QStringLiteral("SELECT %1 FROM \"TARVO_MAT.FORNECEDOR\" WHERE ID_ENTIDADE = %2")
                                .arg(QString::fromLatin1(colunas))
                                .arg(id));
    }
    // Reads and writes the form's own dataset, so it shows values not yet saved, where Fornecedor_
    // shows the stored ones. Scripts that write through it call Edit() first.
    static db::Field& Campo(TF_Entidade2_Fornecedor& f, const char* nome) {
        return f.qryFornecedor.FieldByName(QString::fromLatin1(nome));
    }
    // Closes a form left open, dropping its changes.
    void Abandona(ui::FormDriver& d) {
        // The answer has to be queued before the click, since the click itself raises the
        // question. Use this only on a form with pending changes: an unchanged one closes on
        // B_Sair without asking, and the expected message would never come.
        dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::mrNo);
        d.Click("B_Sair");
    }
};

TEST_F(Fornecedor, ANewSupplierStartsWithItsDefaultsAndTheDefaultAccountAndTakesTheEntityCode) {
    // The setting holds the account's code, 501. The form resolves it to account 21101 and its
    // description, as the table of defaults below expects.
    Configura("CONTA_CONTABIL_DEFAULT_FORNEC = 501");
    EntidadeValida(10);
    Detalhe(10, [&](TF_Entidade2_Fornecedor& f, ui::FormDriver& d) {
        EXPECT_EQ(f.Caption(), "Fornecedor");
        EXPECT_EQ(f.PageControl1->ActivePage(), f.tsInformacoes);
        // Opening the role for an entity without a supplier row inserts nothing by itself. The
        // dataset stays empty and saving stays disabled until the first edit.
        EXPECT_TRUE(f.qryFornecedor.IsEmpty());
        EXPECT_FALSE(f.B_Grava->isEnabled());
        d.Type("dbeVendedor", "JOAO");
        ASSERT_EQ(f.qryFornecedor.State(), db::DataSetState::Insert) << "the first edit inserts";
        // Compared as text, so numeric fields appear as strings. CODIGO_FORNECEDOR is expected
        // empty here because the code is assigned during the save; the stored row read further
        // down has 10.
        const std::pair<const char*, const char*> padroes[] = {
            {"TIPO_FORNECEDOR", "M"}, {"SITUACAO", "A"}, {"TIPO_CONTA", "1"}, {"BALANCO_ATUAL", "B"},
            {"BALANCO_PENULTIMO", "B"}, {"QUALIDADE", "0"}, {"FORMA_ENVIO_COTACAO", "W"}, {"FORMA_CALCULO_DIFAL", "U"},
            {"FORMA_LANCAMENTO", "B"}, {"SUJEITO_RETENCAO_IVA", "0"}, {"NATUREZA_ESTABELECIMENTO", "0"},
            {"CONTA", "21101"}, {"CODIGO_CONTA_CONTABIL", "501"}, {"DESCRICAO_CONTA", "CONTA 21101"},
            {"CODIGO_FORNECEDOR", ""}};
        for (const auto& [campo, valor] : padroes) EXPECT_EQ(Campo(f, campo).AsString(), valor) << campo;
        EXPECT_TRUE(f.B_Grava->isEnabled());
        d.Click("B_Grava");
    });
    // Has to precede Fornecedor_, whose rollback would close a transaction left open and let this
    // pass wrongly.
    EXPECT_FALSE(fx.Connection().InTransaction()) << "the master committed";
    // Only the salesperson's name was typed. The company name and person type come from the
    // entity, the code from its id, and the account and DIFAL form from the defaults.
    EXPECT_EQ(Fornecedor_(10, "CODIGO_FORNECEDOR || '|' || NOME_VENDEDOR || '|' || RAZAO_SOCIAL || '|' || TIPO_PESSOA || "
                              "'|' || CODIGO_CONTA_CONTABIL || '|' || FORMA_CALCULO_DIFAL"),
              "10|JOAO|ENTIDADE|J|501|U");
    // The save also writes the entity's relationship row; refused saves in the later tests leave
    // this count at 0.
    EXPECT_EQ(Linhas("TARVO_VEN.RELACIONAMENTO_ENTIDADE", 10), 1);
}

TEST_F(Fornecedor, ANewSupplierIsSubjectToVatRetentionOnlyInCountry5860) {
    for (const auto& [pais, esperado] : {std::pair{5860, "1"}, {55, "0"}}) {
        SCOPED_TRACE(pais);
        Configura(QStringLiteral("CODIGO_PAIS_EMPRESA = %1").arg(pais));
        // Gives each country its own entity: 5860 % 7 is 1, so id 21, and 55 % 7 is 6, so id 26.
        EntidadeValida(20 + pais % 7);
        Detalhe(20 + pais % 7, [&](TF_Entidade2_Fornecedor& f, ui::FormDriver& d) {
            // The defaults are set when the row is inserted, so something must be typed before the
            // field can be read.
            d.Type("dbeVendedor", "X");
            EXPECT_EQ(Campo(f, "SUJEITO_RETENCAO_IVA").AsString(), esperado);
            Abandona(d);
        });
    }
}

TEST_F(Fornecedor, TheWarehouseTabFollowsTheLineOfBusinessAndSefipANaturalPersonWithPayroll) {
    // "agri" and "AGRI" both show the warehouse tab, so letter case does not matter, and a NULL
    // line of business hides it. SEFIP needs both conditions: the first case fails on the person
    // type alone, and the last has a natural person but no payroll.
    const struct {
        const char* ramo;
        int folha;
        const char* pessoa;
        bool armazem, sefip;
    } casos[] = {
        {"agri", 1, "J", true, false},
        {"AGRI", 1, "F", true, true},
        {"COM", 1, "F", false, true},
        {nullptr, 0, "F", false, false},
    };
    int id = 30;
    for (const auto& c : casos) {
        SCOPED_TRACE(id);
        // The statement has no WHERE and changes every company row. NULL goes in unquoted, because
        // 'NULL' in quotes would be a four-letter line of business.
        fx.Exec(QStringLiteral("UPDATE \"TARVO_FIS.EMPRESA\" SET RAMO_ATIVIDADE = %1")
                    .arg(c.ramo ? QStringLiteral("'%1'").arg(QString::fromLatin1(c.ramo)) : QStringLiteral("NULL")));
        Configura(QStringLiteral("UTILIZA_FOLHA_PAGAMENTO = %1").arg(c.folha));
        EntidadeValida(id);
        // The person type is set on the supplier row only, and the entity stays a legal person.
        // That lets the F cases show the SEFIP group while Panel8, which goes by the entity, stays
        // hidden.
        Registro(id, {{"TIPO_PESSOA", QString::fromLatin1(c.pessoa)}});
        Detalhe(id, [&](TF_Entidade2_Fornecedor& f, ui::FormDriver& d) {
            EXPECT_EQ(f.tsArmazem->TabVisible(), c.armazem);
            EXPECT_EQ(f.gbSEFIP->isVisibleTo(&f), c.sefip);
            EXPECT_FALSE(f.Panel8->isVisibleTo(&f)) << "the entity is a legal person";
            d.Click("B_Sair");
        });
        ++id;
    }
}

TEST_F(Fornecedor, EverySaveCopiesTheEntityAndAStoredRawMaterialRowStoresItsSanitaryBody) {
    EntidadeValida(40);
    // Changes the entity after it was created and before the form opens, so it differs from the
    // supplier row's "ANTIGA". The old name is still shown on opening and is replaced only by the
    // save.
    fx.Exec("UPDATE \"TARVO_VEN.ENTIDADE\" SET NOME = 'NOVA RAZAO', FANTASIA = 'NOVA' WHERE ID_ENTIDADE = 40");
    Registro(40, {{"TIPO_FORNECEDOR", u"P"}, {"SIF", u"1234"}});
    Detalhe(40, [&](TF_Entidade2_Fornecedor& f, ui::FormDriver& d) {
        // The row was stored without a body, so "SIF" is filled in as the form opens. In the table
        // of checks below, the same type and a number are entered after opening, nothing is filled
        // in, and the save is refused.
        EXPECT_EQ(Campo(f, "ORGAO_SANITARIO").AsString(), "SIF") << "shown for a raw-material row with a number";
        EXPECT_EQ(Campo(f, "RAZAO_SOCIAL").AsString(), "ANTIGA");
        // An unrelated edit is enough: it enables saving, and the save then copies the names and
        // stores the body shown.
        d.Type("dbeVendedor", "MARIA");
        d.Click("B_Grava");
    });
    EXPECT_EQ(Fornecedor_(40, "RAZAO_SOCIAL || '|' || NOME_FANTASIA || '|' || ORGAO_SANITARIO || '|' || CODIGO_FORNECEDOR"),
              "NOVA RAZAO|NOVA|SIF|40");
}

// The checks before saving, each on a stored row changed as given: the message
// shown (none: saved) with the tab brought forward, or what the save stored.
TEST_F(Fornecedor, TheChecksBeforeSavingRefuseWithOneMessageOrStoreTheResolvedRow) {
    using Valores = std::vector<std::pair<const char*, db::Value>>;
    // Each case starts from a fresh Registro row and changes only the listed fields. Some
    // neighbours mark a limit: a CPF/CNPJ key passes with 11 or 14 characters and fails with 10;
    // an unknown history is saved with an empty id, while an unknown type is refused; a deposit
    // needs the account digit but not the agency digit. TIPO_CHAVE 05 asks for the bank even
    // though FORMA_LANCAMENTO is still B.
    const struct {
        const char* caso;
        Valores valores;
        // This and the texts below are dereferenced without a null test, so an unused one must be
        // "" and not nullptr.
        const char* mensagem;  // "" : accepted
        const char* aba;       // tab in front after a refusal ("" : unchanged)
        // An expression for Fornecedor_. For the deposit saved without an agency digit, 'D' joined
        // with the fallback '-' gives "D-".
        const char* colunas;   // accepted: what the row holds
        const char* guardado;
    } casos[] = {
        {"file model missing", {{"FORMA_RECEPCAO_PROD_MAT", 0}},
         "Campo Modelo Arquivo é obrigatório preenchimento!\r\nFoi selecionada a Forma Recepção Produtos/Materiais "
         "\"Recepcionar pela Etiqueta do Fornecedor usando dados do arquivo\"!",
         "tbsRecebimento", "", ""},
        {"both models missing, label form", {{"FORMA_RECEPCAO_PROD_MAT", 1}},
         "Campo Modelo Etiqueta obrigatório preenchimento!\r\nFoi selecionada a Forma Recepção Produtos/Materiais "
         "\"Recepcionar pela Etiqueta do Fornecedor usando dados do codbar\"!",
         "tbsRecebimento", "", ""},
        {"synthetic account", {{"CONTA", 21100}}, "Conta Contábil não cadastrada!", "", "", ""},
        {"inactive account", {{"CONTA", 21102}}, "Conta Contábil informada está desativada!", "", "", ""},
        {"leaf account, unknown history", {{"CONTA", 21101}, {"CODIGO_HISTORICO", 77}}, "", "",
         "CODIGO_CONTA_CONTABIL || '|' || COALESCE(ID_HISTORICO, 'vazio')", "501|vazio"},
        {"known history", {{"CODIGO_HISTORICO", 9}}, "", "", "ID_HISTORICO", "90"},
        {"unknown type", {{"CODIGO_TIPO_FORNECEDOR", 5}}, "Tipo Fornecedor Inválido !", "", "", ""},
        {"known type", {{"CODIGO_TIPO_FORNECEDOR", 1}}, "", "", "ID_TIPO_FORNECEDOR", "8"},
        {"empty type takes code 0", {}, "", "", "ID_TIPO_FORNECEDOR", "7"},
        {"raw material, number, no body", {{"TIPO_FORNECEDOR", u"P"}, {"SIF", u"77"}},
         "Atenção! Órgão Sanitário deve ser informado! Por favor, verifique!!", "tbsRecebimento", "", ""},
        {"material, number, no body", {{"TIPO_FORNECEDOR", u"M"}, {"SIF", u"77"}}, "", "",
         "SIF || '|' || COALESCE(ORGAO_SANITARIO, 'vazio')", "77|vazio"},
        {"body without number", {{"ORGAO_SANITARIO", u"SIE"}, {"SIF", u"  "}}, "", "",
         "COALESCE(ORGAO_SANITARIO, 'vazio')", "vazio"},
        {"deposit without bank", {{"FORMA_LANCAMENTO", u"D"}},
         "Atenção! É obrigatório informar o Banco! Por favor, verifique!!", "tsInformacoes", "", ""},
        {"deposit without account digit",
         {{"FORMA_LANCAMENTO", u"D"}, {"CODIGO_BANCO", 1}, {"CODIGO_AGENCIA", u"33"}, {"CONTA_CORRENTE_FORNECEDOR", u"4"}},
         "Atenção! É obrigatório informar o Dígito da Conta! Por favor, verifique!", "tsInformacoes", "", ""},
        {"deposit without agency digit",
         {{"FORMA_LANCAMENTO", u"D"}, {"CODIGO_BANCO", 1}, {"CODIGO_AGENCIA", u"33"}, {"CONTA_CORRENTE_FORNECEDOR", u"4"},
          {"DIGITO_CONTA_CORRENTE", u"2"}},
         "", "", "FORMA_LANCAMENTO || COALESCE(DIGITO_AGENCIA, '-')", "D-"},
        {"slip with bank-data key left over", {{"TIPO_CHAVE", u"05"}},
         "Atenção! É obrigatório informar o Banco! Por favor, verifique!!", "tsInformacoes", "", ""},
        {"pix without key type", {{"FORMA_LANCAMENTO", u"P"}},
         "Atenção! É obrigatório informar o Tipo Chave Pix! Por favor, verifique!!", "tsInformacoes", "", ""},
        {"pix without key", {{"FORMA_LANCAMENTO", u"P"}, {"TIPO_CHAVE", u"04"}},
         "Atenção! É obrigatório informar a Chave Pix! Por favor, verifique!!", "tsInformacoes", "", ""},
        {"pix e-mail without @", {{"FORMA_LANCAMENTO", u"P"}, {"TIPO_CHAVE", u"02"}, {"CHAVE_PIX", u"compras.example"}},
         "Padrão tipo chave E-mail está incorreto! Por favor, verifique!", "", "", ""},
        {"pix CPF/CNPJ 14", {{"FORMA_LANCAMENTO", u"P"}, {"TIPO_CHAVE", u"03"}, {"CHAVE_PIX", u"123.456.789-09"}}, "",
         "", "CHAVE_PIX", "123.456.789-09"},
        {"pix CPF/CNPJ 11", {{"FORMA_LANCAMENTO", u"P"}, {"TIPO_CHAVE", u"03"}, {"CHAVE_PIX", u"12345678909"}}, "", "",
         "CHAVE_PIX", "12345678909"},
        {"pix CPF/CNPJ 10", {{"FORMA_LANCAMENTO", u"P"}, {"TIPO_CHAVE", u"03"}, {"CHAVE_PIX", u"1234567890"}},
         "Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!", "", "", ""},
        {"pix telephone +55", {{"FORMA_LANCAMENTO", u"P"}, {"TIPO_CHAVE", u"01"}, {"CHAVE_PIX", u"+5565999991234"}},
         "", "", "CHAVE_PIX", "+5565999991234"},
        {"pix telephone digits alone", {{"FORMA_LANCAMENTO", u"P"}, {"TIPO_CHAVE", u"01"}, {"CHAVE_PIX", u"65999991234"}},
         "Padrão tipo chave Telefone está incorreto! Por favor, verifique!", "", "", ""},
        {"pix random key", {{"FORMA_LANCAMENTO", u"P"}, {"TIPO_CHAVE", u"04"}, {"CHAVE_PIX", u"x"}}, "", "",
         "TIPO_CHAVE", "04"},
    };
    int id = 100;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EntidadeValida(id);
        Registro(id);
        const bool recusado = *c.mensagem != '\0';
        // The message log runs on across the cases, and the bank message is expected by two of
        // them. Counting beforehand lets the check after the showing look at the increase, which
        // must be exactly 1.
        const auto vezes = dialogs.Messages().count(QString::fromUtf8(c.mensagem));
        Detalhe(id, [&](TF_Entidade2_Fornecedor& f, ui::FormDriver& d) {
            // No refusal brings this tab forward, so a move to tbsRecebimento or tsInformacoes is
            // visible, and so is the absence of a move.
            f.PageControl1->SetActivePage(f.TabFiscal);
            // Needed even when `valores` is empty, as in the case that takes type code 0: without
            // edit state there would be nothing to save.
            f.qryFornecedor.Edit();
            for (const auto& [campo, valor] : c.valores) Campo(f, campo).SetValue(valor);
            if (recusado) dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
            {
                ui::EventLoopScope usuario;  // the click comes from the event loop, as the user's
                d.Click("B_Grava");
            }
            // An accepted save closes the form, so the script must not touch `f` or click again
            // after it.
            if (!recusado) return;
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.qryFornecedor.State(), db::DataSetState::Edit) << "the user's values stay";
            EXPECT_EQ(f.PageControl1->ActivePage()->objectName(),
                      *c.aba ? QString::fromLatin1(c.aba) : QStringLiteral("TabFiscal"));
            // A refused form is still open with its changes, so the script has to close it and
            // answer the question about saving.
            Abandona(d);
        });
        if (recusado) {
            EXPECT_EQ(dialogs.Messages().count(QString::fromUtf8(c.mensagem)) - vezes, 1) << "one message, no second dialog";
            EXPECT_EQ(Linhas("TARVO_VEN.RELACIONAMENTO_ENTIDADE", id), 0);
        } else {
            EXPECT_EQ(Fornecedor_(id, c.colunas), QString::fromUtf8(c.guardado));
        }
        ++id;
    }
}

TEST_F(Fornecedor, TheSaveFirstStepStoresAMissingSupplierAndStopsOnARefusedOne) {
    EntidadeValida(50);
    EntidadeValida(51);
    Registro(51);
    Detalhe(50, [&](TF_Entidade2_Fornecedor& f, ui::FormDriver& d) {
        // Nothing was typed, and the dataset of entity 50 is empty, yet the call inserts and posts
        // the row with its defaults.
        EXPECT_TRUE(f.SalvaAntes());
        EXPECT_EQ(f.qryFornecedor.State(), db::DataSetState::Browse);
        EXPECT_EQ(Linhas("TARVO_MAT.FORNECEDOR", 50), 1) << "stored, under its code, before a dependent row";
        EXPECT_TRUE(f.SalvaAntes()) << "a stored row in browse state needs nothing";
        d.Click("B_Sair");
    });
    Detalhe(51, [&](TF_Entidade2_Fornecedor& f, ui::FormDriver& d) {
        f.qryFornecedor.Edit();
        Campo(f, "CONTA").SetAsInteger(21100);
        dialogs.ExpectMessage("Conta Contábil não cadastrada!");
        // Called directly and not through a button, so Abort reaches the test. The exception, not
        // a false result, is what stops the caller.
        EXPECT_THROW(f.SalvaAntes(), Abort) << "the sub-form is not opened";
        EXPECT_EQ(f.qryFornecedor.State(), db::DataSetState::Edit);
        Abandona(d);
    });
    // Read after Comprometido's rollback, so it proves that the row stored by SalvaAntes was
    // committed although the form was left through B_Sair and B_Grava was never clicked.
    EXPECT_EQ(Fornecedor_(50, "CODIGO_FORNECEDOR"), "50");
}

TEST_F(Fornecedor, ADatabaseErrorShowsItsMessageOnceAndTheFormStaysInEditState) {
    EntidadeValida(60);
    // Supplier code 60 is taken by a row of no entity: the insert breaks the key.
    fx.Insert("TARVO_MAT.FORNECEDOR", {{"CODIGO_FORNECEDOR", 60}, {"RAZAO_SOCIAL", u"OUTRO"}});
    Detalhe(60, [&](TF_Entidade2_Fornecedor& f, ui::FormDriver& d) {
        d.Type("dbeVendedor", "JOAO");
        // No text is given because part of the message comes from the database. The fixed opening
        // line is checked in the log after the showing.
        dialogs.ExpectMessage();
        {
            ui::EventLoopScope usuario;
            d.Click("B_Grava");
        }
        EXPECT_TRUE(f.isVisible());
        // Typing had put the empty dataset in insert state; after the failed write it is expected
        // in edit state, with the typed name still there.
        EXPECT_EQ(f.qryFornecedor.State(), db::DataSetState::Edit);
        EXPECT_EQ(Campo(f, "NOME_VENDEDOR").AsString(), "JOAO");
        Abandona(d);
    });
    // filter() matches on part of the text, so the error is counted whatever details follow its
    // first line. A size of 1 rules out a second report of the same failure.
    const QStringList mensagens = dialogs.Messages();
    EXPECT_EQ(mensagens.filter(QStringLiteral("Erro durante a gravação dos dados.\r")).size(), 1) << mensagens.join('|').toStdString();
    // The relationship row must not outlive the failed supplier insert.
    EXPECT_EQ(Linhas("TARVO_VEN.RELACIONAMENTO_ENTIDADE", 60), 0);
}

}  // namespace
