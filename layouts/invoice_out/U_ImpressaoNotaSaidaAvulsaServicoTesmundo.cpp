#include "U_ImpressaoNotaSaidaAvulsaServicoTesmundo.h"

#include <QStringList>

#include "U_Impressao_Nota_Saida.h"
#include "U_Posicoes.h"
#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_Nota_Avulsa.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

namespace U_ImpressaoNotaSaidaAvulsaServicoTesmundo {

namespace {

using U_Impressao_Nota_Saida::Define;

const QString kValor = QStringLiteral("###,###,##0.00");
const QString kQuantidade = QStringLiteral("00#.###");

constexpr int kUltimaLinhaItens = 45;  // past it the items go on under a new header
constexpr int kPrimeiraLinhaItens = 22;
constexpr int kLinhaObservacao = 47;
constexpr int kLinhaTributos = 54;
constexpr int kLinhaInicial = 55;      // past kUltimaLinhaItens: the first header prints
constexpr int kLarguraDescricao = 84;
constexpr int kLinhasDescricao = 4;
constexpr int kPecaObservacao = 140;
constexpr int kPecasObservacao = 3;

const U_Posicoes::Tabela kCabecalho{
    // campo                        linha col larg mascara corte fonte
    {"@NATUREZA",                   13,   2},
    {"CODIGO_NATUREZA_OPERACAO",    13,  42},
    {"@EMISSAO",                    13,  60},
    {"NOTA_SAIDA",                  13, 140, 0, "",      0, 64},
    {"NOME_CLIENTE",                16,  13},
    {"ENDERECO_CLIENTE",            17,  13},
    {"CIDADE_CLIENTE",              17, 100},
    {"UF_CLIENTE",                  17, 150},
    {"@CNPJ",                       18,  13},
    {"INSCRICAO_ESTADUAL_CLIENTE",  18,  75},
};

QString Nome(const char* campo) { return QString::fromLatin1(campo); }

QString Valor(const QString& mascara, double valor, int largura) {
    return Rotinas::PreencheEsquerda(text::FormatFloat(mascara, valor), largura);
}

// The run over the screen's invoices: the current line and whether the current
// invoice already has its first header (a later header starts a new page).
struct Corrida {
    Corrida(hostabi::TF_Nota_Avulsa& tela_, print::TextPrinter& rd_) : tela(tela_), rd(rd_) {}

    hostabi::TF_Nota_Avulsa& tela;
    print::TextPrinter& rd;
    int linha = 0;
    bool primeiroCabecalho = false;
    QHash<QString, db::Value> valores;

    db::Value Campo(const QString& campo) const { return tela.Q_NotaSaida().FieldByName(campo).Value(); }

