// Saving the client row: its checks before post, the interim save the form and
// its lists share, the initial credit request, the save and exit buttons, the
// update errors and the close question and checks. Everything is written into
// the transaction the master record keeps open.
#include <QDate>
#include <memory>

#include "entities/U_CEP.h"
#include "entities/U_Entidade2_Cliente.h"
#include "entities/U_Entidade2_Cliente_ListasComerciais.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "entities/U_Entidade2_Papel.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace U_Entidade2_Cliente {

namespace {

using U_Entidade2_Detalhe::F_Entidade2_Detalhe;

// The entity as the last interim save took it.
U_Entidade2_Detalhe::TEntidade Entidade2;

const char* SQL_CNPJ_MATRIZ = "SELECT /*PRG#4370*/ TARVO_mat.cnpj(:cnpj) \"valido\" FROM DUAL";

// The postal-code service's answer for a code: through the master record's look-up
// form, or, when the client form was opened without one, through a look-up form
// made for this call.
int ConsultaCEP(const QString& cep) {
    if (U_CEP::F_CEP) return U_CEP::F_CEP->Consulta(cep);
    const std::unique_ptr<U_CEP::TF_CEP> proprio = std::make_unique<U_CEP::TF_CEP>();
    return proprio->Consulta(cep);
}

const char* SQL_CIDADE_CEP = R"(SELECT /*PRG#4358*/ C.DESCRICAO
  FROM TARVO_FIN.CIDADE C, TARVO_FIN.CEP CEP
 WHERE C.CODIGO = CEP.CODIGO_CIDADE
   AND CEP.CEP = :CEP)";
const char* SQL_CEP = "SELECT /*PRG#4358*/ * FROM TARVO_FIN.CEP WHERE CEP = :CEP";
const char* SQL_ID_CIDADE_CEP = R"(SELECT /*PRG#4358*/ CIDADE.ID_CIDADE
  FROM TARVO_FIN.CIDADE CIDADE, TARVO_FIN.CEP CEP
 WHERE CEP.CODIGO_CIDADE = CIDADE.ID_CIDADE
   AND CEP.CEP = :CEP)";

const char* SQL_TIPO_CLIENTE =
    "SELECT /*PRG#4358*/ SEQUENCIAL_TIPO_CLIENTE FROM TARVO_FIN.TIPO_CLIENTE WHERE CODIGO_TIPO_CLIENTE = :CODIGO";
const char* SQL_SITUACAO =
    "SELECT /*PRG#4358*/ SEQUENCIAL_SITUACAO_CLIENTE FROM TARVO_FIN.SITUACAO_CLIENTE WHERE CODIGO_SITUACAO = :CODIGO";
const char* SQL_TIPO_CADASTRO_USUARIO = R"(SELECT /*PRG#4358*/ T.CODIGO
  FROM TARVO_FIN.TIPO_CADASTRO_USUARIO U, TARVO_FIN.TIPO_CADASTRO T
 WHERE U.ID_TIPO_CADASTRO = T.ID_TIPO_CADASTRO
   AND T.CODIGO = :CODIGO
   AND U.USUARIO = :USUARIO)";
const char* SQL_SETOR_ENTREGA =
    "SELECT /*PRG#4358*/ ID_SETOR_ENTREGA FROM TARVO_VEN.SETOR_ENTREGA WHERE CODIGO_SETOR_ENTREGA = :CODIGO";
// A null ATIVO comes back as 0, so a delivery window whose flag was not filled in is refused as
// inactive in VerificaEntregaEConta, just like one marked 0.
const char* SQL_JANELA_ENTREGA = R"(SELECT /*PRG#4358*/ ID_JANELA_ENTREGA, NVL(ATIVO, 0) ATIVO, DESCRICAO
  FROM TARVO_VEN.JANELA_ENTREGA
 WHERE ID_JANELA_ENTREGA = :ID)";
const char* SQL_CONTA_CONTABIL = R"(SELECT /*PRG#4358*/ CODIGO_CONTA_CONTABIL, ATIVA,
       TARVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) FILHOS
  FROM TARVO_FIS.CONTA_CONTABIL
 WHERE CONTA = :CONTA)";
const char* SQL_TABELA_PRECO = R"(SELECT /*PRG#4358*/ SEQUENCIAL_TABELA_PRECO
  FROM TARVO_VEN.TABELA_PRECO
 WHERE NUMERO_TABELA = :NUMERO_TABELA
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA)";
// Each side null taken as 0; a null parameter matches any value.
const char* SQL_VALIDA_TIPO_ATENDIMENTO = R"(SELECT /*PRG#4358*/ 1
  FROM TARVO_VEN.TIPO_ATENDIMENTO_ITEM I
 WHERE I.ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO
   AND (:ID_CLIENTE_METRAGEM IS NULL OR NVL(I.ID_CLIENTE_METRAGEM, 0) = NVL(:ID_CLIENTE_METRAGEM, 0))
   AND (:ID_CLIENTE_FUNCIONARIOS IS NULL OR NVL(I.ID_CLIENTE_FUNCIONARIOS, 0) = NVL(:ID_CLIENTE_FUNCIONARIOS, 0))
   AND (:ID_CLIENTE_NIVEIS IS NULL OR NVL(I.ID_CLIENTE_NIVEIS, 0) = NVL(:ID_CLIENTE_NIVEIS, 0))
   AND I.BANDEJADO = :BANDEJADO)";
