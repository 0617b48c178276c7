// The full-page transit guides (Cumbrel, Cumbrel_Perudal, CumbrelQuebral,
// Falquim) on a screen of the test's own, printed into a capture: the frames of
// each kind, where the rows, filler lines and observation go, the footer's
// sources, the page Falquim sets, and the one batch stamp of the first row.
#include "Rotinas.h"
#include "PaginaCheiaFixture.h"
#include "Posicoes.h"
#include "U_CertificadoConvencoes.h"
#include "U_ImpressaoGuiaTransitoCumbrelQuebral.h"
#include "U_Impressao_Guia_Transito_Cumbrel.h"
#include "U_Impressao_Guia_Transito_Cumbrel_Perudal.h"
#include "U_Impressao_Guia_Transito_Falquim.h"
#include "platform/db/Params.h"

namespace certificadofixture {
namespace {

using Layout = void (*)(hostabi::TF_CertificadoInspecao&);
const Layout Cumbrel = U_Impressao_Guia_Transito_Cumbrel::impressao_guia_transito_cumbrel;
const Layout Perudal = U_Impressao_Guia_Transito_Cumbrel_Perudal::impressao_guia_transito_cumbrel_perudal;
const Layout Quebral = U_ImpressaoGuiaTransitoCumbrelQuebral::ImpressaoGuiaTransitoCumbrelQuebral;
const Layout Falquim = U_Impressao_Guia_Transito_Falquim::impressao_guia_transito_falquim;

using U_CertificadoConvencoes::Peso;
using U_CertificadoConvencoes::Quantidade;

// An observation whose slices of `largura` each carry their own letter.
QString Observacao(int tamanho, int largura) {
    QString texto;
    for (int i = 0; i < tamanho; ++i) texto += QChar(u'A' + (i / largura) % 26);
    return texto;
}

class GuiasPaginaCheiaTest : public PaginaCheiaFixture {
protected:
    GuiasPaginaCheiaTest() { PaginaDoHost(); }

    // An order of one kind (-1: no flag, 2: both kinds) and `linhas` report rows
    // of it carrying `observacao`; returns the order.
    double Guia(int linhas, const QString& observacao = QString(), int comestivel = 1) {
        PaginaDoHost();
        db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE; DELETE FROM \"TARVO.CLAUSULA_IN\""));
        const double pedido = comestivel == 2 ? Pedido(1, {0, 1}) : Pedido(1, {comestivel < 0 ? 0 : comestivel});
        if (comestivel < 0) db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.PRODUTO\" SET COMESTIVEL = NULL"));
        for (int n = 1; n <= linhas; ++n)
            Linha(n, {{"SEQUENCIAL_PEDIDO", pedido}, {"SEQUENCIAL_PRODUTO", n}, {"OBSERVACAO_CERTIFICADO", observacao}});
        return pedido;
    }

    // The page the host opened, which Falquim replaces with its own.
    void PaginaDoHost() {
        tela->rd1.TamanhoQteLinhas = 51;
        tela->rd1.TamanhoQteColunas = 153;
        tela->rd1.TamanhoQteLPP = print::TamanhoLPP::Seis;
    }

};

