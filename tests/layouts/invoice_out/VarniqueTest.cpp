// Varnique's forms: numbering and marking in a transaction of their own before
// anything prints, one document for the run, 20 item counts a page with
// carry-over lines and masks, and the positions of both forms.
#include "NotaFixture.h"
#include "U_Formulario_Varnique.h"
#include "U_Impressao_Nota_Saida.h"
#include "U_ImpressaoNotaSaidaVarniqueNovo.h"
#include "U_Impressao_Nota_Saida_Varnique.h"
#include "platform/db/Connection.h"
#include "platform/print/TextPrinter.h"

namespace {

using notafixture::ColumnValues;
using notafixture::NotaFixture;
using U_ImpressaoNotaSaidaVarniqueNovo::ImpressaoNotaSaidaVarniqueNovo;
using U_Impressao_Nota_Saida_Varnique::impressao_nota_saida_varnique;

class Varnique : public NotaFixture {
protected:
    Varnique() {
        sessao->tela.RDprint1().SetSaida(sessao->saida);
        db.Insert(QStringLiteral("TARVO_FIN.REPRESENTANTE"), {{"CODIGO_REPRESENTANTE", 7}, {"NOME_FANTASIA", u"JOAO"}});
        db.Insert(QStringLiteral("TARVO_FIN.ESPECIE_COBRANCA"), {{"ID_ESPECIE_COBRANCA", 1}, {"TIPO", u"BL"}});
    }

