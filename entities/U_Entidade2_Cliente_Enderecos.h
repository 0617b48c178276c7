#pragma once
// The addresses of the client: the billing address filled from its postal code
// (from the host's postal-code tables or from the postal-code service, as the
// configuration says), the postal-code searches, the keyboard filter of the
// coordinates and the map of a position. What fills an address from the service
// is shared with the delivery-place form.
#include <QString>
#include <QUrl>
#include <memory>

#include "platform/db/Query.h"

namespace U_CEP {
struct TDadosCEP;
}
namespace U_Entidade2_Cliente {
class TF_Entidade2_Cliente;
}
namespace ui {
class DBEdit;
class SpeedButton;
}  // namespace ui

namespace U_Entidade2_Cliente_Enderecos {

// The edits of one address and the fields they show.
struct TCamposEndereco {
    db::DataSet* dados = nullptr;
    const char *cep, *endereco, *bairro, *cidade, *uf;
    ui::DBEdit *edCEP, *edEndereco, *edBairro, *edCidade, *edUF, *edNumero;
};

// Street and district enabled (window colour) or locked (menu colour); city and
// state always locked.
void HabilitaCampos(const TCamposEndereco& c, bool habilitar);
// The service's street, district, municipality and state (and code when comCEP)
// into the address; the street and district edits locked when the service gave
// them, free otherwise; the focus goes to the house number.
void PreencheDoServico(const TCamposEndereco& c, const U_CEP::TDadosCEP& dados, bool comCEP);

// Whether the configuration asks for the postal-code service.
bool UsaServicoCEP();

// The city of a postal code from the host's tables (joined by
// CEP.CODIGO_CIDADE = ID_CIDADE): its DESCRICAO and UF; nulls when none.
std::unique_ptr<db::Query> ConsultaCidade();
bool CidadeDoCEP(db::Query& qryCidade, const QString& cep, db::Value& descricao, db::Value& uf);
// Warns "CEP Inválido!!" when no city has the code (CIDADE.CODIGO) the postal
// code's city refers to; an empty code is not checked.
void AvisaCEPInvalido(const QString& cep);
// The search over the postal-code table: code, street, city and state.
QString SQLPesquisaCEP();

// The key filter of a latitude or longitude edit: digits, one leading "-", one
// "." and the editing keys pass; Ctrl+C, Ctrl+V and Ctrl+X pass as they are.
void FiltraCoordenada(QChar& key, const QString& texto);

// The public map page at a position: the configured host, the path
// "/maps/search/" and the position as the query.
QUrl EnderecoMapa(const QString& latitude, const QString& longitude);
// Opens that page with the desktop's browser, or warns when a coordinate is missing.
void MostraMapa(const QString& latitude, const QString& longitude);

// The "Endereços" tab of the client form.
class TEnderecosCliente {
public:
    explicit TEnderecosCliente(U_Entidade2_Cliente::TF_Entidade2_Cliente& form);
    ~TEnderecosCliente();

    std::unique_ptr<db::Query> qryCidade;

    // Exit of the billing postal code.
    void CEPCobrancaExit();
    // Search beside the billing street: the local postal-code table.
    void PesquisaEnderecoClick();
    // Search beside the billing postal code (also F3 there).
    void PesquisaCEPClick();
    void HabilitaCobranca(bool habilitar);

private:
    void PelaTabela(const QString& cep);
    void PeloServico(const QString& cep);
    void PesquisaNaTabela();
    bool Editando() const;
    bool Estrangeiro() const;
    db::Field& Campo(const char* nome) const;
    TCamposEndereco Cobranca() const;

    U_Entidade2_Cliente::TF_Entidade2_Cliente& form_;
    ui::SpeedButton* sbPesquisaCEPCobranca;
    bool saindo_ = false;
};

}  // namespace U_Entidade2_Cliente_Enderecos
