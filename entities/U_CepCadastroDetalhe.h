#pragma once
// The record form of a postal code: the code, its street and its city, whose
// name follows the city code as the user leaves it or picks a city in the search.
#include "framework/C_DetailGrid2.h"
#include "platform/db/DataSource.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"

namespace U_CepCadastroDetalhe {

class TF_CepCadastroDetalhe : public C_DetailGrid2::TF_DetailGrid2 {
public:
    // fonte: the register's rows, edited in place.
    TF_CepCadastroDetalhe(QObject* owner, db::DataSource& fonte);

    ui::DBEdit* DBEdit1;
    ui::DBEdit* DBEdit2;
    ui::DBEdit* DBEdit3;
    ui::SpeedButton* b_cep;
    ui::DBText* DBText1;

    void FormShow(QObject* sender) override;
    void b_cepClick(QObject* sender);
    // The city's name for the code left in the edit; empty for a code without a city.
    void DBEdit3Exit(QObject* sender);
    void DBEdit3KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
};

}  // namespace U_CepCadastroDetalhe
