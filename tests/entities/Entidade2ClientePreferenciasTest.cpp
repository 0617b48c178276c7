// The client's preference lists: the price tables and billing kinds with their
// single default, the economic activities and the final-consumer mark, the label
// models, billing instructions, order categories, product lines with their refused
// inspection numbers, and the shipping label layout's check.
#include "entities/U_Entidade2_Cliente.h"
#include "entities/U_Entidade2_ClienteCateg.h"
#include "entities/U_Entidade2_ClienteLinha.h"
#include "entities/U_Entidade2_Cliente_Detalhe_Especie_Cobranca.h"
#include "entities/U_Entidade2_Cliente_Itens_Instrucao_Cobranca.h"
#include "entities/U_Entidade2_Cliente_Listas.h"
#include "entities/U_Entidade2_Cliente_ListasPreferencias.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/db/NativeStatement.h"
#include "platform/sys/Abort.h"
#include "platform/ui/FormDriver.h"
#include "tests/framework/LibraryFixture.h"
#include "tests/support/RespostaPesquisa.h"

namespace {

using namespace U_Entidade2_Cliente;
using namespace U_Entidade2_Detalhe;
using U_Entidade2_Cliente_Listas::TOperacao;
namespace P = U_Entidade2_Cliente_ListasPreferencias;

// Runs the add, change and delete operations of the lists that hang on a client and compares the
// tables afterwards. A test seeds its registers, creates a client with Cliente and enters Abre
// with a lambda; there Executa names a list and an operation, while Pesquisa or Pesquisa5 answers
// the search it raises. Linhas and Numero read the stored rows directly, past the form's own
// queries. The derived fixtures add the registers that one group of lists needs.
class ClientePreferencias : public LibraryFixture {
protected:
    // The master record is not built here as it is in the look-up tests: Abre does it, because the
    // client it loads is inserted by the test after SetUp.
    void SetUp() override {
        LibraryFixture::SetUp();
        SetCompany(1);
        // ATUALIZA_CONSUMIDOR_FINAL is on for the whole fixture; the economic activities test
        // watches the final-consumer mark change.
        fx.Insert("TARVO.CONFIG_TARVO",
                  {{"UTILIZA_WEBSERVICE_CEP", 0}, {"APROVACAO_LIMITE_CREDITO", 0}, {"ATUALIZA_CONSUMIDOR_FINAL", 1}});
        fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}, {"RAMO_ATIVIDADE", u"COM"}});
        fx.Insert("TARVO_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", 1}, {"USERNAME", u"DEMO"}});
        // The situation has code 1 and sequence 10. The client row made by Cliente stores the
        // sequence, while the form also works with the code, which one test clears to make the
        // client unsaveable.
        fx.Insert("TARVO_FIN.SITUACAO_CLIENTE",
                  {{"CODIGO_SITUACAO", 1}, {"SEQUENCIAL_SITUACAO_CLIENTE", 10}, {"DESCRICAO", u"LIBERADO"}});
        fx.Insert("TARVO_FIN.CIDADE", {{"ID_CIDADE", 1}, {"CODIGO", 1}, {"DESCRICAO", u"CUIABA"}, {"UF", u"MT"}});
        fx.Insert("TARVO_FIN.CEP", {{"CEP", u"78005-000"}, {"CODIGO_CIDADE", 1}});
        fx.Insert("TARVO_FIN.REGIAO_VENDA", {{"SEQUENCIAL_REGIAO_VENDA", 1}, {"NOME", u"NORTE"}});
        C_PesquisaGlobal5::F_PesquisaGlobal5 = pesquisa5 = new C_PesquisaGlobal5::TF_PesquisaGlobal5;
        C_PesquisaGlobal::F_PesquisaGlobal = pesquisa = new C_PesquisaGlobal::TF_PesquisaGlobal;
        RegistraFormulario();
    }
    void TearDown() override {
        // `master` stays null when a test ends before calling Abre, hence the check.
        if (master) master->Free();
        EsqueceFormulariosPapel();
        C_PesquisaGlobal5::F_PesquisaGlobal5 = nullptr;
        C_PesquisaGlobal::F_PesquisaGlobal = nullptr;
        pesquisa5->Free();
        pesquisa->Free();
        // The operations under test may have closed the transaction themselves, so the rollback
        // runs only if one is still open.
        if (fx.Connection().InTransaction()) fx.Connection().Rollback();
        LibraryFixture::TearDown();
    }
    // Creates entity, client and relationship under the same number, so `id` serves as entity id
    // and client code alike. `extra` goes into the client row alone, for instance
    // {{"CONSUMIDOR_FINAL", 0}}.
    void Cliente(int id, testsupport::ColumnValues extra = {}) {
        fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", id}, {"CODIGO_ENTIDADE", id}, {"NOME", u"MERCADO BOA VISTA"},
                                         {"FANTASIA", u"BOA VISTA"}, {"TIPO_ENTIDADE", u"J"}, {"ATIVA", 1},
                                         {"CPF_CNPJ", u"12345678000190"}, {"CIDADE", u"CUIABA"}, {"UF", u"MT"}});
        fx.Insert("TARVO_FIN.CLIENTE",
                  testsupport::WithValues({{"CODIGO_CLIENTE", id}, {"ID_ENTIDADE", id}, {"RAZAO_SOCIAL", u"MERCADO"},
                                           {"TIPO_PESSOA", u"J"}, {"ORIGEM", u"C"}, {"EXPORTAR_MODULO_PDV", 0},
                                           {"SEQUENCIAL_REGIAO_VENDA", 1}, {"SEQUENCIAL_SITUACAO_CLIENTE", 10},
                                           {"TIPO_TROCA", u"CH"}, {"ESPECIE_PAGAMENTO", u"CO"},
                                           {"CEP_COBRANCA", u"78005-000"}},
                                          extra));
        fx.Insert("TARVO_VEN.RELACIONAMENTO_ENTIDADE",
                  {{"ID_RELACIONAMENTO_ENTIDADE", id}, {"ID_ENTIDADE", id}, {"ID_TIPO_ENTIDADE", 1}});
    }
    // Builds the master, opens the client form and runs `confere` on it. The rows must be in place
    // before the call. Use it once per test: it overwrites `master`, and TearDown frees just the
    // object held there last.
    void Abre(int id, const std::function<void(TF_Entidade2_Cliente&)>& confere) {
        master = new TF_Entidade2_Detalhe;
        F_Entidade2_Detalhe = master;
        master->PreparaDetalhe(id, false);
        bool visto = false;
        dialogs.ExpectModal("F_Entidade2_Cliente", [&](ui::Form& f) {
            visto = true;
            auto& cliente = static_cast<TF_Entidade2_Cliente&>(f);
            confere(cliente);
            // Taken after the test's own steps, because they decide whether closing will ask about
            // unsaved data. The answer is No, so edits to the client row that a test did not save
            // itself are not stored on closing.
            const db::DataSetState estado = cliente.qryCliente->State();
            if (estado == db::DataSetState::Edit || estado == db::DataSetState::Insert)
                dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::mrNo);
            f.SetModalResult(ui::mrCancel);
        });
        master->AbreFormularioPapel(TFormularioPapel::Cliente);
        EXPECT_TRUE(visto);
    }
    // The old search dialog: the values of a column it lists; the row with
    // `escolha` chosen (none: cancelled).
    QStringList Pesquisa(const std::function<void()>& abre, const char* coluna, const db::Value& escolha) {
        // Filled while the dialog is up and returned once `abre` has come back. If the operation
        // opens no dialog the list stays empty, so a comparison with the expected codes fails.
        QStringList listados;
        dialogs.ExpectModal("F_PesquisaGlobal", [&](ui::Form& p) {
            db::DataSet& q = pesquisa->Query;
            for (q.First(); !q.Eof(); q.Next()) listados << q.FieldByName(QString::fromUtf8(coluna)).AsString();
            // Locate moves to the wanted row and tells whether it was there. A null `escolha`
            // skips it and cancels, and a value that is not listed cancels too, so the caller sees
            // nothing chosen.
            p.SetModalResult(!escolha.IsNull() && q.Locate(QString::fromUtf8(coluna), escolha) ? ui::mrOk
                                                                                               : ui::mrCancel);
        });
        abre();
        return listados;
    }
    // Same contract as Pesquisa, for operations that open F_PesquisaGlobal5: it returns the listed
    // values of the column and chooses the row with `escolha`.
    QStringList Pesquisa5(const std::function<void()>& abre, const char* coluna, const db::Value& escolha) {
        return testsupport::RespondePesquisa(dialogs, *pesquisa5, abre, coluna, escolha);
    }
    static void Executa(TF_Entidade2_Cliente& f, const char* lista, TOperacao op) {
        f.Listas->Executa(QString::fromLatin1(lista), op);
    }
    static db::Field& Campo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }
    // Returns one string per row with the columns joined by a bar, so table number 101 with PADRAO
    // 1 reads "101|1". The order is that of the SQL, which is why queries expecting several rows
    // sort them. It reads on the fixture's connection and proves that a row was written, not that
    // it was committed.
    QStringList Linhas(const char* sql) {
        QStringList linhas;
        db::NativeStatement st(fx.Connection(), QString::fromUtf8(sql));
        while (st.Step()) {
            QStringList valores;
            for (int i = 0; i < st.ColumnCount(); ++i) valores << st.ColumnValue(i).AsString();
            linhas << valores.join(u'|');
        }
        return linhas;
    }
    // Takes the single value of the query as a number; meant for counts and one-column reads.
    int Numero(const char* sql) { return fx.Scalar(QString::fromUtf8(sql)).AsInteger(); }

    C_PesquisaGlobal5::TF_PesquisaGlobal5* pesquisa5 = nullptr;
    C_PesquisaGlobal::TF_PesquisaGlobal* pesquisa = nullptr;
    TF_Entidade2_Detalhe* master = nullptr;
};

