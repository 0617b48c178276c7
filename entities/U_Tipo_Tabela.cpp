/*
 * Shows the price-table types in a read-only grid and passes each command on them to a record
 * form. The query holds the rows with cached updates, and the form gets the same data source, so
 * what the user edits there is the list's current row. AfterInsert and BeforePost hang on the
 * query, not on a form, so they also run for what the record form does: the first fills a new row,
 * the second renews its "Sim"/"Não" texts. The three statements in Upd_Tipo_Tabela carry the
 * cached changes to the database.
 */
#include "entities/U_Tipo_Tabela.h"

#include "entities/U_Tipo_Tabela_Detalhe.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"

namespace U_Tipo_Tabela {

namespace {

// The grid shows a flag as "Sim" (anything but 0) or "Não"; the texts travel with
// the row, so a saved row shows its new flags without a reload.
struct TTextoFlag {
    // The computed text column of SQL_TIPO_TABELA that the grid shows.
    const char* texto;
    // The numeric column the text is made from.
    const char* flag;
};
// Each pair must match a DECODE line of SQL_TIPO_TABELA. CAMPANHA_VENDA has no text column in the
// query and so no pair here.
constexpr TTextoFlag kTextos[] = {{"CONFIRMAR", "NECESSITA_APROVACAO"},
                                  {"PERMISSAO", "NECESSITA_PERMISSAO"},
                                  {"ALTERACAO", "PERMITIR_ALTERAR_PRECO"},
                                  {"CUSTO", "TABELA_CUSTO"},
                                  {"VENDA", "TABELA_VENDA"}};

// The outer join (+) keeps a type that has no approval level; its DESCRICAO_TIPO_ALCADA is then
// null.
const char* SQL_TIPO_TABELA = R"(SELECT T.ID_TIPO_TABELA, T.DESCRICAO, T.NECESSITA_APROVACAO, T.NECESSITA_PERMISSAO,
       T.ID_TIPO_ALCADA, T.PERMITIR_ALTERAR_PRECO, T.TABELA_CUSTO, T.TABELA_VENDA, T.CAMPANHA_VENDA,
       A.DESCRICAO DESCRICAO_TIPO_ALCADA,
       DECODE(T.NECESSITA_APROVACAO, 0, 'Não', 'Sim') CONFIRMAR,
       DECODE(T.NECESSITA_PERMISSAO, 0, 'Não', 'Sim') PERMISSAO,
       DECODE(T.PERMITIR_ALTERAR_PRECO, 0, 'Não', 'Sim') ALTERACAO,
       DECODE(T.TABELA_CUSTO, 0, 'Não', 'Sim') CUSTO,
       DECODE(T.TABELA_VENDA, 0, 'Não', 'Sim') VENDA
  FROM TARVO_VEN.TIPO_TABELA T, TARVO_GER.TIPO_ALCADA A
 WHERE A.ID_TIPO_ALCADA(+) = T.ID_TIPO_ALCADA
 ORDER BY T.ID_TIPO_TABELA)";

// The text columns and DESCRICAO_TIPO_ALCADA are left out, as they are not columns of this table.
const char* SQL_INSERE = R"(INSERT INTO TARVO_VEN.TIPO_TABELA
  (ID_TIPO_TABELA, DESCRICAO, NECESSITA_APROVACAO, NECESSITA_PERMISSAO, PERMITIR_ALTERAR_PRECO, TABELA_CUSTO,
   CAMPANHA_VENDA, TABELA_VENDA, ID_TIPO_ALCADA)
VALUES
  (:ID_TIPO_TABELA, :DESCRICAO, :NECESSITA_APROVACAO, :NECESSITA_PERMISSAO, :PERMITIR_ALTERAR_PRECO, :TABELA_CUSTO,
   :CAMPANHA_VENDA, :TABELA_VENDA, :ID_TIPO_ALCADA))";

// The key is among the columns set, so the row is looked for by its old key, not by the new one.
const char* SQL_ALTERA = R"(UPDATE TARVO_VEN.TIPO_TABELA SET
  ID_TIPO_TABELA = :ID_TIPO_TABELA, DESCRICAO = :DESCRICAO, NECESSITA_APROVACAO = :NECESSITA_APROVACAO,
  NECESSITA_PERMISSAO = :NECESSITA_PERMISSAO, PERMITIR_ALTERAR_PRECO = :PERMITIR_ALTERAR_PRECO,
  TABELA_CUSTO = :TABELA_CUSTO, CAMPANHA_VENDA = :CAMPANHA_VENDA, TABELA_VENDA = :TABELA_VENDA,
  ID_TIPO_ALCADA = :ID_TIPO_ALCADA
WHERE ID_TIPO_TABELA = :OLD_ID_TIPO_TABELA)";

const char* SQL_EXCLUI = R"(DELETE FROM TARVO_VEN.TIPO_TABELA /*PRG #4751*/
WHERE ID_TIPO_TABELA = :OLD_ID_TIPO_TABELA)";

const ui::FormTable& Lista() {
    static const ui::FormTable t = {
        {.name = "G_Tipo_Tabela", .kind = ui::Kind::DBGrid, .source = "DS_Tipo_Tabela", .readOnly = true,
         .columns = {{.field = "ID_TIPO_TABELA", .title = "Código", .width = 8},
                     {.field = "DESCRICAO", .title = "Descrição", .width = 40},
                     {.field = "CONFIRMAR", .title = "Necessita Aprovação", .width = 10},
                     {.field = "PERMISSAO", .title = "Necessita Permissão", .width = 10, .visible = false},
                     {.field = "ALTERACAO", .title = "Permite Alterar Preço", .width = 10},
                     {.field = "CUSTO", .title = "Tabela Custo", .width = 10},
                     {.field = "VENDA", .title = "Tabela Venda", .width = 10}},
         .stretch = true, .lines = 12},
    };
    return t;
}

}  // namespace

