// The entity record form's legal-form switch, in Brazil and abroad, and the
// address it fills from the postal code and the country code.
#include "EntidadeVerificacoesFixture.h"

#include "platform/ui/Translation.h"

namespace {

using namespace verificacoestest;

// Asks whether the widget would be visible if the form were shown. Plain isVisible() is false for
// any child of a form that is not on screen.
bool Visivel(const TF_Entidade2_Detalhe* f, const QWidget* w) { return w->isVisibleTo(f); }

// One new row is started for each item, and widgets, masks and field defaults are compared with
// the table. The item and the country act together: a legal entity takes a CNPJ in Brazil and a
// RUC abroad, while the item E gives the same result in both.
TEST_F(Verificacoes, TheLegalFormSwitchForEachItemInBrazilAndAbroad) {
    const struct {
        bool brasil;
        const char* tipo;
        const char* documento;
        const char* mascara;
        const char* nome;
        const char* municipal;
        // The flag cidade stands for the whole address block: where it is true, city and state can
        // be typed and the postal code with its search is closed, and the other way round. simples
        // likewise governs the birth date, in the opposite sense.
        bool rg, pesquisa, cidade, pais, simples;
        const char* inscricao;  // RG_INSCRICAO of the new row
        int codigoPais;         // CODIGO_PAIS of the new row (0: none)
        // A '#' is this table's own sign for the CODIGO_ENTIDADE of the new row, a value known
        // only when the case runs.
        const char* cpfCnpj;    // CPF_CNPJ of the new row
    } casos[] = {
        {true, "J", "CNPJ", ">aa.aaa.aaa/aaaa-99;0;_", "Razão Social", "Inscr. Municipal", false, false, false, false,
         true, "", 55, ""},
        {true, "F", "CPF", "999.999.999-99;0;_", "Nome", "Inscr. Municipal", true, true, false, false, false,
         "ISENTO", 55, ""},
        {true, "E", "NºDocumento", "", "Nome", "NIF", false, true, true, true, false, "ISENTO", 0, "#"},
        {false, "J", "RUC", "99999999-9;0;_", "Nome", "NIF", false, true, false, true, true, "ISENTO", 595, ""},
        {false, "F", "CI", "9.999.999;0;_", "Nome", "NIF", true, true, false, true, false, "ISENTO", 595, "#"},
        {false, "E", "NºDocumento", "", "Nome", "NIF", false, true, true, true, false, "ISENTO", 0, "#"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.brasil ? "Brazil " : "abroad ") + c.tipo);
        // Nothing in the loop returns to Brazil, so the Brazilian cases must stand first in the
        // table.
        if (!c.brasil) Abroad();
        Novo(QString::fromLatin1(c.tipo));
        TF_Entidade2_Detalhe* f = form;
        // The item's index is its position in the string: J is 0, F is 1, E is 2.
        EXPECT_EQ(f->dbrgFormaJuridica->ItemIndex(), QStringLiteral("JFE").indexOf(QLatin1String(c.tipo)));
        EXPECT_EQ(f->Label13->Caption(), QString::fromUtf8(c.documento));
        EXPECT_EQ(f->Label14->Caption(), QStringLiteral("Inscrição Estadual"));
        EXPECT_EQ(f->Label2->Caption(), QString::fromUtf8(c.nome));
        EXPECT_EQ(f->Label23->Caption(), QString::fromUtf8(c.municipal));
        EXPECT_EQ(Campo("CPF_CNPJ").EditMask(), QString::fromLatin1(c.mascara));
        // This mask follows the legal form alone, whatever the country.
        EXPECT_EQ(Campo("CEP").EditMask(), c.tipo[0] == 'E' ? QString() : QStringLiteral("00000\\-000;1;_"));
        EXPECT_EQ(Visivel(f, f->dbeNumeroRG), c.rg);
        EXPECT_EQ(Visivel(f, f->Find<ui::Label>("dbeNumeroRG_Label")), c.rg) << "the caption follows";
        EXPECT_EQ(Visivel(f, f->sbPesquisaCPF_CNPJ), c.pesquisa);
        EXPECT_EQ(f->sbPesquisaCPF_CNPJ->Enabled(), c.pesquisa);
        EXPECT_EQ(f->dbeCidade->Enabled(), c.cidade);
        EXPECT_EQ(f->dbeUF->Enabled(), c.cidade);
        EXPECT_EQ(f->dbeCEP->Enabled(), !c.cidade);
        EXPECT_EQ(f->sbPesquisaCEP->Enabled(), !c.cidade);
        EXPECT_EQ(f->DBEPais->Enabled(), c.pais);
        EXPECT_EQ(Visivel(f, f->dbcbSimplesNacional), c.simples);
        EXPECT_EQ(Visivel(f, f->SpeedButton1), c.simples);
        EXPECT_EQ(Visivel(f, f->dbeDataNascimento), !c.simples);
        EXPECT_EQ(Visivel(f, f->dbeComplemento), c.tipo[0] == 'E');
        EXPECT_EQ(Campo("TIPO_ENTIDADE").AsString(), QString::fromLatin1(c.tipo));
        EXPECT_EQ(Campo("RG_INSCRICAO").AsString(), QString::fromLatin1(c.inscricao));
        EXPECT_EQ(Campo("CODIGO_PAIS").AsInteger(), c.codigoPais);
        EXPECT_EQ(Campo("DESCRICAO_PAIS").AsString(),
                  c.codigoPais == 55 ? "BRASIL" : c.codigoPais == 595 ? "PARAGUAI" : "");
        EXPECT_EQ(Campo("CPF_CNPJ").AsString(),
                  c.cpfCnpj[0] == '#' ? Campo("CODIGO_ENTIDADE").AsString() : QString::fromLatin1(c.cpfCnpj));
        // The mask is gone for this item, yet the field is filled with a zero code instead of
        // being left empty.
        if (c.tipo[0] == 'E') {
            EXPECT_EQ(Campo("CEP").AsString(), "00000-000");
        }
    }
}

