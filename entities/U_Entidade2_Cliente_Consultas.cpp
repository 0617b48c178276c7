// The client's lists as the client form reads them: one query per list, opened with
// the client's code when the form is created and shown. What a list writes and its
// buttons belong to the list's own unit; the commercial lists (agents, families and
// groups, contacts, sections) hold their queries in U_Entidade2_Cliente_ListasComerciais.
#include "entities/U_Entidade2_Cliente.h"
#include "entities/U_Entidade2_Cliente_ListasComerciais.h"
#include "framework/U_DataModule_Library.h"

namespace U_Entidade2_Cliente {

namespace {

// The (+) keeps an occurrence whose reason is empty or unknown; its description is then NULL.
// Newest first.
const char* SQL_OCORRENCIA = R"(SELECT /*PRG#4358*/ O.*, M.DESCRICAO_MOTIVO_OCORRENCIA
  FROM TARVO_FIN.V_OCORRENCIA_CLIENTE O, TARVO_FIN.V_MOTIVO_OCORRENCIA_SCPC_BV M
 WHERE O.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND M.CODIGO_MOTIVO_OCORRENCIA(+) = O.BV_MOTIVO_OCORRENCIA
 ORDER BY O.DATA DESC)";

// Neither DECODE has a default, so a code outside the list reads as NULL: kinship 3 gives
// 'Irmão(a)', 9 gives nothing.
const char* SQL_DEPENDENTES = R"(SELECT /*PRG#4358*/ D.*,
       DECODE(D.SEXO, 'M', 'Masculino', 'F', 'Feminino') SEXO_DEPENDENTE,
       DECODE(D.GRAU_PARENTESCO, 1, 'Filho(a)', 2, 'Pais', 3, 'Irmão(a)', 4, 'Avós', 5, 'Neto(a)',
              6, 'Sobrinho(a)', 7, 'Conjuge', 8, 'Outros') PARENTESCO
  FROM TARVO_FIN.DEPENDENTES D
 WHERE D.CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY D.NOME)";

const char* SQL_PROPRIETARIO = R"(SELECT /*PRG#4358*/ P.*
  FROM TARVO_FIN.CLIENTE_PROPRIETARIO P
 WHERE P.CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY P.ID_CLIENTE_PROPRIETARIO)";

// The link table has one row per piece of information, so DISTINCT shows a supplier with three
// such rows once. CODIGO_FORNECEDOR must stay the first column: the scroll handler in CriaListas
// reads it by position.
const char* SQL_FORNECEDOR = R"(SELECT /*PRG#4358*/ DISTINCT CF.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL
  FROM TARVO_FIN.CLIENTE_FORNECEDOR CF, TARVO_MAT.FORNECEDOR F
 WHERE CF.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND F.CODIGO_FORNECEDOR(+) = CF.CODIGO_FORNECEDOR
 ORDER BY CF.CODIGO_FORNECEDOR)";

// Takes two parameters, the client and the supplier. The information type is an inner join, so a
// row without a valid type is not listed; the value is an outer join on type and value together,
// so a value with no entry for that type still shows, with a NULL DESCRICAO_VALOR.
const char* SQL_INFORMACAO = R"(SELECT /*PRG#4358*/ CF.*, F.RAZAO_SOCIAL, TI.DESCRICAO, TIV.DESCRICAO DESCRICAO_VALOR
  FROM TARVO_FIN.CLIENTE_FORNECEDOR CF, TARVO_MAT.FORNECEDOR F, TARVO_FIN.TIPO_INFORMACAO TI,
       TARVO_FIN.TIPO_INFORMACAO_VALOR TIV
 WHERE CF.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND F.CODIGO_FORNECEDOR(+) = CF.CODIGO_FORNECEDOR
   AND CF.CODIGO_FORNECEDOR = :FORNECEDOR
   AND TI.ID_TIPO_INFORMACAO = CF.ID_TIPO_INFORMACAO
   AND TIV.ID_TIPO_INFORMACAO(+) = CF.ID_TIPO_INFORMACAO
   AND TIV.VALOR(+) = CF.VALOR
 ORDER BY CF.ID_CLIENTE_FORNECEDOR)";

