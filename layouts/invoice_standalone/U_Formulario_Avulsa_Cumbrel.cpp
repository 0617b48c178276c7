/*
 * Prints the page blocks several invoice forms have in common, and the complete plant form built
 * from them. ImprimePlanta gives Executa a callback, CompoePlanta, which calls the blocks for one
 * invoice. They work together through Corrida: linha is the moving current line and contadas the
 * number of body lines used, tested against the limit once the body is done. Some blocks start
 * from the line an earlier one left behind, so the order of the calls matters.
 */
#include "U_Formulario_Avulsa_Cumbrel.h"

#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Formulario_Avulsa_Cumbrel {

using U_Impressao_Nota_Avulsa::Pedacos;

void ImprimeTitulos(Corrida& c, const std::vector<Titulo>& lugares) {
    c.ParaCada(U_Impressao_Nota_Avulsa::kTitulos, [&](const db::Query& titulo, int indice) {
        if (indice >= int(lugares.size())) return;
        const Titulo& l = lugares[std::size_t(indice)];
        const Tabela tabela{
            {"numero_titulo", 0, l.numero},
            {"data_vencimento", 0, l.vencimento},
            {"valor", 0, l.valor, 10, kValor},
        };
        U_Posicoes::Imprime(c.rd, tabela, {&titulo, &c.valores}, c.linha + l.abaixo);
    });
}

// Two habits of moving the line meet here. Items step forward and then print, so c.linha rests on
// the last line used; notes print and then step, so it rests on the next free line.
void ImprimeCorpo(Corrida& c, const Corpo& corpo) {
    // Each printed piece is a counted line; the current line moves on after it.
    const auto peca = [&](int coluna, const QString& texto) {
        c.rd.Imp(c.linha++, coluna, texto);
        ++c.contadas;
    };
    c.linha = corpo.linhaAntes;
    c.ParaCada(U_Impressao_Nota_Avulsa::kItens, [&](const db::Query& item, int) {
        ++c.linha;
        U_Posicoes::Imprime(c.rd, corpo.item, {&item, &c.valores}, c.linha);
        const QString descricao = U_Impressao_Nota_Avulsa::DescricaoItem(item);
        c.rd.Imp(c.linha, corpo.colunaDescricao, descricao.left(50));
        ++c.contadas;
        // Further pieces start at 50, 100 and 150, and text from position 200 on is not printed. A
        // description of 120 characters takes three counted lines, holding 50, 50 and 20
        // characters.
        for (int inicio = 50; inicio < 200 && inicio < descricao.size(); inicio += 50) {
            ++c.linha;
            c.rd.Imp(c.linha, corpo.colunaDescricao, descricao.mid(inicio, 50));
            ++c.contadas;
        }
    });
    ++c.linha;
    for (const QString& texto : Pedacos(c.Campo(QStringLiteral("OBSERVACOES_CORPO")).AsString(), corpo.pecaObservacao, 2))
        peca(corpo.colunaObservacao, texto);
    c.ParaCada(U_Impressao_Nota_Avulsa::kObservacoesIcms, [&](const db::Query& nota, int) {
        // The three pieces asked for match the three entries of colunasNota, which the loop below
        // indexes by piece. Raise both together.
        const QStringList pecas = Pedacos(nota.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), corpo.pecaNota, 3);
        for (qsizetype i = 0; i < pecas.size(); ++i) peca(corpo.colunasNota[i], pecas[i]);
    });
    // Leaves an uncounted empty line before the freight while there is room for both: 18 counted
    // lines, the empty one and the freight make exactly 20. With 19 counted, the freight follows
    // directly as the twentieth.
    if (c.contadas < 19) ++c.linha;
    const QString frete = U_Impressao_Nota_Avulsa::LinhaFreteCif(c);
    if (!frete.isEmpty()) {
        c.rd.Imp(c.linha, corpo.colunaObservacao, frete);
        ++c.contadas;
    }
    // There is no carry-over to a second page here, so the limit is tested once the whole body has
    // been counted, freight included.
    c.VerificaLimite(20);
}

// With no rows the result is `primeira` itself, which tells a caller that nothing was printed.
int ImprimeTributacao(Corrida& c, int primeira, const int (&colunas)[5]) {
    const Tabela tabela{
        {"CODIGO_NATUREZA_OPERACAO", 0, colunas[0], 7},
        {"BASE_CALCULO", 0, colunas[1], 12, kBase},
        {"OBSERVACAO", 0, colunas[2], -22},
        {"IMPOSTO_DEBITADO", 0, colunas[3], 12, kBase},
        {"ALIQUOTA", 0, colunas[4], 0, "##0.00"},
    };
    int linha = primeira;
    c.ParaCada(U_Impressao_Nota_Avulsa::kTributacao,
               [&](const db::Query& tributo, int) { U_Posicoes::Imprime(c.rd, tabela, {&tributo, &c.valores}, linha++); });
    return linha;
}

