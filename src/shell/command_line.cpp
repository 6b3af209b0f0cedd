/*
 * Turns the arguments into a decision and then carries it out. Parsing only fills a CommandLine;
 * printing, refusing and changing the folder are left to the handler, which returns a status to
 * end with or nothing when the program should run. The batch help draws its answer list and
 * example from the question table, so both follow a change there. Help text is built in
 * Windows-1252 and converted to UTF-8 when printed.
 */
#include "shell/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "base/system_error_reason.h"
#include "base/text_encoding.h"
#include "dialogue/question_table.h"
#include "shell/failure_report.h"
#include "shell/messages.h"
#include "shell/pictures_folder.h"
#include "shell/work_folder.h"

#ifndef STERNKARTE_VERSION
#error "the build names the version (STERNKARTE_VERSION)"
#endif

namespace {

// Arguments arrive in UTF-8 but the messages are Windows-1252, so the text is converted before it
// is quoted.
std::string Quoted(const std::string& argument) { return QuotedAnswer(Utf8ToWindows1252(argument), 200); }

// The message must come without its final period, which follows the help hint here. Starting from
// a fresh CommandLine drops a folder chosen by an earlier argument.
CommandLine Refused(const std::string& message, const std::string& programName) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.refusal = message + " (Hilfe: " + programName + " --help).";
    return line;
}

std::string StrayArgument(const std::string& argument, ProgramKind kind) {
    return "Unerwartetes Argument " + Quoted(argument) + ": das Programm nimmt nur Optionen" +
           (kind == ProgramKind::Batch ? ", die Antworten kommen von der Standardeingabe" : "");
}

// The umlauts are Windows-1252 bytes. A hex escape takes in all hex digits that follow it, so a
// letter from a to f or a digit right after one needs a split literal.
const char* const WindowUsage =
    "Zeichnet die Teile einer drehbaren Sternkarte f\xFCr eine geographische Breite:\n"
    "Grundblatt, Zeiger und Deckblatt als BMP-Bilder und den Bastelbogen als PDF.\n"
    "Die Fragen stellt ein Eingabefenster; die Dateien entstehen im Arbeitsordner.\n";

const char* const BatchIntro =
    "Zeichnet die drehbare Sternkarte ohne Fenster, f\xFCr Skripte. Die Antworten kommen\n"
    "von der Standardeingabe, eine Zeile je Frage (leer: der Vorschlag); jede\n"
    "geschriebene Datei wird auf der Standardausgabe genannt. Folgen nach einem Satz\n"
    "weitere Antworten, beginnen die Fragen von vorn.\n";

const char* const BatchStatus =
    "Status: 0 alles geschrieben, 1 eine Datendatei fehlt, 2 falsche Eingabe oder\n"
    "Argumente, 3 ein Schritt misslang.\n";

std::string AnswerForm(AnswerKind kind) {
    switch (kind) {
        case AnswerKind::YesNo: return " (j/n)";
        case AnswerKind::ZoneOrLocal: return " (Z/O)";
        case AnswerKind::ClockTime: return " (hh.mm)";
        case AnswerKind::Real:
        case AnswerKind::Integer: return "";
    }
    return "";
}

// One line per answer, from the question table: its number, a few words,
// the form it takes and when it is asked.
std::string AnswerList() {
    // Counted from the start of the line. A line of 30 characters is padded to 40; one of 39 grows
    // to 41, so at least two blanks stand before the condition.
    constexpr std::size_t ConditionColumn = 40;
    std::string list = "Die Antworten, der Reihe nach:\n";
    for (const Question& question : Questions()) {
        const int number = QuestionNumber(question);
        std::string line = (number < 10 ? "   " : "  ") + std::to_string(number) + " " + question.shortName +
                           AnswerForm(question.kind);
        // No answer here means the question does not depend on another one, and the line ends
        // without a condition.
        if (question.asked.answer != nullptr) {
            line.resize(std::max(line.size() + 2, ConditionColumn), ' ');
            line += std::string("nur bei ") + question.asked.answer + " in " +
                    std::to_string(QuestionNumber(QuestionOf(question.asked.after)));
        }
        list += line + "\n";
    }
    return list;
}

// The example answers every question with Enter: as many lines as a run
// on the first proposals asks.
std::string DefaultsExample() {
    const AnswerTexts proposals = FirstProposals();
    int asked = 0;
    // Counts only the questions that the proposals themselves lead to; conditional ones they rule
    // out would make the example send too many lines.
    for (const Question& question : Questions()) asked += IsAsked(question, proposals) ? 1 : 0;
    std::string latitude = QuestionOf(QuestionId::Latitude).firstProposal;
    // German decimal comma: 52.5 would read 52,5.
    std::replace(latitude.begin(), latitude.end(), '.', ',');
    // The shell expands the braces to that many arguments, and printf repeats its format for each;
    // %.0s prints nothing of the argument. With {1..3} three empty lines come out.
    return "Beispiel, alle Vorschl\xE4ge (Breite " + latitude + "\xB0):\n  printf '\\n%.0s' {1.." +
           std::to_string(asked) + "} | sternkarte-batch\n";
}

