#pragma once
// Small in-memory rows for the report tests, and a report skeleton with a page
// header, column header, detail and page footer as the listings have them.
#include <QString>
#include <memory>
#include <vector>

#include "platform/db/ClientDataSet.h"
#include "platform/report/Report.h"

namespace reporttest {

struct Row {
    int codigo;
    QString nome;
    double valor;
    QString grupo;
    QString obs;
};

// A dataset with CODIGO, NOME, VALOR, GRUPO and OBS holding the rows, open on the first.
std::unique_ptr<db::ClientDataSet> MakeRows(const std::vector<Row>& rows);
// `count` rows "Item 1".."Item count", VALOR = the row number, all in group "A".
std::unique_ptr<db::ClientDataSet> MakeNumbered(int count);

// Page header "Relação de Itens", column header "Código"/"Nome", a 5 mm detail
// with CODIGO and NOME, a page footer "Página N de M"; printed on a fixed date.
void BuildListing(report::Report& report, db::DataSet& data);

// Detail items (texts of the NOME column) of a page, in order.
QStringList Names(const report::Page& page);
// The item whose first line holds `text`, or null.
const report::Item* FindItem(const report::Page& page, const QString& text);

}  // namespace reporttest
