#include "platform/db/oracle/functions/DateNames.h"

namespace oracle {
namespace {

DateNames American() {
    DateNames n;
    n.months = {QStringLiteral("JANUARY"), QStringLiteral("FEBRUARY"), QStringLiteral("MARCH"), QStringLiteral("APRIL"), QStringLiteral("MAY"), QStringLiteral("JUNE"),
                QStringLiteral("JULY"), QStringLiteral("AUGUST"), QStringLiteral("SEPTEMBER"), QStringLiteral("OCTOBER"), QStringLiteral("NOVEMBER"), QStringLiteral("DECEMBER")};
    n.monthsShort = {QStringLiteral("JAN"), QStringLiteral("FEB"), QStringLiteral("MAR"), QStringLiteral("APR"), QStringLiteral("MAY"), QStringLiteral("JUN"),
                     QStringLiteral("JUL"), QStringLiteral("AUG"), QStringLiteral("SEP"), QStringLiteral("OCT"), QStringLiteral("NOV"), QStringLiteral("DEC")};
    n.days = {QStringLiteral("SUNDAY"), QStringLiteral("MONDAY"), QStringLiteral("TUESDAY"), QStringLiteral("WEDNESDAY"), QStringLiteral("THURSDAY"), QStringLiteral("FRIDAY"), QStringLiteral("SATURDAY")};
    n.daysShort = {QStringLiteral("SUN"), QStringLiteral("MON"), QStringLiteral("TUE"), QStringLiteral("WED"), QStringLiteral("THU"), QStringLiteral("FRI"), QStringLiteral("SAT")};
    return n;
}

DateNames Portuguese() {
    DateNames n;
    n.months = {QStringLiteral("JANEIRO"), QStringLiteral("FEVEREIRO"), QStringLiteral("MARÇO"), QStringLiteral("ABRIL"), QStringLiteral("MAIO"), QStringLiteral("JUNHO"),
                QStringLiteral("JULHO"), QStringLiteral("AGOSTO"), QStringLiteral("SETEMBRO"), QStringLiteral("OUTUBRO"), QStringLiteral("NOVEMBRO"), QStringLiteral("DEZEMBRO")};
    n.monthsShort = {QStringLiteral("JAN"), QStringLiteral("FEV"), QStringLiteral("MAR"), QStringLiteral("ABR"), QStringLiteral("MAI"), QStringLiteral("JUN"),
                     QStringLiteral("JUL"), QStringLiteral("AGO"), QStringLiteral("SET"), QStringLiteral("OUT"), QStringLiteral("NOV"), QStringLiteral("DEZ")};
    n.days = {QStringLiteral("DOMINGO"), QStringLiteral("SEGUNDA-FEIRA"), QStringLiteral("TERÇA-FEIRA"), QStringLiteral("QUARTA-FEIRA"),
              QStringLiteral("QUINTA-FEIRA"), QStringLiteral("SEXTA-FEIRA"), QStringLiteral("SÁBADO")};
    n.daysShort = {QStringLiteral("DOM"), QStringLiteral("SEG"), QStringLiteral("TER"), QStringLiteral("QUA"), QStringLiteral("QUI"), QStringLiteral("SEX"), QStringLiteral("SÁB")};
    return n;
}

}  // namespace

const DateNames& DateNames::ForLanguage(const QString& language) {
    static const DateNames american = American();
    static const DateNames portuguese = Portuguese();
    const QString l = language.trimmed().toUpper();
    return l.contains(u"PORTUGUESE") || l.startsWith(u"BRAZIL") ? portuguese : american;
}

int DateNames::Widest(const QStringList& names) {
    qsizetype widest = 0;
    for (const QString& n : names) widest = std::max(widest, n.size());
    return int(widest);
}

}  // namespace oracle
