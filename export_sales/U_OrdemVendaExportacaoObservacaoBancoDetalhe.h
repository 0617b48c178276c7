#pragma once
// The record form of one bank observation: the bank, found with the search button
// or F3 and named beside its code when the edit is left (nothing when no bank has
// the code, which is still saved as typed), and the observation text.
#include "export_sales/U_CatalogoTextoOrdem.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"

namespace U_OrdemVendaExportacaoObservacaoBancoDetalhe {

class TF_OrdemVendaExportacaoObservacaoBancoDetalhe : public U_CatalogoTextoOrdem::TF_CatalogoTextoDetalhe {
public:
    explicit TF_OrdemVendaExportacaoObservacaoBancoDetalhe(U_CatalogoTextoOrdem::TF_CatalogoTexto& lista);

    ui::DBEdit* dbeCodigoBanco;
    ui::SpeedButton* btnBanco;
    ui::DBMemo* dbmObservacao;

    void btnBancoClick(QObject* sender);
    void dbeCodigoBancoExit(QObject* sender);
    void dbeCodigoBancoKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
};

}  // namespace U_OrdemVendaExportacaoObservacaoBancoDetalhe
