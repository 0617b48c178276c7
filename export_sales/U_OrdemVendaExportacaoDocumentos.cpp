/*
 * Delivers the documents of one export order: the user marks invoices and models in two grids, and
 * B_EnviarClick works through the marked pairs. The invoice cursor drives Q_Documentos and its
 * cursor drives Q_ModeloDocumento, both through AfterScroll handlers; executando cuts the first
 * link while a loop moves the cursors. PreencheDocumento fills a file from one query row, while
 * ImprimeRelatorio builds a set of linked queries, loads a template over them and then opens them.
 * For e-mail both leave the path in NomeArquivo for EnviaEmail; printing adds log rows, from which
 * the next load derives the marks.
 */
#include "export_sales/U_OrdemVendaExportacaoDocumentos.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <stdexcept>

#include "export_sales/U_OrdemVendaExportacaoDocumentosEmail.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_Preview.h"
#include "platform/db/Field.h"
#include "platform/db/oracle/Parser.h"
#include "platform/report/ReportError.h"
#include "platform/sys/Abort.h"
#include "platform/sys/Process.h"
#include "platform/sys/Settings.h"
#include "platform/text/DocumentMarks.h"

namespace U_OrdemVendaExportacaoDocumentos {

namespace {

// Has to equal the component name given in Componentes, because B_SelecionaTodosClick compares it
// with the name stored by GridCellClick.
const QString kGridInvoices = QStringLiteral("cxGrid1DBTableView1");
// The two destination texts are compared with the combo box's text, so they must match its items
// in Componentes letter for letter.
const QString kImpressora = QStringLiteral("Impressora");
const QString kEmail = QStringLiteral("E-mail");

const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "pnlDestino", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "ComboBox1", .kind = ui::Kind::ComboBox, .parent = "pnlDestino", .caption = "Destino", .width = 16,
         .items = {{"Impressora"}, {"E-mail"}}},
        {.name = "pnlGrades", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row, .stretch = true},
        {.name = "cxGrid1DBTableView1", .kind = ui::Kind::DBGrid, .parent = "pnlGrades", .source = "DS_Invoices",
         .width = 26,
         .columns = {{.field = "NUMERO_INVOICE", .title = "Número", .width = 14, .readOnly = true},
                     {.field = "ENVIAR", .title = "Enviar", .width = 6, .editor = ui::ColumnEditor::Check}},
         .lines = 10},
        {.name = "cxGrid2DBTableView1", .kind = ui::Kind::LevelGrid, .parent = "pnlGrades", .width = 96,
         .columns = {{.field = "PASTA", .title = "Pasta", .readOnly = true, .visible = false, .group = 0},
                     {.field = "DESCRICAO", .title = "Descrição", .width = 36, .readOnly = true},
                     {.field = "ENVIO", .title = "Envio", .width = 16, .format = "dd/mm/yyyy hh:nn", .readOnly = true},
                     {.field = "USUARIO", .title = "Usuário", .width = 12, .readOnly = true},
                     {.field = "DESCRICAO_FORMA_ENVIO", .title = "Forma", .width = 10, .readOnly = true},
                     {.field = "ENVIAR", .title = "Enviar", .width = 6, .editor = ui::ColumnEditor::Check}},
         .levels = {{.source = "DS_Documentos"}},
         .stretch = true, .lines = 10},
        {.name = "pnlBotoes", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "B_Enviar", .kind = ui::Kind::Button, .parent = "pnlBotoes", .caption = "&Enviar"},
        {.name = "B_SelecionaTodos", .kind = ui::Kind::Button, .parent = "pnlBotoes", .caption = "&Selecionar Todos"},
    };
    return t;
}

// The outer join keeps invoices that have no log row. COUNT skips the nulls it brings in, so an
// unsent invoice counts 0 and DECODE gives ENVIAR 1, while one with three log rows counts 3 and
// gives 0.
const QString kInvoices = QStringLiteral(
    "SELECT /*PROG# 7521*/ I.ID_INVOICE, I.NUMERO_INVOICE, DECODE(COUNT(L.ID_INVOICE), 0, 1, 0) ENVIAR\n"
    "  FROM TARVO_VEN.INVOICE I, TARVO_VEN.LOG_IMPRESSAO_DOC_INVOICE L\n"
    " WHERE I.ID_INVOICE = L.ID_INVOICE(+)\n"
    "   AND I.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
    " GROUP BY I.ID_INVOICE, I.NUMERO_INVOICE");

