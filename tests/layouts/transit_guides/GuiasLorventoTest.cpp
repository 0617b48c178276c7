// The Lorvento and LorventoNorte plain transit guides: Lorvento's own statement on
// the engine (invoice numbers, "DIVERSOS"), its memo block at the foot of every
// page the rows fill and after the last rows, the "BELMARCO" sender; LorventoNorte's
// memo filled to eight lines and its origin plant by the footer's cause.
#include "Posicoes.h"
#include "TelaCompleta.h"
#include "framework/Rotinas.h"
#include "layouts/transit_guides/U_Impressao_Guia_Transito_Lorvento.h"
#include "layouts/transit_guides/U_Impressao_Guia_Transito_LorventoNorte.h"
#include "platform/db/Field.h"
#include "platform/print/FontSet.h"

namespace certificadofixture {
namespace {

const auto kLorvento = U_Impressao_Guia_Transito_Lorvento::impressao_guia_transito_lorvento;
const auto kNorte = U_Impressao_Guia_Transito_LorventoNorte::impressao_guia_transito_lorventonorte;

QString Xs(int n) { return QString(n, u'X'); }

class TelaLorvento : public TelaFalsa {
public:
    using TelaFalsa::TelaFalsa;
    hostabi::MemoTela& Memo1() override { return memo; }
    MemoQuebrado memo;
};

class GuiasLorventoTest : public TelaCompletaFixture {
protected:
    GuiasLorventoTest() {
        auto nova = std::make_unique<TelaLorvento>(db.Connection());
        telaLorvento = nova.get();
        tela = std::move(nova);
        tela->pedidos.SQL().Add(QStringLiteral("SELECT OBSERVACAO_CERTIFICADO FROM PEDIDOS_TESTE"));
        tela->rd1.SetSaida(saida);
        tela->rd2.SetSaida(saida);
        tela->rd2.TamanhoQteLinhas = 50;
        tela->rd2.TamanhoQteColunas = 136;
        tela->QuantidadeRegistros = 1;
        db.Insert(QStringLiteral("TARVO_FRO.EQUIPAMENTO"), {{"CODIGO_EQUIPAMENTO", 7}, {"DESCRICAO", u"CAMINHAO BAU"}});
        db.Insert(QStringLiteral("TARVO_VEN.ROMANEIO"), {{"SEQUENCIAL_ROMANEIO", 1}, {"CODIGO_VEICULO", 7},
                                                         {"PLACA_VEICULO", u"ABC1D23"}, {"NUMERO_LACRE", u"L-63"}});
        Cliente(1, "MERCADO A", "CUIABA");
        Cliente(2, "MERCADO B", "SINOP");
    }

    void Cliente(int codigo, const char* nome, const char* cidade) {
        db.Insert(QStringLiteral("TARVO_FIN.CLIENTE"), {{"CODIGO_CLIENTE", codigo}, {"RAZAO_SOCIAL", QString::fromUtf8(nome)},
                                                        {"CIDADE", QString::fromUtf8(cidade)}, {"UF", u"MT"},
                                                        {"ENDERECO", u"RUA A"}, {"NUMERO", QString::number(codigo)}});
    }
    // Invoice `nota` of order `pedido` (filed under key 0), billed to `cliente`,
    // with one item of each product, 10 kg and 2 boxes.
    void Nota(int nota, int pedido, int cliente, const std::vector<int>& produtos, const char* situacao = "I") {
        if (!db.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"TARVO_VEN.PEDIDO\" WHERE SEQUENCIAL_PEDIDO = %1").arg(pedido)).AsInteger()) {
            db.Insert(QStringLiteral("TARVO_VEN.PEDIDO"), {{"SEQUENCIAL_PEDIDO", pedido}, {"SEQUENCIAL_ROMANEIO", 1}});
            db.Insert(QStringLiteral("TARVO.CLAUSULA_IN"), {{"CHAVE", 0}, {"NUMERO", pedido}});
        }
        db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA"),
                  {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_EMPRESA", 1}, {"NOTA_SAIDA", nota}, {"CODIGO_CLIENTE", cliente},
                   {"SEQUENCIAL_ROMANEIO", 1}, {"SEQUENCIAL_PEDIDO", pedido}, {"SITUACAO", QString::fromLatin1(situacao)}});
        for (int produto : produtos) {
            if (!db.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"TARVO_VEN.PRODUTO\" WHERE SEQUENCIAL_PRODUTO = %1").arg(produto))
                     .AsInteger())
                db.Insert(QStringLiteral("TARVO_VEN.PRODUTO"),
                          {{"SEQUENCIAL_PRODUTO", produto}, {"CODIGO_PRODUTO", produto},
                           {"DESCRICAO_CERTIFICADO", QStringLiteral("PRODUTO %1").arg(produto)}, {"ESPECIE_VOLUME", u"CAIXAS"}});
            db.Insert(QStringLiteral("TARVO_VEN.ITEM_SAIDA_PRODUTO"),
                      {{"ID_ITEM_SAIDA_PRODUTO", ++item_}, {"SEQUENCIAL_NOTA_SAIDA", nota}, {"SEQUENCIAL_PRODUTO", produto},
                       {"QUANTIDADE", 2}, {"PESO", 10}});
        }
    }
    std::optional<QString> Imprime(void (*layout)(hostabi::TF_CertificadoInspecao&)) {
        return TelaCompletaFixture::Imprime(layout, true);
    }

    TelaLorvento* telaLorvento = nullptr;

