// The commodities transaction register export on the demo period (November 2026,
// company 9): the checks and their messages, the register's bytes, the
// conference report, and that a failed export leaves no register behind.
#include <algorithm>
#include <sys/resource.h>

#include <QDir>
#include <QPointer>
#include <csignal>

#include "VentrelFixture.h"
#include "frame1/U_ApuracaoRegistroTransacaoCommodities.h"
#include "frame1/U_RelatorioConferenciaRTC.h"
#include "platform/db/Field.h"
#include "platform/report/SheetPainter.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"

namespace {

using U_ApuracaoRegistroTransacaoCommodities::TF_ApuracaoRegistroTransacaoCommodities;

const QDate kInicio(2026, 11, 1);
const QDate kFim(2026, 11, 30);
const QString kConfirma = QStringLiteral("Confirma a geração do Arquivo RTC?");
const QString kSucesso = QStringLiteral("Arquivos gerados com sucesso!");

// The scripted answers, and a look at the target file each time a message shows.
struct Dialogs : ui::ScriptedDialogs {
    using ScriptedDialogs::ScriptedDialogs;
    // The hook runs before the base class handles the request, so a test sees the form and the
    // folder as they are while the message is on screen. The check for an empty function is needed
    // because calling an empty std::function throws.
    int Message(const ui::DialogRequest& request) override {
        if (onMessage) onMessage(request.text);
        return ScriptedDialogs::Message(request);
    }
    std::function<void(const QString&)> onMessage;
};

// Each test drives the real form: it sets a period, queues the expected dialogs, clicks, then
// reads the file or the prepared pages. The expectations come before the click because the click
// itself runs the whole action, messages included.
class RegisterExport : public VentrelDatabase {
protected:
    void SetUp() override {
        VentrelDatabase::SetUp();
        Bind("9");
        form = new TF_ApuracaoRegistroTransacaoCommodities(&Ventrel::Application());
        // Waits are recorded, not slept through, so the tests stay quick and can still check how
        // many there were and how long each was.
        form->Pausa = [this](int ms) { pauses.push_back(ms); };
        // A preview ends here and no window opens. The period label is read right after Prepare,
        // because the next preview gives the same label another text; pages and headers therefore
        // grow together, one entry for each preview.
        form->MostraRelatorio = [this](report::Report& r) {
            pages.push_back(r.Prepare());
            headers.push_back(form->Relatorio->ppLbl_Periodo->Text());
        };
        // The show handler is called directly, after both hooks are in place, so nothing it starts
        // can miss them.
        form->FormShow(nullptr);
    }
    void TearDown() override {
        // The form goes before the base class tears down what was set up ahead of it. If it was
        // already destroyed, the QPointer holds null and the delete does nothing.
        delete form.data();
        VentrelDatabase::TearDown();
    }
    void Period(const QDate& a, const QDate& b) {
        form->cxDataInicial->SetDate(a);
        form->cxDataFinal->SetDate(b);
    }
    // The name is the period's year and month, a space and the number that the 1000 record
    // carries: November 2026 gives 202611.
    QString Target() const { return folder.filePath("202611 12345678000195.TXT"); }
    // Exports the period to `path`, answering Yes, and expects the messages
    // after the confirmation ("" : any text).
    void Export(const QString& path, const QStringList& messages) {
        form->cxbtneditSalvar->SetText(path);
        dialogs.ExpectMessage(kConfirma).Answer(ui::mrYes);
        for (const QString& m : messages) dialogs.ExpectMessage(m);
        form->btnExportar->Click();
    }
    // Works on bytes, not text, because the register's accented letters are single bytes.
    // Splitting at the line feed leaves an empty piece after the last record, which removeLast
    // drops; every remaining piece must still end in a carriage return, which is then cut off.
    // "A\r\nB\r\n" gives "A" and "B".
    QList<QByteArray> Records(const QString& path) const {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n")) << "the last record ends its line too";
        QList<QByteArray> lines = bytes.split('\n');
        lines.removeLast();
        for (QByteArray& l : lines) {
            EXPECT_TRUE(l.endsWith('\r')) << l.toStdString();
            l.chop(1);
        }
        return lines;
    }
    // Returns the first record with this start, or an empty one if there is none, which then fails
    // the caller's comparison. The start must be long enough to tell similar records apart.
    QByteArray Line(const QList<QByteArray>& records, const QByteArray& start) const {
        for (const QByteArray& r : records)
            if (r.startsWith(start)) return r;
        return {};
    }
    void Execute(const QString& sql) { host->Connection().ExecuteNative(sql); }
    // The order the period's query returns first.
    int FirstOrder() {
        db::Query& q = form->Q_2000_3000;
        q.Close();
        q.ParamByName("codigo_empresa").SetValue(9);
        q.ParamByName("data_inicial").SetAsDateTime(kInicio.startOfDay());
        q.ParamByName("data_final").SetAsDateTime(kFim.startOfDay());
        q.Open();
        const int id = q.FieldByName("id_ordem_venda").AsInteger();
        q.Close();
        return id;
    }
    // The last pattern also finds names with something added after the extension, such as
    // x.TXT.abc, so a leftover temporary file shows up in the comparisons.
    QStringList Files() const { return QDir(folder.path()).entryList({"*.TXT", "*.txt", "*.TXT.*"}, QDir::Files); }

