#pragma once

// Stores a measure of about the given number of tasks in a new SQLite file of the product, then
// loads, computes and writes its plans as the plan computation does and prints the time of each
// phase and the number of statements written; the exit code of the program.
int RunPlanWriteBench(int tasks);