private:
    int item_ = 0;
};

// The statement on the engine: one row per product of the orders under key 0
// ('G' and 'I' invoices only), NOTAS of the whole result, "DIVERSOS" where the
// clients of a row differ.
TEST_F(GuiasLorventoTest, TheStatementsNotasAndDiversos) {
    Nota(101, 1, 1, {1, 2});
    Nota(109, 1, 1, {3}, "C");
    db::Query q(tela->database, QStringLiteral("Q"));
    U_Impressao_Guia_Transito_Lorvento::ReabreRelatorio(q);
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOTAS")).AsString(), u"101");
    EXPECT_EQ(q.FieldByName(QStringLiteral("CONSIGNATARIO")).AsString(), u"MERCADO A");
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESTINO")).AsString(), u"CUIABA - MT");
    EXPECT_EQ(q.FieldByName(QStringLiteral("SIF")).AsString(), u"1234");
    EXPECT_EQ(q.FieldByName(QStringLiteral("MEIO_TRANSPORTE")).AsString(), u"CAMINHAO BAU PLACA: ABC1D23");

    // Product 1 also on an invoice of the same order to another client.
    Nota(103, 1, 2, {1});
    U_Impressao_Guia_Transito_Lorvento::ReabreRelatorio(q);
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOTAS")).AsString(), u"101 a 103");
    EXPECT_EQ(q.FieldByName(QStringLiteral("CONSIGNATARIO")).AsString(), u"DIVERSOS");
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESTINO")).AsString(), u"DIVERSOS");
    EXPECT_EQ(q.FieldByName(QStringLiteral("ENDERECO_DESTINO")).AsString(), u"DIVERSOS");
    EXPECT_EQ(q.FieldByName(QStringLiteral("PESO")).AsFloat(), 20);
    q.Next();
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOTAS")).AsString(), u"101 a 103");
    EXPECT_EQ(q.FieldByName(QStringLiteral("CONSIGNATARIO")).AsString(), u"MERCADO A");
}

// A memo of 200 characters makes a block of three lines (126 "*", "Obs:" and 122
// characters, the other 78 closed with "X"): page 1 holds 12 of 20 rows and the
// block; page 2 the other 8, the block again and four lines of "X".
TEST_F(GuiasLorventoTest, TheMemoBlockClosesEveryPageTheRowsFill) {
    std::vector<int> produtos(20);
    for (int i = 0; i < 20; ++i) produtos[size_t(i)] = i + 1;
    Nota(101, 1, 1, produtos);
    const QString memo = QString(100, u'a') + QString(100, u'b');
    telaLorvento->memo.texto = memo;
    ASSERT_FALSE(Imprime(kLorvento));
    ASSERT_EQ(Paginas(), 2);
    const QString bloco[3] = {QString(126, u'*'), QStringLiteral("Obs:") + memo.left(122), memo.mid(122) + Xs(48)};
    EXPECT_EQ(At(23, 5, 1), u"PRODUTO 12");
    EXPECT_EQ(At(19, 5, 2), u"PRODUTO 20");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(At(24 + i, 5, 1), bloco[i]) << i;
        EXPECT_EQ(At(20 + i, 5, 2), bloco[i]) << i;
    }
    for (int l = 23; l <= 26; ++l) EXPECT_EQ(At(l, 5, 2), Xs(126)) << l;
    EXPECT_EQ(At(27, 76, 1).trimmed(), u"120,000");
    EXPECT_EQ(At(27, 96, 1).trimmed(), u"24,00");
    EXPECT_EQ(At(27, 76, 2).trimmed(), u"80,000");
    EXPECT_EQ(telaLorvento->memo.texto, memo);  // the memo is left as it was
}

