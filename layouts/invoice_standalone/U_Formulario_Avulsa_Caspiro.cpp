/*
 * Prints an invoice on continuous forms from positions and SQL variants that a Formulario holds as
 * data. Cabecalho's statement reaches the shared frame through Layout, and Itens' is run by
 * ImprimeProdutos. The methods work on one Corrida, whose valores map carries the "@" texts that
 * the position tables name, so Numera and ImprimeCabecalho have to fill it before a table that
 * uses them prints. ImprimeProdutos measures the items in a first pass and prints them in a
 * second, where Grade breaks the forms through U_Transporte::Paginas. Numera commits on its own,
 * and MarcaFinal marks the invoice later.
 */
#include "U_Formulario_Avulsa_Caspiro.h"

#include <QTime>
#include <algorithm>
#include <utility>

#include "U_Cabecalho_Avulsa.h"
#include "U_Layouts.h"
#include "U_Numeracao.h"
#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Formulario_Avulsa_Caspiro {

namespace {

using U_Impressao_Nota_Avulsa::Data_Base;

// The header's texts that the plants print folded, as "@" values of the same name.
constexpr const char* kDobrados[] = {
    "DESCRICAO_NATUREZA_OPERACAO", "NOME_CLIENTE",         "ENDERECO_CLIENTE",        "BAIRRO_CLIENTE",
    "CIDADE_CLIENTE",              "RAZAO_SOCIAL_TRANSPORTADORA", "ENDERECO_TRANSPORTADORA", "CIDADE_TRANSPORTADORA",
};

QString ComTag(const QString& linha, const QString& programa) { return U_Impressao_Nota_Avulsa::ComTag(linha, programa); }

// The state registration as the host's database function lays it out for the state.
db::Value Inscricao(const Corrida& c, const QString& programa) {
    db::Query rg(Data_Base());
    rg.SQL().Add(ComTag(QStringLiteral("Select tarvo.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) "
                                       "INSCRICAO_ESTADUAL_CLIENTE From DUAL"),
                        programa));
    // Each pair is the function's parameter and the header field that fills it.
    // INSCRICAO_ESTADUAL_CLIENTE is the alias Cabecalho writes into the header's SQL, so renaming
    // it there breaks this lookup.
    const std::pair<const char*, const char*> parametros[] = {
        {"inscricao", "INSCRICAO_ESTADUAL_CLIENTE"}, {"tipo_pessoa", "TIPO_PESSOA"}, {"uf", "UF_CLIENTE"}};
    for (const auto& [parametro, campo] : parametros)
        rg.ParamByName(QString::fromLatin1(parametro)).SetValue(c.Campo(QString::fromLatin1(campo)).AsString());
    rg.Open();
    // DUAL holds one row, so the select returns one and needs no end-of-data check. The column
    // reuses the header's field name, but its value goes into valores as @RG and leaves the
    // header's own field as it was.
    return rg.FieldByName(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")).Value();
}

// The registration and the time of printing, read again for each form that shows them.
void RegistroEHora(Corrida& c, const Formulario& f) {
    c.valores[QStringLiteral("@RG")] = Inscricao(c, f.variante.programa);
    // Without an AM/PM marker Qt's hh runs from 00 to 23, so half past two in the afternoon prints
    // as 14:30:00.
    c.valores[QStringLiteral("@HORA")] = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
}

double Valor(const db::Query& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsFloat(); }

}  // namespace

// Edits the shared header's SQL line by line through text matches, so it depends on how
// U_Cabecalho_Avulsa spells and splits its lines. A line that matches nothing passes unchanged.
QStringList Cabecalho(const Variante& v) {
    // Becomes the DECODE's last argument below, taken when the invoice has a rural property. With
    // enderecoComNome, a property called Boa Vista at Estrada 5 prints as Boa Vista-Estrada 5.
    const QString endereco =
        v.enderecoComNome ? QStringLiteral("PROPRIEDADE_RURAL.NOME||'-'||PROPRIEDADE_RURAL.ENDERECO ")
                          : QStringLiteral("PROPRIEDADE_RURAL.ENDERECO");
    QStringList sql;
    for (QString linha : U_Cabecalho_Avulsa::Cabecalho(v.programa)) {
        // Drops the whole line, along with any other column that stands on it.
        if (linha.contains(u"ICMS_SUBSTITUICAO")) continue;
        // Both removals take the trailing comma along with the column, so the select list stays
        // well formed.
        linha.replace(QStringLiteral(" NOTA_SAIDA.ALIQUOTA_FRETE,"), QString());
        linha.replace(QStringLiteral(" NOTA_SAIDA.ID_PROPRIEDADE_RURAL,"), QString());
        linha.replace(QStringLiteral("TARVO_PEC.PROPRIEDADE_RURAL"), QStringLiteral("TARVO_AGR.PROPRIEDADE_RURAL"));
        // Each of these three replaces the whole line, and the first match wins. Their aliases are
        // the names that Inscricao and ImprimeCabecalho read through Campo. A customer in state EX
        // gets an empty registration unless a rural property supplies its own.
        if (linha.contains(u" NOME_CLIENTE,")) linha = QStringLiteral(" ENTIDADE.NOME NOME_CLIENTE,");
        else if (linha.contains(u" ENDERECO_CLIENTE"))
            linha = QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL,NULL,ENTIDADE.ENDERECO ||' '|| ENTIDADE.NUMERO,%1) "
                                   "ENDERECO_CLIENTE,")
                        .arg(endereco);
        else if (linha.contains(u" INSCRICAO_CLIENTE"))
            linha = QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL,NULL, DECODE(ENTIDADE.UF,'EX','',ENTIDADE.RG_INSCRICAO), "
                                   "PROPRIEDADE_RURAL.INSCRICAO_ESTADUAL)  INSCRICAO_ESTADUAL_CLIENTE, ");
        sql << linha;
        // The subselect follows the ICMS column and brings its own comma. An item of 200.00 with
        // an ISS of 5 adds 10.00; an invoice without items yields null, since SUM over no rows is
        // null.
        if (v.servicos && linha.contains(u" IMPOSTO_ICMS,"))
            sql << QStringLiteral(" (SELECT SUM(VALOR_TOTAL * (ISS/100)) FROM TARVO_MAT.ITEM_NOTA_SERVICO "
                                  "WHERE SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_ISS,");
    }
    return sql;
}

