#include "sheets/view/railoperator/ExcelTableQXRPzAdd.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/sites/RsSklady.h"

namespace {

enum EQxrPzColumn : size_t
{
    kVj,
    kUl,
    kId,
    kHm,
    kSkp,
    kIdx,
    kP,
    kMj,
    kMnoz,
    kCena,
    kCelkem,
    kPopis,
};

// The inventory group of each accounting kind "P".
struct SKindGroup
{
    const char16_t* kind;
    const char16_t* group;
};
constexpr SKindGroup kKindGroups[] = {
    {u"u", u"PKW.01 - účelové disponibilní - u"},
    {u"v", u"PKW.02 - vyčleněné - v"},
    {u"d", u"PKW.03 - komerční nájmy a výpůjčky mimo krizi - d"},
    {u"dp", u"PKW.04 - výdej na krizi bez rozlišení podle jednotlivých krizí - k"},
};

// "Hutní materiál" of the seeded means kinds.
constexpr char16_t kMetallurgyKindGuid[] = u"7FB98980-6A84-4176-B9FB-D2AEB1B2B9CA";

} // namespace

void CExcelTableQXRPzAdd::DefineColumns()
{
    AddColumn(ComputedColumn("QXRPzVj", "VJ", 100, true));
    AddColumn(ComputedColumn("QXRPzUl", "ÚL", 100, true));
    AddColumn(ComputedColumn("QXRPzId", "ID", 100, true));
    AddColumn(ComputedColumn("QXRPzHm", "HM (JKPOV)", 100, true));
    AddColumn(ComputedColumn("QXRPzSkp", "SKP 1", 100, true));
    AddColumn(ComputedColumn("QXRPzIdx", "Idx", 100, true));
    AddColumn(ComputedColumn("QXRPzP", "P", 100, true));
    AddColumn(ComputedColumn("QXRPzMj", "MJ", 100, true));
    AddColumn(ComputedColumn("QXRPzMnoz", "Množ", 100, true));
    AddColumn(ComputedColumn("QXRPzCena", "Cena/MJ", 100, true));
    AddColumn(ComputedColumn("QXRPzCelkem", "Celkem Kč", 100, true));
    AddColumn(ComputedColumn("QXRPzPopis", "Popis materiálu", 100, true));
}

std::unique_ptr<CZyrRecordset> CExcelTableQXRPzAdd::CreateRecordset()
{
    return NewResourceRecordset(false);
}

QString CExcelTableQXRPzAdd::StoreIdent() const
{
    return WithoutTrailingBlanks(WithoutTrailingBlanks(At(kVj)->GetValue()) + QLatin1Char(' ') + At(kUl)->GetValue());
}

QString CExcelTableQXRPzAdd::ResourceIdent() const
{
    QString ident = WithoutTrailingBlanks(QStringLiteral("PZ ") + At(kVj)->GetValue());
    ident = WithoutTrailingBlanks(ident + At(kId)->GetValue());
    if (At(kP)->GetValue() != QLatin1String("u"))
        ident = WithoutTrailingBlanks(ident + At(kP)->GetValue());
    return ident;
}

QString CExcelTableQXRPzAdd::ResourceName() const
{
    return WithoutTrailingBlanks(At(kPopis)->GetValue()) + QLatin1Char(' ') + ResourceIdent();
}

void CExcelTableQXRPzAdd::StoreRow()
{
    CRsAnZdroje& set = Resource();
    SetResource(ResourceIdent(), WithoutTrailingBlanks(At(kPopis)->GetValue()), kMetallurgyKindGuid,
                u"Pohotovostní zásoby");
    CRsProstr& means = *set.m_pProstr;
    const QString jkpov = WithoutTrailingBlanks(At(kHm)->GetValue());
    CheckTextFits(means, jkpov, &means.m_strJkpov);
    means.m_strJkpov = jkpov;
    if (const QString unit = At(kMj)->GetValue(); !unit.isEmpty())
        SetMeansUnit(unit.toLower());
    if (const QString skp = WithoutTrailingBlanks(At(kSkp)->GetValue()); !skp.isEmpty())
        SetMeansSkp(skp);

    const QString storeIdent = StoreIdent();
    CheckTextFits(*set.m_pSklady, storeIdent, &set.m_pSklady->m_strIdeSkladu);
    ResetLookup(set.m_nSkladu, *set.m_pSklady);
    set.m_pSklady->m_strIdeSkladu = storeIdent;
    ResetLookup(set.m_nEvidSkladu, *set.m_pEvidSklady);
    set.m_pEvidSklady->m_strIdeEvidSkladu = storeIdent;

    for (QString* quantity : {&set.m_strMnoStav, &set.m_strMnoDokl, &set.m_strMnoUct})
        GetCellDecimal(*quantity, At(kMnoz), 3, set);
    set.m_nCenIndex = CZyrRecordset::TextToLong(At(kIdx)->GetValue());
    GetCellDecimal(set.m_strCenJedn, At(kCena), 2, set);
    for (QString* total : {&set.m_strCenUctCelk, &set.m_strCenStavCelk, &set.m_strCenDoklCelk})
        GetCellDecimal(*total, At(kCelkem), 2, set);

    if (const std::optional<QString> unit = RecordStoreUnit(storeIdent, false))
        SetUnit(*unit);

    const QString kind = At(kP)->GetValue();
    for (const SKindGroup& entry : kKindGroups) {
        if (kind == QStringView(entry.kind)) {
            SetInventoryGroup(QString::fromUtf16(entry.group));
            return;
        }
    }
    ZyrThrowDbError(QStringLiteral("Položku nelze zaúčtovat, není uvedeno: u, v, d nebo dp !"));
}
