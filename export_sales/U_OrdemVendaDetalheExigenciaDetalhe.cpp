/*
 * Describes the record form of one requirement text as a two-control table and lets its base class
 * build it. The constructor then picks out the memo by name and makes it the first tab field.
 */
#include "export_sales/U_OrdemVendaDetalheExigenciaDetalhe.h"

namespace U_OrdemVendaDetalheExigenciaDetalhe {

namespace {

const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "dbeCodigo", .kind = ui::Kind::DBEdit, .caption = "Código", .source = "DS_MainTable",
         .field = "ID_ORDEM_VENDA_EXIGENCIA", .width = 10, .readOnly = true},
        {.name = "dbmObservacao", .kind = ui::Kind::DBMemo, .caption = "Observação", .source = "DS_MainTable",
         .field = "OBSERVACAO", .width = 60, .stretch = true, .lines = 8},
    };
    return t;
}

}  // namespace

TF_OrdemVendaDetalheExigenciaDetalhe::TF_OrdemVendaDetalheExigenciaDetalhe(U_CatalogoTextoOrdem::TF_CatalogoTexto& lista)
    : TF_CatalogoTextoDetalhe(lista, "TF_OrdemVendaDetalheExigenciaDetalhe",
                              QStringLiteral("Detalhes Exigência Ordem de Venda"), Componentes()) {
    setObjectName(QStringLiteral("F_OrdemVendaDetalheExigenciaDetalhe"));
    dbmObservacao = Tela.Construtor().Get<ui::DBMemo>(QStringLiteral("dbmObservacao"));
    // The key is read only, so entry starts at the text. The memo can be fetched here because the
    // base constructor was already given the table that declares it.
    FirstTabField = dbmObservacao;
    Tela.Conclui();
    Created();
}

}  // namespace U_OrdemVendaDetalheExigenciaDetalhe
