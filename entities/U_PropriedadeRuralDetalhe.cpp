/*
 * Edits one rural property in a tabbed form, with five sub-lists whose rows are edited in forms of
 * their own. The constructor creates the list queries, then the controls and the row forms, and
 * last the table of Lista entries from which LigaLista wires buttons, grids and query events.
 * Showing the form reloads the lists for the current property. A command may save the property
 * before it opens a row form, and a new row gets its property id and sequence key in
 * DefaultsNovaLinha. The lists write their rows through hand-written insert, update and delete
 * statements.
 */
#include "entities/U_PropriedadeRuralDetalhe.h"

#include "entities/U_PropriedadeRuralConsulta.h"
#include "entities/U_PropriedadeRuralCulturaDetalhe.h"
#include "entities/U_PropriedadeRuralDetalheArrendatario.h"
#include "entities/U_PropriedadeRuralDetalheMatricula.h"
#include "entities/U_PropriedadeRuralSocioDetalhe.h"
#include "entities/U_PropriedadeRuralTalhaoDetalhe.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"

namespace U_PropriedadeRuralDetalhe {

using U_PropriedadeRuralConsulta::TConsulta;

namespace {

// The constructor registers the property's source under this name, and the component entries refer
// to it by the same string.
const char* const P = "DS_Propriedade";

QString U(const char* s) { return QString::fromUtf8(s); }

bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// The crop and variety ids of a row are resolved from the codes shown, on insert
// and on change alike, so a code changed in the dialog is what gets stored.
QString IdCultura(const char* campo) {
    // The parameter name is quoted because field names here may hold blanks: IdCultura("Cultura
    // Atual") ends in codigo_cultura = :"Cultura Atual". A code without a row makes the subquery
    // yield null, so the id is stored as null unless the column forbids it.
    return QStringLiteral("(SELECT id_cultura FROM tarvo_agr.cultura WHERE codigo_cultura = :\"%1\")").arg(U(campo));
}
QString IdVariedade(const char* campo) {
    return QStringLiteral("(SELECT id_variedade FROM tarvo_agr.variedade WHERE codigo_variedade = :\"%1\")")
        .arg(U(campo));
}

// The quoted aliases become the field names that the grid, the row form and the write statements
// use, so renaming one means changing it in those places too. Variety and units are outer joined
// and may be missing; the crop is not, so a row needs a crop to be listed. DECODE turns 1 into
// 'Safra' and every other value, null included, into 'Safrinha'.
const QString kCulturaSelect =
    U("SELECT p.id_propriedade_rural_cultura \"ID_PROPRIEDADE_RURAL_CULTURA\", p.id_propriedade_rural "
      "\"ID_PROPRIEDADE_RURAL\", p.id_cultura \"ID_CULTURA\", p.id_variedade \"ID_VARIEDADE\", "
      "DECODE(p.safra_safrinha, 1, 'Safra', 'Safrinha') \"Safra / Safrinha\", p.area_plantio \"Área Plantio\", "
      "p.unidade_plantio \"Unidade Plantio\", p.produtividade_estimada \"Produtividade Estimada\", "
      "p.unidade_produtividade \"Unidade Produtividade\", c.descricao \"Descrição Cultura\", c.codigo_cultura "
      "\"Cultura\", v.descricao \"Descrição Variedade\", v.codigo_variedade \"Variedade\", up.descricao "
      "\"Desc Unidade Plantio\", ur.descricao \"Desc Unidade Produtividade\" "
      "FROM tarvo_agr.propriedade_rural_cultura p, tarvo_agr.cultura c, tarvo_agr.variedade v, "
      "tarvo_mat.unidade_medida up, tarvo_mat.unidade_medida ur "
      "WHERE p.id_cultura = c.id_cultura AND p.id_variedade = v.id_variedade(+) "
      "AND p.unidade_plantio = up.codigo_unidade_medida(+) AND p.unidade_produtividade = ur.codigo_unidade_medida(+) "
      "AND p.id_propriedade_rural = :Propriedade_Rural");

// Gives seven values in the order in which both the insert and the update list their columns, from
// id_cultura to unidade_produtividade. A new column therefore goes into this list and into both
// statements at the same position. DECODE reverses the one in the select: 'Safra' is stored as 1,
// anything else as 0.
QString CulturaValores() {
    return IdCultura("Cultura") + QStringLiteral(", ") + IdVariedade("Variedade") +
           U(", DECODE(:\"Safra / Safrinha\", 'Safra', 1, 0), :\"Área Plantio\", :\"Unidade Plantio\", "
             ":\"Produtividade Estimada\", :\"Unidade Produtividade\"");
}

void ConfiguraCultura(db::UpdateSQL& u) {
    u.InsertSQL().SetText(
        QStringLiteral(
            "INSERT INTO tarvo_agr.propriedade_rural_cultura (id_propriedade_rural_cultura, id_propriedade_rural, "
            "id_cultura, id_variedade, safra_safrinha, area_plantio, unidade_plantio, produtividade_estimada, "
            "unidade_produtividade) VALUES (:ID_PROPRIEDADE_RURAL_CULTURA, :ID_PROPRIEDADE_RURAL, %1)")
            .arg(CulturaValores()));
    // Assigning the column list from a select on DUAL lets the update take the same
    // comma-separated values as the insert, so both resolve the codes in the same way. The
    // property id is left out, so an update never moves a row to another property.
    u.ModifySQL().SetText(
        QStringLiteral(
            "UPDATE tarvo_agr.propriedade_rural_cultura SET (id_cultura, id_variedade, safra_safrinha, area_plantio, "
            "unidade_plantio, produtividade_estimada, unidade_produtividade) = (SELECT %1 FROM DUAL) "
            "WHERE id_propriedade_rural_cultura = :OLD_ID_PROPRIEDADE_RURAL_CULTURA")
            .arg(CulturaValores()));
    u.DeleteSQL().SetText(
        QStringLiteral("DELETE FROM tarvo_agr.propriedade_rural_cultura "
                       "WHERE id_propriedade_rural_cultura = :OLD_ID_PROPRIEDADE_RURAL_CULTURA"));
}

// Crop and variety are each joined twice, ca and va for the previous planting, ct and vt for the
// current one. These four joins are outer, so a plot without a known crop still appears. The unit
// of area is joined without (+), so a plot is listed when its unit is registered.
const QString kTalhaoSelect = U(
    "SELECT t.id_talhao \"ID_TALHAO\", t.nome \"Nome\", t.id_propriedade_rural \"ID_PROPRIEDADE_RURAL\", t.area "
    "\"Área\", t.unidade_area \"Unidade Área\", t.id_cultura_anterior \"ID_CULTURA_ANTERIOR\", "
    "t.id_variedade_anterior \"ID_VARIEDADE_ANTERIOR\", t.id_cultura_atual \"ID_CULTURA_ATUAL\", "
    "t.id_variedade_atual \"ID_VARIEDADE_ATUAL\", t.coordenada_geo_referenciada \"Coordenada Geo Referenciada\", "
    "va.descricao \"Descrição Variedade Anterior\", va.codigo_variedade \"Variedade Anterior\", "
    "vt.descricao \"Descrição Variedade Atual\", vt.codigo_variedade \"Variedade Atual\", "
    "ca.descricao \"Descrição Cultura Anterior\", ca.codigo_cultura \"Cultura Anterior\", "
    "ct.descricao \"Descrição Cultura Atual\", ct.codigo_cultura \"Cultura Atual\", u.descricao \"Desc Unidade Área\" "
    "FROM tarvo_agr.talhao t, tarvo_agr.cultura ca, tarvo_agr.cultura ct, tarvo_agr.variedade va, "
    "tarvo_agr.variedade vt, tarvo_mat.unidade_medida u "
    "WHERE t.id_cultura_anterior = ca.id_cultura(+) AND t.id_cultura_atual = ct.id_cultura(+) "
    "AND t.id_variedade_anterior = va.id_variedade(+) AND t.id_variedade_atual = vt.id_variedade(+) "
    "AND t.unidade_area = u.codigo_unidade_medida AND t.id_propriedade_rural = :Propriedade_Rural");

// The eight values follow the order of `colunas` in ConfiguraTalhao: four plain fields, then crop
// and variety of the previous planting, then those of the current one. Swapping two of the
// subqueries would still be valid SQL but would store the plantings the wrong way round.
QString TalhaoValores() {
    return U(":\"Nome\", :\"Área\", :\"Unidade Área\", :\"Coordenada Geo Referenciada\", ") +
           IdCultura("Cultura Anterior") + QStringLiteral(", ") + IdVariedade("Variedade Anterior") +
           QStringLiteral(", ") + IdCultura("Cultura Atual") + QStringLiteral(", ") + IdVariedade("Variedade Atual");
}

void ConfiguraTalhao(db::UpdateSQL& u) {
    // One column list serves both the insert and the update, which keeps them in step with
    // TalhaoValores. The two-argument form of arg replaces %1 and %2 in a single pass, so the text
    // put in for one is not searched for the other.
    const QString colunas = QStringLiteral(
        "nome, area, unidade_area, coordenada_geo_referenciada, id_cultura_anterior, id_variedade_anterior, "
        "id_cultura_atual, id_variedade_atual");
    u.InsertSQL().SetText(QStringLiteral("INSERT INTO tarvo_agr.talhao (id_talhao, id_propriedade_rural, %1) "
                                         "VALUES (:ID_TALHAO, :ID_PROPRIEDADE_RURAL, %2)")
                              .arg(colunas, TalhaoValores()));
    u.ModifySQL().SetText(QStringLiteral("UPDATE tarvo_agr.talhao SET (%1) = (SELECT %2 FROM DUAL) "
                                         "WHERE id_talhao = :OLD_ID_TALHAO")
                              .arg(colunas, TalhaoValores()));
    u.DeleteSQL().SetText(QStringLiteral("DELETE FROM tarvo_agr.talhao WHERE id_talhao = :OLD_ID_TALHAO"));
}

// A partner has no codes to resolve, so the fields are written back as they are; the aliases still
// matter, because the write statements use them as parameter names.
const QString kSociosSelect = QStringLiteral(
    "SELECT id_socio \"ID_SOCIO\", id_propriedade_rural \"ID_PROPRIEDADE_RURAL\", nome \"Nome\", documento "
    "\"Documento\", percentual_capital \"Percentual do Capital\" FROM tarvo_agr.socio "
    "WHERE id_propriedade_rural = :Propriedade_Rural");

void ConfiguraSocios(db::UpdateSQL& u) {
    u.InsertSQL().SetText(QStringLiteral(
        "INSERT INTO tarvo_agr.socio (id_socio, id_propriedade_rural, nome, documento, percentual_capital) "
        "VALUES (:ID_SOCIO, :ID_PROPRIEDADE_RURAL, :\"Nome\", :\"Documento\", :\"Percentual do Capital\")"));
    u.ModifySQL().SetText(
        QStringLiteral("UPDATE tarvo_agr.socio SET nome = :\"Nome\", documento = :\"Documento\", "
                       "percentual_capital = :\"Percentual do Capital\" WHERE id_socio = :OLD_ID_SOCIO"));
    u.DeleteSQL().SetText(QStringLiteral("DELETE FROM tarvo_agr.socio WHERE id_socio = :OLD_ID_SOCIO"));
}

// The select for this list is a plain SELECT *, so its fields carry the column names and the
// parameters need no quotes or display aliases. A new column appears in the query by itself but is
// saved only once it is added to the insert and the update here.
void ConfiguraArrendatario(db::UpdateSQL& u) {
    u.InsertSQL().SetText(QStringLiteral(
        "INSERT INTO TARVO_AGR.PROPRIEDADE_RURAL_ARRENDAT (ID_PROPRIEDADE_RURAL_ARRENDAT, ID_PROPRIEDADE_RURAL, "
        "VALIDADE_CONTRATO, DATA_VENCIMENTO, NUMERO_REGISTRO, NOME_PROPRIETARIO_ARRENDATARIO, VALOR_CUSTO_CONTRATO) "
        "VALUES (:ID_PROPRIEDADE_RURAL_ARRENDAT, :ID_PROPRIEDADE_RURAL, :VALIDADE_CONTRATO, :DATA_VENCIMENTO, "
        ":NUMERO_REGISTRO, :NOME_PROPRIETARIO_ARRENDATARIO, :VALOR_CUSTO_CONTRATO)"));
    u.ModifySQL().SetText(QStringLiteral(
        "UPDATE TARVO_AGR.PROPRIEDADE_RURAL_ARRENDAT SET VALIDADE_CONTRATO = :VALIDADE_CONTRATO, "
        "DATA_VENCIMENTO = :DATA_VENCIMENTO, NUMERO_REGISTRO = :NUMERO_REGISTRO, "
        "NOME_PROPRIETARIO_ARRENDATARIO = :NOME_PROPRIETARIO_ARRENDATARIO, VALOR_CUSTO_CONTRATO = "
        ":VALOR_CUSTO_CONTRATO WHERE ID_PROPRIEDADE_RURAL_ARRENDAT = :OLD_ID_PROPRIEDADE_RURAL_ARRENDAT"));
    u.DeleteSQL().SetText(
        QStringLiteral("DELETE FROM TARVO_AGR.PROPRIEDADE_RURAL_ARRENDAT "
                       "WHERE ID_PROPRIEDADE_RURAL_ARRENDAT = :OLD_ID_PROPRIEDADE_RURAL_ARRENDAT"));
}

// This list also reads with SELECT *, and the same care applies: the three editable columns are
// named in the insert and again in the update.
void ConfiguraMatricula(db::UpdateSQL& u) {
    u.InsertSQL().SetText(QStringLiteral(
        "INSERT INTO TARVO_AGR.PROPRIEDADE_RURAL_MATRICULA (ID_PROPRIEDADE_RURAL_MATRICULA, ID_PROPRIEDADE_RURAL, "
        "NUMERO_MATRICULA, AREA_PLANTADA, AREA_TOTAL) VALUES (:ID_PROPRIEDADE_RURAL_MATRICULA, "
        ":ID_PROPRIEDADE_RURAL, :NUMERO_MATRICULA, :AREA_PLANTADA, :AREA_TOTAL)"));
    u.ModifySQL().SetText(
        QStringLiteral("UPDATE TARVO_AGR.PROPRIEDADE_RURAL_MATRICULA SET NUMERO_MATRICULA = :NUMERO_MATRICULA, "
                       "AREA_PLANTADA = :AREA_PLANTADA, AREA_TOTAL = :AREA_TOTAL "
                       "WHERE ID_PROPRIEDADE_RURAL_MATRICULA = :OLD_ID_PROPRIEDADE_RURAL_MATRICULA"));
    u.DeleteSQL().SetText(
        QStringLiteral("DELETE FROM TARVO_AGR.PROPRIEDADE_RURAL_MATRICULA "
                       "WHERE ID_PROPRIEDADE_RURAL_MATRICULA = :OLD_ID_PROPRIEDADE_RURAL_MATRICULA"));
}

// Builds a list query that is still closed and has no property yet; AbreListas sets the parameter
// and opens it. The caller owns the query, but the query is given just the address of `upd`, so
// that object has to live as long as the query does. Here both are members of the form.
std::unique_ptr<db::Query> NovaLista(const char* nome, const QString& sql, db::UpdateSQL& upd,
                                     void (*configura)(db::UpdateSQL&)) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"),
                                         QString::fromLatin1(nome));
    q->SQL().SetText(sql);
    configura(upd);
    q->SetCachedUpdates(true);
    q->SetUpdateObject(&upd);
    return q;
}

