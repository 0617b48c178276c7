// The coded fields of the export parameters: leaving an edit fills the
// description or refuses the code, F3 opens the search by its rule, each search
// lists the allowed rows (with the row's values bound), and a choice writes the
// code and runs the exit.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/ui/DBCtrls.h"
#include "purchasing/U_ParametroExportacaoDetalhe.h"
#include "tests/purchasing/ParametroExportacaoFixture.h"
#include "tests/support/RespostaPesquisa.h"

namespace {

using namespace parametro_exportacao_teste;
using U_ParametroExportacaoDetalhe::TF_ParametroExportacaoDetalhe;
using Corpo = std::function<void(TF_ParametroExportacaoDetalhe&, db::Query&)>;

// Beyond the list's fixture: company 27 keeps the payment-order control on (its
// settlement edits are open); account 900 with cost centre and no apportionment,
// and its commitment; descriptions for the accounts and settlement types; history 12 without
// a movement kind; accounting history 5; mail texts 1 (proforma process) and 2
// (another process); price tables 10 of company 27 and 20 and 10 of company 28;
// an interface with one resource.
class ParametroExportacaoPesquisa : public ParametroExportacao {
protected:
    // The base fixture runs first because the updates below change only rows that are already
    // stored. The rows added here are shared by the tests of this class, so changing one of them
    // usually means changing the lists those tests expect.
    void SetUp() override {
        ParametroExportacao::SetUp();
        Run(QStringLiteral("UPDATE TARVO_VEN.PARAMETRO_EXPORTACAO SET ATIVA_CONTROLE_FINANCEIRO_OP = 1 WHERE CODIGO_EMPRESA = 27"));
        Conta(105, 900, 1);
        fx.Insert("TARVO_GER.EMPENHO", {{"CODIGO_EMPENHO", 900}, {"CODIGO_GRUPO_EMPENHO", 1}, {"ATIVO", 1}, {"TIPO_EMPENHO_FINANCEIRO", 1}});
        // This has no WHERE clause and comes after account 900 is added, so every account gets a
        // text built from its own number. Account 600 reads "CONTA 600", which is what the exit of
        // an account edit is expected to show.
        Run(QStringLiteral("UPDATE TARVO_FIS.CONTA_CONTABIL SET DESCRICAO = 'CONTA ' || CONTA"));
        Run(QStringLiteral("UPDATE TARVO_FIN.TIPO_BAIXA SET DESCRICAO = 'BAIXA ' || CODIGO_TIPO_BAIXA"));
        // No movement kind is given, so this history exists and is still refused: leaving the
        // advance history edit with 12 gives the not-found message and empties the code.
        fx.Insert("TARVO_FIN.HISTORICO_BANCARIO", {{"CODIGO_HISTORICO_BANCARIO", 12}, {"DESCRICAO", u"SEM ESPECIE"}});
        // The key and the code differ on purpose. Typing code 5 must put 50 in HISTORICO_PROVISAO,
        // so a mix-up of the two would show.
        fx.Insert("TARVO_FIS.HISTORICO", {{"ID_HISTORICO", 50}, {"CODIGO_HISTORICO", 5}, {"DESCRICAO", u"PROVISAO"}});
        // Two texts that differ by process: the proforma search must list 1 alone, and typing 2 in
        // edtAutoTexto must be refused although the text exists.
        fx.Insert("TARVO.AUTO_TEXTO", {{"ID_AUTO_TEXTO", 1}, {"NOME", u"FECHAMENTO"}, {"ID_PROCESSO_NOTIFICACAO", 4}});
        fx.Insert("TARVO.AUTO_TEXTO", {{"ID_AUTO_TEXTO", 2}, {"NOME", u"OUTRO"}, {"ID_PROCESSO_NOTIFICACAO", 3}});
        // Each entry is key, table number, company. Number 10 exists twice, as key 1 for company
        // 27 and key 3 for company 28, so a lookup by number alone could return the wrong key.
        const int tabelas[][3] = {{1, 10, 27}, {2, 20, 28}, {3, 10, 28}};
        for (const auto& t : tabelas)
            fx.Insert("TARVO_VEN.TABELA_PRECO", {{"SEQUENCIAL_TABELA_PRECO", t[0]}, {"NUMERO_TABELA", t[1]}, {"CODIGO_EMPRESA", t[2]},
                                                 {"DESCRICAO", QStringLiteral("TABELA %1").arg(t[0])}});
        // With 0 the price table search ignores the company and lists 10, 20 and 10. The price
        // table test below switches this to 1 to get the lists per company.
        fx.Insert("TARVO_VEN.PARAMETROS", {{"CODIGO_EMPRESA", 27}, {"TABELA_PRECO_DESCENTRALIZADA", 0}});
        fx.Insert("TARVO_MAT.INTEGRACAO_API", {{"ID_INTEGRACAO_API", 3}, {"NOME", u"OSGT"}});
        fx.Insert("TARVO_MAT.INTEGRACAO_RECURSO", {{"ID_INTEGRACAO_RECURSO", 4}, {"ID_INTEGRACAO_API", 3}, {"NOME_RECURSO", u"EMBARQUES"}});
    }

