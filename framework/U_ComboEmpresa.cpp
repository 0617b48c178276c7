#include "framework/U_ComboEmpresa.h"

namespace U_ComboEmpresa {

void TComboEmpresa::Abre(db::Query& empresas, ui::ComboBox& combo) {
    empresas.Close();
    empresas.Open();
    codigos_.clear();
    QStringList nomes;
    for (empresas.First(); !empresas.Eof(); empresas.Next()) {
        codigos_.push_back(empresas.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
        nomes << empresas.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString();
    }
    combo.SetItems(nomes);
}

db::Value TComboEmpresa::Selecionada(const ui::ComboBox& combo) const {
    const int i = combo.ItemIndex();
    return i >= 0 && i < int(codigos_.size()) ? codigos_[std::size_t(i)] : db::Value();
}

void TComboEmpresa::Seleciona(ui::ComboBox& combo, const db::Value& empresa) const {
    for (std::size_t i = 0; i < codigos_.size(); ++i)
        if (!empresa.IsNull() && codigos_[i].AsFloat() == empresa.AsFloat()) {
            combo.SetItemIndex(int(i));
            return;
        }
    combo.SetItemIndex(-1);
}

}  // namespace U_ComboEmpresa
