// The command line as GNU programs take it: options in either form, before
// or after the files, "--" ending them, and every mistake a usage error that
// says what is wrong. The parser runs again and again in one process here,
// as it keeps its place in the C library between calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command_line.h"
#include "unit/cli/command_lines.h"

namespace {

using Action = CommandLine::Action;
using Arguments = std::vector<std::string>;

TEST(CommandLineTest, TellsTheActionAndTheFiles) {
    struct Case {
        Arguments arguments;
        Action action;
        Arguments files;
        // Last with a default, so that only the rows that ask for a command's help need to name a
        // topic. The other rows thereby check that the topic stays at Program.
        HelpTopic topic = HelpTopic::Program;
    };
    // A lone "-" counts as a file, not an option. After "--" even the word "check" is a file name,
    // and a second "--" is one too. "--he" shows that a long option may be shortened. Help ends
    // the parse where it stands: "--bogus" after "-h" is not reported, and neither is the second
    // file given to simulate, as files are counted only after the options.
    const Case cases[] = {
        {{}, Action::Editor, {}},
        {{"--"}, Action::Editor, {}},
        {{"s.q-a"}, Action::OpenFile, {"s.q-a"}},
        {{"-"}, Action::OpenFile, {"-"}},
        {{"--", "-odd.q-a"}, Action::OpenFile, {"-odd.q-a"}},
        {{"--", "check"}, Action::OpenFile, {"check"}},
        {{"--help"}, Action::Help, {}},
        {{"-h"}, Action::Help, {}},
        {{"--he"}, Action::Help, {}},
        {{"--version"}, Action::Version, {}},
        {{"-V"}, Action::Version, {}},
        {{"check", "a.q-a", "b.q-a"}, Action::Check, {"a.q-a", "b.q-a"}},
        {{"check", "a.q-a", "--format=json", "b.q-a"}, Action::Check, {"a.q-a", "b.q-a"}},
        {{"check", "--format", "json", "a.q-a"}, Action::Check, {"a.q-a"}},
        {{"check", "--", "--format=json", "-"}, Action::Check, {"--format=json", "-"}},
        {{"check", "a.q-a", "--", "-b.q-a"}, Action::Check, {"a.q-a", "-b.q-a"}},
        {{"check", "--", "--"}, Action::Check, {"--"}},
        {{"simulate", "s.q-a", "--answers", "a.txt"}, Action::Simulate, {"s.q-a"}},
        {{"simulate", "--answers=a.txt", "--", "--s.q-a"}, Action::Simulate, {"--s.q-a"}},
        {{"check", "--help"}, Action::Help, {}, HelpTopic::Check},
        {{"check", "a.q-a", "-h", "--bogus"}, Action::Help, {}, HelpTopic::Check},
        {{"simulate", "--help"}, Action::Help, {}, HelpTopic::Simulate},
        {{"simulate", "s.q-a", "s.q-a", "-h"}, Action::Help, {}, HelpTopic::Simulate},
        {{"check", "--version"}, Action::Version, {}},
        {{"simulate", "-V"}, Action::Version, {}},
    };
    for (const Case& c : cases) {
        CommandLine line = parseCommandLine(c.arguments);
        // The problem text is printed along with the action, so a row wrongly taken as a mistake
        // shows at once what the parser objected to.
        EXPECT_EQ(line.action, c.action) << shown(c.arguments) << " " << line.problem;
        EXPECT_EQ(line.files, c.files) << shown(c.arguments);
        EXPECT_EQ(line.helpTopic, c.topic) << shown(c.arguments);
    }
}

TEST(CommandLineTest, SetsTheOptionsOfCheck) {
    struct Case {
        Arguments arguments;
        CheckFormat format;
        Severity showFrom;
        Severity failOn;
    };
    // The first row gives the defaults: text, everything from notes up shown, and failure from
    // warnings up. When an option is repeated the last one counts, so sarif followed by text is
    // text. "--sev" and "--fail" are accepted because each fits one option of check only.
    const Case cases[] = {
        {{"check", "f"}, CheckFormat::Text, Severity::Note, Severity::Warning},
        {{"check", "--format=json", "f"}, CheckFormat::Json, Severity::Note, Severity::Warning},
        {{"check", "f", "--format", "sarif"},
         CheckFormat::Sarif,
         Severity::Note,
         Severity::Warning},
        {{"check", "--format=sarif", "--format=text", "f"},
         CheckFormat::Text,
         Severity::Note,
         Severity::Warning},
        {{"check", "--severity", "error", "f", "--fail-on=note"},
         CheckFormat::Text,
         Severity::Error,
         Severity::Note},
        {{"check", "--sev=warning", "--fail=error", "f"},
         CheckFormat::Text,
         Severity::Warning,
         Severity::Error},
    };
    for (const Case& c : cases) {
        CommandLine line = parseCommandLine(c.arguments);
        // Stops the test, since the check options say nothing when the line was not taken as
        // check.
        ASSERT_EQ(line.action, Action::Check) << shown(c.arguments) << " " << line.problem;
        // --severity sets what is shown and --fail-on what makes the run fail. They are
        // independent: one row shows errors only and yet fails on notes.
        EXPECT_EQ(line.check.format, c.format) << shown(c.arguments);
        EXPECT_EQ(line.check.showFrom, c.showFrom) << shown(c.arguments);
        EXPECT_EQ(line.check.failOn, c.failOn) << shown(c.arguments);
    }
}

TEST(CommandLineTest, SetsTheOptionsOfSimulateInEitherForm) {
    // The same options twice, with the value as the next word and then after "=". In
    // "--flags=A=1,3" the first "=" ends the option's name and the second belongs to the value.
    // The script comes first in one form and last in the other.
    const Arguments forms[] = {
        {"simulate", "s.q-a", "--answers", "a.txt", "--asw", "o.asw", "--listing", "l.txt",
         "--level", "20", "--flags", "A=1,3", "--flags", "c=8", "--color", "always"},
        {"simulate", "--answers=a.txt", "--asw=o.asw", "--listing=l.txt", "--level=20",
         "--flags=A=1,3", "--flags=c=8", "--color=always", "s.q-a"},
    };
    for (const Arguments& arguments : forms) {
        CommandLine line = parseCommandLine(arguments);
        ASSERT_EQ(line.action, Action::Simulate) << shown(arguments) << " " << line.problem;
        const SimulateOptions& options = line.simulate;
        EXPECT_EQ(line.files, Arguments{"s.q-a"});
        EXPECT_EQ(options.answers, "a.txt");
        EXPECT_EQ(options.answerFile, "o.asw");
        EXPECT_TRUE(options.answerFileGiven);
        EXPECT_EQ(options.listing, "l.txt");
        // The level is checked while parsing but kept as the text that was typed.
        EXPECT_EQ(options.level, "20");
        // Sets A to D are entries 0 to 3, and flags 1 to 8 are places 0 to 7 in a set. "A=1,3"
        // marks places 0 and 2 of the first set, and "c=8" the last place of the third, a small
        // letter being accepted. The second --flags adds to the first and does not replace it, and
        // set B stays untouched. Each set must end in a null character to be compared as a C
        // string.
        EXPECT_STREQ(options.flags[0].data(), "X-X-----");
        EXPECT_STREQ(options.flags[1].data(), "--------");
        EXPECT_STREQ(options.flags[2].data(), "-------X");
        EXPECT_TRUE(options.colour);
    }

    // A line with no options at all, so each member still has the value it started with.
    const SimulateOptions defaults = parseCommandLine({"simulate", "s.q-a"}).simulate;
    EXPECT_EQ(defaults.answers, "");
    EXPECT_EQ(defaults.answerFile, "sim_zem.asw");
    // The name alone cannot tell whether the user chose it, as --asw could name the default file
    // too. This flag keeps the two apart.
    EXPECT_FALSE(defaults.answerFileGiven) << "F2's file, found as F2 finds it";
    EXPECT_EQ(defaults.listing, "");
    EXPECT_EQ(defaults.level, "0");
    for (const FlagSet& set : defaults.flags) {
        EXPECT_STREQ(set.data(), "--------");
    }
    EXPECT_FALSE(defaults.colour);
    // As the next word after an option that needs a value, "-" is that value and not a second
    // file.
    EXPECT_EQ(parseCommandLine({"simulate", "s.q-a", "--answers", "-"}).simulate.answers, "-");
    // Standard input once, and standard output for both outputs, is no mistake.
    EXPECT_EQ(parseCommandLine({"simulate", "s.q-a", "--expect=-", "--answers=a"}).action,
              Action::Simulate);
    EXPECT_EQ(
        parseCommandLine({"simulate", "s.q-a", "--answers=-", "--asw=-", "--listing=-"}).action,
        Action::Simulate);
    // One "-" among other files is allowed and keeps its place in the list. Two of them are a
    // mistake, as the next test shows.
    EXPECT_EQ(parseCommandLine({"check", "-", "a.q-a"}).files, (Arguments{"-", "a.q-a"}));
    EXPECT_FALSE(parseCommandLine({"simulate", "s.q-a", "--color=never"}).simulate.colour);
}

TEST(CommandLineTest, EachMistakeIsAUsageErrorThatNamesIt) {
    // These texts are shared by several rows. The problem puts the refused value in quotes before
    // them, so the user sees both what was typed and what is accepted.
    const std::string flagForm = "flags are set as A=1,3 (a set A to D, flags 1 to 8)";
    // There are two separate limits: "32001" has five characters but is too large, while "000020"
    // is only 20 but has six characters.
    const std::string levelRange =
        "the security level is a number from 0 to 32000 in at most 5 characters";
    const std::string severities = "is error, warning or note";
    struct Case {
        Arguments arguments;
        std::string problem;
    };
    // The first mistake in reading order is the one reported, so a bad option before "--help" wins
    // over the help. A short option is named by its long form, as "-h" is by '--help'. An empty
    // value ("--format=") and a missing one ("--format") get different messages. Severity names
    // must match in case, so "Error" is refused. Among the flags, 0 and 9 lie just outside 1 to 8,
    // and a comma must be followed by a number. Standard input is judged by the final values:
    // "--answers=a" followed by "--answers=-" still clashes with "--expect=-".
    const Case cases[] = {
        {{"--colour"}, "unknown option '--colour'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--version", "now"}, "too many arguments after '--version'"},
        {{"-h", "--version"}, "too many arguments after '--help'"},
        {{"--help=me"}, "'--help' takes no value"},
        {{"a.q-a", "b.q-a"}, "too many arguments: one FILE to edit, or check FILE..."},
        {{"check"}, "check needs at least one FILE"},
        {{"check", "--format=json"}, "check needs at least one FILE"},
        {{"check", "--format=xml", "f"}, "'xml': --format is text, json or sarif"},
        {{"check", "f", "--format="}, "'': --format is text, json or sarif"},
        {{"check", "f", "--format"}, "'--format' needs a value"},
        {{"check", "f", "--severity=loud"}, "'loud': --severity " + severities},
        {{"check", "f", "--fail-on", "Error"}, "'Error': --fail-on " + severities},
        {{"check", "--f=json", "f"}, "'--f' is ambiguous: --format or --fail-on"},
        {{"check", "--colour", "f"}, "unknown option '--colour' for check"},
        {{"check", "-x", "f"}, "unknown option '-x' for check"},
        {{"check", "--bogus", "--help"}, "unknown option '--bogus' for check"},
        {{"check", "--format=xml", "--help"}, "'xml': --format is text, json or sarif"},
        {{"simulate"}, "simulate needs one FILE"},
        {{"simulate", "s.q-a", "t.q-a"}, "simulate needs one FILE"},
        {{"simulate", "s.q-a", "--answers"}, "'--answers' needs a value"},
        {{"simulate", "s.q-a", "--colour"}, "unknown option '--colour' for simulate"},
        {{"simulate", "s.q-a", "--color=bogus"}, "'bogus': --color is always, never or auto"},
        {{"simulate", "s.q-a", "--flags", "E=1"}, "'E=1': " + flagForm},
        {{"simulate", "s.q-a", "--flags=A=9"}, "'A=9': " + flagForm},
        {{"simulate", "s.q-a", "--flags=A=0"}, "'A=0': " + flagForm},
        {{"simulate", "s.q-a", "--flags=A1"}, "'A1': " + flagForm},
        {{"simulate", "s.q-a", "--flags=A=1,"}, "'A=1,': " + flagForm},
        {{"simulate", "s.q-a", "--level", "32001"}, "'32001': " + levelRange},
        {{"simulate", "s.q-a", "--level=-1"}, "'-1': " + levelRange},
        {{"simulate", "s.q-a", "--level=x"}, "'x': " + levelRange},
        {{"simulate", "s.q-a", "--level=000020"}, "'000020': " + levelRange},
        {{"check", "-", "a.q-a", "-"}, "check reads standard input ('-') as one FILE only"},
        {{"simulate", "s.q-a", "--answers", "-", "--expect", "-"},
         "simulate reads standard input ('-') for --answers or --expect, not both"},
        {{"simulate", "--expect=-", "s.q-a", "--answers=a", "--answers=-"},
         "simulate reads standard input ('-') for --answers or --expect, not both"},
        {{"simulate", "s.q-a", "--asw="}, "--asw needs a path: an empty one names no file"},
        {{"simulate", "s.q-a", "--listing", ""},
         "--listing needs a path: an empty one names no file"},
        {{"simulate", "s.q-a", "--answers="}, "--answers needs a path: an empty one names no file"},
    };
    for (const Case& c : cases) {
        CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.action, Action::UsageError) << shown(c.arguments);
        // The whole text is compared, so changing the wording of a message means changing its row
        // here.
        EXPECT_EQ(line.problem, c.problem) << shown(c.arguments);
    }
    // The parser's problem carries neither the program's name nor a line break. Both are added
    // here, with the hint on a line of its own.
    EXPECT_EQ(usageErrorText("check needs at least one FILE"),
              "zemlor: check needs at least one FILE\nTry 'zemlor --help'.\n");
}

