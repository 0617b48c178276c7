// The commodities transaction register of a period of 5,000 export orders
// (TARVO_RTC_ORDERS in the environment: any other number) with 5 product lines
// each, on the library's own connection to a database file: the whole export to
// the register file (the three pauses left out; 7 lines an order), and the
// conference report (5 lines an order) up to its first page drawn. Targets: the
// file of 100,000 lines (14,286 orders) under 2 s, the report's first page under
// 0.3 s whatever its length (first_page_ms; the iteration's time is the whole
// report laid out).
#include <QDir>
#include <chrono>
#include <QFile>
#include <QTemporaryDir>

#include "bench/WidgetBench.h"
#include "frame1/U_ApuracaoRegistroTransacaoCommodities.h"
#include "frame1/Ventrel.h"
#include "host/HostDatabase.h"
#include "host/dbpackages/PasswordHash.h"
#include "platform/print/CodePage.h"
#include "platform/report/Report.h"
#include "platform/report/SheetPainter.h"
#include "platform/ui/ScriptedDialogs.h"

namespace {

const int kOrders = [] {
    const int asked = qEnvironmentVariableIntValue("TARVO_RTC_ORDERS");
    return asked > 0 ? asked : 5000;
}();
constexpr int kLines = 5;
// The demo's own November (schema/demo/rtc_register.sql): 3 orders with 4 product
// lines in all, which the period takes too.
constexpr int kDemoOrders = 3;
constexpr int kDemoLines = 4;

// Orders 100001 and up for company 9 in November 2026, each with its invoice,
// container, order, outgoing note, active electronic invoice and 5 lines.
void FillPeriod(db::Connection& c) {
    const QString orders = QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 100001 UNION ALL SELECT I + 1 FROM N WHERE I < %1) ")
                               .arg(100000 + kOrders);
    const char* inserts[] = {
        R"(INSERT INTO "TARVO_VEN.ORDEM_VENDA" (ID_ORDEM_VENDA, CODIGO_EMPRESA, CODIGO_MOEDA, CODIGO_CLIENTE, ID_INCOTERMS,
             NUMERO_REFERENCIA_FRIGORIFICO, DATA_ASSINATURA, DATA_CRIACAO, RTC_FONTECOMPOSICAOPRECO)
           SELECT I, 9, 6101, 6101 + I % 3, 6101, 'VT-' || I, 46310, 46310, 'Cotação de referência' FROM N)",
        R"(INSERT INTO "TARVO_VEN.INVOICE" (ID_INVOICE, ID_ORDEM_VENDA) SELECT I, I FROM N)",
        R"(INSERT INTO "TARVO_VEN.PEDIDO" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO) SELECT I, 9, I FROM N)",
        R"(INSERT INTO "TARVO_VEN.CONTAINER" (ID_CONTAINER, ID_INVOICE, SEQUENCIAL_PEDIDO) SELECT I, I, I FROM N)",
        R"(INSERT INTO "TARVO_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, SITUACAO, CODIGO_EMPRESA, DATA_EMISSAO, ESPECIE, SERIE, NUMERO_DOCUMENTO)
           SELECT I, 'A', 9, 46327 + I % 29, 'NFE', '1', I FROM N)",
        R"(INSERT INTO "TARVO_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, ID_NOTA_FISCAL, SITUACAO)
           SELECT I, 9, I, I, I, 'A' FROM N)",
    };
    c.StartTransaction();
    for (const char* insert : inserts) c.ExecuteNative(orders + QString::fromUtf8(insert));
    for (int line = 0; line < kLines; ++line)
        c.ExecuteNative(orders + QStringLiteral(R"(INSERT INTO "TARVO_VEN.ORDEM_VENDA_ITEM" (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA,
             SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) SELECT I * 10 + %1, I, 6101 + %1 % 3, 1000 + %1 + I % 7 * 0.25, 5.85 FROM N)")
                                           .arg(line));
    c.Commit();
}

struct Ambiente {
    QTemporaryDir folder;
    std::unique_ptr<host::HostDatabase> database;
    ui::ScriptedDialogs dialogs{[](const QString& m) { qFatal("%s", qPrintable(m)); }};
    U_ApuracaoRegistroTransacaoCommodities::TF_ApuracaoRegistroTransacaoCommodities* form = nullptr;

