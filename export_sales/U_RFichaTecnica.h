#pragma once
// The technical sheet of a product: what it is (descriptions, codes and
// registrations, piece and box data, standards, nutrition table, characteristics,
// packaging, photos, revisions) in a commercial, export, factory or R&D layout of
// one report, and its tax classification in a fiscal report. The chosen product
// prints together with every product of the session's key list 1, one group each,
// each group on its own pages numbered within it.
#include <QImage>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "export_sales/U_PastaTrabalhoOrdem.h"
#include "framework/C_Print_Form5.h"
#include "platform/db/Query.h"
#include "platform/db/Value.h"
#include "platform/report/Report.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace U_RFichaTecnica {

enum class TLayoutType { ltComercial, ltExportacao, ltFabrica, ltPD, ltFiscal };

// The height of a memo of `pTexto` printed `pTamanhoLinha` characters to a row of
// `pAlturaLinha`: every line of the text takes as many rows as its length needs
// (an empty line none).
double retornaTamanhoMemo(const QString& pTexto, int pTamanhoLinha, double pAlturaLinha);

// The picture kind a stored file's name announces ("JPEG" for FOTO.Jpg; "MetaFile"
// for any name Qt has no reader for).
QString TipoImagem(const QString& nomeArquivo);

class TF_RFichaTecnica : public C_Print_Form5::TF_Print_Form5 {
public:
    explicit TF_RFichaTecnica(QObject* owner = nullptr);
    ~TF_RFichaTecnica() override;

    ui::Panel* pnProduto;
    ui::Edit* edtProduto;
    ui::SpeedButton* btnPesquisaProduto;
    ui::Label* lblNomeProduto;
    ui::Panel* pnLayout;
    ui::CheckBox* chkComercial;
    ui::CheckBox* chkExportacao;
    ui::CheckBox* chkFabrica;
    ui::CheckBox* chkPD;
    ui::CheckBox* chkFiscal;
    ui::Translation* siLang_F_RFichaTecnica;

    db::Value vSequencialProduto = 0;
    QString tipoRelatorio;

    std::unique_ptr<db::Query> Q_ProdutoPrincipal, Q_Produto, Q_DescricaoIdiomas, Q_PadraoQualidade,
        Q_PadraoMicrobiologico, Q_InformacaoNutricional, Q_ImagensProduto, Q_ImagensEmbalagemPrimaria,
        Q_ImagensEmbalagemSecundaria, Q_EmbalagemPrimaria, Q_EmbalagemSecundaria, Q_Revisao, Q_ProdutoFiscal,
        Q_ProdutoFiscalLog;

    report::Report ppRelatorio;
    report::Report ppReportFiscal;

    void habilitaPesquisaProduto(bool ativar);
    void setSequencialProduto(const db::Value& pSequencialProduto);
    // The sheet of one product in one layout as a PDF file in the form's working
    // folder, without any dialog; returns the file's path.
    QString gerarPDF(const db::Value& pSequencialProduto, TLayoutType layout);
    void ConfiguraLayout(const QString& layout);

    void edtProdutoExit(QObject* sender);
    void btnPesquisaProdutoClick(QObject* sender);
    void B_VisualizaClick(QObject* sender);
    void B_ImprimeClick(QObject* sender);

private:
    struct Blocos;
    void CriaConsultas();
    void DefineRelatorio();
    void DefineRelatorioFiscal();
    void AbreProdutoPrincipal();
    void AbreProdutoFiscal();
    void Executa(QObject* sender, bool visualiza);
    void CarregaLogotipo(report::Element* logo);
    void Traduz();

    std::unique_ptr<Blocos> blocos_;
    std::unique_ptr<report::Report> ppSubReportAlteracoes;
    std::optional<std::optional<QImage>> logotipo_;
    U_PastaTrabalhoOrdem::TPastaTrabalho pasta_;
};

}  // namespace U_RFichaTecnica
