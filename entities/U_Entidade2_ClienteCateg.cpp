/*
 * Edits one row of the client's order categories through controls bound by field name to the
 * caller's data source. A category code reaches the row either typed in the edit or picked in the
 * search, and both paths end in dbSequencialCategExit, which looks up the description. The form
 * keeps a reference to the data source, so that source must outlive it, and the dataset is fetched
 * from it again at each use.
 */
#include "entities/U_Entidade2_ClienteCateg.h"

#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_TARVO.h"
#include "platform/db/Params.h"

namespace U_Entidade2_ClienteCateg {

namespace {

// The component table refers to its data source by this name, so the constructor registers the
// source under it before Monta builds the controls.
constexpr const char* kDS = "dsCategoria_Pedido_Cliente";
constexpr int kContendo = 3;

const ui::FormTable& Componentes() {
    using ui::Kind;
    static const ui::FormTable t = {
        {.name = "pnlCategoria", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "dbSequencialCateg", .kind = Kind::DBEdit, .parent = "pnlCategoria", .caption = "Código",
         .source = kDS, .field = "SEQUENCIAL_CATEGORIA_PEDIDO", .width = 8},
        {.name = "psqCategoria", .kind = Kind::SpeedButton, .parent = "pnlCategoria", .caption = "...",
         .hint = "Pesquisa Categoria Pedido"},
        {.name = "dbtDescricao", .kind = Kind::DBText, .parent = "pnlCategoria", .source = kDS, .field = "DESCRICAO",
         .width = 40},
        {.name = "cbDefault", .kind = Kind::DBCheckBox, .caption = "Categoria Padrão", .source = kDS,
         .field = "DEFAULT", .items = {{{}, "1"}, {{}, "0"}}},
    };
    return t;
}

// The active categories the client has not got yet.
const char* SQL_PESQUISA = R"(SELECT /*PRG #7832*/ CP.SEQUENCIAL_CATEGORIA_PEDIDO "Código", CP.DESCRICAO "Descrição"
  FROM TARVO_VEN.CATEGORIA_PEDIDO CP
 WHERE CP.ATIVA = 1
   AND NOT EXISTS (SELECT 1
                     FROM TARVO_VEN.CATEGORIA_PEDIDO_CLIENTE CC
                    WHERE CC.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
                      AND CC.CODIGO_CLIENTE = :CODIGO_CLIENTE))";

}  // namespace

TF_Entidade2_ClienteCateg::TF_Entidade2_ClienteCateg(db::DataSource& fonte, QObject* owner)
    : TF_DetailGrid5(owner, "TF_Entidade2_ClienteCateg"), fonte_(fonte) {
    setObjectName(QStringLiteral("F_Entidade2_ClienteCateg"));
    SetCaption(QStringLiteral("Categorias do Cliente"));
    Tela.Construtor().Source(QString::fromLatin1(kDS), &fonte);
    Tela.Monta(Componentes());
    dbSequencialCateg = Find<ui::DBEdit>(QStringLiteral("dbSequencialCateg"));
    psqCategoria = Find<ui::SpeedButton>(QStringLiteral("psqCategoria"));
    cbDefault = Find<ui::DBCheckBox>(QStringLiteral("cbDefault"));
    FirstTabField = dbSequencialCateg;
    dbSequencialCateg->OnExit = [this](QObject* s) { dbSequencialCategExit(s); };
    // F3 goes through the button's own Click, so disabling the button turns the shortcut off as
    // well.
    dbSequencialCateg->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3 && psqCategoria->Enabled()) psqCategoria->Click();
    };
    psqCategoria->OnClick = [this](QObject* s) { psqCategoriaClick(s); };
    Tela.Conclui();
    Created();
}

db::DataSet& TF_Entidade2_ClienteCateg::Categorias() const { return *fonte_.GetDataSet(); }

void TF_Entidade2_ClienteCateg::FormShow(QObject* sender) {
    FirstTabField = dbSequencialCateg;
    TF_DetailGrid5::FormShow(sender);
}

// Outside Edit and Insert it returns at once, so tabbing through a row that is only being viewed
// writes nothing. A blank code stores a null description without a lookup; otherwise the filter
// "ativa = 1" keeps an inactive category's description from being used.
void TF_Entidade2_ClienteCateg::dbSequencialCategExit(QObject*) {
    db::DataSet& d = Categorias();
    if (d.State() != db::DataSetState::Edit && d.State() != db::DataSetState::Insert) return;
    db::Field& codigo = d.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
    d.FieldByName(QStringLiteral("DESCRICAO"))
        .SetValue(codigo.AsString().trimmed().isEmpty()
                      ? db::Value()
                      : U_TARVO::BuscaCampo(QStringLiteral("TARVO_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
                                            QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), codigo.Value(),
                                            QStringLiteral("ativa = 1")));
}

void TF_Entidade2_ClienteCateg::psqCategoriaClick(QObject* sender) {
    db::DataSet& d = Categorias();
    db::Params p;
    p.Add(QStringLiteral("CODIGO_CLIENTE"), db::Value(std::int64_t(d.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat())));
    const db::Value escolha = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(
        QString::fromUtf8(SQL_PESQUISA), p, 1, 2, kContendo, C_PesquisaGlobal5::pgWordSearch, QString());
    // A null answer means nothing was chosen, and the row must stay as it was, not even put into
    // editing.
    if (escolha.IsNull()) return;
    // The row must be in editing before the code is written, and dbSequencialCategExit would
    // otherwise return before filling the description. An insertion already under way is left as
    // it is.
    if (d.State() != db::DataSetState::Edit && d.State() != db::DataSetState::Insert) d.Edit();
    d.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetValue(escolha);
    // Setting the field from code is not leaving the edit, so the lookup is called by hand.
    dbSequencialCategExit(sender);
}

}  // namespace U_Entidade2_ClienteCateg
