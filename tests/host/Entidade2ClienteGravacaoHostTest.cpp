// Making a demo entity a client from the host: the registry's record form opens
// the client role, the clerk chooses the situation and the sales region, gives a credit limit and
// saves; once the host has let the database go a second connection reads the
// client row, its relationship row and one pending credit request, and opened
// again the entity shows the client role held.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "host/ExportMenu.h"
#include "host/HostDatabase.h"
#include "host/OpenCommand.h"
#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/StdCtrls.h"

namespace {

constexpr int kEntidade = 6720;

class Entidade2ClienteGravacaoHost : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("TARVO_LIBRARIES_FOLDER", QByteArray(TARVO_BINARY_DIR "/bin"));
        database = std::make_unique<host::HostDatabase>(Arquivo());
    }
    void TearDown() override {
        database.reset();
        qunsetenv("TARVO_LIBRARIES_FOLDER");
    }
    QString Arquivo() const { return dir.filePath(QStringLiteral("tarvo.db")); }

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
    // The rows a second connection reads.
    QStringList Linhas(const QString& sql) {
        db::Connection outra;
        outra.Open(Arquivo());
        db::NativeStatement st(outra, sql);
        QStringList linhas;
        while (st.Step()) {
            QStringList valores;
            for (int i = 0; i < st.ColumnCount(); ++i) valores << st.ColumnValue(i).AsString();
            linhas << valores.join(u'|');
        }
        return linhas;
    }

    QTemporaryDir dir;
    std::unique_ptr<host::HostDatabase> database;
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};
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
