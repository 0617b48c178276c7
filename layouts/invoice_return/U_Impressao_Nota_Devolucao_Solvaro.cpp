/*
 * Prints a return invoice that may run over several pages, carrying a running total from one page
 * to the next. Executa calls Compoe, which fills the computed "@" values, prints the header, lets
 * Itens print the rows and page breaks, and then closes the last page with observations, totals
 * and references. Paginacao decides where pages break and is run twice over the same rows: first
 * to count the pages, because "Folha 01 / 03" needs the total on page one, then to print. Both
 * passes must make the same calls in the same order, or the printed count and the real pages
 * differ.
 */
#include "U_Impressao_Nota_Devolucao_Solvaro.h"

#include <vector>

#include "U_Impressao_Nota_Devolucao.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Nota_Devolucao_Solvaro {

namespace {

using namespace U_Impressao_Nota_Devolucao;
using U_Posicoes::Quando;

const char* const kValor = "###,###,##0.00";
const char* const kPeso = "#,###,###.000";
constexpr int kPorPagina = 17;
// Shared by the item query and the layout, so that both run under the same program code.
const QString kPrograma = QStringLiteral("PRG#7595");

// campo                        linha col larg mascara            corte fonte prefixo
const U_Posicoes::Tabela kCabecalho{
    {"",                             3, 119, 0, "",                 0,  0, "XX"},
    {"@NUMERO",                      3, 144, 0, "000000",           0,  8},
    {"DESCRICAO_NATUREZA_OPERACAO",  8,   1, 0, "",                40, 64},
    {"CODIGO_NATUREZA_OPERACAO",     8,  56},
    {"RAZAO_SOCIAL_CLIENTE",        11,   1},
    {"ENDERECO_CLIENTE",            13,   1},
    {"BAIRRO_CLIENTE",              13,  80},
    {"CIDADE_CLIENTE",              15,   1},
    {"@CGC",                        11, 104},
    {"CEP_CLIENTE",                 13, 124},
    {"DATA_ENTRADA",                13, 146},
    {"FONE_CLIENTE",                15,  66},
    {"UF_CLIENTE",                  15,  97},
    {"INSCRICAO_ESTADUAL_CLIENTE",  15, 106},
};

// "@DESCRICAO" and "@QUANTIDADE" (a quantity other than 0 of a product not sold
// by the kilogram) follow the row's unit; "@PESO_KG" is the weight of one that is.
const U_Posicoes::Tabela kProduto{
    {"CODIGO_PRODUTO",               0,   2,  7, "#######"},
    {"@DESCRICAO",                   0,  14},
    {"PESO",                         0,  55, 12, kPeso},
    {"CODIGO_SITUACAO_TRIBUTARIA",   0,  77},
    {"CODIGO_UNIDADE_MEDIDA",        0,  85,  0, "",                 3},
    {"@QUANTIDADE",                  0,  94,  7, "00#.###"},
    {"@PESO_KG",                     0,  91, 12, kPeso},
    {"VALOR_UNITARIO",               0, 106, 10, kValor},
    {"VALOR_TOTAL_PRODUTO",          0, 126, 10, kValor},
    {"ALIQUOTA_ICMS",                0, 140,  0, "#0.0"},
};

// Description and amount use the columns of DESCRICAO and VALOR_TOTAL_PRODUTO in kProduto, so the
// two kinds of row line up; move them together.
const U_Posicoes::Tabela kDesconto{
    {"DESCRICAO_PRODUTO",            0,  14,  0, "",                40},
    {"VALOR_DESCONTO",               0, 126, 10, "#,0.00;0",         0,  0, "", Quando::Positivo},
};

// The customer line at the foot of every page.
const U_Posicoes::Tabela kPe{
    {"RAZAO_SOCIAL_CLIENTE",        63,  40, 0, "",                60,  0, "Cliente: "},
    {"VALOR_TOTAL",                 63, 105, 0, kValor,             0,  0, "Valor Total: "},
    {"@NUMERO",                     63, 144, 0, "000000",           0,  8},
};

// The boxes of a page that continues.
const U_Posicoes::Tabela kContinua{
    {"", 39,  12, 0, "", 0, 0, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
    {"", 42,  12, 0, "", 0, 0, "******"}, {"", 42,  44, 0, "", 0, 0, "******"},
    {"", 42,  80, 0, "", 0, 0, "******"}, {"", 42, 110, 0, "", 0, 0, "******"},
    {"", 42, 138, 0, "", 0, 0, "******"},
    {"", 44,  12, 0, "", 0, 0, "******"}, {"", 44,  44, 0, "", 0, 0, "******"},
    {"", 44,  80, 0, "", 0, 0, "******"}, {"", 44, 110, 0, "", 0, 0, "******"},
    {"", 44, 138, 0, "", 0, 0, "******"},
    {"", 47,   2, 0, "", 0, 0, "****************"}, {"", 47,  94, 0, "", 0, 0, "**"},
    {"", 47, 102, 0, "", 0, 0, "********"}, {"", 47, 128, 0, "", 0, 0, "********"},
    {"", 49,   2, 0, "", 0, 0, "****************"}, {"", 49,  82, 0, "", 0, 0, "****************"},
    {"", 49, 120, 0, "", 0, 0, "***"}, {"", 49, 128, 0, "", 0, 0, "*********"},
    {"", 51,   5, 0, "", 0, 0, "***"}, {"", 51,  20, 0, "", 0, 0, "*****"},
    {"", 51, 116, 0, "", 0, 0, "*******"}, {"", 51, 142, 0, "", 0, 0, "*******"},
};

const U_Posicoes::Tabela kRodape{
    {"BASE_ICMS",                   42,  12, 0, kValor},
    {"IMPOSTO_ICMS",                42,  44, 0, kValor},
    {"",                            42,  80, 0, "",                 0,  0, "0,00"},
    {"FRETE",                       44,  12, 0, kValor},
    {"",                            44,  44, 0, "",                 0,  0, "0,00"},
    {"",                            42, 110, 0, "",                 0,  0, "0,00"},
    {"TOTAL_PRODUTOS",              42, 138, 0, kValor},
    {"DESPESAS_ACESSORIAS",         44,  80, 0, kValor},
    {"VALOR_TOTAL_IPI",             44, 110, 0, kValor},
    {"VALOR_TOTAL",                 44, 138, 0, kValor},
    {"RAZAO_SOCIAL_TRANSPORTADORA", 47,   1},
    {"TIPO_FRETE",                  47,  94},
    {"PLACA_VEICULO",               47, 102, 0, "",                 0, 32},
    {"@CGC_TRANSPORTADORA",         47, 128},
    {"ENDERECO_TRANSPORTADORA",     49,   1},
    {"CIDADE_TRANSPORTADORA",       49,  82},
    {"UF_TRANSPORTADORA",           49, 120},
    {"INSCRICAO_ESTADUAL_TRANSP",   49, 128},
    {"QUANTIDADE_VOLUMES",          51,   5},
    {"ESPECIE_VOLUMES",             51,  20},
    {"PESO_BRUTO",                  51, 116, 0, "###.00"},
    {"PESO_LIQUIDO",                51, 142, 0, "###.00"},
};

// The pages of one return: a page ends before a row when it holds 17 rows (16
// once an amount brought forward took a line of the return) and the return has
// more than 17; the amount brought forward waits for a running total above 0.
class Paginacao {
public:
    // Takes the row count of the whole return, discount rows included.
    explicit Paginacao(int linhas) : linhas_(linhas) {}
    // Call it once before each row: a true answer also resets the page count and makes a
    // carry-over line due. With 40 rows of positive value the pages hold 17, 16 and 7 rows.
    bool Quebra() {
        if (linhas_ <= kPorPagina || naPagina_ < (reduzida_ ? kPorPagina - 1 : kPorPagina)) return false;
        trazer_ = true;
        naPagina_ = 0;
        return true;
    }
    // Call it after Quebra and before Linha. A true answer uses up the pending line and lowers the
    // limit to 16 for the rest of the return, since the flag is not cleared again.
    bool Traz() {
        if (!trazer_ || total_ <= 0) return false;
        trazer_ = false;
        reduzida_ = true;
        return true;
    }
    // Counts a row once it is placed, so that Total() at a break covers just the rows already
    // printed.
    void Linha(double valor) {
        ++naPagina_;
        total_ += valor;
    }
    double Total() const { return total_; }

private:
    int linhas_;
    int naPagina_ = 0;
    double total_ = 0;
    bool trazer_ = false;
    bool reduzida_ = false;
};

// A row without a product is a discount: it takes room on the page but adds 0 to the carried
// total.
double Valor(const db::Query& item) {
    return item.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull()
               ? 0
               : item.FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).AsFloat();
}

// The pages the return takes, from the same rule that breaks them.
int Paginas(db::Query& itens) {
    // Rehearses the loop in Itens without printing, with a Paginacao of its own so that the
    // printing pass starts from zero. An empty result gives 0 pages.
    Paginacao paginacao(itens.RecordCount());
    int paginas = itens.IsEmpty() ? 0 : 1;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        if (paginacao.Quebra()) ++paginas;
        paginacao.Traz();
        paginacao.Linha(Valor(itens));
    }
    itens.First();
    return paginas;
}

