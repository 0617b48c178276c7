#include "U_Impressao_Nota_Saida_Caspiro.h"

namespace U_Impressao_Nota_Saida_Caspiro {
void impressao_nota_saida_caspiro(hostabi::TF_Nota_Faturada&) {}
}
