#pragma once

#include "framework/data/recordset/ZyrLookup.h"
#include "sheets/view/railoperator/ExcelTableQXR.h"

#include <optional>

class CRsAnZdroje;
class CRsAnZdrojeProstr;
class CRsEvidInventSkup;
class CRsEvidSklady;

// The base of the railway operator's sheets of means resources: each row is the own node's
// resource of means found by its name, filed under the operator with its catalogue means, store,
// record store, inventory group and unit, all named by text and found or made when saved.
class CExcelTableQXRResource : public CExcelTableQXR
{
public:
    CExcelTableQXRResource(CExcelExchange* exchange, int tableNumber);
    ~CExcelTableQXRResource() override;

    // The own node's resource of the kind named as the row's resource. A row writes its resource
    // alone: the means, the organisation, the unit, the stores and the group are other tables.
    std::optional<SRowMatch> GetRowMatch() override;
    // The catalogue whose means the rows find or add.
    std::vector<CZyrRecordset*> GetMemoLookups() override;

protected:
    // The resource's name of the current row, by which a second import finds it.
    virtual QString ResourceName() const = 0;
    // The resource recordset with its lookups; with buildings the store is written from the row
    // and both stores name their building.
    std::unique_ptr<CRsAnZdrojeProstr> NewResourceRecordset(bool buildings);
    // The row's name and identifier, its catalogue means of the name with the kind (by GUID) and
    // the usage text, the operator as its owner and processor.
    void SetResource(CRsAnZdroje& set, const QString& ident, const QString& meansName, const char16_t* kindGuid,
                     const char16_t* usage);
    static void SetMeansUnit(CRsAnZdroje& set, const QString& unit);
    static void SetMeansSkp(CRsAnZdroje& set, const QString& code);
    // The text in front of the first " -" of the first own-node record store of the identifier
    // (or, by prefix, of an identifier beginning with it); none when no record store is found or
    // its name has no " -".
    std::optional<QString> RecordStoreUnit(const QString& ident, bool prefix);
    // The unit of the operator's organisation of the name.
    static void SetUnit(CRsAnZdroje& set, const QString& name);
    // The inventory group of the name, with the accounting group of the same text.
    void SetInventoryGroup(CRsAnZdroje& set, const QString& name);

private:
    std::unique_ptr<CRsEvidSklady> m_pEvidSklady;
    // The means lookup of the resource recordset.
    CZyrRecordset* m_pMeans = nullptr;
    // The resources' inventory group, which their register attaches by class name.
    CZyrLookup<CRsEvidInventSkup> m_pGroup;
    QString m_strKindCondition;
};
