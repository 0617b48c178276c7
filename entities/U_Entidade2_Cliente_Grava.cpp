// Saving the client row: the interim save the form and its lists share.
#include "entities/U_Entidade2_Cliente.h"
#include "entities/U_Entidade2_Detalhe.h"

namespace U_Entidade2_Cliente {

bool TF_Entidade2_Cliente::GravaCliente() {
    db::Query& e = Entidade();
    const bool inserindo = qryCliente->State() == db::DataSetState::Insert;
    if (inserindo) Campo("CODIGO_CLIENTE").SetValue(e.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value());
    if (!ClienteEmEdicao()) qryCliente->Edit();
    try {
        qryCliente->ApplyUpdates();
    } catch (...) {
        if (!ClienteEmEdicao()) qryCliente->Edit();
        throw;
    }
    qryCliente->CommitUpdates();
    return true;
}

bool TF_Entidade2_Cliente::ValidaCNPJMatriz() { return true; }

bool TF_Entidade2_Cliente::CEPCadastrado() { return true; }

}  // namespace U_Entidade2_Cliente
