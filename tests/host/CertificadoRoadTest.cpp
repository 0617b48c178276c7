// The certificate screen's print road on the demo database, with exports of the
// test's own: a run records nothing as printed unless its document arrived, and
// each connection's runs see only their own orders.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <stdexcept>

#include "host/HandOver.h"
#include "host/HostDatabase.h"
#include "host/screens/ImpressaoCertificado.h"
#include "host/screens/ListaChaves.h"
#include "host/screens/TF_CertificadoInspecao.h"
#include "platform/db/Field.h"
#include "platform/db/NativeStatement.h"
#include "platform/db/Params.h"
#include "platform/print/CaptureOutput.h"
#include "platform/print/Output.h"
#include "platform/print/PrintError.h"
#include "platform/print/ScriptedDialogs.h"
#include "platform/print/Spool.h"
#include "platform/sys/Abort.h"
#include "platform/ui/FormDriver.h"

namespace {

enum class Fim { Imprime, Erro, Aborta };

// What the test's export saw and how it ends: it stamps the demo's batch 2601 as
// a layout does, prints one line and ends as the case says.
struct Exportacao {
    static inline Fim fim = Fim::Imprime;
    static inline QList<double> pedidos;
    static void Imprime(hostabi::TF_CertificadoInspecao* tela) {
        pedidos.clear();
        db::Query& relatorio = tela->Q_Relatorio();
        for (relatorio.First(); !relatorio.Eof(); relatorio.Next()) {
            const double pedido = relatorio.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
            if (!pedidos.contains(pedido)) pedidos << pedido;
        }
        db::Params p;
        p.Add(QStringLiteral("N"), tela->NumeroDocumento);
        static_cast<host::TF_CertificadoInspecao*>(tela)->Conexao().Execute(
            QStringLiteral("UPDATE TARVO_PCP.LOTE_ENTRADA SET TIPO_DOCUMENTO = 'C', NUMERO_DOCUMENTO = :N WHERE ID_LOTE_ENTRADA = 2601"), p);
        tela->RDprint1().Imp(12, 4, QStringLiteral("CERTIFICADO"));
        if (fim == Fim::Erro) throw std::runtime_error("falhou");
        if (fim == Fim::Aborta) throw Abort();
    }
};

struct Sessao {
    explicit Sessao(const QString& arquivo) : banco(arquivo), tela(nullptr, banco.Connection()) {
        host::OpenHostSession(banco.Connection(), host::HandOver::FromSettings());
        tela.Q_Empresa().Close();
        tela.Q_Empresa().Open();
    }
    host::HostDatabase banco;
    host::TF_CertificadoInspecao tela;
};

class CertificadoRoadTest : public ::testing::Test {
protected:
    CertificadoRoadTest() {
        print::SetDefaultSpoolFolder(pasta.filePath(QStringLiteral("spool")));
        a = std::make_unique<Sessao>(pasta.filePath(QStringLiteral("tarvo.db")));
        a->tela.RDprint1().SetSaida(saida);
        Exportacao::fim = Fim::Imprime;
    }
    ~CertificadoRoadTest() override { print::SetDefaultSpoolFolder(QString()); }

    void Imprime(Sessao& s, QList<double> pedidos, bool preview = false) {
        s.tela.SelecionaPedidos(pedidos);
        QString erro;
        ASSERT_TRUE(s.tela.Define(QStringLiteral("edCertificado"), QStringLiteral("4501"), erro)) << erro.toStdString();
        host::ImprimeCertificado(s.tela, *host::FormularioDe(QStringLiteral("ex_impressao_certificado_sanitario_quelvar")),
                                 &Exportacao::Imprime, preview);
    }
    QString Carimbo() {
        db::NativeStatement s = a->banco.Connection().Prepare(
            QStringLiteral("SELECT TIPO_DOCUMENTO || NUMERO_DOCUMENTO FROM \"TARVO_PCP.LOTE_ENTRADA\" WHERE ID_LOTE_ENTRADA = 2601"));
        return s.Step() ? s.ColumnValue(0).AsString() : QStringLiteral("?");
    }
    int ChavesDaSessao() {
        db::NativeStatement s = a->banco.Connection().Prepare(QStringLiteral("SELECT COUNT(*) FROM \"TARVO.CLAUSULA_IN\""));
        return s.Step() ? s.ColumnValue(0).AsInteger() : -1;
    }