// ---- Price tables ----------------------------------------------------------

class ClientePreferenciasTabelas : public ClientePreferencias {
protected:
    void Tabelas() {
        // Tables 101 and 102 are ordinary, 103 is cancelled and 104 belongs to company 2. The
        // searches go by the number (101), while the client's list stores the sequence (1).
        const struct {
            int sequencial, numero, empresa, cancelado;
            const char16_t* descricao;
        } tabelas[] = {{1, 101, 1, 0, u"VAREJO"}, {2, 102, 1, 0, u"ATACADO"}, {3, 103, 1, 1, u"ANTIGA"},
                       {4, 104, 2, 0, u"FILIAL"}};
        for (const auto& t : tabelas)
            fx.Insert("TARVO_VEN.TABELA_PRECO", {{"SEQUENCIAL_TABELA_PRECO", t.sequencial}, {"NUMERO_TABELA", t.numero},
                                                 {"DESCRICAO", t.descricao}, {"CODIGO_EMPRESA", t.empresa},
                                                 {"CANCELADO", t.cancelado}});
    }
};

// Whether the price tables are kept per company, and the tables the search then
// offers first and after the first was added.
struct TCasoTabela {
    // With 0 the tables are shared and 104 of company 2 is offered to company 1; with 1 it is left
    // out.
    int descentralizada;
    QStringList primeiras, segundas;
};

