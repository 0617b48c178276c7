/*
 * Moves boxes from one sales order to another by rewriting the order key on their lot rows. Search
 * buttons and exit handlers turn typed codes into captions and keep the typed quantity and weight
 * as numbers. The transfer button validates destination, product, amount and payment in that
 * order, and a refusal ends the click by exception. It then either opens the label reading form or
 * walks the caller's label list inside a transaction, picking boxes by the chosen criterion and
 * checking a box's plant before its update. The counters of that walk feed the closing message,
 * and the list is reopened afterwards.
 */
#include "export_sales/U_OrdemVendaExportacaoTransferenciaEtq.h"

#include "export_sales/U_OrdemVendaLeituraEtiquetas.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/Telas.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Database.h"
#include "platform/sys/Abort.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridLevels.h"

namespace U_OrdemVendaExportacaoTransferenciaEtq {

namespace {

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");
const QString kQuebra = QStringLiteral("\r\n");

db::Field& Campo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

// Shows the warning and then throws Abort, so a validator that returns has passed and its caller
// needs no result to test. Whatever must happen on a refusal, such as moving the focus to the
// wrong box, has to come before this call.
[[noreturn]] void Recusa(const QString& texto) {
    ui::MessageDlgCaption(kAdvertencia, texto, ui::MsgDlgType::Warning, ui::mbOK);
    throw Abort();
}

ui::ComponentDescription Linha(const char* nome) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row};
}

ui::ComponentDescription Pesquisa(const char* nome, const char* pai, const char* dica) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::SpeedButton, .parent = QString::fromLatin1(pai),
            .caption = QStringLiteral("..."), .hint = QString::fromUtf8(dica)};
}

// The table is built on the first call and shared by later instances of the form, so it must hold
// nothing that depends on one order. Parents are given by name: a box lands in its row because its
// parent text equals the name given to Linha. The radio items must keep their order, since
// CriterioAtual casts the item index straight to Criterio.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        Linha("pnlOrdemVenda"),
        {.name = "edtOrdemVenda", .kind = ui::Kind::Edit, .parent = "pnlOrdemVenda", .caption = "Ordem Venda Destino",
         .width = 10},
        Pesquisa("psqOrdemVenda", "pnlOrdemVenda", "Pesquisa a ordem de venda de destino"),
        {.name = "lblOVDestino", .kind = ui::Kind::Label, .parent = "pnlOrdemVenda", .caption = "< Nenhuma >",
         .width = 50},
        Linha("pnlProduto"),
        {.name = "edtProduto", .kind = ui::Kind::Edit, .parent = "pnlProduto", .caption = "Produto", .width = 10},
        Pesquisa("psqProduto", "pnlProduto", "Pesquisa o produto"),
        {.name = "lblProduto", .kind = ui::Kind::Label, .parent = "pnlProduto", .caption = "< Nenhum >", .width = 50},
        {.name = "rgCriterio", .kind = ui::Kind::RadioGroup, .caption = "Critério",
         .items = {{"Quantidade Etiquetas", "0"}, {"Peso Líquido", "1"}, {"Selecionadas", "2"}, {"Ler Etiqueta", "3"}},
         .fieldColumns = 4},
        Linha("pnlQtdEtq"),
        {.name = "edtQtdEtq", .kind = ui::Kind::Edit, .parent = "pnlQtdEtq", .caption = "Quantidade", .width = 10},
        Linha("pnlPesoEtq"),
        {.name = "edtPesoEtq", .kind = ui::Kind::Edit, .parent = "pnlPesoEtq", .caption = "Peso", .width = 12},
        {.name = "lblKg", .kind = ui::Kind::Label, .parent = "pnlPesoEtq", .caption = "Kg"},
    };
    return t;
}

// Prepares a named query on the shared session without opening it. The parameters get their values
// later, through Abre or directly in Move.
std::unique_ptr<db::Query> Consulta(const char* nome, const QString& sql) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"),
                                         QString::fromLatin1(nome));
    q->SQL().SetText(sql);
    return q;
}

// The query is closed first so that the reopening runs with the new values and not on the rows of
// the previous call. Values are bound by name, so the names in the list must match the
// placeholders in the SQL; the order of the pairs does not matter.
void Abre(db::Query& q, std::initializer_list<std::pair<const char*, db::Value>> valores) {
    q.Close();
    for (const auto& [nome, valor] : valores) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.Open();
}

// Only digits reach the box (and, for weights, the decimal separator); editing
// keys pass.
ui::KeyPressEvent SoDigitos(bool decimal) {
    return [decimal](QObject*, QChar& key) {
        // Codes below 0x20 are control characters such as backspace (0x08) and Enter (0x0D).
        // Without this exception the box could not be corrected, nor left by Enter.
        if (key.isDigit() || key.unicode() < 0x20) return;
        if (decimal && (key == u',' || key == u'.')) return;
        // A null character in the by-reference argument is how the handler drops the key.
        key = QChar();
    };
}

// Texts typed with the decimal comma of the screens, or a point.
bool Numero(const QString& texto, double& valor) {
    bool ok = false;
    valor = QString(texto).trimmed().replace(u',', u'.').toDouble(&ok);
    return ok;
}

}  // namespace

