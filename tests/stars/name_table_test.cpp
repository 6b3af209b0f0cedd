/*
 * Holds ParseNameTable to its record format, first with texts built in the tests and then with the
 * name file the program ships. Good input is compared field by field. Damaged input has to raise a
 * StepError whose message leads back to the file, the line and the fault. The last test sets the
 * shipped names against the shipped star catalogue, which it needs for magnitudes and positions
 * because a name record holds just a star's number.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "base/errors.h"
#include "stars/name_table.h"
#include "stars/shipped_data.h"
#include "stars/star_catalogue.h"

namespace {

// The text mixes a comment, an empty line, CR LF and LF ends, and a last record with no line end
// at all.
TEST(NameTableTest, RecordsAreReadWithTheirFields) {
    const NameTable table = ParseNameTable(
        "# a comment\r\n\r\nSternbild\tUMa\t165.5\t55.25\tGro\xC3\x9F" "er B\xC3\xA4r\t1-2 2-3\r\n"
        "Stern\t5\tWega\nStern\t1628\tLetzter",
        "NAMEN.TXT");
    ASSERT_EQ(table.constellations.size(), 1u);
    const ConstellationName& bear = table.constellations[0];
    EXPECT_EQ(bear.abbreviation, "UMa");
    // Exact comparison works because 165.5 and 55.25 are binary fractions.
    EXPECT_EQ(bear.rightAscension, 165.5L);
    EXPECT_EQ(bear.declination, 55.25L);
    // The literal is split after \x9F because a hex escape takes in all the hex digits that follow
    // it, and the e of "er" is one.
    EXPECT_EQ(bear.name, "Gro\xC3\x9F" "er B\xC3\xA4r");
    ASSERT_EQ(bear.figure.size(), 2u);
    EXPECT_EQ(bear.figure[1].from, 2);
    EXPECT_EQ(bear.figure[1].to, 3);
    ASSERT_EQ(table.stars.size(), 2u);
    EXPECT_EQ(table.stars[0].star, 5);
    EXPECT_EQ(table.stars[1].name, "Letzter");
}

// Star numbers 0 and 1629 are refused here, while 1 and 1628 are read elsewhere in these tests,
// which fixes both ends of the range.
TEST(NameTableTest, DamagedRecordsNameTheFileTheLineAndTheFault) {
    // Stands before each damaged line, so the parser has already accepted a record when it meets
    // the fault.
    const std::string good = "Sternbild\tOri\t83.8\t5.0\tOrion\t7-10\n";
    struct Case {
        std::string line;
        // A fragment of the message. Umlauts in messages are single bytes (\xFC for ü), unlike the
        // UTF-8 of the names, so the fragment must use the same bytes to be found.
        const char* fault;
    } cases[] = {
        {"Sternbild\tOri\t83.8\t5.0\tOrion", "hat 6 Felder"},
        {"Stern\t5\tWega\textra", "hat 3 Felder"},
        {"Planet\t5\tVenus", "weder \"Sternbild\" noch \"Stern\""},
        {"stern\t5\tWega", "weder"},
        {"Stern\t0\tNull", "Satznummer"},
        {"Stern\t1629\tDanach", "Satznummer"},
        {"Stern\t-3\tWega", "Satznummer"},
        {"Stern\t$10\tWega", "Satznummer"},
        {"Stern\t99999999999\tWega", "Satznummer"},
        {"Stern\t7\t", "Name ist leer"},
        {"Stern\t7\t Rigel", "Leerzeichen"},
        {"Stern\t7\tRi\x01gel", "Steuerzeichen"},
        {"Stern\t7\tRi\xC3gel", "kein UTF-8"},
        {"Stern\t7\t\xED\xA0\x80", "kein UTF-8"},
        {"Stern\t1\tSirius\nStern\t1\tHundsstern", "schon einen Namen"},
        {"Sternbild\tOrio\t83.8\t5.0\tOrion\t7-10", "Abk\xFCrzung"},
        {"Sternbild\tOr1\t83.8\t5.0\tOrion\t7-10", "Abk\xFCrzung"},
        {"Sternbild\tOri\t360.5\t5.0\tOrion\t7-10", "Rektaszension"},
        {"Sternbild\tOri\t1e2\t5.0\tOrion\t7-10", "Rektaszension"},
        {"Sternbild\tOri\t83.8\t-90.1\tOrion\t7-10", "Deklination"},
        {"Sternbild\tOri\t83.8\tnan\tOrion\t7-10", "Deklination"},
        {"Sternbild\tOri\t83.8\t5.0\tOrion\t", "keine Linie"},
        {"Sternbild\tOri\t83.8\t5.0\tOrion\t7-10 7", "kein Paar"},
        {"Sternbild\tOri\t83.8\t5.0\tOrion\t7-10  10-11", "kein Paar"},
        {"Sternbild\tOri\t83.8\t5.0\tOrion\t7-x", "Satznummer"},
        {"Sternbild\tOri\t83.8\t5.0\tOrion\t7-1700", "Satznummer"},
        {"Stern\t7\t" + std::string(MaxNameLineLength, 'x'), "l\xE4nger als 1024 Zeichen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            ParseNameTable(good + c.line + "\n", "data/NAMEN.TXT");
            ADD_FAILURE() << "accepted";
        } catch (const StepError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Fehler in data/NAMEN.TXT, Zeile "), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
}

TEST(NameTableTest, TheLineNumberCountsCommentsAndEveryLineEnd) {
    try {
        ParseNameTable("# one\r\n\rStern\t1\tSirius\nStern\t1\tSirius\n", "NAMEN.TXT");
        ADD_FAILURE() << "accepted";
    } catch (const StepError& error) {
        EXPECT_NE(std::string(error.what()).find("Zeile 4:"), std::string::npos) << error.what();
    }
}

// The shipped file: every constellation once (Serpens in its two parts),
// the bright stars all named.
TEST(NameTableTest, TheDataFileNamesAllConstellationsAndTheBrightStars) {
    const NameTable table = ShippedNames();
    std::multiset<std::string> abbreviations;
    for (const ConstellationName& c : table.constellations) abbreviations.insert(c.abbreviation);
    EXPECT_EQ(table.constellations.size(), 89u);
    // 89 records with 88 different abbreviations leave one repeat. With "Ser" found twice, no
    // other can occur more than once.
    EXPECT_EQ(std::set<std::string>(abbreviations.begin(), abbreviations.end()).size(), 88u);
    EXPECT_EQ(abbreviations.count("Ser"), 2u);

    const StarTable stars = ShippedStars();
    const auto record = [&stars](int number) { return stars[number - 1]; };
    std::set<int> named;
    for (const StarName& s : table.stars) named.insert(s.star);
    // The catalogue runs brightest first. The fainter part of a pair the
    // chart shows as one point (α² Centauri beside α¹) needs no name.
    const auto sharesANamedPoint = [&](int number) {
        const StarRecord star = record(number);
        for (const int other : named) {
            const StarRecord o = record(other);
            // In the units of the records (300 to a degree, 1000 to an hour) this is less than 0.1
            // degree in declination and 0.01 hour in right ascension.
            if (std::abs(o.declination - star.declination) < 30 && std::abs(o.rightAscension - star.rightAscension) < 10)
                return true;
        }
        return false;
    };
    // Stops at the first star of magnitude 1.5 or fainter, so it relies on the catalogue's order:
    // a bright star further down would go unchecked.
    for (int number = 1; StarMagnitude(record(number)) < 1.5L; ++number)
        EXPECT_TRUE(named.count(number) || sharesANamedPoint(number)) << number;
    EXPECT_EQ(table.stars.size(), 27u);
}

}  // namespace
