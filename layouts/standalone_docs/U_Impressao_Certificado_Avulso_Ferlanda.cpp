/*
 * Starts from a copy of the Lorvento description and overrides its item area, observation, footer
 * and firm name. It also attaches a hook that sets up the printer's page, then hands everything to
 * the shared large-certificate routine. Whatever is not overridden follows Lorvento.
 */
#include "U_Impressao_Certificado_Avulso_Ferlanda.h"

#include "U_CertificadoAvulsoGrande.h"
#include "platform/print/TextPrinter.h"
#include "platform/sys/Settings.h"

namespace U_Impressao_Certificado_Avulso_Ferlanda {

namespace {

// Ferlanda prints in the page's own 10 cpi unless a position says otherwise.
U_Posicoes::Posicao P(const char* campo, int linha, int coluna, int fonte = 0) {
    return {.campo = campo, .linha = linha, .coluna = coluna, .fonte = fonte};
}

}  // namespace

void impressao_certificado_sanitario_ferlanda(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela) {
    U_CertificadoAvulsoGrande::Membro m = U_CertificadoAvulsoGrande::Lorvento();
    m.inicio = 12;
    // Ten lines from 12 end on 21, leaving two lines before the footer starts on 24.
    m.linhas = 10;
    m.item = {{4, 0, 64, 50}, {55, 10, 0}, {66, 7, 0}, {78, 0, 0}};
    m.colunaContinua = 4;
    m.fecho = {3, 0, 0};
    m.asteriscos = 90;
    m.observacao = {4, 0, 0};
    m.fatia = 86;
    m.belmarco = false;
    // Looked up on each call, not kept from the first one.
    m.firma = sys::Settings::Text(QStringLiteral("CertificadoAvulso/FirmaFerlanda"), QStringLiteral("FERLANDA"));
    // A separate variable because corte must be set before the position is copied into the list.
    U_Posicoes::Posicao local = P("PONTO_EMBARQUE", 34, 47, 64);
    local.corte = 21;
    m.rodape = {
        P("@NOTAS", 24, 12), P("@SERIE", 24, 45), P("@GRAUS", 24, 75), P("REMETENTE", 26, 18),
        P("@CONSIGNATARIO_DIVERSOS", 26, 56), P("@FIRMA_SIF", 27, 17), P("@FIRMA", 28, 23), P("REMETENTE", 28, 56),
        P("@PLACA", 29, 18), P("@DESTINO_DIVERSOS", 29, 53), P("@HORA_NAO_ZERO", 30, 24), P("@LACRE", 31, 13),
        P("@VIAS_TEXTO", 32, 55), local, P("@DIA", 34, 66), P("@MES", 34, 71), P("@ANO", 34, 89),
    };
    // The page stays on the screen's component after the run.
    m.impressora = [](print::TextPrinter& rd) {
        // The footer's last line, 34, and its rightmost starting column, 89, have to stay inside
        // these 44 lines and 94 columns.
        rd.TamanhoQteLinhas = 44;
        rd.TamanhoQteColunas = 94;
        rd.FonteTamanhoPadrao = print::FonteTamanho::S10cpp;
    };
    U_CertificadoAvulsoGrande::Imprime(tela, m);
}

}  // namespace U_Impressao_Certificado_Avulso_Ferlanda
