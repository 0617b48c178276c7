#pragma once
// The e-mail queue: a screen does not talk to a mail server; it writes each
// message, already personalised for its addressee, as a row of TARVO.NOTIFICACAO
// and each attachment as a row of TARVO.NOTIFICACAO_ANEXO holding the file's
// bytes. A service outside the system sends the rows whose ENVIADO is 0.
//
// Ownership: the caller owns every object it makes. A message owns only what it
// made itself (its attachment list and its own addressee); the attachments it
// lists and an addressee the caller put in place of its own stay the caller's.
// An addressee owns the tags it made from two values; a tag handed to it stays
// the caller's. Whatever the caller lends must outlive the message's use.
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "framework_xe/C_Single_FormXE.h"
#include "platform/db/Query.h"
#include "platform/db/Value.h"

namespace U_NotifyXE {

// A placeholder of the subject and body ("<LISTA_ANEXO>") and what replaces it.
struct TTag {
    db::Value variavel;
    db::Value valor;
};

// One entry of an addressee's tags: the placeholder text it was added under.
struct TItemTag {
    QString nome;
    TTag* tag;
};
using TListaTags = QList<TItemTag>;

// The addressee of a message (not the entity record of the entity registry).
class TEntidade {
public:
    TEntidade() = default;
    TEntidade(const TEntidade&) = delete;
    TEntidade& operator=(const TEntidade&) = delete;

    db::Value idEntidade;
    // Made on the first tag; until then the addressee has none.
    std::optional<TListaTags> ListaTags;

    // Lends the caller's tag, listed under its placeholder text.
    void adicionarTag(TTag& tag);
    // Makes a tag of its own from the two values and lists it.
    TTag& adicionarTag(const db::Value& variavel, const db::Value& valor);

private:
    std::vector<std::unique_ptr<TTag>> tagsProprias_;
};

// A file to attach; idEntidade 0 (or empty) means every addressee, otherwise only
// the addressee with that id.
struct TAnexo {
    db::Value nomeArquivo;
    db::Value caminhoArquivo;
    db::Value tamanhoArquivo;
    db::Value idEntidade;
};

// One message. Subject and body may hold the addressee's placeholders.
class TNotificacoes {
public:
    TNotificacoes() = default;
    TNotificacoes(const TNotificacoes&) = delete;
    TNotificacoes& operator=(const TNotificacoes&) = delete;

    db::Value chave, tabela, remetente, destinatario, assunto, mensagem, nome, codigoEmpresa, idProcesso;
    // The caller's attachments, lent in order.
    QList<TAnexo*> ListaAnexos;
    // The message's own addressee unless the caller points it at one of its own.
    TEntidade* Entidade = &entidadePropria_;

private:
    TEntidade entidadePropria_;
};

class TF_NotifyXE : public C_Single_FormXE::TCF_Single_FormXE {
public:
    explicit TF_NotifyXE(QObject* owner = nullptr);

    // Run on Global_Library's DBXConnection, taken at each notificar.
    db::Query qryInserirNotificacoes{QStringLiteral("qryInserirNotificacoes")};
    db::Query qryInserirAnexoNotificacao{QStringLiteral("qryInserirAnexoNotificacao")};

    // Queues the messages in order. A message is committed by its own block; its
    // attachment rows are left to the caller's transaction. A message or an
    // attachment that fails to be written is shown and the rest go on; the result
    // is true only when every message and every attachment was written (false
    // for an empty list). A failure before a message's block (its id, its values,
    // its placeholders) is not caught: it ends the routine and reaches the caller.
    bool notificar(const QList<TNotificacoes*>& pListaNotificacoes);

    // Each tag in list order replaces every occurrence of its placeholder, letter
    // case ignored, by its value taken literally; a later tag sees the earlier
    // ones' result. No tags: the text as it is.
    static QString SubstituiVariavelMensagem(const std::optional<TListaTags>& ListaTags, const QString& mensagemOriginal);
    // The size of the file, -1 when there is no such file.
    static qint64 TamanhoArquivoBytes(const QString& arquivo);
    // The size ("#.##" with the local decimal separator) in bytes up to 1024, then
    // in Kb, Mb and Gb; the size is taken as a 32-bit signed number.
    static QString getTamanhoArquivoFormatado(const QString& Caminho);

protected:
    TF_NotifyXE(QObject* owner, const char* className);
};

}  // namespace U_NotifyXE
