// The stand-alone forms that list the ICMS groups' notes among the items and
// carry long invoices over further forms: Varnique and VarniqueNovo (the rural
// property's address, numbering and marking before the page) and Obrelin
// (receivables two a line, every invoice marked).
#include "AvulsaFixture.h"
#include "Lugares.h"

#include "U_ImpressaoNotaAvulsaVarniqueNovo.h"
#include "U_Impressao_Nota_Avulsa_Obrelin.h"
#include "U_Impressao_Nota_Avulsa_Varnique.h"
#include "U_Transporte.h"
#include "framework/U_TARVO.h"
#include "platform/db/Connection.h"

namespace {

using U_ImpressaoNotaAvulsaVarniqueNovo::ImpressaoNotaAvulsaVarniqueNovo;
using U_Impressao_Nota_Avulsa_Obrelin::impressao_nota_avulsa_obrelin;
using U_Impressao_Nota_Avulsa_Varnique::impressao_nota_avulsa_varnique;

class NotasIcms : public avulsafixture::AvulsaFixture {
protected:
    // An invoice of company 1 with `itens` items "ITEM 1", "ITEM 2", ... of 52.50
    // each, and a customer with an address of its own.
    double NotaComItens(int itens, const testsupport::ColumnValues& nota = {}) {
        const double chave =
            Nota(1, ++numero_, nota,
                 {{"ENDERECO", u"RUA DO CLIENTE"}, {"NUMERO", u"5"}, {"BAIRRO", u"BAIRRO CLIENTE"}, {"CIDADE", u"SINOP"},
                  {"CEP", u"78550000"}, {"INSCRICAO_ESTADUAL", u"139"}, {"FONE", u"6635310000"}});
        for (int i = 1; i <= itens; ++i) Item(chave, QStringLiteral("ITEM %1").arg(i), {{"CODIGO_PRODUTO", 9000 + i}});
        return chave;
    }
    QString Coluna(const char* coluna, double nota) {
        return AvulsaFixture::Coluna(QStringLiteral("SELECT %1 FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave")
                                         .arg(QLatin1String(coluna)),
                                     nota)
            .AsString();
    }
    // The texts of a page of the last document that start with `inicio`.
    int Conta(const QString& inicio, int pagina) const {
        int vezes = 0;
        for (const print::CapturedText& t : saida->Texts())
            if (t.document == saida->Count() - 1 && t.page == pagina && t.text.startsWith(inicio)) ++vezes;
        return vezes;
    }

    bool LinhaVazia(int linha) const {
        for (const print::CapturedText& t : saida->Texts())
            if (t.document == saida->Count() - 1 && t.page == 1 && t.line == linha) return false;
        return true;
    }

private:
    double numero_ = 500;
};

// The property chosen on the screen replaces the customer's address, district,
// registration, city, postal code and state on every invoice of the run, "." for
// a missing district, city or state, and its CNPJ the customer's; the values
// reach the statement bound, so a quote in them prints as it is.
TEST_F(NotasIcms, RuralPropertyReplacesTheCustomersAddress) {
    db.Insert(QStringLiteral("TARVO_COOP.PROPRIEDADE_RURAL"),
              {{"ID_PROPRIEDADE_RURAL", 7}, {"ENDERECO", u"ESTRADA D'AGUA KM 4"}, {"BAIRRO", u"ZONA RURAL"},
               {"CIDADE", u"NOVA MUTUM"}, {"CEP", u"78450000"}, {"UF", u"GO"}, {"INSCRICAO_PRODUTOR", u"PR-77"},
               {"CNPJ", u"99888777000166"}});
    db.Insert(QStringLiteral("TARVO_COOP.PROPRIEDADE_RURAL"),
              {{"ID_PROPRIEDADE_RURAL", 8}, {"ENDERECO", u"SITIO O'HARA"}, {"INSCRICAO_ESTADUAL", u"IE-8"},
               {"INSCRICAO_PRODUTOR", u"PR-8"}, {"CEP", u"78000111"}});
    const struct {
        const char* nome;
        double propriedade;
        const char *endereco, *bairro, *inscricao, *cidade, *cep, *uf, *cnpj;
    } casos[] = {
        {"no property", 0, "RUA DO CLIENTE 5", "BAIRRO CLIENTE", "139", "SINOP", "78550000", "MT", "11222333000181"},
        {"property", 7, "ESTRADA D'AGUA KM 4", "ZONA RURAL", "PR-77", "NOVA MUTUM", "78450000", "GO", "99888777000166"},
        {"nulls", 8, "SITIO O'HARA", ".", "IE-8", ".", "78000111", ".", "11222333000181"},
        {"unknown id", 99, "RUA DO CLIENTE 5", "BAIRRO CLIENTE", "139", "SINOP", "78550000", "MT", "11222333000181"},
    };
    Controla(0, 100);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        tela.PropriedadeRural = caso.propriedade;
        const double primeira = NotaComItens(1);
        const double segunda = NotaComItens(1);
        ASSERT_EQ(Imprime(impressao_nota_avulsa_varnique, {primeira, segunda}), std::nullopt);
        ASSERT_EQ(Paginas(), 2);
        for (int pagina : {1, 2}) {
            EXPECT_EQ(At(13, 24, pagina), QString::fromUtf8(caso.endereco));
            EXPECT_EQ(At(13, 81, pagina), QString::fromUtf8(caso.bairro));
            EXPECT_EQ(At(15, 102, pagina), QString::fromUtf8(caso.inscricao));
            EXPECT_EQ(At(15, 24, pagina), QString::fromUtf8(caso.cidade));
            EXPECT_EQ(At(13, 109, pagina), QString::fromUtf8(caso.cep));
            EXPECT_EQ(At(15, 92, pagina), QString::fromUtf8(caso.uf));
            EXPECT_EQ(At(11, 101, pagina), QString::fromUtf8(caso.cnpj));
        }
        EXPECT_EQ(Coluna("UF", primeira), QString::fromUtf8(caso.uf));
    }
}

