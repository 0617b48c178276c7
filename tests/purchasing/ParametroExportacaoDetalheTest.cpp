// The export parameters record form: what it prepares when shown, the switches
// and what they clear, the proforma users with their rights written at once, and
// the proforma signature.
#include <QImage>
#include <QTemporaryDir>

#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "tests/purchasing/ParametroExportacaoFixture.h"

namespace {

using namespace parametro_exportacao_teste;
using U_ParametroExportacaoDetalhe::TF_ParametroExportacaoDetalhe;
using Corpo = std::function<void(TF_ParametroExportacaoDetalhe&, db::Query&)>;

// Beyond the list's fixture: account 104 numbered 800 without cost centre (and
// its commitment), and employees ANA and BRUNO (active, with a user name), CARLA
// (inactive) and one active employee without a user name.
class ParametroExportacaoDetalhe : public ParametroExportacao {
protected:
    // The base set-up runs first because the rows added here lean on its data: the commitment
    // below belongs to group 1, which the base inserts, and the account goes to company 27.
    void SetUp() override {
        ParametroExportacao::SetUp();
        // The last argument is POSSUI_CENTRO_CUSTO. Zero makes this the only account created
        // through `Conta` without a cost centre, and the second case of the show test relies on
        // that to see its cost object cleared.
        Conta(104, 800, 0);
        fx.Insert("TARVO_GER.EMPENHO", {{"CODIGO_EMPENHO", 800}, {"CODIGO_GRUPO_EMPENHO", 1}, {"ATIVO", 1}, {"TIPO_EMPENHO_FINANCEIRO", 1}});
        // A null `usuario` is stored as a null USERNAME, not as an empty text, so employee 4 is
        // active and fails to be offered only for want of a user name.
        const struct {
            int codigo;
            const char *usuario, *situacao;
        } funcionarios[] = {{1, "ANA", "A"}, {2, "BRUNO", "A"}, {3, "CARLA", "I"}, {4, nullptr, "A"}};
        for (const auto& f : funcionarios)
            fx.Insert("TARVO_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", f.codigo}, {"NOME", QStringLiteral("FUNCIONARIO %1").arg(f.codigo)},
                                               {"USERNAME", f.usuario ? db::Value(QString::fromLatin1(f.usuario)) : db::Value()},
                                               {"SITUACAO", QString::fromLatin1(f.situacao)}});
    }

    // Opens the record form on company 27 (or on a new row) and runs `corpo` in it;
    // whatever it leaves unsaved is dropped without a question.
    void ComRegistro(const Corpo& corpo, bool novo = false) {
        // The handler for the modal form is queued before the click, because the click opens the
        // form and `corpo` has to run while it is open. `corpo` receives the list's own MainTable,
        // the dataset the record form edits. A failed ASSERT leaves only the inner lambda, so
        // `ComLista` still frees the list.
        ComLista([&](TF_ParametroExportacao& lista) {
            ASSERT_TRUE(lista.MainTable->Locate(QStringLiteral("CODIGO_EMPRESA"), 27));
            dialogs.ExpectModal(QStringLiteral("F_ParametroExportacaoDetalhe"), [&](ui::Form& f) {
                corpo(static_cast<TF_ParametroExportacaoDetalhe&>(f), *lista.MainTable);
                // Pending changes are cancelled before the form is closed, since leaving with
                // changes in the row asks whether to save them, and no answer is queued for that
                // question here.
                if (lista.MainTable->State() != db::DataSetState::Browse) lista.MainTable->Cancel();
                // `corpo` may already have closed the form; only one that is still open gets a
                // modal result.
                if (f.isVisible()) f.SetModalResult(ui::mrCancel);
            });
            (novo ? lista.B_Novo : lista.B_Altera)->Click();
        });
    }

    // The company's proforma users as stored: "USER:MFRR" (maintain, close,
    // reopen, rectify), by user name.
    QString Usuarios(int empresa = 27) {
        // The inner SELECT fixes the order before group_concat joins the rows, so the text can be
        // compared as a whole: ANA with maintenance and closing gives "ANA:1100". A company
        // without users reads as an empty text. The dotted table name is quoted to be taken as one
        // name.
        return fx.Scalar(QStringLiteral("SELECT group_concat(USUARIO || ':' || MANUTENCAO || FECHAR || REABRIR || RETIFICAR, ',')"
                                        "  FROM (SELECT * FROM \"TARVO_VEN.PARAMETRO_EXPORTACAO_PROFORMA\""
                                        "         WHERE CODIGO_EMPRESA = %1 ORDER BY USUARIO)")
                             .arg(empresa))
            .AsString();
    }
    // Writes straight to the table, past the form and its rules about which right brings or
    // removes another, so a test can start from any combination. The caller supplies an `id` of
    // its own for each user.
    void Usuario(int id, const char* usuario, int manutencao, int fechar, int reabrir, int retificar) {
        fx.Insert("TARVO_VEN.PARAMETRO_EXPORTACAO_PROFORMA",
                  {{"ID_PARAMETRO_EXP_PROFORMA", id}, {"CODIGO_EMPRESA", 27}, {"USUARIO", QString::fromLatin1(usuario)},
                   {"MANUTENCAO", manutencao}, {"FECHAR", fechar}, {"REABRIR", reabrir}, {"RETIFICAR", retificar}});
    }
    // Chooses the one user whose name contains `parte` in the search of employees.
    void EscolheUsuario(const QString& parte) {
        // This only queues the answer, so call it before the click that opens the search. `parte`
        // is captured by value because the handler runs after this function has returned.
        dialogs.ExpectModal(QStringLiteral("F_PesquisaGlobal5"), [parte](ui::Form& f) {
            ui::FormDriver d(f);
            d.Type(QStringLiteral("Word_Search"), parte);
            d.Press(Qt::Key_Return);
        });
    }
    // Ticks or unticks a right of a user in the grid, as a click does.
    static void Marca(TF_ParametroExportacaoDetalhe& f, const char* usuario, const char* campo, bool marcado) {
        // Goes through the grid's model with the check state role, so the form's reaction to a
        // tick runs as well; setting the dataset field directly would leave the grid out. A failed
        // ASSERT returns from this helper only, and the calling test goes on.
        ui::DBGrid& g = *f.cxGrid2;
        ASSERT_TRUE(f.Q_ProformaUsuario->Locate(QStringLiteral("USUARIO"), QString::fromLatin1(usuario)));
        // RecNo counts from 1 and model rows from 0: the first user, RecNo 1, is row 0. The Locate
        // above must come first, as it decides which record RecNo refers to.
        const int linha = f.Q_ProformaUsuario->RecNo() - 1;
        const QModelIndex cell = g.model()->index(linha, g.ColumnByField(QString::fromLatin1(campo))->Index());
        ASSERT_TRUE(g.model()->setData(cell, marcado ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole)) << campo;
    }
    // Returns the full path of a small one-colour picture in the test's own folder. The file is
    // real PNG data, so it can serve both as a choice in the file dialog and, through `Bytes`, as
    // a stored signature.
    QString Png(const QString& nome, QColor cor = Qt::darkBlue) {
        QImage imagem(60, 20, QImage::Format_RGB32);
        imagem.fill(cor);
        const QString caminho = pasta.filePath(nome);
        EXPECT_TRUE(imagem.save(caminho, "PNG"));
        return caminho;
    }
    // The picture is bound as a parameter because raw bytes, zeros included, can't be written into
    // the statement's text. The row must exist already: an UPDATE that finds none stores nothing.
    void Assina(const QByteArray& imagem) {
        db::Params p;
        p.Add(QStringLiteral("A"), db::Value::Blob(imagem));
        Run(QStringLiteral("UPDATE TARVO_VEN.PARAMETRO_EXPORTACAO SET ASSINATURA_PROFORMA = :A WHERE CODIGO_EMPRESA = 27"), p);
    }
    // The whole file as it lies on disk, for comparing byte by byte with what the form stored.
    QByteArray Bytes(const QString& caminho) {
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    // Each test has its own fixture object, so each gets a fresh folder, which is removed with its
    // files when the fixture is destroyed.
    QTemporaryDir pasta;
};

