// The Caspiro return form: the set-up dialog, the property of the run's first
// sold invoice, the number recorded whenever it is drawn, the item rows with their
// batches and the ICMS and reference rows, 15 lines a page, the ledger stamp.
#include "DevolucaoFixture.h"
#include "U_Impressao_Nota_Devolucao_Caspiro.h"
#include "platform/db/Params.h"
#include "tests/support/ScopedEnv.h"

namespace {

using devolucaofixture::DevolucaoFixture;
using U_Impressao_Nota_Devolucao_Caspiro::impressao_nota_devolucao_caspiro;

// Runs the Caspiro layout over seeded tables, then checks the texts at given lines and columns and
// the rows the run leaves behind. A case first creates its returns, items and batches, then queues
// the return keys with Seleciona, and only then calls Imprime, whose result is an error text or
// nothing. Settings that change the outcome, such as form control, plant texts or the dialog's
// answer, are made before that call. The members here add the product line and batch data this
// layout prints on top of what the shared fixture creates.
class Caspiro : public DevolucaoFixture {
protected:
    Caspiro() {
        db.Insert(QStringLiteral("TARVO_VEN.LINHA"), {{"SEQUENCIAL_LINHA", 1}, {"DESCRICAO", u"DEFENSIVOS"}});
        db.Insert(QStringLiteral("TARVO_MAT.FAMILIA"), {{"CODIGO_FAMILIA", 1}});
        db.Insert(QStringLiteral("TARVO_MAT.GRUPO"), {{"CODIGO_FAMILIA", 1}, {"CODIGO_GRUPO", 1}, {"SEQUENCIAL_LINHA", 1}});
    }
    // A returned product of box quantity 1 under the line DEFENSIVOS.
    void ItemCaspiro(double devolucao, int codigo, const testsupport::ColumnValues& item = {},
                     testsupport::ColumnValues produto = {}) {
        // produto is taken by value, so appending leaves the caller's list alone. Callers leave
        // these two columns out, or they would be in the list twice.
        produto.emplace_back("QUANTIDADE_CAIXA", 1);
        produto.emplace_back("CODIGO_MATERIAL", codigo);
        Item(devolucao, codigo, item, produto);
        // The material gets the same code as the product. Each call inserts a new one, so the
        // items of a case need different codes.
        db.Insert(QStringLiteral("TARVO_MAT.MATERIAL"), {{"CODIGO_MATERIAL", codigo}, {"CODIGO_FAMILIA", 1}, {"CODIGO_GRUPO", 1}});
    }
    // The highest id is the newest item only while ids ascend, so call it right after the
    // ItemCaspiro whose batches are to be added.
    double UltimoItem() {
        return db.Scalar(QStringLiteral(R"(SELECT MAX(ID_DEVOLUCAO_CLIENTE_ITEM) FROM "TARVO_VEN.DEVOLUCAO_CLIENTE_ITEM")"), {})
            .AsFloat();
    }
    // Inserts the batch together with the ledger row it points to, so each batch needs a
    // contaCorrente of its own within a case.
    void Lote(double item, const char16_t* numero, int contaCorrente) {
        // Static, so the count runs on across cases and no batch id repeats within the process.
        static int id = 0;
        db.Insert(QStringLiteral("TARVO_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE"),
                  {{"ID_DEVOLUCAO_CLIENTE_ITEM_LOTE", ++id}, {"ID_DEVOLUCAO_CLIENTE_ITEM", item}, {"NUMERO_LOTE", numero},
                   {"SEQUENCIAL_CONTA_CORRENTE", contaCorrente}});
        // DOCUMENTO is left unset, so a number found there afterwards was written by the run.
        db.Insert(QStringLiteral("TARVO_VEN.CONTA_CORRENTE_PRODUTO"), {{"SEQUENCIAL_CONTA_CORRENTE", contaCorrente}});
    }
    db::Value Documento(int contaCorrente) {
        return Coluna(QStringLiteral(R"(SELECT DOCUMENTO FROM "TARVO_VEN.CONTA_CORRENTE_PRODUTO" WHERE SEQUENCIAL_CONTA_CORRENTE = :chave)"),
                      contaCorrente);
    }
};

TEST_F(Caspiro, PrintsItsFormAndStampsTheBatchesWithTheEntryNumber) {
    const double d = Devolucao(1, {}, {}, {{"OBSERVACAO", QString(u'R').repeated(61)}});
    ItemCaspiro(d, 77, {{"QUANTIDADE", 3.0}, {"VALOR_UNITARIO", 10.0}}, {{"OBSERVACAO", u"AGITE ANTES DE USAR"}});
    // Both batches hang on item 77, so they share its second line, joined by a comma after the
    // product's observation.
    Lote(UltimoItem(), u"L-0001", 900);
    Lote(UltimoItem(), u"L-0002", 901);
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_caspiro));
    const auto& setup = sessao->saida->SetupAt(0);
    EXPECT_EQ(setup.lines, 66);
    EXPECT_EQ(setup.columns, 140);
    // Leading blanks in the expected texts count, since amounts are padded to a fixed width. The
    // item gives 3 x 10,00 = 30,00, and the reference row stands two lines below the last item
    // line, on 25 after 23.
    const struct {
        int linha, coluna;
        const char16_t* texto;
    } esperado[] = {
        {2, 75, u"XX"},
        {7, 34, u"1.202"},
        {10, 2, u"MERCADO BOA VISTA LTDA"},
        {10, 64, u"11.222.333/0001-81"},
        {10, 87, u"01/12/2026"},
        {12, 2, u"RUA DAS FLORES 10"},
        {12, 73, u"78000000"},
        {12, 87, u"02/12/2026"},
        {14, 64, u"131234567"},
        {22, 2, u"77"},
        {22, 8, u"PRODUTO 77/DEFENSIVOS"},
        {22, 48, u"000"},
        {22, 53, u"KG     3,000"},
        {22, 65, u"     10,00"},
        {22, 79, u"      30,00"},
        {22, 94, u"12%"},
        {23, 8, u"AGITE ANTES DE USAR     Lotes: L-0001, L-0002"},
        {25, 2, u"DEVOLUCAO REFERENTE NF(s): 2"},
        {36, 2, u"RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR"},
        {37, 2, u"R"},
        {42, 82, u"1.234,50"},
        {51, 72, u"  120,500"},
        {53, 2, u"Declaramos que o(s) produto(s) está(ao) adequadamente embala"},
        {54, 2, u" do(s) e acondicionado(s) para suportar os riscos de carregam"},
        {61, 5, u"005001"},
    };
    for (const auto& e : esperado)
        EXPECT_EQ(At(e.linha, e.coluna), QString::fromUtf16(e.texto)) << e.linha << "," << e.coluna;
    // The table compares text alone, so the font of this line needs its own check.
    EXPECT_EQ(FonteEm(23, 8), 64);
    EXPECT_EQ(Situacao(d), u"I");
    EXPECT_EQ(Documento(900).AsFloat(), 5001);
    EXPECT_EQ(Documento(901).AsFloat(), 5001);
    // The number came from the entry invoice, so the company's sequence stays where it was.
    EXPECT_EQ(Sequencia(1).AsFloat(), 100);
}

