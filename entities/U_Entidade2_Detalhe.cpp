#include "entities/U_Entidade2_Detalhe.h"

#include <map>

#include "entities/U_CEP.h"
#include "entities/U_Historico_Entidade.h"
#include "entities/U_SEFAZ.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/ui/Application.h"

namespace U_Entidade2_Detalhe {

TF_Entidade2_Detalhe* F_Entidade2_Detalhe = nullptr;
unsigned TiposPermitidos = 0;
TEntidade EntidadeGravada;
TFabricaFormulario CriaConsultaSefaz = [](QObject* dono) -> ui::Form* {
    return new U_SEFAZ::TF_SEFAZ(dono);
};

namespace {

// A role: its column in Q_Parametro_Setup, its CODIGO_TIPO_ENTIDADE, its bit and
// the names of its radio button and check box.
struct TDadosPapel {
    const char* coluna;
    const char* parametro;
    int codigo;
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

const TDadosPapel& Dados(TPapel p) { return kPapel[static_cast<int>(p)]; }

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

QString InsereEntidade() {
    QStringList colunas, valores;
    for (const char* c : kColunasEntidade) {
        colunas << QString::fromLatin1(c);
        valores << QLatin1Char(':') + QString::fromLatin1(c);
    }
    return QStringLiteral("INSERT INTO TARVO_VEN.ENTIDADE /*PRG#4370*/\n  (%1)\nVALUES\n  (%2)")
        .arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
}

QString AlteraEntidade() {
    QStringList pares;
    for (std::size_t i = 1; i < std::size(kColunasEntidade); ++i)
        pares << QStringLiteral("%1 = :%1").arg(QString::fromLatin1(kColunasEntidade[i]));
    return QStringLiteral("UPDATE TARVO_VEN.ENTIDADE /*PRG#4370*/ SET\n  %1\nWHERE ID_ENTIDADE = :OLD_ID_ENTIDADE")
        .arg(pares.join(QStringLiteral(",\n  ")));
}

const char* SQL_ASSESSOR = R"(SELECT /*PRG#4370*/ A.ID_ASSESSOR_PECUARIO, A.ID_ENTIDADE, A.ID_TIPO_COMISSAO
  FROM TARVO_PEC.ASSESSOR_PECUARIO A
 WHERE A.ID_ENTIDADE = :ID_ENTIDADE
union all
SELECT 0 ID_ASSESSOR_PECUARIO, RE.ID_ENTIDADE, 0 ID_TIPO_COMISSAO
  FROM TARVO_VEN.RELACIONAMENTO_ENTIDADE RE
 WHERE RE.ID_ENTIDADE = :ID_ENTIDADE
   AND RE.ID_TIPO_ENTIDADE = :id_tipo_entidade)";

const char* SQL_CLIENTE = R"(SELECT /*PRG#4370*/ C.*
  FROM TARVO_FIN.V_CLIENTE C
 WHERE C.ID_ENTIDADE = :ID_ENTIDADE
 ORDER BY C.RAZAO_SOCIAL)";

const char* SQL_FORNECEDOR = R"(SELECT /*PRG#4370*/ F.CODIGO_FORNECEDOR, F.ID_ENTIDADE, F.UF, F.RAZAO_SOCIAL,
       F.NOME_FANTASIA, F.ENDERECO, F.NUMERO, F.BAIRRO, F.CIDADE, F.CEP, F.CGC, F.INSCRICAO_ESTADUAL, F.FONE,
       F.FAX, F.CAIXA_POSTAL, F.TIPO_PESSOA, F.E_MAIL
  FROM TARVO_MAT.FORNECEDOR F
 WHERE F.ID_ENTIDADE = :ID_ENTIDADE)";

QString SQL_Pessoal(const char* tipo) {
    return QStringLiteral(R"(SELECT /*PRG#4370*/ F.ID_ENTIDADE, F.NOME, F.DATA_NASCIMENTO, F.DATA_DEMISSAO, F.SITUACAO
  FROM TARVO_RH.FUNCIONARIO F
 WHERE F.ID_ENTIDADE = :ID_ENTIDADE
   AND F.TIPO = '%1'
 ORDER BY F.DATA_DEMISSAO DESC)")
        .arg(QString::fromLatin1(tipo));
}

