// Lorvento's two forms: their places and type sets, the numbers past six digits,
// where the observations go after the items, the plant lines of companies 1 and
// 2, the print dialog and set-up gates, previews and the duplicate-number guard.
#include "NotaFixture.h"
#include "U_Formulario_Lorvento.h"
#include "U_Impressao_Nota_Saida_Lorvento.h"
#include "U_Impressao_Nota_Saida_LorventoNorte.h"
#include <QTemporaryDir>

#include "host/dbpackages/DbPackages.h"
#include "platform/db/Params.h"
#include "platform/db/oracle/OracleDialect.h"

namespace {

using notafixture::NotaFixture;
using U_Impressao_Nota_Saida_Lorvento::impressao_nota_saida_lorvento;
using U_Impressao_Nota_Saida_LorventoNorte::impressao_nota_saida_lorventonorte;

// An installation setting for the life of a scope.
class Ajuste {
public:
    Ajuste(const char* variavel, const QString& valor) : variavel_(variavel) { qputenv(variavel, valor.toUtf8()); }
    ~Ajuste() { qunsetenv(variavel_); }
    Ajuste(const Ajuste&) = delete;
    Ajuste& operator=(const Ajuste&) = delete;

private:
    const char* variavel_;
};

class Lorvento : public NotaFixture {
protected:
    Lorvento() { sessao->tela.RDprint4().SetSaida(sessao->saida); }

    QString Situacao(double nota) {
        return Coluna(QStringLiteral("SELECT SITUACAO FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"), nota)
            .AsString();
    }
    double Numero(double nota) {
        return Coluna(QStringLiteral("SELECT NOTA_SAIDA FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"), nota)
            .AsFloat();
    }
    double Sequencia(int empresa) {
        return Coluna(QStringLiteral("SELECT SEQUENCIA_NOTA FROM \"TARVO_MAT.NOTA_SAIDA_SEQUENCIA\" WHERE CODIGO_EMPRESA = :chave"),
                      empresa).AsFloat();
    }
    void Executa(const QString& sql) { db.Connection().Execute(sql); }
    void Observacao(double nota, const QString& texto) {
        db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_OBSERVACAO"),
                  {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"ORDEM", 1}, {"UF", u"MT"}, {"OBSERVACAO", texto}});
    }
    // An order paid by an account-type collection, with its due dates.
    void CobrancaEmConta(double nota) {
        db.Insert(QStringLiteral("TARVO_FIN.ESPECIE_COBRANCA"), {{"ID_ESPECIE_COBRANCA", nota}, {"TIPO", u"CO"}});
        db::Params p;
        p.Add(QStringLiteral("nota"), nota);
        db.Connection().Execute(
            QStringLiteral("UPDATE \"TARVO_VEN.PEDIDO\" SET ID_ESPECIE_COBRANCA = :nota WHERE SEQUENCIAL_PEDIDO = :nota"), p);
        Titulo(nota, QStringLiteral("T-1"), 100, 10);
        Titulo(nota, QStringLiteral("T-2"), 100, 20);
    }
};

