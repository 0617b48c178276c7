// The run every return layout shares, seen through the LorventoNorte layout: the
// key list and the one document, the print dialog, the rural property, numbering
// under controla_formulario, the printed mark, the number lock and two workstations.
#include <QTemporaryDir>

#include "DevolucaoFixture.h"
#include "U_Impressao_Nota_Devolucao.h"
#include "U_Impressao_Nota_Devolucao_LorventoNorte.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/NativeStatement.h"
#include "platform/db/Query.h"

namespace {

using devolucaofixture::DevolucaoFixture;
using devolucaofixture::Sessao;
using U_Impressao_Nota_Devolucao_LorventoNorte::impressao_nota_devolucao_lorventonorte;

// A form with only the reference block, tagged like the plant forms.
void ComReferencias(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd) {
    using namespace U_Impressao_Nota_Devolucao;
    static const Layout layout{
        .pagina = {66, 80, print::TamanhoLPP::Seis, print::FonteTamanho::S10cpp},
        .programa = QStringLiteral("PRG#7920"),
        .documento = Documento(),
        .compoe = [](Corrida& corrida) { corrida.ImprimeReferencias(10, 12, 5); },
    };
    Executa(tela, rd, layout);
}

class Corrida : public DevolucaoFixture {
protected:
    // The number printed at the top of each page of the last document.
    QStringList Numeros() const {
        QStringList numeros;
        for (int pagina = 1; pagina <= Paginas(); ++pagina) numeros << At(2, 145, pagina);
        return numeros;
    }
};

TEST_F(Corrida, EmptyKeyListOpensAndClosesTheDocumentWithoutAPage) {
    const double d = Devolucao(1);
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_lorventonorte));
    EXPECT_EQ(printDialogs.setupsShown.size(), 1u);  // the print dialog
    EXPECT_TRUE(sessao->saida->Texts().empty());
    EXPECT_EQ(Situacao(d), u"A");
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
}

TEST_F(Corrida, TwoReturnsPrintAsTwoPagesOfOneDocument) {
    const double a = Devolucao(1), b = Devolucao(1);
    Seleciona({a, b});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_lorventonorte));
    ASSERT_EQ(Documentos(), 1);
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(Numeros(), QStringList({u"5001"_qs, u"5003"_qs}));
    EXPECT_EQ(Situacao(a), u"I");
    EXPECT_EQ(Situacao(b), u"I");
}

TEST_F(Corrida, CancelledPrintDialogPrintsMarksAndShowsNothing) {
    const double d = Devolucao(1);
    Seleciona({d});
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    EXPECT_FALSE(Imprime(impressao_nota_devolucao_lorventonorte));
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(Situacao(d), u"A");
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
}

// The property's values are bound to the statement: a quote in them is text.
TEST_F(Corrida, RuralPropertyReplacesTheAddressOfEveryReturn) {
    db.Insert(QStringLiteral("TARVO_COOP.PROPRIEDADE_RURAL"),
              {{"ID_PROPRIEDADE_RURAL", 7}, {"ENDERECO", u"FAZENDA SANT'ANA') ENDERECO_CLIENTE, ('X"}, {"CIDADE", u"SORRISO"},
               {"CEP", u"78890000"}, {"UF", u"MT"}, {"INSCRICAO_PRODUTOR", u"PR-123"}});
    const double a = Devolucao(1), b = Devolucao(1);
    Seleciona({a, b});
    sessao->tela.PropriedadeRural = 7;
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_lorventonorte));
    for (int pagina : {1, 2}) {
        EXPECT_EQ(At(12, 2, pagina), u"FAZENDA SANT'ANA') ENDERECO_CLIENTE, ('X");
        EXPECT_EQ(At(12, 90, pagina), u"0");  // no district: "0"
        EXPECT_EQ(At(12, 123, pagina), u"78890000");
        EXPECT_EQ(At(14, 2, pagina), u"SORRISO");
        EXPECT_EQ(At(14, 110, pagina), u"PR-123");
        EXPECT_EQ(At(10, 2, pagina).mid(1, 3), u" - ");  // the client's name stays
        EXPECT_EQ(At(14, 64, pagina), u"6533330000");
    }

    sessao->tela.PropriedadeRural = 8;  // no such property: the client's address
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_lorventonorte));
    EXPECT_EQ(At(12, 2), u"RUA DAS FLORES 10");
    EXPECT_EQ(At(14, 110), u"131234567");
}

