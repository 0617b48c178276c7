// The run every outgoing-invoice layout shares, seen through the Cumbrel layout:
// the key list, company dispatch, numbering and the printed mark, previews,
// already printed invoices, the set-up dialog's Cancel, and failures mid-run.
#include <QTemporaryDir>

#include "NotaFixture.h"
#include "U_Impressao_Nota_Saida.h"
#include "U_Impressao_Nota_Saida_Cumbrel.h"
#include "host/dbpackages/DbPackages.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/db/NativeStatement.h"
#include "platform/db/Params.h"

namespace {

using notafixture::NotaFixture;
using notafixture::Sessao;
using U_Impressao_Nota_Saida_Cumbrel::impressao_nota_saida_cumbrel;

class Corrida : public NotaFixture {
protected:
    double Sequencia(int empresa) {
        return Coluna(QStringLiteral("SELECT SEQUENCIA_NOTA FROM \"TARVO_MAT.NOTA_SAIDA_SEQUENCIA\" WHERE CODIGO_EMPRESA = :chave"),
                      empresa).AsFloat();
    }
    QString Situacao(double nota) {
        return Coluna(QStringLiteral("SELECT SITUACAO FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"), nota)
            .AsString();
    }
    db::Value Numero(double nota) {
        return Coluna(QStringLiteral("SELECT NOTA_SAIDA FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"), nota);
    }
    QString TituloDe(double nota) {
        return Coluna(QStringLiteral("SELECT T.NUMERO_TITULO FROM \"TARVO_FIN.TITULO_RECEBER\" T, "
                                     "\"TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER\" R WHERE R.SEQUENCIAL_TITULO_RECEBER = "
                                     "T.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_NOTA_SAIDA = :chave"),
                      nota)
            .AsString();
    }
    // The printed number of each delivered document.
    QStringList NumerosImpressos() const {
        QStringList numeros;
        for (const auto& texto : sessao->saida->Texts())
            if (texto.line == 4 && texto.column == 98) numeros << texto.text;
        return numeros;
    }
};

TEST_F(Corrida, EmptyKeyListPrintsAndWritesNothing) {
    const double nota = Nota(1);
    EXPECT_FALSE(Imprime(impressao_nota_saida_cumbrel, nota));
    EXPECT_EQ(Documentos(), 0);
    EXPECT_TRUE(printDialogs.setupsShown.empty());
    EXPECT_EQ(Situacao(nota), u"F");
    EXPECT_EQ(Sequencia(1), 100);
    EXPECT_FALSE(sessao->tela.Q_Imprime_Nota().Active());
}

TEST_F(Corrida, GivenNumberZeroDrawsEachNumberAndMarksInNumberOrder) {
    const double primeira = Nota(1, {{"NOTA_SAIDA", 0}});
    const double segunda = Nota(1);
    Titulo(primeira, QStringLiteral("P-1"), 100, 10);
    Titulo(primeira, QStringLiteral("P-2"), 100, 20);
    db.Insert(QStringLiteral("TARVO_VEN.CONTA_CORRENTE_ENTIDADE"),
              {{"SEQUENCIAL_CONTA_CORRENTE", 1}, {"SEQUENCIAL_NOTA_SAIDA", primeira}});
    Seleciona({segunda, primeira});
    EXPECT_EQ(sessao->tela.Selecao, QStringLiteral("%1,%2").arg(segunda).arg(primeira));
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel, primeira));
    EXPECT_EQ(NumerosImpressos(), QStringList({u"000101"_qs, u"000102"_qs}));
    EXPECT_EQ(printDialogs.setupsShown.size(), 2u);
    EXPECT_EQ(Numero(primeira).AsFloat(), 101);
    EXPECT_EQ(Numero(segunda).AsFloat(), 102);
    EXPECT_EQ(Situacao(primeira), u"I");
    EXPECT_EQ(Sequencia(1), 102);
    EXPECT_EQ(sessao->tela.NumeroAtual, 102);
    EXPECT_EQ(Coluna(QStringLiteral("SELECT SERIE || ESPECIE FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"),
                     primeira).AsString(), u"2NF");
    EXPECT_FALSE(Coluna(QStringLiteral("SELECT DATA_IMPRESSAO_NOTA FROM \"TARVO_VEN.PEDIDO\" WHERE SEQUENCIAL_PEDIDO = :chave"),
                        primeira).IsNull());
    EXPECT_EQ(Coluna(QStringLiteral("SELECT DOCUMENTO FROM \"TARVO_VEN.CONTA_CORRENTE_ENTIDADE\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"),
                     primeira).AsFloat(), 101);
    // The receivables carry the number before they print, suffix kept.
    EXPECT_EQ(At(25, 101, 0), u"101-1");
    EXPECT_EQ(At(26, 101, 0), u"101-2");
}

