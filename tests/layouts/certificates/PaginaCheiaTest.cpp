// The full-page certificates (Cumbrel, Cumbrel_Perudal) on a screen of the test's
// own, printed into a capture: the frames, the reserved observation lines and
// where the observation goes, page breaks with their own totals, the footer's
// sources and the per-row batch stamp.
#include "Rotinas.h"
#include "PaginaCheiaFixture.h"
#include "Posicoes.h"
#include "U_CertificadoConvencoes.h"
#include "U_CertificadoPaginaCheia.h"
#include "U_Impressao_Certificado_Sanitario_Cumbrel.h"
#include "U_Impressao_Certificado_Sanitario_Cumbrel_Perudal.h"
#include "platform/db/Params.h"

namespace certificadofixture {
namespace {

using Layout = void (*)(hostabi::TF_CertificadoInspecao&);
const Layout Cumbrel = U_Impressao_Certificado_Sanitario_Cumbrel::impressao_certificado_sanitario_cumbrel;
const Layout Perudal = U_Impressao_Certificado_Sanitario_Cumbrel_Perudal::impressao_certificado_sanitario_cumbrel_perudal;

using U_CertificadoConvencoes::Peso;
using U_CertificadoConvencoes::Quantidade;

const QString kX = QString(120, u'x');

// The observation's slices, each of its own letter, so a slice shows which it is.
QString Observacao(int tamanho) {
    QString texto;
    for (int i = 0; i < tamanho; ++i) texto += QChar(u'A' + (i / 120) % 26);
    return texto;
}

class PaginaCheiaTest : public PaginaCheiaFixture {
protected:
    PaginaCheiaTest() {
        tela->rd1.TamanhoQteLinhas = 50;
        tela->rd1.TamanhoQteColunas = 153;
    }

