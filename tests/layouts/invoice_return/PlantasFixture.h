#pragma once
// Returns of firms whose layouts choose a plant's form by the company of the sold
// invoice that the screen's current return refers to.
#include "DevolucaoFixture.h"
#include "platform/db/Params.h"

namespace devolucaofixture {

class PlantasFixture : public DevolucaoFixture {
protected:
    PlantasFixture() {
        for (int empresa : {4, 5, 6})
            db.Insert(QStringLiteral("TARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", empresa}, {"RAZAO_SOCIAL", u"PLANTA"}});
    }
    // The sold invoices the return refers to belong to `empresa`.
    void EmpresaVendida(double devolucao, int empresa) {
        db::Params params;
        params.Add(QStringLiteral("empresa"), empresa);
        params.Add(QStringLiteral("devolucao"), devolucao);
        db.Connection().ExecuteNative(
            QStringLiteral(R"(UPDATE "TARVO_MAT.NOTA_SAIDA" SET CODIGO_EMPRESA = :empresa WHERE SEQUENCIAL_NOTA_SAIDA IN )"
                           R"((SELECT SEQUENCIAL_NOTA_SAIDA FROM "TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA" WHERE ID_DEVOLUCAO_CLIENTE = :devolucao))"),
            params);
    }
    // The screen stands on the return.
    void Atual(double devolucao) { ASSERT_TRUE(sessao->tela.PosicionaEm(devolucao)); }
    void Itens(double devolucao, int quantidade, int primeiro = 100) {
        for (int i = 0; i < quantidade; ++i) Item(devolucao, primeiro + i);
    }
};

}  // namespace devolucaofixture
