#pragma once

// Makes the embedded database's file locks belong to SQLite's own descriptors (Linux open file
// description locks) instead of to the process: a close of any other descriptor of the file in
// the process, a file dialog's look into it for one, no longer drops them, so another process
// never takes the database as unused and removes the WAL a live connection writes into. Runs once,
// before the process's first open of an embedded database.
void UseDescriptorLocksForSqlite();
