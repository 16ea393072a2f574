/*
 * Asks for the direction of a transfer and the type of an export, and picks the next wizard page
 * from the answers. The first page leads to the import page or, by edition, to one of two export
 * pages. Each NextTarget writes the answer into the shared choice and returns the page to open, so
 * later pages read the choice and not these buttons. The general export page looks its target up
 * in a table, while the TPKV page also settles the kind and the file name.
 */
#include "exchange/transfer/view/WizPrenSelPages.h"

#include "exchange/ftp/TrWizFtpClient.h"
#include "exchange/transfer/TrWizPrenChoice.h"
#include "exchange/transfer/view/WizPren.h"
#include "exchange/transfer/view/WizPrenCaptionIds.h"
#include "exchange/view/ExchangeControlIds.h"
#include "framework/ui/controls/ZyrControls.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace {

// The modes of the export-type options that lead to a page of their own.
struct CModeTarget
{
    // The id of the option's button, counted from zero: "Export vybraných uzlů" is kFirstOption +
    // 5 and so mode 5, which leads to kPageSelNode.
    int mode;
    int target;
};
// Modes 0, 1 and 8 have no row; NextTarget sends them to kPageExpPop.
constexpr CModeTarget kModeTargets[] = {
    {.mode = 2, .target = CWizPren::kPageKpZpr},   {.mode = 3, .target = CWizPren::kPageXls},
    {.mode = 4, .target = CWizPren::kPageSkup},    {.mode = 5, .target = CWizPren::kPageSelNode},
    {.mode = 6, .target = CWizPren::kPageExpTpkv}, {.mode = 7, .target = CWizPren::kPageExpTpkv},
};

const CZyrFormDecl kBaseDeclaration{
    .templateId = CWizPrenSelBase::kTemplate,
    .controls = CWizPrenPage::Options({{kExportWizPrenSelBase, "Export dat, vytvoření nového přenosového souboru"},
                                       {kImportWizPrenSelBase, "Import dat, načtení přenosového souboru do databáze"}}),
};

const CZyrFormDecl kExpDeclaration{
    .templateId = CWizPrenSelExp::kTemplate,
    .controls = CWizPrenPage::Options(
        {{kFirstOption, "Export celé databáze"},
         {kFirstOption + 1, "Export navštívenky (identifikace uzlu a veřejný klíč)"},
         {kFirstOption + 2, "Export podle dokumentu nebo kapitoly krizového plánu"},
         {kFirstOption + 3, "Export jednotlivých tabulek do Microsoft Excel (s možností jejich importu po úpravě dat)"},
         {kFirstOption + 4, "Export vybraných skupin dat vlastního uzlu"},
         {kFirstOption + 5, "Export vybraných uzlů"},
         {kWithoutPersonalData, "Export bez osobních údajů"},
         {kTpkvProperty, "Export bez osobních údajů, export majetku TPKV"},
         {kFirstOption + 8, "Export vlastního uzlu"}}),
};

const CZyrFormDecl kExpTpkvDeclaration{
    .templateId = CWizPrenSelExpTpkv::kTemplate,
    .controls = CWizPrenPage::Options(
        {{kFirstOption, "Export pro TPKV (majetek TPKV bez osobních údajů ze všech uzlů)"},
         {kFirstOption + 1, "Export celé databáze (pro archivování dat)"},
         {kFirstOption + 2,
          "Export jednotlivých tabulek do Microsoft Excel (s možností jejich importu po úpravě dat)"}}),
};

} // namespace

CWizPrenSelBase::CWizPrenSelBase(CWizPren& sheet)
    : CWizPrenPage(sheet, kBaseDeclaration, kStrPrenSelBase), m_pDirection(GroupOptions())
{
}

bool CWizPrenSelBase::OnSetActive()
{
    // The stored direction must be the id of one of the two buttons: 0 for export, 1 for import.
    m_pDirection->button(Choice().direction)->setChecked(true);
    SetButtons(CZyrPropertySheetEx::kWizardNext);
    return CWizPrenPage::OnSetActive();
}

