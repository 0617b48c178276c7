// The client role form of one client among 100,000, with 1,000,000 credit requests
// in all and 100 rows in each of its lists: `show_ms` is the time of the form's
// show set-up (target under 500 ms: the clerk waits on it; the client's current
// credit request must be found without reading the whole request table), and
// `create_ms` the creation before it, which opens the client row.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/LibraryBench.h"
#include "bench/WidgetBench.h"
#include "entities/U_Entidade2_Cliente.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "host/dbpackages/Logon.h"
#include "platform/ui/ScriptedDialogs.h"

namespace {

constexpr int kClientes = 100000;
// Ten requests for each client. The fill script relies on this ratio, so change it together with
// kClientes.
constexpr int kSolicitacoes = 1000000;
constexpr int kLinhasPorLista = 100;
// Must lie between 1 and kClientes, or the list rows would belong to a client that was never
// inserted.
constexpr int kCliente = 4242;

struct Banco : LibraryBench {
    // The base constructor fills the tables and prepares the session first. Only then can the user
    // be set and the package call select company 1, which the script has inserted.
    Banco() : LibraryBench(Linhas()) {
        host::dbpackages::Logon::SetSessionUser(connection, QStringLiteral("DEMO"));
        connection.Execute(QStringLiteral("BEGIN TARVO.PKG_TARVO.SET_EMPRESA(1); END;"));
    }

    static QString Linhas() {
        return QStringLiteral(R"(
            INSERT INTO "TARVO.CONFIG_TARVO" (CODIGO_PAIS_EMPRESA, UTILIZA_WEBSERVICE_CEP, CONTROLA_DEPENDENTE,
                                              CLIENTE_FORNECEDOR, APROVACAO_LIMITE_CREDITO, MASCARA_CPF, MASCARA_CNPJ)
              VALUES (55, 0, 1, 1, 1, '999.999.999-99;0;_', '99.999.999/9999-99;0;_');
            INSERT INTO "TARVO_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (1, 'MODELO', 'AGRI');
            INSERT INTO "TARVO_PDV.PARAMETRO_EMPRESA" (CODIGO_EMPRESA) VALUES (1);
            INSERT INTO "TARVO_VEN.TABELA_PRECO" (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA)
              VALUES (1, 1, 'TABELA', 1);
            WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1)
              INSERT INTO "TARVO_VEN.ENTIDADE" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, TIPO_ENTIDADE, CPF_CNPJ, ATIVA)
              SELECT I, I, 'CLIENTE ' || I, 'C' || I, 'J', printf('%014d', I), 1 FROM N;
            WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1)
              INSERT INTO "TARVO_FIN.CLIENTE" (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, ORIGEM, CGC, CGC_MATRIZ,
                                               HORARIO_RECEBIMENTO, LIMITE_CREDITO, ID_LIMITE_SOLICITACAO)
              SELECT I, I, 'CLIENTE ' || I, 'C', printf('%014d', I), printf('%014d', I - I % 50),
                     'DAS ' || (I % 12) || ' HORAS', 0, I * 10 FROM N;
            INSERT INTO "TARVO_VEN.RELACIONAMENTO_ENTIDADE" (ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE)
              SELECT ID_ENTIDADE, ID_ENTIDADE, 1 FROM "TARVO_FIN.CLIENTE";
            WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %2)
              INSERT INTO "TARVO_FIN.LIMITE_SOLICITACAO" (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, VALOR_SOLICITADO, SITUACAO)
              SELECT I, (I + 9) / 10, 1000 + I % 7, 'P' FROM N;
            CREATE TEMP TABLE L(I);
            WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %3) INSERT INTO L SELECT I FROM N;
            INSERT INTO "TARVO_FIN.DEPENDENTES" (SEQUENCIAL_DEPENDENTES, CODIGO_CLIENTE, NOME, SEXO, GRAU_PARENTESCO, INATIVO)
              SELECT I, %4, 'DEPENDENTE ' || I, 'M', 1, I % 2 FROM L;
            INSERT INTO "TARVO_FIN.CLIENTE_CONTATO" (ID_CLIENTE_CONTATO, CODIGO_CLIENTE, NOME) SELECT I, %4, 'CONTATO ' || I FROM L;
            INSERT INTO "TARVO_FIN.CLIENTE_CND" (ID_CLIENTE_CND, CODIGO_CLIENTE, NUMERO) SELECT I, %4, 'CND ' || I FROM L;
            INSERT INTO "TARVO_FIN.LOCAL_ENTREGA" (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, CODIGO_LOCAL) SELECT I, %4, I FROM L;
            INSERT INTO "TARVO_FIN.CLIENTE_PROPRIETARIO" (ID_CLIENTE_PROPRIETARIO, CODIGO_CLIENTE, NOME, PERCENTUAL)
              SELECT I, %4, 'SOCIO ' || I, 1 FROM L;
            INSERT INTO "TARVO_FIN.OCORRENCIA_CLIENTE" (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, HISTORICO)
              SELECT I, %4, 'OCORRENCIA ' || I FROM L;
            INSERT INTO "TARVO_FIN.CLIENTE_TABELA_PRECO" (ID_CLIENTE_TABELA_PRECO, CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, PADRAO)
              SELECT I, %4, 1, 0 FROM L;
            INSERT INTO "TARVO_FIN.HISTORICO_BLOQUEIO_CLIENTE" (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, TIPO)
              SELECT I, %4, 'B' FROM L;
            INSERT INTO "TARVO_VEN.SECAO_COMERCIAL_CLIENTE" (ID_SECAO_COMERCIAL_CLIENTE, CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO)
              SELECT I, %4, 1 FROM L;
            INSERT INTO "TARVO_AGR.PROPRIEDADE_RURAL" (ID_PROPRIEDADE_RURAL, CODIGO_PROPRIEDADE_RURAL, ID_ENTIDADE, NOME)
              SELECT I, I, %4, 'FAZENDA ' || I FROM L;
            INSERT INTO "TARVO_FIN.CLIENTE_DOCUMENTOS" (ID_CLIENTE_DOCUMENTO, CODIGO_CLIENTE) SELECT I, %4 FROM L;
            DROP TABLE L;
        )")
            .arg(kClientes)
            .arg(kSolicitacoes)
            .arg(kLinhasPorLista)
            .arg(kCliente);
    }
};

