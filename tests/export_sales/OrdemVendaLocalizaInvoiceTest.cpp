// The list's advanced search: the screen to open is remembered per user (a
// settings file of the test's own), the grid follows the typing, an action whose
// key the source lacks is refused, and each action opens its form on the chosen
// row.
#include <QSettings>
#include <QTemporaryDir>

#include "OrdemVendaFixture.h"
#include "export_sales/U_OrdemVendaLocalizaInvoice.h"
#include "platform/db/Field.h"
#include "platform/ui/StdCtrls.h"

namespace {

using U_OrdemVendaLocalizaInvoice::TF_OrdemVendaLocalizaInvoice;

// Gives each test three invoices spread over two orders, plus one container, and keeps the user's
// settings in a temporary folder. ComLocalizador opens the locator and runs a script on it; within
// the script, Origem picks the source, Campo the searched column, and text put in edtConteudo
// moves the grid's current row.
class LocalizaInvoice : public OrdemVendaFixture {
protected:
    void SetUp() override {
        OrdemVendaFixture::SetUp();
        ASSERT_TRUE(pasta.isValid());
        // The path applies only to QSettings objects made after this call, so it comes before any
        // locator is opened. Without it the tests would read and overwrite the settings of whoever
        // runs them.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta.path());
        Ordem(200, {{"DESCRICAO", u"SEGUNDA"}});
        // There is no WHERE, so order 100 gets the agent as well as order 200. The invoice form
        // later takes this agent from its order, which is what leads to its question about saving.
        Run("UPDATE TARVO_VEN.ORDEM_VENDA SET CODIGO_AGENTE = 1");
        const struct {
            int id, ordem;
            // 1234 and 129 both begin with "12", so a search for that prefix has two candidates.
            const char* numero;
        } invoices[] = {{1, 100, "0999"}, {2, 200, "1234"}, {3, 100, "129"}};
        for (const auto& i : invoices)
            fx.Insert("TARVO_VEN.INVOICE", {{"ID_INVOICE", i.id}, {"ID_ORDEM_VENDA", i.ordem},
                                            {"NUMERO_INVOICE", QString::fromLatin1(i.numero)}, {"MODO_TRANSPORTE", u"M"}});
        // The container reaches its order through invoice 2, so container 7 stands for order 200.
        fx.Insert("TARVO_VEN.CONTAINER", {{"ID_CONTAINER", 7}, {"ID_INVOICE", 2}, {"NUMERO_CONTAINER", u"MSCU7"},
                                          {"TIPO_ESTUFAGEM", u"L"}, {"CAMBIO", u"N"}, {"VALOR_TAXA_CAMBIO", 5.25}});
    }
    void TearDown() override {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString());
        OrdemVendaFixture::TearDown();
    }
    // Reads through a new QSettings each time, so it reports what was stored, not what a combo
    // shows. A missing key gives an empty string, and the stored text keeps its own quotation
    // marks.
    static QString Guardada() {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, U_OrdemVendaLocalizaInvoice::kOrganizacao,
                         U_OrdemVendaLocalizaInvoice::kAplicacao)
            .value(QStringLiteral("OrdemVendaExportacao/localizadorPrincipal"))
            .toString();
    }
    // A locator over company 27, open and closed orders.
    template <typename Script>
    void ComLocalizador(Script script, double empresa = 27) {
        // The window is closed and freed before this returns, so a check made afterwards sees the
        // outcome of the whole session. An exception leaving the script would skip both steps,
        // which is why the tests catch Abort inside it.
        auto* f = new TF_OrdemVendaLocalizaInvoice(nullptr, db::Value(empresa), QStringLiteral("AB"));
        ui::FormDriver(*f).Show();
        script(*f);
        f->Close();
        f->Free();
    }
    static void Origem(TF_OrdemVendaLocalizaInvoice& f, int origem) {
        // The enter and exit handlers are called by hand around the change, because setting the
        // index moves no focus.
        f.cbOrigemEnter();
        f.cbOrigem->SetItemIndex(origem);
        f.cbOrigemExit();
    }
    static void Campo(TF_OrdemVendaLocalizaInvoice& f, const QString& campo) {
        // A column the current source lacks gives index -1, which the assertion below reports.
        // Choose the source first: "N° Container", for one, is picked only after Origem has moved
        // to the container.
        f.cbCampo->SetItemIndex(int(f.cbCampo->Items().indexOf(campo)));
        ASSERT_EQ(f.cbCampo->Text(), campo);
    }
    QTemporaryDir pasta;
};

TEST_F(LocalizaInvoice, FirstUseStartsOnTheInvoiceAndTheLastScreenChosenIsKept) {
    ComLocalizador([&](TF_OrdemVendaLocalizaInvoice& f) {
        EXPECT_EQ(Guardada(), "\"INVOICE\"") << "the preference is made on first use";
        EXPECT_EQ(f.cbOrigem->Text(), "INVOICE");
        EXPECT_EQ(f.cbAcao->Text(), "Invoice");
        EXPECT_FALSE(f.cbCampo->Items().contains("ID_INVOICE")) << "keys are neither shown nor searched";
        EXPECT_FALSE(f.Q_Pesquisa->FieldByName("ID_ORDEM_VENDA").Visible());
        EXPECT_EQ(f.Q_Pesquisa->RecordCount(), 3);
        // Only the action is changed, not the source, yet the next session opens with both on the
        // container.
        f.cbAcao->SetItemIndex(2);
    });
    EXPECT_EQ(Guardada(), "\"CONTAINER\"");
    ComLocalizador([&](TF_OrdemVendaLocalizaInvoice& f) {
        EXPECT_EQ(f.cbOrigem->Text(), "CONTAINER");
        EXPECT_EQ(f.cbAcao->Text(), "Container");
        EXPECT_EQ(f.Q_Pesquisa->FieldByName("Valor Câmbio").AsFloat(), 5.25) << "a negotiated rate is the container's";
    });
}

