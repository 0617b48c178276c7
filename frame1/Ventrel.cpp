/*
 * Keeps the library's one instance in a function-local static: an application object that owns the
 * forms, and a state that exists only between a successful start-up and LibExit. Loading builds
 * both and turns a failure into stored text. DBSyncXE raises that text or connects with the host's
 * parameters; SetEmpresa and the form opener then go through Conectada, which throws unless state
 * and connection are there. LibExit frees the state's objects but leaves the application object,
 * and unloading drops the state first and the application last.
 */
#include "frame1/Ventrel.h"

#include <QApplication>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "frame1/C_PesquisaGlobal7Report.h"
#include "frame1/U_ApuracaoRegistroTransacaoCommodities.h"
#include "framework/U_ExibeFormulario.h"
#include "framework/U_TARVO.h"
#include "framework_xe/C_PesquisaGlobalXE.h"
#include "framework_xe/U_Global_Library.h"
#include "framework_xe/U_TARVO7.h"
#include "platform/db/Lines.h"
#include "platform/print/CodePage.h"
#include "platform/sys/Settings.h"
#include "platform/text/FormatSettings.h"

namespace Ventrel {
namespace {

const QString kBanco = QStringLiteral("Database");
const QString kUsuario = QStringLiteral("User_Name");
const QString kSenha = QStringLiteral("Password");
// Serves twice: as a name in the host's text and as the name of the connection parameter it is
// copied to.
const QString kEmpresa = QStringLiteral("DEFAULT COMPANY");

// One library's life: its application object (load to unload), its state
// between start-up and LibExit, and the start-up failure DBSyncXE raises.
struct TBiblioteca {
    std::unique_ptr<ui::Application> aplicacao;
    std::unique_ptr<TEstadoBiblioteca> estado;
    // Empty means that start-up did not fail.
    QString falha;
    // Forms can only be freed while the host's application still exists; at
    // process exit after it is gone they go with the process.
    ~TBiblioteca() {
        // The state goes before the application object: its destructor compares the unit globals
        // with its QPointers, which would already be empty had the application freed the forms,
        // and the globals would keep dangling addresses.
        estado.reset();
        if (aplicacao && !QCoreApplication::instance() && !aplicacao->Forms().empty()) (void)aplicacao.release();
    }
};

TBiblioteca& Biblioteca() {
    // Built on first use, so the load code can call this without depending on the order in which
    // static objects are initialised.
    static TBiblioteca biblioteca;
    return biblioteca;
}

// The connection every export but LibExit needs; refused before DBSyncXE rather
// than run on a closed connection.
U_Global_Library::TGlobal_Library& Conectada(const char* exportacao) {
    TEstadoBiblioteca* estado = Estado();
    if (!estado || !estado->Global_Library)
        throw std::runtime_error(std::string("Ventrel: ") + exportacao + " after LibExit");
    if (!estado->Global_Library->DBXConnection.Connected())
        throw std::runtime_error(std::string("Ventrel: ") + exportacao + " before DBSyncXE");
    return *estado->Global_Library;
}

}  // namespace

// Defined here because the header only forward-declares TGlobal_Library.
TEstadoBiblioteca::TEstadoBiblioteca() = default;

TEstadoBiblioteca::~TEstadoBiblioteca() {
    // A global is cleared only while it still names this state's object; one that has since been
    // pointed elsewhere is left alone.
    if (U_Global_Library::Global_Library == Global_Library.data()) U_Global_Library::Global_Library = nullptr;
    if (C_PesquisaGlobalXE::F_PesquisaGlobalXE == F_PesquisaGlobalXE.data()) C_PesquisaGlobalXE::F_PesquisaGlobalXE = nullptr;
    if (C_PesquisaGlobal7Report::F_PesquisaGlobal7Report == F_PesquisaGlobal7Report.data())
        C_PesquisaGlobal7Report::F_PesquisaGlobal7Report = nullptr;
}

ui::Application& Application() {
    std::unique_ptr<ui::Application>& aplicacao = Biblioteca().aplicacao;
    if (!aplicacao) aplicacao = std::make_unique<ui::Application>(QStringLiteral("Ventrel"));
    return *aplicacao;
}

TEstadoBiblioteca* Estado() { return Biblioteca().estado.get(); }

TTextoConexao LeTextoConexao(const QString& texto) {
    db::Lines linhas;
    linhas.SetText(texto);
    // Filled by position, in the order of the struct's members. All four are QString, so a swapped
    // pair would still compile.
    return {linhas.Values(QStringLiteral("SERVER NAME")), linhas.Values(QStringLiteral("USER NAME")),
            linhas.Values(QStringLiteral("PASSWORD")), linhas.Values(kEmpresa)};
}

QString PaginaDeCodigo() { return sys::Settings::Text(QStringLiteral("Ventrel/CodePage"), QStringLiteral("CP1252")); }

QString DecodificaTextoConexao(QByteArrayView bytes) { return print::CodePage(PaginaDeCodigo()).Decode(bytes); }

void InicializaBiblioteca() {
    // The cast also gives null for a plain QCoreApplication, which is refused too because the
    // forms are widgets.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw std::runtime_error("Ventrel needs the host's widget application to exist before it is loaded");
    auto estado = std::make_unique<TEstadoBiblioteca>();
    estado->Global_Library = new U_Global_Library::TGlobal_Library(&Application());
    estado->F_PesquisaGlobalXE = C_PesquisaGlobalXE::F_PesquisaGlobalXE = new C_PesquisaGlobalXE::TF_PesquisaGlobalXE(&Application());
    estado->F_PesquisaGlobal7Report = C_PesquisaGlobal7Report::F_PesquisaGlobal7Report =
        new C_PesquisaGlobal7Report::TF_PesquisaGlobal7Report(&Application());
    // Published only once all three objects exist. If a constructor throws earlier, the local
    // state is destroyed, its destructor clears the globals already set, and Estado() stays null.
    Biblioteca().estado = std::move(estado);
    // Comes last, so a failed start-up leaves the current date format as it was.
    text::FormatSettings::Current().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
}

void DBSyncXE(const char* texto) {
    // The text is not cleared here, so each later call raises it again.
    if (!Biblioteca().falha.isEmpty()) throw std::runtime_error(Biblioteca().falha.toStdString());
    Application();
    TEstadoBiblioteca* estado = Estado();
    if (!estado || !estado->Global_Library) throw std::runtime_error("Ventrel: DBSyncXE after LibExit");
    // A null text is read as an empty one, which makes all four values empty.
    const TTextoConexao conexao = LeTextoConexao(texto ? DecodificaTextoConexao(QByteArrayView(texto)) : QString());
    db::Database& banco = estado->Global_Library->DBXConnection;
    // A second call closes the open connection before its parameters change.
    banco.Close();
    db::Lines parametros;
    // Starts from the present parameters, so those not replaced below are kept.
    parametros.Assign(banco.Params().ToStringList());
    parametros.SetValues(kBanco, conexao.servidor);
    parametros.SetValues(kUsuario, conexao.usuario);
    parametros.SetValues(kSenha, conexao.senha);
    // Without a company the after-connect step makes company 0 current.
    const int linhaEmpresa = [&] {
        for (int i = 0; i < parametros.Count(); ++i)
            if (parametros.Names(i).compare(kEmpresa, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }();
    // The old company is removed even when the host names none. After a call with DEFAULT
    // COMPANY=5, a second one without it would otherwise connect with 5 again.
    if (linhaEmpresa >= 0) parametros.Delete(linhaEmpresa);
    if (!conexao.empresa.isEmpty()) parametros.SetValues(kEmpresa, conexao.empresa);
    banco.SetParams(parametros.ToStringList());
    estado->Global_Library->Conecta();
}

void SetEmpresa(double empresa) { Conectada("SetEmpresa").SetEmpresa(empresa); }

void LibExit() {
    TEstadoBiblioteca* estado = Estado();
    // Makes a repeated call, or one after a failed start-up, do nothing.
    if (!estado) return;
    // Each global is emptied before its object is freed.
    ui::Form* pesquisa = estado->F_PesquisaGlobalXE.data();
    estado->F_PesquisaGlobalXE = nullptr;
    C_PesquisaGlobalXE::F_PesquisaGlobalXE = nullptr;
    // The pointer is null if the form has already been freed elsewhere, as a QPointer empties
    // itself with its object.
    if (pesquisa) pesquisa->Free();
    ui::Form* multipla = estado->F_PesquisaGlobal7Report.data();
    estado->F_PesquisaGlobal7Report = nullptr;
    C_PesquisaGlobal7Report::F_PesquisaGlobal7Report = nullptr;
    if (multipla) multipla->Free();
    U_Global_Library::TGlobal_Library* biblioteca = estado->Global_Library.data();
    estado->Global_Library = nullptr;
    U_Global_Library::Global_Library = nullptr;
    // Comes after both search forms, so they are freed while the library object still exists.
    delete biblioteca;  // closes its connections
    Biblioteca().estado.reset();
}

// The server's clock is read on the library's own connection.
void ExibeFormulario(ui::Form* form, bool modal) {
    U_ExibeFormulario::ExibeFormulario(form, modal,
                                       U_TARVO::RelogiosConferem(U_TARVO7::DataHoraServidor(), U_TARVO::DataHoraLocal()));
}

void Ex_F_ApuracaoRegistroTransacaoCommodities(bool modal) {
    // Called for its refusal only: it throws before a form is created, so nothing is left over to
    // free.
    Conectada("Ex_F_ApuracaoRegistroTransacaoCommodities");
    using U_ApuracaoRegistroTransacaoCommodities::F_ApuracaoRegistroTransacaoCommodities;
    // Each opening overwrites this pointer. An earlier form still open is no longer named by it
    // but remains owned by the application object.
    F_ApuracaoRegistroTransacaoCommodities =
        new U_ApuracaoRegistroTransacaoCommodities::TF_ApuracaoRegistroTransacaoCommodities(&Application());
    ExibeFormulario(F_ApuracaoRegistroTransacaoCommodities, modal);
}

void CarregaBiblioteca() {
    try {
        InicializaBiblioteca();
    } catch (const std::exception& e) {
        // Printed at once as well as kept, since the kept text surfaces only if the host goes on
        // to call DBSyncXE.
        std::fprintf(stderr, "Ventrel: start-up failed: %s\n", e.what());
        Biblioteca().falha = QString::fromUtf8(e.what());
    }
}

void DescarregaBiblioteca() {
    TBiblioteca& biblioteca = Biblioteca();
    biblioteca.estado.reset();
    // Without the host's application the forms can't be freed any more, so ownership is given up
    // and the memory is left to the process.
    if (QCoreApplication::instance()) biblioteca.aplicacao.reset();
    else (void)biblioteca.aplicacao.release();
}

}  // namespace Ventrel
