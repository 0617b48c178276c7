// The per-invoice certificates of Ventrel_2 (LorventoNorte, Mirandel): their
// statements on the engine, the key list refilled from the order grid, one
// certificate per invoice, the observation slices and Mirandel's block.
#include "TelaFalsa.h"
#include "layouts/certificates/U_CertificadoPorNota.h"
#include "layouts/certificates/U_Impressao_Certificado_Sanitario_LorventoNorte.h"
#include "layouts/certificates/U_Impressao_Certificado_Sanitario_Mirandel.h"
#include "platform/db/Field.h"
#include "platform/db/oracle/functions/SessionSettings.h"

namespace certificadofixture {
namespace {

const auto kNorte = U_Impressao_Certificado_Sanitario_LorventoNorte::impressao_certificado_sanitario_lorventonorte;
const auto kMirandel = U_Impressao_Certificado_Sanitario_Mirandel::impressao_certificado_sanitario_mirandel;

QString Estrelas(int n) { return QString(n, u'*'); }
QString Xs(int n) { return QString(n, u'X'); }

// The orders picked, in the order they were picked.
class GradePedidos : public hostabi::GradeSelecao {
public:
    explicit GradePedidos(db::Query& pedidos) : pedidos_(pedidos) {}
    QList<double> escolhidos;
    int SelectedCount() const override { return int(escolhidos.size()); }
    void GotoSelected(int i) override { pedidos_.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), escolhidos.at(i)); }

private:
    db::Query& pedidos_;
};

