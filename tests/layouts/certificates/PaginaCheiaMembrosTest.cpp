// The further members of the full-page certificate (Cumbrel_Rosteiro,
// CumbrelQuebral, Sorvanha, Murivel) on a screen of the test's own: their frames
// and footers, the footer exceptions, date rules and fixed texts, Murivel's page,
// and their batch stamps run on SQLite.
#include "PaginaCheiaFixture.h"
#include "Posicoes.h"
#include "U_CertificadoConvencoes.h"
#include "U_ImpressaoCertificadoSanitarioCumbrelQuebral.h"
#include "U_Impressao_Certificado_Sanitario_Cumbrel_Rosteiro.h"
#include "U_Impressao_Certificado_Sanitario_Murivel.h"
#include "U_Impressao_Certificado_Sanitario_Sorvanha.h"
#include "platform/db/Params.h"
#include "platform/print/Document.h"

namespace certificadofixture {
namespace {

using Layout = void (*)(hostabi::TF_CertificadoInspecao&);
const Layout Rosteiro = U_Impressao_Certificado_Sanitario_Cumbrel_Rosteiro::impressao_certificado_sanitario_cumbrel_rosteiro;
const Layout CumbrelQuebral = U_ImpressaoCertificadoSanitarioCumbrelQuebral::ImpressaoCertificadoSanitarioCumbrelQuebral;
const Layout Sorvanha = U_Impressao_Certificado_Sanitario_Sorvanha::impressao_certificado_sanitario_sorvanha;
const Layout Murivel = U_Impressao_Certificado_Sanitario_Murivel::impressao_certificado_sanitario_murivel;

using U_CertificadoConvencoes::Peso;

const QString kX = QString(120, u'x');

class PaginaCheiaMembrosTest : public PaginaCheiaFixture {
protected:
    PaginaCheiaMembrosTest()
        : PaginaCheiaFixture(QStringLiteral("ALTER TABLE RELATORIO_TESTE ADD COLUMN CODIGO_EMPRESA NUMBER DEFAULT 1;"
                                            "CREATE TABLE VERIFICA_TESTE (IMPRIME_DADOS_CERTIFICADO NUMBER);"
                                            "INSERT INTO VERIFICA_TESTE VALUES (0);")) {
        tela->rd1.TamanhoQteLinhas = 57;
        tela->rd1.TamanhoQteColunas = 160;
        tela->verifica.SQL().Add(QStringLiteral("SELECT IMPRIME_DADOS_CERTIFICADO FROM VERIFICA_TESTE"));
    }

    // An order of one product kind and `linhas` report rows of it; returns the order.
    double Certificado(int linhas, int comestivel = 1, const ColumnValues& colunas = {}) {
        db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE; DELETE FROM \"TARVO.CLAUSULA_IN\""));
        const double pedido = Pedido(1, {comestivel});
        for (int n = 1; n <= linhas; ++n) {
            ColumnValues linha{{"SEQUENCIAL_PEDIDO", pedido}, {"SEQUENCIAL_PRODUTO", n}};
            for (const auto& c : colunas) linha.push_back(c);
            Linha(n, linha);
        }
        return pedido;
    }

    std::optional<QString> ImprimeCom(Layout layout, const QString& imprimeDados = QStringLiteral("0")) {
        db.Exec(QStringLiteral("UPDATE VERIFICA_TESTE SET IMPRIME_DADOS_CERTIFICADO = %1").arg(imprimeDados));
        tela->verifica.Close();
        tela->verifica.Open();
        return Imprime(layout);
    }
};

