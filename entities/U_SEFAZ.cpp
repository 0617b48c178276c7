/*
 * Runs a modal dialog that asks a state's taxpayer registry about a company and lets the user
 * settle its address. ConsultaNovoCNPJ stores the document and shows the form; the proceed button
 * then fetches the answer, from the cache if possible, else over the network, and picks its values
 * out by searching for tags. The registration ends up in XMLCadastro, its postal code is looked up
 * through _F_CEP, and confirming either keeps the registry's address or replaces it with the
 * postal-code one. _Resultado carries the outcome through these steps and back to the caller.
 */
#include "entities/U_SEFAZ.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLayout>

#include "framework/U_DataModule_Library.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/net/NFeConsultaCadastro.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace U_SEFAZ {
namespace {

// The form's words in Portuguese, Spanish and English, under their keys; the
// messages are the string items IDS_n.
struct Termo {
    // Also the key of the translation; for a label or button it is the control's name followed by
    // ".Caption".
    const char* chave;
    const char16_t* pt;
    const char16_t* es;
    const char16_t* en;
};
constexpr Termo kTextos[] = {
    {"Caption", u"Consulta Cadastro", u"Consulta Registro", u"Registry consultation"},
    {"cmbUF_Label.Caption", u"UF", u"UF", u"State"},
    {"lblProgresso.Caption", u"Progresso da Consulta:", u"Progreso de la Consulta:", u"Consultation progress:"},
    {"LProgresso.Caption", u"Selecione a UF do cadastro que deseja consultar e clique em \"Prosseguir\".",
     u"Seleccione la UF del registro que desea consultar y haga clic en \"Proseguir\".",
     u"Choose the state of the registry to consult and click \"Proceed\"."},
    {"cxButton1.Caption", u"&Prosseguir", u"&Proseguir", u"&Proceed"},
    {"lblNome.Caption", u"Nome:", u"Nombre:", u"Name:"},
    {"lblEndereco.Caption", u"Endereço:", u"Dirección:", u"Address:"},
    {"lblCep.Caption", u"Endereço referente ao CEP:", u"Dirección del CP:", u"Address of the postal code:"},
    {"b_confirmar.Caption", u"C&onfirmar", u"C&onfirmar", u"C&onfirm"},
    {"IDS_0", u"Incializando variáveis de ambiente", u"Inicializando variables de entorno", u"Initialising"},
    {"IDS_1", u"Manager eDoc Consultando Sefaz", u"Manager eDoc consultando Sefaz", u"eDoc Manager consulting Sefaz"},
    {"IDS_2", u"Analisando retorno", u"Analizando respuesta", u"Reading the answer"},
    {"IDS_3", u"Retorno: ", u"Respuesta: ", u"Answer: "},
    {"IDS_4", u"Conexão com eDoc falhou", u"Falló la conexión con eDoc", u"The connection to eDoc failed"},
    {"IDS_5", u"Validando CEP...", u"Validando CP...", u"Checking the postal code..."},
    {"IDS_6", u"CEP não encontrado!", u"¡CP no encontrado!", u"Postal code not found!"},
    {"IDS_7", u"Escolha o endereço e clique em \"Confirmar\".", u"Elija la dirección y haga clic en \"Confirmar\".",
     u"Choose the address and click \"Confirm\"."},
    {"IDS_8",
     u"Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente consultar novamente.",
     u"Problema de comunicación con el WebService CP. Verifique su conexión a Internet e intente consultar nuevamente.",
     u"The postal-code web service could not be reached. Check the Internet connection and try again."},
    {"IDS_9", u"Deseja efetuar nova consulta?", u"¿Desea efectuar una nueva consulta?", u"Consult again?"},
};
// The values are the n of the IDS_n keys, since Texto passes them on as string numbers:
// Consultando is 1 and reads IDS_1, NovaConsulta is 9 and reads IDS_9. A new message goes at the
// end of both lists, or the later ones shift.
enum Mensagem { Inicializando, Consultando, Analisando, Retorno, ConexaoFalhou, ValidandoCep, CepNaoEncontrado,
                EscolhaEndereco, FalhaCep, NovaConsulta };

// Gives the Portuguese caption the controls are first built with. An unknown key yields an empty
// caption and no error.
QString Pt(const char* chave) {
    for (const Termo& t : kTextos)
        if (qstrcmp(t.chave, chave) == 0) return QString::fromUtf16(t.pt);
    return {};
}

// The chosen entry goes as it stands into the cache key and the request, so the entries have to
// remain the bare abbreviations.
const QStringList kUFs = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                          "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

// The state and document line, the progress with its button, and the result
// panel: the registry's name, the two address choices and the confirmation.
ui::FormTable Componentes() {
    // The caption is found by the control's name: "lblCep" reads the text under "lblCep.Caption".
    // Labels filled at run time, such as L_nome and L_cep, are described without this helper
    // because they have no fixed text.
    auto rotulo = [](const char* nome, const char* pai) {
        return ui::ComponentDescription{.name = QString::fromLatin1(nome), .kind = ui::Kind::Label,
                                        .parent = QString::fromLatin1(pai),
                                        .caption = Pt((std::string(nome) + ".Caption").c_str())};
    };
    auto painel = [](const char* nome, const char* pai, ui::Arrange arranjo) {
        return ui::ComponentDescription{.name = QString::fromLatin1(nome), .kind = ui::Kind::Panel,
                                        .parent = QString::fromLatin1(pai), .arrange = arranjo};
    };
    std::vector<ui::ItemDescription> ufs;
    for (const QString& uf : kUFs) ufs.push_back({uf});
    return {
        painel("pnlDocumento", "", ui::Arrange::Row),
        {.name = "cmbUF", .kind = ui::Kind::ComboBox, .parent = "pnlDocumento", .caption = Pt("cmbUF_Label.Caption"),
         .width = 5, .items = ufs},
        {.name = "LTipoDocumento", .kind = ui::Kind::Label, .parent = "pnlDocumento"},
        {.name = "edDocumento", .kind = ui::Kind::Edit, .parent = "pnlDocumento", .width = 20, .readOnly = true},
        painel("pnlProgresso", "", ui::Arrange::Column),
        rotulo("lblProgresso", "pnlProgresso"),
        rotulo("LProgresso", "pnlProgresso"),
        {.name = "cxButton1", .kind = ui::Kind::Button, .parent = "pnlProgresso", .caption = Pt("cxButton1.Caption")},
        painel("Panel1", "", ui::Arrange::Column),
        painel("pnlNome", "Panel1", ui::Arrange::Row),
        rotulo("lblNome", "pnlNome"),
        {.name = "L_nome", .kind = ui::Kind::Label, .parent = "pnlNome", .stretch = true},
        rotulo("lblEndereco", "Panel1"),
        painel("pnlEscolha", "Panel1", ui::Arrange::Column),
        {.name = "R_endereco1", .kind = ui::Kind::RadioButton, .parent = "pnlEscolha"},
        {.name = "R_endereco2", .kind = ui::Kind::RadioButton, .parent = "pnlEscolha"},
        painel("pnlCep", "Panel1", ui::Arrange::Row),
        rotulo("lblCep", "pnlCep"),
        {.name = "L_cep", .kind = ui::Kind::Label, .parent = "pnlCep", .stretch = true},
        {.name = "b_confirmar", .kind = ui::Kind::Button, .parent = "Panel1", .caption = Pt("b_confirmar.Caption")},
    };
}

// The state list takes no typed characters: a state is chosen from the list.
class SemDigitacao : public QObject {
public:
    using QObject::QObject;
    // Returning true swallows the key before the combo box sees it. Arrow keys carry no text, and
    // Tab and Enter only white space, so these still get through and the list can be used from the
    // keyboard.
    bool eventFilter(QObject*, QEvent* e) override {
        return e->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(e)->text().trimmed().isEmpty();
    }
};

using U_DataModule_Library::Liga;

// The company's electronic-document parameters, as the current company of the
// session has them.
struct Parametros {
    // Stays false when the session's company has no parameter row; ObtemCadastro then gives up
    // before any request.
    bool existe = false;
    // mensageiro picks the route: "N" asks the web service directly with the certificate, other
    // values go through the manager, and "M" also adds the login and the identifying headers.
    QString cnpj, host, porta, grupo, usuario, senha, mensageiro, caminhoCertificado, senhaCertificado, uf;
};

Parametros LeParametros() {
    db::Query q;
    Liga(q).SQL().Assign(
        {QStringLiteral("select e.cgc cnpj, p.edoc_host, p.edoc_porta, p.edoc_grupo, p.edoc_usuario, p.edoc_senha, "
                        "p.mensageiro, P.CAMINHO_CERTIFICADO as CaminhoCertificado, "
                        "P.SENHA_CERTIFICADO as SenhaCertificado, E.UF, e.codigo_empresa"),
         QStringLiteral("from tarvo_fis.empresa e, tarvo_nfe.parametros p"),
         QStringLiteral("where e.codigo_empresa = p.codigo_empresa"),
         QStringLiteral("and e.codigo_empresa = tarvo.pkg_tarvo.get_empresa")});
    q.Open();
    Parametros p;
    // The two tables are joined on the company code, so a company without parameters gives no row
    // at all rather than a row of blanks.
    if (q.IsEmpty()) return p;
    auto texto = [&](const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsString(); };
    p.existe = true;
    p.cnpj = texto("CNPJ");
    p.host = texto("EDOC_HOST");
    p.porta = texto("EDOC_PORTA");
    p.grupo = texto("EDOC_GRUPO");
    p.usuario = texto("EDOC_USUARIO");
    p.senha = texto("EDOC_SENHA");
    p.mensageiro = texto("MENSAGEIRO");
    p.caminhoCertificado = texto("CAMINHOCERTIFICADO");
    p.senhaCertificado = texto("SENHACERTIFICADO");
    p.uf = texto("UF");
    return p;
}

// The manager's address. A host written without a scheme is reached over
// HTTPS, so that the manager's password never crosses the network in clear; a
// host written with its scheme is used as written.
QString EnderecoBase(const Parametros& p) {
    const QString host = p.host.trimmed();
    if (!host.startsWith(QLatin1String("http"), Qt::CaseInsensitive))
        return QStringLiteral("https://") + host + u':' + p.porta;
    return host + u':' + p.porta;
}

// A cStat value is what marks an answer as a real one; the cache is both read and written by this
// test.
bool TemSituacao(const QString& xml) { return !TF_SEFAZ::GetValueTag(QStringLiteral("cStat"), xml).isEmpty(); }

// The first answer younger than a day that holds a status; "" when none.
QString LeCache(const QString& documento, const QString& uf) {
    db::Query q;
    Liga(q).SQL().Assign({QStringLiteral("select xml from TARVO.CACHE_CADASTRO where cnpj = :pCNPJ and uf = :pUF and "
                                         "data >= (sysdate - 1)")});
    q.ParamByName(QStringLiteral("pCNPJ")).SetAsString(documento);
    q.ParamByName(QStringLiteral("pUF")).SetAsString(uf);
    // Rows without a status are passed over instead of ending the search, so a useless row cannot
    // hide a usable one.
    for (q.Open(); !q.Eof(); q.Next()) {
        const QString xml = q.FieldByName(QStringLiteral("XML")).AsString();
        if (TemSituacao(xml)) return xml;
    }
    return {};
}

// Keeps the answer in the caller's transaction (nothing is committed here),
// after dropping the rows two days old and the document's earlier answer.
void GravaCache(const QString& documento, const QString& uf, const QString& xml) {
    db::Query q;
    // One anonymous block does the deletes and the insert in a single call. The document's old row
    // goes before the new one comes in, so a repeated query replaces it. On the 10th at 15:00,
    // trunc(sysdate-2) is the 8th at midnight, and rows dated up to then are dropped. The insert
    // does not name the data column LeCache filters on, so the table has to supply it.
    Liga(q).SQL().Assign({QStringLiteral("begin"),
                          QStringLiteral("delete TARVO.CACHE_CADASTRO where data <= trunc(sysdate-2);"),
                          QStringLiteral("delete TARVO.CACHE_CADASTRO where cnpj = :pCNPJ and uf= :pUF;"),
                          QStringLiteral("insert into TARVO.CACHE_CADASTRO(cnpj, uf, xml) values (:pCNPJ, :pUF, :pXML);"),
                          QStringLiteral("end;")});
    q.ParamByName(QStringLiteral("pCNPJ")).SetAsString(documento);
    q.ParamByName(QStringLiteral("pUF")).SetAsString(uf);
    q.ParamByName(QStringLiteral("pXML")).SetAsString(xml);
    q.ExecSQL();
}

// The document manager's answer body; a status other than success is a failure.
QString ConsultaManager(const Parametros& p, const QString& documento, const QString& uf) {
    net::HttpOptions opcoes = net::HttpOptions::Defaults();
    // The read timeout can be set in the settings and is 12000 ms otherwise; the form waits for
    // the answer during that time.
    opcoes.readTimeoutMs = sys::Settings::Value(QStringLiteral("Sefaz/ReadTimeout"), 12000).toInt();
    net::HttpHeaders cabecalhos = {{"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
                                   {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}};
    if (p.mensageiro == u"M") {
        cabecalhos.push_back({"encode", "true"});
        cabecalhos.push_back({"cnpj", p.cnpj.toUtf8()});
        cabecalhos.push_back({"grupo", p.grupo.toUtf8()});
        opcoes.user = p.usuario;
        opcoes.password = p.senha;
    }
    // Each value is escaped, so that a space or an ampersand in the group name cannot split or cut
    // the query string.
    const QString url = EnderecoBase(p) + QStringLiteral("/ManagerAPIWeb/nfe/conscad?grupo=") + net::UrlEncode(p.grupo) +
                        QStringLiteral("&cnpj=") + net::UrlEncode(p.cnpj) + QStringLiteral("&CNPJConsCad=") +
                        net::UrlEncode(documento) + QStringLiteral("&UF=") + net::UrlEncode(uf);
    const net::HttpResponse r = net::HttpClient(opcoes).Get(url, cabecalhos);
    const QString corpo = QString::fromUtf8(r.body);
    // The body often tells more than the status, so its first 300 characters go along, as in "HTTP
    // 500 - text". The message is thrown as UTF-8 and decoded as UTF-8 in ObtemCadastro, where it
    // becomes the reason shown on the progress line.
    if (r.status < 200 || r.status > 299) {
        QString motivo = QStringLiteral("HTTP %1").arg(r.status);
        if (!corpo.trimmed().isEmpty()) motivo += QStringLiteral(" - ") + corpo.trimmed().left(300);
        throw std::runtime_error(motivo.toStdString());
    }
    return corpo;
}

// The direct route, without the manager; the document is always announced as a CNPJ. A standard
// exception from here ends in ObtemCadastro like one from the manager's route.
QString ConsultaNFe(const Parametros& p, const QString& documento, const QString& uf) {
    net::NFeConsultaCadastro nfe(p.caminhoCertificado, p.senhaCertificado);
    return nfe.Consulta(documento, QStringLiteral("CNPJ"), uf);
}

// Percent escapes and plus signs of the manager's texts.
QString Decodifica(const QString& texto) { return net::UrlDecode(QString(texto).replace(u'+', u' ')); }

QString Valor(const char* tag, const QString& xml) { return TF_SEFAZ::GetValueTag(QString::fromLatin1(tag), xml); }

// The municipality of an IBGE code in the state; "" when the table has none.
QString CidadeIbge(const QString& codigo, const QString& uf) {
    db::Query q;
    Liga(q).SQL().Assign({QStringLiteral("select descricao from tarvo_fin.cidade"),
                          QStringLiteral("where codigo_municipio_ibge = :cMun and uf = :UF")});
    // A code that parses as a whole number is bound as a number: "3550308" becomes 3550308, which
    // a double holds exactly. Anything else is bound as the text it is.
    bool numero = false;
    const qlonglong valor = codigo.trimmed().toLongLong(&numero);
    if (numero) q.ParamByName(QStringLiteral("cMun")).SetValue(db::Value(double(valor)));
    else q.ParamByName(QStringLiteral("cMun")).SetAsString(codigo);
    q.ParamByName(QStringLiteral("UF")).SetAsString(uf);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
}

// Drops punctuation and spaces: "01310-100" becomes "01310100". ComHifen counts on getting bare
// digits.
QString SoDigitos(const QString& texto) {
    QString d;
    for (QChar c : texto)
        if (c.isDigit()) d += c;
    return d;
}

// The address of a registration: street with its complement, number, district,
// city (by name, else by its IBGE code when `resposta` holds one) and the
// postal code's digits. `resposta` is where the city's tags are looked for.
void LeEndereco(const QString& bloco, const QString& resposta, TXMLCadastro& c) {
    // LeIdentificacao has to run first on the same record, because the city look-up below uses the
    // state it stores in c.UF. A street "RUA A" with the complement "SALA 2" becomes "RUA A, SALA
    // 2".
    c.Endereco = Decodifica(Valor("xLgr", bloco));
    const QString complemento = Decodifica(Valor("xCpl", bloco));
    if (!complemento.isEmpty()) c.Endereco += QStringLiteral(", ") + complemento;
    c.Numero = Valor("nro", bloco);
    c.Bairro = Decodifica(Valor("xBairro", bloco));
    // Cleared first because Bloco112 reuses one record for several blocks, and a block without a
    // city would otherwise keep the previous one's.
    c.Cidade.clear();
    if (TF_SEFAZ::FindString(QStringLiteral("<xMun>"), resposta)) c.Cidade = Decodifica(Valor("xMun", bloco));
    // A lone "-" counts as no name, so the IBGE code is tried for it as well as for an empty city.
    if ((c.Cidade.isEmpty() || c.Cidade == u"-") && TF_SEFAZ::FindString(QStringLiteral("<cMun>"), resposta))
        c.Cidade = CidadeIbge(Valor("cMun", bloco), c.UF);
    c.CEP = SoDigitos(Valor("CEP", bloco));
}

// The registration's own fields of one infCad block.
void LeIdentificacao(const QString& bloco, TXMLCadastro& c) {
    // Every field is assigned, also when its tag is absent: Valor then gives an empty string,
    // which wipes what an earlier block left in the record.
    c.SituacaoCadastro = Valor("cSit", bloco);
    c.Nome = Decodifica(Valor("xNome", bloco));
    c.Fantasia = Decodifica(Valor("xFant", bloco));
    c.CNPJ = Valor("CNPJ", bloco);
    c.IE = Valor("IE", bloco);
    c.RegimeApuracao = Valor("xRegApur", bloco);
    c.CNAE = Valor("CNAE", bloco);
    c.UF = Valor("UF", bloco);
}

void LeResposta(const QString& resposta, TXMLCadastro& c) {
    // The manager can report a failure as plain text inside a successful response. Such text
    // becomes the reason and the status is left empty, which ConsultaCNPJ treats as no result.
    if (TF_SEFAZ::FindString(QStringLiteral("EXCEPTION"), resposta) ||
        TF_SEFAZ::FindString(QStringLiteral("EspdManNFeException"), resposta)) {
        c.SituacaoCadastro.clear();
        c.SituacaoRetorno.clear();
        QString motivo = resposta;
        // The longer word has to go first: the removal ignores case, so taking out "EXCEPTION"
        // first would leave "EspdManNFe" behind. "EXCEPTION;EspdManNFeException;timeout" ends as
        // "timeout".
        for (const char* s : {"EspdManNFeException", "EXCEPTION", "|", ";"})
            motivo.remove(QString::fromLatin1(s), Qt::CaseInsensitive);
        c.MotivoRetorno = motivo;
        return;
    }
    // Takes the first registration only; answers with several are read again block by block in
    // Bloco112. Status and reason are searched in the whole answer, not in the block.
    const QString infCad = Valor("infCad", resposta);
    LeIdentificacao(infCad, c);
    c.SituacaoRetorno = Valor("cStat", resposta);
    c.MotivoRetorno = Valor("xMotivo", resposta);
    LeEndereco(infCad, resposta, c);
}

// "01310100" becomes "01310-100". The position is limited to the length because QString pads with
// spaces when inserting past the end; "123" gives "123-", and an empty code stays empty.
QString ComHifen(QString cep) { return cep.isEmpty() ? cep : cep.insert(std::min<qsizetype>(5, cep.size()), u'-'); }

// The infCad blocks of an answer, in order.
QStringList Blocos(const QString& resposta) {
    static const QString abre = QStringLiteral("<infCad>"), fecha = QStringLiteral("</infCad>");
    QStringList blocos;
    // Each search resumes after the last closing tag, so the loop moves forward on every pass. A
    // block that is opened but not closed ends the search and is left out.
    for (qsizetype de = 0;;) {
        const qsizetype i = resposta.indexOf(abre, de);
        if (i < 0) break;
        const qsizetype f = resposta.indexOf(fecha, i + abre.size());
        if (f < 0) break;
        blocos << resposta.mid(i + abre.size(), f - i - abre.size());
        de = f + fecha.size();
    }
    return blocos;
}

}  // namespace

TF_SEFAZ::TF_SEFAZ(QObject* owner) : ui::Form(owner, "TF_SEFAZ") {
    setObjectName(QStringLiteral("F_SEFAZ"));
    SetCaption(Pt("Caption"));
    setStyleSheet(QStringLiteral("TF_SEFAZ, QDialog { background: white; }"));
    ui::Translation& traducao = Tela.Traducao(QStringLiteral("siLang_F_SEFAZ"));
    for (const Termo& t : kTextos)
        traducao.SetText(QString::fromLatin1(t.chave),
                         {QString::fromUtf16(t.pt), QString::fromUtf16(t.es), QString::fromUtf16(t.en)});
    // The controls exist only from here on, so the Get calls have to follow it.
    Tela.Monta(Componentes());
    ui::FormBuilder& b = Tela.Construtor();
    cmbUF = b.Get<ui::ComboBox>(QStringLiteral("cmbUF"));
    LTipoDocumento = b.Get<ui::Label>(QStringLiteral("LTipoDocumento"));
    edDocumento = b.Get<ui::Edit>(QStringLiteral("edDocumento"));
    LProgresso = b.Get<ui::Label>(QStringLiteral("LProgresso"));
    cxButton1 = b.Get<ui::Button>(QStringLiteral("cxButton1"));
    Panel1 = b.Get<ui::Panel>(QStringLiteral("Panel1"));
    L_nome = b.Get<ui::Label>(QStringLiteral("L_nome"));
    R_endereco1 = b.Get<ui::RadioButton>(QStringLiteral("R_endereco1"));
    R_endereco2 = b.Get<ui::RadioButton>(QStringLiteral("R_endereco2"));
    L_cep = b.Get<ui::Label>(QStringLiteral("L_cep"));
    b_confirmar = b.Get<ui::Button>(QStringLiteral("b_confirmar"));
    // The combo box is the filter's parent and deletes it with itself.
    cmbUF->installEventFilter(new SemDigitacao(cmbUF));
    LProgresso->setWordWrap(true);
    // The registry's address is the choice unless the user picks the other.
    R_endereco1->SetChecked(true);

    cxButton1->OnClick = [this](QObject* s) { cxButton1Click(s); };
    b_confirmar->OnClick = [this](QObject* s) { b_confirmarClick(s); };
    // The form's handlers are assigned before Created is called, so an event raised from there
    // already finds them.
    OnCreate = [this](QObject* s) { FormCreate(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnDestroy = [this](QObject* s) { FormDestroy(s); };
    Tela.Conclui();
    Created();
}

// FormDestroy sets the pointer to null after deleting, so this does nothing when it has run and
// frees the postal-code form when it has not.
TF_SEFAZ::~TF_SEFAZ() { delete _F_CEP; }

QString TF_SEFAZ::Texto(int n) { return Tela.Traducao().Strings(n); }

void TF_SEFAZ::FormCreate(QObject*) {
    // The height as built, before FormShow hides the result panel and shrinks the form;
    // MostraPainel uses it as the least height when the panel is shown.
    v_Height = height();
    _F_CEP = new U_CEP::TF_CEP;
}

void TF_SEFAZ::FormShow(QObject*) {
    LTipoDocumento->SetCaption(NomeDocumento());
    edDocumento->SetText(_Documento);
    // Each showing starts with the result panel hidden, also after an earlier query had opened it.
    MostraPainel(false);
}

void TF_SEFAZ::FormDestroy(QObject*) {
    delete _F_CEP;
    _F_CEP = nullptr;
}

void TF_SEFAZ::MostraPainel(bool mostra) {
    Panel1->SetVisible(mostra);
    // The answer's texts were just set: the sizes their layouts keep are old.
    QWidget* body = Tela.Construtor().Body();
    for (QLayout* l : body->findChildren<QLayout*>()) l->invalidate();
    QLayout* corpo = body->layout();
    corpo->activate();
    const QSize dica = corpo->totalSizeHint();
    // The width only grows, while the height follows the content. With a v_Height of 400 and a
    // hint of 450 the open form is 450 high, with a hint of 350 it is 400; with the panel hidden
    // the hint alone counts.
    setFixedSize(std::max(width(), dica.width()), mostra ? std::max(v_Height, dica.height()) : dica.height());
    // The controls take their places at the new size now, not on the next event.
    corpo->invalidate();
    corpo->activate();
}

// Everything is set before ShowModal, because FormShow displays the document and the button's
// handler queries it. The return value is -1 without a usable answer, 0 or 1 with a registration,
// 3 when its postal code was not found and 9 when the postal-code service failed.
int TF_SEFAZ::ConsultaNovoCNPJ(double CodigoEmpresa, const QString& CNPJ) {
    _CodigoEmpresa = CodigoEmpresa;
    _TipoDocumento = tdCNPJ;
    _Documento = CNPJ;
    _Resultado = -1;
    ShowModal();
    return _Resultado;
}

// Starts from a blank record, so nothing of an earlier query survives a failed one. The company
// code is not used.
void TF_SEFAZ::Inicializa(double) {
    XMLCadastro = TXMLCadastro{};
    _Resultado = -1;
}

QString TF_SEFAZ::NomeDocumento() const {
    switch (_TipoDocumento) {
        case tdIE: return QStringLiteral("IE");
        case tdCPF: return QStringLiteral("CPF");
        case tdCNPJ: break;
    }
    return QStringLiteral("CNPJ");
}

// A plain text search for the first opening and the first closing tag, so a tag written with
// attributes is not found. In "<cStat>111</cStat>" the value starts at 7, the closing tag at 10,
// and the three characters between are returned. A missing tag and an empty element both give an
// empty string.
QString TF_SEFAZ::GetValueTag(const QString& sTag, const QString& sXML) {
    const QString abre = u'<' + sTag + u'>', fecha = QStringLiteral("</") + sTag + u'>';
    const qsizetype i = sXML.indexOf(abre), f = sXML.indexOf(fecha);
    if (i < 0 || f < 0) return {};
    const qsizetype inicio = i + abre.size();
    return f > inicio ? sXML.mid(inicio, f - inicio) : QString();
}

bool TF_SEFAZ::FindString(const QString& sSubString, const QString& sString) { return sString.contains(sSubString); }

void TF_SEFAZ::Progresso(const QString& texto) {
    LProgresso->SetCaption(texto);
    // Painted at once, because the queries run inside the click handler and the event loop would
    // not draw the text until they are over.
    LProgresso->repaint();
}

// Standard exceptions do not leave this method: a failure comes back as an empty status with its
// cause in MotivoRetorno, so the caller tests the status and not an exception.
void TF_SEFAZ::ObtemCadastro(const QString& documento, const QString& UF, TXMLCadastro& cadastro) {
    try {
        const Parametros p = LeParametros();
        if (!p.existe) {
            cadastro.SituacaoCadastro.clear();
            cadastro.SituacaoRetorno.clear();
            cadastro.MotivoRetorno = QStringLiteral("Parametros NFE não configurado para a empresa");
            return;
        }
        QString resposta = LeCache(documento, UF);
        if (resposta.isEmpty()) {
            resposta = p.mensageiro == u"N" ? ConsultaNFe(p, documento, UF) : ConsultaManager(p, documento, UF);
            // Only answers with a status are kept, so that after an error the next click asks the
            // service again; one longer than 4000 characters is used but not stored.
            if (resposta.size() <= 4000 && TemSituacao(resposta)) GravaCache(documento, UF, resposta);
        }
        cadastro.XML = resposta;
        LeResposta(resposta, cadastro);
    } catch (const std::exception& e) {
        cadastro.SituacaoCadastro.clear();
        cadastro.SituacaoRetorno.clear();
        cadastro.MotivoRetorno = QString::fromUtf8(e.what());
    }
}

// The registration now in XMLCadastro, on the result panel.
void TF_SEFAZ::MostraCadastro() {
    const TXMLCadastro& c = XMLCadastro;
    L_nome->SetCaption(c.Nome);
    R_endereco1->SetCaption(c.Endereco + u' ' + c.Numero + u' ' + c.Bairro + u' ' + c.Cidade + u'-' + c.UF);
    L_cep->SetCaption(c.CEP);
}

// Returns 0 for an active registration, 1 for one that is not and -1 when there is nothing usable.
// The answer is first read into a local record, and the full set of fields reaches XMLCadastro
// only once the status says there is a registration.
int TF_SEFAZ::ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF) {
    TXMLCadastro cadastro;
    try {
        Progresso(Texto(Inicializando));
        Inicializa(CodigoEmpresa);
        _TipoDocumento = tdCNPJ;
        _Documento = CNPJ;
        Progresso(Texto(Consultando));
        ObtemCadastro(CNPJ, UF, cadastro);
        XMLCadastro.XML = cadastro.XML;
        Progresso(Texto(Analisando));
        XMLCadastro.SituacaoRetorno = cadastro.SituacaoRetorno;
        XMLCadastro.MotivoRetorno = cadastro.MotivoRetorno;
        Progresso(Texto(Retorno) + cadastro.SituacaoRetorno + QStringLiteral(" - ") + cadastro.MotivoRetorno);
    } catch (const std::exception&) {
        XMLCadastro.SituacaoRetorno.clear();
        Progresso(Texto(ConexaoFalhou));
    }
    // Status 111 means exactly one registration, so the fields LeResposta took from the first
    // block are the whole answer.
    if (XMLCadastro.SituacaoRetorno == u"111") {
        const QString xml = XMLCadastro.XML;
        XMLCadastro = cadastro;
        XMLCadastro.XML = xml;
        XMLCadastro.CEP = ComHifen(XMLCadastro.CEP);
        MostraCadastro();
        return XMLCadastro.SituacaoCadastro == u"1" ? 0 : 1;
    }
    if (XMLCadastro.SituacaoRetorno == u"112") return Bloco112();
    return -1;
}

// More than one registration: the blocks in order, up to the first one whose
// state registration is the one the host holds for the document, or the first
// active one. An answer without any block gives nothing usable.
int TF_SEFAZ::Bloco112() {
    db::Query q;
    Liga(q).SQL().Assign({QStringLiteral("select tarvo.so_numero(c.inscricao_estadual) inscricao_estadual"),
                          QStringLiteral("  from tarvo_fin.cliente c"),
                          QStringLiteral("where regexp_replace(upper(c.cgc), '[^0-9A-Z]', '') = regexp_replace(upper(:CNPJ), '[^0-9A-Z]', '')")});
    q.ParamByName(QStringLiteral("CNPJ")).SetAsString(_Documento);
    q.Open();
    const QString inscricao = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("INSCRICAO_ESTADUAL")).AsString();
    int resultado = -1;
    // Each pass overwrites the same record, so when no block ends the loop the last one read is
    // what remains.
    for (const QString& bloco : Blocos(XMLCadastro.XML)) {
        LeIdentificacao(bloco, XMLCadastro);
        if (FindString(QStringLiteral("<ender>"), bloco)) {
            // The block is given for both arguments, so that city tags of another registration are
            // not taken into account.
            LeEndereco(bloco, bloco, XMLCadastro);
            XMLCadastro.CEP = ComHifen(XMLCadastro.CEP);
            MostraCadastro();
        }
        resultado = XMLCadastro.SituacaoCadastro == u"1" ? 0 : 1;
        // With situations 0, 0 and 1 and no matching state registration, the first two blocks give
        // 1 and the third gives 0 and stops. A match on the first block stops there, even though
        // it is not active.
        if (XMLCadastro.IE == inscricao || resultado == 0) break;
    }
    return resultado;
}

void TF_SEFAZ::cxButton1Click(QObject*) {
    _Resultado = ConsultaCNPJ(_CodigoEmpresa, _Documento, cmbUF->Text());
    // A query without a usable answer leaves the postal code empty, since Inicializa blanked the
    // record, and the look-up is skipped.
    if (_Resultado < 2 && !XMLCadastro.CEP.isEmpty()) {
        Progresso(Texto(ValidandoCep));
        // The outcome replaces the registry's result: 3 when the code is unknown, which leaves
        // only the registry's address on offer, 0 when a second address was found, 9 when the
        // service failed. Any other code leaves the result as it was.
        switch (_F_CEP->Consulta(XMLCadastro.CEP)) {
            case -1:
                Progresso(Texto(CepNaoEncontrado));
                R_endereco2->SetEnabled(false);
                R_endereco2->SetCaption(Texto(CepNaoEncontrado));
                _Resultado = 3;
                break;
            case 0: {
                const U_CEP::TDadosCEP& d = _F_CEP->Dados;
                Progresso(Texto(EscolhaEndereco));
                R_endereco2->SetEnabled(true);
                R_endereco2->SetCaption(d.Endereco + u' ' + d.Bairro + u' ' + d.Municipio + u'-' + d.UF);
                _Resultado = 0;
                break;
            }
            case 9:
                Progresso(Texto(FalhaCep));
                _Resultado = 9;
                break;
        }
    }
    // These results have a registration to show. The others, -1 and 9, ask whether to try again:
    // yes keeps the form open at the state list, no closes it as cancelled.
    if (_Resultado == 0 || _Resultado == 1 || _Resultado == 3) {
        MostraPainel(true);
        b_confirmar->SetEnabled(true);
        return;
    }
    if (ui::MessageDlg(Texto(NovaConsulta), ui::MsgDlgType::Confirmation, ui::mbYesNo) == ui::mrYes) {
        cmbUF->SetFocus();
        return;
    }
    SetModalResult(ui::mrCancel);
}

void TF_SEFAZ::b_confirmarClick(QObject*) {
    if (R_endereco2->Checked()) {
        const U_CEP::TDadosCEP& d = _F_CEP->Dados;
        XMLCadastro.Endereco = d.Endereco;
        // The number belongs to the address being replaced, so it is emptied rather than joined to
        // the new street. The postal code, name and registrations keep the registry's values.
        XMLCadastro.Numero.clear();
        XMLCadastro.Bairro = d.Bairro;
        XMLCadastro.Cidade = d.Municipio;
        XMLCadastro.UF = d.UF;
    }
    SetModalResult(ui::mrOk);
}

}  // namespace U_SEFAZ
