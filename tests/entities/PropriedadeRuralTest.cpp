// The rural property of a client: possession and its lessee tab, the collection
// point by line of business, the postal-code check, the lessee contract's due
// date, and the crops and plots whose codes become the stored ids on insert and
// on change.
#include <QDateTime>

#include "entities/U_Entidade2_Cliente_Propriedades.h"
#include "entities/U_PropriedadeRuralDetalhe.h"
#include "entities/U_PropriedadeRuralLinha.h"
#include "platform/db/oracle/functions/SessionSettings.h"
#include "platform/sys/Abort.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/FormDriver.h"
#include "tests/framework/LibraryFixture.h"
#include "tests/support/RespostaPesquisa.h"

namespace {

using U_Entidade2_Cliente_Propriedades::TPropriedadesCliente;
using U_PropriedadeRuralDetalhe::TF_PropriedadeRuralDetalhe;

// The literals carry accented Portuguese, so they are decoded as UTF-8. Field names, messages and
// typed codes go through here wherever an accent can occur, because a wrongly decoded name would
// not match the column caption.
QString U(const char* s) { return QString::fromUtf8(s); }

// Each test stores the rows it needs, then drives the property form through `Abre`, which goes by
// way of the client's property list. Checks made while the form is open read the live datasets
// through `Campo` or the form's queries. Checks made after it has closed read the tables through
// `Stored` and `fx`, so they see only what was really saved.
class PropriedadeRural : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        // Two companies that differ in line of business: 31 is "AGRI" and is the one selected by
        // default, while 1 is "FRIGORIFICO" and serves as the contrast for the collection point
        // panel.
        fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 31}, {"RAMO_ATIVIDADE", u"AGRI"}});
        fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}, {"RAMO_ATIVIDADE", u"FRIGORIFICO"}});
        SetCompany(31);
        // The postal code row points to its city by id, so 78550-000 leads to SINOP/MT through
        // city 5. Both rows are needed for the postal code test.
        fx.Insert("TARVO_FIN.CIDADE", {{"ID_CIDADE", 5}, {"DESCRICAO", u"SINOP"}, {"UF", u"MT"}});
        fx.Insert("TARVO_FIN.CEP", {{"CEP", u"78550-000"}, {"LOGRADOURO", u"RODOVIA BR-163"}, {"CODIGO_CIDADE", 5}});
        fx.Insert("TARVO_MAT.ESTADO", {{"UF", u"MT"}, {"NOME", u"MATO GROSSO"}});
        fx.Insert("TARVO_MAT.UNIDADE_MEDIDA", {{"CODIGO_UNIDADE_MEDIDA", u"HA"}, {"DESCRICAO", u"HECTARE"}});
        // Codes and ids are kept apart on purpose: crop SOJ has id 1 and its variety SOJV id 11,
        // crop MIL has id 2 and MILV id 12. A test that types a code can therefore tell from the
        // stored number which row was found.
        const std::tuple<int, const char*, const char*> culturas[] = {{1, "SOJ", "SOJA"}, {2, "MIL", "MILHO"}};
        for (auto [id, codigo, nome] : culturas) {
            fx.Insert("TARVO_AGR.CULTURA", {{"ID_CULTURA", id}, {"CODIGO_CULTURA", U(codigo)}, {"DESCRICAO", U(nome)}});
            fx.Insert("TARVO_AGR.VARIEDADE", {{"ID_VARIEDADE", 10 + id},
                                              {"CODIGO_VARIEDADE", U(codigo) + "V"},
                                              {"DESCRICAO", U(nome) + " PRECOCE"}});
        }
        // The search form is reached through a global, so the fixture fills it in and keeps the
        // same pointer in order to answer searches and to free the form later.
        C_PesquisaGlobal5::F_PesquisaGlobal5 = pesquisa = new C_PesquisaGlobal5::TF_PesquisaGlobal5;
        lista = std::make_unique<TPropriedadesCliente>();
    }
    // Undoes `SetUp` in reverse: the list goes first, then the search form, and the global is
    // cleared so that it does not point to a freed form in the next test. The base fixture comes
    // last because the rest was built on top of it.
    void TearDown() override {
        lista.reset();
        pesquisa->Free();
        C_PesquisaGlobal5::F_PesquisaGlobal5 = nullptr;
        LibraryFixture::TearDown();
    }
    // A stored property of entity 40.
    void Propriedade(int id, const char* posse) {
        // Entity 40 is the one `Abre` opens the list for. City and state, CUIABA and SP, differ
        // from what postal code 78550-000 yields, so a lookup that fills them in is visible.
        fx.Insert("TARVO_AGR.PROPRIEDADE_RURAL", {{"ID_PROPRIEDADE_RURAL", id},
                                                  {"CODIGO_PROPRIEDADE_RURAL", id},
                                                  {"ID_ENTIDADE", 40},
                                                  {"NOME", u"FAZENDA BOA ESPERANCA"},
                                                  {"ENDERECO", u"ESTRADA DA SERRA KM 4"},
                                                  {"CIDADE", u"CUIABA"},
                                                  {"UF", u"SP"},
                                                  {"TIPO_POSSE", QString::fromLatin1(posse)}});
    }
    // Stores a crop of property 7; the property id is fixed here, so a test calls `Propriedade(7,
    // ...)` as well. `cultura` and `variedade` are ids, not codes.
    void Crop(int id, int cultura, int variedade) {
        fx.Insert("TARVO_AGR.PROPRIEDADE_RURAL_CULTURA", {{"ID_PROPRIEDADE_RURAL_CULTURA", id},
                                                          {"ID_PROPRIEDADE_RURAL", 7},
                                                          {"ID_CULTURA", cultura},
                                                          {"ID_VARIEDADE", variedade},
                                                          {"SAFRA_SAFRINHA", 1},
                                                          {"UNIDADE_PLANTIO", u"HA"}});
    }
    // Shows the property form on the list's current row (a new one when `nova`);
    // what the script leaves open is saved.
    void Abre(bool nova, const std::function<void(TF_PropriedadeRuralDetalhe&, ui::FormDriver&)>& script) {
        // Without a stored property there is no current row to modify. The assertion then leaves
        // only this helper, before any dialog is expected, and the test body goes on after the
        // call.
        lista->Abre(40);
        if (!nova) {
            ASSERT_FALSE(lista->Q_Propriedade->IsEmpty());
        }
        // The script runs inside `Adiciona` or `Modifica`, so the expectation must be in place
        // before either is called. The flag proves that the form really opened; without it, a form
        // that never appeared would skip the script's checks unnoticed.
        bool visto = false;
        dialogs.ExpectModal("F_PropriedadeRuralDetalhe", [&](ui::Form& f) {
            visto = true;
            ui::FormDriver d(f);
            script(static_cast<TF_PropriedadeRuralDetalhe&>(f), d);
            // A script may close the form itself, and then there is nothing left to click.
            // Otherwise this is the final save on which the checks against the tables depend.
            if (f.isVisible()) d.Click("B_Grava");
        });
        if (nova)
            lista->Adiciona();
        else
            lista->Modifica();
        EXPECT_TRUE(visto);
    }
    // Saves a record dialog as its "Grava" does; true when it closed.
    static bool Grava(ui::Form& f) {
        // A refused save ends in `Abort`, which is swallowed here so that the test can go on with
        // the open dialog. The outcome is read from the dialog's visibility; other exceptions
        // still reach the test.
        try {
            ui::FormDriver(f).Click("B_Grava");
        } catch (const Abort&) {
        }
        return !f.isVisible();
    }
    // SQLite text: a NULL column makes the whole text NULL.
    QString Stored(const QString& sql) { return fx.Scalar(sql).AsString(); }
    // The property form edits the list's own current row, so the test can read and set its fields
    // here while the form is open. Names are the query's column captions, such as "Endereço", not
    // the table's column names.
    db::Field& Campo(const char* nome) { return lista->Q_Propriedade->FieldByName(U(nome)); }

    // Same object as the global search form. It is a plain pointer, released by hand in
    // `TearDown`.
    C_PesquisaGlobal5::TF_PesquisaGlobal5* pesquisa = nullptr;
    std::unique_ptr<TPropriedadesCliente> lista;
};

