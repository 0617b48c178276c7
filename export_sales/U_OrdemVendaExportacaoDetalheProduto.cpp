/*
 * Runs the entry form for one export order item. A fixed component table becomes bound controls,
 * the constructor wires their events, and FormShow then sets what is visible and enabled from the
 * order's parameters and its proforma. Edits land in the order form's Q_Produto through Campo, so
 * handlers that write must first see that the row is in edit or insert state. Leaving the product
 * code checks it, fills its description and, on a row being inserted, fills the packing fields
 * from the product's template. The coded packing fields share one search and exit path, driven by
 * Pesquisa records.
 */
#include "export_sales/U_OrdemVendaExportacaoDetalheProduto.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QPalette>
#include <QUrl>

#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "export_sales/U_RFichaTecnica.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"

namespace U_OrdemVendaExportacaoDetalheProduto {

using U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

namespace {

// The name that ties the component table to the data source: the constructor registers the order
// form's DS_Produto under it, and the bound controls in the table refer to it.
const QString kFonte = QStringLiteral("DS_Produto");

// Captions carry accents, so literals are read as UTF-8. The fromLatin1 calls further down handle
// plain ASCII field and control names.
QString L(const char* s) { return QString::fromUtf8(s); }

// A row of controls side by side.
ui::ComponentDescription Linha(const char* nome, const char* pai = "") {
    // With no pai the parent stays empty, as for the two price rows PanelUnitFOB and pnlValor,
    // which stand outside pnlProduto.
    return {.name = L(nome), .kind = ui::Kind::Panel, .parent = L(pai), .arrange = ui::Arrange::Row};
}

ui::ComponentDescription Edita(const char* nome, const char* legenda, const char* campo, const char* pai,
                               int largura = 12, bool novaLinha = false) {
    // novaLinha starts a new line in a parent laid out in columns. The look-ups use it, since a
    // code with its button and text needs the line to itself.
    return {.name = L(nome), .kind = ui::Kind::DBEdit, .parent = L(pai), .caption = L(legenda), .source = kFonte,
            .field = L(campo), .width = largura, .newRow = novaLinha};
}

ui::ComponentDescription Data(const char* nome, const char* legenda, const char* campo, const char* pai) {
    return {.name = L(nome), .kind = ui::Kind::DBDateEdit, .parent = L(pai), .caption = L(legenda), .source = kFonte,
            .field = L(campo), .width = 10};
}

ui::ComponentDescription Botao(const char* nome, const char* legenda, const char* pai, const char* dica = "") {
    // An empty dica leaves the button without a hint, as with the three file buttons.
    return {.name = L(nome), .kind = ui::Kind::SpeedButton, .parent = L(pai), .caption = L(legenda), .hint = L(dica)};
}

ui::ComponentDescription Texto(const char* nome, const char* campo, const char* pai, int largura = 30) {
    // Shows a field without letting it be typed. Consulta passes an empty parent, because there
    // the text is placed through the code's beside list and not through a panel.
    return {.name = L(nome), .kind = ui::Kind::DBText, .parent = L(pai), .source = kFonte, .field = L(campo),
            .width = largura};
}

// A look-up of the item form: the code, its search and the text it names on one line.
ui::ComponentDescription Consulta(ui::ComponentDescription codigo, const char* botao, const char* dica,
                                  const char* texto, const char* campo) {
    // codigo arrives by value, so the caller's description is untouched and the completed copy is
    // returned. beside is assigned as a whole: anything to be added to the line must be added
    // after this call, as the image look-up does with SpeedButton5.
    ui::ComponentDescription b = ui::SearchButton(L(botao), L(dica));
    codigo.beside = {b, Texto(texto, campo, "")};
    return codigo;
}

ui::ComponentDescription Rotulo(const char* nome, const char* legenda, const char* pai) {
    // No source or field: the text is fixed and does not follow the row.
    return {.name = L(nome), .kind = ui::Kind::Label, .parent = L(pai), .caption = L(legenda)};
}

const ui::FormTable& Componentes() {
    // Built on the first call and then shared by later forms, so nothing about one order may go in
    // here. The names are keys: the constructor fetches controls by the same strings, and a rename
    // has to be made in both places. Each container stands before the controls that name it as
    // parent. The two forecast dates occur twice, in grbDadosProdutos and in pnlDadosAddProduto,
    // bound to the same fields; FormShow shows at most one of these panels.
    static const ui::FormTable t = {
        {.name = "pnlProduto", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Column},
        Linha("pnlCodigo", "pnlProduto"),
        Edita("DBEdit1", "Produto", "CODIGO_PRODUTO", "pnlCodigo", 8),
        Botao("SpeedButton1", "...", "pnlCodigo", "Pesquisa o produto"),
        Texto("DBText1", "DESC_PRODUTO", "pnlCodigo", 40),
        Linha("pnlQuantidade", "pnlProduto"),
        {.name = "rgTipoUnidade", .kind = ui::Kind::DBRadioGroup, .parent = "pnlQuantidade", .caption = "Tipo Unidade",
         .source = kFonte, .field = "TIPO_UNIDADE", .items = {{"Peso", "P"}, {"Unidade", "U"}}, .fieldColumns = 2},
        Edita("DBEdit2", "Quantidade", "QUANTIDADE", "pnlQuantidade"),
        Linha("pnlResumido", "pnlProduto"),
        {.name = "DBCheckBox1", .kind = ui::Kind::DBCheckBox, .parent = "pnlResumido", .caption = "Resumido",
         .source = kFonte, .field = "RESUMIDO", .items = {{"", "1"}, {"", "0"}}},
        {.name = "cmbNome", .kind = ui::Kind::DBComboBox, .parent = "pnlResumido", .caption = "Nome", .source = kFonte,
         .field = "NOME", .width = 40},
        Linha("PanelUnitFOB"),
        Edita("DBEdit4", "Unitário FOB", "VALOR_UNITARIO_FOB", "PanelUnitFOB"),
        Edita("DBEdit5", "Frete", "VALOR_FRETE", "PanelUnitFOB"),
        Linha("pnlValor"),
        Edita("DBEdit3", "Unitário Venda", "VALOR_UNITARIO", "pnlValor"),
        {.name = "DBEdit6", .kind = ui::Kind::DBEdit, .parent = "pnlValor", .caption = "Valor Total", .source = kFonte,
         .field = "VALOR_TOTAL", .width = 16, .readOnly = true},
        {.name = "grbDadosProdutos", .kind = ui::Kind::GroupBox, .caption = "Especificação do Produto",
         .fieldColumns = 2, .stretch = true},
        Edita("dbeEmbalagemPrimaria", "Embalagem Primária", "EMBALAGEM_PRIMARIA", "grbDadosProdutos"),
        Edita("dbeEmbalagemSecundaria", "Embalagem Secundária", "EMBALAGEM_SECUNDARIA", "grbDadosProdutos"),
        Edita("dbeEtiquetaInterna", "Etiqueta Interna", "ETIQUETA_INTERNA", "grbDadosProdutos", 30),
        Edita("dbeEtiquetaExterna", "Etiqueta Externa", "ETIQUETA_EXTERNA", "grbDadosProdutos", 30),
        Edita("dbeTesteira", "Testeira", "TESTEIRA", "grbDadosProdutos", 30),
        Edita("dbePadraoLimpeza", "Padrão Limpeza", "PADRAO_LIMPEZA", "grbDadosProdutos", 30),
        Edita("dbeDescricaoProduto", "Descrição Produto", "DESCRICAO_PRODUTO", "grbDadosProdutos", 30),
        Edita("dbeSifDipoa", "SIF/DIPOA", "SIF_DIPOA", "grbDadosProdutos", 16),
        Edita("dbeQuantidadePecas", "Quantidade Peças", "QUANTIDADE_PECAS", "grbDadosProdutos"),
        Edita("dbeTara", "Tara", "TARA", "grbDadosProdutos"),
        Edita("dbeValidade", "Validade", "VALIDADE", "grbDadosProdutos"),
        Edita("dbePesoPadrao", "Peso Padrão", "PESO_PADRAO", "grbDadosProdutos"),
        Data("dbdPrevisaoInicio", "Previsão Início Produção", "PREVISAO_INICIO_PRODUCAO", "grbDadosProdutos"),
        Data("dbdPrevisaoEmbarque", "Previsão Embarque", "PREVISAO_EMBARQUE", "grbDadosProdutos"),
        {.name = "pnlArquivoEtiqueta", .kind = ui::Kind::Panel, .parent = "grbDadosProdutos",
         .arrange = ui::Arrange::Row},
        Rotulo("lblArquivoEtiqueta", "Arquivo Etiqueta", "pnlArquivoEtiqueta"),
        Texto("DBText2", "ARQUIVO", "pnlArquivoEtiqueta", 24),
        Botao("SpeedButton2", "Carregar Arquivo", "pnlArquivoEtiqueta"),
        Botao("SpeedButton3", "Visualizar Arquivo", "pnlArquivoEtiqueta"),
        Botao("SpeedButton4", "Excluir Arquivo", "pnlArquivoEtiqueta"),
        Consulta(Edita("dbedtEtqInterna", "Etiqueta Interna", "LAYOUT_INTERNA", "grbDadosProdutos", 8, true),
                 "btnEtqInterna", "Pesquisa o layout da etiqueta interna", "DBText3", "DESCRICAO_LAYOUT_INTERNA"),
        Consulta(Edita("dbedtEtqTesteira", "Etiqueta Testeira", "LAYOUT_TESTEIRA", "grbDadosProdutos", 8, true),
                 "btnEtqTesteira", "Pesquisa o layout da etiqueta testeira", "DBText4", "DESCRICAO_LAYOUT_TESTEIRA"),
        [] {
            // This look-up has a second button after its text, so it is built in a lambda:
            // Consulta sets the line first, then the view button is appended.
            ui::ComponentDescription imagem =
                Consulta(Edita("dbedtImagEtiqueta", "Arquivo Imagem (Impressão)", "ID_IMAGEM_ETIQUETA",
                               "grbDadosProdutos", 8, true),
                         "btnImagEtiqueta", "Pesquisa a imagem de impressão", "DBText5", "DESC_IMAGEM_ETIQUETA");
            imagem.beside.push_back(Botao("SpeedButton5", "Visualizar Arquivo", ""));
            return imagem;
        }(),
        Consulta(Edita("DBEdit17", "Ficha Técnica", "CODIGO_FICHA_TECNICA", "grbDadosProdutos", 12, true),
                 "btnFichaTecnica", "Pesquisa a ficha técnica", "DBText6", "DESC_FICHA_TECNICA"),
        {.name = "pnlDadosAddProduto", .kind = ui::Kind::Panel, .fieldColumns = 2, .stretch = true},
        Data("dbdPrevisaoInicioAdd", "Previsão Início Produção", "PREVISAO_INICIO_PRODUCAO", "pnlDadosAddProduto"),
        Data("dbdPrevisaoEmbarqueAdd", "Previsão Embarque", "PREVISAO_EMBARQUE", "pnlDadosAddProduto"),
        Rotulo("lblEspecificacao", "Especificação do Produto", "pnlDadosAddProduto"),
        Rotulo("lblNomeDocumento", "Visualizar Ficha Técnica", "pnlDadosAddProduto"),
    };
    return t;
}

// The packing texts are typed in capitals.
const char* const kMaiusculas[] = {"dbeEtiquetaInterna", "dbeEtiquetaExterna", "dbeTesteira",
                                   "dbePadraoLimpeza",   "dbeDescricaoProduto", "dbeSifDipoa"};

std::unique_ptr<db::Query> Consulta(const QString& nome, const QString& sql) {
    // Makes a closed query with its text set; Reabre gives it a parameter and opens it when its
    // rows are wanted. It shares its name with the look-up builder above, and the argument types
    // choose between them.
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), nome);
    q->SQL().SetText(sql);
    return q;
}

