/*
 * Fills the client's billing address from a postal code and opens or locks the address edits to
 * match. The code arrives by leaving the edit, by a search in the local table or by a search
 * through the U_CEP service, and UsaServicoCEP decides between service and table.
 * TEnderecosCliente attaches these steps to the client form's controls and writes to its
 * qryCliente. The free functions take the dataset, field names and edits in a TCamposEndereco, so
 * they are not tied to the billing address. Coordinates are filtered as they are typed and joined
 * into a map address on demand.
 */
#include "entities/U_Entidade2_Cliente_Enderecos.h"

#include <QScopedValueRollback>

#include "entities/U_CEP.h"
#include "entities/U_Entidade2_Cliente.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/sys/Desktop.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"

namespace U_Entidade2_Cliente_Enderecos {

namespace {

const QColor kJanela(Qt::white);
const QColor kMenu(0xF0, 0xF0, 0xF0);

const char* SQL_CIDADE = R"(SELECT /*PRG#4358*/ CIDADE.DESCRICAO, CIDADE.UF, CIDADE.ID_CIDADE
  FROM TARVO_FIN.CIDADE CIDADE, TARVO_FIN.CEP CEP
 WHERE CEP.CODIGO_CIDADE = CIDADE.ID_CIDADE
   AND CEP.CEP = :CEP)";

const char* SQL_CEP_VALIDO =
    "SELECT /*PRG#4358*/ C.DESCRICAO  FROM TARVO_FIN.CIDADE C, TARVO_FIN.CEP CEP "
    " WHERE C.CODIGO = CEP.CODIGO_CIDADE "
    "   AND CEP.CEP = :CEP ";

const char* SQL_PESQUISA_CEP =
    "SELECT /*PRG#4358*/ CEP.CEP \"CEP\", CEP.LOGRADOURO \"Logradouro\",  C.DESCRICAO \"Cidade\", C.UF \"Estado\" "
    " FROM TARVO_FIN.CEP, TARVO_FIN.CIDADE C  WHERE CEP.CODIGO_CIDADE = C.ID_CIDADE";

const char* kAvisoMapa =
    "Atenção! Os campos Latitude e Longitude precisam estar informados para que seja possível Visualizar a "
    "Localização no Mapa.";

// The map page's host when the installation names none.
const char* kHostMapa = "https://www.google.com";

// Shows the message and then aborts, so callers put no return after it and rely on the steps that
// follow being skipped.
void Recusa(const QString& texto, ui::MsgDlgType tipo) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
    SilentAbort();
}

void Foca(ui::DBEdit* e) {
    if (e && e->CanFocus()) e->SetFocus();
}

}  // namespace

void HabilitaCampos(const TCamposEndereco& c, bool habilitar) {
    for (ui::DBEdit* e : {c.edEndereco, c.edBairro}) {
        e->SetEnabled(habilitar);
        e->SetColor(habilitar ? kJanela : kMenu);
    }
    // City and state stay closed whatever habilitar says, as they are filled from the postal code
    // and not typed.
    c.edCidade->SetEnabled(false);
    c.edUF->SetEnabled(false);
}

void PreencheDoServico(const TCamposEndereco& c, const U_CEP::TDadosCEP& dados, bool comCEP) {
    auto campo = [&](const char* nome) -> db::Field& { return c.dados->FieldByName(QString::fromLatin1(nome)); };
    // comCEP is true when the search itself chose the postal code, and false when the code is
    // already in the row because the user typed it.
    if (comCEP) campo(c.cep).SetAsString(dados.CEP);
    campo(c.endereco).SetAsString(dados.Endereco);
    campo(c.bairro).SetAsString(dados.Bairro);
    campo(c.cidade).SetAsString(dados.Municipio);
    campo(c.uf).SetAsString(dados.UF);
    // What the service supplied is locked and greyed; what it left empty stays open for typing. A
    // postal code that covers a whole town and brings no street therefore leaves the street edit
    // open.
    const auto trava = [](ui::DBEdit* e, const QString& dado) {
        const bool livre = dado.isEmpty();
        e->SetEnabled(livre);
        e->SetColor(livre ? kJanela : kMenu);
    };
    trava(c.edEndereco, dados.Endereco);
    trava(c.edBairro, dados.Bairro);
    // The service does not give the house number, so the focus goes there next.
    Foca(c.edNumero);
}