TEST_F(Corrida, ControlledFormsDrawTheCompanysNextNumbersInTurn) {
    ControlaFormulario(0);
    const double a = Devolucao(1), b = Devolucao(1);
    const double impressa = Devolucao(1, {{"SITUACAO", u"I"}, {"NOTA_ENTRADA", 77}});
    Seleciona({a, b, impressa});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_lorventonorte));
    EXPECT_EQ(Numeros(), QStringList({u"101"_qs, u"102"_qs, u"77"_qs}));
    EXPECT_EQ(At(61, 142, 2), u"102");
    EXPECT_EQ(NumeroMarcado(a).AsFloat(), 101);
    EXPECT_EQ(NumeroMarcado(b).AsFloat(), 102);
    EXPECT_TRUE(NumeroMarcado(impressa).IsNull());  // printed again, not marked
    EXPECT_EQ(Sequencia(1).AsFloat(), 102);
    EXPECT_FALSE(db.Connection().InTransaction());
}

TEST_F(Corrida, UncontrolledFormsPrintTheEntryNumbers) {
    for (const db::Value& controla : {db::Value(1), db::Value(), db::Value(2)}) {
        ControlaFormulario(controla);
        const double d = Devolucao(1);
        db.Exec(QStringLiteral(R"(DELETE FROM "TARVO.CLAUSULA_IN")"));
        Seleciona({d});
        ASSERT_FALSE(Imprime(impressao_nota_devolucao_lorventonorte));
        const QString entrada = QString::number(5000 + d - 1000);
        EXPECT_EQ(At(2, 145), entrada);
        EXPECT_EQ(NumeroMarcado(d).AsString(), entrada);
    }
}

// A company without a number row starts at 1, and its mark creates the row so
// the next return draws 2, not 1 again.
TEST_F(Corrida, CompanyWithoutNumberRowDrawsOneThenTwo) {
    ControlaFormulario(0);
    const double a = Devolucao(3), b = Devolucao(3);
    Seleciona({a, b});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_lorventonorte));
    EXPECT_EQ(Numeros(), QStringList({u"1"_qs, u"2"_qs}));
    EXPECT_EQ(Sequencia(3).AsFloat(), 2);
}

TEST_F(Corrida, ReprintWithAnOlderEntryNumberNeverMovesTheLastNumberBack) {
    const double d = Devolucao(1, {{"NOTA_ENTRADA", 42}});
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_lorventonorte));
    EXPECT_EQ(NumeroMarcado(d).AsFloat(), 42);
    EXPECT_EQ(Sequencia(1).AsFloat(), 100);
}

// An entry invoice in situation "C" draws a number but is not marked: its lock
// is given back rather than held until some later commit.
TEST_F(Corrida, UnmarkedReturnReleasesTheNumberLock) {
    ControlaFormulario(0);
    const double d = Devolucao(1, {{"SITUACAO", u"C"}});
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_lorventonorte));
    EXPECT_EQ(At(2, 145), u"101");
    EXPECT_EQ(Situacao(d), u"A");
    EXPECT_EQ(Sequencia(1).AsFloat(), 100);
    EXPECT_FALSE(db.Connection().InTransaction());
}