// A model shows once per user and form of sending among the invoice's log rows,
// and only in the folders of the groups the session's user belongs to.
const QString kDocumentos = QStringLiteral(
    "SELECT /*PROG# 7521*/ M.ID_GRUPO_DOCUMENTO_PASTA, P.DESCRICAO PASTA, I.ID_INVOICE, M.DESCRICAO,\n"
    "       MAX(L.DATA_IMPRESSAO) ENVIO, L.USUARIO,\n"
    "       DECODE(L.FORMA_ENVIO, 'E', 'E-mail', 'I', 'Impresso') DESCRICAO_FORMA_ENVIO, L.FORMA_ENVIO,\n"
    "       DECODE(L.ID_INVOICE, I.ID_INVOICE, 0, 1) ENVIAR, M.ID_MODELO_DOCUMENTO, M.TIPO\n"
    "  FROM TARVO_VEN.ORDEM_VENDA_DOCUMENTO O, TARVO_VEN.INVOICE I, TARVO_VEN.LOG_IMPRESSAO_DOC_INVOICE L,\n"
    "       TARVO.MODELO_DOCUMENTO M, TARVO.GRUPO_DOCUMENTO_PASTA P\n"
    " WHERE O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\n"
    "   AND I.ID_INVOICE = L.ID_INVOICE(+)\n"
    "   AND O.ID_MODELO_DOCUMENTO = M.ID_MODELO_DOCUMENTO\n"
    "   AND M.ID_GRUPO_DOCUMENTO_PASTA = P.ID_GRUPO_DOCUMENTO_PASTA\n"
    "   AND O.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
    "   AND I.ID_INVOICE = :ID_INVOICE\n"
    "   AND EXISTS (SELECT 1 FROM TARVO.GRUPO_DOCUMENTO_USUARIO U\n"
    "                WHERE U.ID_GRUPO_DOCUMENTO = P.ID_GRUPO_DOCUMENTO AND U.USUARIO = TRIM(USER))\n"
    " GROUP BY M.ID_GRUPO_DOCUMENTO_PASTA, P.DESCRICAO, I.ID_INVOICE, M.DESCRICAO, L.USUARIO, L.FORMA_ENVIO,\n"
    "          L.ID_INVOICE, M.ID_MODELO_DOCUMENTO, M.TIPO\n"
    " ORDER BY M.ID_GRUPO_DOCUMENTO_PASTA");

// The join yields one row per query of the model and none for a model without queries.
// PreencheDocumento takes the statement, file name and content from it; ImprimeRelatorio takes
// just the description.
const QString kModeloDocumento = QStringLiteral(
    "SELECT Q.COMANDO_SQL, M.NOME_ARQUIVO, M.MODELO, M.DESCRICAO\n"
    "  FROM TARVO.MODELO_DOCUMENTO_QUERY Q, TARVO.MODELO_DOCUMENTO M\n"
    " WHERE Q.ID_MODELO_DOCUMENTO = M.ID_MODELO_DOCUMENTO\n"
    "   AND Q.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO");

// Finds the template by its description, not its id; ImprimeRelatorio then takes the id from the
// row found.
const QString kReports = QStringLiteral("SELECT M.* FROM TARVO.MODELO_DOCUMENTO M WHERE M.DESCRICAO = :NOME");

// The self join adds the master's name, by which CreateReportDataSource links a detail. A query
// without a master gets 0 through NVL and sorts first: with masters 12, null and 0 the order is 0,
// 0, 12, so top-level queries are in place before their details look for them.
const QString kModeloDocumentoQuery = QStringLiteral(
    "SELECT * FROM (SELECT Q.ID_MODELO_DOCUMENTO_QUERY, Q.NOME, Q.COMANDO_SQL, QM.NOME MASTER_NAME,\n"
    "                      NVL(Q.ID_QUERY_MASTER, 0) ID_QUERY_MASTER\n"
    "                 FROM TARVO.MODELO_DOCUMENTO_QUERY Q, TARVO.MODELO_DOCUMENTO_QUERY QM\n"
    "                WHERE QM.ID_MODELO_DOCUMENTO_QUERY(+) = Q.ID_QUERY_MASTER\n"
    "                  AND Q.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO\n"
    "                  AND Q.PESQUISA = 0)\n"
    " ORDER BY ID_QUERY_MASTER");

// The parameters belong to the model, not to one of its queries, so the same list is tried against
// each query of the report.
const QString kParam = QStringLiteral(
    "SELECT /*PRG# 7491*/ M.* FROM TARVO.MODELO_DOCUMENTO_PARAMETRO M WHERE M.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO");

