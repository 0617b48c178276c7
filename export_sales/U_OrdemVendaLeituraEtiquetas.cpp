/*
 * Moves boxes and pallets from one export order to another as their labels are read. Serial
 * packets and typed text both end in LeituraDados, which looks up the barcode layout by the length
 * of the read and sends it to the pallet or the box path. Each path cuts out a number, checks
 * product, origin order and state, then writes the move and adds to the running total. A refusal
 * shows its message and throws Abort, which LeituraDados catches, so the screen is ready for the
 * next label. OrdemVendaOrigem, OrdemVendaDestino and CodigoProduto must be set before reading
 * starts.
 */
#include "export_sales/U_OrdemVendaLeituraEtiquetas.h"

#include <functional>

#include "export_sales/U_ImpressaoEtiquetasMensagem.h"
#include "framework/Telas.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Database.h"
#include "platform/sys/Abort.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComPortSetup.h"
#include "platform/ui/Dialogs.h"

namespace U_OrdemVendaLeituraEtiquetas {

using U_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem;

namespace {

const QString kTotal = QStringLiteral("Total de Caixas transferidas: ");

db::Field& Campo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

// Only the session, the name and the SQL are set here. The query stays closed until Abre or
// Executa binds its parameters.
std::unique_ptr<db::Query> Consulta(const char* nome, const char* sql) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"),
                                         QString::fromLatin1(nome));
    q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}

// Closing first makes the query run again with the new values. Fields read from the earlier result
// must therefore be copied out before the same query is passed here again.
void Abre(db::Query& q, std::initializer_list<std::pair<const char*, db::Value>> valores) {
    q.Close();
    for (const auto& [nome, valor] : valores) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.Open();
}

void Executa(db::Query& q, std::initializer_list<std::pair<const char*, db::Value>> valores) {
    for (const auto& [nome, valor] : valores) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.ExecSQL();
}

// A move is written at once. Its statements land together: without an open
// transaction the move runs in one of its own, committed at its end; inside the
// caller's transaction they are written into it.
void EscreveMovimento(const std::function<void()>& escreve) {
    db::Database& banco = U_DataModule_Library::DataModule_Library->Database1;
    // With the caller's transaction open, neither commit nor rollback is done here: a failure just
    // passes up, and the caller decides about the whole.
    if (banco.InTransaction()) {
        escreve();
        return;
    }
    banco.StartTransaction();
    try {
        escreve();
    } catch (...) {
        banco.Rollback();
        throw;
    }
    banco.Commit();
}

sys::Parity Paridade(const QString& p) {
    if (p == u"Nenhum") return sys::Parity::None;
    if (p == u"Par") return sys::Parity::Even;
    if (p == u"Ímpar") return sys::Parity::Odd;
    if (p == u"Marca") return sys::Parity::Mark;
    return sys::Parity::Space;
}

// The station's row over the port's defaults.
void Configura(sys::ComPortSettings& s, db::DataSet& p) {
    s.port = Campo(p, "porta_leitor").AsString().trimmed();
    const int taxa = Campo(p, "bits_segundos_leitor").AsInteger();
    // Rate and data bits are taken only when the port can use them. A stored rate that is not in
    // the list, or 9 data bits, leaves the setting as it was.
    if (sys::ComPortBaudRates().contains(taxa)) s.baudRate = taxa;
    const int dados = Campo(p, "bits_dados_leitor").AsInteger();
    if (dados >= 5 && dados <= 8) s.dataBits = dados;
    const double parada = Campo(p, "Bits_Parada_leitor").AsFloat();
    // 1 gives One, 1.5 gives OneAndHalf and any other number gives Two. Comparing with 1.5 is
    // exact because binary floating point holds that value without rounding.
    s.stopBits = parada == 1 ? sys::StopBits::One : parada == 1.5 ? sys::StopBits::OneAndHalf : sys::StopBits::Two;
    s.parity = Paridade(Campo(p, "Paridade_leitor").AsString());
    const QString fluxo = Campo(p, "Controle_Fluxo_leitor").AsString();
    // A text other than these three leaves the flow control unchanged.
    if (fluxo == u"Nenhum") s.flowControl = sys::FlowControl::None;
    else if (fluxo == u"Hardware") s.flowControl = sys::FlowControl::Hardware;
    else if (fluxo == u"Software") s.flowControl = sys::FlowControl::Software;
}

