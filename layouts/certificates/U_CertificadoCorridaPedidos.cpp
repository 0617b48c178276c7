/*
 * Prints the rows of Q_Relatorio on RDprint1 page by page, then uses up the rest of the row area
 * with observation text and asterisks, so that the last block starts just past it. Executa sets
 * the order; linha_ and totais_ are shared with the derived layout, whose ImprimeBloco works from
 * them. FixaInicio has to come before the first row, since ImprimeLinha hands its consignee and
 * destination to the screen.
 */
#include "U_CertificadoCorridaPedidos.h"

#include "U_CertificadoBanco.h"
#include "U_CertificadoConvencoes.h"
#include "U_CertificadoInspecao.h"
#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_CertificadoInspecao.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/FontSet.h"
#include "platform/print/TextPrinter.h"

namespace U_CertificadoCorridaPedidos {

namespace {
constexpr int F = print::Fonte::Comp17;
}

Corrida::Corrida(hostabi::TF_CertificadoInspecao& tela, const Pagina& pagina)
    : tela_(tela), rd_(tela.RDprint1()), relatorio_(tela.Q_Relatorio()), linha_(pagina.primeiraLinha),
      pagina_(pagina) {}

void Corrida::Executa() {
    relatorio_.First();
    FixaInicio();
    if (!relatorio_.IsEmpty()) U_CertificadoBanco::CarimbaLotes(tela_);
    while (!relatorio_.Eof()) ImprimeLinha();
    ImprimeObservacao();
    for (const QString asteriscos = Rotinas::ReplicaCaractere(u'*', pagina_.larguraObservacao); !PaginaCheia();)
        rd_.ImpF(linha_++, pagina_.colunaObservacao, asteriscos, F);
    ImprimeBloco();
}

QString Corrida::Campo(const char* nome) const {
    return relatorio_.FieldByName(QString::fromLatin1(nome)).AsString();
}

bool Corrida::PaginaCheia() const { return linha_ - pagina_.primeiraLinha >= pagina_.linhasPorPagina; }

// A page break only when something is still to print on the row area.
void Corrida::QuebraSeCheia() {
    // Testing before a line is printed, not after it, spares an empty page when the run ends
    // exactly on a page's last line.
    if (!PaginaCheia()) return;
    ImprimeBloco();
    rd_.ImpF(linha_ + pagina_.linhasAteContinua, pagina_.colunaContinua, QStringLiteral("CONTINUA..."), F);
    linha_ = pagina_.primeiraLinha;
    rd_.NovaPagina();
    totais_ = {};
}

void Corrida::ImprimeLinha() {
    QuebraSeCheia();
    U_CertificadoConvencoes::ImprimeItem(rd_, linha_, *pagina_.colunas, relatorio_, 9, totais_);
    // Moving on before the hand-over makes the screen compare the run's values with the row that
    // follows, not the one just printed.
    relatorio_.Next();
    ++linha_;
    tela_.ConsignatarioInicial = consignatario_;
    tela_.DestinoInicial = destino_;
    tela_.QuantidadeAcumulada = totais_.quantidade;
    tela_.PesoAcumulado = totais_.peso;
    U_CertificadoInspecao::ComparaConsignatarioDestino(tela_);
}

QString Corrida::Observacao() const {
    const QString separador = QString::fromLatin1(pagina_.separadorObservacao);
    const QString junta = U_TARVO::JuntaLinhas(tela_.edObsGeral().trimmed() + separador +
                                               tela_.Memo1().Text().trimmed() + separador +
                                               tela_.DBMemo1().Text().trimmed());
    return junta.trimmed().isEmpty() ? junta : QStringLiteral("OBS: ") + junta;
}

void Corrida::ImprimeObservacao() {
    const int w = pagina_.larguraObservacao;
    // The width must be above zero, or nothing is removed and the loop never ends. At width 132 a
    // text of 200 characters gives one full line and one of 68 characters plus 64 asterisks.
    for (QString resto = Observacao(); !resto.isEmpty(); resto.remove(0, w)) {
        QuebraSeCheia();
        const QString fatia = resto.left(w);
        rd_.ImpF(linha_++, pagina_.colunaObservacao, fatia + Rotinas::ReplicaCaractere(u'*', w - fatia.size()), F);
    }
}

}  // namespace U_CertificadoCorridaPedidos