// The queries are prepared here and opened when a validation or a run needs them. The label query
// and the grid belong to the caller and are kept by reference, so both must outlive this form. The
// label list must supply ID_LOTE_ENTRADA, CODIGO_PRODUTO, CODIGO_EMPRESA, PESO_LIQUIDO and
// SELECIONADO, which the run reads by name.
TF_OrdemVendaExportacaoTransferenciaEtq::TF_OrdemVendaExportacaoTransferenciaEtq(QObject* owner, db::Query& etiquetas,
                                                                                 ui::LevelGrid& grade)
    : TF_Single_Form5(owner, "TF_OrdemVendaExportacaoTransferenciaEtq"),
      Q_ExecutaTransferencia(Consulta("Q_ExecutaTransferencia",
                                      QStringLiteral("/*PRG #8169*/\n"
                                                     "BEGIN\n"
                                                     "  UPDATE TARVO_PCP.LOTE_ENTRADA L\n"
                                                     "     SET L.ID_ORDEM_VENDA = :ID_ORDEM_VENDA_DESTINO\n"
                                                     "   WHERE L.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA;\n"
                                                     "END;"))),
      Q_VerificaTransfEmpresa(Consulta("Q_VerificaTransfEmpresa",
                                       QStringLiteral("SELECT 1 FROM TARVO_VEN.ORDEM_VENDA_LINHA_PRODUCAO ovlp\n"
                                                      " WHERE ovlp.id_ordem_venda = :id_ordem_venda\n"
                                                      "   AND ovlp.codigo_empresa = :codigo_empresa"))),
      Q_VerificaOrdemProducaoDestino(Consulta(
          "Q_VerificaOrdemProducaoDestino",
          QStringLiteral(
              "SELECT SUM(i.quantidade_produzir) QUANTIDADE_PRODUZIR, i.tipo_unidade_medida,\n"
              "       (SELECT DECODE(i.tipo_unidade_medida, 'U', COUNT(*), SUM(l.peso)) FROM TARVO_PCP.LOTE_ENTRADA l\n"
              "         WHERE l.id_ordem_venda = :id_ordem_venda AND l.sequencial_produto = p.sequencial_produto\n"
              "           AND NVL(l.cancelado, 0) = 0 AND NVL(l.expedido, 0) = 0) QUANTIDADE_PRODUZIDA,\n"
              "       i.id_tabela_pcp, lp.descricao DESCRICAO_LINHA, t.data_programacao\n"
              "  FROM TARVO_PCP.ITEM_TABELA_PCP i, TARVO_PCP.TABELA_PCP t, TARVO_PCP.LINHA_PRODUCAO lp,\n"
              "       TARVO_VEN.PRODUTO p\n"
              " WHERE t.id_tabela_pcp = i.id_tabela_pcp AND lp.id_linha_producao(+) = t.id_linha_producao\n"
              "   AND NVL(i.id_ordem_venda, t.id_ordem_venda) = :id_ordem_venda\n"
              "   AND p.sequencial_produto = i.sequencial_produto AND p.codigo_produto = :codigo_produto\n"
              " GROUP BY i.tipo_unidade_medida, p.sequencial_produto, i.id_tabela_pcp, lp.descricao,\n"
              "          t.data_programacao"))),
      Q_VerficaProdtoOVDestino(Consulta("Q_VerficaProdtoOVDestino",
                                        QStringLiteral("SELECT p.codigo_produto\n"
                                                       "  FROM TARVO_VEN.ORDEM_VENDA_ITEM i, TARVO_VEN.PRODUTO p\n"
                                                       " WHERE p.sequencial_produto = i.sequencial_produto\n"
                                                       "   AND i.id_ordem_venda = :id_ordem_venda"))),
      Q_ValidaFormaPgtoOvDestino(Consulta(
          "Q_ValidaFormaPgtoOvDestino",
          QStringLiteral(
              "SELECT X.PRE_PAGAMENTO, X.ID_ORDEM_PAGAMENTO, X.TIPO FROM (\n"
              "SELECT NVL(OV.PRE_PAGAMENTO, 'P') PRE_PAGAMENTO, OPI.ID_ORDEM_PAGAMENTO, OPI.TIPO,\n"
              "       TARVO_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO(OV.ID_ORDEM_VENDA) VALIDA\n"
              "  FROM TARVO_VEN.ORDEM_VENDA OV, TARVO_FIN.ORDEM_PAGAMENTO_ITEM OPI\n"
              " WHERE OV.ID_ORDEM_VENDA = :ID_ORDEM_VENDA AND OPI.ID_ORDEM_VENDA(+) = OV.ID_ORDEM_VENDA\n"
              "UNION ALL\n"
              "SELECT NVL(OV.PRE_PAGAMENTO, 'P') PRE_PAGAMENTO, OPI.ID_ORDEM_PAGAMENTO, OPI.TIPO,\n"
              "       TARVO_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO(OV.ID_ORDEM_VENDA) VALIDA\n"
              "  FROM TARVO_VEN.ORDEM_VENDA OV, TARVO_VEN.INVOICE I, TARVO_FIN.ORDEM_PAGAMENTO_ITEM OPI\n"
              " WHERE OV.ID_ORDEM_VENDA = :ID_ORDEM_VENDA AND I.ID_ORDEM_VENDA = OV.ID_ORDEM_VENDA\n"
              "   AND OPI.ID_INVOICE = I.ID_INVOICE) X\n"
              " WHERE (X.VALIDA = 1 AND X.PRE_PAGAMENTO = 'P' AND X.ID_ORDEM_PAGAMENTO IS NOT NULL AND X.TIPO = 'A')\n"
              "    OR X.VALIDA = 0 OR X.PRE_PAGAMENTO = 'F'"))),
      Q_ValidaValorAdiantamento(Consulta(
          "Q_ValidaValorAdiantamento",
          QStringLiteral(
              "SELECT Y.*, ROUND(Y.VALOR_TOTAL * Y.PERCENTUAL_ADIANTAMENTO / 100, 2) TOTAL_ITEM_ADIANTAMENTO,\n"
              "       TO_CHAR(ROUND(Y.VALOR_TOTAL * Y.PERCENTUAL_ADIANTAMENTO / 100, 2), '9G999G990D99') TOTAL_ITEM_MASC\n"
              "  FROM (SELECT P.CODIGO_PRODUTO, DECODE(IT.SITUACAO, 'f', IT.QUANTIDADE_PRODUZIDA, IT.QUANTIDADE_PRODUZIR)\n"
              "               * OVI.VALOR_UNITARIO VALOR_TOTAL, NVL(F.PERCENTUAL_ADIANTAMENTO, 0) PERCENTUAL_ADIANTAMENTO\n"
              "          FROM TARVO_PCP.ITEM_TABELA_PCP IT, TARVO_PCP.TABELA_PCP T, TARVO_VEN.ORDEM_VENDA OV,\n"
              "               TARVO_VEN.ORDEM_VENDA_ITEM OVI, TARVO_VEN.FORMA_PAGAMENTO_EXPORTACAO F,\n"
              "               TARVO_VEN.PRODUTO P\n"
              "         WHERE T.ID_TABELA_PCP = IT.ID_TABELA_PCP\n"
              "           AND NVL(IT.ID_ORDEM_VENDA, T.ID_ORDEM_VENDA) = OV.ID_ORDEM_VENDA\n"
              "           AND OV.ID_ORDEM_VENDA = :id_ordem_venda AND IT.SEQUENCIAL_PRODUTO = :sequencial_produto\n"
              "           AND OVI.ID_ORDEM_VENDA = OV.ID_ORDEM_VENDA AND OVI.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
              "           AND F.ID_FORMA_PAGAMENTO_EXPORTACAO(+) = OV.ID_FORMA_PAGAMENTO_EXPORTACAO\n"
              "           AND P.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO) Y\n"
              " ORDER BY Y.CODIGO_PRODUTO"))),
      Q_ValidaValorAdPago(Consulta(
          "Q_ValidaValorAdPago",
          QStringLiteral("SELECT SUM(OPI.VALOR_VINCULADO) TOTAL_VALOR_VINCULADO,\n"
                         "       TO_CHAR(SUM(OPI.VALOR_VINCULADO), '9G999G990D99') TOTAL_MASCARA\n"
                         "  FROM TARVO_FIN.ORDEM_PAGAMENTO_ITEM OPI\n"
                         " WHERE OPI.ID_ORDEM_VENDA = :id_ordem_venda AND OPI.TIPO = 'A'"))),
      etiquetas_(etiquetas),
      grade_(grade) {
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoTransferenciaEtq"));
    // The bar and the component table are built before the lookups below, because Get finds a
    // control by the name it was created with. A name changed in Componentes has to be changed in
    // its lookup as well.
    Tela.MontaBarra({Telas::Botao("B_Transferencia", "&Transferir", QStringLiteral("Transferir as etiquetas"))}, {});
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    edtOrdemVenda = b.Get<ui::Edit>(QStringLiteral("edtOrdemVenda"));
    psqOrdemVenda = b.Get<ui::SpeedButton>(QStringLiteral("psqOrdemVenda"));
    lblOVDestino = b.Get<ui::Label>(QStringLiteral("lblOVDestino"));
    edtProduto = b.Get<ui::Edit>(QStringLiteral("edtProduto"));
    psqProduto = b.Get<ui::SpeedButton>(QStringLiteral("psqProduto"));
    lblProduto = b.Get<ui::Label>(QStringLiteral("lblProduto"));
    rgCriterio = b.Get<ui::RadioGroup>(QStringLiteral("rgCriterio"));
    pnlQtdEtq = b.Get<ui::Panel>(QStringLiteral("pnlQtdEtq"));
    edtQtdEtq = b.Get<ui::Edit>(QStringLiteral("edtQtdEtq"));
    pnlPesoEtq = b.Get<ui::Panel>(QStringLiteral("pnlPesoEtq"));
    edtPesoEtq = b.Get<ui::Edit>(QStringLiteral("edtPesoEtq"));
    B_Transferencia = b.Get<ui::SpeedButton>(QStringLiteral("B_Transferencia"));
    edtQtdEtq->SetText(QStringLiteral("0"));
    edtPesoEtq->SetText(QStringLiteral("0"));
    // The order and quantity boxes take whole numbers, while the weight box also takes a decimal
    // separator. The product box has no such filter; its code is checked against the product table
    // by ValidaProduto.
    edtOrdemVenda->OnKeyPress = edtQtdEtq->OnKeyPress = SoDigitos(false);
    edtPesoEtq->OnKeyPress = SoDigitos(true);
    psqOrdemVenda->OnClick = [this](QObject* s) { psqOrdemVendaClick(s); };
    psqProduto->OnClick = [this](QObject* s) { psqProdutoClick(s); };
    // F3 in a code box acts as a click on the search button beside it, provided the button is
    // enabled. The handler captures a copy of the button pointer, since this array is gone once
    // the constructor ends.
    const std::pair<ui::Edit*, ui::SpeedButton*> pesquisas[] = {{edtOrdemVenda, psqOrdemVenda}, {edtProduto, psqProduto}};
    for (const auto& [caixa, botao] : pesquisas)
        caixa->OnKeyDown = [botao](QObject*, int& key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_F3 && botao->Enabled()) botao->Click();
        };
    edtOrdemVenda->OnExit = [this](QObject* s) { edtOrdemVendaExit(s); };
    edtProduto->OnExit = [this](QObject* s) { edtProdutoExit(s); };
    edtQtdEtq->OnExit = [this](QObject* s) { edtQtdEtqExit(s); };
    edtPesoEtq->OnExit = [this](QObject* s) { edtPesoEtqExit(s); };
    rgCriterio->OnClick = [this](QObject* s) { rgCriterioClick(s); };
    B_Transferencia->OnClick = [this](QObject* s) { B_TransferenciaClick(s); };
    SetCaption(QStringLiteral("Transferência de Etiquetas entre Ordens de Venda"));
    Tela.Conclui();
    Created();
}

