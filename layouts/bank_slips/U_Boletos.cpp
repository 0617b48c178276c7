/*
 * Drives the bank-slip run for the layouts: Imprime opens the dataset and the document, then takes
 * the rows one by one through ImprimeBoleto, which collects the layout's "@" values, prints its
 * position table, runs its extra step and ends in Marca. The dataset's cursor and the counter
 * `numero` advance together, so a row and its number stay paired. Layouts enter either with a
 * Layout of their own or through ImprimeComListaNotas, which builds one from Sacado and the
 * invoice list. The other functions turn fields of the current row into the texts those layouts
 * place.
 */
#include "U_Boletos.h"

#include "U_Layouts.h"
#include "framework/U_TARVO.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Boletos {

namespace {

// A table with every column moved by `deslocamento`.
U_Posicoes::Tabela Desloca(const U_Posicoes::Tabela& tabela, int deslocamento) {
    // The layouts keep their tables as constants, so the shift goes into a copy made for one run:
    // with -1, a field at column 69 prints at 68.
    U_Posicoes::Tabela movida = tabela;
    for (U_Posicoes::Posicao& posicao : movida) posicao.coluna += deslocamento;
    return movida;
}

QString Texto(const db::DataSet& titulo, const char* campo) {
    return titulo.FieldByName(QString::fromLatin1(campo)).AsString();
}

void DefinePagina(print::TextPrinter& rd, const Pagina& pagina) {
    rd.TamanhoQteLinhas = pagina.linhas;
    rd.TamanhoQteColunas = pagina.colunas;
    rd.FonteTamanhoPadrao = pagina.fonte;
    rd.TamanhoQteLPP = pagina.lpp;
}

// The slip's number and printed mark, then "commit" on the shared session: it
// ends whatever transaction the session holds, the host's pending work included.
void Marca(const db::DataSet& titulo, double numero) {
    db::Query marca(U_Layouts::Data_Base());
    marca.SQL().Add(QStringLiteral("update TARVO_FIN.TITULO_RECEBER"));
    marca.SQL().Add(QStringLiteral("set NUMERO_TITULO_BANCO = :numero_titulo_banco, SITUACAO = 'I'"));
    marca.SQL().Add(QStringLiteral("where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"));
    marca.ParamByName(QStringLiteral("numero_titulo_banco")).SetValue(numero);
    marca.ParamByName(QStringLiteral("sequencial_titulo_receber"))
        .SetValue(titulo.FieldByName(QStringLiteral("sequencial_titulo_receber")).Value());
    marca.ExecSQL();
    // The same query object sends both statements; without the Clear, "commit" would be appended
    // to the update's text.
    marca.SQL().Clear();
    marca.SQL().Add(QStringLiteral("commit"));
    marca.ExecSQL();
}

// Marca comes last on purpose: if the values, the table or the extra step throws, the receivable
// is neither numbered nor marked. `valores` is a local because the table print receives its
// address, and a layout without a callback gets an empty set.
void ImprimeBoleto(print::TextPrinter& rd, const db::DataSet& titulo, const Layout& layout,
                   const U_Posicoes::Tabela& posicoes, double numero) {
    const Valores valores = layout.valores ? layout.valores(titulo, numero) : Valores();
    U_Posicoes::Imprime(rd, posicoes, {.linha = &titulo, .valores = &valores});
    if (layout.extra) layout.extra(rd, titulo);
    Marca(titulo, numero);
}

}  // namespace

void Imprime(db::DataSet& titulos, print::TextPrinter& rd, const Layout& layout) {
    titulos.Open();
    // Read once, after Open gives the field a value; later rows take their number from the
    // counter, not from their own field. A first number of 1500 over three rows gives 1500, 1501
    // and 1502.
    double numero = titulos.FieldByName(QStringLiteral("numero_primeiro_boleto")).AsFloat();
    titulos.First();
    const U_Posicoes::Tabela posicoes = Desloca(layout.posicoes, layout.deslocamento);
    if (layout.pagina) DefinePagina(rd, *layout.pagina);
    rd.Abrir();
    if (!rd.Setup()) return;  // the cancelled document went away; nothing was numbered
    try {
        for (bool primeiro = true; !titulos.Eof(); primeiro = false, numero += 1) {
            // The page count is read before the lambda runs, so it does not include the page
            // NovaPagina adds for this slip. The first slip passes 0 and asks for no new page, as
            // it prints on the one the document opens with.
            U_Layouts::NotaDoDocumento(rd, primeiro ? 0 : rd.PaginasAbertas(), [&] {
                if (!primeiro) rd.NovaPagina();
                ImprimeBoleto(rd, titulos, layout, posicoes, numero);
            });
            // Moves on only after the slip is marked, since Marca takes the receivable's key from
            // the current row.
            titulos.Next();
        }
    } catch (...) {
        rd.Fechar();
        throw;
    }
    rd.Fechar();
}

