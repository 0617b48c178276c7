// The client form's occurrences (with their files), owners, dependants, specific
// information and debt-clearance certificates: the checks before a row is posted,
// the read-only registry occurrences, the motive of the SCPC Boa Vista ones and the
// files written into the user's own working folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "entities/U_Entidade2_Cliente_Anexo_Detalhe.h"
#include "entities/U_Entidade2_Cliente_CND.h"
#include "entities/U_Entidade2_Cliente_Dependente.h"
#include "entities/U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia.h"
#include "entities/U_Entidade2_Cliente_Informacao.h"
#include "entities/U_Entidade2_Cliente_ListasOcorrencias.h"
#include "entities/U_Entidade2_Cliente_Proprietario.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_TARVO.h"
#include "platform/ui/Application.h"
#include "tests/entities/Entidade2ClienteFixture.h"
#include "tests/support/DesktopOpener.h"

namespace {

using namespace U_Entidade2_Cliente;
using U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia;
using U_Entidade2_Cliente_Listas::TOperacao;
using U_Entidade2_Cliente_ListasOcorrencias::De;
using U_Entidade2_Cliente_Proprietario::TF_Entidade2_Cliente_Proprietario;

// A click as the event loop delivers it: an error that leaves the handler is
// shown by the application's error dialog (the form under test runs inside
// another form's handler, which would otherwise receive it).
void Clica(ui::Form& f, const QString& nome) {
    // The catch must stay inside this helper: once HandleException has returned, the script
    // carries on after the click and can read ModalResult to tell a refused save from an accepted
    // one. A message scripted before the click is what answers the dialog raised here.
    try {
        ui::FormDriver(f).Click(nome);
    } catch (...) {
        ui::ApplicationOf(&f).HandleException(std::current_exception());
    }
}

// Clients 50 and 60 share the same minimal data, so a test can save either one or link an owner to
// both. The helpers divide the work: Socio and Ocorrencia put rows straight into the tables,
// NovoSocio goes through the form, and Linhas reads back what reached the database.
class ClienteOcorrencias : public Entidade2Cliente {
protected:
    void SetUp() override {
        // The base set-up comes first because the inserts below already use fx.
        Entidade2Cliente::SetUp();
        // What saving a client asks: its situation and a registered billing postal code.
        fx.Insert("TARVO_FIN.SITUACAO_CLIENTE",
                  {{"CODIGO_SITUACAO", 1}, {"SEQUENCIAL_SITUACAO_CLIENTE", 10}, {"DESCRICAO", u"LIBERADO"}});
        fx.Insert("TARVO_FIN.CIDADE", {{"ID_CIDADE", 1}, {"CODIGO", 1}, {"DESCRICAO", u"CUIABA"}, {"UF", u"MT"}});
        fx.Insert("TARVO_FIN.CEP", {{"CEP", u"78005-000"}, {"CODIGO_CIDADE", 1}});
        fx.Insert("TARVO_FIN.TIPO_CADASTRO", {{"ID_TIPO_CADASTRO", 1}, {"CODIGO", u"A"}, {"DESCRICAO", u"NORMAL"}});
        // One number serves as client code, entity id and relationship id. The client refers to
        // its situation by the sequential 10, not by the situation code 1, and its billing postal
        // code must match the CEP row above.
        for (int id : {50, 60}) {
            Entidade(id);
            fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", id}, {"ID_ENTIDADE", id}, {"RAZAO_SOCIAL", u"MERCADO"},
                                            {"TIPO_PESSOA", u"J"}, {"ORIGEM", u"C"}, {"EXPORTAR_MODULO_PDV", 0},
                                            {"SEQUENCIAL_SITUACAO_CLIENTE", 10}, {"TIPO_TROCA", u"CH"},
                                            {"ESPECIE_PAGAMENTO", u"CO"}, {"CEP_COBRANCA", u"78005-000"},
                                            {"ID_TIPO_CADASTRO", 1}});
            fx.Insert("TARVO_VEN.RELACIONAMENTO_ENTIDADE",
                      {{"ID_RELACIONAMENTO_ENTIDADE", id}, {"ID_ENTIDADE", id}, {"ID_TIPO_ENTIDADE", 1}});
        }
    }
    // Overwrites both flags on every row of the configuration table, so a test states the two
    // together. The tests here call it before Abre. With `aprovacao` at 1 they expect the messages
    // about the owners' total share; with 0 a total of 10 is saved without any.
    void Config(int validar, int aprovacao) {
        fx.Exec(QStringLiteral("UPDATE \"TARVO.CONFIG_TARVO\" SET VALIDAR_CNPJ_CPF = %1, APROVACAO_LIMITE_CREDITO = %2")
                    .arg(validar)
                    .arg(aprovacao));
    }
    // Inserts an owner directly, bypassing the form's checks, under key 1000 + id. The default CPF
    // differs from the ones the tests type for new owners, so a stored owner is not taken for the
    // same partner unless a test passes the same number.
    void Socio(int id, int cliente, double percentual, const char* cpf = "11144477735") {
        fx.Insert("TARVO_FIN.CLIENTE_PROPRIETARIO", {{"ID_CLIENTE_PROPRIETARIO", 1000 + id}, {"CODIGO_CLIENTE", cliente},
                                                     {"NOME", u"SOCIO"}, {"CPF", QString::fromLatin1(cpf)},
                                                     {"PERCENTUAL", percentual}});
    }
    // Belongs to client 50, under key 1000 + id, so id 1 is found as 1001. Without `arquivo` both
    // the name and the content are stored as NULL and `bytes` is ignored; that is the occurrence
    // with no file.
    void Ocorrencia(int id, const char* tipo, const char* arquivo = nullptr, const QByteArray& bytes = {}) {
        fx.Insert("TARVO_FIN.OCORRENCIA_CLIENTE",
                  {{"SEQUENCIAL_OCORRENCIA_CLIENTE", 1000 + id}, {"CODIGO_CLIENTE", 50}, {"TIPO_CONSULTA", QString::fromLatin1(tipo)},
                   {"HISTORICO", u"CONSULTA"}, {"BV_MOTIVO_OCORRENCIA", 0},
                   {"NOME_ARQUIVO", arquivo ? db::Value(QString::fromLatin1(arquivo)) : db::Value()},
                   {"ARQUIVO_OCORRENCIA", arquivo ? db::Value::Blob(bytes) : db::Value()}});
    }
    // Counts in the database rather than in the form's datasets, so edits that were cancelled or
    // refused do not show up. `onde` goes into the SQL as written, and its text values need their
    // own quotes.
    int Linhas(const QString& tabela, const QString& onde) {
        return fx.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE %2").arg(tabela, onde)).AsInteger();
    }
    // Adds an owner through its record form: the fields typed, the share left,
    // "&Grava"; a form the save left open is closed without saving.
    // `espera` scripts what the save shows.
    void NovoSocio(TF_Entidade2_Cliente& f, const char* cpf, double percentual, const char* nome = "NOVO SOCIO",
                   const std::function<void()>& espera = {}) {
        // The script is only registered here; it runs when Executa opens the form at the end of
        // this method. Capturing by reference is sound because the arguments are still alive
        // during that call.
        dialogs.ExpectModal("F_Entidade2_Cliente_Proprietario", [&](ui::Form& form) {
            auto& p = static_cast<TF_Entidade2_Cliente_Proprietario&>(form);
            db::Query& q = *f.Q_Entidade2_Proprietario;
            q.FieldByName(QStringLiteral("NOME")).SetAsString(QString::fromLatin1(nome));
            q.FieldByName(QStringLiteral("CPF")).SetAsString(QString::fromLatin1(cpf));
            q.FieldByName(QStringLiteral("PERCENTUAL")).SetAsFloat(percentual);
            // The values above are set on the query and not typed into the edit, so no focus
            // change fires the exit handler; it is called by hand, once all the fields it may need
            // are filled.
            p.DBEdit1Exit(p.DBEdit1);
            // Runs after the exit handler and just before the click, so the messages it scripts
            // are the ones the save itself must show.
            if (espera) espera();
            Clica(p, QStringLiteral("B_Grava"));
            // A result other than 0 means the save closed the form. With 0 the save was refused,
            // and the pending row has to be cancelled before the form is closed, or it would stay
            // in the client's dataset.
            if (p.ModalResult() != 0) return;
            p.Cancela();
            p.SetModalResult(ui::mrCancel);
        });
        f.Listas->Executa(QStringLiteral("Proprietarios"), TOperacao::Adiciona);
    }
};

