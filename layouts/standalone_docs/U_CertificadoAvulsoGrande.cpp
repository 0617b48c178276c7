/*
 * Prints a multi-page certificate from the report query. Imprime applies the member's printer
 * settings, reorders the query if asked and runs a Corrida built for that one call. The Corrida
 * walks the rows and gives each to quadro_, which tracks the lines used and calls back into Rodape
 * for a page's footer. Rodape gathers page totals, the current row and the screen's entries into
 * named values and places them by the member's table. The loop steers what a footer shows by
 * setting notas_ or marca_ just before a break.
 */
#include "U_CertificadoAvulsoGrande.h"

#include <QHash>

#include "framework/Rotinas.h"
#include "host/abi/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "layouts/certificates/U_CertificadoConvencoes.h"
#include "layouts/certificates/U_CertificadoLorvento.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Value.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/DateFormat.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/NumberFormat.h"

namespace U_CertificadoAvulsoGrande {

namespace {

namespace C = U_CertificadoConvencoes;
using U_CertificadoQuadroItens::Quadro;
using U_CertificadoQuadroItens::TextoEmLinhas;
using U_CertificadoQuadroItens::Em;

constexpr int kData = 16;   // 10 characters per inch

QString Campo(Tela& tela, const char* nome) { return tela->Q_Relatorio().FieldByName(QString::fromLatin1(nome)).AsString(); }

// One run of a member over the screen.
class Corrida {
public:
    // The footer callback captures this, so a Corrida must stay where it was built and not be
    // copied or moved. The member is kept by reference and has to outlive the run.
    Corrida(Tela& tela, const Membro& membro)
        : tela_(tela), m_(membro), quadro_(tela->RDprint1(), membro.inicio, membro.linhas, [this] { Rodape(); }) {}

    void Executa() {
        db::Query& relatorio = tela_->Q_Relatorio();
        relatorio.First();
        // The comparison the screen makes after each item measures the other rows
        // against the first: without this pair a one-client report would count as
        // several and print "DIVERSOS".
        tela_->ConsignatarioReferencia = consignatario_ = Campo(tela_, "CONSIGNATARIO");
        tela_->DestinoReferencia = Campo(tela_, "DESTINO");
        // Without the rule only the sender is filled in, so @EMBARCADOR has nothing from the
        // report to show.
        if (m_.belmarco) partes_ = U_CertificadoLorvento::RemetenteEmbarcador(Campo(tela_, "REMETENTE"), Campo(tela_, "EMBARCADOR"));
        else partes_.remetente = m_.remetente;
        const QString memo = tela_->Memo1().Text().trimmed();
        bloco_ = TextoEmLinhas(U_CertificadoQuadroItens::BlocoObservacao(memo));
        // k is the number of lines to hold back for the observation block, and 0 when the memo is
        // blank or the member prints slices instead. With 12 lines and a 4-line block, the block
        // goes out once 8 lines are used and fills the page.
        const int k = memo.isEmpty() || m_.fim != Fim::Bloco ? 0 : bloco_.Linhas();
        double nota = m_.umPorNota ? relatorio.FieldByName(QStringLiteral("NOTAS")).AsFloat() : 0;
        while (!tela_->Q_Relatorio().Eof()) {
            if (m_.umPorNota) {
                const double atual = tela_->Q_Relatorio().FieldByName(QStringLiteral("NOTAS")).AsFloat();
                if (atual != nota) {
                    // The query already stands on the next invoice's row here, so the finished
                    // invoice's number is put in notas_ for the footer that the break prints.
                    // Clearing it afterwards makes it null again, and later footers go back to the
                    // row's own NOTAS.
                    notas_ = text::FloatToStr(nota);
                    quadro_.Quebra(0, 0);
                    notas_.clear();
                    nota = atual;
                }
            }
            // The break comes before an item rather than after one, so a last item that exactly
            // fills the page does not start an empty page; that page gets its footer after the
            // loop.
            if (quadro_.Cheia()) Quebra(true);
            Item();
            if (k > 0 && m_.linhas - k == quadro_.Usadas()) ImprimeBloco();
            tela_->Q_Relatorio().Next();
            U_Rel_Nota_Avulsa_Certificado_Inspecao::ComparaConsignatarioDestinoAvulsa(tela_);
        }
        if (m_.fim == Fim::Fatias) Fatias();
        else Completa(memo.isEmpty());
        quadro_.Rodape();
    }

private:
    void Item() {
        db::Query& r = tela_->Q_Relatorio();
        quadro_.Item(m_.item, r.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                     r.FieldByName(QStringLiteral("PESO")).AsFloat(), r.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(),
                     r.FieldByName(QStringLiteral("NATUREZA_VOLUME")).AsString());
    }

