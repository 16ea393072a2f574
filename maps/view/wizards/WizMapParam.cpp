/*
 * Builds the two pages of the map-parameter sheet, one for a profile name and one for a date. Each
 * page edits an in-memory record that is started when the dialog opens and is filled from a member
 * the caller set beforehand. DoDataExchange moves the value between that record and the edit
 * field, and the caller reads the record through GetRecord once the sheet has finished. The sheet
 * shows one of the pages, depending on the mode.
 */
#include "maps/view/wizards/WizMapParam.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "maps/RsMapPodkl.h"
#include "maps/RsShpZdroje.h"
#include "maps/view/MapsCaptionIds.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "maps/view/wizards/TrWizMapParam.h"
#include "product/core/QelParam.h"

#include <QLineEdit>

namespace {

constexpr int kEditChars = 40;

// The control declarations below take this function as their field factory, which is why NameEdit
// and DateEdit may cast their controls to QLineEdit without a check.
QWidget* EditField(const CZyrControlDecl&)
{
    auto* edit = new QLineEdit;
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * kEditChars);
    return edit;
}

using N = CWizMapParamNazMapPodkl;

const CZyrFormDecl kProfileDeclaration{
    .templateId = N::kTemplate,
    .controls =
        {
            {.id = kNazMapPodkl, .field = EditField, .label = "Název implicitního mapového profilu: "},
            {.id = kPickMapPodkl, .field = ZyrCommandButtonField, .label = "...", .row = kNazMapPodkl},
        },
};

const CZyrFormDecl kGpsDeclaration{
    .templateId = CWizMapParamGpsLastRead::kTemplate,
    .controls = {{.id = kDatPoziceWizMapParamGpsLastRead,
                  .field = EditField,
                  .label = "Datum posledního přečtení GPS:"}},
};

// The page's record: started, never saved.
template <typename Rs> bool StartRecord(CZyrPropertyPageEx& page)
{
    auto record = std::make_unique<Rs>();
    record->InitializeWithoutLookups();
    // The page needs a record to edit, not rows from the table.
    record->SetEmptyFilter();
    // EditRecordset takes a raw pointer, so the unique_ptr gives the record up here.
    return page.EditRecordset(record.release());
}

} // namespace

CWizMapParamNazMapPodkl::CWizMapParamNazMapPodkl()
    : CZyrPropertyPageEx(kProfileDeclaration, 0, kStrMapParameters, kStrDefaultMapProfile)
{
}

QLineEdit* CWizMapParamNazMapPodkl::NameEdit() const
{
    return static_cast<QLineEdit*>(GetControl(kNazMapPodkl));
}

CWizMapParamNazMapPodkl::~CWizMapParamNazMapPodkl() = default;

CRsMapPodkl* CWizMapParamNazMapPodkl::GetRecord() const
{
    return static_cast<CRsMapPodkl*>(GetRecordset());
}

bool CWizMapParamNazMapPodkl::OnInitDialog()
{
    if (!StartRecord<CRsMapPodkl>(*this))
        return false;
    // The caller's value can be copied only now, since the record did not exist when the member
    // was set.
    GetRecord()->m_strNazMapPodkl = m_strNazMapPodkl;
    // The record is filled after the dialog's first exchange.
    return CZyrPropertyPageEx::OnInitDialog() && UpdateData(false);
}

bool CWizMapParamNazMapPodkl::OnSetActive()
{
    // The sheet has a single page, so Finish is the button offered.
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageEx::OnSetActive();
}

void CWizMapParamNazMapPodkl::DoDataExchange(CDataExchange* pDX)
{
    CZyrPropertyPageEx::DoDataExchange(pDX);
    // An exchange may come while no record has been started; there is nothing to move then.
    CRsMapPodkl* record = GetRecord();
    if (!record)
        return;
    if (pDX->m_bSaveAndValidate)
        record->m_strNazMapPodkl = NameEdit()->text().trimmed();
    else
        NameEdit()->setText(record->m_strNazMapPodkl);
}

