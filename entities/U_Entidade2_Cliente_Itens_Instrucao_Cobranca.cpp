/*
 * Edits one billing instruction line of a client, on a data source handed in by the caller. The
 * base form supplies the row access, the edit check and the setting of a picked code; this code
 * adds the controls, the search and what depends on the chosen instruction. Leaving the code edit
 * fills in the description and decides whether the complement may be typed.
 */
#include "entities/U_Entidade2_Cliente_Itens_Instrucao_Cobranca.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Query.h"

namespace U_Entidade2_Cliente_Itens_Instrucao_Cobranca {

namespace {

constexpr const char* kDS = "dsInstrucao_Cliente";

// Backgrounds of the complement edit, white while open and grey while locked.
const QColor kJanela(Qt::white);
const QColor kFaceBotao(0xF0, 0xF0, 0xF0);

const ui::FormTable& Componentes() {
    using ui::Kind;
    static const ui::FormTable t = {
        {.name = "pnlInstrucao", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "DBEdit3", .kind = Kind::DBEdit, .parent = "pnlInstrucao", .caption = "Instrução", .source = kDS,
         .field = "CODIGO_INSTRUCAO_COBRANCA", .width = 8},
        {.name = "b_familia", .kind = Kind::SpeedButton, .parent = "pnlInstrucao", .caption = "...",
         .hint = "Pesquisa Instrução Cobrança"},
        {.name = "dbtDescricao", .kind = Kind::DBText, .parent = "pnlInstrucao", .source = kDS, .field = "DESCRICAO",
         .width = 40},
        {.name = "DBEdit5", .kind = Kind::DBEdit, .caption = "Complemento", .source = kDS, .field = "COMPLEMENTO",
         .width = 50},
    };
    return t;
}

}  // namespace

TF_Entidade2_Cliente_Itens_Instrucao_Cobranca::TF_Entidade2_Cliente_Itens_Instrucao_Cobranca(db::DataSource& fonte,
                                                                                             QObject* owner)
    : TF_DetalheCobranca(owner, "TF_Entidade2_Cliente_Itens_Instrucao_Cobranca", kDS, fonte) {
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Itens_Instrucao_Cobranca"));
    // Controls are built here, so the Find calls must follow. The search button's name is passed
    // along for the base form to use.
    Monta(Componentes(), "b_familia");
    b_familia = Find<ui::SpeedButton>(QStringLiteral("b_familia"));
    DBEdit5 = Find<ui::DBEdit>(QStringLiteral("DBEdit5"));
    b_familia->OnClick = [this](QObject* s) { b_familiaClick(s); };
    SetCaption(QStringLiteral("Itens das Instruções de Cobrança"));
    Tela.Conclui();
    Created();
}

// Despite the button's name, this searches billing instructions. The dialog's result goes straight
// to Escolhe, even when it is Null.
void TF_Entidade2_Cliente_Itens_Instrucao_Cobranca::b_familiaClick(QObject*) {
    C_PesquisaGlobal::TF_PesquisaGlobal& p = *C_PesquisaGlobal::F_PesquisaGlobal;
    p.Query.Close();
    p.Query.SQL().Assign({QStringLiteral("SELECT descricao \"Descrição\", codigo_instrucao_cobranca \"Código\" "),
                          QStringLiteral("FROM TARVO_FIN.INSTRUCAO_COBRANCA")});
    // The code is the second column of the SELECT, after the description.
    p.ResultField = 2;
    p.WordSearch = false;
    Escolhe("CODIGO_INSTRUCAO_COBRANCA", p.Open());
}

// The description is written only in edit state, but the instruction's type is read each time, so
// the lock also follows a row that is just being browsed.
void TF_Entidade2_Cliente_Itens_Instrucao_Cobranca::DBEdit3Exit(QObject*) {
    db::DataSet& d = Lista();
    const db::Value codigo = d.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).Value();
    if (Editando())
        d.FieldByName(QStringLiteral("DESCRICAO"))
            .SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIN.INSTRUCAO_COBRANCA"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), codigo));
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT /*PRG#4358*/ TIPO_COMPLEMENTO FROM TARVO_FIN.INSTRUCAO_COBRANCA "
                                   "WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO"));
    q.ParamByName(QStringLiteral("CODIGO")).SetValue(codigo);
    q.Open();
    // Only an instruction found with type V locks the complement. An unknown or blank code finds
    // no row and leaves it open. Locking does not change text already in the field.
    const bool fixo = !q.IsEmpty() && q.Fields(0).AsString() == u"V";
    DBEdit5->SetEnabled(!fixo);
    DBEdit5->SetColor(fixo ? kFaceBotao : kJanela);
}

}  // namespace U_Entidade2_Cliente_Itens_Instrucao_Cobranca