TEST_F(ClienteOcorrencias, OwnersSharesAddUpToAtMostOneHundredComparedExactly) {
    struct Caso {
        double armazenado, novo;
        const char* mensagem;  // nullptr: none
        bool grava;
    };
    // The totals are 100, 99.99 and 100.01. Exactly 100 is silent, 99.99 gives a notice but still
    // saves, and 100.01 is refused. The last two lie 0.01 from the limit, so a comparison with
    // that much tolerance would fail here.
    const Caso casos[] = {
        {60, 40, nullptr, true},
        {60.5, 39.49, "Percentual sobre participação não Excedeu 100%", true},
        {60, 40.01, "Percentual sobre participação Excede 100%", false},
    };
    Config(0, 1);
    int id = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.novo);
        // Leaves the case with just its own stored owner; otherwise an owner saved by an earlier
        // case would enter both the share total and the row count.
        fx.Exec(QStringLiteral("DELETE FROM \"TARVO_FIN.CLIENTE_PROPRIETARIO\""));
        Socio(++id, 50, c.armazenado);
        Abre(50, [&](TF_Entidade2_Cliente& f) {
            NovoSocio(f, "52998224725", c.novo, "NOVO SOCIO", [&] {
                if (c.mensagem) dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
            });
        });
        // Two rows are the stored owner plus the new one; one row means the new owner was refused
        // and the stored one left alone.
        EXPECT_EQ(Linhas("TARVO_FIN.CLIENTE_PROPRIETARIO", "CODIGO_CLIENTE = 50"), c.grava ? 2 : 1);
        // A message that was scripted but not shown would remain in the queue, so this also proves
        // that the notice appeared.
        EXPECT_EQ(dialogs.PendingSteps(), 0u);
    }
}

// Modifying an owner remembers its former share, 30, in old_percentual. An add that still
// subtracted it would reach 30 + 30 + 40 - 30 = 70 instead of 100 and show the notice for a total
// under 100, which nothing here scripts.
TEST_F(ClienteOcorrencias, AddingAfterAModificationSubtractsNothing) {
    Config(0, 1);
    Socio(1, 50, 30);
    // Both stored owners hold 30, so the value expected below does not depend on which of them is
    // the current row when the modification starts.
    Socio(2, 50, 30, "52998224725");
    Abre(50, [&](TF_Entidade2_Cliente& f) {
        dialogs.ExpectModal("F_Entidade2_Cliente_Proprietario", [&](ui::Form& p) {
            EXPECT_DOUBLE_EQ(De(f).old_percentual, 30);
            // The row is given back unchanged before the form closes, so the later total still
            // counts 30 for it and no edit is pending when the add begins.
            f.Q_Entidade2_Proprietario->Cancel();
            p.SetModalResult(ui::mrCancel);
        });
        f.Listas->Executa(QStringLiteral("Proprietarios"), TOperacao::Modifica);
        // 30 + 30 + 40: exactly 100, so no warning.
        NovoSocio(f, "39053344705", 40);
    });
    EXPECT_EQ(Linhas("TARVO_FIN.CLIENTE_PROPRIETARIO", "CODIGO_CLIENTE = 50 AND PERCENTUAL = 40"), 1);
}