TF_Tipo_Tabela::TF_Tipo_Tabela(QObject* owner)
    : TF_EntryGrid2(owner, "TF_Tipo_Tabela"),
      Q_Tipo_Tabela(std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"),
                                                QStringLiteral("Q_Tipo_Tabela"))),
      DS_Tipo_Tabela(Q_Tipo_Tabela.get()) {
    setObjectName(QStringLiteral("F_Tipo_Tabela"));
    SetCaption(QStringLiteral("Tipos Tabela"));
    // This statement holds "Não" and must be read as UTF-8; the other three are plain ASCII, for
    // which Latin-1 gives the same text.
    Q_Tipo_Tabela->SQL().SetText(QString::fromUtf8(SQL_TIPO_TABELA));
    Upd_Tipo_Tabela.InsertSQL().SetText(QString::fromLatin1(SQL_INSERE));
    Upd_Tipo_Tabela.ModifySQL().SetText(QString::fromLatin1(SQL_ALTERA));
    Upd_Tipo_Tabela.DeleteSQL().SetText(QString::fromLatin1(SQL_EXCLUI));
    // A post stays in the query's cache until the updates are applied, and Upd_Tipo_Tabela then
    // supplies the SQL.
    Q_Tipo_Tabela->SetCachedUpdates(true);
    Q_Tipo_Tabela->SetUpdateObject(&Upd_Tipo_Tabela);
    Q_Tipo_Tabela->AfterInsert = [this](db::DataSet& d) { Q_Tipo_TabelaAfterInsert(d); };
    Q_Tipo_Tabela->BeforePost = [this](db::DataSet& d) { Q_Tipo_TabelaBeforePost(d); };

    // The source is named before Monta, because the columns in Lista refer to it as
    // "DS_Tipo_Tabela".
    Tela.Construtor().Source(QStringLiteral("DS_Tipo_Tabela"), &DS_Tipo_Tabela);
    Tela.Monta(Lista());
    G_Tipo_Tabela = Find<ui::DBGrid>(QStringLiteral("G_Tipo_Tabela"));
    G_Tipo_Tabela->OnTitleClick = [this](ui::GridColumn& c) { OnCliqueTitulo(c); };
    G_Tipo_Tabela->OnDblClick = [this](QObject* s) { B_NovoClick(s); };
    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    // Comes after Find, since FormCreate copies the G_Tipo_Tabela pointer into Grid.
    FormCreate(this);
    Tela.Conclui();
    Created();
}

// Closes the query while its update object and data source still exist; both are destroyed before
// it, being declared after it.
TF_Tipo_Tabela::~TF_Tipo_Tabela() { Q_Tipo_Tabela->Close(); }

void TF_Tipo_Tabela::FormCreate(QObject*) {
    MainTable = Q_Tipo_Tabela.get();
    Grid = G_Tipo_Tabela;
    B_Print->SetEnabled(true);
}

// Serves all three commands and chooses by sender: B_Novo inserts, B_Exclui deletes, and anything
// else, such as the grid on a double click, changes the current row.
void TF_Tipo_Tabela::B_NovoClick(QObject* sender) {
    auto* detalhe = new U_Tipo_Tabela_Detalhe::TF_Tipo_Tabela_Detalhe(this, DS_Tipo_Tabela);
    // Frees the form on leaving the method, also when a command throws.
    struct Libera {
        ui::Form* f;
        ~Libera() { f->Free(); }
    } libera{detalhe};
    if (sender == B_Novo)
        detalhe->NovoRegistro(*Q_Tipo_Tabela);
    else if (sender == B_Exclui)
        detalhe->ExcluiRegistro(*Q_Tipo_Tabela);
    else
        detalhe->AlteraRegistro(*Q_Tipo_Tabela);
}

void TF_Tipo_Tabela::B_AlteraClick(QObject* sender) { B_NovoClick(sender); }

void TF_Tipo_Tabela::B_ExcluiClick(QObject* sender) { B_NovoClick(sender); }

// The code is set here because the record form shows it read-only. ID_TIPO_ALCADA gets no default
// and NECESSITA_PERMISSAO has no box on that form.
void TF_Tipo_Tabela::Q_Tipo_TabelaAfterInsert(db::DataSet& d) {
    d.FieldByName("ID_TIPO_TABELA").SetValue(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_VEN.SQ_TIPO_TABELA")));
    for (const auto& [campo, valor] : {std::pair{"NECESSITA_APROVACAO", 0}, {"NECESSITA_PERMISSAO", 0},
                                       {"PERMITIR_ALTERAR_PRECO", 1}, {"TABELA_CUSTO", 0}, {"TABELA_VENDA", 1},
                                       {"CAMPANHA_VENDA", 0}})
        d.FieldByName(QString::fromLatin1(campo)).SetValue(valor);
}

// Uses the same rule as the query's DECODE: with TABELA_CUSTO at 1, CUSTO becomes "Sim".
void TF_Tipo_Tabela::Q_Tipo_TabelaBeforePost(db::DataSet& d) {
    for (const TTextoFlag& t : kTextos)
        d.FieldByName(QString::fromLatin1(t.texto))
            .SetAsString(d.FieldByName(QString::fromLatin1(t.flag)).AsFloat() != 0 ? QStringLiteral("Sim")
                                                                                   : QStringLiteral("Não"));
}

}  // namespace U_Tipo_Tabela
