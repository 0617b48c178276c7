// Making a demo entity a client from the host: the registry's record form opens
// the client role, the clerk chooses the situation and the sales region, gives a credit limit and
// saves; once the host has let the database go a second connection reads the
// client row, its relationship row and one pending credit request, and opened
// again the entity shows the client role held.
#include "Entidade2ClienteHostFixture.h"

namespace {

constexpr int kEntidade = 6720;

class Entidade2ClienteGravacaoHost : public entidadehost::Entidade2ClienteHostFixture {
protected:
    // The demo entity's record form from the registry's list; `registro` drives it.
    void NoRegistro(const std::function<void(ui::Form&)>& registro) {
        dialogs.ExpectModal(QStringLiteral("F_Entidade2"), [&](ui::Form& lista) {
            ui::FormDriver d(lista);
            ASSERT_TRUE(d.Get<ui::DBGrid>(QStringLiteral("ListaEntidades")).DataSet()->Locate(QStringLiteral("ID_ENTIDADE"), kEntidade));
            dialogs.ExpectModal(QStringLiteral("F_Entidade2_Detalhe"), registro);
            d.Click(QStringLiteral("B_Altera"));
            d.Click(QStringLiteral("B_Sair"));
        });
        const host::MenuExport* entry = host::FindMenuExport(QStringLiteral("ex_entidade2"));
        ASSERT_NE(entry, nullptr);
        host::CallOpener(*database, *entry, true);
    }
};

TEST_F(Entidade2ClienteGravacaoHost, ADemoEntityBecomesAClientWithAPendingCreditRequest) {
    NoRegistro([&](ui::Form& registro) {
        ui::FormDriver d(registro);
        EXPECT_FALSE(d.Get<ui::CheckBox>(QStringLiteral("cbCliente")).Checked());
        d.Get<ui::RadioButton>(QStringLiteral("rbCliente")).SetChecked(true);
        dialogs.ExpectModal(QStringLiteral("F_Entidade2_Cliente"), [&](ui::Form& cliente) {
            ui::FormDriver c(cliente);
            db::DataSet& q = *c.Get<ui::DBEdit>(QStringLiteral("dbeCNPJMatriz")).DataSource()->GetDataSet();
            ASSERT_EQ(q.State(), db::DataSetState::Insert);
            q.FieldByName(QStringLiteral("CODIGO_SITUACAO")).SetAsInteger(1);
            q.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).SetAsInteger(1);  // the demo bills by method C
            q.FieldByName(QStringLiteral("LIMITE_CREDITO_AJUSTADO")).SetAsFloat(3500);
            c.Click(QStringLiteral("B_Grava"));
        });
        d.Click(QStringLiteral("bbEditTipoEntidade"));
        d.Click(QStringLiteral("B_Sair"));
    });
    database.reset();  // the host has let the database go

    EXPECT_EQ(Linhas(QStringLiteral(R"(SELECT CODIGO_CLIENTE, RAZAO_SOCIAL, SEQUENCIAL_SITUACAO_CLIENTE, SEQUENCIAL_REGIAO_VENDA,
       TIPO_TROCA, ESPECIE_PAGAMENTO, CODIGO_CIDADE_COBRANCA FROM "TARVO_FIN.CLIENTE" WHERE ID_ENTIDADE = 6720)")),
              QStringList({"6720|DISTRIBUIDORA CHAPADA LTDA|1|1|CH|CO|1"}));
    EXPECT_EQ(Linhas(QStringLiteral(R"(SELECT ID_TIPO_ENTIDADE FROM "TARVO_VEN.RELACIONAMENTO_ENTIDADE"
 WHERE ID_ENTIDADE = 6720)")),
              QStringList({"1"}));
    EXPECT_EQ(Linhas(QStringLiteral(R"(SELECT VALOR_SOLICITADO, SITUACAO, MOTIVO, ORIGEM, USUARIO
  FROM "TARVO_FIN.LIMITE_SOLICITACAO" WHERE CODIGO_CLIENTE = 6720)")),
              QStringList({QStringLiteral("3500|P|LIMITE DE CRÉDITO INICIAL|EN|DEMO")}));

    database = std::make_unique<host::HostDatabase>(Arquivo());
    NoRegistro([&](ui::Form& registro) {
        ui::FormDriver d(registro);
        EXPECT_TRUE(d.Get<ui::CheckBox>(QStringLiteral("cbCliente")).Checked()) << "the client role is held";
        d.Click(QStringLiteral("B_Sair"));
    });
}

}  // namespace
