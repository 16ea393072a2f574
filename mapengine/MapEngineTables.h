#pragma once

// Registers the map-object tables (Shp, ShpObj, ShpObjData, ShpSkup), so that a new database
// creates them and the framework finds their classes by table name.
void QelRegisterMapEngineTables();
