/*
 * Builds the form that edits one plot row of the property form's list. One table describes the
 * controls and a second one the five look-ups behind the code fields; the constructor hands both
 * to the base form. The tables are tied together by control names and field names only, so a
 * control renamed in one has to be renamed in the other.
 */
#include "entities/U_PropriedadeRuralTalhaoDetalhe.h"

namespace U_PropriedadeRuralTalhaoDetalhe {

using namespace U_PropriedadeRuralLinha;
using U_PropriedadeRuralConsulta::TConsulta;

namespace {

const char* const F = "DS_Talhao";

// The table is built on the first call and shared by later ones. Rows and group boxes stand before
// the controls that name them as parent.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        Edita(F, "DBEdit1", "Nome", "Nome", "", 40),
        Edita(F, "DBEdit2", "Área", "Área", ""),
        Linha("pnlUnidadeArea"),
        Edita(F, "DBEdit3", "Unidade Área", "Unidade Área", "pnlUnidadeArea", 6),
        Busca("b_UnidadeArea", "pnlUnidadeArea"),
        Texto(F, "DBText1", "Desc Unidade Área", "pnlUnidadeArea"),
        Edita(F, "DBEdit4", "Coord. Geo Referenciada", "Coordenada Geo Referenciada", "", 30),
        {.name = "gbCultura", .kind = ui::Kind::GroupBox, .caption = "Cultura"},
        Linha("pnlCulturaAnterior", "gbCultura"),
        Edita(F, "DBEdit10", "Anterior", "Cultura Anterior", "pnlCulturaAnterior", 8),
        Busca("b_CulturaAnterior", "pnlCulturaAnterior"),
        Texto(F, "DBText3", "Descrição Cultura Anterior", "pnlCulturaAnterior"),
        Linha("pnlCulturaAtual", "gbCultura"),
        Edita(F, "DBEdit12", "Atual", "Cultura Atual", "pnlCulturaAtual", 8),
        Busca("b_CulturaAtual", "pnlCulturaAtual"),
        Texto(F, "DBText2", "Descrição Cultura Atual", "pnlCulturaAtual"),
        {.name = "gbVariedade", .kind = ui::Kind::GroupBox, .caption = "Variedade"},
        Linha("pnlVariedadeAnterior", "gbVariedade"),
        Edita(F, "DBEdit6", "Anterior", "Variedade Anterior", "pnlVariedadeAnterior", 8),
        Busca("b_VariedadeAnterior", "pnlVariedadeAnterior"),
        Texto(F, "DBText4", "Descrição Variedade Anterior", "pnlVariedadeAnterior"),
        Linha("pnlVariedadeAtual", "gbVariedade"),
        Edita(F, "DBEdit8", "Atual", "Variedade Atual", "pnlVariedadeAtual", 8),
        Busca("b_VariedadeAtual", "pnlVariedadeAtual"),
        Texto(F, "DBText5", "Descrição Variedade Atual", "pnlVariedadeAtual"),
    };
    return t;
}

using U_PropriedadeRuralConsulta::kSqlCultura;
using U_PropriedadeRuralConsulta::kSqlUnidade;
using U_PropriedadeRuralConsulta::kSqlVariedade;
constexpr auto kLista = C_PesquisaGlobal5::pgSingle;

// Fills in what both crop look-ups have in common, so that a use gives only its button, its code
// edit, the code field and the description field.
#define CULTURA(botao, edit, campo, descricao)                                                                   \
    {                                                                                                            \
        botao, edit, campo, descricao, kSqlCultura, 2, kLista, 1, "Descrição", "TARVO_AGR.CULTURA", "descricao", \
            "codigo_cultura"                                                                                     \
    }
// The same for the two variety look-ups, over the variety query and table.
#define VARIEDADE(botao, edit, campo, descricao)                                                                     \
    {                                                                                                                \
        botao, edit, campo, descricao, kSqlVariedade, 2, kLista, 1, "Descrição", "TARVO_AGR.VARIEDADE", "descricao", \
            "codigo_variedade"                                                                                       \
    }

// One entry for each look-up button of the form. For example, b_CulturaAtual works with DBEdit12:
// the code goes to "Cultura Atual" and the text to "Descrição Cultura Atual", which DBText2 shows
// beside the edit.
const TConsulta kConsultas[] = {
    {"b_UnidadeArea", "DBEdit3", "Unidade Área", "Desc Unidade Área", kSqlUnidade, 2, kLista, 1, "Unidade Medida",
     "TARVO_MAT.UNIDADE_MEDIDA", "descricao", "codigo_unidade_medida"},
    CULTURA("b_CulturaAnterior", "DBEdit10", "Cultura Anterior", "Descrição Cultura Anterior"),
    CULTURA("b_CulturaAtual", "DBEdit12", "Cultura Atual", "Descrição Cultura Atual"),
    VARIEDADE("b_VariedadeAnterior", "DBEdit6", "Variedade Anterior", "Descrição Variedade Anterior"),
    VARIEDADE("b_VariedadeAtual", "DBEdit8", "Variedade Atual", "Descrição Variedade Atual"),
};

#undef CULTURA
#undef VARIEDADE

}  // namespace

// "Unidade Área" is the obligatory code, the one the list cannot show a row without; the crop and
// variety codes may stay empty.
TF_PropriedadeRuralTalhaoDetalhe::TF_PropriedadeRuralTalhaoDetalhe(db::DataSource& fonte)
    : TF_PropriedadeRuralLinha({"TF_PropriedadeRuralTalhaoDetalhe", "F_PropriedadeRuralTalhaoDetalhe",
                                "Propriedade Rural Talhão", F, "DBEdit1", "Unidade Área"},
                               fonte, Componentes(), kConsultas) {}

}  // namespace U_PropriedadeRuralTalhaoDetalhe
