#include "host/screens/TF_Devolucao_Nota_Saida.h"

#include <QStringList>

#include "host/screens/ListaChaves.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/print/Dialogs.h"

namespace host {

namespace {

// The returns with what the screen's grid shows: the entry invoice's number,
// company and situation, and the client. Outer joins keep a return not yet
// entered or without client.
const QStringList kDevolucao{
    QStringLiteral("SELECT D.ID_DEVOLUCAO_CLIENTE, D.SITUACAO, D.NUMERO_NOTA_ENTRADA, D.SEQUENCIAL_NOTA_ENTRADA,"),
    QStringLiteral("       NE.NOTA_ENTRADA, NE.CODIGO_EMPRESA, NE.SITUACAO SITUACAO_NOTA_ENTRADA, NE.DATA_ENTRADA,"),
    QStringLiteral("       C.CODIGO_CLIENTE, C.RAZAO_SOCIAL NOME_CLIENTE"),
    QStringLiteral("  FROM TARVO_VEN.DEVOLUCAO_CLIENTE D, TARVO_MAT.NOTA_ENTRADA NE, TARVO_FIN.CLIENTE C"),
    QStringLiteral(" WHERE NE.SEQUENCIAL_NOTA_ENTRADA(+) = D.SEQUENCIAL_NOTA_ENTRADA"),
    QStringLiteral("   AND C.CODIGO_CLIENTE(+) = NE.CODIGO_CLIENTE"),
    QStringLiteral(" ORDER BY D.ID_DEVOLUCAO_CLIENTE"),
};

// The print dialog asks the printer set-up dialog of the platform.
class DialogoImpressao : public hostabi::PrintDialog {
public:
    bool Execute() override {
        print::SetupChoices choices;
        return print::Dialogs::Current().Setup(choices);
    }
};

}  // namespace

const QString TF_Devolucao_Nota_Saida::kCaption = QStringLiteral("Devolução de Nota de Saída");

TF_Devolucao_Nota_Saida::TF_Devolucao_Nota_Saida(db::Connection& connection)
    : database(QStringLiteral("TF_Devolucao_Nota_Saida")), printDialog1(std::make_unique<DialogoImpressao>()) {
    database.Attach(connection);
    q_Devolucao.SQL().Assign(kDevolucao);
}

TF_Devolucao_Nota_Saida::~TF_Devolucao_Nota_Saida() { database.Close(); }

void TF_Devolucao_Nota_Saida::Seleciona(const QList<double>& chaves) {
    GravaListaChaves(database.GetConnection(), 0, chaves);
}

bool TF_Devolucao_Nota_Saida::PosicionaEm(double chave) {
    q_Devolucao.Close();
    q_Devolucao.Open();
    const bool achou = q_Devolucao.Locate(QStringLiteral("ID_DEVOLUCAO_CLIENTE"), db::Value(chave));
    if (!achou) q_Devolucao.Close();
    return achou;
}

}  // namespace host
