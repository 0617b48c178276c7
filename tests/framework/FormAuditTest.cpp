// Every form of the libraries opened headless, as a user would see it: a picture
// of each in the build folder (form-audit/), its tab order walked, and the faults
// a screen must not have: a control too small for its text, a text without a
// translation key (or showing another text than its key's), a bound field its
// dataset lacks, a text that stays as it was when the language changes. The
// table of forms is the one place a new screen joins the audit.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <QTemporaryDir>
#include <functional>

#include "DemoPesquisa.h"
#include "entities/U_CEP.h"
#include "entities/U_CepCadastro.h"
#include "entities/U_ConsultaPreCadastroEntidade.h"
#include "entities/U_Entidade2.h"
#include "entities/U_Entidade2_AssessorPecuario.h"
#include "entities/U_Entidade2_Fornecedor.h"
#include "entities/U_Entidade2_Cooperado.h"
#include "entities/U_Entidade2_Pecuarista.h"
#include "entities/U_Entidade2_Terceiro.h"
#include "entities/U_Entidade2_Representante.h"
#include "entities/U_Entidade2ClienteContaCategoria.h"
#include "entities/U_Entidade2_Cliente.h"
#include "entities/U_Entidade2_Cliente_Agente.h"
#include "entities/U_Entidade2_Cliente_Anexo.h"
#include "entities/U_Entidade2_Cliente_Anexo_Detalhe.h"
#include "entities/U_Entidade2_Cliente_CND.h"
#include "entities/U_Entidade2_Cliente_Dependente.h"
#include "entities/U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia.h"
#include "entities/U_Entidade2_Cliente_Documento_Credito.h"
#include "entities/U_Entidade2_Cliente_EnderecoR.h"
#include "entities/U_Entidade2_Cliente_Grupo.h"
#include "entities/U_Entidade2_Cliente_Informacao.h"
#include "entities/U_Entidade2_Cliente_Listas.h"
#include "entities/U_Entidade2_Cliente_ListasComerciais.h"
#include "entities/U_Entidade2_Cliente_ListasContabeis.h"
#include "entities/U_Entidade2_Cliente_ListasOcorrencias.h"
#include "entities/U_Entidade2_Cliente_Propriedades.h"
#include "entities/U_Entidade2_Cliente_Proprietario.h"
#include "entities/U_Entidade2_Cliente_Solicitacao_Credito.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "entities/U_Historico_Entidade.h"
#include "entities/U_Pesquisa_Entidade2.h"
#include "entities/U_PreCadastroEntidadeMotivoCancelamento.h"
#include "entities/U_PropriedadeRuralCulturaDetalhe.h"
#include "entities/U_PropriedadeRuralDetalhe.h"
#include "entities/U_PropriedadeRuralDetalheArrendatario.h"
#include "entities/U_PropriedadeRuralDetalheMatricula.h"
#include "entities/U_PropriedadeRuralSocioDetalhe.h"
#include "entities/U_PropriedadeRuralTalhaoDetalhe.h"
#include "entities/U_SEFAZ.h"
#include "entities/U_Simulador_Credito.h"
#include "entities/U_Solicita_Alteracao_Limite_Credito.h"
#include "entities/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"
#include "entities/U_Tipo_Tabela.h"
#include "entities/U_Tipo_Tabela_Detalhe.h"
#include "export_sales/U_OrdemVendaExportacao.h"
#include "export_sales/U_OrdemVendaExportacaoComplemento.h"
#include "export_sales/U_OrdemVendaExportacaoCopia.h"
#include "export_sales/U_OrdemVendaExportacaoCriterioExpedicaoContainer.h"
#include "export_sales/U_OrdemVendaExportacaoDocumentos.h"
#include "export_sales/U_OrdemVendaExportacaoDocumentosEmail.h"
#include "export_sales/U_OrdemVendaLocalizaInvoice.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheContainer.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheContainerProduto.h"
#include "export_sales/U_OrdemVendaDetalheExigencia.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheCopiarContainer.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheDocsAnexos.h"
#include "export_sales/U_OrdemVendaExportacaoObservacaoBanco.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheInvoiceHistorico.h"
#include "export_sales/U_OrdemVendaExportacaoProducao.h"
#include "export_sales/U_ImpressaoEtiquetasMensagem.h"
#include "export_sales/U_OrdemVendaExportacaoTransferenciaEtq.h"
#include "export_sales/U_OrdemVendaLeituraEtiquetas.h"
#include "export_sales/U_OrdemVendaImpressao.h"
#include "export_sales/U_RFichaTecnica.h"
#include "frame1/C_PesquisaGlobal7Report.h"
#include "framework/C_DETAIL_FORM.h"
#include "framework/C_DetailGrid2.h"
#include "framework/C_DetailGrid5.h"
#include "framework/C_EntryGrid2.h"
#include "framework/C_EntryGrid5.h"
#include "framework/C_Erro.h"
#include "framework/C_Filter.h"
#include "framework/C_Filter5.h"
#include "framework/C_FiltroGlobal.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/C_Form5.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "framework/Telas.h"
#include "framework/U_AutenticaSenha.h"
#include "framework/U_Login_Confirmacao.h"
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "framework_xe/C_DetailGridXE.h"
#include "framework_xe/C_EntryGridXE.h"
#include "framework_xe/C_Single_FormXE.h"
#include "framework_xe/U_Global_Library.h"
#include "framework_xe/U_NotifyXE.h"
#include "platform/db/oracle/functions/SessionSettings.h"
#include "platform/sys/Abort.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/GridLayouts.h"
#include "platform/ui/GridLevels.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ComPortSetup.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Translation.h"
#include "purchasing/U_MovimentoContratoCambio.h"
#include "purchasing/U_ParametroExportacao.h"
#include "purchasing/U_OrdemCompraDireta.h"
#include "purchasing/U_OrdemCompraDiretaDetalhe.h"
#include "purchasing/U_OrdemCompraDiretaDetalheItem.h"
#include "purchasing/U_ParametroExportacao.h"
#include "tests/support/TestScreen.h"

// The audit looks at the screens as an office screen shows them, wider than the
// 1280 pixels a list must open to when its columns ask for them.
QSize TestScreenSize() { return {1920, 1080}; }

namespace {

using Roteiro = std::function<void(ui::Form&)>;
// Declared ahead of its definition because the `abre` member of Tela takes an Auditoria&, while
// the class itself comes only after Tela.
class Auditoria;

// One form of the audit: how it opens (showing it modally with the script) and
// the components whose items or column titles are data (column names, counts).
struct Tela {
    // Doubles as the trace label of a failure and as the stem of the picture's file name ("cep"
    // gives cep.png and cep-en.png), so it must be unique in the table and valid in a path. Two
    // entries with one name would overwrite each other's pictures.
    const char* nome;
    // Must bring the form up modally and run the script on it once it shows. EveryFormOpensWhole
    // fails an entry whose script did not run. The script of that test ends by setting mrCancel,
    // so whatever an entry does after calling it happens on a form about to close.
    std::function<void(Auditoria&, const Roteiro&)> abre;
    // Matched against Component::Name() in Textos, which then skips the whole component: a grid
    // listed here has none of its column titles compared with their keys. The clipping, look-up,
    // tab and field checks do not read this list and still cover it.
    QStringList dados{};
    // Its texts have Spanish and English ones (the filter builders' texts are
    // Portuguese only so far).
    bool traduzida = true;
};

// Fixture shared by the audit's tests and by the free functions that open the forms. Those
// functions lie outside the class, so the using-declarations below put the inherited members they
// need into its public part.
class Auditoria : public DemoPesquisa {
public:
    // The base fixture comes first, then the folder for the grid layouts. A fatal failure here
    // makes GoogleTest skip the test body, so no form opens without a folder of its own.
    void SetUp() override {
        DemoPesquisa::SetUp();
        ASSERT_TRUE(pasta.isValid());
        // Column widths kept by an earlier run would change what the clipping checks measure. An
        // empty temporary folder makes each test start from the widths the forms themselves give.
        ui::GridLayouts::SetFolder(pasta.path());
    }
    void TearDown() override {
        // The folder is set through a static call and so outlives the fixture object. It is
        // cleared here because `pasta` deletes its directory when the fixture is destroyed, and a
        // later test must not be left pointing at it.
        ui::GridLayouts::SetFolder({});
        DemoPesquisa::TearDown();
    }

    // Shows a form modally with the script, then frees it.
    template <class F>
    void Modal(F* form, const Roteiro& roteiro) {
        // Queued before ShowModal because that call does not return until the form closes; the
        // script is what closes it. The name ties the script to this form, so a form whose Name()
        // differs from the one expected would not be the one served.
        dialogs.ExpectModal(form->Name(), roteiro);
        form->ShowModal();
        // The form is gone after this, so callers hand over a fresh `new` and keep no use for the
        // pointer. Forms that belong to another form must not go through Modal, since their holder
        // would be left with a freed pointer; those entries call ExpectModal and ShowModal
        // themselves.
        form->Free();
    }
    using DemoPesquisa::SelectDemo;
    using LibraryFixture::fx;
    using LibraryFixture::SetCompany;
    using LibraryFixture::dataModule;
    using LibraryFixture::dialogs;
    // Removed with the fixture object, hence only after TearDown has taken the layouts' folder
    // setting away from it.
    QTemporaryDir pasta;
};

// The newer screens over the demo table, on the newer connection (here the
// session's own): a list with its grid and a record form on its current row. Their
// demo texts are Portuguese only.
struct TF_DemoListaXE : C_EntryGridXE::TCF_EntryGridXE {
    explicit TF_DemoListaXE(const QString& sql) : TCF_EntryGridXE(nullptr, "TF_DemoListaXE") {
        setObjectName(QStringLiteral("F_DemoListaXE"));
        SetCaption(QStringLiteral("Pesquisa"));
        // The statement has to be in place before MainTable->Open() further down; the constructor
        // takes it as an argument so that the caller decides which demo rows the list shows.
        MainTable->SQL().SetText(sql);
        // Registers the source under the name that the grid's description repeats as its
        // `.source`. The two strings must match for the grid to be tied to MainTable.
        Tela.Construtor().Source(QStringLiteral("dsMainTable"), dsMainTable.get());
        Tela.Monta({{.name = "G_Lista", .kind = ui::Kind::DBGrid, .source = "dsMainTable",
                     .columns = {{.field = "CODIGO"}, {.field = "NOME", .width = 30}, {.field = "CIDADE"}},
                     .stretch = true, .lines = 6}});
        // Looked up after Monta because the grid does not exist before it. The name is the one
        // given in the description above.
        PrintGrid.Grid = Find<ui::DBGrid>(QStringLiteral("G_Lista"));
        // Opened once the grid is built and bound, and before Conclui and Created, so the closing
        // steps of the construction find the rows there.
        MainTable->Open();
        Tela.Conclui();
        Created();
    }
};

struct TF_DemoRegistroXE : C_DetailGridXE::TCF_DetailGridXE {
    // Only refers to the caller's data source, which must outlive the form. The "detailgridxe"
    // entry keeps it in a local variable and Modal frees the form before that variable goes out of
    // scope.
    explicit TF_DemoRegistroXE(db::DataSource& fonte) : TCF_DetailGridXE(nullptr, "TF_DemoRegistroXE") {
        setObjectName(QStringLiteral("F_DemoRegistroXE"));
        // Must come before Monta, whose three fields name "dsDemo" as their source.
        Tela.Construtor().Source(QStringLiteral("dsDemo"), &fonte);
        Tela.Monta({{.name = "E_Codigo", .kind = ui::Kind::DBEdit, .caption = "Código", .source = "dsDemo",
                     .field = "CODIGO", .width = 8},
                    {.name = "E_Nome", .kind = ui::Kind::DBEdit, .caption = "Nome", .source = "dsDemo", .field = "NOME",
                     .width = 40},
                    {.name = "E_Cidade", .kind = ui::Kind::DBEdit, .caption = "Cidade", .source = "dsDemo",
                     .field = "CIDADE", .width = 20}});
        SetCaption(QStringLiteral("Pesquisa"));
        Tela.Conclui();
        Created();
    }
};

// Shows a newer screen with Global_Library on the session's connection.
template <class Abre>
void NaConexaoXE(Auditoria& a, const Abre& abre) {
    // Lives exactly as long as this call. Whatever `abre` opens on its connection therefore has to
    // be closed and freed before `abre` returns; the entries do so by running modal forms and
    // local queries inside the lambda.
    U_Global_Library::TGlobal_Library biblioteca;
    // Attached before `abre` runs, so the newer screens work on the very connection the fixture
    // writes its rows through and see them without a second login.
    biblioteca.DBXConnection.Attach(a.dataModule->Database1.GetConnection());
    abre();
}

// Texts the same in the three languages.
bool IgualEmTodas(const QString& texto) {
    // Compared whole and with upper and lower case told apart, which is why "OK" and "Ok" are both
    // listed and "Total: " keeps its trailing blank. A text listed here may have an English
    // version equal to its Portuguese one without being reported by NaoTraduzidos.
    static const QStringList iguais = {"&OK",    "OK",     "Ok",          "Login", "Cancel", "Total: ", "=", "<",
                                       "<=",     ">",      ">=",          "<>",    "Filter", "Filter5",
                                       "Detail_Form", "...", "N/A"};
    return iguais.contains(texto);
}

// The demo export orders of company 27, current in the session, on the server
// date of the demo data while a form of the export orders is open.
struct DemoOrdensVenda {
    // `relogio` is bound to the session's own fixedNow, so assigning to it changes the date the
    // session works with. The constructor puts the demo date there and the destructor takes it
    // back, which ties the date to the life of this object.
    explicit DemoOrdensVenda(Auditoria& a) : relogio(oracle::SessionSettings::Of(a.fx.Connection().Handle())->fixedNow) {
        QFile demo(QStringLiteral(TARVO_SOURCE_DIR "/schema/demo/export_orders.sql"));
        QFile destinos(QStringLiteral(TARVO_SOURCE_DIR "/schema/demo/export_orders_destinations.sql"));
        // The order count guards the whole block: many entries create this object on the same
        // database, and running the scripts a second time would insert the same rows again. The
        // count is asked only once both files have opened.
        if (demo.open(QIODevice::ReadOnly) && destinos.open(QIODevice::ReadOnly) &&
            !a.fx.Count("TARVO_VEN.ORDEM_VENDA")) {
            a.fx.Exec(QString::fromUtf8(demo.readAll()));
            a.fx.Exec(QString::fromUtf8(destinos.readAll()));
            // Items, containers and invoice lists are run after the orders, one script at a time
            // and only when its file opens. They share the guard above, so they too go in with the
            // first demo order and not later.
            QFile itens(QStringLiteral(TARVO_SOURCE_DIR "/schema/demo/export_orders_items.sql"));
            if (itens.open(QIODevice::ReadOnly)) a.fx.Exec(QString::fromUtf8(itens.readAll()));
            QFile containers(QStringLiteral(TARVO_SOURCE_DIR "/schema/demo/export_orders_containers.sql"));
            if (containers.open(QIODevice::ReadOnly)) a.fx.Exec(QString::fromUtf8(containers.readAll()));
            QFile listas(QStringLiteral(TARVO_SOURCE_DIR "/schema/demo/export_orders_invoice_lists.sql"));
            if (listas.open(QIODevice::ReadOnly)) a.fx.Exec(QString::fromUtf8(listas.readAll()));
            // Ties the user DEMO to company 27. It stands inside the guard because the row is
            // needed once, like the orders themselves.
            a.fx.Exec(QStringLiteral(R"(INSERT INTO "TARVO.USUARIO_EMPRESA" (USERNAME, CODIGO_EMPRESA) VALUES ('DEMO', 27);)"));
        }
        // Outside the guard: each entry needs company 27 current, also when the rows were already
        // there, since other entries switch the session to companies 1 or 31.
        a.SetCompany(27);
        // The old value must be copied before the next line. `relogio` is a reference, so after
        // the assignment the earlier date could no longer be read.
        antes = relogio;
        relogio = QDateTime(QDate(2026, 12, 18), QTime(10, 0));
    }
    // Restores what the constructor found, an unset date included. Callers declare this object
    // before the forms, so that it is destroyed after the explicit frees at the end of their
    // function and the forms keep the demo date while they close.
    ~DemoOrdensVenda() { relogio = antes; }
    // One message of two lines joined by a carriage return. The "ordemvenda-detalhe" entry hands
    // it to ExpectMessage, because walking the tab order passes through the locked commission
    // field.
    static constexpr const char* ComissaoTravada =
        "Não é possivel aterar a comissão de uma ordem de venda que ja gerou invoices!\r"
        "Altere a comissão dentro do detalhe invoice!";
    // A reference into the session's settings, which must therefore outlive this object. It is
    // declared before `antes`, though `antes` is filled only in the constructor's body.
    std::optional<QDateTime>& relogio;
    std::optional<QDateTime> antes;
};

// A firm entity holding the client role, in the record form of mode "A"; nothing
// of it stays in the database.
void EntidadeCliente(Auditoria& a, const Roteiro& r, int id, const QString& nome, int ativa) {
    // One number serves as entity id, entity code and client code, so a caller only has to choose
    // an id that no other entry uses: 6701 for the active entity, 6702 for the inactive one.
    a.fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", id}, {"CODIGO_ENTIDADE", id}, {"NOME", nome},
                                       {"TIPO_ENTIDADE", u"J"}, {"ATIVA", ativa}});
    a.fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", id}, {"ID_ENTIDADE", id}});
    auto* f = new U_Entidade2_Detalhe::TF_Entidade2_Detalhe;
    // The openings of this form in the file set the global pointer before PreparaDetalhe, so code
    // that reaches the record form through the global finds the one just made and not an earlier
    // one that has been freed.
    U_Entidade2_Detalhe::F_Entidade2_Detalhe = f;
    f->PreparaDetalhe(id, false);
    // Set after PreparaDetalhe and before the form shows. The record tests further down use "A"
    // with an existing id and "N" with a new entity.
    f->situacao = QStringLiteral("A");
    a.Modal(f, r);
    // Gives up what is still uncommitted on the shared connection, so unsaved work of this form
    // does not reach the next entry of the table.
    a.fx.Connection().Rollback();
}

// A raw-material supplier of an agricultural company, from the master record, on
// one tab of the supplier form; nothing of it stays in the database.
void FornecedorNaAba(Auditoria& a, const Roteiro& r, const char* aba) {
    // OR IGNORE because this function runs once for each supplier tab of the table, ten times, and
    // from the second time on company 31 already exists.
    a.fx.Exec("INSERT OR IGNORE INTO \"TARVO_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) "
              "VALUES (31, 'AGROPECUARIA VALE DO TELES PIRES LTDA', 'AGRI')");
    a.SetCompany(31);
    // One entity for the ten tabs.
    if (a.fx.Scalar(QStringLiteral(R"(SELECT COUNT(*) FROM "TARVO_VEN.ENTIDADE" WHERE ID_ENTIDADE = 6745)")).AsInteger() == 0) {
        // Entity and supplier are made together under the one check for entity 6745, so either
        // both are put in or neither. A new row the tabs need belongs in this block as well, or it
        // would be inserted ten times.
        a.fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", 6745}, {"CODIGO_ENTIDADE", 6745}, {"TIPO_ENTIDADE", u"J"},
                                           {"NOME", u"AGROPECUARIA RIO MANSO LTDA"}, {"ATIVA", 1}});
        a.fx.Insert("TARVO_MAT.FORNECEDOR", {{"CODIGO_FORNECEDOR", 6745}, {"ID_ENTIDADE", 6745},
                                             {"RAZAO_SOCIAL", u"AGROPECUARIA RIO MANSO LTDA"}, {"TIPO_FORNECEDOR", u"P"},
                                             {"SITUACAO", u"A"}, {"FORMA_LANCAMENTO", u"B"}, {"SIF", u"1234"}});
    }
    // The registration has to come before AbreFormularioPapel, which is asked for a role and not
    // for a class. The openings in this file follow the same order: register, make the record,
    // prepare it, queue the script, open the role form, free, forget the role forms, roll back.
    U_Entidade2_Fornecedor::RegistraFormulario();
    // The master record is prepared but not shown. It only serves as the place the role form is
    // opened from, and it must stay alive until that modal form has closed.
    auto* registro = new U_Entidade2_Detalhe::TF_Entidade2_Detalhe;
    U_Entidade2_Detalhe::F_Entidade2_Detalhe = registro;
    registro->PreparaDetalhe(6745, false);
    // The lambda replaces the caller's script as the one the dialog runs: it first chooses the tab
    // and widens the window, then lets the caller's script do its checks on the result.
    a.dialogs.ExpectModal(QStringLiteral("F_Entidade2_Fornecedor"), [&](ui::Form& f) {
        auto& fornecedor = static_cast<U_Entidade2_Fornecedor::TF_Entidade2_Fornecedor&>(f);
        // The checks pass over controls that are not visible, so a tab is audited only while it is
        // the active page. Choosing it after the script ran would leave it unchecked.
        fornecedor.PageControl1->SetActivePage(fornecedor.Find<ui::TabSheet>(QString::fromLatin1(aba)));
        // Widens the form by what the tab bar lacks, plus 24 pixels. A bar that wants 1500 pixels
        // and has 1200 makes a form of 1300 pixels 1300 + 300 + 24 = 1624 wide; when the bar
        // already fits, max() gives 0 and only the 24 are added.
        if (auto* abas = fornecedor.PageControl1->findChild<QTabBar*>()) {
            f.resize(f.width() + std::max(0, abas->sizeHint().width() - abas->width()) + 24, f.height());
            // The resize takes effect in the layouts only when the pending events are handled.
            // Without this the script would measure and photograph the former widths.
            ui::FormDriver::ProcessEvents();
        }
        r(f);
    });
    // Returns only when the supplier form has closed, so the lines after it can free the record.
    registro->AbreFormularioPapel(U_Entidade2_Detalhe::TFormularioPapel::Fornecedor);
    registro->Free();
    // Called after the record is freed, in each opening of a role form, so that the next entry
    // starts without the role forms kept from this one.
    U_Entidade2_Detalhe::EsqueceFormulariosPapel();
    a.fx.Connection().Rollback();
}

// The client role of a firm client whose company shows every tab of the client
// form (dependants, suppliers' information, credit approval, the agricultural
// line, the point-of-sale module), opened from the master record as the user does.
// Closing a client form whose row is in edit asks whether to save it: no.
void PerguntaAoFechar(ui::ScriptedDialogs& dialogs, ui::Form& f) {
    // Reads the state at the moment of the call, so it belongs at the end of a script: the checks
    // before it may have moved the row into edit or out of it. The form passed must really be the
    // client form, as the cast is unchecked.
    const db::DataSetState estado = static_cast<U_Entidade2_Cliente::TF_Entidade2_Cliente&>(f).qryCliente->State();
    // The question is expected only for a row in Edit or Insert. Queuing it for a row in Browse
    // would leave a scripted step that no dialog takes.
    if (estado == db::DataSetState::Edit || estado == db::DataSetState::Insert)
        dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::mrNo);
}

// A client's credit as the credit screens show it: a situation, a cadastre type
// with its documents, a request and a delivered document, a crop priced by an
// index.
void CreditoDemo(Auditoria& a, int cliente) {
    // What an earlier form of the audit may have left.
    for (const char* apaga : {"DELETE FROM \"TARVO_FIN.SITUACAO_CLIENTE\" WHERE CODIGO_SITUACAO = 1",
                              "DELETE FROM \"TARVO_FIN.CLIENTE\" WHERE CODIGO_CLIENTE IN (6713, 6714)",
                              "DELETE FROM \"TARVO_FIN.TIPO_CADASTRO_DOCUMENTO\" WHERE ID_TIPO_CADASTRO_DOCUMENTO = 6781",
                              "DELETE FROM \"TARVO_FIN.LIMITE_SOLICITACAO\" WHERE ID_LIMITE_SOLICITACAO = 1",
                              "DELETE FROM \"TARVO_FIN.CLIENTE_DOCUMENTOS\" WHERE ID_CLIENTE_DOCUMENTO = 1",
                              "DELETE FROM \"TARVO_FIN.INDICE_VALOR\" WHERE CODIGO_INDICE = 6791",
                              "DELETE FROM \"TARVO_FIN.INDICE\" WHERE CODIGO_INDICE = 6791",
                              "DELETE FROM \"TARVO_AGR.CULTURA\" WHERE ID_CULTURA = 6791"})
        a.fx.Exec(QString::fromLatin1(apaga));
    // The sequence number 1 ties this situation to the credit request below, which carries the
    // same number. The credit request screen's query joins the two by it.
    a.fx.Insert("TARVO_FIN.SITUACAO_CLIENTE",
                {{"CODIGO_SITUACAO", 1}, {"SEQUENCIAL_SITUACAO_CLIENTE", 1}, {"DESCRICAO", u"LIBERADO"}});
    // The head-office client. Its CGC 11222333000181 is what the branch client of the
    // "solicita-alteracao-limite-credito" entry gives as its CGC_MATRIZ, which makes the two one
    // network.
    a.fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 6713}, {"RAZAO_SOCIAL", u"ATACADO PANTANAL LTDA"},
                                      {"TIPO_PESSOA", u"J"}, {"CGC", u"11222333000181"}, {"LIMITE_PEDIDO", 2000}});
    // Document type 6781 belongs to cadastre type 6780. The delivered document below points at
    // 6781, and the "entidade-cliente-documento-credito" entry hands 6780 to its form as the
    // client's cadastre type.
    a.fx.Insert("TARVO_FIN.TIPO_CADASTRO_DOCUMENTO", {{"ID_TIPO_CADASTRO_DOCUMENTO", 6781}, {"ID_TIPO_CADASTRO", 6780},
                                                      {"DESCRICAO", u"CONTRATO SOCIAL"}, {"PRAZO_ENTREGA", 30}});
    // Only the client code varies between callers; the ids are fixed, which is why the deletions
    // at the top must run first. No client row is made here for `cliente`, so a caller that shows
    // the client itself has to put it in.
    a.fx.Insert("TARVO_FIN.LIMITE_SOLICITACAO",
                {{"ID_LIMITE_SOLICITACAO", 1}, {"CODIGO_CLIENTE", cliente}, {"VALOR_SOLICITADO", 25000},
                 {"SITUACAO", u"P"}, {"USUARIO", u"DEMO"}, {"DATA", QDateTime(QDate(2024, 3, 15), QTime(10, 30))},
                 {"DATA_SITUACAO", QDateTime(QDate(2024, 3, 15), QTime(10, 30))}, {"MOTIVO", u"SAFRA"},
                 {"OBSERVACAO", u"AGUARDA BALANÇO"}, {"SEQUENCIAL_SITUACAO_CLIENTE", 1}});
    // The dates agree with the document type: the request of 15 March 2024, 10:30, plus the 30
    // days of PRAZO_ENTREGA gives the due date 14 April 2024, 10:30. The delivery on 20 March lies
    // before it.
    a.fx.Insert("TARVO_FIN.CLIENTE_DOCUMENTOS",
                {{"ID_CLIENTE_DOCUMENTO", 1}, {"CODIGO_CLIENTE", cliente}, {"ID_TIPO_CADASTRO_DOCUMENTO", 6781},
                 {"DATA_VENCIMENTO", QDateTime(QDate(2024, 4, 14), QTime(10, 30))},
                 {"DATA_ENTREGA", QDateTime(QDate(2024, 3, 20), QTime(9, 0))}, {"USUARIO", u"DEMO"}});
    // The index, its value and the crop share the number 6791. The crop refers to the index by
    // CODIGO_INDICE, so the value 128.5 is reached from the crop through that link.
    a.fx.Insert("TARVO_FIN.INDICE", {{"CODIGO_INDICE", 6791}, {"DESCRICAO", u"SACA DE SOJA"}});
    a.fx.Insert("TARVO_FIN.INDICE_VALOR",
                {{"CODIGO_INDICE", 6791}, {"DATA", QDateTime(QDate(2024, 3, 1), QTime())}, {"VALOR", 128.5}});
    a.fx.Insert("TARVO_AGR.CULTURA", {{"ID_CULTURA", 6791}, {"CODIGO_CULTURA", u"SOJA"}, {"DESCRICAO", u"SOJA EM GRÃO"},
                                      {"CODIGO_UNIDADE_MEDIDA", u"SC"}, {"MEDIA_PRODUTIVIDADE_HA", 58},
                                      {"FATOR_CONVERSAO_KG", 60}, {"CODIGO_INDICE", 6791}});
}