void Reabre(db::Query& q, const char* parametro, const db::Value& valor) {
    // Closing first makes Open run the statement again for the new value. A repeated call with the
    // same value therefore reads the row afresh, for example a label picture replaced since the
    // last view.
    q.Close();
    q.ParamByName(QString::fromLatin1(parametro)).SetValue(valor);
    q.Open();
}

bool Editando(const db::DataSet& d) {
    // Handlers use this in two ways: those that write call Edit first when it is false, while the
    // exit handlers return at once, so that leaving a control does not put a row into edit state.
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// Base is the palette's colour for entry fields and Button its colour for surfaces, so an inactive
// field looks like part of the form.
void Colore(ui::Control& c, bool ativo) { c.SetColor(QPalette().color(ativo ? QPalette::Base : QPalette::Button)); }

// The template's columns an applied template copies as they are.
const char* const kEspecificacao[] = {"DESCRICAO_PRODUTO", "EMBALAGEM_PRIMARIA",       "EMBALAGEM_SECUNDARIA",
                                      "ETIQUETA_INTERNA",  "ETIQUETA_EXTERNA",         "TESTEIRA",
                                      "SIF_DIPOA",         "QUANTIDADE_PECAS",         "TARA",
                                      "VALIDADE",          "PADRAO_LIMPEZA",           "PREVISAO_INICIO_PRODUCAO",
                                      "PESO_PADRAO",       "PREVISAO_EMBARQUE"};

// The coded parts of a template: copied when its id is set (not 0), else cleared.
struct Codificado {
    // The template column tested against 0. It has to stand in campos as well, or the code itself
    // would not be copied.
    const char* id;
    std::vector<const char*> campos;
};
// The same column name is used on both sides, so each must exist in qryTemplateExp and in the item
// list. A template with LAYOUT_INTERNA 0 leaves both the code and the description null in the
// item, not a 0 with an empty text.
const Codificado kCodificados[] = {
    {"ID_FICHA_TECNICA", {"ID_FICHA_TECNICA", "CODIGO_FICHA_TECNICA", "DESC_FICHA_TECNICA"}},
    {"LAYOUT_TESTEIRA", {"LAYOUT_TESTEIRA", "DESCRICAO_LAYOUT_TESTEIRA"}},
    {"LAYOUT_INTERNA", {"LAYOUT_INTERNA", "DESCRICAO_LAYOUT_INTERNA"}},
    {"ID_IMAGEM_ETIQUETA", {"ID_IMAGEM_ETIQUETA", "DESC_IMAGEM_ETIQUETA"}},
};

}  // namespace

