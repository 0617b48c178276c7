// The client form's lists and addresses: the delivery places through the list
// skeleton and their record form, the billing address from its postal code (the
// host's tables, or the postal-code service on a local server), the coordinate
// filter and the map buttons (the desktop's opener replaced by a recorder).
#include <QUrlQuery>

#include "entities/U_CEP.h"
#include "entities/U_Entidade2_Cliente.h"
#include "entities/U_Entidade2_Cliente_Enderecos.h"
#include "entities/U_Entidade2_Cliente_Listas.h"
#include "entities/U_Entidade2_Cliente_Local_Entrega.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "entities/U_IQZDCep.h"
#include "platform/sys/Abort.h"
#include "platform/sys/Desktop.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/FormDriver.h"
#include "tests/entities/CepFixture.h"
#include "tests/framework/LibraryFixture.h"

namespace {

using namespace U_Entidade2_Cliente;
using namespace U_Entidade2_Detalhe;
using U_Entidade2_Cliente_Listas::TOperacao;
using U_Entidade2_Cliente_Local_Entrega::TF_Entidade2_Cliente_Local_Entrega;

// Records what was to be opened; nothing starts.
class Abridor : public sys::DesktopOpener {
public:
    // The recorder registers itself on construction and keeps the opener it displaces. The list is
    // declared before that pointer, so it already exists when the recorder becomes reachable.
    Abridor() : anterior_(sys::SetDesktopOpener(this)) {}
    // Puts the displaced opener back, so a recorder has to outlive the clicks it is meant to
    // catch, and nested recorders must end in reverse order.
    ~Abridor() override { sys::SetDesktopOpener(anterior_); }
    // Returning true reports a successful opening to the caller. Addresses are appended in call
    // order, which lets a test tell the buttons apart by index.
    bool Open(const QUrl& url) override {
        abertos << url;
        return true;
    }
    QList<QUrl> abertos;

private:
    sys::DesktopOpener* anterior_;
};

// The literal holds accented UTF-8 text, so the tests convert it with fromUtf8; fromLatin1 would
// turn each accented letter into two characters and the expected message would not match.
const char* kAvisoMapa =
    "Atenção! Os campos Latitude e Longitude precisam estar informados para que seja possível Visualizar a "
    "Localização no Mapa.";

// Fixture for the form tests. SetUp stores a minimal company, city, postal code and client
// situation; Entidade, Cliente and Local add rows; Abre shows the client form and NoLocal the
// record form inside it. Both run the test's checks from a callback while the form is open,
// because the modal call does not return before that.
class ClienteListas : public LibraryFixture {
protected:
    // The base set-up comes first because the inserts and the settings below go through its fx.
    void SetUp() override {
        LibraryFixture::SetUp();
        U_IQZDCep::RegistraInterfaces();
        oracle::SessionSettings::Of(fx.Connection().Handle())->databaseName = QStringLiteral("tarvodemo");
        // Points the postal-code lookup at the local server. A test that wants an unreachable
        // service redefines this variable before opening the form.
        ambiente.Define("TARVO_CEP_ADDRESS", server.Address());
        ambiente.Define("TARVO_CEP_TOKENPREFIX", QStringLiteral("Q7"));
        ambiente.Define("TARVO_CEP_TOKENMARKER", QStringLiteral("3"));
        ambiente.Define("TARVO_CEP_TOKENSUFFIX", QStringLiteral("Zt9Kp2w"));
        ambiente.Define("TARVO_MAPA_HOST", QStringLiteral("https://mapas.exemplo.com.br"));
        SetCompany(1);
        // The starting configuration has the postal-code service off and credit approval off, with
        // country 55. Tests that need another path change these columns through Configura.
        fx.Insert("TARVO.CONFIG_TARVO", {{"CODIGO_PAIS_EMPRESA", 55},
                                         {"UTILIZA_WEBSERVICE_CEP", 0},
                                         {"APROVACAO_LIMITE_CREDITO", 0},
                                         {"MASCARA_CPF", u"999.999.999-99;0;_"},
                                         {"MASCARA_CNPJ", u"99.999.999/9999-99;0;_"}});
        fx.Insert("TARVO_FIS.EMPRESA",
                  {{"CODIGO_EMPRESA", 1}, {"RAMO_ATIVIDADE", u"COM"}, {"CGC", u"12.345.678/0001-95"}});
        // Key and code of this city are both 1, so a lookup by either finds it. The test with
        // SINOP uses a city where the two differ.
        fx.Insert("TARVO_FIN.CIDADE", {{"ID_CIDADE", 1}, {"CODIGO", 1}, {"DESCRICAO", u"CUIABA"}, {"UF", u"MT"}});
        fx.Insert("TARVO_FIN.CEP", {{"CEP", u"78005-000"}, {"LOGRADOURO", u"RUA CONCEIÇÃO"}, {"CODIGO_CIDADE", 1}});
        // The situation has code 1 but key 10. Cliente stores the key 10 in its row, whereas Abre
        // fills in the code 1 on a new client.
        fx.Insert("TARVO_FIN.SITUACAO_CLIENTE",
                  {{"CODIGO_SITUACAO", 1}, {"SEQUENCIAL_SITUACAO_CLIENTE", 10}, {"DESCRICAO", u"LIBERADO"}});
        RegistraFormulario();
    }
    // The form is freed first, while the connection its queries work on still exists; then a
    // transaction left open is rolled back before the base takes the rest down. The pointer is
    // null when a test opened no form or has freed it already.
    void TearDown() override {
        if (master) master->Free();
        EsqueceFormulariosPapel();
        if (fx.Connection().InTransaction()) fx.Connection().Rollback();
        LibraryFixture::TearDown();
    }
    // Takes the text of an SQL SET list and applies it without a WHERE, which is enough because
    // SetUp inserts a single configuration row. The tests call it before Abre, so the form opens
    // under the new settings.
    void Configura(const QString& atribuicoes) { fx.Exec("UPDATE \"TARVO.CONFIG_TARVO\" SET " + atribuicoes); }
    // Stores an entity without a client row. Opening the client role on it therefore starts a new
    // client in insert state, while Cliente leads to an existing one.
    void Entidade(int id, const char* tipo = "J") {
        fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", id}, {"CODIGO_ENTIDADE", id}, {"NOME", u"MERCADO BOA VISTA"},
                                         {"TIPO_ENTIDADE", QString::fromLatin1(tipo)}, {"ATIVA", 1},
                                         {"CPF_CNPJ", u"12345678000190"}, {"CIDADE", u"CUIABA"}, {"UF", u"MT"}});
    }
    // A client the save takes: its situation, exchange type, payment kind and a
    // registered billing postal code (none: `cepCobranca` null).
    void Cliente(int id, const char* tipo = "J", const char* cepCobranca = "78005-000") {
        Entidade(id, tipo);
        // One number serves as client code, entity key and relationship key, so a loop that
        // creates several clients in one test needs a fresh id each round. A null cepCobranca
        // becomes a null column rather than an empty text.
        fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", id}, {"ID_ENTIDADE", id}, {"RAZAO_SOCIAL", u"MERCADO"},
                                        {"TIPO_PESSOA", QString::fromLatin1(tipo)}, {"ORIGEM", u"C"},
                                        {"EXPORTAR_MODULO_PDV", 0}, {"SEQUENCIAL_SITUACAO_CLIENTE", 10},
                                        {"TIPO_TROCA", u"CH"}, {"ESPECIE_PAGAMENTO", u"CO"},
                                        {"CEP_COBRANCA", cepCobranca ? db::Value(QString::fromLatin1(cepCobranca)) : db::Value()}});
        fx.Insert("TARVO_VEN.RELACIONAMENTO_ENTIDADE",
                  {{"ID_RELACIONAMENTO_ENTIDADE", id}, {"ID_ENTIDADE", id}, {"ID_TIPO_ENTIDADE", 1}});
    }
    // The key also supplies CODIGO_LOCAL as text. Further columns, such as coordinates or a city,
    // come in through `extra`; the postal code stays unset unless given there.
    void Local(int chave, int cliente, testsupport::ColumnValues extra = {}) {
        fx.Insert("TARVO_FIN.LOCAL_ENTREGA",
                  testsupport::WithValues({{"SEQUENCIAL_LOCAL_ENTREGA", chave}, {"CODIGO_CLIENTE", cliente},
                                           {"CODIGO_LOCAL", QString::number(chave)}, {"ENDERECO", u"RUA A"}},
                                          extra));
    }
    // Opens the client role of entity `id` and runs `confere` on the shown form.
    void Abre(int id, const std::function<void(TF_Entidade2_Cliente&)>& confere) {
        // The detail form is kept in the member, not in a local, so TearDown frees it even when a
        // check ends the test early.
        master = new TF_Entidade2_Detalhe;
        F_Entidade2_Detalhe = master;
        master->PreparaDetalhe(id, false);
        // The handler has to be registered before AbreFormularioPapel, which shows the form and
        // runs it. Capturing by reference works because the form closes again before Abre returns.
        dialogs.ExpectModal("F_Entidade2_Cliente", [&](ui::Form& f) {
            // A client is saved only with a situation: a new one is given the clerk's.
            db::Query& cliente = *static_cast<TF_Entidade2_Cliente&>(f).qryCliente;
            if (cliente.State() == db::DataSetState::Insert) {
                cliente.FieldByName(QStringLiteral("CODIGO_SITUACAO")).SetAsInteger(1);
                // This postal code is one SetUp registers, so the new client carries a known code
                // when an action saves it. Existing clients keep what their row holds.
                cliente.FieldByName(QStringLiteral("CEP_COBRANCA")).SetAsString(QStringLiteral("78005-000"));
            }
            confere(static_cast<TF_Entidade2_Cliente&>(f));
            // The state is read after the callback, which may have saved, edited or cancelled the
            // client. The question is expected just for a row still in edit or insert; a callback
            // that ends in browse, as after Cancel, leaves nothing to ask.
            const db::DataSetState estadoCliente = static_cast<TF_Entidade2_Cliente&>(f).qryCliente->State();
            if (estadoCliente == db::DataSetState::Edit || estadoCliente == db::DataSetState::Insert)
                dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::mrNo);  // leaving a row in edit asks
            f.SetModalResult(ui::mrCancel);
        });
        master->AbreFormularioPapel(TFormularioPapel::Cliente);
    }
    // Runs an action of the delivery places with its record form driven by `local`.
    void NoLocal(TF_Entidade2_Cliente& f, TOperacao op,
                 const std::function<void(TF_Entidade2_Cliente_Local_Entrega&)>& local) {
        // Registered before Executa for the same reason as in Abre: the action shows the record
        // form and does not come back until it closes.
        dialogs.ExpectModal("F_Entidade2_Cliente_Local_Entrega", [&](ui::Form& l) {
            local(static_cast<TF_Entidade2_Cliente_Local_Entrega&>(l));
            // A nonzero result means the callback ended the form itself, for instance by saving,
            // and that outcome is kept. With zero the callback merely looked or edited, so the row
            // is cancelled and the form closed here, leaving the stored place as it was.
            if (l.ModalResult() != 0) return;
            f.qryLocalEntrega->Cancel();  // nothing to ask when leaving
            l.SetModalResult(ui::mrCancel);
        });
        f.Listas->Executa(QStringLiteral("LocalEntrega"), op);
    }
    static db::Field& Campo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }
    // Prepares an answer of one row in which the street and the district vary, while postal code,
    // state and city stay 78005-000, MT and CUIABA. An empty text stands for a part the service
    // does not give.
    void ServicoResponde(const char* endereco, const char* bairro) {
        server.AnswerRows(QStringLiteral("ConsultaCep"), ceptest::kInterfaceNs,
                          {QStringLiteral("urn:ActionWebService"), QStringLiteral("CepStruct")},
                          {ceptest::Elemento("5103403", "78005-000", endereco, "MT", "CUIABA", bairro)});
    }

    testsupport::SoapTestServer server;
    ceptest::Ambiente ambiente;
    // A test that frees the form before its end must also set this to null, or TearDown would free
    // it a second time.
    TF_Entidade2_Detalhe* master = nullptr;
};

