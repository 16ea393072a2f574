/*
 * Writes a chapter's linked places of origin, causes and consequences into the Word document. The
 * usual path is shared: LinkedRecords builds a recordset limited to the chapter with a single
 * lookup kept, and WriteLinkedTable gives it to a table of name and description and exports it.
 * Places leave that path when switch 1 is on: their links are then walked one by one, and each
 * place is loaded with its own query and written as a block of text.
 */
#include "framework/util/ZyrNumber.h"
#include "plan/RsKpData.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/DocMsWordColumns.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/generation/view/TrWizWrdKpThreatSelection.h"
#include "plan/generation/view/WrdKpGuard.h"
#include "plan/generation/view/WrdKpSwitch.h"
#include "plan/generation/view/WtKpDoc.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/consequences/RsPriciny.h"
#include "risk/places/RsRizMista.h"

// Kinds 24, 25 and 26: the places of origin, causes and consequences linked to the chapter.

namespace {

constexpr int kWidthName = 6000;
constexpr int kWidthDescription = 9000;

// The chapter's linked records in their order, with the one lookup that the table reads.
std::unique_ptr<CRsKpData> LinkedRecords(CZyrDatabase* database, const CRsKpObj& chapter,
                                         const std::function<CZyrRecordset*(CRsKpData&)>& lookup)
{
    auto links = std::make_unique<CRsKpData>(database);
    links->Initialize();
    // The lookup must be marked before RemoveUnusedLookups runs, since that call drops the
    // unmarked ones and the columns would lose the joined table they read from.
    lookup(*links)->SetUsed();
    links->RemoveUnusedLookups();
    links->SetFilter(QStringLiteral("nKpObj = ") + QString::number(chapter.m_nKpObj));
    // Links that share a PorCisKpData are put in the order of nKpData.
    links->SetSort(QStringLiteral("PorCisKpData, nKpData"));
    return links;
}

// Name and stored description of the linked records, under the failure message of the kind.
void WriteLinkedTable(CZyrMsWord& word, const CRsKpObj& chapter, std::unique_ptr<CRsKpData> links,
                      const QString& nameField, const QString& nameHeader, const QString& descriptionField,
                      const QString& descriptionHeader, const QString& message)
{
    CWtKpDoc table(word, &chapter);
    // Ownership passes to the table here, so links must not be used below this line.
    table.SetRecordset(std::move(links));
    table.AddColumn(std::make_unique<CZyrMsWordColumn>(nameField, nameHeader, kWidthName, 0));
    table.AddColumn(std::make_unique<CDocMsWordColumnPop>(descriptionField, descriptionHeader, kWidthDescription));
    WrdKpGuard(message, [&] { table.Export(); });
}

// Pairs a text member of the place with its label, so that one loop can write all the figures. The
// members are QString, which lets an empty figure be told from a zero.
struct SPlaceNumber
{
    QString CRsRizMista::*member;
    const char* szLabel;
};

// The order of the rows is the order of the lines in the document. The labels hold letters outside
// Latin-1, so they are read as UTF-8. The shorter area label ends in three tabs where the others
// have one, which matters to the alignment when a text changes.
const SPlaceNumber kPlaceNumbers[] = {
    {.member = &CRsRizMista::m_strMnoOsobMax, .szLabel = "Maximální počet ohrožených osob:\t"},
    {.member = &CRsRizMista::m_strMnoOsobBydl, .szLabel = "Počet ohrožených bydlících osob:\t"},
    {.member = &CRsRizMista::m_strMnoOsobPrac, .szLabel = "Počet ohrožených pracujících osob:\t"},
    {.member = &CRsRizMista::m_strPlocha, .szLabel = "Ohrožená plocha [m2]:\t\t\t"},
    {.member = &CRsRizMista::m_strMnoBudovy, .szLabel = "Počet ohrožených budov (areálů):\t"},
};

} // namespace

