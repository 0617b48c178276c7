// The routines the export orders, certificates, transit guides and purchase
// orders add to the shared units: the session's key list, the workstation's name,
// head company and active entity, bringing a field on nested tabs into view, and
// the text justification of the fixed-width layouts.
#include <QSysInfo>
#include <QTemporaryDir>

#include "LibraryFixture.h"
#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "host/HostDatabase.h"
#include "platform/db/NativeStatement.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/ScopedEnv.h"

namespace {

// The tests that use this fixture clear or separate the keys so that a single row stands under the
// key being read. The value found then does not depend on which row the lookup reaches first.
class RotinasAdicionadas : public LibraryFixture {
protected:
    // The key defaults to 0 because the tests store the row they read back under key 0.
    db::Value Coluna(const char* coluna, int chave = 0) {
        return U_TARVO::BuscaCampo("TARVO.CLAUSULA_IN", QString::fromLatin1(coluna), "CHAVE", chave);
    }
};

// A value goes into the column of its type as its text in the workstation's
// format, and the session's settings read it back as the value it was.
TEST_F(RotinasAdicionadas, InsereClausulaInWritesEachTypeIntoItsColumnAndRefusesOthers) {
    // The column name doubles as the flag for the expected outcome. A null column sends the case
    // down the refusal path, where lido is not used.
    struct Case {
        QVariant valor;
        const char* coluna;  // nullptr: refused
        db::Value lido;
    };
    // The variant's type decides, not its value: 123 as an int and 12.5 as a double both land in
    // NUMERO, while 5 as a qlonglong is refused although it is a whole number too.
    const Case cases[] = {
        {QVariant(123), "NUMERO", 123},
        {QVariant(12.5), "NUMERO", 12.5},
        {QVariant(QDate(2024, 3, 15)), "DATA", QDate(2024, 3, 15)},
        {QVariant(QStringLiteral("Área 7")), "CARACTER", u"Área 7"},
        {QVariant(true), nullptr, {}},
        {QVariant(qlonglong(5)), nullptr, {}},
        {QVariant(), nullptr, {}},
    };
    for (const Case& c : cases) {
        // An invalid QVariant has a null type name, and building a std::string from a null pointer
        // is undefined, hence the fallback text.
        const std::string nome = c.valor.typeName() ? c.valor.typeName() : "invalid";
        // Each case starts from an empty key. Without this the row left by the text case would
        // make the zero count of the refused bool case fail.
        U_TARVO::ApagaClausulaIn(0);
        if (!c.coluna) {
            try {
                U_TARVO::InsereClausulaIn(0, c.valor);
                ADD_FAILURE() << nome << " was taken";
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), "Tipo de dado inválido!") << nome;
            }
            // The refusal has to come before anything is written, so a thrown error with a row
            // left behind also fails.
            EXPECT_EQ(fx.Count("TARVO.CLAUSULA_IN"), 0) << nome;
            continue;
        }
        U_TARVO::InsereClausulaIn(0, c.valor);
        const db::Value lido = Coluna(c.coluna);
        // Numbers and dates are both compared through AsFloat further down, so the kind is checked
        // here to tell a date from a bare number. The check stops at date or not date, which lets
        // a number come back in another numeric kind.
        EXPECT_EQ(lido.Kind() == db::ValueKind::DateTime, c.lido.Kind() == db::ValueKind::DateTime) << nome;
        if (c.lido.Kind() == db::ValueKind::Text)
            EXPECT_EQ(lido.AsString(), c.lido.AsString());
        else
            EXPECT_EQ(lido.AsFloat(), c.lido.AsFloat()) << nome << ": " << lido.AsString().toStdString();
    }
}

// Key 1 holds two rows and key 0 one, so the delete must take both rows of its key. The remaining
// count of 1 and the value 1 show that the row of key 0 is the one left.
TEST_F(RotinasAdicionadas, ApagaClausulaInClearsOnlyItsKey) {
    U_TARVO::InsereClausulaIn(0, 1);
    U_TARVO::InsereClausulaIn(1, 2);
    U_TARVO::InsereClausulaIn(1, 3);
    U_TARVO::ApagaClausulaIn(1);
    EXPECT_EQ(fx.Count("TARVO.CLAUSULA_IN"), 1);
    EXPECT_EQ(Coluna("NUMERO").AsInteger(), 1);
}

