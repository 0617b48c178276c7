// A delivery place added from the host: Ventrel_3 bound to a fresh demo database,
// the demo client 6701 opened from the registry's list, its client role from the
// record form, and a place typed in its record form on the "Endereços" tab; opened
// again the client lists it, and a second connection reads it once the host has
// let the database go. An attendance type picked there with F3 is saved likewise.
#include "Entidade2ClienteHostFixture.h"

namespace {

constexpr int kCliente = 6701;

class Entidade2LocalEntregaHost : public entidadehost::Entidade2ClienteHostFixture {
protected:
    // The demo client's form on its "Endereços" tab.
    void NoCliente(const std::function<void(ui::Form&)>& cliente) {
        Entidade2ClienteHostFixture::NoCliente(kCliente, "tsEnderecoCobranca", cliente);
    }
    QStringList Locais(const QString& condicao) {
        return Linhas(QStringLiteral("SELECT CODIGO_LOCAL || '|' || ENDERECO || '|' || NUMERO FROM "
                                     "\"TARVO_FIN.LOCAL_ENTREGA\" WHERE CODIGO_CLIENTE = %1 AND %2 "
                                     "ORDER BY SEQUENCIAL_LOCAL_ENTREGA")
                          .arg(kCliente)
                          .arg(condicao));
    }
};

TEST_F(Entidade2LocalEntregaHost, ADeliveryPlaceAddedToADemoClientIsThereAfterReopening) {
    int antes = 0;
    NoCliente([&](ui::Form& f) {
        ui::FormDriver c(f);
        auto& grade = c.Get<ui::DBGrid>(QStringLiteral("grdLocalEntrega"));
        antes = grade.DataSet()->RecordCount();
        EXPECT_EQ(antes, 2) << "the demo client's places";
        dialogs.ExpectModal(QStringLiteral("F_Entidade2_Cliente_Local_Entrega"), [](ui::Form& local) {
            ui::FormDriver l(local);
            l.Type(QStringLiteral("dbeEndereco"), QStringLiteral("rua do porto"));
            l.Type(QStringLiteral("DBENUMERO"), QStringLiteral("12b"));
            l.Click(QStringLiteral("B_Grava"));
        });
        c.Click(QStringLiteral("B_AdicionaLocal"));
        EXPECT_EQ(grade.DataSet()->RecordCount(), 3);
    });
    NoCliente([&](ui::Form& f) {
        db::DataSet& locais = *ui::FormDriver(f).Get<ui::DBGrid>(QStringLiteral("grdLocalEntrega")).DataSet();
        EXPECT_EQ(locais.RecordCount(), antes + 1);
        EXPECT_TRUE(locais.Locate(QStringLiteral("ENDERECO"), db::Value(QStringLiteral("RUA DO PORTO"))));
    });
    database.reset();  // the host has let the database go
    const QStringList novos = Locais(QStringLiteral("ENDERECO = 'RUA DO PORTO'"));
    ASSERT_EQ(novos.size(), 1);
    EXPECT_EQ(novos[0], QStringLiteral("6703|RUA DO PORTO|12b")) << "the next key of the sequence, as text";
}

// The attendance type picked with F3 on the demo client brings its first item's
// metering, employee band, level and "Bandejado" and the client type's channel
// for it; saved with the client, a second connection reads them all.
TEST_F(Entidade2LocalEntregaHost, AnAttendanceTypePickedWithF3IsSavedWithWhatItBrought) {
    NoCliente([&](ui::Form& f) {
        ui::FormDriver c(f);
        c.Get<ui::PageControl>(QStringLiteral("PageControl1"))
            .SetActivePage(&c.Get<ui::TabSheet>(QStringLiteral("TabInfoComerciais")));
        ui::FormDriver::ProcessEvents();
        QStringList listados;
        dialogs.ExpectModal(QStringLiteral("F_PesquisaGlobal5"), [&](ui::Form& p) {
            db::DataSet& q = *ui::FormDriver(p).Get<ui::DBGrid>(QStringLiteral("DBGrid1")).DataSet();
            for (q.First(); !q.Eof(); q.Next()) listados << q.FieldByName(QStringLiteral("Código")).AsString();
            ASSERT_TRUE(q.Locate(QStringLiteral("Código"), 2));
            ui::FormDriver(p).Click(QStringLiteral("B_OK"));
        });
        c.Focus(QStringLiteral("edtTipoAtendimento"));
        c.Press(Qt::Key_F3);
        EXPECT_EQ(listados, (QStringList{"1", "2", "3"}));
        c.Click(QStringLiteral("B_Grava"));
    });
    database.reset();  // the host has let the database go
    EXPECT_EQ(Linhas(QStringLiteral("SELECT ID_TIPO_ATENDIMENTO, ID_CLIENTE_METRAGEM, ID_CLIENTE_FUNCIONARIOS, "
                                    "ID_CLIENTE_NIVEIS, BANDEJADO, ID_CANAL_VENDAS FROM \"TARVO_FIN.CLIENTE\" "
                                    "WHERE CODIGO_CLIENTE = %1")
                         .arg(kCliente)),
              QStringList{"2|2|2|2|0|2"})
        << "the televendas item, and the supermarket's channel for televendas";
}

}  // namespace
