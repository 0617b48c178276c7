#include "host/dbpackages/ContaContabilCliente.h"

#include "host/dbpackages/ApoioRotinas.h"
#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"

namespace host::dbpackages::ContaContabilCliente {
namespace {

using namespace ApoioRotinas;

std::int64_t Filhos(db::Connection& connection, const db::Value& conta) {
    if (conta.IsNull()) return 0;
    return Escalar(connection, QStringLiteral(R"(SELECT COUNT(*) FROM "TARVO_FIS.CONTA_CONTABIL" WHERE CODIGO_CONTA_PAI = :CONTA)"),
                   Parametros({{QStringLiteral("CONTA"), conta}}))
        .AsLargeInt();
}

db::Value PossuiFilhos(db::Connection& connection, const std::vector<db::Value>& args) {
    Aridade(args, 1, QStringLiteral("POSSUI_FILHOS"));
    return db::Value(Filhos(connection, args[0]));
}

db::Value SimOuNao(bool sim) { return sim ? QStringLiteral("S") : QStringLiteral("N"); }

db::Params EmpresaCliente(const std::vector<db::Value>& args) {
    return Parametros({{QStringLiteral("EMPRESA"), args[0]}, {QStringLiteral("CLIENTE"), args[1]}});
}

db::Value ExisteContaContabilCliente(db::Connection& connection, const std::vector<db::Value>& args) {
    Aridade(args, 2, QStringLiteral("EXISTE_CONTA_CONTABIL_CLIENTE"));
    return SimOuNao(Existe(connection, QStringLiteral(R"(SELECT 1 FROM "TARVO_FIS.PARAMETRO_CLIENTE"
 WHERE CODIGO_EMPRESA = :EMPRESA AND CODIGO_CLIENTE = :CLIENTE AND CODIGO_CONTA_CONTABIL IS NOT NULL)"),
                             EmpresaCliente(args)));
}

db::Value ExisteContaVinculada(db::Connection& connection, const std::vector<db::Value>& args) {
    Aridade(args, 2, QStringLiteral("EXISTE_CONTA_VINCULADA"));
    return SimOuNao(Existe(connection, QStringLiteral(R"(SELECT 1 FROM "TARVO_FIN.CLIENTE"
 WHERE CODIGO_CLIENTE = :CLIENTE AND CODIGO_CONTA_CONTABIL IS NOT NULL)"),
                             Parametros({{QStringLiteral("CLIENTE"), args[1]}})));
}

// The next classification under the parent: its last child's suffix plus one,
// written with the siblings' width ("1.1.0001" -> "1.1.0002"), "<parent>.0001" first.
QString ProximaClassificacao(db::Connection& connection, const db::Value& pai, const QString& classificacaoPai) {
    const QString ultima = Escalar(connection, QStringLiteral(R"(SELECT MAX(CLASSIFICACAO) FROM "TARVO_FIS.CONTA_CONTABIL"
 WHERE CODIGO_CONTA_PAI = :PAI)"),
                                   Parametros({{QStringLiteral("PAI"), pai}}))
                               .AsString();
    const QString sufixo = ultima.section(u'.', -1);
    bool numero = false;
    const qlonglong n = sufixo.toLongLong(&numero);
    const int largura = numero ? int(sufixo.size()) : 4;
    return classificacaoPai + u'.' + QStringLiteral("%1").arg(numero ? n + 1 : 1, largura, 10, QLatin1Char('0'));
}

void InsereContaAnalitica(db::Connection& connection, std::vector<db::Value>& args) {
    Aridade(args, 3, QStringLiteral("INSERE_CONTA_ANALITICA_CLIENTE"));
    const db::Value empresa = args[0], cliente = args[1], numeroSintetica = args[2];
    const db::Value nome = Escalar(connection, QStringLiteral(R"(SELECT COALESCE(RAZAO_SOCIAL, 'CLIENTE ' || CODIGO_CLIENTE)
  FROM "TARVO_FIN.CLIENTE" WHERE CODIGO_CLIENTE = :CLIENTE)"),
                                   Parametros({{QStringLiteral("CLIENTE"), cliente}}));
    if (nome.IsNull()) ErroAplicacao(20012, QStringLiteral("Cliente %1 não encontrado.").arg(cliente.AsString()));
    db::NativeStatement st(connection, QStringLiteral(R"(SELECT CODIGO_CONTA_CONTABIL, CLASSIFICACAO, TIPO_CLASSIFICACAO,
       CODIGO_EMPRESA, ATIVA
  FROM "TARVO_FIS.CONTA_CONTABIL"
 WHERE CONTA = :CONTA
   AND (CODIGO_EMPRESA IS NULL OR CODIGO_EMPRESA = :EMPRESA
        OR CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM "TARVO_FIS.FILIAL" WHERE CODIGO_EMPRESA_FILIAL = :EMPRESA))
 ORDER BY CASE WHEN CODIGO_EMPRESA = :EMPRESA THEN 0 ELSE 1 END LIMIT 1)"));
    st.Bind(Parametros({{QStringLiteral("CONTA"), numeroSintetica}, {QStringLiteral("EMPRESA"), empresa}}));
    if (!st.Step()) ErroAplicacao(20013, QStringLiteral("Conta sintética %1 não cadastrada.").arg(numeroSintetica.AsString()));
    const db::Value pai = st.ColumnValue(0), tipo = st.ColumnValue(2), empresaConta = st.ColumnValue(3);
    const QString classificacaoPai = st.ColumnValue(1).AsString();
    if (st.ColumnValue(4).AsFloat() != 1)
        ErroAplicacao(20014, QStringLiteral("Conta sintética %1 não está ativa.").arg(numeroSintetica.AsString()));
    if (Filhos(connection, pai) == 0)
        ErroAplicacao(20015, QStringLiteral("A conta %1 não é sintética.").arg(numeroSintetica.AsString()));

    const db::Value conta = ProximoValor(connection, QStringLiteral("TARVO_FIS.SQ_CONTA_CONTABIL"));
    connection.ExecuteNative(QStringLiteral(R"(INSERT INTO "TARVO_FIS.CONTA_CONTABIL"
  (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CLASSIFICACAO, ATIVA, TIPO_CLASSIFICACAO, CODIGO_EMPRESA, CODIGO_CONTA_PAI)
  SELECT :CODIGO, COALESCE(MAX(CONTA), 0) + 1, substr(:DESCRICAO, 1, 100), :CLASSIFICACAO, 1, :TIPO, :EMPRESA, :PAI
    FROM "TARVO_FIS.CONTA_CONTABIL")"),
                             Parametros({{QStringLiteral("CODIGO"), conta},
                                         {QStringLiteral("DESCRICAO"), nome},
                                         {QStringLiteral("CLASSIFICACAO"), ProximaClassificacao(connection, pai, classificacaoPai)},
                                         {QStringLiteral("TIPO"), tipo},
                                         {QStringLiteral("EMPRESA"), empresaConta},
                                         {QStringLiteral("PAI"), pai}}));
    const db::Params ligacao = Parametros(
        {{QStringLiteral("CODIGO"), conta}, {QStringLiteral("CLIENTE"), cliente}, {QStringLiteral("EMPRESA"), empresa}});
    connection.ExecuteNative(QStringLiteral(R"(INSERT INTO "TARVO_FIS.CONTA_CONTABIL_CLIENTE" (CODIGO_CONTA_CONTABIL) VALUES (:CODIGO))"),
                             ligacao);
    connection.ExecuteNative(
        QStringLiteral(R"(UPDATE "TARVO_FIN.CLIENTE" SET CODIGO_CONTA_CONTABIL = :CODIGO WHERE CODIGO_CLIENTE = :CLIENTE)"), ligacao);
    if (connection.ExecuteNative(QStringLiteral(R"(UPDATE "TARVO_FIS.PARAMETRO_CLIENTE" SET CODIGO_CONTA_CONTABIL = :CODIGO
 WHERE CODIGO_CLIENTE = :CLIENTE AND CODIGO_EMPRESA = :EMPRESA)"),
                                 ligacao) == 0) {
        db::Params nova = ligacao;
        nova.Add(QStringLiteral("ID"), ProximoValor(connection, QStringLiteral("TARVO_FIS.SQ_PARAMETRO_CLIENTE")));
        connection.ExecuteNative(QStringLiteral(R"(INSERT INTO "TARVO_FIS.PARAMETRO_CLIENTE"
  (ID_PARAMETRO_CLIENTE, CODIGO_CLIENTE, CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL) VALUES (:ID, :CLIENTE, :EMPRESA, :CODIGO))"),
                                 nova);
    }
}

}  // namespace

void Register(db::Connection& connection) {
    db::Routines& routines = connection.Routines();
    routines.AddFunction(QStringLiteral("TARVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS"), PossuiFilhos);
    const QString pacote = QStringLiteral("TARVO_FIS.PKG_PARAMETRO_CLIENTE.");
    routines.AddFunction(pacote + QStringLiteral("EXISTE_CONTA_CONTABIL_CLIENTE"), ExisteContaContabilCliente);
    routines.AddFunction(pacote + QStringLiteral("EXISTE_CONTA_VINCULADA"), ExisteContaVinculada);
    RegistraProcedimento(connection, pacote + QStringLiteral("INSERE_CONTA_ANALITICA_CLIENTE"), InsereContaAnalitica);
}

}  // namespace host::dbpackages::ContaContabilCliente