// The prefix is chosen while the list is still empty, so it stands once: rows 101 and 102 give
// "Nota Fiscal: 101/102". The configuration is tested first, which spares other installations the
// query.
QString ListaNotas(const db::DataSet& titulo) {
    if (U_TARVO::LeConfiguracao(QStringLiteral("CODIGO_COOPERATIVA")).AsFloat() <= 0) return QString();
    db::Query notas(U_Layouts::Data_Base());
    notas.SQL().Add(QStringLiteral("select Observacao2 from TARVO_FIN.Titulo_Receber_Observacao"));
    notas.SQL().Add(QStringLiteral("where sequencial_titulo_receber = :seq"));
    notas.ParamByName(QStringLiteral("seq"))
        .SetValue(std::int64_t(titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger()));
    notas.Open();
    QString lista;
    for (; !notas.Eof(); notas.Next())
        lista += (lista.isEmpty() ? QStringLiteral("Nota Fiscal: ") : QStringLiteral("/")) +
                 notas.FieldByName(QStringLiteral("Observacao2")).AsString();
    return lista;
}

// The cut is made by count, not at a "/": a list of 70 characters prints 55 on `linha` and 15 on
// the line below. An empty part prints nothing, so a short list leaves the second line untouched.
void ImprimeListaNotas(print::TextPrinter& rd, const db::DataSet& titulo, int linha) {
    constexpr int kPrimeira = 55, kSegunda = 111;
    const QString lista = ListaNotas(titulo);
    const QString partes[] = {lista.left(kPrimeira), lista.mid(kPrimeira, kSegunda)};
    for (int i = 0; i < 2; ++i)
        if (!partes[i].isEmpty()) rd.ImpF(linha + i, 1, partes[i], print::Fonte::Comp20);
}

Valores Endereco(const db::DataSet& titulo) {
    return {{QStringLiteral("@ENDERECO"), Junta(titulo, {"ENDERECO", "BAIRRO"})},
            {QStringLiteral("@CEP"), Junta(titulo, {"CEP", "CIDADE"})}};
}

Valores Sacado(const db::DataSet& titulo) {
    return {{QStringLiteral("@PAGADOR"), Junta(titulo, {"RAZAO_SOCIAL", "CNPJ_CLIENTE"})},
            {QStringLiteral("@ENDERECO"), Junta(titulo, {"ENDERECO", "BAIRRO"})},
            {QStringLiteral("@CEP"), Junta(titulo, {"CEP", "CIDADE", "UF"})}};
}

// The callback drops the slip number, but only from the paper: Marca still writes it to the
// receivable.
void ImprimeComListaNotas(db::DataSet& titulos, print::TextPrinter& rd, const Pagina& pagina,
                          const U_Posicoes::Tabela& posicoes, int deslocamento, int linhaLista) {
    Imprime(titulos, rd,
            {.pagina = pagina,
             .posicoes = posicoes,
             .deslocamento = deslocamento,
             .valores = [](const db::DataSet& titulo, double) { return Sacado(titulo); },
             .extra = [linhaLista](print::TextPrinter& r, const db::DataSet& titulo) { ImprimeListaNotas(r, titulo, linhaLista); }});
}

QString Numero0(double numero) { return text::FormatFloat(QStringLiteral(",0"), numero); }

// An empty field still takes its place in the list, so its separator stays: "RUA A" with no BAIRRO
// gives "RUA A - ".
QString Junta(const db::DataSet& titulo, std::initializer_list<const char*> campos, const QString& separador) {
    QStringList textos;
    for (const char* campo : campos) textos << Texto(titulo, campo);
    return textos.join(separador);
}

}  // namespace U_Boletos
