/*
 * Runs the export-module parameter screen: a read-only grid of companies, with new, edit and
 * delete handed to a separate record form that shares the grid's data source. Before a post,
 * MainTableBeforePost turns typed codes into keys and runs the checks one after another on the
 * current row; a failed check aborts the post, normally after a message from Recusa. Some checks
 * also clear or fill dependent fields, so their order matters. After a post the cached row is
 * applied at once unless a transaction is open. Several checks read settings from the record form,
 * which therefore has to exist before a row is posted.
 */
#include "purchasing/U_ParametroExportacao.h"

#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/DBGrids.h"
#include "purchasing/U_ParametroExportacaoBanco.h"

namespace U_ParametroExportacao {

namespace {

namespace Banco = U_ParametroExportacaoBanco;
using U_ParametroExportacaoDetalhe::TF_ParametroExportacaoDetalhe;
using Tipo = ui::MsgDlgType;

// Decodes as UTF-8 because the messages carry accented Portuguese letters; the field names and
// codes elsewhere are plain ASCII, so Latin-1 is enough for them.
QString L(const char* s) { return QString::fromUtf8(s); }

const ui::FormTable& Componentes() {
    // Static, so the table is built on the first call and the returned reference stays valid; the
    // constructor reads it twice, once to build the controls and once to set their widths.
    static const ui::FormTable t = {
        {.name = "DBGrid1", .kind = ui::Kind::DBGrid, .source = "DS_MainTable", .readOnly = true,
         .columns = {{.field = "CODIGO_EMPRESA", .title = "Empresa", .width = 8, .readOnly = true},
                     {.field = "RAZAO_SOCIAL_EMPRESA", .title = "Razão Social", .width = 50, .readOnly = true}},
         .stretch = true, .lines = 12},
    };
    return t;
}

// A key counts as given when it is neither null nor 0; a text when not empty.
bool ChaveInformada(const db::Field& f) { return !f.IsNull() && f.AsFloat() != 0; }
bool TextoInformado(const db::Field& f) { return !f.AsString().isEmpty(); }

// Hands back a reference to the field itself, so what a caller writes through it goes into the
// dataset's current row.
db::Field& Campo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

// Steps 2 and 3: a code typed on the form resolves to the key stored. A code
// that names nothing keeps the stored key; no code stores 0.
void ResolveCodigo(db::DataSet& d, const char* campoCodigo, const char* chave, const char* tabela,
                   const char* colunaChave, const char* colunaCodigo) {
    // Trimming makes a code of blanks count as no code, and lets " 12 " be looked up as "12".
    const QString codigo = Campo(d, campoCodigo).AsString().trimmed();
    if (codigo.isEmpty()) {
        Campo(d, chave).SetAsFloat(0);
        return;
    }
    const db::Value id = U_TARVO::BuscaCampo(L(tabela), L(colunaChave), L(colunaCodigo), db::Value(codigo));
    // The key is written only when the lookup found one, so a mistyped code passes here without a
    // message and the row keeps the key it had.
    if (!id.IsNull()) Campo(d, chave).SetValue(id);
}

}  // namespace

TF_ParametroExportacao* F_ParametroExportacao = nullptr;

// The order of the steps matters: the SQL and event handlers are in place first, DS_MainTable is
// registered before Monta because the component table names it as the grid's source, and the grid
// can be fetched only after Monta has built it. Created() comes last, when the grid and the record
// form both exist.
TF_ParametroExportacao::TF_ParametroExportacao(QObject* owner)
    : TF_EntryGrid5(owner, "TF_ParametroExportacao"),
      Q_ValidaConta(Banco::Consulta(Banco::SQL_ValidaConta(), QStringLiteral("Q_ValidaConta"))) {
    setObjectName(QStringLiteral("F_ParametroExportacao"));
    SetCaption(QStringLiteral("Parâmetros do Módulo Exportação"));
    MainTable->SQL().Assign(Banco::SQL_MainTable());
    Banco::ConfiguraAtualizacao(*UPD_MainTable);
    MainTable->AfterInsert = [this](db::DataSet& d) { MainTableAfterInsert(d); };
    MainTable->BeforePost = [this](db::DataSet& d) { MainTableBeforePost(d); };

    Tela.Construtor().Source(QStringLiteral("DS_MainTable"), DS_MainTable.get());
    Tela.Monta(Componentes());
    DBGrid1 = Tela.Construtor().Get<ui::DBGrid>(QStringLiteral("DBGrid1"));
    Grid = DBGrid1;
    B_Localiza->SetVisible(false);
    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    // A double click goes through the edit button, so it follows the same path as a press of the
    // button and does nothing while that button is disabled.
    DBGrid1->OnDblClick = [this](QObject*) {
        if (B_Altera->Enabled()) B_Altera->Click();
    };
    DBGrid1->OnTitleClick = [this](ui::GridColumn& c) { CliqueTitulo(c); };

    // The record form receives this form's data source, so both work on the same current row. It
    // is created under this form's owner and not under this form, which is why the destructor
    // frees it explicitly.
    F_ParametroExportacaoDetalhe = new TF_ParametroExportacaoDetalhe(owner, *DS_MainTable);
    detalhe_ = F_ParametroExportacaoDetalhe;
    Telas::LargurasEmCaracteres(*this, Componentes());
    Tela.Conclui();
    Created();
}

TF_ParametroExportacao::~TF_ParametroExportacao() {
    // Both handlers are lambdas holding this form's pointer; they are detached first so that
    // nothing the dataset does during the rest of the teardown can call into a half-destroyed
    // form.
    MainTable->AfterInsert = nullptr;
    MainTable->BeforePost = nullptr;
    if (detalhe_) detalhe_->Free();
}

// Assigned to the button's OnClick in the constructor; unlike the edit and delete handlers it runs
// no inherited step and goes straight to the record form.
void TF_ParametroExportacao::B_NovoClick(QObject*) { F_ParametroExportacaoDetalhe->NovoRegistro(*MainTable); }

void TF_ParametroExportacao::B_AlteraClick(QObject* sender) {
    // The inherited step runs first; if it aborts by exception, the record form is not reached.
    // Deletion below follows the same order.
    TF_EntryGrid5::B_AlteraClick(sender);
    F_ParametroExportacaoDetalhe->AlteraRegistro(*MainTable);
}

void TF_ParametroExportacao::B_ExcluiClick(QObject* sender) {
    TF_EntryGrid5::B_ExcluiClick(sender);
    F_ParametroExportacaoDetalhe->ExcluiRegistro(*MainTable, true, 0);
}

void TF_ParametroExportacao::B_PrintClick(QObject* sender) {
    // Points Grid at this form's grid again before the inherited print, in case it was changed
    // since construction.
    Grid = DBGrid1;
    TF_EntryGrid5::B_PrintClick(sender);
}

void TF_ParametroExportacao::MainTableAfterOpen(db::DataSet& d) {
    TF_EntryGrid5::MainTableAfterOpen(d);
    // FindField is tested for null, so a field absent from the opened query is left unformatted
    // and does not stop the opening. The two tolerances show two decimals, and the cover value
    // below also groups its thousands.
    for (const char* campo : {"PERCENT_TOLERANCIA_EXPEDICAO", "PESO_TOLERANCIA_EXPEDICAO"})
        if (db::Field* f = d.FindField(QString::fromLatin1(campo))) f->SetDisplayFormat(QStringLiteral("##0.00"));
    if (db::Field* f = d.FindField(QStringLiteral("VALOR_COBERTURA_CONTAINER")))
        f->SetDisplayFormat(QStringLiteral("###,###,##0.00"));
}

// A post made outside the record protocol's save (the signature buttons of the
// record form) reaches the table at once and leaves nothing in the cache. The
// save applies and commits in its own transaction: applying here as well would
// write a new row twice.
void TF_ParametroExportacao::MainTableAfterPost(db::DataSet& d) {
    TF_EntryGrid5::MainTableAfterPost(d);
    // An open transaction is taken to mean that a save is in progress, so the row stays in the
    // cache for that save to write.
    if (MainTable->GetConnection().InTransaction()) return;
    MainTable->ApplyUpdates();
    MainTable->CommitUpdates();
}

// Gives a new row its starting values. The zeros switch off the optional groups of checks: with
// ATIVA_CONTROLE_FINANCEIRO_OP, UTILIZA_PROCESSO_WEB_PROFORMA and INCLUI_VALOR_CONTAINER_XML at 0,
// none of their dependent fields is demanded until the user turns the option on.
void TF_ParametroExportacao::MainTableAfterInsert(db::DataSet& d) {
    Campo(d, "VALIDA_PRE_PAGTO_FATURAMENTO").SetAsFloat(1);
    const struct {
        const char* campo;
        const char* valor;
    } codigos[] = {{"COMPORTAMENTO_NUMERO_CONTAINER", "A"}, {"TIPO_TOLERANCIA_EXPEDICAO", "P"},
                   {"TIPO_TRANSFERENCIA", "I"},             {"OSGT_ENVIO_EXPEDICAO", "S"},
                   {"OSGT_ENVIO_EXPEDICAO_PACOTE", "V"},    {"DESCRICAO_PRODUTO_PROFORMA", "E"}};
    for (const auto& c : codigos) Campo(d, c.campo).SetAsString(QString::fromLatin1(c.valor));
    for (const char* campo :
         {"UTILIZA_VALOR_BASE_FOB", "UTILIZA_ESPECIFICACAO_PRODUTO", "PERMITE_ALTERAR_VLR_CONTAINER",
          "DISTRIBUI_PRODUCAO_ENCOMENDADA", "PERCENT_TOLERANCIA_EXPEDICAO", "UTILIZA_MOEDA_ORDEM_VENDA",
          "PESO_TOLERANCIA_EXPEDICAO", "NUMERACAO_AUTOMATICA_PROFORMA", "NUMERACAO_AUTOMATICA_INVOICE",
          "IMPRIMI_VALOR_FATURA_DANF_EXP", "PERMITE_VINC_CONTRATO_INVOICE", "PERMITE_LIQ_CONTRATO_INVOICE",
          "UTILIZA_PROFORMA", "DIAS_PREVISAO_SAIDA", "DIAS_GATILHO_PAGAMENTO", "UTILIZA_WORKFLOW_PROFORMA",
          "UTILIZA_PROCESSO_WEB_PROFORMA", "UTILIZA_INTEGRACAO_OSGT", "INTEGRACAO_API_OSGT",
          "ID_INTEGRACAO_RECURSO_PARCEIRO", "GERAR_TIT_MOEDA_CONTRATO", "OSGT_PERMITE_EDITAR_CONTRATO",
          "OSGT_PERMITE_EDITAR_CONTAINER", "OSGT_PERMITE_EDITAR_INVOICE", "OBRIGA_COMPRADOR_ORDEM_VENDA",
          "INCLUI_VALOR_CONTAINER_XML", "VALOR_COBERTURA_CONTAINER", "ATIVA_CONTROLE_FINANCEIRO_OP",
          "ATIVA_VENDA_FINS_EXPORTACAO", "INFORMAR_ORDEM_COMPRA", "UTILIZA_LIQ_INVOICE_CONTRATO",
          "PERMITE_INVOICE_OUTRA_EMPRESA", "ATIVA_CALCULO_FRETE_MARITIMO", "DESATIVAR_CONTRATO"})
        Campo(d, campo).SetAsFloat(0);
}

// Common exit of the checks: message, then focus, then abort. Without a control name the focus is
// not moved. With traz the control is handed to U_TARVO::FocaCampo whatever its state; without it,
// Foca moves the focus only if the control can take it at that moment.
void TF_ParametroExportacao::Recusa(const QString& texto, ui::MsgDlgType tipo, const char* controle, bool traz) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
    if (controle && traz)
        U_TARVO::FocaCampo(F_ParametroExportacaoDetalhe->Controle(QString::fromLatin1(controle)));
    else if (controle)
        Foca(controle);
    // Callers depend on this call not returning: the code after a Recusa goes on as if the check
    // had passed, for example by storing the account key or the description just looked up.
    SilentAbort();
}

