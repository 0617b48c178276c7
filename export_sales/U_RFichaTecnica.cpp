#include "export_sales/U_RFichaTecnica.h"

#include <QFileInfo>
#include <cmath>

#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBuilder.h"

namespace U_RFichaTecnica {

namespace {

using report::Box;
using ui::Kind;

enum Texto { ProdutoNaoLocalizado, InformeProduto, SelecioneLayout };
const QStringList kTextos = {
    QStringLiteral("ATENÇÃO! Produto não localizado."),
    QStringLiteral("Atenção! É necessário informar um produto. Por favor verifique!"),
    QStringLiteral("Atenção! É necessário selecionar ao menos uma opção de Relatório. Por favor verifique!"),
};

const ui::FormTable kTela = {
    {.name = "pnProduto", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
    {.name = "edtProduto", .kind = Kind::Edit, .parent = "pnProduto", .caption = "Produto", .width = 10},
    {.name = "btnPesquisaProduto", .kind = Kind::SpeedButton, .parent = "pnProduto", .caption = "...",
     .hint = "Pesquisa Produto (F3)"},
    {.name = "lblNomeProduto", .kind = Kind::Label, .parent = "pnProduto", .width = 50},
    {.name = "pnLayout", .kind = Kind::Panel, .arrange = ui::Arrange::Column},
    {.name = "chkComercial", .kind = Kind::CheckBox, .parent = "pnLayout", .caption = "Layout Comercial"},
    {.name = "chkExportacao", .kind = Kind::CheckBox, .parent = "pnLayout", .caption = "Layout Exportação"},
    {.name = "chkFabrica", .kind = Kind::CheckBox, .parent = "pnLayout", .caption = "Layout Fábrica"},
    {.name = "chkPD", .kind = Kind::CheckBox, .parent = "pnLayout", .caption = "Layout P&&D"},
    {.name = "chkFiscal", .kind = Kind::CheckBox, .parent = "pnLayout", .caption = "Layout Fiscal"},
};

const QString kPesquisaProduto = QStringLiteral(
    "SELECT PR.CODIGO_PRODUTO \"Código\",        PR.DESCRICAO \"Descrição\"   FROM TARVO_VEN.PRODUTO PR  ORDER BY "
    "PR.DESCRICAO ASC ");

// The product's columns, shared by the group list and the current product.
const QString kColunasProduto = QStringLiteral(
    "SELECT P.CODIGO_PRODUTO, P.SEQUENCIAL_PRODUTO, P.SIF, P.REGISTRO_ROTULO, P.DESCRICAO, P.DESCRICAO_MINISTERIO,"
    " P.QUANTIDADE_MINIMA_PECAS || ' à ' || P.QUANTIDADE_MAXIMA_PECAS || ' pças' QTDE_PECAS_CAIXA,"
    " P.QUANTIDADE_MINIMA_PECAS, P.QUANTIDADE_MAXIMA_PECAS,"
    " P.LIMITE_PESO_MINIMO || ' kg à ' || P.LIMITE_PESO_MAXIMO || ' kg' CLASSIFICACAO_PESO_PECA,"
    " P.LIMITE_PESO_MINIMO, P.LIMITE_PESO_MAXIMO, P.DIAS_VALIDADE, P.ID_FICHA_TECNICA, P.PESO_BRUTO,"
    " P.PESO_BRUTO || ' kg' PESO_MEDIO_CAIXA, 'N/A' CONTRA_MARCA_CLIENTE, 'N/A' INFORMACOES_ADICIONAIS,"
    " P.TIPO_EMBALAGEM_PRIMARIA, P.CARACTERISTICA_PRODUTO, P.DESCRITIVO_EMBALAGEM_PRIMARIA,"
    " P.OBS_ADIC_EMBALAGEM_PRIMARIA, P.DESCRITIVO_EMB_SECUNDARIA, P.OBS_ADIC_EMB_SECUNDARIA,"
    " P.INF_ADICIONAIS_FICHA, P.TEMPERATURA_CONSERVACAO,"
    " (SELECT E.CODIGO_EAN FROM TARVO_VEN.PRODUTO_EAN E WHERE E.ID_PRODUTO_EAN = (SELECT MIN(E2.ID_PRODUTO_EAN)"
    " FROM TARVO_VEN.PRODUTO_EAN E2 WHERE E2.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"
    " AND E2.CODIGO_EMPRESA = :CODIGO_EMPRESA AND E2.PADRAO = '13')) GTIM_13,"
    " (SELECT E.CODIGO_EAN FROM TARVO_VEN.PRODUTO_EAN E WHERE E.ID_PRODUTO_EAN = (SELECT MIN(E2.ID_PRODUTO_EAN)"
    " FROM TARVO_VEN.PRODUTO_EAN E2 WHERE E2.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"
    " AND E2.CODIGO_EMPRESA = :CODIGO_EMPRESA AND E2.PADRAO = '14')) GTIM_14,"
    " TO_CHAR(TRUNC(SYSDATE), 'DD/MM/YYYY') DATA_EMISSAO,"
    " TO_CHAR(NVL((SELECT MAX(R.NUMERO_REVISAO) FROM TARVO_PCP.REVISAO_FICHA_TECNICA R"
    " WHERE R.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO), 0), 'fm000') NUMERO_REVISAO,"
    " TO_CHAR(NVL(NVL((SELECT MAX(R.DATA_REVISAO) FROM TARVO_PCP.REVISAO_FICHA_TECNICA R"
    " WHERE R.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO), P.DATA_CRIACAO), P.DATA_ALTERACAO), 'DD/MM/YYYY') DATA_REVISAO,"
    " (SELECT MAX(F.NOME) FROM TARVO_RH.FUNCIONARIO F WHERE UPPER(F.USERNAME) = UPPER(P.USUARIO_CRIACAO)) NOME_USUARIO_PD,"
    " '' NOME_USUARIO_APROVA"
    " FROM TARVO_VEN.PRODUTO P");

const QString kNutricao = QStringLiteral(
    "SELECT N.LINHA,"
    " MAX(DECODE(N.COLUNA, 1, N.DESCRICAO)) DESCRICAO_1, MAX(DECODE(N.COLUNA, 1, N.QUANTIDADE)) QUANTIDADE_1,"
    " MAX(DECODE(N.COLUNA, 1, N.PERCENTUAL_DIARIO)) PERCENTUAL_DIARIO_1,"
    " MAX(DECODE(N.COLUNA, 2, N.DESCRICAO)) DESCRICAO_2, MAX(DECODE(N.COLUNA, 2, N.QUANTIDADE)) QUANTIDADE_2,"
    " MAX(DECODE(N.COLUNA, 2, N.PERCENTUAL_DIARIO)) PERCENTUAL_DIARIO_2"
    " FROM (SELECT T.DESCRICAO, T.QUANTIDADE, T.PERCENTUAL_DIARIO,"
    " CASE WHEN T.K <= T.METADE THEN 1 ELSE 2 END COLUNA,"
    " CASE WHEN T.K <= T.METADE THEN T.K ELSE T.K - T.METADE END LINHA"
    " FROM (SELECT TN.DESCRICAO, TN.QUANTIDADE, TN.PERCENTUAL_DIARIO,"
    " ROW_NUMBER() OVER (ORDER BY TN.ID_TABELA_NUTRICIONAL) K, ROUND(COUNT(*) OVER () / 2) METADE"
    " FROM TARVO_VEN.TABELA_NUTRICIONAL TN WHERE TN.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO) T) N"
    " GROUP BY N.LINHA ORDER BY N.LINHA");

const QString kRevisao = QStringLiteral(
    "SELECT '000' NUMERO_REVISAO, 'INCLUSÃO' DESCRITIVO FROM DUAL"
    " UNION ALL"
    " SELECT TO_CHAR(R.NUMERO_REVISAO, 'fm000') NUMERO_REVISAO,"
    " REPLACE(REPLACE(LISTAGG(R.DESCRITIVO, ';'), ',', ';'), ';;', ';') DESCRITIVO"
    " FROM (SELECT RF.NUMERO_REVISAO, RF.DESCRITIVO FROM TARVO_PCP.REVISAO_FICHA_TECNICA RF"
    " WHERE RF.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND RF.NUMERO_REVISAO IS NOT NULL"
    " ORDER BY RF.ID_REVISAO_FICHA_TECNICA) R"
    " GROUP BY R.NUMERO_REVISAO"
    " ORDER BY 1");

const QString kFiscal = QStringLiteral(
    "SELECT V.CODIGO_PRODUTO || ' - ' || V.DESCRICAO PRODUTO, V.CODIGO_CLASSIFICACAO_FISCAL CLASSIFICACAO_FISCAL,"
    " V.NCM, V.CODIGO_GRUPO_ICMS || ' - ' || V.DESCRICAO_GRUPO_ICMS GRUPO_ICMS, V.DESCRICAO_FATURAMENTO"
    " FROM TARVO_VEN.V_PRODUTO V WHERE V.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO");

constexpr double kPol = 25.4;                 // mm per inch
constexpr double kAlturaLinhaMemo = 0.1667;   // inch
constexpr int kCaracteresLinhaMemo = 150;
constexpr double kLargura = 210 - 2 * 6.35;  // the band between the A4 margins

std::unique_ptr<db::Query> Consulta(const QString& nome, const QString& sql) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), nome);
    q->SQL().Assign({sql});
    return q;
}

