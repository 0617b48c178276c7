/*
 * Edits an entity's rancher row and the judicial processes linked to it. The constructor hooks the
 * query events and builds the screen; FormCreate then starts an insert or an edit, with defaults
 * from Q_PecuaristaAfterInsert and masks from Q_PecuaristaAfterOpen. The rancher row is saved by
 * the skeleton's GravaDados, and Q_PecuaristaBeforePost can refuse it. Process links do not wait
 * for that save: the two buttons apply them at once, and adding one first writes the rancher row
 * it refers to. Company settings come from the master's Q_ConfigTarvo, so the master must be open.
 */
#include "entities/U_Entidade2_Pecuarista.h"

#include <memory>

#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"

namespace U_Entidade2_Pecuarista {

// Set by the registered factory when the form is made, and cleared when that same form goes.
TF_Entidade2_Pecuarista* F_Entidade2_Pecuarista = nullptr;
// The base keeps a reference to this snapshot and fills it while saving. It lives outside the
// form, so its values remain after the form is released.
U_Entidade2_Detalhe::TEntidade Entidade;

namespace {

// The screen table and Definicao both use this name, and the builder matches them by it.
constexpr const char* kDS = "DS_Pecuarista";
// Compared with the company's CODIGO_PAIS_EMPRESA to choose label and mask and to decide which
// document check applies.
constexpr int kBrasil = 55;
// The rate edit is painted with the first colour while it can be typed in and with the second
// while it is disabled.
const QColor kJanela(Qt::white);
const QColor kFaceBotao(0xF0, 0xF0, 0xF0);

const char* SQL_PECUARISTA =
    "SELECT /*PRG# 7348*/ P.* FROM TARVO_PEC.PECUARISTA P WHERE P.ID_ENTIDADE = :ID_ENTIDADE";
// A column added to the form has to be added here and in SQL_INSERE, as the select takes P.* but
// the writes name each column. A null contribution is stored as '1', the same default a new row
// receives.
const char* SQL_MODIFICA = R"(UPDATE /*PRG# 7348*/ TARVO_PEC.PECUARISTA
   SET ID_PECUARISTA = :ID_PECUARISTA, ID_ENTIDADE = :ID_ENTIDADE, CPF_CNPJ = :CPF_CNPJ, CNPJ = :CNPJ,
       POSSUI_CNPJ = :POSSUI_CNPJ, UTILIZA_CNPJ_SEFAZ = :UTILIZA_CNPJ_SEFAZ,
       PREVIDENCIA_CONTRIBUICAO = NVL(:PREVIDENCIA_CONTRIBUICAO,'1'), DESTACA_FUNRURAL = :DESTACA_FUNRURAL,
       INCIDENCIA_FUNRURAL = :INCIDENCIA_FUNRURAL, ALIQUOTA_FUNRURAL = :ALIQUOTA_FUNRURAL,
       TIPO_PESSOA = :TIPO_PESSOA, NR_LOTE_INICIAL = :NR_LOTE_INICIAL, NR_LOTE_FINAL = :NR_LOTE_FINAL
 WHERE ID_PECUARISTA = :OLD_ID_PECUARISTA)";
const char* SQL_INSERE = R"(INSERT /*PRG# 7348*/ INTO TARVO_PEC.PECUARISTA
  (ID_PECUARISTA, ID_ENTIDADE, CPF_CNPJ, CNPJ, POSSUI_CNPJ, UTILIZA_CNPJ_SEFAZ, PREVIDENCIA_CONTRIBUICAO,
   DESTACA_FUNRURAL, INCIDENCIA_FUNRURAL, ALIQUOTA_FUNRURAL, TIPO_PESSOA, NR_LOTE_INICIAL, NR_LOTE_FINAL)
VALUES
  (:ID_PECUARISTA, :ID_ENTIDADE, :CPF_CNPJ, :CNPJ, :POSSUI_CNPJ, :UTILIZA_CNPJ_SEFAZ,
   NVL(:PREVIDENCIA_CONTRIBUICAO,'1'), :DESTACA_FUNRURAL, :INCIDENCIA_FUNRURAL, :ALIQUOTA_FUNRURAL, :TIPO_PESSOA,
   :NR_LOTE_INICIAL, :NR_LOTE_FINAL))";
// Removes the rancher row alone; the statement does not touch the links in
// PECUARISTA_PROCESSO_JUDICIAL.
const char* SQL_EXCLUI = "DELETE /*PRG# 7348*/ FROM TARVO_PEC.PECUARISTA WHERE ID_PECUARISTA = :OLD_ID_PECUARISTA";

// The lookup combo needs CODIGO and DESCRICAO from this view.
const char* SQL_PREVIDENCIA = "select /*PRG# 7348*/ * from TARVO_PEC.V_INDICADOR_AQUISICAO_PEC";
const char* SQL_MASCARAS = "select /*PRG# 7348*/ mascara_cnpj, mascara_cpf from tarvo.config_tarvo";