// Focuses the record form's control only when it can take the focus (its tab
// shown, enabled).
void TF_ParametroExportacao::Foca(const char* controle) {
    // The cast gives null both for a name that yields no control and for an object of another
    // type, and then the focus stays where it is.
    auto* c = dynamic_cast<ui::Control*>(F_ParametroExportacaoDetalhe->Controle(QString::fromLatin1(controle)));
    if (c && c->CanFocus()) c->SetFocus();
}

// The checks in their order: the first that fails aborts the post with the row
// in edit, keeping what the steps before it wrote into the row.
void TF_ParametroExportacao::MainTableBeforePost(db::DataSet& d) {
    // The null flags are compared as well as the numbers, so a change between null and 0 counts as
    // a change.
    db::Field& categoria = Campo(d, "SEQUENCIAL_CATEGORIA_PEDIDO");
    // A category deactivated after it was chosen does not block later saves.
    const bool mudou = categoria.OldValue().IsNull() != categoria.IsNull() ||
                       categoria.OldValue().AsFloat() != categoria.AsFloat();
    // A new row is checked in every case, an existing one only when the category differs from the
    // stored value. With 5 stored and still 5 the lookup is skipped; changed from 5 to 8, category
    // 8 has to be active. This refusal does not use Recusa: it moves the focus and aborts.
    if ((d.State() == db::DataSetState::Insert || mudou) &&
        !U_TARVO::CategoriaPedidoAtiva(categoria.AsFloat())) {
        Foca("DBEdit7");
        SilentAbort();
    }
    ResolveCodigo(d, "CODIGO_EQUIPE_VENDA", "ID_EQUIPE_VENDA", "tarvo_ven.equipe_venda", "id_equipe_venda",
                  "codigo_equipe_venda");
    ResolveCodigo(d, "CODIGO_ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "tarvo_fin.especie_titulo",
                  "sequencial_especie_titulo", "codigo_especie");
    if (!Campo(d, "ID_AUTO_TEXTO").IsNull() && Campo(d, "EMAIL_PROFORMA").IsNull())
        Recusa(L("Não foi informado o e-mail para o destinatário da proforma! "), Tipo::Error, "dbeEmail");
    // The cover value is demanded only when the option is on: option 1 with value 0 is refused,
    // while a new row, with 0 in both, passes.
    if (Campo(d, "INCLUI_VALOR_CONTAINER_XML").AsFloat() > 0 && Campo(d, "VALOR_COBERTURA_CONTAINER").AsFloat() == 0)
        Recusa(L("Ao marcar \"Inclui Valor do Seguro de Carga do Container no XML da Nota de Venda\", é obrigatório "
                 "informar o \"Valor Cobertura Container\"! "),
               Tipo::Error, "dbeValorCoberturaContainer");
    ValidaControleOrdemPagamento(d);
    // Any non-zero setting selects the unified chart of accounts for the account and cost object
    // checks and their messages, while the apportionment check below runs only when the setting is
    // exactly 1.
    const bool unificado = F_ParametroExportacaoDetalhe->plano_contas_unificado != 0;
    // Has to come before the apportionment check, which may clear the cost object: the object is
    // validated as the user entered it.
    ValidaEmpenhoObjetoCusto(d, unificado);
    ValidaInstrucoes(d);
    if (F_ParametroExportacaoDetalhe->plano_contas_unificado == 1) ValidaRateioPlanoUnificado(d);
    ValidaTiposBaixa(d);
    ValidaContasVariacao(d);
    ValidaAceiteWeb(d);
    ValidaIntegracaoOSGT(d);
    ValidaHistoricosLiberacao(d);
}

