/*
 * Lists the pending customer pre-registrations and lets the user search, convert or cancel them.
 * FormShow keeps the bare statement in sqlAntiga; B_LocalizaClick builds each search from that
 * text and opens MainTable. B_EfetivarClick and B_CancelarClick need an open list with rows and
 * run their command through PesquisaDepois, which repeats the search whether the command ends well
 * or raises. Converting runs a database procedure and then shows the entity's record form;
 * cancelling writes a reason, a date and the situation "C" to the row through cached updates.
 */
#include "entities/U_ConsultaPreCadastroEntidade.h"

#include <QPointer>

#include "entities/U_Entidade2_Detalhe.h"
#include "entities/U_PreCadastroEntidadeMotivoCancelamento.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"

namespace U_ConsultaPreCadastroEntidade {

namespace {

// The agent shown as "code-trade name", empty when both are missing. The search
// compares this expression: the name it is given below is not known where the
// condition is appended.
const QString kDescricaoRepresentante = QStringLiteral(
    "CASE WHEN TMP.CODIGO_REPRESENTANTE IS NULL AND TMP.NOME_REPRESENTANTE IS NULL THEN NULL "
    "ELSE TMP.CODIGO_REPRESENTANTE || '-' || TMP.NOME_REPRESENTANTE END");

// Pending rows only; all of them for a user allowed to convert, his own otherwise.
const char* SQL_PRE_CADASTRO = R"(SELECT /*PRG#8420*/ TMP.*,
       %1 DESCRICAO_REPRESENTANTE
  FROM (SELECT EPC.ID_ENTIDADE_PRE_CADASTRO, EPC.ID_ENTIDADE, EPC.RAZAO_SOCIAL, EPC.FANTASIA,
               SUBSTR(DECODE(EPC.TIPO_PESSOA, 'J', TARVO.FORMATA_CNPJ(EPC.CPF_CNPJ),
                                              'F', TARVO.FORMATA_CPF(EPC.CPF_CNPJ), EPC.CPF_CNPJ), 1, 20) CPF_CNPJ_FORMATADO,
               EPC.RG_INSCRICAO, EPC.USUARIO_CRIACAO, EPC.USUARIO_CRIACAO_EFETIVA, EPC.DATA_EFETIVACAO,
               EPC.DATA_CANCELAMENTO, EPC.MOTIVO_CANCELAMENTO, EPC.SITUACAO,
               R.CODIGO_REPRESENTANTE, R.NOME_FANTASIA NOME_REPRESENTANTE,
               P.DESCRICAO DESCRICAO_PAIS, RV.NOME DESCRICAO_REGIAO_VENDA, TP.DESCRICAO DESCRICAO_TABELA_PRECO
          FROM TARVO_VEN.ENTIDADE_PRE_CADASTRO EPC,
               TARVO_FIS.PAIS P,
               TARVO_FIN.REPRESENTANTE R,
               TARVO_FIN.REGIAO_VENDA RV,
               TARVO_VEN.TABELA_PRECO TP
         WHERE EPC.ID_PAIS = P.ID_PAIS(+)
           AND EPC.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE(+)
           AND EPC.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA(+)
           AND EPC.SEQUENCIAL_TABELA_PRECO = TP.SEQUENCIAL_TABELA_PRECO(+)
           AND EPC.SITUACAO = 'P'
           AND (EPC.USUARIO_CRIACAO = USER
                OR EXISTS (SELECT 1
                             FROM TARVO_RH.FUNCIONARIO F
                            WHERE F.USERNAME = USER
                              AND F.PERMITE_EFETIVAR_PRE_CAD_ENTID = 1))) TMP)";

// Runs for the row changed in Cancela when MainTable applies its cached updates. The parameters
// are filled from the fields of the same names, and the :OLD_ one takes the key as it was read. A
// change to another column of the row would not be stored.
const char* SQL_CANCELA = R"(UPDATE TARVO_VEN.ENTIDADE_PRE_CADASTRO /*PRG#8420*/
   SET MOTIVO_CANCELAMENTO = :MOTIVO_CANCELAMENTO,
       DATA_CANCELAMENTO = :DATA_CANCELAMENTO,
       SITUACAO = :SITUACAO
 WHERE ID_ENTIDADE_PRE_CADASTRO = :OLD_ID_ENTIDADE_PRE_CADASTRO)";

