/*
 * Prints one guide for a list of orders: Imprime runs the products check if the guide has one,
 * then builds a Corrida that lives for that call only. The inherited run drives the pages, and
 * this class supplies FixaInicio, which fixes the start values, and ImprimeBloco, which prints a
 * page's footer. The layout is data: a Guia holds two Geometria, each pointing to a footer table
 * of @ names, and ValorRodape turns a name into its value. The start values must be fixed before
 * the first footer, which reads them; linha_ and totais_ are shared with the base class.
 */
#include "U_GuiaTransitoListaPedidos.h"

#include <QHash>
#include <functional>
#include <utility>

#include "U_CertificadoBanco.h"
#include "U_CertificadoConvencoes.h"
#include "U_CertificadoCorridaPedidos.h"
#include "framework/Rotinas.h"
#include "host/abi/TF_CertificadoInspecao.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/FontSet.h"
#include "platform/print/TextPrinter.h"

namespace U_GuiaTransitoListaPedidos {

namespace {

using namespace U_CertificadoConvencoes;
using U_Posicoes::Quando;
using U_Posicoes::Tabela;

constexpr int F = print::Fonte::Comp17;  // every text but the city and date
constexpr int D = print::Fonte::Normal;  // the city and date
constexpr auto P = Quando::Positivo;

// The footers; lines count from the footer's first line. Each names only the
// values it prints, and only those are worked out, so a guide never reads a
// column of Q_Relatorio it does not print.
// clang-format off
const Tabela kRodapeQuelvar{
    // campo                    linha col larg masc corte fonte prefixo quando
    {"@NOTAS",                    0,  20, 0, "", 0, F},
    {"@SERIE",                    0,  53, 0, "", 0, F},
    {"@PESO",                     0,  77, 0, "", 0, F},
    {"@QUANTIDADE",               0,  97, 0, "", 0, F},
    {"@GRAUS",                    0, 114, 0, "", 0, F},
    {"@PONTO_EMBARQUE",           2,  34, 0, "", 0, F},
    {"@REMETENTE",                2,  90, 0, "", 0, F},
    {"@MARCA",                    3,  34, 0, "", 0, F},
    {"@CONSIGNATARIO",            3,  90, 0, "", 0, F},
    {"@ORIGEM",                   4,  34, 0, "", 0, F},
    {"@EMBARCADOR_LINHA",         4,  90, 0, "", 0, F},
    {"@TRANSPORTE",               5,  34, 0, "", 0, F},
    {"@DESTINO",                  5,  90, 0, "", 0, F},
    {"@HORA_LACRE",               6,  34, 0, "", 0, F},
    {"@NUMERO_LACRE",             6,  90, 0, "", 0, F},
    {"@VIAS",                     8,  70, 0, "", 0, F},
    {"@DIA",                     10,  95, 0, "", 0, D},
    {"@MES",                     10, 108, 0, "", 0, D},
    {"@ANO",                     10, 131, 0, "", 0, D},
};
// The entry without a campo prints the fixed word RODOVIARIO, so ValorRodape is not asked for it.
// Next to it stands embarcador_ as fixed at the start, while @EMBARCADOR_LINHA one line above
// follows the current row or the transfer edit; the two can differ within one footer.
const Tabela kRodapeDumarelA{
    {"@NOTAS",                    0,  25, 0, "", 0, F},
    {"@SERIE",                    0,  57, 0, "", 0, F},
    {"@PESO",                     0,  70, 0, "", 0, F},
    {"@QUANTIDADE",               0,  90, 0, "", 0, F},
    {"@GRAUS",                    0, 110, 0, "", 0, F},
    {"@PONTO_EMBARQUE",           2,  32, 0, "", 0, F},
    {"@REMETENTE",                2,  92, 0, "", 0, F},
    {"@MARCA",                    3,  30, 0, "", 0, F},
    {"@CONSIGNATARIO",            3,  97, 0, "", 0, F},
    {"@ORIGEM",                   4,  37, 0, "", 0, F},
    {"@EMBARCADOR_LINHA",         4,  95, 0, "", 0, F},
    {"",                          5,  30, 0, "", 0, F, "RODOVIARIO"},
    {"@EMBARCADOR_DA_CORRIDA",    5,  55, 0, "", 0, F},
    {"@DESTINO",                  5,  90, 0, "", 0, F},
    {"@HORA_LACRE",               6,  39, 0, "", 0, F},
    {"@NUMERO_LACRE",             6,  92, 0, "", 0, F},
    {"@VIAS",                     8,  78, 0, "", 0, F, "", P},
    {"@CIDADE",                  10,  50, 0, "", 0, D},
    {"@DIA",                     10,  95, 0, "", 0, D},
    {"@MES",                     10, 108, 0, "", 0, D},
    {"@ANO",                     10, 134, 0, "", 0, D},
};
// The alternative form spreads the block over more lines, down to offset 20. Its @TRANSPORTE
// already carries the word RODOVIARIO before PLACA_VEICULO, so no fixed entry is needed here.
const Tabela kRodapeDumarelB{
    {"@NOTAS",                    0,  32, 0, "", 0, F},
    {"@SERIE",                    0,  63, 0, "", 0, F},
    {"@PESO",                     0,  70, 0, "", 0, F},
    {"@QUANTIDADE",               0,  90, 0, "", 0, F},
    {"@GRAUS",                    0, 114, 0, "", 0, F},
    {"@PONTO_EMBARQUE",           2,  27, 0, "", 0, F},
    {"@REMETENTE",                2,  98, 0, "", 0, F},
    {"@MARCA",                    4,  26, 0, "", 0, F},
    {"@CONSIGNATARIO",            4, 103, 0, "", 0, F},
    {"@ORIGEM",                   6,  35, 0, "", 0, F},
    {"@EMBARCADOR",               6, 102, 0, "", 0, F},
    {"@TRANSPORTE",               8,  28, 0, "", 0, F},
    {"@DESTINO",                  8,  97, 0, "", 0, F},
    {"@HORA_LACRE",              10,  36, 0, "", 0, F},
    {"@NUMERO_LACRE",            10, 100, 0, "", 0, F},
    {"@VIAS",                    12,  75, 0, "", 0, F, "", P},
    {"@CIDADE",                  20,  50, 0, "", 0, D},
    {"@DIA",                     20,  92, 0, "", 0, D},
    {"@MES",                     20, 103, 0, "", 0, D},
    {"@ANO",                     20, 134, 0, "", 0, D},
};
// The brand moves four columns left when the transfer split supplies it.
const Tabela kRodapeKavori{
    {"@NOTAS",                    0,  33, 0, "", 0, F},
    {"@SERIE",                    0,  64, 0, "", 0, F},
    {"@PESO",                     0,  75, 0, "", 0, F},
    {"@QUANTIDADE",               0,  95, 0, "", 0, F},
    {"@GRAUS",                    0, 119, 0, "", 0, F},
    {"@PONTO_EMBARQUE",           1,  36, 0, "", 0, F},
    {"@REMETENTE",                1, 100, 0, "", 0, F},
    {"@MARCA_TRANSFERENCIA",      2,  30, 0, "", 0, F},
    {"@MARCA_RELATORIO",          2,  34, 0, "", 0, F},
    {"@CONSIGNATARIO",            2, 104, 0, "", 0, F},
    {"@ORIGEM",                   3,  44, 0, "", 0, F},
    {"@EMBARCADOR",               3, 102, 0, "", 0, F},
    {"@TRANSPORTE",               4,  36, 0, "", 0, F},
    {"@DESTINO",                  4,  97, 0, "", 0, F},
    {"@HORA_LACRE",               5,  45, 0, "", 0, F},
    {"@NUMERO_LACRE",             5, 101, 0, "", 0, F},
    {"@VIAS",                     6,  87, 0, "", 0, F, "", P},
    {"@CIDADE",                   9,  38, 0, "", 0, D},
    {"@DIA",                      9,  84, 0, "", 0, D},
    {"@MES",                      9,  95, 0, "", 0, D},
    {"@ANO",                      9, 132, 0, "", 0, D},
};

//                     first rows  columns               W    to footer  to CONTINUA  footer
const Geometria kGeometriaQuelvar {15, 10, {5, 77, 97, 114}, 132, 1, 0, &kRodapeQuelvar};
const Geometria kGeometriaDumarelA{15,  9, {8, 70, 90, 110}, 128, 1, 1, &kRodapeDumarelA};
const Geometria kGeometriaDumarelB{16, 12, {8, 70, 90, 114}, 128, 1, 1, &kRodapeDumarelB};
const Geometria kGeometriaKavori  {12, 12, {13, 75, 95, 119}, 125, 0, 0, &kRodapeKavori};

//                 check   run values  consignee cut
const Guia kQuelvar{"8637", false, 0,  kGeometriaQuelvar,  kGeometriaQuelvar};
// Here the two geometries differ, so the screen's LayoutAlternativo matters; the other guides hold
// the same one twice and print alike either way.
const Guia kDumarel{nullptr, true, 0,  kGeometriaDumarelA, kGeometriaDumarelB};
// A typed consignee of 40 characters loses its last 6. Leading blanks count towards the 34,
// because the text is cut without being trimmed.
const Guia kKavori {nullptr, true, 34, kGeometriaKavori,   kGeometriaKavori};
// clang-format on

constexpr int kColunaContinua = 125;

// The page keeps the address of g.colunas, so g must outlive the run. The description's column is
// passed a second time because the observation starts in the same column.
U_CertificadoCorridaPedidos::Pagina PaginaDe(const Geometria& g) {
    return {g.primeiraLinha, g.linhasPorPagina, &g.colunas, g.colunas[0], g.larguraObservacao, "",
            g.linhasAteContinua, kColunaContinua};
}

// The state of one call.
class Corrida : public U_CertificadoCorridaPedidos::Corrida {
public:
    // LayoutAlternativo is read once, here, so the geometry cannot change in the middle of a run.
    Corrida(hostabi::TF_CertificadoInspecao& tela, const Guia& guia)
        : Corrida(tela, guia, tela.LayoutAlternativo != 0 ? guia.alternativa : guia.geometria) {}

private:
    // Takes the geometry already chosen, so that the base's page and the footer printed by this
    // class come from the same one.
    Corrida(hostabi::TF_CertificadoInspecao& tela, const Guia& guia, const Geometria& geometria)
        : U_CertificadoCorridaPedidos::Corrida(tela, PaginaDe(geometria)), guia_(guia), geometria_(geometria) {}