QString Campo(const Corrida& corrida, const char* campo) { return corrida.Campo(QLatin1String(campo)).AsString(); }

// Pads to at least two digits: 3 becomes "03", while 100 stays "100".
QString Dois(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The person type picks the formatter, J for CNPJ and F for CPF; with another type or none the
// number is returned as stored. The namespace is spelled out in the calls because this function
// hides the shared one of the same name.
QString CgcTransportadora(const Corrida& corrida) {
    const QString cgc = Campo(corrida, "CGC_TRANSPORTADORA");
    const QString tipo = Campo(corrida, "TIPO_PESSOA_TRANSP");
    if (tipo == u"J") return U_Impressao_Nota_Devolucao::CgcTransportadora(cgc, U_TARVO::FormataCNPJ);
    if (tipo == u"F") return U_Impressao_Nota_Devolucao::CgcTransportadora(cgc, U_TARVO::FormataCPF);
    return cgc;
}

// The header; the issue date moves two columns right on a continued page.
void Cabecalho(const Corrida& corrida, bool continuacao) {
    corrida.Imprime(kCabecalho);
    corrida.rd.Imp(11, continuacao ? 148 : 146, Campo(corrida, "DATA_EMISSAO"));
}

void ImprimeItem(Corrida& corrida, const db::Query& item) {
    // Holds the address of corrida.valores, so the entries set further down are in place when the
    // row is printed.
    const U_Posicoes::Fonte fonte{&item, &corrida.valores};
    if (item.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull()) {
        U_Posicoes::Imprime(corrida.rd, kDesconto, fonte, corrida.linha);
        return;
    }
    const bool kg = item.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString() == u"KG";
    const db::Value quantidade = item.FieldByName(QStringLiteral("QUANTIDADE")).Value();
    // Cut before the quantity is appended, so that a long description cannot push the quantity of
    // a KG row out of the text.
    const QString descricao = item.FieldByName(QStringLiteral("DESCRICAO_PRODUTO")).AsString().left(40);
    corrida.valores[QStringLiteral("@DESCRICAO")] =
        kg ? descricao + QStringLiteral(" - ") + text::FormatFloat(QStringLiteral("00#.###"), quantidade.AsFloat())
           : descricao;
    // valores outlives the row, so the entry that does not apply is overwritten with an empty
    // value; otherwise a KG row would repeat the quantity of the row before it.
    corrida.valores[QStringLiteral("@QUANTIDADE")] = !kg && quantidade.AsFloat() != 0 ? quantidade : db::Value();
    corrida.valores[QStringLiteral("@PESO_KG")] = kg ? item.FieldByName(QStringLiteral("PESO")).Value() : db::Value();
    U_Posicoes::Imprime(corrida.rd, kProduto, fonte, corrida.linha);
}

// The bottom of a page that continues, then the next page's header.
void Continua(Corrida& corrida, int pagina, int paginas) {
    // These prints must come before NovaPagina, as they belong to the page being closed.
    corrida.Imprime(kContinua);
    corrida.rd.Imp(59, 2, QStringLiteral("Folha ") + Dois(pagina) + QStringLiteral(" / ") + Dois(paginas) +
                              QStringLiteral(" - Continua..."));
    corrida.Imprime(kPe);
    corrida.rd.NovaPagina();
    Cabecalho(corrida, true);
}

// The item rows with their carry-over lines; the return's page count.
int Itens(Corrida& corrida) {
    db::Query itens(Data_Base());
    itens.SQL().Assign(ItensComDescontos({.programa = kPrograma}));
    itens.ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetValue(corrida.Id());
    itens.Open();
    // Counted before the first row is printed, because each continued page already shows the
    // total.
    const int paginas = Paginas(itens);
    Paginacao paginacao(itens.RecordCount());
    int pagina = 0;
    // The line is raised before printing, so the first row falls on 19. On a page that opens with
    // a carry-over line, that line takes 19 and 16 rows fill 20 to 35, ending where 17 rows end on
    // page one.
    corrida.linha = 18;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        if (paginacao.Quebra()) {
            corrida.rd.Imp(++corrida.linha, 28, QStringLiteral("A TRANSPORTAR....    ") +
                                                    text::FormatFloat(QStringLiteral("##,###,##0.00"), paginacao.Total()));
            // pagina counts closed pages, so the first break passes 1. The last page is not closed
            // here; Compoe finishes it.
            Continua(corrida, ++pagina, paginas);
            corrida.linha = 18;
        }
        ++corrida.linha;
        if (paginacao.Traz()) {
            corrida.rd.Imp(corrida.linha, 10, QStringLiteral("DE TRANSPORTE .....  ") +
                                                  text::FormatFloat(QStringLiteral("###,##0.00"), paginacao.Total()));
            ++corrida.linha;
        }
        ImprimeItem(corrida, itens);
        // Added after printing, with the same value the counting pass used.
        paginacao.Linha(Valor(itens));
    }
    return paginas;
}

