#include "framework/C_FiltroGlobal.h"

#include "framework/U_ClausulaPesquisa.h"
#include "framework/U_CriterioSeguro.h"
#include "framework/U_DataModule_Library.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBuilder.h"

namespace C_FiltroGlobal {

namespace {

const QString kDesc = QStringLiteral(" desc");

QString SemDesc(const QString& item) {
    return item.endsWith(kDesc, Qt::CaseInsensitive) ? item.left(item.size() - kDesc.size()) : item;
}

}  // namespace

namespace {

// The dialog's messages and value prompts, by their string item.
enum Texto {
    SelecioneCampo, NenhumCampo, DataInvalida, ErroFiltro, ValorInicial, ValorFinal,
    IgualA, DiferenteDe, MenorQue, MaiorQue, MenorOuIgualA, MaiorOuIgualA, IniciadoPor, Contendo, FinalizadoPor,
};
const QStringList& Textos() {
    static const QStringList t = {
        QStringLiteral("Selecione um campo disponível!"),
        QStringLiteral("Nenhum campo foi selecionado !"),
        QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"),
        QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r"),
        QStringLiteral("Valor Inicial"),
        QStringLiteral("Valor Final"),
        QStringLiteral("Valor igual a"),
        QStringLiteral("Diferente de"),
        QStringLiteral("Menor que"),
        QStringLiteral("Maior que"),
        QStringLiteral("Menor ou igual a"),
        QStringLiteral("Maior ou igual a"),
        QStringLiteral("Iniciado por"),
        QStringLiteral("Contendo"),
        QStringLiteral("Finalizado por"),
    };
    return t;
}

// The screen: on the first page the columns, the criterion and the operator
// buttons (three to a row), on the second the sort lists with their buttons between.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "B_OK", .kind = ui::Kind::SpeedButton, .parent = "ToolBar1", .caption = "&OK"},
        {.name = "B_Cancela", .kind = ui::Kind::SpeedButton, .parent = "ToolBar1", .caption = "&Cancela"},
        {.name = "PageControl1", .kind = ui::Kind::PageControl, .stretch = true},
        {.name = "TabSheet1", .kind = ui::Kind::TabSheet, .parent = "PageControl1", .caption = "Critério de Seleção",
         .arrange = ui::Arrange::Row},
        {.name = "pnCampos", .kind = ui::Kind::Panel, .parent = "TabSheet1", .arrange = ui::Arrange::Column},
        {.name = "ListFieldWhere", .kind = ui::Kind::ListBox, .parent = "pnCampos", .caption = "Campos disponíveis",
         .width = 22, .stretch = true},
        {.name = "pnCriterio", .kind = ui::Kind::Panel, .parent = "TabSheet1", .arrange = ui::Arrange::Column,
         .stretch = true},
        {.name = "MemoWhere", .kind = ui::Kind::Memo, .parent = "pnCriterio", .caption = "Critério", .width = 44,
         .stretch = true, .lines = 6},
        {.name = "pnLimpar", .kind = ui::Kind::Panel, .parent = "pnCriterio", .arrange = ui::Arrange::Row},
        {.name = "SpeedButton1", .kind = ui::Kind::SpeedButton, .parent = "pnLimpar", .caption = "&Limpar"},
        {.name = "SpeedButton2", .kind = ui::Kind::SpeedButton, .parent = "pnLimpar", .caption = "&Restaurar"},
        {.name = "GroupBox1", .kind = ui::Kind::GroupBox, .parent = "pnCriterio", .caption = "Operadores",
         .fieldColumns = 3},
        {.name = "SpeedButton3", .kind = ui::Kind::SpeedButton, .parent = "GroupBox1", .caption = "=", .hint = "Igual"},
        {.name = "SpeedButton6", .kind = ui::Kind::SpeedButton, .parent = "GroupBox1", .caption = "<>",
         .hint = "Diferente"},
        {.name = "SpeedButton14", .kind = ui::Kind::SpeedButton, .parent = "GroupBox1", .caption = "<", .hint = "Menor"},
        {.name = "SpeedButton16", .kind = ui::Kind::SpeedButton, .parent = "GroupBox1", .caption = ">", .hint = "Maior"},
        {.name = "SpeedButton13", .kind = ui::Kind::SpeedButton, .parent = "GroupBox1", .caption = "<=",
         .hint = "Menor ou Igual"},
        {.name = "SpeedButton15", .kind = ui::Kind::SpeedButton, .parent = "GroupBox1", .caption = ">=",
         .hint = "Maior ou Igual"},
        {.name = "SpeedButton7", .kind = ui::Kind::SpeedButton, .parent = "GroupBox1", .caption = "Iniciado por",
         .hint = "Iniciado por"},
        {.name = "SpeedButton11", .kind = ui::Kind::SpeedButton, .parent = "GroupBox1", .caption = "Contendo",
         .hint = "Contendo"},
        {.name = "SpeedButton10", .kind = ui::Kind::SpeedButton, .parent = "GroupBox1", .caption = "Finalizado por",
         .hint = "Finalizado por"},
        {.name = "SpeedButton12", .kind = ui::Kind::SpeedButton, .parent = "GroupBox1", .caption = "Período",
         .hint = "Período"},
        {.name = "SpeedButton9", .kind = ui::Kind::SpeedButton, .parent = "GroupBox1", .caption = "E", .hint = "E"},
        {.name = "SpeedButton8", .kind = ui::Kind::SpeedButton, .parent = "GroupBox1", .caption = "OU", .hint = "OU"},
        {.name = "SpeedButton4", .kind = ui::Kind::SpeedButton, .parent = "GroupBox1", .caption = "(",
         .hint = "Abre Parênteses"},
        {.name = "SpeedButton5", .kind = ui::Kind::SpeedButton, .parent = "GroupBox1", .caption = ")",
         .hint = "Fecha Parênteses"},
        {.name = "TabSheet2", .kind = ui::Kind::TabSheet, .parent = "PageControl1", .caption = "Classificação",
         .arrange = ui::Arrange::Row},
        {.name = "pnDisponiveis", .kind = ui::Kind::Panel, .parent = "TabSheet2", .arrange = ui::Arrange::Column,
         .stretch = true},
        {.name = "ListFieldOrder", .kind = ui::Kind::ListBox, .parent = "pnDisponiveis", .caption = "Campos disponíveis",
         .width = 22, .stretch = true},
        {.name = "pnMover", .kind = ui::Kind::Panel, .parent = "TabSheet2", .arrange = ui::Arrange::Column},
        {.name = "B_adiciona", .kind = ui::Kind::Button, .parent = "pnMover", .caption = "&Adiciona >>"},
        {.name = "B_Remove", .kind = ui::Kind::Button, .parent = "pnMover", .caption = "<< &Remove"},
        {.name = "ckDesc", .kind = ui::Kind::CheckBox, .parent = "pnMover", .caption = "Decrescente"},
        {.name = "pnEscolhidos", .kind = ui::Kind::Panel, .parent = "TabSheet2", .arrange = ui::Arrange::Column,
         .stretch = true},
        {.name = "ListFieldOrderSelect", .kind = ui::Kind::ListBox, .parent = "pnEscolhidos",
         .caption = "Classificar por", .width = 22, .stretch = true},
    };
    return t;
}

}  // namespace