TEST_F(LocalizaInvoice, TheGridFollowsTheTypingAndAnEmptySearchIsRefused) {
    ComLocalizador([&](TF_OrdemVendaLocalizaInvoice& f) {
        Campo(f, QStringLiteral("N° Invoice"));
        f.edtConteudo->SetText(QStringLiteral("12"));
        EXPECT_EQ(f.Q_Pesquisa->FieldByName("N° Invoice").AsString(), "129") << "the first that begins with it";
        Origem(f, 2);
        Campo(f, QStringLiteral("N° Container"));
        f.edtConteudo->SetText(QStringLiteral("mscu"));
        EXPECT_EQ(f.Q_Pesquisa->FieldByName("ID_CONTAINER").AsInteger(), 7) << "letter case aside";
        f.edtConteudo->SetText(QString());
        dialogs.ExpectMessage(QStringLiteral("Informe a Origem, Campo, Operador e conteúdo a ser buscado!"))
            .Caption(QStringLiteral(".:: Advertência ::."));
        // The message expected above must be registered before this call, which shows it and then
        // raises Abort.
        EXPECT_THROW(f.B_LocalizaClick(nullptr), Abort);
    });
}

TEST_F(LocalizaInvoice, AnActionNeedsItsKeyInTheSourceAndNoRowsAnswerNo) {
    ComLocalizador([&](TF_OrdemVendaLocalizaInvoice& f) {
        f.cbAcao->SetItemIndex(2);
        dialogs.ExpectMessage(QStringLiteral("Não foi encontrado a referência para o Container com a \"Origem\" escolhida.\r"
                                             "Dê preferência a \"Origem\" Container!"));
        EXPECT_THROW(f.B_ConfirmaClick(nullptr), Abort);
        // A refusal leaves the modal result unset, so the same window can go on to the next
        // action.
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
        f.cbAcao->SetItemIndex(0);
        f.B_ConfirmaClick(nullptr);
        EXPECT_EQ(f.ModalResult(), ui::mrYes) << "an invoice row knows its order";
    });
    // For company 28 the search has no rows, and confirming ends with mrNo instead of a message.
    ComLocalizador([&](TF_OrdemVendaLocalizaInvoice& f) {
        f.B_ConfirmaClick(nullptr);
        EXPECT_EQ(f.ModalResult(), ui::mrNo);
    }, 28);
}

// Each action, from the list, opens its form on the row chosen in the locator,
// the chosen order being the list's current one.
TEST_F(LocalizaInvoice, EachActionOpensItsFormOnTheChosenRow) {
    // origem and acao are combo indexes, campo and texto find the row, and valor is the key
    // expected in the form named by tela.
    const struct {
        int origem, acao;
        const char* campo;
        const char* texto;
        const char* tela;
        const char* chave;
        int valor;
    } casos[] = {
        {0, 0, "Razão Social Importador", "CLIENTE", "F_OrdemVendaExportacaoDetalhe", "ID_ORDEM_VENDA", 100},
        {1, 1, "N° Invoice", "1234", "F_OrdemVendaExportacaoDetalheInvoice", "ID_INVOICE", 2},
        {2, 2, "N° Container", "MSCU7", "F_OrdemVendaExportacaoDetalheContainer", "ID_CONTAINER", 7},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tela);
        ComLista([&](TF_OrdemVendaExportacao& lista) {
            dialogs.ExpectModal(QStringLiteral("F_OrdemVendaLocalizaInvoice"), [&](ui::Form& form) {
                auto& f = static_cast<TF_OrdemVendaLocalizaInvoice&>(form);
                Origem(f, c.origem);
                f.cbAcao->SetItemIndex(c.acao);
                Campo(f, QString::fromUtf8(c.campo));
                f.edtConteudo->SetText(QString::fromLatin1(c.texto));
                ui::FormDriver(f).Click(QStringLiteral("B_Confirma"));
            });
            // Starting from 0, which no row uses as a key, makes the checks fail if the form never
            // opens.
            int aberto = 0, ordem = 0;
            // Both windows are registered before the click below, since that one click runs the
            // locator and then the chosen form.
            dialogs.ExpectModal(QString::fromLatin1(c.tela), [&](ui::Form& f) {
                auto& tela = static_cast<C_DetailGrid5::TF_DetailGrid5&>(f);
                aberto = tela.MainTable->FieldByName(QString::fromLatin1(c.chave)).AsInteger();
                ordem = lista.MainTable->FieldByName("ID_ORDEM_VENDA").AsInteger();
                if (c.acao > 0) {
                    EXPECT_FALSE(tela.B_Novo->Enabled());
                }
                // The invoice form takes the order's agent as it shows.
                if (c.acao == 1)
                    dialogs.ExpectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?")).Answer(ui::mrNo);
                f.SetModalResult(ui::mrCancel);
            });
            ui::FormDriver(lista).Click(QStringLiteral("B_LocalizaInvoice"));
            EXPECT_EQ(aberto, c.valor);
            // Only the first case has an order number in valor; invoice 2 and container 7 both
            // belong to order 200.
            EXPECT_EQ(ordem, c.valor == 100 ? 100 : 200) << "the list stands on the chosen order";
        });
    }
}

}  // namespace
