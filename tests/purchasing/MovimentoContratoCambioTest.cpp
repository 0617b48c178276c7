// The exchange-contract movements list: the defaults of a new movement, the save
// checks in their order, the balance check that a liquidation-date entry switches
// off, the outgoing invoice of a save, the delete check, the invoice restriction
// with its keys bound, and the list of a company or of every company.
#include <QDir>

#include "tests/purchasing/MovimentoContratoCambioFixture.h"

namespace {

using namespace movimento_contrato_teste;
using Linha = std::function<void(db::Query&)>;

void Poe(db::Query& m, const char* campo, const db::Value& valor) { m.FieldByName(QString::fromLatin1(campo)).SetValue(valor); }

// A new movement of the invoice: contract 1 and a value that both balances allow.
void MovimentoValido(db::Query& m) {
    Poe(m, "ID_CONTRATO_CAMBIO", 1);
    Poe(m, "VALOR", 100);
}

TEST_F(MovimentoContratoCambio, ANewMovementOfTheInvoiceStartsWithItsDefaults) {
    NoRegistro({}, [&](TF_MovimentoContratoCambioDetalhe&, db::Query& m) {
        EXPECT_GE(m.FieldByName("ID_MOVIMENTO_CONTRATO_CAMBIO").AsFloat(), 1);
        EXPECT_EQ(m.FieldByName("CODIGO_EMPRESA").AsInteger(), 27);
        EXPECT_EQ(m.FieldByName("DATA_MOVIMENTO").AsDateTime(), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
        EXPECT_EQ(m.FieldByName("ID_INVOICE").AsInteger(), 100);
        EXPECT_EQ(m.FieldByName("NUMERO_INVOICE").AsString(), "INV-100");
        EXPECT_EQ(m.FieldByName("ADIANTAMENTO").AsInteger(), 0);
        EXPECT_EQ(m.FieldByName("VALOR").AsFloat(), 0);
    });
}

// Each refused save of a new movement: the first failing check's message, the row
// still in insert, nothing written.
TEST_F(MovimentoContratoCambio, SaveChecksRefuseANewMovementInTheirOrder) {
    struct Caso {
        const char* nome;
        Linha linha;
        QString mensagem;
    };
    const Caso casos[] = {
        {"no contract", [](db::Query& m) { Poe(m, "VALOR", 10); },
         "Não Informado um Contrato de Câmbio, por favor verifique!"},
        {"contract of another company", [](db::Query& m) { Poe(m, "ID_CONTRATO_CAMBIO", 2); Poe(m, "VALOR", 10); },
         "Este Contrato de Câmbio não pertence à empresa selecionada! "},
        {"no company chosen in the list", [](db::Query& m) { MovimentoValido(m); Poe(m, "CODIGO_EMPRESA", {}); },
         "Este Contrato de Câmbio não pertence à empresa selecionada! "},
        {"liquidated before the link",
         [](db::Query& m) { MovimentoValido(m); Poe(m, "DATA_LIQUIDACAO", db::Value::FromDays(Dia(2024, 3, 14))); },
         "Operação não permitida!  A Data Liquidação deverá ser maior ou igual a Data de Movimento. Por favor verifique!"},
        {"liquidated without outgoing invoice",
         [](db::Query& m) { MovimentoValido(m); Poe(m, "DATA_LIQUIDACAO", db::Value::FromDays(Dia(2024, 3, 15))); },
         "Operação não permitida!  Para a Liquidação precisa ser Informado o Número da Nota Fiscal. Por favor verifique!"},
        {"no link date", [](db::Query& m) { MovimentoValido(m); Poe(m, "DATA_MOVIMENTO", {}); },
         "Operação não permitida!  A Data Vinculação tem que ser preenchida. Por favor verifique!"},
        {"one cent above the contract's balance", [](db::Query& m) { Poe(m, "ID_CONTRATO_CAMBIO", 1); Poe(m, "VALOR", 500.01); },
         "O  valor vinculado (500,01)ultrapassa o Saldo disponível do Contrato (500)."},
        {"no value", [](db::Query& m) { Poe(m, "ID_CONTRATO_CAMBIO", 1); }, "Informe o Valor Maior que 0."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const int antes = Movimentos();
        NoRegistro({}, [&](TF_MovimentoContratoCambioDetalhe& f, db::Query& m) {
            c.linha(m);
            dialogs.ExpectMessage(c.mensagem);
            EXPECT_FALSE(Grava(f));
            EXPECT_EQ(m.State(), db::DataSetState::Insert);
            EXPECT_EQ(dialogs.Shown().back().type, ui::MsgDlgType::Error);
        });
        EXPECT_EQ(Movimentos(), antes);
    }
}

TEST_F(MovimentoContratoCambio, AValueEqualToTheContractsBalanceIsSaved) {
    double id = 0;
    NoRegistro({}, [&](TF_MovimentoContratoCambioDetalhe& f, db::Query& m) {
        Poe(m, "ID_CONTRATO_CAMBIO", 1);
        Poe(m, "VALOR", 500);
        id = m.FieldByName("ID_MOVIMENTO_CONTRATO_CAMBIO").AsFloat();
        EXPECT_TRUE(Grava(f));
    });
    EXPECT_EQ(Gravado("VALOR", int(id)).AsFloat(), 500);
    EXPECT_EQ(Gravado("CODIGO_EMPRESA", int(id)).AsInteger(), 27);
    EXPECT_EQ(Gravado("ID_INVOICE", int(id)).AsInteger(), 100);
}

// An open movement is held to the balances again on every save, until the
// liquidation-date editor got the focus; a liquidated one is not.
TEST_F(MovimentoContratoCambio, BalancesAreCheckedAgainOnlyWhileTheMovementWasOpenAndItsLiquidationDateUntouched) {
    // Contract 1 has 800 free for movement 50 (its own 300 included).
    NoRegistro(50, [&](TF_MovimentoContratoCambioDetalhe& f, db::Query& m) {
        Poe(m, "VALOR", 800.01);
        dialogs.ExpectMessage();
        EXPECT_FALSE(Grava(f));
        EXPECT_TRUE(dialogs.Messages().back().startsWith("O  valor vinculado ("));
        ui::FormDriver(f).Focus("cxDBDateEdit2");
        ui::FormDriver(f).Focus("DBEdit3");
        EXPECT_EQ(f.oldDataLiquidacao, U_MovimentoContratoCambioDetalhe::kDataNula);
        EXPECT_TRUE(Grava(f));
    });
    EXPECT_DOUBLE_EQ(Gravado("VALOR", 50).AsFloat(), 800.01);

    NoRegistro(51, [&](TF_MovimentoContratoCambioDetalhe& f, db::Query& m) {
        Poe(m, "VALOR", 5000);
        EXPECT_TRUE(Grava(f));
    });
    EXPECT_EQ(Gravado("VALOR", 51).AsFloat(), 5000);
}

// The number must be one of the invoice's outgoing invoices (the re-billed
// order's count): its key is stored. A wrong number is dropped with a warning from an
// open movement and refuses the save of a liquidated one, which keeps its own.
TEST_F(MovimentoContratoCambio, TheOutgoingInvoiceOfASaveMustBelongToTheInvoice) {
    NoRegistro(50, [&](TF_MovimentoContratoCambioDetalhe& f, db::Query& m) {
        Poe(m, "NOTA_SAIDA", 5002);
        EXPECT_TRUE(Grava(f));
    });
    EXPECT_EQ(Gravado("SEQUENCIAL_NOTA_SAIDA", 50).AsInteger(), 901);

    NoRegistro(50, [&](TF_MovimentoContratoCambioDetalhe& f, db::Query& m) {
        Poe(m, "NOTA_SAIDA", 7777);
        dialogs.ExpectMessage("Nota Fiscal não localizada. Por favor verifique.");
        EXPECT_TRUE(Grava(f));
        EXPECT_EQ(dialogs.Shown().back().type, ui::MsgDlgType::Warning);
    });
    EXPECT_TRUE(Gravado("SEQUENCIAL_NOTA_SAIDA", 50).IsNull());

    NoRegistro(51, [&](TF_MovimentoContratoCambioDetalhe& f, db::Query& m) {
        Poe(m, "NOTA_SAIDA", 7777);
        dialogs.ExpectMessage("Nota Fiscal não localizada. Por favor verifique.");
        EXPECT_FALSE(Grava(f));
        EXPECT_EQ(m.FieldByName("NOTA_SAIDA").AsInteger(), 7777);
    });
    EXPECT_EQ(Gravado("SEQUENCIAL_NOTA_SAIDA", 51).AsInteger(), 900);
}

TEST_F(MovimentoContratoCambio, ALiquidatedMovementIsNotDeletedAnOpenOneIs) {
    ModoInvoice(51, [&](TF_MovimentoContratoCambio& lista) {
        dialogs.ExpectMessage().Answer(ui::mrYes);
        dialogs.ExpectMessage("Operação não permitida! O Movimento de Contratos de Câmbio já foi liquidado.");
        EXPECT_THROW(lista.B_ExcluiClick(nullptr), Abort);
        EXPECT_FALSE(lista.MainTable->UpdatesPending());
    });
    EXPECT_FALSE(Gravado("VALOR", 51).IsNull());
    ModoInvoice(50, [&](TF_MovimentoContratoCambio& lista) {
        dialogs.ExpectMessage().Answer(ui::mrYes);
        lista.B_ExcluiClick(nullptr);
    });
    EXPECT_TRUE(Gravado("VALOR", 50).IsNull());
}

// The invoice screen appends its restriction after the wrapped statement: the keys
// are parameters, and a key that is not a number cannot reach the statement.
TEST_F(MovimentoContratoCambio, TheInvoiceRestrictionBindsItsKeys) {
    ModoInvoice(51, [&](TF_MovimentoContratoCambio& lista) {
        const QStringList sql = lista.MainTable->SQL().ToStringList();
        EXPECT_EQ(sql.at(sql.size() - 2), "WHERE ID_INVOICE = :ID_INVOICE");
        EXPECT_EQ(sql.last(), "AND ID_MOVIMENTO_CONTRATO_CAMBIO = :ID_MOVIMENTO_CONTRATO_CAMBIO");
        ASSERT_EQ(lista.MainTable->RecordCount(), 1);
        EXPECT_EQ(lista.MainTable->FieldByName("ID_MOVIMENTO_CONTRATO_CAMBIO").AsInteger(), 51);
        EXPECT_EQ(lista.MainTable->FieldByName("NUMERO_CONTRATO").AsString(), "Pronto - 001");
        EXPECT_EQ(lista.MainTable->FieldByName("DESC_NOTA_SAIDA").AsString(), "NF: 5001 Serie: 1 Valor: US$ 2.000,");
    });
    ModoInvoice({}, [&](TF_MovimentoContratoCambio& lista) {
        // Company 27's movements of the invoice: company 28's is left out.
        EXPECT_EQ(lista.MainTable->RecordCount(), 2);
    });
}

// Shown as a screen: the session's company over the last 30 days; company 0 in the
// parameters lists every company.
TEST_F(MovimentoContratoCambio, TheListShowsTheCompanysMovementsAndCompanyZeroEveryCompanys) {
    auto* lista = new TF_MovimentoContratoCambio;
    ui::FormDriver(*lista).Show();
    EXPECT_EQ(lista->EmpresaSelecionada().AsInteger(), 27);
    EXPECT_EQ(lista->cxDateEdit1->Date(), QDate(2024, 2, 14));
    EXPECT_EQ(lista->MainTable->RecordCount(), 2);
    EXPECT_EQ(lista->MainTable->FieldByName("VALOR").DisplayText(), "300,00");
    EXPECT_EQ(lista->cxGrid1DBTableView1->FooterText(5), "500,00");
    QDir().mkpath(QStringLiteral(TARVO_BINARY_DIR "/form-snapshots"));
    EXPECT_TRUE(ui::SaveFormPng(*lista, QStringLiteral(TARVO_BINARY_DIR "/form-snapshots/F_MovimentoContratoCambio.png")));
    lista->MainTable->Close();
    lista->MainTable->ParamByName("CODIGO_EMPRESA").SetAsFloat(0);
    lista->MainTable->Open();
    EXPECT_EQ(lista->MainTable->RecordCount(), 3);
    lista->SelecionaEmpresa(28);
    lista->B_LocalizaClick(nullptr);
    EXPECT_EQ(lista->MainTable->RecordCount(), 1);
    // Leaving the final date searches once: company 28's movement falls outside.
    lista->SelecionaEmpresa(27);
    ui::FormDriver(*lista).Type("cxDateEdit2", "01/03/2024");
    ui::FormDriver(*lista).Focus("cxDateEdit1");
    EXPECT_EQ(lista->MainTable->RecordCount(), 1);
    lista->Free();
}

}  // namespace
