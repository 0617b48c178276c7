#include "U_Transporte.h"

#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Transporte {

QString ATransportar(double total) {
    return QStringLiteral("A TRANSPORTAR....    ") + text::FormatFloat(QStringLiteral("##,###,##0.00"), total);
}

QString DeTransporte(double total, int brancos) {
    return QStringLiteral("DE TRANSPORTE .....") + QString(brancos, u' ') +
           text::FormatFloat(QStringLiteral("###,###,##0.00"), total);
}

QString Transporte(const QString& rotulo, double total) {
    return rotulo + QString(11, u' ') + text::FormatFloat(QStringLiteral("##,###,##0.00"), total);
}

void PreencheQuadros(print::TextPrinter& rd, const std::vector<Mascara>& mascaras) {
    for (const Mascara& m : mascaras) rd.Imp(m.linha, m.coluna, QString::fromLatin1(m.texto));
}

QString Folha(int pagina, int paginas) {
    return QStringLiteral("Folha %1 / %2")
        .arg(text::FormatFloat(QStringLiteral("00"), pagina), text::FormatFloat(QStringLiteral("00"), paginas));
}

QString FolhaContinua(int pagina, int paginas) { return Folha(pagina, paginas) + QStringLiteral(" - Continua..."); }

// --- Counting ----------------------------------------------------------------------

Contagem::Contagem(const Regras& regras, int linhas) : regras_(regras), linhas_(linhas) {}

bool Contagem::Cheia() const { return linhas_ > regras_.limite && contagem >= regras_.limite - w; }

void Contagem::FechaPagina() {
    transportar_ = true;
    contagem = 0;
    ++pagina;
}

bool Contagem::TrazAgora() {
    if (!transportar_) return false;
    if (regras_.trazSempre) {
        transportar_ = false;
        w = 1;
        return true;
    }
    if (regras_.soTotalPositivo ? total <= 0 : total == 0) {
        transportar_ = regras_.esperaTotal;
        return false;
    }
    transportar_ = false;
    w = 1;
    return true;
}

int ContaPaginas(const Regras& regras, const std::vector<double>& totais, int linhas) {
    Contagem contagem(regras, linhas);
    for (double total : totais) {
        if (contagem.Cheia()) contagem.FechaPagina();
        contagem.total = total;
        contagem.TrazAgora();
        ++contagem.contagem;
    }
    if (contagem.FechaNoFim()) contagem.FechaPagina();
    return contagem.pagina;
}

// --- Printing ----------------------------------------------------------------------

Paginas::Paginas(print::TextPrinter& rd, const Regras& regras, int linhas, int& linha_)
    : Contagem(regras, linhas), linha(linha_), rd_(rd) {
    linha = regras.linhaAntes;
}

void Paginas::Quebra() {
    rd_.Imp(++linha, regras_.colunaATransportar,
            regras_.textoATransportar.isEmpty() ? ATransportar(total) : Transporte(regras_.textoATransportar, total));
    if (continua) continua();
    FechaPagina();
    linha = regras_.linhaAntes;
}

void Paginas::ProximaLinha() {
    ++linha;
    if (!TrazAgora()) return;
    rd_.Imp(linha, regras_.colunaDeTransporte,
            regras_.textoDeTransporte.isEmpty() ? DeTransporte(total, regras_.brancosDeTransporte)
                                                : Transporte(regras_.textoDeTransporte, total));
    ++linha;
}

void Paginas::Termina() {
    if (FechaNoFim()) Quebra();
}

}  // namespace U_Transporte
