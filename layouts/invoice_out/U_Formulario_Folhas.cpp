/*
 * Prints one invoice's item rows over as many pages as they need, with the receivables, the page
 * numbers and the printed mark. ImprimeItens counts the rows, sends each through ImprimeLinha, and
 * has Quebra close a full page and open the next through the layout's hooks. Estado carries the
 * current line, page, run values and last freight type between the blocks. PreparaNota has to run
 * before anything that prints its "@" values or depends on the exemption, and PreparaTotais after
 * ImprimeItens, which leaves the freight type it needs.
 */
#include "U_Formulario_Folhas.h"

#include <algorithm>

#include "U_Layouts.h"
#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Formulario_Folhas {

using U_Impressao_Nota_Saida::Data_Base;
using U_Impressao_Nota_Saida::Define;

namespace {

QString Nome(const char* campo) { return QString::fromLatin1(campo); }

const int kTwelveCpi = 32;

// A missing registration or either missing date means no exemption; an issue date equal to the
// expiry date still has it.
bool IsencaoSuframa(const Nota& n) {
    const db::Value validade = n.Campo(Nome("DATA_VALIDADE_SUFRAMA"));
    const db::Value emissao = n.Campo(Nome("DATA_EMISSAO"));
    return n.Campo(Nome("VALIDA_SUFRAMA")).AsFloat() != 0 && !n.Campo(Nome("SUFRAMA")).IsNull() &&
           !validade.IsNull() && !emissao.IsNull() && emissao.AsFloat() <= validade.AsFloat();
}

QString Pontos(const char* texto) { return QString::fromLatin1(texto) + Rotinas::ReplicaCaractere(u'.', 43); }

// The amount brought forward opens the first row after a break while the total is
// above 0; with nothing to bring it waits for the next row.
void TrazTransporte(Nota& n, Estado& e, bool& pendente, double total) {
    if (!pendente || total <= 0) return;
    n.rd.ImpF(e.linha, 8, Pontos("DE TRANSPORTE"), kTwelveCpi);
    n.rd.ImpF(e.linha, 65, CompletaEsquerda(text::FormatFloat(Nome("###,###,##0.00"), total), 10), kTwelveCpi);
    // The row about to print moves one line down; this extra line does not count towards
    // capacidade.
    ++e.linha;
    pendente = false;
}

// A full page closes with the amount carried and the form's boxes and footer; the
// next starts with the header, its rows from the line after linhaAntes.
void Quebra(Nota& n, Estado& e, const Folhas& f, double total) {
    ++e.linha;
    n.rd.ImpF(e.linha, 8, Pontos("A TRANSPORTAR"), kTwelveCpi);
    n.rd.ImpF(e.linha, 66, CompletaEsquerda(text::FormatFloat(Nome("##,###,##0.00"), total), 9), kTwelveCpi);
    f.fechaPagina(n, e);
    n.rd.NovaPagina();
    // fechaPagina still sees the number of the page it closes, while the header needs the new one,
    // so the count moves between the two.
    ++e.pagina;
    f.cabecalho(n, e);
    e.linha = f.linhaAntes;
}

// The first test that matches decides the row: product code, then body observation, then a type
// other than 3; what is left is a seal row.
void ImprimeLinha(Nota& n, Estado& e, const Folhas& f, const db::DataSet& item) {
    const U_Posicoes::Fonte fonte = e.Fonte(item);
    if (!item.FieldByName(Nome("CODIGO_PRODUTO")).IsNull()) {
        // fonte points at e.valores instead of copying it, so what the hook stores here is seen by
        // the print call below.
        if (f.valoresItem) f.valoresItem(item, e);
        U_Posicoes::Imprime(n.rd, f.produto, fonte, e.linha);
        return;
    }
    const db::Value corpo = item.FieldByName(Nome("OBSERVACAO_CORPO")).Value();
    if (!corpo.IsNull()) {
        e.valores[Nome("@CORPO")] = U_TARVO::JuntaLinhas(corpo.AsString());
        U_Posicoes::Imprime(n.rd, f.corpo, fonte, e.linha);
        return;
    }
    if (item.FieldByName(Nome("TIPO")).AsFloat() != 3) {
        U_Posicoes::Imprime(n.rd, f.descricao, fonte, e.linha);
        return;
    }
    // The load's seal numbers go on its first invoice in loading order only; the
    // others keep the row's line empty.
    if (n.Campo(Nome("ORDEM_CARREGAMENTO")).AsFloat() == n.Campo(Nome("MENOR_ORDEM_CARREGAMENTO")).AsFloat())
        U_Posicoes::Imprime(n.rd, f.selo, fonte, e.linha);
}

}  // namespace