const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "lblOrigem", .kind = ui::Kind::Label, .caption = "Ordem de Venda Origem", .width = 60},
        {.name = "lblDestino", .kind = ui::Kind::Label, .caption = "Ordem de Venda Destino", .width = 60},
        {.name = "lblProduto", .kind = ui::Kind::Label, .caption = "Produto", .width = 60},
        {.name = "pnlLeitura", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "EdtCodBar", .kind = ui::Kind::Edit, .parent = "pnlLeitura", .caption = "Código ", .width = 40},
        {.name = "checkManual", .kind = ui::Kind::CheckBox, .parent = "pnlLeitura", .caption = "Manual"},
        {.name = "Label4", .kind = ui::Kind::Label, .caption = "Total de Caixas transferidas: ", .width = 40},
    };
    return t;
}

constexpr const char* kParametroLeitor =
    "/*PRG #7842*/\n"
    "SELECT * FROM TARVO_PCP.PARAMETRO_BALANCA\n"
    " WHERE estacao = :estacao AND codigo_empresa = :codigo_empresa";
constexpr const char* kParametros =
    "/*PRG# 6312*/\n"
    "SELECT mensagem_automatica, imp_etiqueta_montagem_pallet FROM TARVO_PCP.PARAMETROS\n"
    " WHERE codigo_empresa = :codigo_empresa";
// A null coluna_relacionada switches the last condition off, so the same query answers both "is
// there any layout for this length" and "where does this one column sit".
constexpr const char* kParametroCodigoBarras =
    "SELECT i.* FROM TARVO_PCP.ITEM_PARAMETRO_CODIGO_BARRAS i, TARVO_PCP.PARAMETRO_CODIGO_BARRAS p\n"
    " WHERE i.id_parametro_codigo_barras = p.id_parametro_codigo_barras\n"
    "   AND p.campo_chave = :campo_chave\n"
    "   AND (:coluna_relacionada IS NULL OR i.coluna_relacionada = :coluna_relacionada)";
// The product code comes in two shapes: for code 123, codigo_produto is zero-filled to eight
// digits while cod_produto is plain "123". The box check compares the plain one. Rows with a null
// id_item_pedido_lote come first, since Oracle puts nulls ahead in a descending sort, and the
// checks read the first row.
constexpr const char* kLoteEntrada =
    "SELECT l.numero_caixa, l.data_producao, TO_CHAR(p.codigo_produto, '00000000') codigo_produto,\n"
    "       TRIM(p.codigo_produto) cod_produto, p.descricao, l.sequencial_produto, l.id_lote_entrada,\n"
    "       l.id_pallet, l.id_ordem_venda, NVL(l.cancelado, 0) cancelado, l.liberado, l.id_item_pedido_lote,\n"
    "       l.expedido\n"
    "  FROM TARVO_PCP.LOTE_ENTRADA l, TARVO_VEN.PRODUTO p, TARVO_PCP.TABELA_PCP t\n"
    " WHERE p.sequencial_produto = l.sequencial_produto AND t.id_tabela_pcp(+) = l.id_tabela_pcp\n"
    "   AND l.numero_caixa = :numero_caixa\n"
    " ORDER BY l.id_item_pedido_lote DESC";
// Boxes are counted only for tipo_pallet 'N'; other types report 0. A pallet that has an
// id_endereco_almoxarifado is left out, so the callers treat it as not found.
constexpr const char* kBuscaPallet =
    "/*PRG# 6312*/\n"
    "SELECT x.*, CASE WHEN x.codigo_cliente IS NULL THEN x.quantidade_minima - x.quantidade_caixas ELSE 0 END restante\n"
    "  FROM (SELECT p.id_pallet,\n"
    "               CASE WHEN p.tipo_pallet = 'N' THEN (SELECT COUNT(*) FROM TARVO_PCP.LOTE_ENTRADA l\n"
    "                                                     WHERE l.id_pallet = p.id_pallet) ELSE 0 END quantidade_caixas,\n"
    "               CASE WHEN p.tipo_pallet = 'N' THEN NVL(pr.quantidade_caixa_pallet, 0) ELSE 0 END quantidade_minima,\n"
    "               p.sequencial_produto, TRIM(pr.codigo_produto) codigo_produto, p.codigo_cliente, p.id_ordem_venda,\n"
    "               p.situacao, p.id_camara, p.tipo_pallet\n"
    "          FROM TARVO_PCP.PALLET p, TARVO_VEN.PRODUTO pr\n"
    "         WHERE pr.sequencial_produto(+) = p.sequencial_produto AND p.id_pallet = :id_pallet\n"
    "           AND p.id_endereco_almoxarifado IS NULL) x";
