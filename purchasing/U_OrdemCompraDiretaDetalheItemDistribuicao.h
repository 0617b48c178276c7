#pragma once
// The record form of one line of a purchase item's financial distribution: the
// line's amount and its destination, a commitment (an accounting account under a
// unified chart of accounts) and a cost object. It shows what the item has
// distributed and what is left. The account may fill and lock the cost object;
// the checks that decide whether a line is posted belong to the item form, which
// owns this dialog and reads its company, chart setting and account flags.
#include <functional>
#include <memory>

#include "framework_xe/C_DetailGridXE.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace U_OrdemCompraDiretaDetalheItemDistribuicao {

// The search dialog of the purchase-item forms on the caller's statement and
// bound values: searching column 2, "Iniciado"; Null on cancel.
db::Value Pesquisa(const QString& sql, const db::Params& valores, int resultado);

class TF_OrdemCompraDiretaDetalheItemDistribuicao : public C_DetailGridXE::TCF_DetailGridXE {
public:
    // totais and linhas: the item form's sources of the item's totals and of its
    // lines; item gives the item row (its application and material).
    TF_OrdemCompraDiretaDetalheItemDistribuicao(QObject* owner, db::DataSource& totais, db::DataSource& linhas,
                                                std::function<db::DataSet&()> item);
    ~TF_OrdemCompraDiretaDetalheItemDistribuicao() override;

    // 1: unified chart of accounts (a commitment code is an account number).
    int plano_contas_unificado = 0;
    // The company of the order being edited.
    int Empresa = 0;
    std::unique_ptr<db::Query> Q_ContaContabil;

    ui::DBText* dbLbl_Distribuido;
    ui::DBText* dbLbl_ADistribuir;
    ui::DBCurrencyEdit* dbValor;
    ui::Label* Label4;
    ui::DBButtonEdit* dbEmpenho;
    ui::DBText* dbLbl_Empenho;
    ui::DBButtonEdit* dbObjCusto;
    ui::DBText* dbLbl_Objeto;

    // Reads the account's flags for the order's company; an account with a cost
    // centre and exactly one cost object fills and locks the line's cost object,
    // one with a cost centre frees it, any other (or no account) clears and locks it.
    void verifica_conta_contabil(double codigo_empenho);

    void FormShow(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;
    void dbEmpenhoExit(QObject* sender);
    void b_EmpenhoClick(QObject* sender);
    void dbObjCustoExit(QObject* sender);
    void b_ObjCustoClick(QObject* sender);

private:
    db::DataSet& Linha() const;
    db::Field& Campo(const char* nome) const;
    void EditaLinha();
    // The line's cost object locked (read-only, no search) or free.
    void TravaObjeto(bool travado);
    db::DataSource& totais_;
    db::DataSource& linhas_;
    std::function<db::DataSet&()> item_;
};

}  // namespace U_OrdemCompraDiretaDetalheItemDistribuicao
