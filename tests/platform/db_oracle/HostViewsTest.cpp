// The host's views, read as the screens read them: each statement resolves
// through the dialect with the columns it names, on the schema and demo data.
#include <QDate>

#include "OracleFixture.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/db/oracle/Catalogue.h"
#include "platform/db/oracle/functions/SessionSettings.h"

namespace {

class HostViewsTest : public OracleFixture {
protected:
    void SetUp() override {
        OracleFixture::SetUp();
        Attach();
        oracle::LoadSchemaFolder(connection.Handle(), SchemaFolder() + QStringLiteral("/demo"));
    }
    QStringList ColumnNames(const QString& sql) {
        db::NativeStatement st = connection.Prepare(sql);
        QStringList names;
        for (int i = 0; i < st.ColumnCount(); ++i) names << st.ColumnName(i);
        return names;
    }
};

// Fixture rows use keys far above the demo's.
void InsertReadRows(db::Connection& c) {
    c.Execute("INSERT INTO TARVO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO, SEQUENCIAL_ROMANEIO, OBSERVACAO_CERTIFICADO) "
              "VALUES (9901, 1, 9901, 9950, 'Carga lacrada')");
    c.Execute("INSERT INTO TARVO_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_UNIDADE_MEDIDA, "
              "UTILIZA_LOTE_VALIDADE) VALUES (9901, 'Luva nitrílica', 91, 2, 'PAR', 'S')");
    c.Execute("INSERT INTO TARVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, CODIGO_MATERIAL) VALUES (9901, 9901, 9901)");
    c.Execute("INSERT INTO TARVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL) VALUES (9901, 'Fornecedor')");
    c.Execute("INSERT INTO TARVO_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL, "
              "CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL_FORNECEDOR, DESCRICAO) VALUES (9901, 9901, 9901, 'CX', 'LN-100', 'Luva caixa 100')");
    c.Execute("INSERT INTO TARVO_MAT.BRC_HOMOLOG_FORNECEDOR (ID_HOMOLOG_FORNECEDOR, CODIGO_FORNECEDOR, DATA_FINAL, SITUACAO) "
              "VALUES (1, 9901, TO_DATE('31/12/2024', 'DD/MM/YYYY'), 'R')");
    c.Execute("INSERT INTO TARVO_MAT.BRC_HOMOLOG_FORNECEDOR (ID_HOMOLOG_FORNECEDOR, CODIGO_FORNECEDOR, DATA_FINAL, SITUACAO) "
              "VALUES (2, 9901, TO_DATE('31/12/2025', 'DD/MM/YYYY'), 'A')");
    c.Execute("INSERT INTO TARVO_MAT.BRC_HOMOLOG_FORNECEDOR (ID_HOMOLOG_FORNECEDOR, CODIGO_FORNECEDOR, DATA_FINAL, SITUACAO) "
              "VALUES (3, 9901, TO_DATE('31/03/2025', 'DD/MM/YYYY'), 'A')");
    c.Execute("INSERT INTO TARVO_MAT.BRC_HOMOLOG_FORNECEDOR (ID_HOMOLOG_FORNECEDOR, CODIGO_FORNECEDOR, DATA_INICIAL, "
              "DATA_FINAL, SITUACAO) VALUES (4, 9901, TO_DATE('01/09/2025', 'DD/MM/YYYY'), TO_DATE('31/08/2026', 'DD/MM/YYYY'), 'A')");
    // A bank account, a PIX key, an account under the PIX kind "bank data", a bank slip.
    c.Execute("INSERT INTO TARVO_FIN.FORNECEDOR_FORMA_PAGAMENTO (SEQUENCIAL, CODIGO_FORNECEDOR, FORMA_PAGAMENTO, FORMA_LANCAMENTO, "
              "CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CONTA, DIGITO_CONTA, TIPO_CONTA) VALUES (1, 9901, 'Depósito', 'D', 341, '0123', '4', '5678', '9', 1)");
    c.Execute("INSERT INTO TARVO_FIN.FORNECEDOR_FORMA_PAGAMENTO (SEQUENCIAL, CODIGO_FORNECEDOR, FORMA_PAGAMENTO, FORMA_LANCAMENTO, "
              "TIPO_CONTA, TIPO_CHAVE, CHAVE_PIX) VALUES (2, 9901, 'PIX', 'P', 3, '02', 'pagar@fornecedor.com.br')");
    c.Execute("INSERT INTO TARVO_FIN.FORNECEDOR_FORMA_PAGAMENTO (SEQUENCIAL, CODIGO_FORNECEDOR, FORMA_PAGAMENTO, FORMA_LANCAMENTO, "
              "CODIGO_BANCO, AGENCIA, CONTA, DIGITO_CONTA, TIPO_CONTA, TIPO_CHAVE) VALUES (3, 9901, 'PIX', 'P', 1, '10', '20', '3', 3, '05')");
    c.Execute("INSERT INTO TARVO_FIN.FORNECEDOR_FORMA_PAGAMENTO (SEQUENCIAL, CODIGO_FORNECEDOR, FORMA_PAGAMENTO, FORMA_LANCAMENTO) "
              "VALUES (4, 9901, 'Boleto', 'B')");
}

TEST_F(HostViewsTest, EveryViewAnswersTheColumnsItsReadersRead) {
    InsertReadRows(connection);
    // A homologation is current by the session's clock.
    oracle::SessionSettings::Of(connection.Handle())->fixedNow = QDateTime(QDate(2025, 6, 30), QTime(10, 0));
    const struct {
        const char* sql;
        QStringList rows;
    } cases[] = {
        {"select * from TARVO_FIS.V_TIPO_CARTAO", {"1|Cartão de frete", "2|Cartão pré-pago"}},
        {"SELECT * FROM TARVO_FIS.V_TIPO_PROPRIEDADE", {"1|Própria", "2|Alugada", "3|Cedida"}},
        {"SELECT * FROM TARVO_VEN.V_OPERADORA_CELULAR", {"1|Operadora Norte", "2|Operadora Sul", "3|Operadora Centro-Oeste"}},
        {"select codigo\nfrom tarvo_mat.v_orgao_sanitario", {"SIF", "SIE", "SIM"}},
        {"SELECT T.CODIGO, T.DESCRICAO TIPO FROM TARVO_FIS.V_REINF_TIPO_PROCESSO T ORDER BY T.CODIGO", {"1|Administrativo", "2|Judicial"}},
        {"select CODIGO from TARVO_PEC.V_INDICADOR_AQUISICAO_PEC ORDER BY CODIGO", {"1", "2", "3", "4", "5", "6", "7"}},
        {"SELECT codigo , codigo || '-' || descricao descricao  FROM TARVO_PEC.V_TIPO_DOC_PECUARISTA_SMGEO WHERE codigo = 1",
         {"1|1-Cadastro Ambiental Rural"}},
        {"SELECT CODIGO, DESCRICAO FROM TARVO_PEC.V_RESULT_DOC_PECUARISTA_SMGEO WHERE CODIGO = 2", {"2|Reprovado"}},
        {"SELECT SEQUENCIAL_PEDIDO, OBSERVACAO_CERTIFICADO FROM TARVO_VEN.V_PEDIDO WHERE SEQUENCIAL_ROMANEIO = 9950",
         {"9901|Carga lacrada"}},
        {"SELECT M.UTILIZA_LOTE_VALIDADE FROM TARVO_VEN.PRODUTO P, TARVO_MAT.V_MATERIAL M "
         "WHERE P.Codigo_Material = M.Codigo_Material (+) AND P.CODIGO_PRODUTO = 9901",
         {"S"}},
        {"SELECT CODIGO_FORNECEDOR, CODIGO_MATERIAL, NOME_MATERIAL, CODIGO_MATERIAL_FORNECEDOR, DESCRICAO, CODIGO_UNIDADE_MEDIDA "
         "FROM TARVO_MAT.V_MATERIAL_FORNECEDOR WHERE CODIGO_FORNECEDOR = 9901 AND CODIGO_FAMILIA_MATERIAL = 91 AND CODIGO_GRUPO_MATERIAL = 2",
         {"9901|9901|Luva nitrílica|LN-100|Luva caixa 100|CX"}},
        {"SELECT ID_HOMOLOG_FORNECEDOR, DESCRICAO_SITUACAO FROM TARVO_MAT.V_BRC_HOMOLOG_FORNCEDOR WHERE CODIGO_FORNECEDOR = 9901 "
         "ORDER BY DATA_FINAL DESC",
         {"4|Aprovada", "2|Vigente", "3|Vencida", "1|Reprovada"}},
        // What an instalment copies: the slip needs no bank data, a PIX key stands for the account unless
        // its kind is "bank data".
        {"SELECT SEQUENCIAL, CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CONTA, DIGITO_CONTA, TIPO_CONTA, TIPO_CHAVE, CHAVE_PIX, "
         "FORMA_LANCAMENTO, FORMA_PAGAMENTO, DADOS_PAGAMENTOS FROM TARVO_FIN.V_DADOS_FORMA_PAGAMENTO WHERE CODIGO_FORNECEDOR = 9901 "
         "ORDER BY SEQUENCIAL",
         {"1|341|0123|4|5678|9|1|<null>|<null>|D|Depósito|Banco: 341 Ag: 0123-4 C/C: 5678-9",
          "2|<null>|<null>|<null>|<null>|<null>|3|02|pagar@fornecedor.com.br|P|PIX|PIX: pagar@fornecedor.com.br",
          "3|1|10|<null>|20|3|3|05|<null>|P|PIX|Banco: 1 Ag: 10 C/C: 20-3", "4|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|B|Boleto|Boleto"}},
        {"SELECT V.SEQUENCIAL_SETOR_VENDA, V.NOME_SETOR, V.NOME_REGIAO FROM TARVO_VEN.V_REGIAO_REPRESENTANTE V "
         "WHERE V.CODIGO_REPRESENTANTE = 13",
         {"1|MATO GROSSO|CUIABA"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            EXPECT_EQ(Rows(QString::fromUtf8(c.sql)), c.rows);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
    // The carrier screen's look-up boxes name their key and text fields so.
    EXPECT_EQ(ColumnNames("select * from TARVO_FIS.V_TIPO_CARTAO"), QStringList({"Código", "Descrição"}));
    EXPECT_EQ(ColumnNames("SELECT * FROM TARVO_VEN.V_OPERADORA_CELULAR"), QStringList({"ID", "Descrição"}));
    EXPECT_EQ(ColumnNames("SELECT * FROM TARVO_FIS.V_TIPO_PROPRIEDADE"), QStringList({"ID", "Descrição"}));
}

// The direct purchase-order list: the state text each stored combination shows,
// and the list's own statement over the view with its texts.
TEST_F(HostViewsTest, DirectPurchaseOrdersShowTheirStateAndTexts) {
    connection.Execute("INSERT INTO TARVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL) VALUES (9901, 'Fornecedor')");
    const char* const insert =
        "INSERT INTO TARVO_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
        "ID_CATEGORIA_COMPRA_DIRETA, CODIGO_INDICE, SEQUENCIAL_LOCAL_ENTREGA, DATA_EMISSAO, PREVISAO_ENTREGA, DIRETA, WORKFLOW, "
        "ENVIADA, APROVADO, ORIGEM) VALUES (2025, :N, 1, 9901, 2, 1601, 1, TO_DATE('02/01/2025', 'DD/MM/YYYY'), "
        "TO_DATE(:PREVISAO, 'DD/MM/YYYY'), :DIRETA, :WORKFLOW, :ENVIADA, :APROVADO, :ORIGEM)";
    const struct {
        int number;
        const char* forecast;
        int direct, workflow, sent;
        const char* approved;
        const char* origin;
    } orders[] = {
        {1, "10/01/2025", 1, 0, 0, nullptr, "C"}, {2, "10/01/2025", 1, 1, 0, nullptr, "C"}, {3, "10/01/2025", 1, 1, 0, "S", "O"},
        {4, "10/01/2025", 1, 1, 0, "N", "C"},     {5, "31/12/2199", 1, 1, 1, "S", "C"},     {6, "10/01/2025", 1, 1, 1, "S", "C"},
        {7, "10/01/2025", 0, 0, 0, nullptr, "C"},
    };
    for (const auto& o : orders) {
        db::Params p;
        p.Add("N", o.number);
        p.Add("PREVISAO", QString::fromLatin1(o.forecast));
        p.Add("DIRETA", o.direct);
        p.Add("WORKFLOW", o.workflow);
        p.Add("ENVIADA", o.sent);
        p.Add("APROVADO", o.approved ? db::Value(QString::fromLatin1(o.approved)) : db::Value());
        p.Add("ORIGEM", QString::fromLatin1(o.origin));
        connection.Execute(insert, p);
    }
    // Order 7 is not a direct purchase: the view leaves it out. (The demo orders
    // have suppliers of their own.)
    EXPECT_EQ(Rows("SELECT V.NUMERO_ORDEM_COMPRA, V.SITUACAO_COMPRA, V.ORIGEM_DESCRICAO FROM TARVO_MAT.V_ORDEM_COMPRA_DIRETA V "
                   "WHERE V.ANO_ORDEM_COMPRA = 2025 AND V.CODIGO_FORNECEDOR = 9901 ORDER BY V.NUMERO_ORDEM_COMPRA"),
              QStringList({"1|Pendente|Cadastro", "2|Liberado Aprovação|Cadastro", "3|Aprovado|Ordem Venda", "4|Reprovado|Cadastro",
                           "5|Aguardando Recebimento|Cadastro", "6|Recebimento em Atraso|Cadastro"}));

    const QString list = QStringLiteral(
        "SELECT 0 SELECIONADO,\n"
        "       V.*,\n"
        "       V.CODIGO_EMPRESA || ' - ' || V.RAZAO_SOCIAL_EMPRESA DESCRICAO_EMPRESA,\n"
        "       '('|| V.CIFRA || ') ' || V.DESCRICAO_MOEDA DESCRICAO_MOEDA_CIFRA\n"
        "  FROM TARVO_MAT.V_ORDEM_COMPRA_DIRETA V\n"
        " WHERE V.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, V.CODIGO_EMPRESA, :CODIGO_EMPRESA)\n"
        "   AND V.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL AND :ORIGEM = 'C'\n"
        "    OR (V.ID_ORDEM_VENDA = DECODE(NVL(:ID_ORDEM_VENDA,0),0,V.ID_ORDEM_VENDA,:ID_ORDEM_VENDA) AND :ORIGEM = 'O')\n"
        "ORDER BY V.ANO_ORDEM_COMPRA DESC,\n"
        "         V.NUMERO_ORDEM_COMPRA DESC");
    const QString texts = QStringLiteral(
        "SELECT L.NUMERO_ORDEM_COMPRA, L.DESCRICAO_EMPRESA, L.DESCRICAO_MOEDA_CIFRA, L.RAZAO_SOCIAL_FORNECEDOR, L.CODIGO_CATEGORIA, "
        "L.DESCRICAO_CATEGORIA, L.APLICACAO, L.SOLICITA_JUSTIFICATIVA, L.LOCAL_ENTREGA, L.RAZAO_SOCIAL_TRANSPORTADORA, L.REDESPACHO "
        "FROM (%1) L WHERE ROWNUM = 1").arg(list);
    db::Params p;
    p.Add("CODIGO_EMPRESA", 1);
    p.Add("DATA_INICIAL", QDate(2025, 1, 1));
    p.Add("DATA_FINAL", QDate(2025, 1, 31));
    p.Add("ORIGEM", QStringLiteral("C"));
    p.Add("ID_ORDEM_VENDA", 0);
    EXPECT_EQ(Rows(texts, p), QStringList({"6|1 - Frigorífico Demonstração Ltda|(R$) REAL|Fornecedor|CONS|MATERIAL DE CONSUMO|C|1|"
                                           "ALMOXARIFADO CENTRAL|<null>|0"}));
}

// The agent screen adds all missing regions through the view; the rows land in
// the agent's region table and read back with their sector.
TEST_F(HostViewsTest, AgentRegionsAreAddedThroughTheirView) {
    db::Params agent;
    agent.Add("CODIGO_REPRESENTANTE", 13);
    connection.Execute(
        "BEGIN FOR REG IN (SELECT RV.SEQUENCIAL_REGIAO_VENDA FROM TARVO_FIN.REGIAO_VENDA RV WHERE NOT EXISTS "
        "(SELECT 1 FROM TARVO_FIN.REGIAO_REPRESENTANTE RR WHERE RR.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA "
        "AND RR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)) LOOP "
        "INSERT INTO TARVO_VEN.V_REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_REPRESENTANT, CODIGO_REPRESENTANTE, SEQUENCIAL_REGIAO_VENDA) "
        "VALUES (TARVO_FIN.SQ_REGIAO_REPRESENTANTE.NEXTVAL, :CODIGO_REPRESENTANTE, REG.SEQUENCIAL_REGIAO_VENDA); END LOOP; END;",
        agent);
    // The keys come from the sequence, wherever the demo left it.
    EXPECT_EQ(Rows("SELECT SEQUENCIAL_REGIAO_VENDA, COUNT(DISTINCT SEQUENCIAL_REGIAO_REPRESENTANT) "
                   "FROM TARVO_FIN.REGIAO_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 13 "
                   "GROUP BY SEQUENCIAL_REGIAO_VENDA ORDER BY SEQUENCIAL_REGIAO_VENDA"),
              QStringList({"1|1", "2|1", "3|1"}));
    EXPECT_EQ(Rows("SELECT DISTINCT V.SEQUENCIAL_SETOR_VENDA, V.NOME_SETOR FROM TARVO_VEN.V_REGIAO_REPRESENTANTE V "
                   "WHERE V.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE AND V.SEQUENCIAL_REGIAO_REPRESENTANT > 0 ORDER BY 1",
                   agent),
              QStringList({"1|MATO GROSSO", "2|SUDESTE"}));
}

// Changing and deleting a region row through the view, as the agent screen's
// update object does, each statement changing one row as the server counts it.
TEST_F(HostViewsTest, AgentRegionsChangeAndGoThroughTheirView) {
    db::Params update;
    update.Add("SEQUENCIAL_REGIAO_VENDA", 2);
    update.Add("OLD_SEQUENCIAL_REGIAO_REPRESENTANT", 1);
    EXPECT_EQ(connection.Execute("UPDATE TARVO_VEN.V_REGIAO_REPRESENTANTE SET SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA "
                                 "WHERE SEQUENCIAL_REGIAO_REPRESENTANT = :OLD_SEQUENCIAL_REGIAO_REPRESENTANT",
                                 update),
              1);
    EXPECT_EQ(Rows("SELECT V.NOME_REGIAO FROM TARVO_VEN.V_REGIAO_REPRESENTANTE V WHERE V.SEQUENCIAL_REGIAO_REPRESENTANT = 1"),
              QStringList({"RONDONOPOLIS"}));
    db::Params remove;
    remove.Add("OLD_SEQUENCIAL_REGIAO_REPRESENTANT", 1);
    EXPECT_EQ(connection.Execute("DELETE FROM TARVO_VEN.V_REGIAO_REPRESENTANTE "
                                 "WHERE SEQUENCIAL_REGIAO_REPRESENTANT = :OLD_SEQUENCIAL_REGIAO_REPRESENTANT",
                                 remove),
              1);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM TARVO_FIN.REGIAO_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 13"),
              QStringList({"0"}));
}

// The agent screen's grid: the view's rows in cached updates, written back by its
// update object; an alias in the statements still names the view.
TEST_F(HostViewsTest, AgentRegionGridAppliesThroughTheView) {
    db::Database database;
    database.Attach(connection);
    db::Query q(database, QStringLiteral("Q_Regioes"));
    q.SQL().SetText(QStringLiteral("SELECT V.* FROM TARVO_VEN.V_REGIAO_REPRESENTANTE V WHERE V.CODIGO_REPRESENTANTE = 13 "
                                   "ORDER BY V.SEQUENCIAL_REGIAO_REPRESENTANT"));
    db::UpdateSQL upd(QStringLiteral("Upd_Regioes"));
    upd.ModifySQL().SetText(QStringLiteral("UPDATE TARVO_VEN.V_REGIAO_REPRESENTANTE V SET V.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA "
                                           "WHERE V.SEQUENCIAL_REGIAO_REPRESENTANT = :OLD_SEQUENCIAL_REGIAO_REPRESENTANT"));
    upd.InsertSQL().SetText(QStringLiteral("INSERT INTO TARVO_VEN.V_REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_REPRESENTANT, CODIGO_REPRESENTANTE, "
                                           "SEQUENCIAL_REGIAO_VENDA) VALUES (:SEQUENCIAL_REGIAO_REPRESENTANT, :CODIGO_REPRESENTANTE, "
                                           ":SEQUENCIAL_REGIAO_VENDA)"));
    upd.DeleteSQL().SetText(QStringLiteral("DELETE FROM TARVO_VEN.V_REGIAO_REPRESENTANTE V "
                                           "WHERE V.SEQUENCIAL_REGIAO_REPRESENTANT = :OLD_SEQUENCIAL_REGIAO_REPRESENTANT"));
    q.SetUpdateObject(&upd);
    q.SetCachedUpdates(true);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    q.Edit();
    q.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).SetAsInteger(2);
    q.Post();
    q.Append();
    q.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_REPRESENTANT")).SetAsInteger(7);
    q.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsInteger(13);
    q.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).SetAsInteger(3);
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    const QString stored = QStringLiteral("SELECT SEQUENCIAL_REGIAO_REPRESENTANT, SEQUENCIAL_REGIAO_VENDA FROM TARVO_FIN.REGIAO_REPRESENTANTE "
                                          "WHERE CODIGO_REPRESENTANTE = 13 ORDER BY 1");
    EXPECT_EQ(Rows(stored), QStringList({"1|2", "7|3"}));

    q.First();
    q.Delete();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(Rows(stored), QStringList({"7|3"}));

    // A row gone meanwhile still fails the apply: the view's count is not made up.
    connection.Execute("DELETE FROM TARVO_FIN.REGIAO_REPRESENTANTE");
    q.Edit();
    q.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).SetAsInteger(1);
    q.Post();
    EXPECT_THROW(q.ApplyUpdates(), db::DatabaseError);
}

// A table's own triggers stay out of its statement's count, as the server's.
TEST_F(HostViewsTest, TableTriggersKeepOutOfTheCount) {
    connection.ExecuteScript(QStringLiteral(
        "CREATE TEMP TABLE REGION_LOG (SEQ INTEGER); "
        "CREATE TEMP TRIGGER REGION_LOGGED AFTER UPDATE ON main.\"TARVO_FIN.REGIAO_REPRESENTANTE\" "
        "BEGIN INSERT INTO REGION_LOG VALUES (NEW.SEQUENCIAL_REGIAO_REPRESENTANT); END;"));
    EXPECT_EQ(connection.Execute("UPDATE TARVO_FIN.REGIAO_REPRESENTANTE SET SEQUENCIAL_REGIAO_VENDA = 2 "
                                 "WHERE CODIGO_REPRESENTANTE = 13"),
              1);
    EXPECT_EQ(connection.Execute("UPDATE TARVO_FIN.REGIAO_REPRESENTANTE SET SEQUENCIAL_REGIAO_VENDA = 2 WHERE 1 = 0"), 0);
}

}  // namespace
