/*
 * Describes the entry form for one crop row and leaves its behaviour to the base class
 * TF_PropriedadeRuralLinha. The constructor hands over the form's names, the component table and
 * the look-up descriptors. The tables are tied together by strings: a descriptor's button and edit
 * must exist in Componentes, and its fields must exist in the list's query.
 */
#include "entities/U_PropriedadeRuralCulturaDetalhe.h"

namespace U_PropriedadeRuralCulturaDetalhe {

using namespace U_PropriedadeRuralLinha;
using U_PropriedadeRuralConsulta::TConsulta;

namespace {

// The property form registers its crop source with its own builder under this same name.
const char* const F = "Ds_CulturaSafra";

// The table is built on the first call and then kept, so the reference given to the base class
// stays valid after the constructor ends.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "RgPlantio",
         .kind = ui::Kind::DBRadioGroup,
         .caption = "Período",
         .source = F,
         .field = "Safra / Safrinha",
         .items = {{"Safra", "Safra"}, {"Safrinha", "Safrinha"}},
         .fieldColumns = 2},
        Edita(F, "DBEdit2", "Área Plantio", "Área Plantio", ""),
        Linha("pnlUnidadePlantio"),
        Edita(F, "DBEdit3", "Unidade Plantio", "Unidade Plantio", "pnlUnidadePlantio", 6),
        Busca("b_UnidadePlantio", "pnlUnidadePlantio"),
        Texto(F, "DBText1", "Desc Unidade Plantio", "pnlUnidadePlantio"),
        Edita(F, "DBEdit4", "Produtividade Estimada", "Produtividade Estimada", ""),
        Linha("pnlUnidadeProdutividade"),
        Edita(F, "DBEdit5", "Unidade Produtividade", "Unidade Produtividade", "pnlUnidadeProdutividade", 6),
        Busca("b_UnidadeProdutividade", "pnlUnidadeProdutividade"),
        Texto(F, "DBText2", "Desc Unidade Produtividade", "pnlUnidadeProdutividade"),
        Linha("pnlCultura"),
        Edita(F, "DBEdit6", "Cultura", "Cultura", "pnlCultura", 8),
        Busca("b_Cultura", "pnlCultura"),
        Texto(F, "DBText3", "Descrição Cultura", "pnlCultura"),
        Linha("pnlVariedade"),
        Edita(F, "DBEdit7", "Variedade", "Variedade", "pnlVariedade", 8),
        Busca("b_variedade", "pnlVariedade"),
        Texto(F, "DBText4", "Descrição Variedade", "pnlVariedade"),
    };
    return t;
}

using U_PropriedadeRuralConsulta::kSqlCultura;
using U_PropriedadeRuralConsulta::kSqlUnidade;
using U_PropriedadeRuralConsulta::kSqlVariedade;
constexpr auto kLista = C_PesquisaGlobal5::pgSingle;

// In these three statements the description comes first and the code second, so the search returns
// column 2. The statement pointers come from another source file; they are initialised with
// constants there, so they already hold their values when this array is filled at load time.
const TConsulta kConsultas[] = {
    {"b_Cultura", "DBEdit6", "Cultura", "Descrição Cultura", kSqlCultura, 2, kLista, 1, "Descrição",
     "TARVO_AGR.CULTURA", "descricao", "codigo_cultura"},
    {"b_variedade", "DBEdit7", "Variedade", "Descrição Variedade", kSqlVariedade, 2, kLista, 1, "Descrição",
     "TARVO_AGR.VARIEDADE", "descricao", "codigo_variedade"},
    {"b_UnidadePlantio", "DBEdit3", "Unidade Plantio", "Desc Unidade Plantio", kSqlUnidade, 2, kLista, 1,
     "Unidade Medida", "TARVO_MAT.UNIDADE_MEDIDA", "descricao", "codigo_unidade_medida"},
    {"b_UnidadeProdutividade", "DBEdit5", "Unidade Produtividade", "Desc Unidade Produtividade", kSqlUnidade, 2, kLista,
     1, "Unidade Medida", "TARVO_MAT.UNIDADE_MEDIDA", "descricao", "codigo_unidade_medida"},
};

}  // namespace

TF_PropriedadeRuralCulturaDetalhe::TF_PropriedadeRuralCulturaDetalhe(db::DataSource& fonte)
    : TF_PropriedadeRuralLinha({"TF_PropriedadeRuralCulturaDetalhe", "F_PropriedadeRuralCulturaDetalhe",
                                "Propriedade Rural Cultura", F, "RgPlantio", "Cultura"},
                               fonte, Componentes(), kConsultas) {}

}  // namespace U_PropriedadeRuralCulturaDetalhe
