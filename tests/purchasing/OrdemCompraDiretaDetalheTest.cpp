// The direct purchase-order record on the demo database: the totals with the
// commercial and payment-condition discounts and the addition, the checks of a
// save, the look-ups, closing by a user within an authority (or release to
// approval) and reopening, and the command and lock of each state.
#include <QDir>

#include "framework_xe/U_TARVO7.h"
#include "tests/purchasing/OrdemCompraDetalheFixture.h"

namespace {

using U_OrdemCompraDiretaDetalhe::TF_OrdemCompraDiretaDetalhe;

// Decodes UTF-8 source text into a QString, which also lets an expected message keep a %1 to be
// filled by arg.
QString U(const char* s) { return QString::fromUtf8(s); }

// Cases that change an order work on copies with their own numbers: 10781 to 10785 in the save
// test, 10791 to 10796 in the closing test and 10799 in the reopening test. The ranges must stay
// apart, because the item and installment keys are derived from the order number.
class OrdemCompraDetalheTest : public OrdemCompraDetalhe {
public:
    // The demo order 10701 copied under another number: its item, a zero-quantity
    // item, and its installment.
    void CopiaOrdem(int numero) {
        // QString::arg replaces every occurrence of %1, so one argument fills the number, the
        // sequence, the text '2026/10781' and the derived keys. None of the statements may hold a
        // ';', since Executa splits its text there.
        const QString n = QString::number(numero);
        // The select list must follow the column list position by position; the three %1 entries
        // replace the source's number, sequence and printed number. The year is copied from order
        // 10701, while the item and installment rows below write 2026, so they share a year only
        // while that order is of 2026.
        Executa(QStringLiteral(R"(INSERT INTO "TARVO_MAT.ORDEM_COMPRA" (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,
            SEQUENCIAL_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, ID_CATEGORIA_COMPRA_DIRETA,
            CODIGO_INDICE, DATA_EMISSAO, DATA_FATURAMENTO, DATA_CRIACAO, USUARIO_CRIACAO, PREVISAO_ENTREGA, PRAZO_ENTREGA,
            SEQUENCIAL_LOCAL_ENTREGA, SEQUENCIAL_TRANSPORTADORA, TIPO_FRETE, FRETE, ID_CONDICAO_PAGAMENTO_COMPRA, DESCONTO,
            TIPO_DESCONTO, DESCONTO2, ACRESCIMOS, TIPO_ACRESCIMO, IPI, VALOR_TOTAL, OBSERVACAO, DIRETA, WORKFLOW, ENVIADA,
            DATA_ENVIO, APROVADO, DATA_APROVADO, ORIGEM, ID_ORDEM_VENDA) SELECT ANO_ORDEM_COMPRA, %1, %1, '2026/%1',
            CODIGO_EMPRESA, CODIGO_FORNECEDOR, ID_CATEGORIA_COMPRA_DIRETA, CODIGO_INDICE, DATA_EMISSAO, DATA_FATURAMENTO,
            DATA_CRIACAO, USUARIO_CRIACAO, PREVISAO_ENTREGA, PRAZO_ENTREGA, SEQUENCIAL_LOCAL_ENTREGA,
            SEQUENCIAL_TRANSPORTADORA, TIPO_FRETE, FRETE, ID_CONDICAO_PAGAMENTO_COMPRA, DESCONTO, TIPO_DESCONTO, DESCONTO2,
            ACRESCIMOS, TIPO_ACRESCIMO, IPI, VALOR_TOTAL, OBSERVACAO, DIRETA, WORKFLOW, ENVIADA, DATA_ENVIO, APROVADO,
            DATA_APROVADO, ORIGEM, ID_ORDEM_VENDA FROM "TARVO_MAT.ORDEM_COMPRA" WHERE NUMERO_ORDEM_COMPRA = 10701)")
                    .arg(n));
        // The key is ten times the order number plus 1, so order 10781 gets item 107811 and,
        // below, 107812, without overlap between copies. The 10701 in the condition is an item key
        // here, not an order number. APROVADO and USUARIO are not copied.
        Executa(QStringLiteral(R"(INSERT INTO "TARVO_MAT.ITEM_COMPRA" (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,
            CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL, VALOR_IPI, VALOR_ICMS_ST) SELECT %1 * 10 + 1, 2026, %1,
            CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL, VALOR_IPI, VALOR_ICMS_ST FROM "TARVO_MAT.ITEM_COMPRA"
            WHERE ID_ITEM_COMPRA = 10701)")
                    .arg(n));
        // Worth nothing, this item leaves the total alone. It is there for the closing test, which
        // expects it to stay unapproved, and its higher key puts it second when the items are read
        // back.
        Executa(QStringLiteral(R"(INSERT INTO "TARVO_MAT.ITEM_COMPRA" (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,
            CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL) VALUES (%1 * 10 + 2, 2026, %1, 1601, 0, 0))")
                    .arg(n));
        // The single installment of 1000 equals the order's total, so an untouched copy passes the
        // installment check.
        Executa(QStringLiteral(R"(INSERT INTO "TARVO_MAT.PAGAMENTO_ORDEM" (ID_PAGAMENTO_ORDEM, ANO_ORDEM_COMPRA,
            NUMERO_ORDEM_COMPRA, VALOR_PARCELA) VALUES (%1, 2026, %1, 1000))")
                    .arg(n));
    }
    // Sets every installment of the order, which for a copy is just one, so the value is also
    // their sum. It is passed as text so that a literal such as 1000.004 reaches the statement
    // exactly as written.
    void Parcela(int numero, const char* valor) {
        Executa(QStringLiteral(R"(UPDATE "TARVO_MAT.PAGAMENTO_ORDEM" SET VALOR_PARCELA = %1 WHERE NUMERO_ORDEM_COMPRA = %2)")
                    .arg(QString::fromLatin1(valor))
                    .arg(numero));
    }
};

