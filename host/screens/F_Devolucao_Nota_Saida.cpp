#include "host/screens/F_Devolucao_Nota_Saida.h"

#include "host/screens/TF_Devolucao_Nota_Saida.h"

namespace host {

namespace {

ListaDocumentos Lista() {
    return {
        .formName = QStringLiteral("F_Devolucao_Nota_Saida"),
        .caption = TF_Devolucao_Nota_Saida::kCaption,
        .sql = {
            QStringLiteral("SELECT '0' MARCA, D.ID_DEVOLUCAO_CLIENTE, NE.CODIGO_EMPRESA, D.NUMERO_NOTA_ENTRADA,"),
            QStringLiteral("       C.RAZAO_SOCIAL NOME_CLIENTE, NE.DATA_ENTRADA, NE.VALOR_TOTAL,"),
            QStringLiteral("       CASE WHEN D.SITUACAO = 'I' THEN '1' ELSE '0' END IMPRESSA"),
            QStringLiteral("  FROM TARVO_VEN.DEVOLUCAO_CLIENTE D, TARVO_MAT.NOTA_ENTRADA NE, TARVO_FIN.CLIENTE C"),
            QStringLiteral(" WHERE NE.SEQUENCIAL_NOTA_ENTRADA(+) = D.SEQUENCIAL_NOTA_ENTRADA"),
            QStringLiteral("   AND C.CODIGO_CLIENTE(+) = NE.CODIGO_CLIENTE"),
            QStringLiteral(" ORDER BY D.ID_DEVOLUCAO_CLIENTE"),
        },
        .chave = {.field = QStringLiteral("ID_DEVOLUCAO_CLIENTE"), .title = QStringLiteral("Devolução"), .width = 8},
        .numero = {.field = QStringLiteral("NUMERO_NOTA_ENTRADA"), .title = QStringLiteral("Nota"), .width = 8},
        .data = {.field = QStringLiteral("DATA_ENTRADA"), .title = QStringLiteral("Entrada"), .width = 12},
        .nenhumSelecionado = QStringLiteral("Marque as devoluções a imprimir."),
    };
}

}  // namespace

F_Devolucao_Nota_Saida::F_Devolucao_Nota_Saida(QObject* owner, db::Connection& connection, const QString& exportacao)
    : F_ListaDocumentos(owner, connection, Lista(), exportacao) {}

}  // namespace host