class ClientePreferenciasBuscaTabela : public ClientePreferenciasTabelas,
                                       public ::testing::WithParamInterface<TCasoTabela> {};

TEST_P(ClientePreferenciasBuscaTabela, TheFirstTableAddedIsTheDefaultLaterOnesNotAndASecondDefaultIsRefused) {
    const TCasoTabela& caso = GetParam();
    Tabelas();
    // The parameter row is written before the form opens, so the search already follows the case's
    // setting. It belongs to company 1, the one chosen in SetUp.
    fx.Insert("TARVO_VEN.PARAMETROS", {{"CODIGO_EMPRESA", 1}, {"TABELA_PRECO_DESCENTRALIZADA", caso.descentralizada}});
    Cliente(60);
    Abre(60, [&](TF_Entidade2_Cliente& f) {
        const auto adiciona = [&] { Executa(f, "TabelasPreco", TOperacao::Adiciona); };
        EXPECT_EQ(Pesquisa5(adiciona, "Código", 101), caso.primeiras) << "neither cancelled nor of another company";
        // The second search must no longer list 101, which the first call has just added. With
        // shared tables the offer shrinks from 101, 102, 104 to 102, 104.
        EXPECT_EQ(Pesquisa5(adiciona, "Código", 102), caso.segundas) << "nor one the client has";
        db::Query& q = *f.Q_TabelaPreco;
        EXPECT_EQ(q.RecordCount(), 2);
        ASSERT_TRUE(q.Locate(QStringLiteral("NUMERO_TABELA"), 102));
        // Table 101 became the default by being first, and 102 came in with PADRAO 0. Setting 102
        // to 1 as well would give two defaults, so the Post has to be stopped by an Abort.
        q.Edit();
        Campo(q, "PADRAO").SetAsInteger(1);
        dialogs.ExpectMessage("Atenção! Marque somente uma tabela de preço como padrão!");
        EXPECT_THROW(q.Post(), Abort);
        // The refused row is still in edit with PADRAO 1. Cancelling restores its 0, which the
        // closing query expects.
        q.Cancel();
    });
    // Read after the form has closed, so this shows what the additions left in the table and that
    // the refused change did not get there.
    EXPECT_EQ(Linhas("SELECT T.NUMERO_TABELA, C.PADRAO FROM \"TARVO_FIN.CLIENTE_TABELA_PRECO\" C, "
                     "\"TARVO_VEN.TABELA_PRECO\" T WHERE T.SEQUENCIAL_TABELA_PRECO = C.SEQUENCIAL_TABELA_PRECO "
                     "AND C.CODIGO_CLIENTE = 60 ORDER BY 1"),
              (QStringList{"101|1", "102|0"}));
}

INSTANTIATE_TEST_SUITE_P(Empresas, ClientePreferenciasBuscaTabela,
                         ::testing::Values(TCasoTabela{0, {"101", "102", "104"}, {"102", "104"}},
                                           TCasoTabela{1, {"101", "102"}, {"102"}}));

TEST_F(ClientePreferenciasTabelas, AClientWhoseTypeUsesTheDefaultTableCanNeitherAddNorDeleteOne) {
    Tabelas();
    fx.Insert("TARVO_FIN.TIPO_CLIENTE", {{"SEQUENCIAL_TIPO_CLIENTE", 100}, {"CODIGO_TIPO_CLIENTE", 10},
                                         {"DESCRICAO", u"SUPERMERCADO"}, {"UTILIZA_TABELA_PRECO_PADRAO", 1}});
    // `extra` ties the client to the type whose price tables are standard; this link is what
    // blocks both operations.
    Cliente(61, {{"SEQUENCIAL_TIPO_CLIENTE", 100}});
    fx.Insert("TARVO_FIN.CLIENTE_TABELA_PRECO",
              {{"ID_CLIENTE_TABELA_PRECO", 900}, {"CODIGO_CLIENTE", 61}, {"SEQUENCIAL_TABELA_PRECO", 1}, {"PADRAO", 1}});
    Abre(61, [&](TF_Entidade2_Cliente& f) {
        for (TOperacao op : {TOperacao::Adiciona, TOperacao::Exclui}) {
            // The same message meets adding and deleting. No search dialog and no delete question
            // is queued, so the refusal has to come before either.
            dialogs.ExpectMessage("Atenção! O Tipo deste cliente utiliza Tabela de Preço Padrão, favor realizar a "
                                  "manutenção no Tipo de Cliente  10 - SUPERMERCADO");
            EXPECT_THROW(Executa(f, "TabelasPreco", op), Abort);
            EXPECT_EQ(f.Q_TabelaPreco->RecordCount(), 1);
        }
    });
    EXPECT_EQ(fx.Count("TARVO_FIN.CLIENTE_TABELA_PRECO"), 1);
}

// ---- Billing kinds ---------------------------------------------------------