constexpr const char* kParametroNumeroEtiqueta =
    "SELECT imprime_empresa FROM TARVO_PCP.PARAMETRO_NUMERO_ETIQUETA WHERE codigo_empresa = :codigo_empresa";
// The destination and every value cut from a read reach these as bound values.
constexpr const char* kMoveCaixa =
    "UPDATE TARVO_PCP.LOTE_ENTRADA SET id_ordem_venda = :id_ordem_venda WHERE numero_caixa = :numero_caixa";
constexpr const char* kMoveCaixasPallet =
    "UPDATE TARVO_PCP.LOTE_ENTRADA SET id_ordem_venda = :id_ordem_venda WHERE id_pallet = :id_pallet";
constexpr const char* kMovePallet =
    "UPDATE TARVO_PCP.PALLET SET id_ordem_venda = :id_ordem_venda WHERE id_pallet = :id_pallet";

}  // namespace

// The queries are created closed in the initializer list. The body mounts the component table
// before fetching any control from the builder, then hides the base form's new and save buttons,
// because moves are written as labels are read and there is no record to save. The manual box
// starts disabled, matching the unticked check box.
TF_OrdemVendaLeituraEtiquetas::TF_OrdemVendaLeituraEtiquetas(QObject* owner)
    : TF_DetailGrid5(owner, "TF_OrdemVendaLeituraEtiquetas"),
      Q_ParametroLeitor(Consulta("Q_ParametroLeitor", kParametroLeitor)),
      Q_Parametros(Consulta("Q_Parametros", kParametros)),
      Q_ParametroCodigoBarras(Consulta("Q_ParametroCodigoBarras", kParametroCodigoBarras)),
      Q_LoteEntrada(Consulta("Q_LoteEntrada", kLoteEntrada)),
      Q_BuscaPallet(Consulta("Q_BuscaPallet", kBuscaPallet)),
      Q_ParametroNumeroEtiqueta(Consulta("Q_ParametroNumeroEtiqueta", kParametroNumeroEtiqueta)),
      Q_MoveCaixa(Consulta("Q_MoveCaixa", kMoveCaixa)),
      Q_MoveCaixasPallet(Consulta("Q_MoveCaixasPallet", kMoveCaixasPallet)),
      Q_MovePallet(Consulta("Q_MovePallet", kMovePallet)) {
    setObjectName(QStringLiteral("F_OrdemVendaLeituraEtiquetas"));
    Tela.MontaBarra({Telas::Botao("B_Configurar", "&Configurar", QStringLiteral("Configurar a porta do leitor"))}, {});
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    EdtCodBar = b.Get<ui::Edit>(QStringLiteral("EdtCodBar"));
    checkManual = b.Get<ui::CheckBox>(QStringLiteral("checkManual"));
    Label4 = b.Get<ui::Label>(QStringLiteral("Label4"));
    lblOrigem = b.Get<ui::Label>(QStringLiteral("lblOrigem"));
    lblDestino = b.Get<ui::Label>(QStringLiteral("lblDestino"));
    lblProduto = b.Get<ui::Label>(QStringLiteral("lblProduto"));
    B_Configurar = b.Get<ui::SpeedButton>(QStringLiteral("B_Configurar"));
    B_Novo->SetVisible(false);
    B_Grava->SetVisible(false);
    EdtCodBar->SetEnabled(false);
    EdtCodBar->SetColor(palette().color(QPalette::Disabled, QPalette::Window));
    checkManual->OnClick = [this](QObject* s) { checkManualClick(s); };
    EdtCodBar->OnKeyPress = [this](QObject* s, QChar& key) { EdtCodBarKeyPress(s, key); };
    EdtCodBar->OnExit = [this](QObject* s) { EdtCodBarExit(s); };
    B_Configurar->OnClick = [this](QObject* s) { B_ConfigurarClick(s); };
    // Packets and timer ticks arrive from events rather than from a button of the form, so both
    // handlers run inside ui::Guard.
    ComDataPacketLeitor.OnPacket = [this](const QString& p) {
        ui::Guard(this, [&] { ComDataPacketLeitorPacket(p); });
    };
    Timer2.setSingleShot(true);
    Timer2.setInterval(3000);
    QObject::connect(&Timer2, &QTimer::timeout, this, [this] { ui::Guard(this, [this] { Timer2Timer(&Timer2); }); });
    SetCaption(QStringLiteral("Leitura de Etiquetas paraTransferência entre Ordens de Venda"));
    Tela.Conclui();
    Created();
}

