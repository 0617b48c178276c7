#pragma once
// The client of the freight payment-card service: its SOAP interface
// WSTransacional with its one generic operation `execute` (a context name and a
// list of key/value fields in, a list of key/value pairs out), the message types
// with the "specified" flag of each property, the contexts and the field keys,
// their registration with the SOAP layer (once, when the library loads) and the
// binding GetWSTransacional.
//
// The service speaks document/literal SOAP 1.1 over HTTPS, its certificate always
// verified. Its base address, target namespace, CA file, client certificate and
// key with the key's password, and the time-outs are the installation's settings
// of the group PamCard; the endpoint and description paths are the service's own.
#include <QString>
#include <memory>
#include <vector>

namespace net {
class SoapClient;
}

namespace WS_PamCard {

// One key/value pair. A property that was never set is left out of a message.
class fieldTO {
public:
    const QString& key() const { return Fkey; }
    void key(const QString& value);
    bool key_Specified() const { return Fkey_Specified; }
    const QString& value() const { return Fvalue; }
    void value(const QString& value);
    bool value_Specified() const { return Fvalue_Specified; }

private:
    QString Fkey, Fvalue;
    bool Fkey_Specified = false, Fvalue_Specified = false;
};

// The request's fields, in order; an empty slot reaches the service as nothing.
using Array_Of_fieldTO = std::vector<std::unique_ptr<fieldTO>>;

// One request: the context and its fields. It owns its fieldTO objects, which
// go with it.
class requestTO {
public:
    const QString& context() const { return Fcontext; }
    void context(const QString& value);
    bool context_Specified() const { return Fcontext_Specified; }
    const Array_Of_fieldTO& fields() const { return Ffields; }
    void fields(Array_Of_fieldTO value);
    bool fields_Specified() const { return Ffields_Specified; }

private:
    QString Fcontext;
    Array_Of_fieldTO Ffields;
    bool Fcontext_Specified = false, Ffields_Specified = false;
};

// The answer: its pairs in answer order (none when the answer has no result).
using responseTO = std::vector<fieldTO>;

class WSTransacional {
public:
    virtual ~WSTransacional();
    // One synchronous call. A transport failure raises net::HttpError, a SOAP
    // fault net::SoapFault, a failure status without envelope net::SoapError.
    virtual responseTO execute(const requestTO& arg0) = 0;
};

// The business function of a request, in ordinal order; its name is the
// request's context.
enum TContext {
    cFinCard, cFindFavored, cFindRNTRC, cFindFleet, cInsertCardFreight, cInsertFreightContract, cCancelTrip,
    cCloseFreightContract
};

// The field keys, in ordinal order (ContextName and FieldKey give their texts).
// fCartaoNum and fCartaoNumero share a key; fFreteItemTipo and fFreteItemValor
// are templates whose "%s" stands for the freight item's number.
enum TFields {
    fContratanteDocNum, fUnidadeDocTipo, fUnidadeDocNum, fCartaoNum,
    fFavorecidoDocNum, fFavorecidoDocTipo, fFavorecido2DocNum, fFavorecido2DocTipo,
    fObterCartao, fObterConta, fFavorecidoDocQtde, fFavorecidoDoc1Tipo,
    fFavorecidoDoc1Num, fFavorecidoDoc2Tipo, fFavorecidoDoc2Num, fVeiculoQtde,
    fVeiculo1Placa, fVeiculo2Placa, fVeiculo3Placa, fVeiculo4Placa,
    fCartaoNumero, fCartaoNumControle, fCartaoPortadorDocTipo, fCartaoPortadorDocNum,
    fCartaoPortadorRg, fCartaoPortadorUfrg, fCartaoPortadorRgEmissorId, fCartaoPortadorRgEmissaoData,
    fCartaoPortadorRntrc, fCartaoPortadorNome, fCartaoPortadorDataNasc, fCartaoPortadorNacionalidadeId,
    fCartaoPortadorNaturalidadeIbge, fCartaoPortadorSexo, fCartaoPortadorEndLogradouro, fCartaoPortadorEndNum,
    fCartaoPortadorEndCocomplemento, fCartaoPortadorEndBairro, fCartaoPortadorEndCidade, fCartaoPortadorEndUf,
    fCartaoPortadorEndPais, fCartaoPortadorEndCep, fCartaoPortadorEndPropTipoId, fCartaoPortadorEndResideDesde,
    fCartaoPortadorTelFoneDdd, fCartaoPortadorTelFoneNum, fCartaoPortadorCelOperadoraId, fCartaoPortadorCelDdd,
    fCartaoPortadorCelNumero, fCartaoPortadorEmail, fCartaoEmpresaNome, fCartaoEmpresaCnpj,
    fCartaoEmpresaRntrc, fFavorecidoQtde, fFavorecido1Tipo, fFavorecido1Nome,
    fFavorecido1DataNascimento, fFavorecido1EndLogradouro, fFavorecido1EndNum, fFavorecido1EndBairro,
    fFavorecido1EndComplemento, fFavorecido1EndCep, fFavorecido1TelefoneDdd, fFavorecido1TelefoneNum,
    fFavorecido1MeioPagamento, fFavorecido1CartaoNum, fFavorecido1EmpresaNome, fFavorecido1EmpresaCnpj,
    fFavorecido1EmpresaRntrc, fFavorecido1Doc1Tipo, fFavorecido1DocQtde, fFavorecido1Doc1Num,
    fContratoNum, fIdCliente, fDataPartida, fDataTermino,
    fVeiculo1Rntrc, fVeiculo2Rntrc, fVeiculo3Rntrc, fVeiculo4Rntrc,
    fDistanciaKm, fCargaTipo, fCargaNatureza, fCargaPeso,
    fCargaPerfilId, fDocQtde, fDoc1Tipo, fDoc1Num,
    fDoc1Serie, fDoc1Quantidade, fDoc1Especie, fDoc1Cubagem,
    fDoc1Natureza, fDoc1Peso, fDoc1MercadoriaValor, fDoc1PessoafiscalQtde,
    fDoc1Pessoafiscal1Tipo, fDoc1Pessoafiscal1DocTipo, fDoc1Pessoafiscal1DocNum, fDoc1Pessoafiscal1Nome,
    fDoc1Pessoafiscal1EndLogradouro, fDoc1Pessoafiscal1EndNum, fDoc1Pessoafiscal1EndComplemento, fDoc1Pessoafiscal1EndBairro,
    fDoc1Pessoafiscal1EndCidadeIbge, fDoc1Pessoafiscal1EndCep, fDoc2Tipo, fDoc2Num,
    fDoc2Serie, fDoc2Quantidade, fDoc2Especie, fDoc2Cubagem,
    fDoc2Natureza, fDoc2Peso, fDoc2MercadoriaValor, fDoc2PessoafiscalQtde,
    fDoc2Pessoafiscal1Tipo, fDoc2Pessoafiscal1DocTipo, fDoc2Pessoafiscal1DocNum, fDoc2Pessoafiscal1Nome,
    fDoc2Pessoafiscal1EndLogradouro, fDoc2Pessoafiscal1EndNum, fDoc2Pessoafiscal1EndComplemento, fDoc2Pessoafiscal1EndBairro,
    fDoc2Pessoafiscal1EndCidadeIbge, fDoc2Pessoafiscal1EndCep, fDoc2Pessoafiscal2Tipo, fDoc2Pessoafiscal2DocTipo,
    fDoc2Pessoafiscal2DocNum, fDoc2Pessoafiscal2Nome, fDoc2Pessoafiscal2EndLogradouro, fDoc2Pessoafiscal2EndNum,
    fDoc2Pessoafiscal2EndComplemento, fDoc2Pessoafiscal2EndBairro, fDoc2Pessoafiscal2EndCidadeIbge, fDoc2Pessoafiscal2EndCep,
    fDoc3Tipo, fDoc3Num, fDoc3Serie, fDoc3Quantidade,
    fDoc3Especie, fDoc3Cubagem, fDoc3Natureza, fDoc3Peso,
    fDoc3MercadoriaValor, fDoc3PessoafiscalQtde, fDoc3Pessoafiscal1Tipo, fDoc3Pessoafiscal1DocTipo,
    fDoc3Pessoafiscal1DocNum, fDoc3Pessoafiscal1Nome, fDoc3Pessoafiscal1EndLogradouro, fDoc3Pessoafiscal1EndNum,
    fDoc3Pessoafiscal1EndComplemento, fDoc3Pessoafiscal1EndBairro, fDoc3Pessoafiscal1EndCidadeIbge, fDoc3Pessoafiscal1EndCep,
    fDoc3Pessoafiscal2Tipo, fDoc3Pessoafiscal2DocTipo, fDoc3Pessoafiscal2DocNum, fDoc3Pessoafiscal2Nome,
    fDoc3Pessoafiscal2EndLogradouro, fDoc3Pessoafiscal2EndNum, fDoc3Pessoafiscal2EndComplemento, fDoc3Pessoafiscal2EndBairro,
    fDoc3Pessoafiscal2EndCidadeIbge, fDoc3Pessoafiscal2EndCep, fDoc4Tipo, fDoc4Num,
    fDoc4Serie, fDoc4Quantidade, fDoc4Especie, fDoc4Cubagem,
    fDoc4Natureza, fDoc4Peso, fDoc4MercadoriaValor, fDoc4PessoafiscalQtde,
    fDoc4Pessoafiscal1Tipo, fDoc4Pessoafiscal1DocTipo, fDoc4Pessoafiscal1DocNum, fDoc4Pessoafiscal1Nome,
    fDoc4Pessoafiscal1EndLogradouro, fDoc4Pessoafiscal1EndNum, fDoc4Pessoafiscal1EndComplemento, fDoc4Pessoafiscal1EndBairro,
    fDoc4Pessoafiscal1EndCidadeIbge, fDoc4Pessoafiscal1EndCep, fDoc4Pessoafiscal2Tipo, fDoc4Pessoafiscal2DocTipo,
    fDoc4Pessoafiscal2DocNum, fDoc4Pessoafiscal2Nome, fDoc4Pessoafiscal2EndLogradouro, fDoc4Pessoafiscal2EndNum,
    fDoc4Pessoafiscal2EndComplemento, fDoc4Pessoafiscal2EndBairro, fDoc4Pessoafiscal2EndCidadeIbge, fDoc4Pessoafiscal2EndCep,
    fRotaId, fRotaNome, fOrigemCidadeIbge, fOrigemCidadeLatitude,
    fOrigemCidadeLongitude, fOrigemCidadeCep, fDestinoCidadeIbge, fDestinoCidadeLatitude,
    fDestinoCidadeLongitude, fDestinoCidadeCep, fPontoQtde, fPonto1PaisNome,
    fObterUf, fVeiculoCategoria, fPedagioCartaoNum, fPedagioIdavolta,
    fPedagioObterPraca, fPedagioRoteirizar, fPedagioSolucaoId, fPostoQtde,
    fPosto1DocNum, fFreteValorBruto, fFreteItemQtde, fFreteItem1Tipo,
    fFreteItem1TarifaQuantidade, fFreteItem1Valor, fParcelaQtde, fParcela1Data,
    fParcela1EfetivacaoTipo, fParcela1FavorecidoId, fParcela1NumCliente, fParcela1StatusId,
    fParcela1Tipo, fParcela1Valor, fCargaValorunitario, fDiferencafreteCredito,
    fDiferencafreteDebito, fDiferencafreteTarifamotorista, fComprovacaoObservacao, fFreteItem2Tipo,
    fFreteItem2TarifaQuantidade, fFreteItem2Valor, fDoc1Pessoafiscal2Tipo, fDoc1Pessoafiscal2DocTipo,
    fDoc1Pessoafiscal2DocNum, fDoc1Pessoafiscal2Nome, fDoc1Pessoafiscal2EndLogradouro, fDoc1Pessoafiscal2EndNum,
    fDoc1Pessoafiscal2EndComplemento, fDoc1Pessoafiscal2EndBairro, fDoc1Pessoafiscal2EndCidadeIbge, fDoc1Pessoafiscal2EndCep,
    fParcela1Subtipo, fParcela2Data, fParcela2EfetivacaoTipo, fParcela2FavorecidoId,
    fParcela2NumCliente, fParcela2StatusId, fParcela2Tipo, fParcela2Valor,
    fParcela2Subtipo, fPedagioTagEmissorId, fVeiculoAltodesempenhoIndicador, fCargaDestinacaocomercialIndicador,
    fRetornoFreteIndicador, fRetornoCep, fRetornoDistanciaKm, fCiotEmissorClienteDocTipo,
    fCiotEmissorClienteDocNum, fCiotEmissorClienteNome, fCiotEmissorClienteRntrc, fContratacaoTipo,
    fPedagioRoteirizarTipo, fId, fAnttCiotNum, fAnttCancelamentoMotivo,
    fFreteItemTipo, fFreteItemValor
};

// "FindCard" ... "CloseFreightContract".
QString ContextName(TContext context);
// The dotted key, for the two templates with their "%s".
QString FieldKey(TFields field);

// Registers WSTransacional (document/literal, empty SOAP action) and the types
// requestTO, fieldTO and responseTO under the namespace of the setting
// PamCard/Namespace; the unit's initialisation, run once at load.
void RegistraInterfaces();

// The interface bound to `HTTPRIO` when given (not owned), else to a client of
// its own. Addr empty: the endpoint under the setting PamCard/Address, or with
// UseWSDL the endpoint that the service's description there gives the service
// and port "WSTransacional". Raises, before anything is sent, when the address or
// the namespace is not set or the address is not an https:// one. The
// interface's registration is renewed from the settings, so that a changed
// namespace holds at once.
std::shared_ptr<WSTransacional> GetWSTransacional(bool UseWSDL = false, const QString& Addr = {},
                                                  net::SoapClient* HTTPRIO = nullptr);

}  // namespace WS_PamCard
