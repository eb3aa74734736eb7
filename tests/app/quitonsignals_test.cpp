// The end by a signal, each run in a process of its own, since the signals'
// dispositions are the process's and the end by the clock ends it: the
// application's loop quits with exit code 0 on SIGTERM, SIGINT and SIGHUP,
// whether the signal came before the loop ran or while it runs, and however
// many came; a signal the process was started ignoring stays ignored; work
// that never lets the loop run still ends half a second after the signal.
#include <gtest/gtest.h>

#include <chrono>  // std::chrono::milliseconds, std::chrono::seconds
#include <set>
#include <string>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>

#include "app/quitonsignals.h"

namespace {

// The exit codes of a child whose loop ended, by a quit with exit code 0 or
// otherwise, and of one whose check failed; the end by the clock is 0.
constexpr int quitWithZero = 10, quitOtherwise = 11, checkFailed = 12;

struct Signal {
    const char* name;
    int number;
};

const Signal quitSignals[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};

// The pipes the process holds, by their descriptors.
std::set<int> Pipes()
{
    std::set<int> pipes;
    DIR* fds = opendir("/proc/self/fd");
    while (const dirent* entry = fds ? readdir(fds) : nullptr) {
        const std::string path = std::string("/proc/self/fd/") + entry->d_name;
        char target[64] = {};
        if (readlink(path.c_str(), target, sizeof target - 1) > 0
            && std::string(target).rfind("pipe:", 0) == 0)
            pipes.insert(std::stoi(entry->d_name));
    }
    if (fds)
        closedir(fds);
    return pipes;
}

// Both ends of the one pipe made are closed on exec and never block: what
// the program starts inherits neither, and a burst cannot stop a handler.
void CatchCheckingThePipe()
{
    const std::set<int> before = Pipes();
    CatchQuitSignals();
    int made = 0;
    for (int fd : Pipes()) {
        if (before.count(fd))
            continue;
        ++made;
        if (!(fcntl(fd, F_GETFD) & FD_CLOEXEC) || !(fcntl(fd, F_GETFL) & O_NONBLOCK))
            _exit(checkFailed);
    }
    if (made != 2)
        _exit(checkFailed);
}

[[noreturn]] void RunLoop(QCoreApplication& application)
{
    _exit(application.exec() == 0 ? quitWithZero : quitOtherwise);
}

// `count` signals before the loop runs, then one more while it runs.
[[noreturn]] void QuitBy(int signal, int count)
{
    CatchCheckingThePipe();
    int argc = 1;
    char name[] = "funcgraph";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    for (int i = 0; i < count; ++i)
        raise(signal);
    QuitOnSignals(application);
    QTimer::singleShot(0, &application, [signal] { raise(signal); });
    RunLoop(application);
}

TEST(QuitOnSignals, EndTheLoopWithExitCodeZero)
{
    for (const Signal& s : quitSignals) {
        SCOPED_TRACE(s.name);
        EXPECT_EXIT(QuitBy(s.number, 0), testing::ExitedWithCode(quitWithZero), "");
        EXPECT_EXIT(QuitBy(s.number, 1), testing::ExitedWithCode(quitWithZero), "");
    }
}

// More signals than the pipe holds bytes, before the loop reads any. The
// clock's end is held off: raising them all may take a loaded machine longer
// than its half second, and an end by the clock would hide a lost quit, which
// a watch of its own tells instead.
[[noreturn]] void QuitByBurst()
{
    sigset_t alarm;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    sigprocmask(SIG_BLOCK, &alarm, nullptr);
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(30));
        _exit(quitOtherwise);
    }).detach();
    QuitBy(SIGTERM, 100000);
}

TEST(QuitOnSignals, BurstNeitherBlocksNorLosesTheQuit)
{
    EXPECT_EXIT(QuitByBurst(), testing::ExitedWithCode(quitWithZero), "");
}

// As nohup starts a program; a terminal's close then does not end it.
[[noreturn]] void StartIgnoring(int signal)
{
    ::signal(signal, SIG_IGN);
    CatchQuitSignals();
    struct sigaction now = {};
    sigaction(signal, nullptr, &now);
    if (now.sa_handler != SIG_IGN)
        _exit(checkFailed);
    raise(signal);
    _exit(quitOtherwise);
}

TEST(QuitOnSignals, SignalStartedIgnoredStaysIgnored)
{
    for (const Signal& s : quitSignals) {
        SCOPED_TRACE(s.name);
        EXPECT_EXIT(StartIgnoring(s.number), testing::ExitedWithCode(quitOtherwise), "");
    }
}

// A paint or a wait that never returns to the loop, for longer than the test
// waits for the end, while the signal comes again and again.
[[noreturn]] void HoldTheLoop(int signal)
{
    CatchQuitSignals();
    for (int tenths = 0; tenths < 100; ++tenths) {
        if (tenths % 2 == 0)
            raise(signal);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    _exit(checkFailed);
}

TEST(QuitOnSignals, WorkThatHoldsTheLoopEndsAllTheSame)
{
    for (const Signal& s : quitSignals) {
        SCOPED_TRACE(s.name);
        EXPECT_EXIT(HoldTheLoop(s.number), testing::ExitedWithCode(0), "");
    }
}

}  // namespace