// The packet handler is removed before the port closes, so that no late packet can call into a
// form being destroyed. The message window belongs to the application, not to this form, so it is
// freed here; the QPointer is null if it has already gone.
TF_OrdemVendaLeituraEtiquetas::~TF_OrdemVendaLeituraEtiquetas() {
    Timer2.stop();
    ComDataPacketLeitor.OnPacket = nullptr;
    ComPortLeitor.Close();
    if (F_ImpressaoEtiquetasMensagem) F_ImpressaoEtiquetasMensagem->Free();
}

// A closed or empty parameter query counts as "no", so the message then waits for the operator.
bool TF_OrdemVendaLeituraEtiquetas::MensagemAutomatica() const {
    return Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
           Campo(*Q_Parametros, "mensagem_automatica").AsInteger() == 1;
}

void TF_OrdemVendaLeituraEtiquetas::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    const db::Value empresa = U_TARVO::EmpresaAtual();
    // Both parameter queries must be open before ConfiguraLeitor runs: it reads the first, and the
    // message it may show goes through code that looks at the second.
    Abre(*Q_ParametroLeitor, {{"estacao", U_TARVO::NomeEstacao().toUpper()}, {"codigo_empresa", empresa}});
    Abre(*Q_Parametros, {{"codigo_empresa", empresa}});
    tot_caixas = 0;
    Janela();
    if (!ComPortLeitor.Connected()) ConfiguraLeitor();
    const auto descricao = [](double ordem) {
        // The conversion to qint64 keeps the number whole in the caption. QString::number on the
        // double itself would write 1234567 as 1.23457e+06.
        return QString::number(qint64(ordem)) + u'-' +
               U_TARVO::BuscaCampo(QStringLiteral("TARVO_VEN.ORDEM_VENDA"), QStringLiteral("descricao"),
                                   QStringLiteral("id_ordem_venda"), ordem)
                   .AsString();
    };
    lblOrigem->SetCaption(descricao(OrdemVendaOrigem));
    lblDestino->SetCaption(descricao(OrdemVendaDestino));
}

// Whatever fails here is passed over: the labels can still be typed.
void TF_OrdemVendaLeituraEtiquetas::ConfiguraLeitor() {
    if (Q_ParametroLeitor->IsEmpty() || Campo(*Q_ParametroLeitor, "porta_leitor").AsString().trimmed().isEmpty()) {
        // Passing false keeps the timer out, so this message stays until the operator closes it,
        // whatever the company's parameter says.
        Mensagem(QStringLiteral("É necessário configurar a porta do Leitor\rnos \"Parâmetros de Produção\"!"), false);
        return;
    }
    try {
        Configura(ComPortLeitor.Settings, *Q_ParametroLeitor);
        ComDataPacketLeitor.StartString.clear();
        // A packet is complete when CR and LF arrive; the reader has to send both, or no read
        // reaches LeituraDados.
        ComDataPacketLeitor.EndString = QByteArrayLiteral("\r\n");
        // Clearing right after opening drops bytes that were already waiting, which would
        // otherwise be joined to the front of the first label.
        if (ComPortLeitor.Open()) ComPortLeitor.ClearBuffers();
    } catch (const Abort&) {
        throw;
    } catch (const std::exception&) {
    }
}

// The window is made again if the earlier one was destroyed, since the QPointer then reads null.
// Code that must not create it tests the pointer directly.
TF_ImpressaoEtiquetasMensagem& TF_OrdemVendaLeituraEtiquetas::Janela() {
    if (!F_ImpressaoEtiquetasMensagem)
        F_ImpressaoEtiquetasMensagem = new TF_ImpressaoEtiquetasMensagem(&ui::ApplicationOf(this));
    return *F_ImpressaoEtiquetasMensagem;
}

