/*
 * Holds one person's Anlage V amounts as a map over a dimension record. ExchangeData binds the
 * year and nine amounts to indexed slots, and IsEmpty looks only at the amounts.
 */
#include "forms/property/EST99VAnteilEinkuenfte.h"

#include "forms/property/PropertyHelpers.h"

// A new record is passed with 0, while the record constructor passes 1.
EST99VAnteilEinkuenfte::EST99VAnteilEinkuenfte(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
}

EST99VAnteilEinkuenfte::EST99VAnteilEinkuenfte(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99VAnteilEinkuenfte::~EST99VAnteilEinkuenfte() { Destroy(); }

int EST99VAnteilEinkuenfte::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Int("m_Jahr", 0, m_Jahr);
    // The amount indices skip 2 and 3, so this map binds no field to those slots.
    m.Betrag("m_AnteilGrundstuecksgemeinschaft3", 0, m_AnteilGrundstuecksgemeinschaft3);
    m.Betrag("m_ZuschuesseOefflMittel", 1, m_ZuschuesseOefflMittel);
    m.Betrag("m_UnbebauteGrundstuecke", 4, m_UnbebauteGrundstuecke);
    m.Betrag("m_Untervermietung", 5, m_Untervermietung);
    m.Betrag("m_AnteilGrundstuecksgemeinschaft2", 6, m_AnteilGrundstuecksgemeinschaft2);
    m.Betrag("m_AnteilGrundstuecksgemeinschaft1", 7, m_AnteilGrundstuecksgemeinschaft1);
    m.Betrag("m_AnteilImmobilienfond", 8, m_AnteilImmobilienfond);
    m.Betrag("m_AnteilBauherrengemeinschaft", 9, m_AnteilBauherrengemeinschaft);
    m.Betrag("m_AnteilVerlustZuw", 10, m_AnteilVerlustZuw);
    return m.Result();
}

int EST99VAnteilEinkuenfte::IsEmpty() {
    // The year is left out of the test, so a record holding only a year still counts as empty.
    return AllZero({m_AnteilBauherrengemeinschaft, m_AnteilImmobilienfond, m_AnteilGrundstuecksgemeinschaft1,
                    m_AnteilGrundstuecksgemeinschaft2, m_AnteilGrundstuecksgemeinschaft3, m_AnteilVerlustZuw,
                    m_Untervermietung, m_UnbebauteGrundstuecke, m_ZuschuesseOefflMittel});
}
