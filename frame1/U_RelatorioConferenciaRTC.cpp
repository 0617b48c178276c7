/*
 * Lays out the conference report in one constructor; it opens no data set and prints nothing. The
 * column table is the one source of the table's geometry: headings, detail fields, full-width
 * rules and sums take their positions from it through Caixa and Largura, so a changed width or
 * order of entries moves them together. Somas builds the same kind of footer for the client group,
 * the order group and the grand total. The header elements that the screen fills later are kept as
 * pointers in the struct, and the two labels among them start empty.
 */
#include "frame1/U_RelatorioConferenciaRTC.h"

#include "platform/db/DataSet.h"

namespace U_RelatorioConferenciaRTC {
namespace {

// Used for the sums. The column table repeats the same text as literals, since its format member
// is a const char*, so both must change together for a total to look like the figures above it.
const QString kValor = QStringLiteral("#,0.00;-#,0.00");

// The detail columns, left to right: heading, field, width (mm), format.
struct TColuna {
    // Holds accented UTF-8 text, which is why the constructor decodes it with fromUtf8; the field
    // names are plain ASCII and go through QLatin1String.
    const char* titulo;
    const char* campo;
    double largura;
    // Empty for a column without a display format of its own, but not null: the constructor reads
    // its first character.
    const char* formato;
    report::Align alinhamento;
};
constexpr report::Align E = report::Align::Left;
constexpr report::Align D = report::Align::Right;
// The widths add up to 283 mm, which has to stay within the 297 mm of landscape A4 less the side
// margins.
const TColuna kColunas[] = {
    {"Contrato", "NUMERO_CONTRATO", 22, "", E},      {"Data", "DATA_CONTRATO", 15, "dd/mm/yyyy", E},
    {"Moeda", "CODIGO_MOEDA", 10, "", E},            {"Frete", "CODIGO_INCOTERMS", 9, "", E},
    {"País", "NOME_PAIS", 22, "", E},                {"Embarque", "DATA_FATURAMENTO", 15, "dd/mm/yyyy", E},
    {"Esp.", "ESPECIE_NFE", 8, "", E},               {"Série", "SERIE", 8, "", E},
    {"Documento", "NUMERO_NOTA_FISCAL", 17, "", E},  {"NCM", "CODIGO_NCM", 15, "", E},
    {"Produto", "CODIGO_PRODUTO", 13, "", E},        {"Descrição", "DESCRICAO_PRODUTO", 60, "", E},
    {"Unid", "CODIGO_UNIDADE_MEDIDA", 9, "", E},     {"Quantidade", "QUANTIDADE", 20, "#,0.00;-#,0.00", D},
    {"Valor Un.", "VALOR_UNITARIO", 18, "#,0.00;-#,0.00", D}, {"Valor Total", "VALOR_TOTAL", 22, "#,0.00;-#,0.00", D},
};
constexpr double kLinha = 4.5;

// The left edge of a column and its width.
report::Box Caixa(const char* campo, double topo = 0) {
    double esquerda = 0;
    for (const TColuna& c : kColunas) {
        // The thirteen columns before QUANTIDADE add up to 223, so its box is {223, topo, 20,
        // 4.5}.
        if (QLatin1String(c.campo) == QLatin1String(campo)) return {esquerda, topo, c.largura, kLinha};
        esquerda += c.largura;
    }
    // A name that is not in the table gets a default box and no error, so a misspelt one shows
    // only in the layout.
    return {};
}

double Largura() {
    double largura = 0;
    for (const TColuna& c : kColunas) largura += c.largura;
    return largura;
}

// The sums of quantity and total under their columns, after a caption; a
// group footer's start from zero with each group.
void Somas(report::Band& banda, const QString& legenda) {
    banda.SetHeight(kLinha + 2);
    const double inicio = Caixa("QUANTIDADE").left;
    // With the present widths the line starts at 223 and is 283 - 223 = 60 mm long, ending with
    // the last column.
    banda.AddLine({inicio, 0.5, Largura() - inicio, 0});
    banda.AddLabel(legenda, {Caixa("DESCRICAO_PRODUTO").left, 1, 60, kLinha}).SetBold(true);
    // The unit price is left out, as a sum of prices has no meaning. Top 1 sets the sums level
    // with the caption, below the line at 0.5.
    for (const char* campo : {"QUANTIDADE", "VALOR_TOTAL"})
        banda.AddSum(QLatin1String(campo), Caixa(campo, 1)).SetDisplayFormat(kValor).SetAlignment(report::Align::Right).SetBold(true);
}

}  // namespace

TRelatorioConferencia::TRelatorioConferencia(db::DataSet& Q_Relatorio) {
    report::Report& r = RB_Relatorio;
    r.SetPaper(QPageSize::A4);
    r.SetLandscape(true);
    r.SetMargins(6.35, 6.35, 6.35, 12.192);
    // Only the address is handed over, so the data set must outlive the report's use of it.
    r.SetDataSet(&Q_Relatorio);
    // A period's hundreds of pages: the page count is known at once, the field
    // texts of a page are written when it is shown (the preview keeps the rows
    // open while it is).
    r.SetDeferFieldTexts(true);
    r.SetCaption(QStringLiteral("Relatório Conferência Registro de Transação com Commodities"));

    report::Band& cabecalho = r.PageHeader().SetHeight(30);
    ppImage1 = &cabecalho.AddImage({0, 0, 40, 16}).SetName(QStringLiteral("ppImage1")).SetKeepAspect(true);
    cabecalho.AddLabel(QStringLiteral("Relatório Conferência Registro de Transação com Commodities"), {45, 0, 200, 7})
        .SetFontSize(12)
        .SetBold(true);
    cabecalho.AddLabel(QStringLiteral("Empresa Contribuinte:"), {45, 8, 35, kLinha}).SetBold(true);
    ppLbEmpresa = &cabecalho.AddLabel({}, {81, 8, 150, kLinha}).SetName(QStringLiteral("ppLbEmpresa"));
    cabecalho.AddLabel(QStringLiteral("Período:"), {45, 13, 35, kLinha}).SetBold(true);
    ppLbl_Periodo = &cabecalho.AddLabel({}, {81, 13, 100, kLinha}).SetName(QStringLiteral("ppLbl_Periodo"));
    // Here the table's right edge, 283 mm: where both full-width rules end and from which the page
    // number is placed.
    const double esquerda = Largura();
    for (const TColuna& c : kColunas) {
        // The headings take 24 to 28.5 mm of the 30 mm band, which leaves room for the rule at 29.
        const report::Box caixa = Caixa(c.campo, 24);
        cabecalho.AddLabel(QString::fromUtf8(c.titulo), caixa).SetBold(true).SetAlignment(c.alinhamento);
    }
    cabecalho.AddLine({0, 29, esquerda, 0});

    report::Group& cliente = r.AddGroup(QStringLiteral("CODIGO_ENTIDADE"));
    cliente.Header().SetHeight(kLinha + 1);
    cliente.Header().AddLabel(QStringLiteral("Cliente:"), {0, 0.5, 14, kLinha}).SetBold(true);
    cliente.Header().AddField(QStringLiteral("CODIGO_ENTIDADE"), {14, 0.5, 14, kLinha}).SetBold(true);
    cliente.Header().AddField(QStringLiteral("NOME_CLIENTE"), {28, 0.5, 150, kLinha}).SetBold(true);
    Somas(cliente.Footer(), QStringLiteral("Total Cliente"));

    report::Group& ordem = r.AddGroup(QStringLiteral("ID_ORDEM_VENDA"));
    ordem.SetKeepTogether(true);
    // The empty caption leaves an order's sums unlabelled, unlike the client's and the grand
    // total.
    Somas(ordem.Footer(), QString());

    // The description wraps within its column and the line grows with it.
    report::Band& detalhe = r.Detail().SetHeight(kLinha);
    for (const TColuna& c : kColunas) {
        const QLatin1String nome(c.campo);
        report::Element& campo = nome == QLatin1String("DESCRICAO_PRODUTO") ? detalhe.AddMemo(nome, Caixa(c.campo))
                                                                            : detalhe.AddField(nome, Caixa(c.campo));
        campo.SetAlignment(c.alinhamento);
        // An empty format is skipped, so the field keeps its default display.
        if (*c.formato) campo.SetDisplayFormat(QLatin1String(c.formato));
    }

    Somas(r.Summary(), QStringLiteral("Total Geral"));

    report::Band& rodape = r.PageFooter().SetHeight(6);
    rodape.AddLine({0, 0, esquerda, 0});
    rodape.AddLabel(QStringLiteral("ORVALIS Software"), {0, 1, 40, kLinha});
    rodape.AddLabel(QStringLiteral("Usuário:"), {60, 1, 14, kLinha});
    rodape.AddField(QStringLiteral("USUARIO"), {74, 1, 40, kLinha});
    rodape.AddSystem(report::SysValue::DateTime, {130, 1, 50, kLinha}, QStringLiteral("Emissão: "))
        .SetDisplayFormat(QStringLiteral("dd/mm/yyyy h:nn"));
    rodape.AddSystem(report::SysValue::PageOfPages, {esquerda - 40, 1, 40, kLinha}).SetAlignment(report::Align::Right);
}

}  // namespace U_RelatorioConferenciaRTC
