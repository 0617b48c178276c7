/*
 * Checks that a stand-alone invoice has products and builds the texts its footers print. The check
 * queries the database by invoice number and either returns the edible flag or ends the run by
 * throwing Abort, so it belongs before any printing. The footer map then mixes the screen's typed
 * fields, the current row of Q_Relatorio and the totals and consignee of the run. The report's
 * cursor is read and not moved here, so the row it stands on at the call decides those texts.
 */
#include "U_CertificadoAvulsoQuelvar.h"

#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "framework/Rotinas.h"
#include "host/abi/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "layouts/certificates/U_CertificadoBanco.h"
#include "layouts/certificates/U_CertificadoConvencoes.h"
#include "layouts/common/U_Layouts.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/sys/Abort.h"
#include "platform/text/DateFormat.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/Dialogs.h"

namespace U_CertificadoAvulsoQuelvar {

namespace {

namespace C = U_CertificadoConvencoes;

QString Campo(Tela& tela, const char* nome) { return tela->Q_Relatorio().FieldByName(QString::fromLatin1(nome)).AsString(); }

// Text of blanks alone counts as not filled in; the test trims a copy, so callers still print the
// text as typed.
bool Preenchido(const QString& texto) { return !texto.trimmed().isEmpty(); }

// Without the certificate data the typed transport leads and the plate alone
// makes it road transport; with it the road wording always leads.
QString Transporte(Tela& tela, bool dados) {
    const QString meio = tela->edMeioTransporte(), placa = tela->edPlaca();
    QString texto;
    // With "CAMINHAO" and plate "ABC1234" this branch gives "RODOVIARIO - CAMINHAO - ABC1234";
    // with both fields blank it still gives "RODOVIARIO".
    if (dados) {
        texto = QStringLiteral("RODOVIARIO");
        if (Preenchido(meio)) texto += QStringLiteral(" - ") + meio;
        if (Preenchido(placa)) texto += QStringLiteral(" - ") + placa;
        return texto;
    }
    // The same input gives "CAMINHAO - ABC1234" here, the plate alone "RODOVIARIO - ABC1234", and
    // two blank fields an empty text.
    if (Preenchido(meio)) texto = meio;
    if (Preenchido(placa)) {
        if (texto.isEmpty()) texto = QStringLiteral("RODOVIARIO");
        texto += QStringLiteral(" - ") + placa;
    }
    return texto;
}

}  // namespace

int VerificaProdutos(Tela& tela) {
    return VerificaProdutos(QString(), tela->Q_Relatorio().FieldByName(QStringLiteral("NOTA_SAIDA")).AsFloat());
}

int VerificaProdutos(const QString& programa, double notaSaida) {
    db::Query produtos(U_Layouts::Data_Base(), QStringLiteral("Q_Produtos"));
    // The tag must sit between SELECT and DISTINCT with a blank after it; an empty tag adds
    // nothing, leaving "SELECT DISTINCT". DISTINCT cuts the result to one row per flag value, and
    // NVL makes a product without a flag count as 0.
    produtos.SQL().Assign({
        QStringLiteral("SELECT ") + (programa.isEmpty() ? QString() : programa + u' ') +
            QStringLiteral("DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL "),
        QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA NOTA "),
        QStringLiteral("     , TARVO_MAT.ITEM_NOTA_SERVICO ITEM "),
        QStringLiteral("     , TARVO_VEN.PRODUTO PROD"),
        QStringLiteral(" WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND ITEM.CODIGO_PRODUTO        = PROD.CODIGO_PRODUTO "),
        QStringLiteral("   AND NOTA.NOTA_SAIDA            = :NOTA_SAIDA"),
    });
    produtos.ParamByName(QStringLiteral("NOTA_SAIDA")).SetAsFloat(notaSaida);
    produtos.Open();
    // The joins are inner joins, so an unknown number, an invoice without items and items whose
    // product is not registered all end here. The throw keeps the caller from going on to print.
    if (produtos.IsEmpty()) {
        ui::MessageDlg(U_CertificadoBanco::kSemProdutos, ui::MsgDlgType::Error, ui::mbOK);
        throw Abort();
    }
    return produtos.FieldByName(QStringLiteral("COMESTIVEL")).AsInteger();
}

QHash<QString, db::Value> Valores(Tela& tela, const U_CertificadoAvulsoItens::Corrida& corrida, double totalPeso,
                                  const QString& totalQuantidade) {
    const bool dados =
        tela->Q_Verifica_Imprime_Dados().FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO")).AsInteger() == 1;
    const QString marca = Campo(tela, "MARCA");
    const double hora = tela->AdrockDateTimeEdit3();
    // The clock is read once, so that day, month and year cannot come from two different dates
    // when the run crosses midnight.
    const QDateTime hoje = C::Hoje();
    // An empty MARCA falls back to the fixed plant text. Diversos replaces consignee and
    // destination together. A seal time of exactly 0 prints as blank, so midnight cannot be told
    // from a time left unset.
    return {
        {QStringLiteral("@SERIE"), tela->edSerie()},
        {QStringLiteral("@PESO"), C::Peso(totalPeso)},
        {QStringLiteral("@QUANTIDADE"), totalQuantidade},
        {QStringLiteral("@GRAUS"), tela->edGrau1() + u' ' + tela->edGrau2()},
        {QStringLiteral("@MARCA"), Preenchido(marca) ? marca : U_Rel_Nota_Avulsa_Certificado_Inspecao::TextoPlantaQuelvar()},
        {QStringLiteral("@SIF"), dados ? marca + QStringLiteral(" - S.I.F ") + Campo(tela, "SIF")
                                       : Campo(tela, "ESTABELECIMENTO_ORIGEM") + QStringLiteral("- S.I.F ") + tela->EdtSif()},
        {QStringLiteral("@TRANSPORTE"), Transporte(tela, dados)},
        {QStringLiteral("@HORA"), hora == 0 ? QString()
                                            : text::FormatDateTime(text::FormatSettings::Current().LongTimeFormat,
                                                                   db::Value::DaysToDateTime(hora))},
        {QStringLiteral("@LACRE"), tela->edNumeroLacre()},
        {QStringLiteral("@CONSIGNATARIO"), tela->Diversos ? C::kDiversos : corrida.primeiroConsignatario},
        {QStringLiteral("@DESTINO"), tela->Diversos ? C::kDiversos : Campo(tela, "DESTINO")},
        {QStringLiteral("@VIAS"), C::Vias(tela->edVias())},
        {QStringLiteral("@CIDADE"), Rotinas::PreencheEsquerda(Campo(tela, "CIDADE") + u',', 30)},
        {QStringLiteral("@DIA"), C::Dia(hoje)},
        {QStringLiteral("@MES"), Rotinas::NomeMes(Rotinas::DecompoeDataHora(hoje).Mes)},
        {QStringLiteral("@ANO"), C::Ano(hoje, 2)},
    };
}

}  // namespace U_CertificadoAvulsoQuelvar