    // Runs `corpo` inside the record form opened on company 27. It receives the form and the
    // list's own dataset, which the form edits, so a value put in the dataset is what the form
    // works on and a value written by the form can be read back from it.
    void ComRegistro(const Corpo& corpo) {
        ComLista([&](TF_ParametroExportacao& lista) {
            // A failed ASSERT leaves just this lambda, so without the row no form is scripted or
            // opened.
            ASSERT_TRUE(lista.MainTable->Locate(QStringLiteral("CODIGO_EMPRESA"), 27));
            // The script has to be in place before B_Altera is clicked, because the form is shown
            // modally within that click and the click returns after the form has closed.
            dialogs.ExpectModal(QStringLiteral("F_ParametroExportacaoDetalhe"), [&](ui::Form& f) {
                corpo(static_cast<TF_ParametroExportacaoDetalhe&>(f), *lista.MainTable);
                // Drops whatever `corpo` typed before the form closes, so the stored row stays as
                // it was and no save check runs.
                lista.MainTable->Cancel();
                f.SetModalResult(ui::mrCancel);
            });
            lista.B_Altera->Click();
        });
    }

    // Runs the search with `escolha` chosen in it (nullptr: cancelled) and
    // returns the values of the listed rows' column `coluna`.
    QStringList Pesquisa(const std::function<void()>& abre, const char* coluna, const db::Value& escolha = {}) {
        // In the calls below `escolha` is a value of the same column that is returned: with column
        // "Tabela" and choice 10, the row whose table number is 10 is taken.
        return testsupport::RespondePesquisa(dialogs, *pesquisa, abre, coluna, escolha);
    }
};

// Leaving an edit: the description found, an unknown code refused with its
// message and the user kept in the edit, or only a warning.
TEST_F(ParametroExportacaoPesquisa, LeavingAnEditFillsTheDescriptionOrRefusesTheCode) {
    using Esperado = std::vector<std::pair<const char*, db::Value>>;
    // A null `valor` stands for an edit left empty. In `depois`, a null value means the field must
    // be null after the exit, not that it goes unchecked.
    struct Caso {
        const char* edit;
        const char* campo;
        db::Value valor;
        const char* mensagem;  // nullptr: none
        bool fica;             // the user is kept in the edit
        Esperado depois;
    };
    const db::Value nulo;
    const char* naoEncontrado = "Código não encontrado, por favor verifique!";
    // The cases share one record and run in this order, so a later case also proves that old
    // results are cleared. "ADT" sets ESPECIE_TITULO_PAGAR to 1, and "ZZ" right after it must
    // bring it back to null. History 10 sets the balance kind to CR, and the later empty code must
    // remove it.
    const Caso casos[] = {
        {"DBEdit15", "CODIGO_EQUIPE_VENDA", u"INT", nullptr, false, {{"DESCRICAO_EQUIPE_VENDA", u"INTERNO"}}},
        {"DBEdit15", "CODIGO_EQUIPE_VENDA", u"XYZ", nullptr, false, {{"DESCRICAO_EQUIPE_VENDA", nulo}}},
        {"DBEdit7", "SEQUENCIAL_CATEGORIA_PEDIDO", 3, nullptr, false, {{"DESCRICAO_CATEGORIA_PEDIDO", nulo}}},
        {"DBEEspecieTitulo", "COD_ESP_PAGAR", u"ADT", nullptr, false,
         {{"ESPECIE_TITULO_PAGAR", 1}, {"DESC_ESP_PAGAR", u"ADIANTAMENTO"}}},
        {"DBEEspecieTitulo", "COD_ESP_PAGAR", u"ZZ", naoEncontrado, true, {{"ESPECIE_TITULO_PAGAR", nulo}, {"DESC_ESP_PAGAR", nulo}}},
        {"DBEEspecieTitulo", "COD_ESP_PAGAR", nulo, nullptr, false, {{"ESPECIE_TITULO_PAGAR", nulo}}},
        {"dbeTipoBaixaInvoiceSaldo", "TIPO_BAIXA_INVOICE", 1, nullptr, false, {{"DESC_BAIXA_OP", u"BAIXA 1"}, {"TIPO_BAIXA_INVOICE", 1}}},
        {"dbeTipoBaixaInvoiceSaldo", "TIPO_BAIXA_INVOICE", 3, naoEncontrado, true, {{"TIPO_BAIXA_INVOICE", nulo}}},
        {"dbeHistoricoInvoiceSaldo", "CODIGO_HISTORICO_SALDO", 10, nullptr, false,
         {{"HISTORICO_DESC_OP_SALDO", u"CREDITO"}, {"ESPECIE_MOVIMENTO_SALDO", u"CR"}}},
        {"dbeHistoricoInvoiceAdiantamento", "CODIGO_HISTORICO_ADIANTAMENTO", 12, naoEncontrado, true,
         {{"CODIGO_HISTORICO_ADIANTAMENTO", nulo}, {"ESPECIE_MOVIMENTO_ADIANTAMENTO", nulo}}},
        {"dbeHistoricoInvoiceSaldo", "CODIGO_HISTORICO_SALDO", nulo, nullptr, false, {{"ESPECIE_MOVIMENTO_SALDO", nulo}}},
        {"edtVariacaoCambialAtivaInvoice", "CONTA_REC_ACRESCIMO", 600, nullptr, false, {{"DESCRICAO_REC_ACRESCIMO", u"CONTA 600"}}},
        {"DBE_ProvisaoCC", "CONTA_PROVISAO", 500, nullptr, false, {{"CONTA_CONTABIL_PROVISAO", 100}, {"DESC_CC_PROVISAO", u"CONTA 500"}}},
        {"DBE_ProvisaoCC", "CONTA_PROVISAO", 999, "Conta Contábil não localizada. Por favor, verifique!", true,
         {{"CONTA_PROVISAO", nulo}, {"DESC_CC_PROVISAO", nulo}}},
        {"DBE_ProvisaoHistorico", "COD_HISTORICO_PROVISAO", 5, nullptr, false,
         {{"HISTORICO_PROVISAO", 50}, {"DESC_HISTORICO_PROVISAO", u"PROVISAO"}}},
        {"DBE_ProvisaoHistorico", "COD_HISTORICO_PROVISAO", 6, "Histórico não encontrado. Por favor, verifique!", true,
         {{"COD_HISTORICO_PROVISAO", nulo}}},
        {"edtHistoricoPronto", "HISTORICO_LIBERACAO_PRONTO", 77, nullptr, false, {{"HISTORICO_DESC", nulo}}},
        {"edtAutoTexto", "ID_AUTO_TEXTO", 2, "ATENÇÃO! Auto Texto não localizado. Por favor verifique.", true, {}},
        // Last: the number stays, and passing through its edit again warns again.
        {"edtVariacaoCambialAtivaInvoice", "CONTA_REC_ACRESCIMO", 999, "Conta não cadastrada para esta empresa!", false,
         {{"CONTA_REC_ACRESCIMO", 999}, {"DESCRICAO_REC_ACRESCIMO", nulo}}},
    };
    ComRegistro([&](TF_ParametroExportacaoDetalhe& f, db::Query& d) {
        ui::FormDriver driver(f);
        // Each round writes the field, focuses its edit and moves on to DBEdit1. Leaving the edit
        // is what runs the exit under test, and a round ends on DBEdit1, so the next one starts
        // from the same place.
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.edit) + " " + c.valor.AsString().toStdString());
            Poe(d, c.campo, c.valor);
            U_TARVO::FocaCampo(f.Controle(QString::fromLatin1(c.edit)));
            // Queued before the focus moves, since the message appears while Focus is still
            // running.
            if (c.mensagem) dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
            // A refusing exit can end by throwing Abort through Focus. Catching it here lets the
            // checks below look at the focus and the fields it left behind; any other exception
            // still fails the test.
            try {
                driver.Focus(QStringLiteral("DBEdit1"));
            } catch (const Abort&) {
            }
            // A warning without refusal, such as account 999 in the last case, shows its message
            // and still lets the focus reach DBEdit1.
            EXPECT_EQ(driver.FocusedName(), c.fica ? c.edit : "DBEdit1");
            for (const auto& [campo, valor] : c.depois) {
                const db::Field& fld = d.FieldByName(QString::fromLatin1(campo));
                // Nullness is compared on its own so that an empty text cannot pass for a null.
                // The values are then compared as text, which lets numbers and codes share one
                // table.
                EXPECT_EQ(fld.IsNull(), valor.IsNull()) << campo;
                if (!valor.IsNull()) {
                    EXPECT_EQ(fld.AsString(), valor.AsString()) << campo;
                }
            }
            // A message that was expected but did not appear would stay queued and be taken by a
            // later case; this ties the failure to the case that caused it.
            EXPECT_EQ(dialogs.PendingSteps(), 0u);
            // Leaving with the refused code still in place would run into the same refusal. No
            // message is queued here, so an empty edit must let the user go silently.
            if (c.fica) {  // the user empties the refused code to get away
                Poe(d, c.campo, nulo);
                driver.Focus(QStringLiteral("DBEdit1"));
            }
        }
        // Names shown only in their text controls.
        Poe(d, "ID_AUTO_TEXTO", 1);
        // The exit must run for this text as well: the code is set, the edit entered and left, and
        // the name is read from the caption because the cases above have no field to check it by.
        U_TARVO::FocaCampo(f.Controle(QStringLiteral("edtAutoTexto")));
        driver.Focus(QStringLiteral("DBEdit1"));
        EXPECT_EQ(driver.Get<ui::DBText>(QStringLiteral("txtAutoTexto")).Caption(), "FECHAMENTO");
    });
}

