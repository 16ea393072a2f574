/*
 * Shows a run's progress without an event loop of its own. SetPos, StepIt and CheckCancelled
 * process the pending events first, so a press of Storno reaches reject() in the middle of the run
 * and waits in m_bCancelled until CheckCancelled takes it.
 */
#include "setup/view/ZyrSetProgress.h"

#include "setup/ZyrSetStrings.h"
#include "ui_ZyrSetProgress.h"

#include <QApplication>

CZyrSetProgress::CZyrSetProgress(int captionId) : m_ui(std::make_unique<Ui::ZyrSetProgress>())
{
    m_ui->setupUi(this);
    setWindowTitle(ZyrSetString(captionId));
    m_ui->bar->setRange(m_nLower, m_nUpper);
    m_ui->bar->setValue(m_nLower);
    connect(m_ui->cancel, &QPushButton::clicked, this, [this] { reject(); });
}

CZyrSetProgress::~CZyrSetProgress()
{
    if (m_pDisabledOwner)
        m_pDisabledOwner->setEnabled(true);
}

void CZyrSetProgress::Create()
{
    // Looked up before show(), which may make this window the active one. An owner already
    // disabled is not remembered, so the destructor does not enable it.
    if (QWidget* owner = QApplication::activeWindow(); owner && owner != this && owner->isEnabled()) {
        owner->setEnabled(false);
        m_pDisabledOwner = owner;
    }
    setModal(false);
    show();
}

void CZyrSetProgress::reject()
{
    m_bCancelled = true;
}

void CZyrSetProgress::PumpMessages()
{
    QCoreApplication::processEvents();
}

bool CZyrSetProgress::CheckCancelled()
{
    PumpMessages();
    // Reading clears the mark: one press of Storno gives true once.
    return std::exchange(m_bCancelled, false);
}

void CZyrSetProgress::SetStatus(const QString& text)
{
    m_ui->status->setText(text);
}

void CZyrSetProgress::SetRange(int lower, int upper)
{
    m_nLower = lower;
    m_nUpper = upper;
    m_ui->bar->setRange(lower, upper);
}

void CZyrSetProgress::SetStep(int step)
{
    m_nStep = step;
}

void CZyrSetProgress::SetPos(int position)
{
    PumpMessages();
    m_ui->bar->setValue(position);
    UpdatePercent(position);
}

void CZyrSetProgress::StepIt()
{
    PumpMessages();
    const int previous = m_ui->bar->value();
    int next = previous + m_nStep;
    // The bar starts again from its lower bound once it has run past the upper one.
    if (next > m_nUpper)
        next = m_nLower + (next - m_nUpper);
    m_ui->bar->setValue(next);
    // The text gets the position before wrapping: from 95 by 10 in 0 to 100, the bar goes to 5,
    // the percentage is made from 105.
    UpdatePercent(previous + m_nStep);
}

void CZyrSetProgress::UpdatePercent(int position)
{
    if (const QString text = PercentText(position, m_nLower, m_nUpper); m_ui->percent->text() != text)
        m_ui->percent->setText(text);
}
