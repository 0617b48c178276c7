#pragma once
// What the full-page certificate and guide tests share: the report columns the
// full-page run reads on the test's report table, a screen whose typed inspection
// number the test sets, and a look at a range of lines.
#include "TelaFalsa.h"
#include "platform/db/oracle/OracleDialect.h"

namespace certificadofixture {

class TelaCheia : public TelaFalsa {
public:
    using TelaFalsa::TelaFalsa;
    QString EdtSIF() const override { return sifDigitado; }
    QString sifDigitado;
};

class PaginaCheiaFixture : public CertificadoFixture {
protected:
    // `extras`: statements of the fixture's own, run after the shared columns.
    explicit PaginaCheiaFixture(const QString& extras = QString()) {
        db.Exec(QStringLiteral("ALTER TABLE RELATORIO_TESTE ADD COLUMN SEQUENCIAL_PEDIDO NUMBER;"
                               "ALTER TABLE RELATORIO_TESTE ADD COLUMN SEQUENCIAL_PRODUTO NUMBER;"
                               "ALTER TABLE RELATORIO_TESTE ADD COLUMN OBSERVACAO_CERTIFICADO VARCHAR2(2000);"
                               "ALTER TABLE RELATORIO_TESTE ADD COLUMN DATA_EMISSAO DATE DEFAULT 45000;"
                               "ALTER TABLE RELATORIO_TESTE ADD COLUMN PLACAS VARCHAR2(20) DEFAULT 'ABC1234/XYZ9876';") +
                extras);
        db.SetDialect(std::make_shared<oracle::OracleDialect>());
        auto cheia = std::make_unique<TelaCheia>(db.Connection());
        telaCheia = cheia.get();
        tela = std::move(cheia);
        tela->rd1.SetSaida(saida);
        tela->QuantidadeRegistros = 1;
    }

    // The lines of a page at a column, from..to, that hold `texto`.
    void ConfereFaixa(int de, int ate, int coluna, const QString& texto, int pagina = 1) {
        for (int l = de; l <= ate; ++l) EXPECT_EQ(At(l, coluna, pagina), texto) << "page " << pagina << " line " << l;
    }

    TelaCheia* telaCheia = nullptr;
};

}  // namespace certificadofixture