class ClientePreferenciasEspecies : public ClientePreferencias {
protected:
    void SetUp() override {
        ClientePreferencias::SetUp();
        // Each kind has a different TIPO, so the four texts of the type can be told apart.
        // DINHEIRO is the one that may not be a default.
        const struct {
            int id;
            const char16_t *descricao, *tipo;
            int permite;
        } especies[] = {{1, u"BOLETO", u"CO", 1}, {2, u"CARTEIRA", u"CA", 1}, {3, u"DINHEIRO", u"DN", 0},
                        {4, u"CHEQUE", u"CH", 1}};
        for (const auto& e : especies)
            fx.Insert("TARVO_FIN.ESPECIE_COBRANCA", {{"ID_ESPECIE_COBRANCA", e.id}, {"DESCRICAO", e.descricao},
                                                     {"TIPO", e.tipo}, {"PERMITE_PADRAO", e.permite}});
        Cliente(62);
        // The client starts with BOLETO as its default. A second kind marked as default therefore
        // conflicts from the outset.
        fx.Insert("TARVO_FIN.ESPECIE_COBRANCA_CLIENTE",
                  {{"ID_ESPECIE_COBRANCA_CLIENTE", 900}, {"CODIGO_CLIENTE", 62}, {"ID_ESPECIE_COBRANCA", 1}, {"PADRAO", 1}});
    }
    using Especie = U_Entidade2_Cliente_Detalhe_Especie_Cobranca::TF_Entidade2_Cliente_Detalhe_Especie_Cobranca;
    // Queues the detail form and then runs the operation, which returns when the form has closed.
    // `script` gets the form and the list's query, which the form edits, so field values are set
    // on the query and clicks go to the form.
    void NaEspecie(TF_Entidade2_Cliente& f, TOperacao op, const std::function<void(Especie&, db::Query&)>& script) {
        dialogs.ExpectModal("F_Entidade2_Cliente_Detalhe_Especie_Cobranca",
                            [&](ui::Form& d) { script(static_cast<Especie&>(d), *f.Q_Especie_Cobranca); });
        Executa(f, "EspeciesCobranca", op);
    }
    // Puts the kind into the row and calls the edit's exit handler by hand, which fills
    // description and type text.
    static void Escolhe(Especie& d, db::Query& q, int especie) {
        Campo(q, "ID_ESPECIE_COBRANCA").SetAsInteger(especie);
        d.DBEdit3Exit(d.DBEdit3);
    }
};

TEST_F(ClientePreferenciasEspecies, ASecondDefaultIsWarnedAndKeepsTheFormOpenAndAKindNotAllowedCannotBeTheDefault) {
    Abre(62, [&](TF_Entidade2_Cliente& f) {
        NaEspecie(f, TOperacao::Adiciona, [&](Especie& d, db::Query& q) {
            // Adding opens the form on a row already in insert, with the client filled in and
            // PADRAO at 0. A new kind is thus no default unless the user marks it.
            ASSERT_EQ(q.State(), db::DataSetState::Insert);
            EXPECT_EQ(Campo(q, "CODIGO_CLIENTE").AsInteger(), 62);
            EXPECT_EQ(Campo(q, "PADRAO").AsInteger(), 0);
            // The unknown code 99 comes last, right after DINHEIRO, so both texts still hold
            // values when it is entered and must be emptied.
            const struct {
                int especie;
                const char* descricao;
                const char* tipo;
            } textos[] = {{1, "BOLETO", "Cobrança"}, {2, "CARTEIRA", "Carteira"}, {4, "CHEQUE", "Cheque-Pré"},
                          {3, "DINHEIRO", "À Vista"}, {99, "", ""}};
            for (const auto& t : textos) {
                Escolhe(d, q, t.especie);
                EXPECT_EQ(Campo(q, "DESCRICAO_ESPECIE_COBRANCA").AsString(), QString::fromUtf8(t.descricao));
                EXPECT_EQ(Campo(q, "TIPO_COBRANCA").AsString(), QString::fromUtf8(t.tipo)) << t.especie;
            }
            ui::FormDriver driver(d);
            // Kind 3 marked as default breaks two rules at once: it has no permission, and BOLETO
            // is already the default. The one message queued is about permission, so that check
            // has to come first.
            Escolhe(d, q, 3);
            Campo(q, "PADRAO").SetAsInteger(1);
            dialogs.ExpectMessage("A Espécie de cobrança 3 - DINHEIRO, não possui permissão para ser utilizada como "
                                  "padrão! Por favor, verifique!");
            EXPECT_THROW(driver.Click(QStringLiteral("B_Grava")), Abort);
            EXPECT_EQ(d.ModalResult(), ui::mrNone);

            // CARTEIRA may be a default, so the only objection left is the existing one. This
            // isolates the single-default rule from the permission rule.
            Escolhe(d, q, 2);
            dialogs.ExpectMessage("ATENÇÃO: É permitido informar apenas 1 (uma) Espécie de Cobrança como padrão! "
                                  "Por favor verifique.");
            EXPECT_THROW(driver.Click(QStringLiteral("B_Grava")), Abort);
            EXPECT_EQ(d.ModalResult(), ui::mrNone) << "the form stays open for the correction";
            // The row must still be open for change. Had the refusal posted or cancelled it, the
            // correction below would have no pending row to work on.
            EXPECT_TRUE(q.State() == db::DataSetState::Edit || q.State() == db::DataSetState::Insert);
            EXPECT_EQ(Numero("SELECT COUNT(*) FROM \"TARVO_FIN.ESPECIE_COBRANCA_CLIENTE\""), 1);

            // Dropping the mark is all that is needed: the same row, still on kind 2, is now
            // accepted and becomes the client's second kind.
            Campo(q, "PADRAO").SetAsInteger(0);
            driver.Click(QStringLiteral("B_Grava"));
        });
        EXPECT_EQ(f.Q_Especie_Cobranca->RecordCount(), 2);
    });
    EXPECT_EQ(Linhas("SELECT ID_ESPECIE_COBRANCA, PADRAO FROM \"TARVO_FIN.ESPECIE_COBRANCA_CLIENTE\" ORDER BY 1"),
              (QStringList{"1|1", "2|0"}));
}

