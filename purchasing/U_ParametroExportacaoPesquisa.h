#pragma once
// The coded fields of the export parameters as one table. Each row is an edit for
// a code with its search button: what the search lists (the row's values it
// depends on are bound, never written into the statement), which column comes
// back, what F3 in the edit does, and what leaving the edit does (fill the
// description, or refuse an unknown code with its message and keep the user in
// the edit). The record form binds every edit and button of the table to the
// shared handlers below.
#include <functional>
#include <vector>

#include "platform/db/Params.h"
#include "purchasing/U_ParametroExportacaoDetalhe.h"

namespace U_ParametroExportacaoPesquisa {

using U_ParametroExportacaoDetalhe::TF_ParametroExportacaoDetalhe;

// When F3 in the edit presses the button.
enum class TeclaF3 { Nenhuma, ComBotaoHabilitado, Sempre };
// What the button does with the focus before it searches.
enum class FocoBotao {
    Edit,          // focuses the edit
    SeHabilitado,  // acts only while the edit is enabled; focuses it when it can
    Mantem,        // leaves the focus where it is
};

// A search statement and the values bound to it.
struct TConsulta {
    QString sql;
    db::Params parametros;
};

struct TCampoCodificado;
using TSaida = std::function<void(TF_ParametroExportacaoDetalhe&, const TCampoCodificado&)>;
using TEscolha = std::function<void(TF_ParametroExportacaoDetalhe&, const TCampoCodificado&, const db::Value&)>;

struct TCampoCodificado {
    const char* edit;
    const char* botao;
    const char* campo;  // the column the edit shows and a choice writes
    std::function<TConsulta(TF_ParametroExportacaoDetalhe&)> consulta;
    int retorno;   // returned column (from 1)
    int coluna;    // default search column (from 1)
    int operador;  // default operator: 1 "Iniciado", 2 "Finalizado", 3 "Contendo"
    TeclaF3 f3;
    FocoBotao foco;
    TSaida saida;       // leaving the edit; nullptr: nothing
    TEscolha escolha;   // after a choice; nullptr: the value goes into campo, then the exit runs
};

// Every coded field of the record form, the two disabled kind buttons among them.
const std::vector<TCampoCodificado>& CamposCodificados();

// The shared handlers: the button's search, the edit's exit, F3.
void BotaoClick(TF_ParametroExportacaoDetalhe& f, const TCampoCodificado& c);
void EditExit(TF_ParametroExportacaoDetalhe& f, const TCampoCodificado& c);
void EditKeyDown(TF_ParametroExportacaoDetalhe& f, const TCampoCodificado& c, int& key);

// The substitution marks of the invoice observation and what each stands for.
struct TMarca {
    const char* marca;
    const char* significado;
};
const std::vector<TMarca>& MarcasObservacao();

}  // namespace U_ParametroExportacaoPesquisa
