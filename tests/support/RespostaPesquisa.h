#pragma once
// Answers the library's search dialog in a test: gives the values one column
// listed, and chooses the row holding `escolha` in that column (Null, or a value
// not listed: the search is cancelled).
#include <QStringList>
#include <functional>

#include "framework/C_PesquisaGlobal5.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"

namespace testsupport {

inline QStringList RespondePesquisa(ui::ScriptedDialogs& dialogs, C_PesquisaGlobal5::TF_PesquisaGlobal5& pesquisa,
                                    const std::function<void()>& abre, const char* coluna, const db::Value& escolha) {
    QStringList listados;
    const QString nome = QString::fromUtf8(coluna);
    dialogs.ExpectModal(QStringLiteral("F_PesquisaGlobal5"), [&](ui::Form& p) {
        db::DataSet& q = pesquisa.Query;
        for (q.First(); !q.Eof(); q.Next()) listados << q.FieldByName(nome).AsString();
        if (escolha.IsNull() || !q.Locate(nome, escolha)) {
            p.SetModalResult(ui::mrCancel);
            return;
        }
        ui::FormDriver(p).Click(QStringLiteral("B_OK"));
    });
    abre();
    return listados;
}

}  // namespace testsupport