// Reaches a control by its component name, for those the tests don't address as members of the
// form. `T` has to be the control's real type.
template <class T>
T& C(ui::Form& f, const char* nome) {
    return ui::FormDriver(f).Get<T>(QString::fromLatin1(nome));
}

// What the show prepares from the configuration and the row, in an edit.
TEST_F(ParametroExportacaoDetalhe, ShowPreparesLabelsCostObjectAndGroupsFromTheRow) {
    // One row of the table: `nome` labels a failure, `unificado` goes to the configuration,
    // `linha` is pasted into the SET of an UPDATE, and `confere` runs inside the opened form.
    struct Caso {
        const char* nome;
        int unificado;
        const char* linha;  // the stored row's settings
        std::function<void(TF_ParametroExportacaoDetalhe&, db::Query&)> confere;
    };
    const Caso casos[] = {
        {"unified: an account with cost centre and one cost object forces and locks it", 1,
         "CODIGO_EMPENHO = 600, CODIGO_OBJETO_CUSTO = 8",
         [](TF_ParametroExportacaoDetalhe& f, db::Query& d) {
             EXPECT_EQ(f.Label5->Caption(), "Conta Contábil");
             // Account 600 is tied to cost object 7 alone, so the stored 8 is replaced by 7 in the
             // row being edited, and the description follows it.
             EXPECT_EQ(d.FieldByName("CODIGO_OBJETO_CUSTO").AsInteger(), 7);
             EXPECT_EQ(d.FieldByName("DESCRICAO_OBJETO_CUSTO").AsString(), "OBJETO 7");
             EXPECT_TRUE(f.DBEdit4->ReadOnly());
             EXPECT_FALSE(f.b_objeto_custo->Enabled());
         }},
        {"unified: an account without cost centre clears and locks it", 1,
         "CODIGO_EMPENHO = 800, CODIGO_OBJETO_CUSTO = 8",
         [](TF_ParametroExportacaoDetalhe& f, db::Query& d) {
             // Account 800 is the one with POSSUI_CENTRO_CUSTO = 0: the stored 8 becomes null
             // instead of being replaced, and the field is locked all the same.
             EXPECT_TRUE(d.FieldByName("CODIGO_OBJETO_CUSTO").IsNull());
             EXPECT_TRUE(f.DBEdit4->ReadOnly());
             EXPECT_FALSE(f.b_objeto_custo->Enabled());
         }},
        {"unified: an account that apportions to two leaves the cost object free", 1,
         "CODIGO_EMPENHO = 500, CODIGO_OBJETO_CUSTO = 8",
         [](TF_ParametroExportacaoDetalhe& f, db::Query& d) {
             // Account 500 is tied to objects 7 and 8. With two candidates nothing can be forced,
             // so the stored 8 stays and the user may change it.
             EXPECT_EQ(d.FieldByName("CODIGO_OBJETO_CUSTO").AsInteger(), 8);
             EXPECT_FALSE(f.DBEdit4->ReadOnly());
             EXPECT_TRUE(f.b_objeto_custo->Enabled());
         }},
        {"own commitments: the label and the cost object are left alone; switches shown", 0,
         "CODIGO_EMPENHO = 800, CODIGO_OBJETO_CUSTO = 8, TIPO_TOLERANCIA_EXPEDICAO = 'E', NUMERACAO_AUTOMATICA_PROFORMA = 1,"
         " INCLUI_VALOR_CONTAINER_XML = 1, ATIVA_CONTROLE_FINANCEIRO_OP = 1",
         [](TF_ParametroExportacaoDetalhe& f, db::Query& d) {
             EXPECT_EQ(f.Label5->Caption(), "Empenho");
             // The same 800 that loses its cost object under the unified plan keeps 8 here,
             // because with PLANO_CONTAS_UNIFICADO = 0 the account's cost centre plays no part.
             EXPECT_EQ(d.FieldByName("CODIGO_OBJETO_CUSTO").AsInteger(), 8);
             // The tolerance kind unlocks one of two fields: 'E' opens DBEdit17 and locks
             // DBEdit18, and 'P' in the next case does the reverse.
             EXPECT_TRUE(f.DBEdit17->Enabled());
             EXPECT_FALSE(f.DBEdit18->Enabled());
             EXPECT_TRUE(f.GroupBox7->Enabled());
             EXPECT_FALSE(f.GroupBox3->Enabled());
             // The base row stores UTILIZA_INTEGRACAO_OSGT = 0, and this case leaves it so.
             EXPECT_FALSE(f.gbThomson->Enabled());
             EXPECT_TRUE(f.dbeValorCoberturaContainer->Enabled());
             EXPECT_TRUE(C<ui::DBEdit>(f, "dbeHistoricoInvoiceSaldo").Enabled());
             EXPECT_FALSE(C<ui::SpeedButton>(f, "btnEspecieInvoiceSaldo").Enabled()) << "the kinds stay locked";
             EXPECT_EQ(f.PageControl1->ActivePageIndex(), 0);
         }},
        {"switches off: their settings locked", 0, "TIPO_TOLERANCIA_EXPEDICAO = 'P'",
         [](TF_ParametroExportacaoDetalhe& f, db::Query&) {
             EXPECT_FALSE(f.DBEdit17->Enabled());
             EXPECT_TRUE(f.DBEdit18->Enabled());
             EXPECT_FALSE(f.GroupBox7->Enabled());
             EXPECT_FALSE(f.dbeValorCoberturaContainer->Enabled());
             EXPECT_FALSE(C<ui::DBEdit>(f, "dbeHistoricoInvoiceSaldo").Enabled());
             EXPECT_FALSE(C<ui::SpeedButton>(f, "btnHistoricoInvoiceSaldo").Enabled());
             EXPECT_TRUE(C<ui::DBEdit>(f, "dbeEspecieInvoiceSaldo").Enabled()) << "tag 99 keeps its state";
             // The base row doesn't set UTILIZA_PROFORMA, so the rights can't be ticked and the
             // prefix can't be typed.
             EXPECT_TRUE(f.cxGrid2->ColumnByField("RETIFICAR")->ReadOnly());
             EXPECT_TRUE(C<ui::DBEdit>(f, "dbePrefixoProforma").ReadOnly());
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from a newly inserted row. Without this, settings from an earlier case,
        // such as the container switch, would still be on in the next. The configuration is
        // likewise written every time, and both before the form opens, since its show reads them.
        LinhaBase();
        Run(QStringLiteral("UPDATE TARVO.CONFIG_TARVO SET PLANO_CONTAS_UNIFICADO = %1").arg(c.unificado));
        Run(QStringLiteral("UPDATE TARVO_VEN.PARAMETRO_EXPORTACAO SET %1 WHERE CODIGO_EMPRESA = 27").arg(QString::fromLatin1(c.linha)));
        ComRegistro(c.confere);
    }
}

// The switches while editing: each clears what depends on it, and only that.
TEST_F(ParametroExportacaoDetalhe, SwitchesClearTheSettingsThatDependOnThem) {
    // Every switch starts on with its dependent settings filled, so that each clearing below is a
    // visible change and not a value that was already zero.
    Run(QStringLiteral("UPDATE TARVO_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_PROFORMA = 1, UTILIZA_WORKFLOW_PROFORMA = 1,"
                       " UTILIZA_PROCESSO_WEB_PROFORMA = 1, INCLUI_VALOR_CONTAINER_XML = 1,"
                       " VALOR_COBERTURA_CONTAINER = 5000, ATIVA_CONTROLE_FINANCEIRO_OP = 1, TIPO_BAIXA_INVOICE = 1,"
                       " CODIGO_HISTORICO_SALDO = 10, UTILIZA_INTEGRACAO_OSGT = 1, OSGT_PERMITE_EDITAR_INVOICE = 1,"
                       " OSGT_PERMITE_EDITAR_CONTAINER = 1, OSGT_PERMITE_EDITAR_CONTRATO = 1, OSGT_ENVIO_EXPEDICAO = 'S',"
                       " OSGT_ENVIO_EXPEDICAO_PACOTE = 'V' WHERE CODIGO_EMPRESA = 27"));
    // A stored user and signature are put in place to show at the end that switching the proforma
    // off reaches neither.
    Usuario(101, "ANA", 1, 1, 0, 0);
    Assina(QByteArray("\x01\x02", 2));
    ComRegistro([&](TF_ParametroExportacaoDetalhe& f, db::Query& d) {
        ui::FormDriver driver(f);
        EXPECT_FALSE(f.cxGrid2->ColumnByField("RETIFICAR")->ReadOnly());
        // The stored value is 1, so this click unticks the switch.
        driver.Click(QStringLiteral("ckbUtilizaProforma"));
        EXPECT_EQ(d.FieldByName("UTILIZA_WORKFLOW_PROFORMA").AsInteger(), 0);
        EXPECT_EQ(d.FieldByName("UTILIZA_PROCESSO_WEB_PROFORMA").AsInteger(), 0);
        EXPECT_FALSE(f.chkUtilizaWorkflowProforma->Enabled());
        EXPECT_TRUE(C<ui::DBEdit>(f, "edtURLCriptograficaProforma").ReadOnly());
        for (const char* campo : {"MANUTENCAO", "FECHAR", "REABRIR", "RETIFICAR"})
            EXPECT_TRUE(f.cxGrid2->ColumnByField(QString::fromLatin1(campo))->ReadOnly()) << campo;

        // The amount falls from 5000 to 0 along with its switch, and its field is locked.
        driver.Click(QStringLiteral("cbIncluiValorCoberturaContainer"));
        EXPECT_EQ(d.FieldByName("VALOR_COBERTURA_CONTAINER").AsFloat(), 0);
        EXPECT_FALSE(f.dbeValorCoberturaContainer->Enabled());

        driver.Click(QStringLiteral("cbAtivaContorleOrdemPagamento"));
        EXPECT_EQ(d.FieldByName("ATIVA_CONTROLE_FINANCEIRO_OP").AsInteger(), 0);
        // Unlike the container amount, the settlement type and the history keep their values when
        // their switch goes off; the fields are only locked.
        EXPECT_EQ(d.FieldByName("TIPO_BAIXA_INVOICE").AsInteger(), 1);
        EXPECT_EQ(d.FieldByName("CODIGO_HISTORICO_SALDO").AsInteger(), 10);
        EXPECT_FALSE(C<ui::DBEdit>(f, "dbeTipoBaixaInvoiceSaldo").Enabled());

        driver.Click(QStringLiteral("cxUtilizaIntegracaoOSGT"));
        for (const char* campo : {"OSGT_PERMITE_EDITAR_INVOICE", "OSGT_PERMITE_EDITAR_CONTAINER", "OSGT_PERMITE_EDITAR_CONTRATO"})
            EXPECT_EQ(d.FieldByName(campo).AsInteger(), 0) << campo;
        EXPECT_FALSE(f.gbThomson->Enabled());

        // The row starts as 'S' with packages 'V', which is index 0. Going to index 1 first makes
        // both changes visible, and coming back shows that the package setting follows in each
        // direction.
        f.cxDBRadioGroupThomsonExpedicaoProcesso->SetItemIndex(1);
        EXPECT_EQ(d.FieldByName("OSGT_ENVIO_EXPEDICAO").AsString(), "A");
        EXPECT_EQ(d.FieldByName("OSGT_ENVIO_EXPEDICAO_PACOTE").AsString(), "U") << "Assíncrono: Único";
        f.cxDBRadioGroupThomsonExpedicaoProcesso->SetItemIndex(0);
        EXPECT_EQ(d.FieldByName("OSGT_ENVIO_EXPEDICAO_PACOTE").AsString(), "V") << "Síncrono: Vários";

        f.cxDBRadioGroup2->SetItemIndex(0);
        EXPECT_TRUE(f.DBEdit17->Enabled());
        EXPECT_FALSE(f.DBEdit18->Enabled());
    });
    // Read after the form has closed with its edit cancelled, so these three show what reached the
    // database and not what the form displayed.
    EXPECT_EQ(Usuarios(), "ANA:1100") << "stored users stay";
    EXPECT_EQ(Gravado("ASSINATURA_PROFORMA").AsBytes(), QByteArray("\x01\x02", 2)) << "the stored signature stays";
    EXPECT_EQ(Gravado("UTILIZA_WORKFLOW_PROFORMA").AsInteger(), 1) << "nothing saved";
}

// Users are written at once, the rights follow each other as each tick is applied.
TEST_F(ParametroExportacaoDetalhe, UsersAndTheirRightsAreWrittenAtOnce) {
    // With the proforma switch off the rights columns are read-only, so it has to be on before the
    // form opens.
    Run(QStringLiteral("UPDATE TARVO_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_PROFORMA = 1 WHERE CODIGO_EMPRESA = 27"));
    Usuario(101, "ANA", 1, 1, 1, 1);
    ComRegistro([&](TF_ParametroExportacaoDetalhe& f, db::Query& d) {
        EscolheUsuario(QStringLiteral("BRU"));
        ui::FormDriver(f).Click(QStringLiteral("b_addUsuario"));
        // No save was clicked: the new user is already in the table, starting with maintenance
        // alone.
        EXPECT_EQ(Usuarios(), "ANA:1111,BRUNO:1000");

        Marca(f, "ANA", "MANUTENCAO", false);
        EXPECT_EQ(Usuarios(), "ANA:0001,BRUNO:1000") << "closing and reopening go, rectifying stays";
        // ANA still has the right to rectify, so it is taken away first to make the next tick a
        // real change: 0001 becomes 0000, then 1001.
        Marca(f, "ANA", "RETIFICAR", false);
        Marca(f, "ANA", "RETIFICAR", true);
        EXPECT_EQ(Usuarios(), "ANA:1001,BRUNO:1000") << "rectifying brings maintenance";
        Marca(f, "BRUNO", "FECHAR", true);
        EXPECT_EQ(Usuarios(), "ANA:1001,BRUNO:1100");

        // Neither the inactive employee, the one without a user name nor a user
        // of the company is offered.
        dialogs.ExpectModal(QStringLiteral("F_PesquisaGlobal5"), [&](ui::Form& p) {
            EXPECT_EQ(pesquisa->Query.RecordCount(), 0);
            // The list is empty, so the search is left by cancelling and no user is added.
            p.SetModalResult(ui::mrCancel);
        });
        ui::FormDriver(f).Click(QStringLiteral("b_addUsuario"));

        // Two users are stored, and each removal asks its own question, so an answer is queued
        // before each click.
        for (int i = 0; i < 2; ++i) {
            dialogs.ExpectMessage(QStringLiteral("Deseja excluir registro?")).Answer(ui::mrYes);
            ui::FormDriver(f).Click(QStringLiteral("b_excUsuario"));
        }
        EXPECT_TRUE(f.Q_ProformaUsuario->IsEmpty());
        EXPECT_EQ(Usuarios(), "");
        EXPECT_EQ(d.State(), db::DataSetState::Edit) << "the form stays on the parameter row";
        EXPECT_EQ(d.FieldByName("CODIGO_EMPRESA").AsInteger(), 27);
        ui::FormDriver(f).Click(QStringLiteral("b_excUsuario"));  // nothing to remove: no question
    });
    // Counts the queued dialogs that never appeared. Zero proves that every question and search
    // expected above was really shown.
    EXPECT_EQ(dialogs.PendingSteps(), 0u);
}

// A new parameter row is saved before its first user; a refused save adds nobody.
TEST_F(ParametroExportacaoDetalhe, AddingAUserToANewRowSavesTheRowFirst) {
    // The refused pass has to come first: the saved one leaves a row for company 28 behind, and
    // the count of 0 expected after a refusal would then fail.
    for (const bool recusa : {true, false}) {
        SCOPED_TRACE(recusa ? "refused" : "saved");
        ComRegistro(
            [&](TF_ParametroExportacaoDetalhe& f, db::Query& d) {
                // The fixture creates company 28 but no parameter row for it, so its code is free
                // for the new row.
                Poe(d, "CODIGO_EMPRESA", 28);
                ui::FormDriver(f).Click(QStringLiteral("ckbUtilizaProforma"));
                if (recusa) {
                    // This switch, turned on with no amount given, is the only difference in the
                    // row between the two passes, and it is what gets the save refused. No user
                    // search is queued, because it must not open after a refusal.
                    Poe(d, "INCLUI_VALOR_CONTAINER_XML", 1);
                    dialogs.ExpectMessage();
                } else {
                    EscolheUsuario(QStringLiteral("ANA"));
                }
                // A refused save ends the click with Abort. It is caught here so that
                // `ComRegistro` can still cancel the row and close the form.
                try {
                    ui::FormDriver(f).Click(QStringLiteral("b_addUsuario"));
                } catch (const Abort&) {
                }
                if (!recusa) {
                    // After the row is saved the form is editing it again, so the user can carry
                    // on. The cancel on the way out then no longer undoes the insert.
                    EXPECT_EQ(d.State(), db::DataSetState::Edit);
                }
            },
            true);
        EXPECT_EQ(fx.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"TARVO_VEN.PARAMETRO_EXPORTACAO\" WHERE CODIGO_EMPRESA = 28")).AsInteger(),
                  recusa ? 0 : 1);
        EXPECT_EQ(Usuarios(28), recusa ? "" : "ANA:1000");
        EXPECT_EQ(dialogs.PendingSteps(), 0u);
    }
}

