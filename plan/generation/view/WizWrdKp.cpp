/*
 * Runs a four-page wizard that collects what is needed to generate a Word document from a crisis
 * plan. The pages form a chain: each later page holds a reference to the one before it and reads
 * the choice made there, from the processor to a document version, then a chapter, then the output
 * settings. Lists are refilled from the database or from rows kept in memory, and an earlier
 * choice is kept when it is still offered. The sheet owns the pages, shows them through Run, and
 * copies the settings out through Take once the wizard has finished.
 */
#include "plan/generation/view/WizWrdKp.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/AppProfile.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/platform/ProgramPath.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrFileDialog.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/util/ZyrRegistrant.h"
#include "plan/RsKp.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/PlanGenerationControlIds.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/processors/RsZpr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTreeWidget>
#include <map>

namespace {

// The number at the start of a page title is the page's position in AddPages, so the two have to
// change together.
constexpr SZyrStringRow kStrings[] = {
    {kStrWrdKpTitle, "Vytvoření nového MS Word dokumentu."},
    {kStrWrdKpDocumentPage, "2. Výběr dokumentu krizového plánu."},
    {kStrWrdKpChapterPage, "3. Výběr kapitoly dokumentu krizového plánu."},
    {kStrWrdKpParametersPage, "4. Nastavení parametrů generování dokumentu."},
    {kStrWrdKpProcessorPage, "1. Výběr zpracovatele."},
};

// Counted in characters: combos take it as their minimum contents length, and the file name field
// multiplies it by the average character width of its font.
constexpr int kComboWidth = 50;

// Refused with the framework's message naming the field; true when the text is there.
bool Required(const QString& text, const char* caption, QWidget* field)
{
    // Text made only of spaces counts as missing.
    if (!text.trimmed().isEmpty())
        return true;
    ZyrWarn(ZyrUiFormatString(kStrFieldRequired, QString::fromUtf8(caption)));
    field->setFocus(Qt::OtherFocusReason);
    return false;
}

using Z = CWizWrdKpZpr;
using D = CWizWrdKpKp;
using C = CWizWrdKpKpobj;
using P = CWizWrdKpPar;

QWidget* ChoiceCombo(const CZyrControlDecl&)
{
    auto* combo = new QComboBox;
    combo->setMinimumContentsLength(kComboWidth);
    return combo;
}

QWidget* ChapterTree(const CZyrControlDecl&)
{
    auto* tree = new QTreeWidget;
    tree->setHeaderHidden(true);
    tree->setMinimumSize(420, 220);
    return tree;
}

QWidget* CheckField(const CZyrControlDecl&)
{
    return new QCheckBox;
}

QWidget* FileNameField(const CZyrControlDecl&)
{
    auto* edit = new QLineEdit;
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * kComboWidth);
    return edit;
}

QWidget* FolderField(const CZyrControlDecl&)
{
    return new QLineEdit;
}

// Each label stands above its field.
CZyrControlDecl Choice(int id, const char* label)
{
    return {.id = id, .field = ChoiceCombo, .label = QString::fromUtf8(label), .fill = EZyrFill::Row};
}

CZyrControlDecl Check(int id, const char* label)
{
    return {.id = id, .field = CheckField, .label = QString::fromUtf8(label), .fill = EZyrFill::Row};
}

// The control ids tie the declaration to the page's constructor, which fetches the widgets by the
// same ids. An id changed here has to change there too.
const CZyrFormDecl kProcessorDeclaration{
    .templateId = Z::kTemplate,
    .controls = {Choice(kNodeControl, "Název uzlu zpracovatele dokumentu:"),
                 Choice(kNazOrg, "Název organizace zpracovatele dokumentu:"),
                 Choice(kNazZpr, "Název org. jednotky zpracovatele\nodpovědné za dokument krizového plánu:")},
};

const CZyrFormDecl kDocumentDeclaration{
    .templateId = D::kTemplate,
    .controls = {Choice(kNazKp, "Název dokumentu krizového plánování:"),
                 Choice(kIdeVerKp, "Verze dokumentu krizového plánování:")},
};

