/*
 * Makes and binds Anlage AUS on a new record or an existing one; ExchangeData ties each value, the
 * five fixed income lines, the further-details row and the set of further income lines to the
 * record through one Members object and returns its result.
 */
#include "forms/income/EST99AUS.h"

// A new record is passed with 0 and an existing one with 1; the mark is set only after Init() has
// run.
EST99AUS::EST99AUS(PtBase* db) : ContractMap(new StFormular(db), 0) {
    Init();
    m_bEinkuenfteBereitsKopiert = 1;
}

EST99AUS::EST99AUS(StFormular* record) : ContractMap(record, 1) { Init(); }

EST99AUS::~EST99AUS() { Destroy(); }

int EST99AUS::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // Int and UShort calls share one run of slots, 0 to 2 here, while amounts, texts, pointers and
    // sets each count from 0 on their own.
    m.Int("m_nNr", 0, m_nNr);
    m.Int("m_StpflEhegatte", 1, m_StpflEhegatte);
    m.UShort("m_bEinkuenfteBereitsKopiert", 2, m_bEinkuenfteBereitsKopiert);
    m.Betrag("m_InlSonderEinnahmen", 0, m_InlSonderEinnahmen);
    m.Betrag("m_InlSonderWKo", 1, m_InlSonderWKo);
    m.Betrag("m_InlSonderAuslInsgesamt", 2, m_InlSonderAuslInsgesamt);
    m.Text("m_Bezeichnung", 0, m_Bezeichnung);
    m.Text("m_NameVorname", 1, m_NameVorname);
    m.Pointer("m_pobjEST99AUSEinkuenfte[0]", 0, m_pobjEST99AUSEinkuenfte[0], "EST99AUSEinkuenfte");
    m.Pointer("m_pobjEST99AUSEinkuenfte[1]", 1, m_pobjEST99AUSEinkuenfte[1], "EST99AUSEinkuenfte");
    m.Pointer("m_pobjEST99AUSEinkuenfte[2]", 2, m_pobjEST99AUSEinkuenfte[2], "EST99AUSEinkuenfte");
    m.Pointer("m_pobjEST99AUSEinkuenfte[3]", 3, m_pobjEST99AUSEinkuenfte[3], "EST99AUSEinkuenfte");
    m.Pointer("m_pobjEST99AUSEinkuenfte[4]", 4, m_pobjEST99AUSEinkuenfte[4], "EST99AUSEinkuenfte");
    m.Pointer("m_pobjEST99AUSWeitereAngaben", 5, m_pobjEST99AUSWeitereAngaben, "EST99AUSWeitereAngaben");
    m.Set("m_objSetEST99AUSEinkuenfte", 0, m_objSetEST99AUSEinkuenfte, "EST99AUSEinkuenfteSet");
    return m.Result();
}