// Oracle sorts NULLs first in descending order, so certificates without an expiry date stand above
// the latest one.
const char* SQL_CND = R"(SELECT /*PRG#4358*/ C.*
  FROM TARVO_FIN.CLIENTE_CND C
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY C.DATA_VALIDADE DESC)";

// The last, unpaired argument of DECODE is its default: a TIPO other than CO, CA or CH, NULL
// included, reads 'À Vista', and a PADRAO of 0 or NULL reads 'Não'.
const char* SQL_ESPECIE_COBRANCA = R"(SELECT /*PRG#4358*/ E.*, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
       DECODE(EC.TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'À Vista') TIPO_COBRANCA,
       DECODE(E.PADRAO, 1, 'Sim', 'Não') DESCRICAO_PADRAO
  FROM TARVO_FIN.ESPECIE_COBRANCA_CLIENTE E, TARVO_FIN.ESPECIE_COBRANCA EC
 WHERE E.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND EC.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA
 ORDER BY EC.DESCRICAO)";

const char* SQL_INSTRUCAO = R"(SELECT /*PRG#4358*/ I.ID_INSTRUCAO_CLIENTE, I.CODIGO_CLIENTE, IC.CODIGO_INSTRUCAO_COBRANCA,
       IC.DESCRICAO, I.COMPLEMENTO
  FROM TARVO_FIN.INSTRUCAO_CLIENTE I, TARVO_FIN.INSTRUCAO_COBRANCA IC
 WHERE I.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND IC.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA
 ORDER BY I.ID_INSTRUCAO_CLIENTE)";

// The package function is evaluated for the rows returned, and SUBSTR cuts its text to 250
// characters.
const char* SQL_CLIENTE_LINHA = R"(SELECT /*PRG#4358*/ LC.*, L.CODIGO_LINHA, L.DESCRICAO,
       SUBSTR(TARVO_FIN.PKG_CLIENTE.SIF_BLOQUEADO(LC.ID_LINHA_CLIENTE), 1, 250) SIF_BLOQUEADO
  FROM TARVO_VEN.LINHA_CLIENTE LC, TARVO_VEN.LINHA L
 WHERE LC.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND L.SEQUENCIAL_LINHA = LC.SEQUENCIAL_LINHA
 ORDER BY L.CODIGO_LINHA)";

// Keyed by the client's product line link, not by the client's code, so it has to be opened with
// an ID_LINHA_CLIENTE value. TO_CHAR delivers CODIGO_SIF as text.
const char* SQL_RESTRICAO_SIF = R"(SELECT /*PRG#4358*/ R.ID_RESTRICAO_SIF_CLIENTE, R.CODIGO_CLIENTE,
       TO_CHAR(R.CODIGO_SIF) CODIGO_SIF, R.ID_LINHA_CLIENTE
  FROM TARVO_VEN.RESTRICAO_SIF_CLIENTE R
 WHERE R.ID_LINHA_CLIENTE = :ID_LINHA_CLIENTE
 ORDER BY R.ID_RESTRICAO_SIF_CLIENTE)";

// A link to a layout whose ATIVO is not 1 stays in the table but is not listed.
const char* SQL_MODELO_ETIQUETA = R"(SELECT /*PRG#4358*/ CE.ID_CLIENTE_ETIQUETA, CE.CODIGO_CLIENTE, CE.ID_LAYOUT_EXP,
       LE.DESCRICAO
  FROM TARVO_FIN.CLIENTE_ETIQUETA CE, TARVO_VEN.LAYOUT_EXP LE
 WHERE CE.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND LE.ID_LAYOUT_EXP = CE.ID_LAYOUT_EXP
   AND LE.ATIVO = 1
 ORDER BY CE.ID_CLIENTE_ETIQUETA)";

