#pragma once
// The look-up fields of the rural property screens: a code edit with a search
// button (F3 in the edit presses it) that opens the library's search dialog over a
// fixed statement, writes the chosen code into the row and runs the edit's exit;
// the exit writes the code's description beside it (empty for a code that is not
// registered, which the row's own check refuses when it is posted).
#include <span>

#include "framework/C_PesquisaGlobal5.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FormBuilder.h"

namespace U_PropriedadeRuralConsulta {

// The statements the screens search, as the system has them.
extern const char* const kSqlUnidade;
extern const char* const kSqlCultura;
extern const char* const kSqlVariedade;
extern const char* const kSqlEstado;

struct TConsulta {
    const char* botao;      // the search button
    const char* edit;       // the code edit
    const char* campo;      // the code field of the row
    const char* descricao;  // the description field it fills
    const char* sql;        // the search statement
    int coluna;             // the column the search returns
    C_PesquisaGlobal5::pgStyle estilo;
    int colunaPadrao;
    const char* ordem;   // the column the list is ordered by ("": none)
    const char* tabela;  // where the description is read
    const char* colunaDescricao;
    const char* colunaChave;
};

// Binds each look-up's button, F3 and exit on a form built by `b`, over the rows
// of `linha` (a row not in edit is put into edit before a pick is written).
void Liga(ui::FormBuilder& b, db::DataSet& linha, std::span<const TConsulta> consultas);
// The exit step: the description of the code in the row.
void Descreve(const TConsulta& c, db::DataSet& linha);
// Whether the code has its row in the look-up's table.
bool Cadastrado(const TConsulta& c, const db::Value& codigo);
// The search: the chosen code written into the row; false when nothing was chosen.
bool Pesquisa(const TConsulta& c, db::DataSet& linha);

}  // namespace U_PropriedadeRuralConsulta
