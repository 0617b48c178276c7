/*
 * Holds the small rules the certificate and guide layouts share: which source wins for a field,
 * how figures and dates become text, and how one product row is printed. Most functions only read
 * the screen and return a string. ImprimeItem is the exception, as it prints and adds to the page
 * totals its caller passes in.
 */
#include "U_CertificadoConvencoes.h"

#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_CertificadoInspecao.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Value.h"
#include "platform/print/FontSet.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/DateFormat.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/NumberFormat.h"

namespace U_CertificadoConvencoes {

QString Digitado(const QString& digitado, const QString& doRelatorio) {
    return digitado.isEmpty() ? doRelatorio : digitado;
}

// Blanks count as nothing typed, but a text that does hold something is returned with its blanks.
QString DigitadoAparado(const QString& digitado, const QString& doRelatorio) {
    return digitado.trimmed().isEmpty() ? doRelatorio : digitado;
}

QString Transferencia(hostabi::TF_CertificadoInspecao& tela, const QString& edit, const QString& doRelatorio) {
    return tela.CheckBox2() ? edit : doRelatorio;
}

// Typed text wins over the Diversos mark, and the reference is used only when neither applies.
QString TipoDiversos(hostabi::TF_CertificadoInspecao& tela, const QString& digitado, const QString& referencia) {
    if (!digitado.isEmpty()) return digitado;
    return tela.Diversos ? kDiversos : referencia;
}

// 1234.5 becomes nine characters with its separators and gets six blanks in front, so the decimals
// line up down the column.
QString Peso(double valor) { return Rotinas::PreencheEsquerda(text::FormatFloat(QStringLiteral(",0.000"), valor), 15); }

QString Quantidade(double valor, int largura) {
    return Rotinas::PreencheEsquerda(text::FormatFloat(QStringLiteral(",0.00"), valor), largura);
}

QString QuantidadeTotal(double valor, int largura) {
    return Rotinas::PreencheEsquerda(text::FormatFloat(QStringLiteral(",0.000"), valor), largura);
}

QString Vias(double vias) { return text::FormatFloat(QStringLiteral("00"), vias); }

// Only adds to the totals, so the caller must start them at zero.
void ImprimeItem(print::TextPrinter& rd, int linha, const int (&colunas)[4], const db::DataSet& relatorio, int largura,
                 TotaisPagina& totais) {
    constexpr int F = print::Fonte::Comp17;
    const double peso = relatorio.FieldByName(QStringLiteral("PESO")).AsFloat();
    const double quantidade = relatorio.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    rd.ImpF(linha, colunas[0], relatorio.FieldByName(QStringLiteral("DESCRICAO")).AsString(), F);
    rd.ImpF(linha, colunas[1], Peso(peso), F);
    rd.ImpF(linha, colunas[2], Quantidade(quantidade, largura), F);
    rd.ImpF(linha, colunas[3], relatorio.FieldByName(QStringLiteral("NATUREZA_VOLUME")).AsString(), F);
    // Adds the unrounded values: two quantities of 0.004 each print as 0.00 but add 0.008.
    totais.peso += peso;
    totais.quantidade += quantidade;
}

QString TipoDocumento(hostabi::TF_CertificadoInspecao& tela) {
    return tela.AdrockRadioGroup1() == 0 ? QStringLiteral("G") : QStringLiteral("C");
}

QDateTime Hoje() { return U_TARVO::DataHoraLocal(); }

QDateTime DataEmissaoOuHoje(hostabi::TF_CertificadoInspecao& tela) {
    const double emissao = tela.edit_data_emissao();
    return emissao > 0 ? db::Value::DaysToDateTime(emissao) : Hoje();
}

// Formats zero like any other time; HoraLacre is the one that treats zero as not filled in.
QString HoraLacreSempre(hostabi::TF_CertificadoInspecao& tela) {
    return text::FormatDateTime(text::FormatSettings::Current().LongTimeFormat,
                                db::Value::DaysToDateTime(tela.AdrockDateTimeEdit3()));
}

QString HoraLacre(hostabi::TF_CertificadoInspecao& tela) {
    return tela.AdrockDateTimeEdit3() == 0 ? QString() : HoraLacreSempre(tela);
}

QString Dia(const QDateTime& data) { return text::FormatDateTime(QStringLiteral("DD"), data); }

QString Mes(const QDateTime& data) { return Rotinas::NomeMes(Rotinas::DecompoeDataHora(data).Mes); }

// Any count other than 2 gives the four-digit year.
QString Ano(const QDateTime& data, int digitos) {
    return text::FormatDateTime(digitos == 2 ? QStringLiteral("YY") : QStringLiteral("YYYY"), data);
}

}  // namespace U_CertificadoConvencoes