// Only the last three columns belong to the link table; the others are joined in for the grid. The
// outer join (+) keeps a process listed, with an empty TIPO, when its type has no description.
const char* SQL_PROCESSOS = R"(SELECT /*PRG# 7348*/ P.CODIGO_TIPO_PROCESSO, T.DESCRICAO TIPO, P.NUMERO_PROCESSO,
       P.INICIO_VALIDADE, P.FIM_VALIDADE, PP.ID_PECUARISTA_PROC_JUDICIAL, PP.ID_PECUARISTA, PP.ID_REINF_PROCESSO
  FROM TARVO_PEC.PECUARISTA_PROCESSO_JUDICIAL PP, TARVO_FIS.REINF_PROCESSO P, TARVO_FIS.V_REINF_TIPO_PROCESSO T
 WHERE PP.ID_REINF_PROCESSO = P.ID_REINF_PROCESSO
   AND P.CODIGO_TIPO_PROCESSO = T.CODIGO(+)
   AND PP.ID_PECUARISTA = :ID_PECUARISTA)";
// Writes the link's own three columns only. Number, type and validity belong to the process and
// cannot be changed through this grid.
const char* SQL_PROCESSO_MODIFICA = R"(UPDATE /*PRG# 7348*/ TARVO_PEC.PECUARISTA_PROCESSO_JUDICIAL
   SET ID_PECUARISTA_PROC_JUDICIAL = :ID_PECUARISTA_PROC_JUDICIAL, ID_PECUARISTA = :ID_PECUARISTA,
       ID_REINF_PROCESSO = :ID_REINF_PROCESSO
 WHERE ID_PECUARISTA_PROC_JUDICIAL = :OLD_ID_PECUARISTA_PROC_JUDICIAL)";
const char* SQL_PROCESSO_INSERE = R"(INSERT /*PRG# 7348*/ INTO TARVO_PEC.PECUARISTA_PROCESSO_JUDICIAL
  (ID_PECUARISTA_PROC_JUDICIAL, ID_PECUARISTA, ID_REINF_PROCESSO)
VALUES
  (:ID_PECUARISTA_PROC_JUDICIAL, :ID_PECUARISTA, :ID_REINF_PROCESSO))";
const char* SQL_PROCESSO_EXCLUI = R"(DELETE /*PRG# 7348*/ FROM TARVO_PEC.PECUARISTA_PROCESSO_JUDICIAL
 WHERE ID_PECUARISTA_PROC_JUDICIAL = :OLD_ID_PECUARISTA_PROC_JUDICIAL)";
// The rancher's id is bound, not written into the text.
const char* SQL_PESQUISA_PROCESSO = R"(SELECT /*PRG# 7348*/ P.ID_REINF_PROCESSO "Chave Processo",
       P.NUMERO_PROCESSO "Número Processo", P.CODIGO_EMPRESA "Empresa", P.INICIO_VALIDADE "Início Validade",
       P.FIM_VALIDADE "Fim Validade"
  FROM TARVO_FIS.REINF_PROCESSO P
 WHERE NOT EXISTS (SELECT 1 FROM TARVO_PEC.PECUARISTA_PROCESSO_JUDICIAL PP
                    WHERE PP.ID_REINF_PROCESSO = P.ID_REINF_PROCESSO
                      AND PP.ID_PECUARISTA = :ID_PECUARISTA))";
const char* SQL_MESMA_VALIDADE = R"(SELECT /*PRG# 7348*/ COUNT(*) QTDE
  FROM TARVO_PEC.PECUARISTA_PROCESSO_JUDICIAL PP, TARVO_FIS.REINF_PROCESSO P,
       TARVO_PEC.PECUARISTA_PROCESSO_JUDICIAL PP2, TARVO_FIS.REINF_PROCESSO P2
 WHERE PP.ID_PECUARISTA = :ID_PECUARISTA
   AND PP.ID_REINF_PROCESSO = :ID_REINF_PROCESSO
   AND P.ID_REINF_PROCESSO = PP.ID_REINF_PROCESSO
   AND PP2.ID_PECUARISTA = PP.ID_PECUARISTA
   AND P2.ID_REINF_PROCESSO = PP2.ID_REINF_PROCESSO
   AND P2.ID_REINF_PROCESSO <> P.ID_REINF_PROCESSO
   AND P2.INICIO_VALIDADE = P.INICIO_VALIDADE
   AND P2.FIM_VALIDADE = P.FIM_VALIDADE)";
const char* SQL_MESMO_PROCESSO = R"(SELECT /*PRG# 7348*/ COUNT(DISTINCT ID_PECUARISTA_PROC_JUDICIAL) QTDE
  FROM TARVO_PEC.PECUARISTA_PROCESSO_JUDICIAL
 WHERE ID_PECUARISTA = :ID_PECUARISTA
   AND ID_REINF_PROCESSO = :ID_REINF_PROCESSO)";
// Q_PecuaristaBeforePost passes the number without its last character and compares the result with
// that character.
const char* SQL_DIGITO_RUC =
    "SELECT /*PRG#4370*/ tarvo_ven.pkg_entidade.Pa_Calcular_Dv_11_A(tarvo.so_numero(:numero)) digito FROM dual";
// The answer comes back as valido, where 'N' means refused.
const char* SQL_CNPJ = "SELECT /*PRG#4370*/ tarvo_mat.cnpj(:cnpj) valido FROM dual";

