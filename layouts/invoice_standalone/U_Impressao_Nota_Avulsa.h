#pragma once
// The run every stand-alone invoice layout follows. The host lists the invoices
// under key 0 of TARVO.CLAUSULA_IN and calls a layout with its stand-alone invoice
// screen and that screen's printer component; the layout may hand the whole run
// to a plant's layout, otherwise it prints every listed invoice of origin 'M' into
// one document, one invoice a page, and marks each one printed as it goes,
// committed invoice by invoice. A layout gives its page, its variants of the
// family's statements and the composition of one invoice; everything else is here.
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "U_Layouts.h"
#include "U_Posicoes.h"
#include "platform/db/Value.h"
#include "platform/print/FontSet.h"

namespace hostabi {
class TF_Nota_Avulsa;
}
namespace db {
class Query;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa {

using U_Layouts::Data_Base;
using U_Layouts::kMaisItens;

// The carry-over lines, each followed by the carried sum as the layout formats it.
inline const QString kATransportar = QStringLiteral("A TRANSPORTAR....    ");
inline const QString kDeTransporte = QStringLiteral("DE TRANSPORTE .....  ");

// A layout procedure, as an entry point and a hand-over call it.
using Procedimento = void (*)(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);

// The condition that names the run's invoices.
inline const QString kListaChaves = QStringLiteral("IN (SELECT NUMERO FROM TARVO.CLAUSULA_IN WHERE CHAVE = 0)");

// What a layout writes on the printer component before opening the document; the
// switches it leaves alone keep what the component holds. A layout that prints on
// the page the component holds gives 0 lines and writes no geometry at all.
struct Pagina {
    int linhas;
    int colunas;
    std::optional<print::TamanhoLPP> lpp;  // none: the component keeps its own
    print::FonteTamanho fonte;
    enum class Chave { Mantem, Liga, Desliga };
    Chave spooler = Chave::Mantem;  // UsaGerenciadorImpr
    Chave preview = Chave::Mantem;  // OpcoesPreview.Preview
};

enum class Setup {
    Nenhum,      // no set-up dialog
    Testado,     // a cancelled set-up ends the run with a silent abort
    NaoTestado,  // shown, its answer ignored
};

// A plant's layout that prints the whole run when the highest company of the
// listed invoices is `empresa`.
struct Irma {
    int empresa;
    Procedimento layout;
};

// What a layout's header query changes in the family's.
struct VarianteCabecalho {
    QString programa = QString();  // tag after the first SELECT ("PRG#7919")
    bool horaAposSaida = false;    // HORA_SAIDA right after DATA_SAIDA instead of after DATA_EMISSAO
    QString substituicao = QStringLiteral("VALOR_ICMS_SUBSTITUICAO");  // alias of the substitution tax
    // Without the issuing company (so an invoice of a company it lacks prints too),
    // the server time and the substitution tax.
    bool semEmpresa = false;
    QString aposCategoria = QString();  // a column line after DESCRICAO_CATEGORIA
    // The same without the company, keeping the substitution tax.
    bool semEmpresaComSubstituicao = false;
};
// One row per listed invoice of origin 'M' with its customer, carrier, company
// and tax totals; no ordering, so the invoices come as the database returns them.
QStringList Cabecalho(const VarianteCabecalho& variante = {});

// What a layout's marking block changes in the family's.
struct VarianteMarca {
    QString programa = QString();  // tag after BEGIN
    bool numero = false;   // the invoice also stores the number printed (NOTA_SAIDA = :nota)
    bool uf = false;       // and the recipient's state (UF = :UF, from UF_CLIENTE)
    bool commit = true;    // the block commits the session
    bool sequencia = true; // and stores the company's last number
};
// The marking block: the invoice printed ('I'), its receivables renumbered after
// :nota keeping their instalment suffix, and the company's last number, which
// never moves backwards (a reprint or a lower number leaves it as it is).
QStringList Marca(const VarianteMarca& variante = {});

// The family's per-invoice statements, each with its parameter.
struct Consulta {
    QStringList sql;
    const char* parametro;
};
extern const Consulta kItens;            // items in their order
extern const Consulta kTitulos;          // receivables by due date
extern const Consulta kObservacoesIcms;  // the ICMS groups' notes for the customer's state
extern const Consulta kTributacao;       // ICMS lines by nature of operation
extern const Consulta kClassificacoes;   // distinct fiscal classifications

// One invoice of a run, shared by the blocks that compose its page.
class Corrida {
public:
    Corrida(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd, db::Query& nota, const QString& programa);

