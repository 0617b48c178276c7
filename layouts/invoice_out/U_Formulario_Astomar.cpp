#include "U_Formulario_Astomar.h"

#include <QHash>
#include <QStringList>
#include <vector>

#include "U_Transporte.h"
#include "framework/Rotinas.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/sys/Abort.h"
#include "platform/text/NumberFormat.h"

namespace U_Formulario_Astomar {

using U_Impressao_Nota_Saida::Data_Base;
using U_Impressao_Nota_Saida::kAutorizacao;
using U_Impressao_Nota_Saida::kCabecalhoResumo;
using U_Impressao_Nota_Saida::Define;

namespace {

const QString kLacre = QStringLiteral("NUMERO DO LACRE..........:  .");
const QString kCabecalhoPauta = QStringLiteral("Pauta Fiscal:   Produto   Base Calculo   ICMS");
constexpr int kFatiaExportacao = 73;
constexpr int kClassificacoes = 8;

QString Nome(const char* campo) { return QString::fromLatin1(campo); }

QString Valor(const QString& mascara, double valor) { return text::FormatFloat(mascara, valor); }

// Everything one invoice's blocks share.
struct Composicao {
    Nota& n;
    const Formulario& f;
    Estado e;
    QHash<QString, db::Value> valores;
    db::Query& itens;
    db::Query classificacoes{Data_Base()};

