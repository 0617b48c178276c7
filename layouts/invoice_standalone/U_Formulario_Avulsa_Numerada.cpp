/*
 * Prints a stand-alone invoice on numbered pre-printed forms, as many as its items need. Layout
 * gives the frame a header statement and a composing callback; for each invoice the callback fills
 * the computed "@" values, prints the header, walks the items and then prints the blocks that
 * belong to the last form. Continua runs from inside the item walk, closing one form and opening
 * the next, so the invoice's number and computed values must be set before the items start.
 */
#include "U_Formulario_Avulsa_Numerada.h"

#include <algorithm>

#include "U_Transporte.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Formulario_Avulsa_Numerada {

using U_Impressao_Nota_Avulsa::Corrida;

// Unit code '0' zeroes the quantity and the unit price but leaves VALOR_TOTAL alone, so such a
// line still adds its amount to the carried total.
const U_Impressao_Nota_Avulsa::Consulta kItens{
    {
        QStringLiteral(" SELECT"),
        QStringLiteral("    CODIGO_PRODUTO, "),
        QStringLiteral("    DESCRICAO,"),
        QStringLiteral("    DECODE(CODIGO_UNIDADE_MEDIDA,'0',0,QUANTIDADE) QUANTIDADE,"),
        QStringLiteral("    PESO, "),
        QStringLiteral("    (CASE WHEN (CODIGO_UNIDADE_MEDIDA <> '0') THEN VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,"),
        QStringLiteral("    VALOR_TOTAL,"),
        QStringLiteral("    INSS,"),
        QStringLiteral("    IRRF,"),
        QStringLiteral("    IPI,"),
        QStringLiteral("    ICMS, "),
        QStringLiteral("    CODIGO_SITUACAO_TRIBUTARIA, "),
        QStringLiteral("    CODIGO_UNIDADE_MEDIDA "),
        QStringLiteral(" FROM TARVO_MAT.ITEM_NOTA_SERVICO"),
        QStringLiteral("WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
        QStringLiteral("ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO"),
    },
    "SEQ_NOTA",
};

namespace {

// The family's header statement without the company's table and columns, the
// departure time and the substitution tax, with the entity's name alone and,
// for the forms that say so, the rural property's address.
QStringList Cabecalho(bool propriedadeRural) {
    // Each entry is compared with a whole line of the shared statement, blanks and commas
    // included; one that differs by a character would stay in. The E columns and the join
    // condition go together with the E table, since either left behind would use an alias that is
    // no longer declared.
    const QStringList fora{
        QStringLiteral(" TO_CHAR(SYSDATE,'HH24:MI:SS') HORA_SAIDA,"),
        QStringLiteral(" E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,"),
        QStringLiteral(" E.SIF,"),
        QStringLiteral(" TARVO_FIS.EMPRESA E"),
        QStringLiteral(" AND NOTA_SAIDA.CODIGO_EMPRESA = E.CODIGO_EMPRESA"),
    };
    QStringList sql;
    for (const QString& linha : U_Impressao_Nota_Avulsa::Cabecalho()) {
        if (fora.contains(linha) || linha.contains(u"ICMS_SUBSTITUICAO")) continue;
        // The city table drops its comma because the company table that closed the FROM list is
        // gone. With a rural property, NVL falls back to the customer's own address or district
        // when the property has none.
        if (linha.contains(u" NOME_CLIENTE,")) sql << QStringLiteral(" ENTIDADE.NOME NOME_CLIENTE,");
        else if (linha == u" TARVO_FIN.CIDADE C,") sql << QStringLiteral(" TARVO_FIN.CIDADE C");
        else if (propriedadeRural && linha.contains(u" ENDERECO_CLIENTE"))
            sql << QStringLiteral(" NVL(PROPRIEDADE_RURAL.DESCRICAO, ENTIDADE.ENDERECO ||' '|| ENTIDADE.NUMERO ) ENDERECO_CLIENTE,");
        else if (propriedadeRural && linha.contains(u" BAIRRO_CLIENTE,"))
            sql << QStringLiteral(" NVL(PROPRIEDADE_RURAL.BAIRRO, ENTIDADE.BAIRRO) BAIRRO_CLIENTE,");
        else sql << linha;
    }
    return sql;
}

// The state registration as the host's database function lays it out for the state.
db::Value Inscricao(const Corrida& c) {
    db::Query rg(U_Impressao_Nota_Avulsa::Data_Base());
    rg.SQL().Add(QStringLiteral("Select tarvo.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) "
                                "INSCRICAO_ESTADUAL_CLIENTE From DUAL "));
    const std::pair<const char*, const char*> parametros[] = {
        {"inscricao", "INSCRICAO_ESTADUAL_CLIENTE"}, {"tipo_pessoa", "TIPO_PESSOA"}, {"uf", "UF_CLIENTE"}};
    // All three values are bound as text taken from the invoice's header row. DUAL has a single
    // row, so the result can be read without a loop.
    for (const auto& [parametro, campo] : parametros)
        rg.ParamByName(QString::fromLatin1(parametro)).SetValue(c.Campo(QString::fromLatin1(campo)).AsString());
    rg.Open();
    return rg.FieldByName(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")).Value();
}

// Number 4501 prints as "004501" in either mode. Number 1234567 prints as "234567" with
// seisUltimos and as "1234567" without it, because the mask pads with zeros but does not cut.
void ImprimeNumero(const Corrida& c, const Formulario& f, const int (&onde)[2]) {
    const QString digitos = QString::number(c.numero, 'f', 0);
    if (f.seisUltimos && digitos.size() > 6) U_Posicoes::Escreve(c.rd, onde[0], onde[1], digitos.right(6));
    else U_Posicoes::Escreve(c.rd, onde[0], onde[1], text::FormatFloat(QStringLiteral("000000"), c.numero), f.fonteNumero);
}

// The "@RG" value has to be stored before the table prints, because the table takes it from the
// run's values. "@NATUREZA_TEXTO" and "@HORA" must already be there from Compoe; a continued form
// reuses them unchanged.
void ImprimeCabecalho(Corrida& c, const Formulario& f) {
    c.valores[QStringLiteral("@RG")] = Inscricao(c);
    U_Posicoes::Imprime(c.rd, f.cabecalho, {&c.nota, &c.valores});
    ImprimeNumero(c, f, f.numeroTopo);
}

void ImprimeBloco(const Corrida& c, const Bloco& b, const QString& texto) {
    const QStringList pedacos = U_Impressao_Nota_Avulsa::Pedacos(texto, b.largura, b.maximo);
    for (int i = 0; i < pedacos.size(); ++i) U_Posicoes::Escreve(c.rd, b.linha + i, b.coluna, pedacos[i], b.fonte);
}

// A form the invoice goes on from: its boxes starred, the number at its foot, and
// the next form's header.
void Continua(Corrida& c, const Formulario& f) {
    // The stars and the foot number belong to the form being left, so both go out before
    // NovaPagina; after it they would land on the new form.
    U_Posicoes::Imprime(c.rd, f.asteriscos, {&c.nota, &c.valores});
    ImprimeNumero(c, f, f.numeroRodape);
    c.rd.NovaPagina();
    ImprimeCabecalho(c, f);
}

// A full form breaks whenever a further line comes, however many forms the item
// rows alone would have needed: the lines are counted beforehand, descriptions
// of several lines included, so every line gets a place of its own on a form.
void ProximaLinhaContada(U_Transporte::Paginas& p) {
    // Fullness is tested before the line is taken, not after, so a form that is filled exactly
    // breaks only if another line really follows.
    if (p.Cheia()) p.Quebra();
    p.ProximaLinha();
    ++p.contagem;
}

void ImprimeItens(Corrida& c, const Formulario& f) {
    db::Query itens(U_Impressao_Nota_Avulsa::Data_Base());
    itens.SQL().Assign(kItens.sql);
    itens.ParamByName(QString::fromLatin1(kItens.parametro)).SetValue(c.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    itens.Open();
    int linhas = 0;
    // Counts the lines the print loop below will take, so width 40 and limit 5 must be the same in
    // both places. A description of three pieces counts 3; one without pieces still counts 1,
    // because the item's own fields need a line.
    for (itens.First(); !itens.Eof(); itens.Next())
        linhas += std::max<int>(1, U_Impressao_Nota_Avulsa::Pedacos(U_Impressao_Nota_Avulsa::DescricaoItem(itens), 40, 5).size());
    const U_Transporte::Regras regras{.limite = f.capacidade, .linhaAntes = f.linhaAntesItens, .colunaATransportar = 28,
                                      .colunaDeTransporte = 10, .soTotalPositivo = true, .esperaTotal = true,
                                      .quebraNaUltima = true};
    U_Transporte::Paginas p(c.rd, regras, linhas, c.linha);
    p.continua = [&c, &f] { Continua(c, f); };
    const U_Posicoes::Fonte fonte{&itens, &c.valores};
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ProximaLinhaContada(p);
        U_Posicoes::Imprime(c.rd, f.item, fonte, p.linha);
        // The item's amount is added after its first line is placed and before its further
        // description lines. With items of 100 and 50, a break ahead of the second carries 100,
        // while a break inside the second's description carries 150.
        p.total += itens.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat();
        const QStringList pedacos = U_Impressao_Nota_Avulsa::Pedacos(U_Impressao_Nota_Avulsa::DescricaoItem(itens), 40, 5);
        for (int i = 0; i < pedacos.size(); ++i) {
            // The first piece shares the line already taken for the item's fields; each later
            // piece takes a new line and may itself start a new form.
            if (i > 0) ProximaLinhaContada(p);
            U_Posicoes::Escreve(c.rd, p.linha, 7, pedacos[i], f.fonteDescricao);
        }
    }
    p.Termina();
}

void Compoe(Corrida& c, const Formulario& f) {
    const QString natureza = c.Campo(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString();
    c.valores[QStringLiteral("@NATUREZA_TEXTO")] =
        natureza + u'-' + c.Campo(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).AsString();
    // The server's time is read once per invoice, so all its forms show the same hour.
    c.valores[QStringLiteral("@HORA")] = U_TARVO::DataHoraServidor().toString(QStringLiteral("hh:mm"));
    ImprimeCabecalho(c, f);
    ImprimeItens(c, f);
    // From here on the current page is the invoice's last form, which is why the observations and
    // totals print once however many forms the items took.
    ImprimeBloco(c, f.observacaoCorpo, c.Campo(QStringLiteral("OBSERVACOES_CORPO")).AsString());
    U_Posicoes::Imprime(c.rd, f.totais, {&c.nota, &c.valores});
    ImprimeBloco(c, f.observacaoAdicional, c.Campo(QStringLiteral("OBSERVACOES_ADICIONAIS")).AsString());
    ImprimeNumero(c, f, f.numeroRodape);
}

}  // namespace

// The callback keeps a reference to the form description, not a copy, so the Formulario passed in
// must outlive the returned layout.
U_Impressao_Nota_Avulsa::Layout Layout(const Formulario& f) {
    return {
        .pagina = f.pagina,
        .dialogoImpressao = true,
        .cabecalhoAntesDaPagina = false,
        .setup = U_Impressao_Nota_Avulsa::Setup::Nenhum,
        .numera = true,
        .pulaMilhao = f.pulaMilhao,
        .sqlCabecalho = Cabecalho(f.propriedadeRural),
        .marca = {.numero = true},
        .compoe = [&f](Corrida& c) { Compoe(c, f); },
    };
}

}  // namespace U_Formulario_Avulsa_Numerada
