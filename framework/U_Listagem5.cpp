#include "framework/U_Listagem5.h"

namespace U_Listagem5 {

namespace {

bool Numerico(const db::Field* f) {
    return f && (f->DataType() == db::FieldType::Integer || f->DataType() == db::FieldType::Float);
}

bool TextoOuData(const db::Field* f) {
    return f && (f->DataType() == db::FieldType::Text || f->DataType() == db::FieldType::DateTime);
}

}  // namespace

TF_Listagem5::TF_Listagem5()
    : DetailBand1(QuickRep.Detail().SetHeight(U_Relatorio_Default::Milimetros(17)).SetColor(Qt::white)),
      ColumnHeaderBand1(QuickRep.ColumnHeader().SetHeight(U_Relatorio_Default::Milimetros(20)).SetColor(Qt::lightGray)) {
    QRShape2->SetVisible(false);
    ShapeRodape->SetVisible(false);
}

void TF_Listagem5::CriaRelatorio(ui::DBGrid& Grid) {
    const QString classe = Grid.ClassName();
    const bool tableView = classe == u"TcxGridDBTableView";
    const bool bandedView = classe == u"TcxGridDBBandedTableView";
    std::vector<report::Listing::Column> colunas;
    for (int i = 0; i < Grid.ColumnCount(); ++i) {
        const ui::GridColumn& c = Grid.Column(i);
        if (bandedView && !c.Visible()) continue;
        const db::Field* f = c.Field();
        const bool direita = Numerico(f) || ((tableView || bandedView) && TextoOuData(f));
        const report::Align a = direita ? report::Align::Right : report::Align::Left;
        colunas.push_back(U_Listagem::Coluna(c, a, a));
    }
    U_Listagem::MontaColunas(*this, ColumnHeaderBand1, DetailBand1, Grid, colunas);
}

}  // namespace U_Listagem5
