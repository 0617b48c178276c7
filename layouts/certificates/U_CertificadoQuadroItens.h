#pragma once
// The page frame of the certificates and transit guides whose products run down
// an item area of a fixed number of lines and whose footer block, with that
// page's totals, closes every page: the product line, the page break with its
// "CONTINUA...", the observation in slices of a fixed width, and the observation
// text printed in lines of 126 closed with "X". Each layout keeps its own footer
// table and says where its area starts; the frame knows no screen.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "layouts/common/U_Posicoes.h"

namespace print {
class TextPrinter;
}

namespace U_CertificadoQuadroItens {

// Where a text of the product line prints: the column, the width it is
// right-aligned in (0: as it is), the first characters kept (0: all) and the
// font set (0: the component's default pitch).
struct Coluna {
    int coluna;
    int largura = 0;
    int fonte = 64;
    int corte = 0;
};
// Description, weight (",0.000"), quantity (",0.00") and kind of packing.
struct LinhaItem {
    Coluna descricao, peso, quantidade, volume;
};
// The product line of the certificates whose items start at column 9.
inline constexpr LinhaItem kItemColuna9{{9}, {76, 15}, {97, 10}, {110}};

// A position of a footer table, in 17 cpi unless another font set is given.
inline U_Posicoes::Posicao Em(const char* campo, int linha, int coluna, int fonte = 64) {
    return {.campo = campo, .linha = linha, .coluna = coluna, .fonte = fonte};
}

// The running page of one run. A page holds at most `linhas` lines from
// `inicio`; a layout asks Cheia() before each line and breaks the page itself,
// so the footer block never receives an item or observation line.
class Quadro {
public:
    Quadro(print::TextPrinter& rd, int inicio, int linhas, std::function<void()> rodape);

    int Inicio() const { return inicio_; }
    int Usadas() const { return linha - inicio_; }
    bool Cheia() const { return Usadas() == linhas_; }

    // The product at the current line; its weight and quantity join the page's
    // totals, the line becomes the last item line and the current line moves on.
    void Item(const LinhaItem& colunas, const QString& descricao, double peso, double quantidade, const QString& volume);
    // A text at the current line, then one line down.
    void Texto(int coluna, const QString& texto, int fonte);
    // The footer; "CONTINUA..." at (linhaContinua, colunaContinua) in 17 cpi
    // unless the column is 0; a new page from the first line with zero totals.
    void Quebra(int linhaContinua, int colunaContinua);
    // The same after a footer the layout printed itself.
    void NovaPagina(int linhaContinua, int colunaContinua);
    // The page break after the last item line, "CONTINUA..." on that line.
    void QuebraNaUltima(int colunaContinua) { Quebra(ultima, colunaContinua); }
    void Rodape() { rodape_(); }

    int linha;
    int ultima = 0;  // the line of the last product printed, 0 before the first
    double peso = 0, quantidade = 0;

private:
    print::TextPrinter& rd_;
    int inicio_, linhas_;
    std::function<void()> rodape_;
};

// The observation slices a layout prints: slice i is characters
// i*largura+1 to (i+1)*largura of the text as typed, taken only when the length
// of the trimmed text exceeds limiares[i]; each slice trimmed and its line breaks
// made blanks (what lies past the third slice is not printed).
QStringList Fatias(const QString& texto, int largura, const std::array<int, 3>& limiares);

// A text printed in lines of 126 characters: each line is what is left of it,
// filled up with "X" to 126, trimmed and its line breaks made blanks; once
// nothing is left every line is 126 "X".
class TextoEmLinhas {
public:
    static constexpr int kLargura = 126;
    explicit TextoEmLinhas(QString texto = {}) : completo_(std::move(texto)), resto_(completo_) {}
    // The lines the whole text takes (rounded up).
    int Linhas() const { return int((completo_.size() + kLargura - 1) / kLargura); }
    qsizetype Resto() const { return resto_.size(); }
    QString Proxima();
    // Back to the whole text, for the next block.
    void Reinicia() { resto_ = completo_; }

private:
    QString completo_, resto_;
};

// The observation block: a line of 126 "*", then "Obs:" and the observation
// (already trimmed) with no blank between; empty when there is no observation.
QString BlocoObservacao(const QString& observacao);

}  // namespace U_CertificadoQuadroItens
