/*
 * Lists the registered entities in a paged grid, filtered by role boxes, active state and an
 * optional search on one column, and opens the record form to add or change one. Atualiza_Grid
 * rebinds the role and state parameters and reopens the query with its text unchanged, while a
 * search first restores the designed text. The role ids come from Q_Tipo_Entidade, which AbreTipos
 * has to open before parameters are bound. The atualizando_ flag, shared by the box handlers,
 * keeps changes made by code from starting another refresh.
 */
#include "entities/U_Entidade2.h"

#include "entities/U_ConsultaPreCadastroEntidade.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "entities/U_Pesquisa_Entidade2.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"

namespace U_Entidade2 {

TF_Entidade2* F_Entidade2 = nullptr;

namespace {

const QString kMarcaWhere = QStringLiteral("/*CONTINUACAO DA CLAUSULA WHERE*/");
const QString kMarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// An entity with no role at all passes the second half of the OR, so it is listed whichever role
// boxes are ticked. The subselect uses max to return one value when several current employee rows
// point at the entity, and gives null when there is none; the vehicle path locates rows by that
// column.
const char* SQL_ENTIDADES = R"(select /*PRG#4370*/ e.id_entidade, e.codigo_entidade, e.id_setup_tipo_cadastro, e.nome, e.fantasia,
       e.endereco, e.bairro, e.cidade, e.cep, e.uf, e.e_mail, e.caixa_postal, e.fone, e.fax, e.tipo_entidade,
       e.cpf_cnpj, e.rg_inscricao, e.aprovacao, e.data_validade, e.observacao, e.data_nascimento,
       e.codigo_antigo, e.celular, e.complemento_endereco, e.simples_nacional, e.numero_rg, e.ativa,
       (select max(f.codigo_funcionario)
          from tarvo_rh.funcionario f
         where f.id_entidade = e.id_entidade
           and f.data_demissao is null) codigo_funcionario
  from tarvo_ven.entidade e
 where (exists (select 1
                  from tarvo_ven.relacionamento_entidade re
                 where re.id_entidade = e.id_entidade
                   and re.id_tipo_entidade in (:tipo1, :tipo2, :tipo3, :tipo4, :tipo5, :tipo6, :tipo7, :tipo8, :tipo9))
        or not exists (select 1
                         from tarvo_ven.relacionamento_entidade re
                        where re.id_entidade = e.id_entidade))
   and e.ativa = :ativa
/*CONTINUACAO DA CLAUSULA WHERE*/
/* Clausula ORDER BY */

)";

// The roles in the order of the boxes: caption, column of Q_Tipo_Entidade, code.
struct TPapelLista {
    const char* caixa;
    const char* legenda;
    // Serves as the alias of the role's id in SQL_TipoEntidade and, behind "Situacao_", of its
    // ATIVADO flag; FieldByName reads both by the same text.
    const char* coluna;
    const char* parametro;
    // The value bound to parametro to find the role; the id used to filter entities is read from
    // the result of that query.
    int codigo;
};
// The index ties a role to its box in CaixasPapel and to its list parameter: entry 1, Cliente,
// feeds :tipo2. A new role also needs the loops up to 9, CaixasPapel and the :tipo list in
// SQL_ENTIDADES extended, and Terceiro must stay at index 8 for the vehicle path.
constexpr TPapelLista kPapeis[9] = {
    {"CheckBox1", "Assessor Pecuário", "Assessor", "CODIGO_TIPO_ASSESSOR", 6},
    {"CheckBox2", "Cliente", "Cliente", "CODIGO_TIPO_CLIENTE", 1},
    {"CheckBox3", "Fornecedor", "Fornecedor", "CODIGO_TIPO_FORNECEDOR", 3},
    {"CheckBox4", "Funcionário", "Funcionario", "CODIGO_TIPO_FUNCIONARIO", 7},
    {"CheckBox5", "Pecuarista", "Pecuarista", "CODIGO_TIPO_PECUARISTA", 5},
    {"CheckBox6", "Agente", "Representante", "CODIGO_TIPO_REPRESENTANTE", 2},
    {"CheckBox7", "Transportadora", "Transportadora", "CODIGO_TIPO_TRANSPORTADORA", 4},
    {"CheckBox8", "Cooperado", "Cooperado", "CODIGO_TIPO_COOPERADO", 9},
    {"cbxTerceiro", "Terceiro", "Terceiro", "CODIGO_TIPO_TERCEIRO", 10},
};

// Joins nine aliases of one table, so that a single row carries the id and flag of each role.
// Entry 1 gives T2.ID_TIPO_ENTIDADE "Cliente" and T2.ATIVADO "Situacao_Cliente", filtered by
// :CODIGO_TIPO_CLIENTE. One role code missing from the table leaves the whole result empty.
QString SQL_TipoEntidade() {
    QStringList colunas, tabelas, condicoes;
    for (int i = 0; i < 9; ++i) {
        const TPapelLista& p = kPapeis[i];
        colunas << QStringLiteral("T%1.ID_TIPO_ENTIDADE \"%2\", T%1.ATIVADO \"Situacao_%2\"").arg(i + 1).arg(p.coluna);
        tabelas << QStringLiteral("TARVO_VEN.TIPO_ENTIDADE T%1").arg(i + 1);
        condicoes << QStringLiteral("T%1.CODIGO_TIPO_ENTIDADE = :%2").arg(i + 1).arg(p.parametro);
    }
    return QStringLiteral("SELECT /*PRG#4370*/ %1\n  FROM %2\n WHERE %3")
        .arg(colunas.join(QStringLiteral(",\n       ")), tabelas.join(QStringLiteral(",\n       ")),
             condicoes.join(QStringLiteral("\n   AND ")));
}

// The searchable columns; only these names reach the statement.
const QStringList& Colunas() {
    // Each name has to be a column of the table aliased e, because the search writes it as e.name.
    static const QStringList c = {"codigo_entidade", "nome",          "fantasia",        "endereco",  "bairro",
                                  "cidade",          "cep",           "uf",              "e_mail",    "caixa_postal",
                                  "fone",            "fax",           "tipo_entidade",   "cpf_cnpj",  "rg_inscricao",
                                  "numero_rg",       "aprovacao",     "data_validade",   "observacao", "id_entidade",
                                  "codigo_antigo"};
    return c;
}

const QStringList& Operadores() {
    // The first three become LIKE patterns in B_PesquisaClick; the others go into the statement as
    // they stand, so each must be a valid SQL operator.
    static const QStringList o = {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"};
    return o;
}

ui::FormTable Componentes() {
    ui::FormTable t = {
        {.name = "GroupBox1", .kind = ui::Kind::GroupBox, .caption = "Tipos", .arrange = ui::Arrange::Row},
    };
    for (const TPapelLista& p : kPapeis)
        t.push_back({.name = QString::fromLatin1(p.caixa), .kind = ui::Kind::CheckBox, .parent = "GroupBox1",
                     .caption = QString::fromUtf8(p.legenda)});
    t.push_back({.name = "ckTodas", .kind = ui::Kind::CheckBox, .parent = "GroupBox1", .caption = "Todas"});
    std::vector<ui::ItemDescription> colunas, operadores;
    for (const QString& c : Colunas()) colunas.push_back({.caption = c});
    for (const QString& o : Operadores()) operadores.push_back({.caption = o});
    const ui::FormTable resto = {
        {.name = "cxRGAtivas", .kind = ui::Kind::RadioGroup, .caption = "Situação",
         .items = {{.caption = "Ativas"}, {.caption = "Inativas"}}, .fieldColumns = 2},
        {.name = "pnlPesquisa", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "ComboBox1", .kind = ui::Kind::ComboBox, .parent = "pnlPesquisa", .caption = "Campo", .width = 18,
         .items = colunas},
        {.name = "ComboBox2", .kind = ui::Kind::ComboBox, .parent = "pnlPesquisa", .caption = "Operador",
         .width = 12, .items = operadores},
        {.name = "Word_Search", .kind = ui::Kind::Edit, .parent = "pnlPesquisa", .caption = "Conteúdo",
         .width = 30},
        {.name = "RadioMaiuscula", .kind = ui::Kind::RadioButton, .parent = "pnlPesquisa", .caption = "&Maiúsculas"},
        {.name = "RadioMinuscula", .kind = ui::Kind::RadioButton, .parent = "pnlPesquisa", .caption = "Mi&núsculas"},
        {.name = "RadioIdentico", .kind = ui::Kind::RadioButton, .parent = "pnlPesquisa", .caption = "&Idêntico"},
        {.name = "B_Pesquisa", .kind = ui::Kind::Button, .parent = "pnlPesquisa", .caption = "&Pesquisar"},
        {.name = "ListaEntidades", .kind = ui::Kind::DBGrid, .source = "dsEntidades", .readOnly = true,
         .columns = {{.field = "CODIGO_ENTIDADE", .title = "Entidade", .width = 10},
                     {.field = "NOME", .title = "Razão Social", .width = 40},
                     {.field = "FANTASIA", .title = "Nome Fantasia", .width = 30},
                     {.field = "CPF_CNPJ", .title = "CPF / CNPJ", .width = 18},
                     {.field = "RG_INSCRICAO", .title = "Inscrição Estadual", .width = 18}},
         .stretch = true, .lines = 15},
    };
    t.insert(t.end(), resto.begin(), resto.end());
    return t;
}

template <class TQuery = db::Query>
std::unique_ptr<TQuery> NovaConsulta(const char* nome, const QString& sql) {
    auto q = std::make_unique<TQuery>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"),
                                      QString::fromLatin1(nome));
    q->SQL().SetText(sql);
    return q;
}

// Releases a record form however its command ends.
struct Libera {
    // A QPointer turns null if the form is destroyed earlier, which keeps the destructor from
    // freeing it a second time.
    QPointer<ui::Form> f;
    ~Libera() {
        if (f) f->Free();
    }
};

}  // namespace

