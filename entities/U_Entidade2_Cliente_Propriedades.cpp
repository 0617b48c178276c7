/*
 * Builds the SELECT, INSERT, UPDATE and DELETE of a client's rural properties from one column
 * table, so what is read and what is written back stay in step. The constructor sets the query,
 * its update object, its events and the record form around one data source. Abre must run before a
 * row is added: it binds the entity the list is filtered by and keeps it for the new rows. The
 * commands hand the shared query to the record form, whose inserts and posts come back here
 * through AfterInsert and BeforePost.
 */
#include "entities/U_Entidade2_Cliente_Propriedades.h"

#include "entities/U_PropriedadeRuralDetalhe.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"

namespace U_Entidade2_Cliente_Propriedades {

namespace {

// Display names carry accents, so the table's bytes are read as UTF-8; a Latin-1 reading would
// garble them and FieldByName would not match.
QString U(const char* s) { return QString::fromUtf8(s); }

// A column of the list: its display name and where it is read; the property's
// own columns (table alias "P") are the ones written back.
struct TColuna {
    // Serves both as the SELECT alias and as the parameter name in the write statements, so a
    // rename must also reach the FieldByName calls below.
    const char* nome;
    const char* expressao;
};

// One row here is enough to add a column: it enters the SELECT, and with the "P." alias the INSERT
// and UPDATE too. Rows from the joined tables are only read.
const TColuna kColunas[] = {
    {"Id_Propriedade_Rural", "P.ID_PROPRIEDADE_RURAL"},
    {"Propriedade Rural", "P.CODIGO_PROPRIEDADE_RURAL"},
    {"ID_ENTIDADE", "P.ID_ENTIDADE"},
    {"Nome", "P.NOME"},
    {"Cidade", "P.CIDADE"},
    {"UF", "P.UF"},
    {"Endereço", "P.ENDERECO"},
    {"CEP", "P.CEP"},
    {"Fone", "P.FONE"},
    {"Complemento", "P.COMPLEMENTO"},
    {"Celular", "P.CELULAR"},
    {"Inscrição Estadual", "P.INSCRICAO_ESTADUAL"},
    {"Tipo Posse", "P.TIPO_POSSE"},
    {"id_posto_coleta", "P.ID_POSTO_COLETA"},
    {"Cartório", "P.CARTORIO"},
    {"Cidade Cartório", "P.CIDADE_CARTORIO"},
    {"UF Cartório", "P.UF_CARTORIO"},
    {"Fone Cartório", "P.FONE_CARTORIO"},
    {"Área Total", "P.AREA_TOTAL"},
    {"Unidade Área", "P.UNIDADE_AREA"},
    {"Área Própria", "P.AREA_PROPRIA"},
    {"Área Arrendada", "P.AREA_ARRENDADA"},
    {"Coordenada Geo-Referenciada", "P.COORDENADA_GEO_REFERENCIADA"},
    {"Produtividade", "P.PRODUTIVIDADE"},
    {"Unidade Produtividade", "P.UNIDADE_PRODUTIVIDADE"},
    {"Nível Tecnológico", "P.NIVEL_TECNOLOGICO"},
    {"Produtos Usados", "P.PRODUTOS_USADOS"},
    {"Agricultura Precisão", "P.AGRICULTURA_PRECISAO"},
    {"Possui Agricultura Precisão", "P.POSSUI_AGRICULTURA_PRECISAO"},
    {"Plantio Direto", "P.PLANTIO_DIRETO"},
    {"Agronomo", "P.AGRONOMO"},
    {"Fone Agronomo", "P.FONE_AGRONOMO"},
    {"Celular Agronomo", "P.CELULAR_AGRONOMO"},
    {"Contato Agronomo", "P.CONTATO_AGRONOMO"},
    {"Responsável Técnico", "P.RESPONSAVEL_TECNICO"},
    {"Fone Responsável Técnico", "P.FONE_RESPONSAVEL_TECNICO"},
    {"Administrador", "P.ADMINISTRADOR"},
    {"Fone Administrador", "P.FONE_ADMINISTRADOR"},
    {"Comprador", "P.COMPRADOR"},
    {"Fone Comprador", "P.FONE_COMPRADOR"},
    {"Nome Grupo", "P.NOME_GRUPO"},
    {"Desc Estado", "E.NOME"},
    {"Desc Estado Cartório", "EC.NOME"},
    {"Desc Unidade Area", "UA.DESCRICAO"},
    {"Desc Unidade Produtividade", "UP.DESCRICAO"},
    {"Código Posto Coleta", "PC.CODIGO_POSTO_COLETA"},
    {"Nome Posto", "PC.NOME_POSTO"},
};

// The dot is part of the test: "PC.NOME_POSTO" begins with P but belongs to the joined collection
// point and must stay out of the writes.
bool Propria(const TColuna& c) { return QLatin1String(c.expressao).startsWith(QLatin1String("P.")); }
// Drops the two characters of "P.", so it is valid only for rows that pass Propria: "P.AREA_TOTAL"
// gives AREA_TOTAL.
QString Coluna(const TColuna& c) { return U(c.expressao).mid(2); }
// The name is quoted because display names hold spaces and accents: "Área Total" becomes :"Área
// Total".
QString Parametro(const TColuna& c) { return QStringLiteral(":\"%1\"").arg(U(c.nome)); }

// The (+) outer joins keep a property in the list when its unit, state or collection point is
// empty or not registered; the joined descriptions are then null.
QString Select() {
    QStringList colunas;
    for (const TColuna& c : kColunas) colunas << QStringLiteral("%1 \"%2\"").arg(U(c.expressao), U(c.nome));
    return QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) +
           QStringLiteral(
               " FROM TARVO_AGR.PROPRIEDADE_RURAL P, TARVO_MAT.UNIDADE_MEDIDA UA, "
               "TARVO_MAT.UNIDADE_MEDIDA UP, TARVO_MAT.ESTADO E, TARVO_MAT.ESTADO EC, "
               "TARVO_AGR.POSTO_COLETA PC WHERE P.ID_ENTIDADE = :ID_ENTIDADE "
               "AND P.UNIDADE_AREA = UA.CODIGO_UNIDADE_MEDIDA(+) "
               "AND P.UNIDADE_PRODUTIVIDADE = UP.CODIGO_UNIDADE_MEDIDA(+) AND P.UF = E.UF(+) "
               "AND P.UF_CARTORIO = EC.UF(+) AND P.ID_POSTO_COLETA = PC.ID_POSTO_COLETA(+) "
               "ORDER BY P.CODIGO_PROPRIEDADE_RURAL");
}

void Configura(db::UpdateSQL& u) {
    QStringList colunas, valores, atribuicoes;
    // Columns and values are appended in the same pass, so the INSERT pairs them by position.
    for (const TColuna& c : kColunas) {
        if (!Propria(c)) continue;
        colunas << Coluna(c);
        valores << Parametro(c);
        // The key is left out of the SET list; the UPDATE finds its row by the key's OLD_ value,
        // the one it had before the edit.
        if (Coluna(c) != u"ID_PROPRIEDADE_RURAL") atribuicoes << Coluna(c) + QStringLiteral(" = ") + Parametro(c);
    }
    u.InsertSQL().SetText(QStringLiteral("INSERT INTO TARVO_AGR.PROPRIEDADE_RURAL (%1) VALUES (%2)")
                              .arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    u.ModifySQL().SetText(QStringLiteral("UPDATE TARVO_AGR.PROPRIEDADE_RURAL SET %1 WHERE ID_PROPRIEDADE_RURAL = "
                                         ":\"OLD_Id_Propriedade_Rural\"")
                              .arg(atribuicoes.join(QStringLiteral(", "))));
    u.DeleteSQL().SetText(QStringLiteral(
        "DELETE FROM TARVO_AGR.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = :\"OLD_Id_Propriedade_Rural\""));
}

}  // namespace

TPropriedadesCliente::TPropriedadesCliente(QObject* dono)
    : Q_Propriedade(std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"),
                                                QStringLiteral("Q_Propriedade"))) {
    Q_Propriedade->SQL().SetText(Select());
    Configura(Upd_Propriedade);
    // With cached updates a post stays in the dataset's cache, and the statements of the update
    // object run when the updates are applied.
    Q_Propriedade->SetCachedUpdates(true);
    Q_Propriedade->SetUpdateObject(&Upd_Propriedade);
    // The handlers capture this, which holds because the class cannot be copied and owns the
    // query.
    Q_Propriedade->AfterInsert = [this](db::DataSet& d) { AfterInsert(d); };
    Q_Propriedade->BeforePost = [this](db::DataSet& d) { BeforePost(d); };
    // Set at each opening, since Abre closes and reopens the query.
    Q_Propriedade->AfterOpen = [](db::DataSet& d) {
        d.FieldByName(QStringLiteral("CEP")).SetEditMask(QStringLiteral("00000\\-000;1;_"));
    };
    DS_Propriedade.SetDataSet(Q_Propriedade.get());
    F_PropriedadeRuralDetalhe = new U_PropriedadeRuralDetalhe::TF_PropriedadeRuralDetalhe(DS_Propriedade, dono);
}