// snapshotSempre keeps its default of false, so the entity snapshot is taken only when the rancher
// row is new. The programa text goes to the relationship statements; the statements above already
// contain it.
U_Entidade2_Papel::TDefinicaoPapel Definicao() {
    return {.papel = U_Entidade2_Detalhe::TPapel::Pecuarista,
            .consulta = {.nome = QStringLiteral("Q_Pecuarista"),
                         .atualizacao = QStringLiteral("Upd_Pecuarista"),
                         .fonte = QString::fromLatin1(kDS),
                         .parametro = QStringLiteral("ID_ENTIDADE"),
                         .sql = QString::fromUtf8(SQL_PECUARISTA),
                         .modifica = QString::fromUtf8(SQL_MODIFICA),
                         .insere = QString::fromUtf8(SQL_INSERE),
                         .exclui = QString::fromUtf8(SQL_EXCLUI)},
            .programa = QStringLiteral("/*PRG# 7348*/")};
}

// Every control made here is bound to the rancher's data source. The caption is decoded as UTF-8
// because it may hold accented letters, while component and column names are plain ASCII.
ui::ComponentDescription Campo(const char* nome, const char* pai, const char* legenda, const char* campo, int largura,
                               ui::Kind tipo = ui::Kind::DBEdit) {
    return {.name = QString::fromLatin1(nome), .kind = tipo, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(legenda), .source = QString::fromLatin1(kDS),
            .field = QString::fromLatin1(campo), .width = largura};
}

ui::ComponentDescription Marca(const char* nome, const char* pai, const char* legenda, const char* campo) {
    ui::ComponentDescription c = Campo(nome, pai, legenda, campo, 0, ui::Kind::DBCheckBox);
    // The box stands for the stored values 1 and 0, which is why Q_PecuaristaAfterInsert starts
    // these columns at 0 instead of leaving them null.
    c.items = {{{}, QStringLiteral("1")}, {{}, QStringLiteral("0")}};
    return c;
}

ui::ComponentDescription Aba(const char* nome, const char* titulo, ui::Arrange arranjo = ui::Arrange::Fields) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::TabSheet, .parent = QStringLiteral("PageControl1"),
            .caption = QString::fromUtf8(titulo), .arrange = arranjo, .fieldColumns = 2};
}

// The constructor looks up several of these controls by name and the lot checks look up DBEdit2
// and DBEdit3, so a renamed entry must be changed there as well.
const ui::FormTable& Componentes() {
    using ui::Kind;
    // Built on the first call and shared by every later form, hence the const reference. A page or
    // group stands before the controls that name it as parent.
    static const ui::FormTable t = {
        {.name = "PageControl1", .kind = Kind::PageControl, .stretch = true},
        Aba("tsDados", "Dados"),
        Aba("tsCartaoAssinatura", "Cartão Assinatura", ui::Arrange::Column),
        Aba("tsDocumentos", "Documentos", ui::Arrange::Column),
        Aba("tsProcessos", "Processos de Suspensão Contribuição", ui::Arrange::Column),
        {.name = "lblCodigo", .kind = Kind::DBText, .parent = "tsDados", .caption = "Código", .source = kDS,
         .field = "ID_PECUARISTA", .width = 10},
        Campo("DBEdit1", "tsDados", "CNPJ", "CPF_CNPJ", 20),
        {.name = "gbCNPJ", .kind = Kind::GroupBox, .parent = "tsDados", .caption = " CNPJ ", .newRow = true},
        Campo("DBdtCNPJ", "gbCNPJ", "CNPJ", "CNPJ", 20),
        Marca("DBCheckBox2", "gbCNPJ", "Utilizar na Emissão da Contra Nota ", "POSSUI_CNPJ"),
        Marca("DBCheckBox3", "gbCNPJ", "Utilizar na Validação de Chave de Acesso no Recebimento de Animais",
              "UTILIZA_CNPJ_SEFAZ"),
        {.name = "cbPrevidencia", .kind = Kind::DBLookupComboBox, .parent = "tsDados", .caption = "Previdência",
         .source = kDS, .field = "PREVIDENCIA_CONTRIBUICAO", .width = 60,
         .lookup = {.source = "DS_Previdencia", .keyField = "CODIGO", .listFields = {"DESCRICAO"}}, .newRow = true},
        {.name = "gbFunrural", .kind = Kind::GroupBox, .parent = "tsDados", .caption = "Funrural", .newRow = true},
        Marca("DBCheckBox1", "gbFunrural", "Destaca Funrural", "DESTACA_FUNRURAL"),
        {.name = "cxDBRGpFunrural", .kind = Kind::DBRadioGroup, .parent = "gbFunrural", .caption = "Incidência",
         .source = kDS, .field = "INCIDENCIA_FUNRURAL",
         .items = {{"Incidência sobre Receita de Comercialização", "R"}, {"Incidência sobre Folha de Pagamento", "F"}}},
        {.name = "DBEFunrural", .kind = Kind::DBEdit, .parent = "gbFunrural", .caption = "Reter na Fonte",
         .source = kDS, .field = "ALIQUOTA_FUNRURAL", .width = 8,
         .beside = {{.name = "lblPercentual", .kind = Kind::Label, .caption = "%"}}},
        {.name = "rgTipoPessoa", .kind = Kind::DBRadioGroup, .parent = "tsDados", .caption = "Tipo Pessoa",
         .source = kDS, .field = "TIPO_PESSOA",
         .items = {{"Pessoa Jurídica Agropecuária", "A"},
                   {"Pessoa Jurídica Cooperativa", "C"},
                   {"Pessoa Física", "F"},
                   {"Pessoa Jurídica em Geral", "J"}},
         .fieldColumns = 2, .newRow = true},
        {.name = "pnlLoteAbate", .kind = Kind::GroupBox, .parent = "tsDados", .caption = "Lotes Abates Reservados",
         .arrange = ui::Arrange::Row, .newRow = true},
        Campo("DBEdit2", "pnlLoteAbate", "Lotes do", "NR_LOTE_INICIAL", 10),
        Campo("DBEdit3", "pnlLoteAbate", "ao", "NR_LOTE_FINAL", 10),
        {.name = "pnlBotoesProcessos", .kind = Kind::Panel, .parent = "tsProcessos", .arrange = ui::Arrange::Row},
        {.name = "SpeedButton1", .kind = Kind::SpeedButton, .parent = "pnlBotoesProcessos", .caption = "Incluir",
         .hint = "Incluir arquivo"},
        {.name = "SpeedButton2", .kind = Kind::SpeedButton, .parent = "pnlBotoesProcessos", .caption = "Excluir",
         .hint = "Excluir Arquivo"},
        {.name = "grdProcessos", .kind = Kind::DBGrid, .parent = "tsProcessos", .source = "DS_Processos",
         .readOnly = true,
         .columns = {{.field = "NUMERO_PROCESSO", .title = "Processo", .width = 25},
                     {.field = "TIPO", .title = "Tipo", .width = 15},
                     {.field = "INICIO_VALIDADE", .title = "Inicio Validade", .width = 12},
                     {.field = "FIM_VALIDADE", .title = "Fim Validade", .width = 12}},
         .stretch = true, .lines = 6},
    };
    return t;
}