const char* SQL_IGNORAR_SEFAZ = R"(UPDATE /*PRG#4358*/ TARVO_VEN.ENTIDADE
   SET IGNORAR_CONSULTA_SEFAZ = :IGNORAR_CONSULTA_SEFAZ
 WHERE ID_ENTIDADE = :ID_ENTIDADE)";

// The key comes from the sequence and the date and user from the database session, so the caller
// binds just the client code and the requested amount. Two executions add two requests; nothing
// here looks for an earlier one.
const char* SQL_INSERE_LIMITE = R"(INSERT /*PRG#4358*/ INTO TARVO_FIN.LIMITE_SOLICITACAO
  (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO, VALOR_SOLICITADO, SITUACAO, MOTIVO, ORIGEM)
VALUES
  (TARVO_FIN.SQ_LIMITE_SOLICITACAO.NEXTVAL, :CODIGO_CLIENTE, SYSDATE, USER, :VALOR_SOLICITADO, 'P',
   'LIMITE DE CRÉDITO INICIAL', 'EN'))";

const char* SQL_TIPO_CADASTRO_EXIGE = R"(SELECT /*PRG#4358*/ PROPRIETARIO, AGENTE_VENDA
  FROM TARVO_FIN.TIPO_CADASTRO
 WHERE ID_TIPO_CADASTRO = :ID_TIPO_CADASTRO)";
// Rows whose ID_CLIENTE_PROPRIETARIO is null or 0 are left out of the count, so an owner line
// added but not filled in does not satisfy the check on closing. SQL_REPRESENTANTE counts sales
// agents by the same rule.
const char* SQL_PROPRIETARIO = R"(SELECT /*PRG#4358*/ COUNT(*)
  FROM TARVO_FIN.CLIENTE_PROPRIETARIO
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND NVL(ID_CLIENTE_PROPRIETARIO, 0) <> 0)";
const char* SQL_REPRESENTANTE = R"(SELECT /*PRG#4358*/ COUNT(*)
  FROM TARVO_FIN.CLIENTE_REPRESENTANTE
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND NVL(ID_CLIENTE_REPRESENTANTE, 0) <> 0)";

using Parametros = std::initializer_list<std::pair<const char*, db::Value>>;

// Returns the query already open, owned by the caller, whose columns can be read as long as the
// pointer lives. The parameter list is an initializer_list, whose values last just for the calling
// expression, so it must be consumed here and not kept for a later reopening.
std::unique_ptr<db::Query> Abre(const char* sql, Parametros parametros) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    for (const auto& [nome, valor] : parametros) q->ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q->Open();
    return q;
}

// For statements that return no rows. There is no commit here: the change stays in the session's
// current transaction and follows whatever is decided for it later.
void Executa(const char* sql, Parametros parametros) {
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(sql));
    for (const auto& [nome, valor] : parametros) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.ExecSQL();
}

// The first column of the first row, Null when there is none.
db::Value Primeiro(const char* sql, Parametros parametros) {
    auto q = Abre(sql, parametros);
    // A row whose first column is null gives the same answer as no row at all. Callers that treat
    // Null as "not found" therefore cover both cases, and a query used here should select a column
    // that is filled in.
    return q->IsEmpty() ? db::Value() : q->Fields(0).Value();
}

// Set and not 0 (a code typed or chosen).
bool Informado(const db::Field& f) { return !f.IsNull() && f.AsFloat() != 0; }

void Aviso(const QString& texto, ui::MsgDlgType tipo = ui::MsgDlgType::Warning) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
}

// Shows the refusal and ends the post silently.
[[noreturn]] void Recusa(const QString& texto, ui::MsgDlgType tipo = ui::MsgDlgType::Warning) {
    Aviso(texto, tipo);
    SilentAbort();
}

QString Configuracao(const char* coluna) { return U_TARVO::LeConfiguracao(QString::fromLatin1(coluna)).AsString(); }

// The constraints of the client row whose violations have their own message, and
// the tab that holds the field.
struct TRestricao {
    const char* nome;
    const char* mensagem;
    const char* aba;
    const char* foco;
};
// The names carry the owner because they are searched for as plain text inside the database's
// error message. A null last member means that the tab is brought forward and no control receives
// the focus.
const TRestricao kRestricoes[] = {
    {"TARVO_FIN.FIN0010_0051", "A situação do cliente não pode ser nula.", "tsDadosPessoais", "DBESITUACAO"},
    {"TARVO_FIN.FIN0010_0060", "O tipo de troca não pode estar indefinido.", "tsPreferencias", nullptr},
    {"TARVO_FIN.FIN0010_0057", "A espécie de pagamento não pode estar indefinida.", "tsPreferencias", nullptr},
};

}  // namespace