// Base of most of the client entries: it makes the client 6710, opens its form through the master
// record and runs the given script inside the modal loop. Entries that need a further form pass a
// script that opens it from within, and end by closing the client form themselves.
void ClienteCompleto(Auditoria& a, const Roteiro& r) {
    // The UPDATE that follows has no WHERE and changes whatever rows exist. On an empty table it
    // would change nothing and the settings would be lost, so one row is made first.
    if (a.fx.Count(QStringLiteral("TARVO.CONFIG_TARVO")) == 0)
        a.fx.Insert(QStringLiteral("TARVO.CONFIG_TARVO"), {{QStringLiteral("CODIGO_PAIS_EMPRESA"), 55}});
    // These switches decide which tabs the client form shows. ClientFormWholeOnEveryTab counts the
    // visible tabs, so turning one of them off here changes that count as well.
    a.fx.Exec(QStringLiteral("UPDATE \"TARVO.CONFIG_TARVO\" SET CODIGO_PAIS_EMPRESA = 55, CONTROLA_DEPENDENTE = 1, "
                             "CLIENTE_FORNECEDOR = 1, APROVACAO_LIMITE_CREDITO = 1, "
                             "MASCARA_CNPJ = '99.999.999/9999-99;0;_', MASCARA_CPF = '999.999.999-99;0;_'"));
    a.SetCompany(1);
    // Company 1 is replaced and not merely added when absent, because the form depends on its
    // RAMO_ATIVIDADE and a row from elsewhere may hold another value.
    a.fx.Exec(QStringLiteral("DELETE FROM \"TARVO_FIS.EMPRESA\" WHERE CODIGO_EMPRESA = 1"));
    // What an earlier opening in the same run left behind goes first.
    a.fx.Exec(QStringLiteral("DELETE FROM \"TARVO_PDV.PARAMETRO_EMPRESA\" WHERE CODIGO_EMPRESA = 1; "
                             "DELETE FROM \"TARVO_VEN.ENTIDADE\" WHERE ID_ENTIDADE = 6710; "
                             "DELETE FROM \"TARVO_FIN.CLIENTE\" WHERE ID_ENTIDADE = 6710; "
                             "DELETE FROM \"TARVO_FIN.DEPENDENTES\" WHERE SEQUENCIAL_DEPENDENTES = 1"));
    a.fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}, {"RAZAO_SOCIAL", u"FRIGORIFICO MODELO LTDA"},
                                      {"RAMO_ATIVIDADE", u"AGRI"}});
    // Its rows again for every screen that opens it.
    a.fx.Exec(QStringLiteral("DELETE FROM \"TARVO_PDV.PARAMETRO_EMPRESA\" WHERE CODIGO_EMPRESA = 1; "
                             "DELETE FROM \"TARVO_FIN.DEPENDENTES\" WHERE SEQUENCIAL_DEPENDENTES = 1; "
                             "DELETE FROM \"TARVO_FIN.CLIENTE\" WHERE CODIGO_CLIENTE = 6710; "
                             "DELETE FROM \"TARVO_VEN.ENTIDADE\" WHERE ID_ENTIDADE = 6710"));
    a.fx.Insert("TARVO_PDV.PARAMETRO_EMPRESA", {{"CODIGO_EMPRESA", 1}});
    // The rows are inserted from the entity outwards: the client row refers to entity 6710, and
    // the dependant to client 6710. Scripts that add their own rows, such as AgenteDoCliente, rely
    // on that client code.
    a.fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", 6710}, {"CODIGO_ENTIDADE", 6710},
                                       {"NOME", u"ATACADO PANTANAL LTDA"}, {"FANTASIA", u"PANTANAL"},
                                       {"TIPO_ENTIDADE", u"J"}, {"ATIVA", 1}, {"CPF_CNPJ", u"11222333000181"},
                                       {"CIDADE", u"CUIABA"}, {"UF", u"MT"}});
    a.fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 6710}, {"ID_ENTIDADE", 6710},
                                      {"RAZAO_SOCIAL", u"ATACADO PANTANAL LTDA"}, {"ORIGEM", u"C"}});
    a.fx.Insert("TARVO_FIN.DEPENDENTES", {{"SEQUENCIAL_DEPENDENTES", 1}, {"CODIGO_CLIENTE", 6710},
                                          {"NOME", u"ANA PANTANAL"}, {"SEXO", u"F"}, {"GRAU_PARENTESCO", 1},
                                          {"INATIVO", 1}});
    U_Entidade2_Cliente::RegistraFormulario();
    auto* registro = new U_Entidade2_Detalhe::TF_Entidade2_Detalhe;
    U_Entidade2_Detalhe::F_Entidade2_Detalhe = registro;
    registro->PreparaDetalhe(6710, false);
    // Wraps the caller's script so that the question about unsaved data is prepared after it, when
    // the final state of the client row is known. The scripts given to ClienteCompleto therefore
    // must not queue that question themselves.
    a.dialogs.ExpectModal(QStringLiteral("F_Entidade2_Cliente"), [&](ui::Form& f) {
        r(f);
        PerguntaAoFechar(a.dialogs, f);
    });
    // Blocks until the script has set the client form's modal result.
    registro->AbreFormularioPapel(U_Entidade2_Detalhe::TFormularioPapel::Cliente);
    registro->Free();
    U_Entidade2_Detalhe::EsqueceFormulariosPapel();
    // After the form and its record are gone, drops what the script and the form left uncommitted.
    a.fx.Connection().Rollback();
}

// The agent form on a link of the client of ClienteCompleto, an agent of the
// client's region, with the periodicity given, as "Modifica" of the agents' list
// shows it; the link is left unchanged.
void AgenteDoCliente(Auditoria& a, const Roteiro& r, const char* periodicidade) {
    // The whole scene runs inside the client form's modal loop: rows for the agent, the region on
    // the client, the agents' list, then the agent form over it. `r` closes only the agent form,
    // hence the mrCancel for the client form at the end.
    ClienteCompleto(a, [&](ui::Form& f) {
        auto& cliente = static_cast<U_Entidade2_Cliente::TF_Entidade2_Cliente&>(f);
        a.fx.Insert("TARVO_FIN.REGIAO_VENDA", {{"SEQUENCIAL_REGIAO_VENDA", 6711}, {"NOME", u"BAIXADA CUIABANA"}});
        a.fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", 6711}, {"CODIGO_ENTIDADE", 6711},
                                           {"NOME", u"JOAO CARLOS REPRESENTACOES"}, {"FANTASIA", u"JOAO CARLOS"},
                                           {"TIPO_ENTIDADE", u"F"}, {"ATIVA", 1}});
        a.fx.Insert("TARVO_FIN.REPRESENTANTE", {{"CODIGO_REPRESENTANTE", 6711}, {"NOME_FANTASIA", u"JOAO CARLOS"}});
        // Links representative 6711 to region 6711. Together with the region set on the client
        // below, it makes the agent one of the client's own region.
        a.fx.Insert("TARVO_FIN.REGIAO_REPRESENTANTE", {{"SEQUENCIAL_REGIAO_REPRESENTANT", 6711},
                                                     {"SEQUENCIAL_REGIAO_VENDA", 6711},
                                                     {"CODIGO_REPRESENTANTE", 6711}});
        // The link row to be shown. PERIODICIDADE_VISITA takes the caller's letter, and both visit
        // days are filled in each case, so what differs between the two entries is only what the
        // form chooses to show.
        a.fx.Insert("TARVO_FIN.CLIENTE_REPRESENTANTE",
                    {{"ID_CLIENTE_REPRESENTANTE", 6711}, {"CODIGO_CLIENTE", 6710}, {"CODIGO_REPRESENTANTE", 6711},
                     {"ROTA_VISITA", u"CPA"}, {"SEQUENCIA_VISITA", 3},
                     {"PERIODICIDADE_VISITA", QString::fromLatin1(periodicidade)}, {"DIA_VISITA", 2},
                     {"DIA_VISITA2", 5}, {"MEDIA_COMPRA", 1500}, {"LIMITE_PEDIDO", 3000}});
        // A field can be set only on a row in edit. The form may already have put the client into
        // that state, and the check avoids asking for it twice.
        if (cliente.qryCliente->State() == db::DataSetState::Browse) cliente.qryCliente->Edit();
        cliente.qryCliente->FieldByName("SEQUENCIAL_REGIAO_VENDA").SetAsInteger(6711);
        // The region has to be on the client row before the commercial lists are fetched and the
        // agents' list is opened.
        auto& agentes = U_Entidade2_Cliente_ListasComerciais::De(cliente);
        agentes.AbreAgentes();
        a.dialogs.ExpectModal(QStringLiteral("F_Entidade2_Cliente_Agente"), [&](ui::Form& d) {
            // Compares the first letter of the periodicity: "B" must show the second day's combo
            // box and "S" must hide it. It is checked before `r`, which may close the form.
            EXPECT_EQ(agentes.Agente->DBComboBoxDias2->isVisible(), *periodicidade == 'B') << "the second visit day";
            r(d);
            // The link may have gone into edit when the form opened. Cancelling inside the script,
            // before the form closes, leaves no changed row behind for the client form.
            agentes.Q_ClienteRepresentante->Cancel();
        });
        // Opens the agent form modally and serves the script queued just above; it returns when
        // that form has closed.
        agentes.Agente->AlteraRegistro(*agentes.Q_ClienteRepresentante);
        // Closes the client form, whose script this is. Its row is in edit because of the region,
        // so ClienteCompleto then expects the question about saving.
        f.SetModalResult(ui::mrCancel);
    });
}

// The record form of a catalogue list on a new row, as its "Inclui" shows it;
// the row and the list are let go after the script.
template <class L>
void NovoNaLista(Auditoria& a, const Roteiro& r, L* lista) {
    // The list is shown without a modal loop, since it only has to exist with its table open. L
    // must offer `Detalhe` and `MainTable`; both users of this template are catalogue lists with
    // those members.
    ui::FormDriver(*lista).Show();
    a.dialogs.ExpectModal(lista->Detalhe->Name(), [&](ui::Form& f) {
        r(f);
        // Drops the new row while its form is still open. When the form then closes, the table has
        // no insertion left to ask about.
        lista->MainTable->Cancel();
    });
    lista->Detalhe->NovoRegistro(*lista->MainTable);
    // Frees the list only; `Detalhe` is held by it and is not freed here.
    lista->Free();
}

// A record form of the client form's lists on a new row of its list `lista`:
// `cria` gives it for the client form, the script runs on it, the row is let go.
using U_Entidade2_Cliente::TF_Entidade2_Cliente;
using U_Entidade2_Cliente_ListasOcorrencias::TListasOcorrencias;
// `lista` is a pointer to a member, so the caller names which of the client form's queries to use
// before any client form exists. F needs a Name() and a NovoRegistro() taking a query.
template <class F>
void RegistroDoCliente(Auditoria& a, const Roteiro& r, std::unique_ptr<db::Query> TF_Entidade2_Cliente::*lista,
                       const std::function<F*(TF_Entidade2_Cliente&)>& cria) {
    ClienteCompleto(a, [&](ui::Form& f) {
        auto& cliente = static_cast<TF_Entidade2_Cliente&>(f);
        // Two steps in one: `cliente.*lista` picks the unique_ptr of this client form, and the
        // outer star the query it owns. The query stays the form's.
        db::Query& q = *(cliente.*lista);
        // Some lists are opened by the form itself and others only with their tab. An open one is
        // left as it is.
        if (!q.Active()) q.Open();
        // The form given back is not freed here. RegistroDasOcorrencias hands out one that the
        // occurrence lists keep, so a Free at this place would take it from them.
        F* registro = cria(cliente);
        a.dialogs.ExpectModal(registro->Name(), [&](ui::Form& d) {
            r(d);
            // Drops the whole set of cached changes of the list, the new row among them, and does
            // so before the record form closes.
            q.CancelUpdates();
        });
        registro->NovoRegistro(q);
        f.SetModalResult(ui::mrCancel);
    });
}

// The same for a record form the client's occurrence lists keep.
template <class F>
void RegistroDasOcorrencias(Auditoria& a, const Roteiro& r, std::unique_ptr<db::Query> TF_Entidade2_Cliente::*lista,
                            QPointer<F> TListasOcorrencias::*registro) {
    // Fetches the lists object of this very client form and takes the record form from the member
    // the caller named. The member is a QPointer, so data() would give null had the form been
    // destroyed already.
    RegistroDoCliente<F>(a, r, lista, [registro](TF_Entidade2_Cliente& c) {
        return (U_Entidade2_Cliente_ListasOcorrencias::De(c).*registro).data();
    });
}

// A record form of the client's preference lists, opened by its list's
// "Adiciona" on client `id` left as read (no interim save); its new row is
// dropped before it closes, and nothing of it stays in the database.
void PreferenciaCliente(Auditoria& a, const Roteiro& r, int id, const char* lista, const char* formulario) {
    a.SetCompany(1);
    a.fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", id}, {"CODIGO_ENTIDADE", id}, {"NOME", u"ATACADO PANTANAL LTDA"},
                                       {"TIPO_ENTIDADE", u"J"}, {"ATIVA", 1}});
    // Unlike ClienteCompleto, this makes only an entity and a client with their keys. Each caller
    // passes an id of its own, from 6741 to 6744, so the four entries do not meet on the same
    // rows.
    a.fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", id}, {"ID_ENTIDADE", id}});
    U_Entidade2_Cliente::RegistraFormulario();
    auto* registro = new U_Entidade2_Detalhe::TF_Entidade2_Detalhe;
    U_Entidade2_Detalhe::F_Entidade2_Detalhe = registro;
    registro->PreparaDetalhe(id, false);
    a.dialogs.ExpectModal(QStringLiteral("F_Entidade2_Cliente"), [&](ui::Form& f) {
        auto& cliente = static_cast<U_Entidade2_Cliente::TF_Entidade2_Cliente&>(f);
        // Adding to a list while the client row is in edit would first save the client. Cancelling
        // brings the row back to how it was read, so the action goes straight to the list's form.
        if (cliente.qryCliente->State() != db::DataSetState::Browse) cliente.qryCliente->Cancel();
        const QString nome = QString::fromLatin1(lista);
        // Queued inside the client form's script, because this second dialog opens while the first
        // is still modal. `formulario` must be the name of the form that the list `lista` opens.
        a.dialogs.ExpectModal(QString::fromLatin1(formulario), [&](ui::Form& d) {
            r(d);
            // Cancels the row of the list's own query, reached again by its name, while the form
            // is still open.
            cliente.Listas->Lista(nome)->consulta->Cancel();
        });
        // Runs the list's action as its button would and returns after the preference form has
        // closed.
        cliente.Listas->Executa(nome, U_Entidade2_Cliente_Listas::TOperacao::Adiciona);
        // Placed after the action, since that may have changed the client row's state; the right
        // answer is queued only if the question will come.
        PerguntaAoFechar(a.dialogs, f);
        f.SetModalResult(ui::mrCancel);
    });
    registro->AbreFormularioPapel(U_Entidade2_Detalhe::TFormularioPapel::Cliente);
    registro->Free();
    U_Entidade2_Detalhe::EsqueceFormulariosPapel();
    a.fx.Connection().Rollback();
}

// The demo order's list with the record form on order 2701, as its list leaves it;
// `corpo` runs on the record form, and everything is freed after it.
void NaOrdemDemo(Auditoria& a,
                 const std::function<void(U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe*)>& corpo) {
    // Declared first so that it is destroyed last: the demo date stays in force until the list and
    // the record form have been freed.
    DemoOrdensVenda demo(a);
    auto* lista = new U_OrdemVendaExportacao::TF_OrdemVendaExportacao;
    // The list is shown without a modal loop; a form opened from it then finds its table open and
    // standing on an order.
    ui::FormDriver(*lista).Show();
    lista->MainTable->Locate("ID_ORDEM_VENDA", 2701);
    auto* d = lista->F_OrdemVendaExportacaoDetalhe;
    // Lends the list's table to the record form, which is not shown here and so has not received
    // it through AlteraRegistro. The forms that `corpo` opens can then reach the order through
    // `d`.
    d->MainTable = lista->MainTable.get();
    corpo(d);
    // Taken back before the list is freed, because the table belongs to the list and the record
    // form must not hold a pointer to it while both go.
    d->MainTable = nullptr;
    lista->Free();
}

// The demo order's list and record form with the invoice form on the demo invoice
// VT-2701/26, as "Altera Item" of the invoices grid leaves them; `corpo` runs
// there, and everything is freed after it.
void NaInvoiceDemo(Auditoria& a,
                   const std::function<void(U_OrdemVendaExportacaoDetalheInvoice::TF_OrdemVendaExportacaoDetalheInvoice&)>& corpo) {
    // Builds on NaOrdemDemo, so the order list and its record form are around `corpo` the whole
    // time. The generic lambda receives the record form.
    NaOrdemDemo(a, [&](auto* d) {
        d->buscaParametrosExp();
        // The three parameters must be set before Open. The order limits the rows and the invoice
        // id is left empty, so the row wanted is chosen afterwards with Locate.
        d->Q_Invoice->ParamByName("id_ordem_venda").SetValue(2701);
        d->Q_Invoice->ParamByName("id_invoice").SetValue(db::Value());
        d->Q_Invoice->ParamByName("utiliza_valor_base_fob").SetValue(0);
        d->Q_Invoice->Open();
        d->Q_Invoice->Locate("ID_INVOICE", 2701);
        // The member's declared type is more general than the form it holds. The cast gives
        // `corpo` the invoice form's own members and is unchecked, so it relies on the record form
        // having put that very class there.
        corpo(*static_cast<U_OrdemVendaExportacaoDetalheInvoice::TF_OrdemVendaExportacaoDetalheInvoice*>(
            d->F_OrdemVendaExportacaoDetalheInvoice));
        // A row that `corpo` left in edit is given up here, before NaOrdemDemo frees the list.
        if (d->Q_Invoice->State() != db::DataSetState::Browse) d->Q_Invoice->Cancel();
    });
}

// The container form's items of the demo order's warehouse container, its second
// product (the shin shank, with a shipping criterion) current, as the container
// form leaves them; `corpo` runs there.
void NoItemContainerDemo(Auditoria& a,
                         const std::function<void(U_OrdemVendaExportacaoDetalheContainer::TF_OrdemVendaExportacaoDetalheContainer&)>& corpo) {
    NaOrdemDemo(a, [&](auto* d) {
        d->buscaParametrosExp();
        // The order of steps follows the nesting: first the container query for order 2701 and its
        // row 2702, then the items of that container, then item 2704. The item query is limited by
        // the container id and opened only when that is set.
        d->Q_Container->ParamByName("id_ordem_venda").SetValue(2701);
        d->Q_Container->Open();
        d->Q_Container->Locate("ID_CONTAINER", 2702);
        // The same unchecked narrowing as for the invoice form: the record form holds the
        // container form under a more general type.
        auto& c = *static_cast<U_OrdemVendaExportacaoDetalheContainer::TF_OrdemVendaExportacaoDetalheContainer*>(
            d->F_OrdemVendaExportacaoDetalheContainer);
        c.Q_ContainerProduto->ParamByName("id_container").SetValue(2702);
        c.Q_ContainerProduto->Open();
        c.Q_ContainerProduto->Locate("ID_CONTAINER_PRODUTO", 2704);
        corpo(c);
        // Cancels an item still in edit or insertion, so the queries are at rest when the list is
        // freed. The container query itself is left as opened.
        if (c.Q_ContainerProduto->State() != db::DataSetState::Browse) c.Q_ContainerProduto->Cancel();
    });
}

// What the invoice form shows that its table does not say: the value's currency,
// the totals, the order's header and the lists' grouped rows.
const QStringList kDadosInvoice = {"dbeValorMoedaVenda_Label", "dbcTipoDeclaracao", "grdPedidosGerados",
                                   "grdDespesasPrevisao", "grdNotasDespesa", "grdDespesas", "grdHistorico",
                                   "grdEnvioBanco"};

// The client form of a client with an account per company and one per outgoing
// category, on its "Contabilidade" tab; `corpo` runs there. The rows are made
// once, before the master record's transaction, and serve both entries.
void NasContasDoCliente(Auditoria& a, const std::function<void(U_Entidade2_Cliente::TF_Entidade2_Cliente&)>& corpo) {
    a.SetCompany(1);
    // Company 8001 stands for the whole block: if it exists, the rows below were put in by the
    // first of the two entries. A row added to the scene must go inside, or the second entry would
    // insert it twice.
    if (a.fx.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"TARVO_FIS.EMPRESA\" WHERE CODIGO_EMPRESA = 8001")).AsInteger() == 0) {
        a.fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 8001}, {"RAZAO_SOCIAL", u"FRIGORIFICO SERRA AZUL LTDA"}});
        a.fx.Insert("TARVO_FIS.CONTA_CONTABIL", {{"CODIGO_CONTA_CONTABIL", 8101}, {"CONTA", 81001},
                                                 {"DESCRICAO", u"CLIENTES ATACADO"}, {"ATIVA", 1}, {"CODIGO_EMPRESA", 8001}});
        a.fx.Insert("TARVO_FIS.CONTA_CONTABIL_CLIENTE", {{"CODIGO_CONTA_CONTABIL", 8101}});
        a.fx.Insert("TARVO_FIS.HISTORICO", {{"ID_HISTORICO", 8001}, {"CODIGO_HISTORICO", 801},
                                            {"DESCRICAO", u"VENDA DE MERCADORIAS A PRAZO"}});
        // Only this row uses OR IGNORE, since category 3 may already be there from other demo
        // data. The other rows of the block have keys of their own.
        a.fx.Exec(QStringLiteral("INSERT OR IGNORE INTO \"TARVO_VEN.CATEGORIA_PEDIDO\" (SEQUENCIAL_CATEGORIA_PEDIDO, "
                                 "DESCRICAO, ATIVA) VALUES (3, 'VENDA NOTA FISCAL', 1)"));
        a.fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", 6731}, {"CODIGO_ENTIDADE", 6731},
                                           {"NOME", u"DISTRIBUIDORA CHAPADA LTDA"}, {"TIPO_ENTIDADE", u"J"}, {"ATIVA", 1}});
        a.fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 6731}, {"ID_ENTIDADE", 6731}});
        // Exactly one account by company and, just below, one by category. The
        // "entidade-cliente-contas-empresa-categoria" entry checks both lists for a record count
        // of 1, so a second row here would fail it.
        a.fx.Insert("TARVO_FIS.PARAMETRO_CLIENTE", {{"ID_PARAMETRO_CLIENTE", 8001}, {"CODIGO_CLIENTE", 6731},
                                                    {"CODIGO_EMPRESA", 8001}, {"CODIGO_CONTA_CONTABIL", 8101}});
        a.fx.Insert("TARVO_VEN.CONTA_CATEGORIA", {{"SEQUENCIAL_CONTA_CATEGORIA", 8001}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 3},
                                                  {"CODIGO_CLIENTE", 6731}, {"CODIGO_CONTA_CONTABIL", 8101},
                                                  {"ID_HISTORICO", 8001}, {"CODIGO_EMPRESA", 8001}});
    }
    U_Entidade2_Cliente::RegistraFormulario();
    auto* registro = new U_Entidade2_Detalhe::TF_Entidade2_Detalhe;
    U_Entidade2_Detalhe::F_Entidade2_Detalhe = registro;
    registro->PreparaDetalhe(6731, false);
    a.dialogs.ExpectModal(QStringLiteral("F_Entidade2_Cliente"), [&](ui::Form& f) {
        auto& cliente = static_cast<U_Entidade2_Cliente::TF_Entidade2_Cliente&>(f);
        // The accounts are on this tab, and the checks look only at what is visible.
        cliente.PageControl1->SetActivePage(cliente.TbsContabilidade);
        // Widens the window as FornecedorNaAba does: by what the tab bar lacks of its wanted
        // width, plus 24 pixels, followed by the events that lay it out.
        if (auto* abas = cliente.PageControl1->findChild<QTabBar*>()) {
            f.resize(f.width() + std::max(0, abas->sizeHint().width() - abas->width()) + 24, f.height());
            ui::FormDriver::ProcessEvents();
        }
        corpo(cliente);
        // Read after `corpo`, which may have left the client row in edit. `corpo` must itself set
        // the form's modal result, directly or through the audit's script.
        PerguntaAoFechar(a.dialogs, f);
    });
    registro->AbreFormularioPapel(U_Entidade2_Detalhe::TFormularioPapel::Cliente);
    registro->Free();
    U_Entidade2_Detalhe::EsqueceFormulariosPapel();
    a.fx.Connection().Rollback();
}

// A role form of a demo entity opened from its master record and left unsaved;
// `linhas` puts in the entity's role rows.
void PapelDemo(Auditoria& a, const Roteiro& r, int id, const char* tipo, const QString& nome,
               U_Entidade2_Detalhe::TFormularioPapel papel, const char* instancia, bool emEdicao,
               const std::function<void()>& linhas) {
    // Makes sure the settings table has a row, because the UPDATE that follows has no WHERE and
    // cannot create one.
    if (a.fx.Count(QStringLiteral("TARVO.CONFIG_TARVO")) == 0)
        a.fx.Insert(QStringLiteral("TARVO.CONFIG_TARVO"), {{QStringLiteral("CODIGO_PAIS_EMPRESA"), 55}});
    a.fx.Exec(QStringLiteral("UPDATE \"TARVO.CONFIG_TARVO\" SET CODIGO_PAIS_EMPRESA = 55, LOTES_ABATE_MANUAL_RESERVADOS = 1, "
                             "MASCARA_CNPJ = '99.999.999/9999-99;0;_', MASCARA_CPF = '999.999.999-99;0;_'"));
    // The entity goes in before `linhas` runs, since the role rows refer to its id.
    a.fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", id}, {"CODIGO_ENTIDADE", id}, {"TIPO_ENTIDADE", QString::fromLatin1(tipo)},
                                       {"NOME", nome}, {"ATIVA", 1}});
    linhas();
    // Both role forms are registered on each call, and `papel` picks the one that opens. A further
    // role served by this function needs its registration here.
    U_Entidade2_Cooperado::RegistraFormulario();
    U_Entidade2_Pecuarista::RegistraFormulario();
    auto* registro = new U_Entidade2_Detalhe::TF_Entidade2_Detalhe;
    U_Entidade2_Detalhe::F_Entidade2_Detalhe = registro;
    registro->PreparaDetalhe(id, false);
    // `instancia` has to be the name of the form that `papel` opens; the two come from the caller
    // separately and nothing here compares them.
    a.dialogs.ExpectModal(QString::fromLatin1(instancia), [&](ui::Form& f) {
        r(f);
        // `emEdicao` says whether the form asks about saving when it closes: the cattle-raiser
        // form does, the member form does not. The answer is queued after the script and before
        // the form closes.
        if (emEdicao) a.dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::mrNo);
    });
    registro->AbreFormularioPapel(papel);
    registro->Free();
    U_Entidade2_Detalhe::EsqueceFormulariosPapel();
    a.fx.Connection().Rollback();
}

void PecuaristaDemo(Auditoria& a, const Roteiro& r, int id, const char* tipo, const QString& nome) {
    // The type letter goes to the entity here and again to the role row below as TIPO_PESSOA, so
    // the two agree for both callers, "J" and "F".
    PapelDemo(a, r, id, tipo, nome, U_Entidade2_Detalhe::TFormularioPapel::Pecuarista, "F_Entidade2_Pecuarista", true, [&] {
        a.fx.Insert("TARVO_PEC.PECUARISTA", {{"ID_PECUARISTA", id}, {"ID_ENTIDADE", id}, {"CPF_CNPJ", u"67056705005"},
                                             {"DESTACA_FUNRURAL", 1}, {"INCIDENCIA_FUNRURAL", u"F"},
                                             {"ALIQUOTA_FUNRURAL", 1.5}, {"PREVIDENCIA_CONTRIBUICAO", u"1"},
                                             {"TIPO_PESSOA", QString::fromLatin1(tipo)}, {"NR_LOTE_INICIAL", 100},
                                             {"NR_LOTE_FINAL", 199}});
        // A judicial process and, after it, the link to the cattle raiser. All three rows take the
        // entity's id as their key, so the entries with 6785 and 6786 stay apart, and the link can
        // be written without looking up a key.
        a.fx.Insert("TARVO_FIS.REINF_PROCESSO", {{"ID_REINF_PROCESSO", id}, {"CODIGO_TIPO_PROCESSO", 2},
                                                 {"NUMERO_PROCESSO", u"0001234-56.2023.4.01.3600"},
                                                 {"INICIO_VALIDADE", 44927.0}, {"FIM_VALIDADE", 46752.0}});
        a.fx.Insert("TARVO_PEC.PECUARISTA_PROCESSO_JUDICIAL",
                    {{"ID_PECUARISTA_PROC_JUDICIAL", id}, {"ID_PECUARISTA", id}, {"ID_REINF_PROCESSO", id}});
    });
}

