#pragma once

#include <QString>
#include <functional>

class CRsAnPrj;
class CZyrDatabase;

// The steps of a measure in their order, each with its measure's name and description: visit(step, n), n from 1.
// A structure that cannot be read ends the writing without a text of its own.
void QelForEachMeasureStep(CZyrDatabase* database, long measure, const std::function<void(CRsAnPrj&, int)>& visit);

// The text of the measure's description document; empty without one.
QString QelDescriptionText(const CRsAnPrj& measure);
