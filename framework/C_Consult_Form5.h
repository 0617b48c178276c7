#pragma once
// The base of the consultation screens: "&Localizar", "&Detalhes", "&Imprime" and
// a hidden "&Gráfico" on the tool bar, and the sort of a grid by the title clicked.
#include "framework/C_Form5.h"
#include "platform/ui/DBGrids.h"

namespace C_Consult_Form5 {

class TF_Consult_Form5 : public C_Form5::TF_Single_Form5 {
public:
    explicit TF_Consult_Form5(QObject* owner = nullptr);

    ui::SpeedButton* B_Localiza;
    ui::SpeedButton* B_Detalhe;
    ui::SpeedButton* B_Imprime;
    ui::SpeedButton* B_Grafico;

    // Descendants extend it; the base runs the focused control's exit step.
    virtual void B_LocalizaClick(QObject* sender);
    // Sorts the column's grid query by the column's field: the query's text keeps
    // one ORDER BY clause however often titles are clicked.
    void CliqueTitulo(ui::GridColumn& Column);

protected:
    TF_Consult_Form5(QObject* owner, const char* className);
};

}  // namespace C_Consult_Form5
