// Printing 500 invoices of the demo database with the Cumbrel layout, as a clerk's
// run does it: the host's screen and statements on the Oracle dialect, the
// layout's own queries, numbering under the lock, the printed mark, and each
// invoice's document delivered: rendered as the text grid in memory, written as
// ESC/P bytes to a file port, or added to the run's text file (tarvo-host print
// --text). The text file must cost about what the port costs: its time grows with
// the pages, not with the square of the run. Beside it, 500 stand-alone invoices
// on the Cumbrel form from the stand-alone invoice screen, in one document rendered
// to the text grid. One iteration is the whole run; items_per_second counts
// invoices.
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "bench/WidgetBench.h"
#include "framework/U_DataModule_Library.h"
#include "host/dbpackages/DbPackages.h"
#include "host/screens/TF_Nota_Avulsa.h"
#include "host/screens/TF_Nota_Faturada.h"
#include "layouts/invoice_standalone/U_Impressao_Nota_Avulsa_Cumbrel.h"
#include "layouts/invoice_out/U_Impressao_Nota_Saida_Cumbrel.h"
#include "platform/db/Connection.h"
#include "platform/db/oracle/Catalogue.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/print/Output.h"
#include "platform/print/PageGrid.h"
#include "platform/print/ScriptedDialogs.h"

