/*
 * Builds the three pages of the wizard that imports measure cards: the file, the processor, and
 * the group with the selection texts. Each page sets the sheet's buttons when it becomes active
 * and checks its own required fields, the first two on leaving and the last on Finish. The
 * processor page takes its lists and checks from CWizInsKpZpr and changes only texts and buttons.
 * Take gathers the controls' content after the run.
 */
#include "plan/view/WizNsrk.h"

#include "codelists/RsAnPrjSkup.h"
#include "framework/data/ZyrStrings.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrFileDialog.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "plan/view/PlanCaptionIds.h"
#include "product/core/ids/QelControlIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

namespace {

// Counted in characters; PathField turns it into pixels with the average character width of the
// font.
constexpr int kFieldWidth = 50;

QWidget* PathField(const CZyrControlDecl&)
{
    auto* edit = new QLineEdit;
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * kFieldWidth);
    return edit;
}

QWidget* ChoiceCombo(const CZyrControlDecl&)
{
    auto* combo = new QComboBox;
    combo->setMinimumContentsLength(kFieldWidth);
    return combo;
}

QWidget* CheckField(const CZyrControlDecl&)
{
    return new QCheckBox;
}

QWidget* SelectionField(const CZyrControlDecl&)
{
    auto* edit = new QLineEdit;
    edit->setMaxLength(255);
    return edit;
}

CZyrControlDecl Text(const char* text)
{
    return {.id = kZyrStaticText, .field = ZyrTextField, .label = QString::fromUtf8(text)};
}

const CZyrFormDecl kFileDeclaration{
    .templateId = CWizNsrkVyhledat::kTemplate,
    .controls = {{.id = kFileName,
                  .field = PathField,
                  .label = "Zadejte název MS Word souboru s kartami opatření NSRK:",
                  .fill = EZyrFill::Row},
                 {.id = kBrowseFile, .field = ZyrCommandButtonField, .label = "Vyhledat...", .row = kFileName}},
};

// The ids have to be kNazOrg and kNazZpr, both combo boxes, because the constructor of
// CWizInsKpZpr fetches its controls by them.
const CZyrFormDecl kProcessorDeclaration{
    .templateId = CWizNsrkZpr::kTemplate,
    .controls = {{.id = kNazOrg, .field = ChoiceCombo, .label = "Název organizace zpracovatele opatření:"},
                 {.id = kNazZpr, .field = ChoiceCombo, .label = "Název zpracovatele opatření:"}},
};

const CZyrFormDecl kDataDeclaration{
    .templateId = CWizNsrkUdaje::kTemplate,
    .controls = {Text("Vyberte, do jaké skupiny opatření se MS Word karty uloží:"),
                 {.id = kNazAnPrjSkup, .field = ChoiceCombo, .label = "Skupina opatření:"},
                 Text("Zvolte, jako jaké opatření se MS Word karty uloží:"),
                 {.id = kJeKartaNsrk, .field = CheckField, .label = "Karta opatření NSRK?", .fill = EZyrFill::Row},
                 {.id = kJeKatList, .field = CheckField, .label = "Katalogový list?", .fill = EZyrFill::Row},
                 Text("Vyberte, které MS Word karty budou vybrány pro uložení:"),
                 {.id = kProvadi, .field = SelectionField, .label = "Provádí:"},
                 {.id = kSpolupr, .field = SelectionField, .label = "<- nebo ->   Spolupracuje:", .row = kProvadi}},
};

// The cast is not checked: Control must be the type that the declaration's field function creates
// for this id.
template <class Control> Control* ControlOf(const CZyrPropertyPageEx& page, int nId)
{
    return static_cast<Control*>(page.GetControl(nId));
}

void SetButtons(CZyrPropertyPageEx& page, int buttons)
{
    if (CZyrPropertySheetEx* sheet = page.GetSheet())
        sheet->SetWizardButtons(buttons);
}

} // namespace

// Browse gets its path through m_chooser, and an empty string from it means that the dialog was
// cancelled. The dialog starts from the text now in the path field.
CWizNsrkVyhledat::CWizNsrkVyhledat()
    : CZyrPropertyPageEx(kFileDeclaration, 0, kStrNsrkTitle, kStrNsrkFilePage),
      m_pPath(ControlOf<QLineEdit>(*this, kFileName))
{
    setWindowTitle(ZyrLoadString(kStrNsrkFilePage));
    m_chooser = [this] {
        CZyrFileDialog dialog(true, QStringLiteral("doc"), m_pPath->text(), false,
                              QStringLiteral("MS Word soubor (*.doc)|*.doc|MS Word soubor (*.docx)|*.docx||"), this);
        return dialog.DoModal() == IDOK ? dialog.GetPathName() : QString();
    };
}

bool CWizNsrkVyhledat::OnSetActive()
{
    SetButtons(*this, CZyrPropertySheetEx::kWizardNext);
    return CZyrPropertyPageEx::OnSetActive();
}

// Only a blank path is refused here; whether the file can be opened shows when the command is
// executed.
bool CWizNsrkVyhledat::OnKillActive()
{
    if (!NeedsValidation() || IsSingleControlExchange())
        return CZyrPropertyPageEx::OnKillActive();
    return QelWizardRequired(m_pPath->text(), "Název MS Word souboru", m_pPath) && CZyrPropertyPageEx::OnKillActive();
}

