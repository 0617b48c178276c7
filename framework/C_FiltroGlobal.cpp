#include "framework/C_FiltroGlobal.h"

#include <QMouseEvent>

#include "framework/U_ClausulaPesquisa.h"
#include "framework/U_CriterioSeguro.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace C_FiltroGlobal {

namespace {

const QString kDesc = QStringLiteral(" desc");

QString SemDesc(const QString& item) {
    return item.endsWith(kDesc, Qt::CaseInsensitive) ? item.left(item.size() - kDesc.size()) : item;
}

}  // namespace

TListBox::TListBox(QWidget* parent, const QString& name, bool sorted)
    : QListWidget(parent), Control(this, "TListBox"), sorted_(sorted) {
    SetName(name);
}

QStringList TListBox::Items() const {
    QStringList items;
    for (int i = 0; i < count(); ++i) items << item(i)->text();
    return items;
}

void TListBox::SetItems(const QStringList& items) {
    clear();
    QStringList lista = items;
    if (sorted_) lista.sort(Qt::CaseInsensitive);
    addItems(lista);
}

void TListBox::Add(const QString& texto) {
    addItem(texto);
    if (sorted_) sortItems();
}

void TListBox::Remove(const QString& texto) {
    for (int i = count() - 1; i >= 0; --i)
        if (item(i)->text() == texto) delete takeItem(i);
}

QString TListBox::Selected() const { return currentRow() >= 0 ? currentItem()->text() : QString(); }

void TListBox::Select(const QString& texto) {
    for (int i = 0; i < count(); ++i)
        if (item(i)->text() == texto) setCurrentRow(i);
}

QString TListBox::CommaText() const {
    QStringList partes;
    for (const QString& s : Items())
        partes << (s.contains(u' ') || s.contains(u',') ? u'"' + QString(s).replace(u'"', QLatin1String("\"\"")) + u'"' : s);
    return partes.join(u',');
}

void TListBox::SetCommaText(const QString& texto) { SetItems(ItensDeCommaText(texto)); }

QStringList ItensDeCommaText(const QString& texto) {
    QStringList itens;
    QString atual;
    bool aspas = false;
    for (int i = 0; i <= texto.size(); ++i) {
        const QChar c = i < texto.size() ? texto[i] : QChar(u',');
        if (c == u'"') {
            if (aspas && i + 1 < texto.size() && texto[i + 1] == u'"') {
                atual += c;
                ++i;
            } else {
                aspas = !aspas;
            }
        } else if (c == u',' && !aspas) {
            if (!atual.trimmed().isEmpty()) itens << atual.trimmed();
            atual.clear();
        } else {
            atual += c;
        }
    }
    return itens;
}

void TListBox::mouseDoubleClickEvent(QMouseEvent* e) {
    QListWidget::mouseDoubleClickEvent(e);
    UserAction([this] { ui::Fire(OnDblClick, this); });
}