TF_OrdemVendaExportacaoTransferenciaEtq::~TF_OrdemVendaExportacaoTransferenciaEtq() = default;

// The radio group's index is the enum value itself: 0 is quantity, 1 weight, 2 selected boxes and
// 3 label reading. Reordering or inserting an item in Componentes without the same change in
// Criterio would silently run another criterion.
Criterio TF_OrdemVendaExportacaoTransferenciaEtq::CriterioAtual() const { return Criterio(rgCriterio->ItemIndex()); }

// Reads the destination afresh from the box at each call, so there is no stored copy to go stale.
// Empty text or text that is no whole number gives 0, which is why ValidaDestino also tests the
// text itself for being empty.
double TF_OrdemVendaExportacaoTransferenciaEtq::Destino() const {
    return double(edtOrdemVenda->text().trimmed().toLongLong());
}

// Starts from the selected-boxes criterion, which needs neither a quantity nor a weight, so both
// panels are hidden and both amounts are zeroed. The focus goes to the destination box, the first
// thing the user has to fill in.
void TF_OrdemVendaExportacaoTransferenciaEtq::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    QuantidadeCaixas = PesoCaixas = 0;
    pnlQtdEtq->SetVisible(false);
    pnlPesoEtq->SetVisible(false);
    rgCriterio->SetItemIndex(int(Criterio::Selecionadas));
    if (edtOrdemVenda->CanFocus()) edtOrdemVenda->SetFocus();
}

