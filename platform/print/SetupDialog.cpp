#include "platform/print/SetupDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/print/PageRange.h"

namespace print {

namespace {

constexpr int kMaxCopies = 99;

}  // namespace

SetupDialog::SetupDialog(const SetupChoices& choices, QWidget* parent)
    : QDialog(parent),
      impressora_(new QLineEdit(choices.impressora)),
      porta_(new QLineEdit(choices.porta)),
      usaGerenciador_(new QCheckBox(QStringLiteral("Usar o gerenciador de impressão"))),
      copias_(new QSpinBox),
      todas_(new QRadioButton(QStringLiteral("Todas"))),
      intervalo_(new QRadioButton(QStringLiteral("Páginas"))),
      paginas_(new QLineEdit(choices.paginas)),
      preview_(new QCheckBox(QStringLiteral("Visualizar antes de imprimir"))),
      botoes_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel)) {
    setWindowTitle(QStringLiteral("Configurar impressão"));
    usaGerenciador_->setChecked(choices.usaGerenciador);
    copias_->setRange(1, kMaxCopies);
    copias_->setValue(choices.copias);
    (choices.paginas.isEmpty() ? todas_ : intervalo_)->setChecked(true);
    paginas_->setPlaceholderText(QStringLiteral("1-3,5"));
    preview_->setChecked(choices.preview);

    auto* pages = new QHBoxLayout;
    pages->addWidget(todas_);
    pages->addWidget(intervalo_);
    pages->addWidget(paginas_);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Impressora (fila)"), impressora_);
    form->addRow(QStringLiteral("Porta"), porta_);
    form->addRow(QString(), usaGerenciador_);
    form->addRow(QStringLiteral("Cópias"), copias_);
    form->addRow(QStringLiteral("Páginas"), pages);
    form->addRow(QString(), preview_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(botoes_);

    connect(botoes_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(intervalo_, &QRadioButton::toggled, this, &SetupDialog::UpdateState);
    connect(paginas_, &QLineEdit::textChanged, this, &SetupDialog::UpdateState);
    connect(usaGerenciador_, &QCheckBox::toggled, this, &SetupDialog::UpdateState);
    UpdateState();
}

// OK stays off while the page list can't be read.
void SetupDialog::UpdateState() {
    paginas_->setEnabled(intervalo_->isChecked());
    impressora_->setEnabled(usaGerenciador_->isChecked());
    porta_->setEnabled(!usaGerenciador_->isChecked());
    const bool pagesOk = !intervalo_->isChecked() || (!paginas_->text().trimmed().isEmpty() && IsPageList(paginas_->text()));
    botoes_->button(QDialogButtonBox::Ok)->setEnabled(pagesOk);
}

SetupChoices SetupDialog::Choices() const {
    SetupChoices choices;
    choices.impressora = impressora_->text().trimmed();
    choices.porta = porta_->text().trimmed();
    choices.usaGerenciador = usaGerenciador_->isChecked();
    choices.copias = copias_->value();
    choices.paginas = intervalo_->isChecked() ? paginas_->text().trimmed() : QString();
    choices.preview = preview_->isChecked();
    return choices;
}

}  // namespace print
