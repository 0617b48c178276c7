/*
 * Runs a form that prints a product's technical sheet: the user picks a product, ticks layouts,
 * and each ticked layout is previewed or printed as a report of its own. Four layouts share one
 * report, whose group header reopens the queries for the current product and shows or hides blocks
 * just before it prints; the fifth is a separate fiscal report. The reports hold pointers to the
 * queries, so the constructor creates the queries first. Texts are registered in the form's
 * translation while the reports are built and are put into the elements before printing. gerarPDF
 * follows the same path without the form's controls and returns the file's path.
 */
#include "export_sales/U_RFichaTecnica.h"

#include <QFileInfo>
#include <array>
#include <cmath>

#include "framework/C_PesquisaGlobal5.h"
#include "framework/Telas.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Translation.h"

namespace U_RFichaTecnica {

namespace {

using report::Box;
using ui::Kind;

// The values index kTextos, so both lists must keep one order: SelecioneLayout is 2 and picks the
// third text. The keys IDS_0 to IDS_2 in kTelaTraducoes use the same numbers.
enum Texto { ProdutoNaoLocalizado, InformeProduto, SelecioneLayout };
const QStringList kTextos = {
    QStringLiteral("ATENÇÃO! Produto não localizado."),
    QStringLiteral("Atenção! É necessário informar um produto. Por favor verifique!"),
    QStringLiteral("Atenção! É necessário selecionar ao menos uma opção de Relatório. Por favor verifique!"),
};

// The constructor fetches the controls by these names and kTelaTraducoes builds its keys from
// them, so a renamed row has to be renamed in both places. The doubled ampersand in the P&D
// caption prints one ampersand; a single one would mark a shortcut letter.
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

// The form's own texts in Spanish and English, under the keys its table gave them.
struct TextoTela {
    const char* chave;
    const char16_t* es;
    const char16_t* en;
};
// Portuguese has no column here because the constructor reads it back from the translation, where
// the control table and kTextos have already put it.
const TextoTela kTelaTraducoes[] = {
    {"Caption", u"Ficha Técnica", u"Technical Sheet"},
    {"IDS_0", u"¡ATENCIÓN! Producto no encontrado.", u"ATTENTION! Product not found."},
    {"IDS_1", u"¡Atención! Es necesario informar un producto. ¡Por favor verifique!",
     u"Attention! A product must be given. Please check!"},
    {"IDS_2", u"¡Atención! Es necesario seleccionar al menos una opción de Informe. ¡Por favor verifique!",
     u"Attention! At least one report option must be selected. Please check!"},
    {"edtProduto_Label.Caption", u"Producto", u"Product"},
    {"btnPesquisaProduto.Hint", u"Buscar Producto (F3)", u"Search Product (F3)"},
    {"chkComercial.Caption", u"Diseño Comercial", u"Commercial Layout"},
    {"chkExportacao.Caption", u"Diseño Exportación", u"Export Layout"},
    {"chkFabrica.Caption", u"Diseño Fábrica", u"Factory Layout"},
    {"chkPD.Caption", u"Diseño I&&D", u"R&&D Layout"},
    {"chkFiscal.Caption", u"Diseño Fiscal", u"Tax Layout"},
};

// The chosen value goes into edtProduto and is then looked up as CODIGO_PRODUTO, so the search has
// to hand back the product code and not the internal SEQUENCIAL_PRODUTO.
const QString kPesquisaProduto = QStringLiteral(
    "SELECT PR.CODIGO_PRODUTO \"Código\",        PR.DESCRICAO \"Descrição\"   FROM TARVO_VEN.PRODUTO PR  ORDER BY "
    "PR.DESCRICAO ASC ");

// A text of the layouts in Portuguese, Spanish and English, under the name of
// the element that prints it (its key is "<name>.Caption").
struct Termo {
    // Must differ from one term to the next: Legendas keeps the first text registered under a
    // name, so a second term with the same name would print the words of the first.
    const char* nome;
    const char16_t* pt;
    const char16_t* es;
    const char16_t* en;
};

// The captions of the two reports.
namespace T {
// Not bound to an element. The constructor copies it into the base form's translation as the
// window caption, and Traduz reads it for the report's caption.
constexpr Termo Relatorio{"ppRelatorio", u"Ficha Técnica", u"Ficha Técnica", u"Technical Sheet"};
constexpr Termo TituloFicha{"ppLblTitulo", u"FICHA TÉCNICA DE CORTES", u"FICHA TÉCNICA DE CORTES", u"CUTS TECHNICAL SHEET"};
constexpr Termo InNatura{"ppLblInNatura", u"\"IN NATURA\"", u"\"IN NATURA\"", u"\"FRESH\""};
// DefineRelatorio pairs entry i with entry i of its own field list, so the order must stay issue
// date, revision date, revision number in both; moving one row here alone would put a caption
// beside the wrong value.
constexpr Termo Cabecalho[] = {
    {"ppLblDataEmissao", u"DATA DE EMISSÃO", u"FECHA DE EMISIÓN", u"ISSUE DATE"},
    {"ppLblDataRevisao", u"DATA DA REVISÃO", u"FECHA DE REVISIÓN", u"REVISION DATE"},
    {"ppLblNumeroRevisao", u"NÚMERO DA REVISÃO", u"NÚMERO DE REVISIÓN", u"REVISION NUMBER"},
};
constexpr Termo Paginas{"ppLblPaginas", u"PÁGINAS", u"PÁGINAS", u"PAGES"};
constexpr Termo DescricaoTipo{"ppLblDescricaoTipo", u"Descrição de Tipo:", u"Descripción de Tipo:", u"Type Description:"};
constexpr Termo DescricaoIndustrial{"ppLblDescricaoIndustrial", u"Descrição Industrial", u"Descripción Industrial",
                                    u"Industrial Description"};
constexpr Termo Qualidade{"ppLblQualidade", u"CARACTERÍSTICAS DA QUALIDADE", u"CARACTERÍSTICAS DE CALIDAD",
                          u"QUALITY CHARACTERISTICS"};
constexpr Termo Microbiologico{"ppLblMicrobiologico", u"PADRÃO MICROBIOLÓGICO", u"PATRÓN MICROBIOLÓGICO",
                               u"MICROBIOLOGICAL STANDARD"};
constexpr Termo Nutricional{"ppLblNutricional", u"INFORMAÇÃO NUTRICIONAL - PORÇÃO DE 100G (1/2 PRATO FUNDO)",
                            u"INFORMACIÓN NUTRICIONAL - PORCIÓN DE 100G (1/2 PLATO HONDO)",
                            u"NUTRITION FACTS - SERVING OF 100G (1/2 DEEP PLATE)"};
// The same words under two names, because the nutrition table prints them over both of its halves
// and each label gets its own translation key.
constexpr Termo Porcao[] = {{"ppLblPorcao1", u"Quantidade por porção", u"Cantidad por porción", u"Amount per serving"},
                            {"ppLblPorcao2", u"Quantidade por porção", u"Cantidad por porción", u"Amount per serving"}};
constexpr Termo ValorDiario[] = {{"ppLblVD1", u"%VD**", u"%VD**", u"%DV**"}, {"ppLblVD2", u"%VD**", u"%VD**", u"%DV**"}};
constexpr Termo NotaValores{
    "ppLblNotaValores",
    u"** Valores Diários com base em uma dieta de 2.000 kcal ou 8.400 kJ. Seus valores diários podem ser maiores ou "
    u"menores dependendo de suas necessidades energéticas.",
    u"** Valores Diarios con base en una dieta de 2.000 kcal u 8.400 kJ. Sus valores diarios pueden ser mayores o "
    u"menores dependiendo de sus necesidades energéticas.",
    u"** Daily Values based on a 2,000 kcal or 8,400 kJ diet. Your daily values may be higher or lower depending on "
    u"your energy needs."};
constexpr Termo NaoEstabelecidos{"ppLblNaoEstabelecidos", u"** Não estabelecidos", u"** No establecidos",
                                 u"** Not established"};
constexpr Termo Caracteristicas{"ppLblCaracteristicas", u"CARACTERÍSTICAS PRODUTO", u"CARACTERÍSTICAS PRODUCTO",
                                u"PRODUCT CHARACTERISTICS"};
constexpr Termo EmbPrimaria{"ppLblEmbPrimaria", u"EMBALAGEM PRIMÁRIA", u"EMBALAJE PRIMARIO", u"PRIMARY PACKAGING"};
constexpr Termo EmbSecundaria{"ppLblEmbSecundaria", u"EMBALAGEM SECUNDÁRIA", u"EMBALAJE SECUNDARIO",
                              u"SECONDARY PACKAGING"};
constexpr Termo FotosProduto{"ppLblFotosProduto", u"FOTOS", u"FOTOS", u"PHOTOS"};
constexpr Termo FotosPrimaria{"ppLblFotosPrimaria", u"FOTOS", u"FOTOS", u"PHOTOS"};
constexpr Termo FotoSecundaria{"ppLblFotoSecundaria", u"FOTO", u"FOTO", u"PHOTO"};
constexpr Termo Codigo{"ppLblCodigoMaterial", u"CÓDIGO", u"CÓDIGO", u"CODE"};
constexpr Termo Descricao{"ppLblDescricaoMaterial", u"DESCRIÇÃO", u"DESCRIPCIÓN", u"DESCRIPTION"};
constexpr Termo Revisao{"ppLblRevisao", u"REVISÃO", u"REVISIÓN", u"REVISION"};
constexpr Termo DescricaoRevisao{"ppLblDescricaoRevisao", u"DESCRIÇÃO", u"DESCRIPCIÓN", u"DESCRIPTION"};
constexpr Termo Elaboracao{"ppLblElaboracao", u"Elaboração:", u"Elaboración:", u"Prepared by:"};
constexpr Termo Aprovado{"ppLblAprovado", u"Aprovado por:", u"Aprobado por:", u"Approved by:"};
constexpr Termo Software{"ppLblSoftware", u"ORVALIS Software", u"ORVALIS Software", u"ORVALIS Software"};
// The trailing space belongs to the text: Traduz appends the user name straight after it.
constexpr Termo Usuario{"ppLblUsuario", u"Usuário: ", u"Usuario: ", u"User: "};
constexpr Termo Emissao{"ppSysEmissao", u"Emissão: ", u"Emisión: ", u"Issued: "};
constexpr Termo Pagina{"ppSysPagina", u"Pag.: ", u"Pág.: ", u"Page: "};

constexpr Termo Fiscal{"ppReportFiscal", u"Produtos - Fiscal", u"Productos - Fiscal", u"Products - Tax"};
constexpr Termo TituloFiscal{"ppLblTituloFiscal", u"Produtos - Fiscal", u"Productos - Fiscal", u"Products - Tax"};
constexpr Termo Alteracoes{"ppLblAlteracoes", u"ALTERAÇÕES", u"CAMBIOS", u"CHANGES"};
constexpr Termo ColunasAlteracoes[] = {{"ppLblDescricaoAlteracao", u"Descrição", u"Descripción", u"Description"},
                                       {"ppLblUsuarioAlteracao", u"Usuário", u"Usuario", u"User"},
                                       {"ppLblDataAlteracao", u"Data", u"Fecha", u"Date"}};
}  // namespace T

// The product block's two columns of label and value.
const std::pair<Termo, const char*> kProdutoEsquerda[] = {
    {{"ppLblCodigoProduto", u"Código Produto:", u"Código Producto:", u"Product Code:"}, "CODIGO_PRODUTO"},
    {{"ppLblRegistroSif", u"Registro SIF/DIPOA", u"Registro SIF/DIPOA", u"SIF/DIPOA Registration"}, "REGISTRO_ROTULO"},
    {{"ppLblClassificacaoPeso", u"Classificação de Peso da Peça:", u"Clasificación de Peso de la Pieza:",
      u"Piece Weight Range:"},
     "CLASSIFICACAO_PESO_PECA"},
    {{"ppLblQtdePecas", u"Qtde. Peças por Caixa:", u"Cant. Piezas por Caja:", u"Pieces per Box:"}, "QTDE_PECAS_CAIXA"},
    {{"ppLblGtin13", u"GTIN-13:", u"GTIN-13:", u"GTIN-13:"}, "GTIM_13"},
    {{"ppLblInformacoes", u"Informações Adicionais:", u"Informaciones Adicionales:", u"Additional Information:"},
     "INFORMACOES_ADICIONAIS"},
};
// DefineRelatorio walks this list and kProdutoEsquerda with one index from 0 to 5, so both need
// six pairs. Pairs with the same index print on one line: GTIN-13 on the left and GTIN-14 on the
// right are both index 4. The field names are column aliases of kColunasProduto.
const std::pair<Termo, const char*> kProdutoDireita[] = {
    {{"ppLblValidade", u"Validade:", u"Validez:", u"Shelf Life:"}, "DIAS_VALIDADE"},
    {{"ppLblTemperatura", u"Temp. de Conservação:", u"Temp. de Conservación:", u"Storage Temp.:"},
     "TEMPERATURA_CONSERVACAO"},
    {{"ppLblTipoEmbalagem", u"Tipo de Embalagem Primária:", u"Tipo de Embalaje Primario:", u"Primary Packaging Type:"},
     "TIPO_EMBALAGEM_PRIMARIA"},
    {{"ppLblPesoMedio", u"Peso Médio por Caixa:", u"Peso Medio por Caja:", u"Average Box Weight:"}, "PESO_MEDIO_CAIXA"},
    {{"ppLblGtin14", u"GTIN-14:", u"GTIN-14:", u"GTIN-14:"}, "GTIM_14"},
    {{"ppLblContraMarca", u"Contra Marca do Cliente:", u"Contramarca del Cliente:", u"Customer Counter-Mark:"},
     "CONTRA_MARCA_CLIENTE"},
};

// The fiscal report's detail, one line each: a heading, a label with its value
// (or alone), or a check mark ticked when the field holds `valor`; the options of
// one field (the freight kind) are marks on the line of the label before them.
struct LinhaFiscal {
    // The kind also decides how far the next line moves down in DefineRelatorioFiscal: a Titulo
    // takes 6 mm, a Campo or a Marca 5 mm, and an Opcao nothing, as it goes back onto the line
    // before it.
    enum Tipo { Titulo, Campo, Marca, Opcao } tipo;
    Termo termo;
    // Null prints the label alone, which suits a heading or the label in front of options. A Marca
    // or an Opcao has to name a field, since its box reads that field while the report prints.
    const char* campo = nullptr;
    // Compared as text with the field, so the default ticks a flag that reads "1". Campo rows
    // don't use it; those with a display format pass "" just to reach the member after it.
    const char* valor = "1";
    const char16_t* formato = nullptr;
};
// The rows print from top to bottom in this order. The three freight options must stay right
// behind their label, which has no field of its own: they read the same TIPO_FRETE, so a value of
// "S" ticks the second box and leaves the other two empty.
const LinhaFiscal kFiscalLinhas[] = {
    {LinhaFiscal::Campo, {"ppLblProduto", u"Produto:", u"Producto:", u"Product:"}, "PRODUTO"},
    {LinhaFiscal::Campo, {"ppLblClassificacaoFiscal", u"Classificação Fiscal:", u"Clasificación Fiscal:",
                          u"Tax Classification:"}, "CLASSIFICACAO_FISCAL"},
    {LinhaFiscal::Campo, {"ppLblGrupoIcms", u"Grupo ICMS:", u"Grupo ICMS:", u"ICMS Group:"}, "GRUPO_ICMS"},
    {LinhaFiscal::Marca, {"ppLblDestacaIpi", u"Destaca IPI Base de Cálculo Imposto", u"Destaca IPI Base de Cálculo Impuesto",
                          u"IPI Shown in the Tax Base"}, "DESTACA_IPI_BASE_CALCULO_ICMS"},
    {LinhaFiscal::Marca, {"ppLblSubstituicaoPis", u"Substituição Tributária PIS/CONFINS", u"Sustitución Tributaria PIS/COFINS",
                          u"PIS/COFINS Tax Substitution"}, "SUBSTITUICAO_PIS_COFINS"},
    {LinhaFiscal::Marca, {"ppLblDescontaDiferenca", u"Permite Desconto Diferença ICMS", u"Permite Descuento Diferencia ICMS",
                          u"Allows the ICMS Difference Discount"}, "DESCONTA_DIFERENCA_ICMS"},
    {LinhaFiscal::Marca, {"ppLblSubstituicaoRetencao", u"Substituição Tributária Retenção", u"Sustitución Tributaria Retención",
                          u"Withholding Tax Substitution"}, "SUBSTITUICAO_RETENCAO"},
    {LinhaFiscal::Marca, {"ppLblPapelImune", u"Papel Imune", u"Papel Inmune", u"Tax-Immune Paper"}, "PAPEL_IMUNE"},
    {LinhaFiscal::Campo, {"ppLblRecopi", u"Número RECOPI:", u"Número RECOPI:", u"RECOPI Number:"}, "NUMERO_RECOPI"},
    {LinhaFiscal::Titulo, {"ppLblFaturamento", u"FATURAMENTO", u"FACTURACIÓN", u"BILLING"}},
    {LinhaFiscal::Campo, {"ppLblDescricaoFaturamento", u"Descrição Faturamento:", u"Descripción Facturación:",
                          u"Billing Description:"}, "DESCRICAO_FATURAMENTO"},
    {LinhaFiscal::Campo, {"ppLblDescricaoMinisterio", u"Descrição Ministério:", u"Descripción Ministerio:",
                          u"Ministry Description:"}, "DESCRICAO_MINISTERIO"},
    {LinhaFiscal::Campo, {"ppLblTipoFrete", u"Tipo de Frete:", u"Tipo de Flete:", u"Freight Type:"}},
    {LinhaFiscal::Opcao, {"ppLblFreteCarne", u"Carne", u"Carne", u"Meat"}, "TIPO_FRETE", "C"},
    {LinhaFiscal::Opcao, {"ppLblFreteSebo", u"Sebo", u"Sebo", u"Tallow"}, "TIPO_FRETE", "S"},
    {LinhaFiscal::Opcao, {"ppLblFreteFarinha", u"Farinha", u"Harina", u"Meal"}, "TIPO_FRETE", "F"},
    {LinhaFiscal::Campo, {"ppLblNbm", u"NBM:", u"NBM:", u"NBM:"}, "NBM"},
    {LinhaFiscal::Campo, {"ppLblCodigoInac", u"Código INAC:", u"Código INAC:", u"INAC Code:"}, "CODIGO_INAC"},
    {LinhaFiscal::Campo, {"ppLblHam", u"HAM:", u"HAM:", u"HAM:"}, "HAM"},
    {LinhaFiscal::Campo, {"ppLblCreditoPresumido", u"Crédito Presumido:", u"Crédito Presunto:", u"Presumed Credit:"},
     "CREDITO_PRESUMIDO", "", u"#,0.00;-#,0.00"},
    {LinhaFiscal::Marca, {"ppLblComestivel", u"Comestível", u"Comestible", u"Edible"}, "COMESTIVEL"},
    {LinhaFiscal::Marca, {"ppLblPagamentoVista", u"Utiliza Pagamento de Imposto à Vista", u"Utiliza Pago de Impuesto al Contado",
                          u"Pays the Tax Up Front"}, "UTILIZA_PAGAMENTO_ICMS"},
    {LinhaFiscal::Marca, {"ppLblPrincipal", u"Principal", u"Principal", u"Main Product"}, "PRINCIPAL"},
    {LinhaFiscal::Titulo, {"ppLblEfd", u"EFD", u"EFD", u"EFD"}},
    {LinhaFiscal::Campo, {"ppLblTipoEfd", u"Tipo:", u"Tipo:", u"Type:"}, "TIPO_EFD"},
    {LinhaFiscal::Campo, {"ppLblGeneroEfd", u"Gênero", u"Género", u"Genre"}, "GENERO_EFD"},
    {LinhaFiscal::Campo, {"ppLblClassificacaoEfd", u"Classificação:", u"Clasificación:", u"Classification:"},
     "CLASSIFICACAO_EFD"},
    {LinhaFiscal::Campo, {"ppLblCodigoEx", u"Código EX:", u"Código EX:", u"EX Code:"}, "CODIGO_EX_IPI"},
    {LinhaFiscal::Campo, {"ppLblCodigoServico", u"Código do Serviço:", u"Código del Servicio:", u"Service Code:"},
     "CODIGO_LST"},
    {LinhaFiscal::Campo, {"ppLblAliquotaIcms", u"Alíquota ICMS:", u"Alícuota ICMS:", u"ICMS Rate:"},
     "ALIQUOTA_ICMS_INTERNO", "", u"0.00 %"},
    {LinhaFiscal::Titulo, {"ppLblCombustivel", u"COMBUSTÍVEL", u"COMBUSTIBLE", u"FUEL"}},
    {LinhaFiscal::Campo, {"ppLblCodigoAnp", u"Código ANP:", u"Código ANP:", u"ANP Code:"}, "CODIGO_PRODUTO_ANP"},
    {LinhaFiscal::Campo, {"ppLblDescricaoAnp", u"Descrição ANP:", u"Descripción ANP:", u"ANP Description:"},
     "DESCRICAO_PRODUTO_ANP"},
    {LinhaFiscal::Campo, {"ppLblGasNatural", u"Percentual de Gás Natural p/ GLP:", u"Porcentaje de Gas Natural p/ GLP:",
                          u"Natural Gas Share for LPG:"}, "ANP_PERCENTUAL_MIXGN"},
};

// The layouts' texts: each element bound to a key takes that key's text in the
// active language before a report prints. A text the form's translation already
// holds (a translation file loaded first) is kept.
class Legendas {
public:
    explicit Legendas(ui::Translation& traducao) : traducao_(traducao) {}