void TF_OrdemVendaExportacaoTransferenciaEtq::FormKeyPress(QObject* sender, QChar& key) {
    // Enter is remembered before the base class runs, because the key is passed by reference and
    // may have been changed by the time the call returns.
    const bool enter = key == u'\r';
    TF_Single_Form5::FormKeyPress(sender, key);
    QWidget* ativo = ActiveControl();
    // The focus may sit on the group itself or on a control inside it, so both cases are tested.
    // Enter then moves on to the next control.
    if (enter && ativo && (ativo == rgCriterio || rgCriterio->isAncestorOf(ativo))) SelectNext(ativo);
}

// Shows just the panel whose amount the criterion uses and puts the cursor in its box. For
// selected boxes and for label reading there is no amount to type, so both panels stay hidden and
// the focus is left where it was.
void TF_OrdemVendaExportacaoTransferenciaEtq::rgCriterioClick(QObject*) {
    const Criterio c = CriterioAtual();
    pnlQtdEtq->SetVisible(c == Criterio::QuantidadeEtiquetas);
    pnlPesoEtq->SetVisible(c == Criterio::PesoLiquido);
    ui::Edit* caixa = c == Criterio::QuantidadeEtiquetas ? edtQtdEtq : c == Criterio::PesoLiquido ? edtPesoEtq : nullptr;
    if (caixa && caixa->CanFocus()) caixa->SetFocus();
}

// Any order but the origin, by description.
void TF_OrdemVendaExportacaoTransferenciaEtq::psqOrdemVendaClick(QObject* sender) {
    db::Params p;
    // The origin is bound as a parameter and excluded by the SQL, so vIdOrdemVendaOrigem must
    // already hold the origin's key when the search opens.
    p.Add(QStringLiteral("id_ordem_venda"), vIdOrdemVendaOrigem);
    const db::Value escolhida = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT O.id_ordem_venda \"Código\", O.descricao \"Descrição\",\n"
                       "       O.numero_referencia_frigorifico \"N° Ref Frigorífico\",\n"
                       "       O.numero_referencia_cliente \"N° Ref Cliente.\", O.shipping_marks \"Shipping Marks\"\n"
                       "  FROM TARVO_VEN.ORDEM_VENDA O\n"
                       " WHERE O.id_ordem_venda <> :id_ordem_venda\n"
                       " ORDER BY O.descricao"),
        p, 1, 2, 3, C_PesquisaGlobal5::pgWordSearch, QStringLiteral("Descrição"));
    // A null result means nothing was chosen, and the typed code and its caption stay as they
    // were.
    if (escolhida.IsNull()) return;
    edtOrdemVenda->SetText(escolhida.AsString());
    // Runs the exit handler directly so that the caption follows the new code at once, without
    // waiting for the user to leave the box. The product search does the same.
    edtOrdemVendaExit(sender);
}

