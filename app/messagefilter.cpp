#include "app/messagefilter.h"

#include <cstdio>
#include <cstdlib>  // std::_Exit
#include <vector>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "app/displayserver.h"

namespace {

// Only where the environment names the display server can it be missing;
// elsewhere a plugin that fails to load is a broken install, as Qt says.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
constexpr bool startNeedsDisplayServer = true;
#else
constexpr bool startNeedsDisplayServer = false;
#endif

// QMessageLogContext cannot be copied, and its strings need not outlive the
// call, so a held message keeps copies of them.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

QtMessageHandler next = nullptr;
bool holding = false;
bool platformNamed = false;
std::vector<HeldMessage> held;

bool IsFontShapingWarning(QtMsgType type, const QString& text)
{
    return type == QtWarningMsg
        && text.trimmed().startsWith(QLatin1String("OpenType support missing for"));
}

bool NamesPlatform(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    // Qt takes its options with one dash or two.
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

void Deliver(const HeldMessage& m)
{
    const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                     m.category.constData());
    next(m.type, context, m.text);
}

// Qt is half started: nothing of it may run on the way out.
[[noreturn]] void EndFailedStart()
{
    if (!platformNamed && !DisplayServerAnswers())
        std::fputs("funcgraph: cannot open a display (DISPLAY or WAYLAND_DISPLAY)\n", stderr);
    else
        ReleaseStartMessages();
    std::_Exit(1);
}

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (IsFontShapingWarning(type, text))
        return;
    if (!holding)
        return next(type, context, text);
    held.push_back({type, context.file, context.line, context.function, context.category, text});
    if (type == QtFatalMsg)
        EndFailedStart();
}

}  // namespace

void FilterMessages()
{
    // Installed twice, Filter would become its own next and never return.
    if (!next)
        next = qInstallMessageHandler(Filter);
}

void HoldStartMessages(int argc, char* argv[])
{
    FilterMessages();
    holding = startNeedsDisplayServer;
    platformNamed = NamesPlatform(argc, argv);
}

void ReleaseStartMessages()
{
    holding = false;
    for (const HeldMessage& m : held)
        Deliver(m);
    held.clear();
}
