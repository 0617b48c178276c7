// The entity record form's telephones and e-mail addresses: the telephone page or
// the three fields, the grid's number and type checks, the e-mail checks, and
// every row written at once into the form's transaction, which another
// connection sees only once the form commits it.
#include <QTemporaryDir>

#include "EntidadeVerificacoesFixture.h"
#include "SessaoDemo.h"
#include "entities/U_Entidade2_Detalhe_Contatos.h"
#include "platform/db/NativeStatement.h"

namespace {

using namespace verificacoestest;

// The telephone and e-mail part belongs to the record form, so each test opens the form first and
// then works on the part's two queries through the short accessors here. Posting a row writes it
// at once, but the commit comes with the form's closing, which Fecha runs.
class Contatos : public Verificacoes {
protected:
    // An existing entity whose postal code is registered: the entity save that
    // runs before a telephone is written passes quietly.
    void Abre(int id) {
        Entidade(id, {{"CEP", u"78005-000"}});
        form->PreparaDetalhe(id, false);
        form->situacao = "A";
        form->FormShow(form);
    }
    // Fetched from the form on every call, so it stays right if a test replaces the form.
    TContatosEntidade& c() const { return *form->Contatos; }
    db::Query& Telefones() const { return *c().Q_Telefones; }
    db::Query& Emails() const { return *c().Q_Email; }
    int Linhas(const char* tabela) { return fx.Count(QString::fromLatin1(tabela)); }
    // Runs the close handler alone. An Abort from it means that the form refused to close, and is
    // turned into false so that a test can assert either outcome.
    bool Fecha() {
        ui::CloseAction acao = ui::CloseAction::Hide;
        try {
            form->FormClose(form, acao);
            return true;
        } catch (const Abort&) {
            return false;
        }
    }
    // The grid's cell of the current telephone row.
    QModelIndex Celula(const char* campo) const {
        ui::DBGrid& g = *c().ccDBTableView1;
        // RecNo counts from 1 and RowOf from 0, hence the minus one. RowOf is needed because grid
        // row 0 holds the "Clique aqui" line and so isn't a record.
        return g.model()->index(g.RowOf(Telefones().RecNo() - 1), g.ColumnByField(QString::fromLatin1(campo))->Index());
    }
};

TEST_F(Contatos, TelemarketingShowsThePageAndTheFormClosesOnlyWithATelephone) {
    Configura("UTILIZA_TELEMARKETING = 1, OBRIGATORIEDADE_TELEFONE = 1");
    Abre(10);
    EXPECT_TRUE(form->tsTelefones->TabVisible());
    for (const char* campo : {"dbeFone", "dbeFax", "dbeCelular"})
        EXPECT_FALSE(dynamic_cast<ui::Control*>(form->FindComponent(campo))->Visible()) << campo;
    // The same close is tried twice: it is refused while the entity has no telephone, and passes
    // once one has been posted.
    dialogs.ExpectMessage("É necessário inserir ao menos um telefone na aba \"Telefones\", por favor verifique! ");
    EXPECT_FALSE(Fecha());
    EXPECT_TRUE(fx.Connection().InTransaction()) << "the form stays open, nothing committed";

    c().B_AdicionaClick(c().B_Adiciona);
    Telefones().FieldByName("DESCRICAO_TIPO").SetAsString("Principal");
    Telefones().FieldByName("NUMERO_TELEFONE").SetAsFloat(33221100);
    Telefones().Post();
    EXPECT_TRUE(Fecha());
    EXPECT_FALSE(fx.Connection().InTransaction());

    // Without telemarketing the three fields are back and the page is gone.
    Configura("UTILIZA_TELEMARKETING = 0");
    // Showing the same form again is enough to apply the changed setting; no new form is needed.
    form->FormShow(form);
    EXPECT_FALSE(form->tsTelefones->TabVisible());
    auto* fone = dynamic_cast<ui::DBEdit*>(form->FindComponent("dbeFone"));
    EXPECT_TRUE(fone->Visible());
    // Leaving the field checks its number.
    form->qryEntidade->Edit();
    // Seven digits, one short of the minimum of eight. The exit handler is called directly, so its
    // Abort arrives here instead of in the event loop.
    Campo("FONE").SetAsString("3322110");
    dialogs.ExpectMessage("Campo Telefone, obrigatório ter no mínimo 8 dígitos!");
    EXPECT_THROW(fone->OnExit(fone), Abort);
}

// Two checks at two moments: the number is checked as soon as its cell is filled, the type when
// the row is posted.
TEST_F(Contatos, TheGridRefusesShortAndRepeatedNumbersAndATypeOutsideTheList) {
    Configura("UTILIZA_TELEMARKETING = 1");
    Abre(10);
    ui::DBGrid& grade = *c().ccDBTableView1;
    EXPECT_EQ(grade.model()->index(0, 0).data().toString(), "Clique aqui para incluir um novo registro");
    EXPECT_TRUE(grade.CellNavigation());
    c().B_AdicionaClick(c().B_Adiciona);
    ASSERT_EQ(Telefones().State(), db::DataSetState::Insert);
    // The number typed in its cell -> the message (none: taken).
    const struct {
        const char* numero;
        const char* mensagem;
    } casos[] = {
        {"3322110", "Campo Telefone, obrigatório ter no mínimo 8 dígitos!"},
        {"6566656666", "Número de Telefone Inválido!"},  // the first digit eight times, not all adjacent
        {"6566656661", nullptr},
        {"33221100", nullptr},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.numero);
        if (caso.mensagem) dialogs.ExpectMessage(QString::fromUtf8(caso.mensagem));
        // setData answers false for a refused number, so its result must be the opposite of having
        // a message.
        EXPECT_EQ(grade.model()->setData(Celula("NUMERO_TELEFONE"), caso.numero, Qt::EditRole), !caso.mensagem);
        if (!caso.mensagem) {
            EXPECT_EQ(Telefones().FieldByName("NUMERO_TELEFONE").AsString(), caso.numero);
        }
    }
    // The cell accepts a type that isn't in the list; it is the post that refuses it. The row then
    // stays in insert with nothing written, and can be corrected below.
    ASSERT_TRUE(grade.model()->setData(Celula("DESCRICAO_TIPO"), "Trabalho", Qt::EditRole));
    dialogs.ExpectMessage("Tipo de Telefone inválido!");
    EXPECT_THROW(Telefones().Post(), Abort);
    EXPECT_EQ(Telefones().State(), db::DataSetState::Insert);
    EXPECT_EQ(Linhas("TARVO_VEN.TELEFONE_ENTIDADE"), 0);

