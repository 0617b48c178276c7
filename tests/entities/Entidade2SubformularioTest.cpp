// The prepare, save and close cycle the small sub-forms of the role forms share,
// shown on a member of its own over a small table: a parent's list of items, each
// item a code unique per parent, its key drawn at every save.
#include "entities/U_Entidade2_Subformulario.h"
#include "framework/U_DataModule_Library.h"
#include "platform/ui/Application.h"
#include "platform/ui/FormDriver.h"
#include "tests/framework/LibraryFixture.h"

namespace {

using U_Entidade2_Subformulario::TF_Entidade2_Subformulario;

// Builds a small sub-form on the shared base class and runs it against a table made for the
// purpose. Definicao supplies the statements, the key sequence and the messages, TF_ItemTeste adds
// two fields and the parent's key, and TPai plays the list that is refreshed after a save. Abre
// creates the form, prepares it, runs the test's script while it is modal and frees it. The
// sequence starts at 100, so the keys drawn are 101, 102 and so on, and the tests count on that.
const char* kTabela = R"(CREATE TABLE "TARVO_MAT.ITEM_TESTE" (
  SEQUENCIAL NUMBER NOT NULL,
  PAI NUMBER NOT NULL,
  CODIGO NUMBER,
  DESCRICAO VARCHAR2(40),
  CONSTRAINT ITEM_TESTE_PK PRIMARY KEY (SEQUENCIAL),
  CONSTRAINT MAT9990_0001 UNIQUE (PAI, CODIGO)
);
INSERT INTO "SYS.ORA_SEQUENCES" (SEQUENCE_NAME, LAST_NUMBER) VALUES ('TARVO_MAT.SQ_ITEM_TESTE', 100);)";

// Because the key is drawn again at every save, the update also writes SEQUENCIAL and finds its
// row by OLD_SEQUENCIAL, the value before the change. The constraint named in restricao must match
// the UNIQUE one in the table; that is how a repeated code gets the message for duplicates instead
// of the general error.
U_Entidade2_Subformulario::TDefinicaoSubformulario Definicao() {
    return {.consulta = QStringLiteral("qryItem"),
            .atualizacao = QStringLiteral("updItem"),
            .fonte = QStringLiteral("dsItem"),
            .sql = QStringLiteral("SELECT SEQUENCIAL, PAI, CODIGO, DESCRICAO FROM TARVO_MAT.ITEM_TESTE "
                                  "WHERE PAI = :PAI AND SEQUENCIAL = :SEQUENCIAL"),
            .modifica = QStringLiteral("UPDATE TARVO_MAT.ITEM_TESTE SET SEQUENCIAL = :SEQUENCIAL, CODIGO = :CODIGO, "
                                       "DESCRICAO = :DESCRICAO WHERE SEQUENCIAL = :OLD_SEQUENCIAL"),
            .insere = QStringLiteral("INSERT INTO TARVO_MAT.ITEM_TESTE (SEQUENCIAL, PAI, CODIGO, DESCRICAO) "
                                     "VALUES (:SEQUENCIAL, :PAI, :CODIGO, :DESCRICAO)"),
            .exclui = QStringLiteral("DELETE FROM TARVO_MAT.ITEM_TESTE WHERE SEQUENCIAL = :OLD_SEQUENCIAL"),
            .sequencia = QStringLiteral("qrySequencia"),
            .sqlSequencia = QStringLiteral("SELECT TARVO_MAT.SQ_ITEM_TESTE.NEXTVAL RESULT FROM DUAL"),
            .chaveAoGravar = QStringLiteral("SEQUENCIAL"),
            .restricao = QStringLiteral("TARVO_MAT.MAT9990_0001"),
            .mensagemDuplicada = QStringLiteral("Este item já está cadastrado."),
            .mensagemErro = QStringLiteral("Erro durante a gravação dos dados.")};
}