    // An invoice with what Varnique's statement joins without an outer join:
    // the client's entity, the order's representative and collection kind.
    double NotaV(const ColumnValues& nota = {}, const ColumnValues& cliente = {}, const ColumnValues& pedido = {}) {
        const double chave = Nota(1, nota, cliente);
        db.Insert(QStringLiteral("TARVO_VEN.ENTIDADE"),
                  {{"ID_ENTIDADE", chave}, {"CODIGO_ENTIDADE", chave - 1000}, {"NOME", u"ENTIDADE CLIENTE"}});
        Executa(QStringLiteral("UPDATE TARVO_FIN.CLIENTE SET ID_ENTIDADE = :chave WHERE CODIGO_CLIENTE = :chave"), chave);
        Executa(QStringLiteral("UPDATE TARVO_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 7, ID_ESPECIE_COBRANCA = 1"
                               " WHERE SEQUENCIAL_PEDIDO = :chave"),
                chave);
        for (const auto& [coluna, valor] : pedido) {
            db::Params params;
            params.Add(QStringLiteral("chave"), chave);
            params.Add(QStringLiteral("valor"), valor);
            db.Connection().Execute(
                QStringLiteral("UPDATE TARVO_VEN.PEDIDO SET %1 = :valor WHERE SEQUENCIAL_PEDIDO = :chave").arg(coluna),
                params);
        }
        return chave;
    }
    void Executa(const QString& sql, double chave) {
        db::Params params;
        params.Add(QStringLiteral("chave"), chave);
        db.Connection().Execute(sql, params);
    }
    QString Em(int pagina, int linha, int coluna) const {
        const auto texto = sessao->saida->At(pagina, linha, coluna);
        return texto ? texto->text : QString();
    }
    int Paginas() const { return int(sessao->saida->DocumentAt(sessao->saida->Count() - 1).Pages().size()); }
    bool Contem(const QString& parte) const {
        for (const auto& texto : sessao->saida->Texts())
            if (texto.text.contains(parte)) return true;
        return false;
    }
    QString Situacao(double nota) {
        return Coluna(QStringLiteral("SELECT SITUACAO || '/' || IFNULL(NOTA_SAIDA, '') FROM \"TARVO_MAT.NOTA_SAIDA\""
                                     " WHERE SEQUENCIAL_NOTA_SAIDA = :chave"),
                      nota)
            .AsString();
    }
    double Sequencia() {
        return Coluna(QStringLiteral("SELECT SEQUENCIA_NOTA FROM \"TARVO_MAT.NOTA_SAIDA_SEQUENCIA\" WHERE CODIGO_EMPRESA = :chave"),
                      1)
            .AsFloat();
    }
    void Produtos(double nota, int quantos, int primeiro = 100) {
        for (int i = 0; i < quantos; ++i) Produto(nota, primeiro + i);
    }
};

TEST_F(Varnique, FirstPageHeaderItemTotalsAndFooterPositions) {
    const double nota = NotaV({{"OBSERVACOES", u"OBS DA NOTA"}, {"SEQUENCIAL_TRANSPORTADORA", db::Value()}},
                              {{"NUMERO", u"55"}}, {{"PEDIDO_CLIENTE", u"PC-9"}, {"OBSERVACAO_NOTA", u"ENTREGAR\r\nCEDO"}});
    Produto(nota, 7);
    Titulo(nota, QStringLiteral("P-1"), 100, 10);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, nota));
    ASSERT_EQ(Documentos(), 1);
    const struct {
        int linha, coluna;
        QString texto;
    } casos[] = {
        {3, 130, u"101"_qs},
        {3, 104, u"X"_qs},
        {8, 24, u"VENDA DE PRODUCAO DO ESTA"_qs},
        {8, 50, u"5101"_qs},
        {11, 24, u"1001- CLIENTE DE TESTE LTDA"_qs},
        {11, 101, u"11.222.333/0001-81"_qs},
        {11, 126, u"01/12/2026"_qs},
        {13, 24, u"RUA DAS FLORES 10 55"_qs},
        {13, 81, u"CENTRO"_qs},
        {13, 109, u"78000000"_qs},
        {13, 126, u"02/12/2026"_qs},
        {15, 24, u"CUIABA"_qs},
        {15, 75, u"6533330000"_qs},
        {15, 92, u"MT"_qs},
        {15, 102, u"131234567"_qs},
        {16, 45, u"Titulo : 101-1  VENC : 10/01/2027 Valor : 100"_qs},
        {19, 24, u"      7"_qs},
        {19, 33, u"PRODUTO 7"_qs},
        {19, 60, u"  2"_qs},
        {19, 65, u"PC"_qs},
        {19, 89, u"000"_qs},
        {19, 93, u"KG"_qs},
        {19, 95, u"    10,500"_qs},
        {19, 107, u"      5,00"_qs},
        {19, 122, u"      52,50"_qs},
        {19, 133, u"  12%"_qs},
        {20, 24, u"ENTREGAR CEDO"_qs},
        {39, 45, u"OBS DA NOTA"_qs},
        {41, 24, u"       1.000,00"_qs},
        {41, 41, u"         120,00"_qs},
        {41, 105, u"             1.234,56"_qs},
        {43, 24, u"           0,00"_qs},
        {43, 52, u"0,00"_qs},
        {43, 105, u"             1.234,56"_qs},
        {46, 24, u"O PROPRIO"_qs},
        {46, 91, u"2"_qs},
        {46, 95, u"ABC1234"_qs},
        {50, 64, u"DIVERSAS"_qs},
        {50, 83, u"1"_qs},
        {51, 55, u"Ref. Pedido Nº PC-9"_qs},
        {53, 78, u"CODIGO DO POSTO FISCAL: 30470-9"_qs},
        {59, 78, u"7-JOAO"_qs},
        {64, 124, u"101"_qs},
    };
    for (const auto& caso : casos) EXPECT_EQ(Em(1, caso.linha, caso.coluna), caso.texto) << caso.linha << "," << caso.coluna;
    EXPECT_EQ(sessao->saida->SetupAt(0).lines, 68);
    EXPECT_EQ(sessao->saida->SetupAt(0).columns, 137);
    EXPECT_FALSE(Contem(u"A TRANSPORTAR"_qs));
}

TEST_F(Varnique, NumberingIsCommittedBeforeTheInvoicePrints) {
    const double nota = NotaV();
    Produto(nota, 1);
    Seleciona({nota});
    db::Connection& conexao = db.Connection();
    bool verificado = false;
    sessao->tela.Q_Item_Nota_Varnique().BeforeOpen = [&](db::DataSet&) {
        EXPECT_FALSE(conexao.InTransaction());
        EXPECT_EQ(Situacao(nota), u"I/101");
        EXPECT_EQ(Sequencia(), 101);
        EXPECT_EQ(sessao->saida->Count(), 0);
        verificado = true;
    };
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, nota));
    EXPECT_TRUE(verificado);
    EXPECT_EQ(sessao->tela.NumeroAtual, 101);
}