// For lookups used once: the query has no component name and is released with the variable that
// holds it.
std::unique_ptr<db::Query> NovaConsulta(const char* sql) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}

// Takes any data set, as Q_Processos needs the same test that EmEdicaoPapel makes for the rancher
// query.
bool EmEdicaoOuInsercao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// A refused post: the message, the focus to the field, and a silent end.
[[noreturn]] void Recusa(const QString& texto, ui::MsgDlgType tipo, ui::Control* foco = nullptr,
                         const QString& legenda = {}) {
    if (legenda.isEmpty()) ui::MessageDlg(texto, tipo, ui::mbOK);
    else ui::MessageDlgCaption(legenda, texto, tipo, ui::mbOK);
    // A disabled or hidden control cannot take the focus, so it is asked first.
    if (foco && foco->CanFocus()) foco->SetFocus();
    // Control does not come back from here, so code after a refusal can rely on the check having
    // passed. During a save, GravaDados catches the abort, returns the query to edit state and
    // passes it on.
    SilentAbort();
}

// The columns read this way hold whole numbers, which a double represents exactly, so comparing
// them with 0 or 1 by equality works.
double Numero(const db::DataSet& d, const char* campo) { return d.FieldByName(QString::fromLatin1(campo)).AsFloat(); }

}  // namespace

void RegistraFormulario() {
    // The variable is passed by reference, so the factory can fill it each time the master asks
    // for the form.
    U_Entidade2_Papel::RegistraFormulario(U_Entidade2_Detalhe::TFormularioPapel::Pecuarista, F_Entidade2_Pecuarista);
}

