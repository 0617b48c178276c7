#pragma once
// The host's invoiced-notes screen ("Notas Faturadas") as the print layouts use
// it: the invoices of the selection, the host's own statements for our schema
// and the printer components. It has no window: the host drives it from the
// command line, and a test from its fixture.
#include <QList>
#include <QString>
#include <memory>

#include "host/abi/TF_Nota_Faturada.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/TExtenso.h"

namespace db {
class Connection;
}

namespace host {

class TF_Nota_Faturada : public hostabi::TF_Nota_Faturada {
public:
    static const QString kCaption;

    // The screen's statements run on the host's session `connection`.
    explicit TF_Nota_Faturada(db::Connection& connection);
    ~TF_Nota_Faturada() override;

    // The user's selection: the keys go into the key list TARVO.CLAUSULA_IN under
    // key 0 (replacing the previous selection) and into the selection text.
    void Seleciona(const QList<double>& chaves);
    // Opens the invoice list and stands on the invoice `chave`
    // (SEQUENCIAL_NOTA_SAIDA), with the counts of its load list; false when the
    // invoice does not exist (the screen then stands on no invoice).
    bool PosicionaEm(double chave);

    // The printer, port and preview of the screen's printer components (those of
    // RDprint), and the same choice applied to all of them.
    print::SetupChoices EscolhaAtual() const;
    void AplicaEscolha(const print::SetupChoices& escolha);