TEST(CoordenadaFiltro, OnlyDigitsOneLeadingMinusOneDotAndTheEditingKeysPass) {
    // Each row gives the text already in the box, the key pressed and whether it passes. A dot
    // passes after "-15" but not after "1.5"; a minus passes in an empty box but not after "1" or
    // "-"; a comma is refused. The numeric codes are control characters, such as 8 for backspace
    // and 13 for Enter, and pass although they are no digits.
    const struct {
        const char* texto;
        char16_t tecla;
        bool passa;
    } casos[] = {
        {"", u'-', true},      {"1", u'-', false},   {"-", u'-', false},   {"1.5", u'.', false},
        {"-15", u'.', true},   {"-15.2", u'7', true}, {"1", u'a', false},  {"1", u',', false},
        {"1.5", 22, true},     {"1", 3, true},        {"1", 24, true},     {"1", 8, true},
        {"1", 13, true},       {"1", 15, true},
    };
    for (const auto& c : casos) {
        // The filter works on its argument, so each case gets its own copy of the key and the
        // table stays constant.
        QChar tecla(c.tecla);
        U_Entidade2_Cliente_Enderecos::FiltraCoordenada(tecla, QString::fromLatin1(c.texto));
        // A refused key comes back as the null character. The message prints the key as a number
        // because control characters would not be readable.
        EXPECT_EQ(!tecla.isNull(), c.passa) << c.texto << " + " << int(c.tecla);
        if (c.passa) {
            EXPECT_EQ(tecla.unicode(), c.tecla) << "a key that passes is not changed";
        }
    }
}

