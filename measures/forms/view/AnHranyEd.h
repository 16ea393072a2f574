#pragma once

#include "framework/ui/controls/ZyrEditLong.h"
#include "product/entity/fields/QelEditMember.h"

// The members of a task of a measure network: its name, identifier, duration and delay.
namespace QelEditSpecs {
extern const E NazAnHrany;
extern const E IdeAnHrany;
extern const E CasAkt;
extern const E CasZpo;
} // namespace QelEditSpecs

// A task's duration or delay in days, hours, minutes and seconds; never negative.
class CQelDurationEd : public CZyrEditTime
{
public:
    explicit CQelDurationEd(const SQelEditSpec& spec, const QString& column = QString(), QWidget* parent = nullptr);
};