TEST_F(Lorvento, FirmsFormPrintsThroughRDprint4AtItsPlacesAndTypeSets) {
    const double nota = Nota(1, {{"SELO_FISCAL", u"SF-77"}, {"OBSERVACOES", u"ENTREGAR NA DOCA 2"}},
                             {{"UF", u"GO"}, {"INSCRICAO_ESTADUAL", u"101234567"}});
    Produto(nota, 101, {{"PESO_BRUTO", 11.0}});
    Executa(QStringLiteral("UPDATE \"TARVO_VEN.PARAMETROS\" SET UTILIZA_SELO_FISCAL = 1 WHERE CODIGO_EMPRESA = 1"));
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_lorvento, nota));
    ASSERT_EQ(Documentos(), 1);
    EXPECT_EQ(printDialogs.setupsShown.size(), 1u);  // the print dialog, and no set-up dialog
    const struct {
        int linha, coluna;
        const char* texto;
        int fonte;
    } casos[] = {
        {3, 60, "XX", 16},
        {3, 86, "000101", 16},
        {8, 2, "5101-VENDA DE PRODUCAO DO ESTA", 16},
        {8, 30, "5101", 16},
        {11, 2, "CLIENTE DE TESTE LTDA", 16},
        {11, 62, "11.222.333/0001-81", 16},
        {11, 85, "01/12/2026", 16},
        {15, 62, "10.123.456-7", 16},  // the host's formatting of the registration
        {16, 10, "ESTA NF ACOMPANHA SELO FISCAL N. SF-77", 16},
        {19, 1, "  101", 32},
        {19, 7, "PRODUTO 101", 32},
        {19, 51, "000", 32},
        {19, 55, "KG", 32},
        {19, 57, "    002", 32},
        {19, 65, " 10,50", 32},
        {19, 72, "    5,00", 32},
        {19, 83, "     52,50", 32},
        {19, 94, "12", 32},
        {39, 40, "ENTREGAR NA DOCA 2", 0},
        {41, 8, "1.000,00", 16},
        {41, 82, "1.234,56", 16},
        {43, 8, "0,00", 16},
        {43, 82, "1.234,56", 16},
        {50, 20, "DIVERSOS", 16},  // the last item's quantity is above 1
        {50, 84, "10,500", 16},
        {62, 54, "RG:", 32},
        {62, 86, "000101", 32},
        {64, 20, "CLIENTE DE TESTE LTDA", 32},
        {64, 75, "R$ 1.234,56", 32},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.linha << ',' << caso.coluna);
        EXPECT_EQ(At(caso.linha, caso.coluna), QString::fromUtf8(caso.texto));
        EXPECT_EQ(FonteEm(caso.linha, caso.coluna), caso.fonte);
    }
    EXPECT_EQ(At(14, 86).size(), 5);  // the server's time, hh:mm
    EXPECT_EQ(sessao->saida->SetupAt(0).columns, 96);
    EXPECT_EQ(Situacao(nota), u"I");
    EXPECT_EQ(Coluna(QStringLiteral("SELECT SERIE FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"), nota)
                  .AsString(), u"1");
}

TEST_F(Lorvento, NorthFormPrintsPlainThroughRDprintAfterTheSetupDialog) {
    const double nota = Nota(1, {{"ESPECIE_VOLUMES", u"CAIXAS"}});
    Produto(nota, 101, {{"QUANTIDADE", 1.0}});
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_lorventonorte, nota));
    ASSERT_EQ(Documentos(), 1);
    const struct {
        int linha, coluna;
        const char* texto;
    } casos[] = {
        {2, 60, "XX"},           {2, 86, "000101"},          {7, 2, "VENDA DE PRODUCAO DO ESTABEL"},
        {10, 2, "CLIENTE DE TESTE LTDA"}, {14, 62, "131234567"}, {23, 1, "  101"},
        {23, 56, "    001"},     {40, 82, "1.234,56"},       {49, 20, "CAIXAS"},
        {61, 54, "RG:"},         {61, 86, "000101"},         {63, 75, "R$ 1.234,56"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.linha << ',' << caso.coluna);
        EXPECT_EQ(At(caso.linha, caso.coluna), QString::fromUtf8(caso.texto));
        EXPECT_EQ(FonteEm(caso.linha, caso.coluna), 0);
    }
    EXPECT_EQ(sessao->saida->SetupAt(0).columns, 166);
    EXPECT_TRUE(At(15, 10).isEmpty());  // the company uses no fiscal seal
}

