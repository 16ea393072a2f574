/*
 * Writes stock documents and inventory reports into Microsoft Word. A Choose or Set call first
 * stores the kind and the key, DoPrepare then finds out which groups of item data the document
 * needs, and Exec opens or extends a Word document and hands over to the writer of that kind. The
 * helpers type at Word's current position, so their order is the layout, and they read the shared
 * recordsets, which are created on first use, kept, and closed before a new filter. Failures to
 * open data or Word are thrown as database errors.
 */
#include "stock/reports/view/TrEvidWrd2011.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsDruhZasob.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsNomen.h"
#include "codelists/RsObr.h"
#include "codelists/RsSkp.h"
#include "codelists/RsUcelUziti.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "framework/util/ZyrLongBinaryFile.h"
#include "measures/RsUdal.h"
#include "product/core/KodEnums.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsAnZdrojePar.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsProstrPar.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/RsEvidDoc.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/operations/RsEvidDoklPolVaz.h"
#include "stock/records/RsEvidInvent.h"
#include "stock/reports/view/InventSum.h"
#include "stock/reports/view/MimUdalSum.h"

#include <QFile>
#include <QScopeGuard>

namespace {

const QString kArial = QStringLiteral("Arial");
const QString kLogo = QStringLiteral("Logo TPKV");
const QString kAuthority = QStringLiteral("Kortaxa");
constexpr int kPrintLayoutView = 3;

// The parameter types of the means and of the accounting items that the item rows show.
const QString kTypeSuklCode = QStringLiteral("AC5CA54F-F0A3-4DDE-B308-B482089E025C");
const QString kTypeSuklName = QStringLiteral("9098E2E6-59D5-420A-B84A-5EB49FC05A7A");
const QString kTypeSuklSupplement = QStringLiteral("8AA686E5-F881-455A-9D39-2E349BC15A02");
const QString kTypeExpiry = QStringLiteral("F989056C-D259-4A39-8398-01BB77F69A9C");
const QString kTypePackage = QStringLiteral("0CC9FAA6-2098-44E2-A39A-840DD339B471");

// The separator appears only between two texts that are both filled: "110 00" and "Praha" give
// "110 00 Praha", while an empty left side gives just "Praha".
QString Joined(const QString& left, const QString& separator, const QString& right)
{
    if (left.isEmpty() || right.isEmpty())
        return left + right;
    return left + separator + right;
}

// Parameter rows carry a numeric type key, so the GUID is first turned into the key that this
// database uses for it.
QString TypeTerm(CZyrDatabase* database, const QString& column, const QString& guid)
{
    return SqlKeyTerm(column, QLatin1StringView(" = "), database->GetTypeKey(guid));
}

} // namespace

CTrEvidWrd2011::CTrEvidWrd2011(QObject* owner) : CZyrTransaction(owner) {}

CTrEvidWrd2011::CTrEvidWrd2011(CZyrTransaction* parent) : CZyrTransaction(parent) {}

// A recordset that this run did not need was never created, hence the test for null before IsOpen.
CTrEvidWrd2011::~CTrEvidWrd2011()
{
    for (CZyrRecordset* set :
         std::initializer_list<CZyrRecordset*>{m_pItems.get(), m_pDokl.get(), m_pProstrPar.get(), m_pAnZdrojePar.get(),
                                               m_pInventItems.get(), m_pInvent.get(), m_pUdalItems.get()})
        if (set && set->IsOpen())
            set->Close();
}

// Stores the choice only; nothing is read or written until DoPrepare and Exec run.
void CTrEvidWrd2011::Choose(int kind, long nEvidDokl)
{
    m_nKind = kind;
    m_nEvidDokl = nEvidDokl;
}

void CTrEvidWrd2011::ChooseInvent(int kind, long nEvidInvent, bool append)
{
    m_nKind = kind;
    m_nEvidInvent = nEvidInvent;
    m_bAppend = append;
}

void CTrEvidWrd2011::SetInvent(long nEvidInvent, bool append)
{
    ChooseInvent(kInvent, nEvidInvent, append);
}

void CTrEvidWrd2011::SetInventZuka(long nEvidInvent)
{
    ChooseInvent(kInventZuka, nEvidInvent, false);
}