const CZyrFormDecl kChapterDeclaration{
    .templateId = C::kTemplate,
    .controls = {{.id = kCtrlKpTree,
                  .field = ChapterTree,
                  .label = "Kapitola dokumentu krizového plánu:",
                  .fill = EZyrFill::Row},
                 Check(kSubchapters, "I všechny podřízené kapitoly")},
};

// Some ids say little about their field: kSmazatParametr is the target folder, kJeUrcVzdZar the
// title page check and kJeKartaOpatr the comments check. Go by the label and by the member each is
// bound to in the constructor.
const CZyrFormDecl kParametersDeclaration{
    .templateId = P::kTemplate,
    .controls = {{.id = kFileName,
                  .field = FileNameField,
                  .label = "Zadejte název generovaného souboru:",
                  .fill = EZyrFill::Row},
                 {.id = kBrowseFile, .field = ZyrCommandButtonField, .label = "Vyhledat...", .row = kFileName},
                 {.id = kSmazatParametr,
                  .field = FolderField,
                  .label = "Zadejte cestu, kam se má generovaný soubor uložit:",
                  .fill = EZyrFill::Row},
                 Check(kJeUrcVzdZar, "Generovat úvodní stránku dokumentu"),
                 Check(kContents, "Generovat obsah dokumentu"),
                 Check(kJeKartaOpatr, "Generovat komentáře"),
                 Check(kHtml, "Generovat jako HTML dokument")},
};

template <class Control> Control* ControlOf(const CZyrPropertyPageEx& page, int nId)
{
    // The cast is unchecked, so Control must be the type made by the field function in the page's
    // declaration: ChoiceCombo gives a QComboBox, CheckField a QCheckBox.
    return static_cast<Control*>(page.GetControl(nId));
}

constexpr const char* kPageTitle = "Nový MS Word dokument";

void SetButtons(CZyrPropertyPageEx& page, int buttons)
{
    // A page that is not in a sheet has no buttons to set.
    if (CZyrPropertySheetEx* sheet = page.GetSheet())
        sheet->SetWizardButtons(buttons);
}

void AddDistinct(QComboBox* combo, const QString& text)
{
    // Several rows can carry the same name, for instance an organisation with many units; the list
    // shows it once, at its first position.
    if (combo->findText(text, Qt::MatchExactly) < 0)
        combo->addItem(text);
}

// Keeps the chosen text when the refilled list still has it; a list of one entry has it chosen.
void Reselect(QComboBox* combo, const QString& text)
{
    const int index = text.isEmpty() ? -1 : combo->findText(text, Qt::MatchExactly);
    // Entry 0 is the blank one, so a count of 2 means a single real choice. With "", "A" and "B" a
    // vanished choice falls back to the blank entry; with "" and "A" it becomes "A".
    combo->setCurrentIndex(index >= 0 ? index : (combo->count() == 2 ? 1 : 0));
}

} // namespace

void QelRegisterPlanGeneration()
{
    const CZyrRegistrant registrant(QStringLiteral("plan/generation"));
    // The sheet's constructor calls this each time, while the string table is to be added only
    // once.
    if (registrant.IsRepeated())
        return;
    ZyrAddStringTable(kStrings);
}

// ---- Page 1.

CWizWrdKpZpr::CWizWrdKpZpr()
    : CZyrPropertyPageEx(kProcessorDeclaration, 0, kStrWrdKpTitle, kStrWrdKpProcessorPage),
      m_pNodes(ControlOf<QComboBox>(*this, kNodeControl)), m_pOrganisations(ControlOf<QComboBox>(*this, kNazOrg)),
      m_pProcessors(ControlOf<QComboBox>(*this, kNazZpr))
{
    setWindowTitle(QString::fromUtf8(kPageTitle));
    // Connected before the first read, so a change of node refills the organisations, which in
    // turn refill the processors.
    QObject::connect(m_pNodes, &QComboBox::currentIndexChanged, this, [this] { FillOrganisations(); });
    QObject::connect(m_pOrganisations, &QComboBox::currentIndexChanged, this, [this] { FillProcessors(); });
    ReadProcessors();
}