    // An order of products of one kind and `linhas` report rows of it carrying
    // `observacao`; returns the order.
    double Certificado(int linhas, const QString& observacao = QString(), int comestivel = 1) {
        const double pedido = Pedido(1, {comestivel});
        for (int n = 1; n <= linhas; ++n)
            Linha(n, {{"SEQUENCIAL_PEDIDO", pedido}, {"SEQUENCIAL_PRODUTO", n}, {"OBSERVACAO_CERTIFICADO", observacao}});
        return pedido;
    }
};

// R from the observation's length: the filler runs down to E, the slices fill
// E + 1 to 33. A text beyond eight slices keeps its first eight.
TEST_F(PaginaCheiaTest, TheObservationsLengthReservesLinesAtTheFootOfTheItemArea) {
    const struct {
        int tamanho, reservadas;
    } casos[] = {{0, 0}, {1, 1}, {120, 1}, {121, 2}, {960, 8}, {1500, 8}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tamanho);
        db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE"));
        Certificado(1, Observacao(c.tamanho));
        ASSERT_FALSE(Imprime(Cumbrel));
        ASSERT_EQ(Paginas(), 1);
        const int limite = 33 - c.reservadas;
        EXPECT_EQ(At(16, 8), QStringLiteral("PRODUTO 1"));
        ConfereFaixa(17, limite, 8, kX);
        for (int s = 0; s < c.reservadas; ++s) {
            const int resto = std::min(120, c.tamanho - 120 * s);
            EXPECT_EQ(At(limite + 1 + s, 8), QString(resto, QChar(u'A' + s))) << "slice " << s;
        }
        EXPECT_EQ(At(34, 8), QString());
        EXPECT_EQ(At(35, 80), Peso(10));
    }
}

// A one-line observation (R = 1, N - R = 17) against the number of rows: the
// first page takes 17 rows and the slice; the last page its rows, filler and
// the slice again; a last page full of rows sends the slice to a further page
// with zero totals. Every footer carries its own page's totals.
TEST_F(PaginaCheiaTest, RowsFillThePagesAroundTheObservation) {
    const struct {
        int linhas;
        int paginas;
        struct Pagina {
            int ultimaLinhaDeItem;  // line of the page's last row (15: none)
            int linhaFatia;         // 0: no slice on the page
            double peso;
        };
        std::vector<Pagina> esperado;
    } casos[] = {
        {5, 1, {{20, 33, 50}}},
        {17, 1, {{32, 33, 170}}},
        {20, 2, {{32, 33, 170}, {18, 33, 30}}},
        {34, 2, {{32, 33, 170}, {32, 33, 170}}},
        {35, 3, {{32, 33, 170}, {33, 0, 180}, {15, 33, 0}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linhas);
        db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE"));
        Certificado(c.linhas, QStringLiteral("OBS"));
        ASSERT_FALSE(Imprime(Cumbrel));
        ASSERT_EQ(Paginas(), c.paginas);
        for (int p = 1; p <= c.paginas; ++p) {
            const auto& e = c.esperado[size_t(p - 1)];
            if (e.ultimaLinhaDeItem >= 16) {
                EXPECT_TRUE(At(e.ultimaLinhaDeItem, 8, p).startsWith(u"PRODUTO")) << p;
            }
            ConfereFaixa(e.ultimaLinhaDeItem + 1, e.linhaFatia ? e.linhaFatia - 1 : 15, 8, kX, p);
            if (e.linhaFatia) {
                EXPECT_EQ(At(e.linhaFatia, 8, p), QStringLiteral("OBS")) << p;
            }
            EXPECT_EQ(At(35, 80, p), Peso(e.peso)) << p;
            EXPECT_EQ(At(35, 103, p), Quantidade(e.peso / 5, 10)) << p;
        }
        for (const QString& linha : Pagina(1)) EXPECT_FALSE(linha.contains(u"CONTINUA")) << linha.toStdString();
    }
}

// Mended: an observation first met at the end (the last row's differs from the
// first's, which was empty) reserves lines of its own on the pages that print
// it; the run ends.
TEST_F(PaginaCheiaTest, AnObservationFirstMetAtTheEndReservesItsOwnLines) {
    const struct {
        int linhas, paginas, paginaObservacao, ultimaLinhaDeItem;
    } casos[] = {{2, 1, 1, 17}, {36, 3, 3, 15}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linhas);
        db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE"));
        const double pedido = Certificado(c.linhas - 1);
        Linha(c.linhas, {{"SEQUENCIAL_PEDIDO", pedido}, {"SEQUENCIAL_PRODUTO", c.linhas},
                         {"OBSERVACAO_CERTIFICADO", Observacao(130)}});
        ASSERT_FALSE(Imprime(Cumbrel));
        ASSERT_EQ(Paginas(), c.paginas);
        ConfereFaixa(c.ultimaLinhaDeItem + 1, 31, 8, kX, c.paginaObservacao);
        EXPECT_EQ(At(32, 8, c.paginaObservacao), QString(120, u'A'));
        EXPECT_EQ(At(33, 8, c.paginaObservacao), QString(10, u'B'));
    }
}

// The products of the starting row's order choose the frame (no edible flag is
// inedible); Cumbrel_Perudal has one frame with its own columns and footer.
TEST_F(PaginaCheiaTest, FramesAndFooterPositions) {
    const struct {
        Layout layout;
        int comestivel;  // -1: no flag
        int primeira, limite, colunas[4], notas, peso, quantidade, graus, veiculo[2], vias[2], cidade[2], ano;
        const char* veiculoTexto;
    } casos[] = {
        {Cumbrel, 1, 16, 33, {8, 80, 103, 122}, 35, 80, 103, 122, {43, 36}, {47, 99}, {50, 64}, 150, "ROD: ABC1234/XYZ9876"},
        {Cumbrel, 0, 19, 32, {8, 78, 100, 119}, 34, 78, 100, 120, {42, 36}, {47, 95}, {49, 62}, 150, "ROD: ABC1234/XYZ9876"},
        {Cumbrel, -1, 19, 32, {8, 78, 100, 119}, 34, 78, 100, 120, {42, 36}, {47, 95}, {49, 62}, 150,
         "ROD: ABC1234/XYZ9876"},
        {Perudal, 1, 17, 28, {8, 85, 106, 130}, 29, 85, 106, 132, {39, 34}, {43, 85}, {47, 64}, 150, "ROD: ABC1234"},
        {Perudal, 0, 17, 28, {8, 85, 106, 130}, 29, 85, 106, 132, {39, 34}, {43, 85}, {47, 62}, 150, "ROD: ABC1234"},
    };
    tela->grau1 = QStringLiteral("-18");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.primeira * 1000 + c.cidade[1]);
        db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE; DELETE FROM \"TARVO.CLAUSULA_IN\""));
        Certificado(1);
        db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.PRODUTO\" SET COMESTIVEL = %1")
                    .arg(c.comestivel < 0 ? QStringLiteral("NULL") : QString::number(c.comestivel)));
        ASSERT_FALSE(Imprime(c.layout));
        ASSERT_EQ(Paginas(), 1);
        EXPECT_EQ(At(c.primeira, c.colunas[0]), QStringLiteral("PRODUTO 1"));
        EXPECT_EQ(At(c.primeira, c.colunas[1]), Peso(10));
        EXPECT_EQ(At(c.primeira, c.colunas[2]), Quantidade(2, 10));
        EXPECT_EQ(At(c.primeira, c.colunas[3]), QStringLiteral("CAIXA"));
        EXPECT_EQ(FonteEm(c.primeira, c.colunas[0]), 64);
        ConfereFaixa(c.primeira + 1, c.limite, 8, kX);
        EXPECT_EQ(At(c.limite + 1, 8), QString());
        EXPECT_EQ(At(c.notas, 30), QStringLiteral("501 a 502"));
        EXPECT_EQ(At(c.notas, c.peso), Peso(10));
        EXPECT_EQ(At(c.notas, c.quantidade), Quantidade(2, 10));
        EXPECT_EQ(At(c.notas, c.graus), QStringLiteral("-18 GRAUS"));
        EXPECT_EQ(At(c.veiculo[0], c.veiculo[1]), QString::fromLatin1(c.veiculoTexto));
        EXPECT_EQ(At(c.vias[0], c.vias[1]), QStringLiteral("03"));
        EXPECT_EQ(At(c.cidade[0], c.cidade[1]), Rotinas::PreencheEsquerda(QStringLiteral("SINOP - MT"), 30));
        EXPECT_EQ(At(c.cidade[0], c.ano).size(), 4);
        EXPECT_EQ(FonteEm(c.cidade[0], c.ano), 64);
    }
}

