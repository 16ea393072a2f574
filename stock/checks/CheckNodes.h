#pragma once

#include <QString>
#include <optional>
#include <vector>

class CZyrDatabase;

// A node that a per-node check works through.
struct SCheckNode
{
    QString guid;
    QString name;
};

// The nodes in the order "PorUzlu, NazUzlu": every node for "*", else the node of the GUID, which may be none;
// nothing when the node table cannot be read.
std::optional<std::vector<SCheckNode>> ReadCheckNodes(CZyrDatabase* database, const QString& guid);
// The warning of a check whose written files' folder the desktop's file manager did not open.
QString CheckFolderNotOpenedText(const QString& folder);