    // The Portuguese text is just the element's first content; Aplica replaces it with the active
    // language's text before a report prints.
    report::Element& Rotulo(report::Band& band, const Termo& termo, const Box& box) {
        return Liga(band.AddLabel(QString::fromUtf16(termo.pt), box), termo);
    }
    // Keeps the element's address and its key, not the text, so Aplica can fetch the words again
    // for another language. A bound element must therefore stay in its report for as long as this
    // object may be applied.
    report::Element& Liga(report::Element& e, const Termo& termo) {
        e.SetName(QString::fromLatin1(termo.nome));
        ligados_.emplace_back(&e, Registra(termo));
        return e;
    }
    // A text that no element holds (a caption, a prefix put together before printing).
    QString Texto(const Termo& termo) const { return traducao_.GetText(Registra(termo)); }
    // Goes through the elements of both reports, since they share one Legendas. The texts are read
    // at the time of the call, so a language changed between two prints takes effect on the
    // second.
    void Aplica() const {
        for (const auto& [e, chave] : ligados_) e->SetText(traducao_.GetText(chave));
    }

private:
    // Turns a name such as "ppLblTitulo" into the key "ppLblTitulo.Caption". Registering a term
    // again changes nothing, which lets both packaging sections use the same column headings: one
    // key, bound to two elements.
    QString Registra(const Termo& termo) const {
        const QString chave = QString::fromLatin1(termo.nome) + QStringLiteral(".Caption");
        if (!traducao_.HasText(chave))
            traducao_.SetText(chave, {QString::fromUtf16(termo.pt), QString::fromUtf16(termo.es), QString::fromUtf16(termo.en)});
        return chave;
    }

