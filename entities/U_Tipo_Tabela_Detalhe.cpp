/*
 * Builds the record form of a price-table type from a table of components bound to the list's own
 * data source. The form has no query: its edits go straight into the list's current row, whose
 * event handlers supply defaults and texts.
 */
#include "entities/U_Tipo_Tabela_Detalhe.h"

namespace U_Tipo_Tabela_Detalhe {

namespace {

// Describes a check box that stores 1 or 0, the numbers the list's flag defaults also use.
ui::ComponentDescription Marca(const char* nome, const char* legenda, const char* campo) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBCheckBox, .caption = QString::fromUtf8(legenda),
            .source = QStringLiteral("DS_Tipo_Tabela"), .field = QString::fromLatin1(campo),
            .items = {{.value = QStringLiteral("1")}, {.value = QStringLiteral("0")}}};
}

const ui::FormTable& Campos() {
    static const ui::FormTable t = {
        {.name = "DBE_Codigo", .kind = ui::Kind::DBEdit, .caption = "Código", .source = "DS_Tipo_Tabela",
         .field = "ID_TIPO_TABELA", .width = 8, .readOnly = true},
        {.name = "DBE_Descricao", .kind = ui::Kind::DBEdit, .caption = "Descrição", .source = "DS_Tipo_Tabela",
         .field = "DESCRICAO", .width = 40},
        Marca("DBC_Aprovacao", "Necessita Aprovação", "NECESSITA_APROVACAO"),
        Marca("DBC_AlterarPreco", "Desabilitar Visualização do Preço de Tabela na Digitação do Pedido",
              "PERMITIR_ALTERAR_PRECO"),
        Marca("DBC_Custo", "Tabela de Custo", "TABELA_CUSTO"),
        Marca("DBC_Campanha", "Campanha Venda", "CAMPANHA_VENDA"),
        Marca("DBC_Venda", "Tabela de Venda", "TABELA_VENDA"),
    };
    return t;
}

}  // namespace

TF_Tipo_Tabela_Detalhe::TF_Tipo_Tabela_Detalhe(QObject* owner, db::DataSource& fonte)
    : TF_DetailGrid2(owner, "TF_Tipo_Tabela_Detalhe") {
    setObjectName(QStringLiteral("F_Tipo_Tabela_Detalhe"));
    // The name must equal the source given in Campos and Marca, and must be known before Monta.
    Tela.Construtor().Source(QStringLiteral("DS_Tipo_Tabela"), &fonte);
    Tela.Monta(Campos());
    DBE_Descricao = Find<ui::DBEdit>(QStringLiteral("DBE_Descricao"));
    SetCaption(QStringLiteral("Detalhes Tipo Tabela"));
    Tela.Conclui();
    Created();
}

// The first field is set before the base FormShow runs, so that it is already known there.
void TF_Tipo_Tabela_Detalhe::FormShow(QObject* sender) {
    FirstTabField = DBE_Descricao;
    TF_DetailGrid2::FormShow(sender);
}

}  // namespace U_Tipo_Tabela_Detalhe
