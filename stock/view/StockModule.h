#pragma once

// Registers everything the {'risk': 'risk analysis', 'measures': 'measures', 'plan': 'crisis-plan documents', 'maps':
// 'map application', 'notify': 'notifications', 'stock': 'stock records'} module brings; the shell calls it once at
// start, in building order.
void QelRegisterStockModule();
