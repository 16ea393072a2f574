#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <functional>
#include <memory>

class CZepoProstrXlsSheet;

// One workbook per custodian node with the register's reference means paired with that custodian, in the layout of
// the authority's catalogue sheet, written into the folder chosen in the wizard; no data change.
class CTrZepoProstrXls : public CZyrTransaction
{
public:
    // Runs the wizard to its end and answers its result (kCmdWizFinish after Finish).
    using Runner = std::function<int(CZepoProstrXlsSheet&)>;
    // Opens the folder on the desktop; false when it cannot.
    using FolderOpener = std::function<bool(const QString& folder)>;

    CTrZepoProstrXls();
    explicit CTrZepoProstrXls(QObject* callingWindow);
    ~CTrZepoProstrXls() override;

    void SetRunner(Runner runner) { m_runner = std::move(runner); }
    void SetFolderOpener(FolderOpener opener) { m_folderOpener = std::move(opener); }

    bool DoPrepare() override;
    bool Exec() override;

    // The workbook of the node at the position given.
    QString GetXlsPath(int nNode, const QString& name) const;

private:
    // Writes the node's workbook; true when it is there afterwards.
    bool ExportNode(int nNode, const QString& guid, const QString& name);

    Runner m_runner;
    FolderOpener m_folderOpener;
    std::unique_ptr<CZepoProstrXlsSheet> m_pSheet;
    long m_nOwnNode = 0;
};
