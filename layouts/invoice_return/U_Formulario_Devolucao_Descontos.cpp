#include "U_Formulario_Devolucao_Descontos.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"

namespace U_Formulario_Devolucao_Descontos {

namespace {

using U_Impressao_Nota_Devolucao::Corrida;

// One line per item row; a row without product code is a discount, unless it
// carries an observation of its own, which may take several lines.
void Itens(Corrida& corrida, const Formulario& formulario) {
    db::Query itens(U_Impressao_Nota_Devolucao::Data_Base());
    itens.SQL().Assign(U_Impressao_Nota_Devolucao::ItensComDescontos());
    itens.ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetValue(corrida.Id());
    itens.Open();
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++corrida.linha;
        ++corrida.linhasItens;
        const U_Posicoes::Fonte fonte{&itens, &corrida.valores};
        const db::Value observacao = itens.FieldByName(QStringLiteral("OBSERVACAO")).Value();
        if (!itens.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull())
            U_Posicoes::Imprime(corrida.rd, formulario.produto, fonte, corrida.linha);
        else if (observacao.IsNull())
            U_Posicoes::Imprime(corrida.rd, formulario.desconto, fonte, corrida.linha);
        else
            U_Impressao_Nota_Devolucao::ImprimeObservacao(observacao.AsString(), corrida.linha, corrida.rd,
                                                          formulario.colunaObservacaoItem);
    }
}

}  // namespace

void Compoe(Corrida& corrida, const Formulario& formulario, int limiteItens) {
    corrida.valores[QStringLiteral("@CGC")] = U_Impressao_Nota_Devolucao::CgcCliente(
        corrida.Campo(QStringLiteral("TIPO_PESSOA")).AsString(), corrida.Campo(QStringLiteral("CGC_CLIENTE")).AsString());
    corrida.Imprime(formulario.cabecalho);
    corrida.linha = formulario.linhaItens;
    corrida.linhasItens = 0;
    Itens(corrida, formulario);
    ++corrida.linha;
    for (const QString& parte : U_Impressao_Nota_Devolucao::PartesObservacao(
             corrida.Campo(QStringLiteral("OBSERVACOES")).AsString(), formulario.larguraObservacao)) {
        corrida.rd.Imp(++corrida.linha, formulario.colunaObservacao, parte);
        ++corrida.linhasItens;
    }
    corrida.VerificaLimiteItens(limiteItens);
    corrida.Imprime(formulario.rodape);
    if (formulario.linhaReferencias > 0)
        corrida.ImprimeReferencias(formulario.linhaReferencias, formulario.ultimaReferencia,
                                   formulario.colunaReferencias);
}

void Executa(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd, const Formulario& formulario,
             U_Impressao_Nota_Devolucao::Pagina pagina, int limiteItens) {
    using namespace U_Impressao_Nota_Devolucao;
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
