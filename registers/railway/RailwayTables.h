#pragma once

// Registers the tables of railway infrastructure and rolling stock.
void QelRegisterRailwayTables();
