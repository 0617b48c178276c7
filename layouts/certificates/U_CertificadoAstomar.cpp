/*
 * Prints an inspection certificate from the screen's report rows, under a Modelo that supplies the
 * columns, the page length and the footer table. Executa first fixes the heading values with
 * Prepara, then prints the product rows, the observation in one of two ways, the temperature and
 * the last footer. Whenever a page fills up, Fecha prints its footer and starts the next. The
 * steps share `linha_`, the next line to print, `ultima_`, the line of the last product, and
 * `totais_`, the sums of the current page.
 */
#include "U_CertificadoAstomar.h"

#include "U_CertificadoConvencoes.h"
#include "U_CertificadoInspecao.h"
#include "framework/Rotinas.h"
#include "host/abi/TF_CertificadoInspecao.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Value.h"
#include "platform/print/FontSet.h"
#include "platform/print/TextPrinter.h"

namespace U_CertificadoAstomar {

namespace {

namespace C = U_CertificadoConvencoes;

// Every page starts again from this line, and Cheia counts the used lines from it.
constexpr int kPrimeira = 15;
constexpr int kPeca = 126;

QString Campo(const db::DataSet& relatorio, const char* nome) {
    return relatorio.FieldByName(QString::fromLatin1(nome)).AsString();
}

// What the run fixes from the first row before printing.
struct Inicio {
    QString remetente, embarcador, consignatario;
    QDateTime data;
};

// Reads the row the cursor stands on, so it has to run after First and before the loop moves on.
// What was typed on the screen comes before the row's own field; a consignee of blanks only counts
// as not typed, and so does an emission date of 0.
Inicio Prepara(hostabi::TF_CertificadoInspecao& tela) {
    const db::Query& r = tela.Q_Relatorio();
    const QString sif = Campo(r, "SIF_EMPRESA") + QStringLiteral(" - ");
    const QString consignatario = tela.edit_consignatario().trimmed();
    const double emissao = tela.edit_data_emissao();
    return {
        .remetente = sif + C::DigitadoAparado(tela.edit_remetente(), Campo(r, "REMETENTE")),
        .embarcador = sif + C::DigitadoAparado(tela.edit_embarcador(), Campo(r, "REMETENTE")),
        .consignatario = consignatario.isEmpty() ? Campo(r, "CONSIGNATARIO") : consignatario,
        .data = emissao > 0 ? db::Value::DaysToDateTime(emissao) : r.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime(),
    };
}

class Corrida {
public:
    // Keeps references to the screen and the model, so both must outlive the object; Imprime uses
    // it as a temporary within one call.
    Corrida(hostabi::TF_CertificadoInspecao& tela, const Modelo& modelo)
        : tela_(tela), modelo_(modelo), rd_(modelo.rdprint2 ? tela.RDprint2() : tela.RDprint1()) {}

    void Executa() {
        tela_.RDprint2().FonteTamanhoPadrao = print::FonteTamanho::S17cpp;
        db::Query& r = tela_.Q_Relatorio();
        r.First();
        // Trimming after the join removes the blank left over when either part is empty.
        const QString observacao =
            (tela_.Memo1().Text() + u' ' + Campo(tela_.Q_Pedidos(), "OBSERVACAO_CERTIFICADO")).trimmed();
        inicio_ = Prepara(tela_);
        while (!r.Eof()) {
            // Tested before a row is printed, not after: a page that the last row fills exactly is
            // not closed here, and no empty page follows it.
            if (Cheia()) Fecha();
            C::ImprimeItem(rd_, linha_, modelo_.colunas, r, 10, totais_);
            r.Next();
            ultima_ = linha_++;
            U_CertificadoInspecao::ComparaConsignatarioDestino(tela_);
        }
        const bool haObservacao = modelo_.observacao == Observacao::Encadeada ? !tela_.Memo1().Lines().isEmpty()
                                                                              : !observacao.isEmpty();
        // A full page is left only when there is an observation to print. The new page then stands
        // at its first line, so the line of "*" is skipped there; a full page without an
        // observation gets none either.
        if (haObservacao || !Cheia()) {
            if (Cheia()) Fecha();
            if (linha_ != kPrimeira)
                rd_.ImpF(linha_++, modelo_.coluna, Rotinas::ReplicaCaractere(u'*', 73), print::Fonte::Normal);
        }
        if (modelo_.observacao == Observacao::Encadeada) Encadeada(observacao);
        else TresPecas(observacao);
        // Printed without a test for a full page: after a page filled by products alone, it takes
        // the line just below the last row.
        rd_.ImpF(linha_, modelo_.coluna, QStringLiteral("Temp.: ") + Graus(), print::Fonte::Comp17);
        Rodape(true);
    }

private:
    // Equality is enough because Executa and Linha test it before each line they add. A change
    // that adds two lines between tests could step over the limit.
    bool Cheia() const { return linha_ - kPrimeira == modelo_.linhas; }

    QString Graus() const { return tela_.edGrau1() + u' ' + tela_.edGrau2(); }

