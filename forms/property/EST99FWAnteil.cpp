/*
 * Exchanges the claimed amount and the share as amount slots 0 and 1 and the community as text 0.
 * Its IsEmpty always reports content, so a mapped share always counts in EST99FW.
 */
#include "forms/property/EST99FWAnteil.h"

EST99FWAnteil::EST99FWAnteil(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99FWAnteil::EST99FWAnteil(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99FWAnteil::~EST99FWAnteil() { Destroy(); }

int EST99FWAnteil::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Betrag("m_InAnspruchGenommen", 0, m_InAnspruchGenommen);
    m.Betrag("m_Anteil", 1, m_Anteil);
    m.Text("m_Gemeinschaft", 0, m_Gemeinschaft);
    return m.Result();
}
