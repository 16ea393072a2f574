#include "plan/view/WizInsKp.h"

#include "framework/data/ZyrDbError.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrMessageBox.h"
#include "framework/ui/ZyrUiStrings.h"
#include "plan/RsKp.h"
#include "plan/view/PlanCaptionIds.h"
#include "plan/view/TrWizInsKp.h"
#include "product/core/QelParam.h"
#include "registers/processors/RsZpr.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Refused with the framework's message naming the field; true when the text is there.
bool Required(const QString& text, const char* caption, QWidget* field)
{
    if (!text.trimmed().isEmpty())
        return true;
    ZyrWarn(ZyrUiFormatString(kStrFieldRequired, QString::fromUtf8(caption)));
    field->setFocus(Qt::OtherFocusReason);
    return false;
}

QFormLayout* FormOf(QWidget* page, const QString& intro)
{
    auto* layout = new QVBoxLayout(page);
    auto* text = new QLabel(intro);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    layout->addStretch(1);
    return form;
}

} // namespace

CWizInsKpZpr::CWizInsKpZpr()
    : CZyrPropertyPageEx(kTemplate, 0, kStrInsertKpTitle, kStrInsertProcessorPage), m_pOrganisations(new QComboBox),
      m_pProcessors(new QComboBox)
{
    QFormLayout* form = FormOf(this, QStringLiteral("Vyberte organizaci a její oddělení, které dokument zpracovává."));
    m_pOrganisations->setObjectName(QString::number(kNazOrg));
    m_pProcessors->setObjectName(QString::number(kNazZpr));
    m_pOrganisations->setMinimumContentsLength(40);
    m_pProcessors->setMinimumContentsLength(40);
    form->addRow(QStringLiteral("Název organizace zpracovatele dokumentu:"), m_pOrganisations);
    form->addRow(QStringLiteral("Název zpracovatele\nodpovědného za dokument krizového plánu:"), m_pProcessors);
    QObject::connect(m_pOrganisations, &QComboBox::currentIndexChanged, this, [this] { FillProcessors(); });
    ReadProcessors();
}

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
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardNext);
    return CZyrPropertyPageEx::OnSetActive();
}

bool CWizInsKpZpr::OnKillActive()
{
    if (!NeedsValidation() || IsSingleControlExchange())
        return CZyrPropertyPageEx::OnKillActive();
    return Required(m_pOrganisations->currentText(), "Název organizace zpracovatele", m_pOrganisations) &&
           Required(GetProcessor() > 0 ? m_pProcessors->currentText() : QString(), "Název zpracovatele",
                    m_pProcessors) &&
           CZyrPropertyPageEx::OnKillActive();
}

CWizInsKpKp::CWizInsKpKp(const CWizInsKpZpr& processor)
    : CZyrPropertyPageEx(kTemplate, 0, kStrInsertKpTitle, kStrInsertKpDocumentPage), m_processor(processor),
      m_pName(new QComboBox), m_pLastVersion(new QLineEdit), m_pVersion(new QLineEdit)
{
    QFormLayout* form = FormOf(this, QStringLiteral("Zadejte název a verzi nového dokumentu krizového plánování."));
    m_pName->setObjectName(QString::number(kNazKp));
    m_pLastVersion->setObjectName(QString::number(kIdeVerKpPosl));
    m_pVersion->setObjectName(QString::number(kIdeVerKp));
    m_pName->setEditable(true);
    m_pName->setInsertPolicy(QComboBox::NoInsert);
    m_pName->lineEdit()->setMaxLength(255);
    m_pName->setMinimumContentsLength(40);
    m_pLastVersion->setReadOnly(true);
    m_pVersion->setMaxLength(255);
    form->addRow(QStringLiteral("Název dokumentu krizového plánování:"), m_pName);
    form->addRow(QStringLiteral("Poslední známá verze dokumentu:"), m_pLastVersion);
    form->addRow(QStringLiteral("Verze dokumentu krizového plánování:"), m_pVersion);
    QObject::connect(m_pName, &QComboBox::currentTextChanged, this, [this] { ShowLastVersion(); });
}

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
    const QString typed = m_pName->currentText();
    ReadDocuments();
    m_pName->clear();
    for (const SDocument& document : m_documents)
        m_pName->addItem(document.name);
    m_pName->setCurrentIndex(-1);
    m_pName->setEditText(typed);
    ShowLastVersion();
    return CZyrPropertyPageEx::OnSetActive();
}

bool CWizInsKpKp::OnWizardFinish()
{
    if (IsSingleControlExchange())
        return CZyrPropertyPageEx::OnWizardFinish();
    return Required(m_pName->currentText(), "Název dokumentu", m_pName) &&
           Required(m_pVersion->text(), "Verze dokumentu", m_pVersion) && CZyrPropertyPageEx::OnWizardFinish();
}

CWizInsKp::CWizInsKp(QWidget* parent) : CZyrPropertySheetEx(kStrInsertKpTitle, parent), m_pageKp(m_pageZpr) {}

void CWizInsKp::AddPages()
{
    AddPage(&m_pageZpr);
    AddPage(&m_pageKp);
}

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