void TF_OrdemVendaLeituraEtiquetas::Mensagem(const QString& texto, bool automatica) {
    TF_ImpressaoEtiquetasMensagem& m = Janela();
    m.Mensagem(texto);
    // The timer has to start before ShowModal, which does not return until the window closes; the
    // tick is delivered while the window is open.
    if (automatica && MensagemAutomatica()) Timer2.start();
    const bool descartaNulos = parametroPeriferico.TipoLeitor == u"S";
    if (descartaNulos) ComPortLeitor.SetDiscardNull(true);
    m.ShowModal();
    if (descartaNulos) ComPortLeitor.SetDiscardNull(false);
    // If the operator closed the window first, the timer is still running. Stopping it keeps that
    // tick from pressing the button of the next message too early.
    Timer2.stop();
}

// Ends the current read from any depth: the message is shown first, then Abort unwinds to
// LeituraDados. Nothing after a call to this runs, so the checks in LeCaixa and LePallet need no
// else or return.
void TF_OrdemVendaLeituraEtiquetas::Recusa(const QString& texto) {
    Mensagem(texto);
    throw Abort();
}

void TF_OrdemVendaLeituraEtiquetas::Timer2Timer(QObject*) {
    Timer2.stop();
    // Pressing the button by code closes the window the same way the operator would, and ShowModal
    // in Mensagem then returns.
    if (F_ImpressaoEtiquetasMensagem) F_ImpressaoEtiquetasMensagem->SpeedButton1->Click();
}

// Called after a move has been written without error, so refused or failed reads do not change the
// total.
void TF_OrdemVendaLeituraEtiquetas::AcumulaCaixas(int caixas) {
    tot_caixas += caixas;
    Label4->SetCaption(kTotal + text::FormatFloat(QStringLiteral("0,"), tot_caixas));
}

void TF_OrdemVendaLeituraEtiquetas::ComDataPacketLeitorPacket(const QString& packet) { LeituraDados(packet); }

void TF_OrdemVendaLeituraEtiquetas::LeituraDados(const QString& dados) {
    DadosEntrada = dados.trimmed();
    numero_pallet.clear();
    numero_caixa.clear();
    // A reader sends an empty line now and then: nothing was read.
    if (DadosEntrada.isEmpty()) return;
    // The key is the length of the trimmed read: a label of 20 characters looks for a layout with
    // campo_chave 20. The null column accepts any item of that layout.
    Abre(*Q_ParametroCodigoBarras, {{"campo_chave", int(DadosEntrada.size())}, {"coluna_relacionada", db::Value()}});
    if (checkManual->Checked() && EdtCodBar->text().isEmpty()) EdtCodBar->SetText(DadosEntrada);
    // A leading P, in either case, marks a pallet label. Its format is fixed in LePallet, so it
    // needs no layout; everything else must have one.
    const bool pallet = DadosEntrada.at(0).toUpper() == u'P';
    if (!pallet && Q_ParametroCodigoBarras->IsEmpty()) {
        Mensagem(QStringLiteral("Código de Barras não parametrizado!"));
        return;
    }
    try {
        pallet ? LePallet() : LeCaixa();
    } catch (const Abort&) {
    }
    // Bytes still waiting in the port are dropped, so that the rest of one scan does not run into
    // the next.
    if (ComPortLeitor.Connected()) ComPortLeitor.ClearBuffers();
    DadosEntrada.clear();
}

