/*
 * Writes a chapter's threats by narrowing one selection level by level. WriteThreats starts at the
 * group or place level, WriteThreatsByType splits each of these by parent type, and
 * WriteThreatsByPlace may split further before a list or a table is written. Each level runs a
 * distinct query for its keys and passes them down as filters, where -1 means not restricted and 0
 * means no value. The chapter's numbered flags choose the levels and details, and m_nLevel carries
 * the heading depth through the nested calls.
 */
#include "framework/platform/values/PseudoNull.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/DocMsWordColumns.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/generation/view/TrWizWrdKpThreatSelection.h"
#include "plan/generation/view/WrdKpGuard.h"
#include "plan/generation/view/WrdKpSwitch.h"
#include "plan/generation/view/WtKpDoc.h"
#include "product/core/RsTypy.h"
#include "risk/consequences/RsDuslSkup.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/consequences/RsPriciny.h"
#include "risk/places/RsRizMista.h"
#include "risk/threats/RsOhrozDusl.h"
#include "risk/threats/RsOhrozPric.h"
#include "risk/threats/RsOhrozSkup.h"
#include "risk/threats/RsOhrozeni.h"
#include "risk/view/RiskCaptionIds.h"

#include <QScopeGuard>

// Kind 12: the processor's threats under headings of their group or place, parent type and place, one by one in
// detail or in one table with their causes and consequences side by side.

namespace {

// Used for the grouping queries and also for the list of single threats.
constexpr long kGroupRows = 100;
constexpr long kConsequenceGroupRows = 5;
constexpr int kWidthName = 6000;
constexpr int kWidthDescription = 9000;
constexpr int kWidthTableText = 5000;
constexpr int kWidthTableIdent = 2000;

// What a threats query joins besides the threat.
struct SThreatJoins
{
    // Needed whenever a condition names TypyOhrozeni, that is, for a type name prefix or a parent
    // type.
    bool bType = false;
    bool bParentType = false;
    bool bGroup = false;
    bool bPlace = false;
};

// Prepares a threats recordset up to the point where filters can be added. A join left out here
// makes conditions or columns on that table unusable, so each caller asks for what its selection
// names.
void JoinThreatLookups(CRsOhrozeni& threats, const SThreatJoins& joins)
{
    threats.Initialize();
    // The parent type hangs on the threat's type, so asking for the parent alone also brings in
    // the type.
    if (joins.bType || joins.bParentType)
        threats.m_pTypyOhrozeni->SetUsed();
    if (joins.bParentType)
        threats.UseParentTypeLookup();
    if (joins.bGroup)
        threats.m_pOhrozSkup->SetUsed();
    if (joins.bPlace)
        threats.m_pRizMista->SetUsed();
    // Must follow the marks above, since lookups not marked by then are dropped from the query.
    threats.RemoveUnusedLookups();
}

} // namespace

void CTrWizWrdKp::WriteGroup(const QString& heading, const std::function<void()>& content)
{
    // With m_nLevel at 2 the heading is written at 3, the content runs with m_nLevel at 3 so that
    // a nested group gets 4, and afterwards the level is 2 again.
    WriteHeading(m_nLevel + 1, heading, false, false, false, QString(), QString());
    ++m_nLevel;
    // Restores the level even when the content throws, for example from a failed open; otherwise
    // later headings would sit too deep.
    const auto restore = qScopeGuard([this] { --m_nLevel; });
    content();
}

namespace {

// The threats a kind-12 level selects: the chapter's processor, type name prefix, identifiers and measure switch.
// The threats a kind-12 level selects: the chapter's processor, type name prefix, identifiers and measure switch,
// and the group, place and parent type being written.
SThreatSelection ThreatsOfChapter(const CRsKpObj& chapter, long processor, bool grouping, long group = -1,
                                  long place = -1, long type = -1)
{
    SThreatSelection selection;
    selection.nProcessor = processor;
    // True for the queries that find headings, false for those that fetch the threats themselves;
    // it decides whether an unset processor still gives a condition.
    selection.bProcessorAlways = grouping;
    selection.nGroup = group;
    selection.nPlace = place;
    selection.nParentType = type;
    // The chapter's first two text slots hold the type name prefix and the identifier list; empty
    // ones add no condition.
    selection.strTypePrefix = chapter.m_strChar[0];
    selection.strIdentifiers = chapter.m_strChar[1];
    // Flag 16 is the measure switch and limits the selection to threats whose JeZachOpa is "A".
    if (WrdKpFlag(chapter, 16))
        selection.strTakenColumn = QStringLiteral("JeZachOpa");
    return selection;
}

} // namespace

