#include "frame3/Ventrel_3.h"

#include <QApplication>
#include <cstdio>
#include <stdexcept>

#include "framework/C_Erro.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "framework/UDeDadosParaJSON.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Connection.h"
#include "platform/text/FormatSettings.h"

namespace Ventrel_3 {
namespace {

std::unique_ptr<ui::Application> gApplication;
std::unique_ptr<TEstadoBiblioteca> gEstado;
// Why the start-up failed, raised by DBSync: a library cannot raise from its load.
QString gFalhaInicializacao;

// The shared dialogs' unit variables point at this library's instances while
// they live.
void EsqueceDialogos() {
    C_PesquisaGlobal::F_PesquisaGlobal = nullptr;
    C_PesquisaGlobal2::F_PesquisaGlobal2 = nullptr;
    C_PesquisaGlobal5::F_PesquisaGlobal5 = nullptr;
}

void Libera(QPointer<ui::Form>& global) {
    ui::Form* form = global.data();
    global = nullptr;
    if (form) form->Free();
}

}  // namespace

ui::Application& Application() {
    if (!gApplication) gApplication = std::make_unique<ui::Application>(QStringLiteral("Ventrel_3"));
    return *gApplication;
}

TEstadoBiblioteca* Estado() { return gEstado.get(); }

TEstadoBiblioteca::~TEstadoBiblioteca() {
    EsqueceDialogos();
    if (U_DataModule_Library::DataModule_Library == DataModule_Library.get()) U_DataModule_Library::DataModule_Library = nullptr;
    if (C_Erro::F_Erro == F_Erro.data()) C_Erro::F_Erro = nullptr;
}

void InicializaBiblioteca() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw std::runtime_error("Ventrel_3 needs the host's widget application to exist before it is loaded");
    auto estado = std::make_unique<TEstadoBiblioteca>();
    estado->F_PesquisaGlobal = C_PesquisaGlobal::F_PesquisaGlobal = new C_PesquisaGlobal::TF_PesquisaGlobal(&Application());
    estado->F_PesquisaGlobal2 = C_PesquisaGlobal2::F_PesquisaGlobal2 =
        new C_PesquisaGlobal2::TF_PesquisaGlobal2(&Application());
    estado->F_PesquisaGlobal5 = C_PesquisaGlobal5::F_PesquisaGlobal5 =
        new C_PesquisaGlobal5::TF_PesquisaGlobal5(&Application());
    // The application object frees this one at unload, not LibExit.
    estado->F_PesquisaGlobal5Report = C_PesquisaGlobal5Report::F_PesquisaGlobal5Report =
        new C_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(&Application());
    estado->F_Erro = new C_Erro::TF_Erro(&Application());
    C_Erro::F_Erro = estado->F_Erro;
    gEstado = std::move(estado);
    gEstado->DataModule_Library = std::make_unique<U_DataModule_Library::TDataModule_Library>();
    U_DataModule_Library::DataModule_Library = gEstado->DataModule_Library.get();
    text::FormatSettings::Current().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
}

void DBSync(db::Connection* handle) {
    if (!gFalhaInicializacao.isEmpty()) throw std::runtime_error(gFalhaInicializacao.toStdString());
    if (!gEstado) throw std::runtime_error("Ventrel_3: DBSync after LibExit");
    if (!handle) throw std::invalid_argument("Ventrel_3: DBSync without a database connection");
    // The handler stays installed after LibExit, which frees the dialog: it
    // must notice that the dialog is gone.
    QPointer<C_Erro::TF_Erro> erro = gEstado->F_Erro;
    Application().OnException = [erro](const std::exception& e) {
        if (erro) erro->Translate(e);
    };
    db::Database& database = gEstado->DataModule_Library->Database1;
    database.CloseDataSets();
    database.Close();
    database.Attach(*handle);
    const QString parametros = U_TARVO::LeParametrosSessao();
    // The parameter list can be replaced only while the database is detached.
    database.Detach();
    database.SetParamsText(parametros);
    database.Attach(*handle);
    bool numero = false;
    const int idioma = database.ParamValue(QStringLiteral("LANGUAGE")).toInt(&numero);
    gEstado->DataModule_Library->siLangDispatcher_Main.SetActiveLanguage(numero ? idioma : 1);
}

void LibExit() {
    if (!gEstado) return;
    EsqueceDialogos();
    Libera(gEstado->F_PesquisaGlobal);
    Libera(gEstado->F_PesquisaGlobal2);
    Libera(gEstado->F_PesquisaGlobal5);
    C_Erro::TF_Erro* erro = gEstado->F_Erro.data();
    gEstado->F_Erro = nullptr;
    C_Erro::F_Erro = nullptr;
    if (erro) erro->Free();
    U_DataModule_Library::DataModule_Library = nullptr;
    gEstado->DataModule_Library.reset();
    gEstado.reset();
}

void CarregaBiblioteca() {
    UDeDadosParaJSON::Initialization();
    try {
        InicializaBiblioteca();
    } catch (const std::exception& e) {
        gFalhaInicializacao = QString::fromUtf8(e.what());
        std::fprintf(stderr, "Ventrel_3: start-up failed: %s\n", e.what());
    }
}

void DescarregaBiblioteca() {
    C_PesquisaGlobal5Report::F_PesquisaGlobal5Report = nullptr;
    // Forms can only be freed while the host's application still exists; at
    // process exit after it is gone they go with the process.
    gEstado.reset();
    if (QCoreApplication::instance()) gApplication.reset();
    else (void)gApplication.release();
    UDeDadosParaJSON::Finalization();
}

}  // namespace Ventrel_3
