#pragma once
// The stand-alone invoice forms with two item blocks: the products from a line
// near the top of the form, the services in a block of their own further down.
// Each block carries its running total from page to page: a page that must go on
// ends with a carried-forward line ("A TRANSPORTAR....    ") under each block that
// has a total, and the next page opens each such block with a brought-forward
// line ("DE TRANSPORTE ..... ").
//
// The services are placed in passes of a few lines, only once the products are
// done or the product block of the page is full; the last service waits for the
// last product, and the last product waits while more services are left than
// the last page may hold, so that the invoice ends with both blocks on its last
// page. A form gives its constants (Regras) and what it prints of a row or at a
// page change (Ganchos); the walk over the two lists is the same for every form.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace db {
class Query;
}
namespace print {
class TextPrinter;
}

namespace U_Blocos_Avulsa {

inline const QString kATransportar = QStringLiteral("A TRANSPORTAR....    ");
inline const QString kDeTransporte = QStringLiteral("DE TRANSPORTE ..... ");

struct Regras {
    // The line budget counted before the item area: one per product, plus, for a
    // description longer than `pedacoOrcamento`, its pieces of that size (at most
    // `maximoOrcamento` for a product, without limit for a service).
    int pedacoOrcamento;
    int maximoOrcamento = 4;
    // The product block.
    int primeiraLinhaProduto;     // an invoice's first page
    int linhaProdutoContinuacao;  // a continued page; its brought-forward line goes here
    int limiteProdutos;           // product lines a page holds before the services are placed
    int colunaDescricao;
    int fonteDescricao = 0;       // 0: the default type
    std::vector<int> larguras;    // the description's lines: the width of each, in order
    // The service block.
    int primeiraLinhaServico;     // every page
    int passosServico;            // passes a page holds
    int reservaServicos = 12;     // the last product waits while more services than this are left
    int colunaServico;
    int fonteServico = 0;
    int larguraServico;           // characters of a service line
    // A second description line in a pass needs a pass left (else it prints anyway).
    bool paraNoUltimoPasso = true;
    // The carry-over lines.
    int colunaATransportar = 28;
    int colunaDeTransporteProduto = 8;
    int colunaDeTransporteServico = 2;
};

class Blocos;

// What a form prints besides the descriptions and the carry-over lines. Only
// `produto` is required.
struct Ganchos {
    // The columns of a product item row (TIPO "I") on its first line.
    std::function<void(const db::Query& produto, int linha)> produto;
    // A product-list row of another kind; it still takes a product line.
    std::function<void(const db::Query& linha, Blocos& blocos)> outroProduto = {};
    // The columns of a service item on its first line.
    std::function<void(const db::Query& servico, int linha)> servico = {};
    // A service-list row of another kind, in place of a service step.
    std::function<void(const db::Query& linha, Blocos& blocos)> outroServico = {};
    // A piece of a description as printed: a product's, and a service's first and
    // further line of a pass. None: as cut, a service's further line without accents.
    std::function<QString(const QString& pedaco)> textoProduto = {};
    std::function<QString(const QString& pedaco, bool segunda)> textoServico = {};
    // The withheld income tax of a service with IRRF above 0, on the line after
    // its last description line; `retido` is the invoice's total so far. None:
    // the form prints no withheld tax.
    std::function<void(const db::Query& servico, double retido, int linha)> retencao = {};
    // After each run of the service block (the block may have placed nothing).
    std::function<void(Blocos& blocos)> aposServicos = {};
    // The page change: after the carried-forward lines and before NovaPagina,
    // then after NovaPagina and before the brought-forward lines.
    std::function<void()> fimPagina = {};
    std::function<void()> inicioPagina = {};
};

// The item area of one invoice, over its product and service lists (opened, on
// their first row). Everything starts afresh with each invoice.
class Blocos {
public:
    Blocos(print::TextPrinter& rd, const Regras& regras, const Ganchos& ganchos, db::Query& produtos, db::Query& servicos);

    // Places every row of both lists, changing pages as needed; the current page
    // is then the invoice's last.
    void Imprime();

    int linhaProduto = 0;       // the next product line
    int linhaServico = 0;       // the next service line
    int linhasProduto = 0;      // product lines on the current page
    int passos = 0;             // passes of the current run of the service block
    int orcamento = 0;          // the line budget left
    int servicosRestantes = 0;  // service rows, less one per pass
    int quantidadeServicos = 0; // rows of the service list
    double totalProdutos = 0;
    double totalServicos = 0;
    double totalRetido = 0;
    QString restoServico;       // what the current service has still to print

    db::Query& produtos;
    db::Query& servicos;

private:
    void ContaOrcamento();
    bool ColocaProdutoAgora() const;
    void ColocaProduto();
    void VerificaPagina();
    bool PassoServico();
    void MudaPagina();
    void Escreve(int linha, int coluna, const QString& texto, int fonte) const;

    print::TextPrinter& rd_;
    const Regras& regras_;
    const Ganchos& ganchos_;
};

// Opens an item list of the invoice `nota` on the library's connection (parameter
// SEQ_NOTA) and goes to its first row.
void AbreLista(db::Query& lista, const QStringList& sql, double nota);

}  // namespace U_Blocos_Avulsa