// The sequence says 100 but a printed return already carries 101: the return that
// draws it is neither marked nor put on the page, and the pages before it print.
TEST_F(Corrida, NumberTakenByAnotherPrintedReturnStopsTheRun) {
    ControlaFormulario(0);
    Devolucao(1, {}, {}, {{"SITUACAO", u"I"}, {"NUMERO_NOTA_ENTRADA", 101}});
    const double antes = Devolucao(1, {{"SITUACAO", u"I"}});
    const double d = Devolucao(1);
    Seleciona({antes, d});
    const auto erro = Imprime(impressao_nota_devolucao_lorventonorte);
    ASSERT_TRUE(erro);
    EXPECT_TRUE(erro->contains(u"101")) << erro->toStdString();
    EXPECT_EQ(Situacao(d), u"A");
    ASSERT_EQ(Documentos(), 1);
    EXPECT_EQ(Paginas(), 1);
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
    EXPECT_FALSE(db.Connection().InTransaction());
}

// Workstation B has drawn 101 and not yet marked it: A cannot draw until B's mark
// commits, and then draws 102.
TEST_F(Corrida, TwoWorkstationsNeverDrawTheSameNumber) {
    ControlaFormulario(0);
    const double minha = Devolucao(1);
    Seleciona({minha});
    QTemporaryDir pasta;
    db::Connection estacaoA, estacaoB;  // A's key list is its own
    TravaDeOutraEstacao(pasta, estacaoA, estacaoB, {minha});
    {
        Sessao a(estacaoA);
        const auto erro = Imprime(impressao_nota_devolucao_lorventonorte, &a);
        ASSERT_TRUE(erro);
        EXPECT_TRUE(erro->contains(u"busy")) << erro->toStdString();
    }
    EXPECT_FALSE(estacaoA.InTransaction());
    estacaoB.Execute(QStringLiteral("UPDATE TARVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 101 WHERE CODIGO_EMPRESA = 1"));
    estacaoB.Commit();

    Sessao a(estacaoA);
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_lorventonorte, &a));
    db::Query marcado(dataModule.Database1);
    dataModule.Database1.Attach(estacaoA);
    marcado.SQL().Add(QStringLiteral("SELECT NUMERO_NOTA_ENTRADA FROM TARVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = :d"));
    marcado.ParamByName(QStringLiteral("d")).SetValue(minha);
    marcado.Open();
    EXPECT_EQ(marcado.FieldByName(QStringLiteral("NUMERO_NOTA_ENTRADA")).AsFloat(), 102);
    marcado.Close();
    dataModule.Database1.Attach(db.Connection());
}

// Another session holds the number table: the reprinted return needs no mark and
// prints; the next one is composed, its mark waits out the busy time-out and
// fails, and its page never reaches paper with a number nobody recorded.
TEST_F(Corrida, ReturnWhoseMarkFailsAfterItsPageIsComposedNeverReachesPaper) {
    const double reimpressa = Devolucao(1, {{"SITUACAO", u"I"}});
    const double nova = Devolucao(1);
    QTemporaryDir pasta;
    db::Connection estacaoA, estacaoB;  // A's key list is its own
    TravaDeOutraEstacao(pasta, estacaoA, estacaoB, {reimpressa, nova});
    Sessao a(estacaoA);
    const auto erro = Imprime(impressao_nota_devolucao_lorventonorte, &a);
    estacaoB.Rollback();
    ASSERT_TRUE(erro);
    EXPECT_NE(*erro, u"Abort");
    ASSERT_EQ(a.saida->Count(), 1);
    const print::Document& documento = a.saida->DocumentAt(0);
    ASSERT_EQ(documento.Pages().size(), 1u);
    const auto numero = a.saida->At(1, 2, 145);
    ASSERT_TRUE(numero);
    EXPECT_EQ(numero->text, Coluna(QStringLiteral(R"(SELECT NOTA_ENTRADA FROM "TARVO_MAT.NOTA_ENTRADA" WHERE SEQUENCIAL_NOTA_ENTRADA = :chave)"),
                                   EntradaDe(reimpressa)).AsString());
    EXPECT_FALSE(print::TextPrinter::DocumentoAberto());
    db::NativeStatement situacao(estacaoA, QStringLiteral(R"(SELECT SITUACAO FROM "TARVO_VEN.DEVOLUCAO_CLIENTE" WHERE ID_DEVOLUCAO_CLIENTE = :d)"));
    db::Params d;
    d.Add(QStringLiteral("d"), nova);
    situacao.Bind(d);
    ASSERT_TRUE(situacao.Step());
    EXPECT_EQ(situacao.ColumnValue(0).AsString(), u"A");
}

