/*
 * Builds the personal card from two recordsets that run side by side: the persons drive the group
 * head and foot, their contacts the detail rows between them. Both are joined by JoinPersonCard
 * and sorted by gOsoby first, which keeps each contact with its person. The blocks are laid out
 * downwards from the card's top, and the contact table takes its position from the box that the
 * function block stores.
 */
#include "registers/persons/view/reports/RtOsobyForm.h"

#include "framework/report/ZyrReportBar.h"
#include "framework/report/ZyrReportColumn.h"
#include "framework/report/ZyrReportItem.h"
#include "framework/report/ZyrReportSection.h"
#include "framework/report/ZyrReportTable.h"
#include "framework/report/ZyrStyle.h"
#include "product/core/RsTypyBranch.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/persons/view/addressbook/OsobyListing.h"

namespace {

constexpr int kLabelBirth = 4078;
constexpr int kLabelStatutory = 4279;
constexpr int kLabelSoldier = 4289;
constexpr int kLabelFunction = 4484;
constexpr int kLabelUnit = 4517;
constexpr int kLabelOrganisation = 4515;

} // namespace

CRtOsobyForm::CRtOsobyForm() : CRtForm(kTitleId) {}

// Both lookups are marked as used before RemoveUnusedLookups runs as the last step. Build calls
// this for the persons and for the person joined to the contacts, so that one filter text fits
// both queries.
void CRtOsobyForm::JoinPersonCard(CRsOsoby& persons)
{
    persons.Initialize();
    for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{persons.m_pOrg, persons.m_pAdresyTrv}) {
        lookup->SetUsed();
        lookup->Initialize();
    }
    JoinOsobyFunctions(persons, QStringLiteral("OsobyFunkce_nOsoby_Mf")).RemoveUnusedLookups();
}

void CRtOsobyForm::Build()
{
    CreateFormStyles();
    auto* persons = static_cast<CRsOsoby*>(AddRecordset(std::make_unique<CRsOsoby>(GetReportDatabase())));
    persons->AddFetchColumn(QStringLiteral("gOsoby"), true);
    persons->FetchNameColumns();
    JoinPersonCard(*persons);
    // The group bands break on gOsoby, so the rows of one person have to stand together.
    persons->SetOrderBy(QStringLiteral("gOsoby"));
    ApplyDocumentFilter(persons);

    // The contacts of the same persons in the same order, each under its person's card.
    auto* contacts = static_cast<CRsSpoje*>(AddRecordset(std::make_unique<CRsSpoje>(GetReportDatabase())));
    contacts->AddFetchColumn(QStringLiteral("gOsoby"), true);
    contacts->m_pTypySpoje->SetUsed();
    contacts->m_pOsoby->SetUsed();
    JoinPersonCard(static_cast<CRsOsoby&>(*contacts->m_pOsoby));
    // The person's key leads the order to match the persons' recordset; the other two columns only
    // arrange the contacts within a card.
    contacts->SetOrderBy(QStringLiteral("gOsoby, PorCisSpoje, nTypuSpoje"));
    // Copied after ApplyDocumentFilter has run on the persons; taken earlier, it would lack the
    // calling document's restriction.
    contacts->SetFilter(persons->GetFilter());
    // Contacts that belong to no person have no card to stand under.
    contacts->AddFilter(QStringLiteral("Spoje.nOsoby IS NOT NULL"));

    CZyrReportSection* section = AddSection(new CZyrReportSection);
    CZyrReportBar* head = section->AddBar(new CZyrRBGroupHead(persons, QStringLiteral("gOsoby")));
    CZyrReportBar* detail = section->AddBar(new CZyrRBDetail(contacts));
    CZyrReportBar* foot = section->AddBar(new CZyrRBGroupFoot(persons, QStringLiteral("gOsoby")));
    for (CZyrReportBar* band : {head, detail, foot})
        band->SetMaySplit(false);
    AddCardHeader(head, QStringLiteral("IdeOsoby"));
    AddPersonBlock(head);
    // This has to come before the contact table, which reads m_functionsBox.
    AddPersonFunctionBlock(head);
    AddPersonContactTable(detail, head);
    AddPageFoot(section, 0);
}

