#pragma once

#include <QString>
#include <utility>
#include <vector>

class CZyrTransaction;
class CZyrXmlImport;

using TransferHeader = std::vector<std::pair<QString, QString>>;

// The eleven header elements of a batch of the type that the node "Obec Lhota" of the GUID sent
// for the database of the name and version.
TransferHeader ForeignBatchHeader(const QString& nodeGuid, const QString& type, const QString& caption,
                                  const QString& dbName, const QString& dbVersion);

// Runs the importer on the file as the command's work in a transaction of its database, committed
// when the import succeeds and rolled back otherwise; the text of what it threw ("<bez textu>"
// for a silent end, such as a declined question), empty when committed.
QString ImportInTransaction(CZyrXmlImport& importer, CZyrTransaction& command, const QString& path,
                            const QString& tables, const QString& dbName, const QString& dbVersion);
