// Reading box and pallet labels into another export order: the checks of a box
// and of a pallet read, the moves and the total, the box number cut from the
// barcode, the self-closing message window, the "Manual" box, and labels read
// through a pseudo-terminal standing in for the serial reader.
#include <pty.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "OrdemVendaFixture.h"
#include "export_sales/U_ImpressaoEtiquetasMensagem.h"
#include "export_sales/U_OrdemVendaLeituraEtiquetas.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Sound.h"
#include "platform/ui/ComPortSetup.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/ScopedEnv.h"

namespace {

using Leitura = U_OrdemVendaLeituraEtiquetas::TF_OrdemVendaLeituraEtiquetas;
using Mensagem = U_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem;

const QString kForm = QStringLiteral("F_OrdemVendaLeituraEtiquetas");
const QString kMensagem = QStringLiteral("F_ImpressaoEtiquetasMensagem");

// A 20-character box label of the demo layout: two letters, the box number
// (8 digits from position 3), the plant (2 digits) and a tail.
QString Etiqueta(const char* caixa, const char* fabrica = "27") {
    return QStringLiteral("LB") + QString::fromLatin1(caixa) + QString::fromLatin1(fabrica) + QStringLiteral("ABCDEFGH");
}
QString EtiquetaPallet(int pallet, QChar inicial = u'P') {
    return inicial + QStringLiteral("%1").arg(pallet, 14, 10, QChar(u'0'));
}

class LeituraEtiquetas : public OrdemVendaFixture {
protected:
    void SetUp() override {
        OrdemVendaFixture::SetUp();
        Ordem(200, {{"DESCRICAO", u"DESTINO"}});
        for (int p : {501, 502})
            fx.Insert("TARVO_VEN.PRODUTO", {{"SEQUENCIAL_PRODUTO", p}, {"CODIGO_PRODUTO", p},
                                            {"DESCRICAO", QStringLiteral("PRODUTO %1").arg(p)},
                                            {"QUANTIDADE_CAIXA_PALLET", 40}});
        fx.Insert("TARVO_PCP.PARAMETROS", {{"CODIGO_EMPRESA", 27}, {"MENSAGEM_AUTOMATICA", 0}});
        fx.Insert("TARVO_PCP.PARAMETRO_NUMERO_ETIQUETA", {{"CODIGO_EMPRESA", 27}, {"IMPRIME_EMPRESA", 0}});
        // Layout 20: box number and plant. Layout 12 names the plant only.
        Layout(1, 20, {{"NUMERO_CAIXA", 3, 8}, {"CODIGO_FABRICA", 11, 2}});
        Layout(2, 12, {{"CODIGO_FABRICA", 1, 2}});
        // Pallets: 900 of two boxes, 901 of another type, 902 of the
        // destination, 903 closed, 904 of the other product.
        const struct { int id; const char* tipo; int ordem; const char* situacao; int produto; } pallets[] = {
            {900, "N", 100, "A", 501}, {901, "X", 100, "A", 501}, {902, "N", 200, "A", 501},
            {903, "N", 100, "E", 501}, {904, "N", 100, "A", 502}};
        for (const auto& p : pallets)
            fx.Insert("TARVO_PCP.PALLET", {{"ID_PALLET", p.id}, {"TIPO_PALLET", QString::fromLatin1(p.tipo)},
                                           {"ID_ORDEM_VENDA", p.ordem}, {"SITUACAO", QString::fromLatin1(p.situacao)},
                                           {"SEQUENCIAL_PRODUTO", p.produto}});
        Caixa(1, "00000001");
        Caixa(2, "00000002", {{"EXPEDIDO", 1}});
        Caixa(3, "00000003", {{"CANCELADO", 1}});
        Caixa(4, "00000004", {{"ID_ORDEM_VENDA", db::Value()}});
        Caixa(5, "00000005", {{"ID_ORDEM_VENDA", 200}});
        Caixa(6, "00000006", {{"SEQUENCIAL_PRODUTO", 502}});
        Caixa(7, "00000007", {{"ID_PALLET", 900}});
        Caixa(8, "00000008", {{"ID_PALLET", 900}});
        Caixa(9, "00000009", {{"ID_PALLET", 901}});
        Caixa(10, "00000010", {{"ID_PALLET", 902}, {"ID_ORDEM_VENDA", 200}});
        Caixa(11, "00000011", {{"ID_PALLET", 999}});
        Caixa(12, "00000012");
        Caixa(13, "0000000127");
        Caixa(14, "00000014");
        // A number printed twice: once on a box shipped in a batch order, once on
        // a box still in stock.
        Caixa(15, "00000015", {{"ID_ITEM_PEDIDO_LOTE", 1}, {"EXPEDIDO", 1}});
        Caixa(16, "00000015");
    }
    void Layout(int id, int chave, std::initializer_list<std::tuple<const char*, int, int>> itens) {
        fx.Insert("TARVO_PCP.PARAMETRO_CODIGO_BARRAS", {{"ID_PARAMETRO_CODIGO_BARRAS", id}, {"CAMPO_CHAVE", chave}});
        int n = id * 10;
        for (const auto& [coluna, posicao, digitos] : itens)
            fx.Insert("TARVO_PCP.ITEM_PARAMETRO_CODIGO_BARRAS",
                      {{"ID_ITEM_PARAMETRO_CODIGO_BARRAS", ++n}, {"ID_PARAMETRO_CODIGO_BARRAS", id},
                       {"COLUNA_RELACIONADA", QString::fromLatin1(coluna)}, {"POSICAO", posicao},
                       {"QTD_DIGITOS", digitos}});
    }
    void Caixa(int id, const char* numero, const testsupport::ColumnValues& extra = {}) {
        testsupport::ColumnValues v = {{"ID_LOTE_ENTRADA", id}, {"ID_ORDEM_VENDA", 100}, {"SEQUENCIAL_PRODUTO", 501},
                                       {"NUMERO_CAIXA", QString::fromLatin1(numero)}, {"CODIGO_EMPRESA", 27}};
        for (const auto& [c, valor] : extra) {
            bool trocou = false;
            for (auto& [coluna, atual] : v)
                if (coluna == c) atual = valor, trocou = true;
            if (!trocou) v.emplace_back(c, valor);
        }
        fx.Insert("TARVO_PCP.LOTE_ENTRADA", v);
    }
    // The station's reader port; empty: the station has no row.
    void Porta(const QString& porta) {
        Estacao(porta, 9600, 8, 1, QStringLiteral("Nenhum"), QStringLiteral("Nenhum"));
    }
    void Estacao(const QString& porta, const db::Value& taxa, const db::Value& dados, const db::Value& parada,
                 const db::Value& paridade, const db::Value& fluxo) {
        Run(QStringLiteral("DELETE FROM TARVO_PCP.PARAMETRO_BALANCA"));
        fx.Insert("TARVO_PCP.PARAMETRO_BALANCA",
                  {{"ESTACAO", U_TARVO::NomeEstacao().toUpper()}, {"CODIGO_EMPRESA", 27}, {"PORTA_LEITOR", porta},
                   {"BITS_SEGUNDOS_LEITOR", taxa}, {"BITS_DADOS_LEITOR", dados}, {"BITS_PARADA_LEITOR", parada},
                   {"PARIDADE_LEITOR", paridade}, {"CONTROLE_FLUXO_LEITOR", fluxo}});
    }
    void Automatica(int valor) { Run(QStringLiteral("UPDATE TARVO_PCP.PARAMETROS SET MENSAGEM_AUTOMATICA = %1").arg(valor)); }
    int OrdemDaCaixa(int id) {
        db::Params p;
        p.Add(QStringLiteral("I"), id);
        return fx.Scalar(QStringLiteral("SELECT ID_ORDEM_VENDA FROM \"TARVO_PCP.LOTE_ENTRADA\" WHERE ID_LOTE_ENTRADA = :I"), p)
            .AsInteger();
    }
    int OrdemDoPallet(int id) {
        db::Params p;
        p.Add(QStringLiteral("I"), id);
        return fx.Scalar(QStringLiteral("SELECT ID_ORDEM_VENDA FROM \"TARVO_PCP.PALLET\" WHERE ID_PALLET = :I"), p)
            .AsInteger();
    }
    int NaOrdem(int ordem) {
        db::Params p;
        p.Add(QStringLiteral("O"), ordem);
        return fx.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"TARVO_PCP.LOTE_ENTRADA\" WHERE ID_ORDEM_VENDA = :O"), p)
            .AsInteger();
    }

    // The reading window for order 100 to 200 and product 501, the script run
    // while it is shown. A station without a port first shows its message.
    void Le(const std::function<void(Leitura&)>& script, bool semPorta = false) {
        auto* f = new Leitura;
        f->OrdemVendaOrigem = 100;
        f->OrdemVendaDestino = 200;
        f->CodigoProduto = QStringLiteral("501");
        dialogs.ExpectModal(kForm, [&](ui::Form& janela) {
            script(*f);
            janela.SetModalResult(ui::mrCancel);
        });
        if (semPorta)
            Espera(QStringLiteral("É necessário configurar a porta do Leitor\rnos \"Parâmetros de Produção\"!"), *f, false);
        f->ShowModal();
        f->Free();
    }
    // The next message of the window: its text, whether its timer runs, and
    // how it closes (the timer firing, shortened to the next turn of the event
    // loop, else "&OK").
    void Espera(const QString& texto, Leitura& f, bool automatica) {
        dialogs.ExpectModal(kMensagem, [&f, texto, automatica](ui::Form& janela) {
            auto& m = static_cast<Mensagem&>(janela);
            EXPECT_EQ(m.Label1->Caption(), texto);
            EXPECT_TRUE(m.SpeedButton1->isVisibleTo(&m));
            EXPECT_FALSE(m.SpeedButton2->isVisibleTo(&m));
            EXPECT_EQ(f.Timer2.isActive(), automatica) << texto.toStdString();
            if (automatica) {
                EXPECT_EQ(f.Timer2.interval(), 3000);
                f.Timer2.setInterval(0);
                for (int i = 0; i < 100 && !m.ModalFinished(); ++i) QCoreApplication::processEvents();
                f.Timer2.setInterval(3000);
                EXPECT_TRUE(m.ModalFinished());
            } else {
                m.SpeedButton1->Click();
            }
            EXPECT_EQ(m.resultado, 1);
        });
    }
};