void ImprimeClassificacoes(Corrida& c, int linha, const int (&colunas)[4]) {
    c.ParaCada(U_Impressao_Nota_Avulsa::kClassificacoes, [&](const db::Query& cf, int indice) {
        // Only two lines of four are reserved, so later rows are skipped. Index 5 goes to the
        // second line (5 / 4 = 1) at colunas[1].
        if (indice >= 8) return;
        c.rd.Imp(linha + indice / 4, colunas[indice % 4],
                 cf.FieldByName(QStringLiteral("Codigo_Classificacao")).AsString() + u'-' +
                     cf.FieldByName(QStringLiteral("Classificacao_Fiscal")).AsString());
    });
}

namespace {

// The Monsaro form's second stub: the customer, the number and the date, then
// every item again, one line each without its continuation lines.
void SegundoCanhoto(Corrida& c) {
    c.rd.Imp(70, 11, c.Campo(QStringLiteral("NOME_CLIENTE")).AsString().left(52));
    c.rd.Imp(70, 75, text::FormatFloat(QStringLiteral("000000"), c.numero));
    c.rd.Imp(70, 114, c.Campo(QStringLiteral("DATA_EMISSAO")).AsString());
    static const Tabela item{
        {"CODIGO_PRODUTO", 0, 9, 7},
        {"PESO", 0, 101, 6, "#####.00"},
        {"VALOR_UNITARIO", 0, 108, 12, "###,###,##0.0000"},
        {"VALOR_TOTAL", 0, 122, 10, kValor},
    };
    c.ParaCada(U_Impressao_Nota_Avulsa::kItens, [&](const db::Query& itens, int indice) {
        U_Posicoes::Imprime(c.rd, item, {&itens, &c.valores}, 72 + indice);
        c.rd.Imp(72 + indice, 17, U_Impressao_Nota_Avulsa::DescricaoItem(itens).left(50));
    });
}

void CompoePlanta(Corrida& c, const Planta& p) {
    // Has to come before the totals table, which takes the freight from valores. Types other than
    // "2" give 0.0.
    c.valores[QStringLiteral("@FRETE")] =
        c.Campo(QStringLiteral("TIPO_FRETE")).AsString() == u"2" ? c.Campo(QStringLiteral("FRETE")) : db::Value(0.0);
    c.Imprime(p.cabecalho);
    // The base line for the receivables' offsets; ImprimeCorpo then sets its own starting line.
    c.linha = 17;
    ImprimeTitulos(c, p.titulos);
    ImprimeCorpo(c, {.linhaAntes = p.linhaAntesItens,
                     .item = p.item,
                     .colunaDescricao = 16,
                     .pecaObservacao = 122,
                     .colunaObservacao = 16,
                     .pecaNota = 122,
                     .colunasNota = {16, 11, 11}});
    c.Imprime(p.totais);
    // Without a producer the additional observations start where the body ended.
    const QString produtor = U_Impressao_Nota_Avulsa::Produtor(c);
    if (!produtor.isEmpty()) {
        c.linha = p.linhaProdutor;
        for (const QString& texto : Pedacos(produtor, 48, 3)) c.rd.Imp(c.linha++, 5, texto);
    }
    for (const QString& texto : Pedacos(c.Campo(QStringLiteral("OBSERVACOES_ADICIONAIS")).AsString(), 48, 6))
        c.rd.Imp(c.linha++, 5, texto);
    ImprimeTributacao(c, p.linhaTributacao, {54, 63, 76, 95, 111});
    ImprimeClassificacoes(c, p.linhaClassificacoes, {54, 70, 86, 102});
    c.Imprime(p.canhoto);
    if (p.segundoCanhoto) SegundoCanhoto(c);
}

}  // namespace

void ImprimePlanta(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd, const Planta& planta) {
    // The callback refers to `planta` without copying it, so the caller's object must outlive the
    // run.
    U_Impressao_Nota_Avulsa::Executa(
        tela, rd,
        {.pagina = {96, 150, print::TamanhoLPP::Oito, print::FonteTamanho::S20cpp},
         .programa = planta.programa,
         .cabecalho = {.programa = planta.programa, .horaAposSaida = true, .substituicao = planta.substituicao},
         .marca = {.programa = planta.programa},
         .compoe = [&planta](Corrida& c) { CompoePlanta(c, planta); }});
}

}  // namespace U_Formulario_Avulsa_Cumbrel