TF_FiltroGlobal::TF_FiltroGlobal(QObject* owner)
    : TF_Global_Form5(owner, "TF_FiltroGlobal"),
      siLang_F_FiltroGlobal(new ui::Translation(this, QStringLiteral("siLang_F_FiltroGlobal"),
                                                U_DataModule_Library::DespachanteIdioma())) {
    setObjectName(QStringLiteral("F_FiltroGlobal"));
    SetCaption(QStringLiteral("Filtro"));
    SetBorderStyle(ui::BorderStyle::Dialog);
    Query1.SetName(QStringLiteral("Query1"));
    ui::FormBuilder tela(*this, siLang_F_FiltroGlobal);
    tela.Strings(Textos());
    tela.Build(Componentes(), ui::Arrange::Column);
    B_OK = tela.Get<ui::SpeedButton>(QStringLiteral("B_OK"));
    B_Cancela = tela.Get<ui::SpeedButton>(QStringLiteral("B_Cancela"));
    PageControl1 = tela.Get<ui::PageControl>(QStringLiteral("PageControl1"));
    TabSheet1 = tela.Get<ui::TabSheet>(QStringLiteral("TabSheet1"));
    TabSheet2 = tela.Get<ui::TabSheet>(QStringLiteral("TabSheet2"));
    ListFieldWhere = tela.Get<TListBox>(QStringLiteral("ListFieldWhere"));
    MemoWhere = tela.Get<ui::Memo>(QStringLiteral("MemoWhere"));
    SpeedButton1 = tela.Get<ui::SpeedButton>(QStringLiteral("SpeedButton1"));
    SpeedButton2 = tela.Get<ui::SpeedButton>(QStringLiteral("SpeedButton2"));
    GroupBox1 = tela.Get<ui::GroupBox>(QStringLiteral("GroupBox1"));
    ListFieldOrder = tela.Get<TListBox>(QStringLiteral("ListFieldOrder"));
    ListFieldOrderSelect = tela.Get<TListBox>(QStringLiteral("ListFieldOrderSelect"));
    B_adiciona = tela.Get<ui::Button>(QStringLiteral("B_adiciona"));
    B_Remove = tela.Get<ui::Button>(QStringLiteral("B_Remove"));
    ckDesc = tela.Get<ui::CheckBox>(QStringLiteral("ckDesc"));
    ListFieldWhere->SetSorted(true);
    ListFieldOrder->SetSorted(true);

    struct Botao {
        ui::SpeedButton** alvo;
        const char* nome;
        std::function<void()> acao;
    };
    auto comparacao = [this](Texto titulo, const char* op) {
        return [this, titulo, op] { Acrescenta(Expressao(siLang_F_FiltroGlobal->Strings(titulo), QString::fromLatin1(op))); };
    };
    const Botao botoes[] = {
        {&SpeedButton3, "SpeedButton3", comparacao(IgualA, "=")},
        {&SpeedButton6, "SpeedButton6", comparacao(DiferenteDe, "<>")},
        {&SpeedButton14, "SpeedButton14", comparacao(MenorQue, "<")},
        {&SpeedButton16, "SpeedButton16", comparacao(MaiorQue, ">")},
        {&SpeedButton13, "SpeedButton13", comparacao(MenorOuIgualA, "<=")},
        {&SpeedButton15, "SpeedButton15", comparacao(MaiorOuIgualA, ">=")},
        {&SpeedButton7, "SpeedButton7", [this] { Acrescenta(ExpressaoLike(1)); }},
        {&SpeedButton11, "SpeedButton11", [this] { Acrescenta(ExpressaoLike(2)); }},
        {&SpeedButton10, "SpeedButton10", [this] { Acrescenta(ExpressaoLike(3)); }},
        {&SpeedButton12, "SpeedButton12", [this] { SpeedButton12Click(SpeedButton12); }},
        {&SpeedButton9, "SpeedButton9", [this] { Acrescenta(QStringLiteral(" AND ")); }},
        {&SpeedButton8, "SpeedButton8", [this] { Acrescenta(QStringLiteral(" OR ")); }},
        {&SpeedButton4, "SpeedButton4", [this] { Acrescenta(QStringLiteral(" ( ")); }},
        {&SpeedButton5, "SpeedButton5", [this] { Acrescenta(QStringLiteral(" ) ")); }},
    };
    for (const Botao& b : botoes) {
        const QString nome = QString::fromLatin1(b.nome);
        *b.alvo = tela.Get<ui::SpeedButton>(nome);
        tela.On(nome, [acao = b.acao](QObject*) { acao(); });
    }

    tela.On(QStringLiteral("B_OK"), [this](QObject* s) { B_OKClick(s); });
    tela.On(QStringLiteral("B_Cancela"), [this](QObject* s) { B_CancelaClick(s); });
    tela.On(QStringLiteral("SpeedButton1"), [this](QObject* s) { SpeedButton1Click(s); });
    tela.On(QStringLiteral("SpeedButton2"), [this](QObject* s) { SpeedButton2Click(s); });
    tela.On(QStringLiteral("B_adiciona"), [this](QObject* s) { B_adicionaClick(s); });
    tela.On(QStringLiteral("B_Remove"), [this](QObject* s) { B_RemoveClick(s); });
    tela.On(QStringLiteral("ListFieldOrder"), &ui::Control::OnDblClick, [this](QObject*) { B_adiciona->Click(); });
    tela.On(QStringLiteral("ListFieldOrderSelect"), &ui::Control::OnDblClick, [this](QObject*) { B_Remove->Click(); });
    Created();
}