TEST(EnderecoMapa, APastedTextStaysInTheQueryOfTheConfiguredHost) {
    ceptest::Ambiente ambiente;
    // The configured address carries a port and a path of its own. Host and port are kept, while
    // the path gives way to the map search path.
    ambiente.Define("TARVO_MAPA_HOST", QStringLiteral("https://mapas.exemplo.com.br:8443/outro/caminho"));
    // If this text were joined in unescaped, "&x=1" would become a second parameter and "#" would
    // cut the rest off as a fragment. The checks below look for each of these effects.
    const QUrl url = U_Entidade2_Cliente_Enderecos::EnderecoMapa(QStringLiteral("-15.5683"),
                                                                 QStringLiteral("-56.05&x=1#/../../mal"));
    EXPECT_EQ(url.host(), "mapas.exemplo.com.br");
    EXPECT_EQ(url.port(), 8443);
    EXPECT_EQ(url.path(), "/maps/search/");
    EXPECT_TRUE(url.fragment().isEmpty());
    const QUrlQuery q(url);
    EXPECT_EQ(q.queryItemValue(QStringLiteral("api")), "1");
    // Full decoding is asked for because the default form may leave reserved characters
    // percent-encoded, and the comparison is with the raw text.
    EXPECT_EQ(q.queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded), "-15.5683,-56.05&x=1#/../../mal");
    EXPECT_FALSE(q.hasQueryItem(QStringLiteral("x")));
}

