#pragma once
// The library bound to a session whose demo table holds a few rows chosen to
// provoke the search and filter faults: a quote, a percent sign and an accent in
// the names, an inactive row, and dates and numbers to compare.
#include <QDate>

#include "LibraryFixture.h"
#include "platform/ui/FormDriver.h"

class DemoPesquisa : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        struct Linha {
            int codigo;
            const char16_t* nome;
            const char16_t* cidade;
            double valor;
            QDate data;
            int ativo;
        };
        const Linha linhas[] = {
            {1, u"O'BRIEN FERRAGENS", u"Cuiabá", 150.5, QDate(2024, 1, 10), 1},
            {2, u"DESCONTO 50% LTDA", u"Sinop", 99.9, QDate(2024, 2, 20), 1},
            {3, u"JOSÉ DA SILVA", u"Cuiabá", 10, QDate(2023, 12, 31), 1},
            {4, u"josé pereira", u"Sorriso", 2500, QDate(2024, 3, 1), 0},
            {5, u"MARIA APARECIDA", u"Cáceres", 0, QDate(2024, 3, 15), 1},
        };
        for (const Linha& l : linhas)
            fx.Insert("TARVO.DEMO_PESQUISA", {{"CODIGO", l.codigo},
                                              {"NOME", QString::fromUtf16(l.nome)},
                                              {"CIDADE", QString::fromUtf16(l.cidade)},
                                              {"VALOR", l.valor},
                                              {"DATA_CADASTRO", db::Value(l.data)},
                                              {"ATIVO", l.ativo}});
    }

    static const QString& SelectDemo() {
        static const QString sql = QStringLiteral("SELECT CODIGO, NOME, CIDADE, VALOR FROM TARVO.DEMO_PESQUISA");
        return sql;
    }
};