// The advance settlement type is not among the required settings.
void TF_ParametroExportacao::ValidaControleOrdemPagamento(db::DataSet& d) {
    // With the control off, the five settlement fields may hold anything, even values that would
    // be refused with it on.
    if (Campo(d, "ATIVA_CONTROLE_FINANCEIRO_OP").AsFloat() <= 0) return;
    const QString ativa = L("Ao marcar \"Ativa Controle Financeiro na Ordem de Pagamento\", é obrigatório informar ");
    const struct {
        const char* campo;
        const char* edit;
        bool texto;
        // A plain function pointer, so a row can name a Banco function directly or use a lambda
        // without captures to fix the filter that TipoBaixaValido needs.
        bool (*valido)(const db::Value&);
        const char* falta;
        const char* invalido;
        Tipo tipo;
    } passos[] = {
        {"TIPO_BAIXA_INVOICE", "dbeTipoBaixaInvoiceSaldo", false,
         [](const db::Value& v) { return Banco::TipoBaixaValido(v, "receber = 1 and tipo in ('B','N')"); },
         "o \"Tipo de Baixa\" em \"Liquidação Invoices - Saldo\".",
         "O \"Tipo Baixa Invoice\" informado em \"Liquidação Invoices - Saldo\" é inválido, por favor verifique!",
         Tipo::Error},
        {"CODIGO_HISTORICO_SALDO", "dbeHistoricoInvoiceSaldo", false, Banco::HistoricoCredito,
         "o \"Histórico\" em \"Liquidação Invoices - Saldo\".",
         "O \"Histórico\" informado em \"Liquidação Invoices - Saldo\" é inválido, por favor verifique!", Tipo::Error},
        {"ESPECIE_MOVIMENTO_SALDO", "dbeEspecieInvoiceSaldo", true, Banco::EspecieCredito,
         "a \"Espécie\" em \"Liquidação Invoices - Saldo\".",
         "A \"Espécie\" informada em \"Liquidação Invoices - Saldo\" é inválida, por favor verifique!", Tipo::Warning},
        {"CODIGO_HISTORICO_ADIANTAMENTO", "dbeHistoricoInvoiceAdiantamento", false, Banco::HistoricoCredito,
         "o \"Histórico\" em \"Liquidação Invoices - Adiantamentos\".",
         "O \"Histórico\" informado em \"Liquidação Invoices - Adiantamentos\" é inválido, por favor verifique!",
         Tipo::Error},
        {"ESPECIE_MOVIMENTO_ADIANTAMENTO", "dbeEspecieInvoiceAdiantamento", true, Banco::EspecieCredito,
         "a \"Espécie\" em \"Liquidação Invoices - Adiantamentos\".",
         "A \"Espécie\" informada em \"\"Liquidação Invoices - Adiantamentos\" é inválida, por favor verifique!",
         Tipo::Warning},
    };
    // Each setting is first tested for presence and then for validity, in table order, and the
    // first failure ends the post. A CODIGO_HISTORICO_SALDO of 0 fails ChaveInformada, so the user
    // is told it is mandatory and the focus goes to its edit; a non-zero code that
    // HistoricoCredito rejects gets the second message. A missing value is reported as an error,
    // an invalid one with the type given in its row.
    for (const auto& p : passos) {
        const db::Field& f = Campo(d, p.campo);
        if (!(p.texto ? TextoInformado(f) : ChaveInformada(f))) Recusa(ativa + L(p.falta), Tipo::Error, p.edit);
        if (!p.valido(f.Value())) Recusa(L(p.invalido), p.tipo, p.edit);
    }
}

