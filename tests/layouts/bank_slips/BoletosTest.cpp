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
#include "tests/support/PositionTable.h"

namespace {

using boletofixture::BoletoFixture;
using boletofixture::Layout;
using U_Impressao_Boleto_Selvono::impressao_boleto_selvono;
using U_Imprime_Boletos_Nota_Saida_Banco_do_Brasil::imprime_boletos_nota_saida_banco_do_brasil;
using U_Imprime_Boletos_Nota_Saida_Bradesco::imprime_boletos_nota_saida_bradesco;
using U_Imprime_Boletos_Nota_Saida_Credinosp::imprime_boletos_nota_saida_credinosp;
using U_Imprime_Boletos_Nota_Saida_Real::imprime_boletos_nota_saida_real;

// Pairs a layout with the name that SCOPED_TRACE shows, so a failure inside a loop over the forms
// says which form it came from.
struct Forma {
    const char* nome;
    Layout layout;
};
// Tests pick entries by position: 3 and 4 are the two forms with an invoice list, and the table of
// texts below uses 0 to 4. Reordering the array would check a form against another form's columns.
constexpr Forma kFormas[] = {{"Selvono", impressao_boleto_selvono},
                             {"Banco do Brasil", imprime_boletos_nota_saida_banco_do_brasil},
                             {"Bradesco", imprime_boletos_nota_saida_bradesco},
                             {"Credinosp", imprime_boletos_nota_saida_credinosp},
                             {"Real", imprime_boletos_nota_saida_real}};

class Boletos : public BoletoFixture {};

TEST_F(Boletos, EmptyDatasetOpensAndClosesAnEmptyDocumentAndWritesNothing) {
    // Inserted straight into the table and not through Titulo(), so the dataset stays empty while
    // a stray mark would still show on receivable 1 at the end.
    db.Insert(u"TARVO_FIN.TITULO_RECEBER"_qs, {{"SEQUENCIAL_TITULO_RECEBER", 1}});
    for (const Forma& forma : kFormas) {
        SCOPED_TRACE(forma.nome);
        // The printer keeps the documents of the earlier forms, so the count before the run is
        // also the index of the document this run adds.
        const int antes = Documentos();
        ASSERT_FALSE(Imprime(forma.layout));
        EXPECT_EQ(Documentos(), antes + 1);
        // An empty document may hold no page or one blank page; what matters is that no text was
        // placed.
        EXPECT_TRUE(saida->DocumentAt(antes).Pages().size() <= 1);
        EXPECT_TRUE(saida->Texts().empty());
        EXPECT_TRUE(titulos.Active());
    }
    // The set-up is shown once per form even when there is nothing to print.
    EXPECT_EQ(printDialogs.setupsShown.size(), std::size(kFormas));
    EXPECT_TRUE(NumeroBanco(1).IsNull());
}

// The host's pending work is committed with the first slip's mark; each slip's
// mark is in the database before the dataset moves on to the next.
TEST_F(Boletos, ThreeReceivablesFrom500GetConsecutiveSlipsOnePageEachCommittedInTurn) {
    const double a = Titulo(), b = Titulo(), c = Titulo();
    // Stands for work the host has left uncommitted. The layout has to cope with a transaction
    // that is already open and leave none open behind it.
    db.Connection().StartTransaction();
    std::vector<int> marcadosAoAvancar;
    bool marcaPendente = false;
    // Counts the marked receivables each time the dataset moves. The checks only look for a 1 with
    // a 2 somewhere after it, so additional scroll events that repeat a count do no harm.
    titulos.AfterScroll = [&](db::DataSet&) {
        marcadosAoAvancar.push_back(
            int(db.Scalar(u"SELECT COUNT(*) FROM \"TARVO_FIN.TITULO_RECEBER\" WHERE SITUACAO = 'I'"_qs).AsInteger()));
        // With no slip marked yet the host's own transaction may still be open, so only a count
        // above zero together with an open transaction means an uncommitted mark. The flag stays
        // set once raised.
        marcaPendente = marcaPendente || (marcadosAoAvancar.back() > 0 && db.Connection().InTransaction());
    };
    ASSERT_FALSE(Imprime(imprime_boletos_nota_saida_banco_do_brasil));
    EXPECT_EQ(Paginas(), 3);
    // Pages count from 1 and slips from 500, so page 1 shows 500 and page 3 shows 502.
    for (int pagina = 1; pagina <= 3; ++pagina) EXPECT_EQ(Em(pagina, 8, 2), QString::number(499 + pagina));
    EXPECT_EQ(NumeroBanco(a).AsFloat(), 500);
    EXPECT_EQ(NumeroBanco(b).AsFloat(), 501);
    EXPECT_EQ(NumeroBanco(c).AsFloat(), 502);
    for (double t : {a, b, c}) EXPECT_EQ(Situacao(t), u"I");
    // If no move saw exactly one mark, um is the end and the second search fails too. Marks
    // written all at once after the loop would therefore not pass.
    const auto um = std::find(marcadosAoAvancar.begin(), marcadosAoAvancar.end(), 1);
    EXPECT_NE(std::find(um, marcadosAoAvancar.end(), 2), marcadosAoAvancar.end());
    EXPECT_FALSE(marcaPendente);
    EXPECT_FALSE(db.Connection().InTransaction());
    EXPECT_TRUE(titulos.Eof());
}

TEST_F(Boletos, CancelledSetupNumbersMarksAndPrintsNothing) {
    const double a = Titulo();
    // Returning false is the user cancelling the set-up. The layouts treat that as a normal end,
    // so Imprime still reports no error.
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    for (const Forma& forma : kFormas) {
        SCOPED_TRACE(forma.nome);
        ASSERT_FALSE(Imprime(forma.layout));
        EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
    }
    // Unlike the empty dataset, which gives an empty document, a cancelled set-up opens none on
    // any form.
    EXPECT_EQ(Documentos(), 0);
    EXPECT_TRUE(NumeroBanco(a).IsNull());
    EXPECT_EQ(Situacao(a), u"");
}

// The second slip's mark fails: the first slip, committed, still prints alone,
// and the next run opens a document of its own.
TEST_F(Boletos, FailureOnTheSecondSlipPrintsTheFirstCommitted) {
    // The order of the two declarators matters: PRIMEIRO has to be the first slip and take 500.
    // The titles also tell which slip reached the page.
    const double a = Titulo({{"NUMERO_TITULO", u"PRIMEIRO"}}), b = Titulo({{"NUMERO_TITULO", u"SEGUNDO"}});
    // The trigger aborts an update of the second receivable only, so the first slip's mark goes
    // through and the failure comes in the middle of the run, with a text that can be recognised
    // in the error.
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

    // The trigger belongs to the database, so it would also stop the next run from marking the
    // second receivable.
    db.Exec(QStringLiteral("DROP TRIGGER FALHA"));
    ASSERT_FALSE(Imprime(imprime_boletos_nota_saida_real));
    EXPECT_EQ(Documentos(), 2);
}

// One receivable on each form, with a fee below the minimum slip and an invoice
// list longer than a line: every text of the form's table at its line and column
// of the printed page, and the font set it was given.
TEST_F(Boletos, EachFormPlacesEveryTextOfItsTable) {
    struct Texto {
        // The font set is compared as a whole number with what the printer recorded; a text listed
        // without one must have been printed with 0.
        int linha, coluna;
        QString texto;
        int fonte = 0;
    };
    struct Caso {
        Forma forma;
        int linhas;
        print::TamanhoLPP lpp;
        std::vector<Texto> textos;
    };
    // Fifty digits make the list 17 + 50 = 67 characters, which leaves 12 for the second line.
    const QString longa = QStringLiteral("1234567890").repeated(5);
    const QString lista = u"Nota Fiscal: 1/2/"_qs + longa;  // 67 characters: 55 on the first line
    const QString vencimento = u"15/01/2027"_qs, emissao = u"01/12/2026"_qs, titulo = u"NF101-1"_qs;
    const QString sacado = u"CLIENTE DE TESTE LTDA - 44.555.666/0001-99"_qs, endereco = u"RUA DAS FLORES 10 - CENTRO"_qs;
    const QString protesto = u"PROTESTAR 05 DIAS APÓS O VENCIMENTO"_qs;
    // All five tables describe the same receivable. Banco do Brasil and Bradesco both expect slip
    // 500 although they run one after the other on it: each run numbers from the dataset's first
    // number, not from the number already stored.
    const std::vector<Caso> casos{
        {kFormas[0], 40, print::TamanhoLPP::Seis,
         {{2, 2, u"CUIABA"_qs}, {2, 62, vencimento}, {6, 2, emissao}, {6, 14, titulo}, {6, 30, u"DUPL."_qs},
          {6, 39, u"N"_qs}, {7, 64, u"1.234,50"_qs}, {9, 36, u"R$ 0,41"_qs},
          {11, 2, u"PROTESTAR APOS 03 DIAS DO VENCIMENTO"_qs}, {12, 2, u"NAO EFETUAR DEPOSITOS"_qs}, {16, 9, sacado},
          {17, 9, endereco}, {18, 9, u"78000-000 - CUIABA"_qs}}},
        {kFormas[1], 24, print::TamanhoLPP::Seis,
         {{2, 67, vencimento, 33}, {5, 2, emissao}, {5, 14, titulo}, {5, 38, u"DM"_qs}, {5, 47, u"N"_qs},
          {5, 51, emissao}, {6, 73, u"1.234,50"_qs}, {8, 2, u"500"_qs}, {9, 2, u"Permanencia por dia: R$ 0,41"_qs},
          {10, 2, u"Apos o vencimento pagar somente no Banco do Brasil."_qs},
          {11, 2, u"CNPJ cedente : 11.222.333/0001-81"_qs}, {12, 2, protesto}, {15, 6, sacado}, {16, 6, endereco},
          {17, 6, u"78000-000 - CUIABA"_qs}, {17, 74, u"1234/56"_qs}}},
        {kFormas[2], 24, print::TamanhoLPP::Seis,
         {{1, 68, vencimento, 33}, {2, 1, u"CUIABA"_qs}, {5, 1, emissao}, {5, 13, titulo}, {5, 43, emissao},
          {6, 70, u"1.234,50"_qs}, {8, 1, u"R$ 12,50"_qs}, {8, 23, u"10/01/2027"_qs}, {8, 35, u"R$ 0,41"_qs},
          {10, 1, u"500"_qs}, {11, 1, u"CNPJ cedente: 11.222.333/0001-81"_qs}, {12, 1, protesto},
          {13, 1, u"Taxa Adicional: 2,50"_qs}, {14, 1, u"DUPLICATA MERCANTIL"_qs}, {15, 5, sacado}, {16, 5, endereco},
          {17, 5, u"78000-000 - CUIABA - MT"_qs}, {17, 71, u"1234/56"_qs}}},
        {kFormas[3], 32, print::TamanhoLPP::Oito,
         {{3, 62, vencimento, 33}, {7, 1, emissao}, {7, 13, titulo}, {7, 44, emissao, 64}, {9, 62, u"1.234,50"_qs},
          {12, 1, u"APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA"_qs, 32}, {13, 1, u"DE 5% AO MES"_qs, 32},
          {15, 1, lista.left(55), 128}, {16, 1, lista.mid(55), 128}, {21, 3, sacado, 128}, {22, 3, endereco, 128},
          {23, 3, u"78000-000 - CUIABA - MT"_qs, 128}}},
        {kFormas[4], 24, print::TamanhoLPP::Seis,
         {{2, 1, u"CUIABA"_qs}, {2, 68, vencimento, 33}, {6, 1, emissao}, {6, 13, titulo}, {6, 47, emissao},
          {7, 70, u"1.234,50"_qs}, {9, 1, u"APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%"_qs},
          {10, 1, u"AO MES"_qs}, {12, 1, lista.left(55), 128}, {13, 1, lista.mid(55), 128}, {15, 5, sacado, 128},
          {16, 5, endereco, 128}, {17, 5, u"78000-000 - CUIABA - MT"_qs, 128}}},
    };
    // The daily charge is 1234.5 / 3000 = 0.4115, printed as 0,41. The minimum is one cent above
    // the amount, which is enough for Bradesco's additional fee line.
    const double receber = Titulo({{"VALOR", 1234.5}, {"MORA", 1.0 / 3000}, {"VALOR_MINIMO_BOLETO", 1234.51}});
    // The invoices are joined with "/" in this order, so the long one comes last and is the one
    // split between the lines.
    for (const QString& nota : {u"1"_qs, u"2"_qs, longa})
        db.Insert(u"TARVO_FIN.TITULO_RECEBER_OBSERVACAO"_qs,
                  {{"SEQUENCIAL_TITULO_RECEBER", receber}, {"OBSERVACAO2", nota}});
    // The invoice list needs a cooperative code that is neither null nor zero; without it the
    // Credinosp and Real tables would miss two texts each.
    Cooperativa(7.0);
    rd.TamanhoQteLinhas = 40;  // Selvono prints on the component's page as it stands
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.forma.nome);
        ASSERT_FALSE(Imprime(caso.forma.layout));
        // The documents pile up over the loop, so the last one is this form's.
        const print::PageSetup& setup = saida->SetupAt(Documentos() - 1);
        EXPECT_EQ(setup.lines, caso.linhas);
        EXPECT_EQ(setup.spacing, caso.lpp);
        std::vector<positions::Placement> tabela;
        for (const Texto& t : caso.textos) {
            tabela.push_back({1, t.linha, t.coluna, t.texto});
            // The placements carry no font, so it is checked apart from the position.
            EXPECT_EQ(FonteEm(1, t.linha, t.coluna), t.fonte) << t.linha << ',' << t.coluna;
        }
        EXPECT_EQ(positions::Misplaced(*saida, tabela), QStringList());
    }
}

