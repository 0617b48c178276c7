// Varnique's forms: numbering and marking in a transaction of their own before
// anything prints, one document for the run, 20 item counts a page with
// carry-over lines and masks, and the positions of both forms.
#include "NotaFixture.h"
#include "U_Formulario_Varnique.h"
#include "U_Impressao_Nota_Saida.h"
#include "U_ImpressaoNotaSaidaVarniqueNovo.h"
#include "U_Impressao_Nota_Saida_Varnique.h"
#include "platform/db/Connection.h"
#include "platform/print/TextPrinter.h"

namespace {

using notafixture::ColumnValues;
using notafixture::NotaFixture;
using U_ImpressaoNotaSaidaVarniqueNovo::ImpressaoNotaSaidaVarniqueNovo;
using U_Impressao_Nota_Saida_Varnique::impressao_nota_saida_varnique;

// Each test builds its invoices with NotaV, chooses the run with Seleciona and prints with
// Imprime. Em, Paginas and Contem then read the recorded pages, while Situacao and Sequencia read
// what the run left in the database. Checking both sides matters because numbers are committed
// separately from printing.
class Varnique : public NotaFixture {
protected:
    Varnique() {
        // Points the screen's printer component at the recorder; Em, Paginas and Contem read only
        // what arrives there.
        sessao->tela.RDprint1().SetSaida(sessao->saida);
        // NotaV ties its orders to representative 7 and collection kind 1. Both are inner-joined
        // by the form's statement, so without these two rows the invoices would drop out of the
        // selection instead of printing with blanks.
        db.Insert(QStringLiteral("TARVO_FIN.REPRESENTANTE"), {{"CODIGO_REPRESENTANTE", 7}, {"NOME_FANTASIA", u"JOAO"}});
        db.Insert(QStringLiteral("TARVO_FIN.ESPECIE_COBRANCA"), {{"ID_ESPECIE_COBRANCA", 1}, {"TIPO", u"BL"}});
    }

