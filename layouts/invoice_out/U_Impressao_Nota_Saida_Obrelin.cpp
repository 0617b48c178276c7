/*
 * Fills in an outgoing invoice form from position tables, which give the line, column, width and
 * mask of a field. The public function hands the shared run a query, a page set-up and ImprimeNota
 * as the step for one invoice: header, installments, items, totals, then the mark in the database.
 * Values that are worked out rather than read go into the map of Estado under names starting with
 * @, and must be there before a table that names them is printed. The number to print passes from
 * one invoice to the next through NumeroAtual on the screen object.
 */
#include "U_Impressao_Nota_Saida_Obrelin.h"

#include <QTime>
#include <cmath>

#include "U_Corrida_Documento_Unico.h"
#include "U_Transporte.h"
#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Nota_Saida_Obrelin {

namespace {

using U_Corrida_Documento_Unico::Nota;
using U_Corrida_Documento_Unico::Reabre;
using U_Posicoes::Escreve;

const char* const kValor = "###,###,##0.00";

// The invoice, its client, carrier, order and load, reached through the load
// items of the invoice; restricted to the selection by the run.
const QStringList kNotas{
    QStringLiteral("SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA,"),
    QStringLiteral("NOTA_SAIDA.NOTA_SAIDA,"),
    QStringLiteral("NOTA_SAIDA.SITUACAO,"),
    QStringLiteral("NOTA_SAIDA.DATA_SAIDA,"),
    QStringLiteral("NOTA_SAIDA.DATA_EMISSAO,"),
    QStringLiteral("NOTA_SAIDA.TOTAL_PRODUTOS,"),
    QStringLiteral("NOTA_SAIDA.VALOR_TOTAL,"),
    QStringLiteral("NOTA_SAIDA.OBSERVACOES,"),
    QStringLiteral("NOTA_SAIDA.DESCONTO,"),
    QStringLiteral("NOTA_SAIDA.FRETE,"),
    QStringLiteral("NOTA_SAIDA.DESPESAS_ACESSORIAS,"),
    QStringLiteral("NOTA_SAIDA.OBSERVACOES_CORPO,"),
    QStringLiteral("NOTA_SAIDA.OBSERVACOES_ADICIONAIS,"),
    QStringLiteral("NOTA_SAIDA.QUANTIDADE_VOLUMES,"),
    QStringLiteral("NOTA_SAIDA.ESPECIE_VOLUMES,"),
    QStringLiteral("NOTA_SAIDA.MARCA,"),
    QStringLiteral("DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,"),
    QStringLiteral("NOTA_SAIDA.PESO_BRUTO,"),
    QStringLiteral("NOTA_SAIDA.PESO_LIQUIDO,"),
    QStringLiteral("CLIENTE.RAZAO_SOCIAL  RAZAO_SOCIAL_CLIENTE,"),
    QStringLiteral("CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO ENDERECO_CLIENTE,"),
    QStringLiteral("CLIENTE.BAIRRO BAIRRO_CLIENTE,"),
    QStringLiteral("CLIENTE.CGC    CGC_CLIENTE,"),
    QStringLiteral("CLIENTE.INSCRICAO_ESTADUAL  INSCRICAO_ESTADUAL_CLIENTE,"),
    QStringLiteral("CLIENTE.FONE FONE_CLIENTE,"),
    QStringLiteral("CLIENTE.CIDADE CIDADE_CLIENTE,"),
    QStringLiteral("CLIENTE.CEP  CEP_CLIENTE,"),
    QStringLiteral("CLIENTE.TIPO_PESSOA,"),
    QStringLiteral("CLIENTE.UF  UF_CLIENTE,"),
    QStringLiteral("CLIENTE.SUFRAMA,"),
    QStringLiteral("TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,"),
    QStringLiteral("(CASE WHEN (TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NULL) THEN 'O PROPRIO' ELSE "
                   "TRANSPORTADORA.RAZAO_SOCIAL END) RAZAO_SOCIAL_TRANSPORTADORA,"),
    QStringLiteral("TRANSPORTADORA.ENDERECO ||' '|| TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,"),
    QStringLiteral("TRANSPORTADORA.BAIRRO  BAIRRO_TRANSPORTADORA,"),
    QStringLiteral("TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,"),
    QStringLiteral("TRANSPORTADORA.UF UF_TRANSPORTADORA,"),
    QStringLiteral("TRANSPORTADORA.CGC CGC_TRANSPORTADORA,"),
    QStringLiteral("TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,"),
    QStringLiteral("PEDIDO.PEDIDO_CLIENTE,"),
    QStringLiteral("PEDIDO.OBSERVACAO_NOTA,"),
    QStringLiteral("PEDIDO.DESCONTO_ESPECIAL,"),
    QStringLiteral("ROMANEIO.PLACA_VEICULO,"),
    QStringLiteral("TARVO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,"),
    QStringLiteral("TARVO_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,"),
    QStringLiteral("TARVO_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,"),
    QStringLiteral("TARVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,"),
    QStringLiteral("TARVO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,"),
    QStringLiteral("TARVO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI"),
    QStringLiteral("FROM TARVO_MAT.NOTA_SAIDA,"),
    QStringLiteral("TARVO_FIN.CLIENTE,"),
    QStringLiteral("TARVO_VEN.TRANSPORTADORA,"),
    QStringLiteral("TARVO_VEN.PEDIDO,"),
    QStringLiteral("TARVO_VEN.ROMANEIO,"),
    QStringLiteral("TARVO_VEN.ITEM_ROMANEIO"),
    QStringLiteral("WHERE CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE"),
    QStringLiteral("AND ITEM_ROMANEIO.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO"),
    QStringLiteral("AND ITEM_ROMANEIO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("AND ITEM_ROMANEIO.TIPO_ITEM IN ('GE','EX') "),
    QStringLiteral("AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = PEDIDO.SEQUENCIAL_TRANSPORTADORA"),
    QStringLiteral("AND ROMANEIO.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO"),
};

// Lines here are absolute on the page. A row with an empty field name prints the fixed text in its
// last member, as the XX does. The @ rows are looked up in the values of Estado, the others in the
// invoice query.
const U_Posicoes::Tabela kCabecalho{
    // campo                        linha col larg mascara  corte
    {"",                             2,  90, 0, "",        0, 0, "XX"},
    {"@NUMERO",                      3, 124},
    {"DESCRICAO_NATUREZA_OPERACAO",  7,   2},
    {"CODIGO_NATUREZA_OPERACAO",     7,  47},
    {"RAZAO_SOCIAL_CLIENTE",        10,   2},
    {"@CNPJ",                       10,  90},
    {"DATA_EMISSAO",                10, 125},
    {"ENDERECO_CLIENTE",            12,   2},
    {"BAIRRO_CLIENTE",              12,  65},
    {"CEP_CLIENTE",                 12, 104},
    {"DATA_SAIDA",                  12, 125, 0, "",       10},
    {"CIDADE_CLIENTE",              14,   2},
    {"UF_CLIENTE",                  14,  84},
    {"INSCRICAO_ESTADUAL_CLIENTE",  14,  90},
    {"@HORA",                       14, 126},
};

const U_Posicoes::Tabela kParcela{
    {"numero_titulo",               0,   2},
    {"vencimento",                  0,  24},
    {"valor_parcela",               0,  44, 21, kValor},
};

const U_Posicoes::Tabela kItem{
    {"CODIGO_PRODUTO",              0,   1, 8},
    {"NOME_PRODUTO",                0,  10, 0, "",              50},
    {"classificacao_fiscal",        0,  62},
    {"codigo_situacao_tributaria",  0,  67},
    {"codigo_unidade_medida",       0,  74},
    {"QUANTIDADE",                  0,  84, 6, ",0.00"},
    {"VALOR_UNITARIO",              0,  95, 12, "#,##0.00####"},
    {"VALOR_TOTAL_PRODUTO",         0, 119, 14, "##,###,##0.00#"},
    {"@ALIQUOTA",                   0, 132, 5},
};

// Gives a position that prints a run of asterisks. It points into the tail of one 16-character
// literal: for 6 it skips 10 characters and leaves 6. The count must therefore stay between 0 and
// 16, and since the literal is static the pointer stays valid for as long as the tables live.
U_Posicoes::Posicao Asteriscos(int linha, int coluna, int quantos) {
    static const char* const kAsteriscos = "****************";
    return {"", linha, coluna, 0, "", 0, 0, kAsteriscos + (16 - quantos)};
}

// Takes the place of kFinal on a page that is continued: the boxes for totals and carrier get
// asterisks, and the invoice number is still printed at its usual foot position. When a box moves
// in kFinal, its asterisks have to move here too.
const U_Posicoes::Tabela kContinua{
    Asteriscos(42, 14, 6), Asteriscos(42, 40, 6), Asteriscos(42, 63, 6), Asteriscos(42, 93, 6), Asteriscos(42, 123, 6),
    Asteriscos(44, 14, 6), Asteriscos(44, 40, 6), Asteriscos(44, 63, 6), Asteriscos(44, 93, 6), Asteriscos(44, 123, 6),
    Asteriscos(47, 6, 16), Asteriscos(47, 82, 3),  Asteriscos(47, 87, 8),  Asteriscos(47, 102, 3), Asteriscos(47, 114, 8),
    Asteriscos(49, 6, 16), Asteriscos(49, 65, 16), Asteriscos(49, 102, 3), Asteriscos(49, 114, 9),
    Asteriscos(51, 6, 3),  Asteriscos(51, 28, 5),  Asteriscos(51, 103, 7), Asteriscos(51, 127, 7),
    {"@NUMERO", 63, 124},
};

// Printed once, on the last page. The rows without a field name put a fixed 0,00 into boxes for
// which the query brings no value. @TRANSPORTADORA and @OBSERVACAO are filled by ImprimeNota
// shortly before.
const U_Posicoes::Tabela kFinal{
    {"base_icms",                  42,  10, 15, kValor},
    {"imposto_icms",               42,  35, 15, kValor},
    {"",                           42,  72, 0, "",        0, 0, "0,00"},
    {"",                           42,  99, 0, "",        0, 0, "0,00"},
    {"total_produtos",             42, 114, 21, kValor},
    {"frete",                      44,  10, 15, kValor},
    {"",                           44,  72, 0, "",        0, 0, "0,00"},
    {"valor_total_ipi",            44,  91, 12, kValor},
    {"valor_total",                44, 114, 21, kValor},
    {"razao_social_transportadora",47,   2},
    {"tipo_frete",                 47,  81},
    {"placa_veiculo",              47,  85},
    {"@TRANSPORTADORA",            47, 107},
    {"endereco_transportadora",    49,   2},
    {"cidade_transportadora",      49,  64},
    {"uf_transportadora",          49, 101},
    {"inscricao_estadual_transp",  49, 107},
    {"quantidade_volumes",         51,   4},
    {"especie_volumes",            51,  21},
    {"Peso_Bruto",                 51, 103, 9, "#,##0.000"},
    {"Peso_Liquido",               51, 126, 9, "#,##0.000"},
    {"@OBSERVACAO",                54,  10},
    {"@NUMERO",                    63, 124},
};

// The number as the form prints it: its last six digits.
QString TextoNumero(double numero) { return U_Impressao_Nota_Saida::Digitos(numero).right(6); }

// Lives for one invoice. The values are kept across its pages, so a continued page repeats the
// same number and client document without working them out again.
struct Estado {
    Nota& n;
    QHash<QString, db::Value> valores;

    // Needs @NUMERO and @CNPJ in the values already. The time is taken anew on each call, so a
    // continued page shows the moment of its own header.
    void Cabecalho() {
        valores[QStringLiteral("@HORA")] = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
        U_Posicoes::Imprime(n.rd, kCabecalho, {&n.notas, &valores});
    }
};

// Prints the installments between header and items, on the first page only, because the page
// change in Itens repeats just the header.
void Parcelas(Estado& e) {
    db::Query& titulos = e.n.tela.Q_TituloNota();
    Reabre(titulos, {{"Sequencial_Nota_Saida", e.n.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat()}});
    // Two to a line: the second of a line sits 64 columns to the right.
    static const U_Posicoes::Tabela segunda = [] {
        U_Posicoes::Tabela t = kParcela;
        for (auto& p : t) p.coluna += 64;
        return t;
    }();
    for (int i = 0; !titulos.Eof(); titulos.Next(), ++i)
        U_Posicoes::Imprime(e.n.rd, i % 2 ? segunda : kParcela, {&titulos, &e.valores}, 17 + i / 2);
    titulos.Close();
}

// The item rows with the carry-over rule of the form: a page holds 18 row lines
// (17 once an amount has been brought forward), the amount carried closes a full
// page of an invoice with more than 17 rows, and the pages counted up front bound
// how many new pages it starts.
void Itens(Estado& e, int linhas) {
    print::TextPrinter& rd = e.n.rd;
    db::Query& itens = e.n.tela.Q_Item_Pedido();
    // The division by 18.0 keeps the fraction so that ceil can round up: 40 rows give 2.22 and so
    // 3. That is an upper bound, as 40 plain rows need only two page changes (18, 17 and 5 rows).
    int restantes = int(std::ceil(linhas / 18.0));
    bool transportar = false;
    int folga = 0, usadas = 0, linha = 20;
    double total = 0;
    // First is needed because ImprimeNota has already run this query to its end to count the rows.
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++linha;
        if (transportar && total > 0) {
            Escreve(rd, linha, 10, U_Transporte::DeTransporte(total));
            folga = 1;
            transportar = false;
            ++linha;
        }
        ++usadas;
        // A row with a product id is a product line. A row whose id is zero carries only an
        // observation, which is printed one line lower and so uses two lines; with no text it
        // still leaves its one line blank.
        if (itens.FieldByName(QStringLiteral("Id_Item_Saida_Produto")).AsFloat() != 0) {
            const db::Value aliquota = itens.FieldByName(QStringLiteral("ALIQUOTA_ICMS")).Value();
            // A missing rate uses a mask without a compulsory digit, while a rate of zero is
            // printed as 0%.
            e.valores[QStringLiteral("@ALIQUOTA")] =
                text::FormatFloat(aliquota.IsNull() ? QStringLiteral("##%") : QStringLiteral("0%"), aliquota.AsFloat());
            U_Posicoes::Imprime(rd, kItem, {&itens, &e.valores}, linha);
            // The sum is not reset at a page change, so the amount carried is the total since the
            // first item and not that of the page.
            total += itens.FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).AsFloat();
        } else if (const db::Value obs = itens.FieldByName(QStringLiteral("Observacao")).Value(); !obs.IsNull()) {
            Escreve(rd, linha + 1, 15, U_TARVO::JuntaLinhas(obs.AsString()));
            ++usadas;
            ++linha;
        }
        if (usadas > 17 - folga && linhas > 17) {
            transportar = true;
            ++linha;
            Escreve(rd, linha, 28, U_Transporte::ATransportar(total));
            if (restantes != 0) {
                // The asterisks belong to the page being left, so they must be printed before
                // NovaPagina.
                U_Posicoes::Imprime(rd, kContinua, {&e.n.notas, &e.valores});
                rd.NovaPagina();
                e.Cabecalho();
                linha = 20;
                --restantes;
                usadas = 0;
            }
        }
    }
}

