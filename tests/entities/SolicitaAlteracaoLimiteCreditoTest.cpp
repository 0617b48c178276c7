// The credit-limit change request of a client: a new pending request of the
// origin given, the client's document captions and mask by person type, the
// client's credit situation (its network column only for a branch, no category
// tolerance, the balance left), closing with and without saving, a key that
// cannot be drawn; and the credit simulator's conversions.
#include "entities/U_Simulador_Credito.h"
#include "entities/U_Solicita_Alteracao_Limite_Credito.h"
#include "entities/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"
#include "framework/U_DataModule_Library.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/CurrEdit.h"
#include "platform/ui/FormDriver.h"
#include "tests/framework/LibraryFixture.h"

namespace {

using U_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito;
using U_Solicita_Alteracao_Limite_Credito_Detalhe::TF_Solicita_Alteracao_Limite_Credito_Detalhe;

// Expected amounts pass through the platform's own formatter with this mask, so the comparisons do
// not spell out separators.
QString Moeda(double v) { return ui::FormatNumber(v, QStringLiteral("#,###,###,##0.00")); }

// Prepares three clients, one for each person type, with bills and orders for client 60 alone.
// Each amount that must count has a neighbour that must not, so a missing filter changes a total.
class LimiteCredito : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        SetCompany(1);
        fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}, {"RAMO_ATIVIDADE", u"COM"}});
        // The code and the sequential number differ on purpose of the check: clients refer to the
        // situation by 10, and a join on the code 1 would find no description.
        fx.Insert("TARVO_FIN.SITUACAO_CLIENTE",
                  {{"CODIGO_SITUACAO", 1}, {"SEQUENCIAL_SITUACAO_CLIENTE", 10}, {"DESCRICAO", u"LIBERADO"}});
        Cliente(60, "J", "11222333000181", {}, 2000, 10000);
        // A branch: its head office document is the CNPJ of client 60, whose order limit of 2000
        // it should show beside its own 500.
        Cliente(61, "F", "12345678909", QStringLiteral("11222333000181"), 500, 0);
        Cliente(62, "E", "X123", {}, 0, 0);
        // A category with a tolerance exists, so the zero expected on the form does not come from
        // an empty table.
        fx.Insert("TARVO_VEN.CATEGORIA_PEDIDO", {{"SEQUENCIAL_CATEGORIA_PEDIDO", 1}, {"TOLERANCIA", 10}});
        // Open debt is the value less the rebate: 1500.25 - 0.25 = 1500.
        fx.Insert("TARVO_FIN.TITULO_RECEBER", {{"SEQUENCIAL_TITULO_RECEBER", 1}, {"CODIGO_CLIENTE", 60},
                                               {"VALOR", 1500.25}, {"ABATIMENTO", 0.25}});
        // Has a settlement date, so its 900 must stay out of the debt.
        fx.Insert("TARVO_FIN.TITULO_RECEBER", {{"SEQUENCIAL_TITULO_RECEBER", 2}, {"CODIGO_CLIENTE", 60},
                                               {"VALOR", 900}, {"DATA_BAIXA", QDateTime(QDate(2024, 3, 1), QTime())}});
        // Orders 1 and 3 count as pending, the latter with a null situation, which a plain
        // "different from F" comparison in SQL would lose. Order 2 is invoiced, and its 5000 would
        // be plain to see in the total.
        Pedido(1, QStringLiteral("A"), 3, 100.505);
        Pedido(2, QStringLiteral("F"), 1, 5000);
        Pedido(3, {}, 1, 99.99);
    }
    void Cliente(int codigo, const char* tipo, const char* cgc, const db::Value& matriz, double limitePedido,
                 double limite) {
        fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", codigo}, {"RAZAO_SOCIAL", u"MERCADO"},
                                        {"NOME_FANTAZIA", u"BOA VISTA"}, {"TIPO_PESSOA", QString::fromLatin1(tipo)},
                                        {"CGC", QString::fromLatin1(cgc)}, {"CGC_MATRIZ", matriz},
                                        {"LIMITE_PEDIDO", limitePedido}, {"LIMITE_CREDITO", limite},
                                        {"SEQUENCIAL_SITUACAO_CLIENTE", 10}});
    }
    // Gives each order one item and uses the same number for the order, its item and its visible
    // number. The orders all belong to client 60.
    void Pedido(int id, const db::Value& situacao, double quantidade, double unitario) {
        fx.Insert("TARVO_VEN.PEDIDO",
                  {{"SEQUENCIAL_PEDIDO", id}, {"CODIGO_EMPRESA", 1}, {"NUMERO_PEDIDO", id}, {"CODIGO_CLIENTE", 60},
                   {"SITUACAO", situacao}});
        fx.Insert("TARVO_VEN.ITEM_PEDIDO", {{"SEQUENCIAL_ITEM_PEDIDO", id}, {"SEQUENCIAL_PEDIDO", id},
                                            {"SEQUENCIAL_PRODUTO", 1}, {"QUANTIDADE", quantidade},
                                            {"VALOR_UNITARIO", unitario}});
    }
    // The request form of client `codigo`, driven by `script`.
    void Solicita(double codigo, const std::function<void(TF_Solicita_Alteracao_Limite_Credito_Detalhe&)>& script) {
        // The detail form is reached through the list form, which is created here without being
        // shown and must be freed on each way out.
        auto* lista = new TF_Solicita_Alteracao_Limite_Credito(nullptr);
        // Registered before the call below, because that call opens the modal form and the script
        // runs while it is open.
        dialogs.ExpectModal(QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe"), [&](ui::Form& f) {
            script(static_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe&>(f));
        });
        try {
            lista->Detalhe->DadosCliente(QStringLiteral("ES"), codigo);
        } catch (...) {
            // Frees the list before passing the exception on, so a failing script neither leaks
            // the form nor hides its error.
            lista->Free();
            throw;
        }
        lista->Free();
    }
    static QString Texto(ui::Form& f, const char* nome) {
        return ui::FormDriver(f).Get<ui::Label>(QString::fromLatin1(nome)).text();
    }
    // Leaves without saving a request nothing was typed into.
    static void Sai(TF_Solicita_Alteracao_Limite_Credito_Detalhe& f) {
        // Cancels the pending insert first, so the form is left with no record being edited.
        f.MainTable->Cancel();
        ui::FormDriver(f).Click(QStringLiteral("B_Sair"));
    }
};

