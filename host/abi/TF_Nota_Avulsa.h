#pragma once
// The host's stand-alone invoice screen ("Nota Fiscal de Saída Manual", form
// F_Nota_Avulsa) as the stand-alone invoice layouts see it. Those invoices are
// typed by hand and stored in TARVO_MAT.NOTA_SAIDA with ORIGEM 'M'. A layout is
// called with the screen and its printer component (the screen's RDprint) as two
// separate arguments; it owns neither.
//
// The screen writes the user's selection into the key list TARVO.CLAUSULA_IN
// under key 0, which the layouts' own header queries read, and under key 3, which
// the screen's own invoice query Q_NotaSaida reads.
//
// Most layouts read nothing of the screen but its print dialog and the rural
// property it stands on, and build their own queries on the library's
// connection (each query a layout creates is its own and goes with the scope
// that created it; the screen owns none of them); a few print straight from the
// screen's datasets. A layout that hands the run to a plant's layout passes the
// screen and the component on unchanged.
//
// Header-only: the host and the libraries include it.
#include "host/abi/PrintDialog.h"

namespace db {
class DataSet;
class Query;
}  // namespace db

// Not "abi": the compiler's own headers declare a namespace alias of that name.
namespace hostabi {

class TF_Nota_Avulsa {
public:
    virtual ~TF_Nota_Avulsa() = default;

    // The selected stand-alone invoices (key 3), one row per invoice: its key
    // sequencial_nota_saida, NOTA_SAIDA, DATA_EMISSAO, VALOR_TOTAL,
    // Observacoes_Corpo, the operation (CODIGO_ and DESCRICAO_NATUREZA_OPERACAO) and
    // the client (NOME_CLIENTE, tipo_pessoa, CNPJ_CLIENTE as digits,
    // INSCRICAO_ESTADUAL_CLIENTE, ENDERECO_CLIENTE, CIDADE_CLIENTE, UF_CLIENTE).
    virtual db::Query& Q_NotaSaida() = 0;
    // The service items of one invoice (parameter sequencial_nota_saida), in their
    // order: CODIGO_PRODUTO, QUANTIDADE, DESCRICAO, VALOR_UNITARIO, VALOR_TOTAL.
    virtual db::Query& Q_Itens() = 0;
    // The service-tax (ISS) row of one invoice (parameter sequencial_nota_saida):
    // BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO.
    virtual db::Query& Q_Tributacao() = 0;

    virtual PrintDialog& PrintDialog1() = 0;

    // The rural property the screen stands on (ID_PROPRIEDADE_RURAL), 0 when none.
    double PropriedadeRural = 0;
};

}  // namespace hostabi
