#include "U_Blocos_Avulsa.h"

#include <cmath>

#include "U_Impressao_Nota_Avulsa.h"

#include "framework/Rotinas.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Blocos_Avulsa {

namespace {

QString Texto(const db::Query& linha, const char* campo) { return linha.FieldByName(QString::fromLatin1(campo)).AsString(); }
double Valor(const db::Query& linha, const char* campo) { return linha.FieldByName(QString::fromLatin1(campo)).AsFloat(); }
bool Item(const db::Query& linha) { return Texto(linha, "TIPO") == u"I"; }

// The pieces of `tamanho` a description as stored reaches into.
int Pedacos(const QString& descricao, int tamanho) {
    return descricao.size() > tamanho ? int(std::ceil(double(descricao.size()) / tamanho)) : 0;
}

}  // namespace

Blocos::Blocos(print::TextPrinter& rd, const Regras& regras, const Ganchos& ganchos, db::Query& produtos_,
               db::Query& servicos_)
    : produtos(produtos_), servicos(servicos_), rd_(rd), regras_(regras), ganchos_(ganchos) {}

void Blocos::ContaOrcamento() {
    for (produtos.First(); !produtos.Eof(); produtos.Next())
        orcamento += 1 + std::min(Pedacos(Texto(produtos, "DESCRICAO"), regras_.pedacoOrcamento), regras_.maximoOrcamento);
    for (servicos.First(); !servicos.Eof(); servicos.Next()) {
        ++quantidadeServicos;
        orcamento += Pedacos(Texto(servicos, "DESCRICAO"), regras_.pedacoOrcamento);
    }
    servicosRestantes = quantidadeServicos;
    produtos.First();
    servicos.First();
}

// Every turn of the loop places a product, a pass of services or a page, so the
// loop ends: the only state in which the rules place nothing (the last product
// held back for the services while its block has room, so the services wait for
// a full block) places that product at once.
void Blocos::Imprime() {
    ContaOrcamento();
    linhaProduto = regras_.primeiraLinhaProduto;
    linhaServico = regras_.primeiraLinhaServico;
    while (!produtos.Eof() || !servicos.Eof()) {
        if (ColocaProdutoAgora()) ColocaProduto();
        VerificaPagina();
    }
}

bool Blocos::ColocaProdutoAgora() const {
    if (produtos.Eof()) return false;
    if (orcamento > 1 || servicosRestantes <= regras_.reservaServicos) return true;
    return linhasProduto < regras_.limiteProdutos;
}

// A product adds to the carried total whatever its kind; an item row prints its
// columns and its description, whose further lines may begin a new page.
void Blocos::ColocaProduto() {
    totalProdutos += Valor(produtos, "VALOR_TOTAL");
    if (Item(produtos)) {
        ganchos_.produto(produtos, linhaProduto);
        ++linhasProduto;
        const QString descricao = U_Impressao_Nota_Avulsa::DescricaoItem(produtos);
        qsizetype inicio = 0;
        for (std::size_t k = 0; k < regras_.larguras.size(); ++k) {
            if (k > 0) {
                if (descricao.size() <= inicio) break;
                ++linhaProduto;
                ++linhasProduto;
                VerificaPagina();
            }
            const QString pedaco = descricao.mid(inicio, regras_.larguras[k]);
            Escreve(linhaProduto, regras_.colunaDescricao, ganchos_.textoProduto ? ganchos_.textoProduto(pedaco) : pedaco,
                    regras_.fonteDescricao);
            inicio += regras_.larguras[k];
        }
    } else if (ganchos_.outroProduto) {
        ganchos_.outroProduto(produtos, *this);
    }
    produtos.Next();
    ++linhaProduto;
    --orcamento;
}

