#pragma once
// The ready-made texts of an export order: on the tab "Exigências" the
// requirement observation is copied whole from a registered requirement text
// (the search shows the first 250 characters of each), and a button opens the
// register of those texts; on the tab "Dados Bancários" the beneficiary bank's
// text is taken from the observations of the order's bank, and the co-responsible
// bank's text from the foreign-bank texts of other orders. The bank code reaches
// its search as a bound value.
#include "platform/db/Value.h"
#include "platform/ui/FormDescription.h"

namespace U_OrdemVendaExportacaoDetalhe {
class TF_OrdemVendaExportacaoDetalhe;
}
namespace ui {
class SpeedButton;
class DBMemo;
}  // namespace ui

namespace U_OrdemVendaExportacaoTextos {

// The order form's table with the memos and search buttons of the two tabs.
ui::FormTable ComTextos(const ui::FormTable& tabela);

class TTextosOrdem {
public:
    explicit TTextosOrdem(U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem);

    ui::DBMemo *dbmObservacaoExigencia, *dbmBancoBrasil, *dbmBancoCoResponsavel;
    ui::SpeedButton *btnObservacaoExigencia, *btnAddObservacaoExigencia, *SpeedButton13, *SpeedButton14;

    void btnObservacaoExigenciaClick();
    // Opens the requirement texts' register modally.
    void btnAddObservacaoExigenciaClick();
    // Refuses an order without a bank code with "Informe o Banco.".
    void SpeedButton13Click();
    void SpeedButton14Click();

private:
    // Writes a text into the order, in edit.
    void Escreve(const char* campo, const db::Value& texto);

    U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem_;
};

}  // namespace U_OrdemVendaExportacaoTextos
