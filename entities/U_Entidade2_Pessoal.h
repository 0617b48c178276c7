#pragma once
// The rules of a personnel row (TARVO_RH.FUNCIONARIO) that the employee and the
// other-party forms share: the columns the row's statements write, the defaults
// of a new row with its permission and option flags, the drawing of its
// personnel code, registration number and numeric reference, the company's
// FPAS, and the checks and derivations run before the row is posted.
//
// A check answers with a refusal (its message, the dialog kind and the control
// to focus) instead of showing it, so that each form places the focus itself.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/db/DataSet.h"
#include "platform/db/Value.h"

namespace U_Entidade2_Pessoal {

// A flag of the row and the value a new row gets.
struct TFlagPadrao {
    const char* coluna;
    db::Value valor;
    bool soInsere = false;  // written by the insert statement only
};
// Every permission and option flag of a personnel row with its default.
const std::vector<TFlagPadrao>& FlagsPadrao();

// The statements of the role row's update object.
struct TComandosPessoal {
    QString modifica, insere;
};
// Update and insert of TARVO_RH.FUNCIONARIO over `colunas` (the columns of the
// form's pages), the keys, the resolved ids and the flags.
TComandosPessoal Comandos(const QStringList& colunas);

// Where the registration number comes from (CODIGO_RE_FUNCIONARIO).
enum class TNumeracaoRe { IgualCodigo, Maximo, Sequencia };
TNumeracaoRe NumeracaoRe();

// The personnel code of a new row of the entity: the entity's id for its first
// personnel row, else the next value of TARVO_VEN.SQ_ENTIDADE.
double CodigoFuncionario(qint32 idEntidade);
// The registration number of a new row by the setting.
db::Value CodigoRe(const db::Value& codigoFuncionario);
// The highest registration number plus one: of every company (empty) or of one.
db::Value MaiorRe(const std::optional<db::Value>& empresa = std::nullopt);
// The smallest number from 1 that breaks the run 1, 2, 3, ... of the sorted
// references (one more than the last when none breaks it).
int ProximaReferencia(const std::vector<int>& ordenadas);
// The same over every personnel row's reference.
int ProximaReferencia();
// The FPAS code and description of a company's payroll parameters (Null, Null
// when it has none).
std::pair<db::Value, db::Value> FpasDaEmpresa(const db::Value& empresa);

// The defaults of a new row (the flags, the entity's data of the master record,
// the personnel code and registration number); `tipo` "PR" or "TR".
void AplicaPadroes(db::DataSet& row, const QString& tipo);
// The company was entered: its name, its FPAS when the payroll is used, and the
// registration number per company when the row is new or its company changed.
void SaidaEmpresa(db::DataSet& row);

enum class TFoco { Nenhum, Empresa, Deficiencia, Pis };
struct TRecusa {
    QString mensagem;
    bool erro = false;  // error dialog, else information
    TFoco foco = TFoco::Nenhum;
    bool paginaDados = false;  // "Dados Pessoais" made active first
};
using TResultado = std::optional<TRecusa>;

// The checks and derivations before post, in their order, shared by both forms.
TResultado VerificaReferencia(db::DataSet& row);
TResultado VerificaMotorista(db::DataSet& row);
void ResolveOcorrenciaSefip(db::DataSet& row);
void DependenciasFlags(db::DataSet& row);
void ResolveCodigos(db::DataSet& row);
TResultado VerificaDeficiencia(db::DataSet& row);
void CancelarOrdemGado(db::DataSet& row);
TResultado VerificaSeguradora(db::DataSet& row);
// A PIS/PASEP number (trimmed, not empty) the database refuses.
bool PisInvalido(const QString& pis);
inline const QString kPisInvalido = QStringLiteral("Número do PIS/PASEP Inválido!");

}  // namespace U_Entidade2_Pessoal
