/*
 * Runs the client page of an entity: one client row under cached updates, and many child lists run
 * by helper units. The constructor creates the queries, builds the screen bound to them and only
 * then opens the row of the master record's entity. Showing the form opens lists, starts an insert
 * when the entity has no client row, and decides step by step which controls may be used, later
 * steps overriding earlier ones. A listener on the client data source keeps the save button, the
 * weekday boxes and the head office in step with the row.
 */
#include "entities/U_Entidade2_Cliente.h"

#include "entities/U_Entidade2_Cliente_Enderecos.h"
#include "entities/U_Entidade2_Cliente_Listas.h"
#include "entities/U_Entidade2_Cliente_ListasComerciais.h"
#include "entities/U_Entidade2_Cliente_ListasContabeis.h"
#include "entities/U_Entidade2_Cliente_ListasOcorrencias.h"
#include "entities/U_Entidade2_Cliente_ListasPreferencias.h"
#include "entities/U_Entidade2_Cliente_ListasCredito.h"
#include "entities/U_Entidade2_Cliente_Pesquisas.h"
#include "entities/U_Entidade2_Cliente_Propriedades.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace U_Entidade2_Cliente {

TF_Entidade2_Cliente* F_Entidade2_Cliente = nullptr;

namespace {

using U_Entidade2_Detalhe::F_Entidade2_Detalhe;

// White marks a control that takes input and the button grey below one that is locked. The methods
// that lock a control set its colour in the same step, so a new lock should set both.
const QColor kJanela(Qt::white);
const QColor kFaceBotao(0xF0, 0xF0, 0xF0);
const QColor kMenu(0xF0, 0xF0, 0xF0);

// The columns the client row's modify statement writes, in its order.
const char* const kColunasAltera[] = {
    "SEQUENCIAL_MODELO_ROTULO", "SEQUENCIAL_REGIAO_VENDA", "SEQUENCIAL_SITUACAO_CLIENTE", "CODIGO_CONTA_CONTABIL", "RAZAO_SOCIAL",
    "NOME_FANTAZIA", "ENDERECO", "NUMERO", "BAIRRO", "CGC",
    "INSCRICAO_ESTADUAL", "E_MAIL", "FONE", "FAX", "CEP_COBRANCA",
    "CIDADE", "CIDADE_COBRANCA", "CAIXA_POSTAL", "ENDERECO_COBRANCA", "NUMERO_COBRANCA",
    "BAIRRO_COBRANCA", "UF_COBRANCA", "CEP", "E_MAIL_COBRANCA", "FONE_COBRANCA",
    "FAX_COBRANCA", "CAIXA_POSTAL_COBRANCA", "TIPO_PESSOA", "UF", "SUFRAMA",
    "CGC_MATRIZ", "SEQUENCIAL_TIPO_CLIENTE", "CONTATO", "CARGO_CONTATO", "TIPO_TROCA",
    "SEQUENCIAL_TABELA_PRECO", "OBSERVACAO", "PONTO_REFERENCIA", "CODIGO_CIDADE", "CODIGO_CIDADE_COBRANCA",
    "QUEBRA_NOTA_ITENS", "QUEBRA_NOTA_LINHA", "ESPECIE_PAGAMENTO", "ID_SETOR_ENTREGA", "QUANTIDADE_DIAS_BLOQUEIO",
    "BLOQUEIO_AUTOMATICO", "TOTAL_ITENS_QUEBRA", "INCLUIR_TAXA_ADICIONAL", "PERCENTUAL_MORA_DIARIA", "ID_TIPO_TABELA",
    "ORIGEM", "ID_TIPO_CADASTRO", "INSCRICAO_MUNICIPAL", "CNPJ_COBRANCA", "PERMITIR_DESCONTO_ESPECIAL",
    "ID_TIPO_FATURAMENTO", "REGIME_RICMS_DECRETO_49113", "INCLUIR_TELEMARKETING", "DATA_VALIDADE_SUFRAMA", "BENEFICIO_PIS_COFINS",
    "ALIQUOTA_PIS", "ALIQUOTA_COFINS", "CODIGO_EAN", "UTILIZA_PARAMETRO_EXPORTACAO", "HORARIO_ENTREGA",
    "OBS_PIS_COFINS_BENEFICIO", "ISENTA_PEPS", "SEQUENCIA_ENTREGA", "CONSUMIDOR_FINAL", "LIMITE_DATA_PRODUCAO",
    "ISENTO_SUBSTITUICAO_TRIBUTARIA", "ORGAO_PUBLICO", "DESCONTO_VENDA_ECF", "EXPORTAR_MODULO_PDV", "ID_ARQUIVO_FATURAMENTO",
    "ID_CIDADE_REGIAO", "ID_CLIENTE_TAMANHO", "ID_TIPO_ATENDIMENTO", "ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS",
    "BANDEJADO", "ID_PUBLICO_VENDAS", "ID_CANAL_VENDAS", "ID_CLIENTE_NIVEIS", "EXIGE_INF_PEDIDO_COMPRA_XML",
    "LATITUDE", "LONGITUDE", "LATITUDE_COBRANCA", "LONGITUDE_COBRANCA", "PERMITE_EXPEDIR_PROD_VENCIDO",
    "COBRAR_FRETE_VENDA", "CODIGO_MODALIDADE_FRETE", "LAYOUT_ETQ_CLIENTE_EXPEDICAO", "FORMA_ANALISE_CREDITO", "HORARIO_RECEBIMENTO",
    "CALCULA_ICMSST_ANTECIPADO", "LIMINAR_EXCLUIR_ICMS_BASE_PIS", "ENVIAR_ARQUIVO_EXPEDICAO_EMAIL", "ID_LAYOUT_ARQUIVO_EXP_REC", "DIAS_VENCIMENTO_PERMITIDOS",
    "UTILIZA_DIAS_FIXOS_VENCIMENTO", "TIPO_DIAS_PERMITIDOS", "DIAS_SEMANA_PERMITIDOS", "MOTIVO_ICMSST_ANTECIPADO", "IMPRIMIR_PESO_PADRAO_DANFE",
    "ID_JANELA_ENTREGA",
};
// What only the insert writes beside the key and the modified columns.
const char* const kColunasSoInsere[] = {"COMPRA_SEG_HORARIO", "COMPRA_TER_HORARIO", "COMPRA_QUA_HORARIO",
                                        "COMPRA_QUI_HORARIO", "COMPRA_SEX_HORARIO", "COMPRA_SAB_HORARIO",
                                        "LIMITE_CREDITO_SOLICITADO", "STATUS_COMPRA"};

// A column's bound value, with the null rules of the client row's statements.
QString Valor(const QString& coluna, bool insere) {
    // Oracle's NVL stores '0' for a missing state registration, but only on insert. The insert
    // text gets NVL(:INSCRICAO_ESTADUAL, '0'), while the update text gets plain
    // :INSCRICAO_ESTADUAL and so can write a Null.
    if (insere && coluna == QLatin1String("INSCRICAO_ESTADUAL")) return QStringLiteral("NVL(:INSCRICAO_ESTADUAL, '0')");
    // Applied in both statements, so an older row that holds Null in this flag gets 0 the next
    // time it is saved.
    if (coluna == QLatin1String("IMPRIMIR_PESO_PADRAO_DANFE")) return QStringLiteral("NVL(:IMPRIMIR_PESO_PADRAO_DANFE, 0)");
    return QLatin1Char(':') + coluna;
}

// Each entry of kColunasAltera becomes one assignment, for example E_MAIL = :E_MAIL, so the
// parameter carries the name of the field that fills it. A column added to that array reaches the
// update and the insert alike. The row is found by the entity id it was read with.
QString SQL_Altera() {
    QStringList sets;
    for (const char* c : kColunasAltera) sets << QString::fromLatin1(c) + QStringLiteral(" = ") + Valor(QString::fromLatin1(c), false);
    return QStringLiteral("UPDATE /*PRG#4358*/ TARVO_FIN.CLIENTE SET\n  ") + sets.join(QStringLiteral(",\n  ")) +
           QStringLiteral("\nWHERE ID_ENTIDADE = :OLD_ID_ENTIDADE");
}

// The values are made by walking the finished column list, so the n-th value belongs to the n-th
// column whatever is added. A name present in both arrays would appear twice in the column list,
// and Oracle rejects that.
QString SQL_Insere() {
    QStringList colunas = {QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("ID_ENTIDADE")};
    for (const char* c : kColunasAltera) colunas << QString::fromLatin1(c);
    for (const char* c : kColunasSoInsere) colunas << QString::fromLatin1(c);
    QStringList valores;
    for (const QString& c : colunas) valores << Valor(c, true);
    return QStringLiteral("INSERT /*PRG#4358*/ INTO TARVO_FIN.CLIENTE\n  (") + colunas.join(QStringLiteral(", ")) +
           QStringLiteral(")\nVALUES\n  (") + valores.join(QStringLiteral(", ")) + QStringLiteral(")");
}

// The client row with what it refers to. The current credit request is the
// latest of the client's requests of one value and situation; only the client's
// own requests are grouped.
const char* SQL_CLIENTE = R"(SELECT /*PRG#4358*/ C.*,
       CC.CONTA, CC.DESCRICAO DESCRICAO_CONTA,
       TCAD.CODIGO CODIGO_TIPO_CADASTRO, TCAD.DESCRICAO DESCRICAO_TIPO_CADASTRO,
       TF.DESCRICAO DESCRICAO_TIPO_FATURAMENTO,
       TP.DESCRICAO DESCRICAO_TABELA_PRECO, TP.NUMERO_TABELA,
       AF.DESCRICAO DESCRICAO_ARQUIVO_FATURAMENTO,
       LE.DESCRICAO LAYOUT_ETQ_CLIENTE_DESCRICAO,
       LA.DESCRICAO DESCRICAO_LAYOUT,
       TAC.DESCRICAO DESC_FORMA_ANALISE_CREDITO,
       E.IGNORAR_CONSULTA_SEFAZ,
       JE.DESCRICAO DESCRICAO_JANELA_ENTREGA,
       LS.VALOR_SOLICITADO, LS.SITUACAO,
       DECODE(LS.SITUACAO, 'A', 'Aprovado', 'P', 'Pendente', 'E', 'Em Avaliação', 'C', 'Recusada') INFO_SITUACAO,
       CASE
         WHEN NVL(C.LIMITE_CREDITO, 0) = 0 AND NVL(LS.VALOR_SOLICITADO, 0) = 0 THEN LS.VALOR_SOLICITADO
         WHEN C.LIMITE_CREDITO > 0 THEN C.LIMITE_CREDITO
         WHEN LS.VALOR_SOLICITADO > 0 THEN LS.VALOR_SOLICITADO
         ELSE 0
       END LIMITE_CREDITO_AJUSTADO
  FROM TARVO_FIN.V_CLIENTE C,
       TARVO_VEN.ENTIDADE E,
       TARVO_FIS.CONTA_CONTABIL CC,
       TARVO_FIN.TIPO_CADASTRO TCAD,
       TARVO_VEN.TIPO_FATURAMENTO TF,
       TARVO_VEN.TABELA_PRECO TP,
       TARVO_VEN.ARQUIVO_FATURAMENTO AF,
       TARVO_VEN.LAYOUT_EXP LE,
       TARVO_VEN.LAYOUT_ARQUIVO_EXP_REC LA,
       TARVO_FIN.TIPO_ANALISE_CREDITO TAC,
       TARVO_VEN.JANELA_ENTREGA JE,
       (SELECT MAX(S.ID_LIMITE_SOLICITACAO) ID_LIMITE_SOLICITACAO, S.CODIGO_CLIENTE, S.VALOR_SOLICITADO, S.SITUACAO
          FROM TARVO_FIN.LIMITE_SOLICITACAO S
         WHERE S.CODIGO_CLIENTE IN (SELECT K.CODIGO_CLIENTE FROM TARVO_FIN.CLIENTE K WHERE K.ID_ENTIDADE = :ID_ENTIDADE)
         GROUP BY S.CODIGO_CLIENTE, S.VALOR_SOLICITADO, S.SITUACAO) LS
 WHERE C.ID_ENTIDADE = :ID_ENTIDADE
   AND E.ID_ENTIDADE = C.ID_ENTIDADE
   AND CC.CODIGO_CONTA_CONTABIL(+) = C.CODIGO_CONTA_CONTABIL
   AND TCAD.ID_TIPO_CADASTRO(+) = C.ID_TIPO_CADASTRO
   AND TF.ID_TIPO_FATURAMENTO(+) = C.ID_TIPO_FATURAMENTO
   AND TP.SEQUENCIAL_TABELA_PRECO(+) = C.SEQUENCIAL_TABELA_PRECO
   AND AF.ID_ARQUIVO_FATURAMENTO(+) = C.ID_ARQUIVO_FATURAMENTO
   AND LE.ID_LAYOUT_EXP(+) = C.LAYOUT_ETQ_CLIENTE_EXPEDICAO
   AND LA.ID_LAYOUT_ARQUIVO_EXP_REC(+) = C.ID_LAYOUT_ARQUIVO_EXP_REC
   AND TAC.ID_TIPO_ANALISE_CREDITO(+) = C.FORMA_ANALISE_CREDITO
   AND JE.ID_JANELA_ENTREGA(+) = C.ID_JANELA_ENTREGA
   AND LS.ID_LIMITE_SOLICITACAO(+) = C.ID_LIMITE_SOLICITACAO
 ORDER BY C.RAZAO_SOCIAL)";

// The head office is the client whose own CGC equals its CGC_MATRIZ. Branches carry the same
// CGC_MATRIZ but another CGC, and the second condition drops them. When the head office is not
// itself a client there is no row.
const char* SQL_MATRIZ = R"(SELECT /*PRG#4358*/ C.CGC_MATRIZ, E.NOME
  FROM TARVO_FIN.CLIENTE C, TARVO_VEN.ENTIDADE E
 WHERE C.CGC_MATRIZ = :matriz
   AND C.CGC = C.CGC_MATRIZ
   AND E.ID_ENTIDADE = C.ID_ENTIDADE)";

// The parameter has the name of a column of the head office query, from which it is filled through
// the data source link. The last condition leaves the head office out of its own branch list; an
// entity whose document is Null fails that comparison too and is not listed.
const char* SQL_FILIAL = R"(SELECT /*PRG#4358*/ E.CPF_CNPJ, E.NOME, E.FANTASIA
  FROM TARVO_FIN.CLIENTE C, TARVO_VEN.ENTIDADE E
 WHERE C.CGC_MATRIZ = :CGC_MATRIZ
   AND E.ID_ENTIDADE = C.ID_ENTIDADE
   AND E.CPF_CNPJ <> C.CGC_MATRIZ)";

// The outer join keeps the company's row for a user without an entry in the permission table.
// SOLICITAR_CREDITO is Null then, while the company's switch for the credit panel can still be
// read. USER is the user of the database session.
const char* SQL_VALIDA_PANEL = R"(SELECT /*PRG#4358*/ P.ATIVAR_CONTROLE_ANALI_CREDITO, PA.SOLICITAR_CREDITO
  FROM TARVO_VEN.PARAMETROS P, TARVO_VEN.PERMISSAO_ANALISE_CREDITO PA
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND PA.CODIGO_EMPRESA(+) = P.CODIGO_EMPRESA
   AND PA.USUARIO(+) = USER)";

// A flag that was never set reads as 0, so code that tests these three columns needs no Null case.
const char* SQL_PARAMETROS_VENDA = R"(SELECT /*PRG#4358*/ NVL(P.OBRIG_INF_ADIC_PRE_CADASTRO, 0) OBRIG_INF_ADIC_PRE_CADASTRO,
       NVL(P.TABELA_PRECO_DESCENTRALIZADA, 0) TABELA_PRECO_DESCENTRALIZADA,
       NVL(P.OBRIGA_INF_HORARIO_RECEBIMENTO, 0) OBRIGA_INF_HORARIO_RECEBIMENTO
  FROM TARVO_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :codigo_empresa)";

// Serves two queries: Q_Parametros, opened at show, and a short-lived one in qryClienteAfterInsert
// that takes the default daily late-payment rate from it.
const char* SQL_PARAMETROS = R"(SELECT /*PRG#4358*/ ID_PARAMETRO, CODIGO_EMPRESA, PERCENTUAL_MORA_DIARIA
  FROM TARVO_FIN.PARAMETROS
 WHERE CODIGO_EMPRESA = :codigo_empresa)";

// The quoted alias keeps its lower case in Oracle, so the result column has to be asked for as
// representante. FormShow opens the query with type code 2.
const char* SQL_TIPO_ENTIDADE = R"(SELECT /*PRG#4358*/ ID_TIPO_ENTIDADE "representante"
  FROM TARVO_VEN.TIPO_ENTIDADE
 WHERE CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_ENTIDADE)";

// TO_NUMBER puts code 2 before code 10, which an order by text would not. It also means that a
// code that is no number makes the whole statement fail.
const char* SQL_MODALIDADE_FRETE = R"(SELECT /*PRG#4358*/ M.CODIGO_MODALIDADE_FRETE,
       SUBSTR(M.CODIGO_MODALIDADE_FRETE || ' - ' || M.DESCRICAO, 1, 100) DESCRICAO_MODALIDADE,
       DECODE(M.TIPO_TRANSPORTE, 'P', 'Próprio', 'T', 'Terceiro', 'X', '-') TIPO_TRANSPORTE_DESC
  FROM TARVO_FIS.MODALIDADE_FRETE_NFE M
 ORDER BY TO_NUMBER(M.CODIGO_MODALIDADE_FRETE))";