    QTemporaryDir pasta;
    std::unique_ptr<Sessao> a;
    std::shared_ptr<print::CaptureOutput> saida = std::make_shared<print::CaptureOutput>();
    print::ScriptedDialogs dialogos;
    print::ScopedDialogs instalados{dialogos};
};

TEST_F(CertificadoRoadTest, ADeliveredRunCommitsItsStampAndKeyList) {
    Imprime(*a, {2602, 2601});
    EXPECT_EQ(Exportacao::pedidos, (QList<double>{2601, 2602}));
    EXPECT_EQ(a->tela.PedidosSelecionados(), (QList<double>{2602, 2601}));
    EXPECT_EQ(a->tela.NumeroDocumento, 4501);
    EXPECT_EQ(a->tela.QuantidadeRegistros, 2);
    EXPECT_EQ(saida->Count(), 1);
    EXPECT_EQ(Carimbo(), QStringLiteral("C4501"));
    EXPECT_EQ(ChavesDaSessao(), 2);
}

// An error, the silent abort, an output that fails and a preview each leave the
// batches as they were and no key rows.
TEST_F(CertificadoRoadTest, NothingStaysRecordedThatDidNotReachTheOutput) {
    const struct {
        const char* caso;
        Fim fim;
        bool portaRecusada, preview;
    } casos[] = {
        {"error", Fim::Erro, false, false},
        {"silent abort", Fim::Aborta, false, false},
        {"refused port", Fim::Imprime, true, false},
        {"preview", Fim::Imprime, false, true},
    };
    for (const auto& c : casos) {
        Exportacao::fim = c.fim;
        a->tela.RDprint1().SetSaida(c.portaRecusada ? std::make_shared<print::PortOutput>(
                                                          pasta.filePath(QStringLiteral("sem/pasta/lp0")), QStringLiteral("CP850"))
                                                    : std::shared_ptr<print::Output>(saida));
        bool falhou = false;
        try {
            Imprime(*a, {2601}, c.preview);
        } catch (const print::DeliveryError& e) {
            falhou = c.portaRecusada && !e.Kept().isEmpty();
        } catch (const Abort&) {
            falhou = c.fim == Fim::Aborta;
        } catch (const std::runtime_error&) {
            falhou = c.fim == Fim::Erro;
        }
        EXPECT_EQ(falhou, !c.preview) << c.caso;
        EXPECT_EQ(Carimbo(), QString()) << c.caso;
        EXPECT_EQ(ChavesDaSessao(), 0) << c.caso;
        EXPECT_FALSE(print::TextPrinter::DocumentoAberto()) << c.caso;
    }
    ASSERT_EQ(dialogos.previews.size(), 1u);
    EXPECT_EQ(dialogos.previews[0].botaoImprimir, print::EstadoBotao::Invisivel);
    EXPECT_EQ(saida->Count(), 0);
}

// One clerk's orders filed on one connection while another clerk prints on
// another: each run reads only the orders of its own. (Two runs' transactions
// take turns on the database's write lock; the busy time-out covers the wait.)
TEST_F(CertificadoRoadTest, RunsOnTwoConnectionsNeverSeeEachOthersOrders) {
    Sessao b(pasta.filePath(QStringLiteral("tarvo.db")));
    b.tela.RDprint1().SetSaida(std::make_shared<print::CaptureOutput>());
    host::GravaListaChaves(a->banco.Connection(), 0, {2601});
    Imprime(b, {2602});
    EXPECT_EQ(Exportacao::pedidos, QList<double>{2602});
    Imprime(*a, {2601});
    EXPECT_EQ(Exportacao::pedidos, QList<double>{2601});
    Imprime(b, {2601, 2602});
    EXPECT_EQ(Exportacao::pedidos, (QList<double>{2601, 2602}));
    EXPECT_EQ(ChavesDaSessao(), 1);
}

}  // namespace

namespace {

// The screen as the headless harness saves it: every control the layouts read
// is there, laid out by the builder.
TEST_F(CertificadoRoadTest, TheScreenIsSavedAsAPicture) {
    a->tela.SelecionaPedidos({2601, 2602});
    for (const char* nome : {"DBLookupComboBox1", "DBGrid1", "DBGrid2", "AdrockRadioGroup1", "edCertificado", "lbLayouts",
                             "edSerie", "edVias", "edGrau1", "edGrau2", "edit_notas", "edit_consignatario", "edit_destino",
                             "edit_remetente", "edit_embarcador", "edit_data_emissao", "AdrockDateTimeEdit3", "edtNLacre",
                             "EdtSIF", "edObsGeral", "CheckBox1", "Memo1", "DBMemo1", "CheckBox2", "edtPontoEmbarque",
                             "edtMarca", "edtEstabelecimentoOrigem", "edtRemetente", "edtEmbarcador", "B_Imprime",
                             "B_Visualiza"})
        EXPECT_NE(a->tela.FindComponent(QString::fromLatin1(nome)), nullptr) << nome;
    const QString arquivo = pasta.filePath(QStringLiteral("certificado.png"));
    ASSERT_TRUE(ui::SaveFormPng(a->tela, arquivo));
    const QImage imagem(arquivo);
    EXPECT_FALSE(imagem.isNull());
    EXPECT_GT(imagem.width(), 400);
}

}  // namespace
