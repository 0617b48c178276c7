/*
 * Keeps the current line and the running totals of a page while a layout prints products and texts
 * into it, and cuts observations into printable pieces. Item and Texto move linha on without
 * checking for room, so the caller tests Cheia() first and calls for the break. The footer is a
 * callback that reads the totals, which are cleared only after it has run.
 */
#include "U_CertificadoQuadroItens.h"

#include "U_CertificadoInspecao.h"
#include "framework/Rotinas.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_CertificadoQuadroItens {

namespace {

void Imprime(print::TextPrinter& rd, int linha, const Coluna& c, QString texto) {
    // Cutting comes before padding, so that the blanks added on the left do not count among the
    // characters kept.
    if (c.corte > 0) texto = texto.left(c.corte);
    if (c.largura > 0) texto = Rotinas::PreencheEsquerda(texto, c.largura);
    if (c.fonte == 0) rd.Imp(linha, c.coluna, texto);
    else rd.ImpF(linha, c.coluna, texto, c.fonte);
}

}  // namespace

Quadro::Quadro(print::TextPrinter& rd, int inicio, int linhas, std::function<void()> rodape)
    : linha(inicio), rd_(rd), inicio_(inicio), linhas_(linhas), rodape_(std::move(rodape)) {}

void Quadro::Item(const LinhaItem& colunas, const QString& descricao, double pesoItem, double quantidadeItem,
                  const QString& volume) {
    Imprime(rd_, linha, colunas.descricao, descricao);
    Imprime(rd_, linha, colunas.peso, text::FormatFloat(QStringLiteral(",0.000"), pesoItem));
    Imprime(rd_, linha, colunas.quantidade, text::FormatFloat(QStringLiteral(",0.00"), quantidadeItem));
    Imprime(rd_, linha, colunas.volume, volume);
    peso += pesoItem;
    quantidade += quantidadeItem;
    ultima = linha++;
}

void Quadro::Texto(int coluna, const QString& texto, int fonte) { Imprime(rd_, linha++, {.coluna = coluna, .fonte = fonte}, texto); }

void Quadro::Quebra(int linhaContinua, int colunaContinua) {
    // The footer must run first, because NovaPagina sets the totals it prints back to zero.
    rodape_();
    NovaPagina(linhaContinua, colunaContinua);
}

void Quadro::NovaPagina(int linhaContinua, int colunaContinua) {
    if (colunaContinua > 0) rd_.ImpF(linhaContinua, colunaContinua, QStringLiteral("CONTINUA..."), 64);
    rd_.NovaPagina();
    linha = inicio_;
    peso = quantidade = 0;
}

QStringList Fatias(const QString& texto, int largura, const std::array<int, 3>& limiares) {
    const qsizetype n = texto.trimmed().size();
    QStringList fatias;
    // With largura 100 and limiares {0, 100, 200}, a text of 150 characters gives two slices; the
    // first limit not exceeded ends the loop.
    for (int i = 0; i < 3 && n > limiares[size_t(i)]; ++i)
        fatias << U_CertificadoInspecao::TrocaQuebras(texto.mid(qsizetype(i) * largura, largura).trimmed());
    return fatias;
}

QString TextoEmLinhas::Proxima() {
    // With 130 characters left, one call takes 126 and the next prints the last 4 followed by 122
    // "X".
    if (resto_.size() < kLargura) resto_ += Rotinas::ReplicaTexto(QStringLiteral("X"), kLargura - int(resto_.size()));
    const QString linha = resto_.left(kLargura).trimmed();
    resto_.remove(0, kLargura);
    return U_CertificadoInspecao::TrocaQuebras(linha);
}

QString BlocoObservacao(const QString& observacao) {
    if (observacao.isEmpty()) return QString();
    // The stars fill exactly one line of TextoEmLinhas, so "Obs:" opens the second.
    return Rotinas::ReplicaTexto(QStringLiteral("*"), TextoEmLinhas::kLargura) + QStringLiteral("Obs:") + observacao;
}

}  // namespace U_CertificadoQuadroItens