TEST_F(PropriedadeRural, ANewLeasedPropertyShowsItsLesseeTabAndIsSavedBeforeItsFirstContract) {
    // Freezes the session's clock, with a time of day late enough to show up if the due date were
    // to keep it.
    oracle::SessionSettings::Of(fx.Connection().Handle())->fixedNow = QDateTime(QDate(2025, 3, 10), QTime(17, 45));
    Abre(true, [&](TF_PropriedadeRuralDetalhe& f, ui::FormDriver& d) {
        // A new row starts as possession "P", for which the lessee tab is hidden, and with its
        // visible code equal to its id.
        EXPECT_EQ(Campo("Tipo Posse").AsString(), "P");
        EXPECT_EQ(Campo("Propriedade Rural").AsInteger(), Campo("Id_Propriedade_Rural").AsInteger());
        EXPECT_FALSE(f.tsArrendatario->TabVisible());
        ASSERT_TRUE(f.rgTipoPosse->Enabled());
        // Index 1 is the leased choice, stored as "A" in the check after the form closes. The tab
        // must react to the choice itself, since nothing has been posted yet.
        f.rgTipoPosse->SetItemIndex(1);
        EXPECT_TRUE(f.tsArrendatario->TabVisible()) << "at once, before any save";
        d.Type("DBEditNome", "FAZENDA NOVA");
        // The contract dialog opens from within the click on `B_AdicionaArrendatario`, so it has
        // to be expected before that click. Its script can then observe the tables at the moment
        // between the property's interim save and the contract's own save.
        dialogs.ExpectModal("F_PropriedadeRuralDetalheArrendatario", [&](ui::Form& a) {
            EXPECT_EQ(fx.Count("TARVO_AGR.PROPRIEDADE_RURAL"), 1) << "the property is stored first";
            ui::FormDriver da(a);
            da.Type("DBEditValidade", "2");
            // Moves the focus off the validity edit, so that leaving it is part of the scenario
            // before the name is typed.
            da.Focus("DBEditNome");
            da.Type("DBEditNome", "JOSE ARRENDATARIO");
            da.Click("B_Grava");
        });
        f.PageControl1->SetActivePage(f.tsArrendatario);
        d.Click("B_AdicionaArrendatario");
        // The interim save must not leave the form in browse state: the user is still editing, and
        // `Abre` saves once more when this script returns.
        EXPECT_EQ(f.MainTable->State(), db::DataSetState::Edit) << "back in edit after the interim save";
    });
    EXPECT_EQ(Stored("SELECT NOME || '/' || TIPO_POSSE FROM \"TARVO_AGR.PROPRIEDADE_RURAL\""), "FAZENDA NOVA/A");
    // The cost was never typed, yet it must be stored as 0. Were it NULL, the joined text would be
    // NULL too and the comparison would fail.
    EXPECT_EQ(Stored("SELECT VALIDADE_CONTRATO || ' ' || VALOR_CUSTO_CONTRATO || ' ' || NOME_PROPRIETARIO_ARRENDATARIO "
                     "FROM \"TARVO_AGR.PROPRIEDADE_RURAL_ARRENDAT\""),
              "2 0 JOSE ARRENDATARIO");
    // Dates come back as day counts from 30 December 1899. 3 April 2025 is day 45750; had the
    // 17:45 been kept, the value would be about 45750.74 and not equal the whole number.
    EXPECT_EQ(fx.Scalar("SELECT DATA_VENCIMENTO FROM \"TARVO_AGR.PROPRIEDADE_RURAL_ARRENDAT\"").AsFloat(),
              QDate(1899, 12, 30).daysTo(QDate(2025, 4, 3)))
        << "24 days after the server's date, its time dropped";
}

