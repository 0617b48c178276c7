/*
 * Runs the supplier form of an entity: it builds the SQL of the supplier row from one column list,
 * describes the screen as a table of components and hands both to the role base class
 * TF_Entidade2_Papel. A new row gets its defaults in two dataset events. Saving first copies the
 * entity's current data into the row and then lets the base save it. The before-post event runs
 * the checks and turns typed codes into ids; a failed check shows a message, moves to the control
 * and aborts. In the constructor the data sources must be registered before the screen is built,
 * and the widget pointers are fetched after it.
 */
#include "entities/U_Entidade2_Fornecedor.h"

#include <QStringList>

#include "framework/C_PesquisaGlobal.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace U_Entidade2_Fornecedor {

// Passed to U_Entidade2_Papel::RegistraFormulario below, and null until a form is created.
TF_Entidade2_Fornecedor* F_Entidade2_Fornecedor = nullptr;
// Working copy of the entity's data, handed to the base class and refilled by GravaDados before
// each save of an edited row. It lives at namespace level, so it is shared and not kept per form.
U_Entidade2_Detalhe::TEntidade Entidade;

namespace {

constexpr const char* kDS = "dsFornecedor";
// Compared with the setting CODIGO_PAIS_EMPRESA to decide the default of SUJEITO_RETENCAO_IVA in
// both new-row handlers.
constexpr int kPaisRetencaoIva = 5860;

// The columns of the supplier row that a save writes (the keys and the commitment
// code apart): the entity's copy first, then the form's own data.
const QStringList& ColunasGravadas() {
    // SELECT, UPDATE and INSERT are all generated from this list, so a name added here is read and
    // written at once and must be a real column of TARVO_MAT.FORNECEDOR. Joined descriptions must
    // stay out, since the table has no such columns to write.
    static const QStringList c = {
        "TIPO_PESSOA", "CGC", "INSCRICAO_ESTADUAL", "RAZAO_SOCIAL", "NOME_FANTASIA", "CEP", "ENDERECO", "NUMERO",
        "BAIRRO", "CIDADE", "UF", "CAIXA_POSTAL", "E_MAIL", "FONE", "FAX",
        "CGC_MATRIZ", "NOME_VENDEDOR", "TIPO_FORNECEDOR", "SITUACAO", "TIPO_CONTA", "FORMA_ENVIO_COTACAO",
        "ORGAO_EMISSOR_RG", "NUMERO_INSCRICAO_INSS", "CBO", "SUJEITO_PRAZO_FIXO_VECTO", "ID_TIPO_FORNECEDOR",
        "ID_LAYOUT_ORDEM_COMPRA",
        "FORMA_LANCAMENTO", "CODIGO_BANCO", "CODIGO_AGENCIA", "DIGITO_AGENCIA", "CONTA_CORRENTE_FORNECEDOR",
        "DIGITO_CONTA_CORRENTE", "TIPO_CHAVE", "CHAVE_PIX",
        "PRECO_JUSTO", "QUALIDADE", "PONTUALIDADE", "ATENDIMENTO", "INDICE_DESEMPENHO", "CHEQUE_DEVOLVIDO",
        "CHEQUE_ROUBADO", "PROTESTO", "ACAO_JUDICIAL", "PONTUALIDADE_PAGTOS", "BALANCO_ATUAL", "BALANCO_ULTIMO",
        "BALANCO_PENULTIMO",
        "SUJEITO_RETENCAO_IVA", "LIMINAR_EXCLUIR_ICMS_BASE_PIS", "PREVIDENCIA_SOBRE_RECEITA_BRU",
        "FORMA_CALCULO_DIFAL", "NATUREZA_ESTABELECIMENTO",
        "CODIGO_CONTA_CONTABIL", "ID_HISTORICO",
        "SIF", "ORGAO_SANITARIO", "FORMA_RECEPCAO_PROD_MAT", "ID_LAYOUT_ARQUIVO_EXP_REC", "ID_LAYOUT_ETIQUETA_TERCEIROS"};
    return c;
}

// The sanitary body shown: the stored one, else "SIF" for a raw-material supplier
// with an inspection number (stored by the next save).
const char* kOrgaoSanitario =
    "CASE WHEN F.ORGAO_SANITARIO IS NOT NULL THEN F.ORGAO_SANITARIO"
    " WHEN F.TIPO_FORNECEDOR = 'P' AND F.SIF IS NOT NULL THEN 'SIF' END ORGAO_SANITARIO";

// The position is the stored value of FORMA_RECEPCAO_PROD_MAT, 0 to 3, so the order must not
// change. The texts go into SQL between single quotes, so they may hold no apostrophe. Both loops
// over them, in SqlFornecedor and in the constructor, count to a literal 4.
const char* kFormasRecepcao[] = {"Recepcionar pela Etiqueta do Fornecedor usando dados do arquivo",
                                 "Recepcionar pela Etiqueta do Fornecedor usando dados do codbar",
                                 "Recepcionar com Etiqueta Própria e completar dados",
                                 "Recepcionar com Etiqueta Própria manualmente"};

// Reads one supplier by its entity id, together with the descriptions that its codes stand for.
QString SqlFornecedor() {
    QStringList colunas = {QStringLiteral("F.ID_ENTIDADE"), QStringLiteral("F.CODIGO_FORNECEDOR"),
                           QStringLiteral("F.CODIGO_EMPENHO")};
    // ORGAO_SANITARIO is replaced by the CASE expression, whose alias keeps the field name. For a
    // supplier of type P with an inspection number and no stored body, the field therefore reads
    // SIF, and a save writes it back like any other column.
    for (const QString& c : ColunasGravadas())
        colunas << (c == QLatin1String("ORGAO_SANITARIO") ? QString::fromLatin1(kOrgaoSanitario) : "F." + c);
    // Adds one branch for each entry, such as WHEN 2 THEN 'Recepcionar com Etiqueta Própria e
    // completar dados'. Null or any other value falls to 'Sem Regra Definida'.
    QString recepcao = QStringLiteral("CASE F.FORMA_RECEPCAO_PROD_MAT");
    for (int i = 0; i < 4; ++i)
        recepcao += QStringLiteral(" WHEN %1 THEN '%2'").arg(i).arg(QString::fromUtf8(kFormasRecepcao[i]));
    recepcao += QStringLiteral(" ELSE 'Sem Regra Definida' END DESC_FORMA_RECEPCAO_PROD_MAT");
    // These fields come from the joined tables and serve the screen; the generated statements do
    // not write them. The handlers still assign some of them, to show a description before the row
    // is read again.
    colunas << QStringLiteral("T.CODIGO_TIPO_FORNECEDOR") << QStringLiteral("T.DESCRICAO")
            << QStringLiteral("LOC.DESCRICAO LAYOUT_ORDEM_COMPRA") << QStringLiteral("EM.DESCRICAO DESCRICAO_EMPENHO")
            << QStringLiteral("B.NOME DESCRICAO_BANCO") << QStringLiteral("C.CONTA")
            << QStringLiteral("C.DESCRICAO DESCRICAO_CONTA") << QStringLiteral("H.CODIGO_HISTORICO")
            << QStringLiteral("H.DESCRICAO DESCRICAO_HISTORICO") << recepcao
            << QStringLiteral("LYA.DESCRICAO DESCRICAO_MODELO_ARQUIVO")
            << QStringLiteral("LET.DESCRICAO DESCRICAO_MODELO_ETIQUETA");
    // Each look-up table is joined with (+), Oracle's outer join. With a plain join, a supplier
    // without a bank, an account or a layout would drop out of the result and look as if it did
    // not exist.
    return QStringLiteral("SELECT /*PRG # 4371*/ ") + colunas.join(QStringLiteral(",\n       ")) +
           QStringLiteral(R"(
  FROM TARVO_MAT.FORNECEDOR F, TARVO_FIS.CONTA_CONTABIL C, TARVO_FIS.HISTORICO H, TARVO_GER.EMPENHO EM,
       TARVO_MAT.LAYOUT_ORDEM_COMPRA LOC, TARVO_MAT.TIPO_FORNECEDOR T, TARVO_FIN.BANCO B,
       TARVO_VEN.LAYOUT_ARQUIVO_EXP_REC LYA, TARVO_VEN.LAYOUT_ETIQUETA_TERCEIROS LET
 WHERE F.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL(+)
   AND F.ID_HISTORICO = H.ID_HISTORICO(+)
   AND F.CODIGO_EMPENHO = EM.CODIGO_EMPENHO(+)
   AND F.ID_LAYOUT_ORDEM_COMPRA = LOC.ID_LAYOUT_ORDEM_COMPRA(+)
   AND F.ID_TIPO_FORNECEDOR = T.ID_TIPO_FORNECEDOR(+)
   AND F.CODIGO_BANCO = B.CODIGO_BANCO(+)
   AND F.ID_LAYOUT_ARQUIVO_EXP_REC = LYA.ID_LAYOUT_ARQUIVO_EXP_REC(+)
   AND F.ID_LAYOUT_ETIQUETA_TERCEIROS = LET.ID_LAYOUT_ETIQUETA_TERCEIROS(+)
   AND F.ID_ENTIDADE = :ID_ENTIDADE)");
}

// Modify never touches the keys: the supplier code stays what the insert wrote.
QString SqlModifica() {
    // Every column yields one pair, for example CIDADE = :CIDADE. All of them are written on each
    // update, whether changed or not.
    QStringList pares;
    for (const QString& c : ColunasGravadas()) pares << c + " = :" + c;
    return QStringLiteral("UPDATE /*PRG # 4371*/ TARVO_MAT.FORNECEDOR SET ") + pares.join(QStringLiteral(", ")) +
           QStringLiteral(" WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE");
}

QString SqlInsere() {
    // The two keys are added here because ColunasGravadas leaves them out. CODIGO_EMPENHO is read
    // by the SELECT but not inserted.
    QStringList colunas = {QStringLiteral("ID_ENTIDADE"), QStringLiteral("CODIGO_FORNECEDOR")};
    colunas << ColunasGravadas();
    QStringList valores;
    // Each column gets the parameter of its own name, except that a null FORMA_CALCULO_DIFAL is
    // stored as U. This replacement exists on insert and not on update.
    for (const QString& c : colunas)
        valores << (c == QLatin1String("FORMA_CALCULO_DIFAL") ? QStringLiteral("NVL(:FORMA_CALCULO_DIFAL,'U')")
                                                               : ":" + c);
    return QStringLiteral("INSERT /*PRG # 4371*/ INTO TARVO_MAT.FORNECEDOR (") + colunas.join(QStringLiteral(", ")) +
           QStringLiteral(") VALUES (") + valores.join(QStringLiteral(", ")) + QStringLiteral(")");
}

const char* SQL_EXCLUI = "DELETE /*PRG # 4371*/ FROM TARVO_MAT.FORNECEDOR WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE";

// Code 0 must stay in the list because a new supplier starts with it in qryFornecedorAfterInsert.
// One name has an accent, so the text is converted from UTF-8, unlike the plain ASCII statements.
const char* SQL_NATUREZA = R"(SELECT /*PRG # 4371*/ 0 CODIGO, '' DESCRICAO FROM DUAL
UNION ALL SELECT 1, 'Distribuidor' FROM DUAL
UNION ALL SELECT 2, 'Fabricante' FROM DUAL
UNION ALL SELECT 3, 'Operador Logístico' FROM DUAL
UNION ALL SELECT 4, 'Importador' FROM DUAL)";
const char* SQL_ORGAO_SANITARIO = "select codigo from tarvo_mat.v_orgao_sanitario";
// Returns a row only when the configuration names a default account that exists. Otherwise it is
// empty and a new supplier starts without an account.
const char* SQL_CONTA_DEFAULT =
    "select /*PRG # 4371*/ c.codigo_conta_contabil, c.conta, c.descricao, f.codigo_pais_empresa from "
    "tarvo_fis.conta_contabil c, tarvo.config_tarvo f where c.codigo_conta_contabil = f.conta_contabil_default_fornec ";