void CWizWrdKpZpr::ReadProcessors()
{
    // All processors are read once into memory; the three lists are then filtered from these rows
    // without further queries.
    m_processors.clear();
    CRsZpr processors;
    processors.SetMultiFetch(10, QStringLiteral("Zpr.nUzlu, NazOrg, NazZpr"));
    processors.SetSort(QStringLiteral("NazOrg, NazZpr"));
    try {
        if (processors.Open()) {
            for (; !processors.IsEOF(); processors.MoveNextRow())
                m_processors.push_back({processors.GetFieldTextByName(QStringLiteral("nUzlu"), true, true).toLong(),
                                        processors.GetFieldTextByName(QStringLiteral("NazOrg"), true, true),
                                        processors.GetFieldTextByName(QStringLiteral("NazZpr"), true, true)});
        }
    } catch (const CDBException& e) {
        // The page offers what was read.
        ZyrShowDbFailure(QStringLiteral("Zpracovatele se nepodařilo načíst všechny"), e);
    }
    CQelParam* param = QelGetParam();
    // The map orders the nodes by name for the list and drops repeats, since many processors may
    // belong to one node. Without the parameters the node's number stands in for its name.
    std::map<QString, long> nodes;
    for (const SProcessor& processor : m_processors)
        nodes.emplace(param ? param->GetNodeName(processor.node) : QString::number(processor.node), processor.node);
    m_pNodes->clear();
    // The blank entry carries key 0, which the check on leaving the page takes as no node chosen.
    m_pNodes->addItem(QString(), qlonglong(0));
    for (const auto& [name, key] : nodes)
        m_pNodes->addItem(name, qlonglong(key));
    // The own node is offered first.
    if (param) {
        // findData gives -1 when no processor belongs to the own node; the blank entry is then
        // chosen.
        const int own = m_pNodes->findData(qlonglong(param->GetOwnNode()));
        m_pNodes->setCurrentIndex(own >= 0 ? own : 0);
    }
    // Called directly as well, because setting an index that is already current sends no signal.
    FillOrganisations();
}

void CWizWrdKpZpr::FillOrganisations()
{
    // Taken before the list is cleared, as clearing loses the current text.
    const QString chosen = m_pOrganisations->currentText();
    // Without the blocker, clearing and refilling would run FillProcessors for each change of
    // index; it runs once at the end instead.
    const QSignalBlocker block(m_pOrganisations);
    m_pOrganisations->clear();
    m_pOrganisations->addItem(QString());
    for (const SProcessor& processor : m_processors) {
        if (processor.node == GetNode())
            AddDistinct(m_pOrganisations, processor.organisation);
    }
    Reselect(m_pOrganisations, chosen);
    FillProcessors();
}

void CWizWrdKpZpr::FillProcessors()
{
    const QString chosen = m_pProcessors->currentText();
    m_pProcessors->clear();
    m_pProcessors->addItem(QString());
    for (const SProcessor& processor : m_processors) {
        // A row without an organisation would otherwise match the blank organisation entry and
        // offer its processors before an organisation was chosen.
        if (processor.node == GetNode() && processor.organisation == GetOrganisation() &&
            !processor.organisation.isEmpty())
            AddDistinct(m_pProcessors, processor.name);
    }
    Reselect(m_pProcessors, chosen);
}

long CWizWrdKpZpr::GetNode() const
{
    // The key is kept as the entry's data; with no current entry the conversion gives 0.
    return long(m_pNodes->currentData().toLongLong());
}

QString CWizWrdKpZpr::GetOrganisation() const
{
    return m_pOrganisations->currentText();
}

QString CWizWrdKpZpr::GetProcessor() const
{
    return m_pProcessors->currentText();
}

bool CWizWrdKpZpr::OnSetActive()
{
    // The first page has nothing to go back to, so only Next is offered.
    SetButtons(*this, CZyrPropertySheetEx::kWizardNext);
    return CZyrPropertyPageEx::OnSetActive();
}

bool CWizWrdKpZpr::OnKillActive()
{
    if (!NeedsValidation())
        return CZyrPropertyPageEx::OnKillActive();
    // The chain stops at the first missing field, so the user gets one message and the focus lands
    // on that field. A node with key 0 is passed on as empty text and so refused.
    return Required(GetNode() > 0 ? m_pNodes->currentText() : QString(), "Název uzlu", m_pNodes) &&
           Required(GetOrganisation(), "Název organizace zpracovatele", m_pOrganisations) &&
           Required(GetProcessor(), "Název zpracovatele", m_pProcessors) && CZyrPropertyPageEx::OnKillActive();
}

