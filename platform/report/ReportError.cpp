/*
 * Carries a message for the user as a standard exception, its text stored as UTF-8.
 */
#include "platform/report/ReportError.h"

namespace report {

ReportError::ReportError(const QString& message) : std::runtime_error(message.toStdString()) {}

ReportError::~ReportError() = default;

}  // namespace report