Tabela Mascaras(std::initializer_list<Estrelas> lugares) {
    static const char kEstrelas[] = "********************";
    constexpr int kMaximo = sizeof kEstrelas - 1;
    Tabela tabela;
    // Each box is a text-only entry whose prefix points into the tail of the static string: 9
    // asterisks start at offset 11, and a request above 20 gets 20. The string is static so that
    // these addresses outlive the call.
    for (const Estrelas& e : lugares)
        tabela.push_back({"", e.linha, e.coluna, 0, "", 0, 0, kEstrelas + (kMaximo - std::min(e.quantidade, kMaximo))});
    return tabela;
}

// Must agree with the break test in ImprimeItens. With capacidade 20, 41 rows give 3 pages; 40
// give 2, or 3 under quebraNoUltimo; 20 give 1 either way, since an invoice that fits one page is
// not continued.
int Paginas(int linhas, const Folhas& f) {
    if (linhas == 0) return 0;
    int paginas = (linhas + f.capacidade - 1) / f.capacidade;
    if (f.quebraNoUltimo && linhas > f.capacidade && linhas % f.capacidade == 0) ++paginas;
    return paginas;
}

void PreparaNota(Nota& n, Estado& e) {
    e.valores[Nome("@NUMERO")] = n.tela.NumeroAtual;
    U_Impressao_Nota_Saida::ValoresDestinatario(n.notas, e.valores);
    e.suframa = IsencaoSuframa(n);
}

