#pragma once
// The rural properties of a client: the list the client record shows on its
// "Propriedades Rurais" tab, read under display names with the units, states and
// collection point, and the property record form that edits its rows (created
// with the list, freed with it). A new property takes its key from the sequence
// and the same number as its code; before a post the collection point's code
// becomes its id (none when the code is not registered).
#include <memory>

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

namespace U_PropriedadeRuralDetalhe {
class TF_PropriedadeRuralDetalhe;
}

namespace U_Entidade2_Cliente_Propriedades {

class TPropriedadesCliente {
public:
    // dono: the client form, owner of the record form.
    explicit TPropriedadesCliente(QObject* dono = nullptr);
    ~TPropriedadesCliente();
    TPropriedadesCliente(const TPropriedadesCliente&) = delete;
    TPropriedadesCliente& operator=(const TPropriedadesCliente&) = delete;

    std::unique_ptr<db::Query> Q_Propriedade;
    db::UpdateSQL Upd_Propriedade{QStringLiteral("Upd_Propriedade")};
    db::DataSource DS_Propriedade;
    U_PropriedadeRuralDetalhe::TF_PropriedadeRuralDetalhe* F_PropriedadeRuralDetalhe = nullptr;

    // Reopens the list on the client's entity.
    void Abre(const db::Value& idEntidade);
    // The list's commands: the record form on a new row, on the current row, and
    // the delete with its question.
    void Adiciona();
    void Modifica();
    void Exclui();

private:
    void AfterInsert(db::DataSet& d);
    void BeforePost(db::DataSet& d);
    db::Value idEntidade_;
};

}  // namespace U_Entidade2_Cliente_Propriedades
