#include "host/DemoSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "host/HostDatabase.h"
#include "host/PrintCommand.h"
#include "platform/db/NativeStatement.h"
#include "platform/db/Params.h"

namespace host {
namespace {

// The number each key carries after the run ("-" while it has none).
QString NumeroGravado(db::Connection& conexao, const DemoRun& run, int chave) {
    const char* sql = run.devolucao
        ? R"(SELECT NUMERO_NOTA_ENTRADA FROM "TARVO_VEN.DEVOLUCAO_CLIENTE" WHERE ID_DEVOLUCAO_CLIENTE = :chave)"
        : R"(SELECT NOTA_SAIDA FROM "TARVO_MAT.NOTA_SAIDA" WHERE SEQUENCIAL_NOTA_SAIDA = :chave)";
    db::Params params;
    params.Add(QStringLiteral("chave"), db::Value(chave));
    db::NativeStatement st(conexao, QString::fromUtf8(sql));
    st.Bind(params);
    if (!st.Step() || st.ColumnValue(0).IsNull()) return QStringLiteral("-");
    return QString::number(st.ColumnValue(0).AsInteger()).rightJustified(6, u'0');
}

// Pages of a page-grid text file: a form feed stands between two pages.
int Paginas(const QString& texto) {
    QFile arquivo(texto);
    if (!arquivo.open(QIODevice::ReadOnly)) return 0;
    const QByteArray conteudo = arquivo.readAll();
    return conteudo.isEmpty() ? 0 : int(conteudo.count('\f')) + 1;
}

QStringList Argumentos(const DemoRun& run, const QString& texto, const QString& pdf) {
    QStringList args{run.exportacao};
    for (int chave : run.chaves) args << QString::number(chave);
    return args << QStringLiteral("--text") << texto << QStringLiteral("--pdf") << pdf;
}

// One run through the print command, its own summary kept out of the session's.
int Imprime(const DemoRun& run, const QString& texto, const QString& pdf, QTextStream& err) {
    QString descartado;
    QTextStream resumo(&descartado);
    return PrintMain(Argumentos(run, texto, pdf), resumo, err);
}

void Resume(const DemoRun& run, int resultado, db::Connection& conexao, const QString& texto, const QString& pdf,
            QTextStream& out) {
    out << run.exportacao << (resultado == 0 ? "" : " (failed)") << '\n';
    out << "  " << (run.devolucao ? "returns" : "invoices");
    QStringList numeros;
    for (int chave : run.chaves) numeros << QStringLiteral("%1 -> %2").arg(chave).arg(NumeroGravado(conexao, run, chave));
    out << ' ' << numeros.join(QStringLiteral(", "));
    out << '\n' << "  " << Paginas(texto) << " page(s): " << texto << ", " << pdf << '\n';
}

}  // namespace

const QList<DemoRun>& DemoRuns() {
    static const QList<DemoRun> runs{
        {QStringLiteral("ex_impressao_nota_saida_cumbrel"), {1, 2, 3}, false, QStringLiteral("notas")},
        {QStringLiteral("ex_impressao_nota_saida_cumbrel_continuo"), {11}, false, QStringLiteral("continuo")},
        {QStringLiteral("ex_impressao_nota_devolucao_varnique"), {2001, 2002}, true, QStringLiteral("varnique")},
        {QStringLiteral("ex_impressao_nota_devolucao_caspiro"), {2001}, true, QStringLiteral("caspiro")},
    };
    return runs;
}

int DemoMain(QTextStream& out, QTextStream& err) {
    const QString path = HostDatabase::DefaultPath();
    const QDir pasta = QFileInfo(path).absoluteDir();
    if (HostDatabase(path).Created()) out << "created the demo database " << path << '\n';
    out << "demo session on " << path << '\n' << Qt::flush;
    QList<int> resultados;
    for (const DemoRun& run : DemoRuns())
        resultados << Imprime(run, pasta.filePath(run.arquivo + ".txt"), pasta.filePath(run.arquivo + ".pdf"), err);
    HostDatabase banco(path);
    for (qsizetype i = 0; i < resultados.size(); ++i) {
        const DemoRun& run = DemoRuns()[i];
        Resume(run, resultados[i], banco.Connection(), pasta.filePath(run.arquivo + ".txt"),
               pasta.filePath(run.arquivo + ".pdf"), out);
    }
    return resultados.count(0) == resultados.size() ? 0 : 1;
}

}  // namespace host