TEST_F(ClienteOcorrencias, OwnersDocumentIsCheckedByLengthAndDigitsWhenTheInstallationAsks) {
    struct Caso {
        const char* cpf;
        int validar;
        const char* mensagem;
    };
    // Lengths 12 and 13 are judged as a CNPJ, 10 and 11 as a CPF. 12345678901 has the right
    // length, but the digits 123456789 call for the ending 09, not 01. Likewise 11222333000180
    // fails where the ending 81 passes. The last pair repeats a refused number with the check off,
    // and it is saved.
    const Caso casos[] = {
        {"123456789012", 1, "CNPJ inválido !"},  {"1234567890123", 1, "CNPJ inválido !"},
        {"1234567890", 1, "CPF inválido !"},     {"12345678901", 1, "CPF inválido !"},
        {"11222333000180", 1, "CNPJ inválido !"}, {"11222333000181", 1, nullptr},
        {"52998224725", 1, nullptr},             {"1234567890", 0, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cpf);
        fx.Exec(QStringLiteral("DELETE FROM \"TARVO_FIN.CLIENTE_PROPRIETARIO\""));
        // The second flag is 0 so that the single owner's share of 10 brings no message about the
        // total, leaving the document message as the one that can appear.
        Config(c.validar, 0);
        Abre(50, [&](TF_Entidade2_Cliente& f) {
            NovoSocio(f, c.cpf, 10, "NOVO SOCIO", [&] {
                if (c.mensagem) dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
            });
        });
        EXPECT_EQ(Linhas("TARVO_FIN.CLIENTE_PROPRIETARIO", "CODIGO_CLIENTE = 50"), c.mensagem ? 0 : 1);
    }
}

TEST_F(ClienteOcorrencias, TheEntityItselfCannotOwnItAndAPartnerOfOtherClientsIsAskedAbout) {
    // The digit check is off, so the refusal below cannot come from it; its text also differs from
    // the "CNPJ inválido !" of that check. The share is 100, which keeps the total from adding a
    // message of its own.
    Config(0, 1);
    Abre(50, [&](TF_Entidade2_Cliente& f) {
        NovoSocio(f, "12345678000190", 100, "NOVO SOCIO",
                  [&] { dialogs.ExpectMessage(QStringLiteral("CPF/CNPJ Inválido !")); });
    });
    EXPECT_EQ(Linhas("TARVO_FIN.CLIENTE_PROPRIETARIO", "CODIGO_CLIENTE = 50"), 0);

    // The same CPF is stored for client 60 with 50 and for client 50 with 0. The zero lets the new
    // owner's 100 bring client 50 to exactly 100, without a notice. The question names client 50
    // too, although it is the one being edited.
    Socio(7, 60, 50, "52998224725");
    Socio(8, 50, 0, "52998224725");
    const QString pergunta = QStringLiteral(
        "O sócio JOAO é também sócio do(s) seguinte(s) cliente(s): 60, 50. Deseja continuar o Cadastramento do mesmo?");
    // No comes first because it must leave the table as it was; the Yes run then starts from the
    // same two partners and gets the same question. The other way round, JOAO would already be
    // stored when No is tested.
    for (int resposta : {ui::mrNo, ui::mrYes}) {
        Abre(50, [&](TF_Entidade2_Cliente& f) {
            NovoSocio(f, "52998224725", 100, "JOAO", [&] {
                dialogs.ExpectMessage(pergunta).Answer(resposta);
                // No refuses the save with an empty error.
                if (resposta == ui::mrNo) dialogs.ExpectMessage(QString());
            });
        });
        EXPECT_EQ(Linhas("TARVO_FIN.CLIENTE_PROPRIETARIO", "NOME = 'JOAO'"), resposta == ui::mrYes ? 1 : 0);
        EXPECT_EQ(dialogs.PendingSteps(), 0u);
    }
}

// Runs an occurrence action with its form driven by `script`; a form left open is
// closed without saving.
void NaOcorrencia(ui::ScriptedDialogs& dialogs, TF_Entidade2_Cliente& f, TOperacao op,
                  const std::function<void(TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia&)>& script) {
    // Registers the script and then runs the action, which opens the form. It takes the dialogs as
    // a parameter because it is a free function with no access to the fixture's members.
    dialogs.ExpectModal("F_Entidade2_Cliente_Detalhe_Historico_Ocorrencia", [&](ui::Form& o) {
        script(static_cast<TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia&>(o));
        if (o.ModalResult() != 0) return;
        // Drops whatever the dataset still holds unsaved, including a row started by "B_Novo". A
        // row already written to the database during the script stays there.
        f.Q_Ocorrencia->CancelUpdates();
        o.SetModalResult(ui::mrCancel);
    });
    f.Listas->Executa(QStringLiteral("Ocorrencias"), op);
}

