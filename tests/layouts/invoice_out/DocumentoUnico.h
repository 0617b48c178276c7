#pragma once
// What the tests of the one-document layouts share: every printer component of the
// screen delivers to the session's capture, texts are looked up by page, and the
// invoice's stored number and state are read back.
#include "NotaFixture.h"
#include "platform/db/Params.h"

namespace documentounico {

class DocumentoUnico : public notafixture::NotaFixture {
protected:
    DocumentoUnico() { NovaSaida(); }
    // A fresh capture for every printer component of the screen.
    void NovaSaida() {
        sessao->saida = std::make_shared<print::CaptureOutput>();
        for (print::TextPrinter* rd : {&sessao->tela.RDprint(), &sessao->tela.RDprintObrelin(), &sessao->tela.RDprintCaspiro()})
            rd->SetSaida(sessao->saida);
    }
    // The text placed at a line and column of a page of the only document.
    QString Em(int pagina, int linha, int coluna) const {
        const auto texto = sessao->saida->At(pagina, linha, coluna);
        return texto ? texto->text : QString();
    }
    int Paginas() const { return Documentos() ? int(sessao->saida->DocumentAt(0).Pages().size()) : 0; }
    QString Situacao(double nota) {
        return Coluna(u"SELECT SITUACAO FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"_qs, nota)
            .AsString();
    }
    db::Value Numero(double nota) {
        return Coluna(u"SELECT NOTA_SAIDA FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"_qs, nota);
    }
    double Sequencia(int empresa) {
        return Coluna(u"SELECT SEQUENCIA_NOTA FROM \"TARVO_MAT.NOTA_SAIDA_SEQUENCIA\" WHERE CODIGO_EMPRESA = :chave"_qs,
                      empresa)
            .AsFloat();
    }
    void Configura(const char* coluna, const db::Value& valor) {
        db::Params p;
        p.Add(u"v"_qs, valor);
        db.Connection().Execute(QStringLiteral("UPDATE \"TARVO.CONFIG_TARVO\" SET %1 = :v").arg(QLatin1String(coluna)), p);
    }
    void Executa(const QString& sql) { db.Connection().Execute(sql); }
    // n product rows of an invoice.
    void Produtos(double nota, int n, const testsupport::ColumnValues& item = {}) {
        for (int i = 0; i < n; ++i) Produto(nota, 100 + i, item);
    }
};

}  // namespace documentounico
