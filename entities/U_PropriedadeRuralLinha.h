#pragma once
// What the small record forms of a rural property share: each edits one row of a
// list of the property form, its controls bound to that list's data source (the
// list's defaults and statements are the property form's), with the look-up
// fields of its table.
#include <span>

#include "entities/U_PropriedadeRuralConsulta.h"
#include "framework/C_DetailGrid5.h"
#include "platform/db/DataSource.h"

namespace U_PropriedadeRuralLinha {

struct TDescricao {
    const char* classe;    // the form's class
    const char* nome;      // its object name
    const char* legenda;   // its caption
    const char* fonte;     // the name its table binds the list's source under
    const char* primeiro;  // the first field's control
    // The code its list cannot show a row without ("": none).
    const char* obrigatorio = "";
};

class TF_PropriedadeRuralLinha : public C_DetailGrid5::TF_DetailGrid5 {
public:
    db::DataSource& Fonte() const { return fonte_; }
    // Before the row is posted: the code its list needs is filled, and every code
    // typed into a look-up field has its row (the row is stored by the ids of the
    // codes, and one without would be stored without them or not be listed).
    void ConfereCodigos(db::DataSet& linha) const;

protected:
    TF_PropriedadeRuralLinha(const TDescricao& d, db::DataSource& fonte, const ui::FormTable& tabela,
                             std::span<const U_PropriedadeRuralConsulta::TConsulta> consultas = {});
    // The list's row, which the look-ups write.
    db::DataSet& Linha() const { return *fonte_.GetDataSet(); }

private:
    db::DataSource& fonte_;
    std::span<const U_PropriedadeRuralConsulta::TConsulta> consultas_;
    QString obrigatorio_;
};

// Table entries of these forms, bound to the source `fonte`.
ui::ComponentDescription Edita(const char* fonte, const char* nome, const char* legenda, const char* campo,
                               const char* pai, int largura = 12);
ui::ComponentDescription Texto(const char* fonte, const char* nome, const char* campo, const char* pai);
ui::ComponentDescription Linha(const char* nome, const char* pai = "");
ui::ComponentDescription Busca(const char* nome, const char* pai);

}  // namespace U_PropriedadeRuralLinha
