// The database routines of U_TARVO: each runs one statement on "Data_Base".
#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>
#include <optional>
#include <utility>
#include <stdexcept>

#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "framework/U_TARVO_Consultas.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"

namespace U_TARVO {
namespace {

using U_TARVO_Consultas::PrimeiroValor;

// A query of its own on the library's "Data_Base".
std::unique_ptr<db::Query> NovaConsulta() {
    return std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
}

const U_TARVO_Consultas::Conexao kDataBase = &NovaConsulta;

// The same, with the statement's lines.
std::unique_ptr<db::Query> Consulta(const QStringList& linhas) {
    auto q = NovaConsulta();
    q->SQL().Assign(linhas);
    return q;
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

std::optional<QImage> LogotipoEmpresa() { return U_TARVO_Consultas::LogotipoEmpresa(kDataBase); }

QString UsuarioAtual() { return U_TARVO_Consultas::UsuarioAtual(kDataBase); }

db::Value EmpresaAtual() { return U_TARVO_Consultas::EmpresaAtual(kDataBase); }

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
    return U_TARVO_Consultas::BuscaCampo(kDataBase, tabela, coluna, colunaChave, valorChave, condicao,
                                         U_TARVO_Consultas::Vinculo::Texto);
}

std::unique_ptr<db::Params> BuscaCampos(const QString& tabela, const QString& colunas, const QString& colunaChave,
                                        const db::Value& valorChave, const QString& condicao) {
    return U_TARVO_Consultas::BuscaCampos(kDataBase, tabela, colunas, colunaChave, valorChave, condicao);
}

db::Value LeConfiguracao(const QString& coluna) { return U_TARVO_Consultas::LeConfiguracao(kDataBase, coluna); }

double ProximoSequencial(const QString& sequencia) { return U_TARVO_Consultas::ProximoSequencial(kDataBase, sequencia); }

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
