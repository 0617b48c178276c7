#include "U_Impressao_Certificado_Sanitario_Avulso_Mirandel.h"

#include <QHash>

#include "U_CertificadoConvencoes.h"
#include "U_CertificadoQuadroItens.h"
#include "framework/Rotinas.h"
#include "host/abi/TF_CertificadoInspecaoAvulsa.h"
#include "layouts/common/U_Posicoes.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Value.h"

namespace U_Impressao_Certificado_Sanitario_Avulso_Mirandel {

namespace {

namespace C = U_CertificadoConvencoes;
using U_CertificadoQuadroItens::Quadro;
using U_CertificadoQuadroItens::Em;

const U_Posicoes::Tabela kRodape{
    Em("@NOTA", 24, 22), Em("@SERIE", 24, 52), Em("@PESO", 24, 76), Em("@VOLUMES", 24, 97), Em("@GRAUS", 24, 116),
    Em("@REMETENTE", 26, 86), Em("@CONSIGNATARIO", 27, 86), Em("@EMBARCADOR", 28, 86), Em("@ORIGEM", 28, 36),
    Em("@TRANSPORTE", 29, 29), Em("@DESTINO", 29, 86), Em("@HORA", 30, 30), Em("@LACRE", 30, 86), Em("@VIAS", 31, 61),
    Em("@DIA", 34, 76, 16), Em("@MES", 34, 86, 16), Em("@ANO", 34, 126, 16),
};

}  // namespace

void impressao_certificado_sanitario_avulso_mirandel(hostabi::TF_CertificadoInspecaoAvulsa& tela) {
    U_CertificadoQuadroItens::TextoEmLinhas observacao(tela.Memo1().Text().trimmed());
    db::Query& produtos = tela.Q_Certificado_Avulsa();
    produtos.First();
    // The parties as they stood when the run began; the rest as each footer finds it.
    const QString consignatario = tela.Edit2(), destino = tela.Edit4(), remetente = tela.Edit13(),
                  embarcador = tela.Edit15();
    Quadro* corrente = nullptr;
    const auto rodape = [&] {
        const QDateTime hoje = C::Hoje();
        const QHash<QString, db::Value> valores{
            {QStringLiteral("@NOTA"), tela.Edit8()},
            {QStringLiteral("@SERIE"), tela.Edit9()},
            {QStringLiteral("@PESO"), C::Peso(corrente->peso)},
            {QStringLiteral("@VOLUMES"), C::Quantidade(corrente->quantidade, 10)},
            {QStringLiteral("@GRAUS"), tela.Edit10() + u' ' + tela.Edit11()},
            {QStringLiteral("@REMETENTE"), remetente},
            {QStringLiteral("@CONSIGNATARIO"), consignatario},
            {QStringLiteral("@EMBARCADOR"), embarcador},
            {QStringLiteral("@ORIGEM"), tela.Edit14()},
            {QStringLiteral("@TRANSPORTE"), tela.Edit3()},
            {QStringLiteral("@DESTINO"), destino},
            {QStringLiteral("@HORA"), tela.Edit5()},
            {QStringLiteral("@LACRE"), tela.Edit6() + QStringLiteral(" / ") + tela.Edit14()},
            {QStringLiteral("@VIAS"), tela.Edit7()},
            {QStringLiteral("@DIA"), C::Dia(hoje)},
            {QStringLiteral("@MES"), C::Mes(hoje)},
            {QStringLiteral("@ANO"), C::Ano(hoje, 2)},
        };
        U_Posicoes::Imprime(tela.RDprint1(), kRodape, {.valores = &valores});
    };
    Quadro quadro(tela.RDprint1(), 11, 12, rodape);
    corrente = &quadro;
    while (!produtos.Eof()) {
        if (quadro.Cheia()) quadro.QuebraNaUltima(124);
        quadro.Item(U_CertificadoQuadroItens::kItemColuna9, produtos.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                    produtos.FieldByName(QStringLiteral("PESO")).AsFloat(),
                    produtos.FieldByName(QStringLiteral("VOLUME")).AsFloat(),
                    produtos.FieldByName(QStringLiteral("NATUREZA")).AsString());
        produtos.Next();
    }
    if (quadro.Cheia()) quadro.QuebraNaUltima(124);
    if (quadro.Usadas() > 0) quadro.Texto(9, Rotinas::ReplicaCaractere(u'*', 73), 16);
    // The observation runs on across pages, its last line and the rest of the
    // last page's area struck through with "X". When the separator took the
    // area's last line there is no room for it on this certificate. Every
    // character is printed: a single one left at a page's end goes on the next.
    if (!quadro.Cheia()) {
        while (observacao.Resto() > 0 || !quadro.Cheia()) {
            if (quadro.Cheia()) quadro.QuebraNaUltima(124);
            quadro.Texto(9, observacao.Proxima(), 64);
        }
    }
    quadro.Rodape();
}

}  // namespace U_Impressao_Certificado_Sanitario_Avulso_Mirandel
