#pragma once

#include "codelists/RsDruhZasob.h"
#include "codelists/view/departments/RezortyCb.h"
#include "product/entity/fields/NazTypuCb.h"
#include "registers/organisations/view/addressbook/OrgCb.h"
#include "registers/processors/RsRes.h"
#include "registers/resources/view/catalogue/ProstrCb.h"
#include "registers/sites/RsEvidSklady.h"
#include "stock/view/InventoryCb.h"

class CRsEvidDokl;

// The combo members of the stock forms that check a chosen record and copy what follows from it
// into the form's record.

// A record store. Chosen on a receipt or an issue it gives the document its first party (the
// organisation of the store's building with its address and the building's abbreviation); the
// department shown with a stock item, document or inventory follows the store; on a transfer an
// empty second store takes the same store.
class CIdeEvidSkladuCb : public CQelKeyComboMember
{
public:
    using CQelKeyComboMember::CQelKeyComboMember;
    bool Validate() override;

private:
    // The department recordset of the bound record whose IdeRezortu follows the store.
    CZyrRecordset* DepartmentOfRecord() const;
};

// The stock kind of a record store, which the store's JeTpkv follows: a QMT node keeps only the
// kind "QMT", a node for the emergency stocks never keeps it.
class CIdeDruhZasobCb : public CQelKeyComboMember
{
public:
    using CQelKeyComboMember::CQelKeyComboMember;
    bool Validate() override;

protected:
    // The designation of the node from the context's caches; pseudo-NULL when unknown.
    virtual int GetNodeDesignation(long node) const;
};

// The source inventory group of a transfer: an empty target group takes the same group.
class CNazEvidInventSkupNewZCb : public CNazEvidInventSkupNewCb
{
public:
    using CNazEvidInventSkupNewCb::CNazEvidInventSkupNewCb;
    bool Validate() override;
};

// The group an inventory group changes to: the other groups of the current group's accounting
// group.
class CNazEvidInventSkupChngCb : public CQelKeyComboMember
{
public:
    using CQelKeyComboMember::CQelKeyComboMember;
    QString GetListFilter() const override;

    const CRsEvidInventSkup* m_pCurrentGroup = nullptr;
};

// A stock event chosen by its record number, solution identifier or solution name: the events
// of the form's node, of the solution kind in m_pSolutionKind (0 or 1) and of m_pSolver. The
// chosen event gives the record the two values the combo does not show.
class CUdalCb : public CQelComboMember
{
public:
    using CQelComboMember::CQelComboMember;
    QString GetListFilter() const override;
    bool Validate() override;

    const int* m_pSolutionKind = nullptr;
    CRsRes* m_pSolver = nullptr;
};

// The stock document the combo is bound to; null on any other record.
CRsEvidDokl* QelStockDocumentOf(const CZyrComboBox& combo);
// The organisational unit chosen in the combo gives the document's party (1 or 2) its address,
// when the unit's address has any text; the second party also takes the unit's organisation name.
// False when the unit cannot be read.
bool QelFillPartyFromUnit(CNazOrgStruktCb& combo, int party);

// A branch unit: only units marked as branches are offered. On a stock document the branch gives
// the second party its organisation and address.
class CNazOrgStruktPobCb : public CNazOrgStruktCb
{
public:
    explicit CNazOrgStruktPobCb(const SQelComboSpec& spec, const QString& column = QString(),
                                QWidget* parent = nullptr);
    bool Validate() override;
};

// The organisation of a stock document's first party, which gives the party its address;
// choosing certain organisations presets their unit in m_pUnitCombo.
class CNazOrgOssCb : public CNazOrgCb
{
public:
    using CNazOrgCb::CNazOrgCb;
    void OnSelected() override;
    bool Validate() override;

    CZyrComboBox* m_pUnitCombo = nullptr;
};

// The unit of a stock document's first party; a unit with an address gives the party that address.
class CNazOrgOjOssCb : public CNazOrgStruktCb
{
public:
    using CNazOrgStruktCb::CNazOrgStruktCb;
    bool Validate() override;
};

namespace QelComboSpecs {
extern const C IdeEvidSkladu;
extern const C IdeDruhZasob;
extern const C NazEvidInventSkupZ;
// The group a receipt brings its items into.
extern const C NazEvidInventSkupNa;
extern const C NazEvidInventSkupChng;
extern const C IdeEvidUdal;
extern const C IdeUdalosti;
extern const C NazUdalosti;
// The parties of a stock document: the branch, the first party's organisation and unit.
extern const C NazOrgStruktPob;
extern const C NazOrgOss;
extern const C NazOrgOjOss;
} // namespace QelComboSpecs
