// The bank slips of the five forms: numbering from the dataset's first number,
// one page and one committed mark per slip, the set-up before anything is
// numbered, a failed slip that leaves the slips before it printed, and each
// form's texts at its own columns.
#include <QDate>
#include <algorithm>

#include "BoletoFixture.h"
#include "U_Impressao_Boleto_Selvono.h"
#include "U_Imprime_Boletos_Nota_Saida_Banco_do_Brasil.h"
#include "U_Imprime_Boletos_Nota_Saida_Bradesco.h"
#include "U_Imprime_Boletos_Nota_Saida_Credinosp.h"
#include "U_Imprime_Boletos_Nota_Saida_Real.h"
#include "platform/db/Connection.h"

namespace {

using boletofixture::BoletoFixture;
using boletofixture::Layout;
using U_Impressao_Boleto_Selvono::impressao_boleto_selvono;
using U_Imprime_Boletos_Nota_Saida_Banco_do_Brasil::imprime_boletos_nota_saida_banco_do_brasil;
using U_Imprime_Boletos_Nota_Saida_Bradesco::imprime_boletos_nota_saida_bradesco;
using U_Imprime_Boletos_Nota_Saida_Credinosp::imprime_boletos_nota_saida_credinosp;
using U_Imprime_Boletos_Nota_Saida_Real::imprime_boletos_nota_saida_real;

struct Forma {
    const char* nome;
    Layout layout;
};
constexpr Forma kFormas[] = {{"Selvono", impressao_boleto_selvono},
                             {"Banco do Brasil", imprime_boletos_nota_saida_banco_do_brasil},
                             {"Bradesco", imprime_boletos_nota_saida_bradesco},
                             {"Credinosp", imprime_boletos_nota_saida_credinosp},
                             {"Real", imprime_boletos_nota_saida_real}};

class Boletos : public BoletoFixture {};

TEST_F(Boletos, EmptyDatasetOpensAndClosesAnEmptyDocumentAndWritesNothing) {
    db.Insert(u"TARVO_FIN.TITULO_RECEBER"_qs, {{"SEQUENCIAL_TITULO_RECEBER", 1}});
    for (const Forma& forma : kFormas) {
        SCOPED_TRACE(forma.nome);
        const int antes = Documentos();
        ASSERT_FALSE(Imprime(forma.layout));
        EXPECT_EQ(Documentos(), antes + 1);
        EXPECT_TRUE(saida->DocumentAt(antes).Pages().size() <= 1);
        EXPECT_TRUE(saida->Texts().empty());
        EXPECT_TRUE(titulos.Active());
    }
    EXPECT_EQ(printDialogs.setupsShown.size(), std::size(kFormas));
    EXPECT_TRUE(NumeroBanco(1).IsNull());
}

// The host's pending work is committed with the first slip's mark; each slip's
// mark is in the database before the dataset moves on to the next.
TEST_F(Boletos, ThreeReceivablesFrom500GetConsecutiveSlipsOnePageEachCommittedInTurn) {
    const double a = Titulo(), b = Titulo(), c = Titulo();
    db.Connection().StartTransaction();
    std::vector<int> marcadosAoAvancar;
    bool marcaPendente = false;
    titulos.AfterScroll = [&](db::DataSet&) {
        marcadosAoAvancar.push_back(
            int(db.Scalar(u"SELECT COUNT(*) FROM \"TARVO_FIN.TITULO_RECEBER\" WHERE SITUACAO = 'I'"_qs).AsInteger()));
        marcaPendente = marcaPendente || (marcadosAoAvancar.back() > 0 && db.Connection().InTransaction());
    };
    ASSERT_FALSE(Imprime(imprime_boletos_nota_saida_banco_do_brasil));
    EXPECT_EQ(Paginas(), 3);
    for (int pagina = 1; pagina <= 3; ++pagina) EXPECT_EQ(Em(pagina, 8, 2), QString::number(499 + pagina));
    EXPECT_EQ(NumeroBanco(a).AsFloat(), 500);
    EXPECT_EQ(NumeroBanco(b).AsFloat(), 501);
    EXPECT_EQ(NumeroBanco(c).AsFloat(), 502);
    for (double t : {a, b, c}) EXPECT_EQ(Situacao(t), u"I");
    const auto um = std::find(marcadosAoAvancar.begin(), marcadosAoAvancar.end(), 1);
    EXPECT_NE(std::find(um, marcadosAoAvancar.end(), 2), marcadosAoAvancar.end());
    EXPECT_FALSE(marcaPendente);
    EXPECT_FALSE(db.Connection().InTransaction());
    EXPECT_TRUE(titulos.Eof());
}

TEST_F(Boletos, CancelledSetupNumbersMarksAndPrintsNothing) {
    const double a = Titulo();
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    for (const Forma& forma : kFormas) {
        SCOPED_TRACE(forma.nome);
        ASSERT_FALSE(Imprime(forma.layout));
        EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
    }
    EXPECT_EQ(Documentos(), 0);
    EXPECT_TRUE(NumeroBanco(a).IsNull());
    EXPECT_EQ(Situacao(a), u"");
}

// The second slip's mark fails: the first slip, committed, still prints alone,
// and the next run opens a document of its own.
TEST_F(Boletos, FailureOnTheSecondSlipPrintsTheFirstCommitted) {
    const double a = Titulo({{"NUMERO_TITULO", u"PRIMEIRO"}}), b = Titulo({{"NUMERO_TITULO", u"SEGUNDO"}});
    db.Exec(QStringLiteral("CREATE TRIGGER FALHA BEFORE UPDATE ON \"TARVO_FIN.TITULO_RECEBER\" "
                           "WHEN NEW.SEQUENCIAL_TITULO_RECEBER = %1 BEGIN SELECT RAISE(ABORT, 'titulo bloqueado'); END")
                .arg(b));
    const auto erro = Imprime(imprime_boletos_nota_saida_bradesco);
    ASSERT_TRUE(erro);
    EXPECT_TRUE(erro->contains(u"titulo bloqueado"_qs)) << erro->toStdString();
    ASSERT_EQ(Documentos(), 1);
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(Em(1, 5, 13), u"PRIMEIRO");
    EXPECT_EQ(NumeroBanco(a).AsFloat(), 500);
    EXPECT_TRUE(NumeroBanco(b).IsNull());
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());