void Reabre(db::Query& q, const db::Value& produto) {
    q.Close();
    q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetValue(produto);
    q.Open();
}

// A sub-report that prints its detail band once: a block of the sheet.
std::unique_ptr<report::Report> Bloco() {
    auto r = std::make_unique<report::Report>();
    r->SetRowProvider([](int row) { return row == 0; });
    return r;
}

report::Element& Titulo(report::Band& band, const QString& texto, double top, double width = kLargura) {
    return band.AddLabel(texto, {0, top, width, 5}).SetBold(true).SetFontSize(9);
}

// The memo's height as the report sizes it; a failure keeps one row.
double AlturaMemo(const QString& texto) {
    try {
        return retornaTamanhoMemo(texto, kCaracteresLinhaMemo, kAlturaLinhaMemo);
    } catch (...) {
        return kAlturaLinhaMemo;
    }
}

}  // namespace

double retornaTamanhoMemo(const QString& pTexto, int pTamanhoLinha, double pAlturaLinha) {
    if (pTamanhoLinha <= 0) throw std::invalid_argument("retornaTamanhoMemo: line length must be positive");
    qsizetype linhas = 0;
    for (const QString& linha : QString(pTexto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n'))
        linhas += (linha.size() + pTamanhoLinha - 1) / pTamanhoLinha;
    return double(linhas) * pAlturaLinha;
}

QString TipoImagem(const QString& nomeArquivo) {
    const QString ext = QFileInfo(nomeArquivo).suffix().toUpper();
    if (ext == u"BMP") return QStringLiteral("Bitmap");
    if (ext == u"GIF") return QStringLiteral("GIF");
    if (ext == u"ICO") return QStringLiteral("Icon");
    if (ext == u"JPEG" || ext == u"JPG") return QStringLiteral("JPEG");
    if (ext == u"PNG") return QStringLiteral("PNG");
    return QStringLiteral("MetaFile");
}

namespace {

// The Qt reader of a picture kind; none for a metafile, which then prints empty.
const char* FormatoQt(const QString& tipo) {
    if (tipo == u"Bitmap") return "BMP";
    if (tipo == u"GIF") return "GIF";
    if (tipo == u"Icon") return "ICO";
    if (tipo == u"JPEG") return "JPEG";
    if (tipo == u"PNG") return "PNG";
    return nullptr;
}

// A list of photos: each row its description over its picture, read as the
// stored name's extension says.
std::unique_ptr<report::Report> ListaFotos(db::Query& fotos, const QString& titulo) {
    auto r = std::make_unique<report::Report>();
    r->SetDataSet(&fotos);
    Titulo(r->Title(), titulo, 0);
    r->Title().SetHeight(6);
    report::Band& d = r->Detail();
    d.SetHeight(52);
    d.AddField(QStringLiteral("DESCRICAO"), {0, 0, 90, 5}, &fotos).SetFontSize(8);
    report::Element& foto = d.AddImage({0, 6, 60, 45}).SetKeepAspect(true).SetName(QStringLiteral("FOTO"));
    d.BeforePrint = [&fotos, &foto](bool&) {
        QImage imagem;
        if (const char* formato = FormatoQt(TipoImagem(fotos.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString())))
            imagem.loadFromData(fotos.FieldByName(QStringLiteral("ARQUIVO")).AsBytes(), formato);
        foto.SetImage(imagem);
    };
    return r;
}

}  // namespace

// The seven blocks of the body, each a sub-report printed once per product, one
// below the other; a hidden block takes no room, and each moves down by as much
// as those above it grew.
struct TF_RFichaTecnica::Blocos {
    std::unique_ptr<report::Report> produto, idiomas, padroes, qualidade, microbiologico, nutricao, caracteristicas,
        fotosProduto, embPrimaria, fotosPrimaria, materiaisPrimaria, embSecundaria, fotosSecundaria, materiaisSecundaria,
        revisao;
    report::Element* materiais[2]{};  // primary and secondary packaging materials
    std::vector<report::Element*> ordem;  // the body's blocks, top to bottom
    report::Element* regiaoDescricao[4]{};
    report::Element* elIdiomas = nullptr;
    report::Element *nutricaoBloco = nullptr, *revisaoBloco = nullptr;
    report::Element* logo = nullptr;
    report::Element* usuario = nullptr;
    report::Element* logoFiscal = nullptr;
    report::Element* usuarioFiscal = nullptr;
};

TF_RFichaTecnica::TF_RFichaTecnica(QObject* owner)
    : TF_Print_Form5(owner, "TF_RFichaTecnica"),
      siLang_F_RFichaTecnica(new ui::Translation(this, QStringLiteral("siLang_F_RFichaTecnica"),
                                                 U_DataModule_Library::DespachanteIdioma())),
      blocos_(std::make_unique<Blocos>()) {
    setObjectName(QStringLiteral("F_RFichaTecnica"));
    // The base form's translation holds the caption under the form's key.
    siLang_F_Print_Form5->SetText(QStringLiteral("Caption"), {QStringLiteral("Ficha Técnica")});
    SetCaption(QStringLiteral("Ficha Técnica"));
    ui::FormBuilder tela(*this, siLang_F_RFichaTecnica);
    tela.Strings(kTextos).Build(kTela);
    pnProduto = tela.Get<ui::Panel>(QStringLiteral("pnProduto"));
    edtProduto = tela.Get<ui::Edit>(QStringLiteral("edtProduto"));
    btnPesquisaProduto = tela.Get<ui::SpeedButton>(QStringLiteral("btnPesquisaProduto"));
    lblNomeProduto = tela.Get<ui::Label>(QStringLiteral("lblNomeProduto"));
    pnLayout = tela.Get<ui::Panel>(QStringLiteral("pnLayout"));
    chkComercial = tela.Get<ui::CheckBox>(QStringLiteral("chkComercial"));
    chkExportacao = tela.Get<ui::CheckBox>(QStringLiteral("chkExportacao"));
    chkFabrica = tela.Get<ui::CheckBox>(QStringLiteral("chkFabrica"));
    chkPD = tela.Get<ui::CheckBox>(QStringLiteral("chkPD"));
    chkFiscal = tela.Get<ui::CheckBox>(QStringLiteral("chkFiscal"));
    chkComercial->SetChecked(true);
    edtProduto->setValidator(new QIntValidator(0, 999999999, edtProduto));
    tela.On(QStringLiteral("btnPesquisaProduto"), [this](QObject* s) { btnPesquisaProdutoClick(s); });
    tela.On(QStringLiteral("edtProduto"), &ui::Control::OnExit, [this](QObject* s) { edtProdutoExit(s); });
    edtProduto->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3) btnPesquisaProduto->Click();
    };
    B_Visualiza->OnClick = [this](QObject* s) { B_VisualizaClick(s); };
    B_Imprime->OnClick = [this](QObject* s) { B_ImprimeClick(s); };
    CriaConsultas();
    DefineRelatorio();
    DefineRelatorioFiscal();
    Created();
    habilitaPesquisaProduto(true);
}

