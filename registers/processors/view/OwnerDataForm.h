#pragma once

#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/entity/bases/EntityForm.h"

#include <vector>

// The form of a processor's or a solver's own data beside its organisation, which it shows read
// only: the organisation's name with the button that opens it, the owner's name (required), the
// prefix and the maximum length of its identifiers and its order. Opened with an owner in the
// context it shows that one.
template <typename Rs> class COwnerDataForm : public CEntityForm<Rs>
{
public:
    bool PrepareRecord(Rs& owner) override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnCommand(int nId, qintptr argument) override;

    // The organisation's name and button, the owner's name (required, refused by its caption) and the identifier
    // series, in the owner's group; the form lays out the rest.
    static std::vector<CZyrControlDecl> OwnerControls(int nNameId, CZyrFieldFactory name, const QString& nameColumn,
                                                      const QString& nameLabel, int nNameCaptionId);

protected:
    explicit COwnerDataForm(const CZyrFormDecl& declaration);
};
