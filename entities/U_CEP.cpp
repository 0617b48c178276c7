/*
 * Looks up postal codes through a service, either by a given code or from a search dialog, and
 * adds what the city and postal-code tables lack. A search by address fills an in-memory dataset
 * shown in the grid. When the dialog ends with OK, the code on the current row goes through the
 * same look-up as a code given directly. That look-up fills Dados and then writes the city before
 * the postal code, whose row carries the city's id. Its result is a status number, and Dados holds
 * the address.
 */
#include "entities/U_CEP.h"

#include <QCryptographicHash>
#include <QHeaderView>
#include <QScrollBar>

#include "entities/U_IQZDCep.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Dialogs.h"

namespace U_CEP {

TF_CEP* F_CEP = nullptr;
namespace {

// The form's own words in Portuguese, Spanish and English, under their keys;
// the buttons' and menu items' words are the framework's.
struct Texto {
    const char* chave;
    const char16_t* pt;
    const char16_t* es;
    const char16_t* en;
};
// A key joins a component's name to one of its properties. Componentes() builds the same keys from
// the component and field names, "edtUf" giving "edtUf_Label.Caption", so a name changed on one
// side must change on the other or the caption comes out empty.
constexpr Texto kTextos[] = {
    {"Caption", u"Pesquisa CEP", u"Búsqueda CEP", u"Postal code search"},
    {"edtMunic_Label.Caption", u"Município", u"Municipio", u"Municipality"},
    {"edtUf_Label.Caption", u"UF", u"UF", u"State"},
    {"edtEnd_Label.Caption", u"Endereço", u"Dirección", u"Address"},
    {"edtBairro_Label.Caption", u"Bairro", u"Barrio", u"District"},
    {"spnLimite_Label.Caption", u"Limitar ao máximo", u"Limitar al máximo", u"Limit to at most"},
    {"DBGrid1_Label.Caption", u"Resultados", u"Resultados", u"Results"},
    {"DBGrid1.Columns.Cep.Title", u"CEP", u"CP", u"Postal code"},
    {"DBGrid1.Columns.Endereco.Title", u"Endereço", u"Dirección", u"Address"},
    {"DBGrid1.Columns.Bairro.Title", u"Bairro", u"Barrio", u"District"},
    {"DBGrid1.Columns.Municipio.Title", u"Município", u"Municipio", u"Municipality"},
    {"DBGrid1.Columns.Uf.Title", u"UF", u"UF", u"State"},
};

// Compares the keys' characters, not their addresses, since callers pass strings built on the
// spot. An unknown key gives an empty text and no error.
QString Pt(const char* chave) {
    for (const Texto& t : kTextos)
        if (qstrcmp(t.chave, chave) == 0) return QString::fromUtf16(t.pt);
    return {};
}

// Describes the form as a table for the builder. The names given here are the ones the constructor
// uses afterwards to fetch each component.
ui::FormTable Componentes() {
    // The joined key is a temporary that lives until the whole expression ends, so the pointer
    // handed to Pt stays valid during the call.
    auto edit = [](const char* nome, int largura) {
        return ui::ComponentDescription{.name = QString::fromLatin1(nome), .kind = ui::Kind::Edit,
                                        .parent = QStringLiteral("pnlPesquisa"),
                                        .caption = Pt((std::string(nome) + "_Label.Caption").c_str()),
                                        .width = largura};
    };
    // The field name has two uses: it selects the column in the dataset and forms the title's key.
    // It must therefore match a field the constructor adds to CDS.
    auto coluna = [](const char* campo, int largura) {
        return ui::ColumnDescription{.field = QString::fromLatin1(campo),
                                     .title = Pt(("DBGrid1.Columns." + std::string(campo) + ".Title").c_str()),
                                     .width = largura};
    };
    // Starts as an ordinary edit to get the same parent and label, then changes its kind.
    ui::ComponentDescription limite = edit("spnLimite", 6);
    limite.kind = ui::Kind::SpinEdit;
    return {
        Telas::Botao("B_OK", "&OK"),
        Telas::Botao("B_Cancela", "&Cancela"),
        Telas::Botao("B_Localiza", "&Localizar"),
        {.name = "pnlPesquisa", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Fields, .fieldColumns = 2},
        edit("edtMunic", 30),
        edit("edtUf", 4),
        edit("edtEnd", 40),
        edit("edtBairro", 30),
        limite,
        {.name = "DBGrid1", .kind = ui::Kind::DBGrid, .caption = Pt("DBGrid1_Label.Caption"), .source = "DS",
         .readOnly = true,
         .columns = {coluna("Cep", 12), coluna("Endereco", 40), coluna("Bairro", 25), coluna("Municipio", 25),
                     coluna("Uf", 4)},
         .stretch = true, .lines = 10},
    };
}

// The service's eight digits with the hyphen back at position 6.
QString ComHifen(QString cep) { return cep.insert(std::min<qsizetype>(5, cep.size()), u'-'); }

// The keys sit in the "Cep" group: "TokenPrefix" is read from "Cep/TokenPrefix".
QString Configuracao(const char* chave) { return sys::Settings::Text(QStringLiteral("Cep/") + QLatin1String(chave)); }

// The IBGE code as the number the table keeps; not a number fails the look-up.
double CodigoIbge(const QString& codigo) {
    // An empty or blank code also leaves ok false and throws; Consulta turns that into status 9.
    bool ok = false;
    const double numero = codigo.trimmed().toDouble(&ok);
    if (!ok) throw std::runtime_error("The municipality code of the postal-code service is not a number");
    return numero;
}

using U_DataModule_Library::Liga;

}  // namespace

TF_CEP::TF_CEP(QObject* owner) : TF_Global_Form5(owner, "TF_CEP") {
    setObjectName(QStringLiteral("F_CEP"));
    SetCaption(Pt("Caption"));
    // These names are used again by the grid columns, by B_LocalizaClick when it fills the rows
    // and by Pesquisa when it reads the chosen one.
    for (const auto& [nome, tamanho] : {std::pair{"Cep", 20}, {"Endereco", 100}, {"Bairro", 100},
                                        {"Municipio", 100}, {"Uf", 20}})
        CDS.AddField(QString::fromLatin1(nome), db::FieldType::Text).SetSize(tamanho);
    Q_CEP.SQL().Assign({QStringLiteral("select cep from tarvo_fin.cep"), QStringLiteral("where cep = :cep")});
    Q_Cidade.SQL().Assign({QStringLiteral("select id_cidade from tarvo_fin.cidade"), QStringLiteral("where uf = :uf"),
                           QStringLiteral("  and descricao = :descricao")});

    ui::Translation& traducao = Tela.Traducao(QStringLiteral("siLang_F_CEP"));
    for (const Texto& t : kTextos)
        traducao.SetText(QString::fromLatin1(t.chave),
                         {QString::fromUtf16(t.pt), QString::fromUtf16(t.es), QString::fromUtf16(t.en)});
    PopupMenu1 = new ui::PopupMenu(this, QStringLiteral("PopupMenu1"));
    Localizar1 = PopupMenu1->Add(QStringLiteral("Localizar1"), QStringLiteral("&Localizar"), QStringLiteral("F3"));
    OK1 = PopupMenu1->Add(QStringLiteral("OK1"), QStringLiteral("OK"), QStringLiteral("Enter"));
    Cancela1 = PopupMenu1->Add(QStringLiteral("Cancela1"), QStringLiteral("Cancela"), QStringLiteral("Esc"));
    // The grid's description names its source as "DS", so the name is registered before the table
    // is built.
    Tela.Construtor().Source(QStringLiteral("DS"), &DS);
    Tela.Monta(Componentes());
    ui::FormBuilder& b = Tela.Construtor();
    edtMunic = b.Get<ui::Edit>(QStringLiteral("edtMunic"));
    edtUf = b.Get<ui::Edit>(QStringLiteral("edtUf"));
    edtEnd = b.Get<ui::Edit>(QStringLiteral("edtEnd"));
    edtBairro = b.Get<ui::Edit>(QStringLiteral("edtBairro"));
    for (ui::Edit* e : {edtMunic, edtUf, edtEnd, edtBairro}) e->SetCharCase(ui::CharCase::UpperCase);
    spnLimite = b.Get<ui::SpinEdit>(QStringLiteral("spnLimite"));
    // The starting limit; whatever the field holds at the moment of a search is passed to the
    // service.
    spnLimite->SetValue(30);
    DBGrid1 = b.Get<ui::DBGrid>(QStringLiteral("DBGrid1"));
    DBGrid1->SetRowSelect(true);
    // The results open with every column in sight.
    DBGrid1->setMinimumWidth(DBGrid1->horizontalHeader()->length() + DBGrid1->verticalHeader()->sizeHint().width() +
                             DBGrid1->verticalScrollBar()->sizeHint().width() + 2 * DBGrid1->frameWidth());
    DBGrid1->SetPopupMenu(PopupMenu1);
    B_OK = b.Get<ui::SpeedButton>(QStringLiteral("B_OK"));
    B_Cancela = b.Get<ui::SpeedButton>(QStringLiteral("B_Cancela"));
    B_Localiza = b.Get<ui::SpeedButton>(QStringLiteral("B_Localiza"));

    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    B_Localiza->OnClick = [this](QObject* s) { B_LocalizaClick(s); };
    // The menu items and the grid's double click press the buttons instead of repeating their
    // work, so each action keeps a single handler.
    Localizar1->OnClick = [this](QObject*) { B_Localiza->Click(); };
    OK1->OnClick = [this](QObject*) { B_OK->Click(); };
    Cancela1->OnClick = [this](QObject*) { B_Cancela->Click(); };
    DBGrid1->OnDblClick = [this](QObject* s) { DBGrid1DblClick(s); };
    // Creates the dataset empty, before any search. OK pressed at that point finds no row, and
    // Pesquisa passes an empty code on.
    CDS.CreateDataSet();
    Tela.Conclui();
    Created();
}

// The grid lets go of the data source before the dataset it reads goes.
TF_CEP::~TF_CEP() { DBGrid1->SetDataSource(nullptr); }

// Replaces the whole record with a default one, so no field of an earlier look-up survives into
// the next.
void TF_CEP::Inicializa() { Dados = TDadosCEP{}; }

// Returns 0 when the address was found and the tables hold it, -1 when the code has the wrong
// shape or the service returns nothing, and 9 when anything on the way throws.
int TF_CEP::Consulta(const QString& pCEP) {
    // Accepts nine characters with the hyphen at index 5, as in "12345-678"; whether the others
    // are digits is not checked. The length is tested first, so the index is in range.
    if (pCEP.size() != 9 || pCEP[5] != u'-') return -1;
    try {
        Inicializa();
        // The service takes the code without its hyphen, "12345678". The removal works on a copy
        // because the parameter is constant.
        const QString cep = QString(pCEP).remove(5, 1);
        const auto servico = U_IQZDCep::GetIQZDCep();
        const U_IQZDCep::CepStructArray resposta = servico->ConsultaCep(pHashAut(), cep, pInfo());
        if (resposta.empty()) return -1;
        // Just the first entry is used. The reference points into resposta, which must outlive it.
        const U_IQZDCep::CepStruct& e = resposta.front();
        Dados.CodigoMunicipio = e.cod_munic;
        // The hyphen goes back in, "12345678" becoming "12345-678", and this is the form the table
        // look-up and the insert use.
        Dados.CEP = ComHifen(e.cep);
        Dados.Endereco = e.endereco;
        Dados.UF = e.uf;
        Dados.Municipio = e.nome_munic;
        Dados.Bairro = e.bairro;
        // Runs last because it reads the fields filled above. If it throws, the result is 9
        // although Dados already holds the address.
        SincronizaTabelas();
        return 0;
    } catch (...) {
        return 9;
    }
}

// Returns -2 when the dialog is closed without OK, otherwise the status of Consulta. With no row
// to take, the empty text fails the length test there and gives -1.
int TF_CEP::Pesquisa() {
    if (ShowModal() != ui::mrOk) return -2;
    return Consulta(CDS.Active() && !CDS.IsEmpty() ? CDS.FieldByName(QStringLiteral("Cep")).AsString() : QString());
}

// Expects Dados to be filled. The city comes first because its id, found or new, goes into the
// postal-code row. Rows that already exist are left as they are.
void TF_CEP::SincronizaTabelas() {
    // Closed before the parameters change, so that Open runs the statement with the new values.
    Liga(Q_Cidade).Close();
    Q_Cidade.ParamByName(QStringLiteral("uf")).SetAsString(Dados.UF);
    Q_Cidade.ParamByName(QStringLiteral("descricao")).SetAsString(Dados.Municipio);
    Q_Cidade.Open();
    if (!Q_Cidade.IsEmpty()) {
        Dados.IDCidade = Q_Cidade.FieldByName(QStringLiteral("ID_CIDADE")).AsFloat();
    } else {
        // A city not found by state and name gets the next sequence number, which serves as both
        // its id and its code. The list of values is built before Executa starts, so a
        // municipality code that is not a number throws before anything is inserted.
        Dados.IDCidade = U_TARVO::ProximoSequencial(QStringLiteral("TARVO_FIN.SQ_CIDADE"));
        Executa({QStringLiteral("insert into tarvo_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)"),
                 QStringLiteral("values"),
                 QStringLiteral("(:id_cidade, :codigo, :descricao, :uf, :codigo_municipio_ibge)")},
                {{QStringLiteral("id_cidade"), Dados.IDCidade},
                 {QStringLiteral("codigo"), Dados.IDCidade},
                 {QStringLiteral("descricao"), Dados.Municipio},
                 {QStringLiteral("uf"), Dados.UF},
                 {QStringLiteral("codigo_municipio_ibge"), CodigoIbge(Dados.CodigoMunicipio)}});
    }
    Liga(Q_CEP).Close();
    Q_CEP.ParamByName(QStringLiteral("cep")).SetAsString(Dados.CEP);
    Q_CEP.Open();
    // A known postal code ends the work here, even if the service now gives another street or
    // district for it.
    if (!Q_CEP.IsEmpty()) return;
    Executa({QStringLiteral("insert into tarvo_fin.cep (cep, logradouro, codigo_cidade, bairro)"), QStringLiteral("values"),
             QStringLiteral("(:cep, :logradouro, :codigo_cidade, :bairro)")},
            {{QStringLiteral("cep"), Dados.CEP},
             {QStringLiteral("logradouro"), Dados.Endereco},
             {QStringLiteral("codigo_cidade"), Dados.IDCidade},
             {QStringLiteral("bairro"), Dados.Bairro}});
}

// Runs a single statement on a query of its own. Each name in the list must be a parameter of the
// SQL. Because the values are bound and not pasted into the text, an apostrophe in a street or
// city name needs no escaping.
void TF_CEP::Executa(const QStringList& sql, const std::vector<std::pair<QString, db::Value>>& valores) {
    db::Query q;
    Liga(q).SQL().Assign(sql);
    for (const auto& [nome, valor] : valores) q.ParamByName(nome).SetValue(valor);
    q.ExecSQL();
}

// Builds the authentication text sent with both service calls: an MD5 over settings, the database
// name and the company's registration number.
QString TF_CEP::pHashAut() {
    db::Query q;
    // The number is reduced to capitals and digits, "12.345/0001" becoming "123450001", so its
    // punctuation in the table does not change the hash.
    Liga(q).SQL().Assign(
        {QStringLiteral("SELECT UPPER(SUBSTR(SYS_CONTEXT('USERENV', 'DB_NAME'),1,100)) DB_NAME, "
                        "SUBSTR(REGEXP_REPLACE(UPPER(CGC), '[^0-9A-Z]', ''),1,100) CNPJ"),
         QStringLiteral("FROM TARVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = TARVO.PKG_TARVO.Get_Empresa")});
    q.Open();
    QString banco, cnpj;
    // Without a company row both parts stay empty, and the hash is made from the settings alone.
    if (!q.IsEmpty()) {
        banco = q.FieldByName(QStringLiteral("DB_NAME")).AsString();
        cnpj = q.FieldByName(QStringLiteral("CNPJ")).AsString();
    }
    // The order of the parts decides the hash, so it must stay as it is for the result to remain
    // the same.
    const QString texto = Configuracao("TokenPrefix") + banco + cnpj + Configuracao("TokenMarker") +
                          Configuracao("TokenSuffix");
    // The 16 bytes of the hash become 32 hexadecimal digits in capitals.
    return QString::fromLatin1(QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

// Gives the service one line about the caller: server host, client host, database,
// operating-system user and session user, each behind its short label.
QString TF_CEP::pInfo() {
    db::Query q;
    Liga(q).SQL().Assign(
        {QStringLiteral("SELECT 'SR:'||SYS_CONTEXT('USERENV', 'SERVER_HOST')||' CL:'||SYS_CONTEXT('USERENV', 'HOST')||"
                        "' DB:'||SYS_CONTEXT('USERENV', 'DB_NAME')||' U:'||SYS_CONTEXT('USERENV', 'OS_USER')||"
                        "' UC:'||SYS_CONTEXT('USERENV', 'SESSION_USER') INFO FROM DUAL")});
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("INFO")).AsString();
}

void TF_CEP::B_LocalizaClick(QObject*) {
    // The service is asked before the old results are dropped, so a call that throws leaves the
    // grid as it was. Unlike in Consulta, the exception is not caught here.
    const auto servico = U_IQZDCep::GetIQZDCep();
    const U_IQZDCep::CepStructArray resposta =
        servico->ConsultaEndereco(pHashAut(), edtEnd->Text(), edtBairro->Text(), edtMunic->Text(), edtUf->Text(),
                                  spnLimite->Value(), pInfo());
    // Closing and creating the dataset again empties it, so the results of two searches do not
    // mix.
    CDS.Close();
    CDS.CreateDataSet();
    for (const U_IQZDCep::CepStruct& e : resposta) {
        CDS.Append();
        // Stored with the hyphen because Pesquisa hands this text to Consulta, which rejects a
        // code of eight characters.
        CDS.FieldByName(QStringLiteral("Cep")).SetAsString(ComHifen(e.cep));
        CDS.FieldByName(QStringLiteral("Endereco")).SetAsString(e.endereco);
        CDS.FieldByName(QStringLiteral("Bairro")).SetAsString(e.bairro);
        CDS.FieldByName(QStringLiteral("Municipio")).SetAsString(e.nome_munic);
        CDS.FieldByName(QStringLiteral("Uf")).SetAsString(e.uf);
        CDS.Post();
    }
    // Appending leaves the last row current. Going back to the first makes it the one OK takes if
    // the user does not move.
    CDS.First();
    DBGrid1->SetFocus();
}

// Just ends the dialog; the look-up of the chosen row happens in Pesquisa after ShowModal returns.
void TF_CEP::B_OKClick(QObject*) { SetModalResult(ui::mrOk); }

void TF_CEP::B_CancelaClick(QObject*) { SetModalResult(ui::mrCancel); }

void TF_CEP::DBGrid1DblClick(QObject*) { B_OK->Click(); }

}  // namespace U_CEP
