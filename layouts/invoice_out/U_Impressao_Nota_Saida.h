#pragma once
// The run skeleton every outgoing-invoice layout follows: company dispatch to a
// plant sibling, the invoice query restricted to the host's key list, one print
// document per invoice with its set-up dialog, numbering under the number lock,
// the item limit, the printed mark, and the end of a run. A layout gives its page
// geometry and the composition of one invoice; everything else is here.
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>

#include "U_Layouts.h"
#include "U_Numeracao.h"
#include "U_Posicoes.h"
#include "platform/db/Value.h"
#include "platform/print/FontSet.h"

namespace hostabi {
class TF_Nota_Faturada;
}
namespace db {
class DataSet;
class Database;
class Query;
}  // namespace db
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Saida {

using U_Layouts::Data_Base;
using U_Layouts::kMaisItens;

// Sets a parameter of a query by name (the query raises naming a missing one).
void Define(db::Query& query, const char* parametro, const db::Value& valor);

// The authorization line of the forms whose invoices run over several pages, and
// the heading of the ICMS summary.
inline const QString kAutorizacao = QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
inline const QString kCabecalhoResumo =
    QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");

using U_Numeracao::NumeroUtilizado;

struct Pagina {
    int linhas;
    int colunas;
    print::TamanhoLPP lpp;
    print::FonteTamanho fonte;
    bool spooler;
};

// The state of one invoice of a run, shared by the blocks that compose it.
class Corrida {
public:
    // `impressora` is the component the layout prints through (RDprint unless said).
    Corrida(hostabi::TF_Nota_Faturada& tela, const QString& programa, print::TextPrinter* impressora = nullptr);

    hostabi::TF_Nota_Faturada& tela;
    db::Query& nota;          // Q_Imprime_Nota, on the invoice being printed
    print::TextPrinter& rd;   // RDprint, or the layout's own component
    const QString programa;   // the layout's program tag, e.g. "PRG#7780"
    int linha = 0;            // line of the next print position
    int linhasItens = 0;      // lines used in the item area of this invoice (or page)
    bool suframa = false;     // the free-trade-zone exemption applies
    double totalCorrente = 0; // item totals so far, carried over from page to page
    // A form of several pages checks here, after each counted line, whether the
    // line still fits the page; a single-page form leaves it empty.
    std::function<void()> quebraPagina;
    QHash<QString, db::Value> valores;  // the "@" values of the position tables

    db::Value Campo(const QString& campo) const;
    // SITUACAO 'I': as the database holds it once Numera read it again under the
    // number table's lock, before that as the run's selection read it.
    bool JaImpressa() const;
    double NumeroGravado() const;  // NOTA_SAIDA, likewise
    // With a given number, the number the next invoice takes when this one turns
    // out printed already and prints its own (set by Numera).
    std::optional<double> informadoSeguinte;
    U_Posicoes::Fonte FonteNota() const;
    // Prints a table against the invoice row (line 0 = the current line).
    void Imprime(const U_Posicoes::Tabela& tabela) const;
    // Renumbers the order's receivables with the current number, for an invoice
    // not yet printed (an already printed one keeps its receivables' numbers).
    void AtualizaTitulo() const;
    // The next counted line of the item area (on a new page when it does not fit).
    void AvancaLinhaItem();
    // More counted item lines than `limite`: the message and a silent abort.
    void VerificaLimiteItens(int limite) const;
    // Reads the invoice's printed state and number again (under the lock).
    void LeGravado();

private:
    std::optional<U_Numeracao::Gravado> gravado_;
};

struct Layout {
    Pagina pagina;
    QString programa;                  // tag of its own statements ("PRG#7780")
    bool programaNaTrava = false;      // the number lock statements carry the tag too
    std::function<void(Corrida&)> compoe;  // header, body and footer of one invoice
};

// A plant sibling that prints the whole run when the screen stands on an
// invoice of its company.
struct Irma {
    int empresa;
    void (*layout)(hostabi::TF_Nota_Faturada&);
};
// Runs the sibling of the screen's current invoice's company, if any, and then
// ends the run with a silent abort; otherwise returns.
void DespachaEmpresa(hostabi::TF_Nota_Faturada& tela, std::initializer_list<Irma> irmas);
// The same for a company the layout has already read.
void DespachaEmpresa(hostabi::TF_Nota_Faturada& tela, double empresa, std::initializer_list<Irma> irmas);

// The run: geometry, statement restriction, then one invoice per row.
void Executa(hostabi::TF_Nota_Faturada& tela, const Layout& layout);

// Rebuilds the screen's invoice query from `select` (the screen's base statement,
// or a layout's own ending in its WHERE clause), restricted to the host's key list
// (key 0 of TARVO.CLAUSULA_IN) and ordered by stored invoice number, opens it and
// stands on its first row: every outgoing-invoice run walks the selection in this
// order.
void RestringeNotas(hostabi::TF_Nota_Faturada& tela, const QString& select);

// Prints each invoice of `notas` from its current row with `imprime`, a new page
// between two, then closes `notas`. The document `rd` is closed whatever ends the
// walk (after `antes`, the steps that prepare it), so the next run can open one;
// the pages of an invoice that fails are dropped first.
void ImprimeCadaNota(print::TextPrinter& rd, db::Query& notas, const std::function<void()>& imprime,
                     const std::function<void()>& antes = {});

using U_Layouts::EmTransacao;

using U_Numeracao::MarcaSemDuplicar;
using U_Numeracao::ProximaNota;
using U_Numeracao::VerificaNumeroLivre;

using U_Numeracao::NotaGravada;

// The current number of an invoice, under the number table's lock (taken here;
// it holds to the end of the caller's transaction): the invoice's state is read
// again, since another workstation may have printed it after this run read its
// selection. A printed invoice takes the number it was given, never a new one;
// any other the next one of the number table (passed through `ajuste`, when
// given) or, with a given number, the screen's as it stands.
void Numera(Corrida& corrida, const QString& tagTrava, double (*ajuste)(double) = nullptr);
// After an invoice, with a given number: the next invoice takes one more when
// this one was marked, the screen's number as it stood when this one printed
// its own.
void SegueNumeroInformado(Corrida& corrida, bool marcada);
using U_Numeracao::PulaMilhao;

// The recipient's tax id as the outgoing-invoice forms print it, from the person
// type ('E' exempt, 'J' company, else individual) and the digits as stored.
QString CnpjDestinatario(const QString& tipoPessoa, const QString& cgc);
// The client's tax id without a foreign case: 99.999.999/9999-99 for a company
// ('J'), else 999.999.999-99; empty without digits.
QString CnpjCliente(const QString& tipoPessoa, const QString& cgc);
using U_Layouts::CodigoNatureza;
using U_Layouts::MascaraCnpj;
using U_Layouts::MascaraCpf;
// A number in plain digits ("1234567"), as the forms print and compare it.
QString Digitos(double numero);
// The "@" values of the header every form prints from the invoice row: @CNPJ,
// @INSCRICAO ("ISENTO" for an exempt recipient) and @NATUREZA.
void ValoresDestinatario(const db::DataSet& nota, QHash<QString, db::Value>& valores);

// The freight of the totals block: 0 unless the sales parameters of the session's
// company print it or the invoice's freight for the item freight type is of type
// 1, else the invoice's `frete`. Reopens the screen's sales parameters (left open
// for that company) and its freight query.
db::Value FreteTotais(hostabi::TF_Nota_Faturada& tela, const db::DataSet& nota, const QString& tipoFrete);
// The screen's sales parameters (Q_Parametros) open on the session's company.
void AbreParametros(hostabi::TF_Nota_Faturada& tela);

// Open the screen's ICMS summary query, and its observation query with the
// statement `sql` (one of the screen's observation statements or the layout's
// own), on an invoice, and return them.
db::Query& AbreResumo(hostabi::TF_Nota_Faturada& tela, double notaSaida);
db::Query& AbreObservacoes(hostabi::TF_Nota_Faturada& tela, const QStringList& sql, double notaSaida);
// Whether the screen's Rorovade or distribution count is above 0, and the
// screen's observation statement it chooses: Rorovade's, else method C's.
bool Rorovade(hostabi::TF_Nota_Faturada& tela);
QStringList ObservacoesDaTela(hostabi::TF_Nota_Faturada& tela, bool rorovade);

// Opens the screen's item query on an invoice with the statement of its item query
// of the product and text rows (Q_Item_Nota_Astomar) and returns it.
db::Query& AbreItens(hostabi::TF_Nota_Faturada& tela, double notaSaida);

// The export contract of an invoice (the host's TARVO_PCP.NUMERO_CONTRATO), and
// the invoice observation of an order without its carriage returns: empty without
// one.
QString NumeroContrato(const QString& programa, double notaSaida);
QString ObservacaoPedido(const QString& programa, double pedido);

// The sales parameters of a company as the printed mark reads them: whether it
// numbers its invoices by series (controla_numeracao_nota not 0) and its series
// (NULL without parameters).
struct Serie {
    bool controla = false;
    db::Value serie;
};
Serie SerieDaEmpresa(const QString& programa, double empresa);
// The printed mark: SITUACAO 'I' with the series, the order's print date, and a
// commit.
void MarcaComSerie(const QString& programa, const QString& serie, double notaSaida, double pedido);

// The fiscal list-price table of the configuration.
db::Value TabelaPauta(const QString& programa);
// Opens `query` on the distinct fiscal classifications (Codigo_Classificacao,
// Classificacao_Fiscal) of the products of an invoice.
void AbreClassificacoes(db::Query& query, const QString& programa, double notaSaida);

}  // namespace U_Impressao_Nota_Saida
