#pragma once
// The page viewer: one page of a prepared report in a scroll box, with page
// navigation and zoom (to the page's width, the whole page, or a percentage).
// Preview windows are built around it.
#include <QScrollArea>

#include "platform/report/Document.h"
#include "platform/sys/Abort.h"

class QLabel;

namespace report {

class TARVO_PLATFORM_API Viewer : public QScrollArea {
    Q_OBJECT
public:
    enum class ZoomMode { PageWidth, WholePage, Percent };

    explicit Viewer(QWidget* parent = nullptr);

    void SetDocument(const Document& document);
    const Document& GetDocument() const { return document_; }
    // The page shown, from 1; 0 when the report has no page.
    int PageNo() const { return document_.PageCount() ? page_ + 1 : 0; }
    int PageCount() const { return document_.PageCount(); }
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
    double Resolution() const;
    QLabel* Sheet() const { return sheet_; }
    QString StatusText() const;

signals:
    void PageChanged(int page);
    void StatusChanged(const QString& status);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Render();

    Document document_;
    int page_ = 0;
    ZoomMode mode_ = ZoomMode::Percent;
    int percent_ = 100;
    QLabel* sheet_;
};

}  // namespace report
