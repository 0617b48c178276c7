/*
 * Turns tables of positions into printed text, and cuts free text into lines. For each position,
 * Imprime and ImprimeBloco ask Texto, which fetches the value, tests the condition and formats;
 * Escreve then prints the result. The two differ in how they read a position's line: as a page
 * line, or as an offset from the block's start. The helpers at the end derive new tables from
 * copies, so a shared table is not changed.
 */
#include "U_Posicoes.h"

#include <cstring>

#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Posicoes {

db::Value Valor(const Fonte& fonte, const QString& campo) {
    // A run value that was not supplied comes back as NULL and prints like an empty field, with no
    // error. Row fields need fonte.linha to be set.
    if (campo.startsWith(u'@')) return fonte.valores ? fonte.valores->value(campo) : db::Value();
    return fonte.linha->FieldByName(campo).Value();
}

namespace {

bool Vale(Quando quando, const Fonte& fonte, const db::Value& valor) {
    switch (quando) {
    case Quando::Sempre: return true;
    case Quando::NaoZero: return valor.AsFloat() != 0;
    case Quando::Positivo: return valor.AsFloat() > 0;
    case Quando::SemUnidadeFaturamento:
    case Quando::ComUnidadeFaturamento: {
        // Looks at the item's billing unit and not at the position's own value, so a table using
        // these two conditions needs a row that has this field.
        const bool tem = !Valor(fonte, QStringLiteral("CODIGO_UNIDADE_MEDIDA_FATURAM")).IsNull();
        return tem == (quando == Quando::ComUnidadeFaturamento);
    }
    case Quando::SemSuframa: return !fonte.suframa;
    case Quando::NaoPonto: return valor.AsString() != u".";
    }
    return true;
}

QString Formata(const Posicao& posicao, const db::Value& valor) {
    // Must come before the mask, since a NULL read as a number is 0 and would print as one.
    if (valor.IsNull()) return QString();
    if (*posicao.mascara) return text::FormatFloat(QString::fromLatin1(posicao.mascara), valor.AsFloat());
    return valor.AsString();
}

}  // namespace

bool Texto(const Posicao& posicao, const Fonte& fonte, QString& texto) {
    const QString campo = QString::fromLatin1(posicao.campo);
    // A position with a prefix alone has no field to look up; its value stays NULL.
    const db::Value valor = campo.isEmpty() ? db::Value() : Valor(fonte, campo);
    if (!Vale(posicao.quando, fonte, valor)) return false;
    const QString valorFormatado = Formata(posicao, valor);
    if (valorFormatado.isEmpty() && !*posicao.prefixo) return false;
    texto = QString::fromUtf8(posicao.prefixo) + valorFormatado;
    // The cut comes before the padding: "1234567" with corte 5 and largura 8 gives three blanks
    // and "12345". The other way round, the cut would keep the blanks and lose digits.
    if (posicao.corte > 0) texto = texto.left(posicao.corte);
    if (posicao.largura > 0) texto = CompletaEsquerda(texto, posicao.largura);
    if (posicao.largura < 0) texto = Rotinas::PreencheDireita(texto, -posicao.largura);
    return !texto.isEmpty();
}

void Escreve(print::TextPrinter& rd, int linha, int coluna, const QString& texto, int fonte) {
    if (fonte == 0) rd.Imp(linha, coluna, texto);
    else rd.ImpF(linha, coluna, texto, fonte);
}

void Imprime(print::TextPrinter& rd, const Tabela& tabela, const Fonte& fonte, int linhaAtual) {
    for (const Posicao& posicao : tabela) {
        QString texto;
        if (!Texto(posicao, fonte, texto)) continue;
        // For coluna 80 and a text of 5 characters the start is 76, so the text fills 76 to 80.
        // The size includes prefix and padding.
        const int coluna = posicao.terminaNaColuna ? posicao.coluna + 1 - int(texto.size()) : posicao.coluna;
        Escreve(rd, posicao.linha == 0 ? linhaAtual : posicao.linha, coluna, texto, posicao.fonte);
    }
}

void ImprimeBloco(print::TextPrinter& rd, const Tabela& tabela, const Fonte& fonte, int primeiraLinha) {
    for (const Posicao& posicao : tabela) {
        QString texto;
        if (Texto(posicao, fonte, texto)) Escreve(rd, primeiraLinha + posicao.linha, posicao.coluna, texto, posicao.fonte);
    }
}

int ImprimePorRetorno(print::TextPrinter& rd, int linha, int coluna, const QString& texto) {
    // Line feeds are removed first, so a CR LF pair counts as one break. split returns at least
    // one piece even for an empty text, which last() below relies on.
    const QStringList pecas = Rotinas::RetiraCaracteresEspeciais(texto).remove(u'\n').split(u'\r');
    int avancou = 0;
    // Stops before the last piece: "A\rB" prints two lines but returns 1, so the caller's next
    // line is the one B stands on.
    for (qsizetype i = 0; i + 1 < pecas.size(); ++i) rd.Imp(linha + avancou++, coluna, pecas[i]);
    if (!pecas.last().isEmpty()) rd.Imp(linha + avancou, coluna, pecas.last());
    return avancou;
}

int ImprimeFatias(print::TextPrinter& rd, int linha, const QString& texto, const int (&tamanhos)[3],
                  const int (&colunas)[3]) {
    const QString junto = U_TARVO::JuntaLinhas(texto);
    int inicio = 0, usadas = 0;
    for (int i = 0; i < 3; ++i) {
        const QString fatia = junto.mid(inicio, tamanhos[i]);
        inicio += tamanhos[i];
        // The start moves on even for an empty slice, but the line does not. With sizes 50, 60 and
        // 60, a text of 70 characters prints 50 and 20 and returns 2.
        if (fatia.isEmpty()) continue;
        rd.Imp(linha + usadas++, colunas[i], fatia);
    }
    return usadas;
}

void ImprimePedacos(print::TextPrinter& rd, int linha, int coluna, const QString& texto, int tamanho, int maximo) {
    // With tamanho 10 and maximo 2, a text of 25 characters prints its first 20. An empty text
    // prints nothing.
    for (int i = 0; i < maximo && texto.size() > i * tamanho; ++i)
        rd.Imp(linha + i, coluna, texto.mid(i * tamanho, tamanho));
}

}  // namespace U_Posicoes

namespace U_Posicoes {

Tabela ComColuna(Tabela tabela, const char* campo, int coluna) {
    // Changes each position with that name, comparing the text because campo is a plain pointer. A
    // name the table lacks leaves it as it was.
    for (Posicao& p : tabela)
        if (std::strcmp(p.campo, campo) == 0) p.coluna = coluna;
    return tabela;
}

Tabela Deslocada(Tabela tabela, int deslocamento) {
    // Moves columns set earlier by ComColuna as well, so the order of the two calls matters. A
    // negative value moves the table left.
    for (Posicao& p : tabela) p.coluna += deslocamento;
    return tabela;
}

}  // namespace U_Posicoes