// DEFAULT is a reserved word in Oracle, so the column must stay in double quotes and upper case.
// Only 1 gives 'Sim'; other values leave the text empty.
const char* SQL_CATEGORIA_PEDIDO = R"(SELECT /*PRG#4358*/ C.ID_CATEGORIA_PEDIDO_CLIENTE, C.CODIGO_CLIENTE,
       C.SEQUENCIAL_CATEGORIA_PEDIDO, C."DEFAULT", DECODE(C."DEFAULT", 1, 'Sim', NULL) DESCRICAO_DEFAULT,
       CP.DESCRICAO
  FROM TARVO_VEN.CATEGORIA_PEDIDO_CLIENTE C, TARVO_VEN.CATEGORIA_PEDIDO CP
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
 ORDER BY C.ID_CATEGORIA_PEDIDO_CLIENTE)";

const char* SQL_TABELA_PRECO = R"(SELECT /*PRG#4358*/ CT.*, TP.NUMERO_TABELA, TP.DESCRICAO
  FROM TARVO_FIN.CLIENTE_TABELA_PRECO CT, TARVO_VEN.TABELA_PRECO TP
 WHERE CT.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND TP.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO
 ORDER BY TP.NUMERO_TABELA)";

const char* SQL_CNAE = R"(SELECT /*PRG#4358*/ CC.ID_CNAE_CLIENTE, CC.CODIGO_CLIENTE, CC.ID_CNAE, C.CODIGO_CNAE, C.DESCRICAO,
       C.REVENDA
  FROM TARVO_VEN.CNAE_CLIENTE CC, TARVO_VEN.CNAE C
 WHERE CC.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND C.ID_CNAE = CC.ID_CNAE
 ORDER BY C.CODIGO_CNAE)";

// The parameter is called CLIENTE here and in the documents query, not CODIGO_CLIENTE; AbreLista
// must be given that name. A request without a client situation is kept by the outer join.
const char* SQL_LIMITE = R"(SELECT /*PRG#4358*/ L.*,
       DECODE(L.SITUACAO, 'P', 'Pendente', 'E', 'Em avaliação', 'A', 'Aprovada', 'C', 'Recusada') DESC_SITUACAO,
       S.CODIGO_SITUACAO, S.DESCRICAO
  FROM TARVO_FIN.LIMITE_SOLICITACAO L, TARVO_FIN.SITUACAO_CLIENTE S
 WHERE L.CODIGO_CLIENTE = :CLIENTE
   AND S.SEQUENCIAL_SITUACAO_CLIENTE(+) = L.SEQUENCIAL_SITUACAO_CLIENTE
 ORDER BY L.ID_LIMITE_SOLICITACAO DESC)";

const char* SQL_DOCUMENTACAO = R"(SELECT /*PRG#4358*/ D.*, T.DESCRICAO
  FROM TARVO_FIN.CLIENTE_DOCUMENTOS D, TARVO_FIN.TIPO_CADASTRO_DOCUMENTO T
 WHERE D.CODIGO_CLIENTE = :CLIENTE
   AND T.ID_TIPO_CADASTRO_DOCUMENTO(+) = D.ID_TIPO_CADASTRO_DOCUMENTO
 ORDER BY D.ID_CLIENTE_DOCUMENTO)";

// Company and account are outer joins, so a parameter row that lacks either is still listed and
// can be edited.
const char* SQL_PARAMETRO_CONTA = R"(SELECT /*PRG#4358*/ P.*, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, CC.CONTA,
       CC.DESCRICAO DESCRICAO_CONTA
  FROM TARVO_FIS.PARAMETRO_CLIENTE P, TARVO_FIS.EMPRESA E, TARVO_FIS.CONTA_CONTABIL CC
 WHERE P.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND E.CODIGO_EMPRESA(+) = P.CODIGO_EMPRESA
   AND CC.CODIGO_CONTA_CONTABIL(+) = P.CODIGO_CONTA_CONTABIL
 ORDER BY P.CODIGO_EMPRESA)";

