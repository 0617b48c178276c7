/*
 * Prints a report's rows, observation and closing data block for either of two documents, told
 * apart by one flag. Imprime builds a Corrida for a single run, and Executa drives it in a fixed
 * order: rows, observation, filler lines, last block. The first three advance the inherited
 * linha_, which Usadas() turns into the number of lines taken; page breaks and filler both depend
 * on that count. A break before a row and one inside the observation both go through Quebra, which
 * finishes the old page before starting the next.
 */
#include "U_CertificadoPristano.h"

#include <QHash>

#include "U_CertificadoBanco.h"
#include "U_CertificadoBlocos.h"
#include "U_CertificadoConvencoes.h"
#include "U_CertificadoCorridaPequena.h"
#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_CertificadoInspecao.h"
#include "layouts/common/U_Posicoes.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/FontSet.h"
#include "platform/print/TextPrinter.h"

namespace U_CertificadoPristano {

namespace {

using namespace U_CertificadoConvencoes;
using U_Posicoes::Quando;
using U_Posicoes::Tabela;

constexpr int F = print::Fonte::Comp17;
constexpr int D = print::Fonte::Normal;
constexpr int kPrimeiraLinha = 15;
constexpr int kLinhasCorpo = 22;
constexpr int kLargura = 150;  // observation, validity and '*' lines, from column 7
constexpr int kColunaContinua = 135;
// The first column is also the left edge of the validity, observation and '*' lines.
constexpr int kColunas[4] = {7, 93, 113, 130};
// The guide's form right-aligns an item's quantity in 9 columns, the certificate's in 12.
constexpr int kQuantidadeGuia = 9;
constexpr int kQuantidadeCertificado = 12;

// The block prints no quantity total.
// clang-format off
const Tabela kBloco{
    // campo               linha col larg masc  corte fonte prefixo quando
    {"@NOTAS",               38,  20, 0, "",    0, F},
    {"@SERIE",               38,  78, 0, "",    0, F},
    {"@PESO",                38,  93, 0, "",    0, F},
    {"@GRAUS",               38, 130, 0, "",    0, F},
    {"@PONTO_EMBARQUE",      41,  29, 0, "",    0, F},
    {"@REMETENTE",           41,  96, 0, "",    0, F},
    {"@MARCA",               42,  28, 0, "",    0, F},
    {"@CONSIGNATARIO",       42,  98, 0, "",    0, F},
    {"@ORIGEM",              43,  35, 0, "",    0, F},
    {"@EMBARCADOR",          43,  95, 0, "",    0, F},
    {"MEIO_TRANSPORTE",      44,  28, 0, "",    0, F},
    {"@DESTINO",             44,  93, 0, "",    0, F},
    {"@HORA",                45,  43, 0, "",    0, F},
    {"NUMERO_LACRE",         46,  25, 0, "",    0, F},
    {"@VIAS",                47,  94, 0, "00",  0, F, "", Quando::Positivo},
    {"@CIDADE",              51,  67, 0, "",    0, D},
    {"@DIA",                 51, 115, 0, "",    0, D},
    {"@MES",                 51, 124, 0, "",    0, D},
    {"@ANO",                 51, 152, 0, "",    0, D},
};
// clang-format on

class Corrida : public U_CertificadoCorridaPequena::Corrida {
public:
    Corrida(hostabi::TF_CertificadoInspecao& tela, Documento documento)
        : U_CertificadoCorridaPequena::Corrida(tela, kPrimeiraLinha), guia_(documento == Documento::Guia) {}

    void Executa() {
        relatorio_.First();
        FixaDigitados();
        // Stamped once per run, before any row prints, and skipped for an empty report, which
        // still prints a page of filler and its block.
        if (!relatorio_.IsEmpty()) U_CertificadoBanco::CarimbaLotes(tela_, guia_ ? QString() : QStringLiteral("6111"));
        while (!relatorio_.Eof()) {
            if (Usadas() >= (guia_ ? kLinhasCorpo - 1 : kLinhasCorpo)) Quebra(guia_ ? linha_ : ultima_);
            ImprimeItem(kColunas, guia_ ? kQuantidadeGuia : kQuantidadeCertificado);
            ImprimeValidade();
            Proxima();
        }
        ImprimeObservacao();
        while (Usadas() < kLinhasCorpo) rd_.ImpF(linha_++, kColunas[0], Rotinas::ReplicaCaractere(u'*', kLargura), F);
        ImprimeBlocoCertificadoPristano();
    }

private:
    int Usadas() const { return linha_ - primeiraLinha_; }

    void Quebra(int linhaContinua) {
        // The block has to come before NovaPagina, since it belongs to the page being closed.
        ImprimeBlocoCertificadoPristano();
        rd_.ImpF(linhaContinua, kColunaContinua, QStringLiteral("CONTINUA..."), F);
        NovaPagina();
    }

    void ImprimeValidade() {
        const QString validade = Campo("producao_validade_produto").trimmed();
        if (validade.isEmpty() || !tela_.CheckBox1()) return;
        // The increment comes first, so linha_ is left on the validity line itself and not on the
        // one after it.
        rd_.ImpF(++linha_, kColunas[0], Completa(validade, kLargura), F);
    }

    // The memo as one running text behind "OBS: ", in lines of 150.
    void ImprimeObservacao() {
        QString texto = U_TARVO::JuntaLinhas(tela_.Memo1().Text().trimmed());
        // The prefix counts towards the 150 characters, so the first line holds 145 of the text:
        // an observation of 160 becomes 165 and prints as 150 and 15.
        if (!texto.trimmed().isEmpty()) texto.prepend(QStringLiteral("OBS: "));
        while (!texto.isEmpty()) {
            if (Usadas() >= kLinhasCorpo) Quebra(linha_);
            rd_.ImpF(linha_++, kColunas[0], Completa(texto.left(kLargura), kLargura), F);
            texto.remove(0, kLargura);
        }
    }

    // The data block of the page, against the row Q_Relatorio stands on (at a
    // break the next page's first, at the end the last).
    void ImprimeBlocoCertificadoPristano() {
        // One comparison serves both documents: it is true for the guide when MetodoC() is true
        // and for the certificate when it is false.
        const QHash<QString, db::Value> v = ValoresBloco(U_CertificadoBlocos::MetodoC() == guia_, QString(), 4);
        if (guia_) {
            tela_.Q_SIF().Close();
            tela_.Q_SIF().Open();
        }
        U_Posicoes::Imprime(rd_, kBloco, {.linha = &relatorio_, .valores = &v});
    }

    const bool guia_;
};

}  // namespace

void Imprime(hostabi::TF_CertificadoInspecao& tela, Documento documento) { Corrida(tela, documento).Executa(); }

}  // namespace U_CertificadoPristano