const std::vector<Tela>& Telas() {
    // Built at the first call and kept for the rest of the run. The entries open in this order on
    // one database, so a new entry should pick ids no other uses or clear its rows first, as
    // CreditoDemo and ClienteCompleto do.
    static const std::vector<Tela> telas = {
        {"base", [](Auditoria& a, const Roteiro& r) { a.Modal(new C_Global_Form5::TF_Global_Form5, r); }},
        {"single", [](Auditoria& a, const Roteiro& r) { a.Modal(new C_Form5::TF_Single_Form5, r); }},
        {"filter", [](Auditoria& a, const Roteiro& r) { a.Modal(new C_Filter::TFilter, r); }},
        {"filter5", [](Auditoria& a, const Roteiro& r) { a.Modal(new C_Filter5::TFilter5, r); }},
        {"detail-form", [](Auditoria& a, const Roteiro& r) { a.Modal(new C_DETAIL_FORM::TDetail_Form, r); }},
        {"detailgrid2", [](Auditoria& a, const Roteiro& r) { a.Modal(new C_DetailGrid2::TF_DetailGrid2, r); }},
        {"detailgrid5", [](Auditoria& a, const Roteiro& r) { a.Modal(new C_DetailGrid5::TF_DetailGrid5, r); }},
        {"entrygrid2", [](Auditoria& a, const Roteiro& r) { a.Modal(new C_EntryGrid2::TF_EntryGrid2, r); }},
        {"entrygrid5",
         [](Auditoria& a, const Roteiro& r) {
             // The list gets its statement before Modal shows it; without one there would be no
             // columns to audit.
             auto* f = new C_EntryGrid5::TF_EntryGrid5;
             f->MainTable->SQL().SetText(a.SelectDemo());
             a.Modal(f, r);
         }},
        {"pesquisa",
         [](Auditoria& a, const Roteiro& r) {
             // A local object, not a `new`: this dialog shows itself through Open(), so Modal,
             // which would free it, does not apply. The script is queued under its name just
             // before.
             C_PesquisaGlobal::TF_PesquisaGlobal d;
             // The condition names the parameter WordSearch, which the dialog fills while
             // searching. The upper-casing on the column side makes the comparison depend on the
             // text it is given.
             d.Query.SQL().SetText(a.SelectDemo() + " WHERE UPPER(NOME) LIKE :WordSearch");
             d.ResultField = 1;
             d.WordSearch = true;
             a.dialogs.ExpectModal(d.Name(), r);
             d.Open();
         },
         {"DBGrid1"}},
        {"pesquisa2",
         [](Auditoria& a, const Roteiro& r) {
             C_PesquisaGlobal2::TF_PesquisaGlobal2 d;
             a.dialogs.ExpectModal(d.Name(), r);
             d.Open(a.SelectDemo(), 1, 2, 1, C_PesquisaGlobal2::pgWordSearch);
         },
         {"DBGrid1", "ComboBox1"}},
        {"pesquisa5",
         [](Auditoria& a, const Roteiro& r) {
             C_PesquisaGlobal5::TF_PesquisaGlobal5 d;
             a.dialogs.ExpectModal(d.Name(), r);
             d.Open(a.SelectDemo(), 1, 2, 1, C_PesquisaGlobal5::pgWordSearch, "NOME");
         },
         {"DBGrid1", "ComboBox1"}},
        {"pesquisa5report",
         [](Auditoria& a, const Roteiro& r) {
             C_PesquisaGlobal5Report::TF_PesquisaGlobal5Report d;
             // The constant column SEL starts each row at 0 and goes together with
             // utilizaMultiplasSelecao. ATIVO is selected because nomeCampoAtivo below names it.
             d.parametrosPesquisa.Sql = "SELECT 0 SEL, CODIGO, NOME, CIDADE, ATIVO FROM TARVO.DEMO_PESQUISA";
             d.parametrosPesquisa.nomeCampoAtivo = "ATIVO";
             d.parametrosPesquisa.utilizaMultiplasSelecao = true;
             a.dialogs.ExpectModal(d.Name(), r);
             d.Open();
         },
         {"DBGrid1", "ComboBox1"}},
        {"pesquisa7report",
         [](Auditoria& a, const Roteiro& r) {
             // The dialog lives inside the lambda and is destroyed when it ends, hence before
             // NaConexaoXE takes the shared library object away.
             NaConexaoXE(a, [&] {
                 C_PesquisaGlobal7Report::TF_PesquisaGlobal7Report d;
                 d.parametrosPesquisa.Sql = "SELECT 0 SEL, CODIGO, NOME, CIDADE, ATIVO FROM TARVO.DEMO_PESQUISA";
                 d.parametrosPesquisa.utilizaMultiplasSelecao = true;
                 a.dialogs.ExpectModal(d.Name(), r);
                 d.Open();
             });
         },
         {"DBGrid1", "ComboBox1"}},
        {"login", [](Auditoria& a, const Roteiro& r) { a.Modal(new U_Login_Confirmacao::TF_Login_Confirmacao, r); }},
        {"autentica-senha", [](Auditoria& a, const Roteiro& r) { a.Modal(new U_AutenticaSenha::TF_AutenticaSenha, r); },
         {}, false},
        {"erro",
         [](Auditoria& a, const Roteiro& r) {
             auto* f = new C_Erro::TF_Erro;
             // Filled before the form shows, with accented letters in it, so the picture has a
             // message to display.
             f->Memo1->SetText("ORA-00001: restrição exclusiva violada");
             a.Modal(f, r);
         }},
        {"inconsistencias",
         [](Auditoria& a, const Roteiro& r) {
             a.Modal(new U_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia, r);
         },
         {"lbTotal"}},
        {"filtro",
         [](Auditoria& a, const Roteiro& r) {
             // An open query is needed because the filter builder works on a list already shown.
             // It is declared before the dialog and therefore destroyed after it.
             db::Query lista(a.dataModule->Database1);
             lista.SQL().SetText(a.SelectDemo());
             lista.Open();
             C_FiltroGlobal::TF_FiltroGlobal d;
             // The filter rewrites the list's statement, so it is given the text from which that
             // list was opened.
             d.SQL_MAINTABLE = a.SelectDemo();
             a.dialogs.ExpectModal(d.Name(), r);
             d.Filtro(lista, false);
         },
         {"ListFieldWhere", "ListFieldOrder", "ListFieldOrderSelect"}, false},
        {"filtro2",
         [](Auditoria& a, const Roteiro& r) {
             db::Query lista(a.dataModule->Database1);
             lista.SQL().SetText(a.SelectDemo());
             lista.Open();
             C_FiltroGlobal2::TF_FiltroGlobal2 d;
             a.dialogs.ExpectModal(d.Name(), r);
             d.Filtro(lista);
         },
         {"DBComboBox1"}, false},
        {"singlexe", [](Auditoria& a, const Roteiro& r) { a.Modal(new C_Single_FormXE::TCF_Single_FormXE, r); }},
        {"entrygridxe",
         [](Auditoria& a, const Roteiro& r) { NaConexaoXE(a, [&] { a.Modal(new TF_DemoListaXE(a.SelectDemo()), r); }); },
         {"G_Lista"}, false},
        {"detailgridxe",
         [](Auditoria& a, const Roteiro& r) {
             NaConexaoXE(a, [&] {
                 // The global library object is reached here because the entry runs inside
                 // NaConexaoXE, which creates it for the length of this lambda.
                 db::Query demo(U_Global_Library::Global_Library->DBXConnection);
                 demo.SQL().SetText(a.SelectDemo());
                 demo.Open();
                 // Declared after the query and before the form, which gives the right order at
                 // the end: Modal frees the form, then the source goes, then the query.
                 db::DataSource fonte(&demo);
                 a.Modal(new TF_DemoRegistroXE(fonte), r);
             });
         },
         {}, false},
        {"cep",
         [](Auditoria& a, const Roteiro& r) {
             auto* f = new U_CEP::TF_CEP;
             for (const auto& [cep, endereco] : {std::pair{"78005-000", "RUA BARÃO DE MELGAÇO"},
                                                 {"78005-370", "AVENIDA GETÚLIO VARGAS"}}) {
                 // One record for each pair of postal code and street. The Post at the end of the
                 // pass is needed before the next Append; the form then opens with two rows, as a
                 // search with several results would leave it.
                 f->CDS.Append();
                 f->CDS.FieldByName("Cep").SetAsString(cep);
                 f->CDS.FieldByName("Endereco").SetAsString(QString::fromUtf8(endereco));
                 f->CDS.FieldByName("Bairro").SetAsString("CENTRO");
                 f->CDS.FieldByName("Municipio").SetAsString("CUIABÁ");
                 f->CDS.FieldByName("Uf").SetAsString("MT");
                 f->CDS.Post();
             }
             a.Modal(f, r);
         }},
        {"sefaz",
         [](Auditoria& a, const Roteiro& r) {
             // The dialog with a registry answer on its result panel.
             auto* f = new U_SEFAZ::TF_SEFAZ;
             f->_Documento = "11222333000181";
             // The caller's script is wrapped: the result panel is filled and shown first, on the
             // open form, and only then checked. `f` and `r` are captured by value, so the lambda
             // does not depend on the locals of the entry.
             a.Modal(f, [f, r](ui::Form& form) {
                 f->L_nome->SetCaption("AÇOUGUE SÃO JOÃO LTDA");
                 f->R_endereco1->SetCaption("RUA CONCEIÇÃO, SALA 2 123 CENTRO CUIABÁ-MT");
                 f->R_endereco2->SetCaption("RUA BARÃO DE MELGAÇO CENTRO SUL CUIABÁ-MT");
                 f->L_cep->SetCaption("78005-000");
                 // Comes after the captions are set and before the script, since the checks skip
                 // hidden controls and would otherwise pass the panel over.
                 f->MostraPainel(true);
                 r(form);
             });
         },
         {"cmbUF", "LTipoDocumento", "L_nome", "R_endereco1", "R_endereco2", "L_cep"}},
        {"ordemvenda",
         [](Auditoria& a, const Roteiro& r) {
             DemoOrdensVenda demo(a);
             a.Modal(new U_OrdemVendaExportacao::TF_OrdemVendaExportacao, r);
         },
         {"DBLookupComboBox1"}, false},
        {"parametro-exportacao",
         [](Auditoria& a, const Roteiro& r) {
             // Sets company 27 and the demo date; the parameter row below is for the same company.
             DemoOrdensVenda demo(a);
             if (!a.fx.Count("TARVO_VEN.PARAMETRO_EXPORTACAO"))
                 a.fx.Insert("TARVO_VEN.PARAMETRO_EXPORTACAO", {{"CODIGO_EMPRESA", 27}});
             a.Modal(new U_ParametroExportacao::TF_ParametroExportacao, r);
         },
         {}, false},
        {"ficha-tecnica", [](Auditoria& a, const Roteiro& r) { a.Modal(new U_RFichaTecnica::TF_RFichaTecnica, r); }},
        {"ordemvenda-documentos",
         [](Auditoria& a, const Roteiro& r) {
             // The documents screen of the demo order: its two invoices and the
             // models of its folder "Embarque".
             DemoOrdensVenda demo(a);
             QFile modelos(QStringLiteral(TARVO_SOURCE_DIR "/schema/demo/export_orders_documents.sql"));
             // The models are loaded only while their table is empty, because other entries of the
             // run share the database.
             if (modelos.open(QIODevice::ReadOnly) && !a.fx.Count("TARVO.MODELO_DOCUMENTO"))
                 a.fx.Exec(QString::fromUtf8(modelos.readAll()));
             auto* lista = new U_OrdemVendaExportacao::TF_OrdemVendaExportacao;
             ui::FormDriver(*lista).Show();
             // The documents screen takes the order from the row the list's table stands on, so
             // 2701 must be current before the screen is built.
             lista->MainTable->Locate(QStringLiteral("ID_ORDEM_VENDA"), 2701);
             auto* ordem = lista->F_OrdemVendaExportacaoDetalhe;
             // Built from the record form, the list's table and the record form's TempTarvo, all
             // of which belong to the list. Modal shows and frees the screen before the list is
             // freed just below.
             a.Modal(new U_OrdemVendaExportacaoDocumentos::TF_OrdemVendaExportacaoDocumentos(ordem, *lista->MainTable,
                                                                                           ordem->TempTarvo),
                     r);
             lista->Free();
         },
         {"cxGrid2DBTableView1"}, false},
        {"ordemvenda-documentos-email",
         [](Auditoria& a, const Roteiro& r) {
             a.Modal(new U_OrdemVendaExportacaoDocumentosEmail::TF_OrdemVendaExportacaoDocumentosEmail(nullptr,
                                                                                                     db::Value(27)),
                     r);
         },
         {}, false},
        {"ordemvenda-localiza-invoice",
         [](Auditoria& a, const Roteiro& r) {
             DemoOrdensVenda demo(a);
             a.Modal(new U_OrdemVendaLocalizaInvoice::TF_OrdemVendaLocalizaInvoice(nullptr, db::Value(27),
                                                                                QStringLiteral("AB")),
                     r);
         },
         {"DbtvPesquisa", "cbCampo"}, false},
        {"ordemvenda-detalhe",
         [](Auditoria& a, const Roteiro& r) {
             DemoOrdensVenda demo(a);
             auto* lista = new U_OrdemVendaExportacao::TF_OrdemVendaExportacao;
             ui::FormDriver(*lista).Show();
             // Makes order 2701 the current row, which AlteraRegistro further down opens.
             lista->MainTable->Locate("ID_ORDEM_VENDA", 2701);
             a.dialogs.ExpectModal(lista->F_OrdemVendaExportacaoDetalhe->Name(), r);
             // The order has invoices: tabbing into its commission says why it is locked.
             a.dialogs.ExpectMessage(DemoOrdensVenda::ComissaoTravada);
             // Its company uses no proformas: showing it cleared the order's proforma.
             a.dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(ui::mrNo);
             // The modal loop runs inside this call, so the script and the two messages had to be
             // queued before it. When it returns the form has closed and the list can be freed.
             lista->F_OrdemVendaExportacaoDetalhe->AlteraRegistro(*lista->MainTable);
             lista->Free();
         },
         {"dbcSemanaInicio", "dbcSemanaFinal", "dbTipoExportacao", "dbtStatusIntegracao", "dbtTipoTransacao", "cmbValidity", "cmbTemperature", "cmbPacking"}, false},
        {"ordemvenda-produto",
         [](Auditoria& a, const Roteiro& r) {
             // The item form on the demo order's first item, as "Altera Item" opens it.
             DemoOrdensVenda demo(a);
             auto* lista = new U_OrdemVendaExportacao::TF_OrdemVendaExportacao;
             ui::FormDriver(*lista).Show();
             auto* d = lista->F_OrdemVendaExportacaoDetalhe;
             // The list was not moved to an order; the item query is tied to order 2701 by its
             // parameter instead, and after Open it stands on the first item.
             d->Q_Produto->ParamByName("id_ordem_venda").SetValue(2701);
             d->Q_Produto->Open();
             // AlteraRegistro comes from the common base of the record forms, so a cast to that
             // base is enough and the item form's own header is not needed.
             auto* f = static_cast<C_DetailGrid5::TF_DetailGrid5*>(d->F_OrdemVendaExportacaoDetalheProduto);
             a.dialogs.ExpectModal(f->Name(), r);
             f->AlteraRegistro(*d->Q_Produto);
             lista->Free();
         },
         {"DBText1", "DBText2", "DBText3", "DBText4", "DBText5", "DBText6", "cmbNome"}, false},
        {"ordemvenda-desconto",
         [](Auditoria& a, const Roteiro& r) {
             // The discount form on a new discount of the demo order, as "Inclui Item" opens it.
             NaOrdemDemo(a, [&](auto* d) {
                 // The discounts of the order must be open before NovoRegistro can append to them.
                 d->Q_Desconto->ParamByName("id_ordem_venda").SetValue(2701);
                 d->Q_Desconto->Open();
                 auto* f = static_cast<C_DetailGrid5::TF_DetailGrid5*>(d->F_OrdemVendaExportacaoDetalheDesconto);
                 a.dialogs.ExpectModal(f->Name(), r);
                 // Closed unsaved, the new discount is given up.
                 a.dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(ui::mrNo);
                 f->NovoRegistro(*d->Q_Desconto);
                 // Answering no may leave the unsaved row in insertion. It is cancelled here so
                 // that the query has no open row when NaOrdemDemo frees the list.
                 if (d->Q_Desconto->State() == db::DataSetState::Insert) d->Q_Desconto->Cancel();
             });
         },
         {"lbCifraMoeda", "lbCifraMoedaNacional"}, false},
        {"ordemvenda-contramarca",
         [](Auditoria& a, const Roteiro& r) {
             // The counter-mark form on a new counter-mark of the demo order, as
             // "Adicionar Documento" opens it: both items, ticked with their quantities.
             NaOrdemDemo(a, [&](auto* d) {
                 // Both queries are opened for the order, the items as well as the counter-marks,
                 // because the form lists the order's items to tick.
                 for (db::Query* q : {d->Q_Produto.get(), d->Q_ContraMarca.get()}) {
                     q->ParamByName("id_ordem_venda").SetValue(2701);
                     q->Open();
                 }
                 auto* f = static_cast<C_DetailGrid5::TF_DetailGrid5*>(d->F_OrdemVendaExportacaoDetalheContraMarca);
                 a.dialogs.ExpectModal(f->Name(), r);
                 // Closed unsaved, the new counter-mark is given up.
                 a.dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(ui::mrNo);
                 f->NovoRegistro(*d->Q_ContraMarca);
                 // Same rule as for the discount: no row is left in insertion when the order's
                 // forms are freed.
                 if (d->Q_ContraMarca->State() == db::DataSetState::Insert) d->Q_ContraMarca->Cancel();
             });
         },
         // The quantity column is headed by the unit of the order's last item.
         {"grdContraMarca"}, false},
        {"ordemvenda-invoice",
         [](Auditoria& a, const Roteiro& r) {
             NaInvoiceDemo(a, [&](auto& invoice) {
                 a.dialogs.ExpectModal(invoice.Name(), r);
                 // The invoice query already stands on VT-2701/26 through NaInvoiceDemo, so the
                 // form opens on that row. The script must be queued before this call, which
                 // blocks.
                 invoice.AlteraRegistro(invoice.Invoice());
             });
         },
         kDadosInvoice, false},
        {"ordemvenda-invoice-historico",
         [](Auditoria& a, const Roteiro& r) {
             // The demo invoice's situation entry, as "Altera Item" of its history opens it.
             NaInvoiceDemo(a, [&](auto& invoice) {
                 // The history query is opened here by hand, with the invoice as its parameter,
                 // since the invoice form that would normally open it is not shown.
                 invoice.Q_OrdemVendaHistorico->ParamByName("id_invoice").SetValue(2701);
                 invoice.Q_OrdemVendaHistorico->Open();
                 auto* h = new U_OrdemVendaExportacaoDetalheInvoiceHistorico::TF_OrdemVendaExportacaoDetalheInvoiceHistorico(invoice);
                 a.dialogs.ExpectModal(h->Name(), r);
                 // Opening the entry stamped its change: leaving gives it up.
                 a.dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(ui::mrNo);
                 h->AlteraRegistro(*invoice.Q_OrdemVendaHistorico);
                 // The history form was made from `invoice` and is freed before this function
                 // returns, while the invoice form is still there.
                 h->Free();
             });
         },
         {}, false},
        {"ordemvenda-invoice-despesas",
         [](Auditoria& a, const Roteiro& r) {
             // The demo invoice's expense forecast, as "Altera Item" of the forecasts opens it.
             NaInvoiceDemo(a, [&](auto& invoice) {
                 invoice.Q_DespesasPrevisao->ParamByName("id_invoice").SetValue(2701);
                 invoice.Q_DespesasPrevisao->Open();
                 // Made from the invoice form, as the history form is, and freed at the end of
                 // this lambda for the same reason.
                 auto* p = new U_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao::TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao(invoice);
                 a.dialogs.ExpectModal(p->Name(), r);
                 p->AlteraRegistro(*invoice.Q_DespesasPrevisao);
                 p->Free();
             });
         },
         {"edEmpresaOrdem"}, false},
        {"ordemvenda-copia",
         [](Auditoria& a, const Roteiro& r) {
             // The copy dialog listing the items of the other demo order.
             DemoOrdensVenda demo(a);
             auto* lista = new U_OrdemVendaExportacao::TF_OrdemVendaExportacao;
             ui::FormDriver(*lista).Show();
             auto* c = static_cast<U_OrdemVendaExportacaoCopia::TF_OrdemVendaExportacaoCopia*>(
                 lista->F_OrdemVendaExportacaoDetalhe->F_OrdemVendaExportacaoCopia);
             c->edtOrdemVenda->SetText("2701");
             // Setting the text from code does not move the focus, so the step that runs on
             // leaving the field, which looks the order up, is called directly. Without it the
             // dialog would open with no items to list.
             c->edtOrdemVendaExit(c->edtOrdemVenda);
             a.dialogs.ExpectModal(c->Name(), r);
             // ShowModal is called directly, not through Modal, since this dialog is held by the
             // record form and must not be freed here. Freeing the list ends the scene.
             c->ShowModal();
             lista->Free();
         },
         {"lblOrdemVenda"}, false},
        {"ordemvenda-producao",
         [](Auditoria& a, const Roteiro& r) {
             // The tab "Produção" of the demo order: its two plants and its boxes
             // in both, by line and date.
             DemoOrdensVenda demo(a);
             QFile producao(QStringLiteral(TARVO_SOURCE_DIR "/schema/demo/export_orders_production.sql"));
             // The production rows go in once, guarded by the warehouse table, and before the list
             // is made, so that the forms find them when they open.
             if (producao.open(QIODevice::ReadOnly) && !a.fx.Count("TARVO_MAT.ALMOXARIFADO"))
                 a.fx.Exec(QString::fromUtf8(producao.readAll()));
             auto* lista = new U_OrdemVendaExportacao::TF_OrdemVendaExportacao;
             ui::FormDriver(*lista).Show();
             lista->MainTable->Locate("ID_ORDEM_VENDA", 2701);
             auto* d = lista->F_OrdemVendaExportacaoDetalhe;
             // The wrapper turns to the production tab and lets the events run before the caller's
             // script, so both the picture and the checks see that tab and not the first one.
             a.dialogs.ExpectModal(d->Name(), [&](ui::Form& f) {
                 d->PageControl1->SetActivePage(d->TabProducao);
                 ui::FormDriver::ProcessEvents();
                 r(f);
             });
             a.dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(ui::mrNo);
             d->AlteraRegistro(*lista->MainTable);
             lista->Free();
         },
         {"dbcSemanaInicio", "dbcSemanaFinal", "dbTipoExportacao", "dbtStatusIntegracao", "dbtTipoTransacao", "cmbValidity", "cmbTemperature", "cmbPacking"}, false},
        {"ordemvenda-transferencia-etiquetas",
         [](Auditoria& a, const Roteiro& r) {
             // The transfer of the demo order's boxes, the other demo order typed
             // as the destination and a product with it.
             NaOrdemDemo(a, [&](auto* d) {
                 // The order's boxes have to be loaded first: the transfer form is given this
                 // query together with the grid that shows it.
                 d->Q_EtqOv->ParamByName("ID_ORDEM_VENDA").SetValue(2701);
                 d->Q_EtqOv->Open();
                 auto* t = new U_OrdemVendaExportacaoTransferenciaEtq::TF_OrdemVendaExportacaoTransferenciaEtq(
                     d, *d->Q_EtqOv, *d->Producao->grdEtqOv);
                 // The order the boxes come from is set before the form opens; the destination is
                 // typed in the script.
                 t->vIdOrdemVendaOrigem = 2701;
                 a.Modal(t, [&](ui::Form& f) {
                     // Order and product are typed and left in this sequence, each exit step being
                     // called by hand because code moves no focus. The labels with the order's and
                     // the product's descriptions are filled before the checks look at them.
                     t->edtOrdemVenda->SetText("2702");
                     t->edtOrdemVendaExit(t->edtOrdemVenda);
                     t->edtProduto->SetText("2703");
                     t->edtProdutoExit(t->edtProduto);
                     t->rgCriterio->SetItemIndex(0);
                     r(f);
                 });
             });
         },
         {"lblOVDestino", "lblProduto"}, false},
        {"ordemvenda-leitura-etiquetas",
         [](Auditoria& a, const Roteiro& r) {
             // The demo orders, the station without a reader port: its message
             // comes first.
             auto* f = new U_OrdemVendaLeituraEtiquetas::TF_OrdemVendaLeituraEtiquetas;
             f->OrdemVendaOrigem = 2701;
             f->OrdemVendaDestino = 2702;
             f->CodigoProduto = "2701";
             // Both dialogs, the form and the message about the reader, are queued before
             // ShowModal, as nothing can be queued from here once that call blocks. The message's
             // own script closes it by clicking its button.
             a.dialogs.ExpectModal(f->Name(), r);
             a.dialogs.ExpectModal("F_ImpressaoEtiquetasMensagem",
                                   [](ui::Form& m) { ui::FormDriver(m).Click("SpeedButton1"); });
             f->ShowModal();
             f->Free();
         },
         {"lblOrigem", "lblDestino", "lblProduto"}, false},
        {"impressao-etiquetas-mensagem",
         [](Auditoria& a, const Roteiro& r) {
             auto* m = new U_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem;
             // The text is set before the form shows. It is data, which is why the label is listed
             // for this entry.
             m->Mensagem("Etiqueta não localizada!");
             a.Modal(m, r);
         },
         {"Label1"}, false},
        {"porta-serial", [](Auditoria& a, const Roteiro& r) { a.Modal(new ui::ComPortSetup(sys::ComPortSettings{}, nullptr, U_DataModule_Library::DespachanteIdioma()), r); },
         {}, false},
        {"ordemvenda-mover-container",
         [](Auditoria& a, const Roteiro& r) {
             // The move dialog of the demo order's containers, a target typed.
             DemoOrdensVenda demo(a);
             auto* lista = new U_OrdemVendaExportacao::TF_OrdemVendaExportacao;
             ui::FormDriver(*lista).Show();
             // The dialog belongs to the record form, so it is shown with ShowModal and goes with
             // the list. The target is typed inside the script, once the dialog is open.
             auto* m = static_cast<U_ContainerDestino::TF_ContainerDestino*>(
                 lista->F_OrdemVendaExportacaoDetalhe->F_OrdemVendaExportacaoDetalheMoverContainer);
             a.dialogs.ExpectModal(m->Name(), [&](ui::Form& f) {
                 m->edInvoice->SetText("VT-2702/26");
                 r(f);
             });
             m->ShowModal();
             lista->Free();
         },
         {}, false},
        {"ordemvenda-copiar-container",
         [](Auditoria& a, const Roteiro& r) {
             // The copy dialog, a target and three copies typed.
             DemoOrdensVenda demo(a);
             auto* lista = new U_OrdemVendaExportacao::TF_OrdemVendaExportacao;
             ui::FormDriver(*lista).Show();
             auto* c = static_cast<U_OrdemVendaExportacaoDetalheCopiarContainer::TF_OrdemVendaExportacaoDetalheCopiarContainer*>(
                 lista->F_OrdemVendaExportacaoDetalhe->F_OrdemVendaExportacaoDetalheCopiarContainer);
             a.dialogs.ExpectModal(c->Name(), [&](ui::Form& f) {
                 c->edInvoice->SetText("VT-2701/26");
                 // Typed in the open dialog and before the checks, so the picture shows both
                 // fields filled.
                 c->edQuantidade->SetValue(3);
                 r(f);
             });
             c->ShowModal();
             lista->Free();
         },
         {}, false},
        {"ordemvenda-container",
         [](Auditoria& a, const Roteiro& r) {
             // The container record form on the demo order's warehouse container with
             // its two items, as "Altera Item" of the invoices opens it.
             NaOrdemDemo(a, [&](auto* d) {
                 // The container query is limited to the order, opened, and put on container 2702
                 // before the form is opened on that row. NaOrdemDemo frees everything afterwards.
                 d->Q_Container->ParamByName("id_ordem_venda").SetValue(2701);
                 d->Q_Container->Open();
                 d->Q_Container->Locate("ID_CONTAINER", 2702);
                 auto* f = static_cast<C_DetailGrid5::TF_DetailGrid5*>(d->F_OrdemVendaExportacaoDetalheContainer);
                 a.dialogs.ExpectModal(f->Name(), r);
                 f->AlteraRegistro(*d->Q_Container);
             });
         },
         {"DBTextArmazem", "DBTextTransportadora", "DBTextFornecedorInd"}, false},
        {"ordemvenda-container-produto",
         [](Auditoria& a, const Roteiro& r) {
             // The item form on the warehouse container's shin shank, as "Altera Item"
             // of the container form opens it.
             NoItemContainerDemo(a, [&](auto& c) {
                 auto* f = c.F_OrdemVendaExportacaoDetalheContainerProduto;
                 a.dialogs.ExpectModal(f->Name(), r);
                 // The current item is 2704, placed there by NoItemContainerDemo. If the form
                 // leaves the row in edit, that function cancels it.
                 f->AlteraRegistro(*c.Q_ContainerProduto);
             });
         },
         {"DBTextEmpresa", "DBTextProduto"}, false},
        {"ordemvenda-criterio-expedicao",
         [](Auditoria& a, const Roteiro& r) {
             // The shipping criteria of the shin shank, as "Critérios Expedição" of
             // the item form opens them: its criterion and the container's products.
             NoItemContainerDemo(a, [&](auto& c) {
                 // Built from the item form and the container form, both of which
                 // NoItemContainerDemo keeps alive. Modal frees the criteria form before returning
                 // to it.
                 a.Modal(new U_OrdemVendaExportacaoCriterioExpedicaoContainer::TF_OrdemVendaExportacaoCriterioExpedicaoContainer(
                             c.F_OrdemVendaExportacaoDetalheContainerProduto, c),
                         r);
             });
         },
         {}, false},
        {"ordemvenda-impressao",
         [](Auditoria& a, const Roteiro& r) {
             // The contract's print screen of the demo order, as "Imprimir" opens it.
             DemoOrdensVenda demo(a);
             auto* lista = new U_OrdemVendaExportacao::TF_OrdemVendaExportacao;
             ui::FormDriver(*lista).Show();
             // The print screen refers to the record form, which belongs to the list. It is
             // therefore shown and freed first, and the list only after it.
             a.Modal(new U_OrdemVendaImpressao::TF_OrdemVendaImpressao(*lista->F_OrdemVendaExportacaoDetalhe), r);
             lista->Free();
         },
         {}, false},
        {"ordemvenda-complemento",
         [](Auditoria& a, const Roteiro& r) {
             // The buyer's free-text address of the demo order, as its header button opens it.
             DemoOrdensVenda demo(a);
             auto* lista = new U_OrdemVendaExportacao::TF_OrdemVendaExportacao;
             ui::FormDriver(*lista).Show();
             lista->MainTable->Locate("ID_ORDEM_VENDA", 2701);
             auto* c = static_cast<U_OrdemVendaExportacaoComplemento::TF_OrdemVendaExportacaoComplemento*>(
                 lista->F_OrdemVendaExportacaoDetalhe->F_OrdemVendaExportacaoComplemento);
             a.dialogs.ExpectModal(c->Name(), r);
             // Opens the dialog modally by itself, for the address box handed to it, so the script
             // is queued just before and no ShowModal appears.
             c->MostraEndereco(c->gbEnderecoImportador);
             lista->Free();
         },
         {}, false},
        {"ordemcompradireta",
         [](Auditoria& a, const Roteiro& r) {
             NaConexaoXE(a, [&] { a.Modal(new U_OrdemCompraDireta::TF_OrdemCompraDireta, r); });
         },
         {"cmbEmpresa", "cxGridPrincipalDBTV"}, false},
        {"ordemcompra-detalhe",
         [](Auditoria& a, const Roteiro& r) {
             NaConexaoXE(a, [&] {
                 auto* lista = new U_OrdemCompraDireta::TF_OrdemCompraDireta;
                 // The global pointer is set before the list shows, as with the entity record
                 // form, so code that reaches the list through it finds this one.
                 U_OrdemCompraDireta::F_OrdemCompraDireta = lista;
                 ui::FormDriver(*lista).Show();
                 a.dialogs.ExpectModal(lista->F_OrdemCompraDiretaDetalhe->Name(), [&](ui::Form& f) {
                     // A new order's totals are amounts: 0,00, not blank.
                     for (const char* total : {"txtTotal", "txtSubTotal", "txtTotalFrete", "txtTotalGeral"})
                         EXPECT_EQ(ui::FormDriver(f).Get<ui::DBText>(total).Caption(), "0,00") << total;
                     // Runs after the totals were checked, because the audit's script ends by
                     // closing the form.
                     r(f);
                 });
                 // A new order and not an existing one: the screen is audited with an empty
                 // record, the case in which amounts could show blank.
                 lista->F_OrdemCompraDiretaDetalhe->NovoRegistro(*lista->MainTable);
                 lista->Free();
             });
         },
         {"cmbTipoDesconto", "cmbTipoAcrescimo", "cxGridOcorrenciasDBBTV", "cxGridHistoricoDBBTV", "txtEmpresa", "txtTotal",
          "txtNumeroOrdem", "txtSituacao", "txtOrigem", "txtSubTotal", "txtTotalFrete", "txtTotalDesconto",
          "txtTotalAcrescimo", "txtTotalIPI", "txtTotalST", "txtTotalGeral"},
         false},
        {"ordemcompra-item",
         [](Auditoria& a, const Roteiro& r) {
             NaConexaoXE(a, [&] {
                 auto* lista = new U_OrdemCompraDireta::TF_OrdemCompraDireta;
                 U_OrdemCompraDireta::F_OrdemCompraDireta = lista;
                 ui::FormDriver(*lista).Show();
                 auto& detalhe = *lista->F_OrdemCompraDiretaDetalhe;
                 // The order form itself is not shown in this entry, so its totals are worked out
                 // by hand before the item form opens over it.
                 detalhe.CalculaTotais();
                 a.dialogs.ExpectModal(detalhe.F_OrdemCompraDiretaDetalheItem->Name(), r);
                 a.dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(ui::mrNo);
                 detalhe.F_OrdemCompraDiretaDetalheItem->NovoRegistro(*detalhe.Q_ItemCompra);
                 lista->Free();
             });
         },
         {"cmbTipo", "txtMaterial", "txtUnidade", "txtValorTotal", "txtTabelaDistribuicao"},
         false},
        {"notifyxe", [](Auditoria& a, const Roteiro& r) { a.Modal(new U_NotifyXE::TF_NotifyXE, r); }},
        {"entidade-detalhe",
         [](Auditoria& a, const Roteiro& r) { EntidadeCliente(a, r, 6701, QStringLiteral("ATACADO PANTANAL LTDA"), 1); },
         {}, false},
        {"entidade-lista", [](Auditoria& a, const Roteiro& r) { a.Modal(new U_Entidade2::TF_Entidade2, r); }, {}, false},
        {"entidade-cliente", ClienteCompleto, {"cxDBCB_HorarioRecebimento"}, false},
        {"entidade-assessor-pecuario",
         [](Auditoria& a, const Roteiro& r) {
             // Demo adviser 6712 with its commission type and closing kind, from the master record.
             a.fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", 6712}, {"CODIGO_ENTIDADE", 6712}, {"TIPO_ENTIDADE", u"J"},
                                                {"NOME", u"ASSESSORIA PECUARIA MATO GROSSO LTDA"}, {"ATIVA", 1}});
             // The two descriptive rows come before the adviser, which points at them by id:
             // commission type 1 and closing kind 3. The form's description texts are read from
             // them.
             a.fx.Insert("TARVO_PEC.TIPO_COMISSAO", {{"ID_TIPO_COMISSAO", 1}, {"DESCRICAO", u"PERCENTUAL SOBRE O VALOR DA COMPRA"}});
             a.fx.Insert("TARVO_FIN.TIPO_FECHAMENTO_COMISSAO", {{"ID_TIPO_FECHAMENTO_COMISSAO", 3}, {"DESCRICAO", u"MENSAL"}});
             // The role row has a key of its own, 6701, and reaches its entity 6712 through
             // ID_ENTIDADE. The record form below is prepared with the entity's id, not with the
             // adviser's.
             a.fx.Insert("TARVO_PEC.ASSESSOR_PECUARIO", {{"ID_ASSESSOR_PECUARIO", 6701}, {"ID_ENTIDADE", 6712},
                                                         {"ID_TIPO_COMISSAO", 1}, {"ID_TIPO_FECHAMENTO_COMISSAO", 3}});
             U_Entidade2_AssessorPecuario::RegistraFormulario();
             auto* registro = new U_Entidade2_Detalhe::TF_Entidade2_Detalhe;
             U_Entidade2_Detalhe::F_Entidade2_Detalhe = registro;
             registro->PreparaDetalhe(6712, false);
             a.dialogs.ExpectModal(QStringLiteral("F_Entidade2_AssessorPecuario"), [&](ui::Form& f) {
                 r(f);
                 // Queued without looking at the row's state, since this form is known to open in
                 // edit. It stands after the script because the question comes only when the form
                 // closes.
                 a.dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::mrNo);
             });
             registro->AbreFormularioPapel(U_Entidade2_Detalhe::TFormularioPapel::Assessor);
             registro->Free();
             U_Entidade2_Detalhe::EsqueceFormulariosPapel();
             a.fx.Connection().Rollback();
         },
         {"dbtDescricaoEntidade", "dbtDescricaoTipoComissao", "dbtDescricaoTipoFechamento"}, false},
        {"entidade-fornecedor-informacoes", [](Auditoria& a, const Roteiro& r) { FornecedorNaAba(a, r, "tsInformacoes"); },
         {"dbtCodigoEntidade", "dbtNomeEntidade", "dbtDescricaoBanco", "dbtLayoutOrdemCompra", "dbtTipoFornecedor", "dbtxt_ModeloArquivoFornecedor", "dbtxt_ModeloEtiquetaFornecedor", "dbtDescricaoConta", "dbtDescricaoHistorico", "DBLkCB_Orgao_Sanitario", "DBLkpCb_FormaRecepProdMat", "DBLkCB_NaturezaEstabelecimento"},
         false},
        {"entidade-fornecedor-recebimento", [](Auditoria& a, const Roteiro& r) { FornecedorNaAba(a, r, "tbsRecebimento"); },
         {"dbtCodigoEntidade", "dbtNomeEntidade", "dbtDescricaoBanco", "dbtLayoutOrdemCompra", "dbtTipoFornecedor", "dbtxt_ModeloArquivoFornecedor", "dbtxt_ModeloEtiquetaFornecedor", "dbtDescricaoConta", "dbtDescricaoHistorico", "DBLkCB_Orgao_Sanitario", "DBLkpCb_FormaRecepProdMat", "DBLkCB_NaturezaEstabelecimento"},
         false},
        {"entidade-fornecedor-fiscal", [](Auditoria& a, const Roteiro& r) { FornecedorNaAba(a, r, "TabFiscal"); },
         {"dbtCodigoEntidade", "dbtNomeEntidade", "dbtDescricaoBanco", "dbtLayoutOrdemCompra", "dbtTipoFornecedor", "dbtxt_ModeloArquivoFornecedor", "dbtxt_ModeloEtiquetaFornecedor", "dbtDescricaoConta", "dbtDescricaoHistorico", "DBLkCB_Orgao_Sanitario", "DBLkpCb_FormaRecepProdMat", "DBLkCB_NaturezaEstabelecimento"},
         false},
        {"entidade-fornecedor-desempenho", [](Auditoria& a, const Roteiro& r) { FornecedorNaAba(a, r, "tsDesenpenho"); },
         {"dbtCodigoEntidade", "dbtNomeEntidade", "dbtDescricaoBanco", "dbtLayoutOrdemCompra", "dbtTipoFornecedor", "dbtxt_ModeloArquivoFornecedor", "dbtxt_ModeloEtiquetaFornecedor", "dbtDescricaoConta", "dbtDescricaoHistorico", "DBLkCB_Orgao_Sanitario", "DBLkpCb_FormaRecepProdMat", "DBLkCB_NaturezaEstabelecimento"},
         false},
        {"entidade-fornecedor-fornecimento", [](Auditoria& a, const Roteiro& r) { FornecedorNaAba(a, r, "tsFornecimento"); },
         {"dbtCodigoEntidade", "dbtNomeEntidade", "dbtDescricaoBanco", "dbtLayoutOrdemCompra", "dbtTipoFornecedor", "dbtxt_ModeloArquivoFornecedor", "dbtxt_ModeloEtiquetaFornecedor", "dbtDescricaoConta", "dbtDescricaoHistorico", "DBLkCB_Orgao_Sanitario", "DBLkpCb_FormaRecepProdMat", "DBLkCB_NaturezaEstabelecimento"},
         false},
        {"entidade-fornecedor-contabilidade", [](Auditoria& a, const Roteiro& r) { FornecedorNaAba(a, r, "tsContabilidade"); },
         {"dbtCodigoEntidade", "dbtNomeEntidade", "dbtDescricaoBanco", "dbtLayoutOrdemCompra", "dbtTipoFornecedor", "dbtxt_ModeloArquivoFornecedor", "dbtxt_ModeloEtiquetaFornecedor", "dbtDescricaoConta", "dbtDescricaoHistorico", "DBLkCB_Orgao_Sanitario", "DBLkpCb_FormaRecepProdMat", "DBLkCB_NaturezaEstabelecimento"},
         false},
        {"entidade-fornecedor-bloqueio", [](Auditoria& a, const Roteiro& r) { FornecedorNaAba(a, r, "tsHistBloqueio"); },
         {"dbtCodigoEntidade", "dbtNomeEntidade", "dbtDescricaoBanco", "dbtLayoutOrdemCompra", "dbtTipoFornecedor", "dbtxt_ModeloArquivoFornecedor", "dbtxt_ModeloEtiquetaFornecedor", "dbtDescricaoConta", "dbtDescricaoHistorico", "DBLkCB_Orgao_Sanitario", "DBLkpCb_FormaRecepProdMat", "DBLkCB_NaturezaEstabelecimento"},
         false},
        {"entidade-fornecedor-ocorrencia", [](Auditoria& a, const Roteiro& r) { FornecedorNaAba(a, r, "tsOcorrencia"); },
         {"dbtCodigoEntidade", "dbtNomeEntidade", "dbtDescricaoBanco", "dbtLayoutOrdemCompra", "dbtTipoFornecedor", "dbtxt_ModeloArquivoFornecedor", "dbtxt_ModeloEtiquetaFornecedor", "dbtDescricaoConta", "dbtDescricaoHistorico", "DBLkCB_Orgao_Sanitario", "DBLkpCb_FormaRecepProdMat", "DBLkCB_NaturezaEstabelecimento"},
         false},
        {"entidade-fornecedor-armazem", [](Auditoria& a, const Roteiro& r) { FornecedorNaAba(a, r, "tsArmazem"); },
         {"dbtCodigoEntidade", "dbtNomeEntidade", "dbtDescricaoBanco", "dbtLayoutOrdemCompra", "dbtTipoFornecedor", "dbtxt_ModeloArquivoFornecedor", "dbtxt_ModeloEtiquetaFornecedor", "dbtDescricaoConta", "dbtDescricaoHistorico", "DBLkCB_Orgao_Sanitario", "DBLkpCb_FormaRecepProdMat", "DBLkCB_NaturezaEstabelecimento"},
         false},
        {"entidade-fornecedor-financeiro", [](Auditoria& a, const Roteiro& r) { FornecedorNaAba(a, r, "TabSheet1"); },
         {"dbtCodigoEntidade", "dbtNomeEntidade", "dbtDescricaoBanco", "dbtLayoutOrdemCompra", "dbtTipoFornecedor", "dbtxt_ModeloArquivoFornecedor", "dbtxt_ModeloEtiquetaFornecedor", "dbtDescricaoConta", "dbtDescricaoHistorico", "DBLkCB_Orgao_Sanitario", "DBLkpCb_FormaRecepProdMat", "DBLkCB_NaturezaEstabelecimento"},
         false},
        {"entidade-cooperado",
         [](Auditoria& a, const Roteiro& r) {
             // A member like demo member 6708, paid by bank deposit, with its ledger account.
             PapelDemo(a, r, 6781, "F", QStringLiteral("COOPERADO JOAO BATISTA"),
                       U_Entidade2_Detalhe::TFormularioPapel::Cooperado, "F_Entidade2_Cooperado", false, [&] {
                 // Bank and ledger account are made before the member row that refers to them; the
                 // form's bank name and account description come from these two rows.
                 a.fx.Insert("TARVO_FIN.BANCO", {{"CODIGO_BANCO", 6708}, {"NOME", u"BANCO COOPERATIVO DO CERRADO"}});
                 a.fx.Insert("TARVO_FIS.CONTA_CONTABIL", {{"CODIGO_CONTA_CONTABIL", 67081}, {"CONTA", 6709},
                                                          {"DESCRICAO", u"COOPERADOS A PAGAR - PESSOA FISICA"}});
                 a.fx.Insert("TARVO_COOP.COOPERADO",
                             {{"ID_COOPERADO", 6781}, {"ID_ENTIDADE", 6781}, {"CODIGO_COOPERADO", 6781},
                              {"DATA_ADMISSAO", 43525.0}, {"FORMA_PAGAMENTO", u"B"}, {"CODIGO_BANCO", 6708},
                              {"AGENCIA", u"1234"}, {"CODIGO_AGENCIA", u"5"}, {"CONTA_CORRENTE", u"98765-4"},
                              {"FAVORECIDO", u"JOAO BATISTA"}, {"CODIGO_CONTA_CONTABIL", 67081},
                              {"VALOR_COTA_CAPITAL_SOCIAL", 1500}, {"NUMERO_MATRICULA", u"000123"},
                              {"NUMERO_LIVRO", u"2"}, {"NUMERO_FOLHA", u"17"}, {"TIPO_PESSOA", u"F"}});
             });
         },
         {"dbtCodigoEntidade", "dbtNomeEntidade", "dbtNomeBanco", "dbtDescricaoConta"}, false},
        {"entidade-pecuarista-juridica",
         [](Auditoria& a, const Roteiro& r) {
             PecuaristaDemo(a, r, 6785, "J", QStringLiteral("AGROPECUARIA BOA VISTA LTDA"));
         },
         {"dbtCodigoEntidade", "dbtNomeEntidade", "lblCodigo", "cbPrevidencia"}, false},
        {"entidade-pecuarista-fisica",
         [](Auditoria& a, const Roteiro& r) { PecuaristaDemo(a, r, 6786, "F", QStringLiteral("ANTONIO RIBEIRO DA COSTA")); },
         {"dbtCodigoEntidade", "dbtNomeEntidade", "lblCodigo", "cbPrevidencia"}, false},
        {"entidade-terceiro",
         [](Auditoria& a, const Roteiro& r) {
             // Demo other party 6709 from the master record, before its first personnel row.
             a.fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", 6709}, {"CODIGO_ENTIDADE", 6709}, {"TIPO_ENTIDADE", u"F"},
                                                {"NOME", u"JOAO BATISTA DE SOUZA"}, {"ATIVA", 1}});
             // From here the usual sequence for a role form. No question about saving is queued,
             // as this entity has no role row yet and the form closes without asking.
             U_Entidade2_Terceiro::RegistraFormulario();
             auto* registro = new U_Entidade2_Detalhe::TF_Entidade2_Detalhe;
             U_Entidade2_Detalhe::F_Entidade2_Detalhe = registro;
             registro->PreparaDetalhe(6709, false);
             a.dialogs.ExpectModal(QStringLiteral("F_Entidade2_Terceiro"), [&](ui::Form& f) { r(f); });
             registro->AbreFormularioPapel(U_Entidade2_Detalhe::TFormularioPapel::Terceiro);
             registro->Free();
             U_Entidade2_Detalhe::EsqueceFormulariosPapel();
             a.fx.Connection().Rollback();
         },
         {"dbtDescricaoEntidade", "dbtNacionalidade", "dbtEstadoCivil", "dbtNacionalidadeMae", "dbtNacionalidadePai",
          "dbtCorRaca", "dbtEmpresa", "dbtFuncao", "dbtRg", "dbtBancoFgts", "dbtSeguradora", "dbtGrauInstrucao",
          "dbtTipoPagamento", "dbtBanco", "dbtVinculo", "dbtCategoria", "dbtSituacaoBloqueio"},
         false},
        {"entidade-representante",
         [](Auditoria& a, const Roteiro& r) {
             // Demo manager 6721 with its commission type, from the master record.
             a.fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", 6721}, {"CODIGO_ENTIDADE", 6721}, {"TIPO_ENTIDADE", u"J"},
                                                {"NOME", u"REPRESENTACOES CUIABA LTDA"}, {"ATIVA", 1}});
             // Commission type 1 is used twice by the representative below, for its own commission
             // and for its team's, so one row serves both descriptions.
             a.fx.Insert("TARVO_FIN.TIPO_COMISSAO", {{"ID_TIPO_COMISSAO", 1}, {"DESCRICAO", u"PADRÃO"}, {"COMPOSICAO", u"S"}});
             a.fx.Insert("TARVO_FIN.REPRESENTANTE", {{"CODIGO_REPRESENTANTE", 6721}, {"ID_ENTIDADE", 6721},
                                                     {"RAZAO_SOCIAL", u"REPRESENTACOES CUIABA LTDA"}, {"TIPO_AGENTE", u"G"},
                                                     {"ID_TIPO_COMISSAO", 1}, {"RECEBE_COMISSAO_EQUIPE", 1},
                                                     {"ID_TIPO_COMISSAO_EQUIPE", 1}});
             U_Entidade2_Representante::RegistraFormulario();
             auto* registro = new U_Entidade2_Detalhe::TF_Entidade2_Detalhe;
             U_Entidade2_Detalhe::F_Entidade2_Detalhe = registro;
             registro->PreparaDetalhe(6721, false);
             // The script runs as it is. The form opens on a stored row and closes without a
             // question, so none is queued.
             a.dialogs.ExpectModal(QStringLiteral("F_Entidade2_Representante"), [&](ui::Form& f) { r(f); });
             registro->AbreFormularioPapel(U_Entidade2_Detalhe::TFormularioPapel::Representante);
             registro->Free();
             U_Entidade2_Detalhe::EsqueceFormulariosPapel();
             a.fx.Connection().Rollback();
         },
         {"dbtDescricaoEntidade", "DBText1", "DBText5", "DBText10", "DBText8", "DBText9", "lblGerente",
          "dbtPercentualTotal"},
         false},
        {"entidade-inativa",
         [](Auditoria& a, const Roteiro& r) {
             // An inactive entity: read-only behind its banner.
             EntidadeCliente(a, r, 6702, QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"), 0);
         },
         {}, false},
        {"entidade-mesmo-endereco",
         [](Auditoria& a, const Roteiro& r) {
             // The clients at the address of the entity being made a client.
             const testsupport::ColumnValues endereco = {
                 {"CEP", u"78005-000"}, {"ENDERECO", u"RUA BARÃO DE MELGAÇO"}, {"NUMERO", u"210"}, {"BAIRRO", u"CENTRO"}};
             // WithValues joins the keys with the shared address columns. Using the same list for
             // the entity and for both clients ensures the search by address finds them, since the
             // strings are identical.
             a.fx.Insert("TARVO_VEN.ENTIDADE", testsupport::WithValues({{"ID_ENTIDADE", 6703}, {"ATIVA", 1}}, endereco));
             for (int c : {6704, 6705}) {
                 a.fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", c}, {"ATIVA", 1}});
                 // The two clients differ in code, name and date: 45000 + 6704 - 6700 gives 45004
                 // for the first and 45005 for the second.
                 a.fx.Insert("TARVO_FIN.CLIENTE",
                             testsupport::WithValues({{"CODIGO_CLIENTE", c}, {"ID_ENTIDADE", c},
                                                      {"RAZAO_SOCIAL", QStringLiteral("AÇOUGUE VIZINHO %1 LTDA").arg(c)},
                                                      {"CGC", u"11.222.333/0001-81"}, {"DATA_CADASTRO", 45000.0 + c - 6700}},
                                                     endereco));
             }
             auto* registro = new U_Entidade2_Detalhe::TF_Entidade2_Detalhe;
             U_Entidade2_Detalhe::F_Entidade2_Detalhe = registro;
             registro->PreparaDetalhe(6703, false);
             // The query belongs to the record form, and the list shown next is built without
             // being handed it. The record must therefore be prepared, and must stay alive until
             // Modal has returned.
             db::Query& clientes = *registro->qryLocalizaEnderecoClientes;
             // The address is copied from the entity's row as it was read, so the search compares
             // with what the form holds and not with the constants above.
             for (const char* campo : {"CEP", "ENDERECO", "NUMERO"})
                 clientes.ParamByName(campo).SetAsString(registro->qryEntidade->FieldByName(campo).AsString());
             // The entity being made a client is passed along with its address, so the query can
             // tell it from its neighbours.
             clientes.ParamByName("ID_ENTIDADE").SetAsFloat(6703);
             clientes.Open();
             a.Modal(new U_Entidade2_Cliente_EnderecoR::TF_Entidade2_Cliente_EnderecoR, r);
             registro->Free();
             a.fx.Connection().Rollback();
         },
         {}, false},
        {"entidade-pesquisa-papel",
         [](Auditoria& a, const Roteiro& r) {
             auto* lista = new U_Entidade2::TF_Entidade2;
             // The list is shown but not modal; its search dialog is then opened over it and goes
             // with it when the list is freed.
             ui::FormDriver(*lista).Show();
             a.dialogs.ExpectModal(lista->F_Pesquisa_Entidade2->Name(), r);
             lista->F_Pesquisa_Entidade2->ShowModal();
             lista->Free();
         },
         {}, false},
        {"pre-cadastro-consulta",
         [](Auditoria& a, const Roteiro& r) {
             a.fx.Insert("TARVO_VEN.ENTIDADE_PRE_CADASTRO",
                         {{"ID_ENTIDADE_PRE_CADASTRO", 1}, {"RAZAO_SOCIAL", u"AGRO BOI LTDA"}, {"TIPO_PESSOA", u"J"},
                          {"CPF_CNPJ", u"12345678000195"}, {"USUARIO_CRIACAO", u"DEMO"}, {"SITUACAO", u"P"}});
             auto* f = new U_ConsultaPreCadastroEntidade::TF_ConsultaPreCadastroEntidade;
             // Clicks the search button before the checks, so the grid holds the record inserted
             // above and its cells are measured too.
             a.dialogs.ExpectModal(f->Name(), [&](ui::Form& form) {
                 ui::FormDriver(form).Click(QStringLiteral("B_Localiza"));
                 r(form);
             });
             f->ShowModal();
             f->Free();
         },
         {}, false},
        {"pre-cadastro-motivo",
         [](Auditoria& a, const Roteiro& r) {
             a.Modal(new U_PreCadastroEntidadeMotivoCancelamento::TF_PreCadastroEntidadeMotivoCancelamento, r);
         },
         {}, false},
        {"historico-entidade",
         [](Auditoria& a, const Roteiro& r) { a.Modal(new U_Historico_Entidade::TF_Historico_Entidade, r); }, {}, false},
        {"cep-cadastro", [](Auditoria& a, const Roteiro& r) { a.Modal(new U_CepCadastro::TF_CepCadastro, r); }, {}, false},
        {"cep-cadastro-detalhe",
         [](Auditoria& a, const Roteiro& r) {
             // Its city code's exit step needs the row the record protocol binds.
             auto* lista = new U_CepCadastro::TF_CepCadastro;
             ui::FormDriver(*lista).Show();
             a.dialogs.ExpectModal(lista->F_CepCadastroDetalhe->Name(), r);
             // Opens the form on a new row of the list's query, in place of a plain ShowModal, so
             // that its fields are bound to a row.
             lista->F_CepCadastroDetalhe->NovoRegistro(*lista->Q_Cep);
             lista->Free();
         },
         {}, false},
        {"tipotabela", [](Auditoria& a, const Roteiro& r) { a.Modal(new U_Tipo_Tabela::TF_Tipo_Tabela, r); }, {}, false},
        {"tipotabela-detalhe",
         [](Auditoria& a, const Roteiro& r) {
             auto* lista = new U_Tipo_Tabela::TF_Tipo_Tabela;
             ui::FormDriver(*lista).Show();
             // The record form only refers to the list's data source. Modal frees the form first,
             // and the list with its source goes after it.
             a.Modal(new U_Tipo_Tabela_Detalhe::TF_Tipo_Tabela_Detalhe(nullptr, lista->DS_Tipo_Tabela), r);
             lista->Free();
         },
         {}, false},
        {"movimento-contrato-cambio",
         [](Auditoria& a, const Roteiro& r) { a.Modal(new U_MovimentoContratoCambio::TF_MovimentoContratoCambio, r); },
         {"DBLookupComboBox1"}, false},
        {"movimento-contrato-cambio-detalhe",
         [](Auditoria& a, const Roteiro& r) {
             auto* lista = new U_MovimentoContratoCambio::TF_MovimentoContratoCambio;
             ui::FormDriver(*lista).Show();
             a.dialogs.ExpectModal(lista->F_MovimentoContratoCambioDetalhe->Name(), [&](ui::Form& f) {
                 r(f);
                 // The new movement is dropped while the form is still open, so no question about
                 // saving has to be expected.
                 lista->MainTable->Cancel();
             });
             lista->F_MovimentoContratoCambioDetalhe->NovoRegistro(*lista->MainTable);
             lista->Free();
         },
         {"DBText1", "DBText2"}, false},
        {"ordemvenda-documento-anexo",
         [](Auditoria& a, const Roteiro& r) {
             // The attached-document dialog on a new document of the demo order.
             NaOrdemDemo(a, [&](auto* d) {
                 // The attachments of the order are opened by hand, since the record form is not
                 // shown in this entry.
                 d->qryDocsAnexos->ParamByName("ID_ORDEM_VENDA").SetValue(2701);
                 d->qryDocsAnexos->Open();
                 auto* f = static_cast<C_DetailGrid5::TF_DetailGrid5*>(d->F_OrdemVendaExportacaoDetalheDocsAnexos);
                 a.dialogs.ExpectModal(f->Name(), [&](ui::Form& x) {
                     r(x);
                     // Cancelling within the script gives up the new document before its form
                     // closes.
                     d->qryDocsAnexos->Cancel();
                 });
                 f->NovoRegistro(*d->qryDocsAnexos);
             });
         },
         {}, false},
        {"observacao-banco",
         [](Auditoria& a, const Roteiro& r) {
             a.Modal(new U_OrdemVendaExportacaoObservacaoBanco::TF_OrdemVendaExportacaoObservacaoBanco, r);
         },
         {}, false},
        {"observacao-banco-detalhe",
         [](Auditoria& a, const Roteiro& r) {
             NovoNaLista(a, r, new U_OrdemVendaExportacaoObservacaoBanco::TF_OrdemVendaExportacaoObservacaoBanco);
         },
         {"dbeNomeBanco"}, false},
        {"exigencia",
         [](Auditoria& a, const Roteiro& r) { a.Modal(new U_OrdemVendaDetalheExigencia::TF_OrdemVendaDetalheExigencia, r); },
         {}, false},
        {"exigencia-detalhe",
         [](Auditoria& a, const Roteiro& r) {
             NovoNaLista(a, r, new U_OrdemVendaDetalheExigencia::TF_OrdemVendaDetalheExigencia);
         },
         {"dbeCodigo"}, false},
        {"entidade-cliente-contabilidade",
         [](Auditoria& a, const Roteiro& r) {
             // The client's accounting tab with the automatic analytic account's panel.
             a.SetCompany(1);
             // The three settings rows belong together: the company's branch, the parameters that
             // turn the automatic account on, and the client without accounts. They make the panel
             // appear that is checked further down.
             a.fx.Insert("TARVO_FIS.FILIAL", {{"CODIGO_EMPRESA", 1}, {"CODIGO_EMPRESA_FILIAL", 1}});
             a.fx.Insert("TARVO_FIS.PARAMETROS", {{"CODIGO_EMPRESA", 1}, {"CRIAR_CONTA_ANALIT_CLIENTE", 1},
                                                  {"UTILIZA_CONTAS_ANALITICAS", 1}, {"TIPO_CLASSIFICACAO_CLIENTE", u"A"}});
             a.fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", 6730}, {"CODIGO_ENTIDADE", 6730},
                                                {"NOME", u"DISTRIBUIDORA CHAPADA LTDA"}, {"TIPO_ENTIDADE", u"J"}, {"ATIVA", 1}});
             a.fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 6730}, {"ID_ENTIDADE", 6730}});
             U_Entidade2_Cliente::RegistraFormulario();
             auto* registro = new U_Entidade2_Detalhe::TF_Entidade2_Detalhe;
             U_Entidade2_Detalhe::F_Entidade2_Detalhe = registro;
             registro->PreparaDetalhe(6730, false);
             a.dialogs.ExpectModal(QStringLiteral("F_Entidade2_Cliente"), [&](ui::Form& f) {
                 auto& cliente = static_cast<U_Entidade2_Cliente::TF_Entidade2_Cliente&>(f);
                 cliente.PageControl1->SetActivePage(cliente.TbsContabilidade);
                 // Checked on the active tab, because a control on a hidden page is not visible
                 // whatever the parameters say.
                 EXPECT_TRUE(cliente.Pnl_ContaAnaliticaAutomatica->isVisible());
                 // Wide enough for the twenty tabs, so the picture shows them without scroll arrows.
                 if (auto* abas = cliente.PageControl1->findChild<QTabBar*>()) {
                     f.resize(f.width() + std::max(0, abas->sizeHint().width() - abas->width()) + 24, f.height());
                     ui::FormDriver::ProcessEvents();
                 }
                 r(f);
                 // This client row goes into edit when the form opens, so the question is queued
                 // without asking for the state.
                 a.dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::mrNo);
             });
             registro->AbreFormularioPapel(U_Entidade2_Detalhe::TFormularioPapel::Cliente);
             registro->Free();
             U_Entidade2_Detalhe::EsqueceFormulariosPapel();
             a.fx.Connection().Rollback();
         },
         {}, false},
        {"entidade-cliente-contas-empresa-categoria",
         [](Auditoria& a, const Roteiro& r) {
             NasContasDoCliente(a, [&](U_Entidade2_Cliente::TF_Entidade2_Cliente& cliente) {
                 // One row in each list, as NasContasDoCliente inserts them. A count of 0 would
                 // mean that the picture shows two empty grids.
                 EXPECT_EQ(cliente.Q_ParametroConta->RecordCount(), 1);
                 EXPECT_EQ(cliente.Q_CategoriaSaida->RecordCount(), 1);
                 r(cliente);
             });
         },
         {}, false},
        {"entidade-cliente-conta-categoria",
         [](Auditoria& a, const Roteiro& r) {
             // The category-account form on the client's row, as "Modifica" shows it.
             NasContasDoCliente(a, [&](U_Entidade2_Cliente::TF_Entidade2_Cliente& cliente) {
                 auto& contas = U_Entidade2_Cliente_ListasContabeis::De(cliente);
                 // The script closes only the account form. The client form under it needs its own
                 // modal result, which is set as the last step here.
                 a.dialogs.ExpectModal(contas.ContaCategoria->Name(), r);
                 contas.ContaCategoria->AlteraRegistro(*cliente.Q_CategoriaSaida);
                 // Gives up the row if the form left it in edit, so the client form finds its list
                 // at rest.
                 if (cliente.Q_CategoriaSaida->State() != db::DataSetState::Browse) cliente.Q_CategoriaSaida->Cancel();
                 cliente.SetModalResult(ui::mrCancel);
             });
         },
         {"dbtEmpresa", "dbtCategoria", "dbtConta", "dbtHistorico"}, false},
        // The agent form on a weekly link (one week day) and on a bi-weekly one (two).
        {"entidade-cliente-agente-semanal", [](Auditoria& a, const Roteiro& r) { AgenteDoCliente(a, r, "S"); },
         {"DBText2"}, false},
        {"entidade-cliente-agente-bisemanal", [](Auditoria& a, const Roteiro& r) { AgenteDoCliente(a, r, "B"); },
         {"DBText2"}, false},
        {"entidade-cliente-grupo",
         [](Auditoria& a, const Roteiro& r) {
             // A family and group pair of a client, as "Modifica" shows it.
             a.fx.Insert("TARVO_MAT.FAMILIA", {{"CODIGO_FAMILIA", 6741}, {"NOME", u"BOVINOS RESFRIADOS"}});
             a.fx.Insert("TARVO_MAT.GRUPO",
                         {{"CODIGO_FAMILIA", 6741}, {"CODIGO_GRUPO", 6742}, {"NOME", u"CORTES DIANTEIROS"}});
             // The link uses client 6740 without a client row: the form is prepared from the three
             // codes alone and shows the names of the family and group inserted above.
             a.fx.Insert("TARVO_FIN.GRUPO_CLIENTE",
                         {{"CODIGO_CLIENTE", 6740}, {"CODIGO_FAMILIA", 6741}, {"CODIGO_GRUPO", 6742}});
             auto* g = new U_Entidade2_Cliente_Grupo::TF_Entidade2_Cliente_Grupo;
             g->PreparaDetalhe(6740, 6741, 6742, false);
             a.Modal(g, r);
             a.fx.Connection().Rollback();
         },
         {"dbtFamilia", "dbtGrupo"}, false},
        {"entidade-cliente-especie-cobranca",
         [](Auditoria& a, const Roteiro& r) {
             PreferenciaCliente(a, r, 6741, "EspeciesCobranca", "F_Entidade2_Cliente_Detalhe_Especie_Cobranca");
         },
         {}, false},
        {"entidade-cliente-instrucao-cobranca",
         [](Auditoria& a, const Roteiro& r) {
             PreferenciaCliente(a, r, 6742, "InstrucoesCobranca", "F_Entidade2_Cliente_Itens_Instrucao_Cobranca");
         },
         {}, false},
        {"entidade-cliente-categoria",
         [](Auditoria& a, const Roteiro& r) { PreferenciaCliente(a, r, 6743, "CategoriasPedido", "F_Entidade2_ClienteCateg"); },
         {}, false},
        {"entidade-cliente-linha",
         [](Auditoria& a, const Roteiro& r) { PreferenciaCliente(a, r, 6744, "LinhasProduto", "F_Entidade2_ClienteLinha"); },
         {}, false},
        {"entidade-cliente-ocorrencias",
         [](Auditoria& a, const Roteiro& r) {
             ClienteCompleto(a, [&](ui::Form& f) {
                 auto& cliente = static_cast<U_Entidade2_Cliente::TF_Entidade2_Cliente&>(f);
                 // The occurrences are on the page named TabSheet1, which is made active before
                 // the audit's script looks at the form.
                 cliente.PageControl1->SetActivePage(cliente.Find<ui::TabSheet>(QStringLiteral("TabSheet1")));
                 r(f);
             });
         },
         {"cxDBCB_HorarioRecebimento"}, false},
        {"entidade-cliente-ocorrencia",
         [](Auditoria& a, const Roteiro& r) {
             using U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia;
             RegistroDoCliente<TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia>(
                 a, r, &TF_Entidade2_Cliente::Q_Ocorrencia,
                 [](TF_Entidade2_Cliente& c) { return new TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia(c); });
         },
         {"LkC_MotivoOcorrencia"}, false},
        {"entidade-cliente-proprietario",
         [](Auditoria& a, const Roteiro& r) {
             // The two pointers to members go together: the query that receives the new row and
             // the record form that edits it. Nothing checks that they match, so a new entry of
             // this kind must pair them with care.
             RegistroDasOcorrencias(a, r, &TF_Entidade2_Cliente::Q_Entidade2_Proprietario, &TListasOcorrencias::Proprietario);
         },
         {}, false},
        {"entidade-cliente-dependente",
         [](Auditoria& a, const Roteiro& r) {
             RegistroDasOcorrencias(a, r, &TF_Entidade2_Cliente::Q_Dependentes, &TListasOcorrencias::Dependente);
         },
         {}, false},
        {"entidade-cliente-informacao",
         [](Auditoria& a, const Roteiro& r) {
             RegistroDasOcorrencias(a, r, &TF_Entidade2_Cliente::Q_Entidade2_Informacao, &TListasOcorrencias::Informacao);
         },
         {}, false},
        {"entidade-cliente-cnd",
         [](Auditoria& a, const Roteiro& r) {
             RegistroDasOcorrencias(a, r, &TF_Entidade2_Cliente::qryCND, &TListasOcorrencias::CND);
         },
         {}, false},
        {"entidade-cliente-anexos",
         [](Auditoria& a, const Roteiro& r) {
             ClienteCompleto(a, [&](ui::Form& f) {
                 // The list of attachments is a form of its own over the client form, so Modal can
                 // free it. The client form stays open around it and is closed on the next step.
                 a.Modal(new U_Entidade2_Cliente_Anexo::TF_Entidade2_Cliente_Anexo(
                             nullptr, static_cast<U_Entidade2_Cliente::TF_Entidade2_Cliente&>(f)),
                         r);
                 f.SetModalResult(ui::mrCancel);
             });
         },
         {}, false},
        {"entidade-cliente-anexo",
         [](Auditoria& a, const Roteiro& r) {
             ClienteCompleto(a, [&](ui::Form& f) {
                 auto* lista = new U_Entidade2_Cliente_Anexo::TF_Entidade2_Cliente_Anexo(
                     nullptr, static_cast<U_Entidade2_Cliente::TF_Entidade2_Cliente&>(f));
                 ui::FormDriver(*lista).Show();
                 auto* detalhe = new U_Entidade2_Cliente_Anexo_Detalhe::TF_Entidade2_Cliente_Anexo_Detalhe(*lista);
                 a.dialogs.ExpectModal(detalhe->Name(), [&](ui::Form& d) {
                     r(d);
                     // Drops the cached changes of the attachments, the new row included, before
                     // the record form closes.
                     lista->MainTable->CancelUpdates();
                 });
                 detalhe->NovoRegistro(*lista->MainTable);
                 // The record form was built from the list and is freed before it; the client
                 // form, to which the list refers, closes last.
                 detalhe->Free();
                 lista->Free();
                 f.SetModalResult(ui::mrCancel);
             });
         },
         {}, false},
        {"entidade-cliente-credito",
         [](Auditoria& a, const Roteiro& r) {
             // The credit tab with a request and a delivered document.
             CreditoDemo(a, 6710);
             // The complete client again, after the form above that showed it.
             for (const char* apaga : {"DELETE FROM \"TARVO_PDV.PARAMETRO_EMPRESA\" WHERE CODIGO_EMPRESA = 1",
                                       "DELETE FROM \"TARVO_FIN.DEPENDENTES\" WHERE SEQUENCIAL_DEPENDENTES = 1",
                                       "DELETE FROM \"TARVO_FIN.CLIENTE\" WHERE CODIGO_CLIENTE = 6710",
                                       "DELETE FROM \"TARVO_VEN.ENTIDADE\" WHERE ID_ENTIDADE = 6710"})
                 a.fx.Exec(QString::fromLatin1(apaga));
             // The request and document rows made above carry client code 6710, the one
             // ClienteCompleto creates, so the credit tab finds them. CreditoDemo itself makes no
             // client with that code.
             ClienteCompleto(a, [&](ui::Form& f) {
                 auto& cliente = static_cast<U_Entidade2_Cliente::TF_Entidade2_Cliente&>(f);
                 // The credit tab has to be active before the script runs, as the checks skip
                 // controls on hidden pages.
                 cliente.PageControl1->SetActivePage(cliente.TbSCredito);
                 r(f);
             });
         },
         {}, false},
        {"entidade-cliente-solicitacao-credito",
         [](Auditoria& a, const Roteiro& r) {
             // Uses a client code of its own; the query below asks for the same 6711, so it
             // returns the single request just inserted.
             CreditoDemo(a, 6711);
             db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
             // Stands in the client form's stead: the request joined with its situation. The (+)
             // is Oracle's outer join, so a request without a situation would still come back.
             q.SQL().SetText(QStringLiteral("SELECT L.*, S.CODIGO_SITUACAO, S.DESCRICAO FROM TARVO_FIN.LIMITE_SOLICITACAO L, "
                                            "TARVO_FIN.SITUACAO_CLIENTE S WHERE L.CODIGO_CLIENTE = 6711 "
                                            "AND S.SEQUENCIAL_SITUACAO_CLIENTE(+) = L.SEQUENCIAL_SITUACAO_CLIENTE"));
             // Changes made by the form stay in the query's cache and are not written to the table
             // by a Post. It must be switched on before Open.
             q.SetCachedUpdates(true);
             q.Open();
             db::DataSource ds(&q);
             // Holds a reference to the data source, so it is freed explicitly before the local
             // source and query go out of scope.
             auto* f = new U_Entidade2_Cliente_Solicitacao_Credito::TF_Entidade2_Cliente_Solicitacao_Credito(nullptr, ds);
             a.dialogs.ExpectModal(f->Name(), r);
             f->AlteraRegistro(q);
             f->Free();
             a.fx.Connection().Rollback();
         },
         {"Label6", "DBText1", "DBText2"}, false},
        {"entidade-cliente-documento-credito",
         [](Auditoria& a, const Roteiro& r) {
             CreditoDemo(a, 6712);
             db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
             q.SQL().SetText(QStringLiteral("SELECT D.*, T.DESCRICAO FROM TARVO_FIN.CLIENTE_DOCUMENTOS D, "
                                            "TARVO_FIN.TIPO_CADASTRO_DOCUMENTO T WHERE D.CODIGO_CLIENTE = 6712 "
                                            "AND T.ID_TIPO_CADASTRO_DOCUMENTO(+) = D.ID_TIPO_CADASTRO_DOCUMENTO"));
             q.SetCachedUpdates(true);
             q.Open();
             db::DataSource ds(&q);
             // The form asks for the client and the cadastre type through two functions, here
             // giving constants. 6780 is the type that document 6781 belongs to in CreditoDemo.
             auto* f = new U_Entidade2_Cliente_Documento_Credito::TF_Entidade2_Cliente_Documento_Credito(
                 nullptr, ds, {.codigo = [] { return db::Value(6712); }, .tipoCadastro = [] { return db::Value(6780); }});
             a.dialogs.ExpectModal(f->Name(), r);
             f->AlteraRegistro(q);
             f->Free();
             a.fx.Connection().Rollback();
         },
         {"DBText1"}, false},
        {"solicita-alteracao-limite-credito",
         [](Auditoria& a, const Roteiro& r) {
             // A branch client's new request: its network column shows.
             CreditoDemo(a, 6713);
             // The branch names the CGC of client 6713 as its head office, which CreditoDemo has
             // just inserted. That link is what makes it a client of a network.
             a.fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 6714}, {"RAZAO_SOCIAL", u"FILIAL PANTANAL LTDA"},
                                               {"TIPO_PESSOA", u"J"}, {"CGC", u"11222333000262"},
                                               {"CGC_MATRIZ", u"11222333000181"}, {"LIMITE_PEDIDO", 800},
                                               {"LIMITE_CREDITO", 5000}});
             auto* lista = new U_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito;
             a.dialogs.ExpectModal(lista->Detalhe->Name(), r);
             a.dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(ui::mrNo);
             // Opens the request form for client 6714, which is why the script and the question
             // were queued under the form's name before. The list around it is made but not shown.
             lista->Detalhe->DadosCliente(QStringLiteral("ES"), 6714);
             lista->Free();
             a.fx.Connection().Rollback();
         },
         {"DBT_CNPJ", "DBT_RazaoSocial", "DBT_NomeFantasia", "DBT_Situacao", "DBT_Usuario", "DBT_DataSituacao",
          "DBT_UsuarioAprovacao", "DBT_Origem", "DBT_LimitePedido", "DBT_LimitePedidoRede", "DBT_LimiteCredito",
          "DBT_Tolerancia", "DBT_Debito", "DBT_PedidosPendentes", "DBT_Saldo", "DBT_DescricaoSituacao"},
         false},
        {"simulador-credito",
         [](Auditoria& a, const Roteiro& r) {
             CreditoDemo(a, 6715);
             auto* f = new U_Simulador_Credito::TF_Simulador_Credito;
             // 25700 is 200 times the 128.5 that index 6791 is worth. The crop typed below points
             // at that index.
             f->valor = 25700;
             a.dialogs.ExpectModal(f->Name(), [&](ui::Form& tela) {
                 f->edCultura->SetText(QStringLiteral("SOJA"));
                 // Typing by code does not run the field's exit step, so it is called by hand to
                 // bring the crop's description and unit onto the form before the checks.
                 f->edCulturaExit(f->edCultura);
                 r(tela);
             });
             f->ShowModal();
             f->Free();
             a.fx.Connection().Rollback();
         },
         {"lbCultura", "lbUnidade"}, false},
    };
    return telas;
}

