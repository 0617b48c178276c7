/*
 * Edits the cooperative-member row of an entity. Definicao hands the role base the query and its
 * update statements, the base supplies the query, update object and source, and this form adds its
 * controls, the defaults of a new row and the check before a post. Bank and ledger account follow
 * one pattern: a typed or searched value goes into the row, then an exit handler looks up the name
 * shown beside it. The account's number is just what the user sees; its internal code is resolved
 * when the row is posted.
 */
#include "entities/U_Entidade2_Cooperado.h"

#include "framework/C_PesquisaGlobal2.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace U_Entidade2_Cooperado {

TF_Entidade2_Cooperado* F_Entidade2_Cooperado = nullptr;
U_Entidade2_Detalhe::TEntidade Entidade;

namespace {

constexpr const char* kDS = "DsCooperado";

// The outer joins (+) keep the member row when it has no carrier, bank or account. The joined
// names (NOME_BANCO, NUMERO_CONTA and the account's description) fill the screen and are absent
// from the update statements below; the exit handlers write them to refresh the display.
const char* SQL_COOPERADO = R"(SELECT /*PRG # 4369*/ C.*, T.RAZAO_SOCIAL, B.NOME NOME_BANCO, CC.CONTA NUMERO_CONTA,
       CC.DESCRICAO DESCRICAO_CONTA_CONTABIL
  FROM TARVO_COOP.COOPERADO C, TARVO_VEN.TRANSPORTADORA T, TARVO_FIN.BANCO B, TARVO_FIS.CONTA_CONTABIL CC
 WHERE C.SEQUENCIAL_TRANSPORTADORA = T.SEQUENCIAL_TRANSPORTADORA(+)
   AND C.CODIGO_BANCO = B.CODIGO_BANCO(+)
   AND C.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL(+)
   AND C.ID_ENTIDADE = :ID_ENTIDADE)";
// The row is found by the key it had when read (OLD_), so the statement could also change the key.
// NUMERO_CONTA is not written here: QryCooperadoBeforePost turns it into CODIGO_CONTA_CONTABIL.
const char* SQL_MODIFICA = R"(UPDATE /*PRG # 4369*/ TARVO_COOP.COOPERADO
   SET ID_COOPERADO = :ID_COOPERADO, CODIGO_COOPERADO = :CODIGO_COOPERADO, DATA_ADMISSAO = :DATA_ADMISSAO,
       DATA_DESLIGAMENTO = :DATA_DESLIGAMENTO, ID_ENTIDADE = :ID_ENTIDADE,
       SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA, TIPO_CARRETO = :TIPO_CARRETO,
       CODIGO_ANTIGO = :CODIGO_ANTIGO, FORNECEDOR_NAO_COOPERADO = :FORNECEDOR_NAO_COOPERADO,
       FORMA_PAGAMENTO = :FORMA_PAGAMENTO, CODIGO_BANCO = :CODIGO_BANCO, AGENCIA = :AGENCIA,
       CODIGO_AGENCIA = :CODIGO_AGENCIA, CONTA_CORRENTE = :CONTA_CORRENTE, FAVORECIDO = :FAVORECIDO,
       CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL, VALOR_COTA_CAPITAL_SOCIAL = :VALOR_COTA_CAPITAL_SOCIAL,
       NUMERO_MATRICULA = :NUMERO_MATRICULA, NUMERO_LIVRO = :NUMERO_LIVRO, NUMERO_FOLHA = :NUMERO_FOLHA,
       OBSERVACAO = :OBSERVACAO, TIPO_PESSOA = :TIPO_PESSOA
 WHERE ID_COOPERADO = :OLD_ID_COOPERADO)";