TEST_F(LimiteCredito, ANewRequestShowsTheClientAndItsCreditSituation) {
    struct Caso {
        int cliente;
        const char* documento;
        const char* nome;
        const char* mascara;
        bool rede;
        double limitePedido, limite, debito, pendentes;
    };
    const Caso casos[] = {
        // 3 x 100,505 = 301,52 (rounded per item) + 99,99 open; the invoiced order and the settled bill left out.
        {60, "CNPJ ", "Razão Social ", ">aa.aaa.aaa/aaaa-99;0;_", false, 2000, 10000, 1500, 401.51},
        {61, "CPF ", "Nome ", "999.999.999-99;0;_", true, 500, 0, 0, 0},
        {62, "CNPJ ", "Razão Social ", "", false, 0, 0, 0, 0},
    };
    // For client 60 the balance is 10000 - 1500 - 401.51 = 8098.49. Client 61 has an order limit
    // of 500 but a credit limit of 0, and its balance of 0 shows that the order limit plays no
    // part in it.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cliente);
        Solicita(c.cliente, [&](TF_Solicita_Alteracao_Limite_Credito_Detalhe& f) {
            EXPECT_EQ(f.DBE_LimiteSolicitado->Text(), ui::FormatNumber(0, "###,###,##0.00"));
            EXPECT_EQ(Texto(f, "DBT_Situacao"), "Pendente");
            EXPECT_EQ(f.DBT_Situacao->palette().color(QPalette::WindowText), QColor(Qt::red));
            EXPECT_EQ(Texto(f, "DBT_Origem"), QStringLiteral("Entidade Solicitação"));
            EXPECT_EQ(Texto(f, "DBT_RazaoSocial"), "MERCADO");
            EXPECT_EQ(f.LBL_CNPJ->text(), QString::fromUtf8(c.documento));
            EXPECT_EQ(f.LBL_RazaoSocial->text(), QString::fromUtf8(c.nome));
            // The mask sits on the dataset's field and follows the person type: letters and digits
            // for J, digits for F, and none for E, whose document has no fixed shape.
            EXPECT_EQ(f.MainTable->FieldByName(QStringLiteral("CGC")).EditMask(), QString::fromLatin1(c.mascara));
            // The client was chosen by the caller, so its code, the search and the button for a
            // new record are all locked.
            EXPECT_FALSE(f.DBE_Codigo->Enabled());
            EXPECT_FALSE(f.B_ProcuraCliente->Enabled());
            EXPECT_FALSE(f.B_Novo->Enabled());
            // Asks whether the label would show if the form did, so the answer does not depend on
            // the window being on screen.
            EXPECT_EQ(f.LBL_Rede->isVisibleTo(&f), c.rede);
            EXPECT_EQ(f.DBT_LimitePedidoRede->isVisibleTo(&f), c.rede);
            if (c.rede) {
                EXPECT_EQ(Texto(f, "DBT_LimitePedidoRede"), Moeda(2000)) << "the head office's order limit";
            }
            EXPECT_EQ(Texto(f, "DBT_LimitePedido"), Moeda(c.limitePedido));
            EXPECT_EQ(Texto(f, "DBT_LimiteCredito"), Moeda(c.limite));
            EXPECT_EQ(Texto(f, "DBT_Tolerancia"), Moeda(0)) << "no order category is bound";
            EXPECT_EQ(Texto(f, "DBT_Debito"), Moeda(c.debito));
            EXPECT_EQ(Texto(f, "DBT_PedidosPendentes"), Moeda(c.pendentes));
            EXPECT_EQ(Texto(f, "DBT_Saldo"), Moeda(c.limite - c.debito - c.pendentes));
            EXPECT_EQ(Texto(f, "DBT_DescricaoSituacao"), "LIBERADO");
            Sai(f);
        });
    }
    // Three requests were opened and left, and none may leave a row behind.
    EXPECT_EQ(fx.Count("TARVO_FIN.LIMITE_SOLICITACAO"), 0);
}

