/*
 * Three pages in a row narrow the export down to one chapter of one plan document: the processor
 * first, then the document's name and version, then the chapter. The first two bind their combos
 * to the single document row held by the sheet, so what one page commits is what the next one
 * reads. The second page also checks on saving that the row's key belongs to the name and version
 * shown, because the last page builds its tree from that key alone. The chapter and the subchapter
 * flag go into the wizard's choice when the last page is deactivated.
 */
#include "exchange/transfer/view/WizPrenKpPages.h"

#include "exchange/transfer/TrWizPrenChoice.h"
#include "exchange/transfer/view/WizPren.h"
#include "exchange/transfer/view/WizPrenCaptionIds.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrLinkedControls.h"
#include "framework/ui/dialogs/ZyrDbErrorBox.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/util/TextHelpers.h"
#include "plan/RsKp.h"
#include "plan/RsKpObj.h"
#include "plan/documents/view/KpObjTree.h"
#include "plan/view/ChainCb.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelField.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsZpr.h"

#include <QCheckBox>

namespace {

// Null when the page has no such control or it is of another class, so pass only ids declared on
// the page as combos.
CZyrComboBox* Combo(const QWidget& page, int nId)
{
    return dynamic_cast<CZyrComboBox*>(ZyrFindControl(&page, nId));
}

// The follower refills when the source takes a new value.
void Link(const QWidget& page, int source, int follower)
{
    ZyrLinkControls(ZyrFindControl(&page, source), ZyrFindControl(&page, follower), EZyrControlLink::Linked);
}

// A text of blanks alone counts as empty.
bool Filled(const QString& text)
{
    return !text.trimmed().isEmpty();
}

// Whether the document row's key is the stored document of the row's name and version: a version
// typed over the list finds none, and the key of a document chosen before would stay.
bool NamesStoredDocument(CRsKp& row)
{
    // An unset key cannot name a stored row, so the database is not asked.
    if (!ZyrIsSetKey(row.m_nKp))
        return false;
    CRsKp stored(row.GetDatabase());
    stored.InitializeWithoutLookups();
    // The key filter leaves at most one row, so being at the end right after Open means that the
    // key is not stored.
    stored.SetKeyFilter(row.m_nKp);
    if (!stored.Open())
        return false;
    // Both sides are trimmed, so padding makes no difference, but letter case does. Example: the
    // key belongs to 'Plan A' version '1' and the user types version '2' over it; the row is found
    // and the name matches, but the version differs, so the answer is false.
    const bool same = !stored.IsEOF() && stored.m_strNazKp.trimmed() == row.m_strNazKp.trimmed() &&
                      stored.m_strIdeVerKp.trimmed() == row.m_strIdeVerKp.trimmed();
    stored.Close();
    return same;
}

using Z = CWizPrenExpKpZpr;
using K = CWizPrenExpKpKp;
using O = CWizPrenExpKpKpobj;

const CZyrFormDecl kZprDeclaration{
    .templateId = Z::kTemplate,
    .controls =
        {
            {.id = kNodeControl,
             .field = QelField<QS::NazUzlu>,
             .column = "Org.nUzlu",
             .label = "Název uzlu zpracovatele dokumentu:"},
            {.id = kNazOrg,
             .field = QelField<QS::NazOrgZprFilterByRsUzel>,
             .column = "Org.NazOrg",
             .label = "Název organizace zpracovatele dokumentu:"},
            {.id = kNazZpr,
             .field = QelField<QS::NazZpr>,
             .column = "Zpr.NazZpr",
             .label = "Název zpracovatele\nodpovědného za dokument krizového plánu:"},
        },
};

const CZyrFormDecl kKpDeclaration{
    .templateId = K::kTemplate,
    .controls =
        {
            {.id = kNazKp,
             .field = QelField<QS::NazKp>,
             .column = "NazKp",
             .label = "Název dokumentu krizového plánování:"},
            {.id = kIdeVerKp,
             .field = QelField<QS::IdeVerKp>,
             .column = "IdeVerKp",
             .label = "Verze dokumentu krizového plánování:"},
        },
};

// The chapters' tree takes its place when the page is first shown, and grows with the page.
const CZyrFormDecl kKpobjDeclaration{
    .templateId = O::kTemplate,
    .controls =
        {
            {.id = kCtrlKpTree,
             .field = ZyrListPlaceField,
             .label = "Kapitola dokumentu krizového plánu:",
             .resize = EZyrResize::BottomRight},
            {.id = kSubchapters,
             .field = ZyrCheckField,
             .label = "I všechny podřízené kapitoly",
             .resize = EZyrResize::BottomMove,
             .fill = EZyrFill::Row},
        },
};

} // namespace