TEST_F(ClienteListas, TheMapButtonsWarnWithoutCoordinatesAndOpenThePositionWithThem) {
    Cliente(40);
    Local(4001, 40, {{"LATITUDE", u"-15.60"}, {"LONGITUDE", u"-56.10"}});
    // The main address gets a latitude and a longitude of one blank, while the billing coordinates
    // stay null. The two warnings below thus cover a missing pair and a blank half.
    fx.Exec("UPDATE \"TARVO_FIN.CLIENTE\" SET LATITUDE = '-15.5', LONGITUDE = ' '");
    Abridor abridor;
    Abre(40, [&](TF_Entidade2_Cliente& f) {
        ui::FormDriver d(f);
        dialogs.ExpectMessage(QString::fromUtf8(kAvisoMapa));
        d.Click(QStringLiteral("btnMapaCobranca"));
        dialogs.ExpectMessage(QString::fromUtf8(kAvisoMapa));
        d.Click(QStringLiteral("btnMapaPrincipal"));
        EXPECT_TRUE(abridor.abertos.isEmpty()) << "a blank coordinate counts as missing";

        // The billing tab is brought to the front before keys are typed into its latitude box.
        f.PageControl1->SetActivePage(&d.Get<ui::TabSheet>(QStringLiteral("tsEnderecoCobranca")));
        // Typed key by key: "-" and "1" pass, "a" is dropped, "5" and "." pass, the second "-" and
        // the second "." are dropped, "3" passes. That leaves "-15.3".
        d.Type(QStringLiteral("dbeLatitudeCobranca"), QStringLiteral("-1a5.-.3"));
        EXPECT_EQ(d.Get<ui::DBEdit>(QStringLiteral("dbeLatitudeCobranca")).Text(), "-15.3") << "typed through the filter";
        // The fields are now set directly, replacing the typed value, so that both billing
        // coordinates are present when the button is clicked again.
        Campo(*f.qryCliente, "LATITUDE_COBRANCA").SetAsString(QStringLiteral("-15.5683"));
        Campo(*f.qryCliente, "LONGITUDE_COBRANCA").SetAsString(QStringLiteral("-56.0561"));
        d.Click(QStringLiteral("btnMapaCobranca"));
        auto& grade = d.Get<ui::DBGrid>(QStringLiteral("grdLocalEntrega"));
        // The button in the grid's location column uses the coordinates of the current delivery
        // place, not those of the client.
        grade.ButtonClick(*grade.ColumnByField(QStringLiteral("LOCALIZACAO")));
    });
    // Asserted rather than expected, since the lines below index into the list. The order is the
    // billing button first, then the grid. The trailing zeros of -15.60 and -56.10 survive, so
    // coordinates reach the address as text.
    ASSERT_EQ(abridor.abertos.size(), 2);
    EXPECT_EQ(abridor.abertos[0].toString(), "https://mapas.exemplo.com.br/maps/search/?api=1&query=-15.5683,-56.0561");
    EXPECT_EQ(abridor.abertos[1].toString(), "https://mapas.exemplo.com.br/maps/search/?api=1&query=-15.60,-56.10");
}

TEST_F(ClienteListas, DeletingFromAnEmptyListWarnsAndOpensNoRecordForm) {
    Cliente(41);
    Abre(41, [&](TF_Entidade2_Cliente& f) {
        EXPECT_TRUE(f.qryLocalEntrega->IsEmpty());
        // The warning is the one dialog prepared here; no handler is registered for the record
        // form, because the action must stop before showing it.
        dialogs.ExpectMessage(QStringLiteral("Não existe nenhum registro para ser excluído!"))
            .Caption(QStringLiteral(".:: Advertência ::."));
        ui::FormDriver(f).Click(QStringLiteral("B_ExcluiLocal"));
    });
    ASSERT_FALSE(dialogs.Shown().empty());
}

TEST_F(ClienteListas, TheFirstDeliveryPlaceOfANewClientSavesTheClientFirstAndIsWrittenWithItsKey) {
    Entidade(42);
    Abre(42, [&](TF_Entidade2_Cliente& f) {
        // An entity without a client row opens in insert state, which the rest of this test
        // depends on. A failed assertion here leaves just the callback, and Abre still closes the
        // form.
        ASSERT_EQ(f.qryCliente->State(), db::DataSetState::Insert);
        NoLocal(f, TOperacao::Adiciona, [&](TF_Entidade2_Cliente_Local_Entrega& l) {
            EXPECT_EQ(l.Caption(), "Local de entrega");
            // Counted while the record form is open: the client has been written by then, so the
            // new place can carry its key 42.
            EXPECT_EQ(fx.Count("TARVO_FIN.CLIENTE"), 1) << "the client row exists before its first place";
            db::Query& q = *f.qryLocalEntrega;
            EXPECT_EQ(q.State(), db::DataSetState::Insert);
            EXPECT_EQ(Campo(q, "CODIGO_CLIENTE").AsInteger(), 42);
            // A new place starts with its own sequence number as its code, so the clerk need not
            // type one.
            EXPECT_EQ(Campo(q, "CODIGO_LOCAL").AsString(), Campo(q, "SEQUENCIAL_LOCAL_ENTREGA").AsString());
            Campo(q, "ENDERECO").SetAsString(QStringLiteral("RUA NOVA"));
            ui::FormDriver(l).Click(QStringLiteral("B_Grava"));
        });
        EXPECT_EQ(f.qryLocalEntrega->RecordCount(), 1);
    });
    // Read back from the table rather than the form's query, with both columns joined so that one
    // value proves the street and the owner.
    EXPECT_EQ(fx.Scalar("SELECT ENDERECO || '/' || CODIGO_CLIENTE FROM \"TARVO_FIN.LOCAL_ENTREGA\"").AsString(),
              "RUA NOVA/42");
}