TEST_F(Corrida, GivenNumberNumbersOnFromTheScreenWithoutTheTable) {
    const double a = Nota(1), b = Nota(1), c = Nota(1);
    Seleciona({a, b, c});
    sessao->tela.NumeroInformado = 7;
    sessao->tela.NumeroAtual = 7;
    db.Connection().Execute(QStringLiteral("UPDATE TARVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = NULL"));
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel, a));
    EXPECT_EQ(NumerosImpressos(), QStringList({u"000007"_qs, u"000008"_qs, u"000009"_qs}));
    EXPECT_EQ(Numero(c).AsFloat(), 9);
    EXPECT_EQ(sessao->tela.NumeroAtual, 10);
    EXPECT_EQ(Sequencia(1), 9);
}

TEST_F(Corrida, AGivenNumberAnotherInvoiceCarriesStopsTheRunUnmarkedAndUnprinted) {
    Nota(1, {{"SITUACAO", u"I"}, {"NOTA_SAIDA", 8}});
    const double a = Nota(1), b = Nota(1);
    Seleciona({a, b});
    sessao->tela.NumeroInformado = 7;
    sessao->tela.NumeroAtual = 7;
    const auto erro = Imprime(impressao_nota_saida_cumbrel, a);
    ASSERT_TRUE(erro);
    EXPECT_TRUE(erro->contains(u"8")) << erro->toStdString();
    EXPECT_EQ(NumerosImpressos(), QStringList({u"000007"_qs}));
    EXPECT_EQ(Numero(a).AsFloat(), 7);
    EXPECT_EQ(Situacao(b), u"F");
    EXPECT_EQ(sessao->tela.NumeroAtual, 8);
}

TEST_F(Corrida, PreviewNeitherMarksNorUsesUpItsNumber) {
    const double nota = Nota(1);
    Titulo(nota, QStringLiteral("X-1"), 50, 10);
    Seleciona({nota});
    printDialogs.onSetup = [](print::SetupChoices& escolha) {
        escolha.preview = true;
        return true;
    };
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel, nota));
    ASSERT_EQ(printDialogs.previews.size(), 1u);
    EXPECT_EQ(printDialogs.previews[0].botaoImprimir, print::EstadoBotao::Inativo);
    EXPECT_TRUE(printDialogs.previews[0].grid.join(u'\n').contains(u"000101"));
    EXPECT_EQ(Situacao(nota), u"F");
    EXPECT_EQ(Sequencia(1), 100);
    // Printed for real afterwards: the same number, now marked.
    printDialogs.onSetup = [](print::SetupChoices& escolha) {
        escolha.preview = false;
        return true;
    };
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel, nota));
    EXPECT_EQ(NumerosImpressos(), QStringList({u"000101"_qs}));
    EXPECT_EQ(Situacao(nota), u"I");
}