CWizPrenExpKpZpr::CWizPrenExpKpZpr(CWizPren& sheet) : CWizPrenPage(sheet, kZprDeclaration, kStrPrenExpKpZpr) {}

bool CWizPrenExpKpZpr::OnInitDialog()
{
    // Binding fails when the sheet has no document row, and the page's initialisation fails with
    // it. It has to come before UpdateData, because DoDataExchange follows the row's pointers
    // without testing them and ExchangeField passes over unbound controls.
    if (!BindFields({kNodeControl, kNazOrg, kNazZpr}, Wizard().GetDocument()))
        return false;
    // The node drives both other combos and the organisation drives the name, so a new value at
    // any level refills what lies below it.
    Link(*this, kNodeControl, kNazOrg);
    Link(*this, kNodeControl, kNazZpr);
    Link(*this, kNazOrg, kNazZpr);
    // Loads the row's values into the combos. Require does nothing in this direction, so a row
    // that is still empty gives no warning.
    UpdateData(false);
    return CWizPrenPage::OnInitDialog();
}

bool CWizPrenExpKpZpr::OnSetActive()
{
    SetButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext);
    return CWizPrenPage::OnSetActive();
}

// The fields are exchanged from the outermost to the innermost, node, organisation, name, in the
// order in which the combos narrow one another. Each is checked right after its own exchange, so
// the warning names the first one missing.
void CWizPrenExpKpZpr::DoDataExchange(CDataExchange* pDX)
{
    CRsKp* document = Wizard().GetDocument();
    // The organisation is reached through the processor's lookup on the document row, which is why
    // its columns are declared with the Org prefix and the name with Zpr.
    CRsOrg& organisation = *document->m_pZpr->m_pOrg;
    ExchangeField(pDX, kNodeControl);
    Require(pDX, kNodeControl, ZyrIsSetKey(organisation.m_nUzlu), "Název uzlu");
    ExchangeField(pDX, kNazOrg);
    Require(pDX, kNazOrg, Filled(organisation.m_strNazOrg), "Název organizace zpracovatele");
    ExchangeField(pDX, kNazZpr);
    Require(pDX, kNazZpr, Filled(document->m_pZpr->m_strNazZpr), "Název zpracovatele");
}

int CWizPrenExpKpZpr::NextTarget()
{
    return CWizPren::kPageKpKp;
}

int CWizPrenExpKpZpr::BackTarget()
{
    return CWizPren::kPageSelExp;
}

CWizPrenExpKpKp::CWizPrenExpKpKp(CWizPren& sheet) : CWizPrenPage(sheet, kKpDeclaration, kStrPrenExpKpKp) {}

bool CWizPrenExpKpKp::OnInitDialog()
{
    if (!BindFields({kNazKp, kIdeVerKp}, Wizard().GetDocument()))
        return false;
    Link(*this, kNazKp, kIdeVerKp);
    UpdateData(false);
    return CWizPrenPage::OnInitDialog();
}

bool CWizPrenExpKpKp::OnSetActive()
{
    SetButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext);
    // The processor chosen on the page before decides which documents and versions are offered.
    for (const int id : {kNazKp, kIdeVerKp})
        Combo(*this, id)->Refill();
    // The refill above replaced what the combos offer, so after activation the row's values are
    // written into them once more.
    const bool active = CWizPrenPage::OnSetActive();
    UpdateData(false);
    return active;
}

// Works in two stages: first both fields must be filled, then the pair must be a stored document.
// The second stage is needed because a version can be typed by hand while the row keeps the key of
// the document chosen earlier.
void CWizPrenExpKpKp::DoDataExchange(CDataExchange* pDX)
{
    CRsKp* document = Wizard().GetDocument();
    ExchangeField(pDX, kNazKp);
    Require(pDX, kNazKp, Filled(document->m_strNazKp), "Název dokumentu");
    ExchangeField(pDX, kIdeVerKp);
    Require(pDX, kIdeVerKp, Filled(document->m_strIdeVerKp), "Verze dokumentu");
    // Loading the page, and saving when no validation is asked for, ends here, so the query runs
    // only for a save that has to hold.
    if (!pDX->m_bSaveAndValidate || !NeedsValidation())
        return;
    bool found = false;
    try {
        found = NamesStoredDocument(*document);
    } catch (const CDBException& e) {
        ZyrShowDbError("CWizPrenExpKpKp", e);
        pDX->Fail();
    }
    if (found)
        return;
    // The version is named as the control at fault, since it is the value that can be typed over
    // the list.
    pDX->PrepareCtrl(kIdeVerKp);
    ZyrWarn(QStringLiteral("Dokument krizového plánování '") + ZyrQuotedValue(document->m_strNazKp) +
            QStringLiteral("' ve verzi '") + ZyrQuotedValue(document->m_strIdeVerKp) +
            QStringLiteral("' nebyl nalezen !"));
    pDX->Fail();
}

