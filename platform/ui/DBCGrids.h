#pragma once
// The control grid: one panel of data-aware controls repeated for each record of
// a data source, RowCount rows at a time. The controls live once, on the row of the
// current record; the other rows show their records' values drawn in the same
// places. Clicking a row or moving the scroll bar moves the dataset there. A
// control of the row may have a title, shown once over its column.
#include <QFrame>
#include <QPointer>
#include <vector>

#include "platform/db/DataSource.h"
#include "platform/ui/Control.h"
#include "platform/ui/DataLink.h"

class QScrollBar;

namespace ui {

class Panel;
class Label;

class TARVO_PLATFORM_API DBCtrlGrid : public QFrame, public Control {
    Q_OBJECT
public:
    DBCtrlGrid(QWidget* parent, const QString& name = {});

    db::DataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::DataSource* source) { link_.SetDataSource(source); }
    int RowCount() const { return rowCount_; }
    void SetRowCount(int rows);
    // The panel that holds the controls of one row.
    ui::Panel* RowPanel() const { return panel_; }
    // The first record shown (0-based).
    int TopRow() const { return top_; }
    // Shows title (a label of the grid) over a control of the row panel.
    void AddTitle(QWidget* control, Label* title);
    bool IsContainer() const override { return true; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    int RowHeight() const;
    int TitleHeight() const;
    int Current() const;
    // Keeps the current record among the rows shown and puts the panel on it.
    void Follow();
    // Puts each title over its control's column.
    void PlaceTitles();
    void PaintRecord(QPainter& p, int record, int slot);

    int rowCount_ = 3;
    int top_ = 0;
    bool following_ = false;
    ui::Panel* panel_;
    std::vector<std::pair<QPointer<QWidget>, Label*>> titles_;
    DataSourceLink link_{[this](db::DataEvent) { Follow(); }};
    QScrollBar* scroll_;
};

}  // namespace ui