// B_LocalizaClick turns the first three into LIKE patterns and puts the others into the statement
// as they are written here, so a new entry must be a valid SQL operator or get its own case there.
const QStringList& Operadores() {
    static const QStringList o = {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"};
    return o;
}

// The grid's columns; the searchable columns are their captions, in order.
const std::vector<ui::ColumnDescription>& Colunas() {
    // The order matters: FormShow starts with entry 1, Entidade, and B_LocalizaClick uses the
    // index in cmbCampo to find the field here. SITUACAO is hidden in the grid but can still be
    // chosen for a search, since its caption is copied too.
    static const std::vector<ui::ColumnDescription> c = {
        {.field = "ID_ENTIDADE_PRE_CADASTRO", .title = "Pré Cadastro", .width = 10},
        {.field = "ID_ENTIDADE", .title = "Entidade", .width = 9},
        {.field = "RAZAO_SOCIAL", .title = "Razão Social", .width = 36},
        {.field = "FANTASIA", .title = "Nome Fantasia", .width = 24},
        {.field = "CPF_CNPJ_FORMATADO", .title = "CPF/CNPJ", .width = 21},
        {.field = "RG_INSCRICAO", .title = "Inscrição Estadual", .width = 16},
        {.field = "DESCRICAO_REPRESENTANTE", .title = "Agente", .width = 26},
        {.field = "USUARIO_CRIACAO", .title = "Usuário Pré Cad.", .width = 14},
        {.field = "USUARIO_CRIACAO_EFETIVA", .title = "Usuário Criação", .width = 14},
        {.field = "DATA_EFETIVACAO", .title = "Data Efetivação", .width = 12},
        {.field = "DATA_CANCELAMENTO", .title = "Data Cancelamento", .width = 12},
        {.field = "SITUACAO", .title = "Situação", .width = 4, .visible = false},
    };
    return c;
}

ui::FormTable Componentes() {
    std::vector<ui::ItemDescription> campos, operadores;
    for (const ui::ColumnDescription& c : Colunas()) campos.push_back({.caption = c.title});
    for (const QString& o : Operadores()) operadores.push_back({.caption = o});
    return {
        Telas::Botao("B_Localiza", "&Localiza", QStringLiteral("Localizar Registros")),
        Telas::Botao("B_Efetivar", "&Efetivar", QStringLiteral("Efetivar Pré Cadastro de Cliente")),
        Telas::Botao("B_Cancelar", "&Cancelar"),
        {.name = "pnlPesquisa", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "cmbCampo", .kind = ui::Kind::ComboBox, .parent = "pnlPesquisa", .caption = "Campo", .width = 20,
         .items = campos},
        {.name = "cmbOperador", .kind = ui::Kind::ComboBox, .parent = "pnlPesquisa", .caption = "Operador",
         .width = 12, .items = operadores},
        {.name = "edtConteudo", .kind = ui::Kind::Edit, .parent = "pnlPesquisa", .caption = "Conteúdo", .width = 30},
        {.name = "cxGrid1", .kind = ui::Kind::DBGrid, .source = "DS_MainTable", .readOnly = true, .columns = Colunas(),
         .stretch = true, .lines = 14},
    };
}

// Releases a form however its command ends.
struct Libera {
    // Turns null if the form is destroyed before this guard, so the form is not freed twice.
    QPointer<ui::Form> f;
    ~Libera() {
        if (f) f->Free();
    }
};

}  // namespace

TF_ConsultaPreCadastroEntidade::TF_ConsultaPreCadastroEntidade(QObject* owner)
    : TF_Single_Form5(owner, "TF_ConsultaPreCadastroEntidade"),
      MainTable(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), QStringLiteral("MainTable")) {
    setObjectName(QStringLiteral("F_ConsultaPreCadastroEntidade"));
    SetCaption(QStringLiteral("Consulta Pré Cadastro de Clientes"));
    // The statement ends in the bare alias TMP, with no WHERE or ORDER BY after it, so that a
    // search can append both. The conditions on the situation and the user sit inside the subquery
    // and hold whatever is appended.
    MainTable.SQL().SetText(QString::fromUtf8(SQL_PRE_CADASTRO).arg(kDescricaoRepresentante));
    UPD_MainTable.ModifySQL().SetText(QString::fromLatin1(SQL_CANCELA));
    MainTable.SetCachedUpdates(true);
    MainTable.SetUpdateObject(&UPD_MainTable);
    Tela.Construtor().Source(QStringLiteral("DS_MainTable"), &DS_MainTable);
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    cxGrid1 = b.Get<ui::DBGrid>(QStringLiteral("cxGrid1"));
    cxGrid1->SetDataSource(&DS_MainTable);
    cxGrid1->SetRowSelect(true);
    cmbCampo = b.Get<ui::ComboBox>(QStringLiteral("cmbCampo"));
    cmbOperador = b.Get<ui::ComboBox>(QStringLiteral("cmbOperador"));
    edtConteudo = b.Get<ui::Edit>(QStringLiteral("edtConteudo"));
    B_Localiza = b.Get<ui::SpeedButton>(QStringLiteral("B_Localiza"));
    B_Efetivar = b.Get<ui::SpeedButton>(QStringLiteral("B_Efetivar"));
    B_Cancelar = b.Get<ui::SpeedButton>(QStringLiteral("B_Cancelar"));
    cmbCampo->SetStyle(ui::ComboStyle::DropDownList);
    cmbOperador->SetStyle(ui::ComboStyle::DropDownList);
    edtConteudo->SetCharCase(ui::CharCase::UpperCase);
    B_Localiza->OnClick = [this](QObject* s) { B_LocalizaClick(s); };
    B_Efetivar->OnClick = [this](QObject* s) { B_EfetivarClick(s); };
    B_Cancelar->OnClick = [this](QObject* s) { B_CancelarClick(s); };
    Tela.Conclui();
    Created();
}