    // An invoice with what Varnique's statement joins without an outer join:
    // the client's entity, the order's representative and collection kind.
    double NotaV(const ColumnValues& nota = {}, const ColumnValues& cliente = {}, const ColumnValues& pedido = {}) {
        // One key serves as invoice, client, order and load number, which is why the updates here
        // and in the tests filter other tables by this same value. The first invoice of a test
        // gets 1001, so its entity code is 1.
        const double chave = Nota(1, nota, cliente);
        db.Insert(QStringLiteral("TARVO_VEN.ENTIDADE"),
                  {{"ID_ENTIDADE", chave}, {"CODIGO_ENTIDADE", chave - 1000}, {"NOME", u"ENTIDADE CLIENTE"}});
        Executa(QStringLiteral("UPDATE TARVO_FIN.CLIENTE SET ID_ENTIDADE = :chave WHERE CODIGO_CLIENTE = :chave"), chave);
        Executa(QStringLiteral("UPDATE TARVO_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 7, ID_ESPECIE_COBRANCA = 1"
                               " WHERE SEQUENCIAL_PEDIDO = :chave"),
                chave);
        // Overrides come after the defaults above, so a test can replace them too. The column name
        // has to be placed in the statement text because a name cannot be bound; the value is
        // bound, which keeps its type and allows null.
        for (const auto& [coluna, valor] : pedido) {
            db::Params params;
            params.Add(QStringLiteral("chave"), chave);
            params.Add(QStringLiteral("valor"), valor);
            db.Connection().Execute(
                QStringLiteral("UPDATE TARVO_VEN.PEDIDO SET %1 = :valor WHERE SEQUENCIAL_PEDIDO = :chave").arg(coluna),
                params);
        }
        return chave;
    }
    // Binds a single parameter, :chave, which a statement may use more than once, as the entity
    // update in NotaV does.
    void Executa(const QString& sql, double chave) {
        db::Params params;
        params.Add(QStringLiteral("chave"), chave);
        db.Connection().Execute(sql, params);
    }
    // Returns the text exactly as it was placed, padding included, and only if it starts at that
    // column. An empty string therefore means that nothing was placed there, and comparing with
    // QString() is how the tests check that a field was left out.
    QString Em(int pagina, int linha, int coluna) const {
        const auto texto = sessao->saida->At(pagina, linha, coluna);
        return texto ? texto->text : QString();
    }
    // Counts the pages of the last recorded document. At least one document must exist, since with
    // none the index would be -1; tests that expect no output check Documentos() instead.
    int Paginas() const { return int(sessao->saida->DocumentAt(sessao->saida->Count() - 1).Pages().size()); }
    // Searches all recorded text, whatever its page or position, so a negative check also catches
    // a caption printed in the wrong place.
    bool Contem(const QString& parte) const {
        for (const auto& texto : sessao->saida->Texts())
            if (texto.text.contains(parte)) return true;
        return false;
    }
    // Joins status and number so that one comparison covers both: "I/101" is printed and numbered,
    // "F/" is still waiting with a null number. A mark that was only half undone would show up as
    // a mixture of the two.
    QString Situacao(double nota) {
        return Coluna(QStringLiteral("SELECT SITUACAO || '/' || IFNULL(NOTA_SAIDA, '') FROM \"TARVO_MAT.NOTA_SAIDA\""
                                     " WHERE SEQUENCIAL_NOTA_SAIDA = :chave"),
                      nota)
            .AsString();
    }
    // The last number drawn for company 1. The fixture starts it at 100, so the first invoice
    // numbered in a test gets 101.
    double Sequencia() {
        return Coluna(QStringLiteral("SELECT SEQUENCIA_NOTA FROM \"TARVO_MAT.NOTA_SAIDA_SEQUENCIA\" WHERE CODIGO_EMPRESA = :chave"),
                      1)
            .AsFloat();
    }
    // Gives the rows consecutive product codes, so the row count can be read from the page: with
    // the default start, the 20th row is PRODUTO 119 and the 21st is PRODUTO 120.
    void Produtos(double nota, int quantos, int primeiro = 100) {
        for (int i = 0; i < quantos; ++i) Produto(nota, primeiro + i);
    }
};

// Both forms over two pages: the header on both, the receivable line, a
// product, a discount and an observation row and the carried amount with the
// masked boxes and notes on the first; the amount brought forward, the order's
// note, totals, transport, notes and footer on the last. The forms differ in
// the product row only.
TEST_F(Varnique, EachFormPrintsEveryPlacementOfBothPages) {
    // The invoices below refer to carrier 3; its name, address and registration fill the transport
    // boxes of the last page.
    db.Insert(QStringLiteral("TARVO_VEN.TRANSPORTADORA"),
              {{"SEQUENCIAL_TRANSPORTADORA", 3}, {"RAZAO_SOCIAL", u"TRANSPORTES RAPIDO LTDA"}, {"ENDERECO", u"AV BRASIL"},
               {"NUMERO", u"9"}, {"CIDADE", u"VARZEA GRANDE"}, {"UF", u"MS"}, {"CGC", u"99888777000166"},
               {"INSCRICAO_ESTADUAL", u"132000111"}});
    // Holds only what differs between the forms. The header and page tables further down are
    // shared, so a change to one form's shared positions fails under that form's name alone.
    struct Forma {
        const char* nome;
        void (*layout)(hostabi::TF_Nota_Faturada&);
        std::vector<positions::Placement> produto;  // the first product row, line 19 of page 1
    };
    // A placement is page, line, column and visible text. The row's numbers belong together:
    // 10,500 at 5,00 gives 52,50, and 5% IPI on that is 2,625, stored and printed as 2,63.
    const Forma formas[] = {
        {"Varnique", impressao_nota_saida_varnique, {
            {1, 19, 24, "      7"},
            {1, 19, 33, "PRODUTO 7"},
            {1, 19, 60, "  2"},
            {1, 19, 65, "PC"},
            {1, 19, 89, "000"},
            {1, 19, 93, "KG"},
            {1, 19, 95, "    10,500"},
            {1, 19, 107, "      5,00"},
            {1, 19, 122, "      52,50"},
            {1, 19, 133, "  12%"},
        }},
        {"VarniqueNovo", ImpressaoNotaSaidaVarniqueNovo, {
            {1, 19, 24, "      7"},
            {1, 19, 33, "PRODUTO 7"},
            {1, 19, 60, "  2"},
            {1, 19, 65, "PC"},
            {1, 19, 80, "000"},
            // the weight from 89 and the unit value from 96 are right-aligned:
            // their blanks leave the unit's last letter and the weight's last digits
            {1, 19, 88, "KG"},
            {1, 19, 93, "10,500"},
            {1, 19, 102, "5,00"},
            {1, 19, 111, "      52,50"},
            {1, 19, 123, "12%"},
            {1, 19, 127, " 5%"},
            {1, 19, 134, "2,63"},  // right-aligned in 9 from 129, whose blank leaves the rate's "%"
        }},
    };
    // Follows the number table, which starts at 100: the first form's invoice draws 101 and the
    // second's 102. Adding a run that numbers an invoice inside the loop would shift these
    // expectations.
    int numero = 100;
    for (const Forma& f : formas) {
        SCOPED_TRACE(f.nome);
        // Removes the previous form's key before Seleciona adds the new one. A key left over would
        // keep the first invoice in the second run, and the count of two pages would no longer
        // hold.
        db.Connection().Execute(QStringLiteral("DELETE FROM TARVO.CLAUSULA_IN"));
        // The values are chosen to show how fields are merged: the client's NUMERO 55 follows the
        // street as "RUA DAS FLORES 10 55", and the line break in "ENTREGAR\r\nCEDO" comes out as
        // one blank, "ENTREGAR CEDO", on the last page.
        const double nota = NotaV({{"OBSERVACOES", u"OBS DA NOTA"}, {"SEQUENCIAL_TRANSPORTADORA", 3}, {"FRETE", 15.0},
                                   {"TOTAL_PRODUTOS", 1100.0}, {"BASE_ICMS_SUBSTITUICAO", 30.0}, {"IMPOSTO_ICMS_SUBSTITUICAO", 3.6},
                                   {"QUANTIDADE_VOLUMES", 3}, {"ESPECIE_VOLUMES", u"CAIXAS"}, {"PESO_BRUTO", 12.5},
                                   {"PESO_LIQUIDO", 11.25}, {"VALOR_ICMS_FRETE", 12.5}},
                                  {{"NUMERO", u"55"}}, {{"PEDIDO_CLIENTE", u"PC-9"}, {"OBSERVACAO_NOTA", u"ENTREGAR\r\nCEDO"}});
        // Every order first gets its own key as number, then only the current one becomes 1. In
        // that order, the previous form's order gives up the number 1 before this one takes it.
        Executa(QStringLiteral("UPDATE TARVO_VEN.PEDIDO SET NUMERO_PEDIDO = SEQUENCIAL_PEDIDO"), nota);
        Executa(QStringLiteral("UPDATE TARVO_VEN.PEDIDO SET NUMERO_PEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = :chave"), nota);
        Produto(nota, 7, {{"ALIQUOTA_IPI", 5.0}, {"VALOR_IPI", 2.63}});
        Texto(nota, {{"DESCRICAO", u"DESCONTO ESPECIAL"}, {"TOTAL_ITEM", 7.5}});
        Texto(nota, {{"OBSERVACAO_CORPO", u"OBS DO ITEM"}});
        // Fifteen of these 18 fit on the first page. The carried amount is 52,50 + 15 x 10,00 =
        // 202,50; the discount's 7,50 is not part of it.
        for (int i = 0; i < 18; ++i) Produto(nota, 100 + i, {{"TOTAL_ITEM", 10.0}});
        // The number "P-1" has its prefix replaced by the invoice's own number before printing, so
        // the line on page 1 reads 101-1 for the first form and 102-1 for the second.
        Titulo(nota, QStringLiteral("P-1"), 100, 10);
        Seleciona({nota});
        ASSERT_FALSE(Imprime(f.layout, nota));
        ASSERT_EQ(Paginas(), 2);
        const QString n = QString::number(++numero);
        std::vector<positions::Placement> tabela = f.produto;
        // Header, footer number and fixed notes are expected on both pages, so a continuation page
        // can be matched to its invoice by itself.
        for (int pagina : {1, 2}) {
            const std::vector<positions::Placement> cabecalho{
                {pagina, 3, 130, n},
                {pagina, 3, 104, "X"},
                {pagina, 8, 24, "VENDA DE PRODUCAO DO ESTA"},
                {pagina, 8, 50, "5101"},
                {pagina, 11, 24, QString::number(nota) + u"- CLIENTE DE TESTE LTDA"_qs},
                {pagina, 11, 101, "11.222.333/0001-81"},
                {pagina, 11, 126, "01/12/2026"},
                {pagina, 13, 24, "RUA DAS FLORES 10 55"},
                {pagina, 13, 81, "CENTRO"},
                {pagina, 13, 109, "78000000"},
                {pagina, 13, 126, "02/12/2026"},
                {pagina, 15, 24, "CUIABA"},
                {pagina, 15, 75, "6533330000"},
                {pagina, 15, 92, "MT"},
                {pagina, 15, 102, "131234567"},
                {pagina, 50, 64, "DIVERSAS"},
                {pagina, 50, 83, "1"},
                {pagina, 51, 55, "Ref. Pedido Nº PC-9"},
                {pagina, 53, 78, "CODIGO DO POSTO FISCAL: 30470-9"},
                {pagina, 59, 78, "7-JOAO"},
                {pagina, 64, 124, n},
            };
            tabela.insert(tabela.end(), cabecalho.begin(), cabecalho.end());
        }
        // Mask lengths follow the width of the box they fill, from three asterisks for the volume
        // count to sixteen for the carrier's name. They show that the amounts come on a later
        // page.
        const QString seis(6, u'*'), sete(7, u'*');
        const std::vector<positions::Placement> paginas{
            {1, 16, 45, "Titulo : " + n + "-1  VENC : 10/01/2027 Valor : 100"},
            {1, 20, 33, "DESCONTO ESPECIAL"},
            {1, 20, 101, "       7,50"},
            {1, 21, 24, "OBS DO ITEM"},
            {1, 37, 33, "PRODUTO 114"},
            {1, 38, 32, "A TRANSPORTAR....    202,50"},
            {1, 41, 24, seis},
            {1, 41, 52, seis},
            {1, 41, 72, seis},
            {1, 41, 94, seis},
            {1, 41, 115, seis},
            {1, 43, 24, seis},
            {1, 43, 52, seis},
            {1, 43, 94, seis},
            {1, 43, 115, seis},
            {1, 46, 24, QString(16, u'*')},
            {1, 48, 24, QString(16, u'*')},
            {1, 46, 95, sete},
            {1, 48, 81, sete},
            {1, 50, 102, sete},
            {1, 50, 119, sete},
            {1, 46, 114, QString(8, u'*')},
            {1, 48, 114, QString(9, u'*')},
            {1, 50, 30, "***"},
            {1, 50, 46, "*****"},
            {2, 16, 45, "         "},  // the receivable line is the first page's
            {2, 19, 32, "DE TRANSPORTE .....  202,50"},
            {2, 20, 33, "PRODUTO 115"},
            {2, 22, 33, "PRODUTO 117"},
            {2, 23, 24, "ENTREGAR CEDO"},
            {2, 39, 45, "OBS DA NOTA"},
            {2, 41, 24, "       1.000,00"},
            {2, 41, 41, "         120,00"},
            {2, 41, 72, "          30,00"},
            {2, 41, 94, "           3,60"},
            {2, 41, 118, "1.100,00"},  // right-aligned in 21 from 105: its blanks leave the value before it
            {2, 43, 24, "          15,00"},
            {2, 43, 52, "0,00"},
            {2, 43, 94, "0,00"},
            {2, 43, 105, "             1.234,56"},
            {2, 46, 24, "TRANSPORTES RAPIDO LTDA"},
            {2, 46, 91, "2"},
            {2, 46, 95, "ABC1234"},
            {2, 46, 109, "MS"},
            {2, 46, 114, "99888777000166"},
            {2, 48, 24, "AV BRASIL 9"},
            {2, 48, 81, "VARZEA GRANDE"},
            {2, 48, 114, "132000111"},
            {2, 50, 30, "3"},
            {2, 50, 46, "CAIXAS"},
            {2, 50, 102, "   12,500"},
            {2, 50, 119, "   11,250"},
            {2, 58, 24, "ICMS do Frete R$ 12,50 , a ser recolhido em conta"},
            {2, 59, 24, " grafica."},
        };
        tabela.insert(tabela.end(), paginas.begin(), paginas.end());
        Posicoes(tabela);
        // The page size must match the continuous form, 68 lines by 137 columns; another length
        // would shift every page after the first.
        EXPECT_EQ(sessao->saida->SetupAt(0).lines, 68);
        EXPECT_EQ(sessao->saida->SetupAt(0).columns, 137);
    }
}

// Looks at the database from inside the run, at the moment the items are first read, because after
// the run a late commit could not be told from an early one.
TEST_F(Varnique, NumberingIsCommittedBeforeTheInvoicePrints) {
    const double nota = NotaV();
    Produto(nota, 1);
    Seleciona({nota});
    db::Connection& conexao = db.Connection();
    // Set by the hook and checked after the run. If the form stopped opening this query, the
    // expectations inside the hook would be skipped and the test would pass without having checked
    // anything.
    bool verificado = false;
    // Opening the item query falls between marking and printing: the transaction must be closed,
    // status, number and sequence already stored, and no document recorded yet.
    sessao->tela.Q_Item_Nota_Varnique().BeforeOpen = [&](db::DataSet&) {
        EXPECT_FALSE(conexao.InTransaction());
        EXPECT_EQ(Situacao(nota), u"I/101");
        EXPECT_EQ(Sequencia(), 101);
        EXPECT_EQ(sessao->saida->Count(), 0);
        verificado = true;
    };
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, nota));
    EXPECT_TRUE(verificado);
    EXPECT_EQ(sessao->tela.NumeroAtual, 101);
}

