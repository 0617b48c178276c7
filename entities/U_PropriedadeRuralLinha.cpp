#include "entities/U_PropriedadeRuralLinha.h"

namespace U_PropriedadeRuralLinha {

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TF_PropriedadeRuralLinha::TF_PropriedadeRuralLinha(const TDescricao& d, db::DataSource& fonte,
                                                   const ui::FormTable& tabela,
                                                   std::span<const U_PropriedadeRuralConsulta::TConsulta> consultas)
    : TF_DetailGrid5(nullptr, d.classe), fonte_(fonte) {
    setObjectName(U(d.nome));
    SetCaption(U(d.legenda));
    Tela.Construtor().Source(U(d.fonte), &fonte);
    Tela.Monta(tabela);
    ui::FormBuilder& b = Tela.Construtor();
    U_PropriedadeRuralConsulta::Liga(b, Linha(), consultas);
    FirstTabField = b.Get<QWidget>(U(d.primeiro));
    Tela.Conclui();
    Created();
}

ui::ComponentDescription Edita(const char* fonte, const char* nome, const char* legenda, const char* campo,
                               const char* pai, int largura) {
    return {.name = U(nome),
            .kind = ui::Kind::DBEdit,
            .parent = U(pai),
            .caption = U(legenda),
            .source = U(fonte),
            .field = U(campo),
            .width = largura};
}

ui::ComponentDescription Texto(const char* fonte, const char* nome, const char* campo, const char* pai) {
    return {.name = U(nome),
            .kind = ui::Kind::DBText,
            .parent = U(pai),
            .source = U(fonte),
            .field = U(campo),
            .width = 30};
}

ui::ComponentDescription Linha(const char* nome, const char* pai) {
    return {.name = U(nome), .kind = ui::Kind::Panel, .parent = U(pai), .arrange = ui::Arrange::Row};
}

ui::ComponentDescription Busca(const char* nome, const char* pai) {
    return {.name = U(nome), .kind = ui::Kind::SpeedButton, .parent = U(pai), .caption = QStringLiteral("...")};
}

}  // namespace U_PropriedadeRuralLinha
