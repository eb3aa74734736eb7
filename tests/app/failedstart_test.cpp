// A start that Qt cannot finish, where no display server answers: the
// process ends with exit code 1, and its stderr holds only the program's line
// when nothing named a platform, and otherwise Qt's own lines, which name the
// plugin that failed. Each start runs in a process of its own, since it ends
// the process.
#include <gtest/gtest.h>

#include <string>

#include <QLoggingCategory>
#include <QtGlobal>

#include "app/messagefilter.h"

namespace {

Q_LOGGING_CATEGORY(plugin, "qt.qpa.plugin")

struct Case {
    const char* name;
    const char* platformVariable;  // QT_QPA_PLATFORM, unset when null
    const char* argument;  // after the program's name, none when null
    const char* stderrWants;
};

// What Qt says as it fails, as its default handler writes it.
const char qtLines[] =
    "qt.qpa.plugin: Could not find the Qt platform plugin \"bogus\" in \"\"\n"
    "This application failed to start because no Qt platform plugin could be initialized.\n";

const Case cases[] = {
    {"no platform named", nullptr, nullptr,
     "funcgraph: cannot open a display (DISPLAY or WAYLAND_DISPLAY)\n"},
    {"QT_QPA_PLATFORM", "bogus", nullptr, qtLines},
    {"-platform", nullptr, "-platform", qtLines},
    {"--platform", nullptr, "--platform", qtLines},
};

void FailStart(const Case& c)
{
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    if (c.platformVariable)
        qputenv("QT_QPA_PLATFORM", c.platformVariable);
    else
        qunsetenv("QT_QPA_PLATFORM");
    char name[] = "funcgraph";
    std::string argument = c.argument ? c.argument : "";
    char bogus[] = "bogus";
    char* argv[] = {name, argument.data(), bogus, nullptr};
    HoldStartMessages(c.argument ? 3 : 1, argv);
    qCWarning(plugin, "Could not find the Qt platform plugin \"bogus\" in \"\"");
    qFatal("This application failed to start because no Qt platform plugin could be initialized.");
}

TEST(FailedStart, SaysWhatFailed)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(FailStart(c), testing::ExitedWithCode(1),
                    testing::Matcher<const std::string&>(std::string(c.stderrWants)));
    }
}

}  // namespace
