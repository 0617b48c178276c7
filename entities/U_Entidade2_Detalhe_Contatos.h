#pragma once
// The telephones and e-mail addresses of the entity the master record has open.
// The telephones are either the three fields FONE, FAX and CELULAR of the entity
// row or, with the telemarketing setting, a list of typed numbers on the page
// "&Telefones"; the e-mail addresses are a list of typed addresses on the page
// "E&mail". Both lists use cached updates, but every posted or deleted row is
// written at once into the form's open transaction and becomes permanent with the
// form's next commit.
#include <memory>

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"

namespace U_Entidade2_Detalhe {

class TF_Entidade2_Detalhe;

// A telephone type: the name shown and typed in the grid, and its code.
struct TTipoTelefone {
    const char* nome;
    const char* codigo;
};
// In the order of the grid's drop-down list.
extern const TTipoTelefone kTiposTelefone[7];

class TContatosEntidade {
public:
    // Builds both pages on the form's tab sheets and binds the telephone edits of
    // the data page.
    explicit TContatosEntidade(TF_Entidade2_Detalhe& form);
    ~TContatosEntidade();
    TContatosEntidade(const TContatosEntidade&) = delete;
    TContatosEntidade& operator=(const TContatosEntidade&) = delete;

    db::UpdateSQL Upd_Telefones{QStringLiteral("Upd_Telefones")};
    std::unique_ptr<db::Query> Q_Telefones;
    db::DataSource Ds_Telefones;
    db::UpdateSQL Upd_Email{QStringLiteral("Upd_Email")};
    std::unique_ptr<db::Query> Q_Email;
    db::DataSource Ds_emails;
    std::unique_ptr<db::Query> Q_TipoEmail;
    db::DataSource Ds_TipoEmail;

    ui::DBGrid* ccDBTableView1;  // the telephones
    ui::SpeedButton* B_Adiciona;
    ui::SpeedButton* B_Exclui;
    ui::DBGrid* grdEmail;
    ui::SpeedButton* SpeedButton24;  // "&Adiciona"
    ui::SpeedButton* SpeedButton25;  // "E&xclui"

    // The page or the three fields by the telemarketing setting, and both lists
    // for the row's entity.
    void FormShow();
    // Both lists again for the row's entity (a pending row posted first).
    void Reabre();
    // Posts the e-mail row being edited.
    void PostaEmail();
    // Posts it only when both its type and its address are filled.
    void PostaEmailCompleto();
    // With OBRIGATORIEDADE_TELEFONE 1 and telemarketing, the entity needs one
    // telephone row (aborts with the message otherwise).
    void VerificaTelefoneObrigatorio();

    void dbeTelefoneExit(QObject* sender);
    void dbeFAXExit(QObject* sender);
    void DBEdit1Exit(QObject* sender);
    void ccDBTableView1NUMERO_TELEFONEPropertiesValidate(QObject* sender, ui::GridColumn& column, QVariant& value,
                                                        QString& error);
    void B_AdicionaClick(QObject* sender);
    void B_ExcluiClick(QObject* sender);
    void Q_TelefonesAfterInsert(db::DataSet& dataSet);
    void Q_TelefonesBeforePost(db::DataSet& dataSet);
    void Q_TelefonesAfterPost(db::DataSet& dataSet);
    void Q_TelefonesAfterDelete(db::DataSet& dataSet);
    void SpeedButton24Click(QObject* sender);
    void SpeedButton25Click(QObject* sender);
    void Q_EmailBeforeOpen(db::DataSet& dataSet);
    void Q_EmailAfterInsert(db::DataSet& dataSet);
    void Q_EmailBeforePost(db::DataSet& dataSet);
    void Q_EmailAfterPost(db::DataSet& dataSet);
    void Q_EmailAfterDelete(db::DataSet& dataSet);
    void Q_EmailAfterScroll(db::DataSet& dataSet);
    void Ds_emailsDataChange();

private:
    void CriaConsultas();
    void ConstroiPaginas();
    void LigaCamposTelefone();
    void MostraTelefones(bool lista);
    // The entity row's id (0 when the form has no row).
    double IdEntidade() const;
    void Abre(db::Query& q);
    // Writes the cached change of a list into the open transaction.
    static void GravaJa(db::DataSet& q);

    TF_Entidade2_Detalhe& form_;
    int ouvinteEmail_ = 0;
};

}  // namespace U_Entidade2_Detalhe
