#pragma once
// What the export order's two text catalogues (bank observations and requirement
// texts) share: a list form over its own table, with the new row's key taken from
// a sequence right after the insert starts, and a record form made with the list
// and released with it. "Novo" opens the record form on a new row, "Altera" and a
// double click on the current one, "Exclui" deletes the current row after the
// question. The search, filter and print commands are not offered; the list is
// read again every time the form shows.
#include <QPointer>
#include <vector>

#include "framework/C_DetailGrid5.h"
#include "framework/C_EntryGrid5.h"
#include "platform/ui/GridLevels.h"

namespace U_CatalogoTextoOrdem {

// What differs between the catalogues: the statements, the key and its sequence,
// the list's columns.
struct TCatalogo {
    QString sqlLista, sqlInsere, sqlAltera, sqlExclui;
    QString chave;
    QString sequencia;
    std::vector<ui::ColumnDescription> colunas;
};

class TF_CatalogoTexto : public C_EntryGrid5::TF_EntryGrid5 {
public:
    ~TF_CatalogoTexto() override;

    ui::LevelGrid* cxGrid1DBTableView1;
    // The record form, made with the list and released with it.
    QPointer<C_DetailGrid5::TF_DetailGrid5> Detalhe;

    void FormShow(QObject* sender) override;
    void B_NovoClick(QObject* sender);
    void B_AlteraClick(QObject* sender) override;
    void B_ExcluiClick(QObject* sender) override;
    void MainTableAfterInsert(db::DataSet& d);

protected:
    TF_CatalogoTexto(QObject* owner, const char* className, const QString& legenda, TCatalogo catalogo);
    // Binds the record form the subclass made; the list frees it.
    void Liga(C_DetailGrid5::TF_DetailGrid5* detalhe);

private:
    TCatalogo catalogo_;
};

// The record forms of the catalogues: their controls are bound to the list's
// current row.
class TF_CatalogoTextoDetalhe : public C_DetailGrid5::TF_DetailGrid5 {
protected:
    TF_CatalogoTextoDetalhe(TF_CatalogoTexto& lista, const char* className, const QString& legenda,
                            const ui::FormTable& tabela);
};

}  // namespace U_CatalogoTextoOrdem
