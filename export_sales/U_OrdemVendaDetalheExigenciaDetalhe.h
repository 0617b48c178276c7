#pragma once
// The record form of one requirement text: its key, shown, and the text.
#include "export_sales/U_CatalogoTextoOrdem.h"
#include "platform/ui/DBCtrls.h"

namespace U_OrdemVendaDetalheExigenciaDetalhe {

class TF_OrdemVendaDetalheExigenciaDetalhe : public U_CatalogoTextoOrdem::TF_CatalogoTextoDetalhe {
public:
    explicit TF_OrdemVendaDetalheExigenciaDetalhe(U_CatalogoTextoOrdem::TF_CatalogoTexto& lista);

    ui::DBMemo* dbmObservacao;
};

}  // namespace U_OrdemVendaDetalheExigenciaDetalhe
