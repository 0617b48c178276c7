#include "framework/C_PesquisaMultipla.h"

#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace C_PesquisaMultipla {

namespace {

const QString kSel = QStringLiteral("SEL");

void Remove(ui::ComboBox& lista, const QString& nome) {
    for (int i = lista.count() - 1; i >= 0; --i)
        if (lista.itemText(i).toUpper() == nome.toUpper()) lista.removeItem(i);
}

// The active and inactive filter after the case options; the selection buttons
// under the grid.
const ui::FormTable& Extras() {
    static const ui::FormTable t = {
        Telas::Botao("B_Localiza", "&Localizar", "Localiza um registro"),
        {.name = "pnlAtivo", .kind = ui::Kind::Panel, .parent = "pnlOpcoes", .arrange = ui::Arrange::Row},
        {.name = "chkAtivos", .kind = ui::Kind::CheckBox, .parent = "pnlAtivo", .caption = "Ativos"},
        {.name = "chkInativos", .kind = ui::Kind::CheckBox, .parent = "pnlAtivo", .caption = "Inativos"},
    };
    return t;
}
const ui::FormTable& Abaixo() {
    static const ui::FormTable t = {
        {.name = "pnlMultiplasSelecao", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "b_SelecionarTodos", .kind = ui::Kind::SpeedButton, .parent = "pnlMultiplasSelecao",
         .caption = "Selecionar Todos", .hint = "Selecionar Todos"},
        {.name = "b_DesmarcarTodos", .kind = ui::Kind::SpeedButton, .parent = "pnlMultiplasSelecao",
         .caption = "Desmarcar Todos", .hint = "Desmarcar Todos"},
        {.name = "b_InverterSelecao", .kind = ui::Kind::SpeedButton, .parent = "pnlMultiplasSelecao",
         .caption = "Inverter Seleção", .hint = "Inverter Seleção"},
    };
    return t;
}

}  // namespace

