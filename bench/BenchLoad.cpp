/*
 * Prints the one-, five- and fifteen-minute load averages; a figure getloadavg does not fill stays
 * zero.
 */
#include "BenchLoad.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

void PrintLoadAverage()
{
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    std::printf("load average %.2f %.2f %.2f on %ld processors\n", load[0], load[1], load[2],
                sysconf(_SC_NPROCESSORS_ONLN));
}