// A parse that stopped inside a group of letters ("-xV") leaves the C
// library's place there; the next one must start from its own first word.
TEST(CommandLineTest, AParseStartsAfreshAfterOneThatStoppedHalfway) {
    // The unknown "x" ends this parse with "V" still unread in the same word.
    EXPECT_EQ(parseCommandLine({"check", "-xV", "a.q-a"}).problem, "unknown option '-x' for check");
    // If the old place were kept, that "V" would be read first and the action would be Version.
    // The arguments differ from those before, so files left over from the first call would show as
    // well.
    CommandLine next = parseCommandLine({"check", "b.q-a"});
    EXPECT_EQ(next.action, Action::Check) << next.problem;
    EXPECT_EQ(next.files, Arguments{"b.q-a"});
}

// Every option of the commands and every exit status is in the help.
TEST(CommandLineTest, TheHelpOfEachCommandNamesItsOptionsAndExitStatuses) {
    struct Case {
        HelpTopic topic;
        Arguments named;
    };
    // Parts of the help text, not whole lines, so its layout may change while these words must
    // stay.
    const Arguments checkNames = {"--format=", "sarif", "--severity=", "--fail-on=",
                                  "FILE:LINE:COL: SEVERITY: MESSAGE [CODE]"};
    const Arguments simulateNames = {"--answers=", "--flags=", "--level=",   "--asw=", "--listing=",
                                     "--expect=",  "--color=", "0 to 32000", "A to D"};
    const Case cases[] = {
        {HelpTopic::Check, checkNames},
        {HelpTopic::Simulate, simulateNames},
    };
    for (const Case& c : cases) {
        // The names must be found both in the command's own help and in the full text that
        // usageText() gives without a topic. An option added to one of them alone would fail here.
        const std::string help = usageText(c.topic);
        for (const std::string& name : c.named) {
            EXPECT_NE(help.find(name), std::string::npos) << name;
            EXPECT_NE(usageText().find(name), std::string::npos) << name;
        }
        for (const char* common : {"-h, --help", "-V, --version", "'--' ends them"}) {
            EXPECT_NE(help.find(common), std::string::npos) << common;
        }
    }
    const std::string check = usageText(HelpTopic::Check);
    // The two spaces and the number are part of the search, which ties each meaning to its exit
    // status. The same words listed under another number would not be found.
    EXPECT_NE(check.find("  1  a finding at or above --fail-on"), std::string::npos) << check;
    EXPECT_NE(check.find("  2  a file cannot be read, or the command line is wrong"),
              std::string::npos);
    const std::string simulate = usageText(HelpTopic::Simulate);
    // Some entries are only the wording, without a status number, so for those just their presence
    // is checked and not the status they stand under.
    for (const char* status :
         {"  0  the run reached its end", "  1  an answer was missing or refused",
          "the answers or the expected answer file", "output file could not be written",
          "differs from --expect",
          "  2  the script cannot be read, or the command line is wrong"}) {
        EXPECT_NE(simulate.find(status), std::string::npos) << status;
        EXPECT_NE(usageText().find(status), std::string::npos) << status;
    }
    // Output that cannot be written also ends in status 2, and the help of each topic listed here
    // has to say so, Paths and Lsp included.
    const std::string lost = "  2  also when standard output or error cannot be written";
    for (HelpTopic topic :
         {HelpTopic::Check, HelpTopic::Simulate, HelpTopic::Paths, HelpTopic::Lsp}) {
        EXPECT_NE(usageText(topic).find(lost), std::string::npos) << usageText(topic);
    }
}

}  // namespace