// The subtotal and the discount and addition totals are fields of the item query, while the final
// total is a field of the order.
double Item(TF_OrdemCompraDiretaDetalhe& d, const char* campo) {
    return d.Q_ItemCompra->FieldByName(QString::fromLatin1(campo)).AsFloat();
}

// Percentages are taken on 1000, the items with their taxes, and not on the 800 of SUBTOTAL: 5 %
// gives 50 and an addition of 3 % gives 30. With type "V" the number is the amount itself, so 5
// takes off 5. The second discount applies to what the first one left: 10 % of 1000 is 100, 2 % of
// 900 is 18, together 118.
TEST_F(OrdemCompraDetalheTest, TotalsTakeTheDiscountsOverItemsWithIpiAndStAndTheAddition) {
    const struct {
        double desconto;
        const char* tipoDesconto;
        double desconto2, acrescimos;
        const char* tipoAcrescimo;
        double totalDesconto, totalAcrescimo;
    } casos[] = {
        {5, "P", 0, 0, "P", 50, 0},     {5, "V", 0, 0, "P", 5, 0},
        {10, "P", 2, 0, "P", 118, 0},   // 100.00 and 2 % of the 900.00 left
        {0, "P", 2, 0, "P", 20, 0},     {0, "P", 0, 3, "P", 0, 30},
        {0, "P", 0, 3, "V", 0, 3},
    };
    Edita(10701, [&](TF_OrdemCompraDiretaDetalhe& d) {
        for (const auto& c : casos) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3 / %4 %5").arg(c.desconto).arg(c.tipoDesconto).arg(c.desconto2)
                             .arg(c.acrescimos).arg(c.tipoAcrescimo).toStdString());
            // All cases run in one opened form, so each sets all five inputs; a field left out
            // would keep the value of the case before.
            Campo("DESCONTO").SetAsFloat(c.desconto);
            Campo("TIPO_DESCONTO").SetAsString(c.tipoDesconto);
            Campo("DESCONTO2").SetAsFloat(c.desconto2);
            Campo("ACRESCIMOS").SetAsFloat(c.acrescimos);
            Campo("TIPO_ACRESCIMO").SetAsString(c.tipoAcrescimo);
            d.CalculaTotais();
            EXPECT_DOUBLE_EQ(Item(d, "SUBTOTAL"), 800);
            EXPECT_DOUBLE_EQ(Item(d, "TOTAL_DESCONTO"), c.totalDesconto);
            EXPECT_DOUBLE_EQ(Item(d, "TOTAL_ACRESCIMO"), c.totalAcrescimo);
            // For the case of 10 % and 2 % this expects 1000 - 118 + 0 = 882. The comparison
            // tolerates the last bits of floating-point arithmetic.
            EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL").AsFloat(), 1000 - c.totalDesconto + c.totalAcrescimo);
        }
    });
    // Locked (approved) or without items, the order's total stays as stored.
    for (int numero : {10303, 10301}) {
        // The discount of 10 gives the calculation something to change, so an equal total shows
        // that it was left alone. The comparison is exact because the stored value must not be
        // recomputed at all.
        Edita(numero, [&](TF_OrdemCompraDiretaDetalhe& d) {
            const double antes = Campo("VALOR_TOTAL").AsFloat();
            Campo("DESCONTO").SetAsFloat(10);
            d.CalculaTotais();
            EXPECT_EQ(Campo("VALOR_TOTAL").AsFloat(), antes) << numero;
        });
    }
}

