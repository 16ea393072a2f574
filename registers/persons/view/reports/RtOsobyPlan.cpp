#include "registers/persons/view/reports/RtOsobyPlan.h"

#include "framework/report/ZyrReportBar.h"
#include "framework/report/ZyrReportItem.h"
#include "framework/report/ZyrReportSection.h"
#include "framework/report/ZyrReportVariable.h"
#include "framework/report/ZyrStyle.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/reports/RtOsobyForm.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kCellGap = 20;
constexpr int kSliceMargin = 400;
// The unit itself: two organisations may both have a unit "1", whose persons must not share a heading.
const QString kUnitSort = QStringLiteral("WbsOrgStrukt, OrgStrukt.gOrgStrukt");
const QString kUnitField = QStringLiteral("OrgStrukt.gOrgStrukt");

} // namespace

int CRtOsobyPlan::NextCellX(int x, int width) const
{
    return OffsetPoint(x, 0, width, kRowHeight, kCellGap, 0).x();
}

int CRtOsobyPlan::AddBoxedCell(CZyrReportBar* pDetail, CZyrReportItem* pItem, int x, bool registerFields,
                               CZyrReportItem* pBelow)
{
    const int width = pItem->GetSize().width();
    // A cell that would end at a slice's edge moves to the next slice.
    x = WrapToSlice(x, 0, width, kSliceMargin).x();
    pDetail->AddItem(new CZyrRIBox(width + kCellGap, kRowHeight, m_pCellBoxStyle), x - kCellGap, 0, true);
    pDetail->AddItem(pItem, x, 0, registerFields);
    if (pBelow)
        pDetail->AddItem(pBelow, x, kRowHeight / 2 + 1, false);
    m_cells.push_back({.x = x - kCellGap, .width = width + kCellGap, .title = QString()});
    return NextCellX(x, width);
}

int CRtOsobyPlan::AddBoxedField(CZyrReportBar* pDetail, const QString& field, int chars, CZyrStyle* pStyle, int x)
{
    const QSize size(Chars(pStyle, chars).width(), kRowHeight);
    return AddBoxedCell(pDetail, new CZyrRIField(field, size.width(), size.height(), pStyle), x,
                        !field.startsWith(QStringLiteral("var")));
}

