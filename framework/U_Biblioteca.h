#pragma once
// The steps both libraries' frames take alike: creating the error dialog and the
// data module at start-up, binding the data module to the host's session (DBSync),
// freeing the shared objects (LibExit), and keeping a start-up failure for the next
// DBSync, since nothing can be raised out of a library's load.
#include <QPointer>
#include <QString>
#include <memory>

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace U_DataModule_Library {
class TDataModule_Library;
}
namespace db {
class Connection;
}
namespace C_Erro {
class TF_Erro;
}

namespace U_Biblioteca {

// Raises unless a widget application exists: the library's forms need the host's.
void ExigeAplicacao(const char* biblioteca);
// The error dialog (owned by the application object) and the data module, each
// put into its unit's global.
void CriaErroEDados(ui::Application& aplicacao, QPointer<C_Erro::TF_Erro>& erro,
                    std::unique_ptr<U_DataModule_Library::TDataModule_Library>& dados);
// The library's short date format.
void DefineFormatoData();

// DBSync: raises the kept start-up failure, refuses a library already released
// (`dados` null) or a missing handle; then installs the error dialog as the
// application's exception handler, attaches the data module's "Data_Base" to the
// host's connection, replaces its parameter list by the hand-over and makes the
// handed-over LANGUAGE (1 when missing or not a number) the active language.
void VinculaSessao(const char* biblioteca, const QString& falhaInicializacao, ui::Application& aplicacao,
                   const QPointer<C_Erro::TF_Erro>& erro, U_DataModule_Library::TDataModule_Library* dados,
                   db::Connection* handle);

// Empties the global, then frees the form it named.
void Libera(QPointer<ui::Form>& global);
// LibExit's last steps: the error dialog, then the data module, each unit global
// emptied before its object goes.
void LiberaErroEDados(QPointer<C_Erro::TF_Erro>& erro, std::unique_ptr<U_DataModule_Library::TDataModule_Library>& dados);
// Forgets the unit globals that still name this library's error dialog or data
// module (a state released without LibExit).
void EsqueceErroEDados(const C_Erro::TF_Erro* erro, const U_DataModule_Library::TDataModule_Library* dados);

// Runs the start-up; a failure is reported on stderr and returned for DBSync.
QString Inicializa(const char* biblioteca, void (*inicializa)());

}  // namespace U_Biblioteca