TEST_F(Lorvento, NumbersPastSixDigits) {
    const struct {
        const char* caso;
        void (*layout)(hostabi::TF_Nota_Faturada&);
        double sequencia, informado;
        int linhaCabecalho, linhaCanhoto;
        const char* impresso;
        int fonte;
        double gravado;
    } casos[] = {
        {"firm, drawn 2 000 000", impressao_nota_saida_lorvento, 1999999, 0, 3, 62, "000001", 0, 2000001},
        {"firm, given 1 234 567", impressao_nota_saida_lorvento, 100, 1234567, 3, 62, "234567", 0, 1234567},
        {"firm, drawn 999 999", impressao_nota_saida_lorvento, 999998, 0, 3, 62, "999999", 16, 999999},
        {"north, given 7 654 321", impressao_nota_saida_lorventonorte, 100, 7654321, 2, 61, "7654321", 0, 7654321},
        {"north, drawn 2 000 000", impressao_nota_saida_lorventonorte, 1999999, 0, 2, 61, "2000000", 0, 2000000},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        db::Params p;
        p.Add(QStringLiteral("s"), caso.sequencia);
        db.Connection().Execute(QStringLiteral("UPDATE \"TARVO_MAT.NOTA_SAIDA_SEQUENCIA\" SET SEQUENCIA_NOTA = :s WHERE CODIGO_EMPRESA = 1"), p);
        const double nota = Nota(1);
        Seleciona({nota});
        sessao->tela.NumeroInformado = caso.informado;
        sessao->tela.NumeroAtual = caso.informado;
        const auto erro = Imprime(caso.layout, nota);
        ASSERT_FALSE(erro) << erro->toStdString();
        EXPECT_EQ(At(caso.linhaCabecalho, 86), QString::fromLatin1(caso.impresso));
        EXPECT_EQ(FonteEm(caso.linhaCabecalho, 86), caso.fonte);
        EXPECT_EQ(At(caso.linhaCanhoto, 86), QString::fromLatin1(caso.impresso));
        EXPECT_EQ(Numero(nota), caso.gravado);
        EXPECT_EQ(Sequencia(1), caso.gravado);
    }
}

TEST_F(Lorvento, BodyObservationStartsWhereTheItemCountPutsIt) {
    const struct {
        void (*layout)(hostabi::TF_Nota_Faturada&);
        int itens, linha;
    } casos[] = {
        {impressao_nota_saida_lorvento, 9, 35},  {impressao_nota_saida_lorvento, 10, 29},
        {impressao_nota_saida_lorvento, 11, 36}, {impressao_nota_saida_lorvento, 13, 37},
        {impressao_nota_saida_lorventonorte, 9, 34}, {impressao_nota_saida_lorventonorte, 10, 33},
        {impressao_nota_saida_lorventonorte, 12, 35}, {impressao_nota_saida_lorventonorte, 14, 36},
    };
    const QString observacao = QStringLiteral("PRIMEIRA PARTE DA OBSERVACAO DO CORPO DA NOTA QUE PASSA DE SESSENTA E UM "
                                              "\"TEXTO ENTRE ASPAS\" FIM");
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.itens << " items, line " << caso.linha);
        const double nota = Nota(1, {{"OBSERVACOES_CORPO", observacao}});
        for (int i = 0; i < caso.itens; ++i) Produto(nota, 300 + i);
        Seleciona({nota});
        ASSERT_FALSE(Imprime(caso.layout, nota));
        EXPECT_EQ(At(caso.linha, 11), u"PRIMEIRA PARTE DA OBSERVACAO DO CORPO DA NOTA QUE PASSA DE");
        EXPECT_EQ(At(caso.linha + 1, 11), u"SESSENTA E UM \"TEXTO ENTRE ASPAS\" FIM");
    }
}

