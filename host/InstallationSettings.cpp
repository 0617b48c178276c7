#include "host/InstallationSettings.h"

#include <QString>
#include <functional>

#include "platform/print/CodePage.h"
#include "platform/print/PrintError.h"
#include "platform/sys/Settings.h"

namespace host {

namespace {

struct Kind {
    const char* key;
    const char* takes;  // for the user: what the setting takes
    std::function<bool(const QString&)> accepts;
};

bool Number(const QString& value, double above, bool whole) {
    bool ok = false;
    const double n = whole ? double(value.toLongLong(&ok, 10)) : value.toDouble(&ok);
    return ok && n > above;
}

bool Seconds(const QString& v) { return Number(v, 0, false); }
bool WholeAboveZero(const QString& v) { return Number(v, 0, true); }

bool Switch(const QString& v) {
    for (const char* word : {"true", "false", "1", "0"})
        if (v.compare(QLatin1String(word), Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool KnownCodePage(const QString& v) {
    try {
        print::CodePage{v};
        return true;
    } catch (const print::PrintError&) {
        return false;
    }
}

bool Language(const QString& v) { return v == u"1" || v == u"2" || v == u"3"; }

// The settings whose value has a kind; the rest are texts, paths and addresses.
const Kind kKinds[] = {
    {"Print/Timeout", "a number of seconds above 0", Seconds},
    {"Print/Spooler", "true or false", Switch},
    {"Print/CodePage", "a code page: CP850, CP860, CP437 or CP1252", KnownCodePage},
    {"Print/InvoiceFileCodePage", "a code page: CP1252, CP850, CP860 or CP437", KnownCodePage},
    {"Ventrel/CodePage", "a code page: CP1252, CP850, CP860 or CP437", KnownCodePage},
    {"Session/Company", "the code of a company, a whole number above 0", WholeAboveZero},
    {"Session/Language", "1 (Portuguese), 2 (Spanish) or 3 (English)", Language},
    {"Cep/ConnectTimeout", "a whole number of seconds above 0", WholeAboveZero},
    {"Cep/Timeout", "a whole number of seconds above 0", WholeAboveZero},
    {"Sefaz/ReadTimeout", "a whole number of milliseconds above 0", WholeAboveZero},
    {"Net/Deadline", "a whole number of seconds above 0", WholeAboveZero},
    {"Net/MaxAnswerSize", "a whole number of bytes above 0", WholeAboveZero},
    {"PamCard/ConnectTimeout", "a whole number of seconds above 0", WholeAboveZero},
    {"PamCard/Timeout", "a whole number of seconds above 0", WholeAboveZero},
};

}  // namespace

bool CheckInstallationSettings(QTextStream& err) {
    if (const QString problem = sys::Settings::FileProblem(); !problem.isEmpty()) {
        err << "tarvo-host: " << problem << '\n' << Qt::flush;
        return false;
    }
    bool ok = true;
    for (const Kind& kind : kKinds) {
        const QString key = QString::fromLatin1(kind.key);
        const QString origin = sys::Settings::Origin(key);
        if (origin.isEmpty()) continue;
        const QString value = sys::Settings::Text(key);
        if (kind.accepts(value)) continue;
        err << "tarvo-host: the setting " << key << " is \"" << value << "\" (" << origin
            << "): it takes " << kind.takes << '\n';
        ok = false;
    }
    err << Qt::flush;
    return ok;
}

}  // namespace host
