#pragma once

#include "framework/util/ZyrVersion.h"

#include <QString>
#include <vector>

// The edition of the installation: which customer and general edition runs, which toolbar the
// main window shows and which plan outlines a new document may start from.
class CQelClientVersion : public CZyrVersion
{
public:
    // The general edition words of the edition text.
    static constexpr const char16_t* kAdminWord = u"ADMIN";
    static constexpr const char16_t* kManualWord = u"MANUAL";
    static constexpr const char16_t* kBasicWord = u"ZAKLAD";
    static constexpr const char16_t* kStandardWord = u"STANDARD";

    CQelClientVersion(const QString& editionText = QString(), const QString& productWord = QString());

    int UsersDefined() const override;
    int IsManualEdition() const override;
    QString GetEditionText() const override { return m_strEdition; }
    virtual QString GetProductWord() const;
    virtual bool IsAdminEdition() const;
    virtual bool IsPkltEdition() const;
    virtual bool IsRvltEdition() const;
    virtual bool IsTpkvEdition() const;
    virtual bool IsQelZyrProduct() const { return false; }
    virtual bool IsProductVariantA() const { return false; }
    virtual bool IsProductVariantB() const { return false; }
    virtual bool HasDispatcherBranch() const { return true; }
    // Every edition but TPKV and the basic and standard general editions: the remote control of
    // mobile resources with its switches, subordinate forces and activation codes.
    virtual bool IsExtendedEdition() const;
    // The activations come with the extended editions.
    bool HasActivationFeatures() const { return IsExtendedEdition(); }
    virtual bool HasFlatToolbars() const { return true; }
    virtual int GetToolbarId() const;
    // The main menu of the edition's main window.
    int GetMainMenuId() const;

    // Allows the outlines 201, 3 and 302, in this order, of the kinds registered.
    virtual void AllowPlanOutlines(const std::vector<long>& registeredKinds);
    // Allows the kind when an outline of it is registered.
    void AllowPlanOutline(long kind, const std::vector<long>& registeredKinds);
    bool IsPlanOutlineAllowed(long kind) const;

private:
    bool HasWord(const char16_t* word) const;

    QString m_strEdition;
    QString m_strProductWord;
    std::vector<long> m_arrOutlines;
};