// Table entries of the property.
ui::ComponentDescription Edita(const char* nome, const char* legenda, const char* campo, const char* pai,
                               int largura = 20) {
    return {.name = U(nome),
            .kind = ui::Kind::DBEdit,
            .parent = U(pai),
            .caption = U(legenda),
            .source = P,
            .field = U(campo),
            .width = largura};
}
// The caption doubles as the field name, and the control's name is built from its ASCII letters
// and digits: "Fone Agronomo" gives DBEditFoneAgronomo. Accented letters are dropped, so
// "Inscrição Estadual" would give DBEditInscrioEstadual; such captions use Edita, which takes the
// name explicitly. The constructor finds DBEditNome by the name made here, so changing the rule or
// that caption breaks the look-up.
ui::ComponentDescription Campo(const char* legenda, const char* pai, int largura = 20) {
    QString nome = QStringLiteral("DBEdit");
    for (QChar c : U(legenda))
        if (c.isLetterOrNumber() && c.unicode() < 128) nome += c;
    return {.name = nome,
            .kind = ui::Kind::DBEdit,
            .parent = U(pai),
            .caption = U(legenda),
            .source = P,
            .field = U(legenda),
            .width = largura};
}
ui::ComponentDescription Texto(const char* nome, const char* campo, const char* pai) {
    return {.name = U(nome), .kind = ui::Kind::DBText, .parent = U(pai), .source = P, .field = U(campo), .width = 30};
}
ui::ComponentDescription Linha(const char* nome, const char* pai) {
    return {.name = U(nome), .kind = ui::Kind::Panel, .parent = U(pai), .arrange = ui::Arrange::Row};
}
ui::ComponentDescription Busca(const char* nome, const char* pai) {
    return {.name = U(nome), .kind = ui::Kind::SpeedButton, .parent = U(pai), .caption = QStringLiteral("...")};
}
// A look-up: the code, its search button and the text of what it names on one line.
ui::ComponentDescription Consulta(ui::ComponentDescription codigo, const char* botao, const char* texto,
                                  const char* campo) {
    // The button and the text get an empty parent because their place comes from the code edit's
    // `beside` list, not from a panel of their own.
    codigo.beside = {Busca(botao, ""), Texto(texto, campo, "")};
    return codigo;
}
ui::ComponentDescription Marca(const char* nome, const char* legenda, const char* pai) {
    return {.name = U(nome),
            .kind = ui::Kind::DBCheckBox,
            .parent = U(pai),
            .caption = U(legenda),
            .source = P,
            .field = U(legenda),
            .items = {{"", "1"}, {"", "0"}}};
}
ui::ComponentDescription Aba(const char* nome, const char* legenda) {
    return {.name = U(nome),
            .kind = ui::Kind::TabSheet,
            .parent = "PageControl1",
            .caption = U(legenda),
            .arrange = ui::Arrange::Column};
}
ui::ComponentDescription Grade(const char* nome, const char* fonte, const char* pai,
                               std::vector<ui::ColumnDescription> colunas) {
    // The columns arrive by value, so the loop changes this function's own copy. Cells are
    // read-only because rows are changed in the list's own form. A column without a title shows
    // its field name: "Área Plantio" needs none, while AREA_PLANTADA is given "Área Plantada".
    for (auto& c : colunas) {
        c.readOnly = true;
        if (c.title.isEmpty()) c.title = c.field;  // the display name is the title
    }
    return {.name = U(nome),
            .kind = ui::Kind::DBGrid,
            .parent = U(pai),
            .source = U(fonte),
            .columns = colunas,
            .stretch = true,
            .lines = 6};
}
// The three commands of a sub-list, named after it.
void Comandos(ui::FormTable& t, const char* lista, const char* pai) {
    // For the list "Talhao" this yields the panel pnlBotoesTalhao with B_AdicionaTalhao,
    // B_ModificaTalhao and B_ExcluiTalhao. LigaLista rebuilds the button names from Lista::nome,
    // so the prefixes and the suffix must agree in both places.
    const QString painel = QStringLiteral("pnlBotoes") + U(lista);
    t.push_back({.name = painel, .kind = ui::Kind::Panel, .parent = U(pai), .arrange = ui::Arrange::Row});
    for (const char* acao : {"Adiciona", "Modifica", "Exclui"})
        t.push_back({.name = QStringLiteral("B_") + U(acao) + U(lista),
                     .kind = ui::Kind::Button,
                     .parent = painel,
                     .caption = QStringLiteral("&") + U(acao)});
}

