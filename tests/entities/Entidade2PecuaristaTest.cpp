// The rancher role: the document's label and mask by the entity's legal form and
// the company's country, a new rancher's defaults, the Funrural rule, the checks
// before saving, the legal processes, and the master's unseen use of the form
// when a rancher's document changes.
#include "EntidadePapelFixture.h"
#include "entities/U_Entidade2_Pecuarista.h"

namespace {

using namespace papeltest;
using U_Entidade2_Pecuarista::TF_Entidade2_Pecuarista;

// Seeds ranchers straight into the tables, opens the rancher form on them and compares the form's
// fields, messages and states with what ends up in the database. Most tests go through Detalhe,
// which reaches the form from the entity's detail form and runs a script while it is showing. Two
// tests build the form directly to look at a new record before it is shown, and one never opens it
// by hand but saves the master form instead. Expected dialogs are scripted before the click that
// raises them, and the committed rows are read once the script has ended.
class Pecuarista : public Papel {
protected:
    void SetUp() override {
        Papel::SetUp();
        // The sequence is parked at 40 so that the first rancher number drawn is predictable: the
        // new rancher saved in the Funrural test must get 41.
        fx.Exec("UPDATE \"SYS.ORA_SEQUENCES\" SET LAST_NUMBER = 40 WHERE SEQUENCE_NAME = 'TARVO_PEC.SQ_PECUARISTA'");
        U_Entidade2_Pecuarista::RegistraFormulario();
    }
    // Writes the two rows that make an entity an existing rancher: the rancher itself and its
    // relationship of type 5, both under the same id. The values in extra take the place of the
    // defaults, so a test names only the columns it cares about. The lots start at 0 and 0, which
    // the refusal tests rely on to show that nothing was saved.
    void Rancher(int id, int entidade, testsupport::ColumnValues extra = {}) {
        fx.Insert("TARVO_PEC.PECUARISTA",
                  testsupport::WithValues({{"ID_PECUARISTA", id}, {"ID_ENTIDADE", entidade}, {"CPF_CNPJ", u"11222333000181"},
                                           {"DESTACA_FUNRURAL", 0}, {"INCIDENCIA_FUNRURAL", u"R"},
                                           {"ALIQUOTA_FUNRURAL", 0}, {"NR_LOTE_INICIAL", 0}, {"NR_LOTE_FINAL", 0},
                                           {"POSSUI_CNPJ", 0}, {"TIPO_PESSOA", u"J"}},
                                          extra));
        fx.Insert("TARVO_VEN.RELACIONAMENTO_ENTIDADE",
                  {{"ID_RELACIONAMENTO_ENTIDADE", id}, {"ID_ENTIDADE", entidade}, {"ID_TIPO_ENTIDADE", 5}});
    }
    void Detalhe(int id, const std::function<void(TF_Entidade2_Pecuarista&, ui::FormDriver&)>& roteiro) {
        Papel::Detalhe<TF_Entidade2_Pecuarista>(id, &TF_Entidade2_Detalhe::rbPecuarista, "F_Entidade2_Pecuarista",
                                                roteiro);
        // The form's global variable must be null again after each showing; a pointer left behind
        // would carry over into the next case of the tests that open the form in a loop.
        EXPECT_EQ(U_Entidade2_Pecuarista::F_Entidade2_Pecuarista, nullptr) << "released after its showing";
    }
    static db::Field& Campo(TF_Entidade2_Pecuarista& f, const char* nome) {
        return f.Q_Pecuarista.FieldByName(QString::fromLatin1(nome));
    }
};

TEST_F(Pecuarista, TheDocumentsLabelAndMaskFollowTheLegalFormAndTheCompanysCountry) {
    struct Caso {
        const char* tipo;
        bool exterior;
        const char* legenda;
        const char* mascara;
    };
    // The Brazilian cases come first on purpose. The loop calls Abroad for the foreign ones and
    // has no step that goes back, so a Brazilian case placed after them would run with the company
    // still abroad. Legal form E has a label but an empty mask in both countries.
    const Caso casos[] = {
        {"J", false, "CNPJ", "99.999.999/9999-99;0;_"}, {"F", false, "CPF", "999.999.999-99;0;_"},
        {"E", false, "NºDocumento", ""},                {"J", true, "RUC", "99999999-9;0;_"},
        {"F", true, "CI", "9.999.999;0;_"},             {"E", true, "NºDocumento", ""},
    };
    int id = 10;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + (c.exterior ? " abroad" : " in Brazil"));
        if (c.exterior) Abroad();
        EntidadeValida(++id, c.tipo);
        // The rancher form built below takes no arguments, so the master form has to be on the
        // entity first; that is where the label, the mask and the defaults get their legal form
        // from.
        form->PreparaDetalhe(id, false);
        form->FormShow(form);
        TF_Entidade2_Pecuarista f;
        EXPECT_EQ(f.lblCPF_CNPJ->Caption(), QString::fromUtf8(c.legenda));
        EXPECT_EQ(Campo(f, "CPF_CNPJ").EditMask(), c.mascara);
        EXPECT_EQ(Campo(f, "CNPJ").EditMask(), "99.999.999/9999-99;0;_") << "always the company mask";
    }
}

