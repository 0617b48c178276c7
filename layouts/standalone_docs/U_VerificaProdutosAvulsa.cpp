/*
 * Looks up whether the products of an invoice are edible, and ends the run with a message when the
 * invoice leads to no product.
 */
#include "U_VerificaProdutosAvulsa.h"

#include "layouts/certificates/U_CertificadoBanco.h"
#include "layouts/common/U_Layouts.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace U_VerificaProdutosAvulsa {

int Comestivel(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela&, const QString& programa, double nota) {
    db::Query produtos(U_Layouts::Data_Base(), QStringLiteral("Q_Produtos"));
    const QString etiqueta = programa.isEmpty() ? QString() : QStringLiteral("/*PRG#%1*/ ").arg(programa);
    // A product whose COMESTIVEL is null counts as 0. DISTINCT reduces the items to one row for
    // each value found.
    produtos.SQL().Assign({
        QStringLiteral("SELECT ") + etiqueta + QStringLiteral("DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL "),
        QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA NOTA "),
        QStringLiteral("     , TARVO_MAT.ITEM_NOTA_SERVICO ITEM "),
        QStringLiteral("     , TARVO_VEN.PRODUTO PROD"),
        QStringLiteral(" WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND ITEM.CODIGO_PRODUTO        = PROD.CODIGO_PRODUTO "),
        QStringLiteral("   AND NOTA.NOTA_SAIDA            = :NOTA_SAIDA"),
    });
    produtos.ParamByName(QStringLiteral("NOTA_SAIDA")).SetAsFloat(nota);
    produtos.Open();
    // Both joins are inner, so an unknown number, an invoice without items and items without a
    // matching product all end here.
    if (produtos.IsEmpty()) {
        ui::MessageDlg(U_CertificadoBanco::kSemProdutos, ui::MsgDlgType::Error, ui::mbOK);
        throw Abort();
    }
    return produtos.FieldByName(QStringLiteral("COMESTIVEL")).AsInteger();
}

}  // namespace U_VerificaProdutosAvulsa
