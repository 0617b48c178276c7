#pragma once
// Tables of places for the forms that repeat their header on every page and star
// the boxes of a page that continues.
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

#include "tests/support/PositionTable.h"

namespace lugares {

using positions::Placement;
using Lugares = std::vector<Placement>;

// The places of `cabecalho` (their page left 0) on each page of `paginas`.
inline void NasPaginas(Lugares& lugares, const Lugares& cabecalho, std::initializer_list<int> paginas = {1, 2}) {
    for (int pagina : paginas)
        for (Placement p : cabecalho) {
            p.page = pagina;
            lugares.push_back(p);
        }
}

// `estrelas` in each box of the first page.
inline void Estrelas(Lugares& lugares, const QString& estrelas, std::initializer_list<std::pair<int, int>> caixas) {
    for (const auto& [linha, coluna] : caixas) lugares.push_back({1, linha, coluna, estrelas});
}

}  // namespace lugares
