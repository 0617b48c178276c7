#include "framework/U_TARVO.h"

#include <QDir>
#include <QRegularExpression>
#include <QSysInfo>
#include <algorithm>
#include <stdexcept>

#include "framework/Rotinas.h"
#include "platform/text/CheckDigits.h"

namespace U_TARVO {

// ---------------------------------------------------------------------------
// Text, format and workstation routines
// ---------------------------------------------------------------------------

namespace {

// The digits of a tax id as a number (so leading zeros don't count), written with
// at least `largura` digits and cut to its first `largura`. A text without any
// digit is not a number: the run time's conversion error.
QString DigitosDocumento(const QString& texto, int largura) {
    QString digitos = Rotinas::SoNumeros(texto);
    if (digitos.isEmpty())
        throw std::invalid_argument(QStringLiteral("'%1' is not a valid integer value").arg(texto).toStdString());
    qsizetype zeros = 0;
    while (zeros < digitos.size() - 1 && digitos[zeros] == u'0') ++zeros;
    digitos.remove(0, zeros);
    return digitos.rightJustified(largura, u'0').left(largura);
}

// Lays out `digitos` in the groups of `tamanhos`, with separators[i] after group i.
QString Agrupa(const QString& digitos, std::initializer_list<int> tamanhos, const QString& separadores) {
    QString resultado;
    qsizetype inicio = 0;
    int grupo = 0;
    for (int tamanho : tamanhos) {
        if (grupo > 0) resultado += separadores[grupo - 1];
        resultado += digitos.mid(inicio, tamanho);
        inicio += tamanho;
        ++grupo;
    }
    return resultado;
}

}  // namespace

QString NomeMes(int mes) { return Rotinas::NomeMes(mes); }

QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo) {
    if (antigo.isEmpty()) return texto;
    QString resultado = texto;
    return resultado.replace(antigo, novo);
}

QString JuntaLinhas(const QString& texto) {
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    QString resultado;
    for (const QString& linha : texto.split(quebra)) resultado += linha.trimmed() + u' ';
    return resultado.trimmed();
}

// An alphanumeric CNPJ (letters among its first twelve characters) is grouped as
// it stands; a numeric one goes through its number as always.
QString FormataCNPJ(QString& texto) {
    const QString caracteres =
        text::CnpjAlphanumeric(texto) ? text::CnpjCharacters(texto) : DigitosDocumento(texto, 14);
    texto = Agrupa(caracteres, {2, 3, 3, 4, 2}, QStringLiteral("../-"));
    return texto;
}

QString MascaraCNPJ(const QString& mascara) {
    const qsizetype fim = mascara.indexOf(u';');
    QString corpo = mascara.left(fim < 0 ? mascara.size() : fim);
    const auto posicao = [](QChar c) { return c == u'9' || c == u'0'; };
    if (std::count_if(corpo.begin(), corpo.end(), posicao) != 14) return mascara;
    int trocadas = 0;
    for (QChar& c : corpo) {
        if (!posicao(c) || trocadas == 12) continue;
        c = c == u'0' ? u'A' : u'a';  // a required digit becomes a required character
        ++trocadas;
    }
    return u'>' + corpo + mascara.mid(corpo.size());
}

QString FormataCPF(QString& texto) {
    texto = Agrupa(DigitosDocumento(texto, 11), {3, 3, 3, 2}, QStringLiteral("..-"));
    return texto;
}

bool CaracteresEmailValidos(const QString& texto) {
    for (QChar c : texto) {
        const bool letra = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        const bool digito = c >= u'0' && c <= u'9';
        if (!letra && !digito && c != u'_' && c != u'.' && c != u'-') return false;
    }
    return true;
}

bool ValidaEmail(const QString& endereco) {
    if (endereco.trimmed().isEmpty()) return true;
    const qsizetype arroba = endereco.indexOf(u'@');
    if (arroba < 0) return false;
    const QString local = endereco.left(arroba);
    const QString dominio = endereco.mid(arroba + 1);
    if (local.isEmpty() || dominio.size() < 5) return false;
    // The first dot must leave at least two characters after it.
    const qsizetype ponto = dominio.indexOf(u'.');
    if (ponto < 0 || ponto + 1 > dominio.size() - 2) return false;
    return CaracteresEmailValidos(local) && CaracteresEmailValidos(dominio);
}

db::Value Iif(const db::Value& condicao, const db::Value& seVerdadeiro, const db::Value& seFalso) {
    return condicao.AsBoolean() ? seVerdadeiro : seFalso;
}

QString PastaTemporaria() { return QDir::tempPath(); }

namespace {

// A terminal client's name as the terminal services leave it; a console session
// or a damaged value leaves it empty, a word or a short code.
bool NomeClienteServe(const QString& nome) {
    const QString aparado = nome.trimmed();
    if (aparado.isEmpty() || aparado == u"Console" || aparado == u"MS Sans Serif" || aparado.size() < 4) return false;
    return !nome.contains(u'?') && !nome.contains(QChar(0x00FF));
}

std::function<QDateTime()>& RelogioLocal() {
    static std::function<QDateTime()> relogio;
    return relogio;
}

}  // namespace

QString NomeEstacao() {
    const QString cliente = qEnvironmentVariable("ClientName");
    return (NomeClienteServe(cliente) ? cliente : QSysInfo::machineHostName()).toUpper();
}

QDateTime DataHoraLocal() { return RelogioLocal() ? RelogioLocal()() : QDateTime::currentDateTime(); }

void DefineRelogioLocal(std::function<QDateTime()> relogio) { RelogioLocal() = std::move(relogio); }

bool RelogiosConferem(const QDateTime& servidor, const QDateTime& local) {
    constexpr qint64 kTresHoras = 3 * 60 * 60;
    return !(servidor.addSecs(-kTresHoras) > local || servidor.addSecs(kTresHoras) < local);
}

bool RelogioServidorConfere() {
    const QDateTime servidor = DataHoraServidor();
    return RelogiosConferem(servidor, DataHoraLocal());
}

}  // namespace U_TARVO
