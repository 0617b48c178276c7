/*
 * Keeps the commercial agent role of an entity: it builds the SQL and the screen of the
 * TARVO_FIN.REPRESENTANTE row, and handles its edits, searches, checks and saving. The constructor
 * ties the queries to the controls, and PreparaExibicao then loads the side lists of the current
 * row. Leaving an edit looks up its description, and a search ends in the same exit handler.
 * GravaDados copies the entity's data into the row before the base form saves it, and
 * qryRepresentanteBeforePost can still refuse the post. The payment criteria are a separate list
 * with their own update statements, and PodeFechar tests them when the form closes.
 */
#include "entities/U_Entidade2_Representante.h"

#include <QStringList>

#include "entities/U_CriterioPagamentoComissao.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace U_Entidade2_Representante {

TF_Entidade2_Representante* F_Entidade2_Representante = nullptr;
U_Entidade2_Detalhe::TEntidade Entidade;

namespace {

// The name that the role's controls use as their data source. Definicao gives the same name to the
// role query, so the two must stay equal for the controls to find their data.
constexpr const char* kDS = "dsRepresentante";
constexpr const char* kPrograma = "/* PRG #4379 */";

// The role row's own columns, in the order of the insert.
const QStringList& Colunas() {
    // One list feeds the select, the update and the insert, so a column added here enters all
    // three. Columns that come from the joins, such as DESCRICAO_CONTA or COMPOSICAO, must stay
    // out, because the update and insert would try to write them to REPRESENTANTE.
    static const QStringList c = {
        "ID_ENTIDADE", "CODIGO_REPRESENTANTE", "RAZAO_SOCIAL", "NOME_FANTASIA", "ENDERECO", "NUMERO", "BAIRRO",
        "CIDADE", "CEP", "UF", "E_MAIL", "FONE", "FAX", "CAIXA_POSTAL", "FONE_CELULAR", "CGC_CPF",
        "INSCRICAO_ESTADUAL_RG", "TIPO_PESSOA", "TIPO_AGENTE", "COMISSAO", "COMISSAO_AVISTA", "COMISSAO_OUTROS",
        "PERCENTUAL_FATURAMENTO", "PERCENTUAL_RECEBIMENTO", "CODIGO_FUNCIONARIO", "ID_TIPO_COMISSAO",
        "ID_TIPO_FECHAMENTO_COMISSAO", "ID_TIPO_COMISSAO_EQUIPE", "RECEBE_COMISSAO_EQUIPE", "BASE_COMISSAO_SUPERVISOR",
        "DATA_ALTERACAO_TIPO_COMISSAO", "USUARIO_ALTERA_TIPO_COMISSAO", "BLOQUEIO_AUTOMATICO",
        "VERIFICA_LIMITE_CREDITO", "VENDA_BALCAO", "VENDA_TELEFONE", "VENDA_VISITA", "VENDA_PADRAO",
        "DESCONTO_PROMOCIONAL", "DESCONTO_CONCEDIDO", "DESCONTO_ESPECIAL", "PERCENTUAL_LIMITE_PEDIDO",
        "CODIGO_CONTA_CONTABIL", "CODIGO_OBJETO_CUSTO", "CODIGO_GERENTE", "SENHA_POCKET", "ABATIMENTO_AUTOMATICO_TIT",
        "ACESSAR_COBRANCA", "PARTICIPA_CAMPANHA_VENDA"};
    return c;
}

// Prefixes each column with R., since the joined tables share names such as ID_TIPO_COMISSAO.
// BASE_COMISSAO_SUPERVISOR is read through NVL, so an old row without a value shows as 'C', the
// same value a new row gets; the alias keeps the field name that the controls and the update use.
QString SqlRepresentante() {
    QStringList lista;
    for (const QString& c : Colunas())
        lista << (c == "BASE_COMISSAO_SUPERVISOR" ? QStringLiteral("NVL(R.BASE_COMISSAO_SUPERVISOR,'C') BASE_COMISSAO_SUPERVISOR")
                                                  : "R." + c);
    // The (+) outer joins keep the agent's row when it has no commission type, closing type,
    // account or cost object; the description is then null. TIPO_COMISSAO is joined twice, as TC
    // for the agent's own commission and as TCS for the team's, and COMPOSICAO comes from the
    // team's type.
    return QStringLiteral("SELECT %1 %2,\n"
                          "       TC.DESCRICAO DESCRICAO_TIPO_COMISSAO, TCS.DESCRICAO DESCRICAO_TIPO_COMISSAO_EQUIPE,\n"
                          "       TCS.COMPOSICAO, TF.DESCRICAO DESC_TIPO_FECHAMENTO_COMISSAO, CO.CONTA NUMERO_CONTA,\n"
                          "       CO.DESCRICAO DESCRICAO_CONTA, OBJ.DESCRICAO DESCRICAO_OBJ_CUSTO\n"
                          "  FROM TARVO_FIN.REPRESENTANTE R, TARVO_FIN.TIPO_COMISSAO TC, TARVO_FIN.TIPO_COMISSAO TCS,\n"
                          "       TARVO_FIN.TIPO_FECHAMENTO_COMISSAO TF, TARVO_FIS.CONTA_CONTABIL CO,\n"
                          "       TARVO_GER.OBJETO_CUSTO OBJ\n"
                          " WHERE R.ID_TIPO_COMISSAO = TC.ID_TIPO_COMISSAO(+)\n"
                          "   AND R.ID_TIPO_COMISSAO_EQUIPE = TCS.ID_TIPO_COMISSAO(+)\n"
                          "   AND R.ID_TIPO_FECHAMENTO_COMISSAO = TF.ID_TIPO_FECHAMENTO_COMISSAO(+)\n"
                          "   AND R.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL(+)\n"
                          "   AND R.CODIGO_OBJETO_CUSTO = OBJ.CODIGO_OBJETO_CUSTO(+)\n"
                          "   AND R.ID_ENTIDADE = :ID_ENTIDADE")
        .arg(QString::fromLatin1(kPrograma), lista.join(QStringLiteral(", ")));
}

// Builds pairs such as "COMISSAO = :COMISSAO" for the whole list. ID_ENTIDADE is itself among the
// written columns, so the row is found by :OLD_ID_ENTIDADE, the key before the edit, and not by
// the new value.
QString SqlModifica() {
    QStringList pares;
    for (const QString& c : Colunas()) pares << c + " = :" + c;
    return QStringLiteral("UPDATE %1 TARVO_FIN.REPRESENTANTE SET %2 WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE")
        .arg(QString::fromLatin1(kPrograma), pares.join(QStringLiteral(", ")));
}

QString SqlInsere() {
    // The colon before %3 serves the first parameter and the ", :" separator the others: columns
    // A, B give "(A, B) VALUES (:A, :B)". Names and parameters come from the same list, so their
    // order can't drift apart.
    return QStringLiteral("INSERT %1 INTO TARVO_FIN.REPRESENTANTE (%2) VALUES (:%3)")
        .arg(QString::fromLatin1(kPrograma), Colunas().join(QStringLiteral(", ")),
             Colunas().join(QStringLiteral(", :")));
}

// Gives the base form what it needs to read and write the role row. The parameter name ID_ENTIDADE
// must match the one in SqlRepresentante, and the update and delete both find the row by
// OLD_ID_ENTIDADE.
U_Entidade2_Papel::TDefinicaoPapel Definicao() {
    return {.papel = U_Entidade2_Detalhe::TPapel::Representante,
            .consulta = {.nome = QStringLiteral("qryRepresentante"),
                         .atualizacao = QStringLiteral("usqlRepresentante"),
                         .fonte = QString::fromLatin1(kDS),
                         .parametro = QStringLiteral("ID_ENTIDADE"),
                         .sql = SqlRepresentante(),
                         .modifica = SqlModifica(),
                         .insere = SqlInsere(),
                         .exclui = QStringLiteral("DELETE %1 FROM TARVO_FIN.REPRESENTANTE WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE")
                                       .arg(QString::fromLatin1(kPrograma))},
            .snapshotSempre = true,
            .programa = QString::fromLatin1(kPrograma)};
}

const char* SQL_TIPO_COMISSAO = "SELECT /* PRG #4379 */ * FROM TARVO_FIN.TIPO_COMISSAO WHERE ID_TIPO_COMISSAO = :ID_TIPO_COMISSAO";
const char* SQL_TIPO_COMISSAO_VARIAVEL =
    "SELECT * FROM TARVO_FIN.TIPO_COMISSAO_VARIAVEL WHERE ID_TIPO_COMISSAO = :ID_TIPO_COMISSAO";
// DECODE turns 'B' into Bloqueado and every other value, null included, into Desbloqueado. The
// alias TIPO replaces the raw letter, so the grid shows the word without a lookup of its own.
const char* SQL_BLOQUEIO = R"(SELECT ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, DECODE(TIPO, 'B', 'Bloqueado', 'Desbloqueado') TIPO, USUARIO
  FROM TARVO_FIN.HIST_BLOQUEIO_REPRESENTANTE
 WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
 ORDER BY DATA)";