TEST_F(LimiteCredito, LeavingAfterTypingAsksAndNoDiscardsTheRequest) {
    Solicita(60, [this](TF_Solicita_Alteracao_Limite_Credito_Detalhe& f) {
        f.MainTable->FieldByName(QStringLiteral("VALOR_SOLICITADO")).SetAsFloat(25000);
        // The question appears during the click, so its answer has to be registered beforehand.
        // Unlike the plain exit helper, nothing is cancelled here: the changed record is what
        // makes the form ask.
        dialogs.ExpectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?")).Answer(ui::mrNo);
        ui::FormDriver(f).Click(QStringLiteral("B_Sair"));
    });
    EXPECT_EQ(fx.Count("TARVO_FIN.LIMITE_SOLICITACAO"), 0);
}

TEST_F(LimiteCredito, SavingFilesAPendingRequestOfTheOriginGiven) {
    Solicita(60, [](TF_Solicita_Alteracao_Limite_Credito_Detalhe& f) {
        // Only the amount and the reason are typed; the client, situation, origin, user and date
        // in the saved row come from the form.
        f.MainTable->FieldByName(QStringLiteral("VALOR_SOLICITADO")).SetAsFloat(25000);
        f.MainTable->FieldByName(QStringLiteral("MOTIVO")).SetAsString(QStringLiteral("SAFRA"));
        ui::FormDriver(f).Click(QStringLiteral("B_Grava"));
    });
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    // Joins the columns into one text, so a single comparison covers the whole row, including the
    // values nobody typed.
    q.SQL().SetText(QStringLiteral(
        "SELECT CODIGO_CLIENTE || '|' || VALOR_SOLICITADO || '|' || MOTIVO || '|' || SITUACAO || '|' || ORIGEM || '|' "
        "|| USUARIO || '|' || TO_CHAR(DATA, 'DD/MM/YYYY HH24:MI') FROM TARVO_FIN.LIMITE_SOLICITACAO"));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    // P is the pending situation and ES the origin passed in when the form was opened; the date is
    // the fixed moment of the tests.
    EXPECT_EQ(q.Fields(0).AsString(), "60|25000|SAFRA|P|ES|DEMO|15/03/2024 10:30");
}

