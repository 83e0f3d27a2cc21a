#pragma once

#include <source_location>
#include <sstream>
#include <string>
#include <vector>

namespace tarvo::puzzle {

// Developer trace lines: "File.cpp[method]:line", blanks up to the message column, then
// the values joined by blanks. The column starts at 60 and only grows, so the messages
// of a run line up; a line from another source file than the previous one is preceded
// by an empty line. Debug output only: never pass a token, a request envelope or a reply body.
//
//     Tracer::out("loaded", count, "puzzles");
class Tracer {
public:
    // The first value, taken together with the location of the call it is written in.
    struct First {
        template <class T>
        First(const T& value, std::source_location where = std::source_location::current())
            : text(toText(value)), where(where) {}
        std::string text;
        std::source_location where;
    };

    template <class... Values>
    static void out(First first, const Values&... values) {
        std::vector<std::string> texts{std::move(first.text)};
        (texts.push_back(toText(values)), ...);
        write(texts, first.where);
    }
    static void out(std::source_location where = std::source_location::current()) { write({}, where); }

    // The bare method name of a compiler's function signature: "void a::B::c(int)" -> "c".
    static std::string methodName(const char* signature);
    // Forgets the column and the previous file (tests).
    static void reset();

private:
    template <class T>
    static std::string toText(const T& value) {
        std::ostringstream text;
        text << std::boolalpha << value;
        return text.str();
    }
    static void write(const std::vector<std::string>& values, const std::source_location& where);
};

}  // namespace tarvo::puzzle