TF_Entidade2::TF_Entidade2(QObject* owner)
    : TF_EntryGrid2(owner, "TF_Entidade2"),
      qryEntidades(NovaConsulta<U_ConsultaPaginada::TQueryPaginada>("qryEntidades", QString::fromLatin1(SQL_ENTIDADES))),
      dsEntidades(qryEntidades.get()),
      Q_Tipo_Entidade(NovaConsulta("Q_Tipo_Entidade", SQL_TipoEntidade())),
      qryExcluiEntidade(NovaConsulta(
          "qryExcluiEntidade",
          QStringLiteral("DELETE FROM TARVO_VEN.ENTIDADE /*PRG#4370*/ WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"))),
      Q_PermissaoUsuario(NovaConsulta(
          "Q_PermissaoUsuario",
          QStringLiteral("SELECT /*PRG#4370*/ F.* FROM TARVO_RH.FUNCIONARIO F WHERE F.USERNAME = USER"))) {
    setObjectName(QStringLiteral("F_Entidade2"));
    SetCaption(QStringLiteral("Entidade"));
    qryEntidades->SetCachedUpdates(true);
    Tela.Construtor().Source(QStringLiteral("dsEntidades"), &dsEntidades);
    Tela.MontaBarra({Telas::Botao("B_PreCadastro", "&Pré Cadastros", QStringLiteral("Consulta os Pré Cadastros Pendentes")),
                     Telas::Botao("SpeedButton1", "Pes&quisa")},
                    {{QStringLiteral("B_PreCadastro"), QStringLiteral("ToolButton7")}});
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    ListaEntidades = b.Get<ui::DBGrid>(QStringLiteral("ListaEntidades"));
    GroupBox1 = b.Get<ui::GroupBox>(QStringLiteral("GroupBox1"));
    for (int i = 0; i < 9; ++i) {
        CaixasPapel[std::size_t(i)] = b.Get<ui::CheckBox>(QString::fromLatin1(kPapeis[i].caixa));
        CaixasPapel[std::size_t(i)]->OnClick = [this](QObject* s) { CaixaClick(s); };
    }
    ckTodas = b.Get<ui::CheckBox>(QStringLiteral("ckTodas"));
    cxRGAtivas = b.Get<ui::RadioGroup>(QStringLiteral("cxRGAtivas"));
    ComboBox1 = b.Get<ui::ComboBox>(QStringLiteral("ComboBox1"));
    ComboBox2 = b.Get<ui::ComboBox>(QStringLiteral("ComboBox2"));
    Word_Search = b.Get<ui::Edit>(QStringLiteral("Word_Search"));
    RadioMaiuscula = b.Get<ui::RadioButton>(QStringLiteral("RadioMaiuscula"));
    RadioMinuscula = b.Get<ui::RadioButton>(QStringLiteral("RadioMinuscula"));
    RadioIdentico = b.Get<ui::RadioButton>(QStringLiteral("RadioIdentico"));
    B_Pesquisa = b.Get<ui::Button>(QStringLiteral("B_Pesquisa"));
    B_PreCadastro = b.Get<ui::SpeedButton>(QStringLiteral("B_PreCadastro"));
    SpeedButton1 = b.Get<ui::SpeedButton>(QStringLiteral("SpeedButton1"));
    ToolButton7 = Find<ui::ToolSeparator>(QStringLiteral("ToolButton7"));
    SpeedButton1->SetVisible(false);
    ComboBox1->SetStyle(ui::ComboStyle::DropDownList);
    ComboBox2->SetStyle(ui::ComboStyle::DropDownList);
    RadioMaiuscula->SetChecked(true);
    // These starting values are set before the cxRGAtivas and ckTodas handlers are attached below,
    // so they do not open the list while the form is still being built.
    cxRGAtivas->SetItemIndex(0);
    ckTodas->SetChecked(true);
    PrCadastros1 = PopupMenu1->Add(QStringLiteral("PrCadastros1"), QStringLiteral("&Pré Cadastros"));
    PrCadastros1->OnClick = [this](QObject* s) { B_PreCadastroClick(s); };
    // Gives the search box a menu entry on Return, so Enter starts the search without leaving the
    // field; a popup menu already there is kept.
    auto* pesquisar = Word_Search->GetPopupMenu() ? nullptr : new ui::PopupMenu(this, QStringLiteral("PopupPesquisa"));
    if (pesquisar) {
        ui::MenuItem* item = pesquisar->Add(QStringLiteral("Pesquisar1"), QStringLiteral("&Pesquisar"),
                                            QStringLiteral("Return"));
        item->OnClick = [this](QObject* s) { B_PesquisaClick(s); };
        Word_Search->SetPopupMenu(pesquisar);
    }
    B_Filtro->SetVisible(false);
    B_Filtro->SetEnabled(false);
    B_Print->SetEnabled(true);
    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    B_Pesquisa->OnClick = [this](QObject* s) { B_PesquisaClick(s); };
    B_PreCadastro->OnClick = [this](QObject* s) { B_PreCadastroClick(s); };
    ckTodas->OnClick = [this](QObject* s) { CaixaClick(s); };
    cxRGAtivas->OnClick = [this](QObject*) { Atualiza_Grid(); };
    ListaEntidades->OnDblClick = [this](QObject* s) { B_AlteraClick(s); };
    ListaEntidades->OnTitleClick = [this](ui::GridColumn& c) { ListaEntidadesTitleClick(c); };
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    U_ConsultaPaginada::PaginaNoFim(dsEntidades, *qryEntidades, this);
    MainTable = nullptr;
    FormCreate(this);
    Tela.Conclui();
    Created();
}

