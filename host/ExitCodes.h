#pragma once
// The exit codes of tarvo-host's printing commands, as their usages list them.

namespace host {

inline constexpr const char* kPrintExitCodes =
    "exit codes: 0 every document delivered; 1 a run stopped by an error or a document not\n"
    "            delivered (the documents named); 2 a malformed command line, destination or\n"
    "            setting (before the database opens); 3 a library missing; 4 the export missing\n";

}  // namespace host