// Captions are held in the translation object under a key and written to the labels by Apply. A
// legal-form switch that changed the label alone could be undone by the next Apply, which might
// bring back "Razão Social"; the stored text has to change as well.
TEST_F(Verificacoes, TheCaptionsStayUnderTheirKeysThroughALanguageSwitch) {
    Novo("J");
    ui::Translation* t = form->siLang_F_DetailGrid2;
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetText("dbeNome_Label.Caption", 3), "Company Name");
    Campo("TIPO_ENTIDADE").SetAsString("F");
    // Assigning the field does not stand in for the user's click, so the handler is called
    // directly after it.
    form->dbrgFormaJuridicaClick(form->dbrgFormaJuridica);
    t->Apply();
    EXPECT_EQ(form->Label2->Caption(), "Nome") << "a re-applied language keeps the legal form's caption";
}

// Rows 60 and 61 differ only in ID_PAIS. A country already recorded is locked, a missing one may
// still be chosen, and the edit and its button have to agree.
TEST_F(Verificacoes, AnExistingRowInBrazilWithoutCountryMayTakeOne) {
    Entidade(60, {{"TIPO_ENTIDADE", u"J"}});
    Entidade(61, {{"TIPO_ENTIDADE", u"J"}, {"ID_PAIS", 1}});
    // Naming std::pair in the first element fixes the list's type; the second is converted to it.
    for (const auto& [id, habilitado] : {std::pair{60, true}, {61, false}}) {
        Altera(id);
        EXPECT_EQ(form->DBEPais->Enabled(), habilitado) << id;
        EXPECT_EQ(form->b_pais->Enabled(), habilitado) << id;
        form->qryEntidade->Cancel();
    }
}

TEST_F(Verificacoes, TheExemptionOfANewRowOfExteriorOrAbroad) {
    Novo("E");
    // A new row of this item already starts with ISENTO, so the field is emptied first; otherwise
    // the exit could do nothing and the check would still pass.
    Campo("RG_INSCRICAO").Clear();
    form->dbrgFormaJuridicaExit(form->dbrgFormaJuridica);
    EXPECT_EQ(Campo("RG_INSCRICAO").AsString(), "ISENTO");
    form->qryEntidade->Cancel();
    Novo("J");
    form->dbrgFormaJuridicaExit(form->dbrgFormaJuridica);
    EXPECT_TRUE(Campo("RG_INSCRICAO").IsNull()) << "a legal entity in Brazil keeps its registration";
}

// ---- Postal code and country --------------------------------------------------

TEST_F(Verificacoes, ARegisteredPostalCodeFillsTheAddressCityAndState) {
    // The new row has no address yet, so the first exit fills street, city and state from the
    // code. The second exit uses the same code but finds a street in place and must not overwrite
    // it.
    Novo("J");
    Campo("CEP").SetAsString("78005-000");
    form->dbeCEPExit(form->dbeCEP);
    EXPECT_EQ(Campo("CIDADE").AsString(), "CUIABA");
    EXPECT_EQ(Campo("UF").AsString(), "MT");
    EXPECT_EQ(Campo("ENDERECO").AsString(), "RUA CONCEIÇÃO");
    Campo("ENDERECO").SetAsString("AV. DO CPA");
    form->dbeCEPExit(form->dbeCEP);
    EXPECT_EQ(Campo("ENDERECO").AsString(), "AV. DO CPA") << "a typed address stays";
    EXPECT_TRUE(dialogs.Shown().empty());
}