// The checks hang on the data set's own event and not on the save button, so a post started by the
// close question or by one of the lists goes through them too. The handlers capture this form,
// which must outlive their use.
void TF_Entidade2_Cliente::LigaGravacao() {
    qryCliente->BeforePost = [this](db::DataSet& d) { qryClienteBeforePost(d); };
    qryCliente->OnUpdateError = [this](db::DataSet&, const std::exception& e, db::UpdateKind, db::UpdateAction& a) {
        qryClienteUpdateError(e, a);
    };
    OnCloseQuery = [this](QObject*, bool& pode) { FormCloseQuery(pode); };
}

// Finds the control through its binding, not its name: the first component tied to dsCliente and
// to this field, ignoring case. The result is nullptr when no component matches or when the
// matching one is not a control, so callers test it before use.
ui::Control* TF_Entidade2_Cliente::ControleDoCampo(const QString& campo) const {
    for (ui::Component* c : Components()) {
        auto* d = dynamic_cast<ui::DataAware*>(c);
        if (d && d->DataSource() == &dsCliente && d->DataField().compare(campo, Qt::CaseInsensitive) == 0)
            return dynamic_cast<ui::Control*>(c);
    }
    return nullptr;
}

// The page is changed before the focus is tried, because a control on a page that is not showing
// cannot take it. An unknown tab or control name is passed over silently: this is a help to the
// user, and the refusal itself is made by the caller.
void TF_Entidade2_Cliente::MostraAba(const char* aba, const char* controle) {
    if (auto* t = dynamic_cast<ui::TabSheet*>(FindComponent(QString::fromLatin1(aba)))) PageControl1->SetActivePage(t);
    if (!controle) return;
    auto* c = dynamic_cast<ui::Control*>(FindComponent(QString::fromLatin1(controle)));
    if (c && c->CanFocus()) c->SetFocus();
}

// Works by field name where MostraAba works by component name, and does not change the page. If
// the field is on another tab, call MostraAba first, as B_GravaClick does for the billing postal
// code.
void TF_Entidade2_Cliente::FocaCampo(const char* campo) {
    ui::Control* c = ControleDoCampo(QString::fromLatin1(campo));
    if (c && c->CanFocus()) c->SetFocus();
}

// --- checks before post --------------------------------------------------

void TF_Entidade2_Cliente::qryClienteBeforePost(db::DataSet&) {
    // Each check may end the post through SilentAbort, and the ones that pass also fill in derived
    // keys of the row. GravaIgnorarConsultaSefaz stays last because it updates the entity's table
    // directly: placed earlier, it would already have written when a later check refused the
    // client.
    VerificaRegiaoETipo();
    VerificaSituacaoECidades();
    VerificaTipoCadastro();
    VerificaEntregaEConta();
    VerificaComercial();
    VerificaDiasFixos();
    GravaIgnorarConsultaSefaz();
}

void TF_Entidade2_Cliente::VerificaRegiaoETipo() {
    if (Configuracao("Calculo_Faturamento") == QLatin1String("METODO_C")) {
        const QString regiao = Campo("SEQUENCIAL_REGIAO_VENDA").AsString().trimmed();
        if (regiao.isEmpty() || regiao == QLatin1String("0")) Recusa(QStringLiteral("É necessário incluir a região de venda"));
    }
    // The typed code is translated to the key the row stores. A code that is not found leaves the
    // former SEQUENCIAL_TIPO_CLIENTE in place, without a message; the situation, further on,
    // becomes 0 in the same case.
    if (Informado(Campo("CODIGO_TIPO_CLIENTE"))) {
        const db::Value tipo = Primeiro(SQL_TIPO_CLIENTE, {{"CODIGO", Campo("CODIGO_TIPO_CLIENTE").Value()}});
        if (!tipo.IsNull()) Campo("SEQUENCIAL_TIPO_CLIENTE").SetValue(tipo);
    }
    db::Field& quebra = Campo("TOTAL_ITENS_QUEBRA");
    const int quebraItens = Campo("QUEBRA_NOTA_ITENS").AsInteger();
    const db::Value limite = U_TARVO::LeConfiguracao(QStringLiteral("Total_Itens_Nota"));
    // With the split on and a configured limit of 20, a total of 25 is reported, set to 0 and the
    // post is stopped, so the user sees the zero and can type again; exactly 20 passes. With the
    // split off, a leftover total is set to 0 and the post goes on.
    if (quebraItens == 1 && quebra.AsFloat() > limite.AsFloat()) {
        Aviso(QStringLiteral("O total de itens para quebra da Nota Fiscal não pode ultrapassar ") + limite.AsString() +
              QLatin1Char('!'));
        quebra.SetAsInteger(0);
        SilentAbort();
    }
    if (quebraItens == 0 && quebra.AsFloat() > 0) quebra.SetAsInteger(0);
}

