/*
 * Prints the three order-list forms through one derived Corrida, with what sets a form apart held
 * in constant tables. Imprime runs the products check, whose answer picks the edible or inedible
 * frame, and PaginaDe turns that frame into the page the shared run works with. The shared run
 * then calls back FixaInicio once and ImprimeBloco at each page end. ImprimeBloco gathers values
 * by name, and the frame's position table decides which are printed and where.
 */
#include "U_CertificadoListaPedidos.h"

#include <QHash>

#include "U_CertificadoBanco.h"
#include "U_CertificadoConvencoes.h"
#include "U_CertificadoCorridaPedidos.h"
#include "framework/Rotinas.h"
#include "host/abi/TF_CertificadoInspecao.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/FontSet.h"
#include "platform/print/TextPrinter.h"

namespace U_CertificadoListaPedidos {

namespace {

using namespace U_CertificadoConvencoes;
using U_Posicoes::Quando;
using U_Posicoes::Tabela;

constexpr int F = print::Fonte::Comp17;  // every text but the date line
constexpr int D = print::Fonte::Normal;  // the date line

// The data blocks; lines count from the block's first line.
// clang-format off
const Tabela kBlocoQuelvar{
    // campo             linha col larg masc corte fonte
    {"@NOTAS",             0,  22, 0, "", 0, F},
    {"@SERIE",             0,  55, 0, "", 0, F},
    {"@PESO",              0,  72, 0, "", 0, F},   // 76 - 4: the edible frame's shift
    {"@QUANTIDADE",        0,  92, 0, "", 0, F},
    {"@GRAUS",             0, 109, 0, "", 0, F},
    {"@PONTO_EMBARQUE",    2,  33, 0, "", 0, F},
    {"@REMETENTE",         2,  89, 0, "", 0, F},
    {"@MARCA",             3,  33, 0, "", 0, F},
    {"@CONSIGNATARIO",     3,  89, 0, "", 0, F},
    {"@ORIGEM",            4,  33, 0, "", 0, F},
    {"@EMBARCADOR",        4,  89, 0, "", 0, F},
    {"@TRANSPORTE",        5,  33, 0, "", 0, F},
    {"@DESTINO",           5,  89, 0, "", 0, F},
    {"@HORA_LACRE",        6,  33, 0, "", 0, F},
    {"@NUMERO_LACRE",      6,  89, 0, "", 0, F},
    {"@VIAS",              8,  71, 0, "", 0, F},
    {"@CIDADE",           10,  62, 0, "", 0, F},
    {"@DIA",              10,  94, 0, "", 0, D},
    {"@MES",              10, 107, 0, "", 0, D},
    {"@ANO",              10, 130, 0, "", 0, D},
};
// Inedible products: no place, brand, origin, transport, copies or city.
const Tabela kBlocoQuelvarNaoComestivel{
    {"@NOTAS",             0,  22, 0, "", 0, F},
    {"@SERIE",             0,  55, 0, "", 0, F},
    {"@PESO",              0,  76, 0, "", 0, F},
    {"@QUANTIDADE",        0,  96, 0, "", 0, F},
    {"@GRAUS",             0, 113, 0, "", 0, F},
    {"@REMETENTE",         2,  89, 0, "", 0, F},
    {"@CONSIGNATARIO",     3,  89, 0, "", 0, F},
    {"@EMBARCADOR",        4,  89, 0, "", 0, F},
    {"@DESTINO",           5,  89, 0, "", 0, F},
    {"@HORA_LACRE",        6,  33, 0, "", 0, F},
    {"@NUMERO_LACRE",      6,  89, 0, "", 0, F},
    {"@DIA",              10,  75, 0, "", 0, D},
    {"@MES",              10, 103, 0, "", 0, D},
    {"@ANO",              10, 121, 0, "", 0, D},
};
// The table has no place for the city, so the @CIDADE value built in ImprimeBloco stays off this
// form. @PESO, @QUANTIDADE and @GRAUS stand at 78, 95 and 111, the columns of kDumarel's rows, so
// a column moved there has to move here too.
const Tabela kBlocoDumarel{
    {"@NOTAS",             0,  20, 0, "", 0, F},
    {"@SERIE",             0,  54, 0, "", 0, F},
    {"@PESO",              0,  78, 0, "", 0, F},
    {"@QUANTIDADE",        0,  95, 0, "", 0, F},
    {"@GRAUS",             0, 111, 0, "", 0, F},
    {"@PONTO_EMBARQUE",    1,  25, 0, "", 0, F},
    {"@REMETENTE",         1,  93, 0, "", 0, F},
    {"@MARCA",             2,  24, 0, "", 0, F},
    {"@CONSIGNATARIO",     2,  94, 0, "", 0, F},
    {"@ORIGEM",            3,  28, 0, "", 0, F},
    {"@EMBARCADOR",        3,  93, 0, "", 0, F},
    {"@TRANSPORTE",        4,  25, 0, "", 0, F},
    {"@DESTINO",           4,  92, 0, "", 0, F},
    {"@HORA_LACRE",        5,  29, 0, "", 0, F},
    {"@NUMERO_LACRE",      5,  93, 0, "", 0, F},
    {"@VIAS",              6,  61, 0, "", 0, F, "", Quando::Positivo},
    {"@DIA",               8,  95, 0, "", 0, D},
    {"@MES",               8, 105, 0, "", 0, D},
    {"@ANO",               8, 134, 0, "", 0, D},
};
const Tabela kBlocoKavori{
    {"@NOTAS",             0,  25, 0, "", 0, F},
    {"@SERIE",             0,  55, 0, "", 0, F},
    {"@PESO",              0,  75, 0, "", 0, F},
    {"@QUANTIDADE",        0,  95, 0, "", 0, F},
    {"@GRAUS",             0, 120, 0, "", 0, F},   // a long text runs into "CONTINUA..."
    {"@PONTO_EMBARQUE",    1,  25, 0, "", 0, F},
    {"@REMETENTE",         1,  87, 0, "", 0, F},
    {"@MARCA",             2,  23, 0, "", 0, F},
    {"@CONSIGNATARIO",     2,  89, 0, "", 0, F},
    {"@ORIGEM",            3,  32, 0, "", 0, F},
    {"@EMBARCADOR",        3,  88, 0, "", 0, F},
    {"@TRANSPORTE",        4,  25, 0, "", 0, F},
    {"@DESTINO",           4,  84, 0, "", 0, F},
    {"@HORA_LACRE",        5,  32, 0, "", 0, F},
    {"@NUMERO_LACRE",      5,  87, 0, "", 0, F},
    {"@VIAS",              6,  64, 0, "", 0, F, "", Quando::Positivo},
    {"@DIA",               9,  87, 0, "", 0, D},
    {"@MES",               9,  95, 0, "", 0, D},
    {"@ANO",               9, 132, 0, "", 0, D},
};

//                 program  edible frame: first line, rows, columns, lines before the block, block
//                          inedible frame                                               CONTINUA obs W   sep  typed cut
const Membro kQuelvar{"8641", {15, 10, {4, 72, 92, 109}, 0, &kBlocoQuelvar},
                              {12, 12, {4, 76, 96, 113}, 1, &kBlocoQuelvarNaoComestivel}, 124, 4, 132, "",  false, 0};
// Both frames are the same, so the products check changes nothing in this form's layout.
const Membro kDumarel{"8936", {14, 10, {5, 78, 95, 111}, 0, &kBlocoDumarel},
                              {14, 10, {5, 78, 95, 111}, 0, &kBlocoDumarel},              125, 5, 132, " ", true,  0};
const Membro kKavori {"8992", {12, 11, {7, 75, 95, 120}, 1, &kBlocoKavori},
                              {12, 11, {7, 75, 95, 120}, 1, &kBlocoKavori},               125, 7, 130, " ", true,  34};
// clang-format on

U_CertificadoCorridaPedidos::Pagina PaginaDe(const Membro& membro, const Quadro& quadro) {
    // The page keeps a pointer to quadro's columns, so the frame must outlive the run. The 0 puts
    // CONTINUA... on the line where ImprimeBloco leaves linha_, its own shift included.
    return {quadro.primeiraLinha, quadro.linhasPorPagina, &quadro.colunas, membro.colunaObservacao,
            membro.larguraObservacao, membro.separadorObservacao, 0, membro.colunaContinua};
}

// The state of one call.
class Corrida : public U_CertificadoCorridaPedidos::Corrida {
public:
    // Only an answer of exactly 1 selects the edible frame; any other value prints the inedible
    // one.
    Corrida(hostabi::TF_CertificadoInspecao& tela, const Membro& membro, int comestivel)
        : Corrida(tela, membro, comestivel == 1 ? membro.comestivel : membro.naoComestivel) {}

private:
    Corrida(hostabi::TF_CertificadoInspecao& tela, const Membro& membro, const Quadro& quadro)
        : U_CertificadoCorridaPedidos::Corrida(tela, PaginaDe(membro, quadro)), membro_(membro), quadro_(quadro) {}

