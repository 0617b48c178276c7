#pragma once
// The host's invoiced-notes screen ("Notas Faturadas") as the print layouts see
// it: its datasets, statement templates, marking statements, printer components,
// amount-in-words component and a few work fields, each by the role name the
// layouts use. The host owns the screen and everything it returns for the whole
// export call; a layout never frees, creates or closes the screen itself.
//
// Queries marked "template" are never opened by a layout: only their statement
// text is copied into another query. Statements ("Q_Atualiza_...") are executed
// with their parameters set and commit on their own.
//
// The same screen prints trade bills and the other firms' invoices: their members
// join this class by role as their layouts come. Header-only: the host and the
// libraries include it; the platform classes it names live in libtarvo_platform.so.
#include <QFile>
#include <QString>

#include "host/abi/PrintDialog.h"

namespace db {
class DataSet;
class Query;
}  // namespace db
namespace print {
class TextPrinter;
}
namespace text {
class TExtenso;
}

// Not "abi": the compiler's own headers declare a namespace alias of that name.
namespace hostabi {

class TF_Nota_Faturada {
public:
    virtual ~TF_Nota_Faturada() = default;

    // The invoice the user stands on (company dispatch, producer line).
    virtual db::DataSet& Q_Nota_Fiscal() = 0;
    // The invoice query a layout rebuilds from BaseNotaFiscal and walks.
    virtual db::Query& Q_Imprime_Nota() = 0;
    // Items of one invoice (parameter sequencial_nota_saida); the Cumbrel family
    // replaces its text by Q_Item_Nota_Astomar's.
    virtual db::Query& Q_Item_Nota() = 0;
    virtual db::Query& Q_Item_Nota_Astomar() = 0;  // template
    // Receivables of one invoice (parameter Sequencial_Nota_Saida).
    virtual db::Query& Q_Fatura() = 0;
    // Observation rows; text copied from one of the two templates.
    virtual db::Query& Q_Observacao() = 0;
    virtual db::Query& Q_Observacao_MetodoC() = 0;   // template
    virtual db::Query& Q_ObservacaoRorovade() = 0;   // template
    // Counts about the screen's current load list, open on the screen
    // (parameter SEQUENCIAL_ROMANEIO: a layout may reopen them for another one).
    virtual db::Query& Q_VerificaRorovade() = 0;
    virtual db::Query& Q_VerificaDistribuicao() = 0;
    virtual db::Query& Q_Resumo() = 0;         // ICMS summary (Sequencial_nota_saida)
    virtual db::Query& Q_Frete() = 0;          // sequencial_nota_saida, TIPO_FRETE
    virtual db::Query& Q_Parametros() = 0;     // CODIGO_EMPRESA
    virtual db::Query& Q_VerificaPauta() = 0;  // Sequencial_Produto, Sequencial_Tabela_Preco

    // Renumbers the order's receivables with the invoice number: committed at once
    // when run alone, left to the open transaction otherwise.
    virtual db::Query& Q_Atualiza_Titulo() = 0;
    // The printed mark with series and kind; commits.
    virtual db::Query& Q_Atualiza_NotaC() = 0;
    // The printed mark with series '1'; commits.
    virtual db::Query& Q_Atualiza_Nota() = 0;

    virtual text::TExtenso& Extenso1() = 0;
    virtual print::TextPrinter& RDprint() = 0;
    virtual print::TextPrinter& RDprint1() = 0;
    virtual print::TextPrinter& RDprint4() = 0;
    virtual PrintDialog& PrintDialog1() = 0;
    // Items of one invoice with the screen's own statement (parameter seq_nota):
    // product rows (Id_Item_Saida_Produto not 0), discount rows (Observacao
    // NULL) and ICMS-group observation rows.
    virtual db::Query& Q_Item_Nota_Varnique() = 0;