void CTrWizWrdKp::WriteThreats(CRsKpObj& chapter)
{
    WriteThreatsByGroup(chapter.m_nZpr);
}

// Flag 20 groups by threat group, flag 19 by place, and 20 wins when both are set; the places then
// come below the parent types. With neither flag there is no top level, and the types are written
// directly with group and place at -1.
void CTrWizWrdKp::WriteThreatsByGroup(long processor)
{
    const CRsKpObj& chapter = *m_pChapter;
    const SThreatSelection selection = ThreatsOfChapter(chapter, processor, true);
    const bool byGroup = WrdKpFlag(chapter, 20);
    if (!byGroup && !WrdKpFlag(chapter, 19)) {
        WriteThreatsByType(processor, -1, -1);
        return;
    }
    CRsOhrozeni groups(GetDatabase());
    // The type is joined only if a prefix condition will name it. Of group and place exactly one
    // is joined, the one whose columns are selected below.
    JoinThreatLookups(groups, {.bType = !selection.strTypePrefix.isEmpty(), .bGroup = byGroup, .bPlace = !byGroup});
    ApplyThreatSelection(groups, selection);
    if (byGroup)
        OpenThreatGroups(groups, QStringLiteral("OhrozSkup.nOhrozSkup, PorOhrozSkup, NazOhrozSkup"),
                         QStringLiteral("PorOhrozSkup, NazOhrozSkup"), kGroupRows);
    else
        OpenThreatGroups(groups, QStringLiteral("RizMista.nRizMista, NazRizMista"), QStringLiteral("NazRizMista"),
                         kGroupRows);
    for (groups.MoveFirstRow(); !groups.IsEOF(); groups.MoveNextRow()) {
        const long key = GroupKeyOfText(groups.GetFieldText(1));
        // Field positions count from 1 in the order of the select list: the group's name is third
        // after key and order, the place's name second after its key. Changing a list means
        // changing these numbers.
        WriteGroup(groups.GetFieldText(byGroup ? 3 : 2), [&] {
            if (byGroup)
                WriteThreatsByType(processor, key, -1);
            else
                WriteThreatsByType(processor, -1, key);
        });
    }
}

// Writes one level for the parent types found within the given group and place. At most one of the
// two is restricted when WriteThreatsByGroup calls it.
void CTrWizWrdKp::WriteThreatsByType(long processor, long group, long place)
{
    const CRsKpObj& chapter = *m_pChapter;
    CRsOhrozeni types(GetDatabase());
    // Group and place need no join although they may be filtered, because their keys are columns
    // of the threat itself.
    JoinThreatLookups(types, {.bParentType = true});
    ApplyThreatSelection(types, ThreatsOfChapter(chapter, processor, true, group, place));
    OpenThreatGroups(types, QStringLiteral("TypyVys.nTypu, TypyVys.NazTypu, TypyVys.WbsTypu"),
                     QStringLiteral("TypyVys.WbsTypu"), kGroupRows);
    for (types.MoveFirstRow(); !types.IsEOF(); types.MoveNextRow()) {
        const long type = GroupKeyOfText(types.GetFieldText(1));
        // Flag 19 is tested before 18, so with both set the places come first and the table is
        // chosen inside each of them. The other two branches can pass -1 as place, since a place
        // is handed in only while flag 19 is on.
        auto content = [&] {
            if (WrdKpFlag(chapter, 19))
                WriteThreatsByPlace(processor, group, type, place);
            else if (WrdKpFlag(chapter, 18))
                WriteThreatTable(processor, group, -1, type);
            else
                WriteThreatList(processor, group, -1, type);
        };
        // Flag 13 leaves out the type heading. The content then runs without WriteGroup, so its
        // own headings move up one level.
        if (WrdKpFlag(chapter, 13))
            content();
        else
            WriteGroup(QStringLiteral("Druh ohrožení: ") + types.GetFieldText(2), content);
    }
}