// A list of faults that must be empty.
void Nenhuma(const QStringList& faltas, const char* o_que) {
    // Uses EXPECT so that one failing check does not hide the others: a form reports its clipped
    // texts, its missing keys and its tab order in the same run. Each entry of the list is printed
    // on a line of its own.
    EXPECT_TRUE(faltas.isEmpty()) << o_que << ":\n  " << faltas.join(QStringLiteral("\n  ")).toStdString();
}

bool Visivel(const ui::Component& c) {
    // A component that is no widget has no visibility of its own and counts as visible. Menu
    // entries may be of that kind, so Textos also looks at the parent that holds them.
    auto* w = qobject_cast<QWidget*>(c.Object());
    return !w || w->isVisible();
}

// The translations of the form; a key is the form's when one of them holds it.
std::vector<ui::Translation*> Traducoes(ui::Form& f) {
    // The pointers belong to the form and are valid only as long as it is. Their order is that of
    // the form's components, which decides the winner in Dona.
    std::vector<ui::Translation*> t;
    for (ui::Component* c : ui::ComponentsOf(&f))
        if (auto* tr = dynamic_cast<ui::Translation*>(c)) t.push_back(tr);
    return t;
}

// Gives the first translation that knows the key, or null. When two of them hold the same key, the
// one that comes first among the form's components is used by all the checks.
ui::Translation* Dona(ui::Form& f, const QString& chave) {
    for (ui::Translation* t : Traducoes(f))
        if (t->HasText(chave)) return t;
    return nullptr;
}