TEST_F(Corrida, ReferenceBlockListsTheSoldInvoicesThatFit) {
    const double tres = Devolucao(1);
    const double segunda = OutraNotaSaida(tres);
    OutraNotaSaida(tres);
    const double nenhuma = Devolucao(1);
    db.Exec(QStringLiteral(R"(DELETE FROM "TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA" WHERE ID_DEVOLUCAO_CLIENTE = %1)").arg(nenhuma));
    Seleciona({tres, nenhuma});
    ASSERT_FALSE(Imprime(ComReferencias));
    EXPECT_EQ(At(10, 5, 1), u"ENTRADA DEVOLUCAO REFERENTE A:");
    EXPECT_EQ(At(11, 5, 1), u"NOTA FISCAL Nro. 2 EMITIDA EM: 20/11/2026");
    EXPECT_EQ(At(12, 5, 1), QStringLiteral("NOTA FISCAL Nro. %1 EMITIDA EM: 20/11/2026").arg(segunda - 1000));
    EXPECT_EQ(At(13, 5, 1), QString());
    EXPECT_EQ(At(10, 5, 2), QString());
    EXPECT_EQ(Situacao(tres), u"I");
}

TEST_F(Corrida, CompanyLookUpOfTheScreensCurrentReturn) {
    const double d = Devolucao(2);
    const double sem = Devolucao(1);
    db.Exec(QStringLiteral(R"(UPDATE "TARVO_MAT.NOTA_SAIDA" SET CODIGO_EMPRESA = 2 WHERE CODIGO_CLIENTE = %1)").arg(d));
    db.Exec(QStringLiteral(R"(DELETE FROM "TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA" WHERE ID_DEVOLUCAO_CLIENTE = %1)").arg(sem));
    hostabi::TF_Devolucao_Nota_Saida& tela = sessao->tela;
    ASSERT_TRUE(sessao->tela.PosicionaEm(d));
    EXPECT_EQ(U_Impressao_Nota_Devolucao::EmpresaDaDevolucao(tela, false), 2);
    ASSERT_TRUE(sessao->tela.PosicionaEm(sem));
    EXPECT_EQ(U_Impressao_Nota_Devolucao::EmpresaDaDevolucao(tela, false, QStringLiteral("PRG #7956")), 0);

    // The screen stands on no return: the error goes on, or is the warning.
    EXPECT_FALSE(sessao->tela.PosicionaEm(99));
    EXPECT_THROW(U_Impressao_Nota_Devolucao::EmpresaDaDevolucao(tela, false), db::DatabaseError);
    dialogs.ExpectMessage(U_Impressao_Nota_Devolucao::kNaoEncontrada);
    EXPECT_EQ(U_Impressao_Nota_Devolucao::EmpresaDaDevolucao(tela, true, QStringLiteral("PRG #7956")), 0);
}

TEST(ComTag, GoesAfterTheFirstWordKeepingTheLine) {
    using U_Impressao_Nota_Devolucao::ComTag;
    EXPECT_EQ(ComTag(u" SELECT codigo_empresa"_qs, u"PRG #7956"_qs), u" SELECT /*PRG #7956*/ codigo_empresa");
    EXPECT_EQ(ComTag(u" BEGIN  "_qs, u"PRG#7920"_qs), u" BEGIN /*PRG#7920*/  ");
    EXPECT_EQ(ComTag(u" BEGIN  "_qs, QString()), u" BEGIN  ");
}

}  // namespace
