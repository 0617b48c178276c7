#pragma once
// One specific information a supplier holds on the client: a row of the client
// form's Q_Entidade2_Informacao. The supplier and the information type are chosen
// only for a new row; a type that restricts its values takes only the values
// listed for it. Made once with the client form.
#include "framework/C_DetailGrid2.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"

namespace U_Entidade2_Cliente {
class TF_Entidade2_Cliente;
}

namespace U_Entidade2_Cliente_Informacao {

class TF_Entidade2_Cliente_Informacao : public C_DetailGrid2::TF_DetailGrid2 {
public:
    explicit TF_Entidade2_Cliente_Informacao(U_Entidade2_Cliente::TF_Entidade2_Cliente& cliente);

    ui::DBEdit* DBEdit1;  // supplier
    ui::SpeedButton* SpeedButton3;
    ui::DBText* DBText1;
    ui::DBEdit* DBEdit2;  // information type
    ui::SpeedButton* SpeedButton1;
    ui::DBText* DBText2;
    ui::DBEdit* DBEdit3;  // value
    ui::SpeedButton* b_valor;
    ui::DBText* DBText3;

    void FormShow(QObject* sender) override;
    // The supplier and type edits with their searches, open or closed.
    void HabilitaChaves(bool habilita);
    void SpeedButton3Click(QObject* sender);
    void SpeedButton1Click(QObject* sender);
    void b_valorClick(QObject* sender);
    void DBEdit1Exit(QObject* sender);
    void DBEdit2Exit(QObject* sender);
    // The value's description; a value the restricted type does not list is
    // refused and the focus stays.
    void DBEdit3Exit(QObject* sender);

private:
    db::DataSet& Informacao() const;
    // A search of the search dialog (word search, first column); Null when none.
    db::Value Pesquisa(const QString& sql, const db::Value& tipo = {});
    void Escolhe(const char* campo, const db::Value& valor);
};

// Whether `valor` may be given to information type `tipo`: always for a type that
// does not restrict its values, else only a value listed for it.
bool ValorPermitido(const db::Value& tipo, const db::Value& valor);

}  // namespace U_Entidade2_Cliente_Informacao