// Q_Pecuarista, Upd_Pecuarista and DS_Pecuarista are names for objects the base already owns; only
// the lookup and process queries are created here. Events are hooked before anything opens a
// query, and Created comes last.
TF_Entidade2_Pecuarista::TF_Entidade2_Pecuarista(QObject* owner)
    : TF_Entidade2_Papel(owner, "TF_Entidade2_Pecuarista", "F_Entidade2_Pecuarista", Definicao(), Entidade),
      Q_Pecuarista(ConsultaPapel()),
      Upd_Pecuarista(AtualizacaoPapel()),
      DS_Pecuarista(FontePapel()),
      Q_Previdencia(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), QStringLiteral("Q_Previdencia")),
      Q_Processos(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), QStringLiteral("Q_Processos")) {
    Q_Previdencia.SQL().SetText(QString::fromUtf8(SQL_PREVIDENCIA));
    DS_Previdencia.SetDataSet(&Q_Previdencia);
    Q_Processos.SQL().SetText(QString::fromUtf8(SQL_PROCESSOS));
    upd_Processos.ModifySQL().SetText(QString::fromUtf8(SQL_PROCESSO_MODIFICA));
    upd_Processos.InsertSQL().SetText(QString::fromUtf8(SQL_PROCESSO_INSERE));
    upd_Processos.DeleteSQL().SetText(QString::fromUtf8(SQL_PROCESSO_EXCLUI));
    // The select joins three tables, so changes go through upd_Processos, which writes the link
    // table only.
    Q_Processos.SetCachedUpdates(true);
    Q_Processos.SetUpdateObject(&upd_Processos);
    DS_Processos.SetDataSet(&Q_Processos);
    // A change in the process list also refreshes the save button, though DataChange decides by
    // the rancher query's state.
    DS_Processos.AddListener([this](db::DataEvent e, db::Field*) {
        if (e != db::DataEvent::SourceGone) DataChange();
    });
    // These must be in place before FormCreate opens the query, or the first opening would miss
    // its masks and a new row its defaults.
    Q_Pecuarista.AfterOpen = [this](db::DataSet& d) { Q_PecuaristaAfterOpen(d); };
    Q_Pecuarista.AfterInsert = [this](db::DataSet& d) { Q_PecuaristaAfterInsert(d); };
    Q_Pecuarista.BeforePost = [this](db::DataSet& d) { Q_PecuaristaBeforePost(d); };
    Q_Processos.AfterInsert = [this](db::DataSet& d) { Q_ProcessosAfterInsert(d); };
    Q_Processos.BeforePost = [this](db::DataSet& d) { Q_ProcessosBeforePost(d); };

    // The table built by MontaTela names both sources, so they have to be registered before it.
    Tela.Construtor().Source(QStringLiteral("DS_Previdencia"), &DS_Previdencia);
    Tela.Construtor().Source(QStringLiteral("DS_Processos"), &DS_Processos);
    // With descricao false the header shows the entity's code and name; documentos stays false, so
    // there are no document edits.
    MontaTela({.titulo = QStringLiteral("Pecuarista"), .descricao = false}, Componentes(),
              QStringLiteral("Entidade Pecuarista"));
    ui::FormBuilder& b = Tela.Construtor();
    DBEdit1 = b.Get<ui::DBEdit>(QStringLiteral("DBEdit1"));
    // The label has no entry of its own in the table: it comes from the caption of DBEdit1 and is
    // found under that name plus "_Label".
    lblCPF_CNPJ = b.Get<ui::Label>(QStringLiteral("DBEdit1_Label"));
    DBdtCNPJ = b.Get<ui::DBEdit>(QStringLiteral("DBdtCNPJ"));
    DBCheckBox1 = b.Get<ui::DBCheckBox>(QStringLiteral("DBCheckBox1"));
    cxDBRGpFunrural = b.Get<ui::DBRadioGroup>(QStringLiteral("cxDBRGpFunrural"));
    DBEFunrural = b.Get<ui::DBEdit>(QStringLiteral("DBEFunrural"));
    pnlLoteAbate = b.Get<ui::GroupBox>(QStringLiteral("pnlLoteAbate"));
    SpeedButton1 = b.Get<ui::SpeedButton>(QStringLiteral("SpeedButton1"));
    SpeedButton2 = b.Get<ui::SpeedButton>(QStringLiteral("SpeedButton2"));
    DBCheckBox1->OnClick = [this](QObject* s) { DBCheckBox1Click(s); };
    cxDBRGpFunrural->OnClick = [this](QObject* s) { cxDBRGpFunruralClick(s); };
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](QObject* s) { SpeedButton2Click(s); };
    // Runs after all control pointers are set, because Q_PecuaristaAfterOpen writes to lblCPF_CNPJ
    // as soon as the rancher query opens.
    Created();
}

void TF_Entidade2_Pecuarista::FormCreate(QObject* sender) {
    TF_Entidade2_Papel::FormCreate(sender);
    // The base has just opened the query for the master's entity. No row means the entity is not
    // yet a rancher, and Insert fires the defaults. Both branches leave the query in a state that
    // EmEdicaoPapel accepts.
    if (Q_Pecuarista.IsEmpty()) Q_Pecuarista.Insert();
    else Q_Pecuarista.Edit();
}

// Called by the base's FormShow ahead of the lock for inactive entities.
void TF_Entidade2_Pecuarista::PreparaExibicao() {
    FirstTabField = DBEdit1;
    Tela.Construtor().Get<ui::PageControl>(QStringLiteral("PageControl1"))->SetActivePageIndex(0);
    // Closing first makes every showing read the lookup list again.
    Q_Previdencia.Close();
    Q_Previdencia.Open();
    // The same setting governs the lot checks before a post, so the user is not refused over
    // fields that are hidden.
    pnlLoteAbate->SetVisible(LotesReservados());
}

void TF_Entidade2_Pecuarista::FormShow(QObject* sender) {
    // The base must go first: for an active entity it enables every control, which would undo the
    // restrictions habilitaFunrural puts on the rate.
    TF_Entidade2_Papel::FormShow(sender);
    if (Q_Pecuarista.State() == db::DataSetState::Edit)
        habilitaFunrural(Q_Pecuarista.FieldByName(QStringLiteral("DESTACA_FUNRURAL")).AsInteger() == 1);
    // Needs the rancher's id, which a new row already has from the sequence; the list is then
    // simply empty.
    ReabreProcessos();
}

bool TF_Entidade2_Pecuarista::LotesReservados() const {
    // The setting is read at each call, so showing the panel and checking the lots each see its
    // current value.
    return U_TARVO::LeConfiguracao(QStringLiteral("LOTES_ABATE_MANUAL_RESERVADOS")).AsInteger() == 1;
}