    // A reference, so the translation must outlive this object; it is also why the const methods
    // can add texts to it.
    ui::Translation& traducao_;
    std::vector<std::pair<report::Element*, QString>> ligados_;
};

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
    // The employee who approved the latest release of the product's material: of
    // its approved releases on the latest date, the one entered last.
    " (SELECT MAX(F.NOME) FROM TARVO_MAT.HISTORICO_BLOQUEIO_MATERIAL H, TARVO_RH.FUNCIONARIO F"
    " WHERE H.ID_HISTORICO_BLOQUEIO_MATERIAL = (SELECT MAX(H2.ID_HISTORICO_BLOQUEIO_MATERIAL)"
    " FROM TARVO_MAT.HISTORICO_BLOQUEIO_MATERIAL H2 WHERE H2.CODIGO_MATERIAL = P.CODIGO_MATERIAL"
    " AND H2.SITUACAO_APROVACAO = 'A' AND H2.TIPO = 'D' AND H2.DATA_HISTORICO = (SELECT MAX(H3.DATA_HISTORICO)"
    " FROM TARVO_MAT.HISTORICO_BLOQUEIO_MATERIAL H3 WHERE H3.CODIGO_MATERIAL = P.CODIGO_MATERIAL"
    " AND H3.SITUACAO_APROVACAO = 'A' AND H3.TIPO = 'D'))"
    " AND UPPER(F.USERNAME) = UPPER(H.USUARIO_APROVACAO)) NOME_USUARIO_APROVA"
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

// The fixed row "000" comes first, so the block has a line even for a product without revisions.
// The texts of one revision are joined with semicolons, commas become semicolons and doubled ones
// shrink to one: "a;" and "b" join to "a;;b" and print as "a;b". ORDER BY 1 sorts the numbers as
// text, which works because they are padded to three digits: "002" comes before "010".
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

// The aliases and column names are the ones kFiscalLinhas reads, so a column renamed here must be
// renamed in that table. Code and description are joined in the query, so a field such as
// GRUPO_ICMS arrives as one finished text.
const QString kFiscal = QStringLiteral(
    "SELECT V.CODIGO_PRODUTO || ' - ' || V.DESCRICAO PRODUTO,"
    " V.CODIGO_CLASSIFICACAO_FISCAL || ' - ' || V.DESCRICAO_CLASSIFICACAO_FISCAL CLASSIFICACAO_FISCAL, V.NCM,"
    " V.CODIGO_GRUPO_ICMS || ' - ' || V.DESCRICAO_GRUPO_ICMS GRUPO_ICMS, V.DESTACA_IPI_BASE_CALCULO_ICMS,"
    " V.SUBSTITUICAO_PIS_COFINS, V.DESCONTA_DIFERENCA_ICMS, V.SUBSTITUICAO_RETENCAO, V.PAPEL_IMUNE, V.NUMERO_RECOPI,"
    " V.DESCRICAO_FATURAMENTO, V.DESCRICAO_MINISTERIO, V.TIPO_FRETE, V.NBM, V.CODIGO_INAC, V.HAM, V.CREDITO_PRESUMIDO,"
    " V.COMESTIVEL, V.UTILIZA_PAGAMENTO_ICMS, V.PRINCIPAL,"
    " V.CODIGO_TIPO_EFD || ' - ' || V.DESCRICAO_TIPO_EFD TIPO_EFD,"
    " V.CODIGO_GENERO_EFD || ' - ' || V.DESCRICAO_GENERO_EFD GENERO_EFD,"
    " V.CODIGO_CLASSIFICACAO_EFD || ' - ' || V.DESCRICAO_CLASSIFICACAO_EFD CLASSIFICACAO_EFD,"
    " V.CODIGO_EX_IPI, V.CODIGO_LST, V.ALIQUOTA_ICMS_INTERNO, V.CODIGO_PRODUTO_ANP, V.DESCRICAO_PRODUTO_ANP,"
    " V.ANP_PERCENTUAL_MIXGN, V.TIPO_PECA"
    " FROM TARVO_VEN.V_PRODUTO V WHERE V.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO");

// The product's fiscal changes still awaiting approval (one without a situation
// counts as approved).
const QString kFiscalLog = QStringLiteral(
    "SELECT L.* FROM TARVO_VEN.LOG_PRODUTO_FISCAL L WHERE L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"
    " AND NVL(L.SITUACAO_APROVACAO, 'A') = 'P' ORDER BY L.ID_LOG_PRODUTO_FISCAL");

constexpr double kPol = 25.4;                 // mm per inch
constexpr double kAlturaLinhaMemo = 0.1667;   // inch
// Memo heights are estimated from a character count and not measured with the font, so a change to
// the memos' font size or width calls for a new look at this number.
constexpr int kCaracteresLinhaMemo = 150;
// 197.3 mm. Both reports set the same 6.35 mm margins by hand, so a new margin has to be entered
// there as well.
constexpr double kLargura = 210 - 2 * 6.35;  // the band between the A4 margins

// Returns the query closed. Its parameters are bound and it is opened later, so one object can
// serve product after product while the reports keep pointing to it.
std::unique_ptr<db::Query> Consulta(const QString& nome, const QString& sql) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), nome);
    q->SQL().Assign({sql});
    return q;
}

// Opens the query as its last step, so other parameters, such as CODIGO_EMPRESA, must be bound
// before the call. It suits queries with a SEQUENCIAL_PRODUTO parameter; the two packaging queries
// take the sheet's id and are opened by hand in ConfiguraLayout.
void Reabre(db::Query& q, const db::Value& produto) {
    q.Close();
    q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetValue(produto);
    q.Open();
}

// A sub-report that prints its detail band once: a block of the sheet.
std::unique_ptr<report::Report> Bloco() {
    // With no data set, the row provider decides how many rows there are: it accepts row 0 and
    // refuses row 1. Fields put in such a block therefore need their data set named explicitly.
    auto r = std::make_unique<report::Report>();
    r->SetRowProvider([](int row) { return row == 0; });
    return r;
}