void TF_OrdemVendaExportacaoTransferenciaEtq::edtOrdemVendaExit(QObject*) {
    if (edtOrdemVenda->text().trimmed().isEmpty()) {
        lblOVDestino->SetCaption(QStringLiteral("< Nenhuma >"));
        return;
    }
    // The origin is no destination: it names nothing here. The condition holds
    // the origin's key as a number the form keeps, never typed text.
    lblOVDestino->SetCaption(U_TARVO::BuscaCampo(QStringLiteral("TARVO_VEN.ORDEM_VENDA"), QStringLiteral("descricao"),
                                                 QStringLiteral("id_ordem_venda"), Destino(),
                                                 QStringLiteral("id_ordem_venda <> %1").arg(qint64(vIdOrdemVendaOrigem)))
                                 .AsString());
}

void TF_OrdemVendaExportacaoTransferenciaEtq::psqProdutoClick(QObject* sender) {
    const db::Value escolhido = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT codigo_produto \"Código\", descricao \"Descrição\" FROM TARVO_VEN.PRODUTO"), 1, 2, 3,
        C_PesquisaGlobal5::pgWordSearch, QString());
    if (escolhido.IsNull()) return;
    edtProduto->SetText(escolhido.AsString());
    edtProdutoExit(sender);
}

void TF_OrdemVendaExportacaoTransferenciaEtq::edtProdutoExit(QObject*) {
    const QString codigo = edtProduto->text().trimmed();
    if (codigo.isEmpty()) {
        lblProduto->SetCaption(QStringLiteral("< Nenhum > "));
        return;
    }
    lblProduto->SetCaption(U_TARVO::BuscaCampo(QStringLiteral("TARVO_VEN.PRODUTO"), QStringLiteral("descricao"),
                                               QStringLiteral("codigo_produto"), codigo)
                               .AsString());
}

// Converts the text of a box into the caller's variable, and on failure warns and returns the
// focus to the box. It returns false and does not throw, so leaving a box is no abort. Text such
// as "abc" leaves 0 in the variable, and ValidaQuantidade then refuses the transfer if that amount
// is the one in use.
bool TF_OrdemVendaExportacaoTransferenciaEtq::LeNumero(ui::Edit& caixa, double& valor) {
    if (Numero(caixa.text(), valor)) return true;
    ui::MessageDlgCaption(kAdvertencia, QStringLiteral("Informe um valor numérico válido!"), ui::MsgDlgType::Warning,
                          ui::mbOK);
    if (caixa.CanFocus()) caixa.SetFocus();
    return false;
}

void TF_OrdemVendaExportacaoTransferenciaEtq::edtQtdEtqExit(QObject*) {
    // An emptied quantity counts as 0, so leaving the box blank brings no warning here. The zero
    // is refused later, and just when the quantity criterion is chosen.
    if (edtQtdEtq->text().trimmed().isEmpty()) edtQtdEtq->SetText(QStringLiteral("0"));
    LeNumero(*edtQtdEtq, QuantidadeCaixas);
}

void TF_OrdemVendaExportacaoTransferenciaEtq::edtPesoEtqExit(QObject*) { LeNumero(*edtPesoEtq, PesoCaixas); }

void TF_OrdemVendaExportacaoTransferenciaEtq::ValidaDestino() {
    // Looks the order up by its own key: a null answer means that no such order exists. The
    // comparison with the origin comes afterwards, so an unknown order gets the message that fits
    // it.
    const db::Value existe = U_TARVO::BuscaCampo(QStringLiteral("TARVO_VEN.ORDEM_VENDA"), QStringLiteral("id_ordem_venda"),
                                                 QStringLiteral("id_ordem_venda"), Destino());
    if (edtOrdemVenda->text().trimmed().isEmpty() || existe.IsNull())
        Recusa(QStringLiteral("A Ordem de Venda destino não existe.\rInforme uma Ordem de Venda válida!"));
    if (Destino() == vIdOrdemVendaOrigem)
        Recusa(QStringLiteral("A Ordem de Venda destino não deve ser a mesma de origem.\rInforme uma Ordem de Venda válida!"));
}

// Turns the typed product code into the key SEQUENCIAL_PRODUTO, which the payment check needs; the
// label walk itself compares codes. For selected boxes the product is optional and the result may
// be null, because the marks choose the boxes. The other three criteria cannot go on without a
// product that exists.
db::Value TF_OrdemVendaExportacaoTransferenciaEtq::ValidaProduto() {
    const QString codigo = edtProduto->text().trimmed();
    const db::Value sequencial =
        codigo.isEmpty() ? db::Value()
                         : U_TARVO::BuscaCampo(QStringLiteral("TARVO_VEN.PRODUTO"), QStringLiteral("sequencial_produto"),
                                               QStringLiteral("codigo_produto"), codigo);
    if (CriterioAtual() != Criterio::Selecionadas && sequencial.IsNull()) {
        if (edtProduto->CanFocus()) edtProduto->SetFocus();
        Recusa(QStringLiteral("Informe um produto válido!"));
    }
    return sequencial;
}