// Each member and kind: the item area, the row's four columns, the filler down
// to the area's last line, the footer's first line and the vehicle's place. An
// order holding both kinds takes the edible frame.
TEST_F(GuiasPaginaCheiaTest, EachMemberAndKindHasItsFrame) {
    const struct {
        Layout layout;
        int comestivel;
        int primeira, ultima, colunas[4], largura, f1, notas, f5, veiculo;
        const char* veiculoTexto;
    } casos[] = {
        {Cumbrel, 1, 17, 34, {8, 80, 103, 122}, 120, 36, 30, 44, 37, "ROD: ABC1234/XYZ9876"},
        {Cumbrel, 2, 17, 34, {8, 80, 103, 122}, 120, 36, 30, 44, 37, "ROD: ABC1234/XYZ9876"},
        {Cumbrel, 0, 17, 33, {8, 80, 103, 122}, 120, 35, 30, 44, 36, "ROD: ABC1234/XYZ9876"},
        {Cumbrel, -1, 17, 33, {8, 80, 103, 122}, 120, 35, 30, 44, 36, "ROD: ABC1234/XYZ9876"},
        {Perudal, 1, 17, 28, {8, 85, 106, 130}, 120, 29, 30, 39, 34, "ROD: ABC1234"},
        {Perudal, 0, 17, 28, {8, 85, 106, 130}, 120, 29, 30, 39, 37, "ROD: ABC1234"},
        {Quebral, 1, 16, 33, {8, 80, 103, 122}, 120, 35, 30, 43, 36, "ROD: ABC1234/XYZ9876"},
        {Quebral, 0, 16, 33, {8, 80, 103, 122}, 120, 35, 30, 43, 36, "ROD: ABC1234/XYZ9876"},
        {Falquim, 1, 17, 30, {1, 68, 86, 108}, 131, 33, 18, 42, 25, "ROD: ABC1234/XYZ9876"},
        {Falquim, 0, 17, 30, {1, 68, 86, 108}, 131, 33, 18, 42, 25, "ROD: ABC1234/XYZ9876"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.f1 * 100 + c.veiculo);
        SCOPED_TRACE(c.comestivel);
        Guia(1, QString(), c.comestivel);
        ASSERT_FALSE(Imprime(c.layout));
        ASSERT_EQ(Paginas(), 1);
        EXPECT_EQ(At(c.primeira, c.colunas[0]), QStringLiteral("PRODUTO 1"));
        EXPECT_EQ(At(c.primeira, c.colunas[1]), Peso(10));
        EXPECT_EQ(At(c.primeira, c.colunas[2]), Quantidade(2, 10));
        EXPECT_EQ(At(c.primeira, c.colunas[3]), QStringLiteral("CAIXA"));
        EXPECT_EQ(FonteEm(c.primeira, c.colunas[0]), 64);
        ConfereFaixa(c.primeira + 1, c.ultima, c.colunas[0], QString(c.largura, u'x'));
        EXPECT_EQ(At(c.ultima + 1, c.colunas[0]), QString());
        EXPECT_EQ(At(c.primeira - 1, c.colunas[0]), QString());
        EXPECT_EQ(At(c.f1, c.notas), QStringLiteral("501 a 502"));
        EXPECT_EQ(At(c.f1, c.colunas[1]), Peso(10));
        EXPECT_EQ(At(c.f1, c.colunas[2]), Quantidade(2, 10));
        EXPECT_EQ(At(c.f5, c.veiculo), QString::fromLatin1(c.veiculoTexto));
    }
}

// A one-line observation on Cumbrel's edible form (18 lines, 17 above the
// reserved one): fewer rows, exactly 17, more, and a last page that fills the
// reserved line too, which sends the observation to a further page whose
// footer shows zero totals. Every footer carries its own page's totals.
TEST_F(GuiasPaginaCheiaTest, RowsFillThePagesAroundTheObservation) {
    const struct {
        int linhas;
        struct Pagina {
            int ultimaLinhaDeItem;  // 16: no row on the page
            bool fatia;             // the observation at line 34
            double peso;
        };
        std::vector<Pagina> esperado;
    } casos[] = {
        {5, {{21, true, 50}}},
        {17, {{33, true, 170}}},
        {20, {{33, true, 170}, {19, true, 30}}},
        {35, {{33, true, 170}, {34, false, 180}, {16, true, 0}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linhas);
        Guia(c.linhas, QStringLiteral("OBS"));
        ASSERT_FALSE(Imprime(Cumbrel));
        ASSERT_EQ(Paginas(), int(c.esperado.size()));
        for (int p = 1; p <= Paginas(); ++p) {
            const auto& e = c.esperado[size_t(p - 1)];
            if (e.ultimaLinhaDeItem >= 17) {
                EXPECT_TRUE(At(e.ultimaLinhaDeItem, 8, p).startsWith(u"PRODUTO")) << p;
            }
            ConfereFaixa(e.ultimaLinhaDeItem + 1, e.fatia ? 33 : 16, 8, QString(120, u'x'), p);
            if (e.fatia) {
                EXPECT_EQ(At(34, 8, p), QStringLiteral("OBS")) << p;
            }
            EXPECT_EQ(At(36, 80, p), Peso(e.peso)) << p;
            EXPECT_EQ(At(36, 103, p), Quantidade(e.peso / 5, 10)) << p;
        }
    }
}

// Falquim's lines of 131 characters: the observation's length reserves one line
// per slice begun, at the foot of its fourteen item lines. A text beyond eight
// lines prints its first eight, and the run ends.
TEST_F(GuiasPaginaCheiaTest, TheObservationsLengthReservesLines) {
    const struct {
        int tamanho, reservadas;
    } casos[] = {{0, 0}, {1, 1}, {131, 1}, {132, 2}, {1048, 8}, {1500, 8}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tamanho);
        Guia(1, Observacao(c.tamanho, 131));
        ASSERT_FALSE(Imprime(Falquim));
        ASSERT_EQ(Paginas(), 1);
        const int limite = 30 - c.reservadas;
        ConfereFaixa(18, limite, 1, QString(131, u'x'));
        for (int s = 0; s < c.reservadas; ++s) {
            const int resto = std::min(131, c.tamanho - 131 * s);
            EXPECT_EQ(At(limite + 1 + s, 1), QString(resto, QChar(u'A' + s))) << "slice " << s;
        }
        EXPECT_EQ(At(31, 1), QString());
    }
}