// The category is required, while account, history and company may be missing. The aliases keep
// the DESCRICAO columns of three joined tables apart.
const char* SQL_CATEGORIA_SAIDA = R"(SELECT /*PRG#4358*/ C.*, CC.DESCRICAO DESC_CONTA_CONTABIL, CC.CONTA NUMERO_CONTA,
       CP.DESCRICAO DESC_CATEGORIA, H.CODIGO_HISTORICO, H.DESCRICAO DESC_HISTORICO,
       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA
  FROM TARVO_VEN.CONTA_CATEGORIA C, TARVO_FIS.CONTA_CONTABIL CC, TARVO_VEN.CATEGORIA_PEDIDO CP,
       TARVO_FIS.HISTORICO H, TARVO_FIS.EMPRESA E
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CC.CODIGO_CONTA_CONTABIL(+) = C.CODIGO_CONTA_CONTABIL
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
   AND H.ID_HISTORICO(+) = C.ID_HISTORICO
   AND E.CODIGO_EMPRESA(+) = C.CODIGO_EMPRESA
 ORDER BY C.SEQUENCIAL_CONTA_CATEGORIA)";

// Runs over the whole client table and takes no parameter, giving each receiving time in use once.
// AbreLista does not suit it, since that always sets a parameter.
const char* SQL_HORARIO_RECEBIMENTO = R"(SELECT /*PRG#4358*/ DISTINCT C.HORARIO_RECEBIMENTO
  FROM TARVO_FIN.CLIENTE C
 WHERE C.HORARIO_RECEBIMENTO IS NOT NULL
 ORDER BY C.HORARIO_RECEBIMENTO)";

// Builds a query without opening it; the caller owns it, and the data source gets just a plain
// pointer, so the query must live as long as the source uses it. A null source is accepted. The
// SQL is read as UTF-8 because its literals carry accents, such as 'Cobrança'; the names are plain
// ASCII.
std::unique_ptr<db::Query> Lista(const char* nome, const char* sql, db::DataSource* fonte) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"),
                                         QString::fromLatin1(nome));
    q->SQL().SetText(QString::fromUtf8(sql));
    if (fonte) fonte->SetDataSet(q.get());
    return q;
}

}  // namespace

// Has to run before the methods below that open lists, since they dereference these queries.
// Nothing is read from the database here; each query is only created and tied to its data source.
void TF_Entidade2_Cliente::CriaListas() {
    Q_Ocorrencia = Lista("Q_Ocorrencia", SQL_OCORRENCIA, &dsOcorrencia);
    Q_Dependentes = Lista("Q_Dependentes", SQL_DEPENDENTES, &dsDependentes);
    Q_Entidade2_Proprietario = Lista("Q_Entidade2_Proprietario", SQL_PROPRIETARIO, &dsEntidade2_Proprietario);
    Q_Entidade2_Fornecedor = Lista("Q_Entidade2_Fornecedor", SQL_FORNECEDOR, &dsEntidade2_Fornecedor);
    Q_Entidade2_Informacao = Lista("Q_Entidade2_Informacao", SQL_INFORMACAO, &dsEntidade2_Informacao);
    qryCND = Lista("qryCND", SQL_CND, &dsCND);
    Q_Especie_Cobranca = Lista("Q_Especie_Cobranca", SQL_ESPECIE_COBRANCA, &dsEspecie_Cobranca);
    Q_Instrucao_Cliente = Lista("Q_Instrucao_Cliente", SQL_INSTRUCAO, &dsInstrucao_Cliente);
    Q_Cliente_Linha = Lista("Q_Cliente_Linha", SQL_CLIENTE_LINHA, &dsCliente_Linha);
    Q_RestricaoSIFCliente = Lista("Q_RestricaoSIFCliente", SQL_RESTRICAO_SIF, &dsRestricaoSIFCliente);
    Q_Modelo_Etiqueta = Lista("Q_Modelo_Etiqueta", SQL_MODELO_ETIQUETA, &dsModelo_Etiqueta);
    Q_Categoria_Pedido_Cliente = Lista("Q_Categoria_Pedido_Cliente", SQL_CATEGORIA_PEDIDO, &dsCategoria_Pedido_Cliente);
    Q_TabelaPreco = Lista("Q_TabelaPreco", SQL_TABELA_PRECO, &dsTabelaPreco);
    Q_CNAECliente = Lista("Q_CNAECliente", SQL_CNAE, &dsCNAECliente);
    Q_Limite = Lista("Q_Limite", SQL_LIMITE, &dsLimite);
    Q_Documentacao = Lista("Q_Documentacao", SQL_DOCUMENTACAO, &dsDocumentacao);
    Q_ParametroConta = Lista("Q_ParametroConta", SQL_PARAMETRO_CONTA, &dsParametroConta);
    Q_CategoriaSaida = Lista("Q_CategoriaSaida", SQL_CATEGORIA_SAIDA, &dsCategoriaSaida);
    Q_HorarioRecebimento = Lista("Q_HorarioRecebimento", SQL_HORARIO_RECEBIMENTO, nullptr);
    // A supplier's information follows the supplier shown.
    Q_Entidade2_Fornecedor->AfterScroll = [this](db::DataSet& f) {
        // With no supplier the parameter is NULL, and since a comparison with NULL matches no row,
        // the information list empties instead of keeping the previous supplier's rows.
        AbreLista(*Q_Entidade2_Informacao, "FORNECEDOR", f.IsEmpty() ? db::Value() : f.Fields(0).Value());
    };
    // The same handler on opening loads the information of the first supplier without waiting for
    // the user to move.
    Q_Entidade2_Fornecedor->AfterOpen = Q_Entidade2_Fornecedor->AfterScroll;
}

