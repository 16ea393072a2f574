#include "registers/persons/view/reports/RtOsobyVyrozumeni.h"

#include "framework/report/ZyrReportBar.h"
#include "framework/report/ZyrReportItem.h"

using namespace Qt::StringLiterals;

QString CRtOsobyVyrozumeni::GetHeadingPrefix() const
{
    return u"PLÁN VYROZUMĚNÍ:   "_s;
}

int CRtOsobyVyrozumeni::AddAddressCell(CZyrReportBar* pDetail, const QString& address, const QString& telephone, int x)
{
    CZyrListFieldsMf fields;
    for (const char* column : {".Ulice", ".Misto", ".PSC"})
        fields.AddField(address + QLatin1String(column), pDetail->GetRecordset(), u", "_s);
    const QSize size(Chars(m_pSmallStyle, 56).width(), kRowHeight / 2);
    auto* lines = new CZyrRIFieldMulti(fields, size.width(), size.height(), m_pSmallStyle);
    auto* phone = new CZyrRIField(telephone, size.width(), size.height(), m_pSmallRightStyle);
    return AddBoxedCell(pDetail, lines, x, true, phone);
}

QStringList CRtOsobyVyrozumeni::AddPlanCells(CZyrReportBar* pDetail, int x)
{
    x = AddAddressCell(pDetail, u"AdresyTrv"_s, u"varTelefonAdresaTrv"_s, x);
    x = AddAddressCell(pDetail, u"AdresyPrech"_s, u"varTelefonAdresaPrech"_s, x);
    AddBoxedField(pDetail, u"varMobil"_s, 42, m_pSmallStyle, x);
    return {u"Adresa 1              telefon"_s, u"Adresa 2              telefon"_s, u"Mobilní telefon"_s};
}