// The recapitulation covers a whole run, so there is no single list and the key is -1. It is
// appended to the document that the run's lists were written to.
void CTrEvidWrd2011::SetInventBulk()
{
    ChooseInvent(kInventBulk, -1, true);
}

void CTrEvidWrd2011::SetInventUdal(long nEvidInvent, bool append)
{
    ChooseInvent(kInventUdal, nEvidInvent, append);
}

void CTrEvidWrd2011::SetInventHeading(const QString& reference, const QString& annex, const QString& copy)
{
    m_bHeadingGiven = true;
    m_strCisloJednaci = reference;
    m_strPrilohaCislo = annex;
    m_strVytiskCislo = copy;
}

// Sets two flags from the document's items. m_bSukl holds if an item is marked 'A', has a code
// parameter or has an expiry parameter; m_bSuklNames also holds if there is just a name or a
// supplement. An item with only a name parameter thus gives false and true. Returning false ends
// the run before Word is started by Exec.
bool CTrEvidWrd2011::DoPrepare()
{
    if (m_nKind < 0) {
        ShowMessage(QStringLiteral("Funkce generování dokladu do MS Word nebyla ještě implementována !"),
                    EZyrMessage::Information);
        return false;
    }
    // Cleared first, since the object may be prepared again and the kinds that return early below
    // must not keep flags from before.
    m_bSukl = false;
    m_bSuklNames = false;
    if (IsQmtKind())
        return true;
    if (!OpenDatabase())
        return false;
    CZyrDatabase* database = GetDatabase();
    // Builds a condition that holds for an item whose means has a parameter of the given type. It
    // refers to the outer Prostr row, which is why Probe joins that table.
    const auto means = [database](const QString& guid) {
        return QStringLiteral("EXISTS (SELECT 1 FROM ProstrPar WHERE ProstrPar.nProstr = Prostr.nProstr AND ") +
               TypeTerm(database, QStringLiteral("ProstrPar.nTypuPar"), guid) + QLatin1Char(')');
    };
    // Each probe is a query of its own, so the next one runs only if those before it found
    // nothing.
    m_bSukl = Probe(QStringLiteral("Prostr.JeSukl = 'A'"));
    if (!m_bSukl)
        m_bSukl = Probe(means(kTypeSuklCode)) ||
                  Probe(QStringLiteral("EXISTS (SELECT 1 FROM AnZdrojePar WHERE AnZdrojePar.nAnZdroje = "
                                       "AnZdroje.nAnZdroje AND ") +
                        TypeTerm(database, QStringLiteral("AnZdrojePar.nTypuPar"), kTypeExpiry) + QLatin1Char(')'));
    m_bSuklNames = m_bSukl || Probe(QLatin1Char('(') + means(kTypeSuklName) + QStringLiteral(" OR ") +
                                    means(kTypeSuklSupplement) + QLatin1Char(')'));
    return true;
}

// Tells whether at least one item of the chosen document meets the condition. The accounting item
// and its means are marked as used because the conditions name their columns.
bool CTrEvidWrd2011::Probe(const QString& condition)
{
    CRsEvidDoklPol probe(GetDatabase());
    probe.Initialize();
    probe.m_pAnZdroje->SetUsed();
    probe.m_pAnZdroje->m_pProstr->SetUsed();
    probe.DisableBaseFilter();
    probe.SetMultiFetchRows(10);
    probe.SetFilter(SqlKeyTerm(QStringLiteral("EvidDoklPol.nEvidDokl"), QLatin1StringView(" = "), m_nEvidDokl) +
                    QStringLiteral(" AND ") + condition);
    // A query that cannot be opened is thrown and not returned as false, which would be read as
    // "no such item".
    if (!probe.Open())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku '") + probe.GetTableName() +
                        QStringLiteral("' !"));
    const bool found = !probe.IsEOF();
    probe.Close();
    return found;
}

