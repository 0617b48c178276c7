/*
 * Maintains one entity (person or company) and the roles it holds. PreparaDetalhe loads the entity
 * and its nine role queries, which follow the entity's row through dsEntidade. Edits are checked
 * as the user leaves them and again in qryEntidadeBeforePost; changes stay cached until
 * GravaEntidade applies them, when the entity is written and its common data copied into the held
 * roles' rows. Role forms come from a registry of factories. The writes share one database
 * transaction, which ConfirmaTransacao commits. situacao tells a new entity ("N") from an existing
 * one ("A").
 */
#include "entities/U_Entidade2_Detalhe.h"

#include <QScopedValueRollback>
#include <map>

#include "entities/U_CEP.h"
#include "entities/U_CepCadastro.h"
#include "entities/U_Entidade2_Cliente_EnderecoR.h"
#include "entities/U_Entidade2.h"
#include "entities/U_Entidade2_Detalhe_Contatos.h"
#include "entities/U_Historico_Entidade.h"
#include "entities/U_SEFAZ.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/Rotinas.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_Login_Confirmacao.h"
#include "framework/U_TARVO.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace U_Entidade2_Detalhe {

TF_Entidade2_Detalhe* F_Entidade2_Detalhe = nullptr;
// Bit mask of the roles the current user may maintain. CarregaPermissoesCadastro rebuilds it on
// each load and HabilitaTiposEntidade reads it.
unsigned TiposPermitidos = 0;
// The entity's values as last applied: qryEntidadeUpdateRecord refills it after the entity's own
// statement, and CopiaParaPapeis takes the role rows' values from it.
TEntidade EntidadeGravada;
// Replaceable factory of the registry consultation form. An empty function leaves the form without
// one, and a form of another type makes Sefaz() return null; the consultations then do nothing.
TFabricaFormulario CriaConsultaSefaz = [](QObject* dono) -> ui::Form* {
    return new U_SEFAZ::TF_SEFAZ(dono);
};

namespace {

// A role: its column in Q_Parametro_Setup, its CODIGO_TIPO_ENTIDADE, its bit and
// the names of its radio button and check box.
struct TDadosPapel {
    // Also the alias in SQL_PARAMETRO_SETUP under which IdTipo finds the role's type id.
    const char* coluna;
    const char* parametro;
    // Not the role's position in TPapel: the assessor is first in the table and has code 6. It is
    // not the type id either; SQL_PARAMETRO_SETUP translates one into the other.
    int codigo;
    // One bit per role, so that permissions combine by OR: client 0x002 and supplier 0x004 give
    // 0x006.
    unsigned bit;
    const char* radio;
    const char* caixa;
    const char* legenda;
};

// In TPapel order.
constexpr TDadosPapel kPapel[kPapeis] = {
    {"Assessor", "CODIGO_TIPO_ASSESSOR", 6, 0x001, "rbAssessorPecuario", "cbAssessorPecuario", "Assessor Pecuário"},
    {"Cliente", "CODIGO_TIPO_CLIENTE", 1, 0x002, "rbCliente", "cbCliente", "Cliente"},
    {"Fornecedor", "CODIGO_TIPO_FORNECEDOR", 3, 0x004, "rbFornecedor", "cbFornecedor", "Fornecedor"},
    {"Funcionario", "CODIGO_TIPO_FUNCIONARIO", 7, 0x008, "rbFuncionario", "cbFuncionario", "Funcionário"},
    {"Pecuarista", "CODIGO_TIPO_PECUARISTA", 5, 0x010, "rbPecuarista", "cbPecuarista", "Pecuarista"},
    {"Representante", "CODIGO_TIPO_REPRESENTANTE", 2, 0x020, "rbRepresentante", "cbRepresentante", "Agente"},
    {"Transportadora", "CODIGO_TIPO_TRANSPORTADORA", 4, 0x040, "rbTransportadora", "cbTransportadora",
     "Transportadora"},
    {"Cooperado", "CODIGO_TIPO_COOPERADO", 9, 0x080, "rbCooperado", "cbCooperado", "Cooperado"},
    {"Terceiro", "CODIGO_TIPO_TERCEIRO", 10, 0x100, "rbTerceiro", "cbTerceiro", "Terceiro"},
};

// Indexes by the enum's value, so an entry moved in kPapel without the same move in TPapel would
// give a role another role's data.
const TDadosPapel& Dados(TPapel p) { return kPapel[static_cast<int>(p)]; }

// Kept inside a function so that the map exists at its first use, even when a registration runs
// before this unit's own globals are initialized.
std::map<TFormularioPapel, TFabricaFormulario>& FormulariosPapel() {
    static std::map<TFormularioPapel, TFabricaFormulario> tabela;
    return tabela;
}

// ---- Statements -------------------------------------------------------------

const char* SQL_ENTIDADE = R"(SELECT /*PRG#4370*/ E.*,
       E.CODIGO_ENTIDADE || ' - ' || E.NOME DESCRICAO_ENTIDADE,
       E.USUARIO || ' - ' || E.DATA_CADASTRO CADASTRO,
       P.DESCRICAO DESCRICAO_PAIS,
       P.CODIGO_PAIS,
       F.CODIGO_FUNCIONARIO
  FROM TARVO_VEN.ENTIDADE E,
       TARVO_FIS.PAIS P,
       TARVO_RH.FUNCIONARIO F
 WHERE E.ID_PAIS = P.ID_PAIS(+)
   AND F.ID_ENTIDADE(+) = E.ID_ENTIDADE
   AND E.ID_ENTIDADE = :ID_ENTIDADE)";

// The columns usqlEntidade writes, in its order; the first is written by the
// insert only.
constexpr const char* kColunasEntidade[] = {
    "ID_ENTIDADE", "CODIGO_ENTIDADE", "ID_SETUP_TIPO_CADASTRO", "NOME", "FANTASIA", "ENDERECO", "NUMERO", "BAIRRO",
    "CIDADE", "CEP", "UF", "E_MAIL", "CAIXA_POSTAL", "FONE", "FAX", "TIPO_ENTIDADE", "CPF_CNPJ", "RG_INSCRICAO",
    "INSCRICAO_MUNICIPAL", "APROVACAO", "DATA_VALIDADE", "OBSERVACAO", "CODIGO_ANTIGO", "IERG", "CELULAR",
    "CONTATO", "COMISSAO", "DATA_NASCIMENTO", "DATA_CADASTRO", "USUARIO", "REGIME_ESPECIAL",
    "COMPLEMENTO_ENDERECO", "DOCUMENTO_TEMPORARIO", "ID_PAIS", "SIMPLES_NACIONAL", "NUMERO_RG",
    "SENHA_EMAIL_REMETENTE", "CODIGO_CNAE", "NAO_CONTRIBUINTE_ICMS", "PARTE_RELACIONADA", "ATIVA",
    "IGNORAR_CONSULTA_SEFAZ"};

// Builds the insert from the column list, with a parameter named after each column (NOME takes
// :NOME). Joined and computed columns of the select, such as DESCRICAO_PAIS and CADASTRO, are not
// in the list and so are not written.
QString InsereEntidade() {
    QStringList colunas, valores;
    for (const char* c : kColunasEntidade) {
        colunas << QString::fromLatin1(c);
        valores << QLatin1Char(':') + QString::fromLatin1(c);
    }
    return QStringLiteral("INSERT INTO TARVO_VEN.ENTIDADE /*PRG#4370*/\n  (%1)\nVALUES\n  (%2)")
        .arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
}

// Builds the update from the same list, so a column added there is written by both statements.
QString AlteraEntidade() {
    QStringList pares;
    // Starts at 1 to skip ID_ENTIDADE, the key, which stands in the WHERE under its old value.
    // Both %1 marks take the same column, giving for instance "NOME = :NOME".
    for (std::size_t i = 1; i < std::size(kColunasEntidade); ++i)
        pares << QStringLiteral("%1 = :%1").arg(QString::fromLatin1(kColunasEntidade[i]));
    return QStringLiteral("UPDATE TARVO_VEN.ENTIDADE /*PRG#4370*/ SET\n  %1\nWHERE ID_ENTIDADE = :OLD_ID_ENTIDADE")
        .arg(pares.join(QStringLiteral(",\n  ")));
}

// The role counts as held with an assessor row or with a mere relationship row of the assessor's
// type; the second branch gives 0 for the ids the assessor table would supply. Its type parameter
// is set in AbreConsultasTipos.
const char* SQL_ASSESSOR = R"(SELECT /*PRG#4370*/ A.ID_ASSESSOR_PECUARIO, A.ID_ENTIDADE, A.ID_TIPO_COMISSAO
  FROM TARVO_PEC.ASSESSOR_PECUARIO A
 WHERE A.ID_ENTIDADE = :ID_ENTIDADE
union all
SELECT 0 ID_ASSESSOR_PECUARIO, RE.ID_ENTIDADE, 0 ID_TIPO_COMISSAO
  FROM TARVO_VEN.RELACIONAMENTO_ENTIDADE RE
 WHERE RE.ID_ENTIDADE = :ID_ENTIDADE
   AND RE.ID_TIPO_ENTIDADE = :id_tipo_entidade)";

// Reads a view, while the statements in kAtualizaCliente write the CLIENTE table; the query
// depends on that update object for its changes.
const char* SQL_CLIENTE = R"(SELECT /*PRG#4370*/ C.*
  FROM TARVO_FIN.V_CLIENTE C
 WHERE C.ID_ENTIDADE = :ID_ENTIDADE
 ORDER BY C.RAZAO_SOCIAL)";

const char* SQL_FORNECEDOR = R"(SELECT /*PRG#4370*/ F.CODIGO_FORNECEDOR, F.ID_ENTIDADE, F.UF, F.RAZAO_SOCIAL,
       F.NOME_FANTASIA, F.ENDERECO, F.NUMERO, F.BAIRRO, F.CIDADE, F.CEP, F.CGC, F.INSCRICAO_ESTADUAL, F.FONE,
       F.FAX, F.CAIXA_POSTAL, F.TIPO_PESSOA, F.E_MAIL
  FROM TARVO_MAT.FORNECEDOR F
 WHERE F.ID_ENTIDADE = :ID_ENTIDADE)";

// Employees ("PR") and third parties ("TR") share one table and differ by TIPO. Oracle puts nulls
// first in a descending order, so a person not dismissed precedes the dismissed ones; PessoalAtivo
// and the delete rule look at that first row. The type is pasted into the text and comes from
// constants in this unit.
QString SQL_Pessoal(const char* tipo) {
    return QStringLiteral(R"(SELECT /*PRG#4370*/ F.ID_ENTIDADE, F.NOME, F.DATA_NASCIMENTO, F.DATA_DEMISSAO, F.SITUACAO
  FROM TARVO_RH.FUNCIONARIO F
 WHERE F.ID_ENTIDADE = :ID_ENTIDADE
   AND F.TIPO = '%1'
 ORDER BY F.DATA_DEMISSAO DESC)")
        .arg(QString::fromLatin1(tipo));
}

// The role is read from the relationship table, not from PECUARISTA, so its type id must be known
// before the query opens.
const char* SQL_PECUARISTA = R"(SELECT /*PRG#4370*/ RE.ID_RELACIONAMENTO_ENTIDADE, RE.ID_ENTIDADE, RE.ID_TIPO_ENTIDADE
  FROM TARVO_VEN.RELACIONAMENTO_ENTIDADE RE
 WHERE RE.ID_ENTIDADE = :ID_ENTIDADE
   AND RE.ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE)";

const char* SQL_REPRESENTANTE = R"(SELECT /*PRG#4370*/ R.CODIGO_REPRESENTANTE, R.ID_ENTIDADE, R.TIPO_PESSOA, R.CGC_CPF,
       R.INSCRICAO_ESTADUAL_RG, R.RAZAO_SOCIAL, R.NOME_FANTASIA, R.CEP, R.ENDERECO, R.NUMERO, R.BAIRRO, R.CIDADE,
       R.UF, R.CAIXA_POSTAL, R.E_MAIL, R.FONE, R.FAX, R.FONE_CELULAR
  FROM TARVO_FIN.REPRESENTANTE R
 WHERE R.ID_ENTIDADE = :ID_ENTIDADE)";

// The sequential key is selected because the carrier's update and delete locate the row by it
// together with the entity.
const char* SQL_TRANSPORTADORA = R"(SELECT /*PRG#4370*/ T.SEQUENCIAL_TRANSPORTADORA, T.ID_ENTIDADE, T.RAZAO_SOCIAL,
       T.ENDERECO, T.NUMERO, T.BAIRRO, T.CIDADE, T.CEP, T.UF, T.CGC, T.INSCRICAO_ESTADUAL, T.TELEFONE, T.FAX
  FROM TARVO_VEN.TRANSPORTADORA T
 WHERE T.ID_ENTIDADE = :ID_ENTIDADE)";

const char* SQL_COOPERADO = R"(SELECT /*PRG#4370*/ C.*
  FROM TARVO_COOP.COOPERADO C
 WHERE C.ID_ENTIDADE = :ID_ENTIDADE)";

// The role type ids by CODIGO_TIPO_ENTIDADE; the second branch serves the
// other-party vehicle register, which opens it with every code 0 but the other
// party's.
const char* SQL_PARAMETRO_SETUP = R"(SELECT /*PRG#4370*/ T1.ID_TIPO_ENTIDADE "Cliente",
       T2.ID_TIPO_ENTIDADE "Representante",
       T3.ID_TIPO_ENTIDADE "Fornecedor",
       T4.ID_TIPO_ENTIDADE "Assessor",
       T5.ID_TIPO_ENTIDADE "Transportadora",
       T6.ID_TIPO_ENTIDADE "Pecuarista",
       T7.ID_TIPO_ENTIDADE "Funcionario",
       T8.ID_TIPO_ENTIDADE "Cooperado",
       T9.ID_TIPO_ENTIDADE "Terceiro"
  FROM TARVO_VEN.TIPO_ENTIDADE T1,
       TARVO_VEN.TIPO_ENTIDADE T2,
       TARVO_VEN.TIPO_ENTIDADE T3,
       TARVO_VEN.TIPO_ENTIDADE T4,
       TARVO_VEN.TIPO_ENTIDADE T5,
       TARVO_VEN.TIPO_ENTIDADE T6,
       TARVO_VEN.TIPO_ENTIDADE T7,
       TARVO_VEN.TIPO_ENTIDADE T8,
       TARVO_VEN.TIPO_ENTIDADE T9
 WHERE T1.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_CLIENTE
   AND T2.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_REPRESENTANTE
   AND T3.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_FORNECEDOR
   AND T4.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_ASSESSOR
   AND T5.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_TRANSPORTADORA
   AND T6.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_PECUARISTA
   AND T7.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_FUNCIONARIO
   AND T8.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_COOPERADO
   AND T9.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_TERCEIRO
UNION ALL
/*Query aberta da tela de Cadastro de Veiculo de Terceiro*/
SELECT 0, 0, 0, 0, 0, 0, 0, 0, T.ID_TIPO_ENTIDADE
  FROM TARVO_VEN.TIPO_ENTIDADE T
 WHERE T.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_TERCEIRO)";

// Read once in FormCreate and kept open for the life of the form, so a change to these settings
// shows when the form is next created. Settings fetched with LeConfiguracao are asked for at each
// use.
const char* SQL_CONFIG = R"(SELECT /*PRG#4370*/ NOMENCLATURA_REGISTRO_EXTERIOR, VALIDA_RUC_REGISTRO_EXTERIOR,
       CODIGO_PAIS_EMPRESA, EXTERIOR_NOMENCLATURA_FISICA, EXTERIOR_MASCARA_PESSOA_FISICA,
       EXTERIOR_MASCARA_PESSOA_JURID, UTILIZA_WEBSERVICE_CEP, UTILIZA_TELEMARKETING, OBRIGATORIEDADE_TELEFONE,
       ENTIDADE_INICIO_VALIDA_EMAIL, ANALISE_CREDITO_TERCEIROS
  FROM TARVO.CONFIG_TARVO)";

// The inner joins ask for a vehicle owner who is a natural person and has a personnel row. If one
// of these is missing no row comes back, and VerificaProprietarioVeiculo demands nothing.
const char* SQL_PROPRIETARIO = R"(select /*PRG#4370*/ f.nome_mae, f.numero_pis, e.data_nascimento, e.fone
  from tarvo_ven.entidade e, tarvo_fro.proprietario p, tarvo_rh.funcionario f
 where p.cnpj_cpf = e.cpf_cnpj
   and e.id_entidade = f.id_entidade
   and e.tipo_entidade = 'F'
   and e.cpf_cnpj = :cpf_cnpj)";

// Counts addresses of type 'FA' alone; VerificaEmailFaturamento needs at least one.
const char* SQL_EMAIL_FATURAMENTO = "select t.* \n  from tarvo_ven.entidade_email t \n where t.id_entidade = :id_entidade \n   and t.tipo_mail = 'FA' ";

// A CEP without a city attached gives no row, so GravaEntidade treats it like an unknown CEP.
const char* SQL_CIDADE_CEP = R"(SELECT /*PRG#4370*/ C.DESCRICAO
  FROM TARVO_FIN.CIDADE C, TARVO_FIN.CEP CEP
 WHERE C.CODIGO = CEP.CODIGO_CIDADE
   AND CEP.CEP = :CEP)";

// Supplies the client's CODIGO_CIDADE from the CEP, since the entity's row has no city code.
const char* SQL_CODIGO_CIDADE = R"(SELECT /*PRG#4370*/ C.ID_CIDADE
  FROM TARVO_FIN.CEP CEP, TARVO_FIN.CIDADE C
 WHERE CEP.CODIGO_CIDADE = C.ID_CIDADE
   AND CEP.CEP = :CEP)";

// The update objects of the role queries: the statements the save (the role
// rows follow the entity's data) and the role removal run.
struct TAtualizacao {
    // The update runs in CopiaParaPapeis, the delete in bbDelTipoEntidadeClick. An empty text
    // marks an operation this form has no statement for.
    const char* modifica;
    const char* insere;
    const char* exclui;
};

constexpr TAtualizacao kAtualizaAssessor = {
    R"(UPDATE TARVO_PEC.ASSESSOR_PECUARIO /*PRG#4370*/ SET ID_TIPO_COMISSAO = :ID_TIPO_COMISSAO
WHERE ID_ASSESSOR_PECUARIO = :OLD_ID_ASSESSOR_PECUARIO)",
    "",
    R"(DELETE FROM TARVO_PEC.ASSESSOR_PECUARIO /*PRG#4370*/ WHERE ID_ASSESSOR_PECUARIO = :OLD_ID_ASSESSOR_PECUARIO)"};

// Keyed by the entity, not by the client code, so the client rows of the entity change together.
// The trade name is spelled NOME_FANTAZIA in this table and NOME_FANTASIA in the supplier's, which
// is why that column is added apart from the shared list.
constexpr TAtualizacao kAtualizaCliente = {
    R"(UPDATE TARVO_FIN.CLIENTE /*PRG#4370*/ SET
  TIPO_PESSOA = :TIPO_PESSOA, CGC = :CGC, INSCRICAO_ESTADUAL = :INSCRICAO_ESTADUAL, RAZAO_SOCIAL = :RAZAO_SOCIAL,
  NOME_FANTAZIA = :NOME_FANTAZIA, CEP = :CEP, ENDERECO = :ENDERECO, NUMERO = :NUMERO, BAIRRO = :BAIRRO,
  CIDADE = :CIDADE, UF = :UF, CAIXA_POSTAL = :CAIXA_POSTAL, E_MAIL = :E_MAIL, FONE = :FONE, FAX = :FAX,
  CODIGO_CIDADE = :CODIGO_CIDADE
WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE)",
    "", R"(DELETE FROM TARVO_FIN.CLIENTE /*PRG#4370*/ WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE)"};

constexpr TAtualizacao kAtualizaFornecedor = {
    R"(UPDATE TARVO_MAT.FORNECEDOR /*PRG#4370*/ SET
  TIPO_PESSOA = :TIPO_PESSOA, CGC = :CGC, INSCRICAO_ESTADUAL = :INSCRICAO_ESTADUAL, RAZAO_SOCIAL = :RAZAO_SOCIAL,
  NOME_FANTASIA = :NOME_FANTASIA, CEP = :CEP, ENDERECO = :ENDERECO, NUMERO = :NUMERO, BAIRRO = :BAIRRO,
  CIDADE = :CIDADE, UF = :UF, CAIXA_POSTAL = :CAIXA_POSTAL, E_MAIL = :E_MAIL, FONE = :FONE, FAX = :FAX
WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE)",
    "", R"(DELETE FROM TARVO_MAT.FORNECEDOR /*PRG#4370*/ WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE)"};

// The update reaches the entity's employee rows whatever their dismissal; the delete spares those
// with a dismissal date, so past employment stays on record.
constexpr TAtualizacao kAtualizaFuncionario = {
    R"(UPDATE TARVO_RH.FUNCIONARIO /*PRG#4370*/ SET NOME = :NOME, DATA_NASCIMENTO = :DATA_NASCIMENTO
WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE and tipo = 'PR')",
    "",
    R"(DELETE FROM TARVO_RH.FUNCIONARIO /*PRG#4370*/
WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE AND DATA_DEMISSAO IS NULL AND TIPO = 'PR')"};

// The delete clears PECUARISTA, while the select reads the relationship table; the relationship
// row goes by qryDelRelacEntidade, and without it the role would still show as held.
constexpr TAtualizacao kAtualizaPecuarista = {
    "",
    R"(INSERT INTO TARVO_VEN.RELACIONAMENTO_ENTIDADE /*PRG#4370*/ (ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE)
VALUES (:ID_RELACIONAMENTO_ENTIDADE, :ID_ENTIDADE, :ID_TIPO_ENTIDADE))",
    R"(DELETE FROM TARVO_PEC.PECUARISTA /*PRG#4370*/ WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE)"};

constexpr TAtualizacao kAtualizaRepresentante = {
    R"(UPDATE TARVO_FIN.REPRESENTANTE /*PRG#4370*/ SET
  TIPO_PESSOA = :TIPO_PESSOA, CGC_CPF = :CGC_CPF, INSCRICAO_ESTADUAL_RG = :INSCRICAO_ESTADUAL_RG,
  RAZAO_SOCIAL = :RAZAO_SOCIAL, NOME_FANTASIA = :NOME_FANTASIA, CEP = :CEP, ENDERECO = :ENDERECO,
  NUMERO = :NUMERO, BAIRRO = :BAIRRO, CIDADE = :CIDADE, UF = :UF, CAIXA_POSTAL = :CAIXA_POSTAL,
  E_MAIL = :E_MAIL, FONE = :FONE, FAX = :FAX, FONE_CELULAR = :FONE_CELULAR
WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE)",
    "", R"(DELETE FROM TARVO_FIN.REPRESENTANTE /*PRG#4370*/ WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE)"};

// Carrier rows need both the sequential key and the entity to match, so another carrier row of the
// same entity is left alone.
constexpr TAtualizacao kAtualizaTransportadora = {
    R"(UPDATE TARVO_VEN.TRANSPORTADORA /*PRG#4370*/ SET
  RAZAO_SOCIAL = :RAZAO_SOCIAL, ENDERECO = :ENDERECO, NUMERO = :NUMERO, BAIRRO = :BAIRRO, CIDADE = :CIDADE,
  CEP = :CEP, UF = :UF, CGC = :CGC, INSCRICAO_ESTADUAL = :INSCRICAO_ESTADUAL, TELEFONE = :TELEFONE, FAX = :FAX
WHERE SEQUENCIAL_TRANSPORTADORA = :OLD_SEQUENCIAL_TRANSPORTADORA AND ID_ENTIDADE = :OLD_ID_ENTIDADE)",
    "",
    R"(DELETE FROM TARVO_VEN.TRANSPORTADORA /*PRG#4370*/
WHERE SEQUENCIAL_TRANSPORTADORA = :OLD_SEQUENCIAL_TRANSPORTADORA AND ID_ENTIDADE = :OLD_ID_ENTIDADE)"};

// This form just deletes the member row; its data is maintained by the role's own form.
constexpr TAtualizacao kAtualizaCooperado = {
    "", "", R"(DELETE FROM TARVO_COOP.COOPERADO /*PRG#4370*/ WHERE ID_COOPERADO = :OLD_ID_COOPERADO)"};

// Differs from the employee's statements by TIPO, which keeps the two roles apart in the shared
// table.
constexpr TAtualizacao kAtualizaTerceiro = {
    R"(UPDATE TARVO_RH.FUNCIONARIO /*PRG#4370*/ SET NOME = :NOME, DATA_NASCIMENTO = :DATA_NASCIMENTO
WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE and tipo = 'TR')",
    "",
    R"(DELETE FROM TARVO_RH.FUNCIONARIO /*PRG#4370*/
WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE AND DATA_DEMISSAO IS NULL AND TIPO = 'TR')"};

void Prepara(db::UpdateSQL& u, const TAtualizacao& a) {
    u.ModifySQL().SetText(QString::fromLatin1(a.modifica));
    u.InsertSQL().SetText(QString::fromLatin1(a.insere));
    u.DeleteSQL().SetText(QString::fromLatin1(a.exclui));
}

// Returns a closed query on the shared session with its text set. The caller owns it, sets its
// parameters and opens it.
std::unique_ptr<db::Query> NovaConsulta(const char* nome, const QString& sql) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"),
                                         QString::fromLatin1(nome));
    q->SQL().SetText(sql);
    return q;
}

// ---- Screen -------------------------------------------------------------------

const QString kDS = QStringLiteral("dsEntidade");

ui::ComponentDescription Campo(const char* nome, const char* legenda, const char* campo, int largura,
                               const char* pai = "pnlDados") {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBEdit, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(legenda), .source = kDS, .field = QString::fromLatin1(campo),
            .width = largura};
}

// The first item is the value stored when ticked ("1"), the second when not ("0").
// qryEntidadeAfterInsert puts 0 in these columns, so a new entity starts with the boxes clear.
ui::ComponentDescription Marca(const char* nome, const char* legenda, const char* campo,
                               const char* pai = "pnlMarcas") {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBCheckBox, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(legenda), .source = kDS, .field = QString::fromLatin1(campo),
            .items = {{.value = QStringLiteral("1")}, {.value = QStringLiteral("0")}}};
}

ui::ComponentDescription Botao(const char* nome, const char* legenda, const char* dica, const char* pai) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::SpeedButton, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(legenda), .hint = QString::fromUtf8(dica)};
}

// A look-up: the code with its search button and what stands beside it.
ui::ComponentDescription Consulta(ui::ComponentDescription codigo, std::vector<ui::ComponentDescription> partes) {
    codigo.beside = std::move(partes);
    return codigo;
}

// An entry that starts a row of the data panel.
ui::ComponentDescription Linha(ui::ComponentDescription d) {
    d.newRow = true;
    return d;
}

// The lambda builds the table once: first the fixed controls, then a radio button and a box per
// entry of kPapel, so that a role added there gets its controls without a change here.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = [] {
        ui::FormTable t = {
            {.name = "PageControl1", .kind = ui::Kind::PageControl, .stretch = true},
            {.name = "tsDados", .kind = ui::Kind::TabSheet, .parent = "PageControl1", .caption = "Dados",
             .arrange = ui::Arrange::Column},
            {.name = "pnlConsultaSefaz", .kind = ui::Kind::Panel, .parent = "tsDados",
             .caption = "Realizando consulta na SEFAZ, por favor aguarde!"},
            {.name = "pnlInativada", .kind = ui::Kind::Panel, .parent = "tsDados", .caption = "ENTIDADE INATIVADA"},
            {.name = "dbrgFormaJuridica", .kind = ui::Kind::DBRadioGroup, .parent = "tsDados",
             .caption = "Tipo Entidade", .source = kDS, .field = "TIPO_ENTIDADE",
             .items = {{"Pessoa Jurídica", "J"}, {"Pessoa Física", "F"}, {"Exterior", "E"}}, .fieldColumns = 3},
            // Rows of three pairs, each row started explicitly: a control a legal
            // form hides keeps its cell, so every field stands where it stands in
            // the other forms.
            {.name = "pnlDados", .kind = ui::Kind::Panel, .parent = "tsDados", .fieldColumns = 3},
            Campo("dbeEntidade", "Entidade", "CODIGO_ENTIDADE", 10),
            Consulta(Campo("dbeCPF_CNPJ", "CPF/CNPJ", "CPF_CNPJ", 20),
                     {ui::SearchButton("sbPesquisaCPF_CNPJ", "Pesquisa CPF/CNPJ existente"),
                      Marca("CB_DocumentoTemporario", "Doc. Temporário", "DOCUMENTO_TEMPORARIO", "")}),
            Campo("dbeNumeroRG", "RG", "NUMERO_RG", 20),
            Linha(Campo("dbeNome", "Razão Social (Nome)", "NOME", 50)),
            Campo("dbeFantasia", "Nome de Fantasia", "FANTASIA", 40),
            {.name = "dbeDataNascimento", .kind = ui::Kind::DBDateEdit, .parent = "pnlDados",
             .caption = "Data Nascimento", .source = kDS, .field = "DATA_NASCIMENTO", .width = 12,
             .format = "!99/99/9999;1;_"},
            Linha(Campo("dbeEndereco", "Endereço/Número", "ENDERECO", 40)),
            Campo("dbeNumero", "Número", "NUMERO", 10),
            Campo("dbeComplemento", "Complemento", "COMPLEMENTO_ENDERECO", 30),
            Linha(Campo("dbeBairro", "Bairro", "BAIRRO", 30)),
            Campo("dbeCidade", "Cidade", "CIDADE", 30),
            Campo("dbeUF", "UF", "UF", 4),
            Linha(Consulta(Campo("dbeCEP", "CEP", "CEP", 10),
                           {ui::SearchButton("sbPesquisaCep", "Pesquisa CEP (F3)"),
                            ui::SearchButton("sbCadastroCep", "Cadastrar Cep", "Cadastrar Cep")})),
            Consulta(Campo("dbeCodigoPais", "País", "CODIGO_PAIS", 8),
                     {ui::SearchButton("sbPesquisaPais", "Pesquisa País (F3)"),
                      ui::Description("dbeDescricaoPais", kDS, "DESCRICAO_PAIS", 30)}),
            Campo("dbeCaixaPostal", "Caixa Postal", "CAIXA_POSTAL", 10),
            Linha(Campo("dbeEmail", "E-Mail", "E_MAIL", 40)),
            Campo("dbeInscricaoEstadual", "Inscrição Estadual (NIF)", "RG_INSCRICAO", 20),
            Campo("dbeInscricaoMunicipal", "Inscr. Municipal", "INSCRICAO_MUNICIPAL", 20),
            Linha(Campo("dbeObservacao", "Observação", "OBSERVACAO", 50)),
            Campo("dbeCodigoIntegracao", "Código Integração", "CODIGO_ANTIGO", 20),
            {.name = "dbeCadastro", .kind = ui::Kind::DBEdit, .parent = "pnlDados", .caption = "Cadastro",
             .source = kDS, .field = "CADASTRO", .width = 30, .readOnly = true},
            // The telephones give way to the telephones' tab when telemarketing is on.
            Linha(Campo("dbeFone", "Telefone", "FONE", 16)),
            Campo("dbeFax", "FAX", "FAX", 16),
            Campo("dbeCelular", "Celular", "CELULAR", 16),
            {.name = "dbmContato", .kind = ui::Kind::DBMemo, .parent = "pnlDados", .caption = "Contato",
             .source = kDS, .field = "CONTATO", .width = 40, .lines = 2},
            // Filled by the registry only, and hidden: last, so its kept cell is at the end.
            Linha(Campo("dbeCNAE", "CNAE", "CODIGO_CNAE", 10)),
            {.name = "pnlMarcas", .kind = ui::Kind::Panel, .parent = "tsDados", .arrange = ui::Arrange::Row},
            Marca("dbcbSimplesNacional", "Optante Simples Nacional", "SIMPLES_NACIONAL"),
            Botao("sbConsultaSefaz", "Obter dados na SEFAZ e atualizar", "Obter dados na SEFAZ e atualizar",
                  "pnlMarcas"),
            Marca("dbcbNaoContribuinte", "Não contribuinte de ICMS", "NAO_CONTRIBUINTE_ICMS"),
            Marca("dbcbParteRelacionada", "Parte Relacionada", "PARTE_RELACIONADA"),
            {.name = "pnlRegimeEspecial", .kind = ui::Kind::Panel, .parent = "pnlMarcas"},
            Marca("dbcbRegimeEspecial", "Regime Especial", "REGIME_ESPECIAL", "pnlRegimeEspecial"),
            {.name = "gbTiposEntidade", .kind = ui::Kind::GroupBox, .parent = "tsDados",
             .caption = "Tipos da Entidade", .fieldColumns = 4},
        };
        // Each role: its radio button (the role to open) and its box (held).
        for (const TDadosPapel& p : kPapel) {
            // The names come from kPapel, and ConstroiTela fetches the controls by the same names.
            t.push_back({.name = QString::fromLatin1(p.radio), .kind = ui::Kind::RadioButton,
                         .parent = "gbTiposEntidade", .caption = QString::fromUtf8(p.legenda)});
            t.push_back({.name = QString::fromLatin1(p.caixa), .kind = ui::Kind::CheckBox,
                         .parent = "gbTiposEntidade", .caption = QString::fromUtf8(p.legenda)});
        }
        t.push_back({.name = "bbEditTipoEntidade", .kind = ui::Kind::Button, .parent = "gbTiposEntidade",
                     .caption = "&Detalhe", .newRow = true});
        t.push_back({.name = "bbDelTipoEntidade", .kind = ui::Kind::Button, .parent = "gbTiposEntidade",
                     .caption = "&Excluir"});
        t.push_back({.name = "tsEmail", .kind = ui::Kind::TabSheet, .parent = "PageControl1", .caption = "E&mail",
                     .arrange = ui::Arrange::Column});
        t.push_back({.name = "tsTelefones", .kind = ui::Kind::TabSheet, .parent = "PageControl1",
                     .caption = "&Telefones", .arrange = ui::Arrange::Column});
        return t;
    }();
    return t;
}

// Edits that keep the case typed; E-mail is lower case; every other edit of the
// row upper case.
void AplicaCaixa(ui::Form& f) {
    static const QStringList kComoDigitado = {"dbeCelular", "dbeNumero", "dbeCodigoIntegracao"};
    // Walks the edits already created under the form, so it has to run after Monta has built the
    // screen.
    for (ui::DBEdit* e : f.findChildren<ui::DBEdit*>()) {
        const QString nome = e->objectName();
        if (nome == QLatin1String("dbeEmail"))
            e->SetCharCase(ui::CharCase::LowerCase);
        else if (!kComoDigitado.contains(nome))
            e->SetCharCase(ui::CharCase::UpperCase);
    }
}

}  // namespace

unsigned BitDoPapel(TPapel papel) { return Dados(papel).bit; }

void RegistraFormularioPapel(TFormularioPapel papel, TFabricaFormulario fabrica) {
    // A second registration for the same role replaces the first.
    FormulariosPapel()[papel] = std::move(fabrica);
}

// After this AbrePapel answers that the register is not available, until a form is registered
// again.
void EsqueceFormulariosPapel() { FormulariosPapel().clear(); }

bool FormularioPapelRegistrado(TFormularioPapel papel) {
    const auto& t = FormulariosPapel();
    const auto i = t.find(papel);
    // An entry holding an empty function counts as not registered, so callers need not test the
    // factory themselves.
    return i != t.end() && i->second;
}

// The order of the steps matters: the screen binds to dsEntidade, which CriaConsultas sets up, and
// LigaVerificacoes and LigaPapeis fetch controls that ConstroiTela builds. Contatos receives the
// finished form.
TF_Entidade2_Detalhe::TF_Entidade2_Detalhe(QObject* owner) : TF_DetailGrid2(owner, "TF_Entidade2_Detalhe") {
    setObjectName(QStringLiteral("F_Entidade2_Detalhe"));
    CriaConsultas();
    ConstroiTela();
    LigaVerificacoes();
    LigaPapeis();
    Contatos = std::make_unique<TContatosEntidade>(*this);
    OnCloseQuery = [this](QObject* s, bool& podeFechar) { FormCloseQuery(s, podeFechar); };
    OnDestroy = [this](QObject* s) { FormDestroy(s); };
    SetCaption(QStringLiteral("Entidade Detalhe"));
    Tela.Conclui();
    Created();
}

// The listener captures this, so it is removed before the members go. The global is cleared just
// when it still points here, as another instance may have taken it over.
TF_Entidade2_Detalhe::~TF_Entidade2_Detalhe() {
    if (ouvinteEntidade_) dsEntidade.RemoveListener(ouvinteEntidade_);
    if (F_Entidade2_Detalhe == this) F_Entidade2_Detalhe = nullptr;
}

// Creates the queries closed; FormCreate and PreparaDetalhe open them. The entity and the nine
// role queries get cached updates and an update object each, the remaining ones are read-only
// helpers.
void TF_Entidade2_Detalhe::CriaConsultas() {
    qryEntidade = NovaConsulta("qryEntidade", QString::fromUtf8(SQL_ENTIDADE));
    usqlEntidade.InsertSQL().SetText(InsereEntidade());
    usqlEntidade.ModifySQL().SetText(AlteraEntidade());
    // With cached updates a post stays in memory; the database is written when GravaEntidade calls
    // ApplyUpdates, which runs the OnUpdateRecord handler set below.
    qryEntidade->SetCachedUpdates(true);
    qryEntidade->SetUpdateObject(&usqlEntidade);
    qryEntidade->OnNewRecord = [this](db::DataSet& d) { qryEntidadeNewRecord(d); };
    qryEntidade->BeforePost = [this](db::DataSet& d) { qryEntidadeBeforePost(d); };
    qryEntidade->AfterPost = [this](db::DataSet& d) { qryEntidadeAfterPost(d); };
    qryEntidade->OnUpdateRecord = [this](db::DataSet& d, db::UpdateKind k, db::UpdateAction& a) {
        qryEntidadeUpdateRecord(d, k, a);
    };
    qryEntidade->OnUpdateError = [this](db::DataSet& d, const std::exception& e, db::UpdateKind k,
                                        db::UpdateAction& a) { qryEntidadeUpdateError(d, e, k, a); };
    qryEntidade->AfterInsert = [this](db::DataSet& d) { qryEntidadeAfterInsert(d); };
    dsEntidade.SetDataSet(qryEntidade.get());
    // Reacts to changes of state and of being open and ignores field and scroll events. The save
    // button follows both; the role radios follow state changes, because what may be chosen
    // depends on the row.
    ouvinteEntidade_ = dsEntidade.AddListener([this](db::DataEvent e, db::Field*) {
        if (e != db::DataEvent::StateChanged && e != db::DataEvent::ActiveChanged) return;
        AtualizaBotaoGrava();
        if (e == db::DataEvent::StateChanged) HabilitaTiposEntidade();
    });

    // The members are references to the form's fields, so the loop below fills the real queries
    // and update objects. The entries may stand in whatever order reads best.
    const struct {
        std::unique_ptr<db::Query>& consulta;
        const char* nome;
        QString sql;
        db::UpdateSQL& atualiza;
        const TAtualizacao& comandos;
    } papeis[] = {
        {qryAssessorPecuario, "qryAssessorPecuario", QString::fromLatin1(SQL_ASSESSOR), usqlAssessorPecuario,
         kAtualizaAssessor},
        {qryCliente, "qryCliente", QString::fromLatin1(SQL_CLIENTE), usqlCliente, kAtualizaCliente},
        {qryFornecedor, "qryFornecedor", QString::fromLatin1(SQL_FORNECEDOR), usqlFornecedor, kAtualizaFornecedor},
        {qryFuncionario, "qryFuncionario", SQL_Pessoal("PR"), usqlFuncionario, kAtualizaFuncionario},
        {qryPecuarista, "qryPecuarista", QString::fromLatin1(SQL_PECUARISTA), usqlPecuarista, kAtualizaPecuarista},
        {qryRepresentante, "qryRepresentante", QString::fromLatin1(SQL_REPRESENTANTE), usqlRepresentante,
         kAtualizaRepresentante},
        {qryTransportadora, "qryTransportadora", QString::fromLatin1(SQL_TRANSPORTADORA), usqlTransportadora,
         kAtualizaTransportadora},
        {qry_Cooperado, "qry_Cooperado", QString::fromLatin1(SQL_COOPERADO), UsqlCooperado, kAtualizaCooperado},
        {qryTerceiro, "qryTerceiro", SQL_Pessoal("TR"), usqlTerceiro, kAtualizaTerceiro},
    };
    for (const auto& p : papeis) {
        p.consulta = NovaConsulta(p.nome, p.sql);
        Prepara(p.atualiza, p.comandos);
        p.consulta->SetCachedUpdates(true);
        p.consulta->SetUpdateObject(&p.atualiza);
        // The entity's row supplies :ID_ENTIDADE to the role queries, which is why
        // AbreConsultasTipos sets no more than the type ids.
        p.consulta->SetDataSource(&dsEntidade);
    }

    Q_Parametro_Setup = NovaConsulta("Q_Parametro_Setup", QString::fromLatin1(SQL_PARAMETRO_SETUP));
    Q_ConfigTarvo = NovaConsulta("Q_ConfigTarvo", QString::fromLatin1(SQL_CONFIG));
    Q_Proprietario = NovaConsulta("Q_Proprietario", QString::fromLatin1(SQL_PROPRIETARIO));
    qryEmailFaturamento = NovaConsulta("qryEmailFaturamento", QString::fromLatin1(SQL_EMAIL_FATURAMENTO));
    // Opening it draws a new number from the sequence, so it is opened once per new entity; a
    // number drawn for an entity not saved is lost.
    qryProximoIdEntidade = NovaConsulta(
        "qryProximoIdEntidade", QStringLiteral("SELECT /*PRG#4370*/ TARVO_VEN.SQ_ENTIDADE.NEXTVAL RESULT FROM DUAL"));
}

