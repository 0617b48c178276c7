#include "framework/U_ClausulaPesquisa.h"

#include <stdexcept>

#include "platform/db/Query.h"
#include "platform/db/oracle/Emitter.h"

namespace U_ClausulaPesquisa {

const QString MarcaWhere = QStringLiteral("/* Clausula WHERE */");
const QString MarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

namespace {

const QString kParametro = QStringLiteral("WordSearch");

QString MudaAZ(const QString& texto, char de, char ate, int desvio) {
    QString saida = texto;
    for (QChar& c : saida)
        if (c.unicode() >= ushort(de) && c.unicode() <= ushort(ate)) c = QChar(c.unicode() + desvio);
    return saida;
}

}  // namespace

int UltimaLinha(const db::Lines& linhas, const QString& marca) {
    for (int i = linhas.Count() - 1; i >= 0; --i)
        if (linhas[i].contains(marca)) return i;
    return -1;
}

QString Citado(const QString& coluna) {
    return oracle::QuoteIdentifier(coluna);
}

QString MaiusculasAZ(const QString& texto) { return MudaAZ(texto, 'a', 'z', 'A' - 'a'); }

QString MinusculasAZ(const QString& texto) { return MudaAZ(texto, 'A', 'Z', 'a' - 'A'); }

CondicaoPalavra MontaCondicao(const QString& coluna, const QString& operador, Caixa caixa, const QString& palavra,
                              Letras letras) {
    QString expressao = Citado(coluna);
    QString valor = palavra;
    const bool todas = letras == Letras::Todas;
    if (caixa == Caixa::Maiusculas) {
        expressao = QStringLiteral("Upper(%1)").arg(expressao);
        valor = todas ? valor.toUpper() : MaiusculasAZ(valor);
    } else if (caixa == Caixa::Minusculas) {
        expressao = QStringLiteral("Lower(%1)").arg(expressao);
        valor = todas ? valor.toLower() : MinusculasAZ(valor);
    }
    valor = valor.trimmed();
    static const QStringList comparacoes{"=", "<", "<=", ">", ">=", "<>"};
    QString comparacao = QStringLiteral("LIKE");
    if (operador == u"Contendo") valor = u'%' + valor + u'%';
    else if (operador == u"Iniciado") valor += u'%';
    else if (operador == u"Finalizado") valor = u'%' + valor;
    else if (comparacoes.contains(operador)) comparacao = operador;
    else throw std::invalid_argument("unknown search operator " + operador.toStdString());
    return {QStringLiteral("WHERE %1 %2 :%3").arg(expressao, comparacao, kParametro), valor};
}

void TrocaCondicao(db::Query& query, const CondicaoPalavra& condicao) {
    db::Lines& sql = query.SQL();
    const int where = UltimaLinha(sql, MarcaWhere);
    int orderBy = UltimaLinha(sql, MarcaOrderBy);
    if (where < 0 || orderBy < where) throw std::logic_error("search statement without its marker lines");
    sql.BeginUpdate();
    for (; orderBy > where; --orderBy) sql.Delete(where);
    sql.Insert(where, MarcaWhere);
    sql.Insert(where + 1, condicao.linha);
    sql.EndUpdate();
    query.ParamByName(kParametro).SetAsString(condicao.valor);
}

void TrocaOrdem(db::Query& query, const QString& coluna) {
    db::Lines& sql = query.SQL();
    const int orderBy = UltimaLinha(sql, MarcaOrderBy);
    sql.BeginUpdate();
    if (orderBy >= 0)
        while (sql.Count() > orderBy) sql.Delete(orderBy);
    sql.Add(MarcaOrderBy);
    sql.Add(QStringLiteral("ORDER BY ") + Citado(coluna));
    sql.EndUpdate();
}

}  // namespace U_ClausulaPesquisa