    db::DataSet& Q_Nota_Fiscal() override { return q_Nota_Fiscal; }
    db::Query& Q_Imprime_Nota() override { return q_Imprime_Nota; }
    db::Query& Q_Item_Nota() override { return q_Item_Nota; }
    db::Query& Q_Item_Nota_Astomar() override { return q_Item_Nota_Astomar; }
    db::Query& Q_Fatura() override { return q_Fatura; }
    db::Query& Q_Observacao() override { return q_Observacao; }
    db::Query& Q_Observacao_MetodoC() override { return q_Observacao_MetodoC; }
    db::Query& Q_ObservacaoRorovade() override { return q_ObservacaoRorovade; }
    db::Query& Q_VerificaRorovade() override { return q_VerificaRorovade; }
    db::Query& Q_VerificaDistribuicao() override { return q_VerificaDistribuicao; }
    db::Query& Q_Resumo() override { return q_Resumo; }
    db::Query& Q_Frete() override { return q_Frete; }
    db::Query& Q_Parametros() override { return q_Parametros; }
    db::Query& Q_VerificaPauta() override { return q_VerificaPauta; }
    db::Query& Q_Atualiza_Titulo() override { return q_Atualiza_Titulo; }
    db::Query& Q_Atualiza_NotaC() override { return q_Atualiza_NotaC; }
    db::Query& Q_Atualiza_Nota() override { return q_Atualiza_Nota; }
    text::TExtenso& Extenso1() override { return extenso1; }
    print::TextPrinter& RDprint() override { return rdPrint; }
    print::TextPrinter& RDprint1() override { return rdPrint1; }
    print::TextPrinter& RDprint4() override { return rdPrint4; }
    hostabi::PrintDialog& PrintDialog1() override { return *printDialog1; }
    db::Query& Q_Item_Nota_Varnique() override { return q_Item_Nota_Varnique; }
    db::Query& Q_Item_Nota_MetodoC() override { return q_Item_Nota_MetodoC; }
    db::Query& Q_PesoNota() override { return q_PesoNota; }
    db::Query& Q_VerificaReducao() override { return q_VerificaReducao; }
    db::Query& Q_Item_Pedido() override { return q_Item_Pedido; }
    db::Query& Q_TituloNota() override { return q_TituloNota; }
    db::Query& Q_Item_Nota_Geral() override { return q_Item_Nota_Geral; }
    db::Query& Q_Item_Nota_Ferlanda() override { return q_Item_Nota_Ferlanda; }
    db::Query& Q_PesquisaEmpresa() override { return q_PesquisaEmpresa; }
    db::Query& Q_Observacao_Caspiro() override { return q_Observacao_Caspiro; }
    print::TextPrinter& RDprintObrelin() override { return rdPrintObrelin; }
    print::TextPrinter& RDprintCaspiro() override { return rdPrintCaspiro; }
    db::Query& Q_Impressao_Duplicata() override { return q_Impressao_Duplicata; }
    db::Query& Q_Duplicata_Rorovade() override { return q_Duplicata_Rorovade; }
    db::Query& Q_Titulo_Observacao() override { return q_Titulo_Observacao; }
    db::Query& Q_Impressao_Duplicata_Caspiro() override { return q_Impressao_Duplicata_Caspiro; }
    print::TextPrinter& RDPrintDup() override { return rdPrintDup; }

private:
    db::Database database;
    db::Query q_Nota_Fiscal{database, QStringLiteral("Q_Nota_Fiscal")};
    db::Query q_Imprime_Nota{database, QStringLiteral("Q_Imprime_Nota")};
    db::Query q_Item_Nota{database, QStringLiteral("Q_Item_Nota")};
    db::Query q_Item_Nota_Astomar{database, QStringLiteral("Q_Item_Nota_Astomar")};
    db::Query q_Fatura{database, QStringLiteral("Q_Fatura")};
    db::Query q_Observacao{database, QStringLiteral("Q_Observacao")};
    db::Query q_Observacao_MetodoC{database, QStringLiteral("Q_Observacao_MetodoC")};
    db::Query q_ObservacaoRorovade{database, QStringLiteral("Q_ObservacaoRorovade")};
    db::Query q_VerificaRorovade{database, QStringLiteral("Q_VerificaRorovade")};
    db::Query q_VerificaDistribuicao{database, QStringLiteral("Q_VerificaDistribuicao")};
    db::Query q_Resumo{database, QStringLiteral("Q_Resumo")};
    db::Query q_Frete{database, QStringLiteral("Q_Frete")};
    db::Query q_Parametros{database, QStringLiteral("Q_Parametros")};
    db::Query q_VerificaPauta{database, QStringLiteral("Q_VerificaPauta")};
    db::Query q_Atualiza_Titulo{database, QStringLiteral("Q_Atualiza_Titulo")};
    db::Query q_Atualiza_NotaC{database, QStringLiteral("Q_Atualiza_NotaC")};
    db::Query q_Atualiza_Nota{database, QStringLiteral("Q_Atualiza_Nota")};
    db::Query q_Item_Nota_MetodoC{database, QStringLiteral("Q_Item_Nota_MetodoC")};
    db::Query q_PesoNota{database, QStringLiteral("Q_PesoNota")};
    text::TExtenso extenso1;
    print::TextPrinter rdPrint;
    print::TextPrinter rdPrint1;
    print::TextPrinter rdPrint4;
    std::unique_ptr<hostabi::PrintDialog> printDialog1;
    db::Query q_Item_Nota_Varnique{database, QStringLiteral("Q_Item_Nota_Varnique")};
    db::Query q_VerificaReducao{database, QStringLiteral("Q_VerificaReducao")};
    db::Query q_Item_Pedido{database, QStringLiteral("Q_Item_Pedido")};
    db::Query q_TituloNota{database, QStringLiteral("Q_TituloNota")};
    db::Query q_Item_Nota_Geral{database, QStringLiteral("Q_Item_Nota_Geral")};
    db::Query q_Item_Nota_Ferlanda{database, QStringLiteral("Q_Item_Nota_Ferlanda")};
    db::Query q_PesquisaEmpresa{database, QStringLiteral("Q_PesquisaEmpresa")};
    db::Query q_Observacao_Caspiro{database, QStringLiteral("Q_Observacao_Caspiro")};
    print::TextPrinter rdPrintObrelin;
    print::TextPrinter rdPrintCaspiro;
    db::Query q_Impressao_Duplicata{database, QStringLiteral("Q_Impressao_Duplicata")};
    db::Query q_Duplicata_Rorovade{database, QStringLiteral("Q_Duplicata_Rorovade")};
    db::Query q_Titulo_Observacao{database, QStringLiteral("Q_Titulo_Observacao")};
    db::Query q_Impressao_Duplicata_Caspiro{database, QStringLiteral("Q_Impressao_Duplicata_Caspiro")};
    print::TextPrinter rdPrintDup;
};

}  // namespace host