// Picks the Word object given to the transaction, or else the shared one, then chooses between a
// new section and a new document. A kind without a branch in the switch leaves the page empty and
// still counts as done.
bool CTrEvidWrd2011::Exec()
{
    const CZyrWaitCursor wait;
    m_pWord = m_pOwnWord ? m_pOwnWord : &GetWord();
    // A bulk run with nothing written before its recapitulation has no document to append to.
    if (m_bAppend && !m_pWord->GetDocuments().empty())
        m_pWord->InsertSectionBreak();
    else if (!m_pWord->NewDocument(QString(), QString(), true, false, false))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít soubor Microsoft Word !"));
    SetPageView();
    switch (m_nKind) {
    case kPri:
    case kPriQmt:
    case kVyd:
    case kVydQmt:
    case kVydQmtProd:
    case kPod:
        WriteBody();
        break;
    case kPre:
        WritePre();
        break;
    case kObraty:
        WriteObraty();
        break;
    case kInvent:
    case kInventZuka:
        WriteInventList();
        break;
    case kInventBulk:
        WriteStoreRecap();
        break;
    case kInventUdal:
        WriteUdalInventory();
        break;
    default:
        break;
    }
    return true;
}

// Turns a failure reported by Word into the database error that the other steps throw, so callers
// meet one kind of error.
void CTrEvidWrd2011::SetPageView()
{
    try {
        Word().SetViewType(kPrintLayoutView);
    } catch (const CZyrComError&) {
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nastavit Page View !"));
    }
}

void CTrEvidWrd2011::SetLandscape()
{
    try {
        if (Word().IsPortrait())
            Word().SetLandscape();
    } catch (const CZyrComError&) {
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nastavit orientaci tisku na šířku !"));
    }
}

// Creates the document's recordset once, with both stores and the other lookups switched on, and
// on later calls closes it before the filter changes. It returns the set with the key filter in
// place and makes no Open call itself.
CRsEvidDokl& CTrEvidWrd2011::OpenDokl()
{
    if (!m_pDokl) {
        m_pDokl = std::make_unique<CRsEvidDokl>(GetDatabase());
        m_pDokl->Initialize();
        for (CRsEvidSklady* store : {m_pDokl->m_pEvidSklady.get(), m_pDokl->m_pEvidSklady2.get()}) {
            store->SetUsed();
            store->m_pDruhZasob->SetUsed();
        }
        for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{
                 m_pDokl->m_pEvidInventSkup.get(), m_pDokl->m_pEvidInventSkup2.get(),
                 m_pDokl->m_pEvidInventSkupPln.get(), m_pDokl->m_pUdal.get(), m_pDokl->m_pSmlouvy.get(),
                 m_pDokl->m_pEvidDocText.get(), m_pDokl->m_pEvidDocPozn.get()})
            lookup->SetUsed();
    } else if (m_pDokl->IsOpen()) {
        m_pDokl->Close();
    }
    m_pDokl->SetKeyFilter(m_nEvidDokl);
    return *m_pDokl;
}

// Prepares the items of the chosen document in the order of their keys. The lookups and the detail
// link are set up only when the set is created, so the kind must be chosen before the first call.
CRsEvidDoklPol& CTrEvidWrd2011::PrepareItems()
{
    if (!m_pItems) {
        m_pItems = std::make_unique<CRsEvidDoklPol>(GetDatabase());
        m_pItems->Initialize();
        CRsAnZdrojeProstr& accounting = *m_pItems->m_pAnZdroje;
        accounting.SetUsed();
        accounting.m_pUcelUziti->SetUsed();
        CRsProstr& means = *accounting.m_pProstr;
        means.SetUsed();
        for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{
                 means.m_pMJ.get(), means.m_pMJPom.get(), means.m_pMJMan.get(), means.m_pSkp.get(), means.m_pNd.get(),
                 means.m_pCzCpa.get(), means.m_pNomen.get()})
            lookup->SetUsed();
        if (IsPod()) {
            // Leads from an item to the link rows that name it in nEvidDoklPolOd, and from there
            // to the item on the other end and its accounting item.
            auto* link =
                m_pItems->AddDetailEx(QStringLiteral("nEvidDoklPol"), QStringLiteral("nEvidDoklPolOd"),
                                      CRsEvidDoklPol::kLinkDetail, std::make_unique<CRsEvidDoklPolVaz>(GetDatabase()));
            link->Initialize();
            link->m_pEvidDoklPolDo->SetUsed();
            link->m_pEvidDoklPolDo->m_pAnZdroje->SetUsed();
        }
    } else if (m_pItems->IsOpen()) {
        m_pItems->Close();
    }
    QString filter = SqlKeyTerm(QStringLiteral("nEvidDokl"), QLatin1StringView(" = "), m_nEvidDokl);
    if (IsPod())
        filter += QStringLiteral(" AND EvidDoklPol.Znam = 0");
    m_pItems->SetFilter(filter);
    m_pItems->SetSort(QStringLiteral("nEvidDoklPol"));
    return *m_pItems;
}

