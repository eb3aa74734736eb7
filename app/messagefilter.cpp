#include "app/messagefilter.h"

#include <algorithm>  // std::any_of
#include <cstdio>
#include <cstdlib>  // std::_Exit
#include <iterator>  // std::begin, std::end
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

// A warning of Qt's that is dropped: its text starts with `start` and holds
// `holds` (see FilterMessages).
struct DroppedWarning {
    const char* start;
    const char* holds;
};

constexpr DroppedWarning droppedWarnings[] = {
    {"OpenType support missing for", ""},
    {"Unable to allocate space for place-holder glyph", ""},
    {"QWidgetLineControl::setSelection: Invalid start position", ""},
    {"QStandardPaths: XDG_RUNTIME_DIR not set", ""},
    {"QSpiApplication::keyEventError", "org.freedesktop.DBus.Error.Disconnected"},
    {"QSpiApplication::keyEventError", "org.freedesktop.DBus.Error.NoReply"},
};

bool IsDropped(QtMsgType type, const QString& text)
{
    if (type != QtWarningMsg)
        return false;
    const QString trimmed = text.trimmed();
    return std::any_of(std::begin(droppedWarnings), std::end(droppedWarnings),
                       [&](const DroppedWarning& d) {
                           return trimmed.startsWith(QLatin1String(d.start))
                               && trimmed.contains(QLatin1String(d.holds));
                       });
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

// Qt's handler is a plain function, so all that the filter keeps is this one
// object, which the handler reaches through The().
class MessageFilter {
public:
    static MessageFilter& The()
    {
        // Never destroyed: Qt may still write while the process's statics go.
        static MessageFilter* const filter = new MessageFilter;
        return *filter;
    }

    void Install()
    {
        // Installed twice, Handle would become its own next and never return.
        if (!next)
            next = qInstallMessageHandler(Handle);
    }

    void Hold(bool namedPlatform)
    {
        holding = startNeedsDisplayServer;
        platformNamed = namedPlatform;
    }

    void Release()
    {
        holding = false;
        for (const HeldMessage& m : held)
            Deliver(m);
        held.clear();
    }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        The().Take(type, context, text);
    }

    void Take(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (IsDropped(type, text))
            return;
        if (!holding)
            return next(type, context, text);
        held.push_back({type, context.file, context.line, context.function, context.category, text});
        if (type == QtFatalMsg)
            EndFailedStart();
    }

    void Deliver(const HeldMessage& m) const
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
            Release();
        std::_Exit(1);
    }

    QtMessageHandler next = nullptr;
    bool holding = false;
    bool platformNamed = false;
    std::vector<HeldMessage> held;
};

}  // namespace

void FilterMessages()
{
    MessageFilter::The().Install();
}

void HoldStartMessages(int argc, char* argv[])
{
    MessageFilter::The().Install();
    MessageFilter::The().Hold(NamesPlatform(argc, argv));
}

void ReleaseStartMessages()
{
    MessageFilter::The().Release();
}
