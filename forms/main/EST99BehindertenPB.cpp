/*
 * Maps one disability record and judges emptiness from what a user would have entered.
 */
#include "forms/main/EST99BehindertenPB.h"

EST99BehindertenPB::EST99BehindertenPB(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
    // Set after Init, so it overrides the initial value. This alone makes a new record non-empty,
    // because IsEmpty treats 100 as entered.
    m_ZurechnungStpfl = 100.0;
}

// Maps a handed-in record as existing and keeps its loaded values; only the other constructor sets
// the 100 per cent.
EST99BehindertenPB::EST99BehindertenPB(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99BehindertenPB::~EST99BehindertenPB() { Destroy(); }

int EST99BehindertenPB::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.UShort("m_GehStehBehindert", 0, m_GehStehBehindert);
    m.UShort("m_BlindHilflos", 1, m_BlindHilflos);
    m.UShort("m_Behindert", 2, m_Behindert);
    m.UShort("m_Hinterblieben", 3, m_Hinterblieben);
    m.Betrag("m_BehindertenPB", 0, m_BehindertenPB);
    m.Prozent("m_ZurechnungStpfl", 0, m_ZurechnungStpfl);
    m.Prozent("m_BehinderungsGrad", 1, m_BehinderungsGrad);
    m.Text("m_Name", 0, m_Name);
    m.Date("m_AusweisGueltigBis", 0, m_AusweisGueltigBis);
    m.Date("m_AusweisAusgestelltAm", 1, m_AusweisAusgestelltAm);
    m.Date("m_AusweisGueltigVon", 2, m_AusweisGueltigVon);
    return m.Result();
}

int EST99BehindertenPB::IsEmpty() {
    if (m_AusweisAusgestelltAm.day != 0 || m_AusweisGueltigBis.day != 0) return 0;
    if (m_Hinterblieben != 0 || m_Behindert != 0 || m_BlindHilflos != 0 || m_GehStehBehindert != 0) return 0;
    // Written as negated equality so that a NaN counts as entered; a rate of 50 or an amount of
    // 0.01 returns 0.
    if (!(m_BehinderungsGrad == 0.0) || !(m_ZurechnungStpfl == 0.0) || !(m_BehindertenPB == 0.0)) return 0;
    // The form shows an unnamed person as a blank hyphen.
    if (m_Name != PtString("  -  ") && m_Name != PtString()) return 0;
    return 1;
}