// Builds the toolbar and the pages and stores the controls the other methods need. Get goes by
// name, so a name here has to match the one in the table.
void TF_Entidade2_Detalhe::ConstroiTela() {
    Tela.Construtor().Source(kDS, &dsEntidade);
    Tela.MontaBarra({Telas::Botao("B_Historico", "&Histórico", QStringLiteral("Histórico de alterações")),
                     Telas::Botao("B_Bloquear", "&Inativar", QStringLiteral("Ativar/Inativar Entidade"))},
                    {});
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    PageControl1 = b.Get<ui::PageControl>(QStringLiteral("PageControl1"));
    tsDados = b.Get<ui::TabSheet>(QStringLiteral("tsDados"));
    tsEmail = b.Get<ui::TabSheet>(QStringLiteral("tsEmail"));
    tsTelefones = b.Get<ui::TabSheet>(QStringLiteral("tsTelefones"));
    dbrgFormaJuridica = b.Get<ui::DBRadioGroup>(QStringLiteral("dbrgFormaJuridica"));
    dbeEntidade = b.Get<ui::DBEdit>(QStringLiteral("dbeEntidade"));
    dbeCPF_CNPJ = b.Get<ui::DBEdit>(QStringLiteral("dbeCPF_CNPJ"));
    dbeInscricaoEstadual = b.Get<ui::DBEdit>(QStringLiteral("dbeInscricaoEstadual"));
    CB_DocumentoTemporario = b.Get<ui::DBCheckBox>(QStringLiteral("CB_DocumentoTemporario"));
    sbCadastroCep = b.Get<ui::SpeedButton>(QStringLiteral("sbCadastroCep"));
    pnlRegimeEspecial = b.Get<ui::Panel>(QStringLiteral("pnlRegimeEspecial"));
    gbTiposEntidade = b.Get<ui::GroupBox>(QStringLiteral("gbTiposEntidade"));
    B_Historico = b.Get<ui::SpeedButton>(QStringLiteral("B_Historico"));
    B_Bloquear = b.Get<ui::SpeedButton>(QStringLiteral("B_Bloquear"));
    // Fills both arrays by position in TPapel; the rest of the code reaches a role's radio and box
    // through this index.
    for (int i = 0; i < kPapeis; ++i) {
        RadiosPapel[std::size_t(i)] = b.Get<ui::RadioButton>(QString::fromLatin1(kPapel[i].radio));
        CaixasPapel[std::size_t(i)] = b.Get<ui::CheckBox>(QString::fromLatin1(kPapel[i].caixa));
        // A box shows whether the entity holds the role; only loading ticks it.
        CaixasPapel[std::size_t(i)]->SetEnabled(false);
    }
    // These two lists give the named fields the same controls as the arrays, by position, so they
    // too must keep the order of TPapel.
    ui::RadioButton** radios[] = {&rbAssessorPecuario, &rbCliente, &rbFornecedor, &rbFuncionario, &rbPecuarista,
                                  &rbRepresentante, &rbTransportadora, &rbCooperado, &rbTerceiro};
    ui::CheckBox** caixas[] = {&cbAssessorPecuario, &cbCliente, &cbFornecedor, &cbFuncionario, &cbPecuarista,
                               &cbRepresentante, &cbTransportadora, &cbCooperado, &cbTerceiro};
    for (std::size_t i = 0; i < std::size_t(kPapeis); ++i) {
        *radios[i] = RadiosPapel[i];
        *caixas[i] = CaixasPapel[i];
    }
    // Hidden from the start; its value still reaches the row when a registry answer is copied in.
    b.Get<ui::DBEdit>(QStringLiteral("dbeCNAE"))->SetVisible(false);
    b.Get<ui::DBMemo>(QStringLiteral("dbmContato"))->SetMaxLength(150);
    AplicaCaixa(*this);
    // This form's own hints of the base's buttons, under the base's keys.
    for (const auto& [botao, dica] : {std::pair{B_Novo, QStringLiteral("Abre uma nona entidade")},
                                      {B_Grava, QStringLiteral("Grava os dados da entidade atual")},
                                      {B_Sair, QStringLiteral("Fecha o formulário de detalhe")}}) {
        // The one text stands for the three languages, so a change of language does not bring back
        // the base's hint.
        Tela.Traducao().SetText(botao->Name() + QStringLiteral(".Hint"), {dica, dica, dica});
        botao->SetHint(dica);
    }
    // Shown while a consultation runs and for an inactive entity only.
    b.Get<ui::Panel>(QStringLiteral("pnlConsultaSefaz"))->SetVisible(false);
    b.Get<ui::Panel>(QStringLiteral("pnlInativada"))->SetVisible(false);
    FirstTabField = dbeCPF_CNPJ;
}

void TF_Entidade2_Detalhe::AtualizaBotaoGrava() {
    const db::DataSetState s = dsEntidade.State();
    // Without a row in edit or insert there is nothing to post, so saving is off.
    B_Grava->SetEnabled(s == db::DataSetState::Edit || s == db::DataSetState::Insert);
}

// Gives the nine fixed codes and opens the query from which IdTipo reads the type ids. The first
// branch joins nine tables without a condition between them, so it yields a row just when the nine
// codes exist; otherwise what is left is the second branch, with 0 for the other eight roles.
void TF_Entidade2_Detalhe::AbreParametroSetup() {
    Q_Parametro_Setup->Close();
    for (const TDadosPapel& p : kPapel)
        Q_Parametro_Setup->ParamByName(QString::fromLatin1(p.parametro)).SetAsFloat(p.codigo);
    Q_Parametro_Setup->Open();
}

// Opens the settings and the type ids before the first load, since EmpresaNoBrasil, IdTipo and
// FormShow depend on them. The helper forms belong to the application, not to this form, so
// FormDestroy has to release them.
void TF_Entidade2_Detalhe::FormCreate(QObject*) {
    Q_ConfigTarvo->Close();
    Q_ConfigTarvo->Open();
    AbreParametroSetup();
    auto& aplicacao = ui::ApplicationOf(this);
    F_Historico_Entidade = new U_Historico_Entidade::TF_Historico_Entidade(&aplicacao);
    if (CriaConsultaSefaz) F_SEFAZ = CriaConsultaSefaz(&aplicacao);
    U_CEP::F_CEP = new U_CEP::TF_CEP(&aplicacao);
    ativandoDaTelaVeiculos = false;
}

void TF_Entidade2_Detalhe::FormDestroy(QObject*) {
    if (F_Entidade2_Detalhe == this) F_Entidade2_Detalhe = nullptr;
    // The exchange empties the shared pointer before the form is freed, so that code running
    // during the release finds null and not a dying form. The CEP form below is handled alike.
    if (F_Historico_Entidade) std::exchange(F_Historico_Entidade, nullptr)->Free();
    if (F_SEFAZ) F_SEFAZ->Free();
    F_SEFAZ = nullptr;
    if (U_CEP::F_CEP) std::exchange(U_CEP::F_CEP, nullptr)->Free();
}

// Brings the screen in line with the loaded row. PreparaDetalhe is expected to have run: closed
// queries are tolerated in several places, but the role boxes and the mode come from it and its
// caller.
void TF_Entidade2_Detalhe::FormShow(QObject*) {
    // Registering a CEP by hand makes sense with the local table, so the button goes when the web
    // service is in use.
    sbCadastroCep->SetVisible(Q_ConfigTarvo->FieldByName(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).AsInteger() == 0);
    PageControl1->SetActivePage(tsDados);
    {
        // Read before dbrgFormaJuridicaClick, because that call puts MASK_CNPJ or MASK_CPF on the
        // document field.
        db::Query mascaras(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
        mascaras.SQL().SetText(
            QStringLiteral("select /*PRG#4370*/ mascara_cnpj, mascara_cpf from tarvo.config_tarvo"));
        mascaras.Open();
        MASK_CNPJ = U_TARVO::MascaraCNPJ(mascaras.FieldByName(QStringLiteral("mascara_cnpj")).AsString());
        MASK_CPF = mascaras.FieldByName(QStringLiteral("mascara_cpf")).AsString();
    }
    // Run as if the user had clicked, so captions, masks and field states match the row's legal
    // form from the start.
    dbrgFormaJuridicaClick(dbrgFormaJuridica);
    // "A" is an existing entity: its legal form is fixed, and the focus starts at the document, or
    // at the state registration if the document cannot take it.
    if (situacao == QLatin1String("A")) {
        dbrgFormaJuridica->SetEnabled(false);
        try {
            if (dbeCPF_CNPJ->Enabled() && dbeCPF_CNPJ->CanFocus()) SetActiveControl(dbeCPF_CNPJ);
        } catch (...) {
            SetActiveControl(dbeInscricaoEstadual);
        }
    }
    MostraCodigo();
    // The special regime belongs to the cattle-farmer role, so the box appears when that role is
    // held.
    pnlRegimeEspecial->SetVisible(cbPecuarista->Checked());
    // Opened here so that the entity, its role rows and what the role forms write can be committed
    // or rolled back together.
    if (qryEntidade->Active() && !U_DataModule_Library::DataModule_Library->Database1.InTransaction())
        U_DataModule_Library::DataModule_Library->Database1.StartTransaction();
    CB_DocumentoTemporario->SetVisible(U_TARVO::LeConfiguracao(QStringLiteral("UTILIZA_CONTROLE_CNPJ_TEMP")).AsInteger() !=
                                       0);
    Contatos->FormShow();
    if (situacao == QLatin1String("A")) TravaCPFCNPJ();
    // Comes last because an inactive entity disables the controls whose states were set above.
    // With no row open the entity counts as active.
    ApresentaAtivacao(!qryEntidade->Active() || qryEntidade->FieldByName(QStringLiteral("ATIVA")).AsInteger() != 0);
}


// Loads an entity, or with Insere starts a new one. The role queries are closed first and opened
// after the entity, because they take their key from its row. Permissions are loaded before the
// boxes are ticked, as MarcaTiposEntidade ends in HabilitaTiposEntidade, which reads
// TiposPermitidos. For a new entity B_NovoClick passes id 0.
void TF_Entidade2_Detalhe::PreparaDetalhe(int IDEnt, bool Insere) {
    AbreConsultasTipos(false);
    qryEntidade->Close();
    if (!qryEntidade->Prepared()) qryEntidade->Prepare();
    qryEntidade->ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(IDEnt);
    qryEntidade->Open();
    AbreConsultasTipos(true);
    if (Insere) qryEntidade->Insert();
    CarregaPermissoesCadastro();
    MarcaTiposEntidade();
    db::Database& banco = U_DataModule_Library::DataModule_Library->Database1;
    // A commit or rollback after the last load may have ended the transaction, so one is started
    // again if needed.
    if (qryEntidade->Active() && !banco.InTransaction()) banco.StartTransaction();
}

// Closes or opens the nine role queries together. Opening needs Q_Parametro_Setup open, since the
// assessor and cattle-farmer queries select by a type id.
void TF_Entidade2_Detalhe::AbreConsultasTipos(bool abre) {
    if (!abre) {
        for (int i = 0; i < kPapeis; ++i) ConsultaPapel(TPapel(i)).Close();
        return;
    }
    qryAssessorPecuario->ParamByName(QStringLiteral("ID_TIPO_ENTIDADE")).SetAsFloat(IdTipo(TPapel::Assessor));
    qryPecuarista->ParamByName(QStringLiteral("ID_TIPO_ENTIDADE")).SetAsFloat(IdTipo(TPapel::Pecuarista));
    for (TPapel p : {TPapel::Assessor, TPapel::Cliente, TPapel::Fornecedor, TPapel::Funcionario, TPapel::Pecuarista,
                     TPapel::Representante, TPapel::Transportadora, TPapel::Cooperado, TPapel::Terceiro})
        ConsultaPapel(p).Open();
}

// Returns the query behind a role even from a const form; the object is not owned by the caller.
// The last role sits after the switch so that the function returns on every path.
db::Query& TF_Entidade2_Detalhe::ConsultaPapel(TPapel papel) const {
    switch (papel) {
        case TPapel::Assessor: return *qryAssessorPecuario;
        case TPapel::Cliente: return *qryCliente;
        case TPapel::Fornecedor: return *qryFornecedor;
        case TPapel::Funcionario: return *qryFuncionario;
        case TPapel::Pecuarista: return *qryPecuarista;
        case TPapel::Representante: return *qryRepresentante;
        case TPapel::Transportadora: return *qryTransportadora;
        case TPapel::Cooperado: return *qry_Cooperado;
        case TPapel::Terceiro: break;
    }
    return *qryTerceiro;
}

// A role is held when its open query has a row; a closed query counts as not held. For employees
// and third parties a dismissed person's row counts too.
bool TF_Entidade2_Detalhe::PossuiPapel(TPapel papel) const {
    const db::Query& q = ConsultaPapel(papel);
    return q.Active() && !q.IsEmpty();
}

// Reads the current row of Q_Parametro_Setup, so AbreParametroSetup must have opened it.
double TF_Entidade2_Detalhe::IdTipo(TPapel papel) const {
    return Q_Parametro_Setup->FieldByName(QString::fromLatin1(Dados(papel).coluna)).AsFloat();
}

// The boxes show what was in the database at the last load; a role written by its own form appears
// after the next PreparaDetalhe.
void TF_Entidade2_Detalhe::MarcaTiposEntidade() {
    for (int i = 0; i < kPapeis; ++i) CaixasPapel[std::size_t(i)]->SetChecked(PossuiPapel(TPapel(i)));
    HabilitaTiposEntidade();
}

// Copies the current row into a plain structure, from which the save feeds the role rows. Null
// texts come out as empty strings.
void TF_Entidade2_Detalhe::PegaDadosEntidade(TEntidade& Entidade) const {
    const db::Query& q = *qryEntidade;
    const auto texto = [&q](const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsString(); };
    Entidade.ID = q.FieldByName(QStringLiteral("ID_ENTIDADE")).AsInteger();
    Entidade.CodigoEntidade = q.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsInteger();
    Entidade.TipoPessoa = texto("TIPO_ENTIDADE").left(1);
    Entidade.CGC = texto("CPF_CNPJ");
    Entidade.IE = texto("RG_INSCRICAO");
    Entidade.Nome = texto("NOME");
    const db::Field& nascimento = q.FieldByName(QStringLiteral("DATA_NASCIMENTO"));
    // 30/12/1899 is the zero of Delphi dates and stands here for "no birth date", since the
    // structure has no null.
    Entidade.DataNascimento = nascimento.IsNull() ? QDateTime(QDate(1899, 12, 30), QTime(0, 0)) : nascimento.AsDateTime();
    Entidade.Fantasia = texto("FANTASIA");
    Entidade.CEP = texto("CEP");
    Entidade.Endereco = texto("ENDERECO");
    Entidade.Numero = texto("NUMERO");
    Entidade.Bairro = texto("BAIRRO");
    Entidade.Cidade = texto("CIDADE");
    Entidade.UF = texto("UF");
    Entidade.CaixaPostal = texto("CAIXA_POSTAL");
    Entidade.EMail = texto("E_MAIL");
    Entidade.Fone = texto("FONE");
    Entidade.FAX = texto("FAX");
    Entidade.Obs = texto("OBSERVACAO");
    Entidade.Celular = texto("CELULAR");
}

// Creates the registered form of a role for one use. With no registration, or an empty factory,
// the pointer stays null, so callers must test Formulario() before using it.
TFormularioTemporario::TFormularioTemporario(TFormularioPapel papel, QObject* dono) {
    const auto i = FormulariosPapel().find(papel);
    if (i != FormulariosPapel().end() && i->second) formulario_ = i->second(dono);
}

// Frees the form when the holder leaves its scope, also when an exception passes through.
TFormularioTemporario::~TFormularioTemporario() {
    if (formulario_) formulario_->Free();
}

// Shows the role's form and releases it on return; an unregistered role does nothing here,
// AbrePapel having given the message.
void TF_Entidade2_Detalhe::AbreFormularioPapel(TFormularioPapel papel) {
    const TFormularioTemporario formulario(papel, &ui::ApplicationOf(this));
    if (formulario.Formulario()) formulario.Formulario()->ShowModal();
}

// Proposes a legal entity. The layout for it is applied separately by dbrgFormaJuridicaClick, not
// by this handler.
void TF_Entidade2_Detalhe::qryEntidadeNewRecord(db::DataSet& d) {
    d.FieldByName(QStringLiteral("TIPO_ENTIDADE")).SetAsString(QStringLiteral("J"));
    d.FieldByName(QStringLiteral("APROVACAO")).SetAsString(QStringLiteral("S"));
}

// Completes a new row: who registered it and when, the flags at 0, the entity active, and its key.
void TF_Entidade2_Detalhe::qryEntidadeAfterInsert(db::DataSet& d) {
    const QString usuario = U_TARVO::UsuarioAtual();
    // The server's date is used, so a wrong clock on the workstation does not enter the record.
    const QDate hoje = U_TARVO::DataHoraServidor().date();
    // CADASTRO is computed by the select for a stored row, so a new one needs the text written
    // here to show it.
    d.FieldByName(QStringLiteral("CADASTRO"))
        .SetAsString(usuario + QStringLiteral(" - ") + hoje.toString(QStringLiteral("dd/MM/yyyy")));
    d.FieldByName(QStringLiteral("DATA_CADASTRO")).SetAsDateTime(QDateTime(hoje, QTime(0, 0)));
    d.FieldByName(QStringLiteral("USUARIO")).SetAsString(usuario);
    for (const char* f : {"REGIME_ESPECIAL", "DOCUMENTO_TEMPORARIO", "SIMPLES_NACIONAL", "NAO_CONTRIBUINTE_ICMS",
                          "PARTE_RELACIONADA", "IGNORAR_CONSULTA_SEFAZ"})
        d.FieldByName(QString::fromLatin1(f)).SetAsInteger(0);
    d.FieldByName(QStringLiteral("ATIVA")).SetAsInteger(1);
    qryProximoIdEntidade->Close();
    qryProximoIdEntidade->Open();
    const double id = qryProximoIdEntidade->FieldByName(QStringLiteral("RESULT")).AsFloat();
    qryProximoIdEntidade->Close();
    d.FieldByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(id);
    // The code starts equal to the id. While the entity is new its edit is open, so the user may
    // replace it.
    d.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(id);
}

}  // namespace U_Entidade2_Detalhe

// ---- Document, address and registry checks ------------------------------------

namespace U_Entidade2_Detalhe {
namespace {

// The legal forms, as the items of dbrgFormaJuridica.
constexpr int kJuridica = 0, kFisica = 1, kExterior = 2;

using Textos = QStringList;  // Portuguese, Spanish, English

// What a legal form shows, by item and by the company's country.
struct TFormaJuridica {
    Textos documento;            // document caption, unless the nomenclature below is set
    const char* nomenclatura;    // configuration column naming the document abroad
    Textos nome;                 // name caption
    Textos municipal;            // municipal registration caption
    bool rg;                     // the RG line
    bool pesquisaDocumento;      // the existing-document search button
};

const Textos kCNPJ = {"CNPJ", "CNPJ", "CNPJ"};
const Textos kCPF = {"CPF", "CPF", "CPF"};
const Textos kRazaoSocial = {"Razão Social", "Razón Social", "Company Name"};
const Textos kNome = {"Nome", "Nombre", "Name"};
const Textos kInscrMunicipal = {"Inscr. Municipal", "Inscr. Municipal", "Municipal Reg."};
const Textos kNIF = {"NIF", "NIF", "NIF"};
const Textos kInscrEstadual = {"Inscrição Estadual", "Inscripción Estatal", "State Registration"};

// Chooses what the screen shows for a legal form. With the company in Brazil a legal entity is
// captioned CNPJ; abroad the caption comes from NOMENCLATURA_REGISTRO_EXTERIOR and the municipal
// registration reads NIF. A foreign entity looks the same in both cases, and a group with nothing
// selected falls into that default as well.
const TFormaJuridica& FormaJuridica(int item, bool brasil) {
    static const TFormaJuridica juridicaBrasil{kCNPJ, nullptr, kRazaoSocial, kInscrMunicipal, false, false};
    static const TFormaJuridica juridicaExterior{kCNPJ, "NOMENCLATURA_REGISTRO_EXTERIOR", kNome, kNIF, false, true};
    static const TFormaJuridica fisicaBrasil{kCPF, nullptr, kNome, kInscrMunicipal, true, true};
    static const TFormaJuridica fisicaExterior{kCPF, "EXTERIOR_NOMENCLATURA_FISICA", kNome, kNIF, true, true};
    static const TFormaJuridica exterior{{"NºDocumento", "NºDocumento", "Document No."}, nullptr, kNome, kNIF,
                                         false, true};
    switch (item) {
        case kJuridica: return brasil ? juridicaBrasil : juridicaExterior;
        case kFisica: return brasil ? fisicaBrasil : fisicaExterior;
        default: return exterior;
    }
}

// Five digits, a hyphen and three digits. The 1 in the second part of a Delphi mask saves the
// literal with the text, so the hyphen is part of the stored CEP.
const QString kMascaraCEP = QStringLiteral("00000\\-000;1;_");

// The CPFs whose check digits pass but which no one holds.
bool CPFRepetido(const QString& digitos) {
    // The size test comes first, so an empty text is not indexed. "11111111111" has 11 characters,
    // all equal to the first, and gives true.
    return digitos.size() == 11 && digitos.count(digitos[0]) == 11;
}

// Compares documents without punctuation and in capitals, so "12.345.678/0001-95" and
// "12345678000195" are the same. The entity itself is left out, and just entities of the same
// legal form are compared.
const char* SQL_CPF_CNPJ = R"(SELECT ativa
  FROM tarvo_ven.entidade
 WHERE REGEXP_REPLACE(UPPER(cpf_cnpj), '[^0-9A-Z]', '') = REGEXP_REPLACE(UPPER(:cpf_cnpj), '[^0-9A-Z]', '')
   AND id_entidade <> :old_id_entidade
   AND tipo_entidade = :tipo_entidade)";
// Appended for natural persons: the same CPF may then be registered again under a different state
// registration.
const char* SQL_CPF_CNPJ_INSCRICAO =
    "   AND REGEXP_REPLACE(rg_inscricao, '[^[:alnum:]]', '') = REGEXP_REPLACE(:rg_inscricao, '[^[:alnum:]]', '')";

const char* SQL_CEP = R"(SELECT /*PRG#4370*/ CEP.*
  FROM TARVO_FIN.CEP CEP
 WHERE CEP.CEP = :CEP)";

