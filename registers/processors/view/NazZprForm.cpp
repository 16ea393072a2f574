/*
 * Builds the header strip for a processor or a solver from one template, so the two forms differ
 * only in their control id and label. The record type picks the edit at compile time and, by
 * overload, the context value that names the owner. Preparing the record then filters it to that
 * owner and keeps just the organisation among its lookups.
 */
#include "registers/processors/view/NazZprForm.h"

#include "product/core/ids/QelControlIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/view/NazOrgZprEd.h"

namespace {

// The strip shows a department's and an organisation's name in full at its first size.
template <typename Edit> QWidget* HeaderField(const CZyrControlDecl&)
{
    constexpr int kShownChars = 60;
    auto* edit = new Edit;
    // The width follows the font: at 7 pixels for an x the edit is at least 420 pixels wide.
    edit->setMinimumWidth(kShownChars * edit->fontMetrics().horizontalAdvance(u'x'));
    return edit;
}

// The processor or solver the opener put into the context.
long ContextOwner(const CQelParam::CContext& context, const CRsZpr*)
{
    // The unnamed pointer only selects the overload by its type and is never read.
    return context.CurZpr;
}

long ContextOwner(const CQelParam::CContext& context, const CRsRes*)
{
    return context.CurRes;
}

template <typename Rs> CZyrFieldFactory FieldOf()
{
    if constexpr (std::is_same_v<Rs, CRsZpr>)
        return HeaderField<CNazOrgZprEd>;
    else
        return HeaderField<CNazOrgResEd>;
}

template <typename Rs> CZyrFormDecl Declaration(int nFieldId, const char* label)
{
    return {
        .templateId = 0,
        .focusId = nFieldId,
        .controls =
            {{.id = nFieldId, .field = FieldOf<Rs>(), .label = QString::fromUtf8(label), .resize = EZyrResize::Right}},
    };
}

} // namespace

template <typename Rs>
COwnerHeaderForm<Rs>::COwnerHeaderForm(int nFieldId, const char* label)
    : CEntityForm<Rs>(Declaration<Rs>(nFieldId, label))
{
}

template <typename Rs> bool COwnerHeaderForm<Rs>::PrepareRecord(Rs& owner)
{
    // The key column comes from the record, so the same line serves both types; a key of 0 or less
    // leaves the filter as it was.
    if (const long key = ContextOwner(this->m_context, &owner); key > 0)
        owner.AddFilter(owner.GetSourceName() + QLatin1Char('.') + owner.GetKeyColumn() + QLatin1Char('=') +
                        QString::number(key));
    owner.Initialize();
    // The organisation has to be marked before the unused lookups are removed, or it would go with
    // them and the strip would lose its second name.
    owner.m_pOrg->SetUsed();
    owner.RemoveUnusedLookups();
    return true;
}

// The template's bodies stand only in this source, so both types are instantiated here for the
// other sources to link against. A further type would also need its own ContextOwner.
template class COwnerHeaderForm<CRsZpr>;
template class COwnerHeaderForm<CRsRes>;

CNazZprForm::CNazZprForm() : COwnerHeaderForm(kNazZpr, "Název zpracovatele:") {}

CNazResForm::CNazResForm() : COwnerHeaderForm(kNazRes, "Název řešitele:") {}
