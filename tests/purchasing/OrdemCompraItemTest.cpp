// The purchase-order item record and its financial distribution, on the demo
// database: material 11101 that DEMO may buy directly, commitments and cost
// objects 11101 and 11102, sharing table 1101 (60/40) and company 27's approval
// set 11001. Each test enters a pending order of its own.
#include "framework_xe/C_PesquisaGlobalXE.h"
#include "platform/sys/Abort.h"
#include "platform/ui/FormDriver.h"
#include "purchasing/U_OrdemCompraDiretaDetalheItem.h"
#include "tests/purchasing/OrdemCompraDetalheFixture.h"

namespace {

using U_OrdemCompraDiretaDetalheItem::CalculaItem;
using U_OrdemCompraDiretaDetalheItem::TF_OrdemCompraDiretaDetalheItem;
using U_OrdemCompraDiretaDetalheItemDistribuicao::TF_OrdemCompraDiretaDetalheItemDistribuicao;
using Item = TF_OrdemCompraDiretaDetalheItem;
using Linha = TF_OrdemCompraDiretaDetalheItemDistribuicao;

// Decodes literals as UTF-8, so the accented messages and column titles match what the forms
// produce. The tests read codes such as "A" or "P" with fromLatin1 instead, which is enough for
// ASCII.
QString U(const char* s) { return QString::fromUtf8(s); }

// The type decides how the typed IPI is read. With "P", 3 x 12.50 = 37.50 at 10 gives 3.75; with
// "V" the 3.75 is the amount and 3.75 / 37.50 gives back 10. The total is 37.50 + 2.00 - 1.50 =
// 38.00, so IPI is worked out beside it and not added in.
TEST(CalculaItem, IpiAndTotalFollowTheTypedAmountsRoundedToCents) {
    // A row holds the inputs first and the expected results last. The zero-quantity row has no
    // subtotal to divide by, so its percentage is 0 while the typed value stays. The last row
    // shows that a total is not held at zero when the discount exceeds the subtotal.
    struct Caso {
        const char* nome;
        double quantidade, unitario, ipi;
        const char* tipo;
        double acrescimo, desconto;
        double percentual, valorIpi, total;
    } casos[] = {
        {"percentage", 3, 12.50, 10, "P", 2.00, 1.50, 10, 3.75, 38.00},
        {"value", 3, 12.50, 3.75, "V", 2.00, 1.50, 10.00, 3.75, 38.00},
        {"2.49975 up to 2.50", 1, 33.33, 7.5, "P", 0, 0, 7.5, 2.50, 33.33},
        {"a value over nothing has no percentage", 0, 12.50, 3.75, "V", 0, 0, 0, 3.75, 0},
        {"a discount above the subtotal", 1, 1.005, 0, "P", 0, 2, 0, 0, -0.99},
    };
    for (const Caso& c : casos) {
        // The inputs are named one by one because several neighbouring ones are doubles, and
        // swapped values would compile without complaint.
        const auto r = CalculaItem({.quantidade = c.quantidade,
                                    .valorUnitario = c.unitario,
                                    .ipi = c.ipi,
                                    .acrescimo = c.acrescimo,
                                    .desconto = c.desconto,
                                    .tipoIpi = QString::fromLatin1(c.tipo)});
        EXPECT_DOUBLE_EQ(r.percentualIpi, c.percentual) << c.nome;
        EXPECT_DOUBLE_EQ(r.valorIpi, c.valorIpi) << c.nome;
        EXPECT_DOUBLE_EQ(r.valorTotal, c.total) << c.nome;
    }
}

// These two helpers make amounts comparable that come out of binary arithmetic: CentavosPar rounds
// a difference to cents, and TextoCurto turns a total into its shortest text, so 60.0 + 40.0 and
// 100 read the same.
TEST(CalculaItem, FreeAmountsCompareHalvesToEvenAndTotalsAsShortTexts) {
    using namespace U_OrdemCompraDiretaDetalheItem;
    EXPECT_DOUBLE_EQ(CentavosPar(45.00 - 40.00), 5.00);
    // In binary, 45.01 - 40.00 falls slightly below 5.01. Rounded to cents it is 5.01 again and
    // still exceeds 5.00, so a one-cent excess is not lost.
    EXPECT_GT(CentavosPar(45.01 - 40.00), CentavosPar(5.00));
    // 0.125 is exact in binary, so this is a true tie and shows the half going to the even cent,
    // 0.12. Rounding halves up would give 0.13.
    EXPECT_DOUBLE_EQ(CentavosPar(0.125), 0.12);
    EXPECT_EQ(TextoCurto(150.50), QStringLiteral("150.5"));
    EXPECT_NE(TextoCurto(99.99), TextoCurto(100));
    EXPECT_EQ(TextoCurto(60.0 + 40.0), TextoCurto(100));
}

// Writes orders, items and lines straight to the tables, then drives the real forms over them. A
// test first stores its order with NovaOrdem, adds an item with ItemGuardado if it needs one, and
// works inside a NoItem script; Linhas and Le read back what was stored once the form has closed,
// or while it is still open.
class OrdemCompraItem : public OrdemCompraDetalhe {
public:
    // Adds the two categories whose application is "E" and "A". Category 2, also used by the
    // tests, is not inserted here. The base set-up goes first, since the insert needs its
    // database.
    void SetUp() override {
        OrdemCompraDetalhe::SetUp();
        Executa(QStringLiteral(R"(INSERT INTO "TARVO_MAT.CATEGORIA_COMPRA_DIRETA" (ID_CATEGORIA_COMPRA_DIRETA, CODIGO,
            DESCRICAO, APLICACAO, SOLICITA_JUSTIFICATIVA) VALUES (1101, 'ALM', 'ALMOXARIFADO', 'E', 0),
            (1103, 'MIX', 'ESTOQUE OU CONSUMO', 'A', 0))"));
    }
    // A pending order of company 27 in the demo's week, of a category (its
    // application: 1101 "E", 2 "C", 1103 "A").
    void NovaOrdem(int numero, int categoria) {
        // The first arg() replaces all the %1 markers, so the number also serves as the sequence
        // and as the text after "2026/". WORKFLOW and ENVIADA at 0 leave the order pending, and
        // ORIGEM 'C' is the origin that Abre gives the list by default.
        Executa(QStringLiteral(R"(INSERT INTO "TARVO_MAT.ORDEM_COMPRA" (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,
            SEQUENCIAL_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, ID_CATEGORIA_COMPRA_DIRETA,
            CODIGO_INDICE, DATA_EMISSAO, DATA_CRIACAO, USUARIO_CRIACAO, PREVISAO_ENTREGA, SEQUENCIAL_LOCAL_ENTREGA,
            TIPO_FRETE, FRETE, DESCONTO, TIPO_DESCONTO, DESCONTO2, ACRESCIMOS, TIPO_ACRESCIMO, IPI, VALOR_TOTAL,
            DIRETA, WORKFLOW, ENVIADA, ORIGEM) VALUES (2026, %1, %1, '2026/%1', 27, 11001, %2, 1601, 46366, 46366,
            'DEMO', 46402, 1, 'C', 0, 0, 'P', 0, 0, 'P', 0, 0, 1, 0, 0, 'C'))")
                    .arg(numero)
                    .arg(categoria));
    }
    // A stored item of 100.00 of material 11101 and its lines (cost object and
    // commitment 11101, then 11102, ...).
    void ItemGuardado(int id, int numero, const char* aplicacao, const std::vector<double>& linhas = {}) {
        // Quantity 4 at 25 with no IPI gives the stored total of 100, the figure that the
        // distribution tests measure their lines against.
        Executa(QStringLiteral(R"(INSERT INTO "TARVO_MAT.ITEM_COMPRA" (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA,
            NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, TIPO_APLICACAO, TIPO_IPI,
            PERCENTUAL_IPI, VALOR_IPI) VALUES (%1, 2026, %2, 11101, 4, 25, 100, '%3', 'P', 0, 0))")
                    .arg(id)
                    .arg(numero)
                    .arg(QString::fromLatin1(aplicacao)));
        // Line ids are the item's id times ten plus the position, so item 111120 gets 1111200 and
        // 1111201. Cost object and commitment share one code, 11101 + n. A new test needs item ids
        // whose line ids do not collide, and codes that exist for the lines it asks for.
        int n = 0;
        for (double valor : linhas) {
            Executa(QStringLiteral(R"(INSERT INTO "TARVO_MAT.ITEM_COMPRA_CUSTO" (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA,
                CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR) VALUES (%1, %2, %3, %3, %4))")
                        .arg(id * 10 + n)
                        .arg(id)
                        .arg(11101 + n)
                        .arg(valor));
            ++n;
        }
    }
    // Opens the order's item form on a new item (id 0) or a stored one and runs
    // the script on it; the script closes the form.
    void NoItem(int numero, int id, const std::function<void(Item&)>& script) {
        // The item form opens from within the order's detail form. Its script has to be queued
        // before the click, because the click opens the modal form and returns after the script
        // has closed it.
        Edita(numero, [&](Detalhe& d) {
            // The cast is unchecked, so the form name given here and the type Item must go on
            // meaning the same form.
            dialogs.ExpectModal("F_OrdemCompraDiretaDetalheItem", [&](ui::Form& f) { script(static_cast<Item&>(f)); });
            if (id == 0) {
                d.B_Adiciona->Click();
            } else {
                // B_Altera works on the current row, so the item has to be located first. A failed
                // ASSERT leaves this lambda alone, not the whole test.
                ASSERT_TRUE(d.Q_ItemCompra->Locate("ID_ITEM_COMPRA", id));
                d.B_Altera->Click();
            }
        });
    }
    // Closes the item form with "&Sair", refusing the save question.
    void Sai(Item& it) {
        // The answer is queued before the click, since the question is asked while B_Sair is being
        // handled. Anything the form checks or deletes ahead of the question still happens,
        // although the save is refused.
        dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(ui::mrNo);
        ui::FormDriver(it).Click("B_Sair");
    }
    // The detail form owns this dataset and the item form edits its current row, so setting a
    // field here stands in for typing it. It does not run the edit's exit handler; a script calls
    // that itself.
    db::Query& Itens() { return *lista->F_OrdemCompraDiretaDetalhe->Q_ItemCompra; }
    // Gives the stored lines in id order as one text, with "|" between columns and ";" between
    // rows. A null column is empty between its bars, and an item without lines gives an empty
    // text.
    QString Linhas(int id) {
        return Le(QStringLiteral("SELECT CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR FROM TARVO_MAT.ITEM_COMPRA_CUSTO "
                                 "WHERE ID_ITEM_COMPRA = %1 ORDER BY ID_ITEM_COMPRA_CUSTO")
                      .arg(id));
    }
};