    // What the script reports through this callback becomes a failure of the running test without
    // ending it, so the later checks still run.
    Dialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};
    // A QPointer turns null when the form is destroyed, which keeps the delete in TearDown valid
    // in that case.
    QPointer<TF_ApuracaoRegistroTransacaoCommodities> form;
    std::vector<int> pauses;
    std::vector<report::Document> pages;
    QStringList headers;
};

TEST_F(RegisterExport, TheDemoPeriodsRegisterHasItsRecordsFieldsAndBytes) {
    Period(kInicio, kFim);
    bool closedBeforeSuccess = false;
    dialogs.onMessage = [&](const QString& text) {
        // The folder must hold exactly the finished register at this moment; a temporary file
        // beside it would make the list longer and the comparison false.
        if (text == kSucesso) closedBeforeSuccess = Files() == QStringList{"202611 12345678000195.TXT"};
    };
    Export(Target(), {kSucesso});
    EXPECT_EQ(dialogs.PendingSteps(), 0u);
    EXPECT_TRUE(closedBeforeSuccess) << "the success message came before the register was in place";
    EXPECT_EQ(pauses, (std::vector<int>{500, 500, 500}));
    EXPECT_FALSE(form->pnlGerandoArquivo->isVisible());

    const QList<QByteArray> records = Records(Target());
    std::map<QByteArray, std::pair<int, int>> types;  // type -> count, fields
    for (const QByteArray& r : records) {
        // The first four bytes are the record type. Fields are the bars plus one:
        // "1000|12345678000195" has one bar, so two fields.
        auto& [count, fields] = types[r.left(4)];
        ++count;
        fields = int(r.count('|')) + 1;
    }
    EXPECT_EQ(types, (std::map<QByteArray, std::pair<int, int>>{
                         {"1000", {1, 2}}, {"2000", {3, 9}}, {"3000", {3, 5}}, {"4000", {4, 17}}}));
    EXPECT_EQ(records.first(), "1000|12345678000195");
    // Dates are written as day, month and year without separators, so 15102026 is 15 October 2026.
    // After S comes one more date.
    EXPECT_EQ(Line(records, "2000|1|VT-6101"), "2000|1|VT-6101/26||2|15102026|05112026|S|31122026");
    // With N the last date is empty but its bar stays, so this record has nine fields like the one
    // above.
    EXPECT_EQ(Line(records, "2000|1|VT-6102"), "2000|1|VT-6102/26||2|20102026|28102026|N|");
    EXPECT_EQ(Line(records, "3000|M"), "3000|M\xfcller Fleischwaren GmbH|DE811234567|einkauf@mueller-fleisch.de|23");
    // The letter a is written as \x61 because a hex escape takes in every hex digit that follows
    // it; a plain a after \xe7 would become part of the escape.
    EXPECT_EQ(Line(records, "3000|Soci"), "3000|Soci\xe9t\xe9 B\x9c" "uf Fran\xe7\x61is|0|achats@boeuf-francais.fr|275");
    // Two records share this description, so the start searched for runs on to the comma of the
    // next field. That number has four decimals and no zero before the comma: one half is ,5000.
    EXPECT_EQ(Line(records, "4000|02023000|CARNE BOVINA DESOSSADA CONGELADA - CONTRAFIL\xc9|,").toStdString(),
              "4000|02023000|CARNE BOVINA DESOSSADA CONGELADA - CONTRAFIL\xc9|,5000|KG|1|05112026||12,50||USD|FOB|"
              "Pre\xe7o fixo, sem ajuste|N||Embarque em dois cont\xeaineres|Cota\xe7\xe3o de refer\xeancia do mercado f\xedsico");
    EXPECT_FALSE(Line(records, "4000|02023000|CARNE BOVINA DESOSSADA CONGELADA - CONTRAFIL\xc9|18500,7500|").isEmpty());
    // Each order's records follow its 2000 record: 2000, 3000, then its lines.
    for (qsizetype i = 1; i < records.size(); ++i)
        if (records[i].startsWith("2000")) {
            EXPECT_TRUE(records[i + 1].startsWith("3000")) << i;
        }
}

