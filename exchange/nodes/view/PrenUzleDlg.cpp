#include "exchange/nodes/view/PrenUzleDlg.h"

#include "exchange/nodes/view/NodeCaptionIds.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrListViewSingleEx.h"
#include "product/entity/QelEntityCaptionIds.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kLeft = 0;
constexpr int kNameWidth = 370;
constexpr int kGuidWidth = 250;

} // namespace

CPrenUzleDlg::CPrenUzleDlg(QWidget* parent)
    : CZyrDialog(kTemplateId, parent),
      m_pWarning(
          new QLabel(QStringLiteral("Pozor, nepřehlédněte, že přenosový soubor obsahuje Váš vlastní uzel !"), this))
{
    setWindowTitle(QStringLiteral("Uzle"));
    resize(483, 345);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Seznam uzlů nalezených v přenosovém souboru:"), this));
    auto* listPlace = new QWidget(this);
    ZyrSetControlId(listPlace, kNodeList);
    layout->addWidget(listPlace, 1);
    m_pList = new CZyrListViewSingleEx(this, kNodeList);
    auto* question = new QLabel(QStringLiteral("Přejete si provést import výše uvedených uzlů ?"), this);
    question->setAlignment(Qt::AlignHCenter);
    layout->addWidget(question);
    ZyrSetControlId(m_pWarning, kOwnNodeWarning);
    m_pWarning->setAlignment(Qt::AlignHCenter);
    layout->addWidget(m_pWarning);
    auto* yes = new QPushButton(QStringLiteral("Ano"), this);
    auto* no = new QPushButton(QStringLiteral("Ne"), this);
    ZyrSetControlId(yes, 1);
    ZyrSetControlId(no, 2);
    // Enter answers No, as Esc does.
    yes->setAutoDefault(false);
    no->setDefault(true);
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(no);
    buttons->addStretch();
    layout->addLayout(buttons);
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
    DefineColumns();
    FillRows();
    m_pWarning->setVisible(m_bOwnNodeInFile);
    if (auto* no = qobject_cast<QPushButton*>(ZyrFindControl(this, 2)))
        no->setFocus(Qt::OtherFocusReason);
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