TEST_F(Corrida, AlreadyPrintedInvoiceKeepsItsNumberAndReceivables) {
    const double nota = Nota(1, {{"SITUACAO", u"I"}, {"NOTA_SAIDA", 55}});
    Titulo(nota, QStringLiteral("OUTRO-1"), 50, 10);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel, nota));
    EXPECT_EQ(NumerosImpressos(), QStringList({u"000055"_qs}));
    EXPECT_EQ(TituloDe(nota), u"OUTRO-1");
    EXPECT_EQ(Sequencia(1), 100);
    EXPECT_EQ(sessao->tela.NumeroAtual, 55);
}

// Nothing may be marked printed that was not printed.
TEST_F(Corrida, CancelInTheSetupDialogEndsTheRunUnnumberedAndUnmarked) {
    const double a = Nota(1), b = Nota(1);
    Titulo(a, QStringLiteral("A-1"), 50, 10);
    Seleciona({a, b});
    sessao->tela.NumeroAtual = 3;
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    EXPECT_EQ(Imprime(impressao_nota_saida_cumbrel, a), QString(u"Abort"_qs));
    EXPECT_EQ(printDialogs.setupsShown.size(), 1u);
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(Situacao(a), u"F");
    EXPECT_EQ(TituloDe(a), u"A-1");
    EXPECT_EQ(sessao->tela.NumeroAtual, 3);
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
}

TEST_F(Corrida, FailureMidRunDropsTheFailingInvoiceAndKeepsEarlierMarks) {
    const double a = Nota(1, {{"NOTA_SAIDA", 1}});
    const double b = Nota(1, {{"NOTA_SAIDA", 2}, {"VALOR_TOTAL", -5.0}});  // no amount in words for it
    const double c = Nota(1, {{"NOTA_SAIDA", 3}});
    Seleciona({a, b, c});
    EXPECT_TRUE(Imprime(impressao_nota_saida_cumbrel, a));
    EXPECT_EQ(Situacao(a), u"I");
    EXPECT_EQ(Situacao(b), u"F");
    EXPECT_EQ(Situacao(c), u"F");
    // The failing invoice's document was dropped, never printed with a number
    // its mark did not record, and the next run can open one.
    EXPECT_EQ(Documentos(), 1);
    EXPECT_EQ(At(16, 1), u"CLIENTE DE TESTE LTDA");
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
}

// Another session holds the number table: the first invoice of the run, a
// reprint, cannot read its state under the lock (the busy time-out), and its
// document never reaches paper.
TEST_F(Corrida, InvoiceFailingOnTheNumberTablesLockNeverReachesPaper) {
    const double reimpressa = Nota(1, {{"NOTA_SAIDA", 7}, {"SITUACAO", u"I"}});
    const double nova = Nota(1, {{"NOTA_SAIDA", 8}});
    QTemporaryDir pasta;
    const QString arquivo = CopiaEmArquivo(pasta);
    db::Connection estacaoA, estacaoB;
    for (db::Connection* c : {&estacaoA, &estacaoB}) Conecta(*c, arquivo);
    estacaoA.SetBusyTimeout(50);
    Sessao a(estacaoA);
    a.tela.Seleciona({reimpressa, nova});
    a.tela.NumeroInformado = a.tela.NumeroAtual = 500;
    estacaoB.StartTransaction();
    estacaoB.Execute(QStringLiteral("BEGIN LOCK TABLE TARVO_MAT.NOTA_SAIDA_SEQUENCIA IN EXCLUSIVE MODE; END;"));
    const auto erro = Imprime(impressao_nota_saida_cumbrel, reimpressa, &a);
    estacaoB.Rollback();
    ASSERT_TRUE(erro);
    EXPECT_NE(*erro, u"Abort");
    // A reprint too reads its invoice's state under the lock: nothing printed.
    EXPECT_EQ(a.saida->Count(), 0);
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
}