// Every item of the edible footer with its source, and what prints nothing.
TEST_F(PaginaCheiaTest, FooterItemsAndTheirSources) {
    Certificado(1);
    tela->consignatario = QStringLiteral("   ");  // blanks: printed, yet no override of the consignee text
    tela->destino = QStringLiteral("PORTO - PT");
    tela->remetente = QStringLiteral("REMETENTE DIGITADO");
    tela->horaLacre = 0.75;
    tela->serie = QStringLiteral("U");
    ASSERT_FALSE(Imprime(Cumbrel));
    const struct {
        int linha, coluna;
        const char* texto;
    } esperados[] = {
        {35, 30, "501 a 502"}, {35, 60, "U"}, {35, 122, ""},  // edGrau1 "0": no degrees
        {37, 37, "SINOP - MT"}, {37, 106, "REMETENTE DIGITADO"}, {39, 37, "QUELVAR"}, {39, 106, "   "},
        {41, 49, "SIF - 1234"}, {41, 106, "QUELVAR EMBARQUE"}, {43, 106, "PORTO - PT"}, {45, 49, "18:00:00"},
        {45, 106, "L-77"}, {50, 101, "15"}, {50, 115, "Março"}, {50, 150, "2023"},  // the first row's date
    };
    for (const auto& e : esperados) EXPECT_EQ(At(e.linha, e.coluna), QString::fromUtf8(e.texto)) << e.linha << ',' << e.coluna;

    // Zero copies and a zero seal time print nothing; Cumbrel_Perudal dates an
    // empty emission date today, a typed one as typed.
    const struct {
        Layout layout;
        double data;
        int linhaData, colunaMes;
        const char* dia;
        const char* ano;
    } datas[] = {{Cumbrel, 45400, 50, 115, "18", "2024"}, {Perudal, 0, 47, 117, "05", "2024"}, {Perudal, 45000, 47, 117, "15", "2023"}};
    tela->vias = 0;
    tela->horaLacre = 0;
    for (const auto& d : datas) {
        tela->dataEmissao = d.data;
        ASSERT_FALSE(Imprime(d.layout));
        EXPECT_EQ(At(d.linhaData, 101), QString::fromLatin1(d.dia));
        EXPECT_EQ(At(d.linhaData, 150), QString::fromLatin1(d.ano));
        EXPECT_FALSE(At(d.linhaData, d.colunaMes).isEmpty());
        const bool cumbrel = d.layout == Cumbrel;
        EXPECT_EQ(At(cumbrel ? 45 : 41, 49), QString());
        EXPECT_EQ(At(cumbrel ? 47 : 43, cumbrel ? 99 : 85), QString());
    }
}

