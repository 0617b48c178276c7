#pragma once
// The routines of the host's certificate screen that the library compiles: every
// certificate and transit-guide layout calls them on the screen it was given.
#include <QString>

namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_CertificadoInspecao {

// After each printed row: records the consignee and destination of Q_Relatorio's
// current row as the screen's current pair and, at the first call after the
// screen cleared DiversosDefinido, decides Diversos: true only when both the
// consignee and the destination differ from the reference pair and the run has
// at least two records. Under the setting METODO_C the reference pair follows
// ConsignatarioInicial and DestinoInicial at every call, also after the decision.
// Reads the setting afresh at every call; does not move Q_Relatorio.
void ComparaConsignatarioDestino(hostabi::TF_CertificadoInspecao& tela);

// Every carriage return and line feed among the first n characters becomes a
// blank, n being the length of the text trimmed at both ends; the text keeps its
// length and nothing is trimmed, so a break past n (trailing) stays.
QString TrocaQuebraLinha(hostabi::TF_CertificadoInspecao& tela, const QString& texto);

// TrocaQuebraLinha without a screen: the routine both certificate screens share.
QString TrocaQuebras(const QString& texto);

// The data blocks of one page (U_CertificadoBlocos): the Selvono certificate's,
// the full guide block at the Hexando and Selvono positions, and the short one
// at the Resumido and Quebral positions. Each prints against the row Q_Relatorio
// stands on, every column moved by ColunaInicial, and starts no page.
void ImprimeBlocoCertificadoSelvono(hostabi::TF_CertificadoInspecao& tela);
void ImprimeBlocoGuiaHexando(hostabi::TF_CertificadoInspecao& tela);
void ImprimeBlocoGuiaSelvono(hostabi::TF_CertificadoInspecao& tela);
void ImprimeBlocoGuiaResumido(hostabi::TF_CertificadoInspecao& tela);
void ImprimeBlocoGuiaQuebral(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_CertificadoInspecao
