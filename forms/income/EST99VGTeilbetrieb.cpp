/*
 * Binds one sale gain with two flags, the gain amount and a rate, and treats the record as empty
 * unless the gain is nonzero.
 */
#include "forms/income/EST99VGTeilbetrieb.h"

EST99VGTeilbetrieb::EST99VGTeilbetrieb(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99VGTeilbetrieb::EST99VGTeilbetrieb(StFormularDimension* record, int existing)
    : ContractMap(record, existing, 0) {
    Init();
}

EST99VGTeilbetrieb::~EST99VGTeilbetrieb() { Destroy(); }

int EST99VGTeilbetrieb::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.UShort("m_LtGesonderterFeststellung", 0, m_LtGesonderterFeststellung);
    m.UShort("m_WegenAlterGrund", 1, m_WegenAlterGrund);
    m.Betrag("m_TeilVG", 0, m_TeilVG);
    // Rates have their own numbering, so slot 0 here is not the gain's amount slot.
    m.Prozent("m_vHSatz", 0, m_vHSatz);
    return m.Result();
}

// NaN compares unequal to 0.0 and so counts as a gain.
int EST99VGTeilbetrieb::IsEmpty() { return m_TeilVG != 0.0 ? 0 : 1; }
