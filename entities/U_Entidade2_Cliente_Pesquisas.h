#pragma once
// The coded fields of the client record as one table. Each row is a code edit of
// the client row with its search button: the description column it fills, how
// leaving the edit looks the code up (plain: an unknown code leaves the description
// empty; validating: an unknown code is refused with the row's message and the user
// stays in the field), the search the button and F3 open, and whether F3 searches
// always or only while the button is enabled. Route, client type, attendance type
// and shipping-file layout have rules of their own: their rows name their exits.
//
// The client form builds its screen with the look-ups' controls merged in
// (ComPesquisas), hands itself to Liga(), which binds every edit of the table, the
// register buttons and the shipping-file box, and ends its show set-up with Mostra().
#include <functional>
#include <vector>

#include "entities/U_Entidade2_Cliente.h"
#include "platform/db/Params.h"
#include "platform/ui/FormDescription.h"

namespace U_Entidade2_Cliente_Pesquisas {

using U_Entidade2_Cliente::TF_Entidade2_Cliente;

enum class TTipoSaida {
    Simples,    // the description by the code, never a message
    Confere,    // an unknown code is refused with the row's message
    Propria,    // the row's own exit
};

// When F3 in the edit runs the search.
enum class TTeclaF3 { ComBotaoHabilitado, Sempre };

// The two search dialogs of the library.
enum class TDialogo {
    Global,   // the caller's statement with :WordSearch on the typed words
    Global5,  // the statement with a preselected column and operator
};

// Operators of the search dialog, in its list order (1-based).
enum TOperador { Iniciado = 1, Finalizado = 2, Contendo = 3 };

struct TCampoPesquisa;
using TSaida = std::function<void(TF_Entidade2_Cliente&, const TCampoPesquisa&)>;

struct TCampoPesquisa {
    const char* edit;
    const char* chave;      // the client row's key column the edit shows
    const char* descricao;  // the client row's description column (own exits: nullptr)
    // The description of a code: a statement of one column with :CHAVE and, bound
    // from the client row, parameters named after its columns.
    const char* sqlDescricao;
    TTipoSaida tipo;
    const char* mensagem;  // validating rows: the refusal
    TDialogo dialogo;
    const char* sqlPesquisa;  // its parameters likewise bound from the client row
    int resultado;            // column of the chosen row written into the key
    int campoPadrao;          // Global5: column searched first
    int operadorPadrao;       // Global5: operator preselected
    TTeclaF3 f3;
    // Plain rows: a code that is empty (null) empties the description.
    bool vazioLimpa = false;
    // Validating rows: a code 0 only empties the description and keeps the 0.
    bool zeroSoDescricao = false;
    // The look-up and the search need the client's attendance type.
    bool precisaAtendimento = false;
    // The search runs only while the button is enabled (whatever F3 says).
    bool soComBotao = false;
    TSaida saida = nullptr;  // own exits
};

// Every coded field of the client record.
const std::vector<TCampoPesquisa>& Campos();
// The row of an edit (nullptr when none).
const TCampoPesquisa* CampoDoEdit(const char* edit);

// The shared handlers: the search (button and F3), the exit of the edit.
void Pesquisa(TF_Entidade2_Cliente& f, const TCampoPesquisa& c);
void Saida(TF_Entidade2_Cliente& f, const TCampoPesquisa& c);
// Runs the exit of the edit's row, as leaving the edit does.
void SaidaDoEdit(TF_Entidade2_Cliente& f, const char* edit);

// The sales channel of the client type for the attendance type (else the type's
// own) into the client row; both columns cleared when there is none.
void BuscaCanalVendas(TF_Entidade2_Cliente& f);
// Replaces the client's price tables by the client type's and commits the open
// transaction; the price-table list is read again.
void AtualizaTabelaPrecoTipoCliente(TF_Entidade2_Cliente& f, const db::Value& CodigoCliente,
                                    const db::Value& SequencialTipoCliente);
// The shipping-file layout is chosen only while the shipping file goes by e-mail.
void HabilitaLayoutExpedicao(TF_Entidade2_Cliente& f);

// The form's table with the controls of the look-ups (descriptions, register
// buttons, the commercial information): each after the entry it follows (or at the
// end of its container); a control the table already has is kept as it is there.
// Their Spanish and English texts join the form's translation.
ui::FormTable ComPesquisas(TF_Entidade2_Cliente& f, const ui::FormTable& tabela);

// Binds every row's edit, the register buttons and the shipping-file box.
// `tabelaPreco`: the client's price-table list, read again after a client type
// replaced the tables (nullptr: none); binding again only changes it.
void Liga(TF_Entidade2_Cliente& f, db::Query* tabelaPreco = nullptr);
// What the show set-up ends with: the shipping-file layout's state.
void Mostra(TF_Entidade2_Cliente& f);

}  // namespace U_Entidade2_Cliente_Pesquisas