// Mended: an observation met only at the end (the first row's was empty)
// reserves lines of its own; line breaks count toward the length and print as
// blanks.
TEST_F(GuiasPaginaCheiaTest, LateObservationAndLineBreaks) {
    const double pedido = Guia(1);
    Linha(2, {{"SEQUENCIAL_PEDIDO", pedido}, {"SEQUENCIAL_PRODUTO", 2}, {"OBSERVACAO_CERTIFICADO", Observacao(130, 120)}});
    ASSERT_FALSE(Imprime(Cumbrel));
    ASSERT_EQ(Paginas(), 1);
    ConfereFaixa(19, 32, 8, QString(120, u'x'));
    EXPECT_EQ(At(33, 8), QString(120, u'A'));
    EXPECT_EQ(At(34, 8), QString(10, u'B'));

    Guia(1);
    tela->memo1.texto = QString(60, u'a') + QStringLiteral("\r\n") + QString(59, u'b');
    ASSERT_FALSE(Imprime(Cumbrel));
    EXPECT_EQ(At(32, 8), QString(120, u'x'));
    EXPECT_EQ(At(33, 8), QString(60, u'a') + QStringLiteral("  ") + QString(58, u'b'));
    EXPECT_EQ(At(34, 8), QStringLiteral("b"));
}

// Falquim's footer with its sources: blanks typed for the consignee print as
// typed, blanks for sender and shipper give the row's; "0" degrees, no copies
// and a zero seal time print nothing; no typed date takes the first row's
// DATA_EMISSAO. Then the transfer split with empty edits, and typed values.
TEST_F(GuiasPaginaCheiaTest, FooterItemsAndTheirSources) {
    Guia(1);
    tela->consignatario = QStringLiteral("   ");
    tela->remetente = QStringLiteral("  ");
    tela->embarcador = QStringLiteral(" ");
    tela->vias = 0;
    const struct {
        int linha, coluna;
        const char* texto;
    } padrao[] = {
        {33, 18, "501 a 502"}, {33, 41, "0"}, {33, 115, ""}, {36, 22, "SINOP - MT"}, {36, 83, "QUELVAR ALIMENTOS"},
        {38, 22, "QUELVAR"}, {38, 83, "   "}, {40, 32, "SIF - 1234"}, {40, 83, "QUELVAR EMBARQUE"},
        {42, 25, "ROD: ABC1234/XYZ9876"}, {42, 83, "CUIABA - MT"}, {44, 42, ""}, {44, 83, "L-77"}, {46, 81, ""},
        {49, 73, "15"}, {49, 83, "Março"}, {49, 123, "2023"},
    };
    ASSERT_FALSE(Imprime(Falquim));
    for (const auto& e : padrao) EXPECT_EQ(At(e.linha, e.coluna), QString::fromUtf8(e.texto)) << e.linha << ',' << e.coluna;
    EXPECT_EQ(At(49, 33), Rotinas::PreencheEsquerda(QStringLiteral("SINOP - MT"), 30));

    tela->transferencia = true;
    tela->grau1 = QStringLiteral("-18");
    tela->vias = 2;
    tela->horaLacre = 0.75;
    tela->dataEmissao = 45400;
    tela->remetente = QStringLiteral("REMETENTE DIGITADO");
    telaCheia->sifDigitado = QStringLiteral("55");
    const struct {
        int linha, coluna;
        const char* texto;
    } digitados[] = {
        {33, 115, "-18 GRAUS"}, {36, 22, ""}, {36, 83, ""}, {38, 22, ""}, {40, 32, ""}, {40, 83, ""},
        {44, 42, "18:00:00"}, {46, 81, "02"}, {49, 73, "18"}, {49, 123, "2024"},
    };
    ASSERT_FALSE(Imprime(Falquim));
    for (const auto& e : digitados) EXPECT_EQ(At(e.linha, e.coluna), QString::fromUtf8(e.texto)) << e.linha << ',' << e.coluna;

    // Outside the split the typed sender and inspection number show.
    tela->transferencia = false;
    ASSERT_FALSE(Imprime(Falquim));
    EXPECT_EQ(At(36, 83), QStringLiteral("REMETENTE DIGITADO"));
    EXPECT_EQ(At(40, 32), QStringLiteral("SIF - 55"));

    // The Cumbrel forms date an empty emission date today (05/03/2024).
    PaginaDoHost();
    tela->dataEmissao = 0;
    ASSERT_FALSE(Imprime(Quebral));
    EXPECT_EQ(At(50, 101), QStringLiteral("05"));
    EXPECT_EQ(At(50, 150), QStringLiteral("2024"));
}

