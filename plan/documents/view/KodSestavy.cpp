/*
 * Keeps the specialised reports in one table and translates between their codes, texts and form
 * groups by walking through it. The combo stores the code in its bound column and offers the texts
 * of one group, while its translation in both directions goes through the whole table. The group
 * must be set before the combo is bound, as Attach does, because the offered texts come from it.
 */
#include "plan/documents/view/KodSestavy.h"

#include "framework/platform/values/PseudoNull.h"
#include "plan/view/PlanCaptionIds.h"
#include "plan/view/PlanControlIds.h"

namespace {

// Code and text are each unique across all groups, which lets GetText and GetCode search without
// knowing the group. A new report must keep both unique.
struct SReport
{
    int group;
    long code;
    const char* text;
};

// The texts as the reports are titled: the measure group keeps two blanks after its numbers but "04a".
constexpr SReport kReports[] = {
    {.group = kGroupMeasures,
     .code = 0,
     .text = "01  Součet potřeby zdrojů podle postupů s uvedením ident. a názvu zdroje"},
    {.group = kGroupMeasures,
     .code = 1,
     .text = "02  Součet celkové potřeby zdroje sil v opatření s uvedením názvu zdroje"},
    {.group = kGroupMeasures,
     .code = 2,
     .text = "03  Součet celkové potřeby zdroje prostředků v opatření s uvedením názvu zdroje"},
    {.group = kGroupMeasures, .code = 3, .text = "04  Úkoly s uvedením všech zdrojů"},
    {.group = kGroupMeasures,
     .code = 4,
     .text = "04a Úkoly s uvedením všech zdrojů s uvedením pouze identifikace zdrojů"},
    {.group = kGroupMeasures, .code = 5, .text = "05  Zdroje s uvedením všech parametrů"},
    {.group = kGroupMeasures, .code = 6, .text = "06  Přehled zdrojů sil v opatření s uvedením názvu zdroje"},
    {.group = kGroupMeasures, .code = 7, .text = "07  Přehled zdrojů prostředků v opatření s uvedením názvu zdroje"},
    {.group = kGroupMeasures, .code = 8, .text = "08  Úkoly s uvedením všech zdrojů s uvedením názvu zdroje pro sílu"},
    {.group = kGroupForces, .code = 100, .text = "01 Seznam osob ze zdrojů sil"},
    {.group = kGroupForces, .code = 101, .text = "02 Součet požadovaných osob podle organizace"},
    {.group = kGroupForces, .code = 102, .text = "03 Součet požadovaných osob podle pracoviště"},
    {.group = kGroupMeans, .code = 200, .text = "01 Seznam prostředků ze zdrojů věcných prostředků"},
    {.group = kGroupServices, .code = 300, .text = "01 Služby smluvně zajištěné hlavním dodavatelem"},
    {.group = kGroupServices, .code = 301, .text = "02 Služby smluvně zajištěné subdodavatelem"},
    {.group = kGroupServices, .code = 302, .text = "03 Služby smluvně zajištěné bez uvedení smluvní úrovně"},
    {.group = kGroupServices, .code = 303, .text = "04 Služby bez smluvního zajištění"},
};

} // namespace

// The group is not checked, so a stored code of another group still gets its text: 200 yields the
// means report even on a measures form.
QString CKodSestavy::GetText(long code)
{
    for (const SReport& report : kReports) {
        if (report.code == code)
            return QString::fromUtf8(report.text);
    }
    return QString();
}

long CKodSestavy::GetCode(const QString& text)
{
    for (const SReport& report : kReports) {
        if (text == QString::fromUtf8(report.text))
            return report.code;
    }
    // 0 cannot stand for "not found" here, since it is the code of the first measure report.
    return kPseudoNullLong;
}

QMap<long, QString> CKodSestavy::GetGroup(int group)
{
    // The map orders the texts by code whatever their place in the table, so the forces group
    // lists 100, 101, 102.
    QMap<long, QString> texts;
    for (const SReport& report : kReports) {
        if (report.group == group)
            texts.insert(report.code, QString::fromUtf8(report.text));
    }
    return texts;
}

CKodSestavyCb::CKodSestavyCb(const QString& column, QWidget* parent) : CKpCodeCb(column, QString(), parent) {}

bool CKodSestavyCb::Attach(QWidget* form, int nId, long* pValue, CZyrRecordset* pSet, int group)
{
    // Set first, so that the texts are in place when Bind asks for them.
    SetGroup(group);
    return Bind(form, nId, pValue, pSet);
}

int CKodSestavyCb::GetCaptionId() const
{
    return kCapKodSestavy;
}
