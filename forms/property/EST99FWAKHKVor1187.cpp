/*
 * Maps the older-object costs of Anlage FW. Two marks, six amounts, one asset pointer and two sets
 * of spreading records are exchanged, while IsEmpty tests only the marks and the amounts.
 */
#include "forms/property/EST99FWAKHKVor1187.h"

#include "forms/property/PropertyHelpers.h"

EST99FWAKHKVor1187::EST99FWAKHKVor1187(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99FWAKHKVor1187::EST99FWAKHKVor1187(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99FWAKHKVor1187::~EST99FWAKHKVor1187() { Destroy(); }

int EST99FWAKHKVor1187::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.UShort("m_AnderesGebAufwAKHKWieVorjahr", 0, m_AnderesGebAufwAKHKWieVorjahr);
    m.UShort("m_AnderesGebAufwBauWieVorjahr", 1, m_AnderesGebAufwBauWieVorjahr);
    // The two previous-year percentages use amount slots 0 and 1 rather than Prozent slots, so all
    // six doubles share one amount run from 0 to 5.
    m.Betrag("m_AnderesGebAufwAKHKImVjProz", 0, m_AnderesGebAufwAKHKImVjProz);
    m.Betrag("m_AnderesGebAufwBauImVjProz", 1, m_AnderesGebAufwBauImVjProz);
    m.Betrag("m_AnderesGebAufwAKHKImVj", 2, m_AnderesGebAufwAKHKImVj);
    m.Betrag("m_AnderesGebAufwBauImVj", 3, m_AnderesGebAufwBauImVj);
    m.Betrag("m_ErhAbsetzung82agi14bEigen", 4, m_ErhAbsetzung82agi14bEigen);
    m.Betrag("m_ErhAbsetzung14a15Eigen", 5, m_ErhAbsetzung14a15Eigen);
    m.Pointer("m_pobjUnbewWirtschaftgut", 0, m_pobjUnbewWirtschaftgut, "EST99Wirtschaftsgut");
    // S2 takes set slot 0 and S1 slot 1, the reverse of the order of their names.
    m.Set("m_objSetEST9982abS2", 0, m_objSetEST9982abS2, "EST9982abSet");
    m.Set("m_objSetEST9982abS1", 1, m_objSetEST9982abS1, "EST9982abSet");
    return m.Result();
}

int EST99FWAKHKVor1187::IsEmpty() {
    // A single mark, such as m_AnderesGebAufwBauWieVorjahr set to 1, already returns 0.
    return m_AnderesGebAufwBauWieVorjahr == 0 && m_AnderesGebAufwAKHKWieVorjahr == 0 &&
                   AllZero({m_ErhAbsetzung14a15Eigen, m_ErhAbsetzung82agi14bEigen, m_AnderesGebAufwBauImVj,
                            m_AnderesGebAufwAKHKImVj, m_AnderesGebAufwBauImVjProz, m_AnderesGebAufwAKHKImVjProz})
               ? 1
               : 0;
}