void TF_Entidade2_Pecuarista::ReabreProcessos() {
    // The parameter takes effect only on a new opening, hence close, set and open.
    Q_Processos.Close();
    Q_Processos.ParamByName(QStringLiteral("ID_PECUARISTA"))
        .SetValue(Q_Pecuarista.FieldByName(QStringLiteral("ID_PECUARISTA")).Value());
    Q_Processos.Open();
}

// The document's label and mask by the entity's legal form and the company's country.
void TF_Entidade2_Pecuarista::Q_PecuaristaAfterOpen(db::DataSet& d) {
    // Company country and foreign document settings come from the master's query, which is why the
    // form cannot work without it.
    db::Query& config = *U_Entidade2_Detalhe::F_Entidade2_Detalhe->Q_ConfigTarvo;
    const auto valor = [&config](const char* coluna) { return config.FieldByName(QString::fromLatin1(coluna)); };
    const auto consultaMascaras = NovaConsulta(SQL_MASCARAS);
    db::Query& mascaras = *consultaMascaras;
    mascaras.Open();
    const QString mascaraCnpj = mascaras.FieldByName(QStringLiteral("mascara_cnpj")).AsString();
    const QString mascaraCpf = mascaras.FieldByName(QStringLiteral("mascara_cpf")).AsString();
    const bool brasil = valor("CODIGO_PAIS_EMPRESA").AsInteger() == kBrasil;
    // A foreign company may name its own documents; a null column falls back to the Brazilian name
    // given.
    const auto nome = [&](const char* coluna, const QString& padrao) {
        const db::Field& f = valor(coluna);
        return f.IsNull() ? padrao : f.AsString();
    };
    QString legenda = QStringLiteral("NºDocumento");
    QString mascara;
    // The index of the legal form picks the document. For a Brazilian company, index 0 gives
    // "CNPJ" with the CNPJ mask and index 1 gives "CPF" with the CPF mask; a foreign company takes
    // name and mask from its settings. Any other index keeps the neutral label and an empty mask.
    switch (U_Entidade2_Detalhe::F_Entidade2_Detalhe->dbrgFormaJuridica->ItemIndex()) {
        case 0:
            legenda = brasil ? QStringLiteral("CNPJ") : nome("NOMENCLATURA_REGISTRO_EXTERIOR", QStringLiteral("CNPJ"));
            mascara = brasil ? mascaraCnpj : valor("EXTERIOR_MASCARA_PESSOA_JURID").AsString();
            break;
        case 1:
            legenda = brasil ? QStringLiteral("CPF") : nome("EXTERIOR_NOMENCLATURA_FISICA", QStringLiteral("CPF"));
            mascara = brasil ? mascaraCpf : valor("EXTERIOR_MASCARA_PESSOA_FISICA").AsString();
            break;
        default: break;
    }
    // The label's text is the document's own name in every language.
    const QString chave = lblCPF_CNPJ->Name() + QStringLiteral(".Caption");
    // The same text fills all three entries, so the caption read back below does not depend on the
    // chosen language.
    Tela.Traducao().SetText(chave, {legenda, legenda, legenda});
    lblCPF_CNPJ->SetCaption(Tela.Traducao().GetText(chave));
    d.FieldByName(QStringLiteral("CPF_CNPJ")).SetEditMask(mascara);
    // This second document is a CNPJ whatever the legal form or country, so its mask does not
    // follow the choice above.
    d.FieldByName(QStringLiteral("CNPJ")).SetEditMask(mascaraCnpj);
    d.FieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).SetDisplayFormat(QStringLiteral("##0.00"));
}

