#include "host/screens/F_Nota_Faturada.h"

#include "host/screens/TF_Nota_Faturada.h"

namespace host {

ListaDocumentos ListaNotasSaida(const QString& formName, const QString& caption, const QString& condicaoOrigem) {
    return {
        .formName = formName,
        .caption = caption,
        .sql = {
            QStringLiteral("SELECT '0' MARCA, N.SEQUENCIAL_NOTA_SAIDA, N.CODIGO_EMPRESA, N.NOTA_SAIDA,"),
            QStringLiteral("       CLI.RAZAO_SOCIAL NOME_CLIENTE, N.DATA_EMISSAO, N.VALOR_TOTAL,"),
            QStringLiteral("       CASE WHEN N.SITUACAO = 'I' THEN '1' ELSE '0' END IMPRESSA"),
            QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA N, TARVO_FIN.CLIENTE CLI"),
            QStringLiteral(" WHERE CLI.CODIGO_CLIENTE(+) = N.CODIGO_CLIENTE"),
            QStringLiteral("   AND ") + condicaoOrigem,
            QStringLiteral(" ORDER BY N.SEQUENCIAL_NOTA_SAIDA"),
        },
        .chave = {.field = QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), .title = QStringLiteral("Sequencial"), .width = 8},
        .numero = {.field = QStringLiteral("NOTA_SAIDA"), .title = QStringLiteral("Nota"), .width = 8},
        .data = {.field = QStringLiteral("DATA_EMISSAO"), .title = QStringLiteral("Emissão"), .width = 12},
        .nenhumSelecionado = QStringLiteral("Marque as notas a imprimir."),
    };
}

F_Nota_Faturada::F_Nota_Faturada(QObject* owner, db::Connection& connection, const QString& exportacao)
    : F_ListaDocumentos(owner, connection,
                        ListaNotasSaida(QStringLiteral("F_Nota_Faturada"), TF_Nota_Faturada::kCaption,
                                        QStringLiteral("NVL(N.ORIGEM, ' ') <> 'M'")),
                        exportacao) {}

}  // namespace host
