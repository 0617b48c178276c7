/*
 * Prints a continuous stand-alone invoice form from its Continuo data. Imprime hands Executa the
 * page settings and a callback, Compoe, which draws one invoice in a fixed order: header, amount
 * in words, receivables, item area, closing blocks. The steps share the run's Corrida: linha is
 * the current line, and valores holds values computed here for the position tables to look up.
 * Grade lets the item area run over several pages, so whatever is printed after it lands on the
 * last one.
 */
#include "U_Formulario_Avulsa_Continuo.h"

#include <limits>

#include "U_Impressao_Nota_Avulsa_Cumbrel_Calveno.h"
#include "U_Impressao_Nota_Avulsa_Cumbrel_Monsaro.h"
#include "framework/Rotinas.h"
#include "framework/U_ClausulaPesquisa.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/TExtenso.h"

namespace U_Formulario_Avulsa_Continuo {

namespace {

using U_Impressao_Nota_Avulsa::Corrida;

const QString kPrograma = QStringLiteral("PRG#7962");

QString Campo(const Corrida& c, const char* nome) { return c.Campo(QString::fromLatin1(nome)).AsString(); }

// The text is cut into pieces of 80 first and each piece is cleaned afterwards, so the cleaning
// cannot shift the cuts. One piece goes on each line, starting on the line after linhaAntes.
void Extenso(Corrida& c, int linhaAntes) {
    text::TExtenso extenso;
    extenso.SetValue(c.Campo(QStringLiteral("VALOR_TOTAL")).AsFloat());
    c.linha = linhaAntes;
    for (const QString& peca : Fatias(U_ClausulaPesquisa::MaiusculasAZ(extenso.Text()), 80))
        c.rd.Imp(++c.linha, 17, Rotinas::RetiraCaracteresEspeciais(peca));
}

// Spreads the columns into the flat list of places that the shared routine indexes by receivable,
// filling each column downwards before the next. With porColuna 3, the fourth receivable (index 3)
// goes to the first line of the second column.
void ImprimeTitulos(Corrida& c, const Titulos& t) {
    std::vector<U_Formulario_Avulsa_Cumbrel::Titulo> lugares;
    for (const auto& coluna : t.colunas)
        for (int i = 0; i < t.porColuna; ++i) lugares.push_back({i, coluna.numero, coluna.vencimento, coluna.valor});
    // The places are offsets from c.linha, so it has to be set before the call; the amount in
    // words may have left it elsewhere.
    c.linha = t.primeiraLinha;
    U_Formulario_Avulsa_Cumbrel::ImprimeTitulos(c, lugares);
}

// The item area. Every grid line first asks whether the page has room for it;
// a full page is carried over before the line is placed.
class Grade {
public:
    Grade(Corrida& c, const Continuo& f)
        // The break waits for a further line, so an invoice's own count of
        // lines does not matter: the page is full once its limit is reached.
        : c_(c), f_(f), paginas_(c.rd, f.regras, std::numeric_limits<int>::max(), c.linha) {
        // Runs between two pages. The boxes must be starred before NovaPagina, or the stars would
        // land on the new page instead of the one being left.
        paginas_.continua = [this] {
            U_Transporte::PreencheQuadros(c_.rd, f_.mascaras);
            c_.rd.NovaPagina();
            c_.Imprime(f_.cabecalho);
        };
    }