// Takes the same columns as the update; a column added to one statement belongs in the other, or a
// new row and a changed one will store different data.
const char* SQL_INSERE = R"(INSERT /*PRG # 4369*/ INTO TARVO_COOP.COOPERADO
  (ID_COOPERADO, CODIGO_COOPERADO, DATA_ADMISSAO, DATA_DESLIGAMENTO, ID_ENTIDADE, SEQUENCIAL_TRANSPORTADORA,
   TIPO_CARRETO, CODIGO_ANTIGO, FORNECEDOR_NAO_COOPERADO, FORMA_PAGAMENTO, CODIGO_BANCO, AGENCIA, CODIGO_AGENCIA,
   CONTA_CORRENTE, FAVORECIDO, CODIGO_CONTA_CONTABIL, VALOR_COTA_CAPITAL_SOCIAL, NUMERO_MATRICULA, NUMERO_LIVRO,
   NUMERO_FOLHA, OBSERVACAO, TIPO_PESSOA)
VALUES
  (:ID_COOPERADO, :CODIGO_COOPERADO, :DATA_ADMISSAO, :DATA_DESLIGAMENTO, :ID_ENTIDADE, :SEQUENCIAL_TRANSPORTADORA,
   :TIPO_CARRETO, :CODIGO_ANTIGO, :FORNECEDOR_NAO_COOPERADO, :FORMA_PAGAMENTO, :CODIGO_BANCO, :AGENCIA,
   :CODIGO_AGENCIA, :CONTA_CORRENTE, :FAVORECIDO, :CODIGO_CONTA_CONTABIL, :VALOR_COTA_CAPITAL_SOCIAL,
   :NUMERO_MATRICULA, :NUMERO_LIVRO, :NUMERO_FOLHA, :OBSERVACAO, :TIPO_PESSOA))";
const char* SQL_EXCLUI = "DELETE /*PRG # 4369*/ FROM TARVO_COOP.COOPERADO WHERE ID_COOPERADO = :OLD_ID_COOPERADO";

const char* SQL_PESQUISA_BANCO =
    "SELECT /*PRG # 4369*/ codigo_banco \"Código\", nome \"Nome\" FROM TARVO_FIN.Banco";
// Offers just the accounts without children, the same rule QryCooperadoBeforePost applies to a
// number typed by hand.
const char* SQL_PESQUISA_CONTA = R"(SELECT /*PRG # 4369*/ conta "Código", Descricao "Descrição",
       classificacao "Classificação"
  FROM Tarvo_Fis.Conta_Contabil
 WHERE tarvo_fis.pkg_conta_contabil.possui_filhos(codigo_conta_contabil) = 0)";
// Returns the account also when it has children, with the flag beside it, so that the caller can
// tell an unknown number from an account of a higher level.
const char* SQL_CONTA = R"(SELECT /*PRG # 4369*/ codigo_conta_contabil,
       tarvo_fis.pkg_conta_contabil.possui_filhos(codigo_conta_contabil) possui_filhos
  FROM TARVO_FIS.Conta_Contabil
 WHERE conta = :conta)";

// Describes the role for the base class: its data set and source names, the parameter that ties it
// to the entity, and its four statements.
U_Entidade2_Papel::TDefinicaoPapel Definicao() {
    return {.papel = U_Entidade2_Detalhe::TPapel::Cooperado,
            .consulta = {.nome = QStringLiteral("QryCooperado"),
                         .atualizacao = QStringLiteral("UpdQryCooperado"),
                         .fonte = QString::fromLatin1(kDS),
                         .parametro = QStringLiteral("ID_ENTIDADE"),
                         .sql = QString::fromUtf8(SQL_COOPERADO),
                         .modifica = QString::fromUtf8(SQL_MODIFICA),
                         .insere = QString::fromUtf8(SQL_INSERE),
                         .exclui = QString::fromUtf8(SQL_EXCLUI)},
            .programa = QStringLiteral("/*PRG # 4369*/")};
}