    // A full page's break; `marca` is whether its footer shows the brand.
    void Quebra(bool marca) {
        // The footer is printed inside quadro_.Quebra, so marca_ has to be set before the call.
        // Resetting it keeps the brand off the closing footer and off the break between invoices.
        marca_ = marca;
        quadro_.Quebra(m_.continuaAbaixo ? quadro_.linha : quadro_.ultima, m_.colunaContinua);
        marca_ = false;
    }

    // The closing line of "*" and up to three slices of the memo, each on a page
    // with room for it.
    void Fatias() {
        // A full page with an empty memo is left as it is, since there is nothing to carry over.
        // With a memo the page is broken first, and a fresh page with no lines used gets no line
        // of "*", as it has no items to close.
        if (!tela_->Memo1().Lines().isEmpty() || !quadro_.Cheia()) {
            if (quadro_.Cheia()) Quebra(true);
            if (quadro_.Usadas() > 0)
                quadro_.Texto(m_.fecho.coluna, Rotinas::ReplicaCaractere(u'*', m_.asteriscos), m_.fecho.fonte);
        }
        const int largura = m_.fatia;
        // With the default width of 126 the slices start at 0, 126 and 252, so memo text from
        // position 378 on is not printed.
        const QStringList fatias =
            U_CertificadoQuadroItens::Fatias(tela_->Memo1().Text(), largura, {0, largura, 2 * largura});
        for (qsizetype i = 0; i < fatias.size(); ++i) {
            // Only a break ahead of the first slice asks for the brand; later ones leave @MARCA
            // empty.
            if (quadro_.Cheia()) Quebra(i == 0);
            quadro_.Texto(m_.observacao.coluna, fatias[i], m_.observacao.fonte);
        }
    }

    // The block fills the last lines of the item area exactly.
    void ImprimeBloco() {
        while (bloco_.Resto() > 0) quadro_.Texto(m_.observacao.coluna, bloco_.Proxima(), m_.observacao.fonte);
        // Rewound so that the block can be printed again from its first line on the next page.
        bloco_.Reinicia();
    }

    // The end of a page that holds items and has room: a line of "*" without an
    // observation, else the rest of the block and then lines of "X".
    void Completa(bool semObservacao) {
        if (quadro_.Usadas() == 0 || quadro_.Cheia()) return;
        if (semObservacao) {
            quadro_.Texto(m_.observacao.coluna, Rotinas::ReplicaCaractere(u'*', TextoEmLinhas::kLargura), m_.observacao.fonte);
            return;
        }
        while (!quadro_.Cheia()) quadro_.Texto(m_.observacao.coluna, bloco_.Proxima(), m_.observacao.fonte);
    }

    void Rodape() {
        // Built anew for each footer, because the totals, the current row, notas_ and marca_
        // differ from page to page. The map must live until Imprime returns, as it is passed by
        // pointer.
        const QHash<QString, db::Value> valores = Valores();
        U_Posicoes::Imprime(tela_->RDprint1(), m_.rodape, {.linha = &tela_->Q_Relatorio(), .valores = &valores});
    }