void TF_Entidade2_Cliente::VerificaSituacaoECidades() {
    if (Campo("CODIGO_SITUACAO").IsNull())
        Recusa(QStringLiteral("Atenção! Informe o campo Situação na aba Dados Pessoais."), ui::MsgDlgType::Error);
    const db::Value situacao = Primeiro(SQL_SITUACAO, {{"CODIGO", Campo("CODIGO_SITUACAO").Value()}});
    Campo("SEQUENCIAL_SITUACAO_CLIENTE").SetValue(situacao.IsNull() ? db::Value(0) : situacao);
    // The client's own address and the billing address are resolved by the same query. The city is
    // worked out again at each post, replacing what the row had, and becomes 0 when the postal
    // code leads to no city.
    for (const auto& [cep, cidade] : {std::pair{"CEP", "CODIGO_CIDADE"}, std::pair{"CEP_COBRANCA", "CODIGO_CIDADE_COBRANCA"}}) {
        const db::Value id = Primeiro(SQL_ID_CIDADE_CEP, {{"CEP", Campo(cep).Value()}});
        Campo(cidade).SetValue(id.IsNull() ? db::Value(0) : id);
    }
}

// A registration type the user does not hold is not taken: the row keeps its
// former type.
void TF_Entidade2_Cliente::VerificaTipoCadastro() {
    const QString codigo = Campo("CODIGO_TIPO_CADASTRO").AsString();
    db::Field& id = Campo("ID_TIPO_CADASTRO");
    if (codigo.trimmed().isEmpty()) {
        id.Clear();
    } else {
        const db::Value achado = U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIN.TIPO_CADASTRO"),
                                                     QStringLiteral("ID_TIPO_CADASTRO"), QStringLiteral("Codigo"), codigo);
        if (achado.IsNull()) {
            ui::ShowMessage(QStringLiteral("Tipo Cadastro não encontrado!"));
            FocaCampo("CODIGO_TIPO_CADASTRO");
            SilentAbort();
        }
        // The permission is asked for only when the type really changes. If the row holds ID 5 and
        // the typed code leads to ID 7, the user must hold that code: if so ID 7 is stored, if not
        // the message appears, ID 5 stays and the post continues. An unchanged type passes even
        // for a user who does not hold it.
        if (id.IsNull() || achado.AsFloat() != id.AsFloat()) {
            const db::Value possui = Primeiro(SQL_TIPO_CADASTRO_USUARIO,
                                              {{"CODIGO", codigo}, {"USUARIO", U_TARVO::UsuarioAtual()}});
            if (possui.AsString() != codigo)
                ui::ShowMessage(QStringLiteral("Você não possui Permissão para Alterar o Tipo Cadastro!"));
            else
                id.SetValue(achado);
        }
    }
    // Comes after the type is settled, so it judges the ID that will be stored and not the typed
    // code. A new client whose type was denied just above still has a null ID and is refused here
    // when credit limit approval is on.
    if (U_TARVO::LeConfiguracao(QStringLiteral("APROVACAO_LIMITE_CREDITO")).AsInteger() == 1 && id.IsNull())
        Recusa(QStringLiteral("Preencher o campo Tipo Cadastro !"));
}

