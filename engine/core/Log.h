// The log: every line goes to standard error (standard output belongs to the driver protocol).
#pragma once

#include <spdlog/spdlog.h>

#include <string>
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
