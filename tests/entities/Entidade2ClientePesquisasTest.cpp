// The coded fields of the client record: plain look-ups that never complain,
// validating ones that refuse an unknown code and keep the user in the field, the
// client type with its channel and standard price tables, the attendance type and
// what it brings, the shipping-file layout's refusals, F3 and the register buttons.
#include <QKeyEvent>
#include <QTemporaryDir>

#include "SessaoDemo.h"

#include "entities/U_Entidade2_Cliente.h"
#include "entities/U_Entidade2_Cliente_Pesquisas.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_DataModule_Library.h"
#include "host/HostDatabase.h"
#include "platform/db/NativeStatement.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/FormDriver.h"
#include "tests/framework/LibraryFixture.h"
#include "tests/support/RespostaPesquisa.h"

namespace {

using namespace U_Entidade2_Cliente;
using namespace U_Entidade2_Detalhe;
namespace P = U_Entidade2_Cliente_Pesquisas;

// Seeds a small set of registers, opens the client form through its master record and checks what
// leaving, searching or clearing a coded field writes to the client row. A fixture test passes a
// lambda to Abre, which runs it while the modal form is up; inside, Digita stores a code and runs
// the exit rule, and Campo reads the outcome. Expected messages and modals are queued on `dialogs`
// before the action that raises them. The closing test works without the fixture, on a database
// file made by the host, and reads the saved row through a second connection.
class Entidade2ClientePesquisas : public LibraryFixture {
protected:
    // The base fixture comes first because `fx` and the company are used straight after it. The
    // rows go in before the master is built, and the search forms and RegistraFormulario are in
    // place before a test makes the master open the client form.
    void SetUp() override {
        LibraryFixture::SetUp();
        SetCompany(1);
        fx.Insert("TARVO.CONFIG_TARVO", {{"UTILIZA_WEBSERVICE_CEP", 0}, {"ANALISE_CREDITO_TERCEIROS", 1}});
        fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}, {"RAMO_ATIVIDADE", u"COM"}});
        // Entity, client and relationship rows share the number 40, so the 40 given to
        // PreparaDetalhe in Abre and the CODIGO_CLIENTE = 40 in TabelasDoCliente mean the same
        // record.
        fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", 40}, {"CODIGO_ENTIDADE", 40}, {"NOME", u"MERCADO SOL"},
                                         {"TIPO_ENTIDADE", u"J"}, {"ATIVA", 1}, {"CPF_CNPJ", u"12345678000190"}});
        fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 40}, {"ID_ENTIDADE", 40}, {"RAZAO_SOCIAL", u"MERCADO SOL"},
                                        {"ORIGEM", u"C"}, {"EXPORTAR_MODULO_PDV", 0}});
        fx.Insert("TARVO_VEN.RELACIONAMENTO_ENTIDADE",
                  {{"ID_RELACIONAMENTO_ENTIDADE", 40}, {"ID_ENTIDADE", 40}, {"ID_TIPO_ENTIDADE", 1}});
        Cadastros();
        // The chained assignment leaves the same object in the global, where the program finds it,
        // and in the member, which TearDown uses to free it after the global has been cleared.
        C_PesquisaGlobal5::F_PesquisaGlobal5 = pesquisa5 = new C_PesquisaGlobal5::TF_PesquisaGlobal5;
        C_PesquisaGlobal::F_PesquisaGlobal = pesquisa = new C_PesquisaGlobal::TF_PesquisaGlobal;
        RegistraFormulario();
        master = new TF_Entidade2_Detalhe;
        F_Entidade2_Detalhe = master;
    }
    // Undoes SetUp from the top down: the master goes before the role forms are forgotten, and the
    // search globals are set to null before their objects are freed, so none of them points at a
    // dead form. The rollback drops uncommitted rows before the base fixture closes down.
    void TearDown() override {
        if (master) master->Free();
        EsqueceFormulariosPapel();
        C_PesquisaGlobal5::F_PesquisaGlobal5 = nullptr;
        C_PesquisaGlobal::F_PesquisaGlobal = nullptr;
        pesquisa5->Free();
        pesquisa->Free();
        fx.Connection().Rollback();
        LibraryFixture::TearDown();
    }
    // One row of each register the look-ups read.
    void Cadastros() {
        fx.Insert("TARVO_FIN.REGIAO_VENDA", {{"SEQUENCIAL_REGIAO_VENDA", 3}, {"NOME", u"NORTE"}});
        fx.Insert("TARVO_FIN.SITUACAO_CLIENTE", {{"CODIGO_SITUACAO", 2}, {"DESCRICAO", u"ATIVO"}});
        // The sector has id 70 but code 7. The tests type 7, so a look-up that went by the id
        // would find nothing.
        fx.Insert("TARVO_VEN.SETOR_ENTREGA", {{"ID_SETOR_ENTREGA", 70}, {"CODIGO_SETOR_ENTREGA", 7}, {"DESCRICAO", u"CENTRO"}});
        // The two windows differ in ATIVO. Code 1 must bring MANHA, while code 2 exists but is
        // inactive and has to behave like an unknown code.
        fx.Insert("TARVO_VEN.JANELA_ENTREGA", {{"ID_JANELA_ENTREGA", 1}, {"DESCRICAO", u"MANHA"}, {"ATIVO", 1}});
        fx.Insert("TARVO_VEN.JANELA_ENTREGA", {{"ID_JANELA_ENTREGA", 2}, {"DESCRICAO", u"NOITE"}, {"ATIVO", 0}});
        fx.Insert("TARVO_FIN.TIPO_CADASTRO", {{"ID_TIPO_CADASTRO", 1}, {"CODIGO", u"AT"}, {"DESCRICAO", u"ATACADO"}});
        fx.Insert("TARVO_FIN.TIPO_CADASTRO", {{"ID_TIPO_CADASTRO", 2}, {"CODIGO", u"VA"}, {"DESCRICAO", u"VAREJO"}});
        // DEMO holds type 2 (VA) and another user holds type 1 (AT). The search for registration
        // types must therefore list VA alone, although both types are in the register.
        fx.Insert("TARVO_FIN.TIPO_CADASTRO_USUARIO", {{"ID_TIPO_CADASTRO_USUARIO", 1}, {"ID_TIPO_CADASTRO", 2}, {"USUARIO", u"DEMO"}});
        fx.Insert("TARVO_FIN.TIPO_CADASTRO_USUARIO", {{"ID_TIPO_CADASTRO_USUARIO", 2}, {"ID_TIPO_CADASTRO", 1}, {"USUARIO", u"OUTRO"}});
        fx.Insert("TARVO_VEN.TIPO_TABELA", {{"ID_TIPO_TABELA", 5}, {"DESCRICAO", u"PROMOCIONAL"}});
        fx.Insert("TARVO_VEN.TIPO_FATURAMENTO", {{"ID_TIPO_FATURAMENTO", 3}, {"DESCRICAO", u"NACIONAL"}});
        fx.Insert("TARVO_FIN.TIPO_ANALISE_CREDITO", {{"ID_TIPO_ANALISE_CREDITO", 1}, {"DESCRICAO", u"INTERNA"}});
        fx.Insert("TARVO_FIN.CLIENTE_TAMANHO", {{"ID_CLIENTE_TAMANHO", 1}, {"DESCRICAO", u"GRANDE"}});
        // Both metering rows exist, but attendance type 21 has an item for 4 and none for 5. That
        // lets a test type 5 and see it refused for the attendance type, not for being absent from
        // the register.
        fx.Insert("TARVO_FIN.CLIENTE_METRAGEM", {{"ID_CLIENTE_METRAGEM", 4}, {"DESCRICAO", u"ATE 200 M2"}});
        fx.Insert("TARVO_FIN.CLIENTE_METRAGEM", {{"ID_CLIENTE_METRAGEM", 5}, {"DESCRICAO", u"ACIMA 200 M2"}});
        fx.Insert("TARVO_FIN.CLIENTE_FUNCIONARIOS", {{"ID_CLIENTE_FUNCIONARIOS", 6}, {"DESCRICAO", u"ATE 10"}});
        fx.Insert("TARVO_FIN.CLIENTE_NIVEIS", {{"ID_CLIENTE_NIVEIS", 8}, {"DESCRICAO", u"OURO"}});
        fx.Insert("TARVO_VEN.PUBLICO_VENDAS", {{"ID_PUBLICO_VENDAS", 9}, {"DESCRICAO", u"FAMILIAS"}});
        fx.Insert("TARVO_VEN.CANAL_VENDAS", {{"ID_CANAL_VENDAS", 1}, {"DESCRICAO", u"AUTOSSERVICO"}});
        fx.Insert("TARVO_VEN.CANAL_VENDAS", {{"ID_CANAL_VENDAS", 2}, {"DESCRICAO", u"TELEVENDAS"}});
        // Type 10 sells through channel 1, but through channel 2 for attendance type 20.
        fx.Insert("TARVO_FIN.TIPO_CLIENTE", {{"SEQUENCIAL_TIPO_CLIENTE", 100}, {"CODIGO_TIPO_CLIENTE", 10},
                                             {"DESCRICAO", u"SUPERMERCADO"}, {"DETALHES", u"LOJAS"}, {"ID_CANAL_VENDAS", 1}});
        fx.Insert("TARVO_FIN.TIPO_CLIENTE_CANAL", {{"ID_TIPO_CLIENTE_CANAL", 1}, {"SEQUENCIAL_TIPO_CLIENTE", 100},
                                                   {"ID_TIPO_ATENDIMENTO", 20}, {"ID_CANAL_VENDAS", 2}});
        fx.Insert("TARVO_VEN.TIPO_ATENDIMENTO", {{"ID_TIPO_ATENDIMENTO", 20}, {"DESCRICAO", u"VISITA"}});
        fx.Insert("TARVO_VEN.TIPO_ATENDIMENTO", {{"ID_TIPO_ATENDIMENTO", 21}, {"DESCRICAO", u"BALCAO"}});
        // Type 22 is left without items on purpose: it is a known attendance type that still has
        // to be refused.
        fx.Insert("TARVO_VEN.TIPO_ATENDIMENTO", {{"ID_TIPO_ATENDIMENTO", 22}, {"DESCRICAO", u"SEM ITENS"}});
        // The arguments after the id are attendance type, metering, staff, level and BANDEJADO.
        // Items 1 and 2 both belong to type 20 and differ in metering (4 and 5) and BANDEJADO (1
        // and 0), so the values copied to the client show which item was taken.
        Item(1, 20, 4, 6, 8, 1);
        Item(2, 20, 5, 6, 8, 0);
        Item(3, 21, 4, 6, 8, 2);
        // Layout 1 passes, layout 2 fails for being inactive and layout 3 for having EXPEDICAO 0.
        // Each bad row breaks one rule, so the message raised shows which check caught it.
        fx.Insert("TARVO_VEN.LAYOUT_ARQUIVO_EXP_REC", {{"ID_LAYOUT_ARQUIVO_EXP_REC", 1}, {"DESCRICAO", u"EDI"}, {"EXPEDICAO", 1}, {"ATIVO", 1}});
        fx.Insert("TARVO_VEN.LAYOUT_ARQUIVO_EXP_REC", {{"ID_LAYOUT_ARQUIVO_EXP_REC", 2}, {"DESCRICAO", u"VELHO"}, {"EXPEDICAO", 1}, {"ATIVO", 0}});
        fx.Insert("TARVO_VEN.LAYOUT_ARQUIVO_EXP_REC", {{"ID_LAYOUT_ARQUIVO_EXP_REC", 3}, {"DESCRICAO", u"RECEPCAO"}, {"EXPEDICAO", 0}, {"ATIVO", 1}});
    }
    void Item(int id, int tipo, int metragem, int funcionarios, int nivel, int bandejado) {
        fx.Insert("TARVO_VEN.TIPO_ATENDIMENTO_ITEM",
                  {{"ID_TIPO_ATENDIMENTO_ITEM", id}, {"ID_TIPO_ATENDIMENTO", tipo}, {"ID_CLIENTE_METRAGEM", metragem},
                   {"ID_CLIENTE_FUNCIONARIOS", funcionarios}, {"ID_CLIENTE_NIVEIS", nivel}, {"BANDEJADO", bandejado}});
    }
    // Opens the client role of the demo client and runs `confere` on the shown form.
    void Abre(const std::function<void(TF_Entidade2_Cliente&)>& confere) {
        master->PreparaDetalhe(40, false);
        // Set inside the modal's callback and checked after it. Without this flag a form that did
        // not open would skip the expectations in `confere` and the test could pass having checked
        // nothing.
        bool visto = false;
        dialogs.ExpectModal("F_Entidade2_Cliente", [&](ui::Form& f) {
            visto = true;
            confere(static_cast<TF_Entidade2_Cliente&>(f));
            // The state is read after `confere`, which may have saved the row or left it in edit.
            // The save question is queued just for a row in edit or insert, since a queued step
            // that nothing raises would stay pending; the answer No keeps the test's values out of
            // the database.
            const db::DataSetState estadoCliente = static_cast<TF_Entidade2_Cliente&>(f).qryCliente->State();
            if (estadoCliente == db::DataSetState::Edit || estadoCliente == db::DataSetState::Insert)
                dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::mrNo);  // leaving a row in edit asks
            f.SetModalResult(ui::mrCancel);
        });
        master->AbreFormularioPapel(TFormularioPapel::Cliente);
        EXPECT_TRUE(visto);
    }
    static db::Field& Campo(TF_Entidade2_Cliente& f, const char* nome) {
        return f.qryCliente->FieldByName(QString::fromLatin1(nome));
    }
    // Calls the exit rule directly, without moving the focus. A test that cares about where the
    // user ends up has to set the focus itself first.
    static void Sai(TF_Entidade2_Cliente& f, const char* edit) { P::SaidaDoEdit(f, edit); }
    // Leaving the edit with that code; false when the exit refused it.
    static bool Digita(TF_Entidade2_Cliente& f, const char* edit, const db::Value& codigo) {
        // CampoDoEdit gives the names of the code field and the description field behind an edit.
        // The result is dereferenced at once, so `edit` must be a name it knows. The code is in
        // the row before the exit runs, as it would be after typing.
        Campo(f, P::CampoDoEdit(edit)->chave).SetValue(codigo);
        try {
            Sai(f, edit);
        } catch (const Abort&) {
            // Abort alone counts as a refusal. Another kind of exception passes through and fails
            // the test instead of being mistaken for a rejected code.
            return false;
        }
        return true;
    }
    static ui::DBButtonEdit& Edit(TF_Entidade2_Cliente& f, const char* nome) {
        return ui::FormDriver(f).Get<ui::DBButtonEdit>(QString::fromLatin1(nome));
    }
    int TabelasDoCliente() {
        // The dot stands inside the quotes, so SQL takes prefix and table name as one identifier.
        // The count is read from the table itself and does not depend on what the form's lists
        // have loaded.
        return fx.Scalar("SELECT COUNT(*) FROM \"TARVO_FIN.CLIENTE_TABELA_PRECO\" WHERE CODIGO_CLIENTE = 40").AsInteger();
    }

    // The fixture owns these three objects and frees them in TearDown. The globals set in SetUp
    // are further pointers to the same objects.
    C_PesquisaGlobal5::TF_PesquisaGlobal5* pesquisa5 = nullptr;
    C_PesquisaGlobal::TF_PesquisaGlobal* pesquisa = nullptr;
    TF_Entidade2_Detalhe* master = nullptr;
};

