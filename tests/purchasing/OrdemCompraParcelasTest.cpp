// The direct purchase-order record's payment condition and installments, the
// payment data of an installment, and the checks of an item's post (BRC
// homologation, approval rules of stock items), on the demo database: order 11001
// of supplier 11001 (1000.01, forecast Friday 15/01/2027, issued Thursday
// 10/12/2026), the conditions 30/60/90 days in 30/30/40 % and half in advance,
// and company 27's holiday on 16/03/2027.
#include <QDir>

#include "framework_xe/C_PesquisaGlobalXE.h"
#include "platform/ui/FormDriver.h"
#include "purchasing/U_OrdemCompraDiretaDetalheItem.h"
#include "tests/purchasing/OrdemCompraDetalheFixture.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

const char* const k303040 = "30/60/90 DIAS (30/30/40)";
const char* const kAntecipado = "ANTECIPADO 50% + 30 DIAS";

class OrdemCompraParcelas : public OrdemCompraDetalhe {
public:
    // A pending order of company 27 in the demo's week of a supplier, with a
    // forecast (days since 1899-12-30; 0: none) and one installment of 1000.01.
    void NovaOrdem(int numero, int fornecedor, int previsao = 46402) {
        Executa(QStringLiteral(R"(INSERT INTO "TARVO_MAT.ORDEM_COMPRA" (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,
            SEQUENCIAL_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, ID_CATEGORIA_COMPRA_DIRETA,
            CODIGO_INDICE, DATA_EMISSAO, DATA_CRIACAO, USUARIO_CRIACAO, PREVISAO_ENTREGA, SEQUENCIAL_LOCAL_ENTREGA,
            TIPO_FRETE, FRETE, DESCONTO, TIPO_DESCONTO, DESCONTO2, ACRESCIMOS, TIPO_ACRESCIMO, IPI, VALOR_TOTAL, OBSERVACAO,
            DIRETA, WORKFLOW, ENVIADA, ORIGEM) VALUES (2026, %1, %1, '2026/%1', 27, %2, 2, 1601, 46366, 46366, 'DEMO', %3,
            1, 'C', 0, 0, 'P', 0, 0, 'P', 0, 1000.01, 'Compra de teste', 1, 0, 0, 'C');
            INSERT INTO "TARVO_MAT.PAGAMENTO_ORDEM" (ID_PAGAMENTO_ORDEM, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,
            CODIGO_FORMA_PAGAMENTO, PERCENTUAL_PAGAMENTO, DATA_VENCIMENTO, VALOR_PARCELA, GERAR_ADIANTAMENTO)
            VALUES (%1, 2026, %1, 11030, 100, 46432, 1000.01, 0))")
                    .arg(numero)
                    .arg(fornecedor)
                    .arg(previsao > 0 ? QString::number(previsao) : QStringLiteral("NULL")));
    }
    // A stored item of an order.
    void Item(int id, int numero, int material, const char* aplicacao) {
        Executa(QStringLiteral(R"(INSERT INTO "TARVO_MAT.ITEM_COMPRA" (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA,
            NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL, TIPO_APLICACAO)
            VALUES (%1, 2026, %2, %3, 1, 10, '%4'))")
                    .arg(id)
                    .arg(numero)
                    .arg(material)
                    .arg(QString::fromLatin1(aplicacao)));
    }
    void Parametro(const char* coluna, int valor) {
        Executa(QStringLiteral(R"(UPDATE "TARVO_MAT.PARAMETRO_MATERIAIS" SET %1 = %2 WHERE CODIGO_EMPRESA = 27)")
                    .arg(QString::fromLatin1(coluna))
                    .arg(valor));
    }
    // The stored installments: due date, value, advance; by due date.
    std::string Parcelas(int numero) {
        return Le(QStringLiteral("SELECT TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY'), VALOR_PARCELA, GERAR_ADIANTAMENTO "
                                 "FROM TARVO_MAT.PAGAMENTO_ORDEM WHERE NUMERO_ORDEM_COMPRA = %1 ORDER BY DATA_VENCIMENTO")
                      .arg(numero))
            .toStdString();
    }
    // Enters the condition box and picks a condition from its list, as the user does.
    static void EscolheCondicao(Detalhe& d, const char* descricao) {
        ui::FormDriver(d).Focus("cmbPrazoPagamento");
        ui::DBLookupComboBox& caixa = *d.cmbPrazoPagamento;
        const int linha = caixa.findText(U(descricao));
        ASSERT_GE(linha, 0) << descricao;
        caixa.setCurrentIndex(linha);
        emit caixa.activated(linha);
        ui::FormDriver::ProcessEvents();
    }
    // Posts a new item of a material as the item form would; false when refused.
    static bool PostaItem(Detalhe& d, int material, const char* aplicacao, double tipoBRC = 0, const char* descricao = "") {
        db::Query& itens = *d.Q_ItemCompra;
        itens.Append();
        itens.FieldByName("CODIGO_MATERIAL").SetAsFloat(material);
        itens.FieldByName("QUANTIDADE").SetAsFloat(3);
        itens.FieldByName("TIPO_APLICACAO").SetAsString(QString::fromLatin1(aplicacao));
        if (tipoBRC > 0) itens.FieldByName("ID_TIPO_MATERIAL_BRC").SetAsFloat(tipoBRC);
        itens.FieldByName("DESCRICAO_TIPO_MATERIAL_BRC").SetAsString(U(descricao));
        try {
            itens.Post();
        } catch (const Abort&) {
            EXPECT_EQ(itens.State(), db::DataSetState::Insert) << "a refused item stays in edit";
            itens.Cancel();
            return false;
        }
        EXPECT_EQ(itens.FieldByName("QUANTIDADE_GERADA").AsFloat(), 3);
        itens.CancelUpdates();
        return true;
    }
};

