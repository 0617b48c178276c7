/*
 * Gives the layouts their database connection, the rules for failing invoices and transactions,
 * and a few texts built from stored values. The queries and transactions here go through
 * Data_Base, so they share one session with the rest of the program. Failures travel as
 * exceptions: NotaDoDocumento and EmTransacao clean up what they own and throw again, so the
 * caller still learns of them.
 */
#include "U_Layouts.h"

#include <algorithm>
#include <stdexcept>

#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/print/TextPrinter.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Dialogs.h"

namespace U_Layouts {

db::Database& Data_Base() {
    // A layout called before the data module exists stops with a readable error instead of using a
    // null pointer.
    if (!U_DataModule_Library::DataModule_Library) throw std::runtime_error("A biblioteca não foi iniciada.");
    return U_DataModule_Library::DataModule_Library->Database1;
}

void ParaNoLimiteItens() {
    // The message must come before the throw, because the exception itself is silent.
    ui::MessageDlg(kMaisItens, ui::MsgDlgType::Information, ui::mbOK);
    throw LimiteItens();
}

void NotaDoDocumento(print::TextPrinter& rd, int anteriores, const std::function<void()>& nota) {
    try {
        nota();
    } catch (const LimiteItens&) {
        throw;
    } catch (...) {
        // With anteriores at 3, pages 4 onwards go and the first three stay. LimiteItens is caught
        // ahead of this handler, which would otherwise drop its pages too.
        rd.DescartaPaginasApos(anteriores);
        throw;
    }
}

void EmTransacao(const std::function<void()>& passo) {
    db::Connection& conexao = Data_Base().GetConnection();
    // Decided before the step runs: inside a caller's transaction this function neither commits
    // nor rolls back, and a failure only passes through to the owner.
    const bool propria = !conexao.InTransaction();
    if (propria) conexao.StartTransaction();
    try {
        passo();
        // The step may have committed by itself, so the state is asked again before ending the
        // transaction.
        if (propria && conexao.InTransaction()) conexao.Commit();
    } catch (...) {
        if (propria && conexao.InTransaction()) conexao.Rollback();
        throw;
    }
}

QStringList ColunasPropriedade(const db::DataSet& propriedade, QList<std::pair<QString, db::Value>>& valores) {
    static const std::pair<const char*, const char*> colunas[] = {
        {"endereco", "ENDERECO_CLIENTE"}, {"bairro", "BAIRRO_CLIENTE"},
        {"inscricao_produtor", "INSCRICAO_ESTADUAL_CLIENTE"}, {"cidade", "CIDADE_CLIENTE"},
        {"cep", "CEP_CLIENTE"}, {"uf", "UF_CLIENTE"},
    };
    QStringList linhas;
    for (const auto& [coluna, alias] : colunas) {
        const QString parametro = QStringLiteral("PROPRIEDADE_") + QLatin1String(alias);
        // The value and the SQL line must use the same parameter name, or the bind would miss its
        // placeholder. Each line ends in a comma, so the caller has to put another column after
        // the last one.
        valores.append({parametro, propriedade.FieldByName(QLatin1String(coluna)).AsString()});
        linhas << QStringLiteral("       :%1 %2,").arg(parametro, QLatin1String(alias));
    }
    return linhas;
}

QString LinhaVencimentos(double empresa, double sequencial, const QString& programa) {
    db::Query vencimentos(Data_Base());
    vencimentos.SQL().Assign({
        QStringLiteral("SELECT %1tr.Data_Vencimento, max(ROWNUM) num")
            .arg(programa.isEmpty() ? QString() : QStringLiteral("/*%1*/ ").arg(programa)),
        QStringLiteral("  FROM TARVO_MAT.nota_saida ns, tarvo_fin.titulo_receber tr,"),
        QStringLiteral("       tarvo_fin.relacionamento_titulo_receber rtr"),
        QStringLiteral(" WHERE ns.CODIGO_EMPRESA               = :codigo_empresa"),
        QStringLiteral("   AND ns.SEQUENCIAL_NOTA_SAIDA        = :sequencial_nota_saida"),
        QStringLiteral("   AND ns.SEQUENCIAL_NOTA_SAIDA(+)     = rtr.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND tr.sequencial_titulo_receber(+) = rtr.sequencial_titulo_receber"),
        QStringLiteral(" GROUP BY tr.Data_Vencimento"),
    });
    vencimentos.ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa);
    vencimentos.ParamByName(QStringLiteral("sequencial_nota_saida")).SetValue(sequencial);
    vencimentos.Open();
    QString texto = QStringLiteral("Data Vencimento: ");
    // Reads whichever row is current, so it must be called before Next moves on.
    const auto data = [&] { return vencimentos.FieldByName(QStringLiteral("Data_Vencimento")).AsString(); };
    vencimentos.First();
    // The end is tested before num is read. An empty result goes to the else branch, whose loop
    // then runs zero times and leaves the label alone.
    if (!vencimentos.Eof() && vencimentos.FieldByName(QStringLiteral("num")).AsFloat() <= 1)
        texto += data();
    else
        for (; !vencimentos.Eof(); vencimentos.Next()) texto += QStringLiteral(" / ") + data();
    return texto;
}

QString MascaraCnpj(const QString& cgc) {
    // mid gives an empty text past the end, so short input does not fail: "12345" becomes
    // "12.345./-". Characters after the 14th are dropped.
    return cgc.mid(0, 2) + u'.' + cgc.mid(2, 3) + u'.' + cgc.mid(5, 3) + u'/' + cgc.mid(8, 4) + u'-' + cgc.mid(12, 2);
}

QString MascaraCpf(const QString& cgc) {
    // Works like MascaraCnpj on 11 characters: "123456789" becomes "123.456.789-".
    return cgc.mid(0, 3) + u'.' + cgc.mid(3, 3) + u'.' + cgc.mid(6, 3) + u'-' + cgc.mid(9, 2);
}

QString CnpjTransportadora(const QString& tipoPessoa, const QString& cgc) {
    // This test comes first because the digit test below would turn a stored "." into a blank.
    // Other person types leave here too, even when their text has no digits.
    if (cgc == u"." || (tipoPessoa != u"J" && tipoPessoa != u"F")) return cgc;
    if (!std::any_of(cgc.cbegin(), cgc.cend(), [](QChar c) { return c.isDigit(); })) return QString();
    QString texto = cgc;
    return tipoPessoa == u"J" ? U_TARVO::FormataCNPJ(texto) : U_TARVO::FormataCPF(texto);
}

QString DeclaracaoEmbalagem() {
    return QStringLiteral(
               "Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar "
               "os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor."
               "Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:") +
           sys::Settings::Text(QStringLiteral("Caspiro/LocalDevolucaoEmbalagem"));
}

QString CodigoNatureza(const QString& codigo) {
    const QString aparado = codigo.trimmed();
    // Without this a blank code would print as a lone ".". A code such as " 5102 " becomes
    // "5.102".
    if (aparado.isEmpty()) return QString();
    return aparado.left(1) + u'.' + aparado.mid(1, 15);
}

}  // namespace U_Layouts
