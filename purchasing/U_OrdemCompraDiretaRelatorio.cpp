/*
 * Builds and prints the purchase order document: a group per order, a detail per approved item,
 * and nested reports for installments, purchase requests, conditions of supply and signatures. The
 * constructor creates the queries first, then the bands that point at them, and last hooks the
 * print events; opening the main query by key, number and year supplies the rows. During printing
 * the handlers read the current row of that query and bind its order, item or company to the
 * smaller queries before these open, so the nested reports follow the order on paper. Handlers
 * look elements up by name across one shared list of reports, so a name given while building a
 * band must match the one searched for later.
 */
#include "purchasing/U_OrdemCompraDiretaRelatorio.h"

#include "framework_xe/U_Global_Library.h"
#include "framework_xe/U_TARVO7.h"
#include "platform/db/Field.h"
#include "platform/ui/Translation.h"

namespace U_OrdemCompraDiretaRelatorio {

namespace {

using report::Align;
using report::Band;
using report::Box;
using report::Element;

// Positions and sizes in this document are in millimetres. The printable width follows from the
// margins: 210 - 2 * 6.35 = 197.3, and the last column of the items and totals takes whatever
// remains of it.
constexpr double kMargem = 6.35;
constexpr double kLargura = 210 - 2 * kMargem;
constexpr double kPol = 25.4;  // mm per inch
constexpr char16_t kValor[] = u"#,0.00;-#,0.00";
constexpr char16_t kUnitario[] = u"#,0.0000;-#,0.0000";
// Passed to AplicaMascara, which uses only the part before the first semicolon: 12 digit places in
// groups of three.
constexpr char16_t kInscricao[] = u"000.000.000.000;0;";
constexpr int kPaisSemSolicitacoes = 5860;

// One row per approved item of the orders under the key, with what the document
// prints of the order, its supplier, company, delivery and totals.
const QStringList kRelatorio = {
    "SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.SEQUENCIAL_ORDEM_COMPRA, O.CODIGO_EMPRESA, O.DATA_EMISSAO,",
    "       O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA ORDEM_COMPRA,",
    "       O.ANO_PROCESSO || '/' || O.NUMERO_PROCESSO PROCESSO,",
    "       SUBSTR(TARVO_MAT.F_CONDICAO_PAGAMENTO(O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA), 1, 400) CONDICAO_PAGAMENTO,",
    "       I.CODIGO_MATERIAL, I.QUANTIDADE, I.CODIGO_UNIDADE_MEDIDA UNIDADE_MEDIDA, I.MARCA, I.VALOR_UNITARIO,",
    "       I.PERCENTUAL_IPI, I.VALOR_ICMS_ST, I.VALOR_TOTAL,",
    "       ROUND(I.QUANTIDADE * I.VALOR_UNITARIO * I.PERCENTUAL_IPI / 100, 2) VALOR_IPI,",
    "       I.VALOR_TOTAL + ROUND(I.QUANTIDADE * I.VALOR_UNITARIO * I.PERCENTUAL_IPI / 100, 2) + NVL(I.VALOR_ICMS_ST, 0) VALOR,",
    "       T.TOTAL_ITEM, O.IPI TOTAL_IPI, T.TOTAL_ST, O.FRETE, O.VALOR_ACRESCIMOS VALOR_ACRESCIMO,",
    "       DECODE(O.TIPO_DESCONTO, 'V', O.DESCONTO, O.VALOR_DESCONTOS) VALOR_DESCONTO,",
    "       T.TOTAL_ITEM + NVL(O.IPI, 0) + T.TOTAL_ST + NVL(O.FRETE, 0)",
    "         - NVL(DECODE(O.TIPO_DESCONTO, 'V', O.DESCONTO, O.VALOR_DESCONTOS), 0) + NVL(O.VALOR_ACRESCIMOS, 0) VALOR_TOTAL_ORDEM,",
    "       DECODE(T.UNIDADES, 1, T.QUANTIDADE_TOTAL, NULL) TOTAL_QUANTIDADE,",
    "       ROUND(O.PREVISAO_ENTREGA - DECODE(NVL(P.METODO_CALC_PRAZO_ENTREGA_OC, 'E'),",
    "                                        'A', DECODE(O.APROVADO, 'S', TRUNC(O.DATA_APROVADO), O.DATA_EMISSAO),",
    "                                        'V', TRUNC(SYSDATE), O.DATA_EMISSAO)) || ' Dia(s)' PREVISAO,",
    "       NVL(TARVO_MAT.NOME_MATERIAL(I.CODIGO_MATERIAL, O.CODIGO_FORNECEDOR), M.NOME) MATERIAL,",
    "       O.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL FORNECEDOR,",
    "       F.ENDERECO || ' ' || F.NUMERO FOR_ENDERECO, F.CIDADE FOR_CIDADE, F.CEP FOR_CEP, F.FONE FOR_FONE, F.FAX FOR_FAX,",
    "       F.E_MAIL E_MAIL_FORNECEDOR, O.NOME_VENDEDOR,",
    "       REPLACE(REPLACE(REPLACE(F.CGC, '.', ''), '/', ''), '-', '') FOR_CGC,",
    "       REPLACE(REPLACE(REPLACE(F.INSCRICAO_ESTADUAL, '.', ''), '/', ''), '-', '') FOR_INSCRICAO_ESTADUAL,",
    "       E.RAZAO_SOCIAL EMPRESA, E.ENDERECO || ' ' || E.NUMERO EMP_ENDERECO,",
    "       E.CEP || '   ' || E.CIDADE || ' - ' || E.UF EMP_MUNICIPIO, E.FONE || '  /  ' || E.FAX EMP_FONE_FAX,",
    "       REPLACE(REPLACE(REPLACE(E.CGC, '.', ''), '/', ''), '-', '') EMP_CNPJ,",
    "       REPLACE(REPLACE(REPLACE(E.INSCRICAO_ESTADUAL, '.', ''), '/', ''), '-', '') EMP_IE,",
    "       IND.DESCRICAO DESCRICAO_MOEDA,",
    "       L.DESCRICAO_LOCAL, L.CEP CEP_ENTREGA, L.ENDERECO ENDERECO_ENTREGA, L.BAIRRO BAIRRO_ENTREGA,",
    "       C.UF UF_ENTREGA, C.DESCRICAO CIDADE_ENTREGA,",
    "       DECODE(O.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', 'R', 'A Retirar') TIPO_FRETE,",
    "       (SELECT LISTAGG(FU.NOME || ' (' || H.USUARIO || ') - ' || TO_CHAR(O.DATA_APROVADO, 'DD/MM/YYYY HH24:MI'), ', ')",
    "          FROM TARVO_GER.HISTORICO_WORKFLOW H, TARVO_RH.FUNCIONARIO FU",
    "         WHERE H.ID_TABELA_BASE = 2 AND H.RESPOSTA = 'A' AND H.CHAVE = O.SEQUENCIAL_ORDEM_COMPRA",
    "           AND TRIM(FU.USERNAME(+)) = TRIM(H.USUARIO)) USUARIO_APROVACAO,",
    "       (SELECT MAX(EN.NOME) FROM TARVO_RH.FUNCIONARIO FU, TARVO_VEN.ENTIDADE EN",
    "         WHERE EN.ID_ENTIDADE = FU.ID_ENTIDADE AND TRIM(FU.USERNAME) = TRIM(O.USUARIO_CRIACAO)) FANTASIA,",
    "       TR.RAZAO_SOCIAL || ' (CNPJ: ' || TARVO.FORMATA_CNPJ(TR.CGC) || ')' RAZAO_SOCIAL_TRANSPORTADORAB,",
    "       USER USUARIO, P.IMPRIME_PRAZO_PGTO_OC, P.FORMATO_CONDICAO_PAGAMENTO",
    "  FROM TARVO_MAT.ORDEM_COMPRA O, TARVO_MAT.ITEM_COMPRA I, TARVO_MAT.MATERIAL M, TARVO_MAT.FORNECEDOR F,",
    "       TARVO_FIS.EMPRESA E, TARVO_FIN.INDICE IND, TARVO_MAT.LOCAL_ENTREGA L, TARVO_FIN.CIDADE C,",
    "       TARVO_MAT.PARAMETRO_MATERIAIS P, TARVO_VEN.TRANSPORTADORA TR,",
    "       (SELECT IT.ANO_ORDEM_COMPRA, IT.NUMERO_ORDEM_COMPRA, SUM(IT.VALOR_TOTAL) TOTAL_ITEM,",
    "               SUM(ROUND(NVL(IT.VALOR_ICMS_ST, 0), 2)) TOTAL_ST, SUM(IT.QUANTIDADE) QUANTIDADE_TOTAL,",
    "               COUNT(DISTINCT IT.CODIGO_UNIDADE_MEDIDA) UNIDADES",
    "          FROM TARVO_MAT.ITEM_COMPRA IT WHERE IT.APROVADO = 1",
    "         GROUP BY IT.ANO_ORDEM_COMPRA, IT.NUMERO_ORDEM_COMPRA) T",
    " WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA AND I.APROVADO = 1",
    "   AND T.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND T.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA",
    "   AND M.CODIGO_MATERIAL(+) = I.CODIGO_MATERIAL AND F.CODIGO_FORNECEDOR(+) = O.CODIGO_FORNECEDOR",
    "   AND E.CODIGO_EMPRESA = O.CODIGO_EMPRESA AND IND.CODIGO_INDICE(+) = O.CODIGO_INDICE",
    "   AND L.SEQUENCIAL_LOCAL_ENTREGA(+) = O.SEQUENCIAL_LOCAL_ENTREGA AND C.ID_CIDADE(+) = L.ID_CIDADE",
    "   AND P.CODIGO_EMPRESA(+) = O.CODIGO_EMPRESA AND TR.SEQUENCIAL_TRANSPORTADORA(+) = O.SEQUENCIAL_TRANSPORTADORA",
    "   AND O.NUMERO_ORDEM_COMPRA IN (SELECT NUMERO FROM TARVO.CLAUSULA_IN WHERE CHAVE = :chave)",
    "   AND O.NUMERO_ORDEM_COMPRA = DECODE(:numero, 0, O.NUMERO_ORDEM_COMPRA, :numero)",
    "   AND O.ANO_ORDEM_COMPRA = :ano",
    " ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, I.CODIGO_MATERIAL",
};

// The purchase requests behind an item. The commitment column shows the group's
// stock account under the unified chart of accounts when the order holds a
// stock request of the material.
const QStringList kSolicitacao = {
    "/*PRG# 7410*/",
    "SELECT X.SOLICITACAO, X.QUANTIDADE, X.OBJETO, X.OBSERVACAO, X.NOME_SOLICITANTE, X.USUARIO,",
    "       DECODE(X.ESTOQUE, 1, CC.CONTA || ' - ' || CC.DESCRICAO, X.EMPENHO) EMPENHO",
    "  FROM (SELECT S.ANO_SOLICITACAO, S.NUMERO_SOLICITACAO, S.ANO_SOLICITACAO || ' / ' || S.NUMERO_SOLICITACAO SOLICITACAO,",
    "               S.QUANTIDADE, S.CODIGO_OBJETO_CUSTO || ' - ' || OC.DESCRICAO OBJETO,",
    "               S.CODIGO_EMPENHO || ' - ' || EM.DESCRICAO EMPENHO, S.OBSERVACAO, FU.NOME NOME_SOLICITANTE, S.USUARIO,",
    "               CASE WHEN (SELECT MAX(CT.PLANO_CONTAS_UNIFICADO) FROM TARVO.CONFIG_TARVO CT) = 1",
    "                     AND EXISTS (SELECT 1 FROM TARVO_MAT.SOLICITACAO_COMPRA S2",
    "                                  WHERE S2.ANO_ORDEM_COMPRA = S.ANO_ORDEM_COMPRA AND S2.NUMERO_ORDEM_COMPRA = S.NUMERO_ORDEM_COMPRA",
    "                                    AND S2.CODIGO_MATERIAL = S.CODIGO_MATERIAL AND S2.TIPO_SOLICITACAO = 1)",
    "                    THEN 1 ELSE 0 END ESTOQUE,",
    "               CASE WHEN NVL(PM.UTILIZA_GRUPO_CONTAS, 0) = 0 THEN G.CONTA_CONTABIL",
    "                    ELSE NVL((SELECT MAX(GC.CONTA_ESTOQUE) FROM TARVO_MAT.GRUPO_CONTA_CONTABIL GC",
    "                               WHERE GC.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND GC.CODIGO_GRUPO = M.CODIGO_GRUPO",
    "                                 AND GC.CODIGO_EMPRESA = S.CODIGO_EMPRESA),",
    "                         NVL((SELECT MAX(GC.CONTA_ESTOQUE) FROM TARVO_MAT.GRUPO_CONTA_CONTABIL GC",
    "                               WHERE GC.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND GC.CODIGO_GRUPO = M.CODIGO_GRUPO",
    "                                 AND GC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM TARVO_FIS.FILIAL FI",
    "                                                            WHERE FI.CODIGO_EMPRESA_FILIAL = S.CODIGO_EMPRESA)),",
    "                             (SELECT MAX(GC.CONTA_ESTOQUE) FROM TARVO_MAT.GRUPO_CONTA_CONTABIL GC",
    "                               WHERE GC.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND GC.CODIGO_GRUPO = M.CODIGO_GRUPO",
    "                                 AND GC.CODIGO_EMPRESA IS NULL))) END CONTA_ESTOQUE",
    "          FROM TARVO_MAT.SOLICITACAO_COMPRA S, TARVO_GER.OBJETO_CUSTO OC, TARVO_GER.EMPENHO EM, TARVO_RH.FUNCIONARIO FU,",
    "               TARVO_MAT.MATERIAL M, TARVO_MAT.GRUPO G, TARVO_MAT.PARAMETRO_MATERIAIS PM",
    "         WHERE S.ANO_ORDEM_COMPRA = :ano AND S.NUMERO_ORDEM_COMPRA = :numero AND S.CODIGO_MATERIAL = :material",
    "           AND OC.CODIGO_OBJETO_CUSTO(+) = S.CODIGO_OBJETO_CUSTO AND EM.CODIGO_EMPENHO(+) = S.CODIGO_EMPENHO",
    "           AND FU.CODIGO_FUNCIONARIO(+) = S.CODIGO_FUNCIONARIO AND M.CODIGO_MATERIAL(+) = S.CODIGO_MATERIAL",
    "           AND G.CODIGO_FAMILIA(+) = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO(+) = M.CODIGO_GRUPO",
    "           AND PM.CODIGO_EMPRESA(+) = S.CODIGO_EMPRESA) X, TARVO_FIS.CONTA_CONTABIL CC",
    " WHERE CC.CODIGO_CONTA_CONTABIL(+) = X.CONTA_ESTOQUE",
    " ORDER BY X.ANO_SOLICITACAO, X.NUMERO_SOLICITACAO",
};

// The company's conditions of supply, when a special authority of an item's
// group and family asks for them, or (general) when an authority of the company does.
const QString kCondicoes = QStringLiteral(
    "SELECT DISTINCT SUBSTR(CC.CODIGO_CONDICAO || ' - ' || CC.DESCRICAO, 1, 255) CONDICAO"
    "  FROM TARVO_MAT.CONDICOES_COMPRA CC WHERE CC.CODIGO_EMPRESA = :empresa AND ");
// Completes kCondicoes, whose text ends in AND, so the two only form a statement together. The
// EXISTS does not refer to the outer row: one matching item of the order brings all of the
// company's conditions, and no match brings none. Both halves use :empresa, which is bound once by
// name.
const QString kCondicoesEspeciais = QStringLiteral(
    "EXISTS (SELECT 1 FROM TARVO_MAT.ALCADA_ESPECIAL AE, TARVO_MAT.ITEM_COMPRA I, TARVO_MAT.MATERIAL M"
    "         WHERE AE.CODIGO_EMPRESA = :empresa AND AE.IMPRIME_CONDICOES = 1"
    "           AND I.ANO_ORDEM_COMPRA = :ano AND I.NUMERO_ORDEM_COMPRA = :numero AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL"
    "           AND AE.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND AE.CODIGO_GRUPO = M.CODIGO_GRUPO) ORDER BY 1");
// The other ending of kCondicoes. It depends on the company alone, with no order in it, which is
// why the reopening in the order's footer binds nothing but :empresa.
const QString kCondicoesGerais = QStringLiteral(
    "EXISTS (SELECT 1 FROM TARVO_MAT.ALCADA A WHERE A.CODIGO_EMPRESA = :empresa AND A.IMPRIME = 1) ORDER BY 1");

// An order with a null observation yields no row, so asking whether the query has rows is enough
// to decide if the observation is printed. Line feeds become spaces to keep the text in one
// paragraph.
const QString kObservacao = QStringLiteral(
    "SELECT REPLACE(O.OBSERVACAO, CHR(10), ' ') OBSERVACAO FROM TARVO_MAT.ORDEM_COMPRA O"
    " WHERE O.ANO_ORDEM_COMPRA = :ano AND O.NUMERO_ORDEM_COMPRA = :numero AND O.OBSERVACAO IS NOT NULL");

// DIAS is the stored number of days, while DATA_VENCIMENTO is a text whose form depends on the
// format bound: 0 gives the due date, any other value gives the term. With format 1, a row of 30
// days reads "30 DIAS" and a row of 0 days reads "A Vista". DefineCabecalhoParcelas chooses which
// of the two columns is printed.
const QString kPagamento = QStringLiteral(
    "SELECT P.DATA DIAS,"
    "       DECODE(:formato_condicao_pagamento, 0, TO_CHAR(P.DATA_VENCIMENTO, 'DD/MM/RRRR'),"
    "              DECODE(P.DATA, 0, 'A Vista', P.DATA || ' DIAS')) DATA_VENCIMENTO, P.VALOR_PARCELA"
    "  FROM TARVO_MAT.PAGAMENTO_ORDEM P, TARVO_MAT.FORMA_PAGAMENTO F"
    " WHERE P.ANO_ORDEM_COMPRA = :ano_ordem_compra AND P.NUMERO_ORDEM_COMPRA = :numero_ordem_compra"
    "   AND F.CODIGO_FORMA_PAGAMENTO(+) = P.CODIGO_FORMA_PAGAMENTO"
    " ORDER BY P.DATA");

// Creates a named query with its SQL loaded but not opened; the caller owns it. The elements and
// nested reports keep plain pointers to these queries, so a query must live as long as the report
// that prints it.
std::unique_ptr<db::Query> Consulta(const QString& nome, const QStringList& sql) {
    auto q = std::make_unique<db::Query>(nome);
    // Without the global library the query is still created, only with no connection set, so the
    // layout can be built before or without a database.
    if (U_Global_Library::Global_Library) q->SetDatabase(&U_Global_Library::Global_Library->DBXConnection);
    q->SQL().Assign(sql);
    return q;
}

// Returns the element it was given, so that alignment, stretch, name and shift can be chained
// after the font.
Element& Fonte(Element& e, double pontos, bool negrito = false) { return e.SetFontSize(pontos).SetBold(negrito); }

// The open state is tested first, so a closed query counts as having no rows and is not asked
// whether it is empty.
bool TemLinhas(db::DataSet& q) { return q.Active() && !q.IsEmpty(); }

}  // namespace

// Lays the characters of a text over the places of a mask from left to right; 0, 9 and # each take
// one character and anything else is copied as a separator. With the mask "00.0/0", "1234" becomes
// "12.3/4" and "123" becomes "12.3". The characters are not checked to be digits, and the text is
// expected without punctuation, which the SQL of the main query strips from the registrations.
QString AplicaMascara(const QString& texto, const QString& mascara) {
    // Only the first section of a mask counts; whatever follows a semicolon is dropped here and
    // would otherwise be copied into the result as literal characters.
    const QString m = mascara.section(u';', 0, 0);
    qsizetype posicoes = 0;
    for (QChar c : m) posicoes += c == u'0' || c == u'9' || c == u'#';
    // A text longer than the places in the mask comes back unformatted, because the loop below
    // stops at the end of the mask and would cut off its tail. With no mask configured the text is
    // likewise printed as stored.
    if (m.isEmpty() || texto.size() > posicoes) return texto;
    QString saida;
    qsizetype i = 0;
    for (QChar c : m) {
        // Stopping before the next mask character is looked at keeps a short text from ending in a
        // separator: "123" under "000.000" gives "123", not "123.".
        if (i >= texto.size()) break;
        saida += c == u'0' || c == u'9' || c == u'#' ? texto.at(i++) : c;
    }
    return saida;
}

// The order of the steps matters. The queries come first because the bands take their addresses,
// and the group must exist before the detail, whose item counter resets on the first group. The
// handlers are hooked last and capture this, so the object has to stay at the same address while
// the report is in use.
TRelatorioOrdemCompra::TRelatorioOrdemCompra(ui::Translation* translation) : translation_(translation) {
    CriaConsultas();
    ppReport1.SetCaption(QStringLiteral("Ordem de Compra"));
    ppReport1.SetPaper(QPageSize::A4);
    ppReport1.SetMargins(kMargem, kMargem, kMargem, kMargem);
    ppReport1.SetDataSet(Q_Relatorio.get());
    ppReport1.SetPrintIfEmpty(false);
    ppReport1.SetShowPrintDialog(false);
    // Elemento searches the reports of this list in order. The nested reports add themselves as
    // they are built; one left out could not have its elements found by the handlers.
    relatorios_.push_back(&ppReport1);
    // The group breaks on year and number joined as "year/number", so equal numbers of different
    // years stay separate orders. It relies on the main query being sorted by year and number.
    // Each order starts a new page and its own page count.
    report::Group& pedido = ppReport1.AddGroup(QStringLiteral("ORDEM_COMPRA"));
    pedido.SetNewPage(true).SetResetPageNumber(true);
    DefineCabecalho(pedido.Header());
    DefineDetalhe(ppReport1.Detail());
    DefineRodapeGrupo(pedido.Footer());
    DefineRodapePagina(ppReport1.PageFooter());
    ppReport1.BeforePrint = [this] { ppReport1BeforePrint(); };
    pedido.Header().AfterPagePrint = [this](report::Device d) { ppGroupHeaderBand1AfterPrint(d); };
    ppReport1.Detail().BeforePrint = [this](bool& p) { ppDetailBand1BeforePrint(p); };
    pedido.Footer().BeforePrint = [this](bool& p) { ppGroupFooterBand1BeforePrint(p); };
}

TRelatorioOrdemCompra::~TRelatorioOrdemCompra() = default;

// Creates the queries closed, with the two handlers that fire on opening: the main query receives
// its registration masks after it opens, and the installments receive their parameters just
// before.
void TRelatorioOrdemCompra::CriaConsultas() {
    Q_Relatorio = Consulta(QStringLiteral("Q_Relatorio"), kRelatorio);
    Q_Relatorio->AfterOpen = [this](db::DataSet& d) { Q_RelatorioAfterOpen(d); };
    Q_Solicitacao = Consulta(QStringLiteral("Q_Solicitacao"), kSolicitacao);
    // The special and the general conditions share their first half and differ in the EXISTS that
    // follows it; both return the single column CONDICAO, so one report layout serves both.
    Q_CondicaoFE = Consulta(QStringLiteral("Q_CondicaoFE"), {kCondicoes + kCondicoesEspeciais});
    Q_CondicaoF = Consulta(QStringLiteral("Q_CondicaoF"), {kCondicoes + kCondicoesGerais});
    QR_Obs = Consulta(QStringLiteral("QR_Obs"), {kObservacao});
    Q_PagamentoCompra = Consulta(QStringLiteral("Q_PagamentoCompra"), {kPagamento});
    // The installments follow the order being printed: they reopen with its header.
    Q_PagamentoCompra->BeforeOpen = [this](db::DataSet& d) { ppShape3Print(d); };
}

// Opens the rows to print. The key selects the order numbers listed under it in CLAUSULA_IN; a
// numero of 0 takes all of these, and another value narrows them to that one number, which must
// still be on the list. The year applies in both cases. An order without an approved item returns
// no rows and so is not printed.
void TRelatorioOrdemCompra::AbreRelatorio(int chave, double numero, double ano) {
    Reabre(*Q_Relatorio, {{QStringLiteral("chave"), chave}, {QStringLiteral("numero"), numero}, {QStringLiteral("ano"), ano}});
}

// Closes the query, binds the named values and opens it again, so the rows belong to the new
// values. Parameters not named in the list keep what they had; callers therefore pass each one
// that changes from order to order or item to item. Opening also fires the query's own open
// handlers.
void TRelatorioOrdemCompra::Reabre(db::Query& q, const std::vector<std::pair<QString, db::Value>>& valores) {
    q.Close();
    for (const auto& [nome, valor] : valores) q.ParamByName(nome).SetValue(valor);
    q.Open();
}

// Adds a named caption in Portuguese and, when a Spanish text is given, registers it for Traduz
// under the key "name.Caption". The list keeps a pointer to the element, so the element has to
// remain in its band for as long as the report is printed. Names should be unique, since they are
// also the translation keys.
report::Element& TRelatorioOrdemCompra::Rotulo(Band& band, const QString& nome, const QString& texto, const Box& box,
                                               const QString& espanhol) {
    Element& e = band.AddLabel(texto, box).SetName(nome);
    // A caption without Spanish is not registered and keeps its Portuguese text in either
    // language. This also leaves it free for handlers that set it themselves, as LegendaTotal does
    // with the order's total.
    if (!espanhol.isEmpty()) {
        const QString key = nome + QStringLiteral(".Caption");
        // With no translation object the caption is still listed, and Traduz then falls back on
        // the Portuguese text stored beside it.
        if (translation_) translation_->SetText(key, {texto, espanhol});
        traduziveis_.push_back({&e, key, texto});
    }
    return e;
}

// Reads a column of the main query's current row as text, so the result depends on which row is
// being printed.
QString TRelatorioOrdemCompra::Texto(const char* campo) const {
    return Q_Relatorio->FieldByName(QString::fromLatin1(campo)).AsString();
}

// Group header: the company in a frame with its logo, the order's number and
// issue, the supplier on the left, delivery time, currency and payment condition
// with its installments on the right, the delivery and carrier below them and the
// item headings; what lies below the payment condition moves down as it grows.
void TRelatorioOrdemCompra::DefineCabecalho(Band& b) {
    // A starting height only; the last line of this method sets the final one from the position of
    // the item headings.
    b.SetHeight(101);
    b.AddRectangle({0, 0, kLargura, 29}).SetName(QStringLiteral("ppShape3"));
    // The frame is left empty here. The picture is loaded by ppReport1BeforePrint, when the report
    // first runs.
    logo_ = &b.AddImage({1, 1, 45, 27}).SetName(QStringLiteral("ppImage1"));
    auto empresa = [&](const char* nome, const QString& pt, const QString& es, double top) {
        Fonte(Rotulo(b, QString::fromLatin1(nome), pt, {50, top, 30, 5}, es), 11, true);
    };
    empresa("ppLblFaturar", QStringLiteral("Faturar para:"), QStringLiteral("Facturar a:"), 1);
    Fonte(b.AddField(QStringLiteral("EMPRESA"), {80, 1, 116, 5}), 11, true);
    empresa("ppLblEmpEndereco", QStringLiteral("Endereço:"), QStringLiteral("Dirección:"), 6.5);
    Fonte(b.AddField(QStringLiteral("EMP_ENDERECO"), {80, 6.5, 116, 5}), 11, true);
    empresa("ppLblEmpMunicipio", QStringLiteral("Município:"), QStringLiteral("Ciudad:"), 12);
    Fonte(b.AddField(QStringLiteral("EMP_MUNICIPIO"), {80, 12, 116, 5}), 11, true);
    empresa("ppLblEmpFone", QStringLiteral("Fone/Fax:"), QStringLiteral("Teléfono:"), 17.5);
    Fonte(b.AddField(QStringLiteral("EMP_FONE_FAX"), {80, 17.5, 116, 5}), 11, true);
    empresa("ppLblEmpCnpj", QStringLiteral("CNPJ / I.E."), QStringLiteral("RUC:"), 23);
    db::Query* q = Q_Relatorio.get();
    // Returns a function that is evaluated at print time, not now: the query is still closed here,
    // and the display mask of the field is set only after it opens. The query pointer and the
    // column name are captured by value because both locals are gone by then; the name must be a
    // string literal, as only its pointer is kept.
    auto mascarado = [q](const char* campo) {
        return [q, campo] {
            const db::Field& f = q->FieldByName(QString::fromLatin1(campo));
            return AplicaMascara(f.AsString(), f.DisplayFormat());
        };
    };
    // The same delayed reading for state registrations, but with the fixed mask kInscricao instead
    // of the field's own. A registration of 9 digits fills three groups, as in "123.456.789"; one
    // of more than 12 is printed without separators.
    auto inscricao = [q](const char* campo) {
        return [q, campo] { return AplicaMascara(q->FieldByName(QString::fromLatin1(campo)).AsString(), QString::fromUtf16(kInscricao)); };
    };
    Fonte(b.AddText(mascarado("EMP_CNPJ"), {80, 23, 48, 5}).SetName(QStringLiteral("EMP_CNPJ")), 11, true);
    // The slash is a named element of its own so that Traduz can hide it together with the
    // registration that follows it.
    Fonte(b.AddLabel(QStringLiteral("/"), {128, 23, 4, 5}).SetName(QStringLiteral("ppLblEmpBarra")), 11, true);
    Fonte(b.AddText(inscricao("EMP_IE"), {132, 23, 64, 5}).SetName(QStringLiteral("EMP_IE")), 11, true);

    b.AddLine({0, 30, kLargura, 0});
    Fonte(Rotulo(b, QStringLiteral("ppLblEmissao"), QStringLiteral("Emissão:"), {1, 33, 16, 5}, QStringLiteral("Emisión:")), 9);
    Fonte(b.AddField(QStringLiteral("DATA_EMISSAO"), {17, 33, 30, 5}).SetDisplayFormat(QStringLiteral("dd/mm/yyyy")), 9, true);
    Fonte(Rotulo(b, QStringLiteral("ppLblOrdem"), QStringLiteral("Ordem de Compra Nº"), {55, 30.5, 82, 9},
                 QStringLiteral("Orden de Compra N º")),
          20)
        .SetAlignment(Align::Right);
    Fonte(b.AddField(QStringLiteral("ORDEM_COMPRA"), {139, 30.5, 57, 9}), 20);
    b.AddLine({0, 40, kLargura, 0});

    // The supplier, on the left.
    struct Linha {
        const char* nome;
        const char16_t* pt;
        // Null when the caption has no Spanish text.
        const char16_t* es;
        // For the delivery rows, left also tells the loop whether the row is complete: a value
        // above 1 is the right-hand column and moves on to the next line.
        double left, width;
        // Null when the value is not a plain field and is placed separately, as with the
        // supplier's CNPJ, which needs its mask.
        const char* campo;
        double valueLeft, valueWidth;
    };
    // The order of these entries fixes their height on the page: they start at 42 and step by 4.5,
    // which puts CNPJ at 51, city at 55.5 and phone at 64.5. The masked CNPJ, the registration,
    // the postal code and the fax are added after the loop at those literal heights, so inserting,
    // removing or moving an entry means changing them too. City and phone have narrow values to
    // leave room for the second pair on their line.
    const Linha fornecedor[] = {
        {"ppLblFornecedor", u"Fornecedor:", u"Proveedor:", 1, 22, "FORNECEDOR", 23, 75},
        {"ppLblForEndereco", u"Endereço:", u"Dirección:", 1, 22, "FOR_ENDERECO", 23, 75},
        {"ppLblForCnpj", u"CNPJ:", u"RUC:", 1, 22, nullptr, 0, 0},
        {"ppLblForCidade", u"Cidade:", u"Ciudad:", 1, 22, "FOR_CIDADE", 23, 40},
        {"ppLblVendedor", u"Vendedor(a):", u"Contacto:", 1, 22, "NOME_VENDEDOR", 23, 75},
        {"ppLblForFone", u"Fone:", u"Teléfono:", 1, 22, "FOR_FONE", 23, 30},
        {"ppLblForEmail", u"E-Mail:", u"Correo:", 1, 22, "E_MAIL_FORNECEDOR", 23, 75},
    };
    double y = 42;
    for (const Linha& l : fornecedor) {
        Fonte(Rotulo(b, QString::fromLatin1(l.nome), QString::fromUtf16(l.pt), {l.left, y, l.width, 4.5}, QString::fromUtf16(l.es)), 9);
        if (l.campo) Fonte(b.AddField(QString::fromLatin1(l.campo), {l.valueLeft, y, l.valueWidth, 4.5}), 9, true);
        y += 4.5;
    }
    Fonte(b.AddText(mascarado("FOR_CGC"), {23, 51, 36, 4.5}).SetName(QStringLiteral("FOR_CGC")), 9, true);
    Fonte(b.AddLabel(QStringLiteral("I.E.:"), {60, 51, 9, 4.5}).SetName(QStringLiteral("ppLblForIE")), 9);
    Fonte(b.AddText(inscricao("FOR_INSCRICAO_ESTADUAL"), {69, 51, 30, 4.5}).SetName(QStringLiteral("FOR_INSCRICAO_ESTADUAL")), 9, true);
    Fonte(b.AddLabel(QStringLiteral("Cep:"), {65, 55.5, 9, 4.5}).SetName(QStringLiteral("ppLblForCep")), 9);
    Fonte(b.AddField(QStringLiteral("FOR_CEP"), {74, 55.5, 25, 4.5}).SetName(QStringLiteral("FOR_CEP")), 9, true);
    Fonte(b.AddLabel(QStringLiteral("Fax:"), {55, 64.5, 9, 4.5}), 9);
    Fonte(b.AddField(QStringLiteral("FOR_FAX"), {64, 64.5, 35, 4.5}), 9, true);

    // Delivery time, currency and payment condition, on the right.
    Fonte(Rotulo(b, QStringLiteral("ppLblPrazo"), QStringLiteral("Prazo de Entrega:"), {100, 42, 32, 4.5},
                 QStringLiteral("Plazo de Entrega:")), 9);
    // A number of days followed by "Dia(s)", worked out in the SQL: the expected delivery minus a
    // base date chosen by a company parameter. "A" counts from the approval (from the issue while
    // not approved), "V" from today, and other values from the issue. Delivery on the 20th of an
    // order issued on the 5th prints "15 Dia(s)". Under "V" the same order prints a different
    // number on another day.
    Fonte(b.AddField(QStringLiteral("PREVISAO"), {132, 42, 64, 4.5}), 9, true);
    Fonte(Rotulo(b, QStringLiteral("ppLblMoeda"), QStringLiteral("Moeda:"), {100, 46.5, 32, 4.5}, QStringLiteral("Moneda:")), 9);
    Fonte(b.AddField(QStringLiteral("DESCRICAO_MOEDA"), {132, 46.5, 64, 4.5}), 9, true);
    Fonte(Rotulo(b, QStringLiteral("ppLblCondicao"), QStringLiteral("Condições de Pagamento:"), {100, 51, 60, 4.5},
                 QStringLiteral("Forma de Pago:")), 9);
    // Stretches with its text. The installments shift with this field, and the delivery rows and
    // item headings shift with the installments, so a long condition pushes the whole chain down.
    Element& condicao = Fonte(b.AddField(QStringLiteral("CONDICAO_PAGAMENTO"), {100, 55.5, 96, 4.5}), 9, true).SetStretch(true);

    // The member owns the nested report, while the band and the list of reports only refer to it;
    // it must therefore outlive the printing of the main report.
    ppSubReportParcelas = std::make_unique<report::Report>();
    report::Report& parcelas = *ppSubReportParcelas;
    relatorios_.push_back(&parcelas);
    parcelas.SetDataSet(Q_PagamentoCompra.get());
    parcelas.SetPrintIfEmpty(false);
    // The installments change with each order, so the rows have to be fetched again when the
    // nested report prints. Opening fires the BeforeOpen handler, which binds the order being
    // printed.
    parcelas.SetReopenDataSet(true);
    Band& titulo = parcelas.ColumnHeader().SetHeight(4);
    // The caption, the date column and the value caption are named because DefineCabecalhoParcelas
    // rewrites them; the texts and field set here are the defaults.
    Fonte(titulo.AddLabel(QStringLiteral("Data Vencimento"), {0, 0, 40, 4}).SetName(QStringLiteral("ppLblDataVencimento")), 8, true);
    Fonte(titulo.AddLabel(QStringLiteral("Valor Parcela"), {42, 0, 30, 4}).SetName(QStringLiteral("ppLblValorParcela")), 8, true)
        .SetAlignment(Align::Right);
    Band& parcela = parcelas.Detail().SetHeight(4);
    Fonte(parcela.AddField(QStringLiteral("DATA_VENCIMENTO"), {0, 0, 40, 4}).SetName(QStringLiteral("ppDBVencimento")), 8);
    Fonte(parcela.AddField(QStringLiteral("VALOR_PARCELA"), {42, 0, 30, 4}), 8)
        .SetDisplayFormat(QString::fromUtf16(kValor))
        .SetAlignment(Align::Right);
    // Up to three installments fit beside the supplier; more push down what lies below.
    Element& sub = b.AddSubReport(parcelas, {100, 60.5, 96, 13.5}).SetName(QStringLiteral("ppSubReportParcelas"));
    // Second link of the chain: it follows the payment condition, and everything added to this
    // band after it follows it in turn. An element below that lacks its own shift would stay in
    // place and be overprinted.
    sub.ShiftRelativeTo(&condicao);

    // Below the installments: the purchase process, delivery and carrier.
    const Linha entrega[] = {
        {"ppLblProcesso", u"Processo de Compra:", nullptr, 1, 32, "PROCESSO", 33, 64},
        {"ppLblLocal", u"Local Entrega:", nullptr, 100, 32, "DESCRICAO_LOCAL", 132, 64},
        {"ppLblCepEntrega", u"Cep Entrega:", nullptr, 1, 32, "CEP_ENTREGA", 33, 64},
        {"ppLblEnderecoEntrega", u"Endereço Entrega:", nullptr, 100, 32, "ENDERECO_ENTREGA", 132, 64},
        {"ppLblUfEntrega", u"Estado Entrega:", nullptr, 1, 32, "UF_ENTREGA", 33, 64},
        {"ppLblBairroEntrega", u"Bairro Entrega:", nullptr, 100, 32, "BAIRRO_ENTREGA", 132, 64},
        {"ppLblCidadeEntrega", u"Município Entrega:", nullptr, 1, 32, "CIDADE_ENTREGA", 33, 64},
        {"ppLblFrete", u"Frete:", u"Flete:", 100, 32, "TIPO_FRETE", 132, 64},
        {"ppLblTransportadora", u"Transportadora:", nullptr, 1, 32, "RAZAO_SOCIAL_TRANSPORTADORAB", 33, 163},
    };
    // Starts just below the installments, whose box ends at 60.5 + 13.5 = 74.
    y = 74.5;
    for (const Linha& l : entrega) {
        // A null Spanish text becomes an empty string, which Rotulo takes as nothing to translate.
        const QString es = l.es ? QString::fromUtf16(l.es) : QString();
        Fonte(Rotulo(b, QString::fromLatin1(l.nome), QString::fromUtf16(l.pt), {l.left, y, l.width, 4.5}, es), 9).ShiftRelativeTo(&sub);
        Fonte(b.AddField(QString::fromLatin1(l.campo), {l.valueLeft, y, l.valueWidth, 4.5}), 9, true).ShiftRelativeTo(&sub);
        // Entries come in pairs, left then right, and the line advances only after the right-hand
        // one. Four pairs take y from 74.5 to 92.5; two left-hand entries in a row would land on
        // the same line.
        if (l.left > 1) y += 4.5;
    }
    // The carrier is the last entry and has no right-hand partner, so the loop has not moved past
    // it. This step brings the item headings to 97.
    y += 4.5;
    struct Coluna {
        const char16_t* titulo;
        double left, width;
    };
    // Each heading begins where the previous one ends, from 0 to the full width. The left
    // positions are repeated as literals by the fields of DefineDetalhe, so a column is moved or
    // resized in both places.
    const Coluna colunas[] = {{u"SEQ.", 0, 8},          {u"QTDE", 8, 14},        {u"UND", 22, 10},
                              {u"COD. INTERNO", 32, 24}, {u"MARCA", 56, 18},      {u"PRODUTO", 74, 56},
                              {u"VALOR UNITÁRIO", 130, 28}, {u"IPI", 158, 10},    {u"ST", 168, 12},
                              {u"TOTAL", 180, kLargura - 180}};
    for (const Coluna& c : colunas)
        Fonte(b.AddLabel(QString::fromUtf16(c.titulo), {c.left, y, c.width, 4.5}), 9, true).SetItalic(true).ShiftRelativeTo(&sub);
    // Headings at 97 give a band of 102, just enough to enclose them before any stretching.
    b.SetHeight(y + 5);
}

// One item, and under its material the purchase requests behind it.
void TRelatorioOrdemCompra::DefineDetalhe(Band& b) {
    b.SetHeight(5);
    b.AddLine({0, 0, kLargura, 0});
    // Numbers the items of an order from 1: the counter resets on the order group, which is why
    // that group has to be added to the report before this method runs.
    Fonte(b.AddCount({0, 0.5, 7, 4}), 8).SetResetGroup(ppReport1.Groups().front().get()).SetAlignment(Align::Right);
    Fonte(b.AddField(QStringLiteral("QUANTIDADE"), {8, 0.5, 13, 4}), 8).SetAlignment(Align::Right);
    Fonte(b.AddField(QStringLiteral("UNIDADE_MEDIDA"), {22, 0.5, 10, 4}), 8);
    Fonte(b.AddField(QStringLiteral("CODIGO_MATERIAL"), {32, 0.5, 24, 4}), 8);
    Fonte(b.AddField(QStringLiteral("MARCA"), {56, 0.5, 18, 4}), 8);
    // A long material name wraps and grows downwards; the nested report of requests is shifted
    // against this field so that it begins below the last line of the name.
    Element& material = Fonte(b.AddField(QStringLiteral("MATERIAL"), {74, 0.5, 56, 4}), 8).SetStretch(true);
    const QString valor = QString::fromUtf16(kValor);
    Fonte(b.AddField(QStringLiteral("VALOR_UNITARIO"), {130, 0.5, 26, 4}), 8)
        .SetDisplayFormat(QString::fromUtf16(kUnitario))
        .SetAlignment(Align::Right);
    Fonte(b.AddField(QStringLiteral("PERCENTUAL_IPI"), {158, 0.5, 10, 4}), 8).SetDisplayFormat(valor).SetAlignment(Align::Right);
    Fonte(b.AddField(QStringLiteral("VALOR_ICMS_ST"), {168, 0.5, 12, 4}), 8).SetDisplayFormat(valor).SetAlignment(Align::Right);
    // This is the item with its taxes, not the stored item total: VALOR adds the IPI, rounded to
    // two places, and the ICMS ST. A total of 50.00 for 10 units at 5.00, with 10% IPI and 2.00 of
    // ST, prints 50.00 + 5.00 + 2.00 = 57.00. The column therefore does not add up to the subtotal
    // in the footer, which leaves both taxes out.
    Fonte(b.AddField(QStringLiteral("VALOR"), {180, 0.5, kLargura - 180, 4}), 8).SetDisplayFormat(valor).SetAlignment(Align::Right);

    ppSubReportSolicitacao = std::make_unique<report::Report>();
    report::Report& s = *ppSubReportSolicitacao;
    relatorios_.push_back(&s);
    // The query is reopened by the item's BeforePrint handler, so no reopening is asked of the
    // nested report itself, unlike the installments.
    s.SetDataSet(Q_Solicitacao.get());
    s.SetPrintIfEmpty(false);
    // Groups by request so that its observation can go in a group footer, which grows with the
    // text and can be dropped when there is none, while the frame in the detail keeps its fixed
    // height.
    report::Group& pedido = s.AddGroup(QStringLiteral("SOLICITACAO"));
    Band& d = s.Detail().SetHeight(9);
    // The nested report sits 20 mm in from the left edge, and the widths inside it are taken from
    // what is left: 197.3 - 20 = 177.3.
    const double w = kLargura - 20;
    d.AddRectangle({0, 0.5, w, 8.5});
    Fonte(Rotulo(d, QStringLiteral("ppLblSolicitacao"), QStringLiteral("Solicitação:"), {1, 1, 17, 3.5}, QStringLiteral("Solicitud:")), 7);
    Fonte(d.AddField(QStringLiteral("SOLICITACAO"), {18, 1, 25, 3.5}), 7, true);
    Fonte(Rotulo(d, QStringLiteral("ppLblQuantidade"), QStringLiteral("Quantidade:"), {45, 1, 16, 3.5}, QStringLiteral("Cantidad:")), 7);
    Fonte(d.AddField(QStringLiteral("QUANTIDADE"), {61, 1, 20, 3.5}), 7, true).SetDisplayFormat(valor);
    Fonte(d.AddLabel(QStringLiteral("Obj. Custo:"), {83, 1, 15, 3.5}), 7);
    Fonte(d.AddField(QStringLiteral("OBJETO"), {98, 1, w - 99, 3.5}), 7, true);
    Fonte(d.AddLabel(QStringLiteral("Empenho:"), {1, 5, 20, 3.5}).SetName(QStringLiteral("ppLblEmpenho")), 7);
    Fonte(d.AddField(QStringLiteral("EMPENHO"), {21, 5, 80, 3.5}), 7, true);
    Fonte(d.AddLabel(QStringLiteral("Solicitante:"), {103, 5, 16, 3.5}), 7);
    Fonte(d.AddField(QStringLiteral("NOME_SOLICITANTE"), {119, 5, w - 120, 3.5}), 7, true);
    Band& obs = pedido.Footer().SetHeight(4.5);
    Fonte(Rotulo(obs, QStringLiteral("ppLblObsSolicitacao"), QStringLiteral("Observação:"), {1, 0.5, 17, 3.5},
                 QStringLiteral("Observación:")), 7);
    Fonte(obs.AddField(QStringLiteral("OBSERVACAO"), {18, 0.5, w - 19, 3.5}), 7).SetStretch(true);
    // These two handlers belong to the bands of the nested report: one sets the commitment caption
    // for each request, the other leaves out the observation band when it is blank.
    d.BeforePrint = [this](bool& p) { ppDetailBand2BeforePrint(p); };
    obs.BeforePrint = [this](bool& p) { ppGroupFooterBand2BeforePrint(p); };
    // Placed with no height of its own, directly below the item line. An item without requests
    // adds nothing here, because the nested report does not print when empty.
    b.AddSubReport(s, {20, 5, w, 0}).SetName(QStringLiteral("ppSubReportSolicitacao")).ShiftRelativeTo(&material);
}

// The order's totals on the right; on the left the quantity total and the
// conditions of supply, or the approvals.
void TRelatorioOrdemCompra::DefineRodapeGrupo(Band& b) {
    // Seven totals from 1 in steps of 4.7 end at 33.8, so a further line needs a higher band.
    b.SetHeight(35);
    b.AddLine({0, 0, kLargura, 0});
    struct Total {
        const char* nome;
        const char16_t* pt;
        const char16_t* es;
        const char* campo;
    };
    // The amounts come ready from the SQL, and the last is the sum of those above with the
    // discount subtracted: items 100.00, freight 20.00, IPI 10.00, ST 5.00, discount 15.00 and no
    // surcharge give 120.00. A change in how one part is calculated has to be repeated in the
    // expression of VALOR_TOTAL_ORDEM, or the printed column stops adding up. The discount is
    // taken from DESCONTO when the order's discount type is "V", and from VALOR_DESCONTOS
    // otherwise.
    const Total totais[] = {
        {"ppLblSubTotal", u"Sub Total:", nullptr, "TOTAL_ITEM"},   {"ppLblFreteTotal", u"Frete:", u"Flete:", "FRETE"},
        {"ppLblIpi", u"IPI:", nullptr, "TOTAL_IPI"},               {"ppLblSt", u"ST:", nullptr, "TOTAL_ST"},
        {"ppLblDescontos", u"Descontos:", u"Descuentos:", "VALOR_DESCONTO"},
        {"ppLblAcrescimos", u"Acréscimos:", u"Acumulaciones:", "VALOR_ACRESCIMO"},
        {"ppLblTotal", u"Total:", nullptr, "VALOR_TOTAL_ORDEM"},
    };
    double y = 1;
    for (const Total& t : totais) {
        const QString es = t.es ? QString::fromUtf16(t.es) : QString();
        // The comparison is true only on the first pass, where y still holds its starting value,
        // so it is the subtotal's caption that comes out bold. Changing the start of y means
        // changing it here as well.
        Fonte(Rotulo(b, QString::fromLatin1(t.nome), QString::fromUtf16(t.pt), {140, y, 27, 4.6}, es), 10, y == 1)
            .SetAlignment(Align::Right);
        Fonte(b.AddField(QString::fromLatin1(t.campo), {167, y, kLargura - 167, 4.6}), 10)
            .SetDisplayFormat(QString::fromUtf16(kValor))
            .SetAlignment(Align::Right);
        y += 4.7;
    }
    // Sum and unit make sense only when the items share one unit of measure; both are named so
    // that the footer's handler can hide them together.
    Fonte(b.AddSum(QStringLiteral("QUANTIDADE"), {1, 1, 30, 4.6}), 10).SetName(QStringLiteral("ppTotalQuantidade")).SetAlignment(Align::Right);
    Fonte(b.AddField(QStringLiteral("UNIDADE_MEDIDA"), {32, 1, 15, 4.6}), 10).SetName(QStringLiteral("ppTotalUnidade"));

    // The suffixes "FE", "F" and "Assinaturas" become part of the element names, and the footer's
    // handler builds the same names from the same three suffixes to show or hide the observation.
    ppSubReportCondicaoFE = DefineCondicoes(*Q_CondicaoFE, QStringLiteral("FE"));
    ppSubReportCondicaoF = DefineCondicoes(*Q_CondicaoF, QStringLiteral("F"));
    ppSubReportAssinaturas = DefineAssinaturas();
    // The three nested reports share one starting place, and the footer's handler decides for each
    // order which of them are visible. Each is shifted against the one before it, so they would
    // follow one another instead of overlapping if more than one had content.
    Element& especiais = b.AddSubReport(*ppSubReportCondicaoFE, {1, 7, 136, 0}).SetName(QStringLiteral("ppSubReportCondicaoFE"));
    Element& gerais = b.AddSubReport(*ppSubReportCondicaoF, {1, 7, 136, 0}).SetName(QStringLiteral("ppSubReportCondicaoF"));
    gerais.ShiftRelativeTo(&especiais);
    b.AddSubReport(*ppSubReportAssinaturas, {1, 7, 136, 0}).SetName(QStringLiteral("ppSubReportAssinaturas")).ShiftRelativeTo(&gerais);
}

// The order's observation and, with the conditions, the supplier's signature block.
void TRelatorioOrdemCompra::ObservacaoEAssinatura(Band& b, const QString& prefixo, bool comGerente) {
    // The suffix keeps the names apart: this block is built three times, and a lookup by name
    // returns the first match across the reports.
    Fonte(Rotulo(b, QStringLiteral("ppLblObs") + prefixo, QStringLiteral("Observação:"), {0, 1, 20, 4}), 8, true)
        .SetName(QStringLiteral("ppLblObs") + prefixo);
    // Reads from QR_Obs instead of the report's own rows, so the same observation appears
    // whichever of the three blocks is printed. It stretches, and what follows in the block is
    // shifted against it.
    Element& obs = Fonte(b.AddField(QStringLiteral("OBSERVACAO"), {20, 1, 116, 4}, QR_Obs.get()), 8)
                       .SetStretch(true)
                       .SetName(QStringLiteral("QR_Obs") + prefixo);
    // The approvals block ends here and adds its own lines; the blocks with conditions go on with
    // the places for date, manager and approval.
    if (!comGerente) return;
    // Blank places for a handwritten date. This and the rest of the block are shifted against the
    // observation, so the lines for signing stay below a long text.
    Fonte(b.AddLabel(QStringLiteral("       /       /           "), {0, 11, 40, 4}), 8).SetAlignment(Align::Center).ShiftRelativeTo(&obs);
    b.AddLine({0, 15, 40, 0}).ShiftRelativeTo(&obs);
    Fonte(Rotulo(b, QStringLiteral("ppLblData") + prefixo, QStringLiteral("Data"), {0, 15.5, 40, 4}, QStringLiteral("Fecha")), 8)
        .SetAlignment(Align::Center)
        .ShiftRelativeTo(&obs);
    b.AddLine({48, 15, 40, 0}).ShiftRelativeTo(&obs);
    Fonte(b.AddLabel(QStringLiteral("Gerente"), {48, 15.5, 40, 4}), 8).SetAlignment(Align::Center).ShiftRelativeTo(&obs);
    b.AddLine({96, 15, 40, 0}).ShiftRelativeTo(&obs);
    Fonte(Rotulo(b, QStringLiteral("ppLblAprovacao") + prefixo, QStringLiteral("Aprovação"), {96, 15.5, 40, 4},
                 QStringLiteral("Aprobación")), 8)
        .SetAlignment(Align::Center)
        .ShiftRelativeTo(&obs);
}

// Builds one conditions report over the given query and hands it to the caller, who must keep it:
// the list of reports holds only a plain pointer. Moving the unique_ptr is harmless to that
// pointer, since the report itself stays where it was allocated. With no rows nothing is printed,
// title and signature block included.
std::unique_ptr<report::Report> TRelatorioOrdemCompra::DefineCondicoes(db::Query& condicoes, const QString& prefixo) {
    auto r = std::make_unique<report::Report>();
    relatorios_.push_back(r.get());
    r->SetDataSet(&condicoes);
    r->SetPrintIfEmpty(false);
    Band& titulo = r->Title().SetHeight(5);
    // A vertical rule with no width. The one with suffix "FE" is lengthened later by
    // ppSummaryBand3BeforePrint, which finds it by this name.
    titulo.AddLine({0, 0, 0, 5}).SetName(QStringLiteral("ppLine") + prefixo);
    Fonte(Rotulo(titulo, QStringLiteral("ppLblCondicoes") + prefixo, QStringLiteral("LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO"),
                 {2, 0.5, 134, 4}, QStringLiteral("LEA CON ATENCION TODOS LOS TÉRMINOS Y CONDICIONES DE LA OFERTA")),
          8, true);
    Band& d = r->Detail().SetHeight(4);
    Fonte(d.AddField(QStringLiteral("CONDICAO"), {2, 0, 134, 4}), 8).SetStretch(true).SetFrame(true);
    Band& resumo = r->Summary().SetHeight(20);
    ObservacaoEAssinatura(resumo, prefixo, true);
    resumo.BeforePrint = [this](bool& p) { ppSummaryBand3BeforePrint(p); };
    return r;
}

// Builds the block used when the order has no conditions to print: the observation, who approved
// it electronically and the buyer. All of it is in the summary band.
std::unique_ptr<report::Report> TRelatorioOrdemCompra::DefineAssinaturas() {
    auto r = std::make_unique<report::Report>();
    relatorios_.push_back(r.get());
    // The provider reports no row from the first call on, so the report runs without a data set
    // and without detail lines, leaving just its summary.
    r->SetRowProvider([](int) { return false; });
    Band& b = r->Summary().SetHeight(15);
    ObservacaoEAssinatura(b, QStringLiteral("Assinaturas"), false);
    // The pointer is used unchecked, so the name must be exactly what ObservacaoEAssinatura
    // builds: "QR_Obs" followed by the suffix passed above.
    Element& obs = *b.Find(QStringLiteral("QR_ObsAssinaturas"));
    Fonte(Rotulo(b, QStringLiteral("ppLblAprovadoPor"), QStringLiteral("Aprovado eletronicamente por:"), {0, 6, 45, 4},
                 QStringLiteral("Aprobado electrónicamente por:")),
          8, true)
        .ShiftRelativeTo(&obs);
    // The list of approvers is read from the main query, not from this report, which has no rows.
    // The SQL joins those who answered "A" in the order's workflow, each with the order's single
    // approval date. It may take several lines, so the buyer below is shifted against it.
    Element& aprovadores =
        Fonte(b.AddField(QStringLiteral("USUARIO_APROVACAO"), {45, 6, 91, 4}, Q_Relatorio.get()), 8).SetStretch(true).ShiftRelativeTo(&obs);
    Fonte(b.AddLabel(QStringLiteral("Comprador(a):"), {0, 11, 45, 4}), 8, true).ShiftRelativeTo(&aprovadores);
    // FANTASIA holds the name found for the user who created the order; it stays blank when that
    // user has no matching employee record.
    Fonte(b.AddField(QStringLiteral("FANTASIA"), {45, 11, 91, 4}, Q_Relatorio.get()), 8).ShiftRelativeTo(&aprovadores);
    b.BeforePrint = [this](bool& p) { ppSummaryBand3BeforePrint(p); };
    return r;
}

void TRelatorioOrdemCompra::DefineRodapePagina(Band& b) {
    b.SetHeight(7);
    b.AddLine({0, 0.5, kLargura, 0});
    Fonte(b.AddLabel(QStringLiteral("ORVALIS Software"), {0, 1.5, 50, 4}), 8);
    Fonte(b.AddLabel(QStringLiteral("Usuário"), {70, 1.5, 14, 4}), 8);
    // This is Oracle's USER, the account of the database session that ran the query, so it comes
    // from the rows and not from the screen.
    Fonte(b.AddField(QStringLiteral("USUARIO"), {84, 1.5, 40, 4}), 8);
    Fonte(b.AddLabel(QStringLiteral("Emissão"), {140, 1.5, 14, 4}), 8);
    Fonte(b.AddSystem(report::SysValue::DateTime, {154, 1.5, kLargura - 154, 4}), 8)
        .SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"))
        .SetName(QStringLiteral("ppSystemVariable1"));
}

// Returns the first element with that name, searching the main report and then the nested ones in
// the order they were built, or null when there is none. The callers in this file use the result
// unchecked, so renaming an element requires changing the names they look up.
report::Element* TRelatorioOrdemCompra::Elemento(const QString& nome) const {
    for (const report::Report* r : relatorios_)
        if (report::Element* e = r->FindElement(nome)) return e;
    return nullptr;
}

// False when there is no translation object or it has no dispatcher, so the document then follows
// the Portuguese layout.
bool TRelatorioOrdemCompra::Espanhol() const {
    return translation_ && translation_->Dispatcher() &&
           translation_->Dispatcher()->ActiveLanguage() == ui::LangDispatcher::Spanish;
}

// Sets each registered caption again from its key, so it can run before every print and picks up a
// change of language in both directions. It has to come before handlers that choose a caption
// themselves, as it would overwrite theirs if the caption were registered.
void TRelatorioOrdemCompra::Traduz() {
    for (const Traduzivel& t : traduziveis_) t.element->SetText(translation_ ? translation_->GetText(t.key) : t.portugues);
    // Spanish documents carry no state registration or postal code of the supplier.
    const bool mostra = !Espanhol();
    // The company's own state registration and the slash before it are hidden as well. Visibility
    // is set in both cases, so the elements return when the language goes back to Portuguese.
    for (const char* nome : {"ppLblForIE", "FOR_INSCRICAO_ESTADUAL", "ppLblForCep", "FOR_CEP", "ppLblEmpBarra", "EMP_IE"})
        Elemento(QString::fromLatin1(nome))->SetVisible(mostra);
}

// Chooses what the first column of the installments shows. "D" prints the due date column and
// anything else the number of days; a format of 1 overrides both and prints DATA_VENCIMENTO, which
// the query then fills with the term as text. An installment of 30 days thus shows as 30 under
// "Dias Vencimento", or as "30 DIAS" under "Forma Pagamento". It sets captions and field only; the
// format bound to the query comes from the order's row.
void TRelatorioOrdemCompra::DefineCabecalhoParcelas(const QString& imprimePrazoPgto, const db::Value& formatoCondicaoPagamento) {
    Element& vencimento = *Elemento(QStringLiteral("ppLblDataVencimento"));
    Element& coluna = *Elemento(QStringLiteral("ppDBVencimento"));
    Element& valor = *Elemento(QStringLiteral("ppLblValorParcela"));
    if (imprimePrazoPgto == u"D") {
        vencimento.SetText(QStringLiteral("Data Vencimento"));
        coluna.SetField(QStringLiteral("DATA_VENCIMENTO"));
    } else {
        vencimento.SetText(QStringLiteral("Dias Vencimento"));
        coluna.SetField(QStringLiteral("DIAS"));
    }
    // Put back on every call, so that "Valor" from an earlier call with format 1 does not remain.
    valor.SetText(QStringLiteral("Valor Parcela"));
    // Null is tested first and counts as any format other than 1, leaving the choice made above.
    if (!formatoCondicaoPagamento.IsNull() && formatoCondicaoPagamento.AsInteger() == 1) {
        vencimento.SetText(QStringLiteral("Forma Pagamento"));
        coluna.SetField(QStringLiteral("DATA_VENCIMENTO"));
        valor.SetText(QStringLiteral("Valor"));
    }
}

// Before the report: the logo (once; an unreadable one leaves the area empty),
// the total's currency, the requests shown unless the company is in country
// 5860, and the texts of the interface language.
void TRelatorioOrdemCompra::ppReport1BeforePrint() {
    // The flag is set before loading, so a failure is not retried on later runs. While the image
    // is hidden nothing is loaded and the flag stays clear, so the logo can still be loaded if it
    // is made visible for a later run.
    if (!logoTentado_ && logo_->Visible()) {
        logoTentado_ = true;
        try {
            // No logo configured is not an error: the optional comes back empty and the frame is
            // left as it is. An exception while reading is caught below, so the order still
            // prints.
            if (const std::optional<QImage> logo = U_TARVO7::LogotipoEmpresa()) logo_->SetImage(*logo);
        } catch (const std::exception&) {
            logo_->SetImage(QImage());
        }
    }
    Traduz();
    LegendaTotal();
    // With no country configured the requests are shown; the null test comes first so that the
    // number is read only when there is one.
    const db::Value pais = U_TARVO7::LeConfiguracao(QStringLiteral("codigo_pais_empresa"));
    Elemento(QStringLiteral("ppSubReportSolicitacao"))->SetVisible(pais.IsNull() || pais.AsInteger() != kPaisSemSolicitacoes);
}

// The total's caption names the currency of the order on the rows.
void TRelatorioOrdemCompra::LegendaTotal() {
    // With no open rows the currency is empty and the caption is plain "Total:". Otherwise the
    // description must match exactly: "DOLAR" gives "Total USD:", "GUARANI" gives "Total GS:", and
    // any other currency also falls back to "Total:".
    const QString moeda = TemLinhas(*Q_Relatorio) ? Texto("DESCRICAO_MOEDA") : QString();
    Elemento(QStringLiteral("ppLblTotal"))
        ->SetText(moeda == u"DOLAR" ? QStringLiteral("Total USD:") : moeda == u"GUARANI" ? QStringLiteral("Total GS:") : QStringLiteral("Total:"));
}

// Runs at each opening of the main query, once its fields can be reached. The configured mask is
// stored as the display format of the supplier's and the company's CNPJ, from where the header's
// text functions read it while printing.
void TRelatorioOrdemCompra::Q_RelatorioAfterOpen(db::DataSet& dataSet) {
    const QString mascara = U_TARVO7::LeConfiguracao(QStringLiteral("mascara_cnpj")).AsString();
    dataSet.FieldByName(QStringLiteral("FOR_CGC")).SetDisplayFormat(mascara);
    dataSet.FieldByName(QStringLiteral("EMP_CNPJ")).SetDisplayFormat(mascara);
}

// The installments of the order being printed, in its payment-condition format.
void TRelatorioOrdemCompra::ppShape3Print(db::DataSet&) {
    // With no order on the main query there is nothing to bind, and its fields are not read; the
    // installments then keep their previous parameters.
    if (!TemLinhas(*Q_Relatorio)) return;
    // The format is passed on as the raw value, null included. In the query's DECODE a null does
    // not equal 0, so it selects the term as text, not the date.
    Q_PagamentoCompra->ParamByName(QStringLiteral("formato_condicao_pagamento"))
        .SetValue(Q_Relatorio->FieldByName(QStringLiteral("FORMATO_CONDICAO_PAGAMENTO")).Value());
    Q_PagamentoCompra->ParamByName(QStringLiteral("ano_ordem_compra")).SetValue(Q_Relatorio->FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).Value());
    Q_PagamentoCompra->ParamByName(QStringLiteral("numero_ordem_compra"))
        .SetValue(Q_Relatorio->FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).Value());
}

