#include "framework/C_PesquisaGlobal5Report.h"

namespace C_PesquisaGlobal5Report {

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QObject* owner)
    : TF_PesquisaMultipla(owner, "TF_PesquisaGlobal5Report") {
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    Query.SetCachedUpdates(true);
    Tela.Conclui();
    Created();
}

void TF_PesquisaGlobal5Report::MontaSQL() {
    MontaTexto();
    Query.Open();
}

// One row found gives every field of it, ticked or not; several give field
// ResultField of each ticked row.
std::unique_ptr<QStringList> TF_PesquisaGlobal5Report::Resultado() {
    auto lista = std::make_unique<QStringList>();
    auto todosCampos = [&] {
        for (int i = 0; i < Query.FieldCount(); ++i) *lista << Query.Fields(i).AsString();
    };
    if (!Query.Active() || Query.IsEmpty()) return lista;
    if (!parametrosPesquisa.utilizaMultiplasSelecao) {
        todosCampos();
    } else if (Query.RecordCount() == 1) {
        Query.First();
        todosCampos();
    } else {
        const int campo = parametrosPesquisa.ResultField;
        for (Query.First(); !Query.Eof(); Query.Next())
            if (Query.FieldByName(QStringLiteral("SEL")).AsInteger() == 1 && campo >= 0 && campo < Query.FieldCount())
                *lista << Query.Fields(campo).AsString();
    }
    return lista;
}

}  // namespace C_PesquisaGlobal5Report
