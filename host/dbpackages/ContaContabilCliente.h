#pragma once
// The chart of accounts as the client registry uses it. An account is analytic
// (last level) when no account names it as its parent (CODIGO_CONTA_PAI).
//   TARVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS (account key)  the number of its
//       child accounts
//   TARVO_FIS.PKG_PARAMETRO_CLIENTE.EXISTE_CONTA_CONTABIL_CLIENTE (company, client)
//       'S' when the client has an account of its own for the company (a row of
//       TARVO_FIS.PARAMETRO_CLIENTE with an account), else 'N'
//   TARVO_FIS.PKG_PARAMETRO_CLIENTE.EXISTE_CONTA_VINCULADA (company, client)  'S'
//       when the client row carries an account, else 'N'
//   TARVO_FIS.PKG_PARAMETRO_CLIENTE.INSERE_CONTA_ANALITICA_CLIENTE (company, client,
//       synthetic account number)  creates under the synthetic account (active, with
//       children, of the company, its head company or no company) an active analytic
//       account named after the client, numbered after the highest account number and
//       classified after its last sibling, of the parent's type and company; lists it
//       as a client account, makes it the client row's account and the client's
//       account for the company. Anything missing is an application error.
namespace db {
class Connection;
}

namespace host::dbpackages::ContaContabilCliente {

void Register(db::Connection& connection);

}  // namespace host::dbpackages::ContaContabilCliente