TEST_F(PropriedadeRural, AnExistingPropertyKeepsItsPossessionAndTheCollectionPointFollowsTheLineOfBusiness) {
    Propriedade(7, "A");
    // The same stored property is opened once under each company. The company is switched before
    // the form is opened, and only the collection point panel is expected to differ: shown for 31,
    // hidden for 1.
    const std::pair<int, bool> empresas[] = {{31, true}, {1, false}};
    for (auto [empresa, visivel] : empresas) {
        SetCompany(empresa);
        Abre(false, [&](TF_PropriedadeRuralDetalhe& f, ui::FormDriver&) {
            // Possession can be chosen only while the property is new; here the stored "A" locks
            // the choice but still shows the lessee tab, and the form starts on the general page
            // regardless.
            EXPECT_FALSE(f.rgTipoPosse->Enabled());
            EXPECT_TRUE(f.tsArrendatario->TabVisible());
            EXPECT_EQ(f.PageControl1->ActivePage(), f.tsGeral);
            EXPECT_EQ(f.pnlPostoColeta->isVisible(), visivel) << empresa;
        });
    }
}

TEST_F(PropriedadeRural, LeavingThePostalCodeFillsCityAndStateOrRefusesAnUnknownCode) {
    Propriedade(7, "P");
    Abre(false, [&](TF_PropriedadeRuralDetalhe& f, ui::FormDriver& d) {
        // Sets the field and calls the exit handler directly, so the lookup runs without moving
        // the focus. CUIABA/SP from the stored row must give way to SINOP/MT, while the address
        // that is already filled in is left alone.
        Campo("CEP").SetAsString("78550-000");
        f.DBEditCepExit(nullptr);
        EXPECT_EQ(Campo("Endereço").AsString(), "ESTRADA DA SERRA KM 4") << "a typed address stays";
        EXPECT_EQ(Campo("Cidade").AsString(), "SINOP");
        EXPECT_EQ(Campo("UF").AsString(), "MT");

        // With the address empty, the same lookup now fills it from the postal code's street.
        Campo("Endereço").Clear();
        f.DBEditCepExit(nullptr);
        EXPECT_EQ(Campo("Endereço").AsString(), "RODOVIA BR-163");

        Campo("CEP").SetAsString("99999-999");
        // An unknown code is reported and then raises `Abort`, so the message has to be expected
        // before the handler is called.
        dialogs.ExpectMessage("Cep inexistente no cadastro!");
        EXPECT_THROW(f.DBEditCepExit(nullptr), Abort);
        EXPECT_EQ(d.FocusedName(), "DBEditInscricaoEstadual");
    });
}