// Splits one parent type by place. If the caller already fixed a place, even 0 for none, the query
// is limited to it and no second heading is written; only -1 gives each place a heading of its
// own.
void CTrWizWrdKp::WriteThreatsByPlace(long processor, long group, long type, long place)
{
    const CRsKpObj& chapter = *m_pChapter;
    CRsOhrozeni places(GetDatabase());
    // The type is joined for the parent type condition and the prefix, the place for the columns
    // selected below.
    JoinThreatLookups(places, {.bType = true, .bPlace = true});
    ApplyThreatSelection(places, ThreatsOfChapter(chapter, processor, true, group, place, type));
    OpenThreatGroups(places, QStringLiteral("RizMista.nRizMista, RizMista.NazRizMista"),
                     QStringLiteral("RizMista.NazRizMista"), kGroupRows);
    for (places.MoveFirstRow(); !places.IsEOF(); places.MoveNextRow()) {
        const long key = GroupKeyOfText(places.GetFieldText(1));
        // Passes on this row's key instead of the place parameter, so each list or table holds the
        // threats of one place.
        auto content = [&] {
            if (WrdKpFlag(chapter, 18))
                WriteThreatTable(processor, group, key, type);
            else
                WriteThreatList(processor, group, key, type);
        };
        // Places grouped above have their heading there.
        if (place == -1)
            WriteGroup(QStringLiteral("Místo ohrožení: ") + places.GetFieldText(2), content);
        else
            content();
    }
}

void CTrWizWrdKp::WriteThreatList(long processor, long group, long place, long type)
{
    CRsOhrozeni threats(GetDatabase());
    // The type is joined only for the filter; nothing of it is printed.
    JoinThreatLookups(threats, {.bType = true});
    ApplyThreatSelection(threats, ThreatsOfChapter(*m_pChapter, processor, false, group, place, type));
    threats.SetMultiFetch(kGroupRows, QStringLiteral("NazOhrozeni"));
    threats.SetSort(QStringLiteral("NazOhrozeni"));
    threats.OpenOrThrow();
    // Position 0 is read as the threat's key, although the list above names just the name column.
    // WriteThreat then loads the full row itself.
    for (threats.MoveFirstRow(); !threats.IsEOF(); threats.MoveNextRow())
        WriteThreat(CZyrRecordset::TextToLong(threats.GetFieldText(0)));
}

// Writes one threat in detail: name, identifier and description, then place, causes and
// consequences. Nothing is written if the key finds no row.
void CTrWizWrdKp::WriteThreat(long threat)
{
    const CRsKpObj& chapter = *m_pChapter;
    CRsOhrozeni row(GetDatabase());
    JoinThreatLookups(row, {.bPlace = true});
    row.SetKeyFilter(threat);
    row.OpenOrThrow();
    if (row.IsEOF())
        return;
    const CRsRizMista& place = *row.m_pRizMista;
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit ohrožení '") + row.m_strNazOhrozeni + QStringLiteral("' !"), [&] {
        InsertParagraph();
        m_pWord->TypeBoldText(QStringLiteral("Název ohrožení:\t"));
        m_pWord->TypeBoldText(row.m_strNazOhrozeni);
        InsertParagraph();
        m_pWord->TypeBoldText(QStringLiteral("Ident. ohrožení:\t"));
        m_pWord->TypeBoldText(row.m_strIdeOhrozeni);
        InsertDocumentText(row.m_nDocPopOhrozeni, QString(), true, false);
        InsertParagraph();
        // With flag 19 the place already stands in a heading above, so it is repeated here only
        // without that flag, and only if it has a name.
        if (!WrdKpFlag(chapter, 19) && !place.m_strNazRizMista.isEmpty()) {
            m_pWord->TypeBoldText(QStringLiteral("Název ohr. místa:\t"));
            m_pWord->TypeText(place.m_strNazRizMista);
            InsertDocumentText(place.m_nDocPopRizMista, QStringLiteral("Popis ohr. místa:"), true, false);
            InsertParagraph();
        }
        // Flag 14 drops the caption and the causes table together; the consequences below are
        // written either way.
        if (!WrdKpFlag(chapter, 14)) {
            m_pWord->TypeBoldText(QStringLiteral("Příčiny ohrožení:\t"));
            InsertParagraph();
            WriteThreatCauses(threat);
            InsertParagraph();
        }
        WriteConsequenceGroups(threat);
    });
}