// Key, user and time come from the database, which leaves the invoice and the form of sending to
// bind. A row here turns the invoice's ENVIAR to 0 in kInvoices.
const QString kLog = QStringLiteral(
    "INSERT INTO TARVO_VEN.LOG_IMPRESSAO_DOC_INVOICE\n"
    "  (ID_LOG_IMPRESSAO_DOC_INVOICE, ID_INVOICE, USUARIO, DATA_IMPRESSAO, FORMA_ENVIO)\n"
    "VALUES (TARVO_VEN.SQ_LOG_IMPRESSAO_DOC_INVOICE.NEXTVAL, :ID_INVOICE, TRIM(USER), SYSDATE, :FORMA_ENVIO)");

// With no SQL given the query is created without a statement; Q_Temp starts that way and receives
// the model's own text on each use.
std::unique_ptr<db::Query> Consulta(const QString& nome, const QString& sql = {}) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), nome);
    if (!sql.isEmpty()) q->SQL().SetText(sql);
    return q;
}

// Exactly 1 counts as marked, the value that DECODE yields and that B_SelecionaTodosClick writes.
bool Marcado(db::DataSet& d) { return d.FieldByName(QStringLiteral("ENVIAR")).AsFloat() == 1; }

// A program named by the settings or ABRE.INI that can be started: an executable
// file, or a bare name found on the search path.
bool ProgramaExiste(const QString& programa) {
    // An unset setting or INI entry arrives here as empty text and must fail, so that the caller
    // moves on to its next source.
    if (programa.trimmed().isEmpty()) return false;
    const QFileInfo f(programa);
    // A name with a folder is tested as that very file; a bare name such as "editor" goes to the
    // search path below.
    if (f.isAbsolute() || programa.contains(u'/')) return f.isFile() && f.isExecutable();
    return !QStandardPaths::findExecutable(programa).isEmpty();
}

// The document grid has no cell-click event of its own: a mouse button released
// over it counts as the click. The screen removes it while the grid still exists.
class CliqueNaGrade : public QObject {
public:
    // Holds the grid by reference, so the grid must outlive this object. The filter sits on the
    // viewport because a Qt scroll area receives its mouse events there.
    CliqueNaGrade(ui::LevelGrid& grade, std::function<void()> clique) : grade_(grade), clique_(std::move(clique)) {
        grade_.viewport()->installEventFilter(this);
    }
    // Touches the grid, which is why the screen's destructor resets this object explicitly instead
    // of leaving it to member destruction.
    ~CliqueNaGrade() override { grade_.viewport()->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) clique_();
        // False lets the event go on to the grid, so selecting and ticking cells still work.
        return false;
    }

private:
    ui::LevelGrid& grade_;
    std::function<void()> clique_;
};

}  // namespace

// Decides by parsing the text, not by looking at its first word. ExigeConsulta puts every stored
// statement through it before use.
bool ConsultaUnica(const QString& sql) {
    try {
        const oracle::StatementPtr s = oracle::Parser(sql).ParseStatement();
        // FOR UPDATE is turned down although it is a SELECT, since it would lock the rows it
        // reads.
        return s && s->kind == oracle::StatementKind::Select && s->select && !s->select->forUpdate;
    } catch (const std::exception&) {
        // Text the parser cannot read counts as no query, so a parse error becomes a refusal and
        // does not reach the caller.
        return false;
    }
}