void TF_FiltroGlobal::Acrescenta(const QString& texto) {
    if (!texto.isEmpty()) MemoWhere->SetText(MemoWhere->Text() + texto);
}

QString TF_FiltroGlobal::Filtro(db::Query& MainTable, bool Oculto) {
    MTable = &MainTable;
    ParametersValues.clear();
    for (const db::Param& p : MainTable.Params()) ParametersValues.push_back({p.Value(), p.Name(), p.DataType()});
    ParametersCount = int(ParametersValues.size());
    const QStringList campos = MainTable.FieldNames();
    ListFieldWhere->SetItems(campos);
    const QStringList escolhidos = ListFieldOrderSelect->Items();
    QStringList livres;
    for (const QString& c : campos)
        if (!escolhidos.contains(c) && !escolhidos.contains(c + kDesc)) livres << c;
    ListFieldOrder->SetItems(livres);
    StrWhere = MemoWhere->Text();
    if (Oculto) {
        B_OKClick(this);
        return ResultCommand;
    }
    return ShowModal() == ui::mrOk ? ResultCommand : MainTable.SQL().Text();
}

QStringList TF_FiltroGlobal::NomesParametros() const {
    QStringList nomes;
    for (const TParametroFiltro& p : ParametersValues) nomes << p.Nome;
    return nomes;
}

