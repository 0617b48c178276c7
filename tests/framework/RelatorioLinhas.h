#pragma once
// A report of numbered lines, eleven to an A4 page, that counts its preparations;
// and the dialog script of the report screens' tests.
#include <gtest/gtest.h>

#include "platform/report/Report.h"
#include "platform/ui/ScriptedDialogs.h"

struct RelatorioLinhas {
    explicit RelatorioLinhas(int linhas) {
        rel.SetRowProvider([this, linhas](int row) {
            atual = row + 1;
            return row < linhas;
        });
        rel.BeforePrint = [this] { ++preparacoes; };
        rel.Detail().SetHeight(25).AddText([this] { return QStringLiteral("Linha %1").arg(atual); }, {0, 0, 100, 8});
    }
    report::Report rel;
    int atual = 0;
    int preparacoes = 0;
};

inline ui::ScriptedDialogs::FailureReporter FalhaNoDialogo() {
    return [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
}