// Every plain and validating member: a known code brings its description; an
// unknown one leaves a plain member's description empty without a word, and makes
// a validating member say so, with the user kept in the field.
TEST_F(Entidade2ClientePesquisas, EveryMemberLooksItsCodeUpByItsKind) {
    // One row of the table drives two visits to the field, first with the known code and then with
    // the unknown one. `mensagem` decides both whether a message is queued and whether Digita is
    // expected to return false.
    struct Caso {
        const char* edit;
        db::Value conhecido;
        const char* descricao;
        db::Value desconhecido;
        const char* mensagem;  // nullptr: plain
    };
    const Caso casos[] = {
        {"dbeRegiaoVenda", 3, "NORTE", 99, nullptr},
        {"DBESITUACAO", 2, "ATIVO", 99, nullptr},
        {"DBEdit19", 7, "CENTRO", 99, nullptr},
        {"dbeJanelaEntrega", 1, "MANHA", 2, nullptr},  // inactive: no description
        {"DBEdit20", QStringLiteral("VA"), "VAREJO", QStringLiteral("ZZ"), nullptr},
        {"DBETIPOTAB", 5, "PROMOCIONAL", 99, nullptr},
        {"dbeTipoFaturamento", 3, "NACIONAL", 99, nullptr},
        {"DBEditFormaAnaliseCredito", 1, "INTERNA", 99, nullptr},
        {"edtTamanho", 1, "GRANDE", 99, "Tamanho Cliente não Cadastrado!"},
        {"edtMetragem", 4, "ATE 200 M2", 5, "Metragem Cliente não Cadastrada para este Tipo de Atendimento!"},
        {"edtFuncionarios", 6, "ATE 10", 99, "Funcionário Cliente não Cadastrado!"},
        {"edtPublico", 9, "FAMILIAS", 99, "Publico Vendas não Cadastrado!"},
        {"edtNivel", 8, "OURO", 99, "Níveis Cliente não Cadastrado!"},
    };
    Abre([&](TF_Entidade2_Cliente& f) {
        ui::FormDriver(f).Show();
        // Client type and attendance type are written straight into the row, without running their
        // exits. The metering, staff and level members need an attendance type, and going through
        // its exit would already have filled them from the first item.
        Campo(f, "CODIGO_TIPO_CLIENTE").SetAsInteger(10);
        Campo(f, "ID_TIPO_ATENDIMENTO").SetAsInteger(21);  // its items have metering 4 only
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.edit);
            const char* descricao = P::CampoDoEdit(c.edit)->descricao;
            // A failed ASSERT returns from this lambda and not from the test, so Abre still gets
            // to close the form. The same holds for the other ASSERT checks made inside a lambda
            // given to Abre.
            ASSERT_TRUE(Digita(f, c.edit, c.conhecido));
            EXPECT_EQ(Campo(f, descricao).AsString(), QString::fromUtf8(c.descricao));
            if (c.mensagem) dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
            // Digita does not touch the focus, so the edit is focused by hand. The later
            // FocusedName check then shows that the refusal left the user in the field.
            Edit(f, c.edit).SetFocus();
            // One comparison covers both kinds: a plain member has no message and Digita must
            // return true, a validating one has a message and it must return false.
            EXPECT_EQ(Digita(f, c.edit, c.desconhecido), c.mensagem == nullptr);
            // Zero pending steps proves that the queued message was really shown; a silent refusal
            // would leave it waiting.
            EXPECT_EQ(dialogs.PendingSteps(), 0u);
            if (c.mensagem) {
                EXPECT_EQ(Campo(f, P::CampoDoEdit(c.edit)->chave).AsString(), c.desconhecido.AsString())
                    << "the typed code stays";
                EXPECT_EQ(ui::FormDriver(f).FocusedName(), QString::fromLatin1(c.edit));
                ASSERT_TRUE(Digita(f, c.edit, db::Value()));  // so that leaving it later says nothing
            } else {
                // The known code has just filled the description, so an empty one here means the
                // stale text was removed, not that nothing was ever written.
                EXPECT_TRUE(Campo(f, descricao).AsString().isEmpty());
            }
        }
    });
}