const ui::FormTable& Componentes() {
    // The lambda fills the table once, on the first call, and later calls return the same object.
    // An entry stands after the parent it names, a tab page before its panel and a panel before
    // its edits; keep that order when adding controls.
    static const ui::FormTable t = [] {
        ui::FormTable t = {
            {.name = "PageControl1", .kind = ui::Kind::PageControl, .stretch = true},
            Aba("tsGeral", "Geral"),
            {.name = "pnlGeral", .kind = ui::Kind::Panel, .parent = "tsGeral", .fieldColumns = 2},
            Edita("DBEditPropriedade", "Propriedade Rural", "Propriedade Rural", "pnlGeral", 10),
            Campo("Nome", "pnlGeral", 40),
            Edita("DBEditEndereco", "Endereço", "Endereço", "pnlGeral", 40),
            Campo("Complemento", "pnlGeral", 30),
            {.name = "DBEditCep",
             .kind = ui::Kind::DBEdit,
             .parent = "pnlGeral",
             .caption = "CEP",
             .source = P,
             .field = "CEP",
             .width = 10,
             .beside = {{.name = "B_ConsultaCep", .kind = ui::Kind::Button, .caption = "Consulta CEP"}}},
            Campo("Cidade", "pnlGeral", 30),
            Consulta(Edita("DBEditUF", "UF", "UF", "pnlGeral", 3), "b_UF", "DBTextEstado", "Desc Estado"),
            Campo("Fone", "pnlGeral"),
            Campo("Celular", "pnlGeral"),
            Edita("DBEditInscricaoEstadual", "Inscrição Estadual", "Inscrição Estadual", "pnlGeral"),
            {.name = "rgTipoPosse",
             .kind = ui::Kind::DBRadioGroup,
             .parent = "pnlGeral",
             .caption = "Tipo Posse",
             .source = P,
             .field = "Tipo Posse",
             .items = {{"Proprietário", "P"}, {"Arrendatário", "A"}},
             .fieldColumns = 2},
            Linha("pnlPostoColeta", "pnlGeral"),
            Edita("DBEditPostoColeta", "Posto Coleta", "Código Posto Coleta", "pnlPostoColeta", 8),
            Busca("b_PostoColeta", "pnlPostoColeta"),
            Texto("DBTextPostoColeta", "Nome Posto", "pnlPostoColeta"),
            {.name = "gbCartorio",
             .kind = ui::Kind::GroupBox,
             .parent = "tsGeral",
             .caption = "Cartório",
             .fieldColumns = 2},
            Edita("DBEditCartorio", "Cartório", "Cartório", "gbCartorio", 40),
            Edita("DBEditCidadeCartorio", "Cidade", "Cidade Cartório", "gbCartorio", 30),
            Consulta(Edita("DBEditUFCartorio", "UF", "UF Cartório", "gbCartorio", 3), "b_UFCartorio",
                     "DBTextEstadoCartorio", "Desc Estado Cartório"),
            Edita("DBEditFoneCartorio", "Fone", "Fone Cartório", "gbCartorio"),
            Aba("tsDadosTecnicos", "Dados Técnicos"),
            {.name = "pnlDadosTecnicos", .kind = ui::Kind::Panel, .parent = "tsDadosTecnicos", .fieldColumns = 2},
            Edita("DBEditAreaTotal", "Área Total", "Área Total", "pnlDadosTecnicos", 12),
            Consulta(Edita("DBEditUnidadeArea", "Unidade Área", "Unidade Área", "pnlDadosTecnicos", 6), "b_UnidadeArea",
                     "DBTextUnidadeArea", "Desc Unidade Area"),
            Edita("DBEditAreaPropria", "Área Própria", "Área Própria", "pnlDadosTecnicos", 12),
            Edita("DBEditAreaArrendada", "Área Arrendada", "Área Arrendada", "pnlDadosTecnicos", 12),
            Edita("DBEditCoordenada", "Coordenada Geo-Referenciada", "Coordenada Geo-Referenciada", "pnlDadosTecnicos",
                  30),
            Campo("Produtividade", "pnlDadosTecnicos", 12),
            Consulta(Edita("DBEditUnidadeProdutividade", "Unidade Produtividade", "Unidade Produtividade",
                           "pnlDadosTecnicos", 6),
                     "b_UnidadeProdutividade", "DBTextUnidadeProdutividade", "Desc Unidade Produtividade"),
            Edita("DBEditNivelTecnologico", "Nível Tecnológico", "Nível Tecnológico", "pnlDadosTecnicos", 30),
            Campo("Produtos Usados", "pnlDadosTecnicos", 40),
            Edita("DBEditAgriculturaPrecisao", "Agricultura Precisão", "Agricultura Precisão", "pnlDadosTecnicos", 40),
            Marca("DBCheckAgriculturaPrecisao", "Possui Agricultura Precisão", "pnlDadosTecnicos"),
            Marca("DBCheckPlantioDireto", "Plantio Direto", "pnlDadosTecnicos"),
            Aba("tsArrendatario", "Arrendatário"),
            Grade("grdArrendatario", "DS_Arrendatario", "tsArrendatario",
                  {{.field = "VALIDADE_CONTRATO", .title = "Validade", .width = 8},
                   {.field = "DATA_VENCIMENTO", .title = "Vencimento", .width = 10},
                   {.field = "NUMERO_REGISTRO", .title = "Número do Registro", .width = 18},
                   {.field = "NOME_PROPRIETARIO_ARRENDATARIO", .title = "Nome", .width = 30},
                   {.field = "VALOR_CUSTO_CONTRATO", .title = "Valor do Contrato", .width = 14}}),
        };
        Comandos(t, "Arrendatario", "tsArrendatario");
        t.push_back(Aba("tsMatriculas", "Matrículas"));
        // The grid's name is "grd" followed by the list's name in Lista, because LigaLista looks
        // it up that way. The column fields must match the list's select, and the source name one
        // of those registered in the constructor.
        t.push_back(Grade("grdMatricula", "DS_Matricula", "tsMatriculas",
                          {{.field = "NUMERO_MATRICULA", .title = "Número da Matrícula", .width = 18},
                           {.field = "AREA_PLANTADA", .title = "Área Plantada", .width = 12, .format = ",0"},
                           {.field = "AREA_TOTAL", .title = "Área Total", .width = 12, .format = ",0"}}));
        Comandos(t, "Matricula", "tsMatriculas");
        t.push_back(Aba("tsCultura", "Cultura"));
        t.push_back(Grade("grdCultura", "Ds_CulturaSafra", "tsCultura",
                          {{.field = "Safra / Safrinha", .width = 9},
                           {.field = "Cultura", .width = 8},
                           {.field = "Descrição Cultura", .width = 20},
                           {.field = "Variedade", .width = 8},
                           {.field = "Descrição Variedade", .width = 20},
                           {.field = "Área Plantio", .width = 10},
                           {.field = "Unidade Plantio", .width = 8},
                           {.field = "Produtividade Estimada", .width = 10},
                           {.field = "Unidade Produtividade", .width = 8}}));
        Comandos(t, "Cultura", "tsCultura");
        t.push_back(Aba("tsTalhao", "Talhão"));
        t.push_back(Grade("grdTalhao", "DS_Talhao", "tsTalhao",
                          {{.field = "Nome", .width = 20},
                           {.field = "Área", .width = 10},
                           {.field = "Unidade Área", .width = 8},
                           {.field = "Cultura Anterior", .width = 8},
                           {.field = "Variedade Anterior", .width = 8},
                           {.field = "Cultura Atual", .width = 8},
                           {.field = "Variedade Atual", .width = 8},
                           {.field = "Coordenada Geo Referenciada", .width = 20}}));
        Comandos(t, "Talhao", "tsTalhao");
        t.push_back(Aba("tsProfissionais", "Profissionais"));
        t.push_back(
            {.name = "pnlProfissionais", .kind = ui::Kind::Panel, .parent = "tsProfissionais", .fieldColumns = 2});
        for (const char* campo : {"Agronomo", "Fone Agronomo", "Celular Agronomo", "Contato Agronomo"})
            t.push_back(Campo(campo, "pnlProfissionais", 30));
        t.push_back(
            Edita("DBEditResponsavelTecnico", "Responsável Técnico", "Responsável Técnico", "pnlProfissionais", 30));
        t.push_back(Edita("DBEditFoneResponsavelTecnico", "Fone Responsável Técnico", "Fone Responsável Técnico",
                          "pnlProfissionais", 30));
        for (const char* campo : {"Administrador", "Fone Administrador", "Comprador", "Fone Comprador"})
            t.push_back(Campo(campo, "pnlProfissionais", 30));
        t.push_back(Aba("tsSocios", "Sócios"));
        t.push_back(Grade("grdSocios", "DS_Socios", "tsSocios",
                          {{.field = "Nome", .width = 30},
                           {.field = "Documento", .width = 18},
                           {.field = "Percentual do Capital", .width = 12}}));
        Comandos(t, "Socios", "tsSocios");
        t.push_back({.name = "pnlGrupo", .kind = ui::Kind::Panel, .parent = "tsSocios"});
        t.push_back(Campo("Nome Grupo", "pnlGrupo", 40));
        return t;
    }();
    return t;
}

