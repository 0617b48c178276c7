#pragma once
// The small certificates' and guides' test screen: the certificate screen of
// TelaFalsa over a report of the test's own with every column those layouts
// read, the run's inspection numbers and the company's print parameters in
// tables of the test's own, a memo without lines when it is empty, and the
// validity switch the case sets.
#include <QDate>

#include "ListaPedidosConfere.h"
#include "platform/db/Params.h"
#include "tests/support/RowDefaults.h"

namespace certificadofixture {

class MemoPequeno : public MemoFalso {
public:
    QStringList Lines() const override { return texto.isEmpty() ? QStringList() : MemoFalso::Lines(); }
};

class TelaPequena : public TelaFalsa {
public:
    using TelaFalsa::TelaFalsa;
    bool CheckBox1() const override { return validade; }
    hostabi::MemoTela& Memo1() override { return memo; }
    bool validade = true;
    MemoPequeno memo;
};

inline double Dias(const QDate& data) { return double(QDate(1899, 12, 30).daysTo(data)); }

class PequenosFixture : public ListaPedidosFixture {
protected:
    PequenosFixture() {
        db.Exec(QStringLiteral(
            "CREATE TABLE RELATORIO_PEQUENO (ORDEM NUMBER, DESCRICAO VARCHAR2(60), NATUREZA_VOLUME VARCHAR2(20),"
            " QUANTIDADE NUMBER, PESO NUMBER, NOTAS VARCHAR2(30), CONSIGNATARIO VARCHAR2(100), DESTINO VARCHAR2(60),"
            " REMETENTE VARCHAR2(100), EMBARCADOR VARCHAR2(100), PONTO_EMBARQUE VARCHAR2(60), MARCA VARCHAR2(20),"
            " ESTABELECIMENTO_ORIGEM VARCHAR2(100), SIF VARCHAR2(10), MEIO_TRANSPORTE VARCHAR2(60),"
            " NUMERO_LACRE VARCHAR2(20), HORA_LACRE VARCHAR2(10), OBSERVACAO_CERTIFICADO VARCHAR2(400), DATA_EMISSAO DATE,"
            " CIDADE VARCHAR2(60), PRODUCAO_VALIDADE_PRODUTO VARCHAR2(200));"
            "CREATE TABLE SIF_TESTE (ORDEM NUMBER, SIF VARCHAR2(10));"
            "CREATE TABLE PARAMETROS_TESTE (IMPRIME_DADOS_CERTIFICADO NUMBER, SOMA_FRETE_NOTA NUMBER);"
            "INSERT INTO PARAMETROS_TESTE VALUES (0, 0);"));
        tela = std::make_unique<TelaPequena>(db.Connection());
        tela->rd1.SetSaida(saida);
        tela->rd1.TamanhoQteLinhas = 51;
        tela->rd1.TamanhoQteColunas = 156;
        tela->QuantidadeRegistros = 1;
        tela->relatorio.SQL().Assign({QStringLiteral("SELECT * FROM RELATORIO_PEQUENO ORDER BY ORDEM")});
        tela->sif.SQL().Assign({QStringLiteral("SELECT SIF FROM SIF_TESTE ORDER BY ORDEM")});
        tela->verifica.SQL().Assign({QStringLiteral("SELECT * FROM PARAMETROS_TESTE")});
    }

    TelaPequena& Tela() { return static_cast<TelaPequena&>(*tela); }

    // One report row: the case's columns over a default row of product `n`.
    void Produto(int n, const ColumnValues& colunas = {}) {
        db.Insert(QStringLiteral("RELATORIO_PEQUENO"),
                  testsupport::Overridden(
                      {{"ORDEM", n}, {"DESCRICAO", QStringLiteral("PRODUTO %1").arg(n)}, {"NATUREZA_VOLUME", u"CAIXA"},
                       {"QUANTIDADE", 2.0}, {"PESO", 10.0}, {"NOTAS", u"501 a 502"}, {"CONSIGNATARIO", u"MERCADO A"},
                       {"DESTINO", u"CUIABA - MT"}, {"REMETENTE", u"SELVONO ALIMENTOS"}, {"EMBARCADOR", u"SELVONO EMBARQUE"},
                       {"PONTO_EMBARQUE", u"SINOP - MT"}, {"MARCA", u"SELVONO"}, {"ESTABELECIMENTO_ORIGEM", u"FRIGORIFICO SINOP"},
                       {"SIF", u"1234"}, {"MEIO_TRANSPORTE", u"RODOVIARIO - PLACA: ABC1234"}, {"NUMERO_LACRE", u"L-77"},
                       {"HORA_LACRE", u"14:30"}, {"DATA_EMISSAO", Dias(QDate(2024, 4, 1))}, {"CIDADE", u"SINOP"}},
                      colunas));
    }
    void Produtos(int quantos) {
        db.Exec(QStringLiteral("DELETE FROM RELATORIO_PEQUENO"));
        for (int n = 1; n <= quantos; ++n) Produto(n);
    }
    void Sifs(const QStringList& sifs) {
        db.Exec(QStringLiteral("DELETE FROM SIF_TESTE"));
        for (int i = 0; i < sifs.size(); ++i) db.Insert(QStringLiteral("SIF_TESTE"), {{"ORDEM", i}, {"SIF", sifs[i]}});
    }
    void Parametros(int imprimeDados, int somaFrete) {
        db.Exec(QStringLiteral("UPDATE PARAMETROS_TESTE SET IMPRIME_DADOS_CERTIFICADO = %1, SOMA_FRETE_NOTA = %2")
                    .arg(imprimeDados)
                    .arg(somaFrete));
    }
    // The layout or block with the parameters open, as the host leaves them.
    std::optional<QString> ImprimePequeno(Layout layout) {
        tela->verifica.Close();
        tela->verifica.Open();
        return Imprime(layout);
    }
    // The document kind and number stamped on the batch ("" unstamped).
    QString Carimbo(double lote) {
        db::Params p;
        p.Add(QStringLiteral("L"), lote);
        return db.Scalar(QStringLiteral("SELECT TIPO_DOCUMENTO || NUMERO_DOCUMENTO FROM \"TARVO_PCP.LOTE_ENTRADA\" "
                                        "WHERE ID_LOTE_ENTRADA = :L"),
                         p)
            .AsString();
    }
    // The text that stands on the page's grid from the column on.
    QString Grade(int linha, int coluna, int tamanho, int pagina = 1) const {
        return Pagina(pagina).value(linha - 1).mid(coluna - 1, tamanho);
    }
};

}  // namespace certificadofixture