report::Element& Titulo(report::Band& band, Legendas& legendas, const Termo& termo, double top,
                        double width = kLargura) {
    return legendas.Rotulo(band, termo, {0, top, width, 5}).SetBold(true).SetFontSize(9);
}

// The memo's height as the report sizes it; a failure keeps one row.
double AlturaMemo(const QString& texto) {
    // The result is in inches, like kAlturaLinhaMemo, so callers multiply it by kPol to get the
    // millimetres used for boxes.
    try {
        return retornaTamanhoMemo(texto, kCaracteresLinhaMemo, kAlturaLinhaMemo);
    } catch (...) {
        return kAlturaLinhaMemo;
    }
}

}  // namespace

// Counts how many rows of pTamanhoLinha characters the text needs and multiplies that by the row
// height, so the result has the unit of pAlturaLinha. Words moved whole to the next row aren't
// allowed for, as the count goes by characters alone.
double retornaTamanhoMemo(const QString& pTexto, int pTamanhoLinha, double pAlturaLinha) {
    // The length is a divisor below, so zero has to be stopped here.
    if (pTamanhoLinha <= 0) throw std::invalid_argument("retornaTamanhoMemo: line length must be positive");
    qsizetype linhas = 0;
    // Windows line ends are reduced to one character first, or the carriage return would count as
    // text. The division rounds up: at 150 characters a row, a line of 150 gives 299 / 150 = 1
    // row, one of 151 gives 300 / 150 = 2, and an empty one gives 149 / 150 = 0. An empty text
    // thus has height 0.
    for (const QString& linha : QString(pTexto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n'))
        linhas += (linha.size() + pTamanhoLinha - 1) / pTamanhoLinha;
    return double(linhas) * pAlturaLinha;
}

// Judges by the last extension alone, in upper or lower case: "foto.v2.jpg" is a JPEG. A name with
// an unknown extension, or with none, falls through to "MetaFile", for which FormatoQt has no
// reader.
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
    // These texts must match the results of TipoImagem letter for letter; a new picture kind has
    // to be added in both functions.
    if (tipo == u"Bitmap") return "BMP";
    if (tipo == u"GIF") return "GIF";
    if (tipo == u"Icon") return "ICO";
    if (tipo == u"JPEG") return "JPEG";
    if (tipo == u"PNG") return "PNG";
    return nullptr;
}

// A list of photos two to a row, each its description over its picture, read as
// the stored name's extension says; an odd last photo leaves the right empty.
std::unique_ptr<report::Report> ListaFotos(db::Query& fotos, Legendas& legendas, const Termo& titulo) {
    auto r = std::make_unique<report::Report>();
    // The row being printed, shared by the row provider, which sets it, and the band's
    // BeforePrint, which reads it. It lives on the heap because both lambdas run after this
    // function has returned.
    auto linha = std::make_shared<int>(0);
    // Takes one row for two photos. With 3 photos, row 0 (0 < 3) and row 1 (2 < 3) are accepted
    // and row 2 (4 >= 3) ends the list; a closed or empty query prints no row. The count is read
    // again on each call, so the query may be reopened for another product. It is held by
    // reference and must outlive the report.
    r->SetRowProvider([&fotos, linha](int row) {
        if (!fotos.Active() || 2 * row >= fotos.RecordCount()) return false;
        *linha = row;
        return true;
    });
    Titulo(r->Title(), legendas, titulo, 0);
    r->Title().SetHeight(6);
    report::Band& d = r->Detail();
    d.SetHeight(52);
    struct Celula {
        report::Element* descricao;
        report::Element* foto;
    };
    // The lambda below copies this array, which is enough: it holds just pointers, and the
    // elements themselves belong to the band.
    std::array<Celula, 2> celulas{};
    for (int c = 0; c < 2; ++c) {
        const double x = c * kLargura / 2;
        celulas[c].descricao = &d.AddLabel(QString(), {x, 0, kLargura / 2 - 2, 5}).SetFontSize(8);
        celulas[c].foto = &d.AddImage({x, 6, 60, 45}).SetKeepAspect(true).SetName(QStringLiteral("FOTO%1").arg(c + 1));
    }
    // Reads the two records by position and leaves the query's cursor alone. On row 1 of 3 photos
    // the cells ask for records 2 and 3; record 3 doesn't exist, so the right cell is hidden.
    // Visibility is set on every row because the same two cells serve all of them.
    d.BeforePrint = [&fotos, linha, celulas](bool&) {
        for (int c = 0; c < 2; ++c) {
            const int row = 2 * *linha + c;
            const bool tem = row < fotos.RecordCount();
            celulas[c].descricao->SetVisible(tem);
            celulas[c].foto->SetVisible(tem);
            if (!tem) continue;
            auto valor = [&](const char* campo) { return fotos.ValueAt(row, fotos.FieldByName(QString::fromLatin1(campo))); };
            celulas[c].descricao->SetText(valor("DESCRICAO").AsString());
            // Stays a null image when the kind has no reader or the bytes can't be read, and is
            // still handed to the element, so that the photo of the row before isn't printed
            // again.
            QImage imagem;
            if (const char* formato = FormatoQt(TipoImagem(valor("NOME_ARQUIVO").AsString())))
                imagem.loadFromData(valor("ARQUIVO").AsBytes(), formato);
            celulas[c].foto->SetImage(imagem);
        }
    };
    return r;
}

}  // namespace

// The seven blocks of the body, each a sub-report printed once per product, one
// below the other; a hidden block takes no room, and each moves down by as much
// as those above it grew.
struct TF_RFichaTecnica::Blocos {
    explicit Blocos(ui::Translation& traducao) : legendas(traducao) {}

    Legendas legendas;
    // AddSubReport is given these by reference, so they are kept here and have to live for as long
    // as ppRelatorio can print.
    std::unique_ptr<report::Report> produto, idiomas, padroes, qualidade, microbiologico, nutricao, caracteristicas,
        fotosProduto, embPrimaria, fotosPrimaria, materiaisPrimaria, embSecundaria, fotosSecundaria, materiaisSecundaria,
        revisao;
    report::Element* materiais[2]{};  // primary and secondary packaging materials
    // Positions count: DefineRelatorio takes entry 2 as the nutrition block and entry 6 as the
    // revisions.
    std::vector<report::Element*> ordem;  // the body's blocks, top to bottom
    // Label and value of the type description, then of the industrial one. ConfiguraLayout hides
    // the four together in the export layout, where the descriptions by language take their place.
    report::Element* regiaoDescricao[4]{};
    report::Element* elIdiomas = nullptr;
    report::Element *nutricaoBloco = nullptr, *revisaoBloco = nullptr;
    report::Element* logo = nullptr;
    report::Element* usuario = nullptr;
    report::Element* logoFiscal = nullptr;
    report::Element* usuarioFiscal = nullptr;
};

// Blocos keeps a reference to the object behind siLang_F_RFichaTecnica, so that pointer must be
// set before blocos_ is built. Members are initialised in the order the class declares them,
// whatever the order of this list, so the declarations have to keep it too.
TF_RFichaTecnica::TF_RFichaTecnica(QObject* owner)
    : TF_Print_Form5(owner, "TF_RFichaTecnica"),
      siLang_F_RFichaTecnica(new ui::Translation(this, QStringLiteral("siLang_F_RFichaTecnica"),
                                                 U_DataModule_Library::DespachanteIdioma())),
      blocos_(std::make_unique<Blocos>(*siLang_F_RFichaTecnica)) {
    setObjectName(QStringLiteral("F_RFichaTecnica"));
    // The base form's translation holds the caption under the form's key.
    siLang_F_Print_Form5->SetText(QStringLiteral("Caption"),
                                  {QString::fromUtf16(T::Relatorio.pt), QString::fromUtf16(T::Relatorio.es),
                                   QString::fromUtf16(T::Relatorio.en)});
    SetCaption(QStringLiteral("Ficha Técnica"));
    ui::FormBuilder tela(*this, siLang_F_RFichaTecnica);
    tela.Strings(kTextos).Build(kTela);
    for (const TextoTela& t : kTelaTraducoes) {
        const QString chave = QString::fromLatin1(t.chave);
        const QString pt = siLang_F_RFichaTecnica->GetText(chave, ui::LangDispatcher::Portuguese);
        // An English text equal to the Portuguese one is taken to mean that the key has no
        // translation yet. A text that already differs, for instance from a translation file, is
        // kept.
        if (siLang_F_RFichaTecnica->GetText(chave, ui::LangDispatcher::English) == pt)
            siLang_F_RFichaTecnica->SetText(chave, {pt, QString::fromUtf16(t.es), QString::fromUtf16(t.en)});
    }
    // Follows the loop so that the controls show the texts just added.
    siLang_F_RFichaTecnica->Apply();
    // The base's tool bar in the framework's words.
    Telas::Traduz(*this, *siLang_F_Print_Form5);
    // These lookups need the controls that Build has created, under the names given in kTela.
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
    // Allows at most nine digits, which the conversion in edtProdutoExit holds with room to spare.
    // The edit box is passed as parent and so deletes the validator.
    edtProduto->setValidator(new QIntValidator(0, 999999999, edtProduto));
    tela.On(QStringLiteral("btnPesquisaProduto"), [this](QObject* s) { btnPesquisaProdutoClick(s); });
    tela.On(QStringLiteral("edtProduto"), &ui::Control::OnExit, [this](QObject* s) { edtProdutoExit(s); });
    edtProduto->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3) btnPesquisaProduto->Click();
    };
    // These two buttons aren't in kTela, so their handlers are set directly and not through
    // tela.On.
    B_Visualiza->OnClick = [this](QObject* s) { B_VisualizaClick(s); };
    B_Imprime->OnClick = [this](QObject* s) { B_ImprimeClick(s); };
    // The order matters: both reports take the addresses of the queries, so these must exist
    // first, and Traduz writes to labels that both definitions create. The queries are reopened
    // later but not replaced, which keeps those addresses valid.
    CriaConsultas();
    DefineRelatorio();
    DefineRelatorioFiscal();
    Created();
    habilitaPesquisaProduto(true);
}