// DECODE has one named case, so every TIPO other than 'B', a Null included, reads as Desbloqueado.
const char* SQL_BLOQUEIO = R"(SELECT /*PRG#4358*/ H.DATA, H.MOTIVO,
       DECODE(H.TIPO, 'B', 'Bloqueado', 'Desbloqueado') TIPO, H.USUARIO
  FROM TARVO_FIN.HISTORICO_BLOQUEIO_CLIENTE H
 WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY H.DATA)";

// The client's export rows of the point-of-sale module.
const char* SQL_EXPORTACAO_INTEGRADA = R"(SELECT /*PRG#4358*/ COUNT(*) QTDE
  FROM TARVO_PDV.TABELA_EXPORTAR_PONTO_VENDA PV, TARVO_PDV.TABELA_EXPORTAR TE, TARVO_PDV.TABELA_BASE TB
 WHERE PV.ID_TABELA_EXPORTAR = TE.ID_TABELA_EXPORTAR
   AND TE.ID_TABELA_BASE = TB.ID_TABELA_BASE
   AND TB.TABLE_OWNER_ORVALIS = 'TARVO_FIN'
   AND TB.TABLE_NAME_ORVALIS = 'CLIENTE'
   AND TE.CHAVE = :CHAVE
   AND PV.DATA_CANCELAMENTO IS NULL
   AND PV.SITUACAO_INTEGRACAO = 'I')";

// Open export rows are marked as cancelled with time and user, not deleted, and rows cancelled
// earlier keep their first mark. The statement does not look at the integration state, so
// permiteDesabilitarECF has to rule out integrated rows before it runs this.
const char* SQL_CANCELA_EXPORTACAO = R"(UPDATE /*PRG#4358*/ TARVO_PDV.TABELA_EXPORTAR_PONTO_VENDA
   SET DATA_CANCELAMENTO = SYSDATE, USUARIO_CANCELAMENTO = USER
 WHERE DATA_CANCELAMENTO IS NULL
   AND USUARIO_CANCELAMENTO IS NULL
   AND ID_TABELA_EXPORTAR IN (SELECT TE.ID_TABELA_EXPORTAR
                                FROM TARVO_PDV.TABELA_EXPORTAR TE, TARVO_PDV.TABELA_BASE TB
                               WHERE TE.ID_TABELA_BASE = TB.ID_TABELA_BASE
                                 AND TB.TABLE_OWNER_ORVALIS = 'TARVO_FIN'
                                 AND TB.TABLE_NAME_ORVALIS = 'CLIENTE'
                                 AND TE.CHAVE = :CHAVE))";

const char* SQL_ARQUIVOS_FATURAMENTO =
    "SELECT /*PRG#4358*/ AF.ID_ARQUIVO_FATURAMENTO \"Código\",                 AF.DESCRICAO \"Descrição\"          "
    "                         FROM TARVO_VEN.ARQUIVO_FATURAMENTO AF ORDER BY AF.DESCRICAO ASC ";

// Counts the client-role links of the entity, type code 1, but only when a client row exists as
// well: the join to CLIENTE drops the link of an entity whose client has not been saved yet.
// HabilitaSituacao locks the situation as soon as the count is above 0.
const char* SQL_POSSUI_PAPEL = R"(SELECT /*PRG#4358*/ COUNT(*) QTDE
  FROM TARVO_VEN.RELACIONAMENTO_ENTIDADE R, TARVO_VEN.TIPO_ENTIDADE T, TARVO_FIN.CLIENTE C
 WHERE R.ID_TIPO_ENTIDADE = T.ID_TIPO_ENTIDADE
   AND T.CODIGO_TIPO_ENTIDADE = 1
   AND R.ID_ENTIDADE = :ID_ENTIDADE
   AND C.ID_ENTIDADE = R.ID_ENTIDADE)";

// Both sides are raised to upper case, so the login matches however it was typed. A user without
// an employee row gets no row here, which PrimeiroValor turns into Null and Ligado into no.
const char* SQL_ALTERA_REGIAO = R"(SELECT /*PRG#4358*/ ALTERAR_REGIAO_VENDA "ALTERA_REGIAO"
  FROM TARVO_RH.FUNCIONARIO
 WHERE UPPER(USERNAME) = UPPER(:username))";

// The right is held per user and per entity type; type code 1 is the one the client role check
// above uses as well. Here the user name has to match exactly, case included.
const char* SQL_ALTERA_CNPJ_MATRIZ = R"(SELECT /*PRG#4358*/ I.ALTERA_CNPJ_MATRIZ
  FROM TARVO_VEN.ITEM_SETUP_ENTIDADE I, TARVO_VEN.TIPO_ENTIDADE T, TARVO_VEN.SETUP_ENTIDADE S
 WHERE I.ID_TIPO_ENTIDADE = T.ID_TIPO_ENTIDADE
   AND I.ID_SETUP_ENTIDADE = S.ID_SETUP_ENTIDADE
   AND S.USERNAME = :USERNAME
   AND T.CODIGO_TIPO_ENTIDADE = 1)";

// The route's text: the shared field look-up takes column names only, so the
// joined text has a statement of its own.

const char* SQL_POSSUI_PDV = "SELECT /*PRG#4358*/ COUNT(*) QTDE FROM TARVO_PDV.PARAMETRO_EMPRESA";

// ConstroiTela registers dsCliente under this name before the screen is built, and the helpers
// below put it into each control of the client row.
constexpr const char* kDS = "dsCliente";

// A tab of the form; a list's tab stacks its buttons over its grid, which fills it.
ui::ComponentDescription Aba(const char* nome, const char* titulo, ui::Arrange arranjo = ui::Arrange::Fields) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::TabSheet, .parent = QStringLiteral("PageControl1"),
            .caption = QString::fromUtf8(titulo), .arrange = arranjo};
}

ui::ComponentDescription Edita(const char* nome, const char* aba, const char* titulo, const char* campo, int largura,
                               ui::Kind tipo = ui::Kind::DBEdit) {
    // The source is fixed to the client row. Controls over another dataset, such as those of the
    // head office, cannot use this helper and are written out in the table.
    return {.name = QString::fromLatin1(nome), .kind = tipo, .parent = QString::fromLatin1(aba),
            .caption = QString::fromUtf8(titulo), .source = QString::fromLatin1(kDS),
            .field = QString::fromLatin1(campo), .width = largura};
}

// The column holds 1 for a ticked box and 0 for a cleared one. Code that reads these columns
// relies on it, for instance the comparison of EXPORTAR_MODULO_PDV with "1" in FormShow.
ui::ComponentDescription Marca(const char* nome, const char* aba, const char* titulo, const char* campo) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBCheckBox, .parent = QString::fromLatin1(aba),
            .caption = QString::fromUtf8(titulo), .source = QString::fromLatin1(kDS),
            .field = QString::fromLatin1(campo), .items = {{{}, QStringLiteral("1")}, {{}, QStringLiteral("0")}}};
}

// Takes the description by value and hands back the changed copy, so it can be wrapped around
// another helper's call inside the table.
ui::ComponentDescription NovaLinha(ui::ComponentDescription d) {
    d.newRow = true;
    return d;
}

// An inner tab of "Preferências"; a list's tab stacks its buttons over its grid.
ui::ComponentDescription SubAba(const char* nome, const char* titulo, ui::Arrange arranjo = ui::Arrange::Fields) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::TabSheet, .parent = QStringLiteral("PgCtrl_Preferencias"),
            .caption = QString::fromUtf8(titulo), .arrange = arranjo};
}

// A list's command button in its panel.
ui::ComponentDescription BotaoLista(const char* nome, const char* painel, const char* legenda) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::SpeedButton, .parent = QString::fromLatin1(painel),
            .caption = QString::fromUtf8(legenda)};
}

// A list's button panel on its tab: Adiciona, (Modifica,) Exclui.
ui::ComponentDescription PainelLista(const char* nome, const char* aba) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::Panel, .parent = QString::fromLatin1(aba),
            .arrange = ui::Arrange::Row};
}

// A list's grid; its unit binds the grid's handlers.
ui::ComponentDescription Grade(const char* nome, const char* pai, const char* fonte,
                               std::vector<ui::ColumnDescription> colunas, int linhas = 6, bool soLeitura = true) {
    // Read-only unless the caller says otherwise. The price table, company account, contact and
    // section grids pass false and are edited in place, and where one of their columns must stay
    // closed the column itself is marked read-only.
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBGrid, .parent = QString::fromLatin1(pai),
            .source = QString::fromLatin1(fonte), .readOnly = soLeitura, .columns = std::move(colunas),
            .stretch = true, .lines = linhas};
}

// A look-up: the code with what stands on its line (its description).
ui::ComponentDescription Consulta(ui::ComponentDescription codigo, std::vector<ui::ComponentDescription> partes) {
    // The parts replace whatever the code's entry had beside it, so all of them have to be passed
    // in one call.
    codigo.beside = std::move(partes);
    return codigo;
}

// A grid as wide as that many characters.
ui::ComponentDescription Larga(ui::ComponentDescription grade, int largura) {
    grade.width = largura;
    return grade;
}

