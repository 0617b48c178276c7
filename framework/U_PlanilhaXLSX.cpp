#include "framework/U_PlanilhaXLSX.h"

#include <QFile>
#include <cmath>
#include <stdexcept>
#include <xlsxwriter.h>

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

namespace U_PlanilhaXLSX {

Planilha::Planilha(const QString& caminho, const QString& nomeAba) : caminho_(caminho) {
    lxw_workbook_options opcoes{};
    opcoes.constant_memory = LXW_TRUE;
    const QByteArray arquivo = QFile::encodeName(caminho);
    livro_ = workbook_new_opt(arquivo.constData(), &opcoes);
    if (!livro_) throw std::runtime_error("não foi possível criar a planilha " + caminho.toStdString());
    aba_ = workbook_add_worksheet(livro_, nomeAba.toUtf8().constData());
    data_ = workbook_add_format(livro_);
    dataHora_ = workbook_add_format(livro_);
    if (!aba_ || !data_ || !dataHora_) {
        workbook_close(livro_);
        livro_ = nullptr;
        throw std::runtime_error("não foi possível criar a planilha " + caminho.toStdString());
    }
    format_set_num_format(data_, "dd/mm/yyyy");
    format_set_num_format(dataHora_, "dd/mm/yyyy hh:mm:ss");
}

// A sheet given up half-way still closes its workbook, so no temporary file or
// memory stays behind, and the half-written file it leaves goes: no one should
// take it for a complete export.
Planilha::~Planilha() {
    if (!livro_) return;
    workbook_close(livro_);
    QFile::remove(caminho_);
}

void Planilha::Confere(int erro) const {
    if (erro != LXW_NO_ERROR)
        throw std::runtime_error("erro ao gravar a planilha " + caminho_.toStdString() + ": " +
                                 lxw_strerror(lxw_error(erro)));
}

void Planilha::Numero(int linha, int coluna, double valor) {
    Confere(worksheet_write_number(aba_, lxw_row_t(linha), lxw_col_t(coluna), valor, nullptr));
}

void Planilha::DataHora(int linha, int coluna, const QDateTime& valor) {
    constexpr double kMsPorDia = 86400000.0;
    Data(linha, coluna, double(QDate(1899, 12, 30).daysTo(valor.date())) + valor.time().msecsSinceStartOfDay() / kMsPorDia);
}

void Planilha::Data(int linha, int coluna, double dias) {
    const bool soData = dias == std::floor(dias);
    Confere(worksheet_write_number(aba_, lxw_row_t(linha), lxw_col_t(coluna), dias, soData ? data_ : dataHora_));
}

void Planilha::Texto(int linha, int coluna, const QString& valor) {
    if (valor.isEmpty()) return;
    Confere(worksheet_write_string(aba_, lxw_row_t(linha), lxw_col_t(coluna), valor.toUtf8().constData(), nullptr));
}

void Planilha::Largura(int coluna, double caracteres) {
    Confere(worksheet_set_column(aba_, lxw_col_t(coluna), lxw_col_t(coluna), caracteres, nullptr));
}

void Planilha::Fecha() {
    lxw_workbook* livro = livro_;
    livro_ = nullptr;
    Confere(workbook_close(livro));
}

void GravaDataSet(db::DataSet& dados, const QString& caminho, const QString& nomeAba) {
    Planilha planilha(caminho, nomeAba);
    const int campos = dados.FieldCount();
    for (int c = 0; c < campos; ++c) planilha.Texto(0, c, dados.Fields(c).DisplayLabel());
    dados.First();
    for (int linha = 1; !dados.Eof(); ++linha, dados.Next()) {
        for (int c = 0; c < campos; ++c) {
            const db::Field& campo = dados.Fields(c);
            if (campo.IsNull() && campo.DataType() != db::FieldType::Text) continue;
            switch (campo.DataType()) {
                case db::FieldType::Float: planilha.Numero(linha, c, campo.AsFloat()); break;
                case db::FieldType::Integer: planilha.Numero(linha, c, double(campo.AsLargeInt())); break;
                case db::FieldType::DateTime: planilha.Data(linha, c, campo.AsFloat()); break;
                default: planilha.Texto(linha, c, campo.DisplayText()); break;
            }
        }
    }
    planilha.Fecha();
}

}  // namespace U_PlanilhaXLSX