// The order's application decides the item's, and whether it has a distribution.
TEST_F(OrdemCompraItem, TheOrdersApplicationFixesOrFreesTheItems) {
    // An order of application "E" fixes the item to "E" with no distribution, and category 2 fixes
    // it to "A" with one. Category 1103 starts the item at "A" but leaves the choice open.
    struct Caso {
        int categoria;
        const char* aplicacao;
        bool livre, distribuicao;
    } casos[] = {{1101, "E", false, false}, {2, "A", false, true}, {1103, "A", true, true}};
    // The counter starts one below the first order, goes up once per case, and is reset before the
    // second loop so that both loops pair a case with the same order, 11101 to 11103.
    int numero = 11100;
    for (const Caso& c : casos) NovaOrdem(++numero, c.categoria);
    numero = 11100;
    for (const Caso& c : casos) {
        ++numero;
        NoItem(numero, 0, [&](Item& it) {
            EXPECT_EQ(Itens().FieldByName("TIPO_APLICACAO").AsString(), QString::fromLatin1(c.aplicacao))
                << c.categoria;
            EXPECT_EQ(it.rgAplicacao->Enabled(), c.livre) << c.categoria;
            // isVisibleTo asks whether the group would show if the form did, so the check depends
            // on the group's own state. The next one makes sure that the line form exists just
            // when the group is offered.
            EXPECT_EQ(it.gbDistribuicao->isVisibleTo(&it), c.distribuicao) << c.categoria;
            EXPECT_EQ(it.F_OrdemCompraDiretaDetalheItemDistribuicao != nullptr, c.distribuicao) << c.categoria;
            Sai(it);
        });
    }
}

