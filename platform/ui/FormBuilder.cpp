#include "platform/ui/FormBuilder.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <algorithm>

#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CurrEdit.h"
#include "platform/ui/DBCGrids.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolEdit.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/GridLevels.h"
#include "platform/ui/Form.h"
#include "platform/ui/Translation.h"

namespace ui {

namespace {

[[noreturn]] void Refuse(const ComponentDescription& d, const QString& what) {
    throw std::logic_error(QStringLiteral("%1: %2").arg(d.name, what).toStdString());
}

// Controls whose caption is a label beside (or over) them; the others show it
// themselves.
bool IsLabelled(Kind k) {
    switch (k) {
        case Kind::Edit:
        case Kind::Memo:
        case Kind::ComboBox:
        case Kind::DateEdit:
        case Kind::TimeEdit:
        case Kind::CurrencyEdit:
        case Kind::CalcEdit:
        case Kind::DBEdit:
        case Kind::DBMemo:
        case Kind::DBText:
        case Kind::DBComboBox:
        case Kind::DBLookupComboBox:
        case Kind::DBDateEdit:
        case Kind::DBCurrencyEdit:
        case Kind::DBCalcEdit:
        case Kind::DBButtonEdit:
        case Kind::DBImage:
        case Kind::ListBox:
        case Kind::SpinEdit:
        case Kind::DBGrid: return true;
        default: return false;
    }
}

bool IsContainerKind(Kind k) {
    return k == Kind::TabSheet || k == Kind::GroupBox || k == Kind::Panel || k == Kind::Splitter ||
           k == Kind::PageControl || k == Kind::DBCtrlGrid;
}

// In a Fields container these take a whole row.
bool TakesWholeRow(Kind k) {
    return IsContainerKind(k) || k == Kind::DBGrid || k == Kind::LevelGrid || k == Kind::Memo || k == Kind::DBMemo || k == Kind::ListBox;
}

bool HasOwnLayout(Kind k) {
    return k == Kind::TabSheet || k == Kind::GroupBox || k == Kind::Panel || k == Kind::DBCtrlGrid;
}

// Where a container's children go: a control grid's row panel, else itself.
QWidget* ContentOf(QWidget* container) {
    if (auto* grid = dynamic_cast<DBCtrlGrid*>(container)) return grid->RowPanel();
    return container;
}

QLayout* NewLayout(Arrange arrange, QWidget* on) {
    QLayout* l = nullptr;
    switch (arrange) {
        case Arrange::Fields: l = new QGridLayout(on); break;
        case Arrange::Row: l = new QHBoxLayout(on); break;
        case Arrange::Column: l = new QVBoxLayout(on); break;
    }
    return l;
}

// Keeps the form at least as large as its body asks, also after a text changed
// (another language) made a label longer.
class FitForm : public QObject {
public:
    FitForm(QWidget* body, Form& form) : QObject(body), body_(body), form_(form) {
        body->installEventFilter(this);
        Fit();
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == body_ && e->type() == QEvent::LayoutRequest) Fit();
        return false;
    }
    void Fit() {
        if (!body_->layout()) return;
        int above = 0;
        for (QObject* o : form_.children()) {
            auto* c = dynamic_cast<Control*>(o);
            if (c && c->Widget() != body_ && !c->Widget()->isHidden() &&
                (c->GetAlign() == Align::Top || c->GetAlign() == Align::Bottom))
                above += c->Widget()->height();
        }
        QSize need = body_->layout()->totalSizeHint() + QSize(0, above);
        // No larger than the screen: what does not fit there scrolls in its grids.
        if (const QScreen* screen = form_.screen()) need = need.boundedTo(screen->availableGeometry().size());
        const QSize least = body_->layout()->totalMinimumSize() + QSize(0, above);
        form_.setMinimumSize(least);
        if (form_.width() < need.width() || form_.height() < need.height())
            form_.resize(std::max(form_.width(), need.width()), std::max(form_.height(), need.height()));
    }

private:
    QWidget* body_;
    Form& form_;
};

// A row's label that stands in the grid's label column is shown and hidden with
// its row, as it was while the row held it.
class FollowRow : public QObject {
public:
    FollowRow(QWidget* label, QWidget* row) : QObject(label), label_(label) { row->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::ShowToParent) label_->show();
        if (e->type() == QEvent::HideToParent) label_->hide();
        return false;
    }

private:
    QWidget* label_;
};

