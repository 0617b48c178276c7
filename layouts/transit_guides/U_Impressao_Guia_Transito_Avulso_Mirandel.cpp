/*
 * Prints a guide from the stand-alone certificate screen, walking its product query and reading
 * its edits directly. A Quadro counts the lines used and sums weight and quantity, and calls back
 * into a lambda here for the closing block. Products come first, then the line of "*", then the
 * observation, which shares the page with the items and may run on to further pages. The last page
 * stays open until the very end, where it is closed once.
 */
#include "U_Impressao_Guia_Transito_Avulso_Mirandel.h"

#include <QHash>

#include "U_GuiaTransitoMirandel.h"
#include "framework/Rotinas.h"
#include "host/abi/TF_CertificadoInspecaoAvulsa.h"
#include "layouts/certificates/U_CertificadoConvencoes.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Value.h"
#include "platform/print/TextPrinter.h"

namespace U_Impressao_Guia_Transito_Avulso_Mirandel {

namespace {

namespace C = U_CertificadoConvencoes;
using U_CertificadoQuadroItens::Quadro;

// The observation starts no lower than line 25; line 26 only ever holds a product
// or the line of "*".
constexpr int kLinhasObservacao = 14;

}  // namespace

void impressao_guia_transito_avulso_mirandel(hostabi::TF_CertificadoInspecaoAvulsa& tela) {
    // This is the screen's own query, not a copy: the run rewinds it whatever row it stood on, and
    // leaves it past the last row.
    db::Query& produtos = tela.Q_Certificado_Avulsa();
    produtos.First();
    // The parties as they stood when the run began; the rest as each footer finds it.
    const QString consignatario = tela.Edit2(), destino = tela.Edit4(), remetente = tela.Edit13(),
                  embarcador = tela.Edit15();
    // The footer needs the Quadro's totals, but the Quadro needs the footer to be constructed. The
    // pointer breaks that circle; it must be set before the first footer prints.
    Quadro* corrente = nullptr;
    const auto rodape = [&](bool comCidade) {
        const QDateTime hoje = C::Hoje();
        const QHash<QString, db::Value> valores{
            {QStringLiteral("@NOTA"), tela.Edit8()},
            {QStringLiteral("@SERIE"), tela.Edit9()},
            {QStringLiteral("@PESO"), C::Peso(corrente->peso)},
            {QStringLiteral("@QUANTIDADE"), C::Quantidade(corrente->quantidade, 9)},
            {QStringLiteral("@GRAUS"), tela.Edit10() + u' ' + tela.Edit11()},
            {QStringLiteral("@PONTO_EMBARQUE"), tela.Edit12()},
            {QStringLiteral("@REMETENTE"), remetente},
            {QStringLiteral("@CONSIGNATARIO"), consignatario},
            {QStringLiteral("@ORIGEM"), tela.Edit14()},
            {QStringLiteral("@EMBARCADOR"), embarcador},
            {QStringLiteral("@TRANSPORTE"), tela.Edit3()},
            {QStringLiteral("@DESTINO"), destino},
            {QStringLiteral("@DESTINO_DIVERSOS"), db::Value()},
            {QStringLiteral("@HORA"), tela.Edit5()},
            {QStringLiteral("@LACRE"), tela.Edit6() + QStringLiteral(" / ") + tela.Edit14()},
            {QStringLiteral("@VIAS"), tela.Edit7()},
            {QStringLiteral("@CIDADE"),
             comCidade ? tela.Q_Empresa().FieldByName(QStringLiteral("DESCRICAO_CIDADE")).Value() : db::Value()},
            {QStringLiteral("@DIA"), C::Dia(hoje)},
            {QStringLiteral("@MES"), C::Mes(hoje)},
            {QStringLiteral("@ANO"), C::Ano(hoje, 4)},
        };
        U_Posicoes::Imprime(tela.RDprint1(), U_GuiaTransitoMirandel::Fechamento(), {.valores = &valores});
    };
    Quadro quadro(tela.RDprint1(), U_GuiaTransitoMirandel::kPrimeiraLinha, U_GuiaTransitoMirandel::kLinhasItens,
                  [&] { rodape(true); });
    corrente = &quadro;
    while (!produtos.Eof()) {
        // Tested before a row rather than after it, so products that exactly fill a page leave it
        // open and no empty page follows.
        if (quadro.Cheia()) quadro.Quebra(0, 0);
        quadro.Item(U_GuiaTransitoMirandel::kItem, produtos.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                    produtos.FieldByName(QStringLiteral("PESO")).AsFloat(),
                    produtos.FieldByName(QStringLiteral("VOLUME")).AsFloat(),
                    produtos.FieldByName(QStringLiteral("NATUREZA")).AsString());
        produtos.Next();
    }
    // Skipped only when the page is full and the memo has no lines; that page is then closed as it
    // stands. The test looks at the raw lines, so a memo of blanks alone still counts here, though
    // it is trimmed to nothing below.
    if (!tela.Memo1().Lines().isEmpty() || !quadro.Cheia()) {
        if (quadro.Cheia()) {
            // The one footer printed without the company's city.
            rodape(false);
            // NovaPagina and not Quebra, since the footer has just been printed by hand.
            quadro.NovaPagina(0, 0);
        }
        // A page just opened, or a run without products, has no items to rule off.
        if (quadro.Usadas() > 0) quadro.Texto(5, Rotinas::ReplicaCaractere(u'*', 74), 16);
    }
    // Under the items down to line 25: the observation, its last line filled up
    // with "X", then lines of "X"; an observation longer than the page goes on
    // from the top of the next.
    const QString memo = tela.Memo1().Text().trimmed();
    // The label is added only to a memo with text; an empty one stays empty, so its lines are all
    // "X".
    U_CertificadoQuadroItens::TextoEmLinhas observacao(memo.isEmpty() ? memo : QStringLiteral("OBS:") + memo);
    if (quadro.Usadas() < kLinhasObservacao) {
        // With 10 lines used and an observation of 6, four lines print here and two on the next
        // page, which is then filled with "X" to its 14th line. The break comes only when another
        // line is due, so text ending on the 14th line opens no further page.
        while (observacao.Resto() > 0 || quadro.Usadas() < kLinhasObservacao) {
            if (quadro.Usadas() == kLinhasObservacao) quadro.Quebra(0, 0);
            quadro.Texto(5, observacao.Proxima(), 64);
        }
    }
    // Every path above leaves its last page open, so this closes it, also when there were no
    // products.
    quadro.Rodape();
}

}  // namespace U_Impressao_Guia_Transito_Avulso_Mirandel
