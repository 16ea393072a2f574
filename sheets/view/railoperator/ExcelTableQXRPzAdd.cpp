/*
 * Turns each row of emergency stocks into a resource tied to a store by the identifier built from
 * VJ and ÚL. Store fills the resource, its means, quantities and prices, then takes the unit from
 * the record store's name and the group from the accounting kind. StoreIdent and ResourceIdent
 * compose the texts by which records are found, so they have to stay stable between imports.
 */
#include "sheets/view/railoperator/ExcelTableQXRPzAdd.h"

#include "framework/data/errors/ZyrDbError.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/sites/RsSklady.h"

namespace {

// The inventory group of each accounting kind "P".
struct SKindGroup
{
    const char16_t* kind;
    const char16_t* group;
};
// The whole text is compared, so "d" and "dp" do not collide, and "U" or "u " matches no entry.
constexpr SKindGroup kKindGroups[] = {
    {u"u", u"PKW.01 - účelové disponibilní - u"},
    {u"v", u"PKW.02 - vyčleněné - v"},
    {u"d", u"PKW.03 - komerční nájmy a výpůjčky mimo krizi - d"},
    {u"dp", u"PKW.04 - výdej na krizi bez rozlišení podle jednotlivých krizí - k"},
};

// "Hutní materiál" of the seeded means kinds.
constexpr char16_t kMetallurgyKindGuid[] = u"7FB98980-6A84-4176-B9FB-D2AEB1B2B9CA";

} // namespace

const CExcelTableQXRPzAdd::Columns& CExcelTableQXRPzAdd::GetColumns() const
{
    // Every cell is the sheet's own rules' to read: they compose the store, the resource and its means.
    static const Columns columns{
        Column::Computed("QXRPzVj", "VJ", 100).Mandatory(),
        Column::Computed("QXRPzUl", "ÚL", 100).Mandatory(),
        Column::Computed("QXRPzId", "ID", 100).Mandatory(),
        Column::Computed("QXRPzHm", "HM (JKPOV)", 100).Mandatory(),
        Column::Computed("QXRPzSkp", "SKP 1", 100).Mandatory(),
        Column::Computed("QXRPzIdx", "Idx", 100).Mandatory(),
        Column::Computed("QXRPzP", "P", 100).Mandatory(),
        Column::Computed("QXRPzMj", "MJ", 100).Mandatory(),
        Column::Computed("QXRPzMnoz", "Množ", 100).Mandatory(),
        Column::Computed("QXRPzCena", "Cena/MJ", 100).Mandatory(),
        Column::Computed("QXRPzCelkem", "Celkem Kč", 100).Mandatory(),
        Column::Computed("QXRPzPopis", "Popis materiálu", 100).Mandatory(),
    };
    return columns;
}

std::unique_ptr<CRsAnZdrojeProstr> CExcelTableQXRPzAdd::CreateSet()
{
    // Without buildings: the stores are looked up by identifier alone and this sheet sets no name
    // or building for them.
    return NewResourceRecordset(false);
}

QString CExcelTableQXRPzAdd::StoreIdent() const
{
    // VJ "12 " and ÚL "3" give "12 3"; with an empty ÚL the joining blank is cut as well and "12"
    // remains.
    return WithoutTrailingBlanks(WithoutTrailingBlanks(ValueOf(Cell("QXRPzVj"))) + QLatin1Char(' ') +
                                 ValueOf(Cell("QXRPzUl")));
}

QString CExcelTableQXRPzAdd::ResourceIdent() const
{
    // VJ "12" and ID "345" give "PZ 12345". Kind "dp" makes it "PZ 12345dp", while kind "u" adds
    // nothing, so the kinds of one item stay separate resources.
    QString ident = WithoutTrailingBlanks(QStringLiteral("PZ ") + ValueOf(Cell("QXRPzVj")));
    ident = WithoutTrailingBlanks(ident + ValueOf(Cell("QXRPzId")));
    if (ValueOf(Cell("QXRPzP")) != QLatin1String("u"))
        ident = WithoutTrailingBlanks(ident + ValueOf(Cell("QXRPzP")));
    return ident;
}

QString CExcelTableQXRPzAdd::ResourceName() const
{
    // The identifier at the end keeps apart rows that share a description, as the row match goes
    // by this name.
    return WithoutTrailingBlanks(ValueOf(Cell("QXRPzPopis"))) + QLatin1Char(' ') + ResourceIdent();
}

void CExcelTableQXRPzAdd::Store(CRsAnZdrojeProstr& set)
{
    SetResource(set, ResourceIdent(), WithoutTrailingBlanks(ValueOf(Cell("QXRPzPopis"))), kMetallurgyKindGuid,
                u"Pohotovostní zásoby");
    CRsProstr& means = *set.m_pProstr;
    const QString jkpov = WithoutTrailingBlanks(ValueOf(Cell("QXRPzHm")));
    CheckTextFits(means, jkpov, &means.m_strJkpov);
    means.m_strJkpov = jkpov;
    // The unit is looked up in small letters, so "KG" and "kg" lead to one unit of measure.
    if (const QString unit = ValueOf(Cell("QXRPzMj")); !unit.isEmpty())
        SetMeansUnit(set, unit.toLower());
    // The code is passed on with its dots, unlike on the property sheet.
    if (const QString skp = WithoutTrailingBlanks(ValueOf(Cell("QXRPzSkp"))); !skp.isEmpty())
        SetMeansSkp(set, skp);

    const QString storeIdent = StoreIdent();
    CheckTextFits(*set.m_pSklady, storeIdent, &set.m_pSklady->m_strIdeSkladu);
    ResetLookup(set.m_nSkladu, *set.m_pSklady);
    set.m_pSklady->m_strIdeSkladu = storeIdent;
    ResetLookup(set.m_nEvidSkladu, *set.m_pEvidSklady);
    set.m_pEvidSklady->m_strIdeEvidSkladu = storeIdent;

    for (QString* quantity : {&set.m_strMnoStav, &set.m_strMnoDokl, &set.m_strMnoUct})
        GetCellDecimal(*quantity, Cell("QXRPzMnoz"), 3, set);
    set.m_nCenIndex = CZyrRecordset::TextToLong(ValueOf(Cell("QXRPzIdx")));
    GetCellDecimal(set.m_strCenJedn, Cell("QXRPzCena"), 2, set);
    // The totals are read from their own cell and not multiplied from quantity and price, so any
    // rounding in the sheet is kept.
    for (QString* total : {&set.m_strCenUctCelk, &set.m_strCenStavCelk, &set.m_strCenDoklCelk})
        GetCellDecimal(*total, Cell("QXRPzCelkem"), 2, set);

    // The identifier has to match in full here, and no default unit is used when the record store
    // gives none.
    if (const std::optional<QString> unit = RecordStoreUnit(storeIdent, false))
        SetUnit(set, *unit);

    const QString kind = ValueOf(Cell("QXRPzP"));
    for (const SKindGroup& entry : kKindGroups) {
        if (kind == QStringView(entry.kind)) {
            SetInventoryGroup(set, QString::fromUtf16(entry.group));
            return;
        }
    }
    // An unknown kind fails the row after the other fields are filled.
    ZyrThrowDbError(QStringLiteral("Položku nelze zaúčtovat, není uvedeno: u, v, d nebo dp !"));
}
