// The host's error wording (TARVO.PKG_ERRO) and its accounting inconsistencies
// (TARVO_FIS.PKG_INCONSISTENCIA_CONTABIL), called as the libraries call them.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "host/HostDatabase.h"
#include "host/dbpackages/PKG_ERRO.h"
#include "platform/db/NativeStatement.h"

namespace {

using host::dbpackages::PKG_ERRO::MensagemErro;

TEST(PKG_ERRO, WordsTheErrorsAUserCanActOnAndPassesTheRestUnchanged) {
    struct Case {
        const char* raw;
        const char* shown;
    };
    const Case cases[] = {
        {"ORA-00001: unique constraint (TARVO_VEN.VEN0580_0009) violated",
         "Registro já cadastrado. Não é permitido duplicar o registro. (TARVO_VEN.VEN0580_0009)"},
        {"ORA-02292: integrity constraint (TARVO_FIN.FK_CLIENTE) violated - child record found",
         "Registro não pode ser excluído: existem registros que dependem dele. (TARVO_FIN.FK_CLIENTE)"},
        {"ORA-02291: integrity constraint violated - parent key not found", "Registro relacionado não encontrado."},
        {"ORA-20010: Nota já impressa.\nORA-06512: at line 4", "Nota já impressa."},
        {"Database 'Data_Base' not found", "Database 'Data_Base' not found"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(MensagemErro(QString::fromUtf8(c.raw)), QString::fromUtf8(c.shown)) << c.raw;
}

TEST(PKG_ERRO, CallableFromSql) {
    host::HostDatabase database(":memory:");
    db::Params p;
    p.Add("1", QStringLiteral("ORA-00001: unique constraint (X.Y) violated"));
    db::NativeStatement st = database.Connection().Prepare("select tarvo.pkg_erro.mensagem_erro(:1) mensagem from dual");
    st.Bind(p);
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.ColumnValue(0).AsString(), "Registro já cadastrado. Não é permitido duplicar o registro. (X.Y)");
}

int Rows(db::Connection& c) {
    db::NativeStatement st(c, R"(SELECT COUNT(*) FROM "TARVO_FIS.INCONSISTENCIA_CONTABILIZACAO")");
    return st.Step() ? st.ColumnValue(0).AsInteger() : -1;
}

TEST(PKG_INCONSISTENCIA_CONTABIL, NotesOfASessionAreWrittenOnlyByItAndForgottenWhenCleared) {
    QTemporaryDir dir;
    host::HostDatabase first(dir.filePath("db"));
    host::HostDatabase second(dir.filePath("db"));
    first.Connection().Execute("BEGIN TARVO_FIS.PKG_INCONSISTENCIA_CONTABIL.registra_inconsistencia(1, SYSDATE, 'K', 'NFS', '10', 'Conta inexistente'); END;");
    second.Connection().Execute("BEGIN TARVO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia; END;");
    EXPECT_EQ(Rows(first.Connection()), 0) << "another session's notes are not its own";
    first.Connection().Execute("BEGIN TARVO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia; END;");
    EXPECT_EQ(Rows(first.Connection()), 1);
    first.Connection().Execute("BEGIN TARVO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia; DELETE TARVO_FIS.INCONSISTENCIA_CONTABILIZACAO; END;");
    first.Connection().Execute("BEGIN TARVO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia; END;");
    EXPECT_EQ(Rows(first.Connection()), 0);
}

}  // namespace