TF_RFichaTecnica::~TF_RFichaTecnica() = default;

void TF_RFichaTecnica::CriaConsultas() {
    Q_ProdutoPrincipal = Consulta(QStringLiteral("Q_ProdutoPrincipal"),
                                  kColunasProduto +
                                      QStringLiteral(" WHERE (P.SEQUENCIAL_PRODUTO IN (SELECT C.NUMERO FROM TARVO.CLAUSULA_IN C"
                                                     " WHERE C.CHAVE = 1) OR P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)"
                                                     " ORDER BY P.CODIGO_PRODUTO"));
    Q_Produto = Consulta(QStringLiteral("Q_Produto"),
                         kColunasProduto + QStringLiteral(" WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"));
    Q_DescricaoIdiomas = Consulta(
        QStringLiteral("Q_DescricaoIdiomas"),
        QStringLiteral("SELECT INITCAP('Descrição ' || I.DESCRICAO) NOME_COLUNA, PP.DESCRICAO_MINISTERIO"
                       " FROM TARVO_VEN.PRODUTO_PCP PP, TARVO_PCP.IDIOMA I WHERE PP.ID_IDIOMA = I.ID_IDIOMA"
                       " AND PP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO ORDER BY I.ID_IDIOMA"));
    const QString padrao = QStringLiteral(
        "SELECT PP.DESCRICAO, PP.REFERENCIA FROM TARVO_PCP.PADRAO_PRODUTO PP WHERE PP.SEQUENCIAL_PRODUTO ="
        " :SEQUENCIAL_PRODUTO AND PP.TIPO_PADRAO = '%1' ORDER BY PP.ID_PADRAO_PRODUTO");
    Q_PadraoQualidade = Consulta(QStringLiteral("Q_PadraoQualidade"), padrao.arg(QStringLiteral("Q")));
    Q_PadraoMicrobiologico = Consulta(QStringLiteral("Q_PadraoMicrobiologico"), padrao.arg(QStringLiteral("M")));
    Q_InformacaoNutricional = Consulta(QStringLiteral("Q_InformacaoNutricional"), kNutricao);
    const QString imagens = QStringLiteral(
        "SELECT I.ARQUIVO, I.DESCRICAO, I.NOME_ARQUIVO FROM TARVO_PCP.IMAGENS_FICHA_TECNICA I WHERE"
        " I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND I.TIPO_IMAGEM = '%1' ORDER BY I.ID_IMAGEM_FICHA_TECNICA");
    Q_ImagensProduto = Consulta(QStringLiteral("Q_ImagensProduto"), imagens.arg(QStringLiteral("PR")));
    Q_ImagensEmbalagemPrimaria = Consulta(QStringLiteral("Q_ImagensEmbalagemPrimaria"), imagens.arg(QStringLiteral("EP")));
    Q_ImagensEmbalagemSecundaria =
        Consulta(QStringLiteral("Q_ImagensEmbalagemSecundaria"), imagens.arg(QStringLiteral("ES")));
    // The sheet's tree: its items and, through items that are sheets themselves, theirs.
    const QString materiais = QStringLiteral(
        "SELECT M.CODIGO_MATERIAL, M.NOME FROM TARVO_MAT.MATERIAL M WHERE M.ESPECIE = 'E' AND M.TIPO_EMBALAGEM = '%1'"
        " AND M.CODIGO_MATERIAL IN (SELECT I.CODIGO_MATERIAL FROM TARVO_PCP.FICHA_TECNICA_ITEM I"
        " START WITH I.ID_FICHA_TECNICA = :ID_FICHA_TECNICA"
        " CONNECT BY PRIOR I.ID_FICHA_TECNICA_COMPONENTE = I.ID_FICHA_TECNICA) ORDER BY M.CODIGO_MATERIAL");
    Q_EmbalagemPrimaria = Consulta(QStringLiteral("Q_EmbalagemPrimaria"), materiais.arg(QStringLiteral("P")));
    Q_EmbalagemSecundaria = Consulta(QStringLiteral("Q_EmbalagemSecundaria"), materiais.arg(QStringLiteral("S")));
    Q_Revisao = Consulta(QStringLiteral("Q_Revisao"), kRevisao);
    Q_ProdutoFiscal = Consulta(QStringLiteral("Q_ProdutoFiscal"), kFiscal);
}

