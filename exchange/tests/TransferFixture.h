#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "product/core/testkit/ProductTestSupport.h"

#include <QTemporaryDir>
#include <memory>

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