TEST_F(Pecuarista, ANewRancherTakesTheEntitysDocumentAndAPersonTypeByItsLegalForm) {
    struct Caso {
        int entidade;
        const char* tipo;
        const char* tipoPessoa;
    };
    // Legal form E has no person type of its own here: a new rancher gets F for it, just as for a
    // natural person, and only J gives J.
    for (const Caso& c : {Caso{10, "J", "J"}, Caso{11, "F", "F"}, Caso{12, "E", "F"}}) {
        SCOPED_TRACE(c.tipo);
        EntidadeValida(c.entidade, c.tipo);
        form->PreparaDetalhe(c.entidade, false);
        form->FormShow(form);
        TF_Entidade2_Pecuarista f;
        ASSERT_EQ(f.Q_Pecuarista.State(), db::DataSetState::Insert) << "inserted when it is created";
        EXPECT_EQ(Campo(f, "TIPO_PESSOA").AsString(), c.tipoPessoa);
        // The entity's document ends in its id, so entity 10 must give 112223330010. A document
        // taken from another case's entity would show up at once.
        EXPECT_EQ(Campo(f, "CPF_CNPJ").AsString(), QStringLiteral("1122233300%1").arg(c.entidade));
        EXPECT_EQ(Campo(f, "INCIDENCIA_FUNRURAL").AsString(), "R");
        EXPECT_EQ(Campo(f, "ALIQUOTA_FUNRURAL").AsFloat(), 0);
        EXPECT_EQ(Campo(f, "PREVIDENCIA_CONTRIBUICAO").AsString(), "1");
        for (const char* zero : {"DESTACA_FUNRURAL", "POSSUI_CNPJ", "UTILIZA_CNPJ_SEFAZ", "NR_LOTE_INICIAL", "NR_LOTE_FINAL"})
            EXPECT_EQ(Campo(f, zero).AsInteger(), 0) << zero;
    }
}