TEST_F(RegisterExport, TheCommonChecksStopWithTheirMessage) {
    // Switches the register off for company 28 alone; company 9 keeps it, so the other cases stop
    // for their own reason and not for this one.
    Execute(R"(UPDATE "TARVO_VEN.PARAMETRO_EXPORTACAO" SET UTILIZA_ARQUIVO_RTC = 0 WHERE CODIGO_EMPRESA = 28)");
    struct Case {
        const char* name;
        QDate inicio, fim;
        QString path;
        int company;
        const char* message;  // null: the report shows
    };
    const QString path = folder.filePath("x.txt");
    const Case cases[] = {
        {"no period", {}, {}, path, 9, "Periodo não preenchido corretamente!"},
        {"no final date", kInicio, {}, path, 9, "Periodo não preenchido corretamente!"},
        {"reversed", kFim, kInicio, path, 9, "Data final não pode ser maior que a data inicial!"},
        {"no path", kInicio, kFim, {}, 9, "Diretório onde deve ser salvo o arquivo de exportação deve ser informado"},
        {"register off", kInicio, kFim, path, 28,
         "Atenção! Empresa não Parametrizada para Gerar arquivo RTC, Verifique nos parãmtros de Exportação Aba Integração "
         "- Registro de Transações com Commodities"},
    };
    for (const Case& c : cases) {
        // Both buttons must stop with the same messages. The period, path and company are set
        // again for each click, so no case depends on what the one before it left in the form.
        for (ui::SpeedButton* button : {form->btnExportar, form->btnVisualizar}) {
            Period(c.inicio, c.fim);
            form->cxbtneditSalvar->SetText(c.path);
            form->qryEmpresa.Locate("CODIGO_EMPRESA", c.company);
            // Record numbers start at 1 and the box's items at 0, hence the minus one.
            form->DBLookupComboBox1->SetItemIndex(form->qryEmpresa.RecNo() - 1);
            // The path matters to the export only. For "no path" the preview button therefore
            // expects no message and one more page set, while every other combination expects a
            // message and no pages. The names are compared as QLatin1String to compare their text
            // and not their addresses.
            const bool checked = button == form->btnExportar || QLatin1String(c.name) != QLatin1String("no path");
            if (checked) dialogs.ExpectMessage(QString::fromUtf8(c.message));
            const std::size_t previews = pages.size();
            button->Click();
            EXPECT_EQ(dialogs.PendingSteps(), 0u) << c.name;
            EXPECT_EQ(pages.size(), previews + (checked ? 0 : 1)) << c.name << ": the preview needs no path";
            if (checked) {
                // Looked at only when a message was due; otherwise the last one shown would belong
                // to an earlier click.
                EXPECT_EQ(dialogs.Shown().back().type, ui::MsgDlgType::Warning) << c.name;
            }
        }
    }
    EXPECT_TRUE(Files().isEmpty());
}