TF_Entidade2::~TF_Entidade2() {
    if (F_Entidade2 == this) F_Entidade2 = nullptr;
    if (F_Pesquisa_Entidade2) F_Pesquisa_Entidade2->Free();
}

QString TF_Entidade2::ColunaPapel(int i) { return QString::fromLatin1(kPapeis[i].coluna); }

void TF_Entidade2::FormCreate(QObject*) {
    F_Pesquisa_Entidade2 =
        new U_Pesquisa_Entidade2::TF_Pesquisa_Entidade2(&ui::ApplicationOf(this), *qryEntidades, *Q_Tipo_Entidade);
    ComboBox1->SetItemIndex(int(Colunas().indexOf(QStringLiteral("nome"))));
    ComboBox2->SetItemIndex(0);
    SQL_INICIAL = qryEntidades->SQL().Text();
}

// Closing first allows repeated calls. FormShow calls it before the list is opened, because IdTipo
// reads its ids from this result.
void TF_Entidade2::AbreTipos() {
    Q_Tipo_Entidade->Close();
    for (const TPapelLista& p : kPapeis) Q_Tipo_Entidade->ParamByName(QString::fromLatin1(p.parametro)).SetAsFloat(p.codigo);
    Q_Tipo_Entidade->Open();
}

// Takes the index in kPapeis, not the role code: 0 returns the id found for code 6, Assessor.
// Q_Tipo_Entidade must be open.
double TF_Entidade2::IdTipo(int papel) const {
    return Q_Tipo_Entidade->FieldByName(QString::fromLatin1(kPapeis[papel].coluna)).AsFloat();
}

