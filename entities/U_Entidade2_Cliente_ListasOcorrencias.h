#pragma once
// The client's lists of notes and people on the list skeleton of
// U_Entidade2_Cliente_Listas:
//   - occurrences (TARVO_FIN.OCORRENCIA_CLIENTE read through its view): credit
//     bureau and registry consultations and other events, one record form per
//     action; an occurrence the taxpayer-registry consultation wrote ("Z") is read
//     only and stays, an SCPC Boa Vista one ("B") carries a motive; its attached
//     file opens from the list;
//   - owners (TARVO_FIN.CLIENTE_PROPRIETARIO): CPF/CNPJ checks and shares that add
//     up to no more than 100%, a question when the partner owns other clients;
//   - dependants (TARVO_FIN.DEPENDENTES), specific information per supplier
//     (TARVO_FIN.CLIENTE_FORNECEDOR, values restricted per information type) and
//     debt-clearance certificates (TARVO_FIN.CLIENTE_CND).
// Their record forms but the occurrence's are made once with the client form and
// kept in a holder it owns. Files taken out of the database are written into the
// user's own working folder under their base name and opened by the desktop.
#include <QObject>
#include <QPointer>

#include "entities/U_Entidade2_Cliente_Listas.h"
#include "platform/db/UpdateSQL.h"

namespace U_Entidade2_Cliente_Dependente {
class TF_Entidade2_Cliente_Dependente;
}
namespace U_Entidade2_Cliente_Proprietario {
class TF_Entidade2_Cliente_Proprietario;
}
namespace U_Entidade2_Cliente_Informacao {
class TF_Entidade2_Cliente_Informacao;
}
namespace U_Entidade2_Cliente_CND {
class TF_Entidade2_Cliente_CND;
}

namespace U_Entidade2_Cliente_ListasOcorrencias {

using U_Entidade2_Cliente::TF_Entidade2_Cliente;

class TListasOcorrencias : public QObject {
public:
    explicit TListasOcorrencias(TF_Entidade2_Cliente& form);
    ~TListasOcorrencias() override;

    db::UpdateSQL Upd_Ocorrencia{QStringLiteral("Upd_Ocorrencia")};
    db::UpdateSQL Upd_Dependentes{QStringLiteral("Upd_Dependentes")};
    db::UpdateSQL Upd_Entidade2_Proprietario{QStringLiteral("Upd_Entidade2_Proprietario")};
    db::UpdateSQL Upd_Entidade2_Informacao{QStringLiteral("Upd_Entidade2_Informacao")};
    db::UpdateSQL Upd_CND{QStringLiteral("Upd_CND")};
    // The share of the owner row being modified (0 for a new owner).
    double old_percentual = 0;
    QPointer<U_Entidade2_Cliente_Dependente::TF_Entidade2_Cliente_Dependente> Dependente;
    QPointer<U_Entidade2_Cliente_Proprietario::TF_Entidade2_Cliente_Proprietario> Proprietario;
    QPointer<U_Entidade2_Cliente_Informacao::TF_Entidade2_Cliente_Informacao> Informacao;
    QPointer<U_Entidade2_Cliente_CND::TF_Entidade2_Cliente_CND> CND;

private:
    TF_Entidade2_Cliente& form_;
};

// The holder of the client form (made on first use).
TListasOcorrencias& De(TF_Entidade2_Cliente& form);

// The lists' rows, each with its buttons, menu and double click.
U_Entidade2_Cliente_Listas::TLista Ocorrencias(TF_Entidade2_Cliente& form);
U_Entidade2_Cliente_Listas::TLista Proprietarios(TF_Entidade2_Cliente& form);
U_Entidade2_Cliente_Listas::TLista Dependentes(TF_Entidade2_Cliente& form);
U_Entidade2_Cliente_Listas::TLista Informacoes(TF_Entidade2_Cliente& form);
U_Entidade2_Cliente_Listas::TLista Certidoes(TF_Entidade2_Cliente& form);

// Binds "&Abrir Anexo" of the occurrences and "&Anexar Arquivo" of the client
// (the client's attached files, in a list made for the command).
void LigaBotoes(TF_Entidade2_Cliente& form);
// "&Abrir Anexo": the current occurrence's file, opened by the desktop.
void AbreAnexoOcorrencia(TF_Entidade2_Cliente& form);

// The checks of an owner row before it is posted (raise their messages).
void VerificaProprietario(TF_Entidade2_Cliente& form, db::DataSet& proprietario);

// The filter of the file dialogs that attach a file.
QString FiltroArquivos();
// The bytes of a chosen file; throws when it cannot be read.
QByteArray LeArquivo(const QString& caminho);
// Writes `conteudo` under the base name of `nomeGuardado` into the user's working
// folder (a file of that name there is replaced) and asks the desktop to open it.
// A name with nothing left once its folders are dropped is refused with a message
// and nothing is written. Returns the path written, or "" when refused.
QString AbreNoDesktop(const QString& nomeGuardado, const QByteArray& conteudo);

}  // namespace U_Entidade2_Cliente_ListasOcorrencias