void ImprimeParcelas(Nota& n, int linha, const std::vector<std::pair<int, int>>& colunas) {
    db::Query& fatura = n.tela.Q_Fatura();
    fatura.Close();
    Define(fatura, "Sequencial_Nota_Saida", n.Campo(Nome("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    fatura.Open();
    const std::size_t porLinha = colunas.size();
    std::size_t i = 0;
    for (fatura.First(); !fatura.Eof(); fatura.Next(), ++i) {
        // With three pairs, the fourth receivable (i = 3) returns to the first pair one line down
        // and takes the short mask. colunas must hold at least one pair, since its size is the
        // divisor.
        const auto [vencimento, valor] = colunas[i % porLinha];
        const int l = linha + static_cast<int>(i / porLinha);
        const bool curta = i >= porLinha && i % porLinha == 0;
        n.rd.Imp(l, vencimento, fatura.FieldByName(Nome("data_vencimento")).AsString());
        const QString mascara = curta ? Nome("###,##0.00") : Nome("###,###,##0.00");
        n.rd.Imp(l, valor, Rotinas::PreencheEsquerda(text::FormatFloat(mascara, fatura.FieldByName(Nome("valor")).AsFloat()), 10));
    }
}

// A page never holds more than `capacidade` rows; every row, printed or not, adds
// its TOTAL_ITEM to the amount carried.
void ImprimeItens(Nota& n, Estado& e, const Folhas& f, db::Query& modelo) {
    db::Query& itens = n.tela.Q_Item_Nota();
    itens.Close();
    itens.SQL().Clear();
    itens.SQL().Assign(modelo.SQL().ToStringList());
    Define(itens, "sequencial_nota_saida", n.Campo(Nome("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    itens.Open();
    int linhas = 0;
    // The whole set is read once before printing because the page total and the break test both
    // need the row count.
    for (itens.First(); !itens.Eof(); itens.Next()) ++linhas;
    e.paginas = Paginas(linhas, f);
    e.pagina = 1;
    e.linha = f.linhaAntes;
    double total = 0;
    bool pendente = false;
    int naPagina = 0, feitas = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ++e.linha;
        TrazTransporte(n, e, pendente, total);
        ++naPagina;
        ++feitas;
        ImprimeLinha(n, e, f, itens);
        e.tipoFrete = itens.FieldByName(Nome("tipo_frete")).AsString();
        // Added before the break test, so the amount carried includes the row just handled.
        total += itens.FieldByName(Nome("TOTAL_ITEM")).AsFloat();
        // With capacidade 20 and 40 rows, the break after row 20 comes either way, the one after
        // row 40 only under quebraNoUltimo.
        const bool segue = f.quebraNoUltimo || feitas < linhas;
        if (naPagina < f.capacidade || linhas <= f.capacidade || !segue) continue;
        pendente = true;
        naPagina = 0;
        Quebra(n, e, f, total);
    }
    // The item query stands on its last row for the freight type.
    itens.Last();
}

void PreparaTotais(Nota& n, Estado& e) {
    e.valores[Nome("@FRETE_TOTAIS")] = U_Impressao_Nota_Saida::FreteTotais(n.tela, n.notas, e.tipoFrete);
    e.valores[Nome("@CNPJ_TRANSPORTADORA")] = U_Layouts::CnpjTransportadora(n.Campo(Nome("tipo_pessoa_transp")).AsString(),
                                                                 n.Campo(Nome("cgc_transportadora")).AsString());
}

QString Folha(int pagina, int paginas) {
    return QStringLiteral("%1 / %2").arg(pagina, 2, 10, QChar(u'0')).arg(paginas, 2, 10, QChar(u'0'));
}

void MarcaImpressa(Nota& n) {
    db::Query serie(Data_Base());
    serie.SQL().Add(QStringLiteral("select controla_numeracao_nota, serie from tarvo_ven.parametros "));
    serie.SQL().Add(QStringLiteral(" where codigo_empresa = :empresa "));
    Define(serie, "empresa", n.Campo(Nome("codigo_empresa")).AsFloat());
    serie.Open();
    if (n.Campo(Nome("situacao")).AsString() == u"I") return;
    // A company without a parameters row is treated like one that does not number by series.
    const bool numera = !serie.IsEmpty() && serie.FieldByName(Nome("controla_numeracao_nota")).AsFloat() != 0;
    const QString valor = numera ? serie.FieldByName(Nome("serie")).AsString() : Nome("1");
    db::Query marca(Data_Base());
    // Invoice and order change in one database block that ends in its own COMMIT. It also makes
    // final whatever the session had pending, and a caller cannot roll the mark back afterwards.
    marca.SQL().Assign({
        QStringLiteral(" BEGIN "),
        QStringLiteral(" UPDATE TARVO_MAT.NOTA_SAIDA "),
        QStringLiteral("    SET SITUACAO = 'I', "),
        QStringLiteral("        SERIE    = :serie  "),
        QStringLiteral("  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; "),
        QStringLiteral(" UPDATE TARVO_VEN.PEDIDO "),
        QStringLiteral("    SET DATA_IMPRESSAO_NOTA = SYSDATE "),
        QStringLiteral("  WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido; "),
        QStringLiteral(" COMMIT; "),
        QStringLiteral(" END; "),
    });
    Define(marca, "serie", valor);
    Define(marca, "sequencial_nota_saida", n.Campo(Nome("sequencial_nota_saida")).AsFloat());
    Define(marca, "sequencial_pedido", n.Campo(Nome("sequencial_pedido")).AsFloat());
    marca.ExecSQL();
}

}  // namespace U_Formulario_Folhas