// The second invoice's mark fails half-way: its numbering is rolled back, the
// first invoice keeps its number, and the run's document is closed so the next
// run can open one.
TEST_F(Varnique, FailedNumberingRollsBackAndPrintsOnlyTheMarkedInvoices) {
    const double a = NotaV();
    const double b = NotaV();
    Produto(a, 1);
    Produto(b, 2);
    Seleciona({a, b});
    db::Query& marca = sessao->tela.Q_Atualiza_Nota();
    // The original statement is kept to restore it for the second run. The added INSERT selects a
    // row only when the key being marked is b, so a is marked normally. It goes before the last
    // two lines, so that the statements ahead of it have already run when it fails.
    const QStringList original = marca.SQL().ToStringList();
    QStringList falha = original;
    falha.insert(falha.size() - 2, QStringLiteral("  INSERT INTO TARVO_FIS.EMPRESA (CODIGO_EMPRESA) SELECT 1 FROM DUAL"
                                                  " WHERE :sequencial_nota_saida = %1;").arg(b));
    marca.SQL().Assign(falha);
    const auto erro = Imprime(impressao_nota_saida_varnique, a);
    ASSERT_TRUE(erro);
    EXPECT_EQ(Situacao(a), u"I/101");
    // b shows neither status nor number, and the sequence stays at 101 rather than 102, so mark
    // and drawn number were undone together.
    EXPECT_EQ(Situacao(b), u"F/");
    EXPECT_EQ(Sequencia(), 101);
    EXPECT_FALSE(db.Connection().InTransaction());
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
    ASSERT_EQ(Documentos(), 1);
    EXPECT_EQ(Paginas(), 1);  // the first invoice; the page of the unmarked second one is dropped
    EXPECT_EQ(Em(1, 3, 130), u"101");

    // With the statement restored, the same selection runs again. a keeps 101 as an invoice
    // already printed, and b draws 102, so the failed attempt leaves no gap in the numbers.
    marca.SQL().Assign(original);
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, a));
    EXPECT_EQ(Situacao(b), u"I/102");
}