TF_FiltroGlobal::TF_FiltroGlobal(QObject* owner)
    : TF_Global_Form5(owner, "TF_FiltroGlobal"),
      B_OK(new ui::SpeedButton(ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"))),
      B_Cancela(new ui::SpeedButton(ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"))),
      PageControl1(new ui::PageControl(this, QStringLiteral("PageControl1"))),
      TabSheet1(new ui::TabSheet(PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("Critério de Seleção"))),
      TabSheet2(new ui::TabSheet(PageControl1, QStringLiteral("TabSheet2"), QStringLiteral("Classificação"))),
      ListFieldWhere(new TListBox(TabSheet1, QStringLiteral("ListFieldWhere"), true)),
      MemoWhere(new ui::Memo(TabSheet1, QStringLiteral("MemoWhere"))),
      SpeedButton1(new ui::SpeedButton(TabSheet1, QStringLiteral("SpeedButton1"), QStringLiteral("&Limpar"))),
      SpeedButton2(new ui::SpeedButton(TabSheet1, QStringLiteral("SpeedButton2"), QStringLiteral("&Restaurar"))),
      GroupBox1(new ui::GroupBox(TabSheet1, QStringLiteral("GroupBox1"), QStringLiteral("Operadores"))),
      ListFieldOrder(new TListBox(TabSheet2, QStringLiteral("ListFieldOrder"), true)),
      ListFieldOrderSelect(new TListBox(TabSheet2, QStringLiteral("ListFieldOrderSelect"), false)),
      B_adiciona(new ui::Button(TabSheet2, QStringLiteral("B_adiciona"), QStringLiteral("&Adiciona >>"))),
      B_Remove(new ui::Button(TabSheet2, QStringLiteral("B_Remove"), QStringLiteral("<< &Remove"))),
      ckDesc(new ui::CheckBox(TabSheet2, QStringLiteral("ckDesc"), QStringLiteral("Decrescente"))) {
    setObjectName(QStringLiteral("F_FiltroGlobal"));
    SetCaption(QStringLiteral("Filtro"));
    Query1.SetName(QStringLiteral("Query1"));
    PageControl1->SetAlign(ui::Align::Client);
    ListFieldWhere->setGeometry(8, 24, 170, 300);
    MemoWhere->SetBounds(186, 24, 330, 120);
    SpeedButton1->SetBounds(186, 148, 80, 22);
    SpeedButton2->SetBounds(270, 148, 80, 22);
    GroupBox1->SetBounds(186, 174, 330, 180);
    ListFieldOrder->setGeometry(8, 24, 200, 300);
    ListFieldOrderSelect->setGeometry(316, 24, 200, 300);
    B_adiciona->SetBounds(214, 80, 96, 24);
    B_Remove->SetBounds(214, 110, 96, 24);
    ckDesc->SetBounds(214, 140, 96, 20);

    struct Botao {
        ui::SpeedButton** alvo;
        const char *nome, *caption, *hint;
        std::function<void()> acao;
    };
    auto comparacao = [this](const char* titulo, const char* op) {
        return [this, titulo, op] { Acrescenta(Expressao(QString::fromUtf8(titulo), QString::fromUtf8(op))); };
    };
    const std::vector<Botao> botoes{
        {&SpeedButton3, "SpeedButton3", "=", "Igual", comparacao("Valor igual a", "=")},
        {&SpeedButton6, "SpeedButton6", "<>", "Diferente", comparacao("Diferente de", "<>")},
        {&SpeedButton14, "SpeedButton14", "<", "Menor", comparacao("Menor que", "<")},
        {&SpeedButton16, "SpeedButton16", ">", "Maior", comparacao("Maior que", ">")},
        {&SpeedButton13, "SpeedButton13", "<=", "Menor ou Igual", comparacao("Menor ou igual a", "<=")},
        {&SpeedButton15, "SpeedButton15", ">=", "Maior ou Igual", comparacao("Maior ou igual a", ">=")},
        {&SpeedButton7, "SpeedButton7", "Iniciado por", "Iniciado por", [this] { Acrescenta(ExpressaoLike(1)); }},
        {&SpeedButton11, "SpeedButton11", "Contendo", "Contendo", [this] { Acrescenta(ExpressaoLike(2)); }},
        {&SpeedButton10, "SpeedButton10", "Finalizado por", "Finalizado por", [this] { Acrescenta(ExpressaoLike(3)); }},
        {&SpeedButton12, "SpeedButton12", "Período", "Período", [this] { SpeedButton12Click(SpeedButton12); }},
        {&SpeedButton9, "SpeedButton9", "E", "E", [this] { Acrescenta(QStringLiteral(" AND ")); }},
        {&SpeedButton8, "SpeedButton8", "OU", "OU", [this] { Acrescenta(QStringLiteral(" OR ")); }},
        {&SpeedButton4, "SpeedButton4", "(", "Abre Parênteses", [this] { Acrescenta(QStringLiteral(" ( ")); }},
        {&SpeedButton5, "SpeedButton5", ")", "Fecha Parênteses", [this] { Acrescenta(QStringLiteral(" ) ")); }},
    };
    int posicao = 0;
    for (const Botao& b : botoes) {
        *b.alvo = Operador(QString::fromUtf8(b.nome), QString::fromUtf8(b.caption), QString::fromUtf8(b.hint), b.acao);
        (*b.alvo)->SetBounds(8 + (posicao % 3) * 106, 20 + (posicao / 3) * 30, 102, 24);
        ++posicao;
    }
    resize(540, 460);

    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](QObject* s) { SpeedButton2Click(s); };
    B_adiciona->OnClick = [this](QObject* s) { B_adicionaClick(s); };
    B_Remove->OnClick = [this](QObject* s) { B_RemoveClick(s); };
    ListFieldOrder->OnDblClick = [this](QObject*) { B_adiciona->Click(); };
    ListFieldOrderSelect->OnDblClick = [this](QObject*) { B_Remove->Click(); };
    Created();
}

ui::SpeedButton* TF_FiltroGlobal::Operador(const QString& nome, const QString& caption, const QString& hint,
                                           std::function<void()> acao) {
    auto* botao = new ui::SpeedButton(GroupBox1, nome, caption);
    botao->SetHint(hint);
    botao->OnClick = [acao](QObject*) { acao(); };
    return botao;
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
        campo, valor, QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"));
    return u':' + NovoParametro(v, U_CriterioSeguro::TipoDoCampo(campo));
}

QString TF_FiltroGlobal::Expressao(const QString& titulo, const QString& operador) {
    const QString valor = ui::InputBox(titulo, QString(), QString());
    const QString campo = ListFieldWhere->Selected();
    if (campo.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Selecione um campo disponível!"), ui::MsgDlgType::Error, ui::mbOK);
        return {};
    }
    if (valor.isEmpty()) return {};
    return u' ' + U_ClausulaPesquisa::Citado(campo) + u' ' + operador.trimmed() + u' ' + FormataValor(valor);
}

QString TF_FiltroGlobal::ExpressaoLike(int opcao) {
    const QString campo = ListFieldWhere->Selected();
    if (campo.isEmpty()) throw std::runtime_error("Nenhum campo foi selecionado !");
    static const char* const titulos[] = {"Iniciado por", "Contendo", "Finalizado por"};
    const QString valor = ui::InputBox(QString::fromUtf8(titulos[qBound(1, opcao, 3) - 1]), QString(), QString());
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
        ui::MessageDlg(QStringLiteral("Selecione um campo disponível!"), ui::MsgDlgType::Error, ui::mbOK);
        return;
    }
    const QString inicio = FormataValor(ui::InputBox(QStringLiteral("Valor Inicial"), QString(), QString()));
    const QString fim = FormataValor(ui::InputBox(QStringLiteral("Valor Final"), QString(), QString()));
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
    const QStringList itens = ItensDeCommaText(texto);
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
        ui::MessageDlg(QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r") +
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