TEST_F(LimiteCredito, AMissingSequenceStopsTheRequestWithoutARow) {
    // Removes the sequence from the table that stands for the database's sequences, so drawing the
    // request's key fails.
    fx.Exec("DELETE FROM \"SYS.ORA_SEQUENCES\" WHERE SEQUENCE_NAME = 'TARVO_FIN.SQ_LIMITE_SOLICITACAO'");
    auto* lista = new TF_Solicita_Alteracao_Limite_Credito(nullptr);
    QString erro;
    // Calls the detail form directly and registers no modal form, because the error must come
    // before one opens.
    try {
        lista->Detalhe->DadosCliente(QStringLiteral("ES"), 60);
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(erro, QStringLiteral("Sequence TARVO_FIN.SQ_LIMITE_SOLICITACAO não existe!"));
    // The list's dataset must not be left in an unfinished insert, and this has to be read before
    // the form is freed.
    EXPECT_NE(lista->MainTable->State(), db::DataSetState::Insert);
    lista->Free();
    EXPECT_EQ(fx.Count("TARVO_FIN.LIMITE_SOLICITACAO"), 0);
}

// Gives one index two prices, 100 from 1 January and 128.5 from 1 March, and three crops: a
// complete one, one without a yield and one without an index.
class SimuladorCredito : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        fx.Insert("TARVO_FIN.INDICE", {{"CODIGO_INDICE", 9}, {"DESCRICAO", u"SACA"}});
        fx.Insert("TARVO_FIN.INDICE_VALOR",
                  {{"CODIGO_INDICE", 9}, {"DATA", QDateTime(QDate(2024, 1, 1), QTime())}, {"VALOR", 100}});
        fx.Insert("TARVO_FIN.INDICE_VALOR",
                  {{"CODIGO_INDICE", 9}, {"DATA", QDateTime(QDate(2024, 3, 1), QTime())}, {"VALOR", 128.5}});
        Cultura(1, "SOJA", "SC", 58, 60, 9);
        Cultura(2, "PASTO", "HA", 0, 60, 9);
        Cultura(3, "CAFE", "SC", 30, 60, {});
    }
    void Cultura(int id, const char* codigo, const char* unidade, double produtividade, double fator,
                 const db::Value& indice) {
        fx.Insert("TARVO_AGR.CULTURA", {{"ID_CULTURA", id}, {"CODIGO_CULTURA", QString::fromLatin1(codigo)},
                                        {"DESCRICAO", QString::fromLatin1(codigo)},
                                        {"CODIGO_UNIDADE_MEDIDA", QString::fromLatin1(unidade)},
                                        {"MEDIA_PRODUTIVIDADE_HA", produtividade}, {"FATOR_CONVERSAO_KG", fator},
                                        {"CODIGO_INDICE", indice}});
    }
};