// Checks just the amount that belongs to the current criterion, so a 0 left in the other box does
// no harm. It relies on QuantidadeCaixas and PesoCaixas, which the exit handlers fill, and not on
// the text in the boxes.
void TF_OrdemVendaExportacaoTransferenciaEtq::ValidaQuantidade() {
    if (CriterioAtual() == Criterio::QuantidadeEtiquetas && QuantidadeCaixas <= 0) {
        if (edtQtdEtq->CanFocus()) edtQtdEtq->SetFocus();
        Recusa(QStringLiteral("Informe uma quantidade válida!\r\rQuantidade Informada = ") +
               text::FloatToStr(QuantidadeCaixas));
    }
    if (CriterioAtual() == Criterio::PesoLiquido && PesoCaixas <= 0) {
        if (edtPesoEtq->CanFocus()) edtPesoEtq->SetFocus();
        Recusa(QStringLiteral("Informe um peso válido!\r\rPeso Informado = ") + text::FloatToStr(PesoCaixas));
    }
}

// Two steps. The first query returns a row if the order's PRE_PAGAMENTO is 'F', if the database
// function yields 0, or if it yields 1 for 'P' with a linked payment item of type 'A'; a null
// PRE_PAGAMENTO counts as 'P'. No row means refusal. The second step compares the advance due for
// the product with the amounts linked to the order. For a quantity of 1000 at 2.50 and 30 percent,
// the advance is 750.00: 750 linked passes, 700 is refused.
void TF_OrdemVendaExportacaoTransferenciaEtq::ValidaPagamento(const db::Value& sequencialProduto) {
    const double destino = Destino();
    Abre(*Q_ValidaFormaPgtoOvDestino, {{"ID_ORDEM_VENDA", destino}});
    if (Q_ValidaFormaPgtoOvDestino->IsEmpty())
        Recusa(QStringLiteral("Ordem Venda de Destino, esta utilizando o Pré-Pagamento como \"Produção\" e a mesma não "
                              "possui uma ordem de pagamento de adiantamento vinculada!"));
    Abre(*Q_ValidaValorAdiantamento, {{"id_ordem_venda", destino}, {"sequencial_produto", sequencialProduto}});
    // No planned production item of this product on the destination means there is no advance to
    // compute, so the check ends here without a refusal.
    if (Q_ValidaValorAdiantamento->IsEmpty()) return;
    Abre(*Q_ValidaValorAdPago, {{"id_ordem_venda", destino}});
    // A SUM without GROUP BY returns one row even when no payment item matches, and its total is
    // then null. Testing for null, not for an empty query, lets the message show "0" where the
    // formatted total would have no value.
    const bool pago = !Campo(*Q_ValidaValorAdPago, "TOTAL_VALOR_VINCULADO").IsNull();
    const double vinculado = Campo(*Q_ValidaValorAdPago, "TOTAL_VALOR_VINCULADO").AsFloat();
    if (Campo(*Q_ValidaValorAdiantamento, "TOTAL_ITEM_ADIANTAMENTO").AsFloat() <= vinculado) return;
    Recusa(QStringLiteral("Ordem Venda de Destino, esta utilizando o Pré-Pagamento como \"Produção\" e o valor "
                          "referente ao Adiantamento pago não corresponde aos ") +
           Campo(*Q_ValidaValorAdiantamento, "PERCENTUAL_ADIANTAMENTO").AsString() +
           QStringLiteral("% conforme condição de pagamento! Valor Adiantamento Calculado R$") +
           Campo(*Q_ValidaValorAdiantamento, "TOTAL_ITEM_MASC").AsString() +
           QStringLiteral(" Valor Adiantamento Pago R$") +
           (pago ? Campo(*Q_ValidaValorAdPago, "TOTAL_MASCARA").AsString() : QStringLiteral("0")));
}

void TF_OrdemVendaExportacaoTransferenciaEtq::B_TransferenciaClick(QObject*) {
    // Runs the exit handler of the control that still has the focus. A quantity or weight typed
    // just before the click thus reaches its variable before ValidaQuantidade reads it.
    if (ui::Control* ativo = ActiveControl() ? ui::ControlOf(ActiveControl()) : nullptr) ativo->DoExit();
    ValidaDestino();
    const db::Value produto = ValidaProduto();
    ValidaQuantidade();
    ValidaPagamento(produto);
    // Label reading passes the same validations but moves nothing here: the other form takes over
    // with the origin, destination and product, and no transaction is opened by this one.
    if (CriterioAtual() == Criterio::LerEtiqueta) {
        LeEtiquetas();
        return;
    }
    Transfere();
}

