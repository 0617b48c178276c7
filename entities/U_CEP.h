#pragma once
// The postal-code look-up: `Consulta` checks a CEP against the postal-code
// service and keeps what the service found in the host's tables TARVO_FIN.CIDADE
// and TARVO_FIN.CEP, inside whatever transaction the caller holds (it commits
// nothing); the dialog "Pesquisa CEP" searches the service by address and looks
// up the code the user picks. Nothing here speaks to the user about a failure:
// the screens that call it turn its result codes into their own messages.
//
// Every call sends the service an access token (the MD5 of the installation's
// token prefix, the database name, the current company's CNPJ digits, the
// token marker and the token suffix) and a text naming the database server, the
// workstation, the database and the users; neither is ever logged or shown.
#include <QString>

#include "framework/C_Global_Form5.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"

namespace U_CEP {

// What a successful look-up found; CEP as "99999-999".
struct TDadosCEP {
    double IDCidade = 0;
    QString CodigoMunicipio;
    QString CEP;
    QString Endereco;
    QString UF;
    QString Municipio;
    QString Bairro;
};

class TF_CEP : public C_Global_Form5::TF_Global_Form5 {
public:
    explicit TF_CEP(QObject* owner = nullptr);
    ~TF_CEP() override;

    TDadosCEP Dados;

    ui::Edit* edtMunic;
    ui::Edit* edtUf;
    ui::Edit* edtEnd;
    ui::Edit* edtBairro;
    ui::SpinEdit* spnLimite;
    ui::DBGrid* DBGrid1;
    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;
    ui::SpeedButton* B_Localiza;
    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Localizar1;
    ui::MenuItem* OK1;
    ui::MenuItem* Cancela1;
    // The search results: Cep, Endereco, Bairro, Municipio, Uf.
    db::ClientDataSet CDS{QStringLiteral("CDS")};
    db::DataSource DS{&CDS};
    db::Query Q_CEP{QStringLiteral("Q_CEP")};
    db::Query Q_Cidade{QStringLiteral("Q_Cidade")};

    // 0: found (Dados and the local tables hold it); -1: not found, or pCEP is
    // not "99999-999"; 9: any failure. Never raises.
    int Consulta(const QString& pCEP);
    // The search dialog, modal: OK looks the chosen row's CEP up (Consulta's
    // result); anything else returns -2 and leaves Dados as it was.
    int Pesquisa();
    void Inicializa();
    // Writes Dados into the local tables: the municipality (same state and exact
    // name) when missing, under the next TARVO_FIN.SQ_CIDADE, then the CEP when
    // missing.
    void SincronizaTabelas();

    void B_LocalizaClick(QObject* sender);
    void B_OKClick(QObject* sender);
    void B_CancelaClick(QObject* sender);
    void DBGrid1DblClick(QObject* sender);

private:
    QString pHashAut();
    QString pInfo();
    void Executa(const QStringList& sql, const std::vector<std::pair<QString, db::Value>>& valores);
};

// The look-up an open entity record form keeps for its lifetime (nullptr when
// none is open).
extern TF_CEP* F_CEP;

}  // namespace U_CEP