// Leaving an amount recomputes the item; a locked order keeps what it has.
TEST_F(OrdemCompraItem, AmountsAreRecomputedOnlyWhileTheOrderMayChange) {
    NovaOrdem(11111, 2);
    NoItem(11111, 0, [&](Item& it) {
        for (const auto& [campo, valor] : std::vector<std::pair<const char*, double>>{
                 {"QUANTIDADE", 3}, {"VALOR_UNITARIO", 12.50}, {"IPI", 10}, {"ACRESCIMO_VALOR", 2}, {"DESCONTO_VALOR", 1.5}})
            Itens().FieldByName(campo).SetAsFloat(valor);
        // The fields were set in code, which recomputes nothing; leaving the discount edit is what
        // triggers the calculation. It gives 3 x 12.50 = 37.50, IPI 3.75 and a total of 38.00.
        it.edtDesconto->OnExit(&it);
        EXPECT_EQ(Itens().FieldByName("VALOR_IPI").AsFloat(), 3.75);
        EXPECT_EQ(Itens().FieldByName("VALOR_TOTAL").AsFloat(), 38.00);
        // With the type switched to "V" the IPI field is read as an amount, so 3.75 over 37.50 has
        // to come back as 10 per cent.
        Itens().FieldByName("TIPO_IPI").SetAsString("V");
        Itens().FieldByName("IPI").SetAsFloat(3.75);
        it.CalculaValores();
        EXPECT_EQ(Itens().FieldByName("PERCENTUAL_IPI").AsFloat(), 10.00);
        // With changes barred, a quantity of 4 would otherwise give a total of 50.50 and a
        // percentage of 7.5. Finding 38.00 and 10 still in place shows that the calculation left
        // the row alone.
        lista->F_OrdemCompraDiretaDetalhe->permiteAlteracao = false;
        Itens().FieldByName("QUANTIDADE").SetAsFloat(4);
        it.CalculaValores();
        EXPECT_EQ(Itens().FieldByName("VALOR_TOTAL").AsFloat(), 38.00) << "a locked order";
        EXPECT_EQ(Itens().FieldByName("PERCENTUAL_IPI").AsFloat(), 10.00);
        lista->F_OrdemCompraDiretaDetalhe->permiteAlteracao = true;
        // The item now totals 38.00 and has no lines, so the distribution check would keep the
        // form open. This flag turns the check off for tests that are about something else.
        it.vNaoValidarDistribuicao = true;
        Sai(it);
    });
}

// A direct-application item closes only when its lines sum to its total.
TEST_F(OrdemCompraItem, ADistributionShortOfTheTotalKeepsTheItemOpen) {
    NovaOrdem(11112, 2);
    // 60 + 39.99 is 99.99 against an item of 100.00, one cent short, which is the smallest
    // difference the check has to catch.
    ItemGuardado(111120, 11112, "A", {60, 39.99});
    NoItem(11112, 111120, [&](Item& it) {
        dialogs.ExpectMessage(U("Valor da distribuição divergente!\rValor do Item: 100,00 , Valor distribuido: 99,99"));
        ui::FormDriver(it).Click("B_Sair");
        EXPECT_TRUE(it.isVisible()) << "the form stays open";
        // Saving runs the same check as leaving, so the message is expected a second time and the
        // form must again stay open.
        dialogs.ExpectMessage(U("Valor da distribuição divergente!\rValor do Item: 100,00 , Valor distribuido: 99,99"));
        it.B_GravaClick(&it);
        EXPECT_TRUE(it.isVisible());
        // 1111201 is the second line, by the id rule of ItemGuardado. The correction goes by SQL
        // behind the open Q_Distrib, so the close that follows passes only if the check reads the
        // stored lines afresh.
        Executa("UPDATE \"TARVO_MAT.ITEM_COMPRA_CUSTO\" SET VALOR = 40 WHERE ID_ITEM_COMPRA_CUSTO = 1111201");
        Sai(it);
    });
}