int CWizPrenExpKpKp::NextTarget()
{
    return CWizPren::kPageKpKpobj;
}

int CWizPrenExpKpKp::BackTarget()
{
    return CWizPren::kPageKpZpr;
}

// The subchapters are included by default. The box is set here and not on activation, so a user's
// own answer survives going back and forth.
CWizPrenExpKpKpobj::CWizPrenExpKpKpobj(CWizPren& sheet) : CWizPrenPage(sheet, kKpobjDeclaration, kStrPrenExpKpKpobj)
{
    static_cast<QCheckBox*>(GetControl(kSubchapters))->setChecked(true);
}

// A destructor's body runs before the members are destroyed, so the recordset is still alive here.
// Left to the page as its Qt parent, the tree would be deleted only after the recordset had gone.
// If the page was never initialised the pointer is null and the delete does nothing.
CWizPrenExpKpKpobj::~CWizPrenExpKpKpobj()
{
    // The tree reads the chapters' recordset until it goes.
    delete m_pTree;
}

bool CWizPrenExpKpKpobj::OnInitDialog()
{
    const CRsKp* document = Wizard().GetDocument();
    if (!document)
        return false;
    m_pChapters = std::make_unique<CRsKpObj>(document->GetDatabase());
    m_pTree = new CKpObjTree;
    m_pTree->SetTreeRecordset(m_pChapters.get());
    // The tree only offers the chapters: nothing is opened, added, deleted or moved from here.
    m_pTree->SetNodeTemplate(0);
    m_pTree->SetCanAdd(false);
    m_pTree->SetCanDelete(false);
    m_pTree->SetReorderAllowed(false);
    m_pTree->setContextMenuPolicy(Qt::PreventContextMenu);
    // The tree takes over the id and place of the declared list, so it must be fully set up before
    // ShowDocument fills it.
    ZyrReplaceControl(m_pTree, this, kCtrlKpTree);
    ShowDocument(document->m_nKp);
    return CWizPrenPage::OnInitDialog();
}

// An unset key is turned into 0, which stands for no document. Example: a first call with 0 leaves
// the tree unprepared and empty, a later one with 7 prepares it, one with 9 then loads just the
// new roots, and another 0 empties it again.
void CWizPrenExpKpKpobj::ShowDocument(long document)
{
    m_nTreeDocument = ZyrIsSetKey(document) ? document : 0;
    m_pTree->SetPlan(m_nTreeDocument);
    // Preparing reads the columns and the document's roots; a prepared tree reads only the roots,
    // none for a document without chapters.
    if (m_bTreePrepared)
        m_pTree->LoadRootChapters();
    else if (m_nTreeDocument > 0)
        m_bTreePrepared = m_pTree->PrepareTree(m_pChapters.get());
    // If preparing failed the flag stays false, the tree is not initialised, and the next change
    // of document tries again.
    if (m_bTreePrepared)
        m_pTree->InitTree();
}

bool CWizPrenExpKpKpobj::OnSetActive()
{
    SetButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext);
    const CRsKp* document = Wizard().GetDocument();
    // The key is normalised in the same way as in ShowDocument before comparing. Otherwise an
    // unset key would never equal the stored 0 and the tree would be rebuilt on each activation.
    if (const long key = ZyrIsSetKey(document->m_nKp) ? document->m_nKp : 0; key != m_nTreeDocument)
        ShowDocument(key);
    return CWizPrenPage::OnSetActive();
}

// The values are stored on deactivation and not in NextTarget, so they do not depend on the
// direction in which the page is left.
bool CWizPrenExpKpKpobj::OnKillActive()
{
    Choice().kpChapter = m_pTree->GetCurrentKey();
    Choice().kpWithSubchapters = static_cast<QCheckBox*>(GetControl(kSubchapters))->isChecked();
    return CWizPrenPage::OnKillActive();
}

int CWizPrenExpKpKpobj::NextTarget()
{
    return CWizPren::kPageExpPop;
}

int CWizPrenExpKpKpobj::BackTarget()
{
    return CWizPren::kPageKpKp;
}