// PERCENTUAL_TOTAL is an analytic sum, so each criterion carries the total of its agent and
// company: two rows of 60 and 40 for one company both show 100. PodeFechar relies on this. The
// server works it out when the query opens, so a changed percentage counts only after the list is
// read again. The join with REPRESENTANTE is an inner one: no criteria come back until the agent's
// row exists.
const char* SQL_PAGAMENTO = R"(SELECT C.*, ET.CODIGO_ESPECIE, ET.DESCRICAO, E.CODIGO_ENTIDADE, E.NOME, EM.RAZAO_SOCIAL EMPRESA,
       SUM(C.PERCENTUAL_PAGAMENTO) OVER(PARTITION BY C.CODIGO_REPRESENTANTE, C.CODIGO_EMPRESA) PERCENTUAL_TOTAL
  FROM TARVO_FIN.CRITERIO_PAGAMENTO_COMISSAO C, TARVO_FIN.ESPECIE_TITULO ET, TARVO_FIN.REPRESENTANTE R,
       TARVO_VEN.ENTIDADE E, TARVO_FIS.EMPRESA EM
 WHERE C.SEQUENCIAL_ESPECIE_TITULO = ET.SEQUENCIAL_ESPECIE_TITULO(+)
   AND R.CODIGO_REPRESENTANTE = C.CODIGO_REPRESENTANTE
   AND C.ID_ENTIDADE = E.ID_ENTIDADE(+)
   AND C.CODIGO_EMPRESA = EM.CODIGO_EMPRESA(+)
   AND C.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
 ORDER BY C.CODIGO_EMPRESA, E.NOME)";
// Writes just the six columns of the table itself. The query also returns joined names and the
// calculated total, which can't be written, hence separate statements for the update object.
const char* SQL_PAGAMENTO_INSERE = R"(INSERT INTO TARVO_FIN.CRITERIO_PAGAMENTO_COMISSAO
  (ID_CRITERIO_PAGAMENTO_COMISSAO, CODIGO_REPRESENTANTE, SEQUENCIAL_ESPECIE_TITULO, PERCENTUAL_PAGAMENTO, ID_ENTIDADE, CODIGO_EMPRESA)
VALUES
  (:ID_CRITERIO_PAGAMENTO_COMISSAO, :CODIGO_REPRESENTANTE, :SEQUENCIAL_ESPECIE_TITULO, :PERCENTUAL_PAGAMENTO, :ID_ENTIDADE, :CODIGO_EMPRESA))";
const char* SQL_PAGAMENTO_MODIFICA = R"(UPDATE TARVO_FIN.CRITERIO_PAGAMENTO_COMISSAO
   SET CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE, SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO,
       PERCENTUAL_PAGAMENTO = :PERCENTUAL_PAGAMENTO, ID_ENTIDADE = :ID_ENTIDADE, CODIGO_EMPRESA = :CODIGO_EMPRESA
 WHERE ID_CRITERIO_PAGAMENTO_COMISSAO = :OLD_ID_CRITERIO_PAGAMENTO_COMISSAO)";
const char* SQL_PAGAMENTO_EXCLUI =
    "DELETE FROM TARVO_FIN.CRITERIO_PAGAMENTO_COMISSAO WHERE ID_CRITERIO_PAGAMENTO_COMISSAO = :OLD_ID_CRITERIO_PAGAMENTO_COMISSAO";

const char* SQL_PESQUISA_TIPO_COMISSAO =
    "SELECT ID_Tipo_Comissao \"Código\", Descricao \"Descrição\" FROM Tarvo_Fin.Tipo_Comissao";
const char* SQL_PESQUISA_FECHAMENTO =
    "SELECT ID_TIPO_FECHAMENTO_COMISSAO \"Código\", DESCRICAO \"Descrição\" FROM TARVO_FIN.TIPO_FECHAMENTO_COMISSAO";
// The decode's last argument is its default, so a composition other than S, O or R shows as
// Margem. Only the types shown as Padrão ('S') pass the check in qryRepresentanteBeforePost, and
// this column lets the user tell them apart while choosing.
const char* SQL_PESQUISA_EQUIPE = R"(SELECT ID_Tipo_Comissao "Código", Descricao "Descrição",
       decode(composicao, 'S', 'Padrão', 'O', 'Sobre Preço', 'R', 'Repasse', 'Margem') "Método Apuração"
  FROM Tarvo_Fin.Tipo_Comissao)";
// Offers active accounts without child accounts only. A number can also be typed without this
// search, so qryRepresentanteBeforePost tests the same two conditions again through SQL_CONTA.
const char* SQL_PESQUISA_CONTA = R"(SELECT DISTINCT conta "Conta", classificacao "Classificação", Descricao "Descrição"
  FROM TARVO_FIS.Conta_Contabil
 WHERE tarvo_fis.pkg_conta_contabil.possui_filhos(codigo_conta_contabil) = 0
   AND ativa = 1
 ORDER BY classificacao)";
const char* SQL_PESQUISA_OBJETO =
    "SELECT codigo_objeto_custo \"Código\", Descricao \"Descrição\" FROM tarvo_ger.objeto_custo ORDER BY codigo_objeto_custo";
// The filter on S and G is the one SQL_GERENTE applies before the post and dbdtCODIGO_GERENTEExit
// applies to the name. The three must change together, or the search would offer managers that the
// post refuses.
const char* SQL_PESQUISA_GERENTE = R"(SELECT codigo_representante "Código", razao_social "Razão Social", Nome_Fantasia "Nome Fantasia"
  FROM tarvo_fin.representante r
 WHERE r.tipo_agente IN ('S','G')
 ORDER BY razao_social)";

const char* SQL_EXISTE_CODIGO = "SELECT  1  FROM TARVO_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :p_codigo_entidade";
const char* SQL_GERENTE = R"(SELECT 1 gerente FROM TARVO_FIN.REPRESENTANTE
 WHERE CODIGO_REPRESENTANTE = :p_codigo_gerente AND TIPO_AGENTE IN ('S','G'))";
const char* SQL_CONTA = R"(SELECT codigo_conta_contabil, ativa,
       tarvo_fis.pkg_conta_contabil.possui_filhos(codigo_conta_contabil) possui_filhos
  FROM TARVO_FIS.Conta_Contabil WHERE conta = :numero_conta)";
const char* SQL_TIPO_COMISSAO_CODIGO =
    "SELECT Descricao, Composicao FROM Tarvo_Fin.Tipo_Comissao Where ID_Tipo_Comissao = :Codigo";
const char* SQL_PARAMETROS =
    "SELECT REGIAO_VENDA_AGENTE, AGRUPAMENTO_AGENTE FROM TARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";
const char* SQL_SETOR =
    "SELECT SEQUENCIAL_REGIAO_REPRESENTANT FROM TARVO_FIN.REGIAO_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :CODIGO";
const char* SQL_AGRUPAMENTO =
    "SELECT CODIGO_REPRESENTANTE, TIPO_AGRUPAMENTO FROM TARVO_VEN.AGRUPAMENTO_AGENTE WHERE CODIGO_REPRESENTANTE = :CODIGO";
const char* SQL_FORNECEDOR = "SELECT F.ID_ENTIDADE FROM TARVO_MAT.FORNECEDOR F WHERE F.ID_ENTIDADE = :ID_ENTIDADE";
// USER is the Oracle session's user, so no parameter is needed. A row comes back only when that
// employee has the flag set, and PreparaExibicao tests just whether the result is empty.
const char* SQL_VE_LIMITE = R"(SELECT visualiza_perc_limite_pedido FROM tarvo_rh.funcionario f
 where f.username = user and f.visualiza_perc_limite_pedido = 1)";

// A statement of the session, run once with its parameters bound.
std::unique_ptr<db::Query> Consulta(const char* sql, std::initializer_list<std::pair<const char*, db::Value>> params) {
    // The caller owns the open query. In an expression such as Consulta(...)->IsEmpty() it lives
    // to the end of that statement; a result whose fields are read later has to be kept in a
    // variable. Parameters are bound before Open, and a name missing from the SQL text can't be
    // bound.
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("DATA_BASE"));
    q->SQL().SetText(QString::fromUtf8(sql));
    for (const auto& [nome, valor] : params) q->ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q->Open();
    return q;
}

// Creates a named query but leaves it closed, because its parameter depends on the agent's row.
// AbreListas binds and opens three of the four; the variable commission query is opened by the
// AfterScroll handler of Q_Tipo_Comissao.
std::unique_ptr<db::Query> NovaConsulta(const char* nome, const char* sql) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("DATA_BASE"), QString::fromLatin1(nome));
    q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}

void Aviso(const char* texto, ui::MsgDlgType tipo = ui::MsgDlgType::Warning) {
    // The messages hold accented letters in UTF-8 literals, so they are converted with fromUtf8;
    // fromLatin1, used elsewhere for plain ASCII names, would show each accented letter as two
    // wrong ones.
    ui::MessageDlg(QString::fromUtf8(texto), tipo, ui::mbOK);
}

// Two ids are the same (both empty, or of equal value).
bool MesmoCodigo(const db::Value& a, const db::Value& b) {
    // With a null on either side the answer is true only if both are null. Otherwise equal text or
    // equal number is enough, so an id held once as text "05" and once as the number 5 counts as
    // unchanged. Without the numeric comparison, a mere difference in format would stamp a change
    // of commission type in qryRepresentanteBeforePost.
    if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull();
    return a.AsString() == b.AsString() || a.AsFloat() == b.AsFloat();
}

