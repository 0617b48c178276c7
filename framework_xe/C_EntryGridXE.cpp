#include "framework_xe/C_EntryGridXE.h"

#include "framework/C_ProtocoloRegistro.h"
#include "framework_xe/U_Global_Library.h"
#include "framework_xe/U_PainelFiltro.h"
#include "platform/ui/GridSizing.h"

namespace C_EntryGridXE {

const QString SQL_EMPRESAS = QStringLiteral(
    "select codigo_empresa, uf, '(' || to_char(codigo_empresa, 'FM09') || ') ' || razao_social razao_social, "
    "razao_social desc_empresa_faturamento, nome_fantasia from tarvo_fis.empresa "
    "where tarvo.permissao_empresa(codigo_empresa) = 1 order by empresa.razao_social");

namespace {

const ui::FormTable& Barra() {
    static const ui::FormTable t = {
        Telas::Botao("btnNovo", "&Novo", QStringLiteral("Cria um novo registro")),
        Telas::Botao("btnAltera", "&Altera", QStringLiteral("Altera o registro corrente")),
        Telas::Botao("btnExclui", "&Exclui", QStringLiteral("Exclui o registro corrente")),
        Telas::Botao("btnLocaliza", "&Localiza"),
        Telas::Botao("btnPesquisa", "&Pesquisa"),
        Telas::Botao("btnFiltro", "&Filtro", QStringLiteral("Filtra os dados")),
        Telas::Botao("btnImprime", "&Imprime", QString::fromUtf8("Imprime relatório de conferência")),
        Telas::Botao("btnSair", "&Sair"),
    };
    return t;
}

// A query on DBXConnection when the library form exists; without it the query
// fails when opened, naming no database.
std::unique_ptr<db::Query> ConsultaXE(const QString& nome) {
    auto q = std::make_unique<db::Query>(nome);
    if (U_Global_Library::Global_Library) q->SetDatabase(&U_Global_Library::Global_Library->DBXConnection);
    return q;
}

}  // namespace

TCF_EntryGridXE::TCF_EntryGridXE(QObject* owner) : TCF_EntryGridXE(owner, "TCF_EntryGridXE") {
    Tela.Conclui();
    Created();
}

TCF_EntryGridXE::TCF_EntryGridXE(QObject* owner, const char* className)
    : TCF_Global_FormXE(owner, className),
      PopupMenu1(new ui::PopupMenu(this, QStringLiteral("PopupMenu1"))),
      Novo1(PopupMenu1->Add(QStringLiteral("Novo1"), QStringLiteral("&Novo"), QStringLiteral("Ins"))),
      Altera1(PopupMenu1->Add(QStringLiteral("Altera1"), QStringLiteral("&Altera"), QStringLiteral("Alt+Enter"))),
      Exclui1(PopupMenu1->Add(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), QStringLiteral("Ctrl+Del"))),
      N1(PopupMenu1->Add(QStringLiteral("N1"), QStringLiteral("-"))),
      Localizar(PopupMenu1->Add(QStringLiteral("Localizar"), QStringLiteral("Localizar"), QStringLiteral("F9"))),
      LimparFiltro(PopupMenu1->Add(QStringLiteral("LimparFiltro"), QStringLiteral("Limpar Filtro"), QStringLiteral("F10"))),
      Imprime1(PopupMenu1->Add(QStringLiteral("Imprime1"), QStringLiteral("&Imprime"), QStringLiteral("Ctrl+P"))),
      N2(PopupMenu1->Add(QStringLiteral("N2"), QStringLiteral("-"))),
      Sair1(PopupMenu1->Add(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QStringLiteral("Ctrl+F4"))),
      MainTable(ConsultaXE(QStringLiteral("MainTable"))),
      dsMainTable(std::make_unique<db::DataSource>(MainTable.get())),
      qryEmpresa(ConsultaXE(QStringLiteral("qryEmpresa"))),
      dsEmpresa(std::make_unique<db::DataSource>(qryEmpresa.get())) {
    setObjectName(QStringLiteral("CF_EntryGridXE"));
    Tela.Monta(Barra());
    C_ProtocoloRegistro::LigaBotoes(*this, {{&btnNovo, "btnNovo"}, {&btnAltera, "btnAltera"}, {&btnExclui, "btnExclui"},
                                            {&btnLocaliza, "btnLocaliza"}, {&btnPesquisa, "btnPesquisa"},
                                            {&btnFiltro, "btnFiltro"}, {&btnImprime, "btnImprime"}, {&btnSair, "btnSair"}});
    btnPesquisa->SetVisible(false);
    SetPopupMenu(PopupMenu1);
    MainTable->SetCachedUpdates(true);
    qryEmpresa->SQL().SetText(SQL_EMPRESAS);

    MainTable->AfterOpen = [this](db::DataSet& d) { MainTableAfterOpen(d); };
    MainTable->AfterPost = [this](db::DataSet& d) { MainTableAfterPost(d); };
    MainTable->AfterDelete = [this](db::DataSet& d) { MainTableAfterDelete(d); };
    btnImprime->OnClick = [this](QObject* s) { btnImprimeClick(s); };
    btnSair->OnClick = [this](QObject* s) { btnSairClick(s); };
    Novo1->OnClick = [this](QObject* s) { Novo1Click(s); };
    Altera1->OnClick = [this](QObject* s) { Altera1Click(s); };
    Exclui1->OnClick = [this](QObject* s) { Exclui1Click(s); };
    Imprime1->OnClick = [this](QObject* s) { Imprime1Click(s); };
    Sair1->OnClick = [this](QObject* s) { Sair1Click(s); };
    OnCreate = [this](QObject* s) { FormCreate(s); };
}

