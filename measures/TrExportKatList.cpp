/*
 * Replaces the content of the outside catalogue-sheet tables with the measures of one group in the
 * own node. Exec opens the outside source and wraps Export in a transaction there, while Export
 * reads from the transaction's own database. For each measure Export writes the sheet row first,
 * because the code, step and abbreviation rows carry its key. The measure's and the steps' texts
 * are gathered on the way, and abbreviations are searched for in them last.
 */
#include "measures/TrExportKatList.h"

#include "codelists/RsAnPrjSkup.h"
#include "codelists/RsZkr.h"
#include "framework/data/ZyrClock.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/database/ZyrOpenDataSource.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/db/DbException.h"
#include "measures/KatListExchange.h"
#include "measures/RsAnPrjRoz.h"
#include "measures/RsAnPrjStru.h"
#include "measures/RsKataList.h"
#include "measures/RsOpa.h"
#include "measures/forms/RsTxt.h"
#include "product/core/QelParam.h"

namespace {

// The outside sheet keeps its short texts in columns of this size.
constexpr int kTextLength = 255;
// An abbreviation and its name are cut to these lengths when they are written to the outside
// table.
constexpr int kAbbreviationLength = 10;
constexpr int kAbbreviationNameLength = 150;

const QString kLineBreak = QStringLiteral("\r\n");

QString TextOf(const CRsTxt& text)
{
    return text.GetDataTxt();
}

} // namespace

CTrExportKatList::CTrExportKatList() : m_pOutside(std::make_unique<CZyrDatabase>()) {}

CTrExportKatList::~CTrExportKatList() = default;