// F3 runs the search only while the button is enabled, or always, or never.
TEST_F(ParametroExportacaoPesquisa, F3OpensTheSearchByTheFieldsRule) {
    struct Caso {
        const char* edit;
        const char* botao;
        bool botaoHabilitado;
        bool abre;
    };
    // Three rules are covered. For DBEdit1 the state of b_empresa decides, so it is tried both
    // ways; DBEdit7 opens its search although its button is disabled; edtHistoricoPronto opens
    // none although its button is enabled.
    const Caso casos[] = {
        {"DBEdit1", "b_empresa", false, false}, {"DBEdit1", "b_empresa", true, true},
        {"DBEdit7", "b_categoria", false, true}, {"dbeHistoricoInvoiceSaldo", "btnHistoricoInvoiceSaldo", true, true},
        {"edtHistoricoPronto", "btnHistorico", true, false},
    };
    ComRegistro([&](TF_ParametroExportacaoDetalhe& f, db::Query& d) {
        ui::FormDriver driver(f);
        // Taken before a key is pressed, to compare with the value after the searches were opened
        // and cancelled.
        const QString categoria = d.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsString();
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.edit);
            driver.Get<ui::SpeedButton>(QString::fromLatin1(c.botao)).SetEnabled(c.botaoHabilitado);
            U_TARVO::FocaCampo(f.Controle(QString::fromLatin1(c.edit)));
            // The search is answered with a cancel, and the step is queued only where one is
            // expected. If F3 did nothing in such a case, the step would remain and the pending
            // count below would fail.
            if (c.abre) dialogs.ExpectModal(QStringLiteral("F_PesquisaGlobal5"), [](ui::Form& p) { p.SetModalResult(ui::mrCancel); });
            driver.Press(Qt::Key_F3);
            EXPECT_EQ(dialogs.PendingSteps(), 0u);
        }
        EXPECT_EQ(d.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsString(), categoria) << "a cancelled search changes nothing";
    });
}

