#pragma once
// A report kept as text, as report templates are stored in the database: one
// statement a line, read into a Report whose fields read the datasets the caller
// names (its pipelines). Blank lines and lines starting with '#' are ignored;
// a value with blanks is written in double quotes ("" for a quote inside).
//
//   report caption="Fatura" paper=A4 orientation=portrait margins=10,10,10,10 data=INVOICE
//   band title 12                       -- title, pageheader, columnheader, detail, summary, pagefooter
//   label 0 0 190 8 "Invoice" bold size=14 align=center
//   field 0 8 60 5 INVOICE.NUMERO_INVOICE format="#,0.00" align=right
//   memo 0 14 190 5 INVOICE.OBSERVACAO  -- a field that wraps and grows its band
//   system 150 0 40 5 pageofpages       -- page, pages, pageofpages, date, time, datetime
//   sum 150 0 40 5 ITENS.VALOR format="#,0.00"
//   count 0 0 20 5
//   line 0 0 190 0 / rect 0 0 190 20
//   sub 0 14 190 6 data=ITENS           -- a sub-report over another pipeline; its bands follow
//     band detail 5
//     field 0 0 100 5 ITENS.DESCRICAO
//   end
//
// Places and sizes are millimetres; a field names its pipeline and column. A
// sub-report's rows are read again each time its band prints, so a pipeline whose
// query follows a master shows the current master row's rows.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/report/Report.h"

namespace db {
class DataSet;
}

namespace report {

class TARVO_PLATFORM_API Template {
public:
    // The dataset of a pipeline by its name (any case); null when there is none.
    using Pipelines = std::function<db::DataSet*(const QString& name)>;

    Template();
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    // Replaces the report by the one the text describes. Throws ReportError naming
    // the line for a statement it does not know or a pipeline that does not exist.
    void Load(const QString& text, const Pipelines& pipelines);
    Report& Main() { return *main_; }
    // Whether the text gave the report a caption of its own.
    bool HasCaption() const { return hasCaption_; }

private:
    std::unique_ptr<Report> main_;
    std::vector<std::unique_ptr<Report>> subs_;
    bool hasCaption_ = false;
};

}  // namespace report
