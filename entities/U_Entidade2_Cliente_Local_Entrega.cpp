/*
 * Builds the detail form for a client's delivery addresses from a component table and edits the
 * rows of a query that belongs to the client form. The client form must be open before this one is
 * created, and the detail form supplies configuration, legal form and entity type. Leaving the
 * postal code, or searching with the button or F3, fills the address either from the postal code
 * service or from the database, depending on UTILIZA_WEBSERVICE_CEP and on whether the entity is
 * foreign. Address writes need the query in Edit or Insert: the exit step gives up otherwise,
 * while the search opens the edit itself.
 */
#include "entities/U_Entidade2_Cliente_Local_Entrega.h"

#include <QScopedValueRollback>

#include "entities/U_CEP.h"
#include "entities/U_Entidade2.h"
#include "entities/U_Entidade2_Cliente.h"
#include "entities/U_Entidade2_Cliente_Enderecos.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace U_Entidade2_Cliente_Local_Entrega {

using U_Entidade2_Cliente::F_Entidade2_Cliente;
using U_Entidade2_Detalhe::F_Entidade2_Detalhe;

namespace {

// The constructor registers the data source under this name and each edit names it as its source,
// so both sides must use the same constant.
constexpr const char* kDS = "dsLocalEntrega";

// The caption is read as UTF-8 because it may carry accents, as in "Endereço/Número"; the other
// strings are plain component and field names.
ui::ComponentDescription Edita(const char* nome, const char* titulo, const char* campo, int largura,
                               const char* pai = "", bool leitura = false) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBEdit, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(titulo), .source = QString::fromLatin1(kDS),
            .field = QString::fromLatin1(campo), .width = largura, .readOnly = leitura};
}

