#include "host/dbpackages/PKG_ENTIDADE.h"

#include "host/dbpackages/ApoioRotinas.h"
#include "host/dbpackages/Logon.h"
#include "platform/db/Connection.h"

namespace host::dbpackages::PKG_ENTIDADE {

namespace {

using namespace ApoioRotinas;

// The columns copied as they are from the pre-registration into the entity.
const QString kCopiadas = QStringLiteral("FANTASIA, CPF_CNPJ, RG_INSCRICAO, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, "
                                         "FONE, E_MAIL, ID_PAIS");

void RecusaSemPendencia(db::Connection& c, const db::Params& chave) {
    const db::Value situacao = Escalar(
        c, QStringLiteral(R"(SELECT SITUACAO FROM "TARVO_VEN.ENTIDADE_PRE_CADASTRO" WHERE ID_ENTIDADE_PRE_CADASTRO = :ID)"),
        chave);
    if (situacao.IsNull())
        ErroAplicacao(20001, QStringLiteral("Pré cadastro %1 não encontrado.").arg(Inteiro(chave.ParamByName(QStringLiteral("ID")).Value())));
    if (situacao.AsString() != u"P")
        ErroAplicacao(20002, QStringLiteral("Pré cadastro %1 não está pendente.").arg(Inteiro(chave.ParamByName(QStringLiteral("ID")).Value())));
}

// One document, one entity: the registry refuses a second entity for it.
void RecusaDocumentoCadastrado(db::Connection& c, const db::Params& chave) {
    const db::Value entidade = Escalar(c, QStringLiteral(R"(SELECT E.CODIGO_ENTIDADE FROM "TARVO_VEN.ENTIDADE" E
  JOIN "TARVO_VEN.ENTIDADE_PRE_CADASTRO" P ON P.CPF_CNPJ = E.CPF_CNPJ
 WHERE P.ID_ENTIDADE_PRE_CADASTRO = :ID)"),
                                       chave);
    if (!entidade.IsNull())
        ErroAplicacao(20003, QStringLiteral("CPF/CNPJ já cadastrado na entidade %1.").arg(Inteiro(entidade)));
}

void Efetivar(db::Connection& c, std::vector<db::Value>& args) {
    Aridade(args, 1, QStringLiteral("EFETIVAR_PRE_CADASTRO_CLIENTE"));
    db::Params p;
    p.Add(QStringLiteral("ID"), args[0]);
    RecusaSemPendencia(c, p);
    RecusaDocumentoCadastrado(c, p);
    p.Add(QStringLiteral("ENTIDADE"), ProximoValor(c, QStringLiteral("TARVO_VEN.SQ_ENTIDADE")));
    p.Add(QStringLiteral("AGORA"), Agora(c));
    p.Add(QStringLiteral("USUARIO"), Logon::SessionUser(c));
    c.ExecuteNative(QStringLiteral(R"(INSERT INTO "TARVO_VEN.ENTIDADE" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE, %1,
  ATIVA, APROVACAO, DATA_CADASTRO, USUARIO)
SELECT :ENTIDADE, :ENTIDADE, RAZAO_SOCIAL, TIPO_PESSOA, %1, 1, 'S', :AGORA, :USUARIO
  FROM "TARVO_VEN.ENTIDADE_PRE_CADASTRO" WHERE ID_ENTIDADE_PRE_CADASTRO = :ID)")
                        .arg(kCopiadas),
                    p);
    c.ExecuteNative(QStringLiteral(R"(UPDATE "TARVO_VEN.ENTIDADE_PRE_CADASTRO"
   SET ID_ENTIDADE = :ENTIDADE, SITUACAO = 'E', USUARIO_CRIACAO_EFETIVA = :USUARIO, DATA_EFETIVACAO = :AGORA
 WHERE ID_ENTIDADE_PRE_CADASTRO = :ID)"),
                    p);
}

}  // namespace

db::Value DigitoModulo11(const db::Value& numero) {
    if (numero.IsNull()) return {};
    const QString digitos = numero.AsString();
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const QChar c = digitos.at(i);
        if (c < u'0' || c > u'9') ErroAplicacao(20004, QStringLiteral("Número inválido: %1.").arg(digitos));
        soma += (c.unicode() - u'0') * peso;
        peso = peso == 11 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return db::Value(resto > 1 ? 11 - resto : 0);
}

void Register(db::Connection& connection) {
    RegistraProcedimento(connection, QStringLiteral("TARVO_VEN.PKG_ENTIDADE.EFETIVAR_PRE_CADASTRO_CLIENTE"), Efetivar);
    connection.Routines().AddFunction(QStringLiteral("TARVO_VEN.PKG_ENTIDADE.PA_CALCULAR_DV_11_A"),
                                      [](db::Connection&, const std::vector<db::Value>& args) -> db::Value {
                                          Aridade(args, 1, QStringLiteral("PA_CALCULAR_DV_11_A"));
                                          return DigitoModulo11(args[0]);
                                      });
}

}  // namespace host::dbpackages::PKG_ENTIDADE
