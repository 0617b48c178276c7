// The trade bills on the printer component: Varnique's receivables with the
// special conditions, rebate, producer and observation rows, and Caspiro's
// bills by their index; what a cancelled set-up does to each.
#include "../certificates/Posicoes.h"
#include "DuplicataFixture.h"
#include "U_Impressao_Duplicata_Caspiro.h"
#include "U_Impressao_Duplicata_Varnique.h"
#include "host/screens/ListaChaves.h"
#include "platform/db/Params.h"
#include "platform/text/TExtenso.h"

namespace {

using U_Impressao_Duplicata_Caspiro::impressao_duplicata_caspiro;
using U_Impressao_Duplicata_Varnique::impressao_duplicata_varnique;

// The amount in words of a plain-letter amount, as its three lines print.
QStringList LinhasPorExtenso(double valor) {
    // The tail of 135 asterisks is longer than the 3 * 43 = 129 characters that are cut out, so
    // all three lines are full however short the words are. For 1500 the first line holds the 25
    // characters of the words, a blank and 17 asterisks, and the other two are asterisks only.
    const QString texto = (text::TExtenso::Words(valor) + u' ' + QString(135, u'*')).toUpper();
    return {texto.mid(0, 43), texto.mid(43, 43), texto.mid(86, 43)};
}

// Titulo prepares the data and Roda prints it, in that order, because Roda passes on the invoice
// key that Titulo has stored.
class Varnique : public duplicatafixture::DuplicataFixture {
protected:
    // An invoice with one receivable listed under key 2 for the Varnique run.
    double Titulo(const testsupport::ColumnValues& extra = {}, const QDate& vencimento = QDate(2027, 1, 10)) {
        // Kept in the member as well, since the return value is the receivable's key and tests
        // need both.
        nota_ = Nota(1);
        const double t = Receber(nota_, u"55-1"_qs, 1500, vencimento, extra);
        // Varnique's list holds keys of receivables; the Caspiro tests below list invoices under
        // key 1.
        host::GravaListaChaves(db.Connection(), 2, {t});
        return t;
    }
    std::optional<QString> Roda() {
        // The answer is queued only when the screen has yet to ask. A second run on the same
        // screen does not ask again, and a step queued for it would stay pending.
        if (!sessao->tela.CondicoesEspeciaisInformadas) dialogs.ExpectInput().Value(u"2%"_qs);
        return Imprime(impressao_duplicata_varnique, nota_);
    }
    double nota_ = 0;
};

// The answer OK with blanks leaves the conditions empty, OK with a rate puts that rate into the
// sentence, and Cancel falls back to the sentence with 5,00%.
TEST_F(Varnique, SpecialConditionsAreAskedOnceInTheLifeOfTheScreen) {
    const struct {
        const char* resposta;
        int botao;
        const char* condicoes;
    } casos[] = {
        {"   ", ui::mrOk, ""},
        {"3,5%", ui::mrOk, "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 3,5% AO MES"},
        {"", ui::mrCancel, "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES"},
    };
    Titulo();
    for (const auto& c : casos) {
        // Clearing the flag makes the screen ask again, so each case starts as if the screen had
        // just been opened.
        sessao->tela.CondicoesEspeciaisInformadas = false;
        dialogs.ExpectInput().Caption(u"Condições Especiais"_qs).Value(QString::fromLatin1(c.resposta)).Answer(c.botao);
        // Two runs against one queued answer: the second must reuse the conditions that the first
        // stored on the screen.
        for (int vez = 0; vez < 2; ++vez) ASSERT_FALSE(Imprime(impressao_duplicata_varnique, nota_));
        const QString condicoes = QString::fromLatin1(c.condicoes);
        EXPECT_EQ(sessao->tela.CondicoesEspeciais, condicoes);
        EXPECT_EQ(Dup(14, 38), condicoes);
        // The blank after a text of conditions falls beyond the 80 columns.
        if (condicoes.isEmpty()) {
            // The blank is placed two columns after the end of the conditions: 38 + 0 + 2 = 40 for
            // an empty text. The sentence with 3,5% has 49 characters, which would put it at
            // column 89.
            EXPECT_EQ(Dup(14, 40), u" ");
        }
    }
    // Shows that each queued answer was really asked for, which the printed texts alone would not
    // prove.
    EXPECT_EQ(dialogs.PendingSteps(), 0u);
}

TEST_F(Varnique, BillPositionsWithDueOnPresentation) {
    // The due date is the same day as the bill's own date, 01/12/2026, and that is what turns the
    // printed due date into C/Apresen. below.
    Titulo({{"CODIGO_REPRESENTANTE", 4}}, QDate(2026, 12, 1));
    db.Insert(u"TARVO_FIN.REPRESENTANTE"_qs, {{"CODIGO_REPRESENTANTE", 4}, {"RAZAO_SOCIAL", u"JOAO REPRESENTACOES"}});
    ASSERT_FALSE(Roda());
    ASSERT_EQ(DupDocumentos(), 1);
    EXPECT_EQ(Dup(7, 56), u"01 DE DEZEMBRO DE 2026");
    EXPECT_EQ(Dup(9, 7), u"DEZEMBRO");
    EXPECT_EQ(Dup(9, 22), u"2026");
    EXPECT_EQ(Dup(11, 29), u"55-1");
    EXPECT_EQ(DupFonte(11, 29), 64);
    // The amount is right-aligned in ten characters, so the two leading blanks belong to the
    // expected text.
    EXPECT_EQ(Dup(11, 41), u"  1.500,00");
    EXPECT_EQ(Dup(11, 62), u"C/Apresen.");
    EXPECT_EQ(DupFonte(11, 62), 32);
    EXPECT_EQ(Dup(15, 39), u"CLIENTE DE TESTE LTDA");
    EXPECT_EQ(Dup(20, 39), u"11.222.333/0001-81");
    EXPECT_TRUE(Dup(22, 38).startsWith(u"UM MIL E QUINHENTOS REAIS")) << Dup(22, 38).toStdString();
    // The words end within the first line, so the third one is pure filler.
    EXPECT_EQ(Dup(24, 38), QString(43, u'*'));
    EXPECT_EQ(Dup(31, 29), u"02");
    EXPECT_EQ(Dup(32, 29), u"CARTEIRA");
    EXPECT_EQ(Dup(33, 29), u"REPRESENTANTE.: 4 - JOAO REPRESENTACOES");
}

// Column 36 carries a rebate, columns 38 and 60 a discount with its date. The agreement adds its
// words only behind a rebate: with a discount alone, or with neither, it prints nothing.
TEST_F(Varnique, RebateOrDiscountOnLineThirteen) {
    db.Insert(u"TARVO_FIN.INSTRUCAO_COBRANCA"_qs, {{"CODIGO_INSTRUCAO_COBRANCA", 1}, {"CAMPO_MODIFICACAO", u"A"}});
    const struct {
        double abatimento, desconto;
        bool acordo;
        const char* em36;
        const char* em38;
        const char* em60;
    } casos[] = {
        {150, 0, true, "R$ 150 REF. ACORDO COMERCIAL", "", ""},
        {150, 0, false, "R$ 150 ", "", ""},
        {0, 12.5, true, "", "12,5", "05/01/2027"},
        {0, 0, true, "", "", ""},
    };
    for (const auto& c : casos) {
        // The discount date is filled in every case, so the empty column 60 in three of them shows
        // that the date depends on there being a discount.
        const double t = Titulo({{"ABATIMENTO", c.abatimento}, {"DESCONTO", c.desconto}, {"DATA_DESCONTO", QDate(2027, 1, 5)}});
        if (c.acordo) {
            // The agreement takes two rows here: an instruction on the receivable whose field of
            // change is A, and an item with a contractual discount on the order, which shares the
            // invoice's key.
            db.Insert(u"TARVO_FIN.INSTRUCAO_TITULO"_qs, {{"SEQUENCIAL_TITULO_RECEBER", t}, {"CODIGO_INSTRUCAO_COBRANCA", 1}});
            db.Insert(u"TARVO_VEN.ITEM_PEDIDO"_qs, {{"SEQUENCIAL_PEDIDO", nota_}, {"SEQUENCIAL_PRODUTO", 1}, {"DESCONTO_CONTRATUAL", 2.0}});
        }
        ASSERT_FALSE(Roda());
        EXPECT_EQ(Dup(13, 36), QString::fromLatin1(c.em36)) << c.abatimento << ' ' << c.desconto;
        EXPECT_EQ(Dup(13, 38), QString::fromLatin1(c.em38));
        EXPECT_EQ(Dup(13, 60), QString::fromLatin1(c.em60));
        // The font is looked up only where a rebate text is expected at that place.
        if (*c.em36) {
            EXPECT_EQ(DupFonte(13, 36), 64);
        }
    }
}

// The property gives street, postal code and producer registration but no town, so the first three
// replace the customer's while the town and state stay as they were.
TEST_F(Varnique, ProducerAddressReplacesOnlyWhatTheProducerHas) {
    const double t = Titulo();
    db.Insert(u"TARVO_COOP.PROPRIEDADE_RURAL"_qs, {{"ID_PROPRIEDADE_RURAL", 9}, {"ENDERECO", u"SITIO BOA VISTA"},
                                                 {"CEP", u"79000000"}, {"INSCRICAO_PRODUTOR", u"PR-123"}});
    db.Insert(u"TARVO_FIN.VENDA_PDV"_qs, {{"ID_VENDA_PDV", 3}, {"ID_PROPRIEDADE_RURAL", 9}});
    // Completes the path from receivable to producer: the relation row points to sale 3, and the
    // sale points to property 9.
    db.Exec(QStringLiteral("UPDATE \"TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER\" SET ID_VENDA_PDV = 3 "
                           "WHERE SEQUENCIAL_TITULO_RECEBER = %1").arg(t));
    ASSERT_FALSE(Roda());
    EXPECT_EQ(Dup(16, 39), u"SITIO BOA VISTA");
    EXPECT_EQ(Dup(17, 39), u"CUIABA");
    EXPECT_EQ(Dup(17, 66), u"79000000");
    EXPECT_EQ(Dup(17, 77), u"MT ");
    EXPECT_EQ(Dup(20, 66), u"PR-123");
}

TEST_F(Varnique, SevenObservationRowsFillLinesThirteenToNineteen) {
    const double t = Titulo();
    for (int i = 1; i <= 7; ++i)
        db.Insert(u"TARVO_FIN.TITULO_RECEBER_OBSERVACAO"_qs,
                  {{"ID_TITULO_RECEBER_OBSERVACAO", i}, {"SEQUENCIAL_TITULO_RECEBER", t}, {"OBSERVACAO1", QString::number(i)},
                   {"OBSERVACAO2", u"NF"}, {"OBSERVACAO3", u"PARC"}, {"OBSERVACAO4", 10.5 * i}});
    ASSERT_FALSE(Roda());
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(Dup(12 + i, 2), QString::number(i));
        EXPECT_EQ(Dup(12 + i, 13), u"PARC");
    }
    EXPECT_EQ(Dup(19, 17), u"     73,50");
    EXPECT_TRUE(Dup(20, 2).isEmpty());
}

