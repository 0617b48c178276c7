#pragma once
// The run every return-invoice layout follows: the print-dialog gate, the page,
// one document for the whole run with its set-up dialog, the rural property that
// replaces the clients' addresses, then per return its number, its page and its
// printed mark. A layout gives its page, its document statement, its numbering
// and mark rules and the composition of one return; everything else is here.
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>

#include "U_Layouts.h"
#include "U_Posicoes.h"
#include "platform/print/FontSet.h"

namespace hostabi {
class TF_Devolucao_Nota_Saida;
}
namespace db {
class Database;
class Query;
}  // namespace db
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Devolucao {

// The library's connection "Data_Base" (the host's session) and the text of the
// item limit, as the outgoing invoices have them.
using U_Layouts::Data_Base;
using U_Layouts::kMaisItens;

inline const QString kNaoEncontrada = QStringLiteral("Nota Fiscal não encontrada para impressão.");

// The line of a document statement that the six address columns replace.
inline const QString kEnderecos = QStringLiteral("{ENDERECOS}");

// A number that another printed return of the company already carries: the
// return is neither marked nor put on the page, and the run stops.
class NumeroUtilizado : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Pagina {
    int linhas;
    int colunas;
    print::TamanhoLPP lpp;
    print::FonteTamanho fonte;
    bool spooler = false;   // writes UsaGerenciadorImpr = true
    bool preview = false;   // writes OpcoesPreview.Preview = true
};

enum class Numeracao {
    Entrada,             // the entry invoice's own number
    ControlaFormulario,  // drawn from the company's sequence when controla_formulario is 0
    // Drawn after the company's highest series 6 "NF" number (entry and sold
    // invoices, and the numbers printed returns carry) when controla_formulario is
    // 0 and the return is not printed yet; a reprint keeps the number it carries.
    SerieNF,
};

// Which situation keeps a return from being marked printed again.
enum class Marca {
    DevolucaoIouC,  // the return's own situation is 'I' or 'C'
    EntradaIouC,    // the entry invoice's situation is 'I' or 'C'
    EntradaI,       // the entry invoice's situation is 'I'
    // The entry invoice's or the return's situation is 'I' or 'C': the mark sets
    // the return's alone, so a reprint must not mark (and renumber) it again.
    EntradaOuDevolucaoIouC,
    Propria,        // the layout numbers and marks each return itself
};

// One return of a run, shared by the blocks that compose its page.
class Corrida {
public:
    Corrida(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd, db::Query& devolucao);

    hostabi::TF_Devolucao_Nota_Saida& tela;
    print::TextPrinter& rd;
    db::Query& devolucao;   // the document query, on this return
    double numero = 0;      // the number printed and recorded
    int linha = 0;          // the layout's current line
    int linhasItens = 0;    // lines counted against the item limit
    QHash<QString, db::Value> valores;  // the "@" values of the position tables

    db::Value Campo(const QString& campo) const;
    double Id() const;  // ID_DEVOLUCAO_CLIENTE
    // Prints a table against the return's row (line 0 = the current line).
    void Imprime(const U_Posicoes::Tabela& tabela) const;
    // Prints a table against each row of `sql` (parameter `parametro` = `valor`),
    // on the line `linha` that `avanca` moves before (true) or after each row.
    void ImprimeLinhas(const QStringList& sql, const QString& parametro, const db::Value& valor,
                       const U_Posicoes::Tabela& tabela, bool avancaAntes,
                       const std::function<void(const db::Query&)>& porLinha = {});
    // More counted item lines than `limite`: the message and a silent abort.
    void VerificaLimiteItens(int limite) const;
    // The sold invoices the return refers to: the heading on `primeira` and one
    // per line after it up to `ultima`, at `coluna`; those beyond are not listed,
    // and a return that refers to none gets no heading. The last line printed,
    // 0 for a return that refers to none.
    int ImprimeReferencias(int primeira, int ultima, int coluna) const;
    QString programa;  // the layout's program tag
};

struct Layout {
    Pagina pagina;
    QString programa = QString();   // tag of the run's own statements ("PRG#7920"), if any
    bool dialogoImpressao = false;  // PrintDialog1 must answer OK first
    bool dialogoSetup = false;      // the printer set-up dialog after opening
    bool propriedadeTela = true;    // the property chosen on the screen replaces the addresses
    Numeracao numeracao = Numeracao::Entrada;
    Marca marca = Marca::DevolucaoIouC;
    QStringList documento;          // one row per return under key 0, with kEnderecos
    std::function<void(Corrida&)> compoe;  // the page of one return
};

// The run of a layout on the return screen with its printer component.
void Executa(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd, const Layout& layout);

// What a layout's document statement changes in the family's.
struct VarianteDocumento {
    QString observacao = QStringLiteral("DEVOLUCAO_CLIENTE.OBSERVACAO");  // the third column
    QString volumes = QStringLiteral("0");  // the expression selected as QUANTIDADE_VOLUMES
    QStringList depoisIpi{};                // columns after VALOR_TOTAL_IPI
    QStringList tabelas{};                  // tables after the family's
    QStringList condicoes{};                // conditions after the family's ("AND ...")
};
// The document statement of the family: one row per return under key 0.
QStringList Documento(const VarianteDocumento& variante = {});
// The conditions that tie a returned item to its line on the sold invoice and to
// that invoice's client, state and ICMS group: "AND ..." lines, after a statement's
// own conditions on DEVOLUCAO_CLIENTE_ITEM, DEVOLUCAO_CLIENTE_NOTA and PRODUTO.
const QStringList& JuncaoItemVendido();
// The returned items of a return (parameter ID_DEVOLUCAO_CLIENTE).
extern const QStringList kItens;
// QUANTIDADE_VOLUMES of the layouts that count the quantities returned.
extern const QString kSomaQuantidades;

// What a layout's item statement of products and discounts changes.
struct VarianteItens {
    QString programa;  // the program tag of the statement
    QString observacao = QStringLiteral("ITEM_GRUPO_ICMS.OBSERVACAO");  // of the product rows
    bool ipi = false;              // VALOR_IPI and ALIQUOTA_IPI after ALIQUOTA_ICMS
    bool observacoesNota = false;  // the sold invoices' body observation, 130 characters a row
    bool ordena = true;            // ORDER BY 11, 1
};
// The returned products (one row per item), then the discounts of the sold
// invoices the return refers to ('ES' left out) and, where asked, the pieces of
// their body observation: the rows without product code sort after every product.
// Parameter ID_DEVOLUCAO_CLIENTE; column 11 is CODIGO_PRODUTO, column 1 the item.
QStringList ItensComDescontos(const VarianteItens& variante = {});

// One row of an item statement with discounts at corrida.linha: a product (it has
// a product code) or a discount (neither code nor observation) by its table, or
// an item's observation (no code, an OBSERVACAO) laid out by the form. Returns the
// product's VALOR_TOTAL_PRODUTO, 0 for the other rows.
double ImprimeLinhaItem(Corrida& corrida, const db::Query& itens, const U_Posicoes::Tabela& produto,
                        const U_Posicoes::Tabela& desconto, const std::function<void(const QString&)>& observacao);
// The entry invoice's own ICMS taxation (parameter SEQUENCIAL_NOTA_ENTRADA).
extern const QStringList kResumoTributacao;

// The client's tax number, 99.999.999/9999-99 for a company ('J'), else
// 999.999.999-99, from the characters as stored (shorter pieces for a shorter
// value, the separators alone for an empty one).
QString CgcCliente(const QString& tipoPessoa, const QString& cgc);

// The page line of a return that takes several pages: "pp / nn", both of two
// digits, and the same after "Folha ".
QString PaginaDe(int pagina, int paginas);
QString Folha(int pagina, int paginas);

// The company of the sold invoices that the screen's current return refers to
// (0 without any). With `avisa`, a failing look-up shows the warning "Nota Fiscal
// não encontrada para impressão." and counts as 0; otherwise its error goes on.
double EmpresaDaDevolucao(hostabi::TF_Devolucao_Nota_Saida& tela, bool avisa, const QString& programa = {});

// A statement line with the program tag as a comment after its first word.
QString ComTag(const QString& linha, const QString& programa);

// Prints a multi-line text from `linha` down at `coluna`, one line per carriage
// return, and leaves `linha` on the text's last line.
void ImprimeObservacao(const QString& texto, int& linha, print::TextPrinter& rd, int coluna);

// The lines the observation text takes in pieces of `largura` characters,
// joined into one line and trimmed.
QStringList PartesObservacao(const QString& texto, int largura);

// A carrier's tax number formatted by `formata` (U_TARVO.FormataCNPJ or
// FormataCPF); "." as stored, and blank for a value without a digit (a return
// without carrier), which the formatting cannot take.
QString CgcTransportadora(const QString& cgc, QString (*formata)(QString&));

// The number as the plain text of the value ("0" for zero).
QString TextoNumero(double numero);
// Whether the return's field (a situation) holds one of the values.
bool Situacao(const Corrida& corrida, const char* campo, std::initializer_list<const char*> situacoes);
// The volumes of the sold invoices the return refers to (NULL without any).
db::Value VolumesReferidos(const Corrida& corrida);
// A postal code split as five characters, "-" and three.
QString CepPartido(const QString& cep);
// A text in up to `fatias` slices of `largura` characters, one a line from `linha`
// at `coluna` (type set `fonte`, 0 the default); what is beyond is not printed.
void ImprimeFatias(print::TextPrinter& rd, const QString& texto, int linha, int coluna, int largura, int fatias,
                   int fonte = 0);
// A rate with its percent sign ("12%"); a missing rate prints the sign alone.
QString Aliquota(const db::Value& aliquota);
// The number as the forms print it: its last six characters when longer.
QString SeisUltimos(double numero);

// The company's next number, drawn under the lock of the number table in a
// transaction of the layout's own (or the host's, when one is open), and never one
// whose last six digits are zeros. It is recorded before it reaches a page: with the
// printed-mark block when `marca`, otherwise in the company's sequence row alone,
// so a number once printed is never drawn again. Ends with a commit; a failure
// rolls the transaction back and goes on to the caller.
double NumeroRegistrado(const Corrida& corrida, bool marca);

}  // namespace U_Impressao_Nota_Devolucao