int CWizPrenSelBase::NextTarget()
{
    Choice().direction = m_pDirection->checkedId();
    if (Choice().direction == 1)
        return CWizPren::kPageSelImp;
    return IsTpkvEdition() ? CWizPren::kPageSelExpTpkv : CWizPren::kPageSelExp;
}

CWizPrenSelExp::CWizPrenSelExp(CWizPren& sheet)
    : CWizPrenPage(sheet, kExpDeclaration, kStrPrenSelExp), m_pMode(GroupOptions())
{
}

bool CWizPrenSelExp::OnSetActive()
{
    // The program always offers the variant with the TPKV property in place of the plain one.
    ZyrShowControl(m_pMode->button(kWithoutPersonalData - kFirstOption), false);
    ZyrShowControl(m_pMode->button(kTpkvProperty - kFirstOption), true);
    // button() gives null for an id outside the group; the current tick is then left alone.
    if (QAbstractButton* option = m_pMode->button(Choice().exportMode))
        option->setChecked(true);
    SetButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext);
    return CWizPrenPage::OnSetActive();
}

int CWizPrenSelExp::NextTarget()
{
    Choice().exportMode = m_pMode->checkedId();
    for (const CModeTarget& row : kModeTargets)
        if (row.mode == Choice().exportMode)
            return row.target;
    return CWizPren::kPageExpPop;
}

int CWizPrenSelExp::BackTarget()
{
    return CWizPren::kPageSelBase;
}

CWizPrenSelExpTpkv::CWizPrenSelExpTpkv(CWizPren& sheet)
    : CWizPrenPage(sheet, kExpTpkvDeclaration, kStrPrenSelExp), m_pOption(GroupOptions())
{
}

// Designation 2 gives kind 6, 4 and 5 give 8, and any other value gives 3. The captions in
// OnSetActive split the designations the same way, so the two have to change together.
int CWizPrenSelExpTpkv::KindOfDesignation(int designation)
{
    switch (designation) {
    case 2:
        return 6;
    case 4:
    case 5:
        return 8;
    default:
        return 3;
    }
}

bool CWizPrenSelExpTpkv::OnSetActive()
{
    // Built anew at every entry, so coming back with designation 2 does not add "QMT" twice:
    // "(majetek TPKV" becomes "(QMT majetek TPKV".
    QString caption = QStringLiteral("Export pro TPKV (majetek TPKV bez osobních údajů ze všech uzlů)");
    const int designation = NodeDesignation();
    if (designation == 2)
        caption.replace(QStringLiteral("majetek"), QStringLiteral("QMT majetek"));
    else if (designation == 4 || designation == 5)
        caption = QStringLiteral("Export pro TPKV (majetek OSS)");
    m_pOption->button(0)->setText(caption);
    SetButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext);
    return CWizPrenPage::OnSetActive();
}

int CWizPrenSelExpTpkv::NextTarget()
{
    CTrWizPrenChoice& choice = Choice();
    // Reset first, so an earlier pass through this page leaves no kind or file name behind. Mode 0
    // is also the final value for the archive, the same mode as the whole-database option of the
    // general page.
    choice.exportMode = 0;
    choice.kind = 0;
    choice.fileName.clear();
    switch (m_pOption->checkedId()) {
    case 0:
        // Mode 7 goes on to kPageExpPop here, whereas the general page sends it to kPageExpTpkv:
        // the kind already follows from the designation.
        choice.exportMode = 7;
        choice.kind = KindOfDesignation(NodeDesignation());
        choice.fileName = CTrWizFtpClient::GetTransferFileName(QStringLiteral("TPKV"));
        break;
    case 1:
        choice.fileName = CTrWizFtpClient::GetTransferFileName(QStringLiteral("ARCHIV"));
        break;
    default:
        choice.exportMode = 3;
        return CWizPren::kPageXls;
    }
    return CWizPren::kPageExpPop;
}

int CWizPrenSelExpTpkv::BackTarget()
{
    return CWizPren::kPageSelBase;
}
