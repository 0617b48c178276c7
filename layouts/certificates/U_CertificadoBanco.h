#pragma once
// The two statements the certificate and transit-guide layouts run on the library's
// connection before they print: the check that the orders hold invoiced products,
// and the stamp of the document kind and number on the orders' production entry
// batches. Each runs in a query of its own, freed on every path; neither commits
// nor rolls back, so what they write stands in the host's open transaction.
#include <QString>

namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_CertificadoBanco {

inline const QString kSemProdutos = QStringLiteral("Não há produtos para imprimir!");

// COMESTIVEL (1: edible) of the products on the invoices of the orders under key 0;
// the statement carries the layout's program number. Without any product: the
// error box with kSemProdutos and a silent abort, before anything is printed or
// written.
int VerificaProdutos(const QString& programa);
// The same for one order (the full-page layouts); `programa` is the statement's
// program tag, "" for none.
int VerificaProdutosPedido(double pedido, const QString& programa = QString());

// Every entry batch of the orders under key 0 whose inspection code is that of the
// order's company receives the screen's document kind and number; `programa` is
// the statement's program tag, "" for none.
void CarimbaLotes(hostabi::TF_CertificadoInspecao& tela, const QString& programa = QString());
// The same for the batches of one product of one order (the full-page layouts,
// once per printed row); `programa` is the statement's program tag, "" for none,
// carried by the UPDATE line too when `noUpdate`.
void CarimbaLotesItem(hostabi::TF_CertificadoInspecao& tela, double pedido, double produto, const QString& programa,
                      bool noUpdate = false);

}  // namespace U_CertificadoBanco
