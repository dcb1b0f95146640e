/*
 * Stores and loads the double-household section: flags and counts, amounts, texts and dates.
 * Nothing computes the sums from the days, kilometres or trips.
 */
#include "forms/employment/EST99NDoppelterHaushalt.h"

EST99NDoppelterHaushalt::EST99NDoppelterHaushalt(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
}

EST99NDoppelterHaushalt::EST99NDoppelterHaushalt(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99NDoppelterHaushalt::~EST99NDoppelterHaushalt() { Destroy(); }

int EST99NDoppelterHaushalt::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // Flags and counts share one index series, so m_fHeimFahrtPriv at 4 sits between the counts at
    // 3 and 6.
    m.UShort("m_fKeinEigHausstand", 0, m_fKeinEigHausstand);
    m.Int("m_nHeimFahrtAnzahl", 2, m_nHeimFahrtAnzahl);
    m.Int("m_nHeimFahrtKM", 3, m_nHeimFahrtKM);
    m.UShort("m_fHeimFahrtPriv", 4, m_fHeimFahrtPriv);
    m.UShort("m_fHeimFahrtOeff", 5, m_fHeimFahrtOeff);
    m.Int("m_nErstFahrtKM", 6, m_nErstFahrtKM);
    m.UShort("m_fErstFahrtPriv", 7, m_fErstFahrtPriv);
    m.UShort("m_fErstFahrtOeff", 8, m_fErstFahrtOeff);
    m.UShort("m_AlteUnterkunftNein", 9, m_AlteUnterkunftNein);
    m.UShort("m_AlteUnterkunftJa", 10, m_AlteUnterkunftJa);
    // The meal-expense days at 8, 14 and 24 hours take 11 to 13 and feed no sum here.
    m.Int("m_nTageMehraufw8h", 11, m_nTageMehraufw8h);
    m.Int("m_nTageMehraufw14h", 12, m_nTageMehraufw14h);
    m.Int("m_nTageMehraufw24h", 13, m_nTageMehraufw24h);
    m.Betrag("m_AllgemeinBetrag", 0, m_AllgemeinBetrag);
    m.Betrag("m_Sum58Bis61", 1, m_Sum58Bis61);
    m.Betrag("m_SumMehrVerpf", 2, m_SumMehrVerpf);
    m.Betrag("m_SumHeimfahrt", 3, m_SumHeimfahrt);
    m.Betrag("m_SumZ58Sum", 4, m_SumZ58Sum);
    m.Betrag("m_KostUnterkArbOrt", 6, m_KostUnterkArbOrt);
    m.Betrag("m_HeimFahrtEinzel", 7, m_HeimFahrtEinzel);
    m.Betrag("m_ErstFahrtDMKM", 8, m_ErstFahrtDMKM);
    m.Text("m_Allgemein", 0, m_Allgemein);
    m.Text("m_Hausstand", 1, m_Hausstand);
    m.Text("m_Grund", 2, m_Grund);
    m.Text("m_Beschaeftigungsort", 3, m_Beschaeftigungsort);
    // Dates count down from the household start at 0 to m_Von at 4, the reverse of their order in
    // the class.
    m.Date("m_HausstandSeit", 0, m_HausstandSeit);
    m.Date("m_EhegatteBis", 1, m_EhegatteBis);
    m.Date("m_EhegatteVom", 2, m_EhegatteVom);
    m.Date("m_Bis", 3, m_Bis);
    m.Date("m_Von", 4, m_Von);
    return m.Result();
}
