#include "platform/net/Http.h"

#include <curl/curl.h>

#include <QUrl>
#include <chrono>
#include <limits>
#include <memory>

#include "platform/net/CurlSetup.h"

namespace net {
namespace {

// The answer's body up to the cap: a byte past it ends the transfer, so that a
// huge answer never sits whole in memory.
struct Corpo {
    QByteArray& dados;
    qint64 limite;
    bool excedido = false;

    static size_t Recebe(char* data, size_t size, size_t count, void* destino) {
        auto* c = static_cast<Corpo*>(destino);
        const qint64 n = qint64(size * count);
        if (c->dados.size() + n > c->limite) {
            c->excedido = true;
            return 0;
        }
        c->dados.append(data, qsizetype(n));
        return size * count;
    }
};

// Each answer's headers replace those of an interim one (100 Continue, a
// redirect), so the last answer's headers are what remains.
size_t RecebeCabecalho(char* data, size_t size, size_t count, void* destino) {
    auto* resposta = static_cast<HttpResponse*>(destino);
    const QByteArray linha = QByteArray(data, qsizetype(size * count)).trimmed();
    if (linha.startsWith("HTTP/")) resposta->headers.clear();
    const qsizetype dois = linha.indexOf(':');
    if (dois > 0) resposta->headers.emplace_back(linha.left(dois).trimmed(), linha.mid(dois + 1).trimmed());
    return size * count;
}

// The read time-out: once connected, a peer that moves no byte either way for
// that long is given up. The deadline: the whole request is given up when it has
// run out, however the bytes trickle in. libcurl asks at least once a second
// while it waits (and CURLOPT_TIMEOUT_MS backs the deadline up between asks).
struct Silencio {
    CURL* curl;
    std::chrono::milliseconds limite;
    std::chrono::milliseconds prazo;
    std::chrono::steady_clock::time_point inicio = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point desde = inicio;
    curl_off_t movidos = -1;
    bool esgotado = false;

    // libcurl's own timer (CURLOPT_TIMEOUT_MS) may end a connected request a
    // fraction of a millisecond before this clock says the deadline is out.
    bool PrazoEsgotado(CURLcode rc) const {
        curl_off_t conectado = 0;
        curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &conectado);
        return std::chrono::steady_clock::now() - inicio >= prazo || (rc == CURLE_OPERATION_TIMEDOUT && conectado > 0);
    }

