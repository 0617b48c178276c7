#pragma once
// The library bound to a session of company 27 with one valid export order (100):
// its parties active, its country and Incoterms registered, created two weeks
// before the fixed server date (15/03/2024). A case changes what it provokes.
#include <QDateTime>
#include <functional>

#include "export_sales/U_OrdemVendaExportacao.h"
#include "platform/sys/Abort.h"
#include "platform/ui/FormDriver.h"
#include "tests/framework/LibraryFixture.h"

using U_OrdemVendaExportacao::TF_OrdemVendaExportacao;

class OrdemVendaFixture : public LibraryFixture {
public:
    using LibraryFixture::fx;
    using LibraryFixture::Run;

    void SetUp() override {
        LibraryFixture::SetUp();
        for (int empresa : {27, 28}) {
            fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", empresa}, {"RAZAO_SOCIAL", QStringLiteral("Ventana %1").arg(empresa)}});
            fx.Insert("TARVO.USUARIO_EMPRESA", {{"USERNAME", u"DEMO"}, {"CODIGO_EMPRESA", empresa}});
            fx.Insert("TARVO_VEN.PARAMETRO_EXPORTACAO", {{"CODIGO_EMPRESA", empresa}});
        }
        fx.Insert("TARVO_FIS.PAIS", {{"ID_PAIS", 1}, {"CODIGO_PAIS", 1600}, {"DESCRICAO", u"CHINA"}});
        fx.Insert("TARVO_VEN.INCOTERMS", {{"ID_INCOTERMS", 1}, {"CODIGO_INCOTERMS", u"FOB"}});
        fx.Insert("TARVO_FIN.TIPO_COMISSAO", {{"ID_TIPO_COMISSAO", 1}, {"DESCRICAO", u"CONTA GRAFICA"}});
        // Entity 1 is active, 2 inactive; each party role has one of each.
        for (int e : {1, 2}) {
            fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", e}, {"CODIGO_ENTIDADE", e}, {"NOME", QStringLiteral("PARTE %1").arg(e)},
                                            {"ATIVA", e == 1 ? 1 : 0}});
            fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", e}, {"ID_ENTIDADE", e}, {"RAZAO_SOCIAL", QStringLiteral("CLIENTE %1").arg(e)}});
            fx.Insert("TARVO_MAT.FORNECEDOR", {{"CODIGO_FORNECEDOR", e}, {"ID_ENTIDADE", e}});
            fx.Insert("TARVO_FIN.REPRESENTANTE", {{"CODIGO_REPRESENTANTE", e}, {"ID_ENTIDADE", e}, {"ID_TIPO_COMISSAO", 1}});
        }
        // Agent 3 is active but has no commission type.
        fx.Insert("TARVO_FIN.REPRESENTANTE", {{"CODIGO_REPRESENTANTE", 3}, {"ID_ENTIDADE", 1}});
        SetCompany(27);
        Ordem(100, {});
    }

    static db::Value Dia(int ano, int mes, int dia) { return db::Value(QDateTime(QDate(ano, mes, dia), QTime(0, 0))); }

    // A valid order of company 27 under contract, indirect export (no production
    // tab), with `extra` over the defaults.
    void Ordem(int id, const testsupport::ColumnValues& extra) {
        testsupport::ColumnValues v = {{"ID_ORDEM_VENDA", id},        {"CODIGO_EMPRESA", 27},
                                       {"DESCRICAO", u"ORDEM"},        {"CATEGORIA", u"C"},
                                       {"TIPO", u"IE"},                {"PAIS_DESTINO", 1},
                                       {"ID_INCOTERMS", 1},           {"CODIGO_CLIENTE", 1},
                                       {"TIPO_COMISSAO", u"G"},        {"NUMERO_REFERENCIA_CLIENTE", u"REF"},
                                       {"DATA_CRIACAO", Dia(2024, 3, 1)}};
        for (const auto& [coluna, valor] : extra) {
            bool trocou = false;
            for (auto& [c, atual] : v)
                if (c == coluna) atual = valor, trocou = true;
            if (!trocou) v.emplace_back(coluna, valor);
        }
        fx.Insert("TARVO_VEN.ORDEM_VENDA", v);
    }
    void Parametro(const char* coluna, const db::Value& valor, int empresa = 27) {
        db::Params p;
        p.Add(QStringLiteral("V"), valor);
        p.Add(QStringLiteral("E"), empresa);
        Run(QStringLiteral("UPDATE TARVO_VEN.PARAMETRO_EXPORTACAO SET %1 = :V WHERE CODIGO_EMPRESA = :E").arg(QString::fromLatin1(coluna)), p);
    }
    db::Value Coluna(int id, const char* coluna) {
        db::Params p;
        p.Add(QStringLiteral("ID"), id);
        return fx.Scalar(QStringLiteral(R"(SELECT %1 FROM "TARVO_VEN.ORDEM_VENDA" WHERE ID_ORDEM_VENDA = :ID)")
                             .arg(QString::fromLatin1(coluna)),
                         p);
    }

    // Shows the list as the opener does (not modally), runs `corpo`, frees it.
    void ComLista(const std::function<void(TF_OrdemVendaExportacao&)>& corpo) {
        auto* lista = new TF_OrdemVendaExportacao;
        ui::FormDriver(*lista).Show();
        corpo(*lista);
        lista->Free();
    }
    // Opens the record form on the order through "Altera" and runs the script in it.
    void Altera(TF_OrdemVendaExportacao& lista, int id, const std::function<void(ui::Form&)>& script) {
        ASSERT_TRUE(lista.MainTable->Locate(QStringLiteral("ID_ORDEM_VENDA"), id));
        dialogs.ExpectModal(QStringLiteral("F_OrdemVendaExportacaoDetalhe"), script);
        lista.B_Altera->Click();
    }
    // Leaves the record form without saving.
    void Desiste(ui::Form& f) {
        dialogs.ExpectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?")).Answer(ui::mrNo);
        ui::FormDriver(f).Click(QStringLiteral("B_Sair"));
    }
    // Saves as "Grava" does; a refused save ends the click with the silent abort
    // (inside the form's script the abort reaches the script, as it would end any
    // handler that clicked).
    static void Grava(ui::Form& f) {
        try {
            ui::FormDriver(f).Click(QStringLiteral("B_Grava"));
        } catch (const Abort&) {
        }
    }
};