// Unit code '0' zeroes the quantity and the unit price but not VALOR_TOTAL, so such an item still
// counts in the grid's total.
U_Impressao_Nota_Avulsa::Consulta Itens(const Variante& v) {
    QStringList sql{
        QStringLiteral("SELECT"),  // the run tags it
        QStringLiteral("NS.CODIGO_PRODUTO,"),
        QStringLiteral("NS.DESCRICAO,"),
        QStringLiteral("DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE,"),
        QStringLiteral("NS.PESO,"),
        QStringLiteral("(CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,"),
        QStringLiteral("NS.VALOR_TOTAL,"),
        QStringLiteral("NS.INSS,"),
        QStringLiteral("NS.IRRF,"),
        QStringLiteral("NS.IPI,"),
        QStringLiteral("NS.ICMS,"),
        QStringLiteral("NS.CODIGO_SITUACAO_TRIBUTARIA,"),
        QStringLiteral("NS.CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("P.OBSERVACAO,"),
        QStringLiteral("M.UTILIZA_LOTE_VALIDADE,"),
    };
    // TIPO is in the result only for variants with services, so code that runs for the others
    // cannot read it.
    if (v.servicos) sql << QStringLiteral("NS.TIPO,");
    sql << QStringLiteral("L.DESCRICAO NOME_LINHA")
        << QStringLiteral("FROM TARVO_MAT.ITEM_NOTA_SERVICO NS,") << QStringLiteral("TARVO_VEN.PRODUTO P,")
        << QStringLiteral("TARVO_MAT.V_MATERIAL M,") << QStringLiteral("TARVO_VEN.LINHA L")
        << QStringLiteral("WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA");
    // Both branches state the same outer joins and differ only in the statement's text. An item
    // whose code has no match in PRODUTO still comes back, with a null OBSERVACAO and NOME_LINHA.
    if (v.programa.isEmpty())
        sql << QStringLiteral("AND ns.codigo_produto  = p.codigo_produto(+)")
            << QStringLiteral("AND p.codigo_material  = m.codigo_material(+)")
            << QStringLiteral("AND p.sequencial_linha = l.sequencial_linha(+)");
    else
        sql << QStringLiteral("AND P.Codigo_Produto(+)      = NS.Codigo_Produto")
            << QStringLiteral("AND P.Codigo_Material     = M.Codigo_Material (+)")
            << QStringLiteral("AND P.SEQUENCIAL_LINHA    = L.SEQUENCIAL_LINHA (+)");
    sql << (v.servicos ? QStringLiteral("ORDER BY TIPO, SEQUENCIAL_ITEM_NOTA_SERVICO")
                       : QStringLiteral("ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO"));
    // The second member names the bind variable and has to match :SEQ_NOTA in the text.
    return {sql, "SEQ_NOTA"};
}

void Numera(Corrida& c, const Formulario& f) {
    // A reprint returns before anything is drawn, so it uses up no number and leaves c.numero
    // alone.
    if (c.JaImpressa()) return;
    if (!f.sempreNumera) {
        // Only an explicit 0 goes on to the numbering; a null setting or any other value ends
        // here.
        const db::Value controla = U_TARVO::LeConfiguracao(QStringLiteral("controla_formulario"));
        if (controla.IsNull() || controla.AsFloat() != 0) return;
    }
    const double empresa = c.Campo(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    const double sequencial = c.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
    U_Layouts::EmTransacao([&] {
        // The draw comes first, because both MarcaSemDuplicar and the mark need the final number,
        // after PulaMilhao has passed over one such as 3000000.
        const double numero = U_Numeracao::PulaMilhao(U_Numeracao::ProximaNota(empresa, f.variante.programa));
        U_Numeracao::MarcaSemDuplicar(empresa, numero, sequencial, [&] {
            U_Numeracao::GaranteSequencia(empresa);
            db::Query marca(Data_Base());
            // commit = false keeps a COMMIT out of the mark's text; one there would end the
            // transaction held by EmTransacao before the remaining steps had succeeded.
            marca.SQL().Assign(U_Impressao_Nota_Avulsa::Marca(
                {.programa = f.variante.programa, .numero = true, .uf = true, .commit = false}));
            marca.ParamByName(QStringLiteral("nota")).SetValue(numero);
            marca.ParamByName(QStringLiteral("empresa")).SetValue(empresa);
            marca.ParamByName(QStringLiteral("sequencial_nota_saida")).SetValue(sequencial);
            marca.ParamByName(QStringLiteral("UF")).SetValue(c.Campo(QStringLiteral("UF_CLIENTE")));
            marca.ExecSQL();
        });
        // Set after the mark has gone through, so an exception from it leaves the run with its
        // earlier number.
        c.numero = numero;
    });
    // The header tables take the number from here, so Numera has to run before ImprimeCabecalho on
    // a form that shows @NUMERO.
    c.valores[QStringLiteral("@NUMERO")] = c.numero;
}

// Runs as one PL/SQL block with its own COMMIT, so it must not be called inside a transaction that
// may still have to roll back. Only SITUACAO changes; the stored number is left as it is.
void MarcaFinal(const Corrida& c, const QString& programa) {
    db::Query marca(Data_Base());
    marca.SQL().Assign({
        QStringLiteral("BEGIN  "),
        ComTag(QStringLiteral("UPDATE TARVO_MAT.NOTA_SAIDA"), programa),
        QStringLiteral("SET SITUACAO = 'I' "),
        QStringLiteral("WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; "),
        QStringLiteral("COMMIT;"),
        QStringLiteral("END;"),
    });
    marca.ParamByName(QStringLiteral("sequencial_nota_saida")).SetValue(c.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    marca.ExecSQL();
}

// --- The grid --------------------------------------------------------------------

Grade::Grade(Corrida& c, const Formulario& f, int linhas)
    : c_(c),
      f_(f),
      p_(c.rd,
         {.limite = f.capacidade, .linhaAntes = f.primeiraLinha + f.deslocamento - 1, .colunaATransportar = 28,
          .colunaDeTransporte = f.colunaDeTransporte, .soTotalPositivo = true, .esperaTotal = true, .quebraNaUltima = false,
          .brancosDeTransporte = 1},
         linhas, c.linha) {
    // The callback holds this, so a Grade has to stay where it was built: in a copy it would still
    // point at the old object.
    p_.continua = [this] { Continua(); };
    // The first item line, one below the linhaAntes given to Paginas. With primeiraLinha 20 and
    // deslocamento -1 that is 19 against 18.
    c.linha = f.primeiraLinha + f.deslocamento;
}

// The check runs at the line that comes next: the carried-forward line takes it
// on a full form, the brought-forward line on a new one.
void Grade::Verifica() {
    // Callers hold the next free line, while the steps below work from the last used one, hence
    // the step back. With no break and no brought-forward line pending, 30 goes to 29 and
    // ProximaLinha returns it to 30.
    --p_.linha;
    // A full form is tested first, so quebraTambem is asked only while there is still room.
    if (p_.Cheia() || (quebraTambem && quebraTambem())) p_.Quebra();
    // Taken after a possible break, which may move the line to a new form. A gain of 2, say from
    // 19 to 21, means the brought-forward line took 20, and only then does aposDeTransporte run.
    const int antes = p_.linha;
    p_.ProximaLinha();
    if (p_.linha - antes == 2 && aposDeTransporte) aposDeTransporte();
}

// Closes the old form and opens the next. What belongs on the old form has to print before
// NovaPagina, and the registration and time have to be in valores before the continuation table
// prints.
void Grade::Continua() {
    Imprime(c_, f_, f_.asteriscos);
    // Prints at most the last six digits: 1234567 shows as 234567, while 123 stays 123 without
    // padding.
    if (f_.rodapeNumero[0] != 0)
        c_.rd.Imp(f_.rodapeNumero[0] + f_.deslocamento, f_.rodapeNumero[1], QString::number(c_.numero, 'f', 0).right(6));
    c_.rd.NovaPagina();
    if (f_.registroNaContinuacao) RegistroEHora(c_, f_);
    Imprime(c_, f_, f_.continuacao);
    if (aoContinuar) aoContinuar();
}

// Expects p_.linha on a line already checked and leaves it on the next free one, unchecked. The
// table prints the fixed columns; the description follows in pieces, because it may run onto a new
// form.
void Grade::Item(const db::Query& item) {
    ++p_.contagem;
    U_Posicoes::Imprime(c_.rd, f_.item, {&item, &c_.valores}, p_.linha);
    const QString descricao = U_Impressao_Nota_Avulsa::DescricaoItem(item);
    // With a width of 40, 95 characters print as 40, 40 and 15, and text past the 200th is cut. An
    // empty description prints no piece, yet its item still takes a line.
    for (int i = 0; i < 5 && descricao.size() > i * f_.larguraDescricao; ++i) {
        if (i > 0) {
            ++p_.linha;
            ++p_.contagem;
            // A break here changes p_.linha, so the piece is placed by the value left after the
            // check.
            Verifica();
        }
        c_.rd.Imp(p_.linha, f_.colunaDescricao, descricao.mid(i * f_.larguraDescricao, f_.larguraDescricao));
    }
    ++p_.linha;
}

// Up to 55 characters on one line, else 55 and then up to 100 on a second.
void Grade::Observacao(const db::Query& item) {
    const db::Value observacao = item.FieldByName(QStringLiteral("OBSERVACAO")).Value();
    if (observacao.IsNull()) return;
    const QString texto = Texto(f_, observacao.AsString());
    // Characters past the 155th are not printed. A text of up to 55 leaves the second piece empty,
    // and the loop skips it without counting a line.
    const QString pedacos[] = {texto.left(55), texto.mid(55, 100)};
    for (const QString& pedaco : pedacos) {
        if (pedaco.isEmpty()) continue;
        ++p_.contagem;
        // Checked for each piece, so a two-line observation can be split between two forms.
        Verifica();
        c_.rd.ImpF(p_.linha++, f_.colunaObservacao, pedaco, 64);
    }
}

bool ImprimeProdutos(Corrida& c, const Formulario& f) {
    const auto itens = Itens(f.variante);
    int linhas = 0;
    bool lote = false;
    // Grade needs the total line count when it is built, so this pass only measures the items and
    // notes whether one uses batch validity.
    c.ParaCada(itens, [&](const db::Query& item, int) {
        linhas += LinhasDoItem(item, f) + LinhasDaObservacao(item);
        lote = lote || LoteValidade(item);
    });
    Grade grade(c, f, linhas);
    c.ParaCada(itens, [&](const db::Query& item, int) {
        // Added before the item prints: if its description runs onto a new form, the total carried
        // forward already includes it.
        grade.paginas().total += Valor(item, "VALOR_TOTAL");
        grade.Item(item);
        grade.Observacao(item);
        // Puts the next item on a checked line, as Item expects.
        grade.Verifica();
    });
    return lote;
}

int LinhasDoItem(const db::Query& item, const Formulario& f) {
    const qsizetype tamanho = U_Impressao_Nota_Avulsa::DescricaoItem(item).size();
    // Rounds up under the same limit of five as Grade::Item. At width 40, 95 characters give (95 +
    // 39) / 40 = 3, an empty text gives 0 raised to 1, and 300 give 8 held to 5. Change both
    // together, or the count handed to Paginas no longer fits what prints.
    return std::max(1, std::min(5, int((tamanho + f.larguraDescricao - 1) / f.larguraDescricao)));
}

int LinhasDaObservacao(const db::Query& item) {
    const db::Value observacao = item.FieldByName(QStringLiteral("OBSERVACAO")).Value();
    if (observacao.IsNull()) return 0;
    // Follows the split in Grade::Observacao: 55 characters take one line, 56 or more take two.
    return observacao.AsString().size() > 55 ? 2 : 1;
}

bool LoteValidade(const db::Query& item) {
    return item.FieldByName(QStringLiteral("UTILIZA_LOTE_VALIDADE")).AsString() == u"S";
}

// --- The form's blocks ----------------------------------------------------------------

QString Texto(const Formulario& f, const QString& texto) {
    return f.dobra ? Rotinas::RetiraCaracteresEspeciais(texto) : texto;
}

void Imprime(const Corrida& c, const Formulario& f, const U_Posicoes::Tabela& tabela) {
    U_Posicoes::ImprimeBloco(c.rd, tabela, {&c.nota, &c.valores}, f.deslocamento);
}

void ImprimeCabecalho(Corrida& c, const Formulario& f) {
    const QString tipo = c.Campo(QStringLiteral("TIPO_PESSOA")).AsString();
    const QString cgc = c.Campo(QStringLiteral("CGC_CLIENTE")).AsString();
    // A TIPO_PESSOA other than J, an empty one included, gets the CPF mask.
    c.valores[QStringLiteral("@CNPJ")] = tipo == u"J" ? U_Layouts::MascaraCnpj(cgc) : U_Layouts::MascaraCpf(cgc);
    const QString natureza = c.Campo(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString();
    // The 25 characters include the code and the dash, so a code of 5102 leaves 20 for the
    // description.
    c.valores[QStringLiteral("@NATUREZA_TEXTO")] =
        Texto(f, (natureza + u'-' + c.Campo(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).AsString()).left(25));
    for (const char* campo : kDobrados) {
        // A null is passed on as null. TotaisCaspiro takes the carrier's texts from these values,
        // so the header has to be composed before the totals.
        const db::Value valor = c.Campo(QString::fromLatin1(campo));
        c.valores[u'@' + QString::fromLatin1(campo)] = valor.IsNull() ? valor : db::Value(Texto(f, valor.AsString()));
    }
    RegistroEHora(c, f);
    Imprime(c, f, f.cabecalho);
}

// Up to four receivables by due date, then number: the first and third on the
// form's line, the second and fourth on the next.
void ImprimeTitulos(Corrida& c, const Formulario& f) {
    if (f.linhaTitulos == 0) return;
    db::Query titulos(Data_Base());
    titulos.SQL().Assign({
        ComTag(QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER,  T.NUMERO_TITULO,   T.DATA_VENCIMENTO,  T.VALOR"),
               f.variante.programa),
        QStringLiteral("FROM TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TARVO_FIN.TITULO_RECEBER T"),
        QStringLiteral("WHERE T.SEQUENCIAL_TITULO_RECEBER  =  R.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("AND   R.SEQUENCIAL_NOTA_SAIDA      = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO"),
    });
    titulos.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(c.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    titulos.Open();
    int indice = 0;
    for (titulos.First(); !titulos.Eof() && indice < 4; titulos.Next(), ++indice) {
        // The remainder picks the line and the half of the list picks the side. With the first
        // line at 12, the four land on 12 left, 13 left, 12 right and 13 right, the right side
        // starting at column 50.
        const int linha = f.linhaTitulos + f.deslocamento + indice % 2;
        const int coluna = indice < 2 ? 0 : 1;
        static constexpr int kColunas[2][3] = {{2, 17, 31}, {50, 65, 78}};
        c.rd.Imp(linha, kColunas[coluna][0], titulos.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString());
        c.rd.Imp(linha, kColunas[coluna][1], titulos.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsString());
        c.rd.Imp(linha, kColunas[coluna][2],
                 ::CompletaEsquerda(text::FormatFloat(QStringLiteral("###,###,##0.00"), Valor(titulos, "VALOR")), 15));
    }
}

void ImprimeBloco(const Corrida& c, const Formulario& f, const Bloco& b, const QString& texto, int fonte) {
    // Joined and folded before the cut, so largura is measured on the text that prints.
    const QStringList pedacos = U_Impressao_Nota_Avulsa::Pedacos(Texto(f, U_TARVO::JuntaLinhas(texto)), b.largura, b.maximo);
    for (qsizetype i = 0; i < pedacos.size(); ++i)
        U_Posicoes::Escreve(c.rd, b.linha + f.deslocamento + int(i), b.coluna, pedacos[i], fonte);
}

constexpr const char* kValor = "###,###,##0.00";

// clang-format off
// campo                          linha col larg mascara           corte fonte prefixo
const U_Posicoes::Tabela& ItemCaspiro() {
    static const U_Posicoes::Tabela tabela{
        {"CODIGO_PRODUTO",              0,  1,  5, "#####"},
        {"CODIGO_SITUACAO_TRIBUTARIA",  0, 48},
        {"CODIGO_UNIDADE_MEDIDA",       0, 52,  0, "",                  3},
        {"QUANTIDADE",                  0, 53,  7, "00#.###"},
        {"VALOR_UNITARIO",              0, 65,  8, "###,##0.0000"},
        {"VALOR_TOTAL",                 0, 79, 10, kValor},
        {"ICMS",                        0, 94,  0, "#0"},
    };
    return tabela;
}

const U_Posicoes::Tabela& TotaisCaspiro() {
    // A row with an empty field name prints only its fixed text, 0,00. The "@" carrier rows need
    // the values stored by ImprimeCabecalho.
    static const U_Posicoes::Tabela tabela{
        {"BASE_ICMS",                    42,  8, 0, kValor},
        {"IMPOSTO_ICMS",                 42, 24, 0, kValor},
        {"",                             42, 50, 0, "",      0, 0, "0,00"},
        {"",                             42, 70, 0, "",      0, 0, "0,00"},
        {"TOTAL_PRODUTOS",               42, 82, 0, kValor},
        {"FRETE",                        44,  8, 0, kValor},
        {"",                             44, 24, 0, "",      0, 0, "0,00"},
        {"DESPESAS_ACESSORIAS",          44, 50, 0, kValor},
        {"VALOR_TOTAL_IPI",              44, 70, 0, kValor},
        {"VALOR_TOTAL",                  44, 82, 0, kValor},
        {"@RAZAO_SOCIAL_TRANSPORTADORA", 47,  4},
        {"TIPO_FRETE",                   47, 58},
        {"PLACA_VEICULO",                47, 60},
        {"CGC_TRANSPORTADORA",           47, 75},
        {"@ENDERECO_TRANSPORTADORA",     49,  4},
        {"@CIDADE_TRANSPORTADORA",       49, 48},
        {"UF_TRANSPORTADORA",            49, 71},
        {"INSCRICAO_ESTADUAL_TRANSP",    49, 75},
        {"QUANTIDADE_VOLUMES",           51, 10},
        {"ESPECIE_VOLUMES",              51, 20},
        {"PESO_BRUTO",                   51, 72, 0, "###.000"},
        {"PESO_LIQUIDO",                 51, 85, 0, "###.000"},
    };
    return tabela;
}

const U_Posicoes::Tabela& AsteriscosCaspiro() {
    // Each row shares its line and column with one in TotaisCaspiro, and the reverse, so a box
    // that moves has to move in both tables.
    static const U_Posicoes::Tabela tabela{
        {"", 42,  8, 0, "", 0, 0, "******"}, {"", 42, 24, 0, "", 0, 0, "******"}, {"", 42, 50, 0, "", 0, 0, "******"},
        {"", 42, 70, 0, "", 0, 0, "******"}, {"", 42, 82, 0, "", 0, 0, "******"},
        {"", 44,  8, 0, "", 0, 0, "******"}, {"", 44, 24, 0, "", 0, 0, "******"}, {"", 44, 50, 0, "", 0, 0, "******"},
        {"", 44, 70, 0, "", 0, 0, "******"}, {"", 44, 82, 0, "", 0, 0, "******"},
        {"", 47,  4, 0, "", 0, 0, "****************"}, {"", 47, 58, 0, "", 0, 0, "***"},
        {"", 47, 60, 0, "", 0, 0, "********"},         {"", 47, 75, 0, "", 0, 0, "***"},
        {"", 49,  4, 0, "", 0, 0, "****************"}, {"", 49, 48, 0, "", 0, 0, "****************"},
        {"", 49, 71, 0, "", 0, 0, "***"},              {"", 49, 75, 0, "", 0, 0, "*********"},
        {"", 51, 10, 0, "", 0, 0, "***"},              {"", 51, 20, 0, "", 0, 0, "*****"},
        {"", 51, 72, 0, "", 0, 0, "*******"},          {"", 51, 85, 0, "", 0, 0, "*******"},
    };
    return tabela;
}
// clang-format on

void ImprimeAdicionais(const Corrida& c, const Formulario& f, const Bloco& b, int inteiro) {
    const db::Value adicionais = c.Campo(QStringLiteral("OBSERVACOES_ADICIONAIS"));
    if (adicionais.IsNull()) return;
    const QString texto = Texto(f, U_TARVO::JuntaLinhas(adicionais.AsString()));
    // The length is taken after joining and folding: with inteiro at 60, a text of 60 prints whole
    // and one of 61 goes to the pieces.
    if (texto.size() <= inteiro) c.rd.Imp(b.linha + f.deslocamento, b.coluna, texto);
    else ImprimeBloco(c, f, b, texto, 32);
}

U_Impressao_Nota_Avulsa::Layout Layout(const Formulario& f, std::vector<U_Impressao_Nota_Avulsa::Irma> irmas,
                                       std::function<void(Corrida&)> compoe) {
    // Copied so that the marking callback does not depend on f staying alive. Whatever compoe
    // captures by reference still has to live until the frame has run it.
    const QString programa = f.variante.programa;
    return {
        .pagina = {66, 166, std::nullopt, print::FonteTamanho::S12cpp},
        .programa = programa,
        .irmas = std::move(irmas),
        .cabecalhoAntesDaPagina = false,
        .setup = U_Impressao_Nota_Avulsa::Setup::Testado,
        .sqlCabecalho = Cabecalho(f.variante),
        .compoe = std::move(compoe),
        .marcaPropria =
            [programa](const Corrida& c) {
                // Asked when the callback runs, so a reprint skips the update and its commit.
                if (!c.JaImpressa()) MarcaFinal(c, programa);
            },
    };
}

}  // namespace U_Formulario_Avulsa_Caspiro
