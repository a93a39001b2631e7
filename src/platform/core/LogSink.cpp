#include "platform/core/LogSink.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

namespace platform {

namespace {
struct State {
    std::recursive_mutex mutex;
    std::map<LogSink::ListenerId, LogSink::Listener> listeners;
    LogSink::ListenerId nextId = 1;
    std::FILE* file = nullptr;
    bool echo = true;
};

State& state() {
    static State s;
    return s;
}
}  // namespace

void LogSink::write(const std::string& line) {
    State& s = state();
    std::vector<Listener> copy;
    {
        std::lock_guard lock(s.mutex);
        if (s.echo) {
            std::fwrite(line.data(), 1, line.size(), stderr);
            std::fputc('\n', stderr);
        }
        if (s.file) {
            std::fwrite(line.data(), 1, line.size(), s.file);
            std::fputc('\n', s.file);
            std::fflush(s.file);
        }
        for (auto& [id, l] : s.listeners) copy.push_back(l);
    }
    // Called outside the lock: a listener may write lines or remove itself.
    for (auto& l : copy) l(line);
}

LogSink::ListenerId LogSink::addListener(Listener listener) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    ListenerId id = s.nextId++;
    s.listeners[id] = std::move(listener);
    return id;
}

void LogSink::removeListener(ListenerId id) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(id);
}

bool LogSink::openFile(const std::string& path) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = std::fopen(path.c_str(), "w");
    return s.file != nullptr;
}

void LogSink::closeFile() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void LogSink::setConsoleEcho(bool on) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.echo = on;
}

}  // namespace platform