    // The typed consignee as the footer weighs it: Quelvar takes the edit as it
    // stands, the others only when it holds more than blanks, cut to their width.
    QString ConsignatarioDigitado() const {
        const QString digitado = tela_.edit_consignatario();
        if (!guia_.valoresDaCorrida) return digitado;
        if (digitado.trimmed().isEmpty()) return QString();
        return guia_.corteConsignatario > 0 ? digitado.left(guia_.corteConsignatario) : digitado;
    }

    // Quelvar returns early and leaves remetente_ and embarcador_ empty, so its footer table must
    // not name @EMBARCADOR or @EMBARCADOR_DA_CORRIDA, which read embarcador_; it names
    // @EMBARCADOR_LINHA instead.
    void FixaInicio() override {
        destino_ = Campo("DESTINO");
        if (!guia_.valoresDaCorrida) {
            consignatario_ = Campo("CONSIGNATARIO");
            data_ = Hoje();
            return;
        }
        // Blanks alone come back as an empty text, which is what makes the next line fall back on
        // the first row's consignee.
        const QString digitado = ConsignatarioDigitado();
        consignatario_ = digitado.isEmpty() ? Campo("CONSIGNATARIO") : digitado;
        remetente_ = DigitadoAparado(tela_.edit_remetente(), Campo("REMETENTE"));
        embarcador_ = DigitadoAparado(tela_.edit_embarcador(), Campo("EMBARCADOR"));
        data_ = DataEmissaoOuHoje(tela_);
    }