const char* SQL_PECUARISTA = R"(SELECT /*PRG#4370*/ RE.ID_RELACIONAMENTO_ENTIDADE, RE.ID_ENTIDADE, RE.ID_TIPO_ENTIDADE
  FROM TARVO_VEN.RELACIONAMENTO_ENTIDADE RE
 WHERE RE.ID_ENTIDADE = :ID_ENTIDADE
   AND RE.ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE)";

const char* SQL_REPRESENTANTE = R"(SELECT /*PRG#4370*/ R.CODIGO_REPRESENTANTE, R.ID_ENTIDADE, R.TIPO_PESSOA, R.CGC_CPF,
       R.INSCRICAO_ESTADUAL_RG, R.RAZAO_SOCIAL, R.NOME_FANTASIA, R.CEP, R.ENDERECO, R.NUMERO, R.BAIRRO, R.CIDADE,
       R.UF, R.CAIXA_POSTAL, R.E_MAIL, R.FONE, R.FAX, R.FONE_CELULAR
  FROM TARVO_FIN.REPRESENTANTE R
 WHERE R.ID_ENTIDADE = :ID_ENTIDADE)";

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

const char* SQL_CONFIG = R"(SELECT /*PRG#4370*/ NOMENCLATURA_REGISTRO_EXTERIOR, VALIDA_RUC_REGISTRO_EXTERIOR,
       CODIGO_PAIS_EMPRESA, EXTERIOR_NOMENCLATURA_FISICA, EXTERIOR_MASCARA_PESSOA_FISICA,
       EXTERIOR_MASCARA_PESSOA_JURID, UTILIZA_WEBSERVICE_CEP, UTILIZA_TELEMARKETING, OBRIGATORIEDADE_TELEFONE,
       ENTIDADE_INICIO_VALIDA_EMAIL, ANALISE_CREDITO_TERCEIROS
  FROM TARVO.CONFIG_TARVO)";

// The update objects of the role queries: the statements the save (the role
// rows follow the entity's data) and the role removal run.
struct TAtualizacao {
    const char* modifica;
    const char* insere;
    const char* exclui;
};

constexpr TAtualizacao kAtualizaAssessor = {
    R"(UPDATE TARVO_PEC.ASSESSOR_PECUARIO /*PRG#4370*/ SET ID_TIPO_COMISSAO = :ID_TIPO_COMISSAO
WHERE ID_ASSESSOR_PECUARIO = :OLD_ID_ASSESSOR_PECUARIO)",
    "",
    R"(DELETE FROM TARVO_PEC.ASSESSOR_PECUARIO /*PRG#4370*/ WHERE ID_ASSESSOR_PECUARIO = :OLD_ID_ASSESSOR_PECUARIO)"};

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

constexpr TAtualizacao kAtualizaFuncionario = {
    R"(UPDATE TARVO_RH.FUNCIONARIO /*PRG#4370*/ SET NOME = :NOME, DATA_NASCIMENTO = :DATA_NASCIMENTO
WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE and tipo = 'PR')",
    "",
    R"(DELETE FROM TARVO_RH.FUNCIONARIO /*PRG#4370*/
WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE AND DATA_DEMISSAO IS NULL AND TIPO = 'PR')"};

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

constexpr TAtualizacao kAtualizaTransportadora = {
    R"(UPDATE TARVO_VEN.TRANSPORTADORA /*PRG#4370*/ SET
  RAZAO_SOCIAL = :RAZAO_SOCIAL, ENDERECO = :ENDERECO, NUMERO = :NUMERO, BAIRRO = :BAIRRO, CIDADE = :CIDADE,
  CEP = :CEP, UF = :UF, CGC = :CGC, INSCRICAO_ESTADUAL = :INSCRICAO_ESTADUAL, TELEFONE = :TELEFONE, FAX = :FAX
WHERE SEQUENCIAL_TRANSPORTADORA = :OLD_SEQUENCIAL_TRANSPORTADORA AND ID_ENTIDADE = :OLD_ID_ENTIDADE)",
    "",
    R"(DELETE FROM TARVO_VEN.TRANSPORTADORA /*PRG#4370*/
