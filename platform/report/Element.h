#pragma once
// One printable of a band: a caption, a data field, a computed text, a system
// value (page number, page count, print date), a running total, a picture or a
// line/shape. Places are in millimetres from the band's top-left corner.
//
// A text element prints on one line clipped to its box unless it wraps (a memo):
// a wrapping element that stretches makes its band as tall as its text needs,
// and elements placed to shift with it move down by as much as it grew.
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <functional>

#include "platform/sys/Abort.h"

namespace db {
class DataSet;
class Field;
}

namespace report {

class Group;
class Report;

struct Box {
    double left = 0, top = 0, width = 0, height = 0;
};

enum class Align { Left, Center, Right };
enum class SysValue { PageNumber, PageCount, PageOfPages, Date, Time, DateTime };
enum class TotalKind { Sum, Count };
enum class ShapeKind { HorizontalLine, VerticalLine, Rectangle };

class TARVO_PLATFORM_API Element {
public:
    enum class Kind { Label, Field, Function, System, Total, Image, Shape, SubReport };

    Element(Kind kind, const Box& box);

    Kind GetKind() const { return kind_; }
    bool IsText() const { return kind_ != Kind::Image && kind_ != Kind::Shape && kind_ != Kind::SubReport; }

    // Common properties; setters return the element so a definition reads as one line.
    const QString& Name() const { return name_; }
    Element& SetName(const QString& name);
    const Box& GetBox() const { return box_; }
    Element& SetBox(const Box& box);
    Element& SetLeft(double mm);
    Element& SetTop(double mm);
    Element& SetWidth(double mm);
    Element& SetHeight(double mm);
    bool Visible() const { return visible_; }
    Element& SetVisible(bool visible);
    Element& SetColor(const QColor& color);
    const QColor& Color() const { return color_; }
    Element& SetBackground(const QColor& color);
    const QColor& Background() const { return background_; }
    // A frame drawn around the box (as tall as the element grew).
    Element& SetFrame(bool frame);
    bool Frame() const { return frame_; }
    // Moves down by as much as `above` (an element of the same band) grew.
    Element& ShiftRelativeTo(const Element* above);
    const Element* ShiftedBy() const { return shiftedBy_; }

    // Text elements. The font size is in points.
    const QFont& Font() const { return font_; }
    Element& SetFont(const QFont& font);
    Element& SetFontSize(double points);
    Element& SetBold(bool bold);
    Element& SetItalic(bool italic);
    Align Alignment() const { return alignment_; }
    Element& SetAlignment(Align alignment);
    bool WordWrap() const { return wordWrap_; }
    Element& SetWordWrap(bool wrap);
    // A stretching text wraps, and grows to its lines.
    bool Stretch() const { return stretch_; }
    Element& SetStretch(bool stretch);
    // A label's caption; for a system value or a total, the text printed before it.
    const QString& Text() const { return text_; }
    Element& SetText(const QString& text);
    // FormatFloat or FormatDateTime mask of the value ("#,0.00;-#,0.00", "dd/mm/yyyy").
    const QString& DisplayFormat() const { return displayFormat_; }
    Element& SetDisplayFormat(const QString& mask);

    // Sources. A field is read from `dataSet`, or from the report's dataset when null.
    const QString& FieldName() const { return field_; }
    db::DataSet* DataSet() const { return dataSet_; }
    Element& SetField(const QString& field, db::DataSet* dataSet = nullptr);
    const std::function<QString()>& Function() const { return function_; }
    Element& SetFunction(std::function<QString()> function);
    SysValue System() const { return system_; }
    Element& SetSystem(SysValue value);

    // Totals: a sum of a field or of a computed amount, or a count of detail rows.
    // A total counts the detail being printed (a running total in the detail
    // shows the row's own number). It starts from zero at the start of the report,
    // at each new page in the page footer, at each new group in that group's
    // footer, and at each start of its reset group when one is set.
    TotalKind Total() const { return total_; }
    Element& SetTotal(TotalKind kind);
    const std::function<double()>& Amount() const { return amount_; }
    Element& SetAmount(std::function<double()> amount);
    double TotalValue() const { return kind_ == Kind::Total && total_ == TotalKind::Count ? count_ : sum_; }
    struct Tally {
        double sum = 0;
        int count = 0;
    };
    Tally GetTally() const { return {sum_, count_}; }
    void SetTally(const Tally& tally);
    const Group* ResetGroup() const { return resetGroup_; }
    Element& SetResetGroup(const Group* group);
    void ResetTotal();
    void Accumulate(double amount);
    void Withdraw(double amount);

    // Pictures: a fixed picture or one read from a blob field.
    const QImage& Image() const { return image_; }
    Element& SetImage(const QImage& image);
    // False (and no picture) when the bytes are no picture Qt reads.
    bool LoadImage(const QByteArray& bytes);
    bool KeepAspect() const { return keepAspect_; }
    Element& SetKeepAspect(bool keep);

    // A sub-report: another report (its own rows, title, column header, groups,
    // detail and summary; no pages of its own) laid out within the box's width
    // each time the band prints; the band grows with it.
    Report* SubReport() const { return subReport_; }
    Element& SetSubReport(Report* report);

    // Shapes; pen width in millimetres.
    ShapeKind Shape() const { return shape_; }
    Element& SetShape(ShapeKind shape);
    double PenWidth() const { return penWidth_; }
    Element& SetPenWidth(double mm);

private:
    Kind kind_;
    QString name_;
    Box box_;
    bool visible_ = true;
    QColor color_ = Qt::black;
    QColor background_;  // invalid: transparent
    bool frame_ = false;
    const Element* shiftedBy_ = nullptr;
    QFont font_;
    Align alignment_ = Align::Left;
    bool wordWrap_ = false;
    bool stretch_ = false;
    QString text_;
    QString displayFormat_;
    QString field_;
    db::DataSet* dataSet_ = nullptr;
    std::function<QString()> function_;
    SysValue system_ = SysValue::PageNumber;
    TotalKind total_ = TotalKind::Sum;
    std::function<double()> amount_;
    const Group* resetGroup_ = nullptr;
    double sum_ = 0;
    int count_ = 0;
    Report* subReport_ = nullptr;
    QImage image_;
    bool keepAspect_ = false;
    ShapeKind shape_ = ShapeKind::HorizontalLine;
    double penWidth_ = 0.2;
};

}  // namespace report