// Sender, shipper and consignee come from the first row; the other row values
// from the row current when a footer prints: the next page's first row at a
// break, the last row at the end. Diversos replaces the consignee and the
// destination unless they are typed.
TEST_F(GuiasPaginaCheiaTest, FirstRowAndCurrentRowValuesAndDiversos) {
    const double pedido = Guia(12);
    Linha(13, {{"SEQUENCIAL_PEDIDO", pedido}, {"SEQUENCIAL_PRODUTO", 13}, {"NOTAS", u"913"}, {"PONTO_EMBARQUE", u"PONTO 13"},
               {"MARCA", u"MARCA 13"}, {"ESTABELECIMENTO_ORIGEM", u"ESTAB 13"}, {"PLACA_VEICULO", u"VEI1313"},
               {"DESTINO", u"SORRISO - MT"}, {"NUMERO_LACRE", u"L-13"}, {"REMETENTE", u"REM 13"},
               {"EMBARCADOR", u"EMB 13"}, {"CONSIGNATARIO", u"MERCADO B"}});
    ASSERT_FALSE(Imprime(Perudal));
    ASSERT_EQ(Paginas(), 2);
    const struct {
        int linha, coluna;
        const char* texto;
    } esperados[] = {
        {29, 30, "913"}, {33, 37, "PONTO 13"}, {33, 107, "QUELVAR ALIMENTOS"}, {35, 37, "MARCA 13"}, {35, 107, "MERCADO A"},
        {37, 40, "ESTAB 13"}, {37, 107, "QUELVAR EMBARQUE"}, {39, 34, "ROD: VEI1313"}, {39, 107, "SORRISO - MT"},
        {41, 107, "L-13"},
    };
    for (int p = 1; p <= 2; ++p)
        for (const auto& e : esperados)
            EXPECT_EQ(At(e.linha, e.coluna, p), QString::fromUtf8(e.texto)) << p << ':' << e.linha << ',' << e.coluna;
    EXPECT_EQ(At(29, 85, 1), Peso(120));
    EXPECT_EQ(At(29, 85, 2), Peso(10));

    tela->QuantidadeRegistros = 2;  // two orders: the comparison after the first row sets Diversos
    tela->destino = QStringLiteral("PORTO - PT");
    ASSERT_FALSE(Imprime(Perudal));
    EXPECT_EQ(At(35, 107), QStringLiteral("DIVERSOS"));
    EXPECT_EQ(At(39, 107), QStringLiteral("PORTO - PT"));
}

