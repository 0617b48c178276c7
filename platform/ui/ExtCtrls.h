#pragma once
// Panels, bevels and radio groups.
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QSplitter>

#include "platform/ui/Control.h"

namespace ui {

enum class BevelCut { None, Lowered, Raised };

class TARVO_PLATFORM_API Panel : public QFrame, public Control {
    Q_OBJECT
public:
    Panel(QWidget* parent, const QString& name = {}, const QString& caption = {});
    QString Caption() const override { return caption_; }
    void SetCaption(const QString& text) override;
    void SetBevelOuter(BevelCut cut);
    bool IsContainer() const override { return true; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString caption_;
};

// A picture (a logo on a dialog or a report header), stretched to the control.
class TARVO_PLATFORM_API Image : public QLabel, public Control {
    Q_OBJECT
public:
    Image(QWidget* parent, const QString& name = {});
    // Loads a picture from a file or from bytes; false when it is not a picture.
    bool LoadFromFile(const QString& path);
    bool LoadFromBytes(const QByteArray& bytes);
    void Clear() { clear(); }
    bool Empty() const;
};

class TARVO_PLATFORM_API Bevel : public QFrame, public Control {
    Q_OBJECT
public:
    Bevel(QWidget* parent, const QString& name = {});
};

// A group of radio buttons in columns; ItemIndex is the checked one (-1: none).
// Enter and Tab reach the checked button only. The group is never smaller than its
// title and items need, also when a form gives it a smaller size.
class TARVO_PLATFORM_API RadioGroup : public QGroupBox, public Control {
    Q_OBJECT
public:
    RadioGroup(QWidget* parent, const QString& name = {}, const QString& caption = {},
               const char* className = "TRadioGroup");
    QString Caption() const override { return title(); }
    void SetCaption(const QString& t) override;
    QStringList Items() const { return items_; }
    void SetItems(const QStringList& items);
    // Another text for one item (a translation): the checked item stays.
    void SetItemCaption(int index, const QString& caption);
    int ItemIndex() const;
    // Runs OnClick when the index changes.
    void SetItemIndex(int index);
    int Columns() const { return columns_; }
    void SetColumns(int columns);
    bool ReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool r) override;
    void CollectTabStops(std::vector<QWidget*>& out) const override;

protected:
    virtual void IndexChanged() { FireClick(); }
    virtual void ItemsChanged() {}

private:
    void Rebuild();
    void FitContent();
    QStringList items_;
    int columns_ = 1;
    bool readOnly_ = false;
    QButtonGroup group_;
};

// Two or more sides the user resizes by dragging the bar between them; the sides
// are the splitter's child panels, in order.
class TARVO_PLATFORM_API Splitter : public QSplitter, public Control {
    Q_OBJECT
public:
    Splitter(QWidget* parent, const QString& name = {}, Qt::Orientation orientation = Qt::Horizontal);
    bool IsContainer() const override { return true; }
};

}  // namespace ui
