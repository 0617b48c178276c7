/*
 * Prints the selected outgoing invoices on a form of 66 lines by 160 columns, opening and closing
 * one print document for each invoice. The layout sits in position tables whose entries name a
 * query field or an '@' key, and a key must be in Corrida::valores before its table is printed.
 * ImprimeNota counts the item lines before it prints any of them, because the foot of a continued
 * page already shows the final number of sheets. The blocks after the items pass their row on
 * through c.linha, so their order matters.
 */
#include "U_Impressao_Nota_Saida_Solvaro.h"

#include <QStringList>

#include "U_Impressao_Nota_Saida.h"
#include "U_Transporte.h"
#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Nota_Saida_Solvaro {

namespace {

using U_Impressao_Nota_Saida::Corrida;
using U_Impressao_Nota_Saida::Data_Base;
using U_Impressao_Nota_Saida::Define;
using U_Posicoes::Quando;
using U_Posicoes::Tabela;

const QString kPrograma = QStringLiteral("PRG#7592");
const char* const kValor = "###,###,##0.00";
// Five pieces of 79 characters bound the order's observation at 395 characters. Starting from row
// 54 they can reach row 58, the row ImprimeExportacao then leaves in c.linha.
constexpr int kPecaExportacao = 79;
constexpr int kLinhasExportacao = 5;
// Three pieces of 152 bound one observation at 456 characters, and a piece stays below the 160
// columns set for the page.
constexpr int kPecaObservacao = 152;
// Eight codes make two rows of four. ImprimeClassificacoes moves down once, at n == 4, so a higher
// limit would need another row change there.
constexpr int kMaximoClassificacoes = 8;

// A brought-forward line only at the top of a page, for a total above 0; a page
// ends only when a further line follows.
const U_Transporte::Regras kRegras{.limite = 17, .linhaAntes = 18, .colunaATransportar = 28,
                                   .colunaDeTransporte = 10, .soTotalPositivo = true, .esperaTotal = false,
                                   .quebraNaUltima = false};

// Converts the Latin-1 literals used for field names, '@' keys and masks. A key and its table
// entry meet only through this text, so both must be spelled alike.
QString Nome(const char* campo) { return QString::fromLatin1(campo); }

// --- Tables -------------------------------------------------------------------------------

// The header of every page; the issue date moves two columns on continuation pages.
const Tabela& Cabecalho() {
    // Built on first use and then kept. An entry without a field name prints its prefix as fixed
    // text, here "XX"; the '@' entries are filled through ValoresDaNota.
    static const Tabela tabela{
        // campo                        linha col larg mascara     corte fonte prefixo
        {"",                              3, 103, 0, "",           0, 32, "XX"},
        {"@NUMERO",                       3, 144, 0, "000000",     0,  8},
        {"DESCRICAO_NATUREZA_OPERACAO",   8,   1, 0, "",          40, 64},
        {"@NATUREZA",                     8,  56},
        {"NOME_CLIENTE",                 11,   1},
        {"@CNPJ",                        11, 104},
        {"ENDERECO_CLIENTE",             13,   1},
        {"BAIRRO_CLIENTE",               13,  80},
        {"CEP_CLIENTE",                  13, 124},
        {"DATA_SAIDA",                   13, 146},
        {"CIDADE_CLIENTE",               15,   1},
        {"FONE_CLIENTE",                 15,  66},
        {"UF_CLIENTE",                   15,  97},
        {"@INSCRICAO",                   15, 106},
    };
    return tabela;
}
const Tabela kEmissaoPrimeira{{"DATA_EMISSAO", 11, 146}};
const Tabela kEmissaoContinuacao{{"DATA_EMISSAO", 11, 148}};

// The rows are 0 because ImprimeItens passes the current item row with the table. @PESO_KG
// (columns 91 to 102) and @QUANTIDADE (from 94) overlap, which works because ValoresDoProduto
// leaves at least one of them empty.
const Tabela& Produto() {
    static const Tabela tabela{
        {"CODIGO_PRODUTO",                0,   2, 7, "#######"},
        {"@DESCRICAO",                    0,  14},
        {"CODIGO_CLASSIFICACAO",          0,  70, 0, "",           4},
        {"CODIGO_SITUACAO_TRIBUTARIA",    0,  77},
        {"CODIGO_UNIDADE_MEDIDA",         0,  85, 0, "",           3},
        {"@PESO_KG",                      0,  91, 12, "#,###,###.000"},
        {"@QUANTIDADE",                   0,  94, 7, "00#.###"},
        {"VALOR_UNITARIO",                0, 106, 10, "###,###,##0.0000"},
        {"TOTAL_ITEM",                    0, 126, 10, kValor},
        {"ALIQUOTA_ICMS",                 0, 140, 0, "#0.0"},
    };
    return tabela;
}

// For rows with neither a product code nor a body observation. The amount shares column 126 with a
// product's total, so both kinds line up.
const Tabela& TextoItem() {
    static const Tabela tabela{
        {"DESCRICAO",                     0,  14, 0, "",          40},
        {"TOTAL_ITEM",                    0, 126, 10, kValor,      0, 0, "", Quando::Positivo},
    };
    return tabela;
}

// Printed once, on the last page, at fixed rows 42 to 52. Boxes without a field of their own get
// the literal "0,00", and @FRETE arrives already formatted from ImprimeTotais, so it has no mask
// here.
const Tabela& Totais() {
    static const Tabela tabela{
        {"BASE_ICMS",                    42,  12, 0, kValor},
        {"IMPOSTO_ICMS",                 42,  44, 0, kValor},
        {"",                             42,  80, 0, "",           0,  0, "0,00"},
        {"",                             42, 110, 0, "",           0,  0, "0,00"},
        {"total_produtos",               42, 138, 0, kValor},
        {"@FRETE",                       44,  12},
        {"",                             44,  44, 0, "",           0,  0, "0,00"},
        {"despesas_acessorias",          44,  80, 0, kValor},
        {"VALOR_TOTAL_IPI",              44, 110, 0, kValor},
        {"valor_total",                  44, 138, 0, kValor},
        {"razao_social_transportadora",  47,   1},
        {"tipo_frete",                   47,  94},
        {"PLACA_VEICULO",                47, 102, 0, "",           0, 32},
        {"@CNPJ_TRANSPORTADORA",         47, 128},
        {"endereco_transportadora",      49,   1},
        {"cidade_transportadora",        49,  82},
        {"uf_transportadora",            49, 120},
        {"inscricao_estadual_transp",    49, 128},
        {"quantidade_volumes",           51,   5, 0, "",           0,  0, "", Quando::NaoZero},
        {"especie_volumes",              51,  20},
        {"marca",                        51,  54},
        {"peso_bruto",                   51, 116, 0, "###.00"},
        {"peso_liquido",                 51, 142, 0, "###.00"},
        {"Numero_Pedido",                52,  30, 0, "",           0,  0, "Pedido No. - "},
    };
    return tabela;
}

// Goes on continued pages as well as the last one, so the amount is that of the whole invoice, not
// of the page. @CLIENTE holds 60 characters at most, columns 40 to 99, and so ends before the
// amount at 105.
const Tabela& Rodape() {
    static const Tabela tabela{
        {"@CLIENTE",                     63,  40},
        {"valor_total",                  63, 105, 0, kValor,       0,  0, "Valor Total: "},
        {"@NUMERO",                      63, 144, 0, "000000",     0,  8},
    };
    return tabela;
}

// Masks in every total and carrier box of a continuation page.
const Tabela& Mascaras() {
    // The positions repeat the boxes of Totais, for example row 42, column 12 for the ICMS base. A
    // box moved there has to be moved here too.
    static const Tabela tabela{
        {"", 42,  12, 0, "", 0, 0, "******"}, {"", 42,  44, 0, "", 0, 0, "******"},
        {"", 42,  80, 0, "", 0, 0, "******"}, {"", 42, 110, 0, "", 0, 0, "******"},
        {"", 42, 138, 0, "", 0, 0, "******"}, {"", 44,  12, 0, "", 0, 0, "******"},
        {"", 44,  44, 0, "", 0, 0, "******"}, {"", 44,  80, 0, "", 0, 0, "******"},
        {"", 44, 110, 0, "", 0, 0, "******"}, {"", 44, 138, 0, "", 0, 0, "******"},
        {"", 47,   2, 0, "", 0, 0, "****************"}, {"", 49,   2, 0, "", 0, 0, "****************"},
        {"", 49,  82, 0, "", 0, 0, "****************"}, {"", 47,  94, 0, "", 0, 0, "**"},
        {"", 47, 102, 0, "", 0, 0, "********"}, {"", 47, 128, 0, "", 0, 0, "********"},
        {"", 49, 120, 0, "", 0, 0, "***"},    {"", 51,   5, 0, "", 0, 0, "***"},
        {"", 49, 128, 0, "", 0, 0, "*********"}, {"", 51,  20, 0, "", 0, 0, "*****"},
        {"", 51, 116, 0, "", 0, 0, "*******"}, {"", 51, 142, 0, "", 0, 0, "*******"},
    };
    return tabela;
}

// One row of the tax summary, printed at the row ImprimeResumo passes. The observation starts at
// column 23, so a text of 22 characters ends at 44, ahead of the tax at 48.
const Tabela& Resumo() {
    static const Tabela tabela{
        {"CODIGO_NATUREZA_OPERACAO",      0,   1, 7},
        {"BASE_CALCULO",                  0,  10, 12, "#,###,##0.00"},
        {"@OBSERVACAO",                   0,  23},
        {"IMPOSTO_DEBITADO",              0,  48, 12, "#,###,##0.00"},
        {"Aliquota",                      0,  65, 0, "##0.00"},
    };
    return tabela;
}

// --- Values of an invoice -------------------------------------------------------------------

// Unlike the shared recipient tax id, an empty one keeps its mask's separators.
QString CnpjCliente(const Corrida& c) {
    const QString tipo = c.Campo(Nome("tipo_pessoa")).AsString();
    const QString cgc = c.Campo(Nome("CGC_CLIENTE")).AsString();
    // Type "E" gets the zero number whatever is stored. Any type other than "E" and "J", an empty
    // one included, takes the CPF mask.
    if (tipo == u"E") return QStringLiteral("00.000.000/0000-00");
    return tipo == u"J" ? U_Impressao_Nota_Saida::MascaraCnpj(cgc) : U_Impressao_Nota_Saida::MascaraCpf(cgc);
}

// As stored for "." or a carrier without digits (the formatting would refuse it).
QString CnpjTransportadora(const Corrida& c) {
    QString cgc = c.Campo(Nome("cgc_transportadora")).AsString();
    const QString tipo = c.Campo(Nome("tipo_pessoa_transp")).AsString();
    if (cgc == u"." || Rotinas::SoNumeros(cgc).isEmpty()) return cgc;
    if (tipo == u"J") return U_TARVO::FormataCNPJ(cgc);
    if (tipo == u"F") return U_TARVO::FormataCPF(cgc);
    // Digits with a type other than "J" or "F" are printed as stored, since the type selects
    // neither format.
    return cgc;
}

// Fills the '@' keys that stay the same for all pages of the invoice. It reads tela.NumeroAtual,
// so ImprimeNota has to set that first.
void ValoresDaNota(Corrida& c) {
    auto& v = c.valores;
    v[Nome("@NUMERO")] = c.tela.NumeroAtual;
    U_Impressao_Nota_Saida::ValoresDestinatario(c.nota, v);
    // Set after ValoresDestinatario so that this form's own version of the tax id is the one that
    // stands.
    v[Nome("@CNPJ")] = CnpjCliente(c);
    v[Nome("@CNPJ_TRANSPORTADORA")] = CnpjTransportadora(c);
    // The label takes 9 of the 60 characters, which leaves 51 for the name.
    v[Nome("@CLIENTE")] = (QStringLiteral("Cliente: ") + c.Campo(Nome("NOME_CLIENTE")).AsString()).left(60);
}

// A product row's description (with the quantity for goods sold by weight) and
// its weight or quantity column.
void ValoresDoProduto(Corrida& c, const db::Query& itens) {
    const bool kg = itens.FieldByName(Nome("CODIGO_UNIDADE_MEDIDA")).AsString() == u"KG";
    const db::Value quantidade = itens.FieldByName(Nome("QUANTIDADE")).Value();
    // The cut to 40 comes before the quantity is appended, so a long description can't push the
    // quantity out.
    QString descricao = itens.FieldByName(Nome("DESCRICAO")).AsString().left(40);
    if (kg) descricao += QStringLiteral(" - ") + text::FormatFloat(Nome("00#.###"), quantidade.AsFloat());
    c.valores[Nome("@DESCRICAO")] = descricao;
    // Both keys are written for each product, with an empty value for the one that does not apply;
    // otherwise the previous row's figure would be printed again. A quantity of 0 also leaves its
    // column empty.
    c.valores[Nome("@PESO_KG")] = kg ? itens.FieldByName(Nome("PESO_LIQUIDO")).Value() : db::Value();
    c.valores[Nome("@QUANTIDADE")] = !kg && quantidade.AsFloat() != 0 ? quantidade : db::Value();
}

// --- Item area -------------------------------------------------------------------------------

bool ObservacaoCorpo(const db::Query& itens) {
    // TotaisPorLinha and ImprimeItens both classify rows with this test, which keeps the counted
    // and the printed lines equal.
    return itens.FieldByName(Nome("codigo_produto")).IsNull() && !itens.FieldByName(Nome("observacao_corpo")).IsNull();
}

// A body observation's printed lines: one per carriage return (line feeds are
// skipped; an empty piece still takes its line), and the rest after the last one.
QStringList PecasDoCorpo(const QString& texto) {
    // "A\r\nB" gives "A" and "B", and "A\r\r\nB" gives "A", "" and "B". A text that ends in a
    // carriage return gets no extra piece, and an empty text gives none, so it takes no line.
    QStringList pecas;
    QString peca;
    for (QChar ch : texto) {
        if (ch == u'\n') continue;
        if (ch == u'\r') {
            pecas << peca;
            peca.clear();
        } else {
            peca += ch;
        }
    }
    if (!peca.isEmpty()) pecas << peca;
    return pecas;
}

// The running total before each counted line of the item area, to know the
// page count before the first page is printed.
std::vector<double> TotaisPorLinha(db::Query& itens) {
    // A product of 10.00, a two-line observation without an amount and a product of 5.00 give {0,
    // 10, 10, 10}. The size is the number of lines, and each entry is the amount that would be
    // carried if a page ended just before that line.
    std::vector<double> totais;
    double total = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const qsizetype linhas =
            ObservacaoCorpo(itens) ? PecasDoCorpo(itens.FieldByName(Nome("observacao_corpo")).AsString()).size() : 1;
        // All lines of one row get the total from before the row, as ImprimeItens adds the amount
        // only after the row's last line.
        totais.insert(totais.end(), std::size_t(linhas), total);
        total += itens.FieldByName(Nome("TOTAL_ITEM")).AsFloat();
    }
    itens.First();
    return totais;
}

