/*
 * Builds the two pages of the wizard for a new plan document and hands their content over as an
 * SKpInsert. The processor page reads its rows once, on construction, and narrows the second list
 * whenever the organisation changes. The document page holds a reference to it and rereads the
 * documents of the chosen processor each time it becomes active. Ask drives the whole: pages,
 * preselection, modal run, then Take. The required-text check and the processor page are written
 * so that another wizard can use them too.
 */
#include "plan/view/WizInsKp.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "plan/RsKp.h"
#include "plan/view/PlanCaptionIds.h"
#include "plan/view/PlanControlIds.h"
#include "plan/view/TrWizInsKp.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/processors/RsZpr.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

using Z = CWizInsKpZpr;
using K = CWizInsKpKp;

QWidget* ChoiceCombo(const CZyrControlDecl&)
{
    auto* combo = new QComboBox;
    combo->setMinimumContentsLength(40);
    return combo;
}

// setEditable has to come before lineEdit(), which is null on a combo that is not editable.
// NoInsert keeps typed names out of the offered list.
QWidget* NameCombo(const CZyrControlDecl& declaration)
{
    auto* combo = static_cast<QComboBox*>(ChoiceCombo(declaration));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->lineEdit()->setMaxLength(255);
    return combo;
}

QWidget* VersionEdit(const CZyrControlDecl&)
{
    auto* edit = new QLineEdit;
    edit->setMaxLength(255);
    return edit;
}

QWidget* ShownEdit(const CZyrControlDecl&)
{
    auto* edit = new QLineEdit;
    edit->setReadOnly(true);
    return edit;
}

const CZyrFormDecl kProcessorDeclaration{
    .templateId = Z::kTemplate,
    .controls = {{.id = kZyrStaticText,
                  .field = ZyrTextField,
                  .label = "Vyberte organizaci a její oddělení, které dokument zpracovává."},
                 {.id = kNazOrg, .field = ChoiceCombo, .label = "Název organizace zpracovatele dokumentu:"},
                 {.id = kNazZpr,
                  .field = ChoiceCombo,
                  .label = "Název zpracovatele\nodpovědného za dokument krizového plánu:"}},
};

const CZyrFormDecl kDocumentDeclaration{
    .templateId = K::kTemplate,
    .controls = {{.id = kZyrStaticText,
                  .field = ZyrTextField,
                  .label = "Zadejte název a verzi nového dokumentu krizového plánování."},
                 {.id = kNazKp, .field = NameCombo, .label = "Název dokumentu krizového plánování:"},
                 {.id = kIdeVerKpPosl, .field = ShownEdit, .label = "Poslední známá verze dokumentu:"},
                 {.id = kIdeVerKp, .field = VersionEdit, .label = "Verze dokumentu krizového plánování:"}},
};

} // namespace

// Text of blanks alone counts as missing. The focus moves to the field after the warning, so the
// user can go on typing there.
bool QelWizardRequired(const QString& text, const char* caption, QWidget* field)
{
    if (!text.trimmed().isEmpty())
        return true;
    ZyrWarn(ZyrUiFormatString(kStrFieldRequired, QString::fromUtf8(caption)));
    field->setFocus(Qt::OtherFocusReason);
    return false;
}

CWizInsKpZpr::CWizInsKpZpr()
    : CWizInsKpZpr(kProcessorDeclaration, kStrInsertKpTitle, kStrInsertProcessorPage, CZyrPropertySheetEx::kWizardNext)
{
}

// The declaration given must contain kNazOrg and kNazZpr, both built as combo boxes, because the
// casts are not checked. The signal is connected before ReadProcessors, so that later changes of
// the organisation refill the second list.
CWizInsKpZpr::CWizInsKpZpr(const CZyrFormDecl& declaration, int nHeaderTitleId, int nHeaderSubtitleId, int nButtons)
    : CZyrPropertyPageEx(declaration, 0, nHeaderTitleId, nHeaderSubtitleId), m_nButtons(nButtons),
      m_pOrganisations(static_cast<QComboBox*>(GetControl(kNazOrg))),
      m_pProcessors(static_cast<QComboBox*>(GetControl(kNazZpr)))
{
    QObject::connect(m_pOrganisations, &QComboBox::currentIndexChanged, this, [this] { FillProcessors(); });
    ReadProcessors();
}

