#pragma once

#include "framework/data/system/RsBase.h"

#include <functional>

class CRsSmlouvy;

// A contract item (table SmlouvyProstr): a means the contract covers, named by text, with its
// unit, price index and unit prices as typed. A name occurs once per contract.
class CRsSmlouvyProstr : public CZyrDynCreate<CRsSmlouvyProstr, CRsBase>
{
public:
    using Ask = std::function<bool(const QString& question)>;
    using CatalogueFinder = std::function<long(CZyrDatabase* pDatabase, long node, const QString& name,
                                               const QString& unit, const Ask& ask)>;

    explicit CRsSmlouvyProstr(CZyrDatabase* pDatabase = nullptr);

    // The means of the node's catalogue that an item names: found by its exact name, or, when
    // missing and ask agrees to the question, added with the unit (or "-" without one). Its key;
    // 0 when none was found or added, or when no catalogue is registered.
    static long CatalogueMeans(CZyrDatabase* pDatabase, long node, const QString& name, const QString& unit,
                               const Ask& ask);
    // The means catalogue belongs to the resources register above this one, which sets how an item finds its means.
    static void SetCatalogueFinder(CatalogueFinder finder);

    long m_nSmlouvyProstr = 0;
    QString m_gSmlouvyProstr;
    long m_nSmlouvy = 0;
    QString m_strNazProstrSml;
    QString m_strIdeMJSml;
    QString m_strCenJednNakSml;
    QString m_strCenJednProdSml;
    long m_nCenIndexSml = 0;
    QString m_strIdeUcelUzitiSml;

    CZyrLookup<CRsSmlouvy> m_pSmlouvy;

protected:
    // An item goes with its contract in the transfer.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    // Contract items carry no row numbers.
    void OnBeforeOpen() override {}
    void OnRowChanged() override { OnBeforeOpen(); }
};