TEST_F(Pecuarista, ARateIsTypedOnlyOnThePayrollBaseAndUncheckingTheFunruralClearsIt) {
    EntidadeValida(10);
    Detalhe(10, [&](TF_Entidade2_Pecuarista& f, ui::FormDriver& d) {
        EXPECT_EQ(f.Caption(), "Entidade Pecuarista");
        EXPECT_EQ(Campo(f, "ID_PECUARISTA").AsInteger(), 41);
        // The box starts unchecked, as a new rancher has DESTACA_FUNRURAL at 0, so this first
        // click checks it and opens the choice of base. The rate stays disabled because the base
        // is still R, sales revenue.
        f.DBCheckBox1->Click();
        EXPECT_FALSE(f.cxDBRGpFunrural->ReadOnly());
        EXPECT_FALSE(f.DBEFunrural->isEnabled()) << "sales-revenue base";
        f.cxDBRGpFunrural->SetItemIndex(1);
        EXPECT_TRUE(f.DBEFunrural->isEnabled()) << "payroll base";
        d.Type("DBEFunrural", "2.5");
        // Moving the focus away ends the typing, so the 2.5 is in the field by the time it is
        // read.
        d.Focus("DBEdit1");
        EXPECT_DOUBLE_EQ(Campo(f, "ALIQUOTA_FUNRURAL").AsFloat(), 2.5);
        f.cxDBRGpFunrural->SetItemIndex(0);
        EXPECT_EQ(Campo(f, "ALIQUOTA_FUNRURAL").AsFloat(), 0) << "back on sales revenue";
        EXPECT_FALSE(f.DBEFunrural->isEnabled());
        f.cxDBRGpFunrural->SetItemIndex(1);
        // The switch back to sales revenue has just zeroed the rate, so a new one is set here.
        // Without it the next click would find 0 already there and the check that unchecking
        // clears the rate would prove nothing.
        Campo(f, "ALIQUOTA_FUNRURAL").SetAsFloat(3);
        // The second click unchecks the box, which must undo everything that depends on it: the
        // rate goes to 0, the base returns to R and both controls are locked again.
        f.DBCheckBox1->Click();
        EXPECT_EQ(Campo(f, "ALIQUOTA_FUNRURAL").AsFloat(), 0);
        EXPECT_EQ(Campo(f, "INCIDENCIA_FUNRURAL").AsString(), "R");
        EXPECT_TRUE(f.cxDBRGpFunrural->ReadOnly());
        EXPECT_FALSE(f.DBEFunrural->isEnabled());
        Grava(d);
    });
    EXPECT_EQ(Comprometido("SELECT DESTACA_FUNRURAL || '|' || INCIDENCIA_FUNRURAL || '|' || ALIQUOTA_FUNRURAL || '|' || "
                           "PREVIDENCIA_CONTRIBUICAO FROM \"TARVO_PEC.PECUARISTA\" WHERE ID_ENTIDADE = 10"),
              "0|R|0|1");
    // Saving a new rancher must also leave one relationship of type 5 for the entity, the same
    // pair of rows that Rancher seeds by hand.
    EXPECT_EQ(Relacoes(10, 5), 1);
}

TEST_F(Pecuarista, TheReservedLotsMustBeARangeAboveZero) {
    Configura("LOTES_ABATE_MANUAL_RESERVADOS = 1");
    struct Caso {
        int entidade, inicial, final;
        const char* mensagem;  // nullptr: saved
    };
    // The order of the checks shows in the third case: 50 to 0 is also a final lot below the
    // initial one, yet the message expected is the one about zero. The zero checks therefore have
    // to win over the range check, which is left with pairs such as 100 to 50.
    const Caso casos[] = {
        {10, 100, 50, "Atenção! O Lote Final não pode ser menor que o Lote Inicial. "},
        {11, 0, 100, "Atenção! O campo Lote Inicial deve conter valor maior que Zero. "},
        {12, 50, 0, "Atenção! O campo Lote Final deve conter valor maior que Zero. "},
        {13, 50, 100, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entidade);
        EntidadeValida(c.entidade);
        Rancher(c.entidade, c.entidade);
        Detalhe(c.entidade, [&](TF_Entidade2_Pecuarista& f, ui::FormDriver& d) {
            EXPECT_TRUE(f.pnlLoteAbate->isVisible());
            Campo(f, "NR_LOTE_INICIAL").SetAsInteger(c.inicial);
            Campo(f, "NR_LOTE_FINAL").SetAsInteger(c.final);
            if (c.mensagem) dialogs.ExpectMessage(c.mensagem);
            Grava(d);
            // An accepted save ends the showing, so the script stops here. After a refusal the
            // form is still open with its edit pending and has to be abandoned, or the showing
            // would not end.
            if (!c.mensagem) return;
            EXPECT_EQ(f.Q_Pecuarista.State(), db::DataSetState::Edit) << "the form stays open in edit state";
            Abandona(d);
        });
        EXPECT_EQ(Comprometido(QStringLiteral("SELECT NR_LOTE_INICIAL || '-' || NR_LOTE_FINAL FROM "
                                              "\"TARVO_PEC.PECUARISTA\" WHERE ID_ENTIDADE = %1")
                                   .arg(c.entidade)),
                  c.mensagem ? QStringLiteral("0-0") : QStringLiteral("50-100"));
    }
}

