/*
 * Types the recurring pieces of a chapter into the office object: paragraphs, stored documents,
 * organisation and person lines, addresses and contact tables. Text goes in at the current
 * position, so the order of calls is the order in the document. The line writers take a recordset
 * the caller has already opened and write nothing when it has no current row, while the
 * organisation block, document text and contact tables open their own by key. Most writing steps
 * run inside WrdKpGuard with a Czech message naming the piece at hand.
 */
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/TextHelpers.h"
#include "framework/util/ZyrLongBinaryFile.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/generation/view/WrdKpGuard.h"
#include "plan/generation/view/WtKpDoc.h"
#include "product/core/RsDoc.h"
#include "product/core/RsTypyBranch.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsCinnosti.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"

#include <QFile>

// The blocks that several chapter kinds write alike.

namespace {

// Contact columns: type, code, description.
constexpr int kCapTypSpojeni = 4829;
constexpr int kCapSpojeni = 4335;
constexpr int kCapNazevPozn = 4662;
// The three widths add up to 2500 + 5500 + 8000 = 16000, so widening one column widens the whole
// table unless another gives way.
constexpr int kWidthTyp = 2500;
constexpr int kWidthSpojeni = 5500;
constexpr int kWidthPopis = 8000;

// Longest extension kept for the temporary file; a longer one is cut to its first 8 characters.
constexpr int kMaxExtension = 8;

// Tests IsOpen first, so IsEOF is asked only of an open set. A joined lookup that was never opened
// therefore counts as having no row, just like an empty result.
bool HasRow(CZyrRecordset& set)
{
    return set.IsOpen() && !set.IsEOF();
}

} // namespace

void CTrWizWrdKp::TypeText(const QString& text, bool bold)
{
    if (bold)
        m_pWord->TypeBoldText(text);
    else
        m_pWord->TypeText(text);
}

void CTrWizWrdKp::TypeParagraph()
{
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit nový odstavec !"), [&] { m_pWord->TypeParagraph(); });
}

// Does the same as TypeParagraph and differs only in the message passed to the guard.
void CTrWizWrdKp::InsertParagraph()
{
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit paragraf !"), [&] { m_pWord->TypeParagraph(); });
}

// Copies the stored bytes to a temporary file, because the office object inserts from a path.
// Empty data, or a file that could not be saved, ends the call before the optional paragraph, so
// no blank line is left behind. The file is deleted once it has been inserted.
void CTrWizWrdKp::InsertStoredDocument(const CLongBinary& data, bool paragraphFirst, const QString& extension)
{
    if (data.GetLength() <= 0)
        return;
    // The file goes to the private temporary folder under an extension of letters and digits alone: the stored one
    // names no path, and the office layer reads the file by its content.
    const QString safeExtension = KeepAlphaNumeric(extension).remove(u'_').left(kMaxExtension);
    // An extension with no letter or digit left, such as "._", falls back to "rtf".
    const QString path =
        SaveLongBinaryToTempFileExt(data, safeExtension.isEmpty() ? QStringLiteral("rtf") : safeExtension);
    if (path.isEmpty())
        return;
    if (paragraphFirst)
        TypeParagraph();
    m_pWord->InsertRtfFile(path, false);
    QFile::remove(path);
}

// The paragraph before is typed even when the key names no document or its row is gone; the
// caption and the paragraph after need an existing row. A row with empty data still gets its
// caption, since only InsertStoredDocument checks the length.
void CTrWizWrdKp::InsertDocumentText(long document, const QString& caption, bool paragraphBefore, bool paragraphAfter)
{
    if (paragraphBefore)
        InsertParagraph();
    // 0 and the recordsets' null marker of long values name no document.
    if (!ZyrIsSetKey(document))
        return;
    CRsDoc doc(GetDatabase());
    doc.InitializeWithoutLookups();
    doc.SetKeyFilter(document);
    doc.OpenOrThrow();
    if (doc.IsEOF())
        return;
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit text '") + caption + QStringLiteral("' !"), [&] {
        if (!caption.isEmpty()) {
            m_pWord->TypeBoldText(caption);
            m_pWord->TypeParagraph();
        }
        // Passes false because the caption has already ended its own line.
        InsertStoredDocument(doc.m_DataDoc, false, QStringLiteral("rtf"));
        if (paragraphAfter)
            m_pWord->TypeParagraph();
    });
}

