#pragma once

#include <QString>
#include <functional>

// What a phase run in a process of its own measured: the wall time of the process, its processor time, the child's
// peak resident memory, and what the phase said of itself through a pipe.
struct Measured
{
    double seconds = 0;
    // The processor time of the process and the children it waited for, which the machine's
    // other load changes less than the wall time.
    double cpuSeconds = 0;
    long peakKb = 0;
    bool ok = false;
    // What the phase said of itself.
    QString note;
};

// Runs the work in a child process, so that its peak memory is its own; a failure it throws is written to standard
// error and leaves ok false.
Measured InChild(const std::function<QString()>& work);
