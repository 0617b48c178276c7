/*
 * Prints the certificate with its own page loop instead of the shared full-page printer. One
 * Corrida object lives for one run: it sets up the page, takes date, sender and consignee from the
 * screen and the first row, then prints the products, a separator, the observation and the footer.
 * The products and observation pieces advance the same line counter, and each checks for a full
 * area before printing, so either can cause a page break.
 */
#include "U_Impressao_Certificado_Sanitario_Ferlanda.h"

#include "U_CertificadoConvencoes.h"
#include "U_CertificadoDataFaturamento.h"
#include "U_CertificadoInspecao.h"
#include "framework/Rotinas.h"
#include "host/abi/TF_CertificadoInspecao.h"
#include "layouts/common/U_Posicoes.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Value.h"
#include "platform/print/FontSet.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Certificado_Sanitario_Ferlanda {

namespace {

namespace C = U_CertificadoConvencoes;
using U_Posicoes::Tabela;

constexpr int F = print::Fonte::Comp17;
constexpr int kPrimeira = 12;
constexpr int kCheia = 22;  // the line after the ten item lines
// Characters in one observation piece: from column 4 a full piece ends on column 89, inside the
// page's 94 columns.
constexpr int kPeca = 86;

// No totals.
// clang-format off
const Tabela kRodape{
    // campo             linha col larg masc corte fonte prefixo quando
    {"NOTAS",             24,  12},
    {"@SERIE",            24,  45},
    {"@GRAUS",            24,  75},
    {"@REMETENTE",        26,  18},
    {"@CONSIGNATARIO",    26,  56},
    {"SIF",               27,  17, 0, "",   0, 0, "FERLANDA - SIF "},
    {"",                  28,  23, 0, "",   0, 0, "FERLANDA"},
    {"@NOME_EMPRESA",     28,  56},
    {"PLACA_VEICULO",     29,  18},
    {"@DESTINO",          29,  53},
    {"@HORA",             30,  24},
    {"NUMERO_LACRE",      31,  13},
    {"@VIAS",             32,  55},
    {"PONTO_EMBARQUE",    34,  47, 0, "",  21, F},
    {"@DIA",              34,  66},
    {"@MES",              34,  71},
    {"@ANO",              34,  89},
};
// clang-format on

QString Campo(const db::DataSet& relatorio, const char* nome) {
    return relatorio.FieldByName(QString::fromLatin1(nome)).AsString();
}

class Corrida {
public:
    explicit Corrida(hostabi::TF_CertificadoInspecao& tela) : tela_(tela), rd_(tela.RDprint1()) {}