ui::ComponentDescription Aba(const char* nome, const char* titulo, const char* pai = "PageControl1") {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::TabSheet, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(titulo)};
}

ui::ComponentDescription Grupo(const char* nome, const char* titulo, const char* pai, int colunas = 1) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::GroupBox, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(titulo), .fieldColumns = colunas};
}

ui::ComponentDescription Edita(const char* nome, const char* pai, const char* titulo, const char* campo, int largura,
                               const char* fonte = kDS) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBEdit, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(titulo), .source = QString::fromLatin1(fonte),
            .field = QString::fromLatin1(campo), .width = largura};
}

ui::ComponentDescription Marca(const char* nome, const char* pai, const char* titulo, const char* campo) {
    // The two items are the stored values, 1 for a marked box and 0 for an unmarked one. The code
    // that reads these flags compares with the number 1, so other values would break those tests.
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBCheckBox, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(titulo), .source = QString::fromLatin1(kDS),
            .field = QString::fromLatin1(campo), .items = {{{}, QStringLiteral("1")}, {{}, QStringLiteral("0")}}};
}

ui::ComponentDescription Radio(const char* nome, const char* pai, const char* titulo, const char* campo,
                               std::vector<ui::ItemDescription> itens, int colunas = 1) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBRadioGroup, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(titulo), .source = QString::fromLatin1(kDS),
            .field = QString::fromLatin1(campo), .items = std::move(itens), .fieldColumns = colunas};
}

// A code with its search button and its description on one line.
ui::ComponentDescription Codigo(ui::ComponentDescription edita, const char* botao, const char* dica,
                                const char* descricao, const char* campoDescricao) {
    // The description takes edita.source, so it always reads from the same row as the code beside
    // it. The edit is received by value and returned, which lets the tables wrap an Edita call in
    // place.
    edita.beside = {ui::SearchButton(QString::fromLatin1(botao), QString::fromUtf8(dica)),
                    ui::Description(QString::fromLatin1(descricao), edita.source, QString::fromLatin1(campoDescricao),
                                    40, ui::Kind::DBText)};
    return edita;
}

ui::ComponentDescription Grade(const char* nome, const char* pai, const char* fonte,
                               std::vector<ui::ColumnDescription> colunas) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBGrid, .parent = QString::fromLatin1(pai),
            .source = QString::fromLatin1(fonte), .readOnly = true, .columns = std::move(colunas), .stretch = true,
            .lines = 4};
}

ui::ComponentDescription Botao(const char* nome, const char* pai, const char* titulo) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::Button, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(titulo)};
}

// Appends the commission tab to the table that Componentes has begun. Each entry names its parent,
// and a parent stands before its children here: PageControl3 comes before its tabs, and each tab
// before its controls. The names are also the keys with which the constructor fetches the
// controls, so renaming one means changing both places.
void TabelaComissoes(ui::FormTable& t) {
    t.insert(t.end(), {
        Radio("dbrgTipoAgente", "tsComissoes", "Tipo do Agente", "TIPO_AGENTE",
              {{"Gerente", "G"}, {"Supervisor", "S"}, {"Vendedor", "V"}, {"Representante", "R"}, {"Filial", "D"},
               {"Suplente", "P"}, {"Promotor", "T"}, {"Demonstrador", "M"}, {"Operador de Telemarketing", "O"},
               {"Atendente", "A"}},
              5),
        Codigo(Edita("DBEdit1", "tsComissoes", "Tipo Comissão", "ID_TIPO_COMISSAO", 8), "SpeedButton3",
               "Pesquisa Tipo Comissão", "DBText1", "DESCRICAO_TIPO_COMISSAO"),
        Codigo(Edita("DBEdit5", "tsComissoes", "Tipo Fechamento Comissão", "ID_TIPO_FECHAMENTO_COMISSAO", 8),
               "SpeedButton4", "Pesquisa Tipo Fechamento Comissão", "DBText5", "DESC_TIPO_FECHAMENTO_COMISSAO"),
        Marca("cbBloqueioAutomatico", "tsComissoes", "Bloqueio automático para os Clientes", "BLOQUEIO_AUTOMATICO"),
        Marca("cbVerificaLimiteCredito", "tsComissoes", "Verifica Limite de Crédito", "VERIFICA_LIMITE_CREDITO"),
        Grupo("gbComissaoEquipe", "Comissão por Equipe", "tsComissoes"),
        Marca("adrRecebe_comissao_equipe", "gbComissaoEquipe", "Recebe Comissão por Equipe", "RECEBE_COMISSAO_EQUIPE"),
        Codigo(Edita("DBEdit7", "gbComissaoEquipe", "Tipo Comissão", "ID_TIPO_COMISSAO_EQUIPE", 8),
               "btnTipoComissaoEquipe", "Pesquisa Tipo Comissão por Equipe", "DBText10",
               "DESCRICAO_TIPO_COMISSAO_EQUIPE"),
        {.name = "PnlBaseCalculo", .kind = ui::Kind::Panel, .parent = "gbComissaoEquipe"},
        {.name = "Pn_BaseCalculo", .kind = ui::Kind::Panel, .parent = "PnlBaseCalculo"},
        Radio("dbrgBaseCalculo", "Pn_BaseCalculo", "Base para o Cálculo", "BASE_COMISSAO_SUPERVISOR",
              {{"Valor Comissão Equipe", "C"}, {"Valor Liquidação Equipe", "L"}}, 2),
        Grupo("gbLogTipoComissao", "Log Tipo Comissão", "tsComissoes", 2),
        {.name = "dbeDataAlteracao", .kind = ui::Kind::DBEdit, .parent = "gbLogTipoComissao",
         .caption = "Data Alteração", .source = kDS, .field = "DATA_ALTERACAO_TIPO_COMISSAO", .width = 18,
         .readOnly = true},
        {.name = "dbeUsuarioAlteracao", .kind = ui::Kind::DBEdit, .parent = "gbLogTipoComissao",
         .caption = "Usuário Alteração", .source = kDS, .field = "USUARIO_ALTERA_TIPO_COMISSAO", .width = 18,
         .readOnly = true},
        {.name = "PageControl3", .kind = ui::Kind::PageControl, .parent = "tsComissoes", .stretch = true},
        Aba("tsComposicao", "Composição", "PageControl3"),
        {.name = "dbeComissaoFixa", .kind = ui::Kind::DBEdit, .parent = "tsComposicao", .caption = "Fixa %",
         .source = "DS_Tipo_Comissao", .field = "COMISSAO_FIXA", .width = 8, .readOnly = true},
        {.name = "dbeComissaoVariavel", .kind = ui::Kind::DBEdit, .parent = "tsComposicao", .caption = "Variável %",
         .source = "DS_Tipo_Comissao", .field = "COMISSAO_VARIAVEL", .width = 8, .readOnly = true},
        {.name = "dbeFaturamento", .kind = ui::Kind::DBEdit, .parent = "tsComposicao", .caption = "Faturamento %",
         .source = "DS_Tipo_Comissao", .field = "FATURAMENTO", .width = 8, .readOnly = true},
        {.name = "dbeLiquidacao", .kind = ui::Kind::DBEdit, .parent = "tsComposicao", .caption = "Liquidação %",
         .source = "DS_Tipo_Comissao", .field = "LIQUIDACAO", .width = 8, .readOnly = true},
        Aba("tsComissaoVariavel", "Critério para Comissão Variável", "PageControl3"),
        Grade("grdComissaoVariavel", "tsComissaoVariavel", "DS_Tipo_Comissao_Variavel",
              {{.field = "TIPO", .title = "Tipo", .width = 10},
               {.field = "DESCRICAO", .title = "Descrição", .width = 30},
               {.field = "FAIXA_INICIAL", .title = "De %", .width = 8},
               {.field = "FAIXA_FINAL", .title = "Até %", .width = 8},
               {.field = "PREMIO", .title = "Prêmio %", .width = 8}}),
        Aba("tsPagamentoComissao", "Critério para Pagamento Comissão", "PageControl3"),
        {.name = "pnlBotoesPagamento", .kind = ui::Kind::Panel, .parent = "tsPagamentoComissao",
         .arrange = ui::Arrange::Row},
        Botao("b_AddPagamentoComissao", "pnlBotoesPagamento", "Adiciona"),
        Botao("b_ExcPagamentoComissao", "pnlBotoesPagamento", "Exclui"),
        Botao("b_ModPagamentoComissao", "pnlBotoesPagamento", "Modifica"),
        {.name = "dbtPercentualTotal", .kind = ui::Kind::DBText, .parent = "pnlBotoesPagamento",
         .caption = "Percentual Total", .source = "DS_PagamentoComissao", .field = "PERCENTUAL_TOTAL", .width = 10},
        Grade("grdPagamentoComissao", "tsPagamentoComissao", "DS_PagamentoComissao",
              {{.field = "CODIGO_EMPRESA", .title = "Empresa", .width = 8},
               {.field = "CODIGO_ESPECIE", .title = "Código Espécie", .width = 10},
               {.field = "PERCENTUAL_PAGAMENTO", .title = "% Pagamento", .width = 10},
               {.field = "CODIGO_ENTIDADE", .title = "Código Entidade", .width = 10},
               {.field = "NOME", .title = "Razão Social", .width = 30}}),
    });
}

