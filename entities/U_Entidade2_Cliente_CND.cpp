/*
 * Lays out the fields of one certificate over the data source it is given and adds no event
 * handlers, so loading, checking and writing stay with the base class. The constructor registers
 * the source, builds the controls from the table, picks them up by name and then finishes the
 * form.
 */
#include "entities/U_Entidade2_Cliente_CND.h"

namespace U_Entidade2_Cliente_CND {

namespace {

// The table below and the constructor must use the same source name, or the fields would find no
// data.
constexpr const char* kDS = "dsCND";

const ui::FormTable& Componentes() {
    using ui::Kind;
    static const ui::FormTable t = {
        {.name = "pnlCND", .kind = Kind::Panel, .fieldColumns = 1},
        {.name = "edtCodigo", .kind = Kind::DBEdit, .parent = "pnlCND", .caption = "Código", .source = kDS,
         .field = "ID_CLIENTE_CND", .width = 10, .readOnly = true},
        {.name = "edtNumero", .kind = Kind::DBEdit, .parent = "pnlCND", .caption = "Número", .source = kDS,
         .field = "NUMERO", .width = 30},
        {.name = "edtProtocolo", .kind = Kind::DBEdit, .parent = "pnlCND", .caption = "Protocolo", .source = kDS,
         .field = "PROTOCOLO", .width = 30},
        {.name = "edtDataValidade", .kind = Kind::DBDateEdit, .parent = "pnlCND", .caption = "Data Validade",
         .source = kDS, .field = "DATA_VALIDADE", .width = 12, .format = "dd/mm/yyyy"},
    };
    return t;
}

}  // namespace

TF_Entidade2_Cliente_CND::TF_Entidade2_Cliente_CND(QObject* owner, db::DataSource& certidoes)
    : TF_DetailGrid5(owner, "TF_Entidade2_Cliente_CND") {
    setObjectName(QStringLiteral("F_Entidade2_Cliente_CND"));
    Tela.Construtor().Source(QString::fromLatin1(kDS), &certidoes);
    Tela.Monta(Componentes());
    // Find works by name after Monta has built the controls, so a name changed in the table must
    // be changed here too.
    edtCodigo = Find<ui::DBEdit>(QStringLiteral("edtCodigo"));
    edtNumero = Find<ui::DBEdit>(QStringLiteral("edtNumero"));
    edtProtocolo = Find<ui::DBEdit>(QStringLiteral("edtProtocolo"));
    edtDataValidade = Find<ui::DBDateEdit>(QStringLiteral("edtDataValidade"));
    SetCaption(QStringLiteral("Certidão de Negatividade de Débitos"));
    Tela.Conclui();
    // Entry starts at the number because the code before it is read-only.
    FirstTabField = edtNumero;
    Created();
}

}  // namespace U_Entidade2_Cliente_CND