// With the forms numbered by the invoices (0), a new invoice takes the company's
// next number, a number ending in six zeros never; the form prints the last six
// digits; the invoice, its receivables and the company's row take the number. A
// printed invoice keeps its number and is not marked again.
TEST_F(NotasIcms, VarniqueNumbersAndMarksANewInvoice) {
    const struct {
        const char* nome;
        const char* situacao;
        double sequencia;
        const char* impresso;
        double gravado;
        double depois;
        const char* titulo;
    } casos[] = {
        {"next", "A", 1234, "1235", 1235, 1235, "1235-1"},
        {"six zeros", "A", 999999, "000001", 1000001, 1000001, "1000001-1"},
        {"seven digits", "A", 1234566, "234567", 1234567, 1234567, "1234567-1"},
        {"printed", "I", 1234, "50", 50, 1234, "1-1"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Controla(0, caso.sequencia);
        const double nota = NotaComItens(1, {{"SITUACAO", QString::fromLatin1(caso.situacao)}, {"NOTA_SAIDA", 50}});
        const double titulo = Titulo(nota, QStringLiteral("1-1"), 100, 10);
        ASSERT_EQ(Imprime(impressao_nota_avulsa_varnique, {nota}), std::nullopt);
        EXPECT_EQ(At(3, 130), QString::fromLatin1(caso.impresso));
        EXPECT_EQ(At(64, 124), QString::fromLatin1(caso.impresso));
        EXPECT_EQ(Coluna("NOTA_SAIDA", nota).toDouble(), caso.gravado);
        EXPECT_EQ(Sequencia(1), caso.depois);
        EXPECT_EQ(NumeroTitulo(titulo), QString::fromLatin1(caso.titulo));
        EXPECT_EQ(Situacao(nota), u"I");
        EXPECT_FALSE(db.Connection().InTransaction());
    }
}

// The new invoice's number and mark are committed before its page is composed:
// a run that fails while composing it leaves it marked and the lock released.
TEST_F(NotasIcms, VarniqueCommitsTheMarkBeforeThePage) {
    Controla(0, 700);
    const double nota = NotaComItens(1);
    db.Exec(QStringLiteral("DROP TABLE \"TARVO_MAT.ITEM_NOTA_SERVICO\";"));
    ASSERT_TRUE(Imprime(impressao_nota_avulsa_varnique, {nota}));
    EXPECT_EQ(Situacao(nota), u"I");
    EXPECT_EQ(Coluna("NOTA_SAIDA", nota), u"701");
    EXPECT_EQ(Sequencia(1), 701);
    EXPECT_FALSE(db.Connection().InTransaction());
}

// When the run numbers its invoices (controla_formulario other than 0), each
// takes the company's next number, written back at once: the numbers of a run
// are consecutive and the next run goes on from them. Varnique marks none of
// them; Obrelin marks each, of series 'U'.
TEST_F(NotasIcms, RunNumbersAreConsecutiveAndContinueAcrossRuns) {
    const struct {
        const char* nome;
        avulsafixture::Procedimento layout;
        int linha, coluna;
        const char* situacao;
        const char* serie;
    } casos[] = {
        {"Varnique", impressao_nota_avulsa_varnique, 3, 130, "A", ""},
        {"Obrelin", impressao_nota_avulsa_obrelin, 3, 124, "I", "U"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Controla(1, 100);
        const double primeira = NotaComItens(1);
        const double segunda = NotaComItens(1);
        ASSERT_EQ(Imprime(caso.layout, {primeira, segunda}), std::nullopt);
        EXPECT_EQ(At(caso.linha, caso.coluna, 1), u"101");
        EXPECT_EQ(At(caso.linha, caso.coluna, 2), u"102");
        const double terceira = NotaComItens(1);
        ASSERT_EQ(Imprime(caso.layout, {terceira}), std::nullopt);
        EXPECT_EQ(At(caso.linha, caso.coluna), u"103");
        EXPECT_EQ(Sequencia(1), 103);
        for (double nota : {primeira, segunda, terceira}) {
            EXPECT_EQ(Situacao(nota), QString::fromLatin1(caso.situacao));
            EXPECT_EQ(Coluna("SERIE", nota), QString::fromLatin1(caso.serie));
        }
        EXPECT_FALSE(db.Connection().InTransaction());
    }
}

// Obrelin with the forms numbered by the invoices: every invoice prints its own
// number and is marked, one printed before included; the number table stays.
TEST_F(NotasIcms, ObrelinMarksEveryInvoiceWithItsOwnNumber) {
    Controla(0, 100);
    const double nova = NotaComItens(1, {{"NOTA_SAIDA", 4321}});
    const double impressa = NotaComItens(1, {{"NOTA_SAIDA", 1234567}, {"SITUACAO", u"I"}, {"SERIE", u"1"}});
    ASSERT_EQ(Imprime(impressao_nota_avulsa_obrelin, {nova, impressa}), std::nullopt);
    EXPECT_EQ(At(3, 124, 1), u"4321");
    EXPECT_EQ(At(63, 124, 1), u"4321");
    EXPECT_EQ(At(3, 124, 2), u"234567");
    EXPECT_EQ(Situacao(nova), u"I");
    EXPECT_EQ(Situacao(impressa), u"I");
    EXPECT_EQ(Coluna("SERIE", impressa), u"1");
    EXPECT_EQ(Sequencia(1), 100);
}

// Every listed invoice prints, whatever its origin.
TEST_F(NotasIcms, InvoiceOfAnotherOriginPrints) {
    const struct {
        avulsafixture::Procedimento layout;
        int linha, coluna;
    } casos[] = {{impressao_nota_avulsa_varnique, 11, 24}, {impressao_nota_avulsa_obrelin, 10, 2}};
    for (const auto& caso : casos) {
        const double nota = NotaComItens(1, {{"ORIGEM", u"P"}});
        ASSERT_EQ(Imprime(caso.layout, {nota}), std::nullopt);
        EXPECT_EQ(Paginas(), 1);
        EXPECT_TRUE(At(caso.linha, caso.coluna).endsWith(u"CLIENTE DE TESTE LTDA"));
    }
}

// A note row leaves its row's line empty and prints in compressed type: 55
// characters, then the rest on the next line.
TEST_F(NotasIcms, NotesFollowTheItemsInCompressedType) {
    const QString nota = QString(55, u'N') + QStringLiteral("FINAL");
    ObservacaoIcms(nota);
    const struct {
        const char* nome;
        avulsafixture::Procedimento layout;
        int item, colunaItem, colunaNota;
    } casos[] = {
        {"Varnique", impressao_nota_avulsa_varnique, 19, 33, 24},
        {"VarniqueNovo", ImpressaoNotaAvulsaVarniqueNovo, 19, 33, 24},
        {"Obrelin", impressao_nota_avulsa_obrelin, 21, 10, 7},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const double chave = NotaComItens(0);
        Item(chave, QStringLiteral("CARNE"), {{"CODIGO_PRODUTO", 9001}});
        ASSERT_EQ(Imprime(caso.layout, {chave}), std::nullopt);
        EXPECT_EQ(At(caso.item, caso.colunaItem), u"CARNE");
        EXPECT_TRUE(LinhaVazia(caso.item + 1));
        EXPECT_EQ(At(caso.item + 2, caso.colunaNota), QString(55, u'N'));
        EXPECT_EQ(At(caso.item + 3, caso.colunaNota), u"FINAL");
        EXPECT_EQ(Fonte(caso.item + 2, caso.colunaNota), 64);
        EXPECT_EQ(Fonte(caso.item + 3, caso.colunaNota), 64);
    }
}

// The item line of each form, the rate with its "%" up to column 137 on Varnique.
TEST_F(NotasIcms, ItemLineOfEachForm) {
    const struct {
        const char* nome;
        avulsafixture::Procedimento layout;
        int linha;
        std::vector<std::pair<int, QString>> textos;
    } casos[] = {
        {"Varnique", impressao_nota_avulsa_varnique, 19,
         {{24, u"   9001"_qs}, {89, u"000"_qs}, {93, u"KG"_qs}, {95, u"      2,00"_qs}, {105, u"        5,00"_qs},
          {120, u"      52,50"_qs}, {133, u"  12%"_qs}}},
        {"VarniqueNovo", ImpressaoNotaAvulsaVarniqueNovo, 19,
         {{80, u"000"_qs}, {96, u"        5,00"_qs}, {111, u"      52,50"_qs}, {123, u"12%"_qs}, {127, u"  %"_qs},
          {129, u"     1,25"_qs}}},
        {"Obrelin", impressao_nota_avulsa_obrelin, 21,
         {{1, u"    9001"_qs}, {67, u"000"_qs}, {74, u"KG"_qs}, {84, u"  2,00"_qs}, {95, u"        5,00"_qs},
          {115, u"         52,50"_qs}, {132, u"  12%"_qs}}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const double chave = NotaComItens(0);
        Item(chave, QStringLiteral("CARNE"), {{"CODIGO_PRODUTO", 9001}, {"IPI_VALOR", 1.25}});
        ASSERT_EQ(Imprime(caso.layout, {chave}), std::nullopt);
        for (const auto& [coluna, texto] : caso.textos) EXPECT_EQ(At(caso.linha, coluna), texto) << coluna;
    }
}

// A long invoice: 14 item lines a form; the full form ends with the carried-forward
// line, its boxes starred and the number at its foot; the next form repeats the
// header (the postal code split) under the number and opens with the
// brought-forward line. The totals print on the last form.
TEST_F(NotasIcms, LongInvoiceGoesOnOverFurtherForms) {
    const struct {
        const char* nome;
        avulsafixture::Procedimento layout;
        int ultimaLinha;       // of the 14th item
        int colunaItem;        // of the description
        int aTransportar[2];   // line and column
        int deTransporte[2];
        std::pair<int, int> asterisco, numeroTopo, numeroPe, total;
    } casos[] = {
        {"Varnique", impressao_nota_avulsa_varnique, 32, 33, {34, 32}, {18, 32}, {41, 24}, {3, 130}, {64, 124}, {43, 105}},
        {"Obrelin", impressao_nota_avulsa_obrelin, 34, 10, {36, 28}, {20, 10}, {42, 14}, {3, 124}, {63, 124}, {44, 114}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const double nota = NotaComItens(15);
        ASSERT_EQ(Imprime(caso.layout, {nota}), std::nullopt);
        ASSERT_EQ(Paginas(), 2);
        EXPECT_EQ(At(caso.ultimaLinha, caso.colunaItem), u"ITEM 14");
        EXPECT_EQ(At(caso.aTransportar[0], caso.aTransportar[1]), U_Transporte::ATransportar(14 * 52.5));
        EXPECT_EQ(At(caso.asterisco.first, caso.asterisco.second), u"******");
        EXPECT_EQ(At(caso.numeroPe.first, caso.numeroPe.second), At(caso.numeroTopo.first, caso.numeroTopo.second, 2));
        EXPECT_TRUE(At(caso.total.first, caso.total.second).isEmpty());
        EXPECT_EQ(At(caso.deTransporte[0], caso.deTransporte[1], 2), U_Transporte::DeTransporte(14 * 52.5));
        EXPECT_EQ(At(caso.deTransporte[0] + 1, caso.colunaItem, 2), u"ITEM 15");
        EXPECT_FALSE(At(caso.total.first, caso.total.second, 2).isEmpty());
    }
    // Varnique: the continued form's header and the receivable line of the first only.
    const double nota = NotaComItens(15);
    Titulo(nota, QStringLiteral("9-1"), 100, 10);
    ASSERT_EQ(Imprime(impressao_nota_avulsa_varnique, {nota}), std::nullopt);
    EXPECT_EQ(At(13, 109, 1), u"78550000");
    EXPECT_EQ(At(13, 109, 2), u"78550-000");
    EXPECT_EQ(At(3, 104, 2), u"X");
    EXPECT_EQ(At(50, 64, 1), u"DIVERSAS");
    EXPECT_TRUE(At(16, 45, 1).startsWith(u"Titulo : "));
    EXPECT_TRUE(At(16, 45, 2).isEmpty());
}

// Descriptions of several lines count as they print: an invoice whose rows alone
// would fit one form still breaks as often as its lines need, one carried-forward
// line a form.
TEST_F(NotasIcms, EveryFullFormBreaksHoweverManyFormsTheRowsGave) {
    const double nota = NotaComItens(0);
    for (int i = 0; i < 10; ++i) Item(nota, QString(40, u'A') + QString(40, u'B') + QStringLiteral("C%1").arg(i));
    ASSERT_EQ(Imprime(impressao_nota_avulsa_varnique, {nota}), std::nullopt);
    ASSERT_EQ(Paginas(), 3);
    for (int pagina : {1, 2}) EXPECT_EQ(Conta(u"A TRANSPORTAR"_qs, pagina), 1) << pagina;
    EXPECT_EQ(Conta(u"A TRANSPORTAR"_qs, 3), 0);
    EXPECT_EQ(Conta(u"C9"_qs, 3), 1);
}

// The brought-forward line: Varnique prints it for any carried total but 0, a
// negative one included; Obrelin only for a total above 0.
TEST_F(NotasIcms, BroughtForwardLineByCarriedTotal) {
    const struct {
        const char* nome;
        avulsafixture::Procedimento layout;
        double valor;
        int linha, coluna;
        bool traz;
    } casos[] = {
        {"Varnique negative", impressao_nota_avulsa_varnique, -10, 18, 32, true},
        {"Obrelin negative", impressao_nota_avulsa_obrelin, -10, 20, 10, false},
        {"Obrelin zero", impressao_nota_avulsa_obrelin, 0, 20, 10, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const double nota = NotaComItens(0);
        for (int i = 1; i <= 15; ++i) Item(nota, QStringLiteral("ITEM %1").arg(i), {{"VALOR_TOTAL", caso.valor}});
        ASSERT_EQ(Imprime(caso.layout, {nota}), std::nullopt);
        ASSERT_EQ(Paginas(), 2);
        EXPECT_EQ(Conta(u"DE TRANSPORTE"_qs, 2), caso.traz ? 1 : 0);
        if (caso.traz) {
            EXPECT_EQ(At(caso.linha, caso.coluna, 2), U_Transporte::DeTransporte(14 * caso.valor));
        }
    }
}

// Obrelin: the receivables two to a line from line 17, in the order of their due
// dates' text; the header's time from the workstation's clock.
TEST_F(NotasIcms, ObrelinReceivablesTwoALineAndTheWorkstationTime) {
    U_TARVO::DefineRelogioLocal([] { return QDateTime(QDate(2026, 12, 3), QTime(14, 5, 9)); });
    const double nota = NotaComItens(1);
    for (int i = 1; i <= 5; ++i) Titulo(nota, QStringLiteral("77-%1").arg(i), 100 * i, 10 + i);
    ASSERT_EQ(Imprime(impressao_nota_avulsa_obrelin, {nota}), std::nullopt);
    U_TARVO::DefineRelogioLocal({});
    EXPECT_EQ(At(17, 2), u"77-1");
    EXPECT_EQ(At(17, 70), u"77-2");
    EXPECT_EQ(At(18, 2), u"77-3");
    EXPECT_EQ(At(18, 70), u"77-4");
    EXPECT_EQ(At(19, 2), u"77-5");
    EXPECT_TRUE(At(19, 70).isEmpty());
    EXPECT_EQ(At(17, 44), QStringLiteral("%1").arg(u"100,00"_qs, 21));
    EXPECT_EQ(At(17, 108), QStringLiteral("%1").arg(u"200,00"_qs, 21));
    EXPECT_EQ(At(14, 126), u"14:05:09");
    EXPECT_EQ(At(10, 90), u"11.222.333/0001-81");
}

// A second invoice of a run counts its lines, forms and carried total afresh.
TEST_F(NotasIcms, SecondInvoiceOfARunStartsAfresh) {
    for (avulsafixture::Procedimento layout : {impressao_nota_avulsa_varnique, impressao_nota_avulsa_obrelin}) {
        const double longa = NotaComItens(15);
        const double curta = NotaComItens(1);
        ASSERT_EQ(Imprime(layout, {longa, curta}), std::nullopt);
        ASSERT_EQ(Paginas(), 3);
        EXPECT_EQ(Conta(u"A TRANSPORTAR"_qs, 3), 0);
        EXPECT_EQ(Conta(u"DE TRANSPORTE"_qs, 3), 0);
        EXPECT_EQ(Conta(u"ITEM 1"_qs, 3), 1);
    }
}

// A run whose second invoice fails still prints the first invoice's pages.
TEST_F(NotasIcms, FailedSecondInvoiceStillPrintsTheFirst) {
    Controla(0, 100);
    const double primeira = NotaComItens(1);
    Nota(1, 102, {{"SITUACAO", u"I"}});  // carries the number the second would draw
    const double segunda = NotaComItens(1);
    ASSERT_TRUE(Imprime(impressao_nota_avulsa_varnique, {primeira, segunda}));
    EXPECT_EQ(Documentos(), 1);
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(3, 130), u"101");
    EXPECT_EQ(Situacao(primeira), u"I");
    EXPECT_EQ(Situacao(segunda), u"A");
    EXPECT_FALSE(db.Connection().InTransaction());
}

// Every place of the Obrelin form for an invoice with its own number: a classified
// product of two description lines followed by an ICMS note, four receivables two a
// line, every total and the carrier.
TEST_F(NotasIcms, ObrelinPrintsTheInvoiceAtItsPlaces) {
    U_TARVO::DefineRelogioLocal([] { return QDateTime(QDate(2026, 12, 3), QTime(14, 5, 9)); });
    Controla(0, 100);
    ObservacaoIcms(u"DIFERIMENTO PARCIAL"_qs);
    db.Insert(QStringLiteral("TARVO_FIS.CLASSIFICACAO_FISCAL"),
              {{"ID_CLASSIFICACAO_FISCAL", 1}, {"CODIGO_CLASSIFICACAO", u"0001"}, {"CODIGO_NCM", u"0201"}});
    db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.PRODUTO\" SET ID_CLASSIFICACAO_FISCAL = 1 WHERE CODIGO_PRODUTO = 9001;"));
    const QString descricao = u"CARCACA BOVINA CASADA RESFRIADA EM QUARTOS DIANTE"_qs + u"IROS E TRASEIROS"_qs;
    const double nota = NotaCheia(1, 4321, {{"OBSERVACOES_CORPO", u"ENTREGAR PELA MANHA"}, {"VALOR_IPI", 7.5}},
                                  {{"ENDERECO", u"RUA DO CLIENTE"}, {"NUMERO", u"5"}, {"BAIRRO", u"BAIRRO CLIENTE"},
                                   {"CIDADE", u"SINOP"}, {"CEP", u"78550000"}, {"INSCRICAO_ESTADUAL", u"139"}});
    Item(nota, descricao, {{"QUANTIDADE", 2.5}});
    for (int i = 1; i <= 4; ++i) Titulo(nota, QStringLiteral("9-%1").arg(i), 100 * i, 10 + i);
    const std::optional<QString> erro = Imprime(impressao_nota_avulsa_obrelin, {nota});
    U_TARVO::DefineRelogioLocal({});
    ASSERT_EQ(erro, std::nullopt);
    ASSERT_EQ(Paginas(), 1);
    const std::vector<positions::Placement> lugares{
        {1, 2, 90, u"X"_qs},
        {1, 3, 124, u"4321"_qs},
        {1, 7, 2, u"VENDA DE PRODUCAO DO ESTA"_qs},
        {1, 7, 47, u"5101"_qs},
        {1, 10, 2, u"CLIENTE DE TESTE LTDA"_qs},
        {1, 10, 90, u"11.222.333/0001-81"_qs},
        {1, 10, 125, u"01/12/2026"_qs},
        {1, 12, 2, u"RUA DO CLIENTE 5"_qs},
        {1, 12, 65, u"BAIRRO CLIENTE"_qs},
        {1, 12, 104, u"78550000"_qs},
        {1, 12, 125, u"02/12/2026"_qs},
        {1, 14, 2, u"SINOP"_qs},
        {1, 14, 84, u"MT"_qs},
        {1, 14, 90, u"139"_qs},
        {1, 14, 126, u"14:05:09"_qs},
        {1, 17, 2, u"9-1"_qs}, {1, 17, 24, u"11/01/2027"_qs}, {1, 17, 44, u"100,00"_qs.rightJustified(21)},
        {1, 17, 70, u"9-2"_qs}, {1, 17, 89, u"12/01/2027"_qs}, {1, 17, 108, u"200,00"_qs.rightJustified(21)},
        {1, 18, 2, u"9-3"_qs}, {1, 18, 24, u"13/01/2027"_qs}, {1, 18, 44, u"300,00"_qs.rightJustified(21)},
        {1, 18, 70, u"9-4"_qs}, {1, 18, 89, u"14/01/2027"_qs}, {1, 18, 108, u"400,00"_qs.rightJustified(21)},
        {1, 21, 1, u"    9001"_qs},
        {1, 21, 10, descricao.left(50)},
        {1, 22, 10, descricao.mid(50)},
        {1, 21, 62, u"0001"_qs},
        {1, 21, 67, u"000"_qs},
        {1, 21, 74, u"KG"_qs},
        {1, 21, 84, u"  2,50"_qs},
        {1, 21, 95, u"        5,00"_qs},
        {1, 21, 115, u"         52,50"_qs},
        {1, 21, 132, u"  12%"_qs},
        {1, 23, 7, u"          "_qs},  // the line below the product stays empty
        {1, 24, 7, u"DIFERIMENTO PARCIAL"_qs},
        {1, 36, 7, u"ENTREGAR PELA MANHA"_qs},
        {1, 42, 10, u"       1.000,00"_qs},
        {1, 42, 35, u"         120,00"_qs},
        {1, 42, 72, u"0,00"_qs},
        {1, 42, 99, u"0,00"_qs},
        {1, 42, 114, u"1.234,56"_qs.rightJustified(21)},
        {1, 44, 10, u"          80,00"_qs},
        {1, 44, 72, u"0,00"_qs},
        {1, 44, 91, u"        7,50"_qs},
        {1, 44, 114, u"1.234,56"_qs.rightJustified(21)},
        {1, 47, 2, u"TRANSPORTES PANTANAL"_qs},
        {1, 47, 81, u"2"_qs},
        {1, 47, 85, u"QRT4B21"_qs},
        {1, 47, 107, u"33444555000102"_qs},
        {1, 49, 2, u"BR-364 KM 10"_qs},
        {1, 49, 64, u"VARZEA GRANDE"_qs},
        {1, 49, 101, u"MT"_qs},
        {1, 49, 107, u"132223334"_qs},
        {1, 51, 4, u"42"_qs},
        {1, 51, 21, u"CAIXAS"_qs},
        {1, 51, 103, u"1.830,500"_qs},
        {1, 51, 126, u"1.790,250"_qs},
        {1, 63, 124, u"4321"_qs},
    };
    EXPECT_TRUE(NosLugares(lugares));
    EXPECT_EQ(Fonte(24, 7), 64);
}

// Every place of the Varnique forms for an invoice numbered by the run: a product of
// two description lines followed by an ICMS note of two pieces, a receivable, every
// total and the carrier.
using positions::Placement;

struct FormaVarnique {
    const char* nome;
    avulsafixture::Procedimento layout;
    std::vector<Placement> item;  // the item line's places on line 19
};

const QString kDescricaoVarnique = u"CARCACA BOVINA CASADA RESFRIADA EM QUART"_qs + u"OS DIANTEIROS"_qs;
const QString kNotaVarnique = QString(55, u'N') + u"FINAL"_qs;

const std::vector<Placement> kLugaresVarnique{
    {1, 3, 104, u"X"_qs},
    {1, 3, 130, u"101"_qs},
    {1, 8, 24, u"VENDA DE PRODUCAO DO ESTA"_qs},
    {1, 8, 50, u"5101"_qs},
    {1, 11, 24, u"1001- CLIENTE DE TESTE LTDA"_qs},
    {1, 11, 101, u"11222333000181"_qs},
    {1, 11, 126, u"01/12/2026"_qs},
    {1, 13, 24, u"RUA DO CLIENTE 5"_qs},
    {1, 13, 81, u"BAIRRO CLIENTE"_qs},
    {1, 13, 109, u"78550000"_qs},
    {1, 13, 126, u"02/12/2026"_qs},
    {1, 15, 24, u"SINOP"_qs},
    {1, 15, 75, u"6635310000"_qs},
    {1, 15, 92, u"MT"_qs},
    {1, 15, 102, u"139"_qs},
    {1, 16, 45, u"Titulo : 101-1  VENC : 10/01/2027 Valor : "_qs},
    {1, 19, 24, u"   9001"_qs},
    {1, 19, 33, kDescricaoVarnique.left(40)},
    {1, 20, 33, kDescricaoVarnique.mid(40)},
    {1, 21, 24, u"        "_qs},  // the line below the product stays empty
    {1, 22, 24, QString(55, u'N')},
    {1, 23, 24, u"FINAL"_qs},
    {1, 35, 33, u"ENTREGAR PELA MANHA"_qs},
    {1, 41, 24, u"       1.000,00"_qs},
    {1, 41, 41, u"         120,00"_qs},
    {1, 41, 72, u"         300,00"_qs},
    {1, 41, 102, u"          36,00"_qs},
    {1, 41, 118, u"1.234,56"_qs},  // right-aligned in 21 from 105, over the box before it
    {1, 43, 24, u"          80,00"_qs},
    {1, 43, 52, u"0,00"_qs},
    {1, 43, 94, u"        7,50"_qs},
    {1, 43, 118, u"1.234,56"_qs},  // right-aligned in 21 from 105
    {1, 46, 24, u"TRANSPORTES PANTANAL"_qs},
    {1, 46, 91, u"2"_qs},
    {1, 46, 95, u"QRT4B21"_qs},
    {1, 46, 109, u"MT"_qs},
    {1, 46, 114, u"33444555000102"_qs},
    {1, 48, 24, u"BR-364 KM 10"_qs},
    {1, 48, 81, u"VARZEA GRANDE"_qs},
    {1, 48, 114, u"132223334"_qs},
    {1, 50, 30, u"42"_qs},
    {1, 50, 46, u"CAIXAS"_qs},
    {1, 50, 64, u"DIVERSAS"_qs},
    {1, 50, 102, u"1.830,500"_qs},
    {1, 50, 119, u"1.790,250"_qs},
    {1, 64, 124, u"101"_qs},
};

const FormaVarnique kFormasVarnique[] = {
    {"Varnique", impressao_nota_avulsa_varnique,
     {{1, 19, 89, u"000"_qs}, {1, 19, 93, u"KG"_qs}, {1, 19, 95, u"      2,50"_qs}, {1, 19, 105, u"        5,00"_qs},
      {1, 19, 120, u"      52,50"_qs}, {1, 19, 133, u"  12%"_qs}}},
    // The unit and the quantity both start at 88; the unit price's and the item
    // excise's first columns lie under the quantity's and the rate's last ones.
    {"VarniqueNovo", ImpressaoNotaAvulsaVarniqueNovo,
     {{1, 19, 80, u"000"_qs}, {1, 19, 88, u"KG"_qs}, {1, 19, 90, u"    2,50"_qs}, {1, 19, 98, u"      5,00"_qs},
      {1, 19, 111, u"      52,50"_qs}, {1, 19, 123, u"12%"_qs}, {1, 19, 127, u"  %"_qs}, {1, 19, 130, u"    1,25"_qs}}},
};

class VarniqueLugares : public NotasIcms {
protected:
    void ImprimeNaForma(const FormaVarnique& forma) {
        ObservacaoIcms(kNotaVarnique);
        Controla(0, 100);
        const double nota = NotaCheia(1, 500, {{"OBSERVACOES_CORPO", u"ENTREGAR PELA MANHA"}, {"VALOR_IPI", 7.5}},
                                      {{"ENDERECO", u"RUA DO CLIENTE"}, {"NUMERO", u"5"}, {"BAIRRO", u"BAIRRO CLIENTE"},
                                       {"CIDADE", u"SINOP"}, {"CEP", u"78550000"}, {"INSCRICAO_ESTADUAL", u"139"},
                                       {"FONE", u"6635310000"}});
        Item(nota, kDescricaoVarnique, {{"QUANTIDADE", 2.5}, {"IPI_VALOR", 1.25}});
        Titulo(nota, u"9-1"_qs, 617.28, 10);
        ASSERT_EQ(Imprime(forma.layout, {nota}), std::nullopt);
        ASSERT_EQ(Paginas(), 1);
        std::vector<Placement> lugares = kLugaresVarnique;
        lugares.insert(lugares.end(), forma.item.begin(), forma.item.end());
        EXPECT_TRUE(NosLugares(lugares));
        EXPECT_EQ(Fonte(22, 24), 64);
    }
};

TEST_F(VarniqueLugares, Varnique) { ImprimeNaForma(kFormasVarnique[0]); }
TEST_F(VarniqueLugares, VarniqueNovo) { ImprimeNaForma(kFormasVarnique[1]); }

// A continued form of each layout: the header again on the second (Varnique with
// the postal code split, Obrelin with 30 characters of the nature), the carry lines,
// the first form's star boxes and the number at the foot of both.
TEST_F(NotasIcms, VarniquePrintsAContinuedInvoiceAtItsPlaces) {
    Controla(0, 100);
    ASSERT_EQ(Imprime(impressao_nota_avulsa_varnique, {NotaComItens(15)}), std::nullopt);
    ASSERT_EQ(Paginas(), 2);
    lugares::Lugares l;
    lugares::NasPaginas(l, {
        {0, 3, 104, u"X"_qs},
        {0, 3, 130, u"101"_qs},
        {0, 8, 24, u"VENDA DE PRODUCAO DO ESTA"_qs},
        {0, 8, 50, u"5101"_qs},
        {0, 11, 24, u"1001- CLIENTE DE TESTE LTDA"_qs},
        {0, 11, 101, u"11222333000181"_qs},
        {0, 11, 126, u"01/12/2026"_qs},
        {0, 13, 24, u"RUA DO CLIENTE 5"_qs},
        {0, 13, 81, u"BAIRRO CLIENTE"_qs},
        {0, 13, 126, u"02/12/2026"_qs},
        {0, 15, 24, u"SINOP"_qs},
        {0, 15, 75, u"6635310000"_qs},
        {0, 15, 92, u"MT"_qs},
        {0, 15, 102, u"139"_qs},
        {0, 50, 64, u"DIVERSAS"_qs},
        {0, 64, 124, u"101"_qs},
    });
    l.insert(l.end(), {
        {1, 13, 109, u"78550000"_qs},
        {2, 13, 109, u"78550-000"_qs},
        {1, 32, 33, u"ITEM 14"_qs},
        {1, 34, 32, u"A TRANSPORTAR....    735,00"_qs},
        {2, 18, 32, u"DE TRANSPORTE .....  735,00"_qs},
        {2, 19, 33, u"ITEM 15"_qs},
    });
    lugares::Estrelas(l, u"******"_qs, {{41, 24}, {41, 52}, {41, 72}, {41, 94}, {41, 115}, {43, 24}, {43, 52}, {43, 94}, {43, 115}});
    lugares::Estrelas(l, QString(16, u'*'), {{46, 24}, {48, 24}});
    lugares::Estrelas(l, u"***"_qs, {{46, 95}, {50, 30}});
    lugares::Estrelas(l, u"********"_qs, {{46, 114}});
    lugares::Estrelas(l, u"*******"_qs, {{48, 81}, {50, 83}, {50, 102}, {50, 119}});
    lugares::Estrelas(l, u"*********"_qs, {{48, 114}});
    lugares::Estrelas(l, u"*****"_qs, {{50, 46}});
    EXPECT_TRUE(NosLugares(l));
}

TEST_F(NotasIcms, ObrelinPrintsAContinuedInvoiceAtItsPlaces) {
    Controla(0, 100);
    ASSERT_EQ(Imprime(impressao_nota_avulsa_obrelin, {NotaComItens(15)}), std::nullopt);
    ASSERT_EQ(Paginas(), 2);
    lugares::Lugares l;
    lugares::NasPaginas(l, {
        {0, 2, 90, u"X"_qs},
        {0, 3, 124, u"501"_qs},
        {0, 7, 47, u"5101"_qs},
        {0, 10, 2, u"CLIENTE DE TESTE LTDA"_qs},
        {0, 10, 90, u"11.222.333/0001-81"_qs},
        {0, 10, 125, u"01/12/2026"_qs},
        {0, 12, 2, u"RUA DO CLIENTE 5"_qs},
        {0, 12, 65, u"BAIRRO CLIENTE"_qs},
        {0, 12, 104, u"78550000"_qs},
        {0, 12, 125, u"02/12/2026"_qs},
        {0, 14, 2, u"SINOP"_qs},
        {0, 14, 84, u"MT"_qs},
        {0, 14, 90, u"139"_qs},
        {0, 63, 124, u"501"_qs},
    });
    l.insert(l.end(), {
        {1, 7, 2, u"VENDA DE PRODUCAO DO ESTA     "_qs},
        {2, 7, 2, u"VENDA DE PRODUCAO DO ESTABELEC"_qs},
        {1, 34, 10, u"ITEM 14"_qs},
        {1, 36, 28, u"A TRANSPORTAR....    735,00"_qs},
        {2, 20, 10, u"DE TRANSPORTE .....  735,00"_qs},
        {2, 21, 10, u"ITEM 15"_qs},
    });
    lugares::Estrelas(l, u"******"_qs, {{42, 14}, {42, 40}, {42, 63}, {42, 93}, {42, 123}, {44, 14}, {44, 40}, {44, 63}, {44, 93}, {44, 123}});
    lugares::Estrelas(l, QString(16, u'*'), {{47, 6}, {49, 6}, {49, 65}});
    lugares::Estrelas(l, u"***"_qs, {{47, 82}, {47, 102}, {49, 102}, {51, 6}});
    lugares::Estrelas(l, u"********"_qs, {{47, 87}, {47, 114}});
    lugares::Estrelas(l, u"*********"_qs, {{49, 114}});
    lugares::Estrelas(l, u"*****"_qs, {{51, 28}});
    lugares::Estrelas(l, u"*******"_qs, {{51, 103}, {51, 127}});
    EXPECT_TRUE(NosLugares(l));
}

}  // namespace