// Panels stand before the edits that name them as parent. The names are also the keys the
// constructor passes to Find, so a rename has to be made in both places. City and state start
// read-only; dbeCEPExit lifts that for a foreign entity when the service is in use.
const ui::FormTable& Componentes() {
    using ui::Kind;
    static const ui::FormTable t = {
        {.name = "pnlCEP", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        Edita("dbeCEP", "CEP", "CEP", 10, "pnlCEP"),
        {.name = "sbPesquisaCEP", .kind = Kind::SpeedButton, .parent = "pnlCEP", .caption = "...",
         .hint = "Pesquisa CEP"},
        {.name = "pnlEndereco", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        Edita("dbeEndereco", "Endereço/Número", "ENDERECO", 40, "pnlEndereco"),
        Edita("DBENUMERO", "", "NUMERO", 10, "pnlEndereco"),
        {.name = "pnlCampos", .kind = Kind::Panel, .fieldColumns = 2},
        Edita("dbeBairro", "Bairro", "BAIRRO", 30, "pnlCampos"),
        Edita("dbeCidade", "Cidade", "CIDADE", 30, "pnlCampos", true),
        Edita("dbeUF", "UF", "UF", 4, "pnlCampos", true),
        Edita("dbeTelefone", "Telefone", "TELEFONE", 16, "pnlCampos"),
        {.name = "pnlDocumento", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "Label1", .kind = Kind::Label, .parent = "pnlDocumento", .caption = "CNPJ"},
        Edita("dbeCnpj", "", "CNPJ_COBRANCA", 20, "pnlDocumento"),
        {.name = "Label5", .kind = Kind::Label, .parent = "pnlDocumento", .caption = "Inscrição Estadual"},
        Edita("dbeInscricaoEstadual", "", "INSCRICAO_ESTADUAL", 20, "pnlDocumento"),
        {.name = "pnlOutros", .kind = Kind::Panel, .fieldColumns = 2},
        Edita("dbeItinerario", "Itinerário / Observações", "ITINERARIO", 50, "pnlOutros"),
        Edita("dbeNumeroMatricula", "Número Matrícula", "NUMERO_MATRICULA", 20, "pnlOutros"),
        Edita("dbeRazaoSocial", "Razão Social", "RAZAO_SOCIAL", 50, "pnlOutros"),
        Edita("edtLatitude", "Latitude", "LATITUDE", 16, "pnlOutros"),
        Edita("edtLongitude", "Longitude", "LONGITUDE", 16, "pnlOutros"),
        Edita("DBEPONTOREFERENCIA", "Ponto de Referência", "PONTO_REFERENCIA", 50, "pnlOutros"),
    };
    return t;
}

// Asks CanFocus first, so a field that cannot take the focus at that moment is skipped.
void Foca(ui::DBEdit* e) {
    if (e->CanFocus()) e->SetFocus();
}

db::Query& Configuracao() { return *F_Entidade2_Detalhe->Q_ConfigTarvo; }

}  // namespace

// Order matters: the open client form is checked before its data source is used, and Find can
// return the controls once Monta has built them. The handlers capture this and forward to the
// methods below.
TF_Entidade2_Cliente_Local_Entrega::TF_Entidade2_Cliente_Local_Entrega(QObject* owner)
    : TF_DetailGrid2(owner, "TF_Entidade2_Cliente_Local_Entrega") {
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Local_Entrega"));
    if (!F_Entidade2_Cliente) throw std::runtime_error("O cadastro do cliente não está aberto.");
    Tela.Construtor().Source(QString::fromLatin1(kDS), &F_Entidade2_Cliente->dsLocalEntrega);
    Tela.Monta(Componentes());
    dbeCEP = Find<ui::DBEdit>(QStringLiteral("dbeCEP"));
    sbPesquisaCEP = Find<ui::SpeedButton>(QStringLiteral("sbPesquisaCEP"));
    dbeEndereco = Find<ui::DBEdit>(QStringLiteral("dbeEndereco"));
    DBENUMERO = Find<ui::DBEdit>(QStringLiteral("DBENUMERO"));
    dbeBairro = Find<ui::DBEdit>(QStringLiteral("dbeBairro"));
    dbeCidade = Find<ui::DBEdit>(QStringLiteral("dbeCidade"));
    dbeUF = Find<ui::DBEdit>(QStringLiteral("dbeUF"));
    Label1 = Find<ui::Label>(QStringLiteral("Label1"));
    dbeCnpj = Find<ui::DBEdit>(QStringLiteral("dbeCnpj"));
    for (const char* nome : {"dbeCEP", "dbeEndereco", "dbeBairro", "dbeCidade", "dbeUF", "dbeTelefone", "dbeCnpj",
                             "dbeInscricaoEstadual", "dbeItinerario", "dbeNumeroMatricula", "dbeRazaoSocial",
                             "edtLatitude", "edtLongitude", "DBEPONTOREFERENCIA"})
        Find<ui::DBEdit>(QString::fromLatin1(nome))->SetCharCase(ui::CharCase::UpperCase);
    // The house number is left out of the upper-case loop above and gets a length limit of 20
    // instead.
    DBENUMERO->SetMaxLength(20);
    dbeCEP->OnExit = [this](QObject* s) { dbeCEPExit(s); };
    dbeCEP->OnKeyDown = [this](QObject* s, int& key, Qt::KeyboardModifiers shift) { dbeCEPKeyDown(s, key, shift); };
    sbPesquisaCEP->OnClick = [this](QObject* s) { sbPesquisaCEPClick(s); };
    SetCaption(QStringLiteral("Local de entrega"));
    Tela.Conclui();
    Created();
}

// The client form owns the query; edits and masks set through this reference act on that shared
// object, not on a copy.
db::Query& TF_Entidade2_Cliente_Local_Entrega::Local() const { return *F_Entidade2_Cliente->qryLocalEntrega; }

bool TF_Entidade2_Cliente_Local_Entrega::Editando() const {
    return Local().State() == db::DataSetState::Edit || Local().State() == db::DataSetState::Insert;
}

// Looks at TIPO_ENTIDADE in the entity record of the detail form, whereas FormShow takes
// TIPO_PESSOA from the client record.
bool TF_Entidade2_Cliente_Local_Entrega::Exterior() const {
    return F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString() ==
           QLatin1String("E");
}

// The values are matched by position: query, five field names, their five edits in the same order,
// then the house number. A field added or moved on one side must be moved on the other.
U_Entidade2_Cliente_Enderecos::TCamposEndereco TF_Entidade2_Cliente_Local_Entrega::Campos() const {
    return {&Local(), "CEP", "ENDERECO", "BAIRRO", "CIDADE", "UF",
            dbeCEP,   dbeEndereco, dbeBairro, dbeCidade, dbeUF, DBENUMERO};
}

// The first tab field is set before the inherited step runs, so that step already finds it.
void TF_Entidade2_Cliente_Local_Entrega::FormShow(QObject* sender) {
    FirstTabField = dbeCEP;
    TF_DetailGrid2::FormShow(sender);
    const bool clienteExterior =
        F_Entidade2_Cliente->qryCliente->FieldByName(QStringLiteral("TIPO_PESSOA")).AsString() == QLatin1String("E");
    // The address opens for typing when the client is foreign or the service is off; with the
    // setting at 1 and a domestic client it starts closed, to be filled from the service.
    HabilitaCamposEndereco(clienteExterior ||
                           Configuracao().FieldByName(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).AsInteger() == 0);
    DocumentoCobranca();
}

// The caption and mask of the billing document by the legal form and the
// company's country; abroad the document has no mask.
void TF_Entidade2_Cliente_Local_Entrega::DocumentoCobranca() {
    db::Query& cfg = Configuracao();
    const bool brasil = cfg.FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).AsInteger() == 55;
    db::Field& documento = Local().FieldByName(QStringLiteral("CNPJ_COBRANCA"));
    // Example for legal form 0: with country 55 the caption is "CNPJ" with the mask of
    // MascaraCNPJ; with another country and a configured name "ABC" the caption is "ABC" with the
    // mask from EXTERIOR_MASCARA_PESSOA_JURID; with no configured name the caption is "CNPJ" and
    // the field's mask is left alone.
    const auto define = [&](const char* propria, const QString& mascara, const char* nomenclatura,
                            const char* mascaraExterior) {
        const QString nome = cfg.FieldByName(QString::fromLatin1(nomenclatura)).AsString();
        if (brasil) {
            Label1->SetCaption(QString::fromLatin1(propria));
            documento.SetEditMask(mascara);
        } else if (!nome.isEmpty()) {
            Label1->SetCaption(nome);
            documento.SetEditMask(cfg.FieldByName(QString::fromLatin1(mascaraExterior)).AsString());
        } else {
            Label1->SetCaption(QString::fromLatin1(propria));
        }
    };
    switch (F_Entidade2_Detalhe->dbrgFormaJuridica->ItemIndex()) {
        case 0:
            define("CNPJ", F_Entidade2_Cliente->MascaraCNPJ(), "NOMENCLATURA_REGISTRO_EXTERIOR",
                   "EXTERIOR_MASCARA_PESSOA_JURID");
            break;
        case 1:
            define("CPF", F_Entidade2_Cliente->MascaraCPF(), "EXTERIOR_NOMENCLATURA_FISICA",
                   "EXTERIOR_MASCARA_PESSOA_FISICA");
            break;
        // Also covers no selection. The empty mask clears one that an earlier call put on the
        // field.
        default:
            Label1->SetCaption(QStringLiteral("NºDocumento"));
            documento.SetEditMask(QString());
            break;
    }
}

