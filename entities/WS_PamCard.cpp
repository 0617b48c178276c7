/*
 * Calls the freight payment-card SOAP service, whose one registered operation, execute, takes a
 * context name with a list of key/value pairs and answers with another list of pairs. ContextName
 * and FieldKey turn the enumerations into the texts a request needs. GetWSTransacional reads the
 * settings, registers the message types if needed, settles the endpoint and returns a Transacional
 * bound to it, whose execute converts the request to variant maps and the answer back to fieldTO
 * pairs. The registration is shared state in net::SoapRegistry, renewed when the namespace setting
 * has changed. Unusable settings are reported as std::runtime_error.
 */
#include "entities/WS_PamCard.h"

#include <QUrl>
#include <iterator>
#include <stdexcept>

#include "platform/net/SoapClient.h"
#include "platform/net/Wsdl.h"
#include "platform/sys/Settings.h"

namespace WS_PamCard {
namespace {

// Plain literals: the registration runs among the library's static initialisers,
// before any QString of namespace scope may exist.
constexpr const char* kInterface = "WSTransacional";
// The endpoint itself, used when no WSDL is read. Both paths start with a slash because
// EnderecoBase returns its address without one at the end and GetWSTransacional joins the two as
// they are.
constexpr const char* kEndpointPath = "/sistemapamcard/services/WSTransacional";
// Where the WSDL is fetched with UseWSDL; the endpoint then comes from that description and
// kEndpointPath plays no part.
constexpr const char* kWsdlPath = "/sistemapamcard/services/WSTransacional-wsdl.xml?WSDL";
// The service and port to look up in the WSDL. Their text equals kInterface, but that one is the
// key of the SOAP registry, so a change in the description concerns these two alone.
constexpr const char* kService = "WSTransacional";
constexpr const char* kPort = "WSTransacional";

// The context name of each TContext value, by ordinal. ContextName indexes the array directly, so
// the order must follow the enumeration.
constexpr const char* kContextos[] = {"FindCard",          "FindFavored",           "FindRNTRC",  "FindFleet",
                                      "InsertCardFreight", "InsertFreightContract", "CancelTrip", "CloseFreightContract"};
// Compares the 8 names with the last ordinal, 7, plus 1. Two swapped names pass unnoticed, and a
// value added after cCloseFreightContract has to take its place here, or the check still compares
// with the old end.
static_assert(std::size(kContextos) == cCloseFreightContract + 1);

// The key of each TFields value, by ordinal.
constexpr const char* kChaves[] = {
    "viagem.contratante.documento.numero",  // 0 fContratanteDocNum
    "viagem.unidade.documento.tipo",  // 1 fUnidadeDocTipo
    "viagem.unidade.documento.numero",  // 2 fUnidadeDocNum
    "viagem.cartao.numero",  // 3 fCartaoNum
    "viagem.favorecido.documento.numero",  // 4 fFavorecidoDocNum
    "viagem.favorecido.documento.tipo",  // 5 fFavorecidoDocTipo
    "viagem.favorecido2.documento.numero",  // 6 fFavorecido2DocNum
    "viagem.favorecido2.documento.tipo",  // 7 fFavorecido2DocTipo
    "viagem.obter.cartao",  // 8 fObterCartao
    "viagem.obter.conta",  // 9 fObterConta
    "viagem.favorecido.documento.qtde",  // 10 fFavorecidoDocQtde
    "viagem.favorecido.documento1.tipo",  // 11 fFavorecidoDoc1Tipo
    "viagem.favorecido.documento1.numero",  // 12 fFavorecidoDoc1Num
    "viagem.favorecido.documento2.tipo",  // 13 fFavorecidoDoc2Tipo
    "viagem.favorecido.documento2.numero",  // 14 fFavorecidoDoc2Num
    "viagem.veiculo.qtde",  // 15 fVeiculoQtde
    "viagem.veiculo1.placa",  // 16 fVeiculo1Placa
    "viagem.veiculo2.placa",  // 17 fVeiculo2Placa
    "viagem.veiculo3.placa",  // 18 fVeiculo3Placa
    "viagem.veiculo4.placa",  // 19 fVeiculo4Placa
    "viagem.cartao.numero",  // 20 fCartaoNumero
    "viagem.cartao.numero.controle",  // 21 fCartaoNumControle
    "viagem.cartao.portador.documento.tipo",  // 22 fCartaoPortadorDocTipo
    "viagem.cartao.portador.documento.numero",  // 23 fCartaoPortadorDocNum
    "viagem.cartao.portador.rg",  // 24 fCartaoPortadorRg
    "viagem.cartao.portador.uf.rg",  // 25 fCartaoPortadorUfrg
    "viagem.cartao.portador.rg.emissor.id",  // 26 fCartaoPortadorRgEmissorId
    "viagem.cartao.portador.rg.emissao.data",  // 27 fCartaoPortadorRgEmissaoData
    "viagem.cartao.portador.rntrc",  // 28 fCartaoPortadorRntrc
    "viagem.cartao.portador.nome",  // 29 fCartaoPortadorNome
    "viagem.cartao.portador.data.nascimento",  // 30 fCartaoPortadorDataNasc
    "viagem.cartao.portador.nacionalidade.id",  // 31 fCartaoPortadorNacionalidadeId
    "viagem.cartao.portador.naturalidade.ibge",  // 32 fCartaoPortadorNaturalidadeIbge
    "viagem.cartao.portador.sexo",  // 33 fCartaoPortadorSexo
    "viagem.cartao.portador.endereco.logradouro",  // 34 fCartaoPortadorEndLogradouro
    "viagem.cartao.portador.endereco.numero",  // 35 fCartaoPortadorEndNum
    "viagem.cartao.portador.endereco.complemento",  // 36 fCartaoPortadorEndCocomplemento
    "viagem.cartao.portador.endereco.bairro",  // 37 fCartaoPortadorEndBairro
    "viagem.cartao.portador.endereco.cidade",  // 38 fCartaoPortadorEndCidade
    "viagem.cartao.portador.endereco.uf",  // 39 fCartaoPortadorEndUf
    "viagem.cartao.portador.endereco.pais",  // 40 fCartaoPortadorEndPais
    "viagem.cartao.portador.endereco.cep",  // 41 fCartaoPortadorEndCep
    "viagem.cartao.portador.endereco.propriedade.tipo.id",  // 42 fCartaoPortadorEndPropTipoId
    "viagem.cartao.portador.endereco.reside.desde",  // 43 fCartaoPortadorEndResideDesde
    "viagem.cartao.portador.telefone.ddd",  // 44 fCartaoPortadorTelFoneDdd
    "viagem.cartao.portador.telefone.numero",  // 45 fCartaoPortadorTelFoneNum
    "viagem.cartao.portador.celular.operadora.id",  // 46 fCartaoPortadorCelOperadoraId
    "viagem.cartao.portador.celular.ddd",  // 47 fCartaoPortadorCelDdd
    "viagem.cartao.portador.celular.numero",  // 48 fCartaoPortadorCelNumero
    "viagem.cartao.portador.email",  // 49 fCartaoPortadorEmail
    "viagem.cartao.empresa.nome",  // 50 fCartaoEmpresaNome
    "viagem.cartao.empresa.cnpj",  // 51 fCartaoEmpresaCnpj
    "viagem.cartao.empresa.rntrc",  // 52 fCartaoEmpresaRntrc
    "viagem.favorecido.qtde",  // 53 fFavorecidoQtde
    "viagem.favorecido1.tipo",  // 54 fFavorecido1Tipo
    "viagem.favorecido1.nome",  // 55 fFavorecido1Nome
    "viagem.favorecido1.data.nascimento",  // 56 fFavorecido1DataNascimento
    "viagem.favorecido1.endereco.logradouro",  // 57 fFavorecido1EndLogradouro
    "viagem.favorecido1.endereco.numero",  // 58 fFavorecido1EndNum
    "viagem.favorecido1.endereco.bairro",  // 59 fFavorecido1EndBairro
    "viagem.favorecido1.endereco.complemento",  // 60 fFavorecido1EndComplemento
    "viagem.favorecido1.endereco.cep",  // 61 fFavorecido1EndCep
    "viagem.favorecido1.telefone.ddd",  // 62 fFavorecido1TelefoneDdd
    "viagem.favorecido1.telefone.numero",  // 63 fFavorecido1TelefoneNum
    "viagem.favorecido1.meio.pagamento",  // 64 fFavorecido1MeioPagamento
    "viagem.favorecido1.cartao.numero",  // 65 fFavorecido1CartaoNum
    "viagem.favorecido1.empresa.nome",  // 66 fFavorecido1EmpresaNome
    "viagem.favorecido1.empresa.cnpj",  // 67 fFavorecido1EmpresaCnpj
    "viagem.favorecido1.empresa.rntrc",  // 68 fFavorecido1EmpresaRntrc
    "viagem.favorecido1.documento1.tipo",  // 69 fFavorecido1Doc1Tipo
    "viagem.favorecido1.documento.qtde",  // 70 fFavorecido1DocQtde
    "viagem.favorecido1.documento1.numero",  // 71 fFavorecido1Doc1Num
    "viagem.contrato.numero",  // 72 fContratoNum
    "viagem.id.cliente",  // 73 fIdCliente
    "viagem.data.partida",  // 74 fDataPartida
    "viagem.data.termino",  // 75 fDataTermino
    "viagem.veiculo1.rntrc",  // 76 fVeiculo1Rntrc
    "viagem.veiculo2.rntrc",  // 77 fVeiculo2Rntrc
    "viagem.veiculo3.rntrc",  // 78 fVeiculo3Rntrc
    "viagem.veiculo4.rntrc",  // 79 fVeiculo4Rntrc
    "viagem.distancia.km",  // 80 fDistanciaKm
    "viagem.carga.tipo",  // 81 fCargaTipo
    "viagem.carga.natureza",  // 82 fCargaNatureza
    "viagem.carga.peso",  // 83 fCargaPeso
    "viagem.carga.perfil.id",  // 84 fCargaPerfilId
    "viagem.documento.qtde",  // 85 fDocQtde
    "viagem.documento1.tipo",  // 86 fDoc1Tipo
    "viagem.documento1.numero",  // 87 fDoc1Num
    "viagem.documento1.serie",  // 88 fDoc1Serie
    "viagem.documento1.quantidade",  // 89 fDoc1Quantidade
    "viagem.documento1.especie",  // 90 fDoc1Especie
    "viagem.documento1.cubagem",  // 91 fDoc1Cubagem
    "viagem.documento1.natureza",  // 92 fDoc1Natureza
    "viagem.documento1.peso",  // 93 fDoc1Peso
    "viagem.documento1.mercadoria.valor",  // 94 fDoc1MercadoriaValor
    "viagem.documento1.pessoafiscal.qtde",  // 95 fDoc1PessoafiscalQtde
    "viagem.documento1.pessoafiscal1.tipo",  // 96 fDoc1Pessoafiscal1Tipo
    "viagem.documento1.pessoafiscal1.documento.tipo",  // 97 fDoc1Pessoafiscal1DocTipo
    "viagem.documento1.pessoafiscal1.documento.numero",  // 98 fDoc1Pessoafiscal1DocNum
    "viagem.documento1.pessoafiscal1.nome",  // 99 fDoc1Pessoafiscal1Nome
    "viagem.documento1.pessoafiscal1.endereco.logradouro",  // 100 fDoc1Pessoafiscal1EndLogradouro
    "viagem.documento1.pessoafiscal1.endereco.numero",  // 101 fDoc1Pessoafiscal1EndNum
    "viagem.documento1.pessoafiscal1.endereco.complemento",  // 102 fDoc1Pessoafiscal1EndComplemento
    "viagem.documento1.pessoafiscal1.endereco.bairro",  // 103 fDoc1Pessoafiscal1EndBairro
    "viagem.documento1.pessoafiscal1.endereco.cidade.ibge",  // 104 fDoc1Pessoafiscal1EndCidadeIbge
    "viagem.documento1.pessoafiscal1.endereco.cep",  // 105 fDoc1Pessoafiscal1EndCep
    "viagem.documento2.tipo",  // 106 fDoc2Tipo
    "viagem.documento2.numero",  // 107 fDoc2Num
    "viagem.documento2.serie",  // 108 fDoc2Serie
    "viagem.documento2.quantidade",  // 109 fDoc2Quantidade
    "viagem.documento2.especie",  // 110 fDoc2Especie
    "viagem.documento2.cubagem",  // 111 fDoc2Cubagem
    "viagem.documento2.natureza",  // 112 fDoc2Natureza
    "viagem.documento2.peso",  // 113 fDoc2Peso
    "viagem.documento2.mercadoria.valor",  // 114 fDoc2MercadoriaValor
    "viagem.documento2.pessoafiscal.qtde",  // 115 fDoc2PessoafiscalQtde
    "viagem.documento2.pessoafiscal1.tipo",  // 116 fDoc2Pessoafiscal1Tipo
    "viagem.documento2.pessoafiscal1.documento.tipo",  // 117 fDoc2Pessoafiscal1DocTipo
    "viagem.documento2.pessoafiscal1.documento.numero",  // 118 fDoc2Pessoafiscal1DocNum
    "viagem.documento2.pessoafiscal1.nome",  // 119 fDoc2Pessoafiscal1Nome
    "viagem.documento2.pessoafiscal1.endereco.logradouro",  // 120 fDoc2Pessoafiscal1EndLogradouro
    "viagem.documento2.pessoafiscal1.endereco.numero",  // 121 fDoc2Pessoafiscal1EndNum
    "viagem.documento2.pessoafiscal1.endereco.complemento",  // 122 fDoc2Pessoafiscal1EndComplemento
    "viagem.documento2.pessoafiscal1.endereco.bairro",  // 123 fDoc2Pessoafiscal1EndBairro
    "viagem.documento2.pessoafiscal1.endereco.cidade.ibge",  // 124 fDoc2Pessoafiscal1EndCidadeIbge
    "viagem.documento2.pessoafiscal1.endereco.cep",  // 125 fDoc2Pessoafiscal1EndCep
    "viagem.documento2.pessoafiscal2.tipo",  // 126 fDoc2Pessoafiscal2Tipo
    "viagem.documento2.pessoafiscal2.documento.tipo",  // 127 fDoc2Pessoafiscal2DocTipo
    "viagem.documento2.pessoafiscal2.documento.numero",  // 128 fDoc2Pessoafiscal2DocNum
    "viagem.documento2.pessoafiscal2.nome",  // 129 fDoc2Pessoafiscal2Nome
    "viagem.documento2.pessoafiscal2.endereco.logradouro",  // 130 fDoc2Pessoafiscal2EndLogradouro
    "viagem.documento2.pessoafiscal2.endereco.numero",  // 131 fDoc2Pessoafiscal2EndNum
    "viagem.documento2.pessoafiscal2.endereco.complemento",  // 132 fDoc2Pessoafiscal2EndComplemento
    "viagem.documento2.pessoafiscal2.endereco.bairro",  // 133 fDoc2Pessoafiscal2EndBairro
    "viagem.documento2.pessoafiscal2.endereco.cidade.ibge",  // 134 fDoc2Pessoafiscal2EndCidadeIbge
    "viagem.documento2.pessoafiscal2.endereco.cep",  // 135 fDoc2Pessoafiscal2EndCep
    "viagem.documento3.tipo",  // 136 fDoc3Tipo
    "viagem.documento3.numero",  // 137 fDoc3Num
    "viagem.documento3.serie",  // 138 fDoc3Serie
    "viagem.documento3.quantidade",  // 139 fDoc3Quantidade
    "viagem.documento3.especie",  // 140 fDoc3Especie
    "viagem.documento3.cubagem",  // 141 fDoc3Cubagem
    "viagem.documento3.natureza",  // 142 fDoc3Natureza
    "viagem.documento3.peso",  // 143 fDoc3Peso
    "viagem.documento3.mercadoria.valor",  // 144 fDoc3MercadoriaValor
    "viagem.documento3.pessoafiscal.qtde",  // 145 fDoc3PessoafiscalQtde
    "viagem.documento3.pessoafiscal1.tipo",  // 146 fDoc3Pessoafiscal1Tipo
    "viagem.documento3.pessoafiscal1.documento.tipo",  // 147 fDoc3Pessoafiscal1DocTipo
    "viagem.documento3.pessoafiscal1.documento.numero",  // 148 fDoc3Pessoafiscal1DocNum
    "viagem.documento3.pessoafiscal1.nome",  // 149 fDoc3Pessoafiscal1Nome
    "viagem.documento3.pessoafiscal1.endereco.logradouro",  // 150 fDoc3Pessoafiscal1EndLogradouro
    "viagem.documento3.pessoafiscal1.endereco.numero",  // 151 fDoc3Pessoafiscal1EndNum
    "viagem.documento3.pessoafiscal1.endereco.complemento",  // 152 fDoc3Pessoafiscal1EndComplemento
    "viagem.documento3.pessoafiscal1.endereco.bairro",  // 153 fDoc3Pessoafiscal1EndBairro
    "viagem.documento3.pessoafiscal1.endereco.cidade.ibge",  // 154 fDoc3Pessoafiscal1EndCidadeIbge
    "viagem.documento3.pessoafiscal1.endereco.cep",  // 155 fDoc3Pessoafiscal1EndCep
    "viagem.documento3.pessoafiscal2.tipo",  // 156 fDoc3Pessoafiscal2Tipo
    "viagem.documento3.pessoafiscal2.documento.tipo",  // 157 fDoc3Pessoafiscal2DocTipo
    "viagem.documento3.pessoafiscal2.documento.numero",  // 158 fDoc3Pessoafiscal2DocNum
    "viagem.documento3.pessoafiscal2.nome",  // 159 fDoc3Pessoafiscal2Nome
    "viagem.documento3.pessoafiscal2.endereco.logradouro",  // 160 fDoc3Pessoafiscal2EndLogradouro
    "viagem.documento3.pessoafiscal2.endereco.numero",  // 161 fDoc3Pessoafiscal2EndNum
    "viagem.documento3.pessoafiscal2.endereco.complemento",  // 162 fDoc3Pessoafiscal2EndComplemento
    "viagem.documento3.pessoafiscal2.endereco.bairro",  // 163 fDoc3Pessoafiscal2EndBairro
    "viagem.documento3.pessoafiscal2.endereco.cidade.ibge",  // 164 fDoc3Pessoafiscal2EndCidadeIbge
    "viagem.documento3.pessoafiscal2.endereco.cep",  // 165 fDoc3Pessoafiscal2EndCep
    "viagem.documento4.tipo",  // 166 fDoc4Tipo
    "viagem.documento4.numero",  // 167 fDoc4Num
    "viagem.documento4.serie",  // 168 fDoc4Serie
    "viagem.documento4.quantidade",  // 169 fDoc4Quantidade
    "viagem.documento4.especie",  // 170 fDoc4Especie
    "viagem.documento4.cubagem",  // 171 fDoc4Cubagem
    "viagem.documento4.natureza",  // 172 fDoc4Natureza
    "viagem.documento4.peso",  // 173 fDoc4Peso
    "viagem.documento4.mercadoria.valor",  // 174 fDoc4MercadoriaValor
    "viagem.documento4.pessoafiscal.qtde",  // 175 fDoc4PessoafiscalQtde
    "viagem.documento4.pessoafiscal1.tipo",  // 176 fDoc4Pessoafiscal1Tipo
    "viagem.documento4.pessoafiscal1.documento.tipo",  // 177 fDoc4Pessoafiscal1DocTipo
    "viagem.documento4.pessoafiscal1.documento.numero",  // 178 fDoc4Pessoafiscal1DocNum
    "viagem.documento4.pessoafiscal1.nome",  // 179 fDoc4Pessoafiscal1Nome
    "viagem.documento4.pessoafiscal1.endereco.logradouro",  // 180 fDoc4Pessoafiscal1EndLogradouro
    "viagem.documento4.pessoafiscal1.endereco.numero",  // 181 fDoc4Pessoafiscal1EndNum
    "viagem.documento4.pessoafiscal1.endereco.complemento",  // 182 fDoc4Pessoafiscal1EndComplemento
    "viagem.documento4.pessoafiscal1.endereco.bairro",  // 183 fDoc4Pessoafiscal1EndBairro
    "viagem.documento4.pessoafiscal1.endereco.cidade.ibge",  // 184 fDoc4Pessoafiscal1EndCidadeIbge
    "viagem.documento4.pessoafiscal1.endereco.cep",  // 185 fDoc4Pessoafiscal1EndCep
    "viagem.documento4.pessoafiscal2.tipo",  // 186 fDoc4Pessoafiscal2Tipo
    "viagem.documento4.pessoafiscal2.documento.tipo",  // 187 fDoc4Pessoafiscal2DocTipo
    "viagem.documento4.pessoafiscal2.documento.numero",  // 188 fDoc4Pessoafiscal2DocNum
    "viagem.documento4.pessoafiscal2.nome",  // 189 fDoc4Pessoafiscal2Nome
    "viagem.documento4.pessoafiscal2.endereco.logradouro",  // 190 fDoc4Pessoafiscal2EndLogradouro
    "viagem.documento4.pessoafiscal2.endereco.numero",  // 191 fDoc4Pessoafiscal2EndNum
    "viagem.documento4.pessoafiscal2.endereco.complemento",  // 192 fDoc4Pessoafiscal2EndComplemento
    "viagem.documento4.pessoafiscal2.endereco.bairro",  // 193 fDoc4Pessoafiscal2EndBairro
    "viagem.documento4.pessoafiscal2.endereco.cidade.ibge",  // 194 fDoc4Pessoafiscal2EndCidadeIbge
    "viagem.documento4.pessoafiscal2.endereco.cep",  // 195 fDoc4Pessoafiscal2EndCep
    "viagem.rota.id",  // 196 fRotaId
    "viagem.rota.nome",  // 197 fRotaNome
    "viagem.origem.cidade.ibge",  // 198 fOrigemCidadeIbge
    "viagem.origem.cidade.latitude",  // 199 fOrigemCidadeLatitude
    "viagem.origem.cidade.longitude",  // 200 fOrigemCidadeLongitude
    "viagem.origem.cidade.cep",  // 201 fOrigemCidadeCep
    "viagem.destino.cidade.ibge",  // 202 fDestinoCidadeIbge
    "viagem.destino.cidade.latitude",  // 203 fDestinoCidadeLatitude
    "viagem.destino.cidade.longitude",  // 204 fDestinoCidadeLongitude
    "viagem.destino.cidade.cep",  // 205 fDestinoCidadeCep
    "viagem.ponto.qtde",  // 206 fPontoQtde
    "viagem.ponto1.pais.nome",  // 207 fPonto1PaisNome
    "viagem.obter.uf",  // 208 fObterUf
    "viagem.veiculo.categoria",  // 209 fVeiculoCategoria
    "viagem.pedagio.cartao.numero",  // 210 fPedagioCartaoNum
    "viagem.pedagio.idavolta",  // 211 fPedagioIdavolta
    "viagem.pedagio.obter.praca",  // 212 fPedagioObterPraca
    "viagem.pedagio.roteirizar",  // 213 fPedagioRoteirizar
    "viagem.pedagio.solucao.id",  // 214 fPedagioSolucaoId
    "viagem.posto.qtde",  // 215 fPostoQtde
    "viagem.posto1.documento.numero",  // 216 fPosto1DocNum
    "viagem.frete.valor.bruto",  // 217 fFreteValorBruto
    "viagem.frete.item.qtde",  // 218 fFreteItemQtde
    "viagem.frete.item1.tipo",  // 219 fFreteItem1Tipo
    "viagem.frete.item1.tarifa.quantidade",  // 220 fFreteItem1TarifaQuantidade
    "viagem.frete.item1.valor",  // 221 fFreteItem1Valor
    "viagem.parcela.qtde",  // 222 fParcelaQtde
    "viagem.parcela1.data",  // 223 fParcela1Data
    "viagem.parcela1.efetivacao.tipo",  // 224 fParcela1EfetivacaoTipo
    "viagem.parcela1.favorecido.id",  // 225 fParcela1FavorecidoId
    "viagem.parcela1.numero.cliente",  // 226 fParcela1NumCliente
    "viagem.parcela1.status.id",  // 227 fParcela1StatusId
    "viagem.parcela1.tipo",  // 228 fParcela1Tipo
    "viagem.parcela1.valor",  // 229 fParcela1Valor
    "viagem.carga.valorunitario",  // 230 fCargaValorunitario
    "viagem.diferencafrete.credito",  // 231 fDiferencafreteCredito
    "viagem.diferencafrete.debito",  // 232 fDiferencafreteDebito
    "viagem.diferencafrete.tarifamotorista",  // 233 fDiferencafreteTarifamotorista
    "viagem.comprovacao.observacao",  // 234 fComprovacaoObservacao
    "viagem.frete.item2.tipo",  // 235 fFreteItem2Tipo
    "viagem.frete.item2.tarifa.quantidade",  // 236 fFreteItem2TarifaQuantidade
    "viagem.frete.item2.valor",  // 237 fFreteItem2Valor
    "viagem.documento1.pessoafiscal2.tipo",  // 238 fDoc1Pessoafiscal2Tipo
    "viagem.documento1.pessoafiscal2.documento.tipo",  // 239 fDoc1Pessoafiscal2DocTipo
    "viagem.documento1.pessoafiscal2.documento.numero",  // 240 fDoc1Pessoafiscal2DocNum
    "viagem.documento1.pessoafiscal2.nome",  // 241 fDoc1Pessoafiscal2Nome
    "viagem.documento1.pessoafiscal2.endereco.logradouro",  // 242 fDoc1Pessoafiscal2EndLogradouro
    "viagem.documento1.pessoafiscal2.endereco.numero",  // 243 fDoc1Pessoafiscal2EndNum
    "viagem.documento1.pessoafiscal2.endereco.complemento",  // 244 fDoc1Pessoafiscal2EndComplemento
    "viagem.documento1.pessoafiscal2.endereco.bairro",  // 245 fDoc1Pessoafiscal2EndBairro
    "viagem.documento1.pessoafiscal2.endereco.cidade.ibge",  // 246 fDoc1Pessoafiscal2EndCidadeIbge
    "viagem.documento1.pessoafiscal2.endereco.cep",  // 247 fDoc1Pessoafiscal2EndCep
    "viagem.parcela1.subtipo",  // 248 fParcela1Subtipo
    "viagem.parcela2.data",  // 249 fParcela2Data
    "viagem.parcela2.efetivacao.tipo",  // 250 fParcela2EfetivacaoTipo
    "viagem.parcela2.favorecido.id",  // 251 fParcela2FavorecidoId
    "viagem.parcela2.numero.cliente",  // 252 fParcela2NumCliente
    "viagem.parcela2.status.id",  // 253 fParcela2StatusId
    "viagem.parcela2.tipo",  // 254 fParcela2Tipo
    "viagem.parcela2.valor",  // 255 fParcela2Valor
    "viagem.parcela2.subtipo",  // 256 fParcela2Subtipo
    "viagem.pedagio.tag.emissor.id",  // 257 fPedagioTagEmissorId
    "viagem.veiculo.altodesempenho.indicador",  // 258 fVeiculoAltodesempenhoIndicador
    "viagem.carga.destinacaocomercial.indicador",  // 259 fCargaDestinacaocomercialIndicador
    "viagem.retorno.frete.indicador",  // 260 fRetornoFreteIndicador
    "viagem.retorno.cep",  // 261 fRetornoCep
    "viagem.retorno.distancia.km",  // 262 fRetornoDistanciaKm
    "viagem.ciot.emissor.cliente.documento.tipo",  // 263 fCiotEmissorClienteDocTipo
    "viagem.ciot.emissor.cliente.documento.numero",  // 264 fCiotEmissorClienteDocNum
    "viagem.ciot.emissor.cliente.nome",  // 265 fCiotEmissorClienteNome
    "viagem.ciot.emissor.cliente.rntrc",  // 266 fCiotEmissorClienteRntrc
    "viagem.contratacao.tipo",  // 267 fContratacaoTipo
    "viagem.pedagio.roteirizar.tipo",  // 268 fPedagioRoteirizarTipo
    "viagem.id",  // 269 fId
    "viagem.antt.ciot.numero",  // 270 fAnttCiotNum
    "viagem.antt.cancelamento.motivo",  // 271 fAnttCancelamentoMotivo
    "viagem.frete.item%s.tipo",  // 272 fFreteItemTipo
    "viagem.frete.item%s.valor",  // 273 fFreteItemValor
};
// Requires 274 keys, fFreteItemValor being 273. A key lost or doubled in the middle, which would
// shift every key after it, breaks the build; two swapped keys do not. A field added at the end
// must replace fFreteItemValor in this check.
static_assert(std::size(kChaves) == fFreteItemValor + 1);

// Reads a setting without the blanks around it, so that a value made of blanks counts as empty in
// the checks that follow.
QString Texto(const char* chave) { return sys::Settings::Text(QString::fromLatin1(chave)).trimmed(); }

// Reports a required setting that is empty. Being noreturn, it lets a caller go on after the test
// without an else. For the address the message ends in "has no address (setting PamCard/Address)".
[[noreturn]] void Falta(const char* chave, const char* oque) {
    throw std::runtime_error(
        QStringLiteral("The freight payment-card service has no %1 (setting %2)").arg(oque, chave).toStdString());
}

// Scheme, host and port of the service; only HTTPS, so that its certificate is
// always checked.
QString EnderecoBase() {
    // Slashes at the end are taken off first: a lone "/" would otherwise count as a path below and
    // be refused, and it would double the slash that the service paths begin with.
    QString base = Texto("PamCard/Address");
    while (base.endsWith(u'/')) base.chop(1);
    // Tested after the slashes are gone, so a setting made up of slashes is reported as missing
    // too.
    if (base.isEmpty()) Falta("PamCard/Address", "address");
    // The address has to end after the host and port, because the service path is appended as
    // plain text: a path would end up in front of it, and a query would swallow it. QUrl gives the
    // scheme in lower case, so HTTPS typed in capitals is accepted.
    const QUrl url(base);
    if (!url.isValid() || url.scheme() != u"https" || url.host().isEmpty() || !url.path().isEmpty() ||
        url.hasQuery() || !url.userInfo().isEmpty())
        throw std::runtime_error(QStringLiteral("Setting PamCard/Address=%1: an https://HOST[:PORT] address is expected")
                                     .arg(net::ShownAddress(base))
                                     .toStdString());
    // Returned as the text of the setting, not as rebuilt by QUrl.
    return base;
}

// The XML namespace of the messages, for callers that cannot go on without it. RegistraInterfaces
// reads the same setting without this check.
QString Namespace() {
    const QString ns = Texto("PamCard/Namespace");
    if (ns.isEmpty()) Falta("PamCard/Namespace", "namespace");
    return ns;
}

// Reads a time-out. An empty setting gives padrao, which is not checked; any other text must be a
// whole number from 1 to 3600. So "45" gives 45, while "0", "3601", "1.5" and "30s" throw.
int Segundos(const char* chave, int padrao) {
    const QString texto = Texto(chave);
    if (texto.isEmpty()) return padrao;
    bool ok = false;
    const int valor = texto.toInt(&ok);
    // A wrong value stops the call instead of falling back to the default, so a typing error in
    // the settings shows up at once. The upper limit also keeps the conversion to milliseconds in
    // Opcoes well inside an int: 3600 * 1000 is 3600000.
    if (!ok || valor < 1 || valor > 3600)
        throw std::runtime_error(QStringLiteral("Setting %1=%2: a whole number of seconds from 1 to 3600 is expected")
                                     .arg(QString::fromLatin1(chave), texto)
                                     .toStdString());
    return valor;
}

// The transport of the settings: the service's own CA file or the
// installation's, the client certificate (PKCS#12 by its .p12 or .pfx name,
// else PEM beside its key) and the time-outs.
net::HttpOptions Opcoes() {
    // Starting from the defaults keeps every option not set below, and the CA file too when
    // PamCard/CaFile is empty.
    net::HttpOptions o = net::HttpOptions::Defaults();
    if (const QString ca = Texto("PamCard/CaFile"); !ca.isEmpty()) o.caFile = ca;
    o.clientCertificate = Texto("PamCard/Certificate");
    // The part after the last dot, in lower case: "client.PFX" gives "pfx" and so P12,
    // "client.pem" gives PEM. A name without a dot is taken whole and, like an empty setting,
    // normally ends as PEM.
    const QString sufixo = o.clientCertificate.section(u'.', -1).toLower();
    o.clientCertificateType = sufixo == u"p12" || sufixo == u"pfx" ? QStringLiteral("P12") : QStringLiteral("PEM");
    o.clientKey = Texto("PamCard/Key");
    // Read without Texto, since a blank at either end may belong to the password.
    o.clientKeyPassword = sys::Settings::Text(QStringLiteral("PamCard/KeyPassword"));
    // The settings are in seconds and the options in milliseconds: with nothing set, connecting
    // may take 10 * 1000 = 10000 ms and reading 30 * 1000 = 30000 ms.
    o.connectTimeoutMs = Segundos("PamCard/ConnectTimeout", 10) * 1000;
    o.readTimeoutMs = Segundos("PamCard/Timeout", 30) * 1000;
    return o;
}

// Turns one pair into a map for the SOAP layer. The Specified flags decide, not the text: a value
// set to an empty text gets its entry, a value never set gets none. The entry names must equal the
// members Registra gives fieldTO.
QVariantMap Campo(const fieldTO& f) {
    QVariantMap m;
    if (f.key_Specified()) m.insert(QStringLiteral("key"), f.key());
    if (f.value_Specified()) m.insert(QStringLiteral("value"), f.value());
    return m;
}

// The request as the SOAP layer writes it: a property not specified is absent.
QVariantMap Pedido(const requestTO& r) {
    QVariantMap m;
    if (r.context_Specified()) m.insert(QStringLiteral("context"), r.context());
    // A list that was set but is empty still gives a "fields" entry; a list never set gives none.
    if (r.fields_Specified()) {
        QVariantList campos;
        // The request holds its pairs through pointers, and a null one is passed over, so the list
        // sent can be shorter than the one given.
        for (const auto& f : r.fields())
            if (f) campos << Campo(*f);
        m.insert(QStringLiteral("fields"), campos);
    }
    return m;
}

// The implementation behind the WSTransacional that GetWSTransacional returns. Its binding is its
// one member, so nothing of a request or an answer is kept from one execute to the next.
class Transacional : public WSTransacional {
public:
    explicit Transacional(net::SoapBinding ligacao) : ligacao_(std::move(ligacao)) {}

