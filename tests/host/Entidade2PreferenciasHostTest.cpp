// The client's preference lists from the host: Ventrel_3 bound to a fresh demo
// database, the demo client 6701 opened from the registry's list, a price table
// picked on "Tabela Preço" and a billing kind added through its record form on
// "Espécie Cobrança"; a second connection reads both, the price table as the
// client's default.
#include "Entidade2ClienteHostFixture.h"

#include "framework/C_PesquisaBase.h"

namespace {

constexpr int kCliente = 6701;

class Entidade2PreferenciasHost : public entidadehost::Entidade2ClienteHostFixture {
protected:
    // Shows one inner tab of "Preferências".
    static void NaSubAba(ui::FormDriver& c, const char* aba) {
        c.Get<ui::PageControl>(QStringLiteral("PgCtrl_Preferencias"))
            .SetActivePage(&c.Get<ui::TabSheet>(QString::fromLatin1(aba)));
        ui::FormDriver::ProcessEvents();
    }
    // A search dialog's "Código" values; the row of `escolha` chosen.
    void Escolhe(const char* dialogo, const db::Value& escolha, QStringList& listados) {
        dialogs.ExpectModal(QString::fromLatin1(dialogo), [escolha, &listados](ui::Form& p) {
            db::DataSet& q = static_cast<C_PesquisaBase::TF_PesquisaBase&>(p).Query;
            for (q.First(); !q.Eof(); q.Next()) listados << q.FieldByName(QStringLiteral("Código")).AsString();
            ASSERT_TRUE(q.Locate(QStringLiteral("Código"), escolha));
            p.SetModalResult(ui::mrOk);
        });
    }
};

TEST_F(Entidade2PreferenciasHost, APriceTableAndABillingKindAddedToADemoClientAreStoredThePriceTableAsTheDefault) {
    NoCliente(kCliente, "tsPreferencias", [&](ui::Form& f) {
        ui::FormDriver c(f);
        NaSubAba(c, "tsTabelaPreco");
        QStringList tabelas;
        Escolhe("F_PesquisaGlobal5", 792, tabelas);
        c.Click(QStringLiteral("B_AdicionaTabelaPreco"));
        EXPECT_TRUE(tabelas.contains(QStringLiteral("791")) && tabelas.contains(QStringLiteral("792")));
        EXPECT_FALSE(tabelas.contains(QStringLiteral("793"))) << "a cancelled table is not offered";
        EXPECT_EQ(c.Get<ui::DBGrid>(QStringLiteral("grdTabelaPreco")).DataSet()->RecordCount(), 1);

        NaSubAba(c, "tsEspecieCobranca");
        dialogs.ExpectModal(QStringLiteral("F_Entidade2_Cliente_Detalhe_Especie_Cobranca"), [&](ui::Form& d) {
            ui::FormDriver k(d);
            db::DataSet& especie = *k.Get<ui::DBEdit>(QStringLiteral("DBEdit3")).DataSource()->GetDataSet();
            QStringList especies;
            Escolhe("F_PesquisaGlobal", 7901, especies);
            k.Click(QStringLiteral("b_especie"));
            EXPECT_TRUE(especies.contains(QStringLiteral("7903")));
            EXPECT_EQ(especie.FieldByName(QStringLiteral("TIPO_COBRANCA")).AsString(), QStringLiteral("Cobrança"));
            especie.FieldByName(QStringLiteral("PADRAO")).SetAsInteger(1);
            k.Click(QStringLiteral("B_Grava"));
        });
        c.Click(QStringLiteral("B_AdicionaEspecie"));
        EXPECT_EQ(c.Get<ui::DBGrid>(QStringLiteral("grdEspecieCobranca")).DataSet()->RecordCount(), 1);
        c.Click(QStringLiteral("B_Grava"));
    });
    database.reset();  // the host has let the database go
    EXPECT_EQ(Linhas(QStringLiteral("SELECT T.NUMERO_TABELA, C.PADRAO FROM \"TARVO_FIN.CLIENTE_TABELA_PRECO\" C, "
                                    "\"TARVO_VEN.TABELA_PRECO\" T WHERE T.SEQUENCIAL_TABELA_PRECO = "
                                    "C.SEQUENCIAL_TABELA_PRECO AND C.CODIGO_CLIENTE = %1")
                         .arg(kCliente)),
              QStringList{QStringLiteral("792|1")});
    EXPECT_EQ(Linhas(QStringLiteral("SELECT ID_ESPECIE_COBRANCA, PADRAO FROM \"TARVO_FIN.ESPECIE_COBRANCA_CLIENTE\" "
                                    "WHERE CODIGO_CLIENTE = %1")
                         .arg(kCliente)),
              QStringList{QStringLiteral("7901|1")});
}

}  // namespace