// The text a key names, as the component shows it now.
QString Mostrado(const ui::Component& c, const QString& chave) {
    // Keys are read by their parts: "L_Nome" is a caption, "B_Sai.Hint" a hint, "Grupo.Items.2"
    // the third entry of a list, "Grade.Columns.NOME" the title of the column bound to NOME.
    // Whatever does not match one of these falls back to the caption.
    const QStringList partes = chave.split(u'.');
    // A key of one part, the form's own "Caption" among them, stands for the component's caption.
    if (partes.size() == 1) return c.Caption();
    if (partes[1] == u"Hint") return c.Hint();
    if (partes[1] == u"Items") {
        // Item keys carry a zero-based position. One beyond the list gives an empty text, and
        // Textos leaves empty texts out.
        const int n = partes[2].toInt();
        if (auto* combo = qobject_cast<const QComboBox*>(c.Object())) return combo->itemText(n);
        if (auto* radio = dynamic_cast<const ui::RadioGroup*>(c.Object())) return radio->Items().value(n);
        return {};
    }
    // A column is found by its field, not by its position, so moving columns does not upset the
    // keys. If the component is no DBGrid or has no such column, the caption is returned.
    if (partes[1] == u"Columns")
        if (auto* grade = dynamic_cast<const ui::DBGrid*>(c.Object()))
            if (ui::GridColumn* col = grade->ColumnByField(partes[2])) return col->Title();
    return c.Caption();
}

// The visible texts of the form with their keys, data components left out.
std::vector<std::pair<ui::Component*, QString>> Textos(ui::Form& f, const QStringList& dados) {
    std::vector<std::pair<ui::Component*, QString>> textos;
    // The form's title is added by hand under the key "Caption", and only when it has one.
    if (!f.Caption().trimmed().isEmpty()) textos.emplace_back(&f, QStringLiteral("Caption"));
    for (ui::Component* c : ui::ComponentsOf(&f)) {
        // Hidden components are skipped, so what is compared depends on the page that is active
        // when the check runs. Tests that go through the tabs repeat it for each of them.
        if (dados.contains(c->Name()) || !Visivel(*c)) continue;
        const bool item = dynamic_cast<ui::MenuItem*>(c);
        // An entry is counted only while the menu that holds it is visible. The parent is
        // dereferenced without a test, so the object of a menu item must have a component as its
        // parent.
        if (item && !Visivel(*dynamic_cast<ui::Component*>(c->Object()->parent()))) continue;
        // One component can have several keys, for instance a caption and a hint. A key whose text
        // is blank on the screen is left out, since there is nothing to translate.
        for (const QString& chave : Telas::Chaves(*c))
            if (!Mostrado(*c, chave).trimmed().isEmpty()) textos.emplace_back(c, chave);
    }
    return textos;
}

// `idioma` must be the language the form shows at that moment; the comparison is between the
// screen and the stored text in that language. The caller therefore switches the language and lets
// the events run before it asks.
QStringList SemChave(ui::Form& f, const QStringList& dados, int idioma) {
    QStringList faltas;
    for (const auto& [c, chave] : Textos(f, dados)) {
        // Two different faults are told apart: a visible text without any key, and a text that has
        // a key but differs from what the key says. The second also finds a text that stayed
        // behind after a change of language.
        ui::Translation* t = Dona(f, chave);
        if (!t)
            faltas << QStringLiteral("%1 \"%2\" has no key").arg(chave, Mostrado(*c, chave));
        else if (t->GetText(chave, idioma) != Mostrado(*c, chave))
            faltas << QStringLiteral("%1 shows \"%2\", its key says \"%3\"")
                          .arg(chave, Mostrado(*c, chave), t->GetText(chave, idioma));
    }
    return faltas;
}

// Compares the two stored texts of a key, not the screen, so it gives the same answer in either
// language. Texts without a key are passed over here because SemChave reports them.
QStringList NaoTraduzidos(ui::Form& f, const QStringList& dados) {
    QStringList faltas;
    for (const auto& [c, chave] : Textos(f, dados))
        if (ui::Translation* t = Dona(f, chave)) {
            const QString pt = t->GetText(chave, ui::LangDispatcher::Portuguese);
            // Only the English text is compared with the Portuguese one. Equal texts are a fault
            // unless the word is listed in IgualEmTodas, so a term that is truly the same in both
            // has to be added there.
            if (t->GetText(chave, ui::LangDispatcher::English) == pt && !IgualEmTodas(pt))
                faltas << QStringLiteral("%1 \"%2\" has no English text").arg(chave, pt);
        }
    return faltas;
}

// A cell text a grid must show whole: a short one (a code, a number, a date, a
// title, a summary) or one that reads as a number or a date, whatever its length.
bool TextoInteiro(const QString& texto) {
    // Accepts digits, blanks and the signs used in figures and dates, the long minus among them.
    // "2.500,00" and "15/03/2024 10:30" match; a single letter anywhere makes the text an ordinary
    // one.
    static const QRegularExpression numeroOuData(QStringLiteral(R"(^[\s\d.,:/()%+\-−]+$)"));
    // A description of 31 characters may be cut by its column, one of 30 may not. For figures the
    // length does not matter, because a number with its end missing reads as another number.
    return texto.trimmed().size() <= 30 || numeroOuData.match(texto).hasMatch();
}

// The room a cell (with its span) gives its text, as the item view's style lays it out.
int LarguraDoTexto(const QTableView& grade, int linha, int coluna, const QModelIndex& i) {
    // Adds up the columns the cell spans, hidden ones left out, so a title row across a grid of
    // levels gets the whole width it is drawn in.
    int largura = 0;
    for (int c = coluna; c < coluna + grade.columnSpan(linha, coluna); ++c)
        if (!grade.isColumnHidden(c)) largura += grade.columnWidth(c);
    // Takes off the style's text margin plus one pixel on both sides. With a margin of 2, a column
    // of 100 pixels leaves 100 - 2 * (2 + 1) = 94 for the text.
    largura -= 2 * (grade.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grade) + 1);
    // A cell with a check box loses the width of the box as well, whether it is ticked or not: it
    // is enough that the model answers the role.
    if (i.data(Qt::CheckStateRole).isValid())
        largura -= grade.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &grade);
    return largura;
}

