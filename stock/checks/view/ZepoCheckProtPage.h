#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageListEx.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "stock/reserves/view/ZepoCheckArea.h"

#include <QString>
#include <array>
#include <memory>
#include <set>

class CRsUzle;

// A group of differences that the protocols write: its check box on the page and its texts in the protocol.
struct SZepoProtGroup
{
    EZepoCheckArea area;
    int checkId;
    const char* progressText;
    const char* countText;
    const char* headerText;
};

// The custodians' groups in the order the protocols write them.
extern const std::array<SZepoProtGroup, 3> kZepoProtGroups;

// The page of the check protocols: the node or all nodes, the groups of differences with the kinds of this node's
// last comparison that concern a known node, and the folder of the files.
class CZepoCheckProtPage : public CZyrPropertyPageListEx
{
public:
    static constexpr int kTemplate = 8657;

    CZepoCheckProtPage();
    ~CZepoCheckProtPage() override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnWizardFinish() override;
    bool OnCommand(int nId, qintptr argument) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void DefineColumns() override;
    void FillRows() override;
    // The rows are not edited in the controls: a row selected keeps what the user chose in them.
    void LoadRow() override;

    // ---- What the wizard's finish took over.
    bool IsListEmpty() const { return m_bListEmpty; }
    // The kind numbers of the group left in the list.
    const std::set<long>& GetKinds(std::size_t group) const { return m_kinds[group]; }
    // The node's GUID, "*" for all nodes.
    QString GetNodeGuid() const;
    // The folder with its trailing "/", or empty.
    QString GetFolder() const;

private:
    void SetAllGroups(bool on);
    void Refill();
    void BrowseFolder();

    std::unique_ptr<CRsUzle> m_pNode;
    std::array<QString, kZepoProtGroups.size()> m_groups;
    std::array<std::set<long>, kZepoProtGroups.size()> m_kinds;
    QString m_strFolder;
    bool m_bListEmpty = true;
};

// The one-page wizard of the check protocols.
class CZepoCheckProtSheet : public CZyrPropertySheetEx
{
public:
    explicit CZepoCheckProtSheet(QWidget* parent = nullptr);
    void AddPages() override;

    CZepoCheckProtPage m_page;
};
