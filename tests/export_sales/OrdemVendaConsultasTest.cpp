// The export order header's look-ups: leaving a code fills its description, a
// party of an inactive entity is refused naming its role, the rules of importer
// and buyer, agent, currency, payment form, language and destination port, the
// searches (the order's values bound), F3 by each field's rule, and the bank
// observation search.
#include "OrdemVendaCabecalhoFixture.h"
#include "platform/db/Query.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/GridLevels.h"
#include "platform/ui/StdCtrls.h"

namespace {

namespace C = U_OrdemVendaConsultas;
using OrdemVendaConsultas = OrdemVendaCabecalhoFixture;

// A party's name comes beside its code; an inactive entity is refused with its
// role's message and the code stays; an unknown code or 0 leaves the name empty
// without a message (the order's checks decide).
TEST_F(OrdemVendaConsultas, PartyExitFillsTheNameAndRefusesAnInactiveEntityNamingItsRole) {
    const char* inativo = "Atenção! Esse %1 encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";
    const struct {
        const char *campo, *nome;
        int codigo;
        const char *esperado, *papel;
    } casos[] = {
        {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", 1, "CLIENTE 1", nullptr},
        {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", 2, "CLIENTE 2", "Importador"},
        {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", 99, "", nullptr},
        {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", 0, "", nullptr},
        {"CODIGO_COMPRADOR", "NOME_COMPRADOR", 2, "PARTE 2", "Comprador"},
        {"CODIGO_CONSIGNATARIO", "RAZAO_SOCIAL_CONSIGNATARIO", 2, "CLIENTE 2", "Consignatário"},
        {"CODIGO_NOTIFICADO", "RAZAO_SOCIAL_NOTIFICADO", 2, "CLIENTE 2", "Notificador"},
        {"CODIGO_DESPACHANTE", "RAZAO_SOCIAL_DESPACHANTE", 2, "DESPACHANTE 2", "Despachante"},
        {"CODIGO_DESPACHANTE", "RAZAO_SOCIAL_DESPACHANTE", 1, "DESPACHANTE 1", nullptr},
        {"CODIGO_AGENTE", "RAZAO_SOCIAL_AGENTE", 2, "AGENTE 2", "Agente"},
        {"CODIGO_AGENTE", "RAZAO_SOCIAL_AGENTE", 1, "AGENTE 1", nullptr},
    };
    NoRegistro(100, [&](Detalhe& d, db::DataSet& o) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.campo) + " " + std::to_string(c.codigo));
            o.FieldByName(c.campo).SetAsInteger(c.codigo);
            if (c.papel) {
                dialogs.ExpectMessage(QString::fromUtf8(inativo).arg(QString::fromUtf8(c.papel)));
                EXPECT_THROW(Sai(d, c.campo), Abort);
            } else {
                EXPECT_NO_THROW(Sai(d, c.campo));
            }
            EXPECT_EQ(o.FieldByName(c.nome).AsString(), QString::fromUtf8(c.esperado));
            EXPECT_EQ(o.FieldByName(c.campo).AsInteger(), c.codigo);
            // The user, kept in the refused edit, puts an active party before leaving it.
            if (c.papel) o.FieldByName(c.campo).SetAsInteger(1);
        }
    });
}

// An agent without a commission type is warned of (unless the order pays none) and
// the exit goes on.
TEST_F(OrdemVendaConsultas, AgentWithoutCommissionTypeIsOnlyWarnedOf) {
    NoRegistro(100, [&](Detalhe& d, db::DataSet& o) {
        o.FieldByName("CODIGO_AGENTE").SetAsInteger(3);
        dialogs.ExpectMessage("Agente não possui \"Tipo de Comissão\" informada no seu cadastro.\r"
                              "Somente agentes com Tipo de Comissão serão aceitos!");
        EXPECT_NO_THROW(Sai(d, "CODIGO_AGENTE"));
        EXPECT_EQ(o.FieldByName("RAZAO_SOCIAL_AGENTE").AsString(), "AGENTE 3");
        o.FieldByName("TIPO_COMISSAO").SetAsString("S");
        EXPECT_NO_THROW(Sai(d, "CODIGO_AGENTE"));
    });
}

// The importer becomes the buyer only when the company demands a buyer and none is set.
TEST_F(OrdemVendaConsultas, ImporterBecomesTheBuyerWhenTheCompanyDemandsOneAndNoneIsSet) {
    const struct {
        int obriga;
        db::Value comprador;
        int esperado;
    } casos[] = {{1, db::Value(), 1}, {1, db::Value(2), 2}, {0, db::Value(), 0}};
    NoRegistro(100, [&](Detalhe& d, db::DataSet& o) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::to_string(c.obriga) + " " + c.comprador.AsString().toStdString());
            Parametro("OBRIGA_COMPRADOR_ORDEM_VENDA", c.obriga);
            o.FieldByName("CODIGO_COMPRADOR").SetValue(c.comprador);
            o.FieldByName("CODIGO_CLIENTE").SetAsInteger(1);
            Sai(d, "CODIGO_CLIENTE");
            EXPECT_EQ(o.FieldByName("CODIGO_COMPRADOR").AsInteger(), c.esperado);
            if (c.comprador.IsNull() && c.obriga) {
                EXPECT_EQ(o.FieldByName("NOME_COMPRADOR").AsString(), "CLIENTE 1");
            }
        }
    });
}