// Each refusal is shown in the message window and moves nothing.
TEST_F(LeituraEtiquetas, RefusalsOfBoxAndPalletReads) {
    Porta(QStringLiteral("/nonexistent/leitor"));
    const struct { QString leitura, texto; } casos[] = {
        {QStringLiteral("LB0000001"), QStringLiteral("Código de Barras não parametrizado!")},
        {QStringLiteral("LB0000000127"), QStringLiteral("Código de barra inválido !")},
        {Etiqueta("99999999"), QStringLiteral("Etiqueta não localizada!")},
        {Etiqueta("00000006"), QStringLiteral("O Produto informado não pertence a caixa lida!")},
        {Etiqueta("00000004"), QStringLiteral("Esta caixa não pertence a nenhuma Ordem de Venda !")},
        {Etiqueta("00000005"), QStringLiteral("Esta caixa não pertence a Ordem de Venda Origem !")},
        {Etiqueta("00000002"), QStringLiteral("Esta caixa está expedida no sistema !")},
        {Etiqueta("00000003"), QStringLiteral("Esta caixa está cancelada no sistema !")},
        {Etiqueta("00000011"), QStringLiteral("Esta caixa pertence a um Pallet não localizado!")},
        {Etiqueta("00000010"), QStringLiteral("Este Pallet não pertence a Ordem de Venda Origem !")},
        {EtiquetaPallet(999), QStringLiteral("Pallet não encontrado !")},
        {QStringLiteral("PX"), QStringLiteral("Pallet não encontrado !")},
        {EtiquetaPallet(904), QStringLiteral("O Produto informado não pertence ao Pallet Lido!")},
        {EtiquetaPallet(902), QStringLiteral("Este Pallet não pertence a Ordem de Venda Origem !")},
        {EtiquetaPallet(903, u'p'), QStringLiteral("Pallet encerrado! ")},
    };
    Le([&](Leitura& f) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.leitura.toStdString());
            Espera(c.texto, f, false);
            f.LeituraDados(c.leitura);
        }
        EXPECT_EQ(f.tot_caixas, 0);
    });
    EXPECT_EQ(NaOrdem(200), 2);  // boxes 5 and 10 were there before
    EXPECT_EQ(OrdemDoPallet(900), 100);
}