// The second invoice's mark fails half-way: its numbering is rolled back, the
// first invoice keeps its number, and the run's document is closed so the next
// run can open one.
TEST_F(Varnique, FailedNumberingRollsBackAndPrintsOnlyTheMarkedInvoices) {
    const double a = NotaV();
    const double b = NotaV();
    Produto(a, 1);
    Produto(b, 2);
    Seleciona({a, b});
    db::Query& marca = sessao->tela.Q_Atualiza_Nota();
    const QStringList original = marca.SQL().ToStringList();
    QStringList falha = original;
    falha.insert(falha.size() - 2, QStringLiteral("  INSERT INTO TARVO_FIS.EMPRESA (CODIGO_EMPRESA) SELECT 1 FROM DUAL"
                                                  " WHERE :sequencial_nota_saida = %1;").arg(b));
    marca.SQL().Assign(falha);
    const auto erro = Imprime(impressao_nota_saida_varnique, a);
    ASSERT_TRUE(erro);
    EXPECT_EQ(Situacao(a), u"I/101");
    EXPECT_EQ(Situacao(b), u"F/");
    EXPECT_EQ(Sequencia(), 101);
    EXPECT_FALSE(db.Connection().InTransaction());
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
    ASSERT_EQ(Documentos(), 1);
    EXPECT_EQ(Paginas(), 1);  // the first invoice; the page of the unmarked second one is dropped
    EXPECT_EQ(Em(1, 3, 130), u"101");

    marca.SQL().Assign(original);
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, a));
    EXPECT_EQ(Situacao(b), u"I/102");
}

// The number table lags behind a printed invoice of the company: the drawn
// number is refused instead of being printed a second time.
TEST_F(Varnique, NumberAlreadyOnAPrintedInvoiceIsNeverUsedAgain) {
    NotaV({{"SITUACAO", u"I"}, {"NOTA_SAIDA", 101}});
    const double nota = NotaV();
    Produto(nota, 1);
    Seleciona({nota});
    const auto erro = Imprime(impressao_nota_saida_varnique, nota);
    ASSERT_TRUE(erro);
    EXPECT_TRUE(erro->contains(u"101")) << erro->toStdString();
    EXPECT_EQ(Situacao(nota), u"F/");
    EXPECT_EQ(Sequencia(), 100);
    EXPECT_FALSE(db.Connection().InTransaction());
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
}

TEST_F(Varnique, AlreadyPrintedInvoicePrintsItsOwnNumberAndWritesNothing) {
    const double nota = NotaV({{"SITUACAO", u"I"}, {"NOTA_SAIDA", 55}});
    Titulo(nota, QStringLiteral("XYZ"), 10, 5);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, nota));
    EXPECT_EQ(Em(1, 3, 130), u"55");
    EXPECT_EQ(Em(1, 16, 45), u"Titulo : 55-XYZ  VENC : 05/01/2027 Valor : 10");
    EXPECT_EQ(Sequencia(), 100);
}

TEST_F(Varnique, GivenNumberPrintsTheScreensNumberOnEveryInvoiceUnmarked) {
    const double a = NotaV(), b = NotaV();
    Seleciona({a, b});
    sessao->tela.NumeroInformado = 1;
    sessao->tela.NumeroAtual = 7;
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, a));
    EXPECT_EQ(Em(1, 3, 130), u"7");
    EXPECT_EQ(Em(2, 3, 130), u"7");
    EXPECT_EQ(Situacao(a), u"F/");
    EXPECT_EQ(Situacao(b), u"F/");
    EXPECT_EQ(sessao->tela.NumeroAtual, 7);
}

