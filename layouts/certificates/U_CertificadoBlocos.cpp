/*
 * Builds the text of the certificate and transit guide blocks and prints it through position
 * tables. Each block function collects typed values, report fields and totals into a hash keyed by
 * the table's field names, then hands the hash and one table to Imprime, which walks the rows in
 * order. The METODO_C setting and the certificate data parameter pick the variant, either by
 * another table or by the suffix put on a key. The blocks share the screen's state: the totals,
 * ColunaInicial, the report row and the inspection number query. Totals must therefore be settled
 * before the values are collected.
 */
#include "U_CertificadoBlocos.h"

#include "U_CertificadoConvencoes.h"
#include "U_CertificadoInspecao.h"
#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_CertificadoInspecao.h"
#include "layouts/common/U_Posicoes.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/FontSet.h"
#include "platform/print/TextPrinter.h"

namespace U_CertificadoBlocos {

namespace {

using namespace U_CertificadoConvencoes;
using U_Posicoes::Quando;
using U_Posicoes::Tabela;
using Valores = QHash<QString, db::Value>;

constexpr int F = print::Fonte::Comp17;     // every text but the city and date
constexpr int D = print::Fonte::Normal;     // the city and date
constexpr int E = print::Fonte::Expandido;  // the certificate's general observation
// Used by the @VIAS rows of the two certificate tables; the guide tables give their @VIAS rows no
// condition.
constexpr auto P = Quando::Positivo;

// A table holds the positions of every variant of its block (see Imprime).
// clang-format off
const Tabela kGuiaHexando{
    // campo               linha col larg masc corte fonte prefixo
    {"@NOTAS",               23,  25, 0, "",   0, F},
    {"@SERIE",               23,  55, 0, "",   0, F},
    {"@PESO",                23,  71, 0, "",   0, F},
    {"@QUANTIDADE",          23,  92, 0, "",   0, F},
    {"@GRAUS",               23, 107, 0, "",   0, F},
    {"@PONTO_EMBARQUE",      24,  31, 0, "",   0, F},
    {"@REMETENTE",           24,  95, 0, "",   0, F},
    {"@MARCA",               25,  28, 0, "",   0, F},
    {"@CONSIGNATARIO",       25,  98, 0, "",   0, F},
    {"@ORIGEM",              26,  39, 0, "",   0, F},
    {"@ROTULO_SIF_C",        26,  45, 0, "",   0, F},
    {"@SIF",                 26,  52, 0, "",   0, F, ","},
    {"@SIF_C",               26,  50, 0, "",   0, F, " "},
    {"@EMBARCADOR",          26,  97, 0, "",   0, F},
    {"@TRANSPORTE",          27,  30, 0, "",   0, F},
    {"@DESTINO",             27,  92, 0, "",   0, F},
    {"@NUMERO_LACRE",        28,  96, 0, "",   0, F},
    {"@HORA",                28,  40, 0, "",   0, F},
    {"@VIAS",                29,  75, 0, "00", 0, F},
    {"@VIAS_C",              29,  80, 0, "00", 0, F},
    {"@OBS1_C",              30,  15, 0, "",   0, F},
    {"@OBS2_C",              31,  15, 0, "",   0, F},
    {"@CIDADE",              33,  45, 0, "",   0, D},
    {"@DIA",                 33,  86, 0, "",   0, D},
    {"@MES",                 33,  96, 0, "",   0, D},
    {"@ANO",                 34, 125, 0, "",   0, D},
    {"@CIDADE_C",            32,  25, 0, "",   0, D},
    {"@DIA_C",               32,  77, 0, "",   0, D},
    {"@MES_C",               32,  95, 0, "",   0, D},
    {"@ANO_C",               32, 126, 0, "",   0, D},
};
const Tabela kGuiaSelvono{
    {"@NOTAS",               23,  25, 0, "",   0, F},
    {"@SERIE",               23,  49, 0, "",   0, F},
    {"@PESO",                23,  71, 0, "",   0, F},
    {"@QUANTIDADE",          23,  92, 0, "",   0, F},
    {"@GRAUS",               23, 107, 0, "",   0, F},
    {"@PONTO_EMBARQUE",      26,  31, 0, "",   0, F},
    {"@REMETENTE",           26,  95, 0, "",   0, F},
    {"@MARCA",               27,  28, 0, "",   0, F},
    {"@CONSIGNATARIO",       27,  98, 0, "",   0, F},
    {"@ORIGEM",              28,  39, 0, "",   0, F},
    {"@ROTULO_SIF_C",        28,  52, 0, "",   0, F},
    {"@SIF",                 28,  52, 0, "",   0, F, ","},
    {"@SIF_C",               28,  58, 0, "",   0, F, " "},
    {"@EMBARCADOR",          28,  97, 0, "",   0, F},
    {"@TRANSPORTE",          29,  30, 0, "",   0, F},
    {"@DESTINO",             29,  92, 0, "",   0, F},
    {"@NUMERO_LACRE",        30,  96, 0, "",   0, F},
    {"@HORA",                31,  40, 0, "",   0, F},
    {"@VIAS",                32,  75, 0, "00", 0, F},
    {"@VIAS_C",              31,  80, 0, "00", 0, F},
    {"@OBS1_C",              32,  15, 0, "",   0, F},
    {"@OBS2_C",              33,  15, 0, "",   0, F},
    {"@CIDADE",              33,  45, 0, "",   0, D},
    {"@DIA",                 33,  86, 0, "",   0, D},
    {"@MES",                 33,  96, 0, "",   0, D},
    {"@ANO",                 34, 125, 0, "",   0, D},
    {"@CIDADE_C",            34,  45, 0, "",   0, D},
    {"@DIA_C",               34,  90, 0, "",   0, D},
    {"@MES_C",               34, 100, 0, "",   0, D},
    {"@ANO_C",               34, 130, 0, "",   0, D},
};
// Both seal times of the Quebral block start at one place: the screen's, when
// set, is printed over the report's.
const Tabela kResumido{
    {"@NOTAS",               22,  25, 0, "",   0, F},
    {"@SERIE",               22,  49, 0, "",   0, F},
    {"@PESO",                22,  71, 0, "",   0, F},
    {"@QUANTIDADE",          22,  92, 0, "",   0, F},
    {"@GRAUS",               22, 107, 0, "",   0, F},
    {"PONTO_EMBARQUE",       25,  31, 0, "",   0, F},
    {"REMETENTE",            25,  95, 0, "",   0, F},
    {"@MARCA",               26,  31, 0, "",   0, F},
    {"@CONSIGNATARIO",       26,  95, 0, "",   0, F},
    {"@ORIGEM",              28,  31, 0, "",   0, F},
    {"EMBARCADOR",           28,  95, 0, "",   0, F},
    {"MEIO_TRANSPORTE",      29,  30, 0, "",   0, F},
    {"@DESTINO",             29,  95, 0, "",   0, F},
    {"HORA_LACRE",           30,  40, 0, "",   0, F},
    {"@HORA",                31,  40, 0, "",   0, F},
    {"@LACRE_SIF",           31,  96, 0, "",   0, F},
    {"@VIAS",                33,  71, 0, "00", 0, F},
    {"@CIDADE",              36,  48, 0, "",   0, D},
    {"@DIA",                 36,  92, 0, "",   0, D},
    {"@MES",                 36, 104, 0, "",   0, D},
    {"@ANO",                 36, 134, 0, "",   0, D},
};
// Must keep the same field names as kResumido, because GuiaResumida fills one hash for both. Names
// without "@" are fields of the report row and are not put in the hash.
const Tabela kQuebral{
    {"@NOTAS",               27,  26, 0, "",   0, F},
    {"@SERIE",               27,  53, 0, "",   0, F},
    {"@PESO",                27,  80, 0, "",   0, F},
    {"@QUANTIDADE",          27, 101, 0, "",   0, F},
    {"@GRAUS",               27, 116, 0, "",   0, F},
    {"PONTO_EMBARQUE",       29,  40, 0, "",   0, F},
    {"REMETENTE",            29, 104, 0, "",   0, F},
    {"@MARCA",               30,  40, 0, "",   0, F},
    {"@CONSIGNATARIO",       30, 104, 0, "",   0, F},
    {"@ORIGEM",              31,  40, 0, "",   0, F},
    {"EMBARCADOR",           31, 104, 0, "",   0, F},
    {"MEIO_TRANSPORTE",      32,  39, 0, "",   0, F},
    {"@DESTINO",             32, 104, 0, "",   0, F},
    {"HORA_LACRE",           33,  49, 0, "",   0, F},
    {"@HORA",                33,  49, 0, "",   0, F},
    {"@LACRE_SIF",           33, 105, 0, "",   0, F},
    {"@VIAS",                34,  89, 0, "00", 0, F},
    {"@CIDADE",              40,  49, 0, "",   0, D},
    {"@DIA",                 40,  99, 0, "",   0, D},
    {"@MES",                 40, 113, 0, "",   0, D},
    {"@ANO",                 40, 143, 0, "",   0, D},
};
// The Selvono certificate: "_D" values print only when the company's parameters
// ask for the certificate data, "_N" values only when they do not.
const Tabela kCertificadoSelvonoC{
    {"",                     22,  80, 0, "",   0, F, "Totais"},
    {"@PESO",                22,  88, 0, "",   0, F},
    {"@QUANTIDADE",          22, 107, 0, "",   0, F},
    {"@NOTAS",               23,  25, 0, "",   0, F},
    {"@SERIE",               23,  75, 0, "",   0, F},
    {"@GRAUS",               23, 129, 0, "",   0, F},
    {"@OBS_GERAL",           24,   5, 0, "",   0, E},
    {"@PONTO_EMBARQUE",      25,  28, 0, "",   0, F},
    {"@REMETENTE",           25,  92, 0, "",   0, F},
    {"@EMPRESA_CIDADE_D",    26,  37, 0, "",   0, F},
    {"@MARCA",               26,  27, 0, "",   0, F},
    {"@CONSIGNATARIO",       26,  96, 0, "",   0, F},
    {"@ORIGEM",              27,  36, 0, "",   0, F},
    {"@EMBARCADOR",          27,  93, 0, "",   0, F},
    {"@SIF_EMPRESA_D",       28,  47, 0, "",   0, F},
    {"",                     27,  52, 0, "",   0, F, "S.I.F."},
    {"@SIF",                 27,  58, 0, "",   0, F, " "},
    {"MEIO_TRANSPORTE",      28,  27, 0, "",   0, F},
    {"@DESTINO",             28,  88, 0, "",   0, F},
    {"@OBS1_C",              29,  74, 0, "",   0, F},
    {"@OBS2_C",              30,  74, 0, "",   0, F},
    {"@HORA",                29,  39, 0, "",   0, F},
    {"NUMERO_LACRE",         30,  20, 0, "",   0, F},
    {"@VIAS",                31,  93, 0, "00", 0, F, "", P},
    {"@EMPRESA_CIDADE_N",    33,  71, 0, "",   0, D},
    {"@DIA_N",               33, 109, 0, "",   0, D},
    {"@MES_N",               33, 121, 0, "",   0, D},
    {"@ANO_N",               33, 150, 0, "",   0, D},
    {"@DIA_D",               34,  84, 0, "",   0, D},
    {"@MES_D",               34,  96, 0, "",   0, D},
    {"@ANO_D",               34, 125, 0, "",   0, D},
};
const Tabela kCertificadoSelvono{
    {"@PESO",                23,  77, 0, "",   0, F},
    {"@QUANTIDADE",          23,  97, 0, "",   0, F},
    {"@NOTAS",               23,  30, 0, "",   0, F},
    {"@SERIE",               23,  60, 0, "",   0, F},
    {"@GRAUS",               23, 113, 0, "",   0, F},
    {"@OBS_GERAL",           25,  15, 0, "",   0, E},
    {"@EMPRESA_CIDADE_D",    26,  37, 0, "",   0, F},
    {"@EMPRESA_NOME_D",      26, 103, 0, "",   0, F},
    {"@MARCA",               27,  33, 0, "",   0, F},
    {"@CONSIGNATARIO",       27, 103, 0, "",   0, F},
    {"@SIF_EMPRESA_D",       28,  47, 0, "",   0, F},
    {"@EMPRESA_NOME_D",      28, 103, 0, "",   0, F},
    {"@SIF",                 28,  52, 0, "",   0, F, " "},
    {"@TRANSPORTE_D",        29,  39, 0, "",   0, F},
    {"@TRANSPORTE_N",        29,  35, 0, "",   0, F},
    {"@DESTINO",             29,  96, 0, "",   0, F},
    {"@HORA",                30,  47, 0, "",   0, F},
    {"NUMERO_LACRE",         30, 100, 0, "",   0, F},
    {"@VIAS",                31,  87, 0, "00", 0, F, "", P},
    {"@EMPRESA_CIDADE_N",    34,  55, 0, "",   0, D},
    {"@DIA_N",               34,  94, 0, "",   0, D},
    {"@MES_N",               34, 106, 0, "",   0, D},
    {"@ANO_N",               34, 135, 0, "",   0, D},
    {"@DIA_D",               34,  94, 0, "",   0, D},
    {"@MES_D",               34, 106, 0, "",   0, D},
    {"@ANO_D",               34, 135, 0, "",   0, D},
};
// clang-format on

QString Campo(hostabi::TF_CertificadoInspecao& tela, const char* nome) {
    // Reads the query again on each call, so the result belongs to the row it stands on at that
    // moment; the report must be on the right row before a block starts collecting.
    return tela.Q_Relatorio().FieldByName(QString::fromLatin1(nome)).AsString();
}

// Matches "@SIF" and "@SIF_C", which stand for the whole list, and lets "@SIF_EMPRESA_D" through
// as ordinary text. A new field whose name begins with "@SIF" would be taken for a list unless it
// is excluded here.
bool ELista(const QString& campo) { return campo.startsWith(QStringLiteral("@SIF")) && !campo.startsWith(u"@SIF_EMPRESA"); }

// The values every guide block prints alike; `cidade` is the report's city
// right-aligned in 24, and the date the workstation's.
void ValoresComuns(hostabi::TF_CertificadoInspecao& tela, Valores& v, const QString& sufixo, int digitosAno) {
    // Read once, so that day, month and year come from the same moment even when midnight passes
    // while the values are collected.
    const QDateTime hoje = Hoje();
    v[QStringLiteral("@NOTAS")] = Digitado(tela.edit_notas(), Campo(tela, "NOTAS"));
    v[QStringLiteral("@SERIE")] = tela.edSerie();
    // Takes the screen's total as it stands now; a METODO_C block has to copy the accumulated
    // totals before calling this.
    v[QStringLiteral("@PESO")] = Peso(tela.TotalPeso);
    v[QStringLiteral("@QUANTIDADE")] = Quantidade(tela.TotalQuantidade, 9);
    v[QStringLiteral("@GRAUS")] = tela.edGrau1() + u' ' + tela.edGrau2();
    v[QStringLiteral("@CONSIGNATARIO")] = TipoDiversos(tela, tela.edit_consignatario(), tela.ConsignatarioReferencia);
    v[QStringLiteral("@DESTINO")] = TipoDiversos(tela, tela.edit_destino(), Campo(tela, "DESTINO"));
    v[QStringLiteral("@HORA")] = HoraLacre(tela);
    // From here on the keys take the suffix, because these are the values whose place depends on
    // the variant. With "_C" the count goes in as "@VIAS_C", the "@VIAS" row finds no value and
    // stays blank; with an empty suffix it is the other way round.
    v[QStringLiteral("@VIAS") + sufixo] = tela.edVias();
    v[QStringLiteral("@CIDADE") + sufixo] = Rotinas::PreencheEsquerda(Campo(tela, "CIDADE"), 24);
    v[QStringLiteral("@DIA") + sufixo] = Dia(hoje);
    v[QStringLiteral("@MES") + sufixo] = Mes(hoje);
    v[QStringLiteral("@ANO") + sufixo] = Ano(hoje, digitosAno);
}

// The observation slices of the METODO_C variants, as "@OBS1_C" and "@OBS2_C".
void ValoresObservacao(hostabi::TF_CertificadoInspecao& tela, Valores& v) {
    const auto [primeira, segunda] = Observacao82(tela, Campo(tela, "OBSERVACAO_CERTIFICADO"));
    v[QStringLiteral("@OBS1_C")] = primeira;
    v[QStringLiteral("@OBS2_C")] = segunda;
}

// Overwrites the screen's totals and does not put them back, so whatever reads TotalPeso or
// TotalQuantidade after the block sees the accumulated figures.
void CopiaTotaisAcumulados(hostabi::TF_CertificadoInspecao& tela) {
    tela.TotalPeso = tela.PesoAcumulado;
    tela.TotalQuantidade = tela.QuantidadeAcumulada;
}

}  // namespace

// The setting is read on each call. The blocks below ask once and keep the answer, so that the
// values and the table they are printed with belong to the same variant.
bool MetodoC() { return U_TARVO::LeConfiguracao(QStringLiteral("calculo_faturamento")).AsString() == u"METODO_C"; }

// Cuts by position, not at word ends. A text of 200 characters gives characters 1 to 82 and 83 to
// 164, and the last 36 are lost. A text made only of blanks gives two empty lines.
std::pair<QString, QString> Observacao82(hostabi::TF_CertificadoInspecao& tela, const QString& texto) {
    if (texto.trimmed().isEmpty()) return {};
    // The cut comes before the trimming, so leading blanks and line breaks use up part of the 82
    // characters and a printed slice can be shorter, but the second slice still starts at
    // character 83.
    const auto fatia = [&](const QString& t) { return U_CertificadoInspecao::TrocaQuebraLinha(tela, t.left(82).trimmed()); };
    // For a text of 82 characters or fewer this is empty, which leaves the second line empty too.
    const QString resto = texto.mid(82);
    return {fatia(texto), resto.trimmed().isEmpty() ? QString() : fatia(resto)};
}

// The origin is a reference: from Imprime it is either the screen's ColunaInicial or a local
// counter, and other code reading ColunaInicial sees it move while the list runs. With column 52,
// origin 0 and three rows, the numbers start at 52, 57 and 62.
void ListaSif(hostabi::TF_CertificadoInspecao& tela, int linha, int coluna, const QString& prefixo, int& origem) {
    db::Query& sif = tela.Q_SIF();
    // Closing first makes the query run again, so the list doesn't come from rows left over from
    // an earlier block. It also leaves the query open and at its end for whoever uses it next.
    sif.Close();
    sif.Open();
    if (sif.IsEmpty()) return;
    // Kept after the empty check, which returns before the origin has been touched.
    const int lembrada = origem;
    for (sif.First(); !sif.Eof(); sif.Next()) {
        tela.RDprint1().ImpF(linha, coluna + origem, prefixo + sif.FieldByName(QStringLiteral("SIF")).AsString(), F);
        origem += 5;
    }
    // Without this the table rows that follow the list would print shifted by 5 columns for each
    // number.
    origem = lembrada;
}

// Rows are printed strictly in table order, which decides what lands on top where two rows share a
// place. The origin is added to the column of each row as it is printed, so a change of
// ColunaInicial takes effect on the next row.
void Imprime(hostabi::TF_CertificadoInspecao& tela, const Tabela& tabela, const Valores& v, Origem o) {
    print::TextPrinter& rd = tela.RDprint1();
    int inicioDaLinha = 0;
    // A reference on purpose: for Origem::Tela the list has to move the screen's own field, while
    // for Origem::Layout it moves a zero that lives only for this call.
    int& origem = o == Origem::Tela ? tela.ColunaInicial : inicioDaLinha;
    // Holds pointers to the report query and the caller's hash, so both must outlive the loop.
    const U_Posicoes::Fonte fonte{.linha = &tela.Q_Relatorio(), .valores = &v};
    for (const U_Posicoes::Posicao& p : tabela) {
        const QString campo = QString::fromLatin1(p.campo);
        if (ELista(campo)) {
            // The value is only a switch. A key missing from the hash reads as null and skips the
            // list; the blocks set it to 1, and that number is never printed.
            if (!v.value(campo).IsNull()) ListaSif(tela, p.linha, p.coluna, QString::fromLatin1(p.prefixo), origem);
            continue;
        }
        QString texto;
        // Texto decides from the row and its sources whether there is something to print; only
        // then is the text written.
        if (U_Posicoes::Texto(p, fonte, texto)) U_Posicoes::Escreve(rd, p.linha, p.coluna + origem, texto, p.fonte);
    }
}

// METODO_C switches three things here: the totals, the "_C" keys that choose the rows, and the two
// observation lines. The guide argument only chooses the table.
void GuiaCompleta(hostabi::TF_CertificadoInspecao& tela, Guia guia) {
    const bool metodoC = MetodoC();
    // Must come before ValoresComuns, which formats the totals into text.
    if (metodoC) CopiaTotaisAcumulados(tela);
    const QString c = metodoC ? QStringLiteral("_C") : QString();
    Valores v;
    ValoresComuns(tela, v, c, 4);
    // The transfer box decides alone: when it is ticked the edit is used even if it is empty, with
    // no fall back to the report.
    v[QStringLiteral("@PONTO_EMBARQUE")] = Transferencia(tela, tela.edtPontoEmbarque(), Campo(tela, "PONTO_EMBARQUE"));
    v[QStringLiteral("@REMETENTE")] = Transferencia(tela, tela.edtRemetente(), Campo(tela, "REMETENTE"));
    v[QStringLiteral("@MARCA")] = Transferencia(tela, tela.edtMarca(), Campo(tela, "MARCA"));
    // Unlike the other transfer fields, the origin has a built fallback. With the box clear, an
    // empty report field becomes brand and number, such as "ABC - S.I.F 123". Under METODO_C with
    // the box clear the key stays unset and no origin prints, only the label and the list.
    if (tela.CheckBox2())
        v[QStringLiteral("@ORIGEM")] = tela.edtEstabelecimentoOrigem();
    else if (!metodoC)
        v[QStringLiteral("@ORIGEM")] =
            Digitado(Campo(tela, "ESTABELECIMENTO_ORIGEM"), Campo(tela, "MARCA") + QStringLiteral(" - S.I.F ") + Campo(tela, "SIF"));
    if (metodoC) v[QStringLiteral("@ROTULO_SIF_C")] = QStringLiteral("S.I.F.");
    // A mark that turns the list on; the suffix picks the row, and with it the column and the
    // prefix.
    v[QStringLiteral("@SIF") + c] = 1;
    v[QStringLiteral("@EMBARCADOR")] = Transferencia(tela, tela.edtEmbarcador(), Campo(tela, "EMBARCADOR"));
    v[QStringLiteral("@TRANSPORTE")] = Campo(tela, "MEIO_TRANSPORTE");
    v[QStringLiteral("@NUMERO_LACRE")] = Campo(tela, "NUMERO_LACRE");
    if (metodoC) ValoresObservacao(tela, v);
    Imprime(tela, guia == Guia::Hexando ? kGuiaHexando : kGuiaSelvono, v);
}

// Does not look at METODO_C: it prints the totals as the screen holds them, uses no "_C" keys and
// shows no observation. The year has two digits, against four in the full guide.
void GuiaResumida(hostabi::TF_CertificadoInspecao& tela, Resumo resumo) {
    const bool resumido = resumo == Resumo::Resumido;
    const QString sif = Campo(tela, "SIF");
    Valores v;
    ValoresComuns(tela, v, QString(), 2);
    // The Resumido guide prints a fixed brand and ignores both the transfer box and the report's
    // brand.
    v[QStringLiteral("@MARCA")] =
        resumido ? QStringLiteral("SELVONO") : Transferencia(tela, tela.edtMarca(), Campo(tela, "MARCA"));
    // The report's field comes first here; the built text serves only when it is empty. With
    // number 123 the Resumido guide then prints "SELVONO - S.I.F 123".
    v[QStringLiteral("@ORIGEM")] = Digitado(Campo(tela, "ESTABELECIMENTO_ORIGEM"),
                                            (resumido ? QStringLiteral("SELVONO") : QString()) + QStringLiteral(" - S.I.F ") + sif);
    v[QStringLiteral("@LACRE_SIF")] = Campo(tela, "NUMERO_LACRE") + QStringLiteral(" / S.I.F ") + sif;
    Imprime(tela, resumido ? kResumido : kQuebral, v);
}

// Two independent choices meet here: METODO_C picks the table, the totals and the observation,
// while the company parameter picks the "_D" or "_N" keys. Both tables are fed from one hash, so a
// value may have no row in the chosen table; it is then simply not printed, as with @REMETENTE
// outside METODO_C.
void CertificadoSelvono(hostabi::TF_CertificadoInspecao& tela) {
    const bool metodoC = MetodoC();
    // Only the value 1 asks for the data; any other number selects the "_N" rows.
    const bool dados = tela.Q_Verifica_Imprime_Dados().FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO")).AsInteger() == 1;
    if (metodoC) CopiaTotaisAcumulados(tela);
    // Zero or less counts as no date typed. The fallback is the report's issue date, not today's
    // as in the guides.
    const double digitada = tela.edit_data_emissao();
    const QDateTime emissao = digitada > 0 ? db::Value::DaysToDateTime(digitada)
                                           : tela.Q_Relatorio().FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
    const QString d = dados ? QStringLiteral("_D") : QStringLiteral("_N");
    db::Query& empresa = tela.Q_Empresa();
    Valores v;
    v[QStringLiteral("@PESO")] = Peso(tela.TotalPeso);
    // The field is right-aligned, so the wider METODO_C width moves the last digit two columns to
    // the right of where 10 would end it.
    v[QStringLiteral("@QUANTIDADE")] = Quantidade(tela.TotalQuantidade, metodoC ? 12 : 10);
    v[QStringLiteral("@NOTAS")] = Digitado(tela.edit_notas(), Campo(tela, "NOTAS"));
    v[QStringLiteral("@SERIE")] = tela.edSerie();
    v[QStringLiteral("@GRAUS")] = tela.edGrau1() + u' ' + tela.edGrau2();
    v[QStringLiteral("@OBS_GERAL")] = tela.edObsGeral();
    v[QStringLiteral("@PONTO_EMBARQUE")] = Transferencia(tela, tela.edtPontoEmbarque(), Campo(tela, "PONTO_EMBARQUE"));
    // Three sources in order: with the transfer box ticked, edtRemetente as it is; otherwise the
    // text in edit_remetente; and if that is empty, the report's sender.
    v[QStringLiteral("@REMETENTE")] =
        Transferencia(tela, tela.edtRemetente(), Digitado(tela.edit_remetente(), Campo(tela, "REMETENTE")));
    v[QStringLiteral("@MARCA")] =
        Transferencia(tela, tela.edtMarca(), metodoC ? QStringLiteral("SELVONO") : Campo(tela, "MARCA"));
    v[QStringLiteral("@CONSIGNATARIO")] = TipoDiversos(tela, tela.edit_consignatario(), tela.ConsignatarioReferencia);
    v[QStringLiteral("@ORIGEM")] = Transferencia(tela, tela.edtEstabelecimentoOrigem(), Campo(tela, "ESTABELECIMENTO_ORIGEM"));
    v[QStringLiteral("@EMBARCADOR")] = Transferencia(tela, tela.edtEmbarcador(), Campo(tela, "EMBARCADOR"));
    v[QStringLiteral("@SIF")] = 1;
    v[QStringLiteral("@DESTINO")] = TipoDiversos(tela, tela.edit_destino(), Campo(tela, "DESTINO"));
    v[QStringLiteral("@HORA")] = HoraLacre(tela);
    v[QStringLiteral("@VIAS")] = tela.edVias();
    if (metodoC) ValoresObservacao(tela, v);
    const QString transporte = Campo(tela, "MEIO_TRANSPORTE");
    // Exactly one branch runs, so the company's city is set under one suffix and cannot print in
    // both of its places. The METODO_C table has no @TRANSPORTE row and takes MEIO_TRANSPORTE
    // straight from the report, without the "Rodoviário" prefix.
    if (dados) {
        v[QStringLiteral("@EMPRESA_CIDADE_D")] = empresa.FieldByName(QStringLiteral("CIDADE")).AsString();
        v[QStringLiteral("@EMPRESA_NOME_D")] = empresa.FieldByName(QStringLiteral("NOME_EMPRESA")).AsString();
        v[QStringLiteral("@SIF_EMPRESA_D")] = QStringLiteral("S.I.F. ") + Campo(tela, "SIF");
        v[QStringLiteral("@TRANSPORTE_D")] = QStringLiteral("Rodoviário - ") + transporte;
    } else {
        v[QStringLiteral("@EMPRESA_CIDADE_N")] = empresa.FieldByName(QStringLiteral("CIDADE")).AsString();
        v[QStringLiteral("@TRANSPORTE_N")] = transporte;
    }
    v[QStringLiteral("@DIA") + d] = Dia(emissao);
    v[QStringLiteral("@MES") + d] = Mes(emissao);
    v[QStringLiteral("@ANO") + d] = Ano(emissao, 4);
    Imprime(tela, metodoC ? kCertificadoSelvonoC : kCertificadoSelvono, v);
}

}  // namespace U_CertificadoBlocos