TEST_F(ClienteListas, AnErrorOfTheRecordFormIsDroppedAndTheRefreshFindsThePlaceOrTheLast) {
    Cliente(43);
    Local(4301, 43);
    Local(4302, 43);
    Abre(43, [&](TF_Entidade2_Cliente& f) {
        // Editing a row of a closed list fails before the record form shows.
        f.qryLocalEntrega->Close();
        // Executa swallows the failure instead of passing it on, and the list is left closed. The
        // refresh below has to reopen it by itself.
        EXPECT_NO_THROW(f.Listas->Executa(QStringLiteral("LocalEntrega"), TOperacao::Modifica));
        EXPECT_FALSE(f.qryLocalEntrega->Active());
        f.AtualizaGridLocalEntrega(43, 4301);
        EXPECT_EQ(Campo(*f.qryLocalEntrega, "SEQUENCIAL_LOCAL_ENTREGA").AsInteger(), 4301);
        // No place has the key 9999, so the refresh settles on the last row, 4302, rather than
        // failing or staying on 4301.
        f.AtualizaGridLocalEntrega(43, 9999);
        EXPECT_EQ(Campo(*f.qryLocalEntrega, "SEQUENCIAL_LOCAL_ENTREGA").AsInteger(), 4302);
    });
}

// A list of another tab on the same skeleton: its menu clicks only an enabled
// button unless it runs the actions itself, a double click needs rows, the client
// is saved first and goes back into edit, and the list is reopened after its own
// action.
TEST_F(ClienteListas, AListsRowDecidesItsGateMenuSaveAndRefresh) {
    Entidade(60);
    Abre(60, [&](TF_Entidade2_Cliente& f) {
        using namespace U_Entidade2_Cliente_Listas;
        // proprias counts runs of the list's own actions and aberturas counts openings of the
        // query. The expected totals below are cumulative, so the order of the steps matters.
        int proprias = 0, aberturas = 0;
        f.qryLocalEntrega->AfterOpen = [&](db::DataSet&) { ++aberturas; };
        // The list borrows the query, grid and buttons of the delivery places under another name.
        // Its third button name is empty, as deletion has no button here.
        TLista l{.nome = QStringLiteral("Teste"), .consulta = f.qryLocalEntrega.get(),
                 .grade = QStringLiteral("grdLocalEntrega"),
                 .botoes = {QStringLiteral("B_AdicionaLocal"), QStringLiteral("B_ModificaLocal"), QString()}};
        // The steps are indexed by operation: 0 adds, 1 modifies, 2 deletes. Adding saves the
        // client first, returns it to edit and reopens the list; modifying uses the defaults;
        // deleting skips the gate and so runs without an enabled button.
        l.passos[0] = {.gravacao = TGravacao::Para, .editaDepois = true, .reabre = true, .propria = [&] { ++proprias; }};
        l.passos[1] = {.propria = [&] { ++proprias; }};
        l.passos[2] = {.portao = false, .propria = [&] { ++proprias; }};
        l.menu = {{TOperacao::Adiciona, QStringLiteral("Adiciona"), QStringLiteral("Ins")},
                  {TOperacao::Modifica, QStringLiteral("Modifica"), QStringLiteral("Enter")}};
        l.duploClique = TDuploClique::ModificaComLinhas;
        // The list is moved in, so `l` is not to be used afterwards. The popup menu is fetched
        // after this call, and its first item is the add entry because that comes first in the
        // menu.
        f.Listas->Registra(std::move(l));
        auto& grade = ui::FormDriver(f).Get<ui::DBGrid>(QStringLiteral("grdLocalEntrega"));
        ASSERT_NE(grade.GetPopupMenu(), nullptr);
        ui::MenuItem* adiciona = grade.GetPopupMenu()->Items().at(0);

        // With the button disabled, the add action is tried through the menu and through Executa.
        // Both must leave the counter at 0, so the gate holds for direct calls too.
        f.Find<ui::SpeedButton>(QStringLiteral("B_AdicionaLocal"))->SetEnabled(false);
        adiciona->Click();
        f.Listas->Executa(QStringLiteral("Teste"), TOperacao::Adiciona);
        EXPECT_EQ(proprias, 0) << "a disabled button acts neither from its menu nor itself";
        f.Listas->Executa(QStringLiteral("Teste"), TOperacao::Exclui);
        EXPECT_EQ(proprias, 1) << "an action without gate";
        // The double click is set to modify when there are rows. The new client has no delivery
        // places, so the counter stays at 1.
        grade.OnDblClick(&grade);
        EXPECT_EQ(proprias, 1) << "no rows to change";

        f.Find<ui::SpeedButton>(QStringLiteral("B_AdicionaLocal"))->SetEnabled(true);
        // Openings from showing the form are discarded here, so the count of 1 below belongs to
        // the single menu click.
        aberturas = 0;
        adiciona->Click();
        EXPECT_EQ(proprias, 2);
        EXPECT_EQ(fx.Count("TARVO_FIN.CLIENTE"), 1) << "saved first";
        EXPECT_EQ(f.qryCliente->State(), db::DataSetState::Edit) << "and back in edit";
        EXPECT_EQ(aberturas, 1) << "the list reopened after its action";
    });
}