// False as long as the document's recordset has not been created, so the header and the copy
// number depend on OpenDokl having run first and the row having been read.
bool CTrEvidWrd2011::IsTpkvStore() const
{
    const CRsEvidSklady* store = m_pDokl ? m_pDokl->m_pEvidSklady.get() : nullptr;
    return store && store->m_strJeTpkv == QLatin1String("A");
}

// Writes into Word's page header and then returns to the main text, leaving it centred in Arial 12
// for what follows. The logo and the authority appear only for a store marked 'A'; if no picture
// can be placed, its name is typed in brackets.
void CTrEvidWrd2011::WritePageHeader()
{
    Word().ShowPageHeader();
    if (IsTpkvStore()) {
        Word().SetFont(kArial, 12);
        if (!InsertLogo(kLogo))
            Word().TypeItalicText(QStringLiteral("(") + kLogo + QStringLiteral(") "));
        Word().AlignLeft();
        Type(kAuthority, 12, true);
        Word().TypeParagraph();
    }
    WritePageNumber();
    Word().ShowMainDocument();
    Word().AlignCenter();
    Word().SetFont(kArial, 12);
}

// Both numbers are Word fields, so Word counts the pages: the first of three reads "List č. 1/3".
void CTrEvidWrd2011::WritePageNumber()
{
    Word().AlignRight();
    Type(QStringLiteral("List č. "), 10, false);
    Word().InsertPageNumberField();
    Word().TypeText(QStringLiteral("/"));
    Word().InsertPageCountField();
}

// Returns false if the own node has no picture of that name, the picture is empty, or the
// temporary file cannot be made, and otherwise passes on Word's result. The caller decides what to
// print instead.
bool CTrEvidWrd2011::InsertLogo(const QString& name)
{
    CRsObr pictures(GetDatabase());
    pictures.Initialize();
    CZyrParamGlobal* param = ZyrAppParamGlobal();
    // Without global parameters the node is 0.
    pictures.SetFilter(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), param ? param->GetOwnNode() : 0) +
                       QStringLiteral(" AND NazObr = ") + SqlTextLiteral(name));
    if (!pictures.Open())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku '") + pictures.GetTableName() +
                        QStringLiteral("' !"));
    if (pictures.IsEOF() || pictures.m_DataObr.GetLength() == 0)
        return false;
    const QString path = SaveLongBinaryToTempJpg(pictures.m_DataObr);
    if (path.isEmpty())
        return false;
    // Deletes the temporary file on leaving the method, also when inserting the picture throws.
    const auto removeFile = qScopeGuard([&path] { QFile::remove(path); });
    return Word().InsertPicture(path, 0, true);
}

void CTrEvidWrd2011::ClearPageHeader()
{
    Word().ShowPageHeader();
    // A Word section shares its header with the previous one until the link is cut; clearing it
    // earlier would also wipe the header of the first sheet.
    Word().SetLinkToPrevious(false);
    Word().ClearStory();
    WritePageNumber();
    Word().ShowMainDocument();
}

// Starts a new sheet as a section and restarts the count of rows on it. Only the step from 1 to 2
// sheets replaces the header by a bare page number; later sections take over the header of the
// second through Word's link to the previous section.
void CTrEvidWrd2011::BreakSheet()
{
    Word().InsertSectionBreak();
    ++m_nSheets;
    m_nRowsOnSheet = 0;
    if (m_nSheets == 2)
        ClearPageHeader();
}

void CTrEvidWrd2011::WriteTitle(const QString& title)
{
    Word().AlignRight();
    Type(title + m_pDokl->m_strIdeEvidDokl, 12, true);
}

