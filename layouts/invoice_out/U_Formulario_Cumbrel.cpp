/*
 * Prints one invoice onto its form, from heading to last-page footer, with the places given by a
 * Formulario and the steps by the functions here. Compoe sets the order, and the Corrida passes
 * from step to step the current line, the count of item-area lines, the running total, the
 * computed values and the SUFRAMA flag. PreparaNota has to come first, because the positions are
 * printed from those values and that flag. The item area hands its freight type to the totals, and
 * leaves the item query open for the guideline prices, which walk it a second time.
 */
#include "U_Formulario_Cumbrel.h"

#include <utility>

#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Formulario_Cumbrel {

using U_Impressao_Nota_Saida::Data_Base;
using U_Impressao_Nota_Saida::Define;

namespace {

const QString kFreteCif = QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ");
// The limit Compoe gives the item area: with 20, the blank line before the freight is kept up to
// 18 counted lines and dropped from 19 on.
constexpr int kLimiteItens = 20;

QString Nome(const char* campo) { return QString::fromLatin1(campo); }

// The producer of the goods, by the company of the invoice the screen stands on.
QString Produtora(hostabi::TF_Nota_Faturada& tela, const Produtor& produtor) {
    const double empresa = tela.Q_Nota_Fiscal().FieldByName(Nome("CODIGO_EMPRESA")).AsFloat();
    for (const NomeProdutor& nome : produtor.nomes)
        if (empresa == nome.empresa) return QString::fromUtf8(nome.nome);
    // A company without an entry in the form's table goes by the company name on the invoice
    // itself.
    return tela.Q_Nota_Fiscal().FieldByName(Nome("RAZAO_SOCIAL_EMPRESA")).AsString();
}

// Exempt when the category validates SUFRAMA, the client has a registration and
// the invoice was issued by its expiry date.
bool IsencaoSuframa(const Corrida& c) {
    const db::Value validade = c.Campo(Nome("DATA_VALIDADE_SUFRAMA"));
    const db::Value emissao = c.Campo(Nome("DATA_EMISSAO"));
    // A missing expiry or issue date means no exemption, and both null tests stand before the
    // comparison so that it only sees real dates. Equal dates still count as valid.
    return c.Campo(Nome("VALIDA_SUFRAMA")).AsFloat() != 0 && !c.Campo(Nome("SUFRAMA")).IsNull() &&
           !validade.IsNull() && !emissao.IsNull() && emissao.AsFloat() <= validade.AsFloat();
}

void ValoresDaNota(Corrida& c) {
    c.valores[Nome("@NUMERO")] = c.tela.NumeroAtual;
    U_Impressao_Nota_Saida::ValoresDestinatario(c.nota, c.valores);
}

}  // namespace

// --- Receivables -------------------------------------------------------------------

