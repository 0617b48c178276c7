/*
 * Prints an invoice that mixes products and services on a variant of the Caspiro form.
 * Formulario() holds the form as data, taking the Caspiro tables and changing single boxes through
 * Variante; Compoe does the printing and is handed to Executa as a callback. Compoe reads the
 * items twice, first to count grid lines and then to print them, with products going to the grid
 * and services to a separate area whose next line is kept in Servicos. The grid object asks that
 * area through callbacks whether a form is full. Totals are printed after the items, because two
 * of them are summed on the way.
 */
#include "U_Impressao_Nota_Avulsa_Fendral.h"

#include "U_Formulario_Avulsa_Caspiro.h"
#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Nota_Avulsa_Fendral {

namespace {

using U_Formulario_Avulsa_Caspiro::Corrida;

// Shared by the totals tables and the withholdings, so that amounts look the same in both places.
constexpr const char* kValor = "###,###,##0.00";
// The service area: its first form line, the first after a form break, and the
// last one a form holds (a service line past it ends the form).
constexpr int kPrimeiroServico = 34;
constexpr int kServicoContinuacao = 35;
constexpr int kUltimoServico = 38;

// The Caspiro table with the boxes of `trocas` (same line and column) replaced
// and those of `mais` added.
U_Posicoes::Tabela Variante(const U_Posicoes::Tabela& base, const U_Posicoes::Tabela& trocas, const U_Posicoes::Tabela& mais) {
    U_Posicoes::Tabela tabela;
    for (const U_Posicoes::Posicao& p : base) {
        const U_Posicoes::Posicao* troca = nullptr;
        // The search does not stop at a hit, so of two replacements for the same place the last
        // wins. A replacement whose line and column match nothing in the base is dropped without a
        // sign; a new box must therefore be passed in `mais`.
        for (const U_Posicoes::Posicao& t : trocas)
            if (t.linha == p.linha && t.coluna == p.coluna) troca = &t;
        tabela.push_back(troca ? *troca : p);
    }
    tabela.insert(tabela.end(), mais.begin(), mais.end());
    return tabela;
}

// Form lines; printed one line higher.
// clang-format off
// campo                          linha col larg mascara   corte fonte prefixo
const U_Formulario_Avulsa_Caspiro::Formulario& Formulario() {
    static const U_Formulario_Avulsa_Caspiro::Formulario formulario{
        .variante = {.programa = QString(), .servicos = true},
        .deslocamento = -1,
        .sempreNumera = true,
        .dobra = true,
        .capacidade = 8,
        .primeiraLinha = 22,
        .colunaDeTransporte = 1,
        .colunaDescricao = 7,
        .larguraDescricao = 36,
        .colunaObservacao = 7,
        .cabecalho = {
            {"",                             2, 63, 0, "",        0, 0, "XX"},
            {"@DESCRICAO_NATUREZA_OPERACAO", 7,  1, 0, "",       25},
            {"CODIGO_NATUREZA_OPERACAO",     7, 33},
            {"@NOME_CLIENTE",               10,  2},
            {"@CNPJ",                       10, 63},
            {"DATA_EMISSAO",                10, 87},
            {"@ENDERECO_CLIENTE",           12,  2},
            {"@BAIRRO_CLIENTE",             12, 48},
            {"CEP_CLIENTE",                 12, 73},
            {"DATA_SAIDA",                  12, 87},
            {"@CIDADE_CLIENTE",             14,  2},
            {"FONE_CLIENTE",                14, 45},
            {"UF_CLIENTE",                  14, 59},
            {"@RG",                         14, 63},
            {"@HORA",                       14, 87},
        },
        .continuacao = {
            {"",                             2, 63, 0, "",        0, 0, "XX"},
            {"@NUMERO",                      2, 86, 0, "000000"},
            {"@NATUREZA_TEXTO",              7,  1},
            {"CODIGO_NATUREZA_OPERACAO",     7, 33},
            {"@NOME_CLIENTE",               10,  2},
            {"@CNPJ",                       10, 63},
            {"DATA_EMISSAO",                10, 87},
            {"@ENDERECO_CLIENTE",           12,  2},
            {"@BAIRRO_CLIENTE",             12, 48},
            {"CEP_CLIENTE",                 12, 73},
            {"DATA_SAIDA",                  12, 87},
            {"@CIDADE_CLIENTE",             14,  2},
            {"FONE_CLIENTE",                14, 45},
            {"UF_CLIENTE",                  14, 59},
        },
        .item = U_Formulario_Avulsa_Caspiro::ItemCaspiro(),
        .asteriscos = Variante(U_Formulario_Avulsa_Caspiro::AsteriscosCaspiro(), {},
                               {{"", 36, 82, 0, "", 0, 0, "*****"}, {"", 38, 82, 0, "", 0, 0, "*****"}}),
        .rodapeNumero = {63, 5},
        .linhaTitulos = 17,
        .observacaoCorpo = {30, 7, 90, 4},
        // The products' own sum beside the stored products total; the service tax box.
        .totais = Variante(U_Formulario_Avulsa_Caspiro::TotaisCaspiro(),
                           {{"@TOTAL_ITENS_PRODUTO",       42, 82, 0, kValor},
                            {"TOTAL_PRODUTOS",             44, 82, 0, kValor}},
                           {{"VALOR_ISS",                  37, 82, 0, kValor},
                            {"@TOTAL_ITENS_SERVICO",       39, 82, 0, kValor}}),
    };
    return formulario;
}
// clang-format on

// Where the next service description prints, in form lines, and the services'
// own total.
struct Servicos {
    int linha = kPrimeiroServico;
    double total = 0;
};

// A service's description: up to 68 characters whole, longer always as three
// pieces (68, 68 and up to 200 characters, folded); the area then moves one line on.
void ImprimeServico(const Corrida& c, const U_Formulario_Avulsa_Caspiro::Formulario& f, const db::Query& item, Servicos& s) {
    const QString descricao = U_TARVO::JuntaLinhas(item.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    // The length is tested before folding, so a description of exactly 68 characters still prints
    // unfolded and on one line.
    if (descricao.size() <= 68) {
        c.rd.Imp(s.linha + f.deslocamento, 2, descricao);
    } else {
        const QString dobrada = U_Formulario_Avulsa_Caspiro::Texto(f, descricao);
        // 150 characters give pieces of 68, 68 and 14; text after character 336 is not printed. An
        // empty third piece prints nothing but still uses its line, so a long description starting
        // on 34 fills 34 to 36 at most and leaves the next service on 38: three steps in the loop
        // and one after it.
        const QString pedacos[] = {dobrada.left(68), dobrada.mid(68, 68), dobrada.mid(136, 200)};
        for (const QString& pedaco : pedacos) {
            if (!pedaco.isEmpty()) c.rd.Imp(s.linha + f.deslocamento, 2, pedaco);
            ++s.linha;
        }
    }
    ++s.linha;
}

// The federal withholdings of the invoice, from printed line 53.
void ImprimeRetencoes(const Corrida& c) {
    db::Query retencoes(U_Impressao_Nota_Avulsa::Data_Base());
    // Grouping by description and rate gives one printed line for each tax at each rate, with the
    // debited amounts added up. Tax types 1, 2 and 11 are left out.
    retencoes.SQL().Assign({
        QStringLiteral("SELECT I.DESCRICAO, T.ALIQUOTA,"),
        QStringLiteral("SUM(T.IMPOSTO_DEBITADO) IMPOSTO_DEBITADO"),
        QStringLiteral("FROM TARVO_FIS.TRIBUTACAO_SAIDA T,"),
        QStringLiteral("TARVO_FIS.TIPO_IMPOSTO I"),
        QStringLiteral("WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA"),
        QStringLiteral("AND T.CODIGO_TIPO_IMPOSTO   = I.CODIGO_TIPO_IMPOSTO"),
        QStringLiteral("AND I.CODIGO_TIPO_IMPOSTO NOT IN (1,2,11)"),
        QStringLiteral("GROUP BY I.DESCRICAO, T.ALIQUOTA"),
    });
    retencoes.ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).SetValue(c.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    retencoes.Open();
    // These are printed lines, without the form's shift: heading on 53, first tax on 54. An
    // invoice without such taxes prints neither.
    int linha = 53;
    if (!retencoes.IsEmpty()) c.rd.Imp(linha, 2, QStringLiteral("RETENCAO CONFORME LEI 10833/2003"));
    ++linha;
    for (retencoes.First(); !retencoes.Eof(); retencoes.Next(), ++linha) {
        c.rd.Imp(linha, 2, retencoes.FieldByName(QStringLiteral("DESCRICAO")).AsString());
        c.rd.Imp(linha, 14, text::FormatFloat(QStringLiteral("##0.00%"), retencoes.FieldByName(QStringLiteral("ALIQUOTA")).AsFloat()));
        c.rd.Imp(linha, 22, ::CompletaEsquerda(
                                text::FormatFloat(QString::fromLatin1(kValor), retencoes.FieldByName(QStringLiteral("IMPOSTO_DEBITADO")).AsFloat()), 10));
    }
}

void Compoe(Corrida& c) {
    const auto& f = Formulario();
    U_Formulario_Avulsa_Caspiro::Numera(c, f);
    const auto itens = U_Formulario_Avulsa_Caspiro::Itens(f.variante);
    const auto produto = [](const db::Query& item) { return item.FieldByName(QStringLiteral("TIPO")).AsString() == u"P"; };
    int linhas = 0;
    // This first pass only counts, because the grid has to know its number of lines before it
    // prints the first. A service adds no line for its description, which goes to the service
    // area, but its observation does count, as that prints in the grid.
    c.ParaCada(itens, [&](const db::Query& item, int) {
        linhas += (produto(item) ? U_Formulario_Avulsa_Caspiro::LinhasDoItem(item, f) : 0) +
                  U_Formulario_Avulsa_Caspiro::LinhasDaObservacao(item);
    });
    U_Formulario_Avulsa_Caspiro::ImprimeCabecalho(c, f);
    U_Formulario_Avulsa_Caspiro::ImprimeTitulos(c, f);
    // A form also ends when its service area is used up, whatever room the item
    // grid still has; the service area restarts with each form.
    Servicos servicos;
    double produtos = 0;
    U_Formulario_Avulsa_Caspiro::Grade grade(c, f, linhas);
    // The callbacks hold references to `servicos`, which is declared before the grid and so
    // outlives it. They must be set before the item loop, where Verifica is called after each
    // item.
    grade.quebraTambem = [&] { return servicos.linha > kUltimoServico; };
    grade.aoContinuar = [&] { servicos.linha = kServicoContinuacao; };
    grade.aposDeTransporte = [&] { ++servicos.linha; };
    c.ParaCada(itens, [&](const db::Query& item, int) {
        const double valor = item.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat();
        // The running page total takes the value of every item, whatever its type, while
        // `produtos` and `servicos.total` take only types P and S.
        grade.paginas().total += valor;
        if (produto(item)) {
            produtos += valor;
            grade.Item(item);
        } else if (item.FieldByName(QStringLiteral("TIPO")).AsString() == u"S") {
            servicos.total += valor;
            ImprimeServico(c, f, item, servicos);
        } else {
            // An item of another type prints no description, yet uses up one line of the service
            // area.
            ++servicos.linha;
        }
        grade.Observacao(item);
        grade.Verifica();
    });
    // Both sums must be stored before the totals are printed, since f.totais looks them up under
    // these names.
    c.valores[QStringLiteral("@TOTAL_ITENS_PRODUTO")] = produtos;
    c.valores[QStringLiteral("@TOTAL_ITENS_SERVICO")] = servicos.total;
    U_Formulario_Avulsa_Caspiro::ImprimeBloco(c, f, f.observacaoCorpo, c.Campo(QStringLiteral("OBSERVACOES_CORPO")).AsString());
    U_Formulario_Avulsa_Caspiro::Imprime(c, f, f.totais);
    ImprimeRetencoes(c);
}

}  // namespace

void impressao_nota_avulsa_fendral(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    static const U_Impressao_Nota_Avulsa::Layout layout = U_Formulario_Avulsa_Caspiro::Layout(Formulario(), {}, Compoe);
    U_Impressao_Nota_Avulsa::Executa(tela, rd, layout);
}

}  // namespace U_Impressao_Nota_Avulsa_Fendral
