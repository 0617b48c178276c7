#pragma once
// The HexandoBormeira transit guide (U_GuiaTransitoPequena): twelve rows a page
// from line 11, under each page a data block of the layout's own. The run fixes
// consignee, sender and shipper from the typed values (when they hold more than
// blanks) and the date from the typed issue date, else the first row and today.
//
// Under METODO_C the block prints the totals last handed over to the screen (on
// a page of observation lines only, the previous page's), the report's origin
// plant, the inspection numbers after commas, the observation and a two-digit
// year; otherwise "S.I.F." and the numbers one blank apart, and a four-digit year.
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_ImpressaoGuiaTransitoHexandoBormeira {

void impressao_guia_transito_hexando_bormeira(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_ImpressaoGuiaTransitoHexandoBormeira
