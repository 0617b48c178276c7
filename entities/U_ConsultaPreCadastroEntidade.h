#pragma once
// The pending client pre-registrations: searched on one grid column, converted
// into entities through the host's package (the new entity then opens in the
// record form) or cancelled with a reason. A user allowed to convert
// pre-registrations sees everyone's; any other user only his own. The list
// stays empty until the first search, and every conversion or cancellation
// searches again with the same search row.
#include <functional>

#include "framework/C_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace U_ConsultaPreCadastroEntidade {

class TF_ConsultaPreCadastroEntidade : public C_Form5::TF_Single_Form5 {
public:
    explicit TF_ConsultaPreCadastroEntidade(QObject* owner = nullptr);
    ~TF_ConsultaPreCadastroEntidade() override;

    db::Query MainTable;
    db::DataSource DS_MainTable{&MainTable};
    db::UpdateSQL UPD_MainTable{QStringLiteral("UPD_MainTable")};
    ui::DBGrid* cxGrid1;
    ui::ComboBox* cmbCampo;
    ui::ComboBox* cmbOperador;
    ui::Edit* edtConteudo;
    ui::SpeedButton* B_Localiza;
    ui::SpeedButton* B_Efetivar;
    ui::SpeedButton* B_Cancelar;

    // The designed statement, kept at show time.
    QString sqlAntiga;

    void FormShow(QObject* sender) override;
    // The chosen column compared, upper-cased by the database, with the typed
    // content upper-cased and trimmed (bound); an empty content lists every
    // visible pending pre-registration.
    void B_LocalizaClick(QObject* sender);
    void B_EfetivarClick(QObject* sender);
    void B_CancelarClick(QObject* sender);

    // The expression a grid column's field is searched by (fixed list).
    static QString ExpressaoCampo(const QString& campo);

private:
    // Runs a command, then the search again, also when the command fails.
    void PesquisaDepois(const std::function<void()>& comando);
    void Efetiva();
    void Cancela();
};

}  // namespace U_ConsultaPreCadastroEntidade