    Ambiente() {
        qputenv("TARVO_DATABASE_ROLEPASSWORD", "Papel2026");
        const QString path = folder.filePath("tarvo.db");
        database = std::make_unique<host::HostDatabase>(path);
        db::Params pw;
        pw.Add(QStringLiteral("PW"), host::dbpackages::PasswordHash::Make(QStringLiteral("demo"), 1000));
        database->Connection().ExecuteNative(QStringLiteral(R"(UPDATE "SYS.USER$" SET PASSWORD = :PW WHERE NAME = 'DEMO')"), pw);
        FillPeriod(database->Connection());
        Ventrel::InicializaBiblioteca();
        const QByteArray text = print::CodePage(QStringLiteral("CP1252"))
                                    .EncodeText(QStringLiteral("SERVER NAME=%1\r\nUSER NAME=DEMO\r\nPASSWORD=demo\r\nDEFAULT COMPANY=9").arg(path));
        Ventrel::DBSyncXE(text.constData());
        form = new U_ApuracaoRegistroTransacaoCommodities::TF_ApuracaoRegistroTransacaoCommodities(&Ventrel::Application());
        form->Pausa = [](int) {};
        form->FormShow(nullptr);
        form->cxDataInicial->SetDate(QDate(2026, 11, 1));
        form->cxDataFinal->SetDate(QDate(2026, 11, 30));
        form->cxbtneditSalvar->SetText(folder.filePath("registro.txt"));
    }
};

Ambiente& TheAmbiente() {
    static Ambiente* ambiente = new Ambiente;
    return *ambiente;
}

// The lines of the register file: the company's, and per order its contract, its
// counterparty and its product lines.
qsizetype LinesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().count("\r\n") : -1;
}

void BM_RegisterFile(benchmark::State& state) {
    Ambiente& a = TheAmbiente();
    qint64 bytes = 0;
    for (auto _ : state) {
        a.dialogs.ExpectMessage(QStringLiteral("Confirma a geração do Arquivo RTC?")).Answer(ui::mrYes);
        a.dialogs.ExpectMessage(QStringLiteral("Arquivos gerados com sucesso!"));
        a.form->btnExportar->Click();
        bytes = QFile(a.folder.filePath("registro.txt")).size();
    }
    state.counters["orders"] = kOrders;
    state.counters["bytes"] = double(bytes);
    const qsizetype lines = 1 + 2 * (kOrders + kDemoOrders) + kOrders * kLines + kDemoLines;
    bench::Expect(state, LinesOf(a.folder.filePath("registro.txt")), lines, "register lines");
}
BENCHMARK(BM_RegisterFile)->Unit(benchmark::kMillisecond)->Iterations(1);

// As the preview shows it: the first page drawn as soon as it is final.
void BM_ReportFirstPage(benchmark::State& state) {
    Ambiente& a = TheAmbiente();
    int pages = 0;
    bool firstDrawn = false;
    using Clock = std::chrono::steady_clock;
    Clock::time_point start;
    double firstPage = 0;
    a.form->MostraRelatorio = [&](report::Report& r) {
        const report::Document document = r.Prepare([&](const report::Document& composing, int finalPages) {
            if (firstDrawn || finalPages < 1) return;
            firstDrawn = !report::SheetPainter::Render(composing, 0, 96).isNull() && composing.Pages(0).Contains(u"6101"_qs);
            firstPage += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        });
        pages = document.PageCount();
    };
    for (auto _ : state) {
        firstDrawn = false;
        start = Clock::now();
        a.form->btnVisualizar->Click();
        if (!bench::Expect(state, firstDrawn, true, "the first page drawn with its first client")) break;
    }
    state.counters["first_page_ms"] = firstPage / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["pages"] = pages;
    // Twenty-odd product lines a page: at least one page per 40 lines, at most one per 10.
    if (bench::Expect(state, pages >= kOrders * kLines / 40, true, "pages for the lines"))
        bench::Expect(state, pages <= kOrders * kLines / 10, true, "pages for the lines");
}
BENCHMARK(BM_ReportFirstPage)->Unit(benchmark::kMillisecond)->Iterations(1);

// The report's rows alone, without laying them out.
void BM_ReportRows(benchmark::State& state) {
    Ambiente& a = TheAmbiente();
    db::Query& q = a.form->Q_Relatorio;
    for (auto _ : state) {
        q.Close();
        q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(9);
        q.ParamByName(QStringLiteral("data_inicial")).SetAsDateTime(QDate(2026, 11, 1).startOfDay());
        q.ParamByName(QStringLiteral("data_final")).SetAsDateTime(QDate(2026, 11, 30).startOfDay());
        q.Open();
        q.Last();
    }
    state.counters["rows"] = q.RecordCount();
    bench::Expect(state, q.RecordCount(), kOrders * kLines + kDemoLines, "report rows");
}
BENCHMARK(BM_ReportRows)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