using C_PesquisaGlobal5::pgSingle;
using C_PesquisaGlobal5::pgWordSearch;
using U_PropriedadeRuralConsulta::kSqlEstado;
using U_PropriedadeRuralConsulta::kSqlUnidade;

const char* const kSqlPostoColeta =
    "Select Codigo_Posto_Coleta \"Código Posto Coleta\", Nome_Posto \"Descrição\" from TARVO_Agr.Posto_Coleta";
// The join brings in the city, so a postal code can be searched by street, city or state. It is an
// inner join: a postal code whose city is not registered is not offered.
const char* const kSqlCep =
    "SELECT CEP.CEP \"CEP\", CEP.LOGRADOURO \"Logradouro\", C.DESCRICAO \"Cidade\", C.UF \"Estado\" FROM "
    "TARVO_FIN.CEP, TARVO_FIN.CIDADE C where cep.codigo_cidade = c.id_cidade ";

// Kept apart from the array because B_ConsultaCepClick needs it as well. It has to stand before
// kConsultas, which copies it while the file's objects are being initialised in order.
const TConsulta kUF = {"b_UF",       "DBEditUF", "UF", "Desc Estado",      kSqlEstado, 1,
                       pgWordSearch, 2,          "",   "TARVO_MAT.Estado", "Nome",     "UF"};
