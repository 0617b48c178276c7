/*
 * Draws, checks and stores invoice numbers in the number table and the invoice table. A number is
 * drawn by ProximaNota, may be adjusted by PulaMilhao, and counts as used only once the caller's
 * marking statement or GravaUltimaNota has stored it. Lock, read and store must therefore lie in
 * one transaction; a commit in between lets another workstation draw the same number. The
 * functions keep no state of their own, since all of it lives in the database.
 */
#include "U_Numeracao.h"

#include "U_Layouts.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace U_Numeracao {

namespace {

using U_Layouts::Data_Base;

// A tag goes into the first line of a statement as a comment, after its first word.
QString ComTag(const QString& linha, const QString& programa) {
    if (programa.isEmpty()) return linha;
    const int espaco = linha.indexOf(u' ');
    return linha.left(espaco) + QStringLiteral(" /*%1*/").arg(programa) + linha.mid(espaco);
}

// Whether another printed invoice of the company carries the number.
bool NumeroJaUtilizado(double empresa, double numero, double sequencial) {
    db::Query outra(Data_Base());
    outra.SQL().Add(QStringLiteral("SELECT COUNT(*) QUANTIDADE FROM TARVO_MAT.NOTA_SAIDA "));
    outra.SQL().Add(QStringLiteral(" WHERE CODIGO_EMPRESA = :empresa AND NOTA_SAIDA = :nota AND SITUACAO = 'I' "));
    // Leaves out the invoice itself, so printing it again under its own number is no duplicate.
    outra.SQL().Add(QStringLiteral("   AND SEQUENCIAL_NOTA_SAIDA <> :sequencial_nota_saida "));
    outra.ParamByName(QStringLiteral("empresa")).SetValue(empresa);
    outra.ParamByName(QStringLiteral("nota")).SetValue(numero);
    outra.ParamByName(QStringLiteral("sequencial_nota_saida")).SetValue(sequencial);
    outra.Open();
    // COUNT(*) without grouping returns one row even when nothing matches, so no test for an empty
    // result is needed.
    return outra.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() > 0;
}

}  // namespace

Gravado NotaGravada(double sequencial) {
    db::Query gravada(Data_Base());
    gravada.SQL().Add(QStringLiteral("SELECT SITUACAO, NOTA_SAIDA FROM TARVO_MAT.NOTA_SAIDA "));
    gravada.SQL().Add(QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida "));
    gravada.ParamByName(QStringLiteral("sequencial_nota_saida")).SetValue(sequencial);
    gravada.Open();
    // An unknown invoice counts as not printed, with number 0.
    if (gravada.IsEmpty()) return {};
    return {gravada.FieldByName(QStringLiteral("SITUACAO")).AsString() == u"I",
            gravada.FieldByName(QStringLiteral("NOTA_SAIDA")).AsFloat()};
}

void TravaSequencia(const QString& programa) {
    db::Query trava(Data_Base());
    trava.SQL().Add(ComTag(QStringLiteral("Begin "), programa));
    // Without NOWAIT the statement waits until another session gives up its lock. Plain SELECTs on
    // the table are not held up, so only code that takes this lock first is kept in turn.
    trava.SQL().Add(QStringLiteral("lock table tarvo_mat.nota_saida_sequencia in exclusive mode; "));
    trava.SQL().Add(QStringLiteral("End; "));
    trava.ExecSQL();
}

double ProximaNota(double empresa, const QString& programa) {
    // The lock comes before the read; otherwise two workstations could both see 120 as the highest
    // number and both draw 121. Nothing is stored here, so a second call before the number is
    // stored returns the same one.
    TravaSequencia(programa);
    db::Query proxima(Data_Base());
    proxima.SQL().Add(ComTag(QStringLiteral("Select Max(sequencia_nota) + 1 proxima_nota "), programa));
    proxima.SQL().Add(QStringLiteral("  from tarvo_mat.nota_saida_sequencia "));
    proxima.SQL().Add(QStringLiteral(" where codigo_empresa = :empresa "));
    proxima.ParamByName(QStringLiteral("empresa")).SetValue(empresa);
    proxima.Open();
    // A company without a row in the number table starts at 1: no invoice carries 0.
    const db::Value numero = proxima.FieldByName(QStringLiteral("proxima_nota")).Value();
    return numero.IsNull() ? 1 : numero.AsFloat();
}

double PulaMilhao(double numero) {
    // Format 'f' writes the digits out in full; an exponent form would break both tests. 1000000
    // becomes 1000001, since its last six digits would print as 000000, while 1500000 stays.
    const QString digitos = QString::number(numero, 'f', 0);
    return digitos.size() > 6 && digitos.endsWith(QStringLiteral("000000")) ? numero + 1 : numero;
}

void VerificaNumeroLivre(double empresa, double numero, double sequencial) {
    if (!NumeroJaUtilizado(empresa, numero, sequencial)) return;
    throw NumeroUtilizado(QStringLiteral("O número %1 já foi dado a outra nota impressa da empresa %2. Esta nota não foi "
                                         "marcada nem enviada à impressora; imprima-a de novo com outro número.")
                              .arg(numero, 0, 'f', 0)
                              .arg(empresa, 0, 'f', 0)
                              .toStdString());
}

// The check and the mark run in one transaction under the lock, which the marking
// statement's commit ends.
void MarcaSemDuplicar(double empresa, double numero, double sequencial, const std::function<void()>& marca) {
    // The transaction keeps the lock alive through all three steps, and the check must follow the
    // lock, or another workstation could mark the number between check and mark. If the check
    // throws, marca never runs, and a transaction opened here is rolled back.
    U_Layouts::EmTransacao([&] {
        TravaSequencia(QString());
        VerificaNumeroLivre(empresa, numero, sequencial);
        marca();
    });
}

void GaranteSequencia(double empresa) {
    db::Query linha(Data_Base());
    linha.SQL().Add(QStringLiteral("INSERT INTO TARVO_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) "));
    linha.SQL().Add(QStringLiteral("SELECT :empresa, 0 FROM DUAL "));
    // Makes repeated calls harmless: a company that has a row gets no second one. The starting 0
    // makes ProximaNota return 1.
    linha.SQL().Add(QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM TARVO_MAT.NOTA_SAIDA_SEQUENCIA "));
    linha.SQL().Add(QStringLiteral("                    WHERE CODIGO_EMPRESA = :empresa) "));
    linha.ParamByName(QStringLiteral("empresa")).SetValue(empresa);
    linha.ExecSQL();
}

void GravaUltimaNota(double empresa, double numero) {
    // The UPDATE below would change no row for a company without one, and the number would be lost
    // without an error.
    GaranteSequencia(empresa);
    db::Query ultima(Data_Base());
    ultima.SQL().Add(QStringLiteral("UPDATE TARVO_MAT.NOTA_SAIDA_SEQUENCIA "));
    // With 120 stored, writing 95 leaves 120. NVL is needed because GREATEST returns NULL as soon
    // as one argument is NULL.
    ultima.SQL().Add(QStringLiteral("   SET SEQUENCIA_NOTA = GREATEST(NVL(SEQUENCIA_NOTA, 0), :nota) "));
    ultima.SQL().Add(QStringLiteral(" WHERE CODIGO_EMPRESA = :empresa "));
    ultima.ParamByName(QStringLiteral("nota")).SetValue(numero);
    ultima.ParamByName(QStringLiteral("empresa")).SetValue(empresa);
    ultima.ExecSQL();
}

}  // namespace U_Numeracao
