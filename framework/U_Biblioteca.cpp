#include "framework/U_Biblioteca.h"

#include <QApplication>
#include <cstdio>
#include <stdexcept>

#include "framework/C_Erro.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Connection.h"
#include "platform/text/FormatSettings.h"

namespace U_Biblioteca {

TEstadoComum::TEstadoComum() = default;

TEstadoComum::~TEstadoComum() {
    EsqueceDialogos();
    if (U_DataModule_Library::DataModule_Library == DataModule_Library.get()) U_DataModule_Library::DataModule_Library = nullptr;
    if (C_Erro::F_Erro == F_Erro.data()) C_Erro::F_Erro = nullptr;
}

void EsqueceDialogos() {
    C_PesquisaGlobal::F_PesquisaGlobal = nullptr;
    C_PesquisaGlobal2::F_PesquisaGlobal2 = nullptr;
    C_PesquisaGlobal5::F_PesquisaGlobal5 = nullptr;
}

void ExigeAplicacao(const char* biblioteca) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw std::runtime_error(std::string(biblioteca) + " needs the host's widget application to exist before it is loaded");
}

void CriaErroEDados(ui::Application& aplicacao, QPointer<C_Erro::TF_Erro>& erro,
                    std::unique_ptr<U_DataModule_Library::TDataModule_Library>& dados) {
    erro = C_Erro::F_Erro = new C_Erro::TF_Erro(&aplicacao);
    dados = std::make_unique<U_DataModule_Library::TDataModule_Library>();
    U_DataModule_Library::DataModule_Library = dados.get();
}

void DefineFormatoData() { text::FormatSettings::Current().ShortDateFormat = QStringLiteral("dd/mm/yyyy"); }

void VinculaSessao(const char* biblioteca, const QString& falhaInicializacao, ui::Application& aplicacao,
                   const QPointer<C_Erro::TF_Erro>& erro, U_DataModule_Library::TDataModule_Library* dados,
                   db::Connection* handle) {
    if (!falhaInicializacao.isEmpty()) throw std::runtime_error(falhaInicializacao.toStdString());
    if (!dados) throw std::runtime_error(std::string(biblioteca) + ": DBSync after LibExit");
    if (!handle) throw std::invalid_argument(std::string(biblioteca) + ": DBSync without a database connection");
    // The handler stays installed after LibExit, which frees the dialog: it
    // must notice that the dialog is gone.
    aplicacao.OnException = [erro](const std::exception& e) {
        if (erro) erro->Translate(e);
    };
    db::Database& database = dados->Database1;
    database.CloseDataSets();
    database.Close();
    database.Attach(*handle);
    // The list holds the password: it never reaches a log or an error text.
    const QString parametros = U_TARVO::LeParametrosSessao();
    // The parameter list can be replaced only while the database is detached.
    database.Detach();
    database.SetParamsText(parametros);
    database.Attach(*handle);
    bool numero = false;
    const int idioma = database.ParamValue(QStringLiteral("LANGUAGE")).toInt(&numero);
    dados->siLangDispatcher_Main.SetActiveLanguage(numero ? idioma : 1);
}

void Libera(QPointer<ui::Form>& global) {
    ui::Form* form = global.data();
    global = nullptr;
    if (form) form->Free();
}

void LiberaErroEDados(QPointer<C_Erro::TF_Erro>& erro, std::unique_ptr<U_DataModule_Library::TDataModule_Library>& dados) {
    C_Erro::TF_Erro* dialogo = erro.data();
    erro = nullptr;
    C_Erro::F_Erro = nullptr;
    if (dialogo) dialogo->Free();
    U_DataModule_Library::DataModule_Library = nullptr;
    dados.reset();
}

QString Inicializa(const char* biblioteca, void (*inicializa)()) {
    try {
        inicializa();
        return {};
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: start-up failed: %s\n", biblioteca, e.what());
        return QString::fromUtf8(e.what());
    }
}

}  // namespace U_Biblioteca