// The installation's plant texts, for the length of a case.
struct TextosDaPlanta {
    const testsupport::ScopedEnv inscricao{"TARVO_CASPIRO_INSCRICAOPLANTA", "IE 13.999.888-7"};
    const testsupport::ScopedEnv local{"TARVO_CASPIRO_LOCALDEVOLUCAOEMBALAGEM", "CENTRAL DE RECEBIMENTO"};
};

TEST_F(Caspiro, PlantTextsAreTheInstallationsSettings) {
    // Must be a named object: a temporary would be destroyed at the semicolon, before Imprime
    // runs.
    const TextosDaPlanta textos;
    const double d = Devolucao(1);
    Seleciona({d});
    const auto erro = Imprime(impressao_nota_devolucao_caspiro);
    ASSERT_FALSE(erro);
    EXPECT_EQ(At(40, 78), u"IE 13.999.888-7");
    // Two blanks lead the text: one is put before every slice but the first, the other is the
    // declaration's own, as this slice begins right after "LOCAL DE".
    EXPECT_EQ(At(57, 2), u"  DEVOLUCAO DE EMBALAGEM VAZIA:CENTRAL DE RECEBIMENTO");
}

TEST_F(Caspiro, CancelledSetUpNumbersAndMarksNothing) {
    // With form control on, a number drawn by mistake would move the sequence from 100 to 101 and
    // show in the last check.
    ControlaFormulario(0);
    const double d = Devolucao(1);
    Seleciona({d});
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    EXPECT_EQ(Imprime(impressao_nota_devolucao_caspiro), u"Abort");
    EXPECT_EQ(Situacao(d), u"A");
    EXPECT_EQ(Sequencia(1).AsFloat(), 100);
}