bool UsaServicoCEP() {
    // The record form must exist when this is called. A configuration query that is closed or has
    // no row counts as "no service", which leads to the local table.
    db::Query& cfg = *U_Entidade2_Detalhe::F_Entidade2_Detalhe->Q_ConfigTarvo;
    return cfg.Active() && !cfg.IsEmpty() && cfg.FieldByName(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).AsInteger() == 1;
}

// Filters one key press against the text already in the edit; a refused key is replaced by a null
// character. With "-23" typed, "." passes, but after "-23.5" a second "." is refused.
void FiltraCoordenada(QChar& key, const QString& texto) {
    const char16_t c = key.unicode();
    // These control codes leave before the filter and pass unchanged.
    if (c == 3 || c == 22 || c == 24) return;
    const bool passa = (c >= u'0' && c <= u'9') || c == u'-' || c == u'.' || c == 8 || c == 13 || c == 15;
    if (!passa) key = QChar();
    else if (c == u'-' && (texto.contains(u'-') || !texto.isEmpty())) key = QChar();
    else if (c == u'.' && texto.contains(u'.')) key = QChar();
}

// Only the scheme, host and port of the setting are taken, and the position goes
// into the query percent-encoded, so a pasted coordinate cannot change where the
// address leads.
QUrl EnderecoMapa(const QString& latitude, const QString& longitude) {
    const QUrl base(sys::Settings::Text(QStringLiteral("Mapa/Host"), QString::fromLatin1(kHostMapa)),
                    QUrl::StrictMode);
    QUrl url;
    // A setting without a scheme falls back to https.
    url.setScheme(base.scheme().isEmpty() ? QStringLiteral("https") : base.scheme());
    url.setHost(base.host());
    // QUrl gives port -1 when none is named, and setting -1 leaves the address without one.
    url.setPort(base.port());
    url.setPath(QStringLiteral("/maps/search/"));
    // Digits, "-" and "." are unreserved and stay as they are, so -23.5 and -46.6 give
    // query=-23.5,-46.6, while an "&" inside a value becomes %26 and cannot start another
    // parameter.
    url.setQuery(QStringLiteral("api=1&query=") + QString::fromLatin1(QUrl::toPercentEncoding(latitude)) +
                     u',' + QString::fromLatin1(QUrl::toPercentEncoding(longitude)),
                 QUrl::StrictMode);
    return url;
}

void MostraMapa(const QString& latitude, const QString& longitude) {
    // Blanks alone count as missing, and both values are needed before anything is opened.
    if (latitude.trimmed().isEmpty() || longitude.trimmed().isEmpty()) {
        ui::MessageDlg(QString::fromUtf8(kAvisoMapa), ui::MsgDlgType::Warning, ui::mbOK);
        return;
    }
    sys::OpenWithDesktop(EnderecoMapa(latitude, longitude));
}

std::unique_ptr<db::Query> ConsultaCidade() {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"),
                                         QStringLiteral("qryCidade"));
    q->SQL().SetText(QString::fromUtf8(SQL_CIDADE));
    return q;
}

bool CidadeDoCEP(db::Query& qryCidade, const QString& cep, db::Value& descricao, db::Value& uf) {
    // The same query object serves one call after another, so it is closed before the parameter
    // changes and again after the values have been copied out.
    qryCidade.Close();
    qryCidade.ParamByName(QStringLiteral("CEP")).SetAsString(cep);
    qryCidade.Open();
    const bool achou = !qryCidade.IsEmpty();
    // When no city is found both results are set to null, so a caller that writes them clears its
    // fields.
    descricao = achou ? qryCidade.FieldByName(QStringLiteral("DESCRICAO")).Value() : db::Value();
    uf = achou ? qryCidade.FieldByName(QStringLiteral("UF")).Value() : db::Value();
    qryCidade.Close();
    return achou;
}

