/*
 * Holds the printing state of a small form and gives a derived layout the steps to build its own
 * loop from. FixaDigitados sets the run's values on the first row; after that a row takes
 * ImprimeItem followed by Proxima. ValoresBloco has to be called before NovaPagina, which clears
 * the totals it reads.
 */
#include "U_CertificadoCorridaPequena.h"

#include "U_CertificadoInspecao.h"
#include "framework/Rotinas.h"
#include "host/abi/TF_CertificadoInspecao.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"

namespace U_CertificadoCorridaPequena {

Corrida::Corrida(hostabi::TF_CertificadoInspecao& tela, int primeiraLinha)
    : tela_(tela), rd_(tela.RDprint1()), relatorio_(tela.Q_Relatorio()), primeiraLinha_(primeiraLinha),
      linha_(primeiraLinha) {}

QString Corrida::Campo(const char* nome) const { return relatorio_.FieldByName(QString::fromLatin1(nome)).AsString(); }

void Corrida::ImprimeItem(const int (&colunas)[4], int larguraQuantidade) {
    U_CertificadoConvencoes::ImprimeItem(rd_, linha_, colunas, relatorio_, larguraQuantidade, totais_);
}

void Corrida::Proxima() {
    // The row is left before the comparison, so the screen sees the next row's consignee and
    // destination beside totals that end with the printed one.
    relatorio_.Next();
    ultima_ = linha_++;
    tela_.ConsignatarioInicial = consignatario_;
    tela_.DestinoInicial = destino_;
    tela_.QuantidadeAcumulada = totais_.quantidade;
    tela_.PesoAcumulado = totais_.peso;
    U_CertificadoInspecao::ComparaConsignatarioDestino(tela_);
}

void Corrida::NovaPagina() {
    linha_ = primeiraLinha_;
    rd_.NovaPagina();
    totais_ = {};
}

QString Corrida::Completa(const QString& texto, int largura) {
    // A text longer than largura gives a negative count and is returned whole, never cut.
    return texto + Rotinas::ReplicaCaractere(u'*', largura - int(texto.size()));
}

void Corrida::FixaDigitados() {
    using U_CertificadoConvencoes::DigitadoAparado;
    consignatario_ = DigitadoAparado(tela_.edit_consignatario(), Campo("CONSIGNATARIO"));
    remetente_ = DigitadoAparado(tela_.edit_remetente(), Campo("REMETENTE"));
    embarcador_ = DigitadoAparado(tela_.edit_embarcador(), Campo("EMBARCADOR"));
    data_ = U_CertificadoConvencoes::DataEmissaoOuHoje(tela_);
    // No typed destination is taken here; edit_destino comes in only when ValoresBloco builds a
    // block.
    destino_ = Campo("DESTINO");
}

QHash<QString, db::Value> Corrida::ValoresBloco(bool comOrigem, const QString& sufixo, int digitosAno) const {
    using namespace U_CertificadoConvencoes;
    QHash<QString, db::Value> v;
    v[QStringLiteral("@NOTAS")] = Digitado(tela_.edit_notas(), Campo("NOTAS"));
    v[QStringLiteral("@SERIE")] = tela_.edSerie();
    v[QStringLiteral("@PESO")] = Peso(totais_.peso);
    v[QStringLiteral("@GRAUS")] = tela_.edGrau1() + u' ' + tela_.edGrau2();
    v[QStringLiteral("@PONTO_EMBARQUE")] = Transferencia(tela_, tela_.edtPontoEmbarque(), Campo("PONTO_EMBARQUE"));
    v[QStringLiteral("@REMETENTE")] = Transferencia(tela_, tela_.edtRemetente(), remetente_);
    v[QStringLiteral("@MARCA")] = Transferencia(tela_, tela_.edtMarca(), Campo("MARCA"));
    v[QStringLiteral("@CONSIGNATARIO")] = TipoDiversos(tela_, tela_.edit_consignatario(), consignatario_);
    // A ticked CheckBox2 takes the edit even without comOrigem. With neither, the key is left out
    // of the map altogether. The fallback turns brand X and number 12 into X - S.I.F 12.
    if (tela_.CheckBox2())
        v[QStringLiteral("@ORIGEM")] = tela_.edtEstabelecimentoOrigem();
    else if (comOrigem)
        v[QStringLiteral("@ORIGEM")] =
            Digitado(Campo("ESTABELECIMENTO_ORIGEM"), Campo("MARCA") + QStringLiteral(" - S.I.F ") + Campo("SIF"));
    v[QStringLiteral("@EMBARCADOR")] = Transferencia(tela_, tela_.edtEmbarcador(), embarcador_);
    v[QStringLiteral("@DESTINO")] = TipoDiversos(tela_, tela_.edit_destino(), Campo("DESTINO"));
    v[QStringLiteral("@HORA")] = HoraLacre(tela_);
    // With sufixo _2 this key becomes @VIAS_2; whoever looks up these last five names must use the
    // same ending.
    v[QStringLiteral("@VIAS") + sufixo] = tela_.edVias();
    v[QStringLiteral("@CIDADE") + sufixo] = Rotinas::PreencheEsquerda(Campo("CIDADE"), 24);
    v[QStringLiteral("@DIA") + sufixo] = Dia(data_);
    v[QStringLiteral("@MES") + sufixo] = Mes(data_);
    v[QStringLiteral("@ANO") + sufixo] = Ano(data_, digitosAno);
    return v;
}

}  // namespace U_CertificadoCorridaPequena
