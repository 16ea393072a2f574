#include "exchange/nodes/view/PrenUzleDlg.h"

#include "exchange/nodes/view/NodeCaptionIds.h"
#include "exchange/view/ExchangeControlIds.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/lists/ZyrListViewSingleEx.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelEntityCaptionIds.h"

#include <QPushButton>

namespace {

constexpr int kLeft = 0;
constexpr int kNameWidth = 370;
constexpr int kGuidWidth = 250;

// "Ano" goes on with the import, "Ne" stops it; the list grows with the dialog, the texts under it keep under it.
const CZyrFormDecl kDeclaration{
    .templateId = CPrenUzleDlg::kTemplateId,
    .focusId = kCmdCancel,
    .controls =
        {
            {.id = kZyrStaticText, .field = ZyrTextField, .label = "Seznam uzlů nalezených v přenosovém souboru:"},
            {.id = kNodeList, .field = ZyrListPlaceField, .resize = EZyrResize::BottomRight},
            {.id = kImportQuestion,
             .field = ZyrTextField,
             .label = "Přejete si provést import výše uvedených uzlů ?",
             .resize = EZyrResize::BottomMove},
            {.id = kOwnNodeWarning,
             .field = ZyrTextField,
             .label = "Pozor, nepřehlédněte, že přenosový soubor obsahuje Váš vlastní uzel !",
             .resize = EZyrResize::BottomMove},
        },
    .buttons =
        {
            {.id = kCmdOk, .field = ZyrCommandButtonField, .label = "Ano"},
            {.id = kCmdCancel, .field = ZyrDefaultButtonField, .label = "Ne"},
        },
};

} // namespace

CPrenUzleDlg::CPrenUzleDlg(QWidget* parent) : CZyrDialog(kDeclaration, parent)
{
    setWindowTitle(QStringLiteral("Uzle"));
    m_pList = new CZyrListViewSingleEx(this, kNodeList);
    // Before the first size is taken, so that the dialog opens wide enough for the columns.
    DefineColumns();
    // Enter answers No, as Esc does, also while "Ano" has the focus.
    static_cast<QPushButton*>(GetControl(kCmdOk))->setAutoDefault(false);
}

void CPrenUzleDlg::showEvent(QShowEvent* event)
{
    if (!m_bInitialised)
        OnInitDialog();
    CZyrDialog::showEvent(event);
}

void CPrenUzleDlg::OnInitDialog()
{
    m_bInitialised = true;
    FillRows();
    ZyrShowControl(GetControl(kOwnNodeWarning), m_bOwnNodeInFile);
}

void CPrenUzleDlg::DefineColumns()
{
    m_pList->InsertColumn(kCapNazUzlu, kLeft, kNameWidth);
    m_pList->InsertColumn(kCapGidUzlu, kLeft, kGuidWidth);
}

void CPrenUzleDlg::FillRows()
{
    for (qsizetype i = 0; i < m_arrNazUzlu.size(); ++i) {
        m_pList->SetItemText(1, m_arrNazUzlu[i]);
        m_pList->SetItemText(2, m_arrGidUzlu.value(i));
    }
}
