/*
 * Names and places the copies of regional resources and, once the rows are through, adds the
 * reserve rows. Each PlanCopy call settles one copy's name and workplace and adds its quantity to
 * m_counts, whose slots run parallel to kRegionTable. AfterImport turns those sums into reserves
 * through CreateRegionalReserve, so it has to come after the last PlanCopy. The database steps of
 * both phases, such as unique names, workplaces and saving, are helpers not defined in this class.
 */
#include "sheets/view/nodecopy/ExcelTableUzleZdrojeSilSkupRiz.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsUzle.h"
#include "framework/util/SystemFunctions.h"
#include "registers/resources/RsAnZdroje.h"

#include <QRegularExpression>

namespace {

// Plain UTF-16 literals keep the table constexpr; QString::fromUtf16 makes the strings at each
// use.
struct SRegion
{
    const char16_t* code;
    const char16_t* name;
};

// The regional codes in the order the reserves are made.
constexpr SRegion kRegionTable[CExcelTableUzleZdrojeSilSkupRiz::kRegions] = {
    {u"RIZ Brno", u"Jihomoravský kraj"},  {u"RIZ ČB", u"Jihočeský kraj"},
    {u"RIZ HK", u"Královéhradecký kraj"}, {u"RIZ KV", u"Karlovarský kraj"},
    {u"RIZ Lib", u"Liberecký kraj"},      {u"RIZ Morslez", u"Moravskoslezský kraj"},
    {u"RIZ Olom", u"Olomoucký kraj"},     {u"RIZ Pardub", u"Pardubický kraj"},
    {u"RIZ Plz", u"Plzeňský kraj"},       {u"RIZ Praha", u"Praha"},
    {u"RIZ Stč", u"Středočeský kraj"},    {u"RIZ Ústí", u"Ústecký kraj"},
    {u"RIZ Vys", u"Kraj Vysočina"},       {u"RIZ Zlín", u"Zlínský kraj"},
};

// Used twice for a reserve: as the name of its organisation and as the start of its resource name,
// before the regional code.
const QString kReserveOrg = QStringLiteral("Záloha rezort QBV 1%");

// The index is valid for kRegionTable and m_counts alike. Case counts, so "RIZ brno" gives -1.
int RegionIndex(const QString& code)
{
    for (size_t i = 0; i < CExcelTableUzleZdrojeSilSkupRiz::kRegions; ++i) {
        if (code == QString::fromUtf16(kRegionTable[i].code))
            return int(i);
    }
    return -1;
}

} // namespace

CExcelTableUzleZdrojeSilSkupRiz::CExcelTableUzleZdrojeSilSkupRiz(CExcelExchange* exchange, int tableNumber)
    : CExcelTableUzleZdrojeSilSkup(exchange, tableNumber)
{
}

CExcelTableUzleZdrojeSilSkupRiz::~CExcelTableUzleZdrojeSilSkupRiz() = default;

QString CExcelTableUzleZdrojeSilSkupRiz::GetRegionName(const QString& code)
{
    const int index = RegionIndex(code);
    return index < 0 ? QString() : QString::fromUtf16(kRegionTable[index].name);
}

void CExcelTableUzleZdrojeSilSkupRiz::AddRegionCount(const QString& name, const QString& quantity)
{
    // Only leading digits are taken: "19.5" adds 19, and a text that starts with no number adds 0.
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch match = leading.match(quantity);
    // toLong gives 0 for a number too big for a long, so such a quantity adds nothing.
    const long value = match.hasMatch() ? match.captured(1).toLong() : 0;
    const int index = RegionIndex(name);
    if (value > 0 && index >= 0)
        m_counts[size_t(index)] += value;
}

QString CExcelTableUzleZdrojeSilSkupRiz::GetSourceNodeName(long node)
{
    CRsUzle nodes(GetSourceDatabase());
    nodes.InitializeWithoutLookups();
    nodes.SetKeyFilter(node);
    if (!nodes.Open())
        ZyrThrowDbError(TableOpenFailure(QStringLiteral("Uzle")));
    // The name is copied before the recordset closes. A missing node and a node with an empty name
    // end in the same error.
    const QString name = nodes.IsEOF() ? QString() : nodes.m_strNazUzlu;
    nodes.Close();
    if (name.isEmpty())
        ZyrThrowDbError(QStringLiteral("Ve zdrojové databázi se nepodařilo najít uzel '") + QString::number(node) +
                        QStringLiteral("' !"));
    return name;
}

CExcelTableUzleZdrojeSilSkup::SResourceCopy CExcelTableUzleZdrojeSilSkupRiz::PlanCopy(const CRsAnZdrojeSily& source,
                                                                                      CRsAnZdrojeSily& target)
{
    const QString name = MakeUniqueResourceName(
        GetSourceNodeName(source.m_nUzlu) + QStringLiteral(" - ") + source.m_strNazAnZdroje, target);
    const QString region = GetRegionName(source.m_strNazAnZdroje);
    // A name that is no regional code gets workplace 0 and makes no workplace row.
    const long workplace = region.isEmpty() ? 0 : FindOrMakeWorkplace(region);
    // Counted under the source name: the new one starts with the node's name and would match no
    // code.
    AddRegionCount(source.m_strNazAnZdroje, source.m_strMnoStavPoz);
    return {.name = name, .workplace = workplace};
}

void CExcelTableUzleZdrojeSilSkupRiz::AfterImport()
{
    // A last row that failed before its group step leaves no group: the reserves go to the last one found.
    if (m_nLastTargetGroup == 0)
        return;
    m_nOwnNode = GetOwnNode();
    // CreateRegionalReserve files its rows under m_nTargetGroup, so the last group found is put
    // there before the loop.
    m_nTargetGroup = m_nLastTargetGroup;
    for (size_t i = 0; i < kRegions; ++i) {
        if (m_counts[i] >= 1)
            CreateRegionalReserve(QString::fromUtf16(kRegionTable[i].code), m_counts[i]);
    }
}

void CExcelTableUzleZdrojeSilSkupRiz::CreateRegionalReserve(const QString& code, long count)
{
    const std::unique_ptr<CRsAnZdrojeSily> target = Resources(GetTargetDatabase());
    // Counted before the new row is added: with four copies in the group, the first reserve gets
    // order 5.
    const long before = CountTargetGroupResources(*target);
    const QString name = MakeUniqueResourceName(kReserveOrg + QStringLiteral(" - ") + code, *target);
    const long workplace = FindOrMakeWorkplace(GetRegionName(code));
    const long org = FindOrMakeOrg(kReserveOrg);
    AddNewResource(*target);
    target->m_strNazAnZdroje = name;
    target->m_nSkupiny = m_nTargetGroup;
    target->m_nPorSkupiny = before + 1;
    // One percent as a whole number: 250 gives 2.5 and is stored as 3, while 49 gives 0.49 and is
    // stored as 0, still with a row of its own.
    target->m_strMnoStavPoz = QString::number(qint64(RoundDecimal(double(count) / 100.0, 0)));
    target->m_nPracov = workplace;
    target->m_nOrg = org;
    SaveOrFail(*target, QStringLiteral("Zdroje"));
    target->Close();
}