    // Saves the callers the tela_ argument. The call must stay qualified, since the bare name
    // would find this method and not the shared function.
    QString Transferencia(const QString& edit, const QString& doRelatorio) const {
        return U_CertificadoConvencoes::Transferencia(tela_, edit, doRelatorio);
    }

    // Every value a footer may name; a footer works out only those it prints,
    // against the row Q_Relatorio stands on (at a break the next page's first,
    // at the end the last).
    db::Value ValorRodape(const QString& nome) const {
        const bool transferencia = tela_.CheckBox2();
        // Evaluated on every call, whatever name is asked for: without start values the current
        // row's REMETENTE is read even for @NOTAS, so the report must have that column.
        const QString remetente = guia_.valoresDaCorrida ? remetente_ : Campo("REMETENTE");
        // The lambdas put off their reads until a name matches. They capture locals by reference,
        // so they must not be kept beyond this call. Of @MARCA_TRANSFERENCIA and @MARCA_RELATORIO
        // one is left empty, depending on CheckBox2, which lets a table place the brand at two
        // different columns.
        const std::pair<const char*, std::function<db::Value()>> valores[] = {
            {"@NOTAS", [&] { return db::Value(Digitado(tela_.edit_notas(), Campo("NOTAS"))); }},
            {"@SERIE", [&] { return db::Value(tela_.edSerie()); }},
            {"@PESO", [&] { return db::Value(Peso(totais_.peso)); }},
            {"@QUANTIDADE", [&] { return db::Value(QuantidadeTotal(totais_.quantidade, 9)); }},
            {"@GRAUS", [&] { return db::Value(tela_.edGrau1() + u' ' + tela_.edGrau2()); }},
            {"@PONTO_EMBARQUE", [&] { return db::Value(Transferencia(tela_.edtPontoEmbarque(), Campo("PONTO_EMBARQUE"))); }},
            {"@REMETENTE", [&] { return db::Value(Transferencia(tela_.edtRemetente(), remetente)); }},
            {"@MARCA", [&] { return db::Value(Transferencia(tela_.edtMarca(), Campo("MARCA"))); }},
            {"@MARCA_TRANSFERENCIA", [&] { return transferencia ? db::Value(tela_.edtMarca()) : db::Value(); }},
            {"@MARCA_RELATORIO", [&] { return transferencia ? db::Value() : db::Value(Campo("MARCA")); }},
            {"@CONSIGNATARIO", [&] { return db::Value(TipoDiversos(tela_, ConsignatarioDigitado(), consignatario_)); }},
            {"@ORIGEM", [&] { return db::Value(Origem()); }},
            {"@EMBARCADOR_LINHA", [&] { return db::Value(Transferencia(tela_.edtEmbarcador(), Campo("EMBARCADOR"))); }},
            {"@EMBARCADOR", [&] { return db::Value(Transferencia(tela_.edtEmbarcador(), embarcador_)); }},
            {"@EMBARCADOR_DA_CORRIDA", [&] { return db::Value(embarcador_); }},
            {"@TRANSPORTE", [&] { return db::Value(QStringLiteral("RODOVIARIO - ") + Campo("PLACA_VEICULO")); }},
            {"@DESTINO", [&] { return db::Value(TipoDiversos(tela_, tela_.edit_destino(), Campo("DESTINO"))); }},
            {"@HORA_LACRE", [&] { return db::Value(HoraLacre(tela_)); }},
            {"@NUMERO_LACRE", [&] { return db::Value(Campo("NUMERO_LACRE")); }},
            {"@VIAS", [&] { return db::Value(Vias(tela_.edVias())); }},
            {"@CIDADE", [&] { return db::Value(Rotinas::PreencheEsquerda(Campo("CIDADE") + u',', 24)); }},
            {"@DIA", [&] { return db::Value(Dia(data_)); }},
            {"@MES", [&] { return db::Value(Mes(data_)); }},
            {"@ANO", [&] { return db::Value(Ano(data_, 2)); }},
        };
        for (const auto& [chave, valor] : valores)
            if (nome == QLatin1String(chave)) return valor();
        // A name missing from the list gives an empty value and no error, so a new @ name in a
        // footer table also needs its entry above.
        return db::Value();
    }