// No invoice may carry 0: a company without a row in the number table starts at 1,
// and the mark creates the row, so that the next run draws 2 and not 1 again.
TEST_F(Corrida, CompanyWithoutANumberRowDrawsOneAndTheMarkCreatesTheRow) {
    db.Insert(QStringLiteral("TARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", 3}, {"RAZAO_SOCIAL", u"CUMBREL ALIMENTOS 3"}});
    const double nota = Nota(3);
    Seleciona({nota});
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel, nota));
    EXPECT_EQ(sessao->tela.NumeroAtual, 1);
    EXPECT_EQ(Situacao(nota), u"I");
    EXPECT_EQ(Sequencia(3), 1);

    const double seguinte = Nota(3);
    Seleciona({seguinte});
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel, seguinte));
    EXPECT_EQ(Numero(seguinte).AsFloat(), 2);
    EXPECT_EQ(Sequencia(3), 2);
}

TEST_F(Corrida, ItemLimitStopsTheRunAfterClosingThePartialInvoice) {
    const double a = Nota(1, {{"NOTA_SAIDA", 1}, {"FRETE", 10.0}});
    const double b = Nota(1, {{"NOTA_SAIDA", 2}, {"FRETE", 10.0}});
    const double c = Nota(1, {{"NOTA_SAIDA", 3}});
    for (int i = 0; i < 19; ++i) Produto(a, 100 + i);  // 19 + the freight line: allowed
    for (int i = 0; i < 20; ++i) Produto(b, 200 + i);  // 20 + the freight line: one too many
    Seleciona({a, b, c});
    dialogs.ExpectMessage(U_Impressao_Nota_Saida::kMaisItens);
    EXPECT_EQ(Imprime(impressao_nota_saida_cumbrel, a), QString(u"Abort"_qs));
    EXPECT_EQ(Situacao(a), u"I");
    EXPECT_EQ(Situacao(b), u"F");
    EXPECT_EQ(Situacao(c), u"F");
    EXPECT_EQ(Documentos(), 2);
    EXPECT_EQ(At(52, 11), u"PRODUTO 219");  // the partial invoice holds its items
    // Nineteen counted lines leave out the blank line: the freight follows the items.
    EXPECT_TRUE(At(52, 11, 0).startsWith(u"VENDA SOB. CLAUSULA CIF.")) << At(52, 11, 0).toStdString();
}