// One record describes one look-up completely, so Pesquisar and SaiPesquisa need no case for each
// field. The controls are only pointed to, and the char pointers refer to literals, so the record
// can be copied freely into the handlers.
struct TF_OrdemVendaExportacaoDetalheProduto::Pesquisa {
    ui::DBEdit* edit;
    ui::SpeedButton* botao;
    QString sql;
    // Position, counted from 1, of the search column whose value is returned. It must follow the
    // select list: 1 where the code comes first, 2 for the technical sheet, whose select puts the
    // description first.
    int resultado;
    // The item field that takes the chosen code; descricao below is the item field for its text,
    // which is read from the DESCRICAO column of tabela.
    const char* campo;
    const char* descricao;
    const char* tabela;
    const char* chave;  // the column the code is looked up by
};

// The queries are only prepared here and stay closed until a handler needs them. In qryTemplateExp
// the product is an inner join, while the technical sheet, image and two layouts are outer joins:
// a template that lacks one of them still gives its row, with that description null. LAYOUT_EXP is
// joined twice because the end label and the inner label each have their own layout.
TF_OrdemVendaExportacaoDetalheProduto::TF_OrdemVendaExportacaoDetalheProduto(TF_OrdemVendaExportacaoDetalhe& ordem)
    : TF_DetailGrid5(nullptr, "TF_OrdemVendaExportacaoDetalheProduto"),
      Q_Nome(Consulta(QStringLiteral("Q_Nome"),
                      QStringLiteral("SELECT /*PROG# 7463*/ DISTINCT NOME FROM TARVO_VEN.ORDEM_VENDA_ITEM\n"
                                     " WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA AND NOME IS NOT NULL ORDER BY NOME"))),
      Q_ArquivoEtiqueta(Consulta(QStringLiteral("Q_ArquivoEtiqueta"),
                                 QStringLiteral("SELECT NOME_ARQUIVO_ETIQUETA, ARQUIVO_ETIQUETA\n"
                                                "  FROM TARVO_VEN.ORDEM_VENDA_ITEM\n"
                                                " WHERE ID_ORDEM_VENDA_ITEM = :Id_Ordem_Venda_Item"))),
      Q_ArquivoImagem(Consulta(QStringLiteral("Q_ArquivoImagem"),
                               QStringLiteral("SELECT ARQUIVO_IMAGEM_JPG, DESCRICAO_ARQUIVO_IMAGEM_JPG\n"
                                              "  FROM TARVO_VEN.IMAGEM_ETIQUETA\n"
                                              " WHERE ID_IMAGEM_ETIQUETA = :ID_IMAGEM_ETIQUETA"))),
      qryTemplateExp(Consulta(
          QStringLiteral("qryTemplateExp"),
          QStringLiteral(
              "SELECT PL.*, P.CODIGO_PRODUTO, P.DESCRICAO DESC_PRODUTO, FT.CODIGO_FICHA_TECNICA,\n"
              "       FT.DESCRICAO DESC_FICHA_TECNICA, NVL(PL.NOME_ARQUIVO_ETIQUETA, '<nenhum>') ARQUIVO,\n"
              "       IE.DESCRICAO DESC_IMAGEM_ETIQUETA, LT.DESCRICAO DESCRICAO_LAYOUT_TESTEIRA,\n"
              "       LI.DESCRICAO DESCRICAO_LAYOUT_INTERNA\n"
              "  FROM TARVO_VEN.PRODUTO_TEMPLATE_EXPORTACAO PL, TARVO_VEN.PRODUTO P, TARVO_PCP.FICHA_TECNICA FT,\n"
              "       TARVO_VEN.IMAGEM_ETIQUETA IE, TARVO_VEN.LAYOUT_EXP LT, TARVO_VEN.LAYOUT_EXP LI\n"
              " WHERE P.SEQUENCIAL_PRODUTO = PL.SEQUENCIAL_PRODUTO\n"
              "   AND FT.ID_FICHA_TECNICA(+) = PL.ID_FICHA_TECNICA\n"
              "   AND IE.ID_IMAGEM_ETIQUETA(+) = PL.ID_IMAGEM_ETIQUETA\n"
              "   AND LT.ID_LAYOUT_EXP(+) = PL.LAYOUT_TESTEIRA\n"
              "   AND LI.ID_LAYOUT_EXP(+) = PL.LAYOUT_INTERNA\n"
              "   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO"))),
      ordem_(ordem) {
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDetalheProduto"));
    // Registered before Monta, because the components being built name this source.
    Tela.Construtor().Source(kFonte, &ordem.DS_Produto);
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    // The pointers only give the handlers quick access to controls the builder made. A control no
    // handler touches, such as DBEdit6, is not fetched.
    pnlProduto = b.Get<ui::Panel>(QStringLiteral("pnlProduto"));
    DBEdit1 = b.Get<ui::DBEdit>(QStringLiteral("DBEdit1"));
    SpeedButton1 = b.Get<ui::SpeedButton>(QStringLiteral("SpeedButton1"));
    rgTipoUnidade = b.Get<ui::DBRadioGroup>(QStringLiteral("rgTipoUnidade"));
    DBEdit2 = b.Get<ui::DBEdit>(QStringLiteral("DBEdit2"));
    DBCheckBox1 = b.Get<ui::DBCheckBox>(QStringLiteral("DBCheckBox1"));
    cmbNome = b.Get<ui::DBComboBox>(QStringLiteral("cmbNome"));
    // The list offers just the names already stored in this order, so the first summary name of an
    // order has to be typed in.
    cmbNome->SetStyle(ui::ComboStyle::DropDown);
    PanelUnitFOB = b.Get<ui::Panel>(QStringLiteral("PanelUnitFOB"));
    DBEdit4 = b.Get<ui::DBEdit>(QStringLiteral("DBEdit4"));
    DBEdit5 = b.Get<ui::DBEdit>(QStringLiteral("DBEdit5"));
    pnlValor = b.Get<ui::Panel>(QStringLiteral("pnlValor"));
    DBEdit3 = b.Get<ui::DBEdit>(QStringLiteral("DBEdit3"));
    grbDadosProdutos = b.Get<ui::GroupBox>(QStringLiteral("grbDadosProdutos"));
    dbePesoPadrao = b.Get<ui::DBEdit>(QStringLiteral("dbePesoPadrao"));
    SpeedButton2 = b.Get<ui::SpeedButton>(QStringLiteral("SpeedButton2"));
    SpeedButton3 = b.Get<ui::SpeedButton>(QStringLiteral("SpeedButton3"));
    SpeedButton4 = b.Get<ui::SpeedButton>(QStringLiteral("SpeedButton4"));
    dbedtEtqInterna = b.Get<ui::DBEdit>(QStringLiteral("dbedtEtqInterna"));
    btnEtqInterna = b.Get<ui::SpeedButton>(QStringLiteral("btnEtqInterna"));
    dbedtEtqTesteira = b.Get<ui::DBEdit>(QStringLiteral("dbedtEtqTesteira"));
    btnEtqTesteira = b.Get<ui::SpeedButton>(QStringLiteral("btnEtqTesteira"));
    dbedtImagEtiqueta = b.Get<ui::DBEdit>(QStringLiteral("dbedtImagEtiqueta"));
    btnImagEtiqueta = b.Get<ui::SpeedButton>(QStringLiteral("btnImagEtiqueta"));
    SpeedButton5 = b.Get<ui::SpeedButton>(QStringLiteral("SpeedButton5"));
    DBEdit17 = b.Get<ui::DBEdit>(QStringLiteral("DBEdit17"));
    btnFichaTecnica = b.Get<ui::SpeedButton>(QStringLiteral("btnFichaTecnica"));
    pnlDadosAddProduto = b.Get<ui::Panel>(QStringLiteral("pnlDadosAddProduto"));
    lblNomeDocumento = b.Get<ui::Label>(QStringLiteral("lblNomeDocumento"));
    for (const char* nome : kMaiusculas) b.Get<ui::DBEdit>(QString::fromLatin1(nome))->SetCharCase(ui::CharCase::UpperCase);
    // The link looks like one: navy, underlined, the hand over it.
    lblNomeDocumento->SetFontColor(QColor(Qt::darkBlue));
    lblNomeDocumento->setStyleSheet(QStringLiteral("text-decoration: underline"));
    lblNomeDocumento->setCursor(Qt::PointingHandCursor);
    OpenDialog1 = new ui::OpenDialog(this);
    OpenDialog1->SetName(QStringLiteral("OpenDialog1"));
    // Pattern and filter only guide what the dialog lists; SpeedButton2Click checks the extension
    // of the chosen name itself.
    OpenDialog1->FileName = QStringLiteral("*.bmp; *.jpg");
    OpenDialog1->Filter = QStringLiteral("*.bmp|*.bmp|*.jpg|*.jpg");

    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit1->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { DBEdit1KeyDown(s, k, m); };
    // These five fields feed the totals, which are worked out when one of them is left and not at
    // each key.
    for (ui::DBEdit* e : {DBEdit2, DBEdit3, DBEdit4, DBEdit5, dbePesoPadrao})
        e->OnExit = [this](QObject* s) { PrecoExit(s); };
    DBCheckBox1->OnClick = [this](QObject* s) { DBCheckBox1Click(s); };
    SpeedButton2->OnClick = [this](QObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](QObject* s) { SpeedButton3Click(s); };
    SpeedButton4->OnClick = [this](QObject* s) { SpeedButton4Click(s); };
    SpeedButton5->OnClick = [this](QObject* s) { SpeedButton5Click(s); };
    lblNomeDocumento->OnClick = [this](QObject* s) { lblNomeDocumentoClick(s); };

    // Shared by the two layout look-ups, which search the same table and differ only in the item
    // fields they fill.
    static const QString layouts = QStringLiteral(
        "SELECT /*PRG #7463*/ ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\" FROM TARVO_VEN.LAYOUT_EXP");
    const std::vector<Pesquisa> pesquisas = {
        {dbedtEtqTesteira, btnEtqTesteira, layouts, 1, "LAYOUT_TESTEIRA", "DESCRICAO_LAYOUT_TESTEIRA",
         "TARVO_VEN.LAYOUT_EXP", "ID_LAYOUT_EXP"},
        {dbedtEtqInterna, btnEtqInterna, layouts, 1, "LAYOUT_INTERNA", "DESCRICAO_LAYOUT_INTERNA",
         "TARVO_VEN.LAYOUT_EXP", "ID_LAYOUT_EXP"},
        {dbedtImagEtiqueta, btnImagEtiqueta,
         QStringLiteral("SELECT ID_IMAGEM_ETIQUETA \"Código\", DESCRICAO \"Descrição\" FROM TARVO_VEN.IMAGEM_ETIQUETA"), 1,
         "ID_IMAGEM_ETIQUETA", "DESC_IMAGEM_ETIQUETA", "TARVO_VEN.IMAGEM_ETIQUETA", "ID_IMAGEM_ETIQUETA"},
        {DBEdit17, btnFichaTecnica,
         QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_FICHA_TECNICA \"Código\" FROM TARVO_PCP.FICHA_TECNICA"
                        " WHERE TIPO = 'P'"),
         2, "CODIGO_FICHA_TECNICA", "DESC_FICHA_TECNICA", "TARVO_PCP.FICHA_TECNICA", "CODIGO_FICHA_TECNICA"},
    };
    // The vector ends with the constructor while the handlers live as long as their controls, so
    // each lambda captures its own copy of p. Capturing by reference would leave them pointing at
    // freed records.
    for (const Pesquisa& p : pesquisas) {
        p.botao->OnClick = [this, p](QObject*) { Pesquisar(p); };
        p.edit->OnExit = [this, p](QObject*) { SaiPesquisa(p); };
        p.edit->OnKeyDown = [p](QObject*, int& key, Qt::KeyboardModifiers) {
            // F3 goes through the button, so key and mouse take the same path, and a disabled
            // button also switches the key off.
            if (key == Qt::Key_F3 && p.botao->Enabled()) p.botao->Click();
        };
    }
    FirstTabField = DBEdit1;
    // The form is built at the height of the prices; the show steps open the
    // packing panel the company uses.
    grbDadosProdutos->SetVisible(false);
    pnlDadosAddProduto->SetVisible(false);
    SetCaption(QStringLiteral("Detalhes do Produto"));
    // Comes after the handlers are wired and both packing panels hidden, so the form is completed
    // in its small state.
    Tela.Conclui();
    Created();
}