// The number of tabs places the label, because the header texts to its left differ by store and
// kind. The two no-break spaces after it stay on the line with the label.
void CTrEvidWrd2011::WriteCopyNumber(int tpkvTabs, int otherTabs)
{
    const int tabs = IsTpkvStore() && !IsQmtKind() ? tpkvTabs : otherTabs;
    Type(QString(tabs, u'\t') + QStringLiteral("Výtisk č.") + QString(2, QChar(0x00A0)), 10, false);
}

// The font is set before each text, so a block does not depend on the size that the block before
// it left behind.
void CTrEvidWrd2011::Type(const QString& text, int size, bool bold)
{
    Word().SetFont(kArial, size);
    if (bold)
        Word().TypeBoldText(text);
    else
        Word().TypeNormalText(text);
}

// ---- Blocks.

QString CTrEvidWrd2011::GetPlace(int party) const
{
    const CRsEvidDokl& d = *m_pDokl;
    const bool first = party == 1;
    return Joined(first ? d.m_strPSC1 : d.m_strPSC2, QStringLiteral(" "), first ? d.m_strMisto1 : d.m_strMisto2);
}

QString CTrEvidWrd2011::GetAddress(int party) const
{
    const CRsEvidDokl& d = *m_pDokl;
    return Joined(party == 1 ? d.m_strUlice1 : d.m_strUlice2, QStringLiteral(", "), GetPlace(party));
}

// The label is added only to a number that is filled, so Joined sees a real empty text and drops
// the comma: with no DIČ the result is just "IČ: 12345678".
QString CTrEvidWrd2011::GetTaxIds(int party) const
{
    const CRsEvidDokl& d = *m_pDokl;
    const QString dic = party == 1 ? d.m_strDic1 : d.m_strDic2;
    const QString ico = party == 1 ? d.m_strIco1 : d.m_strIco2;
    return Joined(dic.isEmpty() ? QString() : QStringLiteral("DIČ: ") + dic, QStringLiteral(", "),
                  ico.isEmpty() ? QString() : QStringLiteral("IČ: ") + ico);
}

// Numbers 1 to 3 choose their own columns and anything else falls to the fourth person.
QString CTrEvidWrd2011::GetPerson(int person) const
{
    const CRsEvidDokl& d = *m_pDokl;
    switch (person) {
    case 1:
        return Joined(d.m_strNazOsoby1, QStringLiteral(", "), d.m_strNazFunkce1);
    case 2:
        return Joined(d.m_strNazOsoby2, QStringLiteral(", "), d.m_strNazFunkce2);
    case 3:
        return Joined(d.m_strNazOsoby3, QStringLiteral(", "), d.m_strNazFunkce3);
    default:
        return Joined(d.m_strNazOsoby4, QStringLiteral(", "), d.m_strNazFunkce4);
    }
}

// Types three lines under the label even if some are empty, so the block keeps its height. The
// paragraph comes before each line, which leaves no blank one at the end.
void CTrEvidWrd2011::WritePartyBlock(const QString& label, const QString& name, int party)
{
    Type(label, 10, false);
    Type(QStringLiteral("(název a sídlo):"), 8, false);
    for (const QString& line : {name, GetAddress(party), GetTaxIds(party)}) {
        Word().TypeParagraph();
        Type(line, 10, true);
    }
}

void CTrEvidWrd2011::WriteCustodianBlock()
{
    WritePartyBlock(QStringLiteral("Ochraňovatel "), m_pDokl->m_strNazOrg1, 1);
}

// The role is made from the two flags: both give "předávající/přebírající", one gives its own
// word, and none leaves the plain label.
void CTrEvidWrd2011::WriteTransferCustodianBlock()
{
    const bool handing = m_pDokl->m_strJeOchr1 == QLatin1String("A");
    const bool taking = m_pDokl->m_strJeOchr2 == QLatin1String("A");
    QString role;
    if (handing && taking)
        role = QStringLiteral("předávající/přebírající ");
    else if (handing)
        role = QStringLiteral("předávající ");
    else if (taking)
        role = QStringLiteral("přebírající ");
    WritePartyBlock(QStringLiteral("Ochraňovatel ") + role, m_pDokl->m_strNazOrg1, 1);
}