TEST_F(ClienteOcorrencias, ARegistryOccurrenceIsReadOnlyAndStays) {
    Ocorrencia(1, "Z");
    Abre(50, [&](TF_Entidade2_Cliente& f) {
        NaOcorrencia(dialogs, f, TOperacao::Modifica, [](TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia& o) {
            EXPECT_TRUE(o.memHistorico->ReadOnly());
            EXPECT_FALSE(o.LkC_MotivoOcorrencia->Enabled());
        });
        // Deleting shows this message without opening the record form, so no modal is scripted for
        // it. The count after the form closes confirms that the row is still stored.
        dialogs.ExpectMessage(QStringLiteral(
            "Operação não Permitida! Não é possivel excluir uma ocorrência do Tipo Ocorrência Sefaz."));
        f.Listas->Executa(QStringLiteral("Ocorrencias"), TOperacao::Exclui);
    });
    EXPECT_EQ(Linhas("TARVO_FIN.OCORRENCIA_CLIENTE", "SEQUENCIAL_OCORRENCIA_CLIENTE = 1001"), 1);
}

TEST_F(ClienteOcorrencias, AnSCPCOccurrenceNeedsAMotiveAndAnotherTypeDropsIt) {
    // The motive row has to exist beforehand: the occurrence stores the code 3, and the
    // description checked later is looked up from it.
    fx.Insert("TARVO_FIN.MOTIVO_OCORRENCIA_SCPC_BV",
              {{"CODIGO_MOTIVO_OCORRENCIA", 3}, {"DESCRICAO_MOTIVO_OCORRENCIA", u"TITULO PROTESTADO"}});
    Abre(50, [&](TF_Entidade2_Cliente& f) {
        NaOcorrencia(dialogs, f, TOperacao::Adiciona, [&](TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia& o) {
            EXPECT_FALSE(o.memHistorico->ReadOnly());
            EXPECT_TRUE(o.btnArquivo->Enabled()) << "a new occurrence takes a file";
            EXPECT_FALSE(o.LkC_MotivoOcorrencia->Enabled()) << "a new occurrence is of the other type";
            // Choosing the type must by itself enable the motive list; no other event is simulated
            // before the check. Index 4 is the type the list later describes as "SCPC Boa Vista".
            o.rgTipoOcorrencia->SetItemIndex(4);
            EXPECT_TRUE(o.LkC_MotivoOcorrencia->Enabled());
            dialogs.ExpectMessage(QStringLiteral("Atenção! Quando o Tipo Ocorrência for \"SCPC Boa Vista\" o Motivo "
                                                 "Ocorrência deve ser informado."));
            Clica(o, QStringLiteral("B_Grava"));
            // The assertion leaves just this lambda when it fails; NaOcorrencia then goes on to
            // its own closing steps. A result of 0 shows that the form stayed open, so the motive
            // can be filled in and the same row saved again.
            ASSERT_EQ(o.ModalResult(), 0) << "refused";
            f.Q_Ocorrencia->FieldByName(QStringLiteral("BV_MOTIVO_OCORRENCIA")).SetAsInteger(3);
            Clica(o, QStringLiteral("B_Grava"));
        });
        // Read after the form has closed: the list's current row must already show the
        // descriptions that belong to the saved codes.
        EXPECT_EQ(f.Q_Ocorrencia->FieldByName(QStringLiteral("DESCRICAO_MOTIVO_OCORRENCIA")).AsString(),
                  QStringLiteral("TITULO PROTESTADO"));
        EXPECT_EQ(f.Q_Ocorrencia->FieldByName(QStringLiteral("DESC_TIPO_CONSULTA")).AsString(),
                  QStringLiteral("SCPC Boa Vista"));
        NaOcorrencia(dialogs, f, TOperacao::Modifica, [&](TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia& o) {
            EXPECT_TRUE(o.LkC_MotivoOcorrencia->Enabled());
            // Index 0 is stored as 'E'. The motive is not cleared by the test, so the zero counted
            // at the end has to come from the form or its save.
            o.rgTipoOcorrencia->SetItemIndex(0);
            EXPECT_FALSE(o.LkC_MotivoOcorrencia->Enabled());
            Clica(o, QStringLiteral("B_Grava"));
        });
        // The column holds 0 for "no motive" while its description is NULL, since no motive with
        // code 0 exists in this test.
        EXPECT_TRUE(f.Q_Ocorrencia->FieldByName(QStringLiteral("DESCRICAO_MOTIVO_OCORRENCIA")).IsNull());
    });
    EXPECT_EQ(Linhas("TARVO_FIN.OCORRENCIA_CLIENTE",
                     "CODIGO_CLIENTE = 50 AND TIPO_CONSULTA = 'E' AND BV_MOTIVO_OCORRENCIA = 0"),
              1);
}

TEST_F(ClienteOcorrencias, NewWritesTheOccurrenceBeingEditedAndStartsAnother) {
    // A read-only registry row is already in the list, so the defaults checked below for new
    // occurrences must not be taken over from it.
    Ocorrencia(1, "Z");
    Abre(50, [&](TF_Entidade2_Cliente& f) {
        NaOcorrencia(dialogs, f, TOperacao::Adiciona, [&](TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia& o) {
            f.Q_Ocorrencia->FieldByName(QStringLiteral("HISTORICO")).SetAsString(QStringLiteral("PRIMEIRA"));
            // Set by hand so that the check after the click means something: a new occurrence is
            // editable to begin with, and without this line the test would pass even if "B_Novo"
            // did not restore the field.
            o.memHistorico->SetReadOnly(true);
            // One click does two things: it writes PRIMEIRA to the database and leaves the dataset
            // inserting a second, empty occurrence. That second one is dropped when NaOcorrencia
            // closes the form, so the first row is the one counted below.
            Clica(o, QStringLiteral("B_Novo"));
            EXPECT_EQ(f.Q_Ocorrencia->State(), db::DataSetState::Insert);
            EXPECT_TRUE(o.btnArquivo->Enabled());
            EXPECT_FALSE(o.memHistorico->ReadOnly());
            EXPECT_EQ(f.Q_Ocorrencia->FieldByName(QStringLiteral("TIPO_CONSULTA")).AsString(), QStringLiteral("O"));
        });
    });
    EXPECT_EQ(Linhas("TARVO_FIN.OCORRENCIA_CLIENTE",
                     "CODIGO_CLIENTE = 50 AND HISTORICO = 'PRIMEIRA' AND TIPO_CONSULTA = 'O' AND TIPO_OCORRENCIA = 0"),
              1);
}