// Defaulted here and not in the class, because blocos_ can delete a Blocos only where the struct
// is fully defined.
TF_RFichaTecnica::~TF_RFichaTecnica() = default;

void TF_RFichaTecnica::CriaConsultas() {
    // The list the sheet runs through: the product given as parameter plus those entered in
    // CLAUSULA_IN under key 1. It is sorted by CODIGO_PRODUTO because the report groups on that
    // column, and each group becomes one sheet.
    Q_ProdutoPrincipal = Consulta(QStringLiteral("Q_ProdutoPrincipal"),
                                  kColunasProduto +
                                      QStringLiteral(" WHERE (P.SEQUENCIAL_PRODUTO IN (SELECT C.NUMERO FROM TARVO.CLAUSULA_IN C"
                                                     " WHERE C.CHAVE = 1) OR P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)"
                                                     " ORDER BY P.CODIGO_PRODUTO"));
    // The same columns for a single product. The fields in the blocks read this query, which
    // ConfiguraLayout reopens for each group, while Q_ProdutoPrincipal just steps through the
    // products.
    Q_Produto = Consulta(QStringLiteral("Q_Produto"),
                         kColunasProduto + QStringLiteral(" WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"));
    Q_DescricaoIdiomas = Consulta(
        QStringLiteral("Q_DescricaoIdiomas"),
        QStringLiteral("SELECT INITCAP('Descrição ' || I.DESCRICAO) NOME_COLUNA, PP.DESCRICAO_MINISTERIO"
                       " FROM TARVO_VEN.PRODUTO_PCP PP, TARVO_PCP.IDIOMA I WHERE PP.ID_IDIOMA = I.ID_IDIOMA"
                       " AND PP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO ORDER BY I.ID_IDIOMA"));
    // The kind letter is put into the text with arg, as it is one of two constants in this method;
    // the product stays a bound parameter, so the query can be reopened with another one.
    const QString padrao = QStringLiteral(
        "SELECT PP.DESCRICAO, PP.REFERENCIA FROM TARVO_PCP.PADRAO_PRODUTO PP WHERE PP.SEQUENCIAL_PRODUTO ="
        " :SEQUENCIAL_PRODUTO AND PP.TIPO_PADRAO = '%1' ORDER BY PP.ID_PADRAO_PRODUTO");
    Q_PadraoQualidade = Consulta(QStringLiteral("Q_PadraoQualidade"), padrao.arg(QStringLiteral("Q")));
    Q_PadraoMicrobiologico = Consulta(QStringLiteral("Q_PadraoMicrobiologico"), padrao.arg(QStringLiteral("M")));
    Q_InformacaoNutricional = Consulta(QStringLiteral("Q_InformacaoNutricional"), kNutricao);
    // ListaFotos reads these three columns by name, NOME_ARQUIVO for the picture's kind and
    // ARQUIVO for its bytes. The ids give the photos their order, left to right and then down.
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
    // Both queries are keyed by ID_FICHA_TECNICA and not by the product, so they can be opened
    // only after Q_Produto has supplied that id.
    Q_EmbalagemPrimaria = Consulta(QStringLiteral("Q_EmbalagemPrimaria"), materiais.arg(QStringLiteral("P")));
    Q_EmbalagemSecundaria = Consulta(QStringLiteral("Q_EmbalagemSecundaria"), materiais.arg(QStringLiteral("S")));
    Q_Revisao = Consulta(QStringLiteral("Q_Revisao"), kRevisao);
    Q_ProdutoFiscal = Consulta(QStringLiteral("Q_ProdutoFiscal"), kFiscal);
    Q_ProdutoFiscalLog = Consulta(QStringLiteral("Q_ProdutoFiscalLog"), kFiscalLog);
}

namespace {

// The packaging materials of the product's sheet.
std::unique_ptr<report::Report> ListaMateriais(db::Query& materiais, Legendas& legendas) {
    auto r = std::make_unique<report::Report>();
    // Prints one row per material, with the data set bound to the report, so the fields below need
    // none of their own.
    r->SetDataSet(&materiais);
    r->Title().SetHeight(5);
    legendas.Rotulo(r->Title(), T::Codigo, {0, 0, 25, 4.5}).SetBold(true).SetFontSize(8);
    legendas.Rotulo(r->Title(), T::Descricao, {26, 0, 150, 4.5}).SetBold(true).SetFontSize(8);
    r->Detail().SetHeight(4.5);
    r->Detail().AddField(QStringLiteral("CODIGO_MATERIAL"), {0, 0, 25, 4.5}).SetFontSize(8);
    r->Detail().AddField(QStringLiteral("NOME"), {26, 0, 150, 4.5}).SetFontSize(8);
    return r;
}

// Page footer of both reports; returns the user label, set before each print.
report::Element& Rodape(report::Report& r, Legendas& legendas) {
    report::Band& b = r.PageFooter();
    b.SetHeight(6);
    b.AddLine({0, 0, kLargura, 0});
    legendas.Rotulo(b, T::Software, {0, 1, 40, 4}).SetFontSize(7);
    // Left empty and not bound through Legendas, because its text joins a translated word and the
    // user's name; Traduz puts it together.
    report::Element& usuario = b.AddLabel(QString(), {45, 1, 50, 4}).SetFontSize(7);
    legendas.Liga(b.AddSystem(report::SysValue::DateTime, {100, 1, 60, 4}), T::Emissao).SetFontSize(7);
    legendas.Liga(b.AddSystem(report::SysValue::PageNumber, {165, 1, 32, 4}), T::Pagina).SetFontSize(7);
    return usuario;
}

// A label and its value side by side.
void Par(report::Band& b, Legendas& legendas, const Termo& rotulo, const QString& campo, db::DataSet* dados,
         double left, double top, const report::Element* abaixoDe) {
    // Label and value shift by the same element, so they stay on one line however far that element
    // grows. Legendas binds the label, while the value comes from the data set passed in.
    legendas.Rotulo(b, rotulo, {left, top, 45, 4.5}).SetBold(true).SetFontSize(8).ShiftRelativeTo(abaixoDe);
    b.AddField(campo, {left + 46, top, 50, 4.5}, dados).SetFontSize(8).ShiftRelativeTo(abaixoDe);
}

// The memo of a block and its frame sized to the text; the returned top is where
// what follows the frame goes.
double DimensionaMemo(report::Element& memo, report::Element* moldura, const QString& texto, double topo) {
    // All results are in mm. A text of 200 characters takes 2 rows: 0.3334 inch, or 8.47 mm. The
    // frame adds 2.38 mm and is 10.85 mm high, and with topo = 6 the next element starts at 6 +
    // 10.85 + 3.81 = 20.66 mm.
    const double altura = AlturaMemo(texto) * kPol;
    memo.SetTop(topo + 0.5).SetHeight(altura);
    const double alturaMoldura = altura + 0.0937 * kPol;
    if (moldura) moldura->SetTop(topo).SetHeight(alturaMoldura);
    return topo + alturaMoldura + 0.15 * kPol;
}

}  // namespace