// One counted line of the item area; a full page ends first.
void ProximaLinhaContada(U_Transporte::Paginas& p) {
    // Testing before moving means that a page filled exactly by the last item does not break; the
    // break waits until another line really comes.
    if (p.Cheia()) p.Quebra();
    p.ProximaLinha();
    ++p.contagem;
}

// Prints the rows in the three shapes that TotaisPorLinha counted. Each printed line must go
// through ProximaLinhaContada, or the count drifts from the sheet total worked out beforehand.
void ImprimeItens(Corrida& c, U_Transporte::Paginas& p, QString& tipoFrete) {
    db::Query& itens = c.tela.Q_Item_Nota();
    // The source points at c.valores, so the values ValoresDoProduto writes for each row are seen
    // without building it again.
    const U_Posicoes::Fonte fonte{&itens, &c.valores, false};
    for (itens.First(); !itens.Eof(); itens.Next()) {
        // Overwritten on each row, so the caller ends up with the last row's freight type, or an
        // empty string for an invoice without items.
        tipoFrete = itens.FieldByName(Nome("tipo_frete")).AsString();
        if (ObservacaoCorpo(itens)) {
            for (const QString& peca : PecasDoCorpo(itens.FieldByName(Nome("observacao_corpo")).AsString())) {
                ProximaLinhaContada(p);
                if (!peca.isEmpty()) c.rd.Imp(p.linha, 1, peca);
            }
        } else if (itens.FieldByName(Nome("codigo_produto")).IsNull()) {
            ProximaLinhaContada(p);
            U_Posicoes::Imprime(c.rd, TextoItem(), fonte, p.linha);
        } else {
            ProximaLinhaContada(p);
            ValoresDoProduto(c, itens);
            U_Posicoes::Imprime(c.rd, Produto(), fonte, p.linha);
        }
        // Added after the row is printed, so a break inside or before the row carries forward only
        // the amounts of earlier rows.
        p.total += itens.FieldByName(Nome("TOTAL_ITEM")).AsFloat();
    }
}