// The column numbers follow each statement's own order. The unit statement lists the description
// first, so the code is column 2 and the default column 1; the state and collection post
// statements list the code first, so there it is 1 and 2.
const TConsulta kConsultas[] = {
    {"b_UnidadeArea", "DBEditUnidadeArea", "Unidade Área", "Desc Unidade Area", kSqlUnidade, 2, pgSingle, 1,
     "Unidade Medida", "TARVO_MAT.UNIDADE_MEDIDA", "descricao", "codigo_unidade_medida"},
    {"b_UnidadeProdutividade", "DBEditUnidadeProdutividade", "Unidade Produtividade", "Desc Unidade Produtividade",
     kSqlUnidade, 2, pgSingle, 1, "Unidade Medida", "TARVO_MAT.UNIDADE_MEDIDA", "descricao", "codigo_unidade_medida"},
    kUF,
    {"b_UFCartorio", "DBEditUFCartorio", "UF Cartório", "Desc Estado Cartório", kSqlEstado, 1, pgWordSearch, 2, "",
     "TARVO_MAT.Estado", "Nome", "UF"},
    {"b_PostoColeta", "DBEditPostoColeta", "Código Posto Coleta", "Nome Posto", kSqlPostoColeta, 1, pgWordSearch, 2, "",
     "TARVO_AGR.POSTO_COLETA", "Nome_Posto", "Codigo_Posto_Coleta"},
};
// The description and table entries are empty because this descriptor is used with Pesquisa alone;
// Descreve and Cadastrado would have nothing to look in. It is not in kConsultas either, as the
// postal code has its own exit step, which the constructor binds.
const TConsulta kCep = {"B_ConsultaCep", "DBEditCep", "CEP", "", kSqlCep, 1, pgWordSearch, 1, "", "", "", ""};

}  // namespace

// A sub-list: its query and source, the form that edits its rows, the sequence
// of its key, the parameter of its statement, and when a command saves a new
// property first.
struct TF_PropriedadeRuralDetalhe::Lista {
    const char* nome;  // suffix of its buttons
    // Points to a query that the form's own member holds; the entry does not own it.
    db::Query* query;
    db::DataSource* fonte;
    // Created in the constructor and freed in the destructor through this pointer.
    C_DetailGrid5::TF_DetailGrid5* form;
    // The key field that DefaultsNovaLinha fills from `sequencia` when a row is inserted.
    const char* chave;
    const char* sequencia;
    // Must be the name used in the list's select: the crop, plot and partner statements use
    // Propriedade_Rural, the other two ID_PROPRIEDADE_RURAL.
    const char* parametro;
    bool modificaGrava;  // "&Modifica" saves a new property too
    // Passed to GravaPropriedade, so for "&Modifica" it counts only together with modificaGrava.
    bool gravaEmEdicao;  // a property in edit is saved too
    bool menu;           // popup menu and double click on its grid
};