// Builds one tree of blocks for the four sheet layouts and runs once, in the constructor. What
// differs between layouts, and between products, is left to the BeforePrint handlers set here and
// to ConfiguraLayout.
void TF_RFichaTecnica::DefineRelatorio() {
    Blocos& bl = *blocos_;
    Legendas& lg = bl.legendas;
    report::Report& r = ppRelatorio;
    r.SetCaption(lg.Texto(T::Relatorio));
    r.SetMargins(6.35, 6.35, 6.35, 6.35);
    r.SetDataSet(Q_ProdutoPrincipal.get());
    // A product that the query doesn't find gives no pages at all, not an empty form.
    r.SetPrintIfEmpty(false);
    db::DataSet* produto = Q_Produto.get();

    report::Group& g = r.AddGroup(QStringLiteral("CODIGO_PRODUTO"));
    // Every product's sheet starts on a page of its own and counts its pages from 1, even when one
    // run covers several products.
    g.SetNewPage(true).SetResetPageNumber(true);
    report::Band& cab = g.Header();
    cab.SetHeight(24);
    bl.logo = &cab.AddImage({0, 0, 40, 20}).SetKeepAspect(true).SetName(QStringLiteral("imgLogo"));
    lg.Rotulo(cab, T::TituloFicha, {45, 2, 95, 6}).SetBold(true).SetFontSize(12).SetAlignment(report::Align::Center);
    lg.Rotulo(cab, T::InNatura, {45, 9, 95, 6}).SetBold(true).SetFontSize(12).SetAlignment(report::Align::Center);
    const QStringList campos = {QStringLiteral("DATA_EMISSAO"), QStringLiteral("DATA_REVISAO"), QStringLiteral("NUMERO_REVISAO")};
    for (int i = 0; i < 3; ++i) {
        lg.Rotulo(cab, T::Cabecalho[i], {142, 1.0 + 5 * i, 32, 4.5}).SetBold(true).SetFontSize(7);
        cab.AddField(campos[i], {175, 1.0 + 5 * i, 22, 4.5}, produto).SetFontSize(7);
    }
    // The fourth line of the box, placed by hand: the loop above puts its three lines at 1, 6 and
    // 11 mm. It has no field, as the report itself supplies the page count.
    lg.Rotulo(cab, T::Paginas, {142, 16, 32, 4.5}).SetBold(true).SetFontSize(7);
    cab.AddSystem(report::SysValue::PageOfPages, {175, 16, 22, 4.5}).SetFontSize(7);
    // The header is the first band printed for a product, so the queries are reopened and the
    // blocks shown or hidden before the body asks for them. tipoRelatorio is read when the band
    // prints and so must be set before the run starts.
    cab.BeforePrint = [this](bool&) { ConfiguraLayout(tipoRelatorio); };

    // 1. The product.
    bl.produto = Bloco();
    {
        report::Band& b = bl.produto->Detail();
        b.SetHeight(44);
        bl.regiaoDescricao[0] = &lg.Rotulo(b, T::DescricaoTipo, {0, 0, 40, 5}).SetBold(true).SetFontSize(8);
        bl.regiaoDescricao[1] = &b.AddField(QStringLiteral("DESCRICAO_MINISTERIO"), {41, 0, 156, 5}, produto).SetFontSize(8);
        bl.regiaoDescricao[2] = &lg.Rotulo(b, T::DescricaoIndustrial, {0, 6, 40, 5}).SetBold(true).SetFontSize(8);
        bl.regiaoDescricao[3] = &b.AddField(QStringLiteral("DESCRICAO"), {41, 6, 156, 5}, produto).SetFontSize(8);
        bl.idiomas = std::make_unique<report::Report>();
        bl.idiomas->SetDataSet(Q_DescricaoIdiomas.get());
        bl.idiomas->Detail().SetHeight(5);
        bl.idiomas->Detail().AddField(QStringLiteral("NOME_COLUNA"), {0, 0, 40, 5}).SetBold(true).SetFontSize(8);
        bl.idiomas->Detail().AddMemo(QStringLiteral("DESCRICAO_MINISTERIO"), {41, 0, 150, 5}).SetStretch(true).SetFontSize(8);
        // Shares its place with the two description lines above, and ConfiguraLayout shows one or
        // the other. Its 12 mm cover those lines, which end at 11 mm; the pairs below start at 13
        // mm and move down with it when the list of languages grows.
        bl.elIdiomas = &b.AddSubReport(*bl.idiomas, {0, 0, kLargura, 12});
        for (int i = 0; i < 6; ++i) {
            Par(b, lg, kProdutoEsquerda[i].first, QString::fromLatin1(kProdutoEsquerda[i].second), produto, 0,
                13 + 5.0 * i, bl.elIdiomas);
            Par(b, lg, kProdutoDireita[i].first, QString::fromLatin1(kProdutoDireita[i].second), produto, 100,
                13 + 5.0 * i, bl.elIdiomas);
        }
    }

    // 2. Standards, side by side.
    auto padrao = [&lg](db::Query& q, const Termo& titulo) {
        auto p = std::make_unique<report::Report>();
        p->SetDataSet(&q);
        Titulo(p->Title(), lg, titulo, 0, 96);
        p->Title().SetHeight(6);
        p->Detail().SetHeight(4.5);
        p->Detail().AddMemo(QStringLiteral("DESCRICAO"), {0, 0, 48, 4.5}).SetStretch(true).SetFontSize(7);
        p->Detail().AddMemo(QStringLiteral("REFERENCIA"), {49, 0, 47, 4.5}).SetStretch(true).SetFontSize(7);
        return p;
    };
    bl.qualidade = padrao(*Q_PadraoQualidade, T::Qualidade);
    bl.microbiologico = padrao(*Q_PadraoMicrobiologico, T::Microbiologico);
    // One band holds both lists, so they start at the same height, each with its own number of
    // rows. Their 97 mm widths leave a gap of 3 mm between them.
    bl.padroes = Bloco();
    bl.padroes->Detail().SetHeight(2);
    bl.padroes->Detail().AddSubReport(*bl.qualidade, {0, 0, 97, 0});
    bl.padroes->Detail().AddSubReport(*bl.microbiologico, {100, 0, 97, 0});

    // 3. Nutrition table, its rows folded into two columns.
    bl.nutricao = std::make_unique<report::Report>();
    {
        report::Report& n = *bl.nutricao;
        n.SetDataSet(Q_InformacaoNutricional.get());
        Titulo(n.Title(), lg, T::Nutricional, 0);
        n.Title().SetHeight(11);
        for (int c = 0; c < 2; ++c) {
            const double x = c * 100.0;
            lg.Rotulo(n.Title(), T::Porcao[c], {x + 40, 6, 35, 4.5}).SetBold(true).SetFontSize(7);
            lg.Rotulo(n.Title(), T::ValorDiario[c], {x + 76, 6, 20, 4.5}).SetBold(true).SetFontSize(7);
        }
        n.Detail().SetHeight(4.5);
        // Counts from 1 to match the column aliases of kNutricao, while x still starts at 0: c = 2
        // puts DESCRICAO_2 at 100 mm. The offsets 0, 40 and 76 are those of the headings above.
        for (int c = 1; c <= 2; ++c) {
            const double x = (c - 1) * 100.0;
            n.Detail().AddField(QStringLiteral("DESCRICAO_%1").arg(c), {x, 0, 39, 4.5}).SetFontSize(7);
            n.Detail().AddField(QStringLiteral("QUANTIDADE_%1").arg(c), {x + 40, 0, 35, 4.5}).SetFontSize(7);
            n.Detail().AddField(QStringLiteral("PERCENTUAL_DIARIO_%1").arg(c), {x + 76, 0, 20, 4.5}).SetFontSize(7);
        }
        n.Summary().SetHeight(10);
        lg.Rotulo(n.Summary(), T::NotaValores, {0, 0, kLargura, 5}).SetStretch(true).SetFontSize(6);
        // Shifts with the first element of this band, which is the note just added and may stretch
        // over more lines. Another element put in before the note would take over that role.
        lg.Rotulo(n.Summary(), T::NaoEstabelecidos, {0, 5, kLargura, 4}).SetFontSize(6).ShiftRelativeTo(
            n.Summary().Elements().front().get());
    }

    // 4.-6. A text in a frame followed by a photo list (and, for packaging, the materials).
    struct Secao {
        // A reference to a member of Blocos that is still empty at this point; the loop below
        // fills it.
        std::unique_ptr<report::Report>& bloco;
        std::unique_ptr<report::Report>& fotos;
        db::Query& imagens;
        std::unique_ptr<report::Report>* listaMateriais;
        db::Query* materiais;
        report::Element** elMateriais;
        const Termo& titulo;
        const Termo& tituloFotos;
        const char* campo;
        bool escondeMoldura;   // an empty text hides the frame too
        bool escondeFotos;     // an empty text hides the photos
    };
    // The two packaging rows bring a materials list, while the characteristics pass null and get
    // none. When the text is empty, the primary packaging keeps its frame and drops its photos;
    // the other two rows do the reverse.
    const Secao secoes[] = {
        {bl.caracteristicas, bl.fotosProduto, *Q_ImagensProduto, nullptr, nullptr, nullptr, T::Caracteristicas, T::FotosProduto,
         "CARACTERISTICA_PRODUTO", true, false},
        {bl.embPrimaria, bl.fotosPrimaria, *Q_ImagensEmbalagemPrimaria, &bl.materiaisPrimaria, Q_EmbalagemPrimaria.get(),
         &bl.materiais[0], T::EmbPrimaria, T::FotosPrimaria,
         "DESCRITIVO_EMBALAGEM_PRIMARIA", false, true},
        {bl.embSecundaria, bl.fotosSecundaria, *Q_ImagensEmbalagemSecundaria, &bl.materiaisSecundaria,
         Q_EmbalagemSecundaria.get(), &bl.materiais[1], T::EmbSecundaria, T::FotoSecundaria,
         "DESCRITIVO_EMB_SECUNDARIA", true, false},
    };
    for (const Secao& s : secoes) {
        s.bloco = Bloco();
        s.fotos = ListaFotos(s.imagens, lg, s.tituloFotos);
        report::Band& b = s.bloco->Detail();
        Titulo(b, lg, s.titulo, 0);
        constexpr double topo = 6;
        // Starts with room for a single memo line: (0.1667 + 0.0937) * 25.4, about 6.6 mm.
        // DimensionaMemo resizes it whenever there is text.
        report::Element& moldura = b.AddRectangle({0, topo, kLargura, (kAlturaLinhaMemo + 0.0937) * kPol});
        const QString campo = QString::fromLatin1(s.campo);
        report::Element& memo = b.AddMemo(campo, {1, topo + 0.5, kLargura - 2, kAlturaLinhaMemo * kPol}, produto)
                                    .SetWordWrap(true)
                                    .SetFontSize(7)
                                    .SetName(campo);
        report::Element* lista = nullptr;
        if (s.materiais) {
            *s.listaMateriais = ListaMateriais(*s.materiais, lg);
            // The element is also stored in Blocos, because ConfiguraLayout shows the materials
            // just in the layouts F and P.
            lista = *s.elMateriais = &b.AddSubReport(**s.listaMateriais, {0, topo, kLargura, 0});
        }
        report::Element& fotos = b.AddSubReport(*s.fotos, {0, topo, kLargura, 0});
        // Copied out of s because the handler below runs while printing, when the secoes array no
        // longer exists. The elements it takes by reference belong to the band and are still
        // there.
        const bool escondeMoldura = s.escondeMoldura, escondeFotos = s.escondeFotos;
        db::DataSet* materiais = s.materiais;
        // Lays the block out again for each product. It needs Q_Produto open on that product and
        // the materials' visibility already set, both of which ConfiguraLayout does from the group
        // header.
        b.BeforePrint = [&b, &moldura, &memo, &fotos, lista, materiais, produto, campo, escondeMoldura,
                         escondeFotos](bool&) {
            const QString texto = produto->FieldByName(campo).AsString();
            const bool vazio = texto.trimmed().isEmpty();
            memo.SetVisible(!vazio);
            moldura.SetVisible(!(vazio && escondeMoldura));
            fotos.SetVisible(!(vazio && escondeFotos));
            // The first height at which something may follow: 6 mm, right below the heading, for
            // an empty text, otherwise the value DimensionaMemo returns below the frame.
            const double abaixo = vazio ? topo : DimensionaMemo(memo, &moldura, texto, topo);
            // The photos follow the materials when they print any, else take their place.
            const bool comMateriais = lista && lista->Visible();
            if (comMateriais) lista->SetTop(abaixo);
            // The materials query is asked only when its list is visible, since the layouts
            // without the list leave that query closed.
            const bool aposMateriais = comMateriais && !materiais->IsEmpty();
            // With abaixo at 20.66 mm and materials to print, the list starts there and the photos
            // at 22.66, moving down as the list grows. Without materials the photos take 20.66
            // themselves, and the null drops a tie that the product before may have left.
            fotos.SetTop(aposMateriais ? abaixo + 2 : abaixo).ShiftRelativeTo(aposMateriais ? lista : nullptr);
            // The sub-reports aren't counted, as they have no height until they print. With an
            // empty text abaixo is just 6 mm, so a frame that is still shown sets the height by
            // its lower edge.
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
        lg.Rotulo(v.Title(), T::Revisao, {1, 1, 20, 4.5}).SetBold(true).SetFontSize(8);
        lg.Rotulo(v.Title(), T::DescricaoRevisao, {26, 1, 150, 4.5}).SetBold(true).SetFontSize(8);
        report::Band& d = v.Detail();
        d.AddField(QStringLiteral("NUMERO_REVISAO"), {1, 0.5, 20, 4.5}).SetFontSize(8);
        report::Element& memo = d.AddMemo(QStringLiteral("DESCRITIVO"), {26, 0.5, kLargura - 27, 4.5}).SetWordWrap(true).SetFontSize(8);
        // Three upright lines and the base line draw the row's grid, at 0, 25 and 197.3 mm. Their
        // length follows the text, so the handler below has to set it on each row.
        report::Element* linhas[] = {&d.AddLine({0, 0, 0, 5}), &d.AddLine({25, 0, 0, 5}), &d.AddLine({kLargura, 0, 0, 5})};
        report::Element& base = d.AddLine({0, 5, kLargura, 0});
        db::DataSet* revisoes = Q_Revisao.get();
        d.BeforePrint = [&d, &memo, linhas, &base, revisoes](bool&) {
            const double altura = AlturaMemo(revisoes->FieldByName(QStringLiteral("DESCRITIVO")).AsString()) * kPol;
            memo.SetHeight(altura);
            for (report::Element* l : linhas) l->SetHeight(altura + 0.06 * kPol);
            // For a one-line text the memo is 4.23 mm high, so the base line falls at 0.5 + 4.23 +
            // 1.27 = 6.0 mm and the band ends at 6.5 mm. The uprights, 5.76 mm long, stop just
            // short of the base line.
            base.SetTop(memo.GetBox().top + altura + 0.05 * kPol - base.GetBox().height);
            d.SetHeight(base.GetBox().top + 0.5);
        };
    }

    // The body follows the group's header on its first page and breaks between
    // the blocks' lines onto the next pages.
    report::Band& corpo = r.Detail().SetSplitsAcrossPages(true);
    for (report::Report* bloco : {bl.produto.get(), bl.padroes.get(), bl.nutricao.get(), bl.caracteristicas.get(),
                                  bl.embPrimaria.get(), bl.embSecundaria.get(), bl.revisao.get()})
        bl.ordem.push_back(&corpo.AddSubReport(*bloco, {0, 0, kLargura, 0}));
    // The numbers 2 and 6 follow from the list above, so a block added or moved there must be
    // matched here; otherwise ConfiguraLayout would hide the wrong one.
    bl.nutricaoBloco = bl.ordem[2];
    bl.revisaoBloco = bl.ordem[6];
    // Each visible block starts a little below the one above and moves down by
    // as much as every visible block above it grew; the band keeps those gaps, as
    // it grows only by how far its blocks moved and grew.
    corpo.BeforePrint = [&bl, &corpo](bool&) {
        const report::Element* acima = nullptr;
        double topo = 0;
        for (report::Element* e : bl.ordem) {
            // A hidden block is passed over, and acima stays on the last visible one, so the next
            // block moves with that. In the export layout, without nutrition and revisions, the
            // five blocks left get the tops 0, 2, 4, 6 and 8 and the band starts out 10 mm high.
            if (!e->Visible()) continue;
            e->SetTop(topo).ShiftRelativeTo(acima);
            acima = e;
            topo += 2;
        }
        corpo.SetHeight(topo);
    };

    report::Band& rodapeGrupo = g.Footer();
    rodapeGrupo.SetHeight(6);
    lg.Rotulo(rodapeGrupo, T::Elaboracao, {0, 1, 25, 4.5}).SetBold(true).SetFontSize(8);
    // Q_Produto still stands on this group's product here, as it isn't reopened before the next
    // group's header.
    rodapeGrupo.AddField(QStringLiteral("NOME_USUARIO_PD"), {26, 1, 70, 4.5}, produto).SetFontSize(8);
    lg.Rotulo(rodapeGrupo, T::Aprovado, {100, 1, 25, 4.5}).SetBold(true).SetFontSize(8);
    rodapeGrupo.AddField(QStringLiteral("NOME_USUARIO_APROVA"), {126, 1, 70, 4.5}, produto).SetFontSize(8);

    bl.usuario = &Rodape(r, lg);
    // Sets the logo and texts before the bands print, as the first group header already shows
    // them.
    r.BeforePrint = [this] {
        CarregaLogotipo(blocos_->logo);
        Traduz();
    };
}

void TF_RFichaTecnica::DefineRelatorioFiscal() {
    Legendas& lg = blocos_->legendas;
    report::Report& r = ppReportFiscal;
    r.SetCaption(lg.Texto(T::Fiscal));
    r.SetMargins(6.35, 6.35, 6.35, 6.35);
    r.SetDataSet(Q_ProdutoFiscal.get());
    r.SetPrintIfEmpty(false);
    report::Band& t = r.Title();
    t.SetHeight(22);
    blocos_->logoFiscal = &t.AddImage({0, 0, 40, 20}).SetKeepAspect(true).SetName(QStringLiteral("imgLogoFiscal"));
    lg.Rotulo(t, T::TituloFiscal, {45, 6, 110, 8}).SetBold(true).SetFontSize(14).SetAlignment(report::Align::Center);
    report::Band& d = r.Detail();
    db::DataSet* fiscal = Q_ProdutoFiscal.get();
    // Draws one framed box at the given place. Both the Marca and the Opcao rows use it, so a flag
    // and a freight option are ticked by the same comparison.
    auto marca = [&d, fiscal](const LinhaFiscal& l, double left, double top) {
        const QString campo = QString::fromLatin1(l.campo), valor = QString::fromLatin1(l.valor);
        // The function is called when the row prints, not while the report is being built, so it
        // carries its own copies of the field name and the value. An empty result still leaves the
        // frame, which shows as an unticked box.
        d.AddText([fiscal, campo, valor] { return fiscal->FieldByName(campo).AsString() == valor ? QStringLiteral("X") : QString(); },
                  {left, top + 0.5, 3.5, 3.5})
            .SetFrame(true)
            .SetAlignment(report::Align::Center)
            .SetFontSize(7);
    };
    // The top of the next free line, in mm; it ends as the height of the whole table.
    double topo = 0;
    int opcao = 0;
    for (const LinhaFiscal& l : kFiscalLinhas) {
        // Options go on the line already finished above them, hence topo - 5. The first stands at
        // 56 mm, where values start, and the next ones at 86 and 116; topo doesn't change.
        if (l.tipo == LinhaFiscal::Opcao) {
            const double left = 56 + 30.0 * opcao++;
            marca(l, left, topo - 5);
            lg.Rotulo(d, l.termo, {left + 5, topo - 5, 24, 4.5}).SetFontSize(8);
            continue;
        }
        // Any other row ends a run of options, so a later run would begin at 56 mm again.
        opcao = 0;
        if (l.tipo == LinhaFiscal::Titulo) {
            Titulo(d, lg, l.termo, topo + 1);
            topo += 6;
            continue;
        }
        if (l.tipo == LinhaFiscal::Marca) {
            marca(l, 0, topo);
            lg.Rotulo(d, l.termo, {5, topo, 90, 4.5}).SetFontSize(8);
        } else {
            lg.Rotulo(d, l.termo, {0, topo, 55, 4.5}).SetBold(true).SetFontSize(8);
            if (l.campo) {
                report::Element& valor = d.AddField(QString::fromLatin1(l.campo), {56, topo, kLargura - 56, 4.5}).SetFontSize(8);
                if (l.formato) valor.SetDisplayFormat(QString::fromUtf16(l.formato));
            }
        }
        topo += 5;
    }

    // The changes awaiting approval, each its text, user and date.
    ppSubReportAlteracoes = std::make_unique<report::Report>();
    report::Report& a = *ppSubReportAlteracoes;
    a.SetDataSet(Q_ProdutoFiscalLog.get());
    Titulo(a.Title(), lg, T::Alteracoes, 1);
    // Left edges in mm. With the widths below, the columns leave gaps of 2 mm and the last one
    // ends at the band's right edge.
    const double colunas[] = {0, 130, 165};
    const double larguras[] = {128, 33, kLargura - 165};
    for (int c = 0; c < 3; ++c)
        lg.Rotulo(a.Title(), T::ColunasAlteracoes[c], {colunas[c], 7, larguras[c], 4.5}).SetBold(true).SetFontSize(8);
    a.Title().SetHeight(12);
    report::Band& linha = a.Detail();
    linha.SetHeight(5);
    report::Element& memo = linha.AddMemo(QStringLiteral("DESCRITIVO"), {0, 0, larguras[0], 4.5}).SetWordWrap(true).SetFontSize(8);
    linha.AddField(QStringLiteral("USUARIO_ALTERACAO"), {colunas[1], 0, larguras[1], 4.5}).SetFontSize(8);
    linha.AddField(QStringLiteral("DATA_ALTERACAO"), {colunas[2], 0, larguras[2], 4.5})
        .SetDisplayFormat(QStringLiteral("dd/mm/yyyy"))
        .SetFontSize(8);
    db::DataSet* log = Q_ProdutoFiscalLog.get();
    linha.BeforePrint = [&linha, &memo, log](bool&) {
        const double altura = AlturaMemo(log->FieldByName(QStringLiteral("DESCRITIVO")).AsString()) * kPol;
        memo.SetHeight(altura);
        // One line of text needs 4.23 + 0.5 = 4.73 mm and keeps the 5 mm minimum, which the user
        // and date fields beside it also need; two lines give 8.97 mm.
        linha.SetHeight(std::max(5.0, altura + 0.5));
    };
    // Starts 2 mm below the last line of the table, at the band's bottom edge, and takes its room
    // from there as it prints.
    d.AddSubReport(a, {0, topo + 2, kLargura, 0});
    d.SetHeight(topo + 2);
    // Opens the changes right before the sub-report needs them. The product comes from
    // vSequencialProduto, the same value that opened Q_ProdutoFiscal, so it mustn't change during
    // a run.
    d.BeforePrint = [this](bool&) { Reabre(*Q_ProdutoFiscalLog, vSequencialProduto); };

    blocos_->usuarioFiscal = &Rodape(r, lg);
    r.BeforePrint = [this] {
        CarregaLogotipo(blocos_->logoFiscal);
        Traduz();
    };
}

// The layouts' texts, the reports' captions and the footers' user in the active language.
void TF_RFichaTecnica::Traduz() {
    // Needs both reports to be defined, even if just one will print: the labels share one
    // Legendas, and the loop at the end writes to both footers.
    Legendas& lg = blocos_->legendas;
    lg.Aplica();
    ppRelatorio.SetCaption(lg.Texto(T::Relatorio));
    ppReportFiscal.SetCaption(lg.Texto(T::Fiscal));
    for (report::Element* usuario : {blocos_->usuario, blocos_->usuarioFiscal})
        usuario->SetText(lg.Texto(T::Usuario) + U_TARVO::UsuarioAtual());
}

// The logo is read once per form; a failure leaves it empty.
void TF_RFichaTecnica::CarregaLogotipo(report::Element* logo) {
    if (!logo->Visible()) return;
    // Two levels of optional: the outer one is empty until the first try, the inner one is empty
    // if that try failed.
    if (!logotipo_) {
        try {
            logotipo_ = U_TARVO::LogotipoEmpresa();
        } catch (const std::exception&) {
            // Records the failed try, so that later prints go on with an empty logo and don't read
            // it again.
            logotipo_ = std::optional<QImage>();
        }
    }
    logo->SetImage(logotipo_->value_or(QImage()));
}

// Called from the group header with the letter of the current layout. C prints the descriptions
// and the nutrition table; E swaps them for the descriptions by language; F is C plus the
// packaging materials; P is F plus the revisions.
void TF_RFichaTecnica::ConfiguraLayout(const QString& layout) {
    Blocos& bl = *blocos_;
    // All the queries of the blocks are closed first, so one that this layout doesn't open can't
    // print rows left over from the product or the layout before.
    for (db::Query* q : {Q_Produto.get(), Q_DescricaoIdiomas.get(), Q_PadraoQualidade.get(), Q_PadraoMicrobiologico.get(),
                         Q_InformacaoNutricional.get(), Q_ImagensProduto.get(), Q_ImagensEmbalagemPrimaria.get(),
                         Q_ImagensEmbalagemSecundaria.get(), Q_EmbalagemPrimaria.get(), Q_EmbalagemSecundaria.get(),
                         Q_Revisao.get()})
        q->Close();
    // Taken from the current row of the group list and not from vSequencialProduto, since one run
    // may go through several products.
    const db::Value produto = Q_ProdutoPrincipal->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value();
    // Must come before Reabre, which opens the query. The company decides which GTIN-13 and
    // GTIN-14 codes the product's columns find.
    Q_Produto->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(U_TARVO::EmpresaAtual());
    Reabre(*Q_Produto, produto);
    // With any other letter just the product itself is open, and the blocks keep the visibility
    // they had.
    if (layout != u"C" && layout != u"E" && layout != u"F" && layout != u"P") return;

    const bool exportacao = layout == u"E";
    // Set both ways on each call, because the elements keep their state from the layout printed
    // before.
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
            // Relies on Q_Produto having been reopened above. The queries were closed at the
            // start, so binding the id and opening them is enough; a product without a sheet id
            // finds no materials.
            q->ParamByName(QStringLiteral("ID_FICHA_TECNICA")).SetValue(Q_Produto->FieldByName(QStringLiteral("ID_FICHA_TECNICA")).Value());
            q->Open();
        }
    if (layout == u"P") Reabre(*Q_Revisao, produto);
}