// --- Blocks after the items ---------------------------------------------------------------------

// The ICMS observations, in up to three pieces of 152 characters on lines of their own.
void ImprimeObservacoes(Corrida& c) {
    db::Query& observacao = U_Impressao_Nota_Saida::AbreObservacoes(
        c.tela, c.tela.Q_Observacao_MetodoC().SQL().ToStringList(), c.Campo(Nome("sequencial_nota_saida")).AsFloat());
    // When the ICMS base equals the product total, nothing is printed and c.linha stays put,
    // although the query has been opened.
    if (c.Campo(Nome("BASE_ICMS")).AsFloat() == c.Campo(Nome("total_produtos")).AsFloat()) return;
    for (observacao.First(); !observacao.Eof(); observacao.Next())
        c.linha += U_Posicoes::ImprimeFatias(c.rd, c.linha, observacao.FieldByName(Nome("OBSERVACAO")).AsString(),
                                             {kPecaObservacao, kPecaObservacao, kPecaObservacao}, {1, 1, 1});
}

// The freight type comes from the item rows, so this can run only after ImprimeItens.
void ImprimeTotais(Corrida& c, const QString& tipoFrete) {
    c.valores[Nome("@FRETE")] =
        text::FormatFloat(Nome(kValor), U_Impressao_Nota_Saida::FreteTotais(c.tela, c.nota, tipoFrete).AsFloat());
    c.Imprime(Totais());
}

