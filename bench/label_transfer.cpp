// The label transfer of an export order with 5,000 open boxes of one product, all
// made by a plant released on the destination: one run moves every box by count
// ("Quantidade Etiquetas" 5000), in one transaction, and reports. `run_ms` is the
// time from "Transferir" until the run has committed and the list is read again.
#include <chrono>

#include "bench/LibraryBench.h"
#include "bench/WidgetBench.h"
#include "export_sales/U_OrdemVendaExportacaoProducao.h"
#include "export_sales/U_OrdemVendaExportacaoTransferenciaEtq.h"
#include "host/dbpackages/Logon.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/GridLevels.h"
#include "platform/ui/ScriptedDialogs.h"

namespace {

constexpr int kCaixas = 5000;

struct Banco : LibraryBench {
    Banco() : LibraryBench(Linhas()) {
        host::dbpackages::Logon::SetSessionUser(connection, QStringLiteral("DEMO"));
        connection.Execute(QStringLiteral("BEGIN TARVO.PKG_TARVO.SET_EMPRESA(27); END;"));
    }

    static QString Linhas() {
        return QStringLiteral(R"(
            INSERT INTO "TARVO_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (27, 'Ventana Alimentos S/A');
            INSERT INTO "TARVO.USUARIO_EMPRESA" (USERNAME, CODIGO_EMPRESA) VALUES ('DEMO', 27);
            INSERT INTO "TARVO_VEN.PARAMETRO_EXPORTACAO" (CODIGO_EMPRESA) VALUES (27);
            INSERT INTO "TARVO_VEN.PRODUTO" (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, TARA) VALUES (1, 1, 'PRODUTO 1', 0.5);
            INSERT INTO "TARVO_PCP.LINHA_PRODUCAO" (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DESCRICAO, ATIVA) VALUES (1, 27, 'LINHA 1', 1);
            INSERT INTO "TARVO_VEN.ORDEM_VENDA" (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, CATEGORIA, TIPO, PRE_PAGAMENTO)
              VALUES (1, 27, 'ORIGEM', 'C', 'ED', 'F');
            INSERT INTO "TARVO_VEN.ORDEM_VENDA" (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, CATEGORIA, TIPO, PRE_PAGAMENTO)
              VALUES (2, 27, 'DESTINO', 'C', 'ED', 'F');
            INSERT INTO "TARVO_VEN.ORDEM_VENDA_ITEM" (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO) VALUES (1, 2, 1);
            INSERT INTO "TARVO_VEN.ORDEM_VENDA_LINHA_PRODUCAO" (ID_ORDEM_VENDA_LINHA_PRODUCAO, ID_ORDEM_VENDA, CODIGO_EMPRESA)
              VALUES (1, 2, 27);
            WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1)
              INSERT INTO "TARVO_PCP.LOTE_ENTRADA" (ID_LOTE_ENTRADA, ID_ORDEM_VENDA, CODIGO_EMPRESA, ID_LINHA_PRODUCAO,
                SEQUENCIAL_PRODUTO, NUMERO_CAIXA, DATA_PRODUCAO, QUANTIDADE, PESO, TARA_TOTAL)
              SELECT I, 1, 27, 1, 1, 'CX' || I, 45300 + I % 20, 1, 25, 0 FROM N;
        )").arg(kCaixas);
    }
};

int NoDestino(db::Connection& c) {
    db::NativeStatement contagem(c, QStringLiteral(R"(SELECT COUNT(*) FROM "TARVO_PCP.LOTE_ENTRADA" WHERE ID_ORDEM_VENDA = 2)"));
    contagem.Step();
    return int(contagem.ColumnValue(0).AsLargeInt());
}

Banco& TheBanco() {
    static Banco* banco = new Banco;
    return *banco;
}

void BM_LabelTransferByCount(benchmark::State& state) {
    Banco& banco = TheBanco();
    ui::ScriptedDialogs dialogs([&](const QString& m) { state.SkipWithError(m.toStdString().c_str()); });
    db::Query etiquetas(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), QStringLiteral("Q_EtqOv"));
    etiquetas.SQL().SetText(U_OrdemVendaExportacaoProducao::SQL_EtqOv());
    db::UpdateSQL marcas(QStringLiteral("upd_EtqOv"));
    etiquetas.SetCachedUpdates(true);
    etiquetas.SetUpdateObject(&marcas);
    db::DataSource fonte(&etiquetas);
    auto* grade = new ui::LevelGrid(nullptr, QStringLiteral("grdEtqOv"));
    grade->AddLevel({.source = &fonte, .columns = {{.field = "NUMERO_CAIXA"}, {.field = "LINHA_PRODUCAO", .group = 0}}});
    using Relogio = std::chrono::steady_clock;
    double total = 0;
    int movidas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        banco.connection.Execute(QStringLiteral("UPDATE TARVO_PCP.LOTE_ENTRADA SET ID_ORDEM_VENDA = 1"));
        etiquetas.Close();
        etiquetas.ParamByName(QStringLiteral("ID_ORDEM_VENDA")).SetAsFloat(1);
        etiquetas.Open();
        auto* f = new U_OrdemVendaExportacaoTransferenciaEtq::TF_OrdemVendaExportacaoTransferenciaEtq(nullptr, etiquetas,
                                                                                                     *grade);
        f->vIdOrdemVendaOrigem = 1;
        f->edtOrdemVenda->SetText(QStringLiteral("2"));
        f->edtOrdemVendaExit(f->edtOrdemVenda);
        f->edtProduto->SetText(QStringLiteral("1"));
        f->edtProdutoExit(f->edtProduto);
        f->rgCriterio->SetItemIndex(int(U_OrdemVendaExportacaoTransferenciaEtq::Criterio::QuantidadeEtiquetas));
        f->edtQtdEtq->SetText(QString::number(kCaixas));
        f->edtQtdEtqExit(f->edtQtdEtq);
        dialogs.ExpectMessage();
        state.ResumeTiming();
        const auto inicio = Relogio::now();
        f->B_TransferenciaClick(f->B_Transferencia);
        total += std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
        state.PauseTiming();
        movidas = kCaixas - etiquetas.RecordCount();
        f->Free();
        // Every box asked for left the origin's list and now belongs to the destination.
        const bool feito = bench::Expect(state, movidas, kCaixas, "boxes moved off the list") &&
                           bench::Expect(state, NoDestino(banco.connection), kCaixas, "boxes on the destination order");
        if (!feito) break;  // a failed check has stopped the timer: it may not resume
        state.ResumeTiming();
    }
    state.counters["run_ms"] = total / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["boxes_moved"] = movidas;
    delete grade;
}
BENCHMARK(BM_LabelTransferByCount)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