TEST_F(Entidade2ClientePesquisas, EmptyCodesClearByTheMembersRules) {
    Abre([&](TF_Entidade2_Cliente& f) {
        // The window and the credit-analysis form empty their description with the
        // code; the sector keeps it; validating members clear code and description,
        // but the sales public keeps a 0.
        for (const char* edit : {"dbeJanelaEntrega", "DBEditFormaAnaliseCredito", "DBEdit19"}) {
            // A marker text is planted first. Otherwise a description that was cleared could not
            // be told from one that had been empty from the start.
            Campo(f, P::CampoDoEdit(edit)->descricao).SetAsString(QStringLiteral("ANTES"));
            ASSERT_TRUE(Digita(f, edit, db::Value()));
        }
        EXPECT_TRUE(Campo(f, "DESCRICAO_JANELA_ENTREGA").IsNull());
        EXPECT_TRUE(Campo(f, "DESC_FORMA_ANALISE_CREDITO").IsNull());
        EXPECT_EQ(Campo(f, "DESCRICAO_SETOR_ENTREGA").AsString(), "ANTES");
        Campo(f, "DESCRICAO_CLIENTE_TAMANHO").SetAsString(QStringLiteral("ANTES"));
        // The two validating members are left with 0 instead of null. For the size, 0 becomes null
        // in the row; for the public below, the 0 stays and just the description goes.
        ASSERT_TRUE(Digita(f, "edtTamanho", 0));
        EXPECT_TRUE(Campo(f, "ID_CLIENTE_TAMANHO").IsNull());
        EXPECT_TRUE(Campo(f, "DESCRICAO_CLIENTE_TAMANHO").IsNull());
        Campo(f, "DESCRICAO_PUBLICO_VENDAS").SetAsString(QStringLiteral("ANTES"));
        ASSERT_TRUE(Digita(f, "edtPublico", 0));
        EXPECT_EQ(Campo(f, "ID_PUBLICO_VENDAS").AsInteger(), 0);
        EXPECT_TRUE(Campo(f, "DESCRICAO_PUBLICO_VENDAS").IsNull());
    });
}