// Billing by method E takes the screen's product-only item statement; any other
// method keeps the statement the items query holds (here with its text rows).
TEST_F(Lorvento, BillingMethodEPrintsTheProductRowsAlone) {
    const double nota = Nota(1);
    Produto(nota, 101);
    Texto(nota, {{"DESCRICAO", u"LINHA DE TEXTO"}});
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_lorventonorte, nota));
    EXPECT_EQ(At(24, 7), u"LINHA DE TEXTO");

    Executa(QStringLiteral("UPDATE \"TARVO.CONFIG_TARVO\" SET CALCULO_FATURAMENTO = 'METODO_E'"));
    ASSERT_FALSE(Imprime(impressao_nota_saida_lorventonorte, nota));
    EXPECT_EQ(At(23, 7), u"PRODUTO 101");
    EXPECT_TRUE(At(24, 7).isEmpty());
}

TEST_F(Lorvento, ObservationRowsPastTheLastLineAreDropped) {
    const double nota = Nota(1);
    Observacao(nota, QString(5, u'X').append(u' ').repeated(40).trimmed());  // 240 characters: five lines of 59
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_lorvento, nota));
    for (int linha = 53; linha <= 56; ++linha) {
        EXPECT_FALSE(At(linha, 2).isEmpty()) << linha;
        EXPECT_EQ(FonteEm(linha, 2), 64);
    }
    EXPECT_TRUE(At(57, 2).isEmpty());
}

TEST_F(Lorvento, PlantLinesOfCompaniesOneAndTwoFromTheSettings) {
    const Ajuste registro1("TARVO_LORVENTO_REGISTROPLANTA1", QStringLiteral("CUIABA - MT - IE 13.123.456-7"));
    const Ajuste registro2("TARVO_LORVENTO_REGISTROPLANTA2", QStringLiteral("SINOP - MT - IE 13.765.432-1"));
    const struct {
        void (*layout)(hostabi::TF_Nota_Faturada&);
        int empresa, categoria;
        int linha;
        const char* planta;
        const char* registro;
        int fonte;
    } casos[] = {
        {impressao_nota_saida_lorvento, 1, 1, 57, "GADO ABATIDO NO FRIGOIFICO LORVENTO LTDA ", "CUIABA - MT - IE 13.123.456-7", 32},
        {impressao_nota_saida_lorvento, 2, 1, 57, "GADO ABATIDO NO FRIGORIFICO MIRANDEL LTDA ", "SINOP - MT - IE 13.765.432-1", 32},
        {impressao_nota_saida_lorventonorte, 1, 209, 56, "GADO ABATIDO NO FRIGORIFICO LORVENTO LTDA ", "CUIABA - MT - IE 13.123.456-7", 0},
        {impressao_nota_saida_lorventonorte, 1, 210, 0, "", "", 0},
        {impressao_nota_saida_lorventonorte, 4, 1, 0, "", "", 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << "company " << caso.empresa << ", category " << caso.categoria);
        const double nota = Nota(caso.empresa, {{"SEQUENCIAL_CATEGORIA_PEDIDO", caso.categoria}});
        Seleciona({nota});
        ASSERT_FALSE(Imprime(caso.layout, nota));
        if (caso.linha == 0) {
            EXPECT_TRUE(At(56, 1).isEmpty());
            EXPECT_TRUE(At(57, 1).isEmpty());
            continue;
        }
        EXPECT_EQ(At(caso.linha, 1), QString::fromLatin1(caso.planta));
        EXPECT_EQ(At(caso.linha + 1, 1), QString::fromLatin1(caso.registro));
        EXPECT_EQ(FonteEm(caso.linha, 1), caso.fonte);
    }
}

TEST_F(Lorvento, WithoutARegistrationSettingOnlyThePlantLinePrints) {
    const double nota = Nota(2);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_lorvento, nota));
    EXPECT_EQ(At(57, 1), u"GADO ABATIDO NO FRIGORIFICO MIRANDEL LTDA ");
    EXPECT_TRUE(At(58, 1).isEmpty());
}

