#include "framework/Rotinas.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "platform/text/FormatSettings.h"

namespace Rotinas {
namespace {

constexpr QChar kBranco = u' ';

// A folding table: each character of `caracteres` becomes `substituto`.
struct Grupo {
    char16_t substituto;
    std::u16string_view caracteres;
};
using Tabela = QHash<char16_t, char16_t>;

Tabela MontaTabela(std::initializer_list<Grupo> grupos) {
    Tabela tabela;
    for (const Grupo& grupo : grupos)
        for (char16_t c : grupo.caracteres) tabela.insert(c, grupo.substituto);
    return tabela;
}

// Replaces character for character, so the result always has the text's length.
QString Dobra(const QString& texto, const Tabela& tabela) {
    QString resultado = texto;
    for (QChar& c : resultado) c = QChar(tabela.value(c.unicode(), c.unicode()));
    return resultado;
}

const Tabela& TabelaEspeciais() {
    static const Tabela tabela = MontaTabela({
        {u' ', u"\"'\u00A3\u00A4\u00A9\u00AC\u00B1\u00B6\u00BC\u00BD\u00BE\u00BF\u00DE\u00F7\u00FE\u201D\u2020\u2021"},
        {u'A', u"\u00C0\u00C1\u00C2\u00C3\u00C4\u00C5\u00C6"},
        {u'C', u"\u00C7"},
        {u'D', u"\u00D0"},
        {u'E', u"\u00C8\u00C9\u00CA\u00CB"},
        {u'I', u"\u00A1\u00CC\u00CD\u00CE\u00CF"},
        {u'N', u"\u00D1"},
        {u'O', u"\u00D2\u00D3\u00D4\u00D5\u00D6\u00D8"},
        {u'U', u"\u00D9\u00DA\u00DB"},
        {u'Y', u"\u00DD\u0178"},
        {u'R', u"\u0152"},
        {u'S', u"\u0153\u0160"},
        {u'Z', u"\u017D"},
        {u'a', u"\u00A6\u00AA\u00E0\u00E1\u00E2\u00E3\u00E4\u00E5\u00E6"},
        {u'b', u"\u00DF"},
        {u'c', u"\u00A2\u00E7"},
        {u'e', u"\u00E8\u00E9\u00EA\u00EB"},
        {u'f', u"\u0192"},
        {u'i', u"\u00EC\u00ED\u00EE\u00EF"},
        {u'n', u"\u00F1"},
        {u'o', u"\u00A7\u00B0\u00BA\u00F2\u00F3\u00F4\u00F5\u00F6\u00F8"},
        {u'u', u"\u00B5\u00F9\u00FA\u00FB"},
        {u'y', u"\u00A5\u00FD\u00FF"},
        {u'z', u"\u017E"},
        {u'2', u"\u00B2"},
        {u'3', u"\u00B3"},
    });
    return tabela;
}

const Tabela& TabelaAcentos() {
    static const Tabela tabela = MontaTabela({
        {u'A', u"\u00C0\u00C1\u00C2\u00C3\u00C4"},
        {u'C', u"\u00C7"},
        {u'E', u"\u00C8\u00C9\u00CA\u00CB"},
        {u'I', u"\u00CC\u00CD\u00CE\u00CF"},
        {u'N', u"\u00D1"},
        {u'O', u"\u00D2\u00D3\u00D4\u00D5\u00D6"},
        {u'U', u"\u00D9\u00DA\u00DB\u00DC"},
        {u'a', u"\u00E0\u00E1\u00E2\u00E3\u00E4"},
        {u'c', u"\u00E7"},
        {u'e', u"\u00E8\u00E9\u00EA\u00EB"},
        {u'i', u"\u00EC\u00ED\u00EE\u00EF"},
        {u'n', u"\u00F1"},
        {u'o', u"\u00F2\u00F3\u00F4\u00F5\u00F6"},
        {u'u', u"\u00F9\u00FA\u00FB\u00FC"},
    });
    return tabela;
}

QString Apara(const QString& texto) { return RetiraEspacosEsquerda(RetiraEspacosDireita(texto)); }

// The number syntax of the run time's float conversion, with the regional decimal
// separator: sign, digits with an optional fraction, optional exponent, and
// surrounding blanks. Anything else (thousands marks included) is not a number.
bool ConverteNumero(const QString& texto, QChar separador, double& valor) {
    const QString sep = QRegularExpression::escape(QString(separador));
    const QRegularExpression sintaxe(QStringLiteral(R"(^ *[+-]?([0-9]+(%1[0-9]*)?|%1[0-9]+)([eE][+-]?[0-9]+)? *$)").arg(sep));
    if (!sintaxe.match(texto).hasMatch()) return false;
    QString c = texto.trimmed();
    c.replace(separador, u'.');
    bool ok = false;
    valor = c.toDouble(&ok);
    return ok;
}

}  // namespace

QString SoNumeros(const QString& texto) {
    QString resultado;
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9') resultado += c;
    return resultado;
}

QString PreencheEsquerda(const QString& texto, int largura) {
    return Espacos(largura - int(texto.size())) + Apara(texto);
}

QString PreencheDireita(const QString& texto, int largura) {
    return Apara(texto) + Espacos(largura - int(texto.size()));
}

QString RetiraEspacos(const QString& texto) { return Apara(texto); }

QString RetiraEspacosEsquerda(const QString& texto) {
    qsizetype i = 0;
    while (i < texto.size() && texto[i] == kBranco) ++i;
    return texto.mid(i);
}

QString RetiraEspacosDireita(const QString& texto) {
    qsizetype n = texto.size();
    while (n > 0 && texto[n - 1] == kBranco) --n;
    return texto.left(n);
}

QString ReplicaCaractere(QChar caractere, int quantidade) {
    return quantidade > 0 ? QString(quantidade, caractere) : QString();
}

QString ReplicaTexto(const QString& texto, int quantidade) {
    return quantidade > 0 ? texto.repeated(quantidade) : QString();
}

QString Espacos(int quantidade) { return ReplicaCaractere(kBranco, quantidade); }

QString NomeMes(int mes) {
    static const char16_t* const meses[12] = {u"Janeiro", u"Fevereiro", u"Março",    u"Abril",
                                              u"Maio",    u"Junho",     u"Julho",    u"Agosto",
                                              u"Setembro", u"Outubro",  u"Novembro", u"Dezembro"};
    if (mes < 1 || mes > 12) return QString();
    return QString::fromUtf16(meses[mes - 1]);
}

TPartesDataHora DecompoeDataHora(const QDateTime& dataHora) {
    const QDate d = dataHora.date();
    const QTime t = dataHora.time();
    return TPartesDataHora{std::uint16_t(d.year()),   std::uint16_t(d.month()),  std::uint16_t(d.day()),
                           std::uint16_t(t.hour()),   std::uint16_t(t.minute()), std::uint16_t(t.second()),
                           std::uint16_t(t.msec())};
}

QString RetiraCaracteresEspeciais(const QString& texto) { return Dobra(texto, TabelaEspeciais()); }

QString RetiraAcentos(const QString& texto) { return Dobra(texto, TabelaAcentos()); }

QString TrocaCaractere(const QString& texto, QChar antigo, QChar novo) {
    QString resultado = texto;
    return resultado.replace(antigo, novo);
}

double TextoParaFloat(const QString& texto, double padrao) {
    const text::FormatSettings& formato = text::FormatSettings::Current();
    QString numero = texto;
    if (formato.DecimalSeparator == u',') numero.remove(u'.');
    double valor = 0.0;
    return ConverteNumero(numero, formato.DecimalSeparator, valor) ? valor : padrao;
}

QString VersaoWindows() {
#ifdef Q_OS_WIN
    return QStringLiteral("Windows NT");
#else
    return QString();
#endif
}

QString JustificaTexto(const QString& texto, int largura) {
    if (texto.size() >= largura) return texto.left(std::max(largura, 0));
    if (!texto.contains(u' ')) return texto;
    // Positions count from 1, as the layouts that call this were written. Every
    // scan looks at as many characters as the text had at first.
    const qsizetype inicial = texto.size();
    QString resultado = texto;
    qsizetype posicao = 1;
    for (qsizetype vez = inicial; vez < largura; ++vez) {
        const qsizetype branco = resultado.mid(posicao - 1, inicial).indexOf(u' ') + 1;
        resultado.insert(std::min(posicao + branco - 1, resultado.size()), u' ');
        posicao += branco + 1;
    }
    return resultado;
}

}  // namespace Rotinas

QString CompletaEsquerda(const QString& texto, int largura) {
    return Rotinas::Espacos(largura - int(texto.size())) + texto;
}