// Appends the preferences tab. NUMERO_CONTA is the account number the user sees, not the stored
// key; qryRepresentanteBeforePost turns it into CODIGO_CONTA_CONTABIL. The group gbAcrescimo is
// shown only to users with the right flag, as PreparaExibicao decides.
void TabelaPreferencias(ui::FormTable& t) {
    t.insert(t.end(), {
        Grupo("gbAtendimento", "Atendimento", "Preferencias", 2),
        Marca("cbVendaBalcao", "gbAtendimento", "Balcão", "VENDA_BALCAO"),
        Marca("cbVendaTelefone", "gbAtendimento", "Telefone", "VENDA_TELEFONE"),
        Marca("cbVendaVisita", "gbAtendimento", "Visita", "VENDA_VISITA"),
        Radio("DBRadioGroup1", "gbAtendimento", "Padrão", "VENDA_PADRAO",
              {{"Balcão", "BA"}, {"Telefone", "TE"}, {"Visita", "VI"}}),
        Grupo("gbDescontos", "Descontos no Pedido", "Preferencias"),
        Marca("cbDescontoPromocional", "gbDescontos", "Promocional", "DESCONTO_PROMOCIONAL"),
        Grupo("gbAcrescimo", "Acréscimo Máx. Pedido", "Preferencias"),
        Edita("DBEdit6", "gbAcrescimo", "% Máx. Item", "PERCENTUAL_LIMITE_PEDIDO", 8),
        Grupo("gbContabilidade", "Contabilidade", "Preferencias"),
        Codigo(Edita("DBEdit19", "gbContabilidade", "Conta Contábil", "NUMERO_CONTA", 10), "b_conta",
               "Pesquisa Conta Contábil", "DBText8", "DESCRICAO_CONTA"),
        Grupo("gbObjetoCusto", "Objeto de Custo", "Preferencias"),
        Codigo(Edita("dbObjCusto", "gbObjetoCusto", "Obj.", "CODIGO_OBJETO_CUSTO", 8), "b_objCusto",
               "Pesquisa Objeto de Custo", "DBText9", "DESCRICAO_OBJ_CUSTO"),
        Grupo("gbPocket", "Pocket", "Preferencias"),
        Edita("dbeSenhaPocket", "gbPocket", "Senha Pocket", "SENHA_POCKET", 12),
        Grupo("gbFinanceiro", "Financeiro", "Preferencias"),
        Marca("cbAbatimento", "gbFinanceiro", "Abatimento Automático", "ABATIMENTO_AUTOMATICO_TIT"),
        Radio("dbrgCobranca", "Preferencias", "Cobrança", "ACESSAR_COBRANCA", {{"Permitir", "1"}, {"Não permitir", "0"}},
              2),
        Marca("cbCampanha", "Preferencias", "Participa Campanha Venda", "PARTICIPA_CAMPANHA_VENDA"),
    });
}

const ui::FormTable& Componentes() {
    // The table is built on the first call and shared afterwards, so it must hold nothing that
    // depends on one form or one row. Whatever varies, such as visibility, is set later on the
    // built controls.
    static const ui::FormTable t = [] {
        ui::FormTable t = {
            {.name = "PageControl1", .kind = ui::Kind::PageControl, .stretch = true},
            Aba("tsComissoes", "Comissões"),
            Aba("TbsCliente", "Clientes"),
            Aba("TbsHistoricoBloqueio", "Histórico Bloqueio"),
            Aba("Preferencias", "Preferências"),
            Aba("TabSheet3", "Equipe Vendas"),
            Aba("TabSheet4", "Suplente"),
            Grade("grdBloqueio", "TbsHistoricoBloqueio", "DS_Bloqueio",
                  {{.field = "DATA", .title = "Data", .width = 18},
                   {.field = "MOTIVO", .title = "Motivo", .width = 40},
                   {.field = "TIPO", .title = "Tipo", .width = 12},
                   {.field = "USUARIO", .title = "Usuário", .width = 12}}),
            Edita("dbdtCODIGO_GERENTE", "TabSheet3", "Gerente", "CODIGO_GERENTE", 8),
        };
        // This must come before the two Tabela calls: back() is the manager's edit only while it
        // is the last entry. The name beside it is a plain label, not a bound text, because the
        // role query has no column for the manager's name; dbdtCODIGO_GERENTEExit fills it.
        t.back().beside = {ui::SearchButton(QStringLiteral("B_gerente"), QStringLiteral("Pesquisa Gerente")),
                           {.name = "lblGerente", .kind = ui::Kind::Label, .width = 40}};
        TabelaComissoes(t);
        TabelaPreferencias(t);
        return t;
    }();
    return t;
}

}  // namespace

// Hands the form's global pointer to the role registry under the Representante kind, so that the
// common code can reach this form without knowing its class.
void RegistraFormulario() {
    U_Entidade2_Papel::RegistraFormulario(U_Entidade2_Detalhe::TFormularioPapel::Representante,
                                          F_Entidade2_Representante);
}