TEST_F(Pecuarista, TheCounterInvoiceCnpjIsRefusedForTheDummyDocument) {
    Configura("VALIDAR_CNPJ_CPF = 1");
    EntidadeValida(10);
    // The rancher's id, 20, differs from the entity's, 10, so the final query cannot hit the right
    // row by mixing up the two keys. CNPJ holds the same number that is later put into CPF_CNPJ.
    Rancher(20, 10, {{"CPF_CNPJ", u"99.999.999/9999-99"}, {"POSSUI_CNPJ", 1}, {"CNPJ", u"11222333000181"}});
    Detalhe(10, [&](TF_Entidade2_Pecuarista& f, ui::FormDriver& d) {
        EXPECT_FALSE(f.pnlLoteAbate->isVisible()) << "no reserved lots configured";
        dialogs.ExpectMessage("CNPJ Inválido!");
        Grava(d);
        EXPECT_EQ(f.Q_Pecuarista.State(), db::DataSetState::Edit);
        // Only the main document changes between the two saves; CNPJ keeps its value. The refusal
        // therefore comes from pairing that CNPJ with the all-nines document, and the count of one
        // message below shows that the second save raised no other.
        Campo(f, "CPF_CNPJ").SetAsString(QStringLiteral("11222333000181"));
        Grava(d);
    });
    EXPECT_EQ(dialogs.Messages().count("CNPJ Inválido!"), 1);
    EXPECT_EQ(Comprometido("SELECT CPF_CNPJ FROM \"TARVO_PEC.PECUARISTA\" WHERE ID_PECUARISTA = 20"), "11222333000181");
}

// Abroad, the registry number's last character is its modulus-11 check digit
// (weights 2 to 11 from the right; a remainder of 0 or 1 gives 0); a natural
// person is not checked.
TEST_F(Pecuarista, AForeignCompanysRegistryNumberMustEndInItsCheckDigit) {
    Abroad();
    Configura("VALIDA_RUC_REGISTRO_EXTERIOR = 1");
    struct Caso {
        int entidade;
        const char* documento;
        const char* tipoPessoa;
        bool aceito;
    };
    // For 12345 the sum is 5*2 + 4*3 + 3*4 + 2*5 + 1*6 = 50, so the digit must be 5 and the 4 in
    // the second case is refused. Eleven ones give 65 for the weights 2 to 11 plus 2 for the
    // restarted weight, hence 67. The last case repeats the refused document to show that person
    // type F skips the check.
    const Caso casos[] = {
        {10, "12345-5", "J", true},         // 50 % 11 = 6: 11 - 6
        {11, "12345-4", "J", false},
        {12, "11111111111-0", "C", true},   // the weights start again after 11; 67 % 11 = 1: 0
        {13, "12345-4", "F", true},         // a natural person
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento);
        EntidadeValida(c.entidade);
        Rancher(c.entidade, c.entidade, {{"CPF_CNPJ", QString::fromLatin1(c.documento)},
                                         {"TIPO_PESSOA", QString::fromLatin1(c.tipoPessoa)}});
        Detalhe(c.entidade, [&](TF_Entidade2_Pecuarista& f, ui::FormDriver& d) {
            // Lots 0 to 1 pass here although 0 to 100 is refused in the lots test, because that
            // test switches on LOTES_ABATE_MANUAL_RESERVADOS and this one does not.
            Campo(f, "NR_LOTE_FINAL").SetAsInteger(1);  // a change to save
            if (!c.aceito) dialogs.ExpectMessage("Dígito Verificador do RUC inválido! ");
            Grava(d);
            if (c.aceito) return;
            EXPECT_EQ(f.Q_Pecuarista.State(), db::DataSetState::Edit);
            Abandona(d);
        });
        EXPECT_EQ(Comprometido(QStringLiteral("SELECT NR_LOTE_FINAL FROM \"TARVO_PEC.PECUARISTA\" WHERE ID_ENTIDADE = %1")
                                   .arg(c.entidade)),
                  c.aceito ? "1" : "0");
    }
}

