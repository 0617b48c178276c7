#include "HostPrintFixture.h"

#include <QFile>

#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"
#include "platform/db/Params.h"

namespace testsupport {

HostRun HostPrintFixture::Roda(const QStringList& argumentos) {
    return RunHost(Arquivo(QStringLiteral("tarvo.db")), QStringList{QStringLiteral("print")} + argumentos);
}

QStringList HostPrintFixture::Paginas(const QString& nome) const {
    QFile f(Arquivo(nome));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\f') : QStringList();
}

QString HostPrintFixture::Em(const QString& pagina, int linha, int coluna, int tamanho) {
    return pagina.split(u'\n').value(linha - 1).mid(coluna - 1, tamanho);
}

QString HostPrintFixture::Valor(const char* sql, double chave) {
    db::Connection conexao;
    conexao.Open(Arquivo(QStringLiteral("tarvo.db")));
    db::Params p;
    p.Add(QStringLiteral("chave"), chave);
    db::NativeStatement st(conexao, QString::fromLatin1(sql));
    st.Bind(p);
    return st.Step() ? st.ColumnValue(0).AsString() : QString();
}

QString HostPrintFixture::Situacao(double nota) {
    return Valor(R"(SELECT SITUACAO FROM "TARVO_MAT.NOTA_SAIDA" WHERE SEQUENCIAL_NOTA_SAIDA = :chave)", nota);
}

QString HostPrintFixture::Titulo(double titulo) {
    return Valor(R"(SELECT NUMERO_TITULO FROM "TARVO_FIN.TITULO_RECEBER" WHERE SEQUENCIAL_TITULO_RECEBER = :chave)", titulo);
}

}  // namespace testsupport