// The demo order from the choice of a condition to its installments read back:
// 30 %, 30 % and 40 % of 1000.01 with the rest on the last row; due from the
// forecast through the calendar (Sunday 14/02 and the holiday 16/03 move on); an
// advance due from the issue date (a Saturday here, moved to Monday).
TEST_F(OrdemCompraParcelas, ChoosingAConditionWritesItsInstallmentsDueThroughTheCompanysCalendar) {
    Executa(R"(UPDATE "TARVO_MAT.ORDEM_COMPRA" SET DATA_EMISSAO = 46368 WHERE NUMERO_ORDEM_COMPRA = 11001)");
    Edita(11001, [&](Detalhe& d) {
        EXPECT_EQ(d.cmbPrazoPagamento->Items(), QStringList({U(k303040), U(kAntecipado)}))
            << "conditions of every supplier with items; none of another supplier";
        EXPECT_TRUE(d.cxGridParcelasDBTV->ColumnByField("FORMA_PAGAMENTO")->Visible());

        dialogs.ExpectMessage(U("Esta mudança irá regerar as parcelas! Deseja prosseguir?")).Answer(ui::mrYes);
        EscolheCondicao(d, k303040);
        EXPECT_EQ(Parcelas(11001), "15/02/2027|300|0;17/03/2027|300|0;15/04/2027|400,01|0");
        EXPECT_EQ(d.Q_CondicaoPagamento->RecordCount(), 3) << "the grid shows what was written";
        EXPECT_EQ(d.condicaoPagamentoCompraOld, 11001);
        EXPECT_EQ(Le("SELECT ID_CONDICAO_PAGAMENTO_COMPRA, DESCONTO2 FROM TARVO_MAT.ORDEM_COMPRA "
                     "WHERE NUMERO_ORDEM_COMPRA = 11001"),
                  "11001|0")
            << "the order was saved with the condition before the block ran";

        d.PageControl1->SetActivePage(d.Find<ui::TabSheet>("tabCondicoesComerciais"));
        ui::FormDriver::ProcessEvents();
        QDir().mkpath(QStringLiteral(TARVO_BINARY_DIR "/form-audit"));
        EXPECT_TRUE(ui::SaveFormPng(d, QStringLiteral(TARVO_BINARY_DIR "/form-audit/ordemcompra-parcelas.png")));

        dialogs.ExpectMessage(U("Esta mudança irá regerar as parcelas! Deseja prosseguir?")).Answer(ui::mrYes);
        EscolheCondicao(d, kAntecipado);
        EXPECT_EQ(Parcelas(11001), "14/12/2026|500,01|1;15/02/2027|500|0");
        EXPECT_EQ(Le("SELECT DESCONTO2 FROM TARVO_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 11001"), "1,5");

        // Declined: the previous condition comes back and the installments stay.
        dialogs.ExpectMessage(U("Esta mudança irá regerar as parcelas! Deseja prosseguir?")).Answer(ui::mrNo);
        EscolheCondicao(d, k303040);
        EXPECT_EQ(Campo("ID_CONDICAO_PAGAMENTO_COMPRA").AsFloat(), 11002);
        EXPECT_EQ(d.cmbPrazoPagamento->Text(), U(kAntecipado));
        EXPECT_EQ(Parcelas(11001), "14/12/2026|500,01|1;15/02/2027|500|0");
    });
}