// The origin: the transfer page's edit, else the row's establishment, else the
// typed inspection number, else the row's.
TEST_F(PaginaCheiaTest, OriginComesFromFourSources) {
    const struct {
        bool transferencia;
        const char* estabelecimento;
        const char* sifDigitado;
        const char* origem;
    } casos[] = {
        {true, "ESTAB 9", "55", "ORIGEM TRANSF"},
        {false, "ESTAB 9", "55", "ESTAB 9"},
        {false, "", "55", "SIF - 55"},
        {false, "", "  ", "SIF - 1234"},
    };
    tela->tOrigem = QStringLiteral("ORIGEM TRANSF");
    for (const auto& c : casos) {
        db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE; DELETE FROM \"TARVO.CLAUSULA_IN\""));
        const double pedido = Pedido(1, {1});
        Linha(1, {{"SEQUENCIAL_PEDIDO", pedido}, {"SEQUENCIAL_PRODUTO", 1},
                  {"ESTABELECIMENTO_ORIGEM", QString::fromLatin1(c.estabelecimento)}});
        tela->transferencia = c.transferencia;
        telaCheia->sifDigitado = QString::fromLatin1(c.sifDigitado);
        ASSERT_FALSE(Imprime(Cumbrel));
        EXPECT_EQ(At(41, 49), QString::fromLatin1(c.origem));
    }
}

// Line breaks count toward the length (121 characters: two lines) and print as
// blanks.
TEST_F(PaginaCheiaTest, LineBreaksCountAndPrintAsBlanks) {
    Certificado(1);
    tela->memo1.texto = QString(60, u'a') + QStringLiteral("\r\n") + QString(59, u'b');
    ASSERT_FALSE(Imprime(Cumbrel));
    EXPECT_EQ(At(31, 8), kX);
    EXPECT_EQ(At(32, 8), QString(60, u'a') + QStringLiteral("  ") + QString(58, u'b'));
    EXPECT_EQ(At(33, 8), QStringLiteral("b"));
}

// Each row stamps the batches of its own product on its own order, at the
// company's plant; the document kind and number come from the screen.
TEST_F(PaginaCheiaTest, EachRowStampsOnlyItsProductsBatches) {
    const double pedido = Pedido(1, {1});
    const double impresso = Lote(pedido, QStringLiteral("1234"));
    const double deOutraPlanta = Lote(pedido, QStringLiteral("777"));
    const double naoImpresso = Lote(pedido, QStringLiteral("1234"));
    const double outroPedido = Pedido(1, {1});
    const double mesmoProdutoOutroPedido = Lote(outroPedido, QStringLiteral("1234"));
    db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.ITEM_PEDIDO\" SET SEQUENCIAL_PRODUTO = %1 WHERE SEQUENCIAL_ITEM_PEDIDO IN (%2, %3)")
                .arg(impresso).arg(deOutraPlanta).arg(mesmoProdutoOutroPedido));
    Linha(1, {{"SEQUENCIAL_PEDIDO", pedido}, {"SEQUENCIAL_PRODUTO", impresso}});
    tela->NumeroDocumento = 321;
    tela->tipoDocumento = 0;
    ASSERT_FALSE(Imprime(Cumbrel));
    const auto carimbo = [&](double lote) {
        db::Params p;
        p.Add(QStringLiteral("L"), lote);
        return db.Scalar(QStringLiteral("SELECT TIPO_DOCUMENTO || '/' || NUMERO_DOCUMENTO FROM \"TARVO_PCP.LOTE_ENTRADA\" "
                                        "WHERE ID_LOTE_ENTRADA = :L"),
                         p)
            .AsString();
    };
    EXPECT_EQ(carimbo(impresso), QStringLiteral("G/321"));
    EXPECT_EQ(carimbo(deOutraPlanta), QString());
    EXPECT_EQ(carimbo(naoImpresso), QString());
    EXPECT_EQ(carimbo(mesmoProdutoOutroPedido), QString());
}

TEST_F(PaginaCheiaTest, AnOrderWithoutProductsEndsSilentlyBeforePrinting) {
    Pedido(1, {1});  // another order of the run has products: the row's order decides
    const double semProdutos = Pedido(1, {});
    Linha(1, {{"SEQUENCIAL_PEDIDO", semProdutos}, {"SEQUENCIAL_PRODUTO", 1}});
    dialogs.ExpectMessage(QStringLiteral("Não há produtos para imprimir!"));
    EXPECT_EQ(Imprime(Cumbrel), QStringLiteral("Abort"));
    EXPECT_TRUE(saida->Texts().empty());
}

// Each frame's whole form with two rows and a one-line observation: rows, filler
// down to the reserved line, the slice and the page footer.
struct Quadro {
    const char* nome;
    Layout layout;
    int comestivel, primeira, ultima;                // item area
    int descricao, peso, quantidade, natureza;       // row columns
    // the footer's (line, column) of each item, in the footer's order
    int pos[20][2];
    QString veiculo, dia, ano;
};