// Falquim sets its page before it checks the products, so the setting stays
// when the check ends the run; nothing is printed.
TEST_F(GuiasPaginaCheiaTest, FalquimSetsItsPageEvenWhenTheCheckAborts) {
    Pedido(1, {1});  // another order of the run has products: the row's order decides
    const double semProdutos = Pedido(1, {});
    Linha(1, {{"SEQUENCIAL_PEDIDO", semProdutos}, {"SEQUENCIAL_PRODUTO", 1}});
    tela->rd1.TamanhoQteLPP = print::TamanhoLPP::Seis;
    tela->rd1.FonteTamanhoPadrao = print::FonteTamanho::S10cpp;
    dialogs.ExpectMessage(QStringLiteral("Não há produtos para imprimir!"));
    EXPECT_EQ(Imprime(Falquim), QStringLiteral("Abort"));
    EXPECT_TRUE(saida->Texts().empty());
    EXPECT_EQ(tela->rd1.TamanhoQteLinhas, 48);
    EXPECT_EQ(tela->rd1.TamanhoQteColunas, 136);
    EXPECT_EQ(tela->rd1.TamanhoQteLPP, print::TamanhoLPP::Oito);
    EXPECT_EQ(tela->rd1.FonteTamanhoPadrao, print::FonteTamanho::S17cpp);
}

// One stamp for the run, on the batches of the first row's product in the first
// row's order at the company's plant, whatever the later rows hold; each
// member's statement runs on SQLite (CumbrelQuebral's with its program tag).
TEST_F(GuiasPaginaCheiaTest, OnlyTheFirstRowsProductIsStamped) {
    for (const Layout layout : {Cumbrel, Perudal, Quebral, Falquim}) {
        db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE; DELETE FROM \"TARVO.CLAUSULA_IN\""));
        const double pedido = Pedido(1, {1});
        const double primeiro = Lote(pedido, QStringLiteral("1234"));
        const double deOutraPlanta = Lote(pedido, QStringLiteral("777"));
        const double segundo = Lote(pedido, QStringLiteral("1234"));
        db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.ITEM_PEDIDO\" SET SEQUENCIAL_PRODUTO = %1 WHERE SEQUENCIAL_ITEM_PEDIDO = %2")
                    .arg(primeiro).arg(deOutraPlanta));
        Linha(1, {{"SEQUENCIAL_PEDIDO", pedido}, {"SEQUENCIAL_PRODUTO", primeiro}});
        Linha(2, {{"SEQUENCIAL_PEDIDO", pedido}, {"SEQUENCIAL_PRODUTO", segundo}});
        tela->NumeroDocumento = 321;
        tela->tipoDocumento = layout == Falquim ? 2 : 0;
        ASSERT_FALSE(Imprime(layout));
        const auto carimbo = [&](double lote) {
            db::Params p;
            p.Add(QStringLiteral("L"), lote);
            return db.Scalar(QStringLiteral("SELECT TIPO_DOCUMENTO || '/' || NUMERO_DOCUMENTO FROM \"TARVO_PCP.LOTE_ENTRADA\" "
                                            "WHERE ID_LOTE_ENTRADA = :L"),
                             p)
                .AsString();
        };
        EXPECT_EQ(carimbo(primeiro), layout == Falquim ? QStringLiteral("C/321") : QStringLiteral("G/321"));
        EXPECT_EQ(carimbo(deOutraPlanta), QString());
        EXPECT_EQ(carimbo(segundo), QString());
    }
}

// Each member's and kind's whole one-page guide with two rows and a one-line
// observation: rows, x rows down to the last free line, the observation and the
// footer on its rows F1 to F8.
struct Membro {
    const char* nome;
    Layout layout;
    int comestivel, primeira, linhas;
    int colunas[4];     // description (also the x rows and the observation), weight, quantity, packing
    int rodape[8];      // F1 to F8
    int colunasRodape[20];
    const char* veiculo;
    const char* dia;
    const char* ano;
    int largura;
};

