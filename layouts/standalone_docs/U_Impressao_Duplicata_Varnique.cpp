/*
 * Prints one document for each open receivable the host selected, merging data from several
 * queries into one form. The entry point asks for the special conditions, opens the bills and
 * prepares the statements for observations and rural property; Duplicata then binds those two to
 * each bill in turn. Computed values are collected in a hash that Abatimento and Endereco add to
 * before the form is drawn, and the observation rows are drawn over it afterwards. The conditions
 * text is kept on the screen object, so it is shared by the bills of a run and by later runs.
 */
#include "U_Impressao_Duplicata_Varnique.h"

#include "U_Duplicata.h"
#include "U_Layouts.h"
#include "U_Posicoes.h"
#include "framework/Rotinas.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/ui/Dialogs.h"

namespace U_Impressao_Duplicata_Varnique {

namespace {

// The outer joins keep a receivable that has no representative, bank or invoice, while the client
// and the collection kind must exist. Receivables with a data_baixa are left out even when the
// host listed them. In praca_pagamento each separator sits inside the decode of its part, so a
// missing postal code, city or state leaves no stray dash.
const QStringList kTitulos{
    QStringLiteral("select titulo.sequencial_titulo_receber, titulo.numero_titulo,"),
    QStringLiteral("       titulo.data_emissao,"),
    QStringLiteral("       decode(c.impressao_vencimento_fat, 'O', titulo.data_vencimento_original, titulo.data_vencimento) data_vencimento,"),
    QStringLiteral("       titulo.valor, titulo.desconto, titulo.data_desconto, ec.descricao descricao_especie_cobranca,"),
    QStringLiteral("       cli.razao_social, cli.endereco ||' '|| CLI.NUMERO ENDERECO, cli.cep, cli.cgc, cli.tipo_pessoa, cli.inscricao_estadual,"),
    QStringLiteral("       cli.endereco_cobranca ||' '|| CLI.NUMERO_COBRANCA ||DECODE(cli.cep_cobranca, null, '', ' - CEP.'||cli.cep_cobranca)"),
    QStringLiteral("       ||DECODE(cli.cidade_cobranca, null, '', ' - '|| cli.cidade_cobranca)||DECODE(cli.uf_cobranca, null, '', '-'||cli.uf_cobranca) praca_pagamento,"),
    QStringLiteral("       decode(cli.bairro_cobranca, NULL, DECODE(cli.bairro, NULL, ' - ', cli.bairro), cli.bairro_cobranca) bairro_cobranca,"),
    QStringLiteral("       cli.cidade descricao, cli.uf,"),
    QStringLiteral("       decode(rep.codigo_representante, null, '', rep.codigo_representante||' - '||rep.razao_social) representante,"),
    QStringLiteral("       decode(banco.codigo_banco, null, '', banco.codigo_banco||' - '||banco.nome) banco ,"),
    QStringLiteral("       titulo.abatimento,"),
    QStringLiteral("       to_char(ns.data_saida, 'DD') nota_dia_saida"),
    QStringLiteral("  from tarvo_fin.titulo_receber titulo,"),
    QStringLiteral("       tarvo_fin.cliente cli,"),
    QStringLiteral("       tarvo_fin.representante rep,"),
    QStringLiteral("       tarvo_fin.banco,"),
    QStringLiteral("       tarvo_fin.especie_cobranca ec,"),
    QStringLiteral("       tarvo.config_tarvo c,"),
    QStringLiteral("       tarvo_mat.nota_saida ns,"),
    QStringLiteral("       tarvo_fin.relacionamento_titulo_receber rt"),
    QStringLiteral(" where cli.codigo_cliente               = titulo.codigo_cliente"),
    QStringLiteral("   and titulo.codigo_representante      = rep.codigo_representante(+)"),
    QStringLiteral("   and titulo.codigo_banco              = banco.codigo_banco(+)"),
    QStringLiteral("   and titulo.id_especie_cobranca       = ec.id_especie_cobranca"),
    QStringLiteral("   and titulo.sequencial_titulo_receber = rt.sequencial_titulo_receber(+)"),
    QStringLiteral("   and rt.sequencial_nota_saida         = ns.sequencial_nota_saida(+)"),
    QStringLiteral("   and titulo.data_baixa is null"),
    QStringLiteral("   and titulo.sequencial_titulo_receber in ( select numero from tarvo.clausula_in where chave = 2 )"),
    QStringLiteral(" order by titulo.sequencial_titulo_receber"),
};

// The parameter is bound anew for each bill in Observacoes, while the statement is assigned once
// for the run.
const QStringList kObservacoes{
    QStringLiteral("select t.id_titulo_receber_observacao, t.sequencial_titulo_receber, t.observacao1,"),
    QStringLiteral("t.observacao2, t.observacao3, t.observacao4"),
    QStringLiteral(" From Tarvo_fin.titulo_receber_observacao t"),
    QStringLiteral(" Where t.sequencial_titulo_receber =:sequencial_titulo_receber"),
};

// The rural property of the point-of-sale sale the receivable comes from.
const QStringList kProdutor{
    QStringLiteral("SELECT p.inscricao_produtor,"),
    QStringLiteral("       p.endereco,p.cidade, p.cep, p.uf,"),
    QStringLiteral("       tr.sequencial_titulo_receber"),
    QStringLiteral("  FROM  tarvo_fin.titulo_receber tr"),
    QStringLiteral("       ,tarvo_fin.relacionamento_titulo_receber r"),
    QStringLiteral("       ,tarvo_fin.venda_pdv v"),
    QStringLiteral("       ,tarvo_coop.propriedade_rural p"),
    QStringLiteral(" WHERE tr.sequencial_titulo_receber = r.sequencial_titulo_receber"),
    QStringLiteral("   AND r.Id_Venda_Pdv               = v.Id_Venda_Pdv"),
    QStringLiteral("   AND v.Id_Propriedade_Rural       = p.Id_Propriedade_Rural"),
    QStringLiteral("   AND tr.sequencial_titulo_receber = :p_sequencial_titulo_receber"),
};

// A collection instruction that grants a rebate, on a receivable whose order
// has an item with a contractual discount.
const QStringList kAcordo{
    QStringLiteral(" SELECT 1 "),
    QStringLiteral("   FROM tarvo_fin.instrucao_titulo i "),
    QStringLiteral("       ,tarvo_fin.instrucao_cobranca ic "),
    QStringLiteral("  WHERE i.codigo_instrucao_cobranca = ic.codigo_instrucao_cobranca "),
    QStringLiteral("    AND ic.campo_modificacao = 'A' "),
    QStringLiteral("    AND EXISTS (SELECT 1 "),
    QStringLiteral("                  FROM tarvo_fin.relacionamento_titulo_receber r "),
    QStringLiteral("                      ,tarvo_ven.pedido p "),
    QStringLiteral("                      ,tarvo_ven.item_pedido ip "),
    QStringLiteral("                 WHERE p.sequencial_pedido = r.sequencial_pedido "),
    QStringLiteral("                   AND p.sequencial_pedido = ip.sequencial_pedido "),
    QStringLiteral("                   AND ip.desconto_contratual > 0 "),
    QStringLiteral("                   AND r.sequencial_titulo_receber = i.sequencial_titulo_receber) "),
    QStringLiteral("    AND i.sequencial_titulo_receber = :sequencial_titulo_receber "),
};

// "@ABATIMENTO" starts at column 36 and "@DESCONTO" at column 38 of the same line, so they would
// overprint each other; Abatimento fills at most one of them. The long texts praca_pagamento,
// bairro_cobranca and representante are cut at 70, 50 and 52.
const U_Posicoes::Tabela kPosicoes{
    // campo                        linha col larg mascara  corte fonte prefixo
    {"@DATA_EXTENSO",                7,  56},
    {"@MES",                         9,   7},
    {"@ANO",                         9,  22},
    {"numero_titulo",               11,  29, 0, "",       0, 64},
    {"",                            11,  38, 0, "",       0,  0, "R$"},
    {"valor",                       11,  41, 10, ",0.00"},
    {"numero_titulo",               11,  53, 0, "",       0, 64},
    {"@VENCIMENTO",                 11,  62, 0, "",       0, 32},
    {"@ABATIMENTO",                 13,  36, 0, "",       0, 64},
    {"@DESCONTO",                   13,  38},
    {"@DATA_DESCONTO",              13,  60},
    {"@CONDICOES",                  14,  38, 0, "",       0, 64},
    {"razao_social",                15,  39},
    {"@ENDERECO",                   16,  39},
    {"@CIDADE",                     17,  39},
    {"@CEP",                        17,  66, 0, "",       0, 64},
    {"@UF",                         17,  77, 0, "",       0, 64},
    {"praca_pagamento",             18,  39, 0, "",      70, 64},
    {"bairro_cobranca",             19,  39, 0, "",      50, 64},
    {"@CNPJ",                       20,  39, 0, "",       0, 64},
    {"@INSCRICAO",                  20,  66, 0, "",       0, 64},
    {"@EXTENSO1",                   22,  38},
    {"@EXTENSO2",                   23,  38},
    {"@EXTENSO3",                   24,  38},
    {"nota_dia_saida",              31,  29},
    {"descricao_especie_cobranca",  32,  29},
    {"representante",               33,  29, 0, "",      52,  0, "REPRESENTANTE.: "},
};

const U_Posicoes::Tabela kObservacao{
    {"observacao1",                  0,   2},
    {"observacao2",                  0,   5},
    {"observacao3",                  0,  13},
    {"observacao4",                  0,  17, 10, "0.00"},
};

// The line of the first observation, level with the rebate or discount of the bill.
constexpr int kPrimeiraObservacao = 13;

// Asked once in the life of the screen; a blank answer prints no conditions.
void CondicoesEspeciais(hostabi::TF_Nota_Faturada& tela) {
    // A flag of its own is tested, not the text, because an empty text is a valid answer that must
    // not bring the question back.
    if (tela.CondicoesEspeciaisInformadas) return;
    const QString resposta = ui::InputBox(QStringLiteral("Condições Especiais"), QString(), QStringLiteral("5,00%"));
    // An answer of nothing but blanks counts as empty. Any other goes into the sentence as typed,
    // percent sign included: 5,00% gives "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES".
    tela.CondicoesEspeciais = Rotinas::RetiraEspacos(resposta).isEmpty()
                                  ? QString()
                                  : QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE %1 AO MES").arg(resposta);
    // Set only after the dialog has returned, so an exception from it leaves the question to be
    // asked again.
    tela.CondicoesEspeciaisInformadas = true;
}

// Only the presence of a row counts, as the statement selects a constant. It runs a query of its
// own for each call, and Abatimento calls it just for bills with a rebate.
bool TemAcordo(double titulo) {
    db::Query acordo(U_Layouts::Data_Base());
    acordo.SQL().Assign(kAcordo);
    acordo.ParamByName(QStringLiteral("sequencial_titulo_receber")).SetValue(titulo);
    acordo.Open();
    return !acordo.IsEmpty();
}

// The rebate, or else the discount with its date, on line 13.
void Abatimento(const db::DataSet& d, double titulo, QHash<QString, db::Value>& valores) {
    const db::Value abatimento = d.FieldByName(QStringLiteral("abatimento")).Value();
    const db::Value desconto = d.FieldByName(QStringLiteral("desconto")).Value();
    // A rebate above zero wins, and the discount and its date are then not printed even if the
    // receivable has them. With neither above zero, none of the three names is set here.
    if (abatimento.AsFloat() > 0) {
        const QString acordo = TemAcordo(titulo) ? QStringLiteral("REF. ACORDO COMERCIAL") : QString();
        valores[QStringLiteral("@ABATIMENTO")] = QStringLiteral("R$ ") + abatimento.AsString() + u' ' + acordo;
    } else if (desconto.AsFloat() > 0) {
        valores[QStringLiteral("@DESCONTO")] = desconto.AsString();
        valores[QStringLiteral("@DATA_DESCONTO")] = U_Duplicata::TextoData(d.FieldByName(QStringLiteral("data_desconto")).Value());
    }
}

// The producer's address and registration take the place of the client's where
// the rural property has them.
void Endereco(db::Query& produtor, const db::DataSet& d, double titulo, QHash<QString, db::Value>& valores) {
    // The query comes from the entry point with its statement already assigned. It is closed first
    // so that the new parameter takes effect when it opens for this bill.
    produtor.Close();
    produtor.ParamByName(QStringLiteral("p_sequencial_titulo_receber")).SetValue(titulo);
    produtor.Open();
    const auto escolhe = [&](const char* doProdutor, const char* doCliente) {
        // The choice is made field by field, so the two sources can mix: a property with a city
        // but no postal code prints its own city and the client's code. When the sale has no
        // property, each field falls back to the client.
        const QString proprio = produtor.IsEmpty() ? QString() : produtor.FieldByName(QString::fromLatin1(doProdutor)).AsString();
        return proprio.isEmpty() ? d.FieldByName(QString::fromLatin1(doCliente)).AsString() : proprio;
    };
    // The client's ENDERECO is the alias in kTitulos that already joins street and number.
    valores[QStringLiteral("@ENDERECO")] = escolhe("ENDERECO", "ENDERECO");
    valores[QStringLiteral("@CIDADE")] = escolhe("CIDADE", "descricao");
    valores[QStringLiteral("@CEP")] = escolhe("CEP", "cep");
    valores[QStringLiteral("@UF")] = escolhe("UF", "uf") + u' ';
    valores[QStringLiteral("@INSCRICAO")] = escolhe("INSCRICAO_PRODUTOR", "inscricao_estadual");
}

// The receivable's observation rows, one line each from line 13 down.
void Observacoes(hostabi::TF_Nota_Faturada& tela, print::TextPrinter& rd, double titulo) {
    // Relies on the entry point having assigned kObservacoes to this query, since only the
    // parameter is set here.
    db::Query& observacoes = tela.Q_Titulo_Observacao();
    observacoes.Close();
    observacoes.ParamByName(QStringLiteral("sequencial_titulo_receber")).SetValue(titulo);
    observacoes.Open();
    for (int linha = kPrimeiraObservacao; !observacoes.Eof(); observacoes.Next(), ++linha)
        U_Posicoes::Imprime(rd, kObservacao, {&observacoes}, linha);
}

// Draws and delivers the bill on the current row of Q_Impressao_Duplicata. The values must be
// complete before the form is drawn, and the set-up dialog comes after the drawing, so it is shown
// for each bill.
void Duplicata(hostabi::TF_Nota_Faturada& tela, db::Query& produtor) {
    const db::DataSet& d = tela.Q_Impressao_Duplicata();
    print::TextPrinter& rd = tela.RDPrintDup();
    const double titulo = d.FieldByName(QStringLiteral("sequencial_titulo_receber")).AsFloat();
    rd.Abrir();
    QHash<QString, db::Value> valores =
        U_Duplicata::ValoresImpressos(tela, d, d.FieldByName(QStringLiteral("valor")).AsFloat());
    const QDate emissao = U_Duplicata::Data(d.FieldByName(QStringLiteral("data_emissao")).Value());
    valores[QStringLiteral("@MES")] = U_Duplicata::MaiusculasAZ(Rotinas::NomeMes(emissao.month()));
    // The check keeps a missing issue date blank, since year() of an invalid QDate is 0 and would
    // be printed as such.
    valores[QStringLiteral("@ANO")] = emissao.isValid() ? QString::number(emissao.year()) : QString();
    valores[QStringLiteral("@CONDICOES")] = tela.CondicoesEspeciais;
    Abatimento(d, titulo, valores);
    Endereco(produtor, d, titulo, valores);
    U_Posicoes::Imprime(rd, kPosicoes, {&d, &valores});
    // The column follows the length of the conditions, which start at column 38. The 50 characters
    // of the 5,00% sentence put this blank at column 90, and without conditions it goes to column
    // 40.
    rd.Imp(14, 40 + int(tela.CondicoesEspeciais.size()), QStringLiteral(" "));
    Observacoes(tela, rd, titulo);
    // The mark follows the delivery: a document the printer refused throws from
    // Fechar and leaves its bill unmarked.
    const bool confirmado = rd.Setup();
    // Runs whatever the dialog answered, so the document opened above is closed before the next
    // bill opens another.
    rd.Fechar();
    if (confirmado) U_Duplicata::MarcaImpressa(titulo);
}

}  // namespace

void impressao_duplicata_varnique(hostabi::TF_Nota_Faturada& tela) {
    // Comes before the loop because each bill prints the text it stores. The question therefore
    // appears even if the selection turns out to be empty.
    CondicoesEspeciais(tela);
    db::Query& duplicatas = tela.Q_Impressao_Duplicata();
    duplicatas.Close();
    duplicatas.SQL().Assign(kTitulos);
    duplicatas.Open();
    duplicatas.First();
    tela.Q_Titulo_Observacao().Close();
    // Assigned once here because the statement is the same for each bill; Observacoes then only
    // changes the parameter and reopens.
    tela.Q_Titulo_Observacao().SQL().Assign(kObservacoes);
    // One query object serves the whole loop and is passed down by reference, so its statement is
    // set a single time.
    db::Query produtor(U_Layouts::Data_Base());
    produtor.SQL().Assign(kProdutor);
    for (; !duplicatas.Eof(); duplicatas.Next()) Duplicata(tela, produtor);
}

}  // namespace U_Impressao_Duplicata_Varnique