const char* SQL_CIDADE = R"(SELECT /*PRG#4370*/ C.DESCRICAO, C.UF, C.ID_CIDADE
  FROM TARVO_FIN.CEP CEP, TARVO_FIN.CIDADE C
 WHERE CEP.CODIGO_CIDADE = C.ID_CIDADE
   AND CEP.CEP = :CEP)";

const char* SQL_CEP_VALIDO = "SELECT /*PRG#4370*/ C.DESCRICAO  FROM TARVO_FIN.CIDADE C, TARVO_FIN.CEP CEP \n"
                             " WHERE C.CODIGO = CEP.CODIGO_CIDADE \n"
                             "   AND CEP.CEP = :CEP ";

const char* SQL_PESQUISA_CEP = R"(SELECT /*PRG#4370*/ CEP.CEP "CEP", CEP.LOGRADOURO "Logradouro", C.DESCRICAO "Cidade",
       C.UF "Estado"
  FROM TARVO_FIN.CEP CEP, TARVO_FIN.CIDADE C
 WHERE CEP.CODIGO_CIDADE = C.ID_CIDADE)";

const char* SQL_PESQUISA_PAIS = R"(SELECT /*PRG#4370*/ p.codigo_pais "Código", p.descricao "País"
  FROM tarvo_fis.pais p)";

const char* SQL_OCORRENCIA = R"(INSERT INTO TARVO_FIN.OCORRENCIA_CLIENTE /*PRG#4370*/
  (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, TIPO_CONSULTA, TIPO_OCORRENCIA, HISTORICO, DATA_CRIACAO,
   USUARIO, NOME_ARQUIVO, ARQUIVO)
VALUES
  (TARVO_FIN.SQ_OCORRENCIA_CLIENTE.NEXTVAL, :CODIGO_CLIENTE, SYSDATE, 'Z', 0, 'Consulta Automática Sefaz', SYSDATE,
   USER, :NOME_ARQUIVO, :ARQUIVO))";

const char* SQL_BLOQUEIO = R"(INSERT INTO TARVO_FIN.HISTORICO_BLOQUEIO_CLIENTE /*PRG#4370*/
  (ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, CODIGO_CLIENTE, USUARIO, TIPO_MOTIVO)
VALUES
  (TARVO_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE.NEXTVAL, SYSDATE, 'NEGATIVADO - INATIVO NA SEFAZ', 'B', :CODIGO_CLIENTE,
   USER, 7))";

// A title of the search dialog: a setting's text inside a quoted alias, its
// quotes taken out so that it cannot end the alias.
QString Titulo(const QString& texto) { return QString(texto).remove(u'"'); }

// The library's search dialog (one of its own while the library has none).
db::Value Pesquisa(QObject* dono, const QString& sql, int resultado, int coluna) {
    // `resultado` is the column whose value comes back and `coluna` the one searched, both counted
    // from 1. A null value means that nothing was chosen.
    if (C_PesquisaGlobal2::F_PesquisaGlobal2)
        return C_PesquisaGlobal2::F_PesquisaGlobal2->Open(sql, resultado, coluna, 1, C_PesquisaGlobal2::pgWordSearch);
    // The weak pointer goes to null if the dialog is destroyed meanwhile, so the guard below does
    // not free it twice.
    QPointer<C_PesquisaGlobal2::TF_PesquisaGlobal2> dialogo = new C_PesquisaGlobal2::TF_PesquisaGlobal2(dono);
    struct Libera {
        QPointer<C_PesquisaGlobal2::TF_PesquisaGlobal2>& d;
        ~Libera() {
            if (d) d->Free();
        }
    } libera{dialogo};
    return dialogo->Open(sql, resultado, coluna, 1, C_PesquisaGlobal2::pgWordSearch);
}

void Foca(ui::Control* c) {
    // A hidden or disabled control is skipped, so callers may ask for the focus without testing.
    if (c->CanFocus()) c->SetFocus();
}

// A control and its caption, shown or hidden together.
void Mostra(ui::Control* c, bool visivel) {
    c->SetVisible(visivel);
    // The caption is the component named after the control plus "_Label". For a control without
    // one the cast gives null and just the control changes.
    if (auto* rotulo = dynamic_cast<ui::Control*>(ui::FindComponent(c->ParentForm(), c->Name() + "_Label")))
        rotulo->SetVisible(visivel);
}

// Refuses what the user left: the message, the focus back, a silent abort.
[[noreturn]] void Recusa(const QString& mensagem, ui::Control* foco) {
    ui::MessageDlg(mensagem, ui::MsgDlgType::Error, ui::mbOK);
    Foca(foco);
    SilentAbort();
}

}  // namespace

// Creates the checking queries and wires the exits, searches and keys of the data page. It runs
// once, after the screen is built, because each control is fetched by name.
void TF_Entidade2_Detalhe::LigaVerificacoes() {
    CheckCPF1 = new ui::TCheckCPF(this, QStringLiteral("CheckCPF1"));
    qryCPF_CNPJ = NovaConsulta("qryCPF_CNPJ", QString::fromUtf8(SQL_CPF_CNPJ));
    qryCEP = NovaConsulta("qryCEP", QString::fromUtf8(SQL_CEP));
    qryCidade = NovaConsulta("qryCidade", QString::fromUtf8(SQL_CIDADE));
    // Runs at every open, so the field masks are put back each time an entity is loaded.
    qryEntidade->AfterOpen = [this](db::DataSet& d) { qryEntidadeAfterOpen(d); };

    const ui::FormBuilder& b = Tela.Construtor();
    const auto edit = [&b](const char* nome) { return b.Get<ui::DBEdit>(QString::fromLatin1(nome)); };
    const auto botao = [&b](const char* nome) { return b.Get<ui::SpeedButton>(QString::fromLatin1(nome)); };
    const auto legenda = [&b](const char* nome) { return b.Get<ui::Label>(QString::fromLatin1(nome) + "_Label"); };
    dbeNome = edit("dbeNome");
    dbeNumeroRG = edit("dbeNumeroRG");
    dbeNumero = edit("dbeNumero");
    dbeComplemento = edit("dbeComplemento");
    dbeCidade = edit("dbeCidade");
    dbeUF = edit("dbeUF");
    dbeCEP = edit("dbeCEP");
    DBEPais = edit("dbeCodigoPais");
    dbeInscricaoMunicipal = edit("dbeInscricaoMunicipal");
    dbeCNAE = edit("dbeCNAE");
    dbeDataNascimento = b.Get<ui::DBDateEdit>(QStringLiteral("dbeDataNascimento"));
    dbcbSimplesNacional = b.Get<ui::DBCheckBox>(QStringLiteral("dbcbSimplesNacional"));
    sbPesquisaCPF_CNPJ = botao("sbPesquisaCPF_CNPJ");
    sbPesquisaCEP = botao("sbPesquisaCep");
    b_pais = botao("sbPesquisaPais");
    SpeedButton1 = botao("sbConsultaSefaz");
    pnlConsultaSefaz = b.Get<ui::Panel>(QStringLiteral("pnlConsultaSefaz"));
    Label13 = legenda("dbeCPF_CNPJ");
    Label14 = legenda("dbeInscricaoEstadual");
    Label2 = legenda("dbeNome");
    Label23 = legenda("dbeInscricaoMunicipal");

    // The CNAE edit is filled by the registry only: its caption goes with it.
    Mostra(dbeCNAE, false);
    dbrgFormaJuridica->OnClick = [this](QObject* s) { dbrgFormaJuridicaClick(s); };
    dbrgFormaJuridica->OnExit = [this](QObject* s) { dbrgFormaJuridicaExit(s); };
    // The exits that may show messages or move the focus go through Saida, which keeps them from
    // running inside one another.
    dbeCPF_CNPJ->OnExit = [this](QObject* s) { Saida([&] { dbeCPF_CNPJExit(s); }); };
    dbeCNAE->OnExit = [this](QObject* s) { Saida([&] { dbeCPF_CNPJExit(s); }); };
    for (ui::DBEdit* e : {dbeInscricaoEstadual, dbeInscricaoMunicipal})
        e->OnExit = [this](QObject* s) { Saida([&] { dbeRG_IEExit(s); }); };
    // The three registration edits share the filter that drops punctuation; just the last two also
    // share the exit check.
    for (ui::DBEdit* e : {dbeNumeroRG, dbeInscricaoEstadual, dbeInscricaoMunicipal})
        e->OnKeyPress = [this](QObject* s, QChar& k) { dbeRG_IEKeyPress(s, k); };
    dbeNome->OnExit = [this](QObject* s) { dbeRazaoSocialExit(s); };
    sbPesquisaCPF_CNPJ->OnClick = [this](QObject* s) { sbPesquisaCPF_CNPJClick(s); };
    dbeCEP->OnExit = [this](QObject* s) { Saida([&] { dbeCEPExit(s); }); };
    dbeCEP->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { dbeCEPKeyDown(s, k, m); };
    sbPesquisaCEP->OnClick = [this](QObject* s) { sbPesquisaCEPClick(s); };
    sbCadastroCep->OnClick = [this](QObject* s) { sbCadastroCepClick(s); };
    b_pais->OnClick = [this](QObject* s) { b_paisClick(s); };
    DBEPais->OnExit = [this](QObject* s) { DBEPaisExit(s); };
    DBEPais->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { DBEPaisKeyDown(s, k, m); };
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
}

// Runs an exit handler unless one is already running. A message or a focus change inside a handler
// makes another edit lose the focus, and its exit would start a second check in the middle of the
// first. The rollback resets the flag also when SilentAbort throws.
void TF_Entidade2_Detalhe::Saida(const std::function<void()>& handler) {
    if (saindo_) return;
    const QScopedValueRollback<bool> emCurso(saindo_, true);
    handler();
}

bool TF_Entidade2_Detalhe::EmpresaNoBrasil() const {
    // 55 is the country code this form takes for Brazil. While the settings are closed the answer
    // is false, and the Brazilian document rules are then skipped.
    return Q_ConfigTarvo->Active() && Q_ConfigTarvo->FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).AsInteger() == 55;
}

// Null when no consultation form exists or it is of another type, so each caller tests the result
// first.
U_SEFAZ::TF_SEFAZ* TF_Entidade2_Detalhe::Sefaz() const { return dynamic_cast<U_SEFAZ::TF_SEFAZ*>(F_SEFAZ.data()); }

namespace {

bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

}  // namespace

// Registers the caption for the three languages and shows the current one. A single text, such as
// a document name read from the settings, is repeated for the three, so that it survives a change
// of language.
void TF_Entidade2_Detalhe::Legenda(ui::Component* label, const QStringList& textos) {
    const QString chave = label->Name() + QStringLiteral(".Caption");
    Tela.Traducao().SetText(chave, textos.size() == 1 ? QStringList{textos[0], textos[0], textos[0]} : textos);
    label->SetCaption(Tela.Traducao().GetText(chave));
}

// Foreign entities get no mask, as their documents have no common shape. For the others a company
// in Brazil uses the masks read in FormShow, and one abroad uses those of its settings.
QString TF_Entidade2_Detalhe::MascaraDocumento(int item) const {
    if (item == kExterior) return {};
    if (EmpresaNoBrasil()) return item == kJuridica ? MASK_CNPJ : MASK_CPF;
    return Q_ConfigTarvo
        ->FieldByName(item == kJuridica ? QStringLiteral("EXTERIOR_MASCARA_PESSOA_JURID")
                                        : QStringLiteral("EXTERIOR_MASCARA_PESSOA_FISICA"))
        .AsString();
}

// The masks belong to the fields, not to the edits, so the query has to be open.
void TF_Entidade2_Detalhe::AplicaMascaras(int item) {
    if (!qryEntidade->Active()) return;
    qryEntidade->FieldByName(QStringLiteral("CPF_CNPJ")).SetEditMask(MascaraDocumento(item));
    qryEntidade->FieldByName(QStringLiteral("CEP")).SetEditMask(item == kExterior ? QString() : kMascaraCEP);
    // Two optional letters, turned into capitals by the ">".
    qryEntidade->FieldByName(QStringLiteral("UF")).SetEditMask(QStringLiteral(">ll"));
}

void TF_Entidade2_Detalhe::qryEntidadeAfterOpen(db::DataSet& d) {
    const QString tipo = d.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString();
    // The type comes from the row just read, as the radio group may still show the previous one. A
    // row without a known type, or no row, falls back on the group.
    const int item = tipo == QLatin1String("F")   ? kFisica
                     : tipo == QLatin1String("E") ? kExterior
                     : tipo == QLatin1String("J") ? kJuridica
                                                  : dbrgFormaJuridica->ItemIndex();
    AplicaMascaras(item);
}

// Captions, masks, visibility and field states of a legal form.
void TF_Entidade2_Detalhe::AplicaFormaJuridica(int item) {
    // Changes just controls, captions and masks, not the row's values; this lets ApresentaAtivacao
    // call it again to restore the layout after an inactive state.
    const bool brasil = EmpresaNoBrasil();
    const TFormaJuridica& f = FormaJuridica(item, brasil);
    const QString nomenclatura =
        f.nomenclatura ? Q_ConfigTarvo->FieldByName(QString::fromLatin1(f.nomenclatura)).AsString() : QString();
    // The name set for documents abroad wins; when the setting is empty, or in Brazil, the
    // standard caption is shown.
    Legenda(Label13, nomenclatura.isEmpty() ? f.documento : QStringList{nomenclatura});
    Legenda(Label14, kInscrEstadual);
    Legenda(Label2, f.nome);
    Legenda(Label23, f.municipal);
    AplicaMascaras(item);
    Mostra(dbeNumeroRG, f.rg);
    sbPesquisaCPF_CNPJ->SetVisible(f.pesquisaDocumento);
    sbPesquisaCPF_CNPJ->SetEnabled(f.pesquisaDocumento);
    Mostra(dbcbSimplesNacional, item == kJuridica);
    SpeedButton1->SetVisible(item == kJuridica);
    Mostra(dbeDataNascimento, item != kJuridica);
    Mostra(dbeComplemento, item == kExterior);

    const bool exterior = item == kExterior;
    // City and state are typed for a foreign entity, which has no CEP to bring them; for the
    // others they are filled from the CEP and stay locked.
    dbeCidade->SetEnabled(exterior);
    dbeUF->SetEnabled(exterior);
    dbeCEP->SetEnabled(!exterior);
    sbPesquisaCEP->SetEnabled(!exterior);
    if (exterior) {
        DBEPais->SetEnabled(true);
        b_pais->SetEnabled(true);
    } else if (brasil) {
        // In Brazil the country is fixed, except for a stored entity that lacks one, which the
        // user may complete. A row being inserted is excluded because ValoresFormaJuridica gives
        // it the country.
        const bool semPais = qryEntidade->Active() &&
                             qryEntidade->FieldByName(QStringLiteral("CODIGO_PAIS")).IsNull() &&
                             qryEntidade->State() != db::DataSetState::Insert;
        DBEPais->SetEnabled(semPais);
        b_pais->SetEnabled(semPais);
    } else {
        DBEPais->SetEnabled(true);
        if (item == kFisica) b_pais->SetEnabled(true);
    }
}

// The row values a legal form sets while the row is edited.
void TF_Entidade2_Detalhe::ValoresFormaJuridica(int item) {
    db::Query& q = *qryEntidade;
    // Outside edit the row must not change, so merely showing an entity writes nothing.
    if (!q.Active() || !Editando(q)) return;
    const bool inserindo = q.State() == db::DataSetState::Insert;
    const bool brasil = EmpresaNoBrasil();
    const auto campo = [&q](const char* nome) -> db::Field& { return q.FieldByName(QString::fromLatin1(nome)); };
    // Fills "ISENTO" into a registration that is null and leaves a number already typed.
    const auto isento = [&campo] {
        if (campo("RG_INSCRICAO").IsNull()) campo("RG_INSCRICAO").SetAsString(QStringLiteral("ISENTO"));
    };
    // Sets the country and calls DBEPaisExit for its name, because a value set by code does not
    // fire the edit's exit.
    const auto pais = [&](double codigo) {
        campo("CODIGO_PAIS").SetAsFloat(codigo);
        DBEPaisExit(DBEPais);
    };
    if (item == kExterior) {
        // A foreign entity has no CPF or CNPJ, so its own code takes the place of the document,
        // and a zero CEP in the mask's format the place of the CEP.
        campo("CPF_CNPJ").SetAsString(campo("CODIGO_ENTIDADE").AsString());
        campo("RG_INSCRICAO").SetAsString(QStringLiteral("ISENTO"));
        campo("TIPO_ENTIDADE").SetAsString(QStringLiteral("E"));
        campo("CEP").SetAsString(QStringLiteral("00000-000"));
        // A new foreign entity starts without a country, so a Brazilian default left by an earlier
        // choice does not stay.
        if (inserindo) {
            DBEPais->SetText({});
            campo("CODIGO_PAIS").Clear();
            campo("DESCRICAO_PAIS").Clear();
        }
        return;
    }
    campo("TIPO_ENTIDADE").SetAsString(item == kJuridica ? QStringLiteral("J") : QStringLiteral("F"));
    // A legal entity of a company in Brazil gets no "ISENTO" here: its registration is for the
    // user to type.
    if (item == kFisica || !brasil) isento();
    // From here on come defaults for a new entity; a stored one keeps its country and document.
    if (!inserindo) return;
    if (brasil) {
        pais(55);
        DBEPais->SetEnabled(false);
        return;
    }
    DBEPais->SetEnabled(true);
    // Abroad a natural person starts with the entity's code as document, which the user may
    // replace.
    if (item == kFisica) campo("CPF_CNPJ").SetAsString(campo("CODIGO_ENTIDADE").AsString());
    pais(Q_ConfigTarvo->FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).AsFloat());
}

// Applies a legal form: layout first, then values. FormShow and B_NovoClick call it as well,
// without a click by the user.
void TF_Entidade2_Detalhe::dbrgFormaJuridicaClick(QObject*) {
    const int item = dbrgFormaJuridica->ItemIndex();
    if (qryEntidade->Active() && qryEntidade->State() == db::DataSetState::Insert) {
        // On a new entity the document and registration typed for the previous legal form are
        // dropped, before ValoresFormaJuridica puts in the defaults of the new one.
        qryEntidade->FieldByName(QStringLiteral("CPF_CNPJ")).Clear();
        qryEntidade->FieldByName(QStringLiteral("RG_INSCRICAO")).Clear();
    }
    // Enabled beforehand; AplicaFormaJuridica then turns both off again for a foreign entity.
    dbeCEP->SetEnabled(true);
    sbPesquisaCEP->SetEnabled(true);
    AplicaFormaJuridica(item);
    ValoresFormaJuridica(item);
}

// Leaving the group on a new entity writes "ISENTO" for a foreign one or for a company outside
// Brazil, replacing what the registration held.
void TF_Entidade2_Detalhe::dbrgFormaJuridicaExit(QObject*) {
    if (!qryEntidade->Active() || qryEntidade->State() != db::DataSetState::Insert) return;
    if (qryEntidade->FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString() == QLatin1String("E") || !EmpresaNoBrasil())
        qryEntidade->FieldByName(QStringLiteral("RG_INSCRICAO")).SetAsString(QStringLiteral("ISENTO"));
}