// The form is created on the heap with the application as owner, and the local guard frees it when
// the function ends, also if ShowModal throws. Its fields must be filled before ShowModal, which
// returns when the form is closed.
void TF_OrdemVendaExportacaoTransferenciaEtq::LeEtiquetas() {
    auto* f = new U_OrdemVendaLeituraEtiquetas::TF_OrdemVendaLeituraEtiquetas(&ui::ApplicationOf(this));
    struct Libera {
        ui::Form* f;
        ~Libera() { f->Free(); }
    } libera{f};
    f->OrdemVendaOrigem = vIdOrdemVendaOrigem;
    f->OrdemVendaDestino = Destino();
    f->CodigoProduto = edtProduto->text().trimmed();
    f->lblProduto->SetCaption(f->CodigoProduto + u'-' + lblProduto->Caption());
    f->ShowModal();
}

// A plant's release on the destination cannot change during a run: it is read
// once per plant. A failing check counts as not released.
bool TF_OrdemVendaExportacaoTransferenciaEtq::EmpresaLiberada(const db::Value& empresa) {
    const QString chave = empresa.AsString();
    // The answer is kept under the plant's code as text, so a run over 500 boxes from two plants
    // asks the database twice. Transfere empties this store before a run, because the answers hold
    // for one destination.
    if (auto i = empresasLiberadas_.constFind(chave); i != empresasLiberadas_.constEnd()) return *i;
    bool liberada = false;
    try {
        Abre(*Q_VerificaTransfEmpresa, {{"id_ordem_venda", Destino()}, {"codigo_empresa", empresa}});
        liberada = !Q_VerificaTransfEmpresa->IsEmpty();
    } catch (const Abort&) {
        // Abort is passed on before the general handler can see it, so a cancelled operation is
        // not mistaken for a plant without release.
        throw;
    } catch (const std::exception&) {
        liberada = false;
    }
    Q_VerificaTransfEmpresa->Close();
    // A refusal is stored like a release, including one caused by a failed check. The plant's
    // remaining boxes in this run are then rejected without another query.
    empresasLiberadas_.insert(chave, liberada);
    return liberada;
}

// Moves the current box or counts it as rejected. A plant that is not released on the destination
// is no error: the run goes on, and the box adds to the rejected count and weight. The transferred
// counters grow after the update has succeeded, and Percorre uses them to decide when to stop.
void TF_OrdemVendaExportacaoTransferenciaEtq::Move(db::DataSet& etiqueta, Resultado& r) {
    const double peso = Campo(etiqueta, "PESO_LIQUIDO").AsFloat();
    if (!EmpresaLiberada(Campo(etiqueta, "CODIGO_EMPRESA").Value())) {
        ++r.rejeitadas;
        r.pesoRejeitado += peso;
        return;
    }
    Q_ExecutaTransferencia->ParamByName(QStringLiteral("ID_ORDEM_VENDA_DESTINO")).SetAsFloat(Destino());
    Q_ExecutaTransferencia->ParamByName(QStringLiteral("ID_LOTE_ENTRADA")).SetValue(Campo(etiqueta, "ID_LOTE_ENTRADA").Value());
    Q_ExecutaTransferencia->ExecSQL();
    ++r.transferidas;
    r.pesoTransferido += peso;
}

// Walks the label list in its own order and hands the matching boxes to Move. It neither opens nor
// ends a transaction; an exception from here makes Transfere roll back. The list's cursor is
// moved, which is why the caller remembers the current box beforehand.
Resultado TF_OrdemVendaExportacaoTransferenciaEtq::Percorre(Criterio criterio) {
    Resultado r;
    db::Query& q = etiquetas_;
    const QString produto = edtProduto->text().trimmed();
    // For selected boxes the product filter applies just when a code was typed; with the box
    // empty, marked boxes of different products can go in one run.
    const bool filtra = criterio != Criterio::Selecionadas || !produto.isEmpty();
    double codigo = 0;
    Numero(produto, codigo);
    if (criterio == Criterio::Selecionadas) {
        // The set is refilled at each run, since the destination may have changed since the last
        // one.
        produtosDestino_.clear();
        Abre(*Q_VerficaProdtoOVDestino, {{"id_ordem_venda", Destino()}});
        for (Q_VerficaProdtoOVDestino->First(); !Q_VerficaProdtoOVDestino->Eof(); Q_VerficaProdtoOVDestino->Next())
            produtosDestino_.insert(Campo(*Q_VerficaProdtoOVDestino, "codigo_produto").AsString());
    } else {
        // What the destination plans and has of the product; it sets no limit.
        Abre(*Q_VerificaOrdemProducaoDestino, {{"id_ordem_venda", Destino()}, {"codigo_produto", codigo}});
    }
    // Both fields are fetched once, ahead of the loop, and then show the values of the current
    // row. The list must therefore stay open, and not be reopened, until the loop ends.
    db::Field& campoProduto = Campo(q, "CODIGO_PRODUTO");
    db::Field& selecionado = Campo(q, "SELECIONADO");
    for (q.First(); !q.Eof(); q.Next()) {
        // The limits are tested before a box is taken and count transferred boxes, not rejected
        // ones. With a quantity of 3 and the first matching box rejected, the next three
        // releasable boxes move. Weight is reached or passed, not cut: for 100 kg and boxes of 30
        // kg the totals are 30, 60, 90 and 120, so four boxes move. If the list ends first, fewer
        // are moved.
        if (criterio == Criterio::QuantidadeEtiquetas && r.transferidas >= QuantidadeCaixas) break;
        if (criterio == Criterio::PesoLiquido && r.pesoTransferido >= PesoCaixas) break;
        if (filtra && campoProduto.AsFloat() != codigo) continue;
        if (criterio == Criterio::Selecionadas) {
            if (selecionado.AsInteger() != 1) continue;
            // A marked box whose product is not on the destination order stops the whole run
            // instead of being skipped. If it is the third marked box, the two moves before it are
            // undone by the rollback in Transfere.
            if (!produtosDestino_.contains(campoProduto.AsString()))
                throw std::runtime_error("Operação não Permitida! O Produto da Etiqueta selecionada não pertence à "
                                         "Ordem de Venda Destino!");
        }
        Move(q, r);
    }
    return r;
}