void CTrEvidWrd2011::WriteReasonBlock()
{
    Type(CKodDuvodu().CodeListTextAt(m_pDokl->m_nKodDuvodu), 10, true);
    Word().TypeParagraph();
    Type(m_pDokl->m_strNazDuvodu, 10, false);
}

void CTrEvidWrd2011::WriteStoreBlock()
{
    Type(QStringLiteral("Číslo skladu: "), 10, false);
    Type(m_pDokl->m_pEvidSklady->m_strIdeEvidSkladu, 10, true);
}

// The kinds of the first branch get only a label here, with the rest of the cell left blank.
void CTrEvidWrd2011::WritePlaceBlock()
{
    if (IsQmtKind()) {
        Type(QStringLiteral("Kód pohybu:"), 10, false);
        return;
    }
    Type(QStringLiteral("Místo skladu: "), 10, false);
    Type(m_pDokl->m_strZkrMista, 10, true);
}

void CTrEvidWrd2011::WriteNoteBlock()
{
    Type(QStringLiteral("Poznámka: "), 10, false);
    Word().TypeParagraph();
    Type(m_pDokl->m_strPozn, 10, false);
}

// Takes the code from the caller, since a document has more than one group. It leaves the
// paragraph centred, so a following block that needs another alignment must set it.
void CTrEvidWrd2011::WriteGroupBlock(const QString& label, long groupCode)
{
    Word().AlignCenter();
    Type(label, 10, false);
    Word().TypeParagraph();
    Type(CKodUctSkup::GetSymbol(groupCode), 12, true);
}

void CTrEvidWrd2011::WriteEventBlock()
{
    Word().AlignCenter();
    Type(QStringLiteral("Evid.číslo kriz.sit:"), 10, false);
    Word().TypeParagraph();
    // The second paragraph leaves an empty line between the label and the number.
    Word().TypeParagraph();
    Type(m_pDokl->m_pUdal->m_strIdeEvidUdal, 12, true);
}

void CTrEvidWrd2011::WriteContractBlock()
{
    Word().AlignCenter();
    Type(QStringLiteral("Číslo smlouvy:"), 10, false);
    Word().TypeParagraph();
    Type(m_pDokl->m_pSmlouvy->m_strIdeSmlouvy, 10, true);
}

// Ends on a new paragraph aligned left, ready for what comes after the line. Without a kind of
// stock only the label is typed.
void CTrEvidWrd2011::WriteMaterialLine()
{
    Word().AlignCenter();
    const CRsDruhZasob* kind = m_pDokl->m_pEvidSklady->m_pDruhZasob;
    Type(QStringLiteral("MATERIÁLOVÁ POLOŽKA - ") + (kind ? kind->m_strNazDruhZasob : QString()), 12, true);
    Word().TypeParagraph();
    Word().AlignLeft();
}

// ---- Tables.

void CTrEvidWrd2011::AddTableRows(int count)
{
    for (int i = 0; i < count; ++i) {
        // The cursor goes to the end of the document before each insertion, so a row is added at
        // the end wherever the last writing stopped. A count of 0 or less adds nothing.
        Word().EndOfDocument();
        Word().InsertTableRow();
    }
}

// Makes a table of one column and adds the others to its right one at a time. Three widths mean
// one table, two added columns and two cells back, so the cursor ends in the first cell. The list
// must hold at least one width, because the first is read without a check.
void CTrEvidWrd2011::InsertTableOfWidths(const std::vector<double>& widths)
{
    Word().InsertTable(widths.front(), m_dTableIndent);
    for (std::size_t i = 1; i < widths.size(); ++i) {
        Word().MoveRightWords(EZyrExtend::Move, 1);
        Word().InsertTableColumn(widths[i]);
    }
    Word().MoveLeftCells(EZyrExtend::Move, int(widths.size()) - 1);
}

// The sign gives the direction: 2 goes two cells right, -2 two cells left, and 0 stays.
void CTrEvidWrd2011::MoveCells(int count)
{
    if (count > 0)
        Word().MoveRightCells(EZyrExtend::Move, count);
    else if (count < 0)
        Word().MoveLeftCells(EZyrExtend::Move, -count);
}