// The number table lags behind a printed invoice of the company: the drawn
// number is refused instead of being printed a second time.
TEST_F(Varnique, NumberAlreadyOnAPrintedInvoiceIsNeverUsedAgain) {
    // Puts 101 on a printed invoice while the sequence is still at 100, so the next draw yields
    // exactly the number already taken.
    NotaV({{"SITUACAO", u"I"}, {"NOTA_SAIDA", 101}});
    const double nota = NotaV();
    Produto(nota, 1);
    Seleciona({nota});
    const auto erro = Imprime(impressao_nota_saida_varnique, nota);
    ASSERT_TRUE(erro);
    EXPECT_TRUE(erro->contains(u"101")) << erro->toStdString();
    EXPECT_EQ(Situacao(nota), u"F/");
    // The draw itself is undone as well. The sequence is back at 100, so the refusal repeats on
    // each run until the table is corrected.
    EXPECT_EQ(Sequencia(), 100);
    EXPECT_FALSE(db.Connection().InTransaction());
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
}

TEST_F(Varnique, AlreadyPrintedInvoicePrintsItsOwnNumberAndWritesNothing) {
    const double nota = NotaV({{"SITUACAO", u"I"}, {"NOTA_SAIDA", 55}});
    Titulo(nota, QStringLiteral("XYZ"), 10, 5);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, nota));
    EXPECT_EQ(Em(1, 3, 130), u"55");
    EXPECT_EQ(Em(1, 16, 45), u"Titulo : 55-XYZ  VENC : 05/01/2027 Valor : 10");
    EXPECT_EQ(Sequencia(), 100);
}