// Each case departs from a valid order in one point only, so one message at most is expected and
// it names the check that refused.
TEST_F(OrdemCompraDetalheTest, ASaveNeedsInstallmentsToTheCentAJustificationOfTenAndAForecast) {
    const QString divergencia = U("ATENÇÃO! O Valor Total das Parcelas das Condições Comerciais(R$ %1) está divergente "
                                  "do Valor Total da Compra(R$ 1.000,00). Por favor verifique.");
    // The limit is tested from both sides: the ten digits of the other cases pass and the nine of
    // "123456789" are refused.
    const QString justificativa = U("ATENÇÃO! A Categoria da Compra solicita que seja informado uma justificativa com "
                                    "mais de 10 caracteres. Por favor verifique.");
    // Installments are compared after rounding to cents: 1000.004 counts as 1000.00 and passes,
    // while 999.99 is refused. An empty message list also means that the validation must return
    // true.
    const struct {
        const char* nome;
        const char* parcela;  // nullptr: none
        const char* observacao;
        bool previsao;
        QStringList mensagens;
    } casos[] = {
        {"installments to the cent", "1000.004", "1234567890", true, {}},
        {"installments a cent short", "999.99", "1234567890", true, {divergencia.arg("999,99")}},
        {"no installments", nullptr, "1234567890", true, {divergencia.arg("0,00")}},
        {"justification of 9", "1000", "123456789", true, {justificativa}},
        {"no forecast", "1000", "1234567890", false, {U("ATENÇÃO! É obrigatório informar o Prazo Entrega. Por favor verifique")}},
    };
    int numero = 10780;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        CopiaOrdem(++numero);
        // Without a value the copied installment is deleted, and the message then shows a sum of
        // 0,00.
        if (c.parcela) Parcela(numero, c.parcela);
        else Executa(QStringLiteral(R"(DELETE FROM "TARVO_MAT.PAGAMENTO_ORDEM" WHERE NUMERO_ORDEM_COMPRA = %1)").arg(numero));
        // Edita opens the list only when the pointer is null. Releasing it and clearing the
        // pointer makes the next Edita query again, so that Locate finds the order just copied;
        // clearing also keeps it from using the freed list.
        if (lista) lista->Free();
        lista = nullptr;
        Edita(numero, [&](TF_OrdemCompraDiretaDetalhe& d) {
            Campo("OBSERVACAO").SetAsString(c.observacao);
            if (!c.previsao) Campo("PREVISAO_ENTREGA").Clear();
            // The expected messages are registered before the validation runs, because it shows
            // them during the call.
            for (const QString& m : c.mensagens) dialogs.ExpectMessage(m);
            EXPECT_EQ(d.ValidaOrdemCompra(), c.mensagens.isEmpty());
        });
        // The QByteArray makes this a comparison of text; two plain char pointers would compare
        // addresses. The observation is read from the table, not from the form, to show that it
        // was written although the validation returned false.
        if (c.parcela && QByteArray(c.parcela) == "999.99") {
            EXPECT_EQ(Le(QStringLiteral("SELECT OBSERVACAO FROM TARVO_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = %1").arg(numero)),
                      "1234567890")
                << "the open order was saved before the divergence was shown";
        }
    }
}

