// The tab "Produção" of the export order form: the plants with an active line and
// what ticking and unticking them writes; the order's open labels from their four
// sources, grouped by line and date, marked per line; the transfer of labels to
// another order by count, weight or marks, in one transaction; and the closing and
// reopening of the order's shipping.
#include "OrdemVendaFixture.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "export_sales/U_OrdemVendaExportacaoProducao.h"
#include "export_sales/U_OrdemVendaExportacaoTransferenciaEtq.h"
#include "export_sales/U_OrdemVendaLeituraEtiquetas.h"
#include "platform/db/Field.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/GridLevels.h"
#include "platform/ui/StdCtrls.h"

namespace {

using Detalhe = U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;
using Transferencia = U_OrdemVendaExportacaoTransferenciaEtq::TF_OrdemVendaExportacaoTransferenciaEtq;
using U_OrdemVendaExportacaoTransferenciaEtq::Criterio;

// Text that closes the message of a transfer that failed after it had started.
// FailedRunMovesNothing compares it with endsWith, so the two line breaks in front and the final
// exclamation mark are part of what is expected.
const QString kFalha = QStringLiteral("\r\n\r\nOperação não concluída!");

// Holds the rows that the tests of the tab share: order 100 is the origin whose record form is
// opened, order 200 the destination of the transfers. Plants 27, 28 and 29 differ in whether their
// line is active and in which order is released there. Expected values further down, such as 31 kg
// gross, three rejected boxes or an advance of 3.000,00, follow from these rows, so a change here
// shifts the results of several tests.
class OrdemVendaProducao : public OrdemVendaFixture {
protected:
    // The base SetUp has to run first: the UPDATE below changes order 100, which must already
    // exist, and in SQL an UPDATE that matches no row is not an error, so a wrong order would go
    // unnoticed here.
    void SetUp() override {
        OrdemVendaFixture::SetUp();
        Run("UPDATE TARVO_VEN.ORDEM_VENDA SET TIPO = 'ED' WHERE ID_ORDEM_VENDA = 100");
        // PRE_PAGAMENTO is 'F' here, and the other transfers to order 200 go through with it and
        // without payment rows. TransferRefusesADestinationWithoutItsAdvance switches it to 'P' to
        // bring the advance check into play.
        Ordem(200, {{"TIPO", u"ED"}, {"DESCRICAO", u"DESTINO"}, {"PRE_PAGAMENTO", u"F"}});
        fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 29}, {"RAZAO_SOCIAL", u"Ventana 29"}});
        // The tare of 0.5 counts per unit in the box. A box from Caixa holds 2 units and 30 kg, so
        // its gross weight is 30 + 2 * 0.5 = 31, the value the label list test expects.
        for (int p : {501, 502})
            fx.Insert("TARVO_VEN.PRODUTO", {{"SEQUENCIAL_PRODUTO", p}, {"CODIGO_PRODUTO", p},
                                            {"DESCRICAO", QStringLiteral("PRODUTO %1").arg(p)}, {"TARA", 0.5}});
        // The destination sells product 501 and not 502, which is what makes box 5 of
        // FailedRunMovesNothing fail. The unit value of 10 enters the advance calculation: 1000 kg
        // * 10 * 30% = 3000.
        fx.Insert("TARVO_VEN.ORDEM_VENDA_ITEM", {{"ID_ORDEM_VENDA_ITEM", 1}, {"ID_ORDEM_VENDA", 200},
                                                 {"SEQUENCIAL_PRODUTO", 501}, {"VALOR_UNITARIO", 10}});
        // Line 3 of company 29 no longer produces.
        const struct { int linha, empresa, ativa; } linhas[] = {{1, 27, 1}, {2, 28, 1}, {3, 29, 0}};
        for (const auto& l : linhas)
            fx.Insert("TARVO_PCP.LINHA_PRODUCAO", {{"ID_LINHA_PRODUCAO", l.linha}, {"CODIGO_EMPRESA", l.empresa},
                                                   {"DESCRICAO", QStringLiteral("LINHA %1").arg(l.linha)},
                                                   {"ATIVA", l.ativa}});
        // A box without a production line takes its company from its warehouse, so a box in
        // warehouse 9 is listed under company 28.
        fx.Insert("TARVO_MAT.ALMOXARIFADO", {{"CODIGO_ALMOXARIFADO", 9}, {"CODIGO_EMPRESA", 28}});
        // Order 100 is released in 27 and 29, the destination in 28.
        Libera(1, 100, 27);
        Libera(3, 100, 29);
        Libera(2, 200, 28);
        // The rows above use the keys 1 to 3 without taking them from the sequence. Moving the
        // sequence on to 100 keeps a key taken by the form from colliding with them, and lets the
        // tests recognise a new key as greater than 3.
        Run("UPDATE \"SYS.ORA_SEQUENCES\" SET LAST_NUMBER = 100 WHERE SEQUENCE_NAME = 'TARVO_VEN.SQ_ORDEM_VENDA_LINHA_PRODUCAO'");
    }
    void Libera(int chave, int ordem, int empresa) {
        fx.Insert("TARVO_VEN.ORDEM_VENDA_LINHA_PRODUCAO",
                  {{"ID_ORDEM_VENDA_LINHA_PRODUCAO", chave}, {"ID_ORDEM_VENDA", ordem}, {"CODIGO_EMPRESA", empresa}});
    }
    // A box of order 100 on a line (0: none), of 30 kg unless given.
    void Caixa(int id, int linha, int produto = 501, const testsupport::ColumnValues& extra = {}) {
        // These defaults describe a box that the list shows as open: it belongs to order 100 and
        // carries no shipped or cancelled mark. A test names only the columns in which its box
        // differs.
        testsupport::ColumnValues v = {{"ID_LOTE_ENTRADA", id},         {"ID_ORDEM_VENDA", 100},
                                       {"SEQUENCIAL_PRODUTO", produto}, {"NUMERO_CAIXA", QString::number(id)},
                                       {"QUANTIDADE", 2},               {"PESO", 30},
                                       {"DATA_PRODUCAO", Dia(2024, 3, 5)}};
        if (linha) v.emplace_back("ID_LINHA_PRODUCAO", linha);
        // A column given in extra replaces the default of the same name, and any other column is
        // appended, so no column appears twice in the INSERT. A null value counts as a replacement
        // too: {"ID_ORDEM_VENDA", db::Value()} takes the box out of order 100 and leaves its PCP
        // rows as the link to the order.
        for (const auto& [c, valor] : extra) {
            bool trocou = false;
            for (auto& [coluna, atual] : v)
                if (coluna == c) atual = valor, trocou = true;
            if (!trocou) v.emplace_back(c, valor);
        }
        fx.Insert("TARVO_PCP.LOTE_ENTRADA", v);
    }
    // Counts in the table and not in the form's query, so a test sees what was really written even
    // if the grid has not been refreshed. It looks at the box's own ID_ORDEM_VENDA; a box that
    // reaches an order through its PCP rows is not counted.
    int NaOrdem(int ordem) {
        db::Params p;
        p.Add(QStringLiteral("O"), ordem);
        return fx.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"TARVO_PCP.LOTE_ENTRADA\" WHERE ID_ORDEM_VENDA = :O"), p)
            .AsInteger();
    }
    // More than a yes or no: a result of 2 would reveal that ticking had written a second release
    // row for the same order and plant.
    int Liberacoes(int ordem, int empresa) {
        db::Params p;
        p.Add(QStringLiteral("O"), ordem);
        p.Add(QStringLiteral("E"), empresa);
        return fx.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"TARVO_VEN.ORDEM_VENDA_LINHA_PRODUCAO\" "
                                        "WHERE ID_ORDEM_VENDA = :O AND CODIGO_EMPRESA = :E"),
                         p)
            .AsInteger();
    }

    // The record form of order 100 on its tab "Produção", with the script in it.
    void NaProducao(const std::function<void(Detalhe&)>& script) {
        ComLista([&](TF_OrdemVendaExportacao& lista) {
            Altera(lista, 100, [&](ui::Form& f) {
                auto& d = static_cast<Detalhe&>(f);
                ASSERT_TRUE(d.TabProducao->TabVisible());
                d.PageControl1->SetActivePage(d.TabProducao);
                script(d);
                // Drops an edit still open on the order before the form closes. Releases and
                // transfers already written by the script are not undone by this, which is why
                // tests can check the tables after NaProducao has returned.
                if (d.MainTable->State() != db::DataSetState::Browse) d.MainTable->Cancel();
                f.SetModalResult(ui::mrCancel);
            });
        });
    }
    // Ticks or unticks a plant as the grid's check box does.
    static void Marca(Detalhe& d, int empresa, bool liberado) {
        // The cursor has to stand on the plant first, because the row to be written is worked out
        // from the current record and the callers go on to read fields of that same record.
        ASSERT_TRUE(d.Q_OrdemLinhaOP->Locate(QStringLiteral("EMPRESA"), empresa));
        // RecNo counts from 1 and grid rows from 0, so the first record is row 0. The callers find
        // the release row written or deleted straight after this call, without a Post of their
        // own.
        d.grdLinhaOP->WriteCell(d.Q_OrdemLinhaOP->RecNo() - 1, *d.grdLinhaOP->ColumnByField(QStringLiteral("LIBERADO")),
                                liberado ? int(Qt::Checked) : int(Qt::Unchecked));
    }

    // Opens the transfer form from the tab and runs the script in it; the failure
    // that ends a run, if any, is returned.
    QString Transfere(Detalhe& d, const std::function<void(Transferencia&)>& script) {
        QString erro;
        // The expectation is registered before the click because the click runs the form modally
        // and comes back only after it has closed; the script therefore runs inside
        // btnTransfEtqOVClick.
        dialogs.ExpectModal(QStringLiteral("F_OrdemVendaExportacaoTransferenciaEtq"),
                            [&](ui::Form& f) { script(static_cast<Transferencia&>(f)); });
        // An Abort is a silent stop and leaves the text empty, while another exception hands its
        // message to the caller. The Abort handler stands first so that the general one cannot
        // take a silent stop for a failure. Exceptions raised by the "Transferir" button do not
        // get this far when the script uses Preenche, which catches them itself.
        try {
            d.Producao->btnTransfEtqOVClick();
        } catch (const Abort&) {
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        return erro;
    }
    // Fills the form and presses "Transferir"; a refusal leaves the form, closed
    // here. Returns the text of a failure that ended the run.
    static QString Preenche(Transferencia& t, int destino, const QString& produto, Criterio criterio,
                         const QString& valor = {}) {
        // SetText alone does not leave the field, so the exit handler is called by hand after each
        // value, in the order in which a user would pass through the form: destination, product,
        // criterion, amount.
        t.edtOrdemVenda->SetText(QString::number(destino));
        t.edtOrdemVendaExit(t.edtOrdemVenda);
        t.edtProduto->SetText(produto);
        t.edtProdutoExit(t.edtProduto);
        // The radio group's entries follow the order of the Criterio enumerators; inserting an
        // enumerator without the matching entry would make the tests choose another criterion.
        t.rgCriterio->SetItemIndex(int(criterio));
        // Only count and weight have a value box. For marked labels and for reading, valor is
        // ignored, so a caller such as FailedRunMovesNothing can pass "4" in all its cases.
        if (criterio == Criterio::QuantidadeEtiquetas) {
            t.edtQtdEtq->SetText(valor);
            t.edtQtdEtqExit(t.edtQtdEtq);
        } else if (criterio == Criterio::PesoLiquido) {
            t.edtPesoEtq->SetText(valor);
            t.edtPesoEtqExit(t.edtPesoEtq);
        }
        // A refusal arrives as Abort with the form still open, and mrCancel is set here or the
        // modal run would not end. For any other exception the modal result is left as it is, so
        // that the test can check what the form itself has set.
        try {
            t.B_Transferencia->Click();
        } catch (const Abort&) {
            t.SetModalResult(ui::mrCancel);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        // An empty text is returned after a refusal as well as after a completed run. A caller
        // that has to tell the two apart looks at ModalResult or counts the boxes.
        return {};
    }
};

// Only companies with an active line are listed, released or not, whatever
// release rows exist; a new row cannot be added.
TEST_F(OrdemVendaProducao, PlantsWithAnActiveLineAreListedWithTheirRelease) {
    NaProducao([&](Detalhe& d) {
        db::Query& linhas = *d.Q_OrdemLinhaOP;
        // Two of the three companies remain: 27 with its release, 28 with an active line but no
        // release for this order. Company 29 drops out in spite of its release row.
        ASSERT_EQ(linhas.RecordCount(), 2);
        const struct { int empresa, liberado; } esperadas[] = {{27, 1}, {28, 0}};
        for (const auto& e : esperadas) {
            SCOPED_TRACE(e.empresa);
            ASSERT_TRUE(linhas.Locate(QStringLiteral("EMPRESA"), e.empresa));
            EXPECT_EQ(linhas.FieldByName(QStringLiteral("LIBERADO")).AsInteger(), e.liberado);
        }
        EXPECT_THROW(linhas.Append(), Abort);
        EXPECT_EQ(linhas.RecordCount(), 2);
    });
}

// Ticking twice before one post writes one row; unticking deletes it; ticking
// again takes a new key.
TEST_F(OrdemVendaProducao, TickingAndUntickingWriteTheReleaseRow) {
    NaProducao([&](Detalhe& d) {
        db::Query& linhas = *d.Q_OrdemLinhaOP;
        Marca(d, 28, true);
        EXPECT_EQ(Liberacoes(100, 28), 1);
        // Q_OrdemLinhaOP shows the new key in the current record right after the tick, so the form
        // has written it back into the row. It is kept to be compared with the key taken by the
        // later tick.
        const int primeira = linhas.FieldByName(QStringLiteral("ID_ORDEM_VENDA_LINHA_PRODUCAO")).AsInteger();
        EXPECT_GT(primeira, 3);
        // The plant is already ticked here, so 0 and then 1 in one edit ends where it began. The
        // count has to stay 1: a second insert would give 2, and a delete without a new insert 0.
        linhas.Edit();
        linhas.FieldByName(QStringLiteral("LIBERADO")).SetAsInteger(0);
        linhas.FieldByName(QStringLiteral("LIBERADO")).SetAsInteger(1);
        linhas.Post();
        EXPECT_EQ(Liberacoes(100, 28), 1);
        Marca(d, 28, false);
        EXPECT_EQ(Liberacoes(100, 28), 0);
        Marca(d, 28, true);
        EXPECT_EQ(Liberacoes(100, 28), 1);
        EXPECT_NE(linhas.FieldByName(QStringLiteral("ID_ORDEM_VENDA_LINHA_PRODUCAO")).AsInteger(), primeira);
    });
}

// A failing write stops the post with the database's text and the step's own,
// and the row keeps its new tick in edit.
TEST_F(OrdemVendaProducao, FailedReleaseWriteKeepsTheRowInEdit) {
    struct Caso {
        const char* gatilho;
        int empresa;
        bool liberado;
        const char* texto;
    };
    // Each trigger needs a plant on which its statement really runs. Plant 28 has no release on
    // order 100, so ticking it inserts; plant 27 has one, so unticking it deletes.
    const Caso casos[] = {{"BEFORE INSERT", 28, true, "Problemas ao inserir a Linha!"},
                          {"BEFORE DELETE", 27, false, "Problemas ao eliminar a Empresa!"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        // RAISE(ABORT) makes SQLite refuse the statement with the given text. The trigger is
        // dropped at the end of each pass because the next pass creates one of the same name.
        fx.Exec(QStringLiteral("CREATE TRIGGER falha %1 ON \"TARVO_VEN.ORDEM_VENDA_LINHA_PRODUCAO\" "
                               "BEGIN SELECT RAISE(ABORT, 'recusado pelo banco'); END;")
                    .arg(QString::fromLatin1(c.gatilho)));
        NaProducao([&](Detalhe& d) {
            db::Query& linhas = *d.Q_OrdemLinhaOP;
            ASSERT_TRUE(linhas.Locate(QStringLiteral("EMPRESA"), c.empresa));
            linhas.Edit();
            linhas.FieldByName(QStringLiteral("LIBERADO")).SetAsInteger(c.liberado ? 1 : 0);
            try {
                linhas.Post();
                ADD_FAILURE() << "the post went through";
            } catch (const std::exception& e) {
                // The message has two parts in a fixed order: the database's text comes somewhere
                // before, and the text of the step that failed closes it.
                const QString texto = QString::fromUtf8(e.what());
                EXPECT_TRUE(texto.contains(QStringLiteral("recusado pelo banco"))) << texto.toStdString();
                EXPECT_TRUE(texto.endsWith(QString::fromUtf8(c.texto))) << texto.toStdString();
            }
            EXPECT_EQ(linhas.State(), db::DataSetState::Edit);
            EXPECT_EQ(linhas.FieldByName(QStringLiteral("LIBERADO")).AsInteger(), c.liberado ? 1 : 0);
            // The refused post leaves the row in edit with the new tick, so the edit is dropped
            // before the form is closed.
            linhas.Cancel();
        });
        fx.Exec(QStringLiteral("DROP TRIGGER falha"));
    }
}

// A plant whose share was distributed is unticked only when the user agrees, and
// then its distribution goes with it.
TEST_F(OrdemVendaProducao, UntickingADistributedPlantAsksFirst) {
    for (int resposta : {ui::mrNo, ui::mrYes}) {
        SCOPED_TRACE(resposta);
        // The answer serves as the key too, which gives the two passes different rows. The row
        // from the mrNo pass survives, so the mrYes pass starts with two distributed items of
        // plant 27.
        fx.Insert("TARVO_VEN.ITEM_DISTRIBUICAO_PRODUCAO",
                  {{"ID_ITEM_DISTRIBUICAO_PRODUCAO", resposta}, {"ID_ORDEM_VENDA", 100}, {"CODIGO_EMPRESA", 27}});
        NaProducao([&](Detalhe& d) {
            dialogs.ExpectMessage(QStringLiteral("Existe Distribuição feita para a Empresa \"Ventana 27\"!\r\n"
                                                 "Deseja desmarcá-la e excluir os itens distribuídos relativos a esta Empresa?"))
                .Caption(QStringLiteral(".:: Confirmação ::."))
                .Answer(resposta);
            Marca(d, 27, false);
            const bool desmarcou = resposta == ui::mrYes;
            // After "No" the field reads 1 again although the check box was unticked, so the tick
            // is put back along with the release row being kept.
            EXPECT_EQ(d.Q_OrdemLinhaOP->FieldByName(QStringLiteral("LIBERADO")).AsInteger(), desmarcou ? 0 : 1);
            EXPECT_EQ(Liberacoes(100, 27), desmarcou ? 0 : 1);
            // After mrYes the count falls from 2 to 0, which shows that all the distributed items
            // of the plant on this order go, and not just one of them.
            EXPECT_EQ(fx.Count("TARVO_VEN.ITEM_DISTRIBUICAO_PRODUCAO"), desmarcou ? 0 : 1);
        });
    }
}

// The four sources of the order's boxes, and the boxes that are never listed.
TEST_F(OrdemVendaProducao, LabelListTakesTheOrdersOpenBoxesFromFourSources) {
    fx.Insert("TARVO_PCP.TABELA_PCP", {{"ID_TABELA_PCP", 1}, {"ID_LINHA_PRODUCAO", 2}});
    fx.Insert("TARVO_PCP.TABELA_PCP", {{"ID_TABELA_PCP", 2}, {"ID_LINHA_PRODUCAO", 1}, {"ID_ORDEM_VENDA", 100}});
    fx.Insert("TARVO_PCP.ITEM_TABELA_PCP", {{"ID_ITEM_TABELA_PCP", 1}, {"ID_TABELA_PCP", 1}, {"ID_ORDEM_VENDA", 100}});
    Caixa(1, 0, 501, {{"ID_ORDEM_VENDA", db::Value()}, {"ID_ITEM_TABELA_PCP", 1}, {"ID_TABELA_PCP", 1}});
    Caixa(2, 0, 501, {{"ID_ORDEM_VENDA", db::Value()}, {"ID_TABELA_PCP", 2}});
    Caixa(3, 1, 501, {{"TARA_TOTAL", 1.25}});
    Caixa(4, 0, 502, {{"CODIGO_ALMOXARIFADO", 9}});
    // Boxes 5 to 8 each differ from a listed box in one column: shipped, cancelled, tied to an
    // ID_ITEM_PEDIDO_LOTE, or owned by order 200. If one of those conditions were lost, the record
    // count would rise above 4.
    Caixa(5, 1, 501, {{"EXPEDIDO", 1}});
    Caixa(6, 1, 501, {{"CANCELADO", 1}});
    Caixa(7, 1, 501, {{"ID_ITEM_PEDIDO_LOTE", 77}});
    Caixa(8, 1, 501, {{"ID_ORDEM_VENDA", 200}});
    NaProducao([&](Detalhe& d) {
        db::Query& etq = *d.Q_EtqOv;
        ASSERT_EQ(etq.RecordCount(), 4);
        const struct {
            int caixa;
            const char* tipo;
            const char* linha;
            int empresa;
            double bruto;
        } esperadas[] = {{1, "ITEM", "2 - LINHA 2", 28, 31},
                         {2, "OP", "1 - LINHA 1", 27, 31},
                         {3, "OP", "1 - LINHA 1", 27, 31.25},
                         {4, "OP", "0 - SEM LINHA PRODUCAO", 28, 31}};
        for (const auto& e : esperadas) {
            SCOPED_TRACE(e.caixa);
            ASSERT_TRUE(etq.Locate(QStringLiteral("ID_LOTE_ENTRADA"), e.caixa));
            EXPECT_EQ(etq.FieldByName(QStringLiteral("TIPO")).AsString(), QString::fromLatin1(e.tipo));
            EXPECT_EQ(etq.FieldByName(QStringLiteral("LINHA_PRODUCAO")).AsString(), QString::fromLatin1(e.linha));
            EXPECT_EQ(etq.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(), e.empresa);
            // Without a TARA_TOTAL the gross weight uses the product's tare, 30 + 2 * 0.5 = 31.
            // Box 3 has its own total tare, which is added once and not per unit: 30 + 1.25 =
            // 31.25.
            EXPECT_DOUBLE_EQ(etq.FieldByName(QStringLiteral("PESO_BRUTO")).AsFloat(), e.bruto);
            EXPECT_EQ(etq.FieldByName(QStringLiteral("SELECIONADO")).AsInteger(), 0);
        }
        // Grouped by line, then date, each group counting its boxes.
        ui::LevelGrid& grade = *d.Producao->grdEtqOv;
        ASSERT_GE(grade.GroupCount(), 1);
        // The groups of both levels are numbered in one run: 0 is the first line, 1 the date below
        // it, 2 the next line. The label of a line counts the boxes of all its dates, here boxes 2
        // and 3 for LINHA 1.
        EXPECT_EQ(grade.GroupAt(0).text, QStringLiteral("0 - SEM LINHA PRODUCAO   Etiquetas -> 1"));
        EXPECT_EQ(grade.GroupAt(2).text, QStringLiteral("1 - LINHA 1   Etiquetas -> 2"));
    });
}

// The three commands act on the current label's line only.
TEST_F(OrdemVendaProducao, MarkingActsOnTheCurrentLabelsLine) {
    for (int id : {1, 2}) Caixa(id, 1);
    for (int id : {3, 4}) Caixa(id, 2);
    NaProducao([&](Detalhe& d) {
        db::Query& etq = *d.Q_EtqOv;
        // Reads the rows by index and does not move the cursor, because the commands under test
        // act on the line of the current record. The ids are sorted since the order of the rows
        // depends on the grouping.
        auto marcadas = [&] {
            QStringList m;
            for (int r = 0; r < etq.RecordCount(); ++r)
                if (etq.ValueAt(r, etq.FieldByName(QStringLiteral("SELECIONADO"))).AsInteger() == 1)
                    m << etq.ValueAt(r, etq.FieldByName(QStringLiteral("ID_LOTE_ENTRADA"))).AsString();
            m.sort();
            return m.join(u',');
        };
        ASSERT_TRUE(etq.Locate(QStringLiteral("ID_LOTE_ENTRADA"), 3));
        d.Producao->b_SelecionarTodosEtqOVClick();
        EXPECT_EQ(marcadas(), "3,4");
        EXPECT_EQ(etq.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsInteger(), 3);
        etq.Edit();
        etq.FieldByName(QStringLiteral("SELECIONADO")).SetAsInteger(0);
        etq.Post();
        d.Producao->b_InverterSelecaoEtqOVClick();
        EXPECT_EQ(marcadas(), "3");
        ASSERT_TRUE(etq.Locate(QStringLiteral("ID_LOTE_ENTRADA"), 1));
        d.Producao->b_SelecionarTodosEtqOVClick();
        d.Producao->b_DesmarcarTodosEtqOvClick();
        EXPECT_EQ(marcadas(), "3");
    });
}

// The three criteria: moved and rejected boxes, and the report of each run.
TEST_F(OrdemVendaProducao, TransferMovesReleasedBoxesByCountWeightOrMarks) {
    struct Caso {
        const char* nome;
        Criterio criterio;
        const char* valor;
        int marcadas;  // the first boxes marked
        int movidas, rejeitadas;
        const char* relato;
    };
    const QString destino = QStringLiteral("\r\npara a Ordem de Venda 200-DESTINO.");
    const QString rejeicao = QStringLiteral(
        "Processo finalizado!\r\n\r\nPor não existir a \"Empresa de Produção\" da etiqueta flegada com permissão de "
        "produção\r\nna Ordem de Venda Destino, ");
    // Boxes 1 to 3 are rejected and do not use up the requested amount. Count 5 passes over them
    // and moves 4 to 8. Weight 100 moves boxes 4 to 7, because three boxes make only 90 kg and the
    // box that crosses the limit still goes, giving 120 kg. With boxes 1 to 5 marked, 4 and 5
    // move.
    const Caso casos[] = {
        {"count", Criterio::QuantidadeEtiquetas, "5", 0, 5, 3, " etiquetas foram rejeitadas."},
        {"weight", Criterio::PesoLiquido, "100", 0, 4, 3, " Kg´s foram rejeitados."},
        {"none marked", Criterio::Selecionadas, "", 0, 0, 0, ""},
        {"marked", Criterio::Selecionadas, "", 5, 2, 3, " etiquetas foram rejeitadas."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The boxes are written again with the same ids in each pass, and those moved by the pass
        // before still belong to order 200 and would spoil its count.
        Run("DELETE FROM TARVO_PCP.LOTE_ENTRADA");
        // Three boxes of plant 27 (not released on the destination) come first.
        for (int id = 1; id <= 10; ++id) Caixa(id, id <= 3 ? 1 : 2, 501, {{"DATA_PRODUCAO", Dia(2024, 3, id)}});
        NaProducao([&](Detalhe& d) {
            db::Query& etq = *d.Q_EtqOv;
            for (int id = 1; id <= c.marcadas; ++id) {
                ASSERT_TRUE(etq.Locate(QStringLiteral("ID_LOTE_ENTRADA"), id));
                etq.Edit();
                etq.FieldByName(QStringLiteral("SELECIONADO")).SetAsInteger(1);
                etq.Post();
            }
            const QString erro = Transfere(d, [&](Transferencia& t) {
                dialogs.ExpectMessage().Caption(QStringLiteral(".:: Informação ::."));
                // With the marked labels no product is entered, which is why the report of that
                // criterion names none.
                Preenche(t, 200, c.criterio == Criterio::Selecionadas ? QString() : QStringLiteral("501"), c.criterio,
                         QString::fromLatin1(c.valor));
                EXPECT_EQ(t.ModalResult(), ui::mrOk);
            });
            EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
            EXPECT_EQ(NaOrdem(200), c.movidas);
            EXPECT_EQ(etq.RecordCount(), 10 - c.movidas);
            // The message was expected without a text, so it is taken from the recorded ones and
            // compared as a whole below.
            const QString relato = dialogs.Messages().last();
            QString rejeitadas;
            // Weight is reported in kilograms at 30 kg a box, so the three rejected boxes read 90.
            // With nothing rejected the reason is left out altogether, even when nothing was moved
            // either.
            if (c.rejeitadas)
                rejeitadas = rejeicao +
                             (c.criterio == Criterio::PesoLiquido ? QString::number(c.rejeitadas * 30)
                                                                   : QString::number(c.rejeitadas)) +
                             QString::fromUtf8(c.relato) + QStringLiteral("\r\n\r\n");
            else
                rejeitadas = QStringLiteral("Processo finalizado!");
            QString movidas = c.criterio == Criterio::PesoLiquido
                                  ? QStringLiteral("Foram transferidos %1 Kg´s do produto 501-PRODUTO 501").arg(c.movidas * 30)
                              : c.criterio == Criterio::Selecionadas
                                  ? QStringLiteral("Foram transferidas %1 etiquetas ").arg(c.movidas)
                                  : QStringLiteral("Foram transferidas %1 etiquetas do produto 501-PRODUTO 501").arg(c.movidas);
            EXPECT_EQ(relato, rejeitadas + QStringLiteral("\r\n\r\n") + movidas + destino);
        });
    }
}

// Refusals before anything moves, each with its text, the form staying open.
TEST_F(OrdemVendaProducao, TransferRefusesBeforeMovingAnything) {
    Caixa(1, 2);
    struct Caso {
        const char* nome;
        int destino;
        const char* produto;
        Criterio criterio;
        const char* valor;
        const char* texto;
    };
    const Caso casos[] = {
        {"origin", 100, "501", Criterio::QuantidadeEtiquetas, "1",
         "A Ordem de Venda destino não deve ser a mesma de origem.\rInforme uma Ordem de Venda válida!"},
        {"missing", 999, "501", Criterio::QuantidadeEtiquetas, "1",
         "A Ordem de Venda destino não existe.\rInforme uma Ordem de Venda válida!"},
        {"product", 200, "777", Criterio::QuantidadeEtiquetas, "1", "Informe um produto válido!"},
        {"empty count", 200, "501", Criterio::QuantidadeEtiquetas, "",
         "Informe uma quantidade válida!\r\rQuantidade Informada = 0"},
        {"weight", 200, "501", Criterio::PesoLiquido, "0", "Informe um peso válido!\r\rPeso Informado = 0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The origin is itself a production pre-payment order without advance:
        // its own refusal must never be reached.
        Run("UPDATE TARVO_VEN.ORDEM_VENDA SET PRE_PAGAMENTO = NULL WHERE ID_ORDEM_VENDA = 100");
        NaProducao([&](Detalhe& d) {
            Transfere(d, [&](Transferencia& t) {
                dialogs.ExpectMessage(QString::fromUtf8(c.texto)).Caption(QStringLiteral(".:: Advertência ::."));
                Preenche(t, c.destino, QString::fromLatin1(c.produto), c.criterio, QString::fromLatin1(c.valor));
                // The blank count is turned into 0 in the field itself, which matches the
                // "Quantidade Informada = 0" of the message.
                if (QString::fromLatin1(c.nome) == u"empty count") {
                    EXPECT_EQ(t.edtQtdEtq->text(), "0");
                }
            });
        });
        EXPECT_EQ(NaOrdem(100), 1);
    }
}

// The form opens on "Selecionadas" with no value box; Enter passes over the criteria.
TEST_F(OrdemVendaProducao, TransferFormOpensOnTheMarkedBoxes) {
    NaProducao([&](Detalhe& d) {
        Transfere(d, [&](Transferencia& t) {
            EXPECT_EQ(t.rgCriterio->ItemIndex(), int(Criterio::Selecionadas));
            EXPECT_FALSE(t.pnlQtdEtq->isVisible());
            EXPECT_FALSE(t.pnlPesoEtq->isVisible());
            EXPECT_EQ(t.lblOVDestino->Caption(), QStringLiteral("< Nenhuma >"));
            ui::FormDriver driver(t);
            driver.Focus(QStringLiteral("edtProduto"));
            driver.Press(Qt::Key_Return);
            QWidget* foco = driver.Focused();
            // The radio buttons are widgets of their own inside the group, so the focus must be
            // neither on the group nor on anything it contains.
            EXPECT_TRUE(foco && foco != t.rgCriterio && !t.rgCriterio->isAncestorOf(foco)) << driver.FocusedName().toStdString();
            t.rgCriterio->SetItemIndex(int(Criterio::PesoLiquido));
            EXPECT_TRUE(t.pnlPesoEtq->isVisible());
            EXPECT_FALSE(t.pnlQtdEtq->isVisible());
            t.SetModalResult(ui::mrCancel);
        });
    });
}

// "Ler Etiqueta" opens the reading window on the two orders and the typed
// product; the station without a reader port is told so first.
TEST_F(OrdemVendaProducao, ReadingCriterionOpensTheLabelReader) {
    NaProducao([&](Detalhe& d) {
        Transfere(d, [&](Transferencia& t) {
            // Both dialogs are registered before Preenche presses the button, since they open
            // during that click.
            dialogs.ExpectModal(QStringLiteral("F_OrdemVendaLeituraEtiquetas"), [&](ui::Form& f) {
                auto& l = static_cast<U_OrdemVendaLeituraEtiquetas::TF_OrdemVendaLeituraEtiquetas&>(f);
                EXPECT_EQ(l.OrdemVendaOrigem, 100);
                EXPECT_EQ(l.OrdemVendaDestino, 200);
                EXPECT_EQ(l.CodigoProduto, u"501");
                EXPECT_EQ(l.lblProduto->Caption(), u"501-PRODUTO 501");
                EXPECT_EQ(l.lblOrigem->Caption(), u"100-ORDEM");
                EXPECT_EQ(l.lblDestino->Caption(), u"200-DESTINO");
                f.SetModalResult(ui::mrCancel);
            });
            dialogs.ExpectModal(QStringLiteral("F_ImpressaoEtiquetasMensagem"),
                                [](ui::Form& m) { ui::FormDriver(m).Click(QStringLiteral("SpeedButton1")); });
            Preenche(t, 200, QStringLiteral("501"), Criterio::LerEtiqueta);
            t.SetModalResult(ui::mrCancel);
        });
    });
}

// Production pre-payment needs an advance payment order, and one that covers the
// advance the destination's planned production asks.
TEST_F(OrdemVendaProducao, TransferRefusesADestinationWithoutItsAdvance) {
    Caixa(1, 2);
    // The parameter switches the advance check on. With the 'P' of the destination and its 30%
    // payment form, set below, everything the check needs is present except the payment itself.
    Parametro("VALIDA_PRE_PAGTO_FATURAMENTO", 1);
    fx.Insert("TARVO_VEN.FORMA_PAGAMENTO_EXPORTACAO",
              {{"ID_FORMA_PAGAMENTO_EXPORTACAO", 1}, {"CODIGO_FORMA_PAGAMENTO", u"30TT"}, {"PERCENTUAL_ADIANTAMENTO", 30}});
    Run("UPDATE TARVO_VEN.ORDEM_VENDA SET PRE_PAGAMENTO = 'P', ID_FORMA_PAGAMENTO_EXPORTACAO = 1 WHERE ID_ORDEM_VENDA = 200");
    const QString semOrdem = QStringLiteral(
        "Ordem Venda de Destino, esta utilizando o Pré-Pagamento como \"Produção\" e a mesma não possui uma ordem de "
        "pagamento de adiantamento vinculada!");
    NaProducao([&](Detalhe& d) {
        Transfere(d, [&](Transferencia& t) {
            dialogs.ExpectMessage(semOrdem);
            Preenche(t, 200, QStringLiteral("501"), Criterio::QuantidadeEtiquetas, "1"); });
    });
    // An advance of 1,000.00 against a planned 1,000 kg at 10.00 (30%: 3,000.00).
    fx.Insert("TARVO_FIN.ORDEM_PAGAMENTO_ITEM", {{"ID_ORDEM_PAGAMENTO_ITEM", 1}, {"ID_ORDEM_PAGAMENTO", 1},
                                                  {"ID_ORDEM_VENDA", 200}, {"TIPO", u"A"}, {"VALOR_VINCULADO", 1000}});
    fx.Insert("TARVO_PCP.TABELA_PCP", {{"ID_TABELA_PCP", 1}, {"ID_ORDEM_VENDA", 200}});
    // Planned production and not the transferred box decides the amount: the box weighs 30 kg, but
    // the 1000 to be produced call for 3000 against the 1000 paid.
    fx.Insert("TARVO_PCP.ITEM_TABELA_PCP", {{"ID_ITEM_TABELA_PCP", 1}, {"ID_TABELA_PCP", 1}, {"SEQUENCIAL_PRODUTO", 501},
                                             {"QUANTIDADE_PRODUZIR", 1000}, {"SITUACAO", u"A"}});
    NaProducao([&](Detalhe& d) {
        Transfere(d, [&](Transferencia& t) {
            dialogs.ExpectMessage().Caption(QStringLiteral(".:: Advertência ::."));
            Preenche(t, 200, QStringLiteral("501"), Criterio::QuantidadeEtiquetas, "1"); });
        const QString texto = dialogs.Messages().last();
        EXPECT_TRUE(texto.startsWith(QStringLiteral("Ordem Venda de Destino, esta utilizando o Pré-Pagamento como "
                                                    "\"Produção\" e o valor referente ao Adiantamento pago não corresponde "
                                                    "aos 30% conforme condição de pagamento! Valor Adiantamento Calculado R$")))
            << texto.toStdString();
        // The calculated and the paid amount are checked as separate pieces, so the test does not
        // fix what stands between the first "R$" and its number.
        EXPECT_TRUE(texto.contains(QStringLiteral("3.000,00 Valor Adiantamento Pago R$"))) << texto.toStdString();
        EXPECT_TRUE(texto.endsWith(QStringLiteral("1.000,00"))) << texto.toStdString();
    });
    EXPECT_EQ(NaOrdem(100), 1);
}

// A run that fails midway leaves every box where it was, with the failure's text.
TEST_F(OrdemVendaProducao, FailedRunMovesNothing) {
    // The rising dates put box 3 behind boxes 1 and 2, so by the time it is refused the run has
    // already changed two boxes that must be taken back.
    for (int id = 1; id <= 4; ++id) Caixa(id, 2, 501, {{"DATA_PRODUCAO", Dia(2024, 3, id)}});
    Caixa(5, 2, 502, {{"DATA_PRODUCAO", Dia(2024, 3, 9)}});
    struct Caso {
        const char* nome;
        Criterio criterio;
        QString texto;
    };
    const Caso casos[] = {
        {"third box", Criterio::QuantidadeEtiquetas, QStringLiteral("caixa 3 bloqueada")},
        {"product not sold", Criterio::Selecionadas,
         QStringLiteral("Operação não Permitida! O Produto da Etiqueta selecionada não pertence à Ordem de Venda Destino!")},
    };
    // The trigger stays in place for both cases but stops only box 3. In the second case boxes 1,
    // 2 and 5 are marked, so it does not fire, and the failure comes from product 502 of box 5,
    // which order 200 does not sell.
    fx.Exec(QStringLiteral("CREATE TRIGGER falha BEFORE UPDATE ON \"TARVO_PCP.LOTE_ENTRADA\" "
                           "WHEN OLD.ID_LOTE_ENTRADA = 3 BEGIN SELECT RAISE(ABORT, 'caixa 3 bloqueada'); END;"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        NaProducao([&](Detalhe& d) {
            db::Query& etq = *d.Q_EtqOv;
            for (int id : {1, 2, 5}) {
                ASSERT_TRUE(etq.Locate(QStringLiteral("ID_LOTE_ENTRADA"), id));
                etq.Edit();
                etq.FieldByName(QStringLiteral("SELECIONADO")).SetAsInteger(1);
                etq.Post();
            }
            QString erro;
            Transfere(d, [&](Transferencia& t) {
                erro = Preenche(t, 200, c.criterio == Criterio::Selecionadas ? QString() : QStringLiteral("501"),
                                c.criterio, QStringLiteral("4"));
                EXPECT_EQ(t.ModalResult(), ui::mrCancel);
            });
            EXPECT_TRUE(erro.contains(c.texto)) << erro.toStdString();
            EXPECT_TRUE(erro.endsWith(kFalha)) << erro.toStdString();
            // No box on the destination means that the updates of boxes 1 and 2 were rolled back.
            // The list must also be usable again: five records, and a grid that is not left frozen
            // by the interrupted run.
            EXPECT_EQ(NaOrdem(200), 0);
            EXPECT_EQ(etq.RecordCount(), 5);
            EXPECT_FALSE(d.Producao->grdEtqOv->Frozen());
        });
    }
}

// Closing stamps the user and the server's time on the order; undoing clears them.
TEST_F(OrdemVendaProducao, ShippingIsClosedAndReopened) {
    ComLista([&](TF_OrdemVendaExportacao& lista) {
        Altera(lista, 100, [&](ui::Form& f) {
            auto& d = static_cast<Detalhe&>(f);
            // The second pass depends on the first: it undoes the closing that was just written.
            // The caption names the action that the next click will perform, so it changes with
            // every click.
            for (bool encerra : {true, false}) {
                SCOPED_TRACE(encerra);
                EXPECT_EQ(d.btnEncerrarExpedicao->Caption(),
                          encerra ? QStringLiteral("&Encerrar Expedição") : QStringLiteral("&Desfazer Encerramento Expedição"));
                d.btnEncerrarExpedicao->Click();
                EXPECT_EQ(d.btnEncerrarExpedicao->Caption(),
                          encerra ? QStringLiteral("&Desfazer Encerramento Expedição") : QStringLiteral("&Encerrar Expedição"));
                // FECHAMENTO joins user and time for display, while the checks below read the
                // three stored columns. The exact time can be expected because the server's clock
                // is fixed for the test. After undoing, the flag is 0 and not null, but the date
                // is null.
                EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("FECHAMENTO")).AsString(),
                          encerra ? QStringLiteral("DEMO - 15/03/2024 10:30:00") : QString());
                EXPECT_EQ(Coluna(100, "SITUACAO_CONCLUSAO_EXPEDICAO").AsString(), encerra ? "1" : "0");
                EXPECT_EQ(Coluna(100, "USUARIO_CONCLUSAO_EXPEDICAO").AsString(), encerra ? "DEMO" : "");
                EXPECT_EQ(Coluna(100, "DATA_CONCLUSAO_EXPEDICAO").IsNull(), !encerra);
            }
            d.MainTable->Cancel();
            f.SetModalResult(ui::mrCancel);
        });
    });
}

}  // namespace
