#include "platform/report/Band.h"

#include <algorithm>

#include "platform/db/Field.h"

namespace report {

Band::Band(BandKind kind, double height) : kind_(kind), height_(height) {}

Band& Band::SetHeight(double mm) {
    height_ = mm;
    return *this;
}

Band& Band::SetEnabled(bool enabled) {
    enabled_ = enabled;
    return *this;
}

Band& Band::SetSplitsAcrossPages(bool on) {
    splitsAcrossPages_ = on;
    return *this;
}

Band& Band::SetColor(const QColor& color) {
    color_ = color;
    return *this;
}

Element& Band::Add(Element::Kind kind, const Box& box) {
    elements_.push_back(std::make_unique<Element>(kind, box));
    return *elements_.back();
}

Element& Band::AddLabel(const QString& text, const Box& box) { return Add(Element::Kind::Label, box).SetText(text); }

Element& Band::AddField(const QString& field, const Box& box, db::DataSet* dataSet) {
    return Add(Element::Kind::Field, box).SetField(field, dataSet);
}

Element& Band::AddField(const db::Field& field, const Box& box) {
    return AddField(field.FieldName(), box, &field.GetDataSet());
}

Element& Band::AddMemo(const QString& field, const Box& box, db::DataSet* dataSet) {
    return AddField(field, box, dataSet).SetWordWrap(true).SetStretch(true);
}

Element& Band::AddText(std::function<QString()> text, const Box& box) {
    return Add(Element::Kind::Function, box).SetFunction(std::move(text));
}

Element& Band::AddSystem(SysValue value, const Box& box, const QString& prefix) {
    return Add(Element::Kind::System, box).SetSystem(value).SetText(prefix);
}

Element& Band::AddSum(const QString& field, const Box& box, const QString& prefix) {
    return Add(Element::Kind::Total, box).SetTotal(TotalKind::Sum).SetField(field).SetText(prefix);
}

Element& Band::AddSum(std::function<double()> amount, const Box& box, const QString& prefix) {
    return Add(Element::Kind::Total, box).SetTotal(TotalKind::Sum).SetAmount(std::move(amount)).SetText(prefix);
}

Element& Band::AddCount(const Box& box, const QString& prefix) {
    return Add(Element::Kind::Total, box).SetTotal(TotalKind::Count).SetText(prefix);
}

Element& Band::AddImage(const Box& box) { return Add(Element::Kind::Image, box); }

Element& Band::AddDbImage(const QString& field, const Box& box, db::DataSet* dataSet) {
    return Add(Element::Kind::Image, box).SetField(field, dataSet);
}

Element& Band::AddLine(const Box& box) {
    return Add(Element::Kind::Shape, box)
        .SetShape(box.width == 0 && box.height > 0 ? ShapeKind::VerticalLine : ShapeKind::HorizontalLine);
}

Element& Band::AddRectangle(const Box& box) { return Add(Element::Kind::Shape, box).SetShape(ShapeKind::Rectangle); }

Element& Band::AddSubReport(Report& report, const Box& box) {
    return Add(Element::Kind::SubReport, box).SetSubReport(&report);
}

Element* Band::Find(const QString& name) const {
    for (const auto& e : elements_)
        if (e->Name().compare(name, Qt::CaseInsensitive) == 0) return e.get();
    return nullptr;
}

void Band::Remove(Element& element) {
    for (const auto& e : elements_)
        if (e->ShiftedBy() == &element) e->ShiftRelativeTo(nullptr);
    std::erase_if(elements_, [&](const auto& e) { return e.get() == &element; });
}

}  // namespace report
