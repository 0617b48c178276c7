// A record form of 300 components on 20 tabs, described as a table and built with
// the form builder over one record: the time to build it, translate it and show it
// (its first tab painted), and the time to open another tab for the first time.
#include <QApplication>
#include <QString>

#include "bench/WidgetBench.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Translation.h"

namespace {

constexpr int Tabs = 20;

db::Database& Data() {
    static db::Database* database = [] {
        static db::Connection connection;
        connection.Open(QStringLiteral(":memory:"));
        QString columns;
        for (int i = 0; i < 10; ++i) columns += QStringLiteral(", T%1 VARCHAR2(40)").arg(i);
        connection.ExecuteScript(QStringLiteral("CREATE TABLE CLI (ID NUMBER(9), ATIVA VARCHAR2(1), TIPO VARCHAR2(1),"
                                                " UF VARCHAR2(2), NASC DATE, LIMITE NUMBER(15,2)%1);"
                                                "INSERT INTO CLI (ID, ATIVA, TIPO, UF, LIMITE, T0) VALUES (1, '1', 'J',"
                                                " 'PR', 1500.5, 'CLIENTE UM')")
                                     .arg(columns));
        auto* d = new db::Database;
        d->Attach(connection);
        return d;
    }();
    return *database;
}

// Fifteen components a tab: ten edits, a date, a currency, a check box, a radio
// group and a combo, in two columns of pairs; the last tab is a grid instead.
ui::FormTable Table() {
    using ui::Kind;
    ui::FormTable t{{.name = "PageControl1", .kind = Kind::PageControl, .stretch = true}};
    for (int tab = 0; tab < Tabs; ++tab) {
        const QString sheet = QStringLiteral("ts%1").arg(tab);
        t.push_back({.name = sheet, .kind = Kind::TabSheet, .parent = "PageControl1",
                     .caption = QStringLiteral("Página %1").arg(tab), .fieldColumns = 2});
        auto name = [&](const char* prefix, int i) { return QStringLiteral("%1%2_%3").arg(QLatin1String(prefix)).arg(tab).arg(i); };
        for (int i = 0; i < 10; ++i)
            t.push_back({.name = name("dbe", i), .kind = Kind::DBEdit, .parent = sheet,
                         .caption = QStringLiteral("Campo de texto %1").arg(i), .source = "ds",
                         .field = QStringLiteral("T%1").arg(i), .width = 10 + 3 * i, .hint = "Um texto"});
        t.push_back({.name = name("dbd", 0), .kind = Kind::DBDateEdit, .parent = sheet, .caption = "Nascimento",
                     .source = "ds", .field = "NASC", .width = 10});
        t.push_back({.name = name("dbv", 0), .kind = Kind::DBCurrencyEdit, .parent = sheet, .caption = "Limite",
                     .source = "ds", .field = "LIMITE", .width = 14, .format = "###,###,##0.00"});
        t.push_back({.name = name("dbc", 0), .kind = Kind::DBCheckBox, .parent = sheet, .caption = "Ativa",
                     .source = "ds", .field = "ATIVA"});
        t.push_back({.name = name("rg", 0), .kind = Kind::DBRadioGroup, .parent = sheet, .caption = "Forma jurídica",
                     .source = "ds", .field = "TIPO",
                     .items = {{"Pessoa Jurídica", "J"}, {"Pessoa Física", "F"}, {"Exterior", "E"}}});
        t.push_back({.name = name("cb", 0), .kind = Kind::DBComboBox, .parent = sheet, .caption = "UF",
                     .source = "ds", .field = "UF", .width = 4, .items = {{"PR"}, {"SC"}, {"RS"}, {"SP"}}});
    }
    return t;
}

struct Screen {
    db::Query query{Data(), QStringLiteral("qryCliente")};
    db::DataSource source{&query};
    ui::LangDispatcher dispatcher;
    ui::Form* form = nullptr;

    Screen() {
        query.SQL().SetText(QStringLiteral("SELECT * FROM CLI"));
        query.Open();
    }
    ~Screen() {
        if (form) form->Free();
    }
    void BuildAndShow(const ui::FormTable& table) {
        form = new ui::Form;
        form->setObjectName(QStringLiteral("F_Cliente"));
        auto* lang = new ui::Translation(form, QStringLiteral("siLang_F_Cliente"), &dispatcher);
        ui::FormBuilder b(*form, lang);
        b.Source(QStringLiteral("ds"), &source);
        b.Build(table);
        form->show();
        QApplication::processEvents();
        form->grab();  // paints what the user sees
    }
};

void BM_BuildAndShowFormOf300Components(benchmark::State& state) {
    const ui::FormTable table = Table();
    for (auto _ : state) {
        state.PauseTiming();
        Screen s;
        state.ResumeTiming();
        s.BuildAndShow(table);
        benchmark::DoNotOptimize(s.form);
        state.PauseTiming();
        s.form->Free();
        s.form = nullptr;
        state.ResumeTiming();
    }
    state.counters["components"] = double(table.size());
}
BENCHMARK(BM_BuildAndShowFormOf300Components)->Unit(benchmark::kMillisecond);

void BM_OpenATabTheFirstTime(benchmark::State& state) {
    const ui::FormTable table = Table();
    for (auto _ : state) {
        state.PauseTiming();
        Screen s;
        s.BuildAndShow(table);
        auto* pages = s.form->Find<ui::PageControl>(QStringLiteral("PageControl1"));
        state.ResumeTiming();
        pages->SetActivePageIndex(Tabs / 2);
        QApplication::processEvents();
        s.form->grab();
        state.PauseTiming();
        s.form->Free();
        s.form = nullptr;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenATabTheFirstTime)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