// The controls let go of the order form's item source before it goes.
TF_OrdemVendaExportacaoDetalheProduto::~TF_OrdemVendaExportacaoDetalheProduto() {
    // The cast picks out the data-bound controls; other components give null and are passed over.
    for (ui::Component* c : ui::ComponentsOf(this))
        if (auto* d = dynamic_cast<ui::DataAware*>(c)) d->SetDataSource(nullptr);
}

db::Field& TF_OrdemVendaExportacaoDetalheProduto::Campo(const char* nome) const {
    // The field belongs to the order form's item list and to whatever row is current there, so a
    // write changes the order form's data directly. The method is const only towards this form.
    return ordem_.Q_Produto->FieldByName(QString::fromLatin1(nome));
}

void TF_OrdemVendaExportacaoDetalheProduto::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    db::Query& parametros = *ordem_.Q_ParametroExportacao;
    // Without an open, filled parameter row each flag reads as 0: no packing panel is shown, and
    // the FOB panel and sale value keep the state they already had.
    const bool comParametros = parametros.Active() && !parametros.IsEmpty();
    auto parametro = [&](const char* campo) {
        return comParametros ? parametros.FieldByName(QString::fromLatin1(campo)).AsInteger() : 0;
    };
    if (comParametros) {
        // Working from the FOB price shows the FOB value and freight and locks the sale value.
        // Otherwise the panel is hidden and the sale value is typed.
        const bool fob = parametro("UTILIZA_VALOR_BASE_FOB") == 1;
        PanelUnitFOB->SetVisible(fob);
        DBEdit3->SetEnabled(!fob);
        DBEdit3->SetColor(QPalette().color(fob ? QPalette::Window : QPalette::Base));
    }
    // Called by hand, because opening on a row is not a click: it brings the name box in line with
    // the row's RESUMIDO value.
    DBCheckBox1Click(DBCheckBox1);
    HabilitaArquivoEtiqueta();
    gravaArquivoEtiqueta = false;
    // The template guard must not outlive one showing. If product 10 was the last template applied
    // and the form is shown again for another new item of product 10, a kept value would make
    // CarregaTemplateProduto return early and leave the packing fields unfilled.
    codigoProdutoAntes = 0;
    vAtivaCadProdutoSuprimento = U_TARVO::LeConfiguracao(QStringLiteral("ATIVA_CAD_PRODUTO_SUPRIMENTO")).AsInteger() == 1;
    const bool especificacao = parametro("UTILIZA_ESPECIFICACAO_PRODUTO") == 1;
    // UTILIZA_ESPECIFICACAO_PRODUTO decides whether there is a packing panel at all,
    // ATIVA_CAD_PRODUTO_SUPRIMENTO which one. With both on, the short panel shows; with only the
    // first, the full group; without the first, neither, whatever the second says.
    const bool curto = vAtivaCadProdutoSuprimento && especificacao;
    grbDadosProdutos->SetVisible(!curto && especificacao);
    pnlDadosAddProduto->SetVisible(curto);
    // Without either panel the form takes the least height its prices need.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The pending layout requests were delivered just above, so minimumHeight() already reflects
    // the panels shown or hidden. Read earlier, it could still be the height of the former
    // arrangement.
    const int altura = curto ? 300 : especificacao ? 700 : minimumHeight();
    // Qt does not resize a widget below its minimum, so the minimum is lowered first. With a
    // minimum of 520 and a wanted height of 300 it drops to 300; with 700 wanted it stays at 520
    // and the form can still be made smaller by hand.
    setMinimumHeight(std::min(minimumHeight(), altura));
    resize(width(), altura);
    // A linked proforma fixes the items: their two panels are read only.
    const bool proforma = ordem_.MainTable && ordem_.MainTable->FieldByName(QStringLiteral("ID_PROFORMA")).AsFloat() != 0;
    // pnlValor is left out, so the sale value's state here still depends on the FOB rule above.
    for (ui::Panel* p : {pnlProduto, PanelUnitFOB}) U_TARVO::HabilitaComponentes(p, !proforma);
}

