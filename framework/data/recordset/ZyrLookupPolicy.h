#pragma once

// What a lookup does with the row it refers to when its master is saved. An owned row belongs to
// the master: it is deleted with the master and when the master's reference replaces or drops it.
enum class EZyrLookupPolicy
{
    Find,                       // links the stored row that the typed values identify; none fails the save
    FindOrInsert,               // links that row, inserting it when none is stored
    OwnedFindOrInsert,          // the same, the row being the master's own
    FindOrInsertAndUpdate,      // links or inserts the row and writes the typed values back to it
    OwnedFindAndUpdate,         // links the master's own row and writes it back; never inserts
    OwnedFindOrInsertAndUpdate, // links or inserts the master's own row and writes it back
    OwnedInsertOrUpdate,        // writes back the master's own row, or inserts it; never searches
};
