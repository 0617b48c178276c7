#pragma once
// The client's ledger account on the client form's "Contabilidade" tab: only an
// active analytic account listed for clients may be the client's; where the
// accounting parameters of the company's group ask for it, an analytic account
// is created for the client under a synthetic account the user chooses. What
// needs no screen is here; the form's handlers live beside the form's other
// parts (U_Entidade2_Cliente_Contabil.cpp).
#include <QString>

#include "platform/ui/FormDescription.h"

namespace U_Entidade2_Cliente_Contabil {

// The tab's controls: the client's account with its description and the panel
// of the automatic analytic account.
const ui::FormTable& Componentes();

// Whether the client has an account of its own for the company.
bool ExisteContaContabilCliente(double CodigoEmpresa, double CodigoCliente);
// Whether the client row is linked to an account.
bool ExisteContaVinculada(double CodigoEmpresa, double CodigoCliente);
// Creates the client's analytic account under the synthetic account and links
// it; the block commits the session's transaction.
void InsereContaAnaliticaCliente(double ContaSintetica, double CodigoEmpresa, double CodigoCliente);
// Whether a company of the company's group creates clients' analytic accounts.
bool CriaContaAnaliticaAutomatica(double CodigoEmpresa);
// A synthetic account's classification must be the one the company group
// parameterised for clients (none parameterised: any); false after the warning
// that names both.
bool ValidaTipoClassificacao(const QString& TipoClassificacao, double CodigoEmpresa);

}  // namespace U_Entidade2_Cliente_Contabil
