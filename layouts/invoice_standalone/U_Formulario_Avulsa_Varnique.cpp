/*
 * Prints stand-alone invoices on a form that lists the products and then the notes of their ICMS
 * groups. Imprime builds one header statement for the run, with the rural property's address if
 * the screen stands on one, and passes it to the shared frame with Compoe as the callback for each
 * invoice. Compoe settles the number first, since the header, the receivable line and the foot all
 * show it, then prints the header, the items and the totals. A variant's Diferencas supply the
 * item table, the rate fields and the choice of the IPI columns.
 */
#include "U_Formulario_Avulsa_Varnique.h"

#include "U_Formulario_Avulsa_Notas_Icms.h"
#include "U_Impressao_Nota_Avulsa.h"
#include "U_Layouts.h"
#include "U_Numeracao.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_Nota_Avulsa.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/sys/Settings.h"

namespace U_Formulario_Avulsa_Varnique {

namespace {

using U_Impressao_Nota_Avulsa::Corrida;
using U_Impressao_Nota_Avulsa::Data_Base;
namespace Notas = U_Formulario_Avulsa_Notas_Icms;

const char* const kValor = "###,###,##0.00";

// A missing district, city or state comes back as '.', so these three are never null. The
// registration falls back to the producer's, while cnpj stays null when missing because Endereco
// tests it for emptiness.
const QStringList kPropriedade{
    QStringLiteral("select p.endereco, nvl(p.bairro,'.') bairro, NVL(p.inscricao_estadual,p.inscricao_produtor) "
                   "inscricao_produtor, "),
    QStringLiteral("       nvl(p.cidade,'.') cidade, p.cep, nvl(p.uf,'.') uf, p.cnpj "),
    QStringLiteral("  from tarvo_coop.propriedade_rural p"),
    QStringLiteral(" where p.id_propriedade_rural  = :propriedade"),
};

// For a customer whose state is 'EX', the registration, postal code and state come back empty,
// while the street, district and city are kept.
const QStringList kEnderecoCliente{
    QStringLiteral("       CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO  ENDERECO_CLIENTE, "),
    QStringLiteral("       CLIENTE.BAIRRO BAIRRO_CLIENTE, "),
    QStringLiteral("       DECODE(CLIENTE.UF,'EX','',CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE, "),
    QStringLiteral("       CLIENTE.CIDADE CIDADE_CLIENTE, "),
    QStringLiteral("       DECODE(CLIENTE.UF,'EX','',CLIENTE.CEP) CEP_CLIENTE, "),
    QStringLiteral("       DECODE(CLIENTE.UF,'EX','',CLIENTE.UF) UF_CLIENTE, "),
};

// One line a column: seven blanks, the qualified column, a comma and a blank.
void Colunas(QStringList& sql, const char* tabela, std::initializer_list<const char*> colunas) {
    // Every line ends in a comma, so another column must follow the last one added here; the
    // select list has to be closed by a line written by hand.
    for (const char* coluna : colunas) sql << QStringLiteral("       %1.%2, ").arg(QLatin1String(tabela), QLatin1String(coluna));
}

// The statement's text and the values bound to it.
struct Cabecalho {
    QStringList sql;
    // A name may stand here only if the statement text contains its placeholder, so Endereco adds
    // the text and the value in the same branch.
    QList<std::pair<QString, db::Value>> parametros;
};

// The address block and the tax id: the property's values, bound, when the screen
// stands on a property, else the customer's columns.
void Endereco(Cabecalho& cabecalho, const db::Query* propriedade) {
    // A null pointer means the screen has no property row, and the whole block then comes from the
    // customer's columns with nothing to bind.
    if (!propriedade) {
        cabecalho.sql << kEnderecoCliente;
        cabecalho.sql << QStringLiteral("       DECODE(CLIENTE.UF,'EX','',CLIENTE.CGC) CGC_CLIENTE, ");
        return;
    }
    cabecalho.sql << U_Layouts::ColunasPropriedade(*propriedade, cabecalho.parametros);
    const QString cnpj = propriedade->FieldByName(QStringLiteral("cnpj")).AsString();
    // A property without a cnpj still supplies the address, but the tax id falls back to the
    // customer's. In both cases a customer with state 'EX' gets an empty tax id.
    if (cnpj.isEmpty()) {
        cabecalho.sql << QStringLiteral("       DECODE(CLIENTE.UF,'EX','',CLIENTE.CGC) CGC_CLIENTE, ");
        return;
    }
    cabecalho.parametros.append({QStringLiteral("PROPRIEDADE_CNPJ"), cnpj});
    cabecalho.sql << QStringLiteral("       DECODE(CLIENTE.UF,'EX','',:PROPRIEDADE_CNPJ) CGC_CLIENTE, ");
}

// Every listed invoice, whatever its origin.
Cabecalho MontaCabecalho(const db::Query* propriedade, bool excisa) {
    Cabecalho c;
    c.sql << QStringLiteral("SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, ");
    Colunas(c.sql, "NOTA_SAIDA",
            {"CODIGO_EMPRESA", "NOTA_SAIDA", "SEQUENCIAL_PEDIDO", "CODIGO_FORNECEDOR", "ESPECIE", "SERIE", "DATA_SAIDA",
             "DATA_EMISSAO", "TOTAL_PRODUTOS", "VALOR_TOTAL", "OBSERVACOES", "DESCONTO", "FRETE", "DESPESAS_ACESSORIAS",
             "OBSERVACOES_LIVROS_FISCAIS", "OBSERVACOES_CORPO", "OBSERVACOES_ADICIONAIS", "QUANTIDADE_VOLUMES",
             "ESPECIE_VOLUMES", "MARCA", "SITUACAO", "PRORROGACAO_VENCIMENTO", "DESCONTO_VALOR", "SEQUENCIAL_ROMANEIO",
             "VALOR_IPI"});
    // Only 'C' becomes '1'; any other freight type, a missing one included, becomes '2'.
    c.sql << QStringLiteral("       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE, ");
    Colunas(c.sql, "NOTA_SAIDA", {"SEQUENCIAL_LANCAMENTO", "PESO_BRUTO", "PESO_LIQUIDO"});
    Colunas(c.sql, "CLIENTE", {"CODIGO_CLIENTE", "SEQUENCIAL_MODELO_ROTULO", "SEQUENCIAL_REGIAO_VENDA"});
    c.sql << QStringLiteral("       CLIENTE.RAZAO_SOCIAL  RAZAO_SOCIAL_CLIENTE, ")
          << QStringLiteral("       CLIENTE.NOME_FANTAZIA, ");
    Endereco(c, propriedade);
    c.sql << QStringLiteral("       CLIENTE.E_MAIL, ")
          << QStringLiteral("       DECODE(CLIENTE.UF,'EX','',CLIENTE.FONE) FONE_CLIENTE, ")
          << QStringLiteral("       CLIENTE.FAX FAX_CLIENTE, ");
    Colunas(c.sql, "CLIENTE", {"CEP_COBRANCA", "CIDADE_COBRANCA", "CAIXA_POSTAL"});
    c.sql << QStringLiteral("       CLIENTE.ENDERECO_COBRANCA ||' '|| CLIENTE.NUMERO_COBRANCA  ENDERECO_COBRANCA, ");
    Colunas(c.sql, "CLIENTE",
            {"BAIRRO_COBRANCA", "UF_COBRANCA", "E_MAIL_COBRANCA", "FONE_COBRANCA", "FAX_COBRANCA", "CAIXA_POSTAL_COBRANCA",
             "TIPO_PESSOA", "CGC_MATRIZ", "CODIGO_CONTA_CONTABIL", "SUFRAMA", "LIMITE_CREDITO", "PONTO_REFERENCIA"});
    c.sql << QStringLiteral("       TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE, ")
          << Notas::ColunasTransportadora()
          << QStringLiteral("       TRANSPORTADORA.TELEFONE  FONE_TRANSPORTADORA, ")
          << QStringLiteral("       TRANSPORTADORA.FAX FAX_TRANSPORTADORA, ")
          << QStringLiteral("       NOTA_SAIDA.PLACA_VEICULO, ")
          << QStringLiteral("       TARVO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO, ")
          << QStringLiteral("       TARVO_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO, ")
          << QStringLiteral("       TARVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS, ")
          << QStringLiteral("       TARVO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS, ");
    // The column is selected in both variants and only its place in the list changes: before the
    // substitution columns with excisa, after them without.
    const QString ipi = QStringLiteral("       TARVO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI, ");
    if (excisa) c.sql << ipi;
    c.sql << QStringLiteral("       TARVO_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO, ")
          << QStringLiteral("       TARVO_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) "
                            "IMPOSTO_ICMS_SUBSTITUICAO, ");
    if (!excisa) c.sql << ipi;
    // This column closes the select list, so it carries no comma; the tables and conditions follow
    // directly.
    c.sql << QStringLiteral("       CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA ")
          << Notas::TabelasCabecalho();
    return c;
}

// The product rows in their order, then the notes of the invoice's ICMS groups in
// the order the database gives them.
QStringList Itens(bool excisa) {
    // The two halves of the UNION ALL must have the same columns in the same order, so a column
    // added to one needs a NULL or 0 counterpart in the other. OBSERVACAO tells the rows apart:
    // NULL on a product, the text on a note. The other columns of a note row are constants, so
    // DISTINCT leaves each note text once.
    QStringList sql{
        QStringLiteral(" SELECT NULL OBSERVACAO, "),
        QStringLiteral("        I.SEQUENCIAL_ITEM_NOTA_SERVICO ID_ITEM_SAIDA_PRODUTO, "),
        QStringLiteral("        I.CODIGO_SITUACAO_TRIBUTARIA, "),
        QStringLiteral("        I.CODIGO_UNIDADE_MEDIDA, "),
        QStringLiteral("        I.QUANTIDADE, "),
        QStringLiteral("        I.VALOR_UNITARIO, "),
        QStringLiteral("        I.DESCRICAO NOME_PRODUTO, "),
        QStringLiteral("        I.ICMS ALIQUOTA_ICMS, "),
    };
    if (excisa) sql << QStringLiteral("        I.IPI ALIQUOTA_IPI, ") << QStringLiteral("        I.IPI_VALOR VALOR_IPI, ");
    sql << QStringLiteral("        I.VALOR_TOTAL VALOR_TOTAL_PRODUTO, ")
        << QStringLiteral("        I.CODIGO_PRODUTO ")
        << QStringLiteral("   FROM TARVO_MAT.ITEM_NOTA_SERVICO I ")
        << QStringLiteral("  WHERE SEQUENCIAL_NOTA_SAIDA  = :sequencial_nota ")
        << QStringLiteral(" UNION ALL ")
        << QStringLiteral(" SELECT DISTINCT(ITEM_GRUPO_ICMS.OBSERVACAO) OBSERVACAO, ")
        << QStringLiteral("        0 ID_ITEM_SAIDA_PRODUTO,")
        << QStringLiteral("        NULL CODIGO_SITUACAO_TRIBUTARIA,")
        << QStringLiteral("        NULL CODIGO_UNIDADE_MEDIDA, ")
        << QStringLiteral("        0 QUANTIDADE, ")
        << QStringLiteral("        0 VALOR_UNITARIO,")
        << QStringLiteral("        NULL NOME_PRODUTO,")
        << QStringLiteral("        0 ALIQUOTA_ICMS,");
    // Matches the two IPI columns that excisa adds to the product half; without this pair the
    // halves would differ in column count and the statement would fail.
    if (excisa) sql << QStringLiteral("        0 ALIQUOTA_IPI,") << QStringLiteral("        0 VALOR_IPI,");
    sql << QStringLiteral("        0 VALOR_TOTAL_PRODUTO,") << QStringLiteral("        NULL CODIGO_PRODUTO");
    return sql + Notas::TabelasNotas(true);
}

// Ordered by due date because ImprimeTitulo reads only the first row, which is thus the earliest
// receivable.
const QStringList kTitulo{
    QStringLiteral(" SELECT  T.SEQUENCIAL_TITULO_RECEBER,  T.NUMERO_TITULO,   T.DATA_VENCIMENTO,  T.VALOR,   "
                   "R.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral(" FROM TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TARVO_FIN.TITULO_RECEBER T "),
    QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER  =  R.SEQUENCIAL_TITULO_RECEBER "),
    QStringLiteral(" AND   R.SEQUENCIAL_NOTA_SAIDA      = :SEQUENCIAL_NOTA_SAIDA "),
    QStringLiteral(" ORDER BY T.DATA_VENCIMENTO  "),
};

// clang-format off
// campo                           linha col larg mascara  corte fonte prefixo
const U_Posicoes::Tabela kCabecalho{
    {"",                               3, 104, 0, "",       0,  0, "X"},
    {"@NUMERO",                        3, 130},
    {"DESCRICAO_NATUREZA_OPERACAO",    8,  24, 0, "",      25},
    {"CODIGO_NATUREZA_OPERACAO",       8,  50},
    {"@CLIENTE",                      11,  24},
    {"CGC_CLIENTE",                   11, 101},
    {"DATA_EMISSAO",                  11, 126},
    {"ENDERECO_CLIENTE",              13,  24},
    {"BAIRRO_CLIENTE",                13,  81},
    {"@CEP",                          13, 109},
    {"DATA_SAIDA",                    13, 126, 0, "",      10},
    {"CIDADE_CLIENTE",                15,  24},
    {"FONE_CLIENTE",                  15,  75},
    {"UF_CLIENTE",                    15,  92},
    {"INSCRICAO_ESTADUAL_CLIENTE",    15, 102},
    {"@HORA_SAIDA",                   15, 126},
};

// What every form of an invoice carries at its foot.
const U_Posicoes::Tabela kRodape{
    {"",                              50,  64, 0, "",       0,  0, "DIVERSAS"},
    {"@TEXTO_FISCAL",                 53,  78},
    {"@NUMERO",                       64, 124},
};

// The boxes a form the invoice goes on from stars.
const U_Posicoes::Tabela kAsteriscos{
    {"", 41,  24, 0, "", 0, 0, "******"}, {"", 41,  52, 0, "", 0, 0, "******"}, {"", 41,  72, 0, "", 0, 0, "******"},
    {"", 41,  94, 0, "", 0, 0, "******"}, {"", 41, 115, 0, "", 0, 0, "******"},
    {"", 43,  24, 0, "", 0, 0, "******"}, {"", 43,  52, 0, "", 0, 0, "******"}, {"", 43,  94, 0, "", 0, 0, "******"},
    {"", 43, 115, 0, "", 0, 0, "******"},
    {"", 46,  24, 0, "", 0, 0, "****************"}, {"", 46,  95, 0, "", 0, 0, "***"},
    {"", 46, 114, 0, "", 0, 0, "********"},
    {"", 48,  24, 0, "", 0, 0, "****************"}, {"", 48,  81, 0, "", 0, 0, "*******"},
    {"", 48, 114, 0, "", 0, 0, "*********"},
    {"", 50,  30, 0, "", 0, 0, "***"}, {"", 50,  46, 0, "", 0, 0, "*****"}, {"", 50,  83, 0, "", 0, 0, "*******"},
    {"", 50, 102, 0, "", 0, 0, "*******"}, {"", 50, 119, 0, "", 0, 0, "*******"},
};

const U_Posicoes::Tabela kTotais{
    {"BASE_ICMS",                     41,  24, 15, kValor},
    {"IMPOSTO_ICMS",                  41,  41, 15, kValor},
    {"BASE_ICMS_SUBSTITUICAO",        41,  72, 15, kValor},
    {"IMPOSTO_ICMS_SUBSTITUICAO",     41, 102, 15, kValor},
    {"TOTAL_PRODUTOS",                41, 105, 21, kValor},
    {"FRETE",                         43,  24, 15, kValor},
    {"",                              43,  52,  0, "",      0,  0, "0,00"},
    {"VALOR_IPI",                     43,  94, 12, kValor},
    {"VALOR_TOTAL",                   43, 105, 21, kValor},
    {"RAZAO_SOCIAL_TRANSPORTADORA",   46,  24},
    {"TIPO_FRETE",                    46,  91},
    {"PLACA_VEICULO",                 46,  95},
    {"UF_TRANSPORTADORA",             46, 109},
    {"CGC_TRANSPORTADORA",            46, 114},
    {"ENDERECO_TRANSPORTADORA",       48,  24},
    {"CIDADE_TRANSPORTADORA",         48,  81},
    {"INSCRICAO_ESTADUAL_TRANSP",     48, 114},
    {"QUANTIDADE_VOLUMES",            50,  30},
    {"ESPECIE_VOLUMES",               50,  46},
    {"PESO_BRUTO",                    50, 102,  9, "#,##0.000"},
    {"PESO_LIQUIDO",                  50, 119,  9, "#,##0.000"},
};
// clang-format on

QString Campo(const Corrida& c, const char* campo) { return c.Campo(QLatin1String(campo)).AsString(); }

// The marking block for a number drawn now: the invoice printed with the number
// and the state printed as its customer's, its receivables renumbered, the
// company's row raised; checked against a number another printed invoice carries.
// Everything from the lock to the commit is one transaction, rolled back on any
// failure, so the lock never outlives the numbering.
double NumeraEMarca(const Corrida& c) {
    db::Connection& conexao = Data_Base().GetConnection();
    // A transaction that is already open is joined, not nested, so the commit or rollback below
    // also settles whatever work was pending in it.
    if (!conexao.InTransaction()) conexao.StartTransaction();
    try {
        const double empresa = c.Campo(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
        const double sequencial = c.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
        const double numero = U_Numeracao::PulaMilhao(U_Numeracao::ProximaNota(empresa, QString()));
        db::Query marca(Data_Base());
        // The marking text is asked for without its own commit, because the number, the marking
        // and the sequence must become permanent together at the single commit below.
        marca.SQL().Assign(U_Impressao_Nota_Avulsa::Marca({.numero = true, .uf = true, .commit = false}));
        marca.ParamByName(QStringLiteral("nota")).SetValue(numero);
        marca.ParamByName(QStringLiteral("empresa")).SetValue(empresa);
        marca.ParamByName(QStringLiteral("sequencial_nota_saida")).SetValue(sequencial);
        marca.ParamByName(QStringLiteral("UF")).SetValue(Campo(c, "UF_CLIENTE"));
        // The number is already drawn and bound when this runs; the callback ensures the company's
        // sequence first and then executes the marking.
        U_Numeracao::MarcaSemDuplicar(empresa, numero, sequencial, [&] {
            U_Numeracao::GaranteSequencia(empresa);
            marca.ExecSQL();
        });
        if (conexao.InTransaction()) conexao.Commit();
        return numero;
    } catch (...) {
        // The error is passed on after the rollback. Compoe asks for the number before it prints
        // anything, so an invoice whose marking failed leaves no header on paper with a number
        // that was not recorded.
        if (conexao.InTransaction()) conexao.Rollback();
        throw;
    }
}

// With the forms numbered by the invoices, a new invoice takes the company's
// next number and is marked at once, a printed one keeps its number; otherwise
// the run gives each invoice the company's next number and marks none.
double Numero(const Corrida& c) {
    // This test comes first, so in a run that numbers its invoices even one already printed gets a
    // fresh number. The true argument skips numbers ending in six zeros, such as 1000000.
    if (Notas::CorridaNumera())
        return Notas::NumeroDaCorrida(c.Campo(QStringLiteral("CODIGO_EMPRESA")).AsFloat(), true);
    if (c.JaImpressa()) return c.Campo(QStringLiteral("NOTA_SAIDA")).AsFloat();
    return NumeraEMarca(c);
}

// "Titulo : 4501-1  VENC : 10/01/2027 Valor : 1850" for the earliest receivable.
void ImprimeTitulo(const Corrida& c) {
    db::Query titulo(Data_Base());
    titulo.SQL().Assign(kTitulo);
    titulo.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(c.Campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    titulo.Open();
    // An invoice without receivables simply has no such line.
    if (titulo.IsEmpty()) return;
    const QString numero = titulo.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
    // Only what follows the first hyphen is kept, and the invoice's number takes the place of what
    // stood before it. For invoice 4501, a title "980-1" prints as "4501-1", and "980" without a
    // hyphen prints as "4501-980".
    const qsizetype hifen = numero.indexOf(u'-');
    c.rd.Imp(16, 45,
             QStringLiteral("Titulo : ") + db::Value(c.numero).AsString() + u'-' + (hifen < 0 ? numero : numero.mid(hifen + 1)) +
                 QStringLiteral("  VENC : ") + titulo.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsString() +
                 QStringLiteral(" Valor : ") + titulo.FieldByName(QStringLiteral("VALOR")).AsString());
}

void Compoe(Corrida& c, const Diferencas& d) {
    // The number must be settled before anything prints. It is drawn once per invoice, and
    // continued forms repeat it from the stored values.
    c.numero = Numero(c);
    c.valores[QStringLiteral("@NUMERO")] = Notas::SeisUltimos(c.numero);
    c.valores[QStringLiteral("@CLIENTE")] = Campo(c, "CODIGO_CLIENTE") + QStringLiteral("- ") + Campo(c, "RAZAO_SOCIAL_CLIENTE");
    // Skips the ten characters of the date and keeps the rest: "10/01/2027 14:30:00" gives "
    // 14:30:00". A text holding only the date gives an empty hour.
    c.valores[QStringLiteral("@HORA_SAIDA")] = Campo(c, "DATA_SAIDA").mid(10, 20);
    c.valores[QStringLiteral("@TEXTO_FISCAL")] = sys::Settings::Text(QStringLiteral("Varnique/TextoFiscal"));
    const QString cep = Campo(c, "CEP_CLIENTE");
    c.valores[QStringLiteral("@CEP")] = cep;
    c.Imprime(kCabecalho);
    // Called here and not in the continuation, so the receivable line appears on the first form
    // only.
    ImprimeTitulo(c);

    const Notas::Grade grade{
        .primeiraLinha = 19,
        .linhaContinua = 18,
        .item = d.item,
        .aliquotas = d.aliquotas,
        .colunaDescricao = 33,
        .larguraDescricao = 40,
        .pecasDescricao = 5,
        .colunaNota = 24,
        .colunaATransportar = 32,
        .colunaDeTransporte = 32,
        .soTotalPositivo = false,
    };
    db::Query itens(Data_Base());
    Notas::AbreItens(c, itens, Itens(d.excisa));
    // Stars and foot finish the form being left and so must precede NovaPagina; the header then
    // opens the next one.
    Notas::ImprimeItens(c, itens, grade, [&c, cep] {
        c.Imprime(kAsteriscos);
        c.Imprime(kRodape);
        c.rd.NovaPagina();
        // The first form prints the postal code as stored, continued forms with a hyphen:
        // "12345678" becomes "12345-678". It is cut from the captured copy, not from the "@CEP"
        // value, so a third form does not hyphenate the text a second time.
        c.valores[QStringLiteral("@CEP")] = cep.mid(0, 5) + u'-' + cep.mid(5, 3);
        c.Imprime(kCabecalho);
    });

    const QStringList corpo = U_Impressao_Nota_Avulsa::Pedacos(Campo(c, "OBSERVACOES_CORPO"), 80, 4);
    for (int i = 0; i < corpo.size(); ++i) c.rd.Imp(35 + i, 33, corpo[i]);
    c.Imprime(kTotais);
    // The last form gets the same foot as the others, but no continuation prints it, so it has to
    // be printed here.
    c.Imprime(kRodape);
}

// The property the screen stands on, if it has a row.
Cabecalho CabecalhoDaTela(hostabi::TF_Nota_Avulsa& tela, bool excisa) {
    db::Query propriedade(Data_Base());
    propriedade.SQL().Assign(kPropriedade);
    propriedade.ParamByName(QStringLiteral("propriedade")).SetValue(tela.PropriedadeRural);
    propriedade.Open();
    // The statement is built while the property's query is still open, because its values are read
    // from the current row. An empty result passes null, which selects the customer's address.
    return MontaCabecalho(propriedade.IsEmpty() ? nullptr : &propriedade, excisa);
}

}  // namespace

void Imprime(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd, const Diferencas& d) {
    // Built once for the whole run, so when the screen stands on a property, its address goes on
    // every invoice listed, not just the first.
    const Cabecalho cabecalho = CabecalhoDaTela(tela, d.excisa);
    // The composing callback holds a reference to d, so d must stay alive until the run ends.
    U_Impressao_Nota_Avulsa::Executa(
        tela, rd,
        {
            .pagina = {68, kColunas, print::TamanhoLPP::Oito, print::FonteTamanho::S17cpp},
            .setup = U_Impressao_Nota_Avulsa::Setup::Nenhum,
            .sqlCabecalho = cabecalho.sql,
            .parametrosCabecalho = cabecalho.parametros,
            .compoe = [&d](Corrida& c) { Compoe(c, d); },
            // A new invoice is marked while it is numbered, before its page.
            .marcaPropria = [](const Corrida&) {},
        });
}

}  // namespace U_Formulario_Avulsa_Varnique
