#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/reserves/RsZepoKontSpar.h"
#include "stock/reserves/view/ZepoCheckArea.h"

#include <optional>
#include <span>

struct CZyrColumnDecl;

// The differences of the last comparison with the register, of one area or of every area by
// custodian. A difference opens its reference record (detail) or the checked record (second
// detail); the comparison writes the rows, so none is added here.
class CZepoCheckList : public CEntityList<CRsZepoKontSpar>
{
public:
    bool AcceptRecord(CRsZepoKontSpar& differences) override;
    void DefineColumns() override;
    bool CanAddNew() override { return false; }
    bool CanOpenDetail() override;
    void OpenDetail() override;
    bool CanOpenSecondDetail() override;
    void OpenSecondDetail() override;

protected:
    // The list of the area, or of every area (none) by the group of each row.
    CZepoCheckList(std::optional<EZepoCheckArea> area, int nTemplateId, int nReportId,
                   std::span<const CZyrColumnDecl> columns);

private:
    // The area of the list, or the one of the difference's group.
    std::optional<EZepoCheckArea> AreaOf(const CRsZepoKontSpar& difference) const;
    // The selected difference as stored now; false when it is gone.
    bool ReadSelected(CRsZepoKontSpar& difference) const;
    void OpenReference(EZepoCheckArea area, const CRsZepoKontSpar& difference);
    void OpenChecked(EZepoCheckArea area, const CRsZepoKontSpar& difference);
    // Makes the custodian of the selected row the context node; false, told, when it is unknown.
    bool SwitchToCustodian();

    std::optional<EZepoCheckArea> m_area;
    std::span<const CZyrColumnDecl> m_columns;
};

class CZepoCheckEvidSkladyList : public CZepoCheckList
{
public:
    CZepoCheckEvidSkladyList();
};

class CZepoCheckMatList : public CZepoCheckList
{
public:
    CZepoCheckMatList();
};

class CZepoCheckProstrList : public CZepoCheckList
{
public:
    CZepoCheckProstrList();
};

class CZepoCheckUctStavList : public CZepoCheckList
{
public:
    CZepoCheckUctStavList();
};

class CZepoCheckUzlyList : public CZepoCheckList
{
public:
    CZepoCheckUzlyList();
};