bool CWizNsrkVyhledat::OnCommand(int nId, qintptr argument)
{
    if (nId != kBrowseFile)
        return CZyrPropertyPageEx::OnCommand(nId, argument);
    Browse();
    return true;
}

void CWizNsrkVyhledat::Browse()
{
    const QString chosen = m_chooser();
    if (chosen.isEmpty())
        return;
    // The suffix is what follows the last dot, in lower case: 'Karty.DOCX' is accepted,
    // 'karty.doc.pdf' is refused. After a refusal or a cancel the path field keeps its earlier
    // text.
    if (!QFileInfo(chosen).suffix().toLower().startsWith(u"doc")) {
        ZyrWarn(QStringLiteral("Soubor dokumentu '") + chosen + QStringLiteral("' nemá příponu 'doc' nebo 'docx' !"));
        return;
    }
    m_pPath->setText(chosen);
}

// The base constructor has already filled the lists when the title is set. As the middle page it
// offers both Back and Next.
CWizNsrkZpr::CWizNsrkZpr()
    : CWizInsKpZpr(kProcessorDeclaration, kStrNsrkTitle, kStrNsrkProcessorPage,
                   CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext)
{
    setWindowTitle(ZyrLoadString(kStrNsrkProcessorPage));
}

CWizNsrkUdaje::CWizNsrkUdaje()
    : CZyrPropertyPageEx(kDataDeclaration, 0, kStrNsrkTitle, kStrNsrkDataPage),
      m_pGroups(ControlOf<QComboBox>(*this, kNazAnPrjSkup)), m_pKartaNsrk(ControlOf<QCheckBox>(*this, kJeKartaNsrk)),
      m_pKatList(ControlOf<QCheckBox>(*this, kJeKatList)), m_pProvadi(ControlOf<QLineEdit>(*this, kProvadi)),
      m_pSpolupracuje(ControlOf<QLineEdit>(*this, kSpolupr))
{
    setWindowTitle(ZyrLoadString(kStrNsrkDataPage));
    m_pKartaNsrk->setChecked(true);
    ReadGroups();
}

// Each row carries its group's key as item data. The empty first row with key 0 keeps a group from
// being chosen unnoticed, and groups read before a database error stay on offer.
void CWizNsrkUdaje::ReadGroups()
{
    m_pGroups->clear();
    m_pGroups->addItem(QString(), qlonglong(0));
    CRsAnPrjSkup groups;
    groups.InitializeWithoutLookups();
    groups.SetSort(QStringLiteral("NazAnPrjSkup"));
    try {
        if (groups.Open()) {
            for (; !groups.IsEOF(); groups.MoveNextRow())
                m_pGroups->addItem(groups.m_strNazAnPrjSkup, qlonglong(groups.m_nAnPrjSkup));
        }
    } catch (const CDBException& e) {
        // The page offers what was read.
        ZyrShowDbFailure(QStringLiteral("Skupiny opatření se nepodařilo načíst všechny"), e);
    }
}

long CWizNsrkUdaje::GetGroup() const
{
    return long(m_pGroups->currentData().toLongLong());
}

bool CWizNsrkUdaje::OnSetActive()
{
    SetButtons(*this, CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageEx::OnSetActive();
}

// The key decides, not the text: with the empty row chosen GetGroup gives 0 and an empty text is
// passed on, which brings up the warning.
bool CWizNsrkUdaje::OnWizardFinish()
{
    if (IsSingleControlExchange())
        return CZyrPropertyPageEx::OnWizardFinish();
    return QelWizardRequired(GetGroup() > 0 ? m_pGroups->currentText() : QString(), "Skupina opatření", m_pGroups) &&
           CZyrPropertyPageEx::OnWizardFinish();
}

CWizNsrk::CWizNsrk(QWidget* parent) : CZyrPropertySheetEx(kStrNsrkTitle, parent) {}

// The order has to fit the buttons the pages set: Next on the first, Back and Next on the second,
// Back and Finish on the last.
void CWizNsrk::AddPages()
{
    AddPage(&m_pageVyhledat);
    AddPage(&m_pageZpr);
    AddPage(&m_pageUdaje);
}

// Organisation and processor are handed over as the displayed texts, untrimmed, because
// CTrWizNsrk::DoPrepare compares them with the names in the database. The group goes as its key.
// The values are read from the controls, so the wizard object must still exist when this is
// called.
SNsrkChoice CWizNsrk::Take() const
{
    return {.path = m_pageVyhledat.Path()->text().trimmed(),
            .organisation = m_pageZpr.Organisations()->currentText(),
            .processor = m_pageZpr.Processors()->currentText(),
            .group = m_pageUdaje.GetGroup(),
            .provadi = m_pageUdaje.Provadi()->text(),
            .spolupracuje = m_pageUdaje.Spolupracuje()->text(),
            .kartaNsrk = m_pageUdaje.KartaNsrk()->isChecked(),
            .katList = m_pageUdaje.KatList()->isChecked()};
}