// Tells whether the document may be accepted. It accepts without a check when validation is
// switched off, the document is marked temporary, the entity is foreign or the company is outside
// Brazil; otherwise the legal form decides. Both the exit of the document and the post use it.
bool TF_Entidade2_Detalhe::ValidaCPFCNPJ() {
    db::Query& q = *qryEntidade;
    if (U_TARVO::LeConfiguracao(QStringLiteral("validar_cnpj_cpf")).AsInteger() != 1 ||
        q.FieldByName(QStringLiteral("DOCUMENTO_TEMPORARIO")).AsInteger() != 0 ||
        q.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString() == QLatin1String("E") || !EmpresaNoBrasil())
        return true;
    const QString texto = dbeCPF_CNPJ->Text();
    const bool aceitaTemporario =
        U_TARVO::LeConfiguracao(QStringLiteral("UTILIZA_CONTROLE_CNPJ_TEMP")).AsInteger() == 1;
    // Marks the document as temporary, which makes later calls accept it at the first test.
    const auto temporario = [&] {
        Foca(dbeCPF_CNPJ);
        q.FieldByName(QStringLiteral("DOCUMENTO_TEMPORARIO")).SetAsInteger(1);
    };
    switch (dbrgFormaJuridica->ItemIndex()) {
        case kJuridica: {
            db::Query cnpjValido(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
            cnpjValido.SQL().SetText(QStringLiteral("SELECT /*PRG#4370*/ tarvo_mat.cnpj(:cnpj) valido FROM dual"));
            cnpjValido.ParamByName(QStringLiteral("cnpj")).SetAsString(texto);
            cnpjValido.Open();
            // The database function answers "N" for an invalid number. The text of nines is
            // refused whatever the function says.
            if (cnpjValido.FieldByName(QStringLiteral("valido")).AsString() != QLatin1String("N") &&
                texto != QLatin1String("99.999.999/9999-99"))
                return true;
            ui::MessageDlg(QStringLiteral("CNPJ inválido! "), ui::MsgDlgType::Information, ui::mbOK);
            // With temporary documents in use, an invalid CNPJ is reported but kept, marked as
            // temporary; without them it is refused.
            if (!aceitaTemporario) return false;
            temporario();
            return true;
        }
        case kFisica: {
            CheckCPF1->SetCPF(texto);
            // The repeated digits are compared without the mask's punctuation,
            // so that a masked text is refused as the bare one is.
            const bool repetido = CPFRepetido(Rotinas::SoNumeros(texto));
            if (CheckCPF1->Valid() && !repetido) return true;
            ui::MessageDlg(QStringLiteral("CPF inválido !"), ui::MsgDlgType::Error, ui::mbOK);
            if (CheckCPF1->Valid()) {
                temporario();
                return false;
            }
            if (!aceitaTemporario) return false;
            temporario();
            return true;
        }
        // With no legal form selected there is no rule to check by, so the document is refused.
        default: return false;
    }
}

// Another entity with the same document (and, for a natural person, the same
// state registration) refuses the one being typed.
void TF_Entidade2_Detalhe::ConsultaDocumentoDuplicado(QObject* sender) {
    // Works on the member cnpj, which dbeCPF_CNPJExit sets just before the call. It returns
    // quietly when no other entity matches; a match ends in Recusa, which throws.
    db::Query& q = *qryEntidade;
    const QString tipo = q.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString();
    const QString inscricao = q.FieldByName(QStringLiteral("RG_INSCRICAO")).AsString();
    const bool fisica = tipo == QLatin1String("F");
    const QString rotulo = fisica ? QStringLiteral("CPF com a Inscrição Estadual \"%1\"").arg(inscricao)
                           : tipo == QLatin1String("J") ? QStringLiteral("CNPJ")
                                                        : QStringLiteral("Documento");
    db::Query& d = *qryCPF_CNPJ;
    d.Close();
    QString sql = QString::fromUtf8(SQL_CPF_CNPJ);
    // The text is rebuilt at each call, because the extra condition, and with it the parameter
    // rg_inscricao, exists just for natural persons. The same test therefore guards the parameter
    // below.
    if (fisica) sql += u'\n' + QString::fromUtf8(SQL_CPF_CNPJ_INSCRICAO);
    d.SQL().SetText(sql);
    d.ParamByName(QStringLiteral("cpf_cnpj")).SetAsString(cnpj);
    d.ParamByName(QStringLiteral("old_id_entidade")).SetAsString(q.FieldByName(QStringLiteral("ID_ENTIDADE")).AsString());
    d.ParamByName(QStringLiteral("tipo_entidade")).SetAsString(tipo);
    if (fisica) d.ParamByName(QStringLiteral("rg_inscricao")).SetAsString(inscricao);
    d.Open();
    if (d.IsEmpty()) return;
    const int ativa = d.FieldByName(QStringLiteral("ativa")).AsInteger();
    // The value needed is already copied, and the query is closed here because Recusa does not
    // return.
    d.Close();
    if (ativa == 0)
        Recusa(QStringLiteral("Este %1 já está cadastrado e a Entidade encontra-se Inativa, por favor verifique!").arg(rotulo),
               dbeCPF_CNPJ);
    // For a natural person leaving the CPF, the focus goes to the state registration when it can
    // take it: a different registration is one way to resolve the clash, as the pair is what has
    // to be unique.
    if (ativa == 1)
        Recusa(QStringLiteral("Este %1 já existe!").arg(rotulo),
               fisica && sender == dbeCPF_CNPJ && dbeInscricaoEstadual->CanFocus() ? static_cast<ui::Control*>(dbeInscricaoEstadual)
                                                                                    : dbeCPF_CNPJ);
}

// Checks the document, then looks for a duplicate and, for a new legal entity, asks the registry
// for its data. The exits of the registrations end here too, since a registration takes part in
// the duplicate test.
void TF_Entidade2_Detalhe::dbeCPF_CNPJExit(QObject* sender) {
    db::Query& q = *qryEntidade;
    // A row not changed is not checked, so passing through the edits of a stored entity brings no
    // messages.
    if (!q.Active() || !Editando(q) || !q.Modified()) return;
    const QString texto = dbeCPF_CNPJ->Text();
    // Blanks, or a text without digits such as an empty mask, count as no document typed; the
    // missing document is dealt with at the save.
    if (texto != QString(14, u' ') && !Rotinas::SoNumeros(texto).isEmpty()) {
        if (!ValidaCPFCNPJ()) {
            Foca(dbeCPF_CNPJ);
            SilentAbort();
        }
        cnpj = texto;
        if (!cnpj.isEmpty() && EmpresaNoBrasil()) ConsultaDocumentoDuplicado(sender);
    }
    // Asking the registry is for new legal entities; a stored one is updated through the SEFAZ
    // button.
    if (q.State() != db::DataSetState::Insert || dbrgFormaJuridica->ItemIndex() != kJuridica) return;
    const QString documento = q.FieldByName(QStringLiteral("CPF_CNPJ")).AsString();
    U_SEFAZ::TF_SEFAZ* sefaz = Sefaz();
    if (sefaz && documento == sefaz->XMLCadastro.CNPJ) return;  // consulted already
    if (U_TARVO::ConsultaSefazHabilitada(QStringLiteral("ENTIDADE"), q.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat(),
                                         0)) {
        const double empresa =
            qryCliente->Active() ? qryCliente->FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat() : 0;
        ConsultarDadosSefaz(documento, QString(), empresa, 0, TTipoConsulta::Cadastro);
    }
}

void TF_Entidade2_Detalhe::dbeRG_IEExit(QObject* sender) {
    const int item = dbrgFormaJuridica->ItemIndex();
    // ValidaInscricaoEstadual answers 1 for an invalid registration. The state is part of the
    // check, so the result depends on the UF already in the row.
    if ((item == kJuridica || item == kFisica) &&
        U_TARVO::LeConfiguracao(QStringLiteral("validar_inscricao_estadual")).AsInteger() == 1 && EmpresaNoBrasil() &&
        U_TARVO::ValidaInscricaoEstadual(qryEntidade->FieldByName(QStringLiteral("RG_INSCRICAO")).AsString(),
                                         qryEntidade->FieldByName(QStringLiteral("UF")).AsString()) == 1)
        Recusa(QStringLiteral("A Inscrição Estadual não é válida !"), dbeInscricaoEstadual);
    dbeCPF_CNPJExit(sender);
}

void TF_Entidade2_Detalhe::dbeRG_IEKeyPress(QObject*, QChar& key) {
    // Replacing the key by a null character swallows it, so "12.345-6" enters as "123456". Letters
    // pass, which "ISENTO" needs.
    if (key == u',' || key == u'-' || key == u'.' || key == text::FormatSettings::Current().DecimalSeparator) key = QChar();
}

// Warns and brings the focus back but does not abort, unlike the document checks.
void TF_Entidade2_Detalhe::dbeRazaoSocialExit(QObject*) {
    if (!qryEntidade->Active() || !qryEntidade->FieldByName(QStringLiteral("NOME")).AsString().isEmpty()) return;
    ui::MessageDlg(QStringLiteral("O campo Nome deve ser preenchido! "), ui::MsgDlgType::Information, ui::mbOK);
    Foca(dbeNome);
}

void TF_Entidade2_Detalhe::sbPesquisaCPF_CNPJClick(QObject*) {
    if (!sbPesquisaCEP->Enabled()) return;
    Foca(dbeCPF_CNPJ);
    QString titulo = QStringLiteral("CPF/CNPJ");
    // Abroad the result column is titled with the document's name from the settings, when there is
    // one.
    if (!EmpresaNoBrasil()) {
        const int item = dbrgFormaJuridica->ItemIndex();
        const char* coluna = item == kJuridica ? "NOMENCLATURA_REGISTRO_EXTERIOR"
                             : item == kFisica ? "EXTERIOR_NOMENCLATURA_FISICA"
                                               : nullptr;
        const QString nomenclatura =
            coluna ? Q_ConfigTarvo->FieldByName(QString::fromLatin1(coluna)).AsString() : QString();
        if (!nomenclatura.isEmpty()) titulo = Titulo(nomenclatura);
    }
    // The names in column 1 are searched and the document in column 2 comes back.
    const db::Value escolhido = Pesquisa(this,
                                         QStringLiteral("SELECT /*PRG#4370*/ NOME \"Razão Social\", CPF_CNPJ \"%1\", "
                                                        "CODIGO_ENTIDADE \"Código\"\n  FROM TARVO_VEN.ENTIDADE")
                                             .arg(titulo),
                                         2, 1);
    if (escolhido.IsNull()) return;
    if (!Editando(*qryEntidade)) qryEntidade->Edit();
    qryEntidade->FieldByName(QStringLiteral("CPF_CNPJ")).SetAsString(escolhido.AsString());
    // Runs the document's checks by hand, since the field was set by code.
    dbeCPF_CNPJExit(dbeCPF_CNPJ);
}

bool TF_Entidade2_Detalhe::CEPCadastrado(const QString& cep) {
    qryCEP->Close();
    qryCEP->ParamByName(QStringLiteral("CEP")).SetAsString(cep);
    qryCEP->Open();
    return !qryCEP->IsEmpty();
}

// Completes the address from the local CEP table. An unknown CEP is reported but does not stop the
// user; the street is filled in just when the address is empty; then city and state are taken from
// the CEP.
void TF_Entidade2_Detalhe::CEPPelaTabela() {
    db::Query& q = *qryEntidade;
    const auto campo = [&q](const char* nome) -> db::Field& { return q.FieldByName(QString::fromLatin1(nome)); };
    const QString cep = campo("CEP").AsString();
    if (!cep.isEmpty()) {
        if (!CEPCadastrado(cep)) {
            ui::ApplicationOf(this).MessageBox(QStringLiteral("O CEP %1 não está cadastrado.").arg(dbeCEP->Text()),
                                               QStringLiteral("Mensagem"), ui::MB_ICONWARNING);
            // The focus returns to the CEP for a new entity; in a stored one the user goes on.
            if (q.State() == db::DataSetState::Insert) Foca(dbeCEP);
        } else if (Editando(q) && campo("ENDERECO").AsString().isEmpty()) {
            const db::Value logradouro = U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIN.CEP"), QStringLiteral("Logradouro"),
                                                            QStringLiteral("CEP"), db::Value(cep));
            if (logradouro.IsNull()) campo("ENDERECO").Clear();
            else campo("ENDERECO").SetAsString(logradouro.AsString());
        }
    }
    qryCidade->Close();
    qryCidade->ParamByName(QStringLiteral("CEP")).SetAsString(cep);
    qryCidade->Open();
    const bool achou = !qryCidade->IsEmpty();
    const auto copia = [&](const QString& cidade, const QString& uf) {
        campo("CIDADE").SetAsString(cidade);
        campo("UF").SetAsString(uf);
    };
    // City and state come from the table. Without a match they are blanked when credit approval is
    // on, so that the save demands them; otherwise an existing entity gets back those shown in the
    // entity list, if that list is open.
    if (achou)
        copia(qryCidade->FieldByName(QStringLiteral("DESCRICAO")).AsString(),
              qryCidade->FieldByName(QStringLiteral("UF")).AsString());
    else if (U_TARVO::LeConfiguracao(QStringLiteral("APROVACAO_LIMITE_CREDITO")).AsInteger() == 1)
        copia({}, {});
    else if (situacao == QLatin1String("A") && U_Entidade2::F_Entidade2 && U_Entidade2::F_Entidade2->qryEntidades &&
             U_Entidade2::F_Entidade2->qryEntidades->Active())
        copia(U_Entidade2::F_Entidade2->qryEntidades->FieldByName(QStringLiteral("cidade")).AsString(),
              U_Entidade2::F_Entidade2->qryEntidades->FieldByName(QStringLiteral("uf")).AsString());
    qryCidade->Close();
    if (cep.isEmpty()) return;
    // A last query joins the city by CODIGO, where the one above joined it by ID_CIDADE. An empty
    // result warns and leaves the row as it is.
    db::Query valido(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    valido.SQL().SetText(QString::fromUtf8(SQL_CEP_VALIDO));
    valido.ParamByName(QStringLiteral("CEP")).SetAsString(cep);
    valido.Open();
    if (valido.IsEmpty()) ui::MessageDlg(QStringLiteral("CEP Inválido!!"), ui::MsgDlgType::Warning, ui::mbOK);
}

// Copies the service's answer into the row, which must be in edit. The CEP itself is written when
// it came from a search and left alone when the user typed it. The focus moves to the house
// number, which the answer does not bring.
void TF_Entidade2_Detalhe::PreencheComCEP(const U_CEP::TDadosCEP& dados, bool comCEP) {
    db::Query& q = *qryEntidade;
    if (comCEP) q.FieldByName(QStringLiteral("CEP")).SetAsString(dados.CEP);
    q.FieldByName(QStringLiteral("ENDERECO")).SetAsString(dados.Endereco);
    q.FieldByName(QStringLiteral("BAIRRO")).SetAsString(dados.Bairro);
    q.FieldByName(QStringLiteral("CIDADE")).SetAsString(dados.Municipio);
    q.FieldByName(QStringLiteral("UF")).SetAsString(dados.UF);
    Foca(dbeNumero);
}

// Result 0 brings data, -1 means not found and other values a failure of communication; the last
// two refuse the CEP through Recusa and end the handler.
void TF_Entidade2_Detalhe::CEPPeloServico() {
    if (!U_CEP::F_CEP) return;
    const int resultado = U_CEP::F_CEP->Consulta(dbeCEP->Text());
    if (resultado == -1) Recusa(QStringLiteral("CEP não encontrado!"), dbeCEP);
    if (resultado != 0) Recusa(QStringLiteral("Falha na Comunicação!"), dbeCEP);
    const U_CEP::TDadosCEP& d = U_CEP::F_CEP->Dados;
    // An empty address is filled without asking; one already typed is replaced after the user
    // agrees to the values listed.
    if (!qryEntidade->FieldByName(QStringLiteral("ENDERECO")).AsString().trimmed().isEmpty() &&
        ui::MessageDlg(QStringLiteral("Atualizar o campos?\rEndereço: ") + d.Endereco + QStringLiteral("\rBairro: ") +
                           d.Bairro + QStringLiteral("\rCidade: ") + d.Municipio + u'-' + d.UF,
                       ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
        return;
    PreencheComCEP(d, false);
}

void TF_Entidade2_Detalhe::dbeCEPExit(QObject*) {
    db::Query& q = *qryEntidade;
    // A foreign entity is skipped, its zero CEP not being one to look up.
    if (!q.Active() || q.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString() == QLatin1String("E") || !Editando(q))
        return;
    if (Q_ConfigTarvo->FieldByName(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).AsInteger() == 1)
        CEPPeloServico();
    else
        CEPPelaTabela();
}

// Searches a CEP by address, in the local table or through the service, according to the setting.
void TF_Entidade2_Detalhe::sbPesquisaCEPClick(QObject*) {
    if (!sbPesquisaCEP->Enabled()) return;
    if (Q_ConfigTarvo->FieldByName(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).AsInteger() != 1) {
        Foca(dbeCEP);
        // The CEP in column 1 comes back and the city in column 3 is searched.
        const db::Value cep = Pesquisa(this, QString::fromUtf8(SQL_PESQUISA_CEP), 1, 3);
        if (cep.IsNull()) return;
        if (!Editando(*qryEntidade)) qryEntidade->Edit();
        qryEntidade->FieldByName(QStringLiteral("CEP")).SetAsString(cep.AsString());
        // The field was set by code, so the exit is run by hand to bring the street, city and
        // state.
        dbeCEPExit(dbeCEP);
        return;
    }
    if (!U_CEP::F_CEP) return;
    const int resultado = U_CEP::F_CEP->Pesquisa();
    // -2 ends the search without a message and before the row is put in edit.
    if (resultado == -2) return;
    if (!Editando(*qryEntidade)) qryEntidade->Edit();
    if (resultado == -1) {
        ui::MessageDlg(QStringLiteral("CEP não encontrado!"), ui::MsgDlgType::Error, ui::mbOK);
        Foca(dbeCEP);
    } else if (resultado != 0) {
        ui::MessageDlg(QStringLiteral("Falha na Comunicação!"), ui::MsgDlgType::Error, ui::mbOK);
        Foca(dbeCEP);
    } else {
        PreencheComCEP(U_CEP::F_CEP->Dados, true);
    }
}

void TF_Entidade2_Detalhe::dbeCEPKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    // No test here: sbPesquisaCEPClick itself returns when its button is disabled.
    if (key == Qt::Key_F3) sbPesquisaCEP->Click();
}

void TF_Entidade2_Detalhe::sbCadastroCepClick(QObject*) {
    QPointer<U_CepCadastro::TF_CepCadastro> registro = new U_CepCadastro::TF_CepCadastro(&ui::ApplicationOf(this));
    // The guard frees the form if it still exists after the modal loop; the weak pointer tells
    // whether it does.
    struct Libera {
        QPointer<U_CepCadastro::TF_CepCadastro>& f;
        ~Libera() {
            if (f) f->Free();
        }
    } libera{registro};
    registro->ShowModal();
}

void TF_Entidade2_Detalhe::b_paisClick(QObject*) {
    const db::Value codigo = Pesquisa(this, QString::fromUtf8(SQL_PESQUISA_PAIS), 1, 2);
    if (codigo.IsNull()) return;
    if (!Editando(*qryEntidade)) qryEntidade->Edit();
    qryEntidade->FieldByName(QStringLiteral("CODIGO_PAIS")).SetAsFloat(codigo.AsFloat());
    DBEPaisExit(DBEPais);
}

// Shows the name of the country in the row; an unknown code clears it. The country's internal id
// is not set here but in qryEntidadeBeforePost.
void TF_Entidade2_Detalhe::DBEPaisExit(QObject*) {
    db::Query& q = *qryEntidade;
    if (!q.Active() || !Editando(q)) return;
    const db::Value descricao =
        U_TARVO::BuscaCampo(QStringLiteral("tarvo_fis.pais"), QStringLiteral("descricao"), QStringLiteral("codigo_pais"),
                            db::Value(q.FieldByName(QStringLiteral("CODIGO_PAIS")).AsFloat()));
    db::Field& f = q.FieldByName(QStringLiteral("DESCRICAO_PAIS"));
    if (descricao.IsNull()) f.Clear();
    else f.SetAsString(descricao.AsString());
}

void TF_Entidade2_Detalhe::DBEPaisKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_F3 && b_pais->Enabled()) b_pais->Click();
}

// Refreshes a legal entity from the registry. Pending changes are posted first, which runs the
// checks of qryEntidadeBeforePost, and a refusal stops before the service is called. The row then
// goes back to edit to receive the answer.
void TF_Entidade2_Detalhe::SpeedButton1Click(QObject*) {
    db::Query& q = *qryEntidade;
    if (Editando(q)) q.Post();
    q.Edit();
    pnlConsultaSefaz->SetVisible(true);
    pnlConsultaSefaz->raise();
    // Takes the waiting panel down however the consultation ends, and says so when the row still
    // has no CNAE.
    struct Fim {
        TF_Entidade2_Detalhe& f;
        ~Fim() {
            f.pnlConsultaSefaz->SetVisible(false);
            if (f.qryEntidade->FieldByName(QStringLiteral("CODIGO_CNAE")).AsString().isEmpty())
                ui::MessageDlg(QStringLiteral("A consulta não retonou os dados, favor inserir manualmente!"),
                               ui::MsgDlgType::Information, ui::mbOK);
        }
    } fim{*this};
    ConsultarDadosSefaz(q.FieldByName(QStringLiteral("CPF_CNPJ")).AsString(), q.FieldByName(QStringLiteral("UF")).AsString(),
                        1, 0, TTipoConsulta::ConsultaParcial);
}

// Sends each kind of consultation to its method: Cadastro fills a new entity, Consulta records the
// answer for a client, ConsultaParcial updates a stored entity after a question. Pesquisa has no
// action.
void TF_Entidade2_Detalhe::ConsultarDadosSefaz(const QString& CNPJ, const QString& UF, double codigoEmpresa,
                                                double codigoCliente, TTipoConsulta tipo) {
    switch (tipo) {
        case TTipoConsulta::Cadastro: return CadastroSefaz(CNPJ, codigoEmpresa);
        case TTipoConsulta::Consulta: return ConsultaSefaz(CNPJ, UF, codigoEmpresa, codigoCliente);
        case TTipoConsulta::ConsultaParcial: return ConsultaParcialSefaz(CNPJ, UF, codigoEmpresa);
        case TTipoConsulta::Pesquisa: return;
    }
}