// A stock item loses its lines on closing, committed before the save question:
// refusing to save the item keeps them deleted.
TEST_F(OrdemCompraItem, ClosingAnItemTurnedToStockDeletesItsLinesEvenUnsaved) {
    // Category 1103 is needed here because it leaves the application open; under a fixed one the
    // item could not be turned to stock on the form.
    NovaOrdem(11113, 1103);
    ItemGuardado(111130, 11113, "A", {60, 40});
    NoItem(11113, 111130, [&](Item& it) {
        ASSERT_TRUE(it.rgAplicacao->Enabled());
        EXPECT_EQ(it.Q_Distrib->RecordCount(), 2);
        Itens().FieldByName("TIPO_APLICACAO").SetAsString("E");
        // Setting the field alone changes nothing on screen. Leaving the radio group applies the
        // new application, which hides the group and destroys the line form, so its pointer must
        // be null from here on.
        it.rgAplicacao->OnExit(&it);
        EXPECT_FALSE(it.gbDistribuicao->isVisibleTo(&it));
        EXPECT_EQ(it.F_OrdemCompraDiretaDetalheItemDistribuicao, nullptr);
        Sai(it);
    });
    // The two reads differ on purpose: the lines are gone, while the item still has its stored
    // "A", because the deletion was committed and the change of application was refused.
    EXPECT_EQ(Linhas(111130), QString());
    EXPECT_EQ(Le("SELECT TIPO_APLICACAO FROM TARVO_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = 111130"), QStringLiteral("A"));
}

// The line may take what is still free, compared in cents.
TEST_F(OrdemCompraItem, ALineMayGrowByTheFreeAmountAndNotACentMore) {
    NovaOrdem(11114, 2);
    // The lines take 40 + 55 = 95 of the item's 100, so 5.00 is free and the line of 40 may go up
    // to 45.00.
    ItemGuardado(111140, 11114, "A", {40, 55});
    NoItem(11114, 111140, [&](Item& it) {
        // Loads the totals that the check on posting compares against. The script edits the
        // dataset directly, without opening the line dialog, so it brings them up to date itself.
        it.AtualizaTotalDistribuicao();
        db::Query& linhas = *it.Q_Distrib;
        ASSERT_TRUE(linhas.Locate("VALOR", 40));
        // The refused amount comes first and is cancelled, which puts the line back to 40. The
        // accepted one is thus measured from the same starting point: a growth of 5.01 fails and
        // one of 5.00 passes.
        for (const auto& [valor, aceita] : std::vector<std::pair<double, bool>>{{45.01, false}, {45.00, true}}) {
            linhas.Edit();
            linhas.FieldByName("VALOR").SetAsFloat(valor);
            if (aceita) {
                EXPECT_NO_THROW(linhas.Post()) << valor;
            } else {
                dialogs.ExpectMessage(U("Valor a ser distribuído foi ultrapassado !")).Caption(U(".:: Advertência ::."));
                EXPECT_THROW(linhas.Post(), Abort) << valor;
                linhas.Cancel();
            }
        }
        // Drops the accepted 45.00 too, so the lines are left as they were stored. They still add
        // up to 95, hence the flag set before leaving.
        linhas.CancelUpdates();
        it.vNaoValidarDistribuicao = true;
        Sai(it);
    });
}

