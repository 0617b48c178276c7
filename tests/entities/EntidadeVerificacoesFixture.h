#pragma once
// The entity record form while an entity is typed: a company in Brazil that
// checks documents (no masks, so the texts stay as typed), or abroad with its
// own nomenclatures and masks; countries 55 and 595; one municipality with its
// postal codes.
#include <sqlite3.h>

#include "entities/U_Entidade2_Detalhe.h"
#include "tests/framework/LibraryFixture.h"

namespace verificacoestest {

using namespace U_Entidade2_Detalhe;

// Counts the statements the connection runs while it lives.
class ContaComandos {
public:
    explicit ContaComandos(sqlite3* banco) : banco_(banco) {
        sqlite3_trace_v2(banco_, SQLITE_TRACE_STMT, &ContaComandos::Conta, this);
    }
    ~ContaComandos() { sqlite3_trace_v2(banco_, 0, nullptr, nullptr); }
    int Total() const { return total_; }

private:
    static int Conta(unsigned, void* eu, void*, void*) {
        ++static_cast<ContaComandos*>(eu)->total_;
        return 0;
    }
    sqlite3* banco_;
    int total_ = 0;
};

class Verificacoes : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        fx.Insert("TARVO.CONFIG_TARVO", {{"CODIGO_PAIS_EMPRESA", 55},
                                         {"UTILIZA_WEBSERVICE_CEP", 0},
                                         {"VALIDAR_CNPJ_CPF", 1},
                                         {"UTILIZA_CONTROLE_CNPJ_TEMP", 0},
                                         {"VALIDAR_INSCRICAO_ESTADUAL", 0},
                                         {"APROVACAO_LIMITE_CREDITO", 0},
                                         {"MASCARA_CPF", u"999.999.999-99;0;_"},
                                         {"MASCARA_CNPJ", u"99.999.999/9999-99;0;_"}});
        fx.Insert("TARVO_FIS.PAIS", {{"ID_PAIS", 1}, {"CODIGO_PAIS", 55}, {"DESCRICAO", u"BRASIL"}});
        fx.Insert("TARVO_FIS.PAIS", {{"ID_PAIS", 2}, {"CODIGO_PAIS", 595}, {"DESCRICAO", u"PARAGUAI"}});
        fx.Insert("TARVO_FIN.CIDADE", {{"ID_CIDADE", 1}, {"CODIGO", 1}, {"DESCRICAO", u"CUIABA"}, {"UF", u"MT"}});
        fx.Insert("TARVO_FIN.CEP", {{"CEP", u"78005-000"}, {"LOGRADOURO", u"RUA CONCEIÇÃO"}, {"CODIGO_CIDADE", 1}});
        fabricaSefaz = std::exchange(CriaConsultaSefaz, nullptr);
        NovoFormulario();
    }
    void TearDown() override {
        if (form) form->Free();
        EsqueceFormulariosPapel();
        CriaConsultaSefaz = fabricaSefaz;
        if (fx.Connection().InTransaction()) fx.Connection().Rollback();
        LibraryFixture::TearDown();
    }
    void NovoFormulario() {
        if (form) form->Free();
        form = new TF_Entidade2_Detalhe;
        F_Entidade2_Detalhe = form;
    }
    // Configuration changed after the form read it.
    void Configura(const QString& atribuicoes) {
        fx.Exec("UPDATE \"TARVO.CONFIG_TARVO\" SET " + atribuicoes);
        form->Q_ConfigTarvo->Close();
        form->Q_ConfigTarvo->Open();
    }
    void Abroad() {
        Configura("CODIGO_PAIS_EMPRESA = 595, NOMENCLATURA_REGISTRO_EXTERIOR = 'RUC', "
                  "EXTERIOR_NOMENCLATURA_FISICA = 'CI', EXTERIOR_MASCARA_PESSOA_JURID = '99999999-9;0;_', "
                  "EXTERIOR_MASCARA_PESSOA_FISICA = '9.999.999;0;_'");
    }
    void Entidade(int id, testsupport::ColumnValues extra = {}) {
        testsupport::ColumnValues v = {{"ID_ENTIDADE", id}, {"CODIGO_ENTIDADE", id}, {"NOME", u"ENTIDADE"},
                                       {"TIPO_ENTIDADE", u"J"}, {"ATIVA", 1}, {"DOCUMENTO_TEMPORARIO", 0}};
        fx.Insert("TARVO_VEN.ENTIDADE", testsupport::WithValues(v, extra));
    }
    // A new row of that legal form ("J", "F", "E"), shown as FormShow lays it out.
    void Novo(const QString& tipo = QStringLiteral("J")) {
        form->PreparaDetalhe(0, true);
        form->situacao = "N";
        Campo("TIPO_ENTIDADE").SetAsString(tipo);
        form->FormShow(form);
    }
    // An existing row opened for change, in edit state.
    void Altera(int id) {
        form->PreparaDetalhe(id, false);
        form->situacao = "A";
        form->FormShow(form);
        form->qryEntidade->Edit();
    }
    // Leaves the document edit with this text typed; true when the exit went
    // through, false when it was refused.
    bool SaiDocumento(const QString& documento) {
        Campo("CPF_CNPJ").SetAsString(documento);
        try {
            form->dbeCPF_CNPJExit(form->dbeCPF_CNPJ);
            return true;
        } catch (const Abort&) {
            return false;
        }
    }
    db::Field& Campo(const char* nome) const { return form->qryEntidade->FieldByName(QString::fromLatin1(nome)); }

    TF_Entidade2_Detalhe* form = nullptr;
    TFabricaFormulario fabricaSefaz;
};

}  // namespace verificacoestest
