#include "export_sales/U_OrdemVendaExportacaoContraMarcas.h"

#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/db/Query.h"

namespace U_OrdemVendaExportacaoContraMarcas {

// The volume is the item's pieces, or else its weight over the product's net
// weight (weight items) or its quantity (unit items), to a whole number; the weight
// is the quantity (weight items) or the quantity times the net weight.
QString SQL_ContraMarca() {
    return QStringLiteral(
        "SELECT CM.ID_ORDEM_VENDA_CONTRA_MARCA, CM.ID_ORDEM_VENDA, CM.CONTRA_MARCA, CM.QUANTIDADE_MAXIMA_VOLUME,\n"
        "       CM.QUANTIDADE_MAXIMA_PESO, PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,\n"
        "       DECODE(OVI.TIPO_UNIDADE, 'P', 'Peso', 'Unidade') DESC_TIPO_UNIDADE,\n"
        "       ROUND(NVL(OVI.QUANTIDADE_PECAS, DECODE(OVI.TIPO_UNIDADE, 'P', CMI.QUANTIDADE / PR.PESO_LIQUIDO,\n"
        "                                              CMI.QUANTIDADE))) VOLUME,\n"
        "       DECODE(OVI.TIPO_UNIDADE, 'P', CMI.QUANTIDADE, CMI.QUANTIDADE * PR.PESO_LIQUIDO) PESO,\n"
        "       CM.ID_ORDEM_VENDA_CONTRA_MARCA || ' - ' || CM.CONTRA_MARCA DESC_CONTRA_MARCA,\n"
        "       CMI.ID_OV_CONTRA_MARCA_ITEM\n"
        "  FROM TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA CM, TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM CMI,\n"
        "       TARVO_VEN.ORDEM_VENDA_ITEM OVI, TARVO_VEN.PRODUTO PR\n"
        " WHERE CM.ID_ORDEM_VENDA = :id_ordem_venda\n"
        "   AND CMI.ID_ORDEM_VENDA_CONTRA_MARCA(+) = CM.ID_ORDEM_VENDA_CONTRA_MARCA\n"
        "   AND OVI.ID_ORDEM_VENDA_ITEM(+) = CMI.ID_ORDEM_VENDA_ITEM\n"
        "   AND PR.SEQUENCIAL_PRODUTO(+) = OVI.SEQUENCIAL_PRODUTO\n"
        " ORDER BY CM.ID_ORDEM_VENDA_CONTRA_MARCA");
}

TContraMarcasOrdem::TContraMarcasOrdem(U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem)
    : ordem_(ordem) {
    db::Query& marcas = *ordem.Q_ContraMarca;
    marcas.SQL().SetText(SQL_ContraMarca());
    marcas.SetCachedUpdates(true);
    marcas.AfterOpen = [this](db::DataSet& d) { Q_ContraMarcaAfterOpen(d); };
    ordem.grdContraMarca->SetReadOnly(true);
}

TContraMarcasOrdem::~TContraMarcasOrdem() { ordem_.Q_ContraMarca->AfterOpen = nullptr; }

void TContraMarcasOrdem::Q_ContraMarcaAfterOpen(db::DataSet& d) {
    d.FieldByName(QStringLiteral("VOLUME")).SetDisplayFormat(QStringLiteral(",0"));
    d.FieldByName(QStringLiteral("PESO")).SetDisplayFormat(QStringLiteral(",0.00"));
}

}  // namespace U_OrdemVendaExportacaoContraMarcas