// The signature is written by its own statement at once; any file's bytes are
// stored; the picture shows what Qt can decode.
TEST_F(ParametroExportacaoDetalhe, SignatureIsStoredAtOnceAndRemovedOnConfirmation) {
    const QString png = Png(QStringLiteral("assinatura.png"));
    // The inner block closes the file before the form reads it, so the text has been written out
    // by then.
    const QString texto = pasta.filePath(QStringLiteral("nota.txt"));
    {
        QFile f(texto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no picture");
    }
    Run(QStringLiteral("UPDATE TARVO_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_PROFORMA = 1 WHERE CODIGO_EMPRESA = 27"));
    ComRegistro([&](TF_ParametroExportacaoDetalhe& f, db::Query& d) {
        auto& imagem = C<ui::DBImage>(f, "imgAssinatura");
        dialogs.ExpectFile(ui::DialogKind::OpenFile).Value(png);
        ui::FormDriver(f).Click(QStringLiteral("btnAdicionaAssinatura"));
        // The database already holds the file's bytes while the parameter row is still being
        // edited, which shows that storing the signature doesn't wait for the save.
        EXPECT_EQ(Gravado("ASSINATURA_PROFORMA").AsBytes(), Bytes(png));
        EXPECT_FALSE(imagem.Empty());
        EXPECT_EQ(d.State(), db::DataSetState::Edit);

        dialogs.ExpectFile(ui::DialogKind::OpenFile).Value(texto);
        ui::FormDriver(f).Click(QStringLiteral("btnAdicionaAssinatura"));
        // The text replaces the earlier picture in the table, yet the image on the form is empty
        // because these bytes can't be decoded.
        EXPECT_EQ(Gravado("ASSINATURA_PROFORMA").AsBytes(), QByteArray("no picture"));
        EXPECT_TRUE(imagem.Empty());

        dialogs.ExpectFile(ui::DialogKind::OpenFile).Answer(ui::mrCancel);
        ui::FormDriver(f).Click(QStringLiteral("btnAdicionaAssinatura"));

        // The refusal is tried first, while there is still a signature to keep; after the
        // confirmed removal a "no" would prove nothing.
        dialogs.ExpectMessage(QStringLiteral("Deseja remover a Assinatura Proforma ?")).Answer(ui::mrNo);
        ui::FormDriver(f).Click(QStringLiteral("btnExcluiAssinatura"));
        EXPECT_FALSE(Gravado("ASSINATURA_PROFORMA").IsNull());
        dialogs.ExpectMessage(QStringLiteral("Deseja remover a Assinatura Proforma ?")).Answer(ui::mrYes);
        ui::FormDriver(f).Click(QStringLiteral("btnExcluiAssinatura"));
        EXPECT_TRUE(Gravado("ASSINATURA_PROFORMA").IsNull());
        EXPECT_TRUE(d.FieldByName("ASSINATURA_PROFORMA").IsNull());

        // The dialog hands back a path whose file is gone. The handler throws, and the field keeps
        // the null left by the removal above.
        QFile(png).remove();
        dialogs.ExpectFile(ui::DialogKind::OpenFile).Value(png);
        EXPECT_THROW(f.btnAdicionaAssinaturaClick(nullptr), std::runtime_error) << "an unreadable file writes nothing";
        EXPECT_TRUE(d.FieldByName("ASSINATURA_PROFORMA").IsNull());
    });
    EXPECT_EQ(dialogs.PendingSteps(), 0u);
}

// On a row not stored yet the statement changes nothing; the post that follows
// inserts the row without the picture.
TEST_F(ParametroExportacaoDetalhe, SignatureOfANewRowIsNotWrittenByItsInsert) {
    const QString png = Png(QStringLiteral("nova.png"));
    ComRegistro(
        [&](TF_ParametroExportacaoDetalhe& f, db::Query& d) {
            Poe(d, "CODIGO_EMPRESA", 28);
            ui::FormDriver(f).Click(QStringLiteral("ckbUtilizaProforma"));
            dialogs.ExpectFile(ui::DialogKind::OpenFile).Value(png);
            ui::FormDriver(f).Click(QStringLiteral("btnAdicionaAssinatura"));
            // Inside the form the field does hold the picture; only the stored row, checked after
            // the form closes, is without it.
            EXPECT_EQ(d.FieldByName("ASSINATURA_PROFORMA").AsBytes(), Bytes(png));
        },
        true);
    // `ComRegistro` cancels whatever is pending, so a row found here was inserted by the click on
    // the signature button itself.
    EXPECT_EQ(fx.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"TARVO_VEN.PARAMETRO_EXPORTACAO\" WHERE CODIGO_EMPRESA = 28")).AsInteger(), 1);
    EXPECT_TRUE(Gravado("ASSINATURA_PROFORMA", 28).IsNull());
    EXPECT_TRUE(Gravado("ASSINATURA_PROFORMA", 27).IsNull()) << "no other row touched";
}