// A loose box moves alone; read again it is no longer on the origin. The whole
// pallet moves for a box on it, only when the user agrees; a pallet of another
// type moves and adds nothing to the total.
TEST_F(LeituraEtiquetas, BoxesAndPalletsMoveAndAddToTheTotal) {
    Porta(QStringLiteral("/nonexistent/leitor"));
    const QString palletDaCaixa = QStringLiteral(
        "Esta caixa pertence a um pallet que possui 2 caixas.\r\nSomente será possível transferir todas as caixas do "
        "pallet.\r\nDeseja transferir todas as caixas?");
    Le([&](Leitura& f) {
        f.LeituraDados(QStringLiteral("  ") + Etiqueta("00000001") + QStringLiteral(" "));
        EXPECT_EQ(f.numero_caixa, u"00000001");
        EXPECT_TRUE(f.DadosEntrada.isEmpty());
        Espera(QStringLiteral("Esta caixa não pertence a Ordem de Venda Origem !"), f, false);
        f.LeituraDados(Etiqueta("00000001"));

        dialogs.ExpectMessage(palletDaCaixa).Answer(ui::mrNo);
        f.LeituraDados(Etiqueta("00000007"));
        EXPECT_EQ(f.tot_caixas, 1);
        dialogs.ExpectMessage(palletDaCaixa).Answer(ui::mrYes);
        f.LeituraDados(Etiqueta("00000008"));
        EXPECT_EQ(f.numero_pallet, u"900");
        EXPECT_EQ(f.tot_caixas, 3);

        dialogs.ExpectMessage(QStringLiteral(
                                  "Esta caixa pertence a um pallet que possui 0 caixas.\r\nSomente será possível "
                                  "transferir todas as caixas do pallet.\r\nDeseja transferir todas as caixas?"))
            .Answer(ui::mrYes);
        f.LeituraDados(Etiqueta("00000009"));
        EXPECT_EQ(f.tot_caixas, 3);
        EXPECT_EQ(f.Label4->Caption(), u"Total de Caixas transferidas: 3");

        // The box in stock is the one read; every row of its number moves.
        f.LeituraDados(Etiqueta("00000015"));
        EXPECT_EQ(f.tot_caixas, 4);
    });
    for (int caixa : {1, 7, 8, 9, 15, 16}) EXPECT_EQ(OrdemDaCaixa(caixa), 200) << caixa;
    EXPECT_EQ(OrdemDoPallet(900), 200);
    EXPECT_EQ(OrdemDoPallet(901), 200);
    EXPECT_EQ(OrdemDaCaixa(12), 100);
}

