// U_TARVO.ValidaInscricaoEstadual: the check-digit rules of the state taxpayer
// registration, one per federal unit, as the national registry publishes them.
// Each rule reads the registration N (digits and the letter P, in order) by 1-based
// position; a position it reads that is missing or not a digit makes N invalid.
// Characters after the last position a rule reads are never looked at.
#include <QString>
#include <utility>
#include <vector>

#include "framework/U_TARVO.h"

namespace U_TARVO {
namespace {

// A rule read a position that is missing or is not a digit.
struct PosicaoInvalida {};

class Inscricao {
public:
    explicit Inscricao(QString n) : n_(std::move(n)) {}

    int Tamanho() const { return int(n_.size()); }

    // The digit at `posicao` (1-based).
    int d(int posicao) const {
        if (posicao < 1 || posicao > Tamanho()) throw PosicaoInvalida{};
        const QChar c = n_[posicao - 1];
        if (c < u'0' || c > u'9') throw PosicaoInvalida{};
        return c.unicode() - u'0';
    }

    bool Comeca(const char16_t* prefixo) const { return n_.startsWith(QString::fromUtf16(prefixo)); }

    // Positions `de` to `ate` read as one decimal number.
    int Numero(int de, int ate) const {
        int valor = 0;
        for (int i = de; i <= ate; ++i) valor = valor * 10 + d(i);
        return valor;
    }

    // Weight by weight on the listed positions, the products summed.
    int Soma(const std::vector<int>& pesos, const std::vector<int>& posicoes) const {
        int soma = 0;
        for (std::size_t i = 0; i < pesos.size(); ++i) soma += pesos[i] * d(posicoes[i]);
        return soma;
    }
    // Weight by weight on the consecutive positions from `de`.
    int Soma(const std::vector<int>& pesos, int de = 1) const {
        int soma = 0;
        for (std::size_t i = 0; i < pesos.size(); ++i) soma += pesos[i] * d(de + int(i));
        return soma;
    }

    bool Confere(int digito, int posicao) const { return d(posicao) == digito; }