// Currency, payment form, incoterms, bank and language: the description found or
// emptied; a payment form another company owns keeps its code without a
// description; an unknown language is refused and cleared; the pre-payment choice
// follows the payment form's advance.
TEST_F(OrdemVendaConsultas, CodedFieldsFillTheirDescriptionsByTheirRules) {
    fx.Insert("TARVO_FIN.BANCO", {{"CODIGO_BANCO", 7}, {"NOME", u"BANCO SETE"}});
    Run("UPDATE TARVO_VEN.INCOTERMS SET DESCRICAO = 'FREE ON BOARD'");
    const struct {
        const char* campo;
        db::Value codigo;
        const char *descricao, *esperado, *erro;
    } casos[] = {
        {"CODIGO_MOEDA", db::Value(2), "DESCRICAO_MOEDA", "DOLAR", nullptr},
        {"CODIGO_MOEDA", db::Value(9), "DESCRICAO_MOEDA", "", nullptr},
        {"CODIGO_FORMA_PAGAMENTO", db::Value(QStringLiteral("ADV")), "DESCRICAO_FORMA_PAGAMENTO", "ANTECIPADO", nullptr},
        {"CODIGO_FORMA_PAGAMENTO", db::Value(QStringLiteral("EXC")), "DESCRICAO_FORMA_PAGAMENTO", "", nullptr},
        {"CODIGO_INCOTERMS", db::Value(QStringLiteral("FOB")), "DESCRICAO_INCOTERMS", "FREE ON BOARD", nullptr},
        {"CODIGO_BANCO", db::Value(7), "NOME_BANCO", "BANCO SETE", nullptr},
        {"ID_IDIOMA", db::Value(5), "DESCRICAO_IDIOMA", "INGLES", nullptr},
        {"ID_IDIOMA", db::Value(0), "DESCRICAO_IDIOMA", "", nullptr},
        {"ID_IDIOMA", db::Value(99), "DESCRICAO_IDIOMA", "", "Idioma não cadastrado no Sistema!"},
    };
    NoRegistro(100, [&](Detalhe& d, db::DataSet& o) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.campo) + " " + c.codigo.AsString().toStdString());
            o.FieldByName(c.campo).SetValue(c.codigo);
            if (c.erro) {
                dialogs.ExpectMessage(QString::fromUtf8(c.erro));
                EXPECT_THROW(Sai(d, c.campo), Abort);
                EXPECT_TRUE(o.FieldByName(c.campo).IsNull());
            } else {
                Sai(d, c.campo);
                EXPECT_EQ(o.FieldByName(c.campo).AsString(), c.codigo.AsString());
            }
            EXPECT_EQ(o.FieldByName(c.descricao).AsString(), QString::fromUtf8(c.esperado));
        }
        EXPECT_EQ(d.grdInvoice->ColumnByField(0, "VALOR_MOEDA_VENDA")->title, "Valor ");
        o.FieldByName("CODIGO_MOEDA").SetAsInteger(2);
        Sai(d, "CODIGO_MOEDA");
        EXPECT_EQ(d.grdInvoice->ColumnByField(0, "VALOR_MOEDA_VENDA")->title, "Valor US$");
        for (const auto& [forma, livre] : {std::pair{"ADV", true}, {"EXC", false}}) {
            o.FieldByName("CODIGO_FORMA_PAGAMENTO").SetAsString(forma);
            Sai(d, "CODIGO_FORMA_PAGAMENTO");
            EXPECT_EQ(d.rgPrePagamento->Enabled(), livre) << forma;
        }
    });
}