TEST_F(PropriedadeRural, ANewCropStartsInTheMainSeasonAndItsCodesBecomeTheStoredIds) {
    Propriedade(7, "P");
    Abre(false, [&](TF_PropriedadeRuralDetalhe& f, ui::FormDriver& d) {
        dialogs.ExpectModal("F_PropriedadeRuralCulturaDetalhe", [&](ui::Form& c) {
            // The crop dialog works on the property form's own query, so the pending row can be
            // inspected here before it is saved.
            db::DataSet& q = *f.Q_CulturaSafra;
            EXPECT_EQ(q.FieldByName("Safra / Safrinha").AsString(), "Safra");
            EXPECT_EQ(q.FieldByName("ID_PROPRIEDADE_RURAL").AsInteger(), 7);
            ui::FormDriver dc(c);
            dc.Get<ui::DBRadioGroup>("RgPlantio").SetItemIndex(1);
            dc.Type("DBEdit6", "SOJ");
            // The description is looked up when the code edit is left, hence a change of focus
            // after each typed code.
            dc.Focus("DBEdit7");
            EXPECT_EQ(q.FieldByName(U("Descrição Cultura")).AsString(), "SOJA");
            dc.Type("DBEdit7", "NAOHA");
            dc.Focus("DBEdit3");
            EXPECT_TRUE(q.FieldByName(U("Descrição Variedade")).IsNull()) << "an unknown code has no description";
            dialogs.ExpectMessage(U("Atenção! O código NAOHA informado no campo Variedade não está cadastrado."));
            EXPECT_FALSE(Grava(c)) << "it would be stored without its variety";
            // The variety is optional: an unknown code blocks the save, but an empty one does not.
            // Clearing it lets the same open dialog be saved on the second attempt.
            q.FieldByName("Variedade").Clear();
            EXPECT_TRUE(Grava(c));
        });
        d.Click("B_AdicionaCultura");
    });
    // `IFNULL` keeps the missing variety from turning the whole text into NULL. "1/-/0" reads as
    // crop SOJ by its id, no variety, and 0 for the season shown as "Safra".
    EXPECT_EQ(Stored("SELECT ID_CULTURA || '/' || IFNULL(ID_VARIEDADE, '-') || '/' || SAFRA_SAFRINHA "
                     "FROM \"TARVO_AGR.PROPRIEDADE_RURAL_CULTURA\""),
              "1/-/0");
}

