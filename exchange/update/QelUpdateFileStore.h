#pragma once

#include <QString>

class CZyrTransaction;

// Where the sending commands keep the transfer files they made for other nodes: the register of
// update files, which a higher module supplies. The senders hand it the file and read nothing of
// the register themselves.
class CQelUpdateFileStore
{
public:
    virtual ~CQelUpdateFileStore() = default;

    // Stores the file as an update file for the node with the GUID, marked for the update, with
    // the note, in the parent's transaction. Throws the database error that says why, having
    // stored nothing of its own.
    virtual void Store(CZyrTransaction& parent, const QString& path, const QString& nodeGid, const QString& note) = 0;

    // The store in use; null until its module installs one.
    static CQelUpdateFileStore* Installed();
    static void Install(CQelUpdateFileStore* store);
};