// One page with a one-line observation: rows from 20, filler to 34, the slice on
// 35, the footer from 38 to 53; the consignee cut to 36 characters, "XXXXXX"
// for a zero seal time, a two-digit year, and the last edible footer's
// destination and seal number three columns right (a typed destination stays).
TEST_F(PaginaCheiaMembrosTest, RosteiroOnePageCertificate) {
    const QString longo = QString(30, u'C') + QStringLiteral("0123456789");
    Certificado(1, 1, {{"CONSIGNATARIO", longo}, {"OBSERVACAO_CERTIFICADO", u"OBS"}});
    tela->dataEmissao = 45400;  // 18/04/2024
    ASSERT_FALSE(Imprime(Rosteiro));
    ASSERT_EQ(Paginas(), 1);
    EXPECT_EQ(At(20, 8), u"PRODUTO 1");
    EXPECT_EQ(At(20, 77), Peso(10));
    ConfereFaixa(21, 34, 8, kX);
    EXPECT_EQ(At(35, 8), u"OBS");
    EXPECT_EQ(At(38, 77), Peso(10));
    EXPECT_EQ(At(42, 112), longo.left(36));
    EXPECT_EQ(At(46, 115), u"CUIABA - MT");
    EXPECT_EQ(At(48, 49), u"XXXXXX");
    EXPECT_EQ(At(48, 115), u"L-77");
    EXPECT_EQ(At(53, 101), u"18");
    EXPECT_EQ(At(53, 150), u"24");

    tela->destino = QStringLiteral("PORTO - PT");
    tela->horaLacre = 0.5;
    ASSERT_FALSE(Imprime(Rosteiro));
    EXPECT_EQ(At(46, 112), u"PORTO - PT");
    EXPECT_NE(At(48, 49), u"XXXXXX");
}

// The inedible frame: the page break of the rows moves the seal number, the last
// footer the consignee (unless typed); "DIVERSOS" prints whole.
TEST_F(PaginaCheiaMembrosTest, RosteiroInedibleFooterExceptions) {
    Certificado(17, 0);
    ASSERT_FALSE(Imprime(Rosteiro));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(48, 115, 1), u"L-77");
    EXPECT_EQ(At(42, 112, 1), u"MERCADO A");
    EXPECT_EQ(At(38, 130, 1), QString());  // degrees "0"
    EXPECT_EQ(At(53, 62, 1).trimmed(), u"SINOP - MT");
    EXPECT_EQ(At(48, 112, 2), u"L-77");
    EXPECT_EQ(At(42, 115, 2), u"MERCADO A");

    tela->consignatario = QStringLiteral("DIGITADO");
    ASSERT_FALSE(Imprime(Rosteiro));
    EXPECT_EQ(At(42, 112, 2), u"DIGITADO");

    tela->consignatario.clear();
    tela->QuantidadeRegistros = 2;  // the comparison then sets Diversos
    ASSERT_FALSE(Imprime(Rosteiro));
    EXPECT_EQ(At(42, 115, 2), u"DIVERSOS");
}

// Without a typed date both take today's (05/03/2024); CumbrelQuebral prints
// inedible products in the edible frame.
TEST_F(PaginaCheiaMembrosTest, EmptyDateIsTodayAndCumbrelQuebralHasOneFrame) {
    Certificado(19, 0);
    ASSERT_FALSE(Imprime(CumbrelQuebral));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(16, 8), u"PRODUTO 1");
    EXPECT_EQ(At(33, 8), u"PRODUTO 18");
    EXPECT_EQ(At(16, 8, 2), u"PRODUTO 19");
    EXPECT_EQ(At(16, 80), Peso(10));
    EXPECT_EQ(At(35, 80), Peso(180));
    EXPECT_EQ(At(50, 101), u"05");
    EXPECT_EQ(At(50, 150), u"2024");

    ASSERT_FALSE(Imprime(Rosteiro));
    EXPECT_EQ(At(53, 101), u"05");
    EXPECT_EQ(At(53, 150), u"24");
}

