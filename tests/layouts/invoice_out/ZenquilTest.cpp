// The Zenquil, Pelumbo and Murivel numbered forms: where each member prints its
// header, receivables, items and totals, the limit of 20 counted lines, the
// fiscal block, Murivel's driver, and the numbering guard of the shared run.
#include "NotaFixture.h"
#include "U_ImpressaoNotaSaidaPelumbo.h"
#include "U_Impressao_Nota_Saida.h"
#include "U_Impressao_Nota_Saida_Murivel.h"
#include "U_Impressao_Nota_Saida_Zenquil.h"
#include "platform/db/Params.h"

namespace {

using notafixture::Layout;
using notafixture::NotaFixture;
using U_ImpressaoNotaSaidaPelumbo::ImpressaoNotaSaidaPelumbo;
using U_Impressao_Nota_Saida_Murivel::impressao_nota_saida_murivel;
using U_Impressao_Nota_Saida_Zenquil::impressao_nota_saida_zenquil;

class Zenquil : public NotaFixture {
protected:
    QString Campo(const char* coluna, double nota) {
        return Coluna(QStringLiteral("SELECT %1 FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave")
                          .arg(QString::fromLatin1(coluna)),
                      nota)
            .AsString();
    }
    QString NumeroTitulo(double nota) {
        return Coluna(QStringLiteral("SELECT MIN(T.NUMERO_TITULO) FROM \"TARVO_FIN.TITULO_RECEBER\" T, "
                                     "\"TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER\" R WHERE R.SEQUENCIAL_TITULO_RECEBER = "
                                     "T.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_NOTA_SAIDA = :chave"),
                      nota)
            .AsString();
    }
};

struct Posicao {
    int linha, coluna;
    const char* texto;
    int fonte = -2;  // -2: not checked
};

TEST_F(Zenquil, EachMemberPrintsTheInvoiceAtItsOwnPlaces) {
    struct Membro {
        const char* nome;
        Layout layout;
        std::initializer_list<Posicao> casos;
    };
    const Membro membros[] = {
        {"Zenquil", impressao_nota_saida_zenquil, {
            {4, 106, "000101", 8}, {6, 108, "XX"}, {14, 12, "VENDA DE PRODUCAO DO ESTABELECIMENTO"}, {14, 58, "5.101"},
            {18, 12, "CLIENTE DE TESTE LTDA"}, {18, 110, "11.222.333/0001-81"}, {18, 149, "01/12/2026"},
            {20, 149, "02/12/2026"}, {21, 12, "RUA DAS FLORES 10"}, {21, 120, "78000000"}, {23, 97, "MT"},
            {23, 104, "131234567"},
            {35, 11, "   4711"}, {35, 20, "PRODUTO 4711"}, {35, 79, "    002"}, {35, 91, "000"}, {35, 99, "KG"},
            {35, 109, "  10,50"}, {35, 124, "      5,00"}, {35, 145, "     52,50"}, {35, 157, "12,0"},
            {61, 23, "1.000,00"}, {61, 52, "120,00"}, {61, 83, "0,00"}, {61, 111, "0,00"}, {61, 141, "1.234,56"},
            {64, 23, "0,00"}, {64, 141, "1.234,56"}, {68, 12, "TRANSPORTES RAPIDO"}, {68, 99, "1"},
            {68, 104, "ABC1234", 32}, {68, 133, "99888777000166"}, {71, 12, "AV. CENTRAL 5"}, {73, 15, "3"},
            {73, 120, "25,00"}, {73, 141, "21,00"}, {75, 23, "Pedido No. - 1"}}},
        {"Pelumbo", ImpressaoNotaSaidaPelumbo, {
            {1, 127, "000102", 8}, {6, 108, ""}, {11, 58, "5.101"}, {15, 110, "11.222.333/0001-81"},
            {18, 149, "02/12/2026"}, {20, 104, "131234567"},
            {32, 11, "   4711"}, {32, 124, "      5,00"}, {32, 157, "12,0"},
            {58, 23, "1.000,00"}, {61, 141, "1.234,56"}, {65, 12, "TRANSPORTES RAPIDO"}, {65, 102, "1"},
            {65, 107, "ABC1234", 32}, {67, 12, "AV. CENTRAL 5"}, {70, 120, "25,00"}, {71, 43, "Pedido No. - 1"}}},
        {"Murivel", impressao_nota_saida_murivel, {
            {7, 106, "000103", 8}, {13, 58, "5.101"}, {17, 110, "11.222.333/0001-81"}, {22, 104, "131234567"},
            {34, 10, "   4711"}, {34, 98, "KG"}, {34, 115, "      5,00"}, {34, 143, "     52,50"}, {34, 156, "12,0"},
            {60, 83, "30,00"}, {60, 111, "3,60"}, {63, 141, "1.234,56"}, {67, 12, ""}, {67, 99, "1"},
            {67, 133, ""}, {69, 12, ""}, {72, 45, "CX"}, {72, 125, "25,00"}, {72, 145, "21,00"},
            {76, 10, "Pedido No. - 1"}}},
    };
    int numero = 100;  // each invoice draws the next number of the company
    for (const Membro& m : membros) {
        db.Insert(QStringLiteral("TARVO_VEN.TRANSPORTADORA"),
                  {{"SEQUENCIAL_TRANSPORTADORA", 1}, {"RAZAO_SOCIAL", u"TRANSPORTES RAPIDO"}, {"CGC", u"99888777000166"},
                   {"ENDERECO", u"AV. CENTRAL 5"}, {"CIDADE", u"CUIABA"}, {"UF", u"MT"}});
        const double nota = Nota(1, {{"QUANTIDADE_VOLUMES", 3}, {"ESPECIE_VOLUMES", u"CX"}, {"PESO_BRUTO", 25.0},
                                     {"PESO_LIQUIDO", 21.0}, {"SEQUENCIAL_TRANSPORTADORA", 1},
                                     {"BASE_ICMS_SUBSTITUICAO", 30.0}, {"IMPOSTO_ICMS_SUBSTITUICAO", 3.6}});
        Produto(nota, 4711);
        // Order number 1 for this member's invoice, the earlier ones out of the way.
        db.Connection().Execute(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET NUMERO_PEDIDO = SEQUENCIAL_PEDIDO"));
        db::Params pedido;
        pedido.Add(QStringLiteral("nota"), nota);
        db.Connection().Execute(QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET NUMERO_PEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = :nota"), pedido);
        Seleciona({nota});
        ASSERT_FALSE(Imprime(m.layout, nota)) << m.nome;
        for (const Posicao& c : m.casos) {
            EXPECT_EQ(At(c.linha, c.coluna), QString::fromUtf8(c.texto)) << m.nome << ' ' << c.linha << ',' << c.coluna;
            if (c.fonte != -2) {
                EXPECT_EQ(FonteEm(c.linha, c.coluna), c.fonte) << m.nome << ' ' << c.linha << ',' << c.coluna;
            }
        }
        EXPECT_EQ(Campo("SITUACAO", nota), u"I") << m.nome;
        EXPECT_EQ(Campo("NOTA_SAIDA", nota), QString::number(++numero)) << m.nome;
        db.Connection().Execute(QStringLiteral("DELETE FROM \"TARVO_VEN.TRANSPORTADORA\""));
    }
}

// Four receivables side by side, renumbered after the invoice before printing;
// a fifth is not printed. Pelumbo has the due date one line below the number.
TEST_F(Zenquil, ReceivablesTakeTheInvoiceNumberAndFourPlaces) {
    struct Caso {
        Layout layout;
        int numero, vencimento, valor;
        const char* titulo;
    };
    for (const Caso& c : {Caso{impressao_nota_saida_zenquil, 26, 28, 29, "101-"}, Caso{ImpressaoNotaSaidaPelumbo, 23, 24, 26, "102-"}}) {
        const double nota = Nota(1);
        for (int i = 1; i <= 5; ++i) Titulo(nota, QStringLiteral("X-%1").arg(i), 100.0 * i, i);
        Seleciona({nota});
        const auto erro = Imprime(c.layout, nota);
        ASSERT_FALSE(erro) << erro->toStdString();
        const QString branco20 = QString(15, u' ');
        EXPECT_EQ(At(c.numero, 59), branco20 + QString::fromLatin1(c.titulo) + u'1');
        EXPECT_EQ(At(c.vencimento, 59), QString(10, u' ') + QStringLiteral("01/01/2027"));
        EXPECT_EQ(At(c.valor, 59), QString(14, u' ') + QStringLiteral("100,00"));
        EXPECT_EQ(At(c.numero, 139), branco20 + QString::fromLatin1(c.titulo) + u'4');
        EXPECT_EQ(At(c.valor, 139), QString(14, u' ') + QStringLiteral("400,00"));
        EXPECT_EQ(NumeroTitulo(nota), QString::fromLatin1(c.titulo) + u'1');
    }
}

// Counted are the item rows, the extra lines of body observations and the
// observation pieces: 20 print, 21 stop the run before the mark.
TEST_F(Zenquil, ItemLimitCountsRowsObservationLinesAndPieces) {
    const double cabe = Nota(1);
    for (int i = 0; i < 17; ++i) Produto(cabe, 100 + i);
    Texto(cabe, {{"OBSERVACAO_CORPO", u"LINHA A\r\nLINHA B\r\nLINHA C"}});  // 1 row + 2 lines
    const double passa = Nota(1);
    for (int i = 0; i < 18; ++i) Produto(passa, 200 + i);
    Texto(passa, {{"OBSERVACAO_CORPO", u"LINHA A\r\nLINHA B\r\nLINHA C"}});
    Seleciona({cabe, passa});
    dialogs.ExpectMessage(U_Impressao_Nota_Saida::kMaisItens);
    EXPECT_EQ(Imprime(impressao_nota_saida_zenquil, cabe), QString(u"Abort"_qs));
    EXPECT_EQ(Campo("SITUACAO", cabe), u"I");
    EXPECT_EQ(Campo("SITUACAO", passa), u"F");
    // The body observation prints one line per carriage return from its row.
    EXPECT_EQ(At(52, 20, 0), u"LINHA A");
    EXPECT_EQ(At(54, 20, 0), u"LINHA C");
}

// A description row of "." prints only its amount; an observation row prints in
// pieces of 133 characters, three at most.
TEST_F(Zenquil, DescriptionRowsAndObservationPieces) {
    const double nota = Nota(1);
    Texto(nota, {{"DESCRICAO", u"."}, {"TOTAL_ITEM", 7.5}});
    Texto(nota, {{"DESCRICAO", u"DESCONTO COMERCIAL"}, {"TOTAL_ITEM", 0.0}});
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_OBSERVACAO"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"ORDEM", 1}, {"UF", u"MT"}, {"OBSERVACAO", QString(400, u'x')}});
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_zenquil, nota));
    EXPECT_EQ(At(35, 20), u"");
    EXPECT_EQ(At(35, 145), u"      7,50");
    EXPECT_EQ(At(36, 20), u"DESCONTO COMERCIAL");
    EXPECT_EQ(At(36, 145), u"");
    EXPECT_EQ(At(37, 20), QString(133, u'x'));
    EXPECT_EQ(At(39, 20), QString(133, u'x'));  // the 400th character is lost
    EXPECT_EQ(At(40, 20), u"");
}

// Not exempt: ICMS summary (rows below its heading), guideline prices and
// classifications; exempt: the SUFRAMA registration and no rate on the items.
TEST_F(Zenquil, FiscalBlockBySuframaExemption) {
    const double nota = Nota(1);
    for (int i = 1; i <= 9; ++i) {
        db.Insert(QStringLiteral("TARVO_FIS.CLASSIFICACAO_FISCAL"),
                  {{"ID_CLASSIFICACAO_FISCAL", i}, {"CODIGO_CLASSIFICACAO", QString::number(i)},
                   {"CODIGO_NCM", QStringLiteral("0201%1").arg(i)}});
        Produto(nota, i, {}, {{"ID_CLASSIFICACAO_FISCAL", i}});
    }
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_ICMS"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_NATUREZA_OPERACAO", u"5101"}, {"BASE_CALCULO", 1000.0},
               {"ALIQUOTA", 12.0}, {"IMPOSTO_DEBITADO", 120.0}, {"OBSERVACAO", u"OBS"}});
    const double produto1 = Coluna(QStringLiteral("SELECT SEQUENCIAL_PRODUTO FROM \"TARVO_VEN.PRODUTO\" WHERE CODIGO_PRODUTO = :chave"), 1).AsFloat();
    db.Insert(QStringLiteral("TARVO_VEN.TABELA_PRECO_PRODUTO"),
              {{"SEQUENCIAL_TABELA_PRECO", 7}, {"SEQUENCIAL_PRODUTO", produto1}, {"PRECO", 9.0}});
    const double isenta = Nota(1, {}, {{"SUFRAMA", u"2020"}, {"DATA_VALIDADE_SUFRAMA", QDate(2027, 1, 1)}});
    Produto(isenta, 1);
    Seleciona({nota, isenta});
    ASSERT_FALSE(Imprime(impressao_nota_saida_zenquil, nota));
    EXPECT_EQ(At(78, 97, 0), u"Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
    EXPECT_EQ(At(79, 98, 0), u"   5101");
    EXPECT_EQ(At(79, 104, 0), u"    1.000,00");
    EXPECT_EQ(At(79, 117, 0), QStringLiteral("OBS") + QString(19, u' '));
    EXPECT_EQ(At(79, 152, 0), u"12,00");
    EXPECT_EQ(At(78, 12, 0), u"Pauta Fiscal:");
    EXPECT_EQ(At(79, 12, 0), u"Produto   Valor Pauta");
    EXPECT_EQ(At(80, 12, 0), u"      1");
    EXPECT_EQ(At(80, 21, 0), u"        9,00");
    QStringList classificacoes;
    for (int linha : {85, 86})
        for (int coluna : {97, 113, 129, 145}) classificacoes << At(linha, coluna, 0);
    classificacoes.removeDuplicates();
    classificacoes.removeAll(QString());
    EXPECT_EQ(classificacoes.size(), 8);  // eight of nine, four a line
    EXPECT_TRUE(classificacoes.first().contains(u"-0201")) << classificacoes.first().toStdString();
    EXPECT_EQ(At(87, 97, 0), u"");

    EXPECT_EQ(At(79, 12, 1), u"CADASTRO SUFRAMA Nº 2020");
    EXPECT_EQ(At(35, 157, 1), u"");
    EXPECT_EQ(At(78, 97, 1), u"");
}