void TF_Entidade2::FormShow(QObject*) {
    Q_PermissaoUsuario->Close();
    Q_PermissaoUsuario->Open();
    // The right is read from the employee row whose USERNAME is the database session's user, so a
    // user without such a row counts as not permitted.
    const bool converte =
        !Q_PermissaoUsuario->IsEmpty() &&
        Q_PermissaoUsuario->FieldByName(QStringLiteral("PERMITE_EFETIVAR_PRE_CAD_ENTID")).AsInteger() == 1;
    B_PreCadastro->SetVisible(converte);
    B_PreCadastro->SetEnabled(converte);
    ToolButton7->setVisible(converte);
    AbreTipos();
    for (int i = 0; i < 9; ++i) {
        // A role switched off in the database loses its box, yet still counts under "Todas", where
        // DefineParametros binds the ids of all nine roles.
        const bool ativado =
            Q_Tipo_Entidade->FieldByName(QStringLiteral("Situacao_") + QString::fromLatin1(kPapeis[i].coluna))
                .AsInteger() != 0;
        CaixasPapel[std::size_t(i)]->SetVisible(ativado);
        if (!ativado) CaixasPapel[std::size_t(i)]->SetChecked(false);
    }
    // Without the flag, a click handler set off by these assignments would requery the list for
    // each box; the Atualiza_Grid below opens it once with all roles.
    atualizando_ = true;
    for (ui::CheckBox* c : CaixasPapel) c->SetChecked(false);
    ckTodas->SetChecked(true);
    atualizando_ = false;
    Atualiza_Grid();
    try {
        U_TARVO::CarregaPreferencias(Name(), GroupBox1);
    } catch (const std::exception&) {
        // The stored state is a convenience: the boxes keep their show-time state.
    }
}

