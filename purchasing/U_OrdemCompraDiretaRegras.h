#pragma once
// What the direct purchase-order record decides without its screen: whether a
// supplier's payment row is complete enough to pay an installment, the block that
// writes an order's installments from a payment condition, and the refusals of an
// item by the supplier's BRC homologation or by the approval rules of stock
// purchases. Each check returns the text of its refusal ("" when it passes); the
// record form shows it and stops the post.
#include <QString>

#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Value.h"

namespace U_OrdemCompraDiretaRegras {

// A supplier's payment row, as TARVO_FIN.V_DADOS_FORMA_PAGAMENTO gives it.
struct DadosPagamento {
    QString codigoBanco{}, agencia{}, digitoAgencia{}, conta{}, digitoConta{}, tipoConta{}, tipoChave{}, chavePix{},
        formaLancamento{};
};
DadosPagamento LeDadosPagamento(const db::DataSet& linha);

// 1 when the row cannot pay: a slip ("B") needs nothing; a Pix key of a kind other
// than "05" (bank data) needs only the key; anything else needs bank, branch,
// account and its digit (the branch digit may be missing). 0 otherwise.
int DadosPagamentoIncompletos(const DadosPagamento& dados);

// One anonymous block, bound ID_CONDICAO_PAGAMENTO_COMPRA, CODIGO_EMPRESA,
// PREVISAO_ENTREGA, VALOR_TOTAL, ANO_ORDEM_COMPRA and NUMERO_ORDEM_COMPRA: the
// order's installments are deleted and one is written per item of the condition,
// numbered in the order of the items' keys so that the rest of the rounding always
// falls on the same (last) installment. Due dates go through the company's
// calendar (TARVO_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO).
extern const QString kSqlGeraParcelasPagamento;

// The item of a stored order being posted, as the BRC rule sees it.
struct ItemBRC {
    db::Value fornecedor{};
    // BRC-tracked items of the order; -1 when the order has none yet.
    int itensRastreados = -1;
    double tipoMaterial = 0;  // the item's BRC material type; 0 untracked
    QString descricaoTipo{};
};
// The first refusal of the BRC rule: tracked and untracked items never mix, and a
// tracked item needs a current homologation of the supplier that covers its type.
QString RecusaBRC(db::Database& banco, const ItemBRC& item);

// The stock item being posted, as the approval rules see it.
struct ItemAlcada {
    db::Value empresa{}, anoOrdem{}, numeroOrdem{}, material{};
};
// Whether the company's purchases of stock items follow approval rules.
bool AlcadasAtivas(db::Database& banco, const db::Value& empresa);
// The refusal of the approval rules: the item's family and group need a rule, and
// the same rule as the first stock item of the order.
QString RecusaAlcada(db::Database& banco, const ItemAlcada& item);

}  // namespace U_OrdemCompraDiretaRegras
