#pragma once
// What the certificate and transit-guide layouts read off the screen the same way:
// the values typed over the report's, the transfer split, "DIVERSOS", the number,
// copies, date and time texts. Each layout's Part says which rule it follows where;
// these only say what each rule gives.
#include <QDateTime>
#include <QString>

namespace hostabi {
class TF_CertificadoInspecao;
}
namespace db {
class DataSet;
}
namespace print {
class TextPrinter;
}

namespace U_CertificadoConvencoes {

inline const QString kDiversos = QStringLiteral("DIVERSOS");

// The typed value when its text, blanks included, is not empty; else the report's.
QString Digitado(const QString& digitado, const QString& doRelatorio);
// The same with the emptiness test on the trimmed text (the typed text is kept
// as typed).
QString DigitadoAparado(const QString& digitado, const QString& doRelatorio);
// With "Com Desdobramento de Transferência" ticked, the transfer page's edit
// replaces the report's value whatever it holds, an empty edit included.
QString Transferencia(hostabi::TF_CertificadoInspecao& tela, const QString& edit, const QString& doRelatorio);
// A consignee or destination where the typed value comes first: the typed text
// when not empty (blanks included), else "DIVERSOS" while the screen's Diversos
// holds, else `referencia`.
QString TipoDiversos(hostabi::TF_CertificadoInspecao& tela, const QString& digitado, const QString& referencia);

// Weight ",0.000" right-aligned in 15; quantity ",0.00" (a page total ",0.000")
// right-aligned in the layout's width; copies "00". The workstation's separators.
QString Peso(double valor);
QString Quantidade(double valor, int largura);
QString QuantidadeTotal(double valor, int largura);
QString Vias(double vias);

// The report row's product at its four columns (description, weight, quantity
// right-aligned in `largura`, kind of package), condensed; the row's weight and
// quantity are added to the page totals.
struct TotaisPagina {
    double peso = 0;
    double quantidade = 0;
};
void ImprimeItem(print::TextPrinter& rd, int linha, const int (&colunas)[4], const db::DataSet& relatorio, int largura,
                 TotaisPagina& totais);

// 'G' for the transit guide (item 0 of the document kind), else 'C'.
QString TipoDocumento(hostabi::TF_CertificadoInspecao& tela);

// The workstation's date and time (the one clock tests set).
QDateTime Hoje();
// The issue date typed when it is greater than zero, else the workstation's.
QDateTime DataEmissaoOuHoje(hostabi::TF_CertificadoInspecao& tela);
// The seal time in the workstation's long time format; empty when it is zero.
QString HoraLacre(hostabi::TF_CertificadoInspecao& tela);
// The same, a zero time included.
QString HoraLacreSempre(hostabi::TF_CertificadoInspecao& tela);
// The date line's parts: "DD", the Portuguese month name, "YY" or "YYYY".
QString Dia(const QDateTime& data);
QString Mes(const QDateTime& data);
QString Ano(const QDateTime& data, int digitos);

}  // namespace U_CertificadoConvencoes