// The grid lets go of the data source before the members it reads go.
TF_ConsultaPreCadastroEntidade::~TF_ConsultaPreCadastroEntidade() { cxGrid1->SetDataSource(nullptr); }

void TF_ConsultaPreCadastroEntidade::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    // cmbCampo holds the grid's column captions (one table gives both).
    cmbCampo->SetItemIndex(1);
    cmbOperador->SetItemIndex(0);
    // The copy has to be taken while the statement has no search condition or ordering yet.
    // B_LocalizaClick starts from it each time, so a second search replaces the first condition
    // instead of adding to it.
    sqlAntiga = MainTable.SQL().Text();
}

// FANTASIA becomes TMP.FANTASIA, while the agent column becomes its whole CASE in parentheses.
// Oracle joins a null as empty text, so an agent with code 12 and no name reads "12-", and a
// search with "=" must include the hyphen.
QString TF_ConsultaPreCadastroEntidade::ExpressaoCampo(const QString& campo) {
    if (campo == u"DESCRICAO_REPRESENTANTE") return QStringLiteral("(%1)").arg(kDescricaoRepresentante);
    return QStringLiteral("TMP.") + campo;
}

// An empty search text lists all the rows the base statement allows. Otherwise " silva " with Nome
// Fantasia and "Contendo" appends WHERE UPPER(TMP.FANTASIA) LIKE :CONTEUDO with the value
// "%SILVA%"; "Iniciado" gives "SILVA%" and "Finalizado" gives "%SILVA". With these three, a % or _
// typed by the user also works as a wildcard; with "=" it is an ordinary character.
void TF_ConsultaPreCadastroEntidade::B_LocalizaClick(QObject*) {
    MainTable.Close();
    QString sql = sqlAntiga.trimmed();
    const QString conteudo = edtConteudo->Text().toUpper().trimmed();
    QString valor;
    if (!conteudo.isEmpty()) {
        const int coluna = cmbCampo->ItemIndex();
        const QString operador = cmbOperador->Text();
        // The operator goes into the SQL text itself and the index picks from Colunas, so both are
        // checked first; an index of -1 means that no column is chosen. MainTable is already
        // closed when this raises.
        if (coluna < 0 || coluna >= int(Colunas().size()) || !Operadores().contains(operador))
            throw std::invalid_argument("campo ou operador de pesquisa desconhecido");
        QString comparacao = QStringLiteral("LIKE");
        valor = conteudo;
        if (operador == u"Contendo")
            valor = u'%' + valor + u'%';
        else if (operador == u"Iniciado")
            valor += u'%';
        else if (operador == u"Finalizado")
            valor = u'%' + valor;
        else
            comparacao = operador;
        sql += QStringLiteral("\n WHERE UPPER(%1) %2 :CONTEUDO")
                   .arg(ExpressaoCampo(Colunas()[std::size_t(coluna)].field), comparacao);
    }
    MainTable.SQL().SetText(sql + QStringLiteral("\n ORDER BY TMP.ID_ENTIDADE_PRE_CADASTRO "));
    if (!conteudo.isEmpty()) MainTable.ParamByName(QStringLiteral("CONTEUDO")).SetAsString(valor);
    MainTable.Open();
}

// The last search call stands outside the try, so that a failure of that search does not start
// another. If the search inside the catch raises, its error replaces the command's. The search
// uses what the panel holds now, which may differ from what the list was read with.
void TF_ConsultaPreCadastroEntidade::PesquisaDepois(const std::function<void()>& comando) {
    try {
        comando();
    } catch (...) {
        B_LocalizaClick(nullptr);
        throw;
    }
    B_LocalizaClick(nullptr);
}