// Both fields are optional: null skips the test. The cost object is tested together with the
// account and the company, so changing either of those can make an object that passed before be
// refused.
void TF_ParametroExportacao::ValidaEmpenhoObjetoCusto(db::DataSet& d, bool unificado) {
    const double empresa = Campo(d, "CODIGO_EMPRESA").AsFloat();
    const db::Field& empenho = Campo(d, "CODIGO_EMPENHO");
    if (!empenho.IsNull() && !Banco::EmpenhoValido(unificado, empresa, empenho.AsFloat()))
        Recusa(unificado ? L("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                             "É necessário configurá-la no cadastro de Plano de Contas! ")
                         : L("Empenho inválido!\rVerifique se o mesmo está ativo para esta empresa, se é do tipo "
                             "financeiro e se pertence a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais'."),
               Tipo::Error);
    const db::Field& objeto = Campo(d, "CODIGO_OBJETO_CUSTO");
    if (!objeto.IsNull() && !Banco::ObjetoCustoValido(unificado, objeto.AsFloat(), empenho.AsFloat(), empresa))
        Recusa(unificado ? L("Objeto custo inválido!\rVerifique se o mesmo está ativo.")
                         : L("Objeto custo inválido!\rVerifique se o mesmo está habilitado para o empenho e empresa "
                             "informados e se está ativo."),
               Tipo::Error);
}

// Each instruction must be configured for exactly one purpose, and the three letters in its row
// are the configuration demanded, spelled out in its message. For the discount, "N", "A", "A" go
// with type number, field rebate and operation add. A changed letter therefore needs a changed
// message.
void TF_ParametroExportacao::ValidaInstrucoes(db::DataSet& d) {
    const struct {
        const char* campo;
        const char* complemento;
        const char* modificado;
        const char* operacao;
        const char* mensagem;
    } instrucoes[] = {
        {"INSTRUCAO_PRORROGACAO_BL", "D", "D", "U",
         "Instrução de correçao de vencimento inválida!\rVerifique na configuraçao do complemento da mesma, se o tipo "
         "é data, campo = data vencimento e operação = sobrepor."},
        {"INSTRUCAO_VENCIMENTO_ORIGINAL", "D", "O", "U",
         "Instrução de correçao de Vencimento Original inválida!\rVerifique na configuraçao do complemento da mesma, se "
         "o tipo é data, campo = Vencimento Original e operação = sobrepor."},
        {"INSTRUCAO_DESCONTO", "N", "A", "A",
         "Instrução de desconto inválida!\rVerifique na configuraçao do complemento da mesma, se o tipo é número, "
         "campo = abatimento e operação = somar."},
    };
    for (const auto& i : instrucoes) {
        // An instruction left null is accepted; only one that is filled in has to match.
        const db::Field& f = Campo(d, i.campo);
        if (!f.IsNull() && !Banco::InstrucaoValida(f.AsFloat(), i.complemento, i.modificado, i.operacao))
            Recusa(L(i.mensagem), Tipo::Error);
    }
}

// With one cost object in the account's apportionment table the account forces
// it; only a table of two or more refuses an object it does not list.
void TF_ParametroExportacao::ValidaRateioPlanoUnificado(db::DataSet& d) {
    TF_ParametroExportacaoDetalhe& detalhe = *F_ParametroExportacaoDetalhe;
    // Called with the row's account before anything is read from Q_ContaContabil, since the
    // decisions below must rest on this account and not on one examined earlier in the record
    // form.
    detalhe.verifica_conta_contabil(Campo(d, "CODIGO_EMPENHO").AsFloat());
    db::Query& conta = *detalhe.Q_ContaContabil;
    const int objetos = conta.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger();
    // With 0 cost objects the lookup is skipped. With 1 it runs, but the last condition fails and
    // nothing is refused. With 3, an object not found in the apportionment table aborts the post.
    if (objetos >= 1 &&
        !Banco::ObjetoCustoNoRateio(Campo(d, "CODIGO_OBJETO_CUSTO").AsFloat(),
                                    conta.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).AsFloat()) &&
        objetos > 1)
        Recusa(L("Objeto de Custo não permitido para este Empenho! Verificar Tabela de Rateio! "), Tipo::Error);
    // An account without cost centres keeps no cost object, so the field is emptied even when its
    // value passed the checks above.
    if (conta.FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger() == 0)
        Campo(d, "CODIGO_OBJETO_CUSTO").Clear();
}