// Rows collected before a database error stay in m_processors and are offered. The own-node filter
// is set only when QelGetParam returns an object. The organisation list starts with an empty row,
// so nothing is chosen at first and the closing FillProcessors leaves just the empty processor
// row.
void CWizInsKpZpr::ReadProcessors()
{
    m_processors.clear();
    CRsZpr processors;
    processors.SetMultiFetch(10, QStringLiteral("NazOrg, NazZpr"));
    if (CQelParam* param = QelGetParam())
        processors.SetFilter(QStringLiteral("Zpr.nUzlu = ") + QString::number(param->GetOwnNode()));
    processors.SetSort(QStringLiteral("NazOrg, NazZpr"));
    try {
        if (processors.Open()) {
            for (; !processors.IsEOF(); processors.MoveNextRow())
                m_processors.push_back({processors.GetFieldTextByName(QStringLiteral("NazOrg"), true, true),
                                        processors.GetFieldTextByName(QStringLiteral("NazZpr"), true, true),
                                        processors.GetFieldText(0, true, true).toLong()});
        }
    } catch (const CDBException& e) {
        // The page offers what was read.
        ZyrShowDbFailure(QStringLiteral("Zpracovatele se nepodařilo načíst všechny"), e);
    }
    m_pOrganisations->clear();
    m_pOrganisations->addItem(QString());
    for (const SProcessor& processor : m_processors) {
        if (m_pOrganisations->findText(processor.organisation, Qt::MatchExactly) < 0)
            m_pOrganisations->addItem(processor.organisation);
    }
    FillProcessors();
}

// Row 0 is empty and carries the key 0, the mark for no choice. A count of 2 therefore means that
// row plus a single processor, which is at index 1. A processor without a name is shown under its
// organisation's name.
void CWizInsKpZpr::FillProcessors()
{
    m_pProcessors->clear();
    m_pProcessors->addItem(QString(), qlonglong(0));
    const QString organisation = m_pOrganisations->currentText();
    for (const SProcessor& processor : m_processors) {
        if (!organisation.isEmpty() && processor.organisation == organisation)
            m_pProcessors->addItem(processor.name.isEmpty() ? processor.organisation : processor.name,
                                   qlonglong(processor.key));
    }
    // An organisation with one processor has it chosen.
    if (m_pProcessors->count() == 2)
        m_pProcessors->setCurrentIndex(1);
}

// The organisation must be set first: its change signal runs FillProcessors, and only then does
// the second list hold the key that findData looks for.
void CWizInsKpZpr::Preselect(long processor)
{
    for (const SProcessor& row : m_processors) {
        if (row.key != processor)
            continue;
        m_pOrganisations->setCurrentText(row.organisation);
        m_pProcessors->setCurrentIndex(m_pProcessors->findData(qlonglong(processor)));
        return;
    }
}

long CWizInsKpZpr::GetProcessor() const
{
    return long(m_pProcessors->currentData().toLongLong());
}

bool CWizInsKpZpr::OnSetActive()
{
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(m_nButtons);
    return CZyrPropertyPageEx::OnSetActive();
}

// The chain stops at the first failure, so the user gets one warning at a time and the base class
// is asked last. The processor's text is passed on only with a key above 0.
bool CWizInsKpZpr::OnKillActive()
{
    if (!NeedsValidation() || IsSingleControlExchange())
        return CZyrPropertyPageEx::OnKillActive();
    return QelWizardRequired(m_pOrganisations->currentText(), "Název organizace zpracovatele", m_pOrganisations) &&
           QelWizardRequired(GetProcessor() > 0 ? m_pProcessors->currentText() : QString(), "Název zpracovatele",
                             m_pProcessors) &&
           CZyrPropertyPageEx::OnKillActive();
}

CWizInsKpKp::CWizInsKpKp(const CWizInsKpZpr& processor)
    : CZyrPropertyPageEx(kDocumentDeclaration, 0, kStrInsertKpTitle, kStrInsertKpDocumentPage), m_processor(processor),
      m_pName(static_cast<QComboBox*>(GetControl(kNazKp))),
      m_pLastVersion(static_cast<QLineEdit*>(GetControl(kIdeVerKpPosl))),
      m_pVersion(static_cast<QLineEdit*>(GetControl(kIdeVerKp)))
{
    QObject::connect(m_pName, &QComboBox::currentTextChanged, this, [this] { ShowLastVersion(); });
}

