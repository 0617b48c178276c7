#pragma once
// The commodities transaction register file: '|'-separated records, one line
// each ended by CR LF (the last too), in the workstation's code page, no field
// quoted or escaped (a '|' inside a text is written as it is: the format has
// none). The file under the chosen name is either the complete register or
// what it was before: the records go to a temporary file in the same folder,
// which replaces the target only once everything is written and flushed, and
// is removed when anything fails.
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include "platform/print/CodePage.h"

namespace U_ArquivoRTC {

// The fields of a record per type: 1000 company, 2000 contract, 3000
// counterparty, 4000 product line (the type itself is the first field).
inline constexpr int kCampos1000 = 2;
inline constexpr int kCampos2000 = 9;
inline constexpr int kCampos3000 = 5;
inline constexpr int kCampos4000 = 17;

// One record's line without its line end.
QString Linha(const QStringList& campos);

class TArquivoRTC {
public:
    // Creates the temporary file beside `caminho`; raises naming the file
    // when it can't.
    TArquivoRTC(const QString& caminho, const QString& paginaDeCodigo);
    // Without Conclui the temporary file is removed and the target untouched.
    ~TArquivoRTC();
    TArquivoRTC(const TArquivoRTC&) = delete;
    TArquivoRTC& operator=(const TArquivoRTC&) = delete;

    void Escreve(const QStringList& campos);
    // Writes out and puts the file in place of the target; raises when either
    // fails (the target is then left as it was).
    void Conclui();
    int Registros() const { return registros_; }

private:
    [[noreturn]] void Falha(const QString& acao);

    QSaveFile arquivo_;
    print::CodePage paginaDeCodigo_;
    int registros_ = 0;
};

}  // namespace U_ArquivoRTC