// Under form control each number drawn is recorded, also when the number block
// leaves the return alone.
TEST_F(Caspiro, NumbersUnderFormControl) {
    ControlaFormulario(0);
    // Four paths in one run: a new return draws 101, a printed one and a transfer keep their entry
    // numbers 2 and 3, and one with a cancelled entry invoice draws 102 without being marked.
    const double nova = Devolucao(1, {{"NOTA_ENTRADA", 1}});
    const double impressa = Devolucao(1, {{"NOTA_ENTRADA", 2}}, {}, {{"SITUACAO", u"I"}});
    const double transferencia = Devolucao(1, {{"NOTA_ENTRADA", 3}}, {}, {{"TIPO_NOTA", u"T"}});
    const double cancelada = Devolucao(1, {{"NOTA_ENTRADA", 4}, {"SITUACAO", u"C"}});
    Seleciona({nova, impressa, transferencia, cancelada});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_caspiro));
    ASSERT_EQ(Paginas(), 4);
    EXPECT_EQ(At(61, 5, 1), u"000101");
    EXPECT_EQ(NumeroMarcado(nova).AsFloat(), 101);
    EXPECT_EQ(At(61, 5, 2), u"000002");
    EXPECT_EQ(At(61, 5, 3), u"000003");
    EXPECT_EQ(Situacao(transferencia), u"I");  // printed mark without a number block
    EXPECT_EQ(At(61, 5, 4), u"000102");
    // The number is used up although the return does not carry it, which is why the sequence still
    // ends at 102.
    EXPECT_TRUE(NumeroMarcado(cancelada).IsNull());
    EXPECT_EQ(Sequencia(1).AsFloat(), 102);  // 102 is not drawn again
    EXPECT_FALSE(db.Connection().InTransaction());
}

TEST_F(Caspiro, ReturnWithoutSoldInvoicesPrintsNoEmptyRow) {
    const double d = Devolucao(1);
    db::Params p;
    p.Add(QStringLiteral("d"), d);
    db.Connection().ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA" WHERE ID_DEVOLUCAO_CLIENTE = :d)"), p);
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_caspiro));
    for (int coluna : {2, 53, 65, 79, 94}) EXPECT_EQ(At(22, coluna), QString()) << coluna;
    EXPECT_EQ(At(51, 10), QString());
}

TEST_F(Caspiro, SixteenRowsBreakAfterFifteen) {
    const double d = Devolucao(1);
    for (int i = 1; i <= 16; ++i) ItemCaspiro(d, i, {{"QUANTIDADE", 1.0}, {"VALOR_UNITARIO", 10.0}});
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_caspiro));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(36, 2), u"15");
    EXPECT_EQ(At(37, 28), u"A TRANSPORTAR....    150,00");
    EXPECT_EQ(At(42, 8), u"******");
    EXPECT_EQ(At(63, 5), u"5001");
    EXPECT_EQ(At(22, 1, 2), u"DE TRANSPORTE .....  150,00");
    EXPECT_EQ(At(23, 2, 2), u"16");
    EXPECT_EQ(At(25, 2, 2), u"DEVOLUCAO REFERENTE NF(s): 2");
}

