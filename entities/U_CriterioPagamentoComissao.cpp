/*
 * Edits one row of a criteria data set owned elsewhere and resolves its codes to names. A code
 * gets into the row by typing or through a search window, opened by the button beside the box or
 * by F3. Both ways end in the same exit handler, which looks the code up and writes the derived
 * fields beside it. Everything goes straight into the data set behind the data source given to the
 * constructor, and no method here posts or cancels the row.
 */
#include "entities/U_CriterioPagamentoComissao.h"

#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Query.h"

namespace U_CriterioPagamentoComissao {

namespace {

constexpr const char* kDS = "DS_PagamentoComissao";
constexpr int kIniciado = 1;

// Each search statement has the code as its first column, because Pesquisa stores the value handed
// back by the search window as the code.
const char* SQL_PESQUISA_ESPECIE =
    "SELECT CODIGO_ESPECIE \"Código Espécie\", DESCRICAO \"Descrição\" FROM TARVO_FIN.ESPECIE_TITULO";
const char* SQL_PESQUISA_ENTIDADE =
    "SELECT CODIGO_ENTIDADE \"Código Entidade\", NOME \"Razão Social\" FROM TARVO_VEN.ENTIDADE";
const char* SQL_PESQUISA_EMPRESA =
    "SELECT CODIGO_EMPRESA \"Código Empresa\", RAZAO_SOCIAL \"Razão Social\" FROM TARVO_FIS.EMPRESA";

ui::ComponentDescription Codigo(const char* nome, const char* legenda, const char* campo, const char* botao,
                                const char* descricao, const char* campoDescricao) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBEdit, .caption = QString::fromUtf8(legenda),
            .source = QString::fromLatin1(kDS), .field = QString::fromLatin1(campo), .width = 10,
            .beside = {ui::SearchButton(QString::fromLatin1(botao), QString::fromUtf8(legenda)),
                       ui::Description(QString::fromLatin1(descricao), QString::fromLatin1(kDS),
                                       QString::fromLatin1(campoDescricao), 40, ui::Kind::DBText)}};
}

const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        Codigo("DBEdit1", "Espécie Título", "CODIGO_ESPECIE", "SpeedButton1", "DBText1", "DESCRICAO"),
        {.name = "DBEdit3", .kind = ui::Kind::DBEdit, .caption = "% Pagamento", .source = kDS,
         .field = "PERCENTUAL_PAGAMENTO", .width = 10},
        Codigo("DBEdit2", "Entidade", "CODIGO_ENTIDADE", "SpeedButton2", "DBText2", "NOME"),
        Codigo("DBEdit4", "Empresa", "CODIGO_EMPRESA", "SpeedButton3", "DBText3", "EMPRESA"),
    };
    return t;
}

// The columns of one row of `tabela` whose `chave` is `valor`; empty when none.
std::unique_ptr<db::Query> Busca(const char* sql, const db::Value& valor) {
    // The statement passed in has to name its parameter :CODIGO. The caller owns the open query
    // and must read its fields while the pointer is alive.
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("DATA_BASE"));
    q->SQL().SetText(QString::fromUtf8(sql));
    q->ParamByName(QStringLiteral("CODIGO")).SetValue(valor);
    q->Open();
    return q;
}

}  // namespace

