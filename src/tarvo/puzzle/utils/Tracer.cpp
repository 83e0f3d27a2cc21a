#include "tarvo/puzzle/utils/Tracer.h"

#include <algorithm>
#include <iostream>
#include <string_view>

namespace tarvo::puzzle {

namespace {

constexpr std::size_t kFirstColumn = 60;
const bool debugging = true;
std::size_t column = kFirstColumn;
std::string previousFile;

std::string join(const std::vector<std::string>& values, std::string_view separator) {
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) line += separator;
        line += values[i];
    }
    return line;
}

}  // namespace

std::string Tracer::methodName(const char* signature) {
    std::string_view name(signature ? signature : "");
    // The parameter list goes first, so that its own colons and blanks are not taken for the start
    // of the name.
    name = name.substr(0, name.find('('));
    const std::size_t cut = name.find_last_of(": ");
    return std::string(cut == std::string_view::npos ? name : name.substr(cut + 1));
}

void Tracer::reset() {
    column = kFirstColumn;
    previousFile.clear();
}

void Tracer::write(const std::vector<std::string>& values, const std::source_location& where) {
    if (!debugging) return;
    if (where.line() == 0) {
        std::clog << join(values, ",") << '\n';
        return;
    }
    std::string_view file(where.file_name());
    if (const auto slash = file.find_last_of("/\\"); slash != std::string_view::npos) file.remove_prefix(slash + 1);
    const std::string prefix =
        std::string(file) + "[" + methodName(where.function_name()) + "]:" + std::to_string(where.line());
    if (file != previousFile) {
        std::clog << '\n';
        previousFile = file;
    }
    // A prefix of 70 characters moves the column to 74 for later lines too. The maximum also keeps
    // the unsigned subtraction below from wrapping.
    column = std::max(prefix.size() + 4, column);
    std::clog << prefix << std::string(column - prefix.size(), ' ') << join(values, " ") << '\n';
}

}  // namespace tarvo::puzzle