TCF_EntryGridXE::~TCF_EntryGridXE() {
    // The screen's grids are widgets deleted after this body: they must not see
    // the data source go first.
    MainTable->AfterOpen = nullptr;
    MainTable->AfterPost = nullptr;
    MainTable->AfterDelete = nullptr;
}

// The screen's grids and its show handler exist once it is created: the list
// opens wide enough for their columns, up to the screen, once the handler has
// filled them (the window's border then keeps that size).
void TCF_EntryGridXE::FormCreate(QObject*) {
    U_PainelFiltro::LigaMenu(*this, *Localizar, *LimparFiltro);
    ui::GridSizing::OpenToColumns(*this);
    OnShow = [this, daTela = OnShow](QObject* s) {
        if (daTela) daTela(s);
        ui::GridSizing::GrowToColumns(*this);
    };
}

void TCF_EntryGridXE::Ativa_Desativa_Botoes() {
    C_ProtocoloRegistro::HabilitaComandos({btnNovo, btnAltera, btnExclui, btnImprime, Novo1, Altera1, Exclui1, Imprime1},
                                          MainTable->Active() && !MainTable->IsEmpty(), notInsert, notDelete);
}

void TCF_EntryGridXE::MainTableAfterOpen(db::DataSet&) { Ativa_Desativa_Botoes(); }
void TCF_EntryGridXE::MainTableAfterPost(db::DataSet&) { Ativa_Desativa_Botoes(); }
void TCF_EntryGridXE::MainTableAfterDelete(db::DataSet&) { Ativa_Desativa_Botoes(); }

void TCF_EntryGridXE::btnImprimeClick(QObject*) { PrintGrid.Preview(Caption()); }

void TCF_EntryGridXE::btnSairClick(QObject*) { Close(); }
void TCF_EntryGridXE::Novo1Click(QObject*) { btnNovo->Click(); }
void TCF_EntryGridXE::Altera1Click(QObject*) { btnAltera->Click(); }
void TCF_EntryGridXE::Exclui1Click(QObject*) { btnExclui->Click(); }
void TCF_EntryGridXE::Imprime1Click(QObject*) { btnImprime->Click(); }
void TCF_EntryGridXE::Sair1Click(QObject*) { btnSair->Click(); }

}  // namespace C_EntryGridXE