void CTrWizWrdKp::WriteThreatCauses(long threat)
{
    // The recordset passes to the table below, so its filter and sort are set before the move.
    auto causes = std::make_unique<CRsOhrozPric>(GetDatabase());
    causes->Initialize();
    causes->m_pPriciny->SetUsed();
    causes->RemoveUnusedLookups();
    causes->SetFilter(QStringLiteral("OhrozPric.nOhrozeni=") + QString::number(threat));
    causes->SetSort(QStringLiteral("NazPriciny"));
    CWtKpDoc table(*m_pWord, m_pChapter);
    table.SetRecordset(std::move(causes));
    table.AddColumn(std::make_unique<CZyrMsWordColumn>(QStringLiteral("NazPriciny"), kCapNazPriciny, kWidthName, 0));
    // Flag 17 leaves out the description column, here as in the consequences and in the combined
    // table.
    if (!WrdKpFlag(*m_pChapter, 17))
        table.AddColumn(std::make_unique<CDocMsWordColumnPop>(QStringLiteral("nDocPopPriciny"), kCapPopisPriciny,
                                                              kWidthDescription));
    table.Export();
}

// Finds the groups that occur among the threat's consequences, then writes one captioned table for
// each. The group is reached in two steps, from the link row to the consequence and on to its
// group.
void CTrWizWrdKp::WriteConsequenceGroups(long threat)
{
    CRsOhrozDusl groups(GetDatabase());
    groups.Initialize();
    groups.m_pDusledky->SetUsed();
    // The nested lookup has to be initialised before its own lookup is marked on the next line.
    groups.m_pDusledky->Initialize();
    groups.m_pDusledky->m_pDuslSkup->SetUsed();
    groups.RemoveUnusedLookups();
    groups.SetFilter(QStringLiteral("OhrozDusl.nOhrozeni=") + QString::number(threat));
    OpenThreatGroups(groups, QStringLiteral("DuslSkup.nDuslSkup, DuslSkup.NazDuslSkup, DuslSkup.PorDuslSkup"),
                     QStringLiteral("PorDuslSkup"), kConsequenceGroupRows);
    for (groups.MoveFirstRow(); !groups.IsEOF(); groups.MoveNextRow()) {
        const QString name = groups.GetFieldText(2);
        const QString key = groups.GetFieldText(1).trimmed();
        WrdKpGuard(QStringLiteral("Nepodařilo se vložit skupinu ohrožení '") + name + QStringLiteral("' !"), [&] {
            // Consequences without a named group get the general caption instead.
            m_pWord->TypeBoldText(name.isEmpty() ? QStringLiteral("Důsledky ohrožení:\t") : name + u':');
            InsertParagraph();
            // No group is passed as kPseudoNullLong, not as the 0 of the threat selection, because
            // WriteThreatConsequences decides with ZyrIsSetKey.
            WriteThreatConsequences(threat, key.isEmpty() ? kPseudoNullLong : CZyrRecordset::TextToLong(key));
            InsertParagraph();
        });
    }
}

void CTrWizWrdKp::WriteThreatConsequences(long threat, long group)
{
    auto consequences = std::make_unique<CRsOhrozDusl>(GetDatabase());
    consequences->Initialize();
    consequences->m_pDusledky->SetUsed();
    consequences->RemoveUnusedLookups();
    // Threat 40 with group 3 gives "OhrozDusl.nOhrozeni=40 AND Dusledky.nDuslSkup=3". An unset
    // group asks for IS NULL, as comparing with NULL by "=" would match no row.
    consequences->SetFilter(QStringLiteral("OhrozDusl.nOhrozeni=") + QString::number(threat) + QStringLiteral(" AND ") +
                            (ZyrIsSetKey(group) ? QStringLiteral("Dusledky.nDuslSkup=") + QString::number(group)
                                                : QStringLiteral("Dusledky.nDuslSkup IS NULL")));
    consequences->SetSort(QStringLiteral("NazDusledku"));
    CWtKpDoc table(*m_pWord, m_pChapter);
    table.SetRecordset(std::move(consequences));
    table.AddColumn(std::make_unique<CZyrMsWordColumn>(QStringLiteral("NazDusledku"), kCapNazDusledku, kWidthName, 0));
    if (!WrdKpFlag(*m_pChapter, 17))
        table.AddColumn(std::make_unique<CDocMsWordColumnPop>(QStringLiteral("nDocPopDusledku"), kCapPopisDusledku,
                                                              kWidthDescription));
    table.Export();
}

