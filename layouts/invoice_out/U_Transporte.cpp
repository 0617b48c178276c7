#include "U_Transporte.h"

namespace U_Transporte {

bool Paginacao::TrazAntes() {
    if (!transportar_ || total_ <= 0) return false;
    transportar_ = false;
    trouxe_ = true;
    return true;
}

void Paginacao::Conta(double totalItem) {
    ++naPagina_;
    total_ += totalItem;
}

bool Paginacao::Quebra() {
    const int cabem = trouxe_ ? capacidade_ - 1 : capacidade_;
    if (naPagina_ < cabem || linhas_ <= capacidade_) return false;
    transportar_ = true;
    naPagina_ = 0;
    return true;
}

int ContaPaginas(const std::vector<double>& totais, int capacidade, int linhas) {
    Paginacao paginacao(capacidade, linhas);
    int paginas = 1;
    for (double total : totais) {
        paginacao.TrazAntes();
        paginacao.Conta(total);
        if (paginacao.Quebra()) ++paginas;
    }
    return paginas;
}

}  // namespace U_Transporte