TEST_F(OrdemCompraParcelas, RegeneratingAsksFirstAndNeedsAForecast) {
    // Without installments "Altera Parcela" has nothing to change (no keyless row).
    NovaOrdem(11090, 11001);
    Executa(R"(DELETE FROM "TARVO_MAT.PAGAMENTO_ORDEM" WHERE NUMERO_ORDEM_COMPRA = 11090)");
    Edita(11090, [&](Detalhe& d) {
        d.btnAlteraParcela->Click();
        EXPECT_EQ(d.Q_CondicaoPagamento->State(), db::DataSetState::Browse);
        EXPECT_TRUE(d.cxGridParcelasDBTV->ColumnByField("VALOR_PARCELA")->ReadOnly());
    });
    lista->Free();
    lista = nullptr;
    NovaOrdem(11091, 11001, 0);
    Executa(R"(UPDATE "TARVO_MAT.ORDEM_COMPRA" SET ID_CONDICAO_PAGAMENTO_COMPRA = 11001 WHERE NUMERO_ORDEM_COMPRA = 11091)");
    const std::string antes = "14/02/2027|1000,01|0";
    Edita(11091, [&](Detalhe& d) {
        dialogs.ExpectMessage("Deseja regerar as Parcelas?").Answer(ui::mrNo);
        d.btnGeraParcelas->Click();
        EXPECT_EQ(Parcelas(11091), antes);

        dialogs.ExpectMessage("Deseja regerar as Parcelas?").Answer(ui::mrYes);
        dialogs.ExpectMessage(U("ATENÇÃO! É necessário informar o Prazo de Entrega na aba Entrega antes de Gerar as "
                                "Parcelas Pagamento. Por favor verifique."));
        EXPECT_THROW(d.btnGeraParcelasClick(nullptr), Abort);
        EXPECT_EQ(Parcelas(11091), antes) << "refused before the block";
    });
    // A locked order keeps its installments, also from the grid's menu.
    Executa(R"(UPDATE "TARVO_MAT.ORDEM_COMPRA" SET APROVADO = 'S' WHERE NUMERO_ORDEM_COMPRA = 11091)");
    lista->Free();
    lista = nullptr;
    Edita(11091, [&](Detalhe& d) {
        d.Find<ui::MenuItem>("Adiciona3")->Click();
        EXPECT_EQ(Parcelas(11091), antes);
    });
}

// The block runs as one statement: when its second insert fails, the deletion and
// the first insert are undone and the grid shows the installments as stored.
TEST_F(OrdemCompraParcelas, AFailingBlockLeavesTheInstallmentsAsTheyWere) {
    NovaOrdem(11092, 11001);
    const QString proximo = Le("SELECT LAST_NUMBER + 2 FROM SYS.ORA_SEQUENCES WHERE SEQUENCE_NAME = 'TARVO_MAT.SQ_PAGAMENTO_ORDEM'");
    Executa(QStringLiteral(R"(INSERT INTO "TARVO_MAT.PAGAMENTO_ORDEM" (ID_PAGAMENTO_ORDEM, ANO_ORDEM_COMPRA,
        NUMERO_ORDEM_COMPRA, VALOR_PARCELA) VALUES (%1, 2026, 10701, 1))")
                .arg(proximo));
    Edita(11092, [&](Detalhe& d) {
        dialogs.ExpectMessage(U("Esta mudança irá regerar as parcelas! Deseja prosseguir?")).Answer(ui::mrYes);
        EscolheCondicao(d, k303040);
        EXPECT_EQ(Parcelas(11092), "14/02/2027|1000,01|0");
        EXPECT_EQ(d.Q_CondicaoPagamento->RecordCount(), 1);
        EXPECT_EQ(d.condicaoPagamentoCompraOld, 0) << "the failed change is not taken as the condition in force";
    });
    EXPECT_EQ(dialogs.Messages().size(), 1u) << "no message beyond the question";
}

