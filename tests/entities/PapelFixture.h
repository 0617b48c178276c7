#pragma once
// A role form reached as the clerk reaches it: an active or inactive legal entity
// that passes the record form's checks, the demo user allowed to register the
// role, the role's radio button and "&Detalhe" on the record form, and the role
// form driven by the test while it is shown.
#include <functional>

#include "EntidadeVerificacoesFixture.h"
#include "platform/ui/FormDriver.h"

namespace papeltest {

using namespace verificacoestest;

class PapelFixture : public Verificacoes {
protected:
    // `tipo`: the role type id the demo user may register.
    void PreparaPapel(int tipo) {
        Configura("VALIDAR_CNPJ_CPF = 0");
        fx.Insert("TARVO_VEN.SETUP_ENTIDADE", {{"ID_SETUP_ENTIDADE", 1}, {"USERNAME", u"demo"}});
        fx.Insert("TARVO_VEN.ITEM_SETUP_ENTIDADE", {{"ID_ITEM_SETUP_ENTIDADE", tipo}, {"ID_SETUP_ENTIDADE", 1},
                                                    {"ID_TIPO_ENTIDADE", tipo}, {"PERMISSAO_FULL", 1}});
    }
    void EntidadeValida(int id, int ativa = 1) {
        Entidade(id, {{"ATIVA", ativa}, {"CPF_CNPJ", QStringLiteral("1122233300%1").arg(id)}, {"CEP", u"78005-000"},
                      {"ENDERECO", u"RUA CONCEIÇÃO"}, {"NUMERO", u"10"}, {"BAIRRO", u"CENTRO"}, {"CIDADE", u"CUIABA"},
                      {"UF", u"MT"}, {"RG_INSCRICAO", u"ISENTO"}});
    }
    // "&Detalhe" on role `radio` of entity `id` opens the form `nome`; `roteiro`
    // drives it while it is shown.
    template <class TForm>
    void Detalhe(int id, ui::RadioButton* TF_Entidade2_Detalhe::*radio, const char* nome,
                 const std::function<void(TForm&, ui::FormDriver&)>& roteiro) {
        form->PreparaDetalhe(id, false);
        form->situacao = "A";
        form->FormShow(form);
        (form->*radio)->SetChecked(true);
        bool visto = false;
        dialogs.ExpectModal(QString::fromLatin1(nome), [&](ui::Form& f) {
            visto = true;
            ui::FormDriver d(f);
            roteiro(dynamic_cast<TForm&>(f), d);
        });
        form->bbEditTipoEntidadeClick(form->bbEditTipoEntidade);
        EXPECT_TRUE(visto);
    }
    int Linhas(const char* tabela, int entidade) {
        return fx.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE ID_ENTIDADE = %2")
                             .arg(QString::fromLatin1(tabela))
                             .arg(entidade))
            .AsInteger();
    }
};

}  // namespace papeltest