TEST_F(Lorvento, DueDatesOfAnAccountCollectionGoAboveOrUnderThePlantLines) {
    const double comPlanta = Nota(1);
    const double semPlanta = Nota(1, {{"SEQUENCIAL_CATEGORIA_PEDIDO", 210}});
    CobrancaEmConta(comPlanta);
    CobrancaEmConta(semPlanta);
    const QString vencimentos = QStringLiteral("Venc. 10/01/2027  Venc. 20/01/2027  ");
    Seleciona({comPlanta});
    ASSERT_FALSE(Imprime(impressao_nota_saida_lorventonorte, comPlanta));
    EXPECT_EQ(At(55, 1), vencimentos);
    EXPECT_EQ(FonteEm(55, 1), 64);
    Seleciona({semPlanta});
    ASSERT_FALSE(Imprime(impressao_nota_saida_lorventonorte, semPlanta));
    EXPECT_EQ(At(57, 1), vencimentos);
}

TEST_F(Lorvento, CancelledGatesPrintAndWriteNothing) {
    const double nota = Nota(1);
    Seleciona({nota});
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };

    EXPECT_FALSE(Imprime(impressao_nota_saida_lorvento, nota));  // returns normally
    EXPECT_EQ(printDialogs.setupsShown.size(), 1u);
    EXPECT_EQ(Imprime(impressao_nota_saida_lorventonorte, nota), u"Abort");
    EXPECT_EQ(printDialogs.setupsShown.size(), 2u);

    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(Situacao(nota), u"F");
    EXPECT_EQ(Sequencia(1), 100);
}

TEST_F(Lorvento, EmptySelectionStillAsksThenWritesNothing) {
    const double nota = Nota(1);
    for (auto layout : {impressao_nota_saida_lorvento, impressao_nota_saida_lorventonorte}) {
        EXPECT_FALSE(Imprime(layout, nota));
        EXPECT_EQ(Situacao(nota), u"F");
    }
    EXPECT_EQ(printDialogs.setupsShown.size(), 2u);
    EXPECT_EQ(Sequencia(1), 100);
}

// A previewed invoice is not printed yet: numbered, shown, but neither marked nor
// stored as the company's last number; an already printed one keeps its number.
TEST_F(Lorvento, PreviewAndAlreadyPrintedInvoicesAreNotMarked) {
    const double nova = Nota(1);
    const double impressa = Nota(1, {{"SITUACAO", u"I"}, {"NOTA_SAIDA", 55}});
    Seleciona({nova, impressa});
    printDialogs.onSetup = [](print::SetupChoices& escolha) {
        escolha.preview = true;
        return true;
    };
    ASSERT_FALSE(Imprime(impressao_nota_saida_lorventonorte, nova));
    ASSERT_EQ(printDialogs.previews.size(), 1u);
    const QString paginas = printDialogs.previews[0].grid.join(u'\n');
    EXPECT_TRUE(paginas.contains(u"000055"));
    EXPECT_TRUE(paginas.contains(u"000101"));
    EXPECT_EQ(Situacao(nova), u"F");
    EXPECT_EQ(Sequencia(1), 100);
    EXPECT_EQ(Numero(impressa), 55);

    printDialogs.onSetup = {};
    sessao->tela.RDprint().OpcoesPreview.Preview = false;
    ASSERT_FALSE(Imprime(impressao_nota_saida_lorventonorte, nova));
    EXPECT_EQ(Situacao(nova), u"I");
    EXPECT_EQ(Numero(nova), 101);  // the previewed number drawn again
    EXPECT_EQ(Numero(impressa), 55);
    EXPECT_EQ(Sequencia(1), 101);
}