TEST_F(GuiasPaginaCheiaTest, EveryTextOfEachMemberStandsAtItsPlace) {
    const char* const placas = "ROD: ABC1234/XYZ9876";
    const Membro membros[] = {
        {"Cumbrel inedible", Cumbrel, 0, 17, 17, {8, 80, 103, 122}, {35, 37, 39, 42, 44, 46, 48, 50},
         {30, 60, 80, 103, 122, 37, 107, 37, 107, 49, 107, 36, 107, 49, 107, 104, 64, 101, 115, 150}, placas, "05", "2024", 120},
        {"Cumbrel edible", Cumbrel, 1, 17, 18, {8, 80, 103, 122}, {36, 38, 40, 42, 44, 47, 49, 51},
         {30, 60, 80, 103, 122, 37, 107, 37, 107, 49, 107, 37, 107, 49, 107, 104, 64, 101, 115, 150}, placas, "05", "2024", 120},
        {"Cumbrel_Perudal inedible", Perudal, 0, 17, 12, {8, 85, 106, 130}, {29, 33, 35, 37, 39, 41, 43, 47},
         {30, 60, 85, 106, 132, 37, 107, 37, 107, 40, 107, 37, 107, 49, 107, 85, 64, 101, 117, 150}, "ROD: ABC1234", "05", "2024", 120},
        {"Cumbrel_Perudal edible", Perudal, 1, 17, 12, {8, 85, 106, 130}, {29, 33, 35, 37, 39, 41, 43, 47},
         {30, 60, 85, 106, 132, 37, 107, 37, 107, 40, 107, 34, 107, 49, 107, 85, 64, 101, 117, 150}, "ROD: ABC1234", "05", "2024", 120},
        {"CumbrelQuebral", Quebral, 0, 16, 18, {8, 80, 103, 122}, {35, 37, 39, 41, 43, 45, 47, 50},
         {30, 60, 80, 103, 122, 37, 106, 37, 106, 49, 106, 36, 106, 49, 106, 99, 64, 101, 115, 150}, placas, "05", "2024", 120},
        {"Falquim", Falquim, 1, 17, 14, {1, 68, 86, 108}, {33, 36, 38, 40, 42, 44, 46, 49},
         {18, 41, 68, 86, 115, 22, 83, 22, 83, 32, 83, 25, 83, 42, 83, 81, 33, 73, 83, 123}, placas, "15", "2023", 131},
    };
    const int linhaDoItem[20] = {0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 7, 7, 7};
    tela->PreencheImpressao();
    for (const Membro& g : membros) {
        Guia(2, QStringLiteral("OBS CERT"), g.comestivel);
        ASSERT_FALSE(Imprime(g.layout)) << g.nome;
        posicoes::Tabela tabela;
        for (int n = 1; n <= 2; ++n) {
            const int linha = g.primeira + n - 1;
            posicoes::Junta(tabela, {{1, linha, g.colunas[0], QStringLiteral("PRODUTO %1").arg(n)},
                                     {1, linha, g.colunas[1], posicoes::Direita(QStringLiteral("10,000"), 15)},
                                     {1, linha, g.colunas[2], posicoes::Direita(QStringLiteral("2,00"), 10)},
                                     {1, linha, g.colunas[3], QStringLiteral("CAIXA")}});
        }
        const int ultima = g.primeira + g.linhas - 1;
        for (int linha = g.primeira + 2; linha < ultima; ++linha) tabela.push_back({1, linha, g.colunas[0], QString(g.largura, u'x')});
        tabela.push_back({1, ultima, g.colunas[0], QStringLiteral("OBS CERT")});
        const QString textos[20] = {
            QStringLiteral("501 a 502"), QStringLiteral("7"), posicoes::Direita(QStringLiteral("20,000"), 15),
            posicoes::Direita(QStringLiteral("4,00"), 10), QStringLiteral("-2 C"), QStringLiteral("SINOP - MT"),
            QStringLiteral("QUELVAR ALIMENTOS"), QStringLiteral("QUELVAR"), QStringLiteral("MERCADO A"), QStringLiteral("SIF - 1234"),
            QStringLiteral("QUELVAR EMBARQUE"), QString::fromLatin1(g.veiculo), QStringLiteral("CUIABA - MT"),
            QStringLiteral("12:00:00"), QStringLiteral("L-77"), QStringLiteral("03"), posicoes::Direita(QStringLiteral("SINOP - MT"), 30),
            QString::fromLatin1(g.dia), QStringLiteral("Março"), QString::fromLatin1(g.ano)};
        for (int i = 0; i < 20; ++i) tabela.push_back({1, g.rodape[linhaDoItem[i]], g.colunasRodape[i], textos[i]});
        EXPECT_TRUE(posicoes::NosLugares(*saida, tabela)) << g.nome;
    }
}

}  // namespace
}  // namespace certificadofixture
