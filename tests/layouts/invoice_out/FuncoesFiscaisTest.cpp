// The host database's functions the load-list forms select: an invoice's codes, its
// tax totals as stored with it, its ICMS summary's rate, and an index's value on a date.
#include "NotaFixture.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace {

class FuncoesFiscais : public notafixture::NotaFixture {
protected:
    // The value of an expression of the Oracle dialect, as a layout's query reads it.
    db::Value Valor(const QString& expressao, const db::Value& chave) {
        db::Query q(dataModule.Database1);
        q.SQL().Add(QStringLiteral("SELECT %1 VALOR FROM DUAL").arg(expressao));
        q.ParamByName(u"chave"_qs).SetValue(chave);
        q.Open();
        return q.FieldByName(u"VALOR"_qs).Value();
    }
};

TEST_F(FuncoesFiscais, InvoiceCodesAndAmounts) {
    const double a = Nota(1, {{"BASE_ICMS", 150.0}, {"IMPOSTO_ICMS", 30.0}, {"VALOR_TOTAL_IPI", 4.0}});
    for (double base : {100.0, 50.0})
        db.Insert(u"TARVO_MAT.NOTA_SAIDA_ICMS"_qs, {{"SEQUENCIAL_NOTA_SAIDA", a}, {"CODIGO_NATUREZA_OPERACAO", u"5101"},
                                                  {"BASE_CALCULO", base}, {"ALIQUOTA", base / 10}, {"IMPOSTO_DEBITADO", base / 5}});
    EXPECT_EQ(Valor(u"TARVO_VEN.CODIGO_NATUREZA(:chave)"_qs, a).AsString(), u"5101");
    EXPECT_EQ(Valor(u"TARVO_VEN.DESCRICAO_NATUREZA(:chave)"_qs, a).AsString(), u"VENDA DE PRODUCAO DO ESTABELECIMENTO");
    EXPECT_EQ(Valor(u"TARVO_FIS.ALIQUOTA_ICMS(:chave)"_qs, a).AsFloat(), 10);
    EXPECT_EQ(Valor(u"TARVO_FIS.BASE_ICMS(:chave)"_qs, a).AsFloat(), 150);
    EXPECT_EQ(Valor(u"TARVO_FIS.VALOR_ICMS(:chave)"_qs, a).AsFloat(), 30);
    EXPECT_EQ(Valor(u"TARVO_FIS.VALOR_IPI(:chave)"_qs, a).AsFloat(), 4);
    // An invoice without ICMS stores a base of 0; an unknown invoice has no codes.
    const double b = Nota(1, {{"BASE_ICMS", 0.0}});
    EXPECT_EQ(Valor(u"TARVO_FIS.BASE_ICMS(:chave)"_qs, b).AsFloat(), 0);
    EXPECT_TRUE(Valor(u"TARVO_VEN.CODIGO_NATUREZA(:chave)"_qs, 999999).IsNull());
    EXPECT_THROW(Valor(u"TARVO_FIS.BASE_ICMS(:chave, 1)"_qs, a), std::exception);
}

TEST_F(FuncoesFiscais, IndexValueOnTheLatestDateNotAfterTheDate) {
    db.Insert(u"TARVO_FIN.INDICE"_qs, {{"CODIGO_INDICE", 3}, {"DESCRICAO", u"DOLAR"}});
    db.Insert(u"TARVO_FIN.INDICE_VALOR"_qs, {{"CODIGO_INDICE", 3}, {"DATA", QDate(2026, 11, 1)}, {"VALOR", 5.0}});
    db.Insert(u"TARVO_FIN.INDICE_VALOR"_qs, {{"CODIGO_INDICE", 3}, {"DATA", QDate(2026, 12, 1)}, {"VALOR", 5.5}});
    EXPECT_EQ(Valor(u"TARVO_FIN.VALOR_INDICE(3, :chave)"_qs, QDate(2026, 11, 15)).AsFloat(), 5);
    EXPECT_EQ(Valor(u"TARVO_FIN.VALOR_INDICE(3, :chave)"_qs, QDate(2026, 12, 1)).AsFloat(), 5.5);
    EXPECT_TRUE(Valor(u"TARVO_FIN.VALOR_INDICE(3, :chave)"_qs, QDate(2026, 10, 1)).IsNull());
}

}  // namespace
