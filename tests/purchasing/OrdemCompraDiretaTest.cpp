// The direct purchase-order list on a database made as tarvo-host makes it (the
// demo orders of company 27, one in each state): the list built as the export
// sales order builds it, what a new order starts with and how it is numbered,
// the checks before every post, which orders it lists, which it lets the user
// mark, and the key lists it hands to the sending.
#include <QDateTime>

#include "framework_xe/U_TARVO7.h"
#include "platform/sys/Abort.h"
#include "platform/ui/FormDriver.h"
#include "purchasing/U_OrdemCompraDireta.h"
#include "purchasing/U_OrdemCompraDiretaEnviar.h"
#include "tests/purchasing/OrdemCompraFixture.h"

namespace {

using U_Global_Library::Global_Library;
using U_OrdemCompraDireta::TF_OrdemCompraDireta;

// Decodes the literals as UTF-8, which the accented messages need: read as Latin-1, each accented
// letter would become two characters and the comparison with the dialog's text would fail.
QString U(const char* s) { return QString::fromUtf8(s); }

// Expected both when an order is marked and when the list's current order is sent, so the two
// paths must keep the same wording.
const char* const kSemItens =
    "OPERAÇÃO NÃO PERMITIDA! É obrigatório informar o(s) Iten(s) da Ordem de Compra. Por favor verifique.";
const char* const kSemPrevisao =
    "OPERAÇÃO NÃO PERMITIDA! É obrigatório preencher a Previsão de Entrega da Ordem de Compra. Por favor verifique.";

using OrdemCompraDireta = OrdemCompraFixture;

// The export sales order's whole command: a new order entered in the record
// form, saved on the library connection and read back on "Data_Base".
TEST_F(OrdemCompraDireta, TheSalesOrdersNewCommandSavesANumberedPendingOrderAndFreesTheLibraryWithTheList) {
    // An idOrdemVenda of 0 stands for an order without a sales order; the company passed to Abre
    // is then 0 too, yet the saved order is still expected under company 27.
    struct Caso {
        const char* origem;
        double idOrdemVenda;
        const char* descricao;
    };
    for (const Caso& c : {Caso{"C", 0, "Cadastro"}, Caso{"O", 2701, "Ordem Venda"}}) {
        SCOPED_TRACE(c.origem);
        // Read before the order is entered, because it is the key the saved row is looked up by
        // once the list and its fields are gone.
        const double numero = ProximoNumero();
        Abre(futuro, c.origem, c.idOrdemVenda, c.idOrdemVenda ? 27 : 0);
        ASSERT_NE(Global_Library, nullptr);
        EXPECT_EQ(Global_Library->parent(), lista) << "the list owns the library form it made";
        // The handler has to be queued before NovoRegistro, which opens the record form and comes
        // back after it closes. The checks on the defaults therefore run inside the handler, while
        // the new record is still being edited.
        dialogs.ExpectModal("F_OrdemCompraDiretaDetalhe", [&](ui::Form& f) {
            EXPECT_EQ(Campo("SITUACAO_COMPRA").AsString(), "Pendente");
            EXPECT_EQ(Campo("ORIGEM_DESCRICAO").AsString(), c.descricao);
            EXPECT_EQ(Campo("DESCRICAO_MOEDA_CIFRA").AsString(), "(R$) REAL");
            EXPECT_EQ(Campo("DESCRICAO_CATEGORIA").AsString(), "MATERIAL DE CONSUMO");
            EXPECT_EQ(Campo("LOCAL_ENTREGA").AsString(), "ALMOXARIFADO CENTRAL");
            EXPECT_EQ(Campo("DESCRICAO_EMPRESA").AsString(), "27 - Ventana Alimentos S/A");
            // What the record form's save asks of an order of this category.
            Campo("PREVISAO_ENTREGA").SetValue(Campo("DATA_EMISSAO").Value());
            Campo("OBSERVACAO").SetAsString("Compra para o embarque");
            ui::FormDriver(f).Click("B_Grava");
        });
        // The list is freed on purpose before the row is read. The library connection goes with
        // it, so the query below runs on dataBase, which also shows that the save reached the
        // database and not just the form's own connection.
        lista->F_OrdemCompraDiretaDetalhe->NovoRegistro(*lista->MainTable);
        lista->Free();
        lista = nullptr;
        EXPECT_EQ(Global_Library, nullptr) << "freed with the list";

        db::Query q(dataBase);
        q.SQL().Add("SELECT ANO_ORDEM_COMPRA, SEQUENCIAL_ORDEM_COMPRA, NUMERO_ORDEM, SITUACAO_COMPRA, ORIGEM, ID_ORDEM_VENDA,"
                    " CODIGO_EMPRESA, CODIGO_INDICE, ID_CATEGORIA_COMPRA_DIRETA, SEQUENCIAL_LOCAL_ENTREGA, USUARIO_CRIACAO,"
                    " TO_CHAR(DATA_EMISSAO, 'DD/MM/YYYY HH24:MI') EMISSAO, WORKFLOW, ENVIADA, TIPO_FRETE"
                    " FROM TARVO_MAT.V_ORDEM_COMPRA_DIRETA WHERE NUMERO_ORDEM_COMPRA = :N");
        q.ParamByName("N").SetValue(numero);
        q.Open();
        ASSERT_FALSE(q.IsEmpty()) << "numbered from the sequence";
        QStringList linha;
        for (int i = 0; i < q.FieldCount(); ++i) linha << q.Fields(i).AsString();
        // The first arg fills both places of %1, the second fills %2 and %3 together. The sales
        // order's pass expects "O|2701" in the middle, the other "C|" and an empty field, since an
        // order without a sales order stores null there. The issue date is expected at midnight.
        EXPECT_EQ(linha.join('|'), QStringLiteral("2031|%1|2031/%1|Pendente|%2|%3|27|1601|2|1|DEMO|10/03/2031 00:00|0|0|C")
                                       .arg(numero)
                                       .arg(QString::fromLatin1(c.origem), c.idOrdemVenda ? QStringLiteral("2701") : QString()));
    }
}

// The number shown on Append is provisional. Post finds it taken and draws again, here twice:
// proximo and proximo + 1 are held by the two orders made below, so the order is saved as proximo
// + 2.
TEST_F(OrdemCompraDireta, ANumberAnotherOrderHoldsIsDrawnAgainUntilFree) {
    Abre(futuro);
    const double proximo = ProximoNumero();
    Ordem(2031, proximo, 27, futuro.date());
    Ordem(2031, proximo + 1, 27, futuro.date());
    Ordens().Append();
    // Already taken at this point and still shown, because the clash is looked for when posting
    // and not when the number is first drawn.
    EXPECT_EQ(Campo("NUMERO_ORDEM_COMPRA").AsFloat(), proximo);
    Ordens().Post();
    EXPECT_EQ(Campo("NUMERO_ORDEM_COMPRA").AsFloat(), proximo + 2);
    // The sequence field and the formatted number must follow the redraw; left at the first draw
    // they would name another supplier's or buyer's order.
    EXPECT_EQ(Campo("SEQUENCIAL_ORDEM_COMPRA").AsFloat(), proximo + 2);
    EXPECT_EQ(Campo("NUMERO_ORDEM").AsString(), QStringLiteral("2031/%1").arg(proximo + 2));
}

TEST_F(OrdemCompraDireta, EveryPostChecksCategoryDatesAndPlaceUnlessReleasedToApproval) {
    struct Caso {
        const char* nome;
        // Changes the order just appended. The fixture comes in as a parameter because the table
        // of cases is built before the list is opened, when there is no record to touch yet.
        std::function<void(OrdemCompraDireta&)> muda;
        const char* recusa;  // nullptr: posted
        double prazo = -1;   // -1: not checked
    };
    const QDate hoje = futuro.date();
    const auto data = [](const QDate& d) { return db::Value(QDateTime(d, QTime(0, 0))); };
    const Caso casos[] = {
        {"released to approval, nothing checked",
         [](OrdemCompraDireta& t) {
             // Each of the three faults below is refused in a case of its own further down, so
             // this post goes through because of WORKFLOW = 1 alone.
             t.Campo("WORKFLOW").SetAsFloat(1);
             t.Campo("ID_CATEGORIA_COMPRA_DIRETA").Clear();
             t.Campo("DATA_EMISSAO").Clear();
             t.Campo("SEQUENCIAL_LOCAL_ENTREGA").SetAsFloat(99);
         },
         nullptr},
        {"no category", [](OrdemCompraDireta& t) { t.Campo("ID_CATEGORIA_COMPRA_DIRETA").Clear(); },
         "ATENÇÃO! É obrigatório informar a Categoria da Compra Direta. Por favor verifique."},
        {"no issue date", [](OrdemCompraDireta& t) { t.Campo("DATA_EMISSAO").Clear(); },
         "ATENÇÃO! Data de Emissão precisa estar preenchida. Por favor verifique."},
        {"forecast on the issue date", [&](OrdemCompraDireta& t) { t.Campo("PREVISAO_ENTREGA").SetValue(data(hoje)); },
         nullptr, 0},
        {"forecast a day before the issue", [&](OrdemCompraDireta& t) {
             // One day below the limit; the case above it, with both dates equal, is the lowest
             // forecast accepted.
             t.Campo("PREVISAO_ENTREGA").SetValue(data(hoje.addDays(-1)));
         },
         "ATENÇÃO! Data de Previsão de Entrega precisa ser maior ou igual a Data de Emissão. Por favor verifique."},
        {"forecast in the past",
         [&](OrdemCompraDireta& t) {
             // The lead time is counted between today and the forecast and has no sign: a forecast
             // 33 days ago gives 33, not -33, and not the 7 days that separate it from the issue
             // date.
             t.Campo("DATA_EMISSAO").SetValue(data(hoje.addDays(-40)));
             t.Campo("PREVISAO_ENTREGA").SetValue(data(hoje.addDays(-33)));
         },
         nullptr, 33},
        {"place 0 is not looked up", [](OrdemCompraDireta& t) { t.Campo("SEQUENCIAL_LOCAL_ENTREGA").SetAsFloat(0); },
         nullptr},
        {"unknown place", [](OrdemCompraDireta& t) { t.Campo("SEQUENCIAL_LOCAL_ENTREGA").SetAsFloat(99); },
         "ATENÇÃO! Local de Entrega não localizado. Por favor verifique."},
    };
    // One list serves all the cases, so each must leave it ready for the next Append.
    Abre(futuro);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Ordens().Append();
        c.muda(*this);
        if (c.recusa) {
            dialogs.ExpectMessage(U(c.recusa));
            // The message alone is not enough: Post must also throw, and the record must stay in
            // Insert so that the user can correct it and try again.
            EXPECT_THROW(Ordens().Post(), Abort);
            EXPECT_EQ(Ordens().State(), db::DataSetState::Insert);
            // Among the refused cases, 99 marks the unknown place. The failed lookup must also
            // empty the description, or the name of the default place would stay beside a code it
            // does not belong to.
            if (Campo("SEQUENCIAL_LOCAL_ENTREGA").AsFloat() == 99) {
                EXPECT_TRUE(Campo("LOCAL_ENTREGA").IsNull());
            }
            // Drops the refused record, so that the next case starts from a new order with its
            // defaults and not from this one's faults.
            Ordens().Cancel();
        } else {
            Ordens().Post();
            if (c.prazo >= 0) {
                EXPECT_EQ(Campo("PRAZO_ENTREGA").AsFloat(), c.prazo);
            }
        }
    }
}

