/*
 * Builds the report statements from shared string parts and prints their rows as one certificate
 * per invoice. PedidosSelecionados stores the picked orders the statement filters on,
 * AbreRelatorio then opens it, and a Corrida is driven over the rows. TrocaNota closes the
 * certificate in progress when the invoice changes, Item prints the product and Proxima moves on,
 * while the page frame calls Rodape back when it breaks a page. The Q_Relatorio cursor is the
 * state they share.
 */
#include "U_CertificadoPorNota.h"

#include "U_CertificadoConvencoes.h"
#include "U_CertificadoInspecao.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_CertificadoInspecao.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Value.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/DateFormat.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/NumberFormat.h"

namespace U_CertificadoPorNota {

namespace {

namespace C = U_CertificadoConvencoes;

// The statements' parts in their order; the two statements differ only in the
// lines each puts between them.
const QStringList kCabeca{
    QStringLiteral(" SELECT TMP.*"),
    QStringLiteral("      , DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO"),
    QStringLiteral("      , DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO"),
    QStringLiteral("      , DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') ENDERECO_DESTINO"),
};

// No customer column is grouped, so each group carries the smallest and largest name, city and
// address, which kCabeca compares: equal ends give the value, "A" and "B" give 'DIVERSOS'. DECODE
// takes two nulls as equal, so a group without names yields null and not 'DIVERSOS'.
const QStringList kSelecao{
    QStringLiteral(" FROM ("),
    QStringLiteral("       SELECT"),
    QStringLiteral("              DECODE(C.DESCRICAO,NULL,NVL(PROD.DESCRICAO_CERTIFICADO,PROD.DESCRICAO_FATURAMENTO), C.DESCRICAO) DESCRICAO"),
    QStringLiteral("            , PROD.ESPECIE_VOLUME NATUREZA_VOLUME"),
    QStringLiteral("            , EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE"),
    QStringLiteral("            , EMPRESA.CIDADE"),
    QStringLiteral("            , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO ENDERECO_ORIGEM"),
    QStringLiteral("            , EMPRESA.RAZAO_SOCIAL REMETENTE"),
    QStringLiteral("            , MAX(NVL(NOTA.MARCA, ' ')) MARCA"),
    QStringLiteral("            , MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI"),
    QStringLiteral("            , MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM"),
    QStringLiteral("            , EMPRESA.ESTABELECIMENTO_ORIGEM"),
    QStringLiteral("            , EMPRESA.RAZAO_SOCIAL EMBARCADOR"),
    QStringLiteral("            , SUBSTR(TARVO_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO),1,100)||' PLACA: '||ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE"),
    QStringLiteral("            , ROMANEIO.PLACA_VEICULO"),
    QStringLiteral("            , MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI"),
    QStringLiteral("            , MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_FIM"),
    QStringLiteral("            , MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI"),
    QStringLiteral("            , MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM"),
    QStringLiteral("            , TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE"),
    QStringLiteral("            , ROMANEIO.NUMERO_LACRE"),
};

// kFim sorts by this alias, Mirandel's row count partitions by it and Corrida reads it to tell
// invoices apart, so a rename touches all three.
const QStringList kNotas{QStringLiteral("            , NOTA.NOTA_SAIDA NOTAS")};

// A composition entry scales the sums: a quantity of 40 with C.QUANTIDADE 2 gives 80, and a weight
// of 1000 with PERCENTUAL 25 gives 250; null or zero leaves the sum as it is. The OVER() columns
// are computed after grouping and span all invoices, so QUANTIDADE_TOTAL is the number of result
// rows, not a sum of quantities.
const QStringList kMedidas{
    QStringLiteral("            , DECODE(NVL(C.QUANTIDADE,0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * NVL(C.QUANTIDADE,0)) QUANTIDADE"),
    QStringLiteral("            , DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100)) PESO"),
    QStringLiteral("            , COUNT(*) OVER() QUANTIDADE_TOTAL"),
    QStringLiteral("            , SUM(DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100))) OVER() PESO_TOTAL"),
};

// Plain columns like these must also stand in the GROUP BY, or Oracle rejects the statement; their
// partners are in kTabelas, kAgrupa and kFim.
const QStringList kChaves{
    QStringLiteral("            , NOTA.DATA_EMISSAO"),
    QStringLiteral("            , PROD.SIF"),
    QStringLiteral("            , PROD.CODIGO_PRODUTO"),
    QStringLiteral("            , PED.SEQUENCIAL_PEDIDO"),
};

// The (+) keeps products without a composition, with the columns of C null. The orders under key 0
// must be in CLAUSULA_IN before the statement opens. The list stops inside the GROUP BY, so the
// part after it has to begin with a comma.
const QStringList kTabelas{
    QStringLiteral("         FROM TARVO_MAT.NOTA_SAIDA NOTA"),
    QStringLiteral("            , TARVO_FIN.CLIENTE"),
    QStringLiteral("            , TARVO_FIS.EMPRESA"),
    QStringLiteral("            , TARVO_VEN.ROMANEIO"),
    QStringLiteral("            , TARVO_VEN.ITEM_SAIDA_PRODUTO ITEM"),
    QStringLiteral("            , TARVO_VEN.PRODUTO PROD"),
    QStringLiteral("            , TARVO_VEN.PEDIDO PED"),
    QStringLiteral("            , TARVO_VEN.COMPOSICAO_CERTIFICADO C"),
    QStringLiteral("        WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE"),
    QStringLiteral("          AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA"),
    QStringLiteral("          AND NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO"),
    QStringLiteral("          AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("          AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO"),
    QStringLiteral("          AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO"),
    QStringLiteral("          AND PED.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO"),
    QStringLiteral("          AND ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO(+)"),
    QStringLiteral("          AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TARVO.CLAUSULA_IN WHERE CHAVE=0)"),
    QStringLiteral("          AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')"),
    QStringLiteral("        GROUP BY PROD.DESCRICAO_CERTIFICADO"),
    QStringLiteral("               , PROD.DESCRICAO_FATURAMENTO"),
    QStringLiteral("               , PROD.ESPECIE_VOLUME"),
    QStringLiteral("               , PROD.CODIGO_PRODUTO"),
    QStringLiteral("               , EMPRESA.CIDADE||' - '||EMPRESA.UF"),
    QStringLiteral("               , EMPRESA.CIDADE"),
};

const QStringList kAgrupa{
    QStringLiteral("               , EMPRESA.RAZAO_SOCIAL"),
    QStringLiteral("               , EMPRESA.ESTABELECIMENTO_ORIGEM"),
    QStringLiteral("               , EMPRESA.RAZAO_SOCIAL"),
    QStringLiteral("               , ROMANEIO.NUMERO_LACRE"),
    QStringLiteral("               , ROMANEIO.DATA_SAIDA"),
    QStringLiteral("               , ROMANEIO.CODIGO_VEICULO"),
    QStringLiteral("               , ROMANEIO.PLACA_VEICULO"),
    QStringLiteral("               , NOTA.DATA_EMISSAO"),
    QStringLiteral("               , NOTA.NOTA_SAIDA"),
    QStringLiteral("               , PED.SEQUENCIAL_PEDIDO"),
};

// TrocaNota relies on the sort by NOTAS, as it compares a row only with the invoice in progress:
// an invoice scattered over the result would be closed and begun again several times.
const QStringList kFim{
    QStringLiteral("               , PROD.SIF"),
    QStringLiteral("               , C.QUANTIDADE"),
    QStringLiteral("               , C.PERCENTUAL"),
    QStringLiteral("               , C.DESCRICAO"),
    QStringLiteral("       ) TMP"),
    QStringLiteral(" ORDER BY NOTAS, CODIGO_PRODUTO"),
};

}  // namespace

// Joined on the first call and kept, so the reference stays valid afterwards. The address line
// completes the grouping, because the inner select names the same expression outside an aggregate.
const QStringList& RelatorioLorventoNorte() {
    static const QStringList sql = kCabeca + kSelecao + kNotas + kMedidas + kChaves + kTabelas +
                                   QStringList{QStringLiteral("               , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO")} +
                                   kAgrupa + kFim;
    return sql;
}

// LorventoNorte's statement with the invoice's row count and the order's
// certificate observation.
const QStringList& RelatorioMirandel() {
    // The observation needs its line twice, in the select and in the grouping. The count sits in
    // the outer select, where the alias NOTAS can be used: an invoice of three rows carries 3 on
    // each of them.
    static const QStringList sql =
        kCabeca + QStringList{QStringLiteral("      , COUNT(1) OVER(PARTITION BY NOTAS) QTDE_ITEM_NOTA")} + kSelecao + kNotas +
        kMedidas + kChaves +
        QStringList{QStringLiteral("            , PED.OBSERVACAO_CERTIFICADO ")} + kTabelas +
        QStringList{QStringLiteral("               , EMPRESA.ENDERECO||' ' ||EMPRESA.NUMERO")} + kAgrupa +
        QStringList{QStringLiteral("               , PED.OBSERVACAO_CERTIFICADO ")} + kFim;
    return sql;
}

// These lists are filled during program start, so use them from running code, not from another
// unit's static initializer, which could find them still empty.
const QStringList& CabecaRelatorio() { return kCabeca; }
const QStringList& SelecaoRelatorio() { return kSelecao; }
const QStringList& MedidasRelatorio() { return kMedidas; }
const QStringList& TabelasRelatorio() { return kTabelas; }

// Clearing key 0 first keeps the orders of an earlier pick out of the report. Q_Pedidos is read
// after each GotoSelected, so the loop moves the grid's position. With nothing selected no order
// is inserted.
void PedidosSelecionados(hostabi::TF_CertificadoInspecao& tela) {
    U_TARVO::ApagaClausulaIn(0);
    hostabi::GradeSelecao& grade = tela.DBGrid2();
    for (int i = 0; i < grade.SelectedCount(); ++i) {
        grade.GotoSelected(i);
        U_TARVO::InsereClausulaIn(0, tela.Q_Pedidos().FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat());
    }
}

void AbreRelatorio(db::Query& relatorio, const QStringList& sql) {
    relatorio.Close();
    // AddStrings appends, so without the Clear the new statement would follow the old one.
    relatorio.SQL().Clear();
    relatorio.SQL().AddStrings(sql);
    relatorio.Open();
}

// The callback holds this, so a Corrida must stay where it was built: a copy would print its page
// breaks through the original. nota starts at the first row's number, so TrocaNota returns false
// there.
Corrida::Corrida(hostabi::TF_CertificadoInspecao& tela, U_Posicoes::Tabela rodape, Partes partes)
    : tela_(tela),
      rodape_(std::move(rodape)),
      partes_(std::move(partes)),
      quadro(tela.RDprint2(), 11, 12, [this] { Rodape(Campo("NOTAS")); }) {
    db::Query& relatorio = tela_.Q_Relatorio();
    relatorio.First();
    consignatario = Campo("CONSIGNATARIO");
    nota = relatorio.FieldByName(QStringLiteral("NOTAS")).AsFloat();
}

QString Corrida::Campo(const char* nome) const {
    return tela_.Q_Relatorio().FieldByName(QString::fromLatin1(nome)).AsString();
}

// With 1200 in progress and a row of 1201, the footer gets 1200 from nota because the cursor
// already stands on 1201. It has to print before NovaPagina, which sets the page's totals back to
// zero.
bool Corrida::TrocaNota() {
    const double atual = tela_.Q_Relatorio().FieldByName(QStringLiteral("NOTAS")).AsFloat();
    if (atual == nota) return false;
    Rodape(text::FloatToStr(nota));
    quadro.NovaPagina(0, 0);
    nota = atual;
    return true;
}

// If the frame breaks the page here, its footer takes NOTAS from the current row, so TrocaNota
// must have run for this row first.
void Corrida::Item() {
    db::Query& r = tela_.Q_Relatorio();
    quadro.Item(U_CertificadoQuadroItens::kItemColuna9, Campo("DESCRICAO"), r.FieldByName(QStringLiteral("PESO")).AsFloat(),
                r.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), Campo("NATUREZA_VOLUME"));
}

void Corrida::Proxima() {
    tela_.Q_Relatorio().Next();
    U_CertificadoInspecao::ComparaConsignatarioDestino(tela_);
}

// Prints without starting a new page or clearing the totals. TrocaNota acts only on a change of
// invoice, so after the last row the caller has to print the closing footer itself.
void Corrida::Rodape(const QString& numero, const U_Posicoes::Tabela& extra) {
    const QDateTime data = partes_.data.isValid() ? partes_.data : C::Hoje();
    const QHash<QString, db::Value> valores{
        {QStringLiteral("@NUMERO"), numero},
        {QStringLiteral("@SERIE"), tela_.edSerie()},
        {QStringLiteral("@PESO"), C::Peso(quadro.peso)},
        {QStringLiteral("@QUANTIDADE"), C::Quantidade(quadro.quantidade, 10)},
        {QStringLiteral("@GRAUS"), tela_.edGrau1() + u' ' + tela_.edGrau2()},
        {QStringLiteral("@REMETENTE"), partes_.remetente},
        {QStringLiteral("@EMBARCADOR"), partes_.embarcador},
        {QStringLiteral("@CONSIGNATARIO"), tela_.Diversos ? C::kDiversos : consignatario},
        {QStringLiteral("@DESTINO"), tela_.Diversos ? C::kDiversos : Campo("DESTINO")},
        {QStringLiteral("@HORA"), text::FormatDateTime(text::FormatSettings::Current().LongTimeFormat,
                                                       db::Value::DaysToDateTime(tela_.AdrockDateTimeEdit3()))},
        {QStringLiteral("@VIAS"), C::Vias(tela_.edVias())},
        {QStringLiteral("@NOME_EMPRESA"), tela_.Q_Empresa().FieldByName(QStringLiteral("NOME_EMPRESA")).AsString()},
        {QStringLiteral("@DIA"), C::Dia(data)},
        {QStringLiteral("@MES"), C::Mes(data)},
        {QStringLiteral("@ANO"), C::Ano(data, 2)},
    };
    // Serves both tables, so extra may use the same "@" names and row fields; it points at the
    // local valores and must not outlive this call.
    const U_Posicoes::Fonte fonte{.linha = &tela_.Q_Relatorio(), .valores = &valores};
    U_Posicoes::Imprime(tela_.RDprint2(), rodape_, fonte);
    U_Posicoes::Imprime(tela_.RDprint2(), extra, fonte);
}

}  // namespace U_CertificadoPorNota
