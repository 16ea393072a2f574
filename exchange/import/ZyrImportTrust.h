#pragma once

#include <QString>

// What a transfer file may do here, decided once after its header and its signature were read: every rule of the
// import reads it, none decides from the header for itself.
struct SZyrImportTrust
{
    // The sending node as the header names it; its stored key verified the file's signature.
    QString sender;
    bool verified = false;
    // A full restore: the database is emptied and takes the file as it stands.
    bool restore = false;
    // This installation's node, by its GUID and its key; none (empty, 0) before the first node is made.
    bool ownNodeKnown = false;
    long ownNode = 0;
    // The header names this installation's node as the sender, in any case of its GUID.
    bool ownSender = false;
    // The user who runs the import may change users and their rights.
    bool usersMayChange = false;

    static SZyrImportTrust Decide(const QString& sender, bool verified, bool restore, const QString& ownGuid,
                                  long ownNode, bool usersMayChange);

    // Only the own node's signature vouches for a file as the own node's; a restore takes the program's own archive.
    bool RefusesOwnSender() const { return ownSender && !verified && !restore; }
    // Another node's file: its row of the own node is left out.
    bool IsOtherNodesFile() const { return ownNodeKnown && !ownSender; }
    // The rows of the own node are neither changed nor deleted, nor given to another node.
    bool GuardsOwnRows() const { return IsOtherNodesFile() && !restore && ownNode > 0; }
    // A full restore of another node's file takes this node over: only a database without own data may be.
    bool TakesOverOwnNode() const { return IsOtherNodesFile() && restore; }
};
