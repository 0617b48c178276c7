/*
 * Drives look-up fields from TConsulta descriptors, each tying a button and an edit to a code
 * field, a description field and the table behind them. Liga installs the handlers: a click runs
 * Pesquisa and, after a pick, Descreve, while leaving the edit runs Descreve alone. No state is
 * kept here; the values live in the row.
 */
#include "entities/U_PropriedadeRuralConsulta.h"

#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"

namespace U_PropriedadeRuralConsulta {

const char* const kSqlUnidade =
    "SELECT descricao \"Descrição Unidade Medida\",        codigo_unidade_medida \"Unidade Medida\"   FROM "
    "TARVO_MAT.UNIDADE_MEDIDA ";
const char* const kSqlCultura =
    "SELECT descricao \"Descrição\",        codigo_cultura \"Cultura\"   FROM TARVO_AGR.CULTURA ";
const char* const kSqlVariedade =
    "SELECT descricao \"Descrição\",        codigo_variedade \"Variedade\"   FROM TARVO_AGR.VARIEDADE ";
const char* const kSqlEstado = "Select uf \"Código\", Nome \"Descrição\" from TARVO_Mat.Estado";

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

}  // namespace

// Does nothing when a field is missing or the row is not being edited, so tabbing through a
// browsed row changes nothing. A null code clears the description without a database look-up.
void Descreve(const TConsulta& c, db::DataSet& linha) {
    db::Field* codigo = linha.FindField(U(c.campo));
    db::Field* descricao = linha.FindField(U(c.descricao));
    if (!codigo || !descricao || !Editando(linha)) return;
    const db::Value v = codigo->IsNull()
                            ? db::Value()
                            : U_TARVO::BuscaCampo(U(c.tabela), U(c.colunaDescricao), U(c.colunaChave), codigo->Value());
    descricao->SetValue(v);
}

// Searches the key column and asks for that same column back, so a null answer means that no row
// has the code.
bool Cadastrado(const TConsulta& c, const db::Value& codigo) {
    return !U_TARVO::BuscaCampo(U(c.tabela), U(c.colunaChave), U(c.colunaChave), codigo).IsNull();
}

bool Pesquisa(const TConsulta& c, db::DataSet& linha) {
    const db::Value escolha =
        C_PesquisaGlobal5::F_PesquisaGlobal5->Open(U(c.sql), c.coluna, c.colunaPadrao, 0, c.estilo, U(c.ordem));
    if (escolha.IsNull()) return false;
    if (!Editando(linha)) linha.Edit();
    linha.FieldByName(U(c.campo)).SetValue(escolha);
    return true;
}

void Liga(ui::FormBuilder& b, db::DataSet& linha, std::span<const TConsulta> consultas) {
    // The handlers keep references to the descriptor and the row, so both must outlive the form's
    // controls; a temporary array would leave them dangling.
    for (const TConsulta& c : consultas) {
        auto* botao = b.Get<ui::SpeedButton>(U(c.botao));
        auto* edit = b.Get<ui::DBEdit>(U(c.edit));
        botao->OnClick = [&c, &linha, edit](QObject*) {
            edit->SetFocus();
            if (Pesquisa(c, linha)) Descreve(c, linha);
        };
        edit->OnKeyDown = [botao](QObject*, int& key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_F3 && botao->Enabled()) botao->Click();
        };
        edit->OnExit = [&c, &linha](QObject*) { Descreve(c, linha); };
    }
}

}  // namespace U_PropriedadeRuralConsulta