TEST_F(Corrida, ScreenOnAPlantInvoiceHandsTheWholeSelectionToThePlant) {
    const double matriz = Nota(1);
    const double monsaro = Nota(4);
    const double calveno = Nota(5);
    Seleciona({matriz, monsaro});
    EXPECT_EQ(Imprime(impressao_nota_saida_cumbrel, monsaro), QString(u"Abort"_qs));
    ASSERT_EQ(Documentos(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(sessao->saida->SetupAt(i).lines, 96);
    EXPECT_EQ(At(3, 87), u"XX");
    EXPECT_EQ(Situacao(matriz), u"I");

    Seleciona({calveno});
    EXPECT_EQ(Imprime(impressao_nota_saida_cumbrel, calveno), QString(u"Abort"_qs));
    EXPECT_EQ(At(2, 85), u"XX");
}

// Two workstations print at once. While A composes its invoice under the number
// table's lock, B can neither draw nor mark a number: its mark waits and gives
// up. A's invoice prints and records the number it drew, its receivables carry
// it; a number the user gave that another invoice carries stops the run with
// nothing printed.
TEST_F(Corrida, TwoWorkstationsNeverMarkOneNumberTwice) {
    const double minha = Nota(1);
    const double outra = Nota(1);
    const double terceira = Nota(1);
    Titulo(minha, QStringLiteral("M-1"), 10, 10);
    QTemporaryDir pasta;
    const QString arquivo = CopiaEmArquivo(pasta);
    db::Connection estacaoA, estacaoB;
    for (db::Connection* c : {&estacaoA, &estacaoB}) Conecta(*c, arquivo);
    estacaoB.SetBusyTimeout(50);
    Sessao a(estacaoA), b(estacaoB);
    a.tela.Seleciona({minha});  // a session's key list is its own
    auto marcaEmB = [&](double nota, double numero) {
        db::Query& marca = b.tela.Q_Atualiza_NotaC();
        const std::pair<const char*, db::Value> valores[] = {{"nota", numero}, {"empresa", 1}, {"sequencial_pedido", nota},
                                                             {"sequencial_nota_saida", nota}, {"serie", u"2"},
                                                             {"especie", u"NF"}};
        for (const auto& [nome, valor] : valores) marca.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
        marca.ExecSQL();
    };
    // While A composes its invoice numbered 101, B tries to mark its own with 101.
    std::optional<QString> recusaB;
    a.tela.Q_Fatura().BeforeOpen = [&](db::DataSet&) {
        if (recusaB) return;
        try {
            marcaEmB(outra, 101);
            recusaB = QString();
        } catch (const std::exception& e) {
            recusaB = QString::fromUtf8(e.what());
        }
    };
    auto coluna = [&](const QString& sql, double chave) {
        db::Query q(a.tela.Q_Imprime_Nota().GetDatabase());
        q.SQL().Add(sql);
        q.ParamByName(QStringLiteral("s")).SetValue(chave);
        q.Open();
        return q.Fields(0).AsString();
    };
    auto situacao = [&](double nota) {
        return coluna(QStringLiteral("SELECT SITUACAO || '/' || NOTA_SAIDA FROM TARVO_MAT.NOTA_SAIDA "
                                     "WHERE SEQUENCIAL_NOTA_SAIDA = :s"), nota);
    };
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel, minha, &a));
    ASSERT_TRUE(recusaB);
    EXPECT_FALSE(recusaB->isEmpty()) << "B marked while A held the number table";
    EXPECT_EQ(situacao(minha), u"I/101");
    EXPECT_NE(situacao(outra), u"I/101");
    EXPECT_EQ(coluna(QStringLiteral("SELECT T.NUMERO_TITULO FROM TARVO_FIN.TITULO_RECEBER T, TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER R "
                            "WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_PEDIDO = :s"),
                     minha),
              u"101-1");
    ASSERT_EQ(a.saida->Count(), 1);
    EXPECT_TRUE(a.saida->Grid(0).join(u'\n').contains(u"000101"));
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());

    marcaEmB(outra, 102);
    a.tela.Seleciona({terceira});
    a.tela.NumeroInformado = a.tela.NumeroAtual = 102;
    const auto erro = Imprime(impressao_nota_saida_cumbrel, terceira, &a);
    ASSERT_TRUE(erro);
    EXPECT_TRUE(erro->contains(u"102")) << erro->toStdString();
    EXPECT_EQ(a.saida->Count(), 1);
    EXPECT_EQ(situacao(terceira), u"F/");
}