class TelaPorNota : public TelaFalsa {
public:
    explicit TelaPorNota(db::Connection& c) : TelaFalsa(c) {
        pedidos.SQL().Add(QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM TARVO_VEN.PEDIDO ORDER BY SEQUENCIAL_PEDIDO"));
        rd2.TamanhoQteLinhas = 50;
        rd2.TamanhoQteColunas = 136;
    }
    hostabi::GradeSelecao& DBGrid2() override { return grade2; }
    GradePedidos grade2{pedidos};
};

class PorNotaTest : public CertificadoFixture {
protected:
    PorNotaTest() {
        db.Insert(QStringLiteral("TARVO_FRO.EQUIPAMENTO"), {{"CODIGO_EQUIPAMENTO", 7}, {"DESCRICAO", u"CAMINHAO BAU"}});
        db.Insert(QStringLiteral("TARVO_VEN.ROMANEIO"), {{"SEQUENCIAL_ROMANEIO", 5801}, {"CODIGO_VEICULO", 7},
                                                         {"PLACA_VEICULO", u"ABC1D23"}, {"NUMERO_LACRE", u"L-58"}});
        Cliente(5801, "MERCADO A", "CUIABA", "12");
        Cliente(5802, "MERCADO B", "SINOP", "");
        tela2.rd2.SetSaida(saida);
        oracle::SessionSettings::Of(db.Connection().Handle())->fixedNow = QDateTime(QDate(2025, 8, 21), QTime(9, 0));
    }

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
        db.Insert(QStringLiteral("TARVO_VEN.PEDIDO"),
                  {{"SEQUENCIAL_PEDIDO", numero}, {"SEQUENCIAL_ROMANEIO", 5801},
                   {"OBSERVACAO_CERTIFICADO", *observacao ? db::Value(QString::fromUtf8(observacao)) : db::Value()}});
        db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA"),
                  {{"SEQUENCIAL_NOTA_SAIDA", numero}, {"CODIGO_EMPRESA", 1}, {"NOTA_SAIDA", numero}, {"CODIGO_CLIENTE", cliente},
                   {"SEQUENCIAL_ROMANEIO", 5801}, {"SEQUENCIAL_PEDIDO", numero}, {"SITUACAO", QString::fromLatin1(situacao)}});
        for (int i = 1; i <= produtos; ++i) {
            const int produto = numero * 100 + i;
            Produto(produto, QStringLiteral("PRODUTO %1").arg(i).toUtf8().constData());
            Item(numero, produto, 2, 10);
        }
    }
    void Item(int nota, int produto, double quantidade, double peso) {
        db.Insert(QStringLiteral("TARVO_VEN.ITEM_SAIDA_PRODUTO"),
                  {{"ID_ITEM_SAIDA_PRODUTO", ++item_}, {"SEQUENCIAL_NOTA_SAIDA", nota}, {"SEQUENCIAL_PRODUTO", produto},
                   {"QUANTIDADE", quantidade}, {"PESO", peso}});
    }
    void Chave0(std::initializer_list<double> pedidos) {
        db.Exec(QStringLiteral("DELETE FROM \"TARVO.CLAUSULA_IN\""));
        for (double p : pedidos) db.Insert(QStringLiteral("TARVO.CLAUSULA_IN"), {{"CHAVE", 0}, {"NUMERO", p}});
    }
    void Imprime(void (*layout)(hostabi::TF_CertificadoInspecao&)) {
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

// A composition's description, quantity and percentage over the product's own.
TEST_F(PorNotaTest, TheStatementAppliesTheCertificateCompositions) {
    Nota(5801, 5801, 0);
    Produto(11, "CARNE");
    Produto(12, "", "MIUDOS FATURADOS");
    Item(5801, 11, 5, 10);
    Item(5801, 12, 3, 4);
    db.Insert(QStringLiteral("TARVO_VEN.COMPOSICAO_CERTIFICADO"),
              {{"ID_COMPOSICAO_CERTIFICADO", 1}, {"SEQUENCIAL_PRODUTO", 11}, {"DESCRICAO", u"CORTE A"}, {"QUANTIDADE", 2}, {"PERCENTUAL", 33}});
    db.Insert(QStringLiteral("TARVO_VEN.COMPOSICAO_CERTIFICADO"), {{"ID_COMPOSICAO_CERTIFICADO", 2}, {"SEQUENCIAL_PRODUTO", 11}});
    Chave0({5801});
    for (const QStringList* sql : {&U_CertificadoPorNota::RelatorioLorventoNorte(), &U_CertificadoPorNota::RelatorioMirandel()}) {
        U_CertificadoPorNota::AbreRelatorio(tela2.relatorio, *sql);
        QStringList linhas;
        for (tela2.relatorio.First(); !tela2.relatorio.Eof(); tela2.relatorio.Next())
            linhas << QStringLiteral("%1|%2|%3").arg(Campo("DESCRICAO"), QString::number(tela2.relatorio.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat()),
                                                    QString::number(tela2.relatorio.FieldByName(QStringLiteral("PESO")).AsFloat()));
        linhas.sort();
        EXPECT_EQ(linhas, (QStringList{QStringLiteral("CARNE|5|10"), QStringLiteral("CORTE A|10|3.3"), QStringLiteral("MIUDOS FATURADOS|3|4")}));
        EXPECT_EQ(Campo("MEIO_TRANSPORTE"), u"CAMINHAO BAU PLACA: ABC1D23");
    }
    tela2.grade2.escolhidos = {5801};
    Imprime(kNorte);
    bool achou = false;
    for (int linha = 11; linha <= 13; ++linha) achou |= At(linha, 9) == u"CORTE A" && Aparado(linha, 76) == u"3,300";
    EXPECT_TRUE(achou) << "33 % of 10 kg prints 3,300";
}

TEST_F(PorNotaTest, TheStatementKeepsPrintedInvoicesAndCountsEachInvoicesRows) {
    Nota(5801, 5801, 2, "I");
    Nota(5802, 5802, 3, "G");
    Nota(5803, 5801, 1, "C");
    Chave0({5801, 5802, 5803});
    U_CertificadoPorNota::AbreRelatorio(tela2.relatorio, U_CertificadoPorNota::RelatorioMirandel());
    QStringList linhas;
    for (tela2.relatorio.First(); !tela2.relatorio.Eof(); tela2.relatorio.Next())
        linhas << Campo("NOTAS") + u'|' + Campo("QTDE_ITEM_NOTA") + u'|' + Campo("ENDERECO_DESTINO");
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("5801|2|RUA A 12"), QStringLiteral("5801|2|RUA A 12"),
                                   QStringLiteral("5802|3|RUA A "), QStringLiteral("5802|3|RUA A "), QStringLiteral("5802|3|RUA A ")}));
}