// The form's screen: its twenty tabs in order, the controls of the client row on
// them and each list's commands and grid; the lists' units bind their handlers.
const ui::FormTable& Componentes() {
    using ui::Kind;
    // Built on first use and shared by every later client form, so it may hold names and texts but
    // nothing that belongs to one form. A control's parent stands above it in the table. The names
    // work as keys: ConstroiTela fetches controls by them and the lists name their grids and
    // buttons with them, so a renamed entry has to be followed there.
    static const ui::FormTable t = {
        {.name = "PageControl1", .kind = Kind::PageControl, .stretch = true},
        Aba("tsDadosPessoais", "Dados pessoais"),
        Aba("tsEnderecoCobranca", "Endereços"),
        Aba("TbSCredito", "Crédito"),
        Aba("tsPreferencias", "Preferências"),
        Aba("tabCND", "CND", ui::Arrange::Column),
        Aba("tabSuframa", "Suframa"),
        Aba("TabInfoComerciais", "Informações Comerciais"),
        Aba("TbsContabilidade", "Contabilidade"),
        Aba("tsRede", "Rede"),
        Aba("tsFamiliaGrupo", "Família/Grupo", ui::Arrange::Column),
        Aba("TbsCliente_Repres", "Agentes de Vendas", ui::Arrange::Column),
        Aba("TsHitorico_Bloqueio", "Bloqueios", ui::Arrange::Column),
        Aba("TabSheet1", "Ocorrências", ui::Arrange::Column),
        Aba("TsDependentes", "Dependentes", ui::Arrange::Column),
        Aba("TsInformacoes", "Informações", ui::Arrange::Column),
        Aba("TabPropriedade", "Propriedades Rurais", ui::Arrange::Column),
        Aba("TabContatoCliente", "Contatos", ui::Arrange::Column),
        Aba("TabSecoes", "Seções", ui::Arrange::Column),
        Aba("tabECF", "ECF"),
        Aba("tabObservacoes", "Observações"),
        // Dados pessoais
        {.name = "pnlDocumento", .kind = Kind::Panel, .parent = "tsDadosPessoais", .arrange = ui::Arrange::Row},
        {.name = "Label5", .kind = Kind::Label, .parent = "pnlDocumento", .caption = "CNPJ/CPF"},
        {.name = "dbeCGC", .kind = Kind::DBEdit, .parent = "pnlDocumento", .source = kDS, .field = "CGC", .width = 20,
         .readOnly = true},
        {.name = "dbeInscricaoEstadual", .kind = Kind::DBEdit, .parent = "pnlDocumento",
         .caption = "Inscrição Estadual", .source = kDS, .field = "INSCRICAO_ESTADUAL", .width = 20, .readOnly = true},
        {.name = "pnlDados", .kind = Kind::Panel, .parent = "tsDadosPessoais", .fieldColumns = 2},
        Edita("dbeCNPJMatriz", "pnlDados", "CNPJ Matriz", "CGC_MATRIZ", 20),
        Consulta(Edita("dbeRegiaoVenda", "pnlDados", "Região de Venda", "SEQUENCIAL_REGIAO_VENDA", 8, Kind::DBButtonEdit),
                 {{.name = "dbtRegiao", .kind = Kind::DBText, .parent = "pnlDados", .source = kDS, .field = "DESCRICAO_REGIAO", .width = 40}}),
        Consulta(Edita("DBEdit19", "pnlDados", "Setor Entrega", "CODIGO_SETOR_ENTREGA", 8, Kind::DBButtonEdit),
                 {{.name = "dbtSetorEntrega", .kind = Kind::DBText, .parent = "pnlDados", .source = kDS, .field = "DESCRICAO_SETOR_ENTREGA", .width = 40}}),
        Edita("dbeSequenciaEntrega", "pnlDados", "Sequência Entrega", "SEQUENCIA_ENTREGA", 6),
        Consulta(NovaLinha(Edita("edtRota", "pnlDados", "Rota", "ID_CIDADE_REGIAO", 8, Kind::DBButtonEdit)),
                 {{.name = "dbtRota", .kind = Kind::DBText, .parent = "pnlDados", .source = kDS, .field = "DESCRICAO_CIDADE_REGIAO", .width = 40}}),
        Consulta(Edita("dbeJanelaEntrega", "pnlDados", "Janela Entrega", "ID_JANELA_ENTREGA", 8, Kind::DBButtonEdit),
                 {{.name = "dbtJanelaEntrega", .kind = Kind::DBText, .parent = "pnlDados", .source = kDS, .field = "DESCRICAO_JANELA_ENTREGA", .width = 40}}),
        Consulta(Edita("DBESITUACAO", "pnlDados", "Situação", "CODIGO_SITUACAO", 8, Kind::DBButtonEdit),
                 {{.name = "dbtSituacao", .kind = Kind::DBText, .parent = "pnlDados", .source = kDS, .field = "DESCRICAO_SITUACAO", .width = 40}}),
        Edita("dbeSuframa", "pnlDados", "Suframa", "SUFRAMA", 20),
        Edita("dbeValidadeSuframa", "pnlDados", "Validade Suframa", "DATA_VALIDADE_SUFRAMA", 10, Kind::DBDateEdit),
        Marca("cbOrgaoPublico", "pnlDados", "Órgão Público", "ORGAO_PUBLICO"),
        {.name = "gbProprietarios", .kind = Kind::GroupBox, .parent = "tsDadosPessoais", .caption = "Proprietários",
         .arrange = ui::Arrange::Column},
        {.name = "pnlBotoesProprietario", .kind = Kind::Panel, .parent = "gbProprietarios", .arrange = ui::Arrange::Row},
        {.name = "B_AdicionaProprietario", .kind = Kind::SpeedButton, .parent = "pnlBotoesProprietario", .caption = "Adiciona"},
        {.name = "B_ModificaProprietario", .kind = Kind::SpeedButton, .parent = "pnlBotoesProprietario", .caption = "Modifica"},
        {.name = "B_ExcluiProprietario", .kind = Kind::SpeedButton, .parent = "pnlBotoesProprietario", .caption = "Exclui"},
        Grade("grdProprietario", "gbProprietarios", "dsEntidade2_Proprietario",
              {{.field = "NOME", .title = "Nome", .width = 40},
               {.field = "CPF", .title = "CPF/CNPJ", .width = 20},
               {.field = "PERCENTUAL", .title = "Percentual", .width = 10, .format = "##0.00"}},
              4),
        {.name = "B_AnexarArquivo", .kind = Kind::Button, .parent = "tsDadosPessoais", .caption = "&Anexar Arquivo"},
        {.name = "panLimiteCredito", .kind = Kind::Panel, .parent = "tsDadosPessoais", .arrange = ui::Arrange::Row},
        {.name = "dbeLimiteCreditoAjustado", .kind = Kind::DBEdit, .parent = "panLimiteCredito",
         .caption = "Limite de Crédito", .source = kDS, .field = "LIMITE_CREDITO_AJUSTADO", .width = 14},
        {.name = "dbeInfoSituacao", .kind = Kind::DBEdit, .parent = "panLimiteCredito", .source = kDS,
         .field = "INFO_SITUACAO", .width = 14, .readOnly = true},
        {.name = "B_SolicitarCredito", .kind = Kind::Button, .parent = "panLimiteCredito",
         .caption = "Solicitar Crédito", .hint = "Criar Solicitação de Crédito"},
        {.name = "PNL_LimiteCredHidden", .kind = Kind::Panel, .parent = "tsDadosPessoais", .fieldColumns = 2},
        Edita("dbeCodigoEAN", "PNL_LimiteCredHidden", "Código EAN", "CODIGO_EAN", 20),
        Edita("dbeContato", "PNL_LimiteCredHidden", "Contato", "CONTATO", 30),
        Edita("dbeCargoContato", "PNL_LimiteCredHidden", "Cargo", "CARGO_CONTATO", 30),
        Consulta(Edita("DBEdit20", "PNL_LimiteCredHidden", "Tipo Cadastro", "CODIGO_TIPO_CADASTRO", 8, Kind::DBButtonEdit),
                 {{.name = "dbtTipoCadastro", .kind = Kind::DBText, .parent = "PNL_LimiteCredHidden", .source = kDS, .field = "DESCRICAO_TIPO_CADASTRO", .width = 30}}),
        Edita("dbeInscricaoMunicipal", "PNL_LimiteCredHidden", "Inscrição Municipal", "INSCRICAO_MUNICIPAL", 20),
        // Endereços: the billing address, the delivery places and the entity's address
        {.name = "grpCobranca", .kind = Kind::GroupBox, .parent = "tsEnderecoCobranca", .caption = "Cobrança",
         .arrange = ui::Arrange::Column},
        {.name = "pnlCEPCobranca", .kind = Kind::Panel, .parent = "grpCobranca", .arrange = ui::Arrange::Row},
        Edita("dbeCEPCobranca", "pnlCEPCobranca", "CEP", "CEP_COBRANCA", 10),
        {.name = "sbPesquisaCEPCobranca", .kind = Kind::SpeedButton, .parent = "pnlCEPCobranca", .caption = "...",
         .hint = "Pesquisa CEP"},
        {.name = "pnlEnderecoCobranca", .kind = Kind::Panel, .parent = "grpCobranca", .arrange = ui::Arrange::Row},
        Edita("dbeEnderecoCobranca", "pnlEnderecoCobranca", "Endereço/Número", "ENDERECO_COBRANCA", 40),
        {.name = "sbPesquisaEnderecoCobranca", .kind = Kind::SpeedButton, .parent = "pnlEnderecoCobranca",
         .caption = "...", .hint = "Pesquisa Endereço"},
        Edita("dbeNumeroCobranca", "pnlEnderecoCobranca", "", "NUMERO_COBRANCA", 10),
        {.name = "pnlDadosCobranca", .kind = Kind::Panel, .parent = "grpCobranca", .fieldColumns = 2},
        Edita("dbeBairroCobranca", "pnlDadosCobranca", "Bairro", "BAIRRO_COBRANCA", 30),
        {.name = "dbeCidadeCobranca", .kind = Kind::DBEdit, .parent = "pnlDadosCobranca", .caption = "Cidade", .source = kDS,
         .field = "CIDADE_COBRANCA", .width = 30, .readOnly = true},
        {.name = "dbeUFCobranca", .kind = Kind::DBEdit, .parent = "pnlDadosCobranca", .caption = "UF", .source = kDS,
         .field = "UF_COBRANCA", .width = 4, .readOnly = true},
        Edita("dbeCNPJCobranca", "pnlDadosCobranca", "CNPJ Cobrança", "CNPJ_COBRANCA", 20),
        Edita("dbeFoneCobranca", "pnlDadosCobranca", "Fone", "FONE_COBRANCA", 16),
        Edita("dbeFaxCobranca", "pnlDadosCobranca", "Fax", "FAX_COBRANCA", 16),
        Edita("dbeCaixaPostalCobranca", "pnlDadosCobranca", "Caixa Postal", "CAIXA_POSTAL_COBRANCA", 10),
        Edita("dbeEmailCobranca", "pnlDadosCobranca", "E-mail", "E_MAIL_COBRANCA", 40),
        Edita("dbeLatitudeCobranca", "pnlDadosCobranca", "Latitude", "LATITUDE_COBRANCA", 16),
        Edita("dbeLongitudeCobranca", "pnlDadosCobranca", "Longitude", "LONGITUDE_COBRANCA", 16),
        {.name = "btnMapaCobranca", .kind = Kind::SpeedButton, .parent = "grpCobranca",
         .caption = "Visualizar Localização"},
        {.name = "grpLocalEntrega", .kind = Kind::GroupBox, .parent = "tsEnderecoCobranca",
         .caption = "Locais de Entrega", .arrange = ui::Arrange::Column, .stretch = true},
        {.name = "pnlBotoesLocal", .kind = Kind::Panel, .parent = "grpLocalEntrega", .arrange = ui::Arrange::Row},
        {.name = "B_AdicionaLocal", .kind = Kind::SpeedButton, .parent = "pnlBotoesLocal", .caption = "&Adiciona"},
        {.name = "B_ModificaLocal", .kind = Kind::SpeedButton, .parent = "pnlBotoesLocal", .caption = "&Modifica"},
        {.name = "B_ExcluiLocal", .kind = Kind::SpeedButton, .parent = "pnlBotoesLocal", .caption = "&Exclui"},
        {.name = "grdLocalEntrega", .kind = Kind::DBGrid, .parent = "grpLocalEntrega", .source = "dsLocalEntrega",
         .columns = {{.field = "CODIGO_LOCAL", .title = "Local", .width = 8, .readOnly = true},
                     {.field = "UF", .title = "UF", .width = 4, .readOnly = true},
                     {.field = "ENDERECO", .title = "Endereço", .width = 30, .readOnly = true},
                     {.field = "NUMERO", .title = "Número", .width = 8, .readOnly = true},
                     {.field = "BAIRRO", .title = "Bairro", .width = 20, .readOnly = true},
                     {.field = "CIDADE", .title = "Cidade", .width = 20, .readOnly = true},
                     {.field = "CEP", .title = "CEP", .width = 10, .readOnly = true},
                     {.field = "TELEFONE", .title = "Telefone", .width = 14, .readOnly = true},
                     {.field = "CNPJ_COBRANCA", .title = "CNPJ Cobrança", .width = 20, .readOnly = true},
                     {.field = "LATITUDE", .title = "Latitude", .width = 12, .readOnly = true},
                     {.field = "LONGITUDE", .title = "Longitude", .width = 12, .readOnly = true},
                     {.field = "LOCALIZACAO", .title = "Localização", .width = 10,
                      .editor = ui::ColumnEditor::ButtonEdit, .style = ui::ColumnStyle::Editable}},
         .stretch = true, .lines = 5},
        Edita("dbeHorarioEntrega", "grpLocalEntrega", "Horário Entrega", "HORARIO_ENTREGA", 30),
        {.name = "grpPrincipal", .kind = Kind::GroupBox, .parent = "tsEnderecoCobranca", .caption = "Principal",
         .fieldColumns = 2},
        {.name = "dbeCEPPrincipal", .kind = Kind::DBEdit, .parent = "grpPrincipal", .caption = "CEP", .source = kDS,
         .field = "CEP", .width = 10, .readOnly = true},
        {.name = "dbeEnderecoPrincipal", .kind = Kind::DBEdit, .parent = "grpPrincipal", .caption = "Endereço",
         .source = kDS, .field = "ENDERECO", .width = 40, .readOnly = true},
        {.name = "dbeNumeroPrincipal", .kind = Kind::DBEdit, .parent = "grpPrincipal", .caption = "Número",
         .source = kDS, .field = "NUMERO", .width = 10, .readOnly = true},
        {.name = "dbeBairroPrincipal", .kind = Kind::DBEdit, .parent = "grpPrincipal", .caption = "Bairro",
         .source = kDS, .field = "BAIRRO", .width = 30, .readOnly = true},
        {.name = "dbeCidadePrincipal", .kind = Kind::DBEdit, .parent = "grpPrincipal", .caption = "Cidade",
         .source = kDS, .field = "CIDADE", .width = 30, .readOnly = true},
        {.name = "dbeUFPrincipal", .kind = Kind::DBEdit, .parent = "grpPrincipal", .caption = "UF", .source = kDS,
         .field = "UF", .width = 4, .readOnly = true},
        Edita("dbeFone", "grpPrincipal", "Fone", "FONE", 16),
        Edita("dbeFax", "grpPrincipal", "Fax", "FAX", 16),
        Edita("dbeCaixaPostal", "grpPrincipal", "Caixa Postal", "CAIXA_POSTAL", 10),
        Edita("dbeEmail", "grpPrincipal", "E-mail", "E_MAIL", 36),
        Edita("dbePontoReferencia", "grpPrincipal", "Ponto Referência", "PONTO_REFERENCIA", 30),
        Edita("dbeLatitude", "grpPrincipal", "Latitude", "LATITUDE", 16),
        Edita("dbeLongitude", "grpPrincipal", "Longitude", "LONGITUDE", 16),
        {.name = "btnMapaPrincipal", .kind = Kind::SpeedButton, .parent = "grpPrincipal",
         .caption = "Visualizar Localização"},
        // Crédito
        {.name = "pnlCredito", .kind = Kind::Panel, .parent = "TbSCredito", .arrange = ui::Arrange::Column,
         .stretch = true},
        {.name = "gbSolicitacoes", .kind = Kind::GroupBox, .parent = "pnlCredito", .caption = "Solicitações",
         .arrange = ui::Arrange::Column, .stretch = true},
        {.name = "pnlBotoesLimite", .kind = Kind::Panel, .parent = "gbSolicitacoes", .arrange = ui::Arrange::Row},
        {.name = "B_AdicionaLimite", .kind = Kind::SpeedButton, .parent = "pnlBotoesLimite", .caption = "&Adiciona"},
        {.name = "B_ModificaLimite", .kind = Kind::SpeedButton, .parent = "pnlBotoesLimite", .caption = "&Modifica"},
        {.name = "B_ExcluiLimite", .kind = Kind::SpeedButton, .parent = "pnlBotoesLimite", .caption = "&Exclui"},
        Larga(Grade("grdLimite", "gbSolicitacoes", "dsLimite",
              {{.field = "DATA", .title = "Data Solicitação", .width = 17},
               {.field = "USUARIO", .title = "Usuário", .width = 12},
               {.field = "DESCRICAO", .title = "St Solicitada", .width = 16},
               {.field = "VALOR_SOLICITADO", .title = "Vlr Solicitado", .width = 14, .format = "###,###,##0.00"},
               {.field = "VALOR_APROVADO", .title = "Vlr Aprovado", .width = 14, .format = "###,###,##0.00"},
               {.field = "DATA_SITUACAO", .title = "Data Situação", .width = 17},
               {.field = "DESC_SITUACAO", .title = "Situação", .width = 12},
               {.field = "MOTIVO", .title = "Motivo", .width = 20},
               {.field = "OBSERVACAO", .title = "Observação", .width = 24}},
              4),
              110),
        {.name = "pnlLimiteCreditoAtual", .kind = Kind::Panel, .parent = "pnlCredito"},
        Edita("dbeLimiteCredito", "pnlLimiteCreditoAtual", "Limite de Crédito", "LIMITE_CREDITO", 14),
        {.name = "gbDocumentos", .kind = Kind::GroupBox, .parent = "pnlCredito", .caption = "Documentos",
         .arrange = ui::Arrange::Column, .stretch = true},
        {.name = "pnlBotoesDocumento", .kind = Kind::Panel, .parent = "gbDocumentos", .arrange = ui::Arrange::Row},
        {.name = "B_AdicionaDocumento", .kind = Kind::SpeedButton, .parent = "pnlBotoesDocumento",
         .caption = "&Adiciona"},
        {.name = "B_RegistrarDocumento", .kind = Kind::SpeedButton, .parent = "pnlBotoesDocumento",
         .caption = "&Registrar"},
        {.name = "B_ExcluiDocumento", .kind = Kind::SpeedButton, .parent = "pnlBotoesDocumento", .caption = "&Exclui"},
        Larga(Grade("grdDocumentacao", "gbDocumentos", "dsDocumentacao",
              {{.field = "ID_TIPO_CADASTRO_DOCUMENTO", .title = "Código", .width = 8},
               {.field = "DESCRICAO", .title = "Documento", .width = 30},
               {.field = "DATA_VENCIMENTO", .title = "Vencimento", .width = 17},
               {.field = "DATA_ENTREGA", .title = "Data Entrega", .width = 17},
               {.field = "USUARIO", .title = "Usuário", .width = 12}},
              4),
              110),
        // Preferências
        {.name = "pnlPreferencias", .kind = Kind::Panel, .parent = "tsPreferencias", .fieldColumns = 2},
        Consulta(Edita("DBETIPOTAB", "pnlPreferencias", "Tipo Tabela", "ID_TIPO_TABELA", 8, Kind::DBButtonEdit),
                 {{.name = "dbtTipoTabela", .kind = Kind::DBText, .parent = "pnlPreferencias", .source = kDS, .field = "DESCRICAO_TIPO_TABELA", .width = 30}}),
        Consulta(Edita("dbeTipoFaturamento", "pnlPreferencias", "Tipo Faturamento", "ID_TIPO_FATURAMENTO", 8,
              Kind::DBButtonEdit),
                 {{.name = "dbtTipoFaturamento", .kind = Kind::DBText, .parent = "pnlPreferencias", .source = kDS, .field = "DESCRICAO_TIPO_FATURAMENTO", .width = 30}}),
        Consulta(Edita("dbeArquivoFaturamento", "pnlPreferencias", "Arquivo Exportar Faturamento", "ID_ARQUIVO_FATURAMENTO", 8,
              Kind::DBButtonEdit),
                 {{.name = "dbtArquivoFaturamento", .kind = Kind::DBText, .parent = "pnlPreferencias", .source = kDS, .field = "DESCRICAO_ARQUIVO_FATURAMENTO", .width = 30}}),
        Consulta(Edita("dbeLayoutEtiqueta", "pnlPreferencias", "Layout Etiqueta Expedição", "LAYOUT_ETQ_CLIENTE_EXPEDICAO", 8,
              Kind::DBButtonEdit),
                 {{.name = "dbtLayoutEtiqueta", .kind = Kind::DBText, .parent = "pnlPreferencias", .source = kDS, .field = "LAYOUT_ETQ_CLIENTE_DESCRICAO", .width = 30}}),
        Consulta(Edita("DBEditFormaAnaliseCredito", "pnlPreferencias", "Forma Análise Crédito", "FORMA_ANALISE_CREDITO", 8,
              Kind::DBButtonEdit),
                 {{.name = "dbtFormaAnaliseCredito", .kind = Kind::DBText, .parent = "pnlPreferencias", .source = kDS, .field = "DESC_FORMA_ANALISE_CREDITO", .width = 30}}),
        Edita("cxDBCB_HorarioRecebimento", "pnlPreferencias", "Horário Recebimento", "HORARIO_RECEBIMENTO", 30,
              Kind::DBComboBox),
        Consulta(NovaLinha(Edita("DBEdit_LayoutExpedicao", "pnlPreferencias", "Layout Arquivo Expedição",
                        "ID_LAYOUT_ARQUIVO_EXP_REC", 8, Kind::DBButtonEdit)),
                 {{.name = "dbtLayoutExpedicao", .kind = Kind::DBText, .parent = "pnlPreferencias", .source = kDS, .field = "DESCRICAO_LAYOUT", .width = 30}}),
        {.name = "pnlMarcas", .kind = Kind::Panel, .parent = "tsPreferencias", .fieldColumns = 2},
        Marca("cbIncluirTaxaAdicional", "pnlMarcas", "Incluir Taxa Adicional para Vendas Abaixo do Valor Mínimo",
              "INCLUIR_TAXA_ADICIONAL"),
        Marca("cbPermiteDescontoEspecial", "pnlMarcas", "Permite Desconto Especial", "PERMITIR_DESCONTO_ESPECIAL"),
        Marca("cbRegimeRICMS", "pnlMarcas", "Regime RCMS - Decreto 49113", "REGIME_RICMS_DECRETO_49113"),
        Marca("cbIncluirTelemarketing", "pnlMarcas", "Incluir no Telemarketing", "INCLUIR_TELEMARKETING"),
        Marca("cbIsentaPEPS", "pnlMarcas", "Isentar Controle de PEPS na Expedição", "ISENTA_PEPS"),
        Marca("cbConsumidorFinal", "pnlMarcas", "Consumidor Final", "CONSUMIDOR_FINAL"),
        Marca("cbIsentoST", "pnlMarcas", "Isenção de Substituição Tributária", "ISENTO_SUBSTITUICAO_TRIBUTARIA"),
        Marca("cbExigeInfPedidoCompra", "pnlMarcas",
              "Exige informações do Pedido de Compra no XML das Notas Fiscais de Venda", "EXIGE_INF_PEDIDO_COMPRA_XML"),
        Marca("cbExpedirVencidos", "pnlMarcas", "Expedir Produtos vencidos para Pedidos Liberados",
              "PERMITE_EXPEDIR_PROD_VENCIDO"),
        Marca("cbLiminarExcluirICMS", "pnlMarcas",
              "Possui liminar sobre \"Exclusão do ICMS e FECP da base de cálculo de PIS/COFINS\"",
              "LIMINAR_EXCLUIR_ICMS_BASE_PIS"),
        Marca("cbEnviarArquivoExpedicao", "pnlMarcas", "Enviar Arquivo Da Expedição por e-mail no Faturamento",
              "ENVIAR_ARQUIVO_EXPEDICAO_EMAIL"),
        Marca("cbImprimirPesoPadrao", "pnlMarcas", "Imprimir Produto de Peso Padrão em Caixa no Danfe",
              "IMPRIMIR_PESO_PADRAO_DANFE"),
        {.name = "cbIgnorarConsultaSefaz", .kind = Kind::DBCheckBox, .parent = "pnlMarcas",
         .caption = "Ignorar consulta da SEFAZ", .source = kDS, .field = "IGNORAR_CONSULTA_SEFAZ",
         .hint = "Campo pode ser alterado nos parâmetros comerciais", .items = {{{}, "1"}, {{}, "0"}}},
        Marca("cbCalculaICMSSTAntecipado", "pnlMarcas", "Não calcula Antecipação do ICMS ST", "CALCULA_ICMSST_ANTECIPADO"),
        {.name = "rgMotivoICMSST", .kind = Kind::DBRadioGroup, .parent = "pnlMarcas", .caption = "Motivo",
         .source = kDS, .field = "MOTIVO_ICMSST_ANTECIPADO",
         .items = {{"Possui Liminar", "0"}, {"Envia Guia Paga", "1"}}, .fieldColumns = 2},
        {.name = "rgTituloExportacao", .kind = Kind::DBRadioGroup, .parent = "tsPreferencias",
         .caption = "Título a receber de exportação", .source = kDS, .field = "UTILIZA_PARAMETRO_EXPORTACAO",
         .items = {{"Usar moeda do parâmetro exportação", "1"}, {"Gerar na moeda nacional", "0"}}, .fieldColumns = 2},
        {.name = "PgCtrl_Preferencias", .kind = Kind::PageControl, .parent = "tsPreferencias", .stretch = true},
        SubAba("tsEspecieCobranca", "Espécie Cobrança", ui::Arrange::Column),
        SubAba("tsInstrucaoCobranca", "Instrução Cobrança", ui::Arrange::Column),
        SubAba("tsLinhaProduto", "Preferências por Linha de Produto", ui::Arrange::Column),
        SubAba("tsDiasFixosVencimento", "Dias Fixos de Vencimento"),
        SubAba("tsModeloEtiqueta", "Modelo Etiqueta", ui::Arrange::Column),
        SubAba("tsCategoriaPedido", "Categoria Pedido", ui::Arrange::Column),
        SubAba("tsTabelaPreco", "Tabela Preço", ui::Arrange::Column),
        SubAba("tsFrete", "Frete"),
        SubAba("tsCNAE", "CNAE", ui::Arrange::Column),
        PainelLista("pnlBotoesEspecie", "tsEspecieCobranca"),
        BotaoLista("B_AdicionaEspecie", "pnlBotoesEspecie", "&Adiciona"),
        BotaoLista("B_ModificaEspecie", "pnlBotoesEspecie", "&Modifica"),
        BotaoLista("B_ExcluiEspecie", "pnlBotoesEspecie", "&Exclui"),
        Grade("grdEspecieCobranca", "tsEspecieCobranca", "dsEspecie_Cobranca",
              {{.field = "ID_ESPECIE_COBRANCA", .title = "Espécie", .width = 8},
               {.field = "DESCRICAO_ESPECIE_COBRANCA", .title = "Descrição", .width = 30},
               {.field = "TIPO_COBRANCA", .title = "Tipo", .width = 12},
               {.field = "DESCRICAO_PADRAO", .title = "Padrão", .width = 8}}),
        PainelLista("pnlBotoesInstrucao", "tsInstrucaoCobranca"),
        BotaoLista("B_AdicionaInstrucao", "pnlBotoesInstrucao", "&Adiciona"),
        BotaoLista("B_ModificaInstrucao", "pnlBotoesInstrucao", "&Modifica"),
        BotaoLista("B_ExcluiInstrucao", "pnlBotoesInstrucao", "&Exclui"),
        Grade("grdInstrucaoCliente", "tsInstrucaoCobranca", "dsInstrucao_Cliente",
              {{.field = "CODIGO_INSTRUCAO_COBRANCA", .title = "Instrução", .width = 9},
               {.field = "DESCRICAO", .title = "Descrição", .width = 30},
               {.field = "COMPLEMENTO", .title = "Complemento", .width = 30}}),
        PainelLista("pnlBotoesLinha", "tsLinhaProduto"),
        BotaoLista("B_AdicionaLinha", "pnlBotoesLinha", "&Adiciona"),
        BotaoLista("B_ModificaLinha", "pnlBotoesLinha", "&Modifica"),
        BotaoLista("B_ExcluiLinha", "pnlBotoesLinha", "&Exclui"),
        Grade("grdClienteLinha", "tsLinhaProduto", "dsCliente_Linha",
              {{.field = "CODIGO_LINHA", .title = "Linha", .width = 8},
               {.field = "DESCRICAO", .title = "Descrição", .width = 30},
               {.field = "LIMITE_DATA_PRODUCAO", .title = "Dias Máximo Produção Aceito", .width = 26},
               {.field = "SIF_BLOQUEADO", .title = "SIFs não permitidos", .width = 30}}),
        Marca("cbUtilizaDiasFixos", "tsDiasFixosVencimento", "Utiliza Dias Fixos de Vencimento",
              "UTILIZA_DIAS_FIXOS_VENCIMENTO"),
        {.name = "gbDiasFixos", .kind = Kind::GroupBox, .parent = "tsDiasFixosVencimento", .caption = "Vencimento",
         .arrange = ui::Arrange::Column},
        {.name = "rgTipoDiasPermitidos", .kind = Kind::DBRadioGroup, .parent = "gbDiasFixos", .caption = "Tipo",
         .source = kDS, .field = "TIPO_DIAS_PERMITIDOS",
         .items = {{"Dias do Mês Permitidos", "M"}, {"Dias Semana Permitidos", "S"}}, .fieldColumns = 2},
        {.name = "dbeDiasVencimento", .kind = Kind::DBEdit, .parent = "gbDiasFixos", .caption = "Dias do Mês",
         .source = kDS, .field = "DIAS_VENCIMENTO_PERMITIDOS", .width = 40,
         .hint = "(Informe valores entre 1 e 31, separados por vírgula)"},
        {.name = "lblDiasVencimento", .kind = Kind::Label, .parent = "gbDiasFixos",
         .caption = "(Informe valores entre 1 e 31, separados por vírgula)"},
        {.name = "pnlDiasSemana", .kind = Kind::Panel, .parent = "gbDiasFixos", .arrange = ui::Arrange::Row},
        {.name = "cbDom", .kind = Kind::CheckBox, .parent = "pnlDiasSemana", .caption = "Dom"},
        {.name = "cbSeg", .kind = Kind::CheckBox, .parent = "pnlDiasSemana", .caption = "Seg"},
        {.name = "cbTer", .kind = Kind::CheckBox, .parent = "pnlDiasSemana", .caption = "Ter"},
        {.name = "cbQua", .kind = Kind::CheckBox, .parent = "pnlDiasSemana", .caption = "Qua"},
        {.name = "cbQui", .kind = Kind::CheckBox, .parent = "pnlDiasSemana", .caption = "Qui"},
        {.name = "cbSex", .kind = Kind::CheckBox, .parent = "pnlDiasSemana", .caption = "Sex"},
        {.name = "cbSab", .kind = Kind::CheckBox, .parent = "pnlDiasSemana", .caption = "Sab"},
        PainelLista("pnlBotoesEtiqueta", "tsModeloEtiqueta"),
        BotaoLista("B_AdicionaEtiqueta", "pnlBotoesEtiqueta", "&Adiciona"),
        BotaoLista("B_ExcluiEtiqueta", "pnlBotoesEtiqueta", "&Exclui"),
        Grade("grdModeloEtiqueta", "tsModeloEtiqueta", "dsModelo_Etiqueta",
              {{.field = "ID_LAYOUT_EXP", .title = "Modelo", .width = 8},
               {.field = "DESCRICAO", .title = "Etiqueta", .width = 40}}),
        PainelLista("pnlBotoesCategoria", "tsCategoriaPedido"),
        BotaoLista("B_AdicionaCategoria", "pnlBotoesCategoria", "&Adiciona"),
        BotaoLista("B_ModificaCategoria", "pnlBotoesCategoria", "&Modifica"),
        BotaoLista("B_ExcluiCategoria", "pnlBotoesCategoria", "&Exclui"),
        Grade("grdCategoriaPedido", "tsCategoriaPedido", "dsCategoria_Pedido_Cliente",
              {{.field = "SEQUENCIAL_CATEGORIA_PEDIDO", .title = "Código", .width = 8},
               {.field = "DESCRICAO", .title = "Descrição", .width = 40},
               {.field = "DESCRICAO_DEFAULT", .title = "Padrão", .width = 8}}),
        PainelLista("pnlBotoesTabelaPreco", "tsTabelaPreco"),
        BotaoLista("B_AdicionaTabelaPreco", "pnlBotoesTabelaPreco", "&Adiciona"),
        BotaoLista("B_ExcluiTabelaPreco", "pnlBotoesTabelaPreco", "&Exclui"),
        Grade("grdTabelaPreco", "tsTabelaPreco", "dsTabelaPreco",
              {{.field = "NUMERO_TABELA", .title = "Número", .width = 8, .readOnly = true},
               {.field = "DESCRICAO", .title = "Descrição", .width = 40, .readOnly = true},
               {.field = "PADRAO", .title = "Padrão", .width = 8, .editor = ui::ColumnEditor::Check}},
              6, false),
        Marca("cbCobrarFreteVenda", "tsFrete", "Cobrar Frete Venda", "COBRAR_FRETE_VENDA"),
        {.name = "cbModalidadeFrete", .kind = Kind::DBLookupComboBox, .parent = "tsFrete",
         .caption = "Modalidade Frete", .source = kDS, .field = "CODIGO_MODALIDADE_FRETE", .width = 40,
         .lookup = {.source = "dsModalidadeFrete", .keyField = "CODIGO_MODALIDADE_FRETE",
                    .listFields = {"DESCRICAO_MODALIDADE", "TIPO_TRANSPORTE_DESC"}}},
        PainelLista("pnlBotoesCNAE", "tsCNAE"),
        BotaoLista("B_AdicionaCNAE", "pnlBotoesCNAE", "&Adiciona"),
        BotaoLista("B_ExcluiCNAE", "pnlBotoesCNAE", "&Exclui"),
        Grade("grdCNAE", "tsCNAE", "dsCNAECliente",
              {{.field = "CODIGO_CNAE", .title = "Código", .width = 10},
               {.field = "DESCRICAO", .title = "Descrição", .width = 40},
               {.field = "REVENDA", .title = "Revenda", .width = 8}}),
        // CND
        {.name = "pnlBotoesCND", .kind = Kind::Panel, .parent = "tabCND", .arrange = ui::Arrange::Row},
        {.name = "B_AdicionaCND", .kind = Kind::SpeedButton, .parent = "pnlBotoesCND", .caption = "Adiciona"},
        {.name = "B_ModificaCND", .kind = Kind::SpeedButton, .parent = "pnlBotoesCND", .caption = "Modifica"},
        {.name = "B_ExcluiCND", .kind = Kind::SpeedButton, .parent = "pnlBotoesCND", .caption = "Exclui"},
        Grade("grdCND", "tabCND", "dsCND",
              {{.field = "NUMERO", .title = "Número", .width = 20},
               {.field = "PROTOCOLO", .title = "Protocolo", .width = 20},
               {.field = "DATA_VALIDADE", .title = "Validade", .width = 12}}),
        // Suframa
        Marca("cbBeneficioPisCofins", "tabSuframa", "Benefício PIS / COFINS ", "BENEFICIO_PIS_COFINS"),
        Marca("cbObsPisCofins", "tabSuframa", "Exibir observações corpo nota", "OBS_PIS_COFINS_BENEFICIO"),
        Edita("dbeAliquotaPis", "tabSuframa", "PIS (%)", "ALIQUOTA_PIS", 8),
        Edita("dbeAliquotaCofins", "tabSuframa", "COFINS (%)", "ALIQUOTA_COFINS", 8),
        // Informações Comerciais: the look-ups' own rows (U_Entidade2_Cliente_Pesquisas)
        // Contabilidade (the client's own account: U_Entidade2_Cliente_Contabil; the lists per company
        // and per outgoing category: U_Entidade2_Cliente_ListasContabeis)
        {.name = "gbContaEmpresa", .kind = Kind::GroupBox, .parent = "TbsContabilidade", .caption = "Conta por Empresa",
         .arrange = ui::Arrange::Column},
        {.name = "pnlBotoesContaEmpresa", .kind = Kind::Panel, .parent = "gbContaEmpresa", .arrange = ui::Arrange::Row},
        {.name = "B_AdicionaContaEmpresa", .kind = Kind::SpeedButton, .parent = "pnlBotoesContaEmpresa",
         .caption = "&Adiciona"},
        {.name = "B_ExcluiContaEmpresa", .kind = Kind::SpeedButton, .parent = "pnlBotoesContaEmpresa",
         .caption = "E&xcluir"},
        // The company and the account come from their searches (F3) and are checked as their columns are left.
        Grade("grdParametroConta", "gbContaEmpresa", "dsParametroConta",
              {{.field = "CODIGO_EMPRESA", .title = "Empresa", .width = 8, .editor = ui::ColumnEditor::ButtonEdit},
               {.field = "RAZAO_SOCIAL_EMPRESA", .title = "Razão Social", .width = 30, .readOnly = true},
               {.field = "CONTA", .title = "Conta", .width = 12, .editor = ui::ColumnEditor::ButtonEdit},
               {.field = "DESCRICAO_CONTA", .title = "Descrição", .width = 30, .readOnly = true}},
              4, false),
        {.name = "gbContaCategoria", .kind = Kind::GroupBox, .parent = "TbsContabilidade",
         .caption = "Conta por Categoria de Saída", .arrange = ui::Arrange::Column},
        {.name = "pnlBotoesCategoriaSaida", .kind = Kind::Panel, .parent = "gbContaCategoria",
         .arrange = ui::Arrange::Row},
        {.name = "B_AdicionaCategoriaSaida", .kind = Kind::SpeedButton, .parent = "pnlBotoesCategoriaSaida",
         .caption = "&Adiciona"},
        {.name = "B_ModificaCategoriaSaida", .kind = Kind::SpeedButton, .parent = "pnlBotoesCategoriaSaida",
         .caption = "&Modifica"},
        {.name = "B_ExcluiCategoriaSaida", .kind = Kind::SpeedButton, .parent = "pnlBotoesCategoriaSaida",
         .caption = "E&xcluir"},
        Grade("grdCategoriaSaida", "gbContaCategoria", "dsCategoriaSaida",
              {{.field = "CODIGO_EMPRESA", .title = "Empresa", .width = 8},
               {.field = "SEQUENCIAL_CATEGORIA_PEDIDO", .title = "Categoria Pedido", .width = 16},
               {.field = "DESC_CATEGORIA", .title = "Descrição", .width = 24},
               {.field = "NUMERO_CONTA", .title = "Conta Contábil", .width = 14},
               {.field = "DESC_CONTA_CONTABIL", .title = "Descrição", .width = 24},
               {.field = "CODIGO_HISTORICO", .title = "Histórico", .width = 10}},
              4),
        // Rede
        {.name = "dbtMatrizNome", .kind = Kind::DBText, .parent = "tsRede", .caption = "Matriz", .source = "dsMatriz",
         .field = "NOME", .width = 50},
        {.name = "dbtMatrizCNPJ", .kind = Kind::DBText, .parent = "tsRede", .caption = "CNPJ", .source = "dsMatriz",
         .field = "CGC_MATRIZ", .width = 20},
        {.name = "grdFilial", .kind = Kind::DBGrid, .parent = "tsRede", .source = "dsFilial", .readOnly = true,
         .columns = {{.field = "CPF_CNPJ", .title = "CNPJ", .width = 20},
                     {.field = "NOME", .title = "Nome", .width = 40},
                     {.field = "FANTASIA", .title = "Fantasia", .width = 30}},
         .stretch = true, .lines = 8},
        // Família/Grupo
        {.name = "pnlBotoesFamilia", .kind = Kind::Panel, .parent = "tsFamiliaGrupo", .arrange = ui::Arrange::Row},
        {.name = "B_AdicionaFamilia", .kind = Kind::SpeedButton, .parent = "pnlBotoesFamilia", .caption = "&Adiciona"},
        {.name = "B_ModificaFamilia", .kind = Kind::SpeedButton, .parent = "pnlBotoesFamilia", .caption = "&Modifica"},
        {.name = "B_ExcluiFamilia", .kind = Kind::SpeedButton, .parent = "pnlBotoesFamilia", .caption = "&Exclui"},
        Grade("grdFamiliaGrupo", "tsFamiliaGrupo", "dsGrupoCliente",
              {{.field = "CODIGO_FAMILIA", .title = "Família", .width = 8},
               {.field = "DESCRICAO_FAMILIA", .title = "Descrição", .width = 30},
               {.field = "CODIGO_GRUPO", .title = "Grupo", .width = 8},
               {.field = "DESCRICAO_GRUPO", .title = "Descrição", .width = 30}}),
        // Agentes de Vendas
        {.name = "pnlBotoesAgente", .kind = Kind::Panel, .parent = "TbsCliente_Repres", .arrange = ui::Arrange::Row},
        {.name = "B_AdicionaAgente", .kind = Kind::SpeedButton, .parent = "pnlBotoesAgente", .caption = "&Adiciona"},
        {.name = "B_ModificaAgente", .kind = Kind::SpeedButton, .parent = "pnlBotoesAgente", .caption = "&Modifica"},
        {.name = "B_ExcluiAgente", .kind = Kind::SpeedButton, .parent = "pnlBotoesAgente", .caption = "&Exclui"},
        {.name = "B_DetalhesAgente", .kind = Kind::SpeedButton, .parent = "pnlBotoesAgente", .caption = "Detalhes"},
        Grade("grdAgentes", "TbsCliente_Repres", "DS_ClienteRepresentante",
              {{.field = "CODIGO_REPRESENTANTE", .title = "Código", .width = 8},
               {.field = "FANTASIA", .title = "Fantasia", .width = 24},
               {.field = "ROTA_VISITA", .title = "Rota", .width = 10},
               {.field = "SEQUENCIA_VISITA", .title = "Seq. Visita", .width = 10},
               {.field = "DESCRICAO_PERIODICIDADE", .title = "Periodicidade", .width = 12},
               {.field = "DESC_DIA_VISITA", .title = "Dia Semana", .width = 12},
               {.field = "DESC_DIA_VISITA2", .title = "Dia Semana 2", .width = 12},
               {.field = "DIA_MES_VISITA", .title = "Dia do Mês", .width = 10}}),
        // Bloqueios
        {.name = "grdBloqueio", .kind = Kind::DBGrid, .parent = "TsHitorico_Bloqueio", .source = "dsBloqueio",
         .readOnly = true,
         .columns = {{.field = "DATA", .title = "Data", .width = 12},
                     {.field = "MOTIVO", .title = "Motivo", .width = 40},
                     {.field = "TIPO", .title = "Tipo", .width = 14},
                     {.field = "USUARIO", .title = "Usuário", .width = 14}},
         .stretch = true, .lines = 8},
        // Ocorrências
        {.name = "pnlBotoesOcorrencia", .kind = Kind::Panel, .parent = "TabSheet1", .arrange = ui::Arrange::Row},
        {.name = "B_AdicionaOcorrencia", .kind = Kind::SpeedButton, .parent = "pnlBotoesOcorrencia", .caption = "Adiciona"},
        {.name = "B_ModificaOcorrencia", .kind = Kind::SpeedButton, .parent = "pnlBotoesOcorrencia", .caption = "Modifica"},
        {.name = "B_ExcluiOcorrencia", .kind = Kind::SpeedButton, .parent = "pnlBotoesOcorrencia", .caption = "Exclui"},
        {.name = "B_AbrirAnexo", .kind = Kind::SpeedButton, .parent = "pnlBotoesOcorrencia", .caption = "&Abrir Anexo"},
        Grade("grdOcorrencia", "TabSheet1", "dsOcorrencia",
              {{.field = "DATA", .title = "Data", .width = 16},
               {.field = "USUARIO", .title = "Usuário", .width = 12},
               {.field = "HISTORICO_REDUZIDO", .title = "Histórico", .width = 40},
               {.field = "DESC_TIPO_CONSULTA", .title = "Consulta", .width = 14},
               {.field = "DESCRICAO_MOTIVO_OCORRENCIA", .title = "Motivo Ocorrência", .width = 20},
               {.field = "NOME_ARQUIVO", .title = "Anexo", .width = 20}}),
        // Dependentes
        {.name = "pnlBotoesDependente", .kind = Kind::Panel, .parent = "TsDependentes", .arrange = ui::Arrange::Row},
        {.name = "B_AdicionaDependente", .kind = Kind::SpeedButton, .parent = "pnlBotoesDependente", .caption = "Adiciona"},
        {.name = "B_ModificaDependente", .kind = Kind::SpeedButton, .parent = "pnlBotoesDependente", .caption = "Modifica"},
        {.name = "B_ExcluiDependente", .kind = Kind::SpeedButton, .parent = "pnlBotoesDependente", .caption = "Exclui"},
        Grade("grdDependentes", "TsDependentes", "dsDependentes",
              {{.field = "NOME", .title = "Nome", .width = 30},
               {.field = "DATA_NASCIMENTO", .title = "Data Nascimento", .width = 14},
               {.field = "SEXO_DEPENDENTE", .title = "Sexo", .width = 10},
               {.field = "PARENTESCO", .title = "Grau Parentesco", .width = 14},
               {.field = "CPF", .title = "CPF", .width = 14},
               {.field = "RG", .title = "RG", .width = 12}}),
        // Informações
        Grade("grdFornecedor", "TsInformacoes", "dsEntidade2_Fornecedor",
              {{.field = "CODIGO_FORNECEDOR", .title = "Fornec.", .width = 8},
               {.field = "RAZAO_SOCIAL", .title = "Razão Social", .width = 40}},
              4),
        {.name = "pnlBotoesInformacao", .kind = Kind::Panel, .parent = "TsInformacoes", .arrange = ui::Arrange::Row},
        {.name = "B_AdicionaInformacao", .kind = Kind::SpeedButton, .parent = "pnlBotoesInformacao", .caption = "Adiciona"},
        {.name = "B_ModificaInformacao", .kind = Kind::SpeedButton, .parent = "pnlBotoesInformacao", .caption = "Modifica"},
        {.name = "B_ExcluiInformacao", .kind = Kind::SpeedButton, .parent = "pnlBotoesInformacao", .caption = "Exclui"},
        Grade("grdInformacao", "TsInformacoes", "dsEntidade2_Informacao",
              {{.field = "DESCRICAO", .title = "Informação", .width = 30},
               {.field = "VALOR", .title = "Valor", .width = 16},
               {.field = "DESCRICAO_VALOR", .title = "Descrição", .width = 30}},
              4),
        // Propriedades Rurais
        {.name = "pnlBotoesPropriedade", .kind = Kind::Panel, .parent = "TabPropriedade", .arrange = ui::Arrange::Row},
        {.name = "B_AdicionaPropriedade", .kind = Kind::SpeedButton, .parent = "pnlBotoesPropriedade", .caption = "&Adiciona"},
        {.name = "B_ModificaPropriedade", .kind = Kind::SpeedButton, .parent = "pnlBotoesPropriedade", .caption = "&Modifica"},
        {.name = "B_ExcluiPropriedade", .kind = Kind::SpeedButton, .parent = "pnlBotoesPropriedade", .caption = "&Exclui"},
        Grade("grdPropriedade", "TabPropriedade", "dsPropriedade",
              {{.field = "Propriedade Rural", .title = "Código", .width = 8},
               {.field = "Nome", .title = "Nome", .width = 30},
               {.field = "Cidade", .title = "Cidade", .width = 18},
               {.field = "UF", .title = "UF", .width = 4},
               {.field = "Endereço", .title = "Endereço", .width = 30},
               {.field = "CEP", .title = "CEP", .width = 10}}),
        // Contatos: edited in the grid
        {.name = "pnlBotoesContato", .kind = Kind::Panel, .parent = "TabContatoCliente", .arrange = ui::Arrange::Row},
        {.name = "B_AdicionaContato", .kind = Kind::SpeedButton, .parent = "pnlBotoesContato", .caption = "&Adiciona"},
        {.name = "B_ModificaContato", .kind = Kind::SpeedButton, .parent = "pnlBotoesContato", .caption = "&Modifica"},
        {.name = "B_ExcluiContato", .kind = Kind::SpeedButton, .parent = "pnlBotoesContato", .caption = "&Exclui"},
        Grade("grdContatos", "TabContatoCliente", "dsContatoCliente",
              {{.field = "NOME", .title = "Contato", .width = 30},
               {.field = "DATA_ANIVERSARIO", .title = "Data Aniversário", .width = 14},
               {.field = "TELEFONE", .title = "Telefone", .width = 16},
               {.field = "E_MAIL", .title = "E-Mail", .width = 30}},
              6, false),
        // Seções: edited in the grid, the descriptions follow the codes
        {.name = "pnlBotoesSecao", .kind = Kind::Panel, .parent = "TabSecoes", .arrange = ui::Arrange::Row},
        {.name = "B_AdicionaSecao", .kind = Kind::SpeedButton, .parent = "pnlBotoesSecao", .caption = "&Adiciona"},
        {.name = "B_ExcluiSecao", .kind = Kind::SpeedButton, .parent = "pnlBotoesSecao", .caption = "&Exclui"},
        Grade("grdSecoes", "TabSecoes", "dsSecao",
              {{.field = "ID_SECAO_COMERCIAL", .title = "Seção", .width = 8},
               {.field = "DESCRICAO_SECAO", .title = "Descrição", .width = 30, .readOnly = true},
               {.field = "NUMERO_TABELA", .title = "Tabela Preço", .width = 12},
               {.field = "DESCRICAO_TABELA", .title = "Descrição", .width = 30, .readOnly = true}},
              6, false),
        // ECF
        {.name = "dbeDescontoVendaECF", .kind = Kind::DBCurrencyEdit, .parent = "tabECF",
         .caption = "Desconto Venda ECF", .source = kDS, .field = "DESCONTO_VENDA_ECF", .width = 10,
         .format = "0.00, %;-0.00, %"},
        Marca("cbExportarModuloPDV", "tabECF", "Exportar para Módulo PDV", "EXPORTAR_MODULO_PDV"),
        // Observações
        {.name = "dbmObservacao", .kind = Kind::DBMemo, .parent = "tabObservacoes", .source = kDS,
         .field = "OBSERVACAO", .stretch = true, .lines = 10},
    };
    return t;
}

