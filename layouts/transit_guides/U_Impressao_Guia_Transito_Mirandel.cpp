/*
 * Prints a guide invoice by invoice from one report query, then the observation and a final close.
 * The entry point prepares the orders, opens the report and hands the screen to a Corrida, which
 * walks the rows once. The frame quadro_ keeps the current line and the totals, and calls back
 * into Fechamento when it closes a page. A change of invoice takes another path: FechamentoNota
 * prints the short close and a new page is started. Consignee, sender and shipper are read from
 * the first row and serve the whole run.
 */
#include "U_Impressao_Guia_Transito_Mirandel.h"

#include <QHash>

#include "U_GuiaTransitoMirandel.h"
#include "framework/Rotinas.h"
#include "host/abi/TF_CertificadoInspecao.h"
#include "layouts/certificates/U_CertificadoConvencoes.h"
#include "layouts/certificates/U_CertificadoInspecao.h"
#include "layouts/certificates/U_CertificadoLorvento.h"
#include "layouts/certificates/U_CertificadoPorNota.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Value.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Guia_Transito_Mirandel {

namespace {

namespace C = U_CertificadoConvencoes;
using U_CertificadoQuadroItens::Em;
using U_CertificadoQuadroItens::Quadro;

// The close of an invoice when another follows it.
// clang-format off
const U_Posicoes::Tabela kFechamentoNota{
    Em("@NOTA",            24,  22),
    Em("@SERIE",           24,  52),
    Em("@PESO",            24,  76),
    Em("@QUANTIDADE",      24,  97),
    Em("@GRAUS",           24, 116),
    Em("@REMETENTE",       26,  86),
    Em("@CONSIGNATARIO",   27,  86),
    Em("@EMBARCADOR",      28,  86),
    Em("MEIO_TRANSPORTE",  29,  29),
    Em("@DESTINO",         29,  86),
    Em("@HORA",            30,  30),
    Em("NUMERO_LACRE",     30,  86),
    Em("@VIAS",            31,  61),
    Em("@DIA",             34,  76, 16),
    Em("@MES",             34,  86, 16),
    Em("@ANO",             34, 126, 16),
};
// clang-format on

// At most 630 characters of the memo print, in rows of 126; the observation
// takes at most 12 rows a page.
constexpr int kLargura = 126;
// Positions count from 1, so the slices start at 1, 127, 253, 379 and 505; the next start, 631, is
// past the limit.
constexpr int kUltimaPosicao = 630;
constexpr int kLinhasObservacao = 12;

// One run over the report. The frame's callback holds the address of this object, so it must not
// be copied or moved while it prints.
class Corrida {
public:
    // The report must already be open, since its first row is read here. The callback given to the
    // frame uses members that are filled only in the body below, so no page may close before the
    // constructor ends.
    explicit Corrida(hostabi::TF_CertificadoInspecao& tela)
        : tela_(tela),
          r_(tela.Q_Relatorio()),
          quadro_(tela.RDprint2(), U_GuiaTransitoMirandel::kPrimeiraLinha, U_GuiaTransitoMirandel::kLinhasItens,
                  [this] { Fechamento(); }) {
        r_.First();
        consignatario_ = Campo("CONSIGNATARIO");
        partes_ = {Campo("REMETENTE"), Campo("EMBARCADOR")};
        // A first row sent by this sender gets its sender and shipper replaced as a pair, before
        // any close prints them.
        if (partes_.remetente == U_CertificadoLorvento::kBelmarco)
            partes_ = U_CertificadoLorvento::RemetenteEmbarcador(partes_.remetente, partes_.embarcador);
        nota_ = Nota();
    }

