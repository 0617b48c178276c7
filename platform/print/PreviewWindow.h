#pragma once
// The preview window: one page at a time as it will look on the form, page
// navigation, zoom, and the print button in the state the layout set.
#include <QDialog>

#include "platform/print/Dialogs.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace print {

class TARVO_PLATFORM_API PreviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit PreviewWindow(const PreviewRequest& request, QWidget* parent = nullptr);

    int PageNumber() const { return page_ + 1; }
    int PageCount() const;
    double Zoom() const { return zoom_; }
    void ShowPage(int number);
    void SetZoom(double zoom);

    // The controls by role, for the tests.
    QPushButton* Primeira() const { return first_; }
    QPushButton* Anterior() const { return previous_; }
    QPushButton* Proxima() const { return next_; }
    QPushButton* Ultima() const { return last_; }
    QPushButton* Imprimir() const { return print_; }
    QComboBox* ZoomBox() const { return zoomBox_; }
    QLabel* PageLabel() const { return pageLabel_; }
    QLabel* Sheet() const { return sheet_; }

private:
    void Render();
    void Print();

    const PreviewRequest request_;  // a copy: the document and setup it names outlive the window
    int page_ = 0;
    double zoom_ = 1.0;
    QPushButton* first_;
    QPushButton* previous_;
    QPushButton* next_;
    QPushButton* last_;
    QPushButton* print_;
    QComboBox* zoomBox_;
    QLabel* pageLabel_;
    QLabel* sheet_;
    QScrollArea* scroll_;
};

}  // namespace print
