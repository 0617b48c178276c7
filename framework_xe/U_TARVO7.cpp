#include "framework_xe/U_TARVO7.h"

#include "framework/U_TARVO_Consultas.h"
#include "framework_xe/U_Global_Library.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

namespace U_TARVO7 {
namespace {

using U_TARVO_Consultas::Vinculo;

std::unique_ptr<db::Query> NovaConsulta() {
    if (!U_Global_Library::Global_Library)
        throw db::DatabaseError(QStringLiteral("Global_Library does not exist: its connection is not open"));
    return std::make_unique<db::Query>(U_Global_Library::Global_Library->DBXConnection);
}

const U_TARVO_Consultas::Conexao kDBXConnection = &NovaConsulta;

}  // namespace

std::optional<QImage> LogotipoEmpresa() { return U_TARVO_Consultas::LogotipoEmpresa(kDBXConnection); }

QString UsuarioAtual() { return U_TARVO_Consultas::UsuarioAtual(kDBXConnection); }

db::Value BuscaCampo(const QString& tabela, const QString& coluna, const QString& colunaChave, const db::Value& valorChave,
                     const QString& condicao) {
    return U_TARVO_Consultas::BuscaCampo(kDBXConnection, tabela, coluna, colunaChave, valorChave, condicao,
                                         Vinculo::ProprioTipo);
}

std::unique_ptr<db::Params> BuscaCampos(const QString& tabela, const QString& colunas, const QString& colunaChave,
                                        const db::Value& valorChave, const QString& condicao) {
    return U_TARVO_Consultas::BuscaCampos(kDBXConnection, tabela, colunas, colunaChave, valorChave, condicao);
}

db::Value LeConfiguracao(const QString& coluna) { return U_TARVO_Consultas::LeConfiguracao(kDBXConnection, coluna); }

db::Value EmpresaAtual() { return U_TARVO_Consultas::EmpresaAtual(kDBXConnection); }

double ProximoSequencial(const QString& sequencia) { return U_TARVO_Consultas::ProximoSequencial(kDBXConnection, sequencia); }

QDateTime DataHoraServidor() { return U_TARVO_Consultas::DataHoraServidor(kDBXConnection); }

bool RegistroAlterado(const db::DataSet* dataSet) { return U_TARVO_Consultas::RegistroAlterado(dataSet); }

void ApagaClausulaIn(int chave) { U_TARVO_Consultas::ApagaClausulaIn(kDBXConnection, chave); }

void InsereClausulaIn(int chave, const db::Value& valor) {
    U_TARVO_Consultas::InsereClausulaIn(kDBXConnection, chave, valor, Vinculo::ProprioTipo);
}

}  // namespace U_TARVO7
