/*
 * Measures a piece of work by forking, running it in the child and sending its text back through a
 * pipe. The parent reads to the end of the pipe, then reaps the child and takes its resource usage
 * from that same wait.
 */
#include "BenchChild.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <cstdio>
#include <exception>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

Measured InChild(const std::function<QString()>& work)
{
    int fds[2];
    // Without a pipe nothing is run, and the default result has ok false.
    if (pipe(fds) != 0)
        return {};
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        QByteArray said;
        try {
            said = work().toUtf8();
        } catch (const std::exception& e) {
            // _exit skips the exit handlers and stdio buffers copied from the parent, which would
            // otherwise run or be flushed twice.
            std::fprintf(stderr, "failed: %s\n", e.what());
            _exit(1);
        }
        const bool written = write(fds[1], said.constData(), size_t(said.size())) == ssize_t(said.size());
        _exit(written ? 0 : 1);
    }
    // The parent must drop its own write end, or read would never see the end of the pipe.
    close(fds[1]);
    QByteArray said;
    char buffer[512];
    // Reading comes before wait4 because a child with a note larger than the pipe's buffer blocks
    // in write until someone reads.
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, got);
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return {double(timer.nsecsElapsed()) / 1e9, seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_maxrss,
            WIFEXITED(status) && WEXITSTATUS(status) == 0, QString::fromUtf8(said)};
}
