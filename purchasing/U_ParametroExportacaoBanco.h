#pragma once
// The statements of the export parameters: the list with its display columns,
// the cached-update statements of a company's row, and the look-ups the save
// checks ask. Every value is bound; no text a clerk typed reaches the SQL.
#include <QStringList>
#include <memory>

#include "platform/db/Query.h"
#include "platform/db/Value.h"

namespace db {
class UpdateSQL;
}

namespace U_ParametroExportacaoBanco {

// A query of the screens on the host's session "Data_Base" with its text.
std::unique_ptr<db::Query> Consulta(const QStringList& linhas, const QString& nome = {});

// A look-up opened with its values bound; the caller reads its first row.
std::unique_ptr<db::Query> Abre(const QStringList& linhas, const db::Params& parametros);
// The condition "the account (alias) belongs to the company or to a company that
// has it as a branch", on the parameter codigo_empresa.
QString ContaDaEmpresa(const QString& alias);

// The stored columns of a company's row, in the order the statements write them.
const QStringList& ColunasGravadas();
// The list: every company with parameters, by company code.
QStringList SQL_MainTable();
// Insert, update and delete of a row, keyed by the company code it was read with.
void ConfiguraAtualizacao(db::UpdateSQL& upd);
// An account number of a company (or of a head company of it) → its key and
// whether it has sub-accounts (parameters numero_conta, codigo_empresa).
QStringList SQL_ValidaConta();
// The account of a unified chart behind a commitment, with its cost-object
// apportionment (parameters codigo_empenho, codigo_empresa).
QStringList SQL_ContaContabil();

// An account of a company by its number: CODIGO_CONTA_CONTABIL and DESCRICAO
// (parameters CONTA, MATRIZ).
QStringList SQL_RetornaCC();

// The company's proforma users, by user name (parameter CODIGO_EMPRESA).
QStringList SQL_ProformaUsuario();
// Insert, update and delete of a proforma user, keyed by its identifier.
void ConfiguraProformaUsuario(db::UpdateSQL& upd);
// Active employees with a user name who are not yet a proforma user of the
// company (parameter CODIGO_EMPRESA), for the search dialog.
QString SQL_UsuariosProforma();
// Whether the company keeps its own price tables (parameter empresa).
QStringList SQL_Parametro();
// Writes the proforma signature of the company's stored row (Null removes it).
// Nothing changes while the row is not stored yet.
void GravaAssinatura(const db::Value& imagem, double empresa);

// The commitment may be used by the company: under a unified chart a last-level
// account of the company; otherwise one enabled in the company's commitment list.
bool EmpenhoValido(bool unificado, double empresa, double empenho);
// The cost object is active (and, off a unified chart, enabled for the
// commitment and the company).
bool ObjetoCustoValido(bool unificado, double objeto, double empenho, double empresa);
// The collection instruction changes the given field in the given way.
bool InstrucaoValida(double instrucao, const char* tipoComplemento, const char* campo, const char* tipoModificacao);
// The cost object is listed in the account's apportionment table and active.
bool ObjetoCustoNoRateio(double objeto, double contaContabil);
// A settlement type with the given flag column at 1 (and the extra condition).
bool TipoBaixaValido(const db::Value& tipo, const char* condicao);
// A bank history whose movement kind is a credit.
bool HistoricoCredito(const db::Value& historico);
// A movement kind of credit.
bool EspecieCredito(const db::Value& especie);
// The description of a bank history by its code; Null when there is none.
db::Value DescricaoHistoricoBancario(const db::Value& historico);

}  // namespace U_ParametroExportacaoBanco
