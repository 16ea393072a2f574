/*
 * Creates a crisis measure for each sheet of the outside database and a procedure for each of its
 * steps. One recordset for measures and one for structure rows stay open throughout and take new
 * rows, while codes and steps are read afresh by the sheet's key. A measure must be saved before
 * its steps, since their rows point to its key. A failed open or save ends the import with false.
 */
#include "measures/TrImportKatList.h"

#include "codelists/RsAnPrjSkup.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/database/ZyrOpenDataSource.h"
#include "framework/util/ZyrFieldMemo.h"
#include "measures/KatListExchange.h"
#include "measures/RsAnPrjRoz.h"
#include "measures/RsAnPrjStru.h"
#include "measures/RsKataList.h"
#include "measures/RsOpa.h"
#include "measures/forms/RsTxt.h"
#include "registers/processors/RsZpr.h"

namespace {

// A step's activity fills the procedure's name and runs on into its note.
constexpr int kNameLength = 255;

void SetText(CRsTxt& text, const QString& value)
{
    _ZyrFieldStdStringToMemoLongBinary(value, text.m_DataTxt);
}

} // namespace

CTrImportKatList::CTrImportKatList() : m_pOutside(std::make_unique<CZyrDatabase>()) {}

CTrImportKatList::~CTrImportKatList() = default;

QString CTrImportKatList::SheetIdentifier(int number)
{
    // Three is the least width, not the greatest: 7 gives "KLB007" and 1000 gives "KLB1000".
    return QStringLiteral("KLB") + QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

bool CTrImportKatList::Exec()
{
    ZyrOpenDataSource(*m_pOutside, kKatListSource);
    CZyrDatabase* database = GetDatabase();

    // The first processor read is given to all the measures and steps. With no processor on record
    // the key stays 0.
    long processor = 0;
    {
        CRsZpr processors(database);
        processors.InitializeWithoutLookups();
        if (!processors.Open())
            return false;
        if (!processors.IsEOF())
            processor = processors.m_nZpr;
    }

    CRsOpaKp measures(database);
    ZyrUseKatListMeasureLookups(measures);
    CRsAnPrjRoz& sheet = *measures.m_pAnPrjRoz;
    measures.SetEmptyFilter();
    if (!measures.Open())
        return false;

    CRsAnPrjStru structure(database);
    // Values set through these two references belong to the structure's lookups, so the Update of
    // the structure is the one call that saves a step.
    ZyrUseKatListStepLookups(structure);
    CRsAnPrj& step = *structure.GetChildLookup();
    CRsAnPrjRoz& stepSheet = *step.m_pAnPrjRoz;
    structure.SetEmptyFilter();
    if (!structure.Open())
        return false;

    CRsKataList sheets(m_pOutside.get());
    if (!sheets.Open())
        return false;
    int number = 0;
    for (; !sheets.IsEOF(); sheets.MoveNext()) {
        measures.AddNew();
        measures.m_nZpr = processor;
        measures.m_strIdeAnPrj = SheetIdentifier(++number);
        // The description serves twice, as the measure's name here and as its description text
        // below.
        measures.m_strNazAnPrj = sheets.m_strPopisOpatreni;
        measures.m_strJeKatList = QStringLiteral("A");
        // The group is given by name, not by key. It is not the group that CTrExportKatList reads,
        // whose name ends in 2009.
        measures.m_pAnPrjSkup->m_strNazAnPrjSkup = kGroup;
        sheet.m_strOblKatList = sheets.m_strOpatreniCislo;
        sheet.m_strSchvalKatList = sheets.m_strSchvaluje;
        sheet.m_strSuKatList = sheets.m_strKodSU;
        SetText(*sheet.m_pTxtPopReal, sheets.m_strPopisOpatreni);
        SetText(*sheet.m_pTxtNormy, sheets.m_strPravniNormy);
        SetText(*sheet.m_pTxtSilyProstr, sheets.m_strPozadSilyPro);
        SetText(*sheet.m_pTxtNdMd, sheets.m_strPozadDodavky);
        SetText(*sheet.m_pTxtPozn, sheets.m_strDalsiInformace);

        CRsKataNcrs codes(m_pOutside.get());
        codes.SetFilter(QStringLiteral("IDKatListu = ") + QString::number(sheets.m_nIDKatListu));
        if (!codes.Open())
            return false;
        QStringList lines;
        for (; !codes.IsEOF(); codes.MoveNext())
            lines << codes.m_strKodNCRS;
        codes.Close();
        // The codes are joined with the same CR LF at which CTrExportKatList::NcrsLines splits
        // them, so "A" and "B" are stored as "A\r\nB".
        sheet.m_strNcrsKatList = lines.join(QStringLiteral("\r\n"));
        if (!measures.Update())
            return false;
        // The key is taken after the save, and the steps below use it as their parent.
        const long measure = measures.GetKey();

        CRsKataPostup steps(m_pOutside.get());
        steps.SetFilter(QStringLiteral("IDKatListu = ") + QString::number(sheets.m_nIDKatListu));
        steps.SetSort(QStringLiteral("PorCislo"));
        if (!steps.Open())
            return false;
        long position = 0;
        for (; !steps.IsEOF(); steps.MoveNext()) {
            structure.AddNew();
            structure.m_nAnPrjVys = measure;
            // Positions are counted from 1 for each sheet. The outside numbers only decide the
            // order, so gaps in them disappear.
            structure.m_nPorPrjStru = ++position;
            // An activity of 600 characters puts 255 into the name and the other 345 into the note
            // further down. One of 255 or fewer leaves the note empty.
            step.m_strNazAnPrj = steps.m_strCinnost.left(kNameLength);
            step.m_nZpr = processor;
            stepSheet.m_strNarizKatList = steps.m_strNarizuje;
            stepSheet.m_strProvadiKatList = steps.m_strProvadi;
            stepSheet.m_strSpolupKatList = steps.m_strSoucinnost;
            stepSheet.m_strStavKatList = steps.m_strKodStavu;
            SetText(*stepSheet.m_pTxtPozn, steps.m_strCinnost.mid(kNameLength));
            if (!structure.Update())
                return false;
        }
    }
    return true;
}