TEST_F(Varnique, NumberEndingInSixZerosIsSkippedAndPrintsItsLastSixDigits) {
    EXPECT_EQ(U_Impressao_Nota_Saida::PulaMilhao(2000000), 2000001);
    EXPECT_EQ(U_Impressao_Nota_Saida::PulaMilhao(1000000), 1000001);
    EXPECT_EQ(U_Impressao_Nota_Saida::PulaMilhao(2000001), 2000001);
    EXPECT_EQ(U_Impressao_Nota_Saida::PulaMilhao(0), 0);
    EXPECT_EQ(U_Formulario_Varnique::NumeroNoFormulario(2000001), u"000001");
    EXPECT_EQ(U_Formulario_Varnique::NumeroNoFormulario(123), u"123");

    const double nota = NotaV();
    Seleciona({nota});
    db.Connection().Execute(QStringLiteral("UPDATE TARVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1999999"));
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, nota));
    EXPECT_EQ(Situacao(nota), u"I/2000001");
    EXPECT_EQ(Em(1, 3, 130), u"000001");
    EXPECT_EQ(Em(1, 64, 124), u"000001");
}

TEST_F(Varnique, TwentyRowsFitOnePage) {
    const double nota = NotaV();
    Produtos(nota, 20);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, nota));
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(Em(1, 38, 33), u"PRODUTO 119");
    EXPECT_FALSE(Contem(u"TRANSPORT"_qs));
}

TEST_F(Varnique, TwentyOneRowsCarryTheTotalToASecondPageWithMaskedBoxes) {
    const double nota = NotaV();
    Produtos(nota, 21);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, nota));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(1, 39, 32), u"A TRANSPORTAR....    1.050,00");
    for (const auto& [linha, coluna, mascara] : {std::tuple{41, 24, "******"}, {43, 115, "******"},
                                                 {46, 24, "****************"}, {46, 114, "********"},
                                                 {48, 114, "*********"}, {50, 30, "***"}, {50, 46, "*****"}})
        EXPECT_EQ(Em(1, linha, coluna), QString::fromLatin1(mascara)) << linha << "," << coluna;
    EXPECT_EQ(Em(1, 43, 105), QString());  // no total on a page the invoice goes on from
    EXPECT_EQ(Em(1, 50, 64), u"DIVERSAS");
    EXPECT_EQ(Em(1, 64, 124), u"101");
    EXPECT_EQ(Em(1, 16, 45), QString());
    EXPECT_EQ(Em(2, 3, 130), u"101");
    EXPECT_EQ(Em(2, 11, 24), u"1001- CLIENTE DE TESTE LTDA");
    EXPECT_EQ(Em(2, 16, 45), QString());  // the receivable line is the first page's
    EXPECT_EQ(Em(2, 19, 32), u"DE TRANSPORTE .....  1.050,00");
    EXPECT_EQ(Em(2, 20, 33), u"PRODUTO 120");
    EXPECT_EQ(Em(2, 41, 24), u"       1.000,00");
}

// Observation rows take two lines: twenty rows may not fit in the item area,
// and the row that would reach into the totals goes to a new page first.
TEST_F(Varnique, RowsNeverPrintOverTheTotals) {
    const double nota = NotaV();
    Produtos(nota, 18);
    Texto(nota, {{"OBSERVACAO_CORPO", u"(12) PRIMEIRA OBSERVACAO"}});
    Texto(nota, {{"OBSERVACAO_CORPO", u"(12) SEGUNDA OBSERVACAO"}});
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, nota));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(1, 37, 24), u"(12) PRIMEIRA OBSERVACAO");
    EXPECT_EQ(Em(1, 39, 32), u"A TRANSPORTAR....    945,00");
    EXPECT_EQ(Em(2, 19, 32), u"DE TRANSPORTE .....  945,00");
    EXPECT_EQ(Em(2, 20, 24), u"(12) SEGUNDA OBSERVACAO");
}

TEST_F(Varnique, DiscountRowsPrintTheirValueOutsideTheRunningTotal) {
    const double nota = NotaV();
    Produtos(nota, 21);
    Texto(nota, {{"DESCRICAO", u"DESCONTO PROMOCIONAL DE FIM DE ANO PARA CLIENTES"}, {"TOTAL_ITEM", -10.0}, {"ORDEM", 0}});
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, nota));
    EXPECT_EQ(Em(1, 19, 33), u"DESCONTO PROMOCIONAL DE FIM DE ANO ");
    EXPECT_EQ(Em(1, 19, 101), u"     -10,00");
    // The discount counts twice: the page ends after 18 products.
    EXPECT_EQ(Em(1, 38, 33), QString());
    EXPECT_EQ(Em(1, 37, 33), u"PRODUTO 117");
    EXPECT_EQ(Em(1, 38, 32), u"A TRANSPORTAR....    945,00");
}