void CRtOsobyPlan::Build()
{
    CreateFormStyles();
    CZyrDatabase* database = GetReportDatabase();
    auto* persons = static_cast<CRsOsoby*>(AddRecordset(std::make_unique<CRsOsoby>(database)));
    persons->AddFetchColumn(QStringLiteral("WbsOrgStrukt"), true);
    persons->AddFetchColumn(kUnitField, true);
    persons->PrepareContacts();
    CRtOsobyForm::JoinPersonCard(*persons);
    persons->m_pAdresyPrech->SetUsed();
    persons->m_pAdresyPrech->Initialize();
    persons->SetOrderBy(kUnitSort + QStringLiteral(", Prijmeni, Jmeno"));
    ApplyDocumentFilter(persons);

    // One row per unit: on PostgreSQL a DISTINCT query sorts only by columns it selects.
    auto* units = static_cast<CRsOsoby*>(AddRecordset(std::make_unique<CRsOsoby>(database)));
    for (const char* column : {"WbsOrgStrukt", "OrgStrukt.gOrgStrukt", "NazOrgStrukt", "IdeOrgStrukt"})
        units->AddFetchColumn(QString::fromLatin1(column), true);
    units->RequestOrgUnitText();
    units->SetSelectPrefix(QStringLiteral("DISTINCT"));
    units->SetSelectListOnly(true);
    CRtOsobyForm::JoinPersonCard(*units);
    units->SetOrderBy(kUnitSort);
    ApplyDocumentFilter(units);

    CZyrReportSection* section = AddSection(new CZyrReportSection);
    CZyrReportBar* head = section->AddBar(new CZyrRBGroupHead(units, kUnitField));
    CZyrReportBar* detail = section->AddBar(new CZyrRBDetail(persons));
    CZyrReportBar* foot = section->AddBar(new CZyrRBGroupFoot(units, kUnitField));
    for (CZyrStyle* style : {m_pLabelStyle, m_pSmallStyle, m_pSmallRightStyle, m_pHeaderTextStyle})
        style->SetCenterVertically(true);

    // The running number counts the printed rows of a unit: it is triggered by the surname. It prints as it
    // counts, "1.", "2.", ...: as a number it would lose its point.
    const QSize numberSize(Chars(m_pLabelStyle, 4).width(), kRowHeight);
    const QSize surnameSize(Chars(m_pLabelStyle, 16).width(), kRowHeight);
    auto* surname =
        new CZyrRIField(QStringLiteral("Prijmeni"), surnameSize.width(), surnameSize.height(), m_pLabelStyle);
    auto* number = static_cast<CZyrRVCntWithPoint*>(AddVariable(new CZyrRVCntWithPoint(surname, foot, QString())));
    // The name block's cells, under one box drawn first.
    const int firstX = 400;
    const int surnameX = NextCellX(firstX, numberSize.width());
    const int firstNameX = NextCellX(surnameX, surnameSize.width());
    const QSize firstName(Chars(m_pSmallStyle, 15).width(), kRowHeight);
    const int titlesX = NextCellX(firstNameX, firstName.width());
    const QSize titlesSize(Chars(m_pSmallStyle, 6).width(), kRowHeight);
    const int nameBlockX = firstX - kCellGap;
    m_nameBlock = {
        .x = nameBlockX, .width = titlesX + titlesSize.width() - nameBlockX, .title = u"Příjmení, jméno, titul"_s};
    detail->AddItem(new CZyrRIBox(m_nameBlock.width, kRowHeight, m_pCellBoxStyle), nameBlockX, 0, true);
    detail->AddItem(new CZyrRIVarText(number, numberSize.width(), numberSize.height(), m_pLabelStyle), firstX, 0,
                    false);
    detail->AddItem(surname, surnameX, 0, true);
    detail->AddItem(new CZyrRIField(QStringLiteral("Jmeno"), firstName.width(), firstName.height(), m_pSmallStyle),
                    firstNameX, 0, true);
    CZyrListFieldsMf nameTitles;
    nameTitles.AddField(QStringLiteral("Osoby.TitulPred"), persons, QStringLiteral(", "));
    nameTitles.AddField(QStringLiteral("Osoby.TitulZa"), persons);
    detail->AddItem(new CZyrRIFieldMulti(nameTitles, titlesSize.width(), titlesSize.height(), m_pSmallStyle), titlesX,
                    0, true);
    m_cells.clear();
    const QStringList titles = AddPlanCells(detail, NextCellX(titlesX, titlesSize.width()));
    std::vector<SCellGroup> groups = {m_nameBlock};
    for (qsizetype i = 0; i < titles.size() && size_t(i) < m_cells.size(); ++i)
        groups.push_back({.x = m_cells[size_t(i)].x, .width = m_cells[size_t(i)].width, .title = titles[i]});

    // The unit's heading and the header row over the cell groups.
    const QSize heading = Chars(m_pCardTitleStyle, 70);
    auto* unit =
        new CZyrRIField(QStringLiteral("varNazIdeOrgStrukt"), heading.width(), heading.height(), m_pCardTitleStyle);
    unit->SetPrefix(GetHeadingPrefix());
    head->AddItem(unit, 400, 1000, false);
    AddHeadTexts(head);
    for (const SCellGroup& group : groups) {
        head->AddItem(new CZyrRIBox(group.width, kRowHeight, m_pHeaderBoxStyle), group.x, GetHeaderRowY(), true);
        head->AddItem(new CZyrRIText(group.title, group.width, kRowHeight, m_pHeaderTextStyle), group.x,
                      GetHeaderRowY(), true);
    }
    AddFootTexts(foot);
    foot->AddItemNext(new CZyrRIPageBreak, false);
    AddPageFoot(section, 0);
}