    // Items with the same columns as Q_Item_Nota (parameter SEQUENCIAL_NOTA_SAIDA),
    // for billing by method E.
    virtual db::Query& Q_Item_Nota_MetodoC() = 0;  // template
    // Net and gross weight of an invoice's items (parameter sequencial_nota_saida):
    // peso_liquido, peso_bruto.
    virtual db::Query& Q_PesoNota() = 0;
    // The ICMS base reduction and rate of a product of an order (reducao,
    // aliquota; parameters Sequencial_Produto, Sequencial_Pedido).
    virtual db::Query& Q_VerificaReducao() = 0;
    // The item rows of an invoice by its key (parameter seq_nota); a row whose
    // Id_Item_Saida_Produto is 0 is a text row, not a product.
    virtual db::Query& Q_Item_Pedido() = 0;
    // The instalments of an invoice (parameter Sequencial_Nota_Saida):
    // numero_titulo, vencimento as text, valor_parcela.
    virtual db::Query& Q_TituloNota() = 0;
    // Item statements of the continuous forms (parameter sequencial_nota_saida;
    // TIPO 1 a product, 2 a description, 3 the load's seal numbers): templates.
    virtual db::Query& Q_Item_Nota_Geral() = 0;
    virtual db::Query& Q_Item_Nota_Ferlanda() = 0;
    // The states of the issuing company and of the invoice's client (uf_empresa,
    // uf_nota; codigo_empresa, sequencial_nota_saida).
    virtual db::Query& Q_PesquisaEmpresa() = 0;
    // The observation rows of the Caspiro form (Observacao; seq_nota).
    virtual db::Query& Q_Observacao_Caspiro() = 0;
    // Printer components that only one firm's form prints on.
    virtual print::TextPrinter& RDprintObrelin() = 0;
    virtual print::TextPrinter& RDprintCaspiro() = 0;

    // Trade bills (duplicatas). The trade-bill query: its statement is replaced
    // by each layout, then walked row by row.
    virtual db::Query& Q_Impressao_Duplicata() = 0;
    // The alternative base statement of the selection, for a load whose bills
    // hang on the order rather than the invoice: only its text is read.
    virtual db::Query& Q_Duplicata_Rorovade() = 0;  // template
    // The observation rows of one receivable (parameter sequencial_titulo_receber);
    // its statement is replaced by the layout that opens it.
    virtual db::Query& Q_Titulo_Observacao() = 0;
    // The Caspiro firm's bills of the invoices under key 1 of the key list.
    virtual db::Query& Q_Impressao_Duplicata_Caspiro() = 0;
    // The trade-bill form: 36 lines, 80 columns, six lines per inch, 10 characters
    // per inch, through the spooler. The text-file bills hand their file to the
    // port or queue it names.
    virtual print::TextPrinter& RDPrintDup() = 0;

    // The screen's SELECT of trade bills, ending in a WHERE clause, without key
    // restriction or order; the selection may replace it for good with
    // Q_Duplicata_Rorovade's text.
    QString BaseDuplicata;
    // The amount in words of the last bill, and its three printed lines.
    QString ExtensoDuplicata;
    QString ExtensoLinha1;
    QString ExtensoLinha2;
    QString ExtensoLinha3;
    // The text file of the bills that go to the printer as a file; open only
    // while a layout writes it.
    QFile ArquivoDuplicata;
    // The Varnique special conditions: asked once in the life of the screen.
    QString CondicoesEspeciais;
    bool CondicoesEspeciaisInformadas = false;

    // The screen's SELECT of the invoices, ending in a WHERE clause, without key
    // restriction or order.
    QString BaseNotaFiscal;
    // The keys of the selected invoices as the inside of an IN list.
    QString Selecao;
    // Work field: the upper-cased amount in words of the last invoice printed.
    QString Extenso;
    // The number the layouts print and mark.
    double NumeroAtual = 0;
    // 0: every invoice draws its number from the number table; greater than 0:
    // the run numbers on from NumeroAtual.
    double NumeroInformado = 0;
};

}  // namespace hostabi