void CTrWizWrdKp::WriteOrgNameLine(CRsOrg& org, const QString& label, bool labelBold, bool nameBold)
{
    if (!HasRow(org))
        return;
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit název organizace '") + org.m_strNazOrg + QStringLiteral("' !"),
               [&] {
                   TypeText(label, labelBold);
                   TypeText(org.m_strNazOrg, nameBold);
                   m_pWord->TypeParagraph();
               });
}

// Besides a missing row, an empty activity name also drops the line, so the label never stands
// alone.
void CTrWizWrdKp::WriteActivityTypeLine(CRsCinnosti& activity)
{
    if (!HasRow(activity) || activity.m_strNazCinnosti.isEmpty())
        return;
    WrdKpGuard(
        QStringLiteral("Nepodařilo se vložit typ činnosti '") + activity.m_strNazCinnosti + QStringLiteral("' !"), [&] {
            // ToggleBold flips the current state, so each call needs its partner; without the
            // second one the value and all text after it would change weight.
            m_pWord->ToggleBold();
            m_pWord->TypeText(QStringLiteral("Typ činnosti:\t"));
            m_pWord->ToggleBold();
            m_pWord->TypeText(activity.m_strNazCinnosti);
            m_pWord->TypeParagraph();
        });
}

// Writes two lines: label and street, then second label, postcode, town and district. One filled
// field out of the four is enough for both lines to appear.
void CTrWizWrdKp::WriteAddressBlock(CRsAdresy& address, const QString& label, const QString& secondLabel,
                                    bool labelBold)
{
    if (!HasRow(address))
        return;
    const CRsAdresy& a = address;
    if (a.m_strMisto.isEmpty() && a.m_strUlice.isEmpty() && a.m_strCtvrt.isEmpty() && a.m_strPSC.isEmpty())
        return;
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit adresu '") + a.m_strMisto + u' ' + a.m_strCtvrt + u' ' +
                   a.m_strUlice + u' ' + a.m_strPSC + QStringLiteral("' !"),
               [&] {
                   if (labelBold)
                       m_pWord->ToggleBold();
                   m_pWord->TypeText(label);
                   if (labelBold)
                       m_pWord->ToggleBold();
                   m_pWord->TypeText(a.m_strUlice);
                   m_pWord->TypeParagraph();
                   m_pWord->TypeText(secondLabel);
                   // The two tabs are typed with or without a postcode, so the town stays in the
                   // indented column. With 11000, Praha and Karlín the line reads "11000 Praha -
                   // Karlín" after the tabs; without a district the dash goes too.
                   if (!a.m_strPSC.isEmpty())
                       m_pWord->TypeText(QStringLiteral("\t\t") + a.m_strPSC + u' ');
                   else
                       m_pWord->TypeText(QStringLiteral("\t\t"));
                   m_pWord->TypeText(a.m_strMisto);
                   if (!a.m_strCtvrt.isEmpty())
                       m_pWord->TypeText(QStringLiteral(" - ") + a.m_strCtvrt);
                   m_pWord->TypeParagraph();
               });
}

void CTrWizWrdKp::WriteRegistrationNumbers(CRsOrg& org)
{
    if (!HasRow(org) || (org.m_strIco.isEmpty() && org.m_strDic.isEmpty()))
        return;
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit ičo, dič organizace '") + org.m_strNazOrg + QStringLiteral("' !"),
               [&] {
                   // Each number has its own line and is skipped when empty, so an organisation
                   // with only one of them gets a single line.
                   const auto line = [&](const QString& label, const QString& value) {
                       if (value.isEmpty())
                           return;
                       m_pWord->ToggleBold();
                       m_pWord->TypeText(label);
                       m_pWord->ToggleBold();
                       m_pWord->TypeText(value);
                       m_pWord->TypeParagraph();
                   };
                   line(QStringLiteral("IČ:\t\t"), org.m_strIco);
                   line(QStringLiteral("DIČ:\t\t"), org.m_strDic);
               });
}

