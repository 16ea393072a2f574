#pragma once

// Prints the load average and the processors online, so that a figure says what else ran beside it.
void PrintLoadAverage();
