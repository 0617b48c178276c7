#pragma once
// Spreadsheet files (XLSX) written one row after another: the writer keeps only
// the row being written in memory, so a dataset of any size goes out at a steady
// cost. Cells are typed: numbers, dates and times (shown day/month/year), texts.
#include <QDateTime>
#include <QString>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace db {
class DataSet;
}

namespace U_PlanilhaXLSX {

class Planilha {
public:
    // Starts the file with one sheet of that name; throws std::runtime_error.
    Planilha(const QString& caminho, const QString& nomeAba);
    ~Planilha();
    Planilha(const Planilha&) = delete;
    Planilha& operator=(const Planilha&) = delete;

    // Rows and columns from 0; rows in increasing order. Each throws
    // std::runtime_error naming the file when the cell can't be written.
    void Numero(int linha, int coluna, double valor);
    void DataHora(int linha, int coluna, const QDateTime& valor);
    // A date as days since 30/12/1899 (the spreadsheet's own count, and the
    // database's), the fraction being the time of day.
    void Data(int linha, int coluna, double dias);
    void Texto(int linha, int coluna, const QString& valor);
    // Width of a column in characters.
    void Largura(int coluna, double caracteres);
    // Writes the file out; throws std::runtime_error naming it on failure.
    void Fecha();

private:
    void Confere(int erro) const;

    QString caminho_;
    lxw_workbook* livro_ = nullptr;
    lxw_worksheet* aba_ = nullptr;
    lxw_format* data_ = nullptr;
    lxw_format* dataHora_ = nullptr;
};

// The dataset from its first record as a sheet: a header row of the fields'
// display names, then one row per record with float and integer fields as
// numbers, date fields as dates and every other field as its display text.
void GravaDataSet(db::DataSet& dados, const QString& caminho, const QString& nomeAba);

}  // namespace U_PlanilhaXLSX
