#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <functional>
#include <memory>

class CRsAnZdroje;
class CRsEvidDokl;
class CRsEvidInvent;
class CRsEvidInventSkup;
class CWizChangeEvidInventSkupPage;
class CZyrProgressCallback;

// Merges an inventory group of the own node into another of its accounting group: the own node's
// accounting items, stock documents and inventories of the group are switched to the target, and
// the group is deleted, all in one transaction.
class CTrWizChangeEvidInventSkup : public CZyrTransaction
{
public:
    // Shows the page in its sheet over the calling window; true when the user finished it.
    using Ask = std::function<bool(CWizChangeEvidInventSkupPage& page, QObject* callingWindow)>;
    // The progress window over the calling window; null when it cannot be made, and the run then fails.
    using ProgressFactory = std::function<std::unique_ptr<CZyrProgressCallback>(QObject* parent)>;

    CTrWizChangeEvidInventSkup(QObject* callingWindow, long groupKey, Ask ask = {});
    ~CTrWizChangeEvidInventSkup() override;

    void SetProgressFactory(ProgressFactory factory) { m_progressFactory = std::move(factory); }

    // The checks, the page, the counts and the question.
    bool DoPrepare() override;
    bool OpenRecordsets(CZyrDatabase* database) override;
    void CloseRecordsets() override;
    // The three switches, then the delete of the merged group.
    bool Exec() override;

    // The own node's rows of the merged group; a document by any of its three groups.
    QString GroupFilter() const;
    QString DoklGroupFilter() const;
    void CountRecords();
    long GetRecordCount() const { return m_nZdrojeCount + m_nDoklCount + m_nInventCount; }
    long GetTargetKey() const { return m_nTargetKey; }

private:
    bool RunPage();
    template <class Rs, class Switch>
    void SwitchRows(Rs& rows, const QString& filter, const QString& phase, long count, Switch switchRow);
    void DeleteGroup();

    long m_nGroupKey;
    long m_nTargetKey = 0;
    long m_nZdrojeCount = 0;
    long m_nDoklCount = 0;
    long m_nInventCount = 0;
    Ask m_ask;
    ProgressFactory m_progressFactory;
    std::unique_ptr<CRsEvidInventSkup> m_pGroup;
    std::unique_ptr<CRsEvidInventSkup> m_pHolder;
    std::unique_ptr<CRsAnZdroje> m_pZdroje;
    std::unique_ptr<CRsEvidDokl> m_pDokl;
    std::unique_ptr<CRsEvidInvent> m_pInvent;
    std::unique_ptr<CZyrProgressCallback> m_pProgress;
};