    // Rows of one invoice must arrive together. With invoices 10, 10, 11, 10 the run would close
    // 10, then 11, and then 10 a second time. An empty report skips the loop, yet the observation
    // and the full close still run.
    void Executa() {
        while (!r_.Eof()) {
            if (Nota() != nota_) {
                // The close comes before the new page and before nota_ changes, because it prints
                // the number and totals of the invoice just finished.
                FechamentoNota();
                quadro_.NovaPagina(0, 0);
                nota_ = Nota();
            }
            // Tested before a row is printed and not after it, so a last row that exactly fills
            // the page does not force a new one.
            if (quadro_.Cheia()) quadro_.Quebra(0, 0);
            quadro_.Item(U_GuiaTransitoMirandel::kItem, Campo("DESCRICAO"), r_.FieldByName(QStringLiteral("PESO")).AsFloat(),
                         r_.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), Campo("NATUREZA_VOLUME"));
            r_.Next();
            U_CertificadoInspecao::ComparaConsignatarioDestino(tela_);
        }
        // Skipped only when the page is full and the memo has no lines: the full close then goes
        // straight under the rows. A full page with a memo is broken first, to give the
        // observation room. The line of asterisks needs rows above it on the same page.
        if (!tela_.Memo1().Lines().isEmpty() || !quadro_.Cheia()) {
            if (quadro_.Cheia()) quadro_.Quebra(0, 0);
            if (quadro_.Usadas() > 0) quadro_.Texto(5, Rotinas::ReplicaCaractere(u'*', 74), 16);
        }
        Observacao();
        Fechamento();
    }

private:
    QString Campo(const char* nome) const { return r_.FieldByName(QString::fromLatin1(nome)).AsString(); }
    // Read as a number so that invoices can be compared directly; whole numbers of this size are
    // exact in a double.
    double Nota() const { return r_.FieldByName(QStringLiteral("NOTAS")).AsFloat(); }

    // The memo is extended with " X" and keeps its first ten lines, on the screen
    // too; then one row per memo line. The break is taken only on the twelfth
    // row of a page: rows that start lower run on into the closing block.
    void Observacao() {
        hostabi::MemoTela& memo = tela_.Memo1();
        // A memo holding only blanks is not empty here, so it is trimmed to nothing and then
        // filled with " X".
        if (!memo.Text().isEmpty()) {
            memo.SetText(memo.Text().trimmed() + Rotinas::ReplicaTexto(QStringLiteral(" X"), 2016));
            // Deleting from the end keeps the indexes still to be visited valid.
            for (qsizetype i = memo.Lines().size() - 1; i >= 10; --i) memo.DeleteLine(int(i));
        }
        const QString texto = memo.Text();
        // The count of memo lines sets how many rows are used, but the text comes from slices of
        // the whole memo. With ten lines, the first five rows can carry text and the other five
        // only advance the line.
        const qsizetype linhas = memo.Lines().size();
        int posicao = 1;
        for (qsizetype j = 0; j < linhas; ++j) {
            if (quadro_.Usadas() == kLinhasObservacao) quadro_.Quebra(0, 0);
            print::TextPrinter& rd = tela_.RDprint2();
            // The label is repeated at the top of a page the observation runs on to.
            if (j == 0 || quadro_.Usadas() == 0) rd.ImpF(quadro_.linha, 5, QStringLiteral("OBS:"), 64);
            if (posicao <= kUltimaPosicao)
                rd.ImpF(quadro_.linha, 9,
                        U_CertificadoInspecao::TrocaQuebras(texto.mid(posicao - 1, kLargura).trimmed()), 16);
            posicao += kLargura;
            ++quadro_.linha;
        }
    }

