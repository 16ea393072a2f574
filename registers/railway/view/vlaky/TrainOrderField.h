#pragma once

class QWidget;
struct CZyrControlDecl;

// The order of a row of a train or of a specification, typed by the user, centred.
QWidget* TrainOrderField(const CZyrControlDecl& declaration);
