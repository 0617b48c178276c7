/*
 * Runs the Corrida's steps by hand: items, a row of asterisks, the observation in pieces, then the
 * last footer. The billing method is read first because it sets two of the page values the Corrida
 * is built with.
 */
#include "U_Impressao_Certificado_Avulso_Selvono.h"

#include "U_CertificadoAvulsoItens.h"
#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_Impressao_Certificado_Avulso_Selvono {

namespace {

// With three pieces, at most 378 characters of the observation are taken.
constexpr int kPeca = 126;
constexpr int kPecas = 3;

}  // namespace

void impressao_certificado_sanitario_selvono(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    using U_CertificadoAvulsoItens::Corrida;
    const bool metodoC = U_TARVO::LeConfiguracao(QStringLiteral("calculo_faturamento")).AsString() == u"METODO_C";
    const int c = metodoC ? -10 : 0;
    Corrida corrida(tela, {metodoC ? 13 : 12, 10, c, 15, 76, 97, 113, 125, true},
                    [&] { U_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeRodapeSelvonoAvulsa(tela); });
    corrida.Itens();
    // The asterisks are left out when the memo is empty and the items filled the page, which
    // spares a break made just for them.
    if (!tela->Memo1().Lines().isEmpty() || !corrida.Cheia()) {
        if (corrida.Cheia()) corrida.QuebraItens();
        // No row is printed while the page is still at its first item line.
        if (corrida.linha != corrida.Inicio()) corrida.Linha(15, Rotinas::ReplicaCaractere(u'*', 70), 16);
    }
    // The observation as typed, in at most three pieces; what lies beyond them
    // does not print.
    const QString texto = tela->Memo1().Text();
    const qsizetype n = texto.trimmed().size();
    // A piece needs its first character to exist: a trimmed length of 126 gives one piece, 127
    // two, 253 or more three, and 0 none.
    for (int i = 0; i < kPecas && n >= 1 + qsizetype(i) * kPeca; ++i) {
        if (corrida.Cheia()) corrida.QuebraItens();
        const QString peca = texto.mid(qsizetype(i) * kPeca, kPeca).trimmed();
        // Line breaks are replaced after the cut, so they count towards the 126 characters.
        corrida.Linha(15, U_Rel_Nota_Avulsa_Certificado_Inspecao::TrocaQuebraLinhaAvulsa(tela, peca));
    }
    corrida.Rodape();
}

}  // namespace U_Impressao_Certificado_Avulso_Selvono