TEST_F(Varnique, EveryInvoiceOfTheRunStartsOnANewPageOfOneDocument) {
    const double a = NotaV({{"NOTA_SAIDA", 2}});
    const double b = NotaV({{"NOTA_SAIDA", 1}});
    Seleciona({a, b});
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, a));
    ASSERT_EQ(Documentos(), 1);
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(Em(1, 11, 24), QStringLiteral("%1- CLIENTE DE TESTE LTDA").arg(b));  // in stored number order
    EXPECT_EQ(Em(2, 11, 24), QStringLiteral("%1- CLIENTE DE TESTE LTDA").arg(a));
    EXPECT_EQ(Situacao(b), u"I/101");
    EXPECT_EQ(Situacao(a), u"I/102");
}

TEST_F(Varnique, EmptySelectionOpensNoDocument) {
    NotaV();
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, 0));
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(Sequencia(), 100);
}

TEST_F(Varnique, ExportClientWithoutCarrierOrderReferenceOrRate) {
    const double nota = NotaV({}, {{"UF", u"EX"}}, {{"PEDIDO_CLIENTE", u"S/N"}});
    Produto(nota, 3, {{"ALIQUOTA_ICMS", db::Value()}});
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, nota));
    EXPECT_EQ(Em(1, 11, 101), u"../-");
    for (const auto& [linha, coluna] : {std::pair{13, 109}, {15, 75}, {15, 92}, {15, 102}})
        EXPECT_EQ(Em(1, linha, coluna), QString()) << linha << "," << coluna;
    EXPECT_EQ(Em(1, 19, 133), u"    %");
    EXPECT_EQ(Em(1, 51, 55), QString());
    EXPECT_EQ(Em(1, 16, 45), QString());  // no receivables
}

TEST_F(Varnique, CarrierOwnLoadAndFreightIcms) {
    db.Insert(QStringLiteral("TARVO_VEN.TRANSPORTADORA"),
              {{"SEQUENCIAL_TRANSPORTADORA", 3}, {"RAZAO_SOCIAL", u"TRANSPORTES RAPIDOS"}, {"ENDERECO", u"AV BRASIL"},
               {"NUMERO", u"9"}, {"CIDADE", u"SINOP"}, {"UF", u"MT"}, {"CGC", u"99888777000166"}});
    const double nota = NotaV({{"SEQUENCIAL_TRANSPORTADORA", 3}, {"VALOR_ICMS_FRETE", 12.5}, {"TIPO_FRETE", u"C"}});
    Executa(QStringLiteral("UPDATE TARVO_VEN.ROMANEIO SET TIPO_TRANSPORTE = 'PR' WHERE SEQUENCIAL_ROMANEIO = :chave"), nota);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, nota));
    EXPECT_EQ(Em(1, 44, 65), u"CARGA PROPRIA");
    EXPECT_EQ(Em(1, 46, 91), QString());
    EXPECT_EQ(Em(1, 46, 24), u"TRANSPORTES RAPIDOS");
    EXPECT_EQ(Em(1, 46, 114), u"99888777000166");
    EXPECT_EQ(Em(1, 48, 24), u"AV BRASIL 9");
    EXPECT_EQ(Em(1, 58, 24), u"ICMS do Frete R$ 12,50 , a ser recolhido em conta");
    EXPECT_EQ(Em(1, 59, 24), u" grafica.");
}