// ---- Page 2.

CWizWrdKpKp::CWizWrdKpKp(const CWizWrdKpZpr& processor)
    : CZyrPropertyPageEx(kDocumentDeclaration, 0, kStrWrdKpTitle, kStrWrdKpDocumentPage), m_processor(processor),
      m_pNames(ControlOf<QComboBox>(*this, kNazKp)), m_pVersions(ControlOf<QComboBox>(*this, kIdeVerKp))
{
    setWindowTitle(QString::fromUtf8(kPageTitle));
    QObject::connect(m_pNames, &QComboBox::currentIndexChanged, this, [this] { FillVersions(); });
    QObject::connect(m_pVersions, &QComboBox::currentIndexChanged, this, [this] {
        // The blank entry shifts the list by one against the keys: entry 1 belongs to
        // m_versionKeys[0], entry 3 to m_versionKeys[2]. The blank entry, or an entry without a
        // key, gives document 0.
        const int index = m_pVersions->currentIndex() - 1;
        m_nDocument = index >= 0 && size_t(index) < m_versionKeys.size() ? m_versionKeys[size_t(index)] : 0;
    });
}

QString CWizWrdKpKp::NameCondition() const
{
    // The processor is matched by node, organisation and name, since the first page keeps these
    // and not the processor's key.
    return QStringLiteral("Kp.nUzlu = ") + QString::number(m_processor.GetNode()) + QStringLiteral(" AND ") +
           QStringLiteral("NazOrg = ") + SqlTextLiteral(m_processor.GetOrganisation()) +
           QStringLiteral(" AND NazZpr = ") + SqlTextLiteral(m_processor.GetProcessor());
}

QString CWizWrdKpKp::VersionCondition() const
{
    return NameCondition() + QStringLiteral(" AND NazKp = ") + SqlTextLiteral(m_pNames->currentText());
}

void CWizWrdKpKp::FillNames()
{
    const QString chosen = m_pNames->currentText();
    // The versions are to be refilled once, after the name has been settled, and not on each step
    // of rebuilding this list.
    const QSignalBlocker block(m_pNames);
    m_pNames->clear();
    m_pNames->addItem(QString());
    CRsKp documents;
    documents.SetMultiFetch(10, QStringLiteral("NazKp"));
    documents.SetFilter(NameCondition());
    documents.SetSort(QStringLiteral("NazKp"));
    try {
        if (documents.Open()) {
            for (; !documents.IsEOF(); documents.MoveNextRow())
                AddDistinct(m_pNames, documents.GetFieldTextByName(QStringLiteral("NazKp"), true, true));
        }
    } catch (const CDBException& e) {
        ZyrShowDbFailure(QStringLiteral("Dokumenty zpracovatele se nepodařilo načíst všechny"), e);
    }
    Reselect(m_pNames, chosen);
    FillVersions();
}

void CWizWrdKpKp::FillVersions()
{
    const QString chosen = m_pVersions->currentText();
    const QSignalBlocker block(m_pVersions);
    m_pVersions->clear();
    // The keys run parallel to the list entries, so both are emptied and filled together.
    m_versionKeys.clear();
    m_pVersions->addItem(QString());
    // With no name chosen there is nothing to query; the list holds just the blank entry and the
    // document becomes 0.
    if (!m_pNames->currentText().isEmpty()) {
        CRsKp documents;
        documents.SetMultiFetch(10, QStringLiteral("IdeVerKp"));
        documents.SetFilter(VersionCondition());
        documents.SetSort(QStringLiteral("IdeVerKp"));
        try {
            if (documents.Open()) {
                for (; !documents.IsEOF(); documents.MoveNextRow()) {
                    m_pVersions->addItem(documents.GetFieldTextByName(QStringLiteral("IdeVerKp"), true, true));
                    // Each row adds one entry and one key, even if two versions read the same.
                    // Dropping repeats here would shift the keys against the entries.
                    m_versionKeys.push_back(documents.GetFieldText(0, true, true).toLong());
                }
            }
        } catch (const CDBException& e) {
            ZyrShowDbFailure(QStringLiteral("Verze dokumentu se nepodařilo načíst všechny"), e);
        }
    }
    Reselect(m_pVersions, chosen);
    const int index = m_pVersions->currentIndex() - 1;
    // The signals are still blocked, so the handler that normally sets the document does not run
    // and its work is done here.
    m_nDocument = index >= 0 ? m_versionKeys[size_t(index)] : 0;
}