const char* SQL_RAMO = R"(SELECT /*PRG # 4371*/ UPPER(E.RAMO_ATIVIDADE) RAMO_ATIVIDADE
  FROM TARVO_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = :codigo_empresa)";
// Accepts only accounts without children, so a group account is reported as not registered
// although its number exists.
const char* SQL_CONTA =
    "select /*PRG # 4371*/ codigo_conta_contabil, ativa, tarvo_fis.pkg_conta_contabil.possui_filhos(codigo_conta_contabil) "
    "possui_filhos from TARVO_FIS.CONTA_CONTABIL  where Conta = :Conta"
    "   AND tarvo_fis.pkg_conta_contabil.possui_filhos(codigo_conta_contabil) = 0 ";
const char* SQL_TIPO =
    "SELECT /*PRG # 4371*/ ID_TIPO_FORNECEDOR FROM TARVO_MAT.TIPO_FORNECEDOR WHERE CODIGO_TIPO_FORNECEDOR = :CODIGO ";
// The code must remain the second column: Pesquisa sets ResultField to 2 and stores that value in
// the row.
const char* SQL_PESQUISA_LAYOUT =
    "SELECT /*PRG # 4371*/ Descricao \"Descrição\", Id_LayOut_Ordem_Compra \"Código\" FROM TARVO_MAT.LayOut_Ordem_Compra "
    "WHERE descricao LIKE :wordsearch";
// Gives back the type's visible code, not its id. VerificaTipo finds the id before the row is
// posted.
const char* SQL_PESQUISA_TIPO =
    "SELECT /*PRG # 4371*/ Descricao \"Descrição\", Codigo_Tipo_Fornecedor \"Código\" FROM TARVO_MAT.TIPO_FORNECEDOR "
    "WHERE Descricao LIKE :wordsearch";

// Gathers what the base class needs to create the query, its update object and its data source.
// The parameter name must match :ID_ENTIDADE in the SELECT, and the source name is the one the
// components refer to through kDS.
U_Entidade2_Papel::TDefinicaoPapel Definicao() {
    return {.papel = U_Entidade2_Detalhe::TPapel::Fornecedor,
            .consulta = {.nome = QStringLiteral("qryFornecedor"),
                         .atualizacao = QStringLiteral("usqlFornecedor"),
                         .fonte = QString::fromLatin1(kDS),
                         .parametro = QStringLiteral("ID_ENTIDADE"),
                         .sql = SqlFornecedor(),
                         .modifica = SqlModifica(),
                         .insere = SqlInsere(),
                         .exclui = QString::fromLatin1(SQL_EXCLUI)},
            .snapshotSempre = true,
            .programa = QStringLiteral("/*PRG # 4371*/")};
}