// A stale given number that a printed invoice of the company already carries
// stops the run before the invoice is placed: the invoices before it print.
TEST_F(Lorvento, NumberAlreadyOnAPrintedInvoiceStopsTheRunBeforeItPrints) {
    Nota(1, {{"SITUACAO", u"I"}, {"NOTA_SAIDA", 8}});
    const double primeira = Nota(1, {{"NOTA_SAIDA", 1}});
    const double segunda = Nota(1, {{"NOTA_SAIDA", 2}});
    Seleciona({primeira, segunda});
    sessao->tela.NumeroInformado = 7;
    sessao->tela.NumeroAtual = 7;
    const auto erro = Imprime(impressao_nota_saida_lorvento, primeira);
    ASSERT_TRUE(erro);
    EXPECT_TRUE(erro->contains(u"8")) << erro->toStdString();
    EXPECT_EQ(Situacao(primeira), u"I");
    EXPECT_EQ(Numero(primeira), 7);
    EXPECT_EQ(Situacao(segunda), u"F");
    ASSERT_EQ(Documentos(), 1);
    EXPECT_EQ(NaPagina(1, 3, 86), u"000007");
    EXPECT_TRUE(NaPagina(2, 3, 86).isEmpty());
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
}

// From the number drawn to its mark the number table stays locked: another
// workstation can neither mark the same number nor draw one in between.
TEST_F(Lorvento, NoOtherWorkstationMarksOrDrawsWhileAnInvoiceIsComposed) {
    const double minha = Nota(1);
    const double outra = Nota(1);
    QTemporaryDir pasta;
    const QString arquivo = CopiaEmArquivo(pasta);
    db::Connection estacaoA, estacaoB;
    for (db::Connection* c : {&estacaoA, &estacaoB}) Conecta(*c, arquivo);
    estacaoB.SetBusyTimeout(50);
    notafixture::Sessao a(estacaoA), b(estacaoB);
    a.tela.Seleciona({minha});  // a session's key list is its own
    a.tela.RDprint4().SetSaida(a.saida);
    std::optional<QString> erroB;
    a.tela.Q_PesoNota().BeforeOpen = [&](db::DataSet&) {
        if (erroB) return;
        db::Query& marca = b.tela.Q_Atualiza_Nota();
        const std::pair<const char*, db::Value> valores[] = {
            {"nota", 101}, {"empresa", 1}, {"sequencial_pedido", outra}, {"sequencial_nota_saida", outra}};
        for (const auto& [nome, valor] : valores) marca.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
        try {
            marca.ExecSQL();
            erroB = QString();
        } catch (const std::exception& e) {
            erroB = QString::fromUtf8(e.what());
        }
    };
    ASSERT_FALSE(Imprime(impressao_nota_saida_lorvento, minha, &a));
    ASSERT_TRUE(erroB);
    EXPECT_FALSE(erroB->isEmpty());  // B waited for the lock and gave up
    ASSERT_EQ(a.saida->Count(), 1);
    db::Query q(a.tela.Q_Imprime_Nota().GetDatabase());
    q.SQL().Add(QStringLiteral("SELECT COUNT(*) N FROM TARVO_MAT.NOTA_SAIDA WHERE NOTA_SAIDA = 101 AND SITUACAO = 'I'"));
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("N")).AsInteger(), 1);
}

TEST(QuebraTexto, BreaksAtBlanksAndTabsNeverInsideQuotes) {
    using U_Formulario_Lorvento::QuebraTexto;
    const struct {
        const char* texto;
        int largura;
        QStringList linhas;
    } casos[] = {
        {"aaa bbb ccc", 7, {"aaa bbb", "ccc"}},
        {"aaa\tbbb", 4, {"aaa", "bbb"}},
        {"um \"dois tres\" quatro", 8, {"um", "\"dois tres\"", "quatro"}},
        {"it's a 'long one' yes", 6, {"it's a 'long", "one' yes"}},  // an apostrophe opens a quote too
        {"palavragrande x", 5, {"palavragrande", "x"}},
        {"", 5, {}},
    };
    for (const auto& caso : casos) EXPECT_EQ(QuebraTexto(QString::fromUtf8(caso.texto), caso.largura), caso.linhas) << caso.texto;
}

}  // namespace