void KeepRoom(QWidget* w) {
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}

}  // namespace

int WidthForCharacters(const QWidget* widget, int characters) {
    return widget->fontMetrics().averageCharWidth() * characters + widget->minimumSizeHint().width();
}

FormBuilder::FormBuilder(Form& form, Translation* translation) : form_(form), translation_(translation) {}

FormBuilder& FormBuilder::Strings(const QStringList& texts) {
    for (int i = 0; i < texts.size(); ++i) Register(QStringLiteral("IDS_%1").arg(i), texts[i]);
    return *this;
}

FormBuilder& FormBuilder::Source(const QString& name, db::DataSource* source) {
    sources_.insert(name.toLower(), source);
    return *this;
}

db::DataSource* FormBuilder::SourceNamed(const ComponentDescription& d, const QString& name) const {
    if (name.isEmpty()) return nullptr;
    db::DataSource* s = sources_.value(name.toLower());
    if (!s) Refuse(d, QStringLiteral("no data source %1").arg(name));
    return s;
}

Component* FormBuilder::Find(const QString& name) const { return form_.FindComponent(name); }

void FormBuilder::Register(const QString& key, const QString& text) {
    if (translation_ && !text.isEmpty() && !translation_->HasText(key)) translation_->SetText(key, {text});
}

void FormBuilder::Build(const FormTable& table, Arrange bodyArrange, int bodyColumns) {
    if (!body_) {
        auto* body = new Panel(&form_);
        body->SetBevelOuter(BevelCut::None);
        body->SetAlign(Align::Client);
        body_ = body;
        NewLayout(bodyArrange, body_);
        containers_.insert(body_, Slot{std::max(1, bodyColumns)});
    }
    QHash<QString, QWidget*> built;
    // A table that puts nothing on the body (a base form's tool-bar buttons) leaves
    // it open: the stretch that keeps controls at the top goes in only with the
    // body's first controls, so a later stretching grid takes the room instead.
    bool corpoUsado = false;
    QSet<QString> taken;  // the form's names, read once: a search per entry would grow with the square
    for (Component* c : form_.Components()) taken.insert(c->Name().toLower());
    for (const ComponentDescription& d : table) {
        if (d.name.isEmpty()) Refuse(d, QStringLiteral("an entry without a name"));
        if (built.contains(d.name.toLower()) || taken.contains(d.name.toLower()))
            Refuse(d, QStringLiteral("the name is taken"));
        QWidget* parent = body_;
        corpoUsado |= d.parent.isEmpty();
        if (!d.parent.isEmpty()) {
            parent = built.value(d.parent.toLower());
            if (!parent)
                if (auto* c = dynamic_cast<Control*>(Find(d.parent))) parent = c->Widget();
            if (!parent) Refuse(d, QStringLiteral("no container %1").arg(d.parent));
        }
        // A look-up's code and its parts stand on a line of their own, in the
        // container's cell for the code.
        QWidget* line = d.beside.empty() ? nullptr : NewLine(d.name, parent);
        QWidget* w = Create(d, line ? line : parent);
        built.insert(d.name.toLower(), ContentOf(w));
        Bind(dynamic_cast<Component*>(w), d);
        Place(d, w, parent, line);
        for (const ComponentDescription& part : d.beside) {
            if (part.name.isEmpty()) Refuse(d, QStringLiteral("a part without a name"));
            if (built.contains(part.name.toLower()) || taken.contains(part.name.toLower()))
                Refuse(part, QStringLiteral("the name is taken"));
            if (IsContainerKind(part.kind) || !part.beside.empty()) Refuse(part, QStringLiteral("a look-up's part holds nothing"));
            QWidget* p = Create(part, line);
            built.insert(part.name.toLower(), p);
            Bind(dynamic_cast<Component*>(p), part);
            PlaceBeside(part, p, line);
        }
        if (line) {
            // The parts stay beside the code however wide the container makes the line.
            static_cast<QBoxLayout*>(line->layout())->addStretch(1);
            SearchWithF3(w, line);
        }
        if (HasOwnLayout(d.kind)) {
            QLayout* own = NewLayout(d.arrange, ContentOf(w));
            // A panel has no frame of its own: its controls line up with those
            // of the container it stands in.
            if (d.kind == Kind::Panel) own->setContentsMargins(0, 0, 0, 0);
            containers_.insert(ContentOf(w), Slot{std::max(1, d.fieldColumns)});
        }
    }
    // Containers without a stretching child keep their controls at the top left.
    for (QWidget* container : built) {
        auto slot = containers_.find(container);
        if (slot != containers_.end()) Close(container, *slot);
    }
    if (auto slot = containers_.find(body_); corpoUsado && slot != containers_.end() && !closed_.contains(body_))
        Close(body_, *slot);
    if (translation_) {
        Register(QStringLiteral("Caption"), form_.Caption());
        translation_->Apply();
    }
    if (!fit_)
        fit_ = new FitForm(body_, form_);
    else
        static_cast<FitForm*>(fit_.data())->Fit();
}

