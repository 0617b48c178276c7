/*
 * Common base for the small record forms that edit one row of a property's list. A derived form
 * supplies a descriptor, a component table and optional code lookups; the constructor turns them
 * into bound controls. The check method tests the row for a required value and for unregistered
 * codes, and the free functions at the end produce the table entries.
 */
#include "entities/U_PropriedadeRuralLinha.h"

#include "platform/db/Field.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace U_PropriedadeRuralLinha {

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TF_PropriedadeRuralLinha::TF_PropriedadeRuralLinha(const TDescricao& d, db::DataSource& fonte,
                                                   const ui::FormTable& tabela,
                                                   std::span<const U_PropriedadeRuralConsulta::TConsulta> consultas)
    : TF_DetailGrid5(nullptr, d.classe), fonte_(fonte), consultas_(consultas), obrigatorio_(U(d.obrigatorio)) {
    setObjectName(U(d.nome));
    SetCaption(U(d.legenda));
    // The source is registered before the table is built because the entries refer to it by name;
    // lookups and the first tab field come later, as they need the finished controls.
    Tela.Construtor().Source(U(d.fonte), &fonte);
    Tela.Monta(tabela);
    ui::FormBuilder& b = Tela.Construtor();
    U_PropriedadeRuralConsulta::Liga(b, Linha(), consultas);
    FirstTabField = b.Get<QWidget>(U(d.primeiro));
    Tela.Conclui();
    Created();
}

void TF_PropriedadeRuralLinha::ConfereCodigos(db::DataSet& linha) const {
    // A value of blanks alone counts as missing, and the empty-name test comes first so that forms
    // without a required field skip the lookup.
    if (!obrigatorio_.isEmpty() && linha.FieldByName(obrigatorio_).AsString().trimmed().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Atenção! Informe o campo %1.").arg(obrigatorio_), ui::MsgDlgType::Warning,
                       ui::mbOK);
        SilentAbort();
    }
    for (const U_PropriedadeRuralConsulta::TConsulta& c : consultas_) {
        const db::Field& codigo = linha.FieldByName(U(c.campo));
        // Blank codes are optional and pass; a filled one must be registered, and the first that
        // is not ends the check after its message.
        if (codigo.AsString().trimmed().isEmpty() || U_PropriedadeRuralConsulta::Cadastrado(c, codigo.Value())) continue;
        ui::MessageDlg(U("Atenção! O código %1 informado no campo %2 não está cadastrado.").arg(codigo.AsString(), U(c.campo)),
                       ui::MsgDlgType::Warning, ui::mbOK);
        SilentAbort();
    }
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
