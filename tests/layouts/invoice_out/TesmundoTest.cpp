// Tesmundo's service invoice from the stand-alone invoice screen: its places, the
// description in up to four lines, the header again past line 45, the body
// observation and tax line, one page per invoice, and the printed status.
#include "NotaFixture.h"
#include "U_ImpressaoNotaSaidaAvulsaServicoTesmundo.h"
#include "host/screens/TF_Nota_Avulsa.h"
#include "platform/sys/Abort.h"

namespace {

using notafixture::NotaFixture;

// Imprime here hides the fixture's function of that name, because this layout runs from its own
// screen object, avulsa, with its own selection.
class Tesmundo : public NotaFixture {
protected:
    // Both screens share one output, so fixture helpers such as At, Posicoes and Documentos, which
    // read the session's output, see what avulsa prints.
    Tesmundo() : avulsa(db.Connection()) { avulsa.RDprint().SetSaida(sessao->saida); }

    // A hand-typed invoice of company 1 with its electronic document.
    double Avulsa(const notafixture::ColumnValues& nota = {}) {
        // The electronic document gets the invoice's own key, which lets Status look it up by that
        // key. NVL fills origin and number only where the caller gave none; the first invoice has
        // key 1001 and so number 700 + 1001 - 1000 = 701.
        const double chave = Nota(1, nota);
        db.Insert(QStringLiteral("TARVO_NFE.NOTA_FISCAL"), {{"ID_NOTA_FISCAL", chave}, {"SITUACAO", u"P"}});
        db::Params p;
        p.Add(QStringLiteral("chave"), chave);
        db.Connection().Execute(QStringLiteral("UPDATE \"TARVO_MAT.NOTA_SAIDA\" SET ORIGEM = NVL(ORIGEM, 'M'), ID_NOTA_FISCAL = :chave, "
                                               "NOTA_SAIDA = NVL(NOTA_SAIDA, 700 + :chave - 1000) WHERE SEQUENCIAL_NOTA_SAIDA = :chave"),
                                p);
        return chave;
    }
    // The counter is raised before use, so the first item gets product code 9001, and codes go on
    // across invoices. The total is always quantity times price: 2 x 60 = 120,00 by default, and
    // 0,00 for a quantity of 0.
    void Item(double nota, const QString& descricao, double quantidade = 2, double valor = 60) {
        db.Insert(QStringLiteral("TARVO_MAT.ITEM_NOTA_SERVICO"),
                  {{"SEQUENCIAL_ITEM_NOTA_SERVICO", ++item_}, {"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_PRODUTO", 9000 + item_},
                   {"DESCRICAO", descricao}, {"QUANTIDADE", quantidade}, {"VALOR_UNITARIO", valor},
                   {"VALOR_TOTAL", quantidade * valor}});
    }
    void Tributo(double nota, double base, double aliquota, double imposto) {
        db.Insert(QStringLiteral("TARVO_FIS.TRIBUTACAO_SAIDA"),
                  {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_TIPO_IMPOSTO", 3}, {"BASE_CALCULO", base},
                   {"ALIQUOTA", aliquota}, {"IMPOSTO_DEBITADO", imposto}});
    }
    // Returns nothing on success and otherwise the reason as text. Abort gets a word of its own,
    // so a cancelled setup can be told from a real error.
    std::optional<QString> Imprime(std::initializer_list<double> notas) {
        avulsa.Seleciona(QList<double>(notas));
        try {
            U_ImpressaoNotaSaidaAvulsaServicoTesmundo::impressao_nota_saida_avulsa_servico_Tesmundo(avulsa, avulsa.RDprint());
        } catch (const Abort&) {
            return QStringLiteral("Abort");
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return std::nullopt;
    }
    QString Status(double nota) {
        return Coluna(QStringLiteral("SELECT SITUACAO FROM \"TARVO_NFE.NOTA_FISCAL\" WHERE ID_NOTA_FISCAL = :chave"), nota).AsString();
    }
    int Paginas() const { return int(sessao->saida->DocumentAt(Documentos() - 1).Pages().size()); }

    host::TF_Nota_Avulsa avulsa;
    int item_ = 0;
};

TEST_F(Tesmundo, PrintsEveryPlacementOfTheForm) {
    const double nota = Avulsa({{"OBSERVACOES_CORPO", u"CORPO DA NOTA"}});
    const double fora = Avulsa();  // not selected: its document keeps its status
    Item(nota, QStringLiteral("DESOSSA DE CARCACAS"), 25, 60);
    Tributo(nota, 1850, 5, 92.5);
    ASSERT_FALSE(Imprime({nota}));
    ASSERT_EQ(Documentos(), 1);
    Posicoes({
        {1, 13, 2, u"VENDA DE PRODUCAO DO ESTABELECIMENTO"_qs},
        {1, 13, 42, u"5101"_qs},
        {1, 13, 60, u"01/12/2026"_qs},
        {1, 13, 140, u"701"_qs},
        {1, 16, 13, u"CLIENTE DE TESTE LTDA"_qs},
        {1, 17, 13, u"RUA DAS FLORES 10"_qs},
        {1, 17, 100, u"CUIABA"_qs},
        {1, 17, 150, u"MT"_qs},
        {1, 18, 13, u"11.222.333/0001-81"_qs},
        {1, 18, 75, u"131234567"_qs},
        {1, 22, 1, u"   9001"_qs},
        {1, 22, 20, u"    025"_qs},
        {1, 22, 31, u"DESOSSA DE CARCACAS"_qs.leftJustified(84)},
        {1, 22, 124, u"     60,00"_qs},
        {1, 22, 150, u"  1.500,00"_qs},
        {1, 47, 2, u"CORPO DA NOTA"_qs},
        {1, 54, 30, u"1.850,00"_qs},
        {1, 54, 48, u"    005"_qs},
        {1, 54, 79, u"     92,50"_qs},
        {1, 54, 150, u"  1.234,56"_qs},
    });
    EXPECT_EQ(FonteEm(13, 140), 64);
    EXPECT_EQ(sessao->saida->SetupAt(0).columns, 165);
    EXPECT_EQ(Status(nota), u"A");
    EXPECT_EQ(Status(fora), u"P");
    // The selection is also under key 0, which the other stand-alone layouts read.
    EXPECT_EQ(Coluna(QStringLiteral("SELECT COUNT(*) FROM \"TARVO.CLAUSULA_IN\" WHERE CHAVE = 0 AND NUMERO = :chave"), nota)
                  .AsInteger(), 1);
}

// The lengths stand on both sides of each limit: 84 fits on one line, 85 needs a second for a
// single letter. At 400 characters, 4 x 84 = 336 print and 64 are dropped.
TEST_F(Tesmundo, DescriptionTakesUpToFourLinesOf84) {
    const struct {
        int tamanho, linhas;
    } casos[] = {{84, 1}, {85, 2}, {168, 2}, {169, 3}, {252, 3}, {253, 4}, {400, 4}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tamanho);
        QString descricao;
        // Lines of 84 do not divide evenly by 26 letters, so each line starts with a different
        // letter and a wrong cut is noticed.
        for (int i = 0; descricao.size() < caso.tamanho; ++i) descricao += QChar(u'A' + i % 26);
        const double nota = Avulsa();
        Item(nota, descricao, 0);
        Item(nota, QStringLiteral("SEGUINTE"));
        ASSERT_FALSE(Imprime({nota}));
        const int ultima = 22 + caso.linhas - 1;
        EXPECT_TRUE(At(22, 20).isEmpty());  // a quantity of 0
        // The item's total stands on the last line of its description, not the first, and it is
        // printed even when the quantity is 0 and left blank.
        EXPECT_EQ(At(ultima, 150), u"      0,00");
        EXPECT_EQ(At(ultima + 1, 31).trimmed(), u"SEGUINTE");
        QString impresso;
        for (int linha = 22; linha <= ultima; ++linha) impresso += At(linha, 31);
        EXPECT_EQ(impresso.trimmed(), descricao.left(336));
    }
}

TEST_F(Tesmundo, ItemsPastLine45GoOnUnderTheHeaderOfANewPage) {
    const double nota = Avulsa();
    for (int i = 0; i < 23; ++i) Item(nota, QStringLiteral("ITEM %1").arg(i + 1));  // lines 22 to 44
    Item(nota, QString(84, u'X') + QStringLiteral("CONTINUA"));                      // starts on 45
    Item(nota, QStringLiteral("ULTIMO"));
    ASSERT_FALSE(Imprime({nota}));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(NaPagina(1, 45, 31), QString(84, u'X'));
    EXPECT_EQ(NaPagina(2, 13, 140), u"701");  // the header again
    EXPECT_EQ(NaPagina(2, 16, 13), u"CLIENTE DE TESTE LTDA");
    EXPECT_EQ(NaPagina(2, 22, 31), u"CONTINUA");
    EXPECT_EQ(NaPagina(2, 22, 150), u"    120,00");
    EXPECT_EQ(NaPagina(2, 23, 31).trimmed(), u"ULTIMO");
    EXPECT_EQ(NaPagina(2, 54, 150), u"  1.234,56");
}

TEST_F(Tesmundo, BodyObservationAndTaxLineFollowTheItems) {
    QString longa;
    for (int i = 0; longa.size() < 450; ++i) longa += QChar(u'a' + i % 26);
    const struct {
        QString observacao;
        QStringList linhas;  // from line 47
        int linhaTributos;
    } casos[] = {
        {u"CURTA"_qs, {u"CURTA"_qs}, 54},
        {u"UM\r\nDOIS\r\nTRES\r\n"_qs, {u"UM"_qs, u"DOIS"_qs, u"TRES"_qs}, 54},
        // Over 420 characters: three pieces of 140, one to a line, the rest not printed.
        {longa, {longa.mid(0, 140), longa.mid(140, 140), longa.mid(280, 140)}, 54},
        {u"L1\rL2\rL3\rL4\rL5\rL6\rL7\rL8\rL9"_qs, {u"L1"_qs, u"L2"_qs, u"L3"_qs, u"L4"_qs, u"L5"_qs, u"L6"_qs, u"L7"_qs, u"L8"_qs, u"L9"_qs}, 55},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.observacao.left(20).toStdString());
        // Each case makes a new invoice and prints it alone, and At reads the newest printout.
        const double nota = Avulsa({{"OBSERVACOES_CORPO", caso.observacao}});
        Item(nota, QStringLiteral("SERVICO"));
        ASSERT_FALSE(Imprime({nota}));
        for (qsizetype i = 0; i < caso.linhas.size(); ++i) EXPECT_EQ(At(47 + int(i), 2), caso.linhas[i]) << i;
        EXPECT_EQ(At(caso.linhaTributos, 150), u"  1.234,56");
        // Without a service-tax row the tax line prints zeros.
        EXPECT_EQ(At(caso.linhaTributos, 30), u"   0,00");
        EXPECT_EQ(At(caso.linhaTributos, 48), u"    000");
    }
}

