#pragma once

#include "framework/data/ZyrUser.h"
#include "framework/data/system/RsUzle.h"
#include "plan/RsKpZpr.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/entity/fields/NazUzluQueryCb.h"
#include "product/entity/fields/QelComboBoxMember.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/addressbook/OrgCb.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"
#include "registers/processors/view/ResCb.h"

// The values that a chosen processor's organisation or processor invalidate in the record it
// belongs to (the owner of the combo's bound lookup) are emptied.
void QelAfterOrgZprChosen(CZyrComboBox& combo);
void QelAfterZprChosen(CZyrComboBox& combo);

// The organisation of a plan processor, chosen by its name; a rights-limited one also refuses
// what the user's right does not allow. The accepted value empties what depends on it.
class CNazOrgZprCb : public CQelComboMember
{
public:
    using CQelComboMember::CQelComboMember;
    QString GetListFilter() const override;
    bool Validate() override;
};

// The processors' organisations of every node: inventories are taken over between nodes.
class CNazOrgInventCb : public CNazOrgZprCb
{
public:
    using CNazOrgZprCb::CNazOrgZprCb;
    QString GetListFilter() const override { return QString(); }
};

// A processor of the processor record's organisation, or of the organisation chosen in
// m_pOrgCombo; the accepted value empties the plan document it was the processor of.
class CNazZprCb : public CQelComboMember, public CQelOrgLink
{
public:
    using CQelComboMember::CQelComboMember;
    QString GetListFilter() const override;
    bool Validate() override;
};

// The plan documents of the plan record's processor; choosing one shows its latest version
// beside the record's own.
class CNazKpCb : public CQelComboMember
{
public:
    using CQelComboMember::CQelComboMember;
    QString GetListFilter() const override;
    bool Validate() override;
};

// The versions of the plan record's document; choosing one switches the record to the document
// of that version.
class CIdeVerKpCb : public CQelComboMember
{
public:
    using CQelComboMember::CQelComboMember;
    QString GetListFilter() const override;
    bool Validate() override;
};

// A node by its name, as the search pages choose it; a node chosen for an organisation empties
// the names that belonged to the former node.
class CNazUzluCb : public CNazUzluQueryCb
{
public:
    using CNazUzluQueryCb::CNazUzluQueryCb;
    bool Validate() override;
};

namespace QelComboSpecs {
// A processor's organisation: the plain, the rights-limited, and each among the record's node's.
constexpr C OrgZpr(unsigned flags, CQelListFactory list, CQelComboFactory create = QelComboOf<CNazOrgZprCb>)
{
    return C{.column = "NazOrg", .captionId = kCapNazOrgZpr, .flags = flags, .listSet = list, .create = create};
}
extern const C NazOrgZpr;
extern const C NazOrgZprRight;
extern const C NazOrgZprFilterByRsUzel;
extern const C NazOrgZprFilterByRsUzelRight;
// Among the record's node's, or may stay empty.
extern const C NazOrgZprFilterByRsUzelNull;
extern const C NazOrgInvent;
extern const C NazZpr;
extern const C NazZprRight;
extern const C NazKp;
extern const C IdeVerKp;
extern const C NazUzlu;
} // namespace QelComboSpecs
