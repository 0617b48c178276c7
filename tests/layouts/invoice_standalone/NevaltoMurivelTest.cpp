// The one-page forms with a body limit: Nevalto (13 lines) and Murivel (20 lines,
// which hands runs of company 3 to the Clostra form). An invoice over the limit
// is refused with the item-limit message; the invoices marked before it print.
#include "AvulsaFixture.h"
#include "U_ImpressaoNotaAvulsaNevalto.h"
#include "U_Impressao_Nota_Avulsa_Murivel.h"

namespace {

using avulsafixture::AvulsaFixture;
using avulsafixture::Procedimento;
using U_Impressao_Nota_Avulsa_Murivel::impressao_nota_avulsa_murivel;
using U_ImpressaoNotaAvulsaNevalto::ImpressaoNotaAvulsaNevalto;

class Limite : public AvulsaFixture {
protected:
    double NotaComItens(int itens, const testsupport::ColumnValues& nota = {}, int empresa = 1) {
        const double chave = Nota(empresa, ++numero_, nota);
        for (int i = 1; i <= itens; ++i) Item(chave, QStringLiteral("ITEM %1").arg(i));
        return chave;
    }
    // A run that must end at the item limit: the message shown, then a silent abort.
    void Recusa(Procedimento layout, const QList<double>& notas) {
        dialogs.ExpectMessage(U_Impressao_Nota_Avulsa::kMaisItens);
        EXPECT_EQ(Imprime(layout, notas), u"Abort"_qs);
        EXPECT_EQ(dialogs.PendingSteps(), 0u);
    }

