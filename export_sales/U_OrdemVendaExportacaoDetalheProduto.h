#pragma once
// The record form of one item of an export order. It has no item query of its
// own: every control is bound to the order form's item list, so the item's
// defaults, checks and price arithmetic are the order form's. Besides the prices it
// holds the item's packing and labelling instructions, which a new item takes
// from the product's export template, and a label picture kept in the item row
// itself (written at once when loaded, whatever becomes of the rest of the row).
#include <memory>

#include "framework/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace U_OrdemVendaExportacaoDetalhe {
class TF_OrdemVendaExportacaoDetalhe;
}

namespace U_OrdemVendaExportacaoDetalheProduto {

class TF_OrdemVendaExportacaoDetalheProduto : public C_DetailGrid5::TF_DetailGrid5 {
public:
    // ordem: the order form whose item list, parameters and working folder the
    // form uses; it frees the form when it goes.
    explicit TF_OrdemVendaExportacaoDetalheProduto(U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem);
    ~TF_OrdemVendaExportacaoDetalheProduto() override;

    ui::Panel* pnlProduto;
    ui::DBEdit* DBEdit1;
    ui::SpeedButton* SpeedButton1;
    ui::DBRadioGroup* rgTipoUnidade;
    ui::DBEdit* DBEdit2;
    ui::DBCheckBox* DBCheckBox1;
    ui::DBComboBox* cmbNome;
    ui::Panel* PanelUnitFOB;
    ui::DBEdit* DBEdit4;
    ui::DBEdit* DBEdit5;
    ui::Panel* pnlValor;
    ui::DBEdit* DBEdit3;
    ui::GroupBox* grbDadosProdutos;
    ui::DBEdit* dbePesoPadrao;
    ui::SpeedButton* SpeedButton2;
    ui::SpeedButton* SpeedButton3;
    ui::SpeedButton* SpeedButton4;
    ui::DBEdit* dbedtEtqInterna;
    ui::SpeedButton* btnEtqInterna;
    ui::DBEdit* dbedtEtqTesteira;
    ui::SpeedButton* btnEtqTesteira;
    ui::DBEdit* dbedtImagEtiqueta;
    ui::SpeedButton* btnImagEtiqueta;
    ui::SpeedButton* SpeedButton5;
    ui::DBEdit* DBEdit17;
    ui::SpeedButton* btnFichaTecnica;
    ui::Panel* pnlDadosAddProduto;
    ui::Label* lblNomeDocumento;
    ui::OpenDialog* OpenDialog1;

    // The order's distinct summary names; the item's label picture; the print
    // image; the product's export template.
    std::unique_ptr<db::Query> Q_Nome, Q_ArquivoEtiqueta, Q_ArquivoImagem, qryTemplateExp;

    // The product code whose template was applied last (0 after showing).
    double codigoProdutoAntes = 0;
    bool vAtivaCadProdutoSuprimento = false;
    // The item took its label picture's name from the template: after the item's
    // post the order form copies the template's picture bytes into it, once.
    bool gravaArquivoEtiqueta = false;

    void FormShow(QObject* sender) override;
    void SpeedButton1Click(QObject* sender);
    void DBEdit1Exit(QObject* sender);
    void DBEdit1KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    // Quantity, sale value, FOB value, freight and standard weight: the totals.
    void PrecoExit(QObject* sender);
    void DBCheckBox1Click(QObject* sender);
    void SpeedButton2Click(QObject* sender);
    void SpeedButton3Click(QObject* sender);
    void SpeedButton4Click(QObject* sender);
    void SpeedButton5Click(QObject* sender);
    void lblNomeDocumentoClick(QObject* sender);
    void CarregaTemplateProduto(double codigoProduto);

    // The extension a label picture may have: exactly .bmp, .jpg, .BMP or .JPG.
    static bool ExtensaoImagemValida(const QString& arquivo);
    // Stores a label picture's bytes in an item row (nothing else of the row).
    static void GravaArquivoEtiqueta(const db::Value& idItem, const QByteArray& conteudo);
    // Writes stored bytes under a stored name into the order form's working folder
    // (the name reduced to its last part, the file readable by its owner only) and
    // opens it with the desktop's program for it. Returns the path written.
    QString AbreArquivoGuardado(const QString& nomeGuardado, const QByteArray& conteudo);

private:
    // A look-up of the packing data: its edit, search button, search, the
    // description field it fills and how that is read.
    struct Pesquisa;
    void Pesquisar(const Pesquisa& p);
    void SaiPesquisa(const Pesquisa& p);
    void PreencheNomes();
    void HabilitaArquivoEtiqueta();
    db::Field& Campo(const char* nome) const;

    U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& ordem_;
};

}  // namespace U_OrdemVendaExportacaoDetalheProduto