TEST_F(Tesmundo, EachFurtherInvoiceStartsANewPageAndTakesItsStatus) {
    const double primeira = Avulsa();
    const double segunda = Avulsa({{"VALOR_TOTAL", 99.0}});
    const double outraOrigem = Avulsa({{"ORIGEM", u"F"}});
    Item(primeira, QStringLiteral("A"));
    Item(segunda, QStringLiteral("B"));
    // Selected in reverse, yet the first invoice prints on page 1, so the order of selection does
    // not set the order of pages. The invoice of origin F is selected too, but gets no page and
    // keeps status P.
    ASSERT_FALSE(Imprime({segunda, primeira, outraOrigem}));
    ASSERT_EQ(Documentos(), 1);
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(NaPagina(1, 22, 31).trimmed(), u"A");
    EXPECT_EQ(NaPagina(2, 22, 31).trimmed(), u"B");
    EXPECT_EQ(NaPagina(2, 54, 150), u"     99,00");
    EXPECT_EQ(Status(primeira), u"A");
    EXPECT_EQ(Status(segunda), u"A");
    EXPECT_EQ(Status(outraOrigem), u"P");
}

// Nothing reached the printer: the electronic documents keep their status.
TEST_F(Tesmundo, CancelledSetupOrPreviewLeavesTheStatusAlone) {
    const double nota = Avulsa();
    Item(nota, QStringLiteral("SERVICO"));
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    // Here a cancelled setup leaves the layout by Abort, and no document has been started by then.
    EXPECT_EQ(Imprime({nota}), u"Abort");
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(Status(nota), u"P");

    printDialogs.onSetup = [](print::SetupChoices& escolha) {
        escolha.preview = true;
        return true;
    };
    // The preview is a normal end without Abort; the page is composed and shown, but status A is
    // given only after real printing.
    EXPECT_FALSE(Imprime({nota}));
    ASSERT_EQ(printDialogs.previews.size(), 1u);
    EXPECT_TRUE(printDialogs.previews[0].grid.join(u'\n').contains(u"SERVICO"));
    EXPECT_EQ(Status(nota), u"P");
}

}  // namespace
