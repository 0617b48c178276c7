#pragma once
// Exchange-contract movements on a test database. Company 27 (the session's) and
// 28, both the user's. Contract 1 of company 27 (spot, 1000 in index 1 "US$", own
// rate 4.90) and contract 2 of company 28 (ACC, 500). Invoice 100 of company 27's
// order 10 is worth 2000 (100 x 20); its container carries order 500, billed by
// outgoing invoice 5001, and re-billed as order 501 with outgoing invoice 5002.
// Outgoing invoice 7777 belongs to another order. Movements on invoice 100: 50 open
// (contract 1, 300, 01/03/2024), 51 liquidated on 05/03/2024 (contract 1, 200, rate
// 5.0, outgoing invoice 5001) and 52 of company 28 (contract 2, 50). So contract 1
// has 500 free, the invoice 1450. The index is worth 5.00 from 01/03 and 5.10 from
// 10/03; the server's clock reads 15/03/2024.
#include <functional>

#include "framework/C_PesquisaGlobal5.h"
#include "platform/sys/Abort.h"
#include "platform/ui/FormDriver.h"
#include "purchasing/U_MovimentoContratoCambio.h"
#include "tests/framework/LibraryFixture.h"

namespace movimento_contrato_teste {

using U_MovimentoContratoCambio::TF_MovimentoContratoCambio;
using U_MovimentoContratoCambioDetalhe::TF_MovimentoContratoCambioDetalhe;
using Registro = std::function<void(TF_MovimentoContratoCambioDetalhe&, db::Query&)>;

inline double Dia(int ano, int mes, int dia) { return db::Value::DateTimeToDays(QDateTime(QDate(ano, mes, dia), QTime(0, 0))); }

class MovimentoContratoCambio : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        for (int empresa : {27, 28}) {
            fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", empresa}, {"RAZAO_SOCIAL", QStringLiteral("Ventana %1").arg(empresa)},
                                            {"CODIGO_INDICE", 9}});
            fx.Insert("TARVO.USUARIO_EMPRESA", {{"USERNAME", u"DEMO"}, {"CODIGO_EMPRESA", empresa}});
        }
        fx.Insert("TARVO_VEN.PARAMETRO_EXPORTACAO", {{"CODIGO_EMPRESA", 27}, {"UTILIZA_INTEGRACAO_OSGT", 0},
                                                     {"UTILIZA_LIQ_INVOICE_CONTRATO", 0}, {"PERMITE_INVOICE_OUTRA_EMPRESA", 0}});
        fx.Insert("TARVO_FIN.INDICE", {{"CODIGO_INDICE", 1}, {"DESCRICAO", u"DOLAR"}, {"CIFRA", u"US$"}});
        fx.Insert("TARVO_FIN.INDICE_VALOR", {{"CODIGO_INDICE", 1}, {"DATA", Dia(2024, 3, 1)}, {"VALOR", 5.0}});
        fx.Insert("TARVO_FIN.INDICE_VALOR", {{"CODIGO_INDICE", 1}, {"DATA", Dia(2024, 3, 10)}, {"VALOR", 5.1}});
        Contrato(1, 27, "P", "001", 1000, 4.9);
        Contrato(2, 28, "C", "002", 500, 5.2);
        fx.Insert("TARVO_VEN.ORDEM_VENDA", {{"ID_ORDEM_VENDA", 10}, {"CODIGO_EMPRESA", 27}, {"CODIGO_MOEDA", 1},
                                            {"NUMERO_REFERENCIA_FRIGORIFICO", u"OV-10"}});
        fx.Insert("TARVO_VEN.INVOICE", {{"ID_INVOICE", 100}, {"ID_ORDEM_VENDA", 10}, {"NUMERO_INVOICE", u"INV-100"}});
        fx.Insert("TARVO_VEN.CONTAINER", {{"ID_CONTAINER", 1000}, {"ID_INVOICE", 100}, {"SEQUENCIAL_PEDIDO", 500},
                                          {"CAMBIO", u"N"}, {"VALOR_TAXA_CAMBIO", 5.05}});
        fx.Insert("TARVO_VEN.CONTAINER_PRODUTO", {{"ID_CONTAINER_PRODUTO", 1}, {"ID_CONTAINER", 1000}, {"QUANTIDADE", 100}, {"VALOR", 20}});
        for (int pedido : {500, 501, 502}) fx.Insert("TARVO_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", pedido}, {"CODIGO_EMPRESA", 27}});
        Nota(900, 5001, 500, 2000);
        fx.Insert("TARVO_VEN.BOLETIM_OCORRENCIA_DEV", {{"ID_BOLETIM_OCORRENCIA_DEV", 1}, {"SEQUENCIAL_PEDIDO", 500}});
        fx.Insert("TARVO_VEN.BOLETIM_PEDIDO_REFATURADO", {{"ID_BOLETIM_PEDIDO_REFATURADO", 1}, {"ID_BOLETIM_OCORRENCIA_DEV", 1},
                                                           {"SEQUENCIAL_PEDIDO", 501}});
        Nota(901, 5002, 501, 1234.5);
        Nota(902, 7777, 502, 10);
        Movimento(50, 1, 27, Dia(2024, 3, 1), 300);
        Movimento(51, 1, 27, Dia(2024, 3, 2), 200);
        Run(QStringLiteral("UPDATE TARVO_FIN.MOVIMENTO_CONTRATO_CAMBIO SET DATA_LIQUIDACAO = TO_DATE('05/03/2024','DD/MM/YYYY'), "
                           "TAXA_CONVERSAO = 5, SEQUENCIAL_NOTA_SAIDA = 900 WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = 51"));
        Movimento(52, 2, 28, Dia(2024, 3, 3), 50);
        SetCompany(27);
        C_PesquisaGlobal5::F_PesquisaGlobal5 = pesquisa = new C_PesquisaGlobal5::TF_PesquisaGlobal5;
    }
    void TearDown() override {
        C_PesquisaGlobal5::F_PesquisaGlobal5 = nullptr;
        pesquisa->Free();
        LibraryFixture::TearDown();
    }

    void Contrato(int id, int empresa, const char* operacao, const char* numero, double valor, double cambio) {
        fx.Insert("TARVO_FIN.CONTRATO_CAMBIO", {{"ID_CONTRATO_CAMBIO", id}, {"CODIGO_EMPRESA", empresa},
                                                {"OPERACAO", QString::fromLatin1(operacao)}, {"NUMERO_CONTRATO", QString::fromLatin1(numero)},
                                                {"MOEDA", 1}, {"VALOR_CONTRATO", valor}, {"VALOR_CAMBIO", cambio}});
    }
    void Nota(int sequencial, int numero, int pedido, double total) {
        fx.Insert("TARVO_MAT.NOTA_SAIDA", {{"SEQUENCIAL_NOTA_SAIDA", sequencial}, {"CODIGO_EMPRESA", 27}, {"NOTA_SAIDA", numero},
                                           {"SERIE", u"1"}, {"SEQUENCIAL_PEDIDO", pedido}, {"VALOR_TOTAL", total},
                                           {"CODIGO_INDICE", 1}, {"DATA_EMISSAO", Dia(2024, 3, 4)}});
    }
    void Movimento(int id, int contrato, int empresa, double data, double valor) {
        fx.Insert("TARVO_FIN.MOVIMENTO_CONTRATO_CAMBIO", {{"ID_MOVIMENTO_CONTRATO_CAMBIO", id}, {"ID_CONTRATO_CAMBIO", contrato},
                                                          {"ID_INVOICE", 100}, {"CODIGO_EMPRESA", empresa},
                                                          {"DATA_MOVIMENTO", data}, {"VALOR", valor}, {"ADIANTAMENTO", 0}});
    }
    db::Value Gravado(const char* coluna, int movimento) {
        db::Params p;
        p.Add(QStringLiteral("M"), movimento);
        return fx.Scalar(QStringLiteral(R"(SELECT %1 FROM "TARVO_FIN.MOVIMENTO_CONTRATO_CAMBIO" WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = :M)")
                             .arg(QString::fromLatin1(coluna)),
                         p);
    }
    int Movimentos() { return fx.Count(QStringLiteral("TARVO_FIN.MOVIMENTO_CONTRATO_CAMBIO")); }

    // The export invoice screen's sequence: the list created for invoice 100, set
    // to invoice mode, restricted to the invoice (and to the movement, when given),
    // the order's company chosen, the dataset opened, the record form's rows
    // inverted; then `comando` runs one command and the list is released.
    void ModoInvoice(const db::Value& movimento, const std::function<void(TF_MovimentoContratoCambio&)>& comando,
                     bool permitirLiquidar = true) {
        auto* lista = new TF_MovimentoContratoCambio;
        lista->CadastroInvoice = true;
        lista->vId_Invoice = 100;
        lista->vAdiantamentoInvoice = 0;
        lista->vPermitirLiquidar = permitirLiquidar;
        lista->RestringeInvoice(100, movimento);
        db::Query& m = *lista->MainTable;
        m.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(movimento.IsNull() ? 27 : 0);
        m.ParamByName(QStringLiteral("DATA_INICIAL")).SetAsDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
        m.ParamByName(QStringLiteral("DATA_FINAL")).SetAsDateTime(QDateTime(QDate(2100, 1, 1), QTime(0, 0)));
        lista->AbreEmpresas();
        lista->SelecionaEmpresa(27);
        m.Open();
        lista->InverterCamposInvoiceContratoCambio();
        comando(*lista);
        lista->Free();
    }
    // The record form opened by new (no movement) or change of one movement in
    // invoice mode: `corpo` runs in it; a form still open is then left unsaved.
    void NoRegistro(const db::Value& movimento, const Registro& corpo, bool permitirLiquidar = true) {
        ModoInvoice(
            movimento,
            [&](TF_MovimentoContratoCambio& lista) {
                dialogs.ExpectModal(QStringLiteral("F_MovimentoContratoCambioDetalhe"), [&](ui::Form& f) {
                    auto& detalhe = static_cast<TF_MovimentoContratoCambioDetalhe&>(f);
                    // Out of the contract edit, whose exit would look up what the case writes.
                    if (detalhe.DBCheckBox1->CanFocus()) ui::FormDriver(f).Focus(QStringLiteral("DBCheckBox1"));
                    corpo(detalhe, *lista.MainTable);
                    if (!f.isVisible()) return;
                    lista.MainTable->Cancel();
                    f.SetModalResult(ui::mrCancel);
                });
                if (movimento.IsNull())
                    lista.B_NovoClick(nullptr);
                else
                    lista.B_AlteraClick(nullptr);
            },
            permitirLiquidar);
    }
    // Saves the record form as the user's "Grava" does; true when it closed.
    static bool Grava(ui::Form& f) {
        try {
            ui::FormDriver(f).Click(QStringLiteral("B_Grava"));
        } catch (const Abort&) {
        }
        return !f.isVisible();
    }
    // Types a value into a control and leaves it for the value edit (its exit step runs).
    static void Digita(ui::Form& f, const char* controle, const QString& texto, const char* depois = "DBEdit3") {
        ui::FormDriver(f).Type(QString::fromLatin1(controle), texto);
        ui::FormDriver(f).Focus(QString::fromLatin1(depois));
    }

    C_PesquisaGlobal5::TF_PesquisaGlobal5* pesquisa = nullptr;
};

}  // namespace movimento_contrato_teste
