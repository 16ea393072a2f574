/*
 * Binds the link between the register and a reference item to table ZepoMat and marks where the
 * two disagree. The row holds its own copy of the descriptive columns next to the reference
 * nZepoProstr; for each row read, OnRowChanged compares the copy with the joined ZepoProstr row
 * through Differs and sets two marks, one for the name and one for the rest. The same descriptive
 * columns make up the unique key, and deletion takes the pairing rows and states along.
 */
#include "stock/reserves/RsZepoMat.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "stock/StockDecimals.h"
#include "stock/reserves/RsZepoMatSpar.h"
#include "stock/reserves/RsZepoProstr.h"
#include "stock/reserves/RsZepoStav.h"
#include "stock/reserves/ZepoDeleteTexts.h"

CRsZepoMat::CRsZepoMat(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ZepoMat"));
    AddKeyColumn(QStringLiteral("nZepoMat"), &m_nZepoMat);
    AddGuidColumn(QStringLiteral("gZepoMat"), &m_gZepoMat);
    AddColumn(QStringLiteral("nZepoProstr"), &m_nZepoProstr);
    AddColumn(QStringLiteral("KodSkp"), &m_strKodSkp);
    AddColumn(QStringLiteral("CenIndex"), &m_nCenIndex);
    AddColumn(QStringLiteral("NazProstr"), &m_strNazProstr);
    AddColumn(QStringLiteral("IdeMJ"), &m_strIdeMJ);
    AddColumn(QStringLiteral("IdeUcelUziti"), &m_strIdeUcelUziti);
    AddColumn(QStringLiteral("IdeNd"), &m_strIdeNd);
    AddColumn(QStringLiteral("Jkpov"), &m_strJkpov);
    AddColumn(QStringLiteral("IdeMJMan"), &m_strIdeMJMan);
    AddColumn(QStringLiteral("IdeMJPom"), &m_strIdeMJPom);
    // The coefficients stay texts in the members; the number of decimals is given with the column.
    // Differs compares the stored texts all the same.
    AddDecimalTextColumn(QStringLiteral("KoefMJMan"), &m_strKoefMJMan, kStockCoefficientDecimals);
    AddDecimalTextColumn(QStringLiteral("KoefMJPom"), &m_strKoefMJPom, kStockCoefficientDecimals);
    AddColumn(QStringLiteral("IdeCzCpa"), &m_strIdeCzCpa);
    AddColumn(QStringLiteral("CntStav"), &m_nCntStav);
    AddColumn(QStringLiteral("JeRucne"), &m_strJeRucne);
    // Differs reads the columns of this joined table, so the marks depend on it being part of the
    // query.
    m_pZepoProstr =
        AddLookup(&m_nZepoProstr, QStringLiteral("nZepoProstr"), std::make_unique<CRsZepoProstr>(pDatabase));
    // The marks have no source column; they are worked out in OnRowChanged for each row.
    AddVariable(QStringLiteral("varJeRozdilNaz"), &m_varJeRozdilNaz);
    AddVariable(QStringLiteral("varJeRozdilJiny"), &m_varJeRozdilJiny);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
}

QString CRsZepoMat::GetDeleteQuestion() const
{
    return ZepoDeleteQuestion(QStringLiteral("Přejete si opravdu vazbu Zepo na referenční prostředek odstranit,\n"),
                              {"- kontrol na Zepo\n"});
}

QString CRsZepoMat::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání vazby Zepo na referenční prostředek !\n\n");
}

void CRsZepoMat::ClearLookupText()
{
    m_strKodSkp.clear();
    // Here 0 means "no value", in line with the unique key, which treats a zero CenIndex as NULL.
    m_nCenIndex = 0;
    for (QString* text : {&m_strNazProstr, &m_strIdeMJ, &m_strIdeUcelUziti, &m_strIdeNd, &m_strJkpov, &m_strIdeMJMan,
                          &m_strIdeMJPom, &m_strKoefMJMan, &m_strKoefMJPom, &m_strIdeCzCpa})
        text->clear();
}

