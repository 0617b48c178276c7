/*
 * Prints the selected invoices on a 66-line form, with numbering, composing and marking of each in
 * one transaction. Executa sets up the printer and gives each invoice a new Corrida, so no run
 * value or line position carries over; ImprimeNota numbers it and Compoe places the blocks from
 * header to receipt stub. The blocks share the current line and the run values: ImprimeItens
 * leaves the last row's freight type and quantity there for ImprimeRodape, and its row count
 * decides where the body observation starts.
 */
#include "U_Formulario_Lorvento.h"

#include "U_Formulario_Cumbrel.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/sys/Settings.h"
#include "platform/text/NumberFormat.h"

namespace U_Formulario_Lorvento {

namespace {

using U_Impressao_Nota_Saida::Data_Base;
using U_Impressao_Nota_Saida::Define;

constexpr int kLarguraObservacao = 61;
constexpr int kColunaObservacaoCorpo = 11;
constexpr int kFonteObservacao = 64;  // 17 characters per inch
constexpr int kCategoriaPlanta = 210; // company 1 names its plant on order categories below it

QString Nome(const char* campo) { return QString::fromLatin1(campo); }
double Empresa(const Corrida& c) { return c.Campo(Nome("codigo_empresa")).AsFloat(); }
double Sequencial(const Corrida& c) { return c.Campo(Nome("sequencial_nota_saida")).AsFloat(); }


// The state registration as the host database formats it for the person type and state.
db::Value InscricaoEstadual(const Corrida& c) {
    db::Query inscricao(Data_Base());
    inscricao.SQL().Add(QStringLiteral(
        "Select tarvo.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) INSCRICAO_ESTADUAL_CLIENTE From DUAL "));
    Define(inscricao, "inscricao", c.Campo(Nome("INSCRICAO_ESTADUAL_CLIENTE")).AsString());
    Define(inscricao, "tipo_pessoa", c.Campo(Nome("TIPO_PESSOA")).AsString());
    Define(inscricao, "uf", c.Campo(Nome("UF_CLIENTE")).AsString());
    inscricao.Open();
    return inscricao.FieldByName(Nome("INSCRICAO_ESTADUAL_CLIENTE")).Value();
}

void ImprimeNumero(const Corrida& c, const Formulario& f) {
    const QString inteiro = QString::number(c.tela.NumeroAtual, 'f', 0);
    // With seisDigitos, 1234567 prints as 234567, without the place's own font; shorter numbers
    // are padded, 1234 giving 001234.
    for (const LugarNumero& lugar : f.numero) {
        if (f.seisDigitos && inteiro.size() > 6)
            c.rd.Imp(lugar.linha, lugar.coluna, inteiro.right(6));
        else
            U_Posicoes::Escreve(c.rd, lugar.linha, lugar.coluna, text::FormatFloat(Nome("000000"), c.tela.NumeroAtual),
                                lugar.fonte);
    }
}

// Sets the "@" values for the header table, so it has to run before that table prints. The
// layout's own hook comes last and can replace what was set before it.
void ValoresDoCabecalho(Corrida& c, const Formulario& f) {
    c.valores[Nome("@CNPJ")] = U_Impressao_Nota_Saida::CnpjCliente(c.Campo(Nome("tipo_pessoa")).AsString(), c.Campo(Nome("CGC_CLIENTE")).AsString());
    c.valores[Nome("@INSCRICAO")] = InscricaoEstadual(c);
    c.valores[Nome("@HORA")] = U_TARVO::DataHoraServidor().time().toString(Nome("hh:mm:ss")).left(5);
    const db::Query& parametros = c.tela.Q_Parametros();
    // The seal text needs an open parameters query with a row in it; Executa calls AbreParametros
    // for that. Otherwise "@SELO" becomes a null value.
    const bool selo = parametros.Active() && !parametros.IsEmpty() &&
                      parametros.FieldByName(Nome("utiliza_selo_fiscal")).AsFloat() == 1;
    c.valores[Nome("@SELO")] = selo ? db::Value(QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") +
                                                c.Campo(Nome("SELO_FISCAL")).AsString())
                                    : db::Value();
    if (f.valores) f.valores(c);
}

// The item rows; returns their count and leaves the freight type and quantity of
// the last row in the run values.
int ImprimeItens(Corrida& c, const Formulario& f, const QString& calculo) {
    db::Query& itens = c.tela.Q_Item_Nota();
    itens.Close();
    // Only METODO_E replaces the item statement; with another method the query runs the statement
    // it already holds.
    if (calculo == u"METODO_E") itens.SQL().Assign(c.tela.Q_Item_Nota_MetodoC().SQL().ToStringList());
    Define(itens, "sequencial_nota_saida", c.Campo(Nome("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    itens.Open();
    int quantidade = 0;
    c.linha = f.linhaItens;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        U_Posicoes::Imprime(c.rd, f.itens, {&itens, &c.valores, c.suframa}, c.linha);
        // Each row overwrites both values, so the last one wins; an invoice without rows leaves
        // them unset.
        c.valores[Nome("@TIPO_FRETE_ITEM")] = itens.FieldByName(Nome("tipo_frete")).Value();
        c.valores[Nome("@QUANTIDADE_ITEM")] = itens.FieldByName(Nome("QUANTIDADE")).Value();
        ++c.linha;
        ++quantidade;
    }
    return quantidade;
}

// With exactly 10 rows no case applies and the current line stays where ImprimeItens left it,
// directly under the last row (linhaItens + 10).
void PosicionaAposItens(Corrida& c, const LinhasAposItens& apos, int itens) {
    if (itens <= 9) c.linha = apos.ateNove;
    else if (itens == 11 || itens == 12) c.linha = apos.onzeOuDoze;
    else if (itens > 12) c.linha = apos.maisDeDoze;
}

void ImprimeObservacaoCorpo(Corrida& c) {
    const db::Value corpo = c.Campo(Nome("Observacoes_Corpo"));
    if (corpo.IsNull()) return;
    for (const QString& linha : QuebraTexto(U_TARVO::JuntaLinhas(corpo.AsString()), kLarguraObservacao))
        c.rd.Imp(c.linha++, kColunaObservacaoCorpo, linha);
}

void ImprimeRodape(Corrida& c, const Formulario& f) {
    c.valores[Nome("@FRETE_TOTAIS")] =
        U_Impressao_Nota_Saida::FreteTotais(c.tela, c.nota, c.valores.value(Nome("@TIPO_FRETE_ITEM")).AsString());
    db::Query& peso = c.tela.Q_PesoNota();
    peso.Close();
    Define(peso, "sequencial_nota_saida", c.Campo(Nome("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    peso.Open();
    c.valores[Nome("@PESO_NOTA")] = peso.FieldByName(Nome("peso_liquido")).Value();
    // This looks at the last row's quantity alone, not at a sum over the invoice: 1 or less prints
    // the invoice's own especie_volumes, 3 prints DIVERSOS.
    c.valores[Nome("@ESPECIE")] = c.valores.value(Nome("@QUANTIDADE_ITEM")).AsFloat() <= 1
                                      ? c.Campo(Nome("especie_volumes"))
                                      : db::Value(QStringLiteral("DIVERSOS"));
    c.Imprime(f.rodape);
}

// Every row is read; the wrapped lines past the last observation line are dropped.
void ImprimeObservacoes(Corrida& c, const Formulario& f) {
    // The query is not opened here: Compoe calls AbreObservacoes for that beforehand. The line
    // counter keeps rising past ultimaObservacao, which is what holds back the rest.
    db::Query& observacao = c.tela.Q_Observacao();
    c.linha = f.linhaObservacoes;
    for (observacao.First(); !observacao.Eof(); observacao.Next()) {
        const QString junta = U_TARVO::JuntaLinhas(observacao.FieldByName(Nome("observacao")).AsString());
        for (const QString& linha : QuebraTexto(junta, kLarguraObservacao)) {
            if (c.linha <= f.ultimaObservacao) c.rd.ImpF(c.linha, 2, linha, kFonteObservacao);
            ++c.linha;
        }
    }
}

// The due dates of an order paid by an account-type collection, on one line.
QString Vencimentos(const Corrida& c) {
    // This query only answers whether the order's collection is of type CO. If not, the text stays
    // empty and the receivables are not opened.
    db::Query conta(Data_Base());
    conta.SQL().Assign({
        QStringLiteral("Select 1 "),
        QStringLiteral("  from tarvo_ven.pedido p,"),
        QStringLiteral("       tarvo_fin.especie_cobranca e"),
        QStringLiteral(" where p.sequencial_pedido = :sequencial_pedido "),
        QStringLiteral("   and p.id_especie_cobranca = e.id_especie_cobranca"),
        QStringLiteral("   and e.tipo = 'CO' "),
    });
    Define(conta, "sequencial_pedido", c.Campo(Nome("sequencial_pedido")).AsFloat());
    conta.Open();
    if (conta.IsEmpty()) return QString();
    db::Query& fatura = c.tela.Q_Fatura();
    fatura.Close();
    Define(fatura, "sequencial_nota_saida", c.Campo(Nome("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    fatura.Open();
    QString texto;
    for (fatura.First(); !fatura.Eof(); fatura.Next())
        texto += QStringLiteral("Venc. ") + fatura.FieldByName(Nome("data_vencimento")).AsString() + QStringLiteral("  ");
    return texto;
}

// The plant line and its registration line; false when the company has none.
bool ImprimePlanta(const Corrida& c, const Planta& planta) {
    // For company 1, category 209 prints the plant line and 210 does not. The result is true even
    // when no registration line follows, because Compoe uses it to place the due dates.
    const int empresa = c.Campo(Nome("Codigo_Empresa")).AsInteger();
    QString linha;
    if (empresa == 1 && c.Campo(Nome("Categoria_pedido_nota")).AsFloat() < kCategoriaPlanta) linha = planta.empresa1;
    else if (empresa == 2) linha = QStringLiteral("GADO ABATIDO NO FRIGORIFICO MIRANDEL LTDA ");
    else return false;
    U_Posicoes::Escreve(c.rd, planta.linha, 1, linha, planta.fonte);
    const QString registro = RegistroPlanta(empresa);
    if (!registro.isEmpty()) U_Posicoes::Escreve(c.rd, planta.linha + 1, 1, registro, planta.fonte);
    return true;
}

// The order matters: run values precede the header that prints them, items precede the body
// observation and the footer that depend on them, and the observation rows then set the current
// line to their own start.
void Compoe(Corrida& c, const Formulario& f, const QString& calculo) {
    ValoresDoCabecalho(c, f);
    ImprimeNumero(c, f);
    c.Imprime(f.cabecalho);
    const int itens = ImprimeItens(c, f, calculo);
    PosicionaAposItens(c, f.aposItens, itens);
    U_Formulario_Cumbrel::AbreObservacoes(c);
    ImprimeObservacaoCorpo(c);
    ImprimeRodape(c, f);
    ImprimeObservacoes(c, f);
    const QString vencimentos = f.vencimentos ? Vencimentos(c) : QString();
    const bool planta = ImprimePlanta(c, f.planta);
    if (!vencimentos.isEmpty()) c.rd.ImpF(planta ? 55 : 57, 1, vencimentos, kFonteObservacao);
    c.Imprime(f.canhoto);
}

// The printed mark with series '1' for an invoice not yet printed and not only
// previewed; with a given number the current number then moves on.
void MarcaImpressa(Corrida& c) {
    if (c.rd.OpcoesPreview.Preview || c.JaImpressa()) return U_Impressao_Nota_Saida::SegueNumeroInformado(c, false);
    U_Impressao_Nota_Saida::MarcaSemDuplicar(Empresa(c), c.tela.NumeroAtual, Sequencial(c), [&] {
        db::Query& marca = c.tela.Q_Atualiza_Nota();
        marca.Close();
        Define(marca, "nota", c.tela.NumeroAtual);
        Define(marca, "empresa", Empresa(c));
        Define(marca, "sequencial_pedido", c.Campo(Nome("sequencial_pedido")).AsFloat());
        Define(marca, "sequencial_nota_saida", Sequencial(c));
        marca.ExecSQL();
    });
    U_Impressao_Nota_Saida::SegueNumeroInformado(c, true);
}

// One invoice. Its number is drawn, checked, printed and marked in one
// transaction under the number table's lock, so no other workstation can take
// or mark the number in between; a number another printed invoice of the
// company already carries stops the run before anything of this invoice is
// placed. A preview is numbered but never marked.
void ImprimeNota(Corrida& c, const Formulario& f, const QString& calculo) {
    U_Impressao_Nota_Saida::EmTransacao([&] {
        // Only the six-digit forms pass PulaMilhao; they are the ones where ImprimeNumero would
        // cut 1000000 to 000000.
        U_Impressao_Nota_Saida::Numera(c, QString(), f.seisDigitos ? U_Impressao_Nota_Saida::PulaMilhao : nullptr);
        if (!c.rd.OpcoesPreview.Preview && !c.JaImpressa())
            U_Impressao_Nota_Saida::VerificaNumeroLivre(Empresa(c), c.tela.NumeroAtual, Sequencial(c));
        Compoe(c, f, calculo);
        MarcaImpressa(c);
    });
}

}  // namespace

void Executa(hostabi::TF_Nota_Faturada& tela, const Formulario& f) {
    // Read once, so the whole run uses the same calculation method.
    const QString calculo = U_TARVO::LeConfiguracao(Nome("calculo_faturamento")).AsString();
    // Forms with this dialog ask before the printer is opened, so cancelling simply returns. The
    // others ask through Setup once it is open, and cancelling there has to abort the run.
    if (f.dialogoImpressao && !tela.PrintDialog1().Execute()) return;
    print::TextPrinter& rd = (tela.*f.impressora)();
    rd.TamanhoQteLinhas = 66;
    rd.TamanhoQteColunas = f.colunas;
    rd.FonteTamanhoPadrao = print::FonteTamanho::S12cpp;
    rd.Abrir();
    // Cancel discards the document: nothing is numbered, printed or marked.
    if (!f.dialogoImpressao && !rd.Setup()) SilentAbort();
    U_Impressao_Nota_Saida::ImprimeCadaNota(
        rd, tela.Q_Imprime_Nota(),
        [&] {
            Corrida corrida(tela, QString(), &rd);
            ImprimeNota(corrida, f, calculo);
        },
        [&] {
            U_Impressao_Nota_Saida::RestringeNotas(tela, tela.BaseNotaFiscal);
            // The fiscal seal of the header is the current company's from the first invoice on.
            U_Impressao_Nota_Saida::AbreParametros(tela);
        });
}

// Breaks at the last blank outside quotes once a line passes largura, and drops that one blank.
// With largura 7, "AAA BBB CCC" gives "AAA BBB" and "CCC": the blank at index 7 is noted before
// the length test, so an exactly full line stays whole. A word or quoted stretch with no blank to
// break at is not cut and can make its line longer than largura.
QStringList QuebraTexto(const QString& texto, int largura) {
    QStringList linhas;
    qsizetype inicio = 0, quebra = -1;
    QChar aspas;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar ch = texto[i];
        // A quote mark suspends new break points until the same mark returns. An apostrophe counts
        // too, so one without a partner suspends them up to the end of the text.
        if (!aspas.isNull()) {
            if (ch == aspas) aspas = QChar();
        } else if (ch == u'"' || ch == u'\'') {
            aspas = ch;
        } else if (ch == u' ' || ch == u'\t') {
            quebra = i;
        }
        if (i - inicio + 1 > largura && quebra >= inicio) {
            linhas << texto.mid(inicio, quebra - inicio);
            // i is not moved back: no usable blank lies between quebra and i, so the new line
            // simply begins with the characters already read.
            inicio = quebra + 1;
            quebra = -1;
        }
    }
    // Empty text gives an empty list, and a text that ends on the dropped blank adds no empty last
    // line.
    if (inicio < texto.size()) linhas << texto.mid(inicio);
    return linhas;
}

// Company 2 reads "Lorvento/RegistroPlanta2"; a setting of blanks is trimmed to empty, and
// ImprimePlanta then prints no registration line.
QString RegistroPlanta(int empresa) {
    return sys::Settings::Text(QStringLiteral("Lorvento/RegistroPlanta%1").arg(empresa)).trimmed();
}

}  // namespace U_Formulario_Lorvento