namespace {

// SIMPLES_NACIONAL from the registry's tax regime, for an answer whose
// registration is not cancelled.
int SimplesNacional(const U_SEFAZ::TXMLCadastro& x) {
    // A regime containing "SIMPLES" in upper or lower case gives 1, unless the registration's
    // situation is "0"; "Simples Nacional" with situation "0" gives 0.
    return x.RegimeApuracao.toUpper().contains(QLatin1String("SIMPLES")) && x.SituacaoCadastro != QLatin1String("0") ? 1 : 0;
}

}  // namespace

// Fills a new entity from the registry. Results 0, 1 and 3 bring data, 3 with a CEP that needs
// correcting; another result just leaves the document and the legal form open for typing by hand.
void TF_Entidade2_Detalhe::CadastroSefaz(const QString& CNPJ, double codigoEmpresa) {
    U_SEFAZ::TF_SEFAZ* sefaz = Sefaz();
    if (!sefaz) return;
    const int resultado = sefaz->ConsultaNovoCNPJ(codigoEmpresa, CNPJ);
    if (resultado != 0 && resultado != 1 && resultado != 3) {
        dbeCPF_CNPJ->SetEnabled(true);
        dbrgFormaJuridica->SetEnabled(true);
        return;
    }
    const U_SEFAZ::TXMLCadastro& x = sefaz->XMLCadastro;
    db::Query& q = *qryEntidade;
    // The ten columns are overwritten with the answer, blanks included, unlike
    // ConsultaParcialSefaz, which keeps what the answer lacks.
    const std::pair<const char*, const QString*> campos[] = {
        {"NOME", &x.Nome},     {"FANTASIA", &x.Fantasia}, {"RG_INSCRICAO", &x.IE}, {"ENDERECO", &x.Endereco},
        {"NUMERO", &x.Numero}, {"BAIRRO", &x.Bairro},     {"CIDADE", &x.Cidade},   {"CEP", &x.CEP},
        {"UF", &x.UF},         {"CODIGO_CNAE", &x.CNAE}};
    for (const auto& [campo, valor] : campos) q.FieldByName(QString::fromLatin1(campo)).SetAsString(*valor);
    q.FieldByName(QStringLiteral("SIMPLES_NACIONAL")).SetAsInteger(SimplesNacional(x));
    // The row now describes this document, so document and legal form are fixed; B_NovoClick opens
    // them again for the next entity.
    dbeCPF_CNPJ->SetReadOnly(true);
    dbrgFormaJuridica->SetEnabled(false);
    if (resultado != 3) return;
    ui::MessageDlg(QStringLiteral("A consulta de dados no WebService retornou um CEP inválido! Será necessário corrigir "
                                  "essa informação."),
                   ui::MsgDlgType::Warning, ui::mbOK);
    if (dbeCEP->Enabled() && dbeCEP->CanFocus()) {
        dbeCEP->SetFocus();
        // Selected whole, so that typing replaces the invalid CEP.
        dbeCEP->SelectAll();
    }
}

// Records a consultation for a client: the answer is filed as an occurrence and, when the
// registration's situation is not "1", a block entry is written too. The entity's row is not
// touched.
void TF_Entidade2_Detalhe::ConsultaSefaz(const QString& CNPJ, const QString& UF, double codigoEmpresa,
                                         double codigoCliente) {
    U_SEFAZ::TF_SEFAZ* sefaz = Sefaz();
    if (!sefaz) return;
    // The last answer serves again for the same document.
    const int resultado = sefaz->XMLCadastro.CNPJ != CNPJ ? sefaz->ConsultaCNPJ(codigoEmpresa, CNPJ, UF) : 0;
    if (resultado == 0 || resultado == 1) {
        GravaOcorrenciaConsulta(codigoCliente, CNPJ, sefaz->XMLCadastro.XML);
        if (sefaz->XMLCadastro.SituacaoCadastro != QLatin1String("1")) GravaBloqueioSefaz(codigoCliente);
    }
    // Forgets the document, so a stored answer serves once here and the next call asks the service
    // again.
    sefaz->XMLCadastro.CNPJ.clear();
}

// Updates an entity already registered. CNAE and the tax regime are taken without asking; the
// other values are listed in one question and written after a yes.
void TF_Entidade2_Detalhe::ConsultaParcialSefaz(const QString& CNPJ, const QString& UF, double codigoEmpresa) {
    U_SEFAZ::TF_SEFAZ* sefaz = Sefaz();
    if (!sefaz) return;
    const int resultado = sefaz->ConsultaCNPJ(codigoEmpresa, CNPJ, UF);
    if (resultado != 0 && resultado != 1) return;
    const U_SEFAZ::TXMLCadastro& x = sefaz->XMLCadastro;
    db::Query& q = *qryEntidade;
    q.FieldByName(QStringLiteral("CODIGO_CNAE")).SetAsString(x.CNAE);
    q.FieldByName(QStringLiteral("SIMPLES_NACIONAL")).SetAsInteger(SimplesNacional(x));
    // One table drives both loops, so the values listed in the question are the ones written
    // afterwards. The values are references into the consultation form's answer, which outlives
    // this call.
    const struct {
        const char* rotulo;
        const char* campo;
        const QString& valor;
    } campos[] = {{"Nome: ", "NOME", x.Nome},           {"Fantasia: ", "FANTASIA", x.Fantasia},
                  {"I.E.: ", "RG_INSCRICAO", x.IE},      {"Endereço: ", "ENDERECO", x.Endereco},
                  {"Número: ", "NUMERO", x.Numero},      {"Bairro: ", "BAIRRO", x.Bairro},
                  {"Cidade: ", "CIDADE", x.Cidade},      {"UF: ", "UF", x.UF},
                  {"CEP: ", "CEP", x.CEP}};
    // Blank values are left out, so they are neither shown nor able to erase what the row has.
    QString texto;
    for (const auto& c : campos)
        if (!c.valor.isEmpty()) texto += u'\r' + QString::fromUtf8(c.rotulo) + c.valor;
    if (texto.isEmpty() ||
        ui::MessageDlg(QStringLiteral("Atualizar Dados?") + texto, ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
        return;
    for (const auto& c : campos)
        if (!c.valor.isEmpty()) q.FieldByName(QString::fromLatin1(c.campo)).SetAsString(c.valor);
}

void TF_Entidade2_Detalhe::GravaOcorrenciaConsulta(double codigoCliente, const QString& CNPJ, const QString& xml) {
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(SQL_OCORRENCIA));
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(codigoCliente);
    // The file name is the document followed by the server's date as ddMMyyyy and ".xml".
    q.ParamByName(QStringLiteral("NOME_ARQUIVO"))
        .SetAsString(CNPJ + U_TARVO::DataHoraServidor().toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".xml"));
    q.ParamByName(QStringLiteral("ARQUIVO")).SetAsString(xml);
    q.ExecSQL();
}

// Writes the history entry alone; the client's own row is not changed here.
void TF_Entidade2_Detalhe::GravaBloqueioSefaz(double codigoCliente) {
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(SQL_BLOQUEIO));
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(codigoCliente);
    q.ExecSQL();
}

// ---- Roles held and permitted, opening and deleting a role -----------------

namespace {

// Gives the permissions per entity type from the setups of the connected database user, who may
// have more than one setup.
const char* SQL_SETUP_ENTIDADE = R"(SELECT /*PRG#4370*/ TE.ID_TIPO_ENTIDADE, ISE.PERMISSAO_CADASTRO, ISE.PERMISSAO_APROVACAO,
       ISE.PERMISSAO_FULL
  FROM TARVO_VEN.TIPO_ENTIDADE TE, TARVO_VEN.ITEM_SETUP_ENTIDADE ISE
 WHERE TE.ID_TIPO_ENTIDADE = ISE.ID_TIPO_ENTIDADE
   AND ISE.ID_SETUP_ENTIDADE IN (SELECT SE.ID_SETUP_ENTIDADE
                                   FROM TARVO_VEN.SETUP_ENTIDADE SE
                                  WHERE (UPPER(SE.USERNAME) IN (SELECT USER FROM DUAL))))";

// Removes the link between an entity and one role type, leaving its other roles.
const char* SQL_DEL_RELAC_ENTIDADE = R"(DELETE /*PRG#4370*/ FROM TARVO_VEN.RELACIONAMENTO_ENTIDADE
 WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE
   AND ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE)";

// Matches CEP, street and number exactly, so a street written differently is not found. Clients of
// the same entity are left out.
const char* SQL_LOCALIZA_ENDERECO_CLIENTES = R"(select CODIGO_CLIENTE,
       RAZAO_SOCIAL,
       CGC CNPJ,
       CEP,
       ENDERECO,
       NUMERO,
       BAIRRO,
       DATA_CADASTRO
  from TARVO_FIN.CLIENTE
 where CEP = :CEP
   and ENDERECO = :ENDERECO
   and NUMERO = :NUMERO
   and ID_ENTIDADE <> :ID_ENTIDADE
 order by DATA_CADASTRO desc)";

const char* SQL_PERMISSAO_AGENTE = " SELECT PERMITE_INCLUIR_AGENTE \n   FROM TARVO_RH.FUNCIONARIO F \n"
                                   "  WHERE trim(f.Username) = TRIM(USER) ";

// %1 takes the list from ListaCodigosTipos. The ascending order puts 0 before 1, and TravaCPFCNPJ
// reads the first row, so one held role that forbids the change is enough to lock the document.
const char* SQL_ALTERA_CPF_CNPJ = R"(SELECT I.ALTERA_CPF_CNPJ
  FROM TARVO_VEN.SETUP_ENTIDADE S,
       TARVO_VEN.ITEM_SETUP_ENTIDADE I,
       TARVO_VEN.TIPO_ENTIDADE T
 WHERE S.ID_SETUP_ENTIDADE    = I.ID_SETUP_ENTIDADE
   AND I.ID_TIPO_ENTIDADE     = T.ID_TIPO_ENTIDADE
   AND T.CODIGO_TIPO_ENTIDADE IN (%1)
   AND UPPER(S.USERNAME)      = USER
 ORDER BY I.ALTERA_CPF_CNPJ)";

// Resets the flag straight in the table; bbDelTipoEntidadeClick reloads the entity afterwards, so
// the row shown follows.
const char* SQL_REGIME_ESPECIAL = "update /*PRG#4370*/ tarvo_ven.entidade \n   set regime_especial = 0 \n"
                                  " where id_entidade = :id_entidade";

// The order of the held roles' codes in the document lock's list.
constexpr TPapel kOrdemCodigos[] = {TPapel::Cliente,        TPapel::Representante, TPapel::Fornecedor,
                                    TPapel::Transportadora, TPapel::Pecuarista,    TPapel::Funcionario,
                                    TPapel::Assessor,       TPapel::Cooperado,     TPapel::Terceiro};

// The question before a role's rows are deleted, in TPapel order.
constexpr const char* kPerguntaExclusao[kPapeis] = {
    "Deseja excluir os dados de assessor pecuário?", "Deseja excluir os dados de cliente?",
    "Deseja excluir os dados de fornecedor?",        "Deseja excluir os dados de funcionario?",
    "Deseja excluir os dados de pecuarista?",        "Deseja excluir os dados de representante?",
    "Deseja excluir os dados de transportadora?",    "Deseja excluir os dados do Cooperado?",
    "Deseja excluir os dados de Terceiro?"};

// Mapped by name and not by a cast, because TFormularioPapel also has forms that are not roles,
// such as FuncionarioEmpresas.
TFormularioPapel FormularioDoPapel(TPapel p) {
    switch (p) {
        case TPapel::Assessor: return TFormularioPapel::Assessor;
        case TPapel::Cliente: return TFormularioPapel::Cliente;
        case TPapel::Fornecedor: return TFormularioPapel::Fornecedor;
        case TPapel::Funcionario: return TFormularioPapel::Funcionario;
        case TPapel::Pecuarista: return TFormularioPapel::Pecuarista;
        case TPapel::Representante: return TFormularioPapel::Representante;
        case TPapel::Transportadora: return TFormularioPapel::Transportadora;
        case TPapel::Cooperado: return TFormularioPapel::Cooperado;
        case TPapel::Terceiro: break;
    }
    return TFormularioPapel::Terceiro;
}

// A radio button of an exclusive group cannot be unticked by a click; code does it.
void Desmarca(ui::RadioButton* radio) {
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
}

// The personnel row (newest dismissal first) is a current one: not dismissed.
bool PessoalAtivo(const db::Query& q) {
    return q.Active() && !q.IsEmpty() && q.FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("D");
}

}  // namespace

// Creates the queries for permissions, role deletion and activation and wires the buttons of the
// role group. Like LigaVerificacoes it needs the screen already built.
void TF_Entidade2_Detalhe::LigaPapeis() {
    qrySetupEntidade = NovaConsulta("qrySetupEntidade", QString::fromLatin1(SQL_SETUP_ENTIDADE));
    qryDelRelacEntidade = NovaConsulta("qryDelRelacEntidade", QString::fromLatin1(SQL_DEL_RELAC_ENTIDADE));
    qryLocalizaEnderecoClientes =
        NovaConsulta("qryLocalizaEnderecoClientes", QString::fromLatin1(SQL_LOCALIZA_ENDERECO_CLIENTES));
    dsLocalizaEnderecoClientes.SetDataSet(qryLocalizaEnderecoClientes.get());
    // Executed directly, outside the cached updates, so the activation is written at once within
    // the open transaction.
    Q_BloqueioDesbloqueio = NovaConsulta(
        "Q_BloqueioDesbloqueio",
        QStringLiteral("UPDATE TARVO_VEN.ENTIDADE\n   SET ATIVA = :ATIVA,\n       DATA_BLOQUEIO_DESBLOQUEIO = SYSDATE,\n"
                       "       USUARIO_BLOQUEIO_DESBLOQUEIO = TRIM(USER)\n WHERE ID_ENTIDADE = :ID_ENTIDADE"));
    const ui::FormBuilder& b = Tela.Construtor();
    bbEditTipoEntidade = b.Get<ui::Button>(QStringLiteral("bbEditTipoEntidade"));
    bbDelTipoEntidade = b.Get<ui::Button>(QStringLiteral("bbDelTipoEntidade"));
    pnlInativada = b.Get<ui::Panel>(QStringLiteral("pnlInativada"));
    // The nine radio buttons share this handler, whatever its name says; it works from the
    // selected role, not from the sender.
    for (ui::RadioButton* r : RadiosPapel) r->OnClick = [this](QObject* s) { rbAssessorPecuarioClick(s); };
    bbEditTipoEntidade->OnClick = [this](QObject* s) { bbEditTipoEntidadeClick(s); };
    bbDelTipoEntidade->OnClick = [this](QObject* s) { bbDelTipoEntidadeClick(s); };
    B_Bloquear->OnClick = [this](QObject* s) { B_BloquearClick(s); };
    B_Historico->OnClick = [this](QObject* s) { B_HistoricoClick(s); };
    // Off until a role is selected, when rbAssessorPecuarioClick decides on both.
    bbEditTipoEntidade->SetEnabled(false);
    bbDelTipoEntidade->SetEnabled(false);
}

// False also when no row is loaded, which keeps roles from being added to nothing.
bool TF_Entidade2_Detalhe::Ativa() const {
    return qryEntidade->Active() && !qryEntidade->IsEmpty() &&
           qryEntidade->FieldByName(QStringLiteral("ATIVA")).AsInteger() == 1;
}

// Turns the user's setups into the mask TiposPermitidos. Registration permission or full
// permission is enough; approval alone is not. Several setups add up: one that allows client
// (0x002) and one that allows supplier (0x004) give 0x006.
void TF_Entidade2_Detalhe::CarregaPermissoesCadastro() {
    TiposPermitidos = 0;
    db::Query& q = *qrySetupEntidade;
    q.Close();
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.FieldByName(QStringLiteral("PERMISSAO_CADASTRO")).AsInteger() != 1 &&
            q.FieldByName(QStringLiteral("PERMISSAO_FULL")).AsInteger() != 1)
            continue;
        const double tipo = q.FieldByName(QStringLiteral("ID_TIPO_ENTIDADE")).AsFloat();
        // A setup row names a type by its id, so it is compared with the ids read from
        // Q_Parametro_Setup.
        for (int i = 0; i < kPapeis; ++i)
            if (IdTipo(TPapel(i)) == tipo) TiposPermitidos |= BitDoPapel(TPapel(i));
    }
    q.Close();
}

// A role can be chosen when the user may maintain it and the entity is active or already holds it;
// an inactive entity therefore takes no new role.
void TF_Entidade2_Detalhe::HabilitaTiposEntidade() {
    const bool ativa = Ativa();
    for (int i = 0; i < kPapeis; ++i) {
        const bool permitido = (TiposPermitidos & BitDoPapel(TPapel(i))) != 0;
        RadiosPapel[std::size_t(i)]->SetEnabled(permitido && (ativa || PossuiPapel(TPapel(i))));
    }
    // The buttons depend on the same facts as the radios, so they are recomputed too.
    rbAssessorPecuarioClick(nullptr);
}

std::optional<TPapel> TF_Entidade2_Detalhe::PapelSelecionado() const {
    for (int i = 0; i < kPapeis; ++i)
        if (RadiosPapel[std::size_t(i)]->Checked()) return TPapel(i);
    return std::nullopt;
}

// Sets the detail and delete buttons for the selected role. Detail needs just a selection;
// deleting also needs the role to be held, the entity active and the form not driven by the
// vehicle screen.
void TF_Entidade2_Detalhe::rbAssessorPecuarioClick(QObject*) {
    const std::optional<TPapel> papel = PapelSelecionado();
    bbEditTipoEntidade->SetEnabled(papel.has_value());
    bool exclui = papel && PossuiPapel(*papel) && !ativandoDaTelaVeiculos && Ativa();
    // A client whose ORIGEM is not "C" may not be deleted here. PossuiPapel is tested first, so
    // the field is read from an existing row.
    if (papel == TPapel::Cliente && PossuiPapel(TPapel::Cliente) &&
        qryCliente->FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("C"))
        exclui = false;
    // An employee with a dismissal date stays, in line with the delete statement, which spares
    // such rows.
    if (papel == TPapel::Funcionario && PossuiPapel(TPapel::Funcionario) &&
        !qryFuncionario->FieldByName(QStringLiteral("DATA_DEMISSAO")).IsNull())
        exclui = false;
    bbDelTipoEntidade->SetEnabled(exclui);
}

// A user without a personnel row is treated like one without the permission: warned and refused.
bool TF_Entidade2_Detalhe::Verifica_Permissao_Manutencao_Agente() {
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromLatin1(SQL_PERMISSAO_AGENTE));
    q.Open();
    if (!q.IsEmpty() && q.FieldByName(QStringLiteral("PERMITE_INCLUIR_AGENTE")).AsInteger() != 0) return true;
    ui::MessageBoxFlags(QStringLiteral("Usuário sem Permissão para efetuar manutenção dos Agentes de Vendas! Verificar "
                                       "com o Administrador do Sistema as permissões no cadastro de Funcionário!"),
                        QStringLiteral("Atenção"), ui::MB_ICONWARNING);
    return false;
}

// Lists the codes of the held roles for an IN clause: client and supplier give "1,3". Without a
// role it gives "0", since an empty list would be invalid SQL.
QString TF_Entidade2_Detalhe::ListaCodigosTipos() const {
    QStringList codigos;
    for (TPapel p : kOrdemCodigos)
        if (PossuiPapel(p)) codigos << QString::number(Dados(p).codigo);
    return codigos.isEmpty() ? QStringLiteral("0") : codigos.join(QLatin1Char(','));
}

// Opens or locks the document by the user's permission over the held roles. With no permission row
// for them the edit keeps the state it had.
void TF_Entidade2_Detalhe::TravaCPFCNPJ() {
    // The list holds the fixed codes of the roles only.
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromLatin1(SQL_ALTERA_CPF_CNPJ).arg(ListaCodigosTipos()));
    q.Open();
    if (q.IsEmpty()) return;
    const bool altera = q.FieldByName(QStringLiteral("ALTERA_CPF_CNPJ")).AsInteger() != 0;
    // Enabled, read-only and colour change together, so that no earlier lock is left half in
    // place.
    dbeCPF_CNPJ->SetEnabled(altera);
    dbeCPF_CNPJ->SetReadOnly(!altera);
    dbeCPF_CNPJ->SetColor(palette().color(altera ? QPalette::Base : QPalette::Window));
}

void TF_Entidade2_Detalhe::AbrePapel(TPapel papel) {
    const TFormularioPapel formulario = FormularioDoPapel(papel);
    // Tested before opening, because AbreFormularioPapel does nothing, without a word, for an
    // unregistered role.
    if (!FormularioPapelRegistrado(formulario)) {
        ui::MessageDlg(QStringLiteral("O cadastro de %1 não está disponível.").arg(QString::fromUtf8(Dados(papel).legenda)),
                       ui::MsgDlgType::Information, ui::mbOK);
        return;
    }
    AbreFormularioPapel(formulario);
}

