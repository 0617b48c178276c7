// End to end on the demo database as the host creates it: the record form shown
// for a new natural person refuses the demo person's CPF and fills city and state
// from a registered postal code; a consultation of the demo client through the
// local document manager writes its occurrence, which another connection reads
// once the form's transaction is committed.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTemporaryDir>

#include "SefazFixture.h"
#include "SessaoDemo.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "platform/db/NativeStatement.h"
#include "platform/ui/FormDriver.h"

namespace {

using namespace U_Entidade2_Detalhe;

QString Arquivo(const QTemporaryDir& pasta) {
    const QString arquivo = pasta.filePath(QStringLiteral("tarvo.db"));
    host::HostDatabase criada(arquivo);
    return arquivo;
}

// Moves the focus as the user does; a refused exit ends silently, as the
// application drops the silent abort.
void Vai(ui::FormDriver& tela, const char* controle) {
    try {
        tela.Focus(QString::fromLatin1(controle));
    } catch (const Abort&) {
    }
}

TEST(EntidadeVerificacoesEndToEnd, ANewPersonWithTheDemoCpfIsRefusedAndThePostalCodeFillsTheCity) {
    ui::ScriptedDialogs dialogs([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    QTemporaryDir pasta;
    entidadestest::SessaoDemo sessao(Arquivo(pasta));
    auto* form = new TF_Entidade2_Detalhe;
    F_Entidade2_Detalhe = form;
    form->PreparaDetalhe(0, true);
    form->situacao = "N";
    dialogs.ExpectModal(form->Name(), [&](ui::Form& f) {
        ui::FormDriver tela(f);
        tela.Widget("dbrgFormaJuridica")->findChildren<QRadioButton*>().at(1)->click();
        ui::FormDriver::ProcessEvents();
        EXPECT_EQ(form->Label13->Caption(), "CPF");
        EXPECT_EQ(form->qryEntidade->FieldByName("RG_INSCRICAO").AsString(), "ISENTO");
        EXPECT_EQ(form->qryEntidade->FieldByName("DESCRICAO_PAIS").AsString(), "BRASIL");
        dialogs.ExpectMessage("Este CPF com a Inscrição Estadual \"ISENTO\" já existe!");
        tela.Type("dbeCPF_CNPJ", "52998224725");
        Vai(tela, "dbeNome");
        EXPECT_EQ(tela.FocusedName(), "dbeInscricaoEstadual") << "the registration tells the two apart";
        form->qryEntidade->FieldByName("RG_INSCRICAO").SetAsString("13.123.456-7");
        tela.Type("dbeCEP", "78005000");
        Vai(tela, "dbeEmail");
        EXPECT_EQ(form->qryEntidade->FieldByName("CEP").AsString(), "78005-000");
        EXPECT_EQ(form->qryEntidade->FieldByName("CIDADE").AsString(), "CUIABA");
        EXPECT_EQ(form->qryEntidade->FieldByName("UF").AsString(), "MT");
        EXPECT_EQ(form->qryEntidade->FieldByName("ENDERECO").AsString(), QStringLiteral("RUA CONCEIÇÃO"));
        // Leaving the unsaved new row: No drops it and the form closes.
        dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::IDNO);
        tela.Click("B_Sair");
    });
    form->ShowModal();
    form->Free();
    if (sessao.Dados().Database1.InTransaction()) sessao.Dados().Database1.Rollback();
}

TEST(EntidadeVerificacoesEndToEnd, TheConsultationsOccurrenceIsReadBackOnceCommitted) {
    // The form keeps the registry's consultation dialog, whatever an earlier test left.
    struct Fabrica {
        TFabricaFormulario antes = std::exchange(
            CriaConsultaSefaz, [](QObject* dono) -> ui::Form* { return new U_SEFAZ::TF_SEFAZ(dono); });
        ~Fabrica() { CriaConsultaSefaz = antes; }
    } fabrica;
    ui::ScriptedDialogs dialogs([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    testsupport::SoapTestServer manager;
    manager.AnswerBody(sefaztest::kCaminho, sefaztest::Ativo().toUtf8());
    QTemporaryDir pasta;
    const QString arquivo = Arquivo(pasta);
    const auto ocorrencias = [&arquivo] {
        db::Connection outra;
        outra.Open(arquivo);
        db::NativeStatement st(outra, R"(SELECT COUNT(*) FROM "TARVO_FIN.OCORRENCIA_CLIENTE"
                                          WHERE CODIGO_CLIENTE = 6701 AND HISTORICO = 'Consulta Automática Sefaz')");
        return st.Step() ? st.ColumnValue(0).AsInteger() : -1;
    };
    {
        entidadestest::SessaoDemo sessao(arquivo);
        db::Connection& conexao = sessao.Conexao();
        conexao.Execute(QStringLiteral("BEGIN TARVO.PKG_TARVO.SET_EMPRESA(1); END;"));
        db::Params p;
        p.Add(QStringLiteral("P"), manager.Port());
        conexao.Execute(QStringLiteral("UPDATE TARVO_NFE.PARAMETROS SET EDOC_HOST = 'http://127.0.0.1', EDOC_PORTA = :P "
                                       "WHERE CODIGO_EMPRESA = 1"),
                        p);
        auto* form = new TF_Entidade2_Detalhe;
        F_Entidade2_Detalhe = form;
        form->PreparaDetalhe(6701, false);
        ASSERT_TRUE(conexao.InTransaction());
        form->ConsultarDadosSefaz("67016701000150", "MT", 6701, 6701, TTipoConsulta::Consulta);
        EXPECT_EQ(ocorrencias(), 0) << "not before the commit";
        sessao.Dados().Database1.Commit();
        form->Free();
    }
    EXPECT_EQ(manager.Requests().size(), 1u);
    EXPECT_EQ(ocorrencias(), 1);
}

}  // namespace