// Fires on Insert, so the row is complete before the user types. It reads the master's current
// record, not the snapshot, which is filled only while saving.
void TF_Entidade2_Pecuarista::Q_PecuaristaAfterInsert(db::DataSet& d) {
    db::Query& mestre = U_Entidade2_Papel::EntidadeMestre();
    const auto campo = [&d](const char* nome) -> db::Field& { return d.FieldByName(QString::fromLatin1(nome)); };
    // The key is drawn now and not at the save, because process links need it as soon as the user
    // adds one.
    campo("ID_PECUARISTA").SetValue(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_PEC.SQ_PECUARISTA")));
    campo("ID_ENTIDADE").SetValue(mestre.FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
    campo("CPF_CNPJ").SetValue(mestre.FieldByName(QStringLiteral("CPF_CNPJ")).Value());
    // Lot numbers start at 0, a value Q_PecuaristaBeforePost refuses when reserved lots are in
    // use; the user then has to fill them in.
    for (const char* zero : {"DESTACA_FUNRURAL", "POSSUI_CNPJ", "UTILIZA_CNPJ_SEFAZ", "NR_LOTE_INICIAL", "NR_LOTE_FINAL"})
        campo(zero).SetAsInteger(0);
    // 'R' with a rate of 0 is the same pair that habilitaFunrural restores when the levy is
    // switched off.
    campo("INCIDENCIA_FUNRURAL").SetAsString(QStringLiteral("R"));
    campo("ALIQUOTA_FUNRURAL").SetAsInteger(0);
    campo("PREVIDENCIA_CONTRIBUICAO").SetAsString(QStringLiteral("1"));
    const QString tipo = mestre.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString();
    // Only F and J are taken over from the master: 'J' stays 'J', while an empty or other value
    // becomes 'F'. The other two choices of rgTipoPessoa are left to the user.
    campo("TIPO_PESSOA").SetAsString(tipo == QLatin1String("F") || tipo == QLatin1String("J") ? tipo
                                                                                              : QStringLiteral("F"));
}

// Brings the incidence group and the rate edit in line with the checkbox and the chosen incidence.
// Field values are reset only while the row is being edited; otherwise just the controls change.
void TF_Entidade2_Pecuarista::habilitaFunrural(bool status) {
    const bool editando = EmEdicaoPapel();
    const auto taxa = [this](bool habilita) {
        DBEFunrural->SetEnabled(habilita);
        DBEFunrural->SetColor(habilita ? kJanela : kFaceBotao);
    };
    const auto zera = [this] {
        Q_Pecuarista.FieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).SetAsInteger(0);
        Q_Pecuarista.FieldByName(QStringLiteral("INCIDENCIA_FUNRURAL")).SetAsString(QStringLiteral("R"));
    };
    // The group is made read-only instead of disabled, so the stored choice can still be read.
    cxDBRGpFunrural->SetReadOnly(!status);
    taxa(status);
    if (!status && editando) zera();
    // Index 0 is the 'R' entry, incidence on sales revenue. It holds no rate of its own: while
    // editing, a typed 1.5 goes back to 0, and the edit is disabled. With 'F' selected the rate
    // can be typed.
    if (cxDBRGpFunrural->ItemIndex() == 0) {
        if (editando) zera();
        taxa(false);
    } else {
        taxa(true);
    }
}

void TF_Entidade2_Pecuarista::DBCheckBox1Click(QObject*) { habilitaFunrural(DBCheckBox1->Checked()); }

// Passes the checkbox's state, not the group's, because habilitaFunrural reads the chosen
// incidence itself.
void TF_Entidade2_Pecuarista::cxDBRGpFunruralClick(QObject*) { habilitaFunrural(DBCheckBox1->Checked()); }

// Runs on every post of the rancher row, both from a save and from adding a process. The checks go
// in order and the first refusal ends the post, so the user sees one message at a time.
void TF_Entidade2_Pecuarista::Q_PecuaristaBeforePost(db::DataSet& d) {
    db::Query& config = *U_Entidade2_Detalhe::F_Entidade2_Detalhe->Q_ConfigTarvo;
    const bool brasil = config.FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).AsInteger() == kBrasil;
    const QString documento = d.FieldByName(QStringLiteral("CPF_CNPJ")).AsString();
    // 1. The check digit of a foreign company's registry number.
    if (!brasil && config.FieldByName(QStringLiteral("VALIDA_RUC_REGISTRO_EXTERIOR")).AsInteger() == 1 &&
        d.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString() != QLatin1String("F")) {
        const auto consulta = NovaConsulta(SQL_DIGITO_RUC);
        db::Query& digito = *consulta;
        // For "1234567-9" the function receives "1234567-" and its result must equal "9".
        digito.ParamByName(QStringLiteral("numero")).SetAsString(documento.left(documento.size() - 1));
        digito.Open();
        if (digito.FieldByName(QStringLiteral("digito")).AsString() != documento.right(1))
            Recusa(QStringLiteral("Dígito Verificador do RUC inválido! "), ui::MsgDlgType::Information, DBEdit1);
    }
    // 2. The company tax id used on the counter-invoice.
    if (brasil && Numero(d, "POSSUI_CNPJ") == 1 &&
        U_TARVO::LeConfiguracao(QStringLiteral("validar_cnpj_cpf")).AsInteger() == 1) {
        const auto consulta = NovaConsulta(SQL_CNPJ);
        db::Query& cnpj = *consulta;
        // The value comes from the CNPJ field of the group box, not from the main document in
        // CPF_CNPJ.
        cnpj.ParamByName(QStringLiteral("cnpj")).SetValue(d.FieldByName(QStringLiteral("CNPJ")).Value());
        cnpj.Open();
        if (cnpj.FieldByName(QStringLiteral("valido")).AsString() == QLatin1String("N") ||
            documento == QLatin1String("99.999.999/9999-99"))
            Recusa(QStringLiteral("CNPJ Inválido!"), ui::MsgDlgType::Warning, DBdtCNPJ, QStringLiteral("Atenção"));
    }
    // 3. The reserved slaughter lots.
    if (!LotesReservados()) return;
    ui::FormBuilder& b = Tela.Construtor();
    // Zero is tested before the order of the two lots, so an untouched field gets its own message.
    if (Numero(d, "NR_LOTE_INICIAL") == 0)
        Recusa(QStringLiteral("Atenção! O campo Lote Inicial deve conter valor maior que Zero. "),
               ui::MsgDlgType::Information, b.Get<ui::DBEdit>(QStringLiteral("DBEdit2")));
    if (Numero(d, "NR_LOTE_FINAL") == 0)
        Recusa(QStringLiteral("Atenção! O campo Lote Final deve conter valor maior que Zero. "),
               ui::MsgDlgType::Information, b.Get<ui::DBEdit>(QStringLiteral("DBEdit3")));
    // Equal numbers pass, which allows a single reserved lot: 100 to 100 is accepted, 100 to 99 is
    // refused.
    if (Numero(d, "NR_LOTE_FINAL") < Numero(d, "NR_LOTE_INICIAL"))
        Recusa(QStringLiteral("Atenção! O Lote Final não pode ser menor que o Lote Inicial. "),
               ui::MsgDlgType::Information, b.Get<ui::DBEdit>(QStringLiteral("DBEdit3")));
}