void TF_OrdemVendaExportacaoDetalheProduto::PreencheNomes() {
    // Needs the order's MainTable. The names come from the database, so one typed in an item that
    // has not been saved is not offered yet. The statement leaves the list sorted and free of
    // nulls and repeats.
    Reabre(*Q_Nome, "ID_ORDEM_VENDA", ordem_.MainTable->FieldByName(QStringLiteral("ID_ORDEM_VENDA")).Value());
    QStringList nomes;
    for (Q_Nome->First(); !Q_Nome->Eof(); Q_Nome->Next()) nomes << Q_Nome->FieldByName(QStringLiteral("NOME")).AsString();
    cmbNome->SetItems(nomes);
}

void TF_OrdemVendaExportacaoDetalheProduto::DBCheckBox1Click(QObject*) {
    // The names are read again at each tick, which picks up items saved in the meantime; without
    // the tick the list is emptied and the box greyed.
    const bool resumido = DBCheckBox1->Checked();
    cmbNome->SetEnabled(resumido);
    Colore(*cmbNome, resumido);
    if (resumido)
        PreencheNomes();
    else
        cmbNome->SetItems({});
}

void TF_OrdemVendaExportacaoDetalheProduto::HabilitaArquivoEtiqueta() {
    // The stored name alone decides. That is why removing a picture, which clears just the name,
    // switches off both viewing and deleting.
    const bool temArquivo = !Campo("NOME_ARQUIVO_ETIQUETA").AsString().isEmpty();
    SpeedButton3->SetEnabled(temArquivo);
    SpeedButton4->SetEnabled(temArquivo);
}