// Builds the closing message from the counters. Weight runs report kilograms and the others report
// boxes, for the rejected part as well as the transferred one. The product is left out for
// selected boxes, because they may belong to several products.
void TF_OrdemVendaExportacaoTransferenciaEtq::Relata(Criterio criterio, const Resultado& r) {
    const bool peso = criterio == Criterio::PesoLiquido;
    QString texto = QStringLiteral("Processo finalizado!");
    if (r.rejeitadas > 0)
        texto += kQuebra + kQuebra +
                 QStringLiteral("Por não existir a \"Empresa de Produção\" da etiqueta flegada com permissão de produção") +
                 kQuebra + QStringLiteral("na Ordem de Venda Destino, ") +
                 (peso ? text::FloatToStr(r.pesoRejeitado) + QStringLiteral(" Kg´s foram rejeitados.")
                       : QString::number(r.rejeitadas) + QStringLiteral(" etiquetas foram rejeitadas.")) +
                 kQuebra + kQuebra;
    const QString produto = edtProduto->text().trimmed() + u'-' + lblProduto->Caption();
    texto += kQuebra + kQuebra;
    if (peso)
        texto += QStringLiteral("Foram transferidos ") + text::FloatToStr(r.pesoTransferido) +
                 QStringLiteral(" Kg´s do produto ") + produto;
    else if (criterio == Criterio::Selecionadas)
        texto += QStringLiteral("Foram transferidas ") + QString::number(r.transferidas) + QStringLiteral(" etiquetas ");
    else
        texto += QStringLiteral("Foram transferidas ") + QString::number(r.transferidas) +
                 QStringLiteral(" etiquetas do produto ") + produto;
    texto += kQuebra + QStringLiteral("para a Ordem de Venda ") + edtOrdemVenda->text().trimmed() + u'-' +
             lblOVDestino->Caption() + u'.';
    ui::MessageDlgCaption(QStringLiteral(".:: Informação ::."), texto, ui::MsgDlgType::Information, ui::mbOK);
}

// Closing and opening runs the list's query again, so the grid shows the orders as they now stand.
// The cursor then goes back to the remembered box, and the grid is released last, after the
// repositioning. The grid is unfrozen just when this run froze it, so a freeze made by the caller
// stays.
void TF_OrdemVendaExportacaoTransferenciaEtq::Restaura(const db::Value& etiqueta, bool congelou) {
    etiquetas_.Close();
    etiquetas_.Open();
    if (!etiqueta.IsNull()) etiquetas_.Locate(QStringLiteral("ID_LOTE_ENTRADA"), etiqueta);
    if (congelou) grade_.Unfreeze();
}

// Every box of the run moves in one transaction: the first failure undoes the
// moves before it, and the list is read again either way.
void TF_OrdemVendaExportacaoTransferenciaEtq::Transfere() {
    db::Database& banco = U_DataModule_Library::DataModule_Library->Database1;
    const Criterio criterio = CriterioAtual();
    // The releases stored by an earlier run may belong to another destination, so they are dropped
    // before the first box is checked.
    empresasLiberadas_.clear();
    db::Value atual;
    bool congelou = false;
    // If the caller already has a transaction open, the run works inside it and starts none. In
    // that case no box is remembered and the grid is not frozen here; congelou carries that fact
    // to Restaura.
    if (!banco.InTransaction()) {
        if (etiquetas_.Active() && !etiquetas_.IsEmpty()) atual = Campo(etiquetas_, "ID_LOTE_ENTRADA").Value();
        grade_.Freeze();
        congelou = true;
        banco.StartTransaction();
    }
    Resultado r;
    try {
        r = Percorre(criterio);
    } catch (const std::exception& e) {
        if (banco.InTransaction()) banco.Rollback();
        Restaura(atual, congelou);
        SetModalResult(ui::mrCancel);
        // The list is restored and the modal result set before this throw, since nothing after it
        // runs. The new exception keeps the original text and adds that the operation was not
        // concluded.
        throw std::runtime_error(QString::fromUtf8(e.what()).append(kQuebra + kQuebra)
                                     .append(QStringLiteral("Operação não concluída!"))
                                     .toStdString());
    }
    // mrOk means the walk ended without an exception. It is also given when some boxes were
    // rejected or none matched, so a caller must not read it as proof that boxes moved.
    SetModalResult(ui::mrOk);
    Relata(criterio, r);
    if (banco.InTransaction()) banco.Commit();
    Restaura(atual, congelou);
}

}  // namespace U_OrdemVendaExportacaoTransferenciaEtq