TEST_F(ClienteListas, TheServiceFillsAndLocksTheStreetItGivesAndLeavesAnEmptyOneFree) {
    Configura("UTILIZA_WEBSERVICE_CEP = 1");
    Cliente(44);
    // The same client is opened twice, first with a street and district from the service and then
    // with both empty. The city comes back in both rounds and so stays locked.
    for (const bool comRua : {true, false}) {
        SCOPED_TRACE(comRua);
        ServicoResponde(comRua ? "RUA CONCEIÇÃO" : "", comRua ? "CENTRO" : "");
        Abre(44, [&](TF_Entidade2_Cliente& f) {
            NoLocal(f, TOperacao::Adiciona, [&](TF_Entidade2_Cliente_Local_Entrega& l) {
                EXPECT_FALSE(l.dbeEndereco->Enabled()) << "with the service the street comes from it";
                db::Query& q = *f.qryLocalEntrega;
                Campo(q, "CEP").SetAsString(QStringLiteral("78005-000"));
                // Setting the field does not move the focus, so the exit handler that starts the
                // lookup is called directly.
                l.dbeCEPExit(l.dbeCEP);
                EXPECT_EQ(Campo(q, "ENDERECO").AsString(), comRua ? "RUA CONCEIÇÃO" : "");
                EXPECT_EQ(Campo(q, "CIDADE").AsString(), "CUIABA");
                EXPECT_EQ(Campo(q, "UF").AsString(), "MT");
                EXPECT_EQ(l.dbeEndereco->Enabled(), !comRua);
                EXPECT_EQ(l.dbeBairro->Enabled(), !comRua);
                EXPECT_FALSE(l.dbeCidade->Enabled());
            });
        });
        // Freed between rounds so that Abre can build a new form, and set to null so that TearDown
        // does not free it again.
        master->Free();
        master = nullptr;
    }
}

TEST_F(ClienteListas, AnEntityAbroadTypesTheWholeAddressAndItsDocumentHasNoMask) {
    Configura("UTILIZA_WEBSERVICE_CEP = 1");
    // Type "E" makes the entity foreign, and its billing postal code is null.
    Cliente(45, "E", nullptr);
    Abre(45, [&](TF_Entidade2_Cliente& f) {
        NoLocal(f, TOperacao::Adiciona, [&](TF_Entidade2_Cliente_Local_Entrega& l) {
            EXPECT_TRUE(Campo(*f.qryLocalEntrega, "CNPJ_COBRANCA").EditMask().isEmpty());
            l.dbeCEPExit(l.dbeCEP);
            // The service is switched on, which locks the street for a domestic client, yet here
            // all four boxes must accept typing even after the postal-code exit.
            for (ui::DBEdit* e : {l.dbeEndereco, l.dbeBairro, l.dbeCidade, l.dbeUF}) {
                EXPECT_TRUE(e->Enabled()) << e->objectName().toStdString();
                EXPECT_FALSE(e->ReadOnly()) << e->objectName().toStdString();
            }
        });
    });
    EXPECT_TRUE(server.Requests().empty()) << "an address abroad is never asked of the service";
}

TEST_F(ClienteListas, TheBillingDocumentFollowsTheLegalFormAndTheCompanysCountry) {
    // Country 55 gives CPF or CNPJ with masks of its own; with 595 the label and mask come from
    // the configuration, RUC for a legal entity and CI for a person. The CNPJ mask expected
    // differs from the all-digit one stored in SetUp, as its first twelve places also take
    // letters.
    const struct {
        const char* tipo;
        const char* pais;
        const char* legenda;
        const char* mascara;
    } casos[] = {
        {"F", "55", "CPF", "999.999.999-99;0;_"},
        {"J", "55", "CNPJ", ">aa.aaa.aaa/aaaa-99;0;_"},
        {"J", "595", "RUC", "99999999-9;0;_"},
        {"F", "595", "CI", "9.999.999;0;_"},
    };
    int id = 46;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + c.pais);
        // The foreign names and masks are written in each round, also for country 55, which shows
        // that a company there does not pick them up.
        Configura(QStringLiteral("CODIGO_PAIS_EMPRESA = %1, NOMENCLATURA_REGISTRO_EXTERIOR = 'RUC', "
                                 "EXTERIOR_NOMENCLATURA_FISICA = 'CI', EXTERIOR_MASCARA_PESSOA_JURID = '99999999-9;0;_', "
                                 "EXTERIOR_MASCARA_PESSOA_FISICA = '9.999.999;0;_'")
                      .arg(QString::fromLatin1(c.pais)));
        Cliente(++id, c.tipo);
        Abre(id, [&](TF_Entidade2_Cliente& f) {
            NoLocal(f, TOperacao::Adiciona, [&](TF_Entidade2_Cliente_Local_Entrega& l) {
                EXPECT_EQ(l.Label1->Caption(), c.legenda);
                EXPECT_EQ(Campo(*f.qryLocalEntrega, "CNPJ_COBRANCA").EditMask(), c.mascara);
            });
        });
        master->Free();
        master = nullptr;
    }
}