void CWizMapParamNazMapPodkl::OnPickProfile()
{
    CRsMapPodkl* record = GetRecord();
    if (!record)
        return;
    // Picks up what has been typed but not yet exchanged, so that the list is narrowed by the
    // current text.
    record->m_strNazMapPodkl = NameEdit()->text().trimmed();
    CQelParam* param = QelGetParam();
    QString filter =
        SqlKeyTerm(QStringLiteral("MapPodkl.nUzlu"), QLatin1StringView(" = "), param ? param->GetOwnNode() : 0);
    // Typing zi in node 3 lists the profiles of node 3 whose upper-cased name contains ZI; an
    // empty field lists all profiles of the node.
    if (!record->m_strNazMapPodkl.isEmpty())
        filter = SqlAnd(filter, SqlLike(SqlUpper(QStringLiteral("MapPodkl.NazMapPodkl")),
                                        record->m_strNazMapPodkl.toUpper(), EZyrLike::Contains));
    // The record and the name field's id go along with the request, tying the list to this page's
    // field.
    OpenTemplate(kTplMapProfilList, kNazMapPodkl, record, filter, QString(), nullptr);
}

bool CWizMapParamNazMapPodkl::OnCommand(int nId, qintptr argument)
{
    if (nId == kPickMapPodkl) {
        OnPickProfile();
        return true;
    }
    return CZyrPropertyPageEx::OnCommand(nId, argument);
}

CWizMapParamGpsLastRead::CWizMapParamGpsLastRead()
    : CZyrPropertyPageEx(kGpsDeclaration, 0, kStrMapParameters, kStrGpsLastRead)
{
}

QLineEdit* CWizMapParamGpsLastRead::DateEdit() const
{
    return static_cast<QLineEdit*>(GetControl(kDatPoziceWizMapParamGpsLastRead));
}

CWizMapParamGpsLastRead::~CWizMapParamGpsLastRead() = default;

CRsShpZdroje* CWizMapParamGpsLastRead::GetRecord() const
{
    return static_cast<CRsShpZdroje*>(GetRecordset());
}

bool CWizMapParamGpsLastRead::OnInitDialog()
{
    if (!StartRecord<CRsShpZdroje>(*this))
        return false;
    // A null date means that no usable value was stored, and the new record's own date is left
    // alone.
    if (!m_datGps.IsNullDate())
        GetRecord()->m_DatPozice = m_datGps;
    return CZyrPropertyPageEx::OnInitDialog() && UpdateData(false);
}

bool CWizMapParamGpsLastRead::OnSetActive()
{
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageEx::OnSetActive();
}

void CWizMapParamGpsLastRead::DoDataExchange(CDataExchange* pDX)
{
    CZyrPropertyPageEx::DoDataExchange(pDX);
    CRsShpZdroje* record = GetRecord();
    if (!record)
        return;
    if (!pDX->m_bSaveAndValidate) {
        // The page formats and parses with the same argument, true, so that a date it displayed
        // can be read back unchanged in form. The stored text uses the default form instead.
        DateEdit()->setText(record->m_DatPozice.Format(true));
        return;
    }
    const QString text = DateEdit()->text().trimmed();
    // An empty field is valid and gives the null date, which makes the command store an empty
    // value.
    CZyrDateTime date = CZyrDateTime::NullDate();
    if (!text.isEmpty() && !date.ParseText(text, true)) {
        ZyrWarn(QStringLiteral("Hodnota '") + text + QStringLiteral("' není platné datum !"));
        pDX->Fail();
    }
    record->m_DatPozice = date;
}

CWizMapParam::CWizMapParam(QWidget* parent) : CZyrPropertySheetEx(kStrMapParameters, parent) {}

void CWizMapParam::AddPageForMode(long mode)
{
    // Every mode other than the GPS one gets the profile page, matching the branches in
    // CTrWizMapParam. The cast gives both operands a common pointer type, which the conditional
    // operator needs. The pages are members of the sheet, so no allocation is involved.
    AddPage(mode == CTrWizMapParam::kGpsLastRead ? static_cast<CZyrPropertyPageEx*>(&m_pageGpsLastRead)
                                                 : &m_pageNazMapPodkl);
}
