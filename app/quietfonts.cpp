#include "app/quietfonts.h"

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler next = nullptr;

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg
        && message.trimmed().startsWith(QLatin1String("OpenType support missing for")))
        return;
    next(type, context, message);
}

}  // namespace

void DropFontShapingWarnings()
{
    // Installed twice, Handle would become its own next and never return.
    if (next)
        return;
    next = qInstallMessageHandler(Handle);
}