// The destination port must be one of the order's country; without a country
// neither the search nor the exit goes on. The search lists the country's ports
// and a choice fills the description.
TEST_F(OrdemVendaConsultas, DestinationPortBelongsToTheOrdersCountry) {
    NoRegistro(100, [&](Detalhe& d, db::DataSet& o) {
        o.FieldByName("PORTO_DESTINO").SetAsInteger(20);
        dialogs.ExpectMessage("Porto não cadastrado no Sistema ou não corresponte ao país informado!");
        EXPECT_THROW(Sai(d, "PORTO_DESTINO"), Abort);
        EXPECT_EQ(o.FieldByName("PORTO_DESTINO").AsInteger(), 20);

        EXPECT_EQ(Pesquisa([&] { d.btnPortoDestino->Click(); }, "Código", db::Value(10)), QStringList{"10"});
        EXPECT_EQ(o.FieldByName("DESCRICAO_PORTO").AsString(), "XANGAI");

        o.FieldByName("CODIGO_PAIS").Clear();
        dialogs.ExpectMessage("Informe o País de Origem!");
        EXPECT_THROW(Sai(d, "PORTO_DESTINO"), Abort);
        // An empty port leaves the edit, with or without a country, and F3 in it searches.
        o.FieldByName("PORTO_DESTINO").Clear();
        EXPECT_NO_THROW(Sai(d, "PORTO_DESTINO"));
        EXPECT_TRUE(o.FieldByName("DESCRICAO_PORTO").IsNull());
        o.FieldByName("CODIGO_PAIS").SetAsInteger(1600);
        d.dbePortoDestino->SetFocus();
        int f3 = Qt::Key_F3;
        Pesquisa([&] { C::EditKeyDown(d, Linha("PORTO_DESTINO"), f3); }, "Código", db::Value(10));
        EXPECT_EQ(o.FieldByName("DESCRICAO_PORTO").AsString(), "XANGAI");
        o.FieldByName("CODIGO_PAIS").Clear();
        dialogs.ExpectMessage("Informe o País de Origem!");
        EXPECT_THROW(C::BotaoClick(d, Linha("PORTO_DESTINO")), Abort);
    });
}

// The country code the user typed reaches the port statements as a bound value:
// a code holding a quote or a condition finds no port and changes no statement.
TEST_F(OrdemVendaConsultas, CountryCodeIsBoundIntoThePortStatements) {
    for (const QString& codigo : {QStringLiteral("1600 OR 1=1"), QStringLiteral("1 OR 1=1"), QStringLiteral("1600'"),
                                  QStringLiteral("' OR '1'='1")}) {
        SCOPED_TRACE(codigo.toStdString());
        const C::TConsulta consulta = C::PortosDoPais(db::Value(codigo));
        EXPECT_FALSE(consulta.sql.contains(codigo));
        db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
        q.SQL().SetText(consulta.sql);
        for (const db::Param& p : consulta.parametros) q.ParamByName(p.Name()).SetValue(p.Value());
        q.Open();
        EXPECT_TRUE(q.IsEmpty());
        EXPECT_TRUE(C::DescricaoPorto(db::Value(10), db::Value(codigo)).IsNull());
    }
    EXPECT_EQ(C::DescricaoPorto(db::Value(10), db::Value(1600)).AsString(), "XANGAI");
}

// The slaughter-destination search asks for the country first, then lists the
// active destination markets of that country only; a choice runs the exit.
TEST_F(OrdemVendaConsultas, SlaughterDestinationSearchListsTheCountrysMarkets) {
    const struct {
        int id, pais, ativo;
        const char* tipo;
    } destinos[] = {{5, 1, 1, "D"}, {6, 1, 1, "D"}, {7, 1, 0, "D"}, {8, 1, 1, "A"}, {9, 2, 1, "D"}};
    for (const auto& x : destinos) {
        fx.Insert("TARVO_PEC.DESTINO_ABATE", {{"ID_DESTINO_ABATE", x.id}, {"DESCRICAO", QStringLiteral("DESTINO %1").arg(x.id)},
                                              {"TIPO_DESTINO", QString::fromLatin1(x.tipo)}, {"ATIVO", x.ativo}});
        fx.Insert("TARVO_PEC.DESTINO_ABATE_PAIS", {{"ID_DESTINO_ABATE", x.id}, {"ID_PAIS", x.pais}});
    }
    NoRegistro(100, [&](Detalhe& d, db::DataSet& o) {
        EXPECT_EQ(Pesquisa([&] { d.btnDestinoAbate->Click(); }, "Código", db::Value(6)), (QStringList{"5", "6"}));
        EXPECT_EQ(o.FieldByName("ID_DESTINO_ABATE").AsInteger(), 6);
        EXPECT_EQ(o.FieldByName("DESCRICAO_DESTINO_ABATE").AsString(), "DESTINO 6");
        o.FieldByName("CODIGO_PAIS").SetAsInteger(0);
        dialogs.ExpectMessage("Informe um País");
        EXPECT_THROW(C::BotaoClick(d, Linha("ID_DESTINO_ABATE")), Abort);
    });
}