    Telefones().FieldByName("DESCRICAO_TIPO").SetAsString("Celular");
    Telefones().Post();
    // The type chosen as "Celular" is stored as the code CE. The number is the last one the grid
    // accepted, and the entity's id was filled in without the test setting it.
    EXPECT_EQ(fx.Scalar("SELECT TIPO_TELEFONE || ' ' || NUMERO_TELEFONE || ' ' || ID_ENTIDADE "
                        "FROM \"TARVO_VEN.TELEFONE_ENTIDADE\"")
                  .AsString(),
              "CE 33221100 10")
        << "written at once";
    dialogs.ExpectMessage("Deseja excluir registro?").Answer(ui::mrYes);
    c().B_ExcluiClick(c().B_Exclui);
    EXPECT_EQ(Linhas("TARVO_VEN.TELEFONE_ENTIDADE"), 0);
}

// The type decides which check an address meets: the same two addresses get the "one at a time"
// message as FA and the "invalid" message as CP. For FA a single address with a semicolon behind
// it is already refused.
TEST_F(Contatos, EveryEmailRowIsCheckedBeforeItIsWritten) {
    Abre(10);
    // Type and address -> the message (none: written).
    const struct {
        const char* tipo;
        db::Value email;
        const char* mensagem;
    } casos[] = {
        {"FA", u"compras@b.com.br,fiscal@b.com.br",
         "Atenção!\r\nSomente é possível adicionar um email por vez. Por favor, verifique!"},
        {"FA", u" compras@b.com.br; ", "Atenção!\r\nSomente é possível adicionar um email por vez. Por favor, verifique!"},
        {"CP", u"compras@b.com.br,fiscal@b.com.br", "Atenção! Este email é inválido! Por favor verifique!"},
        {"CP", db::Value(), "O campo E-Mail está vazio! Não é possível Gravar!"},
        {"FA", u"faturamento@b.com.br", nullptr},
    };
    for (const auto& caso : casos) {
        // A null message can't be given to the trace, so the accepted case gets a text of its own.
        SCOPED_TRACE(caso.mensagem ? caso.mensagem : "written");
        c().SpeedButton24Click(c().SpeedButton24);
        EXPECT_EQ(Emails().FieldByName("TIPO_MAIL").AsString(), "FA") << "a new address is a billing one";
        Emails().FieldByName("TIPO_MAIL").SetAsString(caso.tipo);
        Emails().FieldByName("EMAIL").SetValue(caso.email);
        if (caso.mensagem) {
            dialogs.ExpectMessage(QString::fromUtf8(caso.mensagem));
            EXPECT_THROW(Emails().Post(), Abort);
            EXPECT_EQ(Emails().State(), db::DataSetState::Insert);
            // Removes the refused row, so that the next case starts with a new insert and its
            // default type.
            Emails().Cancel();
        } else {
            Emails().Post();
        }
    }
    EXPECT_EQ(fx.Scalar("SELECT TIPO_MAIL || ' ' || EMAIL FROM \"TARVO_VEN.ENTIDADE_EMAIL\" WHERE ID_ENTIDADE = 10")
                  .AsString(),
              "FA faturamento@b.com.br");

    // A pending address is checked on the way out too, and keeps the form open.
    c().SpeedButton24Click(c().SpeedButton24);
    Emails().FieldByName("EMAIL").SetAsString("a@b.com.br,c@d.com.br");
    dialogs.ExpectMessage("Atenção!\r\nSomente é possível adicionar um email por vez. Por favor, verifique!");
    // Leaving tries to post the pending address. The refusal throws before a modal result is set,
    // which is what keeps the form open.
    EXPECT_THROW(form->B_SairClick(form->B_Sair), Abort);
    EXPECT_EQ(form->ModalResult(), ui::mrNone);
}

