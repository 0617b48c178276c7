#pragma once
// The exports the host offers in its main window's menu, one table for every
// library: each export with its menu caption and what calling it takes. A print
// export opens the screen it prints from (the screen hands it the user's
// selection); an opener is called directly and shows its own form.
#include <QString>
#include <vector>

namespace host {

enum class ExportKind {
    NotaFaturada,  // prints from the invoiced-notes screen
    NotaAvulsa,    // prints from the stand-alone invoice screen
    Devolucao,     // prints from the return screen
    Certificado,   // prints from the certificate screen (Ventrel_2)
    Opener,        // opens a form of its library (first argument ignored, second the modal flag)
    Boleto,        // prints bank slips from the host's receivables
    CertificadoAvulso,  // prints from the stand-alone certificate parameter screen (Ventrel_3)
};

struct MenuExport {
    QString name;     // the export's name in its library
    QString caption;  // Portuguese menu caption; the other languages come from the translation
    ExportKind kind;
    QString library = QStringLiteral("libVentrel_3.so");
    // An opener whose modal flag is a Boolean (hostabi::Entidade2Function), not an
    // integer (hostabi::OpenerFunction).
    bool booleanFlag = false;
};

// In menu order; the menu groups the entries by kind.
const std::vector<MenuExport>& MenuExports();
// The entry of an export (nullptr when the menu has none).
const MenuExport* FindMenuExport(const QString& name);
// The entry of an export of one library: the certificate exports of Ventrel_3 and
// Ventrel_2 share their names.
const MenuExport* FindMenuExport(const QString& name, const QString& library);
// The Portuguese caption of a kind's menu, and the name of its menu item.
QString KindCaption(ExportKind kind);
QString KindMenuName(ExportKind kind);
// The name of an export's menu item.
QString MenuItemName(const MenuExport& entry);

}  // namespace host
