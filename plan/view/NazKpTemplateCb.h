#pragma once

#include "product/entity/fields/QelComboBox.h"

// The outline a new plan document starts from: the names of the outlines the edition allows, in registration order,
// without an empty item.
class CNazKpTemplateCb : public CQelComboBox
{
public:
    static constexpr int kCaptionId = 4496;

    explicit CNazKpTemplateCb(const QString& column = QString(), QWidget* parent = nullptr);
    void FillFromRecordset() override;
};