void AvisaCEPInvalido(const QString& cep) {
    // An empty postal code is allowed and brings no warning.
    if (cep.isEmpty()) return;
    db::Query valido(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    valido.SQL().SetText(QString::fromUtf8(SQL_CEP_VALIDO));
    valido.ParamByName(QStringLiteral("CEP")).SetAsString(cep);
    valido.Open();
    if (valido.IsEmpty()) ui::MessageDlg(QStringLiteral("CEP Inválido!!"), ui::MsgDlgType::Warning, ui::mbOK);
}

QString SQLPesquisaCEP() { return QString::fromUtf8(SQL_PESQUISA_CEP); }

TEnderecosCliente::TEnderecosCliente(U_Entidade2_Cliente::TF_Entidade2_Cliente& form) : form_(form) {
    qryCidade = ConsultaCidade();
    sbPesquisaCEPCobranca = form.Find<ui::SpeedButton>(QStringLiteral("sbPesquisaCEPCobranca"));
    // Holds pointers to the form's edits, so the form's controls must already exist when this
    // object is created.
    const TCamposEndereco c = Cobranca();
    c.edCEP->OnExit = [this](QObject*) { CEPCobrancaExit(); };
    c.edCEP->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        // F3 does the same as the search button and respects its enabled state.
        if (key == Qt::Key_F3 && sbPesquisaCEPCobranca->Enabled()) sbPesquisaCEPCobranca->Click();
    };
    sbPesquisaCEPCobranca->OnClick = [this](QObject*) { PesquisaCEPClick(); };
    form.Find<ui::SpeedButton>(QStringLiteral("sbPesquisaEnderecoCobranca"))->OnClick = [this](QObject*) {
        PesquisaEnderecoClick();
    };
    for (const char* nome : {"dbeLatitude", "dbeLongitude", "dbeLatitudeCobranca", "dbeLongitudeCobranca"}) {
        ui::DBEdit* e = form.Find<ui::DBEdit>(QString::fromLatin1(nome));
        // The lambda keeps its own copy of the edit's pointer, so each of the four edits is
        // filtered against its own text.
        e->OnKeyPress = [e](QObject*, QChar& key) { FiltraCoordenada(key, e->Text()); };
    }
    // The field names are captured as pointers, which is sound because the calls below pass string
    // literals. The coordinates are read at the click, so the map shows the row's current values.
    const auto mapa = [this](const char* botao, const char* latitude, const char* longitude) {
        form_.Find<ui::SpeedButton>(QString::fromLatin1(botao))->OnClick = [this, latitude, longitude](QObject*) {
            MostraMapa(Campo(latitude).AsString(), Campo(longitude).AsString());
        };
    };
    mapa("btnMapaCobranca", "LATITUDE_COBRANCA", "LONGITUDE_COBRANCA");
    mapa("btnMapaPrincipal", "LATITUDE", "LONGITUDE");
}

TEnderecosCliente::~TEnderecosCliente() = default;

TCamposEndereco TEnderecosCliente::Cobranca() const {
    auto edit = [this](const char* nome) { return form_.Find<ui::DBEdit>(QString::fromLatin1(nome)); };
    // The values are matched by position: the dataset, five field names from postal code to state,
    // then six edits in the same order with the house number last.
    return {form_.qryCliente.get(),       "CEP_COBRANCA",          "ENDERECO_COBRANCA",     "BAIRRO_COBRANCA",
            "CIDADE_COBRANCA",            "UF_COBRANCA",           edit("dbeCEPCobranca"),  edit("dbeEnderecoCobranca"),
            edit("dbeBairroCobranca"),    edit("dbeCidadeCobranca"), edit("dbeUFCobranca"), edit("dbeNumeroCobranca")};
}

db::Field& TEnderecosCliente::Campo(const char* nome) const {
    return form_.qryCliente->FieldByName(QString::fromLatin1(nome));
}

bool TEnderecosCliente::Editando() const {
    const db::DataSetState s = form_.qryCliente->State();
    return s == db::DataSetState::Edit || s == db::DataSetState::Insert;
}

bool TEnderecosCliente::Estrangeiro() const { return Campo("TIPO_PESSOA").AsString() == QLatin1String("E"); }

// Moving the focus to the house number leaves the postal code again while this
// step runs: that second exit does nothing.
void TEnderecosCliente::CEPCobrancaExit() {
    if (!Editando() || saindo_) return;
    // The flag returns to its former value on every way out, including an abort in PeloServico, so
    // a refused postal code does not block the next exit.
    const QScopedValueRollback<bool> guarda(saindo_, true);
    const QString cep = Campo("CEP_COBRANCA").AsString();
    if (UsaServicoCEP()) PeloServico(cep);
    else PelaTabela(cep);
}