// The base is built first and owns the role query, its update object and its source;
// qryRepresentante, usqlRepresentante and dsRepresentante are only shorter names for them. The
// four side queries belong to this form and are still closed here. The body then follows a fixed
// order: queries and handlers, sources, screen, control pointers, control events, Created.
TF_Entidade2_Representante::TF_Entidade2_Representante(QObject* owner)
    : TF_Entidade2_Papel(owner, "TF_Entidade2_Representante", "F_Entidade2_Representante", Definicao(), Entidade),
      qryRepresentante(ConsultaPapel()),
      usqlRepresentante(AtualizacaoPapel()),
      dsRepresentante(FontePapel()),
      Q_Tipo_Comissao(NovaConsulta("Q_Tipo_Comissao", SQL_TIPO_COMISSAO)),
      Q_Tipo_Comissao_Variavel(NovaConsulta("Q_Tipo_Comissao_Variavel", SQL_TIPO_COMISSAO_VARIAVEL)),
      Q_Bloqueio(NovaConsulta("Q_Bloqueio", SQL_BLOQUEIO)),
      Q_PagamentoComissao(NovaConsulta("Q_PagamentoComissao", SQL_PAGAMENTO)) {
    DS_Tipo_Comissao.SetDataSet(Q_Tipo_Comissao.get());
    DS_Tipo_Comissao_Variavel.SetDataSet(Q_Tipo_Comissao_Variavel.get());
    DS_Bloqueio.SetDataSet(Q_Bloqueio.get());
    Upd_PagamentoComissao.InsertSQL().SetText(QString::fromUtf8(SQL_PAGAMENTO_INSERE));
    Upd_PagamentoComissao.ModifySQL().SetText(QString::fromUtf8(SQL_PAGAMENTO_MODIFICA));
    Upd_PagamentoComissao.DeleteSQL().SetText(QString::fromUtf8(SQL_PAGAMENTO_EXCLUI));
    // Edits to the criteria go through the cache and are written with the three statements of
    // Upd_PagamentoComissao, since a select over several joined tables with a calculated column
    // has no single table to write to by itself.
    Q_PagamentoComissao->SetCachedUpdates(true);
    Q_PagamentoComissao->SetUpdateObject(&Upd_PagamentoComissao);
    DS_PagamentoComissao.SetDataSet(Q_PagamentoComissao.get());
    Q_Tipo_Comissao->AfterOpen = [this](db::DataSet& d) {
        for (const char* c : {"COMISSAO_FIXA", "COMISSAO_VARIAVEL", "FATURAMENTO", "LIQUIDACAO"})
            d.FieldByName(QString::fromLatin1(c)).SetDisplayFormat(QStringLiteral("##0.00"));
    };
    // A hand-made master and detail link: when the current commission type changes, the variable
    // ranges are read again for it. No other code opens Q_Tipo_Comissao_Variavel, so reopening
    // Q_Tipo_Comissao is all that DBEdit1Exit has to do to refresh both tabs. A null id matches no
    // row and leaves the grid empty.
    Q_Tipo_Comissao->AfterScroll = [this](db::DataSet& d) {
        Q_Tipo_Comissao_Variavel->Close();
        Q_Tipo_Comissao_Variavel->ParamByName(QStringLiteral("ID_TIPO_COMISSAO"))
            .SetValue(d.FieldByName(QStringLiteral("ID_TIPO_COMISSAO")).Value());
        Q_Tipo_Comissao_Variavel->Open();
    };
    Q_PagamentoComissao->AfterOpen = [](db::DataSet& d) {
        for (const char* c : {"PERCENTUAL_PAGAMENTO", "PERCENTUAL_TOTAL"})
            d.FieldByName(QString::fromLatin1(c)).SetDisplayFormat(QStringLiteral(",#,##,0.00"));
    };
    Q_PagamentoComissao->AfterInsert = [this](db::DataSet& d) { Q_PagamentoComissaoAfterInsert(d); };
    Q_PagamentoComissao->BeforePost = [this](db::DataSet& d) { Q_PagamentoComissaoBeforePost(d); };
    // The defaults of a new row are split over two events. They set different columns, so neither
    // overwrites the other; keep it that way when adding one.
    qryRepresentante.OnNewRecord = [this](db::DataSet& d) { qryRepresentanteNewRecord(d); };
    qryRepresentante.AfterInsert = [this](db::DataSet& d) { qryRepresentanteAfterInsert(d); };
    qryRepresentante.BeforePost = [this](db::DataSet& d) { qryRepresentanteBeforePost(d); };
    qryRepresentante.AfterOpen = [](db::DataSet& d) {
        d.FieldByName(QStringLiteral("PERCENTUAL_LIMITE_PEDIDO")).SetDisplayFormat(QStringLiteral("##0.00"));
    };

    ui::FormBuilder& b = Tela.Construtor();
    // The component table refers to these sources by name, so they have to be registered before
    // MontaTela builds the controls. The names must match the text in the table exactly.
    b.Source(QStringLiteral("DS_Tipo_Comissao"), &DS_Tipo_Comissao);
    b.Source(QStringLiteral("DS_Tipo_Comissao_Variavel"), &DS_Tipo_Comissao_Variavel);
    b.Source(QStringLiteral("DS_Bloqueio"), &DS_Bloqueio);
    b.Source(QStringLiteral("DS_PagamentoComissao"), &DS_PagamentoComissao);
    MontaTela({.titulo = QStringLiteral("Agente")}, Componentes(), QStringLiteral("Agente"));

    // Controls can be fetched only from here on, after MontaTela has created them. The handlers
    // below use these pointers, so they are assigned first.
    auto edit = [&b](const char* n) { return b.Get<ui::DBEdit>(QString::fromLatin1(n)); };
    auto botao = [&b](const char* n) { return b.Get<ui::SpeedButton>(QString::fromLatin1(n)); };
    dbrgTipoAgente = b.Get<ui::DBRadioGroup>(QStringLiteral("dbrgTipoAgente"));
    DBEdit1 = edit("DBEdit1");
    DBEdit5 = edit("DBEdit5");
    DBEdit7 = edit("DBEdit7");
    DBEdit19 = edit("DBEdit19");
    DBEdit6 = edit("DBEdit6");
    dbObjCusto = edit("dbObjCusto");
    dbdtCODIGO_GERENTE = edit("dbdtCODIGO_GERENTE");
    dbeSenhaPocket = edit("dbeSenhaPocket");
    dbeSenhaPocket->SetPasswordChar(QLatin1Char('*'));
    SpeedButton3 = botao("SpeedButton3");
    SpeedButton4 = botao("SpeedButton4");
    btnTipoComissaoEquipe = botao("btnTipoComissaoEquipe");
    b_conta = botao("b_conta");
    b_objCusto = botao("b_objCusto");
    B_gerente = botao("B_gerente");
    adrRecebe_comissao_equipe = b.Get<ui::DBCheckBox>(QStringLiteral("adrRecebe_comissao_equipe"));
    gbComissaoEquipe = b.Get<ui::Control>(QStringLiteral("gbComissaoEquipe"));
    PnlBaseCalculo = b.Get<ui::Control>(QStringLiteral("PnlBaseCalculo"));
    Pn_BaseCalculo = b.Get<ui::Control>(QStringLiteral("Pn_BaseCalculo"));
    lblGerente = b.Get<ui::Label>(QStringLiteral("lblGerente"));
    b_AddPagamentoComissao = b.Get<ui::Button>(QStringLiteral("b_AddPagamentoComissao"));
    b_ExcPagamentoComissao = b.Get<ui::Button>(QStringLiteral("b_ExcPagamentoComissao"));
    b_ModPagamentoComissao = b.Get<ui::Button>(QStringLiteral("b_ModPagamentoComissao"));

    dbrgTipoAgente->OnClick = [this](QObject* s) { dbrgTipoAgenteChange(s); };
    // Marking the box opens the team's commission fields. Unmarking it during an edit also clears
    // the team's commission type, which would otherwise be refused by qryRepresentanteBeforePost
    // as a type without the flag.
    adrRecebe_comissao_equipe->OnClick = [this](QObject*) {
        HabilitaComissaoEquipe(adrRecebe_comissao_equipe->Checked() ? 1 : 0);
    };
    SpeedButton3->OnClick = [this](QObject* s) { SpeedButton3Click(s); };
    SpeedButton4->OnClick = [this](QObject* s) { SpeedButton4Click(s); };
    btnTipoComissaoEquipe->OnClick = [this](QObject* s) { btnTipoComissaoEquipeClick(s); };
    b_conta->OnClick = [this](QObject* s) { b_contaClick(s); };
    b_objCusto->OnClick = [this](QObject* s) { b_objCustoClick(s); };
    B_gerente->OnClick = [this](QObject* s) { B_gerenteClick(s); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit5->OnExit = [this](QObject* s) { DBEdit5Exit(s); };
    DBEdit7->OnExit = [this](QObject* s) { DBEdit7Exit(s); };
    DBEdit19->OnExit = [this](QObject* s) { DBEdit19Exit(s); };
    dbObjCusto->OnExit = [this](QObject* s) { dbObjCustoExit(s); };
    dbdtCODIGO_GERENTE->OnExit = [this](QObject* s) { dbdtCODIGO_GERENTEExit(s); };
    // The three buttons share one handler, which tells them apart by the sender. A new button
    // added to this loop would fall into its last branch, the change of a criterion.
    for (ui::Button* bt : {b_AddPagamentoComissao, b_ExcPagamentoComissao, b_ModPagamentoComissao})
        bt->OnClick = [this](QObject* s) { b_AddPagamentoComissaoClick(s); };
    // F3 runs the search of the edit; the account's search also from the two edits beside it.
    auto f3 = [](void (TF_Entidade2_Representante::*busca)(QObject*), TF_Entidade2_Representante* f) {
        return [busca, f](QObject* s, int& k, Qt::KeyboardModifiers) {
            if (k == Qt::Key_F3) (f->*busca)(s);
        };
    };
    DBEdit1->OnKeyDown = f3(&TF_Entidade2_Representante::SpeedButton3Click, this);
    DBEdit5->OnKeyDown = f3(&TF_Entidade2_Representante::SpeedButton4Click, this);
    DBEdit7->OnKeyDown = f3(&TF_Entidade2_Representante::btnTipoComissaoEquipeClick, this);
    for (ui::DBEdit* e : {DBEdit19, DBEdit6, dbeSenhaPocket}) e->OnKeyDown = f3(&TF_Entidade2_Representante::b_contaClick, this);
    dbObjCusto->OnKeyDown = f3(&TF_Entidade2_Representante::b_objCustoClick, this);
    // Written out instead of using f3 because the key must respect the button's state: with
    // B_gerente disabled, F3 does nothing, just as a click would.
    dbdtCODIGO_GERENTE->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) {
        if (k == Qt::Key_F3 && B_gerente->Enabled()) B_gerenteClick(s);
    };
    // Stays last, when the queries, controls and events are all in place, since the base may use
    // any of them from this call on.
    Created();
}

TF_Entidade2_Representante::~TF_Entidade2_Representante() = default;

