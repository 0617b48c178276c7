// The role-form skeleton on the newer record-form base, with a role form that does
// not edit at show: opened and closed unchanged it asks nothing and writes nothing
// (also for an inactive entity), and the first change of an entity without a role
// row starts that row with its defaults.
#include "PapelFixture.h"
#include "entities/U_Entidade2_Papel.h"

namespace {

using namespace papeltest;

// Handed to every TF_PapelTeste and declared outside the form, so a test can read it after the
// form is released. It also keeps its contents from one test to the next.
U_Entidade2_Detalhe::TEntidade gEntidade;

// The names have to agree with their uses: `parametro` with :ID_ENTIDADE in the SELECT, and
// `fonte` with the source of DBEdit1 in the form below. A column the form edits must appear in the
// SELECT, the UPDATE and the INSERT, or its change would not be stored. The :OLD_ parameter finds
// the row by its key as it was before the edit.
U_Entidade2_Papel::TDefinicaoPapel Definicao() {
    return {.papel = TPapel::Pecuarista,
            .consulta = {.nome = QStringLiteral("Q_Papel"),
                         .atualizacao = QStringLiteral("Upd_Papel"),
                         .fonte = QStringLiteral("DS_Papel"),
                         .parametro = QStringLiteral("ID_ENTIDADE"),
                         .sql = QStringLiteral("SELECT ID_ENTIDADE, CPF_CNPJ FROM TARVO_PEC.PECUARISTA WHERE ID_ENTIDADE = :ID_ENTIDADE"),
                         .modifica = QStringLiteral("UPDATE TARVO_PEC.PECUARISTA SET CPF_CNPJ = :CPF_CNPJ "
                                                    "WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"),
                         .insere = QStringLiteral("INSERT INTO TARVO_PEC.PECUARISTA (ID_ENTIDADE, CPF_CNPJ) "
                                                  "VALUES (:ID_ENTIDADE, :CPF_CNPJ)"),
                         .exclui = QStringLiteral("DELETE FROM TARVO_PEC.PECUARISTA WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE")},
            .programa = QStringLiteral("/*PRG# 7348*/")};
}

class TF_PapelTeste : public U_Entidade2_Papel::TF_Entidade2_Papel<C_DetailGrid5::TF_DetailGrid5> {
public:
    explicit TF_PapelTeste(QObject* dono) : TF_Entidade2_Papel(dono, "TF_PapelTeste", "F_PapelTeste", Definicao(), gEntidade) {
        // Gives a new row the key of the entity open in the master. No control on this form edits
        // ID_ENTIDADE, so without this handler the INSERT would have no entity to refer to.
        ConsultaPapel().AfterInsert = [](db::DataSet& d) {
            d.FieldByName(QStringLiteral("ID_ENTIDADE"))
                .SetValue(U_Entidade2_Papel::EntidadeMestre().FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
        };
        // DBEdit1 is bound to CPF_CNPJ. DBEdit2 has no source, so it never changes the dataset and
        // serves to test read-only state and to take the focus.
        MontaTela({.titulo = QStringLiteral("Papel"), .descricao = false, .documentos = true},
                  {{.name = "DBEdit1", .kind = ui::Kind::DBEdit, .caption = "Documento", .source = "DS_Papel",
                    .field = "CPF_CNPJ", .width = 20},
                   {.name = "DBEdit2", .kind = ui::Kind::Edit, .caption = "Outro", .width = 10}},
                  QStringLiteral("Papel de teste"));
        // Must follow MontaTela, which creates the control looked up here.
        FirstTabField = Find<ui::DBEdit>(QStringLiteral("DBEdit1"));
        Created();
    }
};

// Registered in SetUp as the form's global pointer, and expected to be null again after each
// showing.
TF_PapelTeste* F_PapelTeste = nullptr;

class Papel : public PapelFixture {
protected:
    void SetUp() override {
        PapelFixture::SetUp();
        PreparaPapel(5);
        U_Entidade2_Papel::RegistraFormulario(TFormularioPapel::Pecuarista, F_PapelTeste);
    }
    // Creates the entity as well as opening it, so an id can be used once per test. The supplier
    // fixture differs: its tests call EntidadeValida themselves.
    void Detalhe(int id, int ativa, const std::function<void(TF_PapelTeste&, ui::FormDriver&)>& roteiro) {
        EntidadeValida(id, ativa);
        PapelFixture::Detalhe(id, &TF_Entidade2_Detalhe::rbPecuarista, "F_PapelTeste", roteiro);
        EXPECT_EQ(F_PapelTeste, nullptr);
    }
};

TEST_F(Papel, UnchangedItClosesWithoutAQuestionAndWritesNothingActiveOrNot) {
    for (const int ativa : {1, 0}) {
        SCOPED_TRACE(ativa);
        // Entity 11 is the active one and entity 10 the inactive one.
        const int id = 10 + ativa;
        Detalhe(id, ativa, [&](TF_PapelTeste& f, ui::FormDriver& d) {
            // Opening an entity without a role row leaves the dataset in browse state; a row
            // started here would make B_Sair ask about saving.
            EXPECT_EQ(f.ConsultaPapel().State(), db::DataSetState::Browse);
            EXPECT_FALSE(f.B_Grava->isEnabled());
            EXPECT_FALSE(d.Get<ui::DBEdit>("dbeCPFCabecalho").isEnabled()) << "the header's documents are shown disabled";
            EXPECT_EQ(d.Get<ui::Edit>("DBEdit2").ReadOnly(), ativa == 0);
            EXPECT_EQ(f.B_Novo->isVisible(), false);
            EXPECT_TRUE(f.B_Sair->isEnabled());
            d.Click("B_Sair");  // no question: the script would report one
        });
        EXPECT_EQ(Linhas("TARVO_PEC.PECUARISTA", id), 0);
        EXPECT_EQ(Linhas("TARVO_VEN.RELACIONAMENTO_ENTIDADE", id), 0);
    }
}

TEST_F(Papel, TheFirstChangeOfAnEntityWithoutARowStartsItAndGravaWritesItWithItsRelationship) {
    Detalhe(20, 1, [&](TF_PapelTeste& f, ui::FormDriver& d) {
        d.Type("DBEdit1", "12345678901");
        // Moves the focus off the bound edit before the dataset is examined.
        d.Focus("DBEdit2");
        EXPECT_EQ(f.ConsultaPapel().State(), db::DataSetState::Insert) << "an edit of an empty dataset inserts";
        // Nobody typed this value; it comes from the form's AfterInsert handler.
        EXPECT_EQ(f.ConsultaPapel().FieldByName(QStringLiteral("ID_ENTIDADE")).AsInteger(), 20);
        EXPECT_TRUE(f.B_Grava->isEnabled());
        d.Click("B_Grava");
    });
    // Read after the form is gone, so it shows that the save filled the shared object with the new
    // row's id.
    EXPECT_EQ(gEntidade.ID, 20) << "the snapshot of a new row";
    EXPECT_EQ(Linhas("TARVO_PEC.PECUARISTA", 20), 1);
    EXPECT_EQ(Linhas("TARVO_VEN.RELACIONAMENTO_ENTIDADE", 20), 1);
    EXPECT_FALSE(fx.Connection().InTransaction()) << "the master committed";
}

}  // namespace
