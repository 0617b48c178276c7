#include "framework/U_ConexaoPropria.h"

#include <QFileInfo>

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/oracle/Emitter.h"
#include "platform/sys/Settings.h"

namespace U_ConexaoPropria {
namespace {

const QString kPapel = QStringLiteral("TARVO_USER");

void Executa(db::Database& database, const QString& sql) {
    db::Query q(database);
    q.SQL().Add(sql);
    q.ExecSQL();
}

}  // namespace

std::unique_ptr<db::Connection> AbreComoUsuario(const QString& arquivo, const QString& usuario, const QString& senha) {
    // The engine would make an empty file of a wrong path and fail later on a
    // missing table; a second connection also never reaches a private in-memory one.
    if (arquivo.isEmpty() || arquivo == u":memory:" || !QFileInfo(arquivo).isFile())
        throw db::DatabaseError(QStringLiteral("The database \"%1\" does not exist").arg(arquivo));
    auto conexao = std::make_unique<db::Connection>();
    conexao->Open(arquivo);
    db::Params credenciais;
    credenciais.Add(QStringLiteral("USUARIO"), usuario);
    credenciais.Add(QStringLiteral("SENHA"), senha);
    conexao->Execute(QStringLiteral("BEGIN SYS.LOGON(:USUARIO, :SENHA); END;"), credenciais);
    return conexao;
}

// The password goes into the statement as a quoted identifier, the only form
// SET ROLE takes; a value that could end the quoting is refused rather than sent.
QString SenhaConfigurada(const QString& chave) {
    const QString senha = sys::Settings::Text(chave);
    if (senha.isEmpty())
        throw db::DatabaseError(QStringLiteral("The password of the setting %1 is not set").arg(chave));
    for (QChar c : senha)
        if (c == u'"' || c.category() == QChar::Other_Control)
            throw db::DatabaseError(
                QStringLiteral("The password of the setting %1 holds a character a password cannot have").arg(chave));
    return senha;
}

void HabilitaPapel(db::Database& database) {
    const QString senha = SenhaConfigurada(QStringLiteral("Database/RolePassword"));
    try {
        Executa(database, QStringLiteral("SET ROLE %1 IDENTIFIED BY %2").arg(kPapel, oracle::QuoteIdentifier(senha)));
    } catch (const std::exception& e) {
        // The server's reason names the role, never the password; the
        // statement is left out whatever a layer below added to the text.
        QString motivo = QString::fromUtf8(e.what()).section(u'\n', 0, 0);
        motivo.replace(senha, QStringLiteral("****"));
        throw db::DatabaseError(QStringLiteral("The role %1 could not be enabled (setting Database/RolePassword): %2")
                                    .arg(kPapel, motivo));
    }
}

void AjustaIdioma(db::Database& database) { Executa(database, QStringLiteral("BEGIN TARVO.SET_NLS_PARAMETERS; END;")); }

void DefineEmpresa(db::Database& database, double empresa) {
    db::Query q(database);
    q.SQL().Add(QStringLiteral("BEGIN TARVO.PKG_TARVO.SET_EMPRESA(:empresa); END;"));
    q.ParamByName(QStringLiteral("empresa")).SetAsFloat(empresa);
    q.ExecSQL();
}

}  // namespace U_ConexaoPropria
