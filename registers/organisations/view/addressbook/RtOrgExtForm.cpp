/*
 * Lays out the organisation card as a report. Build prepares the organisation recordset with the
 * lookups the card prints, applies the calling document's filter and then adds the blocks from top
 * to bottom to one detail bar. Positions are worked out from the card rectangle and from measured
 * label and character sizes, and the class block leaves its box in a member for the contact
 * persons' block below it.
 */
#include "registers/organisations/view/addressbook/RtOrgExtForm.h"

#include "framework/report/ZyrReportBar.h"
#include "framework/report/ZyrReportItem.h"
#include "framework/report/ZyrReportSection.h"
#include "framework/report/ZyrStyle.h"
#include "product/core/RsTypyBranch.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsCinnosti.h"
#include "registers/organisations/RsOrg.h"

namespace {

// Text ids of the row labels; the same ids are used to measure the labels, so columns and rows
// move with the texts.
constexpr int kLabelTel = 4804;
constexpr int kLabelFax = 4129;
constexpr int kLabelEmail = 4123;
constexpr int kLabelWeb = 4859;
constexpr int kLabelTransport = 4621;
constexpr int kLabelActivity = 4058;
constexpr int kLabelUserMark = 4740;
constexpr int kLabelIco = 4151;
constexpr int kLabelDic = 4112;
constexpr int kLabelContact1 = 4351;
constexpr int kLabelContact2 = 4352;
constexpr int kLabelContact3 = 4353;

} // namespace

CRtOrgExtForm::CRtOrgExtForm() : CRtForm(kTitleId) {}

// The order matters: styles first, since the blocks measure with them, then the recordset, then
// the blocks.
void CRtOrgExtForm::Build()
{
    CreateFormStyles();
    // The report takes ownership of the recordset; the pointer kept here is only borrowed.
    auto* org = static_cast<CRsOrg*>(AddRecordset(std::make_unique<CRsOrg>(GetReportDatabase())));
    org->Initialize();
    org->PrepareContacts();
    org->PrepareContactPersons();
    for (CZyrRecordset* lookup :
         {static_cast<CZyrRecordset*>(org->m_pAdresy), static_cast<CZyrRecordset*>(org->m_pCinnosti),
          static_cast<CZyrRecordset*>(org->m_pTypyDopravy)}) {
        // Marks the address, activity and transport type as used, because the card prints columns
        // of all three.
        lookup->SetUsed();
        lookup->Initialize();
    }
    // Has to follow the marking above: a lookup not marked by now is dropped from the query, and
    // its fields on the card would have no source.
    org->RemoveUnusedLookups();
    ApplyDocumentFilter(org);

    CZyrReportSection* section = AddSection(new CZyrReportSection);
    CZyrReportBar* card = section->AddBar(new CZyrRBDetail(org));
    // Keeps a card whole instead of breaking it across two pages.
    card->SetMaySplit(false);
    AddCardHeader(card, QStringLiteral("IdeOrg"));
    AddOrgNameBlock(card);
    AddOrgClassBlock(card);
    // Must come after AddOrgClassBlock, which sets the box this block is placed under.
    AddOrgContactPersons(card);
    AddPageFoot(section, 0);
}

