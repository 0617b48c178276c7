/*
 * Prints invoices on a 100-column form, composing each page here and leaving the selection and the
 * loop over invoices to U_Corrida_Documento_Unico. ImprimeNota is the path for one invoice: it
 * settles the number, counts the item lines, prints header, instalments, items, observations and
 * totals, and finally marks the invoice as printed. The layout lives in position tables whose
 * names beginning with "@" are looked up in Estado::valores, so those values must be stored before
 * the table that uses them is printed. The current number is shared through the screen's
 * NumeroAtual: Numera sets it, Marca writes it, and it moves on only after that.
 */
#include "U_Impressao_Nota_Saida_Caspiro.h"

#include "U_Corrida_Documento_Unico.h"
#include "U_Layouts.h"
#include "U_Transporte.h"
#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/sys/Settings.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Nota_Saida_Caspiro {

namespace {

using U_Corrida_Documento_Unico::Nota;
using U_Corrida_Documento_Unico::Reabre;
using U_Impressao_Nota_Saida::Data_Base;
using U_Impressao_Nota_Saida::Define;
using U_Posicoes::Escreve;

// Formats the instalment amounts as well as the totals, and keeps two decimals and a leading digit
// for zero.
const char* const kValor = "###,###,##0.00";
// Goes to the carrier document lookup as its tag; the statements in this layout spell the same
// text out themselves.
const QString kTag = QStringLiteral("/*PRG #6467*/");

// The invoice, its client (or the rural property it goes to), carrier, driver,
// order and load, reached through the load items; restricted to the selection by
// the run.
const QStringList kNotas{
    QStringLiteral("SELECT /*PRG #6467*/ NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA,"),
    QStringLiteral("NOTA_SAIDA.NOTA_SAIDA,"),
    QStringLiteral("NOTA_SAIDA.SITUACAO,"),
    QStringLiteral("P.CODIGO_EMPRESA,"),
    QStringLiteral("P.SEQUENCIAL_PEDIDO,"),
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
    QStringLiteral("C.RAZAO_SOCIAL  RAZAO_SOCIAL_CLIENTE,"),
    QStringLiteral("DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.ENDERECO ||' '|| C.NUMERO,PR.NOME||'-'||PR.ENDERECO) ENDERECO_CLIENTE,"),
    QStringLiteral("DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.BAIRRO,' ') BAIRRO_CLIENTE,"),
    QStringLiteral("C.CGC    CGC_CLIENTE,"),
    QStringLiteral("DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.INSCRICAO_ESTADUAL,PR.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,"),
    QStringLiteral("DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.FONE,PR.FONE) FONE_CLIENTE,"),
    QStringLiteral("DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.CIDADE,PR.CIDADE) CIDADE_CLIENTE,"),
    QStringLiteral("DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.CEP,PR.CEP) CEP_CLIENTE,"),
    QStringLiteral("C.TIPO_PESSOA,"),
    QStringLiteral("DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.UF,PR.UF) UF_CLIENTE,"),
    QStringLiteral("C.SUFRAMA,"),
    QStringLiteral("T.SEQUENCIAL_TRANSPORTADORA,"),
    QStringLiteral("(CASE WHEN (T.SEQUENCIAL_TRANSPORTADORA IS NULL) THEN 'O PROPRIO' ELSE T.RAZAO_SOCIAL END) RAZAO_SOCIAL_TRANSPORTADORA,"),
    QStringLiteral(" DECODE(R.NOME_MOTORISTA, NULL, F.NOME, R.NOME_MOTORISTA) NOME_MOTORISTA,"),
    QStringLiteral("(CASE WHEN (T.SEQUENCIAL_TRANSPORTADORA IS NULL) THEN 'O PROPRIO' ELSE T.RAZAO_SOCIAL END)||' - '||"
                   "DECODE(R.NOME_MOTORISTA, NULL, F.NOME, R.NOME_MOTORISTA) TRANSPORTATORA_E_MOTORISTA,"),
    QStringLiteral("T.ENDERECO ||' '|| T.NUMERO ENDERECO_TRANSPORTADORA,"),
    QStringLiteral("T.BAIRRO  BAIRRO_TRANSPORTADORA,"),
    QStringLiteral("T.CIDADE CIDADE_TRANSPORTADORA,"),
    QStringLiteral("T.UF UF_TRANSPORTADORA,"),
    QStringLiteral("T.CGC CGC_TRANSPORTADORA,"),
    QStringLiteral("T.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,"),
    QStringLiteral("P.PEDIDO_CLIENTE,"),
    QStringLiteral("P.OBSERVACAO_NOTA,"),
    QStringLiteral("P.DESCONTO_ESPECIAL,"),
    QStringLiteral("P.NUMERO_PEDIDO,"),
    QStringLiteral("R.PLACA_VEICULO,"),
    QStringLiteral("TARVO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,"),
    QStringLiteral("TARVO_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,"),
    QStringLiteral("TARVO_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,"),
    QStringLiteral("TARVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,"),
    QStringLiteral("TARVO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,"),
    QStringLiteral("TARVO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI"),
    QStringLiteral("FROM TARVO_MAT.NOTA_SAIDA,"),
    QStringLiteral("TARVO_FIN.CLIENTE C,"),
    QStringLiteral("TARVO_AGR.PROPRIEDADE_RURAL PR,"),
    QStringLiteral("TARVO_VEN.TRANSPORTADORA T,"),
    QStringLiteral("TARVO_VEN.PEDIDO P,"),
    QStringLiteral("TARVO_VEN.ROMANEIO R,"),
    QStringLiteral("TARVO_VEN.ITEM_ROMANEIO I,"),
    QStringLiteral("TARVO_RH.FUNCIONARIO F"),
    QStringLiteral("WHERE C.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE"),
    QStringLiteral("  AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
    QStringLiteral("  AND I.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("  AND I.TIPO_ITEM IN ('GE','EX') "),
    QStringLiteral("  AND T.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA"),
    QStringLiteral("  AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"),
    QStringLiteral("  AND PR.ID_PROPRIEDADE_RURAL (+) = NOTA_SAIDA.ID_PROPRIEDADE_RURAL"),
    QStringLiteral("  AND F.CODIGO_FUNCIONARIO(+) = R.CODIGO_MOTORISTA"),
};

// Printed again at the top of each further page, so @CNPJ must be in the values before the first
// page and stay there. The cut of 10 on DATA_SAIDA keeps the date and drops the time when the text
// is in the dd/mm/yyyy hh:mm form.
const U_Posicoes::Tabela kCabecalho{
    // campo                        linha col larg mascara  corte
    {"",                             2,  63, 0, "",        0, 0, "XX"},
    {"DESCRICAO_NATUREZA_OPERACAO",  7,   2},
    {"CODIGO_NATUREZA_OPERACAO",     7,  34},
    {"RAZAO_SOCIAL_CLIENTE",        10,   2},
    {"@CNPJ",                       10,  64},
    {"DATA_EMISSAO",                10,  87},
    {"ENDERECO_CLIENTE",            12,   2},
    {"BAIRRO_CLIENTE",              12,  48},
    {"CEP_CLIENTE",                 12,  73},
    {"DATA_SAIDA",                  12,  87, 0, "",       10},
    {"CIDADE_CLIENTE",              14,   2},
    {"UF_CLIENTE",                  14,  60},
    {"INSCRICAO_ESTADUAL_CLIENTE",  14,  64},
};

// The four instalment places: two lines of two.
struct Lugar {
    // One row, then the starting columns of the number, the due date and the amount, then the
    // width the amount is padded to.
    int linha, numero, vencimento, valor, largura;
};
const Lugar kParcelas[4] = {{17, 2, 17, 31, 15}, {18, 2, 17, 31, 15}, {17, 50, 65, 78, 21}, {18, 50, 65, 78, 21}};

// The line is 0 throughout because Itens passes the actual row to Imprime. @PRODUTO and @ALIQUOTA
// are rebuilt for each printed item. The product text is at most 25 + 1 + 20 = 46 characters, so
// the cut of 50 does not shorten it.
const U_Posicoes::Tabela kItem{
    {"CODIGO_PRODUTO",              0,   2},
    {"@PRODUTO",                    0,   8, 0, "",              50, 64},
    {"codigo_situacao_tributaria",  0,  48},
    {"codigo_unidade_medida",       0,  52},
    {"QUANTIDADE",                  0,  55, 6, ",0.00"},
    {"VALOR_UNITARIO",              0,  65, 12, "#,##0.000000"},
    {"VALOR_TOTAL_PRODUTO",         0,  79, 14, "##,###,##0.00#"},
    {"@ALIQUOTA",                   0,  92, 5},
};

// Makes a box of asterisks without building a string: it points into the tail of a 16-character
// literal.
U_Posicoes::Posicao Asteriscos(int linha, int coluna, int quantos) {
    // A string literal lives as long as the program, so the pointer kept in a table entry stays
    // valid after the function returns.
    static const char* const kAsteriscos = "****************";
    // For quantos 6 the pointer skips 10 characters and 6 remain. The argument must lie between 0
    // and 16, since a larger one would point before the literal.
    return {"", linha, coluna, 0, "", 0, 0, kAsteriscos + (16 - quantos)};
}

// Printed at the foot of a page that is not the last, where asterisks fill the boxes of the totals
// and the carrier. The order number and the plant's registration are real values even there, at
// the same places as in kFinal, so a move has to be made in both tables.
const U_Posicoes::Tabela kContinua{
    Asteriscos(42, 8, 6),  Asteriscos(42, 24, 6), Asteriscos(42, 50, 6), Asteriscos(42, 70, 6), Asteriscos(42, 82, 6),
    {"NUMERO_PEDIDO", 39, 8, 0, "", 0, 0, "Nr. Pedido: "},
    {"@PLANTA", 40, 78},
    Asteriscos(44, 8, 6),  Asteriscos(44, 24, 6), Asteriscos(44, 50, 6), Asteriscos(44, 70, 6), Asteriscos(44, 82, 6),
    Asteriscos(47, 4, 16), Asteriscos(47, 58, 2), Asteriscos(47, 60, 8), Asteriscos(47, 75, 3),
    Asteriscos(49, 4, 16), Asteriscos(49, 48, 16), Asteriscos(49, 71, 3), Asteriscos(49, 75, 9),
    Asteriscos(51, 10, 3), Asteriscos(51, 20, 5), Asteriscos(51, 72, 7), Asteriscos(51, 85, 7),
};

// The foot of the last page, printed once the items are done. It needs @PLANTA, @TRANSPORTADORA
// and @OBSERVACAO in the values. The boxes with a literal "0,00" read no field: whatever the
// invoice holds, they print that text.
const U_Posicoes::Tabela kFinal{
    {"NUMERO_PEDIDO",              39,   8, 0, "",       0,  0, "Nr. Pedido: "},
    {"@PLANTA",                    40,  78},
    {"base_icms",                  42,   3, 0, kValor},
    {"imposto_icms",               42,  22, 0, kValor},
    {"",                           42,  50, 0, "",       0,  0, "0,00"},
    {"",                           42,  70, 0, "",       0,  0, "0,00"},
    {"total_produtos",             42,  82, 0, kValor},
    {"frete",                      44,   3, 0, kValor},
    {"",                           44,  22, 0, "",       0,  0, "0,00"},
    {"",                           44,  50, 0, "",       0,  0, "0,00"},
    {"",                           44,  70, 0, "",       0,  0, "0,00"},
    {"valor_total",                44,  82, 0, kValor},
    {"TRANSPORTATORA_E_MOTORISTA", 47,   4, 0, "",       0, 64},
    {"tipo_frete",                 47,  58},
    {"placa_veiculo",              47,  60},
    {"@TRANSPORTADORA",            47,  75},
    {"endereco_transportadora",    49,   4},
    {"cidade_transportadora",      49,  48},
    {"uf_transportadora",          49,  71},
    {"inscricao_estadual_transp",  49,  75},
    {"quantidade_volumes",         51,  10},
    {"especie_volumes",            51,  20},
    {"Peso_Bruto",                 51,  72, 9, "#,##0.000"},
    {"Peso_Liquido",               51,  85, 9, "#,##0.000"},
    {"@OBSERVACAO",                54,  10},
};

// Reads a number from whichever dataset is passed in; n.Campo, by contrast, gives a field of the
// current invoice. The name is taken as Latin-1, so it has to be a plain field name.
double Campo(const db::DataSet& d, const char* campo) { return d.FieldByName(QString::fromLatin1(campo)).AsFloat(); }

// A new number for an invoice not printed before, drawn and recorded in one
// transaction under the number table's lock; an invoice printed before (by this
// run's selection or, as the lock shows, by another workstation since) keeps its own.
void Numera(Nota& n) {
    hostabi::TF_Nota_Faturada& tela = n.tela;
    // A number given by the user wins: nothing is drawn or locked, and NumeroAtual keeps the value
    // the screen holds.
    if (tela.NumeroInformado != 0) return;
    // Lock, check, draw and update share one transaction. The return inside the lambda leaves only
    // the lambda, so the transaction still ends in the normal way.
    U_Impressao_Nota_Saida::EmTransacao([&] {
        // Must come before the check below. Without the lock, two workstations could both find the
        // invoice unprinted and each draw a number for it.
        U_Numeracao::TravaSequencia(QStringLiteral("PRG #6467"));
        const U_Numeracao::Gravado gravado =
            U_Impressao_Nota_Saida::NotaGravada(n.Campo(QStringLiteral("sequencial_nota_saida")).AsFloat());
        // The stored number is reused, so a reprint neither consumes a new number nor runs the
        // update.
        if (gravado.impresso) {
            tela.NumeroAtual = gravado.numero;
            return;
        }
        const double empresa = n.Campo(QStringLiteral("Codigo_Empresa")).AsFloat();
        // The form's number box holds six digits.
        tela.NumeroAtual = U_Impressao_Nota_Saida::PulaMilhao(U_Impressao_Nota_Saida::ProximaNota(empresa, QStringLiteral("PRG #6467")));
        // The update is handed over as a callback and not run directly. It reads tela.NumeroAtual
        // by reference at the moment it runs, so the number has to be assigned before this call.
        U_Impressao_Nota_Saida::MarcaSemDuplicar(empresa, tela.NumeroAtual, n.Campo(QStringLiteral("sequencial_nota_saida")).AsFloat(), [&] {
            db::Query& numeracao = tela.Q_Atualiza_Nota();
            // The query belongs to the screen and serves one invoice after another, so it is
            // closed before new parameters are set.
            numeracao.Close();
            Define(numeracao, "nota", tela.NumeroAtual);
            Define(numeracao, "empresa", empresa);
            Define(numeracao, "sequencial_pedido", n.Campo(QStringLiteral("sequencial_pedido")).AsFloat());
            Define(numeracao, "sequencial_nota_saida", n.Campo(QStringLiteral("sequencial_nota_saida")).AsFloat());
            numeracao.ExecSQL();
        });
    });
}

// The factor of the instalments' index on the issue date: 1 for the currency
// itself and for instalments without an index.
double FatorIndice(const Nota& n) {
    db::Query indice(Data_Base());
    indice.SQL().Assign({
        QStringLiteral("SELECT /*PRG #6467*/ tarvo_fin.valor_indice( t.codigo_indice, :p_data_base) valor_indice,"),
        QStringLiteral("       i.descricao"),
        QStringLiteral("  FROM tarvo_fin.titulo_receber t, tarvo_mat.nota_saida n, tarvo_ven.pedido p, tarvo_fin.indice i,"),
        QStringLiteral("       tarvo_fin.relacionamento_titulo_receber r"),
        QStringLiteral(" WHERE t.sequencial_titulo_receber = r.sequencial_titulo_receber"),
        QStringLiteral("   AND r.sequencial_pedido         = p.sequencial_pedido"),
        QStringLiteral("   AND p.sequencial_pedido         = n.sequencial_pedido"),
        QStringLiteral("   AND t.codigo_indice             = i.codigo_indice"),
        QStringLiteral("   AND n.sequencial_nota_saida     = :p_sequencial_nota_saida"),
    });
    // The index is valued on the issue date, not on the day of printing, so a reprint asks for the
    // same day's value.
    Reabre(indice, {{"p_sequencial_nota_saida", n.Campo(QStringLiteral("sequencial_nota_saida")).AsFloat()},
                    {"p_data_base", n.Campo(QStringLiteral("data_emissao"))}});
    // The join to the index table drops instalments without an index, so no rows means there is
    // nothing to convert.
    if (indice.IsEmpty()) return 1;
    // Amounts already in the currency need no conversion; the comparison ignores case.
    if (indice.FieldByName(QStringLiteral("descricao")).AsString().toUpper() == u"REAL") return 1;
    // The first row's index stands for the whole invoice. With an index value of 5.25, an
    // instalment of 100.00 prints as 525.00.
    return Campo(indice, "valor_indice");
}

void Parcelas(const Nota& n) {
    db::Query& titulos = n.tela.Q_TituloNota();
    // Reopened with this invoice's key, so that no rows of the previous invoice remain.
    Reabre(titulos, {{"Sequencial_Nota_Saida", n.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat()}});
    // Fetched once, before the loop, because a single factor applies to the instalments of the
    // invoice.
    const double fator = FatorIndice(n);
    // Stops at four because kParcelas has four places; the test on i also keeps the index inside
    // the array. With fewer instalments the remaining places stay blank.
    for (int i = 0; i < 4 && !titulos.Eof(); titulos.Next(), ++i) {
        const Lugar& l = kParcelas[i];
        Escreve(n.rd, l.linha, l.numero, titulos.FieldByName(QStringLiteral("numero_titulo")).AsString());
        Escreve(n.rd, l.linha, l.vencimento, titulos.FieldByName(QStringLiteral("vencimento")).AsString());
        // The factor is applied before formatting, and the text is then padded to the width of its
        // place, 15 on the left side and 21 on the right, so amounts of different lengths end in
        // the same column.
        Escreve(n.rd, l.linha, l.valor,
                Rotinas::PreencheEsquerda(text::FormatFloat(QString::fromLatin1(kValor), Campo(titulos, "valor_parcela") * fator),
                                          l.largura));
    }
    titulos.Close();
}

// The lines an item row takes: its own, and one or two for its observation.
int LinhasDoItem(const db::DataSet& itens) {
    const db::Value obs = itens.FieldByName(QStringLiteral("OBSERVACAO_PRODUTO")).Value();
    // A null observation takes no line, but an empty text that is not null still counts as one;
    // Itens makes the same distinction when it prints.
    if (obs.IsNull()) return 1;
    // The limit of 55 must equal the cut in Itens. A text of 55 characters gives 2 lines in all
    // and one of 56 gives 3; if the two limits differed, the page break would work with a wrong
    // total.
    return obs.AsString().size() > 55 ? 3 : 2;
}

// What the steps of one invoice share: the invoice itself and the computed "@" values. A new one
// is made per invoice, so no value leaks from one to the next.
struct Estado {
    Nota& n;
    QHash<QString, db::Value> valores;
    // Looks fields up in both the invoice dataset and the computed values; called for the first
    // page and again after each page break.
    void Cabecalho() { U_Posicoes::Imprime(n.rd, kCabecalho, {&n.notas, &valores}); }
};

// The item rows with the form's carry-over rule: a page breaks once it holds more
// than 15 lines (14 after an amount brought forward) of an invoice of more than 15
// lines, while the page holds fewer lines than the whole invoice.
void Itens(Estado& e, int linhas) {
    print::TextPrinter& rd = e.n.rd;
    db::Query& itens = e.n.tela.Q_Item_Pedido();
    bool transportar = false;
    // folga is the line given up to an amount brought forward, usadas counts the lines taken on
    // the current page, and linha is the next row to print on, 21 being the first item row of page
    // one.
    int folga = 0, usadas = 0, linha = 21;
    // Runs through the whole invoice and is not reset at a page break, so the amount carried is
    // the sum of the items so far, not that of one page.
    double total = 0;
    // First() is needed because ImprimeNota has already read the query to its end to count the
    // lines.
    for (itens.First(); !itens.Eof(); itens.Next()) {
        // The amount brought forward waits for the next item, so it is printed only when another
        // row really follows.
        if (transportar && total > 0) {
            Escreve(rd, linha, 1, U_Transporte::DeTransporte(total));
            // From here on the page limit is 15 - 1 = 14 lines, because the amount brought forward
            // uses one; it stays so for the later pages.
            folga = 1;
            transportar = false;
            ++linha;
        }
        // Counted before the test on the id, just as ImprimeNota counts a line for each row of the
        // query.
        ++usadas;
        // A row whose id is 0 prints nothing and adds nothing to the total, though its line has
        // been counted.
        if (Campo(itens, "Id_Item_Saida_Produto") != 0) {
            // A missing rate gets a mask without a compulsory digit, which keeps it apart from a
            // real rate of zero, printed as 0%.
            const db::Value aliquota = itens.FieldByName(QStringLiteral("ALIQUOTA_ICMS")).Value();
            e.valores[QStringLiteral("@ALIQUOTA")] =
                text::FormatFloat(aliquota.IsNull() ? QStringLiteral("##%") : QStringLiteral("0%"), aliquota.AsFloat());
            e.valores[QStringLiteral("@PRODUTO")] = itens.FieldByName(QStringLiteral("NOME_PRODUTO")).AsString().left(25) + u'/' +
                                                    itens.FieldByName(QStringLiteral("NOME_LINHA")).AsString().left(20);
            U_Posicoes::Imprime(rd, kItem, {&itens, &e.valores}, linha);
            ++linha;
            const db::Value obs = itens.FieldByName(QStringLiteral("OBSERVACAO_PRODUTO")).Value();
            if (!obs.IsNull()) {
                const QString texto = obs.AsString();
                // The post-increment prints on the current row and leaves linha on the next free
                // one.
                rd.ImpF(linha++, 7, texto.left(55), 64);
                ++usadas;
                if (texto.size() > 55) {
                    // Takes characters 56 to 175 of the observation; anything beyond that is not
                    // printed.
                    rd.ImpF(linha++, 7, texto.mid(55, 120), 64);
                    ++usadas;
                }
            }
            total += Campo(itens, "VALOR_TOTAL_PRODUTO");
        }
        // Tested after a whole item, so an item is never parted from its observation. With 20
        // one-line items, the sixteenth gives 16 > 15, 20 > 15 and 16 < 20, and the page breaks.
        // With exactly 16 the last test fails, and the invoice stays on one page without a
        // carry-over.
        if (usadas > 15 - folga && linhas > 15 && usadas < linhas) {
            transportar = true;
            // Leaves one blank row between the last item and the carried amount: after 16 one-line
            // items from row 21, linha is 37 and the amount goes to 38, just above the order
            // number on 39.
            ++linha;
            Escreve(rd, linha, 28, U_Transporte::ATransportar(total));
            // The foot has to be printed before NovaPagina and the header after it, since both
            // write to whichever page is current.
            U_Posicoes::Imprime(rd, kContinua, {&e.n.notas, &e.valores});
            rd.NovaPagina();
            e.Cabecalho();
            // Further pages start one row lower than the first, with the brought-forward amount
            // taking that row.
            linha = 22;
            usadas = 0;
        }
    }
}

void Observacoes(const Nota& n) {
    db::Query& obs = n.tela.Q_Observacao_Caspiro();
    Reabre(obs, {{"seq_nota", n.Campo(QStringLiteral("sequencial_nota_saida")).AsFloat()}});
    // Starts at row 34 on the page where the items ended and gives one row to each observation;
    // JuntaLinhas is applied because a text has only that one row.
    for (int linha = 34; !obs.Eof(); obs.Next(), ++linha)
        Escreve(n.rd, linha, 2, U_TARVO::JuntaLinhas(obs.FieldByName(QStringLiteral("Observacao")).AsString()));
}

void Declaracao(const Nota& n) {
    const QString texto = U_Layouts::DeclaracaoEmbalagem();
    for (int i = 0; i < 6; ++i) n.rd.ImpF(53 + i, 2, Rotinas::RetiraCaracteresEspeciais(texto.mid(i * 60, 60)), 64);
    // The seventh piece takes characters 361 to 400, so the form shows at most 400 characters of
    // the declaration.
    n.rd.ImpF(59, 2, Rotinas::RetiraCaracteresEspeciais(texto.mid(360, 40)), 64);
}

void Marca(const Nota& n) {
    db::Query marca(Data_Base());
    QStringList linhas{QStringLiteral("BEGIN"), QStringLiteral("UPDATE /*PRG #6467*/ TARVO_MAT.NOTA_SAIDA ")};
    // Both cases set the status to 'I'; a number given by the user also sets the series to 'U'.
    if (n.tela.NumeroInformado == 0)
        linhas << QStringLiteral("   SET SITUACAO = 'I' ");
    else
        linhas << QStringLiteral("   SET SITUACAO = 'I' ,") << QStringLiteral("       SERIE = 'U' ");
    // The loop reaches the stock account entries through the lots of the order's items and writes
    // the invoice number on them as their document. The COMMIT inside the block makes the status
    // and those documents permanent together.
    linhas << QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; ") << QStringLiteral("FOR reg IN (")
           << QStringLiteral(" SELECT /*PRG #6467*/ l.sequencial_conta_corrente")
           << QStringLiteral("   FROM tarvo_ven.item_pedido_lote l, tarvo_ven.item_pedido i, tarvo_mat.nota_saida n")
           << QStringLiteral("  WHERE l.sequencial_item_pedido = i.sequencial_item_pedido")
           << QStringLiteral("    AND i.sequencial_pedido      = n.sequencial_pedido")
           << QStringLiteral("    AND n.sequencial_nota_saida  = :sequencial_nota_saida  ) LOOP")
           << QStringLiteral("UPDATE /*PRG #6467*/ tarvo_ven.conta_corrente_produto") << QStringLiteral("SET documento = :nota_saida")
           << QStringLiteral("WHERE sequencial_conta_corrente = reg.sequencial_conta_corrente;") << QStringLiteral("END LOOP;")
           << QStringLiteral("COMMIT;") << QStringLiteral("END;");
    marca.SQL().Assign(linhas);
    // The name occurs twice in the block, in the update and in the cursor, and is defined once
    // here.
    Define(marca, "sequencial_nota_saida", n.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    // Takes the number as it stands now, so Marca must run before ImprimeNota moves NumeroAtual
    // on.
    Define(marca, "nota_saida", n.tela.NumeroAtual);
    marca.ExecSQL();
}

void ImprimeNota(Nota& n) {
    hostabi::TF_Nota_Faturada& tela = n.tela;
    // Comes first so that the number is settled before Marca needs it at the end.
    Numera(n);
    Estado e{n, {}};
    // Needed by the header, and therefore stored before the first call to Cabecalho.
    e.valores[QStringLiteral("@CNPJ")] = U_Corrida_Documento_Unico::DocumentoCliente(n);
    // Stored this early because a page break inside Itens prints kContinua, which already shows
    // it.
    e.valores[QStringLiteral("@PLANTA")] = sys::Settings::Text(QStringLiteral("Caspiro/InscricaoPlanta"));

    db::Query& itens = tela.Q_Item_Pedido();
    Reabre(itens, {{"seq_nota", n.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat()}});
    int linhas = 0;
    // A first pass over the items, just for the number of lines: Itens must know the length of the
    // whole invoice to decide on a page break. The pass leaves the query at its end.
    for (; !itens.Eof(); itens.Next()) linhas += LinhasDoItem(itens);

    e.Cabecalho();
    Parcelas(n);
    Itens(e, linhas);
    Observacoes(n);
    // This value and the next appear only in kFinal, so they can wait until the items are printed.
    e.valores[QStringLiteral("@TRANSPORTADORA")] = U_Corrida_Documento_Unico::DocumentoTransportadora(n, kTag);
    e.valores[QStringLiteral("@OBSERVACAO")] = U_TARVO::JuntaLinhas(n.Campo(QStringLiteral("OBSERVACAO_NOTA")).AsString());
    U_Posicoes::Imprime(n.rd, kFinal, {&n.notas, &e.valores});
    Declaracao(n);

    // Runs after the composition, so an exception raised while printing leaves the invoice without
    // the printed status.
    Marca(n);
    // With a number given by the user no number is drawn, so the next invoice gets the following
    // one by counting, for example 501 after 500. Otherwise Numera sets the number anew for each
    // invoice.
    if (tela.NumeroInformado != 0) tela.NumeroAtual += 1;
    // When the setting is above zero the count moves one further, so after a user-given 500 the
    // next invoice gets 502.
    if (U_TARVO::LeConfiguracao(QStringLiteral("controla_formulario")).AsFloat() > 0) tela.NumeroAtual += 1;
}

}  // namespace

void impressao_nota_saida_caspiro(hostabi::TF_Nota_Faturada& tela) {
    // The run gets the printer as a member of the screen, the statement to restrict to the
    // selection, and ImprimeNota as the step for an invoice.
    U_Corrida_Documento_Unico::Executa(
        tela, {.impressora = &hostabi::TF_Nota_Faturada::RDprintCaspiro,
               .confirmacao = U_Corrida_Documento_Unico::Confirmacao::DialogoConfiguracao,
               .pagina = [](print::TextPrinter& rd) {
                   rd.TamanhoQteLinhas = 66;
                   // The position tables rely on this width: the amounts of the right-hand
                   // instalments end at column 98.
                   rd.TamanhoQteColunas = 100;
                   rd.FonteTamanhoPadrao = print::FonteTamanho::S12cpp;
               },
               .instrucao = kNotas,
               .imprime = ImprimeNota});
}

}  // namespace U_Impressao_Nota_Saida_Caspiro
