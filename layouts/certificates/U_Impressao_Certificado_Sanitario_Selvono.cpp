/*
 * Prints the product rows in one pass, then a separator, the memo and the closing data block. The
 * inherited run keeps the dataset, the next free line linha_ and the last printed line ultima_.
 * Executa tests for a full page before it prints, not after, so a page break happens only when
 * something still has to follow. Quebra closes the full page and opens the next one for rows,
 * separator and memo alike.
 */
#include "U_Impressao_Certificado_Sanitario_Selvono.h"

#include "U_CertificadoBanco.h"
#include "U_CertificadoBlocos.h"
#include "U_CertificadoCorridaPequena.h"
#include "U_CertificadoInspecao.h"
#include "framework/Rotinas.h"
#include "host/abi/TF_CertificadoInspecao.h"
#include "platform/db/Query.h"
#include "platform/print/FontSet.h"
#include "platform/print/TextPrinter.h"

namespace U_Impressao_Certificado_Sanitario_Selvono {

namespace {

constexpr int F = print::Fonte::Comp17;
constexpr int kPrimeiraLinha = 12;
constexpr int kLinhaCheia = 22;  // ten rows printed
constexpr int kFatia = 126;
// A slice prints when the trimmed memo is longer than its threshold; it starts
// at its own character, so the 253rd prints only with a third slice.
constexpr struct {
    int maiorQue, inicio;
} kFatias[] = {{1, 0}, {126, 126}, {253, 252}};

class Corrida : public U_CertificadoCorridaPequena::Corrida {
public:
    explicit Corrida(hostabi::TF_CertificadoInspecao& tela)
        : U_CertificadoCorridaPequena::Corrida(tela, kPrimeiraLinha), c_(U_CertificadoBlocos::MetodoC() ? -10 : 0) {}

    void Executa() {
        relatorio_.First();
        consignatario_ = Campo("CONSIGNATARIO");
        destino_ = Campo("DESTINO");
        if (!relatorio_.IsEmpty()) U_CertificadoBanco::CarimbaLotes(tela_, QStringLiteral("6111"));
        const int colunas[4] = {c_ + 20, c_ + 98, c_ + 117, c_ + 137};
        int linhas = 0;
        for (; !relatorio_.Eof(); ++linhas) {
            if (linha_ == kLinhaCheia) Quebra();
            ImprimeItem(colunas, 12);
            Proxima();
        }
        // Counts the rows of the whole run, not of the page: with 13 rows the mark still prints,
        // beside the third row of page two.
        if (linhas >= 10) rd_.ImpF(ultima_, c_ + 140, QStringLiteral("FINALIZADO   "), F);
        // Skipped only when the memo is empty and the page is exactly full, as after ten rows: a
        // new page would then hold nothing.
        if (!tela_.Memo1().Lines().isEmpty() || linha_ < kLinhaCheia) {
            if (linha_ == kLinhaCheia) Quebra();
            // At the top of a page there are no rows to separate from the memo, so the asterisks
            // are left out.
            if (linha_ != kPrimeiraLinha)
                rd_.ImpF(linha_++, c_ + 15, Rotinas::ReplicaCaractere(u'*', 89), print::Fonte::Normal);
        }
        ImprimeObservacao();
        // Quebra prints this block only on the pages it closes; the last page gets its own here.
        U_CertificadoInspecao::ImprimeBlocoCertificadoSelvono(tela_);
    }

private:
    // The page's data block, "CONTINUA..." beside the last row, a new page.
    void Quebra() {
        // Both prints belong to the page being closed, so they come before NovaPagina.
        U_CertificadoInspecao::ImprimeBlocoCertificadoSelvono(tela_);
        rd_.ImpF(ultima_, c_ + 140, QStringLiteral("CONTINUA..."), F);
        NovaPagina();
    }

    void ImprimeObservacao() {
        const QString texto = tela_.Memo1().Text();
        const qsizetype tamanho = texto.trimmed().size();
        for (const auto& fatia : kFatias) {
            // A memo of 126 characters stops at the second entry and prints one slice; 127
            // characters print two.
            if (tamanho <= fatia.maiorQue) break;
            if (linha_ == kLinhaCheia) Quebra();
            rd_.ImpF(linha_++, c_ + 15,
                     U_CertificadoInspecao::TrocaQuebraLinha(tela_, texto.mid(fatia.inicio, kFatia).trimmed()), F);
        }
    }

    const int c_;  // the layout's own columns
};

}  // namespace

void impressao_certificado_sanitario_selvono(hostabi::TF_CertificadoInspecao& tela) { Corrida(tela).Executa(); }

}  // namespace U_Impressao_Certificado_Sanitario_Selvono