// With NumeroInformado set to 1 the form takes NumeroAtual as it stands and does not count up, so
// both invoices show 7. Nothing is written back: both keep status F and no number, and can still
// be numbered by a later run.
TEST_F(Varnique, GivenNumberPrintsTheScreensNumberOnEveryInvoiceUnmarked) {
    const double a = NotaV(), b = NotaV();
    Seleciona({a, b});
    sessao->tela.NumeroInformado = 1;
    sessao->tela.NumeroAtual = 7;
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, a));
    EXPECT_EQ(Em(1, 3, 130), u"7");
    EXPECT_EQ(Em(2, 3, 130), u"7");
    EXPECT_EQ(Situacao(a), u"F/");
    EXPECT_EQ(Situacao(b), u"F/");
    EXPECT_EQ(sessao->tela.NumeroAtual, 7);
}

// The form shows six digits, so 2000000 would print as 000000; the draw moves on to 2000001
// instead. Zero is left alone, and shorter numbers are not padded: 123 prints as "123".
TEST_F(Varnique, NumberEndingInSixZerosIsSkippedAndPrintsItsLastSixDigits) {
    EXPECT_EQ(U_Impressao_Nota_Saida::PulaMilhao(2000000), 2000001);
    EXPECT_EQ(U_Impressao_Nota_Saida::PulaMilhao(1000000), 1000001);
    EXPECT_EQ(U_Impressao_Nota_Saida::PulaMilhao(2000001), 2000001);
    EXPECT_EQ(U_Impressao_Nota_Saida::PulaMilhao(0), 0);
    EXPECT_EQ(U_Formulario_Varnique::NumeroNoFormulario(2000001), u"000001");
    EXPECT_EQ(U_Formulario_Varnique::NumeroNoFormulario(123), u"123");

    const double nota = NotaV();
    Seleciona({nota});
    // The next number after 1999999 would be 2000000, so this run has to skip. The database keeps
    // the full 2000001, while both places on the form show 000001.
    db.Connection().Execute(QStringLiteral("UPDATE TARVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1999999"));
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, nota));
    EXPECT_EQ(Situacao(nota), u"I/2000001");
    EXPECT_EQ(Em(1, 3, 130), u"000001");
    EXPECT_EQ(Em(1, 64, 124), u"000001");
}

