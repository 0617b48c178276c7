/*
 * Selects the trade bills of the listed invoices and turns their amounts, dates and tax ids into
 * printable text. A layout first opens the screen's query with SelecionaDuplicatas, then asks for
 * the values of each bill, and marks it with MarcaImpressa once it is printed. The amount in words
 * travels through fields of the screen, which the next bill overwrites, so its lines have to be
 * used before another amount is converted.
 */
#include "U_Duplicata.h"

#include "framework/Rotinas.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "U_Layouts.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/db/Value.h"
#include "platform/text/TExtenso.h"

namespace U_Duplicata {

namespace {

// More than the 3 x 43 = 129 characters of the three lines, so asterisks fill them to the end
// however short the words are.
constexpr int kAsteriscos = 135;
constexpr int kLinhaImpressa = 43;
constexpr int kLinhaTexto = 90;

// The added lines start with "and" and use the alias nf, so a base statement must define nf, end
// inside its WHERE clause and bring no ORDER BY of its own.
void AbreRestrita(db::Query& query, const QString& base) {
    query.Close();
    query.SQL().Clear();
    query.SQL().Add(base);
    query.SQL().AddStrings(RestricaoSelecao());
    query.Open();
}

// Cuts at fixed positions, even inside a word: width 43 takes characters 0-42, 43-85 and 86-128. A
// line past the end of the text is empty, and ExtensoDuplicata keeps the whole text, including
// what the lines lose.
void GuardaLinhas(hostabi::TF_Nota_Faturada& tela, const QString& texto, int largura) {
    tela.ExtensoDuplicata = texto;
    tela.ExtensoLinha1 = texto.mid(0, largura);
    tela.ExtensoLinha2 = texto.mid(largura, largura);
    tela.ExtensoLinha3 = texto.mid(2 * largura, largura);
}

}  // namespace

QStringList RestricaoSelecao() {
    return {QStringLiteral("and nf.sequencial_nota_saida in ( SELECT NUMERO FROM TARVO.CLAUSULA_IN WHERE CHAVE = 0) "),
            QStringLiteral("order by nf.nota_saida")};
}

bool CobraPeloPedido(hostabi::TF_Nota_Faturada& tela) {
    db::Query& verifica = tela.Q_VerificaRorovade();
    // Closed and reopened so that the count belongs to the invoice Q_Nota_Fiscal stands on now,
    // not to the one of an earlier call.
    verifica.Close();
    verifica.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
        .SetValue(tela.Q_Nota_Fiscal().FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value());
    verifica.Open();
    return verifica.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() > 0;
}

void SelecionaDuplicatas(hostabi::TF_Nota_Faturada& tela) {
    db::Query& duplicatas = tela.Q_Impressao_Duplicata();
    AbreRestrita(duplicatas, tela.BaseDuplicata);
    // The load is looked up only when the first statement finds no bill. The alternative gets the
    // same restriction, so it must meet the same conditions as the base statement.
    if (duplicatas.IsEmpty() && CobraPeloPedido(tela)) {
        tela.BaseDuplicata = tela.Q_Duplicata_Rorovade().SQL().Text();
        AbreRestrita(duplicatas, tela.BaseDuplicata);
    }
    duplicatas.First();
}

QString MaiusculasAZ(const QString& texto) {
    QString maiusculo = texto;
    for (QChar& c : maiusculo)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
    return maiusculo;
}

void ExtensoImpresso(hostabi::TF_Nota_Faturada& tela, double valor) {
    tela.Extenso1().SetValue(valor);
    // Words of 50 characters give a first line of 43, a second with the last 7, a blank and 35
    // asterisks, and a third of 43 asterisks.
    const QString texto = Rotinas::RetiraEspacos(tela.Extenso1().Text() + u' ' +
                                                 Rotinas::ReplicaCaractere(u'*', kAsteriscos));
    GuardaLinhas(tela, texto, kLinhaImpressa);
}

// Folding comes first, so that a plain letter it yields is still raised to upper case; in the
// reverse order it would stay lower case.
QString LinhaImpressa(const QString& linha) { return MaiusculasAZ(Rotinas::RetiraCaracteresEspeciais(linha)); }

void ExtensoTexto(hostabi::TF_Nota_Faturada& tela, double valor) {
    tela.Extenso1().SetValue(valor);
    GuardaLinhas(tela, tela.Extenso1().Text(), kLinhaTexto);
    // Raising the case after the cut changes only the three lines; ExtensoDuplicata keeps the
    // words as the component wrote them.
    tela.ExtensoLinha1 = MaiusculasAZ(tela.ExtensoLinha1);
    tela.ExtensoLinha2 = MaiusculasAZ(tela.ExtensoLinha2);
    tela.ExtensoLinha3 = MaiusculasAZ(tela.ExtensoLinha3);
}

QString DataPorExtenso(const QDate& data) {
    const int mes = Rotinas::DecompoeDataHora(data.startOfDay()).Mes;
    return data.toString(QStringLiteral("dd")) + QStringLiteral(" DE ") + MaiusculasAZ(Rotinas::NomeMes(mes)) +
           QStringLiteral(" DE ") + data.toString(QStringLiteral("yyyy"));
}

QDate Data(const db::Value& valor) {
    // NULL becomes an invalid date, which the callers test with isValid. In the other cases the
    // time of day is dropped.
    if (valor.IsNull()) return {};
    if (valor.Kind() == db::ValueKind::DateTime) return valor.AsDateTime().date();
    return db::Value::DaysToDateTime(valor.AsFloat()).date();
}

QString TextoData(const db::Value& valor) {
    const QDate data = Data(valor);
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString Vencimento(const db::DataSet& duplicata) {
    const QDate vencimento = Data(duplicata.FieldByName(QStringLiteral("data_vencimento")).Value());
    // Both sides are dates without time, so a bill issued at 08:00 and due at 14:00 of the same
    // day still matches. The validity test is needed because two invalid dates compare equal,
    // which would print two NULL dates as payable on presentation.
    if (vencimento.isValid() && vencimento == Data(duplicata.FieldByName(QStringLiteral("data_emissao")).Value()))
        return QStringLiteral("C/Apresen.");
    return TextoData(duplicata.FieldByName(QStringLiteral("data_vencimento")).Value());
}

QString Inscricao(const QString& tipoPessoa, const QString& cgc) {
    // Returns before the formatters see an id without digits. Any type other than "J", an empty
    // one included, takes the CPF form.
    if (Rotinas::SoNumeros(cgc).isEmpty()) return QString();
    QString texto = cgc;
    return tipoPessoa == u"J" ? U_TARVO::FormataCNPJ(texto) : U_TARVO::FormataCPF(texto);
}

QHash<QString, db::Value> ValoresImpressos(hostabi::TF_Nota_Faturada& tela, const db::DataSet& duplicata, double valor) {
    const auto campo = [&](const char* nome) { return duplicata.FieldByName(QString::fromLatin1(nome)).Value(); };
    // Has to run before the map is built, because the @EXTENSO entries read the lines it leaves in
    // the screen.
    ExtensoImpresso(tela, valor);
    return {
        {QStringLiteral("@DATA_EXTENSO"), DataPorExtenso(Data(campo("data_emissao")))},
        {QStringLiteral("@VENCIMENTO"), Vencimento(duplicata)},
        {QStringLiteral("@CNPJ"), Inscricao(campo("tipo_pessoa").AsString(), campo("cgc").AsString())},
        {QStringLiteral("@EXTENSO1"), LinhaImpressa(tela.ExtensoLinha1)},
        {QStringLiteral("@EXTENSO2"), LinhaImpressa(tela.ExtensoLinha2)},
        {QStringLiteral("@EXTENSO3"), LinhaImpressa(tela.ExtensoLinha3)},
    };
}

void MarcaImpressa(double sequencialTitulo) {
    db::Query marca(U_Layouts::Data_Base());
    // The condition on 'G' leaves a bill in any other state untouched; updating no row is not
    // reported to the caller.
    marca.SQL().Assign({QStringLiteral("UPDATE tarvo_fin.titulo_receber tr"),
                        QStringLiteral("   SET tr.situacao_duplicata = 'I'"),
                        QStringLiteral(" WHERE tr.sequencial_titulo_receber = :p_sequencial_titulo_receber"),
                        QStringLiteral("   AND tr.situacao_duplicata = 'G'")});
    marca.ParamByName(QStringLiteral("p_sequencial_titulo_receber")).SetValue(sequencialTitulo);
    marca.ExecSQL();
}

}  // namespace U_Duplicata