QWidget* FormBuilder::Create(const ComponentDescription& d, QWidget* parent) {
    const QString& n = d.name;
    const QString& c = d.caption;
    switch (d.kind) {
        case Kind::Label: return new Label(parent, n, c);
        case Kind::Edit: return new Edit(parent, n);
        case Kind::Memo: return new Memo(parent, n);
        case Kind::CheckBox: return new CheckBox(parent, n, c);
        case Kind::RadioGroup: return new RadioGroup(parent, n, c);
        case Kind::RadioButton: return new RadioButton(parent, n, c);
        case Kind::ComboBox: return new ComboBox(parent, n, ComboStyle::DropDownList);
        case Kind::Button: return new Button(parent, n, c);
        case Kind::SpeedButton: return new SpeedButton(parent, n, c);
        case Kind::DateEdit: return new DateEdit(parent, n);
        case Kind::TimeEdit: return new TimeEdit(parent, n);
        case Kind::CurrencyEdit: return new CurrencyEdit(parent, n);
        case Kind::Image: return new Image(parent, n);
        case Kind::DBEdit: return new DBEdit(parent, n);
        case Kind::DBMemo: return new DBMemo(parent, n);
        case Kind::DBText: return new DBText(parent, n);
        case Kind::DBCheckBox: return new DBCheckBox(parent, n, c);
        case Kind::DBRadioGroup: return new DBRadioGroup(parent, n, c);
        case Kind::DBComboBox: return new DBComboBox(parent, n, ComboStyle::DropDownList);
        case Kind::DBLookupComboBox: return new DBLookupComboBox(parent, n);
        case Kind::DBDateEdit: return new DBDateEdit(parent, n);
        case Kind::DBCurrencyEdit: return new DBCurrencyEdit(parent, n);
        case Kind::DBCalcEdit: {
            auto* e = new DBCurrencyEdit(parent, n);
            e->SetCalculator(true);
            return e;
        }
        case Kind::CalcEdit: {
            auto* e = new CurrencyEdit(parent, n);
            e->SetCalculator(true);
            return e;
        }
        case Kind::DBButtonEdit: return new DBButtonEdit(parent, n);
        case Kind::DBImage: return new DBImage(parent, n);
        case Kind::DBGrid: return new DBGrid(parent, n);
        case Kind::PageControl: return new PageControl(parent, n);
        case Kind::TabSheet: {
            auto* pages = dynamic_cast<PageControl*>(parent);
            if (!pages) Refuse(d, QStringLiteral("a tab sheet needs a page control"));
            return new TabSheet(pages, n, c);
        }
        case Kind::GroupBox: return new GroupBox(parent, n, c);
        case Kind::Panel: {
            auto* p = new Panel(parent, n);
            p->SetBevelOuter(BevelCut::None);
            return p;
        }
        case Kind::Splitter: return new Splitter(parent, n);
        case Kind::ListBox: return new ListBox(parent, n);
        case Kind::DBNavigator: return new DBNavigator(parent, n);
        case Kind::DBCtrlGrid: return new DBCtrlGrid(parent, n);
        case Kind::LevelGrid: return new LevelGrid(parent, n);
        case Kind::SpinEdit: return new SpinEdit(parent, n);
    }
    Refuse(d, QStringLiteral("an unknown kind"));
}

