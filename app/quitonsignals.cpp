#include "app/quitonsignals.h"

#include <QCoreApplication>
#include <QtGlobal>

#if defined(Q_OS_UNIX)

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <sys/time.h>  // setitimer
#include <unistd.h>

#include <QSocketNotifier>

namespace {

// A signal handler reaches nothing but what is global: the pipe's ends, set
// once before any handler is installed, and whether the end is on its way.
int readEnd = -1;
std::atomic<int> wakeEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may touch only lock-free atomics");
std::atomic_flag ending = ATOMIC_FLAG_INIT;

// The loop's quit and the close take milliseconds; work that holds the loop
// is given this long, and the kernel the rest of the second to take back the
// memory of a huge text.
constexpr suseconds_t endMicroseconds = 500000;

void Wake(int)
{
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up that the loop has yet to read.
    [[maybe_unused]] const ssize_t written = write(wakeEnd.load(), &byte, 1);
    // Only the first signal sets the time, so that more cannot put it off.
    // setitimer is alarm's timer counted below a second: one system call,
    // which a handler may make as it may alarm.
    if (!ending.test_and_set()) {
        itimerval end = {};
        end.it_value.tv_usec = endMicroseconds;
        setitimer(ITIMER_REAL, &end, nullptr);
    }
    errno = saved;
}

void EndNow(int)
{
    _exit(0);
}

void Drain(int fd)
{
    char bytes[64];
    while (read(fd, bytes, sizeof bytes) > 0) {
    }
}

void Catch(int signal, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

}  // namespace

void CatchQuitSignals()
{
    int ends[2];
    if (pipe(ends) != 0)
        return;
    for (int fd : ends) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    readEnd = ends[0];
    wakeEnd.store(ends[1]);
    Catch(SIGALRM, EndNow);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction before = {};
        sigaction(signal, nullptr, &before);
        if (before.sa_handler != SIG_IGN)
            Catch(signal, Wake);
    }
}

void QuitOnSignals(QCoreApplication& application)
{
    if (readEnd < 0)
        return;
    auto* notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [fd = readEnd] {
        Drain(fd);
        QCoreApplication::quit();
    });
}

#else

void CatchQuitSignals()
{
}

void QuitOnSignals(QCoreApplication&)
{
}

#endif