// What any grid kind cuts: a column title or a band caption narrower than its
// text, a cell of the rows it holds (records, a grid of levels' title rows,
// group rows and footers) narrower than a text it must show whole, a summary of
// the footer narrower than its figure.
QStringList GradesCortadas(ui::Form& f) {
    QStringList cortadas;
    // Goes by QTableView, the common base, so the plain grids, the banded ones and the grids of
    // levels are all measured by the same code.
    for (QTableView* grade : f.findChildren<QTableView*>()) {
        // A grid on a page that is not active is skipped, as is one without a model. Callers must
        // turn to a page before its grids can be judged.
        if (!grade->isVisible() || !grade->model()) continue;
        const QString nome = grade->objectName();
        const QHeaderView* cabecalho = grade->horizontalHeader();
        // The header keeps this margin on both sides of a title, so a title fits when its text
        // plus `margem` is no wider than the column.
        const int margem = 2 * grade->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecalho);
        const QAbstractItemModel& m = *grade->model();
        for (int c = 0; c < m.columnCount(); ++c) {
            if (grade->isColumnHidden(c)) continue;
            const QString titulo = m.headerData(c, Qt::Horizontal).toString();
            // A title of 90 pixels with a margin of 8 is reported in a column of 97 and passes in
            // one of 98. The width found is written into the fault, so the message says how much
            // is lacking.
            if (cabecalho->fontMetrics().horizontalAdvance(titulo) + margem > grade->columnWidth(c))
                cortadas << QStringLiteral("%1 title \"%2\" in %3").arg(nome, titulo).arg(grade->columnWidth(c));
            // Only grids of levels have a footer of their own. Its figure is measured in the
            // header's font with 6 pixels to spare, and a column without a summary gives an empty
            // text and is skipped.
            if (auto* niveis = dynamic_cast<ui::LevelGrid*>(grade); niveis && !niveis->FooterText(c).isEmpty() &&
                cabecalho->fontMetrics().horizontalAdvance(niveis->FooterText(c)) + 6 > grade->columnWidth(c))
                cortadas << QStringLiteral("%1 footer \"%2\" in %3").arg(nome, niveis->FooterText(c)).arg(grade->columnWidth(c));
        }
        // Grids without bands fail this cast and go on to their cells. The cast goes sideways from
        // the widget to an interface that some of the grids also implement.
        if (auto* bandas = dynamic_cast<ui::BandSource*>(grade))
            for (int b = 0; b < bandas->BandCount(); ++b) {
                int largura = 0;
                // A band is as wide as its visible columns together, so its caption may be wider
                // than one of them and still fit.
                for (int c = 0; c < m.columnCount(); ++c)
                    if (bandas->ColumnBand(c) == b && !grade->isColumnHidden(c)) largura += grade->columnWidth(c);
                const QString legenda = bandas->BandCaption(b);
                // A band that is not shown, or whose columns are all hidden, has no caption to cut
                // and is passed over.
                if (bandas->BandShown(b) && largura > 0 && cabecalho->fontMetrics().horizontalAdvance(legenda) + margem > largura)
                    cortadas << QStringLiteral("%1 band \"%2\" in %3").arg(nome, legenda).arg(largura);
            }
        // Looks at the first 500 rows at most, which bounds the time on a large table. A cut text
        // further down is not seen.
        for (int l = 0; l < std::min(m.rowCount(), 500); ++l) {
            if (grade->isRowHidden(l)) continue;
            for (int c = 0; c < m.columnCount(); ++c) {
                if (grade->isColumnHidden(c)) continue;
                const QModelIndex i = m.index(l, c);
                const QString texto = i.data(Qt::DisplayRole).toString();
                // Blank cells and long descriptions are left out; TextoInteiro decides which texts
                // may be shortened.
                if (texto.trimmed().isEmpty() || !TextoInteiro(texto)) continue;
                // Cells with a font of their own, such as emphasised title or total rows, are
                // measured in it. Using the grid's font for a bold text would give too small a
                // width and let a cut one pass.
                const QVariant fonte = i.data(Qt::FontRole);
                const QFontMetrics medida(fonte.isValid() ? fonte.value<QFont>() : grade->font());
                const int largura = LarguraDoTexto(*grade, l, c, i);
                if (medida.horizontalAdvance(texto) > largura)
                    cortadas << QStringLiteral("%1 cell \"%2\" (row %3) in %4").arg(nome, texto).arg(l).arg(largura);
            }
        }
    }
    return cortadas;
}

// A list window under 1280 pixels wide whose grids do not show their columns
// whole: a list opens wide enough for its columns up to that.
QStringList JanelaEstreita(ui::Form& f) {
    QStringList estreitas;
    // The three base classes from which the lists derive. A new base for lists has to be added
    // here, or its windows are not judged.
    const bool lista = dynamic_cast<C_EntryGrid5::TF_EntryGrid5*>(&f) || dynamic_cast<C_EntryGrid2::TF_EntryGrid2*>(&f) ||
                       dynamic_cast<C_EntryGridXE::TCF_EntryGridXE*>(&f);
    // Windows of 1280 pixels or more pass whatever their grids show, since a list need not open
    // wider than that. Record forms and dialogs are not judged at all.
    if (!lista || f.width() >= 1280) return estreitas;
    for (QTableView* grade : f.findChildren<QTableView*>()) {
        // The header's length is the sum of its visible columns. With 1100 pixels of columns in a
        // viewport of 980, a window 1000 wide is reported and one 1300 wide is not.
        const int colunas = grade->horizontalHeader()->length();
        if (grade->isVisible() && grade->viewport()->width() < colunas)
            estreitas << QStringLiteral("%1 %2 wide shows %3 in %4 of its %5")
                             .arg(f.objectName())
                             .arg(f.width())
                             .arg(grade->objectName())
                             .arg(grade->viewport()->width())
                             .arg(colunas);
    }
    return estreitas;
}

// A flat speed button off a tool bar that reads as a plain text: the four edges of
// its picture are not drawn in a colour of their own (its frame).
QStringList BotoesSemMoldura(ui::Form& f) {
    QStringList semMoldura;
    for (auto* b : f.findChildren<ui::SpeedButton*>()) {
        // Only buttons that can be mistaken for a label are of interest: visible, flat, with a
        // text, and standing elsewhere than on a tool bar, where flat buttons are usual.
        if (!b->isVisible() || !b->autoRaise() || b->text().isEmpty() || qobject_cast<ui::ToolBar*>(b->parentWidget()))
            continue;
        // Draws the button into a picture and judges its pixels, because whether a frame appears
        // is decided by the painting and cannot be asked of the widget.
        const QImage imagem = b->grab().toImage();
        if (imagem.width() < 4 || imagem.height() < 4) continue;
        // Counts how often each colour occurs. The most frequent one is taken as the button's
        // background, since text and frame cover fewer pixels.
        QHash<QRgb, int> cores;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x) ++cores[imagem.pixel(x, y)];
        // Starts from a colour that normally does not occur, whose count is 0, so the first colour
        // met takes its place and the loop ends with the most frequent one.
        QRgb fundo = 0;
        for (auto it = cores.cbegin(); it != cores.cend(); ++it)
            if (it.value() > cores.value(fundo)) fundo = it.key();
        // Walks `n` pixels from (x0, y0) in steps of (dx, dy) and asks whether they differ from
        // the background. Nine in ten are enough: of 100 pixels 90 must differ, which leaves room
        // for rounded corners.
        const auto borda = [&](int x0, int y0, int dx, int dy, int n) {
            int diferentes = 0;
            for (int k = 0; k < n; ++k) diferentes += imagem.pixel(x0 + k * dx, y0 + k * dy) != fundo ? 1 : 0;
            return diferentes * 10 >= n * 9;
        };
        const int w = imagem.width(), h = imagem.height();
        // Top, bottom, left and right edge in turn. All four must be drawn, so a button with only
        // an underline, or one side missing, is reported too.
        if (!borda(0, 0, 1, 0, w) || !borda(0, h - 1, 1, 0, w) || !borda(0, 0, 0, 1, h) || !borda(w - 1, 0, 0, 1, h))
            semMoldura << QStringLiteral("%1 \"%2\" has no frame").arg(b->objectName(), b->text());
    }
    return semMoldura;
}

// A control whose text does not fit (labels, buttons, check and radio buttons,
// group box titles) or that reaches out of its container, and grid titles
// narrower than their text.
QStringList Cortados(ui::Form& f) {
    QStringList cortados;
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        // An edit's own action buttons (a date edit's calendar) are sized by the edit.
        if (qobject_cast<QLineEdit*>(w->parentWidget())) continue;
        // The size test applies to labels with a text, buttons and group boxes. Labels that wrap
        // their words are left out, since their wanted width says nothing about what they need.
        const bool texto = (qobject_cast<QLabel*>(w) && !qobject_cast<QLabel*>(w)->text().isEmpty() &&
                            !qobject_cast<QLabel*>(w)->wordWrap()) ||
                           qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w);
        // A label is asked for its full size as well as its minimum, and the larger counts. For
        // the others the empty QSize is -1 by -1 and leaves the minimum unchanged.
        const QSize precisa = w->minimumSizeHint().expandedTo(qobject_cast<QLabel*>(w) ? w->sizeHint() : QSize());
        // Either direction is enough: a button of the right width but too low for its letters is
        // reported with both sizes.
        if (texto && (w->width() < precisa.width() || w->height() < precisa.height()))
            cortados << QStringLiteral("%1 %2x%3 needs %4x%5")
                            .arg(w->objectName())
                            .arg(w->width())
                            .arg(w->height())
                            .arg(precisa.width())
                            .arg(precisa.height());
        // A control can have its full size and still be cut by its container. Its geometry is in
        // the container's coordinates, so it can be compared with the container's own rectangle.
        if (texto && w->parentWidget() && !w->parentWidget()->rect().contains(w->geometry()))
            cortados << QStringLiteral("%1 reaches out of %2").arg(w->objectName(), w->parentWidget()->objectName());
        // Checks the titles of the plain grids without the header's margin, so only a title wider
        // than the entire column is named here. GradesCortadas below measures more strictly, and a
        // badly cut title is listed by both.
        if (auto* grade = dynamic_cast<ui::DBGrid*>(w))
            for (int i = 0; i < grade->ColumnCount(); ++i) {
                const ui::GridColumn& c = grade->Column(i);
                const int largura = grade->horizontalHeader()->sectionSize(i);
                if (c.Visible() && largura < grade->horizontalHeader()->fontMetrics().horizontalAdvance(c.Title()))
                    cortados << QStringLiteral("%1 title %2 in %3").arg(w->objectName(), c.Title()).arg(largura);
            }
    }
    // Brings the grid, window and button checks into one list, so each caller of Cortados runs
    // them too. A test that wants just one of them calls that function directly.
    cortados << GradesCortadas(f) << JanelaEstreita(f) << BotoesSemMoldura(f);
    return cortados;
}

// A look-up split over cells: a search button ("...") or a description (a
// read-only edit or data text with no label of its own) that does not stand right
// after a control on its line, as the code, its button and its description of one
// look-up do.
bool ParteDeLookUp(QWidget* w) {
    // For buttons the text alone decides: "..." is the search button of a look-up, and other
    // buttons are no part of one.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text() == QLatin1String("...");
    // A description in a cell of a field grid; one under a box's title is the box's.
    auto* edit = dynamic_cast<ui::Edit*>(w);
    const bool descricao = (edit && edit->isReadOnly()) || dynamic_cast<ui::DBText*>(w);
    // Only fields placed straight into a grid layout can end up in a cell of their own. A
    // description inside an entry that groups code, button and text has that entry as parent and
    // is not examined.
    if (!descricao || !w->parentWidget() || !qobject_cast<QGridLayout*>(w->parentWidget()->layout())) return false;
    // A visible label that has the field as its buddy makes it a field in its own right, not the
    // description of a code.
    for (QLabel* l : w->window()->findChildren<QLabel*>())
        if (l->buddy() == w && l->isVisible()) return false;
    return true;
}

QStringList LookUpsPartidos(ui::Form& f) {
    QStringList partidos;
    // Taken once and used for both loops. Each candidate is compared with the other controls of
    // the form.
    const QList<QWidget*> todos = f.findChildren<QWidget*>();
    for (QWidget* w : todos) {
        if (!w->isVisible() || w->isWindow() || !ParteDeLookUp(w)) continue;
        // Editors of grids and parts of composite controls are not fields.
        if (!dynamic_cast<ui::Control*>(w) || qobject_cast<QAbstractItemView*>(w->parentWidget())) continue;
        // Both rectangles are converted to the form's coordinates, so controls in different
        // containers can be compared with each other.
        const QRect r(w->mapTo(&f, QPoint(0, 0)), w->size());
        // The nearest control on its line to its left.
        int folga = -1;
        for (QWidget* v : todos) {
            if (v == w || !v->isVisible() || v->isWindow() || !dynamic_cast<ui::Control*>(v)) continue;
            // The kinds of control that may stand to the left of a part of a look-up. Labels count
            // as well, so a text directly before the field is accepted as its neighbour.
            const bool campo = qobject_cast<QLineEdit*>(v) || qobject_cast<QComboBox*>(v) ||
                               qobject_cast<QAbstractButton*>(v) || qobject_cast<QLabel*>(v) ||
                               qobject_cast<QAbstractSpinBox*>(v) || qobject_cast<QPlainTextEdit*>(v);
            if (!campo) continue;
            const QRect o(v->mapTo(&f, QPoint(0, 0)), v->size());
            // `v` is on the same line when the middle of `w` lies between its top and bottom, and
            // to its left when it ends before `w` begins. The middle is used because controls on
            // one line may differ in height.
            if (o.right() >= r.left() || o.bottom() < r.center().y() || o.top() > r.center().y()) continue;
            // QRect::right() is the last pixel inside, so two controls that touch have a distance
            // of 1. A button that ends at pixel 109 and a description that starts at 114 are 5
            // apart.
            const int d = r.left() - o.right();
            if (folga < 0 || d < folga) folga = d;
        }
        // More than 12 pixels, or -1 for no neighbour at all, means the part stands alone in its
        // cell. The number in the message tells the two cases apart.
        if (folga < 0 || folga > 12)
            partidos << QStringLiteral("%1 stands apart from its code (%2 px)").arg(w->objectName()).arg(folga);
    }
    return partidos;
}

// The fields of the entity's data that every legal form shows, and where the
// first form showed them: a field standing elsewhere in another form moved with a
// hidden neighbour.
QStringList ForaDoLugar(ui::Form& f, QHash<QString, QPoint>& lugares) {
    // The fields expected at one place whatever the legal form. A name that a form does not have
    // is passed over silently, so this list must follow the names in the entity form.
    static const char* const campos[] = {"dbeEntidade", "dbeCPF_CNPJ", "dbeNome", "dbeFantasia", "dbeEndereco",
                                         "dbeNumero", "dbeBairro", "dbeCidade", "dbeUF", "dbeCEP", "dbeCodigoPais",
                                         "dbeDescricaoPais", "dbeEmail", "dbeInscricaoEstadual", "dbeObservacao",
                                         "dbmContato"};
    QStringList fora;
    for (const char* campo : campos) {
        auto* w = f.findChild<QWidget*>(QLatin1String(campo));
        if (!w) continue;
        // Positions are taken relative to the form, so a shift of the container that holds the
        // field is noticed as well.
        const QPoint aqui = w->mapTo(&f, QPoint(0, 0));
        const auto antes = lugares.constFind(QLatin1String(campo));
        // The first form to have the field sets its place, and later ones are compared with that
        // and do not replace it. `lugares` must therefore be kept by the caller across the forms
        // and start empty.
        if (antes == lugares.constEnd())
            lugares.insert(QLatin1String(campo), aqui);
        else if (*antes != aqui)
            fora << QStringLiteral("%1 at %2,%3, before at %4,%5")
                        .arg(QLatin1String(campo)).arg(aqui.x()).arg(aqui.y()).arg(antes->x()).arg(antes->y());
    }
    return fora;
}

// A bound field its dataset, once open, does not have.
QStringList CamposAusentes(ui::Form& f) {
    QStringList ausentes;
    // One check for single fields and grid columns alike. Only an open dataset can be asked for
    // its fields, so controls without a source, or with a closed one, give no fault.
    auto confere = [&](const QString& dono, db::DataSource* fonte, const QString& campo) {
        db::DataSet* d = fonte ? fonte->GetDataSet() : nullptr;
        if (!campo.isEmpty() && d && d->Active() && !d->FindField(campo)) ausentes << dono + u'.' + campo;
    };
    for (ui::Component* c : ui::ComponentsOf(&f)) {
        // A grid is looked at twice: as a data-aware control, if it is one, and then column by
        // column with the field of each.
        if (auto* a = dynamic_cast<ui::DataAware*>(c)) confere(c->Name(), a->DataSource(), a->DataField());
        if (auto* g = dynamic_cast<ui::DBGrid*>(c))
            for (int i = 0; i < g->ColumnCount(); ++i) confere(c->Name(), g->DataSource(), g->Column(i).FieldName());
    }
    return ausentes;
}

// Tab from the first stop around to it again: every stop once, the walk closes.
QStringList PassosDeTab(ui::Form& f) {
    const std::vector<QWidget*> paradas = f.TabOrderList();
    QStringList visitados, faltas;
    // A form without stops has nothing to walk through, and front() below must not be called on an
    // empty list.
    if (paradas.empty()) return faltas;
    // The walk needs a known start. From there it follows the form's own SelectNext and not the
    // list, which only gives the start and the number of steps.
    f.SetActiveControl(paradas.front());
    // The control the first stop belongs to (a radio group's stop is one of its buttons).
    QWidget* const primeiro = f.ActiveControl();
    // With stops A, B and C the loop notes A, B, C and the third step should lead back to A. If B
    // led back to A, the third visit would find A already noted and report it.
    for (std::size_t i = 0; i < paradas.size(); ++i) {
        QWidget* agora = f.ActiveControl();
        // Stops are told apart by their object name, so two unnamed controls would be taken for
        // one. If no control is active, "(none)" is noted and reported when it occurs again.
        const QString nome = agora ? agora->objectName() : QStringLiteral("(none)");
        if (visitados.contains(nome)) faltas << QStringLiteral("Tab comes back to %1 early").arg(nome);
        visitados << nome;
        f.SelectNext(agora);
    }
    // After as many steps as there are stops the focus must be where it began. This catches a walk
    // that meets no stop twice but ends outside the list.
    if (f.ActiveControl() != primeiro) faltas << QStringLiteral("Tab does not come back to the first stop");
    return faltas;
}

// Opens each entry of the table and runs the audit on it, first in Portuguese, then in English and
// back again. Adding a line to Telas() is enough to bring a form into this test.
TEST_F(Auditoria, EveryFormOpensWhole) {
    QDir().mkpath(QStringLiteral(TARVO_BINARY_DIR "/form-audit"));
    ui::LangDispatcher* idioma = U_DataModule_Library::DespachanteIdioma();
    for (const Tela& tela : Telas()) {
        SCOPED_TRACE(tela.nome);
        // An entry whose form did not open would run no check and so pass. The flag is set by the
        // script and asked for after the entry returns.
        bool mostrada = false;
        tela.abre(*this, [&](ui::Form& f) {
            mostrada = true;
            // Taken before the tab walk and the change of language, so the picture shows the form
            // as it opened.
            EXPECT_TRUE(ui::SaveFormPng(f, QStringLiteral(TARVO_BINARY_DIR "/form-audit/%1.png").arg(tela.nome)));
            Nenhuma(PassosDeTab(f), "tab order");
            Nenhuma(Cortados(f), "clipped");
            Nenhuma(LookUpsPartidos(f), "look-ups split over cells");
            Nenhuma(SemChave(f, tela.dados, ui::LangDispatcher::Portuguese), "texts not shown from their key");
            Nenhuma(CamposAusentes(f), "bound fields missing");
            // Forms marked as not translated skip only this comparison. They still go through the
            // change of language below, where each text must match what its key says.
            if (tela.traduzida) {
                Nenhuma(NaoTraduzidos(f, tela.dados), "texts without English");
            }
            // Every text follows the language there and back.
            ASSERT_TRUE(idioma->SetActiveLanguage(ui::LangDispatcher::English));
            // Lets the layouts settle after the texts changed; the next checks read captions and
            // sizes from the screen.
            ui::FormDriver::ProcessEvents();
            Nenhuma(SemChave(f, tela.dados, ui::LangDispatcher::English), "texts not shown from their key in English");
            // The clipping check is repeated because the English texts have other lengths, and a
            // label or column that fits in Portuguese may not fit now.
            Nenhuma(Cortados(f), "clipped in English");
            EXPECT_TRUE(ui::SaveFormPng(f, QStringLiteral(TARVO_BINARY_DIR "/form-audit/%1-en.png").arg(tela.nome)));
            // The language belongs to the shared dispatcher, not to this form. It has to be
            // Portuguese again for the third comparison and for what is opened next.
            ASSERT_TRUE(idioma->SetActiveLanguage(ui::LangDispatcher::Portuguese));
            ui::FormDriver::ProcessEvents();
            Nenhuma(SemChave(f, tela.dados, ui::LangDispatcher::Portuguese),
                    "texts not shown from their key back in Portuguese");
            // Ends the modal loop, and with it the entry's ShowModal or Open. It must be the last
            // step, after the checks that need the form on the screen.
            f.SetModalResult(ui::mrCancel);
        });
        EXPECT_TRUE(mostrada);
        // Sets the language once more outside the script. An ASSERT that fails in the script
        // leaves it early, and the next form must start in Portuguese all the same.
        idioma->SetActiveLanguage(ui::LangDispatcher::Portuguese);
    }
}

// A look-up laid out as three fields of the grid (the code, a "..." in a cell of
// its own, a description with no label) is caught; the same look-up as one entry
// stands on one line under its label and passes.
TEST_F(Auditoria, ALookUpSplitOverCellsIsCaught) {
    // Builds the same fields in one of two ways, returns what LookUpsPartidos says, and frees the
    // form. The result is a list of texts, so it may outlive the form.
    const auto monta = [](bool inteiro) {
        auto* f = new ui::Form;
        f->setObjectName(QStringLiteral("F_LookUp"));
        ui::FormBuilder b(*f);
        ui::ComponentDescription codigo = {.name = "edtPais", .kind = ui::Kind::Edit, .caption = "País", .width = 8};
        ui::ComponentDescription botao = ui::SearchButton("b_pais", "Pesquisa o país");
        ui::ComponentDescription descricao = {.name = "edtDescricaoPais", .kind = ui::Kind::Edit, .width = 30,
                                              .readOnly = true};
        ui::FormTable t = {{.name = "edtNome", .kind = ui::Kind::Edit, .caption = "Nome", .width = 40}};
        // As one entry, the button and the description hang on the code as its `beside` and share
        // its cell. As three, each becomes a row of the table and gets a cell of its own, which is
        // the case to be caught.
        if (inteiro) {
            codigo.beside = {botao, descricao};
            t.push_back(codigo);
        } else {
            t.insert(t.end(), {codigo, botao, descricao});
        }
        t.push_back({.name = "edtCidade", .kind = ui::Kind::Edit, .caption = "Cidade", .width = 20});
        // A field layout of two columns: in the split version code, button and description fall
        // into different cells, far enough apart to exceed the 12 pixels allowed.
        b.Build(t, ui::Arrange::Fields, 2);
        ui::FormDriver(*f).Show();
        // The positions are known only after the form has been shown and laid out.
        ui::FormDriver::ProcessEvents();
        const QStringList partidos = LookUpsPartidos(*f);
        f->Free();
        return partidos;
    };
    // Both parts must be named, the button and the description, since they are recognised by
    // different rules in ParteDeLookUp.
    const QStringList partidos = monta(false);
    EXPECT_TRUE(partidos.join(u' ').contains(QLatin1String("b_pais"))) << partidos.join(u' ').toStdString();
    EXPECT_TRUE(partidos.join(u' ').contains(QLatin1String("edtDescricaoPais"))) << partidos.join(u' ').toStdString();
    Nenhuma(monta(true), "look-ups split over cells");
}

// A small screen with a grid of each kind over the demo rows: a plain grid, a
// banded view and a grid of levels, each with a long title over short codes, a
// short title over figures, and (banded view, grid of levels) a band caption
// wider than its one column's title. The grid of levels sums the figures in its
// footer.
class TelaDeGrades {
public:
    // The default initialisers have already made `fonte` and the form when the body runs, so the
    // body opens the rows, builds the grids and shows the form, in that order.
    explicit TelaDeGrades(db::Database& base) : demo(base) {
        demo.SQL().SetText(QStringLiteral("SELECT CODIGO, VALOR, NOME FROM TARVO.DEMO_PESQUISA ORDER BY CODIGO"));
        demo.Open();
        f->setObjectName(QStringLiteral("F_Grades"));
        ui::FormBuilder b(*f);
        // The source is registered under its name before Build, because the plain grid and the
        // level of the grid of levels both refer to "dsDemo".
        b.Source(QStringLiteral("dsDemo"), &fonte);
        b.Build({{.name = "G_Plana", .kind = ui::Kind::DBGrid, .source = "dsDemo",
                  .columns = {{.field = "CODIGO", .title = kTituloLongo},
                              {.field = "VALOR", .title = "Vl", .format = ",0.00"},
                              {.field = "NOME", .title = "Nome", .width = 20}},
                  .lines = 6},
                 {.name = "P_Bandas", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Column},
                 {.name = "G_Niveis", .kind = ui::Kind::LevelGrid,
                  .columns = {{.field = "CODIGO", .title = kTituloLongo, .band = 0},
                              {.field = "VALOR", .title = "Vl", .format = ",0.00", .band = 1,
                               .summary = ui::SummaryKind::Sum, .summaryFormat = ",0.00"},
                              {.field = "NOME", .title = "Nome", .width = 20, .band = 0}},
                  .levels = {{.source = "dsDemo", .bands = {"Cadastro", kBandaLonga}}},
                  .lines = 6}},
                ui::Arrange::Column);
        // The banded view is put by hand into the panel the table made for it. The panel's column
        // layout then receives it a few lines further down.
        auto* bandas = new ui::BandedTableView(f->findChild<QWidget*>(QStringLiteral("P_Bandas")), "G_Bandas");
        bandas->SetDataSource(&fonte);
        const int cadastro = bandas->AddBand(QStringLiteral("Cadastro"));
        const int valores = bandas->AddBand(QString::fromUtf8(kBandaLonga));
        // The columns are added as CODIGO, VALOR, NOME, and the cases of the test count on CODIGO
        // being column 0 and VALOR column 1 in each of the three grids. VALOR is alone in its
        // band, so narrowing it narrows the band.
        bandas->AddBandColumn(cadastro, QStringLiteral("CODIGO"), QString::fromUtf8(kTituloLongo));
        bandas->AddBandColumn(valores, QStringLiteral("VALOR"), QStringLiteral("Vl")).SetDisplayFormat(",0.00");
        bandas->AddBandColumn(cadastro, QStringLiteral("NOME"), QStringLiteral("Nome"));
        // Without a place in the layout the view would keep its initial size and its widths would
        // say nothing.
        bandas->parentWidget()->layout()->addWidget(bandas);
        ui::FormDriver(*f).Show();
        ui::FormDriver::ProcessEvents();
    }
    // The body of a destructor runs before the members go, so the form is freed while the source
    // and the query it uses still exist.
    ~TelaDeGrades() { f->Free(); }
    // Copying would give two owners of one form, and a source pointing at the query of the other
    // object.
    TelaDeGrades(const TelaDeGrades&) = delete;
    TelaDeGrades& operator=(const TelaDeGrades&) = delete;

    // Dereferences the result without a test, so the name must be one of G_Plana, G_Bandas and
    // G_Niveis.
    QTableView& Grade(const char* nome) { return *f->findChild<QTableView*>(QLatin1String(nome)); }

    // Plain UTF-8 text, since it holds an accented letter. Code that needs a QString converts it
    // with fromUtf8, as the expected messages of the test do.
    static constexpr const char* kTituloLongo = "Código do cadastro";
    static constexpr const char* kBandaLonga = "Valores do cadastro";
    // The order of the members matters: `fonte` takes the address of `demo` and must be made after
    // it and destroyed before it.
    db::Query demo;
    db::DataSource fonte{&demo};
    ui::Form* f = new ui::Form;
};