// A client abroad: the contract number and the order's observation in up to five
// lines of 79 characters.
void ImprimeExportacao(Corrida& c) {
    c.rd.Imp(52, 60, U_Impressao_Nota_Saida::NumeroContrato(kPrograma, c.Campo(Nome("sequencial_nota_saida")).AsFloat()));
    const QString observacao =
        U_Impressao_Nota_Saida::ObservacaoPedido(kPrograma, c.Campo(Nome("sequencial_pedido")).AsFloat());
    U_Posicoes::ImprimePedacos(c.rd, 54, 1, U_TARVO::JuntaLinhas(Rotinas::RetiraCaracteresEspeciais(observacao)),
                               kPecaExportacao, kLinhasExportacao);
    // Fixed whatever the number of lines printed, so the classifications of an export invoice
    // start at row 59.
    c.linha = 58;
}

// The heading takes row 54 and the entries follow from 55, with c.linha left on the last one. Six
// entries end at row 60, and two rows of classifications then fill 61 and 62, just above the foot
// at 63.
void ImprimeResumo(Corrida& c) {
    c.rd.Imp(54, 1, U_Impressao_Nota_Saida::kCabecalhoResumo);
    c.linha = 54;
    db::Query& resumo = U_Impressao_Nota_Saida::AbreResumo(c.tela, c.Campo(Nome("sequencial_nota_saida")).AsFloat());
    for (resumo.First(); !resumo.Eof(); resumo.Next()) {
        ++c.linha;
        c.valores[Nome("@OBSERVACAO")] = Rotinas::PreencheDireita(resumo.FieldByName(Nome("OBSERVACAO")).AsString(), 22);
        U_Posicoes::Imprime(c.rd, Resumo(), {&resumo, &c.valores, false}, c.linha);
    }
}

