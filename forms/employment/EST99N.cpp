/*
 * Stores and loads Anlage N: flags, counts, totals, the name and pointers to the sections,
 * wage-tax cards and capital-forming benefit lines. The pointers name their class by string so the
 * exchange can map each sub-record.
 */
#include "forms/employment/EST99N.h"

// Unlike the sections, this form binds a whole StFormular and passes a single 0 or 1.
EST99N::EST99N(PtBase* db) : ContractMap(new StFormular(db), 0) { Init(); }

EST99N::EST99N(StFormular* record) : ContractMap(record, 1) { Init(); }

EST99N::~EST99N() { Destroy(); }

// The two flags and the two counts share one index series 0 to 3; the amounts run 0 to 16 and the
// pointers 0 to 5.
int EST99N::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.UShort("m_bVLTeilzeitPauschAL", 0, m_bVLTeilzeitPauschAL);
    m.Int("m_nAnzahlVL", 1, m_nAnzahlVL);
    m.UShort("m_fGekuerzteVorsPausch", 2, m_fGekuerzteVorsPausch);
    m.Int("m_StpflEhegatte", 3, m_StpflEhegatte);
    m.Betrag("m_ATEohneProg", 0, m_ATEohneProg);
    m.Betrag("m_DBAohneProg", 1, m_DBAohneProg);
    m.Betrag("m_SumStAbzSolZ", 2, m_SumStAbzSolZ);
    m.Betrag("m_SumDHStFreiAG", 3, m_SumDHStFreiAG);
    m.Betrag("m_SumVerpfZStFrei", 4, m_SumVerpfZStFrei);
    m.Betrag("m_SumFahrtPAG", 5, m_SumFahrtPAG);
    m.Betrag("m_SumStFreiErsetzt", 6, m_SumStFreiErsetzt);
    m.Betrag("m_SumStAbzKEhegM", 7, m_SumStAbzKEhegM);
    m.Betrag("m_SumStAbzKMehrere", 8, m_SumStAbzKMehrere);
    m.Betrag("m_SumStAbzMehrere", 9, m_SumStAbzMehrere);
    m.Betrag("m_SumEntschErm", 10, m_SumEntschErm);
    m.Betrag("m_SumVBMehrere", 11, m_SumVBMehrere);
    m.Betrag("m_SumALMehrere", 12, m_SumALMehrere);
    m.Betrag("m_SumVersBez", 13, m_SumVersBez);
    m.Betrag("m_SumATE", 14, m_SumATE);
    m.Betrag("m_SumDBA", 15, m_SumDBA);
    m.Betrag("m_SumKUGSWG", 16, m_SumKUGSWG);
    m.Text("m_NameVorname", 0, m_NameVorname);
    m.Pointer("m_pobjEST99NVL2", 0, m_pobjEST99NVL2, "EST99NVL");
    m.Pointer("m_pobjEST99NVL1", 1, m_pobjEST99NVL1, "EST99NVL");
    m.Pointer("m_pobjEST99NLohnStKarte2", 2, m_pobjEST99NLohnStKarte2, "EST99NLohnStKarte");
    m.Pointer("m_pobjEST99NLohnStKarte1", 3, m_pobjEST99NLohnStKarte1, "EST99NLohnStKarte");
    m.Pointer("m_pobjEST99NArbeitslohn", 4, m_pobjEST99NArbeitslohn, "EST99NArbeitslohn");
    m.Pointer("m_pobjEST99NWerbungskosten", 5, m_pobjEST99NWerbungskosten, "EST99NWerbungskosten");
    return m.Result();
}
