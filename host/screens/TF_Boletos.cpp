/*
 * Prepares the dataset of a bank-slip run without opening it. Seleciona stores the picked
 * receivables in the key list and the first slip number in a parameter; the query finds the
 * receivables again through its IN subquery once it is opened. ProximoBoleto works out a starting
 * number on a query of its own, so it doesn't disturb the dataset.
 */
#include "host/screens/TF_Boletos.h"

#include <QStringList>

#include "host/screens/ListaChaves.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"

namespace host {

namespace {

// The same 2 stands as a literal in the last condition of kBoletos; the two have to change
// together.
constexpr int kChave = 2;

// One row per selected receivable (key list 2), with its invoice or order, client
// and company when it has them. The stand-in's bank terms are fixed: a late charge of 0.033%
// of the amount a day, no discount, and a fee of 2,50 on slips below 50,00.
const QStringList kBoletos{
    QStringLiteral("SELECT :numero_primeiro_boleto numero_primeiro_boleto, T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO,"),
    QStringLiteral("       T.DATA_VENCIMENTO, NVL(N.DATA_EMISSAO, P.DATA_EMISSAO) DATA_EMISSAO, T.VALOR, 0.00033 MORA,"),
    QStringLiteral("       ROUND(T.VALOR * 0.00033, 2) MORA_DIARIA, E.CGC CNPJ, CLI.RAZAO_SOCIAL || ' - ' || CLI.CGC NOME_CGC_CLIENTE,"),
    QStringLiteral("       CLI.RAZAO_SOCIAL, CLI.CGC CNPJ_CLIENTE, CLI.ENDERECO, CLI.BAIRRO, CLI.CEP, CLI.CIDADE, CLI.UF,"),
    QStringLiteral("       CLI.CODIGO_CLIENTE || '/' || P.CODIGO_REPRESENTANTE CODIGO_CLIENTE_REPRESENTANTE,"),
    QStringLiteral("       CLI.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE, TO_NUMBER(NULL) VALOR_DESCONTO, TO_DATE(NULL) DATA_DESCONTO,"),
    QStringLiteral("       50 VALOR_MINIMO_BOLETO, 2.5 TAXA_ADICIONAL, 'DUPLICATA MERCANTIL' observacao_especie"),
    QStringLiteral("  FROM TARVO_FIN.TITULO_RECEBER T, TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TARVO_MAT.NOTA_SAIDA N,"),
    QStringLiteral("       TARVO_VEN.PEDIDO P, TARVO_FIN.CLIENTE CLI, TARVO_FIS.EMPRESA E"),
    QStringLiteral(" WHERE R.SEQUENCIAL_TITULO_RECEBER(+) = T.SEQUENCIAL_TITULO_RECEBER"),
    QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA(+) = R.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("   AND P.SEQUENCIAL_PEDIDO(+) = R.SEQUENCIAL_PEDIDO"),
    QStringLiteral("   AND CLI.CODIGO_CLIENTE(+) = NVL(N.CODIGO_CLIENTE, P.CODIGO_CLIENTE)"),
    QStringLiteral("   AND E.CODIGO_EMPRESA(+) = NVL(N.CODIGO_EMPRESA, P.CODIGO_EMPRESA)"),
    QStringLiteral("   AND T.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM TARVO.CLAUSULA_IN WHERE CHAVE = 2)"),
    QStringLiteral(" ORDER BY T.SEQUENCIAL_TITULO_RECEBER"),
};

}  // namespace

const QString TF_Boletos::kCaption = QStringLiteral("Boletos Bancários");

TF_Boletos::TF_Boletos(db::Connection& connection) : database(QStringLiteral("TF_Boletos")) {
    database.Attach(connection);
    // Through NVL the invoice's issue date, client and company win over the order's. A receivable
    // of 1000,00 gets a MORA_DIARIA of 0,33.
    q_Boletos.SQL().Assign(kBoletos);
}

TF_Boletos::~TF_Boletos() {
    q_Boletos.Close();
    database.Close();
}

void TF_Boletos::Seleciona(const QList<double>& titulos, double primeiroBoleto) {
    // Closed before the list and the parameter change, so no rows of the previous selection stay
    // open beside the new one.
    q_Boletos.Close();
    GravaListaChaves(database.GetConnection(), kChave, titulos);
    q_Boletos.ParamByName(QStringLiteral("numero_primeiro_boleto")).SetValue(primeiroBoleto);
}

double TF_Boletos::ProximoBoleto() {
    db::Query ultimo(database);
    // An aggregate without GROUP BY returns exactly one row, so the result needs no test for
    // empty. A highest number of 1041 gives 1042; null, when no receivable has a number, counts as
    // 0.
    ultimo.SQL().Add(QStringLiteral("SELECT NVL(MAX(NUMERO_TITULO_BANCO), 0) + 1 PROXIMO FROM TARVO_FIN.TITULO_RECEBER"));
    ultimo.Open();
    return ultimo.FieldByName(QStringLiteral("PROXIMO")).AsFloat();
}

}  // namespace host