TEST_F(ClientePreferenciasEspecies, ClosingWithNoAfterAChangeStillMeetsTheRecordBaseQuestion) {
    Abre(62, [&](TF_Entidade2_Cliente& f) {
        NaEspecie(f, TOperacao::Modifica, [&](Especie& d, db::Query& q) {
            Escolhe(d, q, 4);
            // Two questions come in this order, first the form's own and then the one from the
            // record base. Both are answered No; a No to the first alone does not end the matter.
            dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::mrNo);
            dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(ui::mrNo);
            ui::FormDriver(d).Click(QStringLiteral("B_Sair"));
        });
        // The row had been changed from kind 1 to 4. Seeing 1 again shows that the two refusals
        // discarded the change.
        EXPECT_EQ(Campo(*f.Q_Especie_Cobranca, "ID_ESPECIE_COBRANCA").AsInteger(), 1);
        dialogs.ExpectMessage("Deseja excluir registro?").Answer(ui::mrYes);
        Executa(f, "EspeciesCobranca", TOperacao::Exclui);
        EXPECT_EQ(fx.Count("TARVO_FIN.ESPECIE_COBRANCA_CLIENTE"), 0) << "the delete is written at once";
    });
}

// ---- Economic activities -----------------------------------------------------

TEST_F(ClientePreferencias, TheEconomicActivitiesSetTheFinalConsumerMarkAndKeepWhatWasTypedElsewhere) {
    // The activities differ in REVENDA: 4711-3 is resale, 5611-2 is not. The final-consumer mark
    // in the steps below turns on this difference.
    fx.Insert("TARVO_VEN.CNAE", {{"ID_CNAE", 1}, {"CODIGO_CNAE", u"4711-3"}, {"DESCRICAO", u"COMERCIO"}, {"REVENDA", 1}});
    fx.Insert("TARVO_VEN.CNAE", {{"ID_CNAE", 2}, {"CODIGO_CNAE", u"5611-2"}, {"DESCRICAO", u"RESTAURANTE"}, {"REVENDA", 0}});
    Cliente(63, {{"CONSUMIDOR_FINAL", 0}});
    Abre(63, [&](TF_Entidade2_Cliente& f) {
        db::Query& c = *f.qryCliente;
        // Edit is called just when the row is at rest, because the form may already have put it in
        // edit.
        if (c.State() == db::DataSetState::Browse) c.Edit();
        // Typed but not saved. Each operation below reads the client row again, which would lose
        // this value if the row were not stored first.
        Campo(c, "CONTATO").SetAsString(QStringLiteral("JOANA"));
        // The mark is 1 while the client has activities and none is resale. Adding 5611-2 gives 1,
        // adding 4711-3 gives 0, removing 4711-3 gives 1 again, and removing the last one gives 0.
        // The deletions open no search, so their list of offers is empty.
        const struct {
            TOperacao op;
            const char* codigo;
            QStringList oferecidos;
            int consumidor;
        } passos[] = {{TOperacao::Adiciona, "5611-2", {"4711-3", "5611-2"}, 1},
                      {TOperacao::Adiciona, "4711-3", {"4711-3"}, 0},
                      {TOperacao::Exclui, "4711-3", {}, 1},
                      {TOperacao::Exclui, "5611-2", {}, 0}};
        for (const auto& p : passos) {
            SCOPED_TRACE(p.codigo);
            if (p.op == TOperacao::Adiciona) {
                EXPECT_EQ(Pesquisa5([&] { Executa(f, "CNAE", p.op); }, "Código", QString::fromLatin1(p.codigo)),
                          p.oferecidos);
            } else {
                // The deletion acts on the current row, so the right activity has to be found
                // first.
                ASSERT_TRUE(f.Q_CNAECliente->Locate(QStringLiteral("CODIGO_CNAE"), QString::fromLatin1(p.codigo)));
                dialogs.ExpectMessage("Deseja excluir o registro?").Answer(ui::mrYes);
                Executa(f, "CNAE", p.op);
            }
            // The mark is checked in the table and then in the form's row. The two could differ if
            // the operation updated the table without reading the client again.
            EXPECT_EQ(Numero("SELECT CONSUMIDOR_FINAL FROM \"TARVO_FIN.CLIENTE\" WHERE CODIGO_CLIENTE = 63"), p.consumidor);
            EXPECT_EQ(Campo(c, "CONSUMIDOR_FINAL").AsInteger(), p.consumidor) << "the row read again";
            // Reading the row again must not end the editing: the user carries on in the same form
            // with the row open.
            EXPECT_EQ(c.State(), db::DataSetState::Edit);
            EXPECT_EQ(Campo(c, "CONTATO").AsString(), "JOANA") << "saved before the row was read again";
        }
        // Without a situation the client cannot be saved, and these operations save it before
        // touching the activities.
        Campo(c, "CODIGO_SITUACAO").Clear();
        // The activity is chosen first and the missing situation is reported after that, so the
        // steps are queued in this order. The Abort then has to come before the activity is
        // inserted.
        dialogs.ExpectModal("F_PesquisaGlobal5", [&](ui::Form& p) {
            ASSERT_TRUE(pesquisa5->Query.Locate(QStringLiteral("Código"), QStringLiteral("5611-2")));
            ui::FormDriver(p).Click(QStringLiteral("B_OK"));
        });
        dialogs.ExpectMessage("Atenção! Informe o campo Situação na aba Dados Pessoais.");
        EXPECT_THROW(Executa(f, "CNAE", TOperacao::Adiciona), Abort);
        EXPECT_EQ(fx.Count("TARVO_VEN.CNAE_CLIENTE"), 0) << "nothing added while the client cannot be saved";
        dialogs.ExpectMessage("Deseja excluir o registro?").Answer(ui::mrNo);
        // Answering No to the question also ends in an Abort, so the caller must expect one from a
        // declined deletion.
        EXPECT_THROW(Executa(f, "CNAE", TOperacao::Exclui), Abort);
    });
    EXPECT_EQ(fx.Count("TARVO_VEN.CNAE_CLIENTE"), 0);
}

