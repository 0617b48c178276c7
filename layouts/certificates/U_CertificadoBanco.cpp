/*
 * Holds the certificates' database steps: finding out whether the orders contain edible products,
 * and stamping the entry lots with the type and number of the document. Each step works either on
 * the orders listed in TARVO.CLAUSULA_IN under key 0 or on an order passed in. The checks differ
 * in their SQL and share Comestivel for the answer; the stamps build their statement with Bloco
 * and run it through Carimba.
 */
#include "U_CertificadoBanco.h"

#include <QStringList>

#include "U_CertificadoConvencoes.h"
#include "host/abi/TF_CertificadoInspecao.h"
#include "layouts/common/U_Layouts.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace U_CertificadoBanco {

namespace {

// The orders' products decide the frame of some layouts. Where the orders hold
// both kinds the statement leaves the order of its rows to the database; the
// edible row is read first, so that a run prints the same frame every time.
int Comestivel(db::Query& verifica) {
    // With no products the user sees the message and Abort is thrown, so callers get a value only
    // when there was at least one row.
    verifica.Open();
    if (verifica.IsEmpty()) {
        ui::MessageDlg(kSemProdutos, ui::MsgDlgType::Error, ui::mbOK);
        throw Abort();
    }
    // Kept for the case in which no row holds 1: a single row of 0 returns 0, while rows of 0 and
    // 1 return 1 in either order.
    const int primeiro = verifica.FieldByName(QStringLiteral("COMESTIVEL")).AsInteger();
    for (verifica.First(); !verifica.Eof(); verifica.Next())
        if (verifica.FieldByName(QStringLiteral("COMESTIVEL")).AsInteger() == 1) return 1;
    return primeiro;
}

// Builds an anonymous block that loops over the selected lots and updates each by its key.
// `selecao` opens the parenthesis of the cursor's query and the last line of `restricao` must
// close it, since " LOOP" follows directly. The restrictions are appended to an existing WHERE, so
// each starts with AND. Lots are reached only where their CODIGO_SIF equals the SIF of the order's
// company.
QStringList Bloco(const QString& selecao, const QStringList& restricao, const QString& etiquetaUpdate = QString()) {
    QStringList linhas{
        QStringLiteral("BEGIN"),
        selecao,
        QStringLiteral("              FROM TARVO_FIS.EMPRESA E,"),
        QStringLiteral("                   TARVO_VEN.PEDIDO P,"),
        QStringLiteral("                   TARVO_VEN.ITEM_PEDIDO IP,"),
        QStringLiteral("                   TARVO_VEN.ITEM_PEDIDO_LOTE IPL,"),
        QStringLiteral("                   TARVO_PCP.LOTE_ENTRADA LE"),
        QStringLiteral("             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral("               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO"),
        QStringLiteral("               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO"),
        QStringLiteral("               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE"),
        QStringLiteral("               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF"),
    };
    linhas << restricao;
    linhas << QStringList{
        QStringLiteral(" LOOP"),
        QStringLiteral("   UPDATE %1TARVO_PCP.LOTE_ENTRADA").arg(etiquetaUpdate),
        QStringLiteral("      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,"),
        QStringLiteral("          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO"),
        QStringLiteral("    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;"),
        QStringLiteral(" END LOOP;"),
        QStringLiteral("END;"),
    };
    return linhas;
}

// The tag is an SQL comment, so it has no effect on the rows selected. It ends in a blank because
// the next word follows it directly, and an empty program leaves the statement without a tag.
QString Etiqueta(const QString& programa) {
    return programa.isEmpty() ? QString() : QStringLiteral("/*PRG# %1*/ ").arg(programa);
}

// Binds the two parameters that every block from Bloco carries; any others must be set before the
// call, because the block is executed here. No commit is sent.
void Carimba(hostabi::TF_CertificadoInspecao& tela, db::Query& carimbo) {
    carimbo.ParamByName(QStringLiteral("TIPO_DOCUMENTO")).SetAsString(U_CertificadoConvencoes::TipoDocumento(tela));
    carimbo.ParamByName(QStringLiteral("NUMERO_DOCUMENTO")).SetAsInteger(tela.NumeroDocumento);
    carimbo.ExecSQL();
}

}  // namespace

// CLAUSULA_IN must already hold the order numbers under key 0, as this function only reads them.
// NVL counts a product without the flag as 0, not edible.
int VerificaProdutos(const QString& programa) {
    db::Query verifica(U_Layouts::Data_Base(), QStringLiteral("Q_Verifica"));
    verifica.SQL().Assign({
        QStringLiteral("SELECT /*PRG#%1*/ DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL ").arg(programa),
        QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA         NOTA,"),
        QStringLiteral("       TARVO_VEN.ITEM_SAIDA_PRODUTO ITEM,"),
        QStringLiteral("       TARVO_VEN.PRODUTO            PROD"),
        QStringLiteral(" WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND NOTA.SEQUENCIAL_PEDIDO in (SELECT NUMERO FROM TARVO.CLAUSULA_IN WHERE CHAVE=0)"),
    });
    return Comestivel(verifica);
}

int VerificaProdutosPedido(double pedido, const QString& programa) {
    db::Query verifica(U_Layouts::Data_Base(), QStringLiteral("Q_Verifica"));
    verifica.SQL().Assign({
        QStringLiteral("SELECT %1DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ").arg(Etiqueta(programa)),
        QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA NOTA "),
        QStringLiteral("     , TARVO_VEN.ITEM_SAIDA_PRODUTO ITEM "),
        QStringLiteral("     , TARVO_VEN.PRODUTO PROD"),
        QStringLiteral(" WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO "),
        QStringLiteral("   AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO"),
    });
    // The order number arrives as a double and is bound as an integer, which drops any fraction.
    verifica.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsInteger(static_cast<std::int64_t>(pedido));
    return Comestivel(verifica);
}

// Reads the same order list as VerificaProdutos, so the list has to stay in place between the two
// calls. Of the two closing parentheses in the restriction, the first ends the list's subquery and
// the second the cursor's.
void CarimbaLotes(hostabi::TF_CertificadoInspecao& tela, const QString& programa) {
    db::Query carimbo(U_Layouts::Data_Base(), QStringLiteral("Q_Carimbo"));
    carimbo.SQL().Assign(Bloco(
        QStringLiteral("FOR REG IN (SELECT %1LE.ID_LOTE_ENTRADA").arg(Etiqueta(programa)),
        {QStringLiteral("               AND IP.SEQUENCIAL_PEDIDO IN (select numero from tarvo.clausula_in where chave = 0))")}));
    Carimba(tela, carimbo);
}

// Stamps the lots of one product in one order. `noUpdate` does not hold the update back: it is
// Portuguese for "in the update" and puts the program's tag in the UPDATE as well as in the
// SELECT.
void CarimbaLotesItem(hostabi::TF_CertificadoInspecao& tela, double pedido, double produto, const QString& programa,
                      bool noUpdate) {
    db::Query carimbo(U_Layouts::Data_Base(), QStringLiteral("Q_Carimbo"));
    carimbo.SQL().Assign(Bloco(QStringLiteral("FOR REG IN (SELECT %1LE.ID_LOTE_ENTRADA").arg(Etiqueta(programa)),
                               {QStringLiteral("               AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                                QStringLiteral("               AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)")},
                               noUpdate ? Etiqueta(programa) : QString()));
    // These two belong to this restriction alone, so they are bound here, before Carimba adds the
    // document's and executes.
    carimbo.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsInteger(static_cast<std::int64_t>(pedido));
    carimbo.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsInteger(static_cast<std::int64_t>(produto));
    Carimba(tela, carimbo);
}

}  // namespace U_CertificadoBanco
