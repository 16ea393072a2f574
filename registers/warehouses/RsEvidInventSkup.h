#pragma once

#include "framework/data/system/RsBase.h"

// An inventory group (table EvidInventSkup) in its accounting group, named uniquely within its
// node; its symbol is the first one of the identification of its resources.
class CRsEvidInventSkup : public CZyrDynCreate<CRsEvidInventSkup, CRsBase>
{
public:
    explicit CRsEvidInventSkup(CZyrDatabase* pDatabase = nullptr);

    long m_nEvidInventSkup = 0;
    QString m_gEvidInventSkup;
    QString m_strNazEvidInventSkup;
    long m_nKodUctSkup = 0;
    QString m_strSymZdroje;

    QString m_varKodUctSkup;
    QString m_varSymZdroje;

    // The first symbol of the resources of a group of the accounting group: its letter in upper
    // case; empty when the accounting group has none.
    static QString GetGroupSymbol(long accountingGroup);

protected:
    // A group without an accounting group is "Nezařazeno".
    void SetDefaultValues() override;
    // A group saved without a symbol takes that of its accounting group.
    bool BeforeSave() override;
    // The name within the node.
    void OnBeforeOpen() override;
    void OnRowChanged() override;

private:
    void ClearTexts();
};