TEST_F(PorNotaTest, LorventoNorteRefillsKeyZeroFromTheGridInPickingOrder) {
    Nota(5801, 5801, 1);
    Nota(5802, 5802, 1);
    Nota(5803, 5802, 1);
    Chave0({5803});  // a previous run's
    tela2.grade2.escolhidos = {5802, 5801};
    Imprime(kNorte);
    db::Query chave(tela2.database, QStringLiteral("Q"));
    chave.SQL().Add(QStringLiteral("SELECT NUMERO FROM TARVO.CLAUSULA_IN WHERE CHAVE = 0 ORDER BY ROWID"));
    chave.Open();
    QStringList numeros;
    for (; !chave.Eof(); chave.Next()) numeros << chave.FieldByName(QStringLiteral("NUMERO")).AsString();
    EXPECT_EQ(numeros, (QStringList{QStringLiteral("5802"), QStringLiteral("5801")}));
    EXPECT_EQ(Paginas(), 2);  // one certificate per invoice, 5803 not among them
    EXPECT_EQ(At(24, 22, 1), u"5801");
    EXPECT_EQ(At(24, 22, 2), u"5802");
}

TEST_F(PorNotaTest, LorventoNorteWithoutOrdersPrintsOneEmptyFooter) {
    tela2.memo1.texto = QStringLiteral("OBS");
    Imprime(kNorte);
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(11, 9), u"OBS");
    EXPECT_EQ(At(24, 22), QString());
    EXPECT_EQ(Aparado(24, 76), u"0,000");
    EXPECT_EQ(At(24, 52), u"0");
    EXPECT_EQ(At(28, 86), u"QUELVAR ALIMENTOS");
}

// Twelve rows end the first certificate: its footer, and no "CONTINUA...".
TEST_F(PorNotaTest, ANewInvoiceStartsAPageWithoutContinuation) {
    Nota(5801, 5801, 12);
    Nota(5802, 5802, 1);
    tela2.grade2.escolhidos = {5801, 5802};
    Imprime(kNorte);
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(At(22, 124, 1), QString());
    EXPECT_EQ(At(24, 22, 1), u"5801");
    EXPECT_EQ(Aparado(24, 76, 1), u"120,000");
    EXPECT_EQ(Aparado(24, 96, 1), u"24,00");
    EXPECT_EQ(At(11, 9, 2), u"PRODUTO 1");
    EXPECT_EQ(At(12, 9, 2), Estrelas(73));
    // Both certificates carry the run's first consignee; the destination is the footer's row's.
    EXPECT_EQ(At(27, 86, 2), u"MERCADO A");
    EXPECT_EQ(At(29, 86, 1), u"SINOP - MT");
    EXPECT_EQ(At(29, 86, 2), u"SINOP - MT");
    EXPECT_EQ(At(29, 29, 1), u"CAMINHAO BAU PLACA: ABC1D23");
}

TEST_F(PorNotaTest, LorventoNorteCarriesAThirteenthRowOver) {
    Nota(5801, 5801, 13);
    tela2.grade2.escolhidos = {5801};
    Imprime(kNorte);
    EXPECT_EQ(At(22, 124), u"CONTINUA...");
    EXPECT_EQ(At(11, 9, 2), u"PRODUTO 13");
    EXPECT_EQ(Aparado(24, 76, 2), u"10,000");
}

TEST_F(PorNotaTest, LorventoNortePrintsDiversosWhenTheScreenDecidedSo) {
    Nota(5801, 5801, 1);
    Nota(5802, 5802, 1);
    tela2.grade2.escolhidos = {5801, 5802};
    tela2.Diversos = tela2.DiversosDefinido = true;
    Imprime(kNorte);
    for (int pagina : {1, 2}) {
        EXPECT_EQ(At(27, 86, pagina), u"DIVERSOS");
        EXPECT_EQ(At(29, 86, pagina), u"DIVERSOS");
    }
}

// A full last page: no separator without a memo; with one, the break names the
// company twice and the observation goes on the next page.
TEST_F(PorNotaTest, LorventoNortesClosingBreakNamesTheCompanyTwice) {
    Nota(5801, 5801, 12);
    tela2.grade2.escolhidos = {5801};
    Imprime(kNorte);
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(28, 30), QString());

    tela2.memo1.texto = QString(300, u'A');
    Imprime(kNorte);
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(At(28, 30, 1), u"QUELVAR ALIMENTOS");
    EXPECT_EQ(At(28, 86, 1), u"QUELVAR ALIMENTOS");
    EXPECT_EQ(At(22, 124, 1), u"CONTINUA...");
    EXPECT_EQ(At(11, 9, 2), QString(126, u'A'));
    EXPECT_EQ(At(13, 9, 2), QString(48, u'A'));
}

TEST_F(PorNotaTest, MirandelWithoutOrdersPrintsOneEmptyFooter) {
    Imprime(kMirandel);
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(11, 9), QString());
    EXPECT_EQ(Aparado(24, 76), u"0,000");
    EXPECT_EQ(At(34, 76), u"21");  // no issue date: the server's clock
    EXPECT_EQ(At(34, 86), u"Agosto");
    EXPECT_EQ(At(34, 126), u"25");
}

