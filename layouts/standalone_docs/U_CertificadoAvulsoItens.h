#pragma once
// The page run the small certificate and guide layouts of stand-alone invoices
// share: product lines in an item area of N lines from line S, a footer block on
// every page, "CONTINUA..." where a page is carried over, the observation in
// fixed-width pieces and the runs of "*" that close an item area.
#include <QString>
#include <functional>

#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_CertificadoAvulsoItens {

using Tela = U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela;

struct Pagina {
    int inicio;        // S: the first item line
    int linhas;        // N: item lines per page
    int deslocamento;  // C: added to every column the layout prints itself
    int descricao, peso, quantidade, volume;  // columns before C
    int continua;      // the "CONTINUA..." column before C
    bool zeraTotais;   // a new page starts its totals at 0
    int corteConsignatario = 0;  // > 0: the first consignee is kept cut to this many characters
    bool totaisNaTela = false;   // the page totals live in the screen's fields: a new page zeroes them there too
};

class Corrida {
public:
    // `rodape` prints the layout's footer block; it may move the current line.
    Corrida(Tela& tela, const Pagina& pagina, std::function<void()> rodape);

    // The product lines of Q_Relatorio, from its first row to its end; after each
    // one the screen receives the reference pair and the totals and compares.
    void Itens();
    int Inicio() const { return pagina_.inicio; }
    bool Cheia() const { return linha - pagina_.inicio == pagina_.linhas; }
    // Footer block, back to S, "CONTINUA..." at `colunaContinua` + C when that
    // column is not 0 (on the line of the last product, or on the line the
    // footer left current), a new page and the totals as the page says.
    enum class Continua { NaUltima, NaAtual };
    void Quebra(int colunaContinua, Continua onde = Continua::NaUltima);
    // The same with "CONTINUA..." on a fixed line of the form.
    void QuebraNaLinha(int colunaContinua, int linhaContinua);
    // The page break of the item loop.
    void QuebraItens() { Quebra(pagina_.continua); }
    // A text at the current line, the column before C; then one line down.
    void Linha(int coluna, const QString& texto, int fonte = 64);
    // Runs of `largura` "*" until the item area is full.
    void Completa(int coluna, int largura);
    // The observation joined into one line with "OBS: " in front, printed in
    // pieces of `largura` filled up with "*", at the description column; before
    // each piece a full area gets `quebra`.
    void Observacao(int largura, const std::function<void()>& quebra);
    void Rodape() { rodape_(); }

    int linha;       // the next line to print
    int ultima = 0;  // the line of the last product printed
    double quantidade = 0, peso = 0;
    QString primeiroConsignatario, primeiroDestino;

private:
    // What follows the footer of a break: back to S, the mark, the new page.
    void Vira(int colunaContinua, int linhaContinua);

    Tela& tela_;
    Pagina pagina_;
    std::function<void()> rodape_;
};

// The observation as the layouts with "OBS: " print it; empty when there is none.
QString TextoObservacao(Tela& tela);

}  // namespace U_CertificadoAvulsoItens
