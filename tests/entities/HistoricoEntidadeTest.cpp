// The registry's change history: the period and table searched, the refusals that
// leave the rows as they were, and log rows whose key is no client code kept out.
#include "entities/U_Historico_Entidade.h"
#include "platform/ui/FormDriver.h"
#include "tests/framework/LibraryFixture.h"

namespace {

using U_Historico_Entidade::TF_Historico_Entidade;

// Searches a small change log through the history form and compares the rows it lists. SetUp
// stores one client and five log rows before it builds the form, and those rows differ in day,
// table and key so that each search condition has something to leave out. The tests set the period
// and table, start the search by the button, its handler or the exit of the final date, and read
// the list back through Linhas.
class HistoricoEntidade : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        // Three different numbers show the path taken: log key 9 is the client code, the client
        // points to entity 500, and the list must show that entity's code, 77.
        fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", 500}, {"CODIGO_ENTIDADE", 77}});
        fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 9}, {"ID_ENTIDADE", 500}});
        // 15/03/2024 is day 45366; the server's clock is 15/03/2024 10:30.
        Log(1, 45366.40, "TARVO_FIN.CLIENTE", "9", "RAZAO_SOCIAL", "A", "B");
        // The key is 9 here as well: a row of the entity table is also found by client code, not
        // by entity number.
        Log(2, 45366.50, "TARVO_VEN.ENTIDADE", "9", "FONE", nullptr, "65");
        // 45365.90 is 14/03/2024 at 21:36, so a search of the 15th leaves this row out.
        Log(3, 45365.90, "TARVO_FIN.CLIENTE", "9", "LIMITE_CREDITO", "1", "2");
        Log(4, 45366.60, "TARVO_FIN.REPRESENTANTE", "10", "FONE", "1", "2");  // 10: no client
        Log(5, 45366.70, "TARVO_VEN.PRODUTO", "9", "DESCRICAO", "1", "2");   // not a registry table
        historico = new TF_Historico_Entidade;
    }
    void TearDown() override {
        historico->Free();
        LibraryFixture::TearDown();
    }
    void Log(int id, double data, const char* tabela, const char* chave, const char* campo, const char* antes,
             const char* depois) {
        // A null antes is stored as a null value and not as an empty text, as for a field that had
        // no value before.
        fx.Insert("TARVO.PARAMETRO_LOG",
                  {{"ID_PARAMETRO_LOG", id}, {"DATA_ALTERACAO", data}, {"USUARIO", u"DEMO"},
                   {"NOME_TABELA", QString::fromLatin1(tabela)}, {"CHAVE_TABELA", QString::fromLatin1(chave)},
                   {"NOME_CAMPO", QString::fromLatin1(campo)},
                   {"VALOR_ANTERIOR", antes ? db::Value(QString::fromLatin1(antes)) : db::Value()},
                   {"VALOR_ATUAL", QString::fromLatin1(depois)}});
    }
    // Table and entity code of the listed rows, in the listed order.
    QStringList Linhas() {
        // The loop leaves the query at its end, so a test that reads a field afterwards must call
        // First again.
        QStringList t;
        db::Query& q = *historico->MainTable;
        for (q.First(); !q.Eof(); q.Next())
            t << q.FieldByName("NOME_TABELA").AsString() + "|" + q.FieldByName("CODIGO_ENTIDADE").AsString();
        return t;
    }
    TF_Historico_Entidade* historico = nullptr;
};

TEST_F(HistoricoEntidade, TodayWithEveryTableListsTheClientKeyedRowsNewestFirst) {
    EXPECT_EQ(historico->dtAlteracaoInicial->Date(), QDate(2024, 3, 15));
    EXPECT_EQ(historico->cboTabela->Text(), "<<TODAS>>");
    EXPECT_EQ(historico->cboTabela->count(), 18);
    historico->b_executa->Click();
    // Row 2, at 12:00, comes before row 1, at 09:36. Row 3 is of the day before, key 10 of row 4
    // is no client, and the table of row 5 is not searched.
    EXPECT_EQ(Linhas(), QStringList({"TARVO_VEN.ENTIDADE|77", "TARVO_FIN.CLIENTE|77"}));
    historico->MainTable->First();
    EXPECT_EQ(historico->MainTable->FieldByName("VALORES").AsString(),
              "Campo: FONE Valor Anterior:  Valor Atual: 65");
    EXPECT_TRUE(historico->MainTable->FieldByName("OPERACAO").IsNull());

    // A start one day earlier brings row 3 in, and the chosen table drops row 2. Rows 1 and 3
    // remain and read alike.
    historico->dtAlteracaoInicial->SetDate(QDate(2024, 3, 14));
    historico->cboTabela->SetItemIndex(historico->cboTabela->findText("TARVO_FIN.CLIENTE"));
    historico->b_executa->Click();
    EXPECT_EQ(Linhas(), QStringList({"TARVO_FIN.CLIENTE|77", "TARVO_FIN.CLIENTE|77"}));
}

TEST_F(HistoricoEntidade, AMissingOrReversedPeriodIsRefusedAndTheRowsStay) {
    historico->b_executa->Click();
    const QStringList antes = Linhas();
    // Without rows to keep, the comparisons below would match two empty lists and prove nothing.
    ASSERT_EQ(antes.size(), 2);
    const struct {
        QDate inicial, final_;
        const char* mensagem;
    } casos[] = {
        {QDate(), QDate(2024, 3, 15), "Informe uma data inicial e final."},
        {QDate(2024, 3, 15), QDate(), "Informe uma data inicial e final."},
        {QDate(2024, 3, 16), QDate(2024, 3, 15), "A data inicial não pode ser maior que a data final."},
    };
    for (const auto& c : casos) {
        historico->dtAlteracaoInicial->SetDate(c.inicial);
        historico->dtAlteracaoFinal->SetDate(c.final_);
        dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
        // Calls the handler itself, so that the Abort reaches the test.
        EXPECT_THROW(historico->b_executaClick(historico->b_executa), Abort);
        EXPECT_EQ(Linhas(), antes) << c.mensagem;
    }
}

TEST_F(HistoricoEntidade, LeavingTheFinalDateSearches) {
    // The button is not clicked in this script: the second Return leaves the final date, and that
    // exit alone must produce the two rows.
    dialogs.ExpectModal("F_Historico_Entidade", [](ui::Form& f) {
        ui::FormDriver d(f);
        EXPECT_EQ(d.FocusedName(), "dtAlteracaoInicial");
        d.Press(Qt::Key_Return);
        EXPECT_EQ(d.FocusedName(), "dtAlteracaoFinal");
        d.Press(Qt::Key_Return);
        d.Click("B_Sair");
    });
    historico->ShowModal();
    EXPECT_EQ(Linhas().size(), 2);
}

}  // namespace
