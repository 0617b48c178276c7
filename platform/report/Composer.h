#pragma once
// Lays a report's rows out into pages (one preparation of a report).
//
// Invariants: every page opens with the page header (and column header) and
// closes with the page footer; a group's footer prints while the rows stand on
// the group's last row, its header on its first; a total counts each printed
// detail once, in every total element of the report, and starts again from zero
// where its band repeats (a group footer at each new group, the page footer at
// each new page).
#include <QDateTime>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/db/Field.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"

namespace report {

class Composer {
public:
    explicit Composer(Report& report, Report::Progress progress = {});
    Document Run();
    // Lays the report out as a sub-report: one strip `width` wide from (0, 0),
    // no page bands, no page breaks. Returns its items and sets its height.
    std::vector<Item> RunInline(double width, double& height);

private:
    struct Placement {
        const Element* element;
        QRectF rect;  // mm from the band's top
        QStringList lines;
        QImage image;
        std::vector<Item> inner;  // a sub-report's items, from the element's corner
        bool pending = false;     // its one line is filled when its page is read
    };
    struct Deferred {
        int page;
        std::size_t item;
        const Element* element;
    };

    // Where a group kept together began, to lay it out again from there.
    struct Mark {
        int row;
        std::size_t level;
        QStringList keys;
        int pages;
        std::size_t items;
        double y, bodyTop;
        std::size_t deferred;
        int setStart;
        std::vector<Element::Tally> tallies;
    };
    struct Restart {};

    bool MoveTo(int row);
    QStringList GroupKeys();
    void Rows(bool more);
    void PrintRow(int row, QStringList& keys, std::optional<std::size_t> resume);
    void PrintGroupFooters(std::size_t fromLevel);
    void StartGroup(std::size_t level, int row, const QStringList& keys);
    Mark Snapshot(int row, std::size_t level, const QStringList& keys) const;
    void Restore(const Mark& mark);
    void PrintDetail();

    void StartPage();
    // Tells the progress the pages that no longer change: those before the page
    // being laid out, and before the page where a group kept together began.
    void TellFinalPages(int pages);
    void EndPage();
    void NewPage();
    bool AtPageTop() const { return y_ <= bodyTop_ + 1e-9; }
    double BodyBottom() const;
    int PageInSet(int index) const;
    int SetSize(int index, int pageCount) const;
    // Prints the band at the current place; a band that does not fit starts a
    // new page first when `mayBreak`. False when the band did not print.
    bool PrintBand(Band* band, bool mayBreak = true, bool detail = false);
    void Count(const std::vector<Element*>& totals, bool withdraw);
    std::vector<Placement> Arrange(const Band& band, double& height);
    double CutFor(const std::vector<Placement>& placed, double room) const;
    std::vector<Placement> Split(std::vector<Placement>& placed, double room);
    void SplitInner(Placement& head, Placement& tail, double cut);
    void Emit(const std::vector<Placement>& placed, double top, double height, const Band& band);
    void EmitElement(const Placement& placed, const QRectF& rect, Page& page);

    // A field of the report's own rows on one line, whose text can't change the layout.
    bool Deferrable(const Element& element) const;
    QString TextOf(const Element& element) const;
    QString FieldText(const Element& element) const;
    // `page` from 1; the page count is known only once the last page is laid out.
    QString SystemText(const Element& element, int page, int pageCount) const;
    QString TotalText(const Element& element) const;
    double AmountOf(const Element& element) const;
    db::Field* FieldOf(const Element& element) const;

    Report& report_;
    Document document_;
    QDateTime printed_;
    std::vector<Element*> totals_;
    std::vector<Element*> pageTotals_;  // those of the page footer
    std::vector<Deferred> deferred_;
    int position_ = -1;  // row the rows stand on
    double y_ = 0;       // mm from the sheet's top
    double bodyTop_ = 0;
    bool inPageBand_ = false;
    bool inline_ = false;
    double left_ = 0;   // mm from the sheet's left where bands start
    double width_ = 0;  // mm the bands span
    std::optional<Mark> mark_;
    Report::Progress progress_;
    int finalPages_ = 0;  // the pages told final so far
    std::vector<int> setStart_;  // per page: index of the first page of its set
};

}  // namespace report