TEST_F(Varnique, NovoPrintsIpiInNarrowerColumnsAndTheSpoolerSwitch) {
    db.Insert(QStringLiteral("TARVO_COOP.PROPRIEDADE_RURAL"),
              {{"ID_PROPRIEDADE_RURAL", 4}, {"ENDERECO", u"FAZENDA BOA VISTA"}, {"CGC", u"55666777000188"},
               {"CNPJ", u"55666777000188"}});
    const double nota = NotaV({{"ID_PROPRIEDADE_RURAL", 4}}, {{"TIPO_PESSOA", u"F"}, {"CGC", u"12345678901"}});
    Produto(nota, 7, {{"ALIQUOTA_IPI", 5.0}, {"VALOR_IPI", 2.63}});
    Produto(nota, 8);
    Seleciona({nota});
    sessao->tela.RDprint1().UsaGerenciadorImpr = false;
    ASSERT_FALSE(Imprime(ImpressaoNotaSaidaVarniqueNovo, nota));
    EXPECT_TRUE(sessao->tela.RDprint1().UsaGerenciadorImpr);
    EXPECT_EQ(Em(1, 11, 101), u"55.666.777/0001-88");  // the property's CNPJ, in the CNPJ form
    EXPECT_EQ(Em(1, 13, 24), u"FAZENDA BOA VISTA");
    const struct {
        int coluna;
        QString texto;
    } casos[] = {{80, u"000"_qs}, {88, u"KG"_qs}, {89, u"    10,500"_qs}, {96, u"      5,00"_qs},
                 {111, u"      52,50"_qs}, {123, u"12%"_qs}, {127, u" 5%"_qs}, {129, u"     2,63"_qs}};
    for (const auto& caso : casos) EXPECT_EQ(Em(1, 19, caso.coluna), caso.texto) << caso.coluna;
    EXPECT_EQ(Em(1, 20, 127), u"  %");
    EXPECT_EQ(Em(1, 19, 133), QString());

    // The older form leaves the spooler switch as the screen set it, and a
    // property's CNPJ does not change its tax-id rule.
    db.Connection().Execute(QStringLiteral("DELETE FROM TARVO.CLAUSULA_IN"));
    const double outra = NotaV({{"ID_PROPRIEDADE_RURAL", 4}}, {{"TIPO_PESSOA", u"F"}});
    Seleciona({outra});
    sessao->tela.RDprint1().UsaGerenciadorImpr = false;
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, outra));
    EXPECT_FALSE(sessao->tela.RDprint1().UsaGerenciadorImpr);
    EXPECT_EQ(Em(1, 11, 101), u"556.667.770-00");
}

// The selection comes from the host's key list; the screen's selection text,
// whatever it holds, never becomes part of the statement.
TEST_F(Varnique, SelectionTextNeverReachesTheStatement) {
    const double escolhida = NotaV();
    NotaV();
    Seleciona({escolhida});
    sessao->tela.Selecao = QStringLiteral("0) OR (1 = 1");
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, escolhida));
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(Em(1, 11, 24), QStringLiteral("%1- CLIENTE DE TESTE LTDA").arg(escolhida));
    EXPECT_FALSE(sessao->tela.Q_Imprime_Nota().SQL().ToStringList().join(u' ').contains(u"1 = 1"));
}

// Rows counted twice need more pages than 20 rows a page would: a full page
// always ends on a new page, never with the rows going on over the totals.
TEST_F(Varnique, AFullPageAlwaysGoesOnToANewPage) {
    const double nota = NotaV();
    for (int i = 0; i < 10; ++i) Texto(nota, {{"DESCRICAO", QStringLiteral("DESCONTO %1").arg(i)}, {"TOTAL_ITEM", -1.0}, {"ORDEM", i}});
    Produtos(nota, 30);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_varnique, nota));
    ASSERT_EQ(Paginas(), 3);
    EXPECT_EQ(Em(1, 29, 32), u"A TRANSPORTAR....    0,00");
    EXPECT_EQ(Em(2, 19, 32), QString());  // nothing to bring forward yet
    EXPECT_EQ(Em(2, 19, 33), u"PRODUTO 100");
    EXPECT_EQ(Em(2, 39, 33), QString());
    EXPECT_EQ(Em(2, 39, 32), u"A TRANSPORTAR....    1.050,00");
    EXPECT_EQ(Em(3, 19, 32), u"DE TRANSPORTE .....  1.050,00");
    EXPECT_EQ(Em(3, 20, 33), u"PRODUTO 120");
    EXPECT_EQ(Em(3, 29, 33), u"PRODUTO 129");
}

}  // namespace