// An empty state marks the client abroad. Q_Parametros is open by now because UsaSeloFiscal ran
// earlier in ImprimeNota. With a state and a base percentage other than 0 neither block prints,
// and c.linha keeps its row.
void ImprimeExportacaoOuResumo(Corrida& c) {
    if (c.Campo(Nome("UF_CLIENTE")).AsString().isEmpty())
        ImprimeExportacao(c);
    else if (c.tela.Q_Parametros().FieldByName(Nome("PERCENTUAL_BASE")).AsFloat() == 0)
        ImprimeResumo(c);
}

// The first eight fiscal classifications of the invoice's products, four a line.
void ImprimeClassificacoes(Corrida& c) {
    static const int colunas[] = {1, 18, 34, 50};
    ++c.linha;
    db::Query classificacoes(Data_Base());
    U_Impressao_Nota_Saida::AbreClassificacoes(classificacoes, kPrograma, c.Campo(Nome("sequencial_nota_saida")).AsFloat());
    int n = 0;
    for (classificacoes.First(); !classificacoes.Eof() && n < kMaximoClassificacoes; classificacoes.Next(), ++n) {
        // Codes 0 to 3 go on the first row and 4 to 7 on the second; the sixth has n = 5 and lands
        // at colunas[1], column 18.
        if (n == 4) ++c.linha;
        c.rd.Imp(c.linha, colunas[n % 4],
                 classificacoes.FieldByName(Nome("Codigo_Classificacao")).AsString() + u'-' +
                     classificacoes.FieldByName(Nome("Classificacao_Fiscal")).AsString());
    }
}