TEST_F(OrdemCompraDetalheTest, CategoryOneIsRefusedWhenTypedAndAnEmptyCurrencyClearsSilently) {
    Edita(10701, [&](TF_OrdemCompraDiretaDetalhe& d) {
        Campo("CODIGO_CATEGORIA").SetAsString("EST");
        dialogs.ExpectMessage(U("ATENÇÃO! Categoria (EST - MATERIAL DE ESTOQUE) não permitida. Por favor verifique."));
        // The refusal shows its message and then throws Abort. The fields that the category
        // look-up fills must be empty afterwards, so that no part of the refused category stays on
        // the order.
        EXPECT_THROW(d.edtCategoriaExit(nullptr), Abort);
        for (const char* campo : {"ID_CATEGORIA_COMPRA_DIRETA", "DESCRICAO_CATEGORIA", "SOLICITA_JUSTIFICATIVA", "APLICACAO"})
            EXPECT_TRUE(Campo(campo).IsNull()) << campo;

        // No message is expected and no exception is caught here: an empty code just clears the
        // description. A code that matches no currency, 99 below, is instead reported and aborts.
        Campo("CODIGO_INDICE").Clear();
        d.edtMoedaExit(nullptr);
        EXPECT_TRUE(Campo("DESCRICAO_MOEDA_CIFRA").IsNull());
        Campo("CODIGO_INDICE").SetAsFloat(99);
        dialogs.ExpectMessage(U("ATENÇÃO! Moeda não localizada. Por favor verifique."));
        EXPECT_THROW(d.edtMoedaExit(nullptr), Abort);
    });
}