void TF_Entidade2_Cliente_Local_Entrega::HabilitaCamposEndereco(bool Habilitar) {
    U_Entidade2_Cliente_Enderecos::HabilitaCampos(Campos(), Habilitar);
}

// Moving the focus to the house number leaves the postal code again while this
// step runs: that second exit does nothing.
void TF_Entidade2_Cliente_Local_Entrega::dbeCEPExit(QObject*) {
    if (saindo_) return;
    // Restores the flag on every way out, the early returns and an exception included; otherwise
    // later exits would be ignored.
    const QScopedValueRollback<bool> guarda(saindo_, true);
    const bool servico = Configuracao().FieldByName(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).AsInteger() == 1;
    // Past the inner test only a foreign entity with the service on remains: its address is typed
    // by hand, without a look-up. A foreign entity with the service off goes on to PelaTabela.
    if ((Exterior() && servico) || !Editando()) {
        if (!Editando()) return;
        HabilitaCamposEndereco(true);
        // Comes after HabilitaCamposEndereco so these settings have the last word on the two
        // fields created read-only.
        for (ui::DBEdit* e : {dbeCidade, dbeUF}) {
            e->SetEnabled(true);
            e->SetReadOnly(false);
        }
        return;
    }
    const QString cep = Local().FieldByName(QStringLiteral("CEP")).AsString();
    if (!servico) {
        PelaTabela(cep);
        return;
    }
    if (!U_CEP::F_CEP) return;
    const int r = U_CEP::F_CEP->Consulta(cep);
    // Tested before the general failure because -1 is also different from 0. Both branches rely on
    // SilentAbort to leave the method, so the fill below runs only for result 0.
    if (r == -1) {
        ui::MessageDlg(QStringLiteral("CEP não encontrado!"), ui::MsgDlgType::Warning, ui::mbOK);
        SilentAbort();
    }
    if (r != 0) {
        ui::MessageDlg(QStringLiteral("Falha na Comunicação!"), ui::MsgDlgType::Error, ui::mbOK);
        SilentAbort();
    }
    U_Entidade2_Cliente_Enderecos::PreencheDoServico(Campos(), U_CEP::F_CEP->Dados, false);
}