// The order of the steps matters. The lists come first so that the sources have their queries, the
// sources are registered before the component table that names them is built, and the controls
// exist before any handler is attached. The row forms come before listas_, which stores their
// pointers, and the wiring of the lists runs last.
TF_PropriedadeRuralDetalhe::TF_PropriedadeRuralDetalhe(db::DataSource& propriedade, QObject* owner)
    : TF_DetailGrid5(owner, "TF_PropriedadeRuralDetalhe"), propriedade_(propriedade) {
    setObjectName(QStringLiteral("F_PropriedadeRuralDetalhe"));
    SetCaption(QStringLiteral("Propriedade Rural"));
    CriaListas();
    ui::FormBuilder& b = Tela.Construtor();
    b.Source(U(P), &propriedade);
    b.Source(QStringLiteral("Ds_CulturaSafra"), &Ds_CulturaSafra);
    b.Source(QStringLiteral("DS_Talhao"), &DS_Talhao);
    b.Source(QStringLiteral("DS_Socios"), &DS_Socios);
    b.Source(QStringLiteral("DS_Arrendatario"), &DS_Arrendatario);
    b.Source(QStringLiteral("DS_Matricula"), &DS_Matricula);
    Tela.Monta(Componentes());
    // The control type is deduced from the member passed in, so each member is fetched as the type
    // it is declared with and the name is the only thing to keep in step with Componentes.
    auto get = [&b]<typename T>(T*& c, const char* nome) { c = b.Get<T>(QString::fromLatin1(nome)); };
    get(PageControl1, "PageControl1");
    get(tsGeral, "tsGeral");
    get(tsDadosTecnicos, "tsDadosTecnicos");
    get(tsArrendatario, "tsArrendatario");
    get(tsMatriculas, "tsMatriculas");
    get(tsCultura, "tsCultura");
    get(tsTalhao, "tsTalhao");
    get(tsProfissionais, "tsProfissionais");
    get(tsSocios, "tsSocios");
    get(rgTipoPosse, "rgTipoPosse");
    get(pnlPostoColeta, "pnlPostoColeta");
    get(DBEditCep, "DBEditCep");
    get(DBEditInscricaoEstadual, "DBEditInscricaoEstadual");
    get(B_ConsultaCep, "B_ConsultaCep");
    FirstTabField = b.Get<QWidget>(QStringLiteral("DBEditNome"));
    db::DataSet& linha = *propriedade.GetDataSet();
    // Liga keeps a reference to the dataset that the source has at this moment, so the look-ups go
    // on writing to that one even if the source were given another later.
    U_PropriedadeRuralConsulta::Liga(b, linha, kConsultas);
    rgTipoPosse->OnClick = [this](QObject* s) { rgTipoPosseClick(s); };
    // The postal code gets its own exit and F3 handlers, because its exit validates the code and
    // fills several fields instead of one description.
    DBEditCep->OnExit = [this](QObject* s) { DBEditCepExit(s); };
    DBEditCep->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3 && B_ConsultaCep->Enabled()) B_ConsultaCep->Click();
    };
    B_ConsultaCep->OnClick = [this](QObject* s) { B_ConsultaCepClick(s); };

    F_PropriedadeRuralCulturaDetalhe =
        new U_PropriedadeRuralCulturaDetalhe::TF_PropriedadeRuralCulturaDetalhe(Ds_CulturaSafra);
    F_PropriedadeRuralTalhaoDetalhe = new U_PropriedadeRuralTalhaoDetalhe::TF_PropriedadeRuralTalhaoDetalhe(DS_Talhao);
    F_PropriedadeRuralSocioDetalhe = new U_PropriedadeRuralSocioDetalhe::TF_PropriedadeRuralSocioDetalhe(DS_Socios);
    F_PropriedadeRuralDetalheArrendatario =
        new U_PropriedadeRuralDetalheArrendatario::TF_PropriedadeRuralDetalheArrendatario(DS_Arrendatario);
    F_PropriedadeRuralDetalheMatricula =
        new U_PropriedadeRuralDetalheMatricula::TF_PropriedadeRuralDetalheMatricula(DS_Matricula);
    // The three flags decide when the property is saved first. Registrations save it before adding
    // and before changing a row, whether it is new or in edit; lessee contracts do so for a new
    // property only; crops, plots and partners save a new property before adding but not before
    // changing. The two lists with upper-case column names have no popup menu.
    listas_ = {
        {"Cultura", Q_CulturaSafra.get(), &Ds_CulturaSafra, F_PropriedadeRuralCulturaDetalhe,
         "id_propriedade_rural_cultura", "TARVO_AGR.SQ_PROPRIEDADE_RURAL_CULTURA", "Propriedade_Rural", false, false,
         true},
        {"Talhao", Q_Talhao.get(), &DS_Talhao, F_PropriedadeRuralTalhaoDetalhe, "id_Talhao", "TARVO_AGR.SQ_TALHAO",
         "Propriedade_Rural", false, false, true},
        {"Socios", Q_Socios.get(), &DS_Socios, F_PropriedadeRuralSocioDetalhe, "id_Socio", "TARVO_AGR.SQ_SOCIO",
         "Propriedade_Rural", false, false, true},
        {"Arrendatario", Q_Arrendatario.get(), &DS_Arrendatario, F_PropriedadeRuralDetalheArrendatario,
         "ID_PROPRIEDADE_RURAL_ARRENDAT", "TARVO_AGR.SQ_PROPRIEDADE_RURAL_ARRENDAT", "ID_PROPRIEDADE_RURAL", true,
         false, false},
        {"Matricula", Q_Matricula.get(), &DS_Matricula, F_PropriedadeRuralDetalheMatricula,
         "ID_PROPRIEDADE_RURAL_MATRICULA", "TARVO_AGR.SQ_PROPRIEDADE_RURAL_MATRICULA", "ID_PROPRIEDADE_RURAL", true,
         true, false},
    };
    // The handlers keep references to the elements of listas_, so the container must be complete
    // before this loop and must not grow or be refilled afterwards.
    for (const Lista& l : listas_) LigaLista(l);
    Tela.Conclui();
    Created();
}

