#pragma once
// The client's preference lists on the "Preferências" tab, on the list skeleton of
// U_Entidade2_Cliente_Listas: the billing kinds (at most one default, and only a
// kind that may be one), the billing instructions, the product lines with the
// inspection numbers (SIF) the client refuses on each, the label models, the
// order categories, the price tables (at most one default; none added or deleted
// here while the client's type imposes its table) and the economic activity codes
// (which may set the client's final-consumer mark); and the look-up of the
// client's label layout for shipping.
//
// Each list is one of the client form's queries; what it writes (update objects,
// keys from the sequences, defaults and checks) is set up here.
#include "entities/U_Entidade2_Cliente_Listas.h"

namespace U_Entidade2_Cliente {
class TF_Entidade2_Cliente;
}

namespace U_Entidade2_Cliente_ListasPreferencias {

using U_Entidade2_Cliente::TF_Entidade2_Cliente;

// Sets up the lists' statements and rules, registers their rows with the form's
// list table and binds the label layout's search and exit.
void Registra(TF_Entidade2_Cliente& form);

// The final-consumer mark the configuration may derive from the client's
// economic activities: nothing unless ATUALIZA_CONSUMIDOR_FINAL is 1; then 0 for
// a client without codes or with a resale code, 1 otherwise, written and
// committed at once.
void AtualizaConsumidorFinal(TF_Entidade2_Cliente& form);

// The shipping label layout: the search (button or F3) and the exit check.
void PesquisaLayoutEtiqueta(TF_Entidade2_Cliente& form);
void SaiLayoutEtiqueta(TF_Entidade2_Cliente& form);

}  // namespace U_Entidade2_Cliente_ListasPreferencias
