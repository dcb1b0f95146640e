/*
 * Exchanges one accession-area record: a mark as UShort slot 0 and two amounts as Betrag slots 0
 * and 1. EST99FW holds up to three of these in its pointer slots 0 to 2.
 */
#include "forms/property/EST99FWBeitrittsgebiet.h"

EST99FWBeitrittsgebiet::EST99FWBeitrittsgebiet(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
}

EST99FWBeitrittsgebiet::EST99FWBeitrittsgebiet(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99FWBeitrittsgebiet::~EST99FWBeitrittsgebiet() { Destroy(); }

int EST99FWBeitrittsgebiet::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.UShort("m_WieVorjahr", 0, m_WieVorjahr);
    m.Betrag("m_Abzugsbetrag", 0, m_Abzugsbetrag);
    m.Betrag("m_BetragVj", 1, m_BetragVj);
    return m.Result();
}