TEST_F(Varnique, TwentyRowsFitOnePage) {
    const double nota = NotaV();
    Produtos(nota, 20);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, nota));
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(Em(1, 38, 33), u"PRODUTO 119");
    EXPECT_FALSE(Contem(u"TRANSPORT"_qs));
}

TEST_F(Varnique, TwentyOneRowsCarryTheTotalToASecondPageWithMaskedBoxes) {
    const double nota = NotaV();
    Produtos(nota, 21);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, nota));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(1, 39, 32), u"A TRANSPORTAR....    1.050,00");
    for (const auto& [linha, coluna, mascara] : {std::tuple{41, 24, "******"}, {43, 115, "******"},
                                                 {46, 24, "****************"}, {46, 114, "********"},
                                                 {48, 114, "*********"}, {50, 30, "***"}, {50, 46, "*****"}})
        EXPECT_EQ(Em(1, linha, coluna), QString::fromLatin1(mascara)) << linha << "," << coluna;
    EXPECT_EQ(Em(1, 43, 105), QString());  // no total on a page the invoice goes on from
    EXPECT_EQ(Em(1, 50, 64), u"DIVERSAS");
    EXPECT_EQ(Em(1, 64, 124), u"101");
    EXPECT_EQ(Em(1, 16, 45), QString());
    EXPECT_EQ(Em(2, 3, 130), u"101");
    EXPECT_EQ(Em(2, 11, 24), u"1001- CLIENTE DE TESTE LTDA");
    EXPECT_EQ(Em(2, 16, 45), QString());  // the receivable line is the first page's
    EXPECT_EQ(Em(2, 19, 32), u"DE TRANSPORTE .....  1.050,00");
    EXPECT_EQ(Em(2, 20, 33), u"PRODUTO 120");
    EXPECT_EQ(Em(2, 41, 24), u"       1.000,00");
}

// Observation rows take two lines: twenty rows may not fit in the item area,
// and the row that would reach into the totals goes to a new page first.
TEST_F(Varnique, RowsNeverPrintOverTheTotals) {
    const double nota = NotaV();
    Produtos(nota, 18);
    Texto(nota, {{"OBSERVACAO_CORPO", u"(12) PRIMEIRA OBSERVACAO"}});
    Texto(nota, {{"OBSERVACAO_CORPO", u"(12) SEGUNDA OBSERVACAO"}});
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, nota));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(1, 37, 24), u"(12) PRIMEIRA OBSERVACAO");
    EXPECT_EQ(Em(1, 39, 32), u"A TRANSPORTAR....    945,00");
    EXPECT_EQ(Em(2, 19, 32), u"DE TRANSPORTE .....  945,00");
    EXPECT_EQ(Em(2, 20, 24), u"(12) SEGUNDA OBSERVACAO");
}

// ORDEM 0 prints the discount first although it is inserted last. Its text is cut to 35
// characters, which leaves the trailing blank in the expected string.
TEST_F(Varnique, DiscountRowsPrintTheirValueOutsideTheRunningTotal) {
    const double nota = NotaV();
    Produtos(nota, 21);
    Texto(nota, {{"DESCRICAO", u"DESCONTO PROMOCIONAL DE FIM DE ANO PARA CLIENTES"}, {"TOTAL_ITEM", -10.0}, {"ORDEM", 0}});
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, nota));
    EXPECT_EQ(Em(1, 19, 33), u"DESCONTO PROMOCIONAL DE FIM DE ANO ");
    EXPECT_EQ(Em(1, 19, 101), u"     -10,00");
    // The discount counts twice: the page ends after 18 products.
    EXPECT_EQ(Em(1, 38, 33), QString());
    EXPECT_EQ(Em(1, 37, 33), u"PRODUTO 117");
    EXPECT_EQ(Em(1, 38, 32), u"A TRANSPORTAR....    945,00");
}

