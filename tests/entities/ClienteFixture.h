#pragma once
// The client form of an entity opened from the master record as its show set-up
// leaves it, on a company with one registered postal code and one situation.
#include "entities/U_Entidade2_Cliente.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "platform/sys/Abort.h"
#include "tests/framework/LibraryFixture.h"

namespace clientetest {

using namespace U_Entidade2_Cliente;
using namespace U_Entidade2_Detalhe;

class ClienteFixture : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        SetCompany(1);
        fx.Insert("TARVO.CONFIG_TARVO", {{"UTILIZA_WEBSERVICE_CEP", 0}, {"TOTAL_ITENS_NOTA", 20}});
        fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}, {"RAMO_ATIVIDADE", u"COM"}});
        fx.Insert("TARVO_FIN.PARAMETROS", {{"ID_PARAMETRO", 1}, {"CODIGO_EMPRESA", 1}, {"PERCENTUAL_MORA_DIARIA", 0.33}});
        fx.Insert("TARVO_FIN.SITUACAO_CLIENTE",
                  {{"CODIGO_SITUACAO", 1}, {"SEQUENCIAL_SITUACAO_CLIENTE", 10}, {"DESCRICAO", u"LIBERADO"}});
        fx.Insert("TARVO_FIN.CIDADE", {{"ID_CIDADE", 5}, {"CODIGO", 5}, {"DESCRICAO", u"CUIABA"}, {"UF", u"MT"}});
        fx.Insert("TARVO_FIN.CEP", {{"CEP", u"78000000"}, {"CODIGO_CIDADE", 5}});
        fabricaSefaz = std::exchange(CriaConsultaSefaz, nullptr);
        master = new TF_Entidade2_Detalhe;
        F_Entidade2_Detalhe = master;
    }
    void TearDown() override {
        if (form) form->Free();
        if (master) master->Free();
        CriaConsultaSefaz = fabricaSefaz;
        if (fx.Connection().InTransaction()) fx.Connection().Rollback();
        LibraryFixture::TearDown();
    }
    void Entidade(int id, const char* tipo = "J", const char* cep = "78000000") {
        fx.Insert("TARVO_VEN.ENTIDADE",
                  {{"ID_ENTIDADE", id}, {"CODIGO_ENTIDADE", id}, {"NOME", u"MERCADO BOA VISTA"}, {"FANTASIA", u"BOA VISTA"},
                   {"TIPO_ENTIDADE", QString::fromLatin1(tipo)}, {"ATIVA", 1}, {"CPF_CNPJ", u"11222333000181"},
                   {"CIDADE", u"CUIABA"}, {"UF", u"MT"}, {"CEP", QString::fromLatin1(cep)}, {"IGNORAR_CONSULTA_SEFAZ", 0}});
    }
    // A client with the exchange type and payment kind its constraints ask for;
    // its situation is chosen on the form.
    void Cliente(int id) {
        fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", id}, {"ID_ENTIDADE", id}, {"RAZAO_SOCIAL", u"MERCADO"},
                                        {"ORIGEM", u"C"}, {"EXPORTAR_MODULO_PDV", 0},
                                        {"TIPO_TROCA", u"CH"}, {"ESPECIE_PAGAMENTO", u"CO"}, {"CEP_COBRANCA", u"78000000"}});
        fx.Insert("TARVO_VEN.RELACIONAMENTO_ENTIDADE",
                  {{"ID_RELACIONAMENTO_ENTIDADE", id}, {"ID_ENTIDADE", id}, {"ID_TIPO_ENTIDADE", 1}});
    }
    // The client form of entity `id` as its show set-up leaves it, with a
    // situation chosen.
    TF_Entidade2_Cliente& Abre(int id) {
        master->PreparaDetalhe(id, false);
        form = new TF_Entidade2_Cliente;
        form->FormShow(form);
        Campo("CODIGO_SITUACAO").SetAsInteger(1);
        return *form;
    }
    db::Field& Campo(const char* nome) const { return form->qryCliente->FieldByName(QString::fromLatin1(nome)); }
    // Runs a step that may end silently; false when it did.
    static bool Passa(const std::function<void()>& passo) {
        try {
            passo();
            return true;
        } catch (const Abort&) {
            return false;
        }
    }
    bool Posta() {
        return Passa([this] { form->qryCliente->Post(); });
    }
    // Back to the row as read, in edit.
    void Reinicia() {
        form->qryCliente->Cancel();
        form->qryCliente->CancelUpdates();
        form->qryCliente->Edit();
        Campo("CODIGO_SITUACAO").SetAsInteger(1);
    }
    db::Value Valor(const QString& sql) { return fx.Scalar(sql); }

    TF_Entidade2_Detalhe* master = nullptr;
    TF_Entidade2_Cliente* form = nullptr;
    TFabricaFormulario fabricaSefaz;
};

}  // namespace clientetest