TEST_F(OrdemCompraDireta, ListsTheSalesOrdersOrdersAnywhereOrTheCompanysOrdersOfThePeriodNewestFirst) {
    // Each of these three orders differs from the listed ones in one respect. The first two must
    // be missing from the list; the third must be in it, because the period goes by the issue date
    // and not by the year in the number.
    Ordem(2026, 10390, 27, QDate(2026, 10, 1));   // before the period
    Ordem(2026, 10391, 1, QDate(2026, 12, 10));   // another company
    Ordem(2025, 10392, 27, QDate(2026, 12, 11));  // an earlier year's number
    Abre(demo);
    // Sorted by year and then by number, both descending: 10392 is higher than 10307 but belongs
    // to 2025, so it comes last.
    EXPECT_EQ(Numeros(), QList<int>({11001, 10701, 10307, 10306, 10305, 10304, 10303, 10302, 10301, 10392}));
    lista->Free();

    // Company 1 and a period without them: the sales order's orders all the same.
    Abre(futuro, "O", 2701, 1);
    // The same three orders appear in the company's list above; opened from sales order 2701,
    // neither the company nor the period narrows them.
    EXPECT_EQ(Numeros(), QList<int>({10306, 10304, 10302}));
}

// Eligibility is tried row by row through Marca, which answers whether the mark was accepted.
// 10306 and 10307 pass the test of the situation and fail on the items and on the forecast.
TEST_F(OrdemCompraDireta, OnlyApprovedOrdersWithForecastAndItemsCanBeMarked) {
    Abre(demo);
    const struct {
        int numero;
        const char* recusa;
    } casos[] = {
        {10301, kSemItens},  // pending, no forecast, no items: the last failing test speaks
        {10302, "OPERAÇÃO NÃO PERMITIDA! Não é permitido selecionar uma Ordem de Compra com a situação "
                "Liberado Aprovação. Por favor verifique!"},
        {10305, "OPERAÇÃO NÃO PERMITIDA! Não é permitido selecionar uma Ordem de Compra com a situação "
                "Reprovado. Por favor verifique!"},
        {10306, kSemItens},
        {10307, kSemPrevisao},
        {10303, nullptr},
        {10304, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        if (c.recusa) dialogs.ExpectMessage(U(c.recusa));
        EXPECT_EQ(Marca(c.numero), c.recusa == nullptr);
        // A mark, accepted or refused, must not leave the row in edit, or moving to another order
        // would carry a pending change along.
        EXPECT_EQ(Ordens().State(), db::DataSetState::Browse);
    }
    // In the list's order, newest first, not in the order they were marked.
    EXPECT_EQ(Marcadas(), QList<int>({10304, 10303}));
}

TEST_F(OrdemCompraDireta, SelectAllAndInvertTouchOnlyEligibleRowsTheGridShowsAndKeepTheCurrentRow) {
    Abre(demo);
    // Starts on a rejected order, which cannot be marked itself, to show that the walk over the
    // rows skips it and then returns to it.
    Ordens().Locate("NUMERO_ORDEM_COMPRA", 10305);
    lista->b_SelecionarTodos->Click();
    EXPECT_EQ(Marcadas(), QList<int>({10304, 10303}));
    EXPECT_EQ(Campo("NUMERO_ORDEM_COMPRA").AsInteger(), 10305);

    // 10303 is still shown under this filter, 10304 is not. Inverting then clears 10303 and passes
    // over 10304, which keeps the mark from the step before.
    lista->cxGridPrincipalDBTV->Filter().SetValues("SITUACAO_COMPRA", {"Aprovado", "Pendente"});
    lista->b_InverterSelecao->Click();
    EXPECT_EQ(Marcadas(), QList<int>({10304})) << "10303 flipped; the hidden 10304 kept its mark";
    // Unmarking all obeys the filter as well, so the hidden mark survives it.
    lista->b_DesmarcarTodos->Click();
    EXPECT_EQ(Marcadas(), QList<int>({10304}));
    EXPECT_EQ(Campo("NUMERO_ORDEM_COMPRA").AsInteger(), 10305);
}

TEST_F(OrdemCompraDireta, SendingHandsOverExactlyTheMarkedOrdersTheGridShows) {
    Abre(demo);
    // A valid current row, to show that sending goes by the marks and does not fall back on the
    // row under the cursor.
    Ordens().Locate("NUMERO_ORDEM_COMPRA", 10303);
    dialogs.ExpectMessage(
        U("OPERAÇÃO NÃO PERMITIDA! É obrigatório é necessário Selecionar uma Ordem de Compra. Por favor verifique."));
    lista->btnEnviarOrdemCompra->Click();  // nothing marked, though the current row is valid

    lista->SelecionaTodos(1);
    // With valid orders marked, the current row is checked too although it is not marked itself:
    // standing on 10307 or 10306 is enough to refuse the whole sending.
    for (const auto& [atual, recusa] : {std::pair{10307, kSemPrevisao}, {10306, kSemItens}}) {
        Ordens().Locate("NUMERO_ORDEM_COMPRA", atual);
        dialogs.ExpectMessage(U(recusa));
        lista->btnEnviarOrdemCompra->Click();
    }
    EXPECT_TRUE(Chave(20).isEmpty()) << "a refusal hands nothing over";

    Ordens().Locate("NUMERO_ORDEM_COMPRA", 10303);
    // The sending dialog opens on the hand-over with its supplier grid open.
    const auto envio = [this] {
        // Queued anew for each click, since one expectation answers one dialog.
        dialogs.ExpectModal("F_OrdemCompraDiretaEnviar", [](ui::Form& f) {
            EXPECT_TRUE(static_cast<U_OrdemCompraDiretaEnviar::TF_OrdemCompraDiretaEnviar&>(f).Q_FornecedorGrid.Active());
            f.Close();
        });
    };
    envio();
    lista->btnEnviarOrdemCompra->Click();
    // Key 20 holds the numbers and key 21 the years, one entry in each per order and in the same
    // sequence.
    EXPECT_EQ(Chave(20), QList<int>({10304, 10303}));
    EXPECT_EQ(Chave(21), QList<int>({2026, 2026}));

    lista->cxGridPrincipalDBTV->Filter().SetValues("SITUACAO_COMPRA", {"Aprovado"});
    envio();
    lista->btnEnviarOrdemCompra->Click();
    // One entry, not three: the second hand-over replaces the first instead of adding to it. The
    // mark on 10304 is still set and merely hidden.
    EXPECT_EQ(Chave(20), QList<int>({10303})) << "a marked order the filter hides is not handed over";
    EXPECT_EQ(Chave(21), QList<int>({2026}));
}

TEST_F(OrdemCompraDireta, DeletingAsksAndRemovesTheOrderWithoutChecksOfItsOwn) {
    Abre(demo);
    Ordens().Locate("NUMERO_ORDEM_COMPRA", 10305);
    dialogs.ExpectMessage("Deseja excluir registro?").Answer(ui::mrYes);
    lista->F_OrdemCompraDiretaDetalhe->ExcluiRegistro(*lista->MainTable, true, 0);
    // Looked up in the database as well as in the list, since a row gone from the list alone would
    // not prove the delete was saved.
    EXPECT_FALSE(U_OrdemCompraDireta::ExisteOrdemCompra(2026, 10305));
    EXPECT_FALSE(Numeros().contains(10305));
}

}  // namespace
