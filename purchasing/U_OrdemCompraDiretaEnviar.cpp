#include "purchasing/U_OrdemCompraDiretaEnviar.h"

#include "framework/U_DataModule_Library.h"

namespace U_OrdemCompraDiretaEnviar {

TF_OrdemCompraDiretaEnviar* F_OrdemCompraDiretaEnviar = nullptr;

TF_OrdemCompraDiretaEnviar::TF_OrdemCompraDiretaEnviar(QObject* owner)
    : TCF_Single_FormXE(owner, "TF_OrdemCompraDiretaEnviar"),
      siLang_F_OrdemCompraDiretaEnviar(new ui::Translation(this, QStringLiteral("siLang_F_OrdemCompraDiretaEnviar"),
                                                           U_DataModule_Library::DespachanteIdioma())),
      Relatorio(std::make_unique<U_OrdemCompraDiretaRelatorio::TRelatorioOrdemCompra>(siLang_F_OrdemCompraDiretaEnviar)),
      ppReport1(Relatorio->ppReport1),
      Q_Relatorio(*Relatorio->Q_Relatorio) {
    setObjectName(QStringLiteral("F_OrdemCompraDiretaEnviar"));
    SetCaption(QStringLiteral("Enviar Orden(s) de Compra"));
    Tela.Conclui();
    Created();
}

TF_OrdemCompraDiretaEnviar::~TF_OrdemCompraDiretaEnviar() {
    if (F_OrdemCompraDiretaEnviar == this) F_OrdemCompraDiretaEnviar = nullptr;
}

}  // namespace U_OrdemCompraDiretaEnviar