// Without a memo: the line of "*" under the last row; an empty report prints
// neither it nor a block, and one footer with zero totals, the zero seal time
// and today's date.
TEST_F(GuiasLorventoTest, WithoutMemoOrRows) {
    Nota(101, 1, 1, {1, 2});
    ASSERT_FALSE(Imprime(kLorvento));
    EXPECT_EQ(At(14, 5), QString(74, u'*'));
    EXPECT_EQ(FonteEm(14, 5), print::Fonte::Normal);
    EXPECT_EQ(At(15, 5), QString());
    EXPECT_EQ(At(31, 28), u"CARIMBO OFICIAL");
    EXPECT_EQ(At(32, 35), u"S.I.F 1234");  // the company has no origin plant
    EXPECT_EQ(At(35, 84), u"L-63 / S.I.F 1234");

    db.Exec(QStringLiteral("DELETE FROM \"TARVO.CLAUSULA_IN\""));
    ASSERT_FALSE(Imprime(kLorvento));
    ASSERT_EQ(Paginas(), 1);
    EXPECT_EQ(At(12, 5), QString());
    EXPECT_EQ(At(27, 76).trimmed(), u"0,000");
    EXPECT_EQ(At(27, 96).trimmed(), u"0,00");
    EXPECT_EQ(At(35, 35), u"00:00:00");
    EXPECT_EQ(At(39, 98), u"05");
    EXPECT_EQ(At(39, 128), u"2024");
}

// A first row sent by "BELMARCO" takes company 3's name and the group's shipper
// over the typed ones; the transfer split still wins in the footer.
TEST_F(GuiasLorventoTest, BelmarcoSender) {
    db.Exec(QStringLiteral("UPDATE \"TARVO_FIS.EMPRESA\" SET RAZAO_SOCIAL = 'BELMARCO' WHERE CODIGO_EMPRESA = 1"));
    db.Insert(QStringLiteral("TARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", 3}, {"RAZAO_SOCIAL", u"LORVENTO ALIMENTOS S.A."}});
    Nota(101, 1, 1, {1});
    tela->remetente = QStringLiteral("DIGITADO");
    ASSERT_FALSE(Imprime(kLorvento));
    EXPECT_EQ(At(29, 84), u"LORVENTO ALIMENTOS S.A.");
    EXPECT_EQ(At(32, 86), u"FRIGORIFICO LORVENTO LTDA");

    tela->transferencia = true;
    tela->tRemetente = QStringLiteral("FILIAL");
    ASSERT_FALSE(Imprime(kLorvento));
    EXPECT_EQ(At(29, 84), u"FILIAL");
    EXPECT_EQ(At(32, 86), QString());
}

