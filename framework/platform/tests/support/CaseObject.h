#pragma once

class QObject;

// An object that lives until the running case ends: a timer or a connection given it as its
// context ends with the case, instead of firing into a later case of the same process.
QObject* CaseObject();