void TF_OrdemVendaExportacaoDetalheProduto::DBEdit1KeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    // Through the button, so that the key runs the same search as the mouse.
    if (key == Qt::Key_F3) SpeedButton1->Click();
}

void TF_OrdemVendaExportacaoDetalheProduto::SpeedButton1Click(QObject* sender) {
    // Puts the user on the code field, where the chosen product will appear, before the search
    // opens.
    DBEdit1->SetFocus();
    const db::Value codigo = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PROG# 7463*/ CODIGO_PRODUTO \"Código\", DESCRICAO \"Descrição\" FROM TARVO_VEN.PRODUTO"),
        1, 2, 3, C_PesquisaGlobal5::pgWordSearch, QString());
    // Null means nothing was chosen. The test comes before Edit, so a cancelled search leaves the
    // row's state alone.
    if (codigo.IsNull()) return;
    db::Query& item = *ordem_.Q_Produto;
    if (!Editando(item)) item.Edit();
    Campo("CODIGO_PRODUTO").SetValue(codigo);
    // Setting the field from code is not an exit from the edit, so the exit step is run by hand:
    // the chosen code gets the same check, description and template as a typed one.
    DBEdit1Exit(sender);
}

// A row no longer edited (the form closing after a save) has nothing to refresh.
void TF_OrdemVendaExportacaoDetalheProduto::DBEdit1Exit(QObject*) {
    if (!Editando(*ordem_.Q_Produto)) return;
    // An empty code is let through without a message or look-up, so the user can leave the field
    // before choosing a product.
    if (DBEdit1->text().trimmed().isEmpty()) {
        Campo("DESC_PRODUTO").Clear();
        return;
    }
    const db::Value codigo = Campo("CODIGO_PRODUTO").Value();
    const db::Value descricao = U_TARVO::BuscaCampo(QStringLiteral("TARVO_VEN.PRODUTO"), QStringLiteral("DESCRICAO"),
                                                    QStringLiteral("CODIGO_PRODUTO"), codigo);
    if (descricao.IsNull()) {
        ui::MessageDlg(QStringLiteral("Produto inválido ou não cadastrado."), ui::MsgDlgType::Warning, ui::mbOK);
        Campo("DESC_PRODUTO").Clear();
        DBEdit1->SetFocus();
        // The user has already been told and stands on the code again. The exception stops
        // whatever led here, so the rest of this handler, including the template load, does not
        // run for an unknown product.
        throw Abort();
    }
    Campo("DESC_PRODUTO").SetValue(descricao);
    // Only a row being inserted takes the template. Changing the product of an existing item
    // refreshes its description but keeps the packing instructions already stored.
    if (ordem_.Q_Produto->State() == db::DataSetState::Insert) CarregaTemplateProduto(codigo.AsFloat());
}