TEST_F(RotinasAdicionadas, EmpresaMatrizAndEntidadeAtivaAnswerZeroForUnknownKeys) {
    fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}});
    fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 2}});
    // This row is what makes company 2 a branch of company 1. Company 1 appears in no row as a
    // branch, so it answers with its own code.
    fx.Insert("TARVO_FIS.FILIAL", {{"CODIGO_EMPRESA", 1}, {"CODIGO_EMPRESA_FILIAL", 2}});
    fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", 10}, {"ATIVA", 1}});
    fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", 11}, {"ATIVA", 0}});
    EXPECT_EQ(U_TARVO::EmpresaMatriz(2), 1) << "a branch";
    EXPECT_EQ(U_TARVO::EmpresaMatriz(1), 1) << "a head company";
    EXPECT_EQ(U_TARVO::EmpresaMatriz(9), 0) << "not registered";
    EXPECT_EQ(U_TARVO::EntidadeAtiva(10), 1);
    // An inactive entity and an unknown one give the same 0, so a caller cannot tell them apart by
    // this answer.
    EXPECT_EQ(U_TARVO::EntidadeAtiva(11), 0);
    EXPECT_EQ(U_TARVO::EntidadeAtiva(99), 0);
}

// Two sessions on one database file, the routines running on the first.
TEST(ClausulaIn, KeysWrittenOnOneConnectionAreNotSeenByAnother) {
    // Declared before both databases, the folder is destroyed after them, so they are gone before
    // their file is removed.
    QTemporaryDir dir;
    host::HostDatabase primeira(dir.filePath("tarvo.db"));
    host::HostDatabase segunda(dir.filePath("tarvo.db"));
    U_DataModule_Library::TDataModule_Library dados;
    dados.Database1.Attach(primeira.Connection());
    // The routines reach their connection through this global pointer, which is why
    // InsereClausulaIn takes no connection and writes to the first session.
    U_DataModule_Library::DataModule_Library = &dados;
    U_TARVO::InsereClausulaIn(1, 42);
    // The module is a local object, so the pointer is cleared before it goes out of scope.
    // Otherwise a later test would follow a dangling pointer.
    U_DataModule_Library::DataModule_Library = nullptr;
    const auto conta = [](db::Connection& c) {
        db::NativeStatement st(c, QStringLiteral(R"(SELECT COUNT(*) FROM "TARVO.CLAUSULA_IN" WHERE CHAVE = 1)"));
        // A query that yields no row gives -1, which cannot be mistaken for a count of 0.
        return st.Step() ? st.ColumnValue(0).AsInteger() : -1;
    };
    // This count proves that the row was written. Without it the 0 on the second session could
    // just mean that the insert did nothing.
    EXPECT_EQ(conta(primeira.Connection()), 1);
    EXPECT_EQ(conta(segunda.Connection()), 0);
}

TEST(NomeEstacao, TakesTheTerminalClientsNameOnlyWhenItCanBeOne) {
    testsupport::ScopedEnv cliente("ClientName", std::nullopt);
    // The fallback is worked out at run time in upper case, so the expected value fits whatever
    // machine runs the test.
    const QString computador = QSysInfo::machineHostName().toUpper();
    struct Case {
        const char* cliente;  // nullptr: not set
        QString esperado;
    };
    // The blanks around Console do not save it from being refused, yet " term " is taken with its
    // blanks kept. In the accented case the literal is split before 01 because a hex escape would
    // otherwise swallow those digits.
    const Case cases[] = {
        {"terminal01", QStringLiteral("TERMINAL01")},
        {"abc", computador},
        {nullptr, computador},
        {"  Console ", computador},
        {"MS Sans Serif", computador},
        {"termi?nal", computador},
        {"estação\xC3\xBF" "01", computador},
        {" term ", QStringLiteral(" TERM ")},
    };
    for (const Case& c : cases) {
        cliente.Set(c.cliente ? std::optional<QByteArray>(c.cliente) : std::nullopt);
        EXPECT_EQ(U_TARVO::NomeEstacao(), c.esperado) << (c.cliente ? c.cliente : "<unset>");
    }
}

