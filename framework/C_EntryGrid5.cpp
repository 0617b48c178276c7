#include "framework/C_EntryGrid5.h"

#include "framework/C_ClausulaSQL.h"
#include "framework/C_ProtocoloRegistro.h"
#include "framework/U_Listagem5.h"
#include "platform/ui/Application.h"
#include "platform/ui/GridSizing.h"
#include "platform/ui/Screen.h"

namespace C_EntryGrid5 {

namespace {

const ui::FormTable& Barra() {
    static const ui::FormTable t = C_ProtocoloRegistro::ComandosDaLista(
        {Telas::Botao("B_Localiza", "&Localiza", "Localiza um registro"),
         Telas::Botao("B_Pesquisa_Principal", "&Pesquisa", "Localiza um registro")},
        "Fechar a janela");
    return t;
}

std::unique_ptr<db::Query> ConsultaDataBase(const QString& nome) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), nome);
    q->SetCachedUpdates(true);
    return q;
}

}  // namespace

TF_EntryGrid5::TF_EntryGrid5(QObject* owner) : TF_EntryGrid5(owner, "TF_EntryGrid5") {
    Tela.Conclui();
    Created();
}

TF_EntryGrid5::TF_EntryGrid5(QObject* owner, const char* className)
    : ui::Form(owner, className),
      FTemplate(new ui::Panel(this, QStringLiteral("Template_Panel1"))),
      FBarra(C_Global_Form5::CriaPainelBarra(FTemplate)),
      Template_Panel1(FTemplate),
      Panel_ToolBar(FBarra.Panel_ToolBar),
      Bevel_Panel(FBarra.Bevel_Panel),
      Panel_TopToolBar(FBarra.Panel_TopToolBar),
      ToolBar1(FBarra.ToolBar1),
      PopupMenu1(new ui::PopupMenu(this, QStringLiteral("PopupMenu1"))),
      Novo1(PopupMenu1->Add(QStringLiteral("Novo1"), QStringLiteral("&Novo"), QStringLiteral("Ins"))),
      Altera1(PopupMenu1->Add(QStringLiteral("Altera1"), QStringLiteral("&Altera"), QStringLiteral("Alt+Enter"))),
      Exclui1(PopupMenu1->Add(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), QStringLiteral("Ctrl+Del"))),
      N1(PopupMenu1->Add(QStringLiteral("N1"), QStringLiteral("-"))),
      Filtro1(PopupMenu1->Add(QStringLiteral("Filtro1"), QStringLiteral("&Filtro"), QStringLiteral("Ctrl+F"))),
      Imprime1(PopupMenu1->Add(QStringLiteral("Imprime1"), QStringLiteral("&Imprime"), QStringLiteral("Ctrl+P"))),
      N2(PopupMenu1->Add(QStringLiteral("N2"), QStringLiteral("-"))),
      Sair1(PopupMenu1->Add(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QStringLiteral("Alt+F4"))),
      MainTable(ConsultaDataBase(QStringLiteral("MainTable"))),
      DS_MainTable(std::make_unique<db::DataSource>(MainTable.get())),
      UPD_MainTable(std::make_unique<db::UpdateSQL>(QStringLiteral("UPD_MainTable"))),
      Q_Criterio_Filtro2(ConsultaDataBase(QStringLiteral("Q_Criterio_Filtro2"))),
      Upd_Criterio(std::make_unique<db::UpdateSQL>(QStringLiteral("Upd_Criterio"))),
      siLang_F_EntryGrid5(&Tela.Traducao(QStringLiteral("siLang_F_EntryGrid5"))) {
    setObjectName(QStringLiteral("F_EntryGrid5"));
    Tela.MontaBarra(Barra(), {{QStringLiteral("B_Localiza"), QStringLiteral("Template_Separator1")},
                             {QStringLiteral("B_Filtro"), QStringLiteral("Template_Separator2")},
                             {QStringLiteral("B_Sair"), QStringLiteral("Template_Separator3")}});
    C_ProtocoloRegistro::LigaBotoes(*this, {{&B_Novo, "B_Novo"}, {&B_Altera, "B_Altera"}, {&B_Exclui, "B_Exclui"},
                                            {&B_Localiza, "B_Localiza"}, {&B_Pesquisa_Principal, "B_Pesquisa_Principal"},
                                            {&B_Filtro, "B_Filtro"}, {&B_Print, "B_Print"}, {&B_Sair, "B_Sair"}});
    Template_Separator1 = Find<ui::ToolSeparator>(QStringLiteral("Template_Separator1"));
    Template_Separator2 = Find<ui::ToolSeparator>(QStringLiteral("Template_Separator2"));
    Template_Separator3 = Find<ui::ToolSeparator>(QStringLiteral("Template_Separator3"));
    siLang_F_EntryGrid5->SetText(QStringLiteral("IDS_0"),
                                 {QStringLiteral("Listagem "), QStringLiteral("Listado"), QStringLiteral("Report")});
    Template_Panel1->SetAlign(ui::Align::Top);
    Template_Panel1->SetBevelOuter(ui::BevelCut::None);
    Template_Panel1->setFixedHeight(Panel_ToolBar->height());
    Panel_ToolBar->SetAlign(ui::Align::Client);
    B_Pesquisa_Principal->SetVisible(false);
    KeyPreview = true;
    SetPopupMenu(PopupMenu1);

    MainTable->SetUpdateObject(UPD_MainTable.get());
    MainTable->AfterOpen = [this](db::DataSet& d) { MainTableAfterOpen(d); };
    MainTable->AfterPost = [this](db::DataSet& d) { MainTableAfterPost(d); };
    MainTable->AfterDelete = [this](db::DataSet& d) { MainTableAfterDelete(d); };
    Q_Criterio_Filtro2->SQL().Assign({QStringLiteral("select rpad(' ',2) conector, rpad(' ',30) campo, "
                                                     "rpad(' ',15) operador, rpad(' ',40) valor1, rpad(' ',40) valor2"),
                                      QStringLiteral("from dual"), QStringLiteral("where 1 = 0")});
    Upd_Criterio->ModifySQL().Assign({QStringLiteral("/* inserido para permitir alterar */")});
    Upd_Criterio->InsertSQL().Assign({QStringLiteral("/* inserido para permitir inserir */")});
    Upd_Criterio->DeleteSQL().Assign({QStringLiteral("/* inserido para permitir excluir */")});
    Q_Criterio_Filtro2->SetUpdateObject(Upd_Criterio.get());

    B_Altera->OnClick = [this](QObject* s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](QObject* s) { B_ExcluiClick(s); };
    B_Localiza->OnClick = [this](QObject* s) { B_LocalizaClick(s); };
    B_Filtro->OnClick = [this](QObject* s) { B_FiltroClick(s); };
    B_Print->OnClick = [this](QObject* s) { B_PrintClick(s); };
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
    Novo1->OnClick = [this](QObject* s) { Novo1Click(s); };
    Altera1->OnClick = [this](QObject* s) { Altera1Click(s); };
    Exclui1->OnClick = [this](QObject* s) { Exclui1Click(s); };
    Filtro1->OnClick = [this](QObject* s) { Filtro1Click(s); };
    Imprime1->OnClick = [this](QObject* s) { Imprime1Click(s); };
    Sair1->OnClick = [this](QObject* s) { Sair1Click(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnClose = [this](QObject* s, ui::CloseAction& a) { FormClose(s, a); };
    OnDestroy = [this](QObject* s) { FormDestroy(s); };
    OnKeyPress = [this](QObject* s, QChar& key) { FormKeyPress(s, key); };
}

TF_EntryGrid5::~TF_EntryGrid5() {
    // The grids of a subclass are widgets deleted after this body: they must not
    // see the data source go first.
    MainTable->AfterOpen = nullptr;
    MainTable->AfterPost = nullptr;
    MainTable->AfterDelete = nullptr;
}

void TF_EntryGrid5::FormShow(QObject*) {
    Q_Criterio_Filtro2->Open();
    ui::Application::ProcessMessages();
    const C_ProtocoloRegistro::TDireitos d = C_ProtocoloRegistro::LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    MainTable->Open();
    Ativa_Desativa_Botoes();
    ui::GridSizing::OpenToColumns(*this);
}

void TF_EntryGrid5::FormClose(QObject*, ui::CloseAction&) { Q_Criterio_Filtro2->Close(); }

void TF_EntryGrid5::FormDestroy(QObject*) { MainTable->Close(); }

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    C_ProtocoloRegistro::HabilitaComandos({B_Novo, B_Altera, B_Exclui, B_Print, Novo1, Altera1, Exclui1, Imprime1},
                                          MainTable->Active() && !MainTable->IsEmpty(), NO_Insert, NO_Delete);
}

void TF_EntryGrid5::MainTableAfterOpen(db::DataSet&) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterPost(db::DataSet&) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterDelete(db::DataSet&) { Ativa_Desativa_Botoes(); }

void TF_EntryGrid5::FormKeyPress(QObject*, QChar& key) {
    ui::EnterRules regras;
    regras.memoKeepsEnter = false;
    regras.tableViewKeepsEnter = false;
    EnterToNextControl(key, regras);
}

void CopiaCriterios(db::DataSet& destino, db::DataSet& origem) {
    destino.Close();
    destino.Open();
    for (origem.First(); !origem.Eof(); origem.Next()) {
        destino.Append();
        for (int i = 0; i < destino.FieldCount() && i < origem.FieldCount(); ++i)
            destino.Fields(i).SetValue(origem.Fields(i).Value());
        destino.Post();
    }
}

void TF_EntryGrid5::B_FiltroClick(QObject*) {
    F_FiltroGlobal2 = new C_FiltroGlobal2::TF_FiltroGlobal2(this);
    struct Libera {
        TF_EntryGrid5& f;
        ~Libera() {
            f.F_FiltroGlobal2->Free();
            f.F_FiltroGlobal2 = nullptr;
        }
    } libera{*this};
    CopiaCriterios(F_FiltroGlobal2->Q_Criterio, *Q_Criterio_Filtro2);
    F_FiltroGlobal2->Filtro(*MainTable);
    if (F_FiltroGlobal2->OK) CopiaCriterios(*Q_Criterio_Filtro2, F_FiltroGlobal2->Q_Criterio);
}

void TF_EntryGrid5::CliqueTitulo(ui::GridColumn& Column) {
    C_ProtocoloRegistro::ReordenaPelaColuna(Column, [&](db::Lines& sql) {
        C_ClausulaSQL::OrdenaPorCampo(sql, Column.FieldName(), {}, C_ClausulaSQL::MarcaWhere::SemWhere);
    });
}

void TF_EntryGrid5::CliqueTituloCxGrid(ui::GridTableView& pGrid, ui::GridColumn& Column) {
    ui::HourGlass ampulheta;
    auto* vista = Find<ui::GridTableView>(pGrid.Name());
    auto* consulta = vista ? dynamic_cast<db::Query*>(vista->DataSet()) : nullptr;
    if (!consulta) return;
    // The clicked column decides, not the one that happens to have the focus.
    const bool descendente = Column.Sort() == ui::SortOrder::Ascending;
    consulta->Close();
    C_ClausulaSQL::OrdenaPorCampo(consulta->SQL(), Column.FieldName(),
                                  descendente ? QStringLiteral(" DESC") : QStringLiteral(" ASC"),
                                  C_ClausulaSQL::MarcaWhere::SemWhere);
    consulta->Open();
    vista->SetSortOrder(Column, descendente ? ui::SortOrder::Descending : ui::SortOrder::Ascending);
}

void TF_EntryGrid5::B_PrintClick(QObject*) {
    ui::DBGrid* grade = Grid ? Grid : cxGridTV ? static_cast<ui::DBGrid*>(cxGridTV) : cxGridBandTV;
    if (!grade) return;
    U_Listagem5::TF_Listagem5 relatorio;
    relatorio.CriaRelatorio(*grade);
    relatorio.QRLabel1->SetText(siLang_F_EntryGrid5->Strings(0) + Caption());
    relatorio.Preview();
}

void TF_EntryGrid5::B_LocalizaClick(QObject*) { SetActiveControl(nullptr); }
void TF_EntryGrid5::B_SairClick(QObject*) { Close(); }
void TF_EntryGrid5::B_AlteraClick(QObject*) {}
void TF_EntryGrid5::B_ExcluiClick(QObject*) {}
void TF_EntryGrid5::Novo1Click(QObject*) { B_Novo->Click(); }
void TF_EntryGrid5::Altera1Click(QObject*) { B_Altera->Click(); }
void TF_EntryGrid5::Exclui1Click(QObject*) { B_Exclui->Click(); }
void TF_EntryGrid5::Filtro1Click(QObject*) { B_Filtro->Click(); }
void TF_EntryGrid5::Imprime1Click(QObject*) { B_Print->Click(); }
void TF_EntryGrid5::Sair1Click(QObject*) { B_Sair->Click(); }

}  // namespace C_EntryGrid5
