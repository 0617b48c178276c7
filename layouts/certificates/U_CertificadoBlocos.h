#pragma once
// The data blocks the certificate screen prints below the rows of one page of a
// small certificate or transit guide: the Selvono certificate's, the full guide
// block (Hexando and Selvono positions) and the short one (Resumido and Quebral
// positions). U_CertificadoInspecao offers them as the screen's routines.
//
// Every column a block prints is moved by the screen's ColunaInicial. The lists
// of inspection numbers move ColunaInicial by 5 per number and put it back when
// the list ends; a failure inside the list leaves it moved, as the screen's own
// routines do. A block reads the fields of the row Q_Relatorio stands on and does
// not move that query; it never starts a page.
#include <QHash>
#include <QString>
#include <utility>

#include "layouts/common/U_Posicoes.h"

namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_CertificadoBlocos {

enum class Guia { Hexando, Selvono };
enum class Resumo { Resumido, Quebral };

void CertificadoSelvono(hostabi::TF_CertificadoInspecao& tela);
void GuiaCompleta(hostabi::TF_CertificadoInspecao& tela, Guia guia);
void GuiaResumida(hostabi::TF_CertificadoInspecao& tela, Resumo resumo);

// The setting calculo_faturamento is "METODO_C" (no row or another value: no).
bool MetodoC();
// The two observation lines of 82 characters the METODO_C blocks print: each
// slice trimmed and its line breaks made blanks; the second empty when the text
// fits the first; what lies past 164 characters is dropped.
std::pair<QString, QString> Observacao82(hostabi::TF_CertificadoInspecao& tela, const QString& texto);
// Closes and reopens Q_SIF and prints `prefixo` + SIF of each of its rows from
// (linha, coluna + origem), the origin moving 5 per row and put back after the
// last.
void ListaSif(hostabi::TF_CertificadoInspecao& tela, int linha, int coluna, const QString& prefixo, int& origem);

// Where a block's columns count from: the screen's ColunaInicial (its own
// blocks), or the line's start (a layout's own block).
enum class Origem { Tela, Layout };
// Prints a block's table in its order against the values and the row
// Q_Relatorio stands on. A row whose value is left unset does not print, so one
// table holds the positions of every variant; a row named "@SIF..." (but
// "@SIF_EMPRESA...") stands for the list of inspection numbers, run there with
// the row's prefix when its value is set.
void Imprime(hostabi::TF_CertificadoInspecao& tela, const U_Posicoes::Tabela& tabela,
             const QHash<QString, db::Value>& valores, Origem origem = Origem::Tela);

}  // namespace U_CertificadoBlocos
