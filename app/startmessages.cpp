#include "app/startmessages.h"

#include <cstdio>
#include <cstdlib>  // std::_Exit
#include <vector>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace {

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
std::vector<HeldMessage> held;

void Deliver(const HeldMessage& m)
{
    const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                     m.category.constData());
    next(m.type, context, m.text);
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        std::fputs("funcgraph: cannot open a display (DISPLAY or WAYLAND_DISPLAY)\n", stderr);
        // Qt is half started: nothing of it may run on the way out.
        std::_Exit(1);
    }
    held.push_back({type, context.file, context.line, context.function, context.category, text});
    if (type == QtFatalMsg)
        ReleaseStartMessages();
}

}  // namespace

// Only where a display server is named by the environment can it be missing;
// elsewhere a plugin that fails to load is a broken install, as Qt says.
void HoldStartMessages()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    next = qInstallMessageHandler(Hold);
#endif
}

void ReleaseStartMessages()
{
    if (!next)
        return;
    qInstallMessageHandler(next);
    for (const HeldMessage& m : held)
        Deliver(m);
    held.clear();
}