// ---- Label models and the shipping label layout --------------------------------

class ClientePreferenciasLayouts : public ClientePreferencias {
protected:
    void SetUp() override {
        ClientePreferencias::SetUp();
        // Of the four layouts, 2 is inactive, 3 has another destination (EX) and 4 is given to the
        // client below. Layout 1 alone is left for the label search to offer.
        const struct {
            int id;
            const char16_t *descricao, *destino;
            int ativo;
        } layouts[] = {{1, u"ETQ PADRAO", u"ET", 1}, {2, u"ETQ VELHA", u"ET", 0}, {3, u"ARQUIVO", u"EX", 1},
                       {4, u"ETQ GRANDE", u"ET", 1}};
        for (const auto& l : layouts)
            fx.Insert("TARVO_VEN.LAYOUT_EXP", {{"ID_LAYOUT_EXP", l.id}, {"DESCRICAO", l.descricao},
                                               {"DESTINO", l.destino}, {"ATIVO", l.ativo}});
        Cliente(64);
        fx.Insert("TARVO_FIN.CLIENTE_ETIQUETA", {{"ID_CLIENTE_ETIQUETA", 900}, {"CODIGO_CLIENTE", 64}, {"ID_LAYOUT_EXP", 4}});
    }
};

TEST_F(ClientePreferenciasLayouts, TheLabelSearchListsOnlyActiveLabelLayoutsTheClientHasNotGot) {
    Abre(64, [&](TF_Entidade2_Cliente& f) {
        EXPECT_EQ(Pesquisa([&] { Executa(f, "ModelosEtiqueta", TOperacao::Adiciona); }, "Código", 1), QStringList{"1"});
        db::Query& q = *f.Q_Modelo_Etiqueta;
        ASSERT_EQ(q.RecordCount(), 2);
        // Makes the new label row current, both for the checks that follow and for the deletion,
        // which would otherwise act on whichever row the list stood on.
        ASSERT_TRUE(q.Locate(QStringLiteral("ID_LAYOUT_EXP"), 1));
        EXPECT_EQ(Campo(q, "DESCRICAO").AsString(), "ETQ PADRAO");
        EXPECT_EQ(Campo(q, "CODIGO_CLIENTE").AsInteger(), 64);
        // Counted in the table, so the addition was stored by the operation itself; the form is
        // still open and its client has not been saved.
        EXPECT_EQ(Numero("SELECT COUNT(*) FROM \"TARVO_FIN.CLIENTE_ETIQUETA\" WHERE ID_LAYOUT_EXP = 1"), 1);
        dialogs.ExpectMessage("Deseja excluir registro?").Answer(ui::mrYes);
        Executa(f, "ModelosEtiqueta", TOperacao::Exclui);
        EXPECT_EQ(Numero("SELECT COUNT(*) FROM \"TARVO_FIN.CLIENTE_ETIQUETA\" WHERE ID_LAYOUT_EXP = 1"), 0);
    });
}

TEST_F(ClientePreferenciasLayouts, TheShippingLabelLayoutMustExistAndBeActive) {
    Abre(64, [&](TF_Entidade2_Cliente& f) {
        db::Query& c = *f.qryCliente;
        if (c.State() == db::DataSetState::Browse) c.Edit();
        // The cases are a good layout, an inactive one, a missing one and no code. A null
        // `mensagem` means the exit must accept the value; an empty code is accepted and just
        // clears the description.
        const struct {
            db::Value layout;
            const char* mensagem;
            const char* descricao;
        } casos[] = {{1, nullptr, "ETQ PADRAO"},
                     {2, "O Layout (2) encontra-se inativo! Por favor, verifique! ", ""},
                     {77, "Layout (77) inexistente! Por favor, verifique!", ""},
                     {db::Value(), nullptr, ""}};
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.layout.AsString().toStdString());
            // The marker shows that the exit really rewrites the description. It has to disappear
            // in the refused cases too, so that no text stays beside a bad code.
            Campo(c, "LAYOUT_ETQ_CLIENTE_DESCRICAO").SetAsString(QStringLiteral("ANTES"));
            Campo(c, "LAYOUT_ETQ_CLIENTE_EXPEDICAO").SetValue(caso.layout);
            if (caso.mensagem) {
                dialogs.ExpectMessage(QString::fromUtf8(caso.mensagem));
                EXPECT_THROW(P::SaiLayoutEtiqueta(f), Abort);
            } else {
                P::SaiLayoutEtiqueta(f);
            }
            EXPECT_EQ(Campo(c, "LAYOUT_ETQ_CLIENTE_DESCRICAO").AsString(), QString::fromUtf8(caso.descricao));
        }
        // This search is wider than the one for label models: it leaves out the inactive layout 2
        // but keeps 3, whose destination is EX, and 4, which the client already has among its
        // labels.
        EXPECT_EQ(Pesquisa5([&] { P::PesquisaLayoutEtiqueta(f); }, "Código", 4), (QStringList{"1", "3", "4"}));
        EXPECT_EQ(Campo(c, "LAYOUT_ETQ_CLIENTE_EXPEDICAO").AsInteger(), 4);
        EXPECT_EQ(Campo(c, "LAYOUT_ETQ_CLIENTE_DESCRICAO").AsString(), "ETQ GRANDE");
    });
}

