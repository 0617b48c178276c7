/*
 * Prints a return over one or more pages, numbering it first and carrying the product total across
 * the breaks. Compoe sets the order: Numera fills the values that the header and both foot tables
 * read, Cabecalho opens the first page, Itens prints the rows and changes pages, and the
 * observation and kFecho close the last page. The values in c.valores last for the whole return,
 * so continued pages repeat the same number; only the postal code and the rates are written again
 * on the way.
 */
#include "U_Formulario_Devolucao_Varnique.h"

#include "U_Documento_Devolucao_Cliente.h"
#include "U_Impressao_Nota_Devolucao.h"
#include "U_Transporte_Devolucao.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/sys/Settings.h"

namespace U_Formulario_Devolucao_Varnique {

namespace {

using namespace U_Impressao_Nota_Devolucao;

const char* const kValor = "###,###,##0.00";
constexpr int kLinhaItens = 18;
constexpr int kLinhasPorPagina = 20;  // of the page count
constexpr int kItensPorPagina = 19;   // before a carry-over

// campo                        linha col larg mascara            corte fonte prefixo
const U_Posicoes::Tabela kCabecalho{
    {"",                             3, 112, 0, "",                 0,  0, "X"},
    {"@NUMERO",                      3, 130},
    {"DESCRICAO_NATUREZA_OPERACAO",  8,  24, 0, "",                25},
    {"CODIGO_NATUREZA_OPERACAO",     8,  50},
    {"@CLIENTE",                    11,  24},
    {"CGC_CLIENTE",                 11, 101},
    {"DATA_EMISSAO",                11, 126},
    {"ENDERECO_CLIENTE",            13,  24},
    {"BAIRRO_CLIENTE",              13,  81},
    {"@CEP",                        13, 109},
    {"DATA_ENTRADA",                13, 126, 0, "",                10},
    {"CIDADE_CLIENTE",              15,  24},
    {"FONE_CLIENTE",                15,  75},
    {"UF_CLIENTE",                  15,  92},
    {"INSCRICAO_ESTADUAL_CLIENTE",  15, 102},
    {"@HORA_ENTRADA",               15, 126},
};

const U_Posicoes::Tabela kContinua{
    {"", 41,  24, 0, "", 0, 0, "******"}, {"", 41,  52, 0, "", 0, 0, "******"}, {"", 41,  72, 0, "", 0, 0, "******"},
    {"", 41,  94, 0, "", 0, 0, "******"}, {"", 41, 114, 0, "", 0, 0, "******"},
    {"", 43,  24, 0, "", 0, 0, "******"}, {"", 43,  52, 0, "", 0, 0, "******"}, {"", 43,  94, 0, "", 0, 0, "******"},
    {"", 43, 114, 0, "", 0, 0, "******"},
    {"", 46,  24, 0, "", 0, 0, "****************"}, {"", 46, 109, 0, "", 0, 0, "***"},
    {"", 46, 114, 0, "", 0, 0, "********"},
    {"", 48,  24, 0, "", 0, 0, "****************"}, {"", 48,  81, 0, "", 0, 0, "*******"},
    {"", 48, 114, 0, "", 0, 0, "*********"},
    {"", 50,  30, 0, "", 0, 0, "***"}, {"", 50,  46, 0, "", 0, 0, "*****"}, {"", 50,  64, 0, "", 0, 0, "DIVERSAS"},
    {"", 50, 102, 0, "", 0, 0, "*******"}, {"", 50, 119, 0, "", 0, 0, "*******"},
    {"@TEXTO_FISCAL", 53, 78},
    {"@NUMERO",       64, 124},
};

const U_Posicoes::Tabela kFecho{
    {"BASE_ICMS",                   41,  24, 15, kValor},
    {"IMPOSTO_ICMS",                41,  41, 15, kValor},
    {"",                            41,  72,  0, "",                0,  0, "0,00"},
    {"FRETE",                       43,  24, 15, kValor},
    {"",                            41,  94,  0, "",                0,  0, "0,00"},
    {"TOTAL_PRODUTOS",              41, 105, 21, kValor},
    {"",                            43,  52,  0, "",                0,  0, "0,00"},
    {"",                            43,  94,  0, "",                0,  0, "0,00"},
    {"VALOR_TOTAL",                 43, 105, 21, kValor},
    {"RAZAO_SOCIAL_TRANSPORTADORA", 46,  24},
    {"TIPO_FRETE",                  46,  91},
    {"UF_TRANSPORTADORA",           46, 109},
    {"CGC_TRANSPORTADORA",          46, 114},
    {"ENDERECO_TRANSPORTADORA",     48,  24},
    {"CIDADE_TRANSPORTADORA",       48,  81},
    {"QUANTIDADE_VOLUMES",          50,  30},
    {"ESPECIE_VOLUMES",             50,  46},
    {"PESO_BRUTO",                  50, 102,  9, "#,##0.000"},
    {"PESO_LIQUIDO",                50, 119,  9, "#,##0.000"},
    {"@TEXTO_FISCAL",               53,  78},
    {"@NUMERO",                     64, 124},
};

QStringList DocumentoVarnique() {
    U_Documento_Devolucao_Cliente::Variante v;
    v.entrada = {QStringLiteral("NOTA_ENTRADA.USO_INTERNO")};
    // Each address part comes from the rural property when the entry invoice has one, else from
    // the client; the outer join below keeps invoices without a property. Registration, postal
    // code and state are left empty when the client's state is 'EX', even if a property is given.
    v.enderecos = {
        QStringLiteral("NVL(PROPRIEDADE_RURAL.ENDERECO,CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO) ENDERECO_CLIENTE"),
        QStringLiteral("NVL(PROPRIEDADE_RURAL.BAIRRO, CLIENTE.BAIRRO) BAIRRO_CLIENTE"),
        QStringLiteral("DECODE(CLIENTE.UF,'EX','',NVL(PROPRIEDADE_RURAL.INSCRICAO_ESTADUAL,CLIENTE.INSCRICAO_ESTADUAL)) "
                       "INSCRICAO_ESTADUAL_CLIENTE"),
        QStringLiteral("NVL(PROPRIEDADE_RURAL.CIDADE,CLIENTE.CIDADE) CIDADE_CLIENTE"),
        QStringLiteral("DECODE(CLIENTE.UF,'EX','',NVL(PROPRIEDADE_RURAL.CEP,CLIENTE.CEP)) CEP_CLIENTE"),
        QStringLiteral("DECODE(CLIENTE.UF,'EX','',NVL(PROPRIEDADE_RURAL.UF,CLIENTE.UF)) UF_CLIENTE"),
    };
    v.cgc = QStringLiteral("NVL(PROPRIEDADE_RURAL.CNPJ,CLIENTE.CGC)   CGC_CLIENTE");
    v.fone = QStringLiteral("NVL(PROPRIEDADE_RURAL.TELEFONE,CLIENTE.FONE) FONE_CLIENTE");
    v.tabelas = {QStringLiteral("TARVO_COOP.PROPRIEDADE_RURAL")};
    v.condicoes = {
        QStringLiteral("   AND NOTA_ENTRADA.ID_PROPRIEDADE_RURAL = PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL(+)")};
    return U_Documento_Devolucao_Cliente::Documento(v);
}

// A return not printed before gets a new number, recorded at once; the mark goes
// with it unless its entry invoice is printed or cancelled.
void Numera(Corrida& c) {
    if (!Situacao(c, "SITUACAO_DEVOLUCAO", {"I"})) c.numero = NumeroRegistrado(c, !Situacao(c, "SITUACAO", {"I", "C"}));
    // Taken after the line above, since that may just have replaced c.numero.
    c.valores[QStringLiteral("@NUMERO")] = SeisUltimos(c.numero);
    c.valores[QStringLiteral("@CLIENTE")] =
        c.Campo(QStringLiteral("CODIGO_CLIENTE")).AsString() + QStringLiteral("- ") +
        c.Campo(QStringLiteral("RAZAO_SOCIAL_CLIENTE")).AsString();
    // The header cuts the same field to 10 characters for the date, and this takes what follows
    // from position 10. A text of 19 characters leaves 9, the separating character and the time; a
    // bare date leaves nothing.
    c.valores[QStringLiteral("@HORA_ENTRADA")] = c.Campo(QStringLiteral("DATA_ENTRADA")).AsString().mid(10, 20);
    c.valores[QStringLiteral("@TEXTO_FISCAL")] = sys::Settings::Text(QStringLiteral("Varnique/TextoFiscal"));
}

// The postal code as stored on the return's first page, split 5-3 on the pages after.
void Cabecalho(Corrida& c, bool primeira) {
    const QString cep = c.Campo(QStringLiteral("CEP_CLIENTE")).AsString();
    c.valores[QStringLiteral("@CEP")] = primeira ? cep : CepPartido(cep);
    c.Imprime(kCabecalho);
}

void Aliquotas(Corrida& c, const db::Query& itens, const Formulario& f) {
    for (const char* campo : f.aliquotas) {
        // Stored under "@" and the field's name, where the item table finds it; this has to run
        // before each item prints, or the row would show the previous item's rates.
        c.valores[u'@' + QLatin1String(campo)] = Aliquota(itens.FieldByName(QLatin1String(campo)).Value());
    }
}

int Linhas(db::Query& itens) {
    int linhas = 0;
    for (itens.First(); !itens.Eof(); itens.Next())
        linhas += itens.FieldByName(QStringLiteral("OBSERVACAO")).IsNull() ? 1 : 2;
    // Back to the first row, because the loop in Itens starts from wherever the query stands.
    itens.First();
    return linhas;
}

// The items with carry-over: a page holds 19 item and observation lines (18 once
// an amount was brought forward), and a return breaks only when its count gives
// more than one page.
void Itens(Corrida& c, const Formulario& f) {
    db::Query itens(Data_Base());
    itens.SQL().Assign(f.itens);
    itens.ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetValue(c.Id());
    itens.Open();
    // Rounds up: 20 lines give 1 page, 21 give 2, and a return without items gives 0 and skips the
    // loop.
    const int paginas = (Linhas(itens) + kLinhasPorPagina - 1) / kLinhasPorPagina;
    int restantes = paginas;
    // Created anew for each return, so its total does not run on from the one before.
    U_Transporte_Devolucao::Transporte transporte(c.rd, 32, 32);
    int linha = kLinhaItens, naPagina = 0;
    for (; !itens.Eof(); itens.Next()) {
        ++linha;
        transporte.Traz(linha);
        ++naPagina;
        Aliquotas(c, itens, f);
        U_Posicoes::Imprime(c.rd, f.item, {&itens, &c.valores}, linha);
        const db::Value observacao = itens.FieldByName(QStringLiteral("OBSERVACAO")).Value();
        if (!observacao.IsNull()) {
            ++naPagina;
            ++linha;
            // Cut to 80 characters so that an observation takes exactly one line, as Linhas
            // counted it.
            c.rd.Imp(linha, 33, U_TARVO::JuntaLinhas(observacao.AsString()).left(80));
        }
        // Added before the page test, so the amount carried forward includes this item.
        transporte.total += itens.FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).AsFloat();
        // An item and its observation are not split, so the count can jump over the limit: 18
        // lines plus such an item make 20. The test therefore looks for fewer than the limit
        // rather than for equality.
        if (naPagina < kItensPorPagina - transporte.ajuste || paginas <= 1) continue;
        transporte.Leva(linha);
        if (restantes == 0) continue;
        // The boxes belong to the page being left, so they print before NovaPagina; the header and
        // the restart of both counters belong to the new one.
        c.Imprime(kContinua);
        c.rd.NovaPagina();
        Cabecalho(c, false);
        linha = kLinhaItens;
        --restantes;
        naPagina = 0;
    }
}

void Observacao(const Corrida& c) {
    ImprimeFatias(c.rd, U_TARVO::JuntaLinhas(c.Campo(QStringLiteral("OBSERVACAO")).AsString()), 36, 33, 80, 3);
}

// The observation and the totals come after Itens because only then is the last page the current
// one.
void Compoe(Corrida& c, const Formulario& f) {
    Numera(c);
    Cabecalho(c, true);
    Itens(c, f);
    Observacao(c);
    c.Imprime(kFecho);
}

}  // namespace

QStringList ItensQuantidade() {
    QStringList sql = kItens;
    // Replaces the second line of a copy of kItens, so it relies on the value column standing at
    // index 1 there; kItens itself stays unchanged for the other forms.
    sql[1] = QStringLiteral("DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO VALOR_TOTAL_PRODUTO, ");
    return sql;
}

void Imprime(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd, const Formulario& formulario) {
    // The callback refers to formulario without copying it, so it has to outlive the run.
    // Marca::Propria goes with Numera, which deals with number and mark while each return is
    // composed.
    const Layout layout{
        .pagina = {68, 137, print::TamanhoLPP::Oito, print::FonteTamanho::S17cpp},
        .propriedadeTela = false,
        .marca = Marca::Propria,
        .documento = DocumentoVarnique(),
        .compoe = [&formulario](Corrida& corrida) { Compoe(corrida, formulario); },
    };
    Executa(tela, rd, layout);
}

}  // namespace U_Formulario_Devolucao_Varnique
