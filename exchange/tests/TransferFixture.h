#pragma once

#include "framework/data/ZyrTransaction.h"
#include "product/core/testkit/ProductTestSupport.h"

#include <QTemporaryDir>
#include <memory>

class CZyrRecordsetClass;

// Registers a table of these tests before any of them opens its database. The program registers the exchange's
// tables with those of every register below them; these tests export and import a database of their own tables
// instead, some named as the registers' tables that the profiles treat by name, so the first call leaves only the
// log of the applied updates of those.
void RegisterTransferTable(const CZyrRecordsetClass* table);

// A database of two nodes with the tables that the export profiles treat by name, and tables
// whose values show every form of the transfer file; every export and import runs on the product
// database as a command's work.
class TransferTest : public SeededProductTest
{
public:
    static inline const QString kOwnGuid = QStringLiteral("11111111-2222-3333-4444-555555555555");
    static inline const QString kForeignGuid = QStringLiteral("66666666-7777-8888-9999-AAAAAAAAAAAA");

protected:
    void SetUp() override;
    QString Path(const QString& name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
    // The command whose database the exports read and the imports write.
    std::unique_ptr<CZyrTransaction> m_pCommand;
};