QString TF_FiltroGlobal::NovoParametro(const db::Value& valor, db::ValueKind tipo) {
    const QString nome = U_CriterioSeguro::NomeLivre(NomesParametros());
    ParametersValues.push_back({valor, nome, tipo});
    ParametersCount = int(ParametersValues.size());
    return nome;
}

QString TF_FiltroGlobal::FormataValor(const QString& valor) {
    const db::Field& campo = MTable->FieldByName(ListFieldWhere->Selected());
    const db::Value v = U_CriterioSeguro::ValorParaCampo(
        campo, valor, siLang_F_FiltroGlobal->Strings(DataInvalida));
    return u':' + NovoParametro(v, U_CriterioSeguro::TipoDoCampo(campo));
}

QString TF_FiltroGlobal::Expressao(const QString& titulo, const QString& operador) {
    const QString valor = ui::InputBox(titulo, QString(), QString());
    const QString campo = ListFieldWhere->Selected();
    if (campo.isEmpty()) {
        ui::MessageDlg(siLang_F_FiltroGlobal->Strings(SelecioneCampo), ui::MsgDlgType::Error, ui::mbOK);
        return {};
    }
    if (valor.isEmpty()) return {};
    return u' ' + U_ClausulaPesquisa::Citado(campo) + u' ' + operador.trimmed() + u' ' + FormataValor(valor);
}

QString TF_FiltroGlobal::ExpressaoLike(int opcao) {
    const QString campo = ListFieldWhere->Selected();
    if (campo.isEmpty()) throw std::runtime_error(siLang_F_FiltroGlobal->Strings(NenhumCampo).toStdString());
    const Texto titulos[] = {IniciadoPor, Contendo, FinalizadoPor};
    const QString valor =
        ui::InputBox(siLang_F_FiltroGlobal->Strings(titulos[qBound(1, opcao, 3) - 1]), QString(), QString());
    if (valor.isEmpty()) return {};
    QString padrao = valor.trimmed();
    if (opcao == 1) padrao += u'%';
    else if (opcao == 2) padrao = u'%' + padrao + u'%';
    else padrao = u'%' + padrao;
    return u' ' + U_ClausulaPesquisa::Citado(campo) + QStringLiteral(" like :") +
           NovoParametro(padrao, db::ValueKind::Text);
}

void TF_FiltroGlobal::SpeedButton12Click(QObject*) {
    if (ListFieldWhere->Selected().isEmpty()) {
        ui::MessageDlg(siLang_F_FiltroGlobal->Strings(SelecioneCampo), ui::MsgDlgType::Error, ui::mbOK);
        return;
    }
    const QString inicio = FormataValor(ui::InputBox(siLang_F_FiltroGlobal->Strings(ValorInicial), QString(), QString()));
    const QString fim = FormataValor(ui::InputBox(siLang_F_FiltroGlobal->Strings(ValorFinal), QString(), QString()));
    Acrescenta(u' ' + U_ClausulaPesquisa::Citado(ListFieldWhere->Selected()) + QStringLiteral(" BETWEEN ") + inicio +
               QStringLiteral(" AND ") + fim);
}

void TF_FiltroGlobal::B_adicionaClick(QObject*) {
    const QString campo = ListFieldOrder->Selected();
    if (campo.isEmpty()) return;
    ListFieldOrderSelect->Add(ckDesc->Checked() ? campo + kDesc : campo);
    ListFieldOrder->Remove(campo);
}

void TF_FiltroGlobal::B_RemoveClick(QObject*) {
    const QString item = ListFieldOrderSelect->Selected();
    if (item.isEmpty()) return;
    ListFieldOrder->Add(SemDesc(item));
    ListFieldOrderSelect->Remove(item);
}

