#pragma once

#include "framework/data/system/RsBase.h"

class CRsCzCpa;
class CRsDoc;
class CRsMJ;
class CRsNd;
class CRsSkp;
class CRsTypy;

// A service of the catalogue (table Sluzby) of a node: its kind, unit, description and codes in
// three product classifications, with its parameters (SluzbyPar). The name and the user's code
// are unique within the node.
class CRsSluzby : public CZyrDynCreate<CRsSluzby, CRsBase>
{
public:
    // The built-in kind of a service saved without one.
    static inline const QString kUnclassifiedGuid = QStringLiteral("54B8B302-C02D-481A-AFF1-B9AB66D0C235");

    explicit CRsSluzby(CZyrDatabase* pDatabase = nullptr);

    void InitForDelete() override;
    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    // The user's code identifies the row as the name does: left behind, it would find the former service.
    void ClearLookupText() override
    {
        m_strNazSluzby.clear();
        m_strUzivKod.clear();
    }
    // On: a new service keeps an empty kind (the services of a resource's form).
    void SetKeepKindEmpty(bool keep) { m_bKeepKindEmpty = keep; }

    long m_nSluzby = 0;
    QString m_gSluzby;
    QString m_strNazSluzby;
    long m_nTypuSluzby = 0;
    long m_nDocPopSluzby = 0;
    QString m_strUzivKod;
    long m_nMJ = 0;
    long m_nSkp = 0;
    long m_nNd = 0;
    long m_nCzCpa = 0;

    CZyrLookup<CRsTypy> m_pTypy;
    CZyrLookup<CRsDoc> m_pDocPopSluzby;
    CZyrLookup<CRsMJ> m_pMJ;
    CZyrLookup<CRsSkp> m_pSkp;
    CZyrLookup<CRsNd> m_pNd;
    CZyrLookup<CRsCzCpa> m_pCzCpa;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void SetDefaultValues() override;

private:
    bool m_bKeepKindEmpty = false;
};
