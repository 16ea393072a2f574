/*
 * Builds a modeless status window of captioned values with a cancel button, and keeps one
 * process-wide flag saying that the user wants to stop. Callers write the values by control id
 * through SetField; the labels themselves store the text, and GetField reads it back from them.
 * Constructing a dialog clears the flag and rejecting it sets the flag.
 */
#include "framework/report/ZyrPrintingDialog.h"

#include "framework/ui/controls/ZyrControls.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// A function-local static, so the flag outlives the dialog and can still be read once the window
// is gone.
bool& UserAbort()
{
    static bool abort = false;
    return abort;
}

struct SRow
{
    const char16_t* caption;
    int nId;
};

constexpr SRow kRows[] = {
    {.caption = u"Dokument :", .nId = CZyrPrintingDialog::kDocument},
    {.caption = u"Str :", .nId = CZyrPrintingDialog::kPage},
    {.caption = u"Tiskárna :", .nId = CZyrPrintingDialog::kPrinter},
    {.caption = u"Port :", .nId = CZyrPrintingDialog::kPort},
};

} // namespace

CZyrPrintingDialog::CZyrPrintingDialog(QWidget* owner) : CZyrDialog(kTemplate, owner)
{
    // Clears a stop request left by an earlier dialog; otherwise a new job would start out as
    // aborted.
    SetUserAbort(false);
    setWindowTitle(QApplication::applicationName());
    setModal(false);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Tisk"), this), 0, 0, 1, 2, Qt::AlignHCenter);
    int row = 1;
    for (const SRow& entry : kRows) {
        grid->addWidget(new QLabel(QString::fromUtf16(entry.caption), this), row, 0);
        auto* value = new QLabel(this);
        value->setMinimumWidth(220);
        ZyrSetControlId(value, entry.nId);
        grid->addWidget(value, row++, 1);
    }
    auto* cancel = new QPushButton(QStringLiteral("Storno"), this);
    ZyrSetControlId(cancel, 2);
    grid->addWidget(cancel, row, 0, 1, 2, Qt::AlignHCenter);
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

QLabel* CZyrPrintingDialog::Field(int nId) const
{
    for (QLabel* label : findChildren<QLabel*>()) {
        if (ZyrGetControlId(label) == nId)
            return label;
    }
    return nullptr;
}

void CZyrPrintingDialog::SetField(int nId, const QString& text)
{
    // An id without a label is ignored here, and GetField answers it with a null string.
    if (QLabel* field = Field(nId))
        field->setText(text);
}

QString CZyrPrintingDialog::GetField(int nId) const
{
    const QLabel* field = Field(nId);
    return field ? field->text() : QString();
}

bool CZyrPrintingDialog::IsUserAbort()
{
    return UserAbort();
}

void CZyrPrintingDialog::SetUserAbort(bool on)
{
    UserAbort() = on;
}

void CZyrPrintingDialog::reject()
{
    // Set before the base class handles the rejection, so the flag already stands while the dialog
    // closes.
    SetUserAbort(true);
    CZyrDialog::reject();
}
