/*
 * Shows the client role form modally over a master record and hands it to a test's callback. SetUp
 * stores the company and parameter rows, registers the form and creates the master. A test then
 * inserts its entity, and a client row if one should already exist, before Abre prepares the
 * master on that id and opens the role. TearDown frees the master before it rolls the rows back.
 */
#pragma once
// The client role form over the master record of one entity: the company, its
// parameters and the role factory, and how a test opens the role and looks at
// the shown form.
#include <functional>

#include "entities/U_Entidade2_Cliente.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "platform/ui/FormDriver.h"
#include "tests/framework/LibraryFixture.h"

class Entidade2Cliente : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        SetCompany(1);
        fx.Insert("TARVO.CONFIG_TARVO", {{"UTILIZA_WEBSERVICE_CEP", 0}});
        fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}, {"RAMO_ATIVIDADE", u"COM"}});
        fx.Insert("TARVO_FIN.PARAMETROS", {{"ID_PARAMETRO", 1}, {"CODIGO_EMPRESA", 1}, {"PERCENTUAL_MORA_DIARIA", 0.33}});
        U_Entidade2_Cliente::RegistraFormulario();
        master = new U_Entidade2_Detalhe::TF_Entidade2_Detalhe;
        U_Entidade2_Detalhe::F_Entidade2_Detalhe = master;
    }
    void TearDown() override {
        // The test still reaches TearDown when SetUp stops early, so the master may be null here.
        if (master) master->Free();
        U_Entidade2_Detalhe::EsqueceFormulariosPapel();
        fx.Connection().Rollback();
        LibraryFixture::TearDown();
    }
    void Entidade(int id, int ativa = 1) {
        fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", id}, {"CODIGO_ENTIDADE", id}, {"NOME", u"MERCADO BOA VISTA"},
                                         {"FANTASIA", u"BOA VISTA"}, {"TIPO_ENTIDADE", u"J"}, {"ATIVA", ativa},
                                         {"CPF_CNPJ", u"12345678000190"}, {"CIDADE", u"CUIABA"}, {"UF", u"MT"}});
    }
    // One number serves as client code, entity id and relationship id, so Cliente(31) belongs to
    // Entidade(31).
    void Cliente(int id, const char* origem = "C") {
        fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", id}, {"ID_ENTIDADE", id}, {"RAZAO_SOCIAL", u"MERCADO"},
                                        {"ORIGEM", QString::fromLatin1(origem)}, {"EXPORTAR_MODULO_PDV", 0}});
        fx.Insert("TARVO_VEN.RELACIONAMENTO_ENTIDADE",
                  {{"ID_RELACIONAMENTO_ENTIDADE", id}, {"ID_ENTIDADE", id}, {"ID_TIPO_ENTIDADE", 1}});
    }
    // Opens the client role of entity `id` from the master record and runs
    // `confere` on the shown form.
    void Abre(int id, const std::function<void(U_Entidade2_Cliente::TF_Entidade2_Cliente&)>& confere) {
        master->PreparaDetalhe(id, false);
        // Without this flag a form that never opened would skip every check in `confere` and the
        // test would still pass.
        bool visto = false;
        dialogs.ExpectModal("F_Entidade2_Cliente", [&](ui::Form& f) {
            visto = true;
            auto& cliente = static_cast<U_Entidade2_Cliente::TF_Entidade2_Cliente&>(f);
            confere(cliente);
            // The state is read after `confere`, because the callback may have started an edit.
            // Only then does closing ask about saving, and the answer No discards the changes.
            const db::DataSetState estado = cliente.qryCliente->State();
            if (estado == db::DataSetState::Edit || estado == db::DataSetState::Insert)
                dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::mrNo);
            f.SetModalResult(ui::mrCancel);
        });
        master->AbreFormularioPapel(U_Entidade2_Detalhe::TFormularioPapel::Cliente);
        EXPECT_TRUE(visto);
        EXPECT_EQ(U_Entidade2_Cliente::F_Entidade2_Cliente, nullptr) << "released after its showing";
    }
    static db::Field& Campo(U_Entidade2_Cliente::TF_Entidade2_Cliente& f, const char* nome) {
        return f.qryCliente->FieldByName(QString::fromLatin1(nome));
    }
    U_Entidade2_Detalhe::TF_Entidade2_Detalhe* master = nullptr;
};
