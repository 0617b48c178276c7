/*
 * Prints an item area in which products and ICMS notes arrive as rows of one query, and supplies
 * statement fragments and the run's number to the forms that use it. AbreItens opens the query for
 * the current invoice; ImprimeItens then counts its lines in a first pass and prints them in a
 * second through Area. Area keeps the page count and running total in U_Transporte::Paginas and
 * moves the line in Corrida. A full form is carried over in the step that follows each counted
 * line.
 */
#include "U_Formulario_Avulsa_Notas_Icms.h"

#include "U_Layouts.h"
#include "U_Numeracao.h"
#include "U_Transporte.h"
#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Formulario_Avulsa_Notas_Icms {

namespace {

using U_Impressao_Nota_Avulsa::Corrida;

QString Observacao(const db::Query& itens) { return itens.FieldByName(QStringLiteral("OBSERVACAO")).AsString(); }

// A non-null OBSERVACAO is what makes a row a note. Counting and printing both rely on this one
// test, so they cannot disagree about a row's kind.
bool ENota(const db::Query& itens) { return !itens.FieldByName(QStringLiteral("OBSERVACAO")).IsNull(); }

// The item area of one invoice. Every counted line is counted before the step
// that may end the form, so a full form ends before the line that would not fit.
class Area {
public:
    Area(Corrida& c, const Grade& g, int linhas, const std::function<void()>& continua)
        : c_(c), g_(g), paginas_(c.rd, Regras(g), linhas, c.linha) {
        paginas_.continua = continua;
        // The first form starts on primeiraLinha; a continued form starts according to
        // linhaContinua, which goes to Paginas with the rules.
        c.linha = g.primeiraLinha;
    }

    // The carry-over step: a full form ends with the carried-forward line and
    // goes on on the next form; a brought-forward line that is due prints on
    // the current line when the carried total allows it.
    void Passo() {
        if (paginas_.Cheia()) paginas_.Quebra();
        // Asked at every step, not just after a break: Paginas decides when the brought-forward
        // line is due. When printed, it pushes the following line one down.
        if (!paginas_.TrazAgora()) return;
        c_.rd.Imp(c_.linha, g_.colunaDeTransporte, U_Transporte::DeTransporte(paginas_.total));
        ++c_.linha;
    }

    void Produto(const db::Query& itens) {
        // The rates go into valores as finished text under "@" plus the field name, where the item
        // table can pick them up. This must precede the table's printing, and each product
        // overwrites the values of the one before.
        for (const char* campo : g_.aliquotas)
            c_.valores[u'@' + QLatin1String(campo)] = Aliquota(itens.FieldByName(QLatin1String(campo)).Value());
        U_Posicoes::Imprime(c_.rd, g_.item, {&itens, &c_.valores}, c_.linha);
        // Added before the description, so a break between two description pieces already carries
        // this item's value.
        paginas_.total += itens.FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).AsFloat();
        const QString descricao = U_TARVO::JuntaLinhas(
            Rotinas::RetiraCaracteresEspeciais(itens.FieldByName(QStringLiteral("NOME_PRODUTO")).AsString()));
        const int largura = g_.larguraDescricao;
        if (!descricao.isEmpty()) c_.rd.Imp(c_.linha, g_.colunaDescricao, descricao.left(largura));
        // A further piece is a line the count did not know of.
        for (int i = 1; i < g_.pecasDescricao && descricao.size() > i * largura; ++i) {
            // The order counts: the line is counted, then Passo may break the form and change
            // c_.linha, and only then is the piece printed. Printing before Passo would put it on
            // the full form. With a width of 40 and 3 pieces allowed, a name of 95 characters
            // prints as 40, 40 and 15.
            ++c_.linha;
            ++paginas_.contagem;
            paginas_.ContaMaisUma();
            Passo();
            c_.rd.Imp(c_.linha, g_.colunaDescricao, descricao.mid(i * largura, largura));
        }
    }