// Tells the owner of the report, if it has set the callback, that the header of an order went out;
// the arguments are number first, then year. The device is not considered, so the callback must
// cope with being called for whichever one the event is raised.
void TRelatorioOrdemCompra::ppGroupHeaderBand1AfterPrint(report::Device) {
    if (AtualizarOrdemCompra)
        AtualizarOrdemCompra(Q_Relatorio->FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).AsFloat(),
                             Q_Relatorio->FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).AsFloat());
}

// Fetches the requests of the item about to be printed, so that the nested report below it finds
// the right rows. The material is part of the key: bound by order alone, every item would show the
// requests of the whole order.
void TRelatorioOrdemCompra::ppDetailBand1BeforePrint(bool&) {
    Reabre(*Q_Solicitacao, {{QStringLiteral("ano"), Q_Relatorio->FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).Value()},
                            {QStringLiteral("numero"), Q_Relatorio->FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).Value()},
                            {QStringLiteral("material"), Q_Relatorio->FieldByName(QStringLiteral("CODIGO_MATERIAL")).Value()}});
}

// Under the unified chart of accounts the caption reads "Conta Contábil:" instead of "Empenho:". A
// setting that is missing counts as not unified.
void TRelatorioOrdemCompra::ppDetailBand2BeforePrint(bool&) {
    const db::Value unificado = U_TARVO7::LeConfiguracao(QStringLiteral("plano_contas_unificado"));
    Elemento(QStringLiteral("ppLblEmpenho"))
        ->SetText(!unificado.IsNull() && unificado.AsInteger() == 1 ? QStringLiteral("Conta Contábil:") : QStringLiteral("Empenho:"));
}