    // Claims the next grid line and returns it. Room is checked before the line is counted, so a
    // page that is exactly full stays whole until something more has to be printed.
    int Linha() {
        if (paginas_.Cheia()) paginas_.Quebra();
        paginas_.ProximaLinha();
        ++paginas_.contagem;
        return c_.linha;
    }
    void Texto(int coluna, const QString& texto) { c_.rd.Imp(Linha(), coluna, texto); }
    void Soma(double valor) { paginas_.total += valor; }

private:
    Corrida& c_;
    const Continuo& f_;
    U_Transporte::Paginas paginas_;
};

void ImprimeGrade(Corrida& c, const Continuo& f) {
    Grade grade(c, f);
    c.ParaCada(U_Impressao_Nota_Avulsa::kItens, [&](const db::Query& item, int) {
        const int linha = grade.Linha();
        U_Posicoes::Imprime(c.rd, f.item, {&item, &c.valores}, linha);
        // Added only after the row has claimed its line. If that claim broke the page, the carried
        // total must not yet hold this item, which prints on the new page.
        grade.Soma(item.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat());
        const QStringList pecas = Fatias(U_Impressao_Nota_Avulsa::DescricaoItem(item), 45);
        // The first piece shares the item's row and claims nothing; each further piece claims a
        // line and may break the page. A description of 100 characters gives pieces of 45, 45 and
        // 10, three grid lines in all.
        for (qsizetype i = 0; i < pecas.size(); ++i) {
            if (i == 0)
                c.rd.Imp(linha, f.colunaDescricao, pecas[i]);
            else
                grade.Texto(f.colunaDescricao, pecas[i]);
        }
    });
    for (const QString& peca : Fatias(U_TARVO::JuntaLinhas(Campo(c, "OBSERVACOES_CORPO")), 150))
        grade.Texto(f.colunaObservacao, peca);
    c.ParaCada(U_Impressao_Nota_Avulsa::kObservacoesIcms, [&](const db::Query& nota, int) {
        for (const QString& peca : Fatias(U_TARVO::JuntaLinhas(nota.FieldByName(QStringLiteral("OBSERVACAO")).AsString()), 145))
            grade.Texto(f.colunaNota, peca);
    });
    // The freight clause closes the item area, so it too goes through the grid and can cause a
    // page break. An empty clause claims no line.
    if (f.colunaFrete == 0) return;
    const QString frete = U_Impressao_Nota_Avulsa::LinhaFreteCif(c);
    if (!frete.isEmpty()) grade.Texto(f.colunaFrete, frete);
}

// An empty result means no line, and ImprimeFim then prints nothing. Among the Cumbrel forms that
// is so for company code 15.
QString LinhaProdutor(const Corrida& c, const Produtor& p) {
    if (!p.cumbrel)
        return QStringLiteral("MERCADORIA PRODUZIDA POR ") + Campo(c, "RAZAO_SOCIAL_EMPRESA") + QStringLiteral(" SIF ") +
               Campo(c, "SIF");
    if (c.Campo(QStringLiteral("CODIGO_EMPRESA")).AsFloat() == 15) return QString();
    return U_Impressao_Nota_Avulsa::Produtor(c, p.outros);
}

// Fills the rows from left to right, with no upper limit on their number. With 5 a line from
// column 10, index 7 goes one line down at column 10 + 16 * 2 = 42.
void ImprimeClassificacoes(Corrida& c, const Continuo& f) {
    c.ParaCada(U_Impressao_Nota_Avulsa::kClassificacoes, [&](const db::Query& cf, int indice) {
        c.rd.Imp(f.linhaClassificacoes + indice / f.classificacoesPorLinha,
                 f.colunaClassificacoes + 16 * (indice % f.classificacoesPorLinha),
                 cf.FieldByName(QStringLiteral("Codigo_Classificacao")).AsString() + u'-' +
                     cf.FieldByName(QStringLiteral("Classificacao_Fiscal")).AsString());
    });
}

// The blocks of the invoice's last page.
void ImprimeFim(Corrida& c, const Continuo& f) {
    c.Imprime(f.totais);
    const QString produtor = LinhaProdutor(c, f.produtor);
    if (!produtor.isEmpty()) c.rd.Imp(f.produtor.linha, f.produtor.coluna, produtor);
    const QStringList adicionais = U_Impressao_Nota_Avulsa::Pedacos(Campo(c, "OBSERVACOES_ADICIONAIS"), 70, 2);
    for (qsizetype i = 0; i < adicionais.size(); ++i) c.rd.Imp(f.linhaAdicionais + int(i), 3, adicionais[i]);
    if (f.linhaTributacao != 0) U_Formulario_Avulsa_Cumbrel::ImprimeTributacao(c, f.linhaTributacao, f.colunasTributacao);
    if (f.linhaClassificacoes != 0) ImprimeClassificacoes(c, f);
    c.Imprime(f.rodape);
}

void Compoe(Corrida& c, const Continuo& f) {
    // Must be set before the totals table prints, since that table finds "@FRETE" in valores.
    // Freight type "2" passes FRETE on; any other type gives 0.0.
    c.valores[QStringLiteral("@FRETE")] =
        Campo(c, "TIPO_FRETE") == u"2" ? c.Campo(QStringLiteral("FRETE")) : db::Value(0.0);
    c.Imprime(f.cabecalho);
    if (f.linhaAntesExtenso != 0) Extenso(c, f.linhaAntesExtenso);
    ImprimeTitulos(c, f.titulos);
    ImprimeGrade(c, f);
    ImprimeFim(c, f);
}

}  // namespace

std::vector<U_Impressao_Nota_Avulsa::Irma> PlantasCumbrel() {
    return {{4, U_Impressao_Nota_Avulsa_Cumbrel_Monsaro::impressao_nota_avulsa_cumbrel_monsaro},
            {5, U_Impressao_Nota_Avulsa_Cumbrel_Calveno::impressao_nota_avulsa_cumbrel_calveno}};
}

U_Transporte::Regras Regras(int limite, int linhaAntes) {
    return {.limite = limite,
            .linhaAntes = linhaAntes,
            .colunaATransportar = 10,
            .colunaDeTransporte = 10,
            .soTotalPositivo = false,
            .esperaTotal = false,
            .quebraNaUltima = false,
            .trazSempre = true,
            .textoATransportar = QStringLiteral("A TRANSPORTAR...."),
            .textoDeTransporte = QStringLiteral("DE TRANSPORTE....")};
}

// The cut is by width alone and may fall inside a word. Only the test is trimmed, not the pieces:
// "ABCDE" followed by three blanks, at width 3, gives "ABC" and "DE " and drops the blank rest. A
// blank text gives an empty list, so callers print no line for it. `largura` must be above zero,
// or the text never gets shorter and the loop does not end.
QStringList Fatias(const QString& texto, int largura) {
    QStringList fatias;
    for (QString resto = texto; !resto.trimmed().isEmpty(); resto.remove(0, largura)) fatias << resto.left(largura);
    return fatias;
}

void Imprime(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd, const Continuo& f) {
    // The callback holds the form by reference, so `f` has to stay alive until the run is over.
    U_Impressao_Nota_Avulsa::Executa(tela, rd,
                                     {.pagina = f.pagina,
                                      .programa = kPrograma,
                                      .irmas = f.irmas,
                                      .cabecalho = {.programa = kPrograma, .horaAposSaida = f.horaAposSaida},
                                      .marca = {.programa = kPrograma},
                                      .compoe = [&f](Corrida& c) { Compoe(c, f); }});
}

}  // namespace U_Formulario_Avulsa_Continuo