namespace {

// The packaging materials of the product's sheet.
std::unique_ptr<report::Report> ListaMateriais(db::Query& materiais) {
    auto r = std::make_unique<report::Report>();
    r->SetDataSet(&materiais);
    r->Title().SetHeight(5);
    r->Title().AddLabel(QStringLiteral("CÓDIGO"), {0, 0, 25, 4.5}).SetBold(true).SetFontSize(8);
    r->Title().AddLabel(QStringLiteral("DESCRIÇÃO"), {26, 0, 150, 4.5}).SetBold(true).SetFontSize(8);
    r->Detail().SetHeight(4.5);
    r->Detail().AddField(QStringLiteral("CODIGO_MATERIAL"), {0, 0, 25, 4.5}).SetFontSize(8);
    r->Detail().AddField(QStringLiteral("NOME"), {26, 0, 150, 4.5}).SetFontSize(8);
    return r;
}

// Page footer of both reports; returns the user label, set before each print.
report::Element& Rodape(report::Report& r) {
    report::Band& b = r.PageFooter();
    b.SetHeight(6);
    b.AddLine({0, 0, kLargura, 0});
    b.AddLabel(QStringLiteral("ORVALIS Software"), {0, 1, 40, 4}).SetFontSize(7);
    report::Element& usuario = b.AddLabel(QStringLiteral("Usuário: "), {45, 1, 50, 4}).SetFontSize(7);
    b.AddSystem(report::SysValue::DateTime, {100, 1, 60, 4}, QStringLiteral("Emissão: ")).SetFontSize(7);
    b.AddSystem(report::SysValue::PageNumber, {165, 1, 32, 4}, QStringLiteral("Pag.: ")).SetFontSize(7);
    return usuario;
}

// A label and its value side by side.
void Par(report::Band& b, const QString& rotulo, const QString& campo, db::DataSet* dados, double left, double top,
         const report::Element* abaixoDe) {
    b.AddLabel(rotulo, {left, top, 45, 4.5}).SetBold(true).SetFontSize(8).ShiftRelativeTo(abaixoDe);
    b.AddField(campo, {left + 46, top, 50, 4.5}, dados).SetFontSize(8).ShiftRelativeTo(abaixoDe);
}

// The memo of a block and its frame sized to the text; the returned top is where
// what follows the frame goes.
double DimensionaMemo(report::Element& memo, report::Element* moldura, const QString& texto, double topo) {
    const double altura = AlturaMemo(texto) * kPol;
    memo.SetTop(topo + 0.5).SetHeight(altura);
    const double alturaMoldura = altura + 0.0937 * kPol;
    if (moldura) moldura->SetTop(topo).SetHeight(alturaMoldura);
    return topo + alturaMoldura + 0.15 * kPol;
}

}  // namespace

