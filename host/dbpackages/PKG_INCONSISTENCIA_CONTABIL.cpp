#include "host/dbpackages/PKG_INCONSISTENCIA_CONTABIL.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/NativeStatement.h"

namespace host::dbpackages::PKG_INCONSISTENCIA_CONTABIL {
namespace {

// A temporary table is private to its connection, as a package's state is to
// its session.
const QString kPendentes = QStringLiteral(R"(temp."PKG_INCONSISTENCIA_CONTABIL$PENDENTES")");
const QStringList kColunas{QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("DATA"), QStringLiteral("CHAVE"),
                           QStringLiteral("ESPECIE"), QStringLiteral("DOCUMENTO"), QStringLiteral("DESCRICAO_ERRO")};

void CriaPendentes(db::Connection& c) {
    c.ExecuteNative(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (CODIGO_EMPRESA NUMBER, DATA REAL, "
                                   "CHAVE TEXT, ESPECIE TEXT, DOCUMENTO TEXT, DESCRICAO_ERRO TEXT)")
                        .arg(kPendentes));
}

void Registra(db::Connection& c, std::vector<db::Value>& args) {
    if (args.size() != std::size_t(kColunas.size()))
        throw db::DatabaseError(QStringLiteral("PLS-00306: wrong number or types of arguments in call to 'REGISTRA_INCONSISTENCIA'"));
    CriaPendentes(c);
    db::Params params;
    for (int i = 0; i < kColunas.size(); ++i) params.Add(kColunas[i], args[std::size_t(i)]);
    c.ExecuteNative(QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)")
                        .arg(kPendentes, kColunas.join(QStringLiteral(", ")), kColunas.join(QStringLiteral(", :"))),
                    params);
}

void Grava(db::Connection& c, std::vector<db::Value>&) {
    CriaPendentes(c);
    const QString colunas = kColunas.join(QStringLiteral(", "));
    c.ExecuteNative(QStringLiteral(R"(INSERT INTO "TARVO_FIS.INCONSISTENCIA_CONTABILIZACAO" (%1) SELECT %1 FROM %2)")
                        .arg(colunas, kPendentes));
}

void Zera(db::Connection& c, std::vector<db::Value>&) {
    CriaPendentes(c);
    c.ExecuteNative(QStringLiteral("DELETE FROM %1").arg(kPendentes));
}

}  // namespace

void Register(db::Connection& connection) {
    db::Routines& routines = connection.Routines();
    const QString pacote = QStringLiteral("TARVO_FIS.PKG_INCONSISTENCIA_CONTABIL.");
    routines.AddProcedure(pacote + QStringLiteral("REGISTRA_INCONSISTENCIA"), Registra);
    routines.AddProcedure(pacote + QStringLiteral("GRAVA_INCONSISTENCIA"), Grava);
    routines.AddProcedure(pacote + QStringLiteral("ZERA_INCONSISTENCIA"), Zera);
}

}  // namespace host::dbpackages::PKG_INCONSISTENCIA_CONTABIL
