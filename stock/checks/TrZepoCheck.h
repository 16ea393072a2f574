#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "stock/checks/ZepoAccountItem.h"
#include "stock/checks/ZepoPairEntry.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <span>

class CRsZepoEvidSklady;
class CRsZepoEvidSkladySpar;
class CRsZepoKont;
class CRsZepoKontSpar;
class CRsZepoMatSpar;
class CRsZepoProstrSpar;
class CRsZepoStavSpar;
class CRsZepoUctStavSpar;
class CZyrProgressCallback;
class CZyrRecordset;
struct SZepoCheckKind;

// The comparison of every custodian's record stores, catalogue and account items with this node's copy of the
// register: it replaces this node's previous result, pairing tables and differences, in one transaction.
class CTrZepoCheck : public CZyrTransaction
{
public:
    // The progress window over the calling window; null when it cannot be made, and the run then does not start.
    using ProgressFactory = std::function<std::unique_ptr<CZyrProgressCallback>(QObject* parent)>;

    CTrZepoCheck();
    explicit CTrZepoCheck(QObject* callingWindow);
    ~CTrZepoCheck() override;

    void SetProgressFactory(ProgressFactory factory) { m_progressFactory = std::move(factory); }

    // Takes the own node and asks whether to go on.
    bool DoPrepare() override;
    void CloseRecordsets() override;
    // The seven result recordsets opened empty for inserting, and the register's record stores for the lookups.
    bool OpenRecordsets(CZyrDatabase* database) override;
    // Clears the previous result and runs the six steps, cancel asked before each and at the end.
    bool Exec() override;

private:
    void ClearPreviousResult();
    void LoadCheckKinds();
    void CompleteRegisterStores();
    void CheckCatalogueMaterials();
    void CompareCatalogueMaterial(long pairingKey, const QString& keyText, CZyrRecordset& row);
    void CheckRecordStores();
    void CompareRecordStore(long pairingKey, const QString& keyText, CZyrRecordset& row);
    void CheckCatalogues();
    void CompareCatalogue(long pairingKey, const QString& keyText, CZyrRecordset& row);
    void CheckAccountStates();
    void CompareAccountItem(long pairingKey, const ZepoAccountItem& entry);

    // The pairing rows of a pairing map in its order.
    void WritePairs(const ZepoPairMap& pairs, bool stores);
    // A compared value: the kind it gives, the reference and the compared column; a coefficient is compared as a
    // number of 4 decimals.
    struct SComparedColumns
    {
        const SZepoCheckKind& kind;
        const char* reference;
        const char* compared;
        bool coefficient = false;
    };
    // A difference of the group for every pair whose texts differ, in the order given.
    void CompareValues(std::span<const SComparedColumns> pairs, long pairingKey, const QString& keyText,
                       CZyrRecordset& row, const QString& groupGuid, const QString& nodeGuid);

    long FindKindKey(const SZepoCheckKind& kind) const;
    void AddDifference(long kindKey, const QString& groupGuid, long pairingKey, const QString& keyText,
                       const QString& reference, const QString& compared, const QString& nodeGuid);
    void AddDifference(const SZepoCheckKind& kind, const QString& groupGuid, long pairingKey, const QString& keyText,
                       const QString& reference, const QString& compared, const QString& nodeGuid);
    // The text trimmed and cut to the length of the recordset's column.
    static QString FitToColumn(const QString& text, const CZyrRecordset& recordset, const QString& column);

    QString Own() const { return QString::number(m_nOwnNode); }

    long m_nOwnNode = 0;
    long m_nDifferences = 0;
    ProgressFactory m_progressFactory;
    // The ZepoKont row of each kind by the kind's GUID.
    std::map<QString, long> m_checkKinds;
    ZepoPairMap m_recordStores;
    ZepoPairMap m_catalogue;
    ZepoAccountItemMap m_accountItems;

    std::unique_ptr<CRsZepoKont> m_pZepoKont;
    std::unique_ptr<CRsZepoKontSpar> m_pZepoKontSpar;
    std::unique_ptr<CRsZepoMatSpar> m_pZepoMatSpar;
    std::unique_ptr<CRsZepoProstrSpar> m_pZepoProstrSpar;
    std::unique_ptr<CRsZepoStavSpar> m_pZepoStavSpar;
    std::unique_ptr<CRsZepoUctStavSpar> m_pZepoUctStavSpar;
    std::unique_ptr<CRsZepoEvidSkladySpar> m_pZepoEvidSkladySpar;
    std::unique_ptr<CRsZepoEvidSklady> m_pZepoEvidSklady;
};
