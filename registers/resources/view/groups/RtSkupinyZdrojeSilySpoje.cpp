/*
 * Prints the contacts from two recordsets under the same document filter: one with a row per
 * member for the detail bar, one with a row per group for the head and foot bars. One table of
 * columns drives the fields, titles and widths, matched by index, so the columns must be created
 * from it, in its order, before titles, widths or places are set. CreateLayout hands both
 * recordsets to the bars, so PrepareRecordset must have run before it.
 */
#include "registers/resources/view/groups/RtSkupinyZdrojeSilySpoje.h"

#include "framework/report/ZyrReportBar.h"
#include "framework/report/ZyrReportColumn.h"
#include "framework/report/ZyrReportItem.h"
#include "framework/report/ZyrReportSection.h"
#include "framework/report/ZyrStyle.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsSkupiny.h"

namespace {

// One report column: the field it prints, the resource id of its title and its width in
// characters.
struct SMemberColumn
{
    const char* field;
    int titleId;
    int chars;
};

// The order here is the order of the columns in the report. Titles and widths are looked up by
// column index: column 1 prints NazAnZdroje, takes title 4134 and is 35 characters wide. The first
// two rows also get styles of their own in ApplyColumnAlignment, so moving another field there
// changes its look.
constexpr SMemberColumn kColumns[] = {
    {"PorSkupiny", 4668, 5},
    {"NazAnZdroje", 4134, 35},
    {"varJmenoPlne", 4305, 26},
    {"Org.NazOrg", 4514, 26},
    {"IdeOrgStrukt", 4840, 12},
    {"NazFunkce", 4135, 35},
    {"varEmail", 4122, 25},
    {"varMobil", 4449, 15},
    {"varKrizovy", 4355, 15},
    {"varEvak", 4125, 15},
    {"varTelefonPrace", 4116, 15},
    {"varTelefonAdresaTrv", 4454, 15},
    {"varTelefonAdresaPrech", 4452, 15},
    {"varFax", 4127, 15},
};

// The group itself: two nodes may both have a group "001", whose members must not share a page.
const QString kGroupSort = QStringLiteral("Skupiny.nUzlu, Skupiny.IdeSkupiny, Skupiny.gSkupiny");
// The key on which the head and foot bars change group. It also closes kGroupSort, so rows of one
// group stay together.
const QString kGroupField = QStringLiteral("Skupiny.gSkupiny");

} // namespace

CRtSkupinyZdrojeSilySpoje::CRtSkupinyZdrojeSilySpoje() : CRtForm(kTitleId) {}

void CRtSkupinyZdrojeSilySpoje::CreateColumnsFromList()
{
    // Each column is anchored to the one created before it, the first to none, which makes a chain
    // in table order.
    CZyrReportColumn* anchor = nullptr;
    for (const SMemberColumn& column : kColumns)
        anchor = AddColumn(new CZyrRCText(QString::fromLatin1(column.field), anchor));
}

void CRtSkupinyZdrojeSilySpoje::PrepareRecordset()
{
    CZyrDatabase* database = GetReportDatabase();
    auto* members = static_cast<CRsSkupiny*>(AddRecordset(std::make_unique<CRsSkupiny>(database)));
    // No report column prints these: they are the group's and the person's keys and the parts of
    // the person's name, so they are requested by name.
    for (const char* column : {"IdeSkupiny", "Skupiny.gSkupiny", "Osoby.nOsoby", "Osoby.Prijmeni", "Osoby.Jmeno",
                               "Osoby.TitulPred", "Osoby.TitulZa"})
        members->AddFetchColumn(QString::fromLatin1(column), true);
    members->Initialize();
    // The forces hang on the group by nSkupiny, which gives a row per member with the group's
    // values repeated.
    auto* forces = members->AddDetail(QStringLiteral("nSkupiny"), QStringLiteral("SkupinyAnZdroje_nSkupiny_Mf"),
                                      std::make_unique<CRsAnZdrojeSily>(database));
    forces->Initialize();
    // The person, function, unit and organisation are marked as used before the unused lookups are
    // removed below, so that they stay in the query.
    for (CZyrRecordset* joined : std::initializer_list<CZyrRecordset*>{forces->m_pOsoby, forces->m_pFunkce,
                                                                       forces->m_pOrgStrukt, forces->m_pOrg}) {
        joined->SetUsed();
        joined->Initialize();
    }
    forces->RemoveUnusedLookups();
    // The members follow the same group order as the groups recordset below and are ordered by
    // PorSkupiny within a group. The two orders must agree, or a head would not stand over its own
    // members.
    members->SetSort(kGroupSort + QStringLiteral(", AnZdroje.PorSkupiny"));
    ApplyDocumentFilter(members);
    m_pMembers = members;

    // The groups are read again without the forces: a group of five members has five rows in the
    // members recordset but one here, so it gets a single head and foot.
    auto* groups = static_cast<CRsSkupiny*>(AddRecordset(std::make_unique<CRsSkupiny>(database)));
    for (const char* column : {"IdeSkupiny", "NazSkupiny", "Skupiny.gSkupiny"})
        groups->AddFetchColumn(QString::fromLatin1(column), true);
    groups->SetOrderBy(kGroupSort);
    ApplyDocumentFilter(groups);
    m_pGroups = groups;
}

