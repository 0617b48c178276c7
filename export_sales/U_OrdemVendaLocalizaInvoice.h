#pragma once
// The advanced search of the export order list: the clerk picks where to search
// (the orders, the invoices or the containers of the list's company and
// situation), finds a row by any of its columns, the grid following the typing,
// and picks which screen to open on it: the order, the invoice or the container.
// The screen chosen is remembered for the user and preset the next time.
#include <QString>
#include <memory>

#include "framework/C_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace U_OrdemVendaExportacao {
class TF_OrdemVendaExportacao;
}

namespace U_OrdemVendaLocalizaInvoice {

// Where the preference lives: the user's settings of this organisation and
// application, in this group under this name.
inline constexpr char kOrganizacao[] = "Orvalis";
inline constexpr char kAplicacao[] = "Preferencias";
inline constexpr char kGrupo[] = "OrdemVendaExportacao";
inline constexpr char kValor[] = "localizadorPrincipal";

class TF_OrdemVendaLocalizaInvoice : public C_Form5::TF_Single_Form5 {
public:
    // `codigoEmpresa` and `situacao` ("A" open, "F" closed, "AB" both) restrict the
    // three sources as the list does.
    TF_OrdemVendaLocalizaInvoice(QObject* owner, const db::Value& codigoEmpresa, const QString& situacao);
    ~TF_OrdemVendaLocalizaInvoice() override;

    std::unique_ptr<db::Query> Q_OrdemVenda, Q_Invoice, Q_Container, Q_Pesquisa;
    db::DataSource dsPesquisa;
    ui::ComboBox* cbOrigem;
    ui::ComboBox* cbCampo;
    ui::Edit* edtConteudo;
    ui::DBGrid* DbtvPesquisa;
    ui::ComboBox* cbAcao;
    ui::SpeedButton* B_Confirma;
    ui::SpeedButton* B_Localiza;
    // The origin before and after the clerk touched the origin box.
    QString vOrigemVelha, vOrigemNova;

    void FormShow(QObject* sender) override;
    void cbOrigemEnter();
    void cbOrigemExit();
    void edtConteudoChange();
    void B_LocalizaClick(QObject* sender);
    void B_ConfirmaClick(QObject* sender);
    void B_SairClick(QObject* sender) override;
    void FormClose();
    // Gives the grid the chosen source: its rows, its columns less the keys.
    void CarregaPesquisa();

private:
    void LePreferencia();
    db::Value empresa_;
    QString situacao_;
};

// The list's "Pes&quisa Avançada": the locator, then the screen it chose on the
// row it chose. The order is first made the list's current row (searching the
// list again when it is not there); when it still is not, nothing opens.
void LocalizaInvoice(U_OrdemVendaExportacao::TF_OrdemVendaExportacao& lista);

}  // namespace U_OrdemVendaLocalizaInvoice