// The printed mark with the company's series. An invoice already printed keeps
// its mark and order date, and a previewed one is not marked at all.
void MarcaImpressa(const Corrida& c) {
    if (c.rd.OpcoesPreview.Preview || c.JaImpressa()) return;
    const U_Impressao_Nota_Saida::Serie serie =
        U_Impressao_Nota_Saida::SerieDaEmpresa(kPrograma, c.Campo(Nome("codigo_empresa")).AsFloat());
    // A company whose series is not controlled is marked with series "1".
    U_Impressao_Nota_Saida::MarcaComSerie(kPrograma, serie.controla ? serie.serie.AsString() : QStringLiteral("1"),
                                          c.Campo(Nome("sequencial_nota_saida")).AsFloat(),
                                          c.Campo(Nome("sequencial_pedido")).AsFloat());
}

// --- One invoice -----------------------------------------------------------------------------

// The seal test reads the sales parameters as the screen (or the previous
// invoice) left them; a screen that has not opened them yet gets them for the
// current company.
bool UsaSeloFiscal(hostabi::TF_Nota_Faturada& tela) {
    if (!tela.Q_Parametros().Active()) U_Impressao_Nota_Saida::AbreParametros(tela);
    return tela.Q_Parametros().FieldByName(Nome("utiliza_selo_fiscal")).AsFloat() == 1;
}

void ImprimeCabecalho(const Corrida& c, bool primeira) {
    c.Imprime(Cabecalho());
    c.Imprime(primeira ? kEmissaoPrimeira : kEmissaoContinuacao);
}

