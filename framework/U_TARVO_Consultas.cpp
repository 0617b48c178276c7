#include "framework/U_TARVO_Consultas.h"

#include <QRegularExpression>
#include <stdexcept>

#include "platform/db/DataSet.h"
#include "platform/db/Query.h"

namespace U_TARVO_Consultas {
namespace {

// An identifier, optionally qualified (SCHEMA.TABLE, ALIAS.COLUMN). Quoted names
// are not accepted.
const QString kNome = QStringLiteral(R"([A-Za-z][A-Za-z0-9_$#]*(?:\.[A-Za-z][A-Za-z0-9_$#]*){0,2})");

void Exige(const QString& texto, const QRegularExpression& forma, const char* papel) {
    if (!forma.match(texto).hasMatch())
        throw std::invalid_argument(QStringLiteral("%1 inválido: \"%2\" (só nomes são aceitos)")
                                        .arg(QLatin1String(papel), texto).toStdString());
}

std::unique_ptr<db::Query> Consulta(const Conexao& conexao, const QStringList& linhas) {
    auto q = conexao();
    q->SQL().Assign(linhas);
    return q;
}

std::unique_ptr<db::Query> ConsultaPorChave(const Conexao& conexao, const QString& tabela, const QString& colunas,
                                            const QString& colunaChave, const QString& condicao) {
    QStringList linhas{QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :1")
                           .arg(colunas, ListaTabelas(tabela), Nome(colunaChave, "Nome de coluna"))};
    if (!condicao.isEmpty()) linhas << QStringLiteral("AND (%1)").arg(condicao);
    return Consulta(conexao, linhas);
}

db::ValueKind TipoDoParametro(db::FieldType tipo) {
    switch (tipo) {
    case db::FieldType::Integer: return db::ValueKind::Integer;
    case db::FieldType::Float: return db::ValueKind::Float;
    case db::FieldType::DateTime: return db::ValueKind::DateTime;
    case db::FieldType::Blob: return db::ValueKind::Blob;
    default: return db::ValueKind::Text;
    }
}

void Vincula(db::Param& parametro, const db::Value& valor, Vinculo vinculo) {
    if (vinculo == Vinculo::Texto) parametro.SetAsString(valor.AsString());
    else parametro.SetValue(valor);
}

}  // namespace

QString Nome(const QString& texto, const char* papel) {
    static const QRegularExpression forma(QStringLiteral(R"(\A\s*%1\s*\z)").arg(kNome));
    Exige(texto, forma, papel);
    return texto.trimmed();
}

QString ListaNomes(const QString& texto, const char* papel) {
    static const QRegularExpression forma(QStringLiteral(R"(\A\s*%1(?:\s*,\s*%1)*\s*\z)").arg(kNome));
    Exige(texto, forma, papel);
    return texto.trimmed();
}

QString ListaTabelas(const QString& texto) {
    static const QRegularExpression forma(
        QStringLiteral(R"(\A\s*%1(?:\s+[A-Za-z][A-Za-z0-9_$#]*)?(?:\s*,\s*%1(?:\s+[A-Za-z][A-Za-z0-9_$#]*)?)*\s*\z)").arg(kNome));
    Exige(texto, forma, "Nome de tabela");
    return texto.trimmed();
}

db::Value PrimeiroValor(db::Query& q) {
    q.Open();
    return q.IsEmpty() ? db::Value() : q.Fields(0).Value();
}

db::Value BuscaCampo(const Conexao& conexao, const QString& tabela, const QString& coluna, const QString& colunaChave,
                     const db::Value& valorChave, const QString& condicao, Vinculo chave) {
    auto q = ConsultaPorChave(conexao, tabela, Nome(coluna, "Nome de coluna"), colunaChave, condicao);
    Vincula(q->ParamByName(QStringLiteral("1")), valorChave, chave);
    return PrimeiroValor(*q);
}

std::unique_ptr<db::Params> BuscaCampos(const Conexao& conexao, const QString& tabela, const QString& colunas,
                                        const QString& colunaChave, const db::Value& valorChave, const QString& condicao) {
    auto q = ConsultaPorChave(conexao, tabela, ListaNomes(colunas, "Lista de colunas"), colunaChave, condicao);
    q->ParamByName(QStringLiteral("1")).SetValue(valorChave);
    q->Open();
    if (q->IsEmpty()) return nullptr;
    auto resultado = std::make_unique<db::Params>();
    for (int i = 0; i < q->FieldCount(); ++i) {
        const db::Field& campo = q->Fields(i);
        db::Param& p = resultado->Add(campo.FieldName(), {}, db::ParamDirection::InOut, TipoDoParametro(campo.DataType()));
        p.SetValue(campo.IsNull() ? QStringLiteral("") : campo.AsString());
    }
    return resultado;
}

db::Value LeConfiguracao(const Conexao& conexao, const QString& coluna) {
    auto q = Consulta(conexao, {QStringLiteral("SELECT %1 FROM TARVO.CONFIG_TARVO").arg(Nome(coluna, "Nome de coluna"))});
    return PrimeiroValor(*q);
}

double ProximoSequencial(const Conexao& conexao, const QString& sequencia) {
    const QString nome = Nome(sequencia, "Nome de sequence");
    try {
        auto q = Consulta(conexao, {QStringLiteral("SELECT %1.NEXTVAL SEQUENCIAL FROM DUAL").arg(nome)});
        q->Open();
        return q->FieldByName(QStringLiteral("SEQUENCIAL")).AsFloat();
    } catch (const std::exception&) {
        throw std::runtime_error(QStringLiteral("Sequence %1 não existe!").arg(nome).toStdString());
    }
}

std::optional<QImage> LogotipoEmpresa(const Conexao& conexao) {
    try {
        auto q = Consulta(conexao, {QStringLiteral("SELECT LOGOTIPO FROM TARVO_FIS.EMPRESA"),
                                    QStringLiteral(" WHERE CODIGO_EMPRESA = TARVO.PKG_TARVO.GET_EMPRESA")});
        const db::Value logotipo = PrimeiroValor(*q);
        if (logotipo.IsNull()) return std::nullopt;
        QImage imagem;
        if (!imagem.loadFromData(logotipo.AsBytes())) return std::nullopt;
        return imagem;
    } catch (const std::exception&) {
        // A missing logo never stops what was to be printed or shown.
        return std::nullopt;
    }
}

QString UsuarioAtual(const Conexao& conexao) {
    auto q = Consulta(conexao, {QStringLiteral("select user \"USER\" from dual")});
    return PrimeiroValor(*q).AsString();
}

db::Value EmpresaAtual(const Conexao& conexao) {
    auto q = Consulta(conexao, {QStringLiteral("select TARVO.PKG_TARVO.Get_Empresa EMPRESA from dual")});
    return db::Value(PrimeiroValor(*q).AsInteger());
}

QDateTime DataHoraServidor(const Conexao& conexao) {
    auto q = Consulta(conexao, {QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")});
    return PrimeiroValor(*q).AsDateTime();
}

void ApagaClausulaIn(const Conexao& conexao, int chave) {
    auto q = Consulta(conexao, {QStringLiteral("DELETE TARVO.CLAUSULA_IN WHERE CHAVE = :Chave")});
    q->ParamByName(QStringLiteral("Chave")).SetAsInteger(chave);
    q->ExecSQL();
}

QString ColunaClausulaIn(const db::Value& valor) {
    switch (valor.Kind()) {
    case db::ValueKind::Integer:
    case db::ValueKind::Float: return QStringLiteral("NUMERO ) ");
    case db::ValueKind::DateTime: return QStringLiteral("DATA )");
    case db::ValueKind::Text: return QStringLiteral("CARACTER ) ");
    default: throw std::invalid_argument("Tipo de dado inválido!");
    }
}

void InsereClausulaIn(const Conexao& conexao, int chave, const db::Value& valor, Vinculo dados) {
    const QString coluna = ColunaClausulaIn(valor);
    auto q = Consulta(conexao, {QStringLiteral("INSERT INTO TARVO.CLAUSULA_IN ( CHAVE , ") + coluna +
                                QStringLiteral("VALUES ( :CHAVE , :DADOS )")});
    q->ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
    Vincula(q->ParamByName(QStringLiteral("DADOS")), valor, dados);
    q->ExecSQL();
}

bool RegistroAlterado(const db::DataSet* dataSet) {
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty()) return false;
    const db::DataSetState estado = dataSet->State();
    for (int i = 0; i < dataSet->FieldCount(); ++i) {
        const db::Field& campo = dataSet->Fields(i);
        if (campo.IsBlob()) {
            if (campo.Modified()) return true;
        } else if (estado == db::DataSetState::Edit) {
            if (campo.AsString() != campo.OldValue().AsString()) return true;
        } else if (estado == db::DataSetState::Insert) {
            if (!campo.IsNull()) return true;
        }
    }
    return false;
}

}  // namespace U_TARVO_Consultas
