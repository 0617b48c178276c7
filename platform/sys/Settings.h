#pragma once
// Installation settings: the file tarvo.ini beside the host program (its path can be
// set with the environment variable TARVO_INI). Any key can be overridden by the
// environment variable TARVO_<GROUP>_<KEY> in upper case, for example
// TARVO_DATABASE_PATH for "Database/Path". Addresses, ports, paths and secrets of an
// installation live here, never in code.
#include <QString>
#include <QVariant>
#include "platform/sys/Abort.h"

namespace sys {

class TARVO_PLATFORM_API Settings {
public:
    // The settings file in use: $TARVO_INI, or tarvo.ini beside the running program.
    static QString FilePath();
    // The value of "Group/Key": environment first, then the file, then the default.
    static QVariant Value(const QString& key, const QVariant& defaultValue = {});
    static QString Text(const QString& key, const QString& defaultValue = {});
    // The folder of the running program.
    static QString ProgramFolder();
    // The name of the environment variable that overrides a key.
    static QString EnvironmentName(const QString& key);
    // Where the value of a key comes from: its environment variable, the settings
    // file or, when neither holds it, nowhere (empty).
    static QString Origin(const QString& key);
    // What keeps the settings file from being read (a file that can't be opened,
    // or one that is not text in the format of a settings file); empty when it
    // reads, or when there is none.
    static QString FileProblem();
};

}  // namespace sys
