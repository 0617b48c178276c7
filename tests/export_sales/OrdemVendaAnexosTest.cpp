// The files and texts of the export order form: the document models of the order
// and their search, the attached documents with their dialog, the item pictures,
// the requirement and bank text searches, and the two text catalogues.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "OrdemVendaFixture.h"
#include "export_sales/U_OrdemVendaDetalheExigencia.h"
#include "export_sales/U_OrdemVendaExportacaoAnexos.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheDocsAnexos.h"
#include "export_sales/U_OrdemVendaExportacaoObservacaoBanco.h"
#include "export_sales/U_OrdemVendaExportacaoTextos.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/db/Field.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/GridLevels.h"
#include "tests/support/DesktopOpener.h"
#include "tests/support/RespostaPesquisa.h"

namespace {

using Detalhe = U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

// Each test starts from order 100, which the base fixture supplies, and adds document models,
// folders and a shared search dialog. A test queues the expected dialogs, clicks a control of the
// open form through NaAba, and then compares the datasets with what fx reads straight from the
// tables.
class OrdemVendaAnexos : public OrdemVendaFixture {
protected:
    void SetUp() override {
        OrdemVendaFixture::SetUp();
        // The global and the member point to the same search form, so a button that uses the
        // global opens the form RespondePesquisa answers. It is created anew for each test and
        // must outlive the forms the test opens.
        C_PesquisaGlobal5::F_PesquisaGlobal5 = pesquisa = new C_PesquisaGlobal5::TF_PesquisaGlobal5;
        // Folder 1 belongs to the session user's group, folder 2 to another user's.
        fx.Insert("TARVO.GRUPO_DOCUMENTO_PASTA", {{"ID_GRUPO_DOCUMENTO_PASTA", 1}, {"ID_GRUPO_DOCUMENTO", 10}});
        fx.Insert("TARVO.GRUPO_DOCUMENTO_PASTA", {{"ID_GRUPO_DOCUMENTO_PASTA", 2}, {"ID_GRUPO_DOCUMENTO", 20}});
        fx.Insert("TARVO.GRUPO_DOCUMENTO_USUARIO", {{"ID_GRUPO_DOCUMENTO", 10}, {"USUARIO", u"DEMO"}});
        fx.Insert("TARVO.GRUPO_DOCUMENTO_USUARIO", {{"ID_GRUPO_DOCUMENTO", 20}, {"USUARIO", u"OUTRO"}});
        // Models 1 and 2 lie in folder 1, which DEMO's group 10 reaches; model 3 lies in folder 2,
        // of group 20, where only OUTRO is entered. Changing a folder here changes what the model
        // search is expected to list.
        const struct {
            int id, pasta;
            const char *descricao, *tipo;
        } modelos[] = {{1, 1, "DECLARACAO", "D"}, {2, 1, "PACKING LIST", "R"}, {3, 2, "DE OUTRO GRUPO", "D"}};
        for (const auto& m : modelos)
            fx.Insert("TARVO.MODELO_DOCUMENTO", {{"ID_MODELO_DOCUMENTO", m.id}, {"ID_GRUPO_DOCUMENTO_PASTA", m.pasta},
                                                 {"DESCRICAO", QString::fromLatin1(m.descricao)},
                                                 {"TIPO", QString::fromLatin1(m.tipo)}});
        // This row gives order 100 its one starting document and takes model 1 out of the search.
        // With model 3 out of the user's reach, model 2 is the only one left to offer.
        fx.Insert("TARVO_VEN.ORDEM_VENDA_DOCUMENTO",
                  {{"ID_ORDEM_VENDA_DOCUMENTO", 900}, {"ID_ORDEM_VENDA", 100}, {"ID_MODELO_DOCUMENTO", 1}});
    }
    // The global is cleared before the form is freed, so it never points to a destroyed object.
    // The base fixture comes last, in the reverse of the order in SetUp.
    void TearDown() override {
        C_PesquisaGlobal5::F_PesquisaGlobal5 = nullptr;
        pesquisa->Free();
        OrdemVendaFixture::TearDown();
    }

