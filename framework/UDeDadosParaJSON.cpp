#include "framework/UDeDadosParaJSON.h"

#include <span>

namespace UDeDadosParaJSON {

TListaCampos* ListaCamposTitulo = nullptr;
TListaCampos* ListaCamposTipoImpressao = nullptr;
TListaCampos* ListaCamposCedente = nullptr;
TListaCampos* ListaCamposConta = nullptr;
TListaCampos* ListaCamposConvenio = nullptr;

TDeDadosParaJSON::TDeDadosParaJSON(const QString& ANomeColunaDataSet, const QString& ANomeColunaAPI,
                                   TJSONTipoCampo ATipoDoCampoJSon)
    : FNomeColunaDataSet(ANomeColunaDataSet), FNomeColunaAPI(ANomeColunaAPI), FTipoDoCampoJSON(ATipoDoCampoJSon) {}

void TListaCampos::AddObject(const QString& chave, std::unique_ptr<TDeDadosParaJSON> entrada) {
    FItens.emplace_back(chave, std::move(entrada));
}

int TListaCampos::IndexOf(const QString& chave) const {
    for (std::size_t i = 0; i < FItens.size(); ++i)
        if (FItens[i].first.compare(chave, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

namespace {

using enum TJSONTipoCampo;

// A field of the API; `coluna` is the dataset column that supplies it, if any.
struct Campo {
    const char16_t* coluna;
    const char16_t* api;
    TJSONTipoCampo tipo = tpString;
};

// The bank slip itself, keyed by its dataset column.
const Campo kTitulo[] = {
    {u"LOCAL_PAGAMENTO", u"TituloLocalPagamento"},
    {u"CONTA_CORRENTE_DEFAULT", u"CedenteContaNumero"},
    {u"DIGITO_CONTA_CORRENTE_DEFAULT", u"CedenteContaNumeroDV"},
    {u"ID_ESPECIE_COBRANCA", u"CedenteConvenioNumero"},
    {u"CODIGO_BANCO", u"CedenteContaCodigoBanco"},
    {u"CNPJ_CLIENTE", u"SacadoCPFCNPJ"},
    {u"EMAIL_FINANCEIRO", u"SacadoEmail"},
    {u"ENDERECO_NUMERO_PLUGBOLETO", u"SacadoEnderecoNumero"},
    {u"BAIRRO", u"SacadoEnderecoBairro"},
    {u"CEP", u"SacadoEnderecoCep"},
    {u"CIDADE", u"SacadoEnderecoCidade"},
    {u"COMPLEMENTO_CEDENTE", u"SacadoEnderecoComplemento"},
    {u"ENDERECO", u"SacadoEnderecoLogradouro"},
    {u"SacadoEnderecoPais", u"SacadoEnderecoPais"},
    {u"UF", u"SacadoEnderecoUf"},
    {u"NOME_CLIENTE", u"SacadoNome"},
    {u"SacadoTelefone", u"SacadoTelefone"},
    {u"SacadoCelular", u"SacadoCelular"},
    {u"DATA_EMISSAO", u"TituloDataEmissao"},
    {u"DATA_VENCIMENTO", u"TituloDataVencimento"},
    {u"NUMERO_TITULO_BANCO", u"TituloNossoNumero"},
    {u"NUMERO_TITULO", u"TituloNumeroDocumento"},
    {u"VALOR", u"TituloValor", tpMoney},
    {u"ACEITE_COBRANCA", u"TituloAceite"},
    {u"TituloDocEspecie", u"TituloDocEspecie"},
    {u"", u"TituloCodDesconto"},
    {u"DATA_DESCONTO", u"TituloDataDesconto"},
    {u"DESCONTO", u"TituloValorDescontoTaxa"},
    {u"", u"TituloCodDesconto2"},
    {u"", u"TituloDataDesconto2"},
    {u"", u"TituloValorDescontoTaxa2"},
    {u"", u"TituloCodigoJuros"},
    {u"", u"TituloDataJuros"},
    {u"", u"TituloValorJuros"},
    {u"TituloCodigoMulta", u"TituloCodigoMulta"},
    {u"TituloDataMulta", u"TituloDataMulta"},
    {u"MULTA", u"TituloValorMultaTaxa"},
    {u"CODIGO_PROTESTO", u"titulocodprotesto"},
    {u"DIAS_PROTESTO", u"TituloPrazoProtesto"},
    {u"", u"TituloCodBaixaDevolucao"},
    {u"", u"TituloPrazoBaixa"},
    {u"", u"TituloSacadorAvalista"},
    {u"", u"TituloSacadorAvalistaEndereco"},
    {u"", u"TituloSacadorAvalistaCidade"},
    {u"", u"TituloSacadorAvalistaCEP"},
    {u"", u"TituloSacadorAvalistaUF"},
    {u"", u"TituloInscricaoSacadorAvalista"},
    {u"", u"TituloEmissaoBoleto"},
    {u"", u"TituloCategoria"},
    {u"", u"TituloPostagemBoleto"},
    {u"", u"TituloCodEmissaoBloqueto"},
    {u"", u"TituloOutrosAcrescimos"},
    {u"", u"TituloInformacoesAdicionais"},
    {u"", u"TituloInstrucoes"},
    {u"", u"TituloParcela"},
    {u"", u"TituloVariacaoCarteira"},
    {u"", u"TituloCodigoReferencia"},
    {u"", u"TituloTipoCobranca"},
    {u"hibrido", u"hibrido", tpBoolean},
};

const Campo kTipoImpressao[] = {
    {u"TIPO_IMPRESSAO_PLUGBOLETO", u"TipoImpressao", tpInteger},
};

// The lists below are keyed by the API field; they have no dataset column.
const Campo kCedente[] = {
    {u"", u"CedenteRazaoSocial"},         {u"", u"CedenteNomeFantasia"},
    {u"", u"CedenteCPFCNPJ"},             {u"", u"CedenteEnderecoLogradouro"},
    {u"", u"CedenteEnderecoNumero"},      {u"", u"CedenteEnderecoComplemento"},
    {u"", u"CedenteEnderecoBairro"},      {u"", u"CedenteEnderecoCEP"},
    {u"", u"CedenteEnderecoCidadeIBGE"},  {u"", u"CedenteTelefone"},
    {u"", u"CedenteEmail"},
};

const Campo kConta[] = {
    {u"", u"ContaCodigoBanco"},
    {u"", u"ContaAgencia"},
    {u"", u"ContaAgenciaDV"},
    {u"", u"ContaNumero"},
    {u"", u"ContaNumeroDV"},
    {u"", u"ContaTipo"},
    {u"", u"ContaCodigoBeneficiario"},
    {u"", u"ContaCodigoEmpresa"},
    {u"", u"ContaValidacaoAtiva", tpBoolean},
    {u"", u"ContaImpressaoAtualizada", tpBoolean},
};

const Campo kConvenio[] = {
    {u"", u"ConvenioNumero"},
    {u"", u"ConvenioDescricao"},
    {u"", u"ConvenioCarteira"},
    {u"", u"ConvenioEspecie"},
    {u"", u"ConvenioPadraoCNAB"},
    {u"", u"ConvenioReiniciarDiariamente", tpBoolean},
    {u"", u"ConvenioNumeroRemessa"},
    {u"", u"ConvenioUtilizaVan", tpBoolean},
    {u"", u"Conta", tpInteger},
    {u"", u"ConvenioDensidaDeRemessa", tpInteger},
    {u"", u"ConvenioApiId"},
    {u"", u"ConvenioApiKey"},
    {u"", u"ConvenioApiSecret"},
    {u"", u"ConvenioEstacao"},
    {u"", u"ConvenioNossoNumeroBanco", tpBoolean},
};

// Entries keyed by their dataset column, holding column and API field.
TListaCampos* PorColuna(std::span<const Campo> campos) {
    auto* lista = new TListaCampos;
    for (const Campo& c : campos) {
        const QString coluna = QString::fromUtf16(c.coluna);
        lista->AddObject(coluna, std::make_unique<TDeDadosParaJSON>(coluna, QString::fromUtf16(c.api), c.tipo));
    }
    return lista;
}

// Entries keyed by the API field, holding only the type.
TListaCampos* PorCampoAPI(std::span<const Campo> campos) {
    auto* lista = new TListaCampos;
    for (const Campo& c : campos)
        lista->AddObject(QString::fromUtf16(c.api), std::make_unique<TDeDadosParaJSON>(QString(), QString(), c.tipo));
    return lista;
}

void Libera(TListaCampos*& lista) {
    delete lista;
    lista = nullptr;
}

}  // namespace

void Initialization() {
    if (ListaCamposTitulo != nullptr) return;
    ListaCamposTitulo = PorColuna(kTitulo);
    ListaCamposTipoImpressao = PorColuna(kTipoImpressao);
    ListaCamposCedente = PorCampoAPI(kCedente);
    ListaCamposConta = PorCampoAPI(kConta);
    ListaCamposConvenio = PorCampoAPI(kConvenio);
}

void Finalization() {
    Libera(ListaCamposTitulo);
    Libera(ListaCamposTipoImpressao);
    Libera(ListaCamposCedente);
    Libera(ListaCamposConta);
    Libera(ListaCamposConvenio);
}

}  // namespace UDeDadosParaJSON