void TF_RFichaTecnica::DefineRelatorio() {
    Blocos& bl = *blocos_;
    report::Report& r = ppRelatorio;
    r.SetCaption(QStringLiteral("Ficha Técnica"));
    r.SetMargins(6.35, 6.35, 6.35, 6.35);
    r.SetDataSet(Q_ProdutoPrincipal.get());
    r.SetPrintIfEmpty(false);
    db::DataSet* produto = Q_Produto.get();

    report::Group& g = r.AddGroup(QStringLiteral("CODIGO_PRODUTO"));
    g.SetNewPage(true).SetResetPageNumber(true);
    report::Band& cab = g.Header();
    cab.SetHeight(24);
    bl.logo = &cab.AddImage({0, 0, 40, 20}).SetKeepAspect(true).SetName(QStringLiteral("imgLogo"));
    cab.AddLabel(QStringLiteral("FICHA TÉCNICA DE CORTES"), {45, 2, 95, 6}).SetBold(true).SetFontSize(12).SetAlignment(report::Align::Center);
    cab.AddLabel(QStringLiteral("\"IN NATURA\""), {45, 9, 95, 6}).SetBold(true).SetFontSize(12).SetAlignment(report::Align::Center);
    const QStringList rotulos = {QStringLiteral("DATA DE EMISSÃO"), QStringLiteral("DATA DA REVISÃO"),
                                 QStringLiteral("NÚMERO DA REVISÃO")};
    const QStringList campos = {QStringLiteral("DATA_EMISSAO"), QStringLiteral("DATA_REVISAO"), QStringLiteral("NUMERO_REVISAO")};
    for (int i = 0; i < 3; ++i) {
        cab.AddLabel(rotulos[i], {142, 1.0 + 5 * i, 32, 4.5}).SetBold(true).SetFontSize(7);
        cab.AddField(campos[i], {175, 1.0 + 5 * i, 22, 4.5}, produto).SetFontSize(7);
    }
    cab.AddLabel(QStringLiteral("PÁGINAS"), {142, 16, 32, 4.5}).SetBold(true).SetFontSize(7);
    cab.AddSystem(report::SysValue::PageOfPages, {175, 16, 22, 4.5}).SetFontSize(7);
    cab.BeforePrint = [this](bool&) { ConfiguraLayout(tipoRelatorio); };

    // 1. The product.
    bl.produto = Bloco();
    {
        report::Band& b = bl.produto->Detail();
        b.SetHeight(44);
        bl.regiaoDescricao[0] = &b.AddLabel(QStringLiteral("Descrição de Tipo:"), {0, 0, 40, 5}).SetBold(true).SetFontSize(8);
        bl.regiaoDescricao[1] = &b.AddField(QStringLiteral("DESCRICAO_MINISTERIO"), {41, 0, 156, 5}, produto).SetFontSize(8);
        bl.regiaoDescricao[2] = &b.AddLabel(QStringLiteral("Descrição Industrial"), {0, 6, 40, 5}).SetBold(true).SetFontSize(8);
        bl.regiaoDescricao[3] = &b.AddField(QStringLiteral("DESCRICAO"), {41, 6, 156, 5}, produto).SetFontSize(8);
        bl.idiomas = std::make_unique<report::Report>();
        bl.idiomas->SetDataSet(Q_DescricaoIdiomas.get());
        bl.idiomas->Detail().SetHeight(5);
        bl.idiomas->Detail().AddField(QStringLiteral("NOME_COLUNA"), {0, 0, 40, 5}).SetBold(true).SetFontSize(8);
        bl.idiomas->Detail().AddMemo(QStringLiteral("DESCRICAO_MINISTERIO"), {41, 0, 150, 5}).SetStretch(true).SetFontSize(8);
        bl.elIdiomas = &b.AddSubReport(*bl.idiomas, {0, 0, kLargura, 12});
        const struct {
            const char* rotulo;
            const char* campo;
        } esquerda[] = {{"Código Produto:", "CODIGO_PRODUTO"},
                        {"Registro SIF/DIPOA", "REGISTRO_ROTULO"},
                        {"Classificação de Peso da Peça:", "CLASSIFICACAO_PESO_PECA"},
                        {"Qtde. Peças por Caixa:", "QTDE_PECAS_CAIXA"},
                        {"GTIN-13:", "GTIM_13"},
                        {"Informações Adicionais:", "INFORMACOES_ADICIONAIS"}},
          direita[] = {{"Validade:", "DIAS_VALIDADE"},
                       {"Temp. de Conservação:", "TEMPERATURA_CONSERVACAO"},
                       {"Tipo de Embalagem Primária:", "TIPO_EMBALAGEM_PRIMARIA"},
                       {"Peso Médio por Caixa:", "PESO_MEDIO_CAIXA"},
                       {"GTIN-14:", "GTIM_14"},
                       {"Contra Marca do Cliente:", "CONTRA_MARCA_CLIENTE"}};
        for (int i = 0; i < 6; ++i) {
            Par(b, QString::fromUtf8(esquerda[i].rotulo), QString::fromLatin1(esquerda[i].campo), produto, 0, 13 + 5.0 * i,
                bl.elIdiomas);
            Par(b, QString::fromUtf8(direita[i].rotulo), QString::fromLatin1(direita[i].campo), produto, 100, 13 + 5.0 * i,
                bl.elIdiomas);
        }
    }

    // 2. Standards, side by side.
    auto padrao = [](db::Query& q, const QString& titulo) {
        auto p = std::make_unique<report::Report>();
        p->SetDataSet(&q);
        Titulo(p->Title(), titulo, 0, 96);
        p->Title().SetHeight(6);
        p->Detail().SetHeight(4.5);
        p->Detail().AddMemo(QStringLiteral("DESCRICAO"), {0, 0, 48, 4.5}).SetStretch(true).SetFontSize(7);
        p->Detail().AddMemo(QStringLiteral("REFERENCIA"), {49, 0, 47, 4.5}).SetStretch(true).SetFontSize(7);
        return p;
    };
    bl.qualidade = padrao(*Q_PadraoQualidade, QStringLiteral("CARACTERÍSTICAS DA QUALIDADE"));
    bl.microbiologico = padrao(*Q_PadraoMicrobiologico, QStringLiteral("PADRÃO MICROBIOLÓGICO"));
    bl.padroes = Bloco();
    bl.padroes->Detail().SetHeight(2);
    bl.padroes->Detail().AddSubReport(*bl.qualidade, {0, 0, 97, 0});
    bl.padroes->Detail().AddSubReport(*bl.microbiologico, {100, 0, 97, 0});

    // 3. Nutrition table, its rows folded into two columns.
    bl.nutricao = std::make_unique<report::Report>();
    {
        report::Report& n = *bl.nutricao;
        n.SetDataSet(Q_InformacaoNutricional.get());
        Titulo(n.Title(), QStringLiteral("INFORMAÇÃO NUTRICIONAL - PORÇÃO DE 100G (1/2 PRATO FUNDO)"), 0);
        n.Title().SetHeight(11);
        for (double x : {0.0, 100.0}) {
            n.Title().AddLabel(QStringLiteral("Quantidade por porção"), {x + 40, 6, 35, 4.5}).SetBold(true).SetFontSize(7);
            n.Title().AddLabel(QStringLiteral("%VD**"), {x + 76, 6, 20, 4.5}).SetBold(true).SetFontSize(7);
        }
        n.Detail().SetHeight(4.5);
        for (int c = 1; c <= 2; ++c) {
            const double x = (c - 1) * 100.0;
            n.Detail().AddField(QStringLiteral("DESCRICAO_%1").arg(c), {x, 0, 39, 4.5}).SetFontSize(7);
            n.Detail().AddField(QStringLiteral("QUANTIDADE_%1").arg(c), {x + 40, 0, 35, 4.5}).SetFontSize(7);
            n.Detail().AddField(QStringLiteral("PERCENTUAL_DIARIO_%1").arg(c), {x + 76, 0, 20, 4.5}).SetFontSize(7);
        }
        n.Summary().SetHeight(10);
        n.Summary()
            .AddText(
                [] {
                    return QStringLiteral(
                        "** Valores Diários com base em uma dieta de 2.000 kcal ou 8.400 kJ. Seus valores diários podem "
                        "ser maiores ou menores dependendo de suas necessidades energéticas.");
                },
                {0, 0, kLargura, 5})
            .SetStretch(true)
            .SetFontSize(6);
        n.Summary().AddLabel(QStringLiteral("** Não estabelecidos"), {0, 5, kLargura, 4}).SetFontSize(6);
    }

    // 4.-6. A text in a frame followed by a photo list (and, for packaging, the materials).
    struct Secao {
        std::unique_ptr<report::Report>& bloco;
        std::unique_ptr<report::Report>& fotos;
        db::Query& imagens;
        std::unique_ptr<report::Report>* listaMateriais;
        db::Query* materiais;
        report::Element** elMateriais;
        const char* titulo;
        const char* tituloFotos;
        const char* campo;
        bool escondeMoldura;   // an empty text hides the frame too
        bool escondeFotos;     // an empty text hides the photos
    };
    const Secao secoes[] = {
        {bl.caracteristicas, bl.fotosProduto, *Q_ImagensProduto, nullptr, nullptr, nullptr, "CARACTERÍSTICAS PRODUTO", "FOTOS",
         "CARACTERISTICA_PRODUTO", true, false},
        {bl.embPrimaria, bl.fotosPrimaria, *Q_ImagensEmbalagemPrimaria, &bl.materiaisPrimaria, Q_EmbalagemPrimaria.get(),
         &bl.materiais[0], "EMBALAGEM PRIMÁRIA", "FOTOS",
         "DESCRITIVO_EMBALAGEM_PRIMARIA", false, true},
        {bl.embSecundaria, bl.fotosSecundaria, *Q_ImagensEmbalagemSecundaria, &bl.materiaisSecundaria,
         Q_EmbalagemSecundaria.get(), &bl.materiais[1], "EMBALAGEM SECUNDÁRIA", "FOTO",
         "DESCRITIVO_EMB_SECUNDARIA", true, false},
    };
    for (const Secao& s : secoes) {
        s.bloco = Bloco();
        s.fotos = ListaFotos(s.imagens, QString::fromUtf8(s.tituloFotos));
        report::Band& b = s.bloco->Detail();
        Titulo(b, QString::fromUtf8(s.titulo), 0);
        constexpr double topo = 6;
        report::Element& moldura = b.AddRectangle({0, topo, kLargura, (kAlturaLinhaMemo + 0.0937) * kPol});
        const QString campo = QString::fromLatin1(s.campo);
        report::Element& memo = b.AddMemo(campo, {1, topo + 0.5, kLargura - 2, kAlturaLinhaMemo * kPol}, produto)
                                    .SetWordWrap(true)
                                    .SetFontSize(7)
                                    .SetName(campo);
        report::Element* lista = nullptr;
        if (s.materiais) {
            *s.listaMateriais = ListaMateriais(*s.materiais);
            lista = *s.elMateriais = &b.AddSubReport(**s.listaMateriais, {0, topo, kLargura, 0});
        }
        report::Element& fotos = b.AddSubReport(*s.fotos, {0, topo, kLargura, 0});
        const bool escondeMoldura = s.escondeMoldura, escondeFotos = s.escondeFotos;
        db::DataSet* materiais = s.materiais;
        b.BeforePrint = [&b, &moldura, &memo, &fotos, lista, materiais, produto, campo, escondeMoldura,
                         escondeFotos](bool&) {
            const QString texto = produto->FieldByName(campo).AsString();
            const bool vazio = texto.trimmed().isEmpty();
            memo.SetVisible(!vazio);
            moldura.SetVisible(!(vazio && escondeMoldura));
            fotos.SetVisible(!(vazio && escondeFotos));
            const double abaixo = vazio ? topo : DimensionaMemo(memo, &moldura, texto, topo);
            // The photos follow the materials when they print any, else take their place.
            const bool comMateriais = lista && lista->Visible();
            if (comMateriais) lista->SetTop(abaixo);
            const bool aposMateriais = comMateriais && !materiais->IsEmpty();
            fotos.SetTop(aposMateriais ? abaixo + 2 : abaixo).ShiftRelativeTo(aposMateriais ? lista : nullptr);
            b.SetHeight(std::max(abaixo, vazio && !escondeMoldura ? moldura.GetBox().top + moldura.GetBox().height : abaixo));
        };
    }

    // 7. Revisions.
    bl.revisao = std::make_unique<report::Report>();
    {
        report::Report& v = *bl.revisao;
        v.SetDataSet(Q_Revisao.get());
        v.Title().SetHeight(6);
        v.Title().AddLine({0, 0, kLargura, 0});
        v.Title().AddLabel(QStringLiteral("REVISÃO"), {1, 1, 20, 4.5}).SetBold(true).SetFontSize(8);
        v.Title().AddLabel(QStringLiteral("DESCRIÇÃO"), {26, 1, 150, 4.5}).SetBold(true).SetFontSize(8);
        report::Band& d = v.Detail();
        d.AddField(QStringLiteral("NUMERO_REVISAO"), {1, 0.5, 20, 4.5}).SetFontSize(8);
        report::Element& memo = d.AddMemo(QStringLiteral("DESCRITIVO"), {26, 0.5, kLargura - 27, 4.5}).SetWordWrap(true).SetFontSize(8);
        report::Element* linhas[] = {&d.AddLine({0, 0, 0, 5}), &d.AddLine({25, 0, 0, 5}), &d.AddLine({kLargura, 0, 0, 5})};
        report::Element& base = d.AddLine({0, 5, kLargura, 0});
        db::DataSet* revisoes = Q_Revisao.get();
        d.BeforePrint = [&d, &memo, linhas, &base, revisoes](bool&) {
            const double altura = AlturaMemo(revisoes->FieldByName(QStringLiteral("DESCRITIVO")).AsString()) * kPol;
            memo.SetHeight(altura);
            for (report::Element* l : linhas) l->SetHeight(altura + 0.06 * kPol);
            base.SetTop(memo.GetBox().top + altura + 0.05 * kPol - base.GetBox().height);
            d.SetHeight(base.GetBox().top + 0.5);
        };
    }

    report::Band& corpo = r.Detail();
    for (report::Report* bloco : {bl.produto.get(), bl.padroes.get(), bl.nutricao.get(), bl.caracteristicas.get(),
                                  bl.embPrimaria.get(), bl.embSecundaria.get(), bl.revisao.get()})
        bl.ordem.push_back(&corpo.AddSubReport(*bloco, {0, 0, kLargura, 0}));
    bl.nutricaoBloco = bl.ordem[2];
    bl.revisaoBloco = bl.ordem[6];
    // Each visible block starts a little below the one above and moves down by
    // as much as every visible block above it grew.
    corpo.BeforePrint = [&bl](bool&) {
        const report::Element* acima = nullptr;
        double topo = 0;
        for (report::Element* e : bl.ordem) {
            if (!e->Visible()) continue;
            e->SetTop(topo).ShiftRelativeTo(acima);
            acima = e;
            topo += 2;
        }
    };

    report::Band& rodapeGrupo = g.Footer();
    rodapeGrupo.SetHeight(6);
    rodapeGrupo.AddLabel(QStringLiteral("Elaboração:"), {0, 1, 25, 4.5}).SetBold(true).SetFontSize(8);
    rodapeGrupo.AddField(QStringLiteral("NOME_USUARIO_PD"), {26, 1, 70, 4.5}, produto).SetFontSize(8);
    rodapeGrupo.AddLabel(QStringLiteral("Aprovado por:"), {100, 1, 25, 4.5}).SetBold(true).SetFontSize(8);
    rodapeGrupo.AddField(QStringLiteral("NOME_USUARIO_APROVA"), {126, 1, 70, 4.5}, produto).SetFontSize(8);

    bl.usuario = &Rodape(r);
    r.BeforePrint = [this] {
        CarregaLogotipo(blocos_->logo);
        blocos_->usuario->SetText(QStringLiteral("Usuário: ") + U_TARVO::UsuarioAtual());
    };
}