// Each sort entry must name a column of the list's query; the column goes into
// the statement in double quotes, followed by " desc" for a descending one.
QString TF_FiltroGlobal::FormataOrdem(const QString& texto) {
    const QStringList itens = ui::CommaTextItems(texto);
    QStringList ordem;
    const QStringList campos = MTable ? MTable->FieldNames() : QStringList();
    for (const QString& item : itens) {
        const QString campo = SemDesc(item);
        if (!campos.contains(campo, Qt::CaseInsensitive))
            throw U_CriterioSeguro::CriterioRecusado(QStringLiteral("%1 não é um dos campos disponíveis").arg(campo));
        ordem << U_ClausulaPesquisa::Citado(campo) + (campo.size() < item.size() ? kDesc : QString());
    }
    return ordem.join(QStringLiteral(", "));
}

QString TF_FiltroGlobal::CriterioSeguro() {
    const QString criterio = MemoWhere->Text().trimmed();
    if (criterio.isEmpty()) return {};
    U_CriterioSeguro::CriterioAceito aceito = U_CriterioSeguro::Valida(
        criterio, MTable->FieldNames(), NomesParametros(), [this] {
            // Reserve the name at once so the next literal gets another one.
            const QString nome = U_CriterioSeguro::NomeLivre(NomesParametros());
            ParametersValues.push_back({db::Value(), nome, db::ValueKind::Null});
            return nome;
        });
    for (const U_CriterioSeguro::Parametro& p : aceito.literais)
        for (TParametroFiltro& entrada : ParametersValues)
            if (entrada.Nome == p.nome) entrada = {p.valor, p.nome, p.tipo};
    ParametersCount = int(ParametersValues.size());
    return aceito.texto;
}

void TF_FiltroGlobal::B_OKClick(QObject*) {
    try {
        const QString criterio = CriterioSeguro();
        const QString extra = CONDICAO_EXTRA.trimmed();
        QString condicao;
        if (!extra.isEmpty() && !criterio.isEmpty()) condicao = u'(' + criterio + QStringLiteral(") AND (") + CONDICAO_EXTRA + u')';
        else if (!criterio.isEmpty()) condicao = u'(' + criterio + u')';
        else if (!extra.isEmpty()) condicao = u'(' + CONDICAO_EXTRA + u')';
        const QString cabeca = QStringLiteral("SELECT * FROM ( ") + SQL_MAINTABLE + QStringLiteral(") X");
        const QString ordemTexto = ListFieldOrderSelect->CommaText().trimmed();
        const QString ordem = ordemTexto.isEmpty() ? QString()
                                                   : U_ClausulaPesquisa::MarcaOrderBy + QStringLiteral(" order by ") +
                                                         FormataOrdem(ordemTexto);
        const QString onde = condicao.isEmpty() ? QString() : QStringLiteral(" where ") + condicao.trimmed();
        ResultCommand = cabeca + onde + ordem;
        const QString teste = cabeca + (condicao.isEmpty() ? QStringLiteral(" where 1 = 0") : onde + QStringLiteral(" and 1 = 0")) + ordem;

        const QStringList usados = U_CriterioSeguro::ParametrosUsados(ResultCommand);
        std::erase_if(ParametersValues, [&](const TParametroFiltro& p) { return !usados.contains(p.Nome, Qt::CaseInsensitive); });
        ParametersCount = int(ParametersValues.size());
        Query1.Close();
        Query1.SetDatabase(&MTable->GetDatabase());
        Query1.SQL().SetText(teste);
        for (const TParametroFiltro& p : ParametersValues)
            if (db::Param* alvo = Query1.Params().FindParam(p.Nome)) {
                alvo->SetDataType(p.Tipo);
                alvo->SetValue(p.Valor);
            }
        Query1.Open();
        Query1.Close();
    } catch (const Abort&) {
        throw;
    } catch (const std::exception& e) {
        Query1.Close();
        ui::MessageDlg(siLang_F_FiltroGlobal->Strings(ErroFiltro) +
                           QString::fromUtf8(e.what()),
                       ui::MsgDlgType::Error, ui::mbOK);
        SilentAbort();
    }
    SetModalResult(ui::mrOk);
}

void TF_FiltroGlobal::B_CancelaClick(QObject*) { SetModalResult(ui::mrCancel); }

void TF_FiltroGlobal::SpeedButton1Click(QObject*) { MemoWhere->SetText(QString()); }

void TF_FiltroGlobal::SpeedButton2Click(QObject*) { MemoWhere->SetText(StrWhere); }

}  // namespace C_FiltroGlobal
