#pragma once
// The direct purchase-order record shown on an order of the demo database, with
// statements to set up and read back what the form wrote.
#include <functional>

#include "platform/ui/FormDriver.h"
#include "purchasing/U_OrdemCompraDiretaDetalhe.h"
#include "tests/purchasing/OrdemCompraFixture.h"

class OrdemCompraDetalhe : public OrdemCompraFixture {
public:
    using Detalhe = U_OrdemCompraDiretaDetalhe::TF_OrdemCompraDiretaDetalhe;

    // Shows the record form on an order (changing it, as the list's Altera does)
    // and runs the script on it; the script's end closes the form as "&Sair".
    void Edita(int numero, const std::function<void(Detalhe&)>& script) {
        if (!lista) Abre(demo);
        ASSERT_TRUE(Ordens().Locate("NUMERO_ORDEM_COMPRA", numero)) << numero;
        dialogs.ExpectModal("F_OrdemCompraDiretaDetalhe", [&](ui::Form& f) {
            script(static_cast<Detalhe&>(f));
            ui::FormDriver(f).Click("B_Sair");
        });
        lista->F_OrdemCompraDiretaDetalhe->AlteraRegistro(*lista->MainTable);
    }
    // The rows of a statement, columns joined by '|', rows by ';'.
    QString Le(const QString& sql) {
        db::Query q(dataBase);
        q.SQL().SetText(sql);
        q.Open();
        QStringList linhas;
        for (; !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i) campos << q.Fields(i).AsString();
            linhas << campos.join('|');
        }
        return linhas.join(';');
    }
    // One statement after the other (none holds a ';' of its own).
    void Executa(const QString& sql) {
        for (const QString& comando : sql.split(u';', Qt::SkipEmptyParts))
            if (!comando.trimmed().isEmpty()) host->Connection().ExecuteNative(comando);
    }
};