// With nothing chosen in the company box the switch is still the one of the row
// the company list stands on: company 28's stops, company 9's lets the report show.
TEST_F(RegisterExport, WithNoCompanyChosenTheSwitchIsTheCompanyListsCurrentRows) {
    Execute(R"(UPDATE "TARVO_VEN.PARAMETRO_EXPORTACAO" SET UTILIZA_ARQUIVO_RTC = 0 WHERE CODIGO_EMPRESA = 28)");
    Period(kInicio, kFim);
    for (int company : {28, 9}) {
        SCOPED_TRACE(company);
        ASSERT_TRUE(form->qryEmpresa.Locate("CODIGO_EMPRESA", company));
        // Index -1 means no choice. It is set after the Locate, so the company list already stands
        // on the row under test.
        form->DBLookupComboBox1->SetItemIndex(-1);
        const std::size_t previews = pages.size();
        if (company == 28)
            dialogs.ExpectMessage(QStringLiteral("Atenção! Empresa não Parametrizada para Gerar arquivo RTC, Verifique nos "
                                                 "parãmtros de Exportação Aba Integração - Registro de Transações com "
                                                 "Commodities"));
        form->btnVisualizar->Click();
        EXPECT_EQ(dialogs.PendingSteps(), 0u);
        EXPECT_EQ(pages.size(), previews + (company == 28 ? 0 : 1));
    }
}

TEST_F(RegisterExport, APeriodWithoutOrdersStopsAtTheEmailCheckAndItsReportHasNoRows) {
    Period(QDate(2026, 1, 1), QDate(2026, 1, 31));
    // The confirmation still comes first. With no order there is no entity to name, so the message
    // ends right after its colon.
    Export(Target(), {"Atenção! O campo CorreioEletronico é obrigátório! Informe o campo e-mail no cadastro de entidades: "
                      "Código Entidade: "});
    form->btnVisualizar->Click();
    EXPECT_EQ(dialogs.PendingSteps(), 0u);
    // The query is still open after the preview, so its rows can be examined here.
    EXPECT_TRUE(form->Q_Relatorio.IsEmpty());
    ASSERT_EQ(pages.size(), 1u);
    for (const report::Page& page : pages[0].AllPages()) EXPECT_FALSE(page.Contains("VT-61")) << "no rows";
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_FALSE(form->pnlGerandoArquivo->isVisible());
}

TEST_F(RegisterExport, OnlyTheFirstOrderIsCheckedForEmailAndCountry) {
    Period(kInicio, kFim);
    const int first = FirstOrder();
    // The demo data gives an order and its entity the same number, so the order's id also picks
    // the entity that keeps its e-mail.
    Execute(QStringLiteral(R"(UPDATE "TARVO_VEN.ENTIDADE" SET E_MAIL = NULL WHERE ID_ENTIDADE <> %1)").arg(first));
    Export(Target(), {kSucesso});
    const QList<QByteArray> records = Records(Target());
    // Field 3, counted from 0, is the e-mail. Of the three 3000 records the first order's keeps
    // its address, which leaves two empty.
    EXPECT_EQ(std::count_if(records.begin(), records.end(), [](const QByteArray& r) { return r.startsWith("3000") && r.split('|')[3].isEmpty(); }), 2);

    struct Case {
        const char* update;
        QString message;
    };
    const Case cases[] = {
        {R"(UPDATE "TARVO_VEN.ENTIDADE" SET E_MAIL = NULL)",
         QStringLiteral("Atenção! O campo CorreioEletronico é obrigátório! Informe o campo e-mail no cadastro de entidades: "
                        "Código Entidade: %1").arg(first)},
        {R"(UPDATE "TARVO_FIS.PAIS" SET CODIGO_SISCOMEX = NULL)", {}},
        {R"(UPDATE "TARVO_FIN.INDICE" SET CODIGO_MOEDA = NULL WHERE CODIGO_INDICE = 6102)",
         QStringLiteral("Atenção! O campo moeda_comercializacao é obrigátório! Informe o campo Código Internacional(ISO) no "
                        "cadastro de Índices (Moedas): 6102 - EURO")},
    };
    // The successful export above left a register; it has to go, or the checks for an empty folder
    // below would fail.
    QFile::remove(Target());
    Execute(R"(UPDATE "TARVO_VEN.ENTIDADE" SET E_MAIL = 'a@b.c')");
    for (const Case& c : cases) {
        Execute(QString::fromUtf8(c.update));
        // The country case has an empty message, so any text passes here; its wording is checked
        // after the loop.
        Export(Target(), {c.message});
        EXPECT_EQ(dialogs.PendingSteps(), 0u) << c.update;
        EXPECT_TRUE(Files().isEmpty()) << c.update << ": no file";
        // Puts back the e-mails and country codes, so each case fails for its own cause. The
        // currency code isn't put back: a case added after the last one would run with it still
        // missing.
        Execute(R"(UPDATE "TARVO_VEN.ENTIDADE" SET E_MAIL = 'a@b.c')");
        Execute(R"(UPDATE "TARVO_FIS.PAIS" SET CODIGO_SISCOMEX = 1)");
    }
    // value(0) gives an empty string when no message matches, so the check fails instead of
    // reading past the end of the list.
    EXPECT_TRUE(dialogs.Messages().filter("contrapartePaisCodigo").value(0).contains("SISCOMEX no cadastro de País: "));
}

