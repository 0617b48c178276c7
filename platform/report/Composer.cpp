#include "platform/report/Composer.h"

#include <algorithm>
#include <limits>
#include <map>

#include "platform/db/DataSet.h"
#include "platform/report/ReportError.h"
#include "platform/report/TextFit.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

namespace report {

namespace {

constexpr char16_t kDefaultSumMask[] = u"#,0.00";
// The least room (mm) a band is split into at the foot of a page.
constexpr double kLeastRoom = 1;

QString Formatted(const db::Value& value, const QString& mask) {
    switch (value.Kind()) {
    case db::ValueKind::Null:
        return QString();
    case db::ValueKind::DateTime:
        return text::FormatDateTime(mask, value.AsDateTime());
    case db::ValueKind::Integer:
    case db::ValueKind::Float:
        return text::FormatFloat(mask, value.AsFloat());
    default:
        return value.AsString();
    }
}

// A field of an empty dataset prints nothing (a report printed without rows
// still shows its headers and footers).
db::Field* FieldIn(db::DataSet* data, const Element& e) {
    if (!data || !data->Active() || data->IsEmpty()) return nullptr;
    return &data->FieldByName(e.FieldName());
}

QString FieldTextIn(db::DataSet* data, const Element& e) {
    const db::Field* field = FieldIn(data, e);
    if (!field) return QString();
    if (e.DisplayFormat().isEmpty()) return field->DisplayText();
    return Formatted(field->Value(), e.DisplayFormat());
}

// The pending field texts of one page, read row by row; the rows are left on
// the row they stood on.
void FillTexts(db::DataSet& data, const std::vector<Document::PendingText>& texts, std::vector<QString>& lines) {
    if (!data.Active()) throw ReportError(QStringLiteral("Os dados do relatório foram fechados antes de suas páginas"));
    lines.reserve(texts.size());
    if (data.IsEmpty()) {
        lines.resize(texts.size());
        return;
    }
    const db::Bookmark atual = data.GetBookmark();
    for (const Document::PendingText& t : texts) {
        if (data.RecNo() != t.row + 1) data.SetRecNo(t.row + 1);
        lines.push_back(TextFit::OneLine(FieldTextIn(&data, *t.element)));
    }
    data.GotoBookmark(atual);
}

// Runs a band's page event with the rows standing on the row the band printed
// on; a dataset goes back to the row it stood on.
void AtRow(const Report& report, int row, const std::function<void()>& run) {
    if (const auto& rows = report.Rows()) {
        if (row >= 0) rows(row);
        run();
        return;
    }
    db::DataSet* data = report.DataSet();
    if (!data || !data->Active() || data->IsEmpty() || row < 0) {
        run();
        return;
    }
    const db::Bookmark atual = data->GetBookmark();
    if (data->RecNo() != row + 1) data->SetRecNo(row + 1);
    run();
    if (data->Active()) data->GotoBookmark(atual);
}

// The reports being laid out on this thread, outermost first: a sub-report
// that is one of them would never end.
thread_local std::vector<const Report*> composing;

struct Composing {
    explicit Composing(const Report& report) {
        if (std::find(composing.begin(), composing.end(), &report) != composing.end())
            throw ReportError(QStringLiteral("Relatório \"%1\" contém a si mesmo como sub-relatório").arg(report.Caption()));
        composing.push_back(&report);
    }
    ~Composing() { composing.pop_back(); }
    Composing(const Composing&) = delete;
    Composing& operator=(const Composing&) = delete;
};

// Page numbers and counts are known once every page is laid out (a group that
// restarts the numbering may begin below the page header).
bool IsPageValue(const Element& e) {
    return e.GetKind() == Element::Kind::System &&
           (e.System() == SysValue::PageNumber || e.System() == SysValue::PageCount ||
            e.System() == SysValue::PageOfPages);
}

}  // namespace

Composer::Composer(Report& report, Report::Progress progress)
    : report_(report),
      document_(report.Paper(), report.Orientation()),
      left_(report.Margins().left()),
      width_(report.BandWidth()),
      progress_(std::move(progress)) {}

std::vector<Item> Composer::RunInline(double width, double& height) {
    inline_ = true;
    left_ = 0;
    width_ = width;
    const Document document = Run();
    height = document.PageCount() ? y_ : 0;
    return document.PageCount() ? document.Pages(0).items : std::vector<Item>();
}

Document Composer::Run() {
    const Composing guard(report_);
    if (report_.BeforePrint) report_.BeforePrint();
    printed_ = report_.PrintDateTime().isValid() ? report_.PrintDateTime() : QDateTime::currentDateTime();
    for (Band* band : report_.AllBands())
        for (const auto& e : band->Elements())
            if (e->GetKind() == Element::Kind::Total) {
                e->ResetTotal();
                totals_.push_back(e.get());
                if (band->Kind() == BandKind::PageFooter) pageTotals_.push_back(e.get());
            }
    if (db::DataSet* data = report_.DataSet(); data && !data->Active()) data->Open();

    // Set before the layout, so that pages told final read their texts.
    if (report_.DeferFieldTexts())
        if (db::DataSet* data = report_.DataSet())
            document_.SetTextSource([data](const std::vector<Document::PendingText>& texts, std::vector<QString>& lines) {
                FillTexts(*data, texts, lines);
            });
    bool more = MoveTo(0);
    if (!more && !report_.PrintIfEmpty()) return std::move(document_);
    StartPage();
    Rows(more);
    PrintBand(report_.FindBand(BandKind::Summary));
    EndPage();
    // The first page is complete when the preparation ends, whatever the rows do next.
    if (document_.PageCount()) (void)document_.Pages(0);
    const int count = document_.PageCount();
    for (const Deferred& d : deferred_) {
        Item& item = document_.PageAt(d.page).items[d.item];
        item.lines = QStringList{SystemText(*d.element, PageInSet(d.page), SetSize(d.page, count))};
    }
    if (report_.AfterPrint) report_.AfterPrint();
    return std::move(document_);
}

// The rows with their group headers and footers. A group kept together that
// runs over its page is laid out again from its first row on a new page.
void Composer::Rows(bool more) {
    int row = 0;
    QStringList keys;
    std::optional<std::size_t> resume;
    for (bool done = false; !done;) {
        try {
            if (more) {
                PrintRow(row, keys, resume);
                resume.reset();
                more = MoveTo(++row);
            } else {
                if (row > 0) {
                    MoveTo(row - 1);
                    PrintGroupFooters(0);
                }
                done = true;
            }
        } catch (const Restart&) {
            const Mark mark = *mark_;
            Restore(mark);
            row = mark.row;
            keys = mark.keys;
            resume = mark.level;
            more = MoveTo(row);
            NewPage();
        }
    }
}

// Closes the groups whose key changed (reading the previous row), opens them
// again from the outermost changed one, and prints the row. After a restart the
// groups open from `resume`, their earlier footers being printed already.
void Composer::PrintRow(int row, QStringList& keys, std::optional<std::size_t> resume) {
    const QStringList current = GroupKeys();
    const std::size_t levels = std::size_t(current.size());
    std::size_t level = 0;
    if (resume) {
        level = *resume;
    } else {
        while (row > 0 && level < levels && current[qsizetype(level)] == keys[qsizetype(level)]) ++level;
        if (row > 0 && level < levels) {
            MoveTo(row - 1);
            PrintGroupFooters(level);
            MoveTo(row);
        }
    }
    for (std::size_t g = level; g < levels; ++g) StartGroup(g, row, keys);
    keys = current;
    PrintDetail();
}

// A dataset moves one row at a time where it can; after running past its last
// row it still stands on that row, which is where the footers must read.
bool Composer::MoveTo(int row) {
    if (const auto& rows = report_.Rows()) {
        if (!rows(row)) return false;
        position_ = row;
        return true;
    }
    db::DataSet* data = report_.DataSet();
    if (!data) return false;
    if (row == 0) {
        data->First();
        position_ = 0;
        return !data->Eof();
    }
    if (row == position_) return true;
    if (row == position_ + 1) {
        data->Next();
        if (data->Eof()) return false;
    } else {
        data->SetRecNo(row + 1);
    }
    position_ = row;
    return true;
}

QStringList Composer::GroupKeys() {
    QStringList keys;
    for (const auto& group : report_.Groups()) {
        if (group->Key())
            keys += group->Key()();
        else
            keys += report_.DataSet() ? report_.DataSet()->FieldByName(group->FieldName()).AsString() : QString();
    }
    return keys;
}

void Composer::PrintGroupFooters(std::size_t fromLevel) {
    const auto& groups = report_.Groups();
    for (std::size_t g = groups.size(); g-- > fromLevel;) {
        PrintBand(&groups[g]->Footer());
        if (mark_ && mark_->level == g) mark_.reset();
    }
}

// One group kept together at a time: the outermost one that opens below the
// top of a page (one opening at the top can't fit any better elsewhere).
void Composer::StartGroup(std::size_t level, int row, const QStringList& keys) {
    Group& group = *report_.Groups()[level];
    if (group.NewPage() && !AtPageTop()) NewPage();
    if (group.KeepTogether() && !mark_ && !AtPageTop()) mark_ = Snapshot(row, level, keys);
    if (group.ResetPageNumber()) setStart_.back() = document_.PageCount() - 1;
    for (const auto& e : group.Footer().Elements())
        if (e->GetKind() == Element::Kind::Total) e->ResetTotal();
    for (Element* total : totals_)
        if (total->ResetGroup() == &group) total->ResetTotal();
    PrintBand(&group.Header());
}

void Composer::PrintDetail() { PrintBand(report_.FindBand(BandKind::Detail), true, true); }

void Composer::Count(const std::vector<Element*>& totals, bool withdraw) {
    for (Element* total : totals) {
        const double amount = AmountOf(*total);
        withdraw ? total->Withdraw(amount) : total->Accumulate(amount);
    }
}

Composer::Mark Composer::Snapshot(int row, std::size_t level, const QStringList& keys) const {
    Mark mark{row, level, keys, document_.PageCount(), document_.ItemCount(document_.PageCount() - 1),
              y_, bodyTop_, deferred_.size(), setStart_.back(), {}};
    for (const Element* total : totals_) mark.tallies.push_back(total->GetTally());
    return mark;
}

void Composer::Restore(const Mark& mark) {
    mark_.reset();
    document_.Truncate(mark.pages, mark.items);
    y_ = mark.y;
    bodyTop_ = mark.bodyTop;
    deferred_.resize(mark.deferred);
    setStart_.resize(std::size_t(mark.pages));
    setStart_.back() = mark.setStart;
    for (std::size_t i = 0; i < totals_.size(); ++i) totals_[i]->SetTally(mark.tallies[i]);
}

// Page numbers count within the page's set: the whole report, or from the page
// where a group that restarts them began.
int Composer::PageInSet(int index) const { return index - setStart_[std::size_t(index)] + 1; }

int Composer::SetSize(int index, int pageCount) const {
    const int start = setStart_[std::size_t(index)];
    int end = index + 1;
    while (end < pageCount && setStart_[std::size_t(end)] == start) ++end;
    return end - start;
}

void Composer::TellFinalPages(int pages) {
    if (!progress_ || inline_) return;
    if (mark_) pages = std::min(pages, mark_->pages - 1);
    if (pages <= finalPages_) return;
    finalPages_ = pages;
    progress_(document_, pages);
}

void Composer::StartPage() {
    TellFinalPages(document_.PageCount());
    setStart_.push_back(setStart_.empty() ? 0 : setStart_.back());
    // A page holds about as many items as the one before it.
    const std::size_t anterior = document_.PageCount() ? document_.LastPage().items.size() : 0;
    document_.AddPage().items.reserve(anterior);
    y_ = inline_ ? 0 : report_.Margins().top();
    bodyTop_ = y_;
    for (Element* total : pageTotals_) total->ResetTotal();
    inPageBand_ = true;
    if (!inline_) PrintBand(report_.FindBand(BandKind::PageHeader), false);
    if (document_.PageCount() == 1) PrintBand(report_.FindBand(BandKind::Title), false);
    PrintBand(report_.FindBand(BandKind::ColumnHeader), false);
    inPageBand_ = false;
    bodyTop_ = y_;
}

void Composer::EndPage() {
    Band* footer = report_.FindBand(BandKind::PageFooter);
    if (!footer || inline_) return;
    inPageBand_ = true;
    y_ = report_.SheetSize().height() - report_.Margins().bottom() - footer->Height();
    PrintBand(footer, false);
    inPageBand_ = false;
}

// A sub-report has no pages to break: it runs on in its band.
void Composer::NewPage() {
    if (inline_) return;
    if (mark_) throw Restart();
    EndPage();
    StartPage();
}

double Composer::BodyBottom() const {
    if (inline_) return std::numeric_limits<double>::infinity();
    const Band* footer = report_.FindBand(BandKind::PageFooter);
    const double footerHeight = footer && footer->Enabled() ? footer->Height() : 0;
    return report_.SheetSize().height() - report_.Margins().bottom() - footerHeight;
}

// A detail is counted before it is laid out, so that running totals in it
// include it; when it moves to the next page it leaves the totals of the page
// it left.
bool Composer::PrintBand(Band* band, bool mayBreak, bool detail) {
    if (!band || !band->Enabled()) return false;
    bool print = true;
    if (band->BeforePrint) band->BeforePrint(print);
    if (!print) return false;
    if (detail) Count(totals_, false);
    double height = 0;
    std::vector<Placement> placed = Arrange(*band, height);
    const bool startsHere = band->SplitsAcrossPages() && BodyBottom() - y_ >= kLeastRoom;
    if (mayBreak && !inPageBand_ && y_ + height > BodyBottom() + 1e-9 && !AtPageTop() && !startsHere) {
        if (detail) Count(pageTotals_, true);
        NewPage();
        if (detail) Count(pageTotals_, false);
        placed = Arrange(*band, height);  // system values may read the new page
    }
    // Taller than a whole page (or one that splits where it stands): it prints in
    // pieces, its wrapped texts split between lines.
    while (mayBreak && !inPageBand_ && !inline_ && y_ + height > BodyBottom() + 1e-9) {
        const double room = BodyBottom() - y_;
        if (room < kLeastRoom) break;  // page bands fill the page: nowhere to split to
        const double cut = CutFor(placed, room);
        std::vector<Placement> rest = Split(placed, cut);
        Emit(placed, y_, cut, *band);
        NewPage();
        placed = std::move(rest);
        height -= cut;
    }
    const std::size_t first = document_.ItemCount(document_.PageCount() - 1);
    Emit(placed, y_, height, *band);
    y_ += height;
    if (band->AfterPagePrint && !inline_) {
        const Report* report = &report_;
        const int row = position_;
        document_.OnProduce(document_.PageCount() - 1, first,
                            [report, band, row](Device device) {
                                if (band->AfterPagePrint) AtRow(*report, row, [&] { band->AfterPagePrint(device); });
                            });
    }
    if (band->AfterPrint) band->AfterPrint();
    return true;
}

// Where a band cut at `room` mm ends on its page: above every item of its
// sub-reports that the cut would cross, so that no item is cut and what moves to
// the next page moves up by one same height (blocks one below the other stay
// so); at `room` when that would leave nothing on the page.
double Composer::CutFor(const std::vector<Placement>& placed, double room) const {
    double cut = room;
    for (bool lowered = true; lowered;) {
        lowered = false;
        for (const Placement& p : placed)
            for (const Item& item : p.inner) {
                const double top = p.rect.top() + item.rect.top();
                if (top < cut - 1e-9 && p.rect.top() + item.rect.bottom() > cut + 1e-9) {
                    cut = top;
                    lowered = true;
                }
            }
    }
    return cut > 1e-6 ? cut : room;
}

// Keeps in `placed` what fits in the first `room` mm and returns the rest, moved
// up to start at 0: a text that crosses the cut keeps the lines that fit, a
// sub-report the items that end above it, a shape or frame is cut in two, a
// picture stays whole where it began.
std::vector<Composer::Placement> Composer::Split(std::vector<Placement>& placed, double room) {
    std::vector<Placement> kept, rest;
    for (Placement& p : placed) {
        if (p.rect.bottom() <= room + 1e-9) {
            kept.push_back(std::move(p));
            continue;
        }
        if (p.rect.top() >= room - 1e-9) {
            p.rect.translate(0, -room);
            rest.push_back(std::move(p));
            continue;
        }
        Placement tail = p;
        if (p.element->GetKind() == Element::Kind::SubReport) {
            SplitInner(p, tail, room - p.rect.top());
            kept.push_back(std::move(p));
            rest.push_back(std::move(tail));
        } else if (p.element->IsText() && p.lines.size() > 1) {
            const double lineHeight = TextFit::LineHeight(p.element->Font());
            const qsizetype fit = std::max<qsizetype>(0, qsizetype((room - p.rect.top() + 1e-6) / lineHeight));
            tail.lines = p.lines.mid(fit);
            tail.rect = QRectF(p.rect.left(), 0, p.rect.width(), double(tail.lines.size()) * lineHeight);
            p.lines = p.lines.mid(0, fit);
            p.rect.setHeight(double(fit) * lineHeight);
            if (fit > 0) kept.push_back(std::move(p));
            rest.push_back(std::move(tail));
        } else if (p.element->GetKind() == Element::Kind::Shape || p.element->Frame()) {
            tail.rect = QRectF(p.rect.left(), 0, p.rect.width(), p.rect.bottom() - room);
            p.rect.setBottom(room);
            kept.push_back(std::move(p));
            rest.push_back(std::move(tail));
        } else {
            kept.push_back(std::move(p));
        }
    }
    placed = std::move(kept);
    return rest;
}

// A sub-report is cut above the first of its items that would cross `cut` (mm
// from its top), so no item is split or moved up over the page header.
void Composer::SplitInner(Placement& head, Placement& tail, double cut) {
    for (const Item& item : head.inner)
        if (item.rect.top() < cut && item.rect.bottom() > cut + 1e-9) cut = std::min(cut, item.rect.top());
    cut = std::max(0.0, cut);
    std::vector<Item> items = std::move(head.inner);
    head.inner.clear();
    tail.inner.clear();
    for (Item& item : items) {
        if (item.rect.bottom() <= cut + 1e-9) {
            head.inner.push_back(std::move(item));
        } else {
            item.rect.translate(0, -cut);
            tail.inner.push_back(std::move(item));
        }
    }
    const double height = head.rect.height();
    head.rect.setHeight(cut);
    tail.rect = QRectF(head.rect.left(), 0, head.rect.width(), height - cut);
}

// Places the visible elements: stretching texts grow to their lines, elements
// shifted by a grown one move down as far, and the band grows by the most any
// element moved or grew.
std::vector<Composer::Placement> Composer::Arrange(const Band& band, double& height) {
    std::map<const Element*, double> growth;
    std::vector<Placement> placed;
    for (const auto& owned : band.Elements()) {
        const Element& e = *owned;
        if (!e.Visible()) continue;
        const Box& box = e.GetBox();
        Placement p{&e, QRectF(box.left, box.top, box.width, box.height), {}, {}, {}};
        if (e.GetKind() == Element::Kind::SubReport) {
            if (!e.SubReport()) continue;
            if (db::DataSet* rows = e.SubReport()->DataSet(); rows && e.SubReport()->ReopenDataSet()) {
                rows->Close();
                rows->Open();
            }
            double inner = 0;
            p.inner = Composer(*e.SubReport()).RunInline(box.width, inner);
            growth[&e] = std::max(0.0, inner - box.height);
        } else if (e.GetKind() == Element::Kind::Image) {
            if (e.FieldName().isEmpty())
                p.image = e.Image();
            else if (const db::Field* field = FieldOf(e))
                p.image = QImage::fromData(field->AsBytes());
        } else if (Deferrable(e)) {
            p.lines = QStringList{QString()};
            p.pending = true;
        } else if (e.IsText()) {
            const QString text = TextOf(e);
            if (e.WordWrap() || e.Stretch()) {
                p.lines = TextFit::Wrap(text, e.Font(), box.width);
                const double lineHeight = TextFit::LineHeight(e.Font());
                if (e.Stretch()) {
                    growth[&e] = std::max(0.0, p.lines.size() * lineHeight - box.height);
                } else {
                    const int fit = std::max(1, int((box.height + 1e-6) / lineHeight));
                    if (p.lines.size() > fit) p.lines = p.lines.mid(0, fit);
                }
            } else {
                p.lines = QStringList{TextFit::OneLine(text)};
            }
        }
        placed.push_back(std::move(p));
    }
    double grown = 0;
    for (Placement& p : placed) {
        double shift = 0;
        for (const Element* above = p.element->ShiftedBy(); above; above = above->ShiftedBy())
            if (above->Visible() && growth.count(above)) shift += growth[above];
        const double own = growth.count(p.element) ? growth[p.element] : 0;
        p.rect.translate(0, shift);
        p.rect.setHeight(p.rect.height() + own);
        grown = std::max(grown, shift + own);
    }
    height = band.Height() + grown;
    return placed;
}

namespace {

Item Filled(const QRectF& rect, const QColor& color) {
    Item fill;
    fill.kind = Item::Kind::Fill;
    fill.rect = rect;
    fill.color = color;
    return fill;
}

Item Framed(const QRectF& rect, const Element& e) {
    Item frame;
    frame.kind = Item::Kind::Rectangle;
    frame.rect = rect;
    frame.color = e.Color();
    frame.penWidth = e.PenWidth();
    return frame;
}

}  // namespace

void Composer::Emit(const std::vector<Placement>& placed, double top, double height, const Band& band) {
    Page& page = document_.LastPage();
    if (band.Color().isValid() && band.Color() != Qt::white)
        page.items.push_back(Filled(QRectF(left_, top, width_, height), band.Color()));
    for (const Placement& p : placed) {
        const Element& e = *p.element;
        const QRectF rect = p.rect.translated(left_, top);
        if (e.Background().isValid()) page.items.push_back(Filled(rect, e.Background()));
        EmitElement(p, rect, page);
        if (e.Frame() && e.GetKind() != Element::Kind::Shape) page.items.push_back(Framed(rect, e));
    }
}

void Composer::EmitElement(const Placement& p, const QRectF& rect, Page& page) {
    const Element& e = *p.element;
    Item item;
    item.rect = rect;
    item.color = e.Color();
    item.penWidth = e.PenWidth();
    switch (e.GetKind()) {
    case Element::Kind::SubReport:
        for (Item inner : p.inner) {
            inner.rect.translate(rect.topLeft());
            page.items.push_back(std::move(inner));
        }
        return;
    case Element::Kind::Image:
        if (p.image.isNull()) return;
        item.kind = Item::Kind::Image;
        item.image = p.image;
        item.keepAspect = e.KeepAspect();
        break;
    case Element::Kind::Shape:
        item.kind = e.Shape() == ShapeKind::Rectangle ? Item::Kind::Rectangle : Item::Kind::Line;
        if (e.Shape() == ShapeKind::HorizontalLine) item.rect = QRectF(rect.topLeft(), QSizeF(rect.width(), 0));
        if (e.Shape() == ShapeKind::VerticalLine) item.rect = QRectF(rect.topLeft(), QSizeF(0, rect.height()));
        break;
    default:
        item.kind = Item::Kind::Text;
        item.lines = p.lines;
        item.font = e.Font();
        item.alignment = e.Alignment();
        if (IsPageValue(e)) deferred_.push_back({document_.PageCount() - 1, page.items.size(), &e});
        if (p.pending) document_.Defer(document_.PageCount() - 1, {page.items.size(), &e, position_});
        break;
    }
    page.items.push_back(std::move(item));
}

QString Composer::TextOf(const Element& e) const {
    switch (e.GetKind()) {
    case Element::Kind::Label:
        return e.Text();
    case Element::Kind::Field:
        return FieldText(e);
    case Element::Kind::Function:
        return e.Function() ? e.Function()() : QString();
    case Element::Kind::System:
        return SystemText(e, PageInSet(document_.PageCount() - 1), SetSize(document_.PageCount() - 1, document_.PageCount()));
    case Element::Kind::Total:
        return TotalText(e);
    default:
        return QString();
    }
}

db::Field* Composer::FieldOf(const Element& e) const {
    return FieldIn(e.DataSet() ? e.DataSet() : report_.DataSet(), e);
}

QString Composer::FieldText(const Element& e) const {
    return FieldTextIn(e.DataSet() ? e.DataSet() : report_.DataSet(), e);
}

// Only where the rows stand on position_ and nothing but the row decides the text.
bool Composer::Deferrable(const Element& e) const {
    return report_.DeferFieldTexts() && !inline_ && !report_.Rows() && report_.DataSet() &&
           e.GetKind() == Element::Kind::Field && !e.WordWrap() && !e.Stretch() &&
           (!e.DataSet() || e.DataSet() == report_.DataSet()) && position_ >= 0;
}

QString Composer::SystemText(const Element& e, int page, int pageCount) const {
    auto mask = [&](const char16_t* fallback) {
        return e.DisplayFormat().isEmpty() ? QString::fromUtf16(fallback) : e.DisplayFormat();
    };
    QString value;
    switch (e.System()) {
    case SysValue::PageNumber:
        value = QString::number(page);
        break;
    case SysValue::PageCount:
        value = QString::number(pageCount);
        break;
    case SysValue::PageOfPages:
        value = QStringLiteral("%1 de %2").arg(page).arg(pageCount);
        break;
    case SysValue::Date:
        value = text::FormatDateTime(mask(u"dd/mm/yyyy"), printed_);
        break;
    case SysValue::Time:
        value = text::FormatDateTime(mask(u"hh:nn:ss"), printed_);
        break;
    case SysValue::DateTime:
        value = text::FormatDateTime(mask(u"dd/mm/yyyy hh:nn:ss"), printed_);
        break;
    }
    return e.Text() + value;
}

QString Composer::TotalText(const Element& e) const {
    QString mask = e.DisplayFormat();
    if (mask.isEmpty() && e.Total() == TotalKind::Sum) {
        const db::Field* field = e.FieldName().isEmpty() ? nullptr : FieldOf(e);
        mask = field && !field->DisplayFormat().isEmpty() ? field->DisplayFormat() : QString::fromUtf16(kDefaultSumMask);
    }
    if (mask.isEmpty()) mask = QStringLiteral("0");
    return e.Text() + text::FormatFloat(mask, e.TotalValue());
}

double Composer::AmountOf(const Element& e) const {
    if (e.Total() == TotalKind::Count) return 1;
    if (e.Amount()) return e.Amount()();
    const db::Field* field = FieldOf(e);
    return field ? field->AsFloat() : 0;
}

}  // namespace report
