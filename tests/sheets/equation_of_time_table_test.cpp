// Reading "ZEITGL.DAT": the first number of each line, 365 of them within
// the range of the equation of time, an error naming the line for anything
// that is not such a number and naming the file for too few or too many.
#include <gtest/gtest.h>

#include "sheets/equation_of_time_table.h"
#include "shell/failure_report.h"

namespace {

EquationOfTimeTable Read(const std::string& text) { return ReadEquationOfTimeTable(text, "ZEITGL.DAT"); }

// Zeros for the days from `from` to the end of the year, a line each.
std::string ZerosFrom(int from) {
    std::string text;
    for (int day = from; day <= DaysInYear; ++day) text += "0\n";
    return text;
}

std::string ErrorOf(const std::string& text) {
    try {
        Read(text);
    } catch (const StepError& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(EquationOfTimeTableTest, TakesTheFirstItemOfEachLineAndPassesOverBlankLines) {
    const EquationOfTimeTable table = Read("  -3.21\n\n\t \n\t+4.5 Minuten, 2. Januar\r\n1e1\r\n.5\n" + ZerosFrom(5));
    EXPECT_EQ(table[1], -3.21L);
    EXPECT_EQ(table[2], 4.5L);
    EXPECT_EQ(table[3], 10.0L);
    EXPECT_EQ(table[4], 0.5L);
    EXPECT_EQ(table[DaysInYear], 0);
}

// A table cut short, or one with more days than the year, is no table of
// the year's days; a value beyond what the equation of time reaches is no
// value of it (20 minutes either way are still taken).
TEST(EquationOfTimeTableTest, OnlyAYearOfPossibleValuesIsTaken) {
    const struct { std::string text; std::string message; } cases[] = {
        {"", "Die Datei ZEITGL.DAT ist besch\xE4" "digt: nur 0 Werte statt 365, einer je Tag des Jahres"},
        {ZerosFrom(2), "Die Datei ZEITGL.DAT ist besch\xE4" "digt: nur 364 Werte statt 365, einer je Tag des Jahres"},
        {ZerosFrom(0), "Die Datei ZEITGL.DAT ist besch\xE4" "digt: mehr als 365 Werte, einer je Tag des Jahres"},
        {"1\n20.01\n" + ZerosFrom(3),
         "Fehler in ZEITGL.DAT, Zeile 2: \"20.01\" ist kein Wert der Zeitgleichung (-20 bis 20 Minuten)"},
        {"\n-1e4000\n" + ZerosFrom(2),
         "Fehler in ZEITGL.DAT, Zeile 2: \"-1e4000\" ist kein Wert der Zeitgleichung (-20 bis 20 Minuten)"},
        {"20\n-20\n" + ZerosFrom(3), "(no error)"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.text), c.message) << c.text.substr(0, 20);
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
        Read("1.0\n\x1B[2J" + std::string(300, 'x') + "\n" + ZerosFrom(3));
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
        for (int day = 1; day <= DaysInYear; ++day) text += std::to_string(day % 20) + end;
        const EquationOfTimeTable table = Read(text);
        EXPECT_EQ(table[1], 1) << "line end " << int(end[0]) << int(end[1]);
        EXPECT_EQ(table[DaysInYear], DaysInYear % 20);
    }
    EXPECT_EQ(Read("1\r2\r\n3\n\r4\n" + ZerosFrom(5))[4], 4);
    try {
        Read("1\r\r2\r\nx\n");
        ADD_FAILURE() << "no error";
    } catch (const StepError& error) {
        EXPECT_NE(std::string(error.what()).find("Zeile 4"), std::string::npos) << error.what();
    }
}

}  // namespace