// ---- Billing instructions ----------------------------------------------------

TEST_F(ClientePreferencias, AnInstructionOfComplementKindVTakesNoComplementAndAnotherOneDoes) {
    // Two instructions that differ in the kind of complement: V for 10 and T for 11. The exit
    // handler decides from it whether the complement edit is enabled.
    fx.Insert("TARVO_FIN.INSTRUCAO_COBRANCA",
              {{"CODIGO_INSTRUCAO_COBRANCA", 10}, {"DESCRICAO", u"PROTESTAR"}, {"TIPO_COMPLEMENTO", u"V"}});
    fx.Insert("TARVO_FIN.INSTRUCAO_COBRANCA",
              {{"CODIGO_INSTRUCAO_COBRANCA", 11}, {"DESCRICAO", u"JUROS"}, {"TIPO_COMPLEMENTO", u"T"}});
    Cliente(65);
    using Instrucao = U_Entidade2_Cliente_Itens_Instrucao_Cobranca::TF_Entidade2_Cliente_Itens_Instrucao_Cobranca;
    Abre(65, [&](TF_Entidade2_Cliente& f) {
        dialogs.ExpectModal("F_Entidade2_Cliente_Itens_Instrucao_Cobranca", [&](ui::Form& form) {
            auto& d = static_cast<Instrucao&>(form);
            db::Query& q = *f.Q_Instrucao_Cliente;
            // Both codes go into the same new row, V first and T second. The loop thus ends on 11
            // with the complement edit enabled, ready for the text typed next, and also shows that
            // a disabled edit is enabled again.
            for (const auto& [codigo, descricao, complemento] :
                 {std::tuple{10, "PROTESTAR", false}, std::tuple{11, "JUROS", true}}) {
                Campo(q, "CODIGO_INSTRUCAO_COBRANCA").SetAsInteger(codigo);
                d.DBEdit3Exit(d.DBEdit3);
                EXPECT_EQ(Campo(q, "DESCRICAO").AsString(), descricao);
                EXPECT_EQ(d.DBEdit5->Enabled(), complemento) << codigo;
            }
            Campo(q, "COMPLEMENTO").SetAsString(QStringLiteral("2% AO MES"));
            ui::FormDriver(d).Click(QStringLiteral("B_Grava"));
        });
        Executa(f, "InstrucoesCobranca", TOperacao::Adiciona);
        EXPECT_EQ(f.Q_Instrucao_Cliente->RecordCount(), 1);
    });
    // One row with code 11 is left: 10 was overwritten in the row before saving and leaves no
    // trace.
    EXPECT_EQ(Linhas("SELECT CODIGO_CLIENTE, CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO FROM \"TARVO_FIN.INSTRUCAO_CLIENTE\""),
              QStringList{"65|11|2% AO MES"});
}

// ---- Order categories --------------------------------------------------------

TEST_F(ClientePreferencias, TheCategorySearchOffersNeitherACategoryTheClientHasNorAnInactiveOne) {
    // Category 2 is active but already the client's default, and 3 is inactive. The search may
    // therefore offer category 1 alone.
    fx.Insert("TARVO_VEN.CATEGORIA_PEDIDO", {{"SEQUENCIAL_CATEGORIA_PEDIDO", 1}, {"DESCRICAO", u"VENDA"}, {"ATIVA", 1}});
    fx.Insert("TARVO_VEN.CATEGORIA_PEDIDO", {{"SEQUENCIAL_CATEGORIA_PEDIDO", 2}, {"DESCRICAO", u"BONIFICACAO"}, {"ATIVA", 1}});
    fx.Insert("TARVO_VEN.CATEGORIA_PEDIDO", {{"SEQUENCIAL_CATEGORIA_PEDIDO", 3}, {"DESCRICAO", u"TROCA"}, {"ATIVA", 0}});
    Cliente(66);
    fx.Insert("TARVO_VEN.CATEGORIA_PEDIDO_CLIENTE", {{"ID_CATEGORIA_PEDIDO_CLIENTE", 900}, {"CODIGO_CLIENTE", 66},
                                                     {"SEQUENCIAL_CATEGORIA_PEDIDO", 2}, {"DEFAULT", 1}});
    Abre(66, [&](TF_Entidade2_Cliente& f) {
        dialogs.ExpectModal("F_Entidade2_ClienteCateg", [&](ui::Form& form) {
            auto& d = static_cast<U_Entidade2_ClienteCateg::TF_Entidade2_ClienteCateg&>(form);
            db::Query& q = *f.Q_Categoria_Pedido_Cliente;
            EXPECT_EQ(Campo(q, "DEFAULT").AsInteger(), 0);
            // Category 3 is in the register, so an empty description here comes from its being
            // inactive, not from a missing row.
            Campo(q, "SEQUENCIAL_CATEGORIA_PEDIDO").SetAsInteger(3);
            d.dbSequencialCategExit(d.dbSequencialCateg);
            EXPECT_TRUE(Campo(q, "DESCRICAO").IsNull()) << "an inactive category has no description";
            // The search button writes the code and looks up the description in one go, so the
            // description is there without another exit.
            EXPECT_EQ(Pesquisa5([&] { d.psqCategoria->Click(); }, "Código", 1), QStringList{"1"});
            EXPECT_EQ(Campo(q, "DESCRICAO").AsString(), "VENDA");
            ui::FormDriver(d).Click(QStringLiteral("B_Grava"));
        });
        Executa(f, "CategoriasPedido", TOperacao::Adiciona);
        EXPECT_EQ(f.Q_Categoria_Pedido_Cliente->RecordCount(), 2);
        // DEFAULT is an SQL keyword and has to be quoted to be read as a column. The result "1|0",
        // "2|1" shows that the new category did not take the default from the old one.
        EXPECT_EQ(Linhas("SELECT SEQUENCIAL_CATEGORIA_PEDIDO, \"DEFAULT\" FROM \"TARVO_VEN.CATEGORIA_PEDIDO_CLIENTE\" "
                         "ORDER BY 1"),
                  (QStringList{"1|0", "2|1"}));
        // The addition may have left the list on another row, so category 2 is made current before
        // the deletion. Category 1 must survive it.
        ASSERT_TRUE(f.Q_Categoria_Pedido_Cliente->Locate(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), 2));
        dialogs.ExpectMessage("Deseja excluir registro?").Answer(ui::mrYes);
        Executa(f, "CategoriasPedido", TOperacao::Exclui);
        EXPECT_EQ(Linhas("SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM \"TARVO_VEN.CATEGORIA_PEDIDO_CLIENTE\""),
                  QStringList{"1"});
    });
}