void TF_Entidade2_Cliente::VerificaEntregaEConta() {
    if (Informado(Campo("CODIGO_SETOR_ENTREGA"))) {
        const db::Value setor = Primeiro(SQL_SETOR_ENTREGA, {{"CODIGO", Campo("CODIGO_SETOR_ENTREGA").Value()}});
        if (!setor.IsNull()) Campo("ID_SETOR_ENTREGA").SetValue(setor);
    }
    if (Informado(Campo("ID_JANELA_ENTREGA"))) {
        auto j = Abre(SQL_JANELA_ENTREGA, {{"ID", Campo("ID_JANELA_ENTREGA").Value()}});
        if (j->IsEmpty()) Recusa(QStringLiteral("Atenção! A Janela de Entrega informada não existe no cadastro."));
        if (j->FieldByName(QStringLiteral("ATIVO")).AsInteger() == 0)
            Recusa(QStringLiteral("Atenção! A Janela de Entrega ") + j->FieldByName(QStringLiteral("ID_JANELA_ENTREGA")).AsString() +
                   QStringLiteral(" - ") + j->FieldByName(QStringLiteral("DESCRICAO")).AsString() +
                   QStringLiteral(" não está ativa."));
    }
    // CODIGO_CONTA_CONTABIL is derived from the typed CONTA and must follow it, so an empty
    // account clears the key. An account is taken only if it exists, is active and has no accounts
    // below it; the key is written after those three tests, so a refusal leaves the former one in
    // the row.
    db::Field& codigoConta = Campo("CODIGO_CONTA_CONTABIL");
    if (Campo("CONTA").IsNull()) {
        codigoConta.Clear();
    } else {
        auto c = Abre(SQL_CONTA_CONTABIL, {{"CONTA", Campo("CONTA").Value()}});
        if (c->IsEmpty()) {
            Aviso(QStringLiteral("Conta Contábil não cadastrada!"), ui::MsgDlgType::Error);
            FocaCampo("CONTA");
            SilentAbort();
        }
        if (c->FieldByName(QStringLiteral("ATIVA")).AsInteger() == 0) {
            Aviso(QStringLiteral("Conta Contábil informada está desativada!"), ui::MsgDlgType::Error);
            FocaCampo("CONTA");
            SilentAbort();
        }
        if (c->FieldByName(QStringLiteral("FILHOS")).AsFloat() > 0)
            Recusa(QStringLiteral("A conta contábil não é do último nível !"), ui::MsgDlgType::Error);
        codigoConta.SetValue(c->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
    }
    // A price table is found by its number together with the current company, so the same number
    // can lead to another key under another company. When there is no match the key is set to
    // null, unlike the delivery sector above, which keeps its former value.
    Campo("SEQUENCIAL_TABELA_PRECO")
        .SetValue(Primeiro(SQL_TABELA_PRECO, {{"NUMERO_TABELA", Campo("NUMERO_TABELA").Value()},
                                              {"CODIGO_EMPRESA", U_TARVO::EmpresaAtual()}}));
}

void TF_Entidade2_Cliente::VerificaComercial() {
    // The question arises when an existing client goes from "1" to "0" in this field; a new
    // client, or a change from "0" to "1", skips it.
    db::Field& pdv = Campo("EXPORTAR_MODULO_PDV");
    if (qryCliente->State() == db::DataSetState::Edit && pdv.OldValue().AsString() == QLatin1String("1") &&
        pdv.AsString() == QLatin1String("0")) {
        // permiteDesabilitarECF reads the mark as it was before the change.
        const db::Value agora = pdv.Value();
        pdv.SetValue(pdv.OldValue());
        const bool permite = permiteDesabilitarECF();
        // The user's value goes back before the answer is tested, so that both outcomes leave the
        // row as typed: an accepted change is posted, and a refused one is still on screen to be
        // corrected.
        pdv.SetValue(agora);
        if (!permite) SilentAbort();
    }
    if (Q_ParametrosVenda->Active() &&
        Q_ParametrosVenda->FieldByName(QStringLiteral("OBRIG_INF_ADIC_PRE_CADASTRO")).AsInteger() == 1) {
        // A null staff, level or floor-area value places no condition, while 0 also matches an
        // item that has the column empty. The service type and BANDEJADO have no such exemption:
        // in SQL a comparison with null is not true, so leaving either one empty finds no item and
        // the client is refused.
        auto v = Abre(SQL_VALIDA_TIPO_ATENDIMENTO, {{"ID_TIPO_ATENDIMENTO", Campo("ID_TIPO_ATENDIMENTO").Value()},
                                                    {"ID_CLIENTE_FUNCIONARIOS", Campo("ID_CLIENTE_FUNCIONARIOS").Value()},
                                                    {"ID_CLIENTE_NIVEIS", Campo("ID_CLIENTE_NIVEIS").Value()},
                                                    {"ID_CLIENTE_METRAGEM", Campo("ID_CLIENTE_METRAGEM").Value()},
                                                    {"BANDEJADO", Campo("BANDEJADO").Value()}});
        if (v->IsEmpty())
            Recusa(QStringLiteral("Dados da Aba \"Informações Comerciais\" não Conferem!\r\n"
                                  "Verifique o Cadastro de Tipo de Atendimento."));
        if (Campo("ID_CANAL_VENDAS").AsFloat() == 0)
            Recusa(QStringLiteral("Canal de Vendas não localizado para o Tipo de Cliente e Tipo de Atendimento, "
                                  "Verifique o Cadastro Tipo Cliente!"));
    }
    if (Campo("COBRAR_FRETE_VENDA").AsInteger() == 1) {
        const db::Field& modalidade = Campo("CODIGO_MODALIDADE_FRETE");
        // 0 is a valid modality here, so an empty field has to be tested by itself and not through
        // its numeric value. For example, 0 and 3 pass, while 1 and an empty field are refused.
        if (modalidade.IsNull() || (modalidade.AsFloat() != 0 && modalidade.AsFloat() != 3))
            Recusa(QStringLiteral("Atenção! Só é permitido cobrar frete para as modalidades 0 e 3."));
    }
    if (Q_ParametrosVenda->Active() &&
        Q_ParametrosVenda->FieldByName(QStringLiteral("OBRIGA_INF_HORARIO_RECEBIMENTO")).AsInteger() == 1 &&
        Campo("HORARIO_RECEBIMENTO").AsString().trimmed().isEmpty()) {
        Aviso(QStringLiteral("Atenção! Informe o campo Horário Recebimento na aba Preferências."), ui::MsgDlgType::Error);
        MostraAba("tsPreferencias", "cxDBCB_HorarioRecebimento");
        SilentAbort();
    }
    if (Campo("ENVIAR_ARQUIVO_EXPEDICAO_EMAIL").AsInteger() == 1 && Campo("ID_LAYOUT_ARQUIVO_EXP_REC").AsFloat() == 0)
        Recusa(QStringLiteral("Quando marcar o campo \"Enviar Arquivo da Expedição por e-mail no Faturamento\" é "
                              "necessário informar o Layout! Por favor, verifique os campos na aba Preferências!"),
               ui::MsgDlgType::Information);
}

void TF_Entidade2_Cliente::VerificaDiasFixos() {
    db::Field& dias = Campo("DIAS_VENCIMENTO_PERMITIDOS");
    db::Field& tipo = Campo("TIPO_DIAS_PERMITIDOS");
    db::Field& semana = Campo("DIAS_SEMANA_PERMITIDOS");
    // Leaves just the list that matches the chosen kind of fixed day. With "M" the days of the
    // month are required and the weekdays cleared; with another value, an empty one included, the
    // weekdays are required and the month days cleared. With fixed days off, all three fields are
    // cleared.
    if (Campo("UTILIZA_DIAS_FIXOS_VENCIMENTO").AsInteger() != 1) {
        dias.Clear();
        tipo.Clear();
        semana.Clear();
    } else if (tipo.AsString() != QLatin1String("M")) {
        if (semana.AsString().trimmed().isEmpty())
            Recusa(QStringLiteral("É Necessário informar os dias da semana para o vencimento!"), ui::MsgDlgType::Information);
        dias.Clear();
    } else {
        if (dias.AsString().trimmed().isEmpty())
            Recusa(QStringLiteral("É Necessário informar os dias de vencimento!"), ui::MsgDlgType::Information);
        semana.Clear();
    }
}

// The flag is shown here but belongs to the entity: an existing client's change
// goes to the entity at once, unless the master record is editing the entity.
void TF_Entidade2_Cliente::GravaIgnorarConsultaSefaz() {
    // A client being inserted stops here. For an existing one the flag is sent to the entity only
    // if it differs from the value the row was read with. While the master record has the entity
    // in edit or insert, its own row is left to carry the value, as a direct update would change
    // the same record behind it.
    if (qryCliente->State() != db::DataSetState::Edit) return;
    const db::Field& ignorar = Campo("IGNORAR_CONSULTA_SEFAZ");
    if (ignorar.Value() == ignorar.OldValue()) return;
    const db::DataSetState mestre = Entidade().State();
    if (mestre == db::DataSetState::Edit || mestre == db::DataSetState::Insert) return;
    Executa(SQL_IGNORAR_SEFAZ, {{"IGNORAR_CONSULTA_SEFAZ", ignorar.Value()}, {"ID_ENTIDADE", Campo("ID_ENTIDADE").Value()}});
}

void TF_Entidade2_Cliente::qryClienteUpdateError(const std::exception& e, db::UpdateAction& action) {
    const QString mensagem = QString::fromUtf8(e.what());
    // Set before the message is examined, so that both the known constraints and the general error
    // end the update in the same way. The first constraint name found in the text decides the
    // message and the tab.
    action = db::UpdateAction::Abort;
    for (const TRestricao& r : kRestricoes) {
        if (!mensagem.contains(QString::fromLatin1(r.nome))) continue;
        ui::MessageBoxFlags(QString::fromUtf8(r.mensagem), QStringLiteral("Mensagem"), ui::MB_ICONWARNING);
        MostraAba(r.aba, r.foco);
        return;
    }
    Aviso(QStringLiteral("Erro durante a gravação dos dados.\r") + mensagem, ui::MsgDlgType::Error);
}

// --- saving ----------------------------------------------------------------

bool TF_Entidade2_Cliente::ValidaCNPJMatriz() {
    // Applies to legal persons ("J") with a head-office number typed; others pass without a query.
    // The database function refuses by answering "N", and the all-nines number is turned down
    // whatever it answers.
    const QString matriz = Campo("CGC_MATRIZ").AsString();
    if (Campo("TIPO_PESSOA").AsString() != QLatin1String("J") || matriz.isEmpty()) return true;
    if (Primeiro(SQL_CNPJ_MATRIZ, {{"cnpj", matriz}}).AsString() != QLatin1String("N") &&
        matriz != QLatin1String("99.999.999/9999-99"))
        return true;
    Aviso(QStringLiteral("CNPJ Matriz inválido! "), ui::MsgDlgType::Information);
    return false;
}

// If applying fails, the row is put back in edit before the error goes on, so the typed data can
// be corrected and FormCloseQuery still sees something to save. Clearing the pending updates is
// left to the caller, after success.
void TF_Entidade2_Cliente::AplicaCliente() {
    try {
        qryCliente->ApplyUpdates();
    } catch (...) {
        if (!ClienteEmEdicao()) qryCliente->Edit();
        throw;
    }
}

// Takes the shared data from the entity, applies the client row and makes sure the entity has the
// client role, then lets RegraCEP decide the result. An error in applying leaves as an exception,
// whereas false means the postal code was refused. By then the row has already been applied in the
// open transaction, so false keeps the form open but does not undo the write.
bool TF_Entidade2_Cliente::GravaCliente() {
    db::Query& e = Entidade();
    inserindoNovo = false;
    if (qryCliente->State() == db::DataSetState::Insert) {
        Campo("CODIGO_CLIENTE").SetValue(e.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value());
        // Remembered now because the row is no longer in insert after ApplyUpdates, and the
        // tax-registry consultation further down is meant for new clients alone.
        inserindoNovo = true;
    }
    F_Entidade2_Detalhe->PegaDadosEntidade(Entidade2);
    if (!ClienteEmEdicao()) qryCliente->Edit();
    // The entity is the source of these fields: each save overwrites the client's copy, whatever
    // it held. The names differ in places, for example NOME goes to RAZAO_SOCIAL and RG_INSCRICAO
    // to INSCRICAO_ESTADUAL, so a field added here needs both names.
    const struct {
        const char *cliente, *entidade;
    } copias[] = {{"ID_ENTIDADE", "ID_ENTIDADE"}, {"TIPO_PESSOA", "TIPO_ENTIDADE"}, {"UF", "UF"},
                  {"CEP", "CEP"},                 {"CIDADE", "CIDADE"},             {"FONE", "FONE"},
                  {"INSCRICAO_ESTADUAL", "RG_INSCRICAO"}, {"NOME_FANTAZIA", "FANTASIA"}, {"RAZAO_SOCIAL", "NOME"},
                  {"ENDERECO", "ENDERECO"},       {"NUMERO", "NUMERO"}};
    for (const auto& c : copias)
        Campo(c.cliente).SetValue(e.FieldByName(QString::fromLatin1(c.entidade)).Value());
    try {
        qryCliente->ApplyUpdates();
        U_Entidade2_Papel::TRelacionamentoPapel(QStringLiteral("/*PRG#4358*/"))
            .Garante(Campo("ID_ENTIDADE").AsInteger(), U_Entidade2_Papel::IdTipoPapel(U_Entidade2_Detalhe::TPapel::Cliente));
    } catch (...) {
        // A failure in the client row or in the role ends here alike. CommitUpdates below is
        // reached only when both succeeded, so the pending changes are not confirmed for a client
        // left without its role.
        if (!ClienteEmEdicao()) qryCliente->Edit();
        throw;
    }
    qryCliente->CommitUpdates();
    if (inserindoNovo && Entidade2.TipoPessoa == QLatin1String("J") &&
        U_TARVO::ConsultaSefazHabilitada(QStringLiteral("ENTIDADE"), Campo("ID_ENTIDADE").AsFloat(), 0))
        // The consultation runs with the current company's settings; the
        // occurrence it records belongs to the client.
        F_Entidade2_Detalhe->ConsultarDadosSefaz(Entidade2.CGC, Entidade2.UF, U_TARVO::EmpresaAtual().AsFloat(),
                                                 CodigoCliente(), U_Entidade2_Detalhe::TTipoConsulta::Consulta);
    return RegraCEP();
}

// The billing postal code decides the result of the save: without the postal-code
// service it must be registered (a foreign entity passes), with it the service
// must know it (a foreign client passes).
bool TF_Entidade2_Cliente::RegraCEP() {
    const QString cep = Campo("CEP_COBRANCA").AsString();
    if (U_TARVO::LeConfiguracao(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).AsInteger() == 1) {
        // The service answers 0 when it knows the code; another result counts as not found. It is
        // consulted before the kind of person is looked at, so a foreign client also causes the
        // call, though the answer does not hold it back.
        if (ConsultaCEP(cep) != 0 && Campo("TIPO_PESSOA").AsString() != QLatin1String("E")) {
            Aviso(QStringLiteral("CEP não encontrado!"), ui::MsgDlgType::Error);
            return false;
        }
        return true;
    }
    // Foreign is read here from the third option of the master form's legal-form group, not from
    // the client's TIPO_PESSOA. The detail form must therefore exist whenever a client is saved.
    const bool exterior = F_Entidade2_Detalhe->dbrgFormaJuridica->ItemIndex() == 2;
    if (!exterior && Primeiro(SQL_CIDADE_CEP, {{"CEP", cep}}).IsNull()) {
        Aviso(QStringLiteral("CEP não encontrado!"));
        return false;
    }
    AplicaCliente();
    qryCliente->CommitUpdates();
    return true;
}

bool TF_Entidade2_Cliente::CEPCadastrado() { return CEPCadastrado(Campo("CEP_COBRANCA").AsString()); }

bool TF_Entidade2_Cliente::CEPCadastrado(const QString& CEP) {
    // A foreign client passes whatever the code is. An empty code fails without a message, so the
    // caller has to lead the user to the field; a code missing from the table is named in a
    // message.
    if (Campo("TIPO_PESSOA").AsString() == QLatin1String("E")) return true;
    if (CEP.isEmpty()) return false;
    if (!Primeiro(SQL_CEP, {{"CEP", CEP}}).IsNull()) return true;
    Aviso(QStringLiteral("O CEP %1 não está cadastrado.").arg(CEP), ui::MsgDlgType::Information);
    return false;
}

// The amount is read from the row passed in, so call it after the row has its client code: for a
// new client that code is filled in by GravaCliente.
void TF_Entidade2_Cliente::InsereLimiteCredito(db::DataSet& AQuery) {
    Executa(SQL_INSERE_LIMITE, {{"CODIGO_CLIENTE", AQuery.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()},
                                {"VALOR_SOLICITADO", AQuery.FieldByName(QStringLiteral("LIMITE_CREDITO_AJUSTADO")).Value()}});
}

QString TF_Entidade2_Cliente::TextoLimiteCredito() const {
    auto* limite = dynamic_cast<ui::DBEdit*>(FindComponent(QStringLiteral("dbeLimiteCreditoAjustado")));
    return limite ? limite->Text() : QString();
}

void TF_Entidade2_Cliente::B_GravaClick(QObject*) {
    // The credit edit is compared as text with the value kept earlier, so the same amount written
    // in another way counts as a change. It is done first, while the edit still shows what the
    // user typed; the request itself waits until the client has been saved.
    SetSolicitouAlteracaoCredito(TextoLimiteCredito() != GuardaValorCredito());
    if (Q_TabelaPreco && (Q_TabelaPreco->State() == db::DataSetState::Edit ||
                          Q_TabelaPreco->State() == db::DataSetState::Insert))
        Q_TabelaPreco->Post();
    // With the postal-code service on, the billing code must also be in the local table, and this
    // is settled before anything of the client row is written. GravaCliente then asks the service
    // itself through RegraCEP.
    if (U_TARVO::LeConfiguracao(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).AsInteger() == 1 && !CEPCadastrado()) {
        MostraAba("tsEnderecoCobranca", nullptr);
        FocaCampo("CEP_COBRANCA");
        return;
    }
    if (!ValidaCNPJMatriz() || !GravaCliente()) return;
    if (SolicitouAlteracaoCredito()) InsereLimiteCredito(*qryCliente);
    SetModalResult(ui::mrOk);
}

void TF_Entidade2_Cliente::B_SairClick(QObject*) { SetModalResult(ui::mrCancel); }

void TF_Entidade2_Cliente::FormCloseQuery(bool& CanClose) {
    if (!ClienteEmEdicao()) return;
    const int resposta = ui::MessageBoxFlags(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"),
                                             ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION);
    // Yes closes the form only if the save returns true, so a refused postal code keeps it open.
    // No closes it without saving, and Cancel, or another answer, keeps it open.
    if (resposta == ui::IDYES) CanClose = GravaCliente();
    else CanClose = resposta == ui::IDNO;
}

// An entity registered after 05/01/2004 whose registration type asks for them
// must leave with an owner (unless of client type 14) and a sales agent.
void TF_Entidade2_Cliente::FormClose(QObject*, ui::CloseAction&) {
    // The date is 5 January 2004 and the comparison is strict: an entity registered on that day is
    // exempt at any hour, and one registered on the 6th is checked.
    if (Entidade().FieldByName(QStringLiteral("DATA_CADASTRO")).AsDateTime().date() > QDate(2004, 1, 5)) {
        // The type the row was saved with (a typed code the user may not take
        // leaves the former one).
        auto tipo = Abre(SQL_TIPO_CADASTRO_EXIGE, {{"ID_TIPO_CADASTRO", Campo("ID_TIPO_CADASTRO").Value()}});
        const bool proprietario = !tipo->IsEmpty() && tipo->FieldByName(QStringLiteral("PROPRIETARIO")).AsInteger() == 1;
        const bool agente = !tipo->IsEmpty() && tipo->FieldByName(QStringLiteral("AGENTE_VENDA")).AsInteger() == 1;
        if (proprietario || agente) {
            const db::Value cliente = Campo("CODIGO_CLIENTE").Value();
            const auto possui = [&](const char* sql) { return Primeiro(sql, {{"CODIGO_CLIENTE", cliente}}).AsInteger() > 0; };
            if (Campo("CODIGO_TIPO_CLIENTE").AsFloat() != 14 && !possui(SQL_PROPRIETARIO))
                Recusa(QStringLiteral("É necessário incluir o proprietário"));
            if (!possui(SQL_REPRESENTANTE)) Recusa(QStringLiteral("É necessário incluir o Agente de Venda!"));
        }
    }
    // Reached once the checks above have passed: a refusal leaves the method through SilentAbort,
    // with the lists still open and the credit controls untouched, so the user can go on working
    // in the form.
    qryFilial->Close();
    db::Query* familias = U_Entidade2_Cliente_ListasComerciais::De(*this).qryGrupoCliente.get();
    // Either of these two lists may not have been created, hence the test of each pointer before
    // closing it.
    for (db::Query* lista : {familias, qryLocalEntrega.get()})
        if (lista) lista->Close();
    if (auto* limite = ControleDoCampo(QStringLiteral("LIMITE_CREDITO_AJUSTADO"))) limite->SetEnabled(false);
    B_SolicitarCredito->SetEnabled(false);
}

}  // namespace U_Entidade2_Cliente
