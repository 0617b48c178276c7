// A dataset of 100,000 rows and 20 columns (integers, floats, dates and texts in
// turn) written to an XLSX file with typed cells, as the report screens export
// it. items_per_second counts rows. The rows are filled once, outside the timing.
#include "bench/BenchMain.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include "framework/U_PlanilhaXLSX.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/Field.h"

namespace {

constexpr int kColumns = 20;

std::unique_ptr<db::ClientDataSet> Rows(int count) {
    const db::FieldType types[] = {db::FieldType::Integer, db::FieldType::Float, db::FieldType::DateTime,
                                   db::FieldType::Text};
    auto data = std::make_unique<db::ClientDataSet>(QStringLiteral("Q_Registro"));
    for (int c = 0; c < kColumns; ++c) data->AddField(QStringLiteral("CAMPO_%1").arg(c), types[c % 4]);
    data->CreateDataSet();
    const QDateTime start(QDate(2024, 1, 1), QTime(0, 0));
    for (int r = 0; r < count; ++r) {
        data->Append();
        for (int c = 0; c < kColumns; ++c) {
            db::Field& f = data->Fields(c);
            switch (c % 4) {
                case 0: f.SetAsInteger(r * kColumns + c); break;
                case 1: f.SetAsFloat(r * 1.25 + c); break;
                case 2: f.SetAsDateTime(start.addDays(r % 3650)); break;
                default: f.SetAsString(QStringLiteral("Produto %1 coluna %2").arg(r).arg(c)); break;
            }
        }
        data->Post();
    }
    data->First();
    return data;
}

void BM_XlsxExport(benchmark::State& state) {
    const int count = int(state.range(0));
    const auto data = Rows(count);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("planilha.xlsx"));
    for (auto _ : state) U_PlanilhaXLSX::GravaDataSet(*data, path, QStringLiteral("Relatório"));
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_XlsxExport)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return bench::Run(argc, argv);
}
