// On the demo database as the host creates it: a demo entity loaded by the record
// form, one field edited and written through its update object, committed, and
// read back by another connection with only that field changed.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "SessaoDemo.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "host/HostDatabase.h"
#include "platform/db/NativeStatement.h"
#include "platform/ui/ScriptedDialogs.h"

namespace {

// Every column of the demo entity, as text, read on its own connection.
QStringList Linha(const QString& arquivo, int id) {
    db::Connection c;
    c.Open(arquivo);
    db::NativeStatement st(c, QStringLiteral("SELECT * FROM \"TARVO_VEN.ENTIDADE\" WHERE ID_ENTIDADE = %1").arg(id));
    QStringList l;
    if (st.Step())
        for (int i = 0; i < st.ColumnCount(); ++i) l << st.ColumnName(i) + "=" + st.ColumnValue(i).AsString();
    return l;
}

TEST(Entidade2DetalheEndToEnd, AnEditedFieldIsCommittedAndTheOtherColumnsStayAsTheyWere) {
    ui::ScriptedDialogs dialogs([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("tarvo.db"));
    { host::HostDatabase criada(arquivo); }
    const QStringList antes = Linha(arquivo, 6701);
    ASSERT_TRUE(antes.contains("SENHA_EMAIL_REMETENTE=cifrado:7f3a9c")) << antes.join(u' ').toStdString();
    {
        entidadestest::SessaoDemo sessao(arquivo);
        auto* form = new U_Entidade2_Detalhe::TF_Entidade2_Detalhe;
        U_Entidade2_Detalhe::F_Entidade2_Detalhe = form;
        form->PreparaDetalhe(6701, false);
        EXPECT_TRUE(form->cbCliente->Checked());
        db::Query& q = *form->qryEntidade;
        // Straight through the update object: the save's field checks are not this test's business.
        q.BeforePost = nullptr;
        q.Edit();
        q.FieldByName("FANTASIA").SetAsString("PANTANAL ATACADISTA");
        q.Post();
        q.ApplyUpdates();
        sessao.Dados().Database1.Commit();
        q.CommitUpdates();
        form->Free();
        EXPECT_EQ(U_Entidade2_Detalhe::F_Entidade2_Detalhe, nullptr);
    }
    QStringList depois = Linha(arquivo, 6701);
    ASSERT_EQ(depois.size(), antes.size());
    QStringList esperado = antes;
    esperado.replaceInStrings(QRegularExpression("^FANTASIA=.*$"), "FANTASIA=PANTANAL ATACADISTA");
    EXPECT_EQ(depois, esperado);
}

}  // namespace
