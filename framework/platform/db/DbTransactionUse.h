#pragma once

// What a transaction does, so that the back-end can suit it to the work.
struct SDbTransactionUse
{
    // Only reads: the embedded file takes its write lock when it begins any other.
    bool reading = false;
    // Reads the database as it was at its first statement: a server in repeatable-read isolation;
    // the embedded file does so for every transaction, and a back-end that cannot throws.
    bool snapshot = false;
    // Writes row by row, each row in a savepoint of its own: the embedded file keeps what a
    // savepoint needs to undo its row in memory instead of writing it to a temporary file for every
    // row. One savepoint that changes a large part of a table would keep all of it in memory.
    bool rowSavepoints = false;
};