void FormBuilder::Bind(Component* c, const ComponentDescription& d) {
    const QString key = d.name + u'.';
    Register(IsLabelled(d.kind) ? d.name + QStringLiteral("_Label.Caption") : key + QStringLiteral("Caption"), d.caption);
    if (!d.hint.isEmpty()) {
        c->SetHint(d.hint);
        Register(key + QStringLiteral("Hint"), d.hint);
    }
    QStringList captions, values;
    for (const ItemDescription& i : d.items) {
        captions << i.caption;
        values << (i.value.isEmpty() ? i.caption : i.value);
    }
    if (d.kind != Kind::DBCheckBox && d.kind != Kind::DBNavigator)
        for (int i = 0; i < captions.size(); ++i) Register(key + QStringLiteral("Items.%1").arg(i), captions[i]);
    // The named parts a control makes itself (a navigator's buttons).
    for (Component* part : ComponentsOf(c->Object())) {
        if (part->Name().isEmpty()) continue;
        Register(part->Name() + QStringLiteral(".Caption"), part->Caption());
        Register(part->Name() + QStringLiteral(".Hint"), part->Hint());
    }
    if (auto* a = dynamic_cast<DataAware*>(c)) {
        a->SetDataSource(SourceNamed(d, d.source));
        a->SetDataField(d.field);
    }
    if (auto* box = dynamic_cast<DBCheckBox*>(c)) {
        box->SetValueChecked(values.value(0, QStringLiteral("1")));
        box->SetValueUnchecked(values.value(1, QStringLiteral("0")));
    } else if (auto* radio = dynamic_cast<RadioGroup*>(c)) {
        radio->SetColumns(d.fieldColumns);
        radio->SetItems(captions);
        if (auto* db = dynamic_cast<DBRadioGroup*>(c)) db->SetValues(values);
    } else if (auto* lookup = dynamic_cast<DBLookupComboBox*>(c)) {
        lookup->KeyField = d.lookup.keyField;
        lookup->SetListFields(d.lookup.listFields);
        lookup->SetListSource(SourceNamed(d, d.lookup.source));
    } else if (auto* combo = dynamic_cast<ComboBox*>(c)) {
        combo->SetItems(captions);
        if (auto* db = dynamic_cast<DBComboBox*>(c)) db->SetValues(values);
    } else if (auto* list = dynamic_cast<ListBox*>(c)) {
        list->SetItems(captions);
    } else if (auto* navigator = dynamic_cast<DBNavigator*>(c)) {
        navigator->SetDataSource(SourceNamed(d, d.source));
        if (!d.items.empty()) {
            std::vector<NavigateButton> shown;
            for (const QString& name : captions)
                for (int b = 0; b <= int(NavigateButton::Cancel); ++b)
                    if (navigator->Button(NavigateButton(b))->Name().endsWith(u'_' + name, Qt::CaseInsensitive))
                        shown.push_back(NavigateButton(b));
            navigator->SetVisibleButtons(shown);
        }
    } else if (auto* rows = dynamic_cast<DBCtrlGrid*>(c)) {
        rows->SetDataSource(SourceNamed(d, d.source));
        if (d.lines > 0) rows->SetRowCount(d.lines);
    }
    if (!d.format.isEmpty()) {
        if (auto* money = dynamic_cast<CurrencyEdit*>(c))
            money->SetDisplayFormat(d.format);
        else if (auto* edit = dynamic_cast<Edit*>(c))
            edit->SetEditMask(d.format);
    }
    if (auto* grid = dynamic_cast<DBGrid*>(c)) {
        grid->SetDataSource(SourceNamed(d, d.source));
        grid->SetMultiSelect(d.multiSelect);
        for (const ColumnDescription& col : d.columns) {
            // Characters as the table says, never narrower than the title; none:
            // as the title and the values need.
            GridColumn& gc = grid->AddColumn(col.field, col.title);
            gc.SetWidthChars(col.width);
            gc.SetReadOnly(col.readOnly);
            gc.SetVisible(col.visible);
            gc.SetBand(col.band);
            if (col.editor == ColumnEditor::Check)
                gc.SetCheckBox(true);
            else
                gc.SetEditor(col.editor);
            if (!col.format.isEmpty()) gc.SetDisplayFormat(col.format);
            Register(key + QStringLiteral("Columns.%1.Title").arg(col.field), col.title);
        }
    }
    if (auto* levels = dynamic_cast<LevelGrid*>(c)) BindLevels(*levels, d);
    if (d.readOnly)
        if (auto* control = dynamic_cast<Control*>(c)) control->SetReadOnly(true);
}