// Passing true also clears the product, while false just hides the panel and leaves a product set
// through setSequencialProduto in place.
void TF_RFichaTecnica::habilitaPesquisaProduto(bool ativar) {
    pnProduto->SetVisible(ativar);
    if (!ativar) return;
    edtProduto->SetText(QStringLiteral("0"));
    vSequencialProduto = 0;
    lblNomeProduto->SetCaption(QString());
}

// Takes the product's internal sequence number, not the code a user types, and looks nothing up.
void TF_RFichaTecnica::setSequencialProduto(const db::Value& pSequencialProduto) {
    vSequencialProduto = pSequencialProduto;
}

void TF_RFichaTecnica::edtProdutoExit(QObject*) {
    // An empty box converts to 0, which is treated below as no product chosen.
    const qlonglong codigo = edtProduto->Text().toLongLong();
    // Cleared before the lookup, so a code that isn't found leaves no product behind and Executa
    // will refuse to print.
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
        // Ends the handler by an exception, with the product still at 0 and the name label empty.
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
        // The search form is freed on both paths: here when Open throws, before the exception goes
        // on, and below after a normal return.
        pesquisa->Free();
        throw;
    }
    pesquisa->Free();
    // Nothing was chosen, so the current product and its name stay as they are.
    if (escolhido.IsNull() || escolhido.AsString().isEmpty()) return;
    edtProduto->SetText(escolhido.AsString());
    // Called directly because setting the text in code isn't leaving the box; the lookup turns the
    // chosen code into the sequence number and shows the name.
    edtProdutoExit(sender);
}

