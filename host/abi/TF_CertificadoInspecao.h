#pragma once
// The host's certificate screen ("Certificado de Inspeção") as the certificate and
// transit-guide layouts of Ventrel_2 see it: its queries, its two printer
// components, the controls the layouts read (by value, as the user left them) and
// the plain variables the screen and the layouts share during a run. The host owns
// the screen and everything it returns for the whole export call; a layout moves
// the current row of the queries, may re-run Q_SIF or replace Q_Relatorio's
// statement, and never frees anything it got here.
//
// Before every call the host has filed the run's orders under key 0 of
// TARVO.CLAUSULA_IN, opened the queries, set the variables it owns, cleared
// DiversosDefinido and opened the print document; it closes the document after
// the call. Header-only: the host and the libraries include it.
#include <QString>
#include <QStringList>

namespace db {
class Query;
}
namespace print {
class TextPrinter;
}

namespace hostabi {

// A memo of the screen. Its text joins the typed lines with CR LF; its lines are
// those the control shows, wrapped at its width, so a layout that prints a memo
// line by line prints what the clerk saw.
class MemoTela {
public:
    virtual ~MemoTela() = default;
    virtual QString Text() const = 0;
    virtual QStringList Lines() const = 0;
    // Replaces the text (lines separated by CR LF, LF or CR).
    virtual void SetText(const QString& text) = 0;
    // Removes one shown line (from 0); an index outside the lines does nothing.
    virtual void DeleteLine(int index) = 0;
};

// A grid whose rows the clerk picks one by one (Ctrl+click).
class GradeSelecao {
public:
    virtual ~GradeSelecao() = default;
    // The rows picked, counted in the order they were picked.
    virtual int SelectedCount() const = 0;
    // Moves the grid's dataset to the index-th row picked (from 0).
    virtual void GotoSelected(int index) = 0;
};

class TF_CertificadoInspecao {
public:
    virtual ~TF_CertificadoInspecao() = default;

    // The run's product rows; a layout may give it a statement of its own and
    // leave it open on that.
    virtual db::Query& Q_Relatorio() = 0;
    // The company chosen (CIDADE, NOME_EMPRESA).
    virtual db::Query& Q_Empresa() = 0;
    // The orders of the load chosen (SEQUENCIAL_PEDIDO, OBSERVACAO_CERTIFICADO),
    // standing on the one under the grid cursor.
    virtual db::Query& Q_Pedidos() = 0;
    // The company's sales parameters (IMPRIME_DADOS_CERTIFICADO, SOMA_FRETE_NOTA).
    virtual db::Query& Q_Verifica_Imprime_Dados() = 0;
    // The distinct inspection numbers (SIF) of the run's orders; a layout closes
    // and opens it to read it afresh.
    virtual db::Query& Q_SIF() = 0;

    // The dot-matrix component (design 44 lines of 136 columns, 17 cpi) and the
    // page printer (design 50 lines of 92 columns, 10 cpi).
    virtual print::TextPrinter& RDprint1() = 0;
    virtual print::TextPrinter& RDprint2() = 0;

    // The orders picked in the grid over Q_Pedidos.
    virtual GradeSelecao& DBGrid2() = 0;

    // Document kind: 0 "Guia de Trânsito", 1 "Certificado Sanitário",
    // 2 "Certificado Adicional".
    virtual int AdrockRadioGroup1() const = 0;

    // Edits, as typed (blanks included).
    virtual QString edSerie() const = 0;
    virtual QString edGrau1() const = 0;
    virtual QString edGrau2() const = 0;
    virtual QString edit_notas() const = 0;
    virtual QString edit_consignatario() const = 0;
    virtual QString edit_destino() const = 0;
    virtual QString edit_embarcador() const = 0;
    virtual QString edit_remetente() const = 0;
    virtual QString edtPontoEmbarque() const = 0;
    virtual QString edtMarca() const = 0;
    virtual QString edtEstabelecimentoOrigem() const = 0;
    virtual QString edtRemetente() const = 0;
    virtual QString edtEmbarcador() const = 0;
    virtual QString EdtSIF() const = 0;
    virtual QString edObsGeral() const = 0;

    // The number of copies; 0 when empty.
    virtual double edVias() const = 0;
    // The issue date as days since 30/12/1899; 0 when empty (0 or less counts as
    // no date).
    virtual double edit_data_emissao() const = 0;
    // The seal time as a fraction of a day; 0 when empty.
    virtual double AdrockDateTimeEdit3() const = 0;

    virtual bool CheckBox1() const = 0;  // "Imprime Data de Validade"
    virtual bool CheckBox2() const = 0;  // "Com Desdobramento de Transferência"

    // "Observações Corpo", and the certificate observation of the order under
    // the grid cursor.
    virtual MemoTela& Memo1() = 0;
    virtual MemoTela& DBMemo1() = 0;

    // Column origin of the guide blocks; a block moves it and puts it back.
    int ColunaInicial = 0;
    // Consignee and destination vary within the run ("DIVERSOS" for both),
    // decided once per run by ComparaConsignatarioDestino.
    bool Diversos = false;
    bool DiversosDefinido = false;
    QString ConsignatarioReferencia;
    QString DestinoReferencia;
    QString ConsignatarioAtual;
    QString DestinoAtual;
    double TotalQuantidade = 0;
    double TotalPeso = 0;
    // Written by a layout before each comparison.
    QString ConsignatarioInicial;
    QString DestinoInicial;
    double QuantidadeAcumulada = 0;
    double PesoAcumulado = 0;
    // The certificate or guide number stamped on the production batches.
    int NumeroDocumento = 0;
    // The run's orders; "DIVERSOS" needs at least 2.
    int QuantidadeRegistros = 0;
    // The second page variant of two guide layouts (0: the first).
    int LayoutAlternativo = 0;
};

}  // namespace hostabi
