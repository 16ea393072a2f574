#pragma once

#include <QString>

class QObject;
struct CZyrParamCreate;

// What a routed command's runner reads of its request and of the command line.

// The key of the request's filter "<column> = <key>" of the one record the caller shows; 0 when
// the filter names another column or more than a key.
long QelRequestKey(const CZyrParamCreate* request, const QString& column);
// The node of the request's filter on Uzle.nUzlu.
long QelRequestNode(const CZyrParamCreate* request);
// The window that asked for the command; null without one.
QObject* QelRequestCaller(const CZyrParamCreate* request);
// The n-th file parameter of the running application's command line; empty without one.
QString QelCommandLineParam(int n);