    void Linha(const QString& texto) {
        if (Cheia()) Fecha();
        rd_.ImpF(linha_++, modelo_.coluna, U_CertificadoInspecao::TrocaQuebraLinha(tela_, texto.trimmed()),
                 print::Fonte::Comp17);
    }

    // The remaining length starts from the two parts' own lengths, without the
    // blank that joins them; a single character left gets no line of its own.
    void Encadeada(QString texto) {
        qsizetype resta = tela_.Memo1().Text().trimmed().size() +
                          Campo(tela_.Q_Pedidos(), "OBSERVACAO_CERTIFICADO").trimmed().size();
        while (resta > 1) {
            Linha(texto.left(kPeca));
            // Steps back one character, so a text of 200 prints characters 1 to 126, then 126 to
            // 200, and ends when nothing is left.
            texto = texto.mid(kPeca - 1);
            resta = texto.trimmed().size();
        }
    }

    // A text of 300 characters prints as 126, 126 and 48, with the degrees on the line below.
    void TresPecas(const QString& texto) {
        if (texto.size() > 1) Linha(texto.mid(0, kPeca));
        if (texto.size() > kPeca) Linha(texto.mid(kPeca, kPeca));
        if (texto.size() > 2 * kPeca + 1) {
            Linha(texto.mid(2 * kPeca, kPeca));
            rd_.ImpF(linha_++, modelo_.coluna, Graus(), print::Fonte::Comp17);
        }
    }

    // "CONTINUA..." stands on the last product row printed in the run.
    void Fecha() {
        // The footer and "CONTINUA..." belong to the page being left, so both come before
        // NovaPagina, and the totals are cleared only once the footer has read them.
        Rodape(modelo_.totaisEmTodas);
        linha_ = kPrimeira;
        rd_.ImpF(ultima_, modelo_.continua, QStringLiteral("CONTINUA..."), print::Fonte::Comp17);
        rd_.NovaPagina();
        totais_ = {};
    }

    // Values kept in `inicio_` stay those of the first row, while Campo reads the row the cursor
    // stands on at the time. With CheckBox2 set, the screen's transfer fields are taken as they
    // are, even when empty. `Diversos` overrides both the consignee and the destination.
    void Rodape(bool comTotais) {
        const db::Query& r = tela_.Q_Relatorio();
        const bool transferencia = tela_.CheckBox2();
        const auto t = [&](const QString& edit, const QString& outro) { return transferencia ? edit : outro; };
        const QString ponto = t(tela_.edtPontoEmbarque(), Campo(r, "PONTO_EMBARQUE")).left(21);
        // Totals that are not wanted are passed as empty texts, so the footer table finds the same
        // names on every page.
        const QHash<QString, db::Value> valores{
            {QStringLiteral("@SERIE"), tela_.edSerie()},
            {QStringLiteral("@PESO"), comTotais ? C::Peso(totais_.peso) : QString()},
            {QStringLiteral("@QUANTIDADE"), comTotais ? C::Quantidade(totais_.quantidade, 10) : QString()},
            {QStringLiteral("@REMETENTE"), t(tela_.edtRemetente(), inicio_.remetente)},
            {QStringLiteral("@CONSIGNATARIO"), tela_.Diversos ? C::kDiversos : inicio_.consignatario},
            {QStringLiteral("@MARCA"), t(tela_.edtMarca(), Campo(r, "NOME_FANTASIA") + QStringLiteral(" - S.I.F.: ") +
                                                               Campo(r, "SIF_EMPRESA"))},
            {QStringLiteral("@ORIGEM"), t(tela_.edtEstabelecimentoOrigem(), Campo(r, "ESTABELECIMENTO_ORIGEM"))},
            {QStringLiteral("@EMBARCADOR"), t(tela_.edtEmbarcador(), inicio_.embarcador)},
            {QStringLiteral("@DESTINO"), tela_.Diversos ? C::kDiversos : Campo(r, "DESTINO")},
            {QStringLiteral("@HORA"), C::HoraLacre(tela_)},
            {QStringLiteral("@VIAS"), tela_.edVias()},
            {QStringLiteral("@PONTO_EMBARQUE"), ponto},
            {QStringLiteral("@DIA"), C::Dia(inicio_.data)},
            {QStringLiteral("@MES"), C::Mes(inicio_.data)},
            {QStringLiteral("@ANO2"), C::Ano(inicio_.data, 2)},
            {QStringLiteral("@ANO4"), C::Ano(inicio_.data, 4)},
        };
        U_Posicoes::Imprime(rd_, *modelo_.rodape, {.linha = &r, .valores = &valores});
    }

    hostabi::TF_CertificadoInspecao& tela_;
    const Modelo& modelo_;
    print::TextPrinter& rd_;
    Inicio inicio_;
    int linha_ = kPrimeira;
    int ultima_ = 0;
    C::TotaisPagina totais_;
};

}  // namespace

void Imprime(hostabi::TF_CertificadoInspecao& tela, const Modelo& modelo) { Corrida(tela, modelo).Executa(); }

}  // namespace U_CertificadoAstomar
