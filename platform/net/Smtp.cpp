/*
 * Checks a message, builds its headers and MIME parts, and hands it to libcurl for one SMTP
 * transfer. SendMail validates the sender and recipients and reads the attachment before it opens
 * a connection, so bad input costs no network traffic. The recipients go in twice: to the
 * envelope, which decides the delivery, and to the To header, which is only shown. User text bound
 * for a header passes through HeaderText or EncodedHeader, while addresses are held to
 * EnderecoValido. Small owning structs free the libcurl lists and the MIME tree on every way out,
 * exceptions included.
 */
#include "platform/net/Smtp.h"

#include <curl/curl.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QUuid>
#include <memory>

#include "platform/net/CurlSetup.h"

namespace net {
namespace {

// Owns a libcurl string list. It must not be copied, as both copies would free the same list.
struct Lista {
    curl_slist* itens = nullptr;
    ~Lista() { curl_slist_free_all(itens); }
    void Adiciona(const QByteArray& linha) {
        // A failed append returns null and leaves the old list intact, so itens is replaced only
        // on success and the destructor still frees what was there.
        if (curl_slist* nova = curl_slist_append(itens, linha.constData())) itens = nova;
        else throw std::bad_alloc();
    }
};

struct Mime {
    curl_mime* mime;
    ~Mime() { curl_mime_free(mime); }
};

// An address goes between angle brackets in the envelope and the headers:
// one without blanks, brackets or control characters, with an "@".
bool EnderecoValido(const QString& e) {
    static const QRegularExpression invalido(QStringLiteral("[\\s<>\\x00-\\x1f\\x7f,;]"));
    return e.contains(u'@') && !e.contains(invalido);
}

// Takes the port in effect rather than o.port, so that an error shows 25 when the options hold 0.
QString Servidor(const SmtpOptions& o, int porta) { return QStringLiteral("%1:%2").arg(o.host).arg(porta); }

[[noreturn]] void Falha(const SmtpOptions& o, int porta, const QString& motivo) {
    throw SmtpError(QStringLiteral("SMTP %1: %2").arg(Servidor(o, porta), motivo).toStdString());
}

QByteArray LeAnexo(const SmtpOptions& o, int porta, const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        Falha(o, porta, QStringLiteral("cannot read the attachment %1: %2").arg(caminho, f.errorString()));
    return f.readAll();
}

// RFC 5322 date of the message, in English whatever the locale.
QByteArray DataRfc() {
    const QDateTime agora = QDateTime::currentDateTime();
    const int deslocamento = agora.offsetFromUtc() / 60;
    // The sign is written apart from the digits so that the zero padding works on a positive
    // number: -210 minutes gives 210 / 60 * 100 + 210 % 60 = 330, padded to "0330", hence "-0330".
    const QByteArray fuso = QByteArray(deslocamento < 0 ? "-" : "+") +
                            QByteArray::number(qAbs(deslocamento) / 60 * 100 + qAbs(deslocamento) % 60).rightJustified(4, '0');
    return QLocale::c().toString(agora, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")).toLatin1() + fuso;
}

// The message's identifier (RFC 5322): unique by a random UUID, on the
// sender's domain.
QByteArray MessageId(const QString& remetente) {
    return "<" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@" + remetente.section(u'@', -1).toUtf8() + ">";
}

// libcurl copies the data and the strings, so the caller's temporaries may go once this returns.
// The length is passed explicitly, which lets zero bytes through. An empty nome, as for the
// message text, sets no file name.
void Parte(curl_mime* mime, const QByteArray& dados, const char* tipo, const QString& nome) {
    curl_mimepart* p = curl_mime_addpart(mime);
    if (!p) throw std::bad_alloc();
    curl_mime_data(p, dados.constData(), size_t(dados.size()));
    curl_mime_type(p, tipo);
    curl_mime_encoder(p, "base64");
    if (!nome.isEmpty()) curl_mime_filename(p, HeaderText(nome).toUtf8().constData());
}

}  // namespace

SmtpError::~SmtpError() = default;

SmtpOptions SmtpOptions::Defaults() {
    SmtpOptions o;
    o.caFile = curlsetup::DefaultCaFile();
    return o;
}

QString HeaderText(const QString& text) {
    QString t = text;
    // A whole run of breaks becomes one blank: "a\r\n\r\nb" gives "a b". Other control characters
    // stay.
    t.replace(QRegularExpression(QStringLiteral("[\\r\\n]+")), QStringLiteral(" "));
    return t;
}

QByteArray EncodedHeader(const QString& text) {
    const QString t = HeaderText(text);
    bool ascii = true;
    // A control character such as a tab also fails this test, so the text is sent encoded. Plain
    // ASCII is returned unfolded, whatever its length.
    for (QChar c : t) ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (ascii) return t.toLatin1();
    // Encoded words of at most 75 characters, folded onto lines of their own; a
    // character is never split between two words.
    QByteArray saida, bloco;
    auto fecha = [&] {
        if (bloco.isEmpty()) return;
        // The line break and blank fold the header; a reader drops the white space between two
        // adjacent encoded words, so no blank appears in the text.
        if (!saida.isEmpty()) saida += "\r\n ";
        saida += "=?UTF-8?B?" + bloco.toBase64() + "?=";
        bloco.clear();
    };
    for (int i = 0; i < t.size(); ++i) {
        // A surrogate pair is taken as one character of two units; converting its halves
        // separately would not give valid UTF-8.
        const int n = t.at(i).isHighSurrogate() && i + 1 < t.size() ? 2 : 1;
        const QByteArray c = t.mid(i, n).toUtf8();
        // 45 bytes make 60 base64 characters, and with the 12 of "=?UTF-8?B?" and "?=" a word has
        // 72, under the limit of 75. Thirty "ã" (60 bytes) split into 44 and 16 bytes, as the 23rd
        // would reach 46.
        if (bloco.size() + c.size() > 45) fecha();
        bloco += c;
        i += n - 1;
    }
    fecha();
    return saida;
}

QByteArray AttachmentType(const QString& fileName) {
    // Keys must be in lower case, because the suffix is lowered before the lookup: "Pedido.PDF"
    // finds "pdf".
    static const QHash<QString, QByteArray> tipos = {
        {"pdf", "application/pdf"},
        {"odt", "application/vnd.oasis.opendocument.text"},
        {"ods", "application/vnd.oasis.opendocument.spreadsheet"},
        {"odp", "application/vnd.oasis.opendocument.presentation"},
        {"odg", "application/vnd.oasis.opendocument.graphics"},
        {"ott", "application/vnd.oasis.opendocument.text-template"},
        {"ots", "application/vnd.oasis.opendocument.spreadsheet-template"},
        {"doc", "application/msword"},
        {"docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
        {"xls", "application/vnd.ms-excel"},
        {"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        {"txt", "text/plain"},
        {"csv", "text/csv"},
        {"xml", "application/xml"},
        {"html", "text/html"},
        {"htm", "text/html"},
        {"zip", "application/zip"},
        {"png", "image/png"},
        {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"},
        {"gif", "image/gif"},
    };
    return tipos.value(QFileInfo(fileName).suffix().toLower(), QByteArrayLiteral("application/octet-stream"));
}

QStringList Recipients(const QString& to) {
    QStringList r;
    for (const QString& e : to.split(QRegularExpression(QStringLiteral("[,;]"))))
        if (!e.trimmed().isEmpty()) r << e.trimmed();
    return r;
}

void SendMail(const SmtpOptions& o, const SmtpMessage& m) {
    const int porta = o.port > 0 ? o.port : 25;
    if (o.host.trimmed().isEmpty()) Falha(o, porta, QStringLiteral("no server given"));
    const QString remetente = m.from.trimmed();
    if (!EnderecoValido(remetente)) Falha(o, porta, QStringLiteral("invalid sender address \"%1\"").arg(HeaderText(remetente)));
    const QStringList destinos = Recipients(m.to);
    if (destinos.isEmpty()) Falha(o, porta, QStringLiteral("no recipient given"));
    for (const QString& d : destinos)
        if (!EnderecoValido(d)) Falha(o, porta, QStringLiteral("invalid recipient address \"%1\"").arg(HeaderText(d)));
    const QByteArray anexo = m.attachment.isEmpty() ? QByteArray() : LeAnexo(o, porta, m.attachment);

    curlsetup::Start();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) Falha(o, porta, QStringLiteral("the SMTP client could not start"));
    CURL* c = curl.get();
    char erro[CURL_ERROR_SIZE] = {};
    // With smtpsPort at 465, a secure connection to 465 uses smtps, and one to 587 uses smtp and
    // upgrades by STARTTLS. Port 465 without secure is spoken to in plain SMTP.
    const bool implicito = o.secure && porta == o.smtpsPort;
    const QByteArray url =
        QStringLiteral("%1://%2:%3").arg(implicito ? u"smtps" : u"smtp", o.host.trimmed()).arg(porta).toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_VERBOSE, 0L);
    // Keeps libcurl from using signals for its time-outs, which would be unsound in a program with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(o.connectTimeoutMs));
    // This option counts whole seconds, so the value is rounded up: 1500 ms gives 2, and 500 ms
    // gives 1 rather than 0, which would not mean half a second.
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, long((o.answerTimeoutMs + 999) / 1000));
    curlsetup::VerifyPeer(c, o.caFile);
    // Secure: TLS for the whole dialogue or no dialogue at all.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(o.secure ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    if (o.authenticate) {
        curlsetup::Option(c, CURLOPT_USERNAME, o.user);
        curl_easy_setopt(c, CURLOPT_PASSWORD, o.password.toUtf8().constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, ("<" + remetente + ">").toUtf8().constData());
    // Unlike string options, a list is not copied by libcurl: rcpt and cabecalhos must live until
    // curl_easy_perform has returned.
    Lista rcpt;
    for (const QString& d : destinos) rcpt.Adiciona(("<" + d + ">").toUtf8());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.itens);