    void Nota(const QString& nota) {
        // A note takes two lines at most, the second holding up to 100 characters; text beyond
        // that is not printed. ContaLinhas assumes the same threshold and the same two lines, so
        // change them together.
        const QStringList pecas = nota.size() > kLarguraNota
                                      ? QStringList{nota.left(kLarguraNota), nota.mid(kLarguraNota, 100)}
                                      : QStringList{nota};
        for (const QString& peca : pecas) {
            ++paginas_.contagem;
            Passo();
            c_.rd.ImpF(c_.linha, g_.colunaNota, peca, kFonteNota);
            ++c_.linha;
        }
    }

    void Linha() { ++paginas_.contagem; }

private:
    static U_Transporte::Regras Regras(const Grade& g) {
        return {.limite = kLinhasPorPagina,
                .linhaAntes = g.linhaContinua,
                .colunaATransportar = g.colunaATransportar,
                .colunaDeTransporte = g.colunaDeTransporte,
                .soTotalPositivo = g.soTotalPositivo,
                .esperaTotal = true,
                .quebraNaUltima = false};
    }

    Corrida& c_;
    const Grade& g_;
    U_Transporte::Paginas paginas_;
};

// GREATEST keeps the stored number from going backwards: with 120 stored, writing 118 leaves 120.
// NVL lets a null sequence count as 0, as GREATEST with a null would give null.
const QStringList kGravaSequencia{
    QStringLiteral(" UPDATE TARVO_MAT.NOTA_SAIDA_SEQUENCIA "),
    QStringLiteral("    SET SEQUENCIA_NOTA = GREATEST(NVL(SEQUENCIA_NOTA, 0), :nota) "),
    QStringLiteral("  WHERE CODIGO_EMPRESA = :empresa "),
};

}  // namespace

QStringList TabelasNotas(bool destinoTexto) {
    const QStringList& notas = U_Impressao_Nota_Avulsa::kObservacoesIcms.sql;
    // The cut goes by position: of 20 lines, indexes 2 to 18 remain. A line added to the SELECT
    // part of the shared statement would shift it.
    QStringList sql = notas.mid(2, notas.size() - 3);  // without the two SELECT lines and the closing ") V"
    if (!destinoTexto) return sql;
    // Concatenating NULL in Oracle turns DESTINO into text without changing its content, so the
    // comparison with the region code is made between strings. The line is found by its column
    // name and the blank after it, so respacing the shared statement would leave it unreplaced.
    for (QString& linha : sql)
        if (linha.contains(u"ITEM_GRUPO_ICMS.DESTINO "))
            linha = QStringLiteral("   AND ITEM_GRUPO_ICMS.DESTINO || NULL             = ESTADO.CODIGO_REGIAO_UF");
    return sql;
}

// The carrier may be absent, because TabelasCabecalho joins it with an outer join; its columns are
// then null. The last line ends in a comma, so another column has to follow in the caller's
// SELECT.
QStringList ColunasTransportadora() {
    return {
        QStringLiteral("       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA, "),
        QStringLiteral("       (CASE WHEN (TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NULL) THEN '' "
                       "ELSE TRANSPORTADORA.RAZAO_SOCIAL END) RAZAO_SOCIAL_TRANSPORTADORA, "),
        QStringLiteral("       TRANSPORTADORA.ENDERECO ||' '|| TRANSPORTADORA.NUMERO  ENDERECO_TRANSPORTADORA, "),
        QStringLiteral("       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, "),
        QStringLiteral("       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, "),
        QStringLiteral("       TRANSPORTADORA.CEP CEP_TRANSPORTADORA, "),
        QStringLiteral("       TRANSPORTADORA.UF UF_TRANSPORTADORA, "),
        QStringLiteral("       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, "),
        QStringLiteral("       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP, "),
    };
}

