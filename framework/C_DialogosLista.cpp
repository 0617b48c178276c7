#include "framework/C_DialogosLista.h"

namespace C_DialogosLista {

std::function<std::unique_ptr<TFiltroGlobal>()> CriaFiltroGlobal;
std::function<std::unique_ptr<TFiltroGlobal2>(ui::Form& dono)> CriaFiltroGlobal2;
std::function<void(const TListagem& listagem)> ImprimeListagem;

}  // namespace C_DialogosLista