    // The record form of order 100 on `aba`, left without saving.
    void NaAba(const char* aba, const std::function<void(Detalhe&)>& script) {
        // The calls nest: the list opens first, Altera opens order 100 from it, and the script
        // runs while that form is still open. The tab is selected before the script, and `aba` is
        // the tab sheet's component name, not its caption.
        ComLista([&](TF_OrdemVendaExportacao& lista) {
            Altera(lista, 100, [&](ui::Form& f) {
                auto& d = static_cast<Detalhe&>(f);
                d.PageControl1->SetActivePage(d.Find<ui::TabSheet>(QString::fromLatin1(aba)));
                script(d);
                // Only the form is closed here; the order's dataset is not cancelled. A script
                // that edits the order itself has to call Cancel on it, as the bank text test
                // does. Rows a script has already posted to other tables stay there.
                f.SetModalResult(ui::mrCancel);
            });
        });
    }
    // The local QFile closes when the function returns, so the bytes are on disk before the caller
    // uses the path. A second call with the same name replaces the content.
    QString Arquivo(const QString& nome, const QByteArray& bytes) {
        const QString caminho = origem.filePath(nome);
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return caminho;
    }
    // The query has no WHERE clause, so the answer is meaningful only while the table holds a
    // single attachment. The column name is pasted into the SQL and must be a plain identifier.
    db::Value Anexo(const char* coluna) {
        return fx.Scalar(QStringLiteral(R"(SELECT %1 FROM "TARVO_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO")").arg(QString::fromLatin1(coluna)));
    }
    // A file that cannot be opened gives an empty array. As `bytes` is not empty, the comparison
    // then fails as an ordinary expectation.
    static QByteArray Lido(const QString& caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    C_PesquisaGlobal5::TF_PesquisaGlobal5* pesquisa = nullptr;
    // Source files live here, apart from the form's working folder, so a document opened later
    // from that folder cannot be mistaken for the file the user picked. The directory is removed
    // with the fixture.
    QTemporaryDir origem;
    static constexpr char kBytes[] = "%PDF-1.4\x00\x01\xFF\xFE binary\r\n\x1A";
    // The length is passed explicitly because the content has a zero byte at index 8: built from
    // the pointer alone, the array would stop after "%PDF-1.4". The minus one drops the literal's
    // own terminator. Zero, high and line-end bytes would expose a text conversion on the way to
    // the database or back.
    const QByteArray bytes = QByteArray(kBytes, sizeof kBytes - 1);
};

// The search offers the user's models the order lacks; a typed code is taken
// even when the order already has that model; the last row deleted turns the
// print button off.
TEST_F(OrdemVendaAnexos, ModelSearchTypedCodeAndLastDelete) {
    NaAba("TabDocumentos", [&](Detalhe& d) {
        db::Query& docs = *d.Q_OrdemVendaDocumento;
        ASSERT_EQ(docs.RecordCount(), 1);
        EXPECT_TRUE(d.B_ImprimeDocumento->Enabled());
        d.Anexos->B_AdicionaDocumento->Click();
        // Picking code 2 must fill in the model's name and type, with the stored "R" shown as
        // "Relatório". The returned list holds the codes that were on offer, so it also proves
        // that models 1 and 3 were left out.
        const QStringList listados = testsupport::RespondePesquisa(
            dialogs, *pesquisa, [&] { d.Anexos->PesquisaModelo(); }, "Código", 2);
        EXPECT_EQ(listados, QStringList{"2"});
        EXPECT_EQ(docs.FieldByName("MODELO").AsString(), "PACKING LIST");
        EXPECT_EQ(docs.FieldByName("TIPO").AsString(), "Relatório");
        docs.Post();

        d.Anexos->B_AdicionaDocumento->Click();
        QVariant codigo(1);
        // The typed code goes through validation without the search, so the filter on models
        // already present does not apply. Model 1 has type "D", for which TIPO stays null, and the
        // order then holds it twice: row 900 and this one.
        d.Anexos->ValidaCodigoModelo(codigo);
        EXPECT_EQ(docs.FieldByName("MODELO").AsString(), "DECLARACAO");
        EXPECT_TRUE(docs.FieldByName("TIPO").IsNull());
        docs.Post();
        EXPECT_EQ(fx.Scalar("SELECT COUNT(*) FROM \"TARVO_VEN.ORDEM_VENDA_DOCUMENTO\" WHERE ID_MODELO_DOCUMENTO = 1 "
                            "AND ID_ORDEM_VENDA = 100").AsInteger(), 2);

        // There are three rows at this point: the starting one and the two added. `resta` is the
        // number left after each delete, 2, 1 and then 0, so the button must stay enabled twice
        // and go off on the third pass.
        for (int resta = 2; resta >= 0; --resta) {
            dialogs.ExpectMessage(QStringLiteral("Deseja excluir registro?")).Answer(ui::mrYes);
            d.Anexos->B_ExcluiDocumento->Click();
            EXPECT_EQ(d.B_ImprimeDocumento->Enabled(), resta > 0) << resta;
        }
        EXPECT_EQ(fx.Count("TARVO_VEN.ORDEM_VENDA_DOCUMENTO"), 0);
    });
    EXPECT_EQ(dialogs.PendingSteps(), 0u);
}

// A new row takes its file through the dialog and stores the bytes unchanged; a
// changed row keeps its file; a stored name reaching outside opens inside the
// working folder.
TEST_F(OrdemVendaAnexos, AttachedDocumentKeepsItsBytesAndStaysInTheFolder) {
    const QString arquivo = Arquivo(QStringLiteral("contrato.pdf"), bytes);
    testsupport::DesktopOpener abridor;
    NaAba("TabDocsAnexos", [&](Detalhe& d) {
        using Dialogo = U_OrdemVendaExportacaoDetalheDocsAnexos::TF_OrdemVendaExportacaoDetalheDocsAnexos;
        // The script is queued before the click at the end of the block, because the dialog runs
        // inside that click. When Click returns, the save is over and the table can be checked.
        dialogs.ExpectModal(QStringLiteral("F_OrdemVendaExportacaoDetalheDocsAnexos"), [&](ui::Form& f) {
            auto& dlg = static_cast<Dialogo&>(f);
            EXPECT_TRUE(dlg.btnAnexarDocumento->Enabled());
            // Saving without a file is refused.
            dialogs.ExpectMessage(QStringLiteral("É necessário anexar um arquivo! Por favor verifique!"));
            Grava(f);
            EXPECT_EQ(fx.Count("TARVO_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO"), 0);
            // A path that does not exist must give the message and leave the dialog usable, since
            // the next attempt picks the real file in the same dialog.
            dialogs.ExpectFile(ui::DialogKind::OpenFile).Value(origem.filePath("nao-existe.pdf"));
            dialogs.ExpectMessage(QStringLiteral("O arquivo não foi encontrado!"));
            dlg.btnAnexarDocumento->Click();
            dialogs.ExpectFile(ui::DialogKind::OpenFile).Value(arquivo);
            dlg.btnAnexarDocumento->Click();
            d.qryDocsAnexos->FieldByName("OBSERVACAO").SetAsString(QStringLiteral("ORIGINAL"));
            ui::FormDriver(f).Click(QStringLiteral("B_Grava"));
        });
        d.Anexos->btnAdicionarDoc->Click();
        EXPECT_EQ(Anexo("ANEXO").AsBytes(), bytes);
        EXPECT_EQ(Anexo("NOME_ARQUIVO").AsString(), "contrato.pdf");
        EXPECT_EQ(Anexo("OBSERVACAO").AsString(), "ORIGINAL");
        EXPECT_EQ(Anexo("ID_ORDEM_VENDA").AsInteger(), 100);
        ASSERT_EQ(d.qryDocsAnexos->RecordCount(), 1);

        dialogs.ExpectModal(QStringLiteral("F_OrdemVendaExportacaoDetalheDocsAnexos"), [&](ui::Form& f) {
            EXPECT_FALSE(static_cast<Dialogo&>(f).btnAnexarDocumento->Enabled());
            d.qryDocsAnexos->FieldByName("OBSERVACAO").SetAsString(QStringLiteral("ALTERADA"));
            ui::FormDriver(f).Click(QStringLiteral("B_Grava"));
        });
        d.Anexos->btnAlterarDoc->Click();
        EXPECT_EQ(Anexo("OBSERVACAO").AsString(), "ALTERADA");
        EXPECT_EQ(Anexo("NOME_ARQUIVO").AsString(), "contrato.pdf");
        EXPECT_EQ(Anexo("ANEXO").AsBytes(), bytes);

        // The name is changed directly in the table, behind the dataset's back, so the query is
        // reopened before the document is. Only the last part of "../../fora.pdf" may survive,
        // which puts the file at fora.pdf directly in the form's folder.
        Run(QStringLiteral("UPDATE TARVO_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO SET NOME_ARQUIVO = '../../fora.pdf'"));
        U_OrdemVendaExportacaoDetalhe::Reabre(*d.qryDocsAnexos, {{"ID_ORDEM_VENDA", 100}});
        d.Anexos->AbreDocumentoAnexo();
        ASSERT_EQ(abridor.opened.size(), 1);
        const QFileInfo aberto(abridor.opened.front().toLocalFile());
        EXPECT_EQ(aberto.absolutePath(), QFileInfo(d.TempTarvo.Pasta()).absoluteFilePath());
        EXPECT_EQ(aberto.fileName(), "fora.pdf");
        EXPECT_EQ(Lido(aberto.filePath()), bytes);
        // The mask combines two bits and the result must be zero: the copy is neither executable
        // by its owner nor readable by other users.
        EXPECT_FALSE(aberto.permissions() & (QFileDevice::ExeOwner | QFileDevice::ReadOther));

        dialogs.ExpectMessage().Answer(ui::mrYes);
        d.Anexos->btnExcluirDoc->Click();
        EXPECT_EQ(fx.Count("TARVO_VEN.ORDEM_VENDA_DOCUMENTO_ANEXO"), 0);
    });
    EXPECT_EQ(dialogs.PendingSteps(), 0u);
}

// Only ".bmp", ".jpg" and their capitals are pictures; one taken is stored as
// read and opens from the working folder.
TEST_F(OrdemVendaAnexos, PictureExtensions) {
    // The mixed-case "foto.Jpg" is the telling case: it must be refused, so the check accepts the
    // extension all in lower case or all in capitals and is not a case-blind comparison.
    const struct {
        const char* nome;
        bool aceita;
    } casos[] = {{"foto.jpg", true}, {"foto.BMP", true}, {"foto.Jpg", false}, {"foto.png", false}};
    testsupport::DesktopOpener abridor;
    NaAba("TabProdutos", [&](Detalhe& d) {
        db::Query& anexos = *d.Q_Anexos;
        ASSERT_TRUE(anexos.Active());
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nome);
            // Each case needs an empty table, because the count and the queries below have no
            // WHERE clause. Reopening the dataset drops the previous case's row from memory as
            // well.
            Run(QStringLiteral("DELETE FROM TARVO_VEN.ORDEM_VENDA_ANEXO"));
            U_OrdemVendaExportacaoDetalhe::Reabre(anexos, {{"ID_ORDEM_VENDA", 100}});
            d.Anexos->SpeedButton6->Click();
            anexos.FieldByName("DESCRICAO").SetAsString(QStringLiteral("FOTO"));
            dialogs.ExpectFile(ui::DialogKind::OpenFile).Value(Arquivo(QString::fromLatin1(c.nome), bytes));
            if (!c.aceita) dialogs.ExpectMessage(QStringLiteral(" Tipo de Arquivo inválido! "));
            d.Anexos->NomeArquivoButtonClick();
            EXPECT_TRUE(anexos.State() == db::DataSetState::Edit || anexos.State() == db::DataSetState::Insert);
            if (!c.aceita) {
                EXPECT_EQ(fx.Count("TARVO_VEN.ORDEM_VENDA_ANEXO"), 0);
                anexos.Cancel();
                continue;
            }
            // The stored bytes are read before Post, so taking the picture has already written the
            // row while the dataset is still in an editing state. A refused file leaves no row,
            // and its pending record is cancelled before the next case.
            EXPECT_EQ(fx.Scalar("SELECT ARQUIVO FROM \"TARVO_VEN.ORDEM_VENDA_ANEXO\"").AsBytes(), bytes);
            EXPECT_EQ(fx.Scalar("SELECT NOME_ARQUIVO FROM \"TARVO_VEN.ORDEM_VENDA_ANEXO\"").AsString(), c.nome);
            anexos.Post();
            d.Anexos->SpeedButton5->Click();
            ASSERT_FALSE(abridor.opened.isEmpty());
            EXPECT_EQ(Lido(abridor.opened.back().toLocalFile()), bytes);
        }
    });
    EXPECT_EQ(dialogs.PendingSteps(), 0u);
}

