#pragma once
// The client's commercial lists on the list skeleton of U_Entidade2_Cliente_Listas:
// the sales agents who visit the client (TARVO_FIN.CLIENTE_REPRESENTANTE, edited in
// the long-lived TF_Entidade2_Cliente_Agente; a removed link keeps its row with the
// removal date and user and is brought back when the same agent is added again)
// and the product families and groups the client buys (TARVO_FIN.GRUPO_CLIENTE,
// edited in TF_Entidade2_Cliente_Grupo, created for each action).
//
// The lists' queries, data sources and the agent form live in a holder owned by
// the client form; they are reopened whenever the client row is.
#include <QObject>
#include <QPointer>
#include <memory>

#include "entities/U_Entidade2_Cliente_Listas.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

namespace U_Entidade2_Cliente_Agente {
class TF_Entidade2_Cliente_Agente;
}

namespace U_Entidade2_Cliente_ListasComerciais {

using U_Entidade2_Cliente::TF_Entidade2_Cliente;

class TListasComerciais : public QObject {
public:
    explicit TListasComerciais(TF_Entidade2_Cliente& form);
    ~TListasComerciais() override;

    db::UpdateSQL Upd_ClienteRepresentante{QStringLiteral("Upd_ClienteRepresentante")};
    std::unique_ptr<db::Query> Q_ClienteRepresentante;
    db::DataSource DS_ClienteRepresentante;
    std::unique_ptr<db::Query> qryGrupoCliente;
    db::DataSource dsGrupoCliente;
    db::UpdateSQL Upd_ContatoCliente{QStringLiteral("Upd_ContatoCliente")};
    std::unique_ptr<db::Query> qryContatoCliente;
    db::DataSource dsContatoCliente;
    db::UpdateSQL Upd_Secao{QStringLiteral("Upd_Secao")};
    std::unique_ptr<db::Query> Q_Secao;
    db::DataSource dsSecao;
    // While a column exit of the sections runs (its own move to the first column
    // is no exit).
    bool saindoSecao = false;
    // The agent form, created with the holder and released with it.
    QPointer<U_Entidade2_Cliente_Agente::TF_Entidade2_Cliente_Agente> Agente;

    // The lists reopened with the client's code.
    void Abre();
    void AbreAgentes();
    void AbreFamiliaGrupo();
    void AbreContatos();
    void AbreSecoes();

private:
    TF_Entidade2_Cliente& form_;
};

// The holder of the client form (made on first use).
TListasComerciais& De(TF_Entidade2_Cliente& form);

// The sales agents' row: Q_ClienteRepresentante with its grid, buttons and
// "Detalhes" on the "Agentes de Vendas" tab.
U_Entidade2_Cliente_Listas::TLista Agentes(TF_Entidade2_Cliente& form);
// The families and groups' row: qryGrupoCliente on the "Família/Grupo" tab.
U_Entidade2_Cliente_Listas::TLista FamiliaGrupo(TF_Entidade2_Cliente& form);

// The contacts' row: qryContatoCliente edited in its grid on the "Contatos" tab;
// each post and delete is written at once, an incomplete row is refused silently.
U_Entidade2_Cliente_Listas::TLista Contatos(TF_Entidade2_Cliente& form);

// The commercial sections' row: Q_Secao edited in its grid on the "Seções" tab.
U_Entidade2_Cliente_Listas::TLista Secoes(TF_Entidade2_Cliente& form);
// Leaving a column of the sections' grid (0-based): the section and the price
// table refresh their descriptions; leaving the last goes back to the first and
// appends a row, or posts a complete row being edited.
void SaiColunaSecao(TF_Entidade2_Cliente& form, int coluna);

// Day names of the visit days, 1 "Domingo" to 7 "Sábado"; 0 for any other text.
int DiaDaSemana(const QString& nome);
QString NomeDoDia(int dia);

// Shows the agent's own entity read-only in the representative role form, then
// points the master record back at the client's entity.
void DetalhesAgente(TF_Entidade2_Cliente& form);

}  // namespace U_Entidade2_Cliente_ListasComerciais