    Lista cabecalhos;
    cabecalhos.Adiciona("Date: " + DataRfc());
    cabecalhos.Adiciona("Message-ID: " + MessageId(remetente));
    const QByteArray de = "<" + remetente.toUtf8() + ">";
    cabecalhos.Adiciona("From: " + (m.fromName.trimmed().isEmpty() ? de : EncodedHeader(m.fromName.trimmed()) + " " + de));
    QByteArray para;
    for (const QString& d : destinos) para += (para.isEmpty() ? "<" : ", <") + d.toUtf8() + ">";
    cabecalhos.Adiciona("To: " + para);
    cabecalhos.Adiciona("Subject: " + EncodedHeader(m.subject));
    // For a MIME message libcurl takes the mail headers from this option and adds those of the
    // MIME structure itself.
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos.itens);

    Mime mime{curl_mime_init(c)};
    if (!mime.mime) throw std::bad_alloc();
    const QString tipo = m.bodyType.trimmed().isEmpty() ? QStringLiteral("text/plain") : HeaderText(m.bodyType.trimmed());
    Parte(mime.mime, m.body.toUtf8(), (tipo + QStringLiteral("; charset=UTF-8")).toUtf8().constData(), {});
    // Tests the path and not the bytes, so an empty file is still attached.
    if (!m.attachment.isEmpty())
        Parte(mime.mime, anexo, AttachmentType(m.attachment).constData(), QFileInfo(m.attachment).fileName());
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.mime);

    // By default libcurl gives up when the server refuses any one recipient, before the message
    // text is sent, so the others do not get it either.
    const CURLcode rc = curl_easy_perform(c);
    // The buffer starts zeroed; when libcurl left no detail in it, the general text of the code is
    // used.
    if (rc != CURLE_OK) Falha(o, porta, QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(rc)));
}

}  // namespace net