TEST_F(Varnique, BillIsMarkedOnlyWhenItsSetUpIsConfirmed) {
    const double t = Titulo();
    // Answering false stands for a user who cancels the set-up. That is no error to the caller:
    // the run returns quietly, with no document and the receivable still at G.
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    ASSERT_FALSE(Roda());
    EXPECT_EQ(DupDocumentos(), 0);
    EXPECT_EQ(Situacao(t), u"G");
    // Without a handler the set-up goes through again, and the same receivable can still be
    // printed because the cancelled run did not mark it.
    printDialogs.onSetup = nullptr;
    ASSERT_FALSE(Roda());
    EXPECT_EQ(DupDocumentos(), 1);
    EXPECT_EQ(Situacao(t), u"I");
}

// Varnique's whole form: a bill with its rebate under an agreement, an observation
// row and a representative, and one due on presentation with a discount.
TEST_F(Varnique, EveryTextStandsAtItsPlace) {
    db.Insert(u"TARVO_FIN.INSTRUCAO_COBRANCA"_qs, {{"CODIGO_INSTRUCAO_COBRANCA", 1}, {"CAMPO_MODIFICACAO", u"A"}});
    db.Insert(u"TARVO_FIN.REPRESENTANTE"_qs, {{"CODIGO_REPRESENTANTE", 4}, {"RAZAO_SOCIAL", u"JOAO REPRESENTACOES"}});
    // Set by hand so that Roda queues no answer and both cases print the same short conditions.
    sessao->tela.CondicoesEspeciaisInformadas = true;
    sessao->tela.CondicoesEspeciais = u"5% A.M."_qs;
    const QStringList extenso = LinhasPorExtenso(1500);
    const posicoes::Tabela comum{
        {1, 7, 56, QStringLiteral("01 DE DEZEMBRO DE 2026")}, {1, 9, 7, QStringLiteral("DEZEMBRO")}, {1, 9, 22, QStringLiteral("2026")},
        {1, 11, 29, QStringLiteral("55-1")}, {1, 11, 38, QStringLiteral("R$")}, {1, 11, 41, QStringLiteral("  1.500,00")},
        {1, 11, 53, QStringLiteral("55-1")}, {1, 14, 38, QStringLiteral("5% A.M.")}, {1, 14, 47, QStringLiteral(" ")},
        {1, 15, 39, QStringLiteral("CLIENTE DE TESTE LTDA")}, {1, 16, 39, QStringLiteral("RUA DAS FLORES 10 200")},
        {1, 17, 39, QStringLiteral("CUIABA")}, {1, 17, 66, QStringLiteral("78000000")}, {1, 17, 77, QStringLiteral("MT ")},
        {1, 18, 39, QStringLiteral("AV COBRANCA 5 - CEP.78111000 - VARZEA-MT")}, {1, 19, 39, QStringLiteral("PORTO")},
        {1, 20, 39, QStringLiteral("11.222.333/0001-81")}, {1, 20, 66, QStringLiteral("131234567")},
        {1, 22, 38, extenso[0]}, {1, 23, 38, extenso[1]}, {1, 24, 38, extenso[2]}, {1, 31, 29, QStringLiteral("02")},
        {1, 32, 29, QStringLiteral("CARTEIRA")}};
    const struct {
        const char* caso;
        QDate vencimento;
        testsupport::ColumnValues titulo;
        bool acordoEObservacao;
        posicoes::Tabela proprias;
    } casos[] = {
        {"rebate", QDate(2027, 1, 10), {{"ABATIMENTO", 150}, {"CODIGO_REPRESENTANTE", 4}}, true,
         {{1, 11, 62, QStringLiteral("10/01/2027")}, {1, 13, 36, QStringLiteral("R$ 150 REF. ACORDO COMERCIAL")},
          {1, 13, 2, QStringLiteral("1")}, {1, 13, 5, QStringLiteral("NF")}, {1, 13, 13, QStringLiteral("PARC")},
          {1, 13, 17, QStringLiteral("     10,50")}, {1, 33, 29, QStringLiteral("REPRESENTANTE.: 4 - JOAO REPRESENTACOES")}}},
        {"discount, due on presentation", QDate(2026, 12, 1), {{"DESCONTO", 12.5}, {"DATA_DESCONTO", QDate(2027, 1, 5)}}, false,
         {{1, 11, 62, QStringLiteral("C/Apresen.")}, {1, 13, 1, posicoes::Branco(37)}, {1, 13, 38, QStringLiteral("12,5")},
          {1, 13, 60, QStringLiteral("05/01/2027")}, {1, 33, 29, QStringLiteral("REPRESENTANTE.: ")}}},
    };
    for (const auto& c : casos) {
        nota_ = Nota(1, {}, {{"NUMERO", u"200"}, {"ENDERECO_COBRANCA", u"AV COBRANCA"}, {"NUMERO_COBRANCA", u"5"},
                             {"CEP_COBRANCA", u"78111000"}, {"CIDADE_COBRANCA", u"VARZEA"}, {"UF_COBRANCA", u"MT"},
                             {"BAIRRO_COBRANCA", u"PORTO"}});
        const double t = Receber(nota_, u"55-1"_qs, 1500, c.vencimento, c.titulo);
        host::GravaListaChaves(db.Connection(), 2, {t});
        if (c.acordoEObservacao) {
            db.Insert(u"TARVO_FIN.INSTRUCAO_TITULO"_qs, {{"SEQUENCIAL_TITULO_RECEBER", t}, {"CODIGO_INSTRUCAO_COBRANCA", 1}});
            db.Insert(u"TARVO_VEN.ITEM_PEDIDO"_qs, {{"SEQUENCIAL_PEDIDO", nota_}, {"SEQUENCIAL_PRODUTO", 1}, {"DESCONTO_CONTRATUAL", 2.0}});
            db.Insert(u"TARVO_FIN.TITULO_RECEBER_OBSERVACAO"_qs,
                      {{"ID_TITULO_RECEBER_OBSERVACAO", 1}, {"SEQUENCIAL_TITULO_RECEBER", t}, {"OBSERVACAO1", u"1"},
                       {"OBSERVACAO2", u"NF"}, {"OBSERVACAO3", u"PARC"}, {"OBSERVACAO4", 10.5}});
        }
        ASSERT_FALSE(Roda());
        // A copy, so that the texts of one case do not remain in the table of the next.
        posicoes::Tabela tabela = comum;
        posicoes::Junta(tabela, c.proprias);
        EXPECT_TRUE(posicoes::NosLugares(*dup, tabela)) << c.caso;
    }
}