// Each level takes the table's columns of its number, in table order.
void FormBuilder::BindLevels(LevelGrid& grid, const ComponentDescription& d) {
    const QString key = d.name + u'.';
    for (int l = 0; l < int(d.levels.size()); ++l) {
        const LevelDescription& ld = d.levels[std::size_t(l)];
        GridLevel level{SourceNamed(d, ld.source), ld.keyFields, ld.parentKeyFields, {}, ld.bands};
        for (int b = 0; b < int(ld.bands.size()); ++b)
            Register(key + QStringLiteral("Levels.%1.Bands.%2.Caption").arg(l).arg(b), ld.bands.at(b));
        for (const ColumnDescription& col : d.columns) {
            if (col.level != l) continue;
            level.columns.push_back({.field = col.field, .title = col.title, .format = col.format,
                                     .widthChars = col.width, .readOnly = col.readOnly, .visible = col.visible,
                                     .band = col.band, .style = col.style, .group = col.group,
                                     .summary = col.summary, .summaryFormat = col.summaryFormat,
                                     .editor = {.kind = col.editor}});
            Register(key + QStringLiteral("Levels.%1.Columns.%2.Title").arg(l).arg(col.field), col.title);
        }
        grid.AddLevel(std::move(level));
    }
    grid.SetMultiSelect(d.multiSelect);
    grid.SetNewRowCaption(d.caption);
}

QWidget* FormBuilder::NewLine(const QString& name, QWidget* parent) {
    auto* line = new QWidget(parent);
    line->setObjectName(name + QStringLiteral("_Line"));
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    return line;
}

// A part of a look-up after the ones before it on the line; hidden, it keeps its
// room, so the description stays where it was.
void FormBuilder::PlaceBeside(const ComponentDescription& d, QWidget* w, QWidget* line) {
    auto* row = static_cast<QBoxLayout*>(line->layout());
    if (auto* control = dynamic_cast<Control*>(w)) control->SetTabOrder(row->count());
    Size(d, w);
    if (IsLabelled(d.kind) && !d.caption.isEmpty()) {
        auto* label = new Label(line, d.name + QStringLiteral("_Label"), d.caption);
        label->setBuddy(w);
        KeepRoom(label);
        row->addWidget(label, 0, Qt::AlignVCenter);
    }
    KeepRoom(w);
    row->addWidget(w, d.stretch ? 1 : 0, Qt::AlignVCenter);
}

// F3 in a look-up's code clicks its search button (the first button beside it)
// while the button is shown and enabled; a form's own key handler, set after the
// build, takes its place.
void FormBuilder::SearchWithF3(QWidget* code, QWidget* line) {
    auto* control = dynamic_cast<Control*>(code);
    Control* button = nullptr;
    for (QObject* o : line->children())
        if (auto* b = dynamic_cast<Control*>(o); b && (qobject_cast<SpeedButton*>(o) || qobject_cast<Button*>(o))) {
            button = b;
            break;
        }
    if (!control || !button || control->OnKeyDown) return;
    QPointer<QWidget> target = button->Widget();
    control->OnKeyDown = [target, button](QObject*, int& key, Qt::KeyboardModifiers shift) {
        if (key != Qt::Key_F3 || shift != Qt::NoModifier || !target || !target->isVisible() || !target->isEnabled())
            return;
        key = 0;
        button->Click();
    };
}

