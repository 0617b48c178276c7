/*
 * Composes one return from top to bottom: the computed values go into corrida.valores first, then
 * header, items, observation, totals and summary print in that order. The item and summary rows
 * share corrida.ImprimeLinhas and corrida.linha, which Compoe sets afresh for each of the two
 * blocks. The summary also needs padded texts, which ValoresResumo puts into corrida.valores row
 * by row.
 */
#include "U_Formulario_Devolucao_Resumo.h"

#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Formulario_Devolucao_Resumo {

namespace {

using U_Impressao_Nota_Devolucao::Corrida;

// A null field gives an empty text rather than a formatted zero; with no mask the value keeps its
// own text.
QString Valor(const db::Query& linha, const char* campo, const char* mascara = "") {
    const db::Value valor = linha.FieldByName(QLatin1String(campo)).Value();
    if (valor.IsNull()) return QString();
    return *mascara ? text::FormatFloat(QLatin1String(mascara), valor.AsFloat()) : valor.AsString();
}

// The same four keys are overwritten for each summary row, so they hold good only until the next
// one.
void ValoresResumo(Corrida& corrida, const db::Query& linha) {
    const char* const kMascara = "#,###,##0.00";
    corrida.valores[QStringLiteral("@NATUREZA_RESUMO")] =
        Rotinas::PreencheEsquerda(Valor(linha, "CODIGO_NATUREZA_OPERACAO"), 7);
    corrida.valores[QStringLiteral("@BASE_RESUMO")] = Rotinas::PreencheEsquerda(Valor(linha, "BASE_CALCULO", kMascara), 12);
    corrida.valores[QStringLiteral("@OBSERVACAO_RESUMO")] = Rotinas::PreencheDireita(Valor(linha, "OBSERVACAO"), 22);
    corrida.valores[QStringLiteral("@IMPOSTO_RESUMO")] =
        Rotinas::PreencheEsquerda(Valor(linha, "IMPOSTO_CREDITADO", kMascara), 12);
}

void Observacao(Corrida& corrida, const Formulario& formulario) {
    const QString texto = U_TARVO::JuntaLinhas(corrida.Campo(QStringLiteral("OBSERVACAO")).AsString());
    corrida.rd.Imp(formulario.linhaObservacao, formulario.colunaObservacao, texto.left(150));
    // A text of 500 characters prints 1-150 and 151-450 and drops the last 50; one of exactly 150
    // leaves the second line untouched.
    if (texto.size() > 150) corrida.rd.Imp(formulario.linhaObservacao + 1, formulario.colunaObservacao, texto.mid(150, 300));
}

}  // namespace

void Compoe(Corrida& corrida, const Formulario& formulario) {
    corrida.valores[QStringLiteral("@NUMERO")] = U_Impressao_Nota_Devolucao::TextoNumero(corrida.numero);
    corrida.valores[QStringLiteral("@CGC")] = U_Impressao_Nota_Devolucao::CgcCliente(
        corrida.Campo(QStringLiteral("TIPO_PESSOA")).AsString(), corrida.Campo(QStringLiteral("CGC_CLIENTE")).AsString());
    corrida.Imprime(formulario.cabecalho);

    corrida.linha = formulario.linhaItens;
    // linhaItens is already the first row's line, hence false here; the summary passes true
    // because linhaResumo holds its heading.
    corrida.ImprimeLinhas(U_Impressao_Nota_Devolucao::kItens, QStringLiteral("ID_DEVOLUCAO_CLIENTE"), corrida.Id(),
                          formulario.itens, false);
    Observacao(corrida, formulario);
    corrida.Imprime(formulario.rodape);

    corrida.rd.Imp(formulario.linhaResumo, formulario.colunaResumo, kCabecalhoResumo);
    corrida.linha = formulario.linhaResumo;
    // The summary belongs to the entry invoice, so its rows are looked up by that invoice's key
    // and not by the return's id.
    corrida.ImprimeLinhas(U_Impressao_Nota_Devolucao::kResumoTributacao, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
                          corrida.Campo(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")), formulario.resumo, true,
                          [&corrida](const db::Query& linha) { ValoresResumo(corrida, linha); });
}

}  // namespace U_Formulario_Devolucao_Resumo
