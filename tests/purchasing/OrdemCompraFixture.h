#pragma once
// The purchase-order list on a database made as tarvo-host makes it (the demo
// orders of company 27, one in each state), built as the export sales order
// builds it, on a server clock of the test's own.
#include <QDateTime>

#include "platform/db/oracle/functions/SessionSettings.h"
#include "platform/ui/ScriptedDialogs.h"
#include "purchasing/U_OrdemCompraDireta.h"
#include "tests/framework_xe/XeFixture.h"

class OrdemCompraFixture : public XeDatabase {
public:
    void TearDown() override {
        if (lista) lista->Free();
        lista = nullptr;
        XeDatabase::TearDown();
    }

    // The list as the export sales order builds it: the connection-parameter
    // constructor, the origin fields, then the show handler, on a server clock of
    // its own.
    U_OrdemCompraDireta::TF_OrdemCompraDireta& Abre(const QDateTime& agora, const char* origem = "C", double idOrdemVenda = 0,
                               int empresa = 0) {
        lista = new U_OrdemCompraDireta::TF_OrdemCompraDireta(nullptr, dataBase.ParamValue("SERVER NAME"), dataBase.ParamValue("USER NAME"),
                                         dataBase.ParamValue("PASSWORD"), dataBase.ParamValue("DEFAULT COMPANY"));
        U_OrdemCompraDireta::F_OrdemCompraDireta = lista;
        oracle::SessionSettings::Of(U_Global_Library::Global_Library->DBXConnection.GetConnection().Handle())->fixedNow = agora;
        lista->OrigemOrdemCompra = QString::fromLatin1(origem);
        lista->IdOrdemVenda = idOrdemVenda;
        lista->vCodEmpresa = empresa;
        lista->OnShow(lista);
        return *lista;
    }

    db::DataSet& Ordens() { return *lista->MainTable; }
    db::Field& Campo(const char* nome) { return Ordens().FieldByName(QString::fromLatin1(nome)); }
    QList<int> Numeros() {
        QList<int> numeros;
        for (int linha = 0; linha < Ordens().RecordCount(); ++linha)
            numeros << lista->cxGridPrincipalDBTV->CellValue(linha, "NUMERO_ORDEM_COMPRA").AsInteger();
        return numeros;
    }
    QList<int> Marcadas() {
        QList<int> numeros;
        for (int linha = 0; linha < Ordens().RecordCount(); ++linha)
            if (lista->cxGridPrincipalDBTV->CellValue(linha, "SELECIONADO").AsInteger() == 1)
                numeros << lista->cxGridPrincipalDBTV->CellValue(linha, "NUMERO_ORDEM_COMPRA").AsInteger();
        return numeros;
    }
    // Ticks the selection box of an order as the user does.
    bool Marca(int numero) {
        const int linha = Numeros().indexOf(numero);
        ui::DBGrid& grade = *lista->cxGridPrincipalDBTV;
        return grade.WriteCell(linha, *grade.ColumnByField("SELECIONADO"), int(Qt::Checked));
    }
    // A key list as the sending reads it: on the library connection.
    QList<int> Chave(int chave) {
        db::Query q(U_Global_Library::Global_Library->DBXConnection);
        q.SQL().Add("SELECT NUMERO FROM TARVO.CLAUSULA_IN WHERE CHAVE = :C ORDER BY ROWID");
        q.ParamByName("C").SetValue(chave);
        q.Open();
        QList<int> valores;
        for (; !q.Eof(); q.Next()) valores << q.Fields(0).AsInteger();
        return valores;
    }
    double ProximoNumero() {
        db::Query q(dataBase);
        q.SQL().Add("SELECT LAST_NUMBER FROM SYS.ORA_SEQUENCES WHERE SEQUENCE_NAME = 'TARVO_MAT.SQ_NUMERO_ORDEM_COMPRA'");
        q.Open();
        return q.Fields(0).AsFloat() + 1;
    }
    void Ordem(int ano, double numero, int empresa, const QDate& emissao, const char* origem = "C") {
        db::Params p;
        p.Add("A", ano);
        p.Add("N", numero);
        p.Add("E", empresa);
        p.Add("D", db::Value::DateTimeToDays(QDateTime(emissao, QTime(0, 0))));
        p.Add("O", QString::fromLatin1(origem));
        host->Connection().ExecuteNative(
            R"(INSERT INTO "TARVO_MAT.ORDEM_COMPRA" (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_EMPRESA, DATA_EMISSAO,
                 DIRETA, ORIGEM) VALUES (:A, :N, :E, :D, 1, :O))",
            p);
    }

    // The server's clocks: the demo's week, and a year the workstation is not in.
    const QDateTime demo{QDate(2026, 12, 18), QTime(10, 0)};
    const QDateTime futuro{QDate(2031, 3, 10), QTime(9, 30)};
    U_OrdemCompraDireta::TF_OrdemCompraDireta* lista = nullptr;
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};
};