// Each grid kind shows its titles, band captions, figures and sums whole as it
// opens; a column narrowed below its title, its band's caption or its figures
// (the footer's sum among them) is caught in every kind.
TEST_F(Auditoria, ACutTitleOrNumberIsCaughtInEveryGridKind) {
    {
        // First the opposite case: with nothing narrowed there must be no fault, otherwise the
        // cases below would prove little. The braces free this screen before the next one opens.
        TelaDeGrades tela(dataModule->Database1);
        Nenhuma(GradesCortadas(*tela.f), "grids cut as they open");
    }
    // The column narrowed, and how wide: a title cut in half, or a figure's
    // column just as wide as its short title wants.
    enum class Estreita { Titulo, Figura };
    // One case: a grid, the column to narrow, how far, and the pieces of text that the faults must
    // then contain. Further faults do not fail the case.
    struct Caso {
        const char* grade;
        int coluna;
        Estreita estreita;
        QStringList faltas;
    };
    // Parts of the messages GradesCortadas writes, so a change of wording there has to be followed
    // here. 2.500,00 is a figure of the demo rows and is the widest content the narrowed column
    // loses.
    const QString titulo = QStringLiteral("title \"%1\"").arg(QString::fromUtf8(TelaDeGrades::kTituloLongo));
    const QString banda = QStringLiteral("band \"%1\"").arg(QString::fromUtf8(TelaDeGrades::kBandaLonga));
    const QString figura = QStringLiteral("cell \"2.500,00\"");
    // Narrowing the figures cuts more in the richer grids: the plain grid loses the cell, the
    // banded view also the caption of the one-column band, and the grid of levels the sum 2.760,40
    // in its footer besides.
    const Caso casos[] = {
        {"G_Plana", 0, Estreita::Titulo, {titulo}},
        {"G_Plana", 1, Estreita::Figura, {figura}},
        {"G_Bandas", 0, Estreita::Titulo, {titulo}},
        {"G_Bandas", 1, Estreita::Figura, {figura, banda}},
        {"G_Niveis", 0, Estreita::Titulo, {titulo}},
        {"G_Niveis", 1, Estreita::Figura, {figura, banda, QStringLiteral("footer \"2.760,40\"")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.grade) + " column " + std::to_string(c.coluna));
        // The narrowed width is kept as the user's: each case opens with none kept.
        QTemporaryDir larguras;
        // Replaces the fixture's folder for this case. The directory is declared before the
        // screen, so it still exists when the screen is destroyed; the next case sets its own.
        ui::GridLayouts::SetFolder(larguras.path());
        TelaDeGrades tela(dataModule->Database1);
        QTableView& grade = tela.Grade(c.grade);
        const QFontMetrics medida = grade.horizontalHeader()->fontMetrics();
        const int margem = 2 * grade.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grade.horizontalHeader());
        const QString cabecalho = grade.model()->headerData(c.coluna, Qt::Horizontal).toString();
        // A title of 120 pixels gives a column of 60, which cuts it. For the figures the column
        // gets the short title's width, the margin and 2 pixels, so the title still fits and only
        // cells, band and footer can be at fault.
        const int largura = c.estreita == Estreita::Titulo ? medida.horizontalAdvance(cabecalho) / 2
                                                           : medida.horizontalAdvance(cabecalho) + margem + 2;
        grade.setColumnWidth(c.coluna, largura);
        // Measured on the form as a whole; the grid's name in front of each expected text makes
        // sure that the fault comes from the grid that was narrowed.
        const QString cortadas = GradesCortadas(*tela.f).join(u'\n');
        for (const QString& falta : c.faltas)
            EXPECT_TRUE(cortadas.contains(QStringLiteral("%1 %2").arg(QLatin1String(c.grade), falta)))
                << falta.toStdString() << " not among:\n" << cortadas.toStdString();
    }
}

// A list that opens wide enough for its columns passes; the same list once a
// column grows past what its window shows is caught, whatever its base.
TEST_F(Auditoria, AListWindowNarrowerThanItsColumnsIsCaught) {
    // Used as the script of both lists. It checks the list as it opens, then widens one column and
    // checks it again, so the passing and the failing case are seen on the same window.
    const auto confere = [](ui::Form& f) {
        ui::FormDriver::ProcessEvents();
        Nenhuma(JanelaEstreita(f), "list windows narrower than their columns as they open");
        // A window of 1280 pixels or more is exempt from the check, and the second half would then
        // fail for a reason that has nothing to do with the columns.
        ASSERT_LT(f.width(), 1280);
        auto* grade = f.findChild<ui::DBGrid*>();
        ASSERT_NE(grade, nullptr);
        // Adding the whole width of the window makes the columns wider than its grid can be: in a
        // window of 900 pixels a column of 100 becomes 1000.
        grade->setColumnWidth(0, grade->columnWidth(0) + f.width());
        ui::FormDriver::ProcessEvents();
        EXPECT_FALSE(JanelaEstreita(f).isEmpty()) << f.objectName().toStdString() << " " << f.width();
        // The list is shown through Modal, so the script has to close it.
        f.SetModalResult(ui::mrCancel);
    };
    {
        SCOPED_TRACE("C_EntryGrid5");
        DemoOrdensVenda demo(*this);
        // The list needs a parameter row for company 27; it is made only if an earlier step did
        // not leave one.
        if (!fx.Count("TARVO_VEN.PARAMETRO_EXPORTACAO"))
            fx.Insert("TARVO_VEN.PARAMETRO_EXPORTACAO", {{"CODIGO_EMPRESA", 27}});
        Modal(new U_ParametroExportacao::TF_ParametroExportacao, confere);
    }
    {
        SCOPED_TRACE("C_EntryGridXE");
        // The same script on a list with the newer base class, inside the connection that such
        // screens need.
        NaConexaoXE(*this, [&] { Modal(new U_OrdemCompraDireta::TF_OrdemCompraDireta, confere); });
    }
}

// A flat speed button standing among fields draws its frame and passes; one
// painted as the style paints a flat button, with no frame, reads as a text and
// is caught.
TEST_F(Auditoria, AFlatButtonWithoutItsFrameIsCaught) {
    // Jumps over SpeedButton's own painting to that of QToolButton. Everything else stays the
    // same, so the two buttons of the test differ only in the frame.
    struct SemMoldura : ui::SpeedButton {
        using ui::SpeedButton::SpeedButton;
        void paintEvent(QPaintEvent* e) override { QToolButton::paintEvent(e); }
    };
    auto* f = new ui::Form;
    f->setObjectName(QStringLiteral("F_Botoes"));
    ui::FormBuilder b(*f);
    b.Build({{.name = "edtCep", .kind = ui::Kind::Edit, .caption = "CEP", .width = 10},
             {.name = "P_Botoes", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row}});
    auto* painel = f->findChild<QWidget*>(QStringLiteral("P_Botoes"));
    auto* comMoldura = new ui::SpeedButton(painel, QStringLiteral("b_Cadastrar"), QStringLiteral("Cadastrar Cep"));
    auto* semMoldura = new SemMoldura(painel, QStringLiteral("b_Pesquisar"), QStringLiteral("Pesquisar"));
    // Both buttons stand in a panel and not on a tool bar, since BotoesSemMoldura does not look at
    // buttons on tool bars.
    painel->layout()->addWidget(comMoldura);
    painel->layout()->addWidget(semMoldura);
    ui::FormDriver(*f).Show();
    ui::FormDriver::ProcessEvents();
    // The check passes over buttons that are not flat. Were either of these not flat, the expected
    // list below would not show what it is meant to.
    ASSERT_TRUE(comMoldura->Flat());
    ASSERT_TRUE(semMoldura->Flat());
    // Compares the whole list, which proves two things at once: the unframed button is named and
    // the framed one is not.
    EXPECT_EQ(BotoesSemMoldura(*f), QStringList({QStringLiteral("b_Pesquisar \"Pesquisar\" has no frame")}));
    f->Free();
}

// The entity record form as each legal form lays it out in Brazil: the captions,
// masks and controls the switch sets leave nothing clipped.
TEST_F(Auditoria, EntityRecordFormWholeForEachLegalForm) {
    QDir().mkpath(QStringLiteral(TARVO_BINARY_DIR "/form-audit"));
    fx.Exec(QStringLiteral("UPDATE \"TARVO.CONFIG_TARVO\" SET CODIGO_PAIS_EMPRESA = 55, "
                           "MASCARA_CPF = '999.999.999-99;0;_', MASCARA_CNPJ = '99.999.999/9999-99;0;_'"));
    if (fx.Count(QStringLiteral("TARVO.CONFIG_TARVO")) == 0)
        fx.Insert(QStringLiteral("TARVO.CONFIG_TARVO"), {{QStringLiteral("CODIGO_PAIS_EMPRESA"), 55}});
    const std::pair<const char*, const char*> formas[] = {
        {"juridica", "J"}, {"fisica", "F"}, {"exterior", "E"}};
    QHash<QString, QPoint> lugares;  // where the first legal form shows each field
    for (const auto& [nome, tipo] : formas) {
        SCOPED_TRACE(nome);
        auto* f = new U_Entidade2_Detalhe::TF_Entidade2_Detalhe;
        U_Entidade2_Detalhe::F_Entidade2_Detalhe = f;
        // Id 0 with `true` prepares a new entity. The tests that show an existing one pass its id
        // and `false`.
        f->PreparaDetalhe(0, true);
        // The legal form is set before the form shows, so its captions, masks and visible controls
        // are already those of "J", "F" or "E" when the checks start.
        f->qryEntidade->FieldByName(QStringLiteral("TIPO_ENTIDADE")).SetAsString(QString::fromLatin1(tipo));
        f->situacao = QStringLiteral("N");
        Modal(f, [&](ui::Form& tela) {
            EXPECT_TRUE(ui::SaveFormPng(tela, QStringLiteral(TARVO_BINARY_DIR "/form-audit/entidade-detalhe-%1.png")
                                                  .arg(QLatin1String(nome))));
            Nenhuma(Cortados(tela), "clipped");
            Nenhuma(LookUpsPartidos(tela), "look-ups split over cells");
            // `lugares` is declared outside the loop. The first legal form fills it, and the other
            // two are compared with that one.
            Nenhuma(ForaDoLugar(tela, lugares), "fields that moved with the legal form");
            // A new entity left unsaved: the form asks before it closes.
            dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::IDNO);
            tela.SetModalResult(ui::mrCancel);
        });
        fx.Connection().Rollback();
    }
}

// The entity record form's telephones and e-mail addresses: the "&Telefones" page
// with its new-item row when the telemarketing setting is on, the three fields of
// the data page when it is off, and the "E&mail" page.
TEST_F(Auditoria, EntityTelephonePagesAndFieldsAreWhole) {
    QDir().mkpath(QStringLiteral(TARVO_BINARY_DIR "/form-audit"));
    if (fx.Count(QStringLiteral("TARVO.CONFIG_TARVO")) == 0)
        fx.Insert(QStringLiteral("TARVO.CONFIG_TARVO"), {{QStringLiteral("CODIGO_PAIS_EMPRESA"), 55}});
    // The entity carries its numbers in both places: in the FONE, FAX and CELULAR columns for the
    // three fields, and in a telephone row for the page. Each of the two settings then has
    // something to show.
    fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", 6701}, {"CODIGO_ENTIDADE", 6701},
                                     {"NOME", u"ATACADO PANTANAL LTDA"}, {"TIPO_ENTIDADE", u"J"}, {"ATIVA", 1},
                                     {"FONE", u"6533221100"}, {"FAX", u"6533221101"}, {"CELULAR", u"65999887766"}});
    fx.Insert("TARVO_VEN.TELEFONE_ENTIDADE", {{"ID_TELEFONE_ENTIDADE", 1}, {"ID_ENTIDADE", 6701},
                                              {"TIPO_TELEFONE", u"PR"}, {"DDI", 55}, {"DDD", 65},
                                              {"NUMERO_TELEFONE", 33221100}});
    fx.Insert("TARVO_VEN.ENTIDADE_EMAIL", {{"ID_ENTIDADE_EMAIL", 1}, {"ID_ENTIDADE", 6701},
                                           {"TIPO_MAIL", u"FA"}, {"EMAIL", u"faturamento@pantanal.com.br"}});
    // Each entry of `abas` joins a tab's name and the picture's suffix with a colon:
    // "tsEmail:email" turns to the page tsEmail and saves entidade-detalhe-email.png.
    const auto mostra = [this](int telemarketing, const QStringList& abas) {
        // The setting is written before the form is made, since the form decides by it which pages
        // and fields to show.
        fx.Exec(QStringLiteral("UPDATE \"TARVO.CONFIG_TARVO\" SET CODIGO_PAIS_EMPRESA = 55, UTILIZA_TELEMARKETING = %1")
                    .arg(telemarketing));
        auto* f = new U_Entidade2_Detalhe::TF_Entidade2_Detalhe;
        U_Entidade2_Detalhe::F_Entidade2_Detalhe = f;
        f->PreparaDetalhe(6701, false);
        f->situacao = QStringLiteral("A");
        Modal(f, [&](ui::Form& tela) {
            auto& paginas = ui::FormDriver(tela).Get<ui::PageControl>("PageControl1");
            for (const QString& nome : abas) {
                SCOPED_TRACE(nome.toStdString());
                auto& aba = ui::FormDriver(tela).Get<ui::TabSheet>(nome.section(u':', 0, 0));
                // The tab must be offered under the setting just written; a page that can be
                // activated from code is not necessarily one the user can reach.
                EXPECT_TRUE(aba.TabVisible());
                paginas.SetActivePage(&aba);
                ui::FormDriver::ProcessEvents();
                EXPECT_TRUE(ui::SaveFormPng(tela, QStringLiteral(TARVO_BINARY_DIR "/form-audit/entidade-detalhe-%1.png")
                                                      .arg(nome.section(u':', 1, 1))));
                Nenhuma(Cortados(tela), "clipped");
                Nenhuma(LookUpsPartidos(tela), "look-ups split over cells");
                Nenhuma(SemChave(tela, {}, ui::LangDispatcher::Portuguese), "texts not shown from their key");
                Nenhuma(CamposAusentes(tela), "bound fields missing");
            }
            tela.SetModalResult(ui::mrCancel);
        });
        fx.Connection().Rollback();
    };
    // With the setting on, the telephones have a page of their own and the e-mail page is looked
    // at too. With it off, the three fields on the data page are shown instead.
    mostra(1, {"tsTelefones:telefones", "tsEmail:email"});
    mostra(0, {"tsDados:tres-telefones"});
}

// The client form tab by tab: each visible page whole, with its texts under their
// keys, its fields in their datasets and a tab order that closes on itself.
TEST_F(Auditoria, ClientFormWholeOnEveryTab) {
    QDir().mkpath(QStringLiteral(TARVO_BINARY_DIR "/form-audit"));
    // Counted inside the script and compared after the form has closed. A tab that disappears
    // would otherwise simply not be checked.
    int vistas = 0;
    ClienteCompleto(*this, [&](ui::Form& tela) {
        auto& paginas = ui::FormDriver(tela).Get<ui::PageControl>("PageControl1");
        for (int i = 0; i < paginas.PageCount(); ++i) {
            ui::TabSheet* aba = paginas.Page(i);
            // Tabs hidden by the settings are neither checked nor counted.
            if (!aba->TabVisible()) continue;
            SCOPED_TRACE(aba->Name().toStdString());
            paginas.SetActivePage(aba);
            ui::FormDriver::ProcessEvents();
            ++vistas;
            EXPECT_TRUE(ui::SaveFormPng(tela, QStringLiteral(TARVO_BINARY_DIR "/form-audit/entidade-cliente-%1.png")
                                                  .arg(aba->Name())));
            Nenhuma(Cortados(tela), "clipped");
            Nenhuma(LookUpsPartidos(tela), "look-ups split over cells");
            // The reception-time combo box holds data, as in the "entidade-cliente" entry, so it
            // is left out of the comparison with the keys.
            Nenhuma(SemChave(tela, {"cxDBCB_HorarioRecebimento"}, ui::LangDispatcher::Portuguese),
                    "texts not shown from their key");
            Nenhuma(CamposAusentes(tela), "bound fields missing");
            Nenhuma(PassosDeTab(tela), "tab order");
        }
        tela.SetModalResult(ui::mrCancel);
    });
    // Follows from the switches ClienteCompleto turns on. A tab added to the form, or a switch
    // changed there, changes this number.
    EXPECT_EQ(vistas, 19) << "every tab but the family and group links";
}

// "Grava" on a freshly opened client form: off while nothing changed, and drawn
// so (not in the navy of a working one); the first change turns it on, and its
// first click saves or says why not (here: the client has no situation).
TEST_F(Auditoria, ClientFormsFirstSaveSavesOrSaysWhyNot) {
    ClienteCompleto(*this, [&](ui::Form& tela) {
        auto& cliente = static_cast<U_Entidade2_Cliente::TF_Entidade2_Cliente&>(tela);
        ui::SpeedButton& grava = *cliente.B_Grava;
        ui::FormDriver::ProcessEvents();
        // The colours matter only while the button is off: its text must then be drawn differently
        // from that of a working one. Should the form open with the button on, this part has
        // nothing to check.
        if (!grava.Enabled()) {
            EXPECT_NE(grava.palette().color(QPalette::Disabled, QPalette::ButtonText),
                      grava.palette().color(QPalette::Active, QPalette::ButtonText))
                << "a Grava that does nothing reads as one that works";
        }
        // The change is made in the dataset and not by typing; the button has to follow it either
        // way.
        cliente.qryCliente->FieldByName(QStringLiteral("CONTATO")).SetAsString(QStringLiteral("ANA"));
        EXPECT_TRUE(grava.Enabled()) << "a change turns Grava on";
        // Queued before the click, which brings the message up and does not go on until it is
        // answered.
        dialogs.ExpectMessage(QStringLiteral("Atenção! Informe o campo Situação na aba Dados Pessoais."));
        try {
            ui::FormDriver(tela).Click(QStringLiteral("B_Grava"));
        } catch (const Abort&) {
            // The refusal ends the click silently, as the event loop takes it.
        }
        // No step left means that the expected message did appear. If the click had gone by in
        // silence the step would still be waiting, and the failure names the control that has the
        // focus.
        EXPECT_EQ(dialogs.PendingSteps(), 0u) << "the first Grava said nothing; the focus is on "
                                              << ui::FormDriver(tela).FocusedName().toStdString();
        EXPECT_TRUE(tela.isVisible()) << "a refused save keeps the form";
        // Brings the row back to rest. ClienteCompleto looks at its state after this script and
        // then expects no question about saving.
        cliente.qryCliente->Cancel();
        tela.SetModalResult(ui::mrCancel);
    });
}

// The "Preferências" tab of the client form with each of its inner tabs.
TEST_F(Auditoria, ClientPreferencesWholeOnEveryInnerTab) {
    QDir().mkpath(QStringLiteral(TARVO_BINARY_DIR "/form-audit"));
    int vistas = 0;
    ClienteCompleto(*this, [&](ui::Form& tela) {
        ui::FormDriver d(tela);
        // The outer tab has to be active first, because pages of the inner control are visible
        // only while their own page is.
        d.Get<ui::PageControl>("PageControl1").SetActivePage(&d.Get<ui::TabSheet>("tsPreferencias"));
        auto& paginas = d.Get<ui::PageControl>("PgCtrl_Preferencias");
        // Goes through the inner pages without asking whether their tabs are shown, so the count
        // below is the number of pages the control has.
        for (int i = 0; i < paginas.PageCount(); ++i) {
            ui::TabSheet* aba = paginas.Page(i);
            SCOPED_TRACE(aba->Name().toStdString());
            paginas.SetActivePage(aba);
            ui::FormDriver::ProcessEvents();
            ++vistas;
            EXPECT_TRUE(ui::SaveFormPng(
                tela, QStringLiteral(TARVO_BINARY_DIR "/form-audit/entidade-cliente-tsPreferencias-%1.png").arg(aba->Name())));
            Nenhuma(Cortados(tela), "clipped");
            Nenhuma(LookUpsPartidos(tela), "look-ups split over cells");
            Nenhuma(SemChave(tela, {"cxDBCB_HorarioRecebimento"}, ui::LangDispatcher::Portuguese),
                    "texts not shown from their key");
            Nenhuma(CamposAusentes(tela), "bound fields missing");
        }
        tela.SetModalResult(ui::mrCancel);
    });
    // The number of inner pages. It fails when one is added or removed, which is the moment to
    // look at its picture.
    EXPECT_EQ(vistas, 9);
}

// The user's column width is the grid's when the form opens again.
TEST_F(Auditoria, ColumnWidthTheUserSetComesBack) {
    using U_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia;
    // Kept outside both scripts, as the first form is gone when the second one is measured.
    int dada = 0;
    Modal(new TF_ProcessarContabilizacaoInconsistencia, [&](ui::Form& f) {
        auto& grade = ui::FormDriver(f).Get<ui::DBGrid>("cxGrid1");
        const int coluna = grade.ColumnByField("CHAVE")->Index();
        // The width is set to 37 pixels more than the form gave, so that it cannot be mistaken for
        // the default when the form opens again.
        dada = grade.horizontalHeader()->sectionSize(coluna) + 37;
        // Resizes through the header, as dragging the border does, so the grid takes it for a
        // width the user chose.
        grade.horizontalHeader()->resizeSection(coluna, dada);
        f.SetModalResult(ui::mrCancel);
    });
    int vista = 0;
    // A second, new form: the width can only have come from the layouts' folder, which the fixture
    // created empty for this test.
    Modal(new TF_ProcessarContabilizacaoInconsistencia, [&](ui::Form& f) {
        auto& grade = ui::FormDriver(f).Get<ui::DBGrid>("cxGrid1");
        vista = grade.horizontalHeader()->sectionSize(grade.ColumnByField("CHAVE")->Index());
        f.SetModalResult(ui::mrCancel);
    });
    EXPECT_EQ(vista, dada);
}

// The export order record form on a demo order, each of its tabs in turn.
TEST_F(Auditoria, OrderRecordFormShowsEveryTabWhole) {
    QDir().mkpath(QStringLiteral(TARVO_BINARY_DIR "/form-audit"));
    DemoOrdensVenda demo(*this);
    auto* lista = new U_OrdemVendaExportacao::TF_OrdemVendaExportacao;
    ui::FormDriver(*lista).Show();
    // The rest needs the order; without it the record form would open on another row and the
    // checks would judge the wrong data.
    ASSERT_TRUE(lista->MainTable->Locate("ID_ORDEM_VENDA", 2701));
    int abas = 0;
    dialogs.ExpectModal(lista->F_OrdemVendaExportacaoDetalhe->Name(), [&](ui::Form& f) {
        auto* paginas = &ui::FormDriver(f).Get<ui::PageControl>("PageControl1");
        for (int i = 0; i < paginas->PageCount(); ++i) {
            ui::TabSheet* aba = paginas->Page(i);
            if (!aba->TabVisible()) continue;
            SCOPED_TRACE(aba->objectName().toStdString());
            paginas->SetActivePage(aba);
            ui::FormDriver::ProcessEvents();
            // Only shown tabs are counted. The test asks for at least 8 of them, so further tabs
            // that depend on the order do not upset it.
            ++abas;
            EXPECT_TRUE(ui::SaveFormPng(f, QStringLiteral(TARVO_BINARY_DIR "/form-audit/ordemvenda-detalhe-%1.png")
                                               .arg(aba->objectName())));
            Nenhuma(Cortados(f), "clipped");
            Nenhuma(LookUpsPartidos(f), "look-ups split over cells");
            // The release buttons' hints follow the container in focus; the payment
            // summary's labels carry the currency of the first payment order.
            Nenhuma(SemChave(f, {"dbcSemanaInicio", "dbcSemanaFinal", "dbTipoExportacao", "dbtStatusIntegracao", "dbtTipoTransacao", "cmbValidity", "cmbTemperature", "cmbPacking", "b_LiberarExpedicao", "b_LiberarFaturamento", "lbAdiantamentos", "lbSaldo", "lbDebito", "lbCredito", "lbTotalLiquido"}, ui::LangDispatcher::Portuguese),
                    "texts not shown from their key");
            Nenhuma(CamposAusentes(f), "bound fields missing");
        }
        f.SetModalResult(ui::mrCancel);
    });
    // Stands after the script but before AlteraRegistro, which opens the form. As in the
    // "ordemvenda-detalhe" entry, showing the order changes it, so closing asks about saving.
    dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(ui::mrNo);
    lista->F_OrdemVendaExportacaoDetalhe->AlteraRegistro(*lista->MainTable);
    lista->Free();
    EXPECT_GE(abas, 8);
}

// The demo rural property, leased and then owned, each of its tabs in turn, and
// the five forms of its lists on their demo rows.
TEST_F(Auditoria, RuralPropertyFormShowsEveryTabAndItsListFormsWhole) {
    QDir().mkpath(QStringLiteral(TARVO_BINARY_DIR "/form-audit"));
    QFile demo(QStringLiteral(TARVO_SOURCE_DIR "/schema/demo/zz_rural_properties.sql"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    fx.Exec(QString::fromUtf8(demo.readAll()));
    fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 31}, {"RAMO_ATIVIDADE", u"AGRI"}});
    SetCompany(31);
    // Holds the property form and its query. `form` is a reference into it, so the object must
    // live to the end of the test.
    U_Entidade2_Cliente_Propriedades::TPropriedadesCliente lista;
    auto& form = *lista.F_PropriedadeRuralDetalhe;
    // The descriptions shown beside the codes are data.
    const QStringList descricoes = {"DBTextEstado", "DBTextPostoColeta", "DBTextEstadoCartorio", "DBTextUnidadeArea",
                                    "DBTextUnidadeProdutividade", "DBText1", "DBText2", "DBText3", "DBText4",
                                    "DBText5"};
    // The set of checks for one picture, used for the tabs and for the list forms alike. It lets
    // the events run first, because it is called right after a page or a form was opened.
    const auto foto = [&descricoes](ui::Form& f, const QString& nome) {
        ui::FormDriver::ProcessEvents();
        EXPECT_TRUE(ui::SaveFormPng(f, QStringLiteral(TARVO_BINARY_DIR "/form-audit/%1.png").arg(nome)));
        Nenhuma(Cortados(f), "clipped");
        Nenhuma(LookUpsPartidos(f), "look-ups split over cells");
        Nenhuma(SemChave(f, descricoes, ui::LangDispatcher::Portuguese), "texts not shown from their key");
        Nenhuma(CamposAusentes(f), "bound fields missing");
    };
    // The kind of tenure decides which tabs appear: "A" for the leased property and "P" for the
    // owned one. The form is reused for both, with the list opened again after each change.
    for (const char* posse : {"A", "P"}) {
        SCOPED_TRACE(posse);
        // Written before Abre, which reads the properties anew. The statement has no WHERE, so all
        // the demo properties change their tenure.
        fx.Exec(QStringLiteral("UPDATE \"TARVO_AGR.PROPRIEDADE_RURAL\" SET TIPO_POSSE = '%1'").arg(QLatin1String(posse)));
        lista.Abre(6701);
        int abas = 0;
        dialogs.ExpectModal(form.Name(), [&](ui::Form& f) {
            for (int i = 0; i < form.PageControl1->PageCount(); ++i) {
                ui::TabSheet* aba = form.PageControl1->Page(i);
                if (!aba->TabVisible()) continue;
                SCOPED_TRACE(aba->objectName().toStdString());
                form.PageControl1->SetActivePage(aba);
                ++abas;
                foto(f, QStringLiteral("propriedade-rural-%1-%2").arg(QLatin1String(posse), aba->objectName()));
            }
            // The five list forms do not depend on the tenure, so they are opened on the first
            // pass only.
            if (*posse == 'A') {
                // Pairs each record form with the query whose current row it shows. They differ in
                // class, so the common base is used for calling and naming them.
                const std::pair<C_DetailGrid5::TF_DetailGrid5*, db::Query*> listas[] = {
                    {form.F_PropriedadeRuralCulturaDetalhe, form.Q_CulturaSafra.get()},
                    {form.F_PropriedadeRuralTalhaoDetalhe, form.Q_Talhao.get()},
                    {form.F_PropriedadeRuralSocioDetalhe, form.Q_Socios.get()},
                    {form.F_PropriedadeRuralDetalheArrendatario, form.Q_Arrendatario.get()},
                    {form.F_PropriedadeRuralDetalheMatricula, form.Q_Matricula.get()}};
                for (auto [detalhe, q] : listas) {
                    SCOPED_TRACE(detalhe->Name().toStdString());
                    dialogs.ExpectModal(detalhe->Name(), [&](ui::Form& d) {
                        foto(d, detalhe->Name());
                        d.SetModalResult(ui::mrCancel);
                    });
                    // Opens the record for viewing over the property form, which is still modal.
                    // Its script was queued on the step before and closes it again.
                    detalhe->ConsultaRegistro(*q);
                }
            }
            f.SetModalResult(ui::mrCancel);
        });
        form.ConsultaRegistro(*lista.Q_Propriedade);
        // The leased property has one tab more than the owned one. The exact numbers make sure
        // that the tenure really changed what the form shows.
        EXPECT_EQ(abas, *posse == 'A' ? 8 : 7);
    }
}

