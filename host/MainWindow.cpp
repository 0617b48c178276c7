#include "host/MainWindow.h"

#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "host/ExportMenu.h"
#include "host/HostDatabase.h"
#include "host/HostLanguage.h"
#include "host/OpenCommand.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Translation.h"

namespace host {

namespace {

const ui::FormTable kTela = {
    {.name = QStringLiteral("lbEscolha"), .kind = ui::Kind::Label,
     .caption = QStringLiteral("Escolha no menu a tela ou a impressão.")},
};

// The menu's groups, in menu order.
constexpr ExportKind kGrupos[] = {ExportKind::NotaFaturada, ExportKind::NotaAvulsa, ExportKind::Devolucao,
                                  ExportKind::Boleto, ExportKind::Certificado, ExportKind::CertificadoAvulso,
                                  ExportKind::Opener};

}  // namespace

MainWindow::MainWindow(HostDatabase& database, QObject* owner) : ui::Form(owner), database_(database) {
    setObjectName(QStringLiteral("F_Principal"));
    SetCaption(QStringLiteral("TARVO"));
    ui::FormBuilder builder(*this, HostTranslation(*this));
    builder.Build(kTela);
    BuildMenu(builder.Body());
    Created();
}

// The menu bar heads the body's layout; its items are components of the form, so
// the translation names them and FindComponent finds them.
void MainWindow::BuildMenu(QWidget* body) {
    auto* translation = Find<ui::Translation>(QStringLiteral("siLang_") + objectName());
    auto* barra = new QMenuBar(body);
    auto* itens = new ui::PopupMenu(this, QStringLiteral("MainMenu"));
    const auto texto = [translation](const QString& nome, const QString& caption) {
        const QString chave = nome + QStringLiteral(".Caption");
        if (!translation->HasText(chave)) translation->SetText(chave, {caption});
    };
    for (ExportKind kind : kGrupos) {
        QMenu* menu = nullptr;
        for (const MenuExport& entry : MenuExports()) {
            if (entry.kind != kind) continue;
            if (!menu) {
                ui::MenuItem* grupo = itens->Add(KindMenuName(kind), KindCaption(kind));
                texto(grupo->objectName(), KindCaption(kind));
                menu = new QMenu(barra);
                grupo->setMenu(menu);
                barra->addAction(grupo);
            }
            ui::MenuItem* item = itens->Add(MenuItemName(entry), entry.caption);
            texto(item->objectName(), entry.caption);
            item->OnClick = [this, &entry](QObject*) { Open(entry); };
            menu->addAction(item);
        }
    }
    body->layout()->setMenuBar(barra);
    translation->Apply();
}

ui::Form* MainWindow::Open(const MenuExport& entry) {
    ui::Form* tela = CreateScreen(entry, database_.Connection(), this);
    if (!tela) {
        CallOpener(database_, entry, true);
        return nullptr;
    }
    tela->OnClose = [](QObject*, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    tela->Show();
    return tela;
}

int MainWindowMain() {
    HostDatabase database(HostDatabase::DefaultPath());
    auto* window = new MainWindow(database);
    window->Show();
    const int result = QApplication::exec();
    window->Free();
    return result;
}

}  // namespace host