    // Shortens the fixed consignee and the typed one alike, so both keep to the same width. A cut
    // of 0 means no limit; at 34 a text of 40 characters loses its last 6.
    QString Consignatario(const QString& texto) const {
        return membro_.corteConsignatario > 0 ? texto.left(membro_.corteConsignatario) : texto;
    }

    void FixaInicio() override {
        // Set ahead of the early return because the base hands destino_ to the screen after every
        // row; the block reads DESTINO afresh instead.
        destino_ = Campo("DESTINO");
        if (!membro_.fixaDigitados) {
            consignatario_ = Campo("CONSIGNATARIO");
            return;
        }
        consignatario_ = Consignatario(DigitadoAparado(tela_.edit_consignatario(), Campo("CONSIGNATARIO")));
        remetente_ = DigitadoAparado(tela_.edit_remetente(), Campo("REMETENTE"));
        embarcador_ = DigitadoAparado(tela_.edit_embarcador(), Campo("EMBARCADOR"));
        data_ = DataEmissaoOuHoje(tela_);
    }

    // Leaves the current line on the block's first line, where "CONTINUA..." goes.
    void ImprimeBloco() override {
        linha_ += quadro_.linhasAntesDoBloco;
        QHash<QString, db::Value> v;
        const bool transferencia = tela_.CheckBox2();
        const auto ouTransferencia = [&](const QString& edit, const QString& doRelatorio) {
            return Transferencia(tela_, edit, doRelatorio);
        };
        const QString estabelecimento = Campo("ESTABELECIMENTO_ORIGEM");
        // Without fixaDigitados data_ was never set, so the workstation's date is read at each
        // block.
        const QDateTime data = membro_.fixaDigitados ? data_ : Hoje();
        v[QStringLiteral("@NOTAS")] = Digitado(tela_.edit_notas(), Campo("NOTAS"));
        v[QStringLiteral("@SERIE")] = tela_.edSerie();
        v[QStringLiteral("@PESO")] = Peso(totais_.peso);
        // The width of 9 is the one the base uses for the rows' quantities, which keeps the right
        // edges together.
        v[QStringLiteral("@QUANTIDADE")] = QuantidadeTotal(totais_.quantidade, 9);
        v[QStringLiteral("@GRAUS")] = tela_.edGrau1() + u' ' + tela_.edGrau2();
        v[QStringLiteral("@PONTO_EMBARQUE")] = ouTransferencia(tela_.edtPontoEmbarque(), Campo("PONTO_EMBARQUE"));
        v[QStringLiteral("@REMETENTE")] =
            ouTransferencia(tela_.edtRemetente(), membro_.fixaDigitados ? remetente_ : Campo("REMETENTE"));
        v[QStringLiteral("@MARCA")] = ouTransferencia(tela_.edtMarca(), Campo("MARCA"));
        v[QStringLiteral("@CONSIGNATARIO")] = TipoDiversos(tela_, Consignatario(tela_.edit_consignatario()), consignatario_);
        // Digitado gets no typed text here; it serves to fall back on brand and number when the
        // report's plant is empty.
        v[QStringLiteral("@ORIGEM")] =
            transferencia ? tela_.edtEstabelecimentoOrigem()
                          : Digitado(estabelecimento, Campo("MARCA") + QStringLiteral(" - S.I.F ") + Campo("SIF"));
        v[QStringLiteral("@EMBARCADOR")] =
            ouTransferencia(tela_.edtEmbarcador(), membro_.fixaDigitados ? embarcador_ : Campo("EMBARCADOR"));
        v[QStringLiteral("@TRANSPORTE")] = QStringLiteral("RODOVIARIO - ") + Campo("PLACA_VEICULO");
        v[QStringLiteral("@DESTINO")] = TipoDiversos(tela_, tela_.edit_destino(), Campo("DESTINO"));
        v[QStringLiteral("@HORA_LACRE")] = HoraLacre(tela_);
        v[QStringLiteral("@NUMERO_LACRE")] = Campo("NUMERO_LACRE");
        v[QStringLiteral("@VIAS")] = Vias(tela_.edVias());
        // The comma joins the name before padding, so it counts within the 30 characters.
        v[QStringLiteral("@CIDADE")] =
            Rotinas::PreencheEsquerda(tela_.Q_Empresa().FieldByName(QStringLiteral("CIDADE")).AsString() + u',', 30);
        v[QStringLiteral("@DIA")] = Dia(data);
        v[QStringLiteral("@MES")] = Mes(data);
        v[QStringLiteral("@ANO")] = Ano(data, 2);
        // The map holds a value for every name in the four tables. A new name in a table needs its
        // value added above, and a name left out of a table is simply not printed.
        U_Posicoes::ImprimeBloco(rd_, *quadro_.bloco, {.valores = &v}, linha_);
    }

    // Held by reference: the caller's Membro has to outlive the run, as the constants Membros
    // returns do.
    const Membro& membro_;
    const Quadro& quadro_;
    QString remetente_, embarcador_;
    QDateTime data_;
};

}  // namespace

const Membro& Membros(Firma firma) {
    switch (firma) {
    case Firma::Quelvar: return kQuelvar;
    case Firma::Dumarel: return kDumarel;
    case Firma::Kavori: return kKavori;
    }
    // Reached only by a value outside the three enumerators, which then prints as Quelvar.
    return kQuelvar;
}

void Imprime(hostabi::TF_CertificadoInspecao& tela, const Membro& membro) {
    // The check comes first because the constructor needs its answer to choose the frame.
    const int comestivel = U_CertificadoBanco::VerificaProdutos(QString::fromLatin1(membro.programa));
    Corrida(tela, membro, comestivel).Executa();
}

}  // namespace U_CertificadoListaPedidos