// Returns the query closed; FormCreate and PreparaExibicao open the lists when they are needed.
std::unique_ptr<db::Query> Lista(const QString& nome, const QString& sql) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), nome);
    q->SQL().SetText(sql);
    return q;
}

// ---- The screen ----------------------------------------------------------------

using ui::Kind;
using Itens = std::vector<ui::ItemDescription>;

// Each sheet hangs under PageControl1. The default arrangement suits labelled fields; the sheets
// declared without any components of their own ask for a column instead.
ui::ComponentDescription Aba(const char* nome, const char* legenda, ui::Arrange arranjo = ui::Arrange::Fields) {
    return {.name = QString::fromLatin1(nome), .kind = Kind::TabSheet, .parent = QStringLiteral("PageControl1"),
            .caption = QString::fromUtf8(legenda), .arrange = arranjo};
}

// Binds a component to a column of the supplier row. Inside the form's methods the name Campo
// means the member function, which hides this one.
ui::ComponentDescription Campo(const char* nome, const char* pai, const char* legenda, const char* campo, int largura,
                               Kind tipo = Kind::DBEdit) {
    return {.name = QString::fromLatin1(nome), .kind = tipo, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(legenda), .source = QString::fromLatin1(kDS),
            .field = QString::fromLatin1(campo), .width = largura};
}

// In each item the first text is shown and the second is the value stored in the column, as the
// checks on FORMA_LANCAMENTO rely on: "PIX" is stored as P.
ui::ComponentDescription Opcoes(const char* nome, const char* pai, const char* legenda, const char* campo, Itens itens,
                                int colunas = 3) {
    ui::ComponentDescription c = Campo(nome, pai, legenda, campo, 0, Kind::DBRadioGroup);
    c.items = std::move(itens);
    c.fieldColumns = colunas;
    return c;
}

ui::ComponentDescription Marca(const char* nome, const char* pai, const char* legenda, const char* campo) {
    return Campo(nome, pai, legenda, campo, 0, Kind::DBCheckBox);
}

// A code with its search button and the description of what it names.
ui::ComponentDescription Codigo(const char* nome, const char* pai, const char* legenda, const char* campo,
                                const char* botao, const char* descricao, const char* campoDescricao) {
    // The edit holds the code, and the text beside it shows another field of the same row. That
    // field comes from a join and does not follow the typed code by itself; Descreve refreshes it
    // when the edit is left.
    ui::ComponentDescription c = Campo(nome, pai, legenda, campo, 8);
    c.beside = {ui::SearchButton(QString::fromLatin1(botao)),
                ui::Description(QString::fromLatin1(descricao), QString::fromLatin1(kDS),
                                QString::fromLatin1(campoDescricao), 40, Kind::DBText)};
    return c;
}

// The three balance groups share one set of values. B is what qryFornecedorNewRecord sets for
// them.
ui::ComponentDescription Balanco(const char* nome, const char* legenda, const char* campo) {
    return Opcoes(nome, "pnlBalanco", legenda, campo, {{"Bom", "B"}, {"Ruim", "R"}, {"Ótimo", "O"}});
}