    static int Vigia(void* dados, curl_off_t, curl_off_t baixados, curl_off_t, curl_off_t enviados) {
        auto* s = static_cast<Silencio*>(dados);
        const auto agora = std::chrono::steady_clock::now();
        if (agora - s->inicio >= s->prazo) return 1;
        curl_off_t conectado = 0;
        curl_easy_getinfo(s->curl, CURLINFO_CONNECT_TIME_T, &conectado);
        if (conectado == 0 || baixados + enviados != s->movidos) {
            s->movidos = conectado == 0 ? -1 : baixados + enviados;
            s->desde = agora;
            return 0;
        }
        s->esgotado = agora - s->desde > s->limite;
        return s->esgotado ? 1 : 0;
    }
};

struct Lista {
    curl_slist* itens = nullptr;
    ~Lista() { curl_slist_free_all(itens); }
    void Adiciona(const QByteArray& linha) {
        if (curl_slist* nova = curl_slist_append(itens, linha.constData())) itens = nova;
        else throw std::bad_alloc();
    }
};

using curlsetup::Option;

[[noreturn]] void Falha(const QString& url, const QString& motivo) {
    throw HttpError(QStringLiteral("%1: %2").arg(ShownAddress(url), motivo).toStdString());
}

// A PKCS#12 client certificate is opened before the connection, so that a file
// that cannot be used says why (and nothing is sent).
void ConfereP12(const QString& url, const HttpOptions& o) {
    if (o.clientCertificate.isEmpty() || o.clientCertificateType.compare(QLatin1String("P12"), Qt::CaseInsensitive) != 0)
        return;
    try {
        curlsetup::CheckPkcs12(o.clientCertificate, o.clientKeyPassword);
    } catch (const std::runtime_error& e) {
        Falha(url, QString::fromUtf8(e.what()));
    }
}

// TLS always verifies the peer and its name; the client's certificate and its
// basic authentication when the options give them.
void Credenciais(CURL* c, const HttpOptions& o) {
    curlsetup::VerifyPeer(c, o.caFile);
    Option(c, CURLOPT_SSLCERT, o.clientCertificate);
    if (!o.clientCertificate.isEmpty()) Option(c, CURLOPT_SSLCERTTYPE, o.clientCertificateType);
    Option(c, CURLOPT_SSLKEY, o.clientKey);
    Option(c, CURLOPT_KEYPASSWD, o.clientKeyPassword);
    if (o.user.isEmpty()) return;
    curl_easy_setopt(c, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
    Option(c, CURLOPT_USERNAME, o.user);
    curl_easy_setopt(c, CURLOPT_PASSWORD, o.password.toUtf8().constData());
}

}  // namespace

HttpError::~HttpError() = default;

HttpOptions HttpOptions::Defaults() {
    HttpOptions o;
    o.caFile = curlsetup::DefaultCaFile();
    o.deadlineMs = int(curlsetup::PositiveSetting(QStringLiteral("Net/Deadline"), 30, 24 * 3600) * 1000);
    o.maxAnswerBytes = curlsetup::PositiveSetting(QStringLiteral("Net/MaxAnswerSize"), o.maxAnswerBytes,
                                                  std::numeric_limits<qint64>::max());
    return o;
}

QByteArray HttpResponse::Header(const QByteArray& name) const {
    for (const auto& [nome, valor] : headers)
        if (nome.compare(name, Qt::CaseInsensitive) == 0) return valor;
    return {};
}

HttpResponse HttpClient::Get(const QString& url, const HttpHeaders& headers) { return Send(url, nullptr, headers); }

HttpResponse HttpClient::Post(const QString& url, const QByteArray& body, const HttpHeaders& headers) {
    return Send(url, &body, headers);
}

HttpResponse HttpClient::Send(const QString& url, const QByteArray* body, const HttpHeaders& headers) {
    curlsetup::Start();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) Falha(url, QStringLiteral("the HTTP client could not start"));
    CURL* c = curl.get();
    HttpResponse resposta;
    char erro[CURL_ERROR_SIZE] = {};
    const QByteArray endereco = url.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, endereco.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
    Corpo corpo{resposta.body, options_.maxAnswerBytes};
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Corpo::Recebe);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &corpo);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &RecebeCabecalho);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &resposta);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(options_.connectTimeoutMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(options_.deadlineMs));
    Silencio silencio{c, std::chrono::milliseconds(options_.readTimeoutMs), std::chrono::milliseconds(options_.deadlineMs)};
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Silencio::Vigia);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &silencio);
    ConfereP12(url, options_);
    Credenciais(c, options_);
    if (body) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, body->constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body->size()));
    }
    Lista cabecalhos;
    // The answer comes whole in one go: no interim "100 Continue" round.
    cabecalhos.Adiciona("Expect:");
    for (const auto& [nome, valor] : headers) cabecalhos.Adiciona(nome + ": " + valor);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos.itens);

    const CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK) {
        QString motivo;
        if (corpo.excedido) motivo = QStringLiteral("the answer is larger than %1 bytes").arg(options_.maxAnswerBytes);
        else if (silencio.esgotado) motivo = QStringLiteral("no answer within %1 ms").arg(options_.readTimeoutMs);
        else if (silencio.PrazoEsgotado(rc))
            motivo = QStringLiteral("the request did not end within its deadline of %1 ms").arg(options_.deadlineMs);
        else motivo = QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(rc));
        Falha(url, motivo);
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    resposta.status = int(status);
    return resposta;
}

QString UrlEncode(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

QString UrlDecode(const QString& text) { return QUrl::fromPercentEncoding(text.toUtf8()); }

QString ShownAddress(const QString& url) {
    return QUrl(url).adjusted(QUrl::RemoveUserInfo).toString();
}

}  // namespace net
