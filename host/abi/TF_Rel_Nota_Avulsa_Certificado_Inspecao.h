#pragma once
// The host's parameter screen of a stand-alone invoice's certificates and transit
// guides ("Parâmetros de Impressão do Certificado / Guia") as the layouts of
// Ventrel_3 see it: its two queries, its printer component, the controls the
// clerk types (read by value, as left) and the working fields a layout and the
// screen's own routines share.
//
// An entry point receives the address of the host's variable that holds the
// screen and reads the screen through it on every access; nothing here is ever
// freed, replaced or re-parented by a library. Before the call the host has opened
// Q_Relatorio on the invoice (printed invoices only) and Q_Verifica_Imprime_Dados
// on its company, set RDprint1's page and opened its document; it closes the
// document after the call. Header-only: the host and the libraries include it.
#include <QString>

#include "host/abi/TF_CertificadoInspecao.h"

namespace hostabi {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao {
public:
    virtual ~TF_Rel_Nota_Avulsa_Certificado_Inspecao() = default;

    // One row per product group of the invoice (DESCRICAO, QUANTIDADE, PESO,
    // NATUREZA_VOLUME, NOTAS, NOTA_SAIDA, CONSIGNATARIO, DESTINO, PONTO_EMBARQUE,
    // CIDADE, REMETENTE, EMBARCADOR, MARCA, ESTABELECIMENTO_ORIGEM, SIF,
    // DATA_EMISSAO; the Hexando text CODIGO_PRODUTO_SIF in place of DATA_EMISSAO).
    virtual db::Query& Q_Relatorio() = 0;
    // The company's IMPRIME_DADOS_CERTIFICADO and CODIGO_EMPRESA.
    virtual db::Query& Q_Verifica_Imprime_Dados() = 0;
    // Design 44 lines of 142 columns, six lines per inch, 17 cpi.
    virtual print::TextPrinter& RDprint1() = 0;

    // Edits, as typed (blanks included).
    virtual QString edSerie() const = 0;
    virtual QString edGrau1() const = 0;
    virtual QString edGrau2() const = 0;
    virtual QString edMeioTransporte() const = 0;
    virtual QString edPlaca() const = 0;
    virtual QString edNumeroLacre() const = 0;
    virtual QString EdtSif() const = 0;
    virtual QString edtEstabelecimentoOrigem() const = 0;
    // The number of copies; 0 when empty.
    virtual double edVias() const = 0;
    // The seal time as a fraction of a day; 0 when empty.
    virtual double AdrockDateTimeEdit3() const = 0;
    // "Observações".
    virtual MemoTela& Memo1() = 0;

    // What the screen does not reach but the host knows: the number (NOTA_SAIDA)
    // of the invoice being printed and the selected company's NOME_EMPRESA and
    // CIDADE (city, " - ", state).
    virtual double NotaSaida() const = 0;
    virtual QString NOME_EMPRESA() const = 0;
    virtual QString CIDADE() const = 0;

    // Column shift of the screen's footer blocks; written by the host only.
    int DeslocamentoColuna = 0;
    // The page totals and the reference pair a layout stores before a footer block.
    double TotalQuantidade = 0;
    double TotalPeso = 0;
    // Totals the host puts in for the layouts that print them.
    double TotalQuantidadeTela = 0;
    double TotalPesoTela = 0;
    QString ConsignatarioReferencia;
    QString ConsignatarioAtual;
    QString DestinoReferencia;
    QString DestinoAtual;
    // "DIVERSOS" in place of the consignee and the destination: decided by the
    // first comparison made on the screen and never again while it lives.
    bool Diversos = false;
    bool DiversosDecidido = false;
    // The page frame of the guides that have two; written by the host only.
    int OpcaoGuia = 0;
};

}  // namespace hostabi
