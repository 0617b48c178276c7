// The database routines of U_TARVO: each runs one statement on "Data_Base".
#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>
#include <optional>
#include <utility>
#include <stdexcept>

#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"

namespace U_TARVO {
namespace {

// A query of its own on the library's "Data_Base", with the statement's lines.
std::unique_ptr<db::Query> Consulta(const QStringList& linhas) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q->SQL().Assign(linhas);
    return q;
}

// Names that go into a statement's text: an identifier, optionally qualified
// (SCHEMA.TABLE, ALIAS.COLUMN). Quoted names are not accepted.
const QString kNome = QStringLiteral(R"([A-Za-z][A-Za-z0-9_$#]*(?:\.[A-Za-z][A-Za-z0-9_$#]*){0,2})");

void Exige(const QString& texto, const QRegularExpression& forma, const char* papel) {
    if (!forma.match(texto).hasMatch())
        throw std::invalid_argument(QStringLiteral("%1 inválido: \"%2\" (só nomes são aceitos)")
                                        .arg(QLatin1String(papel), texto).toStdString());
}

// One name.
QString Nome(const QString& texto, const char* papel) {
    static const QRegularExpression forma(QStringLiteral(R"(\A\s*%1\s*\z)").arg(kNome));
    Exige(texto, forma, papel);
    return texto.trimmed();
}

// A comma-separated list of names.
QString ListaNomes(const QString& texto, const char* papel) {
    static const QRegularExpression forma(QStringLiteral(R"(\A\s*%1(?:\s*,\s*%1)*\s*\z)").arg(kNome));
    Exige(texto, forma, papel);
    return texto.trimmed();
}

// Tables of a FROM clause: names, each optionally followed by its alias.
QString ListaTabelas(const QString& texto) {
    static const QRegularExpression forma(
        QStringLiteral(R"(\A\s*%1(?:\s+[A-Za-z][A-Za-z0-9_$#]*)?(?:\s*,\s*%1(?:\s+[A-Za-z][A-Za-z0-9_$#]*)?)*\s*\z)").arg(kNome));
    Exige(texto, forma, "Nome de tabela");
    return texto.trimmed();
}

// SELECT columns FROM tables WHERE key = :1 [AND (condition)], as two lines.
std::unique_ptr<db::Query> ConsultaPorChave(const QString& tabela, const QString& colunas, const QString& colunaChave,
                                            const QString& condicao) {
    QStringList linhas{QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :1")
                           .arg(colunas, ListaTabelas(tabela), Nome(colunaChave, "Nome de coluna"))};
    if (!condicao.isEmpty()) linhas << QStringLiteral("AND (%1)").arg(condicao);
    return Consulta(linhas);
}

// The first column of the first row, Null when there is none.
db::Value PrimeiroValor(db::Query& q) {
    q.Open();
    return q.IsEmpty() ? db::Value() : q.Fields(0).Value();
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

}  // namespace

QString LeParametrosSessao() {
    const QString prefixo = QStringLiteral("*BDE*");
    auto q = Consulta({QStringLiteral("select * from tarvo.tarvo_session where name like '*BDE*%' order by n_value")});
    q->Open();
    QStringList parametros;
    for (; !q->Eof(); q->Next()) {
        QString nome = q->FieldByName(QStringLiteral("NAME")).AsString();
        parametros << nome.remove(prefixo) + u'=' + q->FieldByName(QStringLiteral("C_VALUE")).AsString();
    }
    q->Close();
    q->SQL().Assign({QStringLiteral("delete tarvo.tarvo_session where name like '*BDE*%'")});
    q->ExecSQL();
    return parametros.isEmpty() ? QString() : parametros.join(u'\n') + u'\n';
}

QString NomeEmpresa(double empresa) {
    if (empresa <= 0) return QStringLiteral("<Todas>");
    auto q = Consulta({QStringLiteral("select RAZAO_SOCIAL NOME from TARVO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")});
    q->ParamByName(QStringLiteral("empresa")).SetAsFloat(empresa);
    q->Open();
    return q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("NOME")).AsString().toUpper();
}