TEST_F(RegisterExport, ABarInsideATextIsWrittenAsItIs) {
    Execute(R"(UPDATE "TARVO_VEN.ENTIDADE" SET NOME = 'Peña | Hijos' || CHAR(13) || CHAR(10) || 'Madrid' WHERE ID_ENTIDADE = 6103)");
    Period(kInicio, kFim);
    Export(Target(), {kSucesso});
    // The bar in the name isn't escaped, so this record splits into one field more than its type
    // has. The carriage return and the line feed become a space each, hence the two spaces before
    // Madrid; left as they were, they would break the record in two.
    EXPECT_EQ(Line(Records(Target()), "3000|Pe"), "3000|Pe\xf1\x61 | Hijos  Madrid|0|compras@penahermanos.es|245");
}

TEST_F(RegisterExport, ThePathButtonClearsThePathBeforeCheckingAndProposesTheRegistersName) {
    form->cxbtneditSalvar->SetText("/old/path.txt");
    dialogs.ExpectMessage("Periodo não preenchido corretamente!");
    // Runs while the message is showing, which proves that the path was cleared before the period
    // was checked and not afterwards.
    dialogs.onMessage = [this](const QString&) { EXPECT_EQ(form->cxbtneditSalvar->Text(), ""); };
    form->cxbtneditSalvarBotao->trigger();
    // The hook goes before the second part, where the path is meant to be filled.
    dialogs.onMessage = {};
    Period(kInicio, kFim);
    dialogs.ExpectFile(ui::DialogKind::SaveFile).Value(Target());
    form->cxbtneditSalvarBotao->trigger();
    EXPECT_EQ(dialogs.PendingSteps(), 0u);
    EXPECT_EQ(form->Q_1000.FieldByName("NOME_ARQUIVO").AsString(), "202611 12345678000195.TXT");
    EXPECT_EQ(form->cxbtneditSalvar->Text(), Target());
}

