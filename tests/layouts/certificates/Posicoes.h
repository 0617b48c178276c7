#pragma once
// A layout's table of texts at their page, line and column, checked on the printed
// grid: one failure names every text that doesn't stand where the form wants it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/print/CaptureOutput.h"
#include "tests/support/PositionTable.h"

namespace posicoes {

using positions::Placement;
using Tabela = std::vector<Placement>;

inline void Junta(Tabela& tabela, const Tabela& mais) { tabela.insert(tabela.end(), mais.begin(), mais.end()); }

// A number's text right-aligned in `largura` columns.
inline QString Direita(const QString& texto, int largura) { return texto.rightJustified(largura, u' '); }

// Blanks where nothing may be printed.
inline QString Branco(int largura) { return QString(largura, u' '); }

// Where an item row prints its description, weight, quantity and kind of package.
struct Colunas {
    int descricao, peso, quantidade, natureza;
};

// Item rows `de` to `ate` of a page from line `primeira`, as the fixtures fill
// them: "PRODUTO n", 10 kg and 2 packages of `natureza` each.
inline Tabela Itens(int pagina, int primeira, int de, int ate, const Colunas& c, int larguraQuantidade,
                    const QString& natureza = QStringLiteral("CAIXA"), int larguraPeso = 15) {
    Tabela t;
    for (int n = de; n <= ate; ++n) {
        const int linha = primeira + n - de;
        Junta(t, {{pagina, linha, c.descricao, QStringLiteral("PRODUTO %1").arg(n)},
                  {pagina, linha, c.peso, Direita(QStringLiteral("10,000"), larguraPeso)},
                  {pagina, linha, c.quantidade, Direita(QStringLiteral("2,00"), larguraQuantidade)},
                  {pagina, linha, c.natureza, natureza}});
    }
    return t;
}

inline ::testing::AssertionResult NosLugares(const print::CaptureOutput& saida, const Tabela& tabela) {
    const QStringList fora = positions::Misplaced(saida, tabela);
    if (fora.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fora.size() << " of " << tabela.size() << " texts misplaced:\n"
                                         << fora.join(u'\n').toStdString();
}

}  // namespace posicoes