// The parent's list, reopened on the saved row (the last row when none matches).
struct TPai {
    db::Query lista{U_DataModule_Library::Sessao(), QStringLiteral("Data_Base")};
    std::vector<int> atualizacoes;
    TPai() { lista.SQL().SetText(QStringLiteral("SELECT SEQUENCIAL, CODIGO FROM TARVO_MAT.ITEM_TESTE ORDER BY SEQUENCIAL")); }
    // Records each refresh so that tests can tell which keys were passed and that an abandoned
    // form passed none. The list is closed and opened again because an open query would not show
    // the row just saved.
    void Atualiza(int sequencial) {
        atualizacoes.push_back(sequencial);
        lista.Close();
        lista.Open();
        if (!lista.Locate(QStringLiteral("SEQUENCIAL"), sequencial)) lista.Last();
    }
};

class TF_ItemTeste : public TF_Entidade2_Subformulario {
public:
    TF_ItemTeste(QObject* dono, TPai& pai) : TF_Entidade2_Subformulario(dono, "TF_ItemTeste", "F_ItemTeste", Definicao()), pai_(pai) {
        MontaTela({{.name = "dbeCodigo", .kind = ui::Kind::DBEdit, .caption = "Código", .source = "dsItem",
                    .field = "CODIGO", .width = 8},
                   {.name = "dbeDescricao", .kind = ui::Kind::DBEdit, .caption = "Descrição", .source = "dsItem",
                    .field = "DESCRICAO", .width = 30}},
                  QStringLiteral("Item"));
        // No control on the form edits PAI and the column does not accept null, so it is filled
        // whenever a row is inserted. The value is read at that moment, which also covers the
        // further rows started by B_Novo.
        ConsultaLinha().AfterInsert = [this](db::DataSet& d) { d.FieldByName(QStringLiteral("PAI")).SetAsInteger(paiGuardado_); };
        Created();
    }
    void PreparaDetalhe(int pai, int sequencial, bool Insere) {
        // The parent's key has to be stored before Prepara runs, because the insert handler takes
        // it from here; in the other order a new row could get the previous parent, or 0.
        paiGuardado_ = pai;
        Prepara({{QStringLiteral("PAI"), pai}, {QStringLiteral("SEQUENCIAL"), sequencial}}, Insere);
    }

protected:
    void AtualizaPai() override { pai_.Atualiza(ConsultaLinha().FieldByName(QStringLiteral("SEQUENCIAL")).AsInteger()); }

private:
    // Held by reference, so the list must outlive the form. Abre sees to that by freeing the form
    // before it returns, while the fixture keeps the list until TearDown.
    TPai& pai_;
    int paiGuardado_ = 0;
};

TF_ItemTeste* F_ItemTeste = nullptr;

class Subformulario : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        fx.Exec(QString::fromUtf8(kTabela));
        pai_ = std::make_unique<TPai>();
    }
    void TearDown() override {
        // The list's query works on the library's session, so it is destroyed before the base
        // class takes its own setup down.
        pai_.reset();
        LibraryFixture::TearDown();
    }
    void Item(int sequencial, int pai, int codigo) {
        fx.Insert("TARVO_MAT.ITEM_TESTE", {{"SEQUENCIAL", sequencial}, {"PAI", pai}, {"CODIGO", codigo}});
    }
    // Opens the member on (pai, sequencial); `roteiro` drives it while shown.
    void Abre(int pai, int sequencial, bool insere, const std::function<void(TF_ItemTeste&, ui::FormDriver&)>& roteiro) {
        U_Entidade2_Subformulario::Cria(F_ItemTeste, nullptr, *pai_);
        F_ItemTeste->PreparaDetalhe(pai, sequencial, insere);
        // The script is registered before ShowModal, which does not return until the form closes;
        // a script set up after it would come too late to drive the form.
        dialogs.ExpectModal("F_ItemTeste", [&](ui::Form& f) {
            ui::EventLoopScope usuario;  // the clicks come from the event loop, as the user's
            ui::FormDriver d(f);
            roteiro(static_cast<TF_ItemTeste&>(f), d);
        });
        F_ItemTeste->ShowModal();
        F_ItemTeste->Free();
        EXPECT_EQ(F_ItemTeste, nullptr) << "the form variable is cleared when the form goes";
    }
    QString Itens() {
        QStringList t;
        db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
        // The rows are sorted as text, not by number, so key 102 comes before key 7. The expected
        // strings in the tests follow that order.
        q.SQL().SetText(QStringLiteral("SELECT SEQUENCIAL || ':' || PAI || ':' || CODIGO FROM TARVO_MAT.ITEM_TESTE ORDER BY 1"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) t << q.Fields(0).AsString();
        return t.join(QLatin1Char(' '));
    }
    std::unique_ptr<TPai> pai_;
};