// Returns a query on the shared session with its text set but not opened; the caller owns it. The
// name is only passed on to the query object.
std::unique_ptr<db::Query> NovaConsulta(const char* nome, const QString& sql) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"),
                                         QString::fromLatin1(nome));
    q->SQL().SetText(sql);
    return q;
}

// Only the exact text 1 counts as on. Null, 0 and any other text are off, so a right that was not
// recorded is a right not given.
bool Ligado(const db::Value& v) { return !v.IsNull() && v.AsString() == QLatin1String("1"); }

double Empresa() { return U_TARVO::EmpresaAtual().AsFloat(); }

// Meant for COUNT statements: it reads the first field without asking whether there is a row,
// which holds because COUNT(*) returns one in any case. parametro may be null for a statement that
// takes none, as the call with SQL_POSSUI_PDV does.
int Conta(const char* sql, const char* parametro, const db::Value& valor) {
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(sql));
    if (parametro) q.ParamByName(QString::fromLatin1(parametro)).SetValue(valor);
    q.Open();
    return q.Fields(0).AsInteger();
}

// Unlike Conta, this allows for a result without rows and returns Null for it. The callers pass
// the value to Ligado, so a user who has no row in the rights table is treated as having no right.
db::Value PrimeiroValor(const char* sql, const char* parametro, const db::Value& valor) {
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(sql));
    q.ParamByName(QString::fromLatin1(parametro)).SetValue(valor);
    q.Open();
    return q.IsEmpty() ? db::Value() : q.Fields(0).Value();
}

}  // namespace