class Caspiro : public duplicatafixture::DuplicataFixture {
protected:
    // Returns the invoice and leaves the receivable's key in titulo_, which each call overwrites.
    // The invoice is both selected on the screen and listed under key 1 before the run.
    double Selecionada(const QDate& vencimento) {
        const double a = Nota(1, {{"NOTA_SAIDA", 77}});
        titulo_ = Receber(a, u"77-1"_qs, 100, vencimento, {{"MORA_DIARIA", 1.5}});
        Seleciona({a});
        host::GravaListaChaves(db.Connection(), 1, {a});
        return a;
    }
    double titulo_ = 0;
};

// With an index the bill's value is multiplied by the index value, 100 * 2.5 = 250,00; without one
// it is printed as it stands. The amount at column 5 is the same in both cases, so the index
// touches the bill's value only.
TEST_F(Caspiro, BillValueFollowsTheIndexAndKeepsItsOwnWithoutOne) {
    const struct {
        // Empty means that the receivable has no index at all, which is not the same as an index
        // of zero.
        std::optional<double> indice;
        const char* valor;
    } casos[] = {{std::nullopt, "    100,00"}, {2.5, "    250,00"}};
    for (const auto& c : casos) {
        const double a = Selecionada(QDate(2026, 12, 1));
        if (c.indice) {
            db.Insert(u"TARVO_FIN.INDICE"_qs, {{"CODIGO_INDICE", 9}, {"DESCRICAO", u"DOLAR"}});
            // Dated a month before the bill, so the test also shows that a value from an earlier
            // day is used when there is none for the bill's date.
            db.Insert(u"TARVO_FIN.INDICE_VALOR"_qs, {{"CODIGO_INDICE", 9}, {"DATA", QDate(2026, 11, 1)}, {"VALOR", *c.indice}});
            db.Exec(QStringLiteral("UPDATE \"TARVO_FIN.TITULO_RECEBER\" SET CODIGO_INDICE = 9 WHERE SEQUENCIAL_TITULO_RECEBER = %1")
                        .arg(titulo_));
        }
        ASSERT_FALSE(Imprime(impressao_duplicata_caspiro, a));
        EXPECT_EQ(Dup(12, 30), QString::fromLatin1(c.valor));
        EXPECT_EQ(Dup(12, 5), u"  1.234,56");
        EXPECT_EQ(Dup(12, 16), u"77");
        EXPECT_EQ(Dup(12, 53), u"C/Apresen.");
        // An underscore stands in for the discount date when the receivable has none.
        EXPECT_EQ(Dup(14, 50), u"_");
        EXPECT_EQ(DupFonte(14, 50), 32);
        EXPECT_EQ(Dup(20, 63), u"MT ");
        EXPECT_EQ(Dup(30, 27), u" 1,50");
        EXPECT_EQ(Dup(32, 23), u"01");
        EXPECT_EQ(Dup(32, 29), u"12");
        // Caspiro prints without marking, so the receivable stays at G even after a confirmed run.
        EXPECT_EQ(Situacao(titulo_), u"G");
    }
}

