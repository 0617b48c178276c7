#include "U_Impressao_Nota_Saida_Selvono.h"

namespace U_Impressao_Nota_Saida_Selvono {
void impressao_nota_saida_selvono(hostabi::TF_Nota_Faturada&) {}
}