// With approval rules on, a line's cost object needs a rule, and that rule must
// agree with the first saved line's (none saved: only its own rules count).
TEST_F(OrdemCompraItem, ALinesApprovalRuleMustExistAndAgreeWithTheFirstLines) {
    // Turns the approval rules on for company 27 and prepares three kinds of cost object: 11103
    // has two rules that differ from each other, 11104 has none, and 11105 has a single rule
    // unlike that of the demo's objects.
    Executa(R"(UPDATE "TARVO_MAT.PARAMETRO_MATERIAIS" SET ATIVAR_ALCADAS_COMPRAS = 1 WHERE CODIGO_EMPRESA = 27;
        INSERT INTO "TARVO_GER.OBJETO_CUSTO" (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (11103, 'MANUTENCAO', 1);
        INSERT INTO "TARVO_GER.OBJETO_CUSTO" (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (11104, 'FROTA', 1);
        INSERT INTO "TARVO_GER.OBJETO_CUSTO" (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (11105, 'DIRETORIA', 1);
        INSERT INTO "TARVO_GER.ALCADA_WF_CUSTO" (ID_ALCADA_WF_CUSTO, ID_ALCADA_WF, CODIGO_OBJETO_CUSTO, ALCADA_VALOR,
          NIVEL_1) VALUES (11131, 11001, 11103, 5000, 'GERENTE'), (11132, 11001, 11103, 9000, 'DIRETOR'),
          (11151, 11001, 11105, 20000, 'DIRETOR'))");
    // The refusals share this beginning. What follows tells them apart: the object alone when it
    // has no rule, or the object and "diverge da regra" when its rule disagrees.
    const QString inicio = U("Essa solicitação não pode ser incluída no processo de compras porque a Regra de Alçada "
                             "para o Objeto de Custo ");
    // With no saved line, 11103 is still refused, because its own two rules disagree. With a line
    // of 11101 saved, 11102 passes since its rule agrees with that line's, and 11105 does not.
    struct Caso {
        int ordem;
        std::vector<double> guardadas;  // saved lines (cost objects 11101, ...)
        int objeto;
        QString recusa;  // empty: the line passes
    } casos[] = {
        {11115, {}, 11101, {}},
        {11116, {}, 11103, inicio + U("11103 - MANUTENCAO diverge da regra dos ítens já incluídos!")},
        {11117, {}, 11104, inicio + U("11104 - FROTA")},
        {11118, {10}, 11102, {}},
        {11119, {10}, 11105, inicio + U("11105 - DIRETORIA diverge da regra dos ítens já incluídos!")},
    };
    for (const Caso& c : casos) {
        NovaOrdem(c.ordem, 2);
        ItemGuardado(c.ordem * 10, c.ordem, "A", c.guardadas);
    }
    for (const Caso& c : casos) {
        NoItem(c.ordem, c.ordem * 10, [&](Item& it) {
            // The line is posted without its dialog, so the script itself refreshes the totals and
            // names the company.
            it.AtualizaTotalDistribuicao();
            it.F_OrdemCompraDiretaDetalheItemDistribuicao->Empresa = 27;
            db::Query& linhas = *it.Q_Distrib;
            linhas.Append();
            // At least 90 of the 100 is free in these cases, so an amount of 5 cannot be what
            // stops the line, and a refusal has to come from the approval rules.
            linhas.FieldByName("VALOR").SetAsFloat(5);
            linhas.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(c.objeto);
            // The refusal quotes the object's description, which leaving the cost object edit
            // would normally fill in. Here it is read from the table and set by hand.
            linhas.FieldByName("DESCRICAO_OBJ").SetValue(
                Le(QStringLiteral("SELECT DESCRICAO FROM TARVO_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = %1").arg(c.objeto)));
            if (c.recusa.isEmpty()) {
                EXPECT_NO_THROW(linhas.Post()) << c.objeto;
                EXPECT_FALSE(it.vNaoValidarDistribuicao);
            } else {
                dialogs.ExpectMessage(c.recusa);
                EXPECT_THROW(linhas.Post(), Abort) << c.objeto;
                // A refusal raises this flag as a side effect, so that the user can leave the form
                // although the lines do not add up to the item. An accepted line leaves it down.
                EXPECT_TRUE(it.vNaoValidarDistribuicao) << "the form then closes without the distribution check";
                linhas.Cancel();
            }
            linhas.CancelUpdates();
            it.vNaoValidarDistribuicao = true;
            Sai(it);
        });
    }
}

// Under a unified chart the account decides the line's cost object.
TEST_F(OrdemCompraItem, TheAccountFillsAndLocksOrClearsTheLinesCostObject) {
    // Account 11102 loses its cost centre, so the two accounts give the two outcomes: 11101 brings
    // its one cost object and 11102 brings none.
    Executa(R"(UPDATE "TARVO.CONFIG_TARVO" SET PLANO_CONTAS_UNIFICADO = 1;
        UPDATE "TARVO_FIS.CONTA_CONTABIL" SET POSSUI_CENTRO_CUSTO = 0 WHERE CODIGO_CONTA_CONTABIL = 11102)");
    NovaOrdem(11120, 2);
    ItemGuardado(111200, 11120, "A");
    NoItem(11120, 111200, [&](Item& it) {
        Linha& l = *it.F_OrdemCompraDiretaDetalheItemDistribuicao;
        l.Empresa = 27;
        l.plano_contas_unificado = 1;
        db::Query& linhas = *it.Q_Distrib;
        linhas.Append();
        l.verifica_conta_contabil(11101);
        EXPECT_EQ(linhas.FieldByName("CODIGO_OBJETO_CUSTO").AsInteger(), 11101);
        EXPECT_EQ(linhas.FieldByName("DESCRICAO_OBJ").AsString(), QStringLiteral("PRODUCAO"));
        // The code can be changed by typing or through the search button, so a locked cost object
        // needs both of them closed.
        EXPECT_TRUE(l.dbObjCusto->ReadOnly());
        EXPECT_FALSE(l.dbObjCusto->SearchButton()->isEnabled());
        l.verifica_conta_contabil(11102);
        // The object filled in by the previous account has to go when the account changes, or the
        // line would keep a cost object that its new account does not have. The edit stays locked,
        // as there is nothing to choose.
        EXPECT_TRUE(linhas.FieldByName("CODIGO_OBJETO_CUSTO").IsNull()) << "an account without cost centre";
        EXPECT_TRUE(l.dbObjCusto->ReadOnly());
        linhas.FieldByName("CODIGO_EMPENHO").Clear();
        // The left-over description shows that leaving an empty commitment does real work: it
        // clears the text and does not abort.
        linhas.FieldByName("DESCRICAO_EMPENHO").SetAsString("X");
        l.dbEmpenhoExit(&l);
        EXPECT_TRUE(linhas.FieldByName("DESCRICAO_EMPENHO").IsNull()) << "an empty commitment passes";
        linhas.Cancel();
        it.vNaoValidarDistribuicao = true;
        Sai(it);
    });
}

// "Novo" in the line dialog shows the totals with the saved line; "Grava"
// closes it without refreshing them.
TEST_F(OrdemCompraItem, NovoRefreshesTheDialogsTotalsAndGravaDoesNot) {
    NovaOrdem(11121, 2);
    ItemGuardado(111210, 11121, "A");
    NoItem(11121, 111210, [&](Item& it) {
        dialogs.ExpectModal("F_OrdemCompraDiretaDetalheItemDistribuicao", [&](ui::Form& f) {
            auto& l = static_cast<Linha&>(f);
            EXPECT_EQ(l.Label4->Caption(), QStringLiteral("Empenho"));
            // The dialog edits the new row of the item form's own Q_Distrib, so the script fills
            // it through that dataset.
            it.Q_Distrib->FieldByName("VALOR").SetAsFloat(60);
            it.Q_Distrib->FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(11101);
            it.Q_Distrib->FieldByName("CODIGO_EMPENHO").SetAsFloat(11101);
            // Novo saves the 60 and starts another line, and the labels follow: 60,00 distributed
            // and 40,00 of the 100 still to go.
            ui::FormDriver(f).Click("B_Novo");
            EXPECT_EQ(l.dbLbl_Distribuido->text(), QStringLiteral("60,00"));
            EXPECT_EQ(l.dbLbl_ADistribuir->text(), QStringLiteral("40,00"));
            EXPECT_TRUE(ui::SaveFormPng(f, QStringLiteral(TARVO_BINARY_DIR "/form-snapshots/F_OrdemCompraDiretaDetalheItemDistribuicao.png")));
            it.Q_Distrib->FieldByName("VALOR").SetAsFloat(40);
            it.Q_Distrib->FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(11102);
            ui::FormDriver(f).Click("B_Grava");
            // Both lines are posted by now and add up to 100, yet the label still shows the sum
            // from the last Novo.
            EXPECT_EQ(l.dbLbl_Distribuido->text(), QStringLiteral("60,00")) << "Grava refreshes nothing";
        });
        it.B_Adiciona->Click();
        // The lines are already in the table while the item form is open, before any save of the
        // item. The second has an empty commitment because the script gave it none. As 60 + 40
        // covers the 100, Sai needs no flag.
        EXPECT_EQ(Linhas(111210), QStringLiteral("11101|11101|60;11102||40"));
        Sai(it);
    });
}

// The whole path: a new direct-application item of a demo material, spread by
// sharing table 1101, saved and read back with its two lines.
TEST_F(OrdemCompraItem, AnItemSpreadByASharingTableIsSavedWithItsLines) {
    NovaOrdem(11122, 2);
    // Kept outside the script, because the rows are read back after the form has closed.
    double id = 0;
    NoItem(11122, 0, [&](Item& it) {
        // A new item has its id before it is saved, which is what lets its lines refer to it while
        // the form is still open.
        id = Itens().FieldByName("ID_ITEM_COMPRA").AsFloat();
        Itens().FieldByName("CODIGO_MATERIAL").SetAsFloat(11101);
        it.edtMaterialExit(&it);
        EXPECT_EQ(Itens().FieldByName("DESCRICAO_MATERIAL").AsString(), QStringLiteral("LUVA NITRILICA"));
        Itens().FieldByName("QUANTIDADE").SetAsFloat(4);
        // 4 x 25.0025 is 100.01, chosen so that the 60/40 split does not come out in whole cents.
        Itens().FieldByName("VALOR_UNITARIO").SetAsFloat(25.0025);
        it.CalculaValores();
        // Setting the text does not look the table up; leaving the edit does, and that fills the
        // caption which the question below quotes.
        it.edtTabelaDistribuicao->setText("1101");
        it.edtTabelaDistribuicaoExit(&it);
        EXPECT_EQ(it.txtTabelaDistribuicao->Caption(), QStringLiteral("EPI PRODUCAO/ADMINISTRACAO"));
        dialogs.ExpectMessage(U("Deseja incluir a Distribuição Financeira com base na Tabela EPI PRODUCAO/ADMINISTRACAO?"))
            .Answer(ui::mrYes);
        it.btnGerarDistribuicao->Click();
        EXPECT_EQ(it.Q_Distrib->RecordCount(), 2);
        EXPECT_TRUE(ui::SaveFormPng(it, QStringLiteral(TARVO_BINARY_DIR "/form-snapshots/F_OrdemCompraDiretaDetalheItem.png")));
        ui::FormDriver(it).Click("B_Grava");
    });
    EXPECT_EQ(Le(QStringLiteral("SELECT CODIGO_MATERIAL, VALOR_TOTAL, TIPO_APLICACAO FROM TARVO_MAT.ITEM_COMPRA "
                                "WHERE ID_ITEM_COMPRA = %1").arg(id)),
              QStringLiteral("11101|100,01|A"));
    // 60% of 100.01 is 60.006 and becomes 60.01, while 40% is 40.004 and becomes 40.00. Together
    // they give 100.01 again, so the check on saving finds no difference.
    EXPECT_EQ(Linhas(int(id)), QStringLiteral("11101|11101|60,01;11102|11102|40"));
}

// A material outside what DEMO may buy directly is refused and its texts cleared.
TEST_F(OrdemCompraItem, AMaterialTheUserMayNotBuyDirectlyIsRefused) {
    // Withdraws the permission from DEMO's groups, so that material 11101, which the other tests
    // buy without trouble, is refused here.
    Executa(R"(UPDATE "TARVO_MAT.GRUPO_USUARIO" SET PERMITE_COMPRA_DIRETA = 0 WHERE USUARIO = 'DEMO')");
    NovaOrdem(11123, 2);
    NoItem(11123, 0, [&](Item& it) {
        Itens().FieldByName("CODIGO_MATERIAL").SetAsFloat(11101);
        // A stale description is put in first, because an empty one would look the same whether or
        // not the refusal clears it.
        Itens().FieldByName("DESCRICAO_MATERIAL").SetAsString("X");
        dialogs.ExpectMessage(U("ATENÇÃO! Material não localizada. Por favor verifique."));
        EXPECT_THROW(it.edtMaterialExit(&it), Abort);
        EXPECT_TRUE(Itens().FieldByName("DESCRICAO_MATERIAL").IsNull());
        Itens().FieldByName("CODIGO_MATERIAL").Clear();
        Sai(it);
    });
}

// The line dialog checks the commitment by the item's application and the chart
// of accounts; a cost object it cannot find is only pointed out.
TEST_F(OrdemCompraItem, TheLinesCommitmentIsCheckedByApplicationAndChart) {
    // Commitment 11109 is active and financial yet is refused in the three modes below, and cost
    // object 11108 exists but is inactive.
    Executa(R"(INSERT INTO "TARVO_GER.EMPENHO" (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO, ATIVO,
          TIPO_EMPENHO_FINANCEIRO) VALUES (11109, 'SEM CONTA', 1110, 1, 1);
        INSERT INTO "TARVO_GER.OBJETO_CUSTO" (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (11108, 'DESATIVADO', 0))");
    // The three messages tell which look-up ran: the account within the material's group for
    // direct application, the account visible to the financial module for stock under a unified
    // chart, and the commitment itself for stock without one.
    const QString direta = U("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não estar no "
                             "grupo famila deste material! Verifique o cadastro de Conta Contábil!");
    const QString unificada = U("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar "
                                "marcada como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!");
    const QString empenho = U("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não "
                              "estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!");
    const struct {
        const char* aplicacao;
        int unificado, codigo;
        QString aviso;  // empty: accepted
    } casos[] = {
        {"A", 0, 11101, {}}, {"A", 0, 11109, direta},  {"E", 0, 11102, {}},
        {"E", 0, 11109, empenho}, {"E", 1, 11101, {}}, {"E", 1, 11109, unificada},
    };
    NovaOrdem(11124, 1103);
    ItemGuardado(111240, 11124, "A");
    NoItem(11124, 111240, [&](Item& it) {
        Linha& l = *it.F_OrdemCompraDiretaDetalheItemDistribuicao;
        l.Empresa = 27;
        db::Query& linhas = *it.Q_Distrib;
        // One open form serves all the cases. The application and the chart flag are read when the
        // commitment edit is left, so changing them between lines is enough to switch the look-up.
        for (const auto& c : casos) {
            Itens().FieldByName("TIPO_APLICACAO").SetAsString(QString::fromLatin1(c.aplicacao));
            l.plano_contas_unificado = c.unificado;
            linhas.Append();
            linhas.FieldByName("CODIGO_EMPENHO").SetAsFloat(c.codigo);
            if (c.aviso.isEmpty()) {
                EXPECT_NO_THROW(l.dbEmpenhoExit(&l)) << c.aplicacao << c.unificado << c.codigo;
                // An accepted code must also fill the description; passing without an exception
                // would not prove that the look-up found anything.
                EXPECT_FALSE(linhas.FieldByName("DESCRICAO_EMPENHO").AsString().isEmpty()) << c.codigo;
            } else {
                dialogs.ExpectMessage(c.aviso);
                EXPECT_THROW(l.dbEmpenhoExit(&l), Abort) << c.aplicacao << c.unificado << c.codigo;
            }
            linhas.Cancel();
        }
        // The last case left the item at "E". It goes back to "A" so that closing does not take
        // the path of a stock item, which deletes the lines.
        Itens().FieldByName("TIPO_APLICACAO").SetAsString("A");
        for (const auto& [objeto, aviso] : {std::pair{99999, "\"Objeto de Custo\" não encontrado!"},
                                            std::pair{11108, "\"Objeto de Custo\" não ativado!"}}) {
            linhas.Append();
            linhas.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(objeto);
            dialogs.ExpectMessage(U(aviso)).Caption(U(".:: Advertência ::."));
            // Unlike a bad commitment, an unknown or inactive cost object gives a warning without
            // an Abort, and the typed code stays in the line.
            EXPECT_NO_THROW(l.dbObjCustoExit(&l));
            EXPECT_EQ(linhas.FieldByName("CODIGO_OBJETO_CUSTO").AsInteger(), objeto) << "the code stays";
            linhas.Cancel();
        }
        it.vNaoValidarDistribuicao = true;
        Sai(it);
    });
}

// Under a unified chart a line is posted only with a cost object its account
// allows and an account of the company visible to the financial module.
TEST_F(OrdemCompraItem, UnderAUnifiedChartALineNeedsItsAccountsCostObjectAndAVisibleAccount) {
    // Account 11101 now allows cost object 11103 as well but still not 11102, and commitment 11109
    // is entered without an account to go with it.
    Executa(R"(INSERT INTO "TARVO_GER.OBJETO_CUSTO" (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (11103, 'MANUTENCAO', 1);
        INSERT INTO "TARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO" (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (11101, 11103);
        INSERT INTO "TARVO_GER.EMPENHO" (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO, ATIVO,
          TIPO_EMPENHO_FINANCEIRO) VALUES (11109, 'SEM CONTA', 1110, 1, 1))");
    // An objeto of 0 means that the cost object is left null. In that row the refusal is about the
    // account.
    const struct {
        int empenho, objeto;
        QString recusa;
    } casos[] = {
        {11101, 11103, {}},
        {11101, 11102, U("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ")},
        {11109, 0, U("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
                     "necessário configurá-la no cadastro de Plano de Contas! ")},
    };
    NovaOrdem(11125, 2);
    ItemGuardado(111250, 11125, "A");
    NoItem(11125, 111250, [&](Item& it) {
        Linha& l = *it.F_OrdemCompraDiretaDetalheItemDistribuicao;
        l.Empresa = 27;
        l.plano_contas_unificado = 1;
        it.AtualizaTotalDistribuicao();
        db::Query& linhas = *it.Q_Distrib;
        for (const auto& c : casos) {
            linhas.Append();
            // Three lines of 10 would fit easily into the item's 100, so the amount check stays
            // out of the way.
            linhas.FieldByName("VALOR").SetAsFloat(10);
            linhas.FieldByName("CODIGO_EMPENHO").SetAsFloat(c.empenho);
            if (c.objeto) linhas.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(c.objeto);
            if (c.recusa.isEmpty()) {
                EXPECT_NO_THROW(linhas.Post()) << c.empenho << "/" << c.objeto;
            } else {
                dialogs.ExpectMessage(c.recusa);
                EXPECT_THROW(linhas.Post(), Abort) << c.empenho << "/" << c.objeto;
                linhas.Cancel();
            }
        }
        // The accepted line is pending until now; dropping it leaves the item without lines, so
        // the distribution check is switched off before leaving.
        linhas.CancelUpdates();
        it.vNaoValidarDistribuicao = true;
        Sai(it);
    });
}

// Every search of the two forms offers what its look-up accepts; the choice is
// written and looked up.
TEST_F(OrdemCompraItem, TheSearchesOfferWhatTheLookUpsAccept) {
    Executa(R"(INSERT INTO "TARVO_GER.OBJETO_CUSTO" (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (11103, 'MANUTENCAO', 1);
        INSERT INTO "TARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO" (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (11101, 11103))");
    // Chooses the row whose column holds the value.
    const auto escolhe = [&](const char* coluna, int valor) {
        // The inner lambda copies the column and value because it runs later, when the search
        // opens and escolhe has already returned; references to its parameters would dangle by
        // then. For the same reason escolhe is called before the click that opens the search.
        dialogs.ExpectModal("F_PesquisaGlobalXE", [=](ui::Form& f) {
            auto& pesquisa = static_cast<C_PesquisaGlobalXE::TF_PesquisaGlobalXE&>(f);
            // If the row is not offered, the ASSERT ends this script before B_OK. Finding it is
            // the proof that the search lists what the look-up accepts.
            ASSERT_TRUE(pesquisa.Query.Locate(U(coluna), valor)) << coluna << valor;
            ui::FormDriver(f).Click("B_OK");
        });
    };
    NovaOrdem(11126, 2);
    NoItem(11126, 0, [&](Item& it) {
        escolhe("Código", 11101);
        it.edtMaterial->ClickButton();
        EXPECT_EQ(Itens().FieldByName("DESCRICAO_MATERIAL").AsString(), QStringLiteral("LUVA NITRILICA"));
        escolhe("Tabela", 1101);
        it.btnTabelaDistribuicao->Click();
        EXPECT_EQ(it.txtTabelaDistribuicao->Caption(), QStringLiteral("EPI PRODUCAO/ADMINISTRACAO"));

        Linha& l = *it.F_OrdemCompraDiretaDetalheItemDistribuicao;
        l.Empresa = 27;
        db::Query& linhas = *it.Q_Distrib;
        // The column title identifies the search that opened: accounts for direct application or a
        // unified chart, commitments for stock without one.
        const struct {
            const char* aplicacao;
            int unificado;
            const char* coluna;
        } casos[] = {{"A", 0, "Conta Contábil"}, {"E", 0, "Código Empenho"}, {"E", 1, "Conta Contábil"}};
        for (const auto& c : casos) {
            Itens().FieldByName("TIPO_APLICACAO").SetAsString(QString::fromLatin1(c.aplicacao));
            l.plano_contas_unificado = c.unificado;
            linhas.Append();
            escolhe(c.coluna, 11102);
            l.dbEmpenho->ClickButton();
            // The choice writes just the code, so the description shows that the look-up ran on it
            // afterwards.
            EXPECT_EQ(linhas.FieldByName("DESCRICAO_EMPENHO").AsString(), QStringLiteral("MATERIAL DE LIMPEZA"))
                << c.aplicacao << c.unificado;
            linhas.Cancel();
        }
        // An account with two cost objects offers only those.
        linhas.Append();
        linhas.FieldByName("CODIGO_EMPENHO").SetAsFloat(11101);
        l.plano_contas_unificado = 1;
        // Leaving the commitment applies the account's rule to the cost object. With 11103 added,
        // account 11101 has two objects, so nothing is filled in and locked as it is for an
        // account with one.
        l.dbEmpenhoExit(&l);
        ASSERT_TRUE(l.dbObjCusto->SearchButton()->isEnabled()) << "a cost centre with two objects frees the object";
        escolhe("Objeto Custo", 11103);
        l.dbObjCusto->ClickButton();
        EXPECT_EQ(linhas.FieldByName("DESCRICAO_OBJ").AsString(), QStringLiteral("MANUTENCAO"));
        linhas.Cancel();
        // The loop ended on "E", so the item is put back to "A" before closing, which keeps it off
        // the path that deletes a stock item's lines.
        Itens().FieldByName("TIPO_APLICACAO").SetAsString("A");
        Itens().FieldByName("CODIGO_MATERIAL").Clear();
        it.vNaoValidarDistribuicao = true;
        Sai(it);
    });
}

}  // namespace
