/*
 * Keeps one set of settings for the whole process, built from the header's defaults on the first
 * call and handed out by reference, so a change shows in later calls.
 */
#include "platform/text/FormatSettings.h"

namespace text {

FormatSettings& FormatSettings::Current() {
    static FormatSettings settings;
    return settings;
}

}  // namespace text