    // Sends one request and gives back the pairs of the answer in their order. Nothing is caught
    // here, so an exception from the call reaches the caller. The outcome the service reports is
    // not looked at either: it is among the pairs, and the caller has to read it there.
    responseTO execute(const requestTO& arg0) override {
        // The operation and the type names given here are the keys under which Registra entered
        // them, so a name changed in one place must be changed in the other.
        const QVariant resposta =
            ligacao_.client->Call(QStringLiteral("execute"), {{QStringLiteral("arg0"), Pedido(arg0), QStringLiteral("requestTO")}},
                           QStringLiteral("responseTO"));
        // Registra enters responseTO as an array, so the answer is expected as a list. An answer
        // that cannot be read as a list gives an empty result, not an error.
        responseTO pares;
        for (const QVariant& item : resposta.toList()) {
            const QVariantMap m = item.toMap();
            // The pair is added before its parts are looked at, so an item without key and value
            // still counts and the result has as many pairs as the answer. The reference is used
            // up before the next emplace_back, which may move the elements.
            fieldTO& f = pares.emplace_back();
            // Asking whether the entry exists, not whether its text is empty, keeps an absent part
            // apart from an empty one: the setter, which marks the part as specified, runs just
            // for a part that came.
            if (m.contains(QStringLiteral("key"))) f.key(m.value(QStringLiteral("key")).toString());
            if (m.contains(QStringLiteral("value"))) f.value(m.value(QStringLiteral("value")).toString());
        }
        return pares;
    }

private:
    // Moved in by the constructor and never replaced, so a change in the settings reaches a new
    // object from GetWSTransacional, not this one.
    net::SoapBinding ligacao_;
};

// The registry outlives the library: its names are copied from plain literals, never
// literals whose text stays in this library, which may be unloaded and loaded again.
void Registra(const QString& ns) {
    // The entry goes under kInterface, the name by which GetWSTransacional looks it up and binds
    // the client. It sets document/literal messages in UTF-8 and an empty SOAP action, with
    // execute as the one operation.
    net::SoapRegistry::RegisterInterface({.name = kInterface,
                                          .xmlNamespace = ns,
                                          .encoding = QString::fromLatin1("utf-8"),
                                          .soapAction = {},
                                          .operations = {QString::fromLatin1("execute")},
                                          .style = net::SoapStyle::DocumentLiteral,
                                          .emptySoapAction = true});
    // The types refer to one another by name: the array to fieldTO, and requestTO to the array.
    // The two members are the entries that Campo writes and execute reads.
    net::SoapRegistry::RegisterRecord(QString::fromLatin1("fieldTO"), ns, QString::fromLatin1("fieldTO"),
                                      {{QString::fromLatin1("key")}, {QString::fromLatin1("value")}});
    net::SoapRegistry::RegisterArray(QString::fromLatin1("Array_Of_fieldTO"), ns, QString::fromLatin1("Array_Of_fieldTO"),
                                     QString::fromLatin1("fieldTO"), QString::fromLatin1("fields"));
    // The members are the two entries Pedido fills. The first is given without a type, as are
    // those of fieldTO; the second names the array registered just above.
    net::SoapRegistry::RegisterRecord(QString::fromLatin1("requestTO"), ns, QString::fromLatin1("requestTO"),
                                      {{QString::fromLatin1("context")}, {QString::fromLatin1("fields"), QString::fromLatin1("Array_Of_fieldTO")}});
    // The answer is itself an array of fieldTO, unlike the request, which is a record with the
    // array as a member. That is why execute walks its result directly, without looking up a
    // "fields" entry.
    net::SoapRegistry::RegisterArray(QString::fromLatin1("responseTO"), ns, QString::fromLatin1("responseTO"),
                                     QString::fromLatin1("fieldTO"), QString::fromLatin1("fields"));
}

}  // namespace

// Storing the text also marks the key as specified, without which Campo would leave it out. This
// holds for an empty text too, and nothing here takes the mark back.
void fieldTO::key(const QString& value) {
    Fkey = value;
    Fkey_Specified = true;
}

// Works as key does: after value of an empty text the pair goes out with an empty value, while a
// pair on which it was never called has no value entry at all.
void fieldTO::value(const QString& value) {
    Fvalue = value;
    Fvalue_Specified = true;
}

// Until this is called, Pedido builds a request without a context. The names to pass are those of
// ContextName.
void requestTO::context(const QString& value) {
    Fcontext = value;
    Fcontext_Specified = true;
}

// Takes the list by value and moves it in, so a caller that moves its own list in avoids a copy.
// The new list replaces an earlier one; pairs are not added to it. Even an empty list marks the
// fields as specified.
void requestTO::fields(Array_Of_fieldTO value) {
    Ffields = std::move(value);
    Ffields_Specified = true;
}

WSTransacional::~WSTransacional() = default;

// The index is not checked, so context must be one of the enumeration's own values. For example,
// cCloseFreightContract, ordinal 7, gives "CloseFreightContract".
QString ContextName(TContext context) { return QString::fromLatin1(kContextos[context]); }

// Like ContextName, it needs a value of the enumeration. fFreteItemTipo and fFreteItemValor give
// patterns, not finished keys: the caller must put the item number in place of %s, which
// QString::arg does not do, as it looks for %1. With 2, the first becomes
// "viagem.frete.item2.tipo", the key of fFreteItem2Tipo. fCartaoNum and fCartaoNumero share one
// key, so a key does not always lead back to a single field.
QString FieldKey(TFields field) { return QString::fromLatin1(kChaves[field]); }

// Uses Texto, not Namespace, so a missing setting does not throw here, where an exception during
// static initialisation would end the program. The types are then registered with an empty
// namespace, and GetWSTransacional registers them again once the setting is there.
void RegistraInterfaces() { Registra(Texto("PamCard/Namespace")); }

// Builds a client ready for execute. The steps run from the settings to the registry and then to
// the network, so an unusable setting throws before the registry is touched or a WSDL is fetched.
// The settings are read anew on each call, so a change takes effect with the next client.
std::shared_ptr<WSTransacional> GetWSTransacional(bool UseWSDL, const QString& Addr, net::SoapClient* HTTPRIO) {
    // Required even when the types are already registered, because it is compared with the
    // registered namespace below.
    const QString ns = Namespace();
    QString endereco = Addr;
    // An address given by the caller is used as it stands; PamCard/Address is then not read and
    // may be empty. With UseWSDL the address, from either source, is that of the description and
    // not of the endpoint.
    if (endereco.isEmpty()) endereco = EnderecoBase() + QLatin1String(UseWSDL ? kWsdlPath : kEndpointPath);
    // The same options serve for fetching the WSDL and for the later calls, so both use the same
    // certificates and time-outs.
    const net::HttpOptions opcoes = Opcoes();
    // Registers again when the interface is unknown or its namespace differs from the setting, as
    // after a start without one. An unknown interface counts as having an empty namespace, which
    // never equals ns, since Namespace refuses an empty one. When they match, the registry is left
    // alone.
    if (net::SoapRegistry::Interface(kInterface).value_or(net::SoapInterface{}).xmlNamespace != ns) Registra(ns);
    if (UseWSDL) {
        // From here on endereco is the endpoint that the description gives for kService and kPort;
        // the address of the description itself is no longer needed.
        endereco = net::WsdlEndpoint(endereco, kService, kPort, opcoes);
        // This address comes out of a fetched document, so the check in EnderecoBase has not
        // covered it. Without the test, a description could move the calls, and the card and
        // personal data in them, to an unencrypted connection.
        if (QUrl(endereco).scheme() != u"https")
            throw std::runtime_error(QStringLiteral("The description of the freight payment-card service gives an "
                                                    "endpoint that is not https: %1")
                                         .arg(net::ShownAddress(endereco))
                                         .toStdString());
    }
    // The binding goes by the interface name, so the registration above has to come first. HTTPRIO
    // is handed on as it came, without a test for null. The result is shared, and the binding
    // lives as long as its last owner.
    return std::make_shared<Transacional>(net::BindSoapClient(kInterface, endereco, opcoes, HTTPRIO));
}

}  // namespace WS_PamCard
