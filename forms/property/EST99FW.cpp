/*
 * Maps Anlage FW as a whole form record: ExchangeData binds codes, flags, a percentage, texts,
 * seven sub-record pointers and a reference set of children, while IsEmpty looks only at a few
 * codes, one amount and whether sub-records exist. Unlike the dimension records it is built on
 * StFormular and passes a single existing flag, 0 for a new record and 1 for a given one.
 */
#include "forms/property/EST99FW.h"

EST99FW::EST99FW(PtBase* db) : ContractMap(new StFormular(db), 0) { Init(); }

EST99FW::EST99FW(StFormular* record) : ContractMap(record, 1) { Init(); }

EST99FW::~EST99FW() { Destroy(); }

int EST99FW::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Int("m_nFallArt15BFG", 0, m_nFallArt15BFG);
    m.Int("m_nFallArt10e", 2, m_nFallArt10e);
    m.Int("m_nKinder10e", 3, m_nKinder10e);
    m.UShort("m_bZurFeststErkl", 4, m_bZurFeststErkl);
    m.UShort("m_bZurEST", 5, m_bZurEST);
    m.UShort("m_bBFG", 6, m_bBFG);
    m.UShort("m_bEST", 7, m_bEST);
    m.Int("m_nNrExcel", 8, m_nNrExcel);
    m.Betrag("m_Abzugsbetrag82aBeitrittsgebiet", 0, m_Abzugsbetrag82aBeitrittsgebiet);
    m.Prozent("m_AnteilEhegatte", 0, m_AnteilEhegatte);
    m.Text("m_ObjekteAbzugsbetraege10e", 0, m_ObjekteAbzugsbetraege10e);
    m.Text("m_ObjekteAbzugsbetraege87", 1, m_ObjekteAbzugsbetraege87);
    m.Text("m_LageDerWohnung10e", 2, m_LageDerWohnung10e);
    m.Text("m_LageDerWohnung87", 3, m_LageDerWohnung87);
    m.Text("m_Bezeichnung", 4, m_Bezeichnung);
    m.Text("m_ErhoehteBeanspr10f", 5, m_ErhoehteBeanspr10f);
    m.Text("m_ErhoehteBeanspr", 6, m_ErhoehteBeanspr);
    m.Text("m_NameVorname", 7, m_NameVorname);
    // The three Beitrittsgebiet records share one class name and take pointer slots 0 to 2; the
    // two pointers of class EST99FWAnteil follow in slots 3 and 4.
    m.Pointer("m_pobjEST99FWBeitrittsgebiet[0]", 0, m_pobjEST99FWBeitrittsgebiet[0], "EST99FWBeitrittsgebiet");
    m.Pointer("m_pobjEST99FWBeitrittsgebiet[1]", 1, m_pobjEST99FWBeitrittsgebiet[1], "EST99FWBeitrittsgebiet");
    m.Pointer("m_pobjEST99FWBeitrittsgebiet[2]", 2, m_pobjEST99FWBeitrittsgebiet[2], "EST99FWBeitrittsgebiet");
    m.Pointer("m_pobjEST99FWAnteilVor87", 3, m_pobjEST99FWAnteilVor87, "EST99FWAnteil");
    m.Pointer("m_pobjEST99FWAnteil10e", 4, m_pobjEST99FWAnteil10e, "EST99FWAnteil");
    m.Pointer("m_pobjEST99FWAKHKVor1187", 5, m_pobjEST99FWAKHKVor1187, "EST99FWAKHKVor1187");
    m.Pointer("m_pobjEST99FW10e", 6, m_pobjEST99FW10e, "EST99FW10e");
    // The children are referenced rather than held as sub-records, and IsEmpty does not look at
    // this set, so children alone leave the form empty.
    m.RefSet("m_objSetEST99Kind10e", 1, m_objSetEST99Kind10e, "EST99KindQSet");
    return m.Result();
}

int EST99FW::IsEmpty() {
    // Flags, texts, the spouse's share and m_nNrExcel do not count, so a form holding only
    // m_Bezeichnung is empty.
    if (m_nKinder10e != 0 || m_nFallArt10e != 0 || m_nFallArt15BFG != 0) return 0;
    if (m_Abzugsbetrag82aBeitrittsgebiet != 0.0) return 0;
    // A sub-record counts by its presence alone.
    const MapBase* subObjects[] = {m_pobjEST99FW10e,           m_pobjEST99FWAKHKVor1187,
                                   m_pobjEST99FWAnteil10e,     m_pobjEST99FWAnteilVor87,
                                   m_pobjEST99FWBeitrittsgebiet[0], m_pobjEST99FWBeitrittsgebiet[1],
                                   m_pobjEST99FWBeitrittsgebiet[2]};
    for (const MapBase* sub : subObjects)
        if (sub) return 0;
    return 1;
}