TEST(Rotinas, JustificaTextoDoublesBlanksLeftToRight) {
    struct Case {
        const char* texto;
        int largura;
        const char* esperado;
    };
    // "A B C" needs 3 more blanks to reach 8: the first gap gets one and the second two, giving
    // gaps of 2 and 3. "UM DOIS" has a single gap, which takes all 3 and grows to 4. A text
    // without a gap stays short, a longer one is cut to the width, and width 0 gives an empty
    // text.
    const Case cases[] = {
        {"A B C", 8, "A  B   C"},
        {"ABCDEFGH", 5, "ABCDE"},
        {"ABC", 6, "ABC"},
        {"A B", 3, "A B"},
        {"UM DOIS", 10, "UM    DOIS"},
        {"A B", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rotinas::JustificaTexto(c.texto, c.largura), c.esperado) << c.texto << " to " << c.largura;
}

TEST(Rotinas, VersaoWindowsIsEmptyOffWindows) { EXPECT_EQ(Rotinas::VersaoWindows(), ""); }

// The field sits on a page of an inner page control, itself on a hidden page of
// the outer one: both pages turn, the outer first, and the field takes the focus.
TEST(FocaCampo, ActivatesTheNestedPagesOuterFirstAndFocusesTheField) {
    ui::Form form;
    // The field is on the second page of both page controls, so neither can show it without
    // turning a page.
    const std::vector<ui::ComponentDescription> tela = {
        {.name = "pcExterno", .kind = ui::Kind::PageControl, .stretch = true},
        {.name = "tsGeral", .kind = ui::Kind::TabSheet, .parent = "pcExterno", .caption = "Geral"},
        {.name = "edNome", .kind = ui::Kind::Edit, .parent = "tsGeral", .caption = "Nome"},
        {.name = "tsCompra", .kind = ui::Kind::TabSheet, .parent = "pcExterno", .caption = "Compra"},
        {.name = "pcInterno", .kind = ui::Kind::PageControl, .parent = "tsCompra", .stretch = true},
        {.name = "tsItens", .kind = ui::Kind::TabSheet, .parent = "pcInterno", .caption = "Itens"},
        {.name = "tsEntrega", .kind = ui::Kind::TabSheet, .parent = "pcInterno", .caption = "Entrega"},
        {.name = "edLocal", .kind = ui::Kind::Edit, .parent = "tsEntrega", .caption = "Local"},
    };
    ui::FormBuilder(form).Build(tela);
    form.Show();
    auto* externo = form.Find<ui::PageControl>("pcExterno");
    auto* interno = form.Find<ui::PageControl>("pcInterno");
    auto* campo = form.Find<ui::Edit>("edLocal");
    ASSERT_TRUE(externo && interno && campo);
    // If the outer control already stood on tsCompra, no outer page change would be recorded and
    // the order below would prove nothing.
    ASSERT_EQ(externo->ActivePage()->objectName(), "tsGeral");
    QStringList ativadas;
    // The handlers are set after the form is built and shown, so page changes from that phase stay
    // out of the list. Both append to one shared list, which is what makes their relative order
    // visible.
    for (ui::PageControl* pc : {externo, interno})
        pc->OnChange = [&ativadas, pc](QObject*) { ativadas << pc->ActivePage()->objectName(); };

    U_TARVO::FocaCampo(campo);
    // The exact comparison also requires that each page control reports its change once.
    EXPECT_EQ(ativadas, (QStringList{"tsCompra", "tsEntrega"}));
    EXPECT_EQ(form.ActiveControl(), campo);
}

}  // namespace
