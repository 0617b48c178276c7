#pragma once
// The set-up dialog: print queue or port, copies, pages and preview.
#include <QDialog>

#include "platform/print/Dialogs.h"

class QCheckBox;
class QDialogButtonBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace print {

class TARVO_PLATFORM_API SetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit SetupDialog(const SetupChoices& choices, QWidget* parent = nullptr);

    SetupChoices Choices() const;

    // The controls by role, for the tests.
    QLineEdit* Impressora() const { return impressora_; }
    QLineEdit* Porta() const { return porta_; }
    QCheckBox* UsaGerenciador() const { return usaGerenciador_; }
    QSpinBox* Copias() const { return copias_; }
    QRadioButton* Todas() const { return todas_; }
    QRadioButton* Intervalo() const { return intervalo_; }
    QLineEdit* Paginas() const { return paginas_; }
    QCheckBox* Preview() const { return preview_; }
    QDialogButtonBox* Botoes() const { return botoes_; }

private:
    void UpdateState();

    QLineEdit* impressora_;
    QLineEdit* porta_;
    QCheckBox* usaGerenciador_;
    QSpinBox* copias_;
    QRadioButton* todas_;
    QRadioButton* intervalo_;
    QLineEdit* paginas_;
    QCheckBox* preview_;
    QDialogButtonBox* botoes_;
};

}  // namespace print