namespace {

constexpr int kNotas = 500;
// The copies take keys above every key of the demo data.
constexpr int kPrimeira = 100000;
const QString kSchema = QStringLiteral(TARVO_SOURCE_DIR "/schema");

// Renders each invoice's document to the page grid and keeps only its size.
class Grade : public print::Output {
public:
    void Deliver(const print::Document& document, const print::PageSetup& setup) override {
        caracteres += print::RenderGrid(document, setup).size();
        paginas += int(document.Pages().size());
    }
    qsizetype caracteres = 0;
    int paginas = 0;
};

// Inserts into `tabela` kNotas copies of the rows `filtro` picks for copy n.i (1
// to kNotas), with `valores` (over the source row s and n.i) in `colunas`.
void Copia(db::Connection& c, const QString& tabela, const QString& colunas, const QString& valores, const QString& filtro) {
    c.ExecuteScript(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(kNotas) +
                    QStringLiteral("INSERT INTO \"%1\" (%2) SELECT %3 FROM n, \"%1\" s WHERE %4;")
                        .arg(tabela, colunas, valores, filtro));
}

// The demo's three company-1 invoices copied into 500, keys kPrimeira + 1 on,
// with their items, text rows, observations, ICMS summary and receivables.
void MultiplicaNotas(db::Connection& c) {
    const QString origem = QStringLiteral("((n.i - 1) % 3) + 1");
    const QString chave = QStringLiteral("%1 + n.i").arg(kPrimeira);
    Copia(c, u"TARVO_MAT.NOTA_SAIDA"_qs,
          u"SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_TRANSPORTADORA, "
          "SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, CODIGO_NATUREZA_OPERACAO, SITUACAO, TIPO_FRETE, DATA_EMISSAO, "
          "DATA_SAIDA, HORA_SAIDA, VALOR_TOTAL, FRETE, TOTAL_PRODUTOS, BASE_ICMS, IMPOSTO_ICMS, QUANTIDADE_VOLUMES, "
          "ESPECIE_VOLUMES, MARCA, PESO_BRUTO, PESO_LIQUIDO"_qs,
          chave + u", CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_TRANSPORTADORA, "
          "SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, CODIGO_NATUREZA_OPERACAO, SITUACAO, TIPO_FRETE, DATA_EMISSAO, "
          "DATA_SAIDA, HORA_SAIDA, VALOR_TOTAL, FRETE, TOTAL_PRODUTOS, BASE_ICMS, IMPOSTO_ICMS, QUANTIDADE_VOLUMES, "
          "ESPECIE_VOLUMES, MARCA, PESO_BRUTO, PESO_LIQUIDO"_qs,
          u"s.SEQUENCIAL_NOTA_SAIDA = "_qs + origem);
    Copia(c, u"TARVO_VEN.ITEM_SAIDA_PRODUTO"_qs,
          u"ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, ORDEM, QUANTIDADE, PESO_LIQUIDO, "
          "VALOR_UNITARIO, TOTAL_ITEM, ALIQUOTA_ICMS, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA, TIPO_FRETE"_qs,
          u"ID_ITEM_SAIDA_PRODUTO + 100000 * n.i, "_qs + chave + u", SEQUENCIAL_PRODUTO, ORDEM, QUANTIDADE, PESO_LIQUIDO, "
          "VALOR_UNITARIO, TOTAL_ITEM, ALIQUOTA_ICMS, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA, TIPO_FRETE"_qs,
          u"s.SEQUENCIAL_NOTA_SAIDA = "_qs + origem);
    Copia(c, u"TARVO_MAT.NOTA_SAIDA_TEXTO"_qs,
          u"ID_NOTA_SAIDA_TEXTO, SEQUENCIAL_NOTA_SAIDA, ORDEM, DESCRICAO, OBSERVACAO_CORPO, TOTAL_ITEM, DESCONTO_SUFRAMA"_qs,
          u"ID_NOTA_SAIDA_TEXTO + 100000 * n.i, "_qs + chave + u", ORDEM, DESCRICAO, OBSERVACAO_CORPO, TOTAL_ITEM, DESCONTO_SUFRAMA"_qs,
          u"s.SEQUENCIAL_NOTA_SAIDA = "_qs + origem);
    Copia(c, u"TARVO_MAT.NOTA_SAIDA_OBSERVACAO"_qs, u"SEQUENCIAL_NOTA_SAIDA, ORDEM, UF, OBSERVACAO"_qs,
          chave + u", ORDEM, UF, OBSERVACAO"_qs, u"s.SEQUENCIAL_NOTA_SAIDA = "_qs + origem);
    Copia(c, u"TARVO_MAT.NOTA_SAIDA_ICMS"_qs,
          u"SEQUENCIAL_NOTA_SAIDA, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, OBSERVACAO"_qs,
          chave + u", CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, OBSERVACAO"_qs,
          u"s.SEQUENCIAL_NOTA_SAIDA = "_qs + origem);
    Copia(c, u"TARVO_FIN.TITULO_RECEBER"_qs, u"SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, DATA_VENCIMENTO, VALOR"_qs,
          u"SEQUENCIAL_TITULO_RECEBER + 100000 * n.i, NUMERO_TITULO, DATA_VENCIMENTO, VALOR"_qs,
          u"s.SEQUENCIAL_TITULO_RECEBER IN (SELECT SEQUENCIAL_TITULO_RECEBER FROM \"TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER\" "
          "WHERE SEQUENCIAL_NOTA_SAIDA = "_qs + origem + u")"_qs);
    Copia(c, u"TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER"_qs, u"SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA"_qs,
          u"SEQUENCIAL_TITULO_RECEBER + 100000 * n.i, "_qs + chave, u"s.SEQUENCIAL_NOTA_SAIDA = "_qs + origem);
}

// Lists every copy (the keys above `primeira`) under key 0. The key list is the
// session's own: written once the host's packages have given the connection its
// private copy, or the run would read an empty one and print nothing.
void ListaCopias(db::Connection& c, int primeira) {
    c.ExecuteScript(QStringLiteral("INSERT INTO \"TARVO.CLAUSULA_IN\" (CHAVE, NUMERO) SELECT 0, SEQUENCIAL_NOTA_SAIDA "
                                   "FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA > %1;")
                        .arg(primeira));
}

enum class Entrega { Grade, PortaArquivo, ArquivoTexto };

// Hands each document on to the run's output and counts them.
class Contagem : public print::Output {
public:
    explicit Contagem(std::shared_ptr<print::Output> destino) : destino_(std::move(destino)) {}
    void Deliver(const print::Document& document, const print::PageSetup& setup) override {
        destino_->Deliver(document, setup);
        ++documentos;
    }
    int documentos = 0;

private:
    std::shared_ptr<print::Output> destino_;
};

// Each iteration starts a new output, as each run of tarvo-host does.
std::shared_ptr<Contagem> Saida(Entrega entrega, const QString& arquivo, const std::shared_ptr<Grade>& grade) {
    QFile::remove(arquivo);
    switch (entrega) {
        case Entrega::PortaArquivo:
            return std::make_shared<Contagem>(std::make_shared<print::PortOutput>(arquivo, QStringLiteral("CP850")));
        case Entrega::ArquivoTexto: return std::make_shared<Contagem>(std::make_shared<print::GridFileOutput>(arquivo));
        case Entrega::Grade: break;
    }
    return std::make_shared<Contagem>(grade);
}

int Conta(db::Connection& c, const QString& sql) {
    db::NativeStatement contagem(c, sql);
    contagem.Step();
    return int(contagem.ColumnValue(0).AsLargeInt());
}

// Every copy (keys above `primeira`) was printed (`documentos`: a document each,
// or a page each where the run prints one document) and carries the mark
// `situacao`; with `numeradas`, each its own number.
bool ConfereRun(benchmark::State& state, db::Connection& c, int documentos, int primeira, const char* situacao, bool numeradas) {
    const QString copias = QStringLiteral(R"(FROM "TARVO_MAT.NOTA_SAIDA" WHERE SEQUENCIAL_NOTA_SAIDA > %1)").arg(primeira);
    const int marcadas = Conta(c, QStringLiteral("SELECT COUNT(*) %1 AND SITUACAO = '%2'").arg(copias, QLatin1String(situacao)));
    if (!bench::Expect(state, documentos, kNotas, "invoices printed")) return false;
    if (!bench::Expect(state, marcadas, kNotas, "invoices marked printed")) return false;
    return !numeradas ||
           bench::Expect(state, Conta(c, QStringLiteral("SELECT COUNT(DISTINCT NOTA_SAIDA) %1").arg(copias)), kNotas, "invoice numbers");
}

// The demo database in memory with the copies `multiplica` adds, the host's
// packages, company 1's session, and the library's data module on it; the set-up
// dialog answers OK.
class Sessao {
public:
    explicit Sessao(void (*multiplica)(db::Connection&)) {
        conexao.Open(QStringLiteral(":memory:"));
        oracle::LoadSchemaFolder(conexao.Handle(), kSchema);
        oracle::LoadSchemaFolder(conexao.Handle(), kSchema + QStringLiteral("/demo"));
        multiplica(conexao);
        host::dbpackages::RegisterAll(conexao);
        conexao.SetDialect(std::make_shared<oracle::OracleDialect>());
        conexao.Execute(QStringLiteral("BEGIN TARVO.PKG_TARVO.SET_EMPRESA(1); END;"));
        dataModule.Database1.Attach(conexao);
        U_DataModule_Library::DataModule_Library = &dataModule;
    }
    ~Sessao() { U_DataModule_Library::DataModule_Library = nullptr; }
    Sessao(const Sessao&) = delete;
    Sessao& operator=(const Sessao&) = delete;

