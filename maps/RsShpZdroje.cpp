/*
 * Binds the reported positions of resources to table ShpZdroje and completes a row before it is
 * saved. The derived recordset reads the same columns but adds a base filter in SQL that leaves
 * one flagged row for each resource.
 */
#include "maps/RsShpZdroje.h"

#include "framework/data/ZyrClock.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "registers/resources/RsAnZdroje.h"

using namespace Qt::StringLiterals;

CRsShpZdroje::CRsShpZdroje(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ShpZdroje"));
    AddKeyColumn(QStringLiteral("nShpZdroje"), &m_nShpZdroje);
    AddGuidColumn(QStringLiteral("gShpZdroje"), &m_gShpZdroje);
    AddColumn(QStringLiteral("nUzlu"), &m_nUzlu);
    AddColumn(QStringLiteral("nAnZdroje"), &m_nAnZdroje);
    AddColumn(QStringLiteral("DatPozice"), &m_DatPozice);
    AddColumn(QStringLiteral("JePosledni"), &m_strJePosledni);
    AddColumn(QStringLiteral("X"), &m_dX);
    AddColumn(QStringLiteral("Y"), &m_dY);
    AddColumn(QStringLiteral("w_datupd"), &m_w_datupd);
    m_pAnZdroje = AddLookup(&m_nAnZdroje, QStringLiteral("nAnZdroje"), std::make_unique<CRsAnZdroje>(pDatabase));
    SetGenerateKey();
    // Coordinates are plain numbers, never money, with all their decimals; a position's time has its seconds.
    SetFormatNumbers(false);
    m_bTrimZeros = false;
    m_bDateOnly = false;
    SetFieldDecimals(QStringLiteral("X"), kCoordinateDecimals);
    SetFieldDecimals(QStringLiteral("Y"), kCoordinateDecimals);
}

bool CRsShpZdroje::BeforeSave()
{
    if (!CZyrRecordset::BeforeSave())
        return false;
    // A new row without a node, meaning pseudo-null or 0, takes the own node. A node already
    // filled in stays, and without an own node above 0 the member is left as it was.
    if (IsAdding() && (m_nUzlu == kPseudoNullLong || m_nUzlu == 0)) {
        if (CZyrParamGlobal* parameters = ZyrAppParamGlobal(); parameters && parameters->GetOwnNode() > 0)
            m_nUzlu = parameters->GetOwnNode();
    }
    // The time is stamped on edits as well as on new rows.
    m_w_datupd = GetClock().Now();
    return true;
}

QString CRsShpZdrojePosledni::GetBaseFilter() const
{
    QString filter = CRsShpZdroje::GetBaseFilter();
    if (!filter.isEmpty())
        filter += QStringLiteral(" AND ");
    // Rows of several nodes may each be flagged last; the newest of them (by time, then key) is
    // the resource's one last position, so that a resource joined with it stays one row.
    const QString own = GetSourceName();
    // The table occurs twice in the statement, so the inner one needs its own alias and every
    // column in the condition carries its source name.
    const QString later = QStringLiteral("ShpZdrojeNovejsi");
    const auto column = [](const QString& source, const char* name) { return source + u'.' + QLatin1String(name); };
    // Comparison with NULL is never true in SQL, so missing times are tested separately: a row
    // with a time beats one without. Equal or equally missing times are decided by the higher key.
    // With key 5 and key 9 both at 10:00, 9 is newer; key 3 at 11:00 beats them both.
    const QString newer = u"("_s + column(later, "DatPozice") + u" > "_s + column(own, "DatPozice") + u" OR ("_s +
                          column(own, "DatPozice") + u" IS NULL AND "_s + column(later, "DatPozice") +
                          u" IS NOT NULL) OR (("_s + column(later, "DatPozice") + u" = "_s + column(own, "DatPozice") +
                          u" OR ("_s + column(later, "DatPozice") + u" IS NULL AND "_s + column(own, "DatPozice") +
                          u" IS NULL)) AND "_s + column(later, "nShpZdroje") + u" > "_s + column(own, "nShpZdroje") +
                          u"))"_s;
    // The inner row must be flagged too, so a newer position without the flag does not push out
    // the flagged one.
    return filter + own + u".JePosledni = 'A' AND NOT EXISTS (SELECT 1 FROM ShpZdroje "_s + later + u" WHERE "_s +
           column(later, "nAnZdroje") + u" = "_s + column(own, "nAnZdroje") + u" AND "_s + column(later, "JePosledni") +
           u" = 'A' AND "_s + newer + u')';
}
