#include "framework/Telas.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <algorithm>

#include "framework/U_DataModule_Library.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Translation.h"

namespace Telas {

namespace {

struct Termo {
    const char16_t* pt;
    const char16_t* es;
    const char16_t* en;
};

// The framework's words. Operators and column names the user picks stay as the
// statement needs them; their captions are translated here, their values are not.
constexpr Termo kDicionario[] = {
    {u"&OK", u"&Aceptar", u"&OK"},
    {u"OK", u"Aceptar", u"OK"},
    {u"Ok", u"Aceptar", u"Ok"},
    {u"&Cancela", u"&Cancelar", u"&Cancel"},
    {u"Cancela", u"Cancelar", u"Cancel"},
    {u"Cancel", u"Cancelar", u"Cancel"},
    {u"&Sair", u"&Salir", u"E&xit"},
    {u"&Novo", u"&Nuevo", u"&New"},
    {u"&Grava", u"&Graba", u"&Save"},
    {u"&Altera", u"&Edita", u"&Edit"},
    {u"&Exclui", u"&Borra", u"&Delete"},
    {u"&Adiciona", u"&Agrega", u"&Add"},
    {u"&Modifica", u"&Modifica", u"&Modify"},
    {u"&Localiza", u"En&contra", u"&Find"},
    {u"&Localizar", u"&Localizar", u"&Find"},
    {u"Localizar", u"Localizar", u"Find"},
    {u"Limpar Filtro", u"Limpiar Filtro", u"Clear Filter"},
    {u"&Pesquisa", u"&Búsqueda", u"&Search"},
    {u"&Pesquisar", u"&Buscar", u"&Search"},
    {u"&Filtro", u"&Filtro", u"&Filter"},
    {u"&Imprime", u"&Imprime", u"&Print"},
    {u"&Tabela", u"&Tabla", u"&Table"},
    {u"Permissões", u"Permisos", u"Permissions"},
    {u"Fechar", u"Cerrar", u"Close"},
    {u"Fechar a tela", u"Cerrar la pantalla", u"Close the screen"},
    {u"Fechar a janela", u"Cerrar la ventana", u"Close the window"},
    {u"Grava e insere um novo registro", u"Graba e inserta un nuevo registro", u"Save and insert a new record"},
    {u"Gravar e inserir um registro", u"Grabar e insertar un registro", u"Save and insert a record"},
    {u"Grava e fecha a tela", u"Graba y cierra la pantalla", u"Save and close the screen"},
    {u"Gravar e fechar a tela", u"Grabar y cerrar la pantalla", u"Save and close the screen"},
    {u"Cria um novo registro", u"Crea un nuevo registro", u"Create a new record"},
    {u"Altera o registro corrente", u"Edita el registro actual", u"Edit the current record"},
    {u"Exclui o registro corrente", u"Borra el registro actual", u"Delete the current record"},
    {u"Localiza um registro", u"Encuentra un registro", u"Find a record"},
    {u"Filtra os dados", u"Filtra los datos", u"Filter the data"},
    {u"Imprime relatório de conferência", u"Imprime informe de conferencia", u"Print the check report"},
    {u"Imprimir o relatório", u"Imprimir el informe", u"Print the report"},
    {u"Exibir o relatório em vídeo", u"Mostrar el informe en pantalla", u"Show the report on screen"},
    {u"Pesquisa ", u"Búsqueda ", u"Search "},
    {u"Modo de Pesquisa:", u"Modo de búsqueda:", u"Search mode:"},
    {u"Conteúdo", u"Contenido", u"Contents"},
    {u"Iniciado por", u"Iniciado por", u"Starts with"},
    {u"Finalizado por", u"Finalizado por", u"Ends with"},
    {u"Considera o conteúdo do campo para executar a pesquisa", u"Considera el contenido del campo en la búsqueda",
     u"Searches the whole contents of the field"},
    {u"Considera o início do campo para executar a pesquisa", u"Considera el inicio del campo en la búsqueda",
     u"Searches the start of the field"},
    {u"Considera o final do campo para executar a pesquisa", u"Considera el final del campo en la búsqueda",
     u"Searches the end of the field"},
    {u"Contendo", u"Conteniendo", u"Containing"},
    {u"Iniciado", u"Iniciado", u"Starting"},
    {u"Finalizado", u"Finalizado", u"Ending"},
    {u"&Maiúsculas", u"&Mayúsculas", u"&Upper case"},
    {u"Mi&núsculas", u"Mi&núsculas", u"&Lower case"},
    {u"&Idêntico", u"&Idéntico", u"&Exact"},
    {u"Ativos", u"Activos", u"Active"},
    {u"Inativos", u"Inactivos", u"Inactive"},
    {u"Selecionar Todos", u"Seleccionar todos", u"Select all"},
    {u"Desmarcar Todos", u"Desmarcar todos", u"Unselect all"},
    {u"Inverter Seleção", u"Invertir selección", u"Invert selection"},
    {u"Login", u"Login", u"Login"},
    {u"Digite o nome do usuário e a senha", u"Digite el nombre del usuario y la contraseña",
     u"Type the user name and the password"},
    {u"Usuário", u"Usuario", u"User"},
    {u"Senha", u"Contraseña", u"Password"},
    {u"Mensagem", u"Mensaje", u"Message"},
    {u"Copiar informações técnicas", u"Copiar informaciones técnicas", u"Copy technical details"},
    {u"Inconsistências Contábeis", u"Inconsistencias contables", u"Accounting inconsistencies"},
    {u"Empresa", u"Empresa", u"Company"},
    {u"Data", u"Fecha", u"Date"},
    {u"Chave", u"Clave", u"Key"},
    {u"Espécie", u"Especie", u"Kind"},
    {u"Documento", u"Documento", u"Document"},
    {u"Descrição", u"Descripción", u"Description"},
    {u"<Inserir um Título>", u"<Insertar un título>", u"<Insert a title>"},
    {u"&Visualiza", u"&Visualiza", u"&View"},
    {u"Deseja excluir registro?", u"Desea borrar el registro?", u"Do you delete record?"},
    {u"Dados alterados. Deseja gravar o registro?", u"Desea gravar el registro?", u"Do you save record?"},
};

const QHash<QString, const Termo*>& Dicionario() {
    static const QHash<QString, const Termo*> d = [] {
        QHash<QString, const Termo*> h;
        for (const Termo& t : kDicionario) h.insert(QString::fromUtf16(t.pt), &t);
        return h;
    }();
    return d;
}

// A text set in code after the key was registered (a caption a subclass
// changed) replaces the registered one; the key's own translations stay.
void Registra(ui::Translation& t, const QString& chave, const QString& texto) {
    if (texto.isEmpty()) return;
    if (t.HasText(chave))
        for (int idioma = ui::LangDispatcher::Portuguese; idioma <= ui::LangDispatcher::English; ++idioma)
            if (t.GetText(chave, idioma) == texto) return;
    t.SetText(chave, {texto});
}

bool MostraLegenda(const QObject* o) {
    return qobject_cast<const QLabel*>(o) || qobject_cast<const QAbstractButton*>(o) ||
           qobject_cast<const QGroupBox*>(o) || dynamic_cast<const ui::TabSheet*>(o) ||
           dynamic_cast<const ui::MenuItem*>(o) || dynamic_cast<const ui::Panel*>(o);
}

// The tool bars line their buttons up themselves, outside the builder's
// layouts: the width the widest of them needs in the form.
int LarguraDasBarras(ui::Form& form) {
    int barra = 0;
    for (auto* b : form.findChildren<ui::ToolBar*>()) {
        int largura = 2 * b->frameWidth();
        // The bar gives an item at least 8 pixels, also one fixed narrower.
        for (QWidget* w : b->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isHidden()) largura += std::max({8, w->sizeHint().width(), w->width()});
        for (QWidget* p = b; p && p != &form; p = p->parentWidget()) largura += p->x();
        barra = std::max(barra, largura);
    }
    return barra;
}

}  // namespace

QStringList Chaves(const ui::Component& c) {
    const QObject* o = c.Object();
    if (dynamic_cast<const ui::Form*>(o)) return {QStringLiteral("Caption")};
    const QString nome = c.Name();
    QStringList chaves;
    if (nome.isEmpty()) return chaves;
    const bool item = dynamic_cast<const ui::MenuItem*>(o);
    if (MostraLegenda(o) && !c.Caption().isEmpty() && !(item && c.Caption() == u"-"))
        chaves << nome + QStringLiteral(".Caption");
    if (!item && !c.Hint().isEmpty()) chaves << nome + QStringLiteral(".Hint");
    int itens = 0;
    if (auto* radio = dynamic_cast<const ui::RadioGroup*>(o))
        itens = int(radio->Items().size());
    else if (auto* combo = qobject_cast<const QComboBox*>(o))
        itens = combo->count();
    else if (auto* lista = qobject_cast<const QListWidget*>(o))
        itens = lista->count();
    for (int i = 0; i < itens; ++i) chaves << nome + QStringLiteral(".Items.%1").arg(i);
    if (auto* grade = dynamic_cast<const ui::DBGrid*>(o))
        for (int i = 0; i < grade->ColumnCount(); ++i)
            chaves << nome + QStringLiteral(".Columns.%1.Title").arg(grade->Column(i).FieldName());
    return chaves;
}

void Traduz(ui::Form& form, ui::Translation& traducao) {
    for (ui::Component* c : ui::ComponentsOf(&form))
        if (auto* item = dynamic_cast<ui::MenuItem*>(c); item && !item->Name().isEmpty() && item->Caption() != u"-")
            Registra(traducao, item->Name() + QStringLiteral(".Caption"), item->Caption());
    QStringList chaves{QStringLiteral("Caption")};
    for (int n = 0; traducao.HasText(QStringLiteral("IDS_%1").arg(n)); ++n) chaves << QStringLiteral("IDS_%1").arg(n);
    for (ui::Component* c : ui::ComponentsOf(&form)) chaves += Chaves(*c);
    for (const QString& chave : chaves) {
        if (!traducao.HasText(chave)) continue;
        const QString pt = traducao.GetText(chave, ui::LangDispatcher::Portuguese);
        // A text a translation file gave in another language keeps that one.
        const bool traduzido = traducao.GetText(chave, ui::LangDispatcher::Spanish) != pt ||
                               traducao.GetText(chave, ui::LangDispatcher::English) != pt;
        if (const Termo* t = Dicionario().value(pt); t && !traduzido)
            traducao.SetText(chave, {pt, QString::fromUtf16(t->es), QString::fromUtf16(t->en)});
    }
    traducao.Apply();
}

ui::Translation& TTela::Traducao(const QString& nome) {
    if (!traducao_)
        traducao_ = new ui::Translation(&form_,
                                        nome.isEmpty() ? QStringLiteral("siLang_") + form_.ClassName().mid(1) : nome,
                                        U_DataModule_Library::DespachanteIdioma());
    return *traducao_;
}

ui::FormBuilder& TTela::Construtor() {
    if (!construtor_) construtor_ = std::make_unique<ui::FormBuilder>(form_, &Traducao());
    return *construtor_;
}

void TTela::Monta(const ui::FormTable& tabela, ui::Arrange corpo, int colunas) {
    // The builder takes the caption it finds as the form's text: a base's
    // placeholder must not become the subclass's.
    const QString legenda = form_.Caption();
    form_.SetCaption({});
    Construtor().Build(tabela, corpo, colunas);
    form_.SetCaption(legenda);
    LargurasEmCaracteres(form_, tabela);
    Traduz(form_, Traducao());
}

void TTela::MontaBarra(const ui::FormTable& botoes, const QHash<QString, QString>& separadores) {
    for (const ui::ComponentDescription& d : botoes) {
        if (separadores.contains(d.name))
            if (auto* barra = form_.Find<ui::ToolBar>(d.parent))
                new ui::ToolSeparator(barra, separadores.value(d.name));
        Monta({d});
    }
}

void TTela::Conclui() {
    Registra(Traducao(), QStringLiteral("Caption"), form_.Caption());
    // The form opens at the size its contents ask: from the least it can take,
    // the builder grows it to that.
    form_.resize(form_.minimumSize());
    Monta({});
    const int barra = LarguraDasBarras(form_);
    if (form_.width() < barra) form_.resize(barra, form_.height());
}

ui::ComponentDescription Botao(const char* nome, const char* legenda, const QString& dica) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::SpeedButton, .parent = QStringLiteral("ToolBar1"),
            .caption = QString::fromUtf8(legenda), .hint = dica};
}

void LargurasEmCaracteres(ui::Form& form, const ui::FormTable& tabela) {
    for (const ui::ComponentDescription& d : tabela) {
        if (d.kind != ui::Kind::DBGrid) continue;
        auto* grade = form.Find<ui::DBGrid>(d.name);
        for (const ui::ColumnDescription& coluna : d.columns)
            if (ui::GridColumn* c = grade ? grade->ColumnByField(coluna.field) : nullptr) {
                c->SetWidth(0);
                c->SetWidthChars(coluna.width);
            }
    }
}

}  // namespace Telas