    db.Exec(QStringLiteral("DROP TRIGGER FALHA"));
    ASSERT_FALSE(Imprime(imprime_boletos_nota_saida_real));
    EXPECT_EQ(Documentos(), 2);
}

// One receivable on each form: its page settings and a text of each kind (field,
// fixed text, amount ending on a column, currency, joined lines, font sets).
TEST_F(Boletos, EachFormPlacesItsTextsAtItsColumns) {
    struct Texto {
        int linha, coluna;
        const char* texto;
        int fonte = 0;
    };
    struct Caso {
        Forma forma;
        int linhas;
        print::TamanhoLPP lpp;
        std::vector<Texto> textos;
    };
    const std::vector<Caso> casos{
        {kFormas[0], 40, print::TamanhoLPP::Seis,
         {{2, 2, "CUIABA"}, {2, 62, "15/01/2027"}, {6, 2, "01/12/2026"}, {6, 30, "DUPL."}, {6, 39, "N"},
          {7, 64, "1.234,50"}, {9, 36, "R$ 0,41"}, {11, 2, "PROTESTAR APOS 03 DIAS DO VENCIMENTO"},
          {16, 9, "CLIENTE DE TESTE LTDA - 44.555.666/0001-99"}, {17, 9, "RUA DAS FLORES 10 - CENTRO"},
          {18, 9, "78000-000 - CUIABA"}}},
        {kFormas[1], 24, print::TamanhoLPP::Seis,
         {{2, 67, "15/01/2027", 33}, {5, 14, "NF101-1"}, {5, 38, "DM"}, {5, 51, "01/12/2026"}, {6, 73, "1.234,50"},
          {8, 2, "500"}, {9, 2, "Permanencia por dia: R$ 0,41"}, {11, 2, "CNPJ cedente : 11.222.333/0001-81"},
          {12, 2, "PROTESTAR 05 DIAS APÓS O VENCIMENTO"}, {17, 6, "78000-000 - CUIABA"}, {17, 74, "1234/56"}}},
        {kFormas[2], 24, print::TamanhoLPP::Seis,
         {{1, 68, "15/01/2027", 33}, {2, 1, "CUIABA"}, {5, 43, "01/12/2026"}, {6, 70, "1.234,50"},
          {8, 1, "R$ 12,50"}, {8, 23, "10/01/2027"}, {8, 35, "R$ 0,41"}, {10, 1, "500"},
          {11, 1, "CNPJ cedente: 11.222.333/0001-81"}, {14, 1, "DUPLICATA MERCANTIL"},
          {15, 5, "CLIENTE DE TESTE LTDA - 44.555.666/0001-99"}, {17, 5, "78000-000 - CUIABA - MT"},
          {17, 71, "1234/56"}}},
        {kFormas[3], 32, print::TamanhoLPP::Oito,
         {{3, 62, "15/01/2027", 33}, {7, 1, "01/12/2026"}, {7, 44, "01/12/2026", 64}, {9, 62, "1.234,50"},
          {12, 1, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA", 32}, {13, 1, "DE 5% AO MES", 32},
          {21, 3, "CLIENTE DE TESTE LTDA - 44.555.666/0001-99", 128}, {23, 3, "78000-000 - CUIABA - MT", 128}}},
        {kFormas[4], 24, print::TamanhoLPP::Seis,
         {{2, 1, "CUIABA"}, {2, 68, "15/01/2027", 33}, {6, 47, "01/12/2026"}, {7, 70, "1.234,50"},
          {9, 1, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%"}, {10, 1, "AO MES"},
          {16, 5, "RUA DAS FLORES 10 - CENTRO", 128}}},
    };
    Titulo({{"VALOR", 1234.5}, {"MORA", 1.0 / 3000}});
    rd.TamanhoQteLinhas = 40;  // Selvono prints on the component's page as it stands
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.forma.nome);
        ASSERT_FALSE(Imprime(caso.forma.layout));
        const print::PageSetup& setup = saida->SetupAt(Documentos() - 1);
        EXPECT_EQ(setup.lines, caso.linhas);
        EXPECT_EQ(setup.spacing, caso.lpp);
        for (const Texto& t : caso.textos) {
            EXPECT_EQ(Em(1, t.linha, t.coluna), QString::fromUtf8(t.texto)) << t.linha << ',' << t.coluna;
            EXPECT_EQ(FonteEm(1, t.linha, t.coluna), t.fonte) << t.linha << ',' << t.coluna;
        }
    }
}

