/*
 * Writes the selected trade bills as blocks of text to a file and delivers its bytes to the
 * printer. Imprime drives the run: it creates the file, lets the caller select the rows, turns
 * each row into values and a block, reads the closed file back, hands the bytes over and only then
 * marks the bills. Errors travel as exceptions, so a failure in one step keeps the later ones from
 * running.
 */
#include "U_Duplicata_Arquivo.h"

#include <QDir>
#include <QFile>
#include <stdexcept>
#include <vector>

#include "U_Duplicata.h"
#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/Port.h"
#include "platform/print/PrintError.h"
#include "platform/print/RawFile.h"
#include "platform/print/Spool.h"
#include "platform/print/Spooler.h"
#include "platform/print/TextPrinter.h"
#include "platform/sys/Settings.h"

namespace U_Duplicata_Arquivo {

namespace {

const QByteArray kFimLinha("\r\n");
const QByteArray kCondensado("\x1b\x0f");
const QByteArray kNormal("\x1b\x12");

// The input/output error of the file, naming it.
std::runtime_error Erro(const QString& texto, const QFile& arquivo) {
    // Both placeholders are replaced in one call, so a percent sign in the path is not taken for a
    // placeholder.
    return std::runtime_error(
        texto.arg(QDir::toNativeSeparators(arquivo.fileName()), arquivo.errorString()).toStdString());
}

// The file of the screen, closed whatever ends the run.
class ArquivoAberto {
public:
    // Works on the screen's own QFile, held by reference, which must outlive this object.
    // Truncating discards the previous run's file even when no bill is selected later. If opening
    // fails, the constructor throws and the destructor does not run.
    explicit ArquivoAberto(QFile& arquivo) : arquivo_(arquivo) {
        arquivo_.setFileName(CaminhoArquivo());
        if (!arquivo_.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Erro(QStringLiteral("Não foi possível criar o arquivo %1: %2"), arquivo_);
    }
    ~ArquivoAberto() { arquivo_.close(); }
    ArquivoAberto(const ArquivoAberto&) = delete;
    ArquivoAberto& operator=(const ArquivoAberto&) = delete;

    void Escreve(const QByteArray& bytes) {
        // A short count is an error as well as -1. Writes are buffered, so a full disk may show
        // only at the flush in Fecha.
        if (arquivo_.write(bytes) != bytes.size())
            throw Erro(QStringLiteral("Erro ao gravar o arquivo %1: %2"), arquivo_);
    }
    // The bytes written, once the file is closed.
    QByteArray Fecha() {
        // The result of the flush is kept because close() returns none. Reading the file back
        // makes the delivered bytes those that reached the file.
        const bool gravado = arquivo_.flush();
        arquivo_.close();
        if (!gravado) throw Erro(QStringLiteral("Erro ao gravar o arquivo %1: %2"), arquivo_);
        QFile lido(arquivo_.fileName());
        if (!lido.open(QIODevice::ReadOnly))
            throw Erro(QStringLiteral("Não foi possível ler o arquivo %1: %2"), lido);
        return lido.readAll();
    }

private:
    QFile& arquivo_;
};

}  // namespace

QString CaminhoArquivo() {
    const QString pasta = sys::Settings::Text(QStringLiteral("Print/TradeBillFolder"), U_TARVO::PastaTemporaria());
    return QDir(pasta).filePath(QStringLiteral("Dup.txt"));
}

QByteArray Bloco(const Formulario& formulario, const U_Posicoes::Fonte& fonte) {
    std::vector<QString> linhas(formulario.linhas);
    for (const U_Posicoes::Posicao& posicao : formulario.campos) {
        QString texto;
        // A field fitted to a width keeps its width when empty.
        if (!U_Posicoes::Texto(posicao, fonte, texto) && posicao.largura < 0) texto = Rotinas::Espacos(-posicao.largura);
        // Appending makes the table's order matter within a line: a run of 10 and "ABC", then a
        // run of 4 and "X", put the "X" in column 18.
        linhas.at(posicao.linha - 1) += Rotinas::Espacos(posicao.coluna) + texto;
    }
    QByteArray bloco = kCondensado + kFimLinha;
    // Latin-1 gives one byte per character, which keeps the fields in their columns. A form of 24
    // lines writes the ESC SI line and 23 more.
    for (std::size_t i = 1; i < linhas.size(); ++i) bloco += linhas[i].toLatin1() + kFimLinha;
    return bloco;
}

QHash<QString, db::Value> Valores(hostabi::TF_Nota_Faturada& tela, const db::DataSet& duplicata, double valor) {
    const auto campo = [&](const char* nome) { return duplicata.FieldByName(QString::fromLatin1(nome)).Value(); };
    // Fills the screen's three lines that the map below copies, so it must come first. @VALOR
    // stays a number rather than text.
    U_Duplicata::ExtensoTexto(tela, valor);
    return {
        {QStringLiteral("@DATA_EMISSAO"), U_Duplicata::TextoData(campo("data_emissao"))},
        {QStringLiteral("@DATA_VENCIMENTO"), U_Duplicata::TextoData(campo("data_vencimento"))},
        {QStringLiteral("@DESCRICAO"), Rotinas::RetiraEspacos(campo("descricao").AsString())},
        {QStringLiteral("@ENDERECO"), Rotinas::RetiraEspacos(campo("endereco").AsString())},
        {QStringLiteral("@VALOR"), valor},
        {QStringLiteral("@EXTENSO1"), tela.ExtensoLinha1},
        {QStringLiteral("@EXTENSO2"), tela.ExtensoLinha2},
        {QStringLiteral("@EXTENSO3"), tela.ExtensoLinha3},
    };
}

double ValorDaLinha(const db::DataSet& duplicata) { return duplicata.FieldByName(QStringLiteral("valor")).AsFloat(); }

// The file to the component's port or queue; while the host names a destination
// of its own, to that one, which counts the bills that arrive as pages.
void Entrega(const print::TextPrinter& rd, const QByteArray& bytes, int contas) {
    // The first bill needs no page break: three bills call NewPage twice. With no bills the bytes
    // take the ordinary route below.
    if (contas > 0 && print::RawDestinationInstalled()) {
        print::RawJob job{bytes, {}, {}};
        for (int i = 1; i < contas; ++i) job.pages.NewPage();
        return print::HandOverRaw(job);
    }
    try {
        if (rd.UsaGerenciadorImpr) print::SendToQueue(rd.Impressora, bytes);
        else print::WriteToPort(rd.PortaComunicacao, bytes);
    } catch (const print::PrintError& recusa) {
        QString guardado;
        // Failing to keep the bytes must not hide the refusal itself: the inner error is dropped,
        // guardado stays empty and DeliveryError still carries the original message.
        try {
            guardado = print::KeepUndelivered(bytes);
        } catch (const print::PrintError&) {
        }
        throw print::DeliveryError(QString::fromStdString(recusa.what()), guardado);
    }
}

void Imprime(hostabi::TF_Nota_Faturada& tela, const Formulario& formulario, const std::function<void()>& seleciona,
             const std::function<double(const db::DataSet&)>& valor) {
    // The ids are collected while the rows are read, because marking has to wait until delivery
    // has succeeded.
    std::vector<double> escritas;
    QByteArray bytes;
    int contas = 0;
    {
        ArquivoAberto arquivo(tela.ArquivoDuplicata);
        // Runs after the file is created, so a folder that cannot be written stops the run before
        // the selection. The loop starts at the row this call leaves current; it does not rewind.
        seleciona();
        db::Query& duplicatas = tela.Q_Impressao_Duplicata();
        for (; !duplicatas.Eof(); duplicatas.Next()) {
            // Kept in a variable because the source passed to Bloco holds only its address.
            const QHash<QString, db::Value> valores = Valores(tela, duplicatas, valor(duplicatas));
            arquivo.Escreve(Bloco(formulario, {&duplicatas, &valores}));
            ++contas;
            if (formulario.marca)
                escritas.push_back(duplicatas.FieldByName(QStringLiteral("sequencial_titulo_receber")).AsFloat());
        }
        // Written once, even with no bills, so the bytes handed over are never empty.
        arquivo.Escreve(kNormal + kFimLinha);
        bytes = arquivo.Fecha();
    }
    Entrega(tela.RDPrintDup(), bytes, contas);
    for (double titulo : escritas) U_Duplicata::MarcaImpressa(titulo);
}

}  // namespace U_Duplicata_Arquivo
