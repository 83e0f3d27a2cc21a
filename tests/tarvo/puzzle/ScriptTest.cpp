/*
 * Checks the text formats that drive the desktop harness: scripts with one command a line, and
 * command line options. Both parsers give back a value that tests false on bad input and put a
 * message into error. A long sample covers the accepted forms and their defaults, tables of bad
 * input cover the refusals, and a script of exactly the permitted length marks the size limit.
 */
#include "tarvo/puzzle/harness/LaunchOptions.h"
#include "tarvo/puzzle/harness/Script.h"

#include <gtest/gtest.h>

using namespace tarvo::puzzle::harness;
using Kind = ScriptCommand::Kind;

TEST(Script, ParsesEveryCommand) {
    std::string error;
    auto s = Script::parse(
        "# a comment\n"
        "\v\f\n"
        "wait 30\n"
        "wait 1.5s\n"
        "\n"
        "tap 100 200.5\n"
        "drag 1 2 3 4\n"
        "pinch 512 384 100 300 20\n"
        "pan 500 400 -120 60\n"
        "board 9 6 12 /tmp/a picture.jpg\n"
        "board 3 2\n"
        "key Escape\n"
        "screenshot out/home.png\n"
        "expect screen home\n"
        "expect text Start   the game\n"
        "wait-for screen categorie 5\n"
        "wait-for text Hello\n"
        "quit\n",
        error);
    ASSERT_TRUE(s) << error;
    // A copy, because part of the list is erased further down to keep the indices short.
    auto c = s->commands;
    // The comment, the empty line and the line of bare white space give no command, which leaves
    // 15.
    ASSERT_EQ(c.size(), 15u);
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_EQ(c[0].frames, 30);
    EXPECT_TRUE(c[1].waitInSeconds);
    EXPECT_DOUBLE_EQ(c[1].seconds, 1.5);
    EXPECT_EQ(c[2].kind, Kind::Tap);
    EXPECT_DOUBLE_EQ(c[2].y1, 200.5);
    EXPECT_EQ(c[2].line, 6);
    // No frame count was written for the drag, so it gets the default of 10.
    EXPECT_EQ(c[3].frames, 10);
    EXPECT_EQ(c[4].kind, Kind::Pinch);
    EXPECT_EQ(c[4].frames, 20);
    // The pinch stores its last two distances in x2 and y2, after the centre in x1 and y1, so 300
    // ends up in y2.
    EXPECT_DOUBLE_EQ(c[4].y2, 300);
    EXPECT_EQ(c[5].kind, Kind::Pan);
    EXPECT_DOUBLE_EQ(c[5].x2, -120);
    EXPECT_EQ(c[5].frames, 10);
    EXPECT_EQ(c[6].kind, Kind::Board);
    EXPECT_EQ(c[6].x1, 9);
    EXPECT_EQ(c[6].y1, 6);
    EXPECT_EQ(c[6].frames, 12);
    // The path is the rest of the line and may contain spaces.
    EXPECT_EQ(c[6].text, "/tmp/a picture.jpg");
    // Without a count and a path the board gets 0 frames and an empty text.
    EXPECT_EQ(c[7].frames, 0);
    EXPECT_EQ(c[7].text, "");
    // Takes out the pan and the two boards, so the key command moves from index 8 to 5 and quit
    // from 14 to 11.
    c.erase(c.begin() + 5, c.begin() + 8);
    EXPECT_EQ(c[5].text, "Escape");
    EXPECT_EQ(c[6].text, "out/home.png");
    EXPECT_EQ(c[7].kind, Kind::ExpectScreen);
    EXPECT_EQ(c[8].text, "Start   the game");  // the rest of the line, as written
    EXPECT_EQ(c[9].kind, Kind::WaitForScreen);
    EXPECT_DOUBLE_EQ(c[9].seconds, 5);
    // The wait for the text gives no limit and gets the default of 10 seconds.
    EXPECT_DOUBLE_EQ(c[10].seconds, 10);
    EXPECT_EQ(c[11].kind, Kind::Quit);
}