TEST_F(LeituraEtiquetas, PalletLabelAsksAndMovesAllItsBoxes) {
    Porta(QStringLiteral("/nonexistent/leitor"));
    const QString pergunta =
        QStringLiteral("Este Pallet possui: 2 caixas. \r\nDeseja transferir todas as caixas deste pallet?");
    Le([&](Leitura& f) {
        dialogs.ExpectMessage(pergunta).Answer(ui::mrNo);
        f.LeituraDados(EtiquetaPallet(900));
        EXPECT_EQ(OrdemDoPallet(900), 100);
        dialogs.ExpectMessage(pergunta).Answer(ui::mrYes);
        f.LeituraDados(EtiquetaPallet(900, u'p'));
        EXPECT_EQ(f.tot_caixas, 2);
    });
    EXPECT_EQ(OrdemDoPallet(900), 200);
    EXPECT_EQ(OrdemDaCaixa(7), 200);
    EXPECT_EQ(OrdemDaCaixa(8), 200);
}

// With the plant printed after the box number, the number takes its digits too.
TEST_F(LeituraEtiquetas, BoxNumberWithAndWithoutThePlant) {
    Porta(QStringLiteral("/nonexistent/leitor"));
    for (int imprime : {0, 1}) {
        Run(QStringLiteral("UPDATE TARVO_PCP.PARAMETRO_NUMERO_ETIQUETA SET IMPRIME_EMPRESA = %1").arg(imprime));
        Le([&](Leitura& f) {
            f.LeituraDados(Etiqueta("00000001"));
            EXPECT_EQ(f.numero_caixa, imprime ? u"0000000127" : u"00000001");
        });
    }
    EXPECT_EQ(OrdemDaCaixa(1), 200);
    EXPECT_EQ(OrdemDaCaixa(13), 200);
}

