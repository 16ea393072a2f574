#pragma once

#include "framework/data/system/RsBase.h"

class CRsShp;

// An internet link of a map object (table ShpLink): the address, its order among the object's
// links and a note.
class CRsShpLink : public CZyrDynCreate<CRsShpLink, CRsBase>
{
public:
    explicit CRsShpLink(CZyrDatabase* pDatabase = nullptr);

    void InitForDelete() override;
    void ClearLookupText() override;

    long m_nShpLink = 0;
    QString m_gShpLink;
    long m_nShp = 0;
    long m_nPorShpLink = 0;
    QString m_strLink;
    QString m_strPozn;

    CZyrLookup<CRsShp> m_pShp;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    // A new link is numbered within its node and map object.
    bool BeforeSave() override;
    // An address once per map object of a node.
    void DefineUniqueKey() override;
};
