#pragma once
// The client's accounting lists on "Contabilidade", in place of the client's own
// account: one ledger account per company (TARVO_FIS.PARAMETRO_CLIENTE in
// Q_ParametroConta, typed in its grid with F3 searches and column checks, each
// post and delete written at once) and one account and history per outgoing
// order category and company (TARVO_VEN.CONTA_CATEGORIA in Q_CategoriaSaida,
// edited in the long-lived TF_Entidade2ClienteContaCategoria). Only an active
// account without child accounts of the company is taken.
#include <QObject>
#include <QPointer>

#include "entities/U_Entidade2_Cliente_Listas.h"
#include "platform/db/UpdateSQL.h"

namespace U_Entidade2ClienteContaCategoria {
class TF_Entidade2ClienteContaCategoria;
}

namespace U_Entidade2_Cliente_ListasContabeis {

using U_Entidade2_Cliente::TF_Entidade2_Cliente;

// What the two lists keep beside the client form's queries: their statements,
// the per-company list's insert permit and the category-account form.
class TListasContabeis : public QObject {
public:
    explicit TListasContabeis(TF_Entidade2_Cliente& form);
    ~TListasContabeis() override;

    db::UpdateSQL Upd_ParametroConta{QStringLiteral("Upd_ParametroConta")};
    db::UpdateSQL Upd_CategoriaSaida{QStringLiteral("Upd_CategoriaSaida")};
    // A row may be inserted into the per-company list only while set ("Adiciona"
    // sets it, the insert clears it): moving past the last row makes none.
    bool permiteInsercao = false;
    // While a column exit runs (its own moves are no exits).
    bool saindoColuna = false;
    QPointer<U_Entidade2ClienteContaCategoria::TF_Entidade2ClienteContaCategoria> ContaCategoria;
};

// The holder of the client form (made on first use).
TListasContabeis& De(TF_Entidade2_Cliente& form);

// "Por Empresa": Q_ParametroConta with its grid and buttons.
U_Entidade2_Cliente_Listas::TLista ContasPorEmpresa(TF_Entidade2_Cliente& form);
// "Por Categoria de Saída": Q_CategoriaSaida with its grid, buttons and menu.
U_Entidade2_Cliente_Listas::TLista ContasPorCategoria(TF_Entidade2_Cliente& form);

// F3 in a column of the per-company grid (0-based: 0 company, 2 account).
void PesquisaColunaEmpresa(TF_Entidade2_Cliente& form, int coluna);
// Leaving a column of the per-company grid: the company and the account are
// checked and described; a valid account posts the row.
void SaiColunaEmpresa(TF_Entidade2_Cliente& form, int coluna);

}  // namespace U_Entidade2_Cliente_ListasContabeis