// The numbers stored beforehand only decide the order. b, with 1, comes before a, with 2, and the
// numbers are then drawn in that order, so b becomes 101 and a 102.
TEST_F(Varnique, EveryInvoiceOfTheRunStartsOnANewPageOfOneDocument) {
    const double a = NotaV({{"NOTA_SAIDA", 2}});
    const double b = NotaV({{"NOTA_SAIDA", 1}});
    Seleciona({a, b});
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, a));
    ASSERT_EQ(Documentos(), 1);
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(1, 11, 24), QStringLiteral("%1- CLIENTE DE TESTE LTDA").arg(b));  // in stored number order
    EXPECT_EQ(Em(2, 11, 24), QStringLiteral("%1- CLIENTE DE TESTE LTDA").arg(a));
    EXPECT_EQ(Situacao(b), u"I/101");
    EXPECT_EQ(Situacao(a), u"I/102");
}

// An invoice exists but nothing is selected. No document may be opened and no number drawn,
// otherwise an empty run would feed a blank form or leave a gap.
TEST_F(Varnique, EmptySelectionOpensNoDocument) {
    NotaV();
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, 0));
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(Sequencia(), 100);
}

// State EX leaves out postal code, phone, state and registration, while the tax id keeps only its
// punctuation, "../-". An order reference of "S/N" counts as none, and a null rate prints blanks
// before the percent sign.
TEST_F(Varnique, ExportClientWithoutCarrierOrderReferenceOrRate) {
    const double nota = NotaV({}, {{"UF", u"EX"}}, {{"PEDIDO_CLIENTE", u"S/N"}});
    Produto(nota, 3, {{"ALIQUOTA_ICMS", db::Value()}});
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, nota));
    EXPECT_EQ(Em(1, 11, 101), u"../-");
    for (const auto& [linha, coluna] : {std::pair{13, 109}, {15, 75}, {15, 92}, {15, 102}})
        EXPECT_EQ(Em(1, linha, coluna), QString()) << linha << "," << coluna;
    EXPECT_EQ(Em(1, 19, 133), u"    %");
    EXPECT_EQ(Em(1, 51, 55), QString());
    EXPECT_EQ(Em(1, 16, 45), QString());  // no receivables
}

TEST_F(Varnique, CarrierOwnLoadAndFreightIcms) {
    db.Insert(QStringLiteral("TARVO_VEN.TRANSPORTADORA"),
              {{"SEQUENCIAL_TRANSPORTADORA", 3}, {"RAZAO_SOCIAL", u"TRANSPORTES RAPIDOS"}, {"ENDERECO", u"AV BRASIL"},
               {"NUMERO", u"9"}, {"CIDADE", u"SINOP"}, {"UF", u"MT"}, {"CGC", u"99888777000166"}});
    const double nota = NotaV({{"SEQUENCIAL_TRANSPORTADORA", 3}, {"VALOR_ICMS_FRETE", 12.5}, {"TIPO_FRETE", u"C"}});
    Executa(QStringLiteral("UPDATE TARVO_VEN.ROMANEIO SET TIPO_TRANSPORTE = 'PR' WHERE SEQUENCIAL_ROMANEIO = :chave"), nota);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, nota));
    EXPECT_EQ(Em(1, 44, 65), u"CARGA PROPRIA");
    EXPECT_EQ(Em(1, 46, 91), QString());
    EXPECT_EQ(Em(1, 46, 24), u"TRANSPORTES RAPIDOS");
    EXPECT_EQ(Em(1, 46, 114), u"99888777000166");
    EXPECT_EQ(Em(1, 48, 24), u"AV BRASIL 9");
    EXPECT_EQ(Em(1, 58, 24), u"ICMS do Frete R$ 12,50 , a ser recolhido em conta");
    EXPECT_EQ(Em(1, 59, 24), u" grafica.");
}