// Switch 1 picks one of two forms: a block of text with figures for each place, or the common
// table of names and descriptions.
void CTrWizWrdKp::WritePlacesOfOrigin(CRsKpObj& chapter)
{
    if (WrdKpFlag(chapter, 1)) {
        WritePlacesOfOriginInDetail(chapter);
        return;
    }
    // The lambda picks the lookup because the recordset is only created inside LinkedRecords;
    // get() leaves the ownership with that recordset.
    WriteLinkedTable(*m_pWord, chapter,
                     LinkedRecords(GetDatabase(), chapter, [](CRsKpData& links) { return links.m_pRizMista.get(); }),
                     QStringLiteral("NazRizMista"), QStringLiteral("Název místa vzniku"),
                     QStringLiteral("nDocPopRizMista"), QStringLiteral("Popis místa vzniku"),
                     QStringLiteral("Nepodařilo se vložit místo vzniku !"));
}

// Reads the bare link rows, as the loop needs just the place key. The price is one more query for
// each link, made in WritePlaceOfOrigin.
void CTrWizWrdKp::WritePlacesOfOriginInDetail(CRsKpObj& chapter)
{
    CRsKpData links(GetDatabase());
    links.InitializeWithoutLookups();
    links.SetFilter(QStringLiteral("nKpObj = ") + QString::number(chapter.m_nKpObj));
    links.SetSort(QStringLiteral("PorCisKpData"));
    links.OpenOrThrow();
    for (; !links.IsEOF(); links.MoveNext())
        WritePlaceOfOrigin(links.m_nRizMista);
}

void CTrWizWrdKp::WritePlaceOfOrigin(long place)
{
    CRsRizMista row(GetDatabase());
    row.InitializeWithoutLookups();
    row.SetKeyFilter(place);
    row.OpenOrThrow();
    // A key that finds no row writes nothing, not even a label.
    if (row.IsEOF())
        return;
    // The row is loaded before the guard because the failure message quotes the name of the place.
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit místo vzniku '") + row.m_strNazRizMista + QStringLiteral("' !"),
               [&] {
                   m_pWord->TypeBoldText(QStringLiteral("Název místa vzniku:\t"));
                   m_pWord->TypeBoldText(row.m_strNazRizMista);
                   m_pWord->TypeParagraph();
                   InsertDocumentText(row.m_nDocPopRizMista, QStringLiteral("Popis místa vzniku:"), false, false);
                   for (const SPlaceNumber& number : kPlaceNumbers) {
                       const QString& text = row.*number.member;
                       // An empty figure leaves out its whole line, label included, while a stored
                       // "0" is not empty and is printed.
                       if (text.isEmpty())
                           continue;
                       CZyrNumber value(0);
                       value.SetText(text);
                       m_pWord->TypeText(QString::fromUtf8(number.szLabel));
                       m_pWord->TypeText(value.Format(true));
                       m_pWord->TypeParagraph();
                   }
                   m_pWord->TypeParagraph();
               });
}

// No switch applies here, unlike for places. The lookup and the two field names must belong
// together, because LinkedRecords removes the other lookups.
void CTrWizWrdKp::WriteCauses(CRsKpObj& chapter)
{
    WriteLinkedTable(*m_pWord, chapter,
                     LinkedRecords(GetDatabase(), chapter, [](CRsKpData& links) { return links.m_pPriciny.get(); }),
                     QStringLiteral("NazPriciny"), QStringLiteral("Název"), QStringLiteral("nDocPopPriciny"),
                     QStringLiteral("Popis"), QStringLiteral("Nepodařilo se vložit příčinu !"));
}

void CTrWizWrdKp::WriteConsequences(CRsKpObj& chapter)
{
    WriteLinkedTable(*m_pWord, chapter,
                     LinkedRecords(GetDatabase(), chapter, [](CRsKpData& links) { return links.m_pDusledky.get(); }),
                     QStringLiteral("NazDusledku"), QStringLiteral("Název"), QStringLiteral("nDocPopDusledku"),
                     QStringLiteral("Popis"), QStringLiteral("Nepodařilo se vložit důsledek !"));
}
