#pragma once
// Plain routines that every unit calls for what the host database and the
// workstation know, and for a few text and format helpers. The unit keeps no state
// but the private folder its preference files are written to.
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include "platform/db/Params.h"
#include "platform/db/Value.h"

class QWidget;
namespace db {
class DataSet;
}

namespace U_TARVO {

// ---------------------------------------------------------------------------
// Text, format and workstation routines. None touches the database.
// ---------------------------------------------------------------------------

// "Janeiro" to "Dezembro" for 1 to 12; empty for any other number.
QString NomeMes(int mes);

// Every occurrence of `antigo`, left to right; a replacement is never rescanned.
// An empty `antigo` leaves the text as it is.
QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo);

// A multi-line text on one line: each line (split at CR, LF or CR LF) trimmed and
// followed by one blank, the whole trimmed at the end. An empty line therefore
// leaves one more blank between its neighbours.
QString JuntaLinhas(const QString& texto);

// The digits of the text, as a number written with at least 14 (CPF: 11) digits,
// laid out as 99.999.999/9999-99 (999.999.999-99); a longer number keeps its first
// 14 (11) digits. The result is also written back into the argument. A text
// without any digit raises the conversion error and leaves the argument alone.
// An alphanumeric CNPJ (letters among its 14 characters) is laid out as it stands,
// in capitals.
QString FormataCNPJ(QString& texto);
// The edit mask of a CNPJ with letters let into its first twelve positions, in
// capitals ("99.999.999/9999-99;0;_" -> ">aa.aaa.aaa/aaaa-99;0;_"): the check
// digits stay digits, punctuation and the mask's options stay. A mask that is not
// of a CNPJ's fourteen positions comes back as it is.
QString MascaraCNPJ(const QString& mascara);
QString FormataCPF(QString& texto);

// True when every character is an ASCII letter, a digit, "_", "." or "-".
bool CaracteresEmailValidos(const QString& texto);
// An empty address is allowed. Otherwise: a non-empty local part before the first
// "@", a domain of at least 5 characters after it with a "." that is not among its
// last two characters, and only CaracteresEmailValidos characters on both sides.
bool ValidaEmail(const QString& endereco);

db::Value Iif(const db::Value& condicao, const db::Value& seVerdadeiro, const db::Value& seFalso);

// The workstation's temporary folder, without a trailing separator.
QString PastaTemporaria();

// The workstation's name, upper case: the terminal client's name ("ClientName",
// untrimmed) unless it cannot be a client's name (empty, "Console", "MS Sans Serif",
// under 4 characters trimmed, or holding "?" or "ÿ"), else the computer's name.
QString NomeEstacao();

// The workstation's clock. Tests replace it; an empty function restores the system's.
QDateTime DataHoraLocal();
void DefineRelogioLocal(std::function<QDateTime()> relogio);
// Whether the two clocks are close enough for a form to open: at most 0.125 day
// (3 hours) apart either way, exactly 3 hours included.
bool RelogiosConferem(const QDateTime& servidor, const QDateTime& local);
// Reads the server's clock (its failure propagates) and the workstation's, and
// compares them as RelogiosConferem does.
bool RelogioServidorConfere();

// Check digits of a state taxpayer registration for its state ("SP", "MG", ...):
// 0 = valid, 1 = invalid; never raises. "ISENTO" (exempt) is valid everywhere.
// A state code outside the federal units reaches no rule and gives 0.
int ValidaInscricaoEstadual(const QString& inscricao, const QString& uf);

// ---------------------------------------------------------------------------
// Database routines. Each runs one statement on the library's "Data_Base" with
// a query of its own, freed before it returns; database errors reach the caller
// unchanged unless said otherwise. Table, column and sequence names are accepted
// only as identifiers (SCHEMA.NAME, a table with its alias, lists of these);
// anything else is refused with an error naming it. Values are always bound.
// ---------------------------------------------------------------------------

// The host's hand-over: NAME=VALUE lines (one per TARVO.TARVO_SESSION row whose
// NAME starts with "*BDE*", in N_VALUE order, every "*BDE*" removed from the
// name), then those rows are deleted. Commits nothing.
QString LeParametrosSessao();

// "<Todas>" for a code of 0 or less (without a query); else the company's name
// upper-cased, empty when there is no such company.
QString NomeEmpresa(double empresa);
// The current company's logo; nothing when there is none or anything fails.
std::optional<QImage> LogotipoEmpresa();
QString UsuarioAtual();
// The current company of the session as an integer; 0 when none is current.
db::Value EmpresaAtual();
QDateTime DataHoraServidor();