// Closing has two outcomes: an order within DEMO's authority is approved at once, otherwise it is
// released to approval. The authority may come from the company limit, a special limit for the
// item's family and group, or an active workflow step.
TEST_F(OrdemCompraDetalheTest, ClosingApprovesWithinAnAuthorityOrReleasesToApproval) {
    // The order is worth 1000: a limit of 1000 covers it and 999.99 does not. In the case of
    // others' special authority DEMO still holds the company limit of 5000, yet the order is only
    // released, because a special limit exists for the item's family and group and it is
    // COMPRADOR's.
    const struct {
        const char* nome;
        const char* regras;  // statements giving DEMO its authority
        bool aprova;
    } casos[] = {
        {"company authority", "", true},
        {"company authority below the total",
         R"(UPDATE "TARVO_MAT.ALCADA" SET VALOR_LIMITE = 999.99 WHERE SEQUENCIAL_ALCADA = 10701)", false},
        {"special authority of the item's family and group",
         R"(DELETE FROM "TARVO_MAT.USUARIO_ALCADA";
            INSERT INTO "TARVO_MAT.ALCADA_ESPECIAL" (SEQUENCIAL_ALCADA_ESPECIAL, CODIGO_EMPRESA, CODIGO_FAMILIA, CODIGO_GRUPO,
                VALOR_LIMITE) VALUES (10701, 27, 1601, 1, 1000);
            INSERT INTO "TARVO_MAT.USUARIO_ALCADA_ESPECIAL" VALUES (10701, 'DEMO'))", true},
        {"a special authority of others decides alone",
         R"(INSERT INTO "TARVO_MAT.ALCADA_ESPECIAL" (SEQUENCIAL_ALCADA_ESPECIAL, CODIGO_EMPRESA, CODIGO_FAMILIA, CODIGO_GRUPO,
                VALOR_LIMITE) VALUES (10701, 27, 1601, 1, 1000);
            INSERT INTO "TARVO_MAT.USUARIO_ALCADA_ESPECIAL" VALUES (10701, 'COMPRADOR'))", false},
        {"active workflow approver",
         R"(DELETE FROM "TARVO_MAT.USUARIO_ALCADA";
            INSERT INTO "TARVO_GER.WORKFLOW" VALUES (10701, 2, 'COMPRAS');
            INSERT INTO "TARVO_GER.WORKFLOW_ITEM" VALUES (10701, 10701, 'DEMO', 'A', 1))", true},
        {"no authority", R"(DELETE FROM "TARVO_MAT.USUARIO_ALCADA")", false},
    };
    int numero = 10790;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Restores the starting point, since rows of the previous case remain: no special
        // authority, no workflow, and DEMO as the only user of a company authority. The update has
        // no condition, so it also undoes the 999.99 of an earlier case.
        Executa(R"(DELETE FROM "TARVO_MAT.ALCADA_ESPECIAL"; DELETE FROM "TARVO_MAT.USUARIO_ALCADA_ESPECIAL";
                   DELETE FROM "TARVO_GER.WORKFLOW"; DELETE FROM "TARVO_GER.WORKFLOW_ITEM";
                   DELETE FROM "TARVO_MAT.USUARIO_ALCADA";
                   UPDATE "TARVO_MAT.ALCADA" SET VALOR_LIMITE = 5000;
                   INSERT INTO "TARVO_MAT.USUARIO_ALCADA" VALUES (10701, 'DEMO', 1))");
        // Runs after the reset, so that a case states only its difference from the common starting
        // point.
        if (*c.regras) Executa(QString::fromUtf8(c.regras));
        CopiaOrdem(++numero);
        if (lista) lista->Free();
        lista = nullptr;
        Edita(numero, [&](TF_OrdemCompraDiretaDetalhe& d) {
            EXPECT_EQ(d.B_FecharReabrir->Caption(), "&Fechar");
            dialogs.ExpectMessage("Confirma o Fechamento da Ordem de Compra Direta?").Answer(ui::mrYes);
            d.B_FecharReabrir->Click();
            EXPECT_EQ(d.B_FecharReabrir->Caption(), "&Reabrir");
            EXPECT_FALSE(d.permiteAlteracao);
            // The lock must reach the controls as well as the flag, while the form is still open
            // after the command.
            EXPECT_TRUE(d.Find<ui::DBButtonEdit>("edtFornecedor")->ReadOnly());
            EXPECT_EQ(Campo("SITUACAO_COMPRA").AsString(), c.aprova ? "Aguardando Recebimento" : U("Liberado Aprovação"));
        });
        const QString n = QString::number(numero);
        // NVL2 reduces each date to 1 or 0, so the expectation does not depend on when the test
        // runs. A null APROVADO reads as empty text, hence the two bars in a row for a released
        // order; there WORKFLOW is 1 and ENVIADA 0, the reverse of an approved one.
        EXPECT_EQ(Le("SELECT SITUACAO_COMPRA, APROVADO, ENVIADA, WORKFLOW, NVL2(DATA_APROVADO, 1, 0), NVL2(DATA_ENVIO, 1, 0) "
                     "FROM TARVO_MAT.V_ORDEM_COMPRA_DIRETA WHERE NUMERO_ORDEM_COMPRA = " + n),
                  c.aprova ? "Aguardando Recebimento|S|1|0|1|1" : U("Liberado Aprovação||0|1|0|0"));
        // On approval both items get the user but only the one with a quantity gets 1. On release
        // all four values stay null, which Le renders as "|;|".
        EXPECT_EQ(Le("SELECT APROVADO, USUARIO FROM TARVO_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = " + n +
                     " ORDER BY ID_ITEM_COMPRA"),
                  c.aprova ? "1|DEMO;0|DEMO" : "|;|") << "a zero quantity is not approved";
    }
}

