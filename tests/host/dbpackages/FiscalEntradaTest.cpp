// The entry invoice's fiscal functions: sums over its own ICMS taxation only,
// the IPI of every kind, the substitution apart, 0 without taxation, NULL natures
// for an unknown invoice.
#include <gtest/gtest.h>

#include "host/dbpackages/DbPackages.h"
#include "platform/db/Connection.h"
#include "platform/db/oracle/OracleDialect.h"
#include "tests/support/DbFixture.h"

namespace {

class FiscalEntrada : public ::testing::Test {
protected:
    FiscalEntrada() : db(std::make_shared<oracle::OracleDialect>()) {
        host::dbpackages::RegisterAll(db.Connection());
        db.Insert(QStringLiteral("TARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", 1}});
        db.Insert(QStringLiteral("TARVO_MAT.NOTA_ENTRADA"),
                  {{"SEQUENCIAL_NOTA_ENTRADA", 10}, {"CODIGO_EMPRESA", 1}, {"CODIGO_NATUREZA_OPERACAO", u"1.202"}});
        db.Insert(QStringLiteral("TARVO_MAT.NOTA_ENTRADA"), {{"SEQUENCIAL_NOTA_ENTRADA", 11}, {"CODIGO_EMPRESA", 1}});
        const struct {
            int imposto, tributacao;
            double base, aliquota, valor;
        } linhas[] = {{1, 3, 100, 12, 12}, {1, 3, 50, 7, 3.5}, {1, 4, 80, 12, 9.6}, {2, 3, 0, 10, 4}, {2, 5, 0, 5, 1}};
        for (const auto& l : linhas)
            db.Insert(QStringLiteral("TARVO_MAT.TRIBUTACAO_ENTRADA"),
                      {{"SEQUENCIAL_NOTA_ENTRADA", 10}, {"CODIGO_TIPO_IMPOSTO", l.imposto}, {"CODIGO_TIPO_TRIBUTACAO", l.tributacao},
                       {"BASE_CALCULO", l.base}, {"ALIQUOTA", l.aliquota}, {"IMPOSTO_CREDITADO", l.valor}});
    }
    db::Value Funcao(const char* funcao, int nota) {
        db::NativeStatement st =
            db.Connection().Prepare(QStringLiteral("SELECT %1(%2) V FROM DUAL").arg(QLatin1String(funcao)).arg(nota));
        return st.Step() ? st.ColumnValue(0) : db::Value();
    }
    testsupport::DbFixture db;
};

TEST_F(FiscalEntrada, ComputeFromTheEntryInvoicesTaxation) {
    const struct {
        const char* funcao;
        int nota;
        db::Value esperado;
    } casos[] = {
        {"TARVO_MAT.F_NATUREZA_OPERACAO", 10, u"1.202"_qs},
        {"TARVO_MAT.NATUREZA_DEVOLUCAO", 10, u"1.202"_qs},
        {"TARVO_MAT.F_NATUREZA_OPERACAO", 99, db::Value()},
        {"TARVO_MAT.F_ALIQUOTA_ICMS", 10, 12.0},
        {"TARVO_MAT.F_BASE_ICMS", 10, 150.0},
        {"TARVO_MAT.F_VALOR_ICMS", 10, 15.5},
        {"TARVO_MAT.F_VALOR_IPI", 10, 5.0},
        {"TARVO_FIS.BASE_ICMS_SUBSTITUICAO_ENTR", 10, 80.0},
        {"TARVO_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR", 10, 9.6},
        {"TARVO_MAT.F_BASE_ICMS", 11, 0.0},
        {"TARVO_MAT.F_VALOR_IPI", 11, 0.0},
    };
    for (const auto& c : casos) {
        const db::Value valor = Funcao(c.funcao, c.nota);
        EXPECT_EQ(valor.IsNull(), c.esperado.IsNull()) << c.funcao << ' ' << c.nota;
        EXPECT_EQ(valor.AsString(), c.esperado.AsString()) << c.funcao << ' ' << c.nota;
    }
}

}  // namespace