TEST_F(Boletos, SelvonoAmountsEndOnColumn71AndTheChargeIsAmountTimesFactor) {
    struct Caso {
        double valor, mora;
        int coluna;
        const char* valorTexto;
        const char* encargo;
    };
    for (const Caso c : {Caso{1234.5, 0, 64, "1.234,50", "R$ 0,00"}, Caso{5, 0, 68, "5,00", "R$ 0,00"},
                         Caso{1000, 0.00033, 64, "1.000,00", "R$ 0,33"}}) {
        SCOPED_TRACE(c.valor);
        Vazia();
        Titulo({{"VALOR", c.valor}, {"MORA", c.mora}});
        ASSERT_FALSE(Imprime(impressao_boleto_selvono));
        EXPECT_EQ(Em(1, 7, c.coluna), QString::fromUtf8(c.valorTexto));
        EXPECT_EQ(Em(1, 9, 36), QString::fromUtf8(c.encargo));
    }
}

TEST_F(Boletos, BradescoFeeLineOnlyBelowTheMinimumSlip) {
    struct Caso {
        double minimo;
        const char* linha;
    };
    for (const Caso c : {Caso{100, ""}, Caso{100.01, "Taxa Adicional: 2,50"}, Caso{0, ""}}) {
        SCOPED_TRACE(c.minimo);
        Vazia();
        Titulo({{"VALOR", 100.0}, {"VALOR_MINIMO_BOLETO", c.minimo}});
        ASSERT_FALSE(Imprime(imprime_boletos_nota_saida_bradesco));
        EXPECT_EQ(Em(1, 13, 1), QString::fromUtf8(c.linha));
    }
}

// The cooperatives' forms list the receivable's invoices at column 1 (no shift),
// on a second line from character 56 when longer than 55.
TEST_F(Boletos, CooperativeFormsListTheInvoicesOnTwoLines) {
    const double t = Titulo();
    for (const char* nota : {"1", "2", "3"})
        db.Insert(u"TARVO_FIN.TITULO_RECEBER_OBSERVACAO"_qs, {{"SEQUENCIAL_TITULO_RECEBER", t}, {"OBSERVACAO2", QString::fromLatin1(nota)}});
    struct Caso {
        Forma forma;
        int linha;
    };
    for (const Caso c : {Caso{kFormas[3], 15}, Caso{kFormas[4], 12}}) {
        SCOPED_TRACE(c.forma.nome);
        for (const db::Value& codigo : {db::Value(), db::Value(0.0)}) {
            Cooperativa(codigo);
            ASSERT_FALSE(Imprime(c.forma.layout));
            EXPECT_EQ(Em(1, c.linha, 1), u"");
        }
        Cooperativa(7.0);
        ASSERT_FALSE(Imprime(c.forma.layout));
        EXPECT_EQ(Em(1, c.linha, 1), u"Nota Fiscal: 1/2/3");
        EXPECT_EQ(FonteEm(1, c.linha, 1), 128);
        EXPECT_EQ(Em(1, c.linha + 1, 1), u"");
    }
    const QString longa = QStringLiteral("1234567890").repeated(5);  // "Nota Fiscal: 1/2/3/" + 50: 69 characters
    db.Insert(u"TARVO_FIN.TITULO_RECEBER_OBSERVACAO"_qs, {{"SEQUENCIAL_TITULO_RECEBER", t}, {"OBSERVACAO2", longa}});
    ASSERT_FALSE(Imprime(imprime_boletos_nota_saida_real));
    const QString lista = u"Nota Fiscal: 1/2/3/"_qs + longa;
    EXPECT_EQ(Em(1, 12, 1), lista.left(55));
    EXPECT_EQ(Em(1, 13, 1), lista.mid(55));
}

}  // namespace
