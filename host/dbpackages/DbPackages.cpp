#include "host/dbpackages/DbPackages.h"

#include "host/dbpackages/ClienteFuncoes.h"
#include "host/dbpackages/CprFuncoes.h"
#include "host/dbpackages/Cnpj.h"
#include "host/dbpackages/ValidaPis.h"
#include "host/dbpackages/CompraFuncoes.h"
#include "host/dbpackages/ContaContabilCliente.h"
#include "host/dbpackages/FinanceiroFuncoes.h"
#include "host/dbpackages/FormataDocumento.h"
#include "host/dbpackages/FormataRgInscricao.h"
#include "host/dbpackages/FiscalEntrada.h"
#include "host/dbpackages/FiscalSaida.h"
#include "host/dbpackages/ListaChavesSessao.h"
#include "host/dbpackages/Logon.h"
#include "host/dbpackages/PKG_CONTAINER.h"
#include "host/dbpackages/PKG_DEVOLUCAO_CLIENTE_ITEM.h"
#include "host/dbpackages/PKG_ENTIDADE.h"
#include "host/dbpackages/PKG_ERRO.h"
#include "host/dbpackages/PKG_FINANCEIRO.h"
#include "host/dbpackages/PKG_INCONSISTENCIA_CONTABIL.h"
#include "host/dbpackages/PKG_INVOICE.h"
#include "host/dbpackages/PKG_MOVIMENTO_CONTRATO_CAMBIO.h"
#include "host/dbpackages/PKG_NOTA_SAIDA.h"
#include "host/dbpackages/PKG_ORDEM_VENDA.h"
#include "host/dbpackages/NlsParameters.h"
#include "host/dbpackages/NotaSaidaFuncoes.h"
#include "host/dbpackages/PKG_TARVO.h"
#include "host/dbpackages/PermissaoEmpresa.h"
#include "host/dbpackages/Posicao.h"
#include "host/dbpackages/Roles.h"
#include "host/dbpackages/SoNumero.h"
#include "host/dbpackages/PKG_TABELA_RATEIO_ITEM.h"
#include "host/dbpackages/TARVO_FRO.h"
#include "host/dbpackages/TARVO_PCP.h"
#include "host/dbpackages/VendaFuncoes.h"

namespace host::dbpackages {

void RegisterAll(db::Connection& connection) {
    PKG_TARVO::Register(connection);
    NlsParameters::Register(connection);
    Roles::Register(connection);
    Logon::Register(connection);
    PKG_ERRO::Register(connection); PKG_INCONSISTENCIA_CONTABIL::Register(connection);
    FormataRgInscricao::Register(connection);
    TARVO_PCP::Register(connection);
    FiscalEntrada::Register(connection);
    FiscalSaida::Register(connection);
    PKG_DEVOLUCAO_CLIENTE_ITEM::Register(connection);
    NotaSaidaFuncoes::Register(connection);
    ListaChavesSessao::Register(connection);
    PermissaoEmpresa::Register(connection);
    VendaFuncoes::Register(connection);
    Cnpj::Register(connection);
    ValidaPis::Register(connection);
    PKG_CONTAINER::Register(connection);
    PKG_ORDEM_VENDA::Register(connection);
    PKG_INVOICE::Register(connection);
    PKG_MOVIMENTO_CONTRATO_CAMBIO::Register(connection);
    FinanceiroFuncoes::Register(connection);
    ClienteFuncoes::Register(connection);
    CprFuncoes::Register(connection);
    ContaContabilCliente::Register(connection);
    Posicao::Register(connection);
    SoNumero::Register(connection);
    FormataDocumento::Register(connection);
    PKG_NOTA_SAIDA::Register(connection);
    TARVO_FRO::Register(connection);
    PKG_FINANCEIRO::Register(connection);
    CompraFuncoes::Register(connection);
    PKG_ENTIDADE::Register(connection);
    PKG_TABELA_RATEIO_ITEM::Register(connection);
}

}  // namespace host::dbpackages
