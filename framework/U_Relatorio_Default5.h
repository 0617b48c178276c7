#pragma once
// The report base of the newer screens: as TF_Relatorio_Default, but it prints
// its header and footer also when there are no rows, and its preview is titled
// "Visualização".
#include "framework/U_Relatorio_Default.h"

namespace U_Relatorio_Default5 {

class TF_Relatorio_Default5 : public U_Relatorio_Default::TF_Relatorio_Default {
public:
    TF_Relatorio_Default5();
    report::Element* ShapeRodape;
};

}  // namespace U_Relatorio_Default5
