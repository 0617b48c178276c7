/*
 * Prints a certificate or a guide from a Modelo and a frame of twenty places. Imprime turns the
 * frame into a position table once, then drives a Corrida through items, observation, padding and
 * the last footer, in that order. ImprimeMoldura is the Corrida's footer callback, so the frame is
 * printed at each page break as well as at the end. Whether the model is a guide decides where
 * totals are kept and how breaks are marked.
 */
#include "U_CertificadoAvulsoNovo.h"

#include <iterator>

#include "U_CertificadoAvulsoQuelvar.h"
#include "U_VerificaProdutosAvulsa.h"
#include "framework/Rotinas.h"
#include "host/abi/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "layouts/certificates/U_CertificadoConvencoes.h"
#include "layouts/common/U_Posicoes.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/sys/Settings.h"

namespace U_CertificadoAvulsoNovo {

namespace {

namespace C = U_CertificadoConvencoes;
using U_CertificadoAvulsoItens::Corrida;
using U_Posicoes::Posicao;
using U_Posicoes::Tabela;

// Paired by index with the places of a Moldura. The assertion below checks only the count, so a
// change of order here must be matched in the frames.
constexpr const char* kCampos[] = {
    "NOTAS",          "@SERIE", "@PESO",         "@QUANTIDADE", "@GRAUS", "PONTO_EMBARQUE", "REMETENTE",
    "@MARCA",         "@CONSIGNATARIO", "@SIF",  "EMBARCADOR",  "@TRANSPORTE", "@DESTINO", "@HORA",
    "@LACRE",         "@VIAS",  "@CIDADE",       "@DIA",        "@MES",   "@ANO",
};
static_assert(std::size(kCampos) == std::tuple_size_v<Moldura>);
constexpr int kLinhaData = 16;  // the first place of the date line, printed with font set 16

Tabela Posicoes(const Moldura& moldura) {
    Tabela t;
    for (std::size_t i = 0; i < moldura.size(); ++i)
        if (moldura[i].linha != 0)
            t.push_back({.campo = kCampos[i], .linha = moldura[i].linha, .coluna = moldura[i].coluna,
                         .fonte = int(i) >= kLinhaData ? 16 : 64});
    return t;
}

bool Guia(const Modelo& modelo) { return modelo.linhaContinua == 0; }

void ImprimeMoldura(Tela& tela, const Modelo& modelo, const Tabela& posicoes, const Corrida& corrida) {
    const bool guia = Guia(modelo);
    // A guide reads the screen's totals, which a page break zeroes, so a page with only
    // observation lines shows 0. A certificate reads the run's own totals.
    const double peso = guia ? tela->TotalPeso : corrida.peso;
    const QString quantidade =
        guia ? C::Quantidade(tela->TotalQuantidade, 10) : C::QuantidadeTotal(corrida.quantidade, 9);
    auto valores = U_CertificadoAvulsoQuelvar::Valores(tela, corrida, peso, quantidade);
    const QString marca = tela->Q_Relatorio().FieldByName(QStringLiteral("MARCA")).AsString();
    valores[QStringLiteral("@MARCA")] = modelo.marcaVazia && marca.trimmed().isEmpty() ? modelo.marcaVazia() : marca;
    valores[QStringLiteral("@CIDADE")] =
        Rotinas::PreencheEsquerda(tela->Q_Relatorio().FieldByName(QStringLiteral("CIDADE")).AsString(), 24) + u',';
    U_Posicoes::Imprime(tela->RDprint1(), posicoes, {.linha = &tela->Q_Relatorio(), .valores = &valores});
}

}  // namespace

QString MarcaTenquara() {
    return sys::Settings::Text(QStringLiteral("CertificadoAvulso/MarcaTenquara"), QStringLiteral("SIF 0000"));
}

void Imprime(Tela& tela, const Modelo& modelo, const Moldura& moldura) {
    // An empty tag skips the products check; the pointer itself must not be null.
    if (*modelo.programa) U_VerificaProdutosAvulsa::Comestivel(tela, QString::fromLatin1(modelo.programa), tela->NotaSaida());
    const Tabela posicoes = Posicoes(moldura);
    const bool guia = Guia(modelo);
    U_CertificadoAvulsoItens::Pagina pagina = modelo.pagina;
    pagina.totaisNaTela = guia;
    // The callback needs the Corrida it is being passed to, so it goes through a pointer set right
    // after construction. This works because the constructor only stores the callback and does not
    // call it.
    Corrida* corrente = nullptr;
    Corrida corrida(tela, pagina, [&] { ImprimeMoldura(tela, modelo, posicoes, *corrente); });
    corrente = &corrida;
    corrida.Itens();
    // This break carries the "CONTINUA..." mark of the item loop. Later breaks of a guide, inside
    // the observation, pass column 0 and print none.
    if (guia && corrida.Cheia() && !tela->Memo1().Lines().isEmpty()) corrida.QuebraItens();
    corrida.Observacao(modelo.largura, [&] {
        if (guia) corrida.Quebra(0);
        else corrida.QuebraNaLinha(pagina.continua, modelo.linhaContinua);
    });
    corrida.Completa(pagina.descricao, modelo.largura);
    corrida.Rodape();
}

}  // namespace U_CertificadoAvulsoNovo
