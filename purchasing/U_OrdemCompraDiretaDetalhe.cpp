#include "purchasing/U_OrdemCompraDiretaDetalhe.h"

#include "framework_xe/U_TARVO7.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace U_OrdemCompraDiretaDetalhe {

namespace {

const QString kFonte = QStringLiteral("dsMainTable");

QString L(const char* s) { return QString::fromUtf8(s); }

const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        {.name = "pnlCabecalho", .kind = ui::Kind::Panel, .fieldColumns = 2},
        {.name = "txtEmpresa", .kind = ui::Kind::DBText, .parent = "pnlCabecalho", .caption = "Empresa",
         .source = kFonte, .field = "DESCRICAO_EMPRESA", .width = 40},
        {.name = "edtMoeda", .kind = ui::Kind::DBButtonEdit, .parent = "pnlCabecalho", .caption = "Moeda",
         .source = kFonte, .field = "CODIGO_INDICE", .width = 8, .newRow = true},
        {.name = "txtMoeda", .kind = ui::Kind::DBText, .parent = "pnlCabecalho", .source = kFonte,
         .field = "DESCRICAO_MOEDA_CIFRA", .width = 30},
    };
    return t;
}

}  // namespace

TF_OrdemCompraDiretaDetalhe::TF_OrdemCompraDiretaDetalhe(QObject* owner, db::DataSource& ordem)
    : TCF_DetailGridXE(owner, "TF_OrdemCompraDiretaDetalhe"), ordem_(ordem) {
    setObjectName(QStringLiteral("F_OrdemCompraDiretaDetalhe"));
    SetCaption(QStringLiteral("Detalhes Compra Direta"));
    Tela.Construtor().Source(kFonte, &ordem_);
    Tela.Monta(Componentes());
    edtMoeda = Tela.Construtor().Get<ui::DBButtonEdit>(QStringLiteral("edtMoeda"));
    edtMoeda->OnExit = [this](QObject* s) { edtMoedaExit(s); };
    Tela.Conclui();
    Created();
}

void TF_OrdemCompraDiretaDetalhe::edtMoedaExit(QObject*) {
    if (!edtMoeda->Enabled()) return;
    db::DataSet& ordem = *ordem_.GetDataSet();
    db::Field& descricao = ordem.FieldByName(QStringLiteral("DESCRICAO_MOEDA_CIFRA"));
    const db::Field& codigo = ordem.FieldByName(QStringLiteral("CODIGO_INDICE"));
    if (codigo.IsNull() || codigo.AsString().trimmed().isEmpty() || codigo.AsFloat() == 0) {
        descricao.Clear();
        return;
    }
    const auto moeda = U_TARVO7::BuscaCampos(QStringLiteral("TARVO_FIN.INDICE"), QStringLiteral("CIFRA, DESCRICAO"),
                                             QStringLiteral("CODIGO_INDICE"), codigo.Value());
    if (!moeda) {
        ui::MessageDlg(L("ATENÇÃO! Moeda não localizada. Por favor verifique."), ui::MsgDlgType::Error, ui::mbOK);
        descricao.Clear();
        SilentAbort();
    }
    descricao.SetAsString(QStringLiteral("(") + moeda->ParamByName(QStringLiteral("CIFRA")).AsString() +
                          QStringLiteral(") ") + moeda->ParamByName(QStringLiteral("DESCRICAO")).AsString());
}

}  // namespace U_OrdemCompraDiretaDetalhe
