// tarvo-format: the platform's number masks and amount in words from the command
// line, to check a layout's mask without printing.
//   tarvo-format            reads VALUE<TAB>MASK lines, writes VALUE<TAB>MASK<TAB>RESULT
//   tarvo-format --extenso  reads VALUE lines, writes VALUE<TAB>TEXT
// VALUE uses "." as the decimal point ("-0" is negative zero). A line that can't be
// read is reported on standard error with its number; the exit status is then 1.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "platform/text/NumberFormat.h"
#include "platform/text/TExtenso.h"

namespace {

// The whole field must be a number; strtod reads the "C" locale's point.
std::optional<double> ParseValue(const std::string& field) {
    if (field.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(field.c_str(), &end);
    if (*end != '\0' || errno == ERANGE) return std::nullopt;
    return value;
}

std::string Result(const std::string& line, bool extenso) {
    const size_t tab = line.find('\t');
    const std::string valueField = line.substr(0, tab);
    if (!extenso && tab == std::string::npos) throw std::runtime_error("expected VALUE<TAB>MASK");
    const std::optional<double> value = ParseValue(valueField);
    if (!value) throw std::runtime_error("not a number: \"" + valueField + "\"");
    if (extenso) {
        text::TExtenso words;
        words.SetValue(*value);
        return valueField + '\t' + words.Text().toStdString();
    }
    const std::string mask = line.substr(tab + 1);
    return line + '\t' + text::FormatFloat(QString::fromStdString(mask), *value).toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    const bool extenso = argc > 1 && std::strcmp(argv[1], "--extenso") == 0;
    if (argc > 2 || (argc == 2 && !extenso)) {
        std::cerr << "usage: tarvo-format [--extenso] < lines\n";
        return 2;
    }
    int status = 0;
    std::string line;
    for (long number = 1; std::getline(std::cin, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        try {
            std::cout << Result(line, extenso) << '\n';
        } catch (const std::exception& e) {
            std::cerr << "tarvo-format: line " << number << ": " << e.what() << '\n';
            status = 1;
        }
    }
    return status;
}