TEST_F(Boletos, SelvonoAmountsEndOnColumn71AndTheChargeIsAmountTimesFactor) {
    struct Caso {
        double valor, mora;
        int coluna;
        const char* valorTexto;
        const char* encargo;
    };
    // The start column moves with the length so that the end stays put: 64 + 8 - 1 = 71 for
    // "1.234,50" and 68 + 4 - 1 = 71 for "5,00". In the last case 1000 * 0.00033 gives the charge
    // of 0,33.
    for (const Caso c : {Caso{1234.5, 0, 64, "1.234,50", "R$ 0,00"}, Caso{5, 0, 68, "5,00", "R$ 0,00"},
                         Caso{1000, 0.00033, 64, "1.000,00", "R$ 0,33"}}) {
        SCOPED_TRACE(c.valor);
        // The checks read page 1, so this case's receivable has to be the first of the dataset.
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
    // The comparison is strict: an amount of 100 with a minimum of 100 pays no fee, a minimum of
    // 100.01 brings it. A minimum of 0 never does.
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
        // A null code and a zero code both mean no cooperative, and the list is left out although
        // the invoices exist.
        for (const db::Value& codigo : {db::Value(), db::Value(0.0)}) {
            Cooperativa(codigo);
            ASSERT_FALSE(Imprime(c.forma.layout));
            EXPECT_EQ(Em(1, c.linha, 1), u"");
        }
        Cooperativa(7.0);
        ASSERT_FALSE(Imprime(c.forma.layout));
        EXPECT_EQ(Em(1, c.linha, 1), u"Nota Fiscal: 1/2/3");
        EXPECT_EQ(FonteEm(1, c.linha, 1), 128);
        // A list of 18 characters fits on one line, and the line below it stays empty.
        EXPECT_EQ(Em(1, c.linha + 1, 1), u"");
    }
    const QString longa = QStringLiteral("1234567890").repeated(5);  // "Nota Fiscal: 1/2/3/" + 50: 69 characters
    db.Insert(u"TARVO_FIN.TITULO_RECEBER_OBSERVACAO"_qs, {{"SEQUENCIAL_TITULO_RECEBER", t}, {"OBSERVACAO2", longa}});
    // The code 7 set in the loop is still in force. The list now cuts into 55 and 14 characters.
    ASSERT_FALSE(Imprime(imprime_boletos_nota_saida_real));
    const QString lista = u"Nota Fiscal: 1/2/3/"_qs + longa;
    EXPECT_EQ(Em(1, 12, 1), lista.left(55));
    EXPECT_EQ(Em(1, 13, 1), lista.mid(55));
}

}  // namespace