// Reads again the lists that hang on the current row. Each query is closed before its parameter
// changes, because an open one would keep showing the rows of the previous agent. For a row with
// no code yet the parameter is null, "= NULL" matches nothing in SQL, and the lists come up empty.
void TF_Entidade2_Representante::AbreListas() {
    const db::Value codigo = qryRepresentante.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value();
    for (db::Query* q : {Q_Bloqueio.get(), Q_PagamentoComissao.get()}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetValue(codigo);
        q->Open();
    }
    Q_Tipo_Comissao->Close();
    Q_Tipo_Comissao->ParamByName(QStringLiteral("ID_TIPO_COMISSAO"))
        .SetValue(qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_COMISSAO")).Value());
    Q_Tipo_Comissao->Open();
}

// Brings the screen and the form's memory in line with the row about to be shown. The values
// remembered here are what later steps compare against, so this has to run before the user edits.
void TF_Entidade2_Representante::PreparaExibicao() {
    AbreListas();
    // While this is true, PodeFechar doesn't demand a sales region. It is reset for each row so
    // that the exemption of one agent doesn't carry over to the next.
    Excluiu_Regiao_Representante = false;
    const bool veLimite = !Consulta(SQL_VE_LIMITE, {})->IsEmpty();
    Tela.Construtor().Get<ui::Control>(QStringLiteral("gbAcrescimo"))->SetVisible(veLimite);
    dbdtCODIGO_GERENTEExit(dbdtCODIGO_GERENTE);
    // Kept as the value before editing. qryRepresentanteBeforePost compares the row with it to
    // decide whether to record the date and user of a change of commission type.
    tipoComissaoAnterior = qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_COMISSAO")).Value();
    tipoAgenteMostrado_ = qryRepresentante.FieldByName(QStringLiteral("TIPO_AGENTE")).AsString();
    // With no row there is no type to read, so R is used, the type a new row starts with. It keeps
    // the team group hidden.
    MostraGrupoEquipe(qryRepresentante.IsEmpty() ? QStringLiteral("R") : tipoAgenteMostrado_);
}

void TF_Entidade2_Representante::DataChange() {
    TF_Entidade2_Papel::DataChange();
    // A row loaded or changed elsewhere: the team group follows its agent type.
    const QString tipo = qryRepresentante.FieldByName(QStringLiteral("TIPO_AGENTE")).AsString();
    // During an edit the type is left to dbrgTipoAgenteChange. That method needs
    // tipoAgenteMostrado_ to hold the previous letter so it can put it back; updating it here as
    // soon as the radio group writes the field would lose that letter.
    if (tipo != tipoAgenteMostrado_ && !EmEdicaoPapel()) {
        tipoAgenteMostrado_ = tipo;
        MostraGrupoEquipe(tipo);
    }
}

// The team fields take their state from the stored flag, because the handler of the box runs on a
// click and opening the form is not one.
void TF_Entidade2_Representante::FormShow(QObject* sender) {
    TF_Entidade2_Papel::FormShow(sender);
    HabilitaComissaoEquipe(qryRepresentante.FieldByName(QStringLiteral("RECEBE_COMISSAO_EQUIPE")).AsFloat());
}

// Only managers (G) and supervisors (S) have a team commission. The result is also kept in
// grupoEquipeVisivel_, which qryRepresentanteBeforePost uses to choose between checking the team
// fields and resetting them, so visibility here decides what gets saved. The calculation base
// shows only when UTILIZA_COMISSAO_VARIAVEL is 0.
void TF_Entidade2_Representante::MostraGrupoEquipe(const QString& tipo) {
    grupoEquipeVisivel_ = tipo == "G" || tipo == "S";
    gbComissaoEquipe->SetVisible(grupoEquipeVisivel_);
    if (grupoEquipeVisivel_)
        PnlBaseCalculo->SetVisible(U_TARVO::LeConfiguracao(QStringLiteral("UTILIZA_COMISSAO_VARIAVEL")).AsFloat() == 0);
}

// Receives the team flag as a number, 1 for on. The edit, its search button and the calculation
// base are switched together. PnlBaseCalculo, the outer panel, is shown or hidden by
// MostraGrupoEquipe, while Pn_BaseCalculo inside it is enabled here, so the two conditions don't
// disturb each other.
void TF_Entidade2_Representante::HabilitaComissaoEquipe(double x) {
    DBEdit7->SetEnabled(x == 1);
    DBEdit7->SetColor(x == 1 ? QColor(Qt::white) : QColor(0xF0, 0xF0, 0xF0));
    btnTipoComissaoEquipe->SetEnabled(DBEdit7->Enabled());
    Pn_BaseCalculo->SetEnabled(btnTipoComissaoEquipe->Enabled());
    db::Field& equipe = qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_COMISSAO_EQUIPE"));
    // The type is cleared only in an edit. FormShow also calls this method, and merely displaying
    // a row must not change it. The test for a value other than 0 avoids writing to a field that
    // is already empty.
    if (x == 0 && equipe.AsFloat() != 0 && EmEdicaoPapel()) {
        equipe.SetValue(db::Value());
        qryRepresentante.FieldByName(QStringLiteral("DESCRICAO_TIPO_COMISSAO_EQUIPE")).SetValue(db::Value());
    }
}

// A change to G or S is accepted at once, since the team group stays or becomes visible. Any other
// type hides the group, so it is refused while the team flag or the team's commission type is
// still set. For example, going from S to V with the box marked shows the message and returns the
// row to S; after unmarking the box, the same click passes and V becomes the remembered type.
void TF_Entidade2_Representante::dbrgTipoAgenteChange(QObject*) {
    const QString novo = dbrgTipoAgente->Value();
    if (novo == "G" || novo == "S") {
        MostraGrupoEquipe(novo);
        tipoAgenteMostrado_ = novo;
        return;
    }
    const char* recusa = nullptr;
    if (adrRecebe_comissao_equipe->Checked())
        recusa = "Não é Permitido alterar o Tipo do Agente quando o Parâmetro \"Recebe Comissão por Equipe\" estiver "
                 "marcado. !";
    else if (qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_COMISSAO_EQUIPE")).AsFloat() != 0)
        recusa = "Não é Permitido alterar o Tipo do Agente quando o Parâmetro \"Tipo Comissão\" do grupo \"Recebe "
                 "Comissão por Equipe\" for informado. !";
    if (recusa) {
        Aviso(recusa);
        // The radio group wrote the new letter already: the row gets its type back.
        qryRepresentante.FieldByName(QStringLiteral("TIPO_AGENTE")).SetAsString(tipoAgenteMostrado_);
        return;
    }
    // Reached only when the change is accepted. The remembered letter moves forward here and in
    // the first branch, never on a refusal, so it is the last type that was accepted.
    tipoAgenteMostrado_ = novo;
    MostraGrupoEquipe(novo);
}

// R is a type without a team commission, so a new agent starts with the team group hidden. The
// percentages start at 0 instead of null, and the insert writes them as such.
void TF_Entidade2_Representante::qryRepresentanteNewRecord(db::DataSet& d) {
    d.FieldByName(QStringLiteral("TIPO_AGENTE")).SetAsString(QStringLiteral("R"));
    for (const char* c : {"COMISSAO_AVISTA", "COMISSAO", "COMISSAO_OUTROS", "PERCENTUAL_FATURAMENTO",
                          "PERCENTUAL_RECEBIMENTO"})
        d.FieldByName(QString::fromLatin1(c)).SetAsInteger(0);
}

// Gives the flags a definite 1 or 0, so that a new row doesn't save them as null. 'C' matches the
// NVL of SqlRepresentante and 'BA' is one of the three values of the Padrão group; a default
// outside its radio group would show nothing selected.
void TF_Entidade2_Representante::qryRepresentanteAfterInsert(db::DataSet& d) {
    auto n = [&d](const char* c, std::int64_t v) { d.FieldByName(QString::fromLatin1(c)).SetAsInteger(v); };
    n("RECEBE_COMISSAO_EQUIPE", 0);
    n("BLOQUEIO_AUTOMATICO", 1);
    n("VERIFICA_LIMITE_CREDITO", 1);
    for (const char* c : {"VENDA_BALCAO", "VENDA_TELEFONE", "VENDA_VISITA", "DESCONTO_PROMOCIONAL",
                          "DESCONTO_CONCEDIDO", "DESCONTO_ESPECIAL", "ABATIMENTO_AUTOMATICO_TIT", "ACESSAR_COBRANCA",
                          "PARTICIPA_CAMPANHA_VENDA"})
        n(c, 0);
    n("PERCENTUAL_LIMITE_PEDIDO", 20);
    d.FieldByName(QStringLiteral("TIPO_PESSOA")).SetAsString(QStringLiteral("F"));
    d.FieldByName(QStringLiteral("BASE_COMISSAO_SUPERVISOR")).SetAsString(QStringLiteral("C"));
    d.FieldByName(QStringLiteral("VENDA_PADRAO")).SetAsString(QStringLiteral("BA"));
}

// Checks the row and completes its derived columns just before it is written. The order matters:
// the team fields are settled first, then the manager, then the account, and the change stamp
// comes last, so a refused row isn't stamped.
void TF_Entidade2_Representante::qryRepresentanteBeforePost(db::DataSet& d) {
    auto f = [&d](const char* c) -> db::Field& { return d.FieldByName(QString::fromLatin1(c)); };
    // Shows the message and throws Abort, so a call to it never returns and the code after it can
    // assume that the condition holds. The exception is what stops the post; a plain return would
    // let the row be written.
    auto recusa = [](const char* texto, ui::MsgDlgType tipo = ui::MsgDlgType::Warning) {
        Aviso(texto, tipo);
        throw Abort();
    };
    if (grupoEquipeVisivel_) {
        if (f("RECEBE_COMISSAO_EQUIPE").AsFloat() == 1) {
            if (f("ID_TIPO_COMISSAO_EQUIPE").AsString().trimmed().isEmpty())
                recusa("É necessário informar o Tipo de Comissão referente a Comissão por Equipe!");
            // COMPOSICAO belongs to the joined team type and isn't a column of the agent. It comes
            // from the select or, after a new choice, from DBEdit7Exit. Only 'S', shown as Padrão
            // in the search, is accepted.
            if (f("COMPOSICAO").AsString() != "S")
                recusa("O Tipo Comissão por Equipe informado não é do Tipo Método Apuração Padrão! Informe outro Tipo "
                       "Comissão que seja do Tipo Método Apuração Padrão.");
        }
    } else {
        // With the group hidden the user can't see or correct these fields, so they are reset
        // instead of refused. An agent of type V is therefore always written with the flag at 0
        // and no team commission type.
        f("RECEBE_COMISSAO_EQUIPE").SetAsInteger(0);
        f("ID_TIPO_COMISSAO_EQUIPE").SetValue(db::Value());
    }
    // Catches the opposite case, a team type without the flag. It can only arise with the group
    // visible, because the branch above has already emptied the type otherwise.
    if (!f("ID_TIPO_COMISSAO_EQUIPE").AsString().trimmed().isEmpty() && f("RECEBE_COMISSAO_EQUIPE").AsFloat() != 1)
        recusa("É necessário marcar o parâmetro \"Recebe Comissão por Equipe\" quando o \"Tipo Comissão\" for "
               "informado!");
    // An agent without a manager is allowed. A code that is filled in must belong to an agent of
    // type S or G, since it may have been typed without going through the search.
    if (!f("CODIGO_GERENTE").IsNull() &&
        Consulta(SQL_GERENTE, {{"p_codigo_gerente", f("CODIGO_GERENTE").Value()}})->IsEmpty())
        recusa("ATENÇÃO: O Gerente deve ser um Agente do Tipo \"Supervisor\" ou \"Gerente\"");
    // The user edits the account number, but the row stores the account's id. An emptied number
    // has to clear the id too, or the old account would stay linked.
    if (f("NUMERO_CONTA").IsNull()) {
        f("CODIGO_CONTA_CONTABIL").SetValue(db::Value());
    } else {
        auto conta = Consulta(SQL_CONTA, {{"numero_conta", f("NUMERO_CONTA").Value()}});
        auto foca = [this] {
            if (DBEdit19->CanFocus()) DBEdit19->SetFocus();
        };
        // This test comes first because without a row there is no ATIVA or POSSUI_FILHOS to read.
        // Missing, inactive and non-leaf accounts each get their own message.
        if (conta->IsEmpty()) {
            foca();
            recusa("Conta Contábil não cadastrada!", ui::MsgDlgType::Error);
        }
        if (conta->FieldByName(QStringLiteral("ATIVA")).AsFloat() == 0) {
            foca();
            recusa("Conta Contábil informada está desativada!", ui::MsgDlgType::Error);
        }
        if (conta->FieldByName(QStringLiteral("POSSUI_FILHOS")).AsFloat() > 0)
            recusa("A conta contábil não é do último nível !", ui::MsgDlgType::Error);
        // The id is taken from the row just checked, so the number shown and the account saved
        // can't differ.
        f("CODIGO_CONTA_CONTABIL").SetValue(conta->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
    }
    // Compares with the type held when the row was shown. From null to 3 or from 3 to 4 stamps the
    // date and user; from 3 to 3, or a new row left without a type, writes no stamp.
    if (!MesmoCodigo(f("ID_TIPO_COMISSAO").Value(), tipoComissaoAnterior)) {
        f("DATA_ALTERACAO_TIPO_COMISSAO").SetAsDateTime(U_TARVO::DataHoraServidor());
        f("USUARIO_ALTERA_TIPO_COMISSAO").SetAsString(U_TARVO::UsuarioAtual());
    }
}

// Copies the entity's current data into the agent's row and lets the base save it. Name,
// documents, address and contacts are kept twice, in the entity and here, and each save overwrites
// the agent's copy, so editing them in this row alone would not last.
bool TF_Entidade2_Representante::GravaDados() {
    ExecutaOnExit();
    db::Query& mestre = U_Entidade2_Papel::EntidadeMestre();
    const db::Value codigoEntidade = mestre.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value();
    // True when no agent has the entity's code yet. On a later save the query finds the agent's
    // own row, so the result is false and the code already stored is kept; the other tables refer
    // to the agent by that code.
    const bool livre = Consulta(SQL_EXISTE_CODIGO, {{"p_codigo_entidade", codigoEntidade}})->IsEmpty();
    U_Entidade2_Detalhe::F_Entidade2_Detalhe->PegaDadosEntidade(FSnapshot);
    // Set after PegaDadosEntidade, so that the id of the master record is the one that counts. It
    // becomes the ID_ENTIDADE of the row, the key under which the role is read back.
    FSnapshot.ID = mestre.FieldByName(QStringLiteral("ID_ENTIDADE")).AsInteger();
    // The fields can be assigned only in edit mode. The row is put into it even when the user
    // changed nothing on this form, because the entity's data may have changed.
    if (!EmEdicaoPapel()) qryRepresentante.Edit();
    auto f = [this](const char* c) -> db::Field& { return qryRepresentante.FieldByName(QString::fromLatin1(c)); };
    if (livre) f("CODIGO_REPRESENTANTE").SetValue(codigoEntidade);
    const U_Entidade2_Detalhe::TEntidade& e = FSnapshot;
    f("ID_ENTIDADE").SetAsInteger(e.ID);
    f("TIPO_PESSOA").SetAsString(e.TipoPessoa);
    f("CGC_CPF").SetAsString(e.CGC);
    f("INSCRICAO_ESTADUAL_RG").SetAsString(e.IE);
    f("RAZAO_SOCIAL").SetAsString(e.Nome);
    f("NOME_FANTASIA").SetAsString(e.Fantasia);
    f("CEP").SetAsString(e.CEP);
    f("ENDERECO").SetAsString(e.Endereco);
    f("NUMERO").SetAsString(e.Numero);
    f("BAIRRO").SetAsString(e.Bairro);
    f("CIDADE").SetAsString(e.Cidade);
    f("UF").SetAsString(e.UF);
    f("CAIXA_POSTAL").SetAsString(e.CaixaPostal);
    f("E_MAIL").SetAsString(e.EMail);
    f("FONE").SetAsString(e.Fone);
    f("FAX").SetAsString(e.FAX);
    f("FONE_CELULAR").SetAsString(e.Celular);
    return TF_Entidade2_Papel::GravaDados();
}

// Answers whether the form may close and explains the reason when it may not. The payment
// percentages are tested first and in every case; the sales region and grouping only while saving
// is enabled.
bool TF_Entidade2_Representante::PodeFechar() {
    db::Query& criterios = *Q_PagamentoComissao;
    if (criterios.Active() && !criterios.IsEmpty()) {
        criterios.First();
        // Each row carries the total of its own company, so the walk tests every company
        // separately. With company 1 at 60 and 40 and company 2 at 70, the first two rows read 100
        // and pass, and the third reads 70 and keeps the form open. An agent without criteria
        // passes, because the loop is skipped.
        for (; !criterios.Eof(); criterios.Next()) {
            const double total = criterios.FieldByName(QStringLiteral("PERCENTUAL_TOTAL")).AsFloat();
            if (total > 100) {
                Aviso("O Percentual Pagamento não pode ser maior que 100%", ui::MsgDlgType::Information);
                return false;
            }
            if (total < 100) {
                Aviso("O Percentual Pagamento não pode ser menor que 100%", ui::MsgDlgType::Information);
                return false;
            }
        }
    }
    if (!B_Grava->Enabled()) return true;
    auto parametros = Consulta(SQL_PARAMETROS, {{"CODIGO_EMPRESA", U_TARVO::EmpresaAtual()}});
    // Both demands are options of the current company. When it has no parameter row, neither
    // applies; testing IsEmpty first also avoids reading a field where there is no row.
    const bool regiao = !parametros->IsEmpty() && parametros->FieldByName(QStringLiteral("REGIAO_VENDA_AGENTE")).AsFloat() == 1;
    const bool agrupamento =
        !parametros->IsEmpty() && parametros->FieldByName(QStringLiteral("AGRUPAMENTO_AGENTE")).AsFloat() == 1;
    const db::Value codigo = U_Entidade2_Papel::EntidadeMestre().FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value();
    // The region is required unless Excluiu_Regiao_Representante is set. The short-circuit keeps
    // the query from running when the company doesn't use regions.
    if (regiao && Consulta(SQL_SETOR, {{"CODIGO", codigo}})->IsEmpty() && !Excluiu_Regiao_Representante) {
        ui::ShowMessage(QString::fromUtf8("É necessário o Agente possuir um Setor/Região de Venda!!!"));
        return false;
    }
    if (agrupamento && Consulta(SQL_AGRUPAMENTO, {{"CODIGO", codigo}})->IsEmpty()) {
        ui::ShowMessage(QString::fromUtf8("É necessário definir o Tipo do Agente (Atacado ou Varejo)!!!"));
        return false;
    }
    return true;
}

void TF_Entidade2_Representante::FormClose(QObject*, ui::CloseAction& action) {
    // A read-only form changes nothing, so nothing can be set right on it: it
    // closes without the checks.
    const bool inativa = U_Entidade2_Papel::EntidadeMestre().FieldByName(QStringLiteral("ATIVA")).AsFloat() == 0;
    // An edit in progress is always checked, even for an inactive entity. The disabled type group
    // serves as the sign that the form is read-only.
    if (!EmEdicaoPapel() && (inativa || !dbrgTipoAgente->Enabled())) return;
    // CloseAction::None cancels the closing, so the user stays on the form and can correct what
    // the message named.
    if (!PodeFechar()) action = ui::CloseAction::None;
}

// The common path of all searches: focus the edit, let the user choose, store the value in campo
// and run the edit's exit handler. That last call makes a chosen code behave like a typed one,
// with the same lookup of its description. The handler has to belong to the same field as campo,
// or another description would be refreshed.
void TF_Entidade2_Representante::Pesquisa(ui::DBEdit* edit, const QString& sql, int padrao, const char* campo,
                                          void (TF_Entidade2_Representante::*saida)(QObject*)) {
    if (edit->CanFocus()) edit->SetFocus();
    const db::Value r = C_PesquisaGlobal2::F_PesquisaGlobal2->Open(sql, 1, padrao, 1, C_PesquisaGlobal2::pgWordSearch);
    // Null means that nothing was chosen. Returning before Edit leaves the row as it was and
    // doesn't open an edit just because the search was looked at.
    if (r.IsNull()) return;
    if (!EmEdicaoPapel()) qryRepresentante.Edit();
    qryRepresentante.FieldByName(QString::fromLatin1(campo)).SetValue(r);
    (this->*saida)(edit);
}

void TF_Entidade2_Representante::SpeedButton3Click(QObject*) {
    Pesquisa(DBEdit1, QString::fromUtf8(SQL_PESQUISA_TIPO_COMISSAO), 2, "ID_TIPO_COMISSAO",
             &TF_Entidade2_Representante::DBEdit1Exit);
}

void TF_Entidade2_Representante::SpeedButton4Click(QObject*) {
    Pesquisa(DBEdit5, QString::fromUtf8(SQL_PESQUISA_FECHAMENTO), 2, "ID_TIPO_FECHAMENTO_COMISSAO",
             &TF_Entidade2_Representante::DBEdit5Exit);
}

void TF_Entidade2_Representante::btnTipoComissaoEquipeClick(QObject*) {
    Pesquisa(DBEdit7, QString::fromUtf8(SQL_PESQUISA_EQUIPE), 2, "ID_TIPO_COMISSAO_EQUIPE",
             &TF_Entidade2_Representante::DBEdit7Exit);
}

// The search delivers the account number, not its id, so the value goes to NUMERO_CONTA. The id
// follows only in qryRepresentanteBeforePost.
void TF_Entidade2_Representante::b_contaClick(QObject*) {
    Pesquisa(DBEdit19, QString::fromUtf8(SQL_PESQUISA_CONTA), 3, "NUMERO_CONTA", &TF_Entidade2_Representante::DBEdit19Exit);
}

void TF_Entidade2_Representante::b_objCustoClick(QObject*) {
    Pesquisa(dbObjCusto, QString::fromUtf8(SQL_PESQUISA_OBJETO), 2, "CODIGO_OBJETO_CUSTO",
             &TF_Entidade2_Representante::dbObjCustoExit);
}

void TF_Entidade2_Representante::B_gerenteClick(QObject*) {
    Pesquisa(dbdtCODIGO_GERENTE, QString::fromUtf8(SQL_PESQUISA_GERENTE), 2, "CODIGO_GERENTE",
             &TF_Entidade2_Representante::dbdtCODIGO_GERENTEExit);
}

// Looks up the typed commission type, shows its description and reloads the composition and
// variable range tabs. It does nothing outside an edit, since tabbing through a displayed row must
// not write to it.
void TF_Entidade2_Representante::DBEdit1Exit(QObject*) {
    db::Field& codigo = qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_COMISSAO"));
    if (!EmEdicaoPapel() || codigo.IsNull()) return;
    auto q = Consulta(SQL_TIPO_COMISSAO_CODIGO, {{"Codigo", codigo.Value()}});
    // An unknown code is reported and the focus goes back to the edit. Returning here leaves the
    // tabs with the last valid type instead of reopening them for a code that doesn't exist.
    if (q->IsEmpty()) {
        Aviso("Tipo de Comissão não Cadastrado !", ui::MsgDlgType::Error);
        if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
        return;
    }
    qryRepresentante.FieldByName(QStringLiteral("DESCRICAO_TIPO_COMISSAO")).SetValue(q->FieldByName(QStringLiteral("DESCRICAO")).Value());
    // The tabs read from their own query, not from the agent's row, so they need to be reopened to
    // follow the new code. The parameter is changed while the query is closed.
    Q_Tipo_Comissao->Close();
    Q_Tipo_Comissao->ParamByName(QStringLiteral("ID_TIPO_COMISSAO")).SetValue(codigo.Value());
    Q_Tipo_Comissao->Open();
}

void TF_Entidade2_Representante::DBEdit5Exit(QObject*) {
    db::Field& codigo = qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_FECHAMENTO_COMISSAO"));
    if (!EmEdicaoPapel() || codigo.IsNull()) return;
    qryRepresentante.FieldByName(QStringLiteral("DESC_TIPO_FECHAMENTO_COMISSAO"))
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("Tarvo_Fin.tipo_fechamento_comissao"), QStringLiteral("Descricao"),
                                      QStringLiteral("ID_TIPO_FECHAMENTO_COMISSAO"), codigo.Value()));
}

// Unlike DBEdit1Exit, an empty code is handled here and clears the description, because an agent
// may have no team commission at all.
void TF_Entidade2_Representante::DBEdit7Exit(QObject*) {
    if (!EmEdicaoPapel()) return;
    db::Field& codigo = qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_COMISSAO_EQUIPE"));
    db::Field& descricao = qryRepresentante.FieldByName(QStringLiteral("DESCRICAO_TIPO_COMISSAO_EQUIPE"));
    if (codigo.IsNull()) {
        descricao.SetValue(db::Value());
        return;
    }
    auto q = Consulta(SQL_TIPO_COMISSAO_CODIGO, {{"Codigo", codigo.Value()}});
    if (q->IsEmpty()) {
        Aviso("Tipo de Comissão não Cadastrado !", ui::MsgDlgType::Error);
        if (DBEdit7->CanFocus()) DBEdit7->SetFocus();
        return;
    }
    descricao.SetValue(q->FieldByName(QStringLiteral("DESCRICAO")).Value());
    // qryRepresentanteBeforePost judges the type by this field. If only the description were
    // copied, a newly chosen type would be accepted or refused by the composition of the previous
    // one.
    qryRepresentante.FieldByName(QStringLiteral("COMPOSICAO")).SetValue(q->FieldByName(QStringLiteral("COMPOSICAO")).Value());
}

// Shows the description of the account number just entered. The filter ativa = 1 leaves inactive
// accounts out of this lookup; their refusal, with its message, comes at the post.
void TF_Entidade2_Representante::DBEdit19Exit(QObject*) {
    if (!EmEdicaoPapel()) return;
    qryRepresentante.FieldByName(QStringLiteral("DESCRICAO_CONTA"))
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("tarvo_fis.conta_contabil"), QStringLiteral("descricao"),
                                      QStringLiteral("conta"), qryRepresentante.FieldByName(QStringLiteral("NUMERO_CONTA")).Value(),
                                      QStringLiteral("ativa = 1")));
}

