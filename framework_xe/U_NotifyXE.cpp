#include "framework_xe/U_NotifyXE.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "framework_xe/U_Global_Library.h"
#include "framework_xe/U_TARVO7.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Dialogs.h"

namespace U_NotifyXE {

namespace {

const QString kListaAnexo = QStringLiteral("<LISTA_ANEXO>");

// The message and its commit are one block: a message row is never left waiting
// for a transaction the caller may not end.
constexpr const char* SQL_NOTIFICACAO = R"(begin
  insert into tarvo.notificacao
    (id_notificacao, id_processo_notificacao, data_criacao, usuario_criacao, tipo, remetente, destinatario,
     assunto, mensagem, enviado, tabela, chave, codigo_empresa)
  values
    (:id_notificacao, :id_processo_notificacao, trunc(sysdate), trim(user), :tipo, :remetente, :destinatario,
     :assunto, :mensagem, 0, :tabela, :chave, :codigo_empresa);
  commit;
end;)";

constexpr const char* SQL_ANEXO = R"(insert into tarvo.notificacao_anexo
  (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)
values
  (TARVO.SQ_NOTIFICACAO_ANEXO.NEXTVAL, :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO))";

// The strings of the form's translation table, in IDS order.
enum Texto { ErroNotificacao, ErroAnexo };

db::Database& DBXConnection() {
    if (!U_Global_Library::Global_Library)
        throw std::runtime_error("Global_Library does not exist: the notification queue has no connection");
    return U_Global_Library::Global_Library->DBXConnection;
}

bool ParaEstaEntidade(const TAnexo& anexo, const TEntidade& entidade) {
    const double alvo = anexo.idEntidade.AsFloat();
    return alvo == 0 || alvo == entidade.idEntidade.AsFloat();
}

QList<const TAnexo*> AnexosDaEntidade(const TNotificacoes& notificacao) {
    QList<const TAnexo*> anexos;
    for (const TAnexo* anexo : notificacao.ListaAnexos)
        if (ParaEstaEntidade(*anexo, *notificacao.Entidade)) anexos << anexo;
    return anexos;
}

QString ListaAnexos(const QList<const TAnexo*>& anexos) {
    QStringList nomes;
    for (const TAnexo* anexo : anexos) nomes << anexo->nomeArquivo.AsString();
    return nomes.join(QStringLiteral("; "));
}

// The attachment list is the value of the addressee's "<LISTA_ANEXO>" tag; the
// tag list finds a placeholder with letter case ignored, as the text replacement does.
void PreencheListaAnexo(TEntidade& entidade, const QString& lista) {
    if (!entidade.ListaTags) return;
    for (TItemTag& item : *entidade.ListaTags)
        if (item.nome.compare(kListaAnexo, Qt::CaseInsensitive) == 0) {
            item.tag->valor = lista;
            return;
        }
}

QByteArray LeArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2")
                                     .arg(caminho, arquivo.errorString())
                                     .toStdString());
    return arquivo.readAll();
}

QString Erro(const std::exception& e) { return QString::fromUtf8(e.what()); }

}  // namespace

void TEntidade::adicionarTag(TTag& tag) {
    if (!ListaTags) ListaTags.emplace();
    ListaTags->append({tag.variavel.AsString(), &tag});
}

TTag& TEntidade::adicionarTag(const db::Value& variavel, const db::Value& valor) {
    tagsProprias_.push_back(std::make_unique<TTag>(TTag{variavel, valor}));
    adicionarTag(*tagsProprias_.back());
    return *tagsProprias_.back();
}

TF_NotifyXE::TF_NotifyXE(QObject* owner) : TF_NotifyXE(owner, "TF_NotifyXE") {
    Tela.Conclui();
    Created();
}

TF_NotifyXE::TF_NotifyXE(QObject* owner, const char* className) : TCF_Single_FormXE(owner, className) {
    setObjectName(QStringLiteral("F_NotifyXE"));
    qryInserirNotificacoes.SQL().SetText(QString::fromLatin1(SQL_NOTIFICACAO));
    qryInserirAnexoNotificacao.SQL().SetText(QString::fromLatin1(SQL_ANEXO));
    ui::Translation& textos = Tela.Traducao();
    textos.SetText(QStringLiteral("IDS_%1").arg(ErroNotificacao), {QStringLiteral("Erro ao gerar Notificação. Erro: ")});
    textos.SetText(QStringLiteral("IDS_%1").arg(ErroAnexo), {QStringLiteral("Erro ao gerar Anexo Notificação. Erro: ")});
}

