// The duplicate-document check of the entity record form over 200,000 entities,
// half legal entities with masked CNPJs and half natural persons with masked CPFs
// and state registrations: `check_ms` is the time from leaving the document edit
// of a new row until the check has answered (target under 300 ms: the clerk
// waits on it, and it strips the punctuation of every row's document).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/LibraryBench.h"
#include "bench/WidgetBench.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "host/dbpackages/Logon.h"
#include "platform/ui/ScriptedDialogs.h"

namespace {

constexpr int kEntidades = 200000;

struct Banco : LibraryBench {
    Banco() : LibraryBench(Linhas()) { host::dbpackages::Logon::SetSessionUser(connection, QStringLiteral("DEMO")); }

    static QString Linhas() {
        return QStringLiteral(R"(
            INSERT INTO "TARVO.CONFIG_TARVO" (CODIGO_PAIS_EMPRESA, UTILIZA_WEBSERVICE_CEP, VALIDAR_CNPJ_CPF,
                                              MASCARA_CPF, MASCARA_CNPJ)
              VALUES (55, 0, 0, '999.999.999-99;0;_', '99.999.999/9999-99;0;_');
            WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1)
              INSERT INTO "TARVO_VEN.ENTIDADE" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ,
                                                RG_INSCRICAO, ATIVA)
              SELECT I, I, 'ENTIDADE ' || I, CASE WHEN I % 2 = 0 THEN 'J' ELSE 'F' END,
                     CASE WHEN I % 2 = 0
                          THEN substr(printf('%014d', I * 7919), 1, 2) || '.' || substr(printf('%014d', I * 7919), 3, 3)
                               || '.' || substr(printf('%014d', I * 7919), 6, 3) || '/'
                               || substr(printf('%014d', I * 7919), 9, 4) || '-' || substr(printf('%014d', I * 7919), 13, 2)
                          ELSE substr(printf('%011d', I * 131), 1, 3) || '.' || substr(printf('%011d', I * 131), 4, 3)
                               || '.' || substr(printf('%011d', I * 131), 7, 3) || '-' || substr(printf('%011d', I * 131), 10, 2)
                     END,
                     '13.' || printf('%06d', I) || '-1', 1
                FROM N;
        )").arg(kEntidades);
    }
};

Banco& TheBanco() {
    static Banco* banco = new Banco;
    return *banco;
}

using Relogio = std::chrono::steady_clock;

// Leaves the document of a new row of that legal form, with a document no one
// holds, so that the statement reads every row and finds nothing.
void Verifica(benchmark::State& state, const char* tipo, const char* documento) {
    TheBanco();
    ui::ScriptedDialogs dialogs([&](const QString& m) { state.SkipWithError(m.toStdString().c_str()); });
    auto* form = new U_Entidade2_Detalhe::TF_Entidade2_Detalhe;
    U_Entidade2_Detalhe::F_Entidade2_Detalhe = form;
    U_Entidade2_Detalhe::CriaConsultaSefaz = nullptr;
    form->PreparaDetalhe(0, true);
    form->FormShow(form);
    db::Query& q = *form->qryEntidade;
    q.FieldByName(QStringLiteral("TIPO_ENTIDADE")).SetAsString(QString::fromLatin1(tipo));
    q.FieldByName(QStringLiteral("RG_INSCRICAO")).SetAsString(QStringLiteral("13.999999-1"));
    double total = 0;
    for (auto _ : state) {
        q.FieldByName(QStringLiteral("CPF_CNPJ")).SetAsString(QString::fromLatin1(documento));
        const auto inicio = Relogio::now();
        form->dbeCPF_CNPJExit(form->dbeCPF_CNPJ);
        total += std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
    }
    state.counters["check_ms"] = total / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    q.Cancel();
    form->Free();
    TheBanco().connection.Rollback();
}

void BM_DuplicateCheckLegalEntity(benchmark::State& state) { Verifica(state, "J", "11.222.333/0001-81"); }
BENCHMARK(BM_DuplicateCheckLegalEntity)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DuplicateCheckNaturalPerson(benchmark::State& state) { Verifica(state, "F", "529.982.247-25"); }
BENCHMARK(BM_DuplicateCheckNaturalPerson)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