TF_PropriedadeRuralDetalhe::~TF_PropriedadeRuralDetalhe() {
    // BeforePost may hold a pointer to the row form, so it is cleared before that form is freed.
    // The queries are members and are destroyed after this body, when the forms are already gone.
    for (const Lista& l : listas_) {
        l.query->BeforePost = nullptr;
        l.form->Free();
    }
    // The property's controls are bound to the client form's source, which may go first.
    for (ui::Component* c : ui::ComponentsOf(this))
        if (auto* d = dynamic_cast<ui::DataAware*>(c)) d->SetDataSource(nullptr);
}

void TF_PropriedadeRuralDetalhe::CriaListas() {
    Q_CulturaSafra = NovaLista("Q_CulturaSafra", kCulturaSelect, Upd_CulturaSafra, ConfiguraCultura);
    Q_Talhao = NovaLista("Q_Talhao", kTalhaoSelect, Upd_Talhao, ConfiguraTalhao);
    Q_Socios = NovaLista("Q_Socios", kSociosSelect, Upd_Socios, ConfiguraSocios);
    Q_Arrendatario =
        NovaLista("Q_Arrendatario",
                  QStringLiteral("SELECT * FROM TARVO_AGR.PROPRIEDADE_RURAL_ARRENDAT WHERE "
                                 "ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL ORDER BY DATA_VENCIMENTO DESC"),
                  Upd_Arrendatario, ConfiguraArrendatario);
    Q_Matricula = NovaLista("Q_Matricula",
                            QStringLiteral("SELECT * FROM TARVO_AGR.PROPRIEDADE_RURAL_MATRICULA WHERE "
                                           "ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"),
                            Upd_Matricula, ConfiguraMatricula);
    // The sources are members that point to queries owned by other members. They are linked here,
    // before the constructor registers them and passes them to the row forms.
    Ds_CulturaSafra.SetDataSet(Q_CulturaSafra.get());
    DS_Talhao.SetDataSet(Q_Talhao.get());
    DS_Socios.SetDataSet(Q_Socios.get());
    DS_Arrendatario.SetDataSet(Q_Arrendatario.get());
    DS_Matricula.SetDataSet(Q_Matricula.get());
    // The format is set after each opening, when the query's fields are there to be found. A value
    // of 12.5 then shows two decimals, while the stored number is unchanged.
    Q_Socios->AfterOpen = [](db::DataSet& d) {
        if (db::Field* f = d.FindField(QStringLiteral("Percentual do Capital")))
            f->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    Q_Matricula->AfterOpen = [](db::DataSet& d) {
        for (const char* campo : {"AREA_PLANTADA", "AREA_TOTAL"})
            if (db::Field* f = d.FindField(QString::fromLatin1(campo))) f->SetDisplayFormat(QStringLiteral(",0"));
    };
}

// Finds the list's controls through the suffix in l.nome: "Socios" leads to B_AdicionaSocios,
// B_ModificaSocios, B_ExcluiSocios and grdSocios. A missing or renamed entry in Componentes
// therefore shows up here and not when compiling. `l` is captured by reference and must be an
// element of listas_, never a temporary.
void TF_PropriedadeRuralDetalhe::LigaLista(const Lista& l) {
    ui::FormBuilder& b = Tela.Construtor();
    const QString nome = U(l.nome);
    auto* adiciona = b.Get<ui::Button>(QStringLiteral("B_Adiciona") + nome);
    auto* modifica = b.Get<ui::Button>(QStringLiteral("B_Modifica") + nome);
    auto* exclui = b.Get<ui::Button>(QStringLiteral("B_Exclui") + nome);
    adiciona->OnClick = [this, &l](QObject*) { Adiciona(l); };
    modifica->OnClick = [this, &l](QObject*) { Modifica(l); };
    exclui->OnClick = [this, &l](QObject*) { Exclui(l); };
    l.query->AfterInsert = [this, &l](db::DataSet& d) { DefaultsNovaLinha(l, d); };
    // The code check is attached just to row forms derived from TF_PropriedadeRuralLinha, such as
    // the crop form. For another form the cast gives null and the query keeps no BeforePost
    // handler.
    if (auto* linha = dynamic_cast<U_PropriedadeRuralLinha::TF_PropriedadeRuralLinha*>(l.form))
        l.query->BeforePost = [linha](db::DataSet& d) { linha->ConfereCodigos(d); };
    auto* grade = b.Get<ui::DBGrid>(QStringLiteral("grd") + nome);
    grade->OnTitleClick = [this](ui::GridColumn& c) { CliqueTitulo(c); };
    // Lists without the flag stop here with their three buttons and the title click; a double
    // click on their grid is given no action by this method.
    if (!l.menu) return;
    grade->OnDblClick = [modifica](QObject*) { modifica->Click(); };
    auto* menu = new ui::PopupMenu(this, QStringLiteral("PopupMenu") + nome);
    // Each tuple pairs a menu item with the button it stands for. The item names end in 1, so
    // "Adiciona" on the plot list becomes AdicionaTalhao1.
    for (auto [item, legenda, atalho, botao] : {std::tuple{"Adiciona", "&Adiciona", "Insert", adiciona},
                                                {"Modifica", "&Modifica", "Return", modifica},
                                                {"Exclui", "&Exclui", "Ctrl+Del", exclui}}) {
        ui::MenuItem* i = menu->Add(U(item) + nome + QStringLiteral("1"), U(legenda), QString::fromLatin1(atalho));
        // Menu items and shortcuts go through the button and test whether it is enabled, so
        // disabling a button also blocks its key, for example Ctrl+Del for deleting.
        i->OnClick = [botao](QObject*) {
            if (botao->Enabled()) botao->Click();
        };
    }
    grade->SetPopupMenu(menu);
}

// Read from the property row at each call, so the lists and new rows follow the property that is
// current at that time.
db::Value TF_PropriedadeRuralDetalhe::IdPropriedade() const {
    return Tabela().FieldByName(QStringLiteral("Id_Propriedade_Rural")).Value();
}

// Points the five lists at the current property. Each query is closed before its parameter
// changes, because an open one would go on showing the rows of the property before.
void TF_PropriedadeRuralDetalhe::AbreListas() {
    for (const Lista& l : listas_) {
        l.query->Close();
        l.query->ParamByName(U(l.parametro)).SetValue(IdPropriedade());
        l.query->Open();
    }
}

void TF_PropriedadeRuralDetalhe::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    PageControl1->SetActivePage(tsGeral);
    AbreListas();
    db::DataSet& p = Tabela();
    // The lessee page belongs to leased properties, stored as "A". It is set at each showing
    // because the same form is reused for other properties, and rgTipoPosseClick handles later
    // changes.
    tsArrendatario->SetTabVisible(p.FieldByName(U("Tipo Posse")).AsString() == u"A");
    // The type of tenure can be chosen while the property is being inserted; once the row exists,
    // the choice is locked.
    rgTipoPosse->SetEnabled(p.State() == db::DataSetState::Insert);
    // The collection post is shown just for a company whose line of business is "AGRI". It is
    // decided at each showing, since the current company is asked for again.
    const db::Value empresa = U_TARVO::EmpresaAtual();
    pnlPostoColeta->SetVisible(U_TARVO::RamoAtividadeEmpresa(empresa.AsFloat()) == u"AGRI");
}