// Adds a link in three steps: write the rancher row, let the user pick a process not yet linked,
// then insert and apply the link.
void TF_Entidade2_Pecuarista::SpeedButton1Click(QObject*) {
    // The link refers to the rancher row, which then exists in the open transaction.
    if (EmEdicaoPapel()) {
        // The post runs the same checks as a save; a refusal ends the click here, before the
        // search opens.
        Q_Pecuarista.Post();
        Q_Pecuarista.ApplyUpdates();
        Q_Pecuarista.CommitUpdates();
        // Back to edit state, so that EmEdicaoPapel holds again and the user can go on changing
        // the rancher.
        Q_Pecuarista.Edit();
    }
    db::Params parametros;
    // Bound to the search statement, where it leaves out the processes this rancher already has.
    parametros.Add(QStringLiteral("ID_PECUARISTA"), Q_Pecuarista.FieldByName(QStringLiteral("ID_PECUARISTA")).Value());
    SQL = QString::fromUtf8(SQL_PESQUISA_PROCESSO);
    Result = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(SQL, parametros, 1, 2, 3, C_PesquisaGlobal5::pgWordSearch,
                                                        QString());
    // A null result means nothing was picked. The rancher row written above stays in the open
    // transaction all the same.
    if (Result.IsNull()) return;
    // A link still being edited is written first, so that inserting a new one does not meet a
    // half-finished row.
    if (EmEdicaoOuInsercao(Q_Processos)) {
        Q_Processos.Post();
        Q_Processos.ApplyUpdates();
        Q_Processos.CommitUpdates();
    }
    Q_Processos.Insert();
    // The only value to set here; the link's key and the rancher's id were filled by
    // Q_ProcessosAfterInsert when Insert ran.
    Q_Processos.FieldByName(QStringLiteral("ID_REINF_PROCESSO")).SetValue(Result);
    Q_Processos.Post();
    Q_Processos.ApplyUpdates();
    Q_Processos.CommitUpdates();
    // Number, type and dates come from joined tables and are not in the inserted row; reading the
    // list again brings them into the grid.
    ReabreProcessos();
}

// Removes the link of the grid's current row and applies that at once, without waiting for the
// save button. The process itself stays in REINF_PROCESSO and can be picked again.
void TF_Entidade2_Pecuarista::SpeedButton2Click(QObject*) {
    if (Q_Processos.IsEmpty()) return;
    // Any answer but Yes, including closing the dialog, keeps the link.
    if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) !=
        ui::mrYes)
        return;
    Q_Processos.Delete();
    Q_Processos.ApplyUpdates();
    Q_Processos.CommitUpdates();
}

void TF_Entidade2_Pecuarista::Q_ProcessosAfterInsert(db::DataSet& d) {
    d.FieldByName(QStringLiteral("ID_PECUARISTA_PROC_JUDICIAL"))
        .SetValue(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_PEC.SQ_PECUARISTA_PROC_JUDICIAL")));
    // Copied from the rancher query's current row, which SpeedButton1Click has already written, so
    // the link refers to a row that exists.
    d.FieldByName(QStringLiteral("ID_PECUARISTA"))
        .SetValue(Q_Pecuarista.FieldByName(QStringLiteral("ID_PECUARISTA")).Value());
}

void TF_Entidade2_Pecuarista::Q_ProcessosBeforePost(db::DataSet& d) {
    const db::Value processo = d.FieldByName(QStringLiteral("ID_REINF_PROCESSO")).Value();
    // With no process chosen there is nothing to compare, so the post goes on.
    if (processo.IsNull() || processo.AsFloat() <= 0) return;
    // Both counts take the same two parameters. COUNT returns one row even when nothing matches,
    // so QTDE can be read without testing for an empty result.
    const auto conta = [&](const char* sql) {
        const auto consulta = NovaConsulta(sql);
        db::Query& q = *consulta;
        q.ParamByName(QStringLiteral("ID_PECUARISTA")).SetValue(d.FieldByName(QStringLiteral("ID_PECUARISTA")).Value());
        q.ParamByName(QStringLiteral("ID_REINF_PROCESSO")).SetValue(processo);
        q.Open();
        return q.FieldByName(QStringLiteral("QTDE")).AsInteger();
    };
    if (conta(SQL_MESMA_VALIDADE) > 0)
        Recusa(QStringLiteral("Operação Não Permitida. Já Existe Um Processo com a mesma Validade!"),
               ui::MsgDlgType::Warning, nullptr, QStringLiteral("Atenção"));
    if (conta(SQL_MESMO_PROCESSO) > 1)
        Recusa(QStringLiteral("Operação Não Permitida. Esse mesmo processo já foi adicionado!"),
               ui::MsgDlgType::Warning, nullptr, QStringLiteral("Atenção"));
}

}  // namespace U_Entidade2_Pecuarista