std::string BatchUsage() {
    return std::string(BatchIntro) + "\n" + AnswerList() + "\n" + DefaultsExample() + "\n" + BatchStatus;
}

}  // namespace

// The first argument that asks for help or version, or is refused, settles the result: "--help
// --foo" shows the help, "--foo --help" is refused.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments, ProgramKind kind,
                             const std::string& programName) {
    CommandLine line;
    bool optionsEnded = false;  // after "--"
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        // The programs take no plain arguments, so whatever follows "--" is refused, a second "--"
        // included.
        if (optionsEnded) return Refused(StrayArgument(argument, kind), programName);
        if (argument == "-h" || argument == "--help") {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (argument == "--version") {
            line.action = CommandLine::Action::Version;
            return line;
        }
        if (argument == "--bilderordner") {
            line.folder = CommandLine::Folder::Pictures;
            // Removes the path of an earlier -C, since the last choice counts.
            line.folderPath.clear();
            continue;
        }
        std::optional<std::string> folder;
        if (argument == "-C" || argument == "--ordner") {
            if (i + 1 == arguments.size())
                return Refused("Die Option " + argument + " braucht einen Ordner", programName);
            // The next argument is taken whatever it looks like: "-C --help" means a folder called
            // "--help". Advancing i keeps it from being read again as an option.
            folder = arguments[++i];
        } else if (argument.starts_with("--ordner=")) {
            // 9 is the length of "--ordner=". Nothing after the equals sign gives an empty path,
            // which still counts as a given folder.
            folder = argument.substr(9);
        } else if (argument.starts_with("-C")) {
            // The bare "-C" was handled above, so at least one character follows here.
            folder = argument.substr(2);
        }
        // The optional tells an empty path from an argument that names no folder at all.
        if (folder) {
            line.folder = CommandLine::Folder::Given;
            line.folderPath = *folder;
            continue;
        }
        // A lone "-" is reported as a stray argument, not as an unknown option.
        if (argument.starts_with('-') && argument != "-")
            return Refused("Unbekannte Option " + Quoted(argument), programName);
        return Refused(StrayArgument(argument, kind), programName);
    }
    return line;
}

std::string UsageText(ProgramKind kind, const std::string& programName) {
    const bool batch = kind == ProgramKind::Batch;
    return "Aufruf: " + programName + " [OPTION]..." + (batch ? " < ANTWORTEN" : "") + "\n" +
           (batch ? BatchUsage() : WindowUsage) +
           "\n"
           "Optionen:\n"
           "  -C, --ordner ORDNER  in ORDNER arbeiten (er wird angelegt, wenn er fehlt)\n"
           "      --bilderordner   im Ordner Sternkarten des Bilderordners arbeiten\n"
           "  -h, --help           diese Hilfe zeigen\n"
           "      --version        Name und Version zeigen\n"
           "\n"
           "Mehr in der Handbuchseite: man " +
           (batch ? "sternkarte-batch" : "sternkarte") + "\n";
}

// Joined with its neighbours at compile time, so STERNKARTE_VERSION must be defined as a string
// literal.
std::string VersionText(const std::string& programName) { return programName + " " STERNKARTE_VERSION "\n"; }

std::optional<int> HandleCommandLine(int argc, char** argv, ProgramKind kind) {
    // Skips the program's name; with argc 0 both ends of the range are argv and the list is empty.
    const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + (argc > 0), argv + argc), kind,
                                              Messages.programName);
    switch (line.action) {
        case CommandLine::Action::Refuse:
            PrintMessage(line.refusal);
            return ExitBadInput;
        case CommandLine::Action::Help:
        case CommandLine::Action::Version: {
            const std::string text = line.action == CommandLine::Action::Help
                                         ? UsageText(kind, Messages.programName)
                                         : VersionText(Messages.programName);
            // fputs may only fill the buffer, so a full disk can show up first at the flush. Both
            // must succeed before the status says done.
            if (std::fputs(Windows1252ToUtf8(text).c_str(), stdout) >= 0 && std::fflush(stdout) == 0)
                return ExitDone;
            PrintMessage("Fehler beim Schreiben der Ausgabe: " + SystemErrorReason(errno) + ".");
            return ExitFailed;
        }
        case CommandLine::Action::Run: break;
    }
    if (line.folder == CommandLine::Folder::AsStarted) return std::nullopt;
    const std::string folder = line.folder == CommandLine::Folder::Given ? line.folderPath
                                                                          : ChartsInPictures(UserPicturesFolder());
    // The sheets go to the process's current folder, so it is entered here, before the program
    // itself runs. A refusal text means it could not be used, and that ends with the status of a
    // bad argument.
    if (const auto refusal = EnterWorkFolder(folder)) {
        PrintMessage(*refusal);
        return ExitBadInput;
    }
    return std::nullopt;
}
