/*
 * Fills the footer blocks of the stand-alone certificates and guides from the parameter screen. A
 * block function builds a table of positions, varied as the block needs by the billing method, the
 * certificate-data switch and Diversos; Imprime shifts it, gathers the texts through Valores and
 * hands both to U_Posicoes. The blocks only read the screen, so the totals, the reference
 * consignee and the Diversos decision must be there before a footer prints.
 */
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include <QHash>

#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "layouts/certificates/U_CertificadoConvencoes.h"
#include "layouts/certificates/U_CertificadoInspecao.h"
#include "layouts/common/U_Posicoes.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Value.h"
#include "platform/sys/Settings.h"
#include "platform/text/DateFormat.h"
#include "platform/text/FormatSettings.h"

namespace U_Rel_Nota_Avulsa_Certificado_Inspecao {

namespace {

namespace C = U_CertificadoConvencoes;
using U_Posicoes::Posicao;
using U_Posicoes::Tabela;

constexpr int kDados = 64;  // 17 characters per inch
constexpr int kData = 16;   // 10 characters per inch

// The date lines pass kData; a date entry without it would print in the smaller type of the other
// data.
Posicao P(const char* campo, int linha, int coluna, int fonte = kDados) {
    return {.campo = campo, .linha = linha, .coluna = coluna, .fonte = fonte};
}

// The comparison is exact, case included, and the setting is read again on each call. Any other
// text selects the forms without METODO_C.
bool MetodoC() {
    return U_TARVO::LeConfiguracao(QStringLiteral("calculo_faturamento")).AsString() == u"METODO_C";
}

// Reads the row the report query stands on, so the result changes as the layout moves through the
// rows.
QString Campo(Tela& tela, const char* nome) { return tela->Q_Relatorio().FieldByName(QString::fromLatin1(nome)).AsString(); }

// The texts every block takes from the screen, by the names its tables use; the
// date is today's, or the invoice's issue date for the block that prints it.
QHash<QString, db::Value> Valores(Tela& tela, bool dados, const QString& planta, const QDateTime& data) {
    // The dash follows the name without a blank: origin "ABC" with number "123" gives "ABC- S.I.F
    // 123".
    const QString origem = Campo(tela, "ESTABELECIMENTO_ORIGEM") + QStringLiteral("- S.I.F ") + tela->EdtSif();
    // The consignee is the screen's reference one, while the destination comes from the current
    // report row. With Diversos set, kDiversos replaces both.
    return {
        {QStringLiteral("@SERIE"), tela->edSerie()},
        {QStringLiteral("@PESO"), C::Peso(tela->TotalPeso)},
        {QStringLiteral("@QUANTIDADE"), C::Quantidade(tela->TotalQuantidade, 10)},
        {QStringLiteral("@GRAUS"), tela->edGrau1() + u' ' + tela->edGrau2()},
        {QStringLiteral("@ORIGEM"), origem},
        {QStringLiteral("@ORIGEM_DIGITADA"), tela->edtEstabelecimentoOrigem().isEmpty() ? origem : tela->edtEstabelecimentoOrigem()},
        {QStringLiteral("@FIRMA"), QStringLiteral("HEXANDO")},
        {QStringLiteral("@CONSIGNATARIO"), tela->Diversos ? C::kDiversos : tela->ConsignatarioReferencia},
        {QStringLiteral("@TRANSPORTE"), (dados ? QStringLiteral("Rodoviário - ") : QString()) + tela->edMeioTransporte()},
        {QStringLiteral("@DESTINO"), tela->Diversos ? C::kDiversos : Campo(tela, "DESTINO")},
        {QStringLiteral("@HORA"), text::FormatDateTime(text::FormatSettings::Current().LongTimeFormat,
                                                       db::Value::DaysToDateTime(tela->AdrockDateTimeEdit3()))},
        {QStringLiteral("@LACRE"), tela->edNumeroLacre()},
        {QStringLiteral("@VIAS"), C::Vias(tela->edVias())},
        {QStringLiteral("@CIDADE"), Rotinas::PreencheEsquerda(Campo(tela, "CIDADE"), 24) + u','},
        {QStringLiteral("@DIA"), C::Dia(data)},
        {QStringLiteral("@MES"), C::Mes(data)},
        {QStringLiteral("@ANO"), C::Ano(data, 4)},
        {QStringLiteral("@PLANTA"), planta},
        {QStringLiteral("@IDENTIFICACAO"), QStringLiteral("GELMONTE - S.I.F.: ") + SifGelmonte()},
        {QStringLiteral("@CIDADE_EMPRESA"), tela->CIDADE()},
        {QStringLiteral("@NOME_EMPRESA"), tela->NOME_EMPRESA()},
    };
}

// The company's data that only the certificate-data variant prints.
void DadosEmpresa(Tabela& t, bool dados, int linhaCidade, int colunaCidade, int linhaNome, int colunaNome) {
    // Callers may call this in either case: without the certificate data the table stays as it
    // was.
    if (!dados) return;
    t.push_back(P("@CIDADE_EMPRESA", linhaCidade, colunaCidade));
    t.push_back(P("@NOME_EMPRESA", linhaNome, colunaNome));
}

void Imprime(Tela& tela, Tabela tabela, const QString& planta, const QDateTime& data) {
    // The table came by value, so the shift touches this call's copy only. With DeslocamentoColuna
    // -5, a text at column 60 prints at 55.
    for (Posicao& p : tabela) p.coluna += tela->DeslocamentoColuna;
    const QHash<QString, db::Value> valores = Valores(tela, DadosCertificado(tela), planta, data);
    // Plain names such as NOTAS are not among the values and come from the report row.
    U_Posicoes::Imprime(tela->RDprint1(), tabela, {.linha = &tela->Q_Relatorio(), .valores = &valores});
}

// m stands for billing by METODO_C and d for the certificate data. c takes its first number with
// METODO_C and its second without, so the series stands at column 44 or 60.
Tabela Selvono(bool m, bool d, bool diversos) {
    const auto c = [m](int comM, int semM) { return m ? comM : semM; };
    Tabela t{
        P("NOTAS", 23, c(24, 32)), P("@SERIE", 23, c(44, 60)), P("@PESO", 23, c(66, 76)),
        P("@QUANTIDADE", 23, c(87, 97)), P("@GRAUS", 23, c(103, 113)), P("@FIRMA", 27, c(25, 33)),
        diversos ? P("@CONSIGNATARIO", 27, c(89, 103)) : P("@CONSIGNATARIO", c(27, 26), c(99, 95)),
        P("@TRANSPORTE", 29, d ? 39 : c(28, 35)), P("@DESTINO", 29, diversos ? 96 : c(92, 96)),
        P("@HORA", 30, c(38, 47)), P("@LACRE", 30, c(89, 100)), P("@VIAS", 31, c(79, 87)),
        P("@DIA", 34, c(87, 94), kData), P("@MES", 34, c(97, 106), kData), P("@ANO", 34, c(122, 135), kData),
    };
    if (m) t.insert(t.end(), {P("PONTO_EMBARQUE", 26, 31), P("REMETENTE", 26, 95), P("EMBARCADOR", 28, 97)});
    DadosEmpresa(t, d, 26, 37, 26, 103);
    if (d) t.insert(t.end(), {P("@NOME_EMPRESA", 28, 103), P("@PLANTA", 28, 47)});
    return t;
}

Tabela Hexando(bool m, bool d, bool diversos) {
    const auto c = [m](int comM, int semM) { return m ? comM : semM; };
    Tabela t{
        P("NOTAS", 23, c(25, 32)), P("@SERIE", 23, c(55, 60)), P("@PESO", 23, c(71, 76)),
        P("@QUANTIDADE", 23, c(92, 97)), P("@GRAUS", 23, c(107, 113)), P("@FIRMA", c(25, 27), c(28, 33)),
        P("@CONSIGNATARIO", c(25, 27), c(98, 103)),
        d ? P("@TRANSPORTE", 29, 39) : P("@TRANSPORTE", c(27, 28), c(30, 35)),
        P("@DESTINO", c(27, diversos ? 27 : 29), c(92, diversos ? 92 : 96)),
        P("@HORA", c(28, 30), c(40, 47)), P("@LACRE", c(28, 30), c(96, 100)), P("@VIAS", c(29, 31), c(80, 87)),
        P("@DIA", c(32, 34), c(77, 94), kData), P("@MES", c(32, 34), c(95, 106), kData),
        P("@ANO", c(32, 34), c(126, 135), kData),
    };
    if (m)
        t.insert(t.end(), {P("PONTO_EMBARQUE", 24, 31), P("REMETENTE", 24, 95), P("EMBARCADOR", 26, 97),
                           P("@ORIGEM", 26, 41), P("@CIDADE", 32, 25, kData)});
    DadosEmpresa(t, d, 26, 37, 26, 103);
    if (d) t.insert(t.end(), {P("@NOME_EMPRESA", 28, 103), P("@PLANTA", 28, 47)});
    return t;
}

// The billing method and diversos do not change this form, and it has no place for the total
// weight and quantity.
Tabela Pristano(bool d) {
    Tabela t{
        P("NOTAS", 38, 25), P("@SERIE", 38, 83), P("@GRAUS", 38, 135), P("PONTO_EMBARQUE", 41, 34),
        P("REMETENTE", 41, 101), P("@CONSIGNATARIO", 42, 103), P("EMBARCADOR", 43, 100), P("@TRANSPORTE", 44, 33),
        P("@DESTINO", 44, 98), P("@HORA", 45, 48), P("@LACRE", 46, 30), P("@VIAS", 47, 99),
        P("@CIDADE", 51, 68, kData), P("@DIA", 51, 114, kData), P("@MES", 51, 125, kData), P("@ANO", 51, 151, kData),
    };
    // With the certificate data the company's name prints over the plant text.
    if (d) t.insert(t.end(), {P("@PLANTA", 43, 41), P("@NOME_EMPRESA", 43, 41)});
    else t.push_back(P("@ORIGEM", 43, 41));
    return t;
}

// Unlike the other blocks, this one prints the origin typed on the screen and falls back to the
// report row's origin when none was typed.
Tabela Gelmonte(bool d) {
    Tabela t{
        P("NOTAS", 24, 25), P("@SERIE", 24, 55), P("@PESO", 24, 71), P("@QUANTIDADE", 24, 89), P("@GRAUS", 24, 107),
        P("PONTO_EMBARQUE", 27, 28), P("REMETENTE", 27, 88), P("@IDENTIFICACAO", 28, 26), P("@CONSIGNATARIO", 28, 90),
        P("@ORIGEM_DIGITADA", 29, 36), P("EMBARCADOR", 29, 90), P("@TRANSPORTE", 30, d ? 39 : 27),
        P("@DESTINO", 30, 87), P("@HORA", 31, 38), P("@LACRE", 31, 89), P("@VIAS", 32, 78),
        P("@CIDADE", 35, 28, kData), P("@DIA", 35, 73, kData), P("@MES", 35, 96, kData), P("@ANO", 35, 121, kData),
    };
    DadosEmpresa(t, d, 29, 37, 29, 103);
    if (d) t.insert(t.end(), {P("@PLANTA", 29, 47), P("@NOME_EMPRESA", 29, 103)});
    return t;
}

// The prefix keeps these settings in one group: PlantaSelvono is read as
// CertificadoAvulso/PlantaSelvono, with padrao passed along as the default.
QString Configurada(const char* chave, const char* padrao) {
    return sys::Settings::Text(QStringLiteral("CertificadoAvulso/") + QString::fromLatin1(chave), QString::fromUtf8(padrao));
}

}  // namespace

// Any value but 1 counts as no. Nothing here opens the query, so it has to be open before a block
// prints.
bool DadosCertificado(Tela& tela) {
    return tela->Q_Verifica_Imprime_Dados().FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO")).AsInteger() == 1;
}

// "@PLANTA" holds the Selvono plant text whichever layout asks, so a layout that prints another
// plant has to replace that entry.
QHash<QString, db::Value> ValoresBloco(Tela& tela, const QDateTime& data) {
    return Valores(tela, DadosCertificado(tela), TextoPlantaSelvono(), data);
}

QString TextoPlantaSelvono() { return Configurada("PlantaSelvono", "S.I.F. 0000"); }
QString TextoPlantaPristano() { return Configurada("PlantaPristano", "S.I.F. 0000"); }
QString SifGelmonte() { return Configurada("SifGelmonte", "0000"); }
QString TextoPlantaQuelvar() { return Configurada("PlantaQuelvar", "S.I.F. 0000"); }

void ComparaConsignatarioDestinoAvulsa(Tela& tela) {
    db::Query& relatorio = tela->Q_Relatorio();
    // The current pair is stored before the early return below, so it follows every row even after
    // the decision is made.
    tela->ConsignatarioAtual = relatorio.FieldByName(QStringLiteral("CONSIGNATARIO")).AsString();
    tela->DestinoAtual = relatorio.FieldByName(QStringLiteral("DESTINO")).AsString();
    if (tela->DiversosDecidido) return;
    // One difference is not enough: if the first row has another consignee but the reference
    // destination, Diversos becomes false and stays so, even if both differ on a later row.
    tela->Diversos = tela->ConsignatarioReferencia != tela->ConsignatarioAtual && tela->DestinoReferencia != tela->DestinoAtual;
    tela->DiversosDecidido = true;
}

QString TrocaQuebraLinhaAvulsa(Tela&, const QString& texto) { return U_CertificadoInspecao::TrocaQuebras(texto); }

// The billing method, the certificate data and Diversos are read at each call, so a footer shows
// the state at the moment its page ends.
void ImprimeRodapeSelvonoAvulsa(Tela& tela) {
    Imprime(tela, Selvono(MetodoC(), DadosCertificado(tela), tela->Diversos), TextoPlantaSelvono(), C::Hoje());
}

void ImprimeRodapeHexandoAvulsa(Tela& tela) {
    Imprime(tela, Hexando(MetodoC(), DadosCertificado(tela), tela->Diversos), TextoPlantaSelvono(), C::Hoje());
}

// Diversos moves nothing in this table, yet it still replaces the consignee and destination texts
// through Valores.
void ImprimeRodapePristanoAvulsa(Tela& tela) {
    Imprime(tela, Pristano(DadosCertificado(tela)), TextoPlantaPristano(), C::Hoje());
}

void ImprimeRodapeGelmonteAvulsa(Tela& tela) {
    // The report query must stand on a row of the invoice here, because DATA_EMISSAO supplies the
    // day, month and year.
    const QDateTime emissao = tela->Q_Relatorio().FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
    // The plant text uses the same setting as the identification line, so both show the same
    // number.
    Imprime(tela, Gelmonte(DadosCertificado(tela)), QStringLiteral("S.I.F. ") + SifGelmonte(), emissao);
}

}  // namespace U_Rel_Nota_Avulsa_Certificado_Inspecao