WHERE SEQUENCIAL_TRANSPORTADORA = :OLD_SEQUENCIAL_TRANSPORTADORA AND ID_ENTIDADE = :OLD_ID_ENTIDADE)"};

constexpr TAtualizacao kAtualizaCooperado = {
    "", "", R"(DELETE FROM TARVO_COOP.COOPERADO /*PRG#4370*/ WHERE ID_COOPERADO = :OLD_ID_COOPERADO)"};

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
            {.name = "pnlDados", .kind = ui::Kind::Panel, .parent = "tsDados", .fieldColumns = 3},
            Campo("dbeEntidade", "Entidade", "CODIGO_ENTIDADE", 10),
            Campo("dbeCPF_CNPJ", "CPF/CNPJ", "CPF_CNPJ", 20),
            Botao("sbPesquisaCPF_CNPJ", "...", "Pesquisa CPF/CNPJ existente", "pnlDados"),
            Marca("CB_DocumentoTemporario", "Doc. Temporário", "DOCUMENTO_TEMPORARIO", "pnlDados"),
            Campo("dbeNumeroRG", "RG", "NUMERO_RG", 20),
            Campo("dbeNome", "Razão Social (Nome)", "NOME", 50),
            Campo("dbeFantasia", "Nome de Fantasia", "FANTASIA", 40),
            Campo("dbeEndereco", "Endereço/Número", "ENDERECO", 40),
            Campo("dbeNumero", "Número", "NUMERO", 10),
            Campo("dbeComplemento", "Complemento", "COMPLEMENTO_ENDERECO", 30),
            Campo("dbeBairro", "Bairro", "BAIRRO", 30),
            Campo("dbeCidade", "Cidade", "CIDADE", 30),
            Campo("dbeUF", "UF", "UF", 4),
            Campo("dbeCEP", "CEP", "CEP", 10),
            Botao("sbPesquisaCep", "...", "Pesquisa CEP (F3)", "pnlDados"),
            Botao("sbCadastroCep", "Cadastrar Cep", "Cadastrar Cep", "pnlDados"),
            Campo("dbeCodigoPais", "País", "CODIGO_PAIS", 8),
            Botao("sbPesquisaPais", "...", "Pesquisa País (F3)", "pnlDados"),
            {.name = "dbeDescricaoPais", .kind = ui::Kind::DBEdit, .parent = "pnlDados", .caption = "Descrição País",
             .source = kDS, .field = "DESCRICAO_PAIS", .width = 30, .readOnly = true},
            Campo("dbeEmail", "E-Mail", "E_MAIL", 40),
            Campo("dbeCaixaPostal", "Caixa Postal", "CAIXA_POSTAL", 10),
            Campo("dbeFone", "Telefone", "FONE", 16),
            Campo("dbeFax", "FAX", "FAX", 16),
            Campo("dbeCelular", "Celular", "CELULAR", 16),
            Campo("dbeInscricaoEstadual", "Inscrição Estadual (NIF)", "RG_INSCRICAO", 20),
            Campo("dbeInscricaoMunicipal", "Inscr. Municipal", "INSCRICAO_MUNICIPAL", 20),
            Campo("dbeObservacao", "Observação", "OBSERVACAO", 50),
            {.name = "dbmContato", .kind = ui::Kind::DBMemo, .parent = "pnlDados", .caption = "Contato",
             .source = kDS, .field = "CONTATO", .width = 40, .lines = 2},
            Campo("dbeCodigoIntegracao", "Código Integração", "CODIGO_ANTIGO", 20),
            {.name = "dbeCadastro", .kind = ui::Kind::DBEdit, .parent = "pnlDados", .caption = "Cadastro",
             .source = kDS, .field = "CADASTRO", .width = 30, .readOnly = true},
            {.name = "dbeDataNascimento", .kind = ui::Kind::DBDateEdit, .parent = "pnlDados",
             .caption = "Data Nascimento", .source = kDS, .field = "DATA_NASCIMENTO", .width = 12,
             .format = "!99/99/9999;1;_"},
            Campo("dbeCNAE", "CNAE", "CODIGO_CNAE", 10),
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
            t.push_back({.name = QString::fromLatin1(p.radio), .kind = ui::Kind::RadioButton,
                         .parent = "gbTiposEntidade", .caption = QString::fromUtf8(p.legenda)});
            t.push_back({.name = QString::fromLatin1(p.caixa), .kind = ui::Kind::CheckBox,
                         .parent = "gbTiposEntidade", .caption = QString::fromUtf8(p.legenda)});
        }
        t.push_back({.name = "bbEditTipoEntidade", .kind = ui::Kind::Button, .parent = "gbTiposEntidade",
                     .caption = "&Detalhe", .newRow = true});
        t.push_back({.name = "bbDelTipoEntidade", .kind = ui::Kind::Button, .parent = "gbTiposEntidade",
                     .caption = "&Excluir"});
        t.push_back({.name = "tsEmail", .kind = ui::Kind::TabSheet, .parent = "PageControl1", .caption = "E&mail"});
        t.push_back(
            {.name = "tsTelefones", .kind = ui::Kind::TabSheet, .parent = "PageControl1", .caption = "&Telefones"});
        return t;
    }();
    return t;
}

