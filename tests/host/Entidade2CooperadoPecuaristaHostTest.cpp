// From the host, on a fresh demo database: demo entity 6710 becomes a cooperative
// member paid by bank deposit, and the demo rancher 6705 gets another range of
// reserved slaughter lots (its corrected CPF following into the rancher row), each
// saved through "&Detalhe" and the master's commit.
// Once the host has let the database go, a second connection reads both rows and
// the member's relationship row.
#include "Entidade2ClienteHostFixture.h"

namespace {

class Entidade2CooperadoPecuaristaHost : public entidadehost::Entidade2ClienteHostFixture {};

TEST_F(Entidade2CooperadoPecuaristaHost, ADemoEntityBecomesAMemberPaidByDepositAndTheDemoRancherGetsOtherLots) {
    NoRegistro(6710, [&](ui::Form& registro) {
        ui::FormDriver r(registro);
        AcertaEntidade(registro, QStringLiteral("67106710000171"));
        r.Get<ui::RadioButton>(QStringLiteral("rbCooperado")).SetChecked(true);
        dialogs.ExpectModal(QStringLiteral("F_Entidade2_Cooperado"), [&](ui::Form& f) {
            ui::FormDriver c(f);
            c.Type(QStringLiteral("DBEdit8"), QStringLiteral("000456"));  // the first edit starts the member row
            c.Get<ui::DBRadioGroup>(QStringLiteral("AdrockDBRadioGroup1")).SetItemIndex(0);
            c.Type(QStringLiteral("DBEdit2"), QStringLiteral("6708"));
            c.Focus(QStringLiteral("DBEdit3"));
            EXPECT_EQ(c.Get<ui::DBText>(QStringLiteral("dbtNomeBanco")).Caption(),
                      QStringLiteral("BANCO COOPERATIVO DO CERRADO"));
            c.Type(QStringLiteral("DBEdit3"), QStringLiteral("4321"));
            c.Type(QStringLiteral("DBEdit5"), QStringLiteral("1111-2"));
            c.Type(QStringLiteral("DBEdit19"), QStringLiteral("6709"));
            c.Click(QStringLiteral("B_Grava"));
        });
        r.Click(QStringLiteral("bbEditTipoEntidade"));
        EXPECT_TRUE(r.Get<ui::CheckBox>(QStringLiteral("cbCooperado")).Checked()) << "the entity holds the role";
        r.Click(QStringLiteral("B_Sair"));
    });
    NoRegistro(6705, [&](ui::Form& registro) {
        ui::FormDriver r(registro);
        db::DataSet& e = *r.Get<ui::DBEdit>(QStringLiteral("dbeCEP")).DataSource()->GetDataSet();
        if (e.State() == db::DataSetState::Browse) e.Edit();
        e.FieldByName(QStringLiteral("CEP")).SetAsString(QStringLiteral("78005-000"));
        // A valid CPF: the rancher row, which holds the old one, follows through the unseen rancher form.
        e.FieldByName(QStringLiteral("CPF_CNPJ")).SetAsString(QStringLiteral("52998224725"));
        e.FieldByName(QStringLiteral("NUMERO_RG")).SetAsString(QStringLiteral("1234567"));
        r.Get<ui::RadioButton>(QStringLiteral("rbPecuarista")).SetChecked(true);
        dialogs.ExpectModal(QStringLiteral("F_Entidade2_Pecuarista"), [&](ui::Form& f) {
            ui::FormDriver p(f);
            EXPECT_TRUE(p.Get<ui::GroupBox>(QStringLiteral("pnlLoteAbate")).isVisible());
            db::DataSet& pecuarista = *p.Get<ui::DBEdit>(QStringLiteral("DBEdit2")).DataSource()->GetDataSet();
            pecuarista.FieldByName(QStringLiteral("NR_LOTE_INICIAL")).SetAsInteger(300);
            pecuarista.FieldByName(QStringLiteral("NR_LOTE_FINAL")).SetAsInteger(350);
            p.Click(QStringLiteral("B_Grava"));
        });
        r.Click(QStringLiteral("bbEditTipoEntidade"));
        r.Click(QStringLiteral("B_Sair"));
    });
    database.reset();  // the host has let the database go

    EXPECT_EQ(Linhas(QStringLiteral(R"(SELECT C.FORMA_PAGAMENTO, C.CODIGO_BANCO, C.AGENCIA, C.CONTA_CORRENTE,
       C.CODIGO_CONTA_CONTABIL, C.CODIGO_COOPERADO, C.TIPO_PESSOA
  FROM "TARVO_COOP.COOPERADO" C WHERE C.ID_ENTIDADE = 6710)")),
              QStringList({"B|6708|4321|1111-2|67081|6710|J"}));
    EXPECT_EQ(Linhas(QStringLiteral(R"(SELECT ID_TIPO_ENTIDADE FROM "TARVO_VEN.RELACIONAMENTO_ENTIDADE"
 WHERE ID_ENTIDADE = 6710)")),
              QStringList({"9"}));
    EXPECT_EQ(Linhas(QStringLiteral(R"(SELECT NR_LOTE_INICIAL, NR_LOTE_FINAL, CPF_CNPJ FROM "TARVO_PEC.PECUARISTA"
 WHERE ID_ENTIDADE = 6705)")),
              QStringList({"300|350|52998224725"}));
}

}  // namespace
