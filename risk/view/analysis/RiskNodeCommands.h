#pragma once

class QObject;

// The node-wide risk commands that the node form and the threat list start over their window,
// each saying its success with a warning box.

// The persons in the node's buildings, then the threatened persons of its threats and, when
// asked for, of its risk places: each asks first, and one that fails leaves the next to run.
// True when any of them succeeded.
bool RecountNodePersons(QObject* parent, long node, bool withPlaces);
// Every risk of the node evaluated; true when it succeeded.
bool EvaluateNodeRisks(QObject* parent, long node);
