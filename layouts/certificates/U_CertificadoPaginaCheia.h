#pragma once
// The full-page certificates: one certificate of the order Q_Relatorio stands on
// at the call, printed on RDprint1 into the document the host opened. The members
// share one run and differ in the data of their Membro: the two frames (rows,
// columns, page footers, the footer's date rule) and a few sources and rules.
//
// A run, on the page skeleton of U_CorridaPaginaCheia: the order's products
// decide the frame; consignee, shipper, sender and emission date are fixed from
// the first row; the observation (a text beyond eight slices keeps its first
// eight) reserves lines at the foot of the item area. Each row of a certificate
// stamps its product's batches, then prints; a transit guide stamps the first
// row's product once, before anything prints.
#include <QString>
#include <utility>
#include <vector>

#include "layouts/common/U_Posicoes.h"
#include "platform/print/FontSet.h"

namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_CertificadoPaginaCheia {

// Where a footer's day, month and year come from.
enum class DataRodape {
    Emissao,
    // The emission date when the company's IMPRIME_DADOS_CERTIFICADO is 1, else today.
    DadosCertificado,
    // That rule in the footers of page breaks; the emission date in the last one.
    DadosCertificadoNasQuebras,
};

struct Quadro {
    int primeiraLinha;  // B
    int linhasItens;    // N: the item area is B to B + N - 1
    int colunas[4];     // description, weight, quantity, kind of package
    int colunaObservacao;  // observation slices and filler lines
    const U_Posicoes::Tabela* rodape;  // page footer, lines of the page
    // The footer of a page the rows filled and the last footer, where they differ.
    const U_Posicoes::Tabela* rodapeQuebraItens = nullptr;
    const U_Posicoes::Tabela* rodapeFinal = nullptr;
    DataRodape data = DataRodape::Emissao;
    // Shipper texts fixed by the company (CODIGO_EMPRESA) of the first row.
    std::vector<std::pair<int, QString>> embarcadoresFixos = {};
};

// A page the member sets on RDprint1 once its products are found.
struct Impressora {
    int linhas, colunas;
    print::TamanhoLPP linhasPorPolegada;
    print::FonteTamanho passo;
};

struct Membro {
    const char* programa;    // tag of the batch stamp
    Quadro comestivel;       // COMESTIVEL 1
    Quadro naoComestivel;
    int larguraObservacao;   // characters per slice and per filler line
    const char* campoVeiculo;  // the report's field after "ROD: "
    bool emissaoHoje;        // no typed date: today, else the first row's DATA_EMISSAO
    bool programaNoUpdate = false;  // the tag in the stamp's UPDATE line too
    bool memoSemAparar = false;     // the memo joins the observation as typed
    int digitosAno = 4;
    const char* horaZero = "";      // printed for a zero seal time
    const char* remetenteFixo = nullptr;  // the sender, unless the transfer split is ticked
    bool origemSemSifDigitado = false;    // no origin from EdtSIF
    const Impressora* impressora = nullptr;
    // A transit guide of the family: its page is set before the products are
    // checked, the check carries the program tag too, and one stamp covers the
    // first row's product.
    bool guia = false;
};

// A footer from its positions (line, column) in this order: notes, series,
// weight total, quantity total, degrees, place of shipment, sender, brand,
// consignee, origin, shipper, vehicle, destination, seal time, seal number,
// copies, city, day, month, year. The consignee and the destination are each two
// entries at their place, the typed text ("@..._DIGITADO") and the other
// ("@..._OUTRO"), so that a form can part them; `corteConsignatario` > 0 cuts
// the consignee.
U_Posicoes::Tabela Rodape(const int (&posicoes)[20][2], int corteConsignatario = 0);
// The same footer from the form's eight footer lines F1 to F8 and the twenty
// columns: notes, series, totals and degrees on F1; place of shipment and sender
// on F2; brand and consignee on F3; origin and shipper on F4; vehicle and
// destination on F5; seal time and number on F6; copies on F7; city and date on F8.
U_Posicoes::Tabela Rodape(const int (&linhas)[8], const int (&colunas)[20]);

void Imprime(hostabi::TF_CertificadoInspecao& tela, const Membro& membro);

}  // namespace U_CertificadoPaginaCheia