// Captions go through fromUtf8 because they carry accents; names and columns are plain ASCII, for
// which fromLatin1 is enough.
ui::ComponentDescription Campo(const char* nome, const char* pai, const char* legenda, const char* campo, int largura,
                               ui::Kind tipo = ui::Kind::DBEdit) {
    return {.name = QString::fromLatin1(nome), .kind = tipo, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(legenda), .source = QString::fromLatin1(kDS),
            .field = QString::fromLatin1(campo), .width = largura};
}

// A code with its search button and what it names on one line.
ui::ComponentDescription Codigo(const char* nome, const char* pai, const char* legenda, const char* campo,
                                const char* botao, const char* dica, const char* descricao,
                                const char* campoDescricao) {
    ui::ComponentDescription c = Campo(nome, pai, legenda, campo, 10);
    // The text beside the code is bound to a column of the same row, so writing that column is
    // enough to change what is shown.
    c.beside = {ui::SearchButton(QString::fromLatin1(botao), QString::fromUtf8(dica)),
                ui::Description(QString::fromLatin1(descricao), QString::fromLatin1(kDS),
                                QString::fromLatin1(campoDescricao), 40, ui::Kind::DBText)};
    return c;
}

// The second text is the value stored. QryCooperadoAfterInsert proposes "J" or "F"; "A" and "C"
// have to be chosen by the user.
const std::vector<ui::ItemDescription>& TiposPessoa() {
    static const std::vector<ui::ItemDescription> t = {{"Pessoa Jurídica Agropecuária", "A"},
                                                       {"Pessoa Jurídica Cooperativa", "C"},
                                                       {"Pessoa Física", "F"},
                                                       {"Pessoa Jurídica em Geral", "J"}};
    return t;
}

const ui::FormTable& Componentes() {
    using ui::Kind;
    // The order of the payment items matters: AdrockDBRadioGroup1Click tests positions 0 (bank
    // deposit) and 3 ("NPR"), so an item put before or between them must be followed by a change
    // there.
    static const ui::FormTable t = {
        {.name = "PageControl1", .kind = Kind::PageControl, .stretch = true},
        {.name = "tsDadosPessoais", .kind = Kind::TabSheet, .parent = "PageControl1", .caption = "Dados Pessoais",
         .fieldColumns = 2},
        Campo("DBDateEdit1", "tsDadosPessoais", "Data Admissão", "DATA_ADMISSAO", 10, Kind::DBDateEdit),
        Campo("DBDateEdit2", "tsDadosPessoais", "Data Desligamento", "DATA_DESLIGAMENTO", 10, Kind::DBDateEdit),
        Campo("DBEdit1", "tsDadosPessoais", "Código Antigo", "CODIGO_ANTIGO", 20),
        {.name = "DBCheckBox1", .kind = Kind::DBCheckBox, .parent = "tsDadosPessoais",
         .caption = "Fornecedor não Cooperado", .source = kDS, .field = "FORNECEDOR_NAO_COOPERADO",
         .items = {{{}, "1"}, {{}, "0"}}},
        {.name = "AdrockDBRadioGroup1", .kind = Kind::DBRadioGroup, .parent = "tsDadosPessoais",
         .caption = "Forma Pagamento", .source = kDS, .field = "FORMA_PAGAMENTO",
         .items = {{"Depósito Bancário", "B"}, {"Cheque", "C"}, {"Dinheiro", "D"}, {"NPR", "N"}},
         .fieldColumns = 4, .newRow = true},
        {.name = "pnlBanco", .kind = Kind::Panel, .parent = "tsDadosPessoais", .fieldColumns = 2, .newRow = true},
        Codigo("DBEdit2", "pnlBanco", "Banco", "CODIGO_BANCO", "b_banco", "Pesquisa Banco", "dbtNomeBanco",
               "NOME_BANCO"),
        Campo("DBEdit3", "pnlBanco", "Agência", "AGENCIA", 10),
        Campo("DBEdit4", "pnlBanco", "Código", "CODIGO_AGENCIA", 10),
        Campo("DBEdit5", "pnlBanco", "Conta Corrente", "CONTA_CORRENTE", 20),
        Campo("DBEdit6", "tsDadosPessoais", "Favorecido", "FAVORECIDO", 40),
        Codigo("DBEdit19", "tsDadosPessoais", "Conta Contábil", "NUMERO_CONTA", "b_conta", "Pesquisa Conta Contábil",
               "dbtDescricaoConta", "DESCRICAO_CONTA_CONTABIL"),
        {.name = "DBEdit7", .kind = Kind::DBCurrencyEdit, .parent = "tsDadosPessoais",
         .caption = "Cota Capital Social", .source = kDS, .field = "VALOR_COTA_CAPITAL_SOCIAL", .width = 14,
         .format = ",0.00"},
        Campo("DBEdit8", "tsDadosPessoais", "Matrícula", "NUMERO_MATRICULA", 20),
        Campo("DBEdit9", "tsDadosPessoais", "Livro", "NUMERO_LIVRO", 10),
        Campo("DBEdit10", "tsDadosPessoais", "Número Folha", "NUMERO_FOLHA", 10),
        {.name = "DBMemo1", .kind = Kind::DBMemo, .parent = "tsDadosPessoais", .caption = "Observação",
         .source = kDS, .field = "OBSERVACAO", .width = 60, .newRow = true, .lines = 3},
        {.name = "rgTipoPessoa", .kind = Kind::DBRadioGroup, .parent = "tsDadosPessoais", .caption = "Tipo Pessoa",
         .source = kDS, .field = "TIPO_PESSOA", .items = TiposPessoa(), .fieldColumns = 2, .newRow = true},
    };
    return t;
}

}  // namespace