void TF_Entidade2::CaixaClick(QObject* sender) {
    if (atualizando_) return;
    // Ticking "Todas" clears the role boxes. Unticking it while no role is ticked does not last,
    // since DefineParametros ticks it again during the refresh.
    if (sender == ckTodas && ckTodas->Checked()) {
        atualizando_ = true;
        for (ui::CheckBox* c : CaixasPapel) c->SetChecked(false);
        atualizando_ = false;
    }
    Atualiza_Grid();
}

// Whatever box was clicked, the list ends as the chain of click handlers of the
// boxes leaves it: "Todas" checked exactly when no role box is, and then every
// role id in use.
void TF_Entidade2::DefineParametros() {
    bool algum = false;
    for (ui::CheckBox* c : CaixasPapel) algum = algum || c->Checked();
    atualizando_ = true;
    ckTodas->SetChecked(!algum);
    atualizando_ = false;
    // With just Cliente ticked, :tipo2 gets that role's id and the other eight get 0, a filler
    // that keeps the number of parameters fixed. With no box ticked, all nine ids are bound.
    for (int i = 0; i < 9; ++i)
        qryEntidades->ParamByName(QStringLiteral("tipo%1").arg(i + 1))
            .SetAsFloat(!algum || CaixasPapel[std::size_t(i)]->Checked() ? IdTipo(i) : 0);
    qryEntidades->ParamByName(QStringLiteral("ativa")).SetAsFloat(cxRGAtivas->ItemIndex() == 1 ? 0 : 1);
}

