// The client's accounts from the host: Ventrel_3 bound to a fresh demo database,
// the demo client 6701 opened from the registry's list on "Contabilidade"; the
// clerk drops the client's own account, gives it the demo company's client
// account through the per-company grid's searches and an account for an order
// category in the category-account form; a second connection reads both rows.
#include "Entidade2ClienteHostFixture.h"

namespace {

constexpr int kCliente = 6701;

class Entidade2ContasContabeisHost : public entidadehost::Entidade2ClienteHostFixture {
protected:
    // The search dialog chooses the row whose first column is `codigo`.
    void Escolhe(int codigo) {
        dialogs.ExpectModal(QStringLiteral("F_PesquisaGlobal5"), [codigo](ui::Form& p) {
            auto* grade = p.findChild<ui::DBGrid*>();
            ASSERT_NE(grade, nullptr);
            db::DataSet& linhas = *grade->DataSet();
            ASSERT_TRUE(linhas.Locate(linhas.Fields(0).FieldName(), db::Value(codigo)));
            p.SetModalResult(ui::mrOk);
        });
    }
};

TEST_F(Entidade2ContasContabeisHost, TheDemoClientGetsAnAccountPerCompanyAndPerCategory) {
    NoCliente(kCliente, "TbsContabilidade", [&](ui::Form& f) {
        ui::FormDriver c(f);
        db::DataSet& cliente = *c.Get<ui::DBEdit>(QStringLiteral("dbeCNPJMatriz")).DataSource()->GetDataSet();
        if (cliente.State() == db::DataSetState::Browse) cliente.Edit();
        cliente.FieldByName(QStringLiteral("CONTA")).Clear();
        cliente.FieldByName(QStringLiteral("DESCRICAO_CONTA")).Clear();

        c.Click(QStringLiteral("B_AdicionaContaEmpresa"));
        ui::DBGrid& grade = c.Get<ui::DBGrid>(QStringLiteral("grdParametroConta"));
        db::DataSet& porEmpresa = *grade.DataSet();
        ASSERT_EQ(porEmpresa.State(), db::DataSetState::Insert) << "the client was saved first";
        Escolhe(8001);
        grade.ButtonClick(grade.Column(0));
        EXPECT_EQ(porEmpresa.FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).AsString(),
                  QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"));
        Escolhe(18001);
        grade.ButtonClick(grade.Column(2));
        EXPECT_EQ(porEmpresa.State(), db::DataSetState::Browse) << "the chosen account posts the row";

        dialogs.ExpectModal(QStringLiteral("F_Entidade2ClienteContaCategoria"), [&](ui::Form& d) {
            ui::FormDriver r(d);
            db::DataSet& linha = *r.Get<ui::DBEdit>(QStringLiteral("DBEdit4")).DataSource()->GetDataSet();
            linha.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(8003);
            linha.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetAsInteger(3);
            linha.FieldByName(QStringLiteral("NUMERO_CONTA")).SetAsInteger(18001);  // the head company's
            linha.FieldByName(QStringLiteral("CODIGO_HISTORICO")).SetAsInteger(801);
            r.Click(QStringLiteral("B_Grava"));
        });
        c.Click(QStringLiteral("B_AdicionaCategoriaSaida"));
        EXPECT_EQ(c.Get<ui::DBGrid>(QStringLiteral("grdCategoriaSaida")).DataSet()->RecordCount(), 1);
    });
    database.reset();  // the host has let the database go
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL FROM \"TARVO_FIS.PARAMETRO_CLIENTE\" "
                                    "WHERE CODIGO_CLIENTE = %1 ORDER BY CODIGO_EMPRESA")
                         .arg(kCliente)),
              (QStringList{QStringLiteral("1|9111"), QStringLiteral("8001|8101")}));
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO_EMPRESA, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CONTA_CONTABIL, "
                                    "ID_HISTORICO FROM \"TARVO_VEN.CONTA_CATEGORIA\" WHERE CODIGO_CLIENTE = %1")
                         .arg(kCliente)),
              QStringList{QStringLiteral("8003|3|8101|8001")});
}

}  // namespace
