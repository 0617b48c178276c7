#pragma once
// One product family and group pair the client buys, a row of
// TARVO_FIN.GRUPO_CLIENTE in a query of the form's own. Its save applies the row
// into the transaction the master record keeps open (it commits nothing) and has
// the client form's list move to the saved pair. The client form creates one for
// each action of its family and group list.
#include <memory>

#include "framework/C_DetailGrid2.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"

namespace U_Entidade2_Cliente_Grupo {

class TF_Entidade2_Cliente_Grupo : public C_DetailGrid2::TF_DetailGrid2 {
public:
    explicit TF_Entidade2_Cliente_Grupo(QObject* owner = nullptr);
    ~TF_Entidade2_Cliente_Grupo() override;

    db::UpdateSQL updGrupoCliente{QStringLiteral("updGrupoCliente")};
    std::unique_ptr<db::Query> qryGrupoCliente;
    db::DataSource dsGrupoCliente;
    ui::DBEdit* dbeFamilia;
    ui::SpeedButton* sbPesquisaFamilia;
    ui::DBEdit* dbegrupo;
    ui::SpeedButton* sbPesquisaGrupo;

    // Binds the pair to the form's query and opens it; a new pair when Insere.
    void PreparaDetalhe(int CCliente, int CFamilia, int CGrupo, bool Insere);
    // Applies the row; false (the row back in edit) when the apply failed.
    bool Salva();

    void B_NovoClick(QObject* sender) override;
    void B_GravaClick(QObject* sender) override;
    void B_SairClick(QObject* sender) override;
    void FormClose(QObject* sender, ui::CloseAction& action) override;
    void FormCloseQuery(QObject* sender, bool& canClose);
    void dbeFamiliaChange(QObject* sender);
    void dbeFamiliaExit(QObject* sender);
    void dbegrupoExit(QObject* sender);
    void sbPesquisaFamiliaClick(QObject* sender);
    void sbPesquisaGrupoClick(QObject* sender);

private:
    bool Editando() const;
    void Escolhe(const char* campo, const db::Value& codigo);

    int cliente_ = 0, familia_ = -1, grupo_ = -1;
};

// The open form (while one lives).
extern TF_Entidade2_Cliente_Grupo* F_Entidade2_Cliente_Grupo;

}  // namespace U_Entidade2_Cliente_Grupo
