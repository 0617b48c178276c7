#pragma once
// The record form of one rural property of a client. It has no query of its own
// for the property: every data control is bound to the client's property list
// (MainTable is that list's row). Below the property it keeps five lists of its
// own (crops, plots, partners, lessee contracts, land registrations), each edited
// in a small record form; a sub-row always refers to a stored property, so adding
// one to a new property saves the property first.
//
// The possession kind is chosen only while the property is new; the "Arrendatário"
// tab shows only for a leased property, the collection point only when the current
// company's line of business is agriculture.
#include <memory>
#include <vector>

#include "framework/C_DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace U_PropriedadeRuralDetalheArrendatario {
class TF_PropriedadeRuralDetalheArrendatario;
}
namespace U_PropriedadeRuralDetalheMatricula {
class TF_PropriedadeRuralDetalheMatricula;
}
namespace U_PropriedadeRuralCulturaDetalhe {
class TF_PropriedadeRuralCulturaDetalhe;
}
namespace U_PropriedadeRuralTalhaoDetalhe {
class TF_PropriedadeRuralTalhaoDetalhe;
}
namespace U_PropriedadeRuralSocioDetalhe {
class TF_PropriedadeRuralSocioDetalhe;
}

namespace U_PropriedadeRuralDetalhe {

class TF_PropriedadeRuralDetalhe : public C_DetailGrid5::TF_DetailGrid5 {
public:
    // propriedade: the source of the client's property list; owner: the client form.
    TF_PropriedadeRuralDetalhe(db::DataSource& propriedade, QObject* owner = nullptr);
    ~TF_PropriedadeRuralDetalhe() override;

    ui::PageControl* PageControl1;
    ui::TabSheet *tsGeral, *tsDadosTecnicos, *tsArrendatario, *tsMatriculas, *tsCultura, *tsTalhao, *tsProfissionais,
        *tsSocios;
    ui::DBRadioGroup* rgTipoPosse;
    ui::Panel* pnlPostoColeta;
    ui::DBEdit *DBEditCep, *DBEditInscricaoEstadual;
    ui::Button* B_ConsultaCep;

    std::unique_ptr<db::Query> Q_CulturaSafra, Q_Talhao, Q_Socios, Q_Arrendatario, Q_Matricula;
    db::UpdateSQL Upd_CulturaSafra{QStringLiteral("Upd_CulturaSafra")}, Upd_Talhao{QStringLiteral("Upd_Talhao")},
        Upd_Socios{QStringLiteral("Upd_Socios")}, Upd_Arrendatario{QStringLiteral("Upd_Arrendatario")},
        Upd_Matricula{QStringLiteral("Upd_Matricula")};
    db::DataSource Ds_CulturaSafra, DS_Talhao, DS_Socios, DS_Arrendatario, DS_Matricula;

    U_PropriedadeRuralCulturaDetalhe::TF_PropriedadeRuralCulturaDetalhe* F_PropriedadeRuralCulturaDetalhe = nullptr;
    U_PropriedadeRuralTalhaoDetalhe::TF_PropriedadeRuralTalhaoDetalhe* F_PropriedadeRuralTalhaoDetalhe = nullptr;
    U_PropriedadeRuralSocioDetalhe::TF_PropriedadeRuralSocioDetalhe* F_PropriedadeRuralSocioDetalhe = nullptr;
    U_PropriedadeRuralDetalheArrendatario::TF_PropriedadeRuralDetalheArrendatario*
        F_PropriedadeRuralDetalheArrendatario = nullptr;
    U_PropriedadeRuralDetalheMatricula::TF_PropriedadeRuralDetalheMatricula* F_PropriedadeRuralDetalheMatricula =
        nullptr;

    void FormShow(QObject* sender) override;
    void rgTipoPosseClick(QObject* sender);
    // Leaving "CEP": a registered postal code gives the city and state (and the
    // address when none was typed); an unknown one stops with its message.
    void DBEditCepExit(QObject* sender);
    void B_ConsultaCepClick(QObject* sender);

private:
    struct Lista;
    void CriaListas();
    void LigaLista(const Lista& l);
    void AbreListas();
    void Adiciona(const Lista& l);
    void Modifica(const Lista& l);
    void Exclui(const Lista& l);
    // Saves a property still being inserted (or, with `tambemEmEdicao`, one in
    // edit) and puts it back into edit, so that a sub-row can refer to it.
    void GravaPropriedade(bool tambemEmEdicao);
    void DefaultsNovaLinha(const Lista& l, db::DataSet& d);
    db::Value IdPropriedade() const;

    db::DataSource& propriedade_;
    std::vector<Lista> listas_;
};

}  // namespace U_PropriedadeRuralDetalhe