TEST_F(Subformulario, ANewRowAsksWhenClosedAtOnceAndAnUnchangedExistingRowClosesSilently) {
    Item(7, 1, 30);
    // The key -1 matches no row, and the insert flag makes the form start on a new one. Even
    // untouched, that row counts as unsaved, hence the question on leaving.
    Abre(1, -1, true, [&](TF_ItemTeste& f, ui::FormDriver& d) {
        EXPECT_EQ(f.ConsultaLinha().State(), db::DataSetState::Insert);
        dialogs.ExpectMessage("Deseja gravar os dados?").Caption("Mensagem").Answer(ui::mrNo);
        d.Click("B_Sair");
    });
    Abre(1, 7, false, [&](TF_ItemTeste& f, ui::FormDriver& d) {
        EXPECT_EQ(f.ConsultaLinha().State(), db::DataSetState::Browse);
        EXPECT_FALSE(f.B_Grava->isEnabled());
        d.Click("B_Sair");  // no question: the script would report one
    });
    EXPECT_EQ(Itens(), "7:1:30") << "nothing written";
    // A form left without saving must not refresh the parent, neither after the answer no nor
    // after the silent close.
    EXPECT_TRUE(pai_->atualizacoes.empty());
}

TEST_F(Subformulario, NovoSavesTheRowIntoTheParentsListAndStartsTheNextOne) {
    Abre(1, -1, true, [&](TF_ItemTeste& f, ui::FormDriver& d) {
        d.Type("dbeCodigo", "30");
        d.Click("B_Novo");
        EXPECT_EQ(pai_->lista.FieldByName(QStringLiteral("CODIGO")).AsInteger(), 30) << "the parent stands on the saved row";
        ASSERT_EQ(f.ConsultaLinha().State(), db::DataSetState::Insert) << "a new row in the same form";
        EXPECT_TRUE(f.ConsultaLinha().FieldByName(QStringLiteral("CODIGO")).IsNull());
        d.Type("dbeCodigo", "31");
        d.Focus("dbeDescricao");
        d.Click("B_Grava");
    });
    // One refresh for each saved row, in order: 101 from B_Novo and 102 from B_Grava, both under
    // parent 1.
    EXPECT_EQ(pai_->atualizacoes, (std::vector<int>{101, 102}));
    EXPECT_EQ(Itens(), "101:1:30 102:1:31");
}

TEST_F(Subformulario, ADuplicateIsToldOnceKeepsTheValuesAndTheCorrectedSaveTakesAFreshKey) {
    Item(7, 1, 30);
    Abre(1, -1, true, [&](TF_ItemTeste& f, ui::FormDriver& d) {
        dialogs.ExpectMessage("Este item já está cadastrado.").Caption("Mensagem");
        d.Type("dbeCodigo", "30");
        d.Focus("dbeDescricao");
        d.Click("B_Grava");
        EXPECT_TRUE(f.isVisible()) << "the form stays open";
        EXPECT_EQ(f.ConsultaLinha().State(), db::DataSetState::Edit) << "back in edit state";
        EXPECT_EQ(f.ConsultaLinha().FieldByName(QStringLiteral("CODIGO")).AsInteger(), 30);
        EXPECT_EQ(f.ConsultaLinha().FieldByName(QStringLiteral("SEQUENCIAL")).AsInteger(), 101);
        // The state is Edit although the row never reached the table, so the next save must still
        // insert it. The first attempt used up 101 on the repeated pair of parent 1 and code 30;
        // with code 32 the save draws 102, and 101 is never stored.
        f.ConsultaLinha().FieldByName(QStringLiteral("CODIGO")).SetAsInteger(32);
        d.Click("B_Grava");
    });
    EXPECT_EQ(dialogs.Messages().count("Este item já está cadastrado."), 1);
    EXPECT_EQ(Itens(), "102:1:32 7:1:30") << "the retried save drew a new number";
}

}  // namespace