// The table is built for each call and is not kept static, because it depends on the CNPJ mask
// read from the configuration.
ui::FormTable Componentes(const QString& mascaraCnpj) {
    // Parents are given by name, and the constructor fetches many of these components by name as
    // well, so a renamed component must be changed there and in the loop below. Look-up sources
    // must be among those registered before the screen is built.
    ui::FormTable t = {
        {.name = "PageControl1", .kind = Kind::PageControl, .stretch = true},
        Aba("tsInformacoes", "Informações"),
        Campo("dbeCGCMatriz", "tsInformacoes", "CNPJ da Matriz", "CGC_MATRIZ", 20),
        Campo("dbeVendedor", "tsInformacoes", "Vendedor", "NOME_VENDEDOR", 40),
        Opcoes("rdgFormaLancamento", "tsInformacoes", "Forma de Pagamento", "FORMA_LANCAMENTO",
               {{"Depósito", "D"}, {"Boleto Bancário", "B"}, {"PIX", "P"}}),
        Opcoes("rdgTipoChavePix", "tsInformacoes", "Tipo Chave Pix", "TIPO_CHAVE",
               {{"Telefone", "01"}, {"E-mail", "02"}, {"CPF/CNPJ", "03"}, {"Chave Aleatória", "04"},
                {"Dados Bancários", "05"}}),
        Campo("memChavePix", "tsInformacoes", "Chave Pix", "CHAVE_PIX", 40, Kind::DBMemo),
        Codigo("dbeBanco", "tsInformacoes", "Banco", "CODIGO_BANCO", "sbPesquisaBanco", "dbtDescricaoBanco",
               "DESCRICAO_BANCO"),
        {.name = "pnlConta", .kind = Kind::Panel, .parent = "tsInformacoes", .arrange = ui::Arrange::Row},
        Campo("dbeAgencia", "pnlConta", "Agência", "CODIGO_AGENCIA", 8),
        Campo("DBEdit1", "pnlConta", "Digito", "DIGITO_AGENCIA", 3),
        Campo("dbeContaCorrente", "pnlConta", "Conta", "CONTA_CORRENTE_FORNECEDOR", 14),
        Campo("DBEdit2", "pnlConta", "Digito", "DIGITO_CONTA_CORRENTE", 3),
        Codigo("DBEdit26", "tsInformacoes", "Layout da Ordem de Compra", "ID_LAYOUT_ORDEM_COMPRA", "b_layout",
               "dbtLayoutOrdemCompra", "LAYOUT_ORDEM_COMPRA"),
        Codigo("DBEdit31", "tsInformacoes", "Tipo", "CODIGO_TIPO_FORNECEDOR", "b_Tipo", "dbtTipoFornecedor",
               "DESCRICAO"),
        Opcoes("rdgFormaEnvioCotacao", "tsInformacoes", "Formato Envio Cotação", "FORMA_ENVIO_COTACAO",
               {{"Impresso", "F"}, {"E-mail", "M"}, {"Web", "W"}}),
        {.name = "Panel8", .kind = Kind::Panel, .parent = "tsInformacoes", .arrange = ui::Arrange::Row},
        Campo("dbeOrgaoEmissorRG", "Panel8", "Orgão Emissor RG", "ORGAO_EMISSOR_RG", 10),
        Campo("dbeInscricaoINSS", "Panel8", "Número Inscrição INSS", "NUMERO_INSCRICAO_INSS", 16),
        {.name = "gbSEFIP", .kind = Kind::GroupBox, .parent = "tsInformacoes", .caption = "SEFIP"},
        Campo("dbeCBO", "gbSEFIP", "CBO", "CBO", 9),
        Opcoes("rdgSituacao", "tsInformacoes", "Situação", "SITUACAO", {{"Ativo", "A"}, {"Inativo", "I"}}, 2),
        Opcoes("rdgTipoConta", "tsInformacoes", "Tipo de Conta", "TIPO_CONTA",
               {{"Conta Corrente", "1"}, {"Conta Poupança", "2"}}, 2),
        Marca("cbPrazoFixo", "tsInformacoes", "Sujeito a Prazos Fixos para Vencimentos", "SUJEITO_PRAZO_FIXO_VECTO"),
        Opcoes("rdgTipoFornecedor", "tsInformacoes", "Tipo Fornecedor", "TIPO_FORNECEDOR",
               {{"Material", "M"}, {"Matéria-Prima", "P"}}, 2),

        Aba("tbsRecebimento", "Recebimento"),
        {.name = "DBLkCB_Orgao_Sanitario", .kind = Kind::DBLookupComboBox, .parent = "tbsRecebimento",
         .caption = "Órgão Sanitário", .source = kDS, .field = "ORGAO_SANITARIO", .width = 10,
         .lookup = {.source = "dsOrgaoSanitario", .keyField = "CODIGO", .listFields = {"CODIGO"}}},
        Campo("DBEditCodigoInspecao", "tbsRecebimento", "Número Inspeção", "SIF", 8),
        {.name = "DBLkpCb_FormaRecepProdMat", .kind = Kind::DBLookupComboBox, .parent = "tbsRecebimento",
         .caption = "Forma Recepção Produtos/Materiais", .source = kDS, .field = "FORMA_RECEPCAO_PROD_MAT",
         .width = 60,
         .lookup = {.source = "dsFormaRecepcao", .keyField = "CODIGO", .listFields = {"DESC_FORMA_RECEPCAO_PROD_MAT"}}},
        Codigo("DBE_RecModeloArquivoFornecedor", "tbsRecebimento", "Modelo Arquivo", "ID_LAYOUT_ARQUIVO_EXP_REC",
               "Btn_RecModeloArquivo", "dbtxt_ModeloArquivoFornecedor", "DESCRICAO_MODELO_ARQUIVO"),
        Codigo("DBE_RecModeloEtiquetaFornecedor", "tbsRecebimento", "Modelo Etiqueta", "ID_LAYOUT_ETIQUETA_TERCEIROS",
               "Btn_RecModeloEtiqueta", "dbtxt_ModeloEtiquetaFornecedor", "DESCRICAO_MODELO_ETIQUETA"),

        Aba("TabFiscal", "Fiscal"),
        Opcoes("rdgFormaCalculoDifal", "TabFiscal", "Forma Cálculo Difal", "FORMA_CALCULO_DIFAL",
               {{"Base Única (Por Fora)", "U"}, {"Base Dupla (Por Dentro)", "D"}}, 2),
        Marca("cbRetencaoIva", "TabFiscal", "Sujeito a Retenção IVA", "SUJEITO_RETENCAO_IVA"),
        Marca("cbLiminarPisCofins", "TabFiscal",
              "Possui liminar sobre \"Exclusão do ICMS e FECP da base de cálculo de PIS/COFINS\"",
              "LIMINAR_EXCLUIR_ICMS_BASE_PIS"),
        Marca("cbPrevidenciaReceitaBruta", "TabFiscal",
              "Contribuinte da \"Contribuição Previdenciaria sobre a Receita Bruta\"", "PREVIDENCIA_SOBRE_RECEITA_BRU"),
        {.name = "DBLkCB_NaturezaEstabelecimento", .kind = Kind::DBLookupComboBox, .parent = "TabFiscal",
         .caption = "Natureza Estabelecimento", .source = kDS, .field = "NATUREZA_ESTABELECIMENTO", .width = 24,
         .lookup = {.source = "dsNaturezaEstabelecimento", .keyField = "CODIGO", .listFields = {"DESCRICAO", "CODIGO"}}},

        Aba("tsDesenpenho", "Índices de desempenho"),
        {.name = "pnlIndices", .kind = Kind::Panel, .parent = "tsDesenpenho", .fieldColumns = 2},
        Campo("dbePrecoJusto", "pnlIndices", "Preço Justo", "PRECO_JUSTO", 6),
        Campo("dbeQualidade", "pnlIndices", "Qualidade", "QUALIDADE", 6),
        Campo("dbePontualidade", "pnlIndices", "Pontualidade", "PONTUALIDADE", 6),
        Campo("dbeAtendimento", "pnlIndices", "Atendimento", "ATENDIMENTO", 6),
        Campo("dbeIndiceDesempenho", "pnlIndices", "Total", "INDICE_DESEMPENHO", 6),
        {.name = "pnlOcorrencias", .kind = Kind::Panel, .parent = "tsDesenpenho", .fieldColumns = 3},
        Marca("cbChequeDevolvido", "pnlOcorrencias", "Cheque Devolvido", "CHEQUE_DEVOLVIDO"),
        Marca("cbChequeRoubado", "pnlOcorrencias", "Cheque Roubado", "CHEQUE_ROUBADO"),
        Marca("cbProtesto", "pnlOcorrencias", "Protesto", "PROTESTO"),
        Marca("cbAcaoJudicial", "pnlOcorrencias", "Ação Judicial", "ACAO_JUDICIAL"),
        Marca("cbPontualidadePagamento", "pnlOcorrencias", "Pontualidade Pagamento", "PONTUALIDADE_PAGTOS"),
        {.name = "pnlBalanco", .kind = Kind::Panel, .parent = "tsDesenpenho"},
        Balanco("rdgBalancoAtual", "Balanço Atual", "BALANCO_ATUAL"),
        Balanco("rdgBalancoUltimo", "Último Balanço", "BALANCO_ULTIMO"),
        Balanco("rdgBalancoPenultimo", "Penúltimo Balanço", "BALANCO_PENULTIMO"),

        Aba("tsFornecimento", "Fornecimento", ui::Arrange::Column),
        Aba("tsContabilidade", "Contabilidade"),
        Codigo("dbeContaContabil", "tsContabilidade", "Conta", "CONTA", "sbPesquisaContaContabil",
               "dbtDescricaoConta", "DESCRICAO_CONTA"),
        Codigo("DBEdit3", "tsContabilidade", "Histórico", "CODIGO_HISTORICO", "PesquisaHistorico",
               "dbtDescricaoHistorico", "DESCRICAO_HISTORICO"),
        Aba("tsHistBloqueio", "Histórico de bloqueio", ui::Arrange::Column),
        Aba("tsOcorrencia", "Ocorrência", ui::Arrange::Column),
        Aba("tsArmazem", "Armazém", ui::Arrange::Column),
        Aba("TabSheet1", "Dados Financeiros", ui::Arrange::Column),
        {.name = "b_bloquear", .kind = Kind::SpeedButton, .parent = "ToolBar1", .caption = "&Bloquear Compra"},
    };
    // Sets attributes that the helper functions have no argument for. The match is by name, so a
    // renamed component would lose them without an error.
    for (ui::ComponentDescription& c : t) {
        if (c.name == QLatin1String("dbeCGCMatriz")) c.format = mascaraCnpj;
        if (c.name == QLatin1String("memChavePix")) c.lines = 2;
        if (c.name == QLatin1String("dbeIndiceDesempenho")) c.readOnly = true;
        if (c.name == QLatin1String("cbPrazoFixo"))
            c.hint = QStringLiteral("Os vencimentos dos títulos gerados através de Nota Entrada serão ajustados "
                                    "conforme prazo fixo estabelecido");
    }
    return t;
}