void RegistraFormulario() {
    U_Entidade2_Detalhe::RegistraFormularioPapel(U_Entidade2_Detalhe::TFormularioPapel::Cliente,
                                                 [](QObject* dono) -> ui::Form* {
                                                     // The global is assigned after the constructor has
                                                     // returned. Code that runs during construction
                                                     // therefore has to use the form it was given and not
                                                     // F_Entidade2_Cliente, and a constructor that throws
                                                     // leaves the global unchanged.
                                                     F_Entidade2_Cliente = new TF_Entidade2_Cliente(dono);
                                                     return F_Entidade2_Cliente;
                                                 });
}

TF_Entidade2_Cliente::TF_Entidade2_Cliente(QObject* owner) : TF_DetailGrid2(owner, "TF_Entidade2_Cliente") {
    setObjectName(QStringLiteral("F_Entidade2_Cliente"));
    // The form reads the entity row, the legal form and the configuration from the open master
    // record without testing for it again, so construction stops here when there is none.
    if (!F_Entidade2_Detalhe) throw std::runtime_error("O cadastro da entidade não está aberto.");
    // The queries come first because the screen registers their data sources, and ConstroiTela
    // also reaches into Propriedades, which is created here.
    CriaConsultas();
    ConstroiTela();
    LigaGravacao();
    LigaContabilidade();
    SetCaption(QStringLiteral("Entidade Cliente"));
    Tela.Conclui();
    // Create: the tool bar keeps no "Novo"; the form opens on its first tab.
    B_Novo->SetVisible(false);
    PageControl1->SetActivePage(tsDadosPessoais);
    // Both masks must be read before qryCliente opens below: its after-open handler puts them on
    // the document fields, and the head office query that the data change opens uses the first one
    // too.
    MASK_CNPJ = U_TARVO::MascaraCNPJ(U_TARVO::LeConfiguracao(QStringLiteral("mascara_cnpj")).AsString());
    MASK_CPF = U_TARVO::LeConfiguracao(QStringLiteral("mascara_cpf")).AsString();
    // The client row is looked up by the entity that is current in the master record at this
    // moment. An empty result is normal and means that the entity is not a client yet; FormShow
    // then starts the insert.
    qryCliente->ParamByName(QStringLiteral("ID_ENTIDADE"))
        .SetValue(Entidade().FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
    qryCliente->Open();
    AbreListasDaCriacao();
    FSolicitouAlteracaoCredito = false;
    Created();
}

TF_Entidade2_Cliente::~TF_Entidade2_Cliente() {
    // The test keeps an older form that is destroyed late from wiping the pointer to a newer one.
    if (F_Entidade2_Cliente == this) F_Entidade2_Cliente = nullptr;
}

void TF_Entidade2_Cliente::CriaConsultas() {
    qryCliente = NovaConsulta("qryCliente", QString::fromUtf8(SQL_CLIENTE));
    // The row is read from the view V_CLIENTE joined to many other tables, so it cannot be written
    // back as it stands. These three statements write the CLIENTE table alone; the joined
    // descriptions may change in the row without being stored.
    upd_Cliente.ModifySQL().SetText(SQL_Altera());
    upd_Cliente.InsertSQL().SetText(SQL_Insere());
    upd_Cliente.DeleteSQL().SetText(
        QStringLiteral("DELETE /*PRG#4358*/ FROM TARVO_FIN.CLIENTE WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"));
    // Posted changes stay in memory until the updates are applied, and only then go out through
    // the statements of the update object.
    qryCliente->SetCachedUpdates(true);
    qryCliente->SetUpdateObject(&upd_Cliente);
    // The handlers are attached before the constructor opens the query. Set later, the first open
    // would pass without masks, formats and document name.
    qryCliente->AfterOpen = [this](db::DataSet& d) { qryClienteAfterOpen(d); };
    qryCliente->AfterInsert = [this](db::DataSet& d) { qryClienteAfterInsert(d); };
    dsCliente.SetDataSet(qryCliente.get());
    // Limited to the events after which another record or other contents may be current. The
    // handler runs a query for the head office each time, so letting further events through would
    // cost a query for each of them.
    dsCliente.AddListener([this](db::DataEvent e, db::Field*) {
        if (e == db::DataEvent::RecordChanged || e == db::DataEvent::Scrolled || e == db::DataEvent::DataSetChanged)
            dsClienteDataChange();
    });
    qryMatriz = NovaConsulta("qryMatriz", QString::fromLatin1(SQL_MATRIZ));
    dsMatriz.SetDataSet(qryMatriz.get());
    // dsClienteDataChange closes and reopens this query again and again, so the mask is set at
    // each open and not once at creation.
    qryMatriz->AfterOpen = [this](db::DataSet& d) {
        d.FieldByName(QStringLiteral("CGC_MATRIZ")).SetEditMask(MASK_CNPJ);
    };
    qryFilial = NovaConsulta("qryFilial", QString::fromLatin1(SQL_FILIAL));
    // Through this link the branch query takes its CGC_MATRIZ parameter from the current head
    // office row, so no code here has to bind it.
    qryFilial->SetDataSource(&dsMatriz);
    dsFilial.SetDataSet(qryFilial.get());
    Q_ValidaPanel = NovaConsulta("Q_ValidaPanel", QString::fromLatin1(SQL_VALIDA_PANEL));
    Q_ParametrosVenda = NovaConsulta("Q_ParametrosVenda", QString::fromLatin1(SQL_PARAMETROS_VENDA));
    Q_Parametros = NovaConsulta("Q_Parametros", QString::fromLatin1(SQL_PARAMETROS));
    Q_Tipo_Entidade = NovaConsulta("Q_Tipo_Entidade", QString::fromLatin1(SQL_TIPO_ENTIDADE));
    // Read as UTF-8 because the statement holds accented text such as 'Próprio'. The statements
    // around it are plain ASCII, where fromLatin1 gives the same result. An accent added to one of
    // those would call for fromUtf8 as well.
    Q_ModalidadeFrete = NovaConsulta("Q_ModalidadeFrete", QString::fromUtf8(SQL_MODALIDADE_FRETE));
    dsModalidadeFrete.SetDataSet(Q_ModalidadeFrete.get());
    Q_Bloqueio = NovaConsulta("Q_Bloqueio", QString::fromLatin1(SQL_BLOQUEIO));
    dsBloqueio.SetDataSet(Q_Bloqueio.get());
    CriaListas();
    // The property form is freed by the list, so it is made without an owner.
    Propriedades = std::make_unique<U_Entidade2_Cliente_Propriedades::TPropriedadesCliente>(nullptr);
    // The delivery places, with what they write.
    U_Entidade2_Cliente_Listas::PreparaLocalEntrega(*this);
}

// The rural properties' row: the client is saved before a property is added; the
// record form is the list's own, kept while the client form lives.
U_Entidade2_Cliente_Listas::TLista TF_Entidade2_Cliente::PropriedadesRurais() {
    using namespace U_Entidade2_Cliente_Listas;
    // The three steps below are indexed in the order of the button names: 0 adds, 1 changes and 2
    // deletes. Buttons and steps have to be reordered together.
    TLista l{.nome = QStringLiteral("PropriedadesRurais"),
             .consulta = Propriedades->Q_Propriedade.get(),
             .grade = QStringLiteral("grdPropriedade"),
             .botoes = {QStringLiteral("B_AdicionaPropriedade"), QStringLiteral("B_ModificaPropriedade"),
                        QStringLiteral("B_ExcluiPropriedade")}};
    // Only adding asks for a save of the client beforehand; changing and deleting work on a
    // property that is already there. The callbacks capture the form, so the returned list may be
    // used only while the form lives. ConstroiTela gives it to Listas, which the form owns.
    l.passos[0] = {.gravacao = TGravacao::Para, .propria = [this] { Propriedades->Adiciona(); }};
    l.passos[1] = {.propria = [this] { Propriedades->Modifica(); }};
    l.passos[2] = {.propria = [this] { Propriedades->Exclui(); }};
    l.menu = {{TOperacao::Adiciona, QStringLiteral("Adiciona")},
              {TOperacao::Modifica, QStringLiteral("Modifica")},
              {TOperacao::Exclui, QStringLiteral("Exclui")}};
    l.menuDireto = true;
    l.duploClique = TDuploClique::Modifica;
    return l;
}

void TF_Entidade2_Cliente::ConstroiTela() {
    ui::FormBuilder& b = Tela.Construtor();
    // Controls name their source as text, so the sources of the screen are all registered before
    // Monta builds the controls that look for them.
    b.Source(QString::fromLatin1(kDS), &dsCliente);
    b.Source(QStringLiteral("dsMatriz"), &dsMatriz);
    b.Source(QStringLiteral("dsFilial"), &dsFilial);
    b.Source(QStringLiteral("dsBloqueio"), &dsBloqueio);
    b.Source(QStringLiteral("dsModalidadeFrete"), &dsModalidadeFrete);
    // The commercial lists (agents, families and groups, contacts, sections) hold
    // their own queries.
    auto& comerciais = U_Entidade2_Cliente_ListasComerciais::De(*this);
    // Pairs each name used in the component table with the source behind it. Some sources are
    // members of the form, others belong to the commercial lists or to Propriedades, so both of
    // those must exist by now. A new grid with a source of its own needs a line here.
    const std::pair<const char*, db::DataSource*> listas[] = {
        {"dsLocalEntrega", &dsLocalEntrega},
        {"dsGrupoCliente", &comerciais.dsGrupoCliente},
        {"DS_ClienteRepresentante", &comerciais.DS_ClienteRepresentante},
        {"dsOcorrencia", &dsOcorrencia},
        {"dsDependentes", &dsDependentes},
        {"dsEntidade2_Proprietario", &dsEntidade2_Proprietario},
        {"dsEntidade2_Fornecedor", &dsEntidade2_Fornecedor},
        {"dsEntidade2_Informacao", &dsEntidade2_Informacao},
        {"dsPropriedade", &Propriedades->DS_Propriedade},
        {"dsCND", &dsCND},
        {"dsContatoCliente", &comerciais.dsContatoCliente},
        {"dsSecao", &comerciais.dsSecao},
        {"dsEspecie_Cobranca", &dsEspecie_Cobranca},
        {"dsInstrucao_Cliente", &dsInstrucao_Cliente},
        {"dsCliente_Linha", &dsCliente_Linha},
        {"dsModelo_Etiqueta", &dsModelo_Etiqueta},
        {"dsCategoria_Pedido_Cliente", &dsCategoria_Pedido_Cliente},
        {"dsTabelaPreco", &dsTabelaPreco},
        {"dsCNAECliente", &dsCNAECliente},
        {"dsLimite", &dsLimite},
        {"dsDocumentacao", &dsDocumentacao},
        {"dsParametroConta", &dsParametroConta},
        {"dsCategoriaSaida", &dsCategoriaSaida},
    };
    for (const auto& [nome, fonte] : listas) b.Source(QString::fromLatin1(nome), fonte);
    // The shared table is passed through the look-up unit first, so the screen that is built can
    // hold more than Componentes lists, such as the rows of the commercial information tab.
    Tela.Monta(U_Entidade2_Cliente_Pesquisas::ComPesquisas(*this, Componentes()));
    // Created after Monta and before the first Registra: a list refers to its grid and buttons by
    // name, as PropriedadesRurais does, and these have to be on the screen by then.
    Listas = std::make_unique<U_Entidade2_Cliente_Listas::TListasCliente>(*this);
    Listas->Registra(U_Entidade2_Cliente_Listas::LocalEntrega(*this));
    Listas->Registra(PropriedadesRurais());
    Listas->Registra(U_Entidade2_Cliente_ListasComerciais::Agentes(*this));
    Listas->Registra(U_Entidade2_Cliente_ListasComerciais::FamiliaGrupo(*this));
    Listas->Registra(U_Entidade2_Cliente_ListasComerciais::Contatos(*this));
    Listas->Registra(U_Entidade2_Cliente_ListasComerciais::Secoes(*this));
    Listas->Registra(U_Entidade2_Cliente_ListasContabeis::ContasPorEmpresa(*this));
    Listas->Registra(U_Entidade2_Cliente_ListasContabeis::ContasPorCategoria(*this));
    U_Entidade2_Cliente_ListasPreferencias::Registra(*this);
    Listas->Registra(U_Entidade2_Cliente_ListasOcorrencias::Ocorrencias(*this));
    Listas->Registra(U_Entidade2_Cliente_ListasOcorrencias::Proprietarios(*this));
    Listas->Registra(U_Entidade2_Cliente_ListasOcorrencias::Dependentes(*this));
    Listas->Registra(U_Entidade2_Cliente_ListasOcorrencias::Informacoes(*this));
    Listas->Registra(U_Entidade2_Cliente_ListasOcorrencias::Certidoes(*this));
    U_Entidade2_Cliente_ListasOcorrencias::LigaBotoes(*this);
    Listas->Registra(U_Entidade2_Cliente_ListasCredito::Solicitacoes(*this));
    Listas->Registra(U_Entidade2_Cliente_ListasCredito::Documentos(*this));
    Enderecos = std::make_unique<U_Entidade2_Cliente_Enderecos::TEnderecosCliente>(*this);
    // From here on the controls are fetched into members by their names in the table. The handlers
    // and FormShow use these pointers without a null test, so every name has to be one that the
    // screen contains.
    PageControl1 = b.Get<ui::PageControl>(QStringLiteral("PageControl1"));
    tsDadosPessoais = b.Get<ui::TabSheet>(QStringLiteral("tsDadosPessoais"));
    TbSCredito = b.Get<ui::TabSheet>(QStringLiteral("TbSCredito"));
    TsDependentes = b.Get<ui::TabSheet>(QStringLiteral("TsDependentes"));
    TsInformacoes = b.Get<ui::TabSheet>(QStringLiteral("TsInformacoes"));
    TabPropriedade = b.Get<ui::TabSheet>(QStringLiteral("TabPropriedade"));
    tsFamiliaGrupo = b.Get<ui::TabSheet>(QStringLiteral("tsFamiliaGrupo"));
    tabECF = b.Get<ui::TabSheet>(QStringLiteral("tabECF"));
    Label5 = b.Get<ui::Label>(QStringLiteral("Label5"));
    dbeCNPJMatriz = b.Get<ui::DBEdit>(QStringLiteral("dbeCNPJMatriz"));
    dbeRegiaoVenda = b.Get<ui::DBButtonEdit>(QStringLiteral("dbeRegiaoVenda"));
    DBESITUACAO = b.Get<ui::DBButtonEdit>(QStringLiteral("DBESITUACAO"));
    // This label has no entry in the component table. It is the caption that goes with the
    // situation edit and is found under the edit's name with _Label added, so renaming the edit
    // changes this name as well.
    lblSituacao = b.Get<ui::Label>(QStringLiteral("DBESITUACAO_Label"));
    lblInscricaoMunicipal = b.Get<ui::Label>(QStringLiteral("dbeInscricaoMunicipal_Label"));
    dbeInscricaoMunicipal = b.Get<ui::DBEdit>(QStringLiteral("dbeInscricaoMunicipal"));
    dbeSuframa = b.Get<ui::DBEdit>(QStringLiteral("dbeSuframa"));
    edtRota = b.Get<ui::DBButtonEdit>(QStringLiteral("edtRota"));
    cbIncluirTaxaAdicional = b.Get<ui::DBCheckBox>(QStringLiteral("cbIncluirTaxaAdicional"));
    cbIncluirTelemarketing = b.Get<ui::DBCheckBox>(QStringLiteral("cbIncluirTelemarketing"));
    dbeDescontoVendaECF = b.Get<ui::DBCurrencyEdit>(QStringLiteral("dbeDescontoVendaECF"));
    cbExportarModuloPDV = b.Get<ui::DBCheckBox>(QStringLiteral("cbExportarModuloPDV"));
    dbeArquivoFaturamento = b.Get<ui::DBButtonEdit>(QStringLiteral("dbeArquivoFaturamento"));
    grdFilial = b.Get<ui::DBGrid>(QStringLiteral("grdFilial"));
    panLimiteCredito = b.Get<ui::Panel>(QStringLiteral("panLimiteCredito"));
    B_SolicitarCredito = b.Get<ui::Button>(QStringLiteral("B_SolicitarCredito"));
    DBEditFormaAnaliseCredito = b.Get<ui::DBButtonEdit>(QStringLiteral("DBEditFormaAnaliseCredito"));
    cbConsumidorFinal = b.Get<ui::DBCheckBox>(QStringLiteral("cbConsumidorFinal"));
    tsEnderecoCobranca = b.Get<ui::TabSheet>(QStringLiteral("tsEnderecoCobranca"));
    tsPreferencias = b.Get<ui::TabSheet>(QStringLiteral("tsPreferencias"));
    tabSuframa = b.Get<ui::TabSheet>(QStringLiteral("tabSuframa"));
    TbsContabilidade = b.Get<ui::TabSheet>(QStringLiteral("TbsContabilidade"));
    TbsCliente_Repres = b.Get<ui::TabSheet>(QStringLiteral("TbsCliente_Repres"));
    PgCtrl_Preferencias = b.Get<ui::PageControl>(QStringLiteral("PgCtrl_Preferencias"));
    tsEspecieCobranca = b.Get<ui::TabSheet>(QStringLiteral("tsEspecieCobranca"));
    tsTabelaPreco = b.Get<ui::TabSheet>(QStringLiteral("tsTabelaPreco"));
    dbeCEPCobranca = b.Get<ui::DBEdit>(QStringLiteral("dbeCEPCobranca"));
    dbeEnderecoCobranca = b.Get<ui::DBEdit>(QStringLiteral("dbeEnderecoCobranca"));
    dbeBairroCobranca = b.Get<ui::DBEdit>(QStringLiteral("dbeBairroCobranca"));
    dbeCidadeCobranca = b.Get<ui::DBEdit>(QStringLiteral("dbeCidadeCobranca"));
    dbeUFCobranca = b.Get<ui::DBEdit>(QStringLiteral("dbeUFCobranca"));
    dbeEmailCobranca = b.Get<ui::DBEdit>(QStringLiteral("dbeEmailCobranca"));
    dbeLimiteCreditoAjustado = b.Get<ui::DBEdit>(QStringLiteral("dbeLimiteCreditoAjustado"));
    cxDBCB_HorarioRecebimento = b.Get<ui::DBComboBox>(QStringLiteral("cxDBCB_HorarioRecebimento"));
    DBEdit_LayoutExpedicao = b.Get<ui::DBButtonEdit>(QStringLiteral("DBEdit_LayoutExpedicao"));
    cbEnviarArquivoExpedicao = b.Get<ui::DBCheckBox>(QStringLiteral("cbEnviarArquivoExpedicao"));
    cbCalculaICMSSTAntecipado = b.Get<ui::DBCheckBox>(QStringLiteral("cbCalculaICMSSTAntecipado"));
    rgMotivoICMSST = b.Get<ui::DBRadioGroup>(QStringLiteral("rgMotivoICMSST"));
    cbBeneficioPisCofins = b.Get<ui::DBCheckBox>(QStringLiteral("cbBeneficioPisCofins"));
    cbObsPisCofins = b.Get<ui::DBCheckBox>(QStringLiteral("cbObsPisCofins"));
    dbeAliquotaPis = b.Get<ui::DBEdit>(QStringLiteral("dbeAliquotaPis"));
    dbeAliquotaCofins = b.Get<ui::DBEdit>(QStringLiteral("dbeAliquotaCofins"));
    cbUtilizaDiasFixos = b.Get<ui::DBCheckBox>(QStringLiteral("cbUtilizaDiasFixos"));
    gbDiasFixos = b.Get<ui::GroupBox>(QStringLiteral("gbDiasFixos"));
    rgTipoDiasPermitidos = b.Get<ui::DBRadioGroup>(QStringLiteral("rgTipoDiasPermitidos"));
    dbeDiasVencimento = b.Get<ui::DBEdit>(QStringLiteral("dbeDiasVencimento"));
    // The boxes are kept in week order starting on Sunday. MostraDiasSemana and GravaDiasSemana
    // turn position i into day number i + 1, so Dom is 1, Seg is 2 and Sab is 7. A different order
    // here would change the meaning of the days already stored.
    for (const char* dia : {"cbDom", "cbSeg", "cbTer", "cbQua", "cbQui", "cbSex", "cbSab"})
        cbDiasSemana.push_back(b.Get<ui::CheckBox>(QString::fromLatin1(dia)));
    grdDependentes = b.Get<ui::DBGrid>(QStringLiteral("grdDependentes"));
    grdTabelaPreco = b.Get<ui::DBGrid>(QStringLiteral("grdTabelaPreco"));

    // Text edits of the client row are upper case, the billing e-mail lower case.
    for (ui::DBEdit* e : findChildren<ui::DBEdit*>())
        if (e->DataSource() == &dsCliente) e->SetCharCase(ui::CharCase::UpperCase);
    // Has to follow the loop above, which has just set this edit to upper case along with the
    // others.
    dbeEmailCobranca->SetCharCase(ui::CharCase::LowerCase);
    // DropDown lets the user type a time that the list does not offer. As a combo box this control
    // is not reached by the loop over the plain edits, so its upper case is set separately.
    cxDBCB_HorarioRecebimento->SetStyle(ui::ComboStyle::DropDown);
    cxDBCB_HorarioRecebimento->SetCharCase(ui::CharCase::UpperCase);
    // In Qt a combo box has a line edit only while its text can be edited, so the style is set
    // first and the pointer is tested before use.
    if (QLineEdit* linha = cxDBCB_HorarioRecebimento->lineEdit()) linha->setMaxLength(50);

    PageControl1->OnChange = [this](QObject*) { PageControl1Change(); };
    PgCtrl_Preferencias->OnChange = [this](QObject*) { PgCtrl_PreferenciasChange(); };
    cbCalculaICMSSTAntecipado->OnClick = [this](QObject*) { cbCalculaICMSSTAntecipadoClick(); };
    cbBeneficioPisCofins->OnClick = [this](QObject*) { PisCofinsClick(); };
    cbObsPisCofins->OnClick = [this](QObject*) { PisCofinsClick(); };
    // The box and the type group share one method that works out the whole group from the current
    // values, so it does not matter which of the two was clicked.
    cbUtilizaDiasFixos->OnClick = [this](QObject*) { DiasFixosVencimento(); };
    rgTipoDiasPermitidos->OnClick = [this](QObject*) { DiasFixosVencimento(); };
    dbeDiasVencimento->OnKeyPress = [this](QObject*, QChar& k) { dbeDiasVencimentoKeyPress(k); };
    for (ui::CheckBox* dia : cbDiasSemana) dia->OnClick = [this](QObject*) { GravaDiasSemana(); };
    grdDependentes->OnGetCellColor = [this](QObject*, const ui::GridCell& c, QColor& fundo, QColor& fonte) {
        grdDependentesCellColor(c, fundo, fonte);
    };
    // Asked before the box may change. The method can refuse, and when it agrees for a client
    // marked for export it has already cancelled the open export rows. It is therefore more than a
    // question and must not be called just to look.
    cbExportarModuloPDV->OnEditing = [this](QObject*, bool& podeEditar) { podeEditar = permiteDesabilitarECF(); };
    // The tab is hidden here and FormShow does not bring it back, although its list is registered
    // like the others and its grid is on the screen.
    tsFamiliaGrupo->SetTabVisible(false);
    dbeArquivoFaturamento->OnButtonClick = [this](QObject*) { dbeArquivoFaturamentoButtonClick(); };
    dbeArquivoFaturamento->OnExit = [this](QObject*) { dbeArquivoFaturamentoExit(); };
    U_Entidade2_Cliente_Pesquisas::Liga(*this);
    // Follows the box after its change: ticking it opens the discount edit, clearing it locks the
    // edit and, on a row in edit state, sets the discount to 0.
    cbExportarModuloPDV->OnClick = [this](QObject*) { habilitaDesabilitaECF(cbExportarModuloPDV->Checked()); };
}

// This is the master record's own query and not a copy, so the client form sees the values as they
// stand there, those not saved yet included. It can be used only while the master record is open.
db::Query& TF_Entidade2_Cliente::Entidade() const { return *F_Entidade2_Detalhe->qryEntidade; }

db::Field& TF_Entidade2_Cliente::Campo(const char* nome) const {
    return qryCliente->FieldByName(QString::fromLatin1(nome));
}

// An insert counts as editing too. The handlers test this before they call Edit, so a new row
// stays in insert state.
bool TF_Entidade2_Cliente::ClienteEmEdicao() const {
    return qryCliente->State() == db::DataSetState::Edit || qryCliente->State() == db::DataSetState::Insert;
}

double TF_Entidade2_Cliente::CodigoCliente() const { return Campo("CODIGO_CLIENTE").AsFloat(); }

// The document's name is the same in every language.
void TF_Entidade2_Cliente::MostraNomeDocumento(const QString& nome) {
    // The name goes into the translation table in its three language slots and onto the control as
    // well. With the control alone, applying a language later would bring the designed caption
    // back.
    Tela.Traducao().SetText(QStringLiteral("Label5.Caption"), {nome, nome, nome});
    Label5->SetCaption(nome);
    Tela.Traducao().SetText(QStringLiteral("grdFilial.Columns.CPF_CNPJ"), {nome, nome, nome});
    // Column 0 is CPF_CNPJ, the first column given to grdFilial in the component table. The
    // translation above finds it by field name but this call by position, so moving the column
    // needs a change here.
    grdFilial->Column(0).SetTitle(nome);
}

// The selected item of the legal form decides: 0 gives the company document, 1 the personal one,
// and anything else returns the text passed in. Despite its name, that argument is only the
// fallback for no selection; FormShow passes NºDocumento and the after-open handler CNPJ/CPF.
QString TF_Entidade2_Cliente::NomeDocumento(const QString& exterior) const {
    db::Query& cfg = *F_Entidade2_Detalhe->Q_ConfigTarvo;
    // Country code 55 counts as home. A configuration that is closed or empty counts as home too,
    // so the built-in names apply when nothing is known about the company.
    const bool foraDoPais = cfg.Active() && !cfg.IsEmpty() &&
                            cfg.FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).AsInteger() != 55;
    auto nomenclatura = [&](const char* coluna) {
        // Gives an empty text at home and also when abroad without a configured name. Both cases
        // below take an empty text as the sign to use CNPJ or CPF.
        return foraDoPais ? cfg.FieldByName(QString::fromLatin1(coluna)).AsString() : QString();
    };
    switch (F_Entidade2_Detalhe->dbrgFormaJuridica->ItemIndex()) {
        case 0: {
            const QString n = nomenclatura("NOMENCLATURA_REGISTRO_EXTERIOR");
            return n.isEmpty() ? QStringLiteral("CNPJ") : n;
        }
        case 1: {
            const QString n = nomenclatura("EXTERIOR_NOMENCLATURA_FISICA");
            return n.isEmpty() ? QStringLiteral("CPF") : n;
        }
        default: return exterior;
    }
}

