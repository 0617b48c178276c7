#pragma once
// The report preview: the page viewer under a tool bar with page navigation, the
// page number box, zoom, print and save as PDF, and a status line.
#include <QDialog>

#include "platform/report/Viewer.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace report {

class TARVO_PLATFORM_API PreviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit PreviewWindow(const Document& document, QWidget* parent = nullptr);

    Viewer* GetViewer() const { return viewer_; }
    // Lays a report out into the window: its first page shows as soon as it is
    // laid out, the others when the whole report is.
    void Load(Report& report);
    // Prints through the current devices, with the print dialog.
    void Print();
    // Asks for a file name and writes the pages there as PDF.
    void SavePdf();

    // The controls by role, for the tests.
    QPushButton* First() const { return first_; }
    QPushButton* Prior() const { return prior_; }
    QPushButton* Next() const { return next_; }
    QPushButton* Last() const { return last_; }
    QSpinBox* PageBox() const { return pageBox_; }
    QComboBox* ZoomBox() const { return zoomBox_; }
    QPushButton* PrintButton() const { return print_; }
    QPushButton* PdfButton() const { return pdf_; }
    QLabel* Status() const { return status_; }

private:
    void ApplyZoom(int index);
    void PageShown(int page);

    Viewer* viewer_;
    QPushButton* first_;
    QPushButton* prior_;
    QPushButton* next_;
    QPushButton* last_;
    QSpinBox* pageBox_;
    QComboBox* zoomBox_;
    QPushButton* print_;
    QPushButton* pdf_;
    QLabel* status_;
};

}  // namespace report
