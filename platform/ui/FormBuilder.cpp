#include "platform/ui/FormBuilder.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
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
        QWidget* w = Create(d, parent);
        built.insert(d.name.toLower(), ContentOf(w));
        Bind(dynamic_cast<Component*>(w), d);
        Place(d, w, parent);
        if (HasOwnLayout(d.kind)) {
            NewLayout(d.arrange, ContentOf(w));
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

void FormBuilder::Place(const ComponentDescription& d, QWidget* w, QWidget* parent) {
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
    if (auto* control = dynamic_cast<Control*>(w)) control->SetTabOrder(slot->tabIndex++);
    if (d.width > 0 && !IsContainerKind(d.kind)) w->setFixedWidth(WidthForCharacters(w, d.width));
    if (d.lines > 0 && d.kind != Kind::DBCtrlGrid) w->setMinimumHeight(w->fontMetrics().lineSpacing() * (d.lines + 1) + 2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    Label* label = nullptr;
    if (IsLabelled(d.kind) && !d.caption.isEmpty()) {
        // In a control grid the caption is the title over the control's column.
        auto* rows = dynamic_cast<DBCtrlGrid*>(parent->parentWidget());
        label = new Label(rows && rows->RowPanel() == parent ? static_cast<QWidget*>(rows) : parent,
                          d.name + QStringLiteral("_Label"), d.caption);
        label->setBuddy(w);
        if (rows && rows->RowPanel() == parent) {
            rows->AddTitle(w, label);
            label = nullptr;
        }
    }
    const int stretch = d.stretch ? 1 : 0;
    QLayout* layout = parent->layout();
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        const int pairs = slot->pairs;
        if ((d.newRow || TakesWholeRow(d.kind)) && slot->pair > 0) {
            ++slot->row;
            slot->pair = 0;
        }
        if (TakesWholeRow(d.kind)) {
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
        if (label) grid->addWidget(label, slot->row, 2 * slot->pair, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(w, slot->row, 2 * slot->pair + 1, Qt::AlignLeft | Qt::AlignVCenter);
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
    if (label) box->addWidget(label, 0, box->direction() == QBoxLayout::LeftToRight ? Qt::AlignVCenter : Qt::Alignment());
    box->addWidget(w, stretch);
}

void FormBuilder::Close(QWidget* container, const Slot& slot) {
    if (closed_.contains(container)) return;
    closed_.insert(container);
    QLayout* l = container->layout();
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