// Skips the band when the observation is blank, which avoids an empty caption and its 4.5 mm under
// each request.
void TRelatorioOrdemCompra::ppGroupFooterBand2BeforePrint(bool& print) {
    print = !Q_Solicitacao->FieldByName(QStringLiteral("OBSERVACAO")).AsString().isEmpty();
}

// Each order's footer: its conditions, observation and quantity total, and the
// total's caption in its own currency (orders of several currencies on paper
// would otherwise all carry the first one's).
void TRelatorioOrdemCompra::ppGroupFooterBand1BeforePrint(bool&) {
    LegendaTotal();
    const db::Value empresa = Q_Relatorio->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    const db::Value numero = Q_Relatorio->FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).Value();
    const db::Value ano = Q_Relatorio->FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).Value();
    Reabre(*Q_CondicaoFE, {{QStringLiteral("empresa"), empresa}, {QStringLiteral("numero"), numero}, {QStringLiteral("ano"), ano}});
    // Company alone, as the general conditions do not depend on the order.
    Reabre(*Q_CondicaoF, {{QStringLiteral("empresa"), empresa}});
    Reabre(*QR_Obs, {{QStringLiteral("ano"), ano}, {QStringLiteral("numero"), numero}});
    // TOTAL_QUANTIDADE serves only as a flag here: the SQL leaves it null when the approved items
    // use more than one unit. 2 KG and 3 KG show "5 KG"; 2 KG and 3 UN show neither sum nor unit.
    const bool quantidade = !Q_Relatorio->FieldByName(QStringLiteral("TOTAL_QUANTIDADE")).IsNull();
    Elemento(QStringLiteral("ppTotalQuantidade"))->SetVisible(quantidade);
    Elemento(QStringLiteral("ppTotalUnidade"))->SetVisible(quantidade);
    // Special conditions take precedence over general ones, and the approvals appear only when
    // both are missing. This must follow the reopenings above, since it looks at the rows they
    // fetched.
    const bool especiais = TemLinhas(*Q_CondicaoFE);
    const bool gerais = TemLinhas(*Q_CondicaoF);
    Elemento(QStringLiteral("ppSubReportCondicaoFE"))->SetVisible(especiais);
    // Visible even when there are no general conditions: its report does not print when empty, so
    // the approvals block made visible below takes its place.
    Elemento(QStringLiteral("ppSubReportCondicaoF"))->SetVisible(!especiais);
    Elemento(QStringLiteral("ppSubReportAssinaturas"))->SetVisible(!especiais && !gerais);
    // Caption and text are switched together in all three blocks, whichever one is printed, so an
    // order without an observation shows no caption and the next order with one gets it back.
    const bool observacao = TemLinhas(*QR_Obs);
    for (const char* prefixo : {"FE", "F", "Assinaturas"}) {
        Elemento(QStringLiteral("ppLblObs") + QString::fromLatin1(prefixo))->SetVisible(observacao);
        Elemento(QStringLiteral("QR_Obs") + QString::fromLatin1(prefixo))->SetVisible(observacao);
    }
}

// The rule beside the special conditions' title spans the general conditions.
void TRelatorioOrdemCompra::ppSummaryBand3BeforePrint(bool&) {
    // The handler is shared by the summary bands of the three blocks, but it always adjusts the
    // same rule, found by name in the title of the special conditions. The top is given in inches
    // and converted: 0.1667 * 25.4 is about 4.23 mm.
    Element& regua = *Elemento(QStringLiteral("ppLineFE"));
    regua.SetTop(0.1667 * kPol);
    regua.SetHeight(Elemento(QStringLiteral("ppSubReportCondicaoF"))->GetBox().height);
}

}  // namespace U_OrdemCompraDiretaRelatorio