void TF_RFichaTecnica::DefineRelatorioFiscal() {
    report::Report& r = ppReportFiscal;
    r.SetCaption(QStringLiteral("Produtos - Fiscal"));
    r.SetMargins(6.35, 6.35, 6.35, 6.35);
    r.SetDataSet(Q_ProdutoFiscal.get());
    r.SetPrintIfEmpty(false);
    report::Band& t = r.Title();
    t.SetHeight(22);
    blocos_->logoFiscal = &t.AddImage({0, 0, 40, 20}).SetKeepAspect(true).SetName(QStringLiteral("imgLogoFiscal"));
    t.AddLabel(QStringLiteral("Produtos - Fiscal"), {45, 6, 110, 8}).SetBold(true).SetFontSize(14).SetAlignment(report::Align::Center);
    report::Band& d = r.Detail();
    const struct {
        const char* rotulo;
        const char* campo;
    } linhas[] = {{"Produto:", "PRODUTO"},
                  {"Classificação Fiscal:", "CLASSIFICACAO_FISCAL"},
                  {"NCM:", "NCM"},
                  {"Grupo ICMS:", "GRUPO_ICMS"},
                  {"Descrição Faturamento:", "DESCRICAO_FATURAMENTO"}};
    double topo = 0;
    for (const auto& l : linhas) {
        d.AddLabel(QString::fromUtf8(l.rotulo), {0, topo, 40, 5}).SetBold(true).SetFontSize(8);
        d.AddField(QString::fromLatin1(l.campo), {41, topo, 156, 5}).SetFontSize(8);
        topo += 6;
    }
    d.SetHeight(topo);
    blocos_->usuarioFiscal = &Rodape(r);
    r.BeforePrint = [this] {
        CarregaLogotipo(blocos_->logoFiscal);
        blocos_->usuarioFiscal->SetText(QStringLiteral("Usuário: ") + U_TARVO::UsuarioAtual());
    };
}