// Edits that keep the case typed; E-mail is lower case; every other edit of the
// row upper case.
void AplicaCaixa(ui::Form& f) {
    static const QStringList kComoDigitado = {"dbeCelular", "dbeNumero", "dbeCodigoIntegracao"};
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
    FormulariosPapel()[papel] = std::move(fabrica);
}

void EsqueceFormulariosPapel() { FormulariosPapel().clear(); }

bool FormularioPapelRegistrado(TFormularioPapel papel) {
    const auto& t = FormulariosPapel();
    const auto i = t.find(papel);
    return i != t.end() && i->second;
}

TF_Entidade2_Detalhe::TF_Entidade2_Detalhe(QObject* owner) : TF_DetailGrid2(owner, "TF_Entidade2_Detalhe") {
    setObjectName(QStringLiteral("F_Entidade2_Detalhe"));
    CriaConsultas();
    ConstroiTela();
    OnDestroy = [this](QObject* s) { FormDestroy(s); };
    SetCaption(QStringLiteral("Entidade Detalhe"));
    Tela.Conclui();
    Created();
}

TF_Entidade2_Detalhe::~TF_Entidade2_Detalhe() {
    if (ouvinteEntidade_) dsEntidade.RemoveListener(ouvinteEntidade_);
    if (F_Entidade2_Detalhe == this) F_Entidade2_Detalhe = nullptr;
}

