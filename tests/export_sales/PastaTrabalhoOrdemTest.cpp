// The order form's working folder: private to its owner, and a stored file name
// always lands inside it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

#include "export_sales/U_PastaTrabalhoOrdem.h"

namespace {

using U_PastaTrabalhoOrdem::TPastaTrabalho;

// The folder lives as long as the object. The inner block ends the object, while the path copied
// out of it stays behind to be looked up.
TEST(PastaTrabalhoOrdem, FolderIsTheOwnersOnlyAndGoesWithTheForm) {
    QString caminho;
    {
        TPastaTrabalho pasta;
        caminho = pasta.Pasta();
        const QFileInfo info(caminho);
        ASSERT_TRUE(info.isDir());
        const QFile::Permissions outros = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                          QFile::WriteOther | QFile::ExeOther;
        // The mask leaves the owner's bits out of the comparison; what remains has to be empty.
        EXPECT_EQ(info.permissions() & outros, QFile::Permissions());
        EXPECT_EQ(pasta.Pasta(), caminho);
    }
    EXPECT_FALSE(QFileInfo::exists(caminho));
}

TEST(PastaTrabalhoOrdem, StoredNameKeepsOnlyItsLastPart) {
    TPastaTrabalho pasta;
    // A backslash separates parts as a slash does, so a stored Windows path is cut down to
    // foto.jpg too.
    const struct {
        const char* guardado;
        const char* base;
    } casos[] = {{"modelo.doc", "modelo.doc"},
                 {"C:\\WINDOWS\\TEMP\\TARVO\\foto.jpg", "foto.jpg"},
                 {"../../etc/passwd", "passwd"},
                 {"/tmp/outro/anexo.pdf", "anexo.pdf"}};
    for (const auto& c : casos)
        EXPECT_EQ(pasta.Arquivo(QString::fromLatin1(c.guardado)), pasta.Pasta() + u'/' + QString::fromLatin1(c.base))
            << c.guardado;
    // These leave no file name: empty, blank, a parent folder, or a path ending in a separator.
    // The exception keeps them from naming a folder.
    for (const char* ruim : {"", "  ", "..", "C:\\TARVO\\", "a/.."})
        EXPECT_THROW(pasta.Arquivo(QString::fromLatin1(ruim)), std::invalid_argument) << ruim;
}

}  // namespace