// Takes the text as it is, so blanks count as content. Where blanks should count as empty, the
// checks use Aparado instead.
bool Vazio(const db::Field& f) { return f.AsString().isEmpty(); }
QString Aparado(const db::Field& f) { return f.AsString().trimmed(); }

}  // namespace

void RegistraFormulario() {
    U_Entidade2_Papel::RegistraFormulario(U_Entidade2_Detalhe::TFormularioPapel::Fornecedor, F_Entidade2_Fornecedor);
}

// The first three members are references to objects that the base class owns, which is why the
// base has to be constructed first. The two lists with fixed SQL are created here, while the third
// needs its text assembled in the body.
TF_Entidade2_Fornecedor::TF_Entidade2_Fornecedor(QObject* owner)
    : TF_Entidade2_Papel(owner, "TF_Entidade2_Fornecedor", "F_Entidade2_Fornecedor", Definicao(), Entidade),
      qryFornecedor(ConsultaPapel()),
      usqlFornecedor(AtualizacaoPapel()),
      dsFornecedor(FontePapel()),
      Q_NaturezaEstabelecimento(Lista(QStringLiteral("Q_NaturezaEstabelecimento"), QString::fromUtf8(SQL_NATUREZA))),
      Q_Orgao_Sanitario(Lista(QStringLiteral("Q_Orgao_Sanitario"), QString::fromLatin1(SQL_ORGAO_SANITARIO))) {
    QString recepcao;
    // Builds one SELECT for each reception form, joined by UNION ALL; for i = 0 the joining text
    // is left out. The codes are the same indexes 0 to 3 that the CASE in SqlFornecedor
    // translates.
    for (int i = 0; i < 4; ++i)
        recepcao += QStringLiteral("%1SELECT %2 CODIGO, '%3' DESC_FORMA_RECEPCAO_PROD_MAT FROM TARVO.DUAL")
                        .arg(i ? QStringLiteral(" UNION ALL ") : QString())
                        .arg(i)
                        .arg(QString::fromUtf8(kFormasRecepcao[i]));
    Qry_FormaRecepcao = Lista(QStringLiteral("Qry_FormaRecepcao"), recepcao);
    dsNaturezaEstabelecimento.SetDataSet(Q_NaturezaEstabelecimento.get());
    dsOrgaoSanitario.SetDataSet(Q_Orgao_Sanitario.get());
    dsFormaRecepcao.SetDataSet(Qry_FormaRecepcao.get());
    // The handlers are set before the screen is built and before Created, so they are in place
    // when the row is first opened.
    qryFornecedor.OnNewRecord = [this](db::DataSet& d) { qryFornecedorNewRecord(d); };
    qryFornecedor.AfterInsert = [this](db::DataSet& d) { qryFornecedorAfterInsert(d); };
    qryFornecedor.AfterOpen = [this](db::DataSet& d) { qryFornecedorAfterOpen(d); };
    qryFornecedor.BeforePost = [this](db::DataSet& d) { qryFornecedorBeforePost(d); };
    qryFornecedor.OnUpdateError = [this](db::DataSet&, const std::exception& e, db::UpdateKind, db::UpdateAction& a) {
        qryFornecedorUpdateError(e, a);
    };

    // Read before Componentes, which puts the mask on the edit, and kept in the member because
    // qryFornecedorAfterOpen needs it at every opening.
    MASK_CNPJ = U_TARVO::LeConfiguracao(QStringLiteral("mascara_cnpj")).AsString();
    ui::FormBuilder& b = Tela.Construtor();
    // The look-up combos name these sources in the component table, so they must be known before
    // MontaTela.
    b.Source(QStringLiteral("dsNaturezaEstabelecimento"), &dsNaturezaEstabelecimento);
    b.Source(QStringLiteral("dsOrgaoSanitario"), &dsOrgaoSanitario);
    b.Source(QStringLiteral("dsFormaRecepcao"), &dsFormaRecepcao);
    MontaTela({.titulo = QStringLiteral("Fornecedor"), .descricao = false}, Componentes(MASK_CNPJ),
              QStringLiteral("Fornecedor"));
    // The widget type is deduced from the member pointer, so the type asked of the builder always
    // agrees with the member's declaration.
    const auto get = [&b]<class T>(T*& membro, const char* nome) { membro = b.Get<T>(QString::fromLatin1(nome)); };
    get(PageControl1, "PageControl1");
    get(tsInformacoes, "tsInformacoes");
    get(tbsRecebimento, "tbsRecebimento");
    get(TabFiscal, "TabFiscal");
    get(tsDesenpenho, "tsDesenpenho");
    get(tsFornecimento, "tsFornecimento");
    get(tsContabilidade, "tsContabilidade");
    get(tsHistBloqueio, "tsHistBloqueio");
    get(tsOcorrencia, "tsOcorrencia");
    get(tsArmazem, "tsArmazem");
    get(TabSheet1, "TabSheet1");
    get(Panel8, "Panel8");
    get(gbSEFIP, "gbSEFIP");
    get(DBEdit26, "DBEdit26");
    get(DBEdit31, "DBEdit31");
    get(dbeBanco, "dbeBanco");
    get(dbeAgencia, "dbeAgencia");
    get(DBEdit1, "DBEdit1");
    get(dbeContaCorrente, "dbeContaCorrente");
    get(DBEdit2, "DBEdit2");
    get(dbeContaContabil, "dbeContaContabil");
    get(DBEdit3, "DBEdit3");
    get(DBEditCodigoInspecao, "DBEditCodigoInspecao");
    get(DBE_RecModeloArquivoFornecedor, "DBE_RecModeloArquivoFornecedor");
    get(DBE_RecModeloEtiquetaFornecedor, "DBE_RecModeloEtiquetaFornecedor");
    get(rdgFormaLancamento, "rdgFormaLancamento");
    get(rdgTipoChavePix, "rdgTipoChavePix");
    get(memChavePix, "memChavePix");
    get(DBLkCB_Orgao_Sanitario, "DBLkCB_Orgao_Sanitario");
    get(b_layout, "b_layout");
    get(b_Tipo, "b_Tipo");
    b_layout->OnClick = [this](QObject* s) { b_layoutClick(s); };
    b_Tipo->OnClick = [this](QObject* s) { b_TipoClick(s); };
    // The exit handlers refresh the description beside the code. Pesquisa calls the same two after
    // a search.
    DBEdit26->OnExit = [this](QObject* s) { DBEdit26Exit(s); };
    DBEdit31->OnExit = [this](QObject* s) { DBEdit31Exit(s); };
    // Comes last, once the widget pointers and handlers are set.
    Created();
}

TF_Entidade2_Fornecedor::~TF_Entidade2_Fornecedor() {
    // The look-up combos let go of their lists before the lists go.
    dsNaturezaEstabelecimento.SetDataSet(nullptr);
    dsOrgaoSanitario.SetDataSet(nullptr);
    dsFormaRecepcao.SetDataSet(nullptr);
}

// Returns the live field of the current row, so an assignment through it changes the row. It is
// const because the form itself does not change.
db::Field& TF_Entidade2_Fornecedor::Campo(const char* nome) const {
    return qryFornecedor.FieldByName(QString::fromLatin1(nome));
}