    // The header on a fresh page once the line has passed the item area.
    void VerificaCabecalho() {
        if (linha <= kUltimaLinhaItens) return;
        if (!tela.Q_NotaSaida().Eof() && primeiroCabecalho) rd.NovaPagina();
        U_Posicoes::Imprime(rd, kCabecalho, {&tela.Q_NotaSaida(), &valores, false});
        linha = kPrimeiraLinhaItens;
    }
};

void ValoresDaNota(Corrida& c) {
    c.valores[Nome("@NATUREZA")] = Rotinas::PreencheDireita(c.Campo(Nome("DESCRICAO_NATUREZA_OPERACAO")).AsString(), 30);
    const db::Value emissao = c.Campo(Nome("DATA_EMISSAO"));
    c.valores[Nome("@EMISSAO")] = emissao.IsNull() ? db::Value() : db::Value(text::FormatDateTime(Nome("dd/mm/yyyy"), emissao.AsDateTime()));
    c.valores[Nome("@CNPJ")] = U_Impressao_Nota_Saida::CnpjCliente(c.Campo(Nome("tipo_pessoa")).AsString(),
                                                                    c.Campo(Nome("CNPJ_CLIENTE")).AsString());
}

// One item: code and quantity, the description in up to four lines of 84
// characters (each further line may start a new page), the values on its last line.
void ImprimeItem(Corrida& c, const db::Query& itens) {
    c.rd.Imp(c.linha, 1, Rotinas::PreencheEsquerda(itens.FieldByName(Nome("CODIGO_PRODUTO")).AsString(), 7));
    const double quantidade = itens.FieldByName(Nome("QUANTIDADE")).AsFloat();
    if (quantidade != 0) c.rd.Imp(c.linha, 20, Valor(kQuantidade, quantidade, 7));
    const QString descricao =
        U_TARVO::JuntaLinhas(Rotinas::RetiraCaracteresEspeciais(itens.FieldByName(Nome("DESCRICAO")).AsString()));
    c.rd.Imp(c.linha, 31, Rotinas::PreencheDireita(descricao.left(kLarguraDescricao).trimmed(), kLarguraDescricao));
    for (int i = 1; i < kLinhasDescricao && descricao.size() > i * kLarguraDescricao; ++i) {
        ++c.linha;
        c.VerificaCabecalho();
        c.rd.Imp(c.linha, 31, descricao.mid(i * kLarguraDescricao, kLarguraDescricao));
    }
    c.rd.Imp(c.linha, 124, Valor(kValor, itens.FieldByName(Nome("VALOR_UNITARIO")).AsFloat(), 10));
    c.rd.Imp(c.linha, 150, Valor(kValor, itens.FieldByName(Nome("VALOR_TOTAL")).AsFloat(), 10));
    ++c.linha;
    c.VerificaCabecalho();
}

void ImprimeItens(Corrida& c) {
    db::Query& itens = c.tela.Q_Itens();
    itens.Close();
    Define(itens, "sequencial_nota_saida", c.Campo(Nome("sequencial_nota_saida")).AsFloat());
    itens.Open();
    c.linha = kPrimeiraLinhaItens;
    for (itens.First(); !itens.Eof(); itens.Next()) ImprimeItem(c, itens);
    itens.Close();
}

// A piece of the body observation: whole on the current line, or cut at its
// carriage returns, each line it ends moving the current line on.
void ImprimeTextoLinhas(Corrida& c, const QString& peca) {
    const QStringList partes = Rotinas::RetiraCaracteresEspeciais(peca).remove(u'\n').split(u'\r');
    for (qsizetype i = 0; i + 1 < partes.size(); ++i) c.rd.Imp(c.linha++, 2, partes[i]);
    if (!partes.last().isEmpty()) c.rd.Imp(c.linha, 2, partes.last());
}

// The body observation in up to three pieces of 140 characters. A piece that
// does not end the text moves the line on, so the next piece never covers it.
void ImprimeObservacao(Corrida& c) {
    const db::Value observacao = c.Campo(Nome("Observacoes_Corpo"));
    if (observacao.IsNull()) return;
    const QString texto = observacao.AsString();
    QStringList pecas;
    for (int i = 0; i < kPecasObservacao; ++i) {
        const QString peca = texto.mid(i * kPecaObservacao, kPecaObservacao);
        if (!peca.isEmpty()) pecas << (i == 0 ? peca.trimmed() : peca);
    }
    for (qsizetype i = 0; i < pecas.size(); ++i) {
        const int antes = c.linha;
        ImprimeTextoLinhas(c, pecas[i]);
        if (i + 1 < pecas.size() && c.linha == antes) ++c.linha;
    }
}

// The service tax of the first row (zeros without one) and the invoice's total.
void ImprimeTributos(Corrida& c) {
    db::Query& tributacao = c.tela.Q_Tributacao();
    tributacao.Close();
    Define(tributacao, "sequencial_nota_saida", c.Campo(Nome("sequencial_nota_saida")).AsFloat());
    tributacao.Open();
    tributacao.First();
    const auto valor = [&](const char* campo) {
        return tributacao.IsEmpty() ? 0.0 : tributacao.FieldByName(Nome(campo)).AsFloat();
    };
    c.rd.Imp(c.linha, 30, Valor(kValor, valor("BASE_CALCULO"), 7));
    c.rd.Imp(c.linha, 48, Valor(kQuantidade, valor("ALIQUOTA"), 7));
    c.rd.Imp(c.linha, 79, Valor(kValor, valor("IMPOSTO_DEBITADO"), 10));
    tributacao.Close();
    c.rd.Imp(c.linha, 150, Valor(kValor, c.Campo(Nome("VALOR_TOTAL")).AsFloat(), 10));
}

// The electronic fiscal document of the invoice becomes 'A' (printed), in the
// session's own transaction state.
void AtualizaSituacao(const Corrida& c) {
    db::Query situacao(U_Impressao_Nota_Saida::Data_Base());
    situacao.SQL().Assign({
        QStringLiteral(" UPDATE tarvo_nfe.nota_fiscal t"),
        QStringLiteral("    SET t.situacao = 'A' "),
        QStringLiteral("  WHERE t.id_nota_fiscal in (  SELECT s.id_nota_fiscal "),
        QStringLiteral("                                 FROM tarvo_mat.nota_saida s  "),
        QStringLiteral("                                WHERE s.sequencial_nota_saida = :sequencial_nota_saida ) "),
    });
    Define(situacao, "sequencial_nota_saida", c.Campo(Nome("sequencial_nota_saida")).AsFloat());
    situacao.ExecSQL();
}

void ImprimeNota(Corrida& c) {
    ValoresDaNota(c);
    c.primeiroCabecalho = false;
    c.linha = kLinhaInicial;
    c.VerificaCabecalho();
    c.primeiroCabecalho = true;
    ImprimeItens(c);
    c.linha = std::max(c.linha, kLinhaObservacao);
    ImprimeObservacao(c);
    c.linha = std::max(c.linha, kLinhaTributos);
    ImprimeTributos(c);
    // An invoice only shown in the preview is not printed yet.
    if (!c.rd.OpcoesPreview.Preview) AtualizaSituacao(c);
}

}  // namespace

void impressao_nota_saida_avulsa_servico_Tesmundo(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    rd.TamanhoQteLinhas = 64;
    rd.TamanhoQteColunas = 165;
    rd.TamanhoQteLPP = print::TamanhoLPP::Oito;
    rd.FonteTamanhoPadrao = print::FonteTamanho::S20cpp;
    rd.UsaGerenciadorImpr = true;
    rd.Abrir();
    // Cancel discards the document: nothing prints, so no invoice takes the status.
    if (!rd.Setup()) SilentAbort();
    Corrida corrida(tela, rd);
    db::Query& notas = tela.Q_NotaSaida();
    U_Impressao_Nota_Saida::ImprimeCadaNota(
        rd, notas, [&] { ImprimeNota(corrida); },
        [&] {
            notas.Close();
            notas.Open();
            notas.First();
        });
}

}  // namespace U_ImpressaoNotaSaidaAvulsaServicoTesmundo
