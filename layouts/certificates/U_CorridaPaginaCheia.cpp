#include "U_CorridaPaginaCheia.h"

#include "framework/Rotinas.h"
#include "platform/db/DataSet.h"
#include "platform/print/FontSet.h"
#include "platform/print/TextPrinter.h"

namespace U_CorridaPaginaCheia {

int Reservadas(qsizetype tamanho, int largura) {
    const qsizetype fatias = (tamanho + largura - 1) / largura;
    return fatias > kMaximoReservadas ? 0 : int(fatias);
}

QString Apara(const QString& texto) {
    qsizetype inicio = 0, fim = texto.size();
    while (inicio < fim && texto[inicio] <= u' ') ++inicio;
    while (fim > inicio && texto[fim - 1] <= u' ') --fim;
    return texto.mid(inicio, fim - inicio);
}

Corrida::Corrida(print::TextPrinter& impressora, db::DataSet& dados, int primeiraLinha, int linhas, int largura)
    : rd(impressora), relatorio(dados), primeiraLinha_(primeiraLinha), linhasPagina_(linhas), largura_(largura),
      fimArea_(primeiraLinha + linhas), linha_(primeiraLinha) {}

void Corrida::Executa() {
    relatorio.First();
    Inicio();
    observacao_ = Observacao();
    Reserva(observacao_);
    while (!relatorio.Eof()) ImprimeLinha();
    Fecha();
}

// A text beyond the reserve has no lines of its own: the filler stops at B, so a
// page started for it carries one filler line and then slices.
void Corrida::Reserva(const QString& texto) {
    reservadas_ = Reservadas(texto.size(), largura_);
    limite_ = !texto.isEmpty() && reservadas_ == 0 ? primeiraLinha_ : fimArea_ - 1 - reservadas_;
}

void Corrida::NovaPagina(Fim fim) {
    ImprimeRodape(fim);
    linha_ = primeiraLinha_;
    rd.NovaPagina();
    pagina = {};
}

void Corrida::ImprimeLinha() {
    ++linhas_;
    AntesDaLinha();
    if (linha_ == fimArea_) NovaPagina(Fim::QuebraItens);
    ImprimeItem(linha_);
    relatorio.Next();
    ++linha_;
    DepoisDaLinha();
    // The (N - R)-th row always lands on the first page's line E.
    if (PrimeiraPaginaCompleta())
        while (!observacao_.isEmpty() && linha_ < fimArea_) ImprimeFatia();
}

void Corrida::ImprimeFatia() {
    const QString fatia = TrocaQuebraLinha(Apara(observacao_.left(largura_)));
    if (!fatia.isEmpty()) rd.ImpF(linha_, ColunaObservacao(), fatia, print::Fonte::Comp17);
    observacao_.remove(0, largura_);
    ++linha_;
}

// A text first met at the end, after none was reserved at the start, takes
// lines of its own.
void Corrida::Fecha() {
    if (!PrimeiraPaginaCompleta()) {
        observacao_ = Observacao();
        if (reservadas_ == 0) Reserva(observacao_);
    }
    const QString enchimento = Rotinas::ReplicaCaractere(QChar(120), largura_);
    while (!observacao_.isEmpty() || linha_ < fimArea_) {
        if (linha_ == fimArea_ && !observacao_.isEmpty()) NovaPagina(Fim::QuebraFechamento);
        if (linha_ <= limite_ && linha_ < fimArea_)
            rd.ImpF(linha_++, ColunaEnchimento(), enchimento, print::Fonte::Comp17);
        if (linha_ > limite_ && linha_ < fimArea_) ImprimeFatia();
    }
    ImprimeRodape(Fim::Final);
}

}  // namespace U_CorridaPaginaCheia
