#include "platform/report/Element.h"

namespace report {

namespace {

QFont DefaultFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8);
    return font;
}

}  // namespace

Element::Element(Kind kind, const Box& box) : kind_(kind), box_(box), font_(DefaultFont()) {}

Element& Element::SetName(const QString& name) {
    name_ = name;
    return *this;
}

Element& Element::SetBox(const Box& box) {
    box_ = box;
    return *this;
}

Element& Element::SetLeft(double mm) {
    box_.left = mm;
    return *this;
}

Element& Element::SetTop(double mm) {
    box_.top = mm;
    return *this;
}

Element& Element::SetWidth(double mm) {
    box_.width = mm;
    return *this;
}

Element& Element::SetHeight(double mm) {
    box_.height = mm;
    return *this;
}

Element& Element::SetVisible(bool visible) {
    visible_ = visible;
    return *this;
}

Element& Element::SetColor(const QColor& color) {
    color_ = color;
    return *this;
}

Element& Element::SetBackground(const QColor& color) {
    background_ = color;
    return *this;
}

Element& Element::SetFrame(bool frame) {
    frame_ = frame;
    return *this;
}

// A chain of shifts never loops back: an element that would end up shifting
// with itself keeps its place.
Element& Element::ShiftRelativeTo(const Element* above) {
    for (const Element* e = above; e; e = e->shiftedBy_)
        if (e == this) return *this;
    shiftedBy_ = above;
    return *this;
}

Element& Element::SetFont(const QFont& font) {
    font_ = font;
    return *this;
}

Element& Element::SetFontSize(double points) {
    font_.setPointSizeF(points);
    return *this;
}

Element& Element::SetBold(bool bold) {
    font_.setBold(bold);
    return *this;
}

Element& Element::SetItalic(bool italic) {
    font_.setItalic(italic);
    return *this;
}

Element& Element::SetAlignment(Align alignment) {
    alignment_ = alignment;
    return *this;
}

Element& Element::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    return *this;
}

Element& Element::SetStretch(bool stretch) {
    stretch_ = stretch;
    return *this;
}

Element& Element::SetText(const QString& text) {
    text_ = text;
    return *this;
}

Element& Element::SetDisplayFormat(const QString& mask) {
    displayFormat_ = mask;
    return *this;
}

Element& Element::SetField(const QString& field, db::DataSet* dataSet) {
    field_ = field;
    dataSet_ = dataSet;
    return *this;
}

Element& Element::SetFunction(std::function<QString()> function) {
    function_ = std::move(function);
    return *this;
}

Element& Element::SetSystem(SysValue value) {
    system_ = value;
    return *this;
}

Element& Element::SetTotal(TotalKind kind) {
    total_ = kind;
    return *this;
}

Element& Element::SetAmount(std::function<double()> amount) {
    amount_ = std::move(amount);
    return *this;
}

Element& Element::SetResetGroup(const Group* group) {
    resetGroup_ = group;
    return *this;
}

void Element::SetTally(const Tally& tally) {
    sum_ = tally.sum;
    count_ = tally.count;
}

void Element::ResetTotal() {
    sum_ = 0;
    count_ = 0;
}

void Element::Accumulate(double amount) {
    sum_ += amount;
    ++count_;
}

void Element::Withdraw(double amount) {
    sum_ -= amount;
    --count_;
}

Element& Element::SetImage(const QImage& image) {
    image_ = image;
    return *this;
}

bool Element::LoadImage(const QByteArray& bytes) {
    image_ = QImage::fromData(bytes);
    return !image_.isNull();
}

Element& Element::SetKeepAspect(bool keep) {
    keepAspect_ = keep;
    return *this;
}

Element& Element::SetSubReport(Report* report) {
    subReport_ = report;
    return *this;
}

Element& Element::SetShape(ShapeKind shape) {
    shape_ = shape;
    return *this;
}

Element& Element::SetPenWidth(double mm) {
    penWidth_ = mm;
    return *this;
}

}  // namespace report
