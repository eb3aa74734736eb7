#include "app/quitonsignals.h"

#include <QCoreApplication>
#include <QtGlobal>

#if defined(Q_OS_UNIX)

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace {

// A signal handler reaches nothing but what is global: the pipe's end that it
// writes to, set once before any handler is installed.
std::atomic<int> wakeEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may touch only lock-free atomics");

void Wake(int)
{
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up that the loop has yet to read.
    [[maybe_unused]] const ssize_t written = write(wakeEnd.load(), &byte, 1);
    errno = saved;
}

void Drain(int fd)
{
    char bytes[64];
    while (read(fd, bytes, sizeof bytes) > 0) {
    }
}

}  // namespace

void QuitOnSignals(QCoreApplication& application)
{
    int ends[2];
    if (pipe(ends) != 0)
        return;
    for (int fd : ends) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    wakeEnd.store(ends[1]);
    auto* notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [fd = ends[0]] {
        Drain(fd);
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = Wake;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction before = {};
        sigaction(signal, nullptr, &before);
        if (before.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

#else

void QuitOnSignals(QCoreApplication&)
{
}

#endif