// Members are initialised in the order the header declares them, not the order written here.
// DS_Invoices and DS_Documentos take raw pointers from the queries, so the queries must stay
// declared before them.
TF_OrdemVendaExportacaoDocumentos::TF_OrdemVendaExportacaoDocumentos(QObject* owner, db::DataSet& ordens,
                                                                     U_PastaTrabalhoOrdem::TPastaTrabalho& pasta)
    : TF_Single_Form5(owner, "TF_OrdemVendaExportacaoDocumentos"),
      Q_Invoices(Consulta(QStringLiteral("Q_Invoices"), kInvoices)),
      Q_Documentos(Consulta(QStringLiteral("Q_Documentos"), kDocumentos)),
      Q_ModeloDocumento(Consulta(QStringLiteral("Q_ModeloDocumento"), kModeloDocumento)),
      Q_Reports(Consulta(QStringLiteral("Q_Reports"), kReports)),
      Q_ModeloDocumentoQuery(Consulta(QStringLiteral("Q_ModeloDocumentoQuery"), kModeloDocumentoQuery)),
      Q_Param(Consulta(QStringLiteral("Q_Param"), kParam)),
      Q_Temp(Consulta(QStringLiteral("Q_Temp"))),
      DS_Invoices(Q_Invoices.get()),
      DS_Documentos(Q_Documentos.get()),
      ordens_(ordens),
      pasta_(pasta) {
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDocumentos"));
    // The marks stay in memory: the update objects have nothing to write.
    Q_Invoices->SetCachedUpdates(true);
    Q_Invoices->SetUpdateObject(&Upd_Invoices);
    Q_Documentos->SetCachedUpdates(true);
    Q_Documentos->SetUpdateObject(&Upd_Documentos);
    // Moving to another invoice reloads its documents. Loops that set executando suppress this,
    // because reopening Q_Documentos would drop the marks held in memory and move its cursor.
    Q_Invoices->AfterScroll = [this](db::DataSet&) {
        if (!executando) AbreDocumentos();
    };
    // Not tied to executando: the model follows the document row during a run as well.
    Q_Documentos->AfterScroll = [this](db::DataSet&) { AbreModelo(); };
    // The component table refers to the data sources by these names, so they are registered before
    // Monta builds the grids.
    Tela.Construtor().Source(QStringLiteral("DS_Invoices"), &DS_Invoices);
    Tela.Construtor().Source(QStringLiteral("DS_Documentos"), &DS_Documentos);
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    ComboBox1 = b.Get<ui::ComboBox>(QStringLiteral("ComboBox1"));
    cxGrid1DBTableView1 = b.Get<ui::DBGrid>(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid2DBTableView1 = b.Get<ui::LevelGrid>(QStringLiteral("cxGrid2DBTableView1"));
    B_Enviar = b.Get<ui::Button>(QStringLiteral("B_Enviar"));
    B_SelecionaTodos = b.Get<ui::Button>(QStringLiteral("B_SelecionaTodos"));
    // Limits the choice to the listed items, which Destino's text comparisons depend on.
    ComboBox1->SetStyle(ui::ComboStyle::DropDownList);
    ComboBox1->OnChange = [this](QObject* s) { ComboBox1Change(s); };
    cxGrid1DBTableView1->OnCellClick = [this](QObject* s) { GridCellClick(s); };
    // Gives the level grid the same handler the invoice grid reaches through OnCellClick, so Grid
    // holds the name of whichever was clicked last.
    cliqueDocumentos_ = std::make_unique<CliqueNaGrade>(*cxGrid2DBTableView1,
                                                        [this] { GridCellClick(cxGrid2DBTableView1); });
    B_Enviar->OnClick = [this](QObject* s) { B_EnviarClick(s); };
    B_SelecionaTodos->OnClick = [this](QObject* s) { B_SelecionaTodosClick(s); };
    // Each file goes to an e-mail dialog of its own, over the mail server of
    // the company whose orders the list shows.
    EnviaEmail = [this](TF_OrdemVendaExportacaoDocumentos&, const QString& arquivo) {
        // The company is read from the current row of the order list at the moment of sending.
        auto* email = new U_OrdemVendaExportacaoDocumentosEmail::TF_OrdemVendaExportacaoDocumentosEmail(
            this, ordens_.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
        // Frees the dialog on the way out even when ShowModal ends with an exception.
        struct Libera {
            ui::Form* f;
            ~Libera() { f->Free(); }
        } libera{email};
        // Set before the dialog is shown, because the message is sent while ShowModal is still
        // running.
        email->arquivo = arquivo;
        email->ShowModal();
    };
    // Used as the last resort of AbreDocumento, when neither the settings nor ABRE.INI names a
    // program that can be started.
    OpenDialog1.Title = QStringLiteral("Localize o programa Word para abrir o arquivo");
    OpenDialog1.FileName = QStringLiteral("WINWORD.EXE");
    OpenDialog1.Filter = QStringLiteral("*.exe");
    OpenDialog1.DefaultExt = QStringLiteral("*.exe");
    SetCaption(QStringLiteral("Enviar Documentos"));
    Tela.Conclui();
    Created();
}

TF_OrdemVendaExportacaoDocumentos::~TF_OrdemVendaExportacaoDocumentos() {
    // The grid lets go of its data source before the members behind it are destroyed.
    cxGrid1DBTableView1->SetDataSource(nullptr);
    cliqueDocumentos_.reset();
    // The handlers capture this form, so they are removed before the queries go and can no longer
    // call into a form being torn down.
    Q_Invoices->AfterScroll = nullptr;
    Q_Documentos->AfterScroll = nullptr;
    // The report reads the pipelines' queries: it goes before them.
    CurrentReport.reset();
    pipelines_.clear();
}

// Reopening discards marks changed on screen and takes ENVIAR afresh from the log.
void TF_OrdemVendaExportacaoDocumentos::AbreInvoices() {
    Q_Invoices->Close();
    Q_Invoices->ParamByName(QStringLiteral("ID_ORDEM_VENDA"))
        .SetValue(ordens_.FieldByName(QStringLiteral("ID_ORDEM_VENDA")).Value());
    Q_Invoices->Open();
}

// Loads the documents of the current invoice, then brings the model query in line with the row the
// cursor lands on.
void TF_OrdemVendaExportacaoDocumentos::AbreDocumentos() {
    Q_Documentos->Close();
    Q_Documentos->ParamByName(QStringLiteral("ID_ORDEM_VENDA"))
        .SetValue(ordens_.FieldByName(QStringLiteral("ID_ORDEM_VENDA")).Value());
    // Without an invoice a null is bound. Comparing with null matches no row, so the grid comes up
    // empty and does not keep the previous invoice's documents.
    Q_Documentos->ParamByName(QStringLiteral("ID_INVOICE"))
        .SetValue(Q_Invoices->Active() && !Q_Invoices->IsEmpty()
                      ? Q_Invoices->FieldByName(QStringLiteral("ID_INVOICE")).Value()
                      : db::Value());
    Q_Documentos->Open();
    AbreModelo();
}

// Keeps Q_ModeloDocumento on the current document row; with no document the bound null leaves it
// open but empty.
void TF_OrdemVendaExportacaoDocumentos::AbreModelo() {
    Q_ModeloDocumento->Close();
    Q_ModeloDocumento->ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO"))
        .SetValue(Q_Documentos->Active() && !Q_Documentos->IsEmpty()
                      ? Q_Documentos->FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO")).Value()
                      : db::Value());
    Q_ModeloDocumento->Open();
}

// Both lists need at least one row. The marks are not looked at, so sending with nothing marked
// just passes over the rows.
void TF_OrdemVendaExportacaoDocumentos::HabilitaBotoes() {
    const bool linhas = Q_Invoices->Active() && !Q_Invoices->IsEmpty() && Q_Documentos->Active() &&
                        !Q_Documentos->IsEmpty();
    B_Enviar->SetEnabled(linhas);
    B_SelecionaTodos->SetEnabled(linhas);
}

void TF_OrdemVendaExportacaoDocumentos::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    // Set before anything else, since ABRE.INI and the PDF path are formed by appending a bare
    // file name to it.
    TempTarvo = pasta_.Pasta() + u'/';
    AbreInvoices();
    AbreDocumentos();
    B_Enviar->SetEnabled(false);
    B_SelecionaTodos->SetEnabled(false);
    executando = false;
    // The position is looked up by text; "Impressora" is the first item, so this selects index 0.
    ComboBox1->SetItemIndex(ComboBox1->Items().indexOf(kImpressora));
    HabilitaBotoes();
}

void TF_OrdemVendaExportacaoDocumentos::ComboBox1Change(QObject*) { HabilitaBotoes(); }

void TF_OrdemVendaExportacaoDocumentos::GridCellClick(QObject* sender) {
    // A sender that is not a component leaves the last clicked grid as it was.
    if (auto* c = dynamic_cast<ui::Component*>(sender)) Grid = c->Name();
}

// With no grid clicked yet the documents are marked.
void TF_OrdemVendaExportacaoDocumentos::B_SelecionaTodosClick(QObject*) {
    // While the invoices are being marked, each Next would otherwise reload the documents and lose
    // their marks.
    executando = true;
    db::DataSet& d = Grid == kGridInvoices ? static_cast<db::DataSet&>(*Q_Invoices) : *Q_Documentos;
    for (d.First(); !d.Eof(); d.Next()) {
        // Posting goes to the cached updates, so a mark changes the row in memory and not the
        // tables.
        d.Edit();
        d.FieldByName(QStringLiteral("ENVIAR")).SetValue(1);
        d.Post();
    }
    // Returns to the top while the flag is still set, so this move does not reload the documents
    // either.
    d.First();
    executando = false;
}

// The document rows and marks shown when the run starts apply to every invoice
// of the run. An error ends the run where it stands; the log rows written before
// it stay.
void TF_OrdemVendaExportacaoDocumentos::B_EnviarClick(QObject*) {
    // Holds the document list still while the invoice cursor moves, which is what lets one set of
    // marks serve the whole run.
    executando = true;
    // Clears the flag when an exception leaves the method; if it stayed set, scrolling the
    // invoices would no longer load their documents.
    struct Fim {
        bool& executando;
        ~Fim() { executando = false; }
    } fim{executando};
    const bool email = Destino() == kEmail;
    db::Query& inv = *Q_Invoices;
    db::Query& doc = *Q_Documentos;
    if (!email) inv.First();
    for (; !inv.Eof(); inv.Next()) {
        if (!Marcado(inv)) continue;
        for (doc.First(); !doc.Eof(); doc.Next()) {
            if (!Marcado(doc)) continue;
            // Both producers read Q_ModeloDocumento, so it is opened for this document before
            // either is called.
            AbreModelo();
            // Type D is a file with marks to fill; any other value is treated as a report
            // template.
            if (doc.FieldByName(QStringLiteral("TIPO")).AsString() == u"D")
                PreencheDocumento();
            else
                ImprimeRelatorio();
            if (email) {
                if (EnviaEmail) EnviaEmail(*this, NomeArquivo);
            } else {
                // Written after the document has been produced and shown, so one that fails on the
                // way leaves no row for itself.
                GravaLogEnvio(Destino() == kImpressora ? QStringLiteral("I") : QStringLiteral("E"),
                              inv.FieldByName(QStringLiteral("ID_INVOICE")).Value());
            }
        }
    }
    // Cleared here and not left to Fim, so that the reloads below run with the scroll handler
    // active again.
    executando = false;
    // Reads the log rows just written, so invoices printed in this run come back unmarked.
    AbreInvoices();
    AbreDocumentos();
    HabilitaBotoes();
}

// Returns only when the statement is accepted. Otherwise the abort unwinds through the caller and
// ends the whole run, so callers need no result to test.
void TF_OrdemVendaExportacaoDocumentos::ExigeConsulta(const QString& sql, const QString& modelo) const {
    if (ConsultaUnica(sql)) return;
    ui::MessageDlg(QStringLiteral("O comando SQL do modelo \"%1\" não é uma consulta (SELECT) e não foi executado.")
                       .arg(modelo),
                   ui::MsgDlgType::Error, ui::mbOK);
    SilentAbort();
}

// Writes the stored content to the working folder, runs the model's query for the current invoice
// and replaces the marks in the file with the first row's values.
void TF_OrdemVendaExportacaoDocumentos::PreencheDocumento() {
    db::Query& m = *Q_ModeloDocumento;
    const QString modelo = m.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    const QString sql = m.FieldByName(QStringLiteral("COMANDO_SQL")).AsString();
    // Comes before the file is written and the statement is assigned, so a refused model leaves
    // neither behind.
    ExigeConsulta(sql, modelo);
    Q_Temp->Close();
    Q_Temp->SQL().SetText(sql);
    NomeArquivo = pasta_.Arquivo(m.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString());
    {
        // The inner block closes the file, which flushes it, before FillDocumentMarks works on the
        // same path.
        QFile f(NomeArquivo);
        // Truncating removes what an earlier document of the same name left, for instance the one
        // made for the previous invoice.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(m.FieldByName(QStringLiteral("MODELO")).AsBytes()) < 0)
            throw std::runtime_error(QStringLiteral("Cannot write %1: %2").arg(NomeArquivo, f.errorString()).toStdString());
    }
    // A model's query need not depend on the invoice; without this parameter it runs as stored.
    if (db::Param* p = Q_Temp->Params().FindParam(QStringLiteral("ID_INVOICE")))
        p->SetValue(Q_Invoices->FieldByName(QStringLiteral("ID_INVOICE")).Value());
    Q_Temp->Open();
    std::vector<text::DocumentMark> marcas;
    // With no row the marks are still listed, with empty text, so they are blanked in the
    // document. A column NUMERO_INVOICE holding 123 gives the pair NUMERO_INVOICE and "123".
    const bool linha = !Q_Temp->IsEmpty();
    for (int i = 0; i < Q_Temp->FieldCount(); ++i) {
        db::Field& f = Q_Temp->Fields(i);
        marcas.emplace_back(f.FieldName(), linha ? f.AsString() : QString());
    }
    Q_Temp->Close();
    text::FillDocumentMarks(NomeArquivo, marcas);
    // For e-mail the method stops at the finished file, whose path the caller reads from
    // NomeArquivo.
    if (Destino() == kImpressora) AbreDocumento(NomeArquivo);
}

// The editor of the settings, else the one ABRE.INI names, else the one the user
// picks (kept in ABRE.INI); it gets the document as its last argument, and the
// screen waits until it ends.
void TF_OrdemVendaExportacaoDocumentos::AbreDocumento(const QString& documento) {
    // Splits the setting as a command line: "editor -n" gives the program "editor" and the
    // argument "-n", and a quoted path with spaces stays one piece.
    QStringList argumentos = QProcess::splitCommand(sys::Settings::Text(QStringLiteral("Documentos/Editor")));
    QString programa = argumentos.isEmpty() ? QString() : argumentos.takeFirst();
    if (!ProgramaExiste(programa)) {
        // These arguments belonged to the program just rejected and must not be passed to its
        // replacement.
        argumentos.clear();
        QSettings abre(TempTarvo + QStringLiteral("ABRE.INI"), QSettings::IniFormat);
        programa = abre.value(QStringLiteral("Editor/WinWord")).toString();
        if (!ProgramaExiste(programa)) {
            // Cancelling the dialog aborts the run, as there is nothing to open the document with.
            if (!OpenDialog1.Execute()) SilentAbort();
            programa = OpenDialog1.FileName;
            abre.setValue(QStringLiteral("Editor/WinWord"), programa);
            // Writes the choice out now, before the wait for the program, which can last as long
            // as the user keeps it open.
            abre.sync();
        }
    }
    argumentos << QDir::toNativeSeparators(documento);
    sys::RunAndWait(programa, argumentos);
}

// The order matters: the old report goes first, the pipelines exist before the template is loaded,
// and the parameters are set and queries opened before the report is shown or exported.
void TF_OrdemVendaExportacaoDocumentos::ImprimeRelatorio() {
    // An id of 0 means no report is held, as at the start and after DestroyReportDataSource.
    if (CurrentReportID > 0) DestroyReportDataSource(CurrentReportID);
    NewReport();
    Q_Reports->Close();
    Q_Reports->ParamByName(QStringLiteral("NOME")).SetValue(Q_ModeloDocumento->FieldByName(QStringLiteral("DESCRICAO")).Value());
    Q_Reports->Open();
    CurrentReportID = Q_Reports->FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO")).AsFloat();
    CreateReportDataSource(CurrentReportID);
    const QString nome = Q_ModeloDocumento->FieldByName(QStringLiteral("DESCRICAO")).AsString();
    const QString texto = QString::fromUtf8(Q_Reports->FieldByName(QStringLiteral("MODELO")).AsBytes());
    // Resolves the template's pipeline names to the queries built above, ignoring case and with or
    // without the prefix: both "Itens" and "rbpl_Itens" find the pipeline named Itens. An unknown
    // name yields null.
    CurrentReport->Load(texto, [this](const QString& pipeline) -> db::DataSet* {
        for (const Pipeline& p : pipelines_)
            if (p.nome.compare(pipeline, Qt::CaseInsensitive) == 0 ||
                (QStringLiteral("rbpl_") + p.nome).compare(pipeline, Qt::CaseInsensitive) == 0)
                return p.rbq.get();
        return nullptr;
    });
    report::Report& r = CurrentReport->Main();
    // The template is named after its model: a template without a caption of its
    // own shows that name over the preview and as the print job's name.
    if (!CurrentReport->HasCaption()) r.SetCaption(nome);
    AssignParameters(CurrentReportID);
    if (Destino() == kImpressora) {
        auto* preview = new U_Preview::TF_Preview(this);
        // Frees the preview when the block is left, also by an exception.
        struct Libera {
            U_Preview::TF_Preview* p;
            ~Libera() { p->Free(); }
        } libera{preview};
        preview->Execute(r);
    } else {
        // Every report uses this one name and replaces the one before, so a file must be handed on
        // before the next is produced; the loop in B_EnviarClick does so.
        NomeArquivo = TempTarvo + QStringLiteral("relatorio.pdf");
        r.SetShowPrintDialog(false);
        r.ExportPdf(NomeArquivo);
    }
}

// Replacing the pointer destroys any earlier template, so each report starts from an empty one.
void TF_OrdemVendaExportacaoDocumentos::NewReport() {
    CurrentReport = std::make_unique<report::Template>();
    CurrentReport->Main().SetAllowPrintToFile(true);
}

// Builds one pipeline per stored query of the model, in master-first order, but opens none of
// them; AssignParameters does that once the values are known. Q_Reports must already be on the
// model's row, since its description goes into a refusal message.
void TF_OrdemVendaExportacaoDocumentos::CreateReportDataSource(double modelo) {
    db::Query& q = *Q_ModeloDocumentoQuery;
    q.Close();
    q.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).SetValue(modelo);
    q.Open();
    const QString descricao = Q_Reports->FieldByName(QStringLiteral("DESCRICAO")).AsString();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString nome = q.FieldByName(QStringLiteral("NOME")).AsString();
        const QString sql = q.FieldByName(QStringLiteral("COMANDO_SQL")).AsString();
        ExigeConsulta(sql, descricao);
        // The "rbq_" prefix is the one ConsultaRelatorio puts before the name when it searches.
        Pipeline p{nome, Consulta(QStringLiteral("rbq_") + nome, sql), nullptr};
        const QString master = q.FieldByName(QStringLiteral("MASTER_NAME")).AsString();
        // Finds just the masters already in the list, hence the sort order of the query. The link
        // is a raw pointer to a data source on the heap, so it stays valid when the vector grows
        // and moves its entries.
        if (!master.isEmpty())
            for (const Pipeline& m : pipelines_)
                if (m.nome.compare(master, Qt::CaseInsensitive) == 0) p.rbq->SetDataSource(m.rbds.get());
        Q_Param->Close();
        Q_Param->ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).SetValue(modelo);
        Q_Param->Open();
        for (Q_Param->First(); !Q_Param->Eof(); Q_Param->Next()) {
            // A parameter the query does not have is passed over.
            db::Param* param = p.rbq->Params().FindParam(Q_Param->FieldByName(QStringLiteral("NOME")).AsString());
            if (!param) continue;
            const QString tipo = Q_Param->FieldByName(QStringLiteral("TIPO")).AsString();
            // A type outside these three leaves the parameter's data type as it was.
            if (tipo == u"Caracter") param->SetDataType(db::ValueKind::Text);
            else if (tipo == u"Numérico") param->SetDataType(db::ValueKind::Float);
            else if (tipo == u"Data") param->SetDataType(db::ValueKind::DateTime);
            // Parameters flagged 0 take the stored default here; AssignParameters may still
            // overwrite it from a control of the same name.
            if (Q_Param->FieldByName(QStringLiteral("PARAMETRO_INTERNO")).AsFloat() == 0)
                param->SetValue(Q_Param->FieldByName(QStringLiteral("VALOR_DEFAULT")).AsString());
        }
        // Points at the query object itself, which keeps its address when the pipeline is moved
        // into the list.
        p.rbds = std::make_unique<db::DataSource>(p.rbq.get());
        pipelines_.push_back(std::move(p));
    }
}