// The requirement search shows the start of each text and copies all of it; the
// beneficiary bank's search needs the order's bank and lists that bank's texts.
TEST_F(OrdemVendaAnexos, RequirementAndBankTexts) {
    // The text has 303 characters and its ending "FIM" lies beyond the 250 the search shows.
    // Finding the whole text in the order proves that the copy does not come from the shortened
    // column.
    const QString longo = QString(300, u'R') + QStringLiteral("FIM");
    fx.Insert("TARVO_VEN.ORDEM_VENDA_EXIGENCIA", {{"ID_ORDEM_VENDA_EXIGENCIA", 7}, {"OBSERVACAO", longo}});
    fx.Insert("TARVO_VEN.ORDEM_VENDA_OBS_BANCO", {{"ID_ORDEM_VENDA_OBS_BANCO", 1}, {"CODIGO_BANCO", 5}, {"OBSERVACAO", u"SWIFT CINCO"}});
    fx.Insert("TARVO_VEN.ORDEM_VENDA_OBS_BANCO", {{"ID_ORDEM_VENDA_OBS_BANCO", 2}, {"CODIGO_BANCO", 6}, {"OBSERVACAO", u"SWIFT SEIS"}});
    Run(QStringLiteral("UPDATE TARVO_VEN.ORDEM_VENDA SET BANCO_EXTERIOR = 'BANK ABROAD' WHERE ID_ORDEM_VENDA = 100"));
    NaAba("TabDados", [&](Detalhe& d) {
        db::DataSet& ordem = *d.MainTable;
        const QStringList mostrados = testsupport::RespondePesquisa(
            dialogs, *pesquisa, [&] { d.Textos->btnObservacaoExigencia->Click(); }, "Observação", longo.left(250));
        ASSERT_EQ(mostrados.size(), 1);
        EXPECT_EQ(mostrados.front().size(), 250);
        EXPECT_EQ(ordem.FieldByName("OBSERVACAO_EXIGENCIA").AsString(), longo);

        // "ANTES" is a marker: with no bank code the handler must warn and throw Abort before it
        // touches the field. The handler is called directly so that the exception reaches
        // EXPECT_THROW.
        ordem.FieldByName("BANCO_BRASIL").SetAsString(QStringLiteral("ANTES"));
        ordem.FieldByName("CODIGO_BANCO").Clear();
        dialogs.ExpectMessage(QStringLiteral("Informe o Banco.")).Caption(QStringLiteral(".:: Advertência ::."));
        EXPECT_THROW(d.Textos->SpeedButton13Click(), Abort);
        EXPECT_EQ(ordem.FieldByName("BANCO_BRASIL").AsString(), "ANTES");

        ordem.FieldByName("CODIGO_BANCO").SetAsInteger(5);
        const QStringList bancos = testsupport::RespondePesquisa(
            dialogs, *pesquisa, [&] { d.Textos->SpeedButton13->Click(); }, "Observação", QStringLiteral("SWIFT CINCO"));
        EXPECT_EQ(bancos, QStringList{"SWIFT CINCO"});
        EXPECT_EQ(ordem.FieldByName("BANCO_BRASIL").AsString(), "SWIFT CINCO");

        testsupport::RespondePesquisa(dialogs, *pesquisa, [&] { d.Textos->SpeedButton14->Click(); }, "Observação",
                                      QStringLiteral("BANK ABROAD"));
        EXPECT_EQ(ordem.FieldByName("BANCO_CO_RESPONSAVEL").AsString(), "BANK ABROAD");
        // Drops the edits made to the order, which NaAba does not do when it closes the form.
        ordem.Cancel();
    });
}

