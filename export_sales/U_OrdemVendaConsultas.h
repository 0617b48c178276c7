#pragma once
// The coded fields of the export order's header as one table. Each row is a code
// edit of the order with its search button: what the search lists (values of the
// order it depends on are bound, never written into the statement), when F3 in the
// edit presses the button, and what leaving the edit does. Most rows leave by the
// same step: the description is read by the code and written beside it, and for a
// party a code of an inactive entity is refused naming the party's role. The rules
// that go beyond it (importer and buyer, agent and commission type, country and
// slaughter destination, currency, payment form, language, destination port) are
// the exits of their rows.
//
// The record form builds its table with the controls of Componentes() appended
// (ComCabecalho) and hands itself to Liga(), which binds every edit and button of
// the table.
#include <QString>
#include <functional>
#include <vector>

#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/db/Params.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormDescription.h"

namespace U_OrdemVendaConsultas {

using U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

// When F3 in the edit presses its button.
enum class TeclaF3 { Nenhuma, ComBotaoHabilitado, Sempre };

// A search statement and the values bound to it.
struct TConsulta {
    QString sql;
    db::Params parametros;
};

struct TCampoCabecalho;
using TSaida = std::function<void(TF_OrdemVendaExportacaoDetalhe&, const TCampoCabecalho&)>;

struct TCampoCabecalho {
    const char* edit;
    const char* botao;
    const char* campo;  // the order's column the edit shows and a choice writes
    // The search (first column comes back; the second is searched first).
    std::function<TConsulta(TF_OrdemVendaExportacaoDetalhe&)> consulta;
    TeclaF3 f3;
    TSaida saida;
    // What the button checks before anything else; it may refuse with its
    // message and end the click (nullptr: nothing).
    std::function<void(TF_OrdemVendaExportacaoDetalhe&)> confere = nullptr;
    // The edit the button focuses before it searches (nullptr: its own).
    const char* foco = nullptr;
};

// The controls the look-ups add to the record form's header: descriptions beside
// their codes, the parties and the language, the bank and its observation search.
const ui::FormTable& Componentes();
// The form's own table followed by those controls, built in one go so that each
// container places them before it closes.
ui::FormTable ComCabecalho(const ui::FormTable& tabela);
// The table with each entry of `extra` placed after the last entry of its
// container, so that the tab order reaches it with its neighbours; an entry whose
// parent is a control of the table (a look-up's code) goes beside that control.
ui::FormTable Acrescenta(const ui::FormTable& tabela, const ui::FormTable& extra);

// Every coded field of the header.
const std::vector<TCampoCabecalho>& CamposCabecalho();
// The row of the order's column (nullptr when no row edits it).
const TCampoCabecalho* CampoDaColuna(const char* campo);

// The shared handlers: the button's search, the edit's exit, F3.
void BotaoClick(TF_OrdemVendaExportacaoDetalhe& f, const TCampoCabecalho& c);
void EditExit(TF_OrdemVendaExportacaoDetalhe& f, const TCampoCabecalho& c);
void EditKeyDown(TF_OrdemVendaExportacaoDetalhe& f, const TCampoCabecalho& c, int& key);
// Runs the exit step of the row that edits the column, as leaving its edit does.
void SaidaDaColuna(TF_OrdemVendaExportacaoDetalhe& f, const char* campo);

// The bank observation search: the chosen bank's whole observation becomes the
// foreign-bank memo.
void BancoClienteClick(TF_OrdemVendaExportacaoDetalhe& f);

// The search of the destination ports of a country and the port's description
// with its country: the country code is bound, whatever the user typed into it.
TConsulta PortosDoPais(const db::Value& codigoPais);
db::Value DescricaoPorto(const db::Value& porto, const db::Value& codigoPais);

// Binds every row's edit and button, and the bank observation search.
void Liga(TF_OrdemVendaExportacaoDetalhe& f);

// The order row the record form edits.
db::DataSet& Ordem(TF_OrdemVendaExportacaoDetalhe& f);

// The messages of the header and of the proforma, keyed in the form's message
// translation (IDS_n in this order).
enum Mensagem {
    ImportadorInativo,
    CompradorInativo,
    ConsignatarioInativo,
    NotificadorInativo,
    DespachanteInativo,
    AgenteInativo,
    AgenteSemTipoComissao,
    TituloAdvertencia,
    InformeUmPais,
    IdiomaNaoCadastrado,
    InformePaisOrigem,
    PortoNaoCadastrado,
    ProformaNaoPermitida,
    ProformaNaoLocalizada,
    ProformaSemImportador,
    ProformaSemItens,
    ProformaItemSemProduto,
    ProformaSemEmpresaProducao,
    ProformaNaoAprovada,
    ProformaNaoAceita,
    ProformaNaoRegularizada,
};
// The message in the active language.
QString Texto(TF_OrdemVendaExportacaoDetalhe& f, Mensagem m);
// Shows it in a dialog with one OK button.
void Avisa(TF_OrdemVendaExportacaoDetalhe& f, Mensagem m, ui::MsgDlgType tipo);

}  // namespace U_OrdemVendaConsultas
