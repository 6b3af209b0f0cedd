/*
 * Checks what the programs do before their real work: reading the arguments, wording the help and
 * choosing the folder to work in. ParseCommandLine and UsageText are tested on their results
 * alone, with the kind of program and its name passed in. EnterWorkFolder really makes folders and
 * changes the process's current folder, so its tests start in a WorkingFolder of their own and
 * compare current_path afterwards. PicturesFolder gets its sources as values and a function, so
 * its cases need no real home folder. Refusals are matched by a telling part of their German text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "base/text_lines.h"
#include "shell/command_line.h"
#include "shell/pictures_folder.h"
#include "shell/work_folder.h"
#include "support/working_folder.h"

namespace {

using Action = CommandLine::Action;
using Folder = CommandLine::Folder;

TEST(CommandLine, ReadsTheArgumentsInOrder) {
    // An empty refusalNames stands in the rows that are not refused, where it is not looked at.
    const struct {
        std::vector<std::string> arguments;
        Action action;
        Folder folder;
        const char* folderPath;
        const char* refusalNames;  // a text the refusal must hold
    } cases[] = {
        {{}, Action::Run, Folder::AsStarted, "", ""},
        {{"-h"}, Action::Help, Folder::AsStarted, "", ""},
        {{"--help"}, Action::Help, Folder::AsStarted, "", ""},
        {{"--version"}, Action::Version, Folder::AsStarted, "", ""},
        // The first of help, version and a refusal decides.
        {{"--help", "--frob"}, Action::Help, Folder::AsStarted, "", ""},
        {{"--frob", "--help"}, Action::Refuse, Folder::AsStarted, "", "\"--frob\""},
        {{"--version", "-h"}, Action::Version, Folder::AsStarted, "", ""},
        {{"-C", "Karten"}, Action::Run, Folder::Given, "Karten", ""},
        {{"-CKarten"}, Action::Run, Folder::Given, "Karten", ""},
        {{"--ordner", "/tmp/Sternkarten"}, Action::Run, Folder::Given, "/tmp/Sternkarten", ""},
        {{"--ordner=mit Leerzeichen"}, Action::Run, Folder::Given, "mit Leerzeichen", ""},
        {{"--ordner", "-h"}, Action::Run, Folder::Given, "-h", ""},  // the folder, not the option
        {{"--bilderordner"}, Action::Run, Folder::Pictures, "", ""},
        // The last folder given counts.
        {{"-C", "a", "--bilderordner"}, Action::Run, Folder::Pictures, "", ""},
        {{"--bilderordner", "-C", "b"}, Action::Run, Folder::Given, "b", ""},
        {{"-C", "a", "--ordner=b"}, Action::Run, Folder::Given, "b", ""},
        {{"-C"}, Action::Refuse, Folder::AsStarted, "", "-C braucht einen Ordner"},
        {{"-C", "a", "--ordner"}, Action::Refuse, Folder::AsStarted, "", "--ordner braucht einen Ordner"},
        {{"extra"}, Action::Refuse, Folder::AsStarted, "", "Argument \"extra\""},
        {{"-"}, Action::Refuse, Folder::AsStarted, "", "Argument \"-\""},
        {{"-x"}, Action::Refuse, Folder::AsStarted, "", "Option \"-x\""},
        {{"--Help"}, Action::Refuse, Folder::AsStarted, "", "Option \"--Help\""},
        {{"--ordne=x"}, Action::Refuse, Folder::AsStarted, "", "Option \"--ordne=x\""},
        {{"--"}, Action::Run, Folder::AsStarted, "", ""},
        {{"--", "--help"}, Action::Refuse, Folder::AsStarted, "", "Argument \"--help\""},
        {{"--", "--"}, Action::Refuse, Folder::AsStarted, "", "Argument \"--\""},
        // A control character in the argument shows as an escape; UTF-8 as the message's letters.
        {{"a\tb"}, Action::Refuse, Folder::AsStarted, "", "\"a\\tb\""},
        {{"M\xC3\xA4rz"}, Action::Refuse, Folder::AsStarted, "", "\"M\xE4rz\""},
    };
    for (const auto& c : cases) {
        // Brackets round each argument show in a failure where one ends, which matters for "mit
        // Leerzeichen" and for no arguments at all.
        std::string shown;
        for (const auto& argument : c.arguments) shown += "[" + argument + "]";
        const CommandLine line = ParseCommandLine(c.arguments, ProgramKind::Batch, "sternkarte-batch");
        EXPECT_EQ(line.action, c.action) << shown;
        // A refusal also gives up a folder read before it: "-C a --ordner" must end with AsStarted
        // and an empty path, although "a" was complete.
        EXPECT_EQ(line.folder, c.folder) << shown;
        EXPECT_EQ(line.folderPath, c.folderPath) << shown;
        if (c.action == Action::Refuse) {
            EXPECT_NE(line.refusal.find(c.refusalNames), std::string::npos) << shown << ": " << line.refusal;
            // Whatever the reason, a refusal must point to the help under the name the parser was
            // given.
            EXPECT_NE(line.refusal.find("sternkarte-batch --help"), std::string::npos) << line.refusal;
        }
    }
}

TEST(CommandLine, TheBatchToolsRefusalPointsToStandardInput) {
    EXPECT_NE(ParseCommandLine({"50"}, ProgramKind::Batch, "sternkarte-batch").refusal.find("Standardeingabe"),
              std::string::npos);
    // The same stray argument, but the window program must leave out the hint at standard input
    // and name itself in the help line.
    const CommandLine window = ParseCommandLine({"50"}, ProgramKind::Window, "sternkarte");
    EXPECT_EQ(window.refusal.find("Standardeingabe"), std::string::npos) << window.refusal;
    EXPECT_NE(window.refusal.find("sternkarte --help"), std::string::npos) << window.refusal;
}

TEST(CommandLine, UsageNamesEveryOptionAndItsManualPage) {
    for (const auto kind : {ProgramKind::Window, ProgramKind::Batch}) {
        const std::string page = kind == ProgramKind::Batch ? "sternkarte-batch" : "sternkarte";
        const std::string usage = UsageText(kind, page);
        for (const char* option : {"-C, --ordner ORDNER", "--bilderordner", "-h, --help", "--version"})
            EXPECT_NE(usage.find(option), std::string::npos) << page << ": " << option;
        // The line feed belongs to the search: without it "man sternkarte" would also be found
        // within "man sternkarte-batch".
        EXPECT_NE(usage.find("man " + page + "\n"), std::string::npos) << usage;
        // Compares two truths, so the word must be in the batch tool's help and must be absent
        // from the window program's.
        EXPECT_EQ(usage.find("Rektaszensionsskala") != std::string::npos, kind == ProgramKind::Batch) << page;
    }
}

// The batch tool's help lists the answers 1 to 18 in order, one a line that
// fits a terminal, each with its form and when it is asked, and its example
// answers as many questions as the first proposals ask.
TEST(CommandLine, BatchUsageListsTheAnswersInOrderWithTheirConditions) {
    const std::string usage = UsageText(ProgramKind::Batch, "sternkarte-batch");
    const std::string heading = "Die Antworten, der Reihe nach:\n";
    const std::size_t start = usage.find(heading);
    // Stops here if the heading is missing, since the position is used to cut out the list below.
    ASSERT_NE(start, std::string::npos) << usage;
    std::vector<std::string> lines;
    std::istringstream list(usage.substr(start + heading.size()));
    // The list ends at the first empty line, so an empty line between two answers would cut it
    // short and fail the count.
    for (std::string line; std::getline(list, line) && !line.empty();) lines.push_back(line);
    ASSERT_EQ(lines.size(), 18u) << usage;
    // The seven answers that depend on an earlier one. A number not listed here must have no "nur
    // bei" in its line.
    const std::map<int, std::string> conditions = {
        {10, "nur bei Z in 9"},  {11, "nur bei Z in 9"},  {13, "nur bei j in 12"}, {15, "nur bei j in 14"},
        {16, "nur bei j in 14"}, {17, "nur bei j in 14"}, {18, "nur bei n in 14"},
    };
    // A sample of the forms, not one for each answer; numbers left out are not checked for theirs.
    const std::map<int, std::string> forms = {{1, "(j/n)"}, {2, "in Grad"}, {9, "(Z/O)"}, {17, "(hh.mm)"}};
    for (int number = 1; number <= 18; ++number) {
        const std::string& line = lines[static_cast<std::size_t>(number - 1)];
        // The blank after the number tells 1 from 10 to 18, and trimming allows the numbers to be
        // indented.
        EXPECT_TRUE(Trimmed(line).starts_with(std::to_string(number) + " ")) << line;
        EXPECT_LE(line.size(), 79u) << line;
        const auto condition = conditions.find(number);
        if (condition == conditions.end()) {
            EXPECT_EQ(line.find("nur bei"), std::string::npos) << line;
        } else {
            // The condition must close the line, set off by at least two blanks from the text
            // before it.
            EXPECT_TRUE(line.ends_with("  " + condition->second)) << line;
        }
        const auto form = forms.find(number);
        if (form != forms.end()) {
            EXPECT_NE(line.find(form->second), std::string::npos) << line;
        }
    }
    // printf repeats its format for each of the fifteen arguments, and %.0s prints none of them,
    // so fifteen empty lines come out, one for each question. That is the eleven unconditional
    // answers and four of the seven conditional ones.
    EXPECT_NE(usage.find("printf '\\n%.0s' {1..15} | sternkarte-batch\n"), std::string::npos) << usage;
}

TEST(WorkFolder, IsMadeWithTheFoldersAboveIt) {
    testsupport::WorkingFolder start(false);
    // No value means the folder was entered; otherwise the result holds the refusal's text. The
    // path is relative, so it is made below the start folder.
    ASSERT_EQ(EnterWorkFolder("neu/tiefer/Karten"), std::nullopt);
    EXPECT_EQ(std::filesystem::current_path(), start.path() / "neu/tiefer/Karten");
    // Back to the start, so that the second call has to do the change of folder itself.
    std::filesystem::current_path(start.path());
    ASSERT_EQ(EnterWorkFolder((start.path() / "neu").string() + "/"), std::nullopt);  // one that is there
    // The slash at the end of the path given does not show in the current folder.
    EXPECT_EQ(std::filesystem::current_path(), start.path() / "neu");
}

TEST(WorkFolder, ThatCannotBeUsedIsNamedWithItsReasonAndNotEntered) {
    testsupport::WorkingFolder start(false);
    // The temporary stream closes at the end of the statement, so the file is there before the
    // cases use it as a folder and as a part of a path.
    std::ofstream("Datei") << "x";
    const struct {
        const char* path;
        const char* reason;
    } cases[] = {
        {"Datei", "\"Datei\" kann nicht benutzt werden: es ist kein Ordner."},
        {"Datei/Karten", "\"Datei/Karten\" kann nicht benutzt werden: ein Teil des Pfades ist kein Ordner."},
        {"", "kein Name"},
    };
    for (const auto& c : cases) {
        // An empty path is refused too and not taken for the current folder.
        const auto refusal = EnterWorkFolder(c.path);
        ASSERT_TRUE(refusal) << c.path;
        EXPECT_NE(refusal->find(c.reason), std::string::npos) << *refusal;
        // Also keeps the cases apart: their paths are relative, so a folder entered by one would
        // change what the next one names.
        EXPECT_EQ(std::filesystem::current_path(), start.path()) << c.path;
    }
}

TEST(WorkFolder, WithoutWritePermissionIsRefused) {
    // Permission bits do not hold root back, so the refusals expected below would not come.
    if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    testsupport::WorkingFolder start(false);
    std::filesystem::create_directory("fest");
    // May be listed and passed through but not written to.
    chmod("fest", 0555);
    const auto refusal = EnterWorkFolder("fest");
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find("keine Schreibberechtigung"), std::string::npos) << *refusal;
    // A different refusal from the one above: there the folder exists but cannot be written to,
    // here the new one cannot be made inside it.
    const auto below = EnterWorkFolder("fest/neu");
    ASSERT_TRUE(below);
    EXPECT_NE(below->find("keine Berechtigung, ihn anzulegen"), std::string::npos) << *below;
    EXPECT_EQ(std::filesystem::current_path(), start.path());
    chmod("fest", 0755);
}

TEST(PicturesFolder, FollowsTheUserDirectoriesThenTheFoldersThere) {
    // A usable entry in userDirs decides even if its folder does not exist; several rows have no
    // folders at all. Without one, a Bilder or Pictures folder that is there is taken, Bilder
    // first even for en_GB. If neither is there, the language decides: de_CH gives Bilder, while
    // C.UTF-8 and an empty language give Pictures.
    const struct {
        const char* userDirs;  // nullptr: no file
        std::set<std::string> folders;
        const char* language;
        const char* expected;
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", {}, "", "/home/anna/Bilder"},
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
         "XDG_PICTURES_DIR=\"$HOME/Fotos/\"\n",
         {}, "", "/home/anna/Fotos"},
        {"XDG_PICTURES_DIR=\"/srv/bilder/anna\"", {}, "", "/srv/bilder/anna"},
        {"  XDG_PICTURES_DIR=\"$HOME/Meine \\\"Bilder\\\"\"\n", {}, "", "/home/anna/Meine \"Bilder\""},
        {"XDG_PICTURES_DIR=\"$HOME/a\"\nXDG_PICTURES_DIR=\"$HOME/b\"\n", {}, "", "/home/anna/b"},  // the last
        // A disabled pictures folder is the home folder, as xdg-user-dir says.
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", {}, "", "/home/anna"},
        // Values of neither form, and an unclosed quote, are passed over.
        {"XDG_PICTURES_DIR=\"Bilder\"\nXDG_PICTURES_DIR=\"~/Bilder\"\nXDG_PICTURES_DIR=\"$HOME/x\n",
         {"/home/anna/Pictures"}, "de_DE.UTF-8", "/home/anna/Pictures"},
        {"XDG_PICTURES_DIR_OLD=\"$HOME/alt\"\n#XDG_PICTURES_DIR=\"$HOME/aus\"\n", {}, "", "/home/anna/Pictures"},
        {nullptr, {"/home/anna/Bilder", "/home/anna/Pictures"}, "en_GB.UTF-8", "/home/anna/Bilder"},
        {nullptr, {"/home/anna/Pictures"}, "de_AT.UTF-8", "/home/anna/Pictures"},
        {nullptr, {}, "de_CH.UTF-8", "/home/anna/Bilder"},
        {nullptr, {}, "C.UTF-8", "/home/anna/Pictures"},
        {nullptr, {}, "", "/home/anna/Pictures"},
    };
    for (const auto& c : cases) {
        PicturesFolderSources sources;
        // The slash at the end must not be doubled in the result: "$HOME/Bilder" has to become
        // "/home/anna/Bilder".
        sources.home = "/home/anna/";
        // Left unset for nullptr, so that a missing file differs from one that lacks the entry.
        if (c.userDirs) sources.userDirs = c.userDirs;
        sources.language = c.language;
        // Stands in for the file system and compares paths letter by letter, so a path asked for
        // with a doubled slash would count as missing.
        sources.isFolder = [&](const std::string& path) { return c.folders.contains(path); };
        EXPECT_EQ(PicturesFolder(sources), c.expected) << (c.userDirs ? c.userDirs : "(no file)") << c.language;
    }
    EXPECT_EQ(ChartsInPictures("/home/anna/Bilder"), "/home/anna/Bilder/Sternkarten");
}

}  // namespace
