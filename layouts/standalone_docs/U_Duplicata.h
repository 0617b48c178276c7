#pragma once
// What the trade-bill (duplicata) layouts share: the selection of the bills of
// the listed invoices, the amount and the issue date in words, the due date and
// tax id as the forms print them, and the printed mark.
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

namespace db {
class DataSet;
class Value;
}  // namespace db
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Duplicata {

// The lines the selection adds to a base statement: the invoices under key 0 of
// the key list, by invoice number.
QStringList RestricaoSelecao();

// Opens the screen's trade-bill query on its base statement restricted to the
// selection, and stands on the first bill. When nothing comes back and the load
// bills the order rather than the invoice (CobraPeloPedido), the alternative
// statement becomes the screen's base statement for good and is opened instead.
void SelecionaDuplicatas(hostabi::TF_Nota_Faturada& tela);
// Whether the load of the invoice the screen stands on has orders billed by
// commission (Q_VerificaRorovade's QUANTIDADE greater than 0).
bool CobraPeloPedido(hostabi::TF_Nota_Faturada& tela);

// Upper case in the letters a to z only: an accented letter keeps its case.
QString MaiusculasAZ(const QString& texto);

// The amount in words on the printer-component forms: the words, a blank and
// 135 asterisks, trimmed, in three lines of 43 characters; words longer than the
// three lines lose their end. Kept in the screen's amount-in-words fields.
void ExtensoImpresso(hostabi::TF_Nota_Faturada& tela, double valor);
// A line of ExtensoImpresso as printed: special characters folded, upper case.
QString LinhaImpressa(const QString& linha);
// The amount in words on the text-file forms: three lines of 90 characters, no
// filling, upper case in a to z. Kept in the screen's amount-in-words fields.
void ExtensoTexto(hostabi::TF_Nota_Faturada& tela, double valor);

// "05 DE JANEIRO DE 2024".
QString DataPorExtenso(const QDate& data);
// A date column as the forms print it (dd/mm/yyyy), also when a statement's
// date arithmetic hands it over as a number of days; empty for NULL.
QString TextoData(const db::Value& valor);
QDate Data(const db::Value& valor);
// "C/Apresen." (payable on presentation) for a bill due on its issue date,
// otherwise the due date.
QString Vencimento(const db::DataSet& duplicata);

// The client's tax id: the CNPJ form for a legal entity ("J"), the CPF form
// otherwise; blank when the stored id holds no digit, so that one bad client
// record does not stop the bills of the others.
QString Inscricao(const QString& tipoPessoa, const QString& cgc);

// The "@" values both printer-component forms print from a bill: @DATA_EXTENSO
// (issue date in words), @VENCIMENTO, @CNPJ (from CGC and TIPO_PESSOA) and
// @EXTENSO1 to @EXTENSO3 (the amount in words of `valor` as printed).
QHash<QString, db::Value> ValoresImpressos(hostabi::TF_Nota_Faturada& tela, const db::DataSet& duplicata, double valor);

// Marks the receivable's bill printed ('G' generated to 'I'); a bill printed
// before stays as it is. Issues no commit: the caller's session holds the mark.
void MarcaImpressa(double sequencialTitulo);

}  // namespace U_Duplicata