// Widths in characters; heights in lines. A memo that does not stretch is as
// high as its lines (three unless the table says), so the grids and lists beside
// it take the room.
void FormBuilder::Size(const ComponentDescription& d, QWidget* w) {
    if (d.width > 0 && !IsContainerKind(d.kind)) w->setFixedWidth(WidthForCharacters(w, d.width));
    const bool memo = d.kind == Kind::Memo || d.kind == Kind::DBMemo;
    const int lines = d.lines > 0 ? d.lines : memo ? 3 : 0;
    if (lines > 0 && d.kind != Kind::DBCtrlGrid)
        w->setMinimumHeight(w->fontMetrics().lineSpacing() * (lines + 1) +
                            2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    if (memo && !d.stretch) w->setMaximumHeight(w->minimumHeight());
}

void FormBuilder::Place(const ComponentDescription& d, QWidget* w, QWidget* parent, QWidget* line) {
    if (line) {
        // The code opens its line; the line takes the code's cell.
        auto* row = static_cast<QBoxLayout*>(line->layout());
        if (auto* control = dynamic_cast<Control*>(w)) control->SetTabOrder(0);
        Size(d, w);
        KeepRoom(w);
        row->addWidget(w, 0, Qt::AlignVCenter);
    }
    QWidget* cell = line ? line : w;
    auto slot = containers_.find(parent);
    if (slot == containers_.end()) {
        if (auto* splitter = qobject_cast<QSplitter*>(parent)) {
            splitter->addWidget(w);
            if (d.stretch) splitter->setStretchFactor(splitter->indexOf(w), 1);
        }
        // Page controls place their sheets; a container of the form's own (a tool
        // bar) lines its children up itself.
        return;
    }
    if (line)
        line->setProperty("ui_tabOrder", slot->tabIndex++);
    else if (auto* control = dynamic_cast<Control*>(w))
        control->SetTabOrder(slot->tabIndex++);
    if (!line) Size(d, w);
    Label* label = nullptr;
    QLayout* layout = parent->layout();
    // The first labelled control of a row that stands in a field grid puts its
    // label in the grid's label column, so its left edge is the other fields'.
    QGridLayout* outer = nullptr;
    int outerRow = 0, outerSpan = 0;
    if (auto* box = qobject_cast<QHBoxLayout*>(layout); box && box->count() == 0 && parent->parentWidget())
        if (auto* grid = qobject_cast<QGridLayout*>(parent->parentWidget()->layout()); grid && grid->indexOf(parent) >= 0) {
            int r = 0, c = 0, rs = 0, cs = 0;
            grid->getItemPosition(grid->indexOf(parent), &r, &c, &rs, &cs);
            if (c == 0 && cs > 1) {
                outer = grid;
                outerRow = r;
                outerSpan = cs;
            }
        }
    if (IsLabelled(d.kind) && !d.caption.isEmpty()) {
        // In a control grid the caption is the title over the control's column.
        auto* rows = dynamic_cast<DBCtrlGrid*>(parent->parentWidget());
        QWidget* owner = rows && rows->RowPanel() == parent ? static_cast<QWidget*>(rows)
                         : outer                             ? parent->parentWidget()
                                                             : parent;
        label = new Label(owner, d.name + QStringLiteral("_Label"), d.caption);
        label->setBuddy(w);
        if (rows && rows->RowPanel() == parent) {
            rows->AddTitle(w, label);
            label = nullptr;
        }
    }
    if (label && outer) {
        new FollowRow(label, parent);
        outer->removeWidget(parent);
        outer->addWidget(label, outerRow, 0, Qt::AlignLeft | Qt::AlignVCenter);
        outer->addWidget(parent, outerRow, 1, 1, outerSpan - 1);
        label = nullptr;
    }
    const int stretch = d.stretch ? 1 : 0;
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        const int pairs = slot->pairs;
        if ((d.newRow || TakesWholeRow(d.kind)) && slot->pair > 0) {
            ++slot->row;
            slot->pair = 0;
        }
        if (TakesWholeRow(d.kind) && !line) {
            // A whole row reaches into the column that takes the room left: a grid (or
            // the panel or group holding one) fills its container.
            const int fill = 1;
            if (label) {
                grid->addWidget(label, slot->row, 0, Qt::AlignLeft | Qt::AlignTop);
                grid->addWidget(w, slot->row, 1, 1, 2 * pairs - 1 + fill);
            } else {
                grid->addWidget(w, slot->row, 0, 1, 2 * pairs + fill);
            }
            if (stretch) grid->setRowStretch(slot->row, 1);
            slot->stretches |= d.stretch;
            ++slot->row;
            return;
        }
        // A pair keeps its cells while hidden, so the fields after it stay put
        // whatever a mode shows.
        if (label) {
            KeepRoom(label);
            grid->addWidget(label, slot->row, 2 * slot->pair, Qt::AlignLeft | Qt::AlignVCenter);
        }
        KeepRoom(cell);
        grid->addWidget(cell, slot->row, 2 * slot->pair + 1, Qt::AlignLeft | Qt::AlignVCenter);
        if (stretch) grid->setRowStretch(slot->row, 1);
        slot->stretches |= d.stretch;
        if (++slot->pair == pairs) {
            ++slot->row;
            slot->pair = 0;
        }
        return;
    }
    auto* box = static_cast<QBoxLayout*>(layout);
    slot->stretches |= d.stretch;
    const bool row = box->direction() == QBoxLayout::LeftToRight;
    if (label) box->addWidget(label, 0, row ? Qt::AlignVCenter : Qt::Alignment());
    // Side by side, a box that does not stretch is as high as its contents.
    const bool box_ = d.kind == Kind::GroupBox || d.kind == Kind::Panel;
    box->addWidget(cell, stretch, row && box_ && !d.stretch ? Qt::AlignTop : Qt::Alignment());
}