void TEnderecosCliente::PelaTabela(const QString& cep) {
    // Passes through the client form and comes back to HabilitaCobranca, which opens street and
    // district again in case an earlier service answer had locked them.
    form_.HabilitaEnderecoCobranca(true);
    // The street is taken from the table only when it is still empty, so one typed by the user is
    // not overwritten.
    if (!cep.isEmpty() && form_.CEPCadastrado() && Editando() && Campo("ENDERECO_COBRANCA").AsString().isEmpty())
        Campo("ENDERECO_COBRANCA")
            .SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIN.CEP"), QStringLiteral("Logradouro"),
                                          QStringLiteral("CEP"), db::Value(cep)));
    db::Value descricao, uf;
    const bool achou = CidadeDoCEP(*qryCidade, cep, descricao, uf);
    // If no city was found, descricao and uf are null: with APROVACAO_LIMITE_CREDITO at 1 they
    // clear city and state, otherwise the old values stay in the row.
    if (achou || U_TARVO::LeConfiguracao(QStringLiteral("APROVACAO_LIMITE_CREDITO")).AsInteger() == 1) {
        Campo("CIDADE_COBRANCA").SetValue(descricao);
        Campo("UF_COBRANCA").SetValue(uf);
    }
    AvisaCEPInvalido(cep);
}

void TEnderecosCliente::PeloServico(const QString& cep) {
    if (!U_CEP::F_CEP) return;
    const int r = U_CEP::F_CEP->Consulta(cep);
    // Result 0 means the data is ready, -1 that the postal code was not found, and other values
    // are treated as a failed communication. For a foreign client a code not found is accepted in
    // silence and the address stays as it was.
    if (r == -1) {
        if (!Estrangeiro()) Recusa(QStringLiteral("CEP não encontrado!"), ui::MsgDlgType::Warning);
        return;
    }
    if (r != 0) Recusa(QStringLiteral("Falha na Comunicação!"), ui::MsgDlgType::Error);
    PreencheDoServico(Cobranca(), U_CEP::F_CEP->Dados, false);
}

void TEnderecosCliente::PesquisaNaTabela() {
    Foca(Cobranca().edCEP);
    const db::Value cep = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(SQLPesquisaCEP(), 1, 3, 1,
                                                                     C_PesquisaGlobal5::pgWordSearch, {});
    // Nothing chosen leaves the row untouched and out of edit state.
    if (cep.IsNull()) return;
    // The row must be in edit before the field is set, and CEPCobrancaExit would also return at
    // once without it.
    if (!Editando()) form_.qryCliente->Edit();
    Campo("CEP_COBRANCA").SetAsString(cep.AsString());
    CEPCobrancaExit();
}

void TEnderecosCliente::HabilitaCobranca(bool habilitar) { HabilitaCampos(Cobranca(), habilitar); }

// This button searches the local table even when the service is in use; the chosen code then goes
// through CEPCobrancaExit, which may still ask the service for the address.
void TEnderecosCliente::PesquisaEnderecoClick() { PesquisaNaTabela(); }

void TEnderecosCliente::PesquisaCEPClick() {
    if (!sbPesquisaCEPCobranca->Enabled()) return;
    if (!UsaServicoCEP()) {
        PesquisaNaTabela();
        return;
    }
    if (!U_CEP::F_CEP) return;
    const int r = U_CEP::F_CEP->Pesquisa();
    // Leaves before Edit, so with this result the row does not change state.
    if (r == -2) return;
    if (!Editando()) form_.qryCliente->Edit();
    const TCamposEndereco c = Cobranca();
    if (r == -1) {
        // Unlike PeloServico, a failed search shows its message without aborting and puts the
        // focus back on the postal code.
        if (!Estrangeiro()) ui::MessageDlg(QStringLiteral("CEP não encontrado!"), ui::MsgDlgType::Warning, ui::mbOK);
        Foca(c.edCEP);
    } else if (r != 0) {
        ui::MessageDlg(QStringLiteral("Falha na Comunicação!"), ui::MsgDlgType::Error, ui::mbOK);
        Foca(c.edCEP);
    } else {
        // Here the postal code comes with the service's answer, so it is written together with the
        // address.
        PreencheDoServico(c, U_CEP::F_CEP->Dados, true);
    }
}

}  // namespace U_Entidade2_Cliente_Enderecos

namespace U_Entidade2_Cliente {

// Lets the rest of the client form, PelaTabela included, switch the billing edits without knowing
// which controls they are.
void TF_Entidade2_Cliente::HabilitaEnderecoCobranca(bool Habilitar) { Enderecos->HabilitaCobranca(Habilitar); }

}  // namespace U_Entidade2_Cliente