// Every batch stamp runs its tagged block; CumbrelQuebral's tag sits in the
// UPDATE line too.
TEST_F(PaginaCheiaMembrosTest, TheTaggedStampsRunOnSQLite) {
    for (const Layout layout : {Rosteiro, CumbrelQuebral, Sorvanha, Murivel}) {
        db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE; DELETE FROM \"TARVO.CLAUSULA_IN\""));
        const double pedido = Pedido(1, {1});
        const double lote = Lote(pedido, QStringLiteral("1234"));
        Linha(1, {{"SEQUENCIAL_PEDIDO", pedido}, {"SEQUENCIAL_PRODUTO", lote}});
        tela->NumeroDocumento = int(lote);
        ASSERT_FALSE(ImprimeCom(layout));
        db::Params p;
        p.Add(QStringLiteral("L"), lote);
        EXPECT_EQ(db.Scalar(QStringLiteral("SELECT TIPO_DOCUMENTO || '/' || NUMERO_DOCUMENTO FROM \"TARVO_PCP.LOTE_ENTRADA\" "
                                           "WHERE ID_LOTE_ENTRADA = :L"),
                            p)
                      .AsString(),
                  QStringLiteral("C/%1").arg(lote));
    }
}

// The inedible frame's shipper is fixed for companies 2 and 6, over a typed one.
TEST_F(PaginaCheiaMembrosTest, SorvanhaFixedShipper) {
    const struct {
        int comestivel, empresa;
        int linha, coluna;
        const char* embarcador;
    } casos[] = {
        {0, 2, 40, 110, "FRIGORIFICO VESPRAL S/A"},
        {0, 6, 40, 110, "IND. COM. ALIM. TORMINA LTDA"},
        {0, 1, 40, 110, "DIGITADO"},
        {1, 2, 41, 110, "DIGITADO"},
    };
    tela->embarcador = QStringLiteral("DIGITADO");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.empresa);
        Certificado(1, c.comestivel, {{"CODIGO_EMPRESA", c.empresa}});
        ASSERT_FALSE(ImprimeCom(Sorvanha));
        EXPECT_EQ(At(18, 12), u"PRODUTO 1");
        EXPECT_EQ(At(c.linha, c.coluna), QString::fromLatin1(c.embarcador));
    }
}

// The footer's day, month and year: the emission date (15/03/2023) only with
// IMPRIME_DADOS_CERTIFICADO 1, else today (05/03/2024); the city prints always.
TEST_F(PaginaCheiaMembrosTest, SorvanhaFooterDateByTheCompanysSwitch) {
    const struct {
        int comestivel;
        const char* imprimeDados;
        int linha, colunaDia, colunaAno, colunaCidade;
        const char* dia;
        const char* ano;
    } casos[] = {
        {1, "1", 49, 96, 146, 57, "15", "2023"},    {1, "0", 49, 96, 146, 57, "05", "2024"},
        {1, "NULL", 49, 96, 146, 57, "05", "2024"}, {0, "1", 49, 105, 154, 66, "15", "2023"},
        {0, "0", 49, 105, 154, 66, "05", "2024"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.comestivel << ' ' << c.imprimeDados);
        Certificado(1, c.comestivel);
        ASSERT_FALSE(ImprimeCom(Sorvanha, QString::fromLatin1(c.imprimeDados)));
        EXPECT_EQ(At(c.linha, c.colunaDia), QString::fromLatin1(c.dia));
        EXPECT_EQ(At(c.linha, c.colunaAno), QString::fromLatin1(c.ano));
        EXPECT_EQ(At(c.linha, c.colunaCidade).trimmed(), u"SINOP - MT");
    }
}

// The memo joins the observation as typed: its trailing blanks and line break
// count and print as blanks.
TEST_F(PaginaCheiaMembrosTest, SorvanhaJoinsTheMemoUntrimmed) {
    Certificado(1, 1, {{"OBSERVACAO_CERTIFICADO", u"X"}});
    tela->memo1.texto = QStringLiteral("ABC  \r\n");
    ASSERT_FALSE(ImprimeCom(Sorvanha));
    EXPECT_EQ(At(33, 12), QStringLiteral("ABC     X"));
}