    db::Connection conexao;
    U_DataModule_Library::TDataModule_Library dataModule;
    print::ScriptedDialogs dialogos;
    print::ScopedDialogs instalados{dialogos};
};

void BM_ImprimeNotasCumbrel(benchmark::State& state, Entrega entrega) {
    Sessao sessao(MultiplicaNotas);
    db::Connection& conexao = sessao.conexao;
    ListaCopias(conexao, kPrimeira);
    host::TF_Nota_Faturada tela(conexao);
    auto grade = std::make_shared<Grade>();
    const QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("notas"));

    for (auto _ : state) {
        state.PauseTiming();
        conexao.ExecuteScript(QStringLiteral(
            "UPDATE \"TARVO_MAT.NOTA_SAIDA\" SET SITUACAO = 'F', NOTA_SAIDA = NULL WHERE SEQUENCIAL_NOTA_SAIDA > %1;"
            "UPDATE \"TARVO_MAT.NOTA_SAIDA_SEQUENCIA\" SET SEQUENCIA_NOTA = 1000;").arg(kPrimeira));
        tela.PosicionaEm(kPrimeira + 1);
        const auto saida = Saida(entrega, arquivo, grade);
        tela.RDprint().SetSaida(saida);
        state.ResumeTiming();
        U_Impressao_Nota_Saida_Cumbrel::impressao_nota_saida_cumbrel(tela);
        state.PauseTiming();
        const bool feito = ConfereRun(state, conexao, saida->documentos, kPrimeira, "I", true);
        if (!feito) break;  // a failed check has stopped the timer: it may not resume
        state.ResumeTiming();
    }
    tela.RDprint().SetSaida(nullptr);
    state.SetItemsProcessed(state.iterations() * kNotas);
    if (entrega == Entrega::Grade) state.counters["grade_kB"] = double(grade->caracteres) / 1024.0 / double(state.iterations());
    else state.counters["arquivo_kB"] = double(QFile(arquivo).size()) / 1024.0;
}
BENCHMARK_CAPTURE(BM_ImprimeNotasCumbrel, grade, Entrega::Grade)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ImprimeNotasCumbrel, porta_arquivo, Entrega::PortaArquivo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ImprimeNotasCumbrel, arquivo_texto, Entrega::ArquivoTexto)->Unit(benchmark::kMillisecond)->Iterations(3);

// The demo's three stand-alone invoices of the Cumbrel form (companies 1, 2 and
// 15) copied into 500, keys kPrimeiraAvulsa + 1 on, with their items, receivables
// and ICMS lines by nature.
constexpr int kPrimeiraAvulsa = 200000;