void TF_Entidade2_Detalhe::CriaConsultas() {
    qryEntidade = NovaConsulta("qryEntidade", QString::fromUtf8(SQL_ENTIDADE));
    usqlEntidade.InsertSQL().SetText(InsereEntidade());
    usqlEntidade.ModifySQL().SetText(AlteraEntidade());
    qryEntidade->SetCachedUpdates(true);
    qryEntidade->SetUpdateObject(&usqlEntidade);
    qryEntidade->OnNewRecord = [this](db::DataSet& d) { qryEntidadeNewRecord(d); };
    qryEntidade->AfterInsert = [this](db::DataSet& d) { qryEntidadeAfterInsert(d); };
    dsEntidade.SetDataSet(qryEntidade.get());
    ouvinteEntidade_ = dsEntidade.AddListener([this](db::DataEvent e, db::Field*) {
        if (e == db::DataEvent::StateChanged || e == db::DataEvent::ActiveChanged) AtualizaBotaoGrava();
    });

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
        p.consulta->SetDataSource(&dsEntidade);
    }

    Q_Parametro_Setup = NovaConsulta("Q_Parametro_Setup", QString::fromLatin1(SQL_PARAMETRO_SETUP));
    Q_ConfigTarvo = NovaConsulta("Q_ConfigTarvo", QString::fromLatin1(SQL_CONFIG));
    qryProximoIdEntidade = NovaConsulta(
        "qryProximoIdEntidade", QStringLiteral("SELECT /*PRG#4370*/ TARVO_VEN.SQ_ENTIDADE.NEXTVAL RESULT FROM DUAL"));
}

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
    for (int i = 0; i < kPapeis; ++i) {
        RadiosPapel[std::size_t(i)] = b.Get<ui::RadioButton>(QString::fromLatin1(kPapel[i].radio));
        CaixasPapel[std::size_t(i)] = b.Get<ui::CheckBox>(QString::fromLatin1(kPapel[i].caixa));
        // A box shows whether the entity holds the role; only loading ticks it.
        CaixasPapel[std::size_t(i)]->SetEnabled(false);
    }
    ui::RadioButton** radios[] = {&rbAssessorPecuario, &rbCliente, &rbFornecedor, &rbFuncionario, &rbPecuarista,
                                  &rbRepresentante, &rbTransportadora, &rbCooperado, &rbTerceiro};
    ui::CheckBox** caixas[] = {&cbAssessorPecuario, &cbCliente, &cbFornecedor, &cbFuncionario, &cbPecuarista,
                               &cbRepresentante, &cbTransportadora, &cbCooperado, &cbTerceiro};
    for (std::size_t i = 0; i < std::size_t(kPapeis); ++i) {
        *radios[i] = RadiosPapel[i];
        *caixas[i] = CaixasPapel[i];
    }
    b.Get<ui::DBEdit>(QStringLiteral("dbeCNAE"))->SetVisible(false);
    b.Get<ui::DBMemo>(QStringLiteral("dbmContato"))->SetMaxLength(150);
    AplicaCaixa(*this);
    // This form's own hints of the base's buttons, under the base's keys.
    for (const auto& [botao, dica] : {std::pair{B_Novo, QStringLiteral("Abre uma nona entidade")},
                                      {B_Grava, QStringLiteral("Grava os dados da entidade atual")},
                                      {B_Sair, QStringLiteral("Fecha o formulário de detalhe")}}) {
        Tela.Traducao().SetText(botao->Name() + QStringLiteral(".Hint"), {dica, dica, dica});
        botao->SetHint(dica);
    }
    // Shown while a consultation runs and for an inactive entity only.
    b.Get<ui::Panel>(QStringLiteral("pnlConsultaSefaz"))->SetVisible(false);
    b.Get<ui::Panel>(QStringLiteral("pnlInativada"))->SetVisible(false);
    B_Historico->OnClick = [this](QObject*) {
        if (F_Historico_Entidade) F_Historico_Entidade->ShowModal();
    };
    FirstTabField = dbeCPF_CNPJ;
}

void TF_Entidade2_Detalhe::AtualizaBotaoGrava() {
    const db::DataSetState s = dsEntidade.State();
    B_Grava->SetEnabled(s == db::DataSetState::Edit || s == db::DataSetState::Insert);
}

void TF_Entidade2_Detalhe::AbreParametroSetup() {
    Q_Parametro_Setup->Close();
    for (const TDadosPapel& p : kPapel)
        Q_Parametro_Setup->ParamByName(QString::fromLatin1(p.parametro)).SetAsFloat(p.codigo);
    Q_Parametro_Setup->Open();
}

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
    if (F_Historico_Entidade) std::exchange(F_Historico_Entidade, nullptr)->Free();
    if (F_SEFAZ) F_SEFAZ->Free();
    F_SEFAZ = nullptr;
    if (U_CEP::F_CEP) std::exchange(U_CEP::F_CEP, nullptr)->Free();
}

