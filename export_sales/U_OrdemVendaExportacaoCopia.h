#pragma once
// The dialog that copies chosen items of another export order into the order
// being edited. The user names the source order (its search offers only the
// other orders of the same company, a typed key is taken as it is), marks items,
// and "Copiar" hands their keys to the database's copy routine through key 1 of
// the session's key list. The marks are never written anywhere.
#include <memory>

#include "framework/C_DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace U_OrdemVendaExportacaoDetalhe {
class TF_OrdemVendaExportacaoDetalhe;
}

namespace U_OrdemVendaExportacaoCopia {

class TF_OrdemVendaExportacaoCopia : public C_DetailGrid5::TF_DetailGrid5 {
public:
    // ordem: the order form whose order (its list's current row) receives the items.
    TF_OrdemVendaExportacaoCopia(QObject* owner, U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem);
    ~TF_OrdemVendaExportacaoCopia() override;

    ui::Edit* edtOrdemVenda;
    ui::SpeedButton* btnOrdem_Venda;
    ui::Label* lblOrdemVenda;
    ui::DBGrid* grdItens;
    ui::Button* b_SelecionarTodosEtqOV;
    ui::Button* b_DesmarcarTodosEtqOv;
    ui::Button* b_InverterSelecaoEtqOV;

    std::unique_ptr<db::Query> qryOrdemVendas;
    db::UpdateSQL updOrdemVendas{QStringLiteral("updOrdemVendas")};
    db::DataSource dsOrdemVendas;

    void btnOrdem_VendaClick(QObject* sender);
    void edtOrdemVendaExit(QObject* sender);
    void B_NovoClick(QObject* sender) override;
    void B_SairClick(QObject* sender) override;
    void b_SelecionarTodosEtqOVClick(QObject* sender);
    void b_DesmarcarTodosEtqOvClick(QObject* sender);
    void b_InverterSelecaoEtqOVClick(QObject* sender);

private:
    enum class Marca { Todas, Nenhuma, Inverte };
    void Marcar(Marca marca);
    // The list of the source order's items, unmarked.
    void AbreItens(const db::Value& ordem);
    // No source order, an empty list.
    void Limpa();
    db::Value OrdemDestino() const;

    U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem_;
};

}  // namespace U_OrdemVendaExportacaoCopia