void RegistraFormulario() {
    U_Entidade2_Papel::RegistraFormulario(U_Entidade2_Detalhe::TFormularioPapel::Cooperado, F_Entidade2_Cooperado);
}

// The base is constructed before the members, so the three references can bind to what its
// accessors return and give those objects this form's names.
TF_Entidade2_Cooperado::TF_Entidade2_Cooperado(QObject* owner)
    : TF_Entidade2_Papel(owner, "TF_Entidade2_Cooperado", "F_Entidade2_Cooperado", Definicao(), Entidade),
      QryCooperado(ConsultaPapel()),
      UpdQryCooperado(AtualizacaoPapel()),
      DsCooperado(FontePapel()) {
    // The hooks are in place before the form is shown, so that the first insert already gets its
    // defaults.
    QryCooperado.AfterInsert = [this](db::DataSet& d) { QryCooperadoAfterInsert(d); };
    QryCooperado.BeforePost = [this](db::DataSet& d) { QryCooperadoBeforePost(d); };
    MontaTela({.titulo = QStringLiteral("Cooperado"), .descricao = false, .documentos = true}, Componentes(),
              QStringLiteral("Detalhes Cooperado"));
    ui::FormBuilder& b = Tela.Construtor();
    AdrockDBRadioGroup1 = b.Get<ui::DBRadioGroup>(QStringLiteral("AdrockDBRadioGroup1"));
    DBEdit2 = b.Get<ui::DBEdit>(QStringLiteral("DBEdit2"));
    b_banco = b.Get<ui::SpeedButton>(QStringLiteral("b_banco"));
    DBEdit19 = b.Get<ui::DBEdit>(QStringLiteral("DBEdit19"));
    b_conta = b.Get<ui::SpeedButton>(QStringLiteral("b_conta"));
    pnlBanco = b.Get<ui::Panel>(QStringLiteral("pnlBanco"));
    // Two of these edits are not in this form's table; they come with the header MontaTela builds,
    // so the loop has to follow that call.
    for (const char* nome : {"DBEdit1", "dbeCPFCabecalho", "dbeInscricaoCabecalho"})
        b.Get<ui::DBEdit>(QString::fromLatin1(nome))->SetCharCase(ui::CharCase::UpperCase);
    // Click and exit run the same rule, so the bank panel agrees with the choice when the group is
    // left as well.
    AdrockDBRadioGroup1->OnClick = [this](QObject* s) { AdrockDBRadioGroup1Click(s); };
    AdrockDBRadioGroup1->OnExit = [this](QObject* s) { AdrockDBRadioGroup1Click(s); };
    b_banco->OnClick = [this](QObject* s) { b_bancoClick(s); };
    b_conta->OnClick = [this](QObject* s) { b_contaClick(s); };
    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBEdit19->OnExit = [this](QObject* s) { DBEdit19Exit(s); };
    DBEdit2->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { DBEdit2KeyDown(s, k, m); };
    DBEdit19->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { DBEdit19KeyDown(s, k, m); };
    Created();
}