// An observation is saved only for a registered bank, the one the list then
// shows; one of a bank that does not exist, or of none, is refused before it is
// written. A new requirement's key comes from the product permission sequence.
TEST_F(OrdemVendaAnexos, CataloguesSaveTheirRows) {
    fx.Insert("TARVO_FIN.BANCO", {{"CODIGO_BANCO", 5}, {"NOME_BANCO", u"BANCO CINCO"}, {"NOME", u"BANCO CINCO"}});
    auto* bancos = new U_OrdemVendaExportacaoObservacaoBanco::TF_OrdemVendaExportacaoObservacaoBanco;
    ui::FormDriver(*bancos).Show();
    EXPECT_FALSE(bancos->B_Filtro->isVisibleTo(bancos));
    const struct {
        const char* caso;
        db::Value banco;
        bool gravado;
    } casos[] = {{"registered bank", 5, true}, {"no such bank", 999, false}, {"no bank", {}, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        dialogs.ExpectModal(QStringLiteral("F_OrdemVendaExportacaoObservacaoBancoDetalhe"), [&](ui::Form& f) {
            if (c.gravado) {
                // The bank found by the search is named beside its code.
                testsupport::RespondePesquisa(dialogs, *pesquisa, [&] { ui::FormDriver(f).Click("btnBanco"); },
                                              "Código", c.banco);
                EXPECT_EQ(bancos->MainTable->FieldByName("NOME_BANCO").AsString(), "BANCO CINCO");
            }
            bancos->MainTable->FieldByName("CODIGO_BANCO").SetValue(c.banco);
            bancos->MainTable->FieldByName("OBSERVACAO").SetAsString(QStringLiteral("OBS %1").arg(c.caso));
            if (!c.gravado) dialogs.ExpectMessage(QStringLiteral("Banco não localizado. Por favor verifique."));
            // A refused save may leave by Abort. It is caught here, inside the dialog's script, so
            // that the checks and the clean-up below still run.
            try {
                ui::FormDriver(f).Click(QStringLiteral("B_Grava"));
            } catch (const Abort&) {
            }
            // A successful save closes the dialog and the script ends. A refused one leaves it
            // open with a pending row, which must be cancelled before the next B_Novo.
            EXPECT_EQ(f.isVisible(), !c.gravado);
            if (!f.isVisible()) return;
            bancos->MainTable->Cancel();
            f.SetModalResult(ui::mrCancel);
        });
        bancos->B_Novo->Click();
    }
    EXPECT_EQ(fx.Count("TARVO_VEN.ORDEM_VENDA_OBS_BANCO"), 1);
    // Closing and showing the list again checks the saved row as the list loads it, with the
    // bank's name, and not the values left over from editing.
    bancos->close();
    ui::FormDriver(*bancos).Show();
    ASSERT_EQ(bancos->MainTable->RecordCount(), 1);
    EXPECT_EQ(bancos->MainTable->FieldByName("NOME_BANCO").AsString(), "BANCO CINCO");
    bancos->Free();

    // With the sequence's last number set to 500, the next value is 501. The new requirement must
    // carry exactly that key, which ties it to this sequence.
    fx.Exec(QStringLiteral(
        "UPDATE \"SYS.ORA_SEQUENCES\" SET LAST_NUMBER = 500 WHERE SEQUENCE_NAME = 'TARVO_VEN.SQ_PERMISSAO_PRODUTO'"));
    auto* exigencias = new U_OrdemVendaDetalheExigencia::TF_OrdemVendaDetalheExigencia;
    ui::FormDriver(*exigencias).Show();
    dialogs.ExpectModal(QStringLiteral("F_OrdemVendaDetalheExigenciaDetalhe"), [&](ui::Form& f) {
        exigencias->MainTable->FieldByName("OBSERVACAO").SetAsString(QStringLiteral("HALAL"));
        ui::FormDriver(f).Click(QStringLiteral("B_Grava"));
    });
    exigencias->B_Novo->Click();
    EXPECT_EQ(fx.Scalar("SELECT ID_ORDEM_VENDA_EXIGENCIA FROM \"TARVO_VEN.ORDEM_VENDA_EXIGENCIA\" WHERE OBSERVACAO = 'HALAL'")
                  .AsInteger(),
              501);
    dialogs.ExpectMessage().Answer(ui::mrYes);
    exigencias->B_Exclui->Click();
    EXPECT_EQ(fx.Count("TARVO_VEN.ORDEM_VENDA_EXIGENCIA"), 0);
    exigencias->Free();
    EXPECT_EQ(dialogs.PendingSteps(), 0u);
}

}  // namespace