void CRtSkupinyZdrojeSilySpoje::ApplyColumnAlignment()
{
    CreateFormStyles();
    const auto& columns = GetColumns();
    // The first column, the member's order number, is centred in a frame on light grey; the second
    // is only framed.
    CZyrReportColumn& order = *columns[0];
    order.CreateStyles(CZyrStyle::kAlignNone);
    order.CenterAll();
    order.SetFramed(true);
    order.GetStyle(CZyrReportColumn::kDetail)->SetBackColor(QColor(223, 223, 223));
    columns[1]->CreateStyles(CZyrStyle::kAlignNone);
    columns[1]->SetFramed(true);
    ForEachColumn(1);
}

void CRtSkupinyZdrojeSilySpoje::ApplyColumnTitles()
{
    // The index runs over the created columns and reads the table unchecked, so there may not be
    // more columns than table rows.
    for (size_t i = 0; i < GetColumns().size(); ++i)
        GetColumns()[i]->SetTitleFromResource(kColumns[i].titleId);
}

void CRtSkupinyZdrojeSilySpoje::ApplyColumnWidths()
{
    for (size_t i = 0; i < GetColumns().size(); ++i)
        GetColumns()[i]->SetWidthChars(kColumns[i].chars);
    ForEachColumn(2);
}

void CRtSkupinyZdrojeSilySpoje::PlaceColumns()
{
    SetTitleOrigin(QPoint(400, 3000));
    // The first column has no anchor, so it is placed by its own call, before the pass over the
    // columns.
    GetColumns().front()->PlaceFirst();
    ForEachColumn(3);
}

void CRtSkupinyZdrojeSilySpoje::CreateLayout()
{
    CZyrReportSection* section = AddSection(new CZyrReportSection);
    // Head and foot read the groups and the detail between them reads the members; both outer bars
    // change on the same key.
    CZyrReportBar* head = section->AddBar(new CZyrRBGroupHead(m_pGroups, kGroupField));
    CZyrReportBar* detail = section->AddBar(new CZyrRBDetail(m_pMembers));
    CZyrReportBar* foot = section->AddBar(new CZyrRBGroupFoot(m_pGroups, kGroupField));
    for (const auto& column : GetColumns())
        column->GetDetailPosition();
    // Each head field is 40 characters wide, measured in the style it is printed in.
    const QSize name = Chars(m_pCardTitleStyle, 40);
    head->AddItem(new CZyrRIField(QStringLiteral("varNazIdeSkupiny"), name.width(), name.height(), m_pCardTitleStyle),
                  400, 1000, false);
    const QSize note = Chars(m_pLabelStyle, 40);
    head->AddItem(new CZyrRIField(QStringLiteral("Pozn"), note.width(), note.height(), m_pLabelStyle), 400, 2000, true);
    for (const auto& column : GetColumns())
        head->AddItemAt(column->GetTitlePosition(), true);
    // The flag is true for a database field such as NazFunkce and false for a text computed by the
    // record, such as varEmail; the var prefix of the field name decides.
    for (const auto& column : GetColumns())
        detail->AddItemAt(column->GetDetailPosition(), !column->GetFieldName().startsWith(QStringLiteral("var")));
    // The break stands in the group foot, so it comes after the last member and the next group
    // starts on a new page.
    foot->AddItemNext(new CZyrRIPageBreak, false);
    AddPageFoot(section, 0);
}