    double numero_ = 700;
};

// 13 body lines print; a 14th line of any kind (item, ICMS note line, freight
// sentence) refuses the invoice.
TEST_F(Limite, NevaltoHoldsThirteenBodyLines) {
    ObservacaoIcms(u"NOTA DO GRUPO"_qs);
    const struct {
        const char* nome;
        int itens;
        bool nota;   // an ICMS note (each item names the noted product)
        bool frete;  // a CIF freight sentence
        bool recusa;
    } casos[] = {
        {"13 items", 13, false, false, false}, {"14 items", 14, false, false, true},
        {"12 items and a note", 12, true, false, false}, {"13 items and a note", 13, true, false, true},
        {"13 items and freight", 13, false, true, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const double nota = Nota(1, ++numero_, caso.frete ? testsupport::ColumnValues{{"TIPO_FRETE", u"C"}, {"FRETE", 30.0}}
                                                          : testsupport::ColumnValues{});
        for (int i = 1; i <= caso.itens; ++i)
            Item(nota, QStringLiteral("ITEM %1").arg(i), {{"CODIGO_SITUACAO_TRIBUTARIA", caso.nota ? u"000" : u"041"}});
        if (caso.recusa) Recusa(ImpressaoNotaAvulsaNevalto, {nota});
        else EXPECT_EQ(Imprime(ImpressaoNotaAvulsaNevalto, {nota}), std::nullopt);
        EXPECT_EQ(Situacao(nota), caso.recusa ? u"A" : u"I");
    }
}

// An invoice refused at the limit leaves the run's earlier invoices marked and
// printed, and no document open.
TEST_F(Limite, RefusedInvoiceLetsTheEarlierOnesPrint) {
    const double boa = NotaComItens(1);
    const double longa = NotaComItens(21);
    for (const Procedimento layout : {ImpressaoNotaAvulsaNevalto, impressao_nota_avulsa_murivel}) {
        db.Exec(QStringLiteral("UPDATE \"TARVO_MAT.NOTA_SAIDA\" SET SITUACAO = 'A';"));
        const int antes = Documentos();
        Recusa(layout, {boa, longa});
        EXPECT_EQ(Situacao(boa), u"I");
        EXPECT_EQ(Situacao(longa), u"A");
        ASSERT_EQ(Documentos(), antes + 1);
        EXPECT_EQ(Paginas(), 1);
    }
}

TEST_F(Limite, NevaltoBodyAndFreightPlaces) {
    const struct {
        int itens;
        const char16_t* tipoFrete;
        double frete;
        int linhaFrase;  // 0: no sentence
        const char16_t* caixa;  // the freight box at (43, 19)
    } casos[] = {
        {10, u"C", 25.0, 34, u"0,00"},  // 11 body lines: a blank line before the sentence
        {11, u"C", 25.0, 34, u"0,00"},  // 12 or 13: none
        {1, u"C", 0.0, 0, u"0,00"},
        {1, u"F", 25.0, 0, u"25,00"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.itens);
        const double nota = NotaComItens(caso.itens, {{"TIPO_FRETE", QString::fromUtf16(caso.tipoFrete)}, {"FRETE", caso.frete},
                                                      {"OBSERVACOES_CORPO", u"ENTREGA"_qs}});
        ASSERT_EQ(Imprime(ImpressaoNotaAvulsaNevalto, {nota}), std::nullopt);
        EXPECT_EQ(At(22 + caso.itens, 9), u"ENTREGA");
        if (caso.linhaFrase != 0) {
            EXPECT_TRUE(At(caso.linhaFrase, 11).startsWith(u"VENDA SOB. CLAUSULA CIF")) << At(caso.linhaFrase, 11).toStdString();
        }
        EXPECT_EQ(At(43, 19), QString::fromUtf16(caso.caixa));
    }
    EXPECT_EQ(At(4, 128), u"000704");
    EXPECT_EQ(Fonte(4, 128), 32);
    EXPECT_EQ(At(9, 52), u"5.101");

    // Without items the observations start at line 22.
    const double vazia = NotaComItens(0, {{"OBSERVACOES_CORPO", u"SO OBSERVACAO"_qs}});
    ASSERT_EQ(Imprime(ImpressaoNotaAvulsaNevalto, {vazia}), std::nullopt);
    EXPECT_EQ(At(22, 9), u"SO OBSERVACAO");
}

TEST_F(Limite, NevaltoItemsCustomerAbroadAndInstalments) {
    const double nota = Nota(1, 705, {}, {{"TIPO_PESSOA", u"E"}});
    Item(nota, u"LONGO"_qs, {{"CODIGO_PRODUTO", 1234567}, {"CODIGO_UNIDADE_MEDIDA", u"CX"}, {"PESO", 12.5}});
    Item(nota, u"CURTO"_qs, {{"CODIGO_PRODUTO", 123}});
    // Numbers of 8 characters: texts of 30, at columns 1, 41 and 81; the fourth
    // would end past column 146 and starts line 19.
    for (int i = 1; i <= 4; ++i) Titulo(nota, QStringLiteral("000705-%1").arg(i), 1000 + i, 10 + i);
    ASSERT_EQ(Imprime(ImpressaoNotaAvulsaNevalto, {nota}), std::nullopt);
    EXPECT_EQ(At(12, 96), u"00.000.000/0000-00");
    EXPECT_EQ(At(16, 96), u"ISENTO");
    EXPECT_EQ(At(22, 1), u"1234567");
    EXPECT_EQ(At(23, 1), u"  123");
    EXPECT_EQ(At(22, 93), u"CX");
    EXPECT_EQ(At(22, 97), u" 12,50");
    EXPECT_EQ(At(18, 1), u"000705-1  11/01/2027  1.001,00");
    EXPECT_TRUE(At(18, 41).startsWith(u"000705-2"));
    EXPECT_TRUE(At(18, 81).startsWith(u"000705-3"));
    EXPECT_TRUE(At(19, 1).startsWith(u"000705-4"));
}

// 20 single-line items on lines 34 to 53; a 21st line of any kind refuses.
TEST_F(Limite, MurivelHoldsTwentyLines) {
    const double vinte = NotaComItens(20);
    ASSERT_EQ(Imprime(impressao_nota_avulsa_murivel, {vinte}), std::nullopt);
    EXPECT_EQ(At(34, 20), u"ITEM 1");
    EXPECT_EQ(At(53, 20), u"ITEM 20");
    const struct {
        const char* nome;
        testsupport::ColumnValues nota;
        QString descricao;
    } mais[] = {
        {"an observation", {{"OBSERVACOES_CORPO", u"OBS"_qs}}, u"ITEM"_qs},
        {"a description line", {}, QString(46, u'D')},
    };
    for (const auto& caso : mais) {
        SCOPED_TRACE(caso.nome);
        const double nota = NotaComItens(19, caso.nota);
        Item(nota, caso.descricao);
        Recusa(impressao_nota_avulsa_murivel, {nota});
    }
}

// The stored number whatever controla_formulario holds; the instalments by the
// configuration; the customer abroad; the freight rule; a reprint writes nothing.
TEST_F(Limite, MurivelNumbersInstalmentsAndFreight) {
    db.Exec(QStringLiteral("UPDATE \"TARVO.CONFIG_TARVO\" SET CONTROLA_FORMULARIO = 0, IMPRESSAO_VENCIMENTO_FAT = 'O';"));
    const double nota = Nota(1, 42, {{"TIPO_FRETE", u"F"}, {"FRETE", 80.0}}, {{"TIPO_PESSOA", u"E"}});
    Item(nota, u"ITEM"_qs);
    for (int i = 1; i <= 5; ++i) {
        const double titulo = Titulo(nota, QStringLiteral("9-%1").arg(i), 10 * i, i);
        db.Exec(QStringLiteral("UPDATE \"TARVO_FIN.TITULO_RECEBER\" SET DATA_VENCIMENTO_ORIGINAL = DATA_VENCIMENTO - 1 "
                               "WHERE SEQUENCIAL_TITULO_RECEBER = %1;")
                    .arg(titulo, 0, 'f', 0));
    }
    ASSERT_EQ(Imprime(impressao_nota_avulsa_murivel, {nota}), std::nullopt);
    EXPECT_EQ(At(7, 106), u"000042");
    EXPECT_EQ(At(13, 58), u"5.101");
    EXPECT_EQ(At(17, 110), u"00.000.000/0000-00");
    EXPECT_EQ(At(22, 104), u"ISENTO");
    EXPECT_EQ(At(27, 59).trimmed(), u"9-1");
    EXPECT_EQ(At(29, 59).trimmed(), u"31/12/2026");  // the original due date
    EXPECT_EQ(At(30, 139).trimmed(), u"40,00");
    for (int coluna = 140; coluna <= 165; ++coluna) EXPECT_TRUE(At(27, coluna).isEmpty());
    EXPECT_EQ(At(63, 23), u"80,00");
    EXPECT_EQ(Sequencia(1), 100);  // never moved backwards to 42

    const double cif = Nota(1, 43, {{"TIPO_FRETE", u"C"}, {"FRETE", 80.0}, {"SITUACAO", u"I"}});
    ASSERT_EQ(Imprime(impressao_nota_avulsa_murivel, {cif}), std::nullopt);
    EXPECT_EQ(At(63, 23), u"0,00");
    EXPECT_EQ(Sequencia(1), 100);
}

// A cancelled set-up ends the run silently with nothing marked.
TEST_F(Limite, MurivelCancelledSetUpMarksNothing) {
    const double nota = NotaComItens(1);
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    EXPECT_EQ(Imprime(impressao_nota_avulsa_murivel, {nota}), u"Abort"_qs);
    EXPECT_EQ(Situacao(nota), u"A");
    EXPECT_EQ(Documentos(), 0);
}

}  // namespace