// Opens the form of the selected role after the checks that role needs. False means that the check
// refused and the caller must not reload the entity; true also covers the case of no role
// selected.
bool TF_Entidade2_Detalhe::AbrePapelSelecionado() {
    db::Query& q = *qryEntidade;
    // True for a role already held or one about to be opened, so the state registration is
    // demanded before the first client, supplier or carrier row exists.
    const auto marcado = [this](TPapel p) { return CaixasPapel[std::size_t(p)]->Checked() || RadiosPapel[std::size_t(p)]->Checked(); };
    if ((marcado(TPapel::Cliente) || marcado(TPapel::Fornecedor) || marcado(TPapel::Transportadora)) &&
        EmpresaNoBrasil() && q.FieldByName(QStringLiteral("RG_INSCRICAO")).AsString().isEmpty()) {
        ui::MessageBoxFlags(Label14->Caption() + QStringLiteral(" não informado!"), QStringLiteral("Atenção"),
                            ui::MB_ICONWARNING);
        Foca(dbeInscricaoEstadual);
        return false;
    }
    const std::optional<TPapel> papel = PapelSelecionado();
    if (!papel) return true;
    const auto jaCadastrada = [&](const char* como) {
        ui::MessageDlg(QStringLiteral("A Entidade %1 já está cadastrada como \"%2\"!")
                           .arg(q.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString(), QString::fromUtf8(como)),
                       ui::MsgDlgType::Information, ui::mbOK);
    };
    switch (*papel) {
        case TPapel::Cliente:
            // Set before the address check, whose dialog runs before the flag is read below. If it
            // is then false, the client form does not open and the radio is cleared.
            cadastraEnderecoCliente = true;
            if (U_TARVO::LeConfiguracao(QStringLiteral("VALIDAR_ENDERECO_CLIENTE")).AsInteger() == 1 &&
                !cbCliente->Checked())
                ConfirmaMesmoEndereco();
            if (cadastraEnderecoCliente) AbrePapel(TPapel::Cliente);
            else Desmarca(rbCliente);
            return true;
        case TPapel::Funcionario:
            // A person cannot be a current third party and an employee at once; a dismissed one
            // does not stand in the way. The third-party case below applies the same rule in
            // reverse.
            if (cbTerceiro->Checked() && PessoalAtivo(*qryTerceiro)) {
                jaCadastrada("Terceiro");
                return false;
            }
            AbreFuncionario();
            return true;
        case TPapel::Terceiro:
            if (cbFuncionario->Checked() && PessoalAtivo(*qryFuncionario)) {
                jaCadastrada("Funcionário");
                return false;
            }
            AbrePapel(TPapel::Terceiro);
            return true;
        default: AbrePapel(*papel); return true;
    }
}

// Shows the clients of other entities registered at the same address; with none found no dialog
// appears and cadastraEnderecoCliente keeps its value.
void TF_Entidade2_Detalhe::ConfirmaMesmoEndereco() {
    db::Query& clientes = *qryLocalizaEnderecoClientes;
    const db::Query& q = *qryEntidade;
    clientes.Close();
    for (const char* campo : {"CEP", "ENDERECO", "NUMERO"})
        clientes.ParamByName(QString::fromLatin1(campo)).SetAsString(q.FieldByName(QString::fromLatin1(campo)).AsString());
    clientes.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(q.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat());
    clientes.Open();
    if (clientes.IsEmpty()) return;
    QPointer<ui::Form> dialogo = new U_Entidade2_Cliente_EnderecoR::TF_Entidade2_Cliente_EnderecoR(&ui::ApplicationOf(this));
    struct Libera {
        QPointer<ui::Form>& d;
        ~Libera() {
            if (d) d->Free();
        }
    } libera{dialogo};
    dialogo->ShowModal();
}

// With payroll in use and rows for this entity, the list of companies opens in place of the
// employee form. If the list is not registered, the setting is off or the query is empty, the
// plain form opens.
void TF_Entidade2_Detalhe::AbreFuncionario() {
    const TFormularioTemporario empresas(TFormularioPapel::FuncionarioEmpresas, &ui::ApplicationOf(this));
    // A null form, or one without this interface, gives null here and so leads to the plain
    // employee form.
    auto* lista = dynamic_cast<IFormularioFuncionarioEmpresas*>(empresas.Formulario());
    if (lista && U_TARVO::LeConfiguracao(QStringLiteral("UTILIZA_FOLHA_PAGAMENTO")).AsInteger() == 1) {
        db::Query& principal = lista->MainTableEmpresas();
        principal.Close();
        principal.ParamByName(QStringLiteral("id_entidade"))
            .SetAsFloat(qryEntidade->FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat());
        principal.Open();
        if (!principal.IsEmpty()) {
            empresas.Formulario()->ShowModal();
            return;
        }
    }
    AbrePapel(TPapel::Funcionario);
}

// Saves the entity before a role form opens, as the role rows refer to it. Afterwards the entity
// is loaded again, so that the boxes show what the role form wrote.
void TF_Entidade2_Detalhe::bbEditTipoEntidadeClick(QObject*) {
    if (GravaEntidade() && AbrePapelSelecionado())
        PreparaDetalhe(qryEntidade->FieldByName(QStringLiteral("ID_ENTIDADE")).AsInteger(), false);
    // A role form may have written its rows without committing them.
    if (!NenhumPapel()) ConfirmaTransacao();
}

