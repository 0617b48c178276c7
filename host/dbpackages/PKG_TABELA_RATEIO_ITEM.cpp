#include "host/dbpackages/PKG_TABELA_RATEIO_ITEM.h"

#include "host/dbpackages/ApoioRotinas.h"
#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"

namespace host::dbpackages::PKG_TABELA_RATEIO_ITEM {
namespace {

using namespace ApoioRotinas;

struct TLinha {
    db::Value objeto, empenho;
    std::int64_t centesimos = 0;  // of the item's total, in cents
};

std::vector<TLinha> LinhasDaTabela(db::Connection& connection, const db::Value& tabela, std::int64_t total) {
    db::NativeStatement st(connection, QStringLiteral(R"(SELECT CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, PERCENTUAL
  FROM "TARVO_GER.TABELA_RATEIO_ITEM" WHERE ID_TABELA_RATEIO = :TABELA ORDER BY ID_TABELA_RATEIO_ITEM)"));
    st.Bind(Parametros({{QStringLiteral("TABELA"), tabela}}));
    std::vector<TLinha> linhas;
    std::int64_t repartido = 0;
    while (st.Step()) {
        TLinha l{st.ColumnValue(0), st.ColumnValue(1)};
        // (total / 100) x percentage, half away from zero, in cents; total / 100
        // has at most four decimals, within the factor's six.
        l.centesimos = Multiplica(db::Value(double(total) / 10000.0), st.ColumnValue(2), 2);
        repartido += l.centesimos;
        linhas.push_back(l);
    }
    if (!linhas.empty()) linhas.back().centesimos += total - repartido;
    return linhas;
}

void IncluirDistribuicaoCompra(db::Connection& connection, std::vector<db::Value>& args) {
    Aridade(args, 2, QStringLiteral("INCLUIR_DISTRIBUICAO_COMPRA"));
    const db::Value tabela = args[0], item = args[1];
    const db::Value total = Escalar(connection, QStringLiteral(R"(SELECT COALESCE(VALOR_TOTAL, 0)
  FROM "TARVO_MAT.ITEM_COMPRA" WHERE ID_ITEM_COMPRA = :ITEM)"),
                                    Parametros({{QStringLiteral("ITEM"), item}}));
    if (total.IsNull()) ErroAplicacao(20031, QStringLiteral("Item de compra %1 não encontrado.").arg(Inteiro(item)));
    const std::vector<TLinha> linhas = LinhasDaTabela(connection, tabela, Escalonado(total, 2));
    if (linhas.empty())
        ErroAplicacao(20032, QStringLiteral("Tabela de rateio %1 sem itens.").arg(Inteiro(tabela)));
    for (const TLinha& l : linhas)
        connection.ExecuteNative(QStringLiteral(R"(INSERT INTO "TARVO_MAT.ITEM_COMPRA_CUSTO"
  (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR)
  VALUES (:ID, :ITEM, :OBJETO, :EMPENHO, :VALOR))"),
                                 Parametros({{QStringLiteral("ID"), ProximoValor(connection, QStringLiteral("TARVO_MAT.SQ_ITEM_COMPRA_CUSTO"))},
                                             {QStringLiteral("ITEM"), item},
                                             {QStringLiteral("OBJETO"), l.objeto},
                                             {QStringLiteral("EMPENHO"), l.empenho},
                                             {QStringLiteral("VALOR"), DeEscalonado(l.centesimos, 2)}}));
}

}  // namespace

void Register(db::Connection& connection) {
    RegistraProcedimento(connection, QStringLiteral("TARVO_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_COMPRA"),
                         IncluirDistribuicaoCompra);
}

}  // namespace host::dbpackages::PKG_TABELA_RATEIO_ITEM
