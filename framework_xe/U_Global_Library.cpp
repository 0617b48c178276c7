#include "framework_xe/U_Global_Library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "framework/Rotinas.h"
#include "framework/U_ConexaoPropria.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/sys/Settings.h"

namespace U_Global_Library {

TGlobal_Library* Global_Library = nullptr;

namespace {

const QString kDatabase = QStringLiteral("Database");
const QString kUsuario = QStringLiteral("User_Name");
const QString kSenha = QStringLiteral("Password");
const QString kEmpresa = QStringLiteral("DEFAULT COMPANY");

}  // namespace

TGlobal_Library::TGlobal_Library(QObject* owner)
    : QObject(owner), PastaLog(sys::Settings::ProgramFolder() + QStringLiteral("/LogPDV")) {
    setObjectName(QStringLiteral("Global_Library"));
    DBXConnection.AfterConnect = [this](db::Database& database) { DBXConnectionAfterConnect(database); };
    Global_Library = this;
}

db::Database& ConexaoAtual() {
    if (!Global_Library) throw std::runtime_error("The newer screens' library form does not exist");
    return Global_Library->DBXConnection;
}

TGlobal_Library::~TGlobal_Library() {
    DBXConnection.Close();
    if (Global_Library == this) Global_Library = nullptr;
}

void TGlobal_Library::Conecta() {
    DBXConnection.Close();
    DBXConnection.Open(U_ConexaoPropria::AbreComoUsuario(DBXConnection.ParamValue(kDatabase),
                                                         DBXConnection.ParamValue(kUsuario), DBXConnection.ParamValue(kSenha)));
}

void TGlobal_Library::DBXConnectionAfterConnect(db::Database& database) {
    if (FePDVOFFLine) return;
    U_ConexaoPropria::HabilitaPapel(database);
    U_ConexaoPropria::AjustaIdioma(database);
    U_ConexaoPropria::DefineEmpresa(database, Rotinas::TextoParaFloat(database.ParamValue(kEmpresa), 0));
}

void TGlobal_Library::SetEmpresa(double codigo_empresa) { U_ConexaoPropria::DefineEmpresa(DBXConnection, codigo_empresa); }

void TGlobal_Library::SQLconectionThreadsBeforeConnect() {
    db::Lines parametros;
    if (FePDVOFFLine) {
        const QString driver = QStringLiteral("Oracle (Core Lab)");
        parametros.SetValues(QStringLiteral("DriverName"), driver);
        parametros.SetValues(QStringLiteral("ConnectionName"), driver);
        parametros.SetValues(QStringLiteral("DATABASE"), DBXConnection.ParamValue(kDatabase));
        parametros.SetValues(kUsuario, QStringLiteral("TARVO$PDV"));
        parametros.SetValues(kSenha, U_ConexaoPropria::SenhaConfigurada(QStringLiteral("Database/PdvPassword")));
        parametros.SetValues(kEmpresa, DBXConnection.ParamValue(kEmpresa));
    } else {
        parametros.Assign(DBXConnection.Params().ToStringList());
    }
    parametros.SetValues(QStringLiteral("EnableBCD"), QStringLiteral("False"));
    SQLconectionThreads.SetParams(parametros.ToStringList());
}

void TGlobal_Library::SaveLog(const QString& msg, const QString& Nome) {
    if (!QDir().mkpath(PastaLog)) return;
    const QDateTime agora = Relogio();
    // The name comes from code; only its last part is taken, so the file stays
    // inside the log folder.
    const QString prefixo = Nome.isEmpty() ? QStringLiteral("Notificacoes_") : QFileInfo(Nome).fileName();
    QFile arquivo(QDir(PastaLog).filePath(prefixo + agora.toString(QStringLiteral("yyMMdd")) + QStringLiteral(".txt")));
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append))
        throw std::runtime_error(QStringLiteral("I/O error: %1: %2").arg(arquivo.fileName(), arquivo.errorString()).toStdString());
    QString texto;
    if (msg.contains(QStringLiteral("INICIO"))) texto = msg + u'\n';
    else if (msg.contains(QStringLiteral("FIM"))) texto = msg + QStringLiteral("\n\n");
    else texto = agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral(" - ") + msg + u'\n';
    const QByteArray bytes = texto.toUtf8();
    if (arquivo.write(bytes) != bytes.size() || !arquivo.flush())
        throw std::runtime_error(QStringLiteral("I/O error: %1: %2").arg(arquivo.fileName(), arquivo.errorString()).toStdString());
    arquivo.close();
}

TGlobal_Library* PreparaGlobal_Library(QObject* dono, const db::Database& dataBase, db::Query* pesquisa) {
    return PreparaGlobal_Library(dono, dataBase.ParamValue(QStringLiteral("SERVER NAME")),
                                 dataBase.ParamValue(QStringLiteral("USER NAME")),
                                 dataBase.ParamValue(QStringLiteral("PASSWORD")), dataBase.ParamValue(kEmpresa), pesquisa);
}

TGlobal_Library* PreparaGlobal_Library(QObject* dono, const QString& servidor, const QString& usuario,
                                       const QString& senha, const QString& empresa, db::Query* pesquisa) {
    TGlobal_Library* criado = Global_Library ? nullptr : new TGlobal_Library(dono);
    TGlobal_Library& biblioteca = *Global_Library;
    db::Database& conexao = biblioteca.DBXConnection;
    const bool mesmaSessao = conexao.Connected() && conexao.ParamValue(kDatabase) == servidor &&
                             conexao.ParamValue(kUsuario).compare(usuario, Qt::CaseInsensitive) == 0;
    if (!mesmaSessao) {
        conexao.Close();
        db::Lines parametros;
        parametros.Assign(conexao.Params().ToStringList());
        parametros.SetValues(kDatabase, servidor);
        parametros.SetValues(kUsuario, usuario);
        parametros.SetValues(kSenha, senha);
        parametros.SetValues(kEmpresa, empresa);
        conexao.SetParams(parametros.ToStringList());
        biblioteca.Conecta();
    }
    if (pesquisa && !pesquisa->HasDatabase()) pesquisa->SetDatabase(&conexao);
    return criado;
}

}  // namespace U_Global_Library