TEST_F(OrdemCompraDetalheTest, ReopeningClearsEveryApprovalAndReturnsToPending) {
    CopiaOrdem(10799);
    // Puts the copy and both its items directly into the approved state, so this test does not
    // depend on the closing command. It must precede Edita, whose form reads the state.
    Executa(R"(UPDATE "TARVO_MAT.ORDEM_COMPRA" SET APROVADO = 'S', ENVIADA = 1, DATA_APROVADO = 46370, DATA_ENVIO = 46370
               WHERE NUMERO_ORDEM_COMPRA = 10799;
               UPDATE "TARVO_MAT.ITEM_COMPRA" SET APROVADO = 1, USUARIO = 'DEMO', DATA_APROVADO = 46370
               WHERE NUMERO_ORDEM_COMPRA = 10799)");
    Edita(10799, [&](TF_OrdemCompraDiretaDetalhe& d) {
        EXPECT_EQ(d.B_FecharReabrir->Caption(), "&Reabrir");
        dialogs.ExpectMessage("Confirma a Reabertura da Ordem de Compra Direta?").Answer(ui::mrYes);
        d.B_FecharReabrir->Click();
        EXPECT_EQ(d.B_FecharReabrir->Caption(), "&Fechar");
        EXPECT_TRUE(d.permiteAlteracao);
        EXPECT_FALSE(d.Find<ui::DBButtonEdit>("edtFornecedor")->ReadOnly());
    });
    // Approval returns to null rather than to a refusing value, and WORKFLOW is 0 too, so the
    // order is not left waiting for an approver.
    EXPECT_EQ(Le("SELECT SITUACAO_COMPRA, APROVADO, ENVIADA, WORKFLOW, NVL2(DATA_APROVADO, 1, 0), NVL2(DATA_ENVIO, 1, 0) "
                 "FROM TARVO_MAT.V_ORDEM_COMPRA_DIRETA WHERE NUMERO_ORDEM_COMPRA = 10799"),
              "Pendente||0|0|0|0");
    // Two items with all three columns null give two empty texts joined by ';'. An order without
    // items would give an empty result, so this also shows that both rows are still there.
    EXPECT_EQ(Le("SELECT APROVADO || USUARIO || DATA_APROVADO FROM TARVO_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 10799"),
              ";");
}

