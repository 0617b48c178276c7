#pragma once
// The record dialog of one document attached to an export order, bound to the
// order form's attached-document row: the file's name, shown, and its observation.
// A file is chosen only for a new row: the row is saved with the file's name, then
// the file's bytes are stored in it by a statement of their own. A changed row
// keeps its file.
#include "framework/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"

namespace U_OrdemVendaExportacaoDetalhe {
class TF_OrdemVendaExportacaoDetalhe;
}

namespace U_OrdemVendaExportacaoDetalheDocsAnexos {

class TF_OrdemVendaExportacaoDetalheDocsAnexos : public C_DetailGrid5::TF_DetailGrid5 {
public:
    explicit TF_OrdemVendaExportacaoDetalheDocsAnexos(U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem);
    ~TF_OrdemVendaExportacaoDetalheDocsAnexos() override;

    ui::DBEdit* dbeNomeArquivo;
    ui::DBMemo* dbmObservacao;
    ui::Button* btnAnexarDocumento;
    ui::OpenDialog OpenDialog1{this};
    std::unique_ptr<db::Query> qryInserirAnexo;

    void FormShow(QObject* sender) override;
    void btnAnexarDocumentoClick(QObject* sender);
};

}  // namespace U_OrdemVendaExportacaoDetalheDocsAnexos
