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
    return texto + Rotinas::ReplicaCaractere(u'*', largura - int(texto.size()));
}

}  // namespace U_CertificadoCorridaPequena