// Rows and field grids stacked one under the other: their first labels take the
// width of the widest, so the controls below each other start at one left edge.
static void LineUpRowLabels(QBoxLayout& column) {
    std::vector<QLabel*> labels;     // the first label of each row
    std::vector<QGridLayout*> grids;  // the label column of each field grid
    int widest = 0;
    for (int i = 0; i < column.count(); ++i) {
        QWidget* row = column.itemAt(i)->widget();
        if (!row || !dynamic_cast<Panel*>(row)) continue;
        if (auto* inner = qobject_cast<QHBoxLayout*>(row->layout()); inner && inner->count() > 1) {
            auto* label = qobject_cast<QLabel*>(inner->itemAt(0)->widget());
            if (!label || label->text().isEmpty()) continue;
            labels.push_back(label);
            widest = std::max(widest, label->sizeHint().width());
        } else if (auto* grid = qobject_cast<QGridLayout*>(row->layout())) {
            bool labelled = false;
            for (int k = 0; k < grid->count(); ++k) {
                int r = 0, c = 0, rs = 0, cs = 0;
                grid->getItemPosition(k, &r, &c, &rs, &cs);
                auto* label = qobject_cast<QLabel*>(grid->itemAt(k)->widget());
                if (c != 0 || cs != 1 || !label) continue;
                labelled = true;
                widest = std::max(widest, label->sizeHint().width());
            }
            if (labelled) grids.push_back(grid);
        }
    }
    if (labels.size() + grids.size() < 2) return;
    for (QLabel* l : labels) l->setMinimumWidth(widest);
    for (QGridLayout* g : grids) g->setColumnMinimumWidth(0, widest);
}

void FormBuilder::Close(QWidget* container, const Slot& slot) {
    if (closed_.contains(container)) return;
    closed_.insert(container);
    QLayout* l = container->layout();
    if (auto* column = qobject_cast<QVBoxLayout*>(l)) LineUpRowLabels(*column);
    if (auto* grid = qobject_cast<QGridLayout*>(l)) {
        grid->setColumnStretch(2 * slot.pairs, 1);
        if (!slot.stretches) grid->setRowStretch(grid->rowCount(), 1);
    } else if (auto* box = qobject_cast<QBoxLayout*>(l); box && !slot.stretches) {
        box->addStretch(1);
    }
}

FormBuilder& FormBuilder::On(const QString& name, NotifyEvent handler) { return On(name, &Control::OnClick, std::move(handler)); }

FormBuilder& FormBuilder::On(const QString& name, NotifyEvent Control::*event, NotifyEvent handler) {
    Get<Control>(name)->*event = std::move(handler);
    return *this;
}

}  // namespace ui