TEST_F(Pecuarista, AddingAProcessOffersOnlyTheProcessesNotYetLinkedAndRemovingAsksFirst) {
    EntidadeValida(10);
    Rancher(20, 10);
    for (int p : {1, 2, 3})
        fx.Insert("TARVO_FIS.REINF_PROCESSO", {{"ID_REINF_PROCESSO", p},
                                               {"CODIGO_TIPO_PROCESSO", 2},
                                               {"NUMERO_PROCESSO", QStringLiteral("PROC-%1").arg(p)},
                                               {"INICIO_VALIDADE", QDateTime(QDate(2024, p, 1), QTime(0, 0))}});
    // Process 2 is the one already linked, so of the three seeded the search must offer 1 and 3
    // only. Choosing 3 brings the list to two rows, and the links committed at the end are 2 and
    // 3.
    fx.Insert("TARVO_PEC.PECUARISTA_PROCESSO_JUDICIAL",
              {{"ID_PECUARISTA_PROC_JUDICIAL", 10}, {"ID_PECUARISTA", 20}, {"ID_REINF_PROCESSO", 2}});
    Detalhe(10, [&](TF_Entidade2_Pecuarista& f, ui::FormDriver& d) {
        EXPECT_EQ(f.Q_Processos.RecordCount(), 1);
        EXPECT_EQ(f.Q_Processos.FieldByName(QStringLiteral("TIPO")).AsString(), "Judicial");
        dialogs.ExpectModal("F_PesquisaGlobal5", [this](ui::Form& p) {
            EXPECT_EQ(pesquisa5.Query.RecordCount(), 2);
            EXPECT_FALSE(pesquisa5.Query.Locate(QStringLiteral("Chave Processo"), 2)) << "already linked";
            ASSERT_TRUE(pesquisa5.Query.Locate(QStringLiteral("Chave Processo"), 3));
            ui::FormDriver(p).Click("B_OK");
        });
        d.Click("SpeedButton1");
        EXPECT_EQ(f.Q_Processos.RecordCount(), 2);
        // Answering no has to leave the list at two rows; the committed links checked after the
        // save confirm that the refused removal did not reach the table either.
        dialogs.ExpectMessage("Deseja excluir registro?").Answer(ui::mrNo);
        d.Click("SpeedButton2");
        EXPECT_EQ(f.Q_Processos.RecordCount(), 2);
        Grava(d);
    });
    EXPECT_EQ(Comprometido("SELECT GROUP_CONCAT(ID_REINF_PROCESSO, ',') FROM (SELECT ID_REINF_PROCESSO FROM "
                           "\"TARVO_PEC.PECUARISTA_PROCESSO_JUDICIAL\" WHERE ID_PECUARISTA = 20 ORDER BY 1)"),
              "2,3");
}

// The master's save of a changed document drives the real rancher form unseen:
// the rancher row takes the new document, the relationship row is kept once, and
// nothing is committed by the form.
TEST_F(Pecuarista, TheMastersDocumentChangeGoesThroughTheRancherFormWithoutACommit) {
    EntidadeValida(10);
    // The starting document, 112223330010, is the one the fixture gives entity 10, so rancher and
    // entity agree until the master's document is changed below.
    fx.Insert("TARVO_PEC.PECUARISTA", {{"ID_PECUARISTA", 20}, {"ID_ENTIDADE", 10}, {"CPF_CNPJ", u"112223330010"},
                                       {"DESTACA_FUNRURAL", 0}, {"INCIDENCIA_FUNRURAL", u"R"}});
    fx.Insert("TARVO_VEN.RELACIONAMENTO_ENTIDADE",
              {{"ID_RELACIONAMENTO_ENTIDADE", 20}, {"ID_ENTIDADE", 10}, {"ID_TIPO_ENTIDADE", 5}});
    Altera(10);
    // The test stops here if the master does not show the entity as a rancher, since the checks
    // after the save would then say nothing about the rancher form.
    ASSERT_TRUE(form->cbPecuarista->Checked());
    form->qryEntidade->FieldByName(QStringLiteral("CPF_CNPJ")).SetAsString(QStringLiteral("44555666000177"));
    form->B_Grava->Click();
    EXPECT_EQ(form->ModalResult(), ui::mrOk);
    EXPECT_EQ(U_Entidade2_Pecuarista::F_Entidade2_Pecuarista, nullptr) << "released after its use";
    // The two reads of the same row differ on purpose. This one sees the open transaction and
    // finds the new document, while Comprometido further down must still find the old one.
    // Together they show that the row was written but not committed.
    EXPECT_EQ(fx.Scalar("SELECT CPF_CNPJ FROM \"TARVO_PEC.PECUARISTA\" WHERE ID_PECUARISTA = 20").AsString(),
              "44555666000177");
    EXPECT_EQ(Relacoes(10, 5), 1) << "the relationship row is not written twice";
    EXPECT_EQ(Comprometido("SELECT CPF_CNPJ FROM \"TARVO_PEC.PECUARISTA\" WHERE ID_PECUARISTA = 20"), "112223330010")
        << "written only into the open transaction";
}

}  // namespace