TEST_F(RegisterExport, TwoPreviewsShowTheirOwnPeriodAndTheReportGroupsAndSums) {
    Period(kInicio, kFim);
    form->btnVisualizar->Click();
    Period(QDate(2026, 11, 10), kFim);
    form->btnVisualizar->Click();
    EXPECT_EQ(headers, (QStringList{"01/11/2026 à 30/11/2026", "10/11/2026 à 30/11/2026"}));
    ASSERT_EQ(pages.size(), 2u);
    const report::Page& first = pages[0].Pages(0);
    EXPECT_TRUE(first.Contains("Frigorífico Ventrel Exportação Ltda"));
    EXPECT_TRUE(first.Contains("Total Geral"));
    EXPECT_TRUE(first.Contains("54.501,25")) << "the grand total of quantities";
    EXPECT_TRUE(first.Contains("Total Cliente"));
    EXPECT_TRUE(first.Contains("1/1") || first.Contains("1 / 1") || first.Contains("Página 1 de 1"));
    // The second period starts on 10/11, after that invoice, so the order must be missing from its
    // pages.
    EXPECT_FALSE(pages[1].Pages(0).Contains("VT-6101/26")) << "the order invoiced on 05/11 left out";

    // The order's own columns only on its first line.
    form->Q_Relatorio.First();
    int linhas = 0;
    for (; !form->Q_Relatorio.Eof(); form->Q_Relatorio.Next(), ++linhas) {
        const bool primeira = form->Q_Relatorio.FieldByName("LINHA").AsInteger() == 1;
        // A contract number is expected where LINHA is 1 and null on an order's further lines, so
        // that the report prints it once.
        EXPECT_EQ(form->Q_Relatorio.FieldByName("NUMERO_CONTRATO").IsNull(), !primeira);
    }
    // The query holds the second preview's rows. November has four product lines in all, and the
    // two of VT-6101/26 are left out, which leaves two.
    EXPECT_EQ(linhas, 2);

    // Saving an image doesn't create its folder, so the folder is made first.
    QDir().mkpath(TARVO_BINARY_DIR "/form-snapshots");
    EXPECT_TRUE(report::SheetPainter::Render(pages[0], 0, 96).save(TARVO_BINARY_DIR "/form-snapshots/RB_Relatorio_RTC.png"));
    form->show();
    EXPECT_TRUE(ui::SaveFormPng(*form, TARVO_BINARY_DIR "/form-snapshots/F_ApuracaoRegistroTransacaoCommodities.png"));
}

// The two products of VT-6101/26 share the start of their descriptions: each
// description wraps within its column and prints whole, and the line below it
// starts under its last line.
TEST_F(RegisterExport, AWrappedDescriptionPrintsWholeAndPushesTheNextLineDown) {
    Period(kInicio, kFim);
    form->btnVisualizar->Click();
    ASSERT_EQ(pages.size(), 1u);
    const report::Page& page = pages[0].Pages(0);
    // The text items printing `text`, top to bottom.
    auto items = [&page](const QString& text) {
        std::vector<const report::Item*> found;
        for (const report::Item& i : page.items)
            if (i.kind == report::Item::Kind::Text && i.lines.join(u' ') == text) found.push_back(&i);
        return found;
    };
    const auto acem = items(QStringLiteral("CARNE BOVINA DESOSSADA CONGELADA - ACÉM"));
    ASSERT_EQ(acem.size(), 1u);
    // The first product of that order is the line just above.
    const report::Item* contrafile = nullptr;
    // Another order sells the same product, so the description can appear more than once. Of the
    // items above the ACÉM line the lowest is kept: with tops at 40 and 70 and ACÉM at 90, the one
    // at 70.
    for (const report::Item* i : items(QStringLiteral("CARNE BOVINA DESOSSADA CONGELADA - CONTRAFILÉ")))
        if (i->rect.top() < acem[0]->rect.top() && (!contrafile || i->rect.top() > contrafile->rect.top())) contrafile = i;
    ASSERT_TRUE(contrafile);
    EXPECT_GE(contrafile->lines.size(), 2);
    EXPECT_LE(contrafile->rect.bottom(), acem[0]->rect.top() + 1e-6) << "the second product's line starts under the first's";
    // The line's other columns stay on its first line.
    bool codigo = false;
    // 6101 may be printed in several places; it is enough that one of them has the same top as the
    // description. The small tolerance absorbs rounding in the positions.
    for (const report::Item* i : items(QStringLiteral("6101"))) codigo = codigo || std::abs(i->rect.top() - contrafile->rect.top()) < 1e-6;
    EXPECT_TRUE(codigo);
}

