/*
 * Prints the firm's invoices by laying tables of fixed positions over a text printer. The entry
 * function hands Executa the page set-up and a callback, which runs ImprimeNota on an invoice.
 * ImprimeNota takes the number, then writes header, items, observations, totals and fiscal lines,
 * and marks the number at the end. The tables name computed fields with an @, and the valores map
 * supplies them. The screen's queries are shared state: ImprimeNota has to reopen the parameters,
 * freight and weight queries before the totals and LinhasFiscais read them.
 */
#include "U_Impressao_Nota_Saida_Jalvira.h"

#include "U_Corrida_Documento_Unico.h"
#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Nota_Saida_Jalvira {

namespace {

using U_Corrida_Documento_Unico::Nota;
using U_Corrida_Documento_Unico::Reabre;
using U_Posicoes::Escreve;

// Amounts from 0 to 999,999,999.99 take at most 14 characters in this mask, so a box that starts
// at column 82 ends by column 95.
const char* const kValor = "###,###,##0.00";
// The mask is 12 characters long, the same as the width passed in the calls to Direita; a longer
// mask needs a wider column there.
const char* const kImposto = "#,###,##0.00";

// A name with an @ is a key of valores and must be set before the table is printed. An entry with
// an empty name has only its prefix to print. The operation's description is cut at 28, so from
// column 2 it ends at 29, clear of the code at 31.
const U_Posicoes::Tabela kCabecalho{
    // campo                        linha col larg mascara   corte fonte prefixo
    {"",                             2,  61, 0, "",         0, 0, "XX"},
    {"@NUMERO",                      2,  88, 0, "000000"},
    {"DESCRICAO_NATUREZA_OPERACAO",  7,   2, 0, "",        28},
    {"CODIGO_NATUREZA_OPERACAO",     7,  31},
    {"NOME_ENTIDADE_CLIENTE",       10,   2},
    {"@CNPJ",                       10,  62},
    {"DATA_EMISSAO",                10,  86},
    {"ENDERECO_CLIENTE",            12,   2},
    {"BAIRRO_CLIENTE",              12,  53},
    {"CEP_CLIENTE",                 12,  73},
    {"DATA_SAIDA",                  12,  86},
    {"CIDADE_CLIENTE",              14,   2},
    {"FONE_CLIENTE",                14,  37},
    {"UF_CLIENTE",                  14,  57},
    {"@INSCRICAO",                  14,  62},
};

// The line is 0 in these entries because ImprimeNota passes the real line for each row. Widths
// keep the columns apart: TOTAL_ITEM starts at 83 with width 10 and ends at 92, before the rate at
// 94.
const U_Posicoes::Tabela kItem{
    {"CODIGO_PRODUTO",              0,   1, 5, "#####"},
    {"DESCRICAO",                   0,   7, 0, "",        40},
    {"CODIGO_SITUACAO_TRIBUTARIA",  0,  51},
    {"CODIGO_UNIDADE_MEDIDA",       0,  55, 0, "",         3},
    {"QUANTIDADE",                  0,  57, 7, "00#.###"},
    {"PESO_LIQUIDO",                0,  65, 6, "#####.00"},
    {"VALOR_UNITARIO",              0,  72, 8, "###,##0.00"},
    {"TOTAL_ITEM",                  0,  83, 10, kValor},
    {"ALIQUOTA_ICMS",               0,  94, 0, "#0"},
};

const U_Posicoes::Tabela kTotais{
    {"observacoes",                38,  40},
    {"BASE_ICMS",                  40,  14, 0, kValor},
    {"IMPOSTO_ICMS",               40,  30, 0, kValor},
    {"",                           40,  55, 0, "",        0, 0, "0,00"},
    {"",                           40,  70, 0, "",        0, 0, "0,00"},
    {"total_produtos",             40,  82, 0, kValor},
    {"@FRETE",                     42,  14, 0, kValor},
    {"",                           42,  30, 0, "",        0, 0, "0,00"},
    {"despesas_acessorias",        42,  55, 0, kValor},
    {"VALOR_TOTAL_IPI",            42,  70, 0, kValor},
    {"valor_total",                42,  82, 0, kValor},
    {"razao_social_transportadora",45,   2},
    {"tipo_frete",                 45,  57},
    {"PLACA_VEICULO",              45,  59},
    {"cgc_transportadora",         45,  75},
    {"endereco_transportadora",    47,   2},
    {"cidade_transportadora",      47,  48},
    {"uf_transportadora",          47,  70},
    {"inscricao_estadual_transp",  47,  75},
    {"quantidade_volumes",         49,  10},
    {"@ESPECIE",                   49,  20},
    {"peso_bruto",                 49,  67, 0, "###.000"},
    {"@PESO",                      49,  84, 0, "###.000"},
    {"Numero_Pedido",              51,  20, 0, "",        0, 0, "Pedido No. - "},
    {"@NUMERO",                    61,  86, 0, "000000"},
    {"NOME_CLIENTE",               63,  20},
    {"valor_total",                63,  75, 0, kValor,    0, 0, "R$ "},
};

QString Valor(double v, const char* mascara = kImposto) { return text::FormatFloat(QString::fromLatin1(mascara), v); }
// Leaves Valor's mask at its default, so whatever is aligned here gets the kImposto format; the
// rate in the ICMS summary calls Valor directly to use its own mask.
QString Direita(double v, int largura) { return Rotinas::PreencheEsquerda(Valor(v), largura); }

// The registration text as the host database formats it for the state and person type.
QString Inscricao(const Nota& n) {
    // A local query is built on each call, so the text costs one database call per invoice
    // printed.
    db::Query q(U_Impressao_Nota_Saida::Data_Base());
    // DUAL has a single row, so the select gives one row and the result is read without an Eof
    // test. The alias must match the name read after Open.
    q.SQL().Add(QStringLiteral("Select tarvo.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) "
                               "INSCRICAO_ESTADUAL_CLIENTE From DUAL "));
    U_Impressao_Nota_Saida::Define(q, "inscricao", n.Campo(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")).AsString());
    U_Impressao_Nota_Saida::Define(q, "tipo_pessoa", n.Campo(QStringLiteral("TIPO_PESSOA")).AsString());
    U_Impressao_Nota_Saida::Define(q, "uf", n.Campo(QStringLiteral("UF_CLIENTE")).AsString());
    q.Open();
    return q.FieldByName(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")).AsString();
}

// The first observation line by the number of items: the observations sit below
// the items on a short invoice and make room for them on a longer one.
int InicioObservacoes(int itens) {
    if (itens < 10) return 34;
    if (itens == 10) return 33;
    if (itens <= 12) return 35;
    return 36;
}

// Returns the next free line, so calls can be chained; a null text uses up no line and gives the
// same number back.
int ImprimeObservacao(print::TextPrinter& rd, int linha, const db::Value& texto) {
    if (texto.IsNull()) return linha;
    // The stored line breaks go through JuntaLinhas first, and only its result is split again with
    // the form's own limit of 61.
    for (const QString& pedaco : U_Corrida_Documento_Unico::QuebraLinhas(U_TARVO::JuntaLinhas(texto.AsString()), 61))
        Escreve(rd, linha++, 11, pedaco);
    return linha;
}

// The line number is carried from the invoice's own body text into the rows of the observation
// query, so the body text comes first and the rows follow without a gap, null texts being skipped.
void Observacoes(Nota& n, int linha) {
    hostabi::TF_Nota_Faturada& tela = n.tela;
    db::Query& obs = U_Impressao_Nota_Saida::AbreObservacoes(
        tela, U_Impressao_Nota_Saida::ObservacoesDaTela(tela, U_Impressao_Nota_Saida::Rorovade(tela)),
        n.Campo(QStringLiteral("sequencial_nota_saida")).AsFloat());
    linha = ImprimeObservacao(n.rd, linha, n.Campo(QStringLiteral("Observacoes_Corpo")));
    for (; !obs.Eof(); obs.Next()) linha = ImprimeObservacao(n.rd, linha, obs.FieldByName(QStringLiteral("observacao")).Value());
}

// The ICMS summary, or the freight-service lines when a base percentage is set.
void LinhasFiscais(Nota& n, double frete) {
    hostabi::TF_Nota_Faturada& tela = n.tela;
    // Q_Parametros and Q_Frete are read as they stand, so the caller must have opened them for
    // this company and invoice.
    const double base = tela.Q_Parametros().FieldByName(QStringLiteral("PERCENTUAL_BASE")).AsFloat();
    const bool comFrete = tela.Q_Parametros().FieldByName(QStringLiteral("imprime_frete_nota")).AsFloat() == 1;
    const double aliquotaFrete = tela.Q_Frete().FieldByName(QStringLiteral("ALIQUOTA_ICMS")).AsFloat();
    // Zero selects the ICMS summary. A positive base selects the transport lines, but only with
    // the freight flag at 1; a positive base without the flag prints nothing here.
    if (base == 0) {
        Escreve(n.rd, 52, 2, QStringLiteral("Nat Op Base Calc ICMS  Valor do ICMS Aliq"));
        db::Query& resumo = U_Impressao_Nota_Saida::AbreResumo(tela, n.Campo(QStringLiteral("sequencial_nota_saida")).AsFloat());
        int linha = 52;
        for (; !resumo.Eof(); resumo.Next()) {
            ++linha;
            const QString natureza = Rotinas::PreencheEsquerda(
                resumo.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString(), 7);
            const double bc = resumo.FieldByName(QStringLiteral("BASE_CALCULO")).AsFloat();
            const double imposto = resumo.FieldByName(QStringLiteral("IMPOSTO_DEBITADO")).AsFloat();
            const QString aliquota = Valor(resumo.FieldByName(QStringLiteral("Aliquota")).AsFloat(), "##0.00");
            Escreve(n.rd, linha, 2, natureza);
            if (comFrete) {
                // The freight has its own line below, so its share is taken out here. With freight
                // 100 at 12 percent, a row of base 1,000 and tax 120 shows 900 and 108, and the
                // freight line shows 100 and 12.
                Escreve(n.rd, linha, 11, Direita(bc - frete, 12));
                Escreve(n.rd, linha, 24,
                        Rotinas::PreencheDireita(resumo.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), 22));
                Escreve(n.rd, linha, 49, Direita(imposto - aliquotaFrete * frete / 100, 12));
                Escreve(n.rd, linha, 66, aliquota);
            } else {
                Escreve(n.rd, linha, 10, Direita(bc, 12));
                Escreve(n.rd, linha, 25, Direita(imposto, 12));
                Escreve(n.rd, linha, 39, aliquota);
            }
        }
        if (comFrete) {
            ++linha;
            Escreve(n.rd, linha, 2, QStringLiteral("Base de Cálculo do Frete: "));
            Escreve(n.rd, linha, 31, Direita(frete, 12));
            Escreve(n.rd, linha, 57, QStringLiteral("ICMS Frete: "));
            Escreve(n.rd, linha, 66, Direita(aliquotaFrete * frete / 100, 12));
        }
    } else if (base > 0 && comFrete) {
        // With a base of 80 percent, freight 100 and a rate of 12 percent, the taxed base is 80
        // and the ICMS is 9.60.
        const double baseFrete = base * frete / 100;
        Escreve(n.rd, 52, 2, QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"));
        Escreve(n.rd, 53, 5, QStringLiteral("VALOR DA PRESTACAO R$        ") + Direita(frete, 12));
        Escreve(n.rd, 54, 5, QStringLiteral("BASE DE CALCULO    R$        ") + Direita(baseFrete, 12));
        Escreve(n.rd, 55, 5, QStringLiteral("ICMS A SER RETIDO  R$        ") + Direita(baseFrete * aliquotaFrete / 100, 12));
    }
}

void ImprimeNota(Nota& n, const QString& calculo) {
    hostabi::TF_Nota_Faturada& tela = n.tela;
    double numero = 0;
    // Numera must run before @NUMERO is stored, since it receives numero to work on; its result
    // decides whether the number is marked at the end.
    const bool marcar = U_Corrida_Documento_Unico::Numera(n, numero);
    QHash<QString, db::Value> valores;
    valores[QStringLiteral("@NUMERO")] = numero;
    valores[QStringLiteral("@CNPJ")] = U_Corrida_Documento_Unico::DocumentoCliente(n);
    valores[QStringLiteral("@INSCRICAO")] = Inscricao(n);
    // Holds pointers, not copies: the keys added to valores further down are seen when the totals
    // are printed with this same source.
    const U_Posicoes::Fonte fonte{&n.notas, &valores};
    U_Posicoes::Imprime(n.rd, kCabecalho, fonte);
    if (tela.Q_Parametros().FieldByName(QStringLiteral("utiliza_selo_fiscal")).AsFloat() == 1)
        Escreve(n.rd, 15, 10,
                QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + n.Campo(QStringLiteral("SELO_FISCAL")).AsString());

    db::Query& itens = tela.Q_Item_Nota();
    itens.Close();
    // The other method replaces only the SQL text of the item query. The new text needs the same
    // sequencial_nota_saida parameter and the fields named in kItem, because the code below does
    // not change.
    if (calculo == u"METODO_J") {
        itens.SQL().Clear();
        itens.SQL().Assign(tela.Q_Item_Nota_MetodoC().SQL().ToStringList());
    }
    const db::Value sequencial = n.Campo(QStringLiteral("sequencial_nota_saida"));
    Reabre(itens, {{"sequencial_nota_saida", sequencial}});
    int quantidade = 0;
    for (; !itens.Eof(); itens.Next(), ++quantidade) U_Posicoes::Imprime(n.rd, kItem, {&itens, &valores}, 23 + quantidade);
    // The loop leaves the cursor past the end. Moving to the last row lets tipo_frete and
    // QUANTIDADE be read below, so both come from the last item.
    itens.Last();
    Observacoes(n, InicioObservacoes(quantidade));

    Reabre(tela.Q_Parametros(), {{"CODIGO_EMPRESA", U_TARVO::EmpresaAtual()}});
    Reabre(tela.Q_Frete(), {{"sequencial_nota_saida", sequencial.AsFloat()},
                            {"TIPO_FRETE", itens.IsEmpty() ? QString() : itens.FieldByName(QStringLiteral("tipo_frete")).AsString()}});
    Reabre(tela.Q_PesoNota(), {{"sequencial_nota_saida", sequencial}});
    const double frete = n.Campo(QStringLiteral("frete")).AsFloat();
    // The freight box is filled when the company's flag is not zero or when the freight query has
    // a row of type "1"; otherwise it shows zero. The emptiness test comes first so that no field
    // is read without a row.
    const bool imprimeFrete = tela.Q_Parametros().FieldByName(QStringLiteral("imprime_frete_nota")).AsFloat() != 0 ||
                              (!tela.Q_Frete().IsEmpty() && tela.Q_Frete().FieldByName(QStringLiteral("tipo_frete")).AsString() == u"1");
    valores[QStringLiteral("@FRETE")] = imprimeFrete ? frete : 0.0;
    // Looks at the quantity of the last item, not at the number of items: 3 gives DIVERSOS, while
    // 1 or an empty list gives the invoice's especie_volumes.
    const bool diversos = !itens.IsEmpty() && itens.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() > 1;
    valores[QStringLiteral("@ESPECIE")] = diversos ? db::Value(QStringLiteral("DIVERSOS")) : n.Campo(QStringLiteral("especie_volumes"));
    valores[QStringLiteral("@PESO")] = tela.Q_PesoNota().FieldByName(QStringLiteral("peso_liquido")).Value();
    U_Posicoes::Imprime(n.rd, kTotais, fonte);
    LinhasFiscais(n, frete);

    // Comes last so that an exception while the page is composed leaves the number unmarked.
    if (marcar) U_Corrida_Documento_Unico::MarcaNumerada(n, tela.Q_Atualiza_Nota(), numero, false);
}

}  // namespace

void impressao_nota_saida_jalvira(hostabi::TF_Nota_Faturada& tela) {
    // Read once, so one calculation method holds for the whole run. The callback keeps it by
    // reference and must not be called after this function returns.
    const QString calculo = U_TARVO::LeConfiguracao(QStringLiteral("calculo_faturamento")).AsString();
    U_Corrida_Documento_Unico::Executa(
        tela, {.impressora = &hostabi::TF_Nota_Faturada::RDprint,
               .confirmacao = U_Corrida_Documento_Unico::Confirmacao::DialogoImpressao,
               .pagina = [](print::TextPrinter& rd) {
                   rd.TamanhoQteLinhas = 66;
                   rd.TamanhoQteColunas = 166;
                   rd.FonteTamanhoPadrao = print::FonteTamanho::S12cpp;
               },
               .instrucao = {},
               .imprime = [&](Nota& n) { ImprimeNota(n, calculo); }});
}

}  // namespace U_Impressao_Nota_Saida_Jalvira