TEST_F(ClienteListas, OnTheLocalPathAnEmptyPostalCodeIsNoInvalidCodeAndWithCreditApprovalEmptiesTheCity) {
    Cliente(50);
    // With credit approval a client is saved only with its registration type.
    fx.Insert("TARVO_FIN.TIPO_CADASTRO", {{"ID_TIPO_CADASTRO", 1}, {"CODIGO", u"1"}, {"DESCRICAO", u"VAREJO"}});
    fx.Exec("UPDATE \"TARVO_FIN.CLIENTE\" SET ID_TIPO_CADASTRO = 1 WHERE CODIGO_CLIENTE = 50");
    // The place has a city and state but no postal code, so leaving the postal-code box meets an
    // empty value.
    Local(5001, 50, {{"CIDADE", u"VARZEA GRANDE"}, {"UF", u"MT"}});
    // Without approval VARZEA GRANDE and MT stay; with it both are emptied. NoLocal cancels the
    // edit, so the second round starts again from the stored values. No message is prepared in
    // either round.
    for (const int aprovacao : {0, 1}) {
        SCOPED_TRACE(aprovacao);
        Configura(QStringLiteral("APROVACAO_LIMITE_CREDITO = %1").arg(aprovacao));
        Abre(50, [&](TF_Entidade2_Cliente& f) {
            NoLocal(f, TOperacao::Modifica, [&](TF_Entidade2_Cliente_Local_Entrega& l) {
                EXPECT_TRUE(l.dbeEndereco->Enabled()) << "with the tables the street is typed";
                l.dbeCEPExit(l.dbeCEP);
                db::Query& q = *f.qryLocalEntrega;
                EXPECT_EQ(Campo(q, "CIDADE").AsString(), aprovacao == 1 ? "" : "VARZEA GRANDE");
                EXPECT_EQ(Campo(q, "UF").AsString(), aprovacao == 1 ? "" : "MT");
            });
        });
        master->Free();
        master = nullptr;
    }
}

TEST_F(ClienteListas, TheBillingPostalCodeFromTheTablesKeepsAGivenStreetAndWarnsOfAnUnknownCity) {
    Cliente(51);
    // The street must survive the lookup, while OUTRA and SP must be overwritten by the city of
    // the postal code.
    fx.Exec("UPDATE \"TARVO_FIN.CLIENTE\" SET ENDERECO_COBRANCA = 'AV. DO CPA', CIDADE_COBRANCA = 'OUTRA', "
            "UF_COBRANCA = 'SP'");
    fx.Insert("TARVO_FIN.CIDADE", {{"ID_CIDADE", 2}, {"CODIGO", 20}, {"DESCRICAO", u"SINOP"}, {"UF", u"MT"}});
    fx.Insert("TARVO_FIN.CEP", {{"CEP", u"78550-000"}, {"LOGRADOURO", u"RUA DAS ITAUBAS"}, {"CODIGO_CIDADE", 2}});
    Abre(51, [&](TF_Entidade2_Cliente& f) {
        db::Query& c = *f.qryCliente;
        Campo(c, "CEP_COBRANCA").SetAsString(QStringLiteral("78005-000"));
        f.Enderecos->CEPCobrancaExit();
        EXPECT_EQ(Campo(c, "ENDERECO_COBRANCA").AsString(), "AV. DO CPA") << "a given street stays";
        EXPECT_EQ(Campo(c, "CIDADE_COBRANCA").AsString(), "CUIABA");
        EXPECT_EQ(Campo(c, "UF_COBRANCA").AsString(), "MT");
        EXPECT_TRUE(f.Find<ui::DBEdit>(QStringLiteral("dbeEnderecoCobranca"))->Enabled());
        EXPECT_FALSE(f.Find<ui::DBEdit>(QStringLiteral("dbeCidadeCobranca"))->Enabled());

        // The city is joined by its key, the check by its code: 78550-000's city
        // has key 2 but code 20.
        Campo(c, "ENDERECO_COBRANCA").Clear();
        Campo(c, "CEP_COBRANCA").SetAsString(QStringLiteral("78550-000"));
        // The postal code points to city 2. By key that is SINOP, which fills the fields; by code
        // there is no 2, just 1 and 20, so the warning appears although the address is filled.
        dialogs.ExpectMessage(QStringLiteral("CEP Inválido!!"));
        f.Enderecos->CEPCobrancaExit();
        EXPECT_EQ(Campo(c, "ENDERECO_COBRANCA").AsString(), "RUA DAS ITAUBAS");
        EXPECT_EQ(Campo(c, "CIDADE_COBRANCA").AsString(), "SINOP");
    });
}

