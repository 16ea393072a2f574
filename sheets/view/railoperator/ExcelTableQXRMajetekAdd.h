#pragma once

#include "registers/resources/RsAnZdroje.h"
#include "sheets/view/base/ExcelSheetOf.h"
#include "sheets/view/railoperator/ExcelTableQXRResource.h"

#include <vector>

class CRsAnZdrojePar;

// A store the property sheet makes for one inventory prefix and location: "M <prefix> <nn>",
// numbered per prefix in the order the pairs occur in one import.
struct CQXRMajetekSklad
{
    QString prefix;
    QString location;
    int number = 0;
    QString ident;
    QString name;
};

// The railway operator's property: every row is one piece of means resource, filed under the
// inventory group of the first letter of its authority number, in a store of its inventory
// prefix and location, with its inventory number, years, serial number and note as parameters.
class CExcelTableQXRMajetekAdd : public CExcelSheetOf<CRsAnZdrojeProstr, CExcelTableQXRResource>
{
public:
    CExcelTableQXRMajetekAdd(CExcelExchange* exchange, int tableNumber);
    ~CExcelTableQXRMajetekAdd() override;

    // The row's parameters, once the resource has its key.
    void AfterRowStored() override;
    // The means catalogue, and the parameters the rows write beside their resources.
    std::vector<CZyrRecordset*> GetMemoLookups() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsAnZdrojeProstr> CreateSet() override;
    void Store(CRsAnZdrojeProstr& set) override;
    QString ResourceName() const override;

private:
    QString AssetName() const;
    QString AuthorityNumber() const;
    const CQXRMajetekSklad& StoreOf(const QString& prefix, const QString& location);

    std::unique_ptr<CRsAnZdrojePar> m_pPar;
    std::vector<CQXRMajetekSklad> m_stores;
};