bool CWizWrdKpKp::OnSetActive()
{
    SetButtons(*this, CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext);
    // Refilled on each visit, because the processor may have been changed on the first page.
    // FillNames restores the earlier name if it is still listed.
    FillNames();
    return CZyrPropertyPageEx::OnSetActive();
}

bool CWizWrdKpKp::OnKillActive()
{
    if (!NeedsValidation())
        return CZyrPropertyPageEx::OnKillActive();
    return Required(m_pNames->currentText(), "Název dokumentu", m_pNames) &&
           Required(m_pVersions->currentText(), "Verze dokumentu", m_pVersions) && CZyrPropertyPageEx::OnKillActive();
}

// ---- Page 3.

CWizWrdKpKpobj::CWizWrdKpKpobj(const CWizWrdKpKp& document)
    : CZyrPropertyPageEx(kChapterDeclaration, 0, kStrWrdKpTitle, kStrWrdKpChapterPage), m_document(document),
      m_pTree(ControlOf<QTreeWidget>(*this, kCtrlKpTree)), m_pSubChapters(ControlOf<QCheckBox>(*this, kSubchapters))
{
    setWindowTitle(QString::fromUtf8(kPageTitle));
    // Subordinate chapters are included unless the user clears the check.
    m_pSubChapters->setChecked(true);
}

void CWizWrdKpKpobj::LoadTree()
{
    m_pTree->clear();
    // Remembers whose chapters the tree shows; OnSetActive compares it to decide whether to load
    // again.
    m_nTreeDocument = m_document.GetDocument();
    CRsKpObj chapters;
    chapters.InitializeWithoutLookups();
    chapters.SetFilter(QStringLiteral("nKp = ") + QString::number(m_nTreeDocument));
    chapters.SetSort(QStringLiteral("WbsKpObj"));
    // Maps a chapter's key to its item so that children find their parent. The tree owns the
    // items, and the map is needed only while loading.
    std::map<long, QTreeWidgetItem*> items;
    try {
        if (!chapters.Open())
            return;
        // The outline number orders every parent before its children.
        for (; !chapters.IsEOF(); chapters.MoveNextRow()) {
            const auto parent = items.find(chapters.m_nKpObjVys);
            // A chapter whose parent has not been loaded is placed at the top level.
            auto* item = parent != items.end() ? new QTreeWidgetItem(parent->second) : new QTreeWidgetItem(m_pTree);
            // The row without a parent key stands for the whole document, so it shows the chosen
            // name and version, such as "Plán, verze: 2", in place of its own name.
            item->setText(0, ZyrIsSetKey(chapters.m_nKpObjVys)
                                 ? chapters.m_strNazKpObj
                                 : m_document.Names()->currentText() + QStringLiteral(", verze: ") +
                                       m_document.Versions()->currentText());
            item->setData(0, Qt::UserRole, qlonglong(chapters.m_nKpObj));
            items.emplace(chapters.m_nKpObj, item);
        }
    } catch (const CDBException& e) {
        ZyrShowDbFailure(QStringLiteral("Kapitoly dokumentu se nepodařilo načíst všechny"), e);
    }
    // Depth counts from 0, so the top two levels are expanded and three become visible.
    m_pTree->expandToDepth(1);
    // Choosing the top item means the page can be left without a click, with the whole document as
    // the chapter.
    if (m_pTree->topLevelItemCount() > 0)
        m_pTree->setCurrentItem(m_pTree->topLevelItem(0));
}