// The logo is read once per form; a failure leaves it empty.
void TF_RFichaTecnica::CarregaLogotipo(report::Element* logo) {
    if (!logo->Visible()) return;
    if (!logotipo_) {
        try {
            logotipo_ = U_TARVO::LogotipoEmpresa();
        } catch (const std::exception&) {
            logotipo_ = std::optional<QImage>();
        }
    }
    logo->SetImage(logotipo_->value_or(QImage()));
}

void TF_RFichaTecnica::ConfiguraLayout(const QString& layout) {
    Blocos& bl = *blocos_;
    for (db::Query* q : {Q_Produto.get(), Q_DescricaoIdiomas.get(), Q_PadraoQualidade.get(), Q_PadraoMicrobiologico.get(),
                         Q_InformacaoNutricional.get(), Q_ImagensProduto.get(), Q_ImagensEmbalagemPrimaria.get(),
                         Q_ImagensEmbalagemSecundaria.get(), Q_EmbalagemPrimaria.get(), Q_EmbalagemSecundaria.get(),
                         Q_Revisao.get()})
        q->Close();
    const db::Value produto = Q_ProdutoPrincipal->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value();
    Q_Produto->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(U_TARVO::EmpresaAtual());
    Reabre(*Q_Produto, produto);
    if (layout != u"C" && layout != u"E" && layout != u"F" && layout != u"P") return;

    const bool exportacao = layout == u"E";
    for (report::Element* e : bl.regiaoDescricao) e->SetVisible(!exportacao);
    bl.elIdiomas->SetVisible(exportacao);
    bl.nutricaoBloco->SetVisible(!exportacao);
    bl.revisaoBloco->SetVisible(layout == u"P");
    for (db::Query* q : {Q_PadraoQualidade.get(), Q_PadraoMicrobiologico.get(), Q_ImagensProduto.get(),
                         Q_ImagensEmbalagemPrimaria.get(), Q_ImagensEmbalagemSecundaria.get()})
        Reabre(*q, produto);
    if (exportacao)
        Reabre(*Q_DescricaoIdiomas, produto);
    else
        Reabre(*Q_InformacaoNutricional, produto);
    const bool fabrica = layout == u"F" || layout == u"P";
    for (report::Element* e : bl.materiais) e->SetVisible(fabrica);
    if (fabrica)
        for (db::Query* q : {Q_EmbalagemPrimaria.get(), Q_EmbalagemSecundaria.get()}) {
            q->ParamByName(QStringLiteral("ID_FICHA_TECNICA")).SetValue(Q_Produto->FieldByName(QStringLiteral("ID_FICHA_TECNICA")).Value());
            q->Open();
        }
    if (layout == u"P") Reabre(*Q_Revisao, produto);
}

