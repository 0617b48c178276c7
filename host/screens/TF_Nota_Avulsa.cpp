/*
 * Gives the stand-alone invoice layouts their three queries and a printer component with its page
 * already set. Seleciona writes the chosen invoice keys to TARVO.CLAUSULA_IN, and the invoice
 * query reads them from there when it is opened, so the selection has to be written first. The
 * item and tax queries take one invoice at a time through :sequencial_nota_saida. The constructor
 * attaches the session and assigns the statements but opens none of them.
 */
#include "host/screens/TF_Nota_Avulsa.h"

#include <QStringList>

#include "host/screens/DialogoImpressao.h"
#include "platform/db/Connection.h"
#include "platform/db/Params.h"

namespace host {

namespace {

// The keys of the selection: key 0 for the layouts' own queries, key 3 for the
// screen's invoice query.
constexpr int kChaves[] = {0, 3};

// The selected hand-typed invoices with their operation and client; an invoice
// whose client or operation is missing still prints.
const QStringList kNotaSaida{
    QStringLiteral("SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.CODIGO_EMPRESA, N.DATA_EMISSAO, N.VALOR_TOTAL,"),
    QStringLiteral("       N.OBSERVACOES_CORPO, N.CODIGO_NATUREZA_OPERACAO, NAT.DESCRICAO DESCRICAO_NATUREZA_OPERACAO,"),
    QStringLiteral("       CLI.RAZAO_SOCIAL NOME_CLIENTE, CLI.TIPO_PESSOA, CLI.CGC CNPJ_CLIENTE,"),
    QStringLiteral("       CLI.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE, CLI.ENDERECO ENDERECO_CLIENTE,"),
    QStringLiteral("       CLI.CIDADE CIDADE_CLIENTE, CLI.UF UF_CLIENTE"),
    QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA N, TARVO_FIN.CLIENTE CLI, TARVO_FIS.NATUREZA_OPERACAO NAT"),
    QStringLiteral(" WHERE CLI.CODIGO_CLIENTE(+) = N.CODIGO_CLIENTE"),
    QStringLiteral("   AND NAT.CODIGO_NATUREZA_OPERACAO(+) = N.CODIGO_NATUREZA_OPERACAO"),
    QStringLiteral("   AND N.ORIGEM = 'M'"),
    QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TARVO.CLAUSULA_IN WHERE CHAVE = 3)"),
    QStringLiteral(" ORDER BY N.SEQUENCIAL_NOTA_SAIDA"),
};

// The parameter must be bound to the current invoice before opening; rows then come in the order
// of their own key.
const QStringList kItens{
    QStringLiteral("SELECT CODIGO_PRODUTO, QUANTIDADE, DESCRICAO, VALOR_UNITARIO, VALOR_TOTAL"),
    QStringLiteral("  FROM TARVO_MAT.ITEM_NOTA_SERVICO"),
    QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
    QStringLiteral(" ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO"),
};

// The municipal service tax (ISS, tax type 3) of the invoice.
const QStringList kTributacao{
    QStringLiteral("SELECT BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO"),
    QStringLiteral("  FROM TARVO_FIS.TRIBUTACAO_SAIDA"),
    QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND CODIGO_TIPO_IMPOSTO = 3"),
};

}  // namespace

const QString TF_Nota_Avulsa::kCaption = QStringLiteral("Nota Fiscal de Saída Manual");

TF_Nota_Avulsa::TF_Nota_Avulsa(db::Connection& connection)
    : database(QStringLiteral("TF_Nota_Avulsa")), printDialog1(std::make_unique<DialogoImpressao>()) {
    database.Attach(connection);
    q_NotaSaida.SQL().Assign(kNotaSaida);
    q_Itens.SQL().Assign(kItens);
    q_Tributacao.SQL().Assign(kTributacao);
    // The component as the screen is designed; the port comes from the settings.
    rdPrint.TamanhoQteLinhas = 72;
    // 170 columns at 20 characters per inch take 8.5 inches, and 72 lines at six per inch take 12.
    rdPrint.TamanhoQteColunas = 170;
    rdPrint.TamanhoQteLPP = print::TamanhoLPP::Seis;
    rdPrint.FonteTamanhoPadrao = print::FonteTamanho::S20cpp;
    rdPrint.OpcoesPreview.Preview = false;
}

// Closes the database before the queries that refer to it are destroyed with the other members.
TF_Nota_Avulsa::~TF_Nota_Avulsa() { database.Close(); }

// For each list key the old rows are deleted before the new ones go in. Selecting invoices 101 and
// 102 therefore leaves four rows, two under key 0 and two under key 3, and an empty selection just
// clears both lists. An invoice query that is already open keeps its old rows until it is opened
// again.
void TF_Nota_Avulsa::Seleciona(const QList<double>& chaves) {
    db::Connection& conexao = database.GetConnection();
    for (int chave : kChaves) {
        db::Params p;
        p.Add(QStringLiteral("CHAVE"), chave);
        conexao.Execute(QStringLiteral("DELETE FROM TARVO.CLAUSULA_IN WHERE CHAVE = :CHAVE"), p);
        for (double numero : chaves) {
            db::Params linha;
            linha.Add(QStringLiteral("CHAVE"), chave);
            linha.Add(QStringLiteral("NUMERO"), numero);
            conexao.Execute(QStringLiteral("INSERT INTO TARVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:CHAVE, :NUMERO)"), linha);
        }
    }
}

}  // namespace host