void TF_Entidade2_Detalhe::FormShow(QObject*) {
    sbCadastroCep->SetVisible(Q_ConfigTarvo->FieldByName(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).AsInteger() == 0);
    PageControl1->SetActivePage(tsDados);
    {
        db::Query mascaras(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
        mascaras.SQL().SetText(
            QStringLiteral("select /*PRG#4370*/ mascara_cnpj, mascara_cpf from tarvo.config_tarvo"));
        mascaras.Open();
        MASK_CNPJ = mascaras.FieldByName(QStringLiteral("mascara_cnpj")).AsString();
        MASK_CPF = mascaras.FieldByName(QStringLiteral("mascara_cpf")).AsString();
    }
    if (situacao == QLatin1String("A")) {
        dbrgFormaJuridica->SetEnabled(false);
        try {
            if (dbeCPF_CNPJ->Enabled() && dbeCPF_CNPJ->CanFocus()) SetActiveControl(dbeCPF_CNPJ);
        } catch (...) {
            SetActiveControl(dbeInscricaoEstadual);
        }
    }
    const bool novo = situacao == QLatin1String("N");
    dbeEntidade->SetEnabled(novo);
    dbeEntidade->SetColor(novo ? palette().color(QPalette::Base) : palette().color(QPalette::Light));
    dbeEntidade->SetReadOnly(!novo);
    pnlRegimeEspecial->SetVisible(cbPecuarista->Checked());
    if (qryEntidade->Active() && !U_DataModule_Library::DataModule_Library->Database1.InTransaction())
        U_DataModule_Library::DataModule_Library->Database1.StartTransaction();
    CB_DocumentoTemporario->SetVisible(U_TARVO::LeConfiguracao(QStringLiteral("UTILIZA_CONTROLE_CNPJ_TEMP")).AsInteger() !=
                                       0);
}

void TF_Entidade2_Detalhe::FormClose(QObject*, ui::CloseAction&) {}

void TF_Entidade2_Detalhe::B_NovoClick(QObject*) {}

void TF_Entidade2_Detalhe::B_GravaClick(QObject*) {}

void TF_Entidade2_Detalhe::B_SairClick(QObject*) { Close(); }

void TF_Entidade2_Detalhe::PreparaDetalhe(int IDEnt, bool Insere) {
    AbreConsultasTipos(false);
    qryEntidade->Close();
    if (!qryEntidade->Prepared()) qryEntidade->Prepare();
    qryEntidade->ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(IDEnt);
    qryEntidade->Open();
    AbreConsultasTipos(true);
    if (Insere) qryEntidade->Insert();
    MarcaTiposEntidade();
    db::Database& banco = U_DataModule_Library::DataModule_Library->Database1;
    if (qryEntidade->Active() && !banco.InTransaction()) banco.StartTransaction();
}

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

bool TF_Entidade2_Detalhe::PossuiPapel(TPapel papel) const {
    const db::Query& q = ConsultaPapel(papel);
    return q.Active() && !q.IsEmpty();
}

double TF_Entidade2_Detalhe::IdTipo(TPapel papel) const {
    return Q_Parametro_Setup->FieldByName(QString::fromLatin1(Dados(papel).coluna)).AsFloat();
}

void TF_Entidade2_Detalhe::MarcaTiposEntidade() {
    for (int i = 0; i < kPapeis; ++i) CaixasPapel[std::size_t(i)]->SetChecked(PossuiPapel(TPapel(i)));
}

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

void TF_Entidade2_Detalhe::AbreFormularioPapel(TFormularioPapel papel) {
    const auto i = FormulariosPapel().find(papel);
    if (i == FormulariosPapel().end() || !i->second) return;
    ui::Form* f = i->second(&ui::ApplicationOf(this));
    struct Libera {
        QPointer<ui::Form> f;
        ~Libera() {
            if (f) f->Free();
        }
    } libera{f};
    f->ShowModal();
}

void TF_Entidade2_Detalhe::qryEntidadeNewRecord(db::DataSet& d) {
    d.FieldByName(QStringLiteral("TIPO_ENTIDADE")).SetAsString(QStringLiteral("J"));
    d.FieldByName(QStringLiteral("APROVACAO")).SetAsString(QStringLiteral("S"));
}

void TF_Entidade2_Detalhe::qryEntidadeAfterInsert(db::DataSet& d) {
    const QString usuario = U_TARVO::UsuarioAtual();
    const QDate hoje = U_TARVO::DataHoraServidor().date();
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
    d.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(id);
}

}  // namespace U_Entidade2_Detalhe
