#pragma once

#include <optional>

class CRsProstr;
class QWidget;

// The unit of the catalogue means of the key put into the shown means' unit and selected in the
// unit's combo; the means' period, or none when the key is not set, the shown means has no unit
// or the means cannot be read.
std::optional<long> TakePickedMeansUnit(CRsProstr& shown, long nProstr, QWidget* unitControl);
