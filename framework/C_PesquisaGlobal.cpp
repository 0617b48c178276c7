#include "framework/C_PesquisaGlobal.h"

#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"

namespace C_PesquisaGlobal {

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

namespace {

const ui::FormTable& Palavra() {
    static const ui::FormTable t = {
        {.name = "Word_Search", .kind = ui::Kind::Edit, .parent = "pnlPalavra", .width = 30},
        {.name = "B_Pesquisa", .kind = ui::Kind::SpeedButton, .parent = "pnlPalavra", .caption = "&Pesquisar"},
        {.name = "Label1", .kind = ui::Kind::Label, .parent = "pnlOpcoes", .caption = "Modo de Pesquisa:"},
        {.name = "RadioButton1", .kind = ui::Kind::RadioButton, .parent = "pnlOpcoes", .caption = "Conteúdo",
         .hint = "Considera o conteúdo do campo para executar a pesquisa"},
        {.name = "RadioButton2", .kind = ui::Kind::RadioButton, .parent = "pnlOpcoes", .caption = "Iniciado por",
         .hint = "Considera o início do campo para executar a pesquisa"},
        {.name = "RadioButton3", .kind = ui::Kind::RadioButton, .parent = "pnlOpcoes", .caption = "Finalizado por",
         .hint = "Considera o final do campo para executar a pesquisa"},
    };
    return t;
}

}  // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(QObject* owner)
    : TF_PesquisaBase(owner, "TF_PesquisaGlobal", Palavra()),
      Pesquisar2(PopupMenu2->Add(QStringLiteral("Pesquisar2"), QStringLiteral("&Localizar"), QStringLiteral("Enter"))) {
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    B_Pesquisa = Tela.Construtor().Get<ui::SpeedButton>(QStringLiteral("B_Pesquisa"));
    Label1 = Tela.Construtor().Get<ui::Label>(QStringLiteral("Label1"));
    RadioButton1 = Tela.Construtor().Get<ui::RadioButton>(QStringLiteral("RadioButton1"));
    RadioButton2 = Tela.Construtor().Get<ui::RadioButton>(QStringLiteral("RadioButton2"));
    RadioButton3 = Tela.Construtor().Get<ui::RadioButton>(QStringLiteral("RadioButton3"));
    Word_Search->SetText(QStringLiteral("%"));
    RadioButton1->SetChecked(true);
    Panel1->SetPopupMenu(PopupMenu2);
    OnShow = [this](QObject* s) { FormShow(s); };
    B_Pesquisa->OnClick = [this](QObject* s) { B_PesquisaClick(s); };
    Pesquisar1->OnClick = [this](QObject* s) { Pesquisar1Click(s); };
    Pesquisar2->OnClick = [this](QObject* s) { Pesquisar2Click(s); };
    DBGrid1->OnTitleClick = [this](ui::GridColumn& c) { DBGrid1TitleClick(c); };
    Tela.Conclui();
    Created();
}

void TF_PesquisaGlobal::DefineWordSearch() {
    const QString palavra = U_ClausulaPesquisa::MaiusculasAZ(Word_Search->Text()).trimmed();
    QString valor = u'%' + palavra;
    if (RadioButton1->Checked()) valor += u'%';
    else if (RadioButton2->Checked()) valor = palavra + u'%';
    Query.ParamByName(QStringLiteral("WordSearch")).SetAsString(valor);
}

void TF_PesquisaGlobal::FormShow(QObject*) {
    Pesquisar1->SetEnabled(WordSearch);
    Word_Search->SetText(QString());
    Panel1->SetVisible(WordSearch);
    LigaBanco();
    if (WordSearch) {
        Word_Search->SetFocus();
        DefineWordSearch();
    }
    Query.Close();
    Query.Open();
}

void TF_PesquisaGlobal::B_PesquisaClick(QObject*) {
    DefineWordSearch();
    Query.Close();
    Query.Open();
}

void TF_PesquisaGlobal::Pesquisar1Click(QObject*) { B_Pesquisa->Click(); }

void TF_PesquisaGlobal::Pesquisar2Click(QObject*) {
    B_Pesquisa->Click();
    DBGrid1->SetFocus();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(ui::GridColumn& column) { OrdenaGridPorColuna(*DBGrid1, column); }

db::Value TF_PesquisaGlobal::Open() {
    db::Value resultado;
    const int escolha = ShowModal();
    if (escolha == ui::mrOk && Query.Active() && !Query.IsEmpty()) {
        resultado = ValorColuna(ResultField);
        Results.clear();
        for (int i = 0; i < Query.FieldCount(); ++i) Results.push_back(Query.Fields(i).Value());
    }
    Query.Close();
    return resultado;
}

db::Value TF_PesquisaGlobal::GetResults(int index) const {
    if (index < 1 || index > int(Results.size())) return {};
    return Results[std::size_t(index - 1)];
}

namespace {

struct Partes {
    QString cabeca, condicao, ordem;
};

// Splits at the first "where" and the first "order by" of the statement.
Partes Divide(const QString& texto) {
    const QString minusculo = texto.toLower();
    const qsizetype where = minusculo.indexOf(QLatin1String("where"));
    const qsizetype orderBy = minusculo.indexOf(QLatin1String("order by"));
    auto semQuebraFinal = [](QString s) {
        if (s.endsWith(u'\n')) s.chop(1);
        if (s.endsWith(u'\r')) s.chop(1);
        return s;
    };
    Partes p;
    if (where >= 0) {
        p.cabeca = texto.left(where);
        const qsizetype inicio = where + 6;
        p.condicao = orderBy > where ? texto.mid(inicio, orderBy - inicio) : semQuebraFinal(texto.mid(inicio));
    } else {
        p.cabeca = orderBy >= 0 ? texto.left(orderBy) : texto;
    }
    if (orderBy >= 0) p.ordem = semQuebraFinal(texto.mid(orderBy + 9));
    return p;
}

}  // namespace

void OrdenaGridPorColuna(ui::DBGrid& grid, ui::GridColumn& column) {
    ui::HourGlass ampulheta;
    auto* query = dynamic_cast<db::Query*>(grid.DataSet());
    if (!query) return;
    // The grid's columns go when the query closes.
    const QString campo = U_ClausulaPesquisa::Citado(column.FieldName());
    const QString anterior = query->SQL().Text();
    db::Params parametros;
    for (const db::Param& p : query->Params()) parametros.Add(p.Name(), p.Value(), p.Direction(), p.DataType());

    const Partes partes = Divide(anterior);
    QString novo = partes.cabeca;
    if (!partes.condicao.isEmpty()) novo += QStringLiteral(" where ") + partes.condicao.trimmed();
    const QString crescente = QStringLiteral(" ASC /* ORDER ASC */");
    const QString direcao = anterior.contains(QStringLiteral(" order by ") + campo + crescente)
                                ? QStringLiteral(" DESC /* ORDER DESC */")
                                : crescente;
    // A sort text that is the bare column name sorts ascending by it (the clicked
    // column must always decide the order).
    novo += QStringLiteral(" order by ") + campo + direcao;

    auto reabre = [&](const QString& texto) {
        query->Close();
        query->SQL().SetText(texto);
        query->Params().AssignValues(parametros);
        query->Open();
    };
    try {
        reabre(novo);
    } catch (const Abort&) {
        throw;
    } catch (const std::exception&) {
        ui::MessageDlg(QStringLiteral("Erro no filtro!"), ui::MsgDlgType::Error, ui::mbOK);
        reabre(anterior);
        SilentAbort();
    }
}

}  // namespace C_PesquisaGlobal