// Keeps criterios by reference, so the data source must outlive this form. It is registered before
// Monta, since the component table refers to it by the name in kDS.
TF_CriterioPagamentoComissao::TF_CriterioPagamentoComissao(db::DataSource& criterios, QObject* owner)
    : TF_DetailGrid5(owner, "TF_CriterioPagamentoComissao"), criterios_(criterios) {
    setObjectName(QStringLiteral("F_CriterioPagamentoComissao"));
    SetCaption(QStringLiteral("Critério Pagamento Comissão"));
    ui::FormBuilder& b = Tela.Construtor();
    b.Source(QString::fromLatin1(kDS), &criterios);
    Tela.Monta(Componentes());
    DBEdit1 = Find<ui::DBEdit>(QStringLiteral("DBEdit1"));
    DBEdit2 = Find<ui::DBEdit>(QStringLiteral("DBEdit2"));
    DBEdit3 = Find<ui::DBEdit>(QStringLiteral("DBEdit3"));
    DBEdit4 = Find<ui::DBEdit>(QStringLiteral("DBEdit4"));
    SpeedButton1 = Find<ui::SpeedButton>(QStringLiteral("SpeedButton1"));
    SpeedButton2 = Find<ui::SpeedButton>(QStringLiteral("SpeedButton2"));
    SpeedButton3 = Find<ui::SpeedButton>(QStringLiteral("SpeedButton3"));
    FirstTabField = DBEdit1;
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBEdit4->OnExit = [this](QObject* s) { DBEdit4Exit(s); };
    SpeedButton1->OnClick = [this](QObject*) {
        Pesquisa(DBEdit1, SQL_PESQUISA_ESPECIE, "CODIGO_ESPECIE", &TF_CriterioPagamentoComissao::DBEdit1Exit);
    };
    SpeedButton2->OnClick = [this](QObject*) {
        Pesquisa(DBEdit2, SQL_PESQUISA_ENTIDADE, "CODIGO_ENTIDADE", &TF_CriterioPagamentoComissao::DBEdit2Exit);
    };
    SpeedButton3->OnClick = [this](QObject*) {
        Pesquisa(DBEdit4, SQL_PESQUISA_EMPRESA, "CODIGO_EMPRESA", &TF_CriterioPagamentoComissao::DBEdit4Exit);
    };
    const std::pair<ui::DBEdit*, ui::SpeedButton*> f3[] = {{DBEdit1, SpeedButton1}, {DBEdit2, SpeedButton2},
                                                           {DBEdit4, SpeedButton3}};
    // The handler copies the button pointer, as f3 is a local array that is gone once the
    // constructor returns. F3 goes through Click, so key and mouse share one search path.
    for (const auto& [edit, botao] : f3)
        edit->OnKeyDown = [botao](QObject*, int& key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_F3) botao->Click();
        };
    Tela.Conclui();
    Created();
}

void TF_CriterioPagamentoComissao::Pesquisa(ui::DBEdit* edit, const char* sql, const char* campo,
                                            void (TF_CriterioPagamentoComissao::*saida)(QObject*)) {
    if (edit->CanFocus()) edit->SetFocus();
    const db::Value r = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(QString::fromUtf8(sql), 1, 2, kIniciado,
                                                                  C_PesquisaGlobal5::pgWordSearch, QString());
    // A null result means nothing was chosen: the row keeps its code and is not put into edit
    // state.
    if (r.IsNull()) return;
    db::DataSet& d = Criterio();
    // A browsed row has to enter edit state before its field is written; one already in Edit or
    // Insert stays as it is.
    if (d.State() != db::DataSetState::Edit && d.State() != db::DataSetState::Insert) d.Edit();
    d.FieldByName(QString::fromLatin1(campo)).SetAsString(r.AsString());
    (this->*saida)(edit);
}

// The order of the select list matters: column 0 is the internal key, column 1 the description. A
// code without a match sets both to null, so the key of an earlier code does not stay with it.
void TF_CriterioPagamentoComissao::DBEdit1Exit(QObject*) {
    db::DataSet& d = Criterio();
    const db::Value codigo = d.FieldByName(QStringLiteral("CODIGO_ESPECIE")).Value();
    if (codigo.IsNull()) return;
    auto q = Busca("SELECT SEQUENCIAL_ESPECIE_TITULO, DESCRICAO FROM TARVO_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :CODIGO",
                   codigo);
    d.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).SetValue(q->IsEmpty() ? db::Value() : q->Fields(0).Value());
    d.FieldByName(QStringLiteral("DESCRICAO")).SetValue(q->IsEmpty() ? db::Value() : q->Fields(1).Value());
}

// One lookup fills ID_ENTIDADE and NOME, so key and name come from the same entity row; an unknown
// code clears the two together.
void TF_CriterioPagamentoComissao::DBEdit2Exit(QObject*) {
    db::DataSet& d = Criterio();
    const db::Value codigo = d.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value();
    if (codigo.IsNull()) return;
    auto q = Busca("SELECT ID_ENTIDADE, NOME FROM TARVO_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :CODIGO", codigo);
    d.FieldByName(QStringLiteral("ID_ENTIDADE")).SetValue(q->IsEmpty() ? db::Value() : q->Fields(0).Value());
    d.FieldByName(QStringLiteral("NOME")).SetValue(q->IsEmpty() ? db::Value() : q->Fields(1).Value());
}

// Just the name is fetched here: the criterion refers to the company by CODIGO_EMPRESA itself, so
// no second key is written.
void TF_CriterioPagamentoComissao::DBEdit4Exit(QObject*) {
    db::DataSet& d = Criterio();
    const db::Value codigo = d.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    if (codigo.IsNull()) return;
    d.FieldByName(QStringLiteral("EMPRESA"))
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                      QStringLiteral("CODIGO_EMPRESA"), codigo));
}

}  // namespace U_CriterioPagamentoComissao
