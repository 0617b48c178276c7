#pragma once
// The check every certificate and guide of a stand-alone invoice makes before it
// prints: whether the invoice's items refer to products, and whether those are
// edible.
#include <QString>

#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_VerificaProdutosAvulsa {

// COMESTIVEL of the first row the database returns for the invoices numbered
// `nota` (the statement has no order: an invoice of both kinds is decided by that
// row); `programa` is the statement's program tag, "" for none. Without any
// product: the error box and a silent abort, before anything is printed.
int Comestivel(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela, const QString& programa, double nota);

}  // namespace U_VerificaProdutosAvulsa