// Murivel sets its page once its products are found, and only then.
TEST_F(PaginaCheiaMembrosTest, MurivelSetsItsPageAfterTheProductCheck) {
    tela->rd1.TamanhoQteLinhas = 44;
    tela->rd1.TamanhoQteColunas = 136;
    db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE"));
    const double semProdutos = Pedido(1, {});
    Linha(1, {{"SEQUENCIAL_PEDIDO", semProdutos}, {"SEQUENCIAL_PRODUTO", 1}});
    dialogs.ExpectMessage(QStringLiteral("Não há produtos para imprimir!"));
    EXPECT_EQ(ImprimeCom(Murivel), QStringLiteral("Abort"));
    EXPECT_EQ(tela->rd1.TamanhoQteLinhas, 44);
    EXPECT_EQ(tela->rd1.TamanhoQteColunas, 136);

    Certificado(1);
    ASSERT_FALSE(ImprimeCom(Murivel));
    EXPECT_EQ(tela->rd1.TamanhoQteLinhas, 57);
    EXPECT_EQ(tela->rd1.TamanhoQteColunas, 155);
    EXPECT_EQ(tela->rd1.TamanhoQteLPP, print::TamanhoLPP::Oito);
    EXPECT_EQ(tela->rd1.FonteTamanhoPadrao, print::FonteTamanho::S20cpp);
    const print::PageSetup& pagina = saida->SetupAt(saida->Count() - 1);
    EXPECT_EQ(pagina.lines, 57);
    EXPECT_EQ(pagina.columns, 155);
    EXPECT_EQ(At(53, 150), u"2023");  // the last column the page must hold
}

// Its own sender unless the transfer split is ticked; the origin never from
// EdtSIF; the vehicle's own plate with the seal time inside its text.
TEST_F(PaginaCheiaMembrosTest, MurivelFooterTexts) {
    Certificado(1, 1, {{"ESTABELECIMENTO_ORIGEM", u""}});
    telaCheia->sifDigitado = QStringLiteral("55");
    tela->horaLacre = 0.5;
    ASSERT_FALSE(ImprimeCom(Murivel));
    EXPECT_EQ(At(20, 8), u"PRODUTO 1");
    EXPECT_EQ(At(40, 106), u"FRIGORIFICO MURIVEL LTDA");
    EXPECT_EQ(At(43, 49), u"SIF - 1234");
    EXPECT_EQ(At(44, 36), u"ROD: ABC1234");
    EXPECT_FALSE(At(44, 49).isEmpty());

    tela->transferencia = true;
    tela->tRemetente = QStringLiteral("REMETENTE TRANSF");
    ASSERT_FALSE(ImprimeCom(Murivel));
    EXPECT_EQ(At(40, 106), u"REMETENTE TRANSF");

    Certificado(1, 0);
    tela->grau1 = QStringLiteral("-18");
    ASSERT_FALSE(ImprimeCom(Murivel));
    EXPECT_EQ(At(24, 8), u"PRODUTO 1");
    EXPECT_EQ(At(39, 120), u"-18 GRAUS");
    EXPECT_EQ(At(39, 106), u"REMETENTE TRANSF");
}

