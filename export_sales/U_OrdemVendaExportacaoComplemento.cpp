/*
 * Builds a modal form of three groups from a static component table, each group holding one memo
 * bound to an address column of the order. Liga creates the form and gives each header button a
 * handler that calls MostraEndereco with that button's group. MostraEndereco shows that group
 * alone, runs the form modally and then triggers the memo's exit step, which passes the text on.
 * Nothing here posts or saves the order.
 */
#include "export_sales/U_OrdemVendaExportacaoComplemento.h"

#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"

namespace U_OrdemVendaExportacaoComplemento {

namespace {

constexpr int kTamanhoEndereco = 500;
constexpr int kMargemAltura = 65;  // the form's frame and tool bar around a group

// Captions carry accents and are read as UTF-8; component names are plain ASCII, so Latin-1 is
// enough for them.
ui::ComponentDescription Grupo(const char* nome, const char* legenda) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::GroupBox, .caption = QString::fromUtf8(legenda),
            .arrange = ui::Arrange::Column, .stretch = true};
}

// `grupo` has to match the name of a group in the same table, since the memo refers to its parent
// by that name.
ui::ComponentDescription Memo(const char* nome, const char* grupo, const char* campo) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::DBMemo, .parent = QString::fromLatin1(grupo),
            .source = QStringLiteral("DS_MainTable"), .field = QString::fromLatin1(campo), .width = 60,
            .stretch = true, .lines = 6};
}

const ui::FormTable& Componentes() {
    static const ui::FormTable t = {
        Grupo("gbEnderecoNotificado", "Endereço Notificado"),
        Memo("dbmEnderecoNotificado", "gbEnderecoNotificado", "ENDERECO_NOTIFICADO"),
        Grupo("gbEnderecoImportador", "Endereço Importador"),
        Memo("dbmEnderecoImportador", "gbEnderecoImportador", "ENDERECO_CLIENTE"),
        Grupo("gbEnderecoConsignatario", "Endereço Consignatário"),
        Memo("dbmEnderecoConsignatario", "gbEnderecoConsignatario", "ENDERECO_CONSIGNATARIO"),
    };
    return t;
}

}  // namespace

TF_OrdemVendaExportacaoComplemento::TF_OrdemVendaExportacaoComplemento(db::DataSource& ordem)
    : TF_Single_Form5(nullptr, "TF_OrdemVendaExportacaoComplemento") {
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoComplemento"));
    SetCaption(QStringLiteral("Complemento Ordem Venda Exportação"));
    // The memo rows refer to their source as "DS_MainTable", so the name is registered before
    // Monta builds them.
    Tela.Construtor().Source(QStringLiteral("DS_MainTable"), &ordem);
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    gbEnderecoNotificado = b.Get<ui::GroupBox>(QStringLiteral("gbEnderecoNotificado"));
    gbEnderecoImportador = b.Get<ui::GroupBox>(QStringLiteral("gbEnderecoImportador"));
    gbEnderecoConsignatario = b.Get<ui::GroupBox>(QStringLiteral("gbEnderecoConsignatario"));
    dbmEnderecoNotificado = b.Get<ui::DBMemo>(QStringLiteral("dbmEnderecoNotificado"));
    dbmEnderecoImportador = b.Get<ui::DBMemo>(QStringLiteral("dbmEnderecoImportador"));
    dbmEnderecoConsignatario = b.Get<ui::DBMemo>(QStringLiteral("dbmEnderecoConsignatario"));
    for (ui::DBMemo* m : {dbmEnderecoNotificado, dbmEnderecoImportador, dbmEnderecoConsignatario})
        m->SetMaxLength(kTamanhoEndereco);
    Tela.Conclui();
    Created();
}

void TF_OrdemVendaExportacaoComplemento::MostraEndereco(ui::GroupBox* grupo) {
    // The group stretches, so alone it fills the form.
    for (ui::GroupBox* g : {gbEnderecoNotificado, gbEnderecoImportador, gbEnderecoConsignatario})
        g->SetVisible(g == grupo);
    // The width stays as it is and only the height follows the group: a size hint of 180 gives a
    // form 245 high.
    resize(width(), grupo->sizeHint().height() + kMargemAltura);
    ShowModal();
    // However the form was closed, the memo's exit step hands what was typed to
    // the order.
    if (auto* memo = grupo->findChild<ui::DBMemo*>()) memo->DoExit();
}

void Liga(U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& detalhe, db::DataSource& ordem) {
    auto* complemento = new TF_OrdemVendaExportacaoComplemento(ordem);
    detalhe.F_OrdemVendaExportacaoComplemento = complemento;
    const std::pair<ui::Button*, ui::GroupBox*> botoes[] = {
        {detalhe.SpeedButton9, complemento->gbEnderecoImportador},
        {detalhe.SpeedButton10, complemento->gbEnderecoNotificado},
        {detalhe.SpeedButton11, complemento->gbEnderecoConsignatario}};
    // Each handler copies both pointers, because the array is local and gone by the time a button
    // is clicked.
    for (const auto& [botao, grupo] : botoes)
        botao->OnClick = [complemento, grupo](QObject*) { complemento->MostraEndereco(grupo); };
}

}  // namespace U_OrdemVendaExportacaoComplemento
