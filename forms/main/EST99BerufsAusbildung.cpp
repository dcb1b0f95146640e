/*
 * Builds the vocational-training record on a new or a given form record and exchanges its flag and
 * two amounts with storage, each under its name and a slot counted from 0 within its kind.
 */
#include "forms/main/EST99BerufsAusbildung.h"

EST99BerufsAusbildung::EST99BerufsAusbildung(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
}

EST99BerufsAusbildung::EST99BerufsAusbildung(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99BerufsAusbildung::~EST99BerufsAusbildung() { Destroy(); }

int EST99BerufsAusbildung::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.UShort("m_AuswaertigKennzeichen", 0, m_AuswaertigKennzeichen);
    m.Betrag("m_BetragZuBeruecksichtigen", 0, m_BetragZuBeruecksichtigen);
    m.Betrag("m_Betrag", 1, m_Betrag);
    return m.Result();
}