void ImprimeParcelas(Corrida& c, const Formulario& f) {
    db::Query& fatura = c.tela.Q_Fatura();
    // Closed before the parameter changes, so that the reopening fetches the rows of this invoice
    // and not those of the one before.
    fatura.Close();
    Define(fatura, "Sequencial_Nota_Saida", c.Campo(Nome("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    fatura.Open();
    const int primeira = c.linha;
    std::size_t n = 0;
    // Stops at whichever ends first, the receivables or the form's places: with three places, a
    // fourth receivable is not printed.
    for (fatura.First(); !fatura.Eof() && n < f.parcelas.size(); fatura.Next(), ++n) {
        const Parcela& p = f.parcelas[n];
        c.linha = primeira + p.deslocamento;
        U_Posicoes::Imprime(c.rd,
                            {{"numero_titulo", 0, p.numero},
                             {"data_vencimento", 0, p.vencimento},
                             {"valor", 0, p.valor, 10, "###,###,##0.00"}},
                            {&fatura, &c.valores, c.suframa}, c.linha);
    }
}

// --- Item area -----------------------------------------------------------------------

// Product and description rows carry an amount into the running total; a body
// observation does not.
QString ImprimeItens(Corrida& c, const Itens& f) {
    db::Query& itens = c.tela.Q_Item_Nota();
    itens.Close();
    // The screen's item query takes over the Astomar statement before its parameter is set, and
    // keeps it afterwards; ImprimePautas reads its fields from this same result.
    itens.SQL().Assign(c.tela.Q_Item_Nota_Astomar().SQL().ToStringList());
    Define(itens, "sequencial_nota_saida", c.Campo(Nome("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    itens.Open();
    QString tipoFrete;
    const U_Posicoes::Fonte linha{&itens, &c.valores, c.suframa};
    for (itens.First(); !itens.Eof(); itens.Next()) {
        // The advance comes before the printing, which is why the area starts from the line before
        // its first row.
        c.AvancaLinhaItem();
        // Overwritten on each row, so the last row decides the freight type returned; an invoice
        // without rows returns an empty text.
        tipoFrete = itens.FieldByName(Nome("tipo_frete")).AsString();
        const bool produto = !itens.FieldByName(Nome("codigo_produto")).IsNull();
        // A product code wins over a body observation on the same row. A row with neither is
        // printed as a description.
        if (produto || itens.FieldByName(Nome("observacao_corpo")).IsNull()) {
            U_Posicoes::Imprime(c.rd, produto ? f.produto : f.descricao, linha, c.linha);
            c.totalCorrente += itens.FieldByName(Nome("TOTAL_ITEM")).AsFloat();
        } else {
            ImprimeTextoLinhas(c, f.colunaTexto, itens.FieldByName(Nome("observacao_corpo")).AsString());
            // The text may have moved c.linha down, so the discount lands beside the last line of
            // the observation, not its first.
            U_Posicoes::Imprime(c.rd, f.descontoObservacao, linha, c.linha);
        }
    }
    return tipoFrete;
}

db::Query& AbreObservacoes(Corrida& c) {
    hostabi::TF_Nota_Faturada& tela = c.tela;
    return U_Impressao_Nota_Saida::AbreObservacoes(
        tela, U_Impressao_Nota_Saida::ObservacoesDaTela(tela, U_Impressao_Nota_Saida::Rorovade(tela)),
        c.Campo(Nome("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
}

// Returns the screen's own Q_Frete, left open for the caller to read. Another call closes and
// refills it, so rows from an earlier call must be used before then.
db::Query& AbreFrete(Corrida& c, const QString& tipoFrete) {
    db::Query& frete = c.tela.Q_Frete();
    frete.Close();
    Define(frete, "sequencial_nota_saida", c.Campo(Nome("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    Define(frete, "TIPO_FRETE", tipoFrete);
    frete.Open();
    return frete;
}

namespace {

void ImprimeObservacoes(Corrida& c, const Itens& f) {
    // The item rows leave c.linha on the last line used, so this moves to the next one. From here
    // on each observation prints at c.linha and leaves it just below its text.
    ++c.linha;
    db::Query& observacao = AbreObservacoes(c);
    for (observacao.First(); !observacao.Eof(); observacao.Next())
        ImprimeObservacao(c, f.colunaTexto, f.pecaObservacao, observacao.FieldByName(Nome("OBSERVACAO")).AsString());
}

// The blank line before the freight line is left out once the area is nearly full.
void ImprimeFrete(Corrida& c, const Itens& f, int limite) {
    if (c.linhasItens < limite - 1) ++c.linha;
    const db::Value frete = c.Campo(Nome("FRETE"));
    if (frete.AsFloat() > 0) {
        // Counted like an item line, so that the limit check closing the area takes the freight
        // line into account.
        ++c.linhasItens;
        c.rd.Imp(c.linha, f.colunaTexto, kFreteCif + text::FormatFloat(Nome("#,###,##0.00"), frete.AsFloat()));
    }
}

// --- Totals and footer ---------------------------------------------------------------

// The freight of the totals: "0,00" unless the company prints it or the item's
// freight type is 1.
void PreparaTotais(Corrida& c, const QString& tipoFrete) {
    c.valores[Nome("@FRETE_TOTAIS")] = U_Impressao_Nota_Saida::FreteTotais(c.tela, c.nota, tipoFrete);
}

void ImprimeProdutor(Corrida& c, const Formulario& f) {
    const db::Value sif = c.tela.Q_Nota_Fiscal().FieldByName(Nome("SIF")).Value();
    if (sif.IsNull()) return;
    const QString texto = QStringLiteral("MERCADORIA PRODUZIDA POR ") + Produtora(c.tela, f.produtor) + QStringLiteral(" SIF ") + sif.AsString();
    // A slice size of 0 prints the sentence whole on one line. Otherwise it is cut into at most
    // three slices under the same column: a size of 40 leaves room for 120 characters.
    if (f.produtor.peca == 0) {
        c.rd.Imp(f.produtor.linha, f.produtor.coluna, texto);
        return;
    }
    const int p = f.produtor.peca, coluna = f.produtor.coluna;
    U_Posicoes::ImprimeFatias(c.rd, f.produtor.linha, texto, {p, p, p}, {coluna, coluna, coluna});
}

}  // namespace

void ImprimeResumo(Corrida& c, const Formulario& f) {
    db::Query& resumo = U_Impressao_Nota_Saida::AbreResumo(c.tela, c.Campo(Nome("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    c.linha = f.resumo.linhaAntes;
    for (resumo.First(); !resumo.Eof(); resumo.Next())
        U_Posicoes::Imprime(c.rd, f.resumo.colunas, {&resumo, &c.valores, c.suframa}, ++c.linha);
}

// A product prints when its guideline price is above the item's unit price.
void ImprimePautas(Corrida& c, const Formulario& f) {
    // Products fill a block down to linhaFinal, then go on from linhaRetorno, shifted right by
    // deslocamento. With linhaInicial 60 and linhaFinal 63, the heading is on 60 and products on
    // 61 to 63. A linhaRetorno of 60 repeats the column heading there and the next product is on
    // 61; a linhaRetorno of 61 gives no heading and the next product is on 62. A maximo of 0 turns
    // the block off.
    const Pauta& p = f.pauta;
    if (p.maximo == 0) return;
    const db::Value tabela = U_Impressao_Nota_Saida::TabelaPauta(c.programa);
    int linha = p.linhaInicial, produto = p.colunaProduto, preco = p.colunaPreco, quantidade = 0;
    int inicioBloco = p.linhaInicial;
    bool titulo = false;
    db::Query& itens = c.tela.Q_Item_Nota();
    db::Query& pauta = c.tela.Q_VerificaPauta();
    // Rewinds the query ImprimeItens opened, so the item area has to be printed first. A product
    // on two item rows is tested, and may print, twice.
    for (itens.First(); !itens.Eof(); itens.Next()) {
        pauta.Close();
        Define(pauta, "Sequencial_Produto", itens.FieldByName(Nome("Sequencial_Produto")).Value());
        Define(pauta, "Sequencial_Tabela_Preco", tabela);
        pauta.Open();
        // An equal price does not print: a guideline of 10.00 is skipped at a unit price of 10.00
        // and printed at 9.99.
        if (pauta.IsEmpty() || pauta.FieldByName(Nome("PRECO")).AsFloat() <= itens.FieldByName(Nome("VALOR_UNITARIO")).AsFloat())
            continue;
        // A linhaRetorno at or beyond linhaFinal ends the list after its first block, because this
        // test then skips the remaining products.
        if (++quantidade > p.maximo || linha >= p.linhaFinal) continue;
        if (linha == inicioBloco && inicioBloco == p.linhaInicial) {
            if (!titulo) c.rd.Imp(p.linhaTitulo, p.colunaTitulo, QStringLiteral("Pauta Fiscal:"));
            titulo = true;
            c.rd.Imp(p.linhaInicial, produto, QStringLiteral("Produto   Valor Pauta"));
        }
        ++linha;
        c.rd.Imp(linha, produto, CompletaEsquerda(itens.FieldByName(Nome("CODIGO_PRODUTO")).AsString(), 7));
        c.rd.Imp(linha, preco,
                 CompletaEsquerda(text::FormatFloat(Nome("#,###,##0.00"), pauta.FieldByName(Nome("PRECO")).AsFloat()), 12));
        if (linha + 1 > p.linhaFinal) {
            linha = inicioBloco = p.linhaRetorno;
            produto += p.deslocamento;
            preco += p.deslocamento;
        }
    }
}

void ImprimeClassificacoes(Corrida& c, const Formulario& f) {
    db::Query classificacao(Data_Base());
    U_Impressao_Nota_Saida::AbreClassificacoes(classificacao, c.programa, c.Campo(Nome("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    const Classificacoes& lista = f.classificacoes;
    // The divisor for the places below, so the column list needs at least one entry. With four
    // columns, the sixth classification (n = 5) goes to the second line, second column. A maximo
    // of 0 means no limit.
    const int porLinha = static_cast<int>(lista.colunas.size());
    int n = 0;
    for (classificacao.First(); !classificacao.Eof() && (lista.maximo == 0 || n < lista.maximo);
         classificacao.Next(), ++n)
        c.rd.Imp(lista.linha + n / porLinha, lista.colunas[static_cast<std::size_t>(n % porLinha)],
                 classificacao.FieldByName(Nome("Codigo_Classificacao")).AsString() + u'-' +
                     classificacao.FieldByName(Nome("Classificacao_Fiscal")).AsString());
}

namespace {

void ImprimeMotorista(Corrida& c, const Formulario& f) {
    // The join yields a row only when the shipment has a driver found among the employees;
    // otherwise nothing is printed.
    db::Query motorista(Data_Base());
    motorista.SQL().Assign({
        QStringLiteral(" SELECT /*%1*/ R.SEQUENCIAL_ROMANEIO, ").arg(c.programa),
        QStringLiteral("        R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA "),
        QStringLiteral("   FROM TARVO_VEN.ROMANEIO R, "),
        QStringLiteral("        TARVO_RH.FUNCIONARIO F"),
        QStringLiteral("  WHERE R.CODIGO_MOTORISTA     = F.CODIGO_FUNCIONARIO "),
        QStringLiteral("    AND R.SEQUENCIAL_ROMANEIO  = :SEQUENCIAL_ROMANEIO "),
    });
    Define(motorista, "SEQUENCIAL_ROMANEIO", c.Campo(Nome("SEQUENCIAL_ROMANEIO")).AsFloat());
    motorista.Open();
    if (motorista.IsEmpty()) return;
    c.valores[Nome("@MOTORISTA")] = motorista.FieldByName(Nome("NOME_MOTORISTA")).Value();
    c.Imprime({f.motorista});
}

}  // namespace

void ImprimeTextoLinhas(Corrida& c, int coluna, const QString& texto) {
    const QString limpo = Rotinas::RetiraCaracteresEspeciais(texto).remove(u'\n');
    const QStringList pecas = limpo.split(u'\r');
    // The first piece uses the line the caller already advanced to. An empty piece prints nothing
    // but still takes its line, so blank lines inside the text are kept and a final carriage
    // return costs one more.
    for (qsizetype i = 0; i < pecas.size(); ++i) {
        if (i > 0) c.AvancaLinhaItem();
        if (!pecas[i].isEmpty()) c.rd.Imp(c.linha, coluna, pecas[i]);
    }
}

void ImprimeObservacao(Corrida& c, int coluna, int peca, const QString& texto) {
    // Three slices at most: with the plants' size of 122, that is room for 366 characters. Line
    // and item count grow together by the slices used, keeping the count right for the limit
    // check.
    const int usadas = U_Posicoes::ImprimeFatias(c.rd, c.linha, texto, {peca, peca, peca}, {coluna, coluna, coluna});
    c.linha += usadas;
    c.linhasItens += usadas;
}

QString ImprimeAreaItens(Corrida& c, const Itens& itens, int limite) {
    c.linha = itens.linhaAntes;
    const QString tipoFrete = ImprimeItens(c, itens);
    ImprimeObservacoes(c, itens);
    ImprimeFrete(c, itens, limite);
    // Comes last because items, observations and freight all add to the count it checks.
    c.VerificaLimiteItens(limite);
    return tipoFrete;
}

// Has to run before the first table is printed, since c.valores and c.suframa are part of what the
// positions print from.
void PreparaNota(Corrida& c) {
    ValoresDaNota(c);
    c.suframa = IsencaoSuframa(c);
}

// The item places shared by the plants; a plant brings only its starting line and product table.
// Observation slices of 122 from column 16 reach column 137, so they run across the amount column
// at 122.
Itens ItensDaPlanta(int linhaAntes, Tabela produto) {
    using U_Posicoes::Quando;
    const char* const valor = "###,###,##0.00";
    return {
        .linhaAntes = linhaAntes,
        .produto = std::move(produto),
        .descricao = {
            // campo                    linha col larg mascara     corte fonte prefixo condicao
            {"DESCRICAO",                  0,  16,  0, "",        50},
            {"TOTAL_ITEM",                 0, 122, 10, valor,      0, 0, "", Quando::Positivo},
        },
        .colunaTexto = 16,
        .descontoObservacao = {
            {"DESCONTO_SUFRAMA",           0, 122, 10, valor,      0, 0, "", Quando::NaoZero},
        },
        .pecaObservacao = 122,
    };
}

Resumo ResumoDaPlanta(int linhaAntes) {
    return {
        .linhaAntes = linhaAntes,
        .colunas = {
            {"CODIGO_NATUREZA_OPERACAO", 0,  54,  7},
            {"BASE_CALCULO",             0,  63, 12, "#,###,##0.00"},
            {"OBSERVACAO",               0,  76},
            {"IMPOSTO_DEBITADO",         0,  95, 12, "#,###,##0.00"},
            {"Aliquota",                 0, 111,  0, "##0.00"},
        },
    };
}

Classificacoes ClassificacoesDaPlanta(int linha) { return {linha, {54, 70, 86, 102}}; }

void Compoe(Corrida& c, const Formulario& f) {
    PreparaNota(c);
    c.Imprime(f.cabecalho);
    c.AtualizaTitulo();
    // A form with a step of its own before the receivables returns their first line from it; the
    // others use the fixed line.
    c.linha = f.antesDasParcelas ? f.antesDasParcelas(c) : f.linhaParcelas;
    ImprimeParcelas(c, f);

    const QString tipoFrete = ImprimeAreaItens(c, f.itens, kLimiteItens);
    ImprimeUltimaPagina(c, f, tipoFrete);
}

void ImprimeUltimaPagina(Corrida& c, const Formulario& f, const QString& tipoFrete) {
    // Stored first, so that @FRETE_TOTAIS is already there when the totals table prints.
    PreparaTotais(c, tipoFrete);
    c.Imprime(f.totais);
    ImprimeProdutor(c, f);
    if (c.suframa && !c.Campo(Nome("SUFRAMA")).IsNull()) c.Imprime({f.suframa});
    // An exempt invoice gets the SUFRAMA position in place of the ICMS summary and guideline
    // prices, and a customer without a state gets none of them. A nonzero PERCENTUAL_BASE drops
    // only the summary; the guideline prices still print.
    if (!c.suframa && !c.Campo(Nome("UF_CLIENTE")).AsString().isEmpty()) {
        if (c.tela.Q_Parametros().FieldByName(Nome("PERCENTUAL_BASE")).AsFloat() == 0) ImprimeResumo(c, f);
        ImprimePautas(c, f);
    }
    ImprimeClassificacoes(c, f);
    ImprimeMotorista(c, f);
    c.Imprime(f.canhoto);
    if (f.rodape) f.rodape(c);
}

}  // namespace U_Formulario_Cumbrel