void TF_ConsultaPreCadastroEntidade::B_EfetivarClick(QObject*) {
    if (!MainTable.Active() || MainTable.IsEmpty()) return;
    PesquisaDepois([this] { Efetiva(); });
}

// The block commits by itself, so a conversion that succeeded stays even if the record form later
// fails or is closed without saving.
void TF_ConsultaPreCadastroEntidade::Efetiva() {
    db::Query efetiva(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), QStringLiteral("qryEfetiva"));
    efetiva.SQL().Assign({QStringLiteral("BEGIN"),
                          QStringLiteral("  TARVO_VEN.PKG_ENTIDADE.efetivar_pre_cadastro_cliente(:ID_ENTIDADE_PRE_CADASTRO);"),
                          QStringLiteral("COMMIT;"), QStringLiteral("END;")});
    const db::Value chave = MainTable.FieldByName(QStringLiteral("ID_ENTIDADE_PRE_CADASTRO")).Value();
    try {
        efetiva.ParamByName(QStringLiteral("ID_ENTIDADE_PRE_CADASTRO")).SetAsFloat(chave.AsFloat());
        efetiva.ExecSQL();
        // The entity's number is read back from the table because the row in MainTable was fetched
        // before the procedure ran.
        const int id = U_TARVO::BuscaCampo(QStringLiteral("TARVO_VEN.ENTIDADE_PRE_CADASTRO"), QStringLiteral("ID_ENTIDADE"),
                                           QStringLiteral("ID_ENTIDADE_PRE_CADASTRO"), chave)
                           .AsInteger();
        using namespace U_Entidade2_Detalhe;
        auto* f = new TF_Entidade2_Detalhe(this);
        F_Entidade2_Detalhe = f;
        Libera libera{f};
        f->PreparaDetalhe(id, false);
        f->situacao = QStringLiteral("A");
        f->ShowModal();
    } catch (const Abort&) {
        // An Abort passes on without a message; PesquisaDepois still repeats the search and then
        // lets it go further.
        throw;
    } catch (const std::exception& e) {
        // The error ends here, so PesquisaDepois sees a command that finished normally.
        ui::MessageDlg(QStringLiteral("Falha ao efetivar Pré Cadastro de Cliente.\r") + QString::fromUtf8(e.what()),
                       ui::MsgDlgType::Error, ui::mbOK);
    }
}

void TF_ConsultaPreCadastroEntidade::B_CancelarClick(QObject*) {
    if (!MainTable.Active() || MainTable.IsEmpty()) return;
    PesquisaDepois([this] { Cancela(); });
}

void TF_ConsultaPreCadastroEntidade::Cancela() {
    using U_PreCadastroEntidadeMotivoCancelamento::TF_PreCadastroEntidadeMotivoCancelamento;
    auto* motivo = new TF_PreCadastroEntidadeMotivoCancelamento(this);
    Libera libera{motivo};
    if (MainTable.FieldByName(QStringLiteral("SITUACAO")).AsString() != u"P") {
        ui::MessageDlg(QStringLiteral("ATENÇÃO! Somente poderá ser cancelado um Pré Cadastro que esteja com a situação "
                                      "Pendente. Por favor verifique."),
                       ui::MsgDlgType::Error, ui::mbOK);
        SilentAbort();
    }
    // Edit mode starts before the dialog opens, which is why the other branch has to call Cancel.
    if (MainTable.State() != db::DataSetState::Edit) MainTable.Edit();
    if (motivo->ShowModal() == ui::mrOk) {
        MainTable.FieldByName(QStringLiteral("MOTIVO_CANCELAMENTO")).SetAsString(motivo->mmMotivoCancelamento->Text());
        MainTable.FieldByName(QStringLiteral("DATA_CANCELAMENTO")).SetAsDateTime(U_TARVO::DataHoraServidor());
        MainTable.FieldByName(QStringLiteral("SITUACAO")).SetAsString(QStringLiteral("C"));
        MainTable.Post();
        // With cached updates on, Post keeps the change in memory; ApplyUpdates sends it through
        // SQL_CANCELA, and CommitUpdates then clears it from the cache so that it is not sent
        // again. The three calls must stay in this order.
        MainTable.ApplyUpdates();
        MainTable.CommitUpdates();
    } else {
        MainTable.Cancel();
    }
}

}  // namespace U_ConsultaPreCadastroEntidade
