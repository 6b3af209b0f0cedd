// What each question takes, and the reason and the allowed answers it
// gives for what it refuses.
#include <gtest/gtest.h>

#include <string>

#include "chart/sky_geometry.h"
#include "dialogue/answer_check.h"
#include "dialogue/question_table.h"

namespace {

// Defined ahead of the three texts below because globals in one file are initialised in the order
// they are written, and each of them appends it.
const std::string Degrees = "Dezimalpunkt oder -komma.";
// The leading space joins this to a reason such as "Keine Zahl.". The literal is cut after \xFC
// because a hex escape takes in every hex digit that follows, so the d and e of "den" would be
// read as part of it.
const std::string LatitudeAllowed = " Erlaubt: -90 bis 90 (S\xFC" "den negativ), " + Degrees;
const std::string LongitudeAllowed = " Erlaubt: -180 bis 180 (Westen negativ), " + Degrees;
// The bounds do not tell the whole rule: 12.60 lies between them and is still refused for its
// minutes, and 24 is refused for its hours, not as too large.
const std::string TimeAllowed = " Erlaubt: 0.00 bis 23.59 (Stunden.Minuten), " + Degrees;

struct Case {
    QuestionId question;
    const char* typed;
    bool taken;
    // Fractions in the rows need the L suffix: where long double is wider than double, a plain
    // 50.24 would be rounded to double first and miss the exact comparison.
    long double value;     // when taken
    std::string refusal;   // when refused
};

TEST(AnswerCheck, EachQuestionTakesItsAnswersAndSaysWhyNot) {
    // Rows for one question differ in the reason they expect. For whole numbers, "vier" is no
    // number, "45.5" is one but not whole, and "45.0" is refused for its form although its value
    // is whole. "$2D" is hexadecimal, 2 * 16 + 13 = 45. Two-way questions give 1 for j or Z and 0
    // for n or O.
    const Case cases[] = {
        {QuestionId::Latitude, "50,24", true, 50.24L, ""},
        {QuestionId::Latitude, "-90", true, -90, ""},
        {QuestionId::Latitude, "Hamburg", false, 0, "Keine Zahl." + LatitudeAllowed},
        {QuestionId::Latitude, "1,234.5", false, 0, "Keine Zahl." + LatitudeAllowed},
        {QuestionId::Latitude, "45 ", false, 0, "Keine Zahl." + LatitudeAllowed},
        {QuestionId::Latitude, "", false, 0, "Keine Zahl." + LatitudeAllowed},
        {QuestionId::Latitude, "95", false, 0, "Zu gro\xDF." + LatitudeAllowed},
        // A number too large for the type is still a number, too large.
        {QuestionId::Latitude, "1e5000", false, 0, "Zu gro\xDF." + LatitudeAllowed},
        {QuestionId::Latitude, "-1,5e5000", false, 0, "Zu klein." + LatitudeAllowed},
        {QuestionId::Latitude, "1e", false, 0, "Keine Zahl." + LatitudeAllowed},
        {QuestionId::Latitude, "-", false, 0, "Keine Zahl." + LatitudeAllowed},
        {QuestionId::Latitude, "1e-5000", true, 0, ""},
        {QuestionId::Latitude, "-90.5", false, 0, "Zu klein." + LatitudeAllowed},
        {QuestionId::Magnitude, "6", true, 6, ""},
        {QuestionId::Magnitude, "hell", false, 0,
         "Keine Zahl. Erlaubt: jede Zahl (mehr als 5 gilt als 5), " + Degrees},
        {QuestionId::Longitude, "-180", true, -180, ""},
        {QuestionId::Longitude, "400", false, 0, "Zu gro\xDF." + LongitudeAllowed},
        {QuestionId::ZoneMeridian, "-181", false, 0, "Zu klein." + LongitudeAllowed},
        {QuestionId::LineSpacing, "$2D", true, 45, ""},
        {QuestionId::LineSpacing, " +45", true, 45, ""},
        {QuestionId::LineSpacing, "0", false, 0, "Zu klein. Erlaubt: ganze Zahlen ab 1."},
        {QuestionId::LineSpacing, "45.5", false, 0, "Keine ganze Zahl. Erlaubt: ganze Zahlen ab 1."},
        {QuestionId::LineSpacing, "7,5", false, 0, "Keine ganze Zahl. Erlaubt: ganze Zahlen ab 1."},
        {QuestionId::LineSpacing, "45.0", false, 0, "Keine ganze Zahl. Erlaubt: ganze Zahlen ab 1."},
        {QuestionId::LineSpacing, "vier", false, 0, "Keine Zahl. Erlaubt: ganze Zahlen ab 1."},
        {QuestionId::LineSpacing, "4e5000", false, 0, "Zu gro\xDF. Erlaubt: ganze Zahlen ab 1."},
        // Beyond 32 bits a whole number is still only too large or too small.
        {QuestionId::LineSpacing, "$100000000", false, 0, "Zu gro\xDF. Erlaubt: ganze Zahlen ab 1."},
        {QuestionId::LineSpacing, "99999999999", false, 0, "Zu gro\xDF. Erlaubt: ganze Zahlen ab 1."},
        {QuestionId::Day, "-2147483649", false, 0, "Zu klein. Erlaubt: ganze Zahlen von 1 bis 31."},
        {QuestionId::Day, "32", false, 0, "Zu gro\xDF. Erlaubt: ganze Zahlen von 1 bis 31."},
        {QuestionId::Month, "13", false, 0, "Zu gro\xDF. Erlaubt: ganze Zahlen von 1 bis 12."},
        {QuestionId::Time, "12,45", true, 12.45L, ""},
        {QuestionId::Time, "23.59", true, 23.59L, ""},
        {QuestionId::Time, "21:00", false, 0, "Keine Zahl." + TimeAllowed},
        {QuestionId::Time, "1e5000", false, 0, "Zu gro\xDF." + TimeAllowed},
        {QuestionId::Time, "25.00", false, 0, "Die Stunden gehen nur bis 23." + TimeAllowed},
        {QuestionId::Time, "24", false, 0, "Die Stunden gehen nur bis 23." + TimeAllowed},
        {QuestionId::Time, "12.60", false, 0, "Die Minuten gehen nur bis 59." + TimeAllowed},
        {QuestionId::Time, "-0.10", false, 0, "Zu klein." + TimeAllowed},
        {QuestionId::Colour, "JA", true, 1, ""},
        {QuestionId::Colour, "nein", true, 0, ""},
        {QuestionId::Colour, "jein", false, 0, "Weder ja noch nein. Erlaubt: j oder ja, n oder nein."},
        {QuestionId::ZoneOrLocalTime, "Zone", true, 1, ""},
        {QuestionId::ZoneOrLocalTime, "Ort", true, 0, ""},
        {QuestionId::ZoneOrLocalTime, "x", false, 0,
         "Weder Zonenzeit noch Ortszeit. Erlaubt: Z oder Zone, O oder Ort."},
    };
    for (const Case& c : cases) {
        // No range is passed, so Day is held to 1 to 31 whatever the month.
        const CheckedAnswer checked = CheckAnswer(QuestionOf(c.question), c.typed);
        SCOPED_TRACE(testing::Message() << "question " << QuestionNumber(QuestionOf(c.question)) << ", \""
                                        << c.typed << '"');
        EXPECT_EQ(checked.taken, c.taken);
        if (c.taken) {
            EXPECT_EQ(checked.value, c.value);
        }
        // Stands outside the if, so an answer that is taken must also come back with an empty
        // reason.
        EXPECT_EQ(checked.refusal, c.refusal);
    }
}

// Once the month is known, the day is held to it and the month named.
TEST(AnswerCheck, TheDayIsHeldToItsMonth) {
    struct DayCase {
        std::int32_t month;
        const char* day;
        std::string refusal;  // "" when taken
    };
    // The month is named only when the day runs past its end. "0" gets the general reason, but
    // with the month's own upper limit, 30 for April.
    const DayCase cases[] = {
        {4, "30", ""},
        {4, "31", "Der April hat 30 Tage. Erlaubt: ganze Zahlen von 1 bis 30."},
        {2, "29", ""},  // the chart has no year
        {2, "30", "Der Februar hat 29 Tage. Erlaubt: ganze Zahlen von 1 bis 29."},
        {3, "32", "Der M\xE4rz hat 31 Tage. Erlaubt: ganze Zahlen von 1 bis 31."},
        {4, "0", "Zu klein. Erlaubt: ganze Zahlen von 1 bis 30."},
    };
    for (const DayCase& c : cases) {
        // The third argument takes the place of the question's own range; without it, 31 would
        // pass for April.
        const CheckedAnswer checked = CheckAnswer(QuestionOf(QuestionId::Day), c.day, DayRangeIn(c.month));
        // Whether the day should be taken is derived from the row's text, so the two expectations
        // cannot contradict each other.
        EXPECT_EQ(checked.taken, c.refusal.empty()) << c.month << ", " << c.day;
        EXPECT_EQ(checked.refusal, c.refusal) << c.month << ", " << c.day;
    }
}

}  // namespace