// Writes the selected threats as one table, with causes and consequences as two parallel children
// of each threat. It has six columns, or four when flag 17 removes both descriptions.
void CTrWizWrdKp::WriteThreatTable(long processor, long group, long place, long type)
{
    const bool withDescriptions = !WrdKpFlag(*m_pChapter, 17);
    CZyrDatabase* database = GetDatabase();
    auto threats = std::make_unique<CRsOhrozeni>(database);
    JoinThreatLookups(*threats, {.bType = true});
    ApplyThreatSelection(*threats, ThreatsOfChapter(*m_pChapter, processor, false, group, place, type));
    threats->SetSort(QStringLiteral("NazOhrozeni"));
    // The children's queries take the threats' conditions: each joins the threat with its type.
    auto joinThreat = [](auto& child) {
        // Each level is initialised before its lookups are marked. RemoveUnusedLookups is left to
        // the caller, which still has a lookup of its own to mark.
        child.Initialize();
        child.m_pOhrozeni->SetUsed();
        child.m_pOhrozeni->Initialize();
        child.m_pOhrozeni->m_pTypyOhrozeni->SetUsed();
    };
    // The child belongs to the threats recordset, and the returned pointer is kept to finish its
    // joins and to bind columns to it.
    auto* causes = threats->AddParallelChild(QStringLiteral("OhrozPric_nOhrozeni_Mf"), QStringLiteral("nOhrozeni"),
                                             std::make_unique<CRsOhrozPric>(database));
    joinThreat(*causes);
    causes->m_pPriciny->SetUsed();
    causes->RemoveUnusedLookups();
    auto* consequences =
        threats->AddParallelChild(QStringLiteral("OhrozDusl_nOhrozeni_Mf"), QStringLiteral("nOhrozeni"),
                                  std::make_unique<CRsOhrozDusl>(database));
    joinThreat(*consequences);
    consequences->m_pDusledky->SetUsed();
    consequences->RemoveUnusedLookups();

    CWtKpDoc table(*m_pWord, m_pChapter);
    // Moving the unique_ptr does not move the recordset itself, so causes and consequences stay
    // usable below, while threats is null from here on and can take no more children.
    table.SetRecordset(std::move(threats));
    table
        .AddColumn(
            std::make_unique<CZyrMsWordColumn>(QStringLiteral("NazOhrozeni"), kCapNazOhrozeni, kWidthTableText, 0))
        ->SetRepeatMark();
    table
        .AddColumn(
            std::make_unique<CZyrMsWordColumn>(QStringLiteral("IdeOhrozeni"), kCapIdeOhrozeni, kWidthTableIdent, 0))
        ->SetRepeatMark();
    // Columns built with a child pointer read from that child; the two before it name no recordset
    // and read from the table's own.
    table.AddColumn(
        std::make_unique<CZyrMsWordColumn>(causes, QStringLiteral("NazPriciny"), kCapNazPriciny, kWidthTableText, 0));
    if (withDescriptions)
        table.AddColumn(std::make_unique<CDocMsWordColumnPop>(causes, QStringLiteral("nDocPopPriciny"),
                                                              kCapPopisPriciny, kWidthTableText));
    table.AddColumn(std::make_unique<CZyrMsWordColumn>(consequences, QStringLiteral("NazDusledku"), kCapNazDusledku,
                                                       kWidthTableText, 0));
    if (withDescriptions)
        table.AddColumn(std::make_unique<CDocMsWordColumnPop>(consequences, QStringLiteral("nDocPopDusledku"),
                                                              kCapPopisDusledku, kWidthTableText));
    table.Export();
}
