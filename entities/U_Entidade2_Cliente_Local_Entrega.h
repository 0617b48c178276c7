#pragma once
// One delivery place of the client, a row of the client form's qryLocalEntrega
// (its controls show dsLocalEntrega). The postal code fills the address from the
// postal-code service or from the host's postal-code tables; the billing
// document's caption and mask follow the entity's legal form and the company's
// country. The client form creates one for each of its list's actions.
#include "framework/C_DetailGrid2.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace U_Entidade2_Cliente_Enderecos {
struct TCamposEndereco;
}

namespace U_Entidade2_Cliente_Local_Entrega {

class TF_Entidade2_Cliente_Local_Entrega : public C_DetailGrid2::TF_DetailGrid2 {
public:
    explicit TF_Entidade2_Cliente_Local_Entrega(QObject* owner = nullptr);

    ui::DBEdit* dbeCEP;
    ui::SpeedButton* sbPesquisaCEP;
    ui::DBEdit* dbeEndereco;
    ui::DBEdit* DBENUMERO;
    ui::DBEdit* dbeBairro;
    ui::DBEdit* dbeCidade;
    ui::DBEdit* dbeUF;
    ui::Label* Label1;
    ui::DBEdit* dbeCnpj;

    void FormShow(QObject* sender) override;
    // Street and district enabled (window colour) or locked (menu colour); city
    // and state always locked.
    void HabilitaCamposEndereco(bool Habilitar);
    void dbeCEPExit(QObject* sender);
    void dbeCEPKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void sbPesquisaCEPClick(QObject* sender);

private:
    U_Entidade2_Cliente_Enderecos::TCamposEndereco Campos() const;
    db::Query& Local() const;
    bool Editando() const;
    bool Exterior() const;
    void PelaTabela(const QString& cep);
    void DocumentoCobranca();

    bool saindo_ = false;
};

}  // namespace U_Entidade2_Cliente_Local_Entrega