// LorventoNorte: twelve rows and an empty memo fill page 1; page 2 holds the
// eight filler lines ("OBS:" on the first) and zero totals. The origin plant
// stands at column 24 in a footer a further row breaks, at 30 in the others; the
// memo is left filled.
TEST_F(GuiasLorventoTest, LorventoNorteFillsItsMemoToEightLines) {
    for (int n = 1; n <= 12; ++n) Linha(n, {{"ESTABELECIMENTO_ORIGEM", u"PLANTA 1"}});
    ASSERT_FALSE(Imprime(kNorte));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(22, 9, 1), u"PRODUTO 12");
    EXPECT_EQ(At(23, 9, 1), QString());
    EXPECT_EQ(At(24, 76, 1).trimmed(), u"120,000");
    EXPECT_EQ(At(28, 30, 1), u"PLANTA 1");
    const QStringList linhas = telaLorvento->memo.Lines();
    ASSERT_EQ(linhas.size(), 8);
    EXPECT_TRUE(telaLorvento->memo.texto.startsWith(u" X X"));
    EXPECT_EQ(At(11, 9, 2), u"OBS:");
    EXPECT_EQ(FonteEm(11, 9, 2), print::Fonte::Normal);
    for (int i = 1; i < 8; ++i) EXPECT_EQ(At(11 + i, 9, 2), u' ' + Rotinas::JustificaTexto(linhas[i], 74)) << i;
    EXPECT_EQ(At(19, 9, 2), QString());
    EXPECT_EQ(At(24, 76, 2).trimmed(), u"0,000");
    EXPECT_EQ(At(30, 30, 2), u"00:00:00");

    // A thirteenth row breaks page 1 itself.
    Linha(13, {{"ESTABELECIMENTO_ORIGEM", u"PLANTA 1"}});
    telaLorvento->memo.texto = QStringLiteral("LACRADO");
    ASSERT_FALSE(Imprime(kNorte));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(28, 24, 1), u"PLANTA 1");
    EXPECT_EQ(At(28, 30, 2), u"PLANTA 1");
    EXPECT_EQ(At(12, 9, 2), QString(74, u'*'));
    EXPECT_EQ(At(13, 9, 2), u"OBS:");
    EXPECT_TRUE(telaLorvento->memo.texto.startsWith(u"LACRADO X X"));
    EXPECT_EQ(At(14, 9, 2), u' ' + Rotinas::JustificaTexto(telaLorvento->memo.Lines().value(1), 74));
}

// Lorvento's whole guide: twenty rows and a 200-character memo, the memo block
// closing the page the rows fill, and again after the last rows with "X" lines.
TEST_F(GuiasLorventoTest, EveryTextOfLorventoStandsAtItsPlace) {
    db.Exec(QStringLiteral("UPDATE \"TARVO_FIS.EMPRESA\" SET CIDADE = 'SINOP', UF = 'MT' WHERE CODIGO_EMPRESA = 1"));
    std::vector<int> produtos(20);
    for (int i = 0; i < 20; ++i) produtos[size_t(i)] = i + 1;
    Nota(101, 1, 1, produtos);
    const QString memo = QString(100, u'a') + QString(100, u'b');
    telaLorvento->memo.texto = memo;
    tela->PreencheImpressao();
    ASSERT_FALSE(Imprime(kLorvento));
    auto rodape = [](int p, const QString& peso, const QString& quantidade) {
        return posicoes::Tabela{
            {p, 27, 18, QStringLiteral("101")}, {p, 27, 58, QStringLiteral("7")}, {p, 27, 76, posicoes::Direita(peso, 15)},
            {p, 27, 96, posicoes::Direita(quantidade, 9)}, {p, 27, 122, QStringLiteral("-2 C")},
            {p, 29, 28, QStringLiteral("SINOP - MT")}, {p, 29, 84, QStringLiteral("QUELVAR")},
            {p, 31, 28, QStringLiteral("CARIMBO OFICIAL")}, {p, 31, 84, QStringLiteral("MERCADO A")},
            {p, 32, 35, QStringLiteral("S.I.F 1234")}, {p, 32, 86, QStringLiteral("QUELVAR")},
            {p, 34, 33, QStringLiteral("CAMINHAO BAU PLACA: ABC1D23")}, {p, 34, 84, QStringLiteral("CUIABA - MT")},
            {p, 35, 35, QStringLiteral("12:00:00")}, {p, 35, 84, QStringLiteral("L-63 / S.I.F 1234")},
            {p, 37, 74, QStringLiteral("03")}, {p, 39, 72, QStringLiteral("SINOP")}, {p, 39, 98, QStringLiteral("05")},
            {p, 39, 110, QStringLiteral("Março")}, {p, 39, 128, QStringLiteral("2024")}};
    };
    const QString bloco[3] = {QString(126, u'*'), QStringLiteral("Obs:") + memo.left(122), memo.mid(122) + Xs(48)};
    const posicoes::Colunas colunas{5, 76, 96, 115};
    posicoes::Tabela tabela = posicoes::Itens(1, 12, 1, 12, colunas, 9, QStringLiteral("CAIXAS"));
    posicoes::Junta(tabela, posicoes::Itens(2, 12, 13, 20, colunas, 9, QStringLiteral("CAIXAS")));
    for (int i = 0; i < 3; ++i) posicoes::Junta(tabela, {{1, 24 + i, 5, bloco[i]}, {2, 20 + i, 5, bloco[i]}});
    for (int linha = 23; linha <= 26; ++linha) tabela.push_back({2, linha, 5, Xs(126)});
    posicoes::Junta(tabela, rodape(1, QStringLiteral("120,000"), QStringLiteral("24,00")));
    posicoes::Junta(tabela, rodape(2, QStringLiteral("80,000"), QStringLiteral("16,00")));
    EXPECT_TRUE(posicoes::NosLugares(*saida, tabela));
}

