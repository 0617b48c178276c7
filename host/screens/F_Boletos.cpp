#include "host/screens/F_Boletos.h"

#include "host/screens/TF_Boletos.h"

namespace host {

namespace {

ListaDocumentos ListaTitulos() {
    return {
        .formName = QStringLiteral("F_Boletos"),
        .caption = TF_Boletos::kCaption,
        .sql = {
            QStringLiteral("SELECT '0' MARCA, T.SEQUENCIAL_TITULO_RECEBER, NVL(N.CODIGO_EMPRESA, P.CODIGO_EMPRESA) CODIGO_EMPRESA, T.NUMERO_TITULO_BANCO,"),
            QStringLiteral("       CLI.RAZAO_SOCIAL NOME_CLIENTE, T.DATA_VENCIMENTO, T.VALOR VALOR_TOTAL,"),
            QStringLiteral("       CASE WHEN T.SITUACAO = 'I' THEN '1' ELSE '0' END IMPRESSA"),
            QStringLiteral("  FROM TARVO_FIN.TITULO_RECEBER T, TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER R,"),
            QStringLiteral("       TARVO_MAT.NOTA_SAIDA N, TARVO_VEN.PEDIDO P, TARVO_FIN.CLIENTE CLI"),
            QStringLiteral(" WHERE R.SEQUENCIAL_TITULO_RECEBER(+) = T.SEQUENCIAL_TITULO_RECEBER"),
            QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA(+) = R.SEQUENCIAL_NOTA_SAIDA"),
            QStringLiteral("   AND P.SEQUENCIAL_PEDIDO(+) = R.SEQUENCIAL_PEDIDO"),
            QStringLiteral("   AND CLI.CODIGO_CLIENTE(+) = NVL(N.CODIGO_CLIENTE, P.CODIGO_CLIENTE)"),
            QStringLiteral(" ORDER BY T.SEQUENCIAL_TITULO_RECEBER"),
        },
        .chave = {.field = QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), .title = QStringLiteral("Sequencial"), .width = 8},
        .numero = {.field = QStringLiteral("NUMERO_TITULO_BANCO"), .title = QStringLiteral("Boleto"), .width = 8},
        .data = {.field = QStringLiteral("DATA_VENCIMENTO"), .title = QStringLiteral("Vencimento"), .width = 12},
        .nenhumSelecionado = QStringLiteral("Marque os títulos a imprimir."),
    };
}

}  // namespace

F_Boletos::F_Boletos(QObject* owner, db::Connection& connection, const QString& exportacao)
    : F_ListaDocumentos(owner, connection, ListaTitulos(), exportacao) {}

}  // namespace host