void TF_Entidade2_Cliente::qryClienteAfterOpen(db::DataSet& d) {
    // The legal form is known at this point only as far as the master record shows it, so FormShow
    // sets the name again when the form appears.
    MostraNomeDocumento(NomeDocumento(QStringLiteral("CNPJ/CPF")));
    // Formats and masks belong to the fields of the open dataset, so they are set after the open
    // and again after every reopen.
    d.FieldByName(QStringLiteral("LIMITE_CREDITO")).SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    d.FieldByName(QStringLiteral("LIMITE_CREDITO_AJUSTADO")).SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    d.FieldByName(QStringLiteral("DESCONTO_VENDA_ECF")).SetDisplayFormat(QStringLiteral("##0.00"));
    d.FieldByName(QStringLiteral("UF_COBRANCA")).SetEditMask(QStringLiteral(">ll"));
    d.FieldByName(QStringLiteral("CGC_MATRIZ")).SetEditMask(MASK_CNPJ);
    db::Query& cfg = *F_Entidade2_Detalhe->Q_ConfigTarvo;
    const bool foraDoPais = cfg.Active() && !cfg.IsEmpty() &&
                            cfg.FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).AsInteger() != 55;
    // The name column is tested but the mask column is returned. A company abroad with a
    // configured name therefore uses its configured mask even when that one is empty, and falls
    // back to the home mask only when no name is set.
    auto exterior = [&](const char* nomenclatura, const char* mascara, const QString& propria) {
        if (foraDoPais && !cfg.FieldByName(QString::fromLatin1(nomenclatura)).IsNull())
            return cfg.FieldByName(QString::fromLatin1(mascara)).AsString();
        return propria;
    };
    QString mascara;
    switch (F_Entidade2_Detalhe->dbrgFormaJuridica->ItemIndex()) {
        case 0: mascara = exterior("NOMENCLATURA_REGISTRO_EXTERIOR", "EXTERIOR_MASCARA_PESSOA_JURID", MASK_CNPJ); break;
        case 1: mascara = exterior("EXTERIOR_NOMENCLATURA_FISICA", "EXTERIOR_MASCARA_PESSOA_FISICA", MASK_CPF); break;
        default: break;
    }
    // For a legal form other than 0 or 1 the mask is still empty here, so the document is shown
    // without one.
    d.FieldByName(QStringLiteral("CGC")).SetEditMask(mascara);
}