// The foot of a page the invoice goes on from, then the next page's header.
void Continua(const Corrida& c, const U_Transporte::Paginas& p, int paginas) {
    // This has to be printed before NovaPagina, while the page being left is still current. The
    // header comes right after it, so the next item line finds its page ready.
    c.rd.Imp(39, 12, U_Impressao_Nota_Saida::kAutorizacao);
    c.Imprime(Mascaras());
    c.rd.Imp(59, 2, U_Transporte::FolhaContinua(p.pagina, paginas));
    c.Imprime(Rodape());
    c.rd.NovaPagina();
    ImprimeCabecalho(c, false);
}

void ImprimeNota(Corrida& c) {
    // Comes before ValoresDaNota, which copies the number into @NUMERO for header and foot.
    c.tela.NumeroAtual = c.Campo(Nome("nota_saida")).AsFloat();
    ValoresDaNota(c);
    ImprimeCabecalho(c, true);
    if (UsaSeloFiscal(c.tela))
        c.rd.Imp(16, 10, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + c.Campo(Nome("SELO_FISCAL")).AsString());

    // The same totals give both the line count and the sheet count, because under kRegras a
    // brought-forward line depends on the amount carried.
    const std::vector<double> totais =
        TotaisPorLinha(U_Impressao_Nota_Saida::AbreItens(c.tela, c.Campo(Nome("sequencial_nota_saida")).AsFloat()));
    const int linhas = int(totais.size());
    const int folhas = U_Transporte::ContaPaginas(kRegras, totais, linhas);
    U_Transporte::Paginas paginas(c.rd, kRegras, linhas, c.linha);
    // Assigned after construction because the callback refers to paginas itself. It holds
    // references to locals, so it must not outlive this call.
    paginas.continua = [&c, &paginas, folhas] { Continua(c, paginas, folhas); };
    QString tipoFrete;
    ImprimeItens(c, paginas, tipoFrete);

    // A fixed starting row, so that the observations do not depend on how many item lines the last
    // page holds.
    c.linha = 37;
    ImprimeObservacoes(c);
    // Continua prints the same text on the earlier pages; an invoice of one page does not get it.
    if (folhas > 1) c.rd.Imp(39, 12, U_Impressao_Nota_Saida::kAutorizacao);
    ImprimeTotais(c, tipoFrete);
    ImprimeExportacaoOuResumo(c);
    // Needs the row left by ImprimeExportacaoOuResumo and must come before ImprimeClassificacoes,
    // which moves c.linha on.
    if (folhas > 1) c.rd.Imp(c.linha, 2, U_Transporte::Folha(folhas, folhas));
    ImprimeClassificacoes(c);
    c.Imprime(Rodape());
    MarcaImpressa(c);
}

}  // namespace

void impressao_nota_saida_solvaro(hostabi::TF_Nota_Faturada& tela) {
    // Cancelling the dialog leaves before the printer settings or the invoice query are touched.
    if (!tela.PrintDialog1().Execute()) return;
    print::TextPrinter& rd = tela.RDprint();
    rd.TamanhoQteLinhas = 66;
    rd.TamanhoQteColunas = 160;
    rd.TamanhoQteLPP = print::TamanhoLPP::Seis;
    rd.FonteTamanhoPadrao = print::FonteTamanho::S20cpp;
    rd.UsaGerenciadorImpr = true;
    U_Impressao_Nota_Saida::RestringeNotas(tela, tela.BaseNotaFiscal);
    db::Query& notas = tela.Q_Imprime_Nota();
    while (!notas.Eof()) {
        rd.Abrir();
        try {
            // A new Corrida for each invoice, so values of one cannot show up on the next.
            Corrida corrida(tela, kPrograma);
            ImprimeNota(corrida);
            notas.Next();
        } catch (...) {
            // Closes the open document before the error goes on to the caller; the remaining
            // invoices are not printed.
            rd.Fechar();
            throw;
        }
        rd.Fechar();
    }
    notas.Close();
}

}  // namespace U_Impressao_Nota_Saida_Solvaro