TEST_F(SimuladorCredito, TurnsTheAmountIntoTheCropsQuantityAreaAndWeight) {
    struct Caso {
        const char* cultura;
        QDate base;
        double quantidade;  // the conversion's, shown without decimals
        const char* unidade;
        double hectares;
        double quilos;
    };
    // At 128.5 a sack, 100000 buys 778.21 sacks; divided by 58 a hectare that is 13.42, shown as
    // 13, and times 60 kg it is about 46692.6 kg. On 1 February the price is still 100, giving
    // 1000 sacks, 17.24 hectares cut to 17, and 60000 kg. The crop without a price keeps its unit;
    // the unknown one shows none.
    const Caso casos[] = {
        {"SOJA", QDate(2024, 3, 15), 100000 / 128.5, "SC", 13, 100000 / 128.5 * 60},
        {"SOJA", QDate(2024, 2, 1), 1000, "SC", 17, 60000},  // the price in force at the base date
        {"PASTO", QDate(2024, 3, 15), 100000 / 128.5, "HA", 0, 100000 / 128.5 * 60},  // no yield: no hectares
        {"CAFE", QDate(2024, 3, 15), 0, "SC", 0, 0},        // a crop without a price
        {"NADA", QDate(2024, 3, 15), 0, "", 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cultura);
        U_Simulador_Credito::TF_Simulador_Credito s(nullptr);
        s.valor = 100000;
        // The handler is called directly, with no window shown. The amount has to be set before
        // it, and the base date is replaced after it because it fills in the server's date.
        s.FormShow(&s);
        EXPECT_EQ(s.edDataBase->Date(), QDate(2024, 3, 15)) << "the server's date";
        s.edDataBase->SetDate(c.base);
        s.edCultura->SetText(QString::fromLatin1(c.cultura));
        // No focus moves in the test, so the exit handler is called by hand, after both the date
        // and the crop it calculates with are in place.
        s.edCulturaExit(s.edCultura);
        EXPECT_NEAR(s.edQuantidade->Value(), c.quantidade, 1e-6);
        // The field shows a rounded quantity but keeps the exact one: 778.21 reads as 778, and the
        // weight is worked out from the full value.
        EXPECT_EQ(s.edQuantidade->Text(), ui::FormatNumber(c.quantidade, QStringLiteral("0")));
        EXPECT_EQ(s.lbUnidade->text(), QString::fromLatin1(c.unidade));
        EXPECT_DOUBLE_EQ(s.edQuantidadeHA->Value(), c.hectares);
        EXPECT_NEAR(s.edQuantidadeKG->Value(), c.quilos, 1e-6);
    }
    // A fresh form with a quantity typed by hand and no amount or date. The crop's own exit
    // handler is not run, so leaving the quantity has to find the yield and factor from the crop's
    // code.
    U_Simulador_Credito::TF_Simulador_Credito s(nullptr);
    s.edCultura->SetText(QStringLiteral("SOJA"));
    s.edQuantidade->SetValue(1234.5);
    s.edQuantidadeExit(s.edQuantidade);
    EXPECT_EQ(s.edQuantidadeHA->Value(), 21) << "1234,5 / 58 = 21,28";
    // The expected weight is 1234.5 x 60 = 74070, spelled out with the current separators so the
    // check does not depend on the locale.
    const auto& fs = text::FormatSettings::Current();
    EXPECT_EQ(s.edQuantidadeKG->Text(), QStringLiteral("74") + fs.ThousandSeparator + QStringLiteral("070") + fs.DecimalSeparator + QStringLiteral("000"))
        << "three decimals with thousands separators";
}

TEST_F(SimuladorCredito, OkHandsTheAmountBackAndCancelLeavesIt) {
    // The same 750 is typed in both rounds, so the button alone decides whether the starting 500
    // is replaced.
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        auto* s = new U_Simulador_Credito::TF_Simulador_Credito(nullptr);
        s->valor = 500;
        dialogs.ExpectModal(QStringLiteral("F_Simulador_Credito"), [ok](ui::Form& f) {
            ui::FormDriver d(f);
            d.Get<ui::CurrencyEdit>(QStringLiteral("edValor")).SetValue(750);
            d.Click(ok ? QStringLiteral("B_OK") : QStringLiteral("B_Cancela"));
        });
        s->ShowModal();
        // The amount is read after the modal form has closed and before the object is freed.
        EXPECT_DOUBLE_EQ(s->valor, ok ? 750 : 500);
        s->Free();
    }
}

}  // namespace