void TF_RFichaTecnica::habilitaPesquisaProduto(bool ativar) {
    pnProduto->SetVisible(ativar);
    if (!ativar) return;
    edtProduto->SetText(QStringLiteral("0"));
    vSequencialProduto = 0;
    lblNomeProduto->SetCaption(QString());
}

void TF_RFichaTecnica::setSequencialProduto(const db::Value& pSequencialProduto) {
    vSequencialProduto = pSequencialProduto;
}

void TF_RFichaTecnica::edtProdutoExit(QObject*) {
    const qlonglong codigo = edtProduto->Text().toLongLong();
    vSequencialProduto = 0;
    lblNomeProduto->SetCaption(QString());
    if (codigo == 0) return;
    auto q = Consulta(QStringLiteral("Q_LocalizaProduto"),
                      QStringLiteral("SELECT P.SEQUENCIAL_PRODUTO, P.DESCRICAO FROM TARVO_VEN.PRODUTO P"
                                     " WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO"));
    q->ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsInteger(codigo);
    q->Open();
    if (q->IsEmpty()) {
        ui::MessageDlg(siLang_F_RFichaTecnica->Strings(ProdutoNaoLocalizado), ui::MsgDlgType::Warning, ui::mbOK);
        throw Abort();
    }
    vSequencialProduto = q->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value();
    lblNomeProduto->SetCaption(q->FieldByName(QStringLiteral("DESCRICAO")).AsString());
}

void TF_RFichaTecnica::btnPesquisaProdutoClick(QObject* sender) {
    if (!btnPesquisaProduto->Enabled()) return;
    edtProduto->SetFocus();
    auto* pesquisa = new C_PesquisaGlobal5::TF_PesquisaGlobal5(this);
    db::Value escolhido;
    try {
        escolhido = pesquisa->Open(kPesquisaProduto, 1, 2, 3, C_PesquisaGlobal5::pgWordSearch, QString());
    } catch (...) {
        pesquisa->Free();
        throw;
    }
    pesquisa->Free();
    if (escolhido.IsNull() || escolhido.AsString().isEmpty()) return;
    edtProduto->SetText(escolhido.AsString());
    edtProdutoExit(sender);
}

void TF_RFichaTecnica::AbreProdutoPrincipal() {
    Q_ProdutoPrincipal->Close();
    Q_ProdutoPrincipal->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(U_TARVO::EmpresaAtual());
    Reabre(*Q_ProdutoPrincipal, vSequencialProduto);
}

void TF_RFichaTecnica::AbreProdutoFiscal() { Reabre(*Q_ProdutoFiscal, vSequencialProduto); }

void TF_RFichaTecnica::B_VisualizaClick(QObject* sender) { Executa(sender, true); }
void TF_RFichaTecnica::B_ImprimeClick(QObject* sender) { Executa(sender, false); }

// Every ticked layout in the panel's order, each its own report.
void TF_RFichaTecnica::Executa(QObject* sender, bool visualiza) {
    if (vSequencialProduto.IsNull() || vSequencialProduto.AsFloat() == 0) {
        ui::MessageDlg(siLang_F_RFichaTecnica->Strings(InformeProduto), ui::MsgDlgType::Warning, ui::mbOK);
        throw Abort();
    }
    const std::pair<ui::CheckBox*, QString> layouts[] = {
        {chkComercial, QStringLiteral("C")}, {chkExportacao, QStringLiteral("E")}, {chkFabrica, QStringLiteral("F")},
        {chkPD, QStringLiteral("P")},        {chkFiscal, QStringLiteral("I")}};
    if (std::none_of(std::begin(layouts), std::end(layouts), [](const auto& l) { return l.first->Checked(); })) {
        ui::MessageDlg(siLang_F_RFichaTecnica->Strings(SelecioneLayout), ui::MsgDlgType::Warning, ui::mbOK);
        throw Abort();
    }
    for (const auto& [caixa, letra] : layouts) {
        if (!caixa->Checked()) continue;
        tipoRelatorio = letra;
        const bool fiscal = letra == u"I";
        fiscal ? AbreProdutoFiscal() : AbreProdutoPrincipal();
        report::Report& relatorio = fiscal ? ppReportFiscal : ppRelatorio;
        if (visualiza) {
            relatorio.SetAllowPrintToFile(true);
            relatorio.SetDevice(report::Device::Screen);
            Preview(sender, relatorio);
        } else {
            relatorio.SetDevice(report::Device::Printer);
            relatorio.Print();
        }
    }
}

QString TF_RFichaTecnica::gerarPDF(const db::Value& pSequencialProduto, TLayoutType layout) {
    static const QString kLetras[] = {QStringLiteral("C"), QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("P"),
                                      QStringLiteral("I")};
    setSequencialProduto(pSequencialProduto);
    tipoRelatorio = kLetras[int(layout)];
    const bool fiscal = layout == TLayoutType::ltFiscal;
    fiscal ? AbreProdutoFiscal() : AbreProdutoPrincipal();
    report::Report& relatorio = fiscal ? ppReportFiscal : ppRelatorio;
    const QString arquivo = pasta_.Arquivo(QStringLiteral("Produto") + pSequencialProduto.AsString() + QStringLiteral(".pdf"));
    relatorio.SetAllowPrintToFile(true);
    relatorio.SetShowPrintDialog(false);
    relatorio.SetDevice(report::Device::Pdf);
    relatorio.SetOutputFile(arquivo);
    relatorio.Print();
    return arquivo;
}

}  // namespace U_RFichaTecnica
