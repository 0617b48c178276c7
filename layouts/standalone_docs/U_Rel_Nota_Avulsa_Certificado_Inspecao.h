#pragma once
// The routines of the host's certificate parameter screen of stand-alone invoices
// that the library carries itself: the consignee and destination comparison, the
// line-break replacement and the four page-footer blocks the certificate and
// guide layouts print. Every routine takes the screen as the layouts hold it: the
// host's variable, read anew on each access.
#include <QDateTime>
#include <QHash>
#include <QString>

#include "platform/db/Value.h"

namespace hostabi {
class TF_Rel_Nota_Avulsa_Certificado_Inspecao;
}

namespace U_Rel_Nota_Avulsa_Certificado_Inspecao {

using Tela = hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao*;

// The installation's plant texts (see the README's settings table).
QString TextoPlantaSelvono();   // the Selvono and Hexando blocks
QString TextoPlantaPristano();
QString SifGelmonte();          // the inspection number of the Gelmonte plant
QString TextoPlantaQuelvar();   // the Quelvar footers, when the brand is blank

// After each product line: records the current row's consignee and destination as
// the screen's current pair and, on the first call the screen ever sees, decides
// Diversos: set only when both differ from the reference pair. The decision is
// never made again while the screen lives.
void ComparaConsignatarioDestinoAvulsa(Tela& tela);

// Every CR and LF among the first n characters becomes a blank, n being the
// length of the text trimmed; nothing is trimmed.
QString TrocaQuebraLinhaAvulsa(Tela& tela, const QString& texto);

// The page-footer blocks on the current page of RDprint1, every column shifted by
// DeslocamentoColuna; a text that falls outside the page is dropped by the
// component. They print the totals and the reference pair the layout stored last.
void ImprimeRodapeSelvonoAvulsa(Tela& tela);
void ImprimeRodapePristanoAvulsa(Tela& tela);
void ImprimeRodapeHexandoAvulsa(Tela& tela);
void ImprimeRodapeGelmonteAvulsa(Tela& tela);

// Whether the company prints its own data on the certificates and guides
// (IMPRIME_DADOS_CERTIFICADO = 1).
bool DadosCertificado(Tela& tela);
// The values the blocks print, by the names their tables use ("@SERIE", "@PESO",
// "@CONSIGNATARIO", "@HORA", "@CIDADE", ...), for a block of a layout's own; `data`
// gives the date line.
QHash<QString, db::Value> ValoresBloco(Tela& tela, const QDateTime& data);

}  // namespace U_Rel_Nota_Avulsa_Certificado_Inspecao
