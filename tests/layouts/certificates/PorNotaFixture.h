/*
 * Seeds one load (5801) with its vehicle and two clients, then lets a test add invoices with their
 * products and run a layout on a second screen, tela2. Load, order, invoice and item rows are tied
 * together by the numbers the helpers reuse, so a test has to name only the invoice number and the
 * client. Imprime reopens the screen's queries, so rows must be inserted before it is called. What
 * was printed is then read by position with Aparado, and the report's fields with Campo.
 */
#pragma once
// The certificate test screen with the order grid the per-invoice layouts refill
// key 0 from, a load of their own on the engine and RDprint2 captured.
#include "TelaFalsa.h"
#include "platform/db/Field.h"
#include "platform/db/oracle/functions/SessionSettings.h"

namespace certificadofixture {

// The orders picked, in the order they were picked.
class GradePedidos : public hostabi::GradeSelecao {
public:
    explicit GradePedidos(db::Query& pedidos) : pedidos_(pedidos) {}
    QList<double> escolhidos;
    int SelectedCount() const override { return int(escolhidos.size()); }
    void GotoSelected(int i) override { pedidos_.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), escolhidos.at(i)); }

private:
    // Borrowed from the screen: GotoSelected moves this query's own current row, so whoever reads
    // the picked order must read it from the same query, already open.
    db::Query& pedidos_;
};

class TelaPorNota : public TelaFalsa {
public:
    explicit TelaPorNota(db::Connection& c) : TelaFalsa(c) {
        // Sorted by order number, while escolhidos keeps the picking order, so a test can tell the
        // two apart.
        pedidos.SQL().Add(QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM TARVO_VEN.PEDIDO ORDER BY SEQUENCIAL_PEDIDO"));
        rd2.TamanhoQteLinhas = 50;
        rd2.TamanhoQteColunas = 136;
    }
    hostabi::GradeSelecao& DBGrid2() override { return grade2; }
    hostabi::MemoTela& Memo1() override { return *memo; }
    // pedidos is a base class member, hence already constructed when the grid takes its reference.
    GradePedidos grade2{pedidos};
    // Not owned and never null, since Memo1 dereferences it; a test may point it at another memo
    // that outlives the run.
    hostabi::MemoTela* memo = &memo1;
};

class PorNotaFixture : public CertificadoFixture {
protected:
    PorNotaFixture() {
        db.Insert(QStringLiteral("TARVO_FRO.EQUIPAMENTO"), {{"CODIGO_EQUIPAMENTO", 7}, {"DESCRICAO", u"CAMINHAO BAU"}});
        db.Insert(QStringLiteral("TARVO_VEN.ROMANEIO"), {{"SEQUENCIAL_ROMANEIO", 5801}, {"CODIGO_VEICULO", 7},
                                                         {"PLACA_VEICULO", u"ABC1D23"}, {"NUMERO_LACRE", u"L-58"}});
        Cliente(5801, "MERCADO A", "CUIABA", "12");
        Cliente(5802, "MERCADO B", "SINOP", "");
        tela2.rd2.SetSaida(saida);
        // Pins the session's clock so that results depending on the current time stay the same on
        // every run.
        oracle::SessionSettings::Of(db.Connection().Handle())->fixedNow = QDateTime(QDate(2025, 8, 21), QTime(9, 0));
    }

