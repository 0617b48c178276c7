// Making a demo entity without roles a livestock adviser from the host: the
// registry's record form opens the adviser role, the clerk chooses the commission
// type with F3, types the closing kind and saves; once the host has let the database go a
// second connection reads the adviser row and exactly one relationship row.
#include "Entidade2ClienteHostFixture.h"

namespace {

constexpr int kEntidade = 6710;

class Entidade2AssessorPecuarioHost : public entidadehost::Entidade2ClienteHostFixture {};

TEST_F(Entidade2AssessorPecuarioHost, ADemoEntityWithoutRolesBecomesAnAdviserWithOneRelationship) {
    NoRegistro(kEntidade, [&](ui::Form& registro) {
        ui::FormDriver r(registro);
        EXPECT_FALSE(r.Get<ui::CheckBox>(QStringLiteral("cbAssessorPecuario")).Checked());
        AcertaEntidade(registro, QStringLiteral("67106710000171"));
        r.Get<ui::RadioButton>(QStringLiteral("rbAssessorPecuario")).SetChecked(true);
        dialogs.ExpectModal(QStringLiteral("F_Entidade2_AssessorPecuario"), [&](ui::Form& f) {
            ui::FormDriver a(f);
            dialogs.ExpectModal(QStringLiteral("F_PesquisaGlobal2"), [&](ui::Form& p) {
                ui::FormDriver pesquisa(p);
                ASSERT_TRUE(pesquisa.Get<ui::DBGrid>(QStringLiteral("DBGrid1")).DataSet()->Locate(QStringLiteral("Código"), 1));
                pesquisa.Click(QStringLiteral("B_OK"));
            });
            a.Focus(QStringLiteral("DBEdit1"));
            a.Press(Qt::Key_F3);
            EXPECT_EQ(a.Get<ui::DBText>(QStringLiteral("dbtDescricaoTipoComissao")).Caption(),
                      QStringLiteral("PERCENTUAL SOBRE O VALOR DA COMPRA"));
            a.Type(QStringLiteral("DBEdit2"), QStringLiteral("3"));
            a.Focus(QStringLiteral("DBEdit1"));
            EXPECT_EQ(a.Get<ui::DBText>(QStringLiteral("dbtDescricaoTipoFechamento")).Caption(), QStringLiteral("MENSAL"));
            a.Click(QStringLiteral("B_Grava"));
        });
        r.Click(QStringLiteral("bbEditTipoEntidade"));
        EXPECT_TRUE(r.Get<ui::CheckBox>(QStringLiteral("cbAssessorPecuario")).Checked()) << "the entity holds the role";
        r.Click(QStringLiteral("B_Sair"));
    });
    database.reset();  // the host has let the database go

    EXPECT_EQ(Linhas(QStringLiteral(R"(SELECT ID_ASSESSOR_PECUARIO, ID_TIPO_COMISSAO, ID_TIPO_FECHAMENTO_COMISSAO
  FROM "TARVO_PEC.ASSESSOR_PECUARIO" WHERE ID_ENTIDADE = 6710)")),
              QStringList({"6702|1|3"}))
        << "its key follows the demo rows";
    EXPECT_EQ(Linhas(QStringLiteral(R"(SELECT ID_TIPO_ENTIDADE FROM "TARVO_VEN.RELACIONAMENTO_ENTIDADE"
 WHERE ID_ENTIDADE = 6710)")),
              QStringList({"6"}));
}

}  // namespace
