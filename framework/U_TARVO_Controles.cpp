// The routines of U_TARVO over controls and datasets: per-user check-box
// preferences, enabling a screen's controls, pictures into blob fields and the
// record-modified test.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <stdexcept>
#include <vector>

#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "framework/U_TARVO_Consultas.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Control.h"
#include "platform/ui/StdCtrls.h"

namespace U_TARVO {
namespace {

// Visits the controls below `pai` in control order; a container with children is
// visited inside first, then takes its own turn.
void Percorre(const QWidget* pai, const std::function<void(QWidget*)>& visita) {
    for (QObject* filho : pai->children()) {
        auto* controle = qobject_cast<QWidget*>(filho);
        if (!controle) continue;
        Percorre(controle, visita);
        visita(controle);
    }
}

void PercorreCaixas(const QWidget* grupo, const std::function<void(ui::CheckBox&)>& visita) {
    Percorre(grupo, [&](QWidget* w) {
        if (auto* caixa = dynamic_cast<ui::CheckBox*>(w)) visita(*caixa);
    });
}

// Preference files go to a folder only this process uses, created on first use
// with owner-only rights and removed when the library is unloaded.
QString PastaPrivada() {
    static QTemporaryDir pasta(PastaTemporaria() + QStringLiteral("/tarvo-preferencias-XXXXXX"));
    if (!pasta.isValid()) throw std::runtime_error(QStringLiteral("Cannot create a temporary folder in %1").arg(PastaTemporaria()).toStdString());
    return pasta.path();
}

// The form name reduced to a plain file name: no folder part can come with it.
QString ArquivoPreferencias(const QString& formulario) {
    const QString base = QFileInfo(QString(formulario).replace(u'\\', u'/')).fileName();
    if (base.isEmpty() || base == u"." || base == u"..")
        throw std::invalid_argument(QStringLiteral("Nome de formulário inválido: \"%1\"").arg(formulario).toStdString());
    return PastaPrivada() + u'/' + base + QStringLiteral(".INI");
}

QByteArray LePreferencias(const QString& formulario) {
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().Assign({QStringLiteral("SELECT P.PREFERENCIA"), QStringLiteral("  FROM TARVO.PREFERENCIA_USUARIO P"),
                    QStringLiteral(" WHERE P.USERNAME = USER"), QStringLiteral("   AND P.FORM = :FORM")});
    q.ParamByName(QStringLiteral("FORM")).SetAsString(formulario);
    q.Open();
    return q.IsEmpty() ? QByteArray() : q.Fields(0).Value().AsBytes();
}

void GravaArquivo(const QString& caminho, const QByteArray& conteudo) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(conteudo) != conteudo.size())
        throw std::runtime_error(QStringLiteral("Cannot create file \"%1\". %2").arg(caminho, arquivo.errorString()).toStdString());
}

// Edits that stay enabled and only turn read-only; other edits are disabled.
bool EditSimples(const QString& classe) { return classe == u"TEdit" || classe == u"TDBEdit"; }

// Controls whose Enabled follows the switch besides the edits and check boxes.
bool HabilitaPorClasse(const QString& classe) {
    static const QStringList classes{
        QStringLiteral("TButton"),          QStringLiteral("TSpeedButton"),     QStringLiteral("TBitBtn"),
        QStringLiteral("TRadioGroup"),      QStringLiteral("TDBRadioGroup"),    QStringLiteral("TCheckBox"),
        QStringLiteral("TDBCheckBox"),      QStringLiteral("TcxRadioGroup"),    QStringLiteral("TcxDBRadioGroup"),
        QStringLiteral("TcxDateEdit"),      QStringLiteral("TcxDBDateEdit"),    QStringLiteral("TcxDBCurrencyEdit"),
        QStringLiteral("TcxGrid"),          QStringLiteral("TcxDBCheckBox"),    QStringLiteral("TDBLookupComboBox")};
    return classes.contains(classe);
}

void HabilitaControle(QWidget* w, bool habilita) {
    auto* controle = dynamic_cast<ui::Control*>(w);
    if (!controle) return;
    const QString classe = controle->ClassName();
    if (dynamic_cast<ui::Edit*>(w) && EditSimples(classe)) {
        controle->SetReadOnly(!habilita);
    } else if (dynamic_cast<ui::Edit*>(w) || dynamic_cast<ui::Memo*>(w) || HabilitaPorClasse(classe)) {
        controle->SetEnabled(habilita);
    }
}

}  // namespace