// A register that can't be finished is reported and leaves nothing under its
// name: neither a partial file nor a changed earlier one, nor a temporary file.
TEST_F(RegisterExport, AWriteFailureShowsTheErrorAndKeepsTheEarlierFile) {
    Period(kInicio, kFim);
    struct Case {
        const char* name;
        QString path;
        rlim_t sizeLimit;  // the disk full after so many bytes; RLIM_INFINITY: no limit
    };
    // An ordinary file stands where the path needs a folder, so creating anything below it fails
    // whatever the user's permissions, even for root.
    QFile blocker(folder.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Case cases[] = {
        {"a folder that can't be written", folder.filePath("not-a-folder/202611.TXT"), RLIM_INFINITY},
        {"the disk full", Target(), 100},
    };
    QFile earlier(Target());
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    // Written before the limit is lowered. These bytes must be unchanged after both failures.
    earlier.write("earlier register\r\n");
    earlier.close();
    for (const Case& c : cases) {
        struct rlimit saved;
        getrlimit(RLIMIT_FSIZE, &saved);
        // Going over the file size limit raises SIGXFSZ, which by default ends the process.
        // Ignored, it lets the write fail with an error that the export can report.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = saved;
        // Only the soft limit is lowered. The hard one stays, so the process may raise the soft
        // limit again afterwards.
        limit.rlim_cur = c.sizeLimit;
        setrlimit(RLIMIT_FSIZE, &limit);
        Export(c.path, {QString()});
        // The limit holds for every file the process writes, so it is lifted right after the
        // export, and before the signal's old handling returns.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, handler);
        EXPECT_EQ(dialogs.PendingSteps(), 0u) << c.name;
        EXPECT_EQ(dialogs.Shown().back().type, ui::MsgDlgType::Error) << c.name;
        EXPECT_FALSE(dialogs.Messages().contains(kSucesso)) << c.name;
        EXPECT_FALSE(form->pnlGerandoArquivo->isVisible()) << c.name;
        EXPECT_EQ(Files(), QStringList{"202611 12345678000195.TXT"}) << c.name << ": only the earlier register";
        QFile f(Target());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "earlier register\r\n") << c.name;
    }
}

}  // namespace

// An order belongs to the period of its earliest active electronic invoice: one
// more invoice of order 6101 in December keeps it in November's register and
// out of December's, where order 6104 stays alone.
TEST_F(RegisterExport, AnOrderIsInThePeriodOfItsEarliestInvoiceOnly) {
    Execute(R"(INSERT INTO "TARVO_VEN.PEDIDO" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO) VALUES (6106, 9, 6106))");
    // The container ties the new order record to invoice 6101, and the outgoing note below ties it
    // to fiscal note 6106. Through this chain order 6101 gets its second invoice.
    Execute(R"(INSERT INTO "TARVO_VEN.CONTAINER" (ID_CONTAINER, ID_INVOICE, SEQUENCIAL_PEDIDO) VALUES (6106, 6101, 6106))");
    Execute(R"(INSERT INTO "TARVO_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, SITUACAO, CODIGO_EMPRESA, DATA_EMISSAO, ESPECIE, SERIE, NUMERO_DOCUMENTO)
               VALUES (6106, 'A', 9, 46362, 'NFE', '1', 1506))");
    Execute(R"(INSERT INTO "TARVO_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, ID_NOTA_FISCAL, SITUACAO)
               VALUES (6106, 9, 1506, 6106, 6106, 'A'))");
    const auto orders = [&](const QDate& a, const QDate& b) {
        QList<int> ids;
        // The register's query and the report's must follow the same rule. Their ids go into one
        // list, so an order that just one of them returns by mistake still shows up in the
        // comparison.
        for (db::Query* q : {&form->Q_2000_3000, &form->Q_Relatorio}) {
            q->Close();
            q->ParamByName("codigo_empresa").SetValue(9);
            q->ParamByName("data_inicial").SetAsDateTime(a.startOfDay());
            q->ParamByName("data_final").SetAsDateTime(b.startOfDay());
            q->Open();
            // An order comes back once for each of its lines, so an id is added only if it isn't
            // there yet.
            for (; !q->Eof(); q->Next())
                if (!ids.contains(q->FieldByName("id_ordem_venda").AsInteger())) ids << q->FieldByName("id_ordem_venda").AsInteger();
            q->Close();
        }
        // Sorted so that the comparison doesn't depend on the order in which the queries return
        // their rows.
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    EXPECT_EQ(orders(QDate(2026, 11, 1), QDate(2026, 11, 30)), (QList<int>{6101, 6102, 6103}));
    EXPECT_EQ(orders(QDate(2026, 12, 1), QDate(2026, 12, 31)), (QList<int>{6104}));
}
