#include "framework/C_EntryGrid2.h"

#include <memory>

#include "framework/C_ClausulaSQL.h"
#include "framework/C_FiltroGlobal.h"
#include "framework/C_ProtocoloRegistro.h"
#include "framework/U_ClausulaPesquisa.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_Listagem.h"
#include "framework/U_Listagem5.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Application.h"
#include "platform/ui/GridSizing.h"
#include "platform/ui/Screen.h"

namespace C_EntryGrid2 {

namespace {

const ui::FormTable& Barra() {
    static const ui::FormTable t = C_ProtocoloRegistro::ComandosDaLista({}, "Fechar a tela");
    return t;
}

// The change command's caption for a user who may only look, by its string item.
enum Texto { Visualiza };

}  // namespace

TF_EntryGrid2::TF_EntryGrid2(QObject* owner) : TF_EntryGrid2(owner, "TF_EntryGrid2") {
    Tela.Conclui();
    Created();
}

TF_EntryGrid2::TF_EntryGrid2(QObject* owner, const char* className)
    : ui::Form(owner, className),
      FBarra(C_Global_Form5::CriaPainelBarra(this)),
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
      N3(PopupMenu1->Add(QStringLiteral("N3"), QStringLiteral("-"))),
      Permisses1(PopupMenu1->Add(QStringLiteral("Permisses1"), QStringLiteral("Permissões"))) {
    setObjectName(QStringLiteral("F_EntryGrid2"));
    Tela.Construtor().Strings({QStringLiteral("&Visualiza")});
    Tela.MontaBarra(Barra(), {{QStringLiteral("B_Filtro"), QStringLiteral("ToolButton5")},
                             {QStringLiteral("B_Sair"), QStringLiteral("ToolButton6")}});
    C_ProtocoloRegistro::LigaBotoes(*this, {{&B_Novo, "B_Novo"}, {&B_Altera, "B_Altera"}, {&B_Exclui, "B_Exclui"},
                                            {&B_Filtro, "B_Filtro"}, {&B_Print, "B_Print"}, {&B_Sair, "B_Sair"}});
    ToolButton5 = Find<ui::ToolSeparator>(QStringLiteral("ToolButton5"));
    ToolButton6 = Find<ui::ToolSeparator>(QStringLiteral("ToolButton6"));
    KeyPreview = true;
    SetPopupMenu(PopupMenu1);
    B_Print->SetEnabled(false);
    B_Altera->OnClick = [this](QObject* s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](QObject* s) { B_ExcluiClick(s); };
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
    OnDestroy = [this](QObject* s) { FormDestroy(s); };
    OnKeyPress = [this](QObject* s, QChar& key) { FormKeyPress(s, key); };
}

void TF_EntryGrid2::FormShow(QObject*) {
    if (!MainTableFiltro) SetMaintableFiltro(MainTable);
    SQL_INICIAL_Filtro = MainTableFiltro ? MainTableFiltro->SQL().Text() : QString();
    ui::Application::ProcessMessages();
    const C_ProtocoloRegistro::TDireitos d = C_ProtocoloRegistro::LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    B_Novo->SetEnabled(!NO_Insert);
    B_Altera->SetCaption(NO_Update ? Tela.Traducao().Strings(Visualiza)
                                   : Tela.Traducao().GetText(QStringLiteral("B_Altera.Caption")));
    B_Exclui->SetEnabled(!NO_Delete);
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    if (MainTable) MainTable->Open();
    ui::GridSizing::OpenToColumns(*this);
}

void TF_EntryGrid2::FormDestroy(QObject*) {
    if (MainTable) MainTable->Close();
}

void TF_EntryGrid2::FormKeyPress(QObject*, QChar& key) {
    ui::EnterRules regras;
    regras.gridStepsColumn = false;
    regras.memoKeepsEnter = false;
    regras.tableViewKeepsEnter = false;
    EnterToNextControl(key, regras);
}

// A filter that gives back the statement the query already runs changes nothing:
// the query is not reopened and the remembered state stays.
void TF_EntryGrid2::Filtra(const QString& condicaoExtra, bool oculto) {
    if (!MainTableFiltro) return;
    const QString atual = MainTableFiltro->SQL().Text();
    auto* dialogo = new C_FiltroGlobal::TF_FiltroGlobal(nullptr);
    struct Libera {
        C_FiltroGlobal::TF_FiltroGlobal* d;
        ~Libera() { d->Free(); }
    } libera{dialogo};
    dialogo->SQL_MAINTABLE = SQL_INICIAL_Filtro;
    dialogo->MemoWhere->SetText(ULTIMO_CRITERIO_Filtro);
    dialogo->CONDICAO_EXTRA = condicaoExtra;
    dialogo->ListFieldOrderSelect->SetCommaText(ULTIMO_ORDER_BY_Filtro);
    const QString novo = dialogo->Filtro(*MainTableFiltro, oculto);
    // The query's text ends with a line break that the dialog's statement lacks.
    if (novo.trimmed().compare(atual.trimmed(), Qt::CaseInsensitive) == 0) return;
    ULTIMO_CRITERIO_Filtro = dialogo->MemoWhere->Text();
    ULTIMO_ORDER_BY_Filtro = dialogo->ListFieldOrderSelect->CommaText();
    if (oculto) ULTIMA_CONDICAO_EXTRA = dialogo->CONDICAO_EXTRA;
    ui::HourGlass ampulheta;
    MainTableFiltro->Close();
    MainTableFiltro->SQL().SetText(novo);
    for (int i = 0; i < dialogo->ParametersCount && i < int(dialogo->ParametersValues.size()); ++i) {
        const C_FiltroGlobal::TParametroFiltro& p = dialogo->ParametersValues[std::size_t(i)];
        if (db::Param* param = MainTableFiltro->Params().FindParam(p.Nome)) {
            param->SetDataType(p.Tipo);
            param->SetValue(p.Valor);
        }
    }
    MainTableFiltro->Open();
}

void TF_EntryGrid2::B_FiltroClick(QObject*) { Filtra(ULTIMA_CONDICAO_EXTRA, false); }

void TF_EntryGrid2::AplicaFiltro(const QString& Condicao) { Filtra(Condicao, true); }

void TF_EntryGrid2::OnCliqueTitulo(ui::GridColumn& Column) {
    const db::Query* consulta = C_ProtocoloRegistro::ReordenaPelaColuna(
        Column, [&](db::Lines& sql) { C_ClausulaSQL::OrdenaAlternando(sql, Column.FieldName()); });
    if (consulta && consulta == MainTableFiltro)
        ULTIMO_ORDER_BY_Filtro = U_ClausulaPesquisa::Citado(Column.FieldName());
}

void TF_EntryGrid2::AtualizaValueFields(const QString& pChaveUnica) {
    db::UpdateSQL* atualizacao = MainTable->UpdateObject();
    const QStringList modificacao = atualizacao ? atualizacao->ModifySQL().ToStringList() : QStringList();
    struct Devolve {
        db::UpdateSQL* u;
        QStringList linhas;
        ~Devolve() {
            if (u) u->ModifySQL().Assign(linhas);
        }
    } devolve{atualizacao, modificacao};
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q->SQL().Add(QStringLiteral("SELECT * FROM ( ") + SQL_INICIAL_Filtro + QStringLiteral(" )"));
    q->SQL().Add(QStringLiteral(" WHERE ") + pChaveUnica + QStringLiteral(" = :pChaveUnica"));
    for (int i = 0; i < q->ParamCount(); ++i) {
        db::Param& p = q->Params()[i];
        const db::Value valor = p.Name().compare(QLatin1String("pChaveUnica"), Qt::CaseInsensitive) == 0
                                    ? MainTable->FieldByName(pChaveUnica).Value()
                                    : i < MainTable->ParamCount() ? MainTable->Params()[i].Value() : db::Value();
        p.SetDataType(valor.Kind());
        p.SetValue(valor);
    }
    q->Open();
    if (q->IsEmpty()) return;
    if (atualizacao) atualizacao->ModifySQL().Assign({QStringLiteral("UPDATE DUAL SET DUMMY = DUMMY")});
    MainTable->Edit();
    for (int i = 0; i < q->FieldCount() && i < MainTable->FieldCount(); ++i) MainTable->Fields(i).SetValue(q->Fields(i).Value());
    MainTable->ApplyUpdates();
    MainTable->CommitUpdates();
}

void TF_EntryGrid2::B_PrintClick(QObject*) {
    const QString titulo = QStringLiteral("Listagem ") + Caption();
    if (Grid) {
        U_Listagem::TF_Listagem relatorio;
        relatorio.CriaRelatorio(*Grid);
        relatorio.QRLabel1->SetText(titulo);
        relatorio.Preview();
    } else if (ui::DBGrid* vista = cxGridTV ? cxGridTV : cxGridBandTV) {
        U_Listagem5::TF_Listagem5 relatorio;
        relatorio.CriaRelatorio(*vista);
        relatorio.QRLabel1->SetText(titulo);
        relatorio.Preview();
    }
}

void TF_EntryGrid2::B_SairClick(QObject*) { Close(); }
void TF_EntryGrid2::B_AlteraClick(QObject*) {}
void TF_EntryGrid2::B_ExcluiClick(QObject*) {}
void TF_EntryGrid2::Novo1Click(QObject*) { B_Novo->Click(); }
void TF_EntryGrid2::Altera1Click(QObject*) { B_Altera->Click(); }
void TF_EntryGrid2::Exclui1Click(QObject*) { B_Exclui->Click(); }
void TF_EntryGrid2::Filtro1Click(QObject*) { B_Filtro->Click(); }
void TF_EntryGrid2::Imprime1Click(QObject*) { B_Print->Click(); }
void TF_EntryGrid2::Sair1Click(QObject*) { B_Sair->Click(); }

}  // namespace C_EntryGrid2