    // Left-padded with zeros to `largura`; a longer N is kept as it is.
    Inscricao Preenchida(int largura) const { return Inscricao(n_.rightJustified(largura, u'0')); }
    Inscricao Trecho(int de, int ate) const { return Inscricao(n_.mid(de - 1, ate - de + 1)); }

private:
    QString n_;
};

// The weights k, k-1, ..., ate.
std::vector<int> Decrescente(int k, int ate = 2) {
    std::vector<int> pesos;
    for (int p = k; p >= ate; --p) pesos.push_back(p);
    return pesos;
}

int R11(int soma) {
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

int R10(int soma) {
    const int r = soma % 10;
    return r == 0 ? 0 : 10 - r;
}

// The rightmost decimal digit of (sum mod 11): 10 gives 0.
int UltimoDigitoR11(int soma) { return (soma % 11) % 10; }

// p = (sum x 10) mod 11, and 10 gives 0.
int Vezes10R11(int soma) {
    const int p = (soma * 10) % 11;
    return p == 10 ? 0 : p;
}

bool Nove(const Inscricao& n) { return n.Confere(R11(n.Soma(Decrescente(9))), 9); }

bool DoisDigitosTreze(const Inscricao& n) {
    return n.Confere(R11(n.Soma({4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})), 12) &&
           n.Confere(R11(n.Soma({5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})), 13);
}

bool AC(const Inscricao& n) { return n.Comeca(u"01") && DoisDigitosTreze(n); }

bool AL(const Inscricao& n) { return n.Comeca(u"24") && n.Confere(Vezes10R11(n.Soma(Decrescente(9))), 9); }

bool AP(const Inscricao& n) {
    if (!n.Comeca(u"03")) return false;
    const int v = n.Numero(1, 8);
    int p = 0;
    int q = 0;
    if (v > 3000000 && v <= 3017000) {
        p = 5;
    } else if (v > 3017000 && v <= 3019022) {
        p = 9;
        q = 1;
    }
    const int t = 11 - (p + n.Soma(Decrescente(9))) % 11;
    const int digito = t == 10 ? 0 : t == 11 ? q : t;
    return n.Confere(digito, 9);
}

bool AM(const Inscricao& n) {
    const int soma = n.Soma(Decrescente(9));
    const int r = soma < 11 ? 11 - soma : soma % 11;
    return n.Confere(r < 2 ? 0 : 11 - r, 9);
}

// Bahia: `base` leading digits, then two check digits in reverse order (the first
// at base + 2, the second at base + 1, computed over the base and the first).
// The digit at `seletor` chooses modulus 10 or 11 for both.
bool BahiaDigitos(const Inscricao& n, int base, int seletor) {
    const int s = n.d(seletor);
    const auto regra = (s == 6 || s == 7 || s == 9) ? R11 : R10;
    const int primeiro = regra(n.Soma(Decrescente(base + 1)));
    if (!n.Confere(primeiro, base + 2)) return false;
    const int segundo = regra(n.Soma(Decrescente(base + 2, 3)) + 2 * primeiro);
    return n.Confere(segundo, base + 1);
}

bool BA(const Inscricao& n) {
    if (n.Tamanho() == 8) return BahiaDigitos(n, 6, 1);
    if (n.Tamanho() == 9) return BahiaDigitos(n, 7, 2);
    return true;
}

bool MA(const Inscricao& n) { return n.Comeca(u"12") && Nove(n); }

bool GO(const Inscricao& n) {
    const int prefixo = n.Numero(1, 2);
    return (prefixo == 10 || prefixo == 11 || (prefixo >= 20 && prefixo <= 29)) && Nove(n);
}

bool PA(const Inscricao& n) {
    const int prefixo = n.Numero(1, 2);
    return (prefixo == 15 || (prefixo >= 75 && prefixo <= 79)) && Nove(n);
}

bool MS(const Inscricao& n) {
    const int prefixo = n.Numero(1, 2);
    if (prefixo != 28 && prefixo != 50) return false;
    const int r = n.Soma(Decrescente(9)) % 11;
    const int digito = r == 0 || 11 - r > 9 ? 0 : 11 - r;
    return n.Confere(digito, 9);
}

bool MT(const Inscricao& n) {
    const Inscricao p = n.Preenchida(11);
    return p.Confere(R11(p.Soma({3, 2, 9, 8, 7, 6, 5, 4, 3, 2})), 11);
}

// Minas Gerais' first digit: a zero goes in after position 3, the 12 digits are
// multiplied alternately by 1 and 2, and the digits of the products (as written)
// are added up; the check digit brings that sum to the next multiple of ten.
int PrimeiroDigitoMG(const Inscricao& n) {
    std::vector<int> digitos{n.d(1), n.d(2), n.d(3), 0};
    for (int i = 4; i <= 11; ++i) digitos.push_back(n.d(i));
    QString produtos;
    for (std::size_t i = 0; i < digitos.size(); ++i) produtos += QString::number(digitos[i] * (i % 2 == 0 ? 1 : 2));
    int soma = 0;
    for (QChar c : produtos) soma += c.unicode() - u'0';
    return (10 - soma % 10) % 10;
}

bool MG(const Inscricao& n) {
    return n.Confere(PrimeiroDigitoMG(n), 12) && n.Confere(R11(n.Soma({3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2})), 13);
}

bool PR(const Inscricao& n) {
    return n.Confere(R11(n.Soma({3, 2, 7, 6, 5, 4, 3, 2})), 9) &&
           n.Confere(R11(n.Soma({4, 3, 2, 7, 6, 5, 4, 3, 2})), 10);
}

bool PE(const Inscricao& n) {
    if (n.Tamanho() == 9)
        return n.Confere(R11(n.Soma(Decrescente(8))), 8) && n.Confere(R11(n.Soma(Decrescente(9))), 9);
    if (n.Tamanho() == 14) {
        int digito = 11 - n.Soma({5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
        if (digito > 9) digito -= 10;
        return n.Confere(digito, 14);
    }
    return true;
}

bool PI(const Inscricao& n) { return Nove(n.Preenchida(9)); }

bool RJ(const Inscricao& n) {
    const Inscricao p = n.Preenchida(8);
    return p.Confere(R11(p.Soma({2, 7, 6, 5, 4, 3, 2})), 8);
}

bool RN(const Inscricao& n) {
    if (!n.Comeca(u"20")) return false;
    const int tamanho = n.Tamanho();
    return n.Confere(Vezes10R11(n.Soma(Decrescente(tamanho))), tamanho);
}

bool RS(const Inscricao& n) {
    const Inscricao p = n.Preenchida(10);
    return p.Confere(R11(p.Soma({2, 9, 8, 7, 6, 5, 4, 3, 2})), 10);
}

// The old nine-digit form keeps its number in positions 4 to 9 and is checked as
// the fourteen-digit form with that number zero-padded.
bool RO(const Inscricao& n) {
    const Inscricao p = n.Tamanho() == 9 ? n.Trecho(4, 9).Preenchida(14) : n;
    const int r = p.Soma({6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    const int digito = r == 0 ? 1 : r == 1 ? 0 : 11 - r;
    return p.Confere(digito, 14);
}

bool RR(const Inscricao& n) { return n.Comeca(u"24") && n.Confere(n.Soma({1, 2, 3, 4, 5, 6, 7, 8}) % 9, 9); }

// São Paulo: twelve digits with check digits at 9 and 12, or the rural producer's
// "P" followed by eight digits and a check digit at position 10.
bool SP(const Inscricao& n) {
    const std::vector<int> pesos{1, 3, 4, 5, 6, 7, 8, 10};
    if (n.Tamanho() == 12)
        return n.Confere(UltimoDigitoR11(n.Soma(pesos)), 9) &&
               n.Confere(UltimoDigitoR11(n.Soma({3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2})), 12);
    if (n.Tamanho() == 13) return n.Comeca(u"P") && n.Confere(UltimoDigitoR11(n.Soma(pesos, 2)), 10);
    return true;
}

bool TO(const Inscricao& n) {
    return n.Confere(R11(n.Soma(Decrescente(9), {1, 2, 5, 6, 7, 8, 9, 10})), 11);
}

using Regra = bool (*)(const Inscricao&);

Regra RegraDaUf(const QString& uf) {
    static const std::pair<const char16_t*, Regra> regras[] = {
        {u"AC", AC}, {u"AL", AL}, {u"AP", AP},   {u"AM", AM},   {u"BA", BA}, {u"CE", Nove}, {u"DF", DoisDigitosTreze},
        {u"ES", Nove}, {u"GO", GO}, {u"MA", MA}, {u"MT", MT},   {u"MS", MS}, {u"MG", MG},   {u"PA", PA},
        {u"PB", Nove}, {u"PR", PR}, {u"PE", PE}, {u"PI", PI},   {u"RJ", RJ}, {u"RN", RN},   {u"RS", RS},
        {u"RO", RO},   {u"RR", RR}, {u"SC", Nove}, {u"SP", SP}, {u"SE", Nove}, {u"TO", TO},
    };
    for (const auto& [sigla, regra] : regras)
        if (uf == QString::fromUtf16(sigla)) return regra;
    return nullptr;
}

// Digits and the letter P, in order: punctuation never matters.
QString Filtra(const QString& inscricao) {
    QString n;
    for (QChar c : inscricao)
        if ((c >= u'0' && c <= u'9') || c == u'P') n += c;
    return n;
}

}  // namespace

int ValidaInscricaoEstadual(const QString& inscricao, const QString& uf) {
    if (inscricao.isEmpty()) return 1;
    if (inscricao.trimmed() == u"ISENTO") return 0;
    const QString n = Filtra(inscricao);
    if (n.isEmpty()) return 1;
    const Regra regra = RegraDaUf(uf);
    if (regra == nullptr) return 0;
    try {
        return regra(Inscricao(n)) ? 0 : 1;
    } catch (const PosicaoInvalida&) {
        return 1;
    }
}

}  // namespace U_TARVO