void CRtOsobyForm::AddPersonBlock(CZyrReportBar* pBand)
{
    const int left = m_card.left();
    const int top = m_card.top();
    AddBox(pBand, QRect(left, top, 10000, 2100));
    const QSize name = Chars(m_pLabelStyle, 40);
    AddField(pBand, QStringLiteral("varJmenoPlne"), name, m_pLabelStyle, left + 200, top + 300);
    const int line = Chars(m_pValueStyle, 1).height();
    // Each line is placed from the height of the one above: with a name 500 high and value lines
    // of 400, the street stands at top + 900 and the postcode at top + 1400.
    const int streetY = top + name.height() + 400;
    AddField(pBand, QStringLiteral("AdresyTrv.Ulice"), QSize(name.width(), line), m_pValueStyle, left + 200, streetY);
    const QSize psc = Chars(m_pValueStyle, 6);
    const int pscY = streetY + line + 100;
    AddField(pBand, QStringLiteral("AdresyTrv.PSC"), QSize(psc.width(), line), m_pValueStyle, left + 200, pscY);
    // The town gets what the postcode leaves, so the line ends where the name ends: of 8000, a
    // postcode of 1200 and a gap of 100 leave 6700.
    AddField(pBand, QStringLiteral("AdresyTrv.Misto"), QSize(name.width() - psc.width() - 100, line), m_pValueStyle,
             left + 200 + psc.width() + 100, pscY);

    // This box takes the rest of the card's width beside the 10000 of the name box, and the same
    // height.
    const QRect data(left + 10000, top, m_card.right() - left - 10000, 2100);
    AddBox(pBand, data);
    constexpr SCardRow kRows[] = {
        {kLabelBirth, "DatNarozeni", 15}, {kLabelStatutory, "JeStatutar", 5}, {kLabelSoldier, "JeVojak", 5}};
    // The values of all three rows start at one x, reckoned from the width of the birth label.
    AddRows(pBand, kRows, data.left() + 200, data.left() + 200 + LabelWidth(kLabelBirth) + 1300, top + 300);
}

void CRtOsobyForm::AddPersonFunctionBlock(CZyrReportBar* pBand)
{
    const int left = m_card.left();
    // The offset leaves 10 below the person boxes, which are 2100 high; a change of their height
    // has to be repeated here.
    m_functionsBox = QRect(left, m_card.top() + 2110, m_card.right() - left, 2100);
    AddBox(pBand, m_functionsBox);
    constexpr SCardRow kRows[] = {
        {kLabelFunction, "NazFunkce", 60}, {kLabelUnit, "NazOrgStrukt", 60}, {kLabelOrganisation, "NazOrg", 60}};
    AddRows(pBand, kRows, left + 200, left + LabelWidth(kLabelFunction) + 1500, m_functionsBox.top() + 300);
}

void CRtOsobyForm::AddPersonContactTable(CZyrReportBar* pDetail, CZyrReportBar* pHead)
{
    struct SContactColumn
    {
        const char* field;
        int titleId;
        int chars;
    };
    constexpr SContactColumn kColumns[] = {
        {"NazTypu", kCapNazTypuSpoje, 10}, {"KodSpoje", kCapKodSpoje, 35}, {"PopisSpoje", kCapPopisSpoje, 40}};
    CZyrReportTable* table = AddTable(new CZyrReportTable);
    // QRect::bottom() is the last row inside the box, hence the + 1. The box ends at the card's
    // top + 4209, so the table starts at top + 4260.
    table->SetOrigin(m_card.left() + 50, m_functionsBox.bottom() + 1 + 50);
    std::vector<CZyrReportColumn*> columns;
    CZyrReportColumn* anchor = nullptr;
    for (const SContactColumn& column : kColumns) {
        // Each column is created with the previous one as its anchor, the first with null, so the
        // order of kColumns is the order in the table.
        anchor = table->AddColumn(new CZyrRCText(QString::fromLatin1(column.field), anchor));
        columns.push_back(anchor);
    }
    columns.front()->CreateStyles(CZyrStyle::kAlignNone);
    columns.front()->SetFramed(true);
    // The numbered passes are interleaved with the settings and their order must be kept: styles
    // and frame before the first, titles and widths before the second, the first column's
    // placement before the third.
    table->ForEachColumn(1);
    // Both lists have the same length and order, so one index serves the column and its
    // description.
    for (size_t i = 0; i < columns.size(); ++i) {
        columns[i]->SetTitleFromResource(kColumns[i].titleId);
        columns[i]->SetWidthChars(kColumns[i].chars);
    }
    table->ForEachColumn(2);
    columns.front()->PlaceFirst();
    table->ForEachColumn(3);
    for (CZyrReportColumn* column : columns)
        column->GetDetailPosition();
    for (CZyrReportColumn* column : columns) {
        // The titles go into the group head and so print with the person, while the cells go into
        // the detail band and repeat for each contact.
        pHead->AddItemAt(column->GetTitlePosition(), true);
        pDetail->AddItemAt(column->GetDetailPosition(), true);
    }
}
