/*
 * Lays out a whole return on a single page in one downward pass. Compoe prints the header, sets
 * the two shared counters and passes them through the item block and then the observation block.
 * Both blocks advance them: corrida.linha is the line last used, corrida.linhasItens the count
 * that the limit check reads afterwards. Executa wraps Compoe in the layout's callback and hands
 * that layout to the common run.
 */
#include "U_Formulario_Devolucao_Descontos.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"

namespace U_Formulario_Devolucao_Descontos {

using U_Impressao_Nota_Devolucao::Corrida;

void ImprimeItens(Corrida& corrida, db::Query& itens, const U_Posicoes::Tabela& produto,
                  const U_Posicoes::Tabela& desconto, int colunaObservacaoItem) {
    for (itens.First(); !itens.Eof(); itens.Next()) {
        // The line moves before printing, so the caller leaves corrida.linha one above the first
        // row: with 20 there, the first row prints on 21.
        ++corrida.linha;
        ++corrida.linhasItens;
        const U_Posicoes::Fonte fonte{&itens, &corrida.valores};
        const db::Value observacao = itens.FieldByName(QStringLiteral("OBSERVACAO")).Value();
        // The product code decides first, so a product row that also has an observation still
        // prints by the product table.
        if (!itens.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull())
            U_Posicoes::Imprime(corrida.rd, produto, fonte, corrida.linha);
        else if (observacao.IsNull())
            U_Posicoes::Imprime(corrida.rd, desconto, fonte, corrida.linha);
        else
            U_Impressao_Nota_Devolucao::ImprimeObservacao(observacao.AsString(), corrida.linha, corrida.rd,
                                                          colunaObservacaoItem);
    }
}

void ImprimeObservacoes(Corrida& corrida, int coluna, int largura) {
    ++corrida.linha;
    for (const QString& parte :
         U_Impressao_Nota_Devolucao::PartesObservacao(corrida.Campo(QStringLiteral("OBSERVACOES")).AsString(), largura)) {
        corrida.rd.Imp(++corrida.linha, coluna, parte);
        ++corrida.linhasItens;
    }
}

void Compoe(Corrida& corrida, const Formulario& formulario, int limiteItens) {
    corrida.valores[QStringLiteral("@CGC")] = U_Impressao_Nota_Devolucao::CgcCliente(
        corrida.Campo(QStringLiteral("TIPO_PESSOA")).AsString(), corrida.Campo(QStringLiteral("CGC_CLIENTE")).AsString());
    corrida.Imprime(formulario.cabecalho);
    db::Query itens(U_Impressao_Nota_Devolucao::Data_Base());
    itens.SQL().Assign(U_Impressao_Nota_Devolucao::ItensComDescontos());
    itens.ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetValue(corrida.Id());
    itens.Open();
    corrida.linha = formulario.linhaItens;
    corrida.linhasItens = 0;
    ImprimeItens(corrida, itens, formulario.produto, formulario.desconto, formulario.colunaObservacaoItem);
    ImprimeObservacoes(corrida, formulario.colunaObservacao, formulario.larguraObservacao);
    // 18 item rows and 3 pieces make 21 counted lines, so the check has to wait for both blocks.
    corrida.VerificaLimiteItens(limiteItens);
    corrida.Imprime(formulario.rodape);
    if (formulario.linhaReferencias > 0)
        corrida.ImprimeReferencias(formulario.linhaReferencias, formulario.ultimaReferencia,
                                   formulario.colunaReferencias);
}

void Executa(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd, const Formulario& formulario,
             U_Impressao_Nota_Devolucao::Pagina pagina, int limiteItens) {
    using namespace U_Impressao_Nota_Devolucao;
    // The callback refers to formulario without copying it, so that object has to live until the
    // run returns.
    const Layout layout{
        .pagina = pagina,
        .dialogoSetup = true,
        .numeracao = Numeracao::Entrada,
        .marca = Marca::DevolucaoIouC,
        .documento = Documento({
            .observacao = QStringLiteral("NOTA_ENTRADA.OBSERVACOES"),
            .volumes = kSomaQuantidades,
        }),
        .compoe = [&formulario, limiteItens](Corrida& corrida) { Compoe(corrida, formulario, limiteItens); },
    };
    U_Impressao_Nota_Devolucao::Executa(tela, rd, layout);
}

}  // namespace U_Formulario_Devolucao_Descontos