TEST_F(Varnique, NovoPrintsIpiInNarrowerColumnsAndTheSpoolerSwitch) {
    db.Insert(QStringLiteral("TARVO_COOP.PROPRIEDADE_RURAL"),
              {{"ID_PROPRIEDADE_RURAL", 4}, {"ENDERECO", u"FAZENDA BOA VISTA"}, {"CGC", u"55666777000188"},
               {"CNPJ", u"55666777000188"}});
    const double nota = NotaV({{"ID_PROPRIEDADE_RURAL", 4}}, {{"TIPO_PESSOA", u"F"}, {"CGC", u"12345678901"}});
    Produto(nota, 7, {{"ALIQUOTA_IPI", 5.0}, {"VALOR_IPI", 2.63}});
    Produto(nota, 8);
    Seleciona({nota});
    // Starts from false so that true after the run can only come from the form itself.
    sessao->tela.RDprint1().UsaGerenciadorImpr = false;
    ASSERT_FALSE(Imprime(ImpressaoNotaSaidaVarniqueNovo, nota));
    EXPECT_TRUE(sessao->tela.RDprint1().UsaGerenciadorImpr);
    EXPECT_EQ(Em(1, 11, 101), u"55.666.777/0001-88");  // the property's CNPJ, in the CNPJ form
    EXPECT_EQ(Em(1, 13, 24), u"FAZENDA BOA VISTA");
    // Em returns the padded text, so neighbouring fields overlap here: the unit starts at 88 and
    // the weight's blanks at 89. The form test above sees only what stays visible of them.
    const struct {
        int coluna;
        QString texto;
    } casos[] = {{80, u"000"_qs}, {88, u"KG"_qs}, {89, u"    10,500"_qs}, {96, u"      5,00"_qs},
                 {111, u"      52,50"_qs}, {123, u"12%"_qs}, {127, u" 5%"_qs}, {129, u"     2,63"_qs}};
    for (const auto& caso : casos) EXPECT_EQ(Em(1, 19, caso.coluna), caso.texto) << caso.coluna;
    // The second product has no IPI rate and prints blanks before the percent sign; column 133,
    // where the older form puts its ICMS rate, stays empty.
    EXPECT_EQ(Em(1, 20, 127), u"  %");
    EXPECT_EQ(Em(1, 19, 133), QString());

    // The older form leaves the spooler switch as the screen set it, and a
    // property's CNPJ does not change its tax-id rule.
    db.Connection().Execute(QStringLiteral("DELETE FROM TARVO.CLAUSULA_IN"));
    const double outra = NotaV({{"ID_PROPRIEDADE_RURAL", 4}}, {{"TIPO_PESSOA", u"F"}});
    Seleciona({outra});
    sessao->tela.RDprint1().UsaGerenciadorImpr = false;
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, outra));
    EXPECT_FALSE(sessao->tela.RDprint1().UsaGerenciadorImpr);
    // The client is a natural person, so the older form puts the property's number 55666777000188
    // into the eleven-digit mask and shows only its first eleven digits.
    EXPECT_EQ(Em(1, 11, 101), u"556.667.770-00");
}

// The selection comes from the host's key list; the screen's selection text,
// whatever it holds, never becomes part of the statement.
TEST_F(Varnique, SelectionTextNeverReachesTheStatement) {
    // Two invoices exist and one is selected. If the screen's text took effect, its condition
    // would match both and the run would have two pages instead of one.
    const double escolhida = NotaV();
    NotaV();
    Seleciona({escolhida});
    sessao->tela.Selecao = QStringLiteral("0) OR (1 = 1");
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, escolhida));
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(Em(1, 11, 24), QStringLiteral("%1- CLIENTE DE TESTE LTDA").arg(escolhida));
    EXPECT_FALSE(sessao->tela.Q_Imprime_Nota().SQL().ToStringList().join(u' ').contains(u"1 = 1"));
}

// Rows counted twice need more pages than 20 rows a page would: a full page
// always ends on a new page, never with the rows going on over the totals.
TEST_F(Varnique, AFullPageAlwaysGoesOnToANewPage) {
    const double nota = NotaV();
    for (int i = 0; i < 10; ++i) Texto(nota, {{"DESCRICAO", QStringLiteral("DESCONTO %1").arg(i)}, {"TOTAL_ITEM", -1.0}, {"ORDEM", i}});
    Produtos(nota, 30);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, nota));
    ASSERT_EQ(Paginas(), 3);
    EXPECT_EQ(Em(1, 29, 32), u"A TRANSPORTAR....    0,00");
    EXPECT_EQ(Em(2, 19, 32), QString());  // nothing to bring forward yet
    EXPECT_EQ(Em(2, 19, 33), u"PRODUTO 100");
    EXPECT_EQ(Em(2, 39, 33), QString());
    EXPECT_EQ(Em(2, 39, 32), u"A TRANSPORTAR....    1.050,00");
    EXPECT_EQ(Em(3, 19, 32), u"DE TRANSPORTE .....  1.050,00");
    EXPECT_EQ(Em(3, 20, 33), u"PRODUTO 120");
    EXPECT_EQ(Em(3, 29, 33), u"PRODUTO 129");
}

}  // namespace