// Self-closing messages follow the company's parameter; the message about the
// missing port always waits for the user.
TEST_F(LeituraEtiquetas, MessagesCloseThemselvesOnlyWhenAsked) {
    for (int automatica : {0, 1}) {
        SCOPED_TRACE(automatica);
        Automatica(automatica);
        Le(
            [&](Leitura& f) {
                Espera(QStringLiteral("Etiqueta não localizada!"), f, automatica == 1);
                f.LeituraDados(Etiqueta("99999999"));
                EXPECT_FALSE(f.Timer2.isActive());
                EXPECT_EQ(f.Timer2.interval(), 3000);
            },
            true);
    }
}

// The station's row sets the reader's port up; a value the port does not know
// keeps the port's default (for stop bits and parity, two and space).
TEST_F(LeituraEtiquetas, PortSetUpFromTheStationRow) {
    using sys::FlowControl;
    using sys::Parity;
    using sys::StopBits;
    const db::Value nulo;
    const struct {
        db::Value taxa, dados, parada, paridade, fluxo;
        int eTaxa, eDados;
        StopBits eParada;
        Parity eParidade;
        FlowControl eFluxo;
    } casos[] = {
        {2400, 5, 1, u"Nenhum", u"Nenhum", 2400, 5, StopBits::One, Parity::None, FlowControl::None},
        {4800, 6, 1.5, u"Par", u"Hardware", 4800, 6, StopBits::OneAndHalf, Parity::Even, FlowControl::Hardware},
        {14400, 7, 2, QString::fromUtf8("Ímpar"), u"Software", 14400, 7, StopBits::Two, Parity::Odd, FlowControl::Software},
        {19200, 8, 3, u"Marca", u"Nenhum", 19200, 8, StopBits::Two, Parity::Mark, FlowControl::None},
        {38400, 8, 1, u"Espaço", u"Nenhum", 38400, 8, StopBits::One, Parity::Space, FlowControl::None},
        {1200, 9, nulo, nulo, u"XON", 9600, 8, StopBits::Two, Parity::Space, FlowControl::Hardware},
        {nulo, 4, 1, u"Nenhum", nulo, 9600, 8, StopBits::One, Parity::None, FlowControl::Hardware},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.taxa.AsString().toStdString() + " " + c.paridade.AsString().toStdString());
        Estacao(QStringLiteral("ttyLeitorInexistente"), c.taxa, c.dados, c.parada, c.paridade, c.fluxo);
        Le([&](Leitura& f) {
            const sys::ComPortSettings& s = f.ComPortLeitor.Settings;
            EXPECT_EQ(s.port, u"ttyLeitorInexistente");
            EXPECT_EQ(s.baudRate, c.eTaxa);
            EXPECT_EQ(s.dataBits, c.eDados);
            EXPECT_EQ(s.stopBits, c.eParada);
            EXPECT_EQ(s.parity, c.eParidade);
            EXPECT_EQ(s.flowControl, c.eFluxo);
            // The port could not be opened: labels can still be typed.
            EXPECT_FALSE(f.ComPortLeitor.Connected());
        });
    }
}