// A crop or plot is posted only with the codes its list shows it by: a code
// without its row, or a crop without crop or a plot without unit, is refused
// before anything is written, and the dialog stays open on the row.
TEST_F(PropriedadeRural, ACropOrPlotWithACodeWithoutItsRowIsRefusedBeforeItIsWritten) {
    Propriedade(7, "P");
    // One refusal per entry: the button that opens the dialog, the codes to type and the message
    // expected. Where a check would be reached only after another, the earlier field gets a valid
    // code first, as SOJ does before the unknown unit ALQ, so that the message belongs to the
    // field under test.
    const struct {
        const char* caso;
        const char* dialogo;
        const char* botao;
        std::vector<std::pair<const char*, const char*>> codigos;  // edit, text
        const char* mensagem;
    } casos[] = {
        {"crop without crop", "F_PropriedadeRuralCulturaDetalhe", "B_AdicionaCultura", {{"DBEdit3", "HA"}},
         "Atenção! Informe o campo Cultura."},
        {"unknown crop", "F_PropriedadeRuralCulturaDetalhe", "B_AdicionaCultura", {{"DBEdit6", "ARROZ"}},
         "Atenção! O código ARROZ informado no campo Cultura não está cadastrado."},
        {"unknown planting unit", "F_PropriedadeRuralCulturaDetalhe", "B_AdicionaCultura",
         {{"DBEdit6", "SOJ"}, {"DBEdit3", "ALQ"}},
         "Atenção! O código ALQ informado no campo Unidade Plantio não está cadastrado."},
        {"plot without unit", "F_PropriedadeRuralTalhaoDetalhe", "B_AdicionaTalhao", {{"DBEdit1", "TALHAO 2"}},
         "Atenção! Informe o campo Unidade Área."},
        {"unknown plot unit", "F_PropriedadeRuralTalhaoDetalhe", "B_AdicionaTalhao", {{"DBEdit3", "ALQ"}},
         "Atenção! O código ALQ informado no campo Unidade Área não está cadastrado."},
        {"unknown current crop", "F_PropriedadeRuralTalhaoDetalhe", "B_AdicionaTalhao",
         {{"DBEdit3", "HA"}, {"DBEdit12", "ARROZ"}},
         "Atenção! O código ARROZ informado no campo Cultura Atual não está cadastrado."},
    };
    Abre(false, [&](TF_PropriedadeRuralDetalhe& f, ui::FormDriver& d) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            dialogs.ExpectModal(c.dialogo, [&](ui::Form& linha) {
                ui::FormDriver dl(linha);
                for (auto [edit, texto] : c.codigos) dl.Type(edit, U(texto));
                dialogs.ExpectMessage(U(c.mensagem));
                EXPECT_FALSE(Grava(linha));
                // Crop and plot dialogs share this base class, so one loop can reach the dataset
                // of either through `Fonte()`. A state that is still Insert shows that the row was
                // not posted.
                auto& fonte = static_cast<U_PropriedadeRuralLinha::TF_PropriedadeRuralLinha&>(linha).Fonte();
                EXPECT_EQ(fonte.GetDataSet()->State(), db::DataSetState::Insert);
                // The refused row is dropped and the dialog ended by hand, because the failed save
                // left both open. Otherwise the pending row would still be there for the next
                // case.
                fonte.GetDataSet()->Cancel();
                linha.SetModalResult(ui::mrCancel);
            });
            d.Click(c.botao);
        }
        // Checked in the open form's queries and again in the tables afterwards, so neither a
        // leftover row on screen nor a written one goes unnoticed.
        EXPECT_TRUE(f.Q_CulturaSafra->IsEmpty());
        EXPECT_TRUE(f.Q_Talhao->IsEmpty());
    });
    EXPECT_EQ(fx.Count("TARVO_AGR.PROPRIEDADE_RURAL_CULTURA"), 0);
    EXPECT_EQ(fx.Count("TARVO_AGR.TALHAO"), 0);
}