void TF_OrdemVendaExportacaoDetalheProduto::CarregaTemplateProduto(double codigoProduto) {
    // Passing through the code field again must not undo what was typed since. With product 10
    // loaded and its tare corrected, leaving the field again finds 10 equal to 10 and returns.
    // Changing to 20 and back to 10 loads the template each time, as only the last code is
    // remembered.
    if (codigoProduto == codigoProdutoAntes) return;
    codigoProdutoAntes = codigoProduto;
    Reabre(*qryTemplateExp, "CODIGO_PRODUTO", codigoProduto);
    db::Query& t = *qryTemplateExp;
    const bool comTemplate = !t.IsEmpty();
    auto copia = [&](const char* campo) {
        // A product without a template writes nulls, so nothing of the product chosen before stays
        // in the item.
        Campo(campo).SetValue(comTemplate ? t.FieldByName(QString::fromLatin1(campo)).Value() : db::Value());
    };
    for (const char* campo : kEspecificacao) copia(campo);
    for (const Codificado& c : kCodificados) {
        // A 0 in the id column counts as not set, and the whole group, descriptions included, is
        // then cleared.
        const bool usa = comTemplate && t.FieldByName(QString::fromLatin1(c.id)).AsFloat() != 0;
        for (const char* campo : c.campos)
            Campo(campo).SetValue(usa ? t.FieldByName(QString::fromLatin1(campo)).Value() : db::Value());
    }
    // Both name fields are cleared when the template has no file. Copying ARQUIVO regardless would
    // put the query's '<nenhum>' text into the item.
    const bool comArquivo = comTemplate && !t.FieldByName(QStringLiteral("NOME_ARQUIVO_ETIQUETA")).AsString().isEmpty();
    for (const char* campo : {"NOME_ARQUIVO_ETIQUETA", "ARQUIVO"})
        Campo(campo).SetValue(comArquivo ? t.FieldByName(QString::fromLatin1(campo)).Value() : db::Value());
    // Also set to false here: moving from a product whose template has a picture to one without
    // withdraws the pending copy of the bytes.
    gravaArquivoEtiqueta = comArquivo;
    HabilitaArquivoEtiqueta();
}

void TF_OrdemVendaExportacaoDetalheProduto::PrecoExit(QObject*) { ordem_.CalculaTotalProdutoOrdem(); }

bool TF_OrdemVendaExportacaoDetalheProduto::ExtensaoImagemValida(const QString& arquivo) {
    // suffix() is the part after the last dot: "rotulo.v2.jpg" gives ".jpg" and passes, "rotulo"
    // gives "." and fails. Mixed case such as ".Jpg" and the longer ".jpeg" are refused too.
    const QString extensao = u'.' + QFileInfo(arquivo).suffix();
    return extensao == u".bmp" || extensao == u".jpg" || extensao == u".BMP" || extensao == u".JPG";
}

// The picture is written at once: a new item is saved first, so that its row exists
// for the update; a refused save ends the load before anything is written.
void TF_OrdemVendaExportacaoDetalheProduto::SpeedButton2Click(QObject*) {
    // The destructor sets the view and delete buttons on each way out: cancelled dialog, wrong
    // extension, exception or completed load. It relies on the local object being declared before
    // the first return.
    struct Botoes {
        TF_OrdemVendaExportacaoDetalheProduto& f;
        ~Botoes() { f.HabilitaArquivoEtiqueta(); }
    } botoes{*this};
    if (!OpenDialog1->Execute()) return;
    const QString arquivo = OpenDialog1->FileName;
    if (!ExtensaoImagemValida(arquivo)) {
        ui::MessageDlg(QStringLiteral(" Tipo de Arquivo inválido! "), ui::MsgDlgType::Error, ui::mbOK);
        return;
    }
    QFile leitura(arquivo);
    if (!leitura.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível ler o arquivo %1: %2")
                                     .arg(arquivo, leitura.errorString())
                                     .toStdString());
    // The whole file is in memory before the row is touched, so an unreadable file ends in the
    // exception above with the item unchanged.
    const QByteArray conteudo = leitura.readAll();
    db::Query& item = *ordem_.Q_Produto;
    if (Editando(item)) {
        // Must go off before Grava. The chosen file replaces the template's picture, and with the
        // flag still set the save would have the order form copy the template's bytes into the
        // item.
        gravaArquivoEtiqueta = false;
        Grava();
        item.Edit();
    }
    // The id is taken from the row after the save, and the bytes go by a statement of their own,
    // since the item list carries only the name.
    GravaArquivoEtiqueta(Campo("ID_ORDEM_VENDA_ITEM").Value(), conteudo);
    // Needed when the row was not being edited on entry; after the save above it is already in
    // edit state.
    if (!Editando(item)) item.Edit();
    // Only the last part of the path is kept: "/fotos/etiqueta.jpg" is stored as "etiqueta.jpg",
    // in the name column and in the field the form displays.
    const QString nome = QFileInfo(arquivo).fileName();
    Campo("NOME_ARQUIVO_ETIQUETA").SetAsString(nome);
    Campo("ARQUIVO").SetAsString(nome);
    // Post closes the edit, ApplyUpdates sends the cached change to the database and CommitUpdates
    // then clears it from the cache; the order matters. The last Edit reopens the row so that the
    // user can go on typing.
    item.Post();
    item.ApplyUpdates();
    item.CommitUpdates();
    item.Edit();
}