    // The values both closes print; the row is the one the query stands on.
    QHash<QString, db::Value> Valores(const QString& nota, int larguraQuantidade, int digitosAno) const {
        // Taken once, so day, month and year agree even when midnight passes during the close.
        const QDateTime hoje = C::Hoje();
        return {
            {QStringLiteral("@NOTA"), nota},
            {QStringLiteral("@SERIE"), tela_.edSerie()},
            {QStringLiteral("@PESO"), C::Peso(quadro_.peso)},
            {QStringLiteral("@QUANTIDADE"), C::Quantidade(quadro_.quantidade, larguraQuantidade)},
            {QStringLiteral("@GRAUS"), tela_.edGrau1() + u' ' + tela_.edGrau2()},
            {QStringLiteral("@REMETENTE"), partes_.remetente},
            {QStringLiteral("@CONSIGNATARIO"), tela_.Diversos ? C::kDiversos : consignatario_},
            {QStringLiteral("@EMBARCADOR"), partes_.embarcador},
            {QStringLiteral("@HORA"), C::HoraLacreSempre(tela_)},
            {QStringLiteral("@VIAS"), C::Vias(tela_.edVias())},
            {QStringLiteral("@DIA"), C::Dia(hoje)},
            {QStringLiteral("@MES"), C::Mes(hoje)},
            {QStringLiteral("@ANO"), C::Ano(hoje, digitosAno)},
        };
    }

    void FechamentoNota() {
        // The number comes from nota_ because the query already stands on the first row of the
        // next invoice.
        QHash<QString, db::Value> valores = Valores(text::FloatToStr(nota_), 10, 2);
        valores.insert(QStringLiteral("@DESTINO"), tela_.Diversos ? C::kDiversos : Campo("DESTINO"));
        // The row is passed as well, since the table names MEIO_TRANSPORTE and NUMERO_LACRE
        // directly, without values in the hash.
        U_Posicoes::Imprime(tela_.RDprint2(), kFechamentoNota, {.linha = &r_, .valores = &valores});
    }

    // Closes a page the rows fill and the last page. No row is passed to the table, so each value
    // it prints has to be put in the hash here.
    void Fechamento() {
        QHash<QString, db::Value> valores = Valores(Campo("NOTAS"), 9, 4);
        const QString origem = Campo("ESTABELECIMENTO_ORIGEM");
        const QString sif = Campo("SIF");
        valores.insert(QStringLiteral("@PONTO_EMBARQUE"), Campo("PONTO_EMBARQUE"));
        // Without an origin plant the inspection number stands in: SIF 123 gives "S.I.F 123".
        valores.insert(QStringLiteral("@ORIGEM"), origem.isEmpty() ? QStringLiteral("S.I.F ") + sif : origem);
        valores.insert(QStringLiteral("@TRANSPORTE"), Campo("MEIO_TRANSPORTE"));
        // Of these two destination keys one gets a value and the other a null, so the table can
        // give each its own place.
        valores.insert(QStringLiteral("@DESTINO"), tela_.Diversos ? db::Value() : db::Value(Campo("DESTINO")));
        valores.insert(QStringLiteral("@DESTINO_DIVERSOS"), tela_.Diversos ? db::Value(C::kDiversos) : db::Value());
        valores.insert(QStringLiteral("@LACRE"), Campo("NUMERO_LACRE") + QStringLiteral(" / S.I.F ") + sif);
        valores.insert(QStringLiteral("@CIDADE"), db::Value());
        U_Posicoes::Imprime(tela_.RDprint2(), U_GuiaTransitoMirandel::Fechamento(), {.valores = &valores});
    }

    hostabi::TF_CertificadoInspecao& tela_;
    db::Query& r_;
    Quadro quadro_;
    QString consignatario_;
    U_CertificadoLorvento::Partes partes_;
    // The invoice whose rows are being printed, compared with each row to find the change.
    double nota_ = 0;
};

}  // namespace

// The order is fixed: the selection is prepared before the report opens, and the report is open
// before Corrida reads its first row.
void impressao_guia_transito_mirandelbeef(hostabi::TF_CertificadoInspecao& tela) {
    U_CertificadoPorNota::PedidosSelecionados(tela);
    U_CertificadoPorNota::AbreRelatorio(tela.Q_Relatorio(), U_CertificadoPorNota::RelatorioLorventoNorte());
    Corrida(tela).Executa();
}

}  // namespace U_Impressao_Guia_Transito_Mirandel