    void Executa() {
        rd_.TamanhoQteLinhas = 44;
        rd_.TamanhoQteColunas = 94;
        rd_.FonteTamanhoPadrao = print::FonteTamanho::S10cpp;
        db::Query& r = tela_.Q_Relatorio();
        r.First();
        // An emission date of zero or less counts as not entered; the billing date of the first
        // row's company is used then, which is why First has to come before this.
        const double emissao = tela_.edit_data_emissao();
        data_ = emissao > 0 ? db::Value::DaysToDateTime(emissao)
                            : U_CertificadoDataFaturamento::DataFaturamento(r.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
        // Trimming after the join matters: with both texts empty only the joining space is left,
        // and it would otherwise count as an observation.
        const QString observacao =
            (tela_.Memo1().Text() + u' ' + Campo(tela_.Q_Pedidos(), "OBSERVACAO_CERTIFICADO")).trimmed();
        remetente_ = C::DigitadoAparado(tela_.edit_remetente(), Campo(r, "REMETENTE"));
        consignatario_ = C::DigitadoAparado(tela_.edit_consignatario(), Campo(r, "CONSIGNATARIO"));

        while (!r.Eof()) {
            if (linha_ == kCheia) Quebra();
            rd_.ImpF(linha_, 4, Campo(r, "DESCRICAO").left(50), F);
            rd_.Imp(linha_, 55, Numero(",0.000", r.FieldByName(QStringLiteral("PESO")).AsFloat(), 10));
            rd_.Imp(linha_, 66, Numero(",0.00", r.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 7));
            rd_.Imp(linha_, 78, Campo(r, "NATUREZA_VOLUME"));
            r.Next();
            // Keeps the line just printed and moves on to the next free one. After the tenth
            // product ultima_ is 21 and linha_ is 22, which the next pass sees as full.
            ultima_ = linha_++;
            // Runs after Next, so the query has already moved on from the product just printed.
            U_CertificadoInspecao::ComparaConsignatarioDestino(tela_);
        }
        // A separator never opens a page.
        if (!observacao.isEmpty() || linha_ < kCheia) {
            if (linha_ == kCheia) Quebra();
            // On the first line there is nothing to separate, either because a break has just
            // happened or because the report had no rows.
            if (linha_ != kPrimeira) rd_.Imp(linha_++, 3, Rotinas::ReplicaCaractere(u'*', 90));
        }
        // Up to three pieces print, 258 characters at most. An observation of 200 characters gives
        // pieces of 86, 86 and 28.
        const qsizetype tamanho = observacao.size();
        if (tamanho > 1) Observacao(observacao.mid(0, kPeca));
        if (tamanho > kPeca) Observacao(observacao.mid(kPeca, kPeca));
        if (tamanho > 2 * kPeca + 1) Observacao(observacao.mid(2 * kPeca, kPeca));
        Rodape();
    }

private:
    // Pads to a fixed width so that the figures line up on the right: 1234.5 under the weight mask
    // has nine characters and is filled up to ten.
    static QString Numero(const char* mascara, double valor, int largura) {
        return Rotinas::PreencheEsquerda(text::FormatFloat(QString::fromLatin1(mascara), valor), largura);
    }

    void Observacao(const QString& peca) {
        if (linha_ == kCheia) Quebra();
        rd_.Imp(linha_++, 4, U_CertificadoInspecao::TrocaQuebraLinha(tela_, peca.trimmed()));
    }

    void Quebra() {
        Rodape();
        rd_.Imp(ultima_ + 1, 4, QStringLiteral("CONTINUA..."));
        rd_.NovaPagina();
        linha_ = kPrimeira;
    }

    void Rodape() {
        const double vias = tela_.edVias();
        // Supplies the footer's names that start with @; the plain names, such as NOTAS and SIF,
        // are columns of the report row passed along with them. A new @ name in kRodape needs an
        // entry here.
        const QHash<QString, db::Value> valores{
            {QStringLiteral("@SERIE"), tela_.edSerie()},
            {QStringLiteral("@GRAUS"), tela_.edGrau1() + u' ' + tela_.edGrau2()},
            {QStringLiteral("@REMETENTE"), remetente_},
            {QStringLiteral("@CONSIGNATARIO"), tela_.Diversos ? C::kDiversos : consignatario_},
            {QStringLiteral("@NOME_EMPRESA"), Campo(tela_.Q_Empresa(), "NOME_EMPRESA")},
            {QStringLiteral("@DESTINO"), tela_.Diversos ? C::kDiversos : Campo(tela_.Q_Relatorio(), "DESTINO")},
            {QStringLiteral("@HORA"), C::HoraLacre(tela_)},
            {QStringLiteral("@VIAS"), vias > 0 ? text::FormatFloat(QStringLiteral("0"), vias) : QString()},
            {QStringLiteral("@DIA"), C::Dia(data_)},
            {QStringLiteral("@MES"), C::Mes(data_)},
            {QStringLiteral("@ANO"), C::Ano(data_, 2)},
        };
        U_Posicoes::Imprime(rd_, kRodape, {.linha = &tela_.Q_Relatorio(), .valores = &valores});
    }

    hostabi::TF_CertificadoInspecao& tela_;
    print::TextPrinter& rd_;
    QDateTime data_;
    QString remetente_, consignatario_;
    // Next free line, from 12 to 22, where 22 means that the area is full.
    int linha_ = kPrimeira;
    int ultima_ = 0;
};

}  // namespace

void impressao_certificado_sanitario_ferlanda(hostabi::TF_CertificadoInspecao& tela) { Corrida(tela).Executa(); }

}  // namespace U_Impressao_Certificado_Sanitario_Ferlanda
