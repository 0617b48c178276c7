#pragma once
// What the Mirandel firm's two transit guides share on its pre-printed form: the
// product line (items from line 12, fifteen a page) and the full closing block of
// lines 27 to 39. Each guide fills the block's values itself.
#include "layouts/certificates/U_CertificadoQuadroItens.h"
#include "layouts/common/U_Posicoes.h"

namespace U_GuiaTransitoMirandel {

inline constexpr int kPrimeiraLinha = 12;
inline constexpr int kLinhasItens = 15;

// Description, weight in 15, quantity in 9 and kind of packing, condensed.
inline constexpr U_CertificadoQuadroItens::LinhaItem kItem{{5}, {76, 15}, {96, 9}, {115}};

// The full close, by the values @NOTA, @SERIE, @PESO, @QUANTIDADE, @GRAUS,
// @PONTO_EMBARQUE, @REMETENTE, @CONSIGNATARIO, @ORIGEM, @EMBARCADOR,
// @TRANSPORTE, @DESTINO (column 84), @DESTINO_DIVERSOS (column 86), @HORA,
// @LACRE, @VIAS, @CIDADE, @DIA, @MES and @ANO; a NULL value leaves its place blank.
const U_Posicoes::Tabela& Fechamento();

}  // namespace U_GuiaTransitoMirandel
