// Suppliers from the host: a demo entity without roles becomes a supplier through
// the registry's record form (its state registration typed there first, as the
// record form asks of a supplier), and the demo raw-material supplier gets a new
// inspection number; once the host has let the database go a second connection
// reads the new row under the entity's code, its one relationship row and the
// changed number.
#include "Entidade2ClienteHostFixture.h"

namespace {

class Entidade2FornecedorHost : public entidadehost::Entidade2ClienteHostFixture {
protected:
    // "&Detalhe" on the supplier role of demo entity `entidade`; `fornecedor`
    // drives the supplier form and saves it.
    void NoFornecedor(int entidade, const QString& cnpj, const std::function<void(ui::FormDriver&)>& fornecedor,
                      const QString& inscricao = {}) {
        NoRegistro(entidade, [&](ui::Form& registro) {
            ui::FormDriver r(registro);
            AcertaEntidade(registro, cnpj);
            if (!inscricao.isEmpty()) r.Type(QStringLiteral("dbeInscricaoEstadual"), inscricao);
            r.Get<ui::RadioButton>(QStringLiteral("rbFornecedor")).SetChecked(true);
            dialogs.ExpectModal(QStringLiteral("F_Entidade2_Fornecedor"), [&](ui::Form& f) {
                ui::FormDriver d(f);
                fornecedor(d);
                d.Click(QStringLiteral("B_Grava"));
            });
            r.Click(QStringLiteral("bbEditTipoEntidade"));
            EXPECT_TRUE(r.Get<ui::CheckBox>(QStringLiteral("cbFornecedor")).Checked()) << "the entity holds the role";
            r.Click(QStringLiteral("B_Sair"));
        });
    }
};

TEST_F(Entidade2FornecedorHost, ADemoEntityBecomesASupplierUnderItsCodeAndTheRawMaterialSupplierGetsANewNumber) {
    NoFornecedor(
        6710, QStringLiteral("67106710000171"),
        [](ui::FormDriver& d) { d.Type(QStringLiteral("dbeVendedor"), QStringLiteral("CARLOS")); },
        QStringLiteral("131234575"));
    NoFornecedor(6745, QStringLiteral("67456745000130"), [](ui::FormDriver& d) {
        d.Get<ui::PageControl>(QStringLiteral("PageControl1"))
            .SetActivePage(&d.Get<ui::TabSheet>(QStringLiteral("tbsRecebimento")));
        d.Focus(QStringLiteral("DBEditCodigoInspecao"));
        d.Get<ui::DBEdit>(QStringLiteral("DBEditCodigoInspecao")).selectAll();
        d.TypeText(QStringLiteral("5678"));
    });
    database.reset();  // the host has let the database go

    EXPECT_EQ(Linhas(QStringLiteral(R"(SELECT CODIGO_FORNECEDOR, NOME_VENDEDOR, TIPO_FORNECEDOR, CODIGO_CONTA_CONTABIL
  FROM "TARVO_MAT.FORNECEDOR" WHERE ID_ENTIDADE = 6710)")),
              QStringList({"6710|CARLOS|M|6741"}))
        << "the entity's code, the defaults and the configured account";
    EXPECT_EQ(Linhas(QStringLiteral(R"(SELECT ID_TIPO_ENTIDADE FROM "TARVO_VEN.RELACIONAMENTO_ENTIDADE"
 WHERE ID_ENTIDADE = 6710)")),
              QStringList({"3"}));
    EXPECT_EQ(Linhas(QStringLiteral(R"(SELECT SIF, ORGAO_SANITARIO FROM "TARVO_MAT.FORNECEDOR" WHERE ID_ENTIDADE = 6745)")),
              QStringList({"5678|SIF"}));
}

}  // namespace