// Works on a record already in Edit or Insert, which dbeCEPExit has checked before calling.
void TF_Entidade2_Cliente_Local_Entrega::PelaTabela(const QString& cep) {
    db::Query& q = Local();
    HabilitaCamposEndereco(true);
    // The street is looked up only while it is empty, so one already typed is kept when the code
    // changes.
    if (!cep.isEmpty() && !Exterior() && q.FieldByName(QStringLiteral("ENDERECO")).AsString().isEmpty())
        q.FieldByName(QStringLiteral("ENDERECO"))
            .SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIN.CEP"), QStringLiteral("Logradouro"),
                                          QStringLiteral("CEP"), db::Value(cep)));
    const auto copia = [&](const db::Value& nome, const db::Value& uf) {
        q.FieldByName(QStringLiteral("CIDADE")).SetValue(nome);
        q.FieldByName(QStringLiteral("UF")).SetValue(uf);
    };
    db::Value descricao, uf;
    const bool achou = U_Entidade2_Cliente_Enderecos::CidadeDoCEP(*U_Entidade2_Cliente_Enderecos::ConsultaCidade(), cep,
                                                                   descricao, uf);
    // A found city is copied. If none is found, setting 1 still copies the two values as
    // CidadeDoCEP left them; otherwise an existing record takes city and state from the current
    // row of the open entity list. A record being inserted falls through and keeps its values.
    if (achou || U_TARVO::LeConfiguracao(QStringLiteral("APROVACAO_LIMITE_CREDITO")).AsInteger() == 1) {
        copia(descricao, uf);
    } else if (q.State() == db::DataSetState::Edit && U_Entidade2::F_Entidade2 && U_Entidade2::F_Entidade2->qryEntidades &&
               U_Entidade2::F_Entidade2->qryEntidades->Active()) {
        db::DataSet& lista = *U_Entidade2::F_Entidade2->qryEntidades;
        copia(lista.FieldByName(QStringLiteral("cidade")).Value(), lista.FieldByName(QStringLiteral("uf")).Value());
    }
    U_Entidade2_Cliente_Enderecos::AvisaCEPInvalido(cep);
}

void TF_Entidade2_Cliente_Local_Entrega::dbeCEPKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    // Goes through the button, so key and mouse share one handler.
    if (key == Qt::Key_F3) sbPesquisaCEP->Click();
}

void TF_Entidade2_Cliente_Local_Entrega::sbPesquisaCEPClick(QObject* sender) {
    // F3 arrives here too, so a disabled button has to stop the search for both.
    if (!sbPesquisaCEP->Enabled()) return;
    const bool servico = Configuracao().FieldByName(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).AsInteger() == 1;
    if (servico && !Exterior()) {
        if (!U_CEP::F_CEP) return;
        const int r = U_CEP::F_CEP->Pesquisa();
        // Leaves before Edit, so result -2 does not put the record into editing.
        if (r == -2) return;
        if (!Editando()) Local().Edit();
        // Unlike the exit step, a failure here returns the focus to the postal code instead of
        // aborting.
        if (r == -1) {
            ui::MessageDlg(QStringLiteral("CEP não encontrado!"), ui::MsgDlgType::Warning, ui::mbOK);
            Foca(dbeCEP);
        } else if (r != 0) {
            ui::MessageDlg(QStringLiteral("Falha na Comunicação!"), ui::MsgDlgType::Error, ui::mbOK);
            Foca(dbeCEP);
        } else {
            U_Entidade2_Cliente_Enderecos::PreencheDoServico(Campos(), U_CEP::F_CEP->Dados, true);
        }
        return;
    }
    Foca(dbeCEP);
    const db::Value cep = C_PesquisaGlobal2::F_PesquisaGlobal2->Open(U_Entidade2_Cliente_Enderecos::SQLPesquisaCEP(), 1, 3, 1,
                                                                     C_PesquisaGlobal2::pgWordSearch);
    // No choice made: return before Edit, leaving the record as it was.
    if (cep.IsNull()) return;
    if (!Editando()) Local().Edit();
    Local().FieldByName(QStringLiteral("CEP")).SetAsString(cep.AsString());
    // Called directly so the chosen code takes the same path as a typed one. Edit above must come
    // first, since the exit step returns at once when the record is not being edited.
    dbeCEPExit(sender);
}

}  // namespace U_Entidade2_Cliente_Local_Entrega
