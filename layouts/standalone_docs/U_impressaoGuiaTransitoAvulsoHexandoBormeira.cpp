/*
 * Prints the Hexando-Bormeira guide through the shared block printer, with a data block of its own
 * as the callback. The block takes the shared values of the screen, replaces the transport and the
 * year, and prints them at the positions Bloco lists.
 */
#include "U_impressaoGuiaTransitoAvulsoHexandoBormeira.h"

#include "U_GuiaTransitoAvulsoBloco.h"
#include "host/abi/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "layouts/certificates/U_CertificadoConvencoes.h"
#include "layouts/common/U_Posicoes.h"
#include "platform/db/Query.h"

namespace U_impressaoGuiaTransitoAvulsoHexandoBormeira {

namespace {

namespace C = U_CertificadoConvencoes;
using U_Posicoes::Posicao;
using U_Posicoes::Tabela;

// Used for the item page and, through P, for the block, so both move together.
constexpr int kDeslocamento = -5;

constexpr U_GuiaTransitoAvulsoBloco::Guia kGuia{
    .pagina = {11, 12, kDeslocamento, 7, 73, 97, 113, 125, true},
    .continuaEstrelas = 125, .continuaPrimeira = 125, .continuaDemais = 125,
    .estrelas = 70, .colunaEstrelas = 8,
    .peca = 126, .colunaPeca = 15,
};

// The tables give unshifted columns and the shift is added here: the series, listed at 55, prints
// at 50.
Posicao P(const char* campo, int linha, int coluna, int fonte = 64, int corte = 0) {
    return {.campo = campo, .linha = linha, .coluna = coluna + kDeslocamento, .corte = corte, .fonte = fonte};
}

// In this order: a later text at the same place prints over an earlier one (the
// company's name over the origin, with the certificate data).
Tabela Bloco(bool dados) {
    Tabela t{
        P("NOTAS", 24, 25), P("@SERIE", 24, 55), P("@PESO", 24, 73), P("@QUANTIDADE", 24, 96), P("@GRAUS", 24, 112),
        P("PONTO_EMBARQUE", 26, 26), P("REMETENTE", 26, 89), P("EMBARCADOR", 28, 89, 64, 35), P("@ORIGEM", 28, 27),
    };
    if (dados) t.push_back(P("@CIDADE_EMPRESA", 28, 37));
    t.insert(t.end(), {P("@FIRMA", 27, 25), P("@CONSIGNATARIO", 27, 90)});
    if (dados) t.push_back(P("@NOME_EMPRESA", 28, 27, 64, 35));
    t.insert(t.end(), {
        P("@TRANSPORTE", 29, 26), P("@DESTINO", 29, 87), P("@HORA", 30, 36), P("@LACRE", 30, 87), P("@VIAS", 31, 60),
        P("@CIDADE", 34, 25, 16), P("@DIA", 34, 75, 16), P("@MES", 34, 95, 16), P("@ANO", 34, 120, 16),
    });
    return t;
}

}  // namespace

void ImprimeBlocoGuiaHexandoBormeira(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    const bool dados = U_Rel_Nota_Avulsa_Certificado_Inspecao::DadosCertificado(tela);
    // Taken once, so that day, month and year belong to the same date even if midnight passes
    // meanwhile.
    const QDateTime hoje = C::Hoje();
    QHash<QString, db::Value> valores = U_Rel_Nota_Avulsa_Certificado_Inspecao::ValoresBloco(tela, hoje);
    // These entries replace the shared ones and so must follow ValoresBloco. With the certificate
    // data the number plate stands where the shared text has the means of transport.
    valores[QStringLiteral("@TRANSPORTE")] = dados ? QStringLiteral("Rodoviário - ") + tela->edPlaca() : tela->edMeioTransporte();
    // Two digits instead of the shared four.
    valores[QStringLiteral("@ANO")] = C::Ano(hoje, 2);
    // Goes to U_Posicoes directly, so the screen's DeslocamentoColuna does not move this block.
    U_Posicoes::Imprime(tela->RDprint1(), Bloco(dados), {.linha = &tela->Q_Relatorio(), .valores = &valores});
}

void impressao_guia_transito_hexando_bormeira(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    U_GuiaTransitoAvulsoBloco::ImprimePecas(tela, kGuia, [&] { ImprimeBlocoGuiaHexandoBormeira(tela); });
}

}  // namespace U_impressaoGuiaTransitoAvulsoHexandoBormeira