// What each search lists, with the values of the row it depends on.
TEST_F(ParametroExportacaoPesquisa, SearchesListTheAllowedRows) {
    struct Caso {
        const char* nome;
        int unificado;
        const char* linha;  // the stored row's settings
        const char* botao;
        const char* coluna;
        QStringList listados;
    };
    // Under a unified chart the cost objects depend on the account: 500 is apportioned to 7 and 8
    // and offers just those, while 900 has no apportionment and offers 7, 8 and 10. With own
    // commitments the same 500 offers only 7, the object enabled for it. The lists are compared in
    // order and with repeats, so the price tables are 10, 20, 10.
    const Caso casos[] = {
        {"unified: an account apportioning to two offers only those", 1, "CODIGO_EMPENHO = 500", "b_objeto_custo", "Código",
         {"7", "8"}},
        {"unified: an account without apportionment offers every active one", 1, "CODIGO_EMPENHO = 900", "b_objeto_custo",
         "Código", {"7", "8", "10"}},
        {"own commitments: the objects the commitment enables for the company", 0, "CODIGO_EMPENHO = 500", "b_objeto_custo",
         "Código", {"7"}},
        {"own commitments: the company's active commitments", 0, "", "b_empenho", "Código", {"500"}},
        {"unified: last-level accounts of the company that are commitments", 1, "", "b_empenho", "Código",
         {"500", "600", "900"}},
        {"price tables of every company", 0, "", "b_tabelaPreco", "Tabela", {"10", "20", "10"}},
        {"active categories only", 0, "", "b_categoria", "Categoria", {"1"}},
        {"mail texts of the proforma process", 0, "UTILIZA_PROFORMA = 1", "btnAutoTexto", "Código", {"1"}},
        {"resources of the row's interface", 0, "UTILIZA_INTEGRACAO_OSGT = 1, INTEGRACAO_API_OSGT = 3", "btnBuscaParceiros",
         "Recurso", {"EMBARQUES"}},
        {"resources without an interface: none", 0, "UTILIZA_INTEGRACAO_OSGT = 1", "btnBuscaParceiros", "Recurso", {}},
        {"credit histories for the balance", 0, "", "btnHistoricoInvoiceSaldo", "Código", {"10"}},
        {"the observation's marks", 0, "", "b_VariaveisOBS", "Campo",
         {"<incoterms>", "<reserva>", "<referencia>", "<nome navio>", "<numero container>", "<numero lacre agencia>",
          "<numero invoice>", "<taxa>"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Run(QStringLiteral("UPDATE TARVO.CONFIG_TARVO SET PLANO_CONTAS_UNIFICADO = %1").arg(c.unificado));
        // Puts the row back to its starting values so that one case's commitment or interface does
        // not leak into the next. The payment-order control set in SetUp is therefore set again by
        // the update below.
        LinhaBase();
        // The row's settings are appended to the SET list: "CODIGO_EMPENHO = 500" becomes ",
        // CODIGO_EMPENHO = 500" after the control switch. An empty setting adds nothing, because a
        // lone comma before WHERE would be invalid SQL.
        Run(QStringLiteral("UPDATE TARVO_VEN.PARAMETRO_EXPORTACAO SET ATIVA_CONTROLE_FINANCEIRO_OP = 1 %1 WHERE CODIGO_EMPRESA = 27")
                .arg(*c.linha ? QStringLiteral(", ") + QString::fromLatin1(c.linha) : QString()));
        ComRegistro([&](TF_ParametroExportacaoDetalhe& f, db::Query&) {
            // No choice is passed, so the search is cancelled after its rows were read and the
            // record keeps its values.
            QStringList listados = Pesquisa([&] { f.findChild<ui::SpeedButton*>(QString::fromLatin1(c.botao))->Click(); }, c.coluna);
            EXPECT_EQ(listados, c.listados);
        });
    }
}

// Price tables per company: the company comes from the company edit as a bound
// number; a text that is no number lists and finds nothing.
TEST_F(ParametroExportacaoPesquisa, PriceTablesOfTheTypedCompanyOnlyWhenItKeepsItsOwn) {
    Run(QStringLiteral("UPDATE TARVO_VEN.PARAMETROS SET TABELA_PRECO_DESCENTRALIZADA = 1 WHERE CODIGO_EMPRESA = 27"));
    ComRegistro([&](TF_ParametroExportacaoDetalhe& f, db::Query& d) {
        ui::FormDriver driver(f);
        auto abre = [&] { driver.Click(QStringLiteral("b_tabelaPreco")); };
        // Company 27 has a single table, so the other company's 10 must not be listed. The choice
        // then has to resolve to key 1 and not to key 3, which carries the same number.
        EXPECT_EQ(Pesquisa(abre, "Tabela", 10), (QStringList{"10"}));
        EXPECT_EQ(d.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).AsInteger(), 1) << "company 27's table 10";
        EXPECT_EQ(d.FieldByName(QStringLiteral("DESCRICAO_TABELA_PRECO")).AsString(), "TABELA 1");

        // Written to the widget itself, as typed text. If it were pasted into the SQL, the
        // condition would hold for each row and the search would list tables; as a value it
        // matches none.
        qobject_cast<QLineEdit*>(f.Controle(QStringLiteral("DBEdit1")))->setText(QStringLiteral("1 OR 1=1"));
        EXPECT_EQ(Pesquisa(abre, "Tabela"), QStringList());
        // The company edit still holds the text that is no number. The key was 1 from the choice
        // above, so finding it null shows that the exit cleared the old key and did not just fail
        // to find table 20.
        Poe(d, "NUMERO_TABELA", 20);
        U_TARVO::FocaCampo(f.Controle(QStringLiteral("DBEdit8")));
        driver.Focus(QStringLiteral("DBEdit7"));
        EXPECT_TRUE(d.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).IsNull()) << "company 28's table not found";
    });
}