TEST_F(Entidade2ClientePesquisas, AClientTypeBringsItsDescriptionAndAnUnknownOneIsRefused) {
    Abre([&](TF_Entidade2_Cliente& f) {
        ui::FormDriver(f).Show();
        Edit(f, "edtTipoCliente").SetFocus();
        dialogs.ExpectMessage("Tipo Cliente não Cadastrado!");
        // Code 77 has no TIPO_CLIENTE row. After the refusal the same edit takes 10, so a rejected
        // code does not block a later good one.
        EXPECT_FALSE(Digita(f, "edtTipoCliente", 77));
        EXPECT_EQ(ui::FormDriver(f).FocusedName(), "edtTipoCliente");
        ASSERT_TRUE(Digita(f, "edtTipoCliente", 10));
        EXPECT_EQ(Campo(f, "DESCRICAO_TIPO_CLIENTE").AsString(), "SUPERMERCADO");
        EXPECT_EQ(Campo(f, "DETALHE_TIPO_CLIENTE").AsString(), "LOJAS");
        // The user types CODIGO_TIPO_CLIENTE 10, and the look-up also fills the sequence number
        // 100, the key by which the type's channel and price-table rows refer to it.
        EXPECT_EQ(Campo(f, "SEQUENCIAL_TIPO_CLIENTE").AsInteger(), 100);
        EXPECT_TRUE(Campo(f, "ID_CANAL_VENDAS").IsNull()) << "the channel follows an attendance type";
        // Zero empties the type as a null would: code and sequence become null, while the
        // standard-price-table mark drops to 0 in the row and to false in the form. A mark left at
        // 1 would outlive the type it came from.
        ASSERT_TRUE(Digita(f, "edtTipoCliente", 0));
        EXPECT_TRUE(Campo(f, "CODIGO_TIPO_CLIENTE").IsNull());
        EXPECT_TRUE(Campo(f, "SEQUENCIAL_TIPO_CLIENTE").IsNull());
        EXPECT_EQ(Campo(f, "UTILIZA_TABELA_PRECO_PADRAO").AsInteger(), 0);
        EXPECT_FALSE(f.V_UtilizaTabelaPrecoPadrao);
    });
}

