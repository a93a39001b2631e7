#pragma once
// Runs a check in a child process that permission bits really stop. Root ignores
// them (chmod 0555 does not keep root out of a folder), so as root the child first
// becomes the unprivileged user "nobody"; the files it reads must be readable by all.

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace test {

struct ChildRun {
    std::optional<std::string> answer;  ///< what the body answered; none when it did not run to the end
    std::string failure;                ///< why it did not
    bool stuckAsRoot = false;           ///< it could not give up root: nothing there to test
};

/// Runs `body` in the child. The child shares nothing with the test afterwards: report
/// results in the answer, not with EXPECT. `unprivileged` false keeps the test's own user
/// (for limits that are not permission bits).
inline ChildRun inUnprivilegedChild(const std::function<std::string()>& body, bool unprivileged = true) {
    ChildRun run;
    int fds[2];
    if (::pipe(fds) != 0) {
        run.failure = "no pipe";
        return run;
    }
    std::fflush(nullptr);
    pid_t child = ::fork();
    if (child < 0) {
        run.failure = "no fork";
        return run;
    }
    if (child == 0) {
        ::close(fds[0]);
        const unsigned nobody = 65534;
        if (unprivileged && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) != 0 ||
             ::setresuid(nobody, nobody, nobody) != 0))
            ::_exit(3);
        std::string out;
        try {
            out = body();
        } catch (const std::exception& e) {
            out = std::string("exception: ") + e.what();
        }
        for (size_t done = 0; done < out.size();) {
            ssize_t n = ::write(fds[1], out.data() + done, out.size() - done);
            if (n <= 0) ::_exit(4);
            done += static_cast<size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string out;
    char buf[512];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        run.answer = out;
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 3) {
        run.stuckAsRoot = true;
        run.failure = "running as root, and the child can't become \"nobody\"";
    } else {
        run.failure = "the child ended with status " + std::to_string(status);
    }
    return run;
}

}  // namespace test
