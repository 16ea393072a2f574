#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/view/ResourcesTreeItemIds.h"

// The means resources of a node with the columns of the node's role: the basic overview or one
// row per resource parameter. It puts a resource into memory for a copy, and in the TPKV edition,
// opened from the tree's means items, switches the list to the accounting items and back.
class CZdrojeProstrList : public CEntityList<CRsAnZdrojeProstr>
{
public:
    static constexpr long kOverviewBasic = 0;
    static constexpr long kOverviewParameters = 10;
    // The sum overviews, by the catalogue attribute they group by.
    static constexpr long kOverviewSumNazProstr = 4;
    static constexpr long kOverviewSumNd = 5;
    static constexpr long kOverviewSumUzivRozlis = 8;
    static constexpr long kOverviewSumCzCpa = 19;
    static constexpr long kOverviewSumNomen = 23;
    // The tree items of the means resources whose lists offer the accounting switch.
    static constexpr long kTreeItems[] = {kItemZdrojeVecnychProstredku, kItemZdrojeVecnychProstredkuQmt,
                                          kItemZdrojeVecnychProstredkuZuka};

    CZdrojeProstrList();

    bool AcceptRecord(CRsAnZdrojeProstr& means) override;
    void DefineColumns() override;
    bool CanDelete() override;
    bool CanAddNew() override;
    void StoreRecord() override;
    bool CanAddFromStored() override;
    void AddFromStored() override;
    void ExportToWord() override;
    bool CanOpenDetail() override;
    void OpenDetail() override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

    long GetOverviewKind() const { return m_nOverviewKind; }
    const QString& GetAccountingFilter() const { return m_strAccountingFilter; }
    bool IsOpenedFromTreeItem() const { return m_bOpenedFromTreeItem; }

protected:
    // A list of a fixed overview kind.
    explicit CZdrojeProstrList(long overviewKind);

private:
    void ShowAccountingRows(bool bOnly);

    long m_nOverviewKind;
    QString m_strAccountingFilter;
    bool m_bOpenedFromTreeItem = false;
};

// The means resources with one row per parameter.
class CZdrojeProstrParList : public CZdrojeProstrList
{
public:
    CZdrojeProstrParList() : CZdrojeProstrList(kOverviewParameters) {}
};

// The sum overviews of a fixed kind.
class CZdrojeProstrSumnpList : public CZdrojeProstrList
{
public:
    CZdrojeProstrSumnpList() : CZdrojeProstrList(kOverviewSumNazProstr) {}
};

class CZdrojeProstrSumurList : public CZdrojeProstrList
{
public:
    CZdrojeProstrSumurList() : CZdrojeProstrList(kOverviewSumUzivRozlis) {}
};

class CZdrojeProstrSumndList : public CZdrojeProstrList
{
public:
    CZdrojeProstrSumndList() : CZdrojeProstrList(kOverviewSumNd) {}
};

class CZdrojeProstrSumczcpaList : public CZdrojeProstrList
{
public:
    CZdrojeProstrSumczcpaList() : CZdrojeProstrList(kOverviewSumCzCpa) {}
};
