#pragma once
// The certificate test screen with the report columns of the plant (SIF_EMPRESA,
// NOME_FANTASIA, CODIGO_EMPRESA, DATA_EMISSAO, the guides' package and transport
// columns), the order's certificate observation and RDprint2 captured as well.
#include "TelaFalsa.h"
#include "platform/db/Params.h"

namespace certificadofixture {

class TelaCompletaFixture : public CertificadoFixture {
protected:
    TelaCompletaFixture() {
        db.Exec(QStringLiteral(
            "ALTER TABLE RELATORIO_TESTE ADD COLUMN SIF_EMPRESA VARCHAR2(10);"
            "ALTER TABLE RELATORIO_TESTE ADD COLUMN NOME_FANTASIA VARCHAR2(30);"
            "ALTER TABLE RELATORIO_TESTE ADD COLUMN DATA_EMISSAO DATE;"
            "ALTER TABLE RELATORIO_TESTE ADD COLUMN CODIGO_EMPRESA NUMBER;"
            "ALTER TABLE RELATORIO_TESTE ADD COLUMN OBSERVACAO_CERTIFICADO VARCHAR2(400);"
            "ALTER TABLE RELATORIO_TESTE ADD COLUMN NUMERO_VOLUMES NUMBER;"
            "ALTER TABLE RELATORIO_TESTE ADD COLUMN EMBALAGEM VARCHAR2(20);"
            "ALTER TABLE RELATORIO_TESTE ADD COLUMN MEIO_TRANSPORTE VARCHAR2(60);"
            "ALTER TABLE RELATORIO_TESTE ADD COLUMN CIDADE VARCHAR2(60);"
            "CREATE TABLE PEDIDOS_TESTE (OBSERVACAO_CERTIFICADO VARCHAR2(400));"
            "INSERT INTO PEDIDOS_TESTE VALUES (NULL);"));
        tela->pedidos.SQL().Add(QStringLiteral("SELECT OBSERVACAO_CERTIFICADO FROM PEDIDOS_TESTE"));
        tela->rd2.SetSaida(saida);
        tela->rd2.TamanhoQteLinhas = 50;
        tela->rd2.TamanhoQteColunas = 136;
    }

    void Linha(int n, ColumnValues colunas = {}) {
        colunas.insert(colunas.begin(),
                       {{"SIF_EMPRESA", u"2150"}, {"NOME_FANTASIA", u"ASTOMAR"},
                        {"DATA_EMISSAO", QDateTime(QDate(2024, 7, 9), QTime())}, {"CODIGO_EMPRESA", 1},
                        {"NUMERO_VOLUMES", 4}, {"EMBALAGEM", u"FARDO"}, {"MEIO_TRANSPORTE", u"RODOVIARIO - PLACA: ABC1234"},
                        {"CIDADE", u"SINOP"}});
        CertificadoFixture::Linha(n, colunas);
    }
    void Linhas(int quantas) {
        for (int n = 1; n <= quantas; ++n) Linha(n);
    }
    void ObservacaoDoPedido(const QString& texto) {
        db::Params p;
        p.Add(QStringLiteral("T"), texto);
        db.Connection().Execute(QStringLiteral("UPDATE PEDIDOS_TESTE SET OBSERVACAO_CERTIFICADO = :T"), p);
    }
    // The billing date of company 1.
    void DataFaturamento(const db::Value& data) {
        db.Insert(QStringLiteral("TARVO_VEN.PARAMETROS"), {{"CODIGO_EMPRESA", 1}, {"DATA_FATURAMENTO", data}});
    }

    // The run with the document open on RDprint1 and, for a layout that prints
    // through it, on RDprint2 (whose document is then the last one delivered).
    std::optional<QString> Imprime(void (*layout)(hostabi::TF_CertificadoInspecao&), bool rdprint2 = false) {
        tela->pedidos.Close();
        tela->pedidos.Open();
        if (!rdprint2) return CertificadoFixture::Imprime(layout);
        tela->rd2.Abrir();
        const auto erro = CertificadoFixture::Imprime(layout);
        tela->rd2.Fechar();
        return erro;
    }
};

}  // namespace certificadofixture