// The service block runs once the products are done or their block is full; the
// page changes when anything is left to place.
void Blocos::VerificaPagina() {
    if (!produtos.Eof() && linhasProduto < regras_.limiteProdutos) return;
    passos = 0;
    while (!servicos.Eof() && passos < regras_.passosServico) {
        if (!produtos.Eof() && servicosRestantes == 1) break;
        ++passos;
        if (!Item(servicos) && ganchos_.outroServico) {
            ganchos_.outroServico(servicos, *this);
            servicos.Next();
        } else if (!PassoServico()) {
            break;
        }
        ++linhaServico;
        --servicosRestantes;
    }
    if (ganchos_.aposServicos) ganchos_.aposServicos(*this);
    if (!produtos.Eof() || !servicos.Eof() || !restoServico.isEmpty()) MudaPagina();
}

// One pass of a service: one or two description lines; a single character left
// over starts the next pass. False when the second line found the page's passes
// used up: the rest of the description goes on on the next page.
bool Blocos::PassoServico() {
    const int largura = regras_.larguraServico;
    const auto texto = [this](const QString& pedaco, bool segunda) {
        if (ganchos_.textoServico) return ganchos_.textoServico(pedaco, segunda);
        return segunda ? Rotinas::RetiraAcentos(pedaco) : pedaco;
    };
    if (restoServico.isEmpty()) {
        totalServicos += Valor(servicos, "VALOR_TOTAL");
        if (ganchos_.servico) ganchos_.servico(servicos, linhaServico);
        restoServico = U_Impressao_Nota_Avulsa::DescricaoItem(servicos);
    }
    Escreve(linhaServico, regras_.colunaServico, texto(restoServico.left(largura), false), regras_.fonteServico);
    restoServico.remove(0, largura);
    if (restoServico.size() > 1) {
        if (regras_.paraNoUltimoPasso && passos == regras_.passosServico) return false;
        ++linhaServico;
        ++passos;
        Escreve(linhaServico, regras_.colunaServico, texto(restoServico.left(largura), true), regras_.fonteServico);
        restoServico.remove(0, largura);
    }
    if (!restoServico.isEmpty()) return true;
    const double irrf = Valor(servicos, "IRRF");
    if (ganchos_.retencao && irrf > 0) {
        ++linhaServico;
        totalRetido += irrf / 100 * Valor(servicos, "VALOR_TOTAL");
        ganchos_.retencao(servicos, totalRetido, linhaServico);
    }
    servicos.Next();
    return true;
}

// The product lines of a page count that page only, so a continued page whose
// carried total is 0 (no brought-forward line) starts its block empty.
void Blocos::MudaPagina() {
    if (totalProdutos > 0)
        rd_.Imp(linhaProduto, regras_.colunaATransportar, kATransportar + text::FormatFloat(QStringLiteral("##,###,##0.00"), totalProdutos));
    if (totalServicos > 0)
        rd_.Imp(linhaServico, regras_.colunaATransportar, kATransportar + text::FormatFloat(QStringLiteral("##,###,##0.00"), totalServicos));
    if (ganchos_.fimPagina) ganchos_.fimPagina();
    rd_.NovaPagina();
    if (ganchos_.inicioPagina) ganchos_.inicioPagina();
    linhaProduto = regras_.linhaProdutoContinuacao;
    linhaServico = regras_.primeiraLinhaServico;
    linhasProduto = 0;
    if (totalProdutos > 0) {
        rd_.Imp(linhaProduto++, regras_.colunaDeTransporteProduto,
                kDeTransporte + text::FormatFloat(QStringLiteral("###,###,##0.00"), totalProdutos));
        linhasProduto = 1;
    }
    if (totalServicos > 0)
        rd_.Imp(linhaServico++, regras_.colunaDeTransporteServico,
                kDeTransporte + text::FormatFloat(QStringLiteral("###,###,##0.00"), totalServicos));
}

void Blocos::Escreve(int linha, int coluna, const QString& texto, int fonte) const {
    if (texto.isEmpty()) return;
    if (fonte == 0) rd_.Imp(linha, coluna, texto);
    else rd_.ImpF(linha, coluna, texto, fonte);
}

void AbreLista(db::Query& lista, const QStringList& sql, double nota) {
    lista.SQL().Assign(sql);
    lista.ParamByName(QStringLiteral("SEQ_NOTA")).SetValue(nota);
    lista.Open();
    lista.First();
}

}  // namespace U_Blocos_Avulsa