// A new client row starts as a copy of the entity, with the client defaults.
void TF_Entidade2_Cliente::qryClienteAfterInsert(db::DataSet& d) {
    // The copy is made once, as the insert begins. Changes made to the entity afterwards do not
    // reach the client row through this handler.
    db::Query& e = Entidade();
    auto copia = [&](const char* destino, const char* origem) {
        d.FieldByName(QString::fromLatin1(destino)).SetValue(e.FieldByName(QString::fromLatin1(origem)).Value());
    };
    // The entity id ties the row to its master and is written by the insert statement.
    // CODIGO_CLIENTE is not filled by this handler, so code that runs on a new row must be ready
    // for it to be empty.
    copia("ID_ENTIDADE", "ID_ENTIDADE");
    copia("TIPO_PESSOA", "TIPO_ENTIDADE");
    copia("RAZAO_SOCIAL", "NOME");
    copia("NOME_FANTAZIA", "FANTASIA");
    copia("CGC", "CPF_CNPJ");
    // The entity's document goes into two columns: the client's own and the billing one, which the
    // user can change later on the address tab.
    copia("CNPJ_COBRANCA", "CPF_CNPJ");
    copia("INSCRICAO_ESTADUAL", "RG_INSCRICAO");
    for (const char* c : {"ENDERECO", "NUMERO", "BAIRRO", "CIDADE", "UF", "CEP", "CAIXA_POSTAL", "FONE", "FAX",
                          "E_MAIL", "CONTATO"})
        copia(c, c);
    // The billing address starts out equal to the main one. Source and target names differ here,
    // so the pairs are spelled out where the loop above could use one name for both.
    const struct {
        const char *cobranca, *entidade;
    } cobranca[] = {{"ENDERECO_COBRANCA", "ENDERECO"}, {"NUMERO_COBRANCA", "NUMERO"},
                    {"BAIRRO_COBRANCA", "BAIRRO"},     {"CIDADE_COBRANCA", "CIDADE"},
                    {"CEP_COBRANCA", "CEP"},           {"CAIXA_POSTAL_COBRANCA", "CAIXA_POSTAL"},
                    {"FONE_COBRANCA", "FONE"},         {"FAX_COBRANCA", "FAX"},
                    {"E_MAIL_COBRANCA", "E_MAIL"}};
    for (const auto& c : cobranca) copia(c.cobranca, c.entidade);
    d.FieldByName(QStringLiteral("DATA_CADASTRO")).SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    d.FieldByName(QStringLiteral("ESPECIE_PAGAMENTO")).SetAsString(QStringLiteral("CO"));
    d.FieldByName(QStringLiteral("TIPO_TROCA")).SetAsString(QStringLiteral("CH"));
    // FormShow tests this value: with C the controls stay usable, while any other origin switches
    // them off.
    d.FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("C"));
    for (const char* c : {"BLOQUEIO_AUTOMATICO", "UTILIZA_PARAMETRO_EXPORTACAO", "STATUS_COMPRA", "FORMA_ANALISE_CREDITO"})
        d.FieldByName(QString::fromLatin1(c)).SetAsInteger(1);
    // Times of day are held as a fraction of a day, so 8.0 / 24.0 = 0.333 stands for 08:00. Only
    // the insert statement writes these six columns; the update leaves them as they are.
    for (const char* c : {"COMPRA_SEG_HORARIO", "COMPRA_TER_HORARIO", "COMPRA_QUA_HORARIO", "COMPRA_QUI_HORARIO",
                          "COMPRA_SEX_HORARIO", "COMPRA_SAB_HORARIO"})
        d.FieldByName(QString::fromLatin1(c)).SetAsFloat(8.0 / 24.0);
    // Only the exact text METODO_C gives 1. Every other setting, an empty one included, gives 0.
    d.FieldByName(QStringLiteral("QUEBRA_NOTA_ITENS"))
        .SetAsInteger(U_TARVO::LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).AsString() ==
                              QLatin1String("METODO_C")
                          ? 1
                          : 0);
    // These flags start as 0 and not as Null, so the boxes show a definite off and the row is
    // stored with a value in each.
    for (const char* c : {"QUEBRA_NOTA_LINHA", "INCLUIR_TAXA_ADICIONAL", "PERMITIR_DESCONTO_ESPECIAL",
                          "REGIME_RICMS_DECRETO_49113", "INCLUIR_TELEMARKETING", "BENEFICIO_PIS_COFINS",
                          "OBS_PIS_COFINS_BENEFICIO", "ISENTA_PEPS", "CONSUMIDOR_FINAL", "ISENTO_SUBSTITUICAO_TRIBUTARIA",
                          "ORGAO_PUBLICO", "EXPORTAR_MODULO_PDV", "BANDEJADO", "EXIGE_INF_PEDIDO_COMPRA_XML",
                          "PERMITE_EXPEDIR_PROD_VENCIDO", "COBRAR_FRETE_VENDA", "UTILIZA_DIAS_FIXOS_VENCIMENTO",
                          "CALCULA_ICMSST_ANTECIPADO", "LIMINAR_EXCLUIR_ICMS_BASE_PIS", "ENVIAR_ARQUIVO_EXPEDICAO_EMAIL",
                          "MOTIVO_ICMSST_ANTECIPADO", "IMPRIMIR_PESO_PADRAO_DANFE"})
        d.FieldByName(QString::fromLatin1(c)).SetAsInteger(0);
    // An empty rate reads as 0 and takes the company's default, while a rate that is already there
    // stays. The query is a local one, so the handler does not depend on Q_Parametros being open.
    // A company without a parameter row leaves the field as it was.
    db::Field& mora = d.FieldByName(QStringLiteral("PERCENTUAL_MORA_DIARIA"));
    if (mora.AsFloat() == 0) {
        db::Query p(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
        p.SQL().SetText(QString::fromLatin1(SQL_PARAMETROS));
        p.ParamByName(QStringLiteral("codigo_empresa")).SetValue(db::Value(Empresa()));
        p.Open();
        if (!p.IsEmpty()) mora.SetValue(p.FieldByName(QStringLiteral("PERCENTUAL_MORA_DIARIA")).Value());
    }
    // The row is in insert state here, so the call only locks the discount edit; the discount
    // itself is set to 0 only in edit state.
    habilitaDesabilitaECF(false);
}

void TF_Entidade2_Cliente::dsClienteDataChange() {
    // Stands before the test for an open dataset, so that closing the row also switches the save
    // button off.
    B_Grava->SetEnabled(ClienteEmEdicao());
    if (!qryCliente->Active()) return;
    MostraDiasSemana();
    qryMatriz->Close();
    // A new parameter value takes effect only when the query is opened again, hence the close and
    // open around it. A client without CGC_MATRIZ binds Null and finds no head office.
    qryMatriz->ParamByName(QStringLiteral("matriz")).SetValue(Campo("CGC_MATRIZ").Value());
    qryMatriz->Open();
    // Opened once, and after qryMatriz, from whose row it takes its parameter. Later changes reach
    // it through the data source link, so it needs no reopening here.
    if (!qryFilial->Active()) qryFilial->Open();
}