// Draws two boxes side by side, the name and seat on the left and the main contacts on the right,
// with rows that share their heights.
void CRtOrgExtForm::AddOrgNameBlock(CZyrReportBar* pBand)
{
    const int left = m_card.left();
    const int top = m_card.top();
    m_nameBox = QRect(left, top, 10000, 2800);
    AddBox(pBand, m_nameBox);
    const QSize name = Chars(m_pLabelStyle, 40);
    AddField(pBand, QStringLiteral("NazOrg"), name, m_pLabelStyle, left + 200, top + 300);
    // Height of one line in the value style, used for the address fields, while the name has the
    // height of the label style.
    const int line = Chars(m_pValueStyle, 1).height();

    // The main contacts beside the name: the fax row and the address line up below the name.
    const QRect contacts(left + 10000, top, m_card.right() - left - 10000, 2800);
    AddBox(pBand, contacts);
    const int labelX = contacts.left() + 200;
    // Values start after the width of the telephone label, which therefore sets the column for the
    // fax, e-mail and web rows too.
    const int valueX = labelX + LabelWidth(kLabelTel) + 300;
    constexpr SCardRow kTel[] = {{kLabelTel, "varTelHlv", 12}};
    constexpr SCardRow kOthers[] = {{kLabelFax, "varFaxHlv", 12}, {kLabelEmail, "varEmailHlv", 35}};
    constexpr SCardRow kWeb[] = {{kLabelWeb, "varWWWHlv", 35}};
    AddRows(pBand, kTel, labelX, valueX, top + 300);
    // The fax row starts below the name's height, not below the telephone row, so a larger name
    // font moves it down.
    const int faxY = top + 300 + name.height() + 100;
    // The street shares this height with the e-mail row, so the step of label height plus 100 has
    // to agree with the row spacing of AddRows.
    const int emailY = faxY + m_pLabelStyle->MeasureTextById(kLabelFax).height() + 100;
    const int bottom = AddRows(pBand, kOthers, labelX, valueX, faxY);
    AddRows(pBand, kWeb, labelX, valueX, bottom + 100);

    AddField(pBand, QStringLiteral("Adresy.Ulice"), QSize(name.width(), line), m_pValueStyle, left + 200, emailY);
    const QSize psc = Chars(m_pValueStyle, 6);
    const int pscY = emailY + line + 100;
    AddField(pBand, QStringLiteral("Adresy.PSC"), QSize(psc.width(), line), m_pValueStyle, left + 200, pscY);
    // The place fills what the postcode leaves of the name's width. With a name 4000 wide and a
    // postcode 600 wide it gets 3300 and starts 700 further right, so it ends level with the name.
    AddField(pBand, QStringLiteral("Adresy.Misto"), QSize(name.width() - psc.width() - 100, line), m_pValueStyle,
             left + 200 + psc.width() + 100, pscY);
}

void CRtOrgExtForm::AddOrgClassBlock(CZyrReportBar* pBand)
{
    const int left = m_card.left();
    // The name box is 2800 high, so an offset of 2810 leaves a gap of 10 between the boxes.
    m_classBox = QRect(left, m_card.top() + 2810, m_card.right() - left, 2100);
    AddBox(pBand, m_classBox);
    constexpr SCardRow kRows[] = {
        {kLabelTransport, "NazTypu", 50}, {kLabelActivity, "NazCinnosti", 50}, {kLabelUserMark, "UzivRozlis", 50}};
    // Only the transport label is measured, so the other two labels must fit into its width plus
    // the gap.
    const int valueX = left + LabelWidth(kLabelTransport) + 500;
    const int firstY = m_classBox.top() + 300;
    AddRows(pBand, kRows, left + 200, valueX, firstY);
    // The identification numbers on the second and third rows, further right.
    const int secondY = firstY + m_pLabelStyle->MeasureTextById(kLabelTransport).height() + 100;
    // Starts past the 50 characters reserved for the values, so a full user mark does not run into
    // the numbers.
    const int idX = valueX + Chars(m_pValueStyle, 50).width() + 100;
    constexpr SCardRow kIds[] = {{kLabelIco, "Ico", 12}, {kLabelDic, "Dic", 12}};
    AddRows(pBand, kIds, idX, idX + LabelWidth(kLabelIco) + 300, secondY);
}

void CRtOrgExtForm::AddOrgContactPersons(CZyrReportBar* pBand)
{
    const int left = m_card.left();
    // QRect::bottom() is top + height - 1, hence the + 1 before the gap of 10. With the card top
    // at 0 the class box covers 2810 to 4909 and this box starts at 4920.
    const QRect box(left, m_classBox.bottom() + 1 + 10, m_card.right() - left, 2100);
    AddBox(pBand, box);
    constexpr SCardRow kRows[] = {
        {kLabelContact1, "varKontakt1", 70}, {kLabelContact2, "varKontakt2", 70}, {kLabelContact3, "varKontakt3", 70}};
    AddRows(pBand, kRows, left + 200, left + 200 + LabelWidth(kLabelContact1) + 300, box.top() + 300);
}
