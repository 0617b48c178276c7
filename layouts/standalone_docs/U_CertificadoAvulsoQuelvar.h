#pragma once
// What the Quelvar certificate and guide of stand-alone invoices share: the check
// that the invoice has products (and whether they are edible) and the texts of
// their footers.
#include <QHash>
#include <QString>

#include "U_CertificadoAvulsoItens.h"
#include "platform/db/Value.h"

namespace U_CertificadoAvulsoQuelvar {

using Tela = U_CertificadoAvulsoItens::Tela;

// COMESTIVEL of the first product found on the invoices whose number is that of
// Q_Relatorio's current row. Without any: the error box and a silent abort,
// before anything is printed.
int VerificaProdutos(Tela& tela);
// The same check on the invoices numbered `notaSaida`, the statement carrying the
// layout's program tag ("/*PRG#8938*/") after SELECT when one is given.
int VerificaProdutos(const QString& programa, double notaSaida);

// The footer texts by the names the footer tables use ("@SERIE", "@PESO", ...):
// `totalPeso` and `totalQuantidade` are the totals the footer prints.
QHash<QString, db::Value> Valores(Tela& tela, const U_CertificadoAvulsoItens::Corrida& corrida, double totalPeso,
                                  const QString& totalQuantidade);

}  // namespace U_CertificadoAvulsoQuelvar
