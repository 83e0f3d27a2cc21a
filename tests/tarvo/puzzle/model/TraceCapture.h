#pragma once

#include <iostream>
#include <sstream>
#include <string>

namespace tarvo::puzzle::test {

// Collects the trace lines written while it lives.
class TraceCapture {
public:
    TraceCapture() : _old(std::clog.rdbuf(_lines.rdbuf())) {}
    ~TraceCapture() { std::clog.rdbuf(_old); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    std::string text() const { return _lines.str(); }

private:
    std::ostringstream _lines;
    std::streambuf* _old;
};

}  // namespace tarvo::puzzle::test
