#pragma once

#include "framework/data/transaction/ZyrTransactionDelete.h"
#include "measures/network/ZyrAnalysis.h"

#include <QList>
#include <memory>

class CRsAnPrjStru;

// Deletes a project with the sub-projects that belong to it, deepest first, with their nodes and
// the internal links at them; the measures only linked into its tree stay. Given its place in a
// parent, the parent's later children close up.
class CTrDelAnPrj : public CZyrTransactionDelete
{
public:
    CTrDelAnPrj(const CZyrRecordsetClass* recordsetClass, long key);
    CTrDelAnPrj(const CZyrRecordsetClass* recordsetClass, long key, long parentKey, long order);
    // As steps of the caller's command, inside its transaction (an import applying deletions).
    CTrDelAnPrj(const CZyrRecordsetClass* recordsetClass, long key, CZyrTransaction* caller);
    CTrDelAnPrj(const CZyrRecordsetClass* recordsetClass, long key, long parentKey, long order,
                CZyrTransaction* caller);
    ~CTrDelAnPrj() override;

    bool OpenRecordsets(CZyrDatabase* database) override;
    void CloseRecordsets() override;
    void DeleteRow() override;

private:
    void LoadDeletionTree();
    void LoadDeletionLevel(int level);
    void AddDeletionKey(long key);
    void DeleteProjectNodes(long start, long end);

    long m_nKey;
    long m_nParent = 0;
    long m_nOrder = 0;
    CZyrAnalysisCpm m_model;
    QList<long> m_deletion;
    std::unique_ptr<CRsAnPrjStru> m_pStru;
};
