/*
 * Builds the header statement by passing the family's one through line by line: lines listed in
 * fora are dropped, and the others go through the replacements in trocas before they join the
 * result.
 */
#include "U_Cabecalho_Avulsa.h"

#include <utility>

#include "U_Impressao_Nota_Avulsa.h"

namespace U_Cabecalho_Avulsa {

QStringList Cabecalho(const QString& programa) {
    // Lines of the family's statement this one leaves out: the departure time and
    // the issuing company, whose missing row therefore skips no invoice here.
    static const QStringList fora{
        QStringLiteral(" TO_CHAR(SYSDATE,'HH24:MI:SS') HORA_SAIDA,"),
        QStringLiteral(" E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,"),
        QStringLiteral(" E.SIF,"),
        QStringLiteral(" TARVO_FIS.EMPRESA E"),
        QStringLiteral(" AND NOTA_SAIDA.CODIGO_EMPRESA = E.CODIGO_EMPRESA"),
    };
    // Replacements act on part of a line. CIDADE C loses its comma because the EMPRESA line of the
    // table list is dropped, and the (+) outer join keeps an invoice whose customer has no
    // ENTIDADE row.
    static const std::pair<QString, QString> trocas[] = {
        {QStringLiteral(" NOTA_SAIDA.FRETE,"), QStringLiteral(" NOTA_SAIDA.FRETE, NOTA_SAIDA.ALIQUOTA_FRETE,")},
        {QStringLiteral(" NOTA_SAIDA.SITUACAO,"), QStringLiteral(" NOTA_SAIDA.SITUACAO, NOTA_SAIDA.ID_PROPRIEDADE_RURAL,")},
        {QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE"), QStringLiteral("INSCRICAO_CLIENTE")},
        {QStringLiteral(" TARVO_FIN.CIDADE C,"), QStringLiteral(" TARVO_FIN.CIDADE C")},
        {QStringLiteral(" AND CLIENTE.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE"),
         QStringLiteral(" AND CLIENTE.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE(+)")},
    };
    QStringList sql;
    const U_Impressao_Nota_Avulsa::VarianteCabecalho variante{
        .programa = programa, .substituicao = QStringLiteral("IMPOSTO_ICMS_SUBSTITUICAO")};
    for (QString linha : U_Impressao_Nota_Avulsa::Cabecalho(variante)) {
        // Matches whole lines, leading blank included, so a line reworded in the family's
        // statement would stay in.
        if (fora.contains(linha)) continue;
        for (const auto& [de, para] : trocas) linha.replace(de, para);
        sql << linha;
    }
    return sql;
}

}  // namespace U_Cabecalho_Avulsa
