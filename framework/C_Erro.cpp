#include "framework/C_Erro.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QStyle>
#include <QGuiApplication>

#include "framework/U_DataModule_Library.h"
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"

namespace C_Erro {

TF_Erro* F_Erro = nullptr;

namespace {

// The icon beside the message, the button under it on the right.
const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "Image1", .kind = ui::Kind::Image},
        {.name = "pnlMensagem", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row, .stretch = true},
        {.name = "Image2", .kind = ui::Kind::Image, .parent = "pnlMensagem"},
        {.name = "Memo1", .kind = ui::Kind::Memo, .parent = "pnlMensagem", .width = 50, .readOnly = true, .stretch = true,
         .lines = 4},
        {.name = "pnlBotao", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "SpeedButton1", .kind = ui::Kind::SpeedButton, .parent = "pnlBotao", .caption = "&OK"},
    };
    return t;
}

}  // namespace

TF_Erro::TF_Erro(QObject* owner)
    : ui::Form(owner, "TF_Erro"),
      PopupMenu1(new ui::PopupMenu(this, QStringLiteral("PopupMenu1"))),
      Copiarinformaestcnicas1(PopupMenu1->Add(QStringLiteral("Copiarinformaestcnicas1"), QStringLiteral("Copiar informações técnicas"))),
      Fechar1(PopupMenu1->Add(QStringLiteral("Fechar1"), QStringLiteral("Fechar"), QStringLiteral("Enter"))) {
    setObjectName(QStringLiteral("F_Erro"));
    SetCaption(QStringLiteral("Mensagem"));
    setWindowFlag(Qt::FramelessWindowHint, true);
    setStyleSheet(QStringLiteral("TF_Erro, QDialog { background: white; }"));
    Tela.Monta(Componentes());
    Image1 = Tela.Construtor().Get<ui::Image>(QStringLiteral("Image1"));
    Image2 = Tela.Construtor().Get<ui::Image>(QStringLiteral("Image2"));
    Memo1 = Tela.Construtor().Get<ui::Memo>(QStringLiteral("Memo1"));
    SpeedButton1 = Tela.Construtor().Get<ui::SpeedButton>(QStringLiteral("SpeedButton1"));
    Image1->SetVisible(false);
    const int icone = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(icone, icone));
    Image2->setScaledContents(false);
    Image2->setAlignment(Qt::AlignTop);
    // The button on the right: the room goes before it, none after it.
    auto* linha = static_cast<QBoxLayout*>(Tela.Construtor().Get<ui::Panel>(QStringLiteral("pnlBotao"))->layout());
    linha->insertStretch(0, 1);
    linha->setStretch(linha->count() - 1, 0);
    // The message wraps at the memo's width and takes the lines the table gives
    // it, no more: a long one scrolls down, none sideways.
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setMaximumHeight(Memo1->minimumHeight());
    // Its row and the body measure the memo again: the form is not shown yet, so
    // their layouts do not hear of the change themselves.
    for (QWidget* w : {static_cast<QWidget*>(Tela.Construtor().Get<ui::Panel>(QStringLiteral("pnlMensagem"))),
                       Tela.Construtor().Body()}) {
        w->layout()->invalidate();
        w->updateGeometry();
    }
    Memo1->SetPopupMenu(PopupMenu1);
    SpeedButton1->SetFlat(true);
    SpeedButton1->OnClick = [this](QObject* sender) { SpeedButton1Click(sender); };
    Fechar1->OnClick = [this](QObject* sender) { SpeedButton1Click(sender); };
    Copiarinformaestcnicas1->OnClick = [this](QObject* sender) { Copiarinformaestcnicas1Click(sender); };
    Tela.Conclui();
    Created();
}

void TF_Erro::Translate(const std::exception& E) {
    const QString mensagem = QString::fromUtf8(E.what());
    if (mensagem.contains(QLatin1String("CTB_ONLINE"))) {
        ListaInconsistencias();
        return;
    }
    sMensagemTecnica = mensagem;
    MostraMensagem(MensagemTraduzida(mensagem));
}

QString TF_Erro::MensagemTraduzida(const QString& mensagem) {
    try {
        db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
        q.SQL().Add(QStringLiteral("select tarvo.pkg_erro.mensagem_erro(:1) mensagem from dual"));
        q.ParamByName(QStringLiteral("1")).SetAsString(mensagem);
        q.Open();
        const QString traduzida = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("mensagem")).AsString();
        return traduzida.isEmpty() ? mensagem : traduzida;
    } catch (const std::exception&) {
        // Without the database (the connection lost, the package missing) the
        // raw text is still the best message the user can get.
        return mensagem;
    }
}

void TF_Erro::MostraMensagem(const QString& mensagem) {
    Memo1->SetText(mensagem);
    ShowModal();
}

// The posting recorded its inconsistencies in the session: write them to the
// table, list them when there are any, and always clear both again.
void TF_Erro::ListaInconsistencias() {
    auto executa = [](const QStringList& partes) {
        db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
        q.SQL().Add(partes.join(QString()));
        q.ExecSQL();
    };
    executa({QStringLiteral("BEGIN"), QStringLiteral("  TARVO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;"),
             QStringLiteral("END;")});
    auto limpa = [&] {
        executa({QStringLiteral("BEGIN"), QStringLiteral("  TARVO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"),
                 QStringLiteral("  DELETE TARVO_FIS.INCONSISTENCIA_CONTABILIZACAO;"), QStringLiteral("END;")});
    };
    U_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia* lista = nullptr;
    try {
        lista = new U_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(this);
        lista->Q_Inconsistencia.Close();
        lista->Q_Inconsistencia.Open();
        if (!lista->Q_Inconsistencia.IsEmpty()) lista->ShowModal();
    } catch (...) {
        if (lista) lista->Free();
        limpa();
        throw;
    }
    lista->Free();
    limpa();
}

void TF_Erro::SpeedButton1Click(QObject*) { SetModalResult(ui::mrOk); }

QString TF_Erro::InformacoesTecnicas() const {
    return QStringList{QStringLiteral("****** Mensagem Exibida ******"), Memo1->Text(), QString(),
                       QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica}
        .join(QStringLiteral("\r\n"));
}

void TF_Erro::Copiarinformaestcnicas1Click(QObject*) { QGuiApplication::clipboard()->setText(InformacoesTecnicas()); }

}  // namespace C_Erro
