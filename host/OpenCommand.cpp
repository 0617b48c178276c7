#include "host/OpenCommand.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "host/ExportMenu.h"
#include "host/HandOver.h"
#include "host/HostDatabase.h"
#include "host/LibraryLoader.h"
#include "host/PrintCommand.h"
#include "host/SessionCommand.h"
#include "host/VentrelSession.h"
#include "host/abi/Abi.h"
#include "host/screens/F_Boletos.h"
#include "host/screens/F_Devolucao_Nota_Saida.h"
#include "host/CertificadoAvulsoCommand.h"
#include "host/CertificadoCommand.h"
#include "host/screens/F_Nota_Avulsa.h"
#include "host/screens/F_Nota_Faturada.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormDriver.h"

namespace host {

namespace {

struct Pedido {
    QString exportacao;
    bool modal = true;
    QString png;
};

int Uso(QTextStream& err) {
    err << "usage: tarvo-host open EXPORT [--modeless] [--png FILE]\n"
           "  EXPORT       an export of the main window's menu: an opener, or a print export\n"
           "               (its calling screen opens)\n"
           "  --modeless   call the opener with the modal flag clear\n"
           "  --png FILE   save the first form shown as a PNG and close it (needed without a display)\n"
           "exit codes: 0 the form was shown (and saved); 1 no form was shown or the PNG can't be written\n"
           "            (its folder missing included); 2 an export the menu does not offer or a malformed\n"
           "            command line; 3 a library missing; 4 the export missing from its library\n";
    return 2;
}

// False on a malformed command line.
bool Le(const QStringList& a, Pedido& p) {
    if (a.isEmpty() || a.first().startsWith(u"--")) return false;
    p.exportacao = a.first();
    for (qsizetype i = 1; i < a.size(); ++i) {
        if (a[i] == u"--modeless") p.modal = false;
        else if (a[i] == u"--png" && i + 1 < a.size()) p.png = a[++i];
        else return false;
    }
    return true;
}

// Saves the first form the application shows, once it is laid out, and closes it.
class PrimeiroFormulario : public QObject {
public:
    explicit PrimeiroFormulario(const QString& arquivo) : arquivo_(arquivo) { qApp->installEventFilter(this); }
    ~PrimeiroFormulario() override { qApp->removeEventFilter(this); }

    bool Visto() const { return visto_; }
    bool Salvo() const { return salvo_; }
    // Runs the event loop until the form is saved and closed.
    void Aguarda() {
        if (fechado_) return;
        QEventLoop loop;
        loop_ = &loop;
        loop.exec();
        loop_ = nullptr;
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        auto* form = e->type() == QEvent::Show ? qobject_cast<ui::Form*>(o) : nullptr;
        if (visto_ || !form || !form->isWindow()) return false;
        visto_ = true;
        QTimer::singleShot(0, this, [this, f = QPointer<ui::Form>(form)] {
            if (f) {
                salvo_ = ui::SaveFormPng(*f, arquivo_);
                f->Close();
            }
            fechado_ = true;
            if (loop_) loop_->quit();
        });
        return false;
    }

private:
    QString arquivo_;
    bool visto_ = false;
    bool salvo_ = false;
    bool fechado_ = false;
    QEventLoop* loop_ = nullptr;
};

// A non-modal form lives until it is saved, or else until the user closes the last window.
void AguardaFormularios(PrimeiroFormulario* primeiro) {
    if (primeiro) return primeiro->Visto() ? primeiro->Aguarda() : void();
    if (QApplication::topLevelWidgets().isEmpty()) return;
    QEventLoop loop;
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &loop, &QEventLoop::quit);
    loop.exec();
}

int Abre(const Pedido& pedido, const MenuExport& entrada, QTextStream& out, QTextStream& err) {
    HostDatabase banco(HostDatabase::DefaultPath());
    std::unique_ptr<PrimeiroFormulario> primeiro;
    if (!pedido.png.isEmpty()) primeiro = std::make_unique<PrimeiroFormulario>(pedido.png);
    if (ui::Form* tela = CreateScreen(entrada, banco.Connection(), nullptr)) {
        tela->ShowModal();
        tela->Free();
    } else {
        CallOpener(banco, entrada, pedido.modal, [&] {
            if (!pedido.modal) AguardaFormularios(primeiro.get());
        });
    }
    if (!primeiro) return 0;
    if (!primeiro->Visto()) {
        err << "tarvo-host: " << pedido.exportacao << " showed no form\n";
        return 1;
    }
    if (!primeiro->Salvo()) {
        err << "tarvo-host: can't write " << pedido.png << '\n';
        return 1;
    }
    out << pedido.exportacao << ": saved " << pedido.png << '\n';
    return 0;
}

}  // namespace

ui::Form* CreateScreen(const MenuExport& entry, db::Connection& connection, QObject* owner) {
    switch (entry.kind) {
        case ExportKind::NotaFaturada: return new F_Nota_Faturada(owner, connection, entry.name);
        case ExportKind::NotaAvulsa: return new F_Nota_Avulsa(owner, connection, entry.name);
        case ExportKind::Devolucao: return new F_Devolucao_Nota_Saida(owner, connection, entry.name);
        case ExportKind::Boleto: return new F_Boletos(owner, connection, entry.name);
        case ExportKind::Certificado: return CreateCertificateScreen(connection, owner, entry.name);
        case ExportKind::CertificadoAvulso: return CreateStandAloneCertificateScreen(connection, owner, entry.name);
        case ExportKind::Opener: return nullptr;
    }
    return nullptr;
}

void CallOpener(HostDatabase& database, const MenuExport& entry, bool modal, const std::function<void()>& whileOpen) {
    const auto open = [&](Library& library) {
        if (entry.booleanFlag)
            library.Function<hostabi::Entidade2Function>(entry.name)(nullptr, modal);
        else
            library.Function<hostabi::OpenerFunction>(entry.name)(nullptr, modal ? 1 : 0);
        if (whileOpen) whileOpen();
    };
    // Ventrel opens a connection of its own on the database file instead of
    // borrowing the host's session.
    if (entry.library == u"libVentrel.so") {
        BindVentrel(LibraryFolder(), HandOver::FromSettings(), open, entry.library);
    } else {
        BindAndRelease(database, LibraryFolder(), HandOver::FromSettings(), entry.library, open);
    }
}

int OpenMain(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    Pedido pedido;
    if (!Le(arguments, pedido)) return Uso(err);
    const MenuExport* entrada = FindMenuExport(pedido.exportacao);
    if (!entrada) {
        err << "tarvo-host: " << pedido.exportacao << " is not an export of the menu\n";
        return 2;
    }
    if (pedido.png.isEmpty() && !HasDisplay()) {
        err << "tarvo-host: open needs a display, or --png FILE\n";
        return 2;
    }
    // The picture goes where it is asked, never into a folder made for it.
    if (!pedido.png.isEmpty() && !QFileInfo(QFileInfo(pedido.png).absolutePath()).isDir()) {
        err << "tarvo-host: can't write " << pedido.png << ": the folder " << QFileInfo(pedido.png).absolutePath()
            << " does not exist\n";
        return 1;
    }
    return Abre(pedido, *entrada, out, err);
}

}  // namespace host