TEST_F(Caspiro, RunTakesThePropertyOfTheFirstReturnsFirstSoldInvoice) {
    db.Insert(QStringLiteral("TARVO_AGR.PROPRIEDADE_RURAL"),
              {{"ID_PROPRIEDADE_RURAL", 5}, {"NOME", u"FAZENDA AURORA"}, {"CIDADE", u"LUCAS"}, {"UF", u"MT"}});
    db.Insert(QStringLiteral("TARVO_AGR.PROPRIEDADE_RURAL"), {{"ID_PROPRIEDADE_RURAL", 6}, {"NOME", u"OUTRA"}});
    const double primeira = Devolucao(1, {{"NOTA_ENTRADA", 1}});
    const double segunda = Devolucao(1, {{"NOTA_ENTRADA", 2}});
    db::Params p;
    p.Add(QStringLiteral("a"), primeira);
    // The client code of a return's invoice equals the return's id here, so the first return gets
    // property 5 and the other 6.
    db.Connection().ExecuteNative(
        QStringLiteral(R"(UPDATE "TARVO_MAT.NOTA_SAIDA" SET ID_PROPRIEDADE_RURAL = CASE WHEN CODIGO_CLIENTE = :a THEN 5 ELSE 6 END)"), p);
    // Selected in reverse on purpose: property 5 on both pages shows that the order of selection
    // does not decide which return is first.
    Seleciona({segunda, primeira});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_caspiro));
    for (int pagina : {1, 2}) {
        EXPECT_EQ(At(12, 2, pagina), u"FAZENDA AURORA-0") << pagina;
        EXPECT_EQ(At(14, 2, pagina), u"LUCAS") << pagina;
        EXPECT_EQ(At(14, 64, pagina), u"0") << pagina;
    }
}


