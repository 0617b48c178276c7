#pragma once
// The run the order-list certificates and transit guides share: start values,
// batch stamp, the rows page by page (each full page closed by its block and
// "CONTINUA..."), the observation lines, '*' lines up to the end of the row area,
// the last block. Every block shows the totals of its own page. Each layout
// passes its page as data and says how it fixes its start values and prints its
// block.
#include <QString>

#include "U_CertificadoConvencoes.h"

namespace db {
class Query;
}

namespace U_CertificadoCorridaPedidos {

// Where rows start, how many fit, their columns, the observation lines and where
// "CONTINUA..." stands (its line counted from the block's first line).
struct Pagina {
    int primeiraLinha;
    int linhasPorPagina;
    const int (*colunas)[4];  // description, weight, quantity, kind of package
    int colunaObservacao;
    int larguraObservacao;  // observation and '*' lines
    const char* separadorObservacao;  // between the general, body and order observations
    int linhasAteContinua;
    int colunaContinua;
};

class Corrida {
public:
    Corrida(hostabi::TF_CertificadoInspecao& tela, const Pagina& pagina);
    virtual ~Corrida() = default;
    Corrida(const Corrida&) = delete;
    Corrida& operator=(const Corrida&) = delete;

    void Executa();

protected:
    // Sets consignatario_ and destino_ (and whatever else the layout fixes) off
    // the first row.
    virtual void FixaInicio() = 0;
    // Prints the block against the row Q_Relatorio stands on (at a break the next
    // one to print, at the end the last) and leaves the current line on the
    // block's first line.
    virtual void ImprimeBloco() = 0;

    QString Campo(const char* nome) const;

    hostabi::TF_CertificadoInspecao& tela_;
    print::TextPrinter& rd_;
    db::Query& relatorio_;
    int linha_;
    U_CertificadoConvencoes::TotaisPagina totais_;
    QString consignatario_, destino_;

private:
    bool PaginaCheia() const;
    void QuebraSeCheia();
    void ImprimeLinha();
    QString Observacao() const;
    void ImprimeObservacao();

    const Pagina pagina_;
};

}  // namespace U_CertificadoCorridaPedidos