// The session's key list TARVO.CLAUSULA_IN, private to the connection. ApagaClausulaIn
// clears a key; InsereClausulaIn adds one value under it, into NUMERO (16- and 32-bit
// integers, byte, single, double), DATA (a date or date-time) or CARACTER (a text).
// The value travels as its text in the workstation's format and the session's
// national-language settings read it back (a date as that date, 12,5 as 12.5).
// Any other type (null, Boolean, 64-bit or unsigned integers, ...) raises
// "Tipo de dado inválido!" before the database is touched. Neither commits.
void ApagaClausulaIn(int chave);
void InsereClausulaIn(int chave, const QVariant& valor);
// The head company of a branch; any other registered company is its own head;
// 0 for a code that is not registered.
int EmpresaMatriz(double codigoEmpresa);
// ATIVA of the entity as an integer; 0 when there is no such entity.
int EntidadeAtiva(double idEntidade);
bool UsuarioPossuiRole(const QString& role);
QString RamoAtividadeEmpresa(double empresa);

// The first column of the first row of
//   SELECT coluna FROM tabela WHERE colunaChave = :1 [AND (condicao)]
// (the key bound as text); Null when there is no row. `condicao` is SQL text and
// must come from code, never from what a user typed. Arguments in the order the
// screens pass them: the key value, then the optional condition.
db::Value BuscaCampo(const QString& tabela, const QString& coluna, const QString& colunaChave,
                     const db::Value& valorChave, const QString& condicao = {});
// As BuscaCampo over a list of columns, the key bound with its own type: one
// in-out parameter per column, in order, named after it, with the column's type
// and its value as text (empty for NULL); nothing when there is no row.
std::unique_ptr<db::Params> BuscaCampos(const QString& tabela, const QString& colunas, const QString& colunaChave,
                                        const db::Value& valorChave, const QString& condicao = {});
// That column of the first row of TARVO.CONFIG_TARVO; Null when the table is empty.
db::Value LeConfiguracao(const QString& coluna);
// The next value of a sequence (name trimmed). Any failure of the statement
// raises "Sequence <name> não existe!".
double ProximoSequencial(const QString& sequencia);
double LayoutExportacaoAtivo(double idLayoutExp);
// True for category 0; else shows why an unknown or inactive category cannot
// be used and returns false.
bool CategoriaPedidoAtiva(double categoria);
bool EntidadeConsultaSefaz(double idEntidade);
// Whether the taxpayer-registry consultation runs in a context ("ENTIDADE",
// "PEDIDO", "ROMANEIO", "EXPEDICAO", "FATSAIDA", "OCORIGINACAO",
// "FATORIGINACAO", exact case) for an entity in a company (0: the current one).
// Arguments in the order the screens pass them: the entity, then the company.
bool ConsultaSefazHabilitada(const QString& contexto, double idEntidade, double empresa);

// ---------------------------------------------------------------------------
// Preferences, controls and datasets
// ---------------------------------------------------------------------------

// The check boxes below `grupo` (children before their container's own turn),
// as the ini text stored per user and form: one section per check box with
// Checked=True|False.
QString TextoPreferencias(const QWidget* grupo);
void SalvaPreferencias(const QString& formulario, const QWidget* grupo);
// Restores the check boxes from the stored preferences (a box without an entry
// keeps its state). The ini file is written as <form base name>.INI into the
// library's private temporary folder; returns its path.
QString CarregaPreferencias(const QString& formulario, QWidget* grupo);

// Brings a control into view and focuses it: from the outermost container below
// the form down to the control, a tab sheet becomes its page control's active page
// and whatever can take the focus takes it, so the control itself ends focused.
void FocaCampo(QWidget* controle);

// Plain and data-aware edits become read-only (they stay enabled); the other
// edits, buttons, check boxes, radio groups, date and currency edits, grids and
// look-up combos are enabled or disabled; other controls keep their state.
void HabilitaComponentes(QWidget* container, bool habilita);
// Loads a picture file into a blob field as JPEG, only in edit or insert state.
void CarregaImagem(db::DataSet& dataSet, const QString& campo, const QString& arquivo);
// Whether the current record shows a change: a modified blob, an edited field
// whose text differs from the value read, a non-null field of a new record.
bool RegistroAlterado(const db::DataSet* dataSet);

}  // namespace U_TARVO