    QHash<QString, db::Value> Valores() {
        // The time is a fraction of a day, so 0.5 is noon. At 0 @HORA still prints midnight, while
        // @HORA_NAO_ZERO stays blank.
        const double hora = tela_->AdrockDateTimeEdit3();
        const QString horaTexto =
            text::FormatDateTime(text::FormatSettings::Current().LongTimeFormat, db::Value::DaysToDateTime(hora));
        const QDateTime hoje = C::Hoje();
        const bool diversos = tela_->Diversos;
        const QString origem = Campo(tela_, "ESTABELECIMENTO_ORIGEM");
        return {
            {QStringLiteral("@NOTAS"), notas_.isNull() ? Campo(tela_, "NOTAS") : notas_},
            {QStringLiteral("@SERIE"), tela_->edSerie()},
            {QStringLiteral("@PESO"), C::Peso(quadro_.peso)},
            {QStringLiteral("@QUANTIDADE"), C::Quantidade(quadro_.quantidade, m_.quantidadeTotal)},
            {QStringLiteral("@GRAUS"), tela_->edGrau1() + u' ' + tela_->edGrau2()},
            {QStringLiteral("@REMETENTE"), partes_.remetente},
            {QStringLiteral("@EMBARCADOR"), partes_.embarcador},
            {QStringLiteral("@CONSIGNATARIO"), consignatario_},
            {QStringLiteral("@CONSIGNATARIO_DIVERSOS"), diversos ? C::kDiversos : Campo(tela_, "CONSIGNATARIO")},
            {QStringLiteral("@DESTINO_DIVERSOS"), diversos ? C::kDiversos : Campo(tela_, "DESTINO")},
            {QStringLiteral("@TRANSPORTE"), tela_->edMeioTransporte() + QStringLiteral(" - ") + tela_->edPlaca()},
            {QStringLiteral("@PLACA"), tela_->edPlaca()},
            {QStringLiteral("@MEIO"), tela_->edMeioTransporte()},
            {QStringLiteral("@HORA"), horaTexto},
            {QStringLiteral("@HORA_NAO_ZERO"), hora == 0 ? QString() : horaTexto},
            {QStringLiteral("@LACRE"), tela_->edNumeroLacre()},
            {QStringLiteral("@LACRE_SIF"), tela_->edNumeroLacre() + QStringLiteral(" / S.I.F ") + Campo(tela_, "SIF")},
            {QStringLiteral("@ORIGEM"), origem.isEmpty() ? QStringLiteral("S.I.F ") + Campo(tela_, "SIF") : origem},
            {QStringLiteral("@FIRMA"), m_.firma},
            {QStringLiteral("@FIRMA_SIF"), m_.firma + QStringLiteral(" - SIF ") + Campo(tela_, "SIF")},
            {QStringLiteral("@VIAS"), C::Vias(tela_->edVias())},
            {QStringLiteral("@VIAS_TEXTO"), text::FormatFloat(QStringLiteral("0"), tela_->edVias())},
            {QStringLiteral("@MARCA"), marca_ ? db::Value(Campo(tela_, "MARCA")) : db::Value()},
            {QStringLiteral("@LOCAL"), Campo(tela_, "CIDADE") + u','},
            {QStringLiteral("@DIA"), C::Dia(hoje)},
            {QStringLiteral("@MES"), C::Mes(hoje)},
            {QStringLiteral("@ANO"), C::Ano(hoje, 2)},
            {QStringLiteral("@ANO4"), C::Ano(hoje, 4)},
        };
    }

    Tela& tela_;
    const Membro& m_;
    Quadro quadro_;
    U_CertificadoLorvento::Partes partes_;
    QString consignatario_;
    QString notas_;  // the footer's number in place of the row's NOTAS, when set
    TextoEmLinhas bloco_;
    bool marca_ = false;
};

}  // namespace

Membro Lorvento() {
    Membro m;
    m.rodape = {
        Em("@NOTAS", 24, 22), Em("@SERIE", 24, 52), Em("@PESO", 24, 76), Em("@QUANTIDADE", 24, 97), Em("@GRAUS", 24, 116),
        Em("@REMETENTE", 26, 86), Em("@CONSIGNATARIO", 27, 86), Em("@EMBARCADOR", 28, 86), Em("@TRANSPORTE", 29, 29),
        Em("DESTINO", 29, 86), Em("@HORA", 30, 30), Em("@LACRE", 30, 86), Em("@VIAS", 31, 61),
        Em("@DIA", 34, 76, kData), Em("@MES", 34, 86, kData), Em("@ANO", 34, 126, kData),
    };
    return m;
}

// Reordering has to come before the run, because it closes and reopens the query whose rows the
// Corrida then reads from the first.
void Imprime(Tela& tela, const Membro& membro) {
    if (membro.impressora) membro.impressora(tela->RDprint1());
    if (membro.reordena) OrdenaPorProduto(tela->Q_Relatorio());
    Corrida(tela, membro).Executa();
}

// The current text must be able to stand as a subquery and must return a PRODUTO column, or the
// reopening fails.
void OrdenaPorProduto(db::Query& relatorio) {
    relatorio.Close();
    relatorio.SQL().SetText(QStringLiteral("SELECT * FROM ( ") + relatorio.SQL().Text() + QStringLiteral(" ) ORDER BY PRODUTO"));
    relatorio.Open();
}

}  // namespace U_CertificadoAvulsoGrande