// Typed labels: the box opens with "Manual"; Enter reads what it holds and
// empties it.
TEST_F(LeituraEtiquetas, ManualEntry) {
    Porta(QStringLiteral("/nonexistent/leitor"));
    Le([&](Leitura& f) {
        EXPECT_FALSE(f.EdtCodBar->Enabled());
        f.checkManual->SetChecked(true);
        EXPECT_TRUE(f.EdtCodBar->Enabled());
        f.EdtCodBar->SetText(Etiqueta("00000001"));
        QChar enter = u'\r';
        f.EdtCodBarKeyPress(f.EdtCodBar, enter);
        EXPECT_TRUE(f.EdtCodBar->text().isEmpty());
        EXPECT_EQ(f.tot_caixas, 1);
        f.EdtCodBarExit(f.EdtCodBar);  // empty: no read
        EXPECT_EQ(f.tot_caixas, 1);
        f.checkManual->SetChecked(false);
        EXPECT_FALSE(f.EdtCodBar->Enabled());
    });
    EXPECT_EQ(OrdemDaCaixa(1), 200);
}

// The message window's answers: its buttons and Esc.
TEST_F(LeituraEtiquetas, MessageWindowAnswers) {
    const struct { const char* tecla; int resultado, modal; } casos[] = {
        {"SpeedButton2", 6, ui::mrOk}, {"SpeedButton3", 7, ui::mrCancel}, {"SpeedButton1", 1, ui::mrOk}, {"Esc", 7, ui::mrCancel}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecla);
        auto* m = new Mensagem;
        EXPECT_FALSE(m->montagem_pallet);
        dialogs.ExpectModal(kMensagem, [&](ui::Form& f) {
            ui::FormDriver d(f);
            if (QByteArray(c.tecla) == "Esc") d.Press(Qt::Key_Escape);
            else d.Click(QString::fromLatin1(c.tecla));
        });
        EXPECT_EQ(m->ShowModal(), c.modal);
        EXPECT_EQ(m->resultado, c.resultado);
        m->Free();
    }
}

// Each showing of the message window sounds the installation's error sound when
// it names a file, else the beep.
TEST_F(LeituraEtiquetas, MessageWindowSoundsTheErrorSoundOrTheBeep) {
    struct Gravador : sys::SoundPlayer {
        void PlayFile(const QString& path) override { tocados << path; }
        void Beep() override { ++bipes; }
        QStringList tocados;
        int bipes = 0;
    } gravador;
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("erro.wav"));
    QFile f(wav);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RIFF");
    f.close();
    sys::SoundPlayer* anterior = sys::SetSoundPlayer(&gravador);
    const struct { const char* nome; QString ajuste; bool toca; } casos[] = {
        {"set to an existing file", wav, true},
        {"unset", QString(), false},
        {"set to a missing file", dir.filePath(QStringLiteral("nenhum.wav")), false},
    };
    testsupport::ScopedEnv somErro("TARVO_LEITURAETIQUETAS_SOMERRO", std::nullopt);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        gravador.tocados.clear();
        gravador.bipes = 0;
        somErro.Set(c.ajuste.isEmpty() ? std::nullopt : std::optional<QByteArray>(c.ajuste.toLocal8Bit()));
        auto* m = new Mensagem;
        m->Mensagem(QStringLiteral("Etiqueta não localizada!"));
        dialogs.ExpectModal(kMensagem,
                            [](ui::Form& janela) { ui::FormDriver(janela).Click(QStringLiteral("SpeedButton1")); });
        m->ShowModal();
        m->Free();
        EXPECT_EQ(gravador.tocados, c.toca ? QStringList{wav} : QStringList{});
        EXPECT_EQ(gravador.bipes, c.toca ? 0 : 1);
    }
    sys::SetSoundPlayer(anterior);
}

