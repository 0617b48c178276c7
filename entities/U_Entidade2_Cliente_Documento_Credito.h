#pragma once
// One document the client delivers for the credit analysis: a row of the client
// form's Q_Documentacao (its controls show DS_Documentacao). The document type
// must be one of the client's cadastre type; a new document falls due the type's
// delivery term after the server's present time. The client form creates it once
// and drives it through the record protocol; it offers no "Novo".
#include <functional>

#include "framework/C_DetailGrid2.h"
#include "platform/db/DataSource.h"
#include "platform/db/Value.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"

namespace U_Entidade2_Cliente_Documento_Credito {

// The client the documents belong to: its code and its cadastre type.
struct TClienteDocumento {
    std::function<db::Value()> codigo;
    std::function<db::Value()> tipoCadastro;
};

class TF_Entidade2_Cliente_Documento_Credito : public C_DetailGrid2::TF_DetailGrid2 {
public:
    TF_Entidade2_Cliente_Documento_Credito(QObject* owner, db::DataSource& documentos, TClienteDocumento cliente);

    ui::DBEdit* DBEdit1;
    ui::SpeedButton* b_documento;
    ui::DBText* DBText1;

    void FormShow(QObject* sender) override;
    // The document types of the client's cadastre type the client does not have yet.
    void b_documentoClick(QObject* sender);
    void DBEdit1Exit(QObject* sender);
    void DBEdit1KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void B_GravaClick(QObject* sender) override;

private:
    TClienteDocumento cliente_;
};

}  // namespace U_Entidade2_Cliente_Documento_Credito