TEST_F(PorNotaTest, MirandelWithoutObservationClosesWithAsterisks) {
    Nota(5801, 5801, 3);
    Chave0({5801});
    Imprime(kMirandel);
    EXPECT_EQ(At(14, 9), Estrelas(126));
    EXPECT_EQ(At(15, 9), QString());
}

TEST_F(PorNotaTest, MirandelsBlockFollowsTheInvoicesLastProduct) {
    Nota(5801, 5801, 3, "I", "MANTER CONGELADO");
    Chave0({5801});
    tela2.memo1.texto = QStringLiteral("LOTE 9");
    Imprime(kMirandel);
    const QString obs = QStringLiteral("Obs:LOTE 9 MANTER CONGELADO");
    EXPECT_EQ(At(14, 9), Estrelas(126));
    EXPECT_EQ(At(15, 9), obs + Xs(126 - int(obs.size())));
    for (int linha = 16; linha <= 22; ++linha) EXPECT_EQ(At(linha, 9), Xs(126)) << linha;
}

TEST_F(PorNotaTest, MirandelsBlockClosesEachPageOfALongInvoice) {
    Nota(5801, 5801, 15, "I", "MANTER CONGELADO");
    Chave0({5801});
    Imprime(kMirandel);
    EXPECT_EQ(At(20, 9, 1), u"PRODUTO 10");
    EXPECT_EQ(At(21, 9, 1), Estrelas(126));
    EXPECT_EQ(At(23, 124, 1), u"CONTINUA...");
    EXPECT_EQ(At(15, 9, 2), u"PRODUTO 15");
    EXPECT_EQ(At(16, 9, 2), Estrelas(126));
    EXPECT_EQ(At(17, 9, 2).left(20), u"Obs:MANTER CONGELADO");
    for (int linha = 18; linha <= 22; ++linha) EXPECT_EQ(At(linha, 9, 2), Xs(126)) << linha;
}

// Each invoice's block shows its own order's observation; one that does not
// fit goes on after a page break, never into the footer.
TEST_F(PorNotaTest, MirandelsBlocksBelongToTheirInvoicesAndNeverRunIntoTheFooter) {
    Nota(5801, 5801, 3, "I", QString(1300, u'L').toUtf8().constData());
    Nota(5802, 5802, 1, "I", "SEGUNDA");
    Chave0({5801, 5802});
    Imprime(kMirandel);
    EXPECT_EQ(Paginas(), 3);
    EXPECT_EQ(At(14, 9, 1), Estrelas(126));
    EXPECT_EQ(At(22, 9, 1), QString(126, u'L'));
    EXPECT_EQ(At(23, 124, 1), u"CONTINUA...");
    EXPECT_EQ(At(24, 22, 1), u"5801");
    EXPECT_EQ(At(11, 9, 2), QString(126, u'L'));
    EXPECT_EQ(At(13, 9, 2), QString(44, u'L') + Xs(82));  // 1,430 characters: nine lines, then three
    EXPECT_EQ(At(24, 22, 2), u"5801");
    EXPECT_EQ(At(13, 9, 3), QStringLiteral("Obs:SEGUNDA") + Xs(115));
}

TEST_F(PorNotaTest, MirandelShipsBelmarcoAsTheGroupWhateverIsTyped) {
    db.Exec(QStringLiteral("UPDATE \"TARVO_FIS.EMPRESA\" SET RAZAO_SOCIAL = 'BELMARCO' WHERE CODIGO_EMPRESA = 1"));
    db.Insert(QStringLiteral("TARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", 3}, {"RAZAO_SOCIAL", u"LORVENTO MATRIZ SA"}});
    Nota(5801, 5801, 1);
    Chave0({5801});
    tela2.remetente = QStringLiteral("DIGITADO");
    tela2.embarcador = QStringLiteral("DIGITADO");
    tela2.dataEmissao = 45000;  // 15/03/2023
    Imprime(kMirandel);
    EXPECT_EQ(At(26, 86), u"LORVENTO MATRIZ SA");
    EXPECT_EQ(At(28, 86), u"FRIGORIFICO LORVENTO LTDA");
    EXPECT_EQ(At(34, 76), u"15");
}

}  // namespace
}  // namespace certificadofixture