// LorventoNorte's whole guide: thirteen rows, the first page's footer broken by
// a row (its origin plant at 24), then the row, the fill line, the memo filled to
// eight lines ("OBS:" under the first line's blank) and the last footer.
TEST_F(GuiasLorventoTest, EveryTextOfLorventoNorteStandsAtItsPlace) {
    for (int n = 1; n <= 13; ++n) Linha(n, {{"ESTABELECIMENTO_ORIGEM", u"PLANTA 1"}});
    telaLorvento->memo.texto = QStringLiteral("LACRADO");
    tela->PreencheImpressao();
    ASSERT_FALSE(Imprime(kNorte));
    auto rodape = [](int p, int colunaOrigem, const QString& peso, const QString& quantidade) {
        return posicoes::Tabela{
            {p, 24, 22, QStringLiteral("501 a 502")}, {p, 24, 52, QStringLiteral("7")}, {p, 24, 76, posicoes::Direita(peso, 15)},
            {p, 24, 96, posicoes::Direita(quantidade, 10)}, {p, 24, 116, QStringLiteral("-2 C")},
            {p, 26, 86, QStringLiteral("QUELVAR ALIMENTOS")}, {p, 27, 86, QStringLiteral("MERCADO A")},
            {p, 28, colunaOrigem, QStringLiteral("PLANTA 1")}, {p, 28, 86, QStringLiteral("QUELVAR EMBARQUE")},
            {p, 29, 28, QStringLiteral("RODOVIARIO - PLACA: ABC1234")}, {p, 29, 86, QStringLiteral("CUIABA - MT")},
            {p, 30, 30, QStringLiteral("12:00:00")}, {p, 30, 86, QStringLiteral("L-77 / S.I.F 1234")},
            {p, 31, 61, QStringLiteral("03")}, {p, 34, 78, QStringLiteral("05")}, {p, 34, 88, QStringLiteral("Março")},
            {p, 34, 128, QStringLiteral("24")}};
    };
    const posicoes::Colunas colunas{9, 76, 97, 110};
    posicoes::Tabela tabela = posicoes::Itens(1, 11, 1, 12, colunas, 9);
    posicoes::Junta(tabela, posicoes::Itens(2, 11, 13, 13, colunas, 9));
    posicoes::Junta(tabela, rodape(1, 24, QStringLiteral("120,000"), QStringLiteral("24,00")));
    tabela.push_back({2, 12, 9, QString(74, u'*')});
    const QStringList linhas = telaLorvento->memo.Lines();
    ASSERT_EQ(linhas.size(), 8);
    posicoes::Junta(tabela, {{2, 13, 9, QStringLiteral("O")}, {2, 13, 10, Rotinas::JustificaTexto(linhas[0], 74)}});
    for (int i = 1; i < 8; ++i) tabela.push_back({2, 13 + i, 9, u' ' + Rotinas::JustificaTexto(linhas[i], 74)});
    posicoes::Junta(tabela, rodape(2, 30, QStringLiteral("10,000"), QStringLiteral("2,00")));
    EXPECT_TRUE(posicoes::NosLugares(*saida, tabela));
}

}  // namespace
}  // namespace certificadofixture