void Compoe(Corrida& corrida) {
    // The "@" values are set before the first Cabecalho, because the header, the footer and the
    // customer line look them up by name.
    corrida.valores[QStringLiteral("@NUMERO")] = corrida.numero;
    corrida.valores[QStringLiteral("@CGC")] = CgcCliente(Campo(corrida, "TIPO_PESSOA"), Campo(corrida, "CGC_CLIENTE"));
    corrida.valores[QStringLiteral("@CGC_TRANSPORTADORA")] = CgcTransportadora(corrida);
    Cabecalho(corrida, false);
    const int paginas = Itens(corrida);
    const QStringList observacao = PartesObservacao(Campo(corrida, "OBSERVACAO"), 152);
    for (int i = 0; i < observacao.size() && i < 3; ++i) corrida.rd.Imp(37 + i, 1, observacao[i]);
    corrida.Imprime(kRodape);
    corrida.ImprimeReferencias(54, 58, 23);
    // Itens has left the printer on the last page, so page and total are the same number; a single
    // page gets no page line.
    if (paginas > 1) corrida.rd.Imp(59, 2, QStringLiteral("Folha ") + Dois(paginas) + QStringLiteral(" / ") + Dois(paginas));
    corrida.Imprime(kPe);
}

}  // namespace

void impressao_nota_devolucao_solvaro(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd) {
    // The added column, table and condition supply TIPO_PESSOA_TRANSP, which CgcTransportadora
    // reads. The (+) is Oracle's outer join: an invoice whose carrier has no matching ENTIDADE row
    // is still returned, with an empty type, and its number then prints unformatted.
    static const Layout layout{
        .pagina = {66, 160, print::TamanhoLPP::Seis, print::FonteTamanho::S20cpp},
        .programa = kPrograma,
        .dialogoImpressao = true,
        .numeracao = Numeracao::Entrada,
        .marca = Marca::EntradaOuDevolucaoIouC,
        .documento = Documento({
            .volumes = kSomaQuantidades,
            .depoisIpi = {QStringLiteral("ENTIDADE_TRANSPORTADORA.TIPO_ENTIDADE TIPO_PESSOA_TRANSP")},
            .tabelas = {QStringLiteral("TARVO_VEN.ENTIDADE ENTIDADE_TRANSPORTADORA")},
            .condicoes = {QStringLiteral("   AND TRANSPORTADORA.ID_ENTIDADE = ENTIDADE_TRANSPORTADORA.ID_ENTIDADE (+)")},
        }),
        .compoe = Compoe,
    };
    Executa(tela, rd, layout);
}

}  // namespace U_Impressao_Nota_Devolucao_Solvaro