void TF_ParametroExportacao::ValidaTiposBaixa(db::DataSet& d) {
    // Both settlement types are optional and go through the same lookup; only the filter differs,
    // requiring a receivable type for the first and a payable type for the second.
    const db::Field& recebe = Campo(d, "TIPO_BAIXA_REC_CONTRATO_CAMBIO");
    if (!recebe.IsNull() && !Banco::TipoBaixaValido(recebe.Value(), "RECEBER = 1"))
        Recusa(L("Tipo de Baixa Título Receber Invoce não localizado. Por favor verifique!"), Tipo::Error);
    const db::Field& paga = Campo(d, "TIPO_BAIXA_PAG_CONTRATO_CAMBIO");
    if (!paga.IsNull() && !Banco::TipoBaixaValido(paga.Value(), "PAGAR = 1"))
        Recusa(L("Tipo de Baixa Título Pagar Contrato Câmbio não localizado. Por favor verifique!"), Tipo::Error);
}

// A number that names no account of the company is stored as a null key without
// a message: the record form warned when the edit was left.
void TF_ParametroExportacao::ValidaContasVariacao(db::DataSet& d) {
    // Pairs the account number typed by the user with the field that stores the account's key; the
    // key is recalculated on every save that reaches this step, so it follows the number.
    const struct {
        const char* numero;
        const char* chave;
        const char* mensagem;
    } contas[] = {
        {"CONTA_REC_ACRESCIMO", "CONTA_CONTABIL_REC_ACRESCIMO",
         "Variação Cambial Ativa (Liquidação Invoice) não é do último nível !"},
        {"CONTA_REC_DESCONTO", "CONTA_CONTABIL_REC_DESCONTO",
         "Variação Cambial Passiva (Liquidação Invoice) não é do último nível !"},
        {"CONTA_PAG_ACRESCIMO", "CONTA_CONTABIL_PAG_ACRESCIMO",
         "Variação Cambial Ativa (Liquidação Contrato Câmbio) não é do último nível !"},
        {"CONTA_PAG_DESCONTO", "CONTA_CONTABIL_PAG_DESCONTO",
         "Variação Cambial Passiva (Liquidação Contrato Câmbio) não é do último nível !"},
    };
    for (const auto& c : contas) {
        const db::Field& numero = Campo(d, c.numero);
        db::Field& chave = Campo(d, c.chave);
        // An emptied number must also empty its key, or the row would go on pointing at the
        // account chosen before.
        if (numero.IsNull()) {
            chave.Clear();
            continue;
        }
        // One query serves all four accounts, so it is closed before its parameters change and
        // opened again for the new number. This also covers an earlier save that aborted in the
        // middle of the loop and left it open.
        Q_ValidaConta->Close();
        Q_ValidaConta->ParamByName(QStringLiteral("numero_conta")).SetAsFloat(numero.AsFloat());
        Q_ValidaConta->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(Campo(d, "CODIGO_EMPRESA").AsFloat());
        Q_ValidaConta->Open();
        // An account that has accounts below it is a grouping level, and only accounts of the last
        // level are accepted. The test comes before the key is stored, so a refused account never
        // reaches the key field.
        if (Q_ValidaConta->FieldByName(QStringLiteral("POSSUI_FILHOS")).AsFloat() > 0) Recusa(L(c.mensagem), Tipo::Error);
        chave.SetValue(Q_ValidaConta->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
    }
    Q_ValidaConta->Close();
}

void TF_ParametroExportacao::ValidaAceiteWeb(db::DataSet& d) {
    // The two URLs and the auto text are demanded only when the web acceptance process is on. They
    // are tested one at a time, so a user with all three missing sees one message per attempt to
    // save.
    if (Campo(d, "UTILIZA_PROCESSO_WEB_PROFORMA").AsFloat() != 1) return;
    if (!TextoInformado(Campo(d, "URL_CRIPTOGRAFIA_PROFORMA")))
        Recusa(L("Atenção! É obrigatório informar a URL Criptografia do Processo Aceite WEB. Por favor verifique."),
               Tipo::Warning, "edtURLCriptograficaProforma", true);
    if (!TextoInformado(Campo(d, "URL_PROCESSO_WEB_PROFORMA")))
        Recusa(L("Atenção! É obrigatório informar a URL Aplicação WEB do Processo Aceite WEB. Por favor verifique."),
               Tipo::Warning, "edtURLAplicacaoWEBProforma", true);
    if (!ChaveInformada(Campo(d, "ID_AUTO_TEXTO_PROC_WEB_PROFOR")))
        Recusa(L("Atenção! É obrigatório informar o Auto Texto do Processo Aceite WEB. Por favor verifique."),
               Tipo::Warning, "edtAutoTextoProcessoWEBProforma", true);
}

void TF_ParametroExportacao::ValidaIntegracaoOSGT(db::DataSet& d) {
    const int integra = Campo(d, "UTILIZA_INTEGRACAO_OSGT").AsInteger();
    // The stored value and the check box are both consulted. With 0 and the box clear, the four
    // dependent fields are emptied. With 0 and the box checked, they are kept and nothing is
    // demanded. With 1, the API and the partner resource become mandatory, whatever the box shows.
    if (integra != 1 && !F_ParametroExportacaoDetalhe->cxUtilizaIntegracaoOSGT->Checked()) {
        for (const char* c : {"INTEGRACAO_API_OSGT", "ID_INTEGRACAO_RECURSO_PARCEIRO", "NOME_RECURSO", "DESC_API"})
            Campo(d, c).Clear();
        return;
    }
    if (integra != 1) return;
    const struct {
        const char* campo;
        const char* edit;
        const char* mensagem;
    } exigidos[] = {
        {"INTEGRACAO_API_OSGT", "edtCodigoAPI", "Atenção! É obrigatório informar a API para integração. Por favor verifique."},
        {"ID_INTEGRACAO_RECURSO_PARCEIRO", "edtCodigoParceiros",
         "Atenção! É obrigatório informar o recurso de parceiros. Por favor verifique."},
    };
    for (const auto& e : exigidos) {
        if (!Campo(d, e.campo).IsNull()) continue;
        // The edit is emptied before the message, so that no leftover text stands in a box whose
        // field holds no value.
        if (auto* edit = dynamic_cast<ui::DBEdit*>(F_ParametroExportacaoDetalhe->Controle(L(e.edit))))
            edit->setText(QString());
        Recusa(L(e.mensagem), Tipo::Warning, e.edit, true);
    }
}

// A history of blanks counts as none and is cleared.
void TF_ParametroExportacao::ValidaHistoricosLiberacao(db::DataSet& d) {
    // Pairs each bank history code with the field holding its description; the two always change
    // together, either both cleared or the description taken from the code.
    const struct {
        const char* campo;
        const char* descricao;
        const char* mensagem;
    } historicos[] = {
        {"HISTORICO_LIBERACAO_PRONTO", "HISTORICO_DESC",
         "Código Histórico Bancário do Contrato Pronto Não Cadastrado. Por favor verifique!"},
        {"HISTORICO_LIBERACAO_ACC", "HISTORICO_ACC_DESC",
         "Código Histórico Bancário do Contrato ACC Não Cadastrado. Por favor verifique!"},
        {"HISTORICO_LIBERACAO_ACE", "HISTORICO_ACE_DESC",
         "Código Histórico Bancário do Contrato ACE Não Cadastrado. Por favor verifique!"},
    };
    for (const auto& h : historicos) {
        db::Field& historico = Campo(d, h.campo);
        db::Field& descricao = Campo(d, h.descricao);
        if (historico.AsString().trimmed().isEmpty()) {
            historico.Clear();
            descricao.Clear();
            continue;
        }
        // The description is looked up on every save, even when the code has not changed, so a
        // text altered in the register reaches this row the next time it is saved. A null result
        // means the code is not registered and refuses the post.
        const db::Value texto = Banco::DescricaoHistoricoBancario(historico.Value());
        if (texto.IsNull()) Recusa(L(h.mensagem), Tipo::Error);
        descricao.SetValue(texto);
    }
}

}  // namespace U_ParametroExportacao
