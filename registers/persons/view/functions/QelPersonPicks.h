#pragma once

#include "product/core/ids/QelControlIds.h"

#include <QString>
#include <functional>

class CRsOsoby;
class CZyrRecordView;
class CZyrRecordset;
class CZyrRecordsetClass;

// A form's block of who under the form's own ids: the fields of the organisation, unit, function and
// person with their pickers, and the fields that a picked person fills beside its surname.
struct SQelPersonBlock
{
    int pickOrg;
    int pickOrgStrukt;
    int pickFunkce;
    int pickPrijmeni;
    int nazOrg;
    int nazOrgStrukt;
    int nazFunkce;
    int prijmeni;
    int jmeno;
    int ideOsoby;
    // The picked person's first name and identifier are shown from their first character.
    bool showFromStart = false;
};

// Links the block's fields to the owners above them. The function typed is looked up in the unit and
// the surname in the organisation, as the form's table declares by their conditions; each of the two
// fills the other when it finds a single holder.
void QelLinkPersonBlockEdits(const CZyrRecordView& view, const SQelPersonBlock& block);

// The block under the shared ids, as the forms of a chapter's persons, of the tasks and of the forces lay it out.
inline constexpr SQelPersonBlock kQelPersonBlock = {
    .pickOrg = kPickOrg,
    .pickOrgStrukt = kPickOrgStrukt,
    .pickFunkce = kPickFunkce,
    .pickPrijmeni = kPickOsoby,
    .nazOrg = kNazOrg,
    .nazOrgStrukt = kNazOrgStrukt,
    .nazFunkce = kNazFunkce,
    .prijmeni = kPrijmeni,
    .jmeno = kJmeno,
    .ideOsoby = kIdeOsoby,
};

// The owners that a picked person brings into the block before itself.
enum class EQelPersonOwners
{
    None,
    Organisation,
    All,
};

// What the block asks of its form.
struct SQelPersonBlockForm
{
    // Takes the row of the class with the key into the picker's lookup and fields, as a pick does.
    std::function<bool(int nPickerId, long key, const CZyrRecordsetClass* rowClass)> takeRow;
    // The form's own exchange of a picked row into the picker's lookup and fields.
    std::function<bool(int nPickerId, CZyrRecordset* pValue, CZyrRecordset* pSource)> exchange;
    // A field's text as the form reads it.
    std::function<QString(int nId)> controlText;
};

// The picks of a person block: each picked row first takes the owners above it, since taking an owner
// clears the fields that depend on it.
class CQelPersonPicks
{
public:
    CQelPersonPicks(const CZyrRecordView& view, const SQelPersonBlock& block, SQelPersonBlockForm form);

    // A picked person takes the owners asked for, then its surname into pShown, its first name and
    // identifier.
    bool TakePerson(CZyrRecordset* pPerson, EQelPersonOwners owners, CRsOsoby* pShown) const;
    // A picked function takes its organisation and unit, then its first holder with the holder's owners
    // asked for.
    bool TakeFunction(CZyrRecordset* pFunction, CZyrRecordset* pSource, EQelPersonOwners holdersOwners,
                      CRsOsoby* pShown) const;
    // A picked unit takes its organisation.
    bool TakeUnit(CZyrRecordset* pUnit, CZyrRecordset* pSource) const;

private:
    void TakePersonsOwners(const CRsOsoby& person, EQelPersonOwners owners) const;
    template <typename Rs> bool TakeRow(int nPickerId, long key) const;

    const CZyrRecordView& m_view;
    SQelPersonBlock m_block;
    SQelPersonBlockForm m_form;
};