// The statement text is kept, so a search condition and a clicked column order survive a change of
// box or state. The parameters take effect on the reopen.
void TF_Entidade2::Atualiza_Grid() {
    qryEntidades->Close();
    DefineParametros();
    qryEntidades->Open();
}

void TF_Entidade2::B_PesquisaClick(QObject*) {
    ui::HourGlass ampulheta;
    // Restoring the designed text removes the condition of the last search and any ORDER BY from a
    // title click, so conditions do not pile up.
    qryEntidades->SQL().SetText(SQL_INICIAL);
    qryEntidades->Close();
    DefineParametros();
    if (!Word_Search->Text().isEmpty()) {
        const QString coluna = ComboBox1->Text();
        const QString operador = ComboBox2->Text();
        // Column and operator become part of the statement text, where a parameter cannot stand,
        // so they must come from the fixed lists; the typed content is bound instead.
        if (!Colunas().contains(coluna) || !Operadores().contains(operador))
            throw std::invalid_argument("campo ou operador de pesquisa desconhecido");
        QString valor = Word_Search->Text();
        if (RadioMaiuscula->Checked())
            valor = valor.toUpper();
        else if (RadioMinuscula->Checked())
            valor = valor.toLower();
        // Trimmed before the wildcards are added, so outer spaces do not enter the pattern. Typing
        // " silva " with upper case chosen gives %SILVA% for Contendo, SILVA% for Iniciado and
        // plain SILVA for =. The column itself is not converted, so the stored case matters.
        valor = valor.trimmed();
        QString comparacao = QStringLiteral("LIKE");
        if (operador == u"Contendo")
            valor = u'%' + valor + u'%';
        else if (operador == u"Iniciado")
            valor += u'%';
        else if (operador == u"Finalizado")
            valor = u'%' + valor;
        else
            comparacao = operador;
        db::Lines& sql = qryEntidades->SQL();
        // The condition goes right after the WHERE marker, ahead of the ORDER BY marker, for
        // example "and e.nome LIKE :VALOR_PESQUISA". Its parameter is bound afterwards because the
        // text does not contain it before.
        const int marca = sql.IndexOf(kMarcaWhere);
        sql.Insert(marca + 1, QStringLiteral("   and e.%1 %2 :VALOR_PESQUISA").arg(coluna, comparacao));
        qryEntidades->ParamByName(QStringLiteral("VALOR_PESQUISA")).SetAsString(valor);
    }
    qryEntidades->Open();
}

void TF_Entidade2::ListaEntidadesTitleClick(ui::GridColumn& column) {
    ui::HourGlass ampulheta;
    const QString campo = column.FieldName();
    if (!qryEntidades->FindField(campo)) return;
    db::Lines& sql = qryEntidades->SQL();
    sql.BeginUpdate();
    // The index stays put because each Delete moves the following lines up, so the marker and
    // everything below it go, an earlier ORDER BY included. The marker is then written back for
    // the next click to find.
    for (int i = sql.IndexOf(kMarcaOrderBy); i >= 0 && i < sql.Count();) sql.Delete(i);
    sql.Insert(sql.Count(), kMarcaOrderBy);
    // Oracle folds unquoted select names to upper case and compares quoted ones exactly, hence
    // toUpper: the Nome Fantasia title gives ORDER BY "FANTASIA".
    sql.Insert(sql.Count(), QStringLiteral("ORDER BY \"%1\"").arg(campo.toUpper()));
    sql.EndUpdate();
    qryEntidades->Close();
    qryEntidades->Open();
}