// Every descriptive column counts, so rows that differ in a single one, for instance only in
// KoefMJMan, are separate rows. The reference nZepoProstr and CntStav are not part of the key. A
// new descriptive column has to be added here and in ClearLookupText.
void CRsZepoMat::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddText(&m_strKodSkp, QStringLiteral("KodSkp"));
    // A CenIndex of 0 and a missing one are the same key value, so they count as a duplicate.
    unique.AddLongZeroIsNull(&m_nCenIndex, QStringLiteral("CenIndex"));
    unique.AddText(&m_strNazProstr, QStringLiteral("NazProstr"));
    unique.AddText(&m_strIdeMJ, QStringLiteral("IdeMJ"));
    unique.AddText(&m_strIdeUcelUziti, QStringLiteral("IdeUcelUziti"));
    unique.AddText(&m_strIdeNd, QStringLiteral("IdeNd"));
    unique.AddText(&m_strJkpov, QStringLiteral("Jkpov"));
    unique.AddText(&m_strIdeMJMan, QStringLiteral("IdeMJMan"));
    unique.AddText(&m_strIdeMJPom, QStringLiteral("IdeMJPom"));
    unique.AddText(&m_strKoefMJMan, QStringLiteral("KoefMJMan"));
    unique.AddText(&m_strKoefMJPom, QStringLiteral("KoefMJPom"));
    unique.AddText(&m_strIdeCzCpa, QStringLiteral("IdeCzCpa"));
    AddUniqueFilter(unique);
}

void CRsZepoMat::InitForDelete()
{
    CRsBase::InitForDelete();
    // Pairing rows and states are added only when this row is the one being deleted and deletion
    // of dependants is on.
    if (IsCascadeChild() || !IsDeleteDependants())
        return;
    const QString column = QStringLiteral("nZepoMat");
    AddDeleteDependant<CRsZepoMatSpar>(column, QStringLiteral("ZepoMatZepoMatSpar_nZepoMat"));
    AddDeleteDependant<CRsZepoStav>(column, QStringLiteral("ZepoMatZepoStav_nZepoMat"));
}

// No mark of an earlier result may remain if the new one has no row.
void CRsZepoMat::OnBeforeOpen()
{
    CRsZepoReference::OnBeforeOpen();
    m_varJeRozdilNaz.clear();
    m_varJeRozdilJiny.clear();
}

// A coefficient stored as "1.5" on one side and "1.50" on the other differs. Both columns have to
// be fetched by the list: if one is absent it reads as empty and the row is marked as soon as the
// other holds a text.
bool CRsZepoMat::Differs(const QString& column)
{
    // Exact texts as stored: case, blanks and the decimal sign count, a coefficient is not read as the number a list
    // shows; NULL reads as empty.
    return GetFieldTextByName(QStringLiteral("ZepoProstr.") + column, true) !=
           GetFieldTextByName(QStringLiteral("ZepoMat.") + column, true);
}

void CRsZepoMat::OnRowChanged()
{
    CRsZepoReference::OnRowChanged();
    // Cleared before the EOF test and before comparing, since the code below only sets marks and
    // never removes one.
    m_varJeRozdilNaz.clear();
    m_varJeRozdilJiny.clear();
    if (IsEOF())
        return;
    if (Differs(QStringLiteral("NazProstr")))
        m_varJeRozdilNaz = QStringLiteral("*");
    // One mark covers all ten columns, so the first difference ends the loop: if IdeMJ agrees and
    // KodSkp differs, the other eight are not read. CenIndex is not compared, and a different name
    // shows only in the mark above.
    for (const char* column : {"IdeMJ", "KodSkp", "IdeNd", "IdeCzCpa", "Jkpov", "IdeUcelUziti", "IdeMJMan", "KoefMJMan",
                               "IdeMJPom", "KoefMJPom"}) {
        if (Differs(QString::fromLatin1(column))) {
            m_varJeRozdilJiny = QStringLiteral("*");
            break;
        }
    }
}