// A pseudo-terminal is the reader: its slave side is the station's port, and
// labels written on the master side are read as the reader sends them.
class LeituraPorTerminal : public LeituraEtiquetas {
protected:
    void SetUp() override {
        LeituraEtiquetas::SetUp();
        char nome[256] = {};
        ASSERT_EQ(openpty(&master_, &slave_, nome, nullptr, nullptr), 0);
        Porta(QString::fromLatin1(nome));
    }
    void TearDown() override {
        if (slave_ >= 0) ::close(slave_);
        if (master_ >= 0) ::close(master_);
        LeituraEtiquetas::TearDown();
    }
    void Escreve(const QString& texto) {
        const QByteArray b = texto.toLatin1();
        ASSERT_EQ(::write(master_, b.constData(), size_t(b.size())), b.size());
    }
    // Lets the reader's thread deliver until the total reaches n (the wait is
    // for the terminal, bounded so a lost packet fails instead of hanging).
    static void AteTotal(Leitura& f, int n) {
        QElapsedTimer t;
        t.start();
        while (f.tot_caixas < n && t.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(f.tot_caixas, n);
    }
    int master_ = -1, slave_ = -1;
};

TEST_F(LeituraPorTerminal, LabelsReadThroughTheSerialPortMoveBoxes) {
    Le([&](Leitura& f) {
        ASSERT_TRUE(f.ComPortLeitor.Connected()) << f.ComPortLeitor.ErrorString().toStdString();
        // One packet in two writes.
        const QString primeira = Etiqueta("00000001");
        Escreve(primeira.left(7));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(f.tot_caixas, 0);
        Escreve(primeira.mid(7) + QStringLiteral("\r\n"));
        AteTotal(f, 1);
        // Two packets in one write.
        Escreve(Etiqueta("00000012") + QStringLiteral("\r\n") + Etiqueta("00000014") + QStringLiteral("\r\n"));
        AteTotal(f, 3);
        // A pallet, with its question answered.
        dialogs.ExpectMessage().Answer(ui::mrYes);
        Escreve(EtiquetaPallet(900) + QStringLiteral("\r\n"));
        AteTotal(f, 5);
    });
    for (int caixa : {1, 7, 8, 12, 14}) EXPECT_EQ(OrdemDaCaixa(caixa), 200) << caixa;
    EXPECT_EQ(OrdemDoPallet(900), 200);
}

// "Configurar" closes the port, offers its settings and opens it again with
// what the user chose.
TEST_F(LeituraPorTerminal, ConfigureReopensThePort) {
    Le([&](Leitura& f) {
        dialogs.ExpectModal(QStringLiteral("F_ComPortSetup"), [](ui::Form& d) {
            auto& s = static_cast<ui::ComPortSetup&>(d);
            s.cbxVelocidade->SetItemIndex(5);
            s.btnOK->Click();
        });
        f.B_Configurar->Click();
        EXPECT_EQ(f.ComPortLeitor.Settings.baudRate, 38400);
        EXPECT_TRUE(f.ComPortLeitor.Connected());
    });
}

}  // namespace
