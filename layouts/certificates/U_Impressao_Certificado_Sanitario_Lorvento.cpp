/*
 * Prints the products, a separator and the screen's memo through a Quadro, which counts the used
 * lines, keeps the totals and calls back for the footer. The callback gathers the footer values
 * anew each time, so every page shows the totals held at that moment. Before each line goes out
 * the code asks whether the frame is full and breaks the page first; the last footer is printed
 * explicitly at the end.
 */
#include "U_Impressao_Certificado_Sanitario_Lorvento.h"

#include <QHash>

#include "U_CertificadoConvencoes.h"
#include "U_CertificadoInspecao.h"
#include "U_CertificadoLorvento.h"
#include "U_CertificadoQuadroItens.h"
#include "framework/Rotinas.h"
#include "host/abi/TF_CertificadoInspecao.h"
#include "layouts/common/U_Posicoes.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Value.h"

namespace U_Impressao_Certificado_Sanitario_Lorvento {

namespace {

namespace C = U_CertificadoConvencoes;
using U_CertificadoQuadroItens::Quadro;
using U_CertificadoQuadroItens::Em;

const U_Posicoes::Tabela kRodape{
    Em("NOTAS", 24, 22), Em("@SERIE", 24, 52), Em("@PESO", 24, 76), Em("@QUANTIDADE", 24, 97), Em("@GRAUS", 24, 116),
    Em("@REMETENTE", 26, 86), Em("@CONSIGNATARIO", 27, 86), Em("@EMBARCADOR", 28, 86), Em("MEIO_TRANSPORTE", 29, 29),
    Em("@DESTINO", 29, 86), Em("@HORA", 30, 30), Em("NUMERO_LACRE", 30, 86), Em("@VIAS", 31, 61),
    Em("@DIA", 34, 76, 16), Em("@MES", 34, 86, 16), Em("@ANO", 34, 126, 16),
};

// A one-character observation prints nothing, and the third slice starts only
// past 253 characters.
constexpr std::array<int, 3> kLimiares{1, 126, 253};

}  // namespace

void impressao_certificado_sanitario_lorvento(hostabi::TF_CertificadoInspecao& tela) {
    db::Query& relatorio = tela.Q_Relatorio();
    const auto campo = [&relatorio](const char* nome) { return relatorio.FieldByName(QString::fromLatin1(nome)).AsString(); };
    relatorio.First();
    // Consignee, sender and shipper are read once from the first row and stay the same on every
    // footer, while DESTINO is read from the current row whenever a footer prints.
    const QString consignatario = campo("CONSIGNATARIO");
    const U_CertificadoLorvento::Partes partes = U_CertificadoLorvento::RemetenteEmbarcador(campo("REMETENTE"), campo("EMBARCADOR"));
    // The frame needs the footer callback to be constructed and the callback needs the frame's
    // totals. This pointer breaks the circle: the callback must not run before the pointer is set,
    // right after the construction.
    Quadro* corrente = nullptr;
    // The seal time prints also when it is zero.
    const auto rodape = [&] {
        const QDateTime hoje = C::Hoje();
        const QHash<QString, db::Value> valores{
            {QStringLiteral("@SERIE"), tela.edSerie()},
            {QStringLiteral("@PESO"), C::Peso(corrente->peso)},
            {QStringLiteral("@QUANTIDADE"), C::Quantidade(corrente->quantidade, 10)},
            {QStringLiteral("@GRAUS"), tela.edGrau1() + u' ' + tela.edGrau2()},
            {QStringLiteral("@REMETENTE"), C::Transferencia(tela, tela.edtRemetente(), partes.remetente)},
            {QStringLiteral("@CONSIGNATARIO"), tela.Diversos ? C::kDiversos : consignatario},
            {QStringLiteral("@EMBARCADOR"), C::Transferencia(tela, tela.edtEmbarcador(), partes.embarcador)},
            {QStringLiteral("@DESTINO"), tela.Diversos ? C::kDiversos : campo("DESTINO")},
            {QStringLiteral("@HORA"), C::HoraLacreSempre(tela)},
            {QStringLiteral("@VIAS"), C::Vias(tela.edVias())},
            {QStringLiteral("@DIA"), C::Dia(hoje)},
            {QStringLiteral("@MES"), C::Mes(hoje)},
            {QStringLiteral("@ANO"), C::Ano(hoje, 2)},
        };
        U_Posicoes::Imprime(tela.RDprint2(), kRodape, {.linha = &relatorio, .valores = &valores});
    };
    Quadro quadro(tela.RDprint2(), 11, 12, rodape);
    corrente = &quadro;
    while (!relatorio.Eof()) {
        // Tested before the item and not after it, so a report that ends exactly on the twelfth
        // product does not open an empty page.
        if (quadro.Cheia()) quadro.QuebraNaUltima(124);
        quadro.Item(U_CertificadoQuadroItens::kItemColuna9, campo("DESCRICAO"), relatorio.FieldByName(QStringLiteral("PESO")).AsFloat(),
                    relatorio.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), campo("NATUREZA_VOLUME"));
        relatorio.Next();
        U_CertificadoInspecao::ComparaConsignatarioDestino(tela);
    }
    // A separator never opens a page, and a full page without a memo gets none.
    if (!tela.Memo1().Lines().isEmpty() || !quadro.Cheia()) {
        if (quadro.Cheia()) quadro.QuebraNaUltima(124);
        // A frame with no used line, as with an empty report, gets no separator because there is
        // nothing above it to close.
        if (quadro.Usadas() > 0) quadro.Texto(9, Rotinas::ReplicaCaractere(u'*', 73), 16);
    }
    // A slice exists only when the text is longer than its threshold. A memo of 200 characters
    // passes 1 and 126 but not 253, so it prints as two slices of 126 and 74.
    for (const QString& fatia : U_CertificadoQuadroItens::Fatias(tela.Memo1().Text(), 126, kLimiares)) {
        if (quadro.Cheia()) quadro.QuebraNaUltima(124);
        quadro.Texto(9, fatia, 64);
    }
    // Page breaks take care of the earlier pages only; without this call the last page would have
    // no footer.
    quadro.Rodape();
}

}  // namespace U_Impressao_Certificado_Sanitario_Lorvento
