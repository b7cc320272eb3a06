/*
 * Learns the name of the OpenGL renderer from a forked child, so that the driver is loaded there
 * and not in this process. Start makes a pipe and forks; the child writes the name and exits;
 * Renderer gathers the text until the pipe closes or time runs out. End closes the pipe and reaps
 * the child, and runs from both Renderer and the destructor. IsSoftwareRasterizer then judges the
 * name.
 */
#include "engine/sdl/GlProbe.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, without pulling in the GL headers

// The child: a hidden OpenGL window and its context on a connection of its own, the renderer's
// name down the pipe, and out without running anything of the parent's (no exit handlers, no
// flush of the parent's buffered output).
[[noreturn]] void AskInChild(int fd) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window =
            SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        // Creating the context also makes it current, which glGetString needs. If any step fails
        // nothing is written, and the parent reads an empty answer.
        if (window && SDL_GL_CreateContext(window)) {
            using GetString = const unsigned char* (*)(unsigned);
            const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
            if (const unsigned char* name = get ? get(kGlRenderer) : nullptr) {
                const auto* text = reinterpret_cast<const char*>(name);
                [[maybe_unused]] const ssize_t n = write(fd, text, std::strlen(text));
            }
        }
    }
    _exit(0);
}

}  // namespace

GlProbe GlProbe::Start() {
    int fds[2];
    if (pipe(fds) != 0) {
        log::Warn("cannot ask which OpenGL renderer the display has: {}", std::strerror(errno));
        return GlProbe(-1, -1);
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        AskInChild(fds[1]);
    }
    // The parent must drop its copy of the write end, or its read would never see the end of the
    // pipe after the child exits.
    close(fds[1]);
    if (pid < 0) {
        log::Warn("cannot ask which OpenGL renderer the display has: {}", std::strerror(errno));
        close(fds[0]);
        return GlProbe(-1, -1);
    }
    return GlProbe(pid, fds[0]);
}

// The source is left with -1 in both fields, so its destructor neither closes the pipe nor kills
// the child.
GlProbe::GlProbe(GlProbe&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), fd_(std::exchange(other.fd_, -1)) {}

GlProbe::~GlProbe() {
    End();
}

std::optional<std::string> GlProbe::Renderer(std::chrono::milliseconds timeout) {
    // Starts as an empty string, which means no OpenGL; only a timeout or a failed poll resets it
    // to none.
    std::optional<std::string> name = std::string();
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::array<char, 256> buffer{};
    while (fd_ >= 0) {
        // The time left is worked out anew on each pass, so an answer in pieces shares one
        // deadline: with 500 ms allowed and a piece after 200, the next wait is at most 300.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{fd_, POLLIN, 0};
        // A negative timeout would make poll wait forever, so a passed deadline becomes 0.
        const int ready = poll(&p, 1, static_cast<int>(std::max<long>(left.count(), 0)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            log::Warn("the OpenGL probe gave no answer within {} ms", timeout.count());
            name.reset();
            break;
        }
        const ssize_t n = read(fd_, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the child is done
        name->append(buffer.data(), static_cast<size_t>(n));
    }
    // The child is used up here: another call finds no pipe and returns an empty string.
    End();
    return name;
}

void GlProbe::End() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);  // nothing if it has exited already: it is not reaped yet
    // Waiting reaps the child so that no zombie remains; a signal may interrupt it, hence the
    // retry.
    while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
}

bool IsSoftwareRasterizer(std::string_view glRenderer) {
    // Lowercasing lets the names match in any case and anywhere in the string.
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::string_view cpu : {"llvmpipe", "softpipe", "swrast", "software", "swiftshader"})
        if (lower.find(cpu) != std::string::npos) return true;
    return false;
}

}  // namespace engine
