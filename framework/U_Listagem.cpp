#include "framework/U_Listagem.h"

namespace U_Listagem {

namespace {

report::Align DeQt(Qt::Alignment a) {
    if (a & Qt::AlignRight) return report::Align::Right;
    if (a & Qt::AlignHCenter) return report::Align::Center;
    return report::Align::Left;
}

}  // namespace

report::Align AlinhamentoDaColuna(const ui::GridColumn& coluna) {
    if (coluna.Alignment()) return DeQt(coluna.Alignment());
    const db::Field* f = coluna.Field();
    const bool numero = f && (f->DataType() == db::FieldType::Integer || f->DataType() == db::FieldType::Float);
    return numero ? report::Align::Right : report::Align::Left;
}

report::Listing::Column Coluna(const ui::GridColumn& coluna, report::Align titulo, report::Align valor) {
    return {coluna.Title(), coluna.FieldName(), U_Relatorio_Default::Milimetros(coluna.Width()), titulo, valor};
}

void MontaColunas(U_Relatorio_Default::TF_Relatorio_Default& relatorio, report::Band& cabecalho, report::Band& detalhe,
                  ui::DBGrid& grid, const std::vector<report::Listing::Column>& colunas) {
    relatorio.QuickRep.SetDataSet(grid.DataSet());
    if (!grid.DataSet()) return;
    // Whether the sheet must lie is known only from the columns; the footer
    // follows it.
    const report::Listing::Result r = report::Listing::AddColumns(relatorio.QuickRep, cabecalho, detalhe, colunas);
    if (r.turnedLandscape) {
        relatorio.QuickRep.SetLandscape(false);
        relatorio.Deita();
    }
    // A right-aligned column would touch the text of the column after it.
    constexpr double kRespiro = 1.5;
    for (report::Band* banda : {&cabecalho, &detalhe})
        for (const auto& e : banda->Elements())
            if (e->Alignment() == report::Align::Right && e->GetBox().width > kRespiro)
                e->SetWidth(e->GetBox().width - kRespiro);
}

TF_Listagem::TF_Listagem()
    : ColumnHeaderBand1(QuickRep.ColumnHeader().SetHeight(U_Relatorio_Default::Milimetros(18)).SetColor(Qt::lightGray)),
      DetailBand1(QuickRep.Detail().SetHeight(U_Relatorio_Default::Milimetros(14)).SetColor(Qt::white)) {
    QRShape1->SetVisible(false);
    QRShape2->SetVisible(false);
}

void TF_Listagem::CriaRelatorio(ui::DBGrid& Grid) {
    std::vector<report::Listing::Column> colunas;
    for (int i = 0; i < Grid.ColumnCount(); ++i) {
        const ui::GridColumn& c = Grid.Column(i);
        // A plain grid has no alignment of its own for titles: they read as the values.
        if (c.Visible()) colunas.push_back(Coluna(c, report::Align::Left, AlinhamentoDaColuna(c)));
    }
    MontaColunas(*this, ColumnHeaderBand1, DetailBand1, Grid, colunas);
}

}  // namespace U_Listagem
