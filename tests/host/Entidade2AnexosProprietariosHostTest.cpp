// Attached files and owners from the host: Ventrel_3 bound to a fresh demo
// database, the demo client 6701 opened from the registry's list; on "Dados
// pessoais" a file is attached to the client and opened (the desktop's open
// recorded) and an owner is added; a second connection reads the file's bytes and
// the owner back.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Entidade2ClienteHostFixture.h"
#include "tests/support/DesktopOpener.h"

namespace {

constexpr int kCliente = 6701;

class Entidade2AnexosProprietariosHost : public entidadehost::Entidade2ClienteHostFixture {};

// NoCliente closes the client form with a cancel result and answers "No" if its row is still in
// edit, so the rows read back at the end come from the B_Grava clicks in the attachment and owner
// forms, not from a save of the client.
TEST_F(Entidade2AnexosProprietariosHost, AFileAttachedAndOpenedAndAnOwnerAddedAreReadBack) {
    QTemporaryDir origem;
    const QString caminho = origem.filePath(QStringLiteral("balanco.pdf"));
    // The content holds a 00 and an ff byte, so a copy cut at a zero or converted as text would
    // not match the hex read back.
    const QByteArray bytes = QByteArray::fromHex("255044462d312e340a00ff0d0a");
    {
        // The inner block closes the file, which flushes it to disk before any form reads it.
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(bytes);
    }
    // Declared outside the form callbacks, so what it records can still be checked after the forms
    // have closed.
    testsupport::DesktopOpener abridor;
    NoCliente(kCliente, "tsDadosPessoais", [&](ui::Form& f) {
        ui::FormDriver c(f);
        // Each dialog's script is registered before the click that opens it, hence the nesting:
        // list outside, detail form inside.
        dialogs.ExpectModal(QStringLiteral("F_Entidade2_Cliente_Anexo"), [&](ui::Form& lista) {
            ui::FormDriver l(lista);
            dialogs.ExpectModal(QStringLiteral("F_Entidade2_Cliente_Anexo_Detalhe"), [&](ui::Form& detalhe) {
                ui::FormDriver d(detalhe);
                d.Get<ui::DBEdit>(QStringLiteral("DBEdit1")).Field()->SetAsString(QStringLiteral("balanço 2025"));
                dialogs.ExpectFile(ui::DialogKind::OpenFile).Value(caminho);
                d.Click(QStringLiteral("SpeedButton1"));
                d.Click(QStringLiteral("B_Grava"));
            });
            l.Click(QStringLiteral("B_Novo"));
            // Same button name as in the detail form, but here it opens the attachment just saved.
            l.Click(QStringLiteral("SpeedButton1"));
            lista.SetModalResult(ui::mrCancel);
        });
        c.Click(QStringLiteral("B_AnexarArquivo"));
        dialogs.ExpectModal(QStringLiteral("F_Entidade2_Cliente_Proprietario"), [](ui::Form& p) {
            ui::FormDriver d(p);
            // DBEdit2 only serves to reach the form's data set; the fields are then set by name.
            db::DataSet& dono = *d.Get<ui::DBEdit>(QStringLiteral("DBEdit2")).DataSource()->GetDataSet();
            dono.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("MARIA DA SILVA"));
            dono.FieldByName(QStringLiteral("CPF")).SetAsString(QStringLiteral("52998224725"));
            dono.FieldByName(QStringLiteral("PERCENTUAL")).SetAsFloat(100);
            d.Click(QStringLiteral("B_Grava"));
        });
        c.Click(QStringLiteral("B_AdicionaProprietario"));
        EXPECT_EQ(c.Get<ui::DBGrid>(QStringLiteral("grdProprietario")).DataSet()->RecordCount(), 1);
    });
    // Stops the test on an empty list, where front() would be undefined.
    ASSERT_EQ(abridor.opened.size(), 1);
    EXPECT_EQ(QFileInfo(abridor.opened.front().toLocalFile()).fileName(), QStringLiteral("balanco.pdf"));
    database.reset();  // the host has let the database go
    // SQLite's hex() gives upper-case digits, hence toUpper(); comparing the whole list also
    // proves there is just one row.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT NOME_ANEXO, OBSERVACAO, hex(ANEXO) FROM \"TARVO_FIN.ANEXO_CLIENTE\" "
                                    "WHERE CODIGO_CLIENTE = %1")
                         .arg(kCliente)),
              QStringList{QStringLiteral("balanco.pdf|balanço 2025|") + QString::fromLatin1(bytes.toHex().toUpper())});
    EXPECT_EQ(Linhas(QStringLiteral("SELECT NOME, CPF, PERCENTUAL FROM \"TARVO_FIN.CLIENTE_PROPRIETARIO\" "
                                    "WHERE CODIGO_CLIENTE = %1")
                         .arg(kCliente)),
              QStringList{QStringLiteral("MARIA DA SILVA|52998224725|100")});
}

}  // namespace
