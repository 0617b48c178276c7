// TARVO_MAT.F_CONDICAO_PAGAMENTO and TARVO_MAT.NOME_MATERIAL on the demo database.
#include "HostRoutinesFixture.h"

namespace {

using hostroutines::DemoDatabase;

// Spells a NULL result as the word NULL, so that a comparison tells it from an empty text and a
// failure prints it.
QString Texto(const db::Value& v) { return v.IsNull() ? QStringLiteral("NULL") : v.AsString(); }

TEST_F(DemoDatabase, PaymentConditionReadsTheInstallmentsAndTheirForms) {
    Run(QStringLiteral(R"(INSERT INTO TARVO_MAT.FORMA_PAGAMENTO (CODIGO_FORMA_PAGAMENTO, DESCRICAO) VALUES (1, 'BOLETO'))"));
    Run(QStringLiteral(R"(INSERT INTO TARVO_MAT.FORMA_PAGAMENTO (CODIGO_FORMA_PAGAMENTO, DESCRICAO) VALUES (2, 'PIX'))"));
    const char* parcela = "INSERT INTO TARVO_MAT.PAGAMENTO_ORDEM (ID_PAGAMENTO_ORDEM, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,"
                          " DATA, CODIGO_FORMA_PAGAMENTO) VALUES (:I, 2026, :N, :D, :F)";
    // Order 1 stores its 60 days before its 30 and order 2 its 30 before its 0, so the expected
    // texts hold only if the function sorts by days and not by insertion.
    const struct {
        int id, numero, dias;
        db::Value forma;
    } parcelas[] = {{1, 1, 60, 1}, {2, 1, 30, 1}, {3, 2, 30, 2}, {4, 2, 0, 1}, {5, 3, 0, db::Value()}};
    for (const auto& p : parcelas)
        Run(QString::fromLatin1(parcela), {{"I", p.id}, {"N", p.numero}, {"D", p.dias}, {"F", p.forma}});
    // Zero days read as A VISTA and the word DIAS closes the list once. Order 1 uses BOLETO for
    // both installments and names it once; order 2 lists its two forms. Order 3 has no form and so
    // no dash, and order 4 has no installments, which gives NULL and not an empty text.
    const struct {
        int numero;
        const char* texto;
    } casos[] = {
        {1, "30/60 DIAS - BOLETO"}, {2, "A VISTA/30 DIAS - BOLETO, PIX"}, {3, "A VISTA"}, {4, "NULL"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Texto(Value(QStringLiteral("SELECT TARVO_MAT.F_CONDICAO_PAGAMENTO(2026, :N) FROM DUAL"), {{"N", c.numero}})),
                  QString::fromUtf8(c.texto))
            << c.numero;
}

TEST_F(DemoDatabase, MaterialNameIsTheSuppliersOwnTextOrNull) {
    Run(QStringLiteral("INSERT INTO TARVO_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR,"
                       " CODIGO_MATERIAL, DESCRICAO) VALUES (1, 11201, 11201, 'CX PAPELAO 600X400 ONDA B')"));
    // A description of blanks only stands for a supplier who has no text of his own for the
    // material.
    Run(QStringLiteral("INSERT INTO TARVO_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR,"
                       " CODIGO_MATERIAL, DESCRICAO) VALUES (2, 11201, 11202, '  ')"));
    // NVL shows which side answered: the supplier's text for 11201, and for 11202 the name from
    // MATERIAL, because the function returns NULL for the blank description.
    const char* sql = "SELECT NVL(TARVO_MAT.NOME_MATERIAL(:M, 11201), M.NOME) FROM TARVO_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :M";
    EXPECT_EQ(Texto(Value(QString::fromLatin1(sql), {{"M", 11201}})), "CX PAPELAO 600X400 ONDA B");
    EXPECT_EQ(Texto(Value(QString::fromLatin1(sql), {{"M", 11202}})), "FITA ADESIVA 45MM");
    // Without a supplier the result is NULL even though material 11201 has a supplier text.
    EXPECT_EQ(Texto(Value(QStringLiteral("SELECT TARVO_MAT.NOME_MATERIAL(11201, NULL) FROM DUAL"))), "NULL");
}

}  // namespace
