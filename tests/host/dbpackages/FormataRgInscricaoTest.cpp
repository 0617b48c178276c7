// The host's registration formatting (tarvo.formata_rg_inscricao) as the invoice
// layouts call it from SQL.
#include <gtest/gtest.h>

#include "host/HostDatabase.h"
#include "host/dbpackages/FormataRgInscricao.h"
#include "platform/db/NativeStatement.h"

namespace {

using host::dbpackages::FormataRgInscricao::Formata;

TEST(FormataRgInscricao, LaysOutACompanysRegistrationByItsStateAndLeavesTheRestAsStored) {
    const struct {
        db::Value inscricao, tipo, uf;
        db::Value esperado;
    } casos[] = {
        {QStringLiteral("101234567"), QStringLiteral("J"), QStringLiteral("GO"), QStringLiteral("10.123.456-7")},
        {QStringLiteral("110.042.490.114"), QStringLiteral("J"), QStringLiteral("SP"), QStringLiteral("110.042.490.114")},
        {QStringLiteral("110042490114"), QStringLiteral("J"), QStringLiteral("sp"), QStringLiteral("110.042.490.114")},
        {QStringLiteral("12345"), QStringLiteral("J"), QStringLiteral("GO"), QStringLiteral("12345")},  // wrong length
        {QStringLiteral("131234567"), QStringLiteral("J"), QStringLiteral("AM"), QStringLiteral("131234567")},  // no mask
        {QStringLiteral(" 12.345.678-9 "), QStringLiteral("F"), QStringLiteral("GO"), QStringLiteral("12.345.678-9")},
        {QStringLiteral("isento"), QStringLiteral("J"), QStringLiteral("GO"), QStringLiteral("ISENTO")},
        {QStringLiteral("101234567"), db::Value(), db::Value(), QStringLiteral("101234567")},
        {QStringLiteral("   "), QStringLiteral("J"), QStringLiteral("GO"), db::Value()},
        {db::Value(), QStringLiteral("J"), QStringLiteral("GO"), db::Value()},
    };
    for (const auto& c : casos) {
        const db::Value resultado = Formata(c.inscricao, c.tipo, c.uf);
        EXPECT_EQ(resultado.IsNull(), c.esperado.IsNull()) << c.inscricao.AsString().toStdString();
        EXPECT_EQ(resultado.AsString(), c.esperado.AsString()) << c.inscricao.AsString().toStdString();
    }
}

TEST(FormataRgInscricao, CallableFromSqlWithBoundValues) {
    host::HostDatabase database(":memory:");
    db::Params p;
    p.Add("inscricao", QStringLiteral("101234567"));
    p.Add("tipo_pessoa", QStringLiteral("J"));
    p.Add("uf", QStringLiteral("GO"));
    db::NativeStatement st = database.Connection().Prepare(
        "Select tarvo.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) INSCRICAO_ESTADUAL_CLIENTE From DUAL ");
    st.Bind(p);
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.ColumnValue(0).AsString(), "10.123.456-7");
}

}  // namespace