// ---- Product lines and their refused inspection numbers -----------------------

TEST_F(ClientePreferencias, ARestrictionSavesItsNewLineFirstIsWrittenAtOnceAndNeedsItsNumber) {
    // The line has code 10 and sequence 501. The user types the code, and the client's line stores
    // the sequence, as the "501|67|30" below shows.
    fx.Insert("TARVO_VEN.LINHA", {{"SEQUENCIAL_LINHA", 501}, {"CODIGO_LINHA", 10}, {"DESCRICAO", u"BOVINOS"}});
    Cliente(67);
    Abre(67, [&](TF_Entidade2_Cliente& f) {
        dialogs.ExpectModal("F_Entidade2_ClienteLinha", [&](ui::Form& form) {
            auto& d = static_cast<U_Entidade2_ClienteLinha::TF_Entidade2_ClienteLinha&>(form);
            db::Query& l = *f.Q_Cliente_Linha;
            db::Query& r = *f.Q_RestricaoSIFCliente;
            Campo(l, "CODIGO_LINHA").SetAsString(QStringLiteral("99"));
            dialogs.ExpectMessage("Linha não cadastrada!");
            // An unknown line is refused on leaving the field; the same row then takes code 10, so
            // the refusal does not spoil the insert in progress.
            EXPECT_THROW(d.dbCodigoLinhaExit(d.dbCodigoLinha), Abort);
            Campo(l, "CODIGO_LINHA").SetAsString(QStringLiteral("10"));
            d.dbCodigoLinhaExit(d.dbCodigoLinha);
            EXPECT_EQ(Campo(l, "DESCRICAO").AsString(), "BOVINOS");
            Campo(l, "LIMITE_DATA_PRODUCAO").SetAsInteger(30);

            ui::FormDriver driver(d);
            // A restriction points to its line through ID_LINHA_CLIENTE. The line is still an
            // unsaved insert at this moment, so the button has to store it before the restriction
            // row can refer to it.
            driver.Click(QStringLiteral("b_addRestricao"));
            EXPECT_EQ(Linhas("SELECT SEQUENCIAL_LINHA, CODIGO_CLIENTE, LIMITE_DATA_PRODUCAO FROM "
                             "\"TARVO_VEN.LINHA_CLIENTE\""),
                      QStringList{"501|67|30"})
                << "the new line is stored first";
            ASSERT_EQ(r.State(), db::DataSetState::Insert);
            EXPECT_EQ(Campo(r, "ID_LINHA_CLIENTE").AsInteger(), Campo(l, "ID_LINHA_CLIENTE").AsInteger());
            dialogs.ExpectMessage("Atenção! É necessário informar o Código SIF.");
            // The Post is refused while CODIGO_SIF is empty and leaves the row open, so the number
            // can be filled in and the same row posted.
            EXPECT_THROW(r.Post(), Abort);
            Campo(r, "CODIGO_SIF").SetAsString(QStringLiteral("1234"));
            r.Post();
            EXPECT_EQ(Linhas("SELECT CODIGO_CLIENTE, CODIGO_SIF FROM \"TARVO_VEN.RESTRICAO_SIF_CLIENTE\""),
                      QStringList{"67|1234"});
            // No question is queued: this deletion runs without asking. The second click finds the
            // list empty and gives a message, without an exception.
            driver.Click(QStringLiteral("b_ExcluiRestricao"));
            EXPECT_EQ(fx.Count("TARVO_VEN.RESTRICAO_SIF_CLIENTE"), 0) << "the delete is written at once";
            dialogs.ExpectMessage("Não existe nenhum registro para ser excluído!");
            driver.Click(QStringLiteral("b_ExcluiRestricao"));
            // Cancelling the line and closing with mrCancel does not undo it, because adding the
            // restriction had already stored it. That is why the list still counts one line after
            // the form has closed.
            l.Cancel();
            d.SetModalResult(ui::mrCancel);
        });
        Executa(f, "LinhasProduto", TOperacao::Adiciona);
        ASSERT_EQ(f.Q_Cliente_Linha->RecordCount(), 1);
        EXPECT_EQ(Campo(*f.Q_Cliente_Linha, "DESCRICAO").AsString(), "BOVINOS");
    });
}

}  // namespace
