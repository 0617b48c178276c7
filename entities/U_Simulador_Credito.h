#pragma once
// The credit simulator: a credit amount turned into a quantity of a crop at a base
// date (the host's conversion of the crop's unit price), and that quantity into
// hectares (by the crop's mean yield, whole hectares) and kilograms. OK hands the
// amount back in `valor`; Cancela leaves it as it was given.
#include "framework/C_Filter.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CurrEdit.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolEdit.h"

namespace U_Simulador_Credito {

class TF_Simulador_Credito : public C_Filter::TFilter {
public:
    explicit TF_Simulador_Credito(QObject* owner = nullptr);

    double valor = 0;

    ui::CurrencyEdit* edValor;
    ui::Edit* edCultura;
    ui::SpeedButton* SpeedButton1;
    ui::Label* lbCultura;
    ui::DateEdit* edDataBase;
    ui::CurrencyEdit* edQuantidade;
    ui::Label* lbUnidade;
    ui::CurrencyEdit* edQuantidadeHA;
    ui::CurrencyEdit* edQuantidadeKG;

    void FormShow(QObject* sender);
    void edCulturaExit(QObject* sender);
    void edDataBaseExit(QObject* sender);
    void edQuantidadeExit(QObject* sender);
    void edCulturaKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void SpeedButton1Click(QObject* sender);
    void B_OKClick(QObject* sender) override;

    // The crop's quantity for the amount and base date, then its area and weight.
    void CalculaQuantidade();
    // The area and weight of the quantity shown.
    void ConverteAreaPeso();
};

}  // namespace U_Simulador_Credito