// ---- Opening and showing -----------------------------------------------------------

void TF_Entidade2_Fornecedor::FormCreate(QObject* sender) {
    // The first page is chosen before the base class does its part of the creation.
    PageControl1->SetActivePage(tsInformacoes);
    TF_Entidade2_Papel::FormCreate(sender);
    // These two lists are opened once for the life of the form. The establishment list is reopened
    // by PreparaExibicao each time.
    Q_Orgao_Sanitario->Open();
    Qry_FormaRecepcao->Open();
}

// The masks belong to the query's fields and are set again at each opening.
void TF_Entidade2_Fornecedor::qryFornecedorAfterOpen(db::DataSet& d) {
    d.FieldByName(QStringLiteral("CGC_MATRIZ")).SetEditMask(MASK_CNPJ);
    d.FieldByName(QStringLiteral("NUMERO_INSCRICAO_INSS")).SetEditMask(QStringLiteral("999.99999.99-9;0;_"));
    d.FieldByName(QStringLiteral("CBO")).SetEditMask(QStringLiteral("9999-99;0;_"));
}

// Adapts the screen to the company and the entity that are current now, so it has to run again
// when either changes.
void TF_Entidade2_Fornecedor::PreparaExibicao() {
    Q_NaturezaEstabelecimento->Close();
    Q_NaturezaEstabelecimento->Open();
    db::Query ramo(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    ramo.SQL().SetText(QString::fromLatin1(SQL_RAMO));
    ramo.ParamByName(QStringLiteral("codigo_empresa")).SetValue(U_TARVO::EmpresaAtual());
    ramo.Open();
    // The SQL already returns the activity in upper case, so the comparison with AGRI does not
    // depend on how it was typed. With any other activity, or none, the page is hidden.
    tsArmazem->SetTabVisible(ramo.FieldByName(QStringLiteral("RAMO_ATIVIDADE")).AsString() == QLatin1String("AGRI"));
    // The identity document and INSS panel follows the type in the master record, not the copy in
    // the supplier row.
    const bool pessoaFisica =
        U_Entidade2_Papel::EntidadeMestre().FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString() == QLatin1String("F");
    Panel8->SetVisible(pessoaFisica);
    // Needs both the payroll setting at 1 and type F in TIPO_PESSOA, the supplier row's copy that
    // GravaDados takes from the entity.
    gbSEFIP->SetVisible(U_TARVO::LeConfiguracao(QStringLiteral("utiliza_folha_pagamento")).AsFloat() == 1 &&
                        Campo("TIPO_PESSOA").AsString() == QLatin1String("F"));
}

// ---- Defaults of a new supplier -------------------------------------------------------

void TF_Entidade2_Fornecedor::qryFornecedorNewRecord(db::DataSet&) {
    // The values are those stored by the option groups: material, active, good for the three
    // balances, quotation by web and the single tax base.
    for (const auto& [campo, valor] : {std::pair{"TIPO_FORNECEDOR", "M"}, {"SITUACAO", "A"}, {"BALANCO_ATUAL", "B"},
                                       {"BALANCO_ULTIMO", "B"}, {"BALANCO_PENULTIMO", "B"},
                                       {"FORMA_ENVIO_COTACAO", "W"}, {"FORMA_CALCULO_DIFAL", "U"}})
        Campo(campo).SetAsString(QString::fromLatin1(valor));
    // 1 is the current account in the option group, where 2 is savings.
    Campo("TIPO_CONTA").SetAsInteger(1);
    for (const char* campo : {"PRECO_JUSTO", "QUALIDADE", "PONTUALIDADE", "ATENDIMENTO"}) Campo(campo).SetAsInteger(0);
    // Sets only the positive case; qryFornecedorAfterInsert writes an explicit 0 or 1 for the same
    // field.
    if (U_TARVO::LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).AsFloat() == kPaisRetencaoIva)
        Campo("SUJEITO_RETENCAO_IVA").SetAsInteger(1);
}

void TF_Entidade2_Fornecedor::qryFornecedorAfterInsert(db::DataSet&) {
    db::Query conta(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    conta.SQL().SetText(QString::fromLatin1(SQL_CONTA_DEFAULT));
    conta.Open();
    // Number, internal code and description are filled together so that the screen shows a
    // complete account at once. On saving, VerificaConta looks the internal code up again from the
    // number. With no default account the three stay as they are.
    if (!conta.IsEmpty()) {
        Campo("CONTA").SetValue(conta.FieldByName(QStringLiteral("conta")).Value());
        Campo("CODIGO_CONTA_CONTABIL").SetValue(conta.FieldByName(QStringLiteral("codigo_conta_contabil")).Value());
        Campo("DESCRICAO_CONTA").SetValue(conta.FieldByName(QStringLiteral("descricao")).Value());
    }
    // A company country of 5860 gives 1; any other gives 0 and not null.
    const bool retencao = U_TARVO::LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).AsFloat() == kPaisRetencaoIva;
    Campo("SUJEITO_RETENCAO_IVA").SetAsInteger(retencao ? 1 : 0);
    // The flags start as a definite 0, and NATUREZA_ESTABELECIMENTO starts on entry 0 of its list.
    for (const char* campo : {"SUJEITO_PRAZO_FIXO_VECTO", "PREVIDENCIA_SOBRE_RECEITA_BRU",
                              "LIMINAR_EXCLUIR_ICMS_BASE_PIS", "NATUREZA_ESTABELECIMENTO"})
        Campo(campo).SetAsInteger(0);
    // B is payment by bank slip. With it VerificaPagamento asks for no bank data and no Pix key,
    // as long as the key type is not 05.
    Campo("FORMA_LANCAMENTO").SetAsString(QStringLiteral("B"));
    Campo("FORMA_CALCULO_DIFAL").SetAsString(QStringLiteral("U"));
}

// ---- Saving ----------------------------------------------------------------------------

bool TF_Entidade2_Fornecedor::GravaDados() {
    // A supplier takes the code of its entity. It is set on insert alone, since the update
    // statement does not write the key columns.
    if (qryFornecedor.State() == db::DataSetState::Insert)
        Campo("CODIGO_FORNECEDOR")
            .SetAsInteger(U_Entidade2_Papel::EntidadeMestre().FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsInteger());
    // Refreshes the copy from the master form at every save of an edited row, so address and name
    // changes made there reach the supplier too. F_Entidade2_Detalhe must exist at this point.
    if (EmEdicaoPapel()) {
        U_Entidade2_Detalhe::F_Entidade2_Detalhe->PegaDadosEntidade(Entidade);
        using U_Entidade2_Detalhe::TEntidade;
        // Pairs each column with a member of TEntidade. A new copied value needs a line here and
        // its column in ColunasGravadas, or it will be set in the row but not written.
        const std::pair<const char*, QString TEntidade::*> copia[] = {
            {"TIPO_PESSOA", &TEntidade::TipoPessoa}, {"CGC", &TEntidade::CGC},
            {"INSCRICAO_ESTADUAL", &TEntidade::IE},  {"RAZAO_SOCIAL", &TEntidade::Nome},
            {"NOME_FANTASIA", &TEntidade::Fantasia}, {"CEP", &TEntidade::CEP},
            {"ENDERECO", &TEntidade::Endereco},      {"NUMERO", &TEntidade::Numero},
            {"BAIRRO", &TEntidade::Bairro},          {"CIDADE", &TEntidade::Cidade},
            {"UF", &TEntidade::UF},                  {"CAIXA_POSTAL", &TEntidade::CaixaPostal},
            {"E_MAIL", &TEntidade::EMail},           {"FONE", &TEntidade::Fone},
            {"FAX", &TEntidade::FAX}};
        for (const auto& [campo, membro] : copia) Campo(campo).SetAsString(Entidade.*membro);
    }
    // The base does the actual saving. The copy must come before it, since it changes the row that
    // is about to be posted.
    return TF_Entidade2_Papel::GravaDados();
}

