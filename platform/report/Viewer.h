#pragma once
// The page viewer: one page of a prepared report in a scroll box, with page
// navigation and zoom (to the page's width, the whole page, or a percentage).
// Preview windows are built around it.
//
// A viewer given a report (rather than pages) prepares it only when first asked
// to draw, so a preview window shows at once and runs the report's queries only
// once the user is there to see the pages.
#include <QScrollArea>
#include <vector>

#include "platform/report/Document.h"
#include "platform/sys/Abort.h"

class QLabel;

namespace report {

class Report;

class TARVO_PLATFORM_API Viewer : public QScrollArea {
    Q_OBJECT
public:
    enum class ZoomMode { PageWidth, WholePage, Percent };

    explicit Viewer(QWidget* parent = nullptr);

    void SetDocument(const Document& document);
    const Document& GetDocument() const { return document_; }
    // The report drawn on the first Draw(); the viewer shows no page until then.
    // The caller keeps ownership.
    void SetReport(Report* report);
    Report* GetReport() const { return report_; }
    // Prepares the report into the viewer the first time; later calls do nothing.
    void Draw();
    bool Drawn() const { return drawn_; }
    // Prints the pages drawn (drawing them first) through the current devices,
    // with the report's print dialog.
    bool Print();
    // The page shown, from 1; 0 when the report has no page.
    int PageNo() const { return document_.PageCount() ? page_ + 1 : 0; }
    int PageCount() const { return document_.PageCount(); }
    // The page's position among all pages, from 1: the number printed on a page
    // may start again with a group, this one never does.
    int AbsolutePageNo() const { return PageNo(); }
    // Page moves stay within the first and the last page.
    void FirstPage() { GotoPage(1); }
    void PriorPage() { GotoPage(PageNo() - 1); }
    void NextPage() { GotoPage(PageNo() + 1); }
    void LastPage() { GotoPage(PageCount()); }
    void GotoPage(int number);

    ZoomMode Zoom() const { return mode_; }
    int ZoomPercent() const { return percent_; }
    void SetZoomMode(ZoomMode mode);
    void SetZoomPercent(int percent);
    // Dots per inch the page is drawn at now.
    double Resolution() const { return Resolution(document_.SheetSize()); }
    QLabel* Sheet() const { return sheet_; }
    QString StatusText() const;

    // Scrolling the page, by the scroll bars' own steps.
    void ScrollBy(int horizontalSteps, int verticalSteps);
    void ScrollToTop();
    void ScrollToBottom();
    bool AtTop() const;
    // At the bottom: the position has reached the range minus the visible height.
    bool AtBottom() const;
    int VerticalPosition() const;

signals:
    void PageChanged(int page);
    void StatusChanged(const QString& status);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Render();
    void Show(const QImage& image);
    // Dots per inch a sheet of that size is drawn at.
    double Resolution(const QSizeF& mm) const;

    Document document_;
    std::vector<bool> shown_;  // pages of document_ produced for the screen
    Report* report_ = nullptr;
    bool drawn_ = true;  // a viewer given pages has them drawn
    int page_ = 0;
    ZoomMode mode_ = ZoomMode::Percent;
    int percent_ = 100;
    QLabel* sheet_;
};

}  // namespace report
