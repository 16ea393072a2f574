#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/util/ZyrMessages.h"

#include <QString>
#include <functional>
#include <memory>

class CZepoCheckProtSheet;
class CZyrProgressCallback;
struct SZepoProtGroup;

// One RTF protocol per custodian node with the differences of this node's last comparison that concern it, written
// into the folder chosen in the wizard; no data change.
class CTrZepoCheckProt : public CZyrTransaction
{
public:
    // Runs the wizard to its end and answers its result (kCmdWizFinish after Finish).
    using Runner = std::function<int(CZepoCheckProtSheet&)>;
    // The progress window over the calling window; null when it cannot be made, and the run then does not start.
    using ProgressFactory = std::function<std::unique_ptr<CZyrProgressCallback>(QObject* parent)>;
    // Opens the folder on the desktop; false when it cannot.
    using FolderOpener = std::function<bool(const QString& folder)>;

    CTrZepoCheckProt();
    explicit CTrZepoCheckProt(QObject* callingWindow);
    ~CTrZepoCheckProt() override;

    void SetRunner(Runner runner) { m_runner = std::move(runner); }
    void SetProgressFactory(ProgressFactory factory) { m_progressFactory = std::move(factory); }
    void SetFolderOpener(FolderOpener opener) { m_folderOpener = std::move(opener); }

    // The wizard, then the groups and nodes to process; false, after a warning when there is nothing to do.
    bool DoPrepare() override;
    bool Exec() override;

    // The file of the node at the position given.
    QString GetProtocolPath(int nNode, const QString& name) const;

private:
    bool IsAllNodes() const;
    int GetStepCount() const { return m_nNodes * m_nGroups; }
    bool HasGroup(std::size_t group) const;
    void CreateProt(int nNode, const QString& guid, const QString& name, const QString& prefix,
                    CZyrProgressCallback& progress);
    // Appends the group's differences of the node with its count line.
    void WriteGroup(const SZepoProtGroup& group, const QString& guid);
    long WriteGroupErrors(const SZepoProtGroup& group, const QString& guid);

    Runner m_runner;
    ProgressFactory m_progressFactory;
    FolderOpener m_folderOpener;
    std::unique_ptr<CZepoCheckProtSheet> m_pSheet;
    long m_nOwnNode = 0;
    int m_nNodes = 0;
    int m_nGroups = 0;
    CZyrMessages m_body;
};
