#include "framework/C_ClausulaSQL.h"

#include "framework/U_ClausulaPesquisa.h"

namespace C_ClausulaSQL {

const QString MARCA_WHERE = QStringLiteral("/* Clausula WHERE */");
const QString MARCA_ORDER_BY = QStringLiteral("/* Clausula ORDER BY */");

namespace {

QString OrderBy(const QString& campo) { return QStringLiteral("ORDER BY ") + U_ClausulaPesquisa::Citado(campo); }

int UltimaLinhaCom(const db::Lines& sql, const QString& marca) {
    for (int i = sql.Count() - 1; i >= 0; --i)
        if (sql[i].contains(marca)) return i;
    return -1;
}

}  // namespace

void OrdenaPorCampo(db::Lines& sql, const QString& campo, const QString& direcao, MarcaWhere marcaWhere) {
    const bool tinhaWhere = sql.Text().contains(MARCA_WHERE);
    sql.BeginUpdate();
    const int marca = UltimaLinhaCom(sql, MARCA_ORDER_BY);
    for (int i = sql.Count() - 1; marca >= 0 && i >= marca; --i) sql.Delete(i);
    const bool poeWhere = marcaWhere == MarcaWhere::SemOrderBy ? marca < 0 : !tinhaWhere;
    if (poeWhere) sql.Add(MARCA_WHERE);
    sql.Add(MARCA_ORDER_BY);
    sql.Add(OrderBy(campo) + direcao);
    sql.EndUpdate();
}

void OrdenaAlternando(db::Lines& sql, const QString& campo) {
    QString texto = sql.Text();
    const QString clausula = OrderBy(campo);
    const QString direcao = texto.contains(clausula + QStringLiteral(" ASC /* ORDER ASC */"))
                                ? QStringLiteral(" DESC /* ORDER DESC */")
                                : QStringLiteral(" ASC /* ORDER ASC */");
    const int marca = texto.indexOf(MARCA_ORDER_BY);
    texto = marca >= 0 ? texto.left(marca) : QStringLiteral("SELECT * FROM (") + texto + QStringLiteral(") X");
    sql.BeginUpdate();
    sql.SetText(texto);
    sql.Add(MARCA_ORDER_BY);
    sql.Add(clausula + direcao);
    sql.EndUpdate();
}

}  // namespace C_ClausulaSQL