    U_Posicoes::Fonte DaNota() const { return {&n.notas, &valores, false}; }
    U_Posicoes::Fonte DoItem() const { return {&itens, &valores, false}; }
    QString Campo(const char* campo) const { return n.Campo(Nome(campo)).AsString(); }
    double Numero(const char* campo) const { return n.Campo(Nome(campo)).AsFloat(); }
};

// --- Header and page footer ----------------------------------------------------------

bool UsaSelo(hostabi::TF_Nota_Faturada& tela) {
    const db::Query& parametros = tela.Q_Parametros();
    return parametros.Active() && !parametros.IsEmpty() &&
           parametros.FieldByName(Nome("utiliza_selo_fiscal")).AsFloat() == 1;
}

void Cabecalho(Composicao& c, bool primeira) {
    U_Posicoes::Imprime(c.n.rd, c.f.cabecalho, c.DaNota());
    if (primeira && c.f.selo && UsaSelo(c.n.tela)) U_Posicoes::Imprime(c.n.rd, {*c.f.selo}, c.DaNota());
}

void Rodape(Composicao& c, bool ultima) {
    const QString rotulo = ultima && c.f.rotuloTotalFinal ? QStringLiteral("Total: ") : QStringLiteral("Valor Total: ");
    c.valores[Nome("@TOTAL_RODAPE")] = rotulo + Valor(Nome("###,###,##0.00"), c.Numero("valor_total"));
    U_Posicoes::Imprime(c.n.rd, c.f.rodape, c.DaNota());
}

void ValoresDaNota(Composicao& c) {
    c.valores[Nome("@NUMERO")] = c.n.tela.NumeroAtual;
    U_Impressao_Nota_Saida::ValoresDestinatario(c.n.notas, c.valores);
    const db::Value filial = c.n.Campo(Nome("FILIAL_LOCAL_ENTREGA"));
    c.valores[Nome("@LOCAL_ENTREGA")] =
        filial.IsNull() ? db::Value()
                        : db::Value(Rotinas::RetiraCaracteresEspeciais(
                              (QStringLiteral("Local de Entrega: ") + filial.AsString()).left(70)));
    // The brand does not print on the invoices of the two other billing types.
    const QString especie = c.Campo("ESPECIE"), categoria = c.Campo("CATEGORIA_PEDIDO_NOTA");
    const bool outroFaturamento = especie == u"NS" || especie == u"NA" || categoria == u"99" || categoria == u"150";
    c.valores[Nome("@MARCA")] = outroFaturamento ? db::Value() : c.n.Campo(Nome("marca"));
}

// --- Item rows and carry-over pages ---------------------------------------------------

bool Lacre(const db::Query& itens) { return itens.FieldByName(Nome("DESCRICAO")).AsString() == kLacre; }

// The next row to print: a seal-number row right after a printed row is passed over.
void Proxima(db::Query& itens, bool pulaLacre) {
    itens.Next();
    if (pulaLacre && !itens.Eof() && Lacre(itens)) itens.Next();
}


// The rows the invoice counts (seal-number rows are not counted where they are
// passed over), and the running total before each row it prints, in order.
int ContaLinhas(Composicao& c, std::vector<double>& totais) {
    int linhas = 0;
    for (c.itens.First(); !c.itens.Eof(); c.itens.Next())
        if (!c.f.itens.pulaLacre || !Lacre(c.itens)) ++linhas;
    double total = 0;
    for (c.itens.First(); !c.itens.Eof(); Proxima(c.itens, c.f.itens.pulaLacre)) {
        totais.push_back(total);
        total += c.itens.FieldByName(Nome("TOTAL_ITEM")).AsFloat();
    }
    c.itens.First();
    return linhas;
}

void ImprimeItem(Composicao& c) {
    const Itens& f = c.f.itens;
    if (!c.itens.FieldByName(Nome("codigo_produto")).IsNull()) {
        U_Posicoes::Imprime(c.n.rd, f.produto, c.DoItem(), c.e.linha);
        return;
    }
    const db::Value observacao = c.itens.FieldByName(Nome("observacao_corpo")).Value();
    if (observacao.IsNull())
        U_Posicoes::Imprime(c.n.rd, f.texto, c.DoItem(), c.e.linha);
    else
        ImprimeObservacao(c.n, c.e, f.colunaObservacao, observacao.AsString());
}

// A page after which the invoice goes on, below its amount carried: '*' in the
// boxes, the sheet text and the page footer; then the next page with its header.
void Continua(Composicao& c, int pagina) {
    U_Posicoes::Imprime(c.n.rd, c.f.continuacao, c.DaNota());
    c.n.rd.Imp(c.f.folhaContinua.linha, c.f.folhaContinua.coluna,
               U_Transporte::FolhaContinua(pagina, c.e.paginas));
    Rodape(c, false);
    c.n.rd.NovaPagina();
    Cabecalho(c, false);
}

// A running total of 0 brings nothing forward; the amount waits for the first
// later row at which the total is above 0. A last row that fills its page still
// ends it, leaving a page for the totals.
U_Transporte::Regras Transporte(const Itens& f) {
    return {.limite = f.capacidade, .linhaAntes = f.linhaAntes, .colunaATransportar = 28, .colunaDeTransporte = 10,
            .soTotalPositivo = true, .esperaTotal = true, .quebraNaUltima = true};
}

// Returns the freight type of the last row, which the freight look-up takes.
QString ImprimeItens(Composicao& c) {
    U_Impressao_Nota_Saida::AbreItens(c.n.tela, c.Numero("sequencial_nota_saida"));
    std::vector<double> totais;
    const int linhas = ContaLinhas(c, totais);
    const U_Transporte::Regras regras = Transporte(c.f.itens);
    c.e.paginas = U_Transporte::ContaPaginas(regras, totais, linhas);
    U_Transporte::Paginas paginas(c.n.rd, regras, linhas, c.e.linha);
    paginas.continua = [&c, &paginas] { Continua(c, paginas.pagina); };
    for (c.itens.First(); !c.itens.Eof(); Proxima(c.itens, c.f.itens.pulaLacre)) {
        if (paginas.Cheia()) paginas.Quebra();
        paginas.ProximaLinha();
        ImprimeItem(c);
        ++paginas.contagem;
        paginas.total += c.itens.FieldByName(Nome("TOTAL_ITEM")).AsFloat();
    }
    paginas.Termina();
    if (c.itens.IsEmpty()) return QString();
    c.itens.Last();
    return c.itens.FieldByName(Nome("tipo_frete")).AsString();
}

// --- Observations -------------------------------------------------------------------

void ImprimeNcm(Composicao& c) {
    QStringList ncm;
    for (c.classificacoes.First(); !c.classificacoes.Eof(); c.classificacoes.Next())
        ncm << c.classificacoes.FieldByName(Nome("Classificacao_Fiscal")).AsString();
    c.n.rd.Imp(++c.e.linha, 2, QStringLiteral("NCM: ") + ncm.join(QStringLiteral(" / ")));
}

void ImprimeObservacoesFiscais(Composicao& c) {
    c.e.linha = c.f.linhaObservacoes;
    hostabi::TF_Nota_Faturada& tela = c.n.tela;
    const bool rorovade = U_Impressao_Nota_Saida::Rorovade(tela);
    db::Query& observacao = U_Impressao_Nota_Saida::AbreObservacoes(
        tela, c.f.observacoes ? c.f.observacoes(rorovade) : U_Impressao_Nota_Saida::ObservacoesDaTela(tela, rorovade),
        c.Numero("sequencial_nota_saida"));
    if (c.f.observacoesComBase && c.Numero("total_produtos") == c.Numero("BASE_ICMS")) return;
    for (observacao.First(); !observacao.Eof(); observacao.Next())
        ImprimeLinhasObservacao(c.n, c.e, c.f.fatias, observacao.FieldByName(Nome("OBSERVACAO")).AsString());
}

void ImprimeCorpo(Composicao& c) {
    db::Query corpo(Data_Base());
    corpo.SQL().Assign({
        QStringLiteral("SELECT %1 SUBSTR(REPLACE(PEDIDO.OBSERVACAO_CORPO_NOTA,CHR(13),''),1,%2) OBSERVACAO")
            .arg(c.n.Tag())
            .arg(c.f.corpoTamanho),
        QStringLiteral("  FROM TARVO_VEN.PEDIDO, TARVO_MAT.NOTA_SAIDA"),
        QStringLiteral(" WHERE NOTA_SAIDA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida"),
    });
    Define(corpo, "Sequencial_Nota_Saida", c.Numero("sequencial_nota_saida"));
    corpo.Open();
    if (corpo.IsEmpty()) return;
    c.e.linha = c.f.linhaCorpo;
    for (corpo.First(); !corpo.Eof(); corpo.Next())
        ImprimeLinhasObservacao(c.n, c.e, c.f.fatias, corpo.FieldByName(Nome("OBSERVACAO")).AsString());
}

// The body observation is an extra: a failing look-up leaves its lines out.
void ImprimeCorpoOpcional(Composicao& c) {
    try {
        ImprimeCorpo(c);
    } catch (const Abort&) {
        throw;
    } catch (const std::exception&) {
    }
}

// --- ICMS summary and fiscal list prices -----------------------------------------------

void ImprimeResumo(Composicao& c) {
    static const U_Posicoes::Tabela colunas{
        {"@NATUREZA_RESUMO", 0,  2},
        {"@BASE",            0, 11},
        {"@OBSERVACAO",      0, 24},
        {"@IMPOSTO",         0, 49},
        {"Aliquota",         0, 66, 0, "##0.00"},
    };
    c.n.rd.Imp(c.f.cabecalhoResumo.linha, c.f.cabecalhoResumo.coluna, kCabecalhoResumo);
    c.e.linha = c.f.cabecalhoResumo.linha;
    db::Query& resumo = U_Impressao_Nota_Saida::AbreResumo(c.n.tela, c.Numero("sequencial_nota_saida"));
    const auto texto = [&](const char* campo) { return resumo.FieldByName(Nome(campo)).AsString(); };
    const auto valor = [&](const char* campo) {
        return Rotinas::PreencheEsquerda(Valor(Nome("#,###,##0.00"), resumo.FieldByName(Nome(campo)).AsFloat()), 12);
    };
    for (resumo.First(); !resumo.Eof(); resumo.Next()) {
        QHash<QString, db::Value> linha{
            {Nome("@NATUREZA_RESUMO"), Rotinas::PreencheEsquerda(texto("CODIGO_NATUREZA_OPERACAO"), 7)},
            {Nome("@BASE"), valor("BASE_CALCULO")},
            {Nome("@OBSERVACAO"), Rotinas::PreencheDireita(texto("OBSERVACAO"), 22)},
            {Nome("@IMPOSTO"), valor("IMPOSTO_DEBITADO")},
        };
        U_Posicoes::Imprime(c.n.rd, colunas, {&resumo, &linha, false}, ++c.e.linha);
    }
}

// The reduction and rate of the product's ICMS for the order, as fractions; 0
// when the order has none.
std::pair<double, double> Reducao(Composicao& c) {
    db::Query& reducao = c.n.tela.Q_VerificaReducao();
    reducao.Close();
    Define(reducao, "Sequencial_Produto", c.itens.FieldByName(Nome("Sequencial_Produto")).Value());
    Define(reducao, "Sequencial_Pedido", c.Numero("sequencial_pedido"));
    reducao.Open();
    if (reducao.IsEmpty()) return {0, 0};
    const db::Value r = reducao.FieldByName(Nome("reducao")).Value(), a = reducao.FieldByName(Nome("aliquota")).Value();
    if (r.IsNull() || a.IsNull()) return {0, 0};
    return {r.AsFloat() / 100, a.AsFloat() / 100};
}

// A product whose list price is above its unit price shows the ICMS of the
// difference between its value at the list price and its total.
void ImprimePauta(Composicao& c) {
    const int cabecalho = c.e.linha == c.f.linhaPauta ? c.f.linhaPauta + 1 : c.f.linhaPauta;
    const int ultima = c.e.paginas <= 1 ? c.f.ultimaPauta : c.f.ultimaPauta - 1;
    c.e.linha = cabecalho;
    const db::Value tabela = U_Impressao_Nota_Saida::TabelaPauta(c.n.programa);
    db::Query& pauta = c.n.tela.Q_VerificaPauta();
    for (c.itens.First(); !c.itens.Eof(); c.itens.Next()) {
        const auto [reducao, aliquota] = Reducao(c);
        pauta.Close();
        Define(pauta, "Sequencial_Produto", c.itens.FieldByName(Nome("Sequencial_Produto")).Value());
        Define(pauta, "Sequencial_Tabela_Preco", tabela);
        pauta.Open();
        if (pauta.IsEmpty()) continue;
        const double preco = pauta.FieldByName(Nome("PRECO")).AsFloat();
        if (preco <= c.itens.FieldByName(Nome("VALOR_UNITARIO")).AsFloat() || c.e.linha >= ultima) continue;
        ++c.e.linha;
        const double diferenca = c.itens.FieldByName(Nome("PESO_LIQUIDO")).AsFloat() * preco -
                                 c.itens.FieldByName(Nome("TOTAL_ITEM")).AsFloat();
        const double base = diferenca - diferenca * reducao;
        if (c.e.linha == cabecalho + 1) c.n.rd.Imp(cabecalho, 2, kCabecalhoPauta);
        const QString mascara = Nome("#,###,##0.00");
        c.n.rd.Imp(c.e.linha, 16, Rotinas::PreencheEsquerda(c.itens.FieldByName(Nome("CODIGO_PRODUTO")).AsString(), 7));
        c.n.rd.Imp(c.e.linha, 28, Rotinas::PreencheEsquerda(Valor(mascara, base), 12));
        c.n.rd.Imp(c.e.linha, 35, Rotinas::PreencheEsquerda(Valor(mascara, base * aliquota), 12));
    }
}

void ImprimeImpostos(Composicao& c) {
    if (c.n.tela.Q_Parametros().FieldByName(Nome("PERCENTUAL_BASE")).AsFloat() == 0) ImprimeResumo(c);
    if (!c.f.emVezDaPauta || !c.f.emVezDaPauta(c.n, c.e)) ImprimePauta(c);
    if (c.f.depoisDaPauta) c.f.depoisDaPauta(c.n, c.e);
    c.e.linha = c.f.linhaDepoisDoResumo;
}

// --- Export sale ----------------------------------------------------------------------------

void ImprimeSeHouver(Composicao& c, const Ponto& p, const QString& texto) {
    if (!texto.isEmpty()) c.n.rd.Imp(p.linha, p.coluna, texto);
}

void ImprimeExportacao(Composicao& c) {
    const Exportacao& f = c.f.exportacao;
    ImprimeSeHouver(c, f.contrato, U_Impressao_Nota_Saida::NumeroContrato(c.n.programa, c.Numero("sequencial_nota_saida")));
    U_Posicoes::ImprimePedacos(c.n.rd, f.linhaObservacao, 2,
                               U_Impressao_Nota_Saida::ObservacaoPedido(c.n.programa, c.Numero("sequencial_pedido")),
                               kFatiaExportacao, f.fatias);

    db::Query cotacao(Data_Base());
    cotacao.SQL().Assign({
        QStringLiteral("SELECT %1").arg(c.n.Tag()),
        QStringLiteral("       'COTACAO ' || m.descricao || ' R$' desc_cotacao,"),
        QStringLiteral("       C.valor_taxa_cambio valor_cotacao"),
        QStringLiteral("  FROM tarvo_ven.container_produto CP, tarvo_ven.invoice I, tarvo_ven.container C,"),
        QStringLiteral("       tarvo_ven.ordem_venda O, tarvo_fin.indice m"),
        QStringLiteral(" WHERE CP.id_container       = C.id_container"),
        QStringLiteral("   AND I.id_invoice          = C.id_invoice"),
        QStringLiteral("   AND i.id_ordem_venda      = O.id_ordem_venda"),
        QStringLiteral("   AND o.codigo_moeda        = m.codigo_indice"),
        QStringLiteral("   AND C.sequencial_pedido   = :sequencial_pedido"),
    });
    Define(cotacao, "sequencial_pedido", c.Numero("sequencial_pedido"));
    cotacao.Open();
    if (!cotacao.IsEmpty())
        c.n.rd.Imp(f.cotacao.linha, f.cotacao.coluna,
                   cotacao.FieldByName(Nome("desc_cotacao")).AsString() +
                       Valor(Nome("###,###,##0.000"), cotacao.FieldByName(Nome("valor_cotacao")).AsFloat()));
    c.e.linha = f.linhaDepois;
}

// --- Last page --------------------------------------------------------------------------

void ImprimeClassificacoes(Composicao& c) {
    const int linha = c.f.linhaClassificacao ? c.f.linhaClassificacao : c.e.linha + 1;
    int n = 0;
    for (c.classificacoes.First(); !c.classificacoes.Eof() && n < kClassificacoes; c.classificacoes.Next(), ++n)
        c.n.rd.Imp(linha + n / 4, c.f.colunasClassificacao[n % 4],
                   c.classificacoes.FieldByName(Nome("Codigo_Classificacao")).AsString() + u'-' +
                       c.classificacoes.FieldByName(Nome("Classificacao_Fiscal")).AsString());
}

void ImprimeUltimaPagina(Composicao& c, const QString& tipoFrete) {
    ImprimeNcm(c);
    ImprimeObservacoesFiscais(c);
    ImprimeCorpoOpcional(c);
    if (c.e.paginas > 1 && c.f.autorizacao) c.n.rd.Imp(c.f.autorizacao->linha, c.f.autorizacao->coluna, kAutorizacao);
    c.valores[Nome("@FRETE")] = U_Impressao_Nota_Saida::FreteTotais(c.n.tela, c.n.notas, tipoFrete);
    U_Posicoes::Imprime(c.n.rd, c.f.totais, c.DaNota());
    if (!c.Campo("UF_CLIENTE").isEmpty()) ImprimeImpostos(c);
    else ImprimeExportacao(c);
    if (c.e.paginas > 1) {
        const Ponto folha = c.f.folhaFinal.value_or(Ponto{c.e.linha, 2});
        c.n.rd.Imp(folha.linha, folha.coluna, U_Transporte::Folha(c.e.paginas, c.e.paginas));
    }
    ImprimeClassificacoes(c);
    Rodape(c, true);
}

}  // namespace

Tabela ComMascarasDosTotais(Tabela proprias) {
    Tabela caixas{
        {"", 39,  12, 0, "", 0, 0, "******"}, {"", 39,  44, 0, "", 0, 0, "******"},
        {"", 39,  80, 0, "", 0, 0, "******"}, {"", 39, 110, 0, "", 0, 0, "******"},
        {"", 39, 138, 0, "", 0, 0, "******"}, {"", 41,  12, 0, "", 0, 0, "******"},
        {"", 41,  44, 0, "", 0, 0, "******"}, {"", 41,  80, 0, "", 0, 0, "******"},
        {"", 41, 110, 0, "", 0, 0, "******"}, {"", 41, 138, 0, "", 0, 0, "******"},
    };
    caixas.insert(caixas.end(), proprias.begin(), proprias.end());
    return caixas;
}

void ImprimeObservacao(Nota& nota, Estado& estado, int coluna, const QString& texto) {
    estado.linha += U_Posicoes::ImprimePorRetorno(nota.rd, estado.linha, coluna, texto);
}

void ImprimeLinhasObservacao(Nota& nota, Estado& estado, const Fatias& fatias, const QString& texto) {
    estado.linha += U_Posicoes::ImprimeFatias(nota.rd, estado.linha, texto, fatias.tamanhos, fatias.colunas);
}

void Compoe(Nota& nota, const Formulario& formulario) {
    Composicao c{nota, formulario, {}, {}, nota.tela.Q_Item_Nota()};
    ValoresDaNota(c);
    Cabecalho(c, true);
    U_Impressao_Nota_Saida::AbreClassificacoes(c.classificacoes, nota.programa, c.Numero("sequencial_nota_saida"));
    const QString tipoFrete = ImprimeItens(c);
    ImprimeUltimaPagina(c, tipoFrete);
}

}  // namespace U_Formulario_Astomar
