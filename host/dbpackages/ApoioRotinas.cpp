#include "host/dbpackages/ApoioRotinas.h"

#include <QStringList>
#include <cstdlib>
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/NativeStatement.h"
#include "platform/db/oracle/OracleError.h"
#include "platform/db/oracle/functions/Decimal.h"

namespace host::dbpackages::ApoioRotinas {

void Aridade(const std::vector<db::Value>& args, std::size_t quantos, const QString& rotina) {
    if (args.size() != quantos)
        throw db::DatabaseError(
            QStringLiteral("PLS-00306: wrong number or types of arguments in call to '%1'").arg(rotina));
}

void ErroAplicacao(int numero, const QString& texto) { throw oracle::OracleError(-numero, texto); }

void EmUmaUnidade(db::Connection& connection, const std::function<void()>& passos) {
    connection.ExecuteNative(QStringLiteral("SAVEPOINT ROTINA_HOST"));
    try {
        passos();
    } catch (...) {
        connection.ExecuteNative(QStringLiteral("ROLLBACK TO ROTINA_HOST"));
        connection.ExecuteNative(QStringLiteral("RELEASE ROTINA_HOST"));
        throw;
    }
    connection.ExecuteNative(QStringLiteral("RELEASE ROTINA_HOST"));
}

void RegistraProcedimento(db::Connection& connection, const QString& nome, Procedimento procedimento) {
    connection.Routines().AddProcedure(nome, [procedimento](db::Connection& c, std::vector<db::Value>& args) {
        EmUmaUnidade(c, [&] { procedimento(c, args); });
    });
}

db::Value Escalar(db::Connection& connection, const QString& sql, const db::Params& params) {
    db::NativeStatement st(connection, sql);
    st.Bind(params);
    return st.Step() ? st.ColumnValue(0) : db::Value();
}

bool Existe(db::Connection& connection, const QString& sql, const db::Params& params) {
    db::NativeStatement st(connection, sql);
    st.Bind(params);
    return st.Step();
}

std::vector<db::Value> Coluna(db::Connection& connection, const QString& sql, const db::Params& params) {
    db::NativeStatement st(connection, sql);
    st.Bind(params);
    std::vector<db::Value> valores;
    while (st.Step()) valores.push_back(st.ColumnValue(0));
    return valores;
}

db::Params Parametros(const Colunas& valores) {
    db::Params params;
    for (const auto& [nome, valor] : valores) params.Add(nome, valor);
    return params;
}

db::Value ProximoValor(db::Connection& connection, const QString& sequencia) {
    db::NativeStatement st = connection.Prepare(QStringLiteral("SELECT %1.NEXTVAL FROM DUAL").arg(sequencia));
    if (!st.Step()) throw db::DatabaseError(QStringLiteral("sequence %1 gave no value").arg(sequencia));
    return db::Value(st.ColumnValue(0).AsLargeInt());
}

db::Value Agora(db::Connection& connection) {
    db::NativeStatement st = connection.Prepare(QStringLiteral("SELECT SYSDATE FROM DUAL"));
    return st.Step() ? st.ColumnValue(0) : db::Value();
}

std::int64_t Escalonado(const db::Value& valor, int casas) {
    if (valor.IsNull()) return 0;
    const oracle::Decimal d = oracle::Decimal::FromDouble(valor.AsFloat()).Rounded(casas);
    const std::string digitos = d.IntegerDigits() + d.FractionDigits(casas);
    const std::int64_t unidades = digitos.empty() ? 0 : std::stoll(digitos);
    return d.Negative() ? -unidades : unidades;
}

db::Value DeEscalonado(std::int64_t unidades, int casas) {
    double escala = 1;
    for (int i = 0; i < casas; ++i) escala *= 10;
    return db::Value(double(unidades) / escala);
}

std::int64_t Multiplica(const db::Value& a, const db::Value& b, int casas) {
    constexpr int kCasasFator = 6;
    const __int128 produto = __int128(Escalonado(a, kCasasFator)) * Escalonado(b, kCasasFator);
    __int128 divisor = 1;
    for (int i = casas; i < 2 * kCasasFator; ++i) divisor *= 10;
    const __int128 absoluto = produto < 0 ? -produto : produto;
    const __int128 arredondado = (absoluto + divisor / 2) / divisor;
    return std::int64_t(produto < 0 ? -arredondado : arredondado);
}

QString Inteiro(const db::Value& valor) { return QString::number(valor.AsLargeInt()); }

std::vector<std::int64_t> Rateia(std::int64_t total, const std::vector<std::int64_t>& pesos) {
    std::vector<std::int64_t> partes(pesos.size(), 0);
    if (pesos.empty()) return partes;
    std::vector<std::int64_t> usados = pesos;
    __int128 soma = 0;
    for (std::int64_t p : usados) soma += p;
    if (soma == 0) {
        usados.assign(pesos.size(), 1);
        soma = __int128(pesos.size());
    }
    const bool negativo = total < 0;
    const __int128 absoluto = negativo ? -__int128(total) : __int128(total);
    __int128 distribuido = 0;
    std::size_t maior = 0;
    for (std::size_t i = 0; i < usados.size(); ++i) {
        const __int128 parte = absoluto * usados[i] / soma;
        partes[i] = std::int64_t(parte);
        distribuido += parte;
        if (usados[i] > usados[maior]) maior = i;
    }
    partes[maior] += std::int64_t(absoluto - distribuido);
    if (negativo)
        for (std::int64_t& p : partes) p = -p;
    return partes;
}

void CopiaLinha(db::Connection& connection, const QString& tabela, const QString& chave, const db::Value& chaveAntiga,
                const Colunas& trocas) {
    db::Params params;
    params.Add(QStringLiteral("TABELA"), tabela);
    const std::vector<db::Value> nomes =
        Coluna(connection, QStringLiteral("SELECT name FROM pragma_table_info(:TABELA) ORDER BY cid"), params);
    if (nomes.empty()) throw db::DatabaseError(QStringLiteral("ORA-00942: table or view does not exist: %1").arg(tabela));
    QStringList colunas, expressoes;
    db::Params valores;
    valores.Add(QStringLiteral("CHAVE_ANTIGA"), chaveAntiga);
    for (const db::Value& nome : nomes) {
        const QString coluna = nome.AsString();
        QString expressao = QStringLiteral("\"%1\"").arg(coluna);
        for (std::size_t i = 0; i < trocas.size(); ++i) {
            if (trocas[i].first.compare(coluna, Qt::CaseInsensitive) != 0) continue;
            expressao = QStringLiteral(":T%1").arg(i);
            valores.Add(QStringLiteral("T%1").arg(i), trocas[i].second);
        }
        colunas << QStringLiteral("\"%1\"").arg(coluna);
        expressoes << expressao;
    }
    connection.ExecuteNative(QStringLiteral("INSERT INTO \"%1\" (%2) SELECT %3 FROM \"%1\" WHERE \"%4\" = :CHAVE_ANTIGA")
                                 .arg(tabela, colunas.join(u','), expressoes.join(u','), chave),
                             valores);
}

}  // namespace host::dbpackages::ApoioRotinas