// An installment's value and its payment data are written at once, outside the
// order's save; a payment row that cannot pay is refused with the supplier.
TEST_F(OrdemCompraParcelas, InstallmentChangesAndPaymentDataAreWrittenAtOnce) {
    const struct {
        int fornecedor;
        int sequencial;
        const char* gravado;  // FORMA_PAGAMENTO|DADOS_PAGAMENTO; nullptr: refused
    } casos[] = {
        {11001, 11003, "Boleto|Boleto"},
        {11001, 11001, "Depósito|Banco: 341 Ag: 1234 C/C: 56789-0"},
        {11002, 11004, "PIX|PIX: financeiro@temperosdocerrado.example"},
        {11003, 11005, nullptr},
    };
    int numero = 11093;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sequencial);
        NovaOrdem(++numero, c.fornecedor);
        if (lista) lista->Free();
        lista = nullptr;
        Edita(numero, [&](Detalhe& d) {
            dialogs.ExpectModal("F_PesquisaGlobalXE", [&](ui::Form& f) {
                auto& pesquisa = static_cast<C_PesquisaGlobalXE::TF_PesquisaGlobalXE&>(f);
                ASSERT_TRUE(pesquisa.Query.Locate("Seq.", c.sequencial));
                ui::FormDriver(f).Click("B_OK");
            });
            if (!c.gravado) {
                dialogs.ExpectMessage(U("Não é possível utilizar essa Forma de Pagamento porque o Fornecedor "
                                        "11003-EPI SEGURANCA COMERCIO LTDA está com a Preferência de Pagamento e Dados "
                                        "Bancários incompletos! Por favor, preencha essas informações no Cadastro da "
                                        "Entidade / Fornecedor para prosseguir!"))
                    .Caption(U("Atenção"));
                EXPECT_THROW(d.cxGridParcelasDBTVFORMA_PAGAMENTOPropertiesButtonClick(nullptr), Abort);
                return;
            }
            d.cxGridParcelasDBTVFORMA_PAGAMENTOPropertiesButtonClick(nullptr);
            EXPECT_EQ(d.Q_CondicaoPagamento->State(), db::DataSetState::Browse);
        });
        const QString n = QString::number(numero);
        EXPECT_EQ(Le("SELECT FORMA_PAGAMENTO || '|' || DADOS_PAGAMENTO FROM TARVO_MAT.PAGAMENTO_ORDEM "
                     "WHERE NUMERO_ORDEM_COMPRA = " + n),
                  c.gravado ? U(c.gravado) : QStringLiteral("|"))
            << "kept though the form left without saving";
    }
    Edita(numero, [&](Detalhe& d) {
        ui::GridColumn& valor = *d.cxGridParcelasDBTV->ColumnByField("VALOR_PARCELA");
        EXPECT_TRUE(valor.ReadOnly());
        d.btnAlteraParcela->Click();
        EXPECT_FALSE(valor.ReadOnly());
        d.Q_CondicaoPagamento->FieldByName("VALOR_PARCELA").SetAsFloat(999.99);
        d.Q_CondicaoPagamento->Post();
        EXPECT_TRUE(valor.ReadOnly());
        EXPECT_EQ(Le("SELECT VALOR_PARCELA FROM TARVO_MAT.PAGAMENTO_ORDEM WHERE NUMERO_ORDEM_COMPRA = " +
                     QString::number(numero)),
                  "999,99");
    });
}

