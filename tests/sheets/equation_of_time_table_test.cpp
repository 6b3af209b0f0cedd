// Reading "ZEITGL.DAT": the first number of each line, zeros after an early
// end, an error naming the line for anything that is not a number.
#include <gtest/gtest.h>

#include "sheets/equation_of_time_table.h"
#include "shell/errors.h"

namespace {

EquationOfTimeTable Read(const std::string& text) { return ReadEquationOfTimeTable(text, "ZEITGL.DAT"); }

TEST(EquationOfTimeTableTest, TakesTheFirstItemOfEachLineAndPassesOverBlankLines) {
    const EquationOfTimeTable table = Read("  -3.21\n\n\t \n\t+4.5 Minuten, 2. Januar\r\n1e1\r\n.5");
    EXPECT_EQ(table[1], -3.21L);
    EXPECT_EQ(table[2], 4.5L);
    EXPECT_EQ(table[3], 10.0L);
    EXPECT_EQ(table[4], 0.5L);
    for (int day = 5; day <= DaysInYear; ++day) ASSERT_EQ(table[day], 0) << day;
}

TEST(EquationOfTimeTableTest, ReadsNoFurtherThanTheLastDayOfTheYear) {
    std::string text;
    for (int day = 1; day <= DaysInYear; ++day) text += std::to_string(day) + ".25\n";
    const EquationOfTimeTable table = Read(text + "nonsense\n");
    EXPECT_EQ(table[1], 1.25L);
    EXPECT_EQ(table[DaysInYear], 365.25L);
}

TEST(EquationOfTimeTableTest, AnItemThatIsNoNumberIsAnErrorNamingFileAndLine) {
    for (const auto& [text, line] : {std::pair{"1.0\n2.0\n7,36\n", "Zeile 3"},
                                     std::pair{"1.0\n\n\nx\n", "Zeile 4"},
                                     std::pair{"-\n", "Zeile 1"}}) {
        try {
            Read(text);
            ADD_FAILURE() << "no error for " << text;
        } catch (const StepError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("ZEITGL.DAT"), std::string::npos) << message;
            EXPECT_NE(message.find(line), std::string::npos) << message;
        }
    }
}

TEST(EquationOfTimeTableTest, TheMessageShowsABadItemTamedAndShort) {
    try {
        Read("1.0\n\x1B[2J" + std::string(300, 'x') + "\n");
        ADD_FAILURE() << "no error";
    } catch (const StepError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Fehler in ZEITGL.DAT, Zeile 2: \"?[2J" + std::string(16, 'x') + "...\" ist keine Zahl");
    }
}

// Lines end alike with LF, CR LF and a lone CR, also mixed in one file;
// the line numbers of the messages count each kind once.
TEST(EquationOfTimeTableTest, EveryKindOfLineEndEndsOneLine) {
    for (const char* end : {"\n", "\r\n", "\r"}) {
        std::string text;
        for (int day = 1; day <= DaysInYear; ++day) text += std::to_string(day) + end;
        const EquationOfTimeTable table = Read(text);
        EXPECT_EQ(table[1], 1) << "line end " << int(end[0]) << int(end[1]);
        EXPECT_EQ(table[DaysInYear], DaysInYear);
    }
    EXPECT_EQ(Read("1\r2\r\n3\n\r4")[4], 4);
    try {
        Read("1\r\r2\r\nx\n");
        ADD_FAILURE() << "no error";
    } catch (const StepError& error) {
        EXPECT_NE(std::string(error.what()).find("Zeile 4"), std::string::npos) << error.what();
    }
}

}  // namespace
