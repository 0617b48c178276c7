// The entity record form's document checks on leaving the CPF/CNPJ: check
// digits, the temporary document, duplicates across the registry (punctuation
// ignored, a natural person's state registration compared too), and the state
// registration and name checks around it.
#include "EntidadeVerificacoesFixture.h"

namespace {

using namespace verificacoestest;

// Both rows hold the same digits, once plain and once punctuated, and those digits are a CPF that
// the table below refuses. Either the check-digit step or the duplicate search would therefore
// show itself here, by a message or by a statement.
TEST_F(Verificacoes, LeavingTheDocumentOfAnUnmodifiedRowRunsNothing) {
    Entidade(10, {{"CPF_CNPJ", u"11111111111"}, {"TIPO_ENTIDADE", u"F"}});
    Entidade(11, {{"CPF_CNPJ", u"111.111.111-11"}, {"TIPO_ENTIDADE", u"F"}});
    Altera(10);
    ASSERT_FALSE(form->qryEntidade->Modified());
    // Created after Altera, so that the statements that open the row are not counted.
    ContaComandos comandos(fx.Connection().Handle());
    form->dbeCPF_CNPJExit(form->dbeCPF_CNPJ);
    EXPECT_EQ(comandos.Total(), 0);
    EXPECT_TRUE(dialogs.Shown().empty());
}

// Message and outcome are separate columns because a wrong document can still pass. 529982247 has
// the weighted sum 295, remainder 9 modulo 11, so its first check digit is 11 - 9 = 2, and the
// second comes out as 5; the number ending in 24 is thus wrong in its last digit. With the setting
// at 0 it is refused unmarked, with 1 it is announced, marked and let through. The two
// repeated-digit CPFs, one under each setting, are refused and yet marked.
TEST_F(Verificacoes, CheckDigitsAndTheTemporaryDocument) {
    // A legal form, the temporary-document setting, the typed document -> the
    // message, whether the exit goes through, the temporary mark.
    const struct {
        const char* tipo;
        int temporario;
        const char* documento;
        const char* mensagem;
        bool passa;
        int marca;
    } casos[] = {
        {"F", 0, "52998224725", nullptr, true, 0},
        {"F", 0, "529.982.247-25", nullptr, true, 0},
        {"F", 0, "52998224724", "CPF inválido !", false, 0},
        {"F", 1, "52998224724", "CPF inválido !", true, 1},
        {"F", 0, "11111111111", "CPF inválido !", false, 1},
        {"F", 1, "000.000.000-00", "CPF inválido !", false, 1},
        {"J", 0, "11222333000181", nullptr, true, 0},
        {"J", 0, "11222333000180", "CNPJ inválido! ", false, 0},
        {"J", 1, "11222333000180", "CNPJ inválido! ", true, 1},
        {"J", 0, "99.999.999/9999-99", "CNPJ inválido! ", false, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.documento + " temporary " + std::to_string(c.temporario));
        Configura(QStringLiteral("UTILIZA_CONTROLE_CNPJ_TEMP = %1").arg(c.temporario));
        Novo(QString::fromLatin1(c.tipo));
        if (c.mensagem) dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
        EXPECT_EQ(SaiDocumento(QString::fromLatin1(c.documento)), c.passa);
        EXPECT_EQ(Campo("DOCUMENTO_TEMPORARIO").AsInteger(), c.marca);
        // An exit that goes through leaves the edit's text in cnpj; after a refusal it is empty.
        EXPECT_EQ(form->cnpj, c.passa ? form->dbeCPF_CNPJ->Text() : QString());
        form->qryEntidade->Cancel();
        // Cancel acts on the row, so cnpj is emptied by hand: text accepted in one case could
        // otherwise still be there in a refused one, which expects none.
        form->cnpj.clear();
    }
}

// The first exit refuses the repeated digits and marks the row. From then on the mark decides and
// not the text: the same number passes without a second message, and so does 123, which is too
// short for a CPF.
TEST_F(Verificacoes, ADocumentMarkedTemporaryIsNotCheckedAgainOnThatRow) {
    Novo("F");
    dialogs.ExpectMessage("CPF inválido !");
    EXPECT_FALSE(SaiDocumento("11111111111"));
    EXPECT_TRUE(SaiDocumento("11111111111")) << "no message the second time";
    EXPECT_TRUE(SaiDocumento("123"));
}

TEST_F(Verificacoes, NoCheckWithoutTheSettingAbroadOrForExterior) {
    Configura("VALIDAR_CNPJ_CPF = 0");
    Novo("F");
    EXPECT_TRUE(SaiDocumento("52998224724"));
    // Back to 1 before Abroad, so that the second half rests on the country alone. The number is
    // one the table above refuses, hence a passing exit means the check did not run.
    Configura("VALIDAR_CNPJ_CPF = 1");
    Abroad();
    Novo("F");
    EXPECT_TRUE(SaiDocumento("52998224724"));
}

// Rows 20 to 23 are the registry to collide with; 30 to 32 are mostly the rows being edited. Row
// 30 already shares its document with row 20, and only the registration keeps them apart:
// 13.123.456-7 and 13-123.456/7 both reduce to 131234567 and collide, while "1312345 68" reduces
// to 131234568 and does not.
TEST_F(Verificacoes, DuplicatesIgnoreThePunctuationAndANaturalPersonNeedsTheSameRegistration) {
    Entidade(20, {{"TIPO_ENTIDADE", u"F"}, {"CPF_CNPJ", u"529.982.247-25"}, {"RG_INSCRICAO", u"13.123.456-7"}});
    Entidade(21, {{"TIPO_ENTIDADE", u"J"}, {"CPF_CNPJ", u"11.222.333/0001-81"}});
    // An inactive holder still counts as a duplicate, but with a message of its own.
    Entidade(22, {{"TIPO_ENTIDADE", u"J"}, {"CPF_CNPJ", u"04252011000110"}, {"ATIVA", 0}});
    Entidade(30, {{"TIPO_ENTIDADE", u"F"}, {"CPF_CNPJ", u"52998224725"}, {"RG_INSCRICAO", u"ISENTO"}});
    Entidade(31, {{"TIPO_ENTIDADE", u"J"}, {"CPF_CNPJ", u"11222333000181"}});
    // Letters are part of the document and compare without case, so 12.abc.345/01de-35 finds this
    // row.
    Entidade(23, {{"TIPO_ENTIDADE", u"J"}, {"CPF_CNPJ", u"12.ABC.345/01DE-35"}});
    Entidade(32, {{"TIPO_ENTIDADE", u"J"}, {"CPF_CNPJ", u"27A27027000165"}});
    const struct {
        int id;
        const char* inscricao;
        const char* documento;
        const char* mensagem;
    } casos[] = {
        {30, "ISENTO", "52998224725", nullptr},         // another registration: not a duplicate
        {30, "1312345 68", "529.982.247-25", nullptr},  // letters and digits differ
        {30, "131234567", "52998224725", "Este CPF com a Inscrição Estadual \"131234567\" já existe!"},
        {30, "13-123.456/7", "529 982 247 25", "Este CPF com a Inscrição Estadual \"13-123.456/7\" já existe!"},
        {31, nullptr, "11.222.333/0001-81", "Este CNPJ já existe!"},
        {31, nullptr, "04.252.011/0001-10",
         "Este CNPJ já está cadastrado e a Entidade encontra-se Inativa, por favor verifique!"},
        {20, nullptr, "52998224725", nullptr},  // only itself has that registration
        {32, nullptr, "12ABC34501DE35", "Este CNPJ já existe!"},  // the letters count
        {32, nullptr, "12.abc.345/01de-35", "Este CNPJ já existe!"},
        {31, nullptr, "27.A27.027/0001-65", "Este CNPJ já existe!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.documento) + " " + (c.inscricao ? c.inscricao : ""));
        Altera(c.id);
        // Set before the exit, because a natural person's registration is part of the comparison.
        // A null entry keeps the stored one.
        if (c.inscricao) Campo("RG_INSCRICAO").SetAsString(QString::fromLatin1(c.inscricao));
        if (c.mensagem) dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
        EXPECT_EQ(SaiDocumento(QString::fromLatin1(c.documento)), c.mensagem == nullptr);
        if (c.mensagem) {
            EXPECT_EQ(dialogs.Shown().back().type, ui::MsgDlgType::Error);
        }
        // Undoes the typed values so that later cases meet the registry as inserted: the case that
        // edits row 20 needs row 30 back at ISENTO.
        form->qryEntidade->Cancel();
    }
}

// Pins the statement's exact text, so a changed space or line break fails too. The document is
// upper-cased before comparing and the registration is not: AB-12 reduces to AB12, which differs
// from ab12 but equals the reduced A.B/12.
TEST_F(Verificacoes, TheDuplicateStatementIsTheRegistrysOwn) {
    Entidade(40, {{"TIPO_ENTIDADE", u"F"}, {"CPF_CNPJ", u"52998224725"}, {"RG_INSCRICAO", u"AB-12"}});
    Altera(40);
    form->qryEntidade->Cancel();
    Novo("F");
    Campo("RG_INSCRICAO").SetAsString("ab12");
    EXPECT_TRUE(SaiDocumento("52998224725")) << "letters compare with their case";
    EXPECT_EQ(form->qryCPF_CNPJ->SQL().Text().trimmed(),
              QStringLiteral("SELECT ativa\n"
                             "  FROM tarvo_ven.entidade\n"
                             " WHERE REGEXP_REPLACE(UPPER(cpf_cnpj), '[^0-9A-Z]', '') = "
                             "REGEXP_REPLACE(UPPER(:cpf_cnpj), '[^0-9A-Z]', '')\n"
                             "   AND id_entidade <> :old_id_entidade\n"
                             "   AND tipo_entidade = :tipo_entidade\n"
                             "   AND REGEXP_REPLACE(rg_inscricao, '[^[:alnum:]]', '') = "
                             "REGEXP_REPLACE(:rg_inscricao, '[^[:alnum:]]', '')"));
    Campo("RG_INSCRICAO").SetAsString("A.B/12");
    dialogs.ExpectMessage("Este CPF com a Inscrição Estadual \"A.B/12\" já existe!");
    EXPECT_FALSE(SaiDocumento("529.982.247-25"));
}

// The row is wrong twice, with a bad registration and with the CNPJ of row 50. The first exit
// reports the registration alone, which proves the order; once ISENTO passes, the same exit goes
// on to the document and aborts there.
TEST_F(Verificacoes, AWrongStateRegistrationIsRefusedBeforeTheDocument) {
    Configura("VALIDAR_INSCRICAO_ESTADUAL = 1");
    Entidade(50, {{"TIPO_ENTIDADE", u"J"}, {"CPF_CNPJ", u"11222333000181"}});
    Novo("J");
    Campo("UF").SetAsString("MT");
    Campo("CPF_CNPJ").SetAsString("11222333000181");
    Campo("RG_INSCRICAO").SetAsString("131234561");
    dialogs.ExpectMessage("A Inscrição Estadual não é válida !");
    EXPECT_THROW(form->dbeRG_IEExit(form->dbeInscricaoEstadual), Abort);
    Campo("RG_INSCRICAO").SetAsString("ISENTO");
    dialogs.ExpectMessage("Este CNPJ já existe!");
    EXPECT_THROW(form->dbeRG_IEExit(form->dbeInscricaoEstadual), Abort) << "then the document check";
}

TEST_F(Verificacoes, TheRegistrationEditsDropPunctuationAndAnEmptyNameIsPointedOut) {
    const std::pair<QChar, QChar> teclas[] = {{u',', QChar()}, {u'-', QChar()}, {u'.', QChar()}, {u'7', u'7'},
                                              {u'A', u'A'}};
    // The pair is copied, not bound by reference, because the key handler writes to its argument:
    // a null character means the key is dropped.
    for (auto [tecla, resta] : teclas) {
        form->dbeInscricaoEstadual->OnKeyPress(form->dbeInscricaoEstadual, tecla);
        EXPECT_EQ(tecla, resta);
    }
    Novo("J");
    Campo("NOME").Clear();
    dialogs.ExpectMessage("O campo Nome deve ser preenchido! ");
    // An empty name is reported but does not hold the user in the field, unlike the document
    // checks, which abort.
    EXPECT_NO_THROW(form->dbeRazaoSocialExit(form->dbeNome));
    EXPECT_EQ(dialogs.Shown().back().type, ui::MsgDlgType::Information);
}

}  // namespace
