#pragma once
// The shared database routines of the newer family: those of U_TARVO, run on
// Global_Library's DBXConnection instead of "Data_Base". Each runs one statement
// through a query of its own, freed also when the statement fails, and none
// commits. Global_Library must exist and be connected; a missing one is raised
// as an error. Table, column and sequence names are accepted only as identifiers
// and values are always bound (see U_TARVO_Consultas).
#include <QDateTime>
#include <QImage>
#include <QString>
#include <memory>
#include <optional>

#include "platform/db/Params.h"
#include "platform/db/Value.h"

namespace db {
class DataSet;
}

namespace U_TARVO7 {

// The current company's logo; nothing when there is none or anything fails.
std::optional<QImage> LogotipoEmpresa();
QString UsuarioAtual();
// BuscaCampo binds the key with its own type; Null when there is no row.
db::Value BuscaCampo(const QString& tabela, const QString& coluna, const QString& colunaChave,
                     const db::Value& valorChave, const QString& condicao = {});
std::unique_ptr<db::Params> BuscaCampos(const QString& tabela, const QString& colunas, const QString& colunaChave,
                                        const db::Value& valorChave, const QString& condicao = {});
db::Value LeConfiguracao(const QString& coluna);
db::Value EmpresaAtual();
// Any failure raises "Sequence <trimmed name> não existe!".
double ProximoSequencial(const QString& sequencia);
QDateTime DataHoraServidor();
bool RegistroAlterado(const db::DataSet* dataSet);
void ApagaClausulaIn(int chave);
// The value goes to NUMERO, DATA or CARACTER by its kind, bound with its own
// type; any other kind raises "Tipo de dado inválido!" before the database is
// touched.
void InsereClausulaIn(int chave, const db::Value& valor);

}  // namespace U_TARVO7
