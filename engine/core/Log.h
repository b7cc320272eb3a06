// The log: every line goes to standard error (standard output belongs to the driver protocol).
#pragma once

#include <spdlog/spdlog.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

// Routes spdlog's default logger to standard error; safe to call more than once.
void Init();

// Keeps the last lines logged, for tests that check what was said.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    const std::vector<std::string>& lines() const;
    bool Contains(std::string_view text) const;

private:
    struct Sink;
    std::shared_ptr<Sink> sink_;
};

// The most bytes of an outside text (a host message, a driver's field) that a log line or an
// error repeats: a host can send megabytes, and repeating each rejected text whole once filled
// 54 MB of log in one run.
constexpr size_t kExcerptBytes = 200;

// `text` quoted for a log line or an error message, whole and readable: quotes, backslashes,
// control bytes (NUL included, which would otherwise end a C string early) and bytes that are
// no UTF-8 are escaped (\", \\, \n, \r, \t, \xNN); valid UTF-8 such as Chinese stays as it
// is. Past `limit` bytes of `text` it is cut at a character's end and the full length follows:
// "abc…" (1048576 bytes).
std::string Excerpt(std::string_view text, size_t limit = kExcerptBytes);

template <class... A>
void Info(spdlog::format_string_t<A...> fmt, A&&... args) {
    spdlog::info(fmt, std::forward<A>(args)...);
}
template <class... A>
void Warn(spdlog::format_string_t<A...> fmt, A&&... args) {
    spdlog::warn(fmt, std::forward<A>(args)...);
}
template <class... A>
void Error(spdlog::format_string_t<A...> fmt, A&&... args) {
    spdlog::error(fmt, std::forward<A>(args)...);
}

}  // namespace engine::log
