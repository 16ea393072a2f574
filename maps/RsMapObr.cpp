/*
 * Binds the columns of MapObr, guards an icon row saved through a style and carries the picture
 * across a row copy. For a copy the caller keeps the picture, starts the new row, loads the values
 * and then restores the picture, in that order.
 */
#include "maps/RsMapObr.h"

#include "maps/RsMapAtrib.h"

CRsMapObr::CRsMapObr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("MapObr"));
    AddKeyColumn(QStringLiteral("nMapObr"), &m_nMapObr);
    AddGuidColumn(QStringLiteral("gMapObr"), &m_gMapObr);
    AddColumn(QStringLiteral("NazMapObr"), &m_strNazMapObr);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazMapObr"));
    AddColumn(QStringLiteral("BodX"), &m_nBodX);
    AddColumn(QStringLiteral("BodY"), &m_nBodY);
    AddColumn(QStringLiteral("DataMapObr"), &m_DataMapObr);
    // As a style's icon the row is found by its name or inserted, never written from the style.
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
}

void CRsMapObr::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    m_nBodX = 0;
    m_nBodY = 0;
}

bool CRsMapObr::CanUpdate()
{
    // An icon saved on its own has no master and passes, with or without a picture.
    if (GetMaster() && IsUsed() && m_DataMapObr.GetLength() == 0) {
        UnlinkLookup(false);
        return false;
    }
    return true;
}

void CRsMapObr::InitForDelete()
{
    CRsBase::InitForDelete();
    if (!IsDeleteDependants() || IsOmKeyMode())
        return;
    // The styles that show the icon keep their settings without it.
    AddDeleteDependant<CRsMapAtrib>(QStringLiteral("nMapObr"), QStringLiteral("MapAtrib_nMapObr"),
                                    EZyrDependant::Detach);
}

QString CRsMapObr::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu mapovou ikonu odstranit, "
                          "i když to může znamenat změnu v nastavení mapových atributů?");
}

QString CRsMapObr::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání mapové ikony!\n\n");
}

void CRsMapObr::KeepPictureCopy()
{
    // Clearing first keeps the picture of an earlier icon from reaching a copy of one that has
    // none.
    m_keptPicture.reset();
    if (m_DataMapObr.GetLength() > 0)
        m_keptPicture = m_DataMapObr.GetData();
}

void CRsMapObr::RestorePictureCopy()
{
    if (m_keptPicture) {
        m_DataMapObr.SetData(*m_keptPicture);
        m_keptPicture.reset();
        // The null flag is taken off and the column marked as changed explicitly, since the data
        // went straight into the binary member.
        SetFieldNull(&m_DataMapObr, false);
        SetFieldDirty(&m_DataMapObr);
        return;
    }
    m_DataMapObr.Free();
    SetFieldNull(&m_DataMapObr);
}
