#pragma once
// The page run of the full-page certificates and guides, whichever screen they
// print from: item rows from line B, N to a page, every page closed by a footer
// with the totals of that page only; an observation cut into slices of W
// characters, placed in R lines reserved at the foot of the item area; filler
// lines of "x" on the lines of the last page that hold neither.
//
// The observation goes into the reserved lines of the first page as soon as the
// rows reach them; when the rows did not end there it is built again and printed
// once more on the last page, after the filler lines, going on to further pages
// (each with its footer) while text remains. Every loop of the run ends: a page
// started for the observation always takes at least one slice.
#include <QString>

#include "U_CertificadoConvencoes.h"

namespace db {
class DataSet;
}
namespace print {
class TextPrinter;
}

namespace U_CorridaPaginaCheia {

inline constexpr int kMaximoReservadas = 8;

// The page end a footer closes: a page the rows filled, a page the observation
// filled after the rows, or the last page.
enum class Fim { QuebraItens, QuebraFechamento, Final };

// R for an observation of `tamanho` characters in slices of `largura`: one line
// per slice begun, none for an empty text, and none for a text beyond eight
// slices, which then runs on from the line after the last row.
int Reservadas(qsizetype tamanho, int largura);

// Blanks and control characters off both ends; those inside stay.
QString Apara(const QString& texto);

class Corrida {
public:
    // `largura` is W, the characters of a slice and of a filler line.
    Corrida(print::TextPrinter& rd, db::DataSet& relatorio, int primeiraLinha, int linhas, int largura);
    virtual ~Corrida() = default;
    Corrida(const Corrida&) = delete;
    Corrida& operator=(const Corrida&) = delete;

    // From the report's first row to its end, then the closing lines and the last footer.
    void Executa();

protected:
    // On the first row, before anything prints.
    virtual void Inicio() {}
    // The observation, built anew from its sources, trimmed.
    virtual QString Observacao() = 0;
    // Each row before its page break (the batch stamp), and after it moved on.
    virtual void AntesDaLinha() {}
    virtual void DepoisDaLinha() {}
    // The current row at `linha`; its weight and quantity go to `pagina`.
    virtual void ImprimeItem(int linha) = 0;
    // A trimmed slice made printable (its line breaks turned into blanks).
    virtual QString TrocaQuebraLinha(const QString& fatia) = 0;
    // Where slices start, and filler lines.
    virtual int ColunaObservacao() const = 0;
    virtual int ColunaEnchimento() const { return ColunaObservacao(); }
    virtual void ImprimeRodape(Fim fim) = 0;

    print::TextPrinter& rd;
    db::DataSet& relatorio;
    U_CertificadoConvencoes::TotaisPagina pagina;  // of the page being printed

private:
    void Reserva(const QString& texto);
    void NovaPagina(Fim fim);
    void ImprimeLinha();
    bool PrimeiraPaginaCompleta() const { return linhas_ == linhasPagina_ - reservadas_; }
    void ImprimeFatia();
    void Fecha();

    const int primeiraLinha_;  // B
    const int linhasPagina_;   // N
    const int largura_;        // W
    const int fimArea_;        // B + N, the line after the item area
    int linha_;                // the next line to print
    int linhas_ = 0;           // rows of the run so far, across pages
    int reservadas_ = 0;       // R
    int limite_ = 0;           // E: the last line a filler line may take
    QString observacao_;       // what is left to print
};

}  // namespace U_CorridaPaginaCheia