// With the BRC rule on: an order's first item is compared with none; tracked and
// untracked items never mix; a tracked item needs the supplier's newest
// homologation current and covering its type.
TEST_F(OrdemCompraParcelas, TheBrcRuleKeepsTrackedItemsApartAndNeedsACurrentHomologation) {
    Parametro("UTILIZA_NORMATIVA_BRC", 1);
    const QString rastreados = U("ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não "
                                 "rastreado. Por favor verifique.");
    const QString naoRastreados = U("ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item "
                                    "rastreado. Por favor verifique.");
    const QString semHomologacao = U("ATENÇÃO! O Fornecedor informado não está com homologação vigente. Por favor verifique.");
    const struct {
        const char* nome;
        int fornecedor;
        int itemGuardado;  // material of a stored item; 0: none
        int material;
        double tipo;
        const char* descricao;
        QString recusa;
    } casos[] = {
        {"first item untracked", 11001, 0, 11003, 0, "", {}},
        {"first item tracked and homologated", 11001, 0, 11001, 11001, "", {}},
        {"untracked after tracked", 11001, 11001, 11003, 0, "", rastreados},
        {"tracked after untracked", 11001, 11003, 11001, 11001, "", naoRastreados},
        {"tracked after tracked", 11001, 11001, 11001, 11001, "", {}},
        {"homologation expired", 11002, 0, 11002, 11002, "INGREDIENTE", semHomologacao},
        {"no homologation at all", 11003, 0, 11001, 11001, "", semHomologacao},
        {"type outside the current homologation", 11001, 0, 11002, 11002, "INGREDIENTE",
         U("ATENÇÃO! O Tipo de Material 11002 - INGREDIENTE não está homologado para o fornecedor informado. "
           "Por favor verifique.")},
    };
    int numero = 11100;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        NovaOrdem(++numero, c.fornecedor);
        if (c.itemGuardado) Item(numero * 10, numero, c.itemGuardado, "A");
        if (lista) lista->Free();
        lista = nullptr;
        Edita(numero, [&](Detalhe& d) {
            if (!c.recusa.isEmpty()) dialogs.ExpectMessage(c.recusa);
            EXPECT_EQ(PostaItem(d, c.material, "A", c.tipo, c.descricao), c.recusa.isEmpty());
            EXPECT_EQ(d.FItensRastreados, c.itemGuardado == 0 ? -1 : c.itemGuardado == 11001 ? 1 : 0);
        });
    }
}

// With the approval rules on, a stock item needs a rule for its family and group,
// and the same rule as the order's first stock item; a refusal tells the item
// form to skip its distribution check. Direct-application items are not checked.
TEST_F(OrdemCompraParcelas, ApprovalRulesRefuseStockItemsWithoutOrWithAnotherRule) {
    Parametro("ATIVAR_ALCADAS_COMPRAS", 1);
    const QString semRegra = U("Essa solicitação não pode ser incluída no processo de compras porque não possui Regras "
                               "de Alçada de compras tipo \"Estoque\" para a Família: 11002 - EPI e o Grupo: 1 - LUVAS");
    const QString diverge = U("Essa solicitação não pode ser incluída no processo de compras porque a Regra de Alçada "
                              "para a Família 11003 - EMBALAGENS SECUNDÁRIAS e o Grupo 1 - CAIXAS diverge da regra dos ítens já "
                              "incluídos!");
    const struct {
        const char* nome;
        int itemGuardado;  // material of a stored stock item; 0: none
        int material;
        const char* aplicacao;
        QString recusa;
    } casos[] = {
        {"first stock item with a rule", 0, 11001, "E", {}},
        {"stock item without a rule", 0, 11003, "E", semRegra},
        {"direct application is not checked", 0, 11003, "A", {}},
        {"another group with the same rule", 11001, 11002, "E", {}},
        {"a rule other than the first stock item's", 11001, 11004, "E", diverge},
    };
    int numero = 11110;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        NovaOrdem(++numero, 11001);
        if (c.itemGuardado) Item(numero * 10, numero, c.itemGuardado, "E");
        if (lista) lista->Free();
        lista = nullptr;
        Edita(numero, [&](Detalhe& d) {
            if (!c.recusa.isEmpty()) dialogs.ExpectMessage(c.recusa);
            EXPECT_EQ(PostaItem(d, c.material, c.aplicacao), c.recusa.isEmpty());
            EXPECT_EQ(d.F_OrdemCompraDiretaDetalheItem->vNaoValidarDistribuicao, !c.recusa.isEmpty());
        });
    }
}

}  // namespace