TEST(Script, MalformedLinesNameTheirLine) {
    // The second string is the beginning of the expected message. A trailing "s" decides how a
    // wait is read: "wait x" is a bad number of frames, "wait nans" a bad number of seconds.
    const std::pair<const char*, const char*> cases[] = {
        {"jump 1 2", "line 1: unknown command"},
        {"wait\n", "line 1: wait takes"},
        {"wait x", "line 1: bad number of frames"},
        {"# ok\ntap 1", "line 2: tap takes X Y"},
        {"tap 1 two", "line 1: tap takes X Y"},
        {"drag 1 2 3 4 0", "line 1: bad number of frames"},
        {"expect color red", "line 1: expect checks"},
        {"wait-for screen home soon", "line 1: bad number of seconds"},
        {"quit now", "line 1: quit takes nothing"},
        {"pan 1 2 3", "line 1: pan takes"},
        {"board 9", "line 1: board takes"},
        {"board 0 6", "line 1: board takes"},
        {"board 9.5 6", "line 1: board takes"},
        {"board 9 6 many", "line 1: board takes"},
        // Numbers that would make a line wait for ever or act on nothing.
        {"wait nans", "line 1: bad number of seconds"},
        {"wait infs", "line 1: bad number of seconds"},
        {"wait -0.5s", "line 1: bad number of seconds"},
        {"wait-for screen home nan", "line 1: bad number of seconds"},
        {"wait-for screen home inf", "line 1: bad number of seconds"},
        {"wait-for object banner -1", "line 1: bad number of seconds"},
        {"tap nan 10", "line 1: tap takes X Y"},
        {"drag 1 2 inf 4", "line 1: drag takes"},
        {"pinch 512 384 -100 300", "line 1: pinch takes"},
        {"drag-piece", "line 1: drag-piece takes"},
        {"drag-piece left", "line 1: drag-piece takes"},
        {"drag-piece 4 1", "line 1: drag-piece takes"},
        {"drag-piece 4 20 30", "line 1: drag-piece takes"},
    };
    for (const auto& [source, message] : cases) {
        std::string error;
        EXPECT_FALSE(Script::parse(source, error)) << source;
        // Compares the start of the message alone, so the wording after it may change without
        // breaking the table.
        EXPECT_EQ(error.rfind(message, 0), 0u) << source << " -> " << error;
    }
}

TEST(Script, ALongerScriptThanTheLimitIsRefusedWhole) {
    std::string error;
    // One long comment line. Adding "\nquit" brings 5 more bytes and so exactly kMaxBytes, which
    // is still accepted; the final newline in the second call is one byte too many.
    std::string source(Script::kMaxBytes - 5, '#');
    EXPECT_TRUE(Script::parse(source + "\nquit", error)) << error;
    EXPECT_FALSE(Script::parse(source + "\nquit\n", error));
    // The message has no line number, because the length concerns the script as a whole.
    EXPECT_EQ(error, "longer than " + std::to_string(Script::kMaxBytes) + " bytes");
}

TEST(LaunchOptions, ParsesAndRefuses) {
    std::string error;
    auto o = LaunchOptions::parse({"--headless", "--screen", "2048x1536", "--frames", "60", "--locale", "nl",
                                   "--seed", "7", "--storage", "/tmp/s", "--script", "a.txt"},
                                  error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->screenWidth, 2048);
    EXPECT_EQ(o->screenHeight, 1536);
    EXPECT_EQ(o->maxFrames, 60);
    EXPECT_EQ(o->locale, "nl");
    EXPECT_EQ(o->seed, 7u);

    // The rows cover an unknown option, sizes that are no number or zero, a missing and a negative
    // frame count, and servers with a scheme that is not accepted or with none.
    for (auto bad : std::vector<std::vector<std::string>>{
             {"--fast"}, {"--screen", "big"}, {"--screen", "0x10"}, {"--frames"}, {"--frames", "-3"},
             {"--server", "ftp://127.0.0.1:8080/"}, {"--server", "127.0.0.1:8080"}, {"--server", "file:///tmp/"}}) {
        EXPECT_FALSE(LaunchOptions::parse(bad, error)) << bad[0];
        EXPECT_FALSE(error.empty());
    }
}