    QString Origem() const {
        // With CheckBox2 set the edit is taken as it stands, even when empty.
        if (tela_.CheckBox2()) return tela_.edtEstabelecimentoOrigem();
        // Both texts are built before Digitado is called, so MARCA and SIF are read in either
        // case; "ABC" and "123" would give "ABC - S.I.F 123".
        return Digitado(Campo("ESTABELECIMENTO_ORIGEM"), Campo("MARCA") + QStringLiteral(" - S.I.F ") + Campo("SIF"));
    }

    // Leaves the current line on the footer's first line.
    void ImprimeBloco() override {
        // Expects linha_ on the line after the body: for Quelvar that is 25, after rows on 15 to
        // 24, and the footer then starts on 26.
        linha_ += geometria_.linhasAteRodape;
        QHash<QString, db::Value> v;
        // A name the table repeats is worked out once, and entries without @ are fixed texts that
        // need no value.
        for (const U_Posicoes::Posicao& p : *geometria_.rodape) {
            const QString nome = QString::fromLatin1(p.campo);
            if (nome.startsWith(u'@') && !v.contains(nome)) v.insert(nome, ValorRodape(nome));
        }
        U_Posicoes::ImprimeBloco(rd_, *geometria_.rodape, {.valores = &v}, linha_);
    }

    // Both are references, and geometria_ leads into the Guia itself, so the Guia must live as
    // long as the run.
    const Guia& guia_;
    const Geometria& geometria_;
    QString remetente_, embarcador_;
    QDateTime data_;
};

}  // namespace

const Guia& Guias(Firma firma) {
    switch (firma) {
    case Firma::Quelvar: return kQuelvar;
    case Firma::Dumarel: return kDumarel;
    case Firma::Kavori: return kKavori;
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new Firma lacks its case.
    return kQuelvar;
}

void Imprime(hostabi::TF_CertificadoInspecao& tela, const Guia& guia) {
    // The check comes before the Corrida exists, so an error raised by it stops the guide before
    // its run has begun.
    if (guia.programa) U_CertificadoBanco::VerificaProdutos(QString::fromLatin1(guia.programa));
    Corrida(tela, guia).Executa();
}

}  // namespace U_GuiaTransitoListaPedidos