TEST_F(Entidade2ClientePesquisas, AnAttendanceTypeFillsItsFirstItemAndTheChannelAndClearingItClearsThem) {
    Abre([&](TF_Entidade2_Cliente& f) {
        dialogs.ExpectMessage("É Necessário informar o Tipo de Cliente!");
        // No client type has been entered yet, so even the valid code 20 is refused. The channel
        // depends on client type and attendance type together, hence the order.
        EXPECT_FALSE(Digita(f, "edtTipoAtendimento", 20)) << "the client type comes first";
        ASSERT_TRUE(Digita(f, "edtTipoCliente", 10));
        ASSERT_TRUE(Digita(f, "edtTipoAtendimento", 20));
        EXPECT_EQ(Campo(f, "DESCRICAO_TIPO_ATENDIMENTO").AsString(), "VISITA");
        EXPECT_EQ(Campo(f, "ID_CLIENTE_METRAGEM").AsInteger(), 4) << "from the first item";
        EXPECT_EQ(Campo(f, "DESCRICAO_CLIENTE_METRAGEM").AsString(), "ATE 200 M2");
        EXPECT_EQ(Campo(f, "DESCRICAO_CLIENTE_FUNCIONARIO").AsString(), "ATE 10");
        EXPECT_EQ(Campo(f, "NIVEL").AsString(), "OURO");
        EXPECT_EQ(Campo(f, "BANDEJADO").AsInteger(), 1);
        // TIPO_CLIENTE_CANAL has a row for client type 100 with attendance type 20, giving channel
        // 2. Type 21 has no such row, so further down the channel falls back to 1 from the client
        // type.
        EXPECT_EQ(Campo(f, "ID_CANAL_VENDAS").AsInteger(), 2) << "the type's channel for this attendance type";
        EXPECT_EQ(Campo(f, "DESCRICAO_CANAL_VENDAS").AsString(), "TELEVENDAS");
        ASSERT_TRUE(Digita(f, "edtTipoAtendimento", 21));
        EXPECT_EQ(Campo(f, "BANDEJADO").AsInteger(), 2);
        EXPECT_EQ(Campo(f, "ID_CANAL_VENDAS").AsInteger(), 1) << "else the type's own channel";
        dialogs.ExpectMessage("Itens do Tipo de Atendimento não Cadastrado!");
        // Type 22 is in the register but has no items to copy, and that alone is enough for a
        // refusal.
        EXPECT_FALSE(Digita(f, "edtTipoAtendimento", 22));
        ASSERT_TRUE(Digita(f, "edtTipoAtendimento", db::Value()));
        for (const char* c : {"ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS", "ID_CLIENTE_NIVEIS",
                              "DESCRICAO_CLIENTE_METRAGEM", "DESCRICAO_CLIENTE_FUNCIONARIO", "NIVEL",
                              "DESCRICAO_TIPO_ATENDIMENTO"})
            EXPECT_TRUE(Campo(f, c).IsNull()) << c;
        // Clearing the attendance type empties what came from its item but not the channel, which
        // is still the client type's own, 1.
        EXPECT_EQ(Campo(f, "ID_CANAL_VENDAS").AsInteger(), 1);
        // Without an attendance type the dependants neither look up nor search.
        for (const char* edit : {"edtMetragem", "edtFuncionarios", "edtNivel"}) {
            SCOPED_TRACE(edit);
            dialogs.ExpectMessage("É Necessário Informar o Tipo de Atendimento!");
            // No search dialog is queued: the Abort must come from the missing attendance type
            // before a dialog opens.
            EXPECT_THROW(P::Pesquisa(f, *P::CampoDoEdit(edit)), Abort);
            EXPECT_EQ(dialogs.PendingSteps(), 0u);
        }
    });
}

