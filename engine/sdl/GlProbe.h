// GlProbe: which OpenGL renderer a window on this display would get, asked in a child process.
// A software rasterizer (Mesa's llvmpipe under Xvfb or without a GPU driver) draws our frames
// slower than SDL's software renderer with the drawer's direct writes, and it maps about 60 MB of
// LLVM and starts its threads, none of which goes away when its context does: so the app must
// know before it loads the driver, and only a child that exits afterwards can find out.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GlProbe {
public:
    // Forks the child that asks. Call it before this process starts SDL's video: the child
    // opens a display connection of its own.
    static GlProbe Start();
    GlProbe(GlProbe&& other) noexcept;
    GlProbe& operator=(GlProbe&&) = delete;
    ~GlProbe();  // ends a child that has not answered

    // GL_RENDERER as the child read it, waited for at most `timeout`; empty when the display
    // has no OpenGL or the child failed, none when it took longer (it is ended then).
    std::optional<std::string> Renderer(std::chrono::milliseconds timeout);

private:
    GlProbe(pid_t pid, int fd) : pid_(pid), fd_(fd) {}
    void End();

    pid_t pid_ = -1;
    int fd_ = -1;  // the read end of the child's answer
};

// Whether a GL_RENDERER string names a rasterizer running on the CPU.
bool IsSoftwareRasterizer(std::string_view glRenderer);

}  // namespace engine