bool TF_Entidade2_Fornecedor::SalvaAntes() {
    // An entity without a supplier row gets one started here, so that the insert defaults apply
    // and there is something to save.
    if (qryFornecedor.IsEmpty() && !EmEdicaoPapel()) qryFornecedor.Insert();
    // An existing row that is only being viewed needs no save and counts as success. Otherwise the
    // result is that of GravaDados.
    if (!EmEdicaoPapel()) return true;
    return GravaDados();
}

void TF_Entidade2_Fornecedor::FormClose(QObject*, ui::CloseAction&) {
    // The close action is left as it was received.
    qryFornecedor.Close();
}

void TF_Entidade2_Fornecedor::qryFornecedorUpdateError(const std::exception& e, db::UpdateAction& action) {
    // Shows the database's text, then stops the update by setting the action to Abort.
    ui::MessageDlg(QStringLiteral("Erro durante a gravação dos dados.\r") + QString::fromUtf8(e.what()),
                   ui::MsgDlgType::Error, ui::mbOK);
    action = db::UpdateAction::Abort;
}

// ---- Checks before saving -------------------------------------------------------------

void TF_Entidade2_Fornecedor::Recusa(const QString& texto, ui::TabSheet* aba, ui::Control* foco) {
    // Callers rely on this not returning: VerificaConta, for instance, reads the found row right
    // after the test for an empty result. A null aba keeps the current page, and a null foco
    // leaves the focus alone.
    ui::MessageDlg(texto, ui::MsgDlgType::Error, ui::mbOK);
    // The page is switched before the focus, because a control on a page that is not showing
    // cannot take it.
    if (aba) PageControl1->SetActivePage(aba);
    if (foco && foco->CanFocus()) foco->SetFocus();
    SilentAbort();
}

void TF_Entidade2_Fornecedor::qryFornecedorBeforePost(db::DataSet&) {
    // The order decides which message the user sees first, since the first failure aborts the rest
    // and the post with it.
    VerificaModelos();
    VerificaConta();
    // The user types the visible history code; the id that is stored is derived from it again on
    // every post, so the two cannot drift apart.
    Campo("ID_HISTORICO")
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("tarvo_fis.historico"), QStringLiteral("id_historico"),
                                      QStringLiteral("codigo_historico"), db::Value(Campo("CODIGO_HISTORICO").AsFloat())));
    VerificaTipo();
    VerificaOrgaoSanitario();
    VerificaPagamento();
}

void TF_Entidade2_Fornecedor::VerificaModelos() {
    // The value is the index in kFormasRecepcao: 0 reads the data from a file and needs the file
    // model, 1 reads it from the barcode and needs the label model. Forms 2 and 3 use the
    // company's own label, and they need neither.
    const QString forma = Campo("FORMA_RECEPCAO_PROD_MAT").AsString();
    if (Campo("ID_LAYOUT_ARQUIVO_EXP_REC").IsNull() && forma == QLatin1String("0"))
        Recusa(QStringLiteral("Campo Modelo Arquivo é obrigatório preenchimento!\r\nFoi selecionada a Forma Recepção "
                              "Produtos/Materiais \"Recepcionar pela Etiqueta do Fornecedor usando dados do arquivo\"!"),
               tbsRecebimento, DBE_RecModeloArquivoFornecedor);
    if (Campo("ID_LAYOUT_ETIQUETA_TERCEIROS").IsNull() && forma == QLatin1String("1"))
        Recusa(QStringLiteral("Campo Modelo Etiqueta obrigatório preenchimento!\r\nFoi selecionada a Forma Recepção "
                              "Produtos/Materiais \"Recepcionar pela Etiqueta do Fornecedor usando dados do codbar\"!"),
               tbsRecebimento, DBE_RecModeloEtiquetaFornecedor);
}

// The account number alone names the account (the first last-level one found).
void TF_Entidade2_Fornecedor::VerificaConta() {
    db::Field& codigo = Campo("CODIGO_CONTA_CONTABIL");
    // An emptied account number also empties the stored code; otherwise the old account would
    // remain linked behind a blank edit.
    if (Campo("CONTA").IsNull()) {
        codigo.Clear();
        return;
    }
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromLatin1(SQL_CONTA));
    q.ParamByName(QStringLiteral("Conta")).SetAsFloat(Campo("CONTA").AsFloat());
    q.Open();
    // The SQL returns no group accounts, so this message covers them as well as unknown numbers.
    // An account that exists but has ativa = 0 gets its own message below.
    if (q.IsEmpty()) Recusa(QStringLiteral("Conta Contábil não cadastrada!"), nullptr, dbeContaContabil);
    if (q.FieldByName(QStringLiteral("ativa")).AsFloat() == 0)
        Recusa(QStringLiteral("Conta Contábil informada está desativada!"), nullptr, dbeContaContabil);
    codigo.SetValue(q.FieldByName(QStringLiteral("codigo_conta_contabil")).Value());
}

void TF_Entidade2_Fornecedor::VerificaTipo() {
    db::Field& id = Campo("ID_TIPO_FORNECEDOR");
    // The decision is made on the text of the edit. When it is empty, the id is whatever
    // BuscaCampo returns for the row's code, and nothing is refused here.
    if (DBEdit31->Text().isEmpty()) {
        id.SetValue(U_TARVO::BuscaCampo(QStringLiteral("Tarvo_mat.Tipo_Fornecedor"), QStringLiteral("ID_TIPO_FORNECEDOR"),
                                        QStringLiteral("codigo_tipo_fornecedor"),
                                        db::Value(Campo("CODIGO_TIPO_FORNECEDOR").AsFloat())));
        return;
    }
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromLatin1(SQL_TIPO));
    q.ParamByName(QStringLiteral("CODIGO")).SetValue(Campo("CODIGO_TIPO_FORNECEDOR").Value());
    q.Open();
    // A typed code has to exist. The stored link is the id read here, not the code.
    if (q.IsEmpty()) Recusa(QStringLiteral("Tipo Fornecedor Inválido !"), nullptr, DBEdit31);
    id.SetValue(q.FieldByName(QStringLiteral("ID_TIPO_FORNECEDOR")).Value());
}

