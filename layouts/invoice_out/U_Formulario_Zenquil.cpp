/*
 * Composes one invoice on a form whose places come from the caller's Formulario, so layouts that
 * differ only in positions share this code. Compoe works down the page through the Corrida, which
 * carries the printer, the current line and the computed values that tables name with a leading @.
 * Itens and Resumo build tables for such a Formulario, while U_Formulario_Cumbrel prints the rows.
 * The order of steps matters: titles are updated before the receivables are read, and the items
 * yield the freight type that the totals need.
 */
#include "U_Formulario_Zenquil.h"

#include "host/abi/TF_Nota_Faturada.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace U_Formulario_Zenquil {

using U_Impressao_Nota_Saida::Data_Base;
using U_Impressao_Nota_Saida::Define;

namespace {

constexpr int kLimiteItens = 20;

QString Nome(const char* campo) { return QString::fromLatin1(campo); }

// Receivables past the form's fourth place are not printed.
void ImprimeParcelas(Corrida& c, const Parcelas& p) {
    db::Query& fatura = c.tela.Q_Fatura();
    // The query belongs to the screen and is left open after printing, so it is closed here before
    // it takes the next invoice's key.
    fatura.Close();
    Define(fatura, "Sequencial_Nota_Saida", c.Campo(Nome("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    fatura.Open();
    std::size_t n = 0;
    // The second condition also keeps n a valid index into colunas: with its four places, a fifth
    // row ends the loop.
    for (fatura.First(); !fatura.Eof() && n < p.colunas.size(); fatura.Next(), ++n) {
        const int coluna = p.colunas[n];
        U_Posicoes::Imprime(c.rd,
                            {{"numero_titulo", p.linha, coluna, 20},
                             {"data_vencimento", p.linha + p.vencimento, coluna, 20},
                             {"valor", p.linha + p.valor, coluna, 20, "###,###,##0.00"}},
                            {&fatura, &c.valores, c.suframa});
    }
}

void ImprimeObservacoes(Corrida& c, const U_Formulario_Cumbrel::Itens& itens) {
    // The observations start one line after the position the items left in c.linha.
    ++c.linha;
    db::Query& observacao = U_Formulario_Cumbrel::AbreObservacoes(c);
    for (observacao.First(); !observacao.Eof(); observacao.Next())
        U_Formulario_Cumbrel::ImprimeObservacao(c, itens.colunaTexto, itens.pecaObservacao,
                                                observacao.FieldByName(Nome("OBSERVACAO")).AsString());
}

// The load's driver; a load without one leaves the places empty.
void ValoresMotorista(Corrida& c, const QString& programa) {
    db::Query motorista(Data_Base());
    // Both joins are inner, so a driver without an entity row gives no result, just like a load
    // without a driver. The program name goes into the SQL only as a comment.
    motorista.SQL().Assign({
        QStringLiteral(" SELECT /*%1*/ R.SEQUENCIAL_ROMANEIO, ").arg(programa),
        QStringLiteral("        R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA, E.CPF_CNPJ, E.TIPO_ENTIDADE "),
        QStringLiteral("   FROM TARVO_VEN.ROMANEIO R, "),
        QStringLiteral("        TARVO_RH.FUNCIONARIO F,"),
        QStringLiteral("        TARVO_VEN.ENTIDADE E"),
        QStringLiteral("  WHERE R.CODIGO_MOTORISTA     = F.CODIGO_FUNCIONARIO "),
        QStringLiteral("    AND R.SEQUENCIAL_ROMANEIO  = :SEQUENCIAL_ROMANEIO "),
        QStringLiteral("    AND F.ID_ENTIDADE  = E.ID_ENTIDADE "),
    });
    Define(motorista, "SEQUENCIAL_ROMANEIO", c.Campo(Nome("SEQUENCIAL_ROMANEIO")).AsFloat());
    motorista.Open();
    if (motorista.IsEmpty()) return;
    c.valores[Nome("@MOTORISTA")] = motorista.FieldByName(Nome("NOME_MOTORISTA")).Value();
    c.valores[Nome("@CPF_MOTORISTA")] = CpfMotorista(motorista.FieldByName(Nome("TIPO_ENTIDADE")).AsString(),
                                                     motorista.FieldByName(Nome("CPF_CNPJ")).AsString());
}

// Chooses one of three outcomes: a SUFRAMA invoice gets its registration alone, a customer without
// a state gets nothing, and any other gets the guideline prices. The summary precedes those prices
// only when the layout has columns for it and PERCENTUAL_BASE is 0.
void ImprimeFiscal(Corrida& c, const U_Formulario_Cumbrel::Formulario& f) {
    if (c.suframa) {
        c.Imprime({f.suframa});
        return;
    }
    if (c.Campo(Nome("UF_CLIENTE")).AsString().isEmpty()) return;
    if (!f.resumo.colunas.empty() && c.tela.Q_Parametros().FieldByName(Nome("PERCENTUAL_BASE")).AsFloat() == 0)
        U_Formulario_Cumbrel::ImprimeResumo(c, f);
    U_Formulario_Cumbrel::ImprimePautas(c, f);
}

}  // namespace

U_Formulario_Cumbrel::Itens Itens(int linhaAntes, const ColunasProduto& k) {
    using U_Posicoes::Quando;
    const char* const valor = "###,###,##0.00";
    return {
        .linhaAntes = linhaAntes,
        // campo                          linha coluna       larg mascara     corte fonte prefixo quando
        .produto = {
            {"CODIGO_PRODUTO",             0, k.codigo,    7, "#######"},
            {"DESCRICAO",                  0, 20,          0, "",          45},
            {"QUANTIDADE",                 0, 79,          7, "00#.###",    0, 0, "", Quando::NaoZero},
            {"CODIGO_SITUACAO_TRIBUTARIA", 0, 91},
            {"CODIGO_UNIDADE_MEDIDA",      0, k.unidade,   0, "",           3},
            {"PESO_LIQUIDO",               0, 109,         7, "#####.00"},
            {"VALOR_UNITARIO",             0, k.unitario, 10, valor},
            {"TOTAL_ITEM",                 0, k.total,    10, valor},
            {"ALIQUOTA_ICMS",              0, k.aliquota,  0, "#0.0",       0, 0, "", Quando::SemSuframa},
        },
        .descricao = {
            {"DESCRICAO",                  0, 20,          0, "",          40, 0, "", Quando::NaoPonto},
            {"TOTAL_ITEM",                 0, 145,        10, valor,        0, 0, "", Quando::Positivo},
        },
        .colunaTexto = 20,
        .descontoObservacao = {
            {"DESCONTO_SUFRAMA",           0, 145,        10, valor,        0, 0, "", Quando::NaoZero},
        },
        .pecaObservacao = 133,
    };
}

// The heading is fixed text on the absolute line, while the 0 entries follow the current row. The
// base amount takes columns 104 to 115, clear of the text at 117.
U_Formulario_Cumbrel::Resumo Resumo(int linha) {
    return {
        .linhaAntes = linha,
        .colunas = {
            {"",                         linha, 97, 0, "", 0, 0,
             "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"},
            {"CODIGO_NATUREZA_OPERACAO", 0,  98,   7},
            {"BASE_CALCULO",             0, 104,  12, "#,###,##0.00"},
            {"OBSERVACAO",               0, 117, -22},
            {"IMPOSTO_DEBITADO",         0, 135,  12, "#,###,##0.00"},
            {"Aliquota",                 0, 152,   0, "##0.00"},
        },
    };
}

QString CpfMotorista(const QString& tipoEntidade, const QString& cpfCnpj) {
    // The entity has no exempt type: anything but a company is an individual.
    return U_Impressao_Nota_Saida::CnpjDestinatario(tipoEntidade == u"J" ? tipoEntidade : QStringLiteral("F"), cpfCnpj);
}

void Compoe(Corrida& c, const Formulario& f) {
    const U_Formulario_Cumbrel::Formulario& base = f.base;
    U_Formulario_Cumbrel::PreparaNota(c);
    c.Imprime(base.cabecalho);
    // The receivables carry the number before the page is printed; an invoice
    // already printed keeps its receivables' numbers.
    c.AtualizaTitulo();
    ImprimeParcelas(c, f.parcelas);

    // ImprimeItens starts from c.linha, so the line before the first row must be set here,
    // whatever the header and receivables did.
    c.linha = base.itens.linhaAntes;
    const QString tipoFrete = U_Formulario_Cumbrel::ImprimeItens(c, base.itens);
    ImprimeObservacoes(c, base.itens);
    c.VerificaLimiteItens(kLimiteItens);

    // Needs the freight type returned by ImprimeItens, and must be stored before the totals table
    // is printed, since that table can only place values already in c.valores.
    c.valores[Nome("@FRETE_TOTAIS")] = U_Impressao_Nota_Saida::FreteTotais(c.tela, c.nota, tipoFrete);
    c.Imprime(base.totais);
    // An empty table skips the driver query as well as the printing.
    if (!f.motorista.empty()) {
        ValoresMotorista(c, c.programa);
        c.Imprime(f.motorista);
    }
    ImprimeFiscal(c, base);
    if (!base.classificacoes.colunas.empty()) U_Formulario_Cumbrel::ImprimeClassificacoes(c, base);
}

}  // namespace U_Formulario_Zenquil