// Opens a list afresh for one value, closing it first so that the new value takes effect on a new
// run. The parameter's name is passed because the lists differ: CODIGO_CLIENTE in most, CLIENTE in
// the limit and document lists, ID_LINHA_CLIENTE in the SIF restrictions.
void TF_Entidade2_Cliente::AbreLista(db::Query& q, const char* parametro, const db::Value& valor) {
    q.Close();
    q.ParamByName(QString::fromLatin1(parametro)).SetValue(valor);
    // This query alone needs a second value. Filling in the client here lets the scroll handler
    // pass just the supplier: for supplier 12 of client 500 it passes 12, and 500 comes from
    // qryCliente.
    if (&q == Q_Entidade2_Informacao.get())
        q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(qryCliente->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    q.Open();
}

// Create: the delivery places, the family and group links and the per-company
// accounts (empty for an entity that is no client yet).
void TF_Entidade2_Cliente::AbreListasDaCriacao() {
    // qryCliente must already be open on the wanted client. A NULL code is passed on as it is and
    // matches no rows.
    const db::Value codigo = qryCliente->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value();
    for (db::Query* q : {qryLocalEntrega.get(), Q_ParametroConta.get()}) AbreLista(*q, "CODIGO_CLIENTE", codigo);
    U_Entidade2_Cliente_ListasComerciais::De(*this).AbreFamiliaGrupo();
}

// Show: the lists of the tabs, the credit lists where credit limits are approved.
void TF_Entidade2_Cliente::AbreListasDaExibicao() {
    const db::Value codigo = qryCliente->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value();
    // A list added to this loop must name its parameter CODIGO_CLIENTE. Opening the suppliers also
    // fires their AfterOpen, which opens the information list for the first supplier, so that list
    // is not named here; opening it with the client's code alone would leave FORNECEDOR unset.
    for (db::Query* q : {Q_Instrucao_Cliente.get(), Q_Especie_Cobranca.get(), Q_Ocorrencia.get(),
                         Q_Entidade2_Proprietario.get(), Q_Entidade2_Fornecedor.get(), Q_Cliente_Linha.get(),
                         Q_Modelo_Etiqueta.get(), Q_Categoria_Pedido_Cliente.get(), Q_CategoriaSaida.get(),
                         qryCND.get()})
        AbreLista(*q, "CODIGO_CLIENTE", codigo);
    auto& comerciais = U_Entidade2_Cliente_ListasComerciais::De(*this);
    comerciais.AbreContatos();
    comerciais.AbreSecoes();
}

}  // namespace U_Entidade2_Cliente