bool TF_NotifyXE::notificar(const QList<TNotificacoes*>& pListaNotificacoes) {
    bool tudoGravado = !pListaNotificacoes.isEmpty();
    const ui::Translation& textos = Tela.Traducao();
    for (TNotificacoes* notificacao : pListaNotificacoes) {
        const db::Value id = U_TARVO7::ProximoSequencial(QStringLiteral("TARVO.SQ_NOTIFICACAO"));
        qryInserirNotificacoes.SetDatabase(&DBXConnection());
        qryInserirAnexoNotificacao.SetDatabase(&DBXConnection());
        auto p = [this](const char* nome) -> db::Param& {
            return qryInserirNotificacoes.ParamByName(QString::fromLatin1(nome));
        };
        p("ID_NOTIFICACAO").SetValue(id);
        p("ID_PROCESSO_NOTIFICACAO").SetAsFloat(notificacao->idProcesso.AsFloat());
        p("TIPO").SetAsString(QStringLiteral("E"));
        p("REMETENTE").SetAsString(notificacao->remetente.AsString());
        p("DESTINATARIO").SetAsString(notificacao->destinatario.AsString());
        p("TABELA").SetAsString(notificacao->tabela.AsString());
        p("CHAVE").SetAsString(notificacao->chave.AsString());
        p("CODIGO_EMPRESA").SetAsFloat(notificacao->codigoEmpresa.AsFloat());

        TEntidade& entidade = *notificacao->Entidade;
        const QList<const TAnexo*> anexos = AnexosDaEntidade(*notificacao);
        PreencheListaAnexo(entidade, ListaAnexos(anexos));
        p("MENSAGEM").SetAsString(SubstituiVariavelMensagem(entidade.ListaTags, notificacao->mensagem.AsString()));
        p("ASSUNTO").SetAsString(SubstituiVariavelMensagem(entidade.ListaTags, notificacao->assunto.AsString()));

        try {
            qryInserirNotificacoes.ExecSQL();
            // A failed attachment leaves its message queued: the block has
            // committed it already.
            for (const TAnexo* anexo : anexos) {
                try {
                    qryInserirAnexoNotificacao.ParamByName(QStringLiteral("ID_NOTIFICACAO")).SetValue(id);
                    qryInserirAnexoNotificacao.ParamByName(QStringLiteral("ANEXO"))
                        .SetAsBlob(LeArquivo(anexo->caminhoArquivo.AsString()));
                    qryInserirAnexoNotificacao.ParamByName(QStringLiteral("NOME_ARQUIVO"))
                        .SetAsString(anexo->nomeArquivo.AsString());
                    qryInserirAnexoNotificacao.ExecSQL();
                } catch (const std::exception& e) {
                    tudoGravado = false;
                    ui::MessageDlg(textos.Strings(ErroAnexo) + Erro(e), ui::MsgDlgType::Error, ui::mbOK);
                }
            }
        } catch (const std::exception& e) {
            tudoGravado = false;
            ui::MessageDlg(textos.Strings(ErroNotificacao) + Erro(e), ui::MsgDlgType::Error, ui::mbOK);
        }
    }
    return tudoGravado;
}

QString TF_NotifyXE::SubstituiVariavelMensagem(const std::optional<TListaTags>& ListaTags, const QString& mensagemOriginal) {
    QString mensagem = mensagemOriginal;
    if (!ListaTags) return mensagem;
    for (const TItemTag& item : *ListaTags) {
        const QString variavel = item.tag->variavel.AsString();
        // An empty placeholder stands for nothing in the text.
        if (variavel.isEmpty()) continue;
        mensagem.replace(variavel, item.tag->valor.AsString(), Qt::CaseInsensitive);
    }
    return mensagem;
}

qint64 TF_NotifyXE::TamanhoArquivoBytes(const QString& arquivo) {
    const QFileInfo info(arquivo);
    return info.isFile() ? info.size() : -1;
}

QString TF_NotifyXE::getTamanhoArquivoFormatado(const QString& Caminho) {
    struct Unidade {
        qint64 limite;
        double divisor;
        const char* nome;
    };
    static constexpr Unidade kUnidades[] = {
        {1024, 1, " bytes"}, {1048576, 1024, " Kb"}, {1073741824, 1048576, " Mb"}};
    const qint64 tamanho = TamanhoArquivoBytes(Caminho);
    const auto formata = [&](double divisor, const char* nome) {
        return text::FormatFloat(QStringLiteral("#.##"), double(tamanho) / divisor, text::FormatSettings::Current()) +
               QString::fromLatin1(nome);
    };
    for (const Unidade& u : kUnidades)
        if (tamanho <= u.limite) return formata(u.divisor, u.nome);
    return formata(1073741824.0, " Gb");
}

}  // namespace U_NotifyXE