void TF_OrdemVendaExportacaoDetalheProduto::GravaArquivoEtiqueta(const db::Value& idItem, const QByteArray& conteudo) {
    // A query of its own, so no open list loses its place. The method uses nothing of the form and
    // can be called for whichever item id is given.
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("UPDATE TARVO_VEN.ORDEM_VENDA_ITEM SET ARQUIVO_ETIQUETA = :ARQUIVO\n"
                                   " WHERE ID_ORDEM_VENDA_ITEM = :ID_ORDEM_VENDA_ITEM"));
    q.ParamByName(QStringLiteral("ARQUIVO")).SetAsBlob(conteudo);
    q.ParamByName(QStringLiteral("ID_ORDEM_VENDA_ITEM")).SetValue(idItem);
    q.ExecSQL();
}

QString TF_OrdemVendaExportacaoDetalheProduto::AbreArquivoGuardado(const QString& nomeGuardado,
                                                                  const QByteArray& conteudo) {
    // The returned path is used from here on, not the stored name, because the name may be
    // shortened when the file is written.
    const QString caminho = ordem_.TempTarvo.GravaArquivo(nomeGuardado, conteudo);
    // The desktop's program opens the file on its own time, after this call has returned, so the
    // file must not be deleted here.
    QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
    return caminho;
}

void TF_OrdemVendaExportacaoDetalheProduto::SpeedButton3Click(QObject*) {
    // Name and bytes are read from the saved row, not from the fields on screen. For an item that
    // has no row yet the query is empty and the click does nothing.
    Reabre(*Q_ArquivoEtiqueta, "Id_Ordem_Venda_Item", Campo("ID_ORDEM_VENDA_ITEM").Value());
    if (Q_ArquivoEtiqueta->IsEmpty()) return;
    AbreArquivoGuardado(Q_ArquivoEtiqueta->FieldByName(QStringLiteral("NOME_ARQUIVO_ETIQUETA")).AsString(),
                        Q_ArquivoEtiqueta->FieldByName(QStringLiteral("ARQUIVO_ETIQUETA")).AsBytes());
}

// Only the name goes: the picture's bytes stay in the row.
void TF_OrdemVendaExportacaoDetalheProduto::SpeedButton4Click(QObject*) {
    if (SpeedButton4->Enabled()) {
        db::Query& item = *ordem_.Q_Produto;
        // Unlike loading a picture, this only changes the row being edited; the removal takes
        // effect when the item is saved.
        if (!Editando(item)) item.Edit();
        Campo("NOME_ARQUIVO_ETIQUETA").Clear();
        Campo("ARQUIVO").Clear();
    }
    HabilitaArquivoEtiqueta();
}

void TF_OrdemVendaExportacaoDetalheProduto::SpeedButton5Click(QObject*) {
    // Goes by the id now in the item, saved or not: the picture lies in the image table, so a code
    // just chosen can be viewed at once. Without an id no row matches and nothing opens.
    Reabre(*Q_ArquivoImagem, "ID_IMAGEM_ETIQUETA", Campo("ID_IMAGEM_ETIQUETA").Value());
    if (Q_ArquivoImagem->IsEmpty()) return;
    AbreArquivoGuardado(Q_ArquivoImagem->FieldByName(QStringLiteral("DESCRICAO_ARQUIVO_IMAGEM_JPG")).AsString(),
                        Q_ArquivoImagem->FieldByName(QStringLiteral("ARQUIVO_IMAGEM_JPG")).AsBytes());
}

void TF_OrdemVendaExportacaoDetalheProduto::Pesquisar(const Pesquisa& p) {
    // p.resultado selects the code column of this search, so escolhido is a code and fits p.campo
    // directly.
    const db::Value escolhido = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(p.sql, p.resultado, 2, 3,
                                                                           C_PesquisaGlobal5::pgWordSearch, QString());
    if (escolhido.IsNull()) return;
    db::Query& item = *ordem_.Q_Produto;
    if (!Editando(item)) item.Edit();
    Campo(p.campo).SetValue(escolhido);
    // Run by hand for the same reason as in the product search: the description must follow a code
    // set from here.
    SaiPesquisa(p);
}

void TF_OrdemVendaExportacaoDetalheProduto::SaiPesquisa(const Pesquisa& p) {
    if (!Editando(*ordem_.Q_Produto)) return;
    // A null code skips the look-up and clears the description. Unlike the product, an unknown
    // code brings no message: its description becomes empty and the code stays.
    const db::Value codigo = Campo(p.campo).Value();
    const db::Value descricao =
        codigo.IsNull() ? db::Value()
                        : U_TARVO::BuscaCampo(QString::fromLatin1(p.tabela), QStringLiteral("DESCRICAO"),
                                              QString::fromLatin1(p.chave), codigo);
    // Written only when the text differs, so passing through the field does not rewrite the
    // description with the same value.
    if (Campo(p.descricao).AsString() != descricao.AsString()) Campo(p.descricao).SetValue(descricao);
}

// The report form goes with the click, also when the preview fails.
void TF_OrdemVendaExportacaoDetalheProduto::lblNomeDocumentoClick(QObject*) {
    std::unique_ptr<U_RFichaTecnica::TF_RFichaTecnica, void (*)(U_RFichaTecnica::TF_RFichaTecnica*)> ficha(
        new U_RFichaTecnica::TF_RFichaTecnica(this), [](U_RFichaTecnica::TF_RFichaTecnica* f) { f->Free(); });
    // The report form is driven as a user would do it: product in, exit step run by hand because
    // setting text does not trigger it, options set, then the preview. The preview click comes
    // last, since it works from what was entered before.
    ficha->edtProduto->SetText(Campo("CODIGO_PRODUTO").AsString());
    ficha->edtProdutoExit(ficha->edtProduto);
    ficha->chkComercial->SetChecked(false);
    // The sheet is asked for in its export form, with the commercial option off.
    ficha->chkExportacao->SetChecked(true);
    ficha->B_VisualizaClick(ficha->B_Visualiza);
}

}  // namespace U_OrdemVendaExportacaoDetalheProduto
