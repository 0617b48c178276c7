/*
 * Builds a small edit form over one billing kind row and keeps the row's display texts in step
 * with its code. The constructor hands the base class a control table and the caller's data
 * source, so the edits write straight into that dataset. A code is either typed in DBEdit3 or
 * picked in the shared search form through b_especieClick. DBEdit3Exit then turns the code into a
 * description and a kind text with one query and writes both back into the row.
 */
#include "entities/U_Entidade2_Cliente_Detalhe_Especie_Cobranca.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/U_DataModule_Library.h"
#include "platform/db/Query.h"

namespace U_Entidade2_Cliente_Detalhe_Especie_Cobranca {

namespace {

// This name links the control table to the data: the constructor passes it to the base class
// together with fonte, and the bound controls below name it as their source.
constexpr const char* kDS = "dsEspecie_Cobranca";

const ui::FormTable& Componentes() {
    using ui::Kind;
    static const ui::FormTable t = {
        {.name = "pnlEspecie", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "DBEdit3", .kind = Kind::DBEdit, .parent = "pnlEspecie", .caption = "Espécie", .source = kDS,
         .field = "ID_ESPECIE_COBRANCA", .width = 8},
        {.name = "b_especie", .kind = Kind::SpeedButton, .parent = "pnlEspecie", .caption = "...",
         .hint = "Pesquisa Espécie Cobrança"},
        {.name = "dbtDescricao", .kind = Kind::DBText, .parent = "pnlEspecie", .source = kDS,
         .field = "DESCRICAO_ESPECIE_COBRANCA", .width = 40},
        {.name = "pnlTipo", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "dbtTipo", .kind = Kind::DBText, .parent = "pnlTipo", .caption = "Tipo", .source = kDS,
         .field = "TIPO_COBRANCA", .width = 20},
        {.name = "cbPadrao", .kind = Kind::DBCheckBox, .parent = "pnlTipo", .caption = "Padrão", .source = kDS,
         .field = "PADRAO", .items = {{{}, "1"}, {{}, "0"}}},
    };
    return t;
}

// The kind's description and its kind text, as the list shows them.
const char* SQL_ESPECIE = R"(SELECT /*PRG#4358*/ DESCRICAO,
       DECODE(TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'À Vista') TIPO_COBRANCA
  FROM TARVO_FIN.ESPECIE_COBRANCA
 WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA)";

}  // namespace

TF_Entidade2_Cliente_Detalhe_Especie_Cobranca::TF_Entidade2_Cliente_Detalhe_Especie_Cobranca(db::DataSource& fonte,
                                                                                             QObject* owner)
    : TF_DetalheCobranca(owner, "TF_Entidade2_Cliente_Detalhe_Especie_Cobranca", kDS, fonte) {
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Detalhe_Especie_Cobranca"));
    // The controls must be built before Find can return b_especie and before its handler is
    // attached.
    Monta(Componentes(), "b_especie");
    b_especie = Find<ui::SpeedButton>(QStringLiteral("b_especie"));
    b_especie->OnClick = [this](QObject* s) { b_especieClick(s); };
    SetCaption(QStringLiteral("Detalhes Espécie Cobrança "));
    Tela.Conclui();
    Created();
}

void TF_Entidade2_Cliente_Detalhe_Especie_Cobranca::b_especieClick(QObject*) {
    C_PesquisaGlobal::TF_PesquisaGlobal& p = *C_PesquisaGlobal::F_PesquisaGlobal;
    // The search form is one shared object, so the query is closed and the SQL, result column and
    // word search mode are all set again before Open.
    p.Query.Close();
    p.Query.SQL().Assign({QStringLiteral("SELECT descricao \"Descrição\", id_especie_cobranca \"Código\" "),
                          QStringLiteral("FROM TARVO_FIN.ESPECIE_COBRANCA")});
    // Column 2 of the SELECT is the code; column 1 is the description the user reads.
    p.ResultField = 2;
    p.WordSearch = false;
    Escolhe("ID_ESPECIE_COBRANCA", p.Open());
}

void TF_Entidade2_Cliente_Detalhe_Especie_Cobranca::DBEdit3Exit(QObject*) {
    // Outside an edit or insert the row is left as it is and no query runs.
    if (!Editando()) return;
    db::DataSet& d = Lista();
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(SQL_ESPECIE));
    q.ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetValue(d.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).Value());
    q.Open();
    const bool achou = !q.IsEmpty();
    // An unknown code, or a null one (which equals no row in SQL), clears both texts, so the row
    // cannot keep the description of the previous kind. Fields counts from 0: 0 is DESCRICAO and 1
    // is TIPO_COBRANCA, which DECODE turns into "À Vista" for a type other than CO, CA or CH.
    d.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA")).SetValue(achou ? q.Fields(0).Value() : db::Value());
    d.FieldByName(QStringLiteral("TIPO_COBRANCA")).SetValue(achou ? q.Fields(1).Value() : db::Value());
}

}  // namespace U_Entidade2_Cliente_Detalhe_Especie_Cobranca
