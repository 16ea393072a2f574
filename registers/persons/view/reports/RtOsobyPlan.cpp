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

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCellGap = 20;
constexpr int kSliceMargin = 400;
constexpr int kSliceEdge = 100;
// The shadow of the header row's boxes reaches this far beyond the last cell.
constexpr int kHeaderShadow = 120;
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

int CRtOsobyPlan::AddPlanCell(CZyrReportBar* pDetail, const SPlanCell& cell, int width, int x)
{
    if (!cell.telephone.isEmpty()) {
        CZyrListFieldsMf address;
        for (const char* column : {".Ulice", ".Misto", ".PSC"})
            address.AddField(cell.field + QLatin1String(column), pDetail->GetRecordset(), u", "_s);
        auto* lines = new CZyrRIFieldMulti(address, width, kRowHeight / 2, cell.style);
        auto* telephone = new CZyrRIField(cell.telephone, width, kRowHeight / 2, m_pSmallRightStyle);
        return AddBoxedCell(pDetail, lines, x, true, telephone);
    }
    // Filled in by hand.
    if (cell.field.isEmpty())
        return AddBoxedCell(pDetail, new CZyrRIText(QString(), width, kRowHeight, cell.style), x, true);
    return AddBoxedCell(pDetail, new CZyrRIField(cell.field, width, kRowHeight, cell.style), x,
                        !cell.field.startsWith(u"var"_s));
}

QString CRtOsobyPlan::FitTitle(QString title, int width) const
{
    // The blanks that set a header's second word apart go first, from its longest run.
    static const QRegularExpression runs(QStringLiteral(" {2,}"));
    while (m_pHeaderTextStyle->MeasureText(title).width() > width) {
        qsizetype longest = -1;
        qsizetype length = 0;
        for (QRegularExpressionMatchIterator it = runs.globalMatch(title); it.hasNext();) {
            const QRegularExpressionMatch run = it.next();
            if (run.capturedLength() > length) {
                longest = run.capturedStart();
                length = run.capturedLength();
            }
        }
        if (longest < 0)
            break;
        title.remove(longest, 1);
    }
    return title;
}

std::vector<int> CRtOsobyPlan::FitCellWidths(const std::vector<SPlanCell>& cells, int x)
{
    // A cell that would reach into the slice's last 100, or a header box whose shadow would pass the slice, gives
    // every unit's page a page column of its own.
    const int room =
        GetPrintableWidth() - qMax(kSliceEdge, kHeaderShadow) - x - kCellGap * int(qMax<size_t>(cells.size(), 1) - 1);
    std::vector<int> widths;
    std::vector<int> least;
    qint64 total = 0;
    qint64 kept = 0;
    for (const SPlanCell& cell : cells) {
        widths.push_back(Chars(cell.style, cell.chars).width());
        // Narrowed, a cell keeps the width of its header text, whose runs of blanks may close up to one.
        least.push_back(qMin(widths.back(), m_pHeaderTextStyle->MeasureText(FitTitle(cell.title, 0)).width()));
        total += widths.back();
        kept += least.back();
    }
    if (total > room && room > kept) {
        for (size_t i = 0; i < widths.size(); ++i)
            widths[i] = least[i] + int((widths[i] - least[i]) * (room - kept) / (total - kept));
    }
    return widths;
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
    // The unit's heading and column titles stand at the top of each of its pages, also of a page it continues on.
    CZyrReportBar* head = section->AddBar(new CZyrRBPageHead(units));
    section->AddBar(new CZyrRBGroupHead(units, kUnitField));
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
    const int cellsX = NextCellX(titlesX, titlesSize.width());
    const std::vector<SPlanCell> cells = GetPlanCells();
    const std::vector<int> widths = FitCellWidths(cells, cellsX);
    for (int x = cellsX; const SPlanCell& cell : cells) {
        x = AddPlanCell(detail, cell, widths[m_cells.size()], x);
        m_cells.back().title = cell.title;
    }
    std::vector<SCellGroup> groups = {m_nameBlock};
    groups.insert(groups.end(), m_cells.begin(), m_cells.end());

    // The unit's heading and the header row over the cell groups.
    // The heading stays on the page: a box past its edge would give every unit a page column of its own.
    const int headingX = 400;
    const QSize heading = Chars(m_pCardTitleStyle, 70);
    const int headingWidth = qMin(heading.width(), GetPrintableWidth() - kSliceEdge - headingX);
    auto* unit =
        new CZyrRIField(QStringLiteral("varNazIdeOrgStrukt"), headingWidth, heading.height(), m_pCardTitleStyle);
    unit->SetPrefix(GetHeadingPrefix());
    head->AddItem(unit, headingX, 1000, false);
    AddHeadTexts(head);
    for (const SCellGroup& group : groups) {
        head->AddItem(new CZyrRIBox(group.width, kRowHeight, m_pHeaderBoxStyle), group.x, GetHeaderRowY(), true);
        head->AddItem(new CZyrRIText(FitTitle(group.title, group.width), group.width, kRowHeight, m_pHeaderTextStyle),
                      group.x, GetHeaderRowY(), true);
    }
    AddFootTexts(foot);
    foot->AddItemNext(new CZyrRIPageBreak, false);
    AddPageFoot(section, 0);
}
