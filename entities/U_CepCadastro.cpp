/*
 * Keeps the postal-code table in a paged grid and hands adding, changing and deleting to a record
 * form that works on the same rows. Q_Cep reads the codes with their city names and caches the
 * changes, whose statements come from Upd_Cep. The constructor sets up the query, builds the
 * screen over DS_Cep and calls FormCreate itself, which gives the query to the base list as
 * MainTable and creates the record form; FormShow then reads the rows anew.
 */
#include "entities/U_CepCadastro.h"

#include "entities/U_Relatorio_Cep.h"
#include "framework/U_DataModule_Library.h"

namespace U_CepCadastro {

namespace {

// Rows the list reads at a time: a few screens.
constexpr int kLinhasPorPagina = 200;

// The enclosing SELECT makes the alias CIDADE a plain column name, so a condition added after the
// closing bracket can use it; Oracle does not accept the alias in the inner WHERE.
const char* SQL_CEP = R"(SELECT * FROM(
 SELECT CEP.CEP,
        CEP.LOGRADOURO,
        CEP.CODIGO_CIDADE,
        C.DESCRICAO CIDADE
   FROM TARVO_FIN.CEP,
        TARVO_FIN.CIDADE C
  WHERE CEP.CODIGO_CIDADE = C.ID_CIDADE (+)
))";

// Changing 01000-000 to 01000-001 sends the new digits as :CEP and the ones first read as
// :OLD_CEP. CIDADE is left out because it belongs to the joined city table.
const char* SQL_ALTERA = R"(update TARVO_FIN.CEP
set
  CEP = :CEP,
  LOGRADOURO = :LOGRADOURO,
  CODIGO_CIDADE = :CODIGO_CIDADE
where
  CEP = :OLD_CEP)";

const char* SQL_INSERE = R"(insert into TARVO_FIN.CEP
  (CEP, LOGRADOURO, CODIGO_CIDADE)
values
  (:CEP, :LOGRADOURO, :CODIGO_CIDADE))";

const char* SQL_EXCLUI = R"(delete from TARVO_FIN.CEP
where
  CEP = :OLD_CEP)";

const ui::FormTable& Lista() {
    static const ui::FormTable t = {
        {.name = "DBGrid1", .kind = ui::Kind::DBGrid, .source = "DS_Cep", .readOnly = true,
         .columns = {{.field = "CEP", .title = "Cep", .width = 10},
                     {.field = "LOGRADOURO", .title = "Logradouro", .width = 40},
                     {.field = "CIDADE", .title = "Cidade", .width = 30}},
         .stretch = true, .lines = 15},
    };
    return t;
}

}  // namespace

// Q_Cep is declared before DS_Cep in the class and so is built first; the other way round, DS_Cep
// would take a pointer not yet set.
TF_CepCadastro::TF_CepCadastro(QObject* owner)
    : TF_EntryGrid2(owner, "TF_CepCadastro"),
      Q_Cep(std::make_unique<U_ConsultaPaginada::TQueryPaginada>(U_DataModule_Library::Sessao(),
                                                                QStringLiteral("Data_Base"), QStringLiteral("Q_Cep"))),
      DS_Cep(Q_Cep.get()) {
    setObjectName(QStringLiteral("F_CepCadastro"));
    SetCaption(QStringLiteral("Cep"));
    Q_Cep->PageSize = kLinhasPorPagina;
    Q_Cep->SQL().SetText(QString::fromLatin1(SQL_CEP));
    Upd_Cep.ModifySQL().SetText(QString::fromLatin1(SQL_ALTERA));
    Upd_Cep.InsertSQL().SetText(QString::fromLatin1(SQL_INSERE));
    Upd_Cep.DeleteSQL().SetText(QString::fromLatin1(SQL_EXCLUI));
    Q_Cep->SetCachedUpdates(true);
    Q_Cep->SetUpdateObject(&Upd_Cep);
    Q_Cep->AfterOpen = [this](db::DataSet& d) { Q_CepAfterOpen(d); };

    Tela.Construtor().Source(QStringLiteral("DS_Cep"), &DS_Cep);
    Tela.Monta(Lista());
    DBGrid1 = Find<ui::DBGrid>(QStringLiteral("DBGrid1"));
    DBGrid1->OnTitleClick = [this](ui::GridColumn& c) { OnCliqueTitulo(c); };
    DBGrid1->OnDblClick = [this](QObject* s) { B_AlteraClick(s); };
    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    U_ConsultaPaginada::PaginaNoFim(DS_Cep, *Q_Cep, this);
    FormCreate(this);
    Tela.Conclui();
    Created();
}

// The grid lets go of DS_Cep and the query closes while DS_Cep and Upd_Cep still exist; the
// members are destroyed after this body.
TF_CepCadastro::~TF_CepCadastro() {
    DBGrid1->SetDataSource(nullptr);
    Q_Cep->Close();
}

void TF_CepCadastro::FormCreate(QObject*) {
    MainTable = Q_Cep.get();
    B_Print->SetEnabled(true);
    F_CepCadastroDetalhe = new U_CepCadastroDetalhe::TF_CepCadastroDetalhe(this, DS_Cep);
}

void TF_CepCadastro::FormShow(QObject* sender) {
    TF_EntryGrid2::FormShow(sender);
    Q_Cep->Close();
    Q_Cep->Open();
}

void TF_CepCadastro::FormDestroy(QObject* sender) {
    TF_EntryGrid2::FormDestroy(sender);
    // The QPointer is null if the record form, which this list also owns, has already gone; the
    // test prevents a second release.
    if (F_CepCadastroDetalhe) F_CepCadastroDetalhe->Free();
}

void TF_CepCadastro::B_NovoClick(QObject*) { F_CepCadastroDetalhe->NovoRegistro(*Q_Cep); }

void TF_CepCadastro::B_AlteraClick(QObject* sender) {
    TF_EntryGrid2::B_AlteraClick(sender);
    F_CepCadastroDetalhe->AlteraRegistro(*Q_Cep);
}

void TF_CepCadastro::B_ExcluiClick(QObject* sender) {
    TF_EntryGrid2::B_ExcluiClick(sender);
    F_CepCadastroDetalhe->ExcluiRegistro(*Q_Cep);
}

// The listing holds every row of the register, not only the pages read so far.
void TF_CepCadastro::B_PrintClick(QObject* sender) {
    TF_EntryGrid2::B_PrintClick(sender);
    Q_Cep->FetchAll();
    U_Relatorio_Cep::TF_Relatorio_Cep relatorio(*Q_Cep);
    relatorio.Preview();
}

void TF_CepCadastro::Q_CepAfterOpen(db::DataSet& d) {
    d.FieldByName(QStringLiteral("CEP")).SetEditMask(QStringLiteral("00000\\-000;1;_"));
}

}  // namespace U_CepCadastro