// The invoice form on the demo invoice, each of its tabs (and inner expense tabs)
// in turn.
TEST_F(Auditoria, InvoiceFormShowsEveryTabWhole) {
    QDir().mkpath(QStringLiteral(TARVO_BINARY_DIR "/form-audit"));
    // Counts pictures and not pages of the outer control: the expenses page counts through its
    // three inner ones.
    int abas = 0;
    NaInvoiceDemo(*this, [&](auto& invoice) {
        dialogs.ExpectModal(invoice.Name(), [&](ui::Form& f) {
            // Takes the page only for its name; the caller must have made it active. Inner and
            // outer pages go through the same checks.
            auto foto = [&](ui::TabSheet* aba) {
                SCOPED_TRACE(aba->objectName().toStdString());
                ui::FormDriver::ProcessEvents();
                ++abas;
                EXPECT_TRUE(ui::SaveFormPng(f, QStringLiteral(TARVO_BINARY_DIR "/form-audit/ordemvenda-invoice-%1.png")
                                                   .arg(aba->objectName())));
                Nenhuma(Cortados(f), "clipped");
                Nenhuma(LookUpsPartidos(f), "look-ups split over cells");
                Nenhuma(SemChave(f, kDadosInvoice, ui::LangDispatcher::Portuguese), "texts not shown from their key");
                Nenhuma(CamposAusentes(f), "bound fields missing");
            };
            for (int i = 0; i < invoice.PageControl1->PageCount(); ++i) {
                ui::TabSheet* aba = invoice.PageControl1->Page(i);
                invoice.PageControl1->SetActivePage(aba);
                if (aba != invoice.TabDespesas) {
                    foto(aba);
                    continue;
                }
                // The expenses page shows nothing by itself but another set of tabs, so each of
                // these is activated and photographed in place of the outer page.
                for (ui::TabSheet* interna :
                     {invoice.TabDespesasPrevistas, invoice.TabDespesasRealizadas, invoice.TabResumoDespesas}) {
                    invoice.PageControl2->SetActivePage(interna);
                    foto(interna);
                }
            }
            // The counts belong to the demo invoice: two generated orders and one history entry.
            // They show that the pictures were taken of filled grids.
            EXPECT_EQ(invoice.Q_PedidosGerados->RecordCount(), 2);
            EXPECT_EQ(invoice.Q_OrdemVendaHistorico->RecordCount(), 1);
            f.SetModalResult(ui::mrCancel);
        });
        invoice.AlteraRegistro(invoice.Invoice());
    });
    // Seven outer pages, of which the expenses page gives way to its three inner ones: 7 - 1 + 3 =
    // 9.
    EXPECT_EQ(abas, 9);
}

// The "Ordem Compra" tab of a demo order of indirect export with two purchase
// orders tied to it: the grid and its commands, keyed and whole.
TEST_F(Auditoria, OrderPurchaseOrdersTabIsWhole) {
    QDir().mkpath(QStringLiteral(TARVO_BINARY_DIR "/form-audit"));
    DemoOrdensVenda demo(*this);
    // The purchase orders tab depends on the kind of the order. Setting it before the list is made
    // lets the form show the tab, which the script then requires.
    fx.Exec(QStringLiteral(R"(UPDATE "TARVO_VEN.ORDEM_VENDA" SET TIPO = 'IC' WHERE ID_ORDEM_VENDA = 2701;)"));
    for (int numero : {10302, 10304})
        fx.Insert("TARVO_MAT.ORDEM_COMPRA", {{"ANO_ORDEM_COMPRA", 2026}, {"NUMERO_ORDEM_COMPRA", numero},
                                             {"NUMERO_ORDEM", QStringLiteral("2026/%1").arg(numero)},
                                             {"CODIGO_EMPRESA", 27}, {"USUARIO_CRIACAO", u"DEMO"},
                                             {"DATA_EMISSAO", 46366}, {"PREVISAO_ENTREGA", 46402},
                                             {"FRETE", 0}, {"VALOR_TOTAL", 1000}, {"APROVADO", u"S"},
                                             {"ORIGEM", u"O"}, {"ID_ORDEM_VENDA", 2701}});
    auto* lista = new U_OrdemVendaExportacao::TF_OrdemVendaExportacao;
    ui::FormDriver(*lista).Show();
    ASSERT_TRUE(lista->MainTable->Locate("ID_ORDEM_VENDA", 2701));
    dialogs.ExpectModal(lista->F_OrdemVendaExportacaoDetalhe->Name(), [&](ui::Form& f) {
        auto& aba = ui::FormDriver(f).Get<ui::TabSheet>("TabOrdemCompra");
        // Required and not just expected: if the tab were hidden, the steps below would judge
        // another page.
        ASSERT_TRUE(aba.TabVisible());
        ui::FormDriver(f).Get<ui::PageControl>("PageControl1").SetActivePage(&aba);
        ui::FormDriver::ProcessEvents();
        EXPECT_TRUE(ui::SaveFormPng(f, QStringLiteral(TARVO_BINARY_DIR "/form-audit/ordemvenda-detalhe-ordemcompra.png")));
        // 10304 was inserted after 10302 and must stand in the first row, so the grid lists the
        // higher number first.
        EXPECT_EQ(ui::FormDriver(f).Get<ui::DBGrid>("grdOrdemCompra").CellValue(0, "NUMERO_ORDEM_COMPRA").AsInteger(), 10304);
        Nenhuma(Cortados(f), "clipped");
        Nenhuma(LookUpsPartidos(f), "look-ups split over cells");
        Nenhuma(SemChave(f, {"dbcSemanaInicio", "dbcSemanaFinal", "dbTipoExportacao", "dbtStatusIntegracao", "dbtTipoTransacao", "cmbValidity", "cmbTemperature", "cmbPacking"}, ui::LangDispatcher::Portuguese),
                "texts not shown from their key");
        Nenhuma(CamposAusentes(f), "bound fields missing");
        f.SetModalResult(ui::mrCancel);
    });
    dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(ui::mrNo);
    lista->F_OrdemVendaExportacaoDetalhe->AlteraRegistro(*lista->MainTable);
    lista->Free();
}

// The export parameters of the demo company, each tab in turn, as "Altera" of
// their list opens them: the coded fields with their searches and texts on one
// line, the three default texts of the order's conditions as high as their lines.
TEST_F(Auditoria, ExportParametersShowEveryTabWhole) {
    QDir().mkpath(QStringLiteral(TARVO_BINARY_DIR "/form-audit"));
    DemoOrdensVenda demo(*this);
    for (const char* arquivo : {"export_parameters.sql", "export_parameters_searches.sql"}) {
        QFile f(QStringLiteral(TARVO_SOURCE_DIR "/schema/demo/") + QLatin1String(arquivo));
        if (f.open(QIODevice::ReadOnly) && !fx.Count("TARVO_VEN.EQUIPE_VENDA")) fx.Exec(QString::fromUtf8(f.readAll()));
    }
    auto* lista = new U_ParametroExportacao::TF_ParametroExportacao;
    ui::FormDriver(*lista).Show();
    // The parameters of company 27 must be the current row, as AlteraRegistro opens the form on
    // it.
    ASSERT_TRUE(lista->MainTable->Locate("CODIGO_EMPRESA", 27));
    int abas = 0;
    dialogs.ExpectModal(lista->F_ParametroExportacaoDetalhe->Name(), [&](ui::Form& f) {
        auto& paginas = ui::FormDriver(f).Get<ui::PageControl>("PageControl1");
        for (int i = 0; i < paginas.PageCount(); ++i) {
            ui::TabSheet* aba = paginas.Page(i);
            if (!aba->TabVisible()) continue;
            SCOPED_TRACE(aba->objectName().toStdString());
            paginas.SetActivePage(aba);
            ui::FormDriver::ProcessEvents();
            ++abas;
            EXPECT_TRUE(ui::SaveFormPng(f, QStringLiteral(TARVO_BINARY_DIR "/form-audit/parametro-exportacao-%1.png")
                                               .arg(aba->objectName())));
            Nenhuma(Cortados(f), "clipped");
            Nenhuma(LookUpsPartidos(f), "look-ups split over cells");
            Nenhuma(CamposAusentes(f), "bound fields missing");
        }
        // A memo that does not stretch is as high as its three lines.
        auto& validity = ui::FormDriver(f).Get<ui::DBMemo>("edtValidity");
        // With lines of 16 pixels the memo must stay under 96. The limit is twice what three lines
        // need, so borders and margins fit, while a memo stretched over the page does not.
        EXPECT_LT(validity.height(), 6 * validity.fontMetrics().lineSpacing());
        f.SetModalResult(ui::mrCancel);
    });
    lista->F_ParametroExportacaoDetalhe->AlteraRegistro(*lista->MainTable);
    lista->Free();
    // A lower bound, not an exact number: it fails when tabs disappear, and not when one is added.
    EXPECT_GE(abas, 8);
}

// The "Venda" tab of a demo order with its proforma linked: the terms the proforma
// fixes are locked, and the tab is whole.
TEST_F(Auditoria, OrderWithALinkedProformaShowsItsTermsLocked) {
    QDir().mkpath(QStringLiteral(TARVO_BINARY_DIR "/form-audit"));
    DemoOrdensVenda demo(*this);
    // Turned on before the list and its record form are made, since the forms read the parameters
    // when they open.
    Run(QStringLiteral("UPDATE TARVO_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_PROFORMA = 1 WHERE CODIGO_EMPRESA = 27"));
    auto* lista = new U_OrdemVendaExportacao::TF_OrdemVendaExportacao;
    ui::FormDriver(*lista).Show();
    ASSERT_TRUE(lista->MainTable->Locate("ID_ORDEM_VENDA", 2701));
    dialogs.ExpectModal(lista->F_OrdemVendaExportacaoDetalhe->Name(), [&](ui::Form& f) {
        ui::FormDriver d(f);
        ui::FormDriver::ProcessEvents();
        EXPECT_EQ(d.Get<ui::DBEdit>("dbeNumeroProforma").Text(), "PF-2026/027");
        // These six terms come from the proforma and must not be changed in the order. Each is
        // named in its own failure message.
        for (const char* edit : {"dbeCodigoMoeda", "dbeCodigoPais", "dbePortoDestino", "dbeCodigoFormaPagamento",
                                 "dbeCodigoIncoterms", "dbeCodigoCliente"})
            EXPECT_TRUE(d.Get<ui::DBEdit>(edit).ReadOnly()) << edit;
        EXPECT_TRUE(ui::SaveFormPng(f, QStringLiteral(TARVO_BINARY_DIR "/form-audit/ordemvenda-detalhe-proforma.png")));
        Nenhuma(Cortados(f), "clipped");
        Nenhuma(LookUpsPartidos(f), "look-ups split over cells");
        Nenhuma(CamposAusentes(f), "bound fields missing");
        f.SetModalResult(ui::mrCancel);
    });
    // No question about saving is queued here, unlike in the other tests of this form: the company
    // uses proformas, so showing the order does not clear its proforma and the row stays
    // unchanged.
    lista->F_OrdemVendaExportacaoDetalhe->AlteraRegistro(*lista->MainTable);
    lista->Free();
}

// The invoices tab of a demo order with its three levels open (invoices, their
// containers, the containers' products), the warehouse container in focus with
// its release buttons.
TEST_F(Auditoria, InvoicesTabShowsTheInvoicesWithTheirContainers) {
    QDir().mkpath(QStringLiteral(TARVO_BINARY_DIR "/form-audit"));
    DemoOrdensVenda demo(*this);
    auto* lista = new U_OrdemVendaExportacao::TF_OrdemVendaExportacao;
    ui::FormDriver(*lista).Show();
    ASSERT_TRUE(lista->MainTable->Locate("ID_ORDEM_VENDA", 2701));
    dialogs.ExpectModal(lista->F_OrdemVendaExportacaoDetalhe->Name(), [&](ui::Form& f) {
        ui::FormDriver(f).Get<ui::PageControl>("PageControl1").SetActivePage(&ui::FormDriver(f).Get<ui::TabSheet>("TabInvoices"));
        auto& grade = ui::FormDriver(f).Get<ui::LevelGrid>("grdInvoice");
        // The levels must be open before a record of an inner one can be brought into focus and
        // its children counted.
        grade.FullExpand();
        EXPECT_TRUE(grade.FocusRecord(1, 1));
        // The warehouse container lists the products its remittance invoice gave.
        EXPECT_EQ(grade.Children(1, 1).size(), 2u);
        // Reads the row that the focus step above placed under the level's dataset, so the two
        // must stay in this order. The number is that of the remittance invoice.
        EXPECT_EQ(grade.Level(1).DataSet()->FieldByName("NOTA_SAIDA").AsInteger(), 27110);
        ui::FormDriver::ProcessEvents();
        // Depends on the container in focus: for the warehouse container with its remittance
        // invoice the button must be on. The events run first, so the button has followed the
        // focus.
        EXPECT_TRUE(ui::FormDriver(f).Get<ui::Button>("b_LiberarFaturamento").Enabled());
        EXPECT_TRUE(ui::SaveFormPng(f, QStringLiteral(TARVO_BINARY_DIR "/form-audit/ordemvenda-detalhe-invoices-containers.png")));
        Nenhuma(Cortados(f), "clipped");
        Nenhuma(LookUpsPartidos(f), "look-ups split over cells");
        f.SetModalResult(ui::mrCancel);
    });
    dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(ui::mrNo);
    lista->F_OrdemVendaExportacaoDetalhe->AlteraRegistro(*lista->MainTable);
    lista->Free();
}

// The client form's "Informações Comerciais" with a client type and an attendance
// type chosen: every description shown, nothing of the tab clipped, untranslated
// or bound to a missing field.
TEST_F(Auditoria, ClientCommercialInformationTabIsWhole) {
    QDir().mkpath(QStringLiteral(TARVO_BINARY_DIR "/form-audit"));
    SetCompany(1);
    if (fx.Count(QStringLiteral("TARVO.CONFIG_TARVO")) == 0) fx.Insert("TARVO.CONFIG_TARVO", {{"UTILIZA_WEBSERVICE_CEP", 0}});
    fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", 6701}, {"CODIGO_ENTIDADE", 6701}, {"NOME", u"ATACADO PANTANAL LTDA"},
                                     {"TIPO_ENTIDADE", u"J"}, {"ATIVA", 1}});
    // Size 3 and public 1 are already on the client's row, so their descriptions show as the form
    // opens. Client type and attendance type are left out, because the script chooses them.
    fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 6701}, {"ID_ENTIDADE", 6701}, {"ORIGEM", u"C"},
                                    {"EXPORTAR_MODULO_PDV", 0}, {"ID_CLIENTE_TAMANHO", 3}, {"ID_PUBLICO_VENDAS", 1}});
    fx.Insert("TARVO_VEN.CANAL_VENDAS", {{"ID_CANAL_VENDAS", 2}, {"DESCRICAO", u"TELEVENDAS"}});
    // The type is chosen by its code 1, not by its sequence number 6701. It leads to channel 2,
    // whose description TELEVENDAS is checked after the choice.
    fx.Insert("TARVO_FIN.TIPO_CLIENTE", {{"SEQUENCIAL_TIPO_CLIENTE", 6701}, {"CODIGO_TIPO_CLIENTE", 1},
                                         {"DESCRICAO", u"SUPERMERCADO"}, {"DETALHES", u"LOJAS DE AUTOSSERVIÇO"},
                                         {"ID_CANAL_VENDAS", 2}});
    fx.Insert("TARVO_VEN.TIPO_ATENDIMENTO", {{"ID_TIPO_ATENDIMENTO", 1}, {"DESCRICAO", u"VISITA DO VENDEDOR"}});
    // The line of the attendance type carries the area, staff and level ids, each 3. Choosing
    // attendance type 1 must therefore bring up the three descriptions inserted below, OURO among
    // them.
    fx.Insert("TARVO_VEN.TIPO_ATENDIMENTO_ITEM", {{"ID_TIPO_ATENDIMENTO_ITEM", 1}, {"ID_TIPO_ATENDIMENTO", 1},
                                                  {"ID_CLIENTE_METRAGEM", 3}, {"ID_CLIENTE_FUNCIONARIOS", 3},
                                                  {"ID_CLIENTE_NIVEIS", 3}, {"BANDEJADO", 1}});
    fx.Insert("TARVO_FIN.CLIENTE_TAMANHO", {{"ID_CLIENTE_TAMANHO", 3}, {"DESCRICAO", u"GRANDE"}});
    fx.Insert("TARVO_FIN.CLIENTE_METRAGEM", {{"ID_CLIENTE_METRAGEM", 3}, {"DESCRICAO", u"ACIMA DE 1000 M²"}});
    fx.Insert("TARVO_FIN.CLIENTE_FUNCIONARIOS", {{"ID_CLIENTE_FUNCIONARIOS", 3}, {"DESCRICAO", u"ACIMA DE 50"}});
    fx.Insert("TARVO_FIN.CLIENTE_NIVEIS", {{"ID_CLIENTE_NIVEIS", 3}, {"DESCRICAO", u"OURO"}});
    fx.Insert("TARVO_VEN.PUBLICO_VENDAS", {{"ID_PUBLICO_VENDAS", 1}, {"DESCRICAO", u"FAMÍLIAS"}});
    U_Entidade2_Cliente::RegistraFormulario();
    auto* registro = new U_Entidade2_Detalhe::TF_Entidade2_Detalhe;
    U_Entidade2_Detalhe::F_Entidade2_Detalhe = registro;
    registro->PreparaDetalhe(6701, false);
    // The expectations are all inside the script, so a form that failed to open would pass
    // unnoticed without this flag.
    bool mostrada = false;
    dialogs.ExpectModal("F_Entidade2_Cliente", [&](ui::Form& f) {
        mostrada = true;
        auto& cliente = static_cast<U_Entidade2_Cliente::TF_Entidade2_Cliente&>(f);
        ui::FormDriver d(f);
        auto& aba = d.Get<ui::TabSheet>("TabInfoComerciais");
        d.Get<ui::PageControl>("PageControl1").SetActivePage(&aba);
        ui::FormDriver::ProcessEvents();
        for (const auto& [edit, valor] : {std::pair{"edtTipoCliente", 1}, {"edtTipoAtendimento", 1}}) {
            // Focus, value, then focus elsewhere: leaving the field is what makes the form look up
            // the code and fill the descriptions. Setting the value alone would not do it.
            d.Focus(edit);
            d.Get<ui::DBButtonEdit>(edit).Field()->SetValue(valor);
            d.Focus("edtTamanho");
        }
        // OURO is reached from attendance type 1 over its line to level 3, and TELEVENDAS from
        // client type 1 over channel 2. Both texts are read from the client's row, not from the
        // screen.
        EXPECT_EQ(cliente.qryCliente->FieldByName("NIVEL").AsString(), "OURO");
        EXPECT_EQ(cliente.qryCliente->FieldByName("DESCRICAO_CANAL_VENDAS").AsString(), "TELEVENDAS");
        ui::FormDriver::ProcessEvents();
        EXPECT_TRUE(ui::SaveFormPng(f, QStringLiteral(TARVO_BINARY_DIR "/form-audit/entidade-cliente-informacoes-comerciais.png")));
        // Two other pages with look-ups are only photographed here; ClientFormWholeOnEveryTab
        // checks them.
        for (const char* outra : {"tsDadosPessoais", "tsPreferencias"}) {
            d.Get<ui::PageControl>("PageControl1").SetActivePage(&d.Get<ui::TabSheet>(outra));
            ui::FormDriver::ProcessEvents();
            EXPECT_TRUE(ui::SaveFormPng(f, QStringLiteral(TARVO_BINARY_DIR "/form-audit/entidade-cliente-pesquisas-%1.png").arg(outra)));
        }
        // Back to the tab under test, since the checks below see only the active page.
        d.Get<ui::PageControl>("PageControl1").SetActivePage(&aba);
        ui::FormDriver::ProcessEvents();
        // Only this tab's controls: the rest of the form is audited with it.
        QStringList nomes;
        for (QWidget* w : aba.findChildren<QWidget*>()) nomes << w->objectName();
        // Keeps the faults whose control lies on this tab. It relies on the messages starting with
        // the control's name.
        const auto daAba = [&](const QStringList& faltas) {
            QStringList minhas;
            for (const QString& falta : faltas) {
                // Takes the first word, then what stands before a dot, then drops "_Label":
                // "edtTamanho_Label 40x12 needs 52x12" and "edtTamanho.Hint shows ..." both give
                // "edtTamanho".
                const QString nome = falta.section(u' ', 0, 0).section(u'.', 0, 0).remove(QStringLiteral("_Label"));
                if (nomes.contains(nome)) minhas << falta;
            }
            return minhas;
        };
        Nenhuma(daAba(Cortados(f)), "clipped");
        Nenhuma(daAba(LookUpsPartidos(f)), "look-ups split over cells");
        const QStringList descricoes = {"dbtTipoCliente", "dbtDetalheTipoCliente", "dbtCanalVendas", "dbtTamanho",
                                        "dbtTipoAtendimento", "dbtMetragem", "dbtFuncionarios", "dbtPublico", "dbtNivel"};
        Nenhuma(daAba(SemChave(f, descricoes, ui::LangDispatcher::Portuguese)), "texts not shown from their key");
        Nenhuma(daAba(NaoTraduzidos(f, descricoes)), "texts without English");
        Nenhuma(daAba(CamposAusentes(f)), "bound fields missing");
        // The descriptions were left out of the key comparison because they are data. Here each of
        // them must at least have a text.
        for (const QString& texto : descricoes) EXPECT_FALSE(d.Get<ui::DBText>(texto).Caption().isEmpty()) << texto.toStdString();
        dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::mrNo);  // the client row is in edit
        f.SetModalResult(ui::mrCancel);
    });
    registro->AbreFormularioPapel(U_Entidade2_Detalhe::TFormularioPapel::Cliente);
    EXPECT_TRUE(mostrada);
    registro->Free();
    U_Entidade2_Detalhe::EsqueceFormulariosPapel();
    fx.Connection().Rollback();
}

// The client form's "Endereços" tab and its delivery-place form, for a client in
// Brazil and one abroad: the billing address, the delivery places and the main
// address, and the place's address and billing document, whole.
TEST_F(Auditoria, ClientAddressesAndDeliveryPlaceWholeInBrazilAndAbroad) {
    QDir().mkpath(QStringLiteral(TARVO_BINARY_DIR "/form-audit"));
    if (fx.Count(QStringLiteral("TARVO.CONFIG_TARVO")) == 0)
        fx.Insert(QStringLiteral("TARVO.CONFIG_TARVO"), {{QStringLiteral("CODIGO_PAIS_EMPRESA"), 55}});
    fx.Exec(QStringLiteral("UPDATE \"TARVO.CONFIG_TARVO\" SET CODIGO_PAIS_EMPRESA = 55, UTILIZA_WEBSERVICE_CEP = 0, "
                           "MASCARA_CPF = '999.999.999-99;0;_', MASCARA_CNPJ = '99.999.999/9999-99;0;_'"));
    U_Entidade2_Cliente::RegistraFormulario();
    const std::pair<const char*, const char*> clientes[] = {{"brasil", "J"}, {"exterior", "E"}};
    int id = 7950;
    for (const auto& [nome, tipo] : clientes) {
        SCOPED_TRACE(nome);
        // Each client gets a number of its own, 7951 for the one in Brazil and 7952 for the one
        // abroad, which serves as the key in all its tables.
        ++id;
        fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", id}, {"CODIGO_ENTIDADE", id}, {"NOME", u"ATACADO PANTANAL LTDA"},
                                         {"TIPO_ENTIDADE", QString::fromLatin1(tipo)}, {"ATIVA", 1},
                                         {"CEP", u"78005-000"}, {"ENDERECO", u"AV. DO CPA"}, {"NUMERO", u"1200"},
                                         {"BAIRRO", u"CENTRO"}, {"CIDADE", u"CUIABA"}, {"UF", u"MT"}});
        // The situation and the registered billing postal code the interim save of
        // the delivery-place action asks for.
        if (fx.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"TARVO_FIN.CEP\" WHERE CEP = '78005-000'")).AsInteger() == 0) {
            // Both clients use the postal code 78005-000, so it is registered with its city only
            // once and the second pass finds it there.
            fx.Insert("TARVO_FIN.CIDADE", {{"ID_CIDADE", id}, {"CODIGO", id}, {"DESCRICAO", u"CUIABA"}, {"UF", u"MT"}});
            fx.Insert("TARVO_FIN.CEP", {{"CEP", u"78005-000"}, {"CODIGO_CIDADE", id}});
        }
        // The client needs a situation for the interim save, and refers to this one by the same
        // number.
        fx.Insert("TARVO_FIN.SITUACAO_CLIENTE", {{"CODIGO_SITUACAO", id}, {"SEQUENCIAL_SITUACAO_CLIENTE", id}, {"DESCRICAO", u"LIBERADO"}});
        fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", id}, {"ID_ENTIDADE", id}, {"ORIGEM", u"C"},
                                        {"SEQUENCIAL_SITUACAO_CLIENTE", id},
                                        {"TIPO_PESSOA", QString::fromLatin1(tipo)}, {"CEP_COBRANCA", u"78005-000"},
                                        {"ENDERECO_COBRANCA", u"RUA CONCEIÇÃO"}, {"CIDADE_COBRANCA", u"CUIABA"},
                                        {"UF_COBRANCA", u"MT"}, {"EXPORTAR_MODULO_PDV", 0}});
        // One delivery place for the client. The action "Modifica" further down needs such a row
        // to open its form on.
        fx.Insert("TARVO_FIN.LOCAL_ENTREGA", {{"SEQUENCIAL_LOCAL_ENTREGA", id}, {"CODIGO_CLIENTE", id},
                                              {"CODIGO_LOCAL", QString::number(id)}, {"ENDERECO", u"AVENIDA DAS TORRES"},
                                              {"CIDADE", u"CUIABA"}, {"UF", u"MT"}, {"CEP", u"78055-000"},
                                              {"LATITUDE", u"-15.5683"}, {"LONGITUDE", u"-56.0561"}});
        auto* registro = new U_Entidade2_Detalhe::TF_Entidade2_Detalhe;
        U_Entidade2_Detalhe::F_Entidade2_Detalhe = registro;
        registro->PreparaDetalhe(id, false);
        // The document's caption follows the configuration; the client form's
        // twenty tabs scroll in their bar.
        const auto confere = [&](ui::Form& tela, const QString& arquivo) {
            // The picture's name joins the form's part with the client's:
            // "cliente-enderecos-brasil" and "cliente-enderecos-exterior".
            EXPECT_TRUE(ui::SaveFormPng(tela, QStringLiteral(TARVO_BINARY_DIR "/form-audit/%1-%2.png")
                                                  .arg(arquivo, QLatin1String(nome))));
            QStringList cortados = Cortados(tela);
            // When a tab bar is too narrow for its tabs, Qt adds two scroll buttons whose names
            // begin with "Scroll". They are part of the bar and not of the form, so what is said
            // about them is dropped.
            cortados.removeIf([](const QString& c) { return c.startsWith(QLatin1String("Scroll")); });
            Nenhuma(cortados, "clipped");
            Nenhuma(LookUpsPartidos(tela), "look-ups split over cells");
            Nenhuma(SemChave(tela, {QStringLiteral("Label1")}, ui::LangDispatcher::Portuguese),
                    "texts not shown from their key");
            Nenhuma(CamposAusentes(tela), "bound fields missing");
        };
        dialogs.ExpectModal("F_Entidade2_Cliente", [&](ui::Form& f) {
            auto& cliente = static_cast<U_Entidade2_Cliente::TF_Entidade2_Cliente&>(f);
            cliente.PageControl1->SetActivePage(&ui::FormDriver(f).Get<ui::TabSheet>("tsEnderecoCobranca"));
            ui::FormDriver::ProcessEvents();
            confere(f, QStringLiteral("cliente-enderecos"));
            // Queued inside the client form's script, just before the action that opens this
            // second form over it.
            dialogs.ExpectModal("F_Entidade2_Cliente_Local_Entrega", [&](ui::Form& local) {
                ui::FormDriver::ProcessEvents();
                confere(local, QStringLiteral("cliente-local-entrega"));
                local.SetModalResult(ui::mrCancel);
            });
            // Saves the client first and then opens the delivery place, returning when that form
            // has closed. The rows inserted above are what lets that save go through.
            cliente.Listas->Executa(QStringLiteral("LocalEntrega"), U_Entidade2_Cliente_Listas::TOperacao::Modifica);
            // Read only now, because the action may have saved the row or put it into edit. The
            // question is expected under the same condition as in PerguntaAoFechar.
            const db::DataSetState estado = cliente.qryCliente->State();
            if (estado == db::DataSetState::Edit || estado == db::DataSetState::Insert)
                dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::mrNo);
            f.SetModalResult(ui::mrCancel);
        });
        registro->AbreFormularioPapel(U_Entidade2_Detalhe::TFormularioPapel::Cliente);
        registro->Free();
        // Done for each client, so that nothing uncommitted of the first is there when the second
        // opens.
        fx.Connection().Rollback();
    }
    // After the loop: both records have been freed by then, and no later test is left with their
    // role forms.
    U_Entidade2_Detalhe::EsqueceFormulariosPapel();
}

}  // namespace
