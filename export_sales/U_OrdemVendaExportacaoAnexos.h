#pragma once
// The files and documents an export order keeps: the document models to produce
// for it (tab "Documentos"), from which the documents screen opens; the documents
// attached to it (tab "Documentos Anexos"), any file with an observation, edited
// in a small record dialog; and the pictures of its items (group "Anexos" of the
// tab "Produtos"), bitmap or JPEG files with a description. Every row is written
// at its own post or delete.
//
// Files taken out of the database go under their base name into the order form's
// private working folder, readable by the user alone and never executable, and
// open with the desktop's program for them. The order's id reaches the model
// search as a bound value.
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormDescription.h"

class QVariant;

namespace U_OrdemVendaExportacaoDetalhe {
class TF_OrdemVendaExportacaoDetalhe;
}
namespace U_OrdemVendaExportacaoDetalheDocsAnexos {
class TF_OrdemVendaExportacaoDetalheDocsAnexos;
}
namespace ui {
class Button;
class LevelGrid;
class MenuItem;
class PopupMenu;
}  // namespace ui

namespace U_OrdemVendaExportacaoAnexos {

// The order form's table with the grids, buttons and group of the three lists.
ui::FormTable ComAnexos(const ui::FormTable& tabela);

class TAnexosOrdem {
public:
    // Gives the order form's three lists their statements and update objects,
    // binds the grids, buttons and menu, and makes the attached-document dialog,
    // which the order form frees when it goes.
    explicit TAnexosOrdem(U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem);
    ~TAnexosOrdem();

    db::UpdateSQL Upd_OrdemVendaDocumento{QStringLiteral("Upd_OrdemVendaDocumento")};
    db::UpdateSQL updDocsAnexos{QStringLiteral("updDocsAnexos")};
    db::UpdateSQL Upd_Anexos{QStringLiteral("Upd_Anexos")};
    ui::LevelGrid *grdDocumentos, *grdDocsAnexos, *grdAnexos;
    ui::Button *B_ImprimeDocumento, *B_AdicionaDocumento, *B_ExcluiDocumento;
    ui::Button *btnAdicionarDoc, *btnExcluirDoc, *btnAlterarDoc;
    ui::Button *SpeedButton5, *SpeedButton6, *SpeedButton7;
    ui::PopupMenu* PopupMenuDocumento;
    ui::MenuItem *Adiciona4, *Exclui4, *ImprimeDocumento1;
    ui::OpenDialog OpenPictureDialog1;
    U_OrdemVendaExportacaoDetalheDocsAnexos::TF_OrdemVendaExportacaoDetalheDocsAnexos* F_DocsAnexos;

    // Document models.
    void B_AdicionaDocumentoClick();
    void B_ExcluiDocumentoClick();
    // Opens the documents screen modally for the order.
    void B_ImprimeDocumentoClick();
    // The models the user may use and the order does not have yet.
    void PesquisaModelo();
    // A typed code is taken as it is; only the model's name follows it.
    void ValidaCodigoModelo(QVariant& valor);

    // Attached documents.
    void btnAdicionarDocClick();
    void btnAlterarDocClick();
    void btnExcluirDocClick();
    // The current row's file, written to the working folder and opened.
    void AbreDocumentoAnexo();

    // Pictures.
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    // Picks a bitmap or JPEG picture and stores it in the current row.
    void NomeArquivoButtonClick();

private:
    // Writes the list's cached change at once and settles the print button.
    void GravaLista(db::DataSet& d);
    // "Deseja excluir registro?": Yes deletes the list's current row.
    void ExcluiComPergunta(db::DataSet& d);
    void AbreArquivoGuardado(const QString& nome, const QByteArray& conteudo);
    void LigaModelos();
    void LigaDocsAnexos();
    void LigaAnexos();

    U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem_;
};

}  // namespace U_OrdemVendaExportacaoAnexos