// Cuts the box number out of the read by the layout, then checks in order: the box exists, is of
// the chosen product, belongs to the origin order, and is neither shipped nor cancelled. A loose
// box moves alone; a box on a pallet moves only with the whole pallet, after a question.
void TF_OrdemVendaLeituraEtiquetas::LeCaixa() {
    db::Query& layout = *Q_ParametroCodigoBarras;
    const int chave = int(DadosEntrada.size());
    Abre(layout, {{"campo_chave", chave}, {"coluna_relacionada", QStringLiteral("NUMERO_CAIXA")}});
    const bool temCaixa = !layout.IsEmpty();
    // Position and digit count are copied now because the next Abre reuses the same query for the
    // factory code.
    const int posicao = temCaixa ? Campo(layout, "posicao").AsInteger() : 0;
    int digitos = temCaixa ? Campo(layout, "qtd_digitos").AsInteger() : 0;
    Abre(layout, {{"campo_chave", chave}, {"coluna_relacionada", QStringLiteral("CODIGO_FABRICA")}});
    const int digitosFabrica = layout.IsEmpty() ? 0 : Campo(layout, "qtd_digitos").AsInteger();
    Abre(*Q_ParametroNumeroEtiqueta, {{"codigo_empresa", U_TARVO::EmpresaAtual()}});
    // When the company prints its code on labels, the number is longer by the digits of the
    // factory code. With 8 digits for the box and 2 for the factory, 10 characters are cut.
    if (!Q_ParametroNumeroEtiqueta->IsEmpty() && Campo(*Q_ParametroNumeroEtiqueta, "imprime_empresa").AsInteger() == 1)
        digitos += digitosFabrica;
    if (!temCaixa || posicao < 1 || digitos < 1 || posicao > DadosEntrada.size())
        Recusa(QStringLiteral("Código de barra inválido !"));
    // The stored position counts from 1 and mid counts from 0. Position 3 with 10 digits gives
    // mid(2, 10), that is characters 3 to 12.
    numero_caixa = DadosEntrada.mid(posicao - 1, digitos);
    // mid returns less when the read ends early: position 3 with 10 digits on an 11-character read
    // gives 9. That read is dropped without a message.
    if (numero_caixa.size() < digitos) throw Abort();

    db::Query& caixa = *Q_LoteEntrada;
    Abre(caixa, {{"numero_caixa", numero_caixa}});
    if (caixa.IsEmpty()) Recusa(QStringLiteral("Etiqueta não localizada!"));
    if (Campo(caixa, "cod_produto").AsString().trimmed() != CodigoProduto.trimmed())
        Recusa(QStringLiteral("O Produto informado não pertence a caixa lida!"));
    const db::Value idPallet = Campo(caixa, "id_pallet").Value();
    // For a box on a pallet the order is taken from the pallet's row; only a loose box is judged
    // by its own id_ordem_venda.
    const bool noPallet = !idPallet.IsNull() && !idPallet.AsString().isEmpty();
    if (noPallet) {
        Abre(*Q_BuscaPallet, {{"id_pallet", idPallet}});
        if (Q_BuscaPallet->IsEmpty()) Recusa(QStringLiteral("Esta caixa pertence a um Pallet não localizado!"));
        if (Campo(*Q_BuscaPallet, "id_ordem_venda").AsFloat() != OrdemVendaOrigem)
            Recusa(QStringLiteral("Este Pallet não pertence a Ordem de Venda Origem !"));
        numero_pallet = Campo(*Q_BuscaPallet, "id_pallet").AsString();
    } else {
        if (Campo(caixa, "id_ordem_venda").IsNull())
            Recusa(QStringLiteral("Esta caixa não pertence a nenhuma Ordem de Venda !"));
        if (Campo(caixa, "id_ordem_venda").AsFloat() != OrdemVendaOrigem)
            Recusa(QStringLiteral("Esta caixa não pertence a Ordem de Venda Origem !"));
    }
    if (Campo(caixa, "expedido").AsInteger() == 1) Recusa(QStringLiteral("Esta caixa está expedida no sistema !"));
    if (Campo(caixa, "cancelado").AsInteger() == 1) Recusa(QStringLiteral("Esta caixa está cancelada no sistema !"));
    if (!noPallet) {
        MoveCaixa();
        return;
    }
    const int caixas = Campo(*Q_BuscaPallet, "quantidade_caixas").AsInteger();
    // Any answer but yes leaves box and pallet where they are and does not touch the total.
    if (ui::MessageDlg(QStringLiteral("Esta caixa pertence a um pallet que possui ") + QString::number(caixas) +
                           QStringLiteral(" caixas.\r\nSomente será possível transferir todas as caixas do pallet."
                                          "\r\nDeseja transferir todas as caixas?"),
                       ui::MsgDlgType::Confirmation, ui::mbYesNo) == ui::mrYes)
        MovePallet(caixas);
}

