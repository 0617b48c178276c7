/*
 * Updates the certificate screen's consignee and destination state after a row, blanks out line
 * breaks, and passes the block routines on to U_CertificadoBlocos. The comparison depends on the
 * row Q_Relatorio stands on, so callers move the dataset first. Its outcome stays in the screen's
 * Diversos until DiversosDefinido is cleared.
 */
#include "U_CertificadoInspecao.h"

#include "U_CertificadoBlocos.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_CertificadoInspecao.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace U_CertificadoInspecao {

void ComparaConsignatarioDestino(hostabi::TF_CertificadoInspecao& tela) {
    const bool metodoC = U_TARVO::LeConfiguracao(QStringLiteral("calculo_faturamento")).AsString() == u"METODO_C";
    if (metodoC) {
        tela.ConsignatarioReferencia = tela.ConsignatarioInicial;
        tela.DestinoReferencia = tela.DestinoInicial;
    }
    db::Query& relatorio = tela.Q_Relatorio();
    tela.ConsignatarioAtual = relatorio.FieldByName(QStringLiteral("CONSIGNATARIO")).AsString();
    tela.DestinoAtual = relatorio.FieldByName(QStringLiteral("DESTINO")).AsString();
    // The current pair is recorded above this return, so it goes on following the rows once
    // Diversos is settled.
    if (tela.DiversosDefinido) return;
    // Both must differ: from reference A and X, a row with B and X leaves Diversos false, while
    // one with B and Y makes it true if there are at least two records.
    tela.Diversos = tela.ConsignatarioReferencia != tela.ConsignatarioAtual &&
                    tela.DestinoReferencia != tela.DestinoAtual && tela.QuantidadeRegistros > 1;
    tela.DiversosDefinido = true;
}

QString TrocaQuebraLinha(hostabi::TF_CertificadoInspecao&, const QString& texto) { return TrocaQuebras(texto); }

// The positions examined are counted from the start of the given text, not of
// its trimmed part: leading blanks push the last breaks out of reach.
QString TrocaQuebras(const QString& texto) {
    // Two blanks, A, a line feed and B trim to 3 characters, so positions 0 to 2 are examined and
    // the break at 3 stays. The count cannot exceed the text's length, which keeps the index in
    // range.
    const qsizetype aparado = texto.trimmed().size();
    QString resultado = texto;
    for (qsizetype i = 0; i < aparado; ++i)
        if (resultado[i] == u'\r' || resultado[i] == u'\n') resultado[i] = u' ';
    return resultado;
}

void ImprimeBlocoCertificadoSelvono(hostabi::TF_CertificadoInspecao& tela) { U_CertificadoBlocos::CertificadoSelvono(tela); }
void ImprimeBlocoGuiaHexando(hostabi::TF_CertificadoInspecao& tela) {
    U_CertificadoBlocos::GuiaCompleta(tela, U_CertificadoBlocos::Guia::Hexando);
}
void ImprimeBlocoGuiaSelvono(hostabi::TF_CertificadoInspecao& tela) {
    U_CertificadoBlocos::GuiaCompleta(tela, U_CertificadoBlocos::Guia::Selvono);
}
void ImprimeBlocoGuiaResumido(hostabi::TF_CertificadoInspecao& tela) {
    U_CertificadoBlocos::GuiaResumida(tela, U_CertificadoBlocos::Resumo::Resumido);
}
void ImprimeBlocoGuiaQuebral(hostabi::TF_CertificadoInspecao& tela) {
    U_CertificadoBlocos::GuiaResumida(tela, U_CertificadoBlocos::Resumo::Quebral);
}

}  // namespace U_CertificadoInspecao
