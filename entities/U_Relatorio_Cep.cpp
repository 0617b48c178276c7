/*
 * Prints a two-column listing over a data set that stays the caller's. The bands are made in the
 * initialiser list, because the constructor's body then passes both to AddColumns, which takes its
 * headings, fields and widths from the column table.
 */
#include "entities/U_Relatorio_Cep.h"

#include "platform/report/Listing.h"

namespace U_Relatorio_Cep {

namespace {

// The columns, left to right (widths in millimetres).
const std::vector<report::Listing::Column>& Colunas() {
    static const std::vector<report::Listing::Column> c = {
        {QStringLiteral("Cep"), QStringLiteral("CEP"), 30},
        {QStringLiteral("Cidade"), QStringLiteral("CIDADE"), 100},
    };
    return c;
}

}  // namespace

TF_Relatorio_Cep::TF_Relatorio_Cep(db::DataSet& cep)
    : ColumnHeaderBand1(QuickRep.ColumnHeader().SetHeight(U_Relatorio_Default::Milimetros(18)).SetColor(Qt::lightGray)),
      DetailBand1(QuickRep.Detail().SetHeight(U_Relatorio_Default::Milimetros(14))) {
    QRLabel1->SetText(QStringLiteral("Cep"));
    QuickRep.SetDataSet(&cep);
    report::Listing::AddColumns(QuickRep, ColumnHeaderBand1, DetailBand1, Colunas(), false);
}

}  // namespace U_Relatorio_Cep
