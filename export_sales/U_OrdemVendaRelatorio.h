#pragma once
// The sales contract of an export order, in English: exporter, buyer, consignee,
// notify party, trader and sales person, the ordered products, the commercial
// conditions, the banks, the importer's requirements and two signature blocks.
// It exists in two layouts that share every band; what sets them apart (paper,
// the trader block, the unit price title) is one row of a table. Both read the
// record form's Q_Relatorio: one row per item with the order's values on each.
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/db/Query.h"
#include "platform/db/Value.h"
#include "platform/report/Report.h"

namespace U_OrdemVendaRelatorio {

// The statement of Q_Relatorio (parameter ID_ORDEM_VENDA).
QStringList SQL_Relatorio();

// What differs between the two layouts.
struct TLayoutContrato {
    QPageSize::PageSizeId papel;
    bool trader;                 // the trader block in the header
    const char* tituloUnitario;  // the unit price column's title
};
extern const TLayoutContrato kLayoutA;
extern const TLayoutContrato kLayoutB;

// The configuration value 'A' chooses layout A; any other value, null included, B.
bool UsaLayoutA(const db::Value& configuracao);

struct TContrato;

class TRelatorioOrdemVenda {
public:
    explicit TRelatorioOrdemVenda(db::Query& relatorio);
    ~TRelatorioOrdemVenda();
    TRelatorioOrdemVenda(const TRelatorioOrdemVenda&) = delete;
    TRelatorioOrdemVenda& operator=(const TRelatorioOrdemVenda&) = delete;

    report::Report RB_Relatorio;   // layout A
    report::Report ppRep_LayoutB;  // layout B

    // The report the configuration value chooses.
    report::Report& Escolhe(const db::Value& configuracao);

private:
    void Define(report::Report& r, const TLayoutContrato& layout, TContrato& c);
    void CarregaLogotipo(TContrato& c);

    db::Query& relatorio_;
    std::unique_ptr<TContrato> a_, b_;
};

}  // namespace U_OrdemVendaRelatorio
