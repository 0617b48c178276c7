#pragma once
// A session of the libraries on the demo database as the host creates it: the
// host's file, the demo user signed on and the libraries' data module bound to the
// connection for as long as the session lives.
#include <QString>

#include "framework/U_DataModule_Library.h"
#include "host/HostDatabase.h"
#include "host/dbpackages/Logon.h"

namespace entidadestest {

class SessaoDemo {
public:
    explicit SessaoDemo(const QString& arquivo) : database_(arquivo) {
        host::dbpackages::Logon::SetSessionUser(Conexao(), QStringLiteral("DEMO"));
        dados_.Database1.Attach(Conexao());
        U_DataModule_Library::DataModule_Library = &dados_;
    }
    ~SessaoDemo() { U_DataModule_Library::DataModule_Library = nullptr; }
    SessaoDemo(const SessaoDemo&) = delete;
    SessaoDemo& operator=(const SessaoDemo&) = delete;

    db::Connection& Conexao() { return database_.Connection(); }
    U_DataModule_Library::TDataModule_Library& Dados() { return dados_; }

private:
    host::HostDatabase database_;
    U_DataModule_Library::TDataModule_Library dados_;
};

}  // namespace entidadestest