bool CWizWrdKpKpobj::OnSetActive()
{
    SetButtons(*this, CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext);
    // An unchanged document keeps its tree, so going back and forth does not lose the chosen
    // chapter.
    if (m_document.GetDocument() != m_nTreeDocument)
        LoadTree();
    return CZyrPropertyPageEx::OnSetActive();
}

bool CWizWrdKpKpobj::OnKillActive()
{
    const QTreeWidgetItem* item = m_pTree->currentItem();
    // The key is stored on leaving the page, and the next page derives the file name from it. With
    // no current item it is 0, for which no name is proposed.
    m_nChapter = item ? long(item->data(0, Qt::UserRole).toLongLong()) : 0;
    return CZyrPropertyPageEx::OnKillActive();
}

bool CWizWrdKpKpobj::GetSubChapters() const
{
    return m_pSubChapters->isChecked();
}

// ---- Page 4.

CWizWrdKpPar::CWizWrdKpPar(const CWizWrdKpKpobj& chapter)
    : CZyrPropertyPageEx(kParametersDeclaration, 0, kStrWrdKpTitle, kStrWrdKpParametersPage), m_chapter(chapter),
      m_clock([] { return QDateTime::currentDateTime(); }), m_pFileName(ControlOf<QLineEdit>(*this, kFileName)),
      m_pFolder(ControlOf<QLineEdit>(*this, kSmazatParametr)), m_pTitlePage(ControlOf<QCheckBox>(*this, kJeUrcVzdZar)),
      m_pContents(ControlOf<QCheckBox>(*this, kContents)), m_pComments(ControlOf<QCheckBox>(*this, kJeKartaOpatr)),
      m_pHtml(ControlOf<QCheckBox>(*this, kHtml))
{
    setWindowTitle(QString::fromUtf8(kPageTitle));
    // The dialog is reached through a callable that returns the chosen path, or an empty text when
    // the user cancels.
    m_chooser = [this](const QString& extension, const QString& filter, const QString& path) {
        CZyrFileDialog dialog(false, extension, path, false, filter, this);
        return dialog.DoModal() == IDOK ? dialog.GetPathName() : QString();
    };
    // The clicked signal comes from the user's action and not from setChecked, so setting the box
    // in code does not run the handler.
    QObject::connect(m_pHtml, &QCheckBox::clicked, this, [this] { OnHtmlToggled(); });
}

QString CWizWrdKpPar::GetDefaultFileName() const
{
    const long key = m_chapter.GetChapter();
    if (key <= 0)
        return QString();
    CRsKpObj chapter;
    chapter.InitializeWithoutLookups();
    // The chapter's row leads to its document through nKp, and the document supplies the name.
    chapter.SetKeyFilter(key);
    chapter.OpenOrThrow();
    if (chapter.IsEOF())
        return QString();
    CRsKp document;
    document.InitializeWithoutLookups();
    document.SetKeyFilter(chapter.m_nKp);
    document.OpenOrThrow();
    // A file name stored with the document wins; otherwise one is composed from its name, its
    // version and the current time. The time is written with dots, as a colon cannot stand in a
    // Windows file name.
    if (!document.m_strNazSoub.isEmpty())
        return document.m_strNazSoub;
    return document.m_strNazKp + QStringLiteral(", ver. ") + document.m_strIdeVerKp + QStringLiteral(", ") +
           m_clock().toString(QStringLiteral("d.M.yyyy HH.mm.ss"));
}

QString CWizWrdKpPar::GetDefaultFolder()
{
    // The stored folder is returned as it is; the fallback is the program's own folder, ending
    // with one slash.
    const QString stored = GetProfileString(QStringLiteral("Word"), QStringLiteral("Cesta"));
    if (!stored.isEmpty())
        return stored;
    const QString program = ProgramDirectory();
    return program.endsWith(u'/') ? program : program + u'/';
}

bool CWizWrdKpPar::OnSetActive()
{
    SetButtons(*this, CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext |
                          CZyrPropertySheetEx::kWizardFinish);
    try {
        // Set on each visit, so a name typed earlier is replaced by the proposal when the user
        // comes back to this page. If the read throws, the field keeps its text.
        m_pFileName->setText(GetDefaultFileName());
    } catch (const CDBException& e) {
        // The name stays to be typed.
        ZyrShowDbFailure(QStringLiteral("Název souboru se nepodařilo odvodit z kapitoly"), e);
    }
    m_pFolder->setText(GetDefaultFolder());
    return CZyrPropertyPageEx::OnSetActive();
}