void MultiplicaAvulsas(db::Connection& c) {
    const QString origem = QStringLiteral("3300 + ((n.i - 1) % 3) + 1");
    const QString chave = QStringLiteral("%1 + n.i").arg(kPrimeiraAvulsa);
    const QString nota =
        u"CODIGO_EMPRESA, NOTA_SAIDA, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_TRANSPORTADORA, "
        "CODIGO_NATUREZA_OPERACAO, ORIGEM, SITUACAO, TIPO_FRETE, DATA_EMISSAO, DATA_SAIDA, TOTAL_PRODUTOS, VALOR_TOTAL, "
        "FRETE, BASE_ICMS, IMPOSTO_ICMS, VALOR_IPI, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, PESO_BRUTO, PESO_LIQUIDO, "
        "PLACA_VEICULO, OBSERVACOES_CORPO, OBSERVACOES_ADICIONAIS"_qs;
    Copia(c, u"TARVO_MAT.NOTA_SAIDA"_qs, u"SEQUENCIAL_NOTA_SAIDA, "_qs + nota, chave + u", "_qs + nota,
          u"s.SEQUENCIAL_NOTA_SAIDA = "_qs + origem);
    const QString item = u"CODIGO_PRODUTO, DESCRICAO, QUANTIDADE, PESO, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, "
                         "CODIGO_SITUACAO_TRIBUTARIA, ICMS, IPI"_qs;
    Copia(c, u"TARVO_MAT.ITEM_NOTA_SERVICO"_qs, u"SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "_qs + item,
          u"SEQUENCIAL_ITEM_NOTA_SERVICO + 100000 * n.i, "_qs + chave + u", "_qs + item,
          u"s.SEQUENCIAL_NOTA_SAIDA = "_qs + origem);
    const QString titulo = u"NUMERO_TITULO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, SEQUENCIAL_ESPECIE_TITULO"_qs;
    Copia(c, u"TARVO_FIN.TITULO_RECEBER"_qs, u"SEQUENCIAL_TITULO_RECEBER, "_qs + titulo,
          u"SEQUENCIAL_TITULO_RECEBER + 100000 * n.i, "_qs + titulo,
          u"s.SEQUENCIAL_TITULO_RECEBER IN (SELECT SEQUENCIAL_TITULO_RECEBER FROM \"TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER\" "
          "WHERE SEQUENCIAL_NOTA_SAIDA = "_qs + origem + u")"_qs);
    Copia(c, u"TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER"_qs, u"SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA"_qs,
          u"SEQUENCIAL_TITULO_RECEBER + 100000 * n.i, "_qs + chave, u"s.SEQUENCIAL_NOTA_SAIDA = "_qs + origem);
    const QString tributo = u"CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, "
                            "IMPOSTO_DEBITADO, OBSERVACOES"_qs;
    Copia(c, u"TARVO_FIS.TRIBUTACAO_SAIDA"_qs, u"SEQUENCIAL_NOTA_SAIDA, "_qs + tributo, chave + u", "_qs + tributo,
          u"s.SEQUENCIAL_NOTA_SAIDA = "_qs + origem);
}

// A clerk's run of 500 stand-alone invoices on the Cumbrel form, rendered to the
// text grid: the header query, the five per-invoice statements, the composition,
// each invoice's marking block with its commit, and the rendering at the end.
void BM_ImprimeAvulsasCumbrel(benchmark::State& state) {
    Sessao sessao(MultiplicaAvulsas);
    db::Connection& conexao = sessao.conexao;
    host::TF_Nota_Avulsa tela(conexao);
    ListaCopias(conexao, kPrimeiraAvulsa);
    auto grade = std::make_shared<Grade>();
    tela.RDprint().SetSaida(grade);

    for (auto _ : state) {
        state.PauseTiming();
        conexao.ExecuteScript(QStringLiteral("UPDATE \"TARVO_MAT.NOTA_SAIDA\" SET SITUACAO = 'A' WHERE SEQUENCIAL_NOTA_SAIDA > %1;")
                                  .arg(kPrimeiraAvulsa));
        state.ResumeTiming();
        const int antes = grade->paginas;
        U_Impressao_Nota_Avulsa_Cumbrel::impressao_nota_avulsa_cumbrel(tela, tela.RDprint());
        state.PauseTiming();
        // One page per invoice, every one marked printed.
        const bool feito = ConfereRun(state, conexao, grade->paginas - antes, kPrimeiraAvulsa, "I", false);
        if (!feito) break;  // a failed check has stopped the timer: it may not resume
        state.ResumeTiming();
    }
    tela.RDprint().SetSaida(nullptr);
    state.SetItemsProcessed(state.iterations() * kNotas);
    state.counters["grade_kB"] = double(grade->caracteres) / 1024.0 / double(state.iterations());
}
BENCHMARK(BM_ImprimeAvulsasCumbrel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
