/*
 * Builds the edit form for one contract row and works out its due date. The component table passes
 * through the shared row-form constructor, which creates the controls, so the exit handler can
 * only be attached afterwards. Leaving the validity edit reads the months from the row and writes
 * the due date back to the same row, where the bound date edit picks it up.
 */
#include "entities/U_PropriedadeRuralDetalheArrendatario.h"

#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/ui/DBCtrls.h"

namespace U_PropriedadeRuralDetalheArrendatario {

using namespace U_PropriedadeRuralLinha;

namespace {

const char* const F = "DS_Arrendatario";

const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        Linha("pnlValidade"),
        Edita(F, "DBEditValidade", "Validade do Contrato", "VALIDADE_CONTRATO", "pnlValidade", 4),
        {.name = "lblMeses", .kind = ui::Kind::Label, .parent = "pnlValidade", .caption = "mês (s)"},
        {.name = "DBDateVencimento",
         .kind = ui::Kind::DBDateEdit,
         .caption = "Vencimento",
         .source = F,
         .field = "DATA_VENCIMENTO",
         .width = 10},
        Edita(F, "DBEditNumeroRegistro", "Número do Registro", "NUMERO_REGISTRO", "", 20),
        Edita(F, "DBEditNome", "Nome", "NOME_PROPRIETARIO_ARRENDATARIO", "", 40),
        Edita(F, "DBEditValor", "Valor do Contrato", "VALOR_CUSTO_CONTRATO", "", 14),
    };
    return t;
}

}  // namespace

TF_PropriedadeRuralDetalheArrendatario::TF_PropriedadeRuralDetalheArrendatario(db::DataSource& fonte)
    : TF_PropriedadeRuralLinha({"TF_PropriedadeRuralDetalheArrendatario", "F_PropriedadeRuralDetalheArrendatario",
                                "Detalhes do Arrendatário", F, "DBEditValidade"},
                               fonte, Componentes()) {
    Tela.Construtor().Get<ui::DBEdit>(QStringLiteral("DBEditValidade"))->OnExit = [this](QObject* s) {
        DBEditValidadeExit(s);
    };
}

// Twelve days per month of validity, counted from the server's date.
void TF_PropriedadeRuralDetalheArrendatario::DBEditValidadeExit(QObject*) {
    // Inside the class this name finds the inherited row accessor, not the panel builder used in
    // the table above.
    db::DataSet& d = Linha();
    if (d.State() != db::DataSetState::Edit && d.State() != db::DataSetState::Insert) return;
    const int meses = d.FieldByName(QStringLiteral("VALIDADE_CONTRATO")).AsInteger();
    // Counting starts from the server's current date at each exit, so the workstation's clock
    // plays no part; the null QTime makes the stored moment midnight.
    const QDate hoje = U_TARVO::DataHoraServidor().date();
    d.FieldByName(QStringLiteral("DATA_VENCIMENTO"))
        .SetAsDateTime(QDateTime(hoje.addDays(qint64(meses) * 12), QTime()));
}

}  // namespace U_PropriedadeRuralDetalheArrendatario