QString TextoPreferencias(const QWidget* grupo) {
    QString texto;
    PercorreCaixas(grupo, [&](ui::CheckBox& caixa) {
        texto += QStringLiteral("[%1]\r\nChecked=%2\r\n\r\n")
                     .arg(caixa.Name(), caixa.Checked() ? QStringLiteral("True") : QStringLiteral("False"));
    });
    return texto;
}

void SalvaPreferencias(const QString& formulario, const QWidget* grupo) {
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().Assign({QStringLiteral("BEGIN"),
                    QStringLiteral("  UPDATE TARVO.PREFERENCIA_USUARIO SET PREFERENCIA = :PREFERENCIA"),
                    QStringLiteral("   WHERE USERNAME = USER AND FORM = :FORM;"),
                    QStringLiteral("  IF SQL%NOTFOUND THEN"),
                    QStringLiteral("    INSERT INTO TARVO.PREFERENCIA_USUARIO (ID_PREFERENCIA_USUARIO, USERNAME, FORM, PREFERENCIA)"),
                    QStringLiteral("    VALUES (TARVO.SQ_PREFERENCIA_USUARIO.NEXTVAL, USER, :FORM, :PREFERENCIA);"),
                    QStringLiteral("  END IF;"),
                    QStringLiteral("END;")});
    q.ParamByName(QStringLiteral("FORM")).SetAsString(formulario);
    // Stored in the workstation's single-byte code page, as the ini files are.
    q.ParamByName(QStringLiteral("PREFERENCIA")).SetAsBlob(TextoPreferencias(grupo).toLatin1());
    q.ExecSQL();
}

QString CarregaPreferencias(const QString& formulario, QWidget* grupo) {
    const QString caminho = ArquivoPreferencias(formulario);
    GravaArquivo(caminho, LePreferencias(formulario));
    const QSettings ini(caminho, QSettings::IniFormat);
    PercorreCaixas(grupo, [&](ui::CheckBox& caixa) {
        const QString valor = ini.value(caixa.Name() + QStringLiteral("/Checked")).toString();
        // A box without an entry keeps its state; an unreadable value is skipped.
        if (valor.compare(u"True", Qt::CaseInsensitive) == 0) caixa.SetChecked(true);
        else if (valor.compare(u"False", Qt::CaseInsensitive) == 0) caixa.SetChecked(false);
    });
    return caminho;
}

void HabilitaComponentes(QWidget* container, bool habilita) {
    Percorre(container, [habilita](QWidget* w) { HabilitaControle(w, habilita); });
}

void CarregaImagem(db::DataSet& dataSet, const QString& campo, const QString& arquivo) {
    if (dataSet.State() != db::DataSetState::Edit && dataSet.State() != db::DataSetState::Insert) return;
    const bool bitmap = QFileInfo(arquivo).suffix().toUpper() == u"BMP";
    QImage imagem;
    if (!imagem.load(arquivo, bitmap ? "BMP" : "JPG"))
        throw std::runtime_error(QStringLiteral("Cannot load the picture \"%1\"").arg(arquivo).toStdString());
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "JPG");
    dataSet.FieldByName(campo).SetAsBytes(jpeg);
}

bool RegistroAlterado(const db::DataSet* dataSet) { return U_TARVO_Consultas::RegistroAlterado(dataSet); }

void FocaCampo(QWidget* controle) {
    // The chain below the form, outermost first: a page can only be made active
    // once the page that holds its page control is.
    std::vector<QWidget*> cadeia;
    for (QWidget* w = controle; w && !w->isWindow(); w = w->parentWidget()) cadeia.insert(cadeia.begin(), w);
    for (QWidget* w : cadeia) {
        if (auto* pagina = qobject_cast<ui::TabSheet*>(w); pagina && pagina->GetPageControl())
            pagina->GetPageControl()->SetActivePage(pagina);
        if (auto* c = dynamic_cast<ui::Control*>(w); c && c->CanFocus()) c->SetFocus();
    }
}

}  // namespace U_TARVO
