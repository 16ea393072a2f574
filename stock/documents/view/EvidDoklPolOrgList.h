#pragma once

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/entity/bases/EntityList.h"
#include "stock/documents/RsEvidDokl.h"

#include <span>

// A grouping column of a summary and the column the overview's condition compares (none: the
// column itself).
struct SEvidDoklPolGroup
{
    CZyrColumnDecl column;
    const char* filter = nullptr;
};

// The movements of every node held in the database summed per group of rows: received, issued
// and the balance, in quantity and value, each value rounded once per group. A row opens the
// movement overview with the items of its group.
class CEvidDoklPolOrgList : public CEntityList<CRsEvidDoklPoh>
{
public:
    CEvidDoklPolOrgList();

    bool AcceptRecord(CRsEvidDoklPoh& documents) override;
    void DefineColumns() override;
    bool CanDelete() override { return false; }
    bool CanAddNew() override { return false; }
    void OpenDetail() override;

protected:
    // The grouping columns in their order and the GROUP BY text that names them.
    CEvidDoklPolOrgList(std::span<const SEvidDoklPolGroup> groups, const char* groupBy);

private:
    std::span<const SEvidDoklPolGroup> m_groups;
    const char* m_groupBy;
};

// The issued and returned means: the sums per stock event, custodian, record store, the
// organisation the material went to, account item and unit.
class CEvidDoklPolOrgDList : public CEvidDoklPolOrgList
{
public:
    CEvidDoklPolOrgDList();

    void ExportToWord() override;
};
