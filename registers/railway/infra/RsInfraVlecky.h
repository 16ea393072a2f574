#pragma once

#include "framework/data/system/RsBase.h"

class CRsDoc;
class CRsOrg;

// A siding (table InfraVlecky) of a node with its owner, its user and its description; its
// sections, pictures and files hang on it.
class CRsInfraVlecky : public CZyrDynCreate<CRsInfraVlecky, CRsBase>
{
public:
    explicit CRsInfraVlecky(CZyrDatabase* pDatabase = nullptr);
    ~CRsInfraVlecky() override;

    void ClearLookupText() override;
    // The sections stay, detached; the pictures, the files with their stored files and the
    // description go with the siding.
    void InitForDelete() override;
    // An outside connection deletes the row itself, without the user's right and the command.
    void Delete() override;

    long m_nInfraVlecky = 0;
    QString m_gInfraVlecky;
    QString m_strNazVlecky;
    QString m_strIdeVlecky;
    QString m_strPozn;
    long m_nDocPopis = 0;
    long m_nOrgMaj = 0;
    long m_nOrgUziv = 0;

    // One organisation may own and use the siding: the two joins have names of their own.
    CZyrLookup<CRsOrg> m_pOrgMaj;
    CZyrLookup<CRsOrg> m_pOrgUziv;
    CZyrLookup<CRsDoc> m_pDocPopis;

protected:
    // A name and a number once per node.
    void DefineUniqueKey() override;
    // Sidings have no row numbers.
    void OnRowChanged() override {}
};
