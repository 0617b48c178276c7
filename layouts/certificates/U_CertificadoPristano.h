#pragma once
// The Pristano certificate and the Pristano transit guide: one run on the same
// form, 22 body lines from line 15 and the layout's own data block from line 38
// to 51. Rows with a production and validity text take a second line when
// "Imprime Data de Validade" is ticked; the body observation runs on as lines of
// 150 characters filled with '*', and '*' lines fill the body to its end.
//
// They differ in where a page is full before a row (the certificate after 22
// lines, the guide after 21), where "CONTINUA..." stands at a row's page break
// (beside the certificate's last row, on the guide's current line), the program
// tag of the batch stamp, and the establishment of origin of the block: the
// certificate prints the report's outside METODO_C, the guide only under it; the
// guide's block also re-reads Q_SIF without printing it.
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_CertificadoPristano {

enum class Documento { Certificado, Guia };

void Imprime(hostabi::TF_CertificadoInspecao& tela, Documento documento);

}  // namespace U_CertificadoPristano