// The edible frame dates its page-break footers by the company's switch and its
// last footer by the emission date (15/03/2023); the inedible frame always by
// the emission date.
TEST_F(PaginaCheiaMembrosTest, MurivelFooterDates) {
    const struct {
        int comestivel, linhas;
        const char* imprimeDados;
        int colunaDia;
        std::vector<const char*> dias;
    } casos[] = {
        {1, 1, "0", 101, {"15"}},         {1, 17, "0", 101, {"05", "15"}}, {1, 17, "1", 101, {"15", "15"}},
        {0, 12, "0", 86, {"15", "15"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.comestivel << ' ' << c.linhas << ' ' << c.imprimeDados);
        Certificado(c.linhas, c.comestivel);
        ASSERT_FALSE(ImprimeCom(Murivel, QString::fromLatin1(c.imprimeDados)));
        ASSERT_EQ(Paginas(), int(c.dias.size()));
        for (int p = 1; p <= Paginas(); ++p) EXPECT_EQ(At(53, c.colunaDia, p), QString::fromLatin1(c.dias[size_t(p - 1)])) << p;
    }
}

// Each member's whole one-page form in each frame with two rows and a one-line
// observation: rows, filler, the slice and the final footer.
struct Membro {
    const char* nome;
    Layout layout;
    int comestivel, primeira, ultima;            // item area
    int descricao, peso, quantidade, natureza;   // row columns; slices and filler at the description's
    int pos[20][2];                              // the footer's items in their order; {0, 0}: hidden on paper
    const char* remetente;
    const char* veiculo;
    const char* dia;
    const char* ano;
    posicoes::Tabela sobrepostos{};              // what stands where texts share columns
};

TEST_F(PaginaCheiaMembrosTest, EveryTextOfEachMemberStandsAtItsPlace) {
    const char* const quelvar = "QUELVAR ALIMENTOS";
    const char* const murivel = "FRIGORIFICO MURIVEL LTDA";
    const char* const placas = "ROD: ABC1234/XYZ9876";
    const Membro membros[] = {
        {"Cumbrel_Rosteiro edible", Rosteiro, 1, 20, 35, 8, 77, 100, 130,
         {{38, 30}, {38, 60}, {38, 77}, {38, 100}, {38, 132}, {40, 37}, {40, 110}, {42, 37}, {42, 112}, {44, 40},
          {44, 112}, {46, 34}, {46, 115}, {48, 49}, {48, 115}, {50, 90}, {53, 64}, {53, 101}, {53, 117}, {53, 150}},
         quelvar, placas, "05", "24"},
        {"Cumbrel_Rosteiro inedible", Rosteiro, 0, 20, 35, 8, 77, 100, 130,
         {{38, 30}, {38, 60}, {38, 77}, {38, 100}, {38, 130}, {40, 37}, {40, 110}, {42, 37}, {42, 115}, {44, 40},
          {44, 112}, {46, 34}, {46, 112}, {48, 49}, {48, 112}, {50, 90}, {53, 62}, {53, 101}, {53, 117}, {53, 150}},
         quelvar, placas, "05", "24"},
        {"CumbrelQuebral inedible", CumbrelQuebral, 0, 16, 33, 8, 80, 103, 122,
         {{35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 106}, {39, 37}, {39, 106}, {41, 49},
          {41, 106}, {43, 36}, {43, 106}, {45, 49}, {45, 106}, {47, 99}, {50, 64}, {50, 101}, {50, 115}, {50, 150}},
         quelvar, placas, "05", "2024"},
        {"Sorvanha edible", Sorvanha, 1, 18, 33, 12, 84, 107, 126,
         {{35, 34}, {35, 64}, {35, 84}, {35, 107}, {35, 126}, {37, 41}, {37, 110}, {39, 41}, {39, 110}, {41, 53},
          {41, 110}, {43, 40}, {43, 110}, {45, 53}, {45, 110}, {47, 103}, {49, 57}, {49, 96}, {49, 112}, {49, 146}},
         quelvar, placas, "05", "2024"},
        {"Sorvanha inedible", Sorvanha, 0, 18, 31, 12, 82, 104, 123,
         {{34, 34}, {34, 64}, {34, 82}, {34, 104}, {34, 124}, {36, 41}, {36, 110}, {38, 41}, {38, 110}, {40, 53},
          {40, 110}, {42, 40}, {42, 110}, {45, 53}, {45, 110}, {47, 99}, {49, 66}, {49, 105}, {49, 119}, {49, 154}},
         quelvar, placas, "05", "2024"},
        {"Murivel edible", Murivel, 1, 20, 35, 8, 80, 103, 122,
         {{37, 30}, {37, 60}, {37, 80}, {37, 103}, {37, 122}, {40, 37}, {40, 106}, {41, 37}, {41, 110}, {43, 49},
          {43, 110}, {44, 36}, {44, 106}, {44, 49}, {45, 106}, {47, 88}, {53, 64}, {53, 101}, {53, 115}, {53, 150}},
         murivel, "ROD: ABC1234", "15", "2023"},
        // The degrees at (39, 120) fall inside the sender from (39, 106): the paper
        // shows them over it, their blank leaving the sender's letter.
        {"Murivel inedible", Murivel, 0, 24, 34, 8, 78, 100, 119,
         {{36, 30}, {36, 60}, {36, 78}, {36, 100}, {0, 0}, {39, 37}, {0, 0}, {41, 37}, {41, 106}, {43, 49},
          {43, 106}, {45, 36}, {45, 106}, {45, 49}, {47, 110}, {50, 88}, {53, 52}, {53, 86}, {53, 105}, {53, 140}},
         murivel, "ROD: ABC1234", "15", "2023",
         {{1, 39, 106, QStringLiteral("FRIGORIFICO MU")}, {1, 39, 120, QStringLiteral("-2")}, {1, 39, 122, QStringLiteral("V")},
          {1, 39, 123, QStringLiteral("C")}, {1, 39, 124, QStringLiteral("L LTDA")}}},
    };
    tela->PreencheImpressao();
    for (const Membro& m : membros) {
        Certificado(2, m.comestivel, {{"OBSERVACAO_CERTIFICADO", u"OBS CERT"}});
        ASSERT_FALSE(ImprimeCom(m.layout)) << m.nome;
        posicoes::Tabela tabela;
        for (int n = 1; n <= 2; ++n) {
            const int linha = m.primeira + n - 1;
            posicoes::Junta(tabela, {{1, linha, m.descricao, QStringLiteral("PRODUTO %1").arg(n)},
                                     {1, linha, m.peso, posicoes::Direita(QStringLiteral("10,000"), 15)},
                                     {1, linha, m.quantidade, posicoes::Direita(QStringLiteral("2,00"), 10)},
                                     {1, linha, m.natureza, QStringLiteral("CAIXA")}});
        }
        for (int linha = m.primeira + 2; linha < m.ultima; ++linha) tabela.push_back({1, linha, m.descricao, kX});
        tabela.push_back({1, m.ultima, m.descricao, QStringLiteral("OBS CERT")});
        const QString textos[20] = {
            QStringLiteral("501 a 502"), QStringLiteral("7"), posicoes::Direita(QStringLiteral("20,000"), 15),
            posicoes::Direita(QStringLiteral("4,00"), 10), QStringLiteral("-2 C"), QStringLiteral("SINOP - MT"),
            QString::fromLatin1(m.remetente), QStringLiteral("QUELVAR"), QStringLiteral("MERCADO A"), QStringLiteral("SIF - 1234"),
            QStringLiteral("QUELVAR EMBARQUE"), QString::fromLatin1(m.veiculo), QStringLiteral("CUIABA - MT"),
            QStringLiteral("12:00:00"), QStringLiteral("L-77"), QStringLiteral("03"), posicoes::Direita(QStringLiteral("SINOP - MT"), 30),
            QString::fromLatin1(m.dia), QStringLiteral("Março"), QString::fromLatin1(m.ano)};
        for (int i = 0; i < 20; ++i)
            if (m.pos[i][0]) tabela.push_back({1, m.pos[i][0], m.pos[i][1], textos[i]});
        posicoes::Junta(tabela, m.sobrepostos);
        EXPECT_TRUE(posicoes::NosLugares(*saida, tabela)) << m.nome;
    }
}

}  // namespace
}  // namespace certificadofixture