TEST_F(PropriedadeRural, ChangingTheCropsAndVarietiesOfStoredRowsIsStored) {
    Propriedade(7, "P");
    // Soy crop 1 with soy variety 11. Only the variety is changed below.
    Crop(70, 1, 11);
    fx.Insert("TARVO_AGR.TALHAO",
              {{"ID_TALHAO", 80}, {"ID_PROPRIEDADE_RURAL", 7}, {"NOME", u"TALHAO 1"}, {"UNIDADE_AREA", u"HA"}});
    Abre(false, [&](TF_PropriedadeRuralDetalhe& f, ui::FormDriver& d) {
        ASSERT_EQ(f.Q_Talhao->RecordCount(), 1) << "a plot without crops loads";
        ASSERT_EQ(f.Q_CulturaSafra->RecordCount(), 1);
        dialogs.ExpectModal("F_PropriedadeRuralCulturaDetalhe", [&](ui::Form& c) {
            ui::FormDriver dc(c);
            // The variety is picked through the search form this time, not typed. The helper
            // receives the click that opens the search and the code to choose, and the description
            // must follow at once.
            testsupport::RespondePesquisa(
                dialogs, *pesquisa, [&] { dc.Click("b_variedade"); }, "Variedade", QStringLiteral("MILV"));
            EXPECT_EQ(f.Q_CulturaSafra->FieldByName(U("Descrição Variedade")).AsString(), "MILHO PRECOCE");
            dc.Click("B_Grava");
        });
        d.Click("B_ModificaCultura");
        dialogs.ExpectModal("F_PropriedadeRuralTalhaoDetalhe", [&](ui::Form& t) {
            ui::FormDriver dt(t);
            // Edit names belong to their own dialog: `DBEdit6` is the crop in the crop dialog but
            // the previous variety here. The four codes resolve to four different ids, so two
            // swapped columns would show in the final text.
            const std::pair<const char*, const char*> codigos[] = {
                {"DBEdit10", "SOJ"}, {"DBEdit12", "MIL"}, {"DBEdit6", "SOJV"}, {"DBEdit8", "MILV"}};
            for (auto [edit, codigo] : codigos) dt.Type(edit, codigo);
            dt.Click("B_Grava");
        });
        d.Click("B_ModificaTalhao");
    });
    // The crop stays 1 while the variety becomes 12, a maize variety on a soy crop, so saving does
    // not require the two to match.
    EXPECT_EQ(Stored("SELECT ID_CULTURA || '/' || ID_VARIEDADE FROM \"TARVO_AGR.PROPRIEDADE_RURAL_CULTURA\""), "1/12");
    EXPECT_EQ(Stored("SELECT ID_CULTURA_ANTERIOR || '/' || ID_CULTURA_ATUAL || '/' || ID_VARIEDADE_ANTERIOR || '/' || "
                     "ID_VARIEDADE_ATUAL FROM \"TARVO_AGR.TALHAO\""),
              "1/2/11/12");
}

}  // namespace
