#pragma once
// The companies box of a list: a drop-down of the rows of the list's company query
// (its CODIGO_EMPRESA and RAZAO_SOCIAL columns), which the list reopens and whose
// chosen company it reads and sets by code.
#include <vector>

#include "platform/db/Query.h"
#include "platform/db/Value.h"
#include "platform/ui/StdCtrls.h"

namespace U_ComboEmpresa {

class TComboEmpresa {
public:
    // Reopens the query and lists its companies in the box (none chosen).
    void Abre(db::Query& empresas, ui::ComboBox& combo);
    // The company chosen (Null when none).
    db::Value Selecionada(const ui::ComboBox& combo) const;
    // Chooses the company; a company the box does not list leaves none chosen.
    void Seleciona(ui::ComboBox& combo, const db::Value& empresa) const;

private:
    std::vector<db::Value> codigos_;
};

}  // namespace U_ComboEmpresa