// Index 1 is the second item of rgTipoPosse, "Arrendatário" with the value "A", so this agrees
// with the test in FormShow. Reordering the items in Componentes would show the page for the wrong
// choice.
void TF_PropriedadeRuralDetalhe::rgTipoPosseClick(QObject*) {
    tsArrendatario->SetTabVisible(rgTipoPosse->ItemIndex() == 1);
}

// Validates the postal code and fills the address from it in two steps: the code's row in
// tarvo_fin.cep gives the street and the city id, and that id gives the city's name and state from
// tarvo_fin.cidade. Each value is a separate look-up.
void TF_PropriedadeRuralDetalhe::DBEditCepExit(QObject*) {
    db::DataSet& p = Tabela();
    const QString cep = p.FieldByName(QStringLiteral("CEP")).AsString();
    // A browsed row cannot take the values, and an empty postal code is allowed, so neither is
    // checked.
    if (!Editando(p) || cep.trimmed().isEmpty()) return;
    auto doCep = [&cep](const char* coluna) {
        return U_TARVO::BuscaCampo(QStringLiteral("tarvo_fin.cep"), QString::fromLatin1(coluna), QStringLiteral("cep"),
                                   cep);
    };
    // The key column is asked for itself, so null means that the code is not registered. The focus
    // moves before the throw, because nothing after the throw runs: the address fields keep their
    // values, and a calling B_ConsultaCepClick ends as well.
    if (doCep("cep").IsNull()) {
        ui::MessageDlg(QStringLiteral("Cep inexistente no cadastro!"), ui::MsgDlgType::Error, ui::mbOK);
        DBEditInscricaoEstadual->SetFocus();
        throw Abort();
    }
    db::Field& endereco = p.FieldByName(U("Endereço"));
    // The street is filled only when it is empty, so an address already typed, perhaps with its
    // number, survives. City and state are overwritten below whatever they held, because they
    // follow from the postal code.
    if (endereco.AsString().isEmpty()) endereco.SetValue(doCep("logradouro"));
    const db::Value cidade = doCep("codigo_cidade");
    auto daCidade = [&cidade](const char* coluna) {
        return U_TARVO::BuscaCampo(QStringLiteral("tarvo_fin.cidade"), QString::fromLatin1(coluna),
                                   QStringLiteral("id_cidade"), cidade);
    };
    p.FieldByName(QStringLiteral("Cidade")).SetValue(daCidade("descricao"));
    p.FieldByName(QStringLiteral("UF")).SetValue(daCidade("uf"));
}

void TF_PropriedadeRuralDetalhe::B_ConsultaCepClick(QObject*) {
    db::DataSet& p = Tabela();
    DBEditCep->SetFocus();
    // The pick writes the field directly while the focus stays in the edit, so no exit event comes
    // from it and the step is called by hand. When nothing was chosen it is skipped.
    if (U_PropriedadeRuralConsulta::Pesquisa(kCep, p)) DBEditCepExit(DBEditCep);
    // The postal code step writes the UF field but not its description, so the state's name is
    // refreshed here with the same descriptor as the UF edit. If the row is not in edit, Descreve
    // returns without a change.
    U_PropriedadeRuralConsulta::Descreve(kUF, p);
}

// Rows of the sub-lists carry the property's id, so a new property is saved before a row can refer
// to it. In insert state it saves whatever the flag says; in edit state it saves when
// tambemEmEdicao is true; in browse state it does nothing.
void TF_PropriedadeRuralDetalhe::GravaPropriedade(bool tambemEmEdicao) {
    db::DataSet& p = Tabela();
    if (p.State() == db::DataSetState::Insert || (tambemEmEdicao && p.State() == db::DataSetState::Edit)) {
        Grava();
        // Puts the property back into edit after the save, so the user can go on changing it in
        // the same form. If Grava raises, neither this nor the row command that called it goes on.
        p.Edit();
    }
}

// Adding goes through GravaPropriedade for each list, since a new row needs a property to belong
// to. The insert on the list's query then triggers DefaultsNovaLinha through AfterInsert.
void TF_PropriedadeRuralDetalhe::Adiciona(const Lista& l) {
    GravaPropriedade(l.gravaEmEdicao);
    l.form->NovoRegistro(*l.query);
}

void TF_PropriedadeRuralDetalhe::Modifica(const Lista& l) {
    // A crop, plot or partner opens for change without touching the property. For a registration,
    // a property in edit is saved first, because its entry sets both flags.
    if (l.modificaGrava) GravaPropriedade(l.gravaEmEdicao);
    l.form->AlteraRegistro(*l.query);
}

// No property save comes first here, because deleting a row adds no new reference to the property.
void TF_PropriedadeRuralDetalhe::Exclui(const Lista& l) { l.form->ExcluiRegistro(*l.query, true, 0); }

// The key from the list's sequence and the property; a new crop starts in the
// main season, a new lessee contract without a value at 0.
void TF_PropriedadeRuralDetalhe::DefaultsNovaLinha(const Lista& l, db::DataSet& d) {
    // Runs from AfterInsert, after Adiciona has had the property saved, so the id copied here is
    // that of the property the row was added under.
    d.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetValue(IdPropriedade());
    // The sequence number is drawn as soon as the row is inserted, not when it is posted, so
    // cancelling a new row leaves a gap in the keys.
    d.FieldByName(U(l.chave)).SetAsFloat(U_TARVO::ProximoSequencial(U(l.sequencia)));
    // The text has to be the stored value of the first choice in the crop form's RgPlantio;
    // CulturaValores later turns it into 1. The lists are told apart by their query pointer, not
    // by name.
    if (l.query == Q_CulturaSafra.get())
        d.FieldByName(QStringLiteral("Safra / Safrinha")).SetAsString(QStringLiteral("Safra"));
    if (l.query == Q_Arrendatario.get()) {
        db::Field& valor = d.FieldByName(QStringLiteral("VALOR_CUSTO_CONTRATO"));
        // Just a null is replaced, so a contract value already set on the new row stays.
        if (valor.IsNull()) valor.SetAsFloat(0);
    }
}

}  // namespace U_PropriedadeRuralDetalhe