// Never deleted, so the database and data module outlast every form and no destructor runs for
// them at exit.
Banco& TheBanco() {
    static Banco* banco = new Banco;
    return *banco;
}

using Relogio = std::chrono::steady_clock;

// Reads the clock itself as the end of the span, so it must be called right after the work being
// timed. The result keeps fractions: 1500 microseconds give 1.5.
double Ms(Relogio::time_point desde) { return std::chrono::duration<double, std::milli>(Relogio::now() - desde).count(); }

void BM_ClientFormShow(benchmark::State& state) {
    TheBanco();
    // A message passed to this callback becomes the benchmark's error. It captures the state by
    // reference, so it must not outlive this function.
    ui::ScriptedDialogs dialogs([&](const QString& m) { state.SkipWithError(m.toStdString().c_str()); });
    auto* registro = new U_Entidade2_Detalhe::TF_Entidade2_Detalhe;
    // The record form is created, published in its unit's global and prepared for the client
    // before any client form exists. One record form serves all passes and stays outside both
    // timings.
    U_Entidade2_Detalhe::F_Entidade2_Detalhe = registro;
    registro->PreparaDetalhe(kCliente, false);
    double criacao = 0, exibicao = 0;
    for (auto _ : state) {
        // The clock restarts between the two steps, so creation time never counts as show time.
        // FormShow is called directly, which times the set-up without opening a window.
        auto inicio = Relogio::now();
        auto* cliente = new U_Entidade2_Cliente::TF_Entidade2_Cliente;
        criacao += Ms(inicio);
        inicio = Relogio::now();
        cliente->FormShow(cliente);
        exibicao += Ms(inicio);
        // A form that read nothing would look fast, so the dependents list must hold all 100 rows,
        // the inactive half included. SkipWithError does not leave the loop body: the cancel and
        // the free below still run, and the loop ends at its next test.
        if (cliente->Q_Dependentes->RecordCount() != kLinhasPorLista) state.SkipWithError("the lists were not read");
        // Cancel and Free fall outside both spans, and each pass starts with a new client form.
        cliente->qryCliente->Cancel();
        cliente->Free();
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["create_ms"] = criacao / n;
    state.counters["show_ms"] = exibicao / n;
    registro->Free();
    // Drops the changes still pending on the shared connection once both kinds of form are gone.
    TheBanco().connection.Rollback();
}
BENCHMARK(BM_ClientFormShow)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