// A picture of the proforma pages with a user and a signature, for a person to look at.
TEST_F(ParametroExportacaoDetalhe, PicturesOfTheProformaPages) {
    // The trailing slash matters, as the file names are appended directly to this text.
    const QString destino = QStringLiteral(TARVO_BINARY_DIR "/form-snapshots/parametro-exportacao/");
    QDir().mkpath(destino);
    Run(QStringLiteral("UPDATE TARVO_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_PROFORMA = 1 WHERE CODIGO_EMPRESA = 27"));
    Usuario(101, "ANA", 1, 1, 0, 1);
    Assina(Bytes(Png(QStringLiteral("a.png"), Qt::darkGreen)));
    ComRegistro([&](TF_ParametroExportacaoDetalhe& f, db::Query&) {
        // The outer tab is brought to the front first, so that the pages of the inner PageControl2
        // are the ones visible in the pictures.
        f.PageControl1->SetActivePage(f.findChild<ui::TabSheet*>(QStringLiteral("tabProforma")));
        auto* paginas = f.findChild<ui::PageControl*>(QStringLiteral("PageControl2"));
        for (int i = 0; i < paginas->PageCount(); ++i) {
            paginas->SetActivePageIndex(i);
            // One file for each inner page, named after the page's object name, so a later run
            // writes to the same names.
            EXPECT_TRUE(ui::SaveFormPng(f, destino + QStringLiteral("proforma-") + paginas->Page(i)->objectName() + QStringLiteral(".png")));
        }
        // The pictures themselves are not compared with anything. These two checks make sure that
        // they show a signature and one user.
        EXPECT_FALSE(C<ui::DBImage>(f, "imgAssinatura").Empty());
        EXPECT_EQ(f.Q_ProformaUsuario->RecordCount(), 1);
    });
}

}  // namespace
