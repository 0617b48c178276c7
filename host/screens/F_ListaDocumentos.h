#pragma once
// The window of a calling screen: the documents of the host's database in a grid
// over the screen's own query, a check column for the user's selection, and the
// print button that prints the selection through the export the screen was opened
// for, as tarvo-host print does, to the preview. The screens differ in their query
// and columns (F_Nota_Faturada, F_Nota_Avulsa, F_Devolucao_Nota_Saida).
//
// The query names its columns for the grid: MARCA (the selection, '0'), the key,
// CODIGO_EMPRESA, the number, NOME_CLIENTE, the date, VALOR_TOTAL and IMPRESSA ('1'
// for a printed document).
#include <QList>
#include <QStringList>

#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/FormDescription.h"
#include "platform/ui/Form.h"

namespace db {
class Connection;
}

namespace host {

struct ListaDocumentos {
    QString formName;
    QString caption;
    QStringList sql;
    // The columns that differ between the screens.
    ui::ColumnDescription chave, numero, data;
    QString nenhumSelecionado;  // the message when nothing is selected
};

class F_ListaDocumentos : public ui::Form {
public:
    // The documents of `connection`; prints with `exportacao`.
    F_ListaDocumentos(QObject* owner, db::Connection& connection, const ListaDocumentos& lista,
                      const QString& exportacao);
    ~F_ListaDocumentos() override;

    const QString& Exportacao() const { return exportacao_; }
    // The keys of the rows ticked, in the grid's order.
    QList<double> Selecionados();
    // Prints the selection (the button's click).
    void Imprime();
    // Reads the documents again (the selection is cleared).
    void Atualiza();

    db::Query& Documentos() { return documentos_; }

private:
    const ListaDocumentos lista_;
    const QString exportacao_;
    db::Database database_;
    db::Query documentos_{database_, QStringLiteral("qDocumentos")};
    db::DataSource dsDocumentos_{&documentos_};
};

}  // namespace host
