// The README's table of questions ("Die Fragen") is the program's: the same
// numbers, prompts, first proposals and conditions, and the answer counts
// it gives follow from the table's conditions.
#include <gtest/gtest.h>

#include <fstream>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_encoding.h"
#include "base/text_lines.h"
#include "dialogue/question_table.h"
#include "shell/program.h"

namespace {

std::string ReadmeText() {
    std::ifstream in(std::string(STERNKARTE_SOURCE_DIR) + "/README.md");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The rows of the table after "**Die Fragen.**", each split into its cells.
std::vector<std::vector<std::string>> ReadmeQuestionRows() {
    std::istringstream in(ReadmeText());
    std::vector<std::vector<std::string>> rows;
    bool inSection = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("**Die Fragen.**")) inSection = true;
        if (!inSection) continue;
        if (!rows.empty() && !line.starts_with("|")) break;
        if (!line.starts_with("| ") || line.size() < 3 || std::isdigit(static_cast<unsigned char>(line[2])) == 0)
            continue;
        std::vector<std::string> cells;
        std::istringstream cellText(line.substr(1));
        for (std::string cell; std::getline(cellText, cell, '|');) cells.push_back(Trimmed(cell));
        rows.push_back(cells);
    }
    return rows;
}

std::string AskedText(const Question& question) {
    if (question.asked.answer == nullptr) return "immer";
    return std::string("nur bei `") + question.asked.answer + "` in " +
           std::to_string(QuestionNumber(QuestionOf(question.asked.after)));
}

TEST(QuestionTable, TheReadmeListsEveryQuestionAsAsked) {
    const std::vector<std::vector<std::string>> rows = ReadmeQuestionRows();
    ASSERT_EQ(rows.size(), QuestionCount);
    for (std::size_t i = 0; i < QuestionCount; ++i) {
        const Question& question = Questions()[i];
        const std::vector<std::string>& row = rows[i];
        ASSERT_EQ(row.size(), 5u) << "row " << i + 1;
        EXPECT_EQ(row[0], std::to_string(QuestionNumber(question)));
        EXPECT_EQ(row[1], Windows1252ToUtf8(Trimmed(question.prompt)));
        EXPECT_EQ(row[2], question.firstProposal) << row[0];
        EXPECT_EQ(row[4], AskedText(question)) << row[0];
    }
}

// The README's text with every run of white space one blank, so that a
// sentence reads the same wherever its lines break.
std::string ReadmeProse() {
    std::istringstream words(ReadmeText());
    std::string prose;
    for (std::string word; words >> word;) prose += (prose.empty() ? "" : " ") + word;
    return prose;
}

// "Mit allen Vorschlägen sind das 15 Antworten; mit eingestellter Karte 17,
// mit Ortszeit 13, mit beidem 15 (ohne Koordinatenlinien je eine weniger)."
TEST(QuestionTable, TheReadmeCountsTheAnswersTheConditionsAsk) {
    ResetProgramState();
    SetDefaultAnswers();
    const auto asked = [](const std::string& setChart, const std::string& clock, const std::string& lines) {
        AnswerTexts answers = Answers;
        answers.setChart = setChart;
        answers.zoneOrLocalTime = clock;
        answers.coordinateLines = lines;
        int n = 0;
        for (const Question& question : Questions()) n += IsAsked(question, answers) ? 1 : 0;
        return n;
    };
    const int both = asked("j", "o", "j");
    const std::string sentence = "Mit allen Vorschl\u00e4gen sind das " + std::to_string(asked("n", "Z", "j")) +
                                 " Antworten; mit eingestellter Karte " + std::to_string(asked("j", "Z", "j")) +
                                 ", mit Ortszeit " + std::to_string(asked("n", "O", "j")) + ", mit beidem " +
                                 std::to_string(both) + " (ohne Koordinatenlinien je eine weniger).";
    EXPECT_NE(ReadmeProse().find(sentence), std::string::npos) << sentence;
    EXPECT_EQ(asked("JA", "ort", "nein"), both - 1);
}

}  // namespace