QStringList CTrExportKatList::NcrsLines(const QString& codes)
{
    // Splitting "A\r\nB\r\n" gives "A", "B" and an empty rest, which is dropped. An empty text
    // splits into one empty part and so gives no lines. Empty lines between codes are kept.
    QStringList lines = codes.split(kLineBreak);
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString CTrExportKatList::GetNcrsName(const QString& code)
{
    CRsKataNcrsCis names(m_pOutside.get());
    names.SetFilter(QStringLiteral("KodNCRS = ") + SqlTextLiteral(code));
    // A failed open and an unknown code both give an empty name, so the caller still writes the
    // code's row.
    if (!names.Open() || names.IsEOF())
        return QString();
    return names.m_strNazevNCRS;
}

bool CTrExportKatList::Exec()
{
    ZyrOpenDataSource(*m_pOutside, kKatListSource);
    if (!m_pOutside->BeginTrans())
        return false;
    bool written = false;
    try {
        written = Export();
    } catch (const CDBException&) {
        // The outside changes are undone before the exception goes on to the caller. A plain false
        // from Export takes the other path below.
        m_pOutside->Rollback();
        throw;
    }
    if (!written) {
        m_pOutside->Rollback();
        return false;
    }
    m_pOutside->CommitTrans();
    m_pOutside->Close();
    return true;
}

bool CTrExportKatList::Export()
{
    CZyrDatabase* database = GetDatabase();
    const long ownNode = QelGetParam()->GetOwnNode();

    CRsAnPrjStru structure(database);
    // The step and its sheet are references into the lookups of the structure, so they show the
    // procedure of whichever row the structure stands on.
    ZyrUseKatListStepLookups(structure);
    CRsAnPrj& step = *structure.GetChildLookup();
    CRsAnPrjRoz& stepSheet = *step.m_pAnPrjRoz;

    // The old rows are deleted inside the outside transaction, so a rollback brings them back if
    // the export fails later.
    for (const char* table : {"tblKataList", "tblNCRS", "tblPostupPlneni", "tblZkratky"})
        m_pOutside->ExecuteSQL(QStringLiteral("delete from ") + QString::fromLatin1(table));
    CRsKataList sheets(m_pOutside.get());
    CRsKataNcrs codes(m_pOutside.get());
    CRsKataPostup steps(m_pOutside.get());
    CRsKataZkratky abbreviations(m_pOutside.get());
    for (CZyrRecordset* rows : std::initializer_list<CZyrRecordset*>{&sheets, &codes, &steps, &abbreviations}) {
        rows->SetEmptyFilter();
        if (!rows->Open())
            return false;
    }

    long group = 0;
    {
        CRsAnPrjSkup groups(database);
        groups.InitializeWithoutLookups();
        groups.SetFilter(QStringLiteral("nUzlu = ") + QString::number(ownNode) +
                         QStringLiteral(" AND NazAnPrjSkup = ") + SqlTextLiteral(kGroup));
        // A failed open gives false, but a missing group raises an error with a message. The
        // group's key then limits the measures to be exported.
        if (!groups.Open())
            return false;
        if (groups.IsEOF())
            ZyrThrowDbError(QStringLiteral("Ve vlastním uzlu nebyla nalezena skupina opatření '") + kGroup +
                            QStringLiteral("' !"));
        group = groups.m_nAnPrjSkup;
    }

    CRsOpaKp measures(database);
    ZyrUseKatListMeasureLookups(measures);
    CRsAnPrjRoz& sheet = *measures.m_pAnPrjRoz;
    measures.SetFilter(QStringLiteral("AnPrj.nUzlu = ") + QString::number(ownNode) +
                       QStringLiteral(" AND AnPrj.nAnPrjSkup = ") + QString::number(group));
    measures.SetSort(QStringLiteral("IdeAnPrj"));
    if (!measures.Open())
        return false;

    // The known abbreviations are loaded once, before the loop, and serve the text search of each
    // measure.
    CRsZkr known(database);
    known.InitializeWithoutLookups();
    CRsZkr::CIdeSet ides;
    known.LoadIdeSet(ides);

    for (; !measures.IsEOF(); measures.MoveNext()) {
        // The spaces keep the last word of one text from running into the first word of the next,
        // which would spoil the search for abbreviations.
        QString used = measures.CollectTexts() + u' ' + sheet.CollectKatListText() + u' ';
        const QString note = TextOf(*sheet.m_pTxtPozn);

        sheets.AddNew();
        sheets.m_strOpatreniCislo = sheet.m_strOblKatList;
        sheets.m_strSchvaluje = sheet.m_strSchvalKatList;
        sheets.m_strKodSU = sheet.m_strSuKatList;
        sheets.m_strPravniNormy = TextOf(*sheet.m_pTxtNormy);
        sheets.m_strDalsiInformace = note;
        // These three texts and the description lose what exceeds 255 characters: one of 300 loses
        // its last 45. The legal norms and the note above are passed on whole.
        sheets.m_strPopisOpatreni = TextOf(*sheet.m_pTxtPopReal).left(kTextLength);
        sheets.m_strPozadSilyPro = TextOf(*sheet.m_pTxtSilyProstr).left(kTextLength);
        sheets.m_strPozadDodavky = TextOf(*sheet.m_pTxtNdMd).left(kTextLength);
        sheets.m_datum = CZyrClock::System().Now();
        sheets.Update();
        // The key is read back as the highest one in the table, so this must follow Update and
        // come before another sheet is added.
        const long sheetKey = sheets.SelectMaxKey(m_pOutside.get());

        for (const QString& line : NcrsLines(sheet.m_strNcrsKatList)) {
            codes.AddNew();
            codes.m_nIDKatListu = sheetKey;
            codes.m_strKodNCRS = line;
            codes.m_strNazevNCRS = GetNcrsName(line);
            codes.Update();
        }

        // One structure recordset serves all the measures, so it has to be closed before it is
        // opened with the next filter.
        if (structure.IsOpen())
            structure.Close();
        structure.SetFilter(QStringLiteral("nAnPrjVys = ") + QString::number(measures.m_nAnPrj));
        structure.SetSort(QStringLiteral("PorPrjStru"));
        if (!structure.Open())
            return false;
        // Steps are numbered anew from 1 in the order of PorPrjStru: 10, 20 and 40 become 1, 2 and
        // 3.
        long position = 0;
        for (; !structure.IsEOF(); structure.MoveNext()) {
            used += step.CollectTexts() + u' ' + stepSheet.CollectKatListText() + u' ';
            steps.AddNew();
            steps.m_nIDKatListu = sheetKey;
            steps.m_nPorCislo = ++position;
            // The name and the note are joined without a separator, because the import splits a
            // long activity between the two at a fixed length.
            steps.m_strCinnost = step.m_strNazAnPrj + TextOf(*stepSheet.m_pTxtPozn);
            steps.m_strNarizuje = stepSheet.m_strNarizKatList;
            steps.m_strProvadi = stepSheet.m_strProvadiKatList;
            steps.m_strSoucinnost = stepSheet.m_strSpolupKatList;
            steps.m_strKodStavu = stepSheet.m_strStavKatList;
            // This is the note of the measure, repeated on each of its steps. The step's own note
            // has already gone into the activity.
            if (!note.isEmpty())
                steps.m_strPozn = note;
            steps.Update();
        }
        structure.Close();

        CRsZkr::CIdeSet found;
        // The search has to wait until the loop above has added the texts of all the steps.
        FindAbbreviationsInText(used, ides, found);
        CRsZkr rows(database);
        rows.InitializeWithoutLookups();
        rows.SetFilter(rows.BuildIdeFilter(found));
        rows.SetSort(QStringLiteral("IdeZkr"));
        if (!rows.Open())
            return false;
        for (; !rows.IsEOF(); rows.MoveNext()) {
            abbreviations.AddNew();
            abbreviations.m_nIDKatListu = sheetKey;
            abbreviations.m_strZkratka = rows.m_strIdeZkr.left(kAbbreviationLength);
            abbreviations.m_strNazevZkratky = rows.m_strNazZkr.left(kAbbreviationNameLength);
            abbreviations.Update();
        }
    }
    return true;
}