    hostabi::TF_Nota_Avulsa& tela;
    print::TextPrinter& rd;
    db::Query& nota;         // the header row of this invoice
    const QString programa;  // the layout's tag, put into the per-invoice statements
    double numero = 0;       // the number printed and marked
    int linha = 0;           // the layout's current line
    int contadas = 0;        // body lines counted against the layout's limit
    // The carry-over between the forms of one invoice, for the layouts whose
    // form holds fewer item lines than an invoice may need; all start afresh
    // with each invoice.
    double somaTransporte = 0;  // the item values placed so far
    int linhasNaPagina = 0;     // item lines on the current form
    bool transportando = false; // the current form opened with a brought-forward line
    // "@NUMERO", "@CNPJ", "@INSCRICAO" and "@NATUREZA", and what a layout adds.
    QHash<QString, db::Value> valores;

    db::Value Campo(const QString& campo) const;
    // SITUACAO 'I': as the numbering read it again under the number table's
    // lock, before that as the run's list read it.
    bool JaImpressa() const;
    std::optional<bool> impressaGravada;
    // Prints a table against the header row (line 0 = the current line).
    void Imprime(const U_Posicoes::Tabela& tabela) const;
    // Calls `linha` with each row of a per-invoice statement and its index from 0.
    void ParaCada(const Consulta& consulta, const std::function<void(const db::Query&, int)>& linha) const;
    // More counted lines than `limite`: the item-limit message and a silent abort.
    void VerificaLimite(int limite) const;
};

struct Layout {
    Pagina pagina = {};
    QString programa = QString();        // tag of the run's statements, if any
    std::vector<Irma> irmas = {};        // hand-over by company, in this order
    bool dialogoImpressao = false;       // the screen's PrintDialog1 must answer OK first
    bool cabecalhoAntesDaPagina = true;  // the header query opens before the page set-up
    Setup setup = Setup::Testado;
    bool numera = false;                 // the numbering rule under the number table's lock
    bool pulaMilhao = false;             // a drawn number ending in six zeros is skipped
    VarianteCabecalho cabecalho = {};
    QStringList sqlCabecalho = {};       // the layout's own header statement, if any
    QList<std::pair<QString, db::Value>> parametrosCabecalho = {};  // bound to it by name
    VarianteMarca marca = {};
    bool marcaSemPreview = false;        // a run left in the preview marks nothing
    bool zeraTag = false;                // the component's Tag is 0 when the document closes
    std::function<void(Corrida&)> compoe = {};  // the page of one invoice
    // The layout's own marking in place of the family's block: run after the page
    // of every invoice, reprints included; it decides what, if anything, to mark.
    std::function<void(const Corrida&)> marcaPropria = {};
};

// The run of a layout. A run stopped after the document opened (item limit, an
// error) still prints the invoices marked before it and leaves no document open;
// the pages of the invoice that stopped it are dropped.
void Executa(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd, const Layout& layout);

// The highest company of the listed invoices, 0 for none.
double EmpresaDaLista(const QString& programa = {});

// The customer's tax id from its digits: 99.999.999/9999-99 for a firm ('J'),
// else 999.999.999-99; a customer abroad ('E') prints 00.000.000/0000-00.
QString CnpjCliente(const QString& tipoPessoa, const QString& cgc);

// A text joined into one line and cut into up to `maximo` pieces of `largura`;
// the pieces that come out empty are left out.
QStringList Pedacos(const QString& texto, int largura, int maximo);
// The statement line with the program tag as a comment after its first word.
QString ComTag(const QString& linha, const QString& programa);
// The item description as the layouts print it: special characters to blanks,
// then joined into one line.
QString DescricaoItem(const db::Query& itens);
// The producer line: "MERCADORIA PRODUZIDA POR " + producer + " SIF " + SIF, the
// producer fixed for companies 2 and 6 and for those of `outros`; empty when the
// company has no SIF.
QString Produtor(const Corrida& corrida, const std::vector<std::pair<int, QString>>& outros = {});
// The freight line of a CIF invoice (TIPO_FRETE "1") with freight; empty otherwise.
QString LinhaFreteCif(const Corrida& corrida);

}  // namespace U_Impressao_Nota_Avulsa
