#pragma once
// The document statement of the return layouts that name the client by its own
// name and tax number (no entity, no billing configuration) and take the returns
// in the order of their entry invoice numbers.
#include <QString>
#include <QStringList>

namespace U_Documento_Devolucao_Cliente {

struct Variante {
    QString programa;            // tag after the first SELECT, if any
    QStringList devolucao;       // more columns of the return (after its observation)
    QStringList entrada;         // more columns of the entry invoice (after its key)
    QStringList enderecos;       // the six address columns (or the run's marker); empty: the client's
    QString cgc = QStringLiteral("CLIENTE.CGC    CGC_CLIENTE");
    QString fone = QStringLiteral("CLIENTE.FONE FONE_CLIENTE");
    QStringList tabelas;         // more tables
    QStringList condicoes;       // more conditions (each a whole "   AND ..." line)
};

// One row per return under key 0 of TARVO.CLAUSULA_IN.
QStringList Documento(const Variante& variante);

}  // namespace U_Documento_Devolucao_Cliente