// Applies the payment rule to the row about to be shown; otherwise the bank panel would keep the
// state the previous row gave it until the user clicked.
void TF_Entidade2_Cooperado::PreparaExibicao() {
    FirstTabField = Tela.Construtor().Get<ui::DBEdit>(QStringLiteral("DBDateEdit1"));
    AdrockDBRadioGroup1Click(AdrockDBRadioGroup1);
}

// Shows the bank panel for positions 0 and 3 and hides it for the others or for no choice. Going
// from deposit to cheque gives position 1: the panel disappears and, if the row is being edited,
// the four bank columns are emptied so that no hidden account is saved. A row just being viewed
// keeps its values.
void TF_Entidade2_Cooperado::AdrockDBRadioGroup1Click(QObject*) {
    const int item = AdrockDBRadioGroup1->ItemIndex();
    const bool banco = item == 0 || item == 3;
    pnlBanco->SetVisible(banco);
    if (banco || !EmEdicaoPapel()) return;
    for (const char* campo : {"CODIGO_BANCO", "AGENCIA", "CONTA_CORRENTE", "CODIGO_AGENCIA"})
        QryCooperado.FieldByName(QString::fromLatin1(campo)).Clear();
}

// Fills a new member row: the key comes from its sequence, the entity's id and code from the
// master row, so the master must stand on the entity concerned. Payment starts as "C" (cheque),
// for which the bank panel is hidden.
void TF_Entidade2_Cooperado::QryCooperadoAfterInsert(db::DataSet& d) {
    db::Query& mestre = U_Entidade2_Papel::EntidadeMestre();
    const auto campo = [&d](const char* nome) -> db::Field& { return d.FieldByName(QString::fromLatin1(nome)); };
    campo("TIPO_CARRETO").SetAsString(QStringLiteral("C"));
    campo("FORNECEDOR_NAO_COOPERADO").SetAsInteger(0);
    campo("ID_COOPERADO").SetValue(U_TARVO::ProximoSequencial(QStringLiteral("Tarvo_coop.Sq_cooperado")));
    campo("ID_ENTIDADE").SetValue(mestre.FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
    campo("CODIGO_COOPERADO").SetValue(mestre.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value());
    campo("FORMA_PAGAMENTO").SetAsString(QStringLiteral("C"));
    // A legal entity proposes "J"; the other forms, a foreign entity included, propose "F".
    const bool juridica = mestre.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString() == QLatin1String("J");
    campo("TIPO_PESSOA").SetAsString(juridica ? QStringLiteral("J") : QStringLiteral("F"));
}

// Only the internal code of a last-level account is stored; a number that names
// no account stores none.
void TF_Entidade2_Cooperado::QryCooperadoBeforePost(db::DataSet& d) {
    db::Query conta(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    conta.SQL().SetText(QString::fromUtf8(SQL_CONTA));
    // With no number typed the parameter is null; a comparison with null matches no row in SQL, so
    // the code is cleared below as for an unknown number.
    conta.ParamByName(QStringLiteral("conta")).SetValue(d.FieldByName(QStringLiteral("NUMERO_CONTA")).Value());
    conta.Open();
    db::Field& codigo = d.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"));
    if (conta.IsEmpty()) {
        codigo.Clear();
        return;
    }
    // An account with children is refused: message, focus back to the number, and SilentAbort,
    // whose exception stops the post and leaves the row in edit.
    if (conta.FieldByName(QStringLiteral("possui_filhos")).AsFloat() > 0) {
        ui::MessageDlg(QStringLiteral("A conta contábil não é do último nível !"), ui::MsgDlgType::Error, ui::mbOK);
        if (DBEdit19->CanFocus() && !DBEdit19->hasFocus()) DBEdit19->SetFocus();
        SilentAbort();
    }
    codigo.SetValue(conta.FieldByName(QStringLiteral("codigo_conta_contabil")).Value());
}

// The shared path of both searches: focus the code, open the dialog, write the result into
// `campo`, then call `saida` by hand, because a value set by code does not fire the edit's exit.
// The SQL and the result stay in the members SQL and Result.
void TF_Entidade2_Cooperado::Pesquisa(ui::DBEdit* edit, const char* sql, const char* campo, bool comoNumero,
                                      void (TF_Entidade2_Cooperado::*saida)(QObject*)) {
    if (edit->CanFocus()) edit->SetFocus();
    SQL = QString::fromUtf8(sql);
    Result = C_PesquisaGlobal2::F_PesquisaGlobal2->Open(SQL, 1, 2, 1, C_PesquisaGlobal2::pgWordSearch);
    // Nothing chosen: the row is left untouched and is not put in edit.
    if (Result.IsNull()) return;
    if (!EmEdicaoPapel()) QryCooperado.Edit();
    db::Field& f = QryCooperado.FieldByName(QString::fromLatin1(campo));
    // The account number is written as a number, the bank code as the value the dialog returned.
    if (comoNumero) f.SetAsFloat(Result.AsFloat());
    else f.SetValue(Result);
    (this->*saida)(edit);
}

void TF_Entidade2_Cooperado::b_bancoClick(QObject*) {
    Pesquisa(DBEdit2, SQL_PESQUISA_BANCO, "CODIGO_BANCO", false, &TF_Entidade2_Cooperado::DBEdit2Exit);
}

void TF_Entidade2_Cooperado::b_contaClick(QObject*) {
    Pesquisa(DBEdit19, SQL_PESQUISA_CONTA, "NUMERO_CONTA", true, &TF_Entidade2_Cooperado::DBEdit19Exit);
}

// Writes the bank's name into the joined column, so the text beside the code changes without
// reading the row again. Outside edit it returns at once, since the row could not be written.
void TF_Entidade2_Cooperado::DBEdit2Exit(QObject*) {
    if (!EmEdicaoPapel()) return;
    QryCooperado.FieldByName(QStringLiteral("NOME_BANCO"))
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("tarvo_fin.banco"), QStringLiteral("nome"),
                                      QStringLiteral("codigo_banco"),
                                      QryCooperado.FieldByName(QStringLiteral("CODIGO_BANCO")).Value()));
}

// Looks the description up by the number typed. The internal code is left alone here; it is set
// when the row is posted.
void TF_Entidade2_Cooperado::DBEdit19Exit(QObject*) {
    if (!EmEdicaoPapel()) return;
    QryCooperado.FieldByName(QStringLiteral("DESCRICAO_CONTA_CONTABIL"))
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("tarvo_fis.conta_contabil"), QStringLiteral("descricao"),
                                      QStringLiteral("conta"),
                                      QryCooperado.FieldByName(QStringLiteral("NUMERO_CONTA")).Value()));
}

void TF_Entidade2_Cooperado::DBEdit2KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers) {
    // Calls the handler itself rather than clicking the button, so the button's state has to be
    // tested here.
    if (key == Qt::Key_F3 && b_banco->Enabled()) b_bancoClick(sender);
}

// F3 searches the account also while its search button is disabled.
void TF_Entidade2_Cooperado::DBEdit19KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_F3) b_contaClick(sender);
}

}  // namespace U_Entidade2_Cooperado