// The mark of an invoice printed now: its state (and, with a given first number,
// the form's series), committed like every other printed mark.
void Marca(const Nota& n) {
    // Update and COMMIT travel in one PL/SQL block, so the mark is permanent as soon as the call
    // succeeds and a failure on a later invoice does not undo it.
    db::Query marca(U_Impressao_Nota_Saida::Data_Base());
    marca.SQL().Add(QStringLiteral("BEGIN "));
    marca.SQL().Add(QStringLiteral("UPDATE TARVO_MAT.NOTA_SAIDA "));
    if (n.tela.NumeroInformado == 0) {
        marca.SQL().Add(QStringLiteral("   SET SITUACAO = 'I' "));
    } else {
        marca.SQL().Add(QStringLiteral("   SET SITUACAO = 'I' ,"));
        marca.SQL().Add(QStringLiteral("       SERIE = 'U' "));
    }
    marca.SQL().Add(QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; "));
    marca.SQL().Add(QStringLiteral("COMMIT; "));
    marca.SQL().Add(QStringLiteral("END; "));
    U_Impressao_Nota_Saida::Define(marca, "sequencial_nota_saida", n.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    marca.ExecSQL();
}

void ImprimeNota(Nota& n) {
    hostabi::TF_Nota_Faturada& tela = n.tela;
    Estado e{n, {}};
    const bool impressa = n.Campo(QStringLiteral("SITUACAO")).AsString() == u"I";
    // With no first number given, the invoice's own number is used and also becomes NumeroAtual.
    // Otherwise a new invoice takes NumeroAtual, while one already printed keeps its own number
    // and leaves the counter alone: at 500, a new, a printed and another new invoice get 500,
    // their own and 501, if no form control is set.
    double numero = tela.NumeroAtual;
    if (tela.NumeroInformado == 0) tela.NumeroAtual = numero = n.Campo(QStringLiteral("Nota_Saida")).AsFloat();
    else if (impressa) numero = n.Campo(QStringLiteral("Nota_Saida")).AsFloat();
    e.valores[QStringLiteral("@NUMERO")] = TextoNumero(numero);
    e.valores[QStringLiteral("@CNPJ")] = U_Corrida_Documento_Unico::DocumentoCliente(n);

    db::Query& itens = tela.Q_Item_Pedido();
    Reabre(itens, {{"seq_nota", n.Campo(QStringLiteral("sequencial_nota_saida")).AsFloat()}});
    // The rows are counted before anything is printed, because Itens needs the count to decide
    // whether amounts are carried at all.
    int linhas = 0;
    for (; !itens.Eof(); itens.Next()) ++linhas;

    e.Cabecalho();
    Parcelas(e);
    Itens(e, linhas);
    e.valores[QStringLiteral("@TRANSPORTADORA")] = U_Corrida_Documento_Unico::DocumentoTransportadora(n, {});
    e.valores[QStringLiteral("@OBSERVACAO")] = U_TARVO::JuntaLinhas(n.Campo(QStringLiteral("OBSERVACAO_NOTA")).AsString());
    U_Posicoes::Imprime(n.rd, kFinal, {&n.notas, &e.valores});

    // Marked only after its last table has been printed. A reprint changes neither the state nor
    // the series.
    if (!impressa) {
        Marca(n);
        if (tela.NumeroInformado != 0) tela.NumeroAtual += 1;
    }
    if (U_TARVO::LeConfiguracao(QStringLiteral("controla_formulario")).AsFloat() > 0) tela.NumeroAtual += 1;
}

}  // namespace

void impressao_nota_saida_obrelin(hostabi::TF_Nota_Faturada& tela) {
    U_Corrida_Documento_Unico::Executa(
        tela, {.impressora = &hostabi::TF_Nota_Faturada::RDprintObrelin,
               .confirmacao = U_Corrida_Documento_Unico::Confirmacao::DialogoConfiguracao,
               .pagina = [](print::TextPrinter& rd) {
                   rd.TamanhoQteLinhas = 66;
                   rd.TamanhoQteColunas = 140;
                   rd.FonteTamanhoPadrao = print::FonteTamanho::S17cpp;
               },
               .instrucao = kNotas,
               .imprime = ImprimeNota});
}

}  // namespace U_Impressao_Nota_Saida_Obrelin
