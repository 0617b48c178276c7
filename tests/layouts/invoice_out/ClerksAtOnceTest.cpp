// Several clerks print invoices of one company at once, each with its own
// tarvo-host process on one database file, their selections overlapping or not,
// their keys in random order and their starts 0 to 30 ms apart. Whatever the
// interleaving, every page read back and the database agree: a number is on the
// paper of one invoice only, an invoice is on paper under one number only, and
// that is the number the database recorded for it; the number table holds the
// greatest recorded number; every process ends with 0.
//
// The order of the keys and the starts come from a seed, printed with every
// failure; TARVO_TEST_SEED repeats a run.
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"

namespace {

using Selecoes = std::vector<QStringList>;

const QString kExportacao = QStringLiteral("ex_impressao_nota_saida_cumbrel");
const QStringList kNotas{u"1"_qs, u"2"_qs, u"3"_qs, u"13"_qs, u"15"_qs};

// The number the Cumbrel form prints at line 4, column 98 (six digits).
QString NumeroDaPagina(const QString& pagina) { return pagina.split(u'\n').value(3).mid(97, 6); }

// A page with its number (and the receivables numbered after it, "1002-1" or
// "1002") blanked: what tells one invoice's page from another's whatever number
// it took.
QString Impressao(const QString& pagina) {
    bool ok = false;
    const int numero = NumeroDaPagina(pagina).toInt(&ok);
    if (!ok) return pagina;
    QString sem = pagina;
    return sem.replace(QRegularExpression(QStringLiteral("(?<![0-9])0*%1(?![0-9])").arg(numero)), QStringLiteral("#"));
}

QStringList Paginas(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList paginas = QString::fromUtf8(f.readAll()).split(u'\f');
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty()) paginas.removeLast();
    return paginas;
}

quint32 Semente() {
    bool ok = false;
    const quint32 dada = qEnvironmentVariable("TARVO_TEST_SEED").toUInt(&ok);
    return ok ? dada : 20261228u;
}

class ClerksAtOnce : public ::testing::Test {
protected:
    // One demo database for the suite, and the page of each invoice printed alone.
    static void SetUpTestSuite() {
        pasta_ = new QTemporaryDir;
        QProcess criacao;
        // The session also binds Ventrel, which logs in on a connection of its own.
        Inicia(criacao, {u"session"_qs}, Demo(),
               {{u"TARVO_DATABASE_ROLEPASSWORD"_qs, u"Papel2026"_qs}, {u"TARVO_SESSION_PASSWORD"_qs, u"Sessão2026"_qs}});
        ASSERT_TRUE(criacao.waitForFinished(300000));
        ASSERT_EQ(criacao.exitCode(), 0) << criacao.readAllStandardError().toStdString();
        impressoes_ = new QHash<QString, QString>;
        const QString banco = pasta_->filePath(u"referencia.db"_qs);
        ASSERT_TRUE(QFile::copy(Demo(), banco));
        const QString texto = pasta_->filePath(u"referencia.txt"_qs);
        QProcess referencia;
        Inicia(referencia, QStringList{u"print"_qs, kExportacao} + kNotas + QStringList{u"--text"_qs, texto}, banco);
        ASSERT_TRUE(referencia.waitForFinished(300000));
        ASSERT_EQ(referencia.exitCode(), 0) << referencia.readAllStandardError().toStdString();
        const QMap<QString, QString> gravados = Gravados(banco);
        const QStringList paginas = Paginas(texto);
        ASSERT_EQ(paginas.size(), kNotas.size());
        for (const QString& pagina : paginas) {
            const QString nota = gravados.key(NumeroDaPagina(pagina));
            ASSERT_FALSE(nota.isEmpty()) << NumeroDaPagina(pagina).toStdString();
            impressoes_->insert(Impressao(pagina), nota);
        }
        ASSERT_EQ(impressoes_->size(), kNotas.size()) << "two invoices print the same page";
    }
    static void TearDownTestSuite() {
        delete impressoes_;
        delete pasta_;
    }