void TF_Entidade2_Cliente::PainelCredito() {
    // Needs Q_ValidaPanel open. The panel depends on the company's switch and the button on the
    // user's right. The button is only ever switched on in this method; FormShow decides after the
    // last call whether it ends up disabled.
    panLimiteCredito->SetVisible(Q_ValidaPanel->FieldByName(QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO")).AsInteger() == 1);
    if (Q_ValidaPanel->FieldByName(QStringLiteral("SOLICITAR_CREDITO")).AsInteger() == 1) B_SolicitarCredito->SetEnabled(true);
}

// A head office number makes sense for a legal entity only, marked 'J'. This works on the enabled
// state, whereas FormShow handles the user's right through read-only and colour, so both have to
// agree before the edit takes typing.
void TF_Entidade2_Cliente::PreparaDetalhe(QChar FormaJuridica) { dbeCNPJMatriz->SetEnabled(FormaJuridica == 'J'); }

// Not just a question: each call also sets the enabled state of the region edit. FormShow calls it
// a second time for that reason, after HabilitaComponentes may have changed that state. A client
// being inserted may be given a region whatever the user's right says.
bool TF_Entidade2_Cliente::PermiteAlterarRegiaoVenda() {
    const bool permite =
        Ligado(PrimeiroValor(SQL_ALTERA_REGIAO, "username", db::Value(U_TARVO::UsuarioAtual()))) ||
        qryCliente->State() == db::DataSetState::Insert;
    dbeRegiaoVenda->SetEnabled(permite);
    return permite;
}

// Once the entity holds the client role and has a client row, the situation is no longer typed
// here. A count of 0 leaves edit and label enabled on white, a count of 1 or more disables both
// and turns the edit grey.
void TF_Entidade2_Cliente::HabilitaSituacao(double IdEntidade) {
    const bool possui = Conta(SQL_POSSUI_PAPEL, "ID_ENTIDADE", db::Value(IdEntidade)) > 0;
    DBESITUACAO->SetEnabled(!possui);
    lblSituacao->SetEnabled(!possui);
    DBESITUACAO->SetColor(possui ? kFaceBotao : kJanela);
}

// The edit is made read-only and not disabled, so the discount can still be read and selected
// while the export to the point-of-sale module is off.
void TF_Entidade2_Cliente::habilitaDesabilitaECF(bool habilitar) {
    dbeDescontoVendaECF->SetReadOnly(!habilitar);
    dbeDescontoVendaECF->SetColor(habilitar ? kJanela : kFaceBotao);
    // The state test matters because FormShow also calls this on a row that is only being read,
    // where writing a field is not allowed. In an insert the value is left alone.
    if (!habilitar && qryCliente->State() == db::DataSetState::Edit)
        Campo("DESCONTO_VENDA_ECF").SetAsFloat(0);
}

bool TF_Entidade2_Cliente::permiteDesabilitarECF() {
    // While the flag is not 1 the user can only be about to switch it on. That needs no check, so
    // the method agrees without running a query.
    if (Campo("EXPORTAR_MODULO_PDV").AsString() != QLatin1String("1")) return true;
    // The client code is passed as text, since the export tables keep the keys of different tables
    // in the one column CHAVE.
    const db::Value chave(Campo("CODIGO_CLIENTE").AsString());
    // One integrated row that was not cancelled is enough to refuse. The message is shown and the
    // cancelling statement below is not reached, so the exports stay as they are.
    if (Conta(SQL_EXPORTACAO_INTEGRADA, "CHAVE", chave) > 0) {
        if (!cbExportarModuloPDV->hasFocus() && cbExportarModuloPDV->CanFocus()) cbExportarModuloPDV->SetFocus();
        ui::MessageDlg(QStringLiteral("Este cliente já foi integrado no módulo PDV e esta opção não poderá ser alterada!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        return false;
    }
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromLatin1(SQL_CANCELA_EXPORTACAO));
    q.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    // Runs at once, while the box is about to be cleared, and not as part of saving the client
    // row.
    q.ExecSQL();
    return true;
}

void TF_Entidade2_Cliente::dbeArquivoFaturamentoButtonClick() {
    dbeArquivoFaturamento->SetFocus();
    const db::Value escolha = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(QString::fromUtf8(SQL_ARQUIVOS_FATURAMENTO),
                                                                         1, 1, 2, C_PesquisaGlobal5::pgWordSearch, {});
    if (escolha.IsNull()) return;
    // The row has to be in edit before the code is written, and the exit handler called below
    // would return without a description if it were not.
    if (!ClienteEmEdicao()) qryCliente->Edit();
    Campo("ID_ARQUIVO_FATURAMENTO").SetValue(escolha);
    dbeArquivoFaturamentoExit();
}

// Outside edit and insert the description stays as it was read with the row; writing it would fail
// there and nothing can have changed.
void TF_Entidade2_Cliente::dbeArquivoFaturamentoExit() {
    if (!ClienteEmEdicao()) return;
    // The code is taken as text, which is what the field look-up is given. An empty text skips the
    // look-up and empties the description.
    const QString numero = Campo("ID_ARQUIVO_FATURAMENTO").AsString();
    Campo("DESCRICAO_ARQUIVO_FATURAMENTO")
        .SetAsString(numero.isEmpty() ? QString()
                                      : U_TARVO::BuscaCampo(QStringLiteral("TARVO_VEN.ARQUIVO_FATURAMENTO"),
                                                            QStringLiteral("DESCRICAO"),
                                                            QStringLiteral("ID_ARQUIVO_FATURAMENTO"), numero)
                                            .AsString());
}

// Lets FormShow run the exit logic of the route look-up without anyone leaving the edit. The
// look-up is found by the name of the edit, so that text must match the component table.
void TF_Entidade2_Cliente::edtRotaExit() { U_Entidade2_Cliente_Pesquisas::SaidaDoEdit(*this, "edtRota"); }

void TF_Entidade2_Cliente::DBESITUACAOExit() { U_Entidade2_Cliente_Pesquisas::SaidaDoEdit(*this, "DBESITUACAO"); }

// The show set-up: the document's caption, the tabs the configuration, the line
// of business and the point-of-sale module ask for, the lists, the client row
// created when the entity has none, and the controls' final state by origin and by
// whether the entity is active (an inactive entity's client is read-only).
void TF_Entidade2_Cliente::FormShow(QObject*) {
    const db::Value empresa(Empresa());
    // Opened before everything else in this method, because PainelCredito reads it both halfway
    // through and near the end.
    AbreLista(*Q_ValidaPanel, "CODIGO_EMPRESA", empresa);
    MostraNomeDocumento(NomeDocumento(QStringLiteral("NºDocumento")));

    // Read before the insert further down, so it is Null for an entity that is not a client yet.
    // The lists opened with it, including those near the end of this method, are then bound to
    // Null and find nothing.
    const db::Value codigo = Campo("CODIGO_CLIENTE").Value();
    const bool dependentes = U_TARVO::LeConfiguracao(QStringLiteral("CONTROLA_DEPENDENTE")).AsString() == QLatin1String("1");
    TsDependentes->SetTabVisible(dependentes);
    TsInformacoes->SetTabVisible(U_TARVO::LeConfiguracao(QStringLiteral("CLIENTE_FORNECEDOR")).AsString() ==
                                 QLatin1String("1"));
    // The list is read only when its tab is shown, which saves a query at companies that keep no
    // dependants.
    if (dependentes) AbreLista(*Q_Dependentes, "CODIGO_CLIENTE", codigo);
    AbreLista(*Q_Bloqueio, "CODIGO_CLIENTE", codigo);
    AbreLista(*Q_Tipo_Entidade, "CODIGO_TIPO_ENTIDADE", db::Value(2));
    AbreLista(*Q_Parametros, "codigo_empresa", empresa);
    AbreListasDaExibicao();
    // Read once and used twice: the request and document lists are opened only with it, and
    // further down the credit tab is made visible only with it.
    const bool aprovaCredito = U_TARVO::LeConfiguracao(QStringLiteral("APROVACAO_LIMITE_CREDITO")).AsInteger() == 1;
    if (aprovaCredito) {
        AbreLista(*Q_Limite, "CLIENTE", codigo);
        AbreLista(*Q_Documentacao, "CLIENTE", codigo);
    }

    dbeSuframa->SetReadOnly(false);
    dbeSuframa->SetEnabled(true);
    // An empty code reads as 0, so the look-up runs only when the client has a situation.
    if (Campo("CODIGO_SITUACAO").AsFloat() != 0) DBESITUACAOExit();
    // The order of the tests matters: the first call sets the enabled state that the second test
    // reads. The visibility tests are there because a control that cannot be seen cannot take the
    // focus.
    if (PermiteAlterarRegiaoVenda() && dbeRegiaoVenda->Enabled() && dbeRegiaoVenda->isVisible() && isVisible())
        dbeRegiaoVenda->SetFocus();
    PageControl1->SetActivePage(tsDadosPessoais);

    // A client row is created here for an entity that has none: editing an empty
    // dataset inserts.
    if (Campo("ORIGEM").AsString().isEmpty() && !ClienteEmEdicao()) {
        qryCliente->Edit();
        // For a new row the after-insert handler has set this already. The line is needed for an
        // existing client whose origin was left blank: that row only goes into edit, and without
        // an origin it would be treated as foreign below.
        Campo("ORIGEM").SetAsString(QStringLiteral("C"));
    }
    // Any origin other than C makes the client foreign to this form, and all of its controls are
    // switched off in one go by the next call.
    const bool propria = Campo("ORIGEM").AsString() == QLatin1String("C");
    U_TARVO::HabilitaComponentes(this, propria);
    cbIncluirTaxaAdicional->SetEnabled(propria);
    // The call above disables the close button along with the rest, and without this line the user
    // could not leave the form through it.
    if (!propria) B_Sair->SetEnabled(true);
    else if (!PermiteAlterarRegiaoVenda()) dbeRegiaoVenda->SetEnabled(false);

    // A row being inserted skips HabilitaSituacao: that check looks for a client row in the
    // database, and a new client's situation is open for input in any case.
    if (qryCliente->State() == db::DataSetState::Insert) {
        lblSituacao->SetEnabled(true);
        DBESITUACAO->SetEnabled(true);
        DBESITUACAO->SetColor(kJanela);
    } else {
        HabilitaSituacao(Entidade().FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat());
    }
    TbSCredito->SetTabVisible(aprovaCredito);
    // The rural properties exist only for companies whose line of business is AGRI. Elsewhere the
    // tab stays hidden and its query is not opened.
    const bool agricola = U_TARVO::RamoAtividadeEmpresa(empresa.AsFloat()) == QLatin1String("AGRI");
    TabPropriedade->SetTabVisible(agricola);
    if (agricola) Propriedades->Abre(Entidade().FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
    cbIncluirTelemarketing->SetEnabled(!cbIncluirTelemarketing->Checked());
    const bool juridica = F_Entidade2_Detalhe->dbrgFormaJuridica->Value() == QLatin1String("J");
    // The municipal registration belongs to legal entities. Label and edit are hidden together,
    // since the label is a control of its own.
    lblInscricaoMunicipal->SetVisible(juridica);
    dbeInscricaoMunicipal->SetVisible(juridica);
    // The billing address is open when the person type is E or when the postal code web service is
    // not in use. With type J and the setting at 1 both inner tests hold and the argument is
    // false; with type E, or with the setting at 0, it is true.
    HabilitaEnderecoCobranca(!(Campo("TIPO_PESSOA").AsString() != QLatin1String("E") &&
                               U_TARVO::LeConfiguracao(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).AsInteger() != 0));

    // A user without a setup row yields Null, which counts as no, so the head office number can be
    // typed only with an explicit right.
    const bool alteraMatriz = Ligado(PrimeiroValor(SQL_ALTERA_CNPJ_MATRIZ, "USERNAME", db::Value(U_TARVO::UsuarioAtual())));
    dbeCNPJMatriz->SetReadOnly(!alteraMatriz);
    dbeCNPJMatriz->SetColor(alteraMatriz ? kJanela : kFaceBotao);
    // The point-of-sale tab is shown when that module has a parameter row for at least one
    // company, not necessarily the current one.
    tabECF->SetTabVisible(Conta(SQL_POSSUI_PDV, nullptr, db::Value()) > 0);

    // Run by hand so that the route look-up is brought up to date at show; nobody has left the
    // edit yet.
    edtRotaExit();
    // Placed after the insert above, so a new client comes here with its flag already at 0 and
    // gets a locked discount edit.
    habilitaDesabilitaECF(Campo("EXPORTAR_MODULO_PDV").AsString() == QLatin1String("1"));
    vIdTipoAtendimentoOld = Campo("ID_TIPO_ATENDIMENTO").AsFloat();
    vCodigoTipoClienteOld = Campo("CODIGO_TIPO_CLIENTE").AsFloat();
    AbreLista(*Q_ParametrosVenda, "codigo_empresa", empresa);

    // The entity's state decides last: an active entity's client is editable
    // throughout, whatever the steps above disabled.
    const bool ativa = Entidade().FieldByName(QStringLiteral("ATIVA")).AsInteger() != 0;
    // The locked edits are noted before the next call, because that call overwrites the enabled
    // state by which they are recognised.
    std::vector<ui::DBButtonEdit*> travados;
    for (ui::DBButtonEdit* e : {dbeRegiaoVenda, DBESITUACAO})
        if (!e->Enabled()) travados.push_back(e);
    U_TARVO::HabilitaComponentes(this, ativa);
    // The region and situation that the steps above locked take no typing, but
    // their searches are usable again.
    if (ativa)
        for (ui::DBButtonEdit* e : travados) {
            e->SetReadOnly(true);
            e->SetColor(kFaceBotao);
        }
    cbExportarModuloPDV->SetEnabled(ativa);
    // Enabling every control has switched the save button on too, although nothing was changed; it
    // waits for the next data change. For an inactive entity it is the other way round: everything
    // is off and the close button has to come back.
    if (ativa) B_Grava->SetEnabled(false);
    else B_Sair->SetEnabled(true);

    AbreLista(*Q_TabelaPreco, "CODIGO_CLIENTE", codigo);
    // Closed first, so the freight list is read afresh each time the form is shown.
    Q_ModalidadeFrete->Close();
    Q_ModalidadeFrete->Open();
    if (F_Entidade2_Detalhe->rbCliente->isChecked()) PainelCredito();
    if (!ClienteEmEdicao()) {
        // From here an existing client is in edit state. A row that was put into edit or insert
        // further up skips this block and keeps the credit status it has.
        qryCliente->Edit();
        // The credit status shown beside the limit is no change of the client's
        // own: the save button stays as the entity's state left it.
        const bool grava = B_Grava->Enabled();
        // Replaces the status that came with the query by a plain rule on the limit: 500.00 gives
        // Aprovado, while 0 or an empty limit gives Pendente. INFO_SITUACAO is not a column of the
        // update statement, so this text is never stored.
        Campo("INFO_SITUACAO")
            .SetAsString(Campo("LIMITE_CREDITO").AsFloat() > 0 ? QStringLiteral("Aprovado") : QStringLiteral("Pendente"));
        B_Grava->SetEnabled(grava);
        dbeLimiteCreditoAjustado->SetEnabled(false);
        B_SolicitarCredito->SetEnabled(true);
    }
    PainelCredito();
    // Comes after PainelCredito and so has the last word on this button. It is disabled only when
    // status, limit and adjusted limit are all Null. The block above fills the status, so a client
    // that passed through it has the button enabled.
    B_SolicitarCredito->SetEnabled(!(Campo("INFO_SITUACAO").IsNull() && Campo("LIMITE_CREDITO").IsNull() &&
                                     Campo("LIMITE_CREDITO_AJUSTADO").IsNull()));
    // Kept as the displayed text and not as a number, so it can be compared only with the text of
    // the same edit in the same display format.
    FGuardaValorCredito = dbeLimiteCreditoAjustado->Text();
    // This setting and the one below are applied after the step that follows the entity's state,
    // so that step does not override them.
    DBEditFormaAnaliseCredito->SetEnabled(
        U_TARVO::LeConfiguracao(QStringLiteral("ANALISE_CREDITO_TERCEIROS")).AsInteger() != 0);
    // The sense is the reverse of the line above: a setting of 0 leaves the box open, and any
    // other value locks it.
    cbConsumidorFinal->SetEnabled(U_TARVO::LeConfiguracao(QStringLiteral("ATUALIZA_CONSUMIDOR_FINAL")).AsInteger() == 0);

    AbreLista(*Q_CNAECliente, "CODIGO_CLIENTE", codigo);
    P_HorarioRecebimento();
    const bool enviaArquivo = cbEnviarArquivoExpedicao->Checked();
    // A file layout is needed only when the expedition file is sent by e-mail, so the edit follows
    // that box in both state and colour.
    DBEdit_LayoutExpedicao->SetEnabled(enviaArquivo);
    DBEdit_LayoutExpedicao->SetColor(enviaArquivo ? kJanela : kFaceBotao);
    // Called by hand because the group normally reacts to a click, and loading the row is none.
    DiasFixosVencimento();
    V_SequencialTipoCliente_OLD = Campo("SEQUENCIAL_TIPO_CLIENTE").AsFloat();
    // Kept in a member because it is used later, when the user turns to the price table tab and
    // the grid is locked or opened by it.
    V_UtilizaTabelaPrecoPadrao = Campo("UTILIZA_TABELA_PRECO_PADRAO").AsInteger() == 1;
    U_Entidade2_Cliente_Pesquisas::Mostra(*this);
}

void TF_Entidade2_Cliente::HabilitaMotivoAntecipacaoICMSST(bool Habilitar) { rgMotivoICMSST->SetEnabled(Habilitar); }

// The times come from the query and only make up the offer of the combo box; the client keeps the
// text itself. The query is closed again once the texts are copied.
void TF_Entidade2_Cliente::P_HorarioRecebimento() {
    QStringList horarios;
    Q_HorarioRecebimento->Close();
    Q_HorarioRecebimento->Open();
    for (Q_HorarioRecebimento->First(); !Q_HorarioRecebimento->Eof(); Q_HorarioRecebimento->Next())
        horarios << Q_HorarioRecebimento->Fields(0).AsString();
    Q_HorarioRecebimento->Close();
    // With no times found, one empty entry is offered, so the combo box is not handed an empty
    // list.
    if (horarios.isEmpty()) horarios << QString();
    cxDBCB_HorarioRecebimento->SetItems(horarios);
}

void TF_Entidade2_Cliente::PageControl1Change() {
    ui::TabSheet* aba = PageControl1->ActivePage();
    if (aba == TbsCliente_Repres) {
        // The agents are read when their tab is opened and again on every return to it, not when
        // the form is shown.
        U_Entidade2_Cliente_ListasComerciais::De(*this).AbreAgentes();
    } else if (aba == tsEnderecoCobranca) {
        // Runs the exit handler of the billing postal code as if the user had just left that edit.
        // It happens for a new client only, whose address was copied from the entity without
        // anybody passing through the edit.
        if (qryCliente->State() == db::DataSetState::Insert) Fire(dbeCEPCobranca->OnExit, dbeCEPCobranca);
    } else if (aba == tsPreferencias) {
        // Entering this tab starts at its first inner tab each time. The price table tab is
        // therefore reached by a change of inner tab, and that change is where its grid gets
        // locked or opened.
        PgCtrl_Preferencias->SetActivePage(tsEspecieCobranca);
        HabilitaMotivoAntecipacaoICMSST(Campo("CALCULA_ICMSST_ANTECIPADO").AsInteger() == 1);
    } else if (aba == TbsContabilidade) {
        // The tab only raises the event; what is opened for the accounting lists is up to the
        // handler that was attached to it.
        Fire(OnContabilidadeShow, this);
    }
}

// A client type with a standard price table keeps the price tables read-only.
void TF_Entidade2_Cliente::PgCtrl_PreferenciasChange() {
    if (PgCtrl_Preferencias->ActivePage() == tsTabelaPreco) grdTabelaPreco->SetReadOnly(V_UtilizaTabelaPrecoPadrao);
}

void TF_Entidade2_Cliente::cbCalculaICMSSTAntecipadoClick() {
    const bool marcado = cbCalculaICMSSTAntecipado->Checked();
    HabilitaMotivoAntecipacaoICMSST(marcado);
    // Switching the box off resets the reason to 0, but only when one is stored. The test for an
    // empty text keeps a row without a reason from being put into edit just to write it.
    if (!marcado && !Campo("MOTIVO_ICMSST_ANTECIPADO").AsString().isEmpty()) {
        if (!ClienteEmEdicao()) qryCliente->Edit();
        Campo("MOTIVO_ICMSST_ANTECIPADO").SetAsInteger(0);
    }
}

// The rates count only while a benefit or its note is on.
void TF_Entidade2_Cliente::PisCofinsClick() {
    // The boxes may also change while a row is being loaded and another tab is in front. Without
    // this test such a change could empty the stored rates or write to a row that is not in edit.
    if (PageControl1->ActivePage() != tabSuframa) return;
    // One of the two boxes is enough to keep the rates open. Only when both are cleared are the
    // rates emptied and locked.
    const bool algum = cbBeneficioPisCofins->Checked() || cbObsPisCofins->Checked();
    if (!algum) {
        Campo("ALIQUOTA_PIS").Clear();
        Campo("ALIQUOTA_COFINS").Clear();
    }
    dbeAliquotaPis->SetEnabled(algum);
    dbeAliquotaCofins->SetEnabled(algum);
}

// Recomputes the whole group: the box opens or closes it, then type M opens the list of month days
// and type S the weekday boxes. With no type chosen both stay disabled.
void TF_Entidade2_Cliente::DiasFixosVencimento() {
    const bool usa = cbUtilizaDiasFixos->Checked();
    gbDiasFixos->SetEnabled(usa);
    const QString tipo = rgTipoDiasPermitidos->Value();
    dbeDiasVencimento->SetEnabled(tipo == QLatin1String("M"));
    for (ui::CheckBox* dia : cbDiasSemana) dia->SetEnabled(tipo == QLatin1String("S"));
    // Comes last and takes the ticks from the row again, so what is shown matches what is stored
    // after a change of type.
    MostraDiasSemana();
}

void TF_Entidade2_Cliente::dbeDiasVencimentoKeyPress(QChar& Key) {
    // Digits, the comma, Backspace (8) and Enter (13) pass. Any other key is replaced by the null
    // character, which drops it. Only the characters are filtered: a day such as 45 is not caught
    // here.
    if (!(Key.isDigit() || Key == u',' || Key == QChar(8) || Key == QChar(13))) Key = QChar(0);
}

void TF_Entidade2_Cliente::MostraDiasSemana() {
    // The stored text 2,4,6 ticks Seg, Qua and Sex, since position 1 stands for day 2, position 3
    // for day 4 and position 5 for day 6. Empty parts are skipped, so an empty field clears all
    // boxes. Entries are compared as whole texts and must hold no blanks.
    const QStringList dias = Campo("DIAS_SEMANA_PERMITIDOS").AsString().split(u',', Qt::SkipEmptyParts);
    for (std::size_t i = 0; i < cbDiasSemana.size(); ++i) {
        // Blocks the signals of the box while it is set from the row. Otherwise the change could
        // come back as a click, and GravaDiasSemana would put the row into edit although the user
        // did nothing.
        const QSignalBlocker bloqueio(cbDiasSemana[i]);
        cbDiasSemana[i]->setChecked(dias.contains(QString::number(i + 1)));
    }
}

// Builds the whole text anew from the boxes at each click: Seg and Sex ticked, positions 1 and 5,
// give 2,6. The days always come out in week order.
void TF_Entidade2_Cliente::GravaDiasSemana() {
    QStringList dias;
    for (std::size_t i = 0; i < cbDiasSemana.size(); ++i)
        if (cbDiasSemana[i]->Checked()) dias << QString::number(i + 1);
    // The boxes are read before this call. Going into edit can raise a data change that runs
    // MostraDiasSemana, which sets the boxes back to the stored days and would lose the click.
    if (!ClienteEmEdicao()) qryCliente->Edit();
    db::Field& campo = Campo("DIAS_SEMANA_PERMITIDOS");
    // With no day ticked the field becomes Null, which MostraDiasSemana reads back as no days.
    if (dias.isEmpty()) campo.Clear();
    else campo.SetAsString(dias.join(u','));
}

// An inactive dependant's row is red; selected rows keep the grid's colours.
void TF_Entidade2_Cliente::grdDependentesCellColor(const ui::GridCell& celula, QColor&, QColor& fonte) {
    // Tested first, so a selected row keeps white text even when the dependant is inactive; red is
    // never reached for it.
    if (celula.selected) {
        fonte = Qt::white;
        return;
    }
    // Only the text colour is changed; the background parameter is left as the grid passed it. A
    // dependant without a value in INATIVO is drawn as active.
    if (celula.Value(QStringLiteral("INATIVO")).AsInteger() == 1) fonte = Qt::red;
}

}  // namespace U_Entidade2_Cliente
