#pragma once

#include "product/entity/fields/CodeListCb.h"

class QLineEdit;

// The accounting group of a stock item; a text the list lacks files the item as not grouped.
class CKodUctSkupCb : public CCodeListCb
{
public:
    explicit CKodUctSkupCb(QWidget* parent = nullptr);
    long GetSelectedKey() const override;
};

// The reason of a stock document; choosing a decision, contract or record composes the reason
// text from its number into m_pReasonEdit.
class CKodDuvoduCb : public CCodeListCb
{
public:
    explicit CKodDuvoduCb(QWidget* parent = nullptr);
    bool Validate() override;
    // The reason text of a chosen reason and the numbers; empty when it composes none.
    static QString ReasonText(const QString& reason, const QString& decisionNo, const QString& documentNo);

    QLineEdit* m_pDecisionNoEdit = nullptr;
    QLineEdit* m_pDocumentNoEdit = nullptr;
    QLineEdit* m_pReasonEdit = nullptr;
};
