/*
 * Adds the order's free-text memos for requirements and banks to the form, with buttons that fill
 * them from texts already stored. ComTextos must extend the form's table before the form is built,
 * because TTextosOrdem then finds the controls by name and binds their clicks. A search button
 * opens the global search, and the chosen text goes through Escreve into MainTable, where the
 * memos show it; nothing is posted here. One button opens the requirements form instead.
 */
#include "export_sales/U_OrdemVendaExportacaoTextos.h"

#include "export_sales/U_OrdemVendaConsultas.h"
#include "export_sales/U_OrdemVendaDetalheExigencia.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace U_OrdemVendaExportacaoTextos {

namespace {

// The literals hold accented letters, so they are read as UTF-8.
QString L(const char* s) { return QString::fromUtf8(s); }

// The memo is bound to a field of the order through DS_MainTable, so a value written to that field
// shows up in it.
ui::ComponentDescription Memo(const char* nome, const char* legenda, const char* campo, const char* pai) {
    return {.name = L(nome), .kind = ui::Kind::DBMemo, .parent = L(pai), .caption = L(legenda),
            .source = QStringLiteral("DS_MainTable"), .field = L(campo), .width = 50, .lines = 3};
}

// Describes a search button for the form's table; the overload below, which takes SQL text, runs a
// search.
ui::ComponentDescription Pesquisa(const char* nome, const char* pai, const char* dica, const char* legenda = "...") {
    return {.name = L(nome), .kind = ui::Kind::SpeedButton, .parent = L(pai), .caption = L(legenda), .hint = L(dica)};
}

const ui::FormTable& Componentes() {
    // The names here must match those the constructor looks up, and each parent must be a tab
    // present in the table being extended.
    static const ui::FormTable t = {
        Memo("dbmObservacaoExigencia", "Observação", "OBSERVACAO_EXIGENCIA", "TabExigencias"),
        Pesquisa("btnObservacaoExigencia", "TabExigencias", "Pesquisa Observação"),
        Pesquisa("btnAddObservacaoExigencia", "TabExigencias", "Endereço Importador", "+"),
        Memo("dbmBancoBrasil", "Banco Beneficiário", "BANCO_BRASIL", "TabDadosBancarios"),
        Pesquisa("SpeedButton13", "TabDadosBancarios", "Pesquisa Observação"),
        Memo("dbmBancoCoResponsavel", "Banco Co-responsável", "BANCO_CO_RESPONSAVEL", "TabDadosBancarios"),
        Pesquisa("SpeedButton14", "TabDadosBancarios", "Pesquisa Observação"),
    };
    return t;
}

// The result is the value from the chosen row, and the callers take null as no choice. Parameters
// are needed only when the SQL has placeholders.
db::Value Pesquisa(const QString& sql, const db::Params& p = {}) {
    return C_PesquisaGlobal5::F_PesquisaGlobal5->Open(sql, p, 1, 1, 3, C_PesquisaGlobal5::pgWordSearch, QString());
}

}  // namespace

ui::FormTable ComTextos(const ui::FormTable& tabela) { return U_OrdemVendaConsultas::Acrescenta(tabela, Componentes()); }

TTextosOrdem::TTextosOrdem(U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem) : ordem_(ordem) {
    dbmObservacaoExigencia = ordem.Find<ui::DBMemo>(QStringLiteral("dbmObservacaoExigencia"));
    dbmBancoBrasil = ordem.Find<ui::DBMemo>(QStringLiteral("dbmBancoBrasil"));
    dbmBancoCoResponsavel = ordem.Find<ui::DBMemo>(QStringLiteral("dbmBancoCoResponsavel"));
    btnObservacaoExigencia = ordem.Find<ui::SpeedButton>(QStringLiteral("btnObservacaoExigencia"));
    btnAddObservacaoExigencia = ordem.Find<ui::SpeedButton>(QStringLiteral("btnAddObservacaoExigencia"));
    SpeedButton13 = ordem.Find<ui::SpeedButton>(QStringLiteral("SpeedButton13"));
    SpeedButton14 = ordem.Find<ui::SpeedButton>(QStringLiteral("SpeedButton14"));
    // The controls found above are used without a test, so the form must have been built from the
    // table that ComTextos returns.
    btnObservacaoExigencia->OnClick = [this](QObject*) { btnObservacaoExigenciaClick(); };
    btnAddObservacaoExigencia->OnClick = [this](QObject*) { btnAddObservacaoExigenciaClick(); };
    SpeedButton13->OnClick = [this](QObject*) { SpeedButton13Click(); };
    SpeedButton14->OnClick = [this](QObject*) { SpeedButton14Click(); };
}

