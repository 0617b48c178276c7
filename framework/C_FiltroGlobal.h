#pragma once
// The filter builder of the older list form: the user writes a selection
// criterion (helped by operator buttons that append comparisons whose values
// become bound parameters) and chooses sort columns; Filtro returns the new
// statement, which has been tried against the database first. A criterion typed
// by hand is accepted only in the safe form U_CriterioSeguro describes; the extra
// condition the caller sets is the caller's own code.
#include <QString>
#include <QStringList>
#include <vector>

#include "framework/C_Global_Form5.h"
#include "platform/db/Query.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Translation.h"

namespace C_FiltroGlobal {

// The lists of the dialog (TListBox).
using TListBox = ui::ListBox;

// One parameter of the filter: value, name, data type.
struct TParametroFiltro {
    db::Value Valor;
    QString Nome;
    db::ValueKind Tipo = db::ValueKind::Null;
};

class TF_FiltroGlobal : public C_Global_Form5::TF_Global_Form5 {
public:
    explicit TF_FiltroGlobal(QObject* owner = nullptr);

    ui::Translation* siLang_F_FiltroGlobal;
    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;
    ui::PageControl* PageControl1;
    ui::TabSheet* TabSheet1;
    ui::TabSheet* TabSheet2;
    TListBox* ListFieldWhere;
    ui::Memo* MemoWhere;
    ui::SpeedButton* SpeedButton1;
    ui::SpeedButton* SpeedButton2;
    ui::GroupBox* GroupBox1;
    ui::SpeedButton *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6, *SpeedButton7, *SpeedButton8,
        *SpeedButton9, *SpeedButton10, *SpeedButton11, *SpeedButton12, *SpeedButton13, *SpeedButton14, *SpeedButton15,
        *SpeedButton16;
    TListBox* ListFieldOrder;
    TListBox* ListFieldOrderSelect;
    ui::Button* B_adiciona;
    ui::Button* B_Remove;
    ui::CheckBox* ckDesc;
    db::Query Query1;

    db::Query* MTable = nullptr;
    QString StrWhere;
    QString SQLCommand;
    QString ResultCommand;
    std::vector<TParametroFiltro> ParametersValues;
    int ParametersCount = 0;
    QString Valor;
    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;

    // The new statement; when cancelled, the query's current one. With Oculto the
    // OK step runs without showing anything.
    QString Filtro(db::Query& MainTable, bool Oculto);
    // Asks a value and returns one comparison for the selected column.
    QString Expressao(const QString& titulo, const QString& operador);
    // Asks a value and returns one pattern comparison: 1 starts with, 2 contains,
    // 3 ends with.
    QString ExpressaoLike(int opcao);

    void B_OKClick(QObject* sender);
    void B_CancelaClick(QObject* sender);
    void SpeedButton1Click(QObject* sender);
    void SpeedButton2Click(QObject* sender);
    void SpeedButton12Click(QObject* sender);
    void B_adicionaClick(QObject* sender);
    void B_RemoveClick(QObject* sender);

private:
    QString FormataValor(const QString& valor);
    QString FormataOrdem(const QString& texto);
    void Acrescenta(const QString& texto);
    QString NovoParametro(const db::Value& valor, db::ValueKind tipo);
    QStringList NomesParametros() const;
    // The criterion as it goes into the statement (literals bound).
    QString CriterioSeguro();
};

}  // namespace C_FiltroGlobal