TEST_F(OrdemCompraDetalheTest, EachStateHasItsCommandAndLock) {
    // Editing is allowed only in the pending state. Released orders and those awaiting receipt can
    // be reopened; approved and refused ones show the same caption with the button disabled.
    const struct {
        int numero;
        const char* legenda;
        bool habilitado, editavel;
    } casos[] = {
        {10301, "&Fechar", true, true},     // Pendente
        {10302, "&Reabrir", true, false},   // Liberado Aprovação
        {10303, "&Reabrir", false, false},  // Aprovado
        {10304, "&Reabrir", true, false},   // Aguardando Recebimento
        {10305, "&Reabrir", false, false},  // Reprovado
    };
    QDir().mkpath(QStringLiteral(TARVO_BINARY_DIR "/form-audit"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        Edita(c.numero, [&](TF_OrdemCompraDiretaDetalhe& d) {
            EXPECT_EQ(d.B_FecharReabrir->Caption(), c.legenda);
            EXPECT_EQ(d.B_FecharReabrir->Enabled(), c.habilitado);
            EXPECT_EQ(d.permiteAlteracao, c.editavel);
            EXPECT_EQ(d.Find<ui::DBButtonEdit>("edtCategoria")->ReadOnly(), !c.editavel);
            EXPECT_EQ(d.B_Adiciona->Enabled(), c.editavel);
            EXPECT_TRUE(d.B_Altera->Enabled()) << "an item can always be opened";
            // Leaves only this script, not the test: Edita still closes the form and the loop goes
            // on. Pictures are taken of the pending order alone.
            if (c.numero != 10301) return;
            for (int i = 0; i < d.PageControl1->PageCount(); ++i) {
                ui::TabSheet* aba = d.PageControl1->Page(i);
                if (!aba->TabVisible()) continue;
                d.PageControl1->SetActivePage(aba);
                // Lets the page change take effect before the form is drawn into the picture.
                ui::FormDriver::ProcessEvents();
                EXPECT_TRUE(ui::SaveFormPng(d, QStringLiteral(TARVO_BINARY_DIR "/form-audit/ordemcompra-detalhe-%1.png")
                                                   .arg(aba->objectName())));
            }
        });
    }
}

// The export sales order's new command to the end: the order entered, stored by
// the item command, its item and installment added, closed by DEMO within his
// authority, and read back approved on "Data_Base".
TEST_F(OrdemCompraDetalheTest, AnOrderEnteredAndClosedWithinTheAuthorityIsStoredApproved) {
    // The origin "O" and sales order 2701 given to the list must end up on the new order, as the
    // last query checks.
    Abre(demo, "O", 2701, 27);
    dialogs.ExpectModal("F_OrdemCompraDiretaDetalhe", [&](ui::Form& f) {
        auto& d = static_cast<TF_OrdemCompraDiretaDetalhe&>(f);
        // The forecast and a justification of at least ten characters are what the validation asks
        // for in the save test.
        Campo("PREVISAO_ENTREGA").SetAsDateTime(QDateTime(QDate(2027, 1, 15), QTime(0, 0)));
        Campo("OBSERVACAO").SetAsString(U("Compra de embalagens para o embarque"));
        // The item form opens on a new item; leaving it unsaved still stores the order.
        dialogs.ExpectModal("F_OrdemCompraDiretaDetalheItem", [&](ui::Form& item) {
            dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(ui::mrNo);
            ui::FormDriver(item).Click("B_Sair");
        });
        // Adding an item stores the order first, so the number read next belongs to an existing
        // row to which the statements below can attach an item and an installment.
        d.B_Adiciona->Click();
        const QString n = Campo("NUMERO_ORDEM_COMPRA").AsString();
        // The item form was left unsaved, so the item is written directly. Its fixed key 10798
        // lets the final query find the order, whose number is known only inside this script.
        Executa(QStringLiteral(R"(INSERT INTO "TARVO_MAT.ITEM_COMPRA" (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,
                    CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL) VALUES (10798, 2026, %1, 1601, 10, 1000);
                    INSERT INTO "TARVO_MAT.PAGAMENTO_ORDEM" (ID_PAGAMENTO_ORDEM, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,
                    VALOR_PARCELA) VALUES (10798, 2026, %1, 1000))")
                    .arg(n));
        // The form did not take part in those inserts; recalculating brings the total to 1000,
        // equal to the installment, before the order is closed.
        d.CalculaTotais();
        dialogs.ExpectMessage("Confirma o Fechamento da Ordem de Compra Direta?").Answer(ui::mrYes);
        d.B_FecharReabrir->Click();
        ui::FormDriver(f).Click("B_Sair");
    });
    // Opens the form and so runs the script registered above; the query after it reads what was
    // stored once the form has closed.
    lista->F_OrdemCompraDiretaDetalhe->NovoRegistro(*lista->MainTable);
    EXPECT_EQ(Le("SELECT SITUACAO_COMPRA, APROVADO, VALOR_TOTAL, ORIGEM, ID_ORDEM_VENDA FROM TARVO_MAT.V_ORDEM_COMPRA_DIRETA "
                 "WHERE NUMERO_ORDEM_COMPRA = (SELECT NUMERO_ORDEM_COMPRA FROM TARVO_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = 10798)"),
              "Aguardando Recebimento|S|1000|O|2701");
}

}  // namespace