TEST_F(ClienteListas, WithCreditApprovalAnUnregisteredBillingCodeEmptiesCityAndState) {
    Configura("APROVACAO_LIMITE_CREDITO = 1");
    Cliente(52, "E");
    fx.Exec("UPDATE \"TARVO_FIN.CLIENTE\" SET CIDADE_COBRANCA = 'ASUNCION', UF_COBRANCA = 'EX'");
    Abre(52, [&](TF_Entidade2_Cliente& f) {
        db::Query& c = *f.qryCliente;
        // This code is not in the postal-code table. On the table path even a foreign client gets
        // the warning, and approval then clears ASUNCION and EX.
        Campo(c, "CEP_COBRANCA").SetAsString(QStringLiteral("1209"));
        dialogs.ExpectMessage(QStringLiteral("CEP Inválido!!"));
        f.Enderecos->CEPCobrancaExit();
        EXPECT_TRUE(Campo(c, "CIDADE_COBRANCA").IsNull());
        EXPECT_TRUE(Campo(c, "UF_COBRANCA").IsNull());
    });
}

// The service's refusals end the billing postal-code exit silently after their
// message; a foreign client passes a code the service does not know.
TEST_F(ClienteListas, TheServicesRefusalsEndTheBillingExitAndAForeignClientPasses) {
    Configura("UTILIZA_WEBSERVICE_CEP = 1");
    // An empty answer stops a domestic client with a message but lets a foreign one through; a
    // refused connection stops with a different message. A null text means that neither message
    // nor exception is expected.
    const struct {
        const char* tipo;
        bool servidor;  // false: nothing listens at the service's address
        const char* mensagem;
    } casos[] = {
        {"J", true, "CEP não encontrado!"},
        {"E", true, nullptr},
        {"J", false, "Falha na Comunicação!"},
    };
    int id = 70;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem ? c.mensagem : "foreign");
        ambiente.Define("TARVO_CEP_ADDRESS",
                        c.servidor ? server.Address() : testsupport::SoapTestServer::RefusingAddress());
        // The answer is well formed but has no rows, which is how the service reports an unknown
        // code.
        server.AnswerRows(QStringLiteral("ConsultaCep"), ceptest::kInterfaceNs,
                          {QStringLiteral("urn:ActionWebService"), QStringLiteral("CepStruct")}, {});
        Cliente(++id, c.tipo);
        Abre(id, [&](TF_Entidade2_Cliente& f) {
            Campo(*f.qryCliente, "CEP_COBRANCA").SetAsString(QStringLiteral("78999-000"));
            if (c.mensagem) {
                dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
                // Abort ends the handler after the message has been shown, so the caller must see
                // the exception itself and not a normal return.
                EXPECT_THROW(f.Enderecos->CEPCobrancaExit(), Abort);
            } else {
                EXPECT_NO_THROW(f.Enderecos->CEPCobrancaExit());
            }
            EXPECT_TRUE(Campo(*f.qryCliente, "ENDERECO_COBRANCA").IsNull()) << "nothing filled";
        });
        master->Free();
        master = nullptr;
    }
}

TEST_F(ClienteListas, TheServiceFillsTheBillingAddressAndACancelledSearchChangesNothing) {
    Configura("UTILIZA_WEBSERVICE_CEP = 1");
    Cliente(53, "J", nullptr);
    // The street is given and the district is not, so the first box ends up locked and the second
    // free.
    ServicoResponde("RUA CONCEIÇÃO", "");
    Abre(53, [&](TF_Entidade2_Cliente& f) {
        db::Query& c = *f.qryCliente;
        Campo(c, "CEP_COBRANCA").SetAsString(QStringLiteral("78005-000"));
        f.Enderecos->CEPCobrancaExit();
        EXPECT_EQ(Campo(c, "ENDERECO_COBRANCA").AsString(), "RUA CONCEIÇÃO");
        EXPECT_EQ(Campo(c, "CIDADE_COBRANCA").AsString(), "CUIABA");
        EXPECT_FALSE(f.Find<ui::DBEdit>(QStringLiteral("dbeEnderecoCobranca"))->Enabled());
        EXPECT_TRUE(f.Find<ui::DBEdit>(QStringLiteral("dbeBairroCobranca"))->Enabled()) << "no district given";

        // Cancelling drops the address filled above and returns the client to browse, which is the
        // state the cancelled search has to preserve.
        c.Cancel();
        auto* pesquisa = f.Find<ui::SpeedButton>(QStringLiteral("sbPesquisaCEPCobranca"));
        pesquisa->SetEnabled(true);
        // The search form is closed without a choice. Had the handler put the client into edit
        // beforehand, the state check below would fail and Abre would have a question to answer on
        // closing.
        dialogs.ExpectModal("F_CEP", [](ui::Form& cep) { cep.SetModalResult(ui::mrCancel); });
        f.Enderecos->PesquisaCEPClick();
        EXPECT_EQ(c.State(), db::DataSetState::Browse) << "a cancelled search leaves the client out of edit";
        EXPECT_TRUE(Campo(c, "CEP_COBRANCA").IsNull());
    });
}

}  // namespace
