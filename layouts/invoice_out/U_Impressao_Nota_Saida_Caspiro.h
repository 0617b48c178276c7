#pragma once
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Impressao_Nota_Saida_Caspiro {
void impressao_nota_saida_caspiro(hostabi::TF_Nota_Faturada& tela);
}
