/*
 * Builds the printed sales contract of one export order: a single SQL statement, and two report
 * layouts drawn over its rows by the same band builders. The constructor gives the query its
 * statement and lays out both reports once, storing pointers to the elements that print-time rules
 * later move, hide or refill. Field names in the bands are the aliases of that statement, so an
 * alias and its uses must change together. At print time the report's hook loads the logo, the
 * header's hook chooses between registered and free-text addresses, and the group footer's hook
 * closes the gap left by an absent insurance.
 */
#include "export_sales/U_OrdemVendaRelatorio.h"

#include <QImage>
#include <optional>
#include <vector>

#include "framework/U_TARVO.h"
#include "platform/db/Field.h"

namespace U_OrdemVendaRelatorio {

namespace {

using report::Align;
using report::Band;
using report::Box;
using report::Element;

// The part after the semicolon formats negative numbers. Quantities print three decimals and money
// two, with digits grouped in thousands.
constexpr char16_t kQuantidade[] = u"#,0.000;-#,0.000";
constexpr char16_t kValor[] = u"#,0.00;-#,0.00";
// Positions and sizes below are in the unit of these margins. A4 is 210 mm wide, so two margins of
// 10 leave the 190 of kLargura; Letter is slightly wider, so the same bands fit it too.
constexpr double kMargem = 10;
constexpr double kLargura = 190;  // the band of both papers between the margins
// Blocks are 93 wide, so the left one ends at 93 and the right one runs from 97 to 190, the full
// band width.
constexpr double kColuna = 97;    // the right column of the header's blocks
constexpr double kLinha = 4;

// A country's name as the contract prints it: the national spelling in English.
QString Pais(const char* coluna) {
    // The argument is an SQL expression, not a value, and goes in at both places. The comparison
    // ignores case, so 'Brasil' also gives 'BRAZIL'; any other name, or a null from an outer join,
    // passes through unchanged.
    const QString c = QString::fromLatin1(coluna);
    return QStringLiteral("DECODE(UPPER(%1), 'BRASIL', 'BRAZIL', %1)").arg(c);
}

// A party's street, followed by its number when it has one.
QString Rua(const char* entidade) {
    // Oracle trims a blank number to null, and DECODE treats two nulls as equal, so nothing is
    // appended. Street 'RUA A' with number '12' gives 'RUA A,12'; with a blank number it stays
    // 'RUA A'.
    const QString e = QString::fromLatin1(entidade);
    return QStringLiteral("%1.ENDERECO || DECODE(TRIM(%1.NUMERO), NULL, NULL, ',' || %1.NUMERO)").arg(e);
}

// The registered lines of a party read from its entity, under the contract's prefix.
QString Parte(const char* entidade, const char* pais, const char* prefixo, const char* nome, bool email) {
    // For EC and IMPORTER_ this yields EC.NOME IMPORTER_NOME, EC.BAIRRO IMPORTER_BAIRRO and so on.
    // The nome argument changes only the alias: the notify party is still read from NOME although
    // its alias ends in RAZAO_SOCIAL. The text ends in a comma, so another select item must follow
    // it.
    const QString e = QString::fromLatin1(entidade), p = QString::fromLatin1(prefixo);
    QString s = QStringLiteral("       %1.NOME %2%3, %4 %2ENDERECO, %1.BAIRRO %2BAIRRO, %1.CIDADE %2CIDADE,")
                    .arg(e, p, QString::fromLatin1(nome), Rua(entidade));
    // The country comes from the party's own join on the country table, hence a column passed
    // separately from the entity's alias.
    s += QStringLiteral(" %1 %2PAIS, %3.FONE %2FONE").arg(Pais(pais), p, e);
    if (email) s += QStringLiteral(", %1.E_MAIL %2EMAIL").arg(e, p);
    return s + u',';
}

}  // namespace

// Items, product and company are inner joins, so an order without items returns no row. Parties,
// countries, port, terms, payment form, bank and destination are outer joins, marked (+), so a
// missing one leaves its columns null instead of dropping the order. Each party needs its own
// aliases of the client, entity and country tables, because one order can name different ones.
QStringList SQL_Relatorio() {
    // VALOR_ADIANTAMENTO sums over the whole result, which the WHERE clause limits to one order,
    // so each row carries the order's full advance. Items of 10 x 100 and 5 x 200 total 2000; at
    // 30 percent each row shows 600. The sales person's name falls back to the user name when no
    // employee matches, and to the session's user when the order records no creator.
    return {
        QStringLiteral("SELECT O.ID_ORDEM_VENDA, O.NUMERO_REFERENCIA_CLIENTE REFERENCE,"),
        QStringLiteral("       'Contract Nº: ' || O.NUMERO_REFERENCIA_FRIGORIFICO NUMBER_CONTRACT,"),
        QStringLiteral("       %1 DESTIANTION_COUNTRY,").arg(Pais("PD.DESCRICAO")),
        QStringLiteral("       E.RAZAO_SOCIAL EMPRESA_RAZAO, E.ENDERECO || ', ' || E.NUMERO EMPRESA_ENDERECO_SIMPLIFICADO,"),
        QStringLiteral("       E.CIDADE EMPRESA_CIDADE, %1 EMPRESA_PAIS, E.CIDADE || ' - ' || %1 EMPRESA_CIDADE_PAIS,")
            .arg(Pais("PE.DESCRICAO")),
        QStringLiteral("       E.CGC EMPRESA_CNPJ, E.CIDADE || ' - ' || %1 ORIGIN, E.NOME_FANTASIA BRAND,")
            .arg(Pais("PE.DESCRICAO")),
        QStringLiteral("       O.CODIGO_CLIENTE, O.ENDERECO_CLIENTE,"),
        Parte("EC", "PC.DESCRICAO", "IMPORTER_", "NOME", true),
        QStringLiteral("       O.CODIGO_CONSIGNATARIO, O.ENDERECO_CONSIGNATARIO,"),
        Parte("EN", "PN.DESCRICAO", "CONSIGNEE_", "NOME", true),
        QStringLiteral("       O.CODIGO_NOTIFICADO, O.ENDERECO_NOTIFICADO,"),
        Parte("ET", "PT.DESCRICAO", "NOTIFY_", "RAZAO_SOCIAL", true),
        Parte("ER", "PR.DESCRICAO", "TRADER_", "NOME", false),
        QStringLiteral("       NVL((SELECT MAX(F.NOME) FROM TARVO_RH.FUNCIONARIO F"),
        QStringLiteral("             WHERE F.USERNAME = NVL(O.USUARIO_CRIACAO, USER)), NVL(O.USUARIO_CRIACAO, USER)) SALES_NOME,"),
        QStringLiteral("       O.BANCO_EXTERIOR BANCO_EXTERIOR_OV, O.BANCO_BRASIL, B.NOME_BANCO,"),
        QStringLiteral("       UPPER(O.MARCA) MARCA, %1 DESTINATION, O.VALIDITY, O.TEMPERATURE, O.PACKING,")
            .arg(Pais("DA.DESCRICAO")),
        QStringLiteral("       O.SHIPMENTS_DATE, FP.DESCRICAO PAYMENT_CONDITIONS, O.INSURANCE,"),
        QStringLiteral("       REPLACE(REPLACE(O.OBSERVACAO_CONDICAO, CHR(13), ''), CHR(10), '') OBSERVACAO_CONDICAO,"),
        QStringLiteral("       I.DESCRICAO FREIGHT_CONDITIONS, %1 DESCRICAO_PORTO,").arg(Pais("PO.DESCRICAO")),
        QStringLiteral("       O.SHIP_ANO_INICIO, 'Week ' || O.SHIP_SEMANA_INICIO SHIP_SEMANA_INICIO,"),
        QStringLiteral("       O.SHIP_ANO_FINAL, 'Week ' || O.SHIP_SEMANA_FINAL SHIP_SEMANA_FINAL,"),
        QStringLiteral("       ROUND(SUM(OI.QUANTIDADE * OI.VALOR_UNITARIO) OVER () * FP.PERCENTUAL_ADIANTAMENTO / 100, 2)"
                       " VALOR_ADIANTAMENTO,"),
        QStringLiteral("       DECODE(O.EXIGENCIA, '0', 'NO', 'YES') EXIGENCIA, O.REQUER_INSPECAO, O.INSPETOR,"),
        QStringLiteral("       O.LICENCA_IMPORTACAO, O.OUTRAS_INSTRUCOES, O.OBSERVACAO_EXIGENCIA,"),
        QStringLiteral("       OI.QUANTIDADE QUANTIDADE_TONELADA, P.CODIGO_PRODUTO, P.DESCRICAO_EXPORTACAO DESCRICAO_PRODUTO,"),
        QStringLiteral("       OI.VALOR_UNITARIO, OI.QUANTIDADE * OI.VALOR_UNITARIO VALOR_TOTAL"),
        QStringLiteral("  FROM TARVO_VEN.ORDEM_VENDA O, TARVO_VEN.ORDEM_VENDA_ITEM OI, TARVO_VEN.PRODUTO P,"),
        QStringLiteral("       TARVO_FIS.EMPRESA E, TARVO_FIS.PAIS PE, TARVO_FIS.PAIS PD,"),
        QStringLiteral("       TARVO_FIN.CLIENTE C, TARVO_VEN.ENTIDADE EC, TARVO_FIS.PAIS PC,"),
        QStringLiteral("       TARVO_FIN.CLIENTE N, TARVO_VEN.ENTIDADE EN, TARVO_FIS.PAIS PN,"),
        QStringLiteral("       TARVO_FIN.CLIENTE T, TARVO_VEN.ENTIDADE ET, TARVO_FIS.PAIS PT,"),
        QStringLiteral("       TARVO_FIN.REPRESENTANTE R, TARVO_VEN.ENTIDADE ER, TARVO_FIS.PAIS PR,"),
        QStringLiteral("       TARVO_VEN.PORTO PO, TARVO_VEN.INCOTERMS I, TARVO_VEN.FORMA_PAGAMENTO_EXPORTACAO FP,"),
        QStringLiteral("       TARVO_FIN.BANCO B, TARVO_PEC.DESTINO_ABATE DA"),
        QStringLiteral(" WHERE OI.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA AND P.SEQUENCIAL_PRODUTO = OI.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND E.CODIGO_EMPRESA = O.CODIGO_EMPRESA AND PE.ID_PAIS(+) = E.ID_PAIS"),
        QStringLiteral("   AND PD.ID_PAIS(+) = O.PAIS_DESTINO"),
        QStringLiteral("   AND C.CODIGO_CLIENTE(+) = O.CODIGO_CLIENTE AND EC.ID_ENTIDADE(+) = C.ID_ENTIDADE"),
        QStringLiteral("   AND PC.ID_PAIS(+) = EC.ID_PAIS"),
        QStringLiteral("   AND N.CODIGO_CLIENTE(+) = O.CODIGO_CONSIGNATARIO AND EN.ID_ENTIDADE(+) = N.ID_ENTIDADE"),
        QStringLiteral("   AND PN.ID_PAIS(+) = EN.ID_PAIS"),
        QStringLiteral("   AND T.CODIGO_CLIENTE(+) = O.CODIGO_NOTIFICADO AND ET.ID_ENTIDADE(+) = T.ID_ENTIDADE"),
        QStringLiteral("   AND PT.ID_PAIS(+) = ET.ID_PAIS"),
        QStringLiteral("   AND R.CODIGO_REPRESENTANTE(+) = O.CODIGO_AGENTE AND ER.ID_ENTIDADE(+) = R.ID_ENTIDADE"),
        QStringLiteral("   AND PR.ID_PAIS(+) = ER.ID_PAIS"),
        QStringLiteral("   AND PO.SEQUENCIAL_PORTO(+) = O.PORTO_DESTINO AND I.ID_INCOTERMS(+) = O.ID_INCOTERMS"),
        QStringLiteral("   AND FP.ID_FORMA_PAGAMENTO_EXPORTACAO(+) = O.ID_FORMA_PAGAMENTO_EXPORTACAO"),
        QStringLiteral("   AND B.CODIGO_BANCO(+) = O.CODIGO_BANCO AND DA.ID_DESTINO_ABATE(+) = O.ID_DESTINO_ABATE"),
        QStringLiteral("   AND O.ID_ORDEM_VENDA = :ID_ORDEM_VENDA"),
        QStringLiteral(" ORDER BY P.CODIGO_PRODUTO"),
    };
}

// The trader flag also moves what follows it: with the block the product table starts at 119 in
// the header, without it at 98. Both objects are visible outside this source because the header
// declares them extern.
const TLayoutContrato kLayoutA = {QPageSize::A4, true, "UNIT PRICE US$"};
const TLayoutContrato kLayoutB = {QPageSize::Letter, false, "US$"};

// Null is tested first, so it is never read as text. The comparison is exact: a lower-case 'a'
// chooses layout B.
bool UsaLayoutA(const db::Value& configuracao) { return !configuracao.IsNull() && configuracao.AsString() == u"A"; }

namespace {

// A party block of the header: its title, its name, its registered lines and
// the free-text address that takes their place.
struct TParte {
    // Apart from titulo and rotuloFone, which are printed as they stand, these strings name
    // columns of SQL_Relatorio and must match its aliases.
    const char* titulo;
    const char* nome;
    const char* rua;
    const char* bairro;
    const char* cidade;
    const char* pais;
    const char* fone;
    const char* email;  // null: the block has no e-mail line
    const char* rotuloFone;
    const char* livre;  // null: the block has no free-text address
};

const TParte kComprador = {"Buyer", "IMPORTER_NOME", "IMPORTER_ENDERECO", "IMPORTER_BAIRRO", "IMPORTER_CIDADE",
                          "IMPORTER_PAIS", "IMPORTER_FONE", "IMPORTER_EMAIL", "Tel.", "ENDERECO_CLIENTE"};
const TParte kConsignatario = {"Consignee", "CONSIGNEE_NOME", "CONSIGNEE_ENDERECO", "CONSIGNEE_BAIRRO",
                              "CONSIGNEE_CIDADE", "CONSIGNEE_PAIS", "CONSIGNEE_FONE", "CONSIGNEE_EMAIL", "Tel.",
                              "ENDERECO_CONSIGNATARIO"};
// The null e-mail leaves that line out of the block, although the statement does select
// NOTIFY_EMAIL.
const TParte kNotificado = {"Notify", "NOTIFY_RAZAO_SOCIAL", "NOTIFY_ENDERECO", "NOTIFY_BAIRRO", "NOTIFY_CIDADE",
                           "NOTIFY_PAIS", "NOTIFY_FONE", nullptr, "Tel.", "ENDERECO_NOTIFICADO"};
// Its phone label carries its own colon, which LinhaBloco detects. With no free-text address, its
// registered lines stay visible in every print.
const TParte kTrader = {"Trader", "TRADER_NOME", "TRADER_ENDERECO", "TRADER_BAIRRO", "TRADER_CIDADE", "TRADER_PAIS",
                       "TRADER_FONE", nullptr, "Tel:", nullptr};

QString L(const char* s) { return QString::fromUtf8(s); }

// Returns the element itself so that callers can chain further settings; a later SetFontSize(9)
// replaces the 8 given here.
Element& Rotulo(Band& b, const QString& texto, const Box& box, bool negrito = false) {
    return b.AddLabel(texto, box).SetFontSize(8).SetBold(negrito);
}

Element& Campo(Band& b, const char* campo, const Box& box) { return b.AddField(L(campo), box).SetFontSize(8); }

// A party's free-text address and the registered lines it replaces.
struct Endereco {
    // The pointers refer to elements created by the band and are used again at print time, so
    // those elements must keep their addresses while others are added. Nothing here deletes them.
    QString campo;
    Element* memo = nullptr;
    std::vector<Element*> linhas;  // the registered lines and their labels
};

}  // namespace

// The elements the rules move or hide, per report.
struct TContrato {
    // Declared outside the unnamed namespaces because the header forward-declares it for its
    // unique_ptr members. Each report has its own instance, as its rules must act on its own
    // elements.
    Element* logo = nullptr;
    std::vector<Endereco> enderecos;
    Element *rotuloSeguro = nullptr, *seguro = nullptr, *rotuloObservacao = nullptr, *observacao = nullptr;
};

namespace {

// A labelled line of a block: label, colon, value.
void LinhaBloco(Band& b, std::vector<Element*>* linhas, const QString& rotulo, const char* campo, double left,
                double top) {
    // The label takes 14, the colon 2 and the value 77, together the 93 of a block.
    std::vector<Element*> e = {&Rotulo(b, rotulo, {left, top, 14, kLinha}), &Campo(b, campo, {left + 16, top, 77, kLinha})};
    // A label that brings its own colon ("Tel:") gets none.
    if (!rotulo.endsWith(u':')) e.push_back(&Rotulo(b, QStringLiteral(":"), {left + 14, top, 2, kLinha}));
    // The colon is collected with label and value, so hiding the address leaves no stray colon
    // behind. A null list means the lines are never hidden, as with the exporter.
    if (linhas) linhas->insert(linhas->end(), e.begin(), e.end());
}

// A party block at (left, top); returns its address lines and memo for the header rule.
Endereco Bloco(Band& b, const TParte& p, double left, double top) {
    // Title 4.5, name 4 and six lines of 4 make 32.5, which fits the 33 the header reserves for a
    // row of blocks. Title and name stay out of the collected lines, so they print whichever
    // address is used.
    Endereco e;
    Rotulo(b, L(p.titulo), {left, top, 93, 4.5}, true).SetFontSize(9);
    Campo(b, p.nome, {left, top + 4.5, 93, kLinha}).SetBold(true);
    const double y = top + 4.5 + kLinha;
    LinhaBloco(b, &e.linhas, QStringLiteral("Address"), p.rua, left, y);
    // The district has no label of its own; it continues the address in the value column.
    e.linhas.push_back(&Campo(b, p.bairro, {left + 16, y + kLinha, 77, kLinha}));
    LinhaBloco(b, &e.linhas, QStringLiteral("City"), p.cidade, left, y + 2 * kLinha);
    LinhaBloco(b, &e.linhas, QStringLiteral("Country"), p.pais, left, y + 3 * kLinha);
    LinhaBloco(b, &e.linhas, L(p.rotuloFone), p.fone, left, y + 4 * kLinha);
    if (p.email) LinhaBloco(b, &e.linhas, QStringLiteral("eMail"), p.email, left, y + 5 * kLinha);
    // The memo covers the same rectangle as the six registered lines, so only one of the two may
    // be visible at a time. Without a free-text field memo stays null, and such a block must not
    // be added to TContrato::enderecos, whose rule uses memo unchecked.
    if (p.livre) {
        e.campo = L(p.livre);
        e.memo = &b.AddMemo(e.campo, {left, y, 93, 6 * kLinha}).SetFontSize(8).SetName(e.campo);
    }
    return e;
}

// The columns of the product table: quantity, code, description, unit price, total.
const Box kColunas[] = {{0, 0, 28, kLinha}, {30, 0, 18, kLinha}, {50, 0, 84, kLinha}, {136, 0, 26, kLinha},
                        {164, 0, 26, kLinha}};

// Replaces only the vertical position, so titles, item lines and totals share the same columns and
// stay aligned.
Box Em(const Box& coluna, double top) { return {coluna.left, top, coluna.width, coluna.height}; }

}  // namespace

// Keeps a reference to the query, which must outlive this object. The query is neither opened here
// nor given its ID_ORDEM_VENDA.
TRelatorioOrdemVenda::TRelatorioOrdemVenda(db::Query& relatorio)
    : relatorio_(relatorio), a_(std::make_unique<TContrato>()), b_(std::make_unique<TContrato>()) {
    relatorio_.SQL().Assign(SQL_Relatorio());
    Define(RB_Relatorio, kLayoutA, *a_);
    Define(ppRep_LayoutB, kLayoutB, *b_);
}

// Defined here, where TContrato is complete; the unique_ptr members could not delete it from the
// header, which only declares the type.
TRelatorioOrdemVenda::~TRelatorioOrdemVenda() = default;

// Both layouts already exist, so this only picks one. The returned reference is valid as long as
// this object lives.
report::Report& TRelatorioOrdemVenda::Escolhe(const db::Value& configuracao) {
    return UsaLayoutA(configuracao) ? RB_Relatorio : ppRep_LayoutB;
}

// The logo of the session's company, read at every print (the list may have
// moved to another company); a failure leaves it empty.
void TRelatorioOrdemVenda::CarregaLogotipo(TContrato& c) {
    // The image is set even when loading fails or gives nothing: the empty one clears the logo of
    // an earlier print, which could belong to another company.
    std::optional<QImage> logotipo;
    try {
        logotipo = U_TARVO::LogotipoEmpresa();
    } catch (const std::exception&) {
    }
    c.logo->SetImage(logotipo.value_or(QImage()));
}

namespace {

// The header: logo, reference, the exporter's and the parties' blocks, the sales
// person and the product table's titles.
void Cabecalho(Band& h, const TLayoutContrato& layout, TContrato& c, db::DataSet& dados) {
    // The logo is only placed here; its image arrives just before each print through
    // CarregaLogotipo.
    c.logo = &h.AddImage({0, 0, 40, 18}).SetKeepAspect(true).SetName(QStringLiteral("imgLogo"));
    Rotulo(h, QStringLiteral("REFERENCE:"), {120, 2, 25, 5}, true);
    Campo(h, "REFERENCE", {146, 2, 44, 5});
    Campo(h, "NUMBER_CONTRACT", {120, 8, 70, 5}).SetBold(true);
    constexpr double kTopo = 20;    // the first row of blocks
    constexpr double kAltura = 33;  // a block's rows
    Rotulo(h, QStringLiteral("Exporter"), {0, kTopo, 93, 4.5}, true).SetFontSize(9);
    Campo(h, "EMPRESA_RAZAO", {0, kTopo + 4.5, 93, kLinha}).SetBold(true);
    const double y = kTopo + 4.5 + kLinha;
    // The null list keeps the exporter's lines out of the address rule.
    LinhaBloco(h, nullptr, QStringLiteral("RUC"), "EMPRESA_CNPJ", 0, y);
    LinhaBloco(h, nullptr, QStringLiteral("Address"), "EMPRESA_ENDERECO_SIMPLIFICADO", 0, y + kLinha);
    LinhaBloco(h, nullptr, QStringLiteral("City"), "EMPRESA_CIDADE", 0, y + 2 * kLinha);
    LinhaBloco(h, nullptr, QStringLiteral("Country"), "EMPRESA_PAIS", 0, y + 3 * kLinha);
    c.enderecos.push_back(Bloco(h, kComprador, kColuna, kTopo));
    c.enderecos.push_back(Bloco(h, kConsignatario, 0, kTopo + kAltura));
    c.enderecos.push_back(Bloco(h, kNotificado, kColuna, kTopo + kAltura));
    // Two rows of blocks end at 20 + 2 x 33 = 86. Without a trader the sales person starts there
    // on the left and the table follows at 98. With one, the trader takes the left, the sales
    // person moves to the right column and the table drops to 119.
    double vendedor = kTopo + 2 * kAltura, esquerda = 0, tabela = vendedor + 12;
    if (layout.trader) {
        Bloco(h, kTrader, 0, vendedor);
        esquerda = kColuna;
        tabela = vendedor + kAltura;
    }
    Rotulo(h, QStringLiteral("Sales Person"), {esquerda, vendedor, 28, kLinha}, true);
    Campo(h, "SALES_NOME", {esquerda + 29, vendedor, 64, kLinha});
    Rotulo(h, QStringLiteral("Destination Country :"), {esquerda, vendedor + 5, 34, kLinha}, true);
    Campo(h, "DESTIANTION_COUNTRY", {esquerda + 35, vendedor + 5, 58, kLinha});
    Rotulo(h, QStringLiteral("INCLUDED PRODUCTS"), {0, tabela, kLargura, 5}, true).SetFontSize(10).SetAlignment(Align::Center);
    h.AddLine({0, tabela + 6, kLargura, 0});
    const QString titulos[] = {QStringLiteral("QUANTITY(Kg)"), QStringLiteral("ID"), QStringLiteral("DESCRIPTION"),
                               L(layout.tituloUnitario), QStringLiteral("TOTAL US$")};
    // The numeric columns, 0, 3 and 4, have right-aligned titles to match the figures that Detalhe
    // prints under them.
    for (int i = 0; i < 5; ++i)
        Rotulo(h, titulos[i], Em(kColunas[i], tabela + 7), true).SetAlignment(i == 0 || i >= 3 ? Align::Right : Align::Left);
    h.AddLine({0, tabela + 12, kLargura, 0});
    h.SetHeight(tabela + 13);
    // The free-text address of a party takes the place of its registered lines.
    h.BeforePrint = [&c, &dados](bool&) {
        // Runs after this function has returned: c is held on the heap by TRelatorioOrdemVenda and
        // dados is its query, so both references still hold. The order's values repeat on every
        // row, so the current row of any page gives the same answer.
        for (const Endereco& e : c.enderecos) {
            const bool livre = !dados.FieldByName(e.campo).IsNull();
            // Both sides are set each time, because the elements keep their visibility from the
            // previous print.
            e.memo->SetVisible(livre);
            for (Element* l : e.linhas) l->SetVisible(!livre);
        }
    };
}

// One line per item.
void Detalhe(Band& d) {
    d.SetHeight(kLinha + 0.5);
    // Matched by index with kColunas, and with the titles in Cabecalho; a new or moved column must
    // change in all three.
    const char* campos[] = {"QUANTIDADE_TONELADA", "CODIGO_PRODUTO", "DESCRICAO_PRODUTO", "VALOR_UNITARIO", "VALOR_TOTAL"};
    for (int i = 0; i < 5; ++i) {
        Element& e = Campo(d, campos[i], kColunas[i]);
        if (i == 0) e.SetDisplayFormat(QString::fromUtf16(kQuantidade)).SetAlignment(Align::Right);
        if (i >= 3) e.SetDisplayFormat(QString::fromUtf16(kValor)).SetAlignment(Align::Right);
    }
}

// The reference's totals, conditions, banks and requirements.
void RodapeGrupo(Band& f, TContrato& c, db::DataSet& dados) {
    f.AddLine({0, 0.5, kLargura, 0});
    Rotulo(f, QStringLiteral("Total"), Em(kColunas[2], 1), true);
    // The two sums are added up by the report from the printed rows, while the advance below is
    // read ready-made from the query.
    f.AddSum(QStringLiteral("QUANTIDADE_TONELADA"), Em(kColunas[0], 1))
        .SetDisplayFormat(QString::fromUtf16(kQuantidade)).SetAlignment(Align::Right).SetBold(true);
    f.AddSum(QStringLiteral("VALOR_TOTAL"), Em(kColunas[4], 1))
        .SetDisplayFormat(QString::fromUtf16(kValor)).SetAlignment(Align::Right).SetBold(true);
    Rotulo(f, QStringLiteral("Total of Advanced : "), {100, 7, 60, kLinha}, true);
    Campo(f, "VALOR_ADIANTAMENTO", Em(kColunas[4], 7)).SetDisplayFormat(QString::fromUtf16(kValor)).SetAlignment(Align::Right);
    struct Condicao {
        const char* rotulo;
        const char* campo;  // null: the shipment period
    };
    const Condicao condicoes[] = {{"BRAND", "MARCA"},
                                  {"VALIDITY", "VALIDITY"},
                                  {"PACKING", "PACKING"},
                                  {"TEMPERATURE", "TEMPERATURE"},
                                  {"SHIPMENTS DATE", nullptr},
                                  {"ORIGIN", "ORIGIN"},
                                  {"FREIGHT CONDITIONS", "FREIGHT_CONDITIONS"},
                                  {"DESTINATION", "DESTINATION"},
                                  {"PAYMENT CONDITIONS", "PAYMENT_CONDITIONS"},
                                  {"PORT OF DESTINATION", "DESCRICAO_PORTO"}};
    // Two columns of five conditions.
    constexpr double kCondicoes = 13;
    // The first five conditions fill the left column, the next five the right. Index 7
    // (DESTINATION) lands at left 97, top 13 + 2 x 4.5 = 22.
    double top = kCondicoes;
    for (int i = 0; i < 10; ++i) {
        const Condicao& k = condicoes[i];
        const double left = i < 5 ? 0 : kColuna;
        top = kCondicoes + (i % 5) * (kLinha + 0.5);
        Rotulo(f, L(k.rotulo), {left, top, 36, kLinha}, true);
        const Box valor = {left + 37, top, 93 - 37, kLinha};
        if (k.campo)
            Campo(f, k.campo, valor);
        else
            f.AddText([&dados] {
                 // Composed at print time from four fields; the word Week is already in the
                 // query's values, giving for example 2024/Week 10-2024/Week 12.
                 auto v = [&dados](const char* c) { return dados.FieldByName(L(c)).AsString(); };
                 return v("SHIP_ANO_INICIO") + u'/' + v("SHIP_SEMANA_INICIO") + u'-' + v("SHIP_ANO_FINAL") + u'/' +
                        v("SHIP_SEMANA_FINAL");
             }, valor).SetFontSize(8);
    }
    // Top still holds the last condition's row, 31, which is also the lowest of both columns, so
    // the insurance line starts at 36.
    top += kLinha + 1;
    c.rotuloSeguro = &Rotulo(f, QStringLiteral("INSURANCE"), {0, top, 36, kLinha}, true).SetName(QStringLiteral("lblInsurance"));
    c.seguro = &Campo(f, "INSURANCE", {37, top, kLargura - 37, kLinha}).SetName(QStringLiteral("INSURANCE"));
    c.rotuloObservacao = &Rotulo(f, QStringLiteral("OBSERVATION"), {0, top + kLinha, 36, kLinha}, true)
                              .SetName(QStringLiteral("lblObservation"));
    c.observacao = &f.AddMemo(QStringLiteral("OBSERVACAO_CONDICAO"), {37, top + kLinha, kLargura - 37, 2 * kLinha})
                        .SetStretch(true)
                        .SetFontSize(8)
                        .SetName(QStringLiteral("OBSERVACAO_CONDICAO"));
    top += 3 * kLinha + 2;
    // From here down each element shifts with the stretching memo above it: observation, Brazilian
    // bank, foreign bank, requirements. A break in this chain would let a long text run over what
    // follows.
    Element& brasil =
        f.AddMemo(QStringLiteral("BANCO_BRASIL"), {0, top, kLargura, kLinha}).SetStretch(true).SetFontSize(8).ShiftRelativeTo(c.observacao);
    Element& exterior = f.AddMemo(QStringLiteral("BANCO_EXTERIOR_OV"), {0, top + kLinha + 1, kLargura, kLinha})
                            .SetStretch(true)
                            .SetFontSize(8)
                            .ShiftRelativeTo(&brasil);
    top += 2 * kLinha + 3;
    Rotulo(f, QStringLiteral("EXIGENCES:"), {0, top, 30, kLinha}, true).ShiftRelativeTo(&exterior);
    Campo(f, "EXIGENCIA", {31, top, 20, kLinha}).ShiftRelativeTo(&exterior);
    const std::pair<const char*, const char*> exigencias[] = {{"Requires Inspections:", "REQUER_INSPECAO"},
                                                              {"Inspector:", "INSPETOR"},
                                                              {"Import Licence:", "LICENCA_IMPORTACAO"},
                                                              {"Others Instructions:", "OUTRAS_INSTRUCOES"},
                                                              {"Obs.:", "OBSERVACAO_EXIGENCIA"}};
    // Acima is the memo of the previous row. The label must be tied to it before the next
    // statement replaces it, otherwise the label would follow its own row's memo instead of the
    // one above.
    Element* acima = &exterior;
    for (const auto& [rotulo, campo] : exigencias) {
        top += kLinha;
        Rotulo(f, L(rotulo), {4, top, 40, kLinha}).ShiftRelativeTo(acima);
        acima = &f.AddMemo(L(campo), {46, top, kLargura - 46, kLinha}).SetStretch(true).SetFontSize(8).ShiftRelativeTo(acima);
    }
    // The height covers the unstretched layout: the last requirement starts at 81, giving 86.
    f.SetHeight(top + kLinha + 1);
    // Without insurance its line goes and the observation takes its place, taller.
    f.BeforePrint = [&c, &dados](bool&) {
        // An insurance of blanks only counts as none.
        const bool semSeguro = dados.FieldByName(QStringLiteral("INSURANCE")).AsString().trimmed().isEmpty();
        // The insurance elements are hidden but never moved, so their boxes are fixed anchors and
        // the rule gives the same result at every print. With insurance the observation runs from
        // 40 for 8, without it from 36 for 12; both end at 48, so the banks below keep their
        // place.
        const Box rotulo = c.rotuloSeguro->GetBox(), valor = c.seguro->GetBox();
        c.rotuloSeguro->SetVisible(!semSeguro);
        c.seguro->SetVisible(!semSeguro);
        c.rotuloObservacao->SetTop(semSeguro ? rotulo.top : rotulo.top + rotulo.height);
        c.observacao->SetTop(semSeguro ? valor.top : valor.top + valor.height)
            .SetHeight((semSeguro ? 3 : 2) * valor.height);
    };
}

// The signatures of seller and buyer.
void Assinaturas(Band& p) {
    // The blocks span 5 to 85 and 105 to 185, inside the 190 of the band; left changes after the
    // first round for the second. The names come from the exporter and the importer.
    p.SetHeight(19);
    const std::pair<const char*, const char*> assinaturas[] = {{"SELLER", "EMPRESA_RAZAO"}, {"BUYER", "IMPORTER_NOME"}};
    double left = 5;
    for (const auto& [rotulo, campo] : assinaturas) {
        p.AddLine({left, 6, 80, 0});
        Rotulo(p, L(rotulo), {left, 7, 80, kLinha}, true).SetAlignment(Align::Center);
        p.AddMemo(L(campo), {left, 11, 80, kLinha}).SetStretch(true).SetFontSize(8).SetAlignment(Align::Center);
        left = 105;
    }
}

}  // namespace

// The hooks set here and in the band builders keep references to this object, its query and c,
// which is why the class cannot be copied.
void TRelatorioOrdemVenda::Define(report::Report& r, const TLayoutContrato& layout, TContrato& c) {
    db::DataSet& dados = relatorio_;
    r.SetCaption(QStringLiteral("Sales Contract"));
    r.SetPaper(layout.papel);
    r.SetMargins(kMargem, kMargem, kMargem, kMargem);
    r.SetDataSet(&relatorio_);
    // An order without items gives no rows, and therefore no contract.
    r.SetPrintIfEmpty(false);

    Cabecalho(r.PageHeader(), layout, c, dados);
    Detalhe(r.Detail());
    // The query returns a single order, so REFERENCE does not change between rows and the footer
    // with totals and conditions prints once, after the last item.
    report::Group& g = r.AddGroup(QStringLiteral("REFERENCE"));
    g.SetKeepTogether(true);
    RodapeGrupo(g.Footer(), c, dados);
    Assinaturas(r.PageFooter());
    // Hung on the report rather than on a band, so the logo is loaded once per print and not for
    // each page. It uses c.logo, which Cabecalho has already set above.
    r.BeforePrint = [this, &c] { CarregaLogotipo(c); };
}

}  // namespace U_OrdemVendaRelatorio
