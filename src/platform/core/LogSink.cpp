/*
 * Sends each log line to standard error, the log file and the listeners, with the settings for all
 * three in one shared state behind a mutex. Ordinary lines and lines caught from libraries take
 * the same path, except that caught ones skip the console.
 */
#include "platform/core/LogSink.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <map>
#include <mutex>
#include <string_view>
#include <vector>

namespace platform {

namespace {
struct State {
    std::recursive_mutex mutex;
    // Ids only grow and the map is sorted by them, which gives the order of adding.
    std::map<LogSink::ListenerId, LogSink::Listener> listeners;
    LogSink::ListenerId nextId = 1;
    std::FILE* file = nullptr;
    bool echo = true;
    bool problemsOnly = false;
};

State& state() {
    static State s;
    return s;
}

void writeLine(const std::string& line, bool console) {
    State& s = state();
    std::vector<LogSink::Listener> copy;
    {
        // Held for the text and its line end together, so lines from two threads do not mix.
        std::lock_guard lock(s.mutex);
        // With problemsOnly set, "Loaded 3 files" skips the console while "cannot open x" is
        // echoed.
        if (console && s.echo && (!s.problemsOnly || LogSink::isProblem(line))) {
            std::fwrite(line.data(), 1, line.size(), stderr);
            std::fputc('\n', stderr);
        }
        if (s.file) {
            std::fwrite(line.data(), 1, line.size(), s.file);
            std::fputc('\n', s.file);
            // Flushed per line, so the file is current even if the program dies next.
            std::fflush(s.file);
        }
        for (auto& [id, l] : s.listeners) copy.push_back(l);
    }
    // Called outside the lock: a listener may write lines or remove itself.
    for (auto& l : copy) l(line);
}
}  // namespace

void LogSink::write(const std::string& line) { writeLine(line, true); }

bool LogSink::isProblem(const std::string& line) {
    // Matching is case-sensitive, so "0 errors" is no problem but "error: x" is. The size must
    // equal the number of marks: a spare slot would be an empty mark, found in every line.
    static constexpr std::array<std::string_view, 10> marks = {
        "ERROR", "WARNING", "error:", "Error:", "Can't ", "can't ", "cannot ", " ignored", "left out", "not written"};
    for (std::string_view mark : marks)
        if (line.find(mark) != std::string::npos) return true;
    return false;
}

void LogSink::captureStandardError(const std::string& tag, const std::function<void()>& fn) {
    // Sends out text already buffered, which would otherwise land in the capture.
    std::fflush(stderr);
    std::FILE* caught = std::tmpfile();
    int saved = caught ? dup(STDERR_FILENO) : -1;
    if (saved < 0 || dup2(fileno(caught), STDERR_FILENO) < 0) {
        if (saved >= 0) close(saved);
        if (caught) std::fclose(caught);
        // Without a capture `fn` still runs, printing straight to standard error.
        fn();
        return;
    }
    fn();
    // Must precede the restore, or buffered output would miss the temporary file.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::rewind(caught);
    std::string line;
    for (int c; (c = std::fgetc(caught)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        writeLine(tag + " > " + line, false);
        line.clear();
    }
    // Output "a\nb" ends without a line end; "b" is written here.
    if (!line.empty()) writeLine(tag + " > " + line, false);
    std::fclose(caught);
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
    // The old file is closed first, so a failed open leaves no log file at all.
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

void LogSink::setConsoleProblemsOnly(bool on) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.problemsOnly = on;
}

}  // namespace platform
