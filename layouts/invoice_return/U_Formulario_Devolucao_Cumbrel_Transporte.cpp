/*
 * Prints Cumbrel returns whose items may run over several pages. Imprime first offers the run to
 * the plants' forms and goes on only for other companies; Executa then calls Compoe for a return,
 * and a Transporte object takes its rows down the pages. Each row is counted before it is printed,
 * so that a break can come ahead of it, with the running total carried over. The item statement
 * delivers the number of rows with each row, which lets the last one be kept together with the
 * entry invoice's observation. Totals and references close the last page.
 */
#include "U_Formulario_Devolucao_Cumbrel_Transporte.h"

#include <cmath>

#include "U_Entrega_Devolucao_Cumbrel.h"
#include "U_Formulario_Devolucao_Cumbrel.h"
#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"

namespace U_Formulario_Devolucao_Cumbrel_Transporte {

namespace {

using namespace U_Impressao_Nota_Devolucao;

const U_Posicoes::Tabela kATransportar{
    {"@TOTAL", 0, 10, 0, "##,###,##0.00", 0, 0, "A TRANSPORTAR....           "},
};
const U_Posicoes::Tabela kDeTransporte{
    {"@TOTAL", 0, 10, 0, "##,###,##0.00", 0, 0, "DE TRANSPORTE....           "},
};

// Wraps the item statement so that COUNT(1) Over(), with no partition, puts the number of all the
// return's rows on each of them. The inner statement is left unsorted because the outer ORDER BY
// decides the order.
QStringList Itens() {
    QStringList sql = ItensComDescontos({.programa = kPrograma, .ordena = false});
    sql.first() = QStringLiteral("SELECT I.*,        COUNT(1) Over() QTD_ITENS   FROM(         ") + sql.first();
    sql << QStringLiteral("       ) I  ORDER BY DESCRICAO_PRODUTO, ID_DEVOLUCAO_CLIENTE_NOTA");
    return sql;
}

// The rows of one return as they go down its pages.
class Transporte {
public:
    Transporte(Corrida& corrida, const Formulario& f) : c_(corrida), f_(f) {}

    void Cabecalho() {
        c_.Imprime(f_.cabecalho);
        c_.linha = f_.linhaItens;
    }

    // Every item row, then the entry invoice's observation after the last one.
    void Itens(db::Query& itens) {
        const QString observacao = U_TARVO::JuntaLinhas(c_.Campo(QStringLiteral("OBSERVACOES")).AsString()).trimmed();
        // Lines the observation will take, rounded up: a text two and a half widths long counts as
        // 3 and an empty one as 0. The division is done in double, since an integer one would drop
        // the started line.
        estimativa_ = static_cast<int>(std::ceil(observacao.size() / double(kLarguraObservacao)));
        for (itens.First(); !itens.Eof(); itens.Next()) {
            quantidade_ = static_cast<int>(itens.FieldByName(QStringLiteral("QTD_ITENS")).AsFloat());
            ContaLinha();
            Linha(itens);
        }
        // quantidade_ stays 0 when the query has no rows, and then the observation is not printed.
        if (quantidade_ > 0) Observacao(observacao);
    }

private:
    // One more row on the line below: it goes to a new page when this one is
    // full, or when it is the return's last and the observation would not fit
    // after it (they go over together).
    void ContaLinha() {
        ++c_.linha;
        ++naDevolucao_;
        ++naPagina_;
        const bool cheia = naPagina_ > f_.linhasPorPagina;
        // With 20 lines a page and an observation of 3, a last row that would be the 18th moves
        // on, as 18 + 3 passes 20; as the 17th it stays.
        const bool ultima = naDevolucao_ == quantidade_ && naPagina_ + estimativa_ > f_.linhasPorPagina;
        // Runs before Linha adds the row's amount, so the total carried over leaves out the row
        // still to be printed.
        if (cheia || ultima) Transporta();
    }

