#include "host/screens/F_Nota_Avulsa.h"

#include "host/screens/TF_Nota_Avulsa.h"

namespace host {

namespace {

ListaDocumentos Lista() {
    return {
        .formName = QStringLiteral("F_Nota_Avulsa"),
        .caption = TF_Nota_Avulsa::kCaption,
        .sql = {
            QStringLiteral("SELECT '0' MARCA, N.SEQUENCIAL_NOTA_SAIDA, N.CODIGO_EMPRESA, N.NOTA_SAIDA, CLI.RAZAO_SOCIAL NOME_CLIENTE,"),
            QStringLiteral("       N.DATA_EMISSAO, N.VALOR_TOTAL, CASE WHEN N.SITUACAO = 'I' THEN '1' ELSE '0' END IMPRESSA"),
            QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA N, TARVO_FIN.CLIENTE CLI"),
            QStringLiteral(" WHERE CLI.CODIGO_CLIENTE(+) = N.CODIGO_CLIENTE"),
            QStringLiteral("   AND N.ORIGEM = 'M'"),
            QStringLiteral(" ORDER BY N.SEQUENCIAL_NOTA_SAIDA"),
        },
        .chave = {.field = QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), .title = QStringLiteral("Sequencial"), .width = 8},
        .numero = {.field = QStringLiteral("NOTA_SAIDA"), .title = QStringLiteral("Nota"), .width = 8},
        .data = {.field = QStringLiteral("DATA_EMISSAO"), .title = QStringLiteral("Emissão"), .width = 12},
        .nenhumSelecionado = QStringLiteral("Marque as notas a imprimir."),
    };
}

}  // namespace

F_Nota_Avulsa::F_Nota_Avulsa(QObject* owner, db::Connection& connection, const QString& exportacao)
    : F_ListaDocumentos(owner, connection, Lista(), exportacao) {}

}  // namespace host
