/*
 * Captures what the tracer writes to std::clog and compares it line by line: file, method and line
 * number, padding up to a message column, then the values. The tracer remembers the last source
 * file and the widest column between calls, so the fixture resets it before each test. Two helper
 * functions in another source file provide the change of file and the very long method name. The
 * last test checks the method name parser directly, without the fixture.
 */
#include "tarvo/puzzle/utils/Tracer.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace tracer_test {
int traceFromAnotherFile();
int aMethodWhoseNameIsLongEnoughToPushTheMessageColumn();
}  // namespace tracer_test

using tarvo::puzzle::Tracer;

namespace {

class TracerTest : public ::testing::Test {
protected:
    // The reset makes the first trace of a test count as coming from a new file, so the captured
    // text begins with an empty line.
    void SetUp() override {
        Tracer::reset();
        _old = std::clog.rdbuf(_captured.rdbuf());
    }
    // The old buffer must go back before the fixture dies, or std::clog would keep pointing into a
    // destroyed stream.
    void TearDown() override { std::clog.rdbuf(_old); }

    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        std::istringstream in(_captured.str());
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    // The prefix of a line of this file, padded to the message column.
    static std::string at(int line, std::size_t column = 60) {
        // The body of a googletest case is a method called TestBody, so that name stands in the
        // prefix. The prefix has to be shorter than the column, because the subtraction below is
        // unsigned.
        std::string prefix = "TracerTest.cpp[TestBody]:" + std::to_string(line);
        return prefix + std::string(column - prefix.size(), ' ');
    }

private:
    std::ostringstream _captured;
    std::streambuf* _old = nullptr;
};

}  // namespace

TEST_F(TracerTest, PrefixPaddingAndValues) {
    const std::string word = "alone";
    // Counts from this very line, so the first trace must stay directly below it, with the other
    // two on the lines after that.
    const int line = __LINE__ + 1;
    Tracer::out("loaded", 3, "puzzles", true, 2.5);
    Tracer::out();
    Tracer::out(word);  // a call, not the declaration of a variable
    const auto out = lines();
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], "");  // the first line comes from a new file
    EXPECT_EQ(out[1], at(line) + "loaded 3 puzzles true 2.5");
    EXPECT_EQ(out[2], at(line + 1));
    EXPECT_EQ(out[3], at(line + 2) + "alone");
}

TEST_F(TracerTest, AnEmptyLineOnlyWhenTheSourceFileChanges) {
    const int first = __LINE__ + 1;
    Tracer::out("a");
    Tracer::out("b");
    const int helper = tracer_test::traceFromAnotherFile();
    const int back = __LINE__ + 1;
    Tracer::out("c");

    const std::string helperPrefix = "TracerHelper.cpp[traceFromAnotherFile]:" + std::to_string(helper);
    const std::vector<std::string> expected = {
        "",
        at(first) + "a",
        at(first + 1) + "b",
        "",
        helperPrefix + std::string(60 - helperPrefix.size(), ' ') + "from helper",
        "",
        at(back) + "c",
    };
    EXPECT_EQ(lines(), expected);
}

TEST_F(TracerTest, ALongPrefixPushesTheColumnOfEveryLaterLine) {
    const int before = __LINE__ + 1;
    Tracer::out("x");
    const int wide = tracer_test::aMethodWhoseNameIsLongEnoughToPushTheMessageColumn();
    const int after = __LINE__ + 1;
    Tracer::out("y");

    const std::string widePrefix =
        "TracerHelper.cpp[aMethodWhoseNameIsLongEnoughToPushTheMessageColumn]:" + std::to_string(wide);
    // Four spaces follow a long prefix, so only one of more than 56 characters moves the column
    // beyond the usual 60.
    ASSERT_GT(widePrefix.size(), 56u);
    const std::size_t column = widePrefix.size() + 4;
    const auto out = lines();
    // Three traces and three changes of file: the empty lines sit at 0, 2 and 4, the messages at
    // 1, 3 and 5.
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[1], at(before) + "x");
    EXPECT_EQ(out[3], widePrefix + "    wide");
    EXPECT_EQ(out[5], at(after, column) + "y");  // the column never shrinks back
}

// Return type, scopes, template arguments and parameters are all stripped. A lambda reports the
// method around it, so init is expected and not the lambda's own part, and text without any
// parentheses comes back as it is.
TEST(TracerMethodName, BareNameOfTheCompilersSignature) {
    struct Case {
        const char* signature;
        const char* name;
    } cases[] = {
        {"void tarvo::puzzle::Config::buildPuzzleSettings()", "buildPuzzleSettings"},
        {"int main()", "main"},
        {"tarvo::puzzle::Home::init(int)::<lambda()>", "init"},
        {"static void a::B<int>::c(const std::string&)", "c"},
        {"plain", "plain"},
    };
    for (const auto& c : cases) EXPECT_EQ(Tracer::methodName(c.signature), c.name) << c.signature;
}