    static QString Demo() { return pasta_->filePath(u"tarvo.db"_qs); }

    static void Inicia(QProcess& processo, const QStringList& argumentos, const QString& banco,
                       const QList<QPair<QString, QString>>& ajustes = {}) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        for (const auto& [variavel, valor] : ajustes) ambiente.insert(variavel, valor);
        ambiente.insert(QStringLiteral("TARVO_DATABASE_PATH"), banco);
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        processo.setProcessEnvironment(ambiente);
        processo.start(QStringLiteral(TARVO_BINARY_DIR "/bin/tarvo-host"), argumentos);
    }

    // Key -> number (six digits) of every printed invoice of company 1.
    static QMap<QString, QString> Gravados(const QString& banco) {
        db::Connection conexao;
        conexao.Open(banco);
        db::NativeStatement st(conexao, QStringLiteral(R"(SELECT SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA FROM "TARVO_MAT.NOTA_SAIDA" )"
                                                       R"(WHERE SITUACAO = 'I' AND CODIGO_EMPRESA = 1)"));
        QMap<QString, QString> gravados;
        while (st.Step())
            gravados.insert(QString::number(st.ColumnValue(0).AsInteger()),
                            QStringLiteral("%1").arg(st.ColumnValue(1).AsInteger(), 6, 10, QLatin1Char('0')));
        return gravados;
    }

    static qint64 Tabela(const QString& banco) {
        db::Connection conexao;
        conexao.Open(banco);
        db::NativeStatement st(conexao,
                               QStringLiteral(R"(SELECT SEQUENCIA_NOTA FROM "TARVO_MAT.NOTA_SAIDA_SEQUENCIA" WHERE CODIGO_EMPRESA = 1)"));
        return st.Step() ? st.ColumnValue(0).AsInteger() : -1;
    }

    // Rounds of the selections, each process started with its keys shuffled, and
    // what went wrong in them (nothing, when all is well).
    void Rodadas(const Selecoes& selecoes, int rodadas) {
        const quint32 semente = Semente();
        std::mt19937 aleatorio(semente);
        SCOPED_TRACE("seed " + std::to_string(semente) + " (TARVO_TEST_SEED repeats it)");
        const QString banco = pasta.filePath(u"rodada.db"_qs);
        int comFalha = 0;
        for (int rodada = 1; rodada <= rodadas; ++rodada) {
            SCOPED_TRACE("round " + std::to_string(rodada));
            for (const char* resto : {"", "-wal", "-shm"}) QFile::remove(banco + QLatin1String(resto));
            ASSERT_TRUE(QFile::copy(Demo(), banco));
            std::vector<std::unique_ptr<QProcess>> processos;
            QStringList textos, ordens;
            for (std::size_t i = 0; i < selecoes.size(); ++i) {
                QStringList chaves = selecoes[i];
                std::shuffle(chaves.begin(), chaves.end(), aleatorio);
                ordens << chaves.join(u' ');
                textos << pasta.filePath(QStringLiteral("clerk%1.txt").arg(i));
                QFile::remove(textos.last());
                if (i > 0) QThread::msleep(std::uniform_int_distribution<int>(0, 30)(aleatorio));
                processos.push_back(std::make_unique<QProcess>());
                Inicia(*processos.back(), QStringList{u"print"_qs, kExportacao} + chaves + QStringList{u"--text"_qs, textos.last()},
                       banco);
            }
            const QStringList falhas = Verifica(processos, selecoes, textos, banco);
            for (const QString& falha : falhas)
                ADD_FAILURE() << "round " << rodada << ", keys " << ordens.join(u" / ").toStdString() << ": "
                              << falha.toStdString();
            if (!falhas.isEmpty()) ++comFalha;
        }
        EXPECT_EQ(comFalha, 0) << comFalha << " of " << rodadas << " rounds went wrong";
    }

    // What the pages and the database of one round show wrong.
    static QStringList Verifica(std::vector<std::unique_ptr<QProcess>>& processos, const Selecoes& selecoes,
                                const QStringList& textos, const QString& banco) {
        QStringList falhas;
        QHash<QString, QSet<QString>> notasDoNumero, numerosDaNota;
        for (std::size_t i = 0; i < processos.size(); ++i) {
            QProcess& p = *processos[i];
            const QString balconista = QStringLiteral("clerk %1").arg(i);
            if (!p.waitForFinished(120000)) {
                p.kill();
                p.waitForFinished();
                falhas << balconista + u" did not end"_qs;
                continue;
            }
            if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
                falhas << balconista + QStringLiteral(" ended with %1: ").arg(p.exitCode()) +
                              QString::fromUtf8(p.readAllStandardError()).right(400);
            QStringList impressas;
            for (const QString& pagina : Paginas(textos[int(i)])) {
                const QString nota = impressoes_->value(Impressao(pagina), u"?"_qs);
                if (nota == u"?") falhas << balconista + u" printed a page of no invoice of the demo, number "_qs + NumeroDaPagina(pagina);
                impressas << nota;
                notasDoNumero[NumeroDaPagina(pagina)].insert(nota);
                numerosDaNota[nota].insert(NumeroDaPagina(pagina));
            }
            QStringList esperadas = selecoes[i];
            std::sort(esperadas.begin(), esperadas.end());
            std::sort(impressas.begin(), impressas.end());
            if (impressas != esperadas)
                falhas << balconista + u" printed "_qs + impressas.join(u' ') + u" for "_qs + esperadas.join(u' ');
        }
        const QMap<QString, QString> gravados = Gravados(banco);
        for (auto n = notasDoNumero.cbegin(); n != notasDoNumero.cend(); ++n)
            if (n.value().size() != 1)
                falhas << u"number "_qs + n.key() + u" is on the paper of invoices "_qs + QStringList(n.value().values()).join(u' ');
        for (auto n = numerosDaNota.cbegin(); n != numerosDaNota.cend(); ++n) {
            if (n.value().size() != 1)
                falhas << u"invoice "_qs + n.key() + u" is on paper as "_qs + QStringList(n.value().values()).join(u' ');
            for (const QString& numero : n.value())
                if (gravados.value(n.key()) != numero)
                    falhas << u"invoice "_qs + n.key() + u" printed as "_qs + numero + u" records "_qs + gravados.value(n.key());
        }
        qint64 maior = 0;
        for (const QString& nota : kNotas) maior = std::max(maior, gravados.value(nota).toLongLong());
        if (Tabela(banco) != maior)
            falhas << QStringLiteral("the number table holds %1, the greatest number recorded is %2").arg(Tabela(banco)).arg(maior);
        return falhas;
    }

    QTemporaryDir pasta;
    static inline QTemporaryDir* pasta_ = nullptr;
    static inline QHash<QString, QString>* impressoes_ = nullptr;  // page without its number -> key
};

constexpr int kRodadas = 20;

TEST_F(ClerksAtOnce, TwoOverlappingSelections) { Rodadas({{u"1"_qs, u"2"_qs, u"3"_qs}, {u"2"_qs, u"3"_qs, u"13"_qs, u"15"_qs}}, kRodadas); }

TEST_F(ClerksAtOnce, FourOverlappingSelections) {
    Rodadas({{u"1"_qs, u"2"_qs, u"3"_qs}, {u"2"_qs, u"3"_qs, u"13"_qs}, {u"3"_qs, u"13"_qs, u"15"_qs}, {u"1"_qs, u"15"_qs}},
            kRodadas);
}

TEST_F(ClerksAtOnce, TwoDisjointSelections) { Rodadas({{u"1"_qs, u"2"_qs}, {u"3"_qs, u"13"_qs, u"15"_qs}}, kRodadas); }

TEST_F(ClerksAtOnce, FourDisjointSelections) {
    Rodadas({{u"1"_qs, u"2"_qs}, {u"3"_qs}, {u"13"_qs}, {u"15"_qs}}, kRodadas);
}

}  // namespace