TEST_F(Entidade2ClientePesquisas, AClientTypeWithAStandardPriceTableReplacesThePriceTablesAndCommits) {
    // The update has no WHERE clause, which is enough here because the fixture holds a single
    // client type. It runs before Abre, so the form sees the mark from its first look-up.
    fx.Exec("UPDATE \"TARVO_FIN.TIPO_CLIENTE\" SET UTILIZA_TABELA_PRECO_PADRAO = 1");
    fx.Insert("TARVO_FIN.TIPO_CLIENTE_TABELA_PRECO", {{"SEQUENCIAL_TIPO_CLIENTE", 100}, {"SEQUENCIAL_TABELA_PRECO", 1}, {"PADRAO", 1}});
    fx.Insert("TARVO_FIN.TIPO_CLIENTE_TABELA_PRECO", {{"SEQUENCIAL_TIPO_CLIENTE", 100}, {"SEQUENCIAL_TABELA_PRECO", 2}, {"PADRAO", 0}});
    Abre([&](TF_Entidade2_Cliente& f) {
        // A separate query stands in for the form's price-table list. It is opened while the
        // client has no tables and handed over by Liga, so the later count of 2 can come only from
        // the exit reopening it.
        db::Query lista(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
        lista.SQL().SetText(QStringLiteral("SELECT * FROM TARVO_FIN.CLIENTE_TABELA_PRECO WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE"));
        lista.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(40);
        lista.Open();
        P::Liga(f, &lista);
        ASSERT_TRUE(fx.Connection().InTransaction()) << "the master record's transaction";
        ASSERT_TRUE(Digita(f, "edtTipoCliente", 10));
        EXPECT_TRUE(f.V_UtilizaTabelaPrecoPadrao);
        EXPECT_FALSE(fx.Connection().InTransaction()) << "committed at once";
        EXPECT_EQ(TabelasDoCliente(), 2);
        EXPECT_EQ(lista.RecordCount(), 2) << "the price-table list is read again";
        // Emptying the table makes a second copy visible. Had the exit run its replacement again
        // for the same type 10, the count would be back at 2 instead of 0.
        fx.Exec("DELETE FROM \"TARVO_FIN.CLIENTE_TABELA_PRECO\"");
        ASSERT_TRUE(Digita(f, "edtTipoCliente", 10));
        EXPECT_EQ(TabelasDoCliente(), 0) << "leaving with the same type does nothing";
    });
}

TEST_F(Entidade2ClientePesquisas, AShippingLayoutMustExistBeActiveAndOfTheShippingKind) {
    Abre([&](TF_Entidade2_Cliente& f) {
        EXPECT_FALSE(Edit(f, "DBEdit_LayoutExpedicao").Enabled()) << "the file does not go by e-mail";
        ui::FormDriver(f).Get<ui::DBCheckBox>("cbEnviarArquivoExpedicao").SetChecked(true);
        EXPECT_TRUE(Edit(f, "DBEdit_LayoutExpedicao").Enabled());
        // The refusals cover a missing row (9), an inactive one (2) and one of the wrong kind (3),
        // each with its own message.
        const struct {
            int layout;
            const char* mensagem;
        } recusas[] = {
            {9, "O Layout Arquivo escolhido não existe ou ainda não foi cadastrado!"},
            {2, "O Layout Arquivo escolhido não está Ativo!  Por favor, verifique o Cadastro de Layout Arquivo "
                "Expedição/Recepção!"},
            {3, "O Layout Arquivo escolhido não é do Tipo \"Expedição\"!  Por favor, verifique o Cadastro de Layout "
                "Arquivo Expedição/Recepção!"},
        };
        for (const auto& r : recusas) {
            SCOPED_TRACE(r.layout);
            dialogs.ExpectMessage(QString::fromUtf8(r.mensagem));
            EXPECT_FALSE(Digita(f, "DBEdit_LayoutExpedicao", r.layout));
            // Here the refused code is wiped from the row, unlike the validating members of the
            // first test, where the typed code stays for correction.
            EXPECT_TRUE(Campo(f, "ID_LAYOUT_ARQUIVO_EXP_REC").IsNull());
            EXPECT_TRUE(Campo(f, "DESCRICAO_LAYOUT").AsString().isEmpty());
        }
        ASSERT_TRUE(Digita(f, "DBEdit_LayoutExpedicao", 1));
        EXPECT_EQ(Campo(f, "DESCRICAO_LAYOUT").AsString(), "EDI");
    });
}

TEST_F(Entidade2ClientePesquisas, TheRouteJoinsCityStateAndKilometreAndAnUnknownOneIsReported) {
    fx.Insert("TARVO_FIN.CIDADE", {{"ID_CIDADE", 1}, {"DESCRICAO", u"SINOP"}, {"UF", u"MT"}});
    // The typed code is the ID_CIDADE_REGIAO, 5. Name and state come from the city it points to
    // and the kilometres from the row itself, giving "SINOP - MT - Km Rota 120".
    fx.Insert("TARVO_FIN.CIDADE_REGIAO", {{"ID_CIDADE_REGIAO", 5}, {"ID_CIDADE", 1}, {"KM_ROTA", 120}});
    Abre([&](TF_Entidade2_Cliente& f) {
        ASSERT_TRUE(Digita(f, "edtRota", 5));
        EXPECT_EQ(Campo(f, "DESCRICAO_CIDADE_REGIAO").AsString(), "SINOP - MT - Km Rota 120");
        dialogs.ExpectMessage("ATENÇÃO! Rota não localizado, por favor verifique!");
        EXPECT_TRUE(Digita(f, "edtRota", 6)) << "reported, not refused";
        EXPECT_TRUE(Campo(f, "DESCRICAO_CIDADE_REGIAO").IsNull());
    });
}

// The searches: the registration types the user holds, the result written and
// looked up at once; F3 of an "always" member searches with its button disabled,
// that of a "when enabled" member does not.
TEST_F(Entidade2ClientePesquisas, SearchesWriteTheChoiceAndF3FollowsTheMembersRule) {
    Abre([&](TF_Entidade2_Cliente& f) {
        ui::FormDriver d(f);
        d.Show();
        // RespondePesquisa runs the lambda that opens the search, picks the row whose "Código"
        // matches and hands back the codes that were listed. So one call tests both the offer and
        // the choice.
        const QStringList tipos = testsupport::RespondePesquisa(
            dialogs, *pesquisa5, [&] { Edit(f, "DBEdit20").ClickButton(); }, "Código", QStringLiteral("VA"));
        EXPECT_EQ(tipos, QStringList{"VA"}) << "only the types the user holds";
        EXPECT_EQ(Campo(f, "CODIGO_TIPO_CADASTRO").AsString(), "VA");
        EXPECT_EQ(Campo(f, "DESCRICAO_TIPO_CADASTRO").AsString(), "VAREJO");

        // With the button disabled, a member that depended on it would ignore F3. The search has
        // to open all the same.
        Edit(f, "edtTamanho").SearchButton()->setEnabled(false);
        testsupport::RespondePesquisa(
            dialogs, *pesquisa5,
            [&] {
                d.Focus("edtTamanho");
                d.Press(Qt::Key_F3);
            },
            "Código", 1);
        EXPECT_EQ(Campo(f, "DESCRICAO_CLIENTE_TAMANHO").AsString(), "GRANDE") << "F3 searches always";

        Edit(f, "DBEdit19").SearchButton()->setEnabled(false);
        // The focus goes first because the key press is meant for the focused edit. Compared with
        // edtTamanho above, the same disabled button now has to stop the search.
        d.Focus("DBEdit19");
        d.Press(Qt::Key_F3);  // no dialog expected
        EXPECT_EQ(dialogs.PendingSteps(), 0u);

        // The billing type is searched through the other dialog, F_PesquisaGlobal, so its step is
        // scripted here. The register has one row, code 3, and moving to the first is enough to
        // choose it.
        dialogs.ExpectModal("F_PesquisaGlobal", [&](ui::Form& p) {
            pesquisa->Query.First();
            ui::FormDriver(p).Click("B_OK");
        });
        Edit(f, "dbeTipoFaturamento").ClickButton();
        EXPECT_EQ(Campo(f, "ID_TIPO_FATURAMENTO").AsInteger(), 3);
        EXPECT_EQ(Campo(f, "DESCRICAO_TIPO_FATURAMENTO").AsString(), "NACIONAL");
    });
}

TEST_F(Entidade2ClientePesquisas, ThePriceTableTypeRegisterOpensModallyAndTheOtherRegisterButtonsAreHidden) {
    Abre([&](TF_Entidade2_Cliente& f) {
        ui::FormDriver d(f);
        bool aberto = false;
        dialogs.ExpectModal("F_Tipo_Tabela", [&](ui::Form& t) {
            aberto = true;
            EXPECT_EQ(t.Caption(), "Tipos Tabela");
            t.SetModalResult(ui::mrCancel);
        });
        d.Click("btnCadastrarTipoTabela");
        EXPECT_TRUE(aberto);
        for (const char* b : {"btnCadastroRegiao", "btnCadastroSituacao", "btnCadastroSetorEntrega",
                              "btnCadastroJanelaEntrega"})
            EXPECT_FALSE(d.Get<ui::Button>(b).Visible()) << b;
    });
}

// On the demo database as the host creates it: the clerk picks an attendance type
// for a demo client with F3 and saves; another connection reads what it brought.
TEST(Entidade2ClientePesquisasEndToEnd, AnAttendanceTypePickedWithF3IsSavedWithWhatItBrought) {
    // There is no fixture here to report dialog trouble, so the script's complaints are turned
    // into test failures by this callback.
    ui::ScriptedDialogs dialogs([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    // Declared outside the block below, so the folder and its database file outlive the session
    // and can still be read by the second connection. QTemporaryDir removes them at the end.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("tarvo.db"));
    { host::HostDatabase criada(arquivo); }
    {
        // The session lives in its own block and is gone before the file is opened again, so the
        // final check cannot be reading anything the form still holds in memory.
        entidadestest::SessaoDemo sessao(arquivo);
        auto* pesquisa5 = new C_PesquisaGlobal5::TF_PesquisaGlobal5;
        C_PesquisaGlobal5::F_PesquisaGlobal5 = pesquisa5;
        RegistraFormulario();
        auto* master = new TF_Entidade2_Detalhe;
        F_Entidade2_Detalhe = master;
        master->PreparaDetalhe(6701, false);
        dialogs.ExpectModal("F_Entidade2_Cliente", [&](ui::Form& form) {
            auto& f = static_cast<TF_Entidade2_Cliente&>(form);
            ui::FormDriver d(f);
            d.Show();
            EXPECT_EQ(f.qryCliente->FieldByName("DESCRICAO_TIPO_CLIENTE").AsString(), "SUPERMERCADO");
            EXPECT_EQ(f.qryCliente->FieldByName("DESCRICAO_SETOR_ENTREGA").AsString(), "CENTRO");
            const QStringList tipos = testsupport::RespondePesquisa(
                dialogs, *pesquisa5,
                [&] {
                    d.Focus("edtTipoAtendimento");
                    d.Press(Qt::Key_F3);
                },
                "Código", 2);
            EXPECT_EQ(tipos, (QStringList{"1", "2", "3"}));
            EXPECT_TRUE(f.GravaCliente());
            const db::DataSetState estadoCliente = f.qryCliente->State();
            if (estadoCliente == db::DataSetState::Edit || estadoCliente == db::DataSetState::Insert)
                dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::mrNo);  // leaving a row in edit asks
            f.SetModalResult(ui::mrCancel);
        });
        master->AbreFormularioPapel(TFormularioPapel::Cliente);
        // A second connection sees committed rows alone, so the save made by GravaCliente has to
        // be committed before the session ends.
        sessao.Dados().Database1.Commit();
        master->Free();
        EsqueceFormulariosPapel();
        C_PesquisaGlobal5::F_PesquisaGlobal5 = nullptr;
        pesquisa5->Free();
    }
    db::Connection outra;
    outra.Open(arquivo);
    db::NativeStatement st(outra, QStringLiteral("SELECT ID_TIPO_ATENDIMENTO, ID_CLIENTE_METRAGEM, ID_CLIENTE_FUNCIONARIOS, "
                                                 "ID_CLIENTE_NIVEIS, BANDEJADO, ID_CANAL_VENDAS FROM \"TARVO_FIN.CLIENTE\" "
                                                 "WHERE CODIGO_CLIENTE = 6701"));
    ASSERT_TRUE(st.Step());
    QStringList linha;
    for (int i = 0; i < st.ColumnCount(); ++i) linha << st.ColumnValue(i).AsString();
    // In SELECT order: attendance type 2, then metering 2, staff 2, level 2 and BANDEJADO 0 from
    // its item, and channel 2. The user picked just the first value; the exit rule supplied the
    // rest.
    EXPECT_EQ(linha, (QStringList{"2", "2", "2", "2", "0", "2"}))
        << "the televendas item, and the supermarket's channel for televendas";
}

}  // namespace
