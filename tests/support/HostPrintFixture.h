#pragma once
// `tarvo-host print` runs on a demo database of the test's own folder, with the
// pages of a --text file and the columns of the database read back afterwards.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "HostRun.h"

namespace testsupport {

class HostPrintFixture : public ::testing::Test {
protected:
    // tarvo-host print with these arguments.
    HostRun Roda(const QStringList& argumentos);
    QString Arquivo(const QString& nome) const { return pasta.filePath(nome); }
    // The pages of a --text file of the folder.
    QStringList Paginas(const QString& nome) const;
    // `tamanho` characters of a page's line from a column, counting from 1.
    static QString Em(const QString& pagina, int linha, int coluna, int tamanho);
    // The first column of `sql` (parameter :chave) on the demo database, as text.
    QString Valor(const char* sql, double chave);
    QString Situacao(double nota);
    QString Titulo(double titulo);

    QTemporaryDir pasta;
};

}  // namespace testsupport