// Murivel prints the load's driver in the carrier's place; a load without one
// leaves the places empty.
TEST_F(Zenquil, MurivelPrintsTheDriverOfTheLoad) {
    db.Insert(QStringLiteral("TARVO_VEN.ENTIDADE"), {{"ID_ENTIDADE", 1}, {"TIPO_ENTIDADE", u"F"}, {"CPF_CNPJ", u"12345678901"}});
    db.Insert(QStringLiteral("TARVO_RH.FUNCIONARIO"), {{"CODIGO_FUNCIONARIO", 9}, {"NOME", u"JOAO MOTORISTA"}, {"ID_ENTIDADE", 1}});
    const double comMotorista = Nota(1);
    db.Connection().Execute(QStringLiteral("UPDATE \"TARVO_VEN.ROMANEIO\" SET CODIGO_MOTORISTA = 9"));
    const double semMotorista = Nota(1);
    Seleciona({comMotorista, semMotorista});
    ASSERT_FALSE(Imprime(impressao_nota_saida_murivel, comMotorista));
    EXPECT_EQ(At(67, 12, 0), u"JOAO MOTORISTA");
    EXPECT_EQ(At(67, 133, 0), u"123.456.789-01");
    EXPECT_EQ(At(67, 12, 1), u"");
    EXPECT_EQ(At(67, 133, 1), u"");
}

// An invoice printed before keeps its number and its receivables' numbers; a
// drawn number that another printed invoice of the company carries is refused
// before anything is marked.
TEST_F(Zenquil, NumberingKeepsPrintedInvoicesAndRefusesADuplicate) {
    const double impressa = Nota(1, {{"NOTA_SAIDA", 55}, {"SITUACAO", u"I"}});
    Titulo(impressa, QStringLiteral("55-1"), 10.0, 1);
    Seleciona({impressa});
    ASSERT_FALSE(Imprime(impressao_nota_saida_zenquil, impressa));
    EXPECT_EQ(At(4, 106), u"000055");
    EXPECT_EQ(NumeroTitulo(impressa), u"55-1");

    Nota(1, {{"NOTA_SAIDA", 101}, {"SITUACAO", u"I"}});  // another workstation's, not yet in the table
    const double nova = Nota(1);
    Seleciona({nova});
    const auto erro = Imprime(impressao_nota_saida_zenquil, nova);
    ASSERT_TRUE(erro);
    EXPECT_TRUE(erro->contains(u"101")) << erro->toStdString();
    EXPECT_EQ(Campo("SITUACAO", nova), u"F");
}

}  // namespace