// Every placement of the form on one return of 16 lines (a product with its
// observation, 13 more and the reference row) that runs onto a second page, with
// a return observation of three lines and every total and carrier field.
TEST_F(Caspiro, PlacesEveryFieldOfItsTables) {
    const TextosDaPlanta textos;
    const QString observacao = QString(60, u'R') + QString(60, u'S') + QString(5, u'T');
    const double d = Devolucao(1, {}, {}, {{"OBSERVACAO", observacao}});
    ItemCaspiro(d, 77, {}, {{"OBSERVACAO", u"AGITE ANTES DE USAR"}});
    for (int i = 0; i < 13; ++i) ItemCaspiro(d, 100 + i);
    Tributacao(d, {{"BASE_CALCULO", 80.0}, {"IMPOSTO_CREDITADO", 9.6}});
    Tributacao(d, {{"CODIGO_TIPO_IMPOSTO", 2}, {"IMPOSTO_CREDITADO", 3.3}});
    db.Connection().ExecuteNative(QStringLiteral(R"(UPDATE "TARVO_MAT.NOTA_SAIDA" SET QUANTIDADE_VOLUMES = 4)"));
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_caspiro));
    ASSERT_EQ(Paginas(), 2);
    std::vector<positions::Placement> tabela;
    // The heading fields and the plant registration repeat on both pages; the rest differs by page
    // and is listed once.
    for (int pagina : {1, 2}) {
        const std::vector<positions::Placement> cabecalho{
            {pagina, 2, 75, u"XX"_qs}, {pagina, 7, 2, u"DEVOLUCAO DE VENDA DE PRO"_qs}, {pagina, 7, 34, u"1.202"_qs},
            {pagina, 10, 2, u"MERCADO BOA VISTA LTDA"_qs}, {pagina, 10, 64, u"11.222.333/0001-81"_qs},
            {pagina, 10, 87, u"01/12/2026"_qs}, {pagina, 12, 2, u"RUA DAS FLORES 10"_qs}, {pagina, 12, 48, u"CENTRO"_qs},
            {pagina, 12, 73, u"78000000"_qs}, {pagina, 14, 2, u"CUIABA"_qs}, {pagina, 14, 60, u"MT"_qs},
            {pagina, 14, 64, u"131234567"_qs}, {pagina, 12, 87, u"02/12/2026"_qs},
            {pagina, 40, 78, u"IE 13.999.888-7"_qs}};
        tabela.insert(tabela.end(), cabecalho.begin(), cabecalho.end());
    }
    const QString seis(6, u'*'), dezesseis(16, u'*');
    const std::vector<positions::Placement> resto{
        // the unit and the quantity share column 53
        {1, 22, 2, u"77"_qs}, {1, 22, 8, u"PRODUTO 77/DEFENSIVOS"_qs}, {1, 22, 48, u"000"_qs},
        {1, 22, 53, u"KG     3,000"_qs}, {1, 22, 65, u"     10,00"_qs}, {1, 22, 79, u"      30,00"_qs},
        {1, 22, 94, u"12%"_qs}, {1, 23, 8, u"AGITE ANTES DE USAR"_qs}, {1, 36, 2, u"112"_qs},
        {1, 37, 28, u"A TRANSPORTAR....    420,00"_qs},
        {1, 42, 8, seis}, {1, 42, 24, seis}, {1, 42, 50, seis}, {1, 42, 70, seis}, {1, 42, 82, seis},
        {1, 44, 8, seis}, {1, 44, 24, seis}, {1, 44, 50, seis}, {1, 44, 70, seis}, {1, 44, 82, seis},
        {1, 47, 4, dezesseis}, {1, 47, 58, u"***"_qs}, {1, 47, 60, u"********"_qs}, {1, 47, 75, u"***"_qs},
        {1, 49, 4, dezesseis}, {1, 49, 48, dezesseis}, {1, 49, 71, u"***"_qs}, {1, 49, 75, u"*********"_qs},
        {1, 51, 10, u"***"_qs}, {1, 51, 20, u"*****"_qs}, {1, 51, 72, u"*******"_qs}, {1, 51, 85, u"*******"_qs},
        {1, 63, 5, u"5001"_qs},
        {2, 22, 1, u"DE TRANSPORTE .....  420,00"_qs}, {2, 24, 2, u"DEVOLUCAO REFERENTE NF(s): 2"_qs},
        {2, 36, 2, QString(60, u'R')}, {2, 37, 2, QString(60, u'S')}, {2, 38, 2, QString(5, u'T')},
        {2, 42, 8, u"80,00"_qs}, {2, 42, 24, u"9,60"_qs}, {2, 42, 50, u"0,00"_qs}, {2, 42, 70, u"0,00"_qs},
        {2, 42, 82, u"1.234,50"_qs}, {2, 44, 8, u"40,00"_qs}, {2, 44, 24, u"0,00"_qs}, {2, 44, 50, u"0,00"_qs},
        {2, 44, 70, u"3,30"_qs}, {2, 44, 82, u"1.300,25"_qs},
        {2, 47, 4, u"TRANSPORTES RIO VERDE"_qs}, {2, 47, 58, u"1"_qs}, {2, 47, 60, u"QBE1A23"_qs},
        {2, 47, 75, u"99888777000166"_qs}, {2, 49, 4, u"RODOVIA BR 163 KM 5"_qs}, {2, 49, 48, u"SINOP"_qs},
        {2, 49, 71, u"MT"_qs}, {2, 49, 75, u"132000111"_qs}, {2, 51, 10, u"4"_qs}, {2, 51, 20, u"CAIXA"_qs},
        {2, 51, 72, u"  120,500"_qs}, {2, 51, 85, u"  100,250"_qs}, {2, 61, 5, u"005001"_qs}};
    tabela.insert(tabela.end(), resto.begin(), resto.end());
    // the packaging declaration, in slices of 60 from line 53, each after the first behind a blank
    const QString declaracao =
        u"Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar "_qs
        u"os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor."_qs
        u"Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:"_qs
        u"CENTRAL DE RECEBIMENTO"_qs;
    for (int i = 0; i * 60 < declaracao.size(); ++i)
        tabela.push_back({2, 53 + i, 2, (i ? u" "_qs : QString()) + declaracao.mid(60 * i, 60)});
    // Compared in one go, so a field added to or moved in the layout needs its row in the table
    // above.
    EXPECT_EQ(ForaSobrepostos(tabela), QStringList());
}

}  // namespace