void TF_Entidade2_Representante::dbObjCustoExit(QObject*) {
    if (!EmEdicaoPapel()) return;
    qryRepresentante.FieldByName(QStringLiteral("DESCRICAO_OBJ_CUSTO"))
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("tarvo_ger.objeto_custo"), QStringLiteral("descricao"),
                                      QStringLiteral("codigo_objeto_custo"),
                                      qryRepresentante.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value()));
}

// Has no test for edit mode because it writes only to the label, never to the row. PreparaExibicao
// depends on this: it calls the method to show the manager's name of a row that is merely
// displayed.
void TF_Entidade2_Representante::dbdtCODIGO_GERENTEExit(QObject*) {
    db::Field& codigo = qryRepresentante.FieldByName(QStringLiteral("CODIGO_GERENTE"));
    if (codigo.IsNull()) {
        lblGerente->SetCaption(QString());
        return;
    }
    lblGerente->SetCaption(U_TARVO::BuscaCampo(QStringLiteral("tarvo_fin.representante"), QStringLiteral("razao_social"),
                                               QStringLiteral("codigo_representante"), codigo.Value(),
                                               QStringLiteral("tipo_agente IN ('S','G')"))
                               .AsString());
}

// Serves the add, delete and change buttons. A pending edit of the agent is saved first, because a
// criterion takes its agent code from the row and the list is joined with the stored agent; the
// row then returns to edit mode so the user can go on.
void TF_Entidade2_Representante::b_AddPagamentoComissaoClick(QObject* sender) {
    if (EmEdicaoPapel()) {
        GravaDados();
        qryRepresentante.Edit();
    }
    // Whatever the operation ends with, the form goes and the list is read again.
    struct Reabre {
        // The destructor does the rereading, so it also happens when the operation ends in an
        // exception such as Abort. Declared before criterio, it is destroyed after it: the
        // criterion's form is gone by the time the list reopens. The new read brings fresh values
        // of PERCENTUAL_TOTAL, which PodeFechar tests.
        db::Query& q;
        ~Reabre() {
            q.Close();
            q.Open();
        }
    } reabre{*Q_PagamentoComissao};
    auto criterio = std::make_unique<U_CriterioPagamentoComissao::TF_CriterioPagamentoComissao>(DS_PagamentoComissao);
    if (sender == b_ExcPagamentoComissao)
        criterio->ExcluiRegistro(*Q_PagamentoComissao, true, 0);
    else if (sender == b_AddPagamentoComissao)
        criterio->NovoRegistro(*Q_PagamentoComissao);
    else
            criterio->AlteraRegistro(*Q_PagamentoComissao);
}

// Fills the two columns the user doesn't enter. The key comes from the sequence already at
// insertion, since SQL_PAGAMENTO_INSERE passes it as a parameter, and the agent code links the
// criterion to the row on screen.
void TF_Entidade2_Representante::Q_PagamentoComissaoAfterInsert(db::DataSet& d) {
    d.FieldByName(QStringLiteral("ID_CRITERIO_PAGAMENTO_COMISSAO"))
        .SetValue(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_FIN.SQ_CRITERIO_PAGAMENTO_COMISSAO")));
    d.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))
        .SetValue(qryRepresentante.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value());
}

void TF_Entidade2_Representante::Q_PagamentoComissaoBeforePost(db::DataSet& d) {
    // A criterion may name only an entity that is also a supplier. An empty entity is refused by
    // the same test, because a comparison with null finds no row in FORNECEDOR. Abort then stops
    // the post after the message.
    if (Consulta(SQL_FORNECEDOR, {{"ID_ENTIDADE", d.FieldByName(QStringLiteral("ID_ENTIDADE")).Value()}})->IsEmpty()) {
        Aviso("Entidade não cadastrada como Fornecedor!", ui::MsgDlgType::Information);
        throw Abort();
    }
}

}  // namespace U_Entidade2_Representante
