/*
 * Prints the returns of the Astomar form, splitting a long item list over several pages. Imprime
 * describes the run to the shared Executa, whose callback Compoe prints the header, opens the
 * return's item query and lets Paginas walk it. Paginas counts the rows first, then prints them
 * while adding up the product amounts, and breaks the page with a carried amount at its foot. The
 * totals, the page line and the references follow on the last page. Line position and named values
 * are shared through the Corrida, so the order of these steps matters.
 */
#include "U_Formulario_Devolucao_Astomar.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"

namespace U_Formulario_Devolucao_Astomar {

namespace {

using namespace U_Impressao_Nota_Devolucao;

const U_Posicoes::Tabela kDeTransporte{
    {"@TOTAL", 0, 10, 0, "###,##0.00", 0, 0, "DE TRANSPORTE .....  "},
};
const U_Posicoes::Tabela kATransportar{
    {"@TOTAL", 0, 28, 0, "##,###,##0.00", 0, 0, "A TRANSPORTAR....    "},
};

QString DoisDigitos(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); }

// The pages of one return. Pages are counted from the item rows (13 a page);
// a break follows the row that goes over the page's rows, the last one too, and
// the first amount brought forward takes a row of every later page.
class Paginas {
public:
    Paginas(Corrida& corrida, const Formulario& f) : c_(corrida), f_(f) {}

    // Walks the query twice, once to count and once to print, because the page total has to be
    // known when the first page line "01 / 02" is written. The query must therefore be able to go
    // back to its first row.
    void Itens(db::Query& itens) {
        int linhas = 0;
        for (itens.First(); !itens.Eof(); itens.Next()) ++linhas;
        // Rounds up: 13 rows give 25 / 13 = 1 page, 14 rows give 26 / 13 = 2, and no rows give 0,
        // for which Folha prints nothing.
        paginas_ = (linhas + kLinhasPorPagina - 1) / kLinhasPorPagina;
        quebras_ = paginas_;
        c_.linha = f_.linhaItens;
        for (itens.First(); !itens.Eof(); itens.Next()) {
            ++c_.linha;
            if (trazendo_ && total_ > 0) {
                c_.Imprime(kDeTransporte);
                trazendo_ = false;
                reduzida_ = true;
                ++c_.linha;
            }
            ++naPagina_;
            Linha(itens);
            // The test comes after the row is printed. With 27 product rows of positive value the
            // first break follows row 14, the brought-forward line then sets reduzida_, and the
            // next break follows row 27, the 13th of its page; that leaves the third page for the
            // totals.
            if (naPagina_ > kLinhasPorPagina - (reduzida_ ? 1 : 0) && linhas > kLinhasPorPagina) Transporta();
        }
    }

    // The last page's page line, when the return took more than one.
    void Folha() const {
        if (paginas_ > 1)
            c_.rd.Imp(f_.linhaFolha, f_.colunaFolha,
                      QStringLiteral("Folha ") + DoisDigitos(paginas_) + QStringLiteral(" / ") + DoisDigitos(paginas_));
    }

private:
    // The row's kind is read from its nulls: a product code means a product, no code and no
    // observation a discount, and no code with an observation a text. Only product rows add to
    // total_.
    void Linha(const db::Query& itens) {
        const U_Posicoes::Fonte fonte{&itens, &c_.valores};
        const db::Value observacao = itens.FieldByName(QStringLiteral("OBSERVACAO")).Value();
        if (!itens.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull()) {
            U_Posicoes::Imprime(c_.rd, f_.produto, fonte, c_.linha);
            total_ += itens.FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).AsFloat();
        } else if (observacao.IsNull()) {
            U_Posicoes::Imprime(c_.rd, f_.desconto, fonte, c_.linha);
        } else {
            ImprimeObservacao(observacao.AsString(), c_.linha, c_.rd, kColunaObservacao);
        }
    }

    void Transporta() {
        trazendo_ = true;
        ++c_.linha;
        // Stored before either carry-over table is printed, as both take their amount from this
        // value and not from total_.
        c_.valores[QStringLiteral("@TOTAL")] = total_;
        c_.Imprime(kATransportar);
        if (quebras_ <= 0) return;
        // pagina_ starts at 0, so the first page that continues is numbered 01. Its foot and page
        // line have to be printed before NovaPagina, and the header after it.
        ++pagina_;
        c_.Imprime(f_.transporte);
        c_.rd.Imp(f_.linhaFolha, f_.colunaFolha,
                  QStringLiteral("Folha ") + DoisDigitos(pagina_) + QStringLiteral(" / ") + DoisDigitos(paginas_) +
                      QStringLiteral(" - Continua..."));
        c_.rd.NovaPagina();
        c_.Imprime(f_.cabecalho);
        c_.linha = f_.linhaQuebra;
        --quebras_;
        naPagina_ = 0;
    }

    Corrida& c_;
    const Formulario& f_;
    int paginas_ = 0;
    int quebras_ = 0;
    int pagina_ = 0;
    int naPagina_ = 0;
    double total_ = 0;
    bool trazendo_ = false;
    bool reduzida_ = false;
};

void Compoe(Corrida& corrida, const Formulario& f) {
    // Both values are set before the header is printed, since the form's tables may refer to them
    // by name.
    corrida.valores[QStringLiteral("@NUMERO")] = corrida.numero;
    corrida.valores[QStringLiteral("@CGC")] = CgcCliente(corrida.Campo(QStringLiteral("TIPO_PESSOA")).AsString(),
                                                         corrida.Campo(QStringLiteral("CGC_CLIENTE")).AsString());
    corrida.Imprime(f.cabecalho);
    db::Query itens(Data_Base());
    itens.SQL().Assign(ItensComDescontos(f.itens));
    itens.ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetValue(corrida.Id());
    itens.Open();
    // A new object for each return, so page numbers, row counts and the running total start from
    // zero.
    Paginas paginas(corrida, f);
    paginas.Itens(itens);
    corrida.Imprime(f.rodape);
    paginas.Folha();
    corrida.ImprimeReferencias(kLinhaReferencias, kLinhaReferencias + 4, kColunaReferencias);
}

QStringList Documento(const QString& programa, const QStringList& depoisIpi) {
    QStringList sql = U_Impressao_Nota_Devolucao::Documento({.volumes = kSomaQuantidades, .depoisIpi = depoisIpi});
    sql.first() = ComTag(sql.first(), programa);
    return sql;
}

}  // namespace

void Imprime(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd, const Formulario& formulario) {
    // A reprint shows the number its first print recorded, so the statement reads it.
    const QStringList numeroGravado{QStringLiteral("DEVOLUCAO_CLIENTE.NUMERO_NOTA_ENTRADA")};
    const Layout layout{
        .pagina = {66, 166, print::TamanhoLPP::Seis, print::FonteTamanho::S20cpp},
        .programa = formulario.programa,
        .dialogoImpressao = true,
        .numeracao = formulario.numeracao,
        .marca = Marca::EntradaOuDevolucaoIouC,
        .documento = Documento(formulario.programa, numeroGravado),
        .compoe = [&formulario](Corrida& corrida) { Compoe(corrida, formulario); },
    };
    Executa(tela, rd, layout);
}

}  // namespace U_Formulario_Devolucao_Astomar