TF_PesquisaMultipla::TF_PesquisaMultipla(QObject* owner, const char* className)
    : TF_PesquisaPalavra(owner, className, {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"},
                         Extras(), Abaixo()),
      Localizar1(PopupMenu2->Add(QStringLiteral("Localizar1"), QStringLiteral("Localizar"), QStringLiteral("Enter"))) {
    Query.PageSize = 0;  // ticks live in the rows read; they must all be there
    for (auto [membro, nome] : {std::pair{&B_Localiza, "B_Localiza"}, {&b_SelecionarTodos, "b_SelecionarTodos"},
                                {&b_DesmarcarTodos, "b_DesmarcarTodos"}, {&b_InverterSelecao, "b_InverterSelecao"}})
        *membro = Tela.Construtor().Get<ui::SpeedButton>(QString::fromLatin1(nome));
    pnlAtivo = Tela.Construtor().Get<ui::Panel>(QStringLiteral("pnlAtivo"));
    chkAtivos = Tela.Construtor().Get<ui::CheckBox>(QStringLiteral("chkAtivos"));
    chkInativos = Tela.Construtor().Get<ui::CheckBox>(QStringLiteral("chkInativos"));
    pnlMultiplasSelecao = Tela.Construtor().Get<ui::Panel>(QStringLiteral("pnlMultiplasSelecao"));
    B_Localiza->SetEnabled(false);
    Pesquisar1->SetCaption(QStringLiteral("&Localizar"));
    SetPopupMenu(PopupMenu1);
    Word_Search->SetPopupMenu(PopupMenu2);

    OnShow = [this](QObject* s) { FormShow(s); };
    B_Localiza->OnClick = [this](QObject* s) { B_LocalizaClick(s); };
    Pesquisar1->OnClick = [this](QObject*) { B_Localiza->Click(); };
    Localizar1->OnClick = [this](QObject*) {
        B_Localiza->Click();
        if (isVisible() && DBGrid1->CanFocus()) DBGrid1->SetFocus();
    };
    Word_Search->OnChange = [this](QObject* s) { Word_SearchChange(s); };
    chkAtivos->OnClick = [this](QObject* s) { SituacaoClick(s); };
    chkInativos->OnClick = [this](QObject* s) { SituacaoClick(s); };
    b_SelecionarTodos->OnClick = [this](QObject* s) { b_SelecionarTodosClick(s); };
    b_DesmarcarTodos->OnClick = [this](QObject* s) { b_DesmarcarTodosClick(s); };
    b_InverterSelecao->OnClick = [this](QObject* s) { b_InverterSelecaoClick(s); };
    // Closing other than by OK forgets the caller's parameters.
    OnClose = [this](QObject*, ui::CloseAction&) {
        if (ModalResult() != ui::mrOk) LimpaParametros();
    };
    LigaGrade();
    LimpaParametros();
}

void TF_PesquisaMultipla::LigaGrade() {
    TF_PesquisaPalavra::LigaGrade();
    DBGrid1->SetReadOnly(false);  // the tick column is edited; the others are read-only
    DBGrid1->OnDblClick = [this](QObject* s) { DBGrid1DblClick(s); };
    DBGrid1->OnGetCellColor = [this](QObject*, const ui::GridCell& c, QColor& b, QColor& f) { CustomDrawCell(c, b, f); };
}

void TF_PesquisaMultipla::LimpaParametros() { parametrosPesquisa = TParametrosPesquisa{}; }

void TF_PesquisaMultipla::MontaTexto() {
    TF_PesquisaPalavra::MontaSQL(QStringLiteral("SELECT T.*  FROM ("), parametrosPesquisa.Sql, QStringLiteral(") T "));
}

// Grid column i shows field i with multiple selection (the tick shows SEL), field
// i - 1 without. Fields past the nine data columns are not shown.
void TF_PesquisaMultipla::LigaColunas() {
    const bool multipla = parametrosPesquisa.utilizaMultiplasSelecao;
    const QString ativo = parametrosPesquisa.nomeCampoAtivo.toUpper();
    QStringList campos;
    QString campoAtivo;
    for (const QString& nome : Linhas().FieldNames()) {
        if (!ativo.isEmpty() && nome.toUpper() == ativo) campoAtivo = nome;
        else campos << nome;
    }
    NovaGrade();
    grdColunSelecionado = nullptr;
    ColunasGrade.clear();
    grdAtivo = nullptr;
    int campo = 0;
    if (multipla && !campos.isEmpty()) {
        grdColunSelecionado = &DBGrid1->AddColumn(campos[campo++], QStringLiteral(" "));
        grdColunSelecionado->SetWidthChars(3);
        grdColunSelecionado->SetCheckBox(true);
    }
    for (int i = 0; i < ColunasDados && campo < campos.size(); ++i, ++campo) {
        ui::GridColumn& coluna = DBGrid1->AddColumn(campos[campo]);
        coluna.SetReadOnly(true);
        ColunasGrade.push_back(&coluna);
    }
    if (!campoAtivo.isEmpty()) {
        grdAtivo = &DBGrid1->AddColumn(campoAtivo);
        grdAtivo->SetVisible(false);
    }
    DBGrid1->ColumnsChanged();
    // A few columns share the grid's width; more keep the width their contents take.
    DBGrid1->horizontalHeader()->setSectionResizeMode(ComboBox1->count() > 3 ? QHeaderView::ResizeToContents
                                                                             : QHeaderView::Stretch);
}

std::unique_ptr<QStringList> TF_PesquisaMultipla::Open() {
    std::unique_ptr<QStringList> lista;
    try {
        TParametrosPesquisa& p = parametrosPesquisa;
        pnlMultiplasSelecao->SetVisible(p.utilizaMultiplasSelecao);
        if (p.nomeCampoAtivo.isEmpty() && p.Sql.toUpper().contains(QLatin1String("ATIVO"))) p.nomeCampoAtivo = QStringLiteral("ATIVO");
        pnlAtivo->SetVisible(!p.nomeCampoAtivo.isEmpty());
        AbreConsulta();
        B_Localiza->SetVisible(true);
        Panel1->SetVisible(true);
        Pesquisar1->SetEnabled(true);
        ComboBox1->SetItems(Linhas().FieldNames());
        if (!p.nomeCampoAtivo.isEmpty()) Remove(*ComboBox1, p.nomeCampoAtivo);
        LigaColunas();
        Remove(*ComboBox1, kSel);
        SelecionaPadroes(p.DefaultField, p.DefaultOperator);
        SetTag(1);
        if (ShowModal() == ui::mrOk) {
            lista = Resultado();
            LimpaParametros();
        }
        FechaLinhas();
    } catch (const std::exception&) {
        // A failure inside Open reaches no one: the caller just gets no keys.
        LimpaParametros();
        FechaLinhas();
    }
    return lista;
}

void TF_PesquisaMultipla::FocaAoMostrar() {
    Word_Search->SetFocus();
    Word_Search->SelectAll();
}

void TF_PesquisaMultipla::FormShow(QObject*) {
    vAtualizandoCheck = false;
    FocaAoMostrar();
    // Setting the boxes runs no search: the one search runs below.
    const auto ativos = chkAtivos->OnClick, inativos = chkInativos->OnClick;
    chkAtivos->OnClick = chkInativos->OnClick = nullptr;
    chkInativos->SetChecked(false);
    chkAtivos->SetChecked(true);
    chkAtivos->OnClick = ativos;
    chkInativos->OnClick = inativos;
    B_LocalizaClick(this);
}

void TF_PesquisaMultipla::B_LocalizaClick(QObject*) {
    if (AtivoVisivel() && !chkAtivos->Checked() && !chkInativos->Checked()) {
        ui::MessageDlg(QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"), ui::MsgDlgType::Information,
                       ui::mbOK);
        return;
    }
    // Every search starts again from the caller's statement. The flag column's
    // name is the caller's, from code.
    MontaTexto();
    QString situacao;
    if (AtivoVisivel() && chkAtivos->Checked() != chkInativos->Checked())
        situacao = QStringLiteral(" AND %1 = %2 ").arg(parametrosPesquisa.nomeCampoAtivo, chkAtivos->Checked() ? "1" : "0");
    LocalizaPalavra(situacao);
    AbreLinhas();
    db::DataSet& linhas = Linhas();
    if (vAtualizandoCheck || linhas.IsEmpty()) return;
    if (linhas.RecordCount() == 1) B_OK->Click();
    else linhas.First();
}

void TF_PesquisaMultipla::Word_SearchChange(QObject*) { B_Localiza->SetEnabled(!Word_Search->Text().isEmpty()); }

void TF_PesquisaMultipla::DBGrid1DblClick(QObject*) {
    db::DataSet& linhas = Linhas();
    if (!linhas.Active() || linhas.IsEmpty()) return;
    if (parametrosPesquisa.utilizaMultiplasSelecao) {
        linhas.Edit();
        linhas.FieldByName(kSel).SetAsInteger(1);
        linhas.Post();
    }
    B_OK->Click();
}

void TF_PesquisaMultipla::MarcaLinhas(Marca marca) {
    db::DataSet& linhas = Linhas();
    if (!linhas.Active()) linhas.Open();
    if (linhas.IsEmpty()) return;
    const db::Bookmark atual = linhas.GetBookmark();
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        db::Field& sel = linhas.FieldByName(kSel);
        const int valor = marca == Marca::Todos ? 1 : marca == Marca::Nenhum ? 0 : (sel.AsInteger() == 1 ? 0 : 1);
        linhas.Edit();
        sel.SetAsInteger(valor);
        linhas.Post();
    }
    linhas.GotoBookmark(atual);
}

void TF_PesquisaMultipla::b_SelecionarTodosClick(QObject*) { MarcaLinhas(Marca::Todos); }

void TF_PesquisaMultipla::b_DesmarcarTodosClick(QObject*) { MarcaLinhas(Marca::Nenhum); }

void TF_PesquisaMultipla::b_InverterSelecaoClick(QObject*) { MarcaLinhas(Marca::Inverte); }

void TF_PesquisaMultipla::CustomDrawCell(const ui::GridCell& cell, QColor& background, QColor& font) {
    if (cell.selected) {
        background = QColor(10, 36, 106);
        font = Qt::white;
        return;
    }
    font = Qt::black;
    if (AtivoVisivel() && cell.Value(parametrosPesquisa.nomeCampoAtivo).AsString() != u"1") font = Qt::red;
}

}  // namespace C_PesquisaMultipla