// The result stays owned by the pipeline list and is valid until the report is destroyed or
// replaced.
db::Query* TF_OrdemVendaExportacaoDocumentos::ConsultaRelatorio(const QString& nome) const {
    for (const Pipeline& p : pipelines_)
        if ((QStringLiteral("rbq_") + p.nome).compare(nome, Qt::CaseInsensitive) == 0) return p.rbq.get();
    return nullptr;
}

// A parameter named as a control of the screen takes that control's text; then
// every query opens for the current invoice, masters first.
void TF_OrdemVendaExportacaoDocumentos::AssignParameters(double) {
    for (Pipeline& p : pipelines_) {
        p.rbq->Close();
        db::Params& params = p.rbq->Params();
        for (int i = 0; i < params.Count(); ++i) {
            // A parameter without a matching control gives null, both casts fail and the value is
            // left alone.
            ui::Component* c = FindComponent(params[i].Name());
            if (auto* e = dynamic_cast<ui::Edit*>(c)) params[i].SetValue(e->Text());
            else if (auto* cb = dynamic_cast<ui::ComboBox*>(c)) params[i].SetValue(cb->Text());
        }
    }
    // A second pass, so that all parameters have their values before the first query opens. The
    // invoice is bound here, after the controls, and therefore wins over a control named
    // ID_INVOICE.
    for (Pipeline& p : pipelines_) {
        p.rbq->Close();
        if (db::Param* id = p.rbq->Params().FindParam(QStringLiteral("ID_INVOICE")))
            id->SetValue(Q_Invoices->FieldByName(QStringLiteral("ID_INVOICE")).Value());
        p.rbq->Open();
    }
}

void TF_OrdemVendaExportacaoDocumentos::DestroyReportDataSource(double) {
    // The report reads the pipelines: it goes first, then details before masters.
    CurrentReport.reset();
    while (!pipelines_.empty()) pipelines_.pop_back();
    CurrentReportID = 0;
}

void TF_OrdemVendaExportacaoDocumentos::GravaLogEnvio(const QString& formaEnvio, const db::Value& invoice) {
    auto q = Consulta(QStringLiteral("Q_Log"), kLog);
    q->ParamByName(QStringLiteral("ID_INVOICE")).SetValue(invoice);
    q->ParamByName(QStringLiteral("FORMA_ENVIO")).SetValue(formaEnvio);
    q->ExecSQL();
}

}  // namespace U_OrdemVendaExportacaoDocumentos