void TF_RFichaTecnica::AbreProdutoPrincipal() {
    Q_ProdutoPrincipal->Close();
    // Bound before Reabre opens the query. Closing it once more there has no effect.
    Q_ProdutoPrincipal->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(U_TARVO::EmpresaAtual());
    Reabre(*Q_ProdutoPrincipal, vSequencialProduto);
}

// This query has no company parameter, so Reabre alone is enough.
void TF_RFichaTecnica::AbreProdutoFiscal() { Reabre(*Q_ProdutoFiscal, vSequencialProduto); }

void TF_RFichaTecnica::B_VisualizaClick(QObject* sender) { Executa(sender, true); }
void TF_RFichaTecnica::B_ImprimeClick(QObject* sender) { Executa(sender, false); }

// Every ticked layout in the panel's order, each its own report.
void TF_RFichaTecnica::Executa(QObject* sender, bool visualiza) {
    // 0 is the mark for no product, set by habilitaPesquisaProduto and edtProdutoExit; null is
    // refused the same way. Both checks come before any query is opened.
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
        // Must be set before the report runs, because the group header reads it while printing.
        // With two boxes ticked, the first report has to be finished before the letter changes.
        tipoRelatorio = letra;
        const bool fiscal = letra == u"I";
        // Reopened for every ticked box, as the four sheet layouts share one query and the run
        // before has already gone through its rows.
        fiscal ? AbreProdutoFiscal() : AbreProdutoPrincipal();
        report::Report& relatorio = fiscal ? ppReportFiscal : ppRelatorio;
        Traduz();
        if (visualiza) {
            relatorio.SetAllowPrintToFile(true);
            // The device is set on every run because the two report objects are reused, and a run
            // before may have left them on the printer or on a PDF file.
            relatorio.SetDevice(report::Device::Screen);
            Preview(sender, relatorio);
        } else {
            relatorio.SetDevice(report::Device::Printer);
            relatorio.Print();
        }
    }
}

QString TF_RFichaTecnica::gerarPDF(const db::Value& pSequencialProduto, TLayoutType layout) {
    // Indexed by the value of the layout argument, so the letters must stand in the order in which
    // TLayoutType lists its layouts.
    static const QString kLetras[] = {QStringLiteral("C"), QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("P"),
                                      QStringLiteral("I")};
    // Replaces the product chosen on the form, and the new one stays after the call. The fiscal
    // report's list of changes reads it again while printing.
    setSequencialProduto(pSequencialProduto);
    tipoRelatorio = kLetras[int(layout)];
    const bool fiscal = layout == TLayoutType::ltFiscal;
    fiscal ? AbreProdutoFiscal() : AbreProdutoPrincipal();
    report::Report& relatorio = fiscal ? ppReportFiscal : ppRelatorio;
    Traduz();
    // The name holds just the product: number 57 gives "Produto57.pdf" in the working folder.
    // Another call for that product returns the same path, whatever the layout, so a caller that
    // needs both files has to take the first one away before.
    const QString arquivo = pasta_.Arquivo(QStringLiteral("Produto") + pSequencialProduto.AsString() + QStringLiteral(".pdf"));
    relatorio.SetAllowPrintToFile(true);
    // No dialog may open here, as the caller expects the file and not a question to the user.
    relatorio.SetShowPrintDialog(false);
    relatorio.SetDevice(report::Device::Pdf);
    relatorio.SetOutputFile(arquivo);
    relatorio.Print();
    return arquivo;
}

}  // namespace U_RFichaTecnica