TEST_F(ClienteOcorrencias, AFileAttachedToAnOccurrenceComesBackUnchangedInThePrivateFolder) {
    QTemporaryDir origem;
    const QString caminho = origem.filePath(QStringLiteral("laudo.pdf"));
    // The NUL in the middle would cut the content short if it were handled as a C string, and the
    // byte 255 would change under a text conversion; the comparison at the end detects both.
    const QByteArray bytes = QByteArray::fromHex("255044460001ff2066696d");  // "%PDF", NUL, 1, 255, " fim"
    {
        // The inner scope closes the file, and so flushes it, before the form reads it.
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(bytes);
    }
    // Records the addresses handed to the desktop in `opened`. It has to exist before the first
    // attachment is opened, and it outlives the form so that the list can be examined afterwards.
    testsupport::DesktopOpener opener;
    Ocorrencia(1, "O");
    // A stored name that climbs two folders and ends in a script: the checks below require that it
    // is written inside the private folder as x.sh and without execute permission.
    Ocorrencia(2, "O", "../../x.sh", QByteArray("#!/bin/sh\necho oi\n"));
    Abre(50, [&](TF_Entidade2_Cliente& f) {
        db::Query& q = *f.Q_Ocorrencia;
        ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_OCORRENCIA_CLIENTE"), {db::Value(1001)}));
        dialogs.ExpectMessage(QStringLiteral("Não há aquivo em anexo! Verifique."));
        U_Entidade2_Cliente_ListasOcorrencias::AbreAnexoOcorrencia(f);
        EXPECT_TRUE(opener.opened.isEmpty()) << "no file without a name";
        NaOcorrencia(dialogs, f, TOperacao::Modifica, [&](TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia& o) {
            // The file dialog is scripted before the click that opens it. The field must then hold
            // the bare name laudo.pdf, not the path the dialog returned.
            dialogs.ExpectFile(ui::DialogKind::OpenFile).Value(caminho);
            Clica(o, QStringLiteral("btnArquivo"));
            EXPECT_EQ(q.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString(), QStringLiteral("laudo.pdf"));
            Clica(o, QStringLiteral("B_Grava"));
        });
        // Queries the table directly, so the name is known to be saved and not just present in the
        // form's dataset.
        EXPECT_EQ(fx.Scalar(QStringLiteral("SELECT NOME_ARQUIVO FROM \"TARVO_FIN.OCORRENCIA_CLIENTE\" WHERE "
                                           "SEQUENCIAL_OCORRENCIA_CLIENTE = 1001"))
                      .AsString(),
                  QStringLiteral("laudo.pdf"));
        // The first file opened; it becomes opened[0]. The earlier attempt on this row, before it
        // had a file, must have added nothing.
        U_Entidade2_Cliente_ListasOcorrencias::AbreAnexoOcorrencia(f);
        ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_OCORRENCIA_CLIENTE"), {db::Value(1002)}));
        NaOcorrencia(dialogs, f, TOperacao::Modifica, [](TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia& o) {
            EXPECT_FALSE(o.btnArquivo->Enabled()) << "an occurrence with a file takes no second one";
        });
        U_Entidade2_Cliente_ListasOcorrencias::AbreAnexoOcorrencia(f);
    });
    // An assertion that stops the test, because the next line indexes both entries.
    ASSERT_EQ(opener.opened.size(), 2);
    const QFileInfo laudo(opener.opened[0].toLocalFile()), script(opener.opened[1].toLocalFile());
    EXPECT_EQ(laudo.fileName(), QStringLiteral("laudo.pdf"));
    EXPECT_EQ(script.fileName(), QStringLiteral("x.sh"));
    EXPECT_EQ(script.absolutePath(), laudo.absolutePath()) << "both in the one private folder";
    // The folder must be a subfolder: it differs from the general temporary folder, yet its path
    // begins with that folder's path.
    EXPECT_NE(QDir(script.absolutePath()), QDir(U_TARVO::PastaTemporaria()));
    EXPECT_TRUE(script.absolutePath().startsWith(QDir(U_TARVO::PastaTemporaria()).absolutePath()));
    EXPECT_FALSE(script.permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther));
    // The folder denies reading to the group and to others, so other users of the machine cannot
    // list the attachments in it.
    EXPECT_EQ(QFileInfo(script.absolutePath()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    // Abre has returned by now, so this also requires the written file to outlast the form; the
    // desktop program may still be reading it.
    QFile lido(laudo.filePath());
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    EXPECT_EQ(lido.readAll(), bytes);
}

TEST_F(ClienteOcorrencias, AStoredNameWithNothingLeftIsRefused) {
    testsupport::DesktopOpener opener;
    // Once the folders are taken off, "pasta/" and "C:\TEMP\" leave an empty name, and ".." names
    // a folder and not a file. The backslash must count as a separator on every platform. Each
    // name has to give a message, an empty result and no call to the desktop.
    for (const char* nome : {"..", "pasta/", "C:\\TEMP\\"}) {
        dialogs.ExpectMessage();
        EXPECT_TRUE(U_Entidade2_Cliente_ListasOcorrencias::AbreNoDesktop(QString::fromLatin1(nome), "x").isEmpty())
            << nome;
    }
    EXPECT_TRUE(opener.opened.isEmpty());
}

// Runs an action of a list whose long-lived record form `formulario` is driven by
// `script`; a form left open is closed without saving.
void NaLista(ui::ScriptedDialogs& dialogs, TF_Entidade2_Cliente& f, const char* lista, TOperacao op,
             const char* formulario, const std::function<void(ui::Form&)>& script) {
    // `formulario` must be the name of the form that the list `lista` opens, since scripts cast
    // the form they receive to its concrete class on that basis.
    dialogs.ExpectModal(QString::fromLatin1(formulario), [&](ui::Form& form) {
        script(form);
        if (form.ModalResult() != 0) return;
        // The record forms come from two grid bases, each with its own Cancela, so both are tried.
        // Because the form object is reused, an edit left pending would still be there at the next
        // opening; hence the cancel before the result is set.
        if (auto* g2 = dynamic_cast<C_DetailGrid2::TF_DetailGrid2*>(&form)) g2->Cancela();
        if (auto* g5 = dynamic_cast<C_DetailGrid5::TF_DetailGrid5*>(&form)) g5->Cancela();
        form.SetModalResult(ui::mrCancel);
    });
    f.Listas->Executa(QString::fromLatin1(lista), op);
}

TEST_F(ClienteOcorrencias, ARestrictedInformationTypeTakesOnlyItsListedValues) {
    fx.Insert("TARVO_MAT.FORNECEDOR", {{"CODIGO_FORNECEDOR", 7}, {"RAZAO_SOCIAL", u"FORNECEDORA"}});
    fx.Insert("TARVO_FIN.TIPO_INFORMACAO", {{"ID_TIPO_INFORMACAO", 1}, {"DESCRICAO", u"CONCEITO"}, {"RESTRICAO_VALOR", 1}});
    fx.Insert("TARVO_FIN.TIPO_INFORMACAO", {{"ID_TIPO_INFORMACAO", 2}, {"DESCRICAO", u"OBSERVACAO"}, {"RESTRICAO_VALOR", 0}});
    // Type 1 has A as its one listed value, which makes Z the refused case. Type 2 has no list and
    // no restriction, so any text is accepted for it.
    fx.Insert("TARVO_FIN.TIPO_INFORMACAO_VALOR", {{"ID_TIPO_INFORMACAO", 1}, {"VALOR", u"A"}, {"DESCRICAO", u"OTIMO"}});
    struct Caso {
        int tipo;
        const char* valor;
        bool grava;
    };
    const Caso casos[] = {{1, "A", true}, {1, "Z", false}, {2, "QUALQUER", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        Abre(50, [&](TF_Entidade2_Cliente& f) {
            NaLista(dialogs, f, "Informacoes", TOperacao::Adiciona, "F_Entidade2_Cliente_Informacao", [&](ui::Form& i) {
                auto& info = static_cast<U_Entidade2_Cliente_Informacao::TF_Entidade2_Cliente_Informacao&>(i);
                EXPECT_TRUE(info.DBEdit1->Enabled() && info.SpeedButton1->Enabled()) << "keys open for a new row";
                db::Query& q = *f.Q_Entidade2_Informacao;
                q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsInteger(7);
                q.FieldByName(QStringLiteral("ID_TIPO_INFORMACAO")).SetAsInteger(c.tipo);
                q.FieldByName(QStringLiteral("VALOR")).SetAsString(QString::fromLatin1(c.valor));
                if (!c.grava) dialogs.ExpectMessage(QStringLiteral("Valor inválido para este tipo de informação !"));
                Clica(i, QStringLiteral("B_Grava"));
            });
            // A refused row was cancelled, so there is nothing to reopen for modification. The
            // return leaves the Abre script, and the count below still runs.
            if (!c.grava) return;
            EXPECT_EQ(f.Q_Entidade2_Fornecedor->FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(),
                      QStringLiteral("FORNECEDORA"))
                << "the supplier list is read again";
            NaLista(dialogs, f, "Informacoes", TOperacao::Modifica, "F_Entidade2_Cliente_Informacao", [](ui::Form& i) {
                auto& info = static_cast<U_Entidade2_Cliente_Informacao::TF_Entidade2_Cliente_Informacao&>(i);
                EXPECT_FALSE(info.DBEdit1->Enabled() || info.SpeedButton3->Enabled() || info.DBEdit2->Enabled() ||
                             info.SpeedButton1->Enabled())
                    << "only the value changes";
            });
        });
        // Rows from earlier cases are not deleted; filtering by the value keeps the cases apart,
        // which requires a different value in each of them.
        EXPECT_EQ(Linhas("TARVO_FIN.CLIENTE_FORNECEDOR",
                         QStringLiteral("CODIGO_CLIENTE = 50 AND VALOR = '%1'").arg(QString::fromLatin1(c.valor))),
                  c.grava ? 1 : 0);
    }
}

TEST_F(ClienteOcorrencias, TheValueSearchListsTheValuesOfTheRowsType) {
    fx.Insert("TARVO_FIN.TIPO_INFORMACAO", {{"ID_TIPO_INFORMACAO", 1}, {"DESCRICAO", u"CONCEITO"}, {"RESTRICAO_VALOR", 1}});
    // The second type is restricted as well and has its own value X, so a search that ignored the
    // row's type would list X and fail the comparison.
    fx.Insert("TARVO_FIN.TIPO_INFORMACAO", {{"ID_TIPO_INFORMACAO", 2}, {"DESCRICAO", u"RISCO"}, {"RESTRICAO_VALOR", 1}});
    for (const auto& [tipo, valor, descricao] : {std::tuple{1, "A", "OTIMO"}, {1, "B", "BOM"}, {2, "X", "ALTO"}})
        fx.Insert("TARVO_FIN.TIPO_INFORMACAO_VALOR", {{"ID_TIPO_INFORMACAO", tipo}, {"VALOR", QString::fromLatin1(valor)},
                                                      {"DESCRICAO", QString::fromLatin1(descricao)}});
    // Creates the global search form just when none exists yet, and keeps ownership here. It is
    // declared before Abre, so it lives longer than the client form that uses it.
    std::unique_ptr<C_PesquisaGlobal::TF_PesquisaGlobal> pesquisa;
    if (!C_PesquisaGlobal::F_PesquisaGlobal)
        C_PesquisaGlobal::F_PesquisaGlobal = (pesquisa = std::make_unique<C_PesquisaGlobal::TF_PesquisaGlobal>()).get();
    Abre(50, [&](TF_Entidade2_Cliente& f) {
        NaLista(dialogs, f, "Informacoes", TOperacao::Adiciona, "F_Entidade2_Cliente_Informacao", [&](ui::Form& i) {
            auto& info = static_cast<U_Entidade2_Cliente_Informacao::TF_Entidade2_Cliente_Informacao&>(i);
            db::Query& q = *f.Q_Entidade2_Informacao;
            // The type has to be set before the search is opened, as it decides which values are
            // listed.
            q.FieldByName(QStringLiteral("ID_TIPO_INFORMACAO")).SetAsInteger(1);
            QStringList listados;
            dialogs.ExpectModal("F_PesquisaGlobal", [&](ui::Form& p) {
                db::DataSet& r = static_cast<C_PesquisaBase::TF_PesquisaBase&>(p).Query;
                if (!r.Active()) r.Open();
                for (r.First(); !r.Eof(); r.Next()) listados << r.Fields(0).AsString();
                // Leaves the cursor on B, the second row, so that accepting has to bring back the
                // selected record; taking the first one would give A and OTIMO.
                ASSERT_TRUE(r.Locate(QStringLiteral("Valor"), db::Value(QStringLiteral("B"))));
                p.SetModalResult(ui::mrOk);
            });
            info.b_valorClick(info.b_valor);
            EXPECT_EQ(listados, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
            EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR")).AsString(), QStringLiteral("B"));
            EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO_VALOR")).AsString(), QStringLiteral("BOM"));
        });
    });
    // The pointer is cleared before `pesquisa` destroys the form at the end of the test; otherwise
    // later code would find a global pointing to a deleted object. A form created elsewhere is
    // left in place.
    if (pesquisa) C_PesquisaGlobal::F_PesquisaGlobal = nullptr;
}

TEST_F(ClienteOcorrencias, ADependantsExitSavesAChangeAndAsksForANewOne) {
    fx.Exec(QStringLiteral("UPDATE \"TARVO.CONFIG_TARVO\" SET CONTROLA_DEPENDENTE = 1"));
    fx.Insert("TARVO_FIN.DEPENDENTES", {{"SEQUENCIAL_DEPENDENTES", 1001}, {"CODIGO_CLIENTE", 50}, {"NOME", u"ANA"},
                                        {"SEXO", u"F"}, {"GRAU_PARENTESCO", 1}, {"INATIVO", 0}});
    Abre(50, [&](TF_Entidade2_Cliente& f) {
        NaLista(dialogs, f, "Dependentes", TOperacao::Modifica, "F_Entidade2_Cliente_Dependente", [&](ui::Form& d) {
            f.Q_Dependentes->FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("ANA MARIA"));
            // No message is scripted, so leaving a modified dependant must save it without a
            // question. The new dependant below gets the question instead, and answering No must
            // discard it.
            Clica(d, QStringLiteral("B_Sair"));
        });
        NaLista(dialogs, f, "Dependentes", TOperacao::Adiciona, "F_Entidade2_Cliente_Dependente", [&](ui::Form& d) {
            EXPECT_EQ(f.Q_Dependentes->FieldByName(QStringLiteral("SEXO")).AsString(), QStringLiteral("M"));
            f.Q_Dependentes->FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("PEDRO"));
            dialogs.ExpectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?")).Answer(ui::mrNo);
            Clica(d, QStringLiteral("B_Sair"));
        });
    });
    EXPECT_EQ(Linhas("TARVO_FIN.DEPENDENTES", "NOME = 'ANA MARIA'"), 1);
    EXPECT_EQ(Linhas("TARVO_FIN.DEPENDENTES", "NOME = 'PEDRO'"), 0);
}

TEST_F(ClienteOcorrencias, ADependantsCPFIsCheckedOnlyWhenTheInstallationAsks) {
    fx.Exec(QStringLiteral("UPDATE \"TARVO.CONFIG_TARVO\" SET CONTROLA_DEPENDENTE = 1"));
    for (int validar : {0, 1}) {
        Config(validar, 0);
        Abre(50, [&](TF_Entidade2_Cliente& f) {
            // The dependant form exists before it is opened, so it can be taken from De(f) here;
            // this gives the script its concrete type without a cast.
            auto& d = *De(f).Dependente;
            NaLista(dialogs, f, "Dependentes", TOperacao::Adiciona, "F_Entidade2_Cliente_Dependente", [&](ui::Form&) {
                // The digits 123456789 call for the ending 09, so this CPF is wrong. It must give
                // a message with the check on and pass silently with it off.
                f.Q_Dependentes->FieldByName(QStringLiteral("CPF")).SetAsString(QStringLiteral("12345678901"));
                if (validar) dialogs.ExpectMessage(QStringLiteral("CPF inválido !"));
                // Calls the exit handler directly, because a value set on the query does not move
                // the focus. The check informs but does not erase: the field keeps what was typed,
                // and nothing is saved in this test.
                d.DBEdit3Exit(d.DBEdit3);
                EXPECT_EQ(f.Q_Dependentes->FieldByName(QStringLiteral("CPF")).AsString(), QStringLiteral("12345678901"))
                    << "the value stays";
            });
        });
        EXPECT_EQ(dialogs.PendingSteps(), 0u);
    }
}

TEST_F(ClienteOcorrencias, ACertificateNeedsItsNumberProtocolAndValidity) {
    struct Caso {
        const char* numero;
        const char* protocolo;
        bool validade;
        const char* mensagem;
    };
    // Each refused case lacks one item, so its message can come from that item alone. Two blanks
    // count as no number. The case that saves has to stay last: the table is not emptied between
    // cases, and a row saved earlier would break the counts of 0.
    const Caso casos[] = {
        {"  ", "P1", true, "ATENÇÃO! É necessário informar o Número da CND, por favor verifique."},
        {"N1", "", true, "ATENÇÃO! É necessário informar o Número da Protocolo, por favor verifique."},
        {"N1", "P1", false, "ATENÇÃO! É necessário informar a Data de Validade, por favor verifique."},
        {"N1", "P1", true, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem ? c.mensagem : "saves");
        Abre(50, [&](TF_Entidade2_Cliente& f) {
            NaLista(dialogs, f, "CND", TOperacao::Adiciona, "F_Entidade2_Cliente_CND", [&](ui::Form& form) {
                db::Query& q = *f.qryCND;
                // Thirty days after the fixture's server date, 15 March 2024.
                EXPECT_EQ(q.FieldByName(QStringLiteral("DATA_VALIDADE")).AsDateTime().date(), QDate(2024, 4, 14));
                q.FieldByName(QStringLiteral("NUMERO")).SetAsString(QString::fromLatin1(c.numero));
                q.FieldByName(QStringLiteral("PROTOCOLO")).SetAsString(QString::fromLatin1(c.protocolo));
                // A new certificate starts with the default validity checked above: 15 March plus
                // 16 days is 31 March, and 14 more make 14 April. The missing date therefore has
                // to be produced by clearing the field.
                if (!c.validade) q.FieldByName(QStringLiteral("DATA_VALIDADE")).Clear();
                if (c.mensagem) dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
                Clica(form, QStringLiteral("B_Grava"));
            });
        });
        EXPECT_EQ(Linhas("TARVO_FIN.CLIENTE_CND", "CODIGO_CLIENTE = 50"), c.mensagem ? 0 : 1);
    }
}

TEST_F(ClienteOcorrencias, AnAttachedFileIsStoredUnderItsBaseNameAndOpensFromTheList) {
    QTemporaryDir origem;
    const QString caminho = origem.filePath(QStringLiteral("contrato.doc"));
    {
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("contrato assinado");
    }
    testsupport::DesktopOpener opener;
    Abre(50, [&](TF_Entidade2_Cliente& f) {
        // Two scripts are nested: the list form's script registers the detail form's script and
        // then clicks "B_Novo", which opens that form. The click returns once the detail form has
        // closed, so the attachment is saved before the list tries to open it.
        dialogs.ExpectModal("F_Entidade2_Cliente_Anexo", [&](ui::Form& lista) {
            dialogs.ExpectModal("F_Entidade2_Cliente_Anexo_Detalhe", [&](ui::Form& d) {
                auto& q = static_cast<U_Entidade2_Cliente_Anexo_Detalhe::TF_Entidade2_Cliente_Anexo_Detalhe&>(d);
                q.DBEdit1->Field()->SetAsString(QStringLiteral("assinado"));
                dialogs.ExpectFile(ui::DialogKind::OpenFile).Value(caminho);
                // In the detail form this button picks the file; in the list form the button of
                // the same name opens the stored attachment.
                Clica(d, QStringLiteral("SpeedButton1"));
                EXPECT_EQ(q.DBEdit2->Field()->AsString(), QStringLiteral("contrato.doc"));
                Clica(d, QStringLiteral("B_Grava"));
            });
            Clica(lista, QStringLiteral("B_Novo"));
            Clica(lista, QStringLiteral("SpeedButton1"));
            lista.SetModalResult(ui::mrCancel);
        });
        Clica(f, QStringLiteral("B_AnexarArquivo"));
    });
    EXPECT_EQ(Linhas("TARVO_FIN.ANEXO_CLIENTE",
                     "CODIGO_CLIENTE = 50 AND NOME_ANEXO = 'contrato.doc' AND OBSERVACAO = 'assinado'"),
              1);
    // Exactly one file was opened, the one from the list; choosing and saving an attachment must
    // not open it. The content is then compared through the copy written for the desktop, not
    // through the original file.
    ASSERT_EQ(opener.opened.size(), 1);
    QFile aberto(opener.opened[0].toLocalFile());
    EXPECT_EQ(QFileInfo(aberto).fileName(), QStringLiteral("contrato.doc"));
    ASSERT_TRUE(aberto.open(QIODevice::ReadOnly));
    EXPECT_EQ(aberto.readAll(), QByteArray("contrato assinado"));
}

}  // namespace
