/*
 * Prints outgoing invoices whose items, discount, notes and tax blocks follow one another down the
 * page, in part at fixed lines and in part wherever the block before ended. ImprimeNota runs the
 * steps for one invoice and passes an Estado through them, which holds the current line, the item
 * count, the choice of IPI columns and the worked-out values named with @. The steps share the
 * open queries of the screen object, so their order matters: the header settles the IPI choice
 * before items and totals, and ReabreConsultas refreshes the queries that the totals and tax
 * blocks read. The invoice is marked last.
 */
#include "U_Impressao_Nota_Saida_Selvono.h"

#include "U_Corrida_Documento_Unico.h"
#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/sys/Settings.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Nota_Saida_Selvono {

namespace {

using U_Corrida_Documento_Unico::Nota;
using U_Corrida_Documento_Unico::Reabre;
using U_Posicoes::Escreve;

const char* const kValor = "###,###,##0.00";

// The mask 000000 pads the invoice number to six digits, so 1234 becomes 001234. The description
// of the operation is cut at 40 characters because it starts at column 5 and its code follows at
// column 48.
const U_Posicoes::Tabela kCabecalho{
    // campo                        linha col larg mascara   corte fonte
    {"@NUMERO",                      7, 148, 0, "000000",   0,  8},
    {"DESCRICAO_NATUREZA_OPERACAO", 14,   5, 0, "",        40, 64},
    {"CODIGO_NATUREZA_OPERACAO",    14,  48},
    {"NOME_CLIENTE",                17,   5},
    {"@CNPJ",                       17, 115},
    {"DATA_EMISSAO",                17, 150},
    {"ENDERECO_CLIENTE",            19,   5},
    {"BAIRRO_CLIENTE",              19,  85},
    {"CEP_CLIENTE",                 19, 128},
    {"DATA_SAIDA",                  19, 150},
    {"CIDADE_CLIENTE",              21,   5},
    {"FONE_CLIENTE",                21,  70},
    {"UF_CLIENTE",                  21,  98},
    {"@INSCRICAO",                  21, 120},
};

// The item columns without and with the IPI columns.
const U_Posicoes::Tabela kItem{
    {"CODIGO_PRODUTO",              0,   5, 7, "#######"},
    {"DESCRICAO",                   0,  15, 0, "",            40},
    {"CODIGO_NCM",                  0,  60, 8},
    {"PESO_LIQUIDO",                0,  77, 12, "#,###,###.000"},
    {"CODIGO_SITUACAO_TRIBUTARIA",  0,  92},
    {"CODIGO_UNIDADE_MEDIDA",       0,  97, 0, "",             3},
    {"QUANTIDADE",                  0, 105, 7, "00#.###"},
    {"VALOR_UNITARIO",              0, 121, 10, kValor},
    {"TOTAL_ITEM",                  0, 147, 10, kValor},
    {"ALIQUOTA_ICMS",               0, 159, 0, "##0.00"},
};
// Code, description and NCM stay where kItem has them; the columns from the weight onwards move
// left to make room for the rate and value of the IPI. @VALOR_IPI has no mask or width here
// because Itens stores it as finished text. A change to a column they share has to be made in both
// tables.
const U_Posicoes::Tabela kItemIpi{
    {"CODIGO_PRODUTO",              0,   5, 7, "#######"},
    {"DESCRICAO",                   0,  15, 0, "",            40},
    {"CODIGO_NCM",                  0,  60, 8},
    {"PESO_LIQUIDO",                0,  70, 12, "#,###,###.000"},
    {"CODIGO_SITUACAO_TRIBUTARIA",  0,  86},
    {"CODIGO_UNIDADE_MEDIDA",       0,  92, 0, "",             3},
    {"QUANTIDADE",                  0,  95, 7, "00#.###"},
    {"VALOR_UNITARIO",              0, 103, 10, kValor},
    {"TOTAL_ITEM",                  0, 127, 10, kValor},
    {"ALIQUOTA_ICMS",               0, 142, 0, "##0.00"},
    {"ALIQUOTA_IPI",                0, 148, 0, "##0.00"},
    {"@VALOR_IPI",                  0, 154},
};

// Totals and carrier; the substitution and IPI columns move left with the IPI columns.
U_Posicoes::Tabela Totais(bool ipi) {
    const int coluna = ipi ? 116 : 120;
    return {
        {"observacoes",                43,  45},
        {"@BASE_ICMS",                 45,  26, 0, kValor},
        {"@IMPOSTO_ICMS",              45,  60, 0, kValor},
        {"BASE_ICMS_SUBSTITUICAO",     45,  85, 0, kValor},
        {"IMPOSTO_ICMS_SUBSTITUICAO",  45, coluna, 0, kValor},
        {"total_produtos",             45, 148, 0, kValor},
        {"@FRETE",                     47,  26, 0, kValor},
        {"",                           47,  60, 0, "",       0,  0, "0,00"},
        {"despesas_acessorias",        47,  85, 0, kValor},
        {"VALOR_TOTAL_IPI",            47, coluna, 0, kValor},
        {"valor_total",                47, 148, 0, kValor},
        {"razao_social_transportadora",50,   9},
        {"tipo_frete",                 50,  94},
        {"PLACA_VEICULO",              50, 103, 0, "",       0, 32},
        {"cgc_transportadora",         50, 138},
        {"endereco_transportadora",    52,   9},
        {"cidade_transportadora",      52,  79},
        {"uf_transportadora",          52, 124},
        {"inscricao_estadual_transp",  52, 138},
        {"quantidade_volumes",         54,  20},
        {"@ESPECIE",                   54,  34},
        {"peso_bruto",                 54, 130, 0, "###.000"},
        {"@PESO",                      54, 152, 0, "###.000"},
        {"@NUMERO",                    68, 107, 0, "000000", 0,  8},
    };
}

// The masks passed in are plain ASCII, so reading them as Latin-1 loses nothing.
QString Formata(double v, const char* mascara) { return text::FormatFloat(QString::fromLatin1(mascara), v); }
// Formats first and then fills up on the left, so that amounts of different length end in the same
// column. At width 8, a text of five characters gets three blanks in front.
QString Direita(double v, const char* mascara, int largura) {
    return Rotinas::PreencheEsquerda(Formata(v, mascara), largura);
}
double Numero(const db::DataSet& d, const char* campo) { return d.FieldByName(QString::fromLatin1(campo)).AsFloat(); }

// One is created for each invoice, so line, count and values start afresh.
struct Estado {
    Nota& n;
    QHash<QString, db::Value> valores;
    // The line the blocks hand on to each other. Itens and Desconto treat it as the line to print
    // on next, while from the tax blocks on it is the last line used and is raised before
    // printing.
    int linha = 0;
    // Desconto and Observacoes choose their starting line by this count.
    int itens = 0;
    bool ipi = false;
};

// Reads Q_Parametros as it stands open at this point, since ReabreConsultas opens it again only
// later in the invoice. It also leaves the IPI choice in the state, so it has to run before Itens
// and Totais.
void Cabecalho(Estado& e) {
    hostabi::TF_Nota_Faturada& tela = e.n.tela;
    const db::DataSet& parametros = tela.Q_Parametros();
    const double tipoNota = Numero(parametros, "imprime_tipo_nota");
    // Types 1 and 3 get the cross in this box; for other types nothing is printed there.
    if (tipoNota == 1 || tipoNota == 3) Escreve(e.n.rd, 8, 105, QStringLiteral("XX"));
    const bool juridica = e.n.Campo(QStringLiteral("tipo_pessoa")).AsString() == u"J";
    e.valores[QStringLiteral("@CNPJ")] = U_Corrida_Documento_Unico::DocumentoCliente(e.n);
    // Only a client of type J shows a state registration; any other type is printed as ISENTO,
    // whatever the registration field holds.
    e.valores[QStringLiteral("@INSCRICAO")] =
        juridica ? e.n.Campo(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")) : db::Value(QStringLiteral("ISENTO"));
    U_Posicoes::Imprime(e.n.rd, kCabecalho, {&e.n.notas, &e.valores});
    if (Numero(parametros, "utiliza_selo_fiscal") == 1)
        Escreve(e.n.rd, 24, 9,
                QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + e.n.Campo(QStringLiteral("SELO_FISCAL")).AsString());
    e.ipi = Numero(parametros, "IMPRIME_IPI_NOTA") == 1;
}

void Itens(Estado& e, const QString& calculo) {
    hostabi::TF_Nota_Faturada& tela = e.n.tela;
    db::Query& itens = tela.Q_Item_Nota();
    itens.Close();
    // These two methods use another item statement. Its text is copied into Q_Item_Nota itself, so
    // that Desconto and ReabreConsultas, which read that query later, work on the same rows
    // without knowing the method.
    if (calculo == u"METODO_C" || calculo == u"METODO_F") {
        itens.SQL().Clear();
        itens.SQL().Assign(tela.Q_Item_Nota_MetodoC().SQL().ToStringList());
    }
    Reabre(itens, {{"sequencial_nota_saida", e.n.Campo(QStringLiteral("sequencial_nota_saida"))}});
    Escreve(e.n.rd, 26, 65, QStringLiteral("NCM"));
    e.linha = 28;
    for (; !itens.Eof(); itens.Next(), ++e.linha, ++e.itens) {
        // Filled for each row even when the IPI columns are off; kItem simply has no entry that
        // asks for it.
        e.valores[QStringLiteral("@VALOR_IPI")] = Direita(Numero(itens, "VALOR_IPI"), "##0.00", 8);
        U_Posicoes::Imprime(e.n.rd, e.ipi ? kItemIpi : kItem, {&itens, &e.valores}, e.linha);
    }
}

// The discount summary sits below short item lists and further down on longer
// ones; with exactly ten items it follows the last one.
void Desconto(Estado& e) {
    // DESCONTO_PROMOCIONAL is a percentage. Without one the block is left out and linha stays as
    // Itens left it.
    const double desconto = e.n.Campo(QStringLiteral("DESCONTO_PROMOCIONAL")).AsFloat();
    if (desconto <= 0) return;
    // Exactly ten items match none of these cases, so the summary starts at 28 + 10 = 38.
    if (e.itens < 10) e.linha = 35;
    else if (e.itens == 11 || e.itens == 12) e.linha = 36;
    else if (e.itens > 12) e.linha = 37;
    // The products' total is a field of the item query, so Itens must have opened it for this
    // invoice first.
    const double produtos = Numero(e.n.tela.Q_Item_Nota(), "TOTAL_PRODUTOS");
    print::TextPrinter& rd = e.n.rd;
    Escreve(rd, e.linha, 121, QStringLiteral("SUBTOTAL.........: "));
    Escreve(rd, e.linha, 147, Direita(produtos, kValor, 10));
    ++e.linha;
    Escreve(rd, e.linha, 121, QStringLiteral("DESCONTO (") + Formata(desconto, "##0.00") + QStringLiteral("%) :"));
    // With products of 1000 and a discount of 5 percent this prints 50. The total further down is
    // the one stored in the invoice and not the subtotal less this amount, so the two may differ
    // by other charges.
    Escreve(rd, e.linha, 147, Direita(produtos * desconto / 100, kValor, 10));
    ++e.linha;
    Escreve(rd, e.linha, 147, QStringLiteral("................. "));
    ++e.linha;
    Escreve(rd, e.linha, 121, QStringLiteral("VALOR TOTAL......: "));
    Escreve(rd, e.linha, 147, Direita(e.n.Campo(QStringLiteral("valor_total")).AsFloat(), kValor, 10));
}

void Observacoes(Estado& e) {
    // Again ten items match neither case, and the notes go on from the line the earlier steps
    // left.
    if (e.itens < 10 || e.itens == 11 || e.itens == 12) e.linha = 39;
    else if (e.itens > 12) e.linha = 41;
    hostabi::TF_Nota_Faturada& tela = e.n.tela;
    db::Query& obs = U_Impressao_Nota_Saida::AbreObservacoes(
        tela, U_Impressao_Nota_Saida::ObservacoesDaTela(tela, U_Impressao_Nota_Saida::Rorovade(tela)),
        e.n.Campo(QStringLiteral("sequencial_nota_saida")).AsFloat());
    const db::Value corpo = e.n.Campo(QStringLiteral("OBSERVACOES_CORPO"));
    // The result of ImprimeFatias is added to the line, so a note that takes several lines pushes
    // the next one down. The invoice's own body text comes before the notes of the query.
    if (!corpo.IsNull()) e.linha += U_Posicoes::ImprimeFatias(e.n.rd, e.linha, corpo.AsString(), {150, 150, 150}, {9, 9, 9});
    for (; !obs.Eof(); obs.Next())
        e.linha += U_Posicoes::ImprimeFatias(e.n.rd, e.linha, obs.FieldByName(QStringLiteral("observacao")).AsString(),
                                             {139, 139, 139}, {9, 9, 9});
}

// Opens the queries that the rest of the invoice reads: parameters and freight for the tax blocks,
// the weight for the totals, the two states for the transport service. It must run after Itens,
// because the freight query needs the freight type of an item.
void ReabreConsultas(Estado& e) {
    hostabi::TF_Nota_Faturada& tela = e.n.tela;
    const db::Value sequencial = e.n.Campo(QStringLiteral("sequencial_nota_saida"));
    db::Query& itens = tela.Q_Item_Nota();
    // Moves to the last item, whose freight type is the one used below. An invoice without items
    // passes an empty type instead of reading a row that is not there.
    itens.Last();
    Reabre(tela.Q_Parametros(), {{"CODIGO_EMPRESA", U_TARVO::EmpresaAtual()}});
    Reabre(tela.Q_Frete(), {{"sequencial_nota_saida", sequencial.AsFloat()},
                            {"TIPO_FRETE", itens.IsEmpty() ? QString() : itens.FieldByName(QStringLiteral("tipo_frete")).AsString()}});
    Reabre(tela.Q_PesoNota(), {{"sequencial_nota_saida", sequencial}});
    Reabre(tela.Q_PesquisaEmpresa(), {{"codigo_empresa", e.n.Campo(QStringLiteral("Codigo_Empresa"))},
                                      {"sequencial_nota_saida", sequencial}});
}

// Works out the values that depend on a condition and then prints the table of the same name,
// which the compiler tells apart by its single bool argument.
void Totais(Estado& e, bool soap) {
    const Nota& n = e.n;
    // Once there is a substitution base, the invoice's own ICMS base and tax are both printed as
    // zero, except for a company in the soap branch.
    const bool semIcms = n.Campo(QStringLiteral("BASE_ICMS_SUBSTITUICAO")).AsFloat() > 0 && !soap;
    e.valores[QStringLiteral("@BASE_ICMS")] = semIcms ? db::Value(0.0) : n.Campo(QStringLiteral("BASE_ICMS"));
    const bool destaca = n.Campo(QStringLiteral("destaca_icms")).AsFloat() == 1;
    // With destaca_icms other than 1 only the tax becomes zero; the base is still printed.
    e.valores[QStringLiteral("@IMPOSTO_ICMS")] = semIcms || !destaca ? db::Value(0.0) : n.Campo(QStringLiteral("IMPOSTO_ICMS"));
    // The freight box shows the amount only for category 1 and zero for the others.
    e.valores[QStringLiteral("@FRETE")] =
        n.Campo(QStringLiteral("categoria_serosa")).AsFloat() == 1 ? n.Campo(QStringLiteral("frete")) : db::Value(0.0);
    const QString especie = n.Campo(QStringLiteral("especie_volumes")).AsString();
    e.valores[QStringLiteral("@ESPECIE")] = especie.trimmed().isEmpty() ? QStringLiteral("DIVERSOS") : especie;
    const double peso = Numero(n.tela.Q_PesoNota(), "peso_liquido");
    // The weight from the query wins when it is above zero; otherwise the weight stored in the
    // invoice is printed.
    e.valores[QStringLiteral("@PESO")] = peso > 0 ? db::Value(peso) : n.Campo(QStringLiteral("peso_liquido"));
    U_Posicoes::Imprime(n.rd, Totais(e.ipi), {&n.notas, &e.valores});
}

// Freight service: the freight, and the ICMS retained on it when the company and
// the invoice are in different states, then the firm that answers for it.
void ServicoTransporte(Estado& e, double frete, double percentual, double aliquota) {
    hostabi::TF_Nota_Faturada& tela = e.n.tela;
    print::TextPrinter& rd = e.n.rd;
    Escreve(rd, 57, 10, QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"));
    Escreve(rd, 58, 10, QStringLiteral("VALOR DA PRESTACAO R$        ") + Direita(frete, "#,###,##0.00", 12));
    e.linha = 59;
    const db::DataSet& estados = tela.Q_PesquisaEmpresa();
    if (estados.FieldByName(QStringLiteral("uf_empresa")).AsString() != estados.FieldByName(QStringLiteral("uf_nota")).AsString()) {
        // With a freight of 1000, a percentage of 80 and a rate of 12, the base is 800 and the tax
        // retained is 96.
        const double base = percentual * frete / 100;
        Escreve(rd, 59, 10, QStringLiteral("BASE DE CALCULO    R$        ") + Direita(base, "#,###,##0.00", 12));
        Escreve(rd, 60, 10, QStringLiteral("ICMS A SER RETIDO  R$        ") + Direita(aliquota * base / 100, "#,###,##0.00", 12));
        e.linha = 61;
    }
    // For type F a single blank is printed in place of the responsible firm. The line counts as
    // used either way, so the next block starts at 60 within one state and at 62 between two.
    const bool fob = tela.Q_Nota_Fiscal().FieldByName(QStringLiteral("tipo_frete")).AsString() == u"F";
    Escreve(rd, e.linha, 10,
            fob ? QStringLiteral(" ")
                : QStringLiteral("RESPONSAVEL PELO ICMS - ") + sys::Settings::Text(QStringLiteral("Selvono/ResponsavelIcms")));
}

// The ICMS summary; the freight comes out of the products' lines and gets its own
// line when the freight is printed or the category is a freight-bearing one.
void ResumoIcms(Estado& e, double frete, double aliquota) {
    hostabi::TF_Nota_Faturada& tela = e.n.tela;
    print::TextPrinter& rd = e.n.rd;
    const bool imprimeFrete = Numero(tela.Q_Parametros(), "imprime_frete_nota") == 1;
    const bool serosa = e.n.Campo(QStringLiteral("categoria_serosa")).AsFloat() == 1;
    const bool icmsFrete = e.n.Campo(QStringLiteral("CALCULA_ICMS_SOBRE_FRETE")).AsFloat() != 0;
    const bool semFrete = !imprimeFrete && !serosa;
    // The rows keep their full amounts when no freight line follows, or when category 1 has no
    // ICMS calculated on the freight. Otherwise the freight is taken out: a base of 1100 with tax
    // 132, a freight of 100 and a rate of 12 print as 1000 and 120, and the freight line shows 100
    // and 12.
    const bool inteiro = semFrete || (serosa && !icmsFrete);
    Escreve(rd, 57, 10, QStringLiteral("Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"));
    db::Query& resumo = U_Impressao_Nota_Saida::AbreResumo(tela, e.n.Campo(QStringLiteral("sequencial_nota_saida")).AsFloat());
    e.linha = 57;
    // The line is raised before each row, so the first goes to 58, under the heading. At the end
    // linha rests on the last row printed, which is what the following blocks expect.
    for (; !resumo.Eof(); resumo.Next()) {
        ++e.linha;
        const double base = Numero(resumo, "BASE_CALCULO") - (inteiro ? 0 : frete);
        const double imposto = Numero(resumo, "IMPOSTO_DEBITADO") - (inteiro ? 0 : aliquota * frete / 100);
        Escreve(rd, e.linha, 10,
                Rotinas::PreencheEsquerda(resumo.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString(), 7));
        Escreve(rd, e.linha, 19, Direita(base, "#,###,##0.00", 12));
        Escreve(rd, e.linha, 32, Rotinas::PreencheDireita(resumo.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), 22));
        Escreve(rd, e.linha, 57, Direita(imposto, "#,###,##0.00", 12));
        Escreve(rd, e.linha, 74, Formata(Numero(resumo, "Aliquota"), "##0.00"));
    }
    if (semFrete) return;
    ++e.linha;
    Escreve(rd, e.linha, 10, QStringLiteral("Base Cálculo FRETE:"));
    Escreve(rd, e.linha, 30, Direita(frete, "##,##0.00", 9));
    Escreve(rd, e.linha, 42, QStringLiteral("Valor ICMS Frete:"));
    Escreve(rd, e.linha, 58, Direita(aliquota * frete / 100, "##,##0.00", 9));
    Escreve(rd, e.linha, 67, QStringLiteral(" Aliq:"));
    Escreve(rd, e.linha, 74, Formata(aliquota, "##0.00"));
}

// The percentage of the parameters picks the block: above zero the transport service, provided the
// freight is to be printed, and exactly zero the ICMS summary. In the remaining cases neither is
// printed. Needs the queries opened by ReabreConsultas.
void BlocoFiscal(Estado& e) {
    hostabi::TF_Nota_Faturada& tela = e.n.tela;
    const double percentual = Numero(tela.Q_Parametros(), "PERCENTUAL_BASE");
    const double frete = e.n.Campo(QStringLiteral("frete")).AsFloat();
    // With no freight row the rate is taken as 0, so the tax on the freight also comes out as 0.
    const double aliquota = tela.Q_Frete().IsEmpty() ? 0 : Numero(tela.Q_Frete(), "ALIQUOTA_ICMS");
    if (percentual > 0 && Numero(tela.Q_Parametros(), "imprime_frete_nota") == 1)
        ServicoTransporte(e, frete, percentual, aliquota);
    else if (percentual == 0)
        ResumoIcms(e, frete, aliquota);
}

// Only an invoice of the chemical plant with ICMS above zero shows its ICMS base.
void BaseIcms(Estado& e) {
    // A SUM without GROUP BY returns one row even when nothing matches, with nulls in it. The
    // outer condition drops that row, as null is not above zero, and this is what lets IsEmpty
    // decide below. Without the outer SELECT the line would be printed for each invoice.
    db::Query base(U_Impressao_Nota_Saida::Data_Base());
    base.SQL().Assign({
        QStringLiteral("SELECT *"),
        QStringLiteral("  FROM(SELECT SUM(base_calculo) base_calculo,"),
        QStringLiteral("              SUM(t.imposto_debitado) imposto_debitado"),
        QStringLiteral("         FROM tarvo_mat.nota_saida n,"),
        QStringLiteral("              tarvo_fis.tributacao_saida t"),
        QStringLiteral("        WHERE n.sequencial_nota_saida = t.sequencial_nota_saida"),
        QStringLiteral("          AND t.codigo_tipo_imposto   = 1"),
        QStringLiteral("          AND n.codigo_empresa        = 6"),
        QStringLiteral("          AND n.sequencial_nota_saida = :sequencial_nota_saida"),
        QStringLiteral(")WHERE imposto_debitado > 0"),
    });
    Reabre(base, {{"sequencial_nota_saida", e.n.Campo(QStringLiteral("sequencial_nota_saida"))}});
    if (base.IsEmpty()) return;
    ++e.linha;
    Escreve(e.n.rd, e.linha, 10,
            QStringLiteral("BASE ICMS(R$ ") + Formata(Numero(base, "base_calculo"), "##,###,##0.00") + u')');
}

void Rodape(Estado& e, bool soap) {
    print::TextPrinter& rd = e.n.rd;
    if (soap) {
        Escreve(rd, e.linha + 1, 10, QStringLiteral("O DESTINATARIO DEVERA, COM RELACAO AS OPERACOES C/ MERCADORIAS RECEBIDAS"));
        Escreve(rd, e.linha + 2, 10, QStringLiteral("COM IMPOSTO RETIDO, ESCRITURAR O DOCUMENTO FISCAL NOS TERMOS DO ARTIGO 278"));
        Escreve(rd, e.linha + 3, 10, QStringLiteral("DO RICMS."));
        e.linha += 3;
    }
    ++e.linha;
    Escreve(rd, e.linha, 10, QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."));
    ++e.linha;
    const QString pedido = QStringLiteral("Pedido No. - ") + e.n.Campo(QStringLiteral("Numero_Pedido")).AsString();
    // The label has 13 characters, so the order number starts at column 23 and has ten columns
    // before the region at 33. The region in turn has two before the date at 38.
    Escreve(rd, e.linha, 10, pedido);
    Escreve(rd, e.linha, 33, QStringLiteral(" - ") + e.n.Campo(QStringLiteral("sequencial_regiao_venda")).AsString());
    Escreve(rd, e.linha, 38, QStringLiteral(" - ") + e.n.Campo(QStringLiteral("data_pedido")).AsString());
    // Company 60 gets the order number a second time, at a fixed place near the foot that does not
    // depend on linha.
    if (e.n.Campo(QStringLiteral("Codigo_Empresa")).AsFloat() == 60) Escreve(rd, 69, 115, pedido);
}

void ImprimeNota(Nota& n, const QString& calculo) {
    Estado e{n, {}};
    double numero = 0;
    // Numera fills in the number to print, and its result tells whether the invoice has to be
    // marked at the end.
    const bool marcar = U_Corrida_Documento_Unico::Numera(n, numero);
    e.valores[QStringLiteral("@NUMERO")] = numero;
    Cabecalho(e);
    Itens(e, calculo);
    Desconto(e);
    Observacoes(e);
    ReabreConsultas(e);
    // Asked once and passed on, because both the totals and the footer depend on it.
    const bool soap = U_TARVO::RamoAtividadeEmpresa(n.Campo(QStringLiteral("codigo_empresa")).AsFloat()) == u"SOAP";
    Totais(e, soap);
    BlocoFiscal(e);
    BaseIcms(e);
    Rodape(e, soap);
    // Comes after the last block, so an exception while printing leaves the invoice unmarked. It
    // is given the same number that was printed.
    if (marcar) U_Corrida_Documento_Unico::MarcaNumerada(n, n.tela.Q_Atualiza_NotaC(), numero, true);
}

}  // namespace

void impressao_nota_saida_selvono(hostabi::TF_Nota_Faturada& tela) {
    // Read once before the run, so its invoices share one calculation method. The lambda below
    // refers to this variable, which lives until Executa returns.
    const QString calculo = U_TARVO::LeConfiguracao(QStringLiteral("calculo_faturamento")).AsString();
    U_Corrida_Documento_Unico::Executa(tela, {.impressora = &hostabi::TF_Nota_Faturada::RDprint,
                                              .confirmacao = U_Corrida_Documento_Unico::Confirmacao::DialogoImpressao,
                                              .pagina = {},
                                              .instrucao = {},
                                              .imprime = [&](Nota& n) { ImprimeNota(n, calculo); }});
}

}  // namespace U_Impressao_Nota_Saida_Selvono
