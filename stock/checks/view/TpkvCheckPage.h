#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "stock/checks/view/TrTpkvCheck.h"

#include <QString>
#include <array>
#include <memory>

class CRsUzle;

// The page of the completeness check for the authority: the kinds to check, the TPKV-only option, the node or all
// nodes and the dates of change. The variants of QMT and logistics nodes differ in their texts and kinds.
class CTpkvCheckPage : public CZyrPropertyPageEx
{
public:
    static constexpr int kTemplate = 8640;

    CTpkvCheckPage();
    ~CTpkvCheckPage() override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnCommand(int nId, qintptr argument) override;
    void DoDataExchange(CDataExchange* pDX) override;

    virtual bool IsNothingSelected() const;
    virtual void ClearAllChecks();
    virtual void SelectAllChecks();

    // What the user chose, as the page holds it.
    STpkvCheckChoice GetChoice() const;

protected:
    CTpkvCheckPage(const CZyrFormDecl& decl, int headerTitleId);
    // The kinds that the variant offers.
    virtual bool Offers(std::size_t kind) const;

    std::array<QString, kTpkvKindCount> m_options;
    QString m_strTpkvOnly = QStringLiteral("A");

private:
    std::unique_ptr<CRsUzle> m_pNode;
    CZyrDateTime m_from = CZyrDateTime::NullDate();
    CZyrDateTime m_to = CZyrDateTime::NullDate();
};

class CTpkvCheckQmtPage : public CTpkvCheckPage
{
public:
    static constexpr int kTemplate = 8676;
    CTpkvCheckQmtPage();
};

// Logistics nodes check the catalogue, the resources and the store movements only, with every record.
class CTpkvCheckZukaPage : public CTpkvCheckPage
{
public:
    static constexpr int kTemplate = 8694;
    CTpkvCheckZukaPage();

protected:
    bool Offers(std::size_t kind) const override;
};

// The one-page wizard of the check, with the page of the node's designation.
class CTpkvCheckSheet : public CZyrPropertySheetEx
{
public:
    explicit CTpkvCheckSheet(int designation, QWidget* parent = nullptr);
    ~CTpkvCheckSheet() override;
    void AddPages() override;
    CTpkvCheckPage& GetPage() { return *m_pPage; }

private:
    std::unique_ptr<CTpkvCheckPage> m_pPage;
};