TEST_F(PaginaCheiaTest, EveryTextOfEachFrameStandsAtItsPlace) {
    const Quadro quadros[] = {
        {"Cumbrel edible", Cumbrel, 1, 16, 33, 8, 80, 103, 122,
         {{35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 106}, {39, 37}, {39, 106}, {41, 49},
          {41, 106}, {43, 36}, {43, 106}, {45, 49}, {45, 106}, {47, 99}, {50, 64}, {50, 101}, {50, 115}, {50, 150}},
         QStringLiteral("ROD: ABC1234/XYZ9876"), QStringLiteral("15"), QStringLiteral("2023")},
        {"Cumbrel inedible", Cumbrel, 0, 19, 32, 8, 78, 100, 119,
         {{34, 30}, {34, 60}, {34, 78}, {34, 100}, {34, 120}, {36, 37}, {36, 106}, {38, 37}, {38, 106}, {40, 49},
          {40, 106}, {42, 36}, {42, 106}, {45, 49}, {45, 106}, {47, 95}, {49, 62}, {49, 101}, {49, 115}, {49, 150}},
         QStringLiteral("ROD: ABC1234/XYZ9876"), QStringLiteral("15"), QStringLiteral("2023")},
        {"Cumbrel_Perudal edible", Perudal, 1, 17, 28, 8, 85, 106, 130,
         {{29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 106}, {35, 37}, {35, 106}, {37, 40},
          {37, 106}, {39, 34}, {39, 106}, {41, 49}, {41, 106}, {43, 85}, {47, 64}, {47, 101}, {47, 117}, {47, 150}},
         QStringLiteral("ROD: ABC1234"), QStringLiteral("05"), QStringLiteral("2024")},
        {"Cumbrel_Perudal inedible", Perudal, 0, 17, 28, 8, 85, 106, 130,
         {{29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 106}, {35, 37}, {35, 106}, {37, 40},
          {37, 106}, {39, 34}, {39, 106}, {41, 49}, {41, 106}, {43, 85}, {47, 62}, {47, 101}, {47, 117}, {47, 150}},
         QStringLiteral("ROD: ABC1234"), QStringLiteral("05"), QStringLiteral("2024")},
    };
    tela->PreencheImpressao();
    for (const Quadro& q : quadros) {
        db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE"));
        db.Exec(QStringLiteral("DELETE FROM \"TARVO.CLAUSULA_IN\""));
        Certificado(2, QStringLiteral("OBS CERT"), q.comestivel);
        ASSERT_FALSE(Imprime(q.layout)) << q.nome;
        posicoes::Tabela tabela;
        for (int n = 1; n <= 2; ++n) {
            const int linha = q.primeira + n - 1;
            posicoes::Junta(tabela, {{1, linha, q.descricao, QStringLiteral("PRODUTO %1").arg(n)},
                                     {1, linha, q.peso, posicoes::Direita(QStringLiteral("10,000"), 15)},
                                     {1, linha, q.quantidade, posicoes::Direita(QStringLiteral("2,00"), 10)},
                                     {1, linha, q.natureza, QStringLiteral("CAIXA")}});
        }
        for (int linha = q.primeira + 2; linha < q.ultima; ++linha) tabela.push_back({1, linha, 8, kX});
        tabela.push_back({1, q.ultima, 8, QStringLiteral("OBS CERT")});
        const QString textos[20] = {
            QStringLiteral("501 a 502"), QStringLiteral("7"), posicoes::Direita(QStringLiteral("20,000"), 15),
            posicoes::Direita(QStringLiteral("4,00"), 10), QStringLiteral("-2 C"), QStringLiteral("SINOP - MT"),
            QStringLiteral("QUELVAR ALIMENTOS"), QStringLiteral("QUELVAR"), QStringLiteral("MERCADO A"), QStringLiteral("SIF - 1234"),
            QStringLiteral("QUELVAR EMBARQUE"), q.veiculo, QStringLiteral("CUIABA - MT"), QStringLiteral("12:00:00"),
            QStringLiteral("L-77"), QStringLiteral("03"), posicoes::Direita(QStringLiteral("SINOP - MT"), 30), q.dia,
            QStringLiteral("Março"), q.ano};
        for (int i = 0; i < 20; ++i) tabela.push_back({1, q.pos[i][0], q.pos[i][1], textos[i]});
        EXPECT_TRUE(posicoes::NosLugares(*saida, tabela)) << q.nome;
    }
}

}  // namespace
}  // namespace certificadofixture
