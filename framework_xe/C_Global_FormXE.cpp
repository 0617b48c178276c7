#include "framework_xe/C_Global_FormXE.h"

#include "platform/db/Field.h"

namespace C_Global_FormXE {

TCF_Global_FormXE::TCF_Global_FormXE(QObject* owner) : TCF_Global_FormXE(owner, "TCF_Global_FormXE") { Created(); }

TCF_Global_FormXE::TCF_Global_FormXE(QObject* owner, const char* className) : TF_Global_Form5(owner, className) {
    SetBorderStyle(ui::BorderStyle::Single);
    KeyPreview = true;
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
}

void TCF_Global_FormXE::FormKeyPress(QObject*, QChar& key) {
    // Only a data grid keeps Enter (as a column step); a memo or a table view
    // passes it on like any other control.
    ui::EnterRules regras;
    regras.memoKeepsEnter = false;
    regras.tableViewKeepsEnter = false;
    EnterToNextControl(key, regras);
}

void TCF_Global_FormXE::SetFlagField(db::DataSet& dataSet, const QStringList& fields, unsigned flags) {
    for (const QString& nome : fields) {
        db::Field& campo = dataSet.FieldByName(nome);
        campo.SetProviderFlags(flags);
        campo.SetRequired(false);
    }
}

void TCF_Global_FormXE::SetFlagKey(db::DataSet& dataSet, const QStringList& keys) {
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        db::Field& campo = dataSet.Fields(i);
        if (keys.contains(campo.FieldName(), Qt::CaseInsensitive))
            campo.SetProviderFlags(db::InUpdate | db::InWhere | db::InKey);
        else
            campo.SetProviderFlags(campo.ProviderFlags() & ~unsigned(db::InWhere));
    }
}

}  // namespace C_Global_FormXE