    // An empty numero is stored as null, as for MERCADO B.
    void Cliente(int codigo, const char* nome, const char* cidade, const char* numero) {
        db.Insert(QStringLiteral("TARVO_FIN.CLIENTE"),
                  {{"CODIGO_CLIENTE", codigo}, {"RAZAO_SOCIAL", QString::fromUtf8(nome)}, {"CIDADE", QString::fromUtf8(cidade)},
                   {"UF", u"MT"}, {"ENDERECO", u"RUA A"}, {"NUMERO", *numero ? db::Value(QString::fromUtf8(numero)) : db::Value()}});
    }
    // A product with its certificate and billing descriptions (null when empty).
    void Produto(int sequencial, const char* certificado, const char* faturamento = "FATURADO") {
        db.Insert(QStringLiteral("TARVO_VEN.PRODUTO"),
                  {{"SEQUENCIAL_PRODUTO", sequencial}, {"CODIGO_PRODUTO", sequencial},
                   {"DESCRICAO_CERTIFICADO", *certificado ? db::Value(QString::fromUtf8(certificado)) : db::Value()},
                   {"DESCRICAO_FATURAMENTO", QString::fromUtf8(faturamento)}, {"ESPECIE_VOLUME", u"CAIXAS"}});
    }
    // Order and invoice `numero` of the load, for `cliente`, with `produtos`
    // products of their own (codes numero*100 + 1...), 10 kg and 2 boxes each.
    void Nota(int numero, int cliente, int produtos, const char* situacao = "I", const char* observacao = "") {
        // Order and invoice share `numero` as their key, which is how the invoice row below finds
        // its order.
        db.Insert(QStringLiteral("TARVO_VEN.PEDIDO"),
                  {{"SEQUENCIAL_PEDIDO", numero}, {"SEQUENCIAL_ROMANEIO", 5801},
                   {"OBSERVACAO_CERTIFICADO", *observacao ? db::Value(QString::fromUtf8(observacao)) : db::Value()}});
        db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA"),
                  {{"SEQUENCIAL_NOTA_SAIDA", numero}, {"CODIGO_EMPRESA", 1}, {"NOTA_SAIDA", numero}, {"CODIGO_CLIENTE", cliente},
                   {"SEQUENCIAL_ROMANEIO", 5801}, {"SEQUENCIAL_PEDIDO", numero}, {"SITUACAO", QString::fromLatin1(situacao)}});
        for (int i = 1; i <= produtos; ++i) {
            // Invoice 12 gets products 1201, 1202 and so on; a 101st would take 1301, the first
            // code of invoice 13.
            const int produto = numero * 100 + i;
            Produto(produto, QStringLiteral("PRODUTO %1").arg(i).toUtf8().constData());
            Item(numero, produto, 2, 10);
        }
    }
    void Item(int nota, int produto, double quantidade, double peso) {
        // The running id stays unique across invoices, so Item can also be called directly to add
        // lines to an existing one.
        db.Insert(QStringLiteral("TARVO_VEN.ITEM_SAIDA_PRODUTO"),
                  {{"ID_ITEM_SAIDA_PRODUTO", ++item_}, {"SEQUENCIAL_NOTA_SAIDA", nota}, {"SEQUENCIAL_PRODUTO", produto},
                   {"QUANTIDADE", quantidade}, {"PESO", peso}});
    }
    void Chave0(std::initializer_list<double> pedidos) {
        // Clears the rows of every key, not just key 0; an empty list leaves the table empty.
        db.Exec(QStringLiteral("DELETE FROM \"TARVO.CLAUSULA_IN\""));
        for (double p : pedidos) db.Insert(QStringLiteral("TARVO.CLAUSULA_IN"), {{"CHAVE", 0}, {"NUMERO", p}});
    }
    void Imprime(void (*layout)(hostabi::TF_CertificadoInspecao&)) {
        // Closing before opening makes both queries run again and see rows added since the last
        // run.
        tela2.empresa.Close();
        tela2.empresa.Open();
        tela2.pedidos.Close();
        tela2.pedidos.Open();
        tela2.rd2.Abrir();
        layout(tela2);
        tela2.rd2.Fechar();
    }
    QString Aparado(int linha, int coluna, int pagina = 1) const { return At(linha, coluna, pagina).trimmed(); }
    QString Campo(const char* nome) { return tela2.relatorio.FieldByName(QString::fromLatin1(nome)).AsString(); }

    TelaPorNota tela2{db.Connection()};
    int item_ = 0;
};

}  // namespace certificadofixture