// Takes up to 14 characters after the P as the pallet number and makes its own checks of product,
// origin order and state before asking. For example, P00000000001234 gives pallet 1234.
void TF_OrdemVendaLeituraEtiquetas::LePallet() {
    bool numero = false;
    numero_pallet = DadosEntrada.mid(1, 14);
    const qint64 id = numero_pallet.toLongLong(&numero);
    db::Query& pallet = *Q_BuscaPallet;
    // The query is opened only for a valid number. The test below looks at numero first, so a
    // result left from an earlier pallet is not mistaken for this one.
    if (numero) Abre(pallet, {{"id_pallet", double(id)}});
    if (!numero || pallet.IsEmpty()) Recusa(QStringLiteral("Pallet não encontrado !"));
    if (Campo(pallet, "codigo_produto").AsString().trimmed() != CodigoProduto.trimmed())
        Recusa(QStringLiteral("O Produto informado não pertence ao Pallet Lido!"));
    if (Campo(pallet, "id_ordem_venda").AsFloat() != OrdemVendaOrigem)
        Recusa(QStringLiteral("Este Pallet não pertence a Ordem de Venda Origem !"));
    if (Campo(pallet, "situacao").AsString() == u"E") Recusa(QStringLiteral("Pallet encerrado! "));
    // From here on the number is the one stored in the database, without the label's leading
    // zeros.
    numero_pallet = Campo(pallet, "id_pallet").AsString();
    const int caixas = Campo(pallet, "quantidade_caixas").AsInteger();
    if (ui::MessageDlg(QStringLiteral("Este Pallet possui: ") + QString::number(caixas) +
                           QStringLiteral(" caixas. \r\nDeseja transferir todas as caixas deste pallet?"),
                       ui::MsgDlgType::Confirmation, ui::mbYesNo) == ui::mrYes)
        MovePallet(caixas);
}

void TF_OrdemVendaLeituraEtiquetas::MoveCaixa() {
    try {
        EscreveMovimento([this] { Executa(*Q_MoveCaixa, {{"id_ordem_venda", OrdemVendaDestino}, {"numero_caixa", numero_caixa}}); });
    } catch (const Abort&) {
        throw;
    } catch (const std::exception&) {
        Recusa(QStringLiteral("Erro na transferência da caixa para a nova ordem de venda !"));
    }
    AcumulaCaixas(1);
}

// Works on the pallet currently open in Q_BuscaPallet, so the caller must have found and checked
// it just before. The caller also hands over the number of boxes to add to the total.
void TF_OrdemVendaLeituraEtiquetas::MovePallet(int caixas) {
    const db::Value pallet = Campo(*Q_BuscaPallet, "id_pallet").Value();
    try {
        // Boxes and pallet carry the order separately, and both must change. Sharing one call puts
        // the two updates in the same transaction, so a failure of the second does not leave the
        // boxes moved alone when the transaction is opened there.
        EscreveMovimento([&] {
            Executa(*Q_MoveCaixasPallet, {{"id_ordem_venda", OrdemVendaDestino}, {"id_pallet", pallet}});
            Executa(*Q_MovePallet, {{"id_ordem_venda", OrdemVendaDestino}, {"id_pallet", pallet}});
        });
    } catch (const Abort&) {
        throw;
    } catch (const std::exception&) {
        Recusa(QStringLiteral("Erro na transferência do pallet para a nova ordem de venda !"));
    }
    AcumulaCaixas(caixas);
}

void TF_OrdemVendaLeituraEtiquetas::checkManualClick(QObject*) {
    const bool manual = checkManual->Checked();
    EdtCodBar->SetEnabled(manual);
    EdtCodBar->SetColor(palette().color(manual ? QPalette::Active : QPalette::Disabled,
                                        manual ? QPalette::Base : QPalette::Window));
}

// Both Enter and leaving the box come here. After Enter the text is cleared, so the later exit
// finds an empty box and does not read the same label twice.
void TF_OrdemVendaLeituraEtiquetas::LeManual() {
    const QString texto = EdtCodBar->text().trimmed();
    if (texto.isEmpty()) return;
    LeituraDados(texto);
    EdtCodBar->SetText(QString());
    // Focus returns to the box so that the next label can be typed at once; CanFocus guards
    // against a box that was disabled meanwhile.
    if (EdtCodBar->CanFocus()) EdtCodBar->SetFocus();
}

void TF_OrdemVendaLeituraEtiquetas::EdtCodBarKeyPress(QObject*, QChar& key) {
    if (key != u'\r') return;
    // The Enter is used up here, so the null character is handed back in its place.
    key = QChar();
    LeManual();
}

void TF_OrdemVendaLeituraEtiquetas::EdtCodBarExit(QObject*) { LeManual(); }

// Errors of the port are passed over here too.
void TF_OrdemVendaLeituraEtiquetas::B_ConfigurarClick(QObject*) {
    ComPortLeitor.Close();
    ui::SetupComPort(ComPortLeitor.Settings, this, U_DataModule_Library::DespachanteIdioma());
    if (ComPortLeitor.Open()) ComPortLeitor.ClearBuffers();
}

}  // namespace U_OrdemVendaLeituraEtiquetas
