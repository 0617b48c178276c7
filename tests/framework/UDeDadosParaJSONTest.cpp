// The column-to-API name lists of the bank-slip mapping.
#include <gtest/gtest.h>

#include "framework/UDeDadosParaJSON.h"

namespace {

using namespace UDeDadosParaJSON;

// Each test sees the lists as the library has them between load and unload.
class ListasCampos : public ::testing::Test {
protected:
    void SetUp() override { Initialization(); }
    void TearDown() override { Finalization(); }
};

TEST_F(ListasCampos, HoldTheirEntriesInOrder) {
    ASSERT_NE(ListaCamposTitulo, nullptr);
    EXPECT_EQ(ListaCamposTitulo->Count(), 59);
    EXPECT_EQ(ListaCamposTipoImpressao->Count(), 1);
    EXPECT_EQ(ListaCamposCedente->Count(), 11);
    EXPECT_EQ(ListaCamposConta->Count(), 10);
    EXPECT_EQ(ListaCamposConvenio->Count(), 15);

    EXPECT_EQ(ListaCamposTitulo->Strings(0), QStringLiteral("LOCAL_PAGAMENTO"));
    EXPECT_EQ(ListaCamposTitulo->Objects(0)->NomeColunaAPI(), QStringLiteral("TituloLocalPagamento"));
    EXPECT_EQ(ListaCamposTitulo->Objects(58)->NomeColunaAPI(), QStringLiteral("hibrido"));
    EXPECT_EQ(ListaCamposTitulo->Objects(58)->TipoDoCampoJSON(), TJSONTipoCampo::tpBoolean);
    EXPECT_EQ(ListaCamposCedente->Strings(10), QStringLiteral("CedenteEmail"));
    EXPECT_EQ(ListaCamposConvenio->Strings(14), QStringLiteral("ConvenioNossoNumeroBanco"));
}

TEST_F(ListasCampos, LookUpByDatasetColumn) {
    const int valor = ListaCamposTitulo->IndexOf(QStringLiteral("VALOR"));
    ASSERT_GE(valor, 0);
    EXPECT_EQ(ListaCamposTitulo->Objects(valor)->NomeColunaDataSet(), QStringLiteral("VALOR"));
    EXPECT_EQ(ListaCamposTitulo->Objects(valor)->NomeColunaAPI(), QStringLiteral("TituloValor"));
    EXPECT_EQ(ListaCamposTitulo->Objects(valor)->TipoDoCampoJSON(), TJSONTipoCampo::tpMoney);
    EXPECT_EQ(ListaCamposTitulo->IndexOf(QStringLiteral("valor")), valor) << "keys compare as a string list does";
    EXPECT_EQ(ListaCamposTitulo->IndexOf(QStringLiteral("NAO_EXISTE")), -1);

    const int tipo = ListaCamposTipoImpressao->IndexOf(QStringLiteral("TIPO_IMPRESSAO_PLUGBOLETO"));
    ASSERT_EQ(tipo, 0);
    EXPECT_EQ(ListaCamposTipoImpressao->Objects(0)->NomeColunaAPI(), QStringLiteral("TipoImpressao"));
    EXPECT_EQ(ListaCamposTipoImpressao->Objects(0)->TipoDoCampoJSON(), TJSONTipoCampo::tpInteger);
}

TEST_F(ListasCampos, FieldsWithoutColumnShareTheEmptyKey) {
    int vazias = 0;
    for (int i = 0; i < ListaCamposTitulo->Count(); ++i)
        if (ListaCamposTitulo->Strings(i).isEmpty()) {
            ++vazias;
            EXPECT_TRUE(ListaCamposTitulo->Objects(i)->NomeColunaDataSet().isEmpty());
            EXPECT_EQ(ListaCamposTitulo->Objects(i)->TipoDoCampoJSON(), TJSONTipoCampo::tpString);
        }
    EXPECT_EQ(vazias, 26);
    const int primeira = ListaCamposTitulo->IndexOf(QString());
    ASSERT_GE(primeira, 0);
    EXPECT_EQ(ListaCamposTitulo->Objects(primeira)->NomeColunaAPI(), QStringLiteral("TituloCodDesconto"));
}

TEST_F(ListasCampos, ApiKeyedListsCarryOnlyTheType) {
    for (TListaCampos* lista : {ListaCamposCedente, ListaCamposConta, ListaCamposConvenio})
        for (int i = 0; i < lista->Count(); ++i) {
            EXPECT_TRUE(lista->Objects(i)->NomeColunaDataSet().isEmpty()) << lista->Strings(i).toStdString();
            EXPECT_TRUE(lista->Objects(i)->NomeColunaAPI().isEmpty()) << lista->Strings(i).toStdString();
        }
    const std::pair<TListaCampos*, const char*> tipados[] = {
        {ListaCamposConta, "ContaValidacaoAtiva"},   {ListaCamposConta, "ContaImpressaoAtualizada"},
        {ListaCamposConvenio, "ConvenioReiniciarDiariamente"}, {ListaCamposConvenio, "ConvenioUtilizaVan"},
        {ListaCamposConvenio, "ConvenioNossoNumeroBanco"},
    };
    for (const auto& [lista, campo] : tipados)
        EXPECT_EQ(lista->Objects(lista->IndexOf(QString::fromLatin1(campo)))->TipoDoCampoJSON(), TJSONTipoCampo::tpBoolean)
            << campo;
    for (const char* campo : {"Conta", "ConvenioDensidaDeRemessa"})
        EXPECT_EQ(ListaCamposConvenio->Objects(ListaCamposConvenio->IndexOf(QString::fromLatin1(campo)))->TipoDoCampoJSON(),
                  TJSONTipoCampo::tpInteger)
            << campo;
    EXPECT_EQ(ListaCamposConta->Objects(ListaCamposConta->IndexOf(QStringLiteral("ContaAgencia")))->TipoDoCampoJSON(),
              TJSONTipoCampo::tpString);
}

TEST_F(ListasCampos, FinalizationClearsEveryGlobalAndInitializationRebuilds) {
    TListaCampos* antes = ListaCamposTitulo;
    Initialization();
    EXPECT_EQ(ListaCamposTitulo, antes) << "a second initialisation keeps the lists";
    Finalization();
    for (TListaCampos* lista :
         {ListaCamposTitulo, ListaCamposTipoImpressao, ListaCamposCedente, ListaCamposConta, ListaCamposConvenio})
        EXPECT_EQ(lista, nullptr);
    Finalization();
    Initialization();
    ASSERT_NE(ListaCamposConvenio, nullptr);
    EXPECT_EQ(ListaCamposConvenio->Count(), 15);
}

}  // namespace