TEST_F(Caspiro, CancelledSetUpSkipsThatBillQuietly) {
    const double a = Selecionada(QDate(2027, 1, 10));
    Receber(a, u"77-2"_qs, 200, QDate(2027, 2, 10));
    int setups = 0;
    // Refuses the first set-up and accepts the later ones. The set-up is asked for each bill, so
    // cancelling 77-1 still lets 77-2 print, and the single document is the second bill.
    printDialogs.onSetup = [&](print::SetupChoices&) { return ++setups > 1; };
    ASSERT_FALSE(Imprime(impressao_duplicata_caspiro, a));
    EXPECT_EQ(setups, 2);
    EXPECT_EQ(DupDocumentos(), 1);
    EXPECT_EQ(Dup(12, 41), u"77-2");
    EXPECT_EQ(Dup(12, 53), u"10/02/2027");
    // A cancelled set-up must not be reported to the user as a printing error.
    EXPECT_TRUE(printDialogs.errors.isEmpty()) << printDialogs.errors.join(u'\n').toStdString();
}


// Caspiro's whole form: a bill with its discount and due date, and one due on
// presentation without a discount date.
TEST_F(Caspiro, EveryTextStandsAtItsPlace) {
    const QStringList extenso = LinhasPorExtenso(100);
    const posicoes::Tabela comum{
        {1, 7, 39, QStringLiteral("01 DE DEZEMBRO DE 2026")}, {1, 12, 3, QStringLiteral("R$")},
        {1, 12, 5, QStringLiteral("  1.234,56")}, {1, 12, 16, QStringLiteral("77")}, {1, 12, 28, QStringLiteral("R$")},
        {1, 12, 30, QStringLiteral("    100,00")}, {1, 12, 41, QStringLiteral("77-1")}, {1, 14, 43, QStringLiteral("_")},
        {1, 18, 27, QStringLiteral("CLIENTE DE TESTE LTDA")}, {1, 19, 27, QStringLiteral("RUA DAS FLORES 10")},
        {1, 20, 27, QStringLiteral("CUIABA")}, {1, 20, 63, QStringLiteral("MT ")}, {1, 21, 27, QStringLiteral("CUIABA")},
        {1, 21, 63, QStringLiteral("78000000")}, {1, 22, 27, QStringLiteral("11.222.333/0001-81")},
        {1, 22, 59, QStringLiteral("131234567")}, {1, 24, 28, extenso[0]}, {1, 25, 28, extenso[1]}, {1, 26, 28, extenso[2]},
        {1, 30, 27, QStringLiteral(" 1,50")}, {1, 32, 23, QStringLiteral("01")}, {1, 32, 29, QStringLiteral("12")},
        {1, 32, 35, QStringLiteral("2026")}};
    const struct {
        const char* caso;
        QDate vencimento;
        // Left empty for the second case, whose discount then prints as two blanks instead of a
        // zero.
        std::optional<double> desconto;
        posicoes::Tabela proprias;
    } casos[] = {
        {"discount", QDate(2027, 1, 10), 12.5,
         {{1, 12, 53, QStringLiteral("10/01/2027")}, {1, 14, 28, QStringLiteral("12,5")}, {1, 14, 50, QStringLiteral("05/01/2027")}}},
        {"due on presentation", QDate(2026, 12, 1), std::nullopt,
         {{1, 12, 53, QStringLiteral("C/Apresen.")}, {1, 14, 28, QStringLiteral("  ")}, {1, 14, 50, QStringLiteral("_")}}},
    };
    for (const auto& c : casos) {
        const double a = Selecionada(c.vencimento);
        // Selecionada fixes the receivable's columns, so the discount and its date are written
        // afterwards, and before the run reads them. Bound parameters carry the number and the
        // date without turning them into text.
        if (c.desconto) {
            db::Params p;
            p.Add(QStringLiteral("D"), *c.desconto);
            p.Add(QStringLiteral("DD"), QDate(2027, 1, 5));
            p.Add(QStringLiteral("T"), titulo_);
            db.Connection().Execute(QStringLiteral("UPDATE TARVO_FIN.TITULO_RECEBER SET DESCONTO = :D, DATA_DESCONTO = :DD "
                                                   "WHERE SEQUENCIAL_TITULO_RECEBER = :T"),
                                    p);
        }
        ASSERT_FALSE(Imprime(impressao_duplicata_caspiro, a));
        posicoes::Tabela tabela = comum;
        posicoes::Junta(tabela, c.proprias);
        EXPECT_TRUE(posicoes::NosLugares(*dup, tabela)) << c.caso;
    }
}

}  // namespace