bool CWizWrdKpPar::OnKillActive()
{
    return CZyrPropertyPageEx::OnKillActive();
}

bool CWizWrdKpPar::OnCommand(int nId, qintptr argument)
{
    // Only the browse button is handled here; other commands go to the base class.
    if (nId != kBrowseFile)
        return CZyrPropertyPageEx::OnCommand(nId, argument);
    OnBrowse();
    return true;
}

void CWizWrdKpPar::OnBrowse()
{
    const bool html = m_pHtml->isChecked();
    const QString extension = html ? QStringLiteral("htm") : QStringLiteral("docx");
    const QString filter = html ? QStringLiteral("Html (*.htm)|*.htm||") : QStringLiteral("MS Word (*.docx)|*.docx||");
    QString folder = m_pFolder->text();
    // The folder may have been typed without a final slash, and the name is appended to it
    // directly.
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    const QString chosen = m_chooser(extension, filter, folder + m_pFileName->text());
    if (chosen.isEmpty())
        return;
    const QFileInfo file(chosen);
    // Only the last suffix is removed, so "plan.v2.docx" leaves "plan.v2" in the field.
    m_pFileName->setText(file.completeBaseName());
    // absolutePath gives the folder without a final slash, so one is added to match the default
    // folder's form.
    m_pFolder->setText(file.absolutePath() + u'/');
}

void CWizWrdKpPar::OnHtmlToggled()
{
    const bool html = m_pHtml->isChecked();
    // HTML output goes without a title page and contents, so both checks are cleared and locked.
    // Leaving HTML unlocks them but does not bring back the earlier ticks; the comments check is
    // not touched.
    for (QCheckBox* box : {m_pTitlePage, m_pContents}) {
        if (html)
            box->setChecked(false);
        box->setEnabled(!html);
    }
}

void CWizWrdKpPar::Take(SWrdKpOptions& options) const
{
    // Surrounding spaces are dropped from the name and the folder here, not in the fields
    // themselves.
    options.strFileName = m_pFileName->text().trimmed();
    options.strFolder = m_pFolder->text().trimmed();
    options.bTitlePage = m_pTitlePage->isChecked();
    options.bContents = m_pContents->isChecked();
    options.bComments = m_pComments->isChecked();
    options.bHtml = m_pHtml->isChecked();
}

// ---- The sheet.

CWizWrdKp::CWizWrdKp(QWidget* parent)
    : CZyrPropertySheetEx(kStrWrdKpTitle, parent), m_pageKp(m_pageZpr), m_pageKpobj(m_pageKp), m_pagePar(m_pageKpobj)
{
    // The strings have to be registered before the next line looks up the title by its id.
    QelRegisterPlanGeneration();
    setWindowTitle(ZyrUiString(kStrWrdKpTitle));
}

void CWizWrdKp::AddPages()
{
    // The order matters beyond the titles: each page relies on the choice made on the page added
    // before it.
    AddPage(&m_pageZpr);
    AddPage(&m_pageKp);
    AddPage(&m_pageKpobj);
    AddPage(&m_pagePar);
}

bool CWizWrdKp::Run()
{
    AddPages();
    // True only when the user finished the wizard; any other way of closing it gives false, and
    // the options should then not be taken.
    return DoModal() == kCmdWizFinish;
}

void CWizWrdKp::Take(SWrdKpOptions& options) const
{
    // Reads the pages' widgets directly, which works after the dialog has closed because the pages
    // are members of the sheet. The names and the version are the texts shown in the lists, not
    // keys.
    m_pagePar.Take(options);
    options.bSubChapters = m_pageKpobj.GetSubChapters();
    options.strNazKp = m_pageKp.Names()->currentText();
    options.strIdeVerKp = m_pageKp.Versions()->currentText();
    options.strNazOrg = m_pageZpr.GetOrganisation();
    options.strNazZpr = m_pageZpr.GetProcessor();
}
