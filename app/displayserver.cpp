#include "app/displayserver.h"

#include <QByteArray>
#include <QtGlobal>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>  // offsetof
#include <cstring>
#include <string>

namespace {

// A socket's name lies in the file system, ending with a NUL byte, or, on
// Linux, in the abstract namespace, where the NUL byte comes first instead:
// the same length either way.
bool Takes(const std::string& path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + (abstract ? 1 : 0), path.data(), path.size());
    const std::size_t length = offsetof(sockaddr_un, sun_path) + path.size() + 1;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // connect() takes the generic address type that every family's address begins with.
    const bool taken = connect(fd, reinterpret_cast<const sockaddr*>(&address),
                               static_cast<socklen_t>(length))
        == 0;
    close(fd);
    return taken;
}

// DISPLAY is [host]:number[.screen]; a local server listens on
// /tmp/.X11-unix/X<number>, in the abstract namespace or the file system.
bool XServerAnswers(const std::string& display)
{
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos)
        return false;
    const std::string host = display.substr(0, colon);
    const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
    if ((!host.empty() && host != "unix") || number.empty()
        || number.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const std::string path = "/tmp/.X11-unix/X" + number;
    return Takes(path, true) || Takes(path, false);
}

// WAYLAND_DISPLAY is a path, or a name in XDG_RUNTIME_DIR.
bool CompositorAnswers(const std::string& name)
{
    if (!name.empty() && name.front() == '/')
        return Takes(name, false);
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    return !name.empty() && !runtime.isEmpty() && Takes(runtime.toStdString() + '/' + name, false);
}

}  // namespace

bool DisplayServerAnswers()
{
    return XServerAnswers(qgetenv("DISPLAY").toStdString())
        || CompositorAnswers(qgetenv("WAYLAND_DISPLAY").toStdString());
}

#else

bool DisplayServerAnswers()
{
    return true;
}

#endif
