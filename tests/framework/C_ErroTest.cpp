// The error dialog: the database's wording of an error, the raw text kept for
// the user to copy, the listing of accounting inconsistencies, and the raw text
// shown when the wording cannot be had.
#include <QClipboard>
#include <QGuiApplication>
#include <QTableWidget>

#include "LibraryFixture.h"
#include "framework/C_Erro.h"
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/ui/Application.h"
#include "platform/ui/FormDriver.h"

namespace {

using U_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia;

class TF_ErroTest : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        erro = new C_Erro::TF_Erro(&application);
    }
    void TearDown() override {
        erro->Free();
        LibraryFixture::TearDown();
    }
    // Expects the error dialog once and returns what its memo showed.
    QString* ExpectErrorDialog() {
        auto shown = std::make_shared<QString>();
        holder.push_back(shown);
        dialogs.ExpectModal("F_Erro", [shown](ui::Form& f) {
            *shown = ui::FormDriver(f).Get<ui::Memo>("Memo1").Text();
            ui::FormDriver(f).Click("SpeedButton1");
        });
        return shown.get();
    }
    void RecordInconsistency(const char* key, const char* description) {
        db::Params p;
        p.Add("K", QString::fromUtf8(key));
        p.Add("D", QString::fromUtf8(description));
        Run("BEGIN TARVO_FIS.PKG_INCONSISTENCIA_CONTABIL.registra_inconsistencia(1, SYSDATE, :K, 'NFS', '1234', :D); END;", p);
    }
    int Inconsistencies() { return fx.Count("TARVO_FIS.INCONSISTENCIA_CONTABILIZACAO"); }

    ui::Application application{"Ventrel_3"};
    C_Erro::TF_Erro* erro = nullptr;
    std::vector<std::shared_ptr<QString>> holder;
};

TEST_F(TF_ErroTest, ShowsTheDatabaseWordingAndKeepsTheRawTextForCopying) {
    QString* shown = ExpectErrorDialog();
    const std::runtime_error e("ORA-00001: unique constraint (TARVO_VEN.VEN0580_0009) violated");
    erro->Translate(e);
    EXPECT_EQ(*shown, "Registro já cadastrado. Não é permitido duplicar o registro. (TARVO_VEN.VEN0580_0009)");
    EXPECT_EQ(erro->sMensagemTecnica, "ORA-00001: unique constraint (TARVO_VEN.VEN0580_0009) violated");

    const QStringList lines = erro->InformacoesTecnicas().split("\r\n");
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "****** Mensagem Exibida ******");
    EXPECT_EQ(lines[1], *shown);
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "****** Mensagem Técnica ******");
    EXPECT_EQ(lines[4], erro->sMensagemTecnica);
    erro->Copiarinformaestcnicas1->Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), erro->InformacoesTecnicas());
}

TEST_F(TF_ErroTest, ApplicationErrorsLoseTheirCodeAndUnknownOnesComeBackAsTheyAre) {
    QString* application = ExpectErrorDialog();
    QString* unknown = ExpectErrorDialog();
    erro->Translate(std::runtime_error("ORA-20001: Pedido já faturado.\nORA-06512: at line 3"));
    erro->Translate(std::runtime_error("Campo obrigatório"));
    EXPECT_EQ(*application, "Pedido já faturado.");
    EXPECT_EQ(*unknown, "Campo obrigatório");
}

TEST_F(TF_ErroTest, WhenTheWordingFailsTheUserStillSeesTheOriginalError) {
    dataModule->Database1.Close();  // the connection is gone
    QString* shown = ExpectErrorDialog();
    erro->Translate(std::runtime_error("ORA-02292: integrity constraint (TARVO_VEN.FK_PEDIDO) violated - child record found"));
    EXPECT_EQ(*shown, "ORA-02292: integrity constraint (TARVO_VEN.FK_PEDIDO) violated - child record found");
    EXPECT_EQ(erro->sMensagemTecnica, *shown);
}

TEST_F(TF_ErroTest, EveryErrorOfAScreenReachesTheDialogButTheSilentAbort) {
    application.OnException = [this](const std::exception& e) { erro->Translate(e); };
    auto* screen = new ui::Form(&application);
    auto* button = new ui::Button(screen, "B_Grava");
    bool abort = false;
    button->OnClick = [&abort](QObject*) {
        if (abort) throw Abort();
        throw std::runtime_error("ORA-01400: cannot insert NULL into (TARVO_VEN.PEDIDO.CODIGO_EMPRESA)");
    };
    QString* shown = ExpectErrorDialog();
    ui::FormDriver(*screen).Click("B_Grava");
    EXPECT_EQ(*shown, "Campo obrigatório não informado. (TARVO_VEN.PEDIDO.CODIGO_EMPRESA)");
    abort = true;
    ui::FormDriver(*screen).Click("B_Grava");
    EXPECT_EQ(dialogs.Shown().size(), 1u) << "no dialog for a silent abort";
    screen->Free();
}

TEST_F(TF_ErroTest, OnlineAccountingErrorListsTheRecordedInconsistenciesThenClearsThem) {
    fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}, {"RAZAO_SOCIAL", u"Frigorífico Alfa"}});
    SetCompany(1);
    RecordInconsistency("K2", "Conta contábil do produto não cadastrada");
    RecordInconsistency("K1", "Centro de custo inexistente");
    int rows = -1;
    QString total, company, period;
    dialogs.ExpectModal("F_ProcessarContabilizacaoInconsistencia", [&](ui::Form& f) {
        auto& list = dynamic_cast<TF_ProcessarContabilizacaoInconsistencia&>(f);
        rows = list.cxGrid1->model()->rowCount();
        total = list.lbTotal->Caption();
        company = list.sEmpresaContabil;
        period = list.sPeriodoContabil;
        const report::Document printed = list.Relatorio.Prepare();
        ASSERT_EQ(printed.PageCount(), 1);
        const QStringList texts = printed.Pages(0).Texts();
        for (const QString& t : {QString("Relação Inconsistências Contabilização"), company, period,
                                 QString("Centro de custo inexistente"), QString("Conta contábil do produto não cadastrada"),
                                 QString("Tarvo - Sistemas Corporativos - RB"), QString("Pag.: 1")})
            EXPECT_TRUE(texts.join("\n").contains(t)) << t.toStdString() << " in " << texts.join("|").toStdString();
        ui::FormDriver(f).Click("B_Sair");
    });
    erro->Translate(std::runtime_error("ORA-20100: Erro na contabilização CTB_ONLINE: lote 55"));
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(total, "Total: 2");
    EXPECT_EQ(company, "FRIGORÍFICO ALFA");
    EXPECT_EQ(period, "15/03/2024 a 15/03/2024");
    EXPECT_EQ(Inconsistencies(), 0) << "the table is cleared";

    // The session's notes were cleared too: the next failure lists nothing.
    erro->Translate(std::runtime_error("CTB_ONLINE"));
    EXPECT_EQ(dialogs.Shown().size(), 1u) << "no window without inconsistencies";
    EXPECT_EQ(Inconsistencies(), 0);
}

}  // namespace