// A choice writes the code and runs the exit: under a unified chart the
// commitment's account is verified and may force the cost object.
TEST_F(ParametroExportacaoPesquisa, ChoosingACommitmentUnderAUnifiedChartVerifiesItsAccount) {
    Unificado();
    ComRegistro([&](TF_ParametroExportacaoDetalhe& f, db::Query& d) {
        ui::FormDriver driver(f);
        // The focus starts on the commitment edit, to be compared after each of the two searches.
        U_TARVO::FocaCampo(f.Controle(QStringLiteral("DBEdit5")));
        Pesquisa([&] { driver.Click(QStringLiteral("b_empenho")); }, "Código", 600);
        EXPECT_EQ(d.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsInteger(), 600);
        // Account 600 has one cost object, so choosing it must fill in 7 without asking, then lock
        // both the edit and its search button so that no other object can be picked.
        EXPECT_EQ(d.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).AsInteger(), 7);
        EXPECT_TRUE(f.DBEdit4->ReadOnly());
        EXPECT_FALSE(f.b_objeto_custo->Enabled());
        EXPECT_EQ(driver.FocusedName(), "DBEdit5");

        Pesquisa([&] { driver.Click(QStringLiteral("BTNEspecieTitulo")); }, "Código", u"ADT");
        EXPECT_EQ(d.FieldByName(QStringLiteral("ESPECIE_TITULO_PAGAR")).AsInteger(), 1);
        EXPECT_EQ(d.FieldByName(QStringLiteral("DESC_ESP_PAGAR")).AsString(), "ADIANTAMENTO");
        EXPECT_EQ(driver.FocusedName(), "DBEdit5") << "the payable-kind button leaves the focus";
    });
}

