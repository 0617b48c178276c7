#pragma once
// The statement edits the search and filter dialogs share. Their statements carry
// the marker lines "/* Clausula WHERE */" and "/* Clausula ORDER BY */": a search
// replaces what lies between the two, a title click replaces what follows the
// second. Column names reach the text only in double quotes (inner quotes doubled)
// and only from the statement's own result columns; what the user types is always
// a bound parameter.
#include <QString>

namespace db {
class Lines;
class Query;
}

namespace U_ClausulaPesquisa {

extern const QString MarcaWhere;    // "/* Clausula WHERE */"
extern const QString MarcaOrderBy;  // "/* Clausula ORDER BY */"

// The last line holding `marca`; -1 when none.
int UltimaLinha(const db::Lines& linhas, const QString& marca);
// "NOME" for NOME; an inner double quote is doubled.
QString Citado(const QString& coluna);
// Upper or lower case of the letters a to z only (accented letters stay as typed).
QString MaiusculasAZ(const QString& texto);
QString MinusculasAZ(const QString& texto);

enum class Caixa { Maiusculas, Minusculas, Identico };
// The letters whose case the upper and lower options change in the word: a to z
// only (the older dialogs), or every letter (the newer screens' dialog).
enum class Letras { AZ, Todas };

// One word condition: the line "WHERE <column expression> <comparison> :WordSearch"
// and the value of WordSearch. `operador` is one of "Contendo", "Iniciado",
// "Finalizado", "=", "<", "<=", ">", ">=", "<>"; anything else is refused.
struct CondicaoPalavra {
    QString linha;
    QString valor;
};
CondicaoPalavra MontaCondicao(const QString& coluna, const QString& operador, Caixa caixa, const QString& palavra,
                              Letras letras = Letras::AZ);

// Replaces the lines from the WHERE marker up to (not including) the ORDER BY
// marker by the marker and `linha`, and sets WordSearch to `valor` as text.
void TrocaCondicao(db::Query& query, const CondicaoPalavra& condicao);
// Replaces the ORDER BY marker and all after it by the marker and
// "ORDER BY <coluna citada>".
void TrocaOrdem(db::Query& query, const QString& coluna);

}  // namespace U_ClausulaPesquisa
