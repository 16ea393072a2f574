/*
 * Reads the nodes for a per-node check into plain values, so the caller keeps them after the
 * recordset is closed, and words a folder warning.
 */
#include "stock/checks/CheckNodes.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/system/RsUzle.h"

std::optional<std::vector<SCheckNode>> ReadCheckNodes(CZyrDatabase* database, const QString& guid)
{
    CRsUzle nodes(database);
    // The GUID, the name and the sort columns are the node's own, so no lookups are needed.
    nodes.InitializeWithoutLookups();
    nodes.SetSort(QStringLiteral("PorUzlu, NazUzlu"));
    if (guid != QStringLiteral("*"))
        nodes.SetFilter(QStringLiteral("gUzlu = ") + SqlTextLiteral(guid));
    if (!nodes.Open())
        return std::nullopt;
    std::vector<SCheckNode> read;
    for (; !nodes.IsEOF(); nodes.MoveNext())
        read.push_back({.guid = nodes.m_gUzlu, .name = nodes.m_strNazUzlu});
    nodes.Close();
    return read;
}

QString CheckFolderNotOpenedText(const QString& folder)
{
    return QStringLiteral("Nepodařilo se otevřít správce souborů v požadované složce !\n") + folder;
}