void TF_Entidade2::B_NovoClick(QObject*) {
    using namespace U_Entidade2_Detalhe;
    auto* f = new TF_Entidade2_Detalhe(this);
    F_Entidade2_Detalhe = f;
    // Releases the form once the modal loop ends, even when one of the calls below throws. A new
    // record passes 0 and true and is marked "N", where B_AlteraClick passes the row's id and
    // false and marks "A".
    Libera libera{f};
    f->PreparaDetalhe(0, true);
    f->situacao = QStringLiteral("N");
    f->ShowModal();
}

void TF_Entidade2::B_AlteraClick(QObject*) {
    using namespace U_Entidade2_Detalhe;
    if (qryEntidades->IsEmpty()) return;
    const db::Bookmark marca = qryEntidades->GetBookmark();
    auto* f = new TF_Entidade2_Detalhe(this);
    F_Entidade2_Detalhe = f;
    // Declared ahead of libera, so it is destroyed after it: the record form is released first,
    // then the grid returns to its row. The checks skip this when the list is closed or the
    // bookmark no longer holds.
    struct Volta {
        db::Query& q;
        db::Bookmark marca;
        ~Volta() {
            if (q.Active() && q.BookmarkValid(marca)) q.GotoBookmark(marca);
        }
    } volta{*qryEntidades, marca};
    Libera libera{f};
    f->PreparaDetalhe(qryEntidades->FieldByName(QStringLiteral("ID_ENTIDADE")).AsInteger(), false);
    f->situacao = QStringLiteral("A");
    f->ShowModal();
}

