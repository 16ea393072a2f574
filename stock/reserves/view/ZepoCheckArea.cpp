/*
 * Maps the areas of the reserve check to their group names, pairing columns and list templates,
 * and prepares the queries on the kinds of difference. ZepoCheckAreaOfKind ties these together: it
 * joins the group's name to a kind, reads the kind by key and looks the name up in the table of
 * groups.
 */
#include "stock/reserves/view/ZepoCheckArea.h"

#include "product/core/RsTypy.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/bases/BaseList.h"
#include "stock/reserves/RsZepoKont.h"
#include "stock/reserves/RsZepoKontSpar.h"
#include "stock/view/StockTemplateIds.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Both directions of the mapping read this one table. The names are compared with stored data, so
// a changed letter or space here breaks the match.
const std::array<std::pair<QString, EZepoCheckArea>, 4> kGroups{{
    {QStringLiteral("Katalog ZEPO / Referenční katalog"), EZepoCheckArea::Register},
    {QStringLiteral("Sklady ochraňovatelů / Sklady referenční"), EZepoCheckArea::Stores},
    {QStringLiteral("Katalog ochraňovatelů / Referenční katalog"), EZepoCheckArea::Means},
    {QStringLiteral("Stavy ochraňovatelů / Stavy ZEPO"), EZepoCheckArea::States},
}};

} // namespace

std::optional<EZepoCheckArea> ZepoCheckAreaOfGroup(const QString& group)
{
    for (const auto& [name, area] : kGroups)
        if (name == group)
            return area;
    // An unknown name is no error; the caller gets no area and must cope with that.
    return std::nullopt;
}

QString ZepoCheckAreaGroup(EZepoCheckArea area)
{
    for (const auto& [name, group] : kGroups)
        if (group == area)
            return name;
    return QString();
}

QString ZepoCheckAreaPairColumn(EZepoCheckArea area)
{
    // Has no default branch: a new area needs a case here, or it ends in the empty string below.
    switch (area) {
    case EZepoCheckArea::Register:
        return QStringLiteral("ZepoKontSpar.nZepoMatSpar");
    case EZepoCheckArea::Stores:
        return QStringLiteral("ZepoKontSpar.nZepoEvidSkladuSpar");
    case EZepoCheckArea::Means:
        return QStringLiteral("ZepoKontSpar.nZepoProstrSpar");
    case EZepoCheckArea::States:
        return QStringLiteral("ZepoKontSpar.nZepoUctStavSpar");
    }
    return QString();
}

std::optional<EZepoCheckArea> ZepoCheckAreaOfKind(CZyrDatabase* pDatabase, long nZepoKont)
{
    // An unset key skips the database altogether.
    if (!ZyrIsSetKey(nZepoKont))
        return std::nullopt;
    CRsZepoKont kind(pDatabase);
    kind.Initialize();
    // The join must be made before Open, or the group's name would not be read with the row.
    ZepoJoinCheckKindGroup(kind);
    kind.SetKeyFilter(nZepoKont);
    if (!kind.Open() || kind.IsEOF())
        return std::nullopt;
    // The cast relies on the group being a row of the same table as the kind, joined as its
    // parent.
    const auto* group = static_cast<const CRsTypy*>(kind.m_pTypyKont->GetParentLookup());
    return group ? ZepoCheckAreaOfGroup(group->m_strNazTypu) : std::nullopt;
}

int ZepoCheckAreaList(EZepoCheckArea area)
{
    switch (area) {
    case EZepoCheckArea::Register:
        return kTplZepoCheckMatList;
    case EZepoCheckArea::Stores:
        return kTplZepoCheckEvidSkladyList;
    case EZepoCheckArea::Means:
        return kTplZepoCheckProstrList;
    case EZepoCheckArea::States:
        return kTplZepoCheckUctStavList;
    }
    return 0;
}

void ZepoJoinCheckKindGroup(CRsZepoKont& kinds)
{
    CRsTypy& kind = *kinds.m_pTypyKont;
    kind.SetUsed();
    // Kind and group come from the same table, so the group needs a name of its own.
    // "Typy.NazTypu" is then the kind and "TypySkup.NazTypu" its group.
    CZyrRecordset* group = kind.CreateParentLookup(true);
    group->SetUsed();
    group->SetSourceName(QStringLiteral("TypySkup"));
}

CRsZepoKontSpar& ZepoCountCheckKindDifferences(CRsZepoKont& kinds)
{
    ZepoJoinCheckKindGroup(kinds);
    // A plain column added to a count's select must be added here too.
    kinds.SetGroupBy(
        QStringLiteral("ZepoKont.nZepoKont, ZepoKont.PorZepoKont, Typy.NazTypu, TypySkup.NazTypu, ZepoKont.w_datupd"));
    const QString relation = QStringLiteral("ZepoKont_nZepoKont_Mf");
    const auto& details = kinds.GetDetails();
    // The detail is searched by its relation name, so a second call returns the first one instead
    // of joining the differences twice, which would inflate the count.
    const auto found = std::find_if(details.begin(), details.end(),
                                    [&](const auto& detail) { return detail->GetRelationName() == relation; });
    if (found != details.end())
        return static_cast<CRsZepoKontSpar&>(**found);
    return *kinds.AddDetail(QStringLiteral("nZepoKont"), relation,
                            std::make_unique<CRsZepoKontSpar>(kinds.GetDatabase()));
}

void ZepoCheckOpen(CBaseList& list, int nTemplateId, const QString& filter, bool bOpenFlag, bool bAllNodes)
{
    // The request lives on the stack, so it is valid only during the OpenDocument call.
    CQelParamCreate request;
    request.m_strFilter = filter;
    request.m_pCallerFrame = list.GetParentFrame();
    request.m_bCloseAfterDelete = bOpenFlag;
    request.m_bSearchResult = bAllNodes;
    list.OpenDocument(nTemplateId, &request);
}