// Collects the parameters of the current item, so m_pItems must stand on a row. ReadMeansParams
// goes first because it also clears the package text, which the loop here then fills; called
// later, it would wipe that text.
void CTrEvidWrd2011::ReadItemParams()
{
    // Reset so that an item without an expiry parameter does not print the date of the item before
    // it.
    m_Expiry = CZyrDateTime::NullDate();
    ReadMeansParams();
    CZyrDatabase* database = GetDatabase();
    CRsAnZdrojePar& params = PrepareItemParams();
    if (!params.Open())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku '") + params.GetTableName() +
                        QStringLiteral("' !"));
    // The type keys are fetched once before the loop instead of for each row.
    const long package = database->GetTypeKey(kTypePackage);
    const long expiry = database->GetTypeKey(kTypeExpiry);
    for (; !params.IsEOF(); params.MoveNextRow()) {
        if (params.m_nTypuPar == package)
            m_strPackage = params.m_strHodnParText;
        else if (params.m_nTypuPar == expiry)
            m_Expiry = params.m_datHodnParDat;
    }
}

// Clears the texts first, so a missing parameter is printed empty and not with the previous item's
// value. Rows of other types are passed over, and of two rows of one type the later one stays.
void CTrEvidWrd2011::ReadMeansParams()
{
    m_strSuklCode.clear();
    m_strSuklName.clear();
    m_strSuklSupplement.clear();
    m_strPackage.clear();
    CZyrDatabase* database = GetDatabase();
    PrepareMeansParams();
    m_pProstrPar->SetFilter(
        SqlKeyTerm(QStringLiteral("nProstr"), QLatin1StringView(" = "), m_pItems->m_pAnZdroje->m_nProstr));
    if (!m_pProstrPar->Open())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku '") + m_pProstrPar->GetTableName() +
                        QStringLiteral("' !"));
    const long code = database->GetTypeKey(kTypeSuklCode);
    const long name = database->GetTypeKey(kTypeSuklName);
    const long supplement = database->GetTypeKey(kTypeSuklSupplement);
    for (; !m_pProstrPar->IsEOF(); m_pProstrPar->MoveNextRow()) {
        const long type = m_pProstrPar->m_nTypuPar;
        if (type == code)
            m_strSuklCode = m_pProstrPar->m_strHodnParText;
        else if (type == name)
            m_strSuklName = m_pProstrPar->m_strHodnParText;
        else if (type == supplement)
            m_strSuklSupplement = m_pProstrPar->m_strHodnParText;
    }
}

// Narrows the set to the accounting item of the current item row; the caller opens it.
CRsAnZdrojePar& CTrEvidWrd2011::PrepareItemParams()
{
    PrepareAccountItemParams();
    m_pAnZdrojePar->SetFilter(
        SqlKeyTerm(QStringLiteral("nAnZdroje"), QLatin1StringView(" = "), m_pItems->m_pAnZdroje->m_nAnZdroje));
    return *m_pAnZdrojePar;
}

// Creates the set or closes it for reuse, and leaves the filter to the caller, who must set it
// before opening; otherwise the one from the previous use would still hold.
void CTrEvidWrd2011::PrepareAccountItemParams()
{
    if (!m_pAnZdrojePar) {
        m_pAnZdrojePar = std::make_unique<CRsAnZdrojePar>(GetDatabase());
        m_pAnZdrojePar->InitializeWithoutLookups();
    } else if (m_pAnZdrojePar->IsOpen()) {
        m_pAnZdrojePar->Close();
    }
    // In reading order, so that of two rows of one type the later one counts.
    m_pAnZdrojePar->SetSort(QStringLiteral("nAnZdrojePar"));
}

// Does the same for the parameters of the means. ReadMeansParams runs once per item, so keeping
// the object saves building it again for each row, and sorting by key decides which of two rows of
// one type wins.
void CTrEvidWrd2011::PrepareMeansParams()
{
    if (!m_pProstrPar) {
        m_pProstrPar = std::make_unique<CRsProstrPar>(GetDatabase());
        m_pProstrPar->InitializeWithoutLookups();
    } else if (m_pProstrPar->IsOpen()) {
        m_pProstrPar->Close();
    }
    m_pProstrPar->SetSort(QStringLiteral("nProstrPar"));
}