// Deletes the selected role after a question. The role's own row goes first, by its update object,
// then the relationship row; both stay in the transaction until ConfirmaTransacao commits them.
void TF_Entidade2_Detalhe::bbDelTipoEntidadeClick(QObject*) {
    db::Database& banco = U_DataModule_Library::DataModule_Library->Database1;
    // Makes sure both deletes can still be rolled back together.
    if (!banco.InTransaction()) banco.StartTransaction();
    const int id = qryEntidade->FieldByName(QStringLiteral("ID_ENTIDADE")).AsInteger();
    const std::optional<TPapel> papel = PapelSelecionado();
    if (papel && ui::MessageBoxFlags(QString::fromUtf8(kPerguntaExclusao[int(*papel)]), QStringLiteral("Mensagem"),
                                     ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES) {
        db::Query& consulta = ConsultaPapel(*papel);
        db::UpdateSQL* atualiza = consulta.UpdateObject();
        // Loads the old values of the role's current row into the delete statement, whose WHERE
        // uses them as its key.
        atualiza->SetParams(db::UpdateKind::Delete);
        atualiza->ExecSQL(db::UpdateKind::Delete);
        qryDelRelacEntidade->ParamByName(QStringLiteral("OLD_ID_ENTIDADE")).SetAsFloat(id);
        qryDelRelacEntidade->ParamByName(QStringLiteral("ID_TIPO_ENTIDADE")).SetAsFloat(IdTipo(*papel));
        qryDelRelacEntidade->ExecSQL();
        // The special regime belongs to this role, so it leaves the screen and the entity's row
        // with it.
        if (*papel == TPapel::Pecuarista) {
            pnlRegimeEspecial->SetVisible(false);
            db::Query regime(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
            regime.SQL().SetText(QString::fromLatin1(SQL_REGIME_ESPECIAL));
            regime.ParamByName(QStringLiteral("id_entidade")).SetAsFloat(id);
            regime.ExecSQL();
        }
    }
    // Reloads the entity also after a "no", or with no role selected.
    PreparaDetalhe(id, false);
}

// ---- Activation and inactivation ----------------------------------------------

namespace {

const char* SQL_DIREITOS_BLOQUEIO = " select permite_bloquear_entidade, permite_desbloquear_entidade from tarvo_rh.funcionario \n"
                                    "  where username = :usuario ";

}  // namespace

// The code can be typed for a new entity alone; in a stored one it is locked and greyed.
void TF_Entidade2_Detalhe::MostraCodigo() {
    const bool novo = situacao == QLatin1String("N");
    dbeEntidade->SetEnabled(novo);
    dbeEntidade->SetColor(novo ? palette().color(QPalette::Base) : palette().color(QPalette::Light));
    dbeEntidade->SetReadOnly(!novo);
}

// Shows the entity as active or inactive. Inactive disables the whole form and remembers that in
// bloqueada_; active undoes that lock if there was one.
void TF_Entidade2_Detalhe::ApresentaAtivacao(bool ativa) {
    // Keeps what the next click of the button will do: activate while the entity is inactive, and
    // the reverse.
    ativarAoClicar_ = !ativa;
    Legenda(B_Bloquear, ativa ? QStringList{"&Inativar", "&Inactivar", "&Deactivate"}
                              : QStringList{"&Ativar", "&Activar", "&Activate"});
    pnlInativada->SetVisible(!ativa);
    if (!ativa) {
        U_TARVO::HabilitaComponentes(this, false);
        // What an inactive entity still allows: leaving, reading the history and being activated
        // again.
        for (ui::SpeedButton* b : {B_Sair, B_Historico, B_Bloquear}) b->SetEnabled(true);
        bloqueada_ = true;
        return;
    }
    // Only a lock is undone: an active entity keeps the states its layout gave it.
    if (!bloqueada_) return;
    bloqueada_ = false;
    U_TARVO::HabilitaComponentes(this, true);
    // What the switch knows nothing of comes back as the form sets it: the legal
    // form's layout, the code by mode, the legal form and the document of an
    // existing entity, the role boxes (they only show what is held), "&Grava" by
    // the row's state, and "&Novo" kept off for the vehicle screen's driver.
    AplicaFormaJuridica(dbrgFormaJuridica->ItemIndex());
    MostraCodigo();
    if (situacao == QLatin1String("A")) {
        dbrgFormaJuridica->SetEnabled(false);
        TravaCPFCNPJ();
    }
    for (ui::CheckBox* c : CaixasPapel) c->SetEnabled(false);
    AtualizaBotaoGrava();
    if (ativandoDaTelaVeiculos) B_Novo->SetEnabled(false);
}

// Activates or inactivates the entity after a confirmation login. The rights checked are those of
// the user who logs in there, who may differ from the one working.
void TF_Entidade2_Detalhe::B_BloquearClick(QObject*) {
    QPointer<U_Login_Confirmacao::TF_Login_Confirmacao> login =
        new U_Login_Confirmacao::TF_Login_Confirmacao(&ui::ApplicationOf(this));
    struct Libera {
        QPointer<U_Login_Confirmacao::TF_Login_Confirmacao>& d;
        ~Libera() {
            if (d) d->Free();
        }
    } libera{login};
    login->Senha->SetText(QString());
    login->ShowModal();
    // The pointer is tested first, as the dialog may be gone after the modal loop; a login not
    // completed changes nothing.
    if (!login || !login->conectou) return;
    db::Query direitos(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    direitos.SQL().SetText(QString::fromLatin1(SQL_DIREITOS_BLOQUEIO));
    direitos.ParamByName(QStringLiteral("usuario")).SetAsString(login->Usuario->Text());
    direitos.Open();
    // Copied before ApresentaAtivacao, which reverses the flag, because it is still needed for the
    // rights, the update and the messages.
    const bool ativar = ativarAoClicar_;
    const char* direito = ativar ? "permite_desbloquear_entidade" : "permite_bloquear_entidade";
    // A user without a personnel row is refused like one without the right.
    if (direitos.IsEmpty() || direitos.FieldByName(QString::fromLatin1(direito)).AsInteger() != 1) {
        ui::MessageDlg(ativar ? QStringLiteral("Atenção! Usuário sem permissão para Ativar Entidade! Verifique! ")
                              : QStringLiteral("Atenção! Usuário sem permissão para Inativar Entidade! Verifique! "),
                       ui::MsgDlgType::Error, ui::mbOK);
        SilentAbort();
    }
    db::Query& bloqueio = *Q_BloqueioDesbloqueio;
    bloqueio.ParamByName(QStringLiteral("ATIVA")).SetAsInteger(ativar ? 1 : 0);
    bloqueio.ParamByName(QStringLiteral("ID_ENTIDADE"))
        .SetAsFloat(qryEntidade->FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat());
    bloqueio.ExecSQL();
    // ATIVA is among the columns the entity's update writes, so the row in memory takes the new
    // value as well; with the old one, the next save would undo the update just made.
    if (!Editando(*qryEntidade)) qryEntidade->Edit();
    qryEntidade->FieldByName(QStringLiteral("ATIVA")).SetAsInteger(ativar ? 1 : 0);
    ApresentaAtivacao(ativar);
    for (ui::DBGrid* grade : {Contatos->ccDBTableView1, Contatos->grdEmail}) grade->SetEnabled(ativar);
    // Activity has changed, so the roles that can be chosen and the delete button are worked out
    // again.
    HabilitaTiposEntidade();
    ui::MessageDlg(ativar ? QStringLiteral("Entidade Ativada com Sucesso!") : QStringLiteral("Entidade Inativada com Sucesso!"),
                   ui::MsgDlgType::Information, ui::mbOK);
}

void TF_Entidade2_Detalhe::B_HistoricoClick(QObject*) {
    if (F_Historico_Entidade) F_Historico_Entidade->ShowModal();
}

// ---- Saving, closing and the transaction ----------------------------------

namespace {

void AvisoMensagem(const QString& texto) { ui::MessageBoxFlags(texto, QStringLiteral("Mensagem"), ui::MB_ICONWARNING); }

ui::Control* ControleDe(const ui::Form* form, const char* nome) {
    return dynamic_cast<ui::Control*>(ui::FindComponent(form, QString::fromLatin1(nome)));
}

// The message, the focus to the named control and a silent abort.
[[noreturn]] void RecusaCampo(const ui::Form* form, const QString& mensagem, const char* controle) {
    ui::MessageDlg(mensagem, ui::MsgDlgType::Error, ui::mbOK);
    if (ui::Control* c = ControleDe(form, controle)) Foca(c);
    SilentAbort();
}

// Blanks are not empty here: a text of spaces passes as filled in.
bool Vazio(const db::Field& f) { return f.IsNull() || f.AsString().isEmpty(); }

// The role rows the save copies the entity's common data into, in the order
// they are written, and the columns each takes from the snapshot.
using TColunas = std::vector<std::pair<const char*, QString TEntidade::*>>;

// The columns client and supplier have in common. The trade name is left to the callers, because
// its column is spelled differently in the two tables.
const TColunas& ColunasEnderecoComuns() {
    static const TColunas c = {{"TIPO_PESSOA", &TEntidade::TipoPessoa}, {"CGC", &TEntidade::CGC},
                               {"INSCRICAO_ESTADUAL", &TEntidade::IE},  {"RAZAO_SOCIAL", &TEntidade::Nome},
                               {"CEP", &TEntidade::CEP},                 {"ENDERECO", &TEntidade::Endereco},
                               {"NUMERO", &TEntidade::Numero},           {"BAIRRO", &TEntidade::Bairro},
                               {"CIDADE", &TEntidade::Cidade},           {"UF", &TEntidade::UF},
                               {"CAIXA_POSTAL", &TEntidade::CaixaPostal}, {"E_MAIL", &TEntidade::EMail},
                               {"FONE", &TEntidade::Fone},               {"FAX", &TEntidade::FAX}};
    return c;
}

// Takes the base by value, so the shared list is copied and not lengthened.
TColunas Com(TColunas base, const TColunas& mais) {
    base.insert(base.end(), mais.begin(), mais.end());
    return base;
}

// Columns are paired with members of the snapshot. A name that matches neither a field of the
// query nor a parameter of the statement is passed over silently by PoeValor, so it has to be
// spelled as in both.
const TColunas kColunasRepresentante = {
    {"TIPO_PESSOA", &TEntidade::TipoPessoa}, {"CGC_CPF", &TEntidade::CGC},
    {"INSCRICAO_ESTADUAL_RG", &TEntidade::IE}, {"RAZAO_SOCIAL", &TEntidade::Nome},
    {"NOME_FANTASIA", &TEntidade::Fantasia}, {"CEP", &TEntidade::CEP},
    {"ENDERECO", &TEntidade::Endereco},      {"NUMERO", &TEntidade::Numero},
    {"BAIRRO", &TEntidade::Bairro},          {"CIDADE", &TEntidade::Cidade},
    {"UF", &TEntidade::UF},                  {"CAIXA_POSTAL", &TEntidade::CaixaPostal},
    {"E_MAIL", &TEntidade::EMail},           {"FONE", &TEntidade::Fone},
    {"FAX", &TEntidade::FAX},                {"FONE_CELULAR", &TEntidade::Celular}};

const TColunas kColunasTransportadora = {
    {"RAZAO_SOCIAL", &TEntidade::Nome}, {"ENDERECO", &TEntidade::Endereco}, {"NUMERO", &TEntidade::Numero},
    {"BAIRRO", &TEntidade::Bairro},     {"CIDADE", &TEntidade::Cidade},     {"CEP", &TEntidade::CEP},
    {"UF", &TEntidade::UF},             {"CGC", &TEntidade::CGC},           {"INSCRICAO_ESTADUAL", &TEntidade::IE},
    {"TELEFONE", &TEntidade::Fone},     {"FAX", &TEntidade::FAX}};

// Writes the value twice: in the statement's parameter, which is what ExecSQL sends, and in the
// row, so that the query in memory agrees with the table.
void PoeValor(db::Query& q, db::Params& params, const char* coluna, const db::Value& valor) {
    const QString nome = QString::fromLatin1(coluna);
    if (db::Field* f = q.FindField(nome)) f->SetValue(valor);
    if (db::Param* p = params.FindParam(nome)) p->SetValue(valor);
}

}  // namespace

QString TF_Entidade2_Detalhe::TextoConfig(const char* campo) const {
    return Q_ConfigTarvo->FieldByName(QString::fromLatin1(campo)).AsString();
}

// Looks at the boxes, that is, at the roles held at the last load; a selected radio does not
// count.
bool TF_Entidade2_Detalhe::NenhumPapel() const {
    return std::none_of(CaixasPapel.begin(), CaixasPapel.end(), [](const ui::CheckBox* c) { return c->Checked(); });
}

// Refuses a save without a document or with one another entity has. It returns true or aborts; no
// path returns false. The texts are compared as typed, punctuation included, unlike in
// ConsultaDocumentoDuplicado.
bool TF_Entidade2_Detalhe::VerificaCPFCNPJExistente() {
    db::Query& q = *qryEntidade;
    // Foreign entities, and a company outside Brazil on the next line, are exempt.
    if (!Editando(q) || dbrgFormaJuridica->ItemIndex() == kExterior) return true;
    if (!EmpresaNoBrasil()) return true;
    if (dbeCPF_CNPJ->Text().isEmpty()) {
        AvisoMensagem(QStringLiteral("O campo CPF/CNPJ não pode ser nulo."));
        Foca(dbeCPF_CNPJ);
        SilentAbort();
    }
    db::Query outra(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    outra.SQL().SetText(QStringLiteral(
        "SELECT /*PRG#4370*/ ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ\n  FROM TARVO_VEN.ENTIDADE\n"
        " WHERE CPF_CNPJ = :CPF_CNPJ\n   AND ID_ENTIDADE <> :OLD_ID_ENTIDADE"));
    outra.ParamByName(QStringLiteral("CPF_CNPJ")).SetAsString(dbeCPF_CNPJ->Text());
    outra.ParamByName(QStringLiteral("OLD_ID_ENTIDADE")).SetAsFloat(q.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat());
    outra.Open();
    if (outra.IsEmpty()) return true;
    const QString quem = QStringLiteral("\"%1\" (código %2)")
                             .arg(outra.FieldByName(QStringLiteral("NOME")).AsString(),
                                  outra.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString());
    AvisoMensagem(QStringLiteral("A entidade %1 já possui o CPF/CNPJ \"%2\".").arg(quem, dbeCPF_CNPJ->Text()));
    Foca(dbeCPF_CNPJ);
    SilentAbort();
}

// Saves the entity and tells whether it did. The CEP has to be known to the service or to the
// table, except for a foreign entity. The database transaction stays open: committing is up to
// ConfirmaTransacao.
bool TF_Entidade2_Detalhe::GravaEntidade() {
    db::Query& q = *qryEntidade;
    const QString cep = dbeCEP->Text();
    const bool exterior = dbrgFormaJuridica->ItemIndex() == kExterior;
    if (TextoConfig("UTILIZA_WEBSERVICE_CEP") == QLatin1String("1")) {
        if (!exterior && U_CEP::F_CEP && U_CEP::F_CEP->Consulta(cep) != 0) {
            ui::MessageDlg(QStringLiteral("CEP não encontrado!"), ui::MsgDlgType::Error, ui::mbOK);
            return false;
        }
    } else if (!exterior) {
        db::Query cidade(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
        cidade.SQL().SetText(QString::fromLatin1(SQL_CIDADE_CEP));
        cidade.ParamByName(QStringLiteral("CEP")).SetAsString(cep);
        cidade.Open();
        if (cidade.IsEmpty()) {
            ui::MessageDlg(QStringLiteral("CEP não encontrado!"), ui::MsgDlgType::Warning, ui::mbOK);
            return false;
        }
    }
    try {
        // Applying runs qryEntidadeUpdateRecord for the pending row; CommitUpdates then empties
        // the cache, so the same change is not written a second time.
        q.ApplyUpdates();
        q.CommitUpdates();
    } catch (...) {
        // Puts the row back in edit, so the user can correct it and save again; the error goes on
        // to the caller.
        if (!Editando(q)) q.Edit();
        throw;
    }
    return true;
}

// The checks and completions before the entity's row is posted. A refusal throws, so the first one
// that fails stops the post, and the later ones wait for the next attempt. The document of a
// foreign entity and ID_PAIS are also filled in here.
void TF_Entidade2_Detalhe::qryEntidadeBeforePost(db::DataSet& d) {
    const auto campo = [&d](const char* nome) -> db::Field& { return d.FieldByName(QString::fromLatin1(nome)); };
    // With telemarketing on, the telephones are kept on their own page, so the three fields of the
    // data page are not checked.
    const bool telemarketing = TextoConfig("UTILIZA_TELEMARKETING") == QLatin1String("1");
    // 1-2: the telephone fields of the data page.
    if (TextoConfig("OBRIGATORIEDADE_TELEFONE") == QLatin1String("1") && !telemarketing && Vazio(campo("FONE")))
        RecusaCampo(this, QStringLiteral("É necessário informar o Telefone, por favor verifique! "), "dbeFone");
    if (!telemarketing)
        for (const auto& [coluna, tipo] : {std::pair{"FONE", "T"}, {"FAX", "F"}, {"CELULAR", "C"}})
            if (!campo(coluna).AsString().isEmpty())
                ValidaTelefone(0, campo(coluna).AsString(), QString::fromLatin1(tipo));
    // 3-7: the address.
    const db::Field& cep = campo("CEP");
    // A null CEP is refused for a new entity and tolerated in a stored one; an empty text that is
    // not null is refused in both.
    if ((cep.IsNull() && situacao == QLatin1String("N")) || (!cep.IsNull() && cep.AsString().isEmpty()))
        RecusaCampo(this, QStringLiteral("O Campo CEP não pode ser nulo! "), "dbeCEP");
    // Dots and spaces are taken out before counting: "R. A" leaves "RA", two characters, and is
    // refused, while "Rua" leaves three and passes.
    QString endereco = U_TARVO::SubstituiTexto(campo("ENDERECO").AsString(), QStringLiteral("."), QString());
    endereco = U_TARVO::SubstituiTexto(endereco, QStringLiteral(" "), QString());
    if (endereco.size() < 3)
        RecusaCampo(this,
                    QStringLiteral("O campo endereço deve conter mais que três caracteres, diferentes de pontos e "
                                   "espaços! "),
                    "dbeEndereco");
    if (Vazio(campo("NUMERO"))) RecusaCampo(this, QStringLiteral("O Campo Número não pode ser nulo! "), "dbeNumero");
    if (Vazio(campo("BAIRRO"))) RecusaCampo(this, QStringLiteral("O Campo Bairro não pode ser nulo! "), "dbeBairro");
    if (Vazio(campo("CIDADE"))) RecusaCampo(this, QStringLiteral("O Campo Cidade não pode ser nulo! "), "dbeCidade");
    // 8-11: the documents.
    const db::Field& inscricao = campo("RG_INSCRICAO");
    if (!inscricao.IsNull() && inscricao.AsString().isEmpty()) {
        AvisoMensagem(QStringLiteral("O campo \"RG/Inscr. Est.\" não pode ser nulo."));
        SilentAbort();
    }
    const QString tipo = campo("TIPO_ENTIDADE").AsString();
    // Covers a foreign entity whose document was cleared after ValoresFormaJuridica had filled it.
    if (dbrgFormaJuridica->ItemIndex() == kExterior && campo("CPF_CNPJ").IsNull())
        campo("CPF_CNPJ").SetAsString(campo("CODIGO_ENTIDADE").AsString());
    // Checked again here because a save can be asked for without the document's edit losing the
    // focus.
    if (!ValidaCPFCNPJ()) SilentAbort();
    if (dbrgFormaJuridica->ItemIndex() == kJuridica && EmpresaNoBrasil() &&
        U_TARVO::LeConfiguracao(QStringLiteral("validar_inscricao_estadual")).AsInteger() == 1 &&
        U_TARVO::ValidaInscricaoEstadual(inscricao.AsString(), campo("UF").AsString()) == 1)
        RecusaCampo(this, QStringLiteral("A Inscrição Estadual não é válida !"), "dbeInscricaoEstadual");
    // 12: credit approval needs the city and the state.
    if (U_TARVO::LeConfiguracao(QStringLiteral("APROVACAO_LIMITE_CREDITO")).AsInteger() == 1 &&
        (Vazio(campo("CIDADE")) || Vazio(campo("UF"))))
        RecusaCampo(this, QStringLiteral("É necessário informar a Cidade !"), "dbeCidade");
    // 13: the country.
    db::Field& pais = campo("ID_PAIS");
    // A foreign entity gets the id of the country typed. The others get the company's country when
    // its code is one of the two listed; otherwise the id stays null.
    if (tipo == QLatin1String("E")) {
        pais.SetValue(U_TARVO::BuscaCampo(QStringLiteral("tarvo_fis.pais"), QStringLiteral("Id_Pais"),
                                          QStringLiteral("codigo_pais"), campo("CODIGO_PAIS").Value()));
    } else {
        pais.Clear();
        const int paisEmpresa = U_TARVO::LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).AsInteger();
        if (paisEmpresa == 55 || paisEmpresa == 5860)
            pais.SetValue(U_TARVO::BuscaCampo(QStringLiteral("tarvo_fis.pais"), QStringLiteral("Id_Pais"),
                                              QStringLiteral("codigo_pais"), db::Value(paisEmpresa)));
    }
    // 14-15.
    if (tipo == QLatin1String("F") && campo("NUMERO_RG").AsString().trimmed().isEmpty())
        RecusaCampo(this, QStringLiteral("Para Pessoa Física, é necessário preencher o campo RG! Por favor, verifique! "),
                    "dbeNumeroRG");
    if (!U_TARVO::ValidaEmail(campo("E_MAIL").AsString()))
        RecusaCampo(this, QStringLiteral("Atenção! Este email é inválido! Por favor verifique!"), "dbeEmail");
    // 16-17.
    VerificaProprietarioVeiculo(d);
    AtualizaDocumentoPecuarista(d);
    // 19.
    VerificaEmailFaturamento();
}

// A vehicle owner who is, or is about to be, a third party must have a birth date. An entity that
// is no owner, or has the date, passes.
void TF_Entidade2_Detalhe::VerificaProprietarioVeiculo(db::DataSet& d) {
    db::Query& proprietario = *Q_Proprietario;
    proprietario.Close();
    proprietario.ParamByName(QStringLiteral("cpf_cnpj")).SetAsString(d.FieldByName(QStringLiteral("CPF_CNPJ")).AsString());
    proprietario.Open();
    if (proprietario.IsEmpty() || !d.FieldByName(QStringLiteral("DATA_NASCIMENTO")).IsNull()) return;
    if (cbTerceiro->Checked() || rbTerceiro->Checked())
        RecusaCampo(this, QStringLiteral("É Necessário Informar a Data de Nascimento! "), "dbeDataNascimento");
}

// Carries a changed document over to the cattle-farmer record, using that role's form without
// showing it.
void TF_Entidade2_Detalhe::AtualizaDocumentoPecuarista(db::DataSet& d) {
    if (!cbPecuarista->Checked()) return;
    const db::Field& documento = d.FieldByName(QStringLiteral("CPF_CNPJ"));
    // The old value is what the database still has, so an unchanged document ends here and the
    // form is not created.
    const QString anterior = documento.OldValue().AsString();
    const QString novo = documento.AsString();
    if (anterior == novo) return;
    const TFormularioTemporario formulario(TFormularioPapel::Pecuarista, &ui::ApplicationOf(this));
    auto* pecuarista = dynamic_cast<IFormularioPecuarista*>(formulario.Formulario());
    if (!pecuarista) return;
    db::Field& doPecuarista = pecuarista->RegistroPecuarista().FieldByName(QStringLiteral("CPF_CNPJ"));
    // The copy is made when the farmer's record still had the entity's old document; one that
    // already differed is left alone.
    if (doPecuarista.AsString() != anterior) return;
    doPecuarista.SetAsString(novo);
    // Clicking the form's own save button makes the change go through that form's checks and
    // write.
    if (auto* grava = dynamic_cast<ui::Control*>(ui::FindComponent(formulario.Formulario(), QStringLiteral("B_Grava"))))
        grava->Click();
}

// Refuses a number that is too short or repeats one digit. Campo is "C" for mobile, "F" for fax,
// and anything else for telephone; Origem is 0 for the fields of the data page. A refusal aborts
// the caller's work.
void TF_Entidade2_Detalhe::ValidaTelefone(int Origem, const QString& Numero, const QString& Campo) {
    const QString nome = Campo == QLatin1String("C")   ? QStringLiteral("Celular")
                         : Campo == QLatin1String("F") ? QStringLiteral("FAX")
                                                       : QStringLiteral("Telefone");
    const bool telemarketing = U_TARVO::LeConfiguracao(QStringLiteral("utiliza_telemarketing")).AsInteger() == 1;
    const auto recusa = [&](const QString& mensagem) {
        ui::MessageDlg(mensagem, ui::MsgDlgType::Warning, ui::mbOK);
        // A telephone under telemarketing has no edit on the data page, so no control receives the
        // focus.
        const char* controle = Campo == QLatin1String("C")   ? "dbeCelular"
                               : Campo == QLatin1String("F") ? "dbeFax"
                               : telemarketing               ? nullptr
                                                             : "dbeFone";
        if (ui::Control* c = controle ? ControleDe(this, controle) : nullptr) Foca(c);
        SilentAbort();
    };
    // The length counts characters, punctuation included. An empty number is refused here, so the
    // first character can be read below.
    if (Numero.size() < 8)
        recusa(QStringLiteral("Campo %1, obrigatório ter no mínimo 8 dígitos!")
                   .arg(Origem == 0 ? nome : QStringLiteral("Telefone")));
    if (Origem == 1 && !telemarketing) return;
    // Counts how often the first character occurs: "3333-3333" has eight threes and is refused. A
    // number starting with "(" is measured by the bracket and passes.
    if (Numero.count(Numero.front()) >= 8) recusa(QStringLiteral("Número de %1 Inválido!").arg(nome));
}

// Demands a billing e-mail from clients. It applies when the settings give a starting date and the
// entity was registered on or after it; otherwise it returns quietly. A failure aborts, which also
// keeps the form from being left.
void TF_Entidade2_Detalhe::VerificaEmailFaturamento() {
    // The e-mail being typed is posted first, so that the query below can find it.
    Contatos->PostaEmail();
    if (!qryEntidade->Active()) return;
    const db::Field& inicio = Q_ConfigTarvo->FieldByName(QStringLiteral("ENTIDADE_INICIO_VALIDA_EMAIL"));
    if (inicio.IsNull()) return;
    const db::Field& cadastro = qryEntidade->FieldByName(QStringLiteral("DATA_CADASTRO"));
    if (cadastro.IsNull() || cadastro.AsDateTime() < inicio.AsDateTime()) return;
    if (!qryCliente->Active() || qryCliente->IsEmpty()) return;
    db::Query& emails = *qryEmailFaturamento;
    emails.Close();
    emails.ParamByName(QStringLiteral("id_entidade"))
        .SetAsFloat(qryEntidade->FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat());
    emails.Open();
    const bool tem = !emails.IsEmpty();
    emails.Close();
    if (tem) return;
    ui::MessageDlg(QStringLiteral("É necessário informar ao menos um Email do tipo Faturamento na Aba Email para esta "
                                  "Entidade!"),
                   ui::MsgDlgType::Error, ui::mbOK);
    SilentAbort();
}

// Writes the entity in place of the default update. Its own statement comes first, so an error
// there leaves the role rows untouched; then the snapshot is taken and copied to the roles.
void TF_Entidade2_Detalhe::qryEntidadeUpdateRecord(db::DataSet&, db::UpdateKind kind, db::UpdateAction& action) {
    usqlEntidade.Apply(kind);
    PegaDadosEntidade(EntidadeGravada);
    CopiaParaPapeis(kind);
    // Tells the cache that the row has been dealt with, so that it does not run the statement
    // again.
    action = db::UpdateAction::Applied;
}

// Copies the entity's common data into the rows of five held roles: client, supplier, employee,
// representative and carrier. Each role goes through the lambda below with its update object, its
// columns and, where needed, an extra step.
void TF_Entidade2_Detalhe::CopiaParaPapeis(db::UpdateKind kind) {
    const TEntidade& e = EntidadeGravada;
    const auto copia = [&](TPapel papel, db::UpdateSQL& atualiza, const TColunas& colunas,
                           const std::function<void(db::Query&, db::Params&)>& extra) {
        // A role not held when the entity was loaded is skipped.
        if (!CaixasPapel[std::size_t(papel)]->Checked()) return;
        db::Query& q = ConsultaPapel(papel);
        try {
            if (!q.Active() || q.IsEmpty()) return;
            // Loads the parameters from the role's row first, so that columns outside the list
            // keep their values; PoeValor then replaces the copied ones.
            atualiza.SetParams(kind);
            db::Params& params = atualiza.Params(kind);
            q.Edit();
            for (const auto& [coluna, membro] : colunas) PoeValor(q, params, coluna, db::Value(e.*membro));
            if (extra) extra(q, params);
            // The statement is run directly. Post and CommitUpdates afterwards bring the row in
            // memory up to date and clear its cached change, so it is not sent again.
            atualiza.ExecSQL(kind);
            q.Post();
            q.CommitUpdates();
        } catch (const Abort&) {
            // An abort is a deliberate stop and must reach the caller; the handler below would
            // swallow it.
            throw;
        } catch (const std::exception&) {
            // A role row that cannot take the copy keeps what it had; the entity is written all the same.
            if (Editando(q)) q.Cancel();
        }
    };
    copia(TPapel::Cliente, usqlCliente, Com(ColunasEnderecoComuns(), {{"NOME_FANTAZIA", &TEntidade::Fantasia}}),
          [&](db::Query& q, db::Params& params) {
              // The city code is not part of the snapshot, so it is looked up by the CEP; an
              // unknown CEP stores null.
              db::Query cidade(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
              cidade.SQL().SetText(QString::fromLatin1(SQL_CODIGO_CIDADE));
              cidade.ParamByName(QStringLiteral("CEP")).SetAsString(e.CEP);
              cidade.Open();
              PoeValor(q, params, "CODIGO_CIDADE",
                       cidade.IsEmpty() ? db::Value() : cidade.FieldByName(QStringLiteral("ID_CIDADE")).Value());
          });
    copia(TPapel::Fornecedor, usqlFornecedor, Com(ColunasEnderecoComuns(), {{"NOME_FANTASIA", &TEntidade::Fantasia}}),
          nullptr);
    // An employee takes just the name and the birth date; the address stays with the entity.
    copia(TPapel::Funcionario, usqlFuncionario, {{"NOME", &TEntidade::Nome}}, [&](db::Query& q, db::Params& params) {
        PoeValor(q, params, "DATA_NASCIMENTO", db::Value(e.DataNascimento));
    });
    copia(TPapel::Representante, usqlRepresentante, kColunasRepresentante, nullptr);
    copia(TPapel::Transportadora, usqlTransportadora, kColunasTransportadora, nullptr);
}

// Explains a failed write and gives up the update. The one constraint recognized by its name in
// the error text gets a message of its own and the focus on the document; other errors are shown
// as they came.
void TF_Entidade2_Detalhe::qryEntidadeUpdateError(db::DataSet&, const std::exception& e, db::UpdateKind,
                                                  db::UpdateAction& action) {
    const QString texto = QString::fromUtf8(e.what());
    if (texto.contains(QLatin1String("TARVO_VEN.VEN0580_0009"))) {
        AvisoMensagem(QStringLiteral("O campo CPF/CNPJ não pode ser nulo."));
        Foca(dbeCPF_CNPJ);
    } else {
        ui::MessageDlg(QStringLiteral("Erro durante a gravação dos dados.\r") + texto, ui::MsgDlgType::Error, ui::mbOK);
    }
    action = db::UpdateAction::Abort;
}

void TF_Entidade2_Detalhe::qryEntidadeAfterPost(db::DataSet&) {
    // Once the row is posted its code and legal form are settled, so both are locked until
    // B_NovoClick starts another entity.
    dbeEntidade->SetEnabled(false);
    dbeEntidade->SetReadOnly(true);
    dbrgFormaJuridica->SetEnabled(false);
}

// Commits the work done since the transaction was opened and does nothing when there is none. If
// the commit fails, everything in it is rolled back, the user is told, and the abort stops what
// the caller was doing.
void TF_Entidade2_Detalhe::ConfirmaTransacao() {
    db::Database& banco = U_DataModule_Library::DataModule_Library->Database1;
    if (!banco.InTransaction()) return;
    try {
        banco.Commit();
    } catch (const std::exception&) {
        banco.Rollback();
        ui::MessageDlgCaption(QStringLiteral(".:: Advertência ::."),
                              QStringLiteral("Problemas ao confirmar as alterações no Banco.\rAs alterações foram "
                                             "descartadas."),
                              ui::MsgDlgType::Error, ui::mbOK);
        SilentAbort();
    }
}

// Saves and closes. A missing or repeated document aborts at the first line; with the service in
// use the CEP must be found, except for a foreign entity. The modal result, which closes the form,
// is set after a successful save.
void TF_Entidade2_Detalhe::B_GravaClick(QObject*) {
    VerificaCPFCNPJExistente();
    const bool servico = TextoConfig("UTILIZA_WEBSERVICE_CEP") == QLatin1String("1");
    const bool grava = !servico || dbrgFormaJuridica->ItemIndex() == kExterior ||
                       (U_CEP::F_CEP && U_CEP::F_CEP->Consulta(dbeCEP->Text()) == 0);
    if (grava && GravaEntidade()) SetModalResult(ui::mrOk);
    Contatos->PostaEmailCompleto();
}

// Saves the current entity and starts another in the same form. The current one must have its
// billing e-mail, where that applies, and at least one role.
void TF_Entidade2_Detalhe::B_NovoClick(QObject*) {
    VerificaEmailFaturamento();
    if (NenhumPapel()) {
        ui::MessageDlg(QStringLiteral("É necessario relacionar o novo registro a um Tipo de Entidade!"),
                       ui::MsgDlgType::Information, ui::mbOK);
        SilentAbort();
    }
    // With no pending change there is nothing to save, and the entity counts as saved.
    const bool gravado = !Editando(*qryEntidade) || GravaEntidade();
    ConfirmaTransacao();
    if (gravado) PreparaDetalhe(0, true);
    situacao = QStringLiteral("N");
    dbrgFormaJuridica->SetEnabled(true);
    // Run after the mode is set to new, so that layout and defaults fit the new row.
    dbrgFormaJuridicaClick(dbrgFormaJuridica);
    dbeEntidade->SetEnabled(true);
    dbeEntidade->SetColor(palette().color(QPalette::Base));
    dbeEntidade->SetReadOnly(false);
    Contatos->Reabre();
    PageControl1->SetActivePage(tsDados);
    // Undoes the locks a registry answer or TravaCPFCNPJ may have left on the document.
    dbeCPF_CNPJ->SetEnabled(true);
    dbeCPF_CNPJ->SetReadOnly(false);
    dbeCPF_CNPJ->SetColor(Qt::white);
    Foca(dbeCPF_CNPJ);
}

// Asks nothing about unsaved changes; FormCloseQuery does that when the form closes.
void TF_Entidade2_Detalhe::B_SairClick(QObject*) {
    VerificaEmailFaturamento();
    SetModalResult(ui::mrCancel);
}

// Decides whether the form may close. The e-mail check aborts first if it fails; a row without
// pending changes then closes without a question.
void TF_Entidade2_Detalhe::FormCloseQuery(QObject*, bool& podeFechar) {
    VerificaEmailFaturamento();
    if (!Editando(*qryEntidade)) return;
    const int resposta =
        ui::MessageBoxFlags(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"),
                            ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION);
    if (resposta == ui::IDYES) {
        // With "yes" the form closes if the save succeeds, so a refused CEP keeps it open.
        podeFechar = GravaEntidade();
    } else if (resposta != ui::IDNO) {
        podeFechar = false;
    }
    // No: the form closes; the row change that was never applied is dropped with it.
}

// Last steps of closing: a new entity must have a role, the queries are closed and the transaction
// is committed. An abort on the way, for a missing role or a failed commit, interrupts the rest.
void TF_Entidade2_Detalhe::FormClose(QObject*, ui::CloseAction&) {
    Contatos->VerificaTelefoneObrigatorio();
    if (situacao == QLatin1String("N") && !Editando(*qryEntidade)) {
        if (NenhumPapel()) {
            ui::MessageDlg(QStringLiteral("É necessario relacionar o novo registro a um Tipo de Entidade!"),
                           ui::MsgDlgType::Information, ui::mbOK);
            SilentAbort();
        }
        // Kept before the query is closed, since the field cannot be read afterwards.
        if (qryEntidade->Active())
            codigoFuncionarioVeiculo = qryEntidade->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).AsFloat();
        AbreConsultasTipos(false);
        qryEntidade->Close();
    }
    ConfirmaTransacao();
    Contatos->PostaEmail();
}

}  // namespace U_Entidade2_Detalhe
