/*
 * Prints a Cumbrel return on one page. Imprime turns the form's measures into a layout and runs it
 * through the shared Executa, which calls Compoe with the current return. Compoe works downwards
 * through header, items, observation, totals, references and stub, with the item and observation
 * printing borrowed from U_Formulario_Devolucao_Descontos. The current line lives in the Corrida
 * and passes from one step to the next.
 */
#include "U_Formulario_Devolucao_Cumbrel.h"

#include "U_Formulario_Devolucao_Descontos.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"

namespace U_Formulario_Devolucao_Cumbrel {

namespace {

using namespace U_Impressao_Nota_Devolucao;

// The stub's own list: the products again, a line per item row (other rows stay empty).
void CanhotoItens(Corrida& corrida, const Formulario& f, db::Query& itens) {
    // A local counter, so the stub's list leaves corrida.linha alone. It advances for rows that
    // are not products too: a product, a discount and a product take the first and third lines.
    int linha = f.linhaCanhotoItens;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++linha;
        if (!itens.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull())
            U_Posicoes::Imprime(corrida.rd, f.canhotoItens, {&itens, &corrida.valores}, linha);
    }
}

void Compoe(Corrida& corrida, const Formulario& f) {
    corrida.valores[QStringLiteral("@CGC")] = CgcCliente(corrida.Campo(QStringLiteral("TIPO_PESSOA")).AsString(),
                                                         corrida.Campo(QStringLiteral("CGC_CLIENTE")).AsString());
    corrida.Imprime(f.cabecalho);
    db::Query itens(Data_Base());
    itens.SQL().Assign(ItensComDescontos({.programa = f.programa}));
    itens.ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetValue(corrida.Id());
    itens.Open();
    // The count and the line start afresh for this return, ahead of the limit check that follows
    // the items and the observation.
    corrida.linhasItens = 0;
    corrida.linha = f.linhaItens;
    U_Formulario_Devolucao_Descontos::ImprimeItens(corrida, itens, f.produto, f.desconto, f.colunaObservacaoItem);
    U_Formulario_Devolucao_Descontos::ImprimeObservacoes(corrida, f.colunaObservacao, f.larguraObservacao);
    corrida.VerificaLimiteItens(kLimiteLinhas);
    corrida.Imprime(f.rodape);
    corrida.ImprimeReferencias(f.linhaReferencias, f.ultimaReferencia, f.colunaReferencias);
    corrida.Imprime(f.canhoto);
    // Goes through the same open query a second time, from its first row. A linhaCanhotoItens of
    // 0, the default, leaves the list out.
    if (f.linhaCanhotoItens > 0) CanhotoItens(corrida, f, itens);
}

}  // namespace

QStringList Documento(const QString& programa, bool substituicao) {
    // SYSDATE is the clock of the database server, so the time printed is not that of the
    // workstation.
    QStringList depoisIpi{QStringLiteral("TO_CHAR(SYSDATE,'HH24:MI:SS') HORA_ENTRADA"),
                          QStringLiteral("DEVOLUCAO_CLIENTE.TIPO_NOTA")};
    // Without the flag the statement has no BASE_ICMS_SUBSTITUICAO or IMPOSTO_ICMS_SUBSTITUICAO
    // column, so a form whose tables name these fields has to keep it on.
    if (substituicao)
        depoisIpi << QStringLiteral("TARVO_FIS.BASE_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS_SUBSTITUICAO")
                  << QStringLiteral("TARVO_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS_SUBSTITUICAO");
    QStringList sql = U_Impressao_Nota_Devolucao::Documento(
        {.observacao = QStringLiteral("NOTA_ENTRADA.OBSERVACOES"), .volumes = kSomaQuantidades, .depoisIpi = depoisIpi});
    // The tag goes into the statement's first line, which has to exist: first() on an empty list
    // is not allowed.
    sql.first() = ComTag(sql.first(), programa);
    return sql;
}

void Imprime(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd, const Formulario& formulario) {
    const Layout layout{
        .pagina = {formulario.linhas, formulario.colunas, print::TamanhoLPP::Oito, print::FonteTamanho::S20cpp},
        .programa = formulario.programa,
        .dialogoSetup = true,
        .numeracao = Numeracao::Entrada,
        .marca = Marca::DevolucaoIouC,
        .documento = Documento(formulario.programa, formulario.substituicao),
        .compoe = [&formulario](Corrida& corrida) { Compoe(corrida, formulario); },
    };
    Executa(tela, rd, layout);
}

}  // namespace U_Formulario_Devolucao_Cumbrel
