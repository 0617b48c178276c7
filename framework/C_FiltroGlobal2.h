#pragma once
// The filter builder of the newer list form: the user fills rows of criteria
// (connector, column, operator, values); on OK the list's statement gets them as
// its condition between its marker lines, every value a bound parameter typed
// after its column, and is reopened once a trial of it has passed.
#include <QString>
#include <vector>

#include "framework/C_Global_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCGrids.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Translation.h"

namespace C_FiltroGlobal2 {

class TF_FiltroGlobal2 : public C_Global_Form5::TF_Global_Form5 {
public:
    explicit TF_FiltroGlobal2(QObject* owner = nullptr);
    ~TF_FiltroGlobal2() override;

    // The criteria rows: CONECTOR, CAMPO, OPERADOR, VALOR1, VALOR2. A query on
    // "Data_Base" that reads no rows; its update object has only comments, so
    // the rows live in its cache only. Open once the library is bound.
    db::Query Q_Criterio;
    db::UpdateSQL Upd_Criterio{QStringLiteral("Upd_Criterio")};
    db::DataSource DS_Criterio{&Q_Criterio};
    ui::Translation* siLang_F_FiltroGlobal2;
    // The grid shows eight criteria rows; the controls below edit the current one.
    ui::DBCtrlGrid* DBCtrlGrid1;
    ui::DBComboBox* DBComboBox3;
    ui::DBComboBox* DBComboBox1;
    ui::DBComboBox* DBComboBox2;
    ui::DBEdit* DBEdit1;
    ui::DBEdit* DBEdit2;
    ui::DBNavigator* DBNavigator1;
    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;
    db::Query QryTeste;

    std::vector<db::Value> ParametersValues;
    QString CampoDefault;
    bool OK = false;

    // Shows the criteria; on OK rewrites and reopens MTable.
    void Filtro(db::Query& MTable);

    void Q_CriterioAfterInsert(db::DataSet& dataSet);
    void DBEdit1Click(QObject* sender);
    void DBEdit2Click(QObject* sender);
    void DBComboBox2Change(QObject* sender);

private:
    struct Parametro {
        QString nome;
        db::Value valor;
        db::ValueKind tipo;
    };
    // The condition lines of the rows, and the parameters they bind.
    QStringList LinhasCriterio(db::Query& MTable, std::vector<Parametro>& parametros);
    QString ParteValor(const db::Field& campo, const QString& operador, std::vector<Parametro>& parametros,
                       QStringList& usados);
    void Atribui(db::Query& alvo, db::Query& MTable, const std::vector<Parametro>& parametros);
    bool TestaCriterio(const QStringList& linhas, db::Query& MTable, const std::vector<Parametro>& parametros);
    void AbreCriterio();
    QStringList nomesProprios_;
};

}  // namespace C_FiltroGlobal2