// Freed in the body, before the members are destroyed, so the form goes while its data source and
// query still exist.
TPropriedadesCliente::~TPropriedadesCliente() { F_PropriedadeRuralDetalhe->Free(); }

// A null entity gives an empty list, because an SQL comparison with null matches no row.
void TPropriedadesCliente::Abre(const db::Value& idEntidade) {
    idEntidade_ = idEntidade;
    Q_Propriedade->Close();
    Q_Propriedade->ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(idEntidade);
    Q_Propriedade->Open();
}

void TPropriedadesCliente::Adiciona() { F_PropriedadeRuralDetalhe->NovoRegistro(*Q_Propriedade); }

void TPropriedadesCliente::Modifica() {
    // With an empty list there is no current row to edit, so the command does nothing.
    if (!Q_Propriedade->IsEmpty()) F_PropriedadeRuralDetalhe->AlteraRegistro(*Q_Propriedade);
}

void TPropriedadesCliente::Exclui() {
    if (!Q_Propriedade->IsEmpty()) F_PropriedadeRuralDetalhe->ExcluiRegistro(*Q_Propriedade, true, 0);
}

// Runs as soon as the row is inserted, so the record form already shows these defaults and the
// user can change them before the post.
void TPropriedadesCliente::AfterInsert(db::DataSet& d) {
    const double id = U_TARVO::ProximoSequencial(QStringLiteral("TARVO_AGR.SQ_PROPRIEDADE_RURAL"));
    d.FieldByName(QStringLiteral("Id_Propriedade_Rural")).SetAsFloat(id);
    d.FieldByName(QStringLiteral("Propriedade Rural")).SetAsFloat(id);
    // The SELECT's filter does not fill this column in a new row; without it the property would
    // belong to no client.
    d.FieldByName(QStringLiteral("ID_ENTIDADE")).SetValue(idEntidade_);
    d.FieldByName(QStringLiteral("Plantio Direto")).SetAsInteger(0);
    d.FieldByName(U("Possui Agricultura Precisão")).SetAsInteger(0);
    d.FieldByName(QStringLiteral("Tipo Posse")).SetAsString(QStringLiteral("P"));
    d.FieldByName(U("Área Arrendada")).SetAsInteger(0);
}

void TPropriedadesCliente::BeforePost(db::DataSet& d) {
    // The code shown comes from the joined table and is not written back; only the id is.
    // Resolving it at each post keeps the stored id in line with the code in the row.
    d.FieldByName(QStringLiteral("id_posto_coleta"))
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("tarvo_agr.posto_coleta"), QStringLiteral("id_posto_coleta"),
                                      QStringLiteral("codigo_posto_coleta"),
                                      d.FieldByName(U("Código Posto Coleta")).Value()));
}

}  // namespace U_Entidade2_Cliente_Propriedades
