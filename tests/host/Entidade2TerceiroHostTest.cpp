// Making a demo entity without roles an other party from the host: the registry's
// record form opens the other-party role, the clerk types the company and saves;
// once the host has let the database go a second connection reads the personnel
// row with its drawn codes and defaulted flags, and its one relationship row.
#include "Entidade2ClienteHostFixture.h"

namespace {

constexpr int kEntidade = 6710;

class Entidade2TerceiroHost : public entidadehost::Entidade2ClienteHostFixture {};

TEST_F(Entidade2TerceiroHost, ADemoEntityWithoutRolesBecomesAnOtherPartyInADemoCompany) {
    NoRegistro(kEntidade, [&](ui::Form& registro) {
        ui::FormDriver r(registro);
        AcertaEntidade(registro, QStringLiteral("67106710000171"));
        r.Get<ui::RadioButton>(QStringLiteral("rbTerceiro")).SetChecked(true);
        dialogs.ExpectModal(QStringLiteral("F_Entidade2_Terceiro"), [&](ui::Form& f) {
            ui::FormDriver t(f);
            t.Type(QStringLiteral("dbeEmpresa"), QStringLiteral("1"));
            t.Focus(QStringLiteral("dbeNomeMae"));
            EXPECT_EQ(t.Get<ui::DBText>(QStringLiteral("dbtEmpresa")).Caption(),
                      QStringLiteral("Frigorífico Demonstração Ltda"));
            t.Click(QStringLiteral("B_Grava"));
        });
        r.Click(QStringLiteral("bbEditTipoEntidade"));
        EXPECT_TRUE(r.Get<ui::CheckBox>(QStringLiteral("cbTerceiro")).Checked()) << "the entity holds the role";
        r.Click(QStringLiteral("B_Sair"));
    });
    database.reset();  // the host has let the database go

    EXPECT_EQ(Linhas(QStringLiteral(R"(SELECT CODIGO_FUNCIONARIO, TIPO, CODIGO_EMPRESA, SITUACAO, CODIGO_RE IS NOT NULL,
       SEXO, TIPO_CONTA, MODO_ALTERACAO_COMISSAO, LIBERACAO_MODO, PERMITE_REABRIR_REQ_PRODUTO, PESO_MANUAL
  FROM "TARVO_RH.FUNCIONARIO" WHERE ID_ENTIDADE = 6710)")),
              QStringList({"6710|TR|1|A|1|F|S|2|N|1|0"}))
        << "the entity's first personnel row takes its id";
    EXPECT_EQ(Linhas(QStringLiteral(R"(SELECT ID_TIPO_ENTIDADE FROM "TARVO_VEN.RELACIONAMENTO_ENTIDADE"
 WHERE ID_ENTIDADE = 6710)")),
              QStringList({"10"}));
}

}  // namespace
