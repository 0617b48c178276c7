#pragma once
// The Varnique family's form: 68 lines in condensed type, one print document for
// the whole run (each further invoice on a new page), 20 item counts a page with
// carry-over lines and masked boxes on continuation pages. An invoice not yet
// printed is numbered and marked before any of its lines prints, in a
// transaction of its own under the number lock. The firm's layouts differ only in
// their item columns, their spooler switch and their tax-id rule, given here as a
// Formulario.
#include <QString>

#include "U_Posicoes.h"

namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Formulario_Varnique {

struct Formulario {
    U_Posicoes::Tabela produto;   // item columns of a product row (line 0 = the row's line)
    bool spooler = false;         // switch the raw spooler on (else the component's own setting)
    bool cnpjDaPropriedade = false;  // CNPJ form also for a property with a CNPJ of its own (CNPJ_PR)
};

// The fiscal-post code of the plant printed on every page.
inline const QString kPostoFiscal = QStringLiteral("30470-9");

// The family's invoice statement, without the selection and the order.
QString Instrucao(bool cnpjDaPropriedade);

// The number as the form prints it: plain digits, the last six when longer.
QString NumeroNoFormulario(double numero);

// The run of a layout of the family.
void Executa(hostabi::TF_Nota_Faturada& tela, const Formulario& formulario);

}  // namespace U_Formulario_Varnique
