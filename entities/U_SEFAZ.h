#pragma once
// The taxpayer-registry consultation: `ObtemCadastro` asks the state registry
// for one document through the company's electronic-document manager, or
// through the states' NF-e web service when the company is set up for it, and
// reads the answer into a TXMLCadastro; an answer less than a day old comes from
// TARVO.CACHE_CADASTRO instead. The dialog "Consulta Cadastro" runs it for a
// state the user picks, checks the registry's postal code with the postal-code
// look-up and lets the user keep the registry's address or take the postal
// code's.
//
// Nothing here raises to the caller: a failure becomes the reason text
// (`MotivoRetorno`) and a result code. The manager's password and the
// certificate's pass phrase go only to the connection: never into an address,
// a progress text, a reason or a log.
#include <QString>

#include "entities/U_CEP.h"
#include "framework/Telas.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Form.h"
#include "platform/ui/StdCtrls.h"

namespace U_SEFAZ {

enum TTipoDocumentoConsulta { tdCNPJ, tdIE, tdCPF };

// One registry answer; every field is text, as the answer gives it.
struct TXMLCadastro {
    QString XML;               // the whole answer
    QString SituacaoRetorno;   // cStat
    QString MotivoRetorno;     // xMotivo, or the text of a failure
    QString SituacaoCadastro;  // cSit: "1" is an active registration
    QString Nome;
    QString Fantasia;
    QString CNPJ;
    QString IE;
    QString Endereco;
    QString Numero;
    QString Bairro;
    QString Cidade;
    QString CEP;
    QString UF;
    QString RegimeApuracao;
    QString CNAE;
};

class TF_SEFAZ : public ui::Form {
    Telas::TTela Tela{*this};

public:
    explicit TF_SEFAZ(QObject* owner = nullptr);
    ~TF_SEFAZ() override;

    double _CodigoEmpresa = 0;
    TTipoDocumentoConsulta _TipoDocumento = tdCNPJ;
    QString _Documento;
    // -1 nothing usable; 0 found and usable; 1 found, not active; 3 found, its
    // postal code unknown to the postal-code service; 9 that service failed.
    int _Resultado = -1;
    U_CEP::TF_CEP* _F_CEP = nullptr;
    int v_Height = 0;  // the height with the result panel shown
    TXMLCadastro XMLCadastro;

    ui::ComboBox* cmbUF;
    ui::Label* LTipoDocumento;
    ui::Edit* edDocumento;
    ui::Label* LProgresso;
    ui::Button* cxButton1;
    ui::Panel* Panel1;
    ui::Label* L_nome;
    ui::RadioButton* R_endereco1;
    ui::RadioButton* R_endereco2;
    ui::Label* L_cep;
    ui::Button* b_confirmar;

    // The dialog for a new document: returns _Resultado.
    int ConsultaNovoCNPJ(double CodigoEmpresa, const QString& CNPJ);
    // The consultation without the dialog's buttons: 0 active, 1 not active,
    // -1 no usable answer. The current company of the session decides the
    // parameters; CodigoEmpresa is not used.
    int ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF);
    void Inicializa(double CodigoEmpresa);
    QString NomeDocumento() const;
    // The text between the first "<tag>" and the first "</tag>" when both occur;
    // no namespaces, attributes or nesting are read.
    static QString GetValueTag(const QString& sTag, const QString& sXML);
    static bool FindString(const QString& sSubString, const QString& sString);
    // Fetches (or takes from the cache) and reads one answer; never raises.
    void ObtemCadastro(const QString& documento, const QString& UF, TXMLCadastro& cadastro);

    void cxButton1Click(QObject* sender);
    void b_confirmarClick(QObject* sender);
    void FormCreate(QObject* sender);
    void FormShow(QObject* sender);
    void FormDestroy(QObject* sender);
    // The result panel shown, the form at its full height (or taller when the
    // answer's texts ask for it); or hidden, the form shrunk by the panel.
    void MostraPainel(bool mostra);

private:
    void Progresso(const QString& texto);
    QString Texto(int n);
    void MostraCadastro();
    int Bloco112();
};

}  // namespace U_SEFAZ