// Writes name, activity type, address and registration numbers for one key, or nothing when the
// key has no row. An empty label is replaced by the default one.
void CTrWizWrdKp::WriteOrganisationBlock(long orgKey, const QString& label)
{
    CRsOrg org(GetDatabase());
    org.Initialize();
    // Both lookups are marked before the open, because the blocks below read their columns from
    // the joined row.
    org.m_pAdresy->SetUsed();
    org.m_pCinnosti->SetUsed();
    org.SetKeyFilter(orgKey);
    org.OpenOrThrow();
    if (org.IsEOF())
        return;
    WriteOrgNameLine(org, label.isEmpty() ? QStringLiteral("Název:\t\t") : label, true, true);
    if (org.m_pAdresy) {
        // The joined lookups are positioned on the organisation's row.
        WriteActivityTypeLine(*org.m_pCinnosti);
        // This paragraph and the one after the address are typed even if the address block writes
        // nothing, which then leaves two blank lines.
        TypeParagraph();
        WriteAddressBlock(*org.m_pAdresy, QStringLiteral("Adresa:\t"), QString(), true);
        TypeParagraph();
    }
    WriteRegistrationNumbers(org);
}

void CTrWizWrdKp::WritePersonNameLine(CRsOsoby& person, const QString& label, bool labelBold, bool nameBold)
{
    if (!HasRow(person))
        return;
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit osobu '") + person.m_strPrijmeni + QStringLiteral("' !"), [&] {
        QString name;
        for (const QString* part :
             {&person.m_strTitulPred, &person.m_strJmeno, &person.m_strPrijmeni, &person.m_strTitulZa}) {
            // Every filled part brings its own trailing space, so missing titles leave no double
            // gaps; the name ends with one space.
            if (!part->isEmpty())
                name += *part + u' ';
        }
        TypeText(label, labelBold);
        TypeText(name, nameBold);
        m_pWord->TypeParagraph();
    });
}

void CTrWizWrdKp::WriteOrgContactsTable(long org)
{
    WriteContactsTable(QStringLiteral("Spoje.nOrg = ") + QString::number(org));
}

void CTrWizWrdKp::WritePersonContactsTable(long person)
{
    WriteContactsTable(QStringLiteral("Spoje.nOsoby = ") + QString::number(person));
}

// The filter is SQL text built by the two callers from a numeric key, for example "Spoje.nOrg =
// 42".
void CTrWizWrdKp::WriteContactsTable(const QString& filter)
{
    auto contacts = std::make_unique<CRsSpoje>(GetDatabase());
    contacts->Initialize();
    contacts->m_pTypySpoje->SetUsed();
    // Must follow SetUsed: the type lookup has to be marked by then to be kept, and both the sort
    // and the first column use NazTypu.
    contacts->RemoveUnusedLookups();
    contacts->SetFilter(filter);
    contacts->SetSort(QStringLiteral("PorCisSpoje, NazTypu, KodSpoje"));
    CWtKpDoc table(*m_pWord, m_pChapter);
    // Ownership passes to the table here, so filter and sort are set beforehand; contacts is null
    // afterwards.
    table.SetRecordset(std::move(contacts));
    table.AddColumn(std::make_unique<CZyrMsWordColumn>(QStringLiteral("NazTypu"), kCapTypSpojeni, kWidthTyp, 0));
    table.AddColumn(std::make_unique<CZyrMsWordColumn>(QStringLiteral("KodSpoje"), kCapSpojeni, kWidthSpojeni, 0));
    table.AddColumn(std::make_unique<CZyrMsWordColumn>(QStringLiteral("PopisSpoje"), kCapNazevPozn, kWidthPopis, 0));
    // A failed table leaves the chapter as far as it was written.
    table.Export();
}
