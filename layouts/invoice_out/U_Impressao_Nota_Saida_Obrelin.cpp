#include "U_Impressao_Nota_Saida_Obrelin.h"

namespace U_Impressao_Nota_Saida_Obrelin {
void impressao_nota_saida_obrelin(hostabi::TF_Nota_Faturada&) {}
}
