/*
 * Runs the item area that several small layouts share, keeping the next line, the last product's
 * line and the page totals in one Corrida. Itens prints the rows and breaks full pages, after
 * which the layout adds its observation and padding through Observacao, Completa or Linha. Each
 * break prints the layout's footer callback first and then turns the page in Vira. The last page's
 * footer is not printed by Itens, so the layout must call Rodape itself at the end.
 */
#include "U_CertificadoAvulsoItens.h"

#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "layouts/certificates/U_CertificadoConvencoes.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"

namespace U_CertificadoAvulsoItens {

namespace C = U_CertificadoConvencoes;

Corrida::Corrida(Tela& tela, const Pagina& pagina, std::function<void()> rodape)
    : linha(pagina.inicio), tela_(tela), pagina_(pagina), rodape_(std::move(rodape)) {}

void Corrida::Itens() {
    db::Query& relatorio = tela_->Q_Relatorio();
    relatorio.First();
    primeiroConsignatario = relatorio.FieldByName(QStringLiteral("CONSIGNATARIO")).AsString();
    // The cut value is also the reference handed to the screen's comparison below.
    if (pagina_.corteConsignatario > 0) primeiroConsignatario.truncate(pagina_.corteConsignatario);
    primeiroDestino = relatorio.FieldByName(QStringLiteral("DESTINO")).AsString();
    while (!tela_->Q_Relatorio().Eof()) {
        if (Cheia()) QuebraItens();
        db::Query& r = tela_->Q_Relatorio();
        print::TextPrinter& rd = tela_->RDprint1();
        const double q = r.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        const double p = r.FieldByName(QStringLiteral("PESO")).AsFloat();
        const int c = pagina_.deslocamento;
        rd.ImpF(linha, pagina_.descricao + c, r.FieldByName(QStringLiteral("DESCRICAO")).AsString(), 64);
        rd.ImpF(linha, pagina_.peso + c, C::Peso(p), 64);
        rd.ImpF(linha, pagina_.quantidade + c, C::Quantidade(q, 10), 64);
        rd.ImpF(linha, pagina_.volume + c, r.FieldByName(QStringLiteral("NATUREZA_VOLUME")).AsString(), 64);
        quantidade += q;
        peso += p;
        r.Next();
        // ultima keeps the line just printed and linha moves to the next free one, which is what
        // lets a break mark either of them.
        ultima = linha++;
        tela_->ConsignatarioReferencia = primeiroConsignatario;
        tela_->DestinoReferencia = primeiroDestino;
        tela_->TotalQuantidade = quantidade;
        tela_->TotalPeso = peso;
        U_Rel_Nota_Avulsa_Certificado_Inspecao::ComparaConsignatarioDestinoAvulsa(tela_);
    }
}

void Corrida::Quebra(int colunaContinua, Continua onde) {
    // The footer goes first because Vira may zero the totals it prints. It may also move linha, so
    // the mark's line is read only after it returns.
    rodape_();
    Vira(colunaContinua, onde == Continua::NaUltima ? ultima : linha);
}

void Corrida::QuebraNaLinha(int colunaContinua, int linhaContinua) {
    rodape_();
    Vira(colunaContinua, linhaContinua);
}

void Corrida::Vira(int colunaContinua, int linhaContinua) {
    linha = pagina_.inicio;
    if (colunaContinua != 0)
        tela_->RDprint1().ImpF(linhaContinua, colunaContinua + pagina_.deslocamento, QStringLiteral("CONTINUA..."), 64);
    tela_->RDprint1().NovaPagina();
    if (pagina_.zeraTotais) quantidade = peso = 0;
    if (pagina_.totaisNaTela) tela_->TotalQuantidade = tela_->TotalPeso = 0;
}

void Corrida::Linha(int coluna, const QString& texto, int fonte) {
    tela_->RDprint1().ImpF(linha++, coluna + pagina_.deslocamento, texto, fonte);
}

// The column is the final one: Linha adds the offset, so it is taken off beforehand. linha must
// not be past the area's end on entry, since Cheia tests for equality and the loop would not stop.
void Corrida::Completa(int coluna, int largura) {
    while (!Cheia()) Linha(coluna - pagina_.deslocamento, Rotinas::ReplicaCaractere(u'*', largura));
}

void Corrida::Observacao(int largura, const std::function<void()>& quebra) {
    const QString texto = TextoObservacao(tela_);
    // With a width of 60, a text of 130 characters gives pieces of 60, 60 and 10, the last
    // followed by 50 "*". The width must be above 0 for the loop to advance; an empty text prints
    // nothing.
    for (qsizetype inicio = 0; inicio < texto.size(); inicio += largura) {
        if (Cheia()) quebra();
        QString peca = texto.mid(inicio, largura);
        Linha(pagina_.descricao, peca + Rotinas::ReplicaCaractere(u'*', largura - int(peca.size())));
    }
}

QString TextoObservacao(Tela& tela) {
    const QString junto = U_TARVO::JuntaLinhas(tela->Memo1().Text().trimmed());
    return junto.trimmed().isEmpty() ? QString() : QStringLiteral("OBS: ") + junto;
}

}  // namespace U_CertificadoAvulsoItens