// The (+) joins keep an invoice that has no carrier or whose customer has no type. Customer and
// order category are plain joins: without a match there, the invoice is not returned.
QStringList TabelasCabecalho() {
    return {
        QStringLiteral(" FROM TARVO_MAT.NOTA_SAIDA, "),
        QStringLiteral("      TARVO_FIN.CLIENTE, "),
        QStringLiteral("      TARVO_VEN.TRANSPORTADORA, "),
        QStringLiteral("      TARVO_VEN.CATEGORIA_PEDIDO, "),
        QStringLiteral("      TARVO_FIN.TIPO_CLIENTE "),
        QStringLiteral(" WHERE TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA "),
        QStringLiteral("   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE "),
        QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO "),
        QStringLiteral("   AND CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE (+) "),
        QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA ") + U_Impressao_Nota_Avulsa::kListaChaves,
    };
}

// The statement must have a :sequencial_nota parameter, filled from the current header row. The
// query is left open for the counting and printing passes.
void AbreItens(const Corrida& c, db::Query& itens, const QStringList& sql) {
    itens.SQL().Assign(sql);
    itens.ParamByName(QStringLiteral("sequencial_nota")).SetValue(c.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    itens.Open();
}

// Reads the whole result and goes back to the first row, so the query must allow rewinding. Three
// products and one note longer than kLarguraNota give 3 + 2 = 5. Further description pieces are
// not foreseen here; Produto reports them as it meets them.
int ContaLinhas(db::Query& itens) {
    int linhas = 0;
    for (itens.First(); !itens.Eof(); itens.Next())
        linhas += ENota(itens) && Observacao(itens).size() > kLarguraNota ? 2 : 1;
    itens.First();
    return linhas;
}

// A row takes its line; a note row leaves that line empty and starts on the next.
// After each row comes the carry-over step, the last row's included: an invoice
// whose last row fills its form gets its totals on a form of their own.
void ImprimeItens(Corrida& c, db::Query& itens, const Grade& g, const std::function<void()>& continua) {
    Area area(c, g, ContaLinhas(itens), continua);
    for (itens.First(); !itens.Eof(); area.Passo()) {
        area.Linha();
        const bool nota = ENota(itens);
        if (!nota) area.Produto(itens);
        // For a product this leaves its last printed line; for a note it passes over the line left
        // empty, so the note's text starts below it.
        ++c.linha;
        if (nota) area.Nota(Observacao(itens));
        itens.Next();
    }
}

// A null rate becomes a bare percent sign, which keeps a missing rate apart from a rate of zero.
QString Aliquota(const db::Value& aliquota) {
    return aliquota.IsNull() ? QStringLiteral("%") : text::FormatFloat(QStringLiteral("0%"), aliquota.AsFloat());
}

// Shortens from the left and never pads: 1234567 becomes 234567, while 123 stays 123.
QString SeisUltimos(double numero) {
    const QString texto = db::Value(numero).AsString();
    return texto.size() > 6 ? texto.right(6) : texto;
}

// Runs in one transaction, so drawing the number and storing it succeed or fail together.
// PulaMilhao comes before the UPDATE so that the number stored is the one returned.
// GaranteSequencia also comes first, because an UPDATE changes nothing when the company has no
// row.
double NumeroDaCorrida(double empresa, bool pulaMilhao) {
    double numero = 0;
    U_Layouts::EmTransacao([&] {
        numero = U_Numeracao::ProximaNota(empresa, QString());
        if (pulaMilhao) numero = U_Numeracao::PulaMilhao(numero);
        U_Numeracao::GaranteSequencia(empresa);
        db::Query grava(U_Layouts::Data_Base());
        grava.SQL().Assign(kGravaSequencia);
        grava.ParamByName(QStringLiteral("nota")).SetValue(numero);
        grava.ParamByName(QStringLiteral("empresa")).SetValue(empresa);
        grava.ExecSQL();
    });
    return numero;
}

// Numbering is the default: a missing setting counts as on, and only a stored zero turns it off.
bool CorridaNumera() {
    const db::Value controla = U_TARVO::LeConfiguracao(QStringLiteral("controla_formulario"));
    return controla.IsNull() || controla.AsFloat() != 0;
}

}  // namespace U_Formulario_Avulsa_Notas_Icms