void TTextosOrdem::Escreve(const char* campo, const db::Value& texto) {
    db::DataSet& ordem = *ordem_.MainTable;
    // Only an order in Browse state is switched to edit; one being inserted or edited stays as it
    // is. The new text replaces the whole field and is not added to what was there.
    if (ordem.State() == db::DataSetState::Browse) ordem.Edit();
    ordem.FieldByName(QString::fromLatin1(campo)).SetValue(texto);
}

void TTextosOrdem::btnObservacaoExigenciaClick() {
    dbmObservacaoExigencia->SetFocus();
    // The list shows just the first 250 characters of each observation, so it returns the key and
    // the full text is fetched with it afterwards.
    const db::Value id = Pesquisa(L("SELECT o.id_ORDEM_VENDA_EXIGENCIA \"Código\", substr(o.observacao,1,250) "
                                    "\"Observação\" FROM TARVO_VEN.ORDEM_VENDA_EXIGENCIA o"));
    if (id.IsNull()) return;
    Escreve("OBSERVACAO_EXIGENCIA",
            U_TARVO::BuscaCampo(QStringLiteral("TARVO_VEN.ORDEM_VENDA_EXIGENCIA"), QStringLiteral("OBSERVACAO"),
                                QStringLiteral("id_ORDEM_VENDA_EXIGENCIA"), id));
}

void TTextosOrdem::btnAddObservacaoExigenciaClick() {
    auto* f = new U_OrdemVendaDetalheExigencia::TF_OrdemVendaDetalheExigencia(&ordem_);
    // The destructor frees the form when the method ends, also when ShowModal throws.
    struct Libera {
        ui::Form* f;
        ~Libera() { f->Free(); }
    } libera{f};
    f->ShowModal();
}

// The observation of the bank's first row is taken, whichever of the bank's
// rows was chosen.
void TTextosOrdem::SpeedButton13Click() {
    const db::Value banco = ordem_.MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).Value();
    // The search is limited to the order's bank, so without one there is nothing to look for;
    // Abort ends the click after the warning.
    if (banco.IsNull() || banco.AsString().isEmpty()) {
        ui::MessageBoxFlags(QStringLiteral("Informe o Banco."), L(".:: Advertência ::."), ui::MB_ICONWARNING);
        throw Abort();
    }
    db::Params p;
    p.Add(QStringLiteral("codigo_banco"), banco);
    const db::Value escolhido = Pesquisa(L("SELECT o.codigo_banco \"Banco\", substr(o.observacao,1,250) \"Observação\""
                                           " FROM TARVO_VEN.ORDEM_VENDA_OBS_BANCO o WHERE o.codigo_banco = :codigo_banco"),
                                         p);
    if (escolhido.IsNull()) return;
    Escreve("BANCO_BRASIL", U_TARVO::BuscaCampo(QStringLiteral("TARVO_VEN.ORDEM_VENDA_OBS_BANCO"),
                                                QStringLiteral("observacao"), QStringLiteral("codigo_banco"), escolhido));
}

void TTextosOrdem::SpeedButton14Click() {
    // DISTINCT lists a text used on several orders only once. The chosen text is itself the
    // result, so it is written directly with no second lookup by key.
    const db::Value texto = Pesquisa(L("SELECT DISTINCT substr(o.banco_exterior, 1,250) \"Observação\""
                                       " FROM TARVO_VEN.ORDEM_VENDA o WHERE o.banco_exterior IS NOT NULL"));
    if (!texto.IsNull()) Escreve("BANCO_CO_RESPONSAVEL", texto);
}

}  // namespace U_OrdemVendaExportacaoTextos
