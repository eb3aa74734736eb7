// Whether the start finds a display server, against sockets of the test's
// own: X servers on the abstract namespace and on the file system, in every
// form DISPLAY takes, and a Wayland compositor by path and by name.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>  // offsetof
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/displayserver.h"

namespace {

const std::string xSockets = "/tmp/.X11-unix";

// A socket bound to path, on the file system or, abstract, in Linux's
// abstract namespace; listening, never accepting but with room for every
// connection the test makes, or, stale, left as a server that died leaves
// its socket file.
class Server {
public:
    Server(const std::string& name, bool inAbstract, bool listening = true)
        : path(name), abstract(inAbstract), fd(socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + (abstract ? 1 : 0), path.data(), path.size());
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
        bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0
            && (!listening || listen(fd, SOMAXCONN) == 0);
        if (!listening) {
            close(fd);
            fd = -1;
        }
    }
    ~Server()
    {
        if (fd >= 0)
            close(fd);
        if (!abstract)
            unlink(path.c_str());
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    bool bound = false;

private:
    std::string path;
    bool abstract;
    int fd;
};

// A display number that no socket of either kind answers at.
int FreeDisplay(int from)
{
    for (int n = from;; ++n) {
        const std::string path = xSockets + "/X" + std::to_string(n);
        Server abstract(path, true, false);
        if (abstract.bound && access(path.c_str(), F_OK) != 0)
            return n;
    }
}

// DISPLAY, WAYLAND_DISPLAY and XDG_RUNTIME_DIR as given, nullptr unset.
bool AnswersWith(const char* display, const char* wayland, const char* runtime)
{
    const auto set = [](const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    };
    set("DISPLAY", display);
    set("WAYLAND_DISPLAY", wayland);
    set("XDG_RUNTIME_DIR", runtime);
    return DisplayServerAnswers();
}

TEST(DisplayServer, XServerOnEitherKindOfSocket)
{
    // Where X servers put their sockets, as the first of them makes it.
    if (mkdir(xSockets.c_str(), 0) == 0)
        chmod(xSockets.c_str(), 01777);
    const int abstractNumber = FreeDisplay(700);
    const Server abstract(xSockets + "/X" + std::to_string(abstractNumber), true);
    const int fileNumber = FreeDisplay(abstractNumber + 1);
    const Server file(xSockets + "/X" + std::to_string(fileNumber), false);
    const int staleNumber = FreeDisplay(fileNumber + 1);
    const Server stale(xSockets + "/X" + std::to_string(staleNumber), false, false);
    const int none = FreeDisplay(staleNumber + 1);
    ASSERT_TRUE(abstract.bound && file.bound && stale.bound);
    const std::string a = std::to_string(abstractNumber);
    const std::string f = std::to_string(fileNumber);
    const struct {
        std::string display;
        bool answers;
    } cases[] = {
        {":" + a, true},
        {"unix:" + a, true},
        {":" + a + ".0", true},
        {":" + f, true},
        {"unix:" + f + ".0", true},
        // Another host is asked only by Qt, once.
        {"host:" + a, false},
        {"localhost:" + f, false},
        {":" + std::to_string(staleNumber), false},
        {":" + std::to_string(none), false},
        {"", false},
        {":", false},
        {":x" + a, false},
        {a, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("DISPLAY=" + c.display);
        EXPECT_EQ(AnswersWith(c.display.c_str(), nullptr, nullptr), c.answers);
    }
    EXPECT_FALSE(AnswersWith(nullptr, nullptr, nullptr));
}

TEST(DisplayServer, CompositorByPathOrName)
{
    char folder[] = "/tmp/displayserver_test.XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string runtime = folder;
    {
        const Server compositor(runtime + "/wayland-7", false);
        const Server stale(runtime + "/wayland-8", false, false);
        ASSERT_TRUE(compositor.bound && stale.bound);
        const std::string path = runtime + "/wayland-7";
        EXPECT_TRUE(AnswersWith(nullptr, path.c_str(), nullptr));
        EXPECT_TRUE(AnswersWith(nullptr, "wayland-7", runtime.c_str()));
        EXPECT_FALSE(AnswersWith(nullptr, "wayland-7", nullptr));
        EXPECT_FALSE(AnswersWith(nullptr, "wayland-8", runtime.c_str()));
        EXPECT_FALSE(AnswersWith(nullptr, "wayland-9", runtime.c_str()));
        EXPECT_FALSE(AnswersWith(nullptr, "", runtime.c_str()));
        // Either server is enough.
        EXPECT_TRUE(AnswersWith(":", "wayland-7", runtime.c_str()));
    }
    rmdir(folder);
}

}  // namespace