void TF_Entidade2_Fornecedor::VerificaOrgaoSanitario() {
    db::Field& orgao = Campo("ORGAO_SANITARIO");
    // Blanks count as no inspection number. Type P with number 123 and no body is refused, type M
    // with the same data passes, and a body without a number is cleared by the last line without a
    // message.
    const bool semInspecao = Aparado(Campo("SIF")).isEmpty();
    if (Aparado(Campo("TIPO_FORNECEDOR")) == QLatin1String("P") && !semInspecao && Aparado(orgao).isEmpty())
        Recusa(QStringLiteral("Atenção! Órgão Sanitário deve ser informado! Por favor, verifique!!"), tbsRecebimento,
               DBLkCB_Orgao_Sanitario);
    if (semInspecao && !Aparado(orgao).isEmpty()) orgao.Clear();
}

void TF_Entidade2_Fornecedor::VerificaPagamento() {
    const QString forma = Campo("FORMA_LANCAMENTO").AsString();
    // Deposit, or key type 05 (bank details), requires the bank data. This branch comes first, so
    // a Pix payment with type 05 is checked for its account and not for a key. A bank slip with
    // another key type passes both branches.
    if (forma == QLatin1String("D") || Campo("TIPO_CHAVE").AsString() == QLatin1String("05")) {
        // Checked in this order, and the first empty field is the one reported and focused. The
        // digit of the branch office, DIGITO_AGENCIA, is not required.
        const std::tuple<const char*, const char*, ui::Control*> exigidos[] = {
            {"CODIGO_BANCO", "Atenção! É obrigatório informar o Banco! Por favor, verifique!!", dbeBanco},
            {"CODIGO_AGENCIA", "Atenção! É obrigatório informar a Agência! Por favor, verifique!!", dbeAgencia},
            {"CONTA_CORRENTE_FORNECEDOR", "Atenção! É obrigatório informar a Conta! Por favor, verifique!!",
             dbeContaCorrente},
            {"DIGITO_CONTA_CORRENTE", "Atenção! É obrigatório informar o Dígito da Conta! Por favor, verifique!",
             DBEdit2}};
        for (const auto& [campo, texto, foco] : exigidos)
            if (Vazio(Campo(campo))) Recusa(QString::fromUtf8(texto), tsInformacoes, foco);
    } else if (forma == QLatin1String("P")) {
        VerificaChavePix();
    }
}

void TF_Entidade2_Fornecedor::VerificaChavePix() {
    const QString tipo = Campo("TIPO_CHAVE").AsString();
    // The type is demanded before the key, because the format checks below depend on it.
    if (tipo.isEmpty())
        Recusa(QStringLiteral("Atenção! É obrigatório informar o Tipo Chave Pix! Por favor, verifique!!"), tsInformacoes,
               rdgTipoChavePix);
    if (Vazio(Campo("CHAVE_PIX")))
        Recusa(QStringLiteral("Atenção! É obrigatório informar a Chave Pix! Por favor, verifique!!"), tsInformacoes,
               memChavePix);
    const QString chave = Campo("CHAVE_PIX").AsString();
    // The length is taken without surrounding blanks, but punctuation counts. The field itself is
    // not changed.
    const qsizetype tamanho = chave.trimmed().size();
    // Looks only for an @ somewhere in the text.
    if (tipo == QLatin1String("02") && !chave.contains(QLatin1Char('@')))
        Recusa(QStringLiteral("Padrão tipo chave E-mail está incorreto! Por favor, verifique!"), nullptr, nullptr);
    // A CPF has 11 digits and a CNPJ 14. A CPF written with its dots and hyphen also has 14
    // characters and passes, while a punctuated CNPJ has 18 and is refused. Only the length is
    // tested, not the check digits.
    if (tipo == QLatin1String("03") && tamanho != 11 && tamanho != 14)
        Recusa(QStringLiteral("Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!"), nullptr, nullptr);
    // The minimum of 14 fits +55 followed by a two-digit area code and a nine-digit number: 3 + 2
    // + 9 = 14. A random key, type 04, has no format check.
    if (tipo == QLatin1String("01") && tamanho < 14)
        Recusa(QStringLiteral("Padrão tipo chave Telefone está incorreto! Por favor, verifique!"), nullptr, nullptr);
}

// ---- Look-ups of the general data -------------------------------------------------------

void TF_Entidade2_Fornecedor::Pesquisa(ui::DBEdit* edit, const char* sql, const char* campo,
                                       void (TF_Entidade2_Fornecedor::*saida)(QObject*)) {
    // Runs the shared search form for a code edit and stores the choice in the row. The SQL must
    // hold a :wordsearch parameter and have the wanted value as its second column.
    if (edit->CanFocus()) edit->SetFocus();
    C_PesquisaGlobal::TF_PesquisaGlobal& p = *C_PesquisaGlobal::F_PesquisaGlobal;
    // The search form is a single global object, so its query may still be open with the SQL of an
    // earlier search; it is closed before the text is replaced.
    p.Query.Close();
    p.Query.SQL().SetText(QString::fromUtf8(sql));
    p.ResultField = 2;
    p.WordSearch = true;
    const db::Value resultado = p.Open();
    // A null result leaves the row as it was and does not even put it in edit.
    if (resultado.IsNull()) return;
    // The row must be in edit before the field is assigned. After that the edit's exit handler is
    // called directly, because storing the value from code does not leave the edit, and the
    // description would stay old.
    if (!EmEdicaoPapel()) qryFornecedor.Edit();
    Campo(campo).SetValue(resultado);
    (this->*saida)(edit);
}

void TF_Entidade2_Fornecedor::b_layoutClick(QObject*) {
    Pesquisa(DBEdit26, SQL_PESQUISA_LAYOUT, "ID_LAYOUT_ORDEM_COMPRA", &TF_Entidade2_Fornecedor::DBEdit26Exit);
}

void TF_Entidade2_Fornecedor::b_TipoClick(QObject*) {
    // Stores the visible code. The id behind it is set by VerificaTipo when the row is posted.
    Pesquisa(DBEdit31, SQL_PESQUISA_TIPO, "CODIGO_TIPO_FORNECEDOR", &TF_Entidade2_Fornecedor::DBEdit31Exit);
}

void TF_Entidade2_Fornecedor::Descreve(const char* codigo, const char* descricao, const char* tabela,
                                       const char* chave) {
    // The description is itself a field of the row, so it can be assigned only while the row is in
    // edit; merely tabbing through the edit changes nothing.
    if (Campo(codigo).IsNull() || !EmEdicaoPapel()) return;
    Campo(descricao).SetValue(U_TARVO::BuscaCampo(QString::fromLatin1(tabela), QStringLiteral("descricao"),
                                                  QString::fromLatin1(chave), Campo(codigo).Value()));
}

void TF_Entidade2_Fornecedor::DBEdit26Exit(QObject*) {
    Descreve("ID_LAYOUT_ORDEM_COMPRA", "LAYOUT_ORDEM_COMPRA", "Tarvo_Mat.LayOut_Ordem_Compra", "id_layout_ordem_compra");
}

void TF_Entidade2_Fornecedor::DBEdit31Exit(QObject*) {
    // The field DESCRICAO is the description of the supplier type, as joined in SqlFornecedor. The
    // search is by the visible code, unlike the order layout above, which is found by its id.
    Descreve("CODIGO_TIPO_FORNECEDOR", "DESCRICAO", "Tarvo_Mat.Tipo_Fornecedor", "codigo_tipo_fornecedor");
}

}  // namespace U_Entidade2_Fornecedor
