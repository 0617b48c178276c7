#pragma once
// Plain text and date routines without state. The print layouts build their
// fixed-width lines with the padding routines; screens fold accented and special
// characters to plain ASCII before a text leaves the system.
//
// A "blank" here is the space character only: tabs and line breaks are text.
// No padding routine ever cuts: a text longer than the width comes back whole.
#include <QDateTime>
#include <QString>
#include <cstdint>

namespace Rotinas {

// The parts of a date-time, in the order the callers read them.
struct TPartesDataHora {
    std::uint16_t Ano = 0;
    std::uint16_t Mes = 0;
    std::uint16_t Dia = 0;
    std::uint16_t Hora = 0;
    std::uint16_t Minuto = 0;
    std::uint16_t Segundo = 0;
    std::uint16_t Milissegundo = 0;
};

// Only the characters 0 to 9, in order.
QString SoNumeros(const QString& texto);

// Blanks for (largura - the length of the text as passed), then the text without
// its surrounding blanks. The count uses the untrimmed length, so a text with
// surrounding blanks comes back shorter than the width by the blanks removed.
QString PreencheEsquerda(const QString& texto, int largura);
// The trimmed text, then blanks for (largura - the untrimmed length).
QString PreencheDireita(const QString& texto, int largura);

QString RetiraEspacos(const QString& texto);
QString RetiraEspacosEsquerda(const QString& texto);
QString RetiraEspacosDireita(const QString& texto);

// Empty for a count of zero or less.
QString ReplicaCaractere(QChar caractere, int quantidade);
QString ReplicaTexto(const QString& texto, int quantidade);
QString Espacos(int quantidade);

// "Janeiro" to "Dezembro" for 1 to 12; empty for any other number.
QString NomeMes(int mes);

TPartesDataHora DecompoeDataHora(const QDateTime& dataHora);

// One character for one, by a fixed table: accented letters to their plain
// letter, quotes and a few symbols to a blank. The result keeps the length and
// the line breaks of the text; Ü and ü pass unchanged.
QString RetiraCaracteresEspeciais(const QString& texto);
// Accented vowels, Ç and Ñ to their plain letters (Ü and ü included); Å, Æ, Ø and
// Ý are not accents here and pass unchanged.
QString RetiraAcentos(const QString& texto);

QString TrocaCaractere(const QString& texto, QChar antigo, QChar novo);

// A number typed or stored with the workstation's regional format. With a comma
// as the decimal separator the points are thousands marks and are dropped first
// (1.234,56 is 1234.56). A text that is not a number gives the default.
double TextoParaFloat(const QString& texto, double padrao);

// "Windows 98" or "Windows NT" by the platform family; empty anywhere else.
QString VersaoWindows();

// The text widened to `largura` by doubling blanks from left to right, each new
// blank placed after the next blank past the previous one (at the scan position
// when none is left). A text at least that long is cut to it; a text without
// blanks comes back unchanged.
QString JustificaTexto(const QString& texto, int largura);

}  // namespace Rotinas

// The outgoing-invoice layouts right-align with this beside Rotinas.PreencheEsquerda
// and call it without a unit name: blanks for (largura - the length of the text),
// then the text unchanged, surrounding blanks included.
QString CompletaEsquerda(const QString& texto, int largura);