// Both passes give the same two messages, in this order, and neither aborts the exit. The setting
// decides only what happens to the city and state typed before: kept with 0, emptied with 1.
TEST_F(Verificacoes, AnUnknownPostalCodeWarnsAndCreditApprovalEmptiesCityAndState) {
    for (const int aprovacao : {0, 1}) {
        SCOPED_TRACE(aprovacao);
        Configura(QStringLiteral("APROVACAO_LIMITE_CREDITO = %1").arg(aprovacao));
        Novo("J");
        Campo("CIDADE").SetAsString("SINOP");
        Campo("UF").SetAsString("MT");
        Campo("CEP").SetAsString("78999-999");
        // The number is taken from the edit, so the expected message follows the code as the edit
        // displays it.
        dialogs.ExpectMessage(QStringLiteral("O CEP %1 não está cadastrado.").arg(form->dbeCEP->Text()));
        dialogs.ExpectMessage("CEP Inválido!!");
        form->dbeCEPExit(form->dbeCEP);
        // Counted from the end, so that the first of this pass's two messages is found even when
        // messages of the earlier pass are still in the list.
        EXPECT_EQ(dialogs.Shown()[dialogs.Shown().size() - 2].caption, "Mensagem");
        EXPECT_EQ(dialogs.Shown()[dialogs.Shown().size() - 2].type, ui::MsgDlgType::Warning);
        EXPECT_EQ(Campo("CIDADE").AsString(), aprovacao ? "" : "SINOP");
        EXPECT_EQ(Campo("UF").AsString(), aprovacao ? "" : "MT");
        form->qryEntidade->Cancel();
    }
}

TEST_F(Verificacoes, ACityJoinedByIdButNotByCodeFillsAndWarns) {
    // The city's CODIGO differs from its ID_CIDADE: the fill goes by the id, the
    // validity check by the code.
    fx.Insert("TARVO_FIN.CIDADE", {{"ID_CIDADE", 2}, {"CODIGO", 900}, {"DESCRICAO", u"SINOP"}, {"UF", u"MT"}});
    // The 2 here matches ID_CIDADE 2 and not CODIGO 900. The join by id therefore finds SINOP,
    // while the check by code does not find that city and warns; the fields stay filled despite
    // the warning.
    fx.Insert("TARVO_FIN.CEP", {{"CEP", u"78550-000"}, {"CODIGO_CIDADE", 2}});
    Novo("F");
    Campo("CEP").SetAsString("78550-000");
    dialogs.ExpectMessage("CEP Inválido!!");
    form->dbeCEPExit(form->dbeCEP);
    EXPECT_EQ(Campo("CIDADE").AsString(), "SINOP");
    EXPECT_EQ(Campo("UF").AsString(), "MT");
}

TEST_F(Verificacoes, ThePostalCodeExitDoesNothingForExterior) {
    Novo("E");
    Campo("CIDADE").SetAsString("ASUNCION");
    // Counting starts after Novo, whose own statements do not matter. The zero code that Novo put
    // in the row must not be looked up, or it would cost a statement and might disturb the typed
    // city.
    ContaComandos comandos(fx.Connection().Handle());
    form->dbeCEPExit(form->dbeCEP);
    EXPECT_EQ(comandos.Total(), 0);
    EXPECT_EQ(Campo("CEP").AsString(), "00000-000");
    EXPECT_EQ(Campo("CIDADE").AsString(), "ASUNCION");
}

TEST_F(Verificacoes, TheCountryCodeShowsItsName) {
    Novo("E");
    // The unknown code 999 comes last on purpose: the field then still holds BRASIL, so an empty
    // result proves that an old name is removed and not merely that none was found.
    for (const auto& [codigo, nome] : {std::pair{595, "PARAGUAI"}, {55, "BRASIL"}, {999, ""}}) {
        Campo("CODIGO_PAIS").SetAsInteger(codigo);
        form->DBEPaisExit(form->DBEPais);
        EXPECT_EQ(Campo("DESCRICAO_PAIS").AsString(), nome) << codigo;
    }
}

}  // namespace