// A mark replaces the selection at the caret of the invoice observation.
TEST_F(ParametroExportacaoPesquisa, AMarkReplacesTheObservationsSelection) {
    ComRegistro([&](TF_ParametroExportacaoDetalhe& f, db::Query& d) {
        Poe(d, "MENSAGEM_NOTA_FISCAL", u"Navio: XXX.");
        auto* memo = qobject_cast<QPlainTextEdit*>(f.Controle(QStringLiteral("DBMemo1")));
        U_TARVO::FocaCampo(memo);
        QTextCursor cursor = memo->textCursor();
        // In "Navio: XXX." the first X is at position 7 and the full stop at 10, so anchoring at 7
        // and moving to 10 selects exactly "XXX". The mark must take its place and leave the full
        // stop standing.
        cursor.setPosition(7);
        cursor.setPosition(10, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
        Pesquisa([&] { ui::FormDriver(f).Click(QStringLiteral("b_VariaveisOBS")); }, "Campo", u"<nome navio>");
        EXPECT_EQ(memo->toPlainText(), "Navio: <nome navio>.");
        // The widget was checked while the memo was being edited. Leaving it comes before the
        // field is read, so the second check covers the path from the memo's text to the dataset.
        ui::FormDriver(f).Focus(QStringLiteral("DBEdit1"));
        EXPECT_EQ(d.FieldByName(QStringLiteral("MENSAGEM_NOTA_FISCAL")).AsString(), "Navio: <nome navio>.");
    });
}

}  // namespace