// The entity is saved before a telephone is added and again before it is posted, so the unknown
// postal code is reported twice. Neither refusal stops the telephone: it is written with the id of
// the entity still pending in the form, while the entity table stays empty.
TEST_F(Contatos, ATelephoneOfANewEntityIsWrittenEvenWhenItsPostalCodeIsRefused) {
    Configura("UTILIZA_TELEMARKETING = 1");
    Novo("J");
    Campo("CEP").SetAsString("99999-999");
    dialogs.ExpectMessage("CEP não encontrado!");
    c().B_AdicionaClick(c().B_Adiciona);
    Telefones().FieldByName("DESCRICAO_TIPO").SetAsString("Comercial");
    Telefones().FieldByName("NUMERO_TELEFONE").SetAsFloat(33221100);
    dialogs.ExpectMessage("CEP não encontrado!");
    Telefones().Post();
    EXPECT_EQ(Linhas("TARVO_VEN.ENTIDADE"), 0);
    EXPECT_EQ(fx.Scalar("SELECT ID_ENTIDADE FROM \"TARVO_VEN.TELEFONE_ENTIDADE\"").AsFloat(),
              Campo("ID_ENTIDADE").AsFloat());
}

// On the demo database file: the demo client's telephone and e-mail rows, as a
// second connection counts them.
TEST(ContatosTransacao, ASecondConnectionSeesTheRowsOnlyOnceTheFormCommits) {
    ui::ScriptedDialogs dialogs([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("tarvo.db"));
    { host::HostDatabase criada(arquivo); }
    // Opens a new connection for each count, so it sees committed rows and nothing of the form's
    // transaction. A query without a row gives -1, which can't be mistaken for a count.
    const auto conta = [&arquivo](const char* tabela) {
        db::Connection outra;
        outra.Open(arquivo);
        db::NativeStatement st(
            outra, QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE ID_ENTIDADE = 6701").arg(QLatin1String(tabela)));
        return st.Step() ? st.ColumnValue(0).AsInteger() : -1;
    };
    entidadestest::SessaoDemo sessao(arquivo);
    // Gives the client a registered postal code, so the entity save that runs before a telephone
    // is written raises no message.
    sessao.Conexao().Execute(QStringLiteral("UPDATE TARVO_VEN.ENTIDADE SET CEP = '78005-000' WHERE ID_ENTIDADE = 6701"));
    auto* form = new U_Entidade2_Detalhe::TF_Entidade2_Detalhe;
    U_Entidade2_Detalhe::F_Entidade2_Detalhe = form;
    form->PreparaDetalhe(6701, false);
    form->situacao = "A";
    form->FormShow(form);
    U_Entidade2_Detalhe::TContatosEntidade& c = *form->Contatos;
    // The counts below build on this: 2 telephones before the commit and 3 after it.
    ASSERT_EQ(c.Q_Telefones->RecordCount(), 2) << "the demo client's telephones";
    c.B_AdicionaClick(c.B_Adiciona);
    c.Q_Telefones->FieldByName("DESCRICAO_TIPO").SetAsString("Recado");
    c.Q_Telefones->FieldByName("DDD").SetAsFloat(65);
    c.Q_Telefones->FieldByName("NUMERO_TELEFONE").SetAsFloat(36241234);
    c.Q_Telefones->Post();
    c.SpeedButton24Click(c.SpeedButton24);
    c.Q_Email->FieldByName("TIPO_MAIL").SetAsString("CP");
    c.Q_Email->FieldByName("EMAIL").SetAsString("compras@pantanal.com.br");
    c.Q_Email->Post();
    // Both rows have been posted by now, yet the second connection still counts the old 2 and 1.
    // Closing the form commits them together, and the counts go to 3 and 2.
    EXPECT_EQ(conta("TARVO_VEN.TELEFONE_ENTIDADE"), 2) << "nothing before the commit";
    EXPECT_EQ(conta("TARVO_VEN.ENTIDADE_EMAIL"), 1);
    ui::CloseAction acao = ui::CloseAction::Hide;
    form->FormClose(form, acao);
    EXPECT_EQ(conta("TARVO_VEN.TELEFONE_ENTIDADE"), 3) << "all of it after";
    EXPECT_EQ(conta("TARVO_VEN.ENTIDADE_EMAIL"), 2);
    form->Free();
}

}  // namespace