std::optional<QImage> LogotipoEmpresa() {
    try {
        auto q = Consulta({QStringLiteral("SELECT LOGOTIPO FROM TARVO_FIS.EMPRESA"),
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

QString UsuarioAtual() {
    auto q = Consulta({QStringLiteral("select user \"USER\" from dual")});
    return PrimeiroValor(*q).AsString();
}

db::Value EmpresaAtual() {
    auto q = Consulta({QStringLiteral("select TARVO.PKG_TARVO.Get_Empresa EMPRESA from dual")});
    // As an integer field reads: no current company is 0.
    return db::Value(PrimeiroValor(*q).AsInteger());
}

QDateTime DataHoraServidor() {
    auto q = Consulta({QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")});
    return PrimeiroValor(*q).AsDateTime();
}

void ApagaClausulaIn(int chave) {
    auto q = Consulta({QStringLiteral("DELETE TARVO.CLAUSULA_IN WHERE CHAVE = :Chave")});
    q->ParamByName(QStringLiteral("Chave")).SetAsInteger(chave);
    q->ExecSQL();
}

namespace {

// The column of the key list that takes a value of this type, and the value as the
// database layer holds it; nullopt for a type the list does not take.
std::optional<std::pair<QString, db::Value>> ColunaDaClausula(const QVariant& valor) {
    switch (valor.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::UChar: return std::pair{QStringLiteral("NUMERO ) "), db::Value(valor.toInt())};
    case QMetaType::Float:
    case QMetaType::Double: return std::pair{QStringLiteral("NUMERO ) "), db::Value(valor.toDouble())};
    case QMetaType::QDate: return std::pair{QStringLiteral("DATA )"), db::Value(valor.toDate())};
    case QMetaType::QDateTime: return std::pair{QStringLiteral("DATA )"), db::Value(valor.toDateTime())};
    case QMetaType::QString: return std::pair{QStringLiteral("CARACTER ) "), db::Value(valor.toString())};
    default: return std::nullopt;
    }
}

}  // namespace

void InsereClausulaIn(int chave, const QVariant& valor) {
    const auto coluna = ColunaDaClausula(valor);
    if (!coluna) throw std::invalid_argument("Tipo de dado inválido!");
    auto q = Consulta({QStringLiteral("INSERT INTO TARVO.CLAUSULA_IN ( CHAVE , ") + coluna->first +
                       QStringLiteral("VALUES ( :CHAVE , :DADOS )")});
    q->ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
    // As text in the workstation's format: the session reads it back by its own
    // national-language settings.
    q->ParamByName(QStringLiteral("DADOS")).SetAsString(coluna->second.AsString());
    q->ExecSQL();
}

int EmpresaMatriz(double codigoEmpresa) {
    auto q = Consulta({QStringLiteral("SELECT CODIGO_EMPRESA FROM ("),
                       QStringLiteral("  SELECT CODIGO_EMPRESA FROM TARVO_FIS.FILIAL WHERE CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA"),
                       QStringLiteral("  UNION ALL"),
                       QStringLiteral("  SELECT CODIGO_EMPRESA FROM TARVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)"),
                       QStringLiteral(" WHERE ROWNUM = 1")});
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa);
    return int(PrimeiroValor(*q).AsInteger());
}

int EntidadeAtiva(double idEntidade) {
    auto q = Consulta({QStringLiteral("SELECT ATIVA FROM TARVO_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID_ENTIDADE")});
    q->ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(idEntidade);
    return int(PrimeiroValor(*q).AsInteger());
}

bool UsuarioPossuiRole(const QString& role) {
    auto q = Consulta({QStringLiteral("SELECT U.NAME USERNAME, U.USER# USER_ID"),
                       QStringLiteral("  FROM SYS.USER$ U"),
                       QStringLiteral(" WHERE EXISTS (SELECT 1 FROM SYS.SYSAUTH$ A, SYS.USER$ R"),
                       QStringLiteral("                WHERE A.GRANTEE# = U.USER#"),
                       QStringLiteral("                  AND A.PRIVILEGE# = R.USER#"),
                       QStringLiteral("                  AND R.NAME = :ROLE)"),
                       QStringLiteral("   AND U.NAME = USER")});
    q->ParamByName(QStringLiteral("ROLE")).SetAsString(role);
    q->Open();
    return !q->IsEmpty();
}

QString RamoAtividadeEmpresa(double empresa) {
    auto q = Consulta({QStringLiteral("SELECT RAMO_ATIVIDADE FROM TARVO_FIS.EMPRESA "),
                       QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA ")});
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
    return PrimeiroValor(*q).AsString();
}

db::Value BuscaCampo(const QString& tabela, const QString& coluna, const QString& colunaChave, const db::Value& valorChave,
                     const QString& condicao) {
    auto q = ConsultaPorChave(tabela, Nome(coluna, "Nome de coluna"), colunaChave, condicao);
    q->ParamByName(QStringLiteral("1")).SetAsString(valorChave.AsString());
    return PrimeiroValor(*q);
}

std::unique_ptr<db::Params> BuscaCampos(const QString& tabela, const QString& colunas, const QString& colunaChave,
                                        const db::Value& valorChave, const QString& condicao) {
    auto q = ConsultaPorChave(tabela, ListaNomes(colunas, "Lista de colunas"), colunaChave, condicao);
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

db::Value LeConfiguracao(const QString& coluna) {
    auto q = Consulta({QStringLiteral("SELECT %1 FROM TARVO.CONFIG_TARVO").arg(Nome(coluna, "Nome de coluna"))});
    return PrimeiroValor(*q);
}

double ProximoSequencial(const QString& sequencia) {
    const QString nome = Nome(sequencia, "Nome de sequence");
    try {
        auto q = Consulta({QStringLiteral("SELECT %1.NEXTVAL SEQUENCIAL FROM DUAL").arg(nome)});
        q->Open();
        return q->FieldByName(QStringLiteral("SEQUENCIAL")).AsFloat();
    } catch (const std::exception&) {
        throw std::runtime_error(QStringLiteral("Sequence %1 não existe!").arg(nome).toStdString());
    }
}

double LayoutExportacaoAtivo(double idLayoutExp) {
    auto q = Consulta({QStringLiteral("SELECT ativo FROM tarvo_ven.layout_exp WHERE id_layout_exp = :id_layout_exp")});
    q->ParamByName(QStringLiteral("id_layout_exp")).SetAsFloat(idLayoutExp);
    const db::Value ativo = PrimeiroValor(*q);
    return ativo.IsNull() ? 0 : ativo.AsFloat();
}

bool CategoriaPedidoAtiva(double categoria) {
    if (categoria == 0) return true;
    auto q = Consulta({QStringLiteral("SELECT Ativa FROM tarvo_ven.categoria_pedido"),
                       QStringLiteral(" WHERE sequencial_categoria_pedido = :categoria")});
    q->ParamByName(QStringLiteral("categoria")).SetAsFloat(categoria);
    q->Open();
    if (q->IsEmpty()) {
        ui::MessageBoxFlags(QStringLiteral("Categoria não cadastrada!"), QStringLiteral("Atenção"), ui::MB_ICONWARNING);
        return false;
    }
    if (q->Fields(0).Value().AsFloat() == 0) {
        ui::MessageBoxFlags(QStringLiteral("Atenção! Esta categoria está desativada!"), QStringLiteral("Atenção"), ui::MB_ICONERROR);
        return false;
    }
    return true;
}

bool EntidadeConsultaSefaz(double idEntidade) {
    auto q = Consulta({QStringLiteral("SELECT ignorar_consulta_sefaz FROM tarvo_ven.entidade"),
                       QStringLiteral(" WHERE id_entidade = :id_entidade")});
    q->ParamByName(QStringLiteral("id_entidade")).SetAsFloat(idEntidade);
    const double ignorar = PrimeiroValor(*q).AsFloat();
    return !(idEntidade != 0 && ignorar != 0);
}

bool ConsultaSefazHabilitada(const QString& contexto, double idEntidade, double empresa) {
    static const QStringList contextos{QStringLiteral("ENTIDADE"),     QStringLiteral("PEDIDO"),
                                       QStringLiteral("ROMANEIO"),     QStringLiteral("EXPEDICAO"),
                                       QStringLiteral("FATSAIDA"),     QStringLiteral("OCORIGINACAO"),
                                       QStringLiteral("FATORIGINACAO")};
    auto q = Consulta({QStringLiteral("SELECT CONSULTAR_SEFAZ_CADASTRO, CONSULTAR_SEFAZ_PEDIDO, CONSULTAR_SEFAZ_ROMANEIO,"),
                       QStringLiteral("       CONSULTAR_SEFAZ_EXPEDICAO, CONSULTAR_SEFAZ_FAT_SAIDA,"),
                       QStringLiteral("       CONSULTAR_SEFAZ_OC_ORIGINACAO, CONSULTAR_SEFAZ_FAT_ORIGINACAO"),
                       QStringLiteral("  FROM TARVO_VEN.PARAMETROS"),
                       QStringLiteral(" WHERE CODIGO_EMPRESA = DECODE( NVL(:CODIGO_EMPRESA , 0 ), 0 , TARVO.PKG_TARVO.Get_Empresa, :CODIGO_EMPRESA  )")});
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
    q->Open();
    const int chave = int(contextos.indexOf(contexto));
    if (chave < 0 || q->IsEmpty()) return false;
    return q->Fields(chave).Value().AsFloat() == 1 && EntidadeConsultaSefaz(idEntidade);
}

}  // namespace U_TARVO
