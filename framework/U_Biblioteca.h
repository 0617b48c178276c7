#pragma once
// The steps both libraries' frames take alike: creating the error dialog and the
// data module at start-up, binding the data module to the host's session (DBSync),
// freeing the shared objects (LibExit), and keeping a start-up failure for the next
// DBSync, since nothing can be raised out of a library's load.
#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <memory>

#include "framework/UDeDadosParaJSON.h"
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

// What every library's start-up creates: the search dialogs of the older
// families, the error dialog and the data module. The forms belong to the
// application object; the state only points at them and frees them in LibExit's
// order. Released without LibExit, it forgets the unit globals that name them.
struct TEstadoComum {
    QPointer<ui::Form> F_PesquisaGlobal;
    QPointer<ui::Form> F_PesquisaGlobal2;
    QPointer<ui::Form> F_PesquisaGlobal5;
    QPointer<C_Erro::TF_Erro> F_Erro;
    std::unique_ptr<U_DataModule_Library::TDataModule_Library> DataModule_Library;
    TEstadoComum();
    virtual ~TEstadoComum();
};

// Empties the search dialogs' unit variables.
void EsqueceDialogos();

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

// Runs the start-up; a failure is reported on stderr and returned for DBSync.
QString Inicializa(const char* biblioteca, void (*inicializa)());

// One library's life: its application object (load to unload), its state
// between start-up and LibExit (a TEstado with F_Erro and DataModule_Library),
// and the start-up failure its DBSync raises. Declare it constinit: the load
// runs among the library's static initialisers, so it must not come after them.
template <class TEstado>
class TBiblioteca {
public:
    constexpr explicit TBiblioteca(const char* nome) : nome_(nome) {}

    ui::Application& Aplicacao() {
        if (!aplicacao_) aplicacao_ = std::make_unique<ui::Application>(QString::fromLatin1(nome_));
        return *aplicacao_;
    }
    TEstado* Estado() const { return estado_.get(); }

    // The start-up's common end: the error dialog, the state kept, the data
    // module, the date format.
    void Inicia(std::unique_ptr<TEstado> estado) {
        CriaErroEDados(Aplicacao(), estado->F_Erro, estado->DataModule_Library);
        estado_ = std::move(estado);
        DefineFormatoData();
    }
    void Vincula(db::Connection* handle) {
        VinculaSessao(nome_, falha_, Aplicacao(), estado_ ? estado_->F_Erro : nullptr,
                      estado_ ? estado_->DataModule_Library.get() : nullptr, handle);
    }
    // LibExit's common end, after the library's own dialogs.
    void Encerra() {
        LiberaErroEDados(estado_->F_Erro, estado_->DataModule_Library);
        estado_.reset();
    }
    void Carrega(void (*inicializa)()) {
        UDeDadosParaJSON::Initialization();
        falha_ = Inicializa(nome_, inicializa);
    }
    void Descarrega() {
        // Forms can only be freed while the host's application still exists; at
        // process exit after it is gone they go with the process.
        estado_.reset();
        if (QCoreApplication::instance()) aplicacao_.reset();
        else (void)aplicacao_.release();
        UDeDadosParaJSON::Finalization();
    }

private:
    const char* nome_;
    std::unique_ptr<ui::Application> aplicacao_;
    std::unique_ptr<TEstado> estado_;
    QString falha_;
};

}  // namespace U_Biblioteca