    void Transporta() {
        c_.valores[QStringLiteral("@TOTAL")] = total_;
        // ContaLinha has already advanced the line, so the carried-forward text takes the place
        // meant for the waiting row.
        c_.Imprime(kATransportar);
        c_.Imprime(f_.asteriscos);
        c_.rd.NovaPagina();
        Cabecalho();
        ++c_.linha;
        c_.Imprime(kDeTransporte);
        // The brought-forward line counts as the first of the new page and the waiting row as the
        // second; c_.linha is moved on below to match.
        naPagina_ = 2;
        ++c_.linha;
    }

    void Linha(const db::Query& itens) {
        const U_Posicoes::Fonte fonte{&itens, &c_.valores};
        const db::Value observacao = itens.FieldByName(QStringLiteral("OBSERVACAO")).Value();
        if (!itens.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull()) {
            U_Posicoes::Imprime(c_.rd, f_.produto, fonte, c_.linha);
            total_ += itens.FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).AsFloat();
        } else if (observacao.IsNull()) {
            U_Posicoes::Imprime(c_.rd, f_.desconto, fonte, c_.linha);
        } else {
            ObservacaoItem(observacao.AsString());
        }
    }

    // An item's text of several lines: each further line is a row of the page
    // and of the return, and may carry over like one.
    void ObservacaoItem(const QString& texto) {
        QString limpo = Rotinas::RetiraCaracteresEspeciais(texto);
        // Leaves the carriage return as the one separator: "A\r\nB" becomes "A\rB" and splits into
        // "A" and "B", where otherwise the second part would start with a line feed.
        if (limpo.contains(u'\r')) limpo = U_TARVO::SubstituiTexto(limpo, QStringLiteral("\n"), QString());
        const QStringList partes = limpo.split(u'\r');
        for (int i = 0; i < partes.size(); ++i) {
            // The first part uses the line already counted for the row, so only the further ones
            // are counted.
            if (i > 0) ContaLinha();
            c_.rd.Imp(c_.linha, kColunaObservacaoItem, partes[i]);
        }
    }

    // Takes the text by value because it eats it up, one width at a time, cutting inside words if
    // need be. It makes no page test of its own: ContaLinha allowed for these lines through
    // estimativa_.
    void Observacao(QString texto) {
        while (!texto.trimmed().isEmpty()) {
            ++c_.linha;
            c_.rd.Imp(c_.linha, f_.colunaObservacao, texto.left(kLarguraObservacao));
            texto.remove(0, kLarguraObservacao);
        }
    }

    Corrida& c_;
    const Formulario& f_;
    int naPagina_ = 0;
    int naDevolucao_ = 0;
    int quantidade_ = 0;
    int estimativa_ = 0;
    double total_ = 0;
};

void Compoe(Corrida& corrida, const Formulario& f) {
    corrida.valores[QStringLiteral("@CGC")] = CgcCliente(corrida.Campo(QStringLiteral("TIPO_PESSOA")).AsString(),
                                                         corrida.Campo(QStringLiteral("CGC_CLIENTE")).AsString());
    // One object per return, as its counters and total are never reset.
    Transporte transporte(corrida, f);
    transporte.Cabecalho();
    db::Query itens(Data_Base());
    itens.SQL().Assign(Itens());
    itens.ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetValue(corrida.Id());
    itens.Open();
    transporte.Itens(itens);
    corrida.Imprime(f.rodape);
    corrida.ImprimeReferencias(f.linhaReferencias, kUltimaReferencia, 3);
}

}  // namespace

void Imprime(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd, const Formulario& formulario) {
    // Has to come first: for companies 4 and 5 this call does not return, so neither the layout
    // nor its dialog is reached.
    U_Entrega_Devolucao_Cumbrel::EntregaPlantas(tela, rd, EmpresaDaDevolucao(tela, true, kPrograma));
    const Layout layout{
        .pagina = {88, 165, print::TamanhoLPP::Oito, print::FonteTamanho::S20cpp},
        .programa = kPrograma,
        .dialogoSetup = true,
        .numeracao = Numeracao::Entrada,
        .marca = Marca::DevolucaoIouC,
        .documento = U_Formulario_Devolucao_Cumbrel::Documento(kPrograma, true),
        .compoe = [&formulario](Corrida& corrida) { Compoe(corrida, formulario); },
    };
    Executa(tela, rd, layout);
}

}  // namespace U_Formulario_Devolucao_Cumbrel_Transporte