// Sorted by name and then by version descending, so the first row of a name carries its last
// version and the following ones are skipped: A/2, A/1, B/1 leave A/2 and B/1. Without a chosen
// processor the list stays empty.
void CWizInsKpKp::ReadDocuments()
{
    m_documents.clear();
    const long processor = m_processor.GetProcessor();
    if (processor <= 0)
        return;
    CRsKp documents;
    documents.SetMultiFetch(10, QStringLiteral("NazKp, IdeVerKp"));
    documents.SetFilter(QStringLiteral("Kp.nZpr = ") + QString::number(processor));
    documents.SetSort(QStringLiteral("NazKp, IdeVerKp DESC"));
    try {
        if (documents.Open()) {
            for (; !documents.IsEOF(); documents.MoveNextRow()) {
                const QString name = documents.GetFieldTextByName(QStringLiteral("NazKp"), true, true);
                if (!name.isEmpty() && (m_documents.empty() || m_documents.back().name != name))
                    m_documents.push_back({name, documents.GetFieldTextByName(QStringLiteral("IdeVerKp"), true, true)});
            }
        }
    } catch (const CDBException& e) {
        // The page offers what was read.
        ZyrShowDbFailure(QStringLiteral("Dokumenty zpracovatele se nepodařilo načíst všechny"), e);
    }
}

// Runs on each change of the name; a name that matches no document exactly blanks the field.
void CWizInsKpKp::ShowLastVersion()
{
    const QString name = m_pName->currentText().trimmed();
    QString version;
    for (const SDocument& document : m_documents) {
        if (document.name == name)
            version = document.version;
    }
    m_pLastVersion->setText(version);
}

bool CWizInsKpKp::OnSetActive()
{
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardFinish);
    // Saved before the list is rebuilt, because clear() also empties the edit text; what the user
    // typed survives going back and choosing another processor.
    const QString typed = m_pName->currentText();
    ReadDocuments();
    m_pName->clear();
    for (const SDocument& document : m_documents)
        m_pName->addItem(document.name);
    // The first item added to an empty combo becomes current, so that choice is undone before the
    // typed text returns.
    m_pName->setCurrentIndex(-1);
    m_pName->setEditText(typed);
    ShowLastVersion();
    return CZyrPropertyPageEx::OnSetActive();
}

// Name and version are checked here and not in an OnKillActive of this page, so these checks do
// not stand in the way of Back.
bool CWizInsKpKp::OnWizardFinish()
{
    if (IsSingleControlExchange())
        return CZyrPropertyPageEx::OnWizardFinish();
    return QelWizardRequired(m_pName->currentText(), "Název dokumentu", m_pName) &&
           QelWizardRequired(m_pVersion->text(), "Verze dokumentu", m_pVersion) && CZyrPropertyPageEx::OnWizardFinish();
}

// m_pageKp keeps a reference to m_pageZpr, so m_pageZpr has to stay declared before it in the
// class.
CWizInsKp::CWizInsKp(QWidget* parent) : CZyrPropertySheetEx(kStrInsertKpTitle, parent), m_pageKp(m_pageZpr) {}

void CWizInsKp::AddPages()
{
    AddPage(&m_pageZpr);
    AddPage(&m_pageKp);
}

// Adds the pages itself, so the caller must not call AddPages first. insert.processor serves as
// input for the preselection; after a cancel insert is unchanged.
bool CWizInsKp::Ask(SKpInsert& insert)
{
    AddPages();
    m_pageZpr.Preselect(insert.processor);
    if (DoModal() != kCmdWizFinish)
        return false;
    Take(insert);
    return true;
}

void CWizInsKp::Take(SKpInsert& insert) const
{
    insert.processor = m_pageZpr.GetProcessor();
    insert.name = m_pageKp.Name()->currentText().trimmed();
    insert.version = m_pageKp.Version()->text().trimmed();
}