// The run read its selection; before it numbers the second invoice, another
// workstation prints that one as 101. Under the number table's lock the run reads
// the invoice again: it draws 102 for its first invoice and prints the second
// again under the number it was given, without marking or renumbering it.
TEST_F(Corrida, InvoicePrintedElsewhereSinceTheRunBeganIsPrintedAgainUnderItsNumber) {
    const double minha = Nota(1, {{"NOTA_SAIDA", 1}});
    const double tomada = Nota(1, {{"NOTA_SAIDA", 2}});
    Titulo(tomada, QStringLiteral("T-1"), 10, 10);
    QTemporaryDir pasta;
    const QString arquivo = CopiaEmArquivo(pasta);
    db::Connection estacaoA, estacaoB;
    for (db::Connection* c : {&estacaoA, &estacaoB}) Conecta(*c, arquivo);
    Sessao a(estacaoA), b(estacaoB);
    a.tela.Seleciona({minha, tomada});
    bool marcou = false;
    printDialogs.onSetup = [&](print::SetupChoices&) {
        if (marcou) return true;
        marcou = true;
        db::Query& marca = b.tela.Q_Atualiza_NotaC();
        const std::pair<const char*, db::Value> valores[] = {{"nota", 101}, {"empresa", 1}, {"sequencial_pedido", tomada},
                                                             {"sequencial_nota_saida", tomada}, {"serie", u"2"},
                                                             {"especie", u"NF"}};
        for (const auto& [nome, valor] : valores) marca.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
        marca.ExecSQL();
        return true;
    };
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel, minha, &a));
    ASSERT_TRUE(marcou);
    ASSERT_EQ(a.saida->Count(), 2);
    QStringList impressos;
    for (const auto& texto : a.saida->Texts())
        if (texto.line == 4 && texto.column == 98) impressos << texto.text;
    EXPECT_EQ(impressos, QStringList({u"000102"_qs, u"000101"_qs}));
    db::Connection leitura;
    Conecta(leitura, arquivo);
    auto valor = [&](const char* sql, double chave) {
        db::Params p;
        p.Add(QStringLiteral("s"), chave);
        db::NativeStatement st(leitura, QString::fromLatin1(sql));
        st.Bind(p);
        return st.Step() ? st.ColumnValue(0).AsString() : QString();
    };
    const char* marca = R"(SELECT SITUACAO || '/' || NOTA_SAIDA FROM "TARVO_MAT.NOTA_SAIDA" WHERE SEQUENCIAL_NOTA_SAIDA = :s)";
    EXPECT_EQ(valor(marca, minha), u"I/102");
    EXPECT_EQ(valor(marca, tomada), u"I/101");
    EXPECT_EQ(valor(R"(SELECT T.NUMERO_TITULO FROM "TARVO_FIN.TITULO_RECEBER" T, "TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER" R )"
                    R"(WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_NOTA_SAIDA = :s)",
                    tomada),
              u"101-1");
    EXPECT_EQ(valor(R"(SELECT SEQUENCIA_NOTA FROM "TARVO_MAT.NOTA_SAIDA_SEQUENCIA" WHERE CODIGO_EMPRESA = :s)", 1), u"102");
}

// A mark of a smaller number than the table holds (a number given by hand, or
// one recorded late) leaves the table at the greatest number: the next draw
// never lands on a number an invoice carries. Both marking statements of the
// screen, and the given number moving on past a reprint.
TEST_F(Corrida, TheNumberTableNeverGoesBack) {
    for (auto marca : {&hostabi::TF_Nota_Faturada::Q_Atualiza_NotaC, &hostabi::TF_Nota_Faturada::Q_Atualiza_Nota}) {
        const double nota = Nota(1);
        db::Query& q = (sessao->tela.*marca)();
        const std::pair<const char*, db::Value> valores[] = {{"nota", 42}, {"empresa", 1}, {"sequencial_pedido", nota},
                                                             {"sequencial_nota_saida", nota}, {"serie", u"2"},
                                                             {"especie", u"NF"}};
        for (const auto& [nome, valor] : valores)
            if (db::Param* p = q.Params().FindParam(QString::fromLatin1(nome))) p->SetValue(valor);
        q.ExecSQL();
        EXPECT_EQ(Numero(nota).AsFloat(), 42);
        EXPECT_EQ(Sequencia(1), 100);
    }

    const double a = Nota(1, {{"NOTA_SAIDA", 1}});
    const double impressa = Nota(1, {{"NOTA_SAIDA", 2}, {"SITUACAO", u"I"}});
    const double c = Nota(1, {{"NOTA_SAIDA", 3}});
    Seleciona({a, impressa, c});
    sessao->tela.NumeroInformado = sessao->tela.NumeroAtual = 7;
    ASSERT_FALSE(Imprime(impressao_nota_saida_cumbrel, a));
    EXPECT_EQ(NumerosImpressos(), QStringList({u"000007"_qs, u"000002"_qs, u"000008"_qs}));
    EXPECT_EQ(Numero(c).AsFloat(), 8);
    EXPECT_EQ(sessao->tela.NumeroAtual, 9);
    EXPECT_EQ(Sequencia(1), 100);
}

}  // namespace
