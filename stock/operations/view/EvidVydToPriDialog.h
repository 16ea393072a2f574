#pragma once

#include "framework/ui/dialogs/ZyrDialog.h"
#include "stock/operations/view/TrEvidVydToPri.h"

struct CZyrFormDecl;

// Asks whether to make a receipt from an issue, showing the issue, with the new receipt's
// identifier, record store (and its department), date, DÚD number, reason and inventory group
// proposed for the user to change.
class CEvidVydToPriDialog : public CZyrDialog
{
public:
    static constexpr int kTemplateId = 8612;

    CEvidVydToPriDialog(const CRsEvidDokl& source, const CTrEvidVydToPri::SNewDocument& proposed,
                        QWidget* parent = nullptr);

    // "Ano": the chosen values are taken; a date that does not read keeps the dialog open.
    void accept() override;

    // The dialog of the direction over the parent; false unless answered "Ano".
    static bool Ask(bool fromReceipt, const CRsEvidDokl& source, CTrEvidVydToPri::SNewDocument& chosen,
                    QWidget* parent);

    CTrEvidVydToPri::SNewDocument m_new;

protected:
    CEvidVydToPriDialog(const CZyrFormDecl& declaration, const QString& caption, const CRsEvidDokl& source,
                        const CTrEvidVydToPri::SNewDocument& proposed, QWidget* parent);

private:
    // The department of the chosen store beside it.
    void ShowDepartment();
};

// The same for an issue made from a receipt, whose store and group cannot be changed.
class CEvidPriToVydDialog : public CEvidVydToPriDialog
{
public:
    static constexpr int kTemplateId = 8674;

    CEvidPriToVydDialog(const CRsEvidDokl& source, const CTrEvidVydToPri::SNewDocument& proposed,
                        QWidget* parent = nullptr);
};