// Of several destinations of the country, the order's own stays when the form
// shows and when the country is left again; only an order whose destination the
// country does not serve gets the first one proposed.
TEST_F(OrdemVendaConsultas, CountryKeepsTheOrdersOwnDestinationAndProposesTheFirstOtherwise) {
    for (int id : {5, 6, 7}) {
        fx.Insert("TARVO_PEC.DESTINO_ABATE", {{"ID_DESTINO_ABATE", id}, {"DESCRICAO", QStringLiteral("DESTINO %1").arg(id)},
                                              {"TIPO_DESTINO", u"D"}, {"ATIVO", 1}});
        fx.Insert("TARVO_PEC.DESTINO_ABATE_PAIS", {{"ID_DESTINO_ABATE", id}, {"ID_PAIS", id == 7 ? 2 : 1}});
    }
    Run("UPDATE TARVO_VEN.ORDEM_VENDA SET ID_DESTINO_ABATE = 6");
    NoRegistro(100, [&](Detalhe& d, db::DataSet& o) {
        EXPECT_EQ(o.FieldByName("ID_DESTINO_ABATE").AsInteger(), 6);
        Sai(d, "CODIGO_PAIS");
        EXPECT_EQ(o.FieldByName("ID_DESTINO_ABATE").AsInteger(), 6);
        o.FieldByName("ID_DESTINO_ABATE").SetAsInteger(7);
        Sai(d, "CODIGO_PAIS");
        EXPECT_EQ(o.FieldByName("ID_DESTINO_ABATE").AsInteger(), 5);
        EXPECT_EQ(o.FieldByName("DESCRICAO_DESTINO_ABATE").AsString(), "DESTINO 5");
    });
}

// F3 presses the button by the field's rule: the port always, the language never,
// the others while their button is enabled.
TEST_F(OrdemVendaConsultas, F3PressesTheSearchButtonByTheFieldsRule) {
    NoRegistro(100, [&](Detalhe& d, db::DataSet&) {
        int f3 = Qt::Key_F3;
        Pesquisa([&] { C::EditKeyDown(d, Linha("PORTO_DESTINO"), f3); }, "Código");
        d.btnPortoDestino->SetEnabled(false);
        Pesquisa([&] { C::EditKeyDown(d, Linha("PORTO_DESTINO"), f3); }, "Código");
        Pesquisa([&] { C::EditKeyDown(d, Linha("CODIGO_MOEDA"), f3); }, "Código");
        // No search dialog is expected for these: an unexpected one fails the test.
        d.b_moeda->SetEnabled(false);
        C::EditKeyDown(d, Linha("CODIGO_MOEDA"), f3);
        C::EditKeyDown(d, Linha("ID_IDIOMA"), f3);
        int outra = Qt::Key_F4;
        C::EditKeyDown(d, Linha("CODIGO_CLIENTE"), outra);
    });
}

// The bank observation search puts the chosen bank's whole observation into the
// foreign-bank memo.
TEST_F(OrdemVendaConsultas, BankObservationSearchFillsTheForeignBankMemo) {
    const QString longa = QString(300, u'x') + QStringLiteral("FIM");
    fx.Insert("TARVO_VEN.ORDEM_VENDA_OBS_BANCO", {{"ID_ORDEM_VENDA_OBS_BANCO", 1}, {"CODIGO_BANCO", 7}, {"OBSERVACAO", longa}});
    NoRegistro(100, [&](Detalhe& d, db::DataSet& o) {
        o.FieldByName("BANCO_EXTERIOR").SetAsString("ANTES");
        Pesquisa([&] { ui::FormDriver(d).Click("btnBancoCliente"); }, "Banco", db::Value(7));
        EXPECT_EQ(o.FieldByName("BANCO_EXTERIOR").AsString(), longa);
    });
}

}  // namespace
