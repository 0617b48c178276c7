#include "platform/net/Http.h"

#include <curl/curl.h>

#include <QUrl>
#include <chrono>
#include <memory>

#include "platform/net/CurlSetup.h"

namespace net {
namespace {

size_t RecebeCorpo(char* data, size_t size, size_t count, void* destino) {
    static_cast<QByteArray*>(destino)->append(data, qsizetype(size * count));
    return size * count;
}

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
// that long is given up. libcurl asks at least once a second while it waits.
struct Silencio {
    CURL* curl;
    std::chrono::milliseconds limite;
    std::chrono::steady_clock::time_point desde = std::chrono::steady_clock::now();
    curl_off_t movidos = -1;
    bool esgotado = false;

    static int Vigia(void* dados, curl_off_t, curl_off_t baixados, curl_off_t, curl_off_t enviados) {
        auto* s = static_cast<Silencio*>(dados);
        const auto agora = std::chrono::steady_clock::now();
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
    if (!curl) throw HttpError(QStringLiteral("%1: the HTTP client could not start").arg(ShownAddress(url)).toStdString());
    CURL* c = curl.get();
    HttpResponse resposta;
    char erro[CURL_ERROR_SIZE] = {};
    const QByteArray endereco = url.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, endereco.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &RecebeCorpo);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &resposta.body);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &RecebeCabecalho);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &resposta);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(options_.connectTimeoutMs));
    Silencio silencio{c, std::chrono::milliseconds(options_.readTimeoutMs)};
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Silencio::Vigia);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &silencio);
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
        const QString motivo = silencio.esgotado
                                   ? QStringLiteral("no answer within %1 ms").arg(options_.readTimeoutMs)
                                   : QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(rc));
        throw HttpError(QStringLiteral("%1: %2").arg(ShownAddress(url), motivo).toStdString());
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