void TF_Entidade2::B_ExcluiClick(QObject*) {
    if (!qryEntidades->Active() || qryEntidades->IsEmpty()) return;
    // Taken before the dialog, so the question, the delete and an error text refer to the same
    // row.
    const QString nome = qryEntidades->FieldByName(QStringLiteral("NOME")).AsString();
    const int id = qryEntidades->FieldByName(QStringLiteral("ID_ENTIDADE")).AsInteger();
    ui::Application& app = ui::ApplicationOf(this);
    if (app.MessageBox(QStringLiteral("Deseja excluir a entidade \"%1\" (código %2)?").arg(nome).arg(id),
                       QStringLiteral("Mensagem"), ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
        return;
    // The reopen belongs to the same try, so a failed refresh ends in the message below just as a
    // failed delete does. The filter in force is kept.
    try {
        qryExcluiEntidade->ParamByName(QStringLiteral("OLD_ID_ENTIDADE")).SetAsInteger(id);
        qryExcluiEntidade->ExecSQL();
        qryEntidades->Close();
        qryEntidades->Open();
    } catch (const std::exception& e) {
        const QString texto = QString::fromUtf8(e.what());
        // The database names a refused delete with its child-record error.
        const bool relacionada = texto.contains(QStringLiteral("Master has detail records")) ||
                                 texto.contains(QStringLiteral("ORA-02292"));
        app.MessageBox(relacionada ? QStringLiteral("A entidade \"%1\" não pode ser excluída porque está relacionada a "
                                                    "outras informações no sistema.")
                                         .arg(nome)
                                   : texto,
                       QStringLiteral("Mensagem"), ui::MB_OK | ui::MB_ICONERROR);
    }
}

void TF_Entidade2::B_PrintClick(QObject* sender) {
    Grid = ListaEntidades;
    // The list is paged, so the rest of its rows is fetched before the base class takes over the
    // grid.
    if (qryEntidades->Active()) qryEntidades->FetchAll();
    TF_EntryGrid2::B_PrintClick(sender);
}

void TF_Entidade2::B_PreCadastroClick(QObject*) {
    auto* f = new U_ConsultaPreCadastroEntidade::TF_ConsultaPreCadastroEntidade(this);
    Libera libera{f};
    f->ShowModal();
}

void TF_Entidade2::SpeedButton1Click(QObject*) {
    if (F_Pesquisa_Entidade2) F_Pesquisa_Entidade2->Show();
}

void TF_Entidade2::FormDestroy(QObject*) {
    // A list left open outlives its library's binding (LibExit ends the session
    // before the application object frees it): its boxes are then not stored.
    if (U_DataModule_Library::DataModule_Library) U_TARVO::SalvaPreferencias(Name(), GroupBox1);
    if (F_Entidade2 == this) F_Entidade2 = nullptr;
    if (F_Pesquisa_Entidade2) F_Pesquisa_Entidade2->Free();
    qryEntidades->Close();
}

// Opens the record form for the driver of a vehicle, limited to the Terceiro role, and writes the
// resulting employee code back into dataSet. "INSERT" starts a new entity; any other operation
// looks up the one whose code dataSet holds.
void TF_Entidade2::entidadeTerceiroPeloCadastroVeiculo(const QString& operacao, db::DataSet& dataSet) {
    using namespace U_Entidade2_Detalhe;
    auto* f = new TF_Entidade2_Detalhe(this);
    F_Entidade2_Detalhe = f;
    Libera libera{f};
    f->B_Novo->SetEnabled(false);
    f->Novo1->SetEnabled(false);
    f->ativandoDaTelaVeiculos = true;
    f->codigoFuncionarioVeiculo = 0;
    db::Query& setup = *f->Q_Parametro_Setup;
    setup.Close();
    // Code 10, Terceiro, is bound as it is; the other eight parameters get 0.
    for (const TPapelLista& p : kPapeis)
        setup.ParamByName(QString::fromLatin1(p.parametro)).SetAsFloat(p.codigo == 10 ? 10 : 0);
    setup.Open();
    const bool insere = operacao == QLatin1String("INSERT");
    db::Bookmark marca = 0;
    if (!insere) {
        marca = qryEntidades->GetBookmark();
        CaixasPapel[8]->SetChecked(true);
        Atualiza_Grid();
        AbreTipos();
        Atualiza_Grid();
        // Loads the remaining pages before Locate, so that a driver beyond the rows read so far is
        // found.
        qryEntidades->FetchAll();
        if (!qryEntidades->Locate(QStringLiteral("CODIGO_FUNCIONARIO"),
                                  dataSet.FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).Value())) {
            ui::MessageDlg(QStringLiteral("Motorista não Encontrado no Cadastro de Entidades!"), ui::MsgDlgType::Warning,
                           ui::mbOK);
            if (qryEntidades->BookmarkValid(marca)) qryEntidades->GotoBookmark(marca);
            return;
        }
        f->PreparaDetalhe(qryEntidades->FieldByName(QStringLiteral("ID_ENTIDADE")).AsInteger(), false);
        f->situacao = QStringLiteral("A");
        // Preset with the current code, so if the record form leaves this member alone, the same
        // code is written back below. On an insert it starts from the 0 set above.
        f->codigoFuncionarioVeiculo = qryEntidades->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).AsFloat();
    } else {
        f->PreparaDetalhe(0, true);
        f->situacao = QStringLiteral("N");
    }
    for (ui::RadioButton* r : f->RadiosPapel) r->SetEnabled(r == f->rbTerceiro);
    f->rbTerceiro->SetChecked(true);
    f->ShowModal();
    const double codigo = f->codigoFuncionarioVeiculo;
    if (!insere && qryEntidades->BookmarkValid(marca)) qryEntidades->GotoBookmark(marca);
    db::Field& campo = dataSet.FieldByName(QStringLiteral("CODIGO_FUNCIONARIO"));
    // 0 stands for no employee and is stored as null, so a new entry that ends without a code
    // leaves CODIGO_FUNCIONARIO empty.
    if (codigo != 0)
        campo.SetAsFloat(codigo);
    else
        campo.SetValue(db::Value());
}

}  // namespace U_Entidade2
